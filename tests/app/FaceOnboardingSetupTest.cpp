// The first-run window's offer of face unlock: read from the prerequisites before the window opens, never
// guessed, and the window shown once they are known.
#include "app/ui/FaceOnboardingSetup.h"

#include "settings/SettingsManager.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTimer>

using namespace lumrik;

TEST(FaceOnboardingSetup, TheOfferFollowsWhatFaceUnlockNeeds)
{
    FaceUnlockSetup read;
    read.camera = CameraProbe::Result::Opens;
    read.hasFace = false;
    int reads = 0;
    FaceUnlockSetup::setReader([&](QObject* context, std::function<void(const FaceUnlockSetup&)> done) {
        ++reads;
        // Answered later, as the real reader does off the GUI thread.
        QTimer::singleShot(0, context, [done = std::move(done), &read] { done(read); });
    });
    bool shown = false;
    FaceOnboardingSetup::whenKnown([&] { shown = true; });
    EXPECT_FALSE(shown) << "not before the answer";
    QCoreApplication::processEvents();
    ASSERT_TRUE(shown);
    EXPECT_TRUE(OnboardingModel::offersFaceUnlock(FaceOnboardingSetup::offer()));

    // A face saved with face unlock on: set up already. No camera for this account: nothing to offer.
    read.hasFace = true;
    QCoreApplication::processEvents(); // the offer asked for a fresh read
    SettingsManager::shared().faceUnlockEnabled.set(true);
    QCoreApplication::processEvents();
    EXPECT_FALSE(OnboardingModel::offersFaceUnlock(FaceOnboardingSetup::offer()));
    read.hasFace = false;
    read.camera = CameraProbe::Result::Refused;
    FaceOnboardingSetup::offer();
    QCoreApplication::processEvents();
    EXPECT_FALSE(OnboardingModel::offersFaceUnlock(FaceOnboardingSetup::offer()));
    EXPECT_GE(reads, 3);
    SettingsManager::shared().faceUnlockEnabled.set(false);
    FaceUnlockSetup::setReader({});
}
