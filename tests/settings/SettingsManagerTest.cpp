/*
 * Drives SettingsManager against a defaults store in a temporary file and checks what it reads,
 * writes and announces. A typical test seeds raw values into the store, calls open() to load the
 * manager, and then compares getters, the recorded keys and the number of observer runs. Seeding
 * has to come before open(), because loading happens there and so does the start of the recording.
 * The restart tests build a second manager on the reopened store, so that they see only what
 * reached it in stored form.
 */
#include "settings/SettingsManager.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>

#include <cmath>

using namespace lumrik;

namespace {

// A store over a temporary defaults file and a private notification centre, with what gets written.
struct Fixture {
    // Declared ahead of the manager so that it is destroyed after it; the manager is constructed
    // on this store.
    test::TempDefaults defaults;
    // Keys in the order the store reported them from open() onwards. Removals are reported too, so
    // a key in this list need not exist in the store.
    QStringList written;
    std::unique_ptr<SettingsManager> settings;

    // Connects before the manager is constructed, so writes made during loading are recorded. Keys
    // seeded before this call do not appear in the list.
    void open()
    {
        QObject::connect(&*defaults, &UserDefaults::changed, [this](const QString& key) { written << key; });
        settings = std::make_unique<SettingsManager>(*defaults);
    }
};

// Returns how many times read was run again because of act. The observer runs its function once
// when it is constructed, which lifts the counter from -1 to 0, so a single change gives 1. Only
// what read consults is tracked, so the setting under test has to be called inside it. The counter
// is returned as soon as act ends, so only reruns that happen during act are counted.
int changesWhile(const std::function<void()>& read, const std::function<void()>& act)
{
    int changes = -1; // the first run is the initial read
    Observer observer([&] {
        read();
        ++changes;
    });
    act();
    return changes;
}

} // namespace

TEST(SettingsManager, LoadingWritesAndPostsNothingExceptItsNormalisations)
{
    Fixture f;
    // Both switches hold a proper bool, so loading has nothing to correct and neither key may show
    // up as written.
    f.defaults->set(QStringLiteral("menuBarIconEnabled"), false);
    f.defaults->set(QStringLiteral("keepAwakeDisplayOn"), false);
    // 100 is not one of the two accepted intervals, so loading replaces it with 120 and the key is
    // recorded.
    f.defaults->set(QStringLiteral("cryptoRefreshInterval"), 100.0);
    // An obsolete key: loading removes it, and the removal is what puts it on the list.
    f.defaults->set(QStringLiteral("musicShowControls"), true);
    f.open();
    EXPECT_TRUE(f.settings->isLoaded());
    EXPECT_FALSE(f.settings->menuBarIconEnabled());
    EXPECT_FALSE(f.settings->keepAwakeDisplayOn());
    // The whole list is compared, so a stray write or a different order, such as the removal
    // coming before the correction, fails here.
    EXPECT_EQ(f.written,
              (QStringList{QStringLiteral("cryptoRefreshInterval"), QStringLiteral("musicShowControls")}));
    EXPECT_FALSE(f.defaults->contains(QStringLiteral("musicShowControls")));
}

TEST(SettingsManager, AssigningTheSameValueWritesAgainButNotifiesNoObserver)
{
    Fixture f;
    f.open();
    // With the key gone beforehand, finding true under it at the end proves that the assignment
    // wrote it.
    f.defaults->remove(QStringLiteral("cryptoShowChange"));
    f.written.clear();
    const int changes = changesWhile([&] { (void)f.settings->cryptoShowChange(); },
                                     [&] { f.settings->cryptoShowChange.set(true); });
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(f.written, QStringList{QStringLiteral("cryptoShowChange")});
    EXPECT_EQ(f.defaults->boolValue(QStringLiteral("cryptoShowChange")), true);
}

