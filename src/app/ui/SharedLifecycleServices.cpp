#include "app/ui/SharedLifecycleServices.h"

#include <QFutureWatcher>
#include <QStandardPaths>
#include <QtConcurrent/QtConcurrentRun>

#include "activities/BluetoothAccessoryMonitor.h"
#include "app/CommandLine.h"
#include "app/GlobalHotkey.h"
#include "app/GlobalShortcutRoute.h"
#include "app/LaunchReason.h"
#include "app/MakerSupportTransport.h"
#include "app/ui/AppDelegate.h"
#include "app/ui/AppShell.h"
#include "app/ui/FaceOnboardingSetup.h"
#include "app/ui/SettingsWindow.h"
#include "calendar/CalendarService.h"
#include "clipboard/ClipboardHandover.h"
#include "clipboard/ClipboardHistory.h"
#include "clipboard/ClipboardScreenShare.h"
#include "clipboard/ClipboardSuggestions.h"
#include "clipboard/ClipboardTextRecognizer.h"
#include "clipboard/ClipboardTranslator.h"
#include "clipboard/LumrikIntelligence.h"
#include "colorpicker/ColorPickerController.h"
#include "colorpicker/NotchDeparture.h"
#include "colorpicker/PortalColorSampler.h"
#include "colorpicker/ui/ScreenshotColorSampler.h"
#include "common/DockPresence.h"
#include "common/SystemActivity.h"
#include "common/TestHooks.h"
#include "lockscreen/FaceAnalysisModule.h"
#include "lockscreen/FaceAnalyzer.h"
#include "lockscreen/FaceAuthenticationScan.h"
#include "lockscreen/FaceCamera.h"
#include "lockscreen/FaceEnrollmentScan.h"
#include "lockscreen/FaceUnlockCoordinator.h"
#include "lockscreen/FaceUnlockOwnerCheck.h"
#include "lockscreen/FaceUnlockSetup.h"
#include "lockscreen/FaceUnlockVault.h"
#include "lockscreen/LockScreenController.h"
#include "lockscreen/LockScreenMusicController.h"
#include "markets/alerts/AlertNotifier.h"
#include "notch/FullScreenMonitor.h"
#include "notch/NotchModules.h"
#include "notch/NotchNotificationCenter.h"
#include "onboarding/GuidedTourController.h"
#include "onboarding/GuidedTourSamples.h"
#include "onboarding/ui/OnboardingController.h"
#include "platform/AccessibilityAnnouncer.h"
#include "platform/CameraProbe.h"
#include "platform/Clock.h"
#include "platform/CompositorWatch.h"
#include "platform/DesktopFiles.h"
#include "platform/DesktopSession.h"
#include "platform/DesktopShortcut.h"
#include "platform/DesktopWindows.h"
#include "platform/FileThumbnails.h"
#include "platform/FolderFrameSource.h"
#include "platform/HotKeys.h"
#include "platform/InputGrab.h"
#include "platform/Log.h"
#include "platform/OffGuiThread.h"
#include "platform/Scheduler.h"
#include "platform/SessionDesktop.h"
#include "platform/SharedInstance.h"
#include "platform/linux/BootTimeScheduler.h"
#include "platform/linux/DBusPowerConditions.h"
#include "platform/linux/DBusPowerSource.h"
#include "platform/linux/PortalScreenshot.h"
#include "platform/linux/ProcessHandover.h"
#include "platform/linux/QtCameraFrameSource.h"
#include "power/KeepAwakeController.h"
#include "power/QuitAllService.h"
#include "remote/LumrikUpdater.h"
#include "remote/MakerWebSession.h"
#include "remote/RemoteConfigController.h"
#include "remote/TrustedKeys.h"
#include "settings/LumrikVersion.h"
#include "settings/SettingsManager.h"
#include "settings/SettingsRouter.h"
#include "settings/ui/ShortcutRecorder.h"
#include "support/AppCounters.h"
#include "support/CrashReporter.h"
#include "support/SupportTransport.h"
#include "switcher/AltTabController.h"
#include "switcher/AltTabSettings.h"
#include "tray/DownloadNotifier.h"
#include "tray/TrayDragOut.h"
#include "tray/TrayQuickLook.h"

