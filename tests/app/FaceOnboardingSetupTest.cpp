// The first-run window's offer of face unlock: read from the prerequisites before the window opens, never
// guessed, and the window shown once they are known.
#include "app/ui/FaceOnboardingSetup.h"

#include "lockscreen/FaceEnrollmentScan.h"
#include "settings/SettingsManager.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTimer>

#include <memory>
#include <vector>

using namespace lumrik;

TEST(FaceOnboardingSetup, TheOfferFollowsWhatFaceUnlockNeeds)
{
    FaceEnrollmentScan::setCameraLister([] {
        return std::vector<FaceCameraDevice>{{QStringLiteral("/dev/video0"), QStringLiteral("0000:0000"),
                                              QStringLiteral("Test Camera"), FaceCameraKind::builtIn}};
    });
    // Shared with the answers: one still on its way when the test ends reads it after this frame has gone.
    const auto read = std::make_shared<FaceUnlockSetup>();
    read->camera = CameraProbe::Result::Opens;
    read->hasFace = false;
    int reads = 0;
    std::vector<FaceUnlockSetup::Keyring> keyrings;
    FaceUnlockSetup::setReader([&](QObject* context, FaceUnlockSetup::Keyring keyring,
                                   std::function<void(const FaceUnlockSetup&)> done) {
        ++reads;
        keyrings.push_back(keyring);
        // Answered later, as the real reader does off the GUI thread.
        QTimer::singleShot(0, context, [done = std::move(done), read] { done(*read); });
    });
    bool shown = false;
    FaceOnboardingSetup::whenKnown([&] { shown = true; });
    EXPECT_FALSE(shown) << "not before the answer";
    QCoreApplication::processEvents();
    ASSERT_TRUE(shown);
    EXPECT_TRUE(OnboardingModel::offersFaceUnlock(FaceOnboardingSetup::offer()));
    // Face unlock off: offered whatever the keyring holds, which is not asked (asking may unlock or prompt).
    ASSERT_FALSE(keyrings.empty());
    EXPECT_EQ(keyrings.front(), FaceUnlockSetup::Keyring::skip);
    EXPECT_EQ(keyrings.back(), FaceUnlockSetup::Keyring::skip);

    // A face saved with face unlock on: set up already. What was read without the keyring does not tell,
    // so the window waits for a read that asks it. No camera for this account: nothing to offer.
    read->hasFace = true;
    QCoreApplication::processEvents(); // the offer asked for a fresh read
    SettingsManager::shared().faceUnlockEnabled.set(true);
    shown = false;
    FaceOnboardingSetup::whenKnown([&] { shown = true; });
    EXPECT_FALSE(shown) << "not on a read without the keyring";
    QCoreApplication::processEvents();
    ASSERT_TRUE(shown);
    EXPECT_EQ(keyrings.back(), FaceUnlockSetup::Keyring::ask);
    EXPECT_FALSE(OnboardingModel::offersFaceUnlock(FaceOnboardingSetup::offer()));
    read->hasFace = false;
    read->camera = CameraProbe::Result::Refused;
    FaceOnboardingSetup::offer();
    QCoreApplication::processEvents();
    EXPECT_FALSE(OnboardingModel::offersFaceUnlock(FaceOnboardingSetup::offer()));
    EXPECT_GE(reads, 3);
    SettingsManager::shared().faceUnlockEnabled.set(false);
    FaceEnrollmentScan::setCameraLister({});
    FaceUnlockSetup::setReader({});
}

TEST(FaceOnboardingSetup, TheOfferNeedsACameraTheChoiceTakes)
{
    FaceUnlockSetup::setReader(
        [](QObject* context, FaceUnlockSetup::Keyring, std::function<void(const FaceUnlockSetup&)> done) {
            QTimer::singleShot(0, context, [done = std::move(done)] { done(FaceUnlockSetup{}); });
        });
    const FaceCameraDevice camera{QStringLiteral("/dev/video0"), QStringLiteral("0000:0000"),
                                  QStringLiteral("Test Camera"), FaceCameraKind::builtIn};
    struct Case {
        const char* name;
        std::vector<FaceCameraDevice> cameras;
        FaceCameraPreference preference;
        bool offered;
    };
    const Case cases[] = {
        {"the camera, chosen automatically", {camera}, FaceCameraPreference::automatic(), true},
        {"the camera, picked",
         {camera},
         FaceCameraPreference::forDevice(camera.id, camera.model, camera.name),
         true},
        {"a node that opens but no camera listed", {}, FaceCameraPreference::automatic(), false},
        {"the picked camera is gone",
         {camera},
         FaceCameraPreference::forDevice(QStringLiteral("/dev/video4"), QStringLiteral("1111:2222"),
                                         QStringLiteral("Desk Camera")),
         false},
    };
    for (const Case& c : cases) {
        FaceEnrollmentScan::setCameraLister([cameras = c.cameras] { return cameras; });
        SettingsManager::shared().faceUnlockCamera.set(c.preference);
        FaceOnboardingSetup::offer(); // reads afresh
        QCoreApplication::processEvents();
        EXPECT_EQ(OnboardingModel::offersFaceUnlock(FaceOnboardingSetup::offer()), c.offered) << c.name;
    }
    SettingsManager::shared().faceUnlockCamera.set(FaceCameraPreference::automatic());
    FaceEnrollmentScan::setCameraLister({});
    FaceUnlockSetup::setReader({});
}
