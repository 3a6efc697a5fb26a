#include "activities/BatteryAlertTracker.h"
#include "common/AppLanguage.h"
#include "onboarding/ui/PrivacySettingsContent.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

using namespace lumrik;

// Texts looked up through a helper of their own (the battery alerts, the Privacy page and its badges) are
// found in the chosen language too.
TEST(AppLanguage, TextsShownThroughHelpersAreTranslated)
{
    test::TempDefaults defaults;
    defaults->set(AppLanguagePreference::key(), QStringLiteral("de"));
    ASSERT_EQ(AppLanguageSettings::installTranslator(*qApp, *defaults), QStringLiteral("de"));
    EXPECT_EQ(BatteryAlert{BatteryAlert::Unplugged{80}}.notification().title,
              QStringLiteral("Ladegerät getrennt"));
    EXPECT_EQ(PrivacySettingsContent::title(PrivacyPermission::screenRecording),
              QStringLiteral("Bildschirmaufnahme"));
    test::removeTranslators();
}
