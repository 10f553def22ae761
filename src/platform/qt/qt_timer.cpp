#include "platform/qt/qt_timer.h"

#include <QTimer>

namespace zel {

namespace {

class QtTimer : public Timer {
public:
    explicit QtTimer(std::function<void()> onTick) {
        QObject::connect(&timer_, &QTimer::timeout, [f = std::move(onTick)] {
            if (f) f();
        });
    }
    void SetInterval(int32_t ms) override {
        interval_ = ms > 0 ? ms : 0;
        Apply();
    }
    int32_t Interval() const override { return interval_; }
    void SetEnabled(bool on) override {
        enabled_ = on;
        Apply();
    }
    bool Enabled() const override { return enabled_; }

private:
    // Setting the interval or switching on restarts the period.
    void Apply() {
        if (Running()) {
            timer_.start(interval_);
        } else {
            timer_.stop();
        }
    }
    QTimer timer_;
    int32_t interval_ = 0;
    bool enabled_ = true;
};

}  // namespace

std::unique_ptr<Timer> QtTimers::Create(std::function<void()> onTick) {
    return std::make_unique<QtTimer>(std::move(onTick));
}

}  // namespace zel
