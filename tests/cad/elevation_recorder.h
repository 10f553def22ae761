// A model on the 0.91 m grid and an elevation sink that keeps what the
// frame draws, for the framing-elevation tests.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "cad/jiku_frame.h"
#include "common/apptype.h"
#include "member_builders.h"
#include "model/axis_table.h"
#include "model/model_reset.h"
#include "model/model_store.h"
#include "model/wooddata.h"

namespace zel::test {

struct RecordedLine {
    float x1, y1, x2, y2;
    int16_t pen;
};
struct RecordedText {
    std::string text;
    float x1, y1, x2, y2;
    int16_t align;
    bool box;  // on a white box
};

class RecordingSink : public ElevationSink {
public:
    void Origin(float x, float y) override { origins.push_back({x, y}); }
    void Pen(int16_t w) override { pen = w; }
    float FontSize() const override { return size; }
    void FontSize(float p) override { size = p; }
    void Line(float x1, float y1, float x2, float y2) override {
        lines.push_back({x1, y1, x2, y2, pen});
    }
    void Text(const std::string& t, float x1, float y1, float x2, float y2, int16_t a) override {
        texts.push_back({t, x1, y1, x2, y2, a, false});
    }
    void BoxText(const std::string& t, float x1, float y1, float x2, float y2,
                 int16_t a) override {
        texts.push_back({t, x1, y1, x2, y2, a, true});
    }
    void Pump() override { ++pumps; }

    const RecordedText* Find(const std::string& t) const {
        for (const auto& x : texts)
            if (x.text == t) return &x;
        return nullptr;
    }
    // Lines drawn with the member pens (2 or 3).
    std::vector<RecordedLine> MemberLines() const {
        std::vector<RecordedLine> v;
        for (const auto& l : lines)
            if (l.pen >= 2) v.push_back(l);
        return v;
    }
    bool Has(float x1, float y1, float x2, float y2, float tol = 0.01f) const {
        for (const auto& l : lines)
            if ((std::fabs(l.x1 - x1) < tol && std::fabs(l.y1 - y1) < tol &&
                 std::fabs(l.x2 - x2) < tol && std::fabs(l.y2 - y2) < tol) ||
                (std::fabs(l.x1 - x2) < tol && std::fabs(l.y1 - y2) < tol &&
                 std::fabs(l.x2 - x1) < tol && std::fabs(l.y2 - y1) < tol))
                return true;
        return false;
    }

    std::vector<std::pair<float, float>> origins;
    std::vector<RecordedLine> lines;
    std::vector<RecordedText> texts;
    int16_t pen = 0;
    float size = 9;
    int pumps = 0;
};

// Two storeys of 2.9 and 2.8 m on a 0.4 m sill, module 0.91, axis X1 at
// 1.82 (two modules from the plan's zero), application type 4.
class ElevationModel : public ::testing::Test {
protected:
    void SetUp() override {
        ModelStateReset();
        gModelResetHooks.Clear();
        ModelInit(-1);
        gModel.StoreyCount = 2;
        gModel.TopStorey = 2;
        gModel.FirstWoodStorey = 1;
        gModel.StoreyHeights = {0.4f, 2.9f, 2.8f, 0.0f, 0.0f};
        gModel.ModuleLength = 0.91f;
        gModel.XYBase = 1;
        ASSERT_EQ(JikuModuleSet(-1), -1);
        savedApp_ = CurrentAppType;
        CurrentAppType = 4;
    }
    void TearDown() override {
        CurrentAppType = savedApp_;
        ModelStateReset();
        gModelResetHooks.Clear();
    }
    // The absolute position of axis n (X1 = 1.82).
    static float Ax(float n) { return 1.82f + (n - 1.0f) * 0.91f; }

    int16_t savedApp_ = 0;
};

}  // namespace zel::test
