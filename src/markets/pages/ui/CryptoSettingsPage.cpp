/*
 * Builds the finance part of the settings window as one column of groups and wires it to the
 * market services. The constructor lays out the column once, from top to bottom, and gives the
 * controls a getter and a setter on the settings, so no copy of a value is kept here. Two blocks,
 * the module switches and the coin rotation, are built again when the one setting that decides
 * their rows changes. The watchlist and stocks widgets come from factories that make() fills in
 * and the constructor runs. The lambdas hold references to the settings, the alert store and the
 * router, so these must outlive the page.
 */
#include "markets/pages/ui/CryptoSettingsPage.h"

#include "markets/MarketServices.h"
#include "markets/alerts/PriceAlertStore.h"
#include "markets/crypto/ui/WatchlistSettingsGroup.h"
#include "markets/data/MarketEndpoints.h"
#include "markets/pages/ui/StocksSettingsContent.h"
#include "settings/SettingsManager.h"
#include "settings/SettingsRouter.h"
#include "settings/ui/DimmedUnless.h"
#include "settings/ui/SettingsColors.h"
#include "settings/ui/SettingsDivider.h"
#include "settings/ui/SettingsGroup.h"
#include "settings/ui/SettingsLinkRows.h"
#include "settings/ui/SettingsMenuPicker.h"
#include "settings/ui/SettingsPlaceLog.h"
#include "settings/ui/SettingsRebuiltBlock.h"
#include "settings/ui/SettingsRow.h"
#include "settings/ui/SettingsSegmentedPicker.h"
#include "settings/ui/SettingsSliderRow.h"
#include "settings/ui/SettingsToggleRow.h"

#include <QVBoxLayout>

#include <cmath>

namespace lumrik {

// The fraction is dropped, not rounded: 4.9 gives "4 seconds". It serves as the label function of
// the interval slider and names the options of the refresh menu, so both read alike.
QString CryptoSettingsContent::secondsText(double seconds)
{
    const int whole = static_cast<int>(std::trunc(seconds));
    return tr("%n seconds", nullptr, whole);
}

// Three cases: 0 gives the invitation, 1 the fixed singular, 3 gives "3 alerts". The singular has
// its own string because, without a loaded translation, tr() merely puts the number in place of %n
// and would give "1 alerts".
QString CryptoSettingsContent::alertsSubtitle(int count)
{
    if (count == 0)
        return tr("Get told when a coin crosses a price");
    return count == 1 ? tr("1 alert") : tr("%n alerts", nullptr, count);
}

// The order of the addWidget calls is the order on screen. Parts is taken by value and its
// factories are called here, once each, so what they capture has to be alive during construction.
CryptoSettingsContent::CryptoSettingsContent(SettingsManager& settings, PriceAlertStore& alerts,
                                             SettingsRouter& router, Parts parts, QWidget* parent)
    : QWidget(parent), m_settings(settings)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(22);

