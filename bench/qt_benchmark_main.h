#pragma once

#include "app_setup.h"

#include <QApplication>
#include <benchmark/benchmark.h>

using namespace tally::app;

// The window's benchmarks run inside a prepared application, offscreen unless a platform is
// chosen.
inline int runQtBenchmarks(int argc, char **argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    prepareApplication();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
