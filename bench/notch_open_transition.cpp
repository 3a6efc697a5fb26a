// The open transition of a 680 × 340 notch panel, rendered offscreen frame by frame at 60 frames a second;
// reports the 95th-percentile frame time, tick and paint (goal: under 4 ms on one core).
#include "markets/CryptoPriceStore.h"
#include "markets/CryptoViewModel.h"
#include "notch/NotchGeometryModel.h"
#include "notch/NotchNotificationCenter.h"
#include "notch/NotchNotificationSoundPlayer.h"
#include "notch/ui/NotchView.h"
#include "platform/AccessibilityAnnouncer.h"
#include "platform/Clock.h"
#include "platform/UserDefaults.h"
#include "settings/SettingsManager.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

using namespace lumrik;

namespace {

// Prices never arrive: the transition is all that is measured.
class SilentPricing final : public CryptoPricingService {
public:
    QString serviceName() const override { return QStringLiteral("silent"); }
    void prices(const QStringList&, const QString&, PricingCancellation,
                std::function<void(PricesResult)>) override
    {}
    void chart(const QString&, TimeRange, const QString&, PricingCancellation,
               std::function<void(ChartResult)>) override
    {}
    void search(const QString&, PricingCancellation, std::function<void(SearchResult)>) override {}
};
class Silent final : public NotchNotificationSoundPlayer, public AccessibilityAnnouncer {
public:
    void play(NotchNotificationSoundChoice) override {}
    void announce(const QString&) override {}
};

struct Notch {
    QTemporaryDir dir;
    UserDefaults defaults{dir.filePath(QStringLiteral("defaults.conf"))};
    NotificationCenter center;
    SettingsManager settings{defaults, center};
    ManualClock clock;
    ManualScheduler scheduler{clock};
    Silent silent;
    NotchNotificationCenter banners{scheduler, silent, [] { return NotchNotificationSoundChoice::None; },
                                    silent};
    SilentPricing pricing;
    CryptoPriceStore store{pricing, storeEnvironment()};
    NotchGeometryModel geometry{QStringLiteral("bench"), NotchScreenMetrics{}};
    CryptoViewModel viewModel{QStringLiteral("bench"), &store, nullptr, std::nullopt, viewModelEnvironment()};
    NotchView view{geometry, viewModel, {settings, center, clock, scheduler, &banners, nullptr}};

    Notch() { view.resize(680, 340); }

    CryptoPriceStore::Environment storeEnvironment()
    {
        CryptoPriceStore::Environment env;
        env.settings = &settings;
        env.center = &center;
        env.clock = &clock;
        env.scheduler = &scheduler;
        env.isSuspended = [] { return false; };
        env.runInBackground = [](std::function<void()> work) { work(); };
        return env;
    }
    CryptoViewModel::Environment viewModelEnvironment()
    {
        CryptoViewModel::Environment env;
        env.settings = &settings;
        env.center = &center;
        env.closedNotchSize = [this](const std::optional<QString>&) { return geometry.closedNotchSize(); };
        return env;
    }
};

void BM_NotchOpenTransition(benchmark::State& state)
{
    Notch notch;
    QImage frame(680, 340, QImage::Format_ARGB32_Premultiplied);
    std::vector<double> frameMs;
    for (auto _ : state) {
        notch.view.animate(NotchAnimation::spring(0.42, 0.8), [&] { notch.viewModel.expand(); });
        // Every frame of the transition until the animation settles (at most 2 s).
        for (int i = 0; i < 120 && notch.view.animator().isAnimating(); ++i) {
            // A frame: the animator's tick (layout of the drawn notch) and the paint.
            QElapsedTimer timer;
            timer.start();
            notch.scheduler.advance(NotchAnimator::kFrameInterval);
            frame.fill(Qt::transparent);
            notch.view.render(&frame);
            frameMs.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
            benchmark::DoNotOptimize(frame.constBits());
        }
        state.PauseTiming();
        notch.viewModel.collapse();
        notch.view.animator().finish();
        state.ResumeTiming();
    }
    std::sort(frameMs.begin(), frameMs.end());
    const size_t p95 = frameMs.empty() ? 0 : std::min(frameMs.size() - 1, frameMs.size() * 95 / 100);
    state.counters["frame_p95_ms"] = frameMs.empty() ? 0 : frameMs[p95];
    state.counters["frames"] = static_cast<double>(frameMs.size());
}
BENCHMARK(BM_NotchOpenTransition)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
