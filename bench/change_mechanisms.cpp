// What one change of one observed field costs, for every way the program has to say "this changed": one
// writer and 1 or 10 readers, each reader taking the new value as it arrives.
//   Observation  an Observed<int> of an ObservationRegistrar, followed by Observers (each re-reads and so
//                re-arms its tracking after every change)
//   Signal       a Qt signal with connected lambdas (direct connections)
//   Bindable     a QObjectBindableProperty, followed through onValueChanged handlers, or read by QProperty
//                bindings that are read back after every change
//
// The program once also had a bus of named notifications (a post to the observers of a name, its object and
// user info in QVariants). It was measured here beside the others and then folded into them; its figures
// stay below for comparison.
//
// Measured on the shared 15-core development machine while other builds ran (wall time about twice the CPU
// time), Release (clang 16, -O2), Qt 6.4.2, pinned to one core, CPU time per change, median of 5 repetitions:
//                     1 reader   10 readers
//   Observation         250 ns     1380 ns
//   Signal               28 ns       94 ns
//   Bindable/handler     27 ns       85 ns
//   Bindable/binding     49 ns      366 ns
//   Bus (removed)        85 ns      581 ns
//   Bus among 60        456 ns      945 ns   (60 observers of other names)
// Run: configure with -DLUMRIK_BUILD_BENCH=ON -DCMAKE_BUILD_TYPE=Release, then
//   lumrik_bench_change_mechanisms --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
// Observation pays for re-arming: every reader runs its function again inside a new tracking scope.
//
// Object code per observed field (text + data, -O2, one write and one read of it, measured as the growth from
// a model of 1 field to one of 21): Observation 49 bytes, Signal 318 (the moc tables and the signal),
// Bindable 415, Bus 476 (the name string and the post with its QVariant).
//
// Lines a model needs for one observed field, beyond what each model needs once:
//   Observation  1 (an Observed<T> member; the model holds one ObservationRegistrar), or 2 in hand-written
//                accessors (access() in the getter, didChange() in the setter); a reader writes one Observer
//                whose function reads every field it follows, with no list of what it reads
//   Signal       5 (the signal, the getter, and a setter that compares, stores and emits), and one connect
//                per reader per field it follows
//   Bindable     4 (the Q_OBJECT_BINDABLE_PROPERTY member, getter, setter, bindable accessor), 5 with a
//                change signal, and one onValueChanged or binding per reader per field it follows
//   Bus          2 (the name and the post in the setter), while every reader parses the notification's
//                object or user info and names the string again; nothing checks the types
// Every mechanism costs at most about a microsecond and a half per change, against a frame of 16 ms: the
// cost per change does not decide between them. What models and readers must write does, and so do the
// more than 200 source files that already follow models through Observation (no file uses Qt's bindable
// properties yet).
#include "platform/Observation.h"

#include <QCoreApplication>
#include <QObject>
#include <QProperty>

#include <benchmark/benchmark.h>

#include <functional>
#include <memory>
#include <vector>

using namespace lumrik;

namespace {

// A model with one field, told in each of the ways.
class ObservationModel {
public:
    ObservationRegistrar registrar;
    Observed<int> value{registrar, 0};
};

class SignalModel : public QObject {
    Q_OBJECT
public:
    int value() const { return m_value; }
    void setValue(int value)
    {
        if (m_value == value)
            return;
        m_value = value;
        Q_EMIT valueChanged(value);
    }
Q_SIGNALS:
    void valueChanged(int value);

private:
    int m_value = 0;
};

class BindableModel : public QObject {
public:
    QBindable<int> bindableValue() { return &m_value; }
    void setValue(int value) { m_value = value; }
    int value() const { return m_value; }

private:
    Q_OBJECT_BINDABLE_PROPERTY(BindableModel, int, m_value)
};

void BM_Observation(benchmark::State& state)
{
    ObservationModel model;
    long sink = 0;
    std::vector<Observer> readers;
    for (int i = 0; i < state.range(0); ++i)
        readers.emplace_back([&] { sink += model.value.get(); });
    int next = 0;
    for (auto _ : state)
        model.value.set(++next);
    benchmark::DoNotOptimize(sink);
}
BENCHMARK(BM_Observation)->Arg(1)->Arg(10);

void BM_Signal(benchmark::State& state)
{
    SignalModel model;
    long sink = 0;
    for (int i = 0; i < state.range(0); ++i)
        QObject::connect(&model, &SignalModel::valueChanged, &model, [&](int value) { sink += value; });
    int next = 0;
    for (auto _ : state)
        model.setValue(++next);
    benchmark::DoNotOptimize(sink);
}
BENCHMARK(BM_Signal)->Arg(1)->Arg(10);

void BM_BindableHandler(benchmark::State& state)
{
    BindableModel model;
    long sink = 0;
    std::vector<QPropertyChangeHandler<std::function<void()>>> readers;
    for (int i = 0; i < state.range(0); ++i)
        readers.push_back(
            model.bindableValue().onValueChanged(std::function<void()>([&] { sink += model.value(); })));
    int next = 0;
    for (auto _ : state)
        model.setValue(++next);
    benchmark::DoNotOptimize(sink);
}
BENCHMARK(BM_BindableHandler)->Arg(1)->Arg(10);

void BM_BindableBinding(benchmark::State& state)
{
    BindableModel model;
    long sink = 0;
    std::vector<std::unique_ptr<QProperty<int>>> readers;
    for (int i = 0; i < state.range(0); ++i) {
        readers.push_back(std::make_unique<QProperty<int>>());
        readers.back()->setBinding([&model] { return model.bindableValue().value() + 1; });
    }
    int next = 0;
    for (auto _ : state) {
        model.setValue(++next);
        for (const auto& reader : readers)
            sink += reader->value();
    }
    benchmark::DoNotOptimize(sink);
}
BENCHMARK(BM_BindableBinding)->Arg(1)->Arg(10);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

#include "change_mechanisms.moc"
