#pragma once

#include <QString>

#include <optional>

namespace lumrik {

// The shared services that the launch starts and the termination stops, in the launch's words. The
// program uses the shared instances (SharedLifecycleServices); tests record the calls.
class LifecycleServices {
public:
    virtual ~LifecycleServices() = default;

    virtual void startDockPresence() = 0;
    virtual void startUsageCounters() = 0;
    virtual void createSystemActivity() = 0;
    virtual void startLockScreen() = 0;
    virtual void followClipboardSettings() = 0;
    virtual void startIntelligence() = 0;
    virtual void attachClipboardSuggestions() = 0;
    virtual void followCalendarSetting() = 0;
    virtual void installStatusBarShell() = 0;
    virtual void startQuitAll() = 0;
    virtual void startKeepAwake() = 0;
    virtual void startColorPicker() = 0;
    virtual void followWindowSwitcherSettings() = 0;
    virtual void followCrashReportConsent() = 0;
    virtual void startBluetoothAccessories() = 0;
    virtual void followOnboardingForDownloads() = 0;
    virtual void startFaceUnlock() = 0;
    virtual void startUpdater() = 0;
    virtual void startRemoteConfig() = 0;

    virtual void removeTrayDragExports() = 0;
    virtual void stopKeepAwakeForQuit() = 0;
    virtual void endColorPickOnQuit() = 0;
    virtual void turnOffWindowSwitcher() = 0;
    // The program restarts in place: what lives as long as the process is offered to the program started
    // again.
    virtual void handOverForRestart() {}

    // The first-run window: at the launch (it takes the keyboard only when the user started the program,
    // not when the desktop did at login) or asked for by the user.
    enum class OnboardingOpening { AtLaunch, Asked };
    virtual void showOnboarding(OnboardingOpening opening) = 0;
    // requestToken: set when a later start asked for the window, to its activation token (empty when it had
    // none): the window comes to the front for that request.
    virtual void showSettingsWindow(const std::optional<QString>& requestToken) = 0;
    // The notch of the display under the pointer opens or closes, as the shortcut does it.
    virtual void toggleNotchUnderPointer() = 0;
    // What the other global shortcuts do when pressed.
    virtual void quitAllFromShortcut() = 0;
    virtual void toggleKeepAwakeFromShortcut() = 0;
    virtual void pickColorFromShortcut() = 0;
    // The program quits, through its termination steps.
    virtual void quitProgram() = 0;
    virtual bool trayHasQuickLookItems() const = 0;
};

} // namespace lumrik
