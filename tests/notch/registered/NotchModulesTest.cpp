/*
 * Checks the rules that turn the module switches into what the notch shows: the page that replaces
 * one that is off, the display mode that falls back to automatic, and when the calendar and price
 * alerts count as on. Some tests fill in plain values; others put a SettingsManager over temporary
 * defaults and read the derived answers back. The price alert test also changes a hook that lives
 * outside it, so it has to restore the old one before it ends.
 */
#include "notch/NotchModules.h"
#include "calendar/CalendarModule.h"
#include "calendar/CalendarService.h"
#include "settings/SettingsManager.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

using namespace lumrik;

TEST(NotchModules, AvailableModeFallsBackInOrder)
{
    struct Case {
        const char* name;
        NotchModules modules;
        NotchMode wanted;
        NotchMode expected;
    };
    NotchModules none;
    NotchModules onlyCalendar;
    onlyCalendar.calendar = true;
    // Music is on as well, so the case proves an order and not just a single candidate: Crypto is
    // wanted but off, and Stocks wins over Music.
    NotchModules stocksNotCrypto;
    stocksNotCrypto.stocks = true;
    stocksNotCrypto.music = true;
    NotchModules musicAndConverter;
    musicAndConverter.music = true;
    musicAndConverter.converter = true;
    const Case cases[] = {
        {"nothing on: crypto even though off", none, NotchMode::Music, NotchMode::Crypto},
        {"only calendar", onlyCalendar, NotchMode::Stocks, NotchMode::Calendar},
        {"tray is always available", onlyCalendar, NotchMode::Tray, NotchMode::Tray},
        {"stocks before music", stocksNotCrypto, NotchMode::Crypto, NotchMode::Stocks},
        {"wanted page on", musicAndConverter, NotchMode::Converter, NotchMode::Converter},
        {"music before converter", musicAndConverter, NotchMode::Clipboard, NotchMode::Music},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.modules.availableMode(c.wanted), c.expected) << c.name;
}

TEST(NotchModules, EffectiveDisplayModeFallsBackToAuto)
{
    NotchModules modules;
    modules.crypto = true;
    EXPECT_EQ(modules.effectiveDisplayMode(NotchDisplayMode::Crypto, false), NotchDisplayMode::Auto);
    // The second argument matters for Crypto, which needs it besides its own switch; Music further
    // down is kept with it false.
    EXPECT_EQ(modules.effectiveDisplayMode(NotchDisplayMode::Crypto, true), NotchDisplayMode::Crypto);
    EXPECT_EQ(modules.effectiveDisplayMode(NotchDisplayMode::Music, true), NotchDisplayMode::Auto);
    modules.music = true;
    EXPECT_EQ(modules.effectiveDisplayMode(NotchDisplayMode::Music, false), NotchDisplayMode::Music);
    EXPECT_EQ(modules.effectiveDisplayMode(NotchDisplayMode::Auto, true), NotchDisplayMode::Auto);
}

TEST(NotchModules, CalendarModuleNeedsAccessOrTheTour)
{
    EXPECT_FALSE(showsCalendarModule(true, CalendarAccess::Denied, false));
    EXPECT_FALSE(showsCalendarModule(true, CalendarAccess::NotDetermined, false));
    // Unavailable counts like Granted, unlike Denied. The last argument makes up for missing
    // access, but not for a switch that is off.
    EXPECT_TRUE(showsCalendarModule(true, CalendarAccess::Unavailable, false));
    EXPECT_TRUE(showsCalendarModule(true, CalendarAccess::Granted, false));
    EXPECT_TRUE(showsCalendarModule(true, CalendarAccess::Denied, true));
    EXPECT_FALSE(showsCalendarModule(false, CalendarAccess::Granted, true));
}

TEST(NotchModules, DerivedFromTheSettings)
{
    test::TempDefaults defaults;
    SettingsManager settings(*defaults);
    settings.separateCryptoAndStocks.set(false);
    settings.stocksEnabled.set(true);
    // Stocks are enabled yet not a page of their own while the two are joined; the Crypto page
    // then carries the shared title.
    EXPECT_FALSE(notchModules(settings).stocks);
    EXPECT_EQ(NotchModes::displayTitle(NotchMode::Crypto, settings), QStringLiteral("Markets"));
    EXPECT_EQ(NotchModes::title(NotchMode::Crypto), QStringLiteral("Crypto"));
    settings.separateCryptoAndStocks.set(true);
    EXPECT_TRUE(notchModules(settings).stocks);
    EXPECT_EQ(NotchModes::displayTitle(NotchMode::Crypto, settings), QStringLiteral("Crypto"));

    // The observer's first run brings this to 0, so the two settings changed below end at 2.
    int changes = -1;
    Observer observer([&] {
        (void)notchModules(settings);
        ++changes;
    });
    settings.converterEnabled.set(false);
    settings.colorPickerShowInNotch.set(false);
    EXPECT_EQ(changes, 2);
}

TEST(NotchModules, ActivePriceAlertsNeedTheSwitch)
{
    test::TempDefaults defaults;
    SettingsManager settings(*defaults);
    // The program's hook (any stored alert active) stands in for a test's own, put back at the end.
    auto& hook = notchModuleSources().hasActivePriceAlert;
    // A copy, because hook is a reference and the assignments below overwrite what it refers to.
    const std::function<bool()> programs = hook;
    bool anyActive = true;
    hook = [&anyActive] { return anyActive; };
    EXPECT_TRUE(hasActivePriceAlerts(settings));
    settings.priceAlertsEnabled.set(false);
    EXPECT_FALSE(hasActivePriceAlerts(settings));
    settings.priceAlertsEnabled.set(true);
    anyActive = false;
    EXPECT_FALSE(hasActivePriceAlerts(settings));
    // An empty std::function throws when called, so hasActivePriceAlerts has to test the hook
    // first.
    hook = {};
    EXPECT_FALSE(hasActivePriceAlerts(settings)) << "no hook: no alert";
    hook = programs;
}

TEST(NotchMode, RawValuesRoundTrip)
{
    for (NotchMode mode : NotchModes::allCases)
        EXPECT_EQ(NotchModes::fromRawValue(NotchModes::rawValue(mode)), mode);
    // The title is no raw value: the two must not be swapped.
    EXPECT_FALSE(NotchModes::fromRawValue(QStringLiteral("Crypto")).has_value());
    EXPECT_EQ(NotchModes::title(NotchMode::Tray), QStringLiteral("Files Tray"));
}
