/*
 * Checks the brand pictures from the bundle to the screen. The first tests look pictures up by
 * name, compare them with Qt's own reader and feed broken data to the PNG decoder. The icon tests
 * then draw the window and menu bar icons and look at the resulting pixels, using luminance,
 * contrast and dominantColourOn as a measure that does not depend on BrandAssets' own contrast
 * calculation.
 */
#include "common/BrandAssets.h"
#include "common/ResourceBundle.h"
#include "platform/ImageDecoding.h"
#include "support/ImageSamples.h"
#include "support/MappedLibraries.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QHash>
#include <QPainter>

#include <cmath>

using namespace lumrik;

TEST(BrandAssets, TheBundleCarriesEveryBrandImage)
{
    // Stops here without a bundle, since the lookups below depend on it and one of them is
    // dereferenced unchecked.
    ASSERT_TRUE(ResourceBundle::resourceBundle().has_value());
    for (const char* name : {"menubar-bird", "menubar-bird@2x", "bird", "app-icon", "notch-background-normal",
                             "notch-background-glass"}) {
        EXPECT_TRUE(BrandAssets::image(QString::fromLatin1(name)).has_value()) << name;
    }
    EXPECT_FALSE(BrandAssets::image(QStringLiteral("no-such-image")).has_value());
    EXPECT_EQ(BrandAssets::appIconFile()->size(), QSize(512, 512));
    EXPECT_FALSE(BrandAssets::appIcon().isNull());
    EXPECT_FALSE(BrandAssets::menuBarIcon().isNull());
    const QList<QSize> windowSizes = BrandAssets::windowIcon().availableSizes();
    for (const int side : {16, 32, 48, 256})
        EXPECT_TRUE(windowSizes.contains(QSize(side, side))) << side;
}

// The brand pictures are read without Qt's image plugins (which its reader loads, every one, for any
// picture), and come out as Qt's reader gives them: format, pixels, density and an "@2x" name's ratio.
TEST(BrandAssets, ThePicturesAreReadAsQtReadsThemWithoutTheImagePlugins)
{
    const char* names[] = {"menubar-bird", "menubar-bird@2x", "bird", "app-icon-16",
                           "notch-background-glass"};
    QList<QImage> read;
    for (const char* name : names) {
        const auto image = BrandAssets::image(QString::fromLatin1(name));
        ASSERT_TRUE(image.has_value()) << name;
        read.push_back(*image);
    }
    // Both checks have to stay ahead of the loop below: it opens the same files with QImage's file
    // constructor, which goes through Qt's reader and would map the plugins itself.
    EXPECT_FALSE(test::isLibraryMapped("libqjpeg.so")) << "the image plugins were loaded";
    EXPECT_FALSE(test::isLibraryMapped("libqgif.so")) << "the image plugins were loaded";
    for (qsizetype i = 0; i < read.size(); ++i) {
        SCOPED_TRACE(names[i]);
        const QImage byQt(
            *ResourceBundle::resourcePath(QStringLiteral("Brand/%1.png").arg(QString::fromLatin1(names[i]))));
        ASSERT_FALSE(byQt.isNull());
        EXPECT_EQ(read[i].format(), byQt.format());
        EXPECT_EQ(read[i].size(), byQt.size());
        EXPECT_EQ(read[i].devicePixelRatio(), byQt.devicePixelRatio());
        EXPECT_EQ(read[i].dotsPerMeterX(), byQt.dotsPerMeterX());
        EXPECT_EQ(read[i].dotsPerMeterY(), byQt.dotsPerMeterY());
        EXPECT_TRUE(read[i] == byQt) << "the pixels differ";
    }
}