TEST(SettingsManager, AnUnchangedAssignmentIsStoredAndFollowedButIsNoChange)
{
    Fixture f;
    f.open();
    f.written.clear(); // what loading tidied
    SettingsManager& s = *f.settings;
    // Assigns a setting its own current value and expects one assignment but no change. The
    // parameter is generic because the settings passed in do not all hold the same type.
    const auto again = [&](auto& setting) {
        int assignments = 0;
        // With two functions, the first says what to follow and the second runs for each event.
        // The second does not run at the start, so this counter begins at 0 where the one in
        // changesWhile begins at -1.
        Observer follower([&] { setting.trackAssignments(); }, [&] { ++assignments; });
        const int changes = changesWhile([&] { (void)setting(); }, [&] { setting.set(setting()); });
        EXPECT_EQ(assignments, 1) << setting.key().toStdString();
        EXPECT_EQ(changes, 0) << setting.key().toStdString();
    };
    again(s.menuBarIconEnabled);
    again(s.globalShortcutEnabled);
    again(s.quitAllEnabled);
    again(s.keepAwakeLowBatteryPercent);
    again(s.colorPickerShortcutEnabled);
    again(s.cryptoEnabled);
    // Each setting is written exactly once, in the order of the calls above, although no value
    // changed.
    EXPECT_EQ(f.written,
              (QStringList{QStringLiteral("menuBarIconEnabled"), QStringLiteral("globalShortcutEnabled"),
                           QStringLiteral("quitAllEnabled"), QStringLiteral("keepAwakeLowBatteryPercent"),
                           QStringLiteral("colorPickerShortcutEnabled"), QStringLiteral("cryptoEnabled")}));
}

TEST(SettingsManager, EveryStoredAssignmentIsFollowedAheadOfTheValuesObservers)
{
    Fixture f;
    f.open();
    SettingsManager& s = *f.settings;
    QStringList seen;
    // Created before the assignment observer, so the order checked below cannot come from the
    // order in which the two were registered.
    Observer value([&] {
        (void)s.globalShortcut();
        seen << QStringLiteral("value");
    });
    Observer assignments([&] { s.globalShortcut.trackAssignments(); },
                         [&] { seen << QStringLiteral("assigned"); });
    // Drops the entry left by the value observer's initial run.
    seen.clear();
    s.globalShortcut.set(s.globalShortcut());
    EXPECT_EQ(seen, QStringList{QStringLiteral("assigned")}) << "the same value is an assignment, no change";
    seen.clear();
    // Differs from the default shortcut, so this is both an assignment and a change, and followers
    // of assignments must hear of it first.
    s.globalShortcut.set(ShortcutSpec{12, ShortcutSpec::kCommand, QStringLiteral("Q")});
    EXPECT_EQ(seen, (QStringList{QStringLiteral("assigned"), QStringLiteral("value")}));

    // A value that skips unchanged assignments announces none of them.
    int sizes = 0;
    Observer size([&] { s.closedNotchSize.trackAssignments(); }, [&] { ++sizes; });
    s.closedNotchSize.set(s.closedNotchSize());
    EXPECT_EQ(sizes, 0);
    // Only flush differs from the current value, and that is enough to count as an assignment.
    s.closedNotchSize.set({0, 0, false});
    EXPECT_EQ(sizes, 1);
}

// NaN is unequal even to itself, so a comparison of old and new value never finds them the same.
// The second assignment therefore reruns the reader just as the first does, which gives 2 and not
// 1.
TEST(SettingsManager, NaNAlwaysCountsAsAChange)
{
    Fixture f;
    f.open();
    const int changes = changesWhile([&] { (void)f.settings->animationSpeed(); },
                                     [&] {
                                         f.settings->animationSpeed.set(std::nan(""));
                                         f.settings->animationSpeed.set(std::nan(""));
                                     });
    EXPECT_EQ(changes, 2);
}

TEST(SettingsManager, DerivedValuesObserveOnlyWhatTheyConsult)
{
    Fixture f;
    f.open();
    SettingsManager& s = *f.settings;

    // While both share a page, the stocks' own switch has no say: it is on here, yet the result is
    // off because crypto is off.
    s.separateCryptoAndStocks.set(false);
    s.stocksEnabled.set(true);
    s.cryptoEnabled.set(false);
    EXPECT_FALSE(s.effectiveStocksEnabled()) << "follows cryptoEnabled while stocks share the crypto page";
    s.separateCryptoAndStocks.set(true);
    s.stocksEnabled.set(false);
    // The closed-notch switch is on but does not suffice, since stocks themselves are switched
    // off.
    s.stocksShowInClosedNotch.set(true);
    EXPECT_FALSE(s.effectiveStocksShowInClosedNotch());

    s.keepAwakeStopOnLowBattery.set(false);
    s.keepAwakeLowBatteryPercent.set(30);
    // A missing percent stands for the stop being off, even though 30 is set.
    EXPECT_EQ(s.keepAwakeStopConditions(), (KeepAwakeStopConditions{std::nullopt, false}));
    EXPECT_EQ(changesWhile([&] { (void)s.keepAwakeStopConditions(); },
                           [&] { s.keepAwakeLowBatteryPercent.set(50); }),
              0)
        << "the percent is not consulted while the low-battery stop is off";
    s.keepAwakeStopOnLowBattery.set(true);
    // The 50 was assigned while nothing consulted it; it was kept all the same and shows as soon
    // as the stop is on.
    EXPECT_EQ(s.keepAwakeStopConditions().lowBatteryPercent, 50);

    s.batteryAlertLowEnabled.set(true);
    // Only the low alert was switched on, so this also shows that the other two are off by
    // default.
    EXPECT_EQ(s.batteryAlerts(), (BatteryAlertOptions{false, true, false}));

    EXPECT_TRUE(s.interactionIsDefault());
    s.hoverOpenDelay.set(0.5);
    EXPECT_FALSE(s.interactionIsDefault());
    // Relies on hoverOpenDelay still differing from its default. The comparison ends there,
    // hapticsEnabled is never read, and the observer does not depend on it. With all three at
    // their defaults the same assignment would give 1.
    EXPECT_EQ(changesWhile([&] { (void)s.interactionIsDefault(); }, [&] { s.hapticsEnabled.set(false); }), 0)
        << "stops at the first setting that differs";
    // Has to restore haptics as well, which the check above switched off.
    s.resetInteraction();
    EXPECT_TRUE(s.interactionIsDefault());
}

