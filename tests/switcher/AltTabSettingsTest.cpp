// The switcher's settings: what a store of any earlier version opens as, and what it holds afterwards.
#include "switcher/AltTabSettings.h"

#include "platform/UserDefaults.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QCoreApplication>

using namespace lumrik;

namespace {

// Runs AltTabSettings over a temporary defaults store and checks both sides: what the object
// reports and which keys the store holds afterwards. The first test is a table in which each row
// fills a new store, opens settings on it, compares, then reopens the store and opens settings
// again, so a converted store must read the same the second time. The second test drives one
// settings object through refused and accepted shortcuts, trigger changes and an observer, so its
// steps rely on the state left by the steps before them.
const ShortcutSpec kAltTab = AltTabSettings::defaultShortcut();
// The same shortcut that shortcutKeys(older, 48, kControl, "⇥") spells out as separate keys, so a
// row can compare what was converted as one value.
const ShortcutSpec kControlTab{48, ShortcutSpec::kControl, QStringLiteral("⇥")};

// One row: the keys stored before opening, then what must come out. The field custom is what
// customShortcut() reports and is filled in even when nothing is written: an empty store reports
// kAltTab while written stays empty.
struct Stored {
    const char* name;
    QVariantMap values;
    AltTabTrigger trigger;
    ShortcutSpec custom;
    bool enabled;
    // The custom-shortcut keys afterwards: none, or the shortcut written there.
    std::optional<ShortcutSpec> written;
    // The text under altTabTrigger after opening. It is compared in every row, so even a store
    // that began empty must hold "command" by then.
    const char* storedTrigger;
};

// Appends KeyCode, Modifiers and Label to the prefix, so "altTabCustom" gives altTabCustomKeyCode
// and so on. It takes plain integers instead of a ShortcutSpec, so a row can store raw values such
// as key code -5.
QVariantMap shortcutKeys(const QString& prefix, qint64 keyCode, qint64 modifiers, const QString& label)
{
    return {{prefix + QStringLiteral("KeyCode"), keyCode},
            {prefix + QStringLiteral("Modifiers"), modifiers},
            {prefix + QStringLiteral("Label"), label}};
}

// The first map is taken by value, so the insert changes only a copy. On a shared key the value
// from b would win; the maps merged below have no key in common.
QVariantMap merged(QVariantMap a, const QVariantMap& b)
{
    a.insert(b);
    return a;
}

} // namespace

TEST(AltTabSettings, OpensEveryEarlierStoreAsItsUserLeftIt)
{
    const QString older = QStringLiteral("altTabShortcut");
    const QString custom = QStringLiteral("altTabCustom");
    // Modifiers are stripped of Shift before they are judged: 0x120000 comes out as kCommand,
    // while Shift alone leaves nothing, so the older keys supply Control+⇥. A key code of -5 is
    // raised to 0 instead of spoiling the shortcut, and the custom keys then win over the older
    // ones. A stored altTabEnabled of whatever value is enough to choose Custom, but a trigger
    // name that is not known is not.
    const QList<Stored> cases = {
        {"nothing stored: Super+Tab", {}, AltTabTrigger::Command, kAltTab, false, std::nullopt, "command"},
        {"only the switch, even off",
         {{QStringLiteral("altTabEnabled"), false}},
         AltTabTrigger::Custom,
         kAltTab,
         false,
         kAltTab,
         "custom"},
        {"the older trigger name",
         {{QStringLiteral("altTabTrigger"), QStringLiteral("option")}},
         AltTabTrigger::Custom,
         kAltTab,
         false,
         kAltTab,
         "custom"},
        {"an unknown trigger and nothing else",
         {{QStringLiteral("altTabTrigger"), QStringLiteral("sideways")}},
         AltTabTrigger::Command,
         kAltTab,
         false,
         std::nullopt,
         "command"},
        {"the older shortcut keys", shortcutKeys(older, 48, ShortcutSpec::kControl, QStringLiteral("⇥")),
         AltTabTrigger::Custom, kControlTab, false, kControlTab, "custom"},
        {"Shift is never part of a stored shortcut",
         merged({{QStringLiteral("altTabTrigger"), QStringLiteral("custom")}},
                shortcutKeys(custom, 48, 0x120000, QStringLiteral("⇥"))),
         AltTabTrigger::Custom, ShortcutSpec{48, ShortcutSpec::kCommand, QStringLiteral("⇥")}, false,
         ShortcutSpec{48, ShortcutSpec::kCommand, QStringLiteral("⇥")}, "custom"},
        {"Shift alone is no shortcut: the older one follows",
         merged(merged({{QStringLiteral("altTabEnabled"), true}},
                       shortcutKeys(custom, 48, ShortcutSpec::kShift, QStringLiteral("⇥"))),
                shortcutKeys(older, 48, ShortcutSpec::kControl, QStringLiteral("⇥"))),
         AltTabTrigger::Custom, kControlTab, true, kControlTab, "custom"},
        {"a negative key code and an empty label",
         merged(merged({{QStringLiteral("altTabTrigger"), QStringLiteral("custom")}},
                       shortcutKeys(custom, -5, ShortcutSpec::kControl, QStringLiteral("x"))),
                shortcutKeys(older, 48, ShortcutSpec::kOption, QString())),
         AltTabTrigger::Custom, ShortcutSpec{0, ShortcutSpec::kControl, QStringLiteral("x")}, false,
         ShortcutSpec{0, ShortcutSpec::kControl, QStringLiteral("x")}, "custom"},
        {"a switch of the wrong type counts as stored",
         {{QStringLiteral("altTabEnabled"), QStringLiteral("yes")}},
         AltTabTrigger::Custom,
         kAltTab,
         false,
         kAltTab,
         "custom"},
    };
    for (const Stored& c : cases) {
        SCOPED_TRACE(c.name);
        // A new store for each row; keys left by one row would otherwise count as stored in the
        // next.
        test::TempDefaults defaults;
        for (auto it = c.values.begin(); it != c.values.end(); ++it)
            defaults->set(it.key(), it.value());
        // Constructed only after all keys are in, because opening a filled store is what the row
        // tests.
        AltTabSettings settings{*defaults};
        EXPECT_EQ(settings.trigger(), c.trigger);
        EXPECT_EQ(settings.customShortcut(), c.custom);
        EXPECT_EQ(settings.isEnabled(), c.enabled);
        // Reads the store and not the object: the row that starts with "option" must have it
        // replaced by "custom", not merely understood.
        EXPECT_EQ(defaults->string(QStringLiteral("altTabTrigger")), QString::fromLatin1(c.storedTrigger));
        EXPECT_EQ(AltTabSettings::storedShortcut(*defaults, custom), c.written);
        // Looks at the raw key too, so the empty result is backed by a missing key and not only by
        // how storedShortcut reads the store.
        if (!c.written) {
            EXPECT_FALSE(defaults->contains(QStringLiteral("altTabCustomLabel")));
        }
        // This holds for every row, also where the older shortcut was passed over in favour of the
        // custom one.
        for (const char* key : {"KeyCode", "Modifiers", "Label"})
            EXPECT_FALSE(defaults->contains(older + QLatin1String(key))) << "the older keys go";

        // The next start reads the same.
        auto reopened = defaults.reopen();
        // The older keys are gone by now, so a shortcut taken from them can only come back through
        // the altTabCustom keys.
        AltTabSettings again{*reopened};
        EXPECT_EQ(again.trigger(), c.trigger);
        EXPECT_EQ(again.customShortcut(), c.custom);
    }
}

