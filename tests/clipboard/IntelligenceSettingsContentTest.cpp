#include "clipboard/ui/IntelligenceSettingsContent.h"
#include "clipboard/ClipboardSuggestions.h"
#include "clipboard/LumrikIntelligence.h"
#include "common/ui/NotchSymbol.h"
#include "notch/NotchTourSamples.h"
#include "settings/SettingsManager.h"
#include "settings/ui/DimmedUnless.h"
#include "settings/ui/SettingsRow.h"
#include "settings/ui/SettingsToggleRow.h"

#include "support/TestSupport.h"

#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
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

namespace {

struct PageBed {
    test::TempDefaults defaults;
    SettingsManager settings{*defaults};
    LumrikIntelligence::Environment environment{settings};
    LumrikIntelligence intelligence{environment};
    NotchTourSamples tourSamples;
    ClipboardSuggestions suggestions{tourSamples};
    std::atomic<int> checks = 0;
    QStringList served;
};

bool dimmed(const QWidget* row)
{
    const DimmedUnless* dim = DimmedUnless::of(row);
    return dim && !dim->isActive() && !row->isEnabled();
}

} // namespace

// The rows that depend on another: the history row while history is off, the target and its notice only
// with translation on, the banner only with something that makes suggestions.
TEST(IntelligenceSettingsContentTest, RowsFollowTheSettingsTheyDependOn)
{
    PageBed bed;
    bed.suggestions.setMissingTranslationLanguage(QStringLiteral("es"));
    IntelligenceSettingsContent page(
        bed.settings, bed.intelligence, bed.suggestions,
        [](const std::optional<QString>& missing, const QString&) {
            return IntelligenceSettingsContent::TranslationState{bool(missing), true};
        });
    page.show();

    // Clipboard history off: the first row says so, and Turn On turns it on.
    ASSERT_FALSE(bed.settings.clipboardEnabled());
    ASSERT_NE(page.historyOffRow(), nullptr);
    EXPECT_TRUE(page.historyOffRow()->isVisibleTo(&page));
    EXPECT_EQ(page.historyOffRow()->title(), QStringLiteral("Clipboard history is off"));
    auto* turnOn = page.historyOffRow()->findChild<QPushButton*>();
    ASSERT_NE(turnOn, nullptr);
    EXPECT_EQ(turnOn->text(), QStringLiteral("Turn On"));
    turnOn->click();
    EXPECT_TRUE(bed.settings.clipboardEnabled());
    EXPECT_FALSE(page.historyOffRow()->isVisibleTo(&page));

    // Translation off: the target dimmed, no notice though a language is missing.
    ASSERT_TRUE(QTest::qWaitFor([&] { return page.noticeRow()->isVisibleTo(&page); }));
    EXPECT_FALSE(dimmed(page.targetRow()));
    bed.settings.intelligenceTranslate.set(false);
    EXPECT_TRUE(dimmed(page.targetRow()));
    EXPECT_FALSE(page.noticeRow()->isVisibleTo(&page));
    bed.settings.intelligenceTranslate.set(true);
    EXPECT_FALSE(dimmed(page.targetRow()));
    EXPECT_TRUE(page.noticeRow()->isVisibleTo(&page));

    // The banner needs suggestions or translation.
    const struct {
        bool suggestions, translate, dimmed;
    } cases[] = {{true, true, false}, {true, false, false}, {false, true, false}, {false, false, true}};
    for (const auto& c : cases) {
        bed.settings.intelligenceClipboardSuggestions.set(c.suggestions);
        bed.settings.intelligenceTranslate.set(c.translate);
        EXPECT_EQ(dimmed(page.inNotchRow()), c.dimmed) << c.suggestions << c.translate;
    }
}

// The target menu lists what the service translates into, each language once in alphabetical order after
// the system language, and a stored target it does not list as a last choice; the languages are checked
// again when the program comes back to the front.
TEST(IntelligenceSettingsContentTest, TheTargetMenuOffersTheServicesLanguagesAndTheStoredOne)
{
    PageBed bed;
    bed.settings.intelligenceTranslateTarget.set(QStringLiteral("eo"));
    IntelligenceSettingsContent page(
        bed.settings, bed.intelligence, bed.suggestions,
        [&](const std::optional<QString>&, const QString&) {
            ++bed.checks;
            return IntelligenceSettingsContent::TranslationState{};
        },
        [] {
            return QStringList{QStringLiteral("fr"), QStringLiteral("de"), QStringLiteral("fr"),
                               QStringLiteral("es")};
        });
    const QString system = page.targetChoices().value(0).first;
    EXPECT_TRUE(system.startsWith(QStringLiteral("System language ("))) << system.toStdString();
    page.show();
    using Choices = QList<std::pair<QString, QString>>;
    const Choices expected{{system, QString()},
                           {QStringLiteral("French"), QStringLiteral("fr")},
                           {QStringLiteral("German"), QStringLiteral("de")},
                           {QStringLiteral("Spanish"), QStringLiteral("es")},
                           {QStringLiteral("Esperanto"), QStringLiteral("eo")}};
    ASSERT_TRUE(QTest::qWaitFor([&] { return page.targetChoices() == expected; }))
        << page.targetChoices().size();
    // Chosen from the list, the stored target is no longer an extra choice.
    bed.settings.intelligenceTranslateTarget.set(QStringLiteral("de"));
    EXPECT_EQ(page.targetChoices(), expected.mid(0, 4));
    bed.settings.intelligenceTranslateTarget.set(QString());
    EXPECT_EQ(page.targetChoices(), expected.mid(0, 4));

    ASSERT_TRUE(QTest::qWaitFor([&] { return bed.checks >= 1; }));
    QCoreApplication::processEvents();
    const int before = bed.checks;
    Q_EMIT qGuiApp->applicationStateChanged(Qt::ApplicationActive);
    EXPECT_TRUE(QTest::qWaitFor([&] { return bed.checks > before; })) << "checked again on coming back";
}
