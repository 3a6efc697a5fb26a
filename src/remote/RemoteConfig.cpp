/*
 * Turns a signed envelope into a typed configuration and holds the version and link helpers it
 * needs. verify opens the envelope, checks the expiry and passes the payload to fromPayload, which
 * reads each section on its own: an unusable section leaves its fields unset and does not reject
 * the rest. Provider sections go through readProviders first, then knownOrder and clampedRefresh
 * narrow them to known names and allowed ranges.
 */
#include "remote/RemoteConfig.h"

#include "remote/SignedEnvelope.h"

#include <QJsonArray>
#include <QJsonValue>

#include <cmath>

namespace lumrik {

namespace {

// One provider section as read, before names and ranges are narrowed; an unset member was absent
// or null.
struct Providers {
    std::optional<QStringList> order;
    std::optional<double> minRefresh;
};

// A providers object; nothing when it is absent or invalid as a whole (a non-string in the order, a
// refresh that is not a number).
std::optional<Providers> readProviders(const QJsonValue& value)
{
    if (!value.isObject())
        return std::nullopt;
    const QJsonObject object = value.toObject();
    Providers providers;
    if (const QJsonValue order = object.value(QLatin1String("providerOrder"));
        !order.isUndefined() && !order.isNull()) {
        if (!order.isArray())
            return std::nullopt;
        QStringList names;
        for (const QJsonValue& name : order.toArray()) {
            // One wrong entry drops the whole section: an order of ["kraken", 5] also loses a
            // valid minRefreshSeconds beside it.
            if (!name.isString())
                return std::nullopt;
            names.append(name.toString());
        }
        providers.order = names;
    }
    if (const QJsonValue refresh = object.value(QLatin1String("minRefreshSeconds"));
        !refresh.isUndefined() && !refresh.isNull()) {
        if (!refresh.isDouble())
            return std::nullopt;
        providers.minRefresh = refresh.toDouble();
    }
    return providers;
}

// Keeps the payload's order but drops unknown names and repeats: kraken, other, kraken, coinbase
// becomes kraken, coinbase. When no name is left the result is unset, not an empty list.
std::optional<QStringList> knownOrder(const std::optional<Providers>& providers, const QStringList& known)
{
    if (!providers || !providers->order)
        return std::nullopt;
    QStringList kept;
    for (const QString& name : *providers->order)
        if (known.contains(name) && !kept.contains(name))
            kept.append(name);
    if (kept.isEmpty())
        return std::nullopt;
    return kept;
}

std::optional<double> clampedRefresh(const std::optional<Providers>& providers, double low, double high)
{
    // Non-finite values are refused first, because a NaN compares false with both bounds and
    // clamping would not catch it.
    if (!providers || !providers->minRefresh || !std::isfinite(*providers->minRefresh))
        return std::nullopt;
    return std::clamp(*providers->minRefresh, low, high);
}

std::optional<RemoteConfigNotice> readNotice(const QJsonValue& value)
{
    if (!value.isObject())
        return std::nullopt;
    const QJsonObject object = value.toObject();
    const QJsonValue id = object.value(QLatin1String("id"));
    const QJsonValue title = object.value(QLatin1String("title"));
    const QJsonValue body = object.value(QLatin1String("body"));
    const QJsonValue url = object.value(QLatin1String("url"));
    if (!id.isString() || !title.isString() || !body.isString() ||
        !(url.isUndefined() || url.isNull() || url.isString()))
        return std::nullopt;
    // Trimming serves only this test; the notice keeps the texts as they came, and its body may be
    // empty.
    if (trimmedHorizontalSpace(id.toString()).isEmpty() || trimmedHorizontalSpace(title.toString()).isEmpty())
        return std::nullopt;
    RemoteConfigNotice notice{id.toString(), title.toString(), body.toString(), std::nullopt};
    // A link that secureNoticeURL refuses is left out and the notice stays, while a url of another
    // JSON type has already rejected the notice above.
    if (url.isString())
        notice.url = secureNoticeURL(url.toString());
    return notice;
}

// One decimal part of a version: an optional sign, then ASCII digits, in the signed 64-bit range.
std::optional<qint64> versionPart(QStringView part)
{
    bool negative = false;
    if (!part.isEmpty() && (part.front() == QLatin1Char('+') || part.front() == QLatin1Char('-'))) {
        negative = part.front() == QLatin1Char('-');
        part = part.mid(1);
    }
    if (part.isEmpty())
        return std::nullopt;
    qint64 value = 0;
    for (const QChar c : part) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
        const int digit = c.unicode() - '0';
        // Tested before multiplying, so value cannot overflow: after 922337203685477580 a digit 7
        // still fits and an 8 is refused.
        if (value > (std::numeric_limits<qint64>::max() - digit) / 10)
            return std::nullopt;
        value = value * 10 + digit;
    }
    return negative ? -value : value;
}

// Line breaks do not count, so a version text ending in a newline keeps it and fails to parse.
bool isHorizontalSpace(QChar c)
{
    return c == QLatin1Char('\t') || c.category() == QChar::Separator_Space;
}

} // namespace