#include <QApplication>
#include <QCborArray>
#include <QCborValue>
#include <QCoreApplication>
#include <QLocale>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QTimer>

#include <cmath>
#include <memory>
#include <utility>

namespace lumrik {

SharedLifecycleServices& SharedLifecycleServices::shared()
{
    return sharedInstance<SharedLifecycleServices>();
}

void SharedLifecycleServices::startDockPresence()
{
    DockPresence::shared().start();
}

namespace {

// The parts a restart in place hands over.
const QString kClipboardPart = QStringLiteral("clipboard.history");
const QString kRemindersPart = QStringLiteral("calendar.remindedKeys");

QByteArray bytesOf(const QSet<QString>& names)
{
    QCborArray list;
    for (const QString& name : names)
        list.append(name);
    return QCborValue(list).toCbor();
}

// The names of bytes written by bytesOf; at most 100,000 of at most 1,000 characters.
QSet<QString> namesOf(const QByteArray& bytes)
{
    QCborParserError error;
    const QCborValue root = QCborValue::fromCbor(bytes, &error);
    QSet<QString> names;
    if (error.error != QCborError::NoError || !root.isArray())
        return names;
    for (const QCborValue& value : root.toArray())
        if (value.isString() && value.toString().size() <= 1000 && names.size() < 100000)
            names.insert(value.toString());
    return names;
}

} // namespace

namespace {
void takeRemoteTestSettings();

// Saves a clipboard item's event draft through the calendar service (GUI thread). Denied access opens the
// calendar settings.
ClipboardActions::AddEventOutcome addClipboardEvent(CalendarService& calendar,
                                                    const ClipboardEventDraft& draft)
{
    CalendarEventDraft event;
    event.title = draft.title;
    event.start = draft.start;
    event.end = draft.end;
    event.isAllDay = draft.isAllDay;
    event.location = draft.location;
    event.url = draft.url;
    switch (calendar.addEvent(event)) {
    case CalendarAddOutcome::Added:
        return ClipboardActions::AddEventOutcome::Added;
    case CalendarAddOutcome::AccessRequested:
        return ClipboardActions::AddEventOutcome::AskedForAccess;
    case CalendarAddOutcome::Denied:
        return ClipboardActions::AddEventOutcome::Denied;
    case CalendarAddOutcome::Unavailable:
        return ClipboardActions::AddEventOutcome::Unavailable;
    case CalendarAddOutcome::Failed:
        break;
    }
    return ClipboardActions::AddEventOutcome::Failed;
}
} // namespace

void SharedLifecycleServices::startUsageCounters()
{
    // The support area posts through the maker's session; its settings are final before its first use.
    takeRemoteTestSettings();
    SupportTransport::setShared(std::make_unique<MakerSupportTransport>(MakerWebSession::shared()));
    AppCounters::shared().start();
}

void SharedLifecycleServices::createSystemActivity()
{
    SystemActivity::shared();
}

void SharedLifecycleServices::startLockScreen()
{
    LockScreenController::shared();
    LockScreenMusicController::shared().start();
}

void SharedLifecycleServices::followClipboardSettings()
{
    ClipboardHistory::shared().followSettings(SettingsManager::shared());
    // The history lives as long as the process: a restart in place keeps it.
    if (const std::optional<QByteArray> handed = ProcessHandover::take(kClipboardPart))
        ClipboardHistory::shared().restore(ClipboardHandover::decode(*handed));
}

void SharedLifecycleServices::startIntelligence()
{
    LumrikIntelligence::Environment environment{SettingsManager::shared()};
    environment.power = new DBusPowerConditions(DBusPowerSource::shared(), QDBusConnection::systemBus(),
                                                QCoreApplication::instance());
    environment.isSuspended = [] { return SystemActivity::shared().isSuspended(); };
    // The model's time limits count through suspend.
    environment.scheduler = new BootTimeScheduler(QCoreApplication::instance());
    LumrikIntelligence::installShared(std::move(environment));
    LumrikIntelligence::shared().start();
}

void SharedLifecycleServices::attachClipboardSuggestions()
{
    ClipboardSuggestions& suggestions = ClipboardSuggestions::shared();
    SettingsManager& settings = SettingsManager::shared();
    ClipboardSuggestions::BannerServices services;
    services.scheduler = &TimerScheduler::shared();
    services.clock = &SystemClock::shared();
    services.center = &NotchNotificationCenter::shared();
    services.suggestInNotch = [&settings] { return settings.intelligenceSuggestInNotch(); };
    services.tourOrWelcomeUp = [] { return GuidedTourSamples::shared().isActive(); };
    services.fullScreen = [] { return !FullScreenMonitor::shared().fullScreenScreenIDs().isEmpty(); };
    services.screenShared = [] { return ClipboardScreenShare::shared().hidesClipboard(); };
    services.allows = [](ClipboardAction action) { return LumrikIntelligence::shared().allows(action); };
    services.calendarUsable = [] {
        return CalendarService::shared().access() != CalendarAccess::Unavailable;
    };
    services.reveal = [](size_t) { AppDelegate::shared().revealClipboard(); };
    services.isEnabled = [&settings] { return settings.intelligenceEnabled(); };
    services.translationTarget = [] { return LumrikIntelligence::shared().translationTargetLanguage(); };
    services.canTranslate = [](const QString& from, const QString& to) {
        return ClipboardTranslator().availability(from, to) == ClipboardTranslator::Availability::Installed;
    };
    services.addEvent = [](const ClipboardEventDraft& draft) {
        return addClipboardEvent(CalendarService::shared(), draft);
    };
    services.translate = [](const QString& text, const QString& from, const QString& to,
                            std::function<void(ClipboardTranslator::Outcome)> done) {
        ClipboardTranslator().translate(text, from, to, QCoreApplication::instance(), std::move(done));
    };
    services.recognize = [](const QByteArray& image,
                            std::function<void(ClipboardTextRecognizer::Outcome)> done) {
        ClipboardTextRecognizer().recognize(image, QCoreApplication::instance(), std::move(done));
    };
    services.modelBlockReason = [] {
        return LumrikIntelligence::shared().blockReason(IntelligenceFeature::ClipboardSuggestions);
    };
    services.eventInsight = [](const QString& text, std::optional<QDateTime> detectedStart,
                               const QDateTime& now,
                               std::function<void(std::optional<IntelligenceInsight>)> done) {
        LumrikIntelligence::shared().eventInsight(text, std::move(detectedStart), now, std::move(done));
    };
    services.cancelAnalysis = [] { LumrikIntelligence::shared().cancelAnalysis(); };
    suggestions.setBannerServices(std::move(services));
    ClipboardScreenShare::shared().onHide = [&suggestions] { suggestions.takeDownBanner(); };
    suggestions.attach(ClipboardHistory::shared());
}

void SharedLifecycleServices::followCalendarSetting()
{
    // A meeting's reminders are shown once in the life of the process, a restart in place included.
    if (const std::optional<QByteArray> handed = ProcessHandover::take(kRemindersPart))
        CalendarService::shared().takeRemindedKeys(namesOf(*handed));
    CalendarService::shared().follow(SettingsManager::shared());
    CalendarService::shared().refreshOnWake(SystemActivity::shared().session());
    // Calendar folders are chosen in the Calendar section of the settings window.
    QObject::connect(&CalendarService::shared(), &CalendarService::accessRequested, [this] {
        SettingsRouter::shared().setPendingSection(SettingsSection::Calendar);
        showSettingsWindow(std::nullopt);
    });
}

namespace {

// In a Wayland session the desktop holds the program's shortcuts; the program it runs for one is this one,
// with the shortcut's command-line request. None in an X11 session.
std::unique_ptr<DesktopShortcut> desktopShortcutFor(CommandLine::Action request, const char* id,
                                                    QString description, QString title)
{
    const QString option = CommandLine::optionName(request);
    return DesktopShortcut::forDesktop(
        DesktopSession::desktop(), TimerScheduler::shared(),
        {QLatin1String(id), option, std::move(description), std::move(title)},
        DesktopShortcut::command(QCoreApplication::applicationFilePath(),
                                 QStandardPaths::findExecutable(QStringLiteral("lumrik")), option),
        DesktopSession::swaySocket());
}

// One of the Quit All, Keep Awake and colour picker shortcuts, by the grab and the desktop's own hold; on
// GNOME added to its shortcuts once the user agreed under the shortcut's keys (consent).
GlobalShortcutRoute* newRoute(quint32 hotkey, void (*pressed)(), CommandLine::Action request, const char* id,
                              QString description, QString title, Setting<bool> SettingsManager::*consent)
{
    return new GlobalShortcutRoute(
        hotkey, pressed, desktopShortcutFor(request, id, std::move(description), std::move(title)),
        [consent] { return (SettingsManager::shared().*consent)(); }, HotKeys::shared());
}

GlobalShortcutRoute& quitAllRoute()
{
    return sharedInstance<GlobalShortcutRoute>([] {
        return newRoute(
            GlobalHotkey::kQuitAll, [] { QuitAllService::shared().shortcutPressed(); },
            CommandLine::Action::QuitAll, "quit-all",
            QCoreApplication::translate("DesktopShortcut", "Quit every open app, then sleep or lock as set"),
            QCoreApplication::translate("DesktopShortcut", "Lumrik: Quit All & Sleep"),
            &SettingsManager::quitAllDesktopShortcutAdded);
    });
}

GlobalShortcutRoute& keepAwakeRoute()
{
    return sharedInstance<GlobalShortcutRoute>([] {
        return newRoute(
            GlobalHotkey::kKeepAwake, [] { KeepAwakeController::shared().handleShortcut(); },
            CommandLine::Action::ToggleKeepAwake, "toggle-keep-awake",
            QCoreApplication::translate("DesktopShortcut", "Turn Keep Awake on or off"),
            QCoreApplication::translate("DesktopShortcut", "Lumrik: Keep Awake on or off"),
            &SettingsManager::keepAwakeDesktopShortcutAdded);
    });
}

GlobalShortcutRoute& colorPickerRoute()
{
    return sharedInstance<GlobalShortcutRoute>([] {
        return newRoute(
            GlobalHotkey::kColorPicker, [] { ColorPickerController::shared().handleShortcut(); },
            CommandLine::Action::PickColor, "pick-color",
            QCoreApplication::translate("DesktopShortcut", "Pick a color from the screen"),
            QCoreApplication::translate("DesktopShortcut", "Lumrik: pick a color"),
            &SettingsManager::colorPickerDesktopShortcutAdded);
    });
}

} // namespace

DesktopShortcut* SharedLifecycleServices::quitAllDesktopShortcut()
{
    return quitAllRoute().desktopShortcut();
}

DesktopShortcut* SharedLifecycleServices::keepAwakeDesktopShortcut()
{
    return keepAwakeRoute().desktopShortcut();
}

DesktopShortcut* SharedLifecycleServices::colorPickerDesktopShortcut()
{
    return colorPickerRoute().desktopShortcut();
}

void SharedLifecycleServices::installStatusBarShell()
{
    // In a Wayland session the desktop holds the shortcut. It lives until the process ends (the desktop lets
    // go of a portal's session with the program's bus connection).
    static DesktopShortcut* const desktopShortcut =
        desktopShortcutFor(CommandLine::Action::ToggleNotch, "toggle-notch",
                           QCoreApplication::translate(
                               "DesktopShortcut", "Open or close the notch of the display under the pointer"),
                           QCoreApplication::translate("DesktopShortcut", "Lumrik: open or close the notch"))
            .release();
    AppShell::shared().setDesktopShortcut(desktopShortcut);
    AppShell::shared().install();
    QObject::connect(&AppShell::shared(), &AppShell::toggleNotchRequested, &AppDelegate::shared(),
                     &AppDelegate::toggleNotch);
    QObject::connect(&AppShell::shared(), &AppShell::onboardingRequested, &AppDelegate::shared(),
                     &AppDelegate::requestOnboarding);
    // A click on a price alert's notification opens the notch under the pointer.
    AlertNotifier& alerts = AlertNotifier::shared();
    alerts.setPointerScreen([] { return AppShell::shared().pointerScreenID(); });
    QObject::connect(&alerts, &AlertNotifier::coinRevealRequested, &AppDelegate::shared(),
                     &AppDelegate::revealCoin);
}

void SharedLifecycleServices::startQuitAll()
{
    QuitAllService::shared().setShortcutHooks(
        [](const std::optional<ShortcutSpec>& spec) { return quitAllRoute().registerShortcut(spec); },
        &ShortcutRecorder::isAnyRecording);
    QuitAllService::shared().start();
}

void SharedLifecycleServices::startKeepAwake()
{
    KeepAwakeController::shared().setShortcutHooks(
        [](const std::optional<ShortcutSpec>& spec) { return keepAwakeRoute().registerShortcut(spec); },
        &ShortcutRecorder::isAnyRecording);
    KeepAwakeController::shared().start();
}

void SharedLifecycleServices::startColorPicker()
{
    ColorPickerController& picker = ColorPickerController::shared();
    QObject::connect(&picker, &ColorPickerController::pickStarting, &AppDelegate::shared(),
                     &AppDelegate::colorPickStarting);
    QObject::connect(&picker, &ColorPickerController::pickReturned, &AppDelegate::shared(),
                     &AppDelegate::colorPickReturned);
    picker.setShortcutHooks(
        [](const std::optional<ShortcutSpec>& spec) { return colorPickerRoute().registerShortcut(spec); },
        &ShortcutRecorder::isAnyRecording);
    // Nobody picks from a locked screen or a suspended session.
    picker.setAwayReason([]() -> std::optional<QString> {
        const SystemActivity& activity = SystemActivity::shared();
        if (activity.isScreenLocked())
            return QStringLiteral("the screen is locked");
        if (activity.isSuspended())
            return QStringLiteral("the session is suspended");
        return std::nullopt;
    });
    // The eyedropper shows only where the desktop lets the program pick.
    notchModuleSources().colorPickerCanPick = [] { return ColorPickerController::shared().canPick(); };
    if (DesktopSession::isWayland()) {
        // A picture taken through XWayland shows only the X11 programs: on a Wayland desktop the desktop's
        // own picker answers, through its portal, where it offers one; elsewhere nobody picks.
        auto* portal = new PortalScreenshot(QDBusConnection::sessionBus(), TimerScheduler::shared());
        portal->readOffered([portal](bool offered) {
            if (!offered) {
                qCInfo(log::colorPicker) << "No colour picker: the desktop portal offers none";
                portal->deleteLater();
                return;
            }
            ColorPickerController::shared().setSampler(
                std::make_unique<PortalColorSampler>(std::unique_ptr<PortalScreenshot>(portal)));
        });
    } else {
        picker.setSampler(std::make_unique<ScreenshotColorSampler>(InputGrab::shared(), SystemClock::shared(),
                                                                   TimerScheduler::shared()));
        // The sampler's picture of the screen must not show the notch: it shows once the notch has left.
        picker.setDeparture(std::make_unique<NotchDeparture>(NotchDeparture::Services{
            SystemClock::shared(), TimerScheduler::shared(),
            [] { return AppDelegate::shared().notchDrawnAreas(); }, &ScreenshotColorSampler::pictureOf,
            [] { return CompositorWatch::shared().isComposited(); }}));
    }
    picker.start();
}

void SharedLifecycleServices::followWindowSwitcherSettings()
{
    AltTabController::shared().follow(AltTabSettings::shared());
}

void SharedLifecycleServices::followCrashReportConsent()
{
    CrashReporter::shared().follow(SettingsManager::shared());
}

void SharedLifecycleServices::startBluetoothAccessories()
{
    BluetoothAccessoryMonitor::Conditions& conditions = BluetoothAccessoryMonitor::shared().conditions();
    // Read only once the scan first pauses: nothing is followed while the accessories are not watched.
    conditions.isPowerSaver = [] {
        static auto* power = new DBusPowerConditions(DBusPowerSource::shared(), QDBusConnection::systemBus(),
                                                     QCoreApplication::instance());
        return power->isPowerSaver();
    };
    // Nothing is shown over a locked screen, the guided tour or the first-run window.
    conditions.presentationBlocked = [] {
        return SystemActivity::shared().isScreenLocked() || GuidedTourController::shared().hasModel() ||
               OnboardingController::shared().window() != nullptr;
    };
    BluetoothAccessoryMonitor::shared().start();
}

void SharedLifecycleServices::followOnboardingForDownloads()
{
    SettingsManager& settings = SettingsManager::shared();
    DownloadNotifier::Services services;
    services.banners = &NotchNotificationCenter::shared();
    services.addToTray = [](const TrayAddRequest& request) { AppDelegate::shared().addToTray(request); };
    services.scheduler = &TimerScheduler::shared();
    services.isBannerSuppressed = [&settings] {
        return GuidedTourSamples::shared().isActive() || SystemActivity::shared().isScreenLocked() ||
               (settings.hideInFullScreen() && !FullScreenMonitor::shared().fullScreenScreenIDs().isEmpty());
    };
    services.wasDraggedOutOfTray = [](const QString& name) {
        return TrayDragOut::shared().wasRecentlyDraggedOut(name);
    };
    services.pointerScreenID = [] { return AppShell::shared().pointerScreenID(); };
    services.reveal = [](const QList<QUrl>& urls) { DesktopFiles::reveal(urls); };
    services.open = [](const QUrl& url) { DesktopFiles::open(url); };
    services.copyFiles = [](const QList<QUrl>& urls) { ClipboardHistory::shared().copyFiles(urls); };
    services.beep = [] { QApplication::beep(); };
    services.announce = [](const QString& text) { AccessibilityAnnouncer::shared().announce(text); };
    services.thumbnail = [](const QString& path) { return FileThumbnails::load(path, 64); };
    services.typeIcon = [](const QString& path) { return FileThumbnails::typeIcon(path, 64); };
    DownloadNotifier::shared().setServices(std::move(services));
    DownloadNotifier::shared().followOnboarding(settings);
}

namespace {

// The program's cameras: Qt Multimedia's, or in test builds the pictures of the frames hook's folder (with
// the paced hook "1" each picture is analysed once, in order, at whatever speed the machine analyses).
void installFrameSources()
{
    FrameSource::setFactory([]() -> std::unique_ptr<FrameSource> {
        const QString folder = TestHooks::value(TestHook::frames);
        if (!folder.isEmpty()) {
            auto source =
                std::make_unique<FolderFrameSource>(folder, SystemClock::shared(), TimerScheduler::shared());
            source->setPaced(TestHooks::value(TestHook::framesPaced) == QLatin1String("1"));
            return source;
        }
        return std::make_unique<QtCameraFrameSource>(SystemClock::shared());
    });
    // The journeys' password check: a PAM service folder of their own (libpam-wrapper's preload cannot be
    // used: it loads libpam in a way the sanitizers of the test build refuse).
    if (const QString pam = TestHooks::value(TestHook::pamFolder); !pam.isEmpty())
        FaceUnlockOwnerCheck::setPamConfigDir(pam);
    // The journeys' camera: one built-in camera that plays the folder, which this account may open. The
    // camera hook ("<model>:<name>") makes it another camera than the one faces are set up with.
    if (!TestHooks::value(TestHook::frames).isEmpty()) {
        FaceEnrollmentScan::setCameraLister([] {
            FaceCameraDevice camera{QStringLiteral("/dev/video0"), QStringLiteral("0000:0000"),
                                    QStringLiteral("Test Camera"), FaceCameraKind::builtIn};
            const QString other = TestHooks::value(TestHook::camera);
            if (const qsizetype colon = other.lastIndexOf(u':'); colon > 0) {
                camera.model = other.left(colon);
                camera.name = other.mid(colon + 1);
            }
            return std::vector<FaceCameraDevice>{camera};
        });
        FaceUnlockSetup::setReader([](QObject* context, FaceUnlockSetup::Keyring keyring,
                                      std::function<void(const FaceUnlockSetup&)> done) {
            runOffGuiThread<FaceUnlockSetup>(
                context,
                [keyring] {
                    FaceUnlockSetup setup;
                    setup.camera = CameraProbe::Result::Opens;
                    setup.readFaceNow(FaceUnlockVault::shared(), keyring);
                    return setup;
                },
                [done = std::move(done)](FaceUnlockSetup setup) { done(setup); });
        });
    }
}

// Test builds only (the journeys): the face-look hook (seconds) runs one face scan that long after launch,
// through the program's frame source, against a template without samples (nothing can match), and logs how it
// ended. Unset it does nothing.
void runTestFaceLookIfAsked()
{
    const std::optional<double> seconds = TestHooks::seconds(TestHook::faceLook, 600);
    if (!seconds)
        return;
    QTimer::singleShot(static_cast<int>(*seconds * 1000), qApp, [] {
        // Both live until the program ends.
        auto* camera = new FaceCamera(FaceCamera::Mode::match, FrameSource::make(), FaceAnalyzer::shared());
        camera->setParent(qApp);
        FaceTemplate nobody;
        nobody.printRevision = FaceAnalyzer::printRevision;
        auto* scan = new FaceAuthenticationScan(
            *camera, QStringLiteral("/dev/video0"),
            FaceAuthenticationProgress(nobody, FaceAnalyzer::faceprintRevision(), 0), 20.0,
            TimerScheduler::shared());
        scan->setParent(qApp);
        scan->start(false, {}, [](FaceScanResult result, std::optional<FaceLesson>) {
            qCInfo(log::faceUnlock).noquote() << "Test look ended:" << faceScanResultName(result);
        });
    });
}

// What face unlock needs before it arms, read off the GUI thread: the setting, the build, a camera this user
// may open, a saved face in the keyring.
void readFaceUnlockReadiness(std::function<void(const FaceUnlockReadiness&)> done)
{
    const bool enabled = SettingsManager::shared().faceUnlockEnabled.get();
    auto* watcher = new QFutureWatcher<FaceUnlockReadiness>(qApp);
    QObject::connect(watcher, &QFutureWatcher<FaceUnlockReadiness>::finished, qApp, [watcher, done] {
        watcher->deleteLater();
        done(watcher->result());
    });
    watcher->setFuture(QtConcurrent::run([enabled] {
        FaceUnlockReadiness readiness;
        readiness.enabled = enabled;
#if LUMRIK_HAVE_FACE_UNLOCK
        readiness.availableInThisBuild = true;
#endif
        readiness.camera = CameraProbe::probe();
        // The journeys' camera plays a folder of pictures.
        if (!TestHooks::value(TestHook::frames).isEmpty())
            readiness.camera = CameraProbe::Result::Opens;
        // Switched on, face unlock is about to look: its analysis module is opened now, so that one that is
        // damaged or of another build keeps it from arming with the reason.
        if (enabled)
            FaceAnalysisModule::open(nullptr);
        // Switched off, it never arms: the keyring is not asked (asking may unlock it or prompt).
        if (!enabled)
            return readiness;
        FaceUnlockSetup face;
        face.readFaceNow(FaceUnlockVault::shared());
        readiness.hasFace = face.hasFace;
        readiness.keyringProblem = face.keyringProblem;
        readiness.modelProblem = face.modelProblem;
        return readiness;
    }));
}

// The saved face, read from the keyring off the GUI thread at each lock (no face when it does not answer in
// 2 s).
void loadSavedFace(std::function<void(std::optional<StoredFaceTemplate>)> done)
{
    FaceUnlockVault::shared().readFace(TimerScheduler::shared(), qApp, std::move(done));
}

} // namespace

void SharedLifecycleServices::startFaceUnlock()
{
    FaceUnlockVault::migrateItems();
    installFrameSources();
    FaceUnlockCoordinator::shared().setReadinessReader(readFaceUnlockReadiness);
    FaceUnlockCoordinator::shared().setFaceLoader(loadSavedFace);
    FaceUnlockCoordinator::shared().start();
    runTestFaceLookIfAsked();
}

namespace {
// Test builds only (the journeys): a maker site, its key table, a certificate to trust and an update feed
// from the hooks, read before the maker's session is first used. A release build reads no key, pin or
// address from outside.
void takeRemoteTestSettings()
{
    static bool taken = false;
    if (std::exchange(taken, true))
        return;
    const QString site = TestHooks::value(TestHook::site);
    if (site.isEmpty())
        return;
    MakerWebSession::Settings settings;
    settings.site = VendorSite::siteFrom(site);
    const QString pins = TestHooks::value(TestHook::pins);
    for (const QString& pin : pins.split(QLatin1Char(','), Qt::SkipEmptyParts))
        settings.pins.append(pin.trimmed());
    if (const QString ca = TestHooks::value(TestHook::certificate); !ca.isEmpty()) {
        QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
        tls.setCaCertificates(QSslCertificate::fromPath(ca));
        settings.tls = tls;
    }
    MakerWebSession::setSharedSettings(settings);
    replaceRemoteTrustedKeys(trustedKeysFromText(TestHooks::value(TestHook::keys)));
    if (const QString feed = TestHooks::value(TestHook::updateFeed); !feed.isEmpty())
        LumrikUpdater::setFeedOverride(feed);
}
} // namespace

void SharedLifecycleServices::startUpdater()
{
    takeRemoteTestSettings();
    LumrikUpdater::shared().start();
}

void SharedLifecycleServices::startRemoteConfig()
{
    // Banners and refreshes also wait while the first-run window is open.
    RemoteConfigController::busyTest() = [tourLockOrSleep = RemoteConfigController::busyTest()] {
        return tourLockOrSleep() || OnboardingController::shared().window() != nullptr;
    };
    RemoteConfigController::shared().start();
}

void SharedLifecycleServices::removeTrayDragExports()
{
    lumrik::removeTrayDragExports();
}

void SharedLifecycleServices::stopKeepAwakeForQuit()
{
    KeepAwakeController::shared().stop(KeepAwakeStopReason::AppTerminating);
}

void SharedLifecycleServices::endColorPickOnQuit()
{
    ColorPickerController::shared().endPickOnQuit();
}

void SharedLifecycleServices::turnOffWindowSwitcher()
{
    auto& controller = AltTabController::shared();
    controller.setEnabled(false, controller.shortcut());
}

void SharedLifecycleServices::handOverForRestart()
{
    ProcessHandover::offer(kClipboardPart,
                           [] { return ClipboardHandover::encode(ClipboardHistory::shared().items()); });
    ProcessHandover::offer(kRemindersPart, [] { return bytesOf(CalendarService::shared().remindedKeys()); });
}

void SharedLifecycleServices::showOnboarding(OnboardingOpening opening)
{
    // A program the user started, or a window the user asked for, takes the keyboard; the first run of a
    // program the desktop started at login waits behind the window in use until the user turns to it.
    const bool takeKeyboard =
        opening == OnboardingOpening::Asked || LaunchReasons::current() != LaunchReason::Login;
    // The window offers face unlock from what is known of it: read first, within 3 s.
    FaceOnboardingSetup::whenKnown([takeKeyboard] { OnboardingController::shared().show(takeKeyboard); });
}

void SharedLifecycleServices::showSettingsWindow(const std::optional<QString>& requestToken)
{
    // Asked for by a later start, the window comes forward for the time of that request: the one its
    // activation token carries, else now (the request has just come).
    std::optional<quint32> requestTime;
    if (requestToken) {
        requestTime = DesktopWindows::timeOfStartup(*requestToken);
        if (!requestTime)
            if (const quint32 now = DesktopWindows::shared().serverTime(); now != 0)
                requestTime = now;
    }
    SettingsWindow::shared().present(SettingsWindow::mainVisibleFrame(), requestTime);
}

void SharedLifecycleServices::toggleNotchUnderPointer()
{
    AppShell::shared().toggleFromShortcut();
}

void SharedLifecycleServices::quitAllFromShortcut()
{
    QuitAllService::shared().shortcutPressed();
}

void SharedLifecycleServices::toggleKeepAwakeFromShortcut()
{
    KeepAwakeController::shared().handleShortcut();
}

void SharedLifecycleServices::pickColorFromShortcut()
{
    ColorPickerController::shared().handleShortcut();
}

void SharedLifecycleServices::quitProgram()
{
    AppShell::shared().quit();
}

bool SharedLifecycleServices::trayHasQuickLookItems() const
{
    return !TrayQuickLook::shared().items().isEmpty();
}

} // namespace lumrik