    // 1. Which market sections the notch shows. The rows change with separateCryptoAndStocks.
    m_modules = new SettingsGroup(std::nullopt, QString(), this);
    // The first function fills the block's rows. The second reads one setting and drops the value:
    // that read names the setting whose change rebuilds the block. m_modules is assigned before
    // the block is made because the filling function writes the footer through it.
    auto* modules = new SettingsRebuiltBlock(
        [this](QVBoxLayout* rows) {
            // Read once per build, so that the footer and the rows below come from the same value
            // and cannot disagree.
            const bool separate = m_settings.separateCryptoAndStocks();
            m_modules->setFooter(separate
                                     ? tr("Crypto and Stocks each have their own section in the notch.")
                                     : tr("Coins and stocks share one section, Markets, in the notch. Stocks "
                                          "show once you add one."));
            // Both shapes of the first row use this pair: the joint Markets switch writes
            // cryptoEnabled too. The on or off choice therefore carries over when the user splits
            // or joins the sections.
            const auto cryptoOn = [this] { return m_settings.cryptoEnabled(); };
            const auto setCrypto = [this](bool on) { m_settings.cryptoEnabled.set(on); };
            // Logs the switch under the setting's name instead of the translated title, so the
            // logged name is the same in every language and in both shapes of the first row. It
            // captures the layout pointer of this build, so it must not be kept beyond it.
            const auto add = [rows](SettingsToggleRow* row, const QString& name) {
                logPlaceForJourneys(row->toggle(), name);
                rows->addWidget(row);
            };
            if (!separate) {
                add(new SettingsToggleRow(QStringLiteral("chart.line.uptrend.xyaxis"), SettingsColors::green,
                                          tr("Markets"), tr("Coins and stocks in your notch"), cryptoOn,
                                          setCrypto),
                    QStringLiteral("cryptoEnabled"));
            } else {
                add(new SettingsToggleRow(QStringLiteral("bitcoinsign.circle.fill"), SettingsColors::orange,
                                          tr("Crypto module"),
                                          tr("Display cryptocurrency prices in your notch"), cryptoOn,
                                          setCrypto),
                    QStringLiteral("cryptoEnabled"));
                // The stocks switch exists in the separate shape alone. While it is not shown,
                // stocksEnabled keeps its stored value, because nothing here resets it on joining.
                rows->addWidget(new SettingsDivider(kDividerInset));
                add(new SettingsToggleRow(
                        QStringLiteral("chart.line.uptrend.xyaxis"), SettingsColors::green,
                        tr("Stocks module"), tr("Show stock prices in your notch"),
                        [this] { return m_settings.stocksEnabled(); },
                        [this](bool on) { m_settings.stocksEnabled.set(on); }),
                    QStringLiteral("stocksEnabled"));
            }
            rows->addWidget(new SettingsDivider(kDividerInset));
            // This switch writes the very setting the block watches, so using it replaces the
            // rows, this one included. Don't keep pointers to the rows outside the builder.
            add(new SettingsToggleRow(
                    QStringLiteral("square.split.2x1"), SettingsColors::indigo,
                    tr("Separate crypto and stocks"), tr("Two sections in the notch instead of Markets"),
                    [this] { return m_settings.separateCryptoAndStocks(); },
                    [this](bool on) { m_settings.separateCryptoAndStocks.set(on); }),
                QStringLiteral("separateCryptoAndStocks"));
        },
        [this] { (void)m_settings.separateCryptoAndStocks(); }, m_modules);
    m_modules->addRow(modules);
    layout->addWidget(m_modules);
    // Rebuilt only when the choice changes: the rows' own switches follow their settings.

    // 2. and 3. The watchlist (dimmed with the crypto switch) and the stocks.
    m_watchlist = parts.watchlist ? parts.watchlist() : nullptr;
    // A factory that is not set, or one that returns null, leaves the section out, and watchlist()
    // then returns null. The stocks section below works the same way.
    if (m_watchlist) {
        // make()'s factories create the widget without a parent. From here on the page owns it and
        // deletes it with its other children.
        m_watchlist->setParent(this);
        layout->addWidget(m_watchlist);
        // The getter is read by the dimming, not here, so the group follows the switch later as
        // well. The stocks section gets no such dimming, since cryptoEnabled does not govern it.
        DimmedUnless::apply(m_watchlist, [this] { return m_settings.cryptoEnabled(); });
    }
    m_stocks = parts.stocks ? parts.stocks() : nullptr;
    if (m_stocks) {
        m_stocks->setParent(this);
        layout->addWidget(m_stocks);
    }