TEST(SettingsManager, ResetInteractionWritesEvenWhenNothingChanges)
{
    Fixture f;
    f.open();
    // Removes what loading recorded, so that the list below holds only the writes of the reset.
    f.written.clear();
    const int changes = changesWhile([&] { (void)f.settings->interactionIsDefault(); },
                                     [&] { f.settings->resetInteraction(); });
    EXPECT_EQ(changes, 0);
    // The reset assigns its three settings in this order without first checking whether they
    // differ.
    EXPECT_EQ(f.written, (QStringList{QStringLiteral("hoverOpenDelay"), QStringLiteral("animationSpeed"),
                                      QStringLiteral("hapticsEnabled")}));
}

TEST(SettingsManager, RefreshIntervalsReadBackAsSixtyOrOneTwenty)
{
    struct Case {
        // An invalid variant means that the key is not set at all.
        QVariant stored;
        double expected;
        // Whether loading is expected to store the corrected number under the key.
        bool writtenBack;
    };
    // 30 and 90 become 60 while 100 becomes 120, so the midpoint goes down. A number that needed
    // correcting is written back, and NaN is treated the same way, becoming 60. 120 is accepted as
    // a double or an integer and left alone. The text "120" is not taken for a number: it reads as
    // the default 60 but stays in the store untouched, as does a missing key.
    const Case cases[] = {
        {30.0, 60, true},         {90.0, 60, true},        {100.0, 120, true},
        {120.0, 120, false},      {120, 120, false},       {QStringLiteral("120"), 60, false},
        {std::nan(""), 60, true}, {QVariant(), 60, false},
    };
    for (const Case& c : cases) {
        Fixture f;
        if (c.stored.isValid())
            f.defaults->set(QStringLiteral("cryptoRefreshInterval"), c.stored);
        f.defaults->set(QStringLiteral("stocksRefreshInterval"), 300.0);
        f.open();
        EXPECT_EQ(f.settings->cryptoRefreshInterval(), c.expected) << c.stored.toString().toStdString();
        EXPECT_EQ(f.written.contains(QStringLiteral("cryptoRefreshInterval")), c.writtenBack)
            << c.stored.toString().toStdString();
        // The stocks interval is brought to an accepted value on reading only: the getter gives
        // 120 while the store keeps 300.
        EXPECT_EQ(f.settings->stocksRefreshInterval(), 120);
        EXPECT_EQ(f.defaults->number(QStringLiteral("stocksRefreshInterval")), 300.0) << "never written back";
    }
}

TEST(SettingsManager, ListsAndModesReadBackByTheirRules)
{
    {
        Fixture f;
        f.open();
        EXPECT_EQ(f.settings->trackedCryptoIds(), SettingsManager::defaultTrackedCryptoIds());
    }
    {
        Fixture f;
        // An empty JSON array is a stored choice of no coins and must not be confused with a
        // missing key, which gives the default list.
        f.defaults->set(QStringLiteral("trackedCryptoIds"), QByteArray("[]"));
        // The lower-case name matches no mode and falls back to Auto; the next block stores
        // "Music" and gets that mode.
        f.defaults->set(QStringLiteral("notchDisplayMode"), QStringLiteral("music"));
        f.open();
        EXPECT_TRUE(f.settings->trackedCryptoIds().isEmpty());
        EXPECT_EQ(f.settings->notchDisplayMode(), NotchDisplayMode::Auto);
    }
    {
        Fixture f;
        f.defaults->set(QStringLiteral("trackedCryptoIds"),
                        QStringList{QStringLiteral("BTC")}); // a plain list, as the file keeps lists now
        f.defaults->set(QStringLiteral("notchDisplayMode"), QStringLiteral("Music"));
        // 25 is not an accepted percent and reads as 20.
        f.defaults->set(QStringLiteral("keepAwakeLowBatteryPercent"), 25);
        f.open();
        EXPECT_EQ(f.settings->trackedCryptoIds(), QStringList{QStringLiteral("BTC")});
        EXPECT_EQ(f.settings->notchDisplayMode(), NotchDisplayMode::Music);
        EXPECT_EQ(f.settings->keepAwakeLowBatteryPercent(), 20);
    }
}

