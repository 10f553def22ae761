// Timers of the windows: a tick every interval while the timer is enabled
// and its interval is above 0. The program runs them on Qt's timers; tests
// advance a scripted clock.
#pragma once

#include <cstdint>
#include <ctime>
#include <functional>
#include <memory>
#include <vector>

namespace zel {

class Timer {
public:
    virtual ~Timer() = default;
    // Milliseconds between ticks; 0 stops the timer as long as it stays 0.
    virtual void SetInterval(int32_t ms) = 0;
    virtual int32_t Interval() const = 0;
    virtual void SetEnabled(bool on) = 0;
    virtual bool Enabled() const = 0;
    // Enabled with an interval above 0.
    bool Running() const { return Enabled() && Interval() > 0; }
};

class TimerService {
public:
    virtual ~TimerService() = default;
    // A new timer, enabled with interval 0 (so not yet ticking); the tick
    // runs on the program's one thread between other events.
    virtual std::unique_ptr<Timer> Create(std::function<void()> onTick) = 0;
    // The time of day the timers run against (seconds since the epoch).
    virtual std::time_t WallClock() const { return std::time(nullptr); }
    // A clock that only moves on (ms from an arbitrary start), for spacing
    // out work such as progress writes.
    virtual int64_t SteadyMs() const;
};

// Scripted clock: nothing ticks until Advance moves the clock; every tick
// that falls due meanwhile runs in time order. A change of interval or a
// re-enable starts the period again from the current time.
class ScriptedTimers : public TimerService {
public:
    ScriptedTimers();
    ~ScriptedTimers() override;
    std::unique_ptr<Timer> Create(std::function<void()> onTick) override;
    void Advance(int64_t ms);
    int64_t Now() const;
    // Now(): the scripted clock.
    int64_t SteadyMs() const override { return Now(); }
    // The wall clock at Now() == 0 (a whole minute unless set), moved on by Advance.
    std::time_t WallClock() const override;
    void WallClockStart(std::time_t start);
    // Timers alive, in creation order (tests read their settings).
    std::vector<const Timer*> Timers() const;

    struct State;

private:
    std::shared_ptr<State> state_;
};

}  // namespace zel
