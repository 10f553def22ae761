// What the calculation, data-check and print commands of the main window
// share: the end that runs on every way out, the open project's contexts
// handed to the checks, and the cut title of a menu item.
#pragma once

#include <cstdint>
#include <string>
#include <utility>

namespace zel {

// Runs its function when it goes out of scope, also after an exception.
template <class F>
class AtExit {
public:
    explicit AtExit(F f) : f_(std::move(f)) {}
    ~AtExit() {
        try {
            f_();
        } catch (...) {
        }
    }
    AtExit(const AtExit&) = delete;
    AtExit& operator=(const AtExit&) = delete;

private:
    F f_;
};

// The checks read the open project's loads and conditions from their
// contexts: filled before every check.
void CheckContextsFill();

// True for the allowable-stress types 2 and 4.
bool StressType();

// The caption up to its first "(" ("令46の検討(&R)" -> "令46の検討").
std::string TitleCut(const std::string& caption);

// Drops the print job a run opened when it printed nothing: there is no
// preview to show.
void PrintJobDrop();

// The text of a run-time error for the collector.
std::string RunErrorText(const char* what);

}  // namespace zel
