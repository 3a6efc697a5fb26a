#pragma once

#include "remote/RemoteConfig.h"

#include <QDateTime>
#include <QJsonValue>
#include <QList>
#include <QSet>
#include <QString>
#include <QUrl>

#include <optional>

namespace lumrik {

// A short announcement of the maker, from the notice feed or carried by the configuration.
struct RemoteNotice {
    enum class Audience { Free, Everyone };
    enum class Source { Feed, Config };

    QString id;
    QString title;
    QString body; // may be empty; shown as plain text
    std::optional<QUrl> url;
    Audience audience = Audience::Everyone;
    QDateTime startsAt;
    std::optional<QDateTime> endsAt; // active strictly before it
    Source source = Source::Feed;

    bool operator==(const RemoteNotice&) const = default;

    static constexpr int kMaxIdLength = 64;
    static constexpr int kMaxTitleLength = 50;
    static constexpr int kMaxBodyLength = 120;
    static constexpr qint64 kMaxSpanSeconds = 2'678'400; // 31 days
    static constexpr int kMaxFeedNotices = 20;

    // One served notice: texts trimmed of spaces and tabs, their lengths (in user-perceived characters), the
    // audience, the time window and the link checked. Nothing when any check fails; a refused link alone
    // leaves the notice without a link.
    static std::optional<RemoteNotice> fromFeed(const QJsonValue& element, const QSet<QString>& linkHosts);
    // The configuration's notice (already normalised), for everyone, valid from its issue to its expiry.
    static RemoteNotice fromConfig(const RemoteConfig& config);
};

// The notices of a feed payload's "notices" member: each element on its own (a bad one is skipped), the first
// twenty kept in feed order; anything but an array gives none.
QList<RemoteNotice> feedNotices(const QJsonValue& notices, const QSet<QString>& linkHosts);

// The hosts notice links may name: the site's domain and its "www" sub-domain, lower-case.
QSet<QString> noticeLinkHosts(const QUrl& site);
// A notice link: at most 300 characters, https, an allowed host, port absent or 443, no user information.
std::optional<QUrl> validatedNoticeLink(const QString& text, const QSet<QString>& linkHosts);
// U+0000-U+001F, U+007F-U+009F, U+2028, U+2029.
bool containsControlCharacters(const QString& text);

// The notices to show now, newest start first: started, not ended, for everyone, not dismissed, the first of
// each id.
QList<RemoteNotice> activeNotices(const QList<RemoteNotice>& notices, const QSet<QString>& dismissed,
                                  const QDateTime& now);

} // namespace lumrik