TEST(AltTabSettings, RecordedShortcutsAndTheShortcutInForce)
{
    test::TempDefaults defaults;
    AltTabSettings settings{*defaults};
    // A new store has the Command trigger, and under it the shortcut in force is the built-in one,
    // whatever customShortcut() holds.
    EXPECT_EQ(settings.effectiveShortcut(), AltTabSettings::commandShortcut());

    // Refused: no label, or no modifier that can be held.
    EXPECT_FALSE(settings.useShortcut(48, ShortcutSpec::kOption, QString()));
    EXPECT_FALSE(settings.useShortcut(48, ShortcutSpec::kShift, QStringLiteral("⇥")));
    EXPECT_FALSE(defaults->contains(QStringLiteral("altTabCustomLabel")));

    // A custom shortcut is stored and kept for the custom trigger; the trigger stays.
    const ShortcutSpec controlSpace{49, ShortcutSpec::kControl, QStringLiteral("Space")};
    // Shift is dropped from what was recorded: Control with Shift goes in, and the expected
    // controlSpace has Control alone.
    EXPECT_TRUE(
        settings.useShortcut(49, ShortcutSpec::kControl | ShortcutSpec::kShift, QStringLiteral("Space")));
    EXPECT_EQ(settings.customShortcut(), controlSpace);
    EXPECT_EQ(settings.trigger(), AltTabTrigger::Command);
    EXPECT_EQ(AltTabSettings::storedShortcut(*defaults, QStringLiteral("altTabCustom")), controlSpace);
    // Changing the trigger is enough to bring the shortcut into force, because it was kept while
    // the trigger was still Command.
    settings.setTrigger(AltTabTrigger::Custom);
    EXPECT_EQ(settings.effectiveShortcut(), controlSpace);

    // Super+Shift+Tab is the built-in trigger; the custom shortcut stays.
    EXPECT_TRUE(settings.useShortcut(48, ShortcutSpec::kCommand | ShortcutSpec::kShift, QStringLiteral("⇥")));
    EXPECT_EQ(settings.trigger(), AltTabTrigger::Command);
    EXPECT_EQ(settings.customShortcut(), controlSpace);
    EXPECT_EQ(defaults->string(QStringLiteral("altTabTrigger")), QStringLiteral("command"));

    // An equal assignment is written but tells no observer.
    int changes = 0;
    Observer observer;
    // Reading isEnabled() inside the function ties it to that value. Its first run accounts for
    // the single change counted at the end.
    observer.follow([&] {
        (void)settings.isEnabled();
        ++changes;
    });
    // With the key removed, a false found below must have been written by setEnabled(false),
    // although the value in memory was already false.
    defaults->remove(QStringLiteral("altTabEnabled"));
    settings.setEnabled(false);
    EXPECT_EQ(defaults->boolValue(QStringLiteral("altTabEnabled")), false);
    // Gives a queued notification the chance to run; without this the count could be 1 only
    // because a second call was still waiting.
    QCoreApplication::processEvents();
    EXPECT_EQ(changes, 1);
}
