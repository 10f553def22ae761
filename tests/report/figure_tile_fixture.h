// One tile of a plan figure over the model window (2, 2)-(12, 12), its plan
// at (30, 40) on paper: x_mm = 30 + s (x - 2), y_mm = 40 + s (12 - y), s mm
// per metre; the axis lines end at x = 140 and y = 150. What the drawers
// put on the page is read back from the recorded items.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "model/axis_table.h"
#include "model/model_reset.h"
#include "model/model_store.h"
#include "model/wooddata.h"
#include "report/figures/plan_figure.h"
#include "report_fixture.h"
#include "walls/vqejiku.h"

namespace zel::test {

// The report's engine over a fresh model; what the drawers put on the page
// after the mark, in the print area's millimetres.
class PlanTileTest : public ReportFixture {
protected:
    void SetUp() override {
        ReportFixture::SetUp();
        FreshTwoStoreyModel();
    }
    void TearDown() override {
        Frame() = PlanFrame{};
        ModelStateReset();
        ReportFixture::TearDown();
    }
    // The tile's window and where its plan and axis lines lie on paper.
    static void TileWindow(PlanFrame& f, float s) {
        f.PlanScale = s;
        f.PlanWindow = {2, 2, 12, 12};
        f.PlanClipWindow = {1, 1, 13, 13};
        f.FigureOriginX = 30;
        f.FigureOriginY = 40;
        f.GridRight = 140;
        f.GridBottom = 150;
    }
    // Opens the job, finds where the print area's (0, 0) lies on the paper
    // and marks the page.
    void OpenAtOrigin() {
        OpenJob();
        Prn().Library().PR_Line(0, 0, 1, 0);
        const auto& l = std::get<PrintLineItem>(Items().back());
        ox_ = l.x1;
        oy_ = l.y1;
        Mark();
    }
    float Px(float x) const { return 30 + Frame().PlanScale * (x - 2); }
    float Py(float y) const { return 40 + Frame().PlanScale * (12 - y); }
    static MemberRec Rec(float x1, float y1, float x2 = 0, float y2 = 0, float p1 = 0,
                         float p2 = 0, float p3 = 0) {
        MemberRec r;
        r.x1 = x1, r.y1 = y1, r.x2 = x2, r.y2 = y2;
        r.p1 = p1, r.p2 = p2, r.p3 = p3;
        return r;
    }
    const std::vector<PrintItem>& Items() { return Prn().Library().CurrentPage().items; }
    void Mark() { from_ = Items().size(); }
    template <typename T>
    std::vector<T> Drawn() {
        std::vector<T> v;
        for (size_t i = from_; i < Items().size(); ++i)
            if (const auto* p = std::get_if<T>(&Items()[i])) v.push_back(Shift(*p));
        return v;
    }
    std::vector<PrintTextItem> TextItems() {
        std::vector<PrintTextItem> v;
        for (const PrintTextItem& t : Drawn<PrintTextItem>())
            if (!t.bookmark) v.push_back(t);
        return v;
    }
    std::vector<std::string> TextsDrawn() {
        std::vector<std::string> v;
        for (const PrintTextItem& t : TextItems()) v.push_back(t.text);
        return v;
    }
    // The texts equal to `text`.
    std::vector<PrintTextItem> TextsOf(const std::string& text) {
        std::vector<PrintTextItem> v;
        for (const PrintTextItem& t : TextItems())
            if (t.text == text) v.push_back(t);
        return v;
    }
    // Lines from (x1, y1) to (x2, y2) either way round, within 0.01 mm.
    int LinesBetween(float x1, float y1, float x2, float y2) {
        int n = 0;
        const auto near = [](float a, float b) { return std::fabs(a - b) < 0.01f; };
        for (const PrintLineItem& l : Drawn<PrintLineItem>())
            n += (near(l.x1, x1) && near(l.y1, y1) && near(l.x2, x2) && near(l.y2, y2)) ||
                 (near(l.x1, x2) && near(l.y1, y2) && near(l.x2, x1) && near(l.y2, y1));
        return n;
    }
    // Line pieces lying on the horizontal y (dashes included).
    int PiecesAtY(float y) {
        int n = 0;
        for (const PrintLineItem& l : Drawn<PrintLineItem>())
            n += std::fabs(l.y1 - y) < 0.01f && std::fabs(l.y2 - y) < 0.01f;
        return n;
    }
    PrintTextItem Shift(PrintTextItem t) const {
        t.x -= ox_, t.y -= oy_;
        return t;
    }
    template <typename T>
    T Shift(T a) const {
        a.x1 -= ox_, a.x2 -= ox_, a.y1 -= oy_, a.y2 -= oy_;
        return a;
    }
    // The text's width and height as the engine measures it at a size.
    std::pair<float, float> TextSize(const std::string& t, float size) {
        float w = 0, h = 0;
        Prn().PushFont("", size, 0);
        Prn().GetTextSize(t, w, h);
        Prn().PopFont();
        return {w, h};
    }
    float TextH(const std::string& t, float size) { return TextSize(t, size).second; }
    float TextW(const std::string& t, float size) { return TextSize(t, size).first; }
    float ox_ = 0, oy_ = 0;
    size_t from_ = 0;
};

class FigureTileTest : public PlanTileTest {
protected:
    void SetUp() override {
        PlanTileTest::SetUp();
        gModel.StoreyHeights = {0.4f, 2.8f, 2.8f, 0, 0};
        Gene().FLHeight(1, 2.8f);
        Gene().FLHeight(2, 2.8f);
        Gene().Kaisuu(2);
        ASSERT_EQ(JikuModuleSet(-1), -1);
        Tile(10);
        OpenAtOrigin();
    }
    void Tile(float s) {
        PlanFrame& f = Frame();
        f = PlanFrame{};
        TileWindow(f, s);
        f.FigureLeft = 5;
        f.LeftBand = 20;
        f.TopBand = 20;
        f.BottomBand = 10;
        f.RightBand = 10;
        f.FigureTop = 20;
    }
    VQEJiku& Jiku() { return *Document()->VIVozorud(); }
};

}  // namespace zel::test