TEST(SettingsManager, AssignmentsPersistAcrossARestartInTheirStoredForms)
{
    Fixture f;
    f.open();
    f.settings->trackedCryptoIds.set({QStringLiteral("ETH"), QStringLiteral("BTC")});
    f.settings->notchDisplayMode.set(NotchDisplayMode::Crypto);
    // Zero is a real value here and must not come back as the default after the restart.
    f.settings->cryptoCycleInterval.set(0);
    f.settings->clipboardHistorySize.set(10);
    f.settings->cryptoCurrency.set(QStringLiteral("EUR"));

    // The ids are written as JSON bytes in the order given, although a plain string list is
    // accepted on reading too. The mode is written by its name.
    EXPECT_EQ(f.defaults->data(QStringLiteral("trackedCryptoIds")), QByteArray("[\"ETH\",\"BTC\"]"));
    EXPECT_EQ(f.defaults->string(QStringLiteral("notchDisplayMode")), QStringLiteral("Crypto"));

    // The first manager is still alive at this point, so the values must have been stored by the
    // assignments and not by its destructor.
    auto reopened = f.defaults.reopen();
    SettingsManager again(*reopened);
    EXPECT_EQ(again.trackedCryptoIds(), (QStringList{QStringLiteral("ETH"), QStringLiteral("BTC")}));
    EXPECT_EQ(again.notchDisplayMode(), NotchDisplayMode::Crypto);
    EXPECT_EQ(again.cryptoCycleInterval(), 0);
    EXPECT_EQ(again.clipboardHistorySize(), 10);
    EXPECT_EQ(again.cryptoCurrency(), QStringLiteral("EUR"));
}

TEST(SettingsManager, EmptyDefaultsGiveEveryDefaultAndWriteNothing)
{
    Fixture f;
    f.open();
    const SettingsManager& s = *f.settings;
    // The removal is reported although the store never held the key. Tests that compare the whole
    // list of later writes therefore clear it after open().
    EXPECT_EQ(f.written, QStringList{QStringLiteral("musicShowControls")})
        << "only the obsolete key is removed";
    // Adding or removing a setting changes this number.
    EXPECT_EQ(s.allSettings().size(), 88u);
    for (const bool added : {s.desktopShortcutAdded(), s.quitAllDesktopShortcutAdded(),
                             s.keepAwakeDesktopShortcutAdded(), s.colorPickerDesktopShortcutAdded()})
        EXPECT_FALSE(added) << "nothing is added to the desktop unasked";
    EXPECT_EQ(s.closedNotchWidth(), ClosedNotchWidthPreference::Full);
    EXPECT_EQ(s.closedNotchSize(), ClosedNotchSize{});
    EXPECT_EQ(s.notchBackground(), NotchBackground::Normal);
    EXPECT_EQ(s.notchIconArrangement(), NotchIconArrangement::defaultArrangement());
    EXPECT_EQ(s.notchDisplayPreferences(), NotchDisplayPreferences{});
    // The fields of a shortcut are the key code, the modifiers and the label.
    EXPECT_EQ(s.globalShortcut(), (ShortcutSpec{45, 0x180000, QStringLiteral("N")}));
    EXPECT_EQ(s.quitAllShortcut(), (ShortcutSpec{12, 0x1C0000, QStringLiteral("Q")}));
    // Key code 0 belongs to a real key, so it cannot be used to mean that no key is set.
    EXPECT_EQ(s.keepAwakeShortcut(), (ShortcutSpec{0, 0x1C0000, QStringLiteral("A")}));
    EXPECT_EQ(s.colorPickerShortcut(), (ShortcutSpec{8, 0x1C0000, QStringLiteral("C")}));
    EXPECT_EQ(s.notificationSound(), NotchNotificationSoundChoice::Morse);
    EXPECT_EQ(s.quitAllAfterAction(), QuitAllAfterAction::Sleep);
    EXPECT_EQ(s.keepAwakeDuration(), KeepAwakeDuration::OneHour);
    // Counted in minutes from midnight, 1080 is 18 times 60, or six in the evening.
    EXPECT_EQ(s.keepAwakeUntilMinute(), 1080);
    EXPECT_EQ(s.colorPickerFormat(), ColorCopyFormat::Hex);
    EXPECT_EQ(s.intelligenceRunPolicy(), IntelligenceRunPolicy::Always);
    EXPECT_TRUE(s.intelligenceTranslateTarget().isEmpty());
    EXPECT_TRUE(s.faceUnlockCamera().isAutomatic());
    // This setting is optional and has no value until one is stored.
    EXPECT_FALSE(s.converterDefaultFromId());
    EXPECT_EQ(s.clipboardHistorySize(), 30);
    EXPECT_TRUE(s.clipboardHideWhileSharing());
    EXPECT_TRUE(s.lockScreenNotchEnabled());
    EXPECT_FALSE(s.faceUnlockEnabled());
}

