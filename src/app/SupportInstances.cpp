// The program's support services (usage counters, crash reports, the feedback form): each process-wide
// instance is assembled here from the shared instances it uses, so the support room itself takes everything
// through its constructors.

#include "notch/NotchNotificationCenter.h"
#include "platform/AppPaths.h"
#include "platform/Clock.h"
#include "platform/Log.h"
#include "platform/Scheduler.h"
#include "platform/SharedInstance.h"
#include "platform/UserDefaults.h"
#include "platform/linux/CrashSignalHandler.h"
#include "settings/LumrikVersion.h"
#include "settings/SettingsManager.h"
#include "settings/SettingsRouter.h"
#include "support/AppCounters.h"
#include "support/CrashReportQueue.h"
#include "support/CrashReporter.h"
#include "support/FeedbackController.h"
#include "support/SupportSystemInfo.h"
#include "support/SupportTransport.h"

#include <QCoreApplication>
#include <QFile>
#include <QFutureWatcher>
#include <QMetaObject>
#include <QtConcurrent/QtConcurrentRun>

#include <string>

namespace lumrik {

namespace {

constexpr int kFeedbackLogLines = 200;
constexpr double kFeedbackLogLookBack = 21600;

// The transport installed at start (SupportTransport::setShared), looked up at each call: the support
// services are made before it is installed, and post through the maker's session once it is.
class InstalledSupportTransport final : public SupportTransport {
public:
    QUrl site() const override { return SupportTransport::shared().site(); }
    // The id comes from the transport installed at the time of the call. cancel() asks the one
    // installed later on, so an id is good only while the same transport stays in place.
    RequestId post(Post request, std::function<void(Outcome)> done) override
    {
        return SupportTransport::shared().post(std::move(request), std::move(done));
    }
    void cancel(RequestId id) override { SupportTransport::shared().cancel(id); }
};

// The support services hold this forwarding object, so they can be made before the real transport
// exists and need no change once it does.
SupportTransport& installedTransport()
{
    return sharedInstance<InstalledSupportTransport>();
}

// Collects the texts a crash report needs while the program is still healthy, and returns whether
// the handler was installed. The settings carry bare pointers into the local strings, which end
// with this function, so installCrashHandler() has to take its own copies before it returns.
bool installProgramHandler(const QString& folder)
{
    const LumrikVersion& version = LumrikVersion::current();
    // The folder is turned into the encoding the system uses for file names, as it is a path to
    // open; the other texts become UTF-8.
    const std::string path = QFile::encodeName(folder).toStdString();
    // A missing version becomes an empty string, so the handler gets a valid pointer in each
    // field.
    const std::string marketing = version.marketing.value_or(QString()).toStdString();
    const std::string build = version.build.value_or(QString()).toStdString();
    const std::string system = SupportSystemInfo::osVersionText().toStdString();
    crash::HandlerSettings settings;
    settings.folder = path.c_str();
    settings.appVersion = marketing.c_str();
    settings.buildVersion = build.c_str();
    settings.osVersion = system.c_str();
    return crash::installCrashHandler(settings);
}

// Runs work in Qt's thread pool and hands its result to done through a watcher, back in the thread
// that called. That has to be the application object's thread, since a QObject and its parent must
// live in the same one.
void runOffThread(std::function<QList<QueuedCrashReport>()> work,
                  std::function<void(QList<QueuedCrashReport>)> done)
{
    auto* watcher = new QFutureWatcher<QList<QueuedCrashReport>>(QCoreApplication::instance());
    QObject::connect(watcher, &QFutureWatcher<QList<QueuedCrashReport>>::finished, watcher, [watcher, done] {
        // The deletion is only queued for the event loop, so the watcher can still give its result
        // on the next line. The watcher frees itself this way after one use.
        watcher->deleteLater();
        done(watcher->result());
    });
    // Set only after the connection is made, so work that ends at once cannot finish unnoticed.
    watcher->setFuture(QtConcurrent::run(std::move(work)));
}

// Works like runOffThread(), with the log read in the pool thread and done called in the thread
// that asked. The caller is not held up while the log is gone through.
void gatherInBackground(std::function<void(FeedbackDiagnostics::Background)> done)
{
    auto* watcher = new QFutureWatcher<FeedbackDiagnostics::Background>(QCoreApplication::instance());
    QObject::connect(watcher, &QFutureWatcher<FeedbackDiagnostics::Background>::finished, watcher,
                     [watcher, done] {
                         watcher->deleteLater();
                         done(watcher->result());
                     });
    watcher->setFuture(QtConcurrent::run([] {
        return FeedbackDiagnostics::gather(log::LogRing::shared(), kFeedbackLogLines, kFeedbackLogLookBack);
    }));
}

// Read and hashed on the first report or diagnostics that carry it, once for the process.
std::optional<QString> machineDeviceHash()
{
    // A local static is set up once even when several threads come here together. An empty result
    // is kept too, so a hash that could not be had at first is not tried again during the run.
    static const std::optional<QString> hash = deviceHash();
    return hash;
}

} // namespace

AppCounters& AppCounters::shared()
{
    return sharedInstance<AppCounters>([] {
        SettingsManager& settings = SettingsManager::shared();
        Environment environment;
        environment.defaults = &UserDefaults::standard();
        // Consent is asked through functions at each call, so a switch changed in the settings
        // counts at once. The captured reference is to the process-wide settings, not to a local
        // object.
        environment.isSharingOn = [&settings] { return settings.shareUsageCounts(); };
        environment.wasSharingOffered = [&settings] { return settings.shareUsageCountsOffered(); };
        environment.version = LumrikVersion::current().marketing;
        environment.hasSite = !installedTransport().site().isEmpty();
        environment.send = sendingOver(installedTransport());
        environment.clock = &SystemClock::shared();
        auto* made = new AppCounters(std::move(environment));
        // Done before the pointer is returned, so no caller gets counters that do not yet follow
        // the consent setting.
        made->followConsent(settings);
        return made;
    });
}

// Queues the count to the application object's thread instead of recording it here, so code that
// fetches in another thread can call this without touching the counters. The source is copied into
// the closure, because the call returns before the count is made.
void AppCounters::reportFetchFailed(const QString& source)
{
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [source] { shared().recordFetchFailed(source); }, Qt::QueuedConnection);
}

