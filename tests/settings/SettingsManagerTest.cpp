#include "settings/SettingsManager.h"
#include "app/AppNotifications.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>

#include <cmath>

using namespace lumrik;

namespace {

// A store over a temporary defaults file and a private notification centre, with what gets written.
struct Fixture {
    test::TempDefaults defaults;
    NotificationCenter center;
    test::NotificationRecorder posted{center};
    QStringList written;
    std::unique_ptr<SettingsManager> settings;

    void open()
    {
        QObject::connect(&*defaults, &UserDefaults::changed, [this](const QString& key) { written << key; });
        settings = std::make_unique<SettingsManager>(*defaults, center);
    }
};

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
    f.defaults->set(QStringLiteral("menuBarIconEnabled"), false);
    f.defaults->set(QStringLiteral("keepAwakeDisplayOn"), false);
    f.defaults->set(QStringLiteral("cryptoRefreshInterval"), 100.0);
    f.defaults->set(QStringLiteral("musicShowControls"), true);
    f.open();
    EXPECT_TRUE(f.settings->isLoaded());
    EXPECT_FALSE(f.settings->menuBarIconEnabled());
    EXPECT_FALSE(f.settings->keepAwakeDisplayOn());
    EXPECT_TRUE(f.posted.names().isEmpty());
    EXPECT_EQ(f.written,
              (QStringList{QStringLiteral("cryptoRefreshInterval"), QStringLiteral("musicShowControls")}));
    EXPECT_FALSE(f.defaults->contains(QStringLiteral("musicShowControls")));
}

TEST(SettingsManager, AssigningTheSameValueWritesAgainButNotifiesNoObserver)
{
    Fixture f;
    f.open();
    f.defaults->remove(QStringLiteral("cryptoShowChange"));
    f.written.clear();
    const int changes = changesWhile([&] { (void)f.settings->cryptoShowChange(); },
                                     [&] { f.settings->cryptoShowChange.set(true); });
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(f.written, QStringList{QStringLiteral("cryptoShowChange")});
    EXPECT_EQ(f.defaults->boolValue(QStringLiteral("cryptoShowChange")), true);
}

TEST(SettingsManager, NotificationsFollowTheirPostingRule)
{
    Fixture f;
    f.open();
    f.settings->menuBarIconEnabled.set(true); // unchanged: posted all the same
    f.settings->globalShortcutEnabled.set(false);
    f.settings->quitAllEnabled.set(false);
    f.settings->keepAwakeLowBatteryPercent.set(20);
    f.settings->colorPickerShortcutEnabled.set(true);
    f.settings->cryptoEnabled.set(false); // followed by observation only
    EXPECT_EQ(f.posted.names(),
              (QStringList{AppNotifications::shellSettingsChanged(), AppNotifications::shellSettingsChanged(),
                           AppNotifications::quitAllShortcutSettingsChanged(),
                           AppNotifications::keepAwakeSettingsChanged(),
                           AppNotifications::colorPickerSettingsChanged()}));
}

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

    s.separateCryptoAndStocks.set(false);
    s.stocksEnabled.set(true);
    s.cryptoEnabled.set(false);
    EXPECT_FALSE(s.effectiveStocksEnabled()) << "follows cryptoEnabled while stocks share the crypto page";
    s.separateCryptoAndStocks.set(true);
    s.stocksEnabled.set(false);
    s.stocksShowInClosedNotch.set(true);
    EXPECT_FALSE(s.effectiveStocksShowInClosedNotch());

    s.keepAwakeStopOnLowBattery.set(false);
    s.keepAwakeLowBatteryPercent.set(30);
    EXPECT_EQ(s.keepAwakeStopConditions(), (KeepAwakeStopConditions{std::nullopt, false}));
    EXPECT_EQ(changesWhile([&] { (void)s.keepAwakeStopConditions(); },
                           [&] { s.keepAwakeLowBatteryPercent.set(50); }),
              0)
        << "the percent is not consulted while the low-battery stop is off";
    s.keepAwakeStopOnLowBattery.set(true);
    EXPECT_EQ(s.keepAwakeStopConditions().lowBatteryPercent, 50);

    s.batteryAlertLowEnabled.set(true);
    EXPECT_EQ(s.batteryAlerts(), (BatteryAlertOptions{false, true, false}));

    EXPECT_TRUE(s.interactionIsDefault());
    s.hoverOpenDelay.set(0.5);
    EXPECT_FALSE(s.interactionIsDefault());
    EXPECT_EQ(changesWhile([&] { (void)s.interactionIsDefault(); }, [&] { s.hapticsEnabled.set(false); }), 0)
        << "stops at the first setting that differs";
    s.resetInteraction();
    EXPECT_TRUE(s.interactionIsDefault());
}

