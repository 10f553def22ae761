// A two-storey house for the seismic force: H = Hs = 6.0 m (sill 0.5 m,
// storeys 2.75 m, no roof height), Z 1.0, Co 0.2, storey weights ΣW 200 000
// and 80 000 N, wall lengths set straight into the wall-line tables; a
// recording print engine for the chapters.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "../walls/wall_fixture.h"
#include "horizontal/vqearthp.h"
#include "print/chapter_job.h"
#include "print/vq_print.h"
#include "walls/vqejuryo.h"

namespace zel::test {

class SeismicTest : public WallTest {
protected:
    void SetUp() override {
        WallTest::SetUp();
        gene().GLHeight(0);
        gene().YaneHeight(0);
        gene().Yanekoubai(0);
        Heights({0.5f, 2.75f, 2.75f, 0});
        gene().StanderdCo(0.2f);
        gene().EZoneIndex(1);
        gene().EZoneValue(1.0f);
        Weights({200000, 80000});
        // On, as the open makes it for this edition.
        doc->CalcCondition_Hensin(0, 1);
    }
    void TearDown() override {
        ChapterJobOpen = {};
        engine.reset();
        WallTest::TearDown();
    }
    VQGene& gene() { return *doc->Gene(); }
    VQEarthP& earth() { return *doc->EarthP(); }
    void Heights(const std::array<float, 4>& h) { gene().FLHeights(h); }
    // Cumulative seismic weights of storeys 1.. (N).
    void Weights(const std::vector<float>& w) {
        for (size_t k = 0; k < 3; ++k)
            doc->Ejuryo()->JisinWeight(static_cast<int16_t>(k + 1), k < w.size() ? w[k] : 0.0f);
    }
    // Wall length of a storey in X and Y for every loading case.
    void Ld(int16_t storey, float x, float y) {
        auto& t = jiku().StateForTest().slotTotal;
        t[2][static_cast<size_t>(storey)] = t[4][static_cast<size_t>(storey)] = x;
        t[1][static_cast<size_t>(storey)] = t[3][static_cast<size_t>(storey)] = y;
    }
    // Eccentricity ratio of a storey in both directions, every case.
    void Eccentricity(int16_t storey, float re) {
        auto& s = jiku().StateForTest();
        for (size_t c = 0; c <= 4; ++c)
            s.hensinX[c][static_cast<size_t>(storey)] = s.hensinY[c][static_cast<size_t>(storey)] =
                re;
    }
    static std::string Messages() {
        VQError* e = ErrCollector();
        return e ? e->GetErrMsg(1) : "";
    }
    static bool Has(const std::string& text, const std::string& part) {
        return text.find(part) != std::string::npos;
    }

    // ---- printing ----
    void PrintSetUp() {
        engine = std::make_unique<ReportEngine>(platform);
        prn = &**engine;
        ChapterJobOpen = [this](int16_t, intptr_t, const std::string&) { return openResult; };
    }
    // Every text item printed so far, bookmarks left out.
    std::vector<PrintTextItem> Texts() const {
        std::vector<PrintTextItem> v;
        auto take = [&](const PrintPage& page) {
            for (const auto& i : page.items)
                if (const auto* t = std::get_if<PrintTextItem>(&i); t && !t->bookmark)
                    v.push_back(*t);
        };
        for (const PrintPage& p : prn->Library().Document().pages) take(p);
        take(prn->Library().CurrentPage());
        return v;
    }
    bool Printed(const std::string& text) const {
        for (const PrintTextItem& t : Texts())
            if (t.text == text) return true;
        return false;
    }
    bool PrintedPart(const std::string& part) const {
        for (const PrintTextItem& t : Texts())
            if (Has(t.text, part)) return true;
        return false;
    }
    bool Bookmarked() const {
        for (const auto& i : prn->Library().CurrentPage().items)
            if (const auto* t = std::get_if<PrintTextItem>(&i); t && t->bookmark) return true;
        return false;
    }
    std::unique_ptr<ReportEngine> engine;
    VqPrint* prn = nullptr;
    int16_t openResult = 0;
};

}  // namespace zel::test
