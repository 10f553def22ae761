// The Qt application the benchmarks that paint need, made once, offscreen.
#pragma once

#include <QApplication>
#include <cstdlib>
#include <memory>

inline void EnsureQtApp() {
    static std::unique_ptr<QApplication> app;
    if (app) return;
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    static int argc = 1;
    static char name[] = "bench";
    static char* argv[] = {name, nullptr};
    app = std::make_unique<QApplication>(argc, argv);
}
