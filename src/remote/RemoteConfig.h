#pragma once

#include "common/MarketProviderID.h"
#include "platform/Expected.h"
#include "remote/RemoteConfigError.h"
#include "remote/TrustedKeys.h"

#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <optional>

namespace lumrik {

// The one notice a configuration may carry.
struct RemoteConfigNotice {
    QString id;
    QString title;
    QString body;
    std::optional<QUrl> url;
    bool operator==(const RemoteConfigNotice&) const = default;
};

// The applied remote configuration: every value filtered and clamped to what the program supports.
struct RemoteConfig {
    QString kid;
    qint64 issuedAt = 0;
    qint64 expires = 0; // seconds since 1970; in force only before it
    std::optional<QList<MarketProviderID>> marketProviderOrder;
    std::optional<double> marketMinimumRefresh; // 5 ... 600 s
    std::optional<QStringList> fxProviderOrder;
    std::optional<double> fxRefreshInterval; // 900 ... 172800 s
    QHash<QString, bool> flags;
    std::optional<RemoteConfigNotice> notice;
    std::optional<QString> minAppVersion; // as written

    bool operator==(const RemoteConfig&) const = default;

    // The applied value of a verified payload (leniently read: a bad optional member is dropped alone).
    static RemoteConfig fromPayload(const QString& kid, const QJsonObject& payload);
    // Verifies an envelope and builds its configuration. With now, a configuration whose expiry is at or
    // before it is Expired. Pure.
    static Expected<RemoteConfig, RemoteConfigError> verify(const QByteArray& envelope,
                                                            const TrustedKeys& keys,
                                                            std::optional<QDateTime> now,
                                                            qint64 minimumIssuedAt, bool allowRollback);
    // The market-data providers and the exchange-rate providers a configuration may name, in this order.
    static const QStringList& knownMarketProviders();
    static const QStringList& knownFXProviders();
};

// "2", "2.1", "2.1.3" (spaces and tabs around allowed) as numbers; nothing for anything else.
std::optional<QList<qint64>> versionComponents(const QString& text);
// Whether version a is lower than b (missing parts count as 0); false when either cannot be read.
bool versionIsLower(const QString& a, const QString& b);
// An https link with a host; nothing otherwise.
std::optional<QUrl> secureNoticeURL(const QString& text);
// Trims spaces, tabs and other space separators (not line breaks) at both ends.
QString trimmedHorizontalSpace(const QString& text);

} // namespace lumrik