    // 4. Display.
    auto* display = new SettingsGroup(tr("Display"), std::nullopt, this);
    // Options carry the currency code as their value, and that same string is written to the
    // setting and compared with it. Keep the value a plain code if the label ever changes.
    auto* currency = new SettingsMenuPicker(
        tr("Currency"), [this] { return QVariant(m_settings.cryptoCurrency()); },
        [this](const QVariant& code) { m_settings.cryptoCurrency.set(code.toString()); });
    // The codes are shown as they are, untranslated, in this order. A code stored in the setting
    // but not listed here matches none of the options.
    for (const char* code : {"USD", "EUR", "TRY", "GBP", "JPY", "BTC"})
        currency->addOption(QString::fromLatin1(code), QString::fromLatin1(code));
    display->addRow(new SettingsRow(QStringLiteral("dollarsign.circle"), SettingsColors::green,
                                    tr("Currency"), tr("Default display currency"), currency));
    display->addRow(new SettingsDivider(kDividerInset));
    // One choice, said as it is: the closed notch shows either the price or the day's change.
    auto* shows = new SettingsSegmentedPicker(
        tr("Prices show"), [this] { return QVariant(m_settings.cryptoShowChange()); },
        [this](const QVariant& change) { m_settings.cryptoShowChange.set(change.toBool()); });
    // The option values are the setting's own booleans: choosing "Change" stores true in
    // cryptoShowChange, "Price" stores false.
    shows->setOptions({{tr("Price"), false}, {tr("Change"), true}});
    display->addRow(new SettingsRow(QStringLiteral("chart.line.uptrend.xyaxis"), SettingsColors::blue,
                                    tr("Prices show"),
                                    tr("The price in white, or the day's change: green when it rose, red "
                                       "when it fell"),
                                    shows));
    layout->addWidget(display);

    // 5. The closed notch, dimmed with the crypto switch; its rotation dimmed with the prices.
    m_closedNotch = new SettingsGroup(tr("Closed notch"),
                                      tr("Off, prices show only when you open the notch. Music and live "
                                         "activities still show in the closed notch."),
                                      this);
    m_closedNotch->addRow(new SettingsToggleRow(
        QStringLiteral("rectangle.topthird.inset.filled"), SettingsColors::orange,
        tr("Prices in the closed notch"), tr("A coin and its price beside the notch while it is closed"),
        [this] { return m_settings.cryptoShowInClosedNotch(); },
        [this](bool on) { m_settings.cryptoShowInClosedNotch.set(on); }));
    m_closedNotch->addRow(new SettingsDivider(kDividerInset));
    // A second rebuilt block, tied to cryptoAutoCycle: the interval slider is present just while
    // the coins rotate.
    auto* rotation = new SettingsRebuiltBlock(
        [this](QVBoxLayout* rows) {
            rows->addWidget(new SettingsToggleRow(
                QStringLiteral("arrow.triangle.2.circlepath"), SettingsColors::indigo,
                tr("Cycle coins automatically"),
                tr("Rotate between your tracked coins. Off, it stays on the coin you picked"),
                [this] { return m_settings.cryptoAutoCycle(); },
                [this](bool on) { m_settings.cryptoAutoCycle.set(on); }));
            // Returning before the divider keeps a line from hanging under the toggle when no
            // slider follows it.
            if (!m_settings.cryptoAutoCycle.get())
                return;
            rows->addWidget(new SettingsDivider(kDividerInset));
            rows->addWidget(
                new SettingsSliderRow(tr("Cycle interval"), tr("Time between coin rotations"),
                                      {[this] { return m_settings.cryptoCycleInterval(); },
                                       [this](double value) { m_settings.cryptoCycleInterval.set(value); },
                                       [] {
                                           // The slider runs from 2 to 10, in seconds, and its
                                           // value is labelled by secondsText: a value of 3.7
                                           // would read "3 seconds".
                                           return SettingsSliderRow::Range{2, 10};
                                       }},
                                      &CryptoSettingsContent::secondsText));
        },
        [this] { (void)m_settings.cryptoAutoCycle(); }, m_closedNotch);
    // The outer block is kept, not the rows in it, because the rows are replaced on each rebuild
    // while the block stays.
    m_rotation = rotation;
    m_closedNotch->addRow(rotation);
    // The two dimmings are nested. With crypto on and closed-notch prices off, the first row stays
    // bright and the rotation is dimmed; with crypto off, the whole group is dimmed whatever the
    // inner setting says.
    DimmedUnless::apply(m_rotation, [this] { return m_settings.cryptoShowInClosedNotch(); });
    DimmedUnless::apply(m_closedNotch, [this] { return m_settings.cryptoEnabled(); });
    layout->addWidget(m_closedNotch);

