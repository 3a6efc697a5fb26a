#pragma once

#include "common/Task.h"
#include "markets/alerts/PriceAlertStore.h"
#include "markets/crypto/CryptoPriceStore.h"
#include "markets/crypto/CryptoPricingService.h"
#include "markets/crypto/CryptoViewModel.h"
#include "markets/crypto/MarketShelf.h"
#include "markets/crypto/WatchlistFocusRequest.h"
#include "markets/data/CustomCoinStore.h"
#include "markets/stocks/StockQuoteStore.h"
#include "music/MusicPlayerManager.h"
#include "notch/ui/NotchKeyboardFocus.h"
#include "platform/Clock.h"
#include "settings/SettingsManager.h"
#include "support/TestSupport.h"

#include <QAccessible>
#include <QApplication>
#include <QCoreApplication>
#include <QCursor>
#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>

#include <deque>
#include <initializer_list>
#include <memory>
#include <optional>
#include <utility>

namespace lumrik::test {

// Whether a screen reader finds child among the children of parent's interface.
inline bool readsChild(QWidget& parent, const QObject* child)
{
    QAccessibleInterface* tree = QAccessible::queryAccessibleInterface(&parent);
    if (!tree)
        return false;
    for (int i = 0; i < tree->childCount(); ++i)
        if (QAccessibleInterface* each = tree->child(i); each && each->object() == child)
            return true;
    return false;
}

// Whether a click at point (in parent's coordinates) lands on layer or something in it.
inline bool clicksAt(QWidget& parent, const QWidget* layer, QPoint point)
{
    const QWidget* hit = parent.childAt(point);
    return hit && (hit == layer || layer->isAncestorOf(hit));
}

// The answer to a request that the test gives later: the request's task waits for it. Answered before the
// task waits, the task takes it at once.
template <class T> class LaterAnswer {
public:
    void give(T value) const
    {
        if (m_state->reply)
            std::exchange(m_state->reply, {})(std::move(value));
        else if (!m_state->value)
            m_state->value.emplace(std::move(value));
    }
    CallbackAwaitable<T> awaited() const
    {
        return CallbackAwaitable<T>([state = m_state](std::function<void(T)> reply) {
            if (state->value)
                reply(std::move(*std::exchange(state->value, std::nullopt)));
            else
                state->reply = std::move(reply);
        });
    }

private:
    struct State {
        std::optional<T> value;
        std::function<void(T)> reply;
    };
    std::shared_ptr<State> m_state = std::make_shared<State>();
};

// A pricing service whose requests wait until the test answers them, in order. An answer reaches the
// caller on the next turn of the event loop, which answerPrices and answerChart run; requests still
// waiting when the service goes answer Cancelled.
class FakePricingService final : public CryptoPricingService {
public:
    struct PriceCall {
        QStringList ids;
        QString currency;
        PricingCancellation cancellation;
        LaterAnswer<PricesResult> answer;
    };
    struct ChartCall {
        QString coinId;
        TimeRange range;
        QString currency;
        PricingCancellation cancellation;
        LaterAnswer<ChartResult> answer;
    };

    ~FakePricingService() override
    {
        for (const auto& call : pendingPrices)
            call.answer.give(unexpected(PricingError::cancelled()));
        for (const auto& call : pendingCharts)
            call.answer.give(unexpected(PricingError::cancelled()));
    }

    QString serviceName() const override { return QStringLiteral("FakePricingService"); }
    Task<PricesResult> prices(const QStringList& ids, const QString& currency,
                              PricingCancellation cancellation) override
    {
        allPriceCalls.push_back({ids, currency, cancellation, {}});
        pendingPrices.push_back({ids, currency, cancellation, {}});
        return awaitPrices(pendingPrices.back().answer.awaited());
    }
    Task<ChartResult> chart(const QString& coinId, TimeRange range, const QString& currency,
                            PricingCancellation cancellation) override
    {
        ++chartRequests;
        pendingCharts.push_back({coinId, range, currency, cancellation, {}});
        return awaitChart(pendingCharts.back().answer.awaited());
    }
    Task<SearchResult> search(const QString&, PricingCancellation) override { return noCoins(); }

    void answerPrices(PricesResult result)
    {
        auto call = std::move(pendingPrices.front());
        pendingPrices.pop_front();
        call.answer.give(std::move(result));
        nextTurn();
    }
    void answerChart(ChartResult result)
    {
        auto call = std::move(pendingCharts.front());
        pendingCharts.pop_front();
        call.answer.give(std::move(result));
        nextTurn();
    }

