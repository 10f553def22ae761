#include "platform/timer.h"

#include <algorithm>
#include <chrono>
#include <limits>

namespace zel {

int64_t TimerService::SteadyMs() const {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

class ScriptedTimer;

struct ScriptedTimers::State {
    int64_t now = 0;
    std::time_t start = 1700000040;  // a whole minute
    std::vector<ScriptedTimer*> timers;
};

class ScriptedTimer : public Timer {
public:
    ScriptedTimer(std::shared_ptr<ScriptedTimers::State> state, std::function<void()> onTick)
        : state_(std::move(state)), onTick_(std::move(onTick)) {
        state_->timers.push_back(this);
    }
    ~ScriptedTimer() override { std::erase(state_->timers, this); }

    void SetInterval(int32_t ms) override {
        interval_ = std::max<int32_t>(ms, 0);
        Restart();
    }
    int32_t Interval() const override { return interval_; }
    void SetEnabled(bool on) override {
        if (on == enabled_) return;
        enabled_ = on;
        Restart();
    }
    bool Enabled() const override { return enabled_; }

    int64_t due() const { return Running() ? due_ : std::numeric_limits<int64_t>::max(); }
    void Fire() {
        due_ += interval_;
        if (onTick_) onTick_();
    }

private:
    void Restart() { due_ = state_->now + interval_; }

    std::shared_ptr<ScriptedTimers::State> state_;
    std::function<void()> onTick_;
    int32_t interval_ = 0;
    bool enabled_ = true;
    int64_t due_ = 0;
};

ScriptedTimers::ScriptedTimers() : state_(std::make_shared<State>()) {}
ScriptedTimers::~ScriptedTimers() = default;

std::unique_ptr<Timer> ScriptedTimers::Create(std::function<void()> onTick) {
    return std::make_unique<ScriptedTimer>(state_, std::move(onTick));
}

void ScriptedTimers::Advance(int64_t ms) {
    const int64_t end = state_->now + std::max<int64_t>(ms, 0);
    for (;;) {
        // The next timer due; a tick may change or destroy timers, so look again each time.
        ScriptedTimer* next = nullptr;
        for (ScriptedTimer* t : state_->timers)
            if (t->due() <= end && (!next || t->due() < next->due())) next = t;
        if (!next) break;
        state_->now = next->due();
        next->Fire();
    }
    state_->now = end;
}

int64_t ScriptedTimers::Now() const { return state_->now; }

std::time_t ScriptedTimers::WallClock() const {
    return state_->start + static_cast<std::time_t>(state_->now / 1000);
}

void ScriptedTimers::WallClockStart(std::time_t start) { state_->start = start; }

std::vector<const Timer*> ScriptedTimers::Timers() const {
    return {state_->timers.begin(), state_->timers.end()};
}

}  // namespace zel
