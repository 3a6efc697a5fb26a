// The process-wide instances of the first start and the guided tour, each made here with the shared services
// they use, so that the onboarding room itself takes everything through its constructors.

#include "activities/BluetoothAccessoryMonitor.h"
#include "activities/ClockTimerMonitor.h"
#include "app/NotchSampleSlots.h"
#include "common/SystemActivity.h"
#include "lockscreen/FaceUnlockVault.h"
#include "notch/GuidedTourAnchors.h"
#include "notch/NotchTourSamples.h"
#include "onboarding/GuidedTourController.h"
#include "onboarding/GuidedTourSamples.h"
#include "onboarding/OnboardingPermissions.h"
#include "onboarding/PrivacyStatusModel.h"
#include "platform/AccessibilityAnnouncer.h"
#include "platform/BluetoothAccess.h"
#include "platform/DesktopAccessibility.h"
#include "platform/OffGuiThread.h"
#include "platform/Scheduler.h"
#include "platform/ScreenParameterWatcher.h"
#include "platform/SharedInstance.h"
#include "platform/UserDefaults.h"
#include "settings/SettingsManager.h"
#include "settings/SettingsRouter.h"
#include "switcher/AltTabController.h"
#include "switcher/AltTabSettings.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>

namespace lumrik {

namespace {

// How long the keyring may take to say whether a face is saved before the tour starts without one.
constexpr double kFaceReadSeconds = 2;

// The result comes through done, not as a return value. With face unlock turned off, done(false)
// runs at once, before this function returns, and the keyring is not asked. Otherwise done runs
// later, from whichever of the two callbacks below comes first.
void readSavedFaceFromKeyring(Scheduler& scheduler, std::function<void(bool)> done)
{
    if (!SettingsManager::shared().faceUnlockEnabled.get())
        return done(false);
    // Answers once: the keyring's answer, or no face when it does not come in time.
    auto answer = std::make_shared<std::function<void(bool)>>(std::move(done));
    // The task is shared because the keyring's callback has to cancel it. That callback holds the
    // pointer, so the deadline lives at least as long as the answer is awaited.
    auto deadline = std::make_shared<ScheduledTask>();
    *deadline = ScheduledTask(scheduler, scheduler.schedule(kFaceReadSeconds, [answer] {
        // The exchange empties the shared function before calling it, so the callback that comes
        // second finds nothing to call. If the keyring answers true after 3 seconds, done(false)
        // has already run at 2 seconds and the late answer is dropped. The exchange takes no lock,
        // so both callbacks have to run on the same thread.
        if (auto pending = std::exchange(*answer, {}))
            pending(false);
    }));
    // Only the keyring read runs in the worker, as it may block; the interface keeps running
    // meanwhile.
    runOffGuiThread<bool>(
        QCoreApplication::instance(), [] { return FaceUnlockVault::shared().hasFaceNow(); },
        [answer, deadline](bool hasFace) {
            // Stops a deadline that has not fired yet. If it has fired, the exchange below is what
            // prevents a second answer.
            deadline->cancel();
            if (auto pending = std::exchange(*answer, {}))
                pending(hasFace);
        });
}

} // namespace

PrivacyStatusModel& PrivacyStatusModel::shared()
{
    return sharedInstance<PrivacyStatusModel>([] {
        return new PrivacyStatusModel(programSources(BluetoothAccess::shared(), UserDefaults::standard()),
                                      TimerScheduler::shared());
    });
}

// The conversion to slots goes in as a function, so the knowledge of the slot types stays in
// NotchSampleSlots.
GuidedTourSamples& GuidedTourSamples::shared()
{
    return sharedInstance<GuidedTourSamples>(
        [] { return new GuidedTourSamples(&NotchTourSamples::shared(), &NotchSampleSlots::tour); });
}

GuidedTourController& GuidedTourController::shared()
{
    return sharedInstance<GuidedTourController>(
        [] {
            // The entries are matched to the members of Environment by position alone. Two
            // neighbours of the same type, such as the suspended and the reduce-motion tests,
            // could be swapped and still compile, so a new entry must go exactly where its member
            // is declared.
            return new GuidedTourController(Environment{
                TimerScheduler::shared(),
                ScreenParameterWatcher::shared(),
                UserDefaults::standard(),
                SettingsManager::shared(),
                GuidedTourAnchors::shared(),
                AccessibilityAnnouncer::shared(),
                [] { return NotchScreen::current(); },
                {},
                [](const NotchScreen& display) {
                    // The screen is looked up again by its id at each call, because it may have
                    // been unplugged since display was taken. With no match the caller gets
                    // default-made metrics instead of a dangling screen pointer.
                    for (const QScreen* screen : QGuiApplication::screens()) {
                        if (lumrik::screenID(screen) == display.screenID)
                            return NotchScreenMetrics::forScreen(screen, std::nullopt,
                                                                 SettingsManager::shared());
                    }
                    return NotchScreenMetrics{};
                },
                [] { return SystemActivity::shared().isSuspended(); },
                [] { return DesktopAccessibility::current().reduceMotion; },
                []() -> std::optional<ShortcutSpec> {
                    // No shortcut is reported while the switcher is off, so nobody is told of keys
                    // that do nothing.
                    if (!AltTabController::shared().isEnabled())
                        return std::nullopt;
                    return AltTabSettings::shared().effectiveShortcut();
                },
                [](std::function<void(bool)> done) {
                    readSavedFaceFromKeyring(TimerScheduler::shared(), std::move(done));
                },
                [](bool shown) { GuidedTourSamples::shared().setActive(shown); },
                [] { return false; },
                {},
                [] { SettingsRouter::shared().requestWindow(); },
            });
        },
        InstanceOwner::Tier::View);
}

OnboardingPermissions::Callbacks OnboardingPermissions::defaultCallbacks()
{
    // The closures below outlive this function. Capturing defaults by reference still works, since
    // the name refers to the standard store itself and not to a local copy.
    UserDefaults& defaults = UserDefaults::standard();
    Callbacks callbacks = callbacksOver(
        PrivacyStatusModel::shared(), defaults,
        {[&defaults] { return BluetoothAccessorySetting::connectBanners.isOn(defaults); },
         [&defaults] {
             defaults.set(QString::fromLatin1(BluetoothAccessorySetting::connectBanners.key), false);
         },
         [] { BluetoothAccessoryMonitor::shared().applyAccess(); }});
    // The earlier function is moved into the new closure before the assignment replaces it. The
    // wrapper therefore calls the one from callbacksOver and then adds its own step; reading
    // callbacks.refreshStates inside the closure instead would lead back to the wrapper.
    callbacks.refreshStates = [refresh = std::move(callbacks.refreshStates)] {
        refresh();
        // A Clock timers store that could not be read is looked at again at once.
        ClockTimerMonitor::shared().retry();
    };
    return callbacks;
}

} // namespace lumrik
