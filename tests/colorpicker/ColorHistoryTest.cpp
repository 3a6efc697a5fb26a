#include "colorpicker/ColorHistory.h"
#include "support/TestSupport.h"

#include <QVariantMap>

#include <gtest/gtest.h>

using namespace lumrik;

namespace {

PickedColor grey(int level)
{
    return PickedColor{level, level, level};
}

RecentColor pinned(int level)
{
    return {grey(level), true};
}

RecentColor recent(int level)
{
    return {grey(level), false};
}

QVariantMap stored(const QVariant& hex, const QVariant& pin = QVariant())
{
    QVariantMap entry{{QStringLiteral("hex"), hex}};
    if (pin.isValid())
        entry.insert(QStringLiteral("pinned"), pin);
    return entry;
}

class ColorHistoryTest : public ::testing::Test {
protected:
    // A history over the defaults as they stand: what a start of the program loads.
    std::unique_ptr<ColorHistory> load() { return std::make_unique<ColorHistory>(*defaults); }
    void store(const QList<RecentColor>& list)
    {
        defaults->set(ColorHistory::recentColorsKey(), ColorHistory::storedForm(list));
    }
    // Counts writes of each key from now on.
    void countWrites()
    {
        QObject::connect(&*defaults, &UserDefaults::changed, [this](const QString& key) { ++writes[key]; });
    }

    test::TempDefaults defaults;
    QHash<QString, int> writes;
};

} // namespace

