/*
 * Turns crash logs into queued reports and uploads those the user agreed to send. start installs
 * the handler and schedules a scan; the scan works in the background on a copied ScanInput, and
 * finishScan stores and offers what it found. sendAwaitingReports clears the consent mark in the
 * report files, then flush uploads them one at a time. The queue folder is the shared record:
 * consent and uploading both list it afresh. Sharing is checked again before scanning, storing and
 * uploading, and scan and upload callbacks do nothing once m_alive has expired.
 */
#include "support/CrashReporter.h"

#include "platform/AppPaths.h"
#include "platform/Clock.h"
#include "platform/JsonFile.h"
#include "platform/Log.h"
#include "platform/PrivateFolder.h"
#include "settings/SettingsManager.h"
#include "settings/SettingsRouter.h"
#include "support/CrashReportUpload.h"
#include "support/IPSCrashReport.h"
#include "support/SupportAPIClient.h"
#include "support/SupportSystemInfo.h"
#include "support/SupportTransport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTimeZone>

#include <algorithm>
#include <string>

#include <sys/stat.h>

namespace lumrik {

namespace {
// Seconds of tolerance when a log's crash time is compared with the windows recorded in the state.
constexpr double kWindowTolerance = 120;
const QString kBundleIdentifier = QString::fromLatin1(AppPaths::kBundleIdentifier);
const QString kAppName = QStringLiteral("Lumrik");
} // namespace

// The initializers read m_env after the parameter was moved into it, so m_env must stay declared
// before m_queue and m_client. The transport is held by reference and must outlive the reporter.
CrashReporter::CrashReporter(SupportTransport& transport, Environment environment)
    : m_env(std::move(environment)), m_transport(transport), m_queue(m_env.queueFolder),
      m_client(m_env.baseURL ? std::make_unique<SupportAPIClient>(*m_env.baseURL, transport)
                             : std::make_unique<SupportAPIClient>(transport))
{}

bool CrashReporter::hasSite() const
{
    // A base URL in the environment decides alone, even when it is empty, just as it picks the
    // client's constructor above. The transport's site counts only without one.
    return m_env.baseURL ? !m_env.baseURL->isEmpty() : !m_transport.site().isEmpty();
}

// The action captures this reporter and the tap captures router by reference, so both must live as
// long as the banner can be used. Closing the banner has no callback here: the reports keep
// waiting for consent.
NotchNotification CrashReporter::offerBanner(SettingsRouter& router)
{
    NotchNotification banner(QStringLiteral("crash-report-offer"));
    banner.icon =
        NotchNotification::SymbolIcon{QStringLiteral("exclamationmark.bubble.fill"), QColor(255, 159, 10)};
    banner.title = QCoreApplication::translate("CrashReporter", "Lumrik quit unexpectedly");
    banner.subtitle = QCoreApplication::translate("CrashReporter", "Send the crash report to help fix it?");
    banner.subtitleLineLimit = 1;
    banner.action = NotchNotification::Action{QCoreApplication::translate("CrashReporter", "Send"),
                                              QStringLiteral("paperplane.fill"), false,
                                              [this] { sendAwaitingReports(); }};
    banner.onTap = NotchNotification::Perform{[&router] {
        // The section is set before the window is requested, so that the request already finds
        // About pending.
        router.setPendingSection(SettingsSection::About);
        router.requestWindow();
    }};
    banner.showsCloseButton = true;
    banner.duration = std::chrono::seconds(12);
    banner.pausesOnHover = true;
    banner.priority = NotchNotification::Priority::Normal;
    banner.sound = NotchNotification::Sound::None;
    return banner;
}

// Defined here because the header only forward-declares SupportAPIClient, and unique_ptr needs the
// complete type to delete it.
CrashReporter::~CrashReporter() = default;

QDateTime CrashReporter::now() const
{
    return m_env.clock->now();
}

void CrashReporter::follow(SettingsManager& settings)
{
    // A later call is ignored, even with another settings object. The first one is captured by
    // reference and must outlive the observer.
    if (m_isStarted)
        return;
    m_isStarted = true;
    // Every change of the setting ends in exactly one start or stop with the new value.
    m_settingsObserver.follow([this, &settings] {
        if (settings.shareCrashReports())
            start();
        else
            stop();
    });
}

void CrashReporter::start()
{
    // A repeated start skips the installation but still refreshes, schedules a scan and flushes. A
    // failed installation is only logged: logs already in the folder are still scanned and queued
    // reports still sent.
    if (!m_running) {
        m_running = true;
        if (!makeFolder(m_env.crashLogFolder) || !m_env.installHandler(m_env.crashLogFolder))
            qCWarning(log::app) << "The crash handler could not be installed";
        else
            qCDebug(log::app) << "Crash handler installed";
    }
    CrashReporterState state = m_queue.readState();
    // Without a stored scan time the count begins now, so logs from before sharing was turned on
    // are not picked up. stop deletes the state with the queue, so turning sharing on again also
    // begins afresh.
    if (!state.lastCrashLogScan) {
        state.lastCrashLogScan = now();
        m_queue.saveState(state);
    }
    refreshAwaitingConsent();
    scheduleScan();
    flush();
}

void CrashReporter::stop()
{
    // The handler goes before its folder is deleted below, so it is no longer installed when its
    // place to write disappears. The folders are removed even if nothing was running, which clears
    // leftovers when the program starts with sharing off.
    if (m_running)
        m_env.uninstallHandler();
    m_running = false;
    m_scanTask.cancel();
    // A background scan cannot be cancelled here. The new number makes its result stale, so it
    // cannot fill the queue again after the deletion.
    ++m_scanGeneration;
    awaitingConsent.set({});
    // Only our own folders, inside the data folder, never through a link.
    removeFolderWithin(m_env.queueFolder, m_env.dataRoot);
    removeFolderWithin(m_env.crashLogFolder, m_env.dataRoot);
}

// Rebuilds the observed list from the files. Call it after anything that adds reports or changes
// their consent, or observers keep seeing the earlier list.
void CrashReporter::refreshAwaitingConsent()
{
    QList<QueuedCrashReport> waiting = m_queue.list(now());
    waiting.removeIf([](const QueuedCrashReport& report) { return !report.awaitingConsent; });
    awaitingConsent.set(waiting);
}

void CrashReporter::scheduleScan()
{
    std::weak_ptr<int> alive = m_alive;
    m_scanTask = ScheduledTask(*m_env.scheduler, m_env.scheduler->schedule(kScanDelay, [this, alive] {
        if (!alive.expired())
            scanCrashLogs();
    }));
}

void CrashReporter::scanCrashLogs()
{
    if (!m_env.isSharingOn())
        return;
    const CrashReporterState state = m_queue.readState();
    const QDateTime scanTime = now();
    // Everything the background part needs is gathered here on the GUI thread, the device hash
    // included. Without a stored scan time the cutoff is the scan time itself, so no earlier log
    // qualifies.
    ScanInput input{m_env.crashLogFolder,
                    state.lastCrashLogScan.value_or(scanTime),
                    scanTime,
                    state,
                    kBundleIdentifier,
                    m_env.model,
                    m_env.deviceHash()};
    const quint64 generation = m_scanGeneration;
    std::weak_ptr<int> alive = m_alive;
    m_env.runInBackground([input] { return collectCrashLogs(input); },
                          [this, alive, generation, scanTime](QList<QueuedCrashReport> reports) {
                              // The expiry test must come first: m_scanGeneration is a member and
                              // may be read only while the reporter exists.
                              if (alive.expired() || generation != m_scanGeneration)
                                  return;
                              finishScan(scanTime, reports);
                          });
}

void CrashReporter::finishScan(const QDateTime& scanTime, const QList<QueuedCrashReport>& reports)
{
    // Sharing went off meanwhile: nothing is kept and the state stays as stop left it.
    if (!m_env.isSharingOn())
        return;
    CrashReporterState state = m_queue.readState();
    // The time the scan began is stored, not the present one. If a scan starts at 10:00:00 and a
    // log is written at 10:00:02 while it runs, that log stays newer than the cutoff and is left
    // for the next scan.
    state.lastCrashLogScan = scanTime;
    m_queue.saveState(state);
    for (const QueuedCrashReport& report : reports)
        m_queue.enqueue(report, now());
    // Must follow saveState, because pruning reads the scan time back from the state to tell which
    // logs are done with.
    pruneCrashLogs();
    if (reports.isEmpty())
        return;
    refreshAwaitingConsent();
    qCInfo(log::app).noquote() << QStringLiteral("Found %1 crash logs to offer").arg(reports.size());
    m_env.offer();
}

void CrashReporter::pruneCrashLogs()
{
    // Queued logs are not needed any more: the scan moved past them. Leftovers of an interrupted write go
    // too.
    const QDir folder(m_env.crashLogFolder);
    const CrashReporterState state = m_queue.readState();
    QFileInfoList entries = folder.entryInfoList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    QFileInfoList kept;
    for (const QFileInfo& entry : entries) {
        const bool log =
            entry.fileName().startsWith(QLatin1String("Lumrik-")) && entry.suffix() == QLatin1String("ips");
        const bool seen = state.lastCrashLogScan && entry.lastModified() <= *state.lastCrashLogScan;
        // A log exactly as old as the scan time is removed, which matches the candidates' strict
        // "newer than" test. Anything that is not a Lumrik log goes whatever its age, so nothing
        // else may be stored in this folder.
        if (!log || seen)
            QFile::remove(entry.filePath());
        else
            kept.append(entry);
    }
    // Entries are sorted by name, so the first ones go. With seven kept, indexes 0 and 1 are
    // removed and five remain.
    for (qsizetype i = 0; i + kMaxCandidates < kept.size(); ++i)
        QFile::remove(kept[i].filePath());
}

QStringList CrashReporter::crashLogCandidates(const QString& folder, const QDateTime& cutoff)
{
    QStringList names;
    const QDir dir(folder);
    for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name)) {
        if (!name.startsWith(QLatin1String("Lumrik-")) || !name.endsWith(QLatin1String(".ips")))
            continue;
        struct stat info {};
        // lstat describes a link itself rather than its target, so links fail the regular-file
        // test, as do files that vanished since the listing.
        if (::lstat(QFile::encodeName(dir.filePath(name)).constData(), &info) != 0 || !S_ISREG(info.st_mode))
            continue;
        // Nanoseconds are cut to whole milliseconds, the precision of QDateTime: 1,999,999 ns
        // becomes 1 ms.
        const QDateTime modified = QDateTime::fromMSecsSinceEpoch(
            static_cast<qint64>(info.st_mtim.tv_sec) * 1000 + info.st_mtim.tv_nsec / 1000000,
            QTimeZone::utc());
        if (modified > cutoff)
            names.append(dir.filePath(name));
    }
    names.sort();
    // The paths share one folder, so sorting them sorts by name. Of eight, mid(3) keeps the last
    // five.
    if (names.size() > kMaxCandidates)
        names = names.mid(names.size() - kMaxCandidates);
    return names;
}

