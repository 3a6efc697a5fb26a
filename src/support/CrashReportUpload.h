#pragma once

#include "support/SupportSystemInfo.h"

#include <QByteArray>
#include <QDateTime>
#include <QJsonObject>
#include <QString>

#include <optional>

namespace lumrik {

// The document posted to "/api/crash" for one crash: eight keys, compact, keys sorted, slashes escaped.
struct CrashReportUpload {
    enum class Source { metricKit, ips };
    enum class Kind { crash, hang };

    Source source = Source::ips;
    Kind kind = Kind::crash;
    SupportSystemInfo system;
    std::optional<QString> deviceHash;
    std::optional<QDateTime> occurredAt;
    QJsonObject payload;

    static QString rawValue(Source source);
    static QString rawValue(Kind kind);
    // "2024-05-01T08:20:30Z": UTC, whole seconds.
    static QString dateText(const QDateTime& date);
    std::optional<QByteArray> encodedBody() const;
};

} // namespace lumrik
