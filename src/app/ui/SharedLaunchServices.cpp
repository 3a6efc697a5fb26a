#include "app/ui/SharedLaunchServices.h"

#include "activities/BluetoothAccessoryMonitor.h"
#include "app/DockPresence.h"
#include "app/SettingsRouter.h"
#include "app/SystemActivity.h"
#include "app/ui/AppShell.h"
#include "app/ui/SettingsWindow.h"
#include "calendar/CalendarService.h"
#include "clipboard/ClipboardHistory.h"
#include "clipboard/ClipboardSuggestions.h"
#include "clipboard/LumrikIntelligence.h"
#include "colorpicker/ColorPickerController.h"
#include "colorpicker/ui/ScreenshotColorSampler.h"
#include "lockscreen/FaceUnlockCoordinator.h"
#include "lockscreen/FaceUnlockVault.h"
#include "lockscreen/LockScreenController.h"
#include "lockscreen/LockScreenMusicController.h"
#include "onboarding/ui/OnboardingController.h"
#include "platform/Log.h"
#include "power/KeepAwakeController.h"
#include "power/QuitAllService.h"
#include "remote/LumrikUpdater.h"
#include "remote/RemoteConfigController.h"
#include "settings/SettingsManager.h"
#include "support/AppCounters.h"
#include "support/CrashReporter.h"
#include "switcher/AltTabController.h"
#include "switcher/AltTabSettings.h"
#include "tray/DownloadNotifier.h"
#include "tray/TrayQuickLook.h"

namespace lumrik {

SharedLaunchServices& SharedLaunchServices::shared()
{
    static SharedLaunchServices services;
    return services;
}

void SharedLaunchServices::startDockPresence()
{
    DockPresence::shared().start();
}

void SharedLaunchServices::startUsageCounters()
{
    AppCounters::shared().start();
}

void SharedLaunchServices::createSystemActivity()
{
    SystemActivity::shared();
}

void SharedLaunchServices::startLockScreen()
{
    LockScreenController::shared();
    LockScreenMusicController::shared().start();
}

void SharedLaunchServices::followClipboardSettings()
{
    ClipboardHistory::shared().followSettings(SettingsManager::shared());
}

void SharedLaunchServices::startIntelligence()
{
    LumrikIntelligence::shared().start();
}

void SharedLaunchServices::attachClipboardSuggestions()
{
    ClipboardSuggestions::shared().attach(ClipboardHistory::shared());
}

void SharedLaunchServices::followCalendarSetting()
{
    CalendarService::shared().follow(SettingsManager::shared());
    CalendarService::shared().refreshOnWake(SystemActivity::shared().session());
    // Calendar folders are chosen in the Calendar section of the settings window.
    QObject::connect(&CalendarService::shared(), &CalendarService::accessRequested, [this] {
        SettingsRouter::shared().setPendingSection(SettingsSection::Calendar);
        showSettingsWindow();
    });
}

void SharedLaunchServices::installStatusBarShell()
{
    AppShell::shared().install();
}

void SharedLaunchServices::startQuitAll()
{
    QuitAllService::shared().start();
}

void SharedLaunchServices::startKeepAwake()
{
    KeepAwakeController::shared().start();
}

void SharedLaunchServices::startColorPicker()
{
    ColorPickerController::shared().setSampler(std::make_unique<ScreenshotColorSampler>());
    ColorPickerController::shared().start();
}

void SharedLaunchServices::followWindowSwitcherSettings()
{
    AltTabController::shared().follow(AltTabSettings::shared());
}

void SharedLaunchServices::followCrashReportConsent()
{
    CrashReporter::shared().follow(SettingsManager::shared());
}

void SharedLaunchServices::startBluetoothAccessories()
{
    BluetoothAccessoryMonitor::shared().start();
}

void SharedLaunchServices::followOnboardingForDownloads()
{
    DownloadNotifier::shared().followOnboarding(SettingsManager::shared());
}

void SharedLaunchServices::startFaceUnlock()
{
    FaceUnlockVault::migrateItems();
    FaceUnlockCoordinator::shared().start();
}

void SharedLaunchServices::startUpdater()
{
    LumrikUpdater::shared().start();
}

void SharedLaunchServices::startRemoteConfig()
{
    RemoteConfigController::shared().start();
}

void SharedLaunchServices::removeTrayDragExports()
{
    lumrik::removeTrayDragExports();
}

void SharedLaunchServices::stopKeepAwakeForQuit()
{
    KeepAwakeController::shared().stop(KeepAwakeController::StopReason::Quit, true);
}

void SharedLaunchServices::endColorPickOnQuit()
{
    ColorPickerController::shared().endPickOnQuit();
}

void SharedLaunchServices::turnOffWindowSwitcher()
{
    auto& controller = AltTabController::shared();
    controller.setEnabled(false, controller.shortcut());
}

void SharedLaunchServices::showOnboarding()
{
    OnboardingController::shared().show();
}

void SharedLaunchServices::showSettingsWindow()
{
    SettingsWindow::shared().present(SettingsWindow::mainVisibleFrame());
}

bool SharedLaunchServices::trayHasQuickLookItems() const
{
    return !TrayQuickLook::shared().items().isEmpty();
}

} // namespace lumrik
