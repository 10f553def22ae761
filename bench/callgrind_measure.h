// Counting only what a benchmark measures: under
// valgrind --tool=callgrind --collect-atstart=no, the instructions inside a
// Measured scope are collected and nothing else (no set-up, no first run
// before the timed ones), so the total over the process divided by the
// iterations the benchmark reports is the count of one. Outside valgrind the
// scope costs a few instructions.
#pragma once

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#define ZEL_CALLGRIND_COLLECT_TOGGLE() CALLGRIND_TOGGLE_COLLECT
#else
#define ZEL_CALLGRIND_COLLECT_TOGGLE() ((void)0)
#endif

namespace zel::bench {

class Measured {
public:
    // on = false: the scope counts nothing itself, for a benchmark that
    // switches the collection at finer places of its own.
    explicit Measured(bool on = true) : on_(on) {
        if (on_) ZEL_CALLGRIND_COLLECT_TOGGLE();
    }
    ~Measured() {
        if (on_) ZEL_CALLGRIND_COLLECT_TOGGLE();
    }
    Measured(const Measured&) = delete;
    Measured& operator=(const Measured&) = delete;

private:
    bool on_;
};

}  // namespace zel::bench
