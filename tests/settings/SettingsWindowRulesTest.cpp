#include "notch/NotchSizeRules.h"
#include "settings/GeneralSettingsRules.h"
#include "settings/LumrikVersion.h"
#include "settings/SettingsSection.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

#include <QLocale>
#include <QSet>

using namespace lumrik;

TEST(SettingsSections, RawValuesAndGroups)
{
    EXPECT_EQ(SettingsSections::all().size(), 14);
    EXPECT_EQ(SettingsSections::fromRawValue(QStringLiteral("Color Picker")), SettingsSection::ColorPicker);
    EXPECT_EQ(SettingsSections::fromRawValue(QStringLiteral("Price Alerts")), std::nullopt);
    EXPECT_EQ(SettingsSections::fromRawValue(QStringLiteral("about")), std::nullopt);
    EXPECT_EQ(SettingsSections::fromRawValue(QStringLiteral("Alerts")), SettingsSection::Alerts);
    EXPECT_EQ(SettingsSections::title(SettingsSection::Intelligence), QStringLiteral("On-device model"));
    EXPECT_EQ(SettingsSections::title(SettingsSection::Crypto), QStringLiteral("Finance"));
    // Each section is in exactly one group, and the groups keep the declaration order.
    QList<SettingsSection> flattened;
    for (const auto& group : SettingsSections::sidebarGroups())
        flattened << group;
    EXPECT_EQ(flattened, SettingsSections::all());
    EXPECT_EQ(SettingsSections::sidebarGroups().size(), 4);
    for (SettingsSection section : SettingsSections::all()) {
        EXPECT_EQ(SettingsSections::fromRawValue(SettingsSections::rawValue(section)), section);
        EXPECT_FALSE(SettingsSections::subtitle(section).contains(QStringLiteral("Mac")));
    }
}

TEST(LumrikVersion, DisplayText)
{
    struct Case {
        const char* marketing;
        const char* build;
        const char* text;
    };
    for (const Case& c : {Case{" 2.1 ", "2.1", "Version 2.1"}, Case{"2.1", "340", "Version 2.1 (340)"},
                          Case{"2.1", "", "Version 2.1"}, Case{"", "340", "Development build"},
                          Case{"  ", "", "Development build"}}) {
        EXPECT_EQ(
            LumrikVersion::make(QString::fromUtf8(c.marketing), QString::fromUtf8(c.build)).displayText(),
            QString::fromUtf8(c.text))
            << c.marketing << "/" << c.build;
    }
}

TEST(VendorSite, AddressesOnlyFromAnHttpsBase)
{
    EXPECT_TRUE(VendorSite::siteFrom(QString()).isEmpty()) << "a source build has no site";
    EXPECT_TRUE(VendorSite::siteFrom(QStringLiteral("http://maker.example")).isEmpty());
    EXPECT_TRUE(VendorSite::siteFrom(QStringLiteral("not an address")).isEmpty());
    const QUrl site = VendorSite::siteFrom(QStringLiteral("https://maker.example/app?x=1"));
    EXPECT_EQ(site, QUrl(QStringLiteral("https://maker.example/app")));
    EXPECT_EQ(VendorSite::appending(site, QStringLiteral("terms")),
              QUrl(QStringLiteral("https://maker.example/app/terms")));
    EXPECT_EQ(VendorSite::siteHostText(site), QStringLiteral("maker.example"));
    EXPECT_TRUE(VendorSite::appending(QUrl(), QStringLiteral("terms")).isEmpty());
    EXPECT_TRUE(VendorSite::siteURL().isEmpty()) << "this build was configured without one";
    EXPECT_TRUE(VendorSite::websiteDisplayText().isEmpty());
}