TEST(SettingsManager, ResetInteractionWritesEvenWhenNothingChanges)
{
    Fixture f;
    f.open();
    f.written.clear();
    const int changes = changesWhile([&] { (void)f.settings->interactionIsDefault(); },
                                     [&] { f.settings->resetInteraction(); });
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(f.written, (QStringList{QStringLiteral("hoverOpenDelay"), QStringLiteral("animationSpeed"),
                                      QStringLiteral("hapticsEnabled")}));
}

TEST(SettingsManager, RefreshIntervalsReadBackAsSixtyOrOneTwenty)
{
    struct Case {
        QVariant stored;
        double expected;
        bool writtenBack;
    };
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
        f.defaults->set(QStringLiteral("trackedCryptoIds"), QByteArray("[]"));
        f.defaults->set(QStringLiteral("trackedStockSymbols"),
                        QStringList{QStringLiteral(" aapl "), QString(), QStringLiteral("ABCDEFGHIJKLMNOP"),
                                    QStringLiteral("brk.b")});
        f.defaults->set(QStringLiteral("notchDisplayMode"), QStringLiteral("music"));
        f.open();
        EXPECT_TRUE(f.settings->trackedCryptoIds().isEmpty());
        EXPECT_EQ(f.settings->trackedStockSymbols(),
                  (QStringList{QStringLiteral("AAPL"), QStringLiteral("BRK.B")}));
        EXPECT_EQ(f.settings->notchDisplayMode(), NotchDisplayMode::Auto);
    }
    {
        Fixture f;
        f.defaults->set(QStringLiteral("trackedCryptoIds"),
                        QStringList{QStringLiteral("BTC")}); // an array, not data
        f.defaults->set(QStringLiteral("notchDisplayMode"), QStringLiteral("Music"));
        f.defaults->set(QStringLiteral("keepAwakeLowBatteryPercent"), 25);
        f.open();
        EXPECT_EQ(f.settings->trackedCryptoIds(), SettingsManager::defaultTrackedCryptoIds());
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
    f.settings->cryptoCycleInterval.set(0);
    f.settings->clipboardHistorySize.set(10);
    f.settings->cryptoCurrency.set(QStringLiteral("EUR"));

    EXPECT_EQ(f.defaults->data(QStringLiteral("trackedCryptoIds")), QByteArray("[\"ETH\",\"BTC\"]"));
    EXPECT_EQ(f.defaults->string(QStringLiteral("notchDisplayMode")), QStringLiteral("Crypto"));

    auto reopened = f.defaults.reopen();
    NotificationCenter center;
    SettingsManager again(*reopened, center);
    EXPECT_EQ(again.trackedCryptoIds(), (QStringList{QStringLiteral("ETH"), QStringLiteral("BTC")}));
    EXPECT_EQ(again.notchDisplayMode(), NotchDisplayMode::Crypto);
    EXPECT_EQ(again.cryptoCycleInterval(), 0);
    EXPECT_EQ(again.clipboardHistorySize(), 10);
    EXPECT_EQ(again.cryptoCurrency(), QStringLiteral("EUR"));
}
