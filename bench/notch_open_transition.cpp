// The open transition of a 680 × 340 notch panel, shown as an offscreen window and driven frame by frame
// at 60 frames a second, pinned to one core. Time moves in 1 ms steps and the window paints after each
// step whatever the program asked to repaint, as the event loop of the real program would: a frame's cost
// is everything its 1/60 s needed (ticks and paints). Reports the median, 95th and 99th percentile and
// the longest frame (goal: p95 under 4 ms) and the paints per animation frame.
// With LUMRIK_BENCH_RENDER_DIR set it also saves renders of the open notch, a frame in the middle of the
// transition and a banner, and of the markets page with prices (opening, its chart drawing in, at rest),
// for comparing the look of two builds pixel by pixel.
#include "app/NotchFeatureLinksMaker.h"
#include "common/Task.h"
#include "markets/alerts/PriceAlertStore.h"
#include "markets/crypto/CryptoPriceStore.h"
#include "markets/crypto/CryptoViewModel.h"
#include "markets/crypto/MarketShelf.h"
#include "markets/crypto/WatchlistFocusRequest.h"
#include "markets/stocks/StockQuoteStore.h"
#include "music/MusicPlayerManager.h"
#include "notch/FullScreenMonitor.h"
#include "notch/GuidedTourAnchors.h"
#include "notch/NotchGeometryModel.h"
#include "notch/NotchNotificationCenter.h"
#include "notch/NotchNotificationSoundPlayer.h"
#include "notch/ui/NotchView.h"
#include "notch/ui/NotificationSettingsGroup.h"
#include "platform/AccessibilityAnnouncer.h"
#include "platform/Clock.h"
#include "platform/UserDefaults.h"
#include "settings/SettingsManager.h"

#include "FrameTiming.h"

#include <QApplication>
#include <QBackingStore>
#include <QElapsedTimer>
#include <QImage>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

using namespace lumrik;

namespace {

// Prices never arrive: the transition is all that is measured. The requests wait until the benchmark
// ends its tasks as it exits.
class SilentPricing final : public CryptoPricingService {
public:
    QString serviceName() const override { return QStringLiteral("silent"); }
    Task<PricesResult> prices(const QStringList&, const QString&, PricingCancellation) override
    {
        return never<PricesResult>();
    }
    Task<ChartResult> chart(const QString&, TimeRange, const QString&, PricingCancellation) override
    {
        return never<ChartResult>();
    }
    Task<SearchResult> search(const QString&, PricingCancellation) override { return never<SearchResult>(); }

private:
    template <class T> static Task<T> never()
    {
        co_return co_await CallbackAwaitable<T>([](std::function<void(T)>) {});
    }
};
// Prices and charts of a few coins, answered a moment after they are asked for (the renders of the markets
// page as a user sees it: the list with prices, the hero band with its chart).
class SamplePricing final : public CryptoPricingService {
public:
    explicit SamplePricing(Scheduler& scheduler) : m_scheduler(scheduler) {}
    QString serviceName() const override { return QStringLiteral("sample"); }
    Task<PricesResult> prices(const QStringList& ids, const QString& currency, PricingCancellation) override
    {
        std::vector<CryptoPrice> prices;
        for (int i = 0; i < ids.size(); ++i) {
            CryptoPrice price;
            price.coinId = price.symbol = ids[i];
            price.price = 66181.6 / (i + 1);
            price.change = i % 2 ? -1.8 : 2.4;
            price.quoteCurrency = currency.toUpper();
            price.volume24h = 3.1e10 / (i + 1);
            price.high24h = price.price * 1.02;
            price.low24h = price.price * 0.97;
            prices.push_back(price);
        }
        return later<PricesResult>(m_scheduler, std::move(prices));
    }
    Task<ChartResult> chart(const QString&, TimeRange, const QString&, PricingCancellation) override
    {
        std::vector<ChartDataPoint> points;
        for (int i = 0; i < 48; ++i)
            points.emplace_back(QDateTime::fromSecsSinceEpoch(1712188800 + i * 1800, Qt::UTC),
                                64000 + 40 * i + (i % 6) * 150 - (i % 11) * 90);
        return later<ChartResult>(m_scheduler, std::move(points));
    }
    Task<SearchResult> search(const QString&, PricingCancellation) override
    {
        co_return std::vector<CoinSearchResult>{};
    }

private:
    // The answer 10 ms later on the scheduler, with the turn of the event loop on which the caller resumes
    // (the frames run no other events).
    template <class T> static Task<T> later(Scheduler& scheduler, T answer)
    {
        co_return co_await CallbackAwaitable<T>([&scheduler, answer](std::function<void(T)> reply) {
            scheduler.schedule(0.01, [reply = std::move(reply), answer] {
                reply(answer);
                QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
            });
        });
    }

