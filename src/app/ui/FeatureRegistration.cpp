#include "app/ui/FeatureRegistration.h"

#include "BuildConfig.h"

#include "activities/AccessoryActivityCenter.h"
#include "activities/BatteryMonitor.h"
#include "activities/BluetoothAccessoryMonitor.h"
#include "activities/ClockTimerMonitor.h"
#include "activities/MediaKeyMonitor.h"
#include "activities/ui/ActivitiesNotchContent.h"
#include "activities/ui/BluetoothAccessorySettingsRows.h"
#include "activities/ui/NotchHUDSettingsGroups.h"
#include "app/BrowserAutomationAccess.h"
#include "app/FeatureHooks.h"
#include "app/MarketInstances.h"
#include "app/NotchFeatureLinksMaker.h"
#include "app/NotchSampleSlots.h"
#include "app/ui/AppDelegate.h"
#include "app/ui/AppShell.h"
#include "app/ui/AutomationAccessViews.h"
#include "app/ui/FaceOnboardingSetup.h"
#include "app/ui/SettingsWindow.h"
#include "app/ui/SharePicturePages.h"
#include "app/ui/SharedLifecycleServices.h"
#include "calendar/CalendarPermission.h"
#include "calendar/CalendarService.h"
#include "calendar/ui/CalendarNotchContent.h"
#include "calendar/ui/CalendarSettingsPage.h"
#include "clipboard/ClipboardHistory.h"
#include "clipboard/ui/ClipboardNotchContent.h"
#include "clipboard/ui/ClipboardNotchView.h"
#include "clipboard/ui/ClipboardSettingsPage.h"
#include "clipboard/ui/IntelligenceSettingsPage.h"
#include "colorpicker/ui/ColorPickerMenu.h"
#include "colorpicker/ui/ColorPickerNotchContent.h"
#include "colorpicker/ui/ColorPickerSettingsPage.h"
#include "common/AppLanguage.h"
#include "common/LaunchAtLogin.h"
#include "common/SystemGlassAppearance.h"
#include "common/ui/GlassStyle.h"
#include "lockscreen/ui/LockScreenNotchContent.h"
#include "lockscreen/ui/LockScreenSettingsContent.h"
#include "markets/alerts/AlertNotifier.h"
#include "markets/alerts/PriceAlertStore.h"
#include "markets/alerts/ui/AlertsSettingsPage.h"
#include "markets/converter/ConverterViewModel.h"
#include "markets/converter/ui/ConverterNotchContent.h"
#include "markets/converter/ui/ConverterSettingsPage.h"
#include "markets/crypto/CryptoViewModel.h"
#include "markets/crypto/WatchlistFocusRequest.h"
#include "markets/data/CustomCoinStore.h"
#include "markets/pages/ui/CryptoNotchContent.h"
#include "markets/pages/ui/CryptoSettingsPage.h"
#include "markets/pages/ui/StocksNotchContent.h"
#include "music/LyricsService.h"
#include "music/MusicPageState.h"
#include "music/MusicPlayerManager.h"
#include "music/ui/MusicNotchContent.h"
#include "music/ui/MusicSettingsPage.h"
#include "notch/FullScreenMonitor.h"
#include "notch/GuidedTourAnchors.h"
#include "notch/NotchNotificationCenter.h"
#include "notch/NotchNotificationSoundPlayer.h"
#include "notch/NotchTourSamples.h"
#include "notch/ui/NotificationsSettingsPage.h"
#include "onboarding/GuidedTourController.h"
#include "onboarding/OnboardingPermissions.h"
#include "onboarding/PrivacyStatusModel.h"
#include "onboarding/ui/GuidedTourOverlay.h"
#include "onboarding/ui/GuidedTourPanel.h"
#include "onboarding/ui/OnboardingController.h"
#include "onboarding/ui/PrivacySettingsContent.h"
#include "platform/AccessibilityAnnouncer.h"
#include "platform/ClipboardMonitor.h"
#include "platform/Clock.h"
#include "platform/CompositorWatch.h"
#include "platform/DesktopSettingsMonitor.h"
#include "platform/DesktopSoundSettings.h"
#include "platform/DesktopWindows.h"
#include "platform/InputShape.h"
#include "platform/Observation.h"
#include "platform/PowerSource.h"
#include "platform/Scheduler.h"
#include "platform/SharedInstance.h"
#include "platform/UserDefaults.h"
#include "platform/linux/DBusPowerSource.h"
#include "power/KeepAwakeController.h"
#include "power/QuitAllService.h"
#include "power/ui/ExtrasSettingsPage.h"
#include "power/ui/KeepAwakeNotchContent.h"
#include "remote/LumrikUpdater.h"
#include "remote/RemoteConfigController.h"
#include "remote/ui/RemoteNoticeSettingsGroup.h"
#include "remote/ui/UpdatesSettingsGroup.h"
#include "settings/LumrikVersion.h"
#include "settings/SettingsManager.h"
#include "settings/SettingsTransfer.h"
#include "settings/ui/SettingsPageParts.h"
#include "settings/ui/ShortcutRecorder.h"
#include "settings/ui/pages/GeneralSettingsContent.h"
#include "settings/ui/pages/SettingsPages.h"
#include "share/ShareNotchController.h"
#include "share/ui/ShareNotchWindow.h"
#include "support/CrashReporter.h"
#include "support/FeedbackController.h"
#include "support/ui/FeedbackSheetHost.h"
#include "support/ui/SupportContactLine.h"
#include "support/ui/SupportSettingsGroup.h"
#include "switcher/AltTabController.h"
#include "switcher/AltTabSettings.h"
#include "switcher/ui/AltTabPanel.h"
#include "switcher/ui/AltTabSettingsSection.h"
#include "tray/DownloadNotifier.h"
#include "tray/TrayDragOut.h"
#include "tray/TrayQuickLook.h"
#include "tray/TrayThumbnailCache.h"
#include "tray/ui/DownloadNotificationSettingsRows.h"
#include "tray/ui/TrayNotchContent.h"

