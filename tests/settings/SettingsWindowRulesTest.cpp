/*
 * Checks the fixed texts and small rules behind the settings pages: section names and grouping, a
 * translators' note, version text, site addresses and the wording of general settings. Apart from
 * the catalogue test, which parses translation files from the source tree, these are direct calls
 * with literal inputs and expected results. Where several inputs interact, the cases sit in a
 * table and a loop runs them all through the same checks.
 */
#include "settings/GeneralSettingsRules.h"
#include "settings/LumrikVersion.h"
#include "settings/SettingsSection.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QSet>
#include <QXmlStreamReader>

#include <optional>

using namespace lumrik;

TEST(SettingsSections, RawValuesAndGroups)
{
    EXPECT_EQ(SettingsSections::all().size(), 14);
    EXPECT_EQ(SettingsSections::fromRawValue(QStringLiteral("Color Picker")), SettingsSection::ColorPicker);
    EXPECT_EQ(SettingsSections::fromRawValue(QStringLiteral("Price Alerts")), std::nullopt);
    // Matching is case-sensitive: the lower-case form finds nothing, and an unknown name gives
    // nullopt rather than a default section.
    EXPECT_EQ(SettingsSections::fromRawValue(QStringLiteral("about")), std::nullopt);
    EXPECT_EQ(SettingsSections::fromRawValue(QStringLiteral("Alerts")), SettingsSection::Alerts);
    // The title shown to the user may differ from the section's name in code, so neither can be
    // derived from the other.
    EXPECT_EQ(SettingsSections::title(SettingsSection::Intelligence), QStringLiteral("On-device model"));
    EXPECT_EQ(SettingsSections::title(SettingsSection::Crypto), QStringLiteral("Finance"));
    // Each section is in exactly one group, and the groups keep the declaration order.
    QList<SettingsSection> flattened;
    // Joining the groups and comparing with the full list catches a section that is missing,
    // repeated or out of order in one check.
    for (const auto& group : SettingsSections::sidebarGroups())
        flattened << group;
    EXPECT_EQ(flattened, SettingsSections::all());
    EXPECT_EQ(SettingsSections::sidebarGroups().size(), 4);
    for (SettingsSection section : SettingsSections::all()) {
        // The round trip also proves the raw values distinct: if two sections shared one, at least
        // one of them would come back as the other.
        EXPECT_EQ(SettingsSections::fromRawValue(SettingsSections::rawValue(section)), section);
        // The search is for a bare, case-sensitive substring, so a subtitle with a word such as
        // "Machine" would fail too.
        EXPECT_FALSE(SettingsSections::subtitle(section).contains(QStringLiteral("Mac")));
    }
}

