// A small house for the foundation chapter: a 4 m x 3 m ring of ground
// beams with a column at each corner, strip B 500 (D 220, upstand 160 x
// 400, cover 180), Fc 21, bars SD295, bearing 50 kN/m², the seismic
// fixture's shears for the overturning check, and a recording print engine.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../horizontal/seismic_fixture.h"
#include "foundation/vqkiso.h"
#include "materials/vqdatabase.h"
#include "member_builders.h"
#include "members/vqcolm.h"
#include "model/model_store.h"

namespace zel::test {

class KisoChapterTest : public SeismicTest {
protected:
    void SetUp() override {
        SeismicTest::SetUp();
        doc->CalcCondition_Hensin(0, 0);
        PrintSetUp();
        VQdatabase& db = *MaterialDatabase();
        db.ConcreteAdd("Fc21,21");
        db.BarAdd("SD295,295");
        db.KisoFAdd("試験地盤,50");
        gene().ConcreteIndex(db.ConcreteCount());
        gene().SteelBarIndex(db.BarCount());
        gene().KisoFIndex(db.KisoFCount());
        gene().KisoNameIndex(1);
        gene().KisoWCheck(1);
        gene().KisoFFactor(1.5f);
        gene().BaseWidth(500);
        gene().BaseDepth(220);
        gene().BaseT(160);
        gene().BaseF(180);
        gene().BaseH(400);
        gene().NokiHei(6.43f);
        gene().KisoTMcheck(1);
        Heights({0.5f, 2.75f, 2.9f, 0});
    }
    VQKiso& K() { return *doc->Kiso(); }
    VQColm& Colm() { return *doc->VQColm(); }

    // Beams of level 1 round the 4 x 3 m plan from (1, 1), columns at the
    // corners with G per column on both storeys and a wall force under →
    // and ↑ so that the column maxima can be read.
    void House(int32_t g = 20000) {
        Put(kind::kGird, 1,
            {Rec(1, 1, 5, 1, 160, 600), Rec(5, 1, 5, 4, 160, 600), Rec(1, 4, 5, 4, 160, 600),
             Rec(1, 1, 1, 4, 160, 600)});
        Put(kind::kColm, 1, {Rec(1, 1), Rec(5, 1), Rec(5, 4), Rec(1, 4)});
        Put(kind::kColm, 2, {Rec(1, 1), Rec(5, 1), Rec(5, 4), Rec(1, 4)});
        Forces(g);
        K().TotalW(100);
        K().SnowWL(100);
        K().SnowWS(100);
        K().TentouSpan(6);
        K().TentouWidth(10);
        Ld(1, 30, 30);
        Ld(2, 12, 12);
        ASSERT_EQ(earth().Calc(4, 1), 0) << earth().mErr;
    }
    void Forces(int32_t g) {
        Colm().ColmLNReSet();
        Colm().ColmVNReSet();
        for (int16_t s = 1; s <= 2; ++s)
            for (int32_t c = 1; c <= 4; ++c) {
                Colm().ColmLN(1, s, c, g);
                Colm().ColmVN(1, s, 2, c, 3000);
                Colm().ColmVN(1, s, 1, c, 3000);
            }
    }
    // The texts printed so far on every page, in order.
    std::vector<std::string> Lines() const {
        std::vector<std::string> v;
        for (const PrintTextItem& t : Texts()) v.push_back(t.text);
        return v;
    }
    // Index of the first printed text containing `part`, -1 when none.
    int IndexOf(const std::string& part) const {
        const std::vector<std::string> v = Lines();
        for (size_t i = 0; i < v.size(); ++i)
            if (v[i].find(part) != std::string::npos) return static_cast<int>(i);
        return -1;
    }
    // The page (0-based, the current page last) a text containing `part` is on.
    int PageOf(const std::string& part) const {
        const auto& pages = engine->Pages();
        auto on = [&](const PrintPage& p) {
            for (const PrintTextItem& t : ReportEngine::Texts(p))
                if (t.text.find(part) != std::string::npos) return true;
            return false;
        };
        for (size_t i = 0; i < pages.size(); ++i)
            if (on(pages[i])) return static_cast<int>(i);
        return on(engine->Page()) ? static_cast<int>(pages.size()) : -1;
    }
    std::vector<std::string> Boxes() const {
        std::vector<std::string> v;
        for (const auto& a : platform.messages->asked()) v.push_back(a.text);
        return v;
    }
};

}  // namespace zel::test
