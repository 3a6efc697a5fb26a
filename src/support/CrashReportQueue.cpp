#include "support/CrashReportQueue.h"

#include "platform/AppPaths.h"
#include "platform/JsonFile.h"
#include "platform/Log.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTimeZone>

#include <algorithm>

namespace lumrik {

namespace {
const QString kStateFile = QStringLiteral("state.json");

QString dateText(const QDateTime& date)
{
    return date.toUTC().toString(QStringLiteral("yyyy-MM-dd'T'HH:mm:ss'Z'"));
}

std::optional<QDateTime> dateFrom(const QJsonValue& value)
{
    if (!value.isString())
        return std::nullopt;
    QDateTime date = QDateTime::fromString(value.toString(), Qt::ISODate);
    if (!date.isValid())
        return std::nullopt;
    return date.toUTC();
}

double secondsBetween(const QDateTime& from, const QDateTime& to)
{
    return static_cast<double>(from.msecsTo(to)) / 1000.0;
}

// Whole seconds: what reaches the disk.
QDateTime toSeconds(const QDateTime& date)
{
    return QDateTime::fromSecsSinceEpoch(date.toSecsSinceEpoch(), QTimeZone::utc());
}
} // namespace

QString QueuedCrashReport::fileName() const
{
    return id.toString(QUuid::WithoutBraces).toUpper() + QStringLiteral(".json");
}

QByteArray QueuedCrashReport::json() const
{
    QJsonObject object{{QStringLiteral("id"), id.toString(QUuid::WithoutBraces).toUpper()},
                       {QStringLiteral("queuedAt"), dateText(queuedAt)},
                       {QStringLiteral("source"), source},
                       {QStringLiteral("kind"), kind},
                       {QStringLiteral("awaitingConsent"), awaitingConsent},
                       {QStringLiteral("body"), QString::fromLatin1(body.toBase64())},
                       {QStringLiteral("attempts"), attempts}};
    if (occurredAt)
        object.insert(QStringLiteral("occurredAt"), dateText(*occurredAt));
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

std::optional<QueuedCrashReport> QueuedCrashReport::fromJson(const QByteArray& bytes)
{
    const QJsonDocument document = QJsonDocument::fromJson(bytes);
    if (!document.isObject())
        return std::nullopt;
    const QJsonObject object = document.object();
    QueuedCrashReport report;
    report.id = QUuid::fromString(object.value(QStringLiteral("id")).toString());
    const auto queuedAt = dateFrom(object.value(QStringLiteral("queuedAt")));
    const QJsonValue source = object.value(QStringLiteral("source"));
    const QJsonValue kind = object.value(QStringLiteral("kind"));
    const QJsonValue awaiting = object.value(QStringLiteral("awaitingConsent"));
    const QJsonValue body = object.value(QStringLiteral("body"));
    const QJsonValue attempts = object.value(QStringLiteral("attempts"));
    if (report.id.isNull() || !queuedAt || !source.isString() || !kind.isString() || !awaiting.isBool() ||
        !body.isString() || !attempts.isDouble() ||
        attempts.toDouble() != static_cast<double>(attempts.toInteger()))
        return std::nullopt;
    const auto decoded =
        QByteArray::fromBase64Encoding(body.toString().toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded)
        return std::nullopt;
    report.queuedAt = *queuedAt;
    report.source = source.toString();
    report.kind = kind.toString();
    report.occurredAt = dateFrom(object.value(QStringLiteral("occurredAt")));
    report.awaitingConsent = awaiting.toBool();
    report.body = *decoded;
    report.attempts = attempts.toInteger();
    return report;
}

QByteArray CrashReporterState::json() const
{
    QJsonArray windows;
    for (const Window& window : crashWindows)
        windows.append(QJsonObject{{QStringLiteral("start"), dateText(window.start)},
                                   {QStringLiteral("duration"), window.duration}});
    QJsonObject object{{QStringLiteral("metricKitCrashWindows"), windows}};
    if (lastCrashLogScan)
        object.insert(QStringLiteral("lastCrashLogScan"), dateText(*lastCrashLogScan));
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

std::optional<CrashReporterState> CrashReporterState::fromJson(const QByteArray& bytes)
{
    const QJsonDocument document = QJsonDocument::fromJson(bytes);
    if (!document.isObject())
        return std::nullopt;
    const QJsonObject object = document.object();
    const QJsonValue windows = object.value(QStringLiteral("metricKitCrashWindows"));
    if (!windows.isArray())
        return std::nullopt;
    CrashReporterState state;
    state.lastCrashLogScan = dateFrom(object.value(QStringLiteral("lastCrashLogScan")));
    for (const QJsonValue& entry : windows.toArray()) {
        const auto start = dateFrom(entry.toObject().value(QStringLiteral("start")));
        const QJsonValue duration = entry.toObject().value(QStringLiteral("duration"));
        if (!start || !duration.isDouble() || !std::isfinite(duration.toDouble()))
            return std::nullopt;
        state.crashWindows.append({*start, duration.toDouble()});
    }
    return state;
}

void CrashReporterState::pruneWindows(const QDateTime& now, double maxAgeSeconds)
{
    crashWindows.removeIf([&](const Window& window) {
        return secondsBetween(window.start.addMSecs(static_cast<qint64>(window.duration * 1000)), now) >
               maxAgeSeconds;
    });
}

bool CrashReporterState::covers(const QDateTime& date, double toleranceSeconds) const
{
    return std::any_of(crashWindows.begin(), crashWindows.end(), [&](const Window& window) {
        const double fromStart = secondsBetween(window.start, date);
        return fromStart >= -toleranceSeconds && fromStart <= window.duration + toleranceSeconds;
    });
}

QString CrashReportQueue::defaultDirectory()
{
    return AppPaths::productSupportPath(QStringLiteral("CrashReports"));
}

QList<QueuedCrashReport> CrashReportQueue::list(const QDateTime& now) const
{
    const QDir folder(m_directory);
    // Report files only: "state.json" and anything else are never touched.
    QFileInfoList entries = folder.entryInfoList({QStringLiteral("*.json")},
                                                 QDir::Files | QDir::Hidden | QDir::System, QDir::Time);
    entries.removeIf([](const QFileInfo& entry) {
        return entry.suffix() != QLatin1String("json") || entry.fileName() == kStateFile;
    });
    QList<QueuedCrashReport> reports;
    for (qsizetype i = 0; i < entries.size(); ++i) {
        const QString path = entries[i].filePath();
        // Newest first: what lies beyond the bound is left over from somewhere else and goes.
        if (i >= kMaxEntries) {
            QFile::remove(path);
            continue;
        }
        const auto bytes = readFileBytesNoFollow(path, kMaxFileBytes);
        const auto report = bytes ? QueuedCrashReport::fromJson(*bytes) : std::nullopt;
        if (!report || secondsBetween(report->queuedAt, now) >= kMaxAge || report->attempts >= kMaxAttempts) {
            // A link in the queue is removed, never followed.
            QFile::remove(path);
            continue;
        }
        reports.append(*report);
    }
    std::stable_sort(
        reports.begin(), reports.end(),
        [](const QueuedCrashReport& a, const QueuedCrashReport& b) { return a.queuedAt < b.queuedAt; });
    return reports;
}

bool CrashReportQueue::update(const QueuedCrashReport& report) const
{
    QueuedCrashReport stored = report;
    stored.queuedAt = toSeconds(report.queuedAt);
    if (report.occurredAt)
        stored.occurredAt = toSeconds(*report.occurredAt);
    if (!makeFolder(m_directory)) {
        qCCritical(log::app) << "Crash report could not be queued: the folder could not be made";
        return false;
    }
    if (const auto written = replaceFile(QDir(m_directory).filePath(stored.fileName()), stored.json());
        !written) {
        qCCritical(log::app).noquote()
            << QStringLiteral("Crash report could not be queued: %1").arg(written.error().message);
        return false;
    }
    return true;
}

void CrashReportQueue::enqueue(const QueuedCrashReport& report, const QDateTime& now) const
{
    update(report);
    const QList<QueuedCrashReport> reports = list(now);
    for (qsizetype i = 0; i + kMaxKept < reports.size(); ++i)
        remove(reports[i].id);
}

void CrashReportQueue::remove(const QUuid& id) const
{
    QFile::remove(
        QDir(m_directory).filePath(id.toString(QUuid::WithoutBraces).toUpper() + QStringLiteral(".json")));
}

CrashReporterState CrashReportQueue::readState() const
{
    const auto bytes = readFileBytesNoFollow(QDir(m_directory).filePath(kStateFile), kMaxFileBytes);
    if (!bytes)
        return {};
    return CrashReporterState::fromJson(*bytes).value_or(CrashReporterState());
}

void CrashReportQueue::saveState(const CrashReporterState& state) const
{
    if (!makeFolder(m_directory))
        return;
    CrashReporterState stored = state;
    if (stored.lastCrashLogScan)
        stored.lastCrashLogScan = toSeconds(*stored.lastCrashLogScan);
    (void)replaceFile(QDir(m_directory).filePath(kStateFile), stored.json());
}

} // namespace lumrik
