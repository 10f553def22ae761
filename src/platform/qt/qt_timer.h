// Timers on QTimer.
#pragma once

#include "platform/timer.h"

namespace zel {

class QtTimers : public TimerService {
public:
    std::unique_ptr<Timer> Create(std::function<void()> onTick) override;
};

}  // namespace zel
