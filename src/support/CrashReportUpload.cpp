#include "support/CrashReportUpload.h"

#include <QJsonDocument>

namespace lumrik {

QString CrashReportUpload::rawValue(Source source)
{
    return source == Source::metricKit ? QStringLiteral("metricKit") : QStringLiteral("ips");
}

QString CrashReportUpload::rawValue(Kind kind)
{
    return kind == Kind::hang ? QStringLiteral("hang") : QStringLiteral("crash");
}

QString CrashReportUpload::dateText(const QDateTime& date)
{
    return date.toUTC().toString(QStringLiteral("yyyy-MM-dd'T'HH:mm:ss'Z'"));
}

std::optional<QByteArray> CrashReportUpload::encodedBody() const
{
    // QJsonObject keeps its keys sorted, so the compact form is the sorted one.
    const QJsonObject document{
        {QStringLiteral("appVersion"), system.appVersion},
        {QStringLiteral("deviceHash"), deviceHash ? QJsonValue(*deviceHash) : QJsonValue(QJsonValue::Null)},
        {QStringLiteral("kind"), rawValue(kind)},
        {QStringLiteral("model"), system.model},
        {QStringLiteral("occurredAt"),
         occurredAt ? QJsonValue(dateText(*occurredAt)) : QJsonValue(QJsonValue::Null)},
        {QStringLiteral("osVersion"), system.osVersion},
        {QStringLiteral("payload"), payload},
        {QStringLiteral("source"), rawValue(source)},
    };
    QByteArray body = QJsonDocument(document).toJson(QJsonDocument::Compact);
    if (body.isEmpty())
        return std::nullopt;
    // A slash appears only inside strings in compact JSON: written escaped, as the maker's server expects.
    body.replace("/", "\\/");
    return body;
}

} // namespace lumrik
