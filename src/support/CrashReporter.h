#pragma once

#include "notch/NotchNotification.h"
#include "platform/Observation.h"
#include "platform/Scheduler.h"
#include "support/CrashReportQueue.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

namespace lumrik {

class Clock;
class SettingsManager;
class SettingsRouter;
class SupportAPIClient;
class SupportTransport;

// Catches the program's crashes while the user shares them (shareCrashReports) and sends them to the maker:
// the crash handler writes a crash log on a fatal signal; the next start's scan turns each new log into a
// scrubbed report, queues it awaiting consent and offers it in the notch; "Send" uploads it. Turning sharing
// off removes the handler and deletes the crash logs, the queue and the state. GUI thread only.
class CrashReporter {
public:
    struct Environment {
        std::function<bool()> isSharingOn;
        QString queueFolder;
        QString crashLogFolder;
        // Folders outside this one are never deleted.
        QString dataRoot;
        // None: the transport's site when a report is sent.
        std::optional<QString> baseURL;
        const Clock* clock = nullptr;
        Scheduler* scheduler = nullptr;
        QString model;
        std::function<std::optional<QString>()> deviceHash;
        // The crash handler over crashLogFolder (made 0700 before); false when it could not be installed.
        std::function<bool(const QString& folder)> installHandler;
        std::function<void()> uninstallHandler;
        // Runs work off the GUI thread and done with its result on it.
        std::function<void(std::function<QList<QueuedCrashReport>()> work,
                           std::function<void(QList<QueuedCrashReport>)> done)>
            runInBackground;
        // Posts the "quit unexpectedly" banner.
        std::function<void()> offer;
    };

    // What a scan reads, handed to the background part by value.
    struct ScanInput {
        QString folder;
        QDateTime cutoff;
        QDateTime now;
        CrashReporterState state;
        QString bundleIdentifier;
        QString model;
        std::optional<QString> deviceHash;
    };

    // Reports go to the maker's site over transport.
    CrashReporter(SupportTransport& transport, Environment environment);
    ~CrashReporter();
    static CrashReporter& shared();

    ObservationRegistrar registrar;
    // The queued reports that wait for the user's "Send" or "Don't Send", oldest first.
    Observed<QList<QueuedCrashReport>> awaitingConsent{registrar};

    // Once per process: starts or stops with shareCrashReports, now and after each change.
    void follow(SettingsManager& settings);
    bool isStarted() const { return m_isStarted; }
    bool isRunning() const { return m_running; }
    bool hasSite() const;
    // The "quit unexpectedly" banner: its action sends the waiting reports, a tap opens the About page of
    // the settings through router.
    NotchNotification offerBanner(SettingsRouter& router);

    void start();
    // Removes the handler and deletes the crash logs, the queue and the state.
    void stop();
    // One upload pass unless one runs or sharing is off.
    void flush();
    void sendAwaitingReports();
    void discardAwaitingReports();
    // The scan that start schedules 20 s later, now (tests, benchmarks).
    void scanCrashLogs();
    bool isScanPending() const { return m_scanTask.isPending(); }
    bool isFlushing() const { return m_isFlushing; }

    // Crash logs of ours changed after cutoff ("Lumrik-*.ips", regular files, never through a link), the
    // five last by name.
    static QStringList crashLogCandidates(const QString& folder, const QDateTime& cutoff);
    // The background part of a scan: reads (size checked first), parses and turns the candidates into reports
    // awaiting consent.
    static QList<QueuedCrashReport> collectCrashLogs(const ScanInput& input);
    // "dev" without a version; "1.4 (212)" when the build differs.
    static QString crashLogVersionText(const std::optional<QString>& version,
                                       const std::optional<QString>& build);

    static constexpr double kScanDelay = 20;
    static constexpr int kMaxCandidates = 5;
    static constexpr qint64 kMaxCrashLogBytes = 4000000;
    static constexpr double kUploadTimeout = 20;

private:
    void refreshAwaitingConsent();
    void scheduleScan();
    void finishScan(const QDateTime& scanTime, const QList<QueuedCrashReport>& reports);
    void pruneCrashLogs();
    void uploadNext(std::shared_ptr<QList<QueuedCrashReport>> pass);
    QDateTime now() const;

    Environment m_env;
    SupportTransport& m_transport;
    CrashReportQueue m_queue;
    std::unique_ptr<SupportAPIClient> m_client;
    bool m_isStarted = false;
    bool m_running = false;
    bool m_isFlushing = false;
    quint64 m_scanGeneration = 0;
    ScheduledTask m_scanTask;
    Observer m_settingsObserver;
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};

} // namespace lumrik
