/*
 * Turns feed JSON and the configuration into notices, and picks the ones to show. A feed array
 * goes element by element through fromFeed, which checks types, texts, audience, time window and
 * link. No clock is read there, so a notice that has ended or not yet started is still kept;
 * activeNotices judges the time later, from the moment its caller passes in.
 */
#include "remote/RemoteNotice.h"

#include "platform/GraphemeCount.h"
#include "remote/SignedEnvelope.h"

#include <QJsonArray>
#include <QJsonObject>

#include <algorithm>

namespace lumrik {

bool containsControlCharacters(const QString& text)
{
    // Works on UTF-16 units. Surrogates lie outside these ranges, so characters beyond U+FFFF,
    // such as emoji, pass.
    return std::any_of(text.begin(), text.end(), [](QChar c) {
        const char16_t u = c.unicode();
        return u <= 0x1F || (u >= 0x7F && u <= 0x9F) || u == 0x2028 || u == 0x2029;
    });
}

QSet<QString> noticeLinkHosts(const QUrl& site)
{
    QString domain = site.host().toLower();
    if (domain.isEmpty())
        return {};
    if (domain.startsWith(QLatin1String("www.")))
        domain = domain.mid(4);
    return {domain, QStringLiteral("www.") + domain};
}

std::optional<QUrl> validatedNoticeLink(const QString& text, const QSet<QString>& linkHosts)
{
    if (text.size() > 300)
        return std::nullopt;
    const QUrl url(text, QUrl::StrictMode);
    // The host must match an entry exactly, so other sub-domains are refused. port() is -1 when
    // the link names none. User information is refused because text before an "@" can be mistaken
    // for the host.
    if (!url.isValid() || url.scheme().toLower() != QLatin1String("https") ||
        !linkHosts.contains(url.host().toLower()) || (url.port() != -1 && url.port() != 443) ||
        !url.userInfo().isEmpty())
        return std::nullopt;
    return url;
}

std::optional<RemoteNotice> RemoteNotice::fromFeed(const QJsonValue& element, const QSet<QString>& linkHosts)
{
    if (!element.isObject())
        return std::nullopt;
    const QJsonObject object = element.toObject();
    const QJsonValue id = object.value(QLatin1String("id"));
    const QJsonValue title = object.value(QLatin1String("title"));
    const QJsonValue body = object.value(QLatin1String("body"));
    const QJsonValue audience = object.value(QLatin1String("audience"));
    const std::optional<qint64> startsAt = SignedEnvelope::integerMember(object, QStringLiteral("startsAt"));
    const std::optional<qint64> endsAt = SignedEnvelope::integerMember(object, QStringLiteral("endsAt"));
    // A missing member reads as undefined and fails these tests as well, so all six are required;
    // "url" is not among them.
    if (!id.isString() || !title.isString() || !body.isString() || !audience.isString() || !startsAt ||
        !endsAt)
        return std::nullopt;
    RemoteNotice notice;
    notice.id = trimmedHorizontalSpace(id.toString());
    notice.title = trimmedHorizontalSpace(title.toString());
    notice.body = trimmedHorizontalSpace(body.toString());
    if (notice.id.isEmpty() || graphemeCount(notice.id, kMaxIdLength) > kMaxIdLength ||
        notice.title.isEmpty() || graphemeCount(notice.title, kMaxTitleLength) > kMaxTitleLength ||
        graphemeCount(notice.body, kMaxBodyLength) > kMaxBodyLength)
        return std::nullopt;
    // Trimming works on the ends, so a tab or line break inside a text is still found here.
    if (containsControlCharacters(notice.id) || containsControlCharacters(notice.title) ||
        containsControlCharacters(notice.body))
        return std::nullopt;
    // The comparison is case-sensitive, and an unknown audience drops the notice instead of
    // widening it to everyone.
    if (audience.toString() == QLatin1String("everyone"))
        notice.audience = Audience::Everyone;
    else if (audience.toString() == QLatin1String("free"))
        notice.audience = Audience::Free;
    else
        return std::nullopt;
    // The span without overflow: endsAt - startsAt is taken only once it is known to be positive and small.
    if (*startsAt >= *endsAt)
        return std::nullopt;
    qint64 span = 0;
    // Even with the start before the end the difference can overflow, as with -9e18 and 9e18; the
    // builtin then returns true. A span of exactly 2,678,400 seconds passes.
    if (__builtin_sub_overflow(*endsAt, *startsAt, &span) || span > kMaxSpanSeconds)
        return std::nullopt;
    if (const QJsonValue url = object.value(QLatin1String("url")); url.isString())
        notice.url = validatedNoticeLink(url.toString(), linkHosts);
    notice.startsAt = QDateTime::fromSecsSinceEpoch(*startsAt, Qt::UTC);
    notice.endsAt = QDateTime::fromSecsSinceEpoch(*endsAt, Qt::UTC);
    notice.source = Source::Feed;
    return notice;
}

RemoteNotice RemoteNotice::fromConfig(const RemoteConfig& config)
{
    RemoteNotice notice;
    // Without a notice in the configuration the result still has its time window, but an empty id
    // and empty texts.
    if (config.notice) {
        notice.id = config.notice->id;
        notice.title = config.notice->title;
        notice.body = config.notice->body;
        notice.url = config.notice->url;
    }
    notice.audience = Audience::Everyone;
    notice.startsAt = QDateTime::fromSecsSinceEpoch(config.issuedAt, Qt::UTC);
    notice.endsAt = QDateTime::fromSecsSinceEpoch(config.expires, Qt::UTC);
    notice.source = Source::Config;
    return notice;
}

QList<RemoteNotice> feedNotices(const QJsonValue& notices, const QSet<QString>& linkHosts)
{
    QList<RemoteNotice> kept;
    if (!notices.isArray())
        return kept;
    for (const QJsonValue& element : notices.toArray()) {
        // The limit counts kept notices, not elements read: if the first 3 of 25 elements are bad
        // and the rest good, elements 4 to 23 are kept.
        if (kept.size() == RemoteNotice::kMaxFeedNotices)
            break;
        if (auto notice = RemoteNotice::fromFeed(element, linkHosts))
            kept.append(std::move(*notice));
    }
    return kept;
}

QList<RemoteNotice> activeNotices(const QList<RemoteNotice>& notices, const QSet<QString>& dismissed,
                                  const QDateTime& now)
{
    QList<RemoteNotice> kept;
    QSet<QString> ids;
    for (const RemoteNotice& notice : notices) {
        // The start is inclusive and the end exclusive. An id is recorded only after the other
        // tests pass, so an ended notice does not block a later one with the same id.
        if (notice.startsAt > now || (notice.endsAt && now >= *notice.endsAt) ||
            notice.audience != RemoteNotice::Audience::Everyone || dismissed.contains(notice.id) ||
            ids.contains(notice.id))
            continue;
        ids.insert(notice.id);
        kept.append(notice);
    }
    // Duplicates are already gone, so the input order, not the newer start, decides which one
    // stays. The stable sort keeps that order for equal starts.
    std::stable_sort(kept.begin(), kept.end(),
                     [](const RemoteNotice& a, const RemoteNotice& b) { return a.startsAt > b.startsAt; });
    return kept;
}

} // namespace lumrik