    Scheduler& m_scheduler;
};
class Silent final : public NotchNotificationSoundPlayer, public AccessibilityAnnouncer {
public:
    void play(NotchNotificationSoundChoice) override {}
    void announce(const QString&) override {}
};

struct Notch {
    QTemporaryDir dir;
    UserDefaults defaults{dir.filePath(QStringLiteral("defaults.conf"))};
    SettingsManager settings{defaults};
    ManualClock clock;
    ManualScheduler scheduler{clock};
    Silent silent;
    NotchNotificationCenter banners{scheduler, silent, [] { return NotchNotificationSoundChoice::None; },
                                    silent};
    SilentPricing silentPricing;
    SamplePricing samplePricing{scheduler};
    CryptoPricingService& pricing;
    PriceAlertStore alerts{defaults};
    CryptoPriceStore store{pricing, storeEnvironment()};
    NotchGeometryModel geometry{QStringLiteral("bench"), NotchScreenMetrics{}};
    CryptoViewModel viewModel{QStringLiteral("bench"), store, WatchlistFocusRequest::shared(), std::nullopt,
                              viewModelEnvironment()};
    NotchView view{geometry,
                   viewModel,
                   {settings, clock, scheduler, banners, FullScreenMonitor::shared(),
                    GuidedTourAnchors::shared(), programNotchFeatures()}};

    // With prices: the sample prices of two coins (else prices never arrive).
    explicit Notch(bool withPrices = false)
        : pricing(withPrices ? static_cast<CryptoPricingService&>(samplePricing) : silentPricing)
    {
        if (withPrices)
            settings.trackedCryptoIds.set({QStringLiteral("BTC"), QStringLiteral("ETH")});
        view.resize(680, 340);
    }

