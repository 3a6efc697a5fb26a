#include "colorpicker/ColorHistory.h"
#include "colorpicker/ColorPickerController.h"
#include "colorpicker/ui/ColorSwatch.h"
#include "colorpicker/ui/CompactColorPeekView.h"
#include "colorpicker/ui/RecentColorsStrip.h"
#include "notch/ClosedWingText.h"
#include "platform/Clock.h"
#include "platform/Scheduler.h"
#include "settings/SettingsManager.h"
#include "support/TestSupport.h"

#include <QAction>
#include <QImage>
#include <QMenu>
#include <QPainter>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>

using namespace lumrik;

namespace {

const PickedColor kOrange{255, 128, 0};

QImage renderOf(QWidget& widget)
{
    QImage image(widget.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::black);
    widget.render(&image);
    return image;
}

} // namespace

TEST(ColorSwatch, ADotKeepsItsSizeWithItsBorderInside)
{
    QImage image(20, 20, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::black);
    {
        QPainter painter(&image);
        ColorSwatch::paint(painter, QRectF(3, 3, 14, 14), PickedColor{255, 0, 0});
    }
    // Nothing outside the 14-point circle, the colour in its middle.
    for (int x = 0; x < 20; ++x) {
        EXPECT_EQ(image.pixelColor(x, 2), QColor(Qt::black)) << x;
        EXPECT_EQ(image.pixelColor(x, 17), QColor(Qt::black)) << x;
    }
    EXPECT_EQ(image.pixelColor(10, 10), QColor(255, 0, 0));
    EXPECT_EQ(ColorSwatch(kOrange, 14).size(), QSize(14, 14));
}

TEST(CompactColorPeekView, ShowsTheHexAndCopiedWideAndADotWithACheckNarrow)
{
    ManualClock clock;
    ManualScheduler scheduler{clock};
    NotificationCenter center;
    test::TempDefaults defaults;
    SettingsManager settings{*defaults, center};
    settings.colorPickerFormat.set(ColorCopyFormat::Rgb);
    ColorHistory history{*defaults};
    ColorPickerController controller{{&clock, &scheduler, &center, &settings, {}, &history, {}, {}, {}}};
    CompactColorPeekView view(controller);
    view.resize(200, 32);
    controller.showPeek(kOrange);
    // Always hex, whatever the copy format.
    EXPECT_EQ(view.leadingText(), QStringLiteral("#FF8000"));
    EXPECT_EQ(view.trailingText(), QStringLiteral("Copied"));
    EXPECT_EQ(view.accessibleName(), QStringLiteral("Copied"));
    EXPECT_EQ(view.accessibleDescription(), QStringLiteral("#FF8000"));
    EXPECT_EQ(view.swatchRect(), QRectF(4, 9, 14, 14));
    const QImage wide = renderOf(view);
    EXPECT_EQ(wide.pixelColor(11, 16), QColor(255, 128, 0));

    view.setFit(ClosedWingFit::Compact);
    EXPECT_TRUE(view.leadingText().isEmpty());
    EXPECT_TRUE(view.trailingText().isEmpty());
    const QImage narrow = renderOf(view);
    EXPECT_EQ(narrow.pixelColor(view.swatchRect().center().toPoint()), QColor(255, 128, 0));

    // The last colour stays drawn while the notch takes the view away.
    scheduler.advance(ColorPickerController::kPeekDuration);
    EXPECT_EQ(controller.peek(), std::nullopt);
    EXPECT_EQ(view.color(), kOrange);
}

TEST(CompactColorPeekView, WidthsMakeRoomForTheText)
{
    const double hex = closedWingTextWidth(QStringLiteral("#FF8000"), QFont::DemiBold);
    const double black = closedWingTextWidth(QStringLiteral("#000000"), QFont::DemiBold);
    const double copied = closedWingTextWidth(QStringLiteral("Copied"), QFont::DemiBold);
    EXPECT_EQ(std::ceil(copied), copied);
    const ClosedPillSides notch = colorPeekWidths(kOrange, false);
    EXPECT_DOUBLE_EQ(notch.leading, hex + 25);
    EXPECT_DOUBLE_EQ(notch.trailing, copied + 5);
    const ClosedPillSides island = colorPeekWidths(std::nullopt, true);
    EXPECT_DOUBLE_EQ(island.leading, black + 25);
    EXPECT_DOUBLE_EQ(island.trailing, copied + 13);
}