TEST(NotchSizeRules, ClosedNotchOnA24PointMenuBar)
{
    NotchScreenMetrics metrics;
    metrics.notchHeight = 24;
    EXPECT_EQ(NotchSizeRules::suggestedSize(metrics), QSizeF(360, 24));
    EXPECT_EQ(NotchSizeRules::heightRange(metrics), (NotchSizeRules::Range{24, 32}));
    ASSERT_LT(metrics.compactWidth(), 260);
    EXPECT_EQ(NotchSizeRules::widthRange(metrics), (NotchSizeRules::Range{260, 480}));
    EXPECT_EQ(NotchSizeRules::pointsText(32.5), QStringLiteral("33 px"));

    ClosedNotchSize taller = NotchSizeRules::withHeight(metrics, 27.5);
    EXPECT_EQ(taller.heightOffset, 4);
    EXPECT_EQ(taller.widthOffset, 0);
    EXPECT_TRUE(taller.isFlush);
    EXPECT_EQ(NotchSizeRules::withHeight(metrics, 100).heightOffset, 8) << "held to the offset range";
    EXPECT_EQ(NotchSizeRules::withHeight(metrics, std::nan("")).heightOffset, 0);
    metrics.sizePreference = taller;
    EXPECT_EQ(NotchSizeRules::heightValue(metrics), 28);
    const ClosedNotchSize narrower = NotchSizeRules::withWidth(metrics, 359.5);
    EXPECT_EQ(narrower.widthOffset, -1) << "rounded half away from zero";
    EXPECT_EQ(narrower.heightOffset, 4) << "the other offset stays";
}

TEST(NotchSizeRules, ClosedNotchBesideAHousing)
{
    NotchScreenMetrics metrics;
    metrics.housingWidth = 200;
    metrics.notchHeight = 32;
    EXPECT_EQ(NotchSizeRules::suggestedSize(metrics), QSizeF(374, 32));
    EXPECT_EQ(NotchSizeRules::heightRange(metrics), (NotchSizeRules::Range{24, 40}));
    EXPECT_EQ(NotchSizeRules::widthRange(metrics).upper, 494);
}

TEST(NotchSizeRules, IslandOffsets)
{
    NotchScreenMetrics housing;
    housing.housingWidth = 200;
    housing.notchHeight = 32;
    EXPECT_EQ(NotchSizeRules::islandVerticalLimits(housing, 1000), (NotchSizeRules::Range{-38, 120}));
    EXPECT_EQ(NotchSizeRules::islandVerticalLimits(housing, 400).upper, 60);
    EXPECT_EQ(NotchSizeRules::islandVerticalLimits(housing, std::nullopt), (NotchSizeRules::Range{0, 0}));
    EXPECT_EQ(NotchSizeRules::shownRange({0, 0}), (NotchSizeRules::Range{0, 1}));

    NotchScreenMetrics bar;
    bar.notchHeight = 24;
    const auto limits = NotchSizeRules::islandVerticalLimits(bar, 1000);
    EXPECT_EQ(limits.lower, -4);
    EXPECT_EQ(NotchSizeRules::storedIslandOffset(2.5, limits), 3.0);
    EXPECT_EQ(NotchSizeRules::storedIslandOffset(-2.5, limits), -3.0);
    EXPECT_EQ(NotchSizeRules::storedIslandOffset(0.4, limits), std::nullopt) << "0 removes the entry";
    EXPECT_EQ(NotchSizeRules::storedIslandOffset(std::nan(""), limits), std::nullopt);
    EXPECT_EQ(NotchSizeRules::storedIslandOffset(-50, limits), -4.0) << "held to the limits";
    EXPECT_EQ(NotchSizeRules::verticalPositionText(0.4), QStringLiteral("Default"));
    EXPECT_EQ(NotchSizeRules::verticalPositionText(-2), QStringLiteral("2 px up"));
    EXPECT_EQ(NotchSizeRules::verticalPositionText(40), QStringLiteral("40 px down"));

    const double base = NotchSizeRules::islandBaseHeight(bar);
    EXPECT_EQ(base, 33);
    EXPECT_EQ(NotchSizeRules::storedIslandHeightOffset(base, base), std::nullopt);
    EXPECT_EQ(NotchSizeRules::storedIslandHeightOffset(base + 4.5, base), 5.0);
    EXPECT_EQ(NotchSizeRules::storedIslandHeightOffset(base - 4.5, base), -5.0);
}