    std::vector<PriceCall> allPriceCalls;
    std::deque<PriceCall> pendingPrices;
    std::deque<ChartCall> pendingCharts;
    int chartRequests = 0;

private:
    static Task<PricesResult> awaitPrices(CallbackAwaitable<PricesResult> answer)
    {
        co_return co_await answer;
    }
    static Task<ChartResult> awaitChart(CallbackAwaitable<ChartResult> answer) { co_return co_await answer; }
    static Task<SearchResult> noCoins() { co_return std::vector<CoinSearchResult>{}; }
    // The turn of the event loop on which the caller's coroutine resumes with the answer.
    static void nextTurn() { QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall); }
};

inline CryptoPrice makePrice(const QString& coinId, double value,
                             const QString& currency = QStringLiteral("USD"))
{
    CryptoPrice price;
    price.coinId = coinId;
    price.symbol = coinId;
    price.price = value;
    price.quoteCurrency = currency;
    return price;
}

inline std::vector<ChartDataPoint> makePoints(int count, double start = 100)
{
    std::vector<ChartDataPoint> points;
    for (int i = 0; i < count; ++i)
        points.emplace_back(QDateTime::fromSecsSinceEpoch(1700000000 + i * 60, Qt::UTC), start + i);
    return points;
}

class PriceStoreHarness {
public:
    PriceStoreHarness() { settings.trackedCryptoIds.set({QStringLiteral("BTC"), QStringLiteral("ETH")}); }

    // Over the fake service unless another is given.
    CryptoPriceStore& makeStore(std::optional<PriceSnapshotFile> snapshots = std::nullopt,
                                CryptoPricingService* pricing = nullptr)
    {
        CryptoPriceStore::Environment env{
            .settings = settings,
            .alerts = alerts,
            .clock = clock,
            .scheduler = scheduler,
            .isSuspended = [this] { return suspended(); },
            .unitRandom = [this] { return random; },
            .minimumRefreshInterval = [this] { return minimumInterval; },
            .alertCoinIds = {},
            .notify = [this](const NotchNotification& notice) { notices.push_back(notice); },
            .receiveAlerts =
                [this](const std::vector<CryptoPrice>& prices, const QString& currency) {
                    received.push_back(prices);
                    receivedCurrency = currency;
                },
            .snapshots = std::move(snapshots),
            .runInBackground = [](std::function<void()> work) { work(); }};
        store = std::make_unique<CryptoPriceStore>(pricing ? *pricing : service, std::move(env));
        return *store;
    }

    // Answers the pending request with the given coins at their prices.
    void answer(const std::vector<std::pair<const char*, double>>& coins)
    {
        std::vector<CryptoPrice> prices;
        for (const auto& [id, value] : coins) {
            CryptoPrice price = makePrice(QString::fromLatin1(id), value, QStringLiteral("USD"));
            price.asOf = clock.now();
            prices.push_back(price);
        }
        service.answerPrices(prices);
    }
    // Tracks the coins and puts prices for them into the store through one answered refresh.
    void showPrices(std::initializer_list<const char*> coins)
    {
        QStringList tracked;
        std::vector<std::pair<const char*, double>> answers;
        for (const char* coin : coins) {
            tracked.push_back(QString::fromLatin1(coin));
            answers.emplace_back(coin, 1.0);
        }
        settings.trackedCryptoIds.set(tracked);
        store->refresh();
        answer(answers);
    }
    void fail(PricingError error) { service.answerPrices(unexpected(std::move(error))); }
    static PricingError offline()
    {
        return PricingError::transport(-1009, QStringLiteral("api.example"), true);
    }

    QStringList shownIds() const
    {
        QStringList list;
        for (const auto& price : store->cryptos())
            list.push_back(price.coinId);
        return list;
    }

