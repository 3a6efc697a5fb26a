/*
 * Checks how the structured setting values are decoded from loosely typed QVariants, repaired and
 * encoded again. Each test builds a stored form with map(), passes it to the type's fromStored and
 * compares the outcome with an expected value, or with the empty or automatic result for input
 * that cannot be used. Round trips through the stored form show that what is written reads back as
 * an equal value. The tests share no state and can run in any order.
 */
#include "settings/ClosedNotchSize.h"
#include "settings/FaceCameraPreference.h"
#include "settings/NotchDisplayPreferences.h"
#include "settings/NotchIconArrangement.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace lumrik;

namespace {

using Item = NotchNavigationItem;

// A key given twice would keep its last value, because insert replaces an existing entry.
QVariantMap map(std::initializer_list<std::pair<QString, QVariant>> entries)
{
    QVariantMap result;
    for (const auto& [key, value] : entries)
        result.insert(key, value);
    return result;
}

// Comparing stored names pins the order of the items as well as which ones are present.
QStringList names(const QList<Item>& items)
{
    QStringList result;
    for (const Item& item : items)
        result << item.storedName();
    return result;
}

} // namespace

TEST(SettingValues, ClosedNotchSizeDecodesClampedAndAlwaysFlush)
{
    struct Case {
        QVariant stored;
        std::optional<ClosedNotchSize> expected;
    };
    // Width 500 and height -50 stop at 120 and -12, and the stored false for flush reads as true.
    // A bool, a NaN and a numeric string each turn only their own field into 0, so the 4.5 beside
    // the string survives. An empty map is still a dictionary and gives the default size, whereas
    // an invalid variant or a list gives no value.
    const Case cases[] = {
        {map({{QStringLiteral("width"), 500},
              {QStringLiteral("height"), -50.0},
              {QStringLiteral("flush"), false}}),
         ClosedNotchSize{120, -12, true}},
        {map({{QStringLiteral("width"), true}, {QStringLiteral("height"), std::nan("")}}), ClosedNotchSize{}},
        {map({{QStringLiteral("width"), QStringLiteral("12")}, {QStringLiteral("height"), 4.5}}),
         ClosedNotchSize{0, 4.5, true}},
        {QVariantMap(), ClosedNotchSize{}},
        {QVariant(), std::nullopt},
        {QVariantList{1, 2}, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ClosedNotchSize::fromStored(c.stored), c.expected) << c.stored.toString().toStdString();
    // The type encodes a default size in full; leaving the key out of the store at the default is
    // the setting's doing.
    EXPECT_EQ(ClosedNotchSize{}.storedDictionary(), map({{QStringLiteral("width"), 0.0},
                                                         {QStringLiteral("height"), 0.0},
                                                         {QStringLiteral("flush"), true}}));
}

TEST(SettingValues, IconArrangementIsRepairedAfterItsRules)
{
    // Five leading and four trailing items make up the full set, which is the nine counted further
    // down.
    const NotchIconArrangement& standard = NotchIconArrangement::defaultArrangement();
    EXPECT_EQ(names(standard.leading),
              (QStringList{QStringLiteral("crypto"), QStringLiteral("stocks"), QStringLiteral("music"),
                           QStringLiteral("calendar"), QStringLiteral("tray")}));
    EXPECT_EQ(names(standard.trailing),
              (QStringList{QStringLiteral("clipboard"), QStringLiteral("converter"),
                           QStringLiteral("colorPicker"), QStringLiteral("settings")}));

    // Unknown names and repeats are dropped; missing items are put back.
    EXPECT_EQ(NotchIconArrangement::fromStored(map(
                  {{QStringLiteral("leading"),
                    QStringList{QStringLiteral("crypto"), QStringLiteral("moon"), QStringLiteral("crypto")}},
                   {QStringLiteral("trailing"), QStringList{}}})),
              standard);
    // Only a trailing list: crypto stays where it was stored.
    auto onlyTrailing = NotchIconArrangement::fromStored(map(
        {{QStringLiteral("trailing"), QStringList{QStringLiteral("settings"), QStringLiteral("crypto")}}}));
    // Ends the test here if nothing was decoded, since the lines below dereference the optional.
    ASSERT_TRUE(onlyTrailing);
    EXPECT_EQ(names(onlyTrailing->leading),
              (QStringList{QStringLiteral("stocks"), QStringLiteral("music"), QStringLiteral("calendar"),
                           QStringLiteral("tray")}));
    // The two stored names keep their relative order, settings before crypto, and the three
    // missing items are placed around them: colorPicker ahead of settings, clipboard and converter
    // at the end.
    EXPECT_EQ(
        names(onlyTrailing->trailing),
        (QStringList{QStringLiteral("colorPicker"), QStringLiteral("settings"), QStringLiteral("crypto"),
                     QStringLiteral("clipboard"), QStringLiteral("converter")}));
    // An item in both lists stays leading.
    auto both = NotchIconArrangement::normalized({Item::settings()}, {Item::settings(), Item::colorPicker()});
    EXPECT_EQ(both.leading.last(), Item::settings())
        << "pages go in before a settings item that ends the side";
    // Settings was passed in twice but counts once, and the other eight items are each present, so
    // nothing is lost or doubled in the repair.
    EXPECT_EQ(both.leading.size() + both.trailing.size(), 9);
    EXPECT_FALSE(both.trailing.contains(Item::settings()));

    EXPECT_FALSE(NotchIconArrangement::fromStored(QVariant()));
    EXPECT_FALSE(NotchIconArrangement::fromStored(3));
    // An element that is not a string spoils the list, and with no trailing list to fall back on
    // there is no arrangement to repair.
    EXPECT_FALSE(NotchIconArrangement::fromStored(map({{QStringLiteral("leading"), QVariantList{1}}})));
    EXPECT_EQ(NotchIconArrangement::fromStored(standard.storedDictionary()), standard);
}

TEST(SettingValues, DisplayPreferencesKeepTheirOffsetsOnlyInTheCurrentLayout)
{
    NotchDisplayPreferences preferences;
    preferences.styles.insert(QStringLiteral("1"), NotchDisplayStyle::Island);
    preferences.builtInOnly = true;
    preferences.islandOffsets.insert(QStringLiteral("1"), 12);
    const QVariantMap stored = preferences.storedDictionary();
    // The layout number is stored next to the offsets so that a reader can tell whether they still
    // apply.
    EXPECT_EQ(stored.value(QStringLiteral("islandLayout")), QVariant(2));
    // An empty offset map is left out rather than stored as an empty dictionary.
    EXPECT_FALSE(stored.contains(QStringLiteral("islandHeightOffsets")));
    EXPECT_EQ(NotchDisplayPreferences::fromStored(stored), preferences);

    // The copy still holds the offset 12 for key 1, so only the lowered layout number can cause it
    // to be dropped.
    QVariantMap older = stored;
    older.insert(QStringLiteral("islandLayout"), 1);
    older.insert(QStringLiteral("styles"), map({{QStringLiteral("1"), QStringLiteral("Island")},
                                                {QStringLiteral("2"), QStringLiteral("hidden")}}));
    // The integer 1 does not pass for a bool, so this reads as false.
    older.insert(QStringLiteral("builtInOnly"), 1);
    auto read = NotchDisplayPreferences::fromStored(older);
    ASSERT_TRUE(read);
    EXPECT_TRUE(read->islandOffsets.isEmpty());
    EXPECT_FALSE(read->builtInOnly);
    // Style names match by case: "Island" is unknown and loses its entry, while "hidden" beside it
    // is kept.
    EXPECT_EQ(read->styles,
              (QMap<QString, NotchDisplayStyle>{{QStringLiteral("2"), NotchDisplayStyle::Hidden}}));
    EXPECT_FALSE(NotchDisplayPreferences::fromStored(QStringLiteral("x")));
}

TEST(SettingValues, FaceCameraPreferenceNeedsADictionaryOfStringsWithAnId)
{
    // Only the id is required; the other two texts are empty when their keys are missing.
    EXPECT_EQ(FaceCameraPreference::fromStored(map({{QStringLiteral("id"), QStringLiteral("cam")}})),
              FaceCameraPreference::forDevice(QStringLiteral("cam"), QString(), QString()));
    EXPECT_TRUE(
        FaceCameraPreference::fromStored(map({{QStringLiteral("name"), QStringLiteral("x")}})).isAutomatic());
    // One value that is not a string spoils the whole dictionary, even though the id itself is
    // good.
    EXPECT_TRUE(FaceCameraPreference::fromStored(
                    map({{QStringLiteral("id"), QStringLiteral("c")}, {QStringLiteral("n"), 1}}))
                    .isAutomatic());
    EXPECT_TRUE(FaceCameraPreference::fromStored(QVariant()).isAutomatic());
    const auto camera =
        FaceCameraPreference::forDevice(QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"));
    EXPECT_EQ(FaceCameraPreference::fromStored(*camera.storedObject()), camera);
    // Automatic has no stored form, which is why assigning it to the setting removes the key.
    EXPECT_FALSE(FaceCameraPreference::automatic().storedObject());
}
