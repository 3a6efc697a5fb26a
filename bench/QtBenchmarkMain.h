#pragma once

#include "app/FeatureHooks.h"

#include <QCoreApplication>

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