#include <QApplication>

namespace lumrik {

void registerFeatures()
{
    registerFeatureHooks();
    FaceOnboardingSetup::install();

    // What the feature areas show in the notch: pages, closed labels and live activities.
    CryptoNotchContent::registerContent(&marketServices, &coinLabelServices);
    StocksNotchContent::registerContent(&marketServices);
    ConverterNotchContent::registerContent(&marketLogos, &ConverterViewModel::makeShared);
    MusicNotchContent::registerContent([] {
        return ExpandedMusicContent::Services{
            MusicPageState::shared(), NotchTourSamples::shared(), AccessibilityAnnouncer::shared(),
            [](const LyricsService::Track& track, LyricsService::Completion done) {
                LyricsService::shared().lyrics(track, std::move(done));
            }};
    });
    TrayNotchContent::registerContent(
        {&TrayQuickLook::shared, &TrayThumbnailCache::shared, &TrayDragOut::shared, &NotchTourSamples::shared,
         &DesktopWindows::shared, []() -> Clock& { return SystemClock::shared(); },
         [](const QList<QUrl>& files) { ClipboardHistory::shared().copyFiles(files); }});
    ClipboardNotchContent::registerContent(&ClipboardNotchView::makeProgram);
    CalendarNotchContent::registerContent([] {
        return CalendarNotchContent::Sources{CalendarService::shared(), UserDefaults::standard(),
                                             AccessibilityAnnouncer::shared(), NotchTourSamples::shared()};
    });
    ActivitiesNotchContent::registerContent({&ClockTimerMonitor::shared, &MediaKeyMonitor::shared,
                                             &BatteryMonitor::shared, &AccessoryActivityCenter::shared});
    ColorPickerNotchContent::registerContent(&ColorPickerMenu::sharedServices);
    KeepAwakeNotchContent::registerContent(&KeepAwakeController::shared);
    LockScreenNotchContent::registerContent();

    // The feedback form is a sheet of the settings window.
    const auto glass = [] {
        return GlassServices{SystemClock::shared(), SystemGlassAppearance::shared(),
                             DesktopSettingsMonitor::shared()};
    };
    FeedbackController& feedback = FeedbackController::shared();
    FeedbackSheetHost::install(feedback, sharedInstance<Observer>([] { return new Observer; }), glass, [] {
        SettingsWindow& window = SettingsWindow::shared();
        if (!window.isVisible())
            window.present(SettingsWindow::mainVisibleFrame());
        return &window;
    });
    // The tray menu's and the About page's share entries open the share window (its instances are reached
    // when it first opens).
    ShareNotchController::shared().setPresenter([] {
        ShareNotchWindow::present(
            {SettingsManager::shared(), SystemClock::shared(), TimerScheduler::shared(),
             [&music = MusicPlayerManager::shared()] { return music.nowPlaying().has_value(); },
             NotchNotificationCenter::shared(), FullScreenMonitor::shared(), GuidedTourAnchors::shared(),
             ClipboardMonitor::shared(), programNotchFeatures(),
             [] {
                 return SharePicturePages{SettingsManager::shared(),
                                          PriceAlertStore::shared(),
                                          WatchlistFocusRequest::shared(),
                                          SystemClock::shared(),
                                          TimerScheduler::shared(),
                                          sharedCryptoViewModelEnvironment(SettingsManager::shared())}
                     .make();
             },
             &NotchSampleSlots::shareCard});
    });

    // The settings window's pages of the feature areas.
    SettingsPages::add(SettingsSection::Crypto,
                       [](QWidget* parent) { return CryptoSettingsPage::make(parent, marketServices()); });
    SettingsPages::add(SettingsSection::Alerts,
                       [](QWidget* parent) { return AlertsSettingsPage::make(parent, marketServices()); });
    SettingsPages::add(SettingsSection::Music, [](QWidget* parent) {
        return MusicSettingsPage::make(
            parent, [] { return new BrowserAutomationRow(BrowserAutomationAccess::shared()); });
    });
    SettingsPages::add(SettingsSection::Converter, [](QWidget* parent) {
        return ConverterSettingsPage::make(parent, SettingsManager::shared(), CustomCoinStore::shared());
    });
    SettingsPages::add(SettingsSection::Extras, [](QWidget* parent) -> QWidget* {
        AltTabSettings& switcher = AltTabSettings::shared();
        return new ExtrasSettingsContent(SettingsManager::shared(), KeepAwakeController::shared(),
                                         QuitAllService::shared(), switcher.conflictReader(),
                                         new AltTabSettingsSection(switcher, SettingsManager::shared(),
                                                                   &AltTabController::shared(),
                                                                   AltTabSettingsSection::Desktop::current()),
                                         PowerSource::shared(),
                                         {SharedLifecycleServices::keepAwakeDesktopShortcut(),
                                          SharedLifecycleServices::quitAllDesktopShortcut()},
                                         parent);
    });
    AltTabController::shared().setViewHooks(
        [] {
            return std::make_unique<AltTabPanel>(
                SystemClock::shared(), TimerScheduler::shared(),
                AltTabPanel::Desktop{DesktopSettingsMonitor::shared(), DesktopWindows::shared(),
                                     [] { return InputShape::shared().showsTransparency(); }},
                InputShape::shared().showsTransparency());
        },
        &ShortcutRecorder::isAnyRecording, &ShortcutRecorder::trackAnyRecording,
        [] { QApplication::beep(); });
    // The guided tour's overlays, on the display under the pointer once the first-run window has gone.
    GuidedTourController::shared().setViewHooks(
        [](const NotchScreen& display, GuidedTourModel* model) {
            return GuidedTourPanel::make(display, model,
                                         {SystemClock::shared(), TimerScheduler::shared(),
                                          InputShape::shared(), DesktopWindows::shared(),
                                          &CompositorWatch::shared()});
        },
        [] { return AppShell::shared().pointerScreenID(); },
        [] {
            const QWidget* window = OnboardingController::shared().window();
            return window && window->isVisible();
        },
        [](const GuidedTourNotchRequest& request) { AppDelegate::shared().askNotches(request); });
    SettingsPages::add(SettingsSection::Clipboard, &ClipboardSettingsPage::make);
    SettingsPages::add(SettingsSection::Calendar, [](QWidget* parent) {
        return CalendarSettingsPage::make(parent, SettingsManager::shared(), CalendarService::shared(),
                                          UserDefaults::standard());
    });
    SettingsPages::add(SettingsSection::ColorPicker, &ColorPickerSettingsPage::make);
    SettingsPages::add(SettingsSection::Notifications, [](QWidget* parent) {
        return NotificationsSettingsPage::make(
            parent,
            {SettingsManager::shared(), NotchNotificationSoundPlayer::shared(),
             NotchNotificationCenter::shared(),
             [] { return DesktopSoundSettings::shared().eventSoundsEnabled(); }},
            [] {
                return NotchHUDSettingsGroups::make(SettingsManager::shared(), ClockTimerMonitor::shared(),
                                                    DBusPowerSource::shared());
            });
    });
    NotificationsSettingsPage::setAccessoryRows([] {
        return new BluetoothAccessorySettingsRows(BluetoothAccessoryMonitor::shared(),
                                                  UserDefaults::standard());
    });
    NotificationsSettingsPage::setDownloadRows(
        [] { return new DownloadNotificationSettingsRows(DownloadNotifier::shared()); });
    SettingsPages::add(SettingsSection::LockScreen, [](QWidget* parent) {
        return new LockScreenSettingsContent(LockScreenSettingsContent::Services::program(), parent);
    });
    SettingsPages::add(SettingsSection::Intelligence, &IntelligenceSettingsPage::make);
    SettingsPages::add(SettingsSection::Privacy, &PrivacySettingsPage::make);
    OnboardingPermissions::downloadHooks() = {
        [] { return DownloadNotifier::shared().isEnabled(); },
        [] {
            // The first-run window's row: agreeing is the answer; watching starts once the window is done.
            const auto& notifier = DownloadNotifier::shared();
            const PermissionState state = downloadsPermissionState(notifier.access());
            return state == PermissionState::notAsked && notifier.hasFolderConsent()
                       ? PermissionState::granted
                       : state;
        },
        [] { DownloadNotifier::shared().grantFolderConsent(); },
        [] { DownloadNotifier::shared().setEnabled(false); },
        [] { DownloadNotifier::shared().retryIfBlocked(); },
    };
    PrivacyStatusModel::setSharedSources([](PrivacyStatusModel::Sources& sources) {
        sources.downloadsFolder = [] {
            return downloadsPermissionState(DownloadNotifier::shared().access());
        };
        sources.calendars = [] {
            CalendarService::shared().updateAccess();
            return calendarPermission(CalendarService::shared().access());
        };
        sources.notifications = [](PrivacyStatusModel::Answer answer) {
            AlertNotifier::shared().authorizationStatus(
                [answer = std::move(answer)](AlertNotifier::Authorization a) {
                    answer(a == AlertNotifier::Authorization::authorized ? PermissionState::granted
                                                                         : PermissionState::unknown);
                });
        };
    });
    SettingsPages::add(SettingsSection::General, [](QWidget* parent) {
        return new GeneralSettingsContent(
            SettingsManager::shared(),
            {&LaunchAtLogin::shared(), &AppLanguageSettings::shared(), true, true,
             [] { return AppShell::shared().shortcutRegistrationFailed(); },
             [] { return CompositorWatch::shared().isComposited(); }, AppShell::shared().desktopShortcut()},
            parent);
    });

    // What the features add to the General and About pages.
    using SettingsPageParts::Part;
    SettingsPageParts::add(Part::GeneralUpdateNotice, [](QWidget* parent) -> QWidget* {
        return new RemoteNoticeSettingsGroup(RemoteNoticeSettingsGroup::Content::Update,
                                             RemoteConfigController::shared(), parent);
    });
    SettingsPageParts::add(Part::GeneralUpdates, [](QWidget* parent) -> QWidget* {
        return new UpdatesSettingsGroup(LumrikUpdater::shared(), parent);
    });
    SettingsPageParts::add(Part::AboutContactLine, [](QWidget* parent) -> QWidget* {
        return new SupportContactLine(
            {0.6, 0.85, 0.3}, [] { FeedbackController::shared().present(); },
            QString::fromUtf8(build::kSupportEmail), VendorSite::trustURL(), parent);
    });
    SettingsPageParts::add(Part::AboutNotices, [](QWidget* parent) -> QWidget* {
        return new RemoteNoticeSettingsGroup(RemoteNoticeSettingsGroup::Content::Notices,
                                             RemoteConfigController::shared(), parent);
    });
    SettingsPageParts::add(Part::AboutSupport, [](QWidget* parent) -> QWidget* {
        return new SupportSettingsGroup(SettingsManager::shared(), FeedbackController::shared(),
                                        CrashReporter::shared(), parent);
    });
    SettingsPageParts::setAction(SettingsPageParts::Action::ReplayNotchTour,
                                 [] { GuidedTourController::shared().start(); });
    SettingsPageParts::setAction(SettingsPageParts::Action::ShareNotch,
                                 [] { ShareNotchController::shared().show(); });
    SettingsPageParts::setAction(SettingsPageParts::Action::ShowWelcome,
                                 [] { AppDelegate::shared().requestOnboarding(); });
    SettingsTransfer::featureHooks().imported = [] { AppDelegate::shared().settingsImported(); };
}

} // namespace lumrik
