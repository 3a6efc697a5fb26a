// The first start's window controller and the Privacy page over the program's shared services.

#include "app/MarketInstances.h"
#include "common/DockPresence.h"
#include "common/LaunchAtLogin.h"
#include "onboarding/GuidedTourController.h"
#include "onboarding/PrivacyStatusModel.h"
#include "onboarding/ui/OnboardingController.h"
#include "onboarding/ui/PrivacySettingsContent.h"
#include "platform/Clock.h"
#include "platform/CompositorWatch.h"
#include "platform/DesktopAccessibility.h"
#include "platform/Scheduler.h"
#include "platform/SharedInstance.h"
#include "settings/SettingsManager.h"
#include "settings/SettingsRouter.h"
#include "support/AppCounters.h"
#include "switcher/AltTabSettings.h"

#include <QApplication>

namespace lumrik {

namespace {

// Both functions are empty until setFaceSetup is called; the services below check for that before
// calling them.
struct FaceRegistration {
    std::function<std::unique_ptr<OnboardingFaceSetup>()> make;
    std::function<OnboardingModel::FaceOffer()> offer;
};

FaceRegistration& faceRegistration()
{
    // Made on first use, so a registration can come before the controller exists.
    static FaceRegistration registration;
    return registration;
}

// The one place step counts leave the window.
void recordOnboardingStep(OnboardingStep step)
{
    AppCounters::shared().record(QStringLiteral("onboarding_step:") + OnboardingSteps::counterName(step));
}

} // namespace

// Creates the controller on first use, with the program's shared services and small callbacks. The
// callbacks look up their targets when called, so the guided tour, for instance, is not reached
// until it is to start.
OnboardingController& OnboardingController::shared()
{
    return sharedInstance<OnboardingController>(
        [] {
            // The values are matched to the fields of Services by position, so their order must
            // follow that struct.
            return new OnboardingController(Services{
                SettingsManager::shared(),
                SystemClock::shared(),
                TimerScheduler::shared(),
                LaunchAtLogin::shared(),
                &marketLogos,
                &OnboardingPermissions::defaultCallbacks,
                &recordOnboardingStep,
                [] { GuidedTourController::shared().startIfNeeded(); },
                [] { return DesktopAccessibility::current().reduceMotion; },
                [] { QApplication::beep(); },
                [] { return faceRegistration().make ? faceRegistration().make() : nullptr; },
                [] {
                    // Without a registration the offer is a default FaceOffer, just as the entry
                    // above gives null for the setup.
                    return faceRegistration().offer ? faceRegistration().offer()
                                                    : OnboardingModel::FaceOffer{};
                },
                [](QObject* context, std::function<void()> changed) {
                    // The connection ends with context, so changed is not called after that object
                    // is destroyed. The lambda takes no arguments, so whatever the signal carries
                    // is dropped.
                    QObject::connect(&PrivacyStatusModel::shared(), &PrivacyStatusModel::entrySettled,
                                     context, [changed = std::move(changed)] { changed(); });
                },
                [] { DockPresence::shared().willShowWindow(); },
                &CompositorWatch::shared(),
            });
        },
        InstanceOwner::Tier::View);
}

void OnboardingController::setFaceSetup(std::function<std::unique_ptr<OnboardingFaceSetup>()> make,
                                        std::function<OnboardingModel::FaceOffer()> offer)
{
    // Replaces both functions together. They are read at each call, so a registration made after
    // the controller was created still takes effect.
    faceRegistration() = {std::move(make), std::move(offer)};
}

QWidget* PrivacySettingsPage::make(QWidget* parent)
{
    // A pending section is enough to move an open settings window, since SettingsWindowView
    // follows the router. The shortcut is read at each call, so a changed one is picked up.
    return new PrivacySettingsContent(
        PrivacyStatusModel::shared(),
        [](SettingsSection section) { SettingsRouter::shared().setPendingSection(section); }, parent,
        [] { return AltTabSettings::shared().effectiveShortcut().displayString(); });
}

} // namespace lumrik
