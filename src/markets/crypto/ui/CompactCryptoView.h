#pragma once

#include "markets/crypto/CoinRotation.h"
#include "markets/data/CryptoPrice.h"
#include "notch/ClosedNotchLayout.h"
#include "notch/ClosedWingFit.h"
#include "platform/Observation.h"
#include "platform/Scheduler.h"

#include <QWidget>

#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace lumrik {

class Clock;
class CoinTickerView;
class CryptoViewModel;
class CustomCoinStore;
struct MarketLogos;
class SettingsManager;

// The market items of the closed wings: one item of the closed-notch list at a time, rolled on to the
// next every cryptoCycleInterval seconds (at least one) while auto-cycling is on, there are two items or
// more, the notch is closed, not tucked, and somebody uses the session. The rotation waits on the
// scheduler; the roll itself moves on the notch's frames. Never takes the pointer.
class CompactCryptoView : public QWidget {
    Q_OBJECT
public:
    struct Environment {
        SettingsManager& settings;
        Clock& clock;
        Scheduler& scheduler;                   // the notch's frame scheduler: longer waits pass through it
        const MarketLogos& logos;               // the ticker's coin pictures
        const CustomCoinStore& customCoins;     // the names of the coins not built in
        std::function<bool()> sessionSuspended; // whether nobody looks at the screen; followed
    };

    CompactCryptoView(CryptoViewModel& viewModel, bool showsChange, Environment environment,
                      QWidget* parent = nullptr);
    ~CompactCryptoView() override;

    void setHousingWidth(double width);
    void setShowsChange(bool showsChange);
    void setWingFit(ClosedWingFit fit);
    void setClosedLayout(const ClosedNotchLayout& layout);
    void setIsland(bool isIsland);
    void setTucked(bool tucked);
    void setReduceMotion(bool reduceMotion) { m_reduceMotion = reduceMotion; }
    // The open notch keeps the label hidden: the rotation waits until resume, which shows the item a new
    // label would show (the one shown or chosen last) and starts the rotation afresh.
    void pause();
    void resume();

    // The leading and trailing widths the closed wings need for items: the widest symbol and value text
    // (each rounded up, plus 1) plus the side insets (12 each on an island, else 6 leading and 8 trailing).
    static std::pair<double, double> width(const std::vector<CryptoPrice>& items, bool showsChange,
                                           bool isIsland);
    // The spoken summary of a price: name (a custom coin's from customCoins), price, change, and the age of
    // a stale price.
    static QString accessibilitySummary(const CryptoPrice& crypto, const QDateTime& now,
                                        const CustomCoinStore& customCoins);

    CoinRotation rotation() const;
    bool isRotating() const { return m_step.isPending(); }
    // Where the rotation stands among the closed notch's items: on the item it showed last, wherever that
    // item stands now (at its old place once it left them); nothing before the first step.
    std::optional<int> tickerIndex() const;
    // The item shown now, if any.
    std::optional<CryptoPrice> shownItem() const;
    // Whether the offline mark shows (at the centre, named "Prices are offline"): closed, coins asked for and
    // no price to show because the prices are unavailable.
    bool showsOfflineMark() const;
    CoinTickerView* ticker() const { return m_ticker; }
    // Runs one rotation step now (what the timer runs).
    void step();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void refresh();
    void placeOfflineMark();
    // Names the price shown to assistive technology (nothing when none is shown).
    void speak(const std::optional<CryptoPrice>& shown);
    void restartRotation();
    void scheduleStep();
    bool sessionSuspended() const;

    CryptoViewModel& m_viewModel;
    Environment m_environment;
    bool m_showsChange;
    ClosedWingFit m_fit = ClosedWingFit::Full;
    ClosedNotchLayout m_layout;
    bool m_isIsland = false;
    bool m_isTucked = false;
    bool m_isSuspended = false;
    bool m_isPaused = false;
    bool m_reduceMotion = false;
    std::optional<int> tickerIndex(const std::vector<CryptoPrice>& items) const;
    void setTickerIndex(std::optional<int> index, const std::vector<CryptoPrice>& items);

    // The rotation's place: the item it showed last and where that item stood then.
    std::optional<int> m_index;
    std::optional<QString> m_indexItem;
    // The coin the view model shows, as last seen: a focus request changes it.
    std::optional<QString> m_modelCoin;
    // What an accessible name was built for: the price, the coin's name and the locale.
    struct Spoken {
        CryptoPrice price;
        QString name;
        QString locale;
        bool operator==(const Spoken&) const = default;
    };
    // The names built last, the newest first: a roll comes back to the same few prices.
    static constexpr size_t kSpokenKept = 4;
    std::vector<std::pair<Spoken, QString>> m_spoken;
    bool m_speaks = false; // the accessible name is one of m_spoken's
    CoinRotation m_rotation;
    bool m_hasRotation = false;
    ScheduledTask m_step;
    CoinTickerView* m_ticker;
    QWidget* m_offlineMark; // shown while the prices are offline
    Observer m_observer;
    Observer m_activity;
};

} // namespace lumrik