TEST(SettingsManager, StoredValuesReadBackLeniently)
{
    // Stored values of every kind: a key, what it holds, and what the setting reads back as.
    struct Case {
        // Several cases may share a key, since each one gets a store of its own.
        const char* key;
        QVariant stored;
        // A predicate rather than an expected value, because the getters return different types.
        std::function<bool(const SettingsManager&)> check;
    };
    // Makes the predicate for a sound. The choice is captured by value because the predicate is
    // called long after this function has returned.
    const auto sound = [](NotchNotificationSoundChoice c) {
        return [c](const SettingsManager& s) { return s.notificationSound() == c; };
    };
    // Bool settings want a real bool: 0 and the text "false" both leave the default true. Names
    // match by case, so "Liquid Glass" is found and "liquid glass" is not. Minutes are held
    // between 0 and 1439: 2000 gives 1439 and -5 gives 0. The value 1 << 40 also gives 1439, where
    // cutting it to 32 bits first would give 0. The text "600" is no number and gives the default
    // 1080. A history size of 25 and a cycle interval of -3 are kept as they are. One wrong
    // element empties the whole keep-open list.
    const Case cases[] = {
        {"cryptoShowChange", 0, [](const SettingsManager& s) { return s.cryptoShowChange(); }},
        {"hapticsEnabled", QStringLiteral("false"),
         [](const SettingsManager& s) { return s.hapticsEnabled(); }},
        {"animationSpeed", true, [](const SettingsManager& s) { return s.animationSpeed() == 1.0; }},
        {"cryptoCycleInterval", -3, [](const SettingsManager& s) { return s.cryptoCycleInterval() == -3.0; }},
        {"cryptoCurrency", 5,
         [](const SettingsManager& s) { return s.cryptoCurrency() == QLatin1String("USD"); }},
        {"closedNotchWidth", QStringLiteral("compact"),
         [](const SettingsManager& s) { return s.closedNotchWidth() == ClosedNotchWidthPreference::Full; }},
        {"closedNotchWidth", QStringLiteral("HousingOnly"),
         [](const SettingsManager& s) {
             // This name is known, whereas "compact" in the case before matches nothing and falls
             // back to Full.
             return s.closedNotchWidth() == ClosedNotchWidthPreference::HousingOnly;
         }},
        {"notchBackground", QStringLiteral("liquid glass"),
         [](const SettingsManager& s) { return s.notchBackground() == NotchBackground::Normal; }},
        {"notchBackground", QStringLiteral("Liquid Glass"),
         [](const SettingsManager& s) { return s.notchBackground() == NotchBackground::LiquidGlass; }},
        {"quitAllAfterAction", QStringLiteral("Lock"),
         [](const SettingsManager& s) { return s.quitAllAfterAction() == QuitAllAfterAction::Sleep; }},
        {"quitAllAfterAction", QStringLiteral("nothing"),
         [](const SettingsManager& s) { return s.quitAllAfterAction() == QuitAllAfterAction::Nothing; }},
        {"intelligenceRunPolicy", QStringLiteral("WhenCharging"),
         [](const SettingsManager& s) { return s.intelligenceRunPolicy() == IntelligenceRunPolicy::Always; }},
        {"keepAwakeDuration", QStringLiteral("until"),
         [](const SettingsManager& s) { return s.keepAwakeDuration() == KeepAwakeDuration::UntilTime; }},
        {"keepAwakeUntilMinute", 2000,
         [](const SettingsManager& s) { return s.keepAwakeUntilMinute() == 1439; }},
        {"keepAwakeUntilMinute", -5, [](const SettingsManager& s) { return s.keepAwakeUntilMinute() == 0; }},
        {"keepAwakeUntilMinute", qint64(1) << 40,
         [](const SettingsManager& s) { return s.keepAwakeUntilMinute() == 1439; }},
        {"keepAwakeUntilMinute", QStringLiteral("600"),
         [](const SettingsManager& s) { return s.keepAwakeUntilMinute() == 1080; }},
        {"keepAwakeLowBatteryPercent", 50,
         [](const SettingsManager& s) { return s.keepAwakeLowBatteryPercent() == 50; }},
        {"clipboardHistorySize", 25, [](const SettingsManager& s) { return s.clipboardHistorySize() == 25; }},
        {"clipboardHistorySize", QStringLiteral("10"),
         [](const SettingsManager& s) { return s.clipboardHistorySize() == 30; }},
        {"quitAllKeepOpen", QVariantList{QStringLiteral("a"), 1},
         [](const SettingsManager& s) { return s.quitAllKeepOpen().isEmpty(); }},
        {"converterDefaultFromId", QStringLiteral("EUR"),
         [](const SettingsManager& s) { return s.converterDefaultFromId() == QStringLiteral("EUR"); }},
        {"notificationSound", QStringLiteral("Glass"), sound(NotchNotificationSoundChoice::Glass)},
        {"notificationSound", QStringLiteral("glass"), sound(NotchNotificationSoundChoice::Morse)},
        {"closedNotchSize",
         QVariantMap{{QStringLiteral("width"), 500},
                     {QStringLiteral("height"), -50},
                     {QStringLiteral("flush"), false}},
         [](const SettingsManager& s) {
             // The manager applies the same limits as the value type does on its own, and integers
             // are accepted as well as doubles.
             return s.closedNotchSize() == ClosedNotchSize{120, -12, true};
         }},
        {"closedNotchSize", QStringLiteral("wide"),
         [](const SettingsManager& s) { return s.closedNotchSize() == ClosedNotchSize{}; }},
        {"notchIconArrangement", 7,
         [](const SettingsManager& s) {
             // A plain number decodes to no arrangement, and the manager then supplies the default
             // one.
             return s.notchIconArrangement() == NotchIconArrangement::defaultArrangement();
         }},
        {"faceUnlockCamera", QVariantMap{{QStringLiteral("model"), QStringLiteral("x")}},
         [](const SettingsManager& s) { return s.faceUnlockCamera().isAutomatic(); }},
    };
    for (const Case& c : cases) {
        // A new store for each case keeps one seeded key from affecting the next.
        Fixture f;
        f.defaults->set(QString::fromLatin1(c.key), c.stored);
        f.open();
        EXPECT_TRUE(c.check(*f.settings)) << c.key << " = " << c.stored.toString().toStdString();
        // Only the reading is lenient: a stored 2000 stays 2000 although the getter gives 1439.
        // The crypto refresh interval, which loading does correct, is not among these cases for
        // that reason.
        EXPECT_EQ(f.defaults->object(QString::fromLatin1(c.key)), c.stored) << "loading rewrites nothing";
    }
}