QString trimmedHorizontalSpace(const QString& text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isHorizontalSpace(text.at(begin)))
        ++begin;
    while (end > begin && isHorizontalSpace(text.at(end - 1)))
        --end;
    return text.mid(begin, end - begin);
}

const QStringList& RemoteConfig::knownMarketProviders()
{
    static const QStringList names{QStringLiteral("coinbase"), QStringLiteral("kraken"),
                                   QStringLiteral("dexscreener"), QStringLiteral("lumrikRelay")};
    return names;
}

const QStringList& RemoteConfig::knownFXProviders()
{
    static const QStringList names{QStringLiteral("lumrikRelay"), QStringLiteral("frankfurter"),
                                   QStringLiteral("currency-api")};
    return names;
}

RemoteConfig RemoteConfig::fromPayload(const QString& kid, const QJsonObject& payload)
{
    RemoteConfig config;
    config.kid = kid;
    config.issuedAt = SignedEnvelope::integerMember(payload, QStringLiteral("issuedAt")).value_or(0);
    config.expires = SignedEnvelope::integerMember(payload, QStringLiteral("expires")).value_or(0);
    // The two sections are read apart, so an invalid crypto object leaves fx usable.
    const std::optional<Providers> crypto = readProviders(payload.value(QLatin1String("crypto")));
    const std::optional<Providers> fx = readProviders(payload.value(QLatin1String("fx")));
    if (const std::optional<QStringList> order = knownOrder(crypto, knownMarketProviders())) {
        QList<MarketProviderID> ids;
        for (const QString& name : *order)
            ids.append(MarketProviderID{name});
        config.marketProviderOrder = ids;
    }
    config.marketMinimumRefresh = clampedRefresh(crypto, 5, 600);
    config.fxProviderOrder = knownOrder(fx, knownFXProviders());
    // Here a refresh of 60 becomes 900; the crypto range above would keep 60.
    config.fxRefreshInterval = clampedRefresh(fx, 900, 172800);
    if (const QJsonValue flags = payload.value(QLatin1String("flags")); flags.isObject()) {
        const QJsonObject object = flags.toObject();
        // Members that are not booleans are skipped one by one: {"a": true, "b": 1} yields only a.
        for (auto it = object.begin(); it != object.end(); ++it)
            if (it->isBool())
                config.flags.insert(it.key(), it->toBool());
    }
    config.notice = readNotice(payload.value(QLatin1String("notice")));
    // Kept as text, but only when it parses, since versionIsLower answers false for a version it
    // cannot read.
    if (const QJsonValue version = payload.value(QLatin1String("minAppVersion"));
        version.isString() && versionComponents(version.toString()))
        config.minAppVersion = version.toString();
    return config;
}

Expected<RemoteConfig, RemoteConfigError> RemoteConfig::verify(const QByteArray& envelope,
                                                               const TrustedKeys& keys,
                                                               std::optional<QDateTime> now,
                                                               qint64 minimumIssuedAt, bool allowRollback)
{
    auto opened = SignedEnvelope::open(envelope, SignedEnvelope::kConfigPrefix, keys, minimumIssuedAt,
                                       allowRollback, {QStringLiteral("expires")});
    if (!opened)
        return unexpected(opened.error());
    // The dereference relies on open failing when the member named in its last argument is missing
    // or not an integer.
    const qint64 expires = *SignedEnvelope::integerMember(opened->payload, QStringLiteral("expires"));
    // The limit itself counts as expired: with expires 1000, a clock at 999.999 s passes and one
    // at 1000.000 s does not. Without now, expiry is not checked.
    if (now && static_cast<double>(expires) <= static_cast<double>(now->toMSecsSinceEpoch()) / 1000.0)
        return unexpected(RemoteConfigError::Expired);
    return fromPayload(opened->kid, opened->payload);
}

std::optional<QList<qint64>> versionComponents(const QString& text)
{
    const QStringList parts = trimmedHorizontalSpace(text).split(QLatin1Char('.'));
    if (parts.isEmpty() || parts.size() > 3)
        return std::nullopt;
    QList<qint64> numbers;
    for (const QString& part : parts) {
        const std::optional<qint64> number = versionPart(part);
        if (!number || *number < 0)
            return std::nullopt;
        numbers.append(*number);
    }
    return numbers;
}

// Compares numbers, not text, so 2.9 is lower than 2.10. Missing parts count as 0, so neither of
// 2.3 and 2.3.0 is lower. False may also mean that one of the texts could not be read.
bool versionIsLower(const QString& a, const QString& b)
{
    const auto left = versionComponents(a);
    const auto right = versionComponents(b);
    if (!left || !right)
        return false;
    for (int i = 0; i < 3; ++i) {
        const qint64 x = i < left->size() ? left->at(i) : 0;
        const qint64 y = i < right->size() ? right->at(i) : 0;
        if (x != y)
            return x < y;
    }
    return false;
}

std::optional<QUrl> secureNoticeURL(const QString& text)
{
    // Strict mode makes malformed text invalid instead of repairing it; the host test then drops
    // links that have a scheme but no host.
    const QUrl url(text, QUrl::StrictMode);
    if (!url.isValid() || url.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) != 0 ||
        url.host().isEmpty())
        return std::nullopt;
    return url;
}

} // namespace lumrik