    CryptoPriceStore::Environment storeEnvironment()
    {
        CryptoPriceStore::Environment env{
            .settings = settings, .alerts = alerts, .clock = clock, .scheduler = scheduler};
        env.isSuspended = [] { return false; };
        env.notify = [this](const NotchNotification& notice) { banners.post(notice); };
        env.receiveAlerts = [](const std::vector<CryptoPrice>&, const QString&) {};
        env.runInBackground = [](std::function<void()> work) { work(); };
        return env;
    }
    CryptoViewModel::Environment viewModelEnvironment()
    {
        CryptoViewModel::Environment env{
            .settings = settings,
            .hasNowPlaying = [] { return MusicPlayerManager::shared().nowPlaying().has_value(); },
            .showsNowPlayingExpansion = [] { return MusicPlayerManager::shared().showNowPlayingExpansion(); },
            .stocks = StockQuoteStore::shared(),
            .selection = MarketsSelection::shared()};
        env.closedNotchSize = [this](const std::optional<QString>&) { return geometry.closedNotchSize(); };
        return env;
    }
};

// Counts the paint events of one widget.
class PaintCounter final : public QObject {
public:
    int paints = 0;
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

// One frame interval of the real program: time moves on in 1 ms steps, and after each the window paints
// what is due.
void runFrame(Notch& notch)
{
    constexpr int steps = 16;
    for (int step = 0; step < steps; ++step) {
        notch.scheduler.advance(NotchAnimator::kFrameInterval / steps);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
    }
}

void BM_NotchOpenTransition(benchmark::State& state)
{
    Notch notch;
    notch.view.show();
    // The window is exposed (and its backing store sized) as the window system events are handled.
    QCoreApplication::processEvents();
    PaintCounter counter;
    notch.view.installEventFilter(&counter);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
    std::vector<double> frameMs;
    int paints = 0;
    for (auto _ : state) {
        counter.paints = 0;
        notch.view.animate(NotchAnimation::spring(0.42, 0.8), [&] { notch.viewModel.expand(); });
        // Every frame of the transition until the animation settles (at most 2 s).
        for (int i = 0; i < 120 && notch.view.animator().isAnimating(); ++i) {
            QElapsedTimer timer;
            timer.start();
            runFrame(notch);
            frameMs.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
        }
        paints += counter.paints;
        state.PauseTiming();
        notch.viewModel.collapse();
        notch.view.animator().finish();
        for (int i = 0; i < 60; ++i)
            runFrame(notch);
        state.ResumeTiming();
    }
    state.counters["paints_per_frame"] =
        frameMs.empty() ? 0 : static_cast<double>(paints) / static_cast<double>(frameMs.size());
    reportFrameTimes(state, std::move(frameMs));
}
BENCHMARK(BM_NotchOpenTransition)->Unit(benchmark::kMillisecond);

// Renders for comparing the look of two builds: the open notch, a frame in the middle of the open
// transition, the sample banner below the closed notch, and the markets page with prices.
// The notch follows the desktop's reduced motion as the program does (GNOME's "enable-animations", read
// through GSettings of the user running this): with animations off it opens on the shorter reduced-motion
// spring, so "open" is saved before the page content is first painted, "closed" keeps no trail of it, the
// prices page opens without its scale and its chart is drawn at once. Compare renders made under the same
// desktop settings.
void saveRenders(const QString& folder)
{
    Notch notch;
    notch.view.show();
    // The window is exposed (and its backing store sized) as the window system events are handled.
    QCoreApplication::processEvents();
    // What the window's backing store holds: the paints the program made, not a fresh render. (The
    // offscreen window has no alpha channel: what moved leaves a trail there, so the banner, which moves
    // in over the notch, is rendered afresh.)
    const auto save = [&](const QString& name, bool fresh = false) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
        QBackingStore* store = notch.view.backingStore();
        auto* painted = store ? dynamic_cast<QImage*>(store->paintDevice()) : nullptr;
        const QImage image = fresh ? notch.view.grab().toImage() : painted ? *painted : QImage();
        if (!image.convertToFormat(QImage::Format_ARGB32)
                 .save(folder + QLatin1Char('/') + name + QStringLiteral(".png")))
            qWarning("no render of %s saved", qPrintable(name));
    };
    notch.view.animate(NotchAnimation::spring(0.42, 0.8), [&] { notch.viewModel.expand(); });
    for (int i = 0; i < 8; ++i)
        runFrame(notch);
    save(QStringLiteral("mid-animation"));
    for (int i = 0; i < 120 && notch.view.animator().isAnimating(); ++i)
        runFrame(notch);
    save(QStringLiteral("open"));
    notch.viewModel.collapse();
    for (int i = 0; i < 120; ++i)
        runFrame(notch);
    save(QStringLiteral("closed"));
    notch.banners.post(NotificationSettingsGroup::testNotification());
    // In place (it shows for 5 s).
    for (int i = 0; i < 150; ++i)
        runFrame(notch);
    save(QStringLiteral("banner"), true);

    // The markets page with prices: opening, its chart drawing in, and at rest.
    Notch prices(true);
    prices.view.show();
    QCoreApplication::processEvents();
    for (int i = 0; i < 30; ++i)
        runFrame(prices);
    // What the backing store holds, as above: a frame that repaints less than it changed shows.
    const auto savePrices = [&](const QString& name) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
        QBackingStore* store = prices.view.backingStore();
        auto* painted = store ? dynamic_cast<QImage*>(store->paintDevice()) : nullptr;
        if (!painted || !painted->convertToFormat(QImage::Format_ARGB32)
                             .save(folder + QLatin1Char('/') + name + QStringLiteral(".png")))
            qWarning("no render of %s saved", qPrintable(name));
    };
    prices.view.animate(NotchAnimation::spring(0.42, 0.8), [&] { prices.viewModel.expand(); });
    for (int i = 0; i < 8; ++i)
        runFrame(prices);
    savePrices(QStringLiteral("prices-mid-animation"));
    for (int i = 0; i < 120 && prices.view.animator().isAnimating(); ++i)
        runFrame(prices);
    for (int i = 0; i < 20; ++i)
        runFrame(prices);
    savePrices(QStringLiteral("prices-chart-drawing"));
    for (int i = 0; i < 180; ++i)
        runFrame(prices);
    savePrices(QStringLiteral("prices-open"));
}

} // namespace

int main(int argc, char** argv)
{
    const int result = runWidgetBenchmarks(argc, argv, saveRenders);
    // The silent service's requests still wait.
    endDetachedTasks();
    return result;
}