TEST(BrandAssets, APictureThatIsNoWholePngIsRefused)
{
    // The sample is 8 pixels wide and 6 high; every refused entry but the empty one and the GIF is
    // made from these bytes.
    const QByteArray good = test::encodedImage(8, 6);
    ASSERT_FALSE(ImageDecoding::ownPng(good).isNull());
    // The picture comes from the bytes alone; the path only supplies the "@3x" that sets the
    // ratio.
    EXPECT_EQ(ImageDecoding::ownPng(good, QStringLiteral("/a/b/name@3x.png")).devicePixelRatio(), 3);
    QByteArray damaged = good;
    // The chunk's data starts right after the four letters, so offset 6 is its third byte, just
    // past the two-byte zlib header. Signature and image header stay intact, and only the pixel
    // data is wrong.
    damaged[damaged.indexOf("IDAT") + 6] ^= 0x5a; // the pixels no longer match their check sum
    const struct {
        const char* what;
        QByteArray data;
        // Entries without a third value keep the normal limit. The last one lowers it to 7, one
        // less than the sample's width of 8, so a good picture is refused for its size alone.
        int largestSide = ImageDecoding::kLargestSide;
    } refused[] = {
        {"nothing", QByteArray()},
        {"no PNG", QByteArrayLiteral("GIF89a\x01\x00\x01\x00")},
        {"cut short", good.left(good.size() / 2)},
        {"a broken signature", QByteArray("\x89PNX") + good.mid(5)},
        {"damaged pixels", damaged},
        {"larger than allowed", good, 7},
    };
    for (const auto& c : refused)
        EXPECT_TRUE(ImageDecoding::ownPng(c.data, {}, c.largestSide).isNull()) << c.what;
}

// A window gets each size as the build drew it, read when asked; a size between two is the larger drawn
// down. A panel's icon has none, and is not empty (which would stand for the application's).
TEST(BrandAssets, TheWindowIconGivesEachSizeAsDrawnAndThePanelsNone)
{
    const QIcon icon = BrandAssets::windowIcon();
    for (const int side : {16, 24, 32, 48, 64, 128, 256}) {
        const auto drawn = BrandAssets::image(QStringLiteral("app-icon-%1").arg(side));
        ASSERT_TRUE(drawn.has_value()) << side;
        // The explicit ratio of 1.0 makes the requested size a size in pixels, whatever screen the
        // test runs on.
        const QImage given = icon.pixmap(QSize(side, side), 1.0).toImage();
        // QImage's comparison also fails on differing formats, so both sides are brought to the
        // same one first.
        EXPECT_EQ(given.convertToFormat(QImage::Format_ARGB32), drawn->convertToFormat(QImage::Format_ARGB32))
            << side;
    }
    // 20 lies between the drawn 16 and 24 and comes out at exactly 20. 512 is above the largest
    // drawn size, so the icon gives 256 and is not enlarged.
    EXPECT_EQ(icon.pixmap(QSize(20, 20), 1.0).size(), QSize(20, 20));
    EXPECT_EQ(icon.pixmap(QSize(512, 512), 1.0).size(), QSize(256, 256));

    const QIcon none = BrandAssets::noWindowIcon();
    EXPECT_FALSE(none.isNull());
    EXPECT_TRUE(none.availableSizes().isEmpty());
    EXPECT_TRUE(none.pixmap(QSize(32, 32), 1.0).isNull());
}

namespace {

// Relative luminance and contrast ratio as the web accessibility guidelines define them.
double luminance(QColor color)
{
    // Turns an sRGB channel from 0 to 1 into linear light. For 0x2b, 43 / 255 is about 0.169,
    // which takes the power branch and gives about 0.024.
    const auto channel = [](double value) {
        return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
    };
    // The weights add up to 1, so a grey's luminance is simply the linear value of its channel.
    return 0.2126 * channel(color.redF()) + 0.7152 * channel(color.greenF()) +
           0.0722 * channel(color.blueF());
}

// The order of the arguments does not matter, as the lighter colour is always put on top. The
// result runs from 1 for equal colours to 1.05 / 0.05 = 21 for black and white.
double contrast(QColor a, QColor b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The colour most of the icon's drawn pixels show on the panel; an invalid colour when nothing is drawn.
QColor dominantColourOn(QPixmap icon, QColor panel, int* drawn)
{
    // The icon is a copy, so the caller's ratio is untouched. With a ratio above 1 the painter
    // would shrink the drawing, and its pixels would no longer line up with those of the alpha
    // image below.
    icon.setDevicePixelRatio(1); // pixel for pixel
    QImage shown(icon.size(), QImage::Format_RGB32);
    shown.fill(panel);
    // The temporary painter ends with this statement, so the picture is finished before its pixels
    // are read.
    QPainter(&shown).drawPixmap(0, 0, icon);
    const QImage alpha = icon.toImage().convertToFormat(QImage::Format_ARGB32);
    QHash<QRgb, int> counts;
    for (int y = 0; y < alpha.height(); ++y) {
        for (int x = 0; x < alpha.width(); ++x) {
            // Pixels less than about half covered are left out: they show mostly the panel and
            // would blur the count.
            if (qAlpha(alpha.pixel(x, y)) >= 128)
                ++counts[shown.pixel(x, y)];
        }
    }
    *drawn = 0;
    // Pixels of an RGB32 image read back with alpha 255, so 0 is never a key in the counts. Its
    // count is therefore 0, and the first colour met replaces it.
    QRgb dominant = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        *drawn += it.value();
        if (it.value() > counts.value(dominant))
            dominant = it.key();
    }
    return counts.isEmpty() ? QColor() : QColor(dominant);
}

} // namespace