namespace {

class StripTest : public ::testing::Test {
protected:
    StripTest()
    {
        history.add(PickedColor{150, 150, 150});
        history.add(PickedColor{255, 255, 0});
        history.add(kOrange);
        RecentColorsStrip::Services services;
        services.history = &history;
        services.text = [this](const PickedColor& color) { return color.text(format); };
        services.writeTransient = [this](const QString& text) { written.append(text); };
        services.showPeek = [this](const PickedColor& color) { peeked.append(color); };
        services.scheduler = &scheduler;
        strip = std::make_unique<RecentColorsStrip>(std::move(services));
        strip->resize(strip->sizeHint());
        strip->show();
    }
    QPoint centreOf(int index) const { return strip->itemRects().at(index).center().toPoint(); }
    QList<PickedColor> shown() const
    {
        QList<PickedColor> colors;
        for (const RecentColor& entry : strip->colors())
            colors.append(entry.color);
        return colors;
    }

    ManualClock clock;
    ManualScheduler scheduler{clock};
    test::TempDefaults defaults;
    ColorHistory history{*defaults};
    ColorCopyFormat format = ColorCopyFormat::Hex;
    QStringList written;
    QList<PickedColor> peeked;
    std::unique_ptr<RecentColorsStrip> strip;
};

} // namespace

TEST_F(StripTest, AClickCopiesAgainMovesToTheFrontAndMarksTheDotForASecond)
{
    EXPECT_EQ(strip->sizeHint(), QSize(3 * 16 + 2 * 6, 16));
    format = ColorCopyFormat::Rgb;
    QTest::mouseClick(strip.get(), Qt::LeftButton, {}, centreOf(1));
    EXPECT_EQ(written, QStringList{QStringLiteral("rgb(255, 255, 0)")});
    EXPECT_EQ(peeked, QList<PickedColor>{PickedColor(255, 255, 0)});
    EXPECT_EQ(shown(), (QList<PickedColor>{{255, 255, 0}, kOrange, {150, 150, 150}}));
    EXPECT_EQ(history.latest(), (PickedColor{255, 255, 0}));
    EXPECT_EQ(strip->confirmed(), (PickedColor{255, 255, 0}));

    // Another dot half a second later takes the mark, and it ends a second after that click.
    scheduler.advance(0.5);
    QTest::mouseClick(strip.get(), Qt::LeftButton, {}, centreOf(2));
    EXPECT_EQ(strip->confirmed(), (PickedColor{150, 150, 150}));
    scheduler.advance(0.9);
    EXPECT_EQ(strip->confirmed(), (PickedColor{150, 150, 150}));
    scheduler.advance(0.1);
    EXPECT_EQ(strip->confirmed(), std::nullopt);
    EXPECT_EQ(scheduler.pendingCount(), 0);

    // Light colours take a black mark, the others a white one.
    EXPECT_EQ(RecentColorsStrip::confirmationColor({255, 255, 0}), QColor(Qt::black));
    EXPECT_EQ(RecentColorsStrip::confirmationColor({150, 150, 150}), QColor(Qt::white));

    // A strip taken off the screen drops its mark and its timer.
    QTest::mouseClick(strip.get(), Qt::LeftButton, {}, centreOf(0));
    strip->hide();
    EXPECT_EQ(strip->confirmed(), std::nullopt);
    EXPECT_EQ(scheduler.pendingCount(), 0);
}

TEST_F(StripTest, HoverIsReportedAndTooltipsFollowTheFormat)
{
    QList<std::optional<PickedColor>> hovered;
    strip->onHover = [&](std::optional<PickedColor> color) { hovered.append(color); };
    QTest::mouseMove(strip.get(), QPoint(19, 8)); // between two dots
    QTest::mouseMove(strip.get(), centreOf(0));
    QTest::mouseMove(strip.get(), centreOf(1));
    EXPECT_EQ(hovered, (QList<std::optional<PickedColor>>{kOrange, std::nullopt, PickedColor{255, 255, 0}}));

    EXPECT_EQ(strip->toolTipFor(kOrange), QStringLiteral("#FF8000"));
    format = ColorCopyFormat::Rgb;
    EXPECT_EQ(strip->toolTipFor(kOrange), QStringLiteral("rgb(255, 128, 0)"));
}

TEST_F(StripTest, ThePinMenuPinsAndUnpinsWithoutCopying)
{
    history.add(PickedColor{1, 1, 1});
    history.add(PickedColor{2, 2, 2});
    ASSERT_EQ(strip->colors().size(), 5);
    // Pinning the last dot moves it to the front (behind nothing pinned yet).
    const RecentColor last = strip->colors().last();
    std::unique_ptr<QMenu> menu(strip->makePinMenu(last, nullptr));
    ASSERT_EQ(menu->actions().size(), 1);
    EXPECT_EQ(menu->actions().first()->text(), QStringLiteral("Pin"));
    menu->actions().first()->trigger();
    EXPECT_EQ(strip->colors().first(), (RecentColor{last.color, true}));
    std::unique_ptr<QMenu> unpin(strip->makePinMenu(strip->colors().first(), nullptr));
    EXPECT_EQ(unpin->actions().first()->text(), QStringLiteral("Unpin"));
    EXPECT_TRUE(written.isEmpty());
    EXPECT_TRUE(peeked.isEmpty());
}