TEST_F(ColorHistoryTest, AddingKeepsFivePinnedFirstAndMovesARepickToTheFrontOfItsGroup)
{
    struct Case {
        const char* name;
        QList<RecentColor> before;
        int added;
        QList<RecentColor> after;
    };
    const Case cases[] = {
        {"new colour leads the unpinned ones",
         {pinned(1), recent(2), recent(3)},
         9,
         {pinned(1), recent(9), recent(2), recent(3)}},
        {"the oldest unpinned colour goes",
         {recent(1), recent(2), recent(3), recent(4), recent(5)},
         9,
         {recent(9), recent(1), recent(2), recent(3), recent(4)}},
        {"four pinned: the new colour replaces the unpinned one",
         {pinned(1), pinned(2), pinned(3), pinned(4), recent(5)},
         9,
         {pinned(1), pinned(2), pinned(3), pinned(4), recent(9)}},
        {"five pinned: no room for a new colour",
         {pinned(1), pinned(2), pinned(3), pinned(4), pinned(5)},
         9,
         {pinned(1), pinned(2), pinned(3), pinned(4), pinned(5)}},
        {"a re-picked pinned colour leads the pinned ones and keeps its pin",
         {pinned(1), pinned(2), pinned(3), recent(4)},
         3,
         {pinned(3), pinned(1), pinned(2), recent(4)}},
        {"a re-picked unpinned colour leads the unpinned ones",
         {pinned(1), recent(2), recent(3), recent(4)},
         4,
         {pinned(1), recent(4), recent(2), recent(3)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        store(c.before);
        auto history = load();
        history->add(grey(c.added));
        EXPECT_EQ(history->items(), c.after);
        EXPECT_EQ(history->latest(), grey(c.added));
        // What was written is what the next start loads.
        EXPECT_EQ(load()->items(), c.after);
        EXPECT_EQ(load()->latest(), grey(c.added));
    }
}

TEST_F(ColorHistoryTest, NothingIsWrittenWhileNothingChanges)
{
    store({recent(1), recent(2)});
    auto history = load();
    countWrites();

    // The first colour again: the list stands; only the latest colour is new.
    history->add(grey(1));
    EXPECT_EQ(writes.value(ColorHistory::recentColorsKey()), 0);
    EXPECT_EQ(writes.value(ColorHistory::lastColorKey()), 1);
    // And once it is the latest too, nothing at all.
    history->add(grey(1));
    EXPECT_EQ(writes.size(), 1);
    EXPECT_EQ(writes.value(ColorHistory::lastColorKey()), 1);

    // Pinning a colour that is not listed changes nothing either.
    history->togglePin(grey(77));
    EXPECT_EQ(writes.value(ColorHistory::recentColorsKey()), 0);

    // Observers hear of a change, and only of a change.
    int changes = 0;
    Observer observer;
    observer.follow([&] {
        (void)history->items();
        ++changes;
    });
    history->add(grey(1));
    EXPECT_EQ(changes, 1);
    history->add(grey(2));
    EXPECT_EQ(changes, 2);
}

TEST_F(ColorHistoryTest, PinningReordersWithoutTrimming)
{
    store({pinned(1), recent(2), recent(3), recent(4), recent(5)});
    auto history = load();
    // Pinning the last unpinned colour puts it right behind the pinned ones.
    history->togglePin(grey(5));
    EXPECT_EQ(history->items(), (QList<RecentColor>{pinned(1), pinned(5), recent(2), recent(3), recent(4)}));
    // A newly pinned colour lands among the pinned ones by its old place: behind 5, which stood before it.
    history->togglePin(grey(2));
    EXPECT_EQ(history->items(), (QList<RecentColor>{pinned(1), pinned(5), pinned(2), recent(3), recent(4)}));

    store({pinned(1), recent(2)});
    history = load();
    // Unpinning the only pinned colour leaves it first, as the first unpinned one.
    history->togglePin(grey(1));
    EXPECT_EQ(history->items(), (QList<RecentColor>{recent(1), recent(2)}));
    EXPECT_EQ(load()->items(), (QList<RecentColor>{recent(1), recent(2)}));
}

TEST_F(ColorHistoryTest, ClearingRemovesBothKeys)
{
    auto history = load();
    history->add(grey(1));
    history->togglePin(grey(1));
    ASSERT_TRUE(defaults->contains(ColorHistory::recentColorsKey()));
    ASSERT_TRUE(defaults->contains(ColorHistory::lastColorKey()));

    history->clear();
    EXPECT_TRUE(history->items().isEmpty());
    EXPECT_EQ(history->latest(), std::nullopt);
    EXPECT_FALSE(defaults->contains(ColorHistory::recentColorsKey()));
    EXPECT_FALSE(defaults->contains(ColorHistory::lastColorKey()));

    // The next start: empty, also from the file itself.
    auto reopened = defaults.reopen();
    ColorHistory restarted(*reopened);
    EXPECT_TRUE(restarted.items().isEmpty());
    EXPECT_EQ(restarted.latest(), std::nullopt);
}

TEST_F(ColorHistoryTest, TheStoredFormSurvivesARestartOfTheFile)
{
    auto history = load();
    history->add(PickedColor{255, 128, 0});
    history->add(PickedColor{0, 0, 255});
    history->togglePin(PickedColor{255, 128, 0});
    EXPECT_EQ(defaults->object(ColorHistory::recentColorsKey()),
              QVariant(QVariantList{stored(QStringLiteral("#FF8000"), true),
                                    stored(QStringLiteral("#0000FF"), false)}));
    EXPECT_EQ(defaults->string(ColorHistory::lastColorKey()), QStringLiteral("#0000FF"));

    auto reopened = defaults.reopen();
    ColorHistory restarted(*reopened);
    EXPECT_EQ(restarted.items(),
              (QList<RecentColor>{{PickedColor{255, 128, 0}, true}, {PickedColor{0, 0, 255}, false}}));
    EXPECT_EQ(restarted.latest(), (PickedColor{0, 0, 255}));
}

TEST_F(ColorHistoryTest, HostileStoredValuesLoadWhatIsUsableAndAreLeftAlone)
{
    const QVariantList list{
        QStringLiteral("#112233"),                                    // not a dictionary
        stored(42),                                                   // hex not a string
        QVariantMap{{QStringLiteral("pinned"), true}},                // no hex
        stored(QStringLiteral("#GG8000"), true),                      // not hexadecimal
        stored(QStringLiteral("  #ff8000\n"), QStringLiteral("yes")), // pin not a Boolean: unpinned
        stored(QStringLiteral("#FF8000"), true),                      // the same colour again: the first wins
        stored(QStringLiteral("#000001"), true),
        stored(QStringLiteral("#000002")),
        stored(QStringLiteral("#000003"), 1), // a number is no Boolean
        stored(QStringLiteral("#000004")),
        stored(QStringLiteral("#000005")),
        stored(QStringLiteral("#000006")),
        QVariantList{stored(QStringLiteral("#000007"))},
    };
    defaults->set(ColorHistory::recentColorsKey(), list);
    defaults->set(ColorHistory::lastColorKey(), QStringLiteral("red"));
    countWrites();

    auto history = load();
    // Pinned first, then trimmed to five.
    EXPECT_EQ(history->items(), (QList<RecentColor>{{PickedColor{0, 0, 1}, true},
                                                    {PickedColor{255, 128, 0}, false},
                                                    {PickedColor{0, 0, 2}, false},
                                                    {PickedColor{0, 0, 3}, false},
                                                    {PickedColor{0, 0, 4}, false}}));
    EXPECT_EQ(history->latest(), std::nullopt);
    EXPECT_TRUE(writes.isEmpty());
    EXPECT_EQ(defaults->object(ColorHistory::recentColorsKey()), QVariant(list));

    // Not a list at all, or a last colour that is not a string.
    for (const QVariant& value :
         {QVariant(QStringLiteral("#FF8000")), QVariant(7),
          QVariant(QVariantMap{{QStringLiteral("hex"), QStringLiteral("#FF8000")}})}) {
        defaults->set(ColorHistory::recentColorsKey(), value);
        defaults->set(ColorHistory::lastColorKey(), value);
        EXPECT_TRUE(load()->items().isEmpty());
        EXPECT_EQ(
            load()->latest(),
            (value.typeId() == QMetaType::QString ? std::optional(PickedColor{255, 128, 0}) : std::nullopt));
    }

    // The next change writes the list as it loaded, plus the change.
    defaults->set(ColorHistory::recentColorsKey(), list);
    history = load();
    history->add(PickedColor{0, 0, 4});
    EXPECT_EQ(defaults->object(ColorHistory::recentColorsKey()).toList().size(), 5);
    EXPECT_EQ(load()->items().at(1), (RecentColor{PickedColor{0, 0, 4}, false}));
}

TEST(ColorHistoryRules, TrimmingKeepsPinnedEntriesOverUnpinnedOnes)
{
    using L = QList<RecentColor>;
    // Short lists come back as they are, in their own order.
    EXPECT_EQ(ColorHistory::trimmed(L{recent(1), pinned(2)}, 5), (L{recent(1), pinned(2)}));
    EXPECT_EQ(ColorHistory::trimmed(L{recent(1), pinned(2), recent(3), pinned(4)}, 3),
              (L{pinned(2), pinned(4), recent(1)}));
    EXPECT_EQ(ColorHistory::trimmed(L{pinned(1), pinned(2), pinned(3), recent(4)}, 2),
              (L{pinned(1), pinned(2)}));
    EXPECT_EQ(ColorHistory::pinnedFirst(L{recent(1), pinned(2), recent(3), pinned(4)}),
              (L{pinned(2), pinned(4), recent(1), recent(3)}));
}