QString CrashReporter::crashLogVersionText(const std::optional<QString>& version,
                                           const std::optional<QString>& build)
{
    if (!version || version->isEmpty())
        return QStringLiteral("dev");
    // Version "1.4" with build "1.4" gives just "1.4". Both values go into one arg call, so a "%2"
    // inside the version is not replaced.
    if (build && !build->isEmpty() && *build != *version)
        return QStringLiteral("%1 (%2)").arg(*version, *build);
    return *version;
}

// Runs off the GUI thread, hence static and fed only by input: it must not reach into a reporter.
// A log that cannot be read, parsed or encoded is skipped and the others go on.
QList<QueuedCrashReport> CrashReporter::collectCrashLogs(const ScanInput& input)
{
    QList<QueuedCrashReport> reports;
    for (const QString& path : crashLogCandidates(input.folder, input.cutoff)) {
        // The size is checked on the opened file before a byte is read; links are never followed.
        const auto bytes = readFileBytesNoFollow(path, kMaxCrashLogBytes - 1);
        if (!bytes)
            continue;
        const auto log = IPSCrashReport::parse(*bytes, input.bundleIdentifier, kAppName);
        if (!log)
            continue;
        // A log without a crash time cannot be matched to a window and is therefore reported.
        if (log->occurredAt && input.state.covers(*log->occurredAt, kWindowTolerance))
            continue;
        CrashReportUpload upload;
        upload.source = CrashReportUpload::Source::ips;
        upload.kind = CrashReportUpload::Kind::crash;
        // Versions come from the log where it has them, since the program or system may have been
        // updated between the crash and this scan. Only the system version falls back to the
        // running one; a missing program version becomes "dev".
        upload.system = {crashLogVersionText(log->appVersion, log->build),
                         log->osVersion && !log->osVersion->isEmpty() ? scrubHomePaths(*log->osVersion)
                                                                      : SupportSystemInfo::osVersionText(),
                         input.model};
        upload.deviceHash = input.deviceHash;
        upload.occurredAt = log->occurredAt;
        upload.payload = log->payload;
        const auto body = upload.encodedBody();
        if (!body)
            continue;
        QueuedCrashReport report;
        report.id = QUuid::createUuid();
        report.queuedAt = input.now;
        report.source = QStringLiteral("ips");
        report.kind = QStringLiteral("crash");
        report.occurredAt = log->occurredAt;
        // Keeps uploadNext from sending the report until sendAwaitingReports clears the mark.
        report.awaitingConsent = true;
        report.body = *body;
        reports.append(report);
    }
    return reports;
}

