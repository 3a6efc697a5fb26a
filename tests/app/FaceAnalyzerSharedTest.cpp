// The program's face analyser follows the Face Unlock switch.

#include "lockscreen/FaceAnalyzer.h"
#include "settings/SettingsManager.h"

#include <gtest/gtest.h>

using namespace lumrik;

// Every look of the program shares one analyser, which keeps its models loaded while Face Unlock is on and
// gives them back as soon as it is switched off.
TEST(FaceAnalyzerShared, KeepsTheModelsLoadedWhileFaceUnlockIsOn)
{
    auto& enabled = SettingsManager::shared().faceUnlockEnabled;
    const bool before = enabled.get();
    enabled.set(false);
    const std::shared_ptr<FaceAnalyzer> analyzer = FaceAnalyzer::shared();
    EXPECT_EQ(FaceAnalyzer::shared(), analyzer);
    EXPECT_FALSE(analyzer->keepsLoaded());
    enabled.set(true);
    EXPECT_TRUE(analyzer->keepsLoaded());
    enabled.set(false);
    EXPECT_FALSE(analyzer->keepsLoaded());
    enabled.set(before);
}