TEST(SettingsManager, SoundFallsBackToTheOlderSwitch)
{
    struct Case {
        QVariant sound;
        QVariant enabled;
        NotchNotificationSoundChoice expected;
    };
    // A known sound name wins whatever the switch says. Without one, a switch of false gives None,
    // and "glass" in lower case counts as no known name. The 0 in the last case is not a bool, so
    // it does not silence anything and the default Morse is used.
    const Case cases[] = {
        {QVariant(), false, NotchNotificationSoundChoice::None},
        {QVariant(), true, NotchNotificationSoundChoice::Morse},
        {QStringLiteral("Glass"), false, NotchNotificationSoundChoice::Glass},
        {QStringLiteral("glass"), false, NotchNotificationSoundChoice::None},
        {QStringLiteral("glass"), 0, NotchNotificationSoundChoice::Morse},
    };
    for (const Case& c : cases) {
        Fixture f;
        if (c.sound.isValid())
            f.defaults->set(QStringLiteral("notificationSound"), c.sound);
        f.defaults->set(QStringLiteral("notificationSoundEnabled"), c.enabled);
        f.open();
        EXPECT_EQ(f.settings->notificationSound(), c.expected) << c.sound.toString().toStdString();
        // The older switch is consulted but stays in the store as it was, unlike the obsolete key
        // that loading removes.
        EXPECT_EQ(f.defaults->object(QStringLiteral("notificationSoundEnabled")), c.enabled);
    }
}

