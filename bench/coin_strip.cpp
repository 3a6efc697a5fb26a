// The coin strip and the closed notch's coin ticker, shown as offscreen windows and driven frame by frame at
// 60 frames a second on one core: a 30-coin strip pans from its first coin to its last and back, and the
// ticker rolls from one coin to the next. Time moves in 1 ms steps on a manual clock and the window paints
// after each step what the views asked to repaint, as the event loop of the real program would; a frame's
// cost is everything its 1/60 s needed (ticks and paints). Reports the median, 95th and 99th percentile
// and the longest frame (goal: p95 at most 4 ms).
#include "markets/MarketLogos.h"
#include "markets/crypto/CoinLogos.h"
#include "markets/crypto/MarketShelf.h"
#include "markets/crypto/ui/CoinStripView.h"
#include "markets/crypto/ui/CoinTickerView.h"
#include "markets/data/CryptoPrice.h"
#include "markets/data/CustomCoinStore.h"
#include "markets/stocks/StockLogoStore.h"
#include "net/RemoteImageCache.h"
#include "platform/Clock.h"
#include "platform/Scheduler.h"
#include "platform/UserDefaults.h"

#include "FrameTiming.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

using namespace lumrik;

namespace {

constexpr double kFrame = 1.0 / 60;

// The pictures the views paint with (the bundled logos, an image cache and a relay store without a relay)
// and the custom coins they name (none, in a defaults file of their own).
struct MarketViewPeers {
    MarketViewPeers(const Clock& clock, Scheduler& scheduler)
        : images(scheduler), relay(QUrl(), QString(), clock, scheduler)
    {}
    CoinLogos bundled;
    RemoteImageCache images;
    StockLogoStore relay;
    MarketLogos logos{bundled, images, relay};
    QTemporaryDir root;
    UserDefaults defaults{root.filePath(QStringLiteral("defaults.conf"))};
    CustomCoinStore customCoins{defaults};
};

// Thirty coins without bundled logos or image addresses: each draws its monogram.
std::vector<CryptoPrice> thirtyCoins()
{
    std::vector<CryptoPrice> coins;
    for (int i = 0; i < 30; ++i) {
        CryptoPrice coin;
        coin.symbol = QStringLiteral("C%1").arg(QChar(u'A' + i % 26)) + QString::number(i);
        coin.coinId = coin.symbol;
        coin.price = 100 + i * 7.25;
        coin.change = (i % 2 ? -1 : 1) * 0.5 * i;
        coin.quoteCurrency = QStringLiteral("USD");
        coins.push_back(coin);
    }
    return coins;
}

// One frame interval: time moves on in 1 ms steps, and after each the windows paint what is due.
void runFrame(ManualScheduler& scheduler)
{
    constexpr int steps = 16;
    for (int step = 0; step < steps; ++step) {
        scheduler.advance(kFrame / steps);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
    }
}

// Times frames until moving() turns false (at most 3 s of them).
template <typename Moving>
void timeFrames(ManualScheduler& scheduler, Moving moving, std::vector<double>& frameMs)
{
    for (int i = 0; i < 180 && moving(); ++i) {
        QElapsedTimer timer;
        timer.start();
        runFrame(scheduler);
        frameMs.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
    }
}

void BM_CoinStripPan(benchmark::State& state)
{
    ManualClock clock;
    ManualScheduler scheduler(clock);
    const std::vector<CryptoPrice> coins = thirtyCoins();
    MarketViewPeers peers(clock, scheduler);
    CoinStripView strip({clock, scheduler, peers.logos, peers.customCoins, nullptr, {}, {}},
                        MarketStripActions{}, {});
    strip.resize(508, 64);
    strip.setItems(coins, coins.front().coinId);
    strip.show();
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
    double lastOffset = strip.scrollOffset();
    const auto moving = [&] {
        const double offset = strip.scrollOffset();
        const bool moved = offset != lastOffset || scheduler.pendingCount() > 0;
        lastOffset = offset;
        return moved;
    };
    std::vector<double> frameMs;
    for (auto _ : state) {
        strip.scrollToCoin(coins.back().coinId, true);
        timeFrames(scheduler, moving, frameMs);
        strip.scrollToCoin(coins.front().coinId, true);
        timeFrames(scheduler, moving, frameMs);
    }
    reportFrameTimes(state, std::move(frameMs));
}
BENCHMARK(BM_CoinStripPan)->Unit(benchmark::kMillisecond);

void BM_CoinTickerRoll(benchmark::State& state)
{
    ManualClock clock;
    ManualScheduler scheduler(clock);
    const std::vector<CryptoPrice> coins = thirtyCoins();
    MarketViewPeers peers(clock, scheduler);
    CoinTickerView ticker(clock, scheduler, peers.logos);
    ticker.resize(320, 32);
    ticker.setHousingWidth(180);
    ticker.setVisible(true);
    QCoreApplication::processEvents();
    const auto row = [&coins](size_t index) {
        CompactCoinRow shown;
        shown.crypto = coins[index % coins.size()];
        return shown;
    };
    ticker.show(row(0), std::nullopt);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
    const TickerMotion motion{0.3, false, 4, std::nullopt};
    std::vector<double> frameMs;
    size_t next = 1;
    for (auto _ : state) {
        ticker.show(row(next++), motion);
        timeFrames(
            scheduler, [&ticker] { return ticker.isMoving(); }, frameMs);
    }
    reportFrameTimes(state, std::move(frameMs));
}
BENCHMARK(BM_CoinTickerRoll)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return runWidgetBenchmarks(argc, argv);
}
