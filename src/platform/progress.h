// The control that shows the progress text of a long run.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace zel {

class ProgressTarget {
public:
    // Kind codes of the old progress targets.
    enum Kind : int16_t { kNone = 0, kWindow = 1, kLabel = 2, kPanel = 3, kTextBox = 4 };
    virtual ~ProgressTarget() = default;
    virtual int16_t Kind() const = 0;
    // Caption of a label or panel, text of a text box; lines end with CR LF.
    virtual void SetText(const std::string& text) = 0;
    virtual void Repaint() = 0;
    // The least time between two writes (ms); 0 writes every line. A window
    // asks for some: a calculation gives a line every few microseconds, and
    // each write with its event pump costs far more than the line's work.
    virtual int32_t MinIntervalMs() const { return 0; }
};

// What a window's progress control asks for: 20 writes a second at most,
// and as many event pumps, so that it stays painted and its cancel button
// answered.
inline constexpr int32_t kWindowProgressIntervalMs = 50;

// Test implementation: remembers every text it was given.
class RecordingProgressTarget : public ProgressTarget {
public:
    explicit RecordingProgressTarget(int16_t kind = kTextBox) : kind_(kind) {}
    int16_t Kind() const override { return kind_; }
    void SetText(const std::string& t) override {
        text = t;
        history.push_back(t);
    }
    void Repaint() override { ++repaints; }

    std::string text;
    std::vector<std::string> history;
    int repaints = 0;

private:
    int16_t kind_;
};

}  // namespace zel
