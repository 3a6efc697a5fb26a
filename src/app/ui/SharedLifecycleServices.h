#pragma once

#include "app/LifecycleServices.h"

namespace lumrik {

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

    void showOnboarding(OnboardingOpening opening) override;
    void showSettingsWindow() override;
    void toggleNotchUnderPointer() override;
    void quitProgram() override;
    bool trayHasQuickLookItems() const override;
};

} // namespace lumrik