void CrashReporter::sendAwaitingReports()
{
    for (QueuedCrashReport report : m_queue.list(now())) {
        if (!report.awaitingConsent)
            continue;
        // Consent is written to the file first because flush lists the folder again. If the write
        // fails, the file still says awaiting and the report is not sent.
        report.awaitingConsent = false;
        m_queue.update(report);
    }
    refreshAwaitingConsent();
    flush();
}

void CrashReporter::discardAwaitingReports()
{
    for (const QueuedCrashReport& report : m_queue.list(now()))
        if (report.awaitingConsent)
            m_queue.remove(report.id);
    refreshAwaitingConsent();
}

void CrashReporter::flush()
{
    // A call during a running pass is dropped, not remembered. That pass works on the list taken
    // when it began.
    if (!m_env.isSharingOn() || m_isFlushing)
        return;
    m_isFlushing = true;
    uploadNext(std::make_shared<QList<QueuedCrashReport>>(m_queue.list(now())));
}

// Sends the first sendable report and calls itself from the reply, so one request runs at a time.
// The shared pointer keeps the list alive between replies. For a waiting report followed by A and
// B, it drops the first, posts A, then B, and finally clears m_isFlushing on the empty list.
void CrashReporter::uploadNext(std::shared_ptr<QList<QueuedCrashReport>> pass)
{
    while (!pass->isEmpty() && pass->first().awaitingConsent)
        pass->removeFirst();
    if (pass->isEmpty() || !m_env.isSharingOn()) {
        m_isFlushing = false;
        return;
    }
    const QueuedCrashReport report = pass->takeFirst();
    std::weak_ptr<int> alive = m_alive;
    m_client->post(QStringLiteral("/api/crash"), report.body, kUploadTimeout,
                   [this, alive, pass, report](std::optional<SupportAPIError> error) {
                       if (alive.expired())
                           return;
                       qCDebug(log::app).noquote()
                           << QStringLiteral("Crash report %1")
                                  .arg(error ? QStringLiteral("not sent") : QStringLiteral("sent"));
                       // A rejected report is removed like a sent one, so it is not offered to the
                       // server again, and the pass goes on.
                       if (!error || error->kind == SupportAPIError::Kind::rejected) {
                           m_queue.remove(report.id);
                           uploadNext(pass);
                           return;
                       }
                       QueuedCrashReport failed = report;
                       // Any other error ends the pass: this report's count rises by one, while
                       // those behind it keep theirs and wait for a later flush. At kMaxAttempts
                       // the queue no longer keeps the report.
                       ++failed.attempts;
                       // Sharing may have gone off (and the queue with it) while the request ran.
                       if (m_env.isSharingOn())
                           m_queue.update(failed);
                       m_isFlushing = false;
                   });
}

} // namespace lumrik
