#pragma once

#include "app/FeatureHooks.h"

#include <QCoreApplication>
#include <QGuiApplication>

#include <benchmark/benchmark.h>

// The main() of a benchmark program that needs a Qt application (event loop, locale, resources).
#define LUMRIK_QT_BENCHMARK_MAIN()                                                                           \
    int main(int argc, char** argv)                                                                          \
    {                                                                                                        \
        QCoreApplication app(argc, argv);                                                                    \
        lumrik::registerFeatureHooks();                                                                      \
        benchmark::Initialize(&argc, argv);                                                                  \
        benchmark::RunSpecifiedBenchmarks();                                                                 \
        benchmark::Shutdown();                                                                               \
        return 0;                                                                                            \
    }

// The same for a benchmark that reaches the display (X11 programs under Xvfb).
#define LUMRIK_QT_GUI_BENCHMARK_MAIN()                                                                       \
    int main(int argc, char** argv)                                                                          \
    {                                                                                                        \
        QGuiApplication app(argc, argv);                                                                     \
        benchmark::Initialize(&argc, argv);                                                                  \
        benchmark::RunSpecifiedBenchmarks();                                                                 \
        benchmark::Shutdown();                                                                               \
        return 0;                                                                                            \
    }
