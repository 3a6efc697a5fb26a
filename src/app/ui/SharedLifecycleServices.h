#pragma once

#include "app/LifecycleServices.h"

namespace lumrik {

class DesktopShortcut;

// The launch's services: the program's shared instances.
class SharedLifecycleServices final : public LifecycleServices {
public:
    static SharedLifecycleServices& shared();

    void startDockPresence() override;
    void startUsageCounters() override;
    void createSystemActivity() override;
    void startLockScreen() override;
    void followClipboardSettings() override;
    void startIntelligence() override;
    void attachClipboardSuggestions() override;
    void followCalendarSetting() override;
    void installStatusBarShell() override;
    void startQuitAll() override;
    void startKeepAwake() override;
    void startColorPicker() override;
    void followWindowSwitcherSettings() override;
    void followCrashReportConsent() override;
    void startBluetoothAccessories() override;
    void followOnboardingForDownloads() override;
    void startFaceUnlock() override;
    void startUpdater() override;
    void startRemoteConfig() override;

    void removeTrayDragExports() override;
    void stopKeepAwakeForQuit() override;
    void endColorPickOnQuit() override;
    void turnOffWindowSwitcher() override;
    void handOverForRestart() override;

    void showOnboarding(OnboardingOpening opening) override;
    void showSettingsWindow(const std::optional<QString>& requestToken) override;
    void toggleNotchUnderPointer() override;
    void quitAllFromShortcut() override;
    void toggleKeepAwakeFromShortcut() override;
    void pickColorFromShortcut() override;
    void quitProgram() override;
    bool trayHasQuickLookItems() const override;

    // The desktop's own hold of the Quit All, Keep Awake and colour picker shortcuts in a Wayland session
    // (none in an X11 session), for their settings.
    static DesktopShortcut* quitAllDesktopShortcut();
    static DesktopShortcut* keepAwakeDesktopShortcut();
    static DesktopShortcut* colorPickerDesktopShortcut();
};

} // namespace lumrik