TEST(BrandAssets, MenuBarIconStandsOutOnDarkAndLightPanels)
{
    const QIcon icon = BrandAssets::menuBarIcon();
    for (const QSize size : {QSize(18, 15), QSize(36, 30)}) {
        const QPixmap pixmap = icon.pixmap(size);
        for (const QColor panel : {QColor(0x2b, 0x2b, 0x2b), QColor(0xf0, 0xf0, 0xf0)}) {
            int drawn = 0;
            const QColor colour = dominantColourOn(pixmap, panel, &drawn);
            ASSERT_TRUE(colour.isValid()) << "nothing drawn at " << size.width();
            // At 18 by 15 pixels there are 270 in all, so more than 54 must be at least half
            // opaque.
            EXPECT_GT(drawn, pixmap.width() * pixmap.height() / 5) << "the bird is drawn, not a speck";
            EXPECT_GE(contrast(colour, panel), 3.0)
                << qPrintable(colour.name()) << " on " << qPrintable(panel.name()) << " at " << size.width();
        }
    }
}

// Where the panel's background is known, the icon takes black or white and reaches 4.5 : 1 on it.
TEST(BrandAssets, MenuBarIconFollowsThePanelItSitsOn)
{
    // The middle grey 0x80 is the tight case: its luminance is about 0.216, so white reaches only
    // 1.05 / 0.266 = 3.9 while black reaches 0.266 / 0.05 = 5.3. Only black passes.
    for (const QColor panel : {QColor(0x2b, 0x2b, 0x2b), QColor(0xf0, 0xf0, 0xf0), QColor(0xff, 0xff, 0xff),
                               QColor(0x00, 0x00, 0x00), QColor(0x80, 0x80, 0x80), QColor(0x30, 0x50, 0xa0),
                               QColor(0xe8, 0xd0, 0x60)}) {
        const QColor chosen = BrandAssets::menuBarIconColor(panel);
        EXPECT_GE(BrandAssets::contrastRatio(chosen, panel), 4.5) << qPrintable(panel.name());
        int drawn = 0;
        const QColor colour =
            dominantColourOn(BrandAssets::menuBarIcon(chosen).pixmap(QSize(18, 15)), panel, &drawn);
        // Measured again on the drawn pixels with the test's own formula, so a right choice of
        // colour that is drawn wrongly still fails.
        EXPECT_GE(contrast(colour, panel), 4.5)
            << qPrintable(colour.name()) << " on " << qPrintable(panel.name());
    }
    EXPECT_NEAR(BrandAssets::contrastRatio(Qt::black, Qt::white), 21.0, 0.01);
    EXPECT_DOUBLE_EQ(BrandAssets::contrastRatio(Qt::red, Qt::red), 1.0);
}

TEST(BrandAssets, MenuBarIconIsFifteenPointsHighWithEveryRepresentation)
{
    // Only the sizes matter here. A height of 30 pixels becomes 15 points and the width follows,
    // 36 * 15 / 30 = 18; the 72 pixel picture then has 72 / 18 = 4 pixels per point.
    const auto both = BrandAssets::composeMenuBarIcon(
        {QImage(36, 30, QImage::Format_ARGB32), QImage(72, 60, QImage::Format_ARGB32)});
    EXPECT_EQ(both.pointSize, QSize(18, 15));
    ASSERT_EQ(both.representations.size(), 2);
    EXPECT_DOUBLE_EQ(both.representations[1].devicePixelRatio(), 4.0);
    const auto only2x = BrandAssets::composeMenuBarIcon({QImage(72, 60, QImage::Format_ARGB32)});
    EXPECT_EQ(only2x.pointSize, QSize(18, 15));
    EXPECT_EQ(only2x.representations.size(), 1);
    // With no picture to take proportions from, the size falls back to a square of 15 points.
    const auto none = BrandAssets::composeMenuBarIcon({});
    EXPECT_EQ(none.pointSize, QSize(15, 15));
    EXPECT_TRUE(none.representations.isEmpty());
}
