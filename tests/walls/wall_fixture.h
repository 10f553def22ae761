// A project document of type 4 with an empty model of two storeys, for the
// wall-line tests.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "../project/project_fixture.h"
#include "document/project_open.h"
#include "member_builders.h"
#include "model/model_reset.h"
#include "model/model_store.h"
#include "print/chapter_job.h"
#include "print/vq_print.h"
#include "walls/vqejiku.h"
#include "walls/vqrei46.h"

namespace zel::test {

inline bool Has(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// The report's print engine as the chapter printers reach it: an open
// preview job on an A4 test printer with the job opener's margins.
class ReportEngine {
public:
    explicit ReportEngine(ScriptedPlatform& platform) {
        platform.InstallTestPrinter(out);
        prn = std::make_unique<VqPrint>();
        std::string name = "test", printer;
        int32_t start = 0;
        PrintMode mode = kPrintPreview;
        EXPECT_LE(prn->VqPrintStart(0, name, "", 9, mode, start, printer), 10);
        float l = 20, t = 15, r = 10, b = 12;
        prn->SetMargin(l, t, r, b);
        ChapterEngine = [this]() -> VqPrint& { return *prn; };
    }
    ~ReportEngine() { ChapterEngine = {}; }
    ReportEngine(const ReportEngine&) = delete;
    ReportEngine& operator=(const ReportEngine&) = delete;

    VqPrint& operator*() { return *prn; }
    VqPrint* operator->() { return prn.get(); }
    const std::vector<PrintPage>& Pages() const { return prn->Library().Document().pages; }
    const PrintPage& Page() const { return prn->Library().CurrentPage(); }
    // The page's texts (bookmarks left out) in the order printed.
    static std::vector<PrintTextItem> Texts(const PrintPage& page) {
        std::vector<PrintTextItem> v;
        for (const auto& i : page.items)
            if (const auto* t = std::get_if<PrintTextItem>(&i); t && !t->bookmark) v.push_back(*t);
        return v;
    }
    std::vector<PrintTextItem> Texts() const { return Texts(Page()); }
    // The first text of the current page equal to `text`.
    std::optional<PrintTextItem> Text(const std::string& text) const {
        for (const PrintTextItem& t : Texts())
            if (t.text == text) return t;
        return std::nullopt;
    }

    std::shared_ptr<ScriptedPrintOutput> out = std::make_shared<ScriptedPrintOutput>();
    std::unique_ptr<VqPrint> prn;
};

class WallTest : public ProjectTest {
protected:
    void SetUp() override {
        ProjectTest::SetUp();
        ProjectFile() = {};
        EasyMode = 0;
        auto d = NewDocument(4, 2);
        doc = d.get();
        DocumentSet(std::move(d));
        ModelInit(-1);
        doc->Gene()->Module(0.91f);
        Storeys(2);
        ErrJobStart();
    }
    void TearDown() override {
        DocumentSet(nullptr);
        ProjectTest::TearDown();
    }
    // Storey count, heights 2.9 / 2.8 / 2.7 m, no mixed structure.
    void Storeys(int16_t n) {
        doc->Gene()->Kaisuu(n);
        gModel.StoreyCount = n;
        gModel.TopStorey = n;
        gModel.FirstWoodStorey = 1;
        gModel.StoreyHeights = {0.4f, 2.9f, 2.8f, 2.7f, 0.0f};
        for (int16_t s = 1; s <= 3; ++s) doc->Gene()->FLHeight(s, gModel.StoreyHeights[s]);
    }
    VQEJiku& jiku() { return *doc->VIVozorud(); }
    // Bearing-wall specifications 1, 2, ...: "name,multiplier,brace kind,
    // brace direction,boards,text".
    void BraceSpecs(std::initializer_list<std::string> lines) {
        jiku().BraceCountClear();
        for (const std::string& l : lines) jiku().BraceListSet(0, l);
    }
    // A column at every end of the storey's bearing and quasi-walls.
    void Columns(int storey) {
        std::vector<MemberRec> cols;
        for (int kind : {4, 5})
            EachUsedMember(kind, storey, [&](int32_t, const MemberRec& w) {
                for (auto [x, y] : {std::pair{w.x1, w.y1}, std::pair{w.x2, w.y2}}) {
                    bool seen = false;
                    for (const MemberRec& c : cols) seen |= c.x1 == x && c.y1 == y;
                    if (!seen) cols.push_back(Rec(x, y));
                }
            });
        for (size_t i = 0; i < cols.size(); ++i)
            MemberSet(1, storey, static_cast<int32_t>(i + 1), cols[i]);
    }
    // Quasi-wall specifications: "name,multiplier,class,text,WH,BH,OH".
    void HinSpecs(std::initializer_list<std::string> lines) {
        jiku().HinBraceCountClear();
        for (const std::string& l : lines) jiku().HinBraceList(0, l);
    }
    // The collected messages of the running command.
    std::string Messages() const {
        VQError* e = ErrCollector();
        return e ? e->GetErrMsg(1) : "";
    }

    VQdezeDado* doc = nullptr;
};

// A house of type 1 (finish numbers count as they stand) with a light roof
// and a standard wind length of 50, for the Article 46 tests.
class Rei46HouseTest : public WallTest {
protected:
    void SetUp() override {
        WallTest::SetUp();
        CurrentAppType = 1;
        doc->Gene()->YaneKind(1);
        doc->Gene()->StanderdWindLn(50);
    }
    VQRei46& rei() { return *doc->Rei46(); }
    // A floor of 10 x 8 = 80 m² on each storey, walls of Ld 23.2 in both
    // directions, bands of 10 m² each.
    void House() {
        for (int s = 1; s <= gModel.StoreyCount; ++s) {
            Put(17, s, {Rec(1, 1, 11, 9, 1)});
            Walls(s, 1.6f);
            rei().ReiWax(static_cast<int16_t>(s), 10);
            rei().ReiWay(static_cast<int16_t>(s), 10);
        }
    }
    // Ld = 2 x (10 + extra) in X and 2 x (8 + 3.6) in Y: walls of the
    // specification houseSpec, multiplier 2.
    void Walls(int s, float extra) {
        const float k = houseSpec;
        Put(4, s,
            {Rec(1, 1, 1, 9, k), Rec(11, 1, 11, 4.6f, k), Rec(1, 1, 11, 1, k),
             Rec(1, 9, 1 + extra, 9, k)});
    }
    int16_t houseSpec = 1;
};

}  // namespace zel::test
