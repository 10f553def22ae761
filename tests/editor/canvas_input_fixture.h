// Shared set-up of the canvas input tests: the two-storey fixture opened in
// a main window core, clicks and kinds in model coordinates, and what the
// stand-ins, the message boxes and the answer window were asked.
#pragma once

#include <string>
#include <vector>

#include "cadin_fixture.h"
#include "model/model_store.h"

namespace zel::test {

// Axis i of the two-storey fixture lies at 1.82 + 0.91 i in both directions.
inline float Axis(float i) { return 1.82f + 0.91f * i; }

class CanvasInputTest : public CadInTest {
protected:
    void SetUp() override {
        CadInTest::SetUp();
        OpenRaised("project/two_storey.vqh");
    }
    // A left click (press and release) in model coordinates.
    void Click(float x, float y, int16_t shift = 0) {
        w->picDraw_MouseDown(1, shift, x, y);
        w->picDraw_MouseUp(1, shift, x, y);
    }
    void Kind(int16_t k, int16_t level = 1) {
        if (w->KaiNo() != level) w->KaiChange(level);
        w->MemberSelect(k);
    }
    // A property field of the panel.
    void Field(int i, const std::string& text) {
        w->ui.ControlText("txtProperty(" + std::to_string(i) + ")", text);
    }
    const CadInputState& In() const { return w->Input(); }
    std::vector<std::string> Boxes() const {
        std::vector<std::string> out;
        for (const auto& a : platform.messages->asked()) out.push_back(a.text);
        return out;
    }
    std::string LastBox() const {
        return platform.messages->asked().empty() ? "" : platform.messages->asked().back().text;
    }
    RecordingAnswerWindow& AnswerLog() { return dynamic_cast<RecordingAnswerWindow&>(Answers()); }
    static MemberRec Seg(float x1, float y1, float x2, float y2) {
        MemberRec m;
        m.x1 = x1;
        m.y1 = y1;
        m.x2 = x2;
        m.y2 = y2;
        return m;
    }
    void Add(int16_t k, int16_t level, const MemberRec& m) {
        MemberSet(k, level, MemberNextNo(k, level), m);
    }
};

}  // namespace zel::test
