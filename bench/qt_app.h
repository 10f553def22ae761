// The Qt application the benchmarks that paint need, made once, offscreen.
#pragma once

#include <QApplication>
#include <cstdlib>

// Never destroyed: at exit Qt's own services (input devices, fonts) may
// already be gone, and tearing the application down after them crashes.
// The process ends with it alive, as after a return from the program's
// main nothing of it runs either.
inline void EnsureQtApp() {
    static QApplication* app = nullptr;
    if (app) return;
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    static int argc = 1;
    static char name[] = "bench";
    static char* argv[] = {name, nullptr};
    app = new QApplication(argc, argv);
}
