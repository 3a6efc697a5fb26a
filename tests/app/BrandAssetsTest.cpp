#include "app/BrandAssets.h"
#include "app/ResourceBundle.h"

#include <gtest/gtest.h>

using namespace lumrik;

TEST(BrandAssets, TheBundleCarriesEveryBrandImage)
{
    ASSERT_TRUE(ResourceBundle::resourceBundle().has_value());
    for (const char* name : {"menubar-bird", "menubar-bird@2x", "bird", "app-icon", "notch-background-normal",
                             "notch-background-glass"}) {
        EXPECT_TRUE(BrandAssets::image(QString::fromLatin1(name)).has_value()) << name;
    }
    EXPECT_FALSE(BrandAssets::image(QStringLiteral("no-such-image")).has_value());
    EXPECT_EQ(BrandAssets::appIconFile()->size(), QSize(512, 512));
    EXPECT_FALSE(BrandAssets::appIcon().isNull());
    EXPECT_FALSE(BrandAssets::menuBarIcon().isNull());
}

TEST(BrandAssets, MenuBarIconIsFifteenPointsHighWithEveryRepresentation)
{
    const auto both = BrandAssets::composeMenuBarIcon(
        {QImage(36, 30, QImage::Format_ARGB32), QImage(72, 60, QImage::Format_ARGB32)});
    EXPECT_EQ(both.pointSize, QSize(18, 15));
    ASSERT_EQ(both.representations.size(), 2);
    EXPECT_DOUBLE_EQ(both.representations[1].devicePixelRatio(), 4.0);
    const auto only2x = BrandAssets::composeMenuBarIcon({QImage(72, 60, QImage::Format_ARGB32)});
    EXPECT_EQ(only2x.pointSize, QSize(18, 15));
    EXPECT_EQ(only2x.representations.size(), 1);
    const auto none = BrandAssets::composeMenuBarIcon({});
    EXPECT_EQ(none.pointSize, QSize(15, 15));
    EXPECT_TRUE(none.representations.isEmpty());
}