TEST(SettingsManager, ShortcutsNeedAllThreeKeysAndKeepOnlyTheirModifiers)
{
    // Seeds the three keys that together hold one shortcut: globalShortcutKeyCode,
    // globalShortcutModifiers and globalShortcutLabel. An invalid variant leaves its key unset.
    const auto store = [](Fixture& f, QVariant code, QVariant modifiers, QVariant label) {
        for (const auto& [suffix, value] :
             {std::pair{"KeyCode", code}, {"Modifiers", modifiers}, {"Label", label}}) {
            if (value.isValid())
                f.defaults->set(QStringLiteral("globalShortcut") + QLatin1String(suffix), value);
        }
    };
    struct Case {
        QVariant code, modifiers, label;
        ShortcutSpec expected;
    };
    const ShortcutSpec standard = SettingsManager::defaultGlobalShortcut();
    // In the second case 0x890000 is stored and 0x80000 comes back, so bits that are not kept as
    // modifiers are masked off. A missing label, a key code stored as text, or a negative code or
    // modifier value discards all three parts, never leaving a mix of stored and default ones. So
    // does 1 << 33, which would turn into key code 0 if cut to 32 bits. Modifiers of 0 are
    // accepted.
    const Case cases[] = {
        {49, 0x80000, QStringLiteral("Space"), {49, 0x80000, QStringLiteral("Space")}},
        {49, 0x80000 | 0x10000 | 0x800000, QStringLiteral("Space"), {49, 0x80000, QStringLiteral("Space")}},
        {49, 0x80000, QVariant(), standard},
        {QStringLiteral("49"), 0x80000, QStringLiteral("Space"), standard},
        {-1, 0x80000, QStringLiteral("X"), standard},
        {qint64(1) << 33, 0x80000, QStringLiteral("X"), standard},
        {49, -1, QStringLiteral("X"), standard},
        {49, 0, QString(), {49, 0, QString()}},
    };
    for (const Case& c : cases) {
        Fixture f;
        store(f, c.code, c.modifiers, c.label);
        f.open();
        EXPECT_EQ(f.settings->globalShortcut(), c.expected) << c.code.toString().toStdString();
    }
}

TEST(SettingsManager, ShortcutsAndTheValuesThatWriteOnlyOnChange)
{
    Fixture f;
    f.open();
    SettingsManager& s = *f.settings;
    const ShortcutSpec q{12, ShortcutSpec::kCommand, QStringLiteral("Q")};
    s.globalShortcut.set(s.globalShortcut());
    s.quitAllShortcut.set(q);
    s.keepAwakeShortcut.set(s.keepAwakeShortcut());
    s.colorPickerShortcut.set(s.colorPickerShortcut());
    // Each part is stored under its own key, made from the setting's name and a suffix.
    EXPECT_EQ(f.defaults->integer(QStringLiteral("quitAllShortcutModifiers")), ShortcutSpec::kCommand);
    EXPECT_EQ(f.defaults->string(QStringLiteral("quitAllShortcutLabel")), QStringLiteral("Q"));

    f.written.clear();
    // These three settings compare before they write, so assigning the value they already hold
    // never reaches the store.
    s.closedNotchSize.set({});
    s.notchDisplayPreferences.set({});
    s.notchIconArrangement.set(NotchIconArrangement::defaultArrangement());
    EXPECT_TRUE(f.written.isEmpty()) << "an equal value writes nothing";

    // Differs from the default by flush alone, which is enough for the dictionary to be stored and
    // gives the next step a key to remove.
    s.closedNotchSize.set({0, 0, false});
    EXPECT_TRUE(f.defaults->dictionary(QStringLiteral("closedNotchSize")));
    // Going back to the default deletes the key instead of storing a default dictionary.
    s.closedNotchSize.set({});
    EXPECT_FALSE(f.defaults->contains(QStringLiteral("closedNotchSize"))) << "removed at the default";
    NotchDisplayPreferences preferences;
    preferences.builtInOnly = true;
    // The first assignment changes the value and reruns the reader; the second one is equal and is
    // skipped.
    EXPECT_EQ(changesWhile([&] { (void)s.notchDisplayPreferences(); },
                           [&] {
                               s.notchDisplayPreferences.set(preferences);
                               s.notchDisplayPreferences.set(preferences);
                           }),
              1);

    f.written.clear();
    const auto camera =
        FaceCameraPreference::forDevice(QStringLiteral("c1"), QStringLiteral("m"), QStringLiteral("n"));
    // The camera setting does not skip equal values, so two assignments give two writes.
    s.faceUnlockCamera.set(camera);
    s.faceUnlockCamera.set(camera);
    EXPECT_EQ(f.written,
              (QStringList{QStringLiteral("faceUnlockCamera"), QStringLiteral("faceUnlockCamera")}));
    s.faceUnlockCamera.set(FaceCameraPreference::automatic());
    EXPECT_FALSE(f.defaults->contains(QStringLiteral("faceUnlockCamera")));

    s.converterDefaultFromId.set(QStringLiteral("BTC"));
    // Clearing an optional setting removes its key, so that it has no value after the next load
    // either.
    s.converterDefaultFromId.set(std::nullopt);
    EXPECT_FALSE(f.defaults->contains(QStringLiteral("converterDefaultFromId")));
}