    test::TempDefaults defaults;
    SettingsManager settings{*defaults};
    PriceAlertStore alerts{*defaults};
    ManualClock clock;
    ManualScheduler scheduler{clock};
    FakePricingService service;
    test::ObservedValue<bool> suspended;
    double random = 0.5;
    double minimumInterval = 30;
    std::vector<NotchNotification> notices;
    std::vector<std::vector<CryptoPrice>> received;
    QString receivedCurrency;
    std::unique_ptr<CryptoPriceStore> store;
    int client = 0;
    // What the harness's models see of the custom coins, the player, the stocks and the watchlist focus.
    struct ViewModelPeers {
        explicit ViewModelPeers(UserDefaults& defaults) : customCoins(defaults) {}
        CustomCoinStore customCoins;
        MusicPlayerManager music;
        StockQuoteStore stocks;
        MarketsSelection selection{stocks};
        WatchlistFocusRequest focus;
    };
    ViewModelPeers peers{*defaults};

    // A notch view model over the price store (made first) that runs its background work at once.
    std::unique_ptr<CryptoViewModel> makeViewModel()
    {
        CryptoViewModel::Environment env{
            .settings = settings,
            .hasNowPlaying = [&m = peers.music] { return m.nowPlaying().has_value(); },
            .showsNowPlayingExpansion = [&m = peers.music] { return m.showNowPlayingExpansion(); },
            .isMusicPlaying = {},
            .stocks = peers.stocks,
            .selection = peers.selection,
            .closedNotchSize = {},
            .runInBackground =
                [](std::function<void()> work, std::function<void()> then) {
                    work();
                    then();
                },
            .runDetached = [](std::function<void()> work) { work(); }};
        return std::make_unique<CryptoViewModel>(QStringLiteral("screen-0-0-1920x1080"), *store, peers.focus,
                                                 std::nullopt, env);
    }

    // Moves the clock on and runs what fell due, with the events it posted.
    void settle(double seconds)
    {
        scheduler.advance(seconds);
        for (int i = 0; i < 10; ++i) {
            scheduler.runDue();
            QCoreApplication::processEvents();
        }
    }

    // A stock store over these settings and this centre: no source, disk or timers.
    StockQuoteStore::Environment stockEnvironment()
    {
        StockQuoteStore::Environment env;
        env.settings = &settings;
        return env;
    }
    // Follows symbol and holds a US-dollar quote of it at price.
    void holdStockQuote(StockQuoteStore& stocks, const QString& symbol, double price)
    {
        QStringList followed = settings.trackedStockSymbols.get();
        if (!followed.contains(symbol))
            settings.trackedStockSymbols.set(followed << symbol);
        StockQuote quote;
        quote.symbol = symbol;
        quote.price = price;
        quote.currency = QStringLiteral("USD");
        quote.marketTime = clock.now();
        quote.fetchedAt = clock.now();
        stocks.applyRefresh({{symbol, StockQuoteUpdate{quote, {}}}}, {}, clock.now());
    }
};

// The open notch's keyboard ring over a page, as the tests walk it: the keys as the notch hands them over,
// the control with the ring and its name.
struct RingWalk {
    explicit RingWalk(QWidget* page) : focus([page] { return QList<QWidget*>{page}; }) {}
    bool key(Qt::Key key)
    {
        QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
        const bool taken = focus.handleKey(event);
        QCoreApplication::processEvents();
        return taken;
    }
    QAccessibleInterface* control() const
    {
        const auto stop = focus.focused();
        return stop ? NotchKeyboardFocus::accessible(*stop) : nullptr;
    }
    QString name() const
    {
        QAccessibleInterface* focused = control();
        return focused ? focused->text(QAccessible::Name) : QString();
    }
    // Steps until the control of that name has the ring; false when it never comes.
    bool to(const QString& wanted, Qt::Key direction = Qt::Key_Tab)
    {
        for (int i = 0; i < 40 && name() != wanted; ++i)
            key(direction);
        return name() == wanted;
    }
    NotchKeyboardFocus focus;
};

// A left-button mouse event at a point of a coin strip's cell.
inline void sendToCell(QWidget* cell, QEvent::Type type, QPointF at, Qt::MouseButtons buttons)
{
    QMouseEvent event(type, at, cell->mapToGlobal(at), Qt::LeftButton, buttons, Qt::NoModifier);
    QApplication::sendEvent(cell, &event);
}

// Presses a cell at a point of it. The rearrange mode's watch asks where the pointer is: on the strip, so
// the press keeps the mode.
inline void pressCell(QWidget* cell, QPointF at)
{
    QCursor::setPos(cell->mapToGlobal(at.toPoint()));
    sendToCell(cell, QEvent::MouseButtonPress, at, Qt::LeftButton);
}

} // namespace lumrik::test
