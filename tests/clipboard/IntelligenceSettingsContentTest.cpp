#include "clipboard/ui/IntelligenceSettingsContent.h"
#include "clipboard/ClipboardSuggestions.h"
#include "clipboard/LumrikIntelligence.h"
#include "common/ui/NotchSymbol.h"
#include "notch/NotchTourSamples.h"
#include "settings/SettingsManager.h"
#include "settings/ui/SettingsRow.h"
#include "settings/ui/SettingsToggleRow.h"

#include "support/TestSupport.h"

#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QTest>

#include <gtest/gtest.h>

#include <atomic>

using namespace lumrik;

TEST(IntelligenceSettingsContentTest, ShowsTheStatusDimsSummariesAndClearsAnInstalledLanguage)
{
    test::TempDefaults defaults;
    SettingsManager settings{*defaults};
    LumrikIntelligence::Environment environment{settings};
    LumrikIntelligence intelligence(environment);
    NotchTourSamples tourSamples;
    ClipboardSuggestions suggestions(tourSamples);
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

TEST(IntelligenceSettingsContentTest, EveryRowSymbolIsDrawnNotTheFallbackDot)
{
    test::TempDefaults defaults;
    SettingsManager settings{*defaults};
    LumrikIntelligence::Environment environment{settings};
    LumrikIntelligence intelligence(environment);
    NotchTourSamples tourSamples;
    ClipboardSuggestions suggestions(tourSamples);
    IntelligenceSettingsContent page(settings, intelligence, suggestions,
                                     [](const std::optional<QString>&, const QString&) {
                                         return IntelligenceSettingsContent::TranslationState{};
                                     });
    // What a symbol paints across a 40-point box; the dot of an unknown name stays under half of it.
    const auto paintedWidth = [](const QString& name) {
        QImage image(48, 48, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        NotchSymbol::paint(painter, QRectF(0, 0, 48, 48), name, Qt::white, 40);
        painter.end();
        int left = 48, right = -1;
        for (int y = 0; y < 48; ++y)
            for (int x = 0; x < 48; ++x)
                if (qAlpha(image.pixel(x, y)) > 64) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                }
        return right - left + 1;
    };
    const int dot = paintedWidth(QStringLiteral("no.such.symbol"));
    ASSERT_LT(dot, 20);
    int rows = 0;
    for (const SettingsRow* row : page.findChildren<SettingsRow*>()) {
        if (!row->hasIcon())
            continue;
        ++rows;
        EXPECT_GT(paintedWidth(row->iconName()), dot + 4) << row->iconName().toStdString();
    }
    EXPECT_GE(rows, 7);
}
