// The Qt application the benchmarks that paint need, made once, offscreen.
#pragma once

#include <QApplication>
#include <cstdlib>

inline void EnsureQtApp() {
    static QApplication* app = nullptr;
    if (app) return;
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    static int argc = 1;
    static char name[] = "bench";
    static char* argv[] = {name, nullptr};
    app = new QApplication(argc, argv);
    // Ended before Qt's own services are torn down, as the program's main
    // ends it: exit handlers run in the reverse order of their
    // registration, and Qt registered its own while the application was
    // made.
    std::atexit([] {
        delete app;
        app = nullptr;
    });
}
