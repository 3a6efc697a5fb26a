// The settings window's feature pages built offscreen on one core: Finance, Music, Calendar, Clipboard,
// Converter and Privacy, each made, laid out and painted once as the window does when it first shows it
// (goal: median at most 15 ms each); and the Privacy page's refresh, the time the GUI thread spends in one
// (goal: never over 16 ms). The settings live in a temporary home.
#include "onboarding/PrivacyStatusModel.h"
#include "settings/SettingsSection.h"
#include "settings/ui/pages/SettingsPages.h"

#include "FrameTiming.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>

using namespace lumrik;

namespace {

void BM_BuildPage(benchmark::State& state, SettingsSection section)
{
    for (auto _ : state) {
        std::unique_ptr<QWidget> page(SettingsPages::make(section, nullptr));
        page->resize(560, 900);
        QImage image(page->size(), QImage::Format_ARGB32_Premultiplied);
        page->render(&image); // polishes, lays out and paints it
        benchmark::DoNotOptimize(image.constBits());
        state.PauseTiming();
        page.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
}
BENCHMARK_CAPTURE(BM_BuildPage, Finance, SettingsSection::Crypto)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(BM_BuildPage, Music, SettingsSection::Music)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(BM_BuildPage, Calendar, SettingsSection::Calendar)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(BM_BuildPage, Clipboard, SettingsSection::Clipboard)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(BM_BuildPage, Converter, SettingsSection::Converter)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(BM_BuildPage, Privacy, SettingsSection::Privacy)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

void BM_PrivacyRefresh(benchmark::State& state)
{
    PrivacyStatusModel& model = PrivacyStatusModel::shared();
    double longest = 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        model.refresh();
        longest = std::max(longest, static_cast<double>(timer.nsecsElapsed()) / 1e6);
        state.PauseTiming();
        QCoreApplication::processEvents(); // the answers that came meanwhile
        state.ResumeTiming();
    }
    state.counters["longest_ms"] = longest;
}
BENCHMARK(BM_PrivacyRefresh)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    return runWidgetBenchmarksAtHome(argc, argv);
}