    // 6. Market data. The relay is named only where one is configured.
    m_marketData = new SettingsGroup(
        tr("Market data"),
        parts.relayConfigured
            ? tr("Prices come from Lumrik's price service (the same cached file for everyone; no coin list "
                 "or "
                 "identifier is sent), with exchanges contacted directly as backup. DEX tokens are priced "
                 "from "
                 "their on-chain trading pairs.")
            : tr("Prices come straight from the exchanges. DEX tokens are priced from their on-chain trading "
                 "pairs."),
        this);
    // Named apart from the stocks' interval on the same page, for a screen reader that lists the menus.
    auto* refresh = new SettingsMenuPicker(
        tr("Crypto refresh interval"), [this] { return QVariant(m_settings.cryptoRefreshInterval()); },
        [this](const QVariant& value) { m_settings.cryptoRefreshInterval.set(value.toDouble()); });
    for (const double seconds : {60.0, 120.0})
        refresh->addOption(secondsText(seconds), seconds);
    m_marketData->addRow(new SettingsRow(QString(), SettingsColors::blue, tr("Refresh interval"),
                                         tr("How often to update prices, and check price alerts"), refresh));
    layout->addWidget(m_marketData);

    // 7. The way to the price alerts.
    auto* alertsGroup = new SettingsGroup(std::nullopt, std::nullopt, this);
    // The subtitle gets the present count here, and the watch set up below keeps it current while
    // the page lives.
    m_alertsRow =
        new SettingsNavigationRow(QStringLiteral("bell.fill"), SettingsColors::yellow, tr("Price alerts"),
                                  alertsSubtitle(static_cast<int>(alerts.alerts().size())), [&router] {
                                      // A request that is already pending is not written a second
                                      // time, so repeated clicks on the row don't set the section
                                      // again.
                                      if (router.pendingSection() != SettingsSection::Alerts)
                                          router.setPendingSection(SettingsSection::Alerts);
                                  });
    alertsGroup->addRow(m_alertsRow);
    layout->addWidget(alertsGroup);
    // The alerts are read inside the followed function so that a change to them runs it again. It
    // must come after m_alertsRow is assigned, because the function uses the row without a check.
    // The observer is a member, so the following ends with the page.
    m_alertsWatch.follow([this, &alerts] {
        m_alertsRow->setSubtitle(alertsSubtitle(static_cast<int>(alerts.alerts().size())));
    });
    // Takes up spare height at the bottom, so the groups stay together at the top of a tall
    // window.
    layout->addStretch();
}

// The factories capture the services by reference and run inside the constructor call below. The
// controls they create go on using the services, which is why these must outlive the returned
// widget. The caller's parent owns the page.
QWidget* CryptoSettingsPage::make(QWidget* parent, const MarketServices& markets)
{
    CryptoSettingsContent::Parts parts;
    parts.watchlist = [&markets] {
        auto* group =
            new WatchlistSettingsGroup(markets.settings, markets.focus, markets.customCoins, markets.clock,
                                       markets.scheduler, markets.logos, markets.coinSearch, nullptr);
        // Prices are handed over after construction, as the constructor does not take them;
        // without this call the group would have no price source from here.
        group->setPrices(markets.currentPrices);
        return group;
    };
    parts.stocks = [&markets] {
        return new StocksSettingsContent(StocksSettingsContent::servicesOver(markets), nullptr);
    };
    // Read once as the page is made. It selects the market data footer, which then stays as it is
    // for the life of this page.
    parts.relayConfigured = !MarketEndpoints::fromEnvironment().relay.isEmpty();
    return new CryptoSettingsContent(markets.settings, markets.alerts, markets.settingsRouter,
                                     std::move(parts), parent);
}

} // namespace lumrik