CrashReporter& CrashReporter::shared()
{
    return sharedInstance<CrashReporter>([] {
        Environment environment;
        // Read at each call, so the reporter sees the present choice and not the one at its
        // creation.
        environment.isSharingOn = [] { return SettingsManager::shared().shareCrashReports.get(); };
        environment.queueFolder = CrashReportQueue::defaultDirectory();
        environment.crashLogFolder = AppPaths::productSupportPath(QStringLiteral("CrashLogs"));
        environment.dataRoot = AppPaths::productSupportPath();
        environment.clock = &SystemClock::shared();
        environment.scheduler = &TimerScheduler::shared();
        environment.model = SupportSystemInfo::modelText();
        // The function is passed, not its result, so making the reporter does not yet read the
        // hash.
        environment.deviceHash = &machineDeviceHash;
        environment.installHandler = &installProgramHandler;
        environment.uninstallHandler = &crash::uninstallCrashHandler;
        environment.runInBackground = &runOffThread;
        // Asks for the shared reporter when the offer is made. It must not be called from the
        // reporter's own constructor, where that instance is not ready yet.
        environment.offer = [] {
            NotchNotificationCenter::shared().post(
                CrashReporter::shared().offerBanner(SettingsRouter::shared()));
        };
        // Lives until the process ends.
        return new CrashReporter(installedTransport(), std::move(environment));
    });
}

FeedbackController& FeedbackController::shared()
{
    return sharedInstance<FeedbackController>([] {
        Environment environment;
        // The system details are taken once, when the controller is made, while the device hash
        // waits until it is asked for.
        environment.system = SupportSystemInfo::current();
        environment.deviceHash = &machineDeviceHash;
        environment.clock = &SystemClock::shared();
        environment.scheduler = &TimerScheduler::shared();
        environment.gatherBackground = &gatherInBackground;
        // The second half of the diagnostics: it takes what gatherInBackground() brought back and
        // adds the settings, the stored defaults and the displays as they are at that moment.
        environment.collect = [](const FeedbackDiagnostics::Background& background) {
            SettingsManager& settings = SettingsManager::shared();
            return FeedbackDiagnostics::collect(background, settings, UserDefaults::standard(),
                                                FeedbackDiagnostics::currentDisplays(settings));
        };
        // Lives until the process ends.
        return new FeedbackController(installedTransport(), std::move(environment));
    });
}

} // namespace lumrik
