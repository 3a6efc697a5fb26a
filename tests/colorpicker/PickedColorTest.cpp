/*
 * Checks how a colour of three 8-bit components is written as text, read back from stored hex and
 * taken from a QColor. Tables drive the first two, and each row runs under a trace of its text, so
 * a failure names the row. The texts are compared whole, so a change in rounding, letter case or
 * spacing fails here.
 */
#include "colorpicker/PickedColor.h"

#include <QHash>

#include <gtest/gtest.h>

using namespace lumrik;

TEST(PickedColor, TextsInEveryFormat)
{
    struct Case {
        PickedColor color;
        const char* hex;
        const char* rgb;
        const char* hsl;
        const char* swift;
    };
    // Worked through for (51, 102, 153): the parts are 0.2, 0.4 and 0.6, so lightness is (0.6 +
    // 0.2) / 2 = 40%, saturation 0.4 / 0.8 = 50% and, with blue the largest, the hue 60 * (4 +
    // (0.2 - 0.4) / 0.4) = 210. The SwiftUI parts are rounded to three decimals: 128 / 255 gives
    // 0.502.
    const Case cases[] = {
        {{255, 128, 0},
         "#FF8000",
         "rgb(255, 128, 0)",
         "hsl(30, 100%, 50%)",
         "Color(red: 1.0, green: 0.502, blue: 0.0)"},
        {{0, 0, 0}, "#000000", "rgb(0, 0, 0)", "hsl(0, 0%, 0%)", "Color(red: 0.0, green: 0.0, blue: 0.0)"},
        {{255, 255, 255},
         "#FFFFFF",
         "rgb(255, 255, 255)",
         "hsl(0, 0%, 100%)",
         "Color(red: 1.0, green: 1.0, blue: 1.0)"},
        // Red and blue tie at the maximum: the red rule gives the hue.
        {{255, 0, 255},
         "#FF00FF",
         "rgb(255, 0, 255)",
         "hsl(300, 100%, 50%)",
         "Color(red: 1.0, green: 0.0, blue: 1.0)"},
        {{51, 102, 153},
         "#336699",
         "rgb(51, 102, 153)",
         "hsl(210, 50%, 40%)",
         "Color(red: 0.2, green: 0.4, blue: 0.6)"},
        {{255, 0, 128},
         "#FF0080",
         "rgb(255, 0, 128)",
         "hsl(330, 100%, 50%)",
         "Color(red: 1.0, green: 0.0, blue: 0.502)"},
        // Light: the saturation's divisor is 2 - max - min.
        {{200, 200, 240},
         "#C8C8F0",
         "rgb(200, 200, 240)",
         "hsl(240, 57%, 86%)",
         "Color(red: 0.784, green: 0.784, blue: 0.941)"},
        // A hue just under 360 that rounds up to it becomes 0.
        {{255, 0, 1},
         "#FF0001",
         "rgb(255, 0, 1)",
         "hsl(0, 100%, 50%)",
         "Color(red: 1.0, green: 0.0, blue: 0.004)"},
        {{58, 123, 255},
         "#3A7BFF",
         "rgb(58, 123, 255)",
         "hsl(220, 100%, 61%)",
         "Color(red: 0.227, green: 0.482, blue: 1.0)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hex);
        EXPECT_EQ(c.color.text(ColorCopyFormat::Hex), QLatin1String(c.hex));
        EXPECT_EQ(c.color.hexText(), QLatin1String(c.hex));
        EXPECT_EQ(c.color.text(ColorCopyFormat::Rgb), QLatin1String(c.rgb));
        EXPECT_EQ(c.color.text(ColorCopyFormat::Hsl), QLatin1String(c.hsl));
        EXPECT_EQ(c.color.text(ColorCopyFormat::SwiftUI), QLatin1String(c.swift));
    }
    // Trailing zeros are dropped: 0.5, not 0.500. The table shows that one decimal stays even for
    // whole values, as in 1.0.
    EXPECT_EQ(PickedColor::unitText(0.5), QStringLiteral("0.5"));
    EXPECT_EQ(PickedColor::unitText(0.2), QStringLiteral("0.2"));
}

TEST(PickedColor, ReadsStoredHex)
{
    // After trimming, a # and six characters are needed. The six are read as one signed number,
    // not as three pairs: +F8000 is 0x0F8000, so red is 15, and -00001 is -1, whose low 24 bits
    // are all set.
    const std::pair<const char*, std::optional<PickedColor>> cases[] = {
        {"#FF8000", PickedColor{255, 128, 0}},
        {"#ff8000", PickedColor{255, 128, 0}},
        {"  #ff8000\n", PickedColor{255, 128, 0}},
        {"#+F8000", PickedColor{15, 128, 0}},
        // A negative number gives its two's complement bits.
        {"#-00001", PickedColor{255, 255, 255}},
        {"#FF800", std::nullopt},
        {"FF8000", std::nullopt},
        {"#GG8000", std::nullopt},
        {"#FF8000FF", std::nullopt},
        {"#0x8000", std::nullopt},
        {"#+-8000", std::nullopt},
        {"#FF 800", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& [text, color] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(PickedColor::fromHex(QString::fromUtf8(text)), color);
    }
    // Characters outside Latin-1 are no digits.
    EXPECT_EQ(PickedColor::fromHex(QStringLiteral("#FF80０0")), std::nullopt);
}

TEST(PickedColor, ComponentsOfASampledColourStayIn8Bits)
{
    EXPECT_EQ(PickedColor::fromColor(QColor(255, 128, 0)), (PickedColor{255, 128, 0}));
    // Extended range: beyond 1 gives 255, below 0 gives 0.
    const QColor extended = QColor::fromRgbF(1.7f, -0.3f, 0.5f);
    // Guards the next check: had QColor clamped the values itself, the clamping in fromColor would
    // go untested.
    ASSERT_EQ(extended.spec(), QColor::ExtendedRgb);
    // Blue is 0.5 * 255 = 127.5, rounded up to 128.
    EXPECT_EQ(PickedColor::fromColor(extended), (PickedColor{255, 0, 128}));
    // Other models are converted to sRGB; alpha is ignored.
    EXPECT_EQ(PickedColor::fromColor(QColor::fromHsv(120, 255, 255, 10)), (PickedColor{0, 255, 0}));
    // A default QColor is invalid, which gives no colour rather than black.
    EXPECT_EQ(PickedColor::fromColor(QColor()), std::nullopt);

    // The two keys hold the same components in mirrored order and must stay separate entries.
    QHash<PickedColor, int> keyed{{PickedColor{1, 2, 3}, 1}, {PickedColor{3, 2, 1}, 2}};
    EXPECT_EQ(keyed.value(PickedColor{3, 2, 1}), 2);
}