TEST(NotchSizeRules, TabAndPickedDisplay)
{
    const NotchDisplay main{
        QStringLiteral("a"), QStringLiteral("a"), QStringLiteral("A"), false, false, true};
    const NotchDisplay side{
        QStringLiteral("b"), QStringLiteral("b"), QStringLiteral("B"), false, false, false};
    NotchDisplayPreferences preferences;
    EXPECT_EQ(NotchSizeRules::defaultTab({}, preferences), NotchSizeRules::SizeTab::Notch);
    EXPECT_EQ(NotchSizeRules::defaultTab({main, side}, preferences), NotchSizeRules::SizeTab::Notch);
    EXPECT_EQ(NotchSizeRules::pickedDisplay({main, side}, preferences, std::nullopt), main)
        << "no island: the main";
    preferences.styles[QStringLiteral("a")] = NotchDisplayStyle::Island;
    preferences.styles[QStringLiteral("b")] = NotchDisplayStyle::Island;
    EXPECT_EQ(NotchSizeRules::defaultTab({main, side}, preferences), NotchSizeRules::SizeTab::Island);
    EXPECT_EQ(NotchSizeRules::pickedDisplay({main, side}, preferences, QStringLiteral("b")), side);
    preferences.styles[QStringLiteral("b")] = NotchDisplayStyle::Hidden;
    EXPECT_EQ(NotchSizeRules::pickedDisplay({main, side}, preferences, QStringLiteral("b")), main)
        << "a hidden pick falls back to the first island display";
}

TEST(GeneralSettingsRules, ClosedNotchShows)
{
    using M = NotchDisplayMode;
    struct Case {
        bool crypto, inClosed, music;
        M stored;
        QList<M> segments;
        M shown;
        const char* footer;
    };
    const QList<Case> cases{
        {true,
         true,
         true,
         M::Auto,
         {M::Auto, M::Crypto, M::Music},
         M::Auto,
         "Show music when playing, crypto otherwise"},
        {true,
         true,
         true,
         M::Crypto,
         {M::Auto, M::Crypto, M::Music},
         M::Crypto,
         "Always show cryptocurrency prices"},
        {false,
         true,
         true,
         M::Crypto,
         {M::Auto, M::Music},
         M::Auto,
         "Show music when playing. The crypto module is off"},
        {true,
         false,
         true,
         M::Auto,
         {M::Auto, M::Music},
         M::Auto,
         "Show music when playing. Prices in the closed notch are off in Crypto settings"},
        {true,
         true,
         false,
         M::Music,
         {M::Auto, M::Crypto, M::Music},
         M::Music,
         "The music module is off, so this works like Auto"},
        {true,
         true,
         true,
         M::Music,
         {M::Auto, M::Crypto, M::Music},
         M::Music,
         "Always show the music player"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GeneralSettingsRules::closedNotchShowsOptions(c.crypto, c.inClosed), c.segments);
        const M shown = GeneralSettingsRules::displayedMode(c.stored, c.crypto, c.inClosed);
        EXPECT_EQ(shown, c.shown);
        EXPECT_EQ(GeneralSettingsRules::closedNotchShowsFooter(shown, c.crypto, c.inClosed, c.music),
                  QString::fromUtf8(c.footer));
    }
}

TEST(GeneralSettingsRules, SliderTexts)
{
    QLocale::setDefault(QLocale::c());
    EXPECT_EQ(GeneralSettingsRules::hoverDelayText(0.3), QStringLiteral("0.3s"));
    EXPECT_EQ(GeneralSettingsRules::hoverDelayText(1), QStringLiteral("1.0s"));
    EXPECT_EQ(GeneralSettingsRules::speedText(0.5), QStringLiteral("0.5×"));
    EXPECT_EQ(GeneralSettingsRules::speedText(2), QStringLiteral("2.0×"));
}
