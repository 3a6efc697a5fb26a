/*
 * Checks the card shown while files are dragged over the closed notch. The chooser is a plain
 * value: its texts, symbol, scale and opacities are worked out on demand from a few public fields.
 * Its layout depends only on the area passed in. The view paints a chooser into such an area, and
 * the last test reads the painted pixels back.
 */
#include "notch/CompactFileDropChooser.h"
#include "notch/ui/CompactFileDropChooserView.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

using namespace lumrik;

TEST(CompactFileDropChooserTest, HeaderAndCardTexts)
{
    // The header takes the first that applies: the status message, the dragged files, the saved
    // files, the hint. The last row has all three and shows the message. The subtitle ignores the
    // drag and follows the tray count, so that row still reads "2 saved".
    const struct {
        int tray;
        int drag;
        std::optional<QString> status;
        const char* header;
        const char* subtitle;
    } cases[] = {
        {0, 0, std::nullopt, "Release over the card to keep it", "Keep for later"},
        {1, 0, std::nullopt, "1 file in Files Tray", "1 saved"},
        {3, 0, std::nullopt, "3 files in Files Tray", "3 saved"},
        {3, 1, std::nullopt, "1 file \u00B7 release over the card to keep", "3 saved"},
        {0, 4, std::nullopt, "4 files \u00B7 release over the card to keep", "Keep for later"},
        {2, 4, QStringLiteral("Could not read dropped files"), "Could not read dropped files", "2 saved"},
    };
    for (const auto& c : cases) {
        CompactFileDropChooser chooser;
        chooser.trayCount = c.tray;
        chooser.dragFileCount = c.drag;
        chooser.statusMessage = c.status;
        // The expected texts hold a middle dot, which takes two bytes in UTF-8, so they must be
        // decoded as UTF-8 to compare equal.
        EXPECT_EQ(chooser.headerText(), QString::fromUtf8(c.header)) << c.tray << " " << c.drag;
        EXPECT_EQ(chooser.cardSubtitle(), QString::fromUtf8(c.subtitle)) << c.tray << " " << c.drag;
        EXPECT_FALSE(chooser.isActive());
        EXPECT_EQ(chooser.symbol(), QStringLiteral("tray.full.fill"));
    }
}

TEST(CompactFileDropChooserTest, TargetedAndConfirmedLooks)
{
    CompactFileDropChooser chooser;
    chooser.isTrayTargeted = true;
    EXPECT_TRUE(chooser.isActive());
    EXPECT_DOUBLE_EQ(chooser.cardScale(), 1.02);
    EXPECT_DOUBLE_EQ(chooser.subtitleOpacity(false), 0.7);
    EXPECT_DOUBLE_EQ(chooser.subtitleOpacity(true), 0.8);
    // Confirmed while still targeted: drawn active, never enlarged.
    chooser.settledDestination = CompactFileDropDestination::Tray;
    // isTrayTargeted is still true here. The settled destination takes precedence for scale,
    // subtitle and symbol.
    EXPECT_DOUBLE_EQ(chooser.cardScale(), 1.0);
    EXPECT_EQ(chooser.cardSubtitle(), QStringLiteral("Added"));
    EXPECT_EQ(chooser.symbol(), QStringLiteral("checkmark"));
    // Resets both the targeting and the settled destination, so the next line reads the resting
    // opacity.
    chooser = {};
    EXPECT_DOUBLE_EQ(chooser.subtitleOpacity(false), 0.5);
    EXPECT_DOUBLE_EQ(CompactFileDropChooser::headerOpacity(true), 0.6);
    EXPECT_DOUBLE_EQ(CompactFileDropChooser::headerOpacity(false), 0.42);
}

TEST(CompactFileDropChooserTest, LayoutAndPaint)
{
    // The closed notch's chooser area: 492 wide less the side insets, 136 high.
    const QRectF area(14, 32, 464, 136);
    const auto layout = CompactFileDropChooser::layout(area);
    EXPECT_DOUBLE_EQ(layout.card.height(), 60);
    // The card is inset by 16 on both sides: it starts at x 30 and is 464 - 32 = 432 wide. The
    // header sits 10 below it.
    EXPECT_DOUBLE_EQ(layout.card.left(), area.left() + 16);
    EXPECT_DOUBLE_EQ(layout.card.width(), area.width() - 32);
    EXPECT_TRUE(area.contains(layout.header));
    EXPECT_DOUBLE_EQ(layout.header.top(), layout.card.bottom() + 10);
    EXPECT_TRUE(layout.card.contains(layout.icon));
    EXPECT_DOUBLE_EQ(layout.icon.width(), 36);

    // Targeted, the card is washed in the accent red over black.
    QImage image(492, 180, QImage::Format_ARGB32_Premultiplied);
    for (const bool targeted : {false, true}) {
        image.fill(Qt::black);
        QPainter painter(&image);
        CompactFileDropChooser chooser;
        chooser.isTrayTargeted = targeted;
        CompactFileDropChooserView::paint(painter, area, chooser, false);
        // Drawing has to be finished before the pixel is read and before the image is filled again
        // in the next round.
        painter.end();
        // Samples at half height, 30 points in from the card's right edge, so at about x 432.
        const QColor wash = image.pixelColor(layout.card.right() - 30, layout.card.center().toPoint().y());
        if (targeted)
            EXPECT_GT(wash.red(), wash.green() + 10) << "red wash";
        else
            EXPECT_LE(std::abs(wash.red() - wash.green()), 2) << "white wash";
        // Without this check the untargeted round would also pass on an untouched black image,
        // whose red and green are equal.
        EXPECT_GT(wash.red(), 0);
    }
}
