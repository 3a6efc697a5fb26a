/*
 * Checks how the converter's settings turn stored ids into menu entries and selections, first
 * through the plain option functions and then through the settings page itself. The option
 * functions take the enabled kinds and the coin list as arguments, so a table of cases covers them
 * without a widget. The page test clicks real switches and compares what the menus show with what
 * the settings hold, because a fallback on screen must not overwrite the stored choice.
 */
#include "markets/converter/ConverterSettingsOptions.h"
#include "markets/converter/ui/ConverterSettingsPage.h"
#include "markets/data/CustomCoinStore.h"
#include "settings/SettingsManager.h"
#include "settings/ui/DimmedUnless.h"
#include "settings/ui/SettingsGroup.h"
#include "settings/ui/SettingsMenuPicker.h"
#include "settings/ui/SettingsSwitch.h"
#include "settings/ui/SettingsToggleRow.h"
#include "support/QtPrinters.h"
#include "support/TestSupport.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

namespace lumrik {
namespace {

namespace O = ConverterSettingsOptions;

TEST(ConverterSettingsOptionsTest, OptionsAndFallbacks)
{
    const QList<ConverterOption> fiat = O::fiatOptions();
    ASSERT_EQ(fiat.size(), 30);
    EXPECT_EQ(fiat.first().id, QStringLiteral("USD"));
    EXPECT_TRUE(fiat.first().label.endsWith(QStringLiteral("USD — US Dollar")));
    test::TempDefaults defaults;
    CustomCoinStore custom(*defaults);
    custom.add({QStringLiteral("dex:base:0xabc"), QStringLiteral("Tokie"), QStringLiteral("TOK")});
    // The three ids take three routes to a label: BTC has a known name, the dex id gets its name
    // from the custom store, and an id found in neither place stands as its own label.
    const QList<ConverterOption> coins = O::coinOptions(
        {QStringLiteral("BTC"), QStringLiteral("dex:base:0xabc"), QStringLiteral("nobody-knows")}, custom);
    EXPECT_EQ(coins,
              (QList<ConverterOption>{{QStringLiteral("BTC"), QStringLiteral("BTC — Bitcoin")},
                                      {QStringLiteral("dex:base:0xabc"), QStringLiteral("TOK — Tokie")},
                                      {QStringLiteral("nobody-knows"), QStringLiteral("nobody-knows")}}));
    const std::optional<QString> none;
    const std::optional<QString> usd = QStringLiteral("USD");
    // Without a stored From the first option wins, so crypto alone gives BTC on both sides. To is
    // BTC while crypto is on and coins exist, otherwise EUR. With both kinds off the selections
    // are those of fiat alone.
    const struct {
        bool fiatOn, cryptoOn;
        QList<ConverterOption> coins;
        std::optional<QString> storedFrom;
        QString from, to;
    } cases[] = {
        {true, true, coins, none, QStringLiteral("USD"), QStringLiteral("BTC")},
        {true, true, {}, none, QStringLiteral("USD"), QStringLiteral("EUR")},
        {false, true, coins, usd, QStringLiteral("BTC"), QStringLiteral("BTC")},
        {true, false, coins, none, QStringLiteral("USD"), QStringLiteral("EUR")},
        {false, false, coins, usd, QStringLiteral("USD"), QStringLiteral("EUR")},
        {true, true, coins, QStringLiteral("nobody-knows"), QStringLiteral("nobody-knows"),
         QStringLiteral("BTC")},
    };
    for (const auto& c : cases) {
        const QList<ConverterOption> options = O::currencyOptions(c.fiatOn, c.cryptoOn, fiat, c.coins);
        if (c.fiatOn && c.cryptoOn) {
            EXPECT_EQ(options.size(), 30 + c.coins.size());
        }
        EXPECT_EQ(O::fromSelection(c.storedFrom, options), c.from);
        EXPECT_EQ(O::toSelection(none, options, c.cryptoOn, c.coins), c.to);
    }
}

TEST(ConverterSettingsTest, OneKindStaysOnAndNothingIsWrittenBack)
{
    test::TempDefaults defaults;
    SettingsManager settings{*defaults};
    settings.trackedCryptoIds.set({QStringLiteral("BTC"), QStringLiteral("ETH")});
    CustomCoinStore customCoins(*defaults);
    ConverterSettingsContent page(settings, customCoins, O::fiatOptions());
    page.show();
    EXPECT_EQ(page.fromMenu()->currentText().right(15), QStringLiteral("USD — US Dollar"));
    EXPECT_EQ(page.toMenu()->currentText(), QStringLiteral("BTC — Bitcoin"));
    // USD in the menu is a fallback for display; opening the page must leave the setting empty.
    EXPECT_FALSE(settings.converterDefaultFromId().has_value());

    settings.converterDefaultFromId.set(QStringLiteral("USD"));
    page.fiatRow()->toggle()->click();
    // Events are processed before the rows are read, so that work queued by the click has run.
    QCoreApplication::processEvents();
    EXPECT_FALSE(settings.converterFiatEnabled());
    EXPECT_FALSE(page.cryptoRow()->isEnabled());
    EXPECT_TRUE(page.fiatRow()->isEnabled());
    // The crypto switch cannot go off now; the stored From stays while the menu shows the first coin.
    page.cryptoRow()->toggle()->click();
    EXPECT_TRUE(settings.converterCryptoEnabled());
    // The two tracked coins are all that remains, so no fiat entry is left to match the stored
    // USD.
    EXPECT_EQ(page.fromMenu()->count(), 2);
    EXPECT_EQ(page.fromSelection(), QStringLiteral("BTC"));
    EXPECT_EQ(settings.converterDefaultFromId(), QStringLiteral("USD"));
    page.fiatRow()->toggle()->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(page.fromSelection(), QStringLiteral("USD"));
    EXPECT_TRUE(page.cryptoRow()->isEnabled());

    // Off, the two groups are dimmed and out of use; the converter's switch is not.
    settings.converterEnabled.set(false);
    // No events are processed after the setting changes, so the page has to react within the call
    // to set.
    EXPECT_FALSE(page.currenciesGroup()->isEnabled());
    EXPECT_FALSE(page.pairGroup()->isEnabled());
    EXPECT_DOUBLE_EQ(DimmedUnless::of(page.pairGroup())->targetOpacity(), 0.45);
}

} // namespace
} // namespace lumrik