TEST(SettingsManager, StructuredValuesPersistAcrossARestart)
{
    Fixture f;
    f.open();
    SettingsManager& s = *f.settings;
    NotchDisplayPreferences preferences;
    preferences.styles.insert(QStringLiteral("7"), NotchDisplayStyle::Island);
    // An empty map of height offsets is not stored at all, so it takes an entry to show that they
    // survive, here with a negative number.
    preferences.islandHeightOffsets.insert(QStringLiteral("7"), -4);
    // Moves settings to the leading side and lets the repair fill in the rest, which gives a
    // complete arrangement that differs from the default.
    auto arrangement = NotchIconArrangement::normalized({NotchNavigationItem::settings()}, {});
    s.notchDisplayPreferences.set(preferences);
    s.notchIconArrangement.set(arrangement);
    // Both numbers lie within the limits, so they must come back exactly and not clamped.
    s.closedNotchSize.set({-20, 4, true});
    s.globalShortcut.set({49, 0x80000, QStringLiteral("Space")});
    s.intelligenceRunPolicy.set(IntelligenceRunPolicy::WhenCharging);
    s.notificationSound.set(NotchNotificationSoundChoice::None);
    s.faceUnlockCamera.set(
        FaceCameraPreference::forDevice(QStringLiteral("c"), QString(), QStringLiteral("Cam")));

    auto reopened = f.defaults.reopen();
    SettingsManager again(*reopened);
    EXPECT_EQ(again.notchDisplayPreferences(), preferences);
    EXPECT_EQ(again.notchIconArrangement(), arrangement);
    EXPECT_EQ(again.closedNotchSize(), (ClosedNotchSize{-20, 4, true}));
    // Compared with the first manager's live value, so the written form and the reading of it have
    // to agree.
    EXPECT_EQ(again.globalShortcut(), s.globalShortcut());
    EXPECT_EQ(again.intelligenceRunPolicy(), IntelligenceRunPolicy::WhenCharging);
    EXPECT_EQ(again.notificationSound(), NotchNotificationSoundChoice::None);
    EXPECT_EQ(again.faceUnlockCamera(), s.faceUnlockCamera());
}

// Loading (and its normalisations) is the program's own writing; a setting assigned afterwards is the user's
// change, after which the settings' last good copy follows the file again.
TEST(SettingsManager, AnAssignedSettingLetsTheGoodCopyFollowTheFile)
{
    // Declared first so that the store and the manager are destroyed before the folder is deleted.
    QTemporaryDir folder;
    const QString path = QDir(folder.path()).filePath(QStringLiteral("defaults.conf"));
    // The copy's path is derived from the defaults path, and it has to be in place before the
    // store is constructed on that path. No defaults file exists there yet.
    QFile copy(UserDefaults::goodCopyPath(path));
    ASSERT_TRUE(copy.open(QIODevice::WriteOnly));
    copy.write(UserDefaults::encodeFile({{QStringLiteral("cryptoRefreshInterval"), 100.0},
                                         {QStringLiteral("cryptoCurrency"), QStringLiteral("EUR")}}));
    // Closing flushes the buffered bytes to disk, so that the store reads a complete copy.
    copy.close();
    UserDefaults defaults(path);
    // Set on the store directly, not through a setting, so it does not count as the user's change.
    // The 100 forces loading to write its correction to 120, which must not count either.
    defaults.set(QStringLiteral("cryptoRefreshInterval"), 100.0);
    SettingsManager settings(defaults);
    EXPECT_TRUE(defaults.holdsGoodCopy()) << "loading changed no setting of the user's";
    // The default is true, so this is a real change, and one such assignment is enough for the
    // store to let go of the copy.
    settings.cryptoShowChange.set(false);
    EXPECT_FALSE(defaults.holdsGoodCopy());
}
