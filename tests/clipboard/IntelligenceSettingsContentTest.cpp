#include "clipboard/ui/IntelligenceSettingsContent.h"
#include "clipboard/ClipboardSuggestions.h"
#include "clipboard/LumrikIntelligence.h"
#include "settings/SettingsManager.h"
#include "settings/ui/SettingsRow.h"
#include "settings/ui/SettingsToggleRow.h"

#include "support/TestSupport.h"

#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

#include <atomic>

using namespace lumrik;

TEST(IntelligenceSettingsContentTest, ShowsTheStatusDimsSummariesAndClearsAnInstalledLanguage)
{
    test::TempDefaults defaults;
    SettingsManager settings{*defaults};
    LumrikIntelligence::Environment environment;
    environment.settings = &settings;
    LumrikIntelligence intelligence(environment);
    ClipboardSuggestions suggestions;
    suggestions.setMissingTranslationLanguage(QStringLiteral("es"));
    std::atomic<bool> installed = false;
    IntelligenceSettingsContent page(
        settings, intelligence, suggestions, [&](const std::optional<QString>& missing, const QString&) {
            return IntelligenceSettingsContent::TranslationState{missing && !installed, installed};
        });

    EXPECT_EQ(page.findChild<QLabel*>(QStringLiteral("intelligenceStatus"))->text(),
              QStringLiteral("No on-device model"));
    EXPECT_TRUE(page.statusRow()->subtitle().contains(QStringLiteral("Add to Calendar, Tidy, Translate")));
    EXPECT_FALSE(page.summariesRow()->isEnabled());
    EXPECT_EQ(page.translationNotice(), QStringLiteral("Spanish isn’t downloaded"));

    page.show();
    // Still only downloadable: the notice stays.
    ASSERT_TRUE(QTest::qWaitFor([&] { return page.noticeRow()->isVisibleTo(&page); }));
    installed = true;
    page.refreshTranslationState();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !suggestions.missingTranslationLanguage(); }));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !page.noticeRow()->isVisibleTo(&page); }));

    settings.intelligenceEnabled.set(false);
    EXPECT_FALSE(page.summariesRow()->parentWidget()->isEnabled());
    EXPECT_FALSE(page.summariesRow()->isEnabled());
}