// The translators read what "Finance" stands for (the page of coins and stocks, not money in general) in
// every shipped catalogue.
TEST(SettingsSections, TheFinanceTitleTellsTranslatorsWhatItCovers)
{
    const QDir catalogues(QStringLiteral(LUMRIK_TEST_SOURCE_DIR "/../resources/translations"));
    const QStringList files = catalogues.entryList({QStringLiteral("lumrik_*.ts")}, QDir::Files);
    // Without this, a wrong directory would give an empty list and the loop would pass having
    // checked nothing.
    ASSERT_GT(files.size(), 2);
    for (const QString& name : files) {
        if (name == QStringLiteral("lumrik_en.ts"))
            continue; // the English plural forms alone
        // Adds the catalogue's name to any failure inside the loop.
        SCOPED_TRACE(name.toStdString());
        QFile file(catalogues.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        QXmlStreamReader xml(&file);
        QString context, source, note;
        std::optional<QString> found;
        // Stops at the first matching entry, or at the end of the input or a parse error, since
        // atEnd() is true for both.
        while (!xml.atEnd() && !found) {
            // False here often means only that an element was closed, not that the document is
            // finished, so the loop goes on and leaves the ending to atEnd().
            if (!xml.readNextStartElement())
                continue;
            // A context's name comes before its messages, so the stored value applies to the
            // messages that follow until the next name.
            if (xml.name() == QLatin1String("name"))
                context = xml.readElementText();
            else if (xml.name() == QLatin1String("message")) {
                // Cleared for each message, or one without a note would inherit the note of the
                // message before it.
                source.clear();
                note.clear();
            } else if (xml.name() == QLatin1String("source"))
                source = xml.readElementText();
            else if (xml.name() == QLatin1String("extracomment"))
                note = xml.readElementText();
            else if (xml.name() == QLatin1String("translation") &&
                     context == QLatin1String("SettingsSection") && source == QLatin1String("Finance"))
                found = note;
        }
        EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
        // A missing entry leaves found as nullopt, while an entry without a note gives an empty
        // string; both fail the comparison.
        EXPECT_EQ(found, QStringLiteral("Settings page: crypto and stocks"));
    }
}

TEST(LumrikVersion, DisplayText)
{
    struct Case {
        const char* marketing;
        const char* build;
        const char* text;
    };
    // Surrounding spaces are trimmed before comparing, so " 2.1 " with build "2.1" shows the
    // number once. A differing build goes in brackets and an empty one is dropped. Without a
    // marketing version the build is ignored: "" with "340" is still a development build.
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
    // The query is dropped and the path kept, so that pages can be appended to the result.
    const QUrl site = VendorSite::siteFrom(QStringLiteral("https://maker.example/app?x=1"));
    EXPECT_EQ(site, QUrl(QStringLiteral("https://maker.example/app")));
    EXPECT_EQ(VendorSite::appending(site, QStringLiteral("terms")),
              QUrl(QStringLiteral("https://maker.example/app/terms")));
    EXPECT_EQ(VendorSite::siteHostText(site), QStringLiteral("maker.example"));
    // An empty base stays empty instead of becoming a relative address made of the page name
    // alone.
    EXPECT_TRUE(VendorSite::appending(QUrl(), QStringLiteral("terms")).isEmpty());
    EXPECT_TRUE(VendorSite::siteURL().isEmpty()) << "this build was configured without one";
    EXPECT_TRUE(VendorSite::websiteDisplayText().isEmpty());
}

TEST(GeneralSettingsRules, ClosedNotchShows)
{
    using M = NotchDisplayMode;
    // The flags are, in order, the crypto module, prices in the closed notch and the music module.
    // The stored mode is what the user once chose; the shown one is what the control displays.
    struct Case {
        bool crypto, inClosed, music;
        M stored;
        QList<M> segments;
        M shown;
        const char* footer;
    };
    // In the third case Crypto is stored but its module is off, so the segment disappears and Auto
    // is shown. Music is treated differently: with its module off, the fifth case keeps both the
    // segment and the choice, and only the footer explains the effect.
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
        // Takes the shown mode, not the stored one, so the footer describes the segment the user
        // sees selected.
        EXPECT_EQ(GeneralSettingsRules::closedNotchShowsFooter(shown, c.crypto, c.inClosed, c.music),
                  QString::fromUtf8(c.footer));
    }
}

TEST(GeneralSettingsRules, SliderTexts)
{
    // Fixes the decimal point, which would otherwise follow the machine's locale. The setting is
    // process-wide and is not restored afterwards.
    QLocale::setDefault(QLocale::c());
    EXPECT_EQ(GeneralSettingsRules::hoverDelayText(0.3), QStringLiteral("0.3s"));
    // Whole numbers keep one decimal, so the text doesn't change form as the slider moves.
    EXPECT_EQ(GeneralSettingsRules::hoverDelayText(1), QStringLiteral("1.0s"));
    EXPECT_EQ(GeneralSettingsRules::speedText(0.5), QStringLiteral("0.5×"));
    EXPECT_EQ(GeneralSettingsRules::speedText(2), QStringLiteral("2.0×"));
}
