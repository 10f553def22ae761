// The foundation chapter's first page wherever the chapter starts on a
// page: a line goes on the page it belongs to unless that page is full.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../horizontal/seismic_fixture.h"
#include "common/numrules.h"
#include "foundation/vqkiso.h"
#include "materials/vqdatabase.h"
#include "member_builders.h"

namespace zel::test {
namespace {

class KisoPageBreakTest : public SeismicTest {
protected:
    void SetUp() override {
        SeismicTest::SetUp();
        doc->CalcCondition_Hensin(0, 0);
        PrintSetUp();
    }
    VQKiso& Kiso() { return *doc->Kiso(); }
    void StripHouse() {
        VQKiso& k = Kiso();
        k.KisoSyubetu(1);
        k.KisoWCheck(1);
        VQdatabase& db = *MaterialDatabase();
        db.KisoFAdd("試験地盤,50");
        k.KisoFJiban(db.KisoFCount());
        k.KisoFFactor(1.5f);
        Put(kind::kGird, 1, {Rec(1, 1, 4, 1), Rec(4, 1, 7, 1)});
        k.TotalW(100);
        k.SnowWL(100);
        k.SnowWS(100);
        k.TentouSpan(6);
        k.TentouWidth(10);
        Ld(1, 30, 30);
        Ld(2, 12, 12);
        ASSERT_EQ(earth().Calc(4, 1), 0) << earth().mErr;
        Heights({0.5f, 2.75f, 2.9f, 0});
        gene().NokiHei(6.43f);
        k.SetKisoSize(500, 220, 160, 180, 400);
    }
};

// Less than a page long: wherever the chapter starts, the page breaks at
// most once, and the overturning check is one block: from its heading to
// its short-term line on one page, each line 5 mm below the one before
// (its verdict once stood at the top of a page, away from its span).
TEST_F(KisoPageBreakTest, OverturningCheckStaysOnOnePage) {
    StripHouse();
    const float area = prn->PrintAreaY();
    const float top = prn->TopMargin();
    int moved = 0;
    for (int start = 0; start <= static_cast<int>(area); ++start) {
        SCOPED_TRACE(start);
        engine.reset();
        PrintSetUp();
        prn->OutPut(0, static_cast<float>(start), "前の章");
        Kiso().Fpage1("");
        ASSERT_LE(engine->Pages().size(), 1u);
        // The page (0: the finished one) and the line of a text.
        struct At {
            size_t page = 9;
            float y = 0;
        };
        auto find = [&](const std::string& part) {
            At at;
            for (size_t n = 0; n <= engine->Pages().size(); ++n) {
                const PrintPage& pg = n < engine->Pages().size() ? engine->Pages()[n] : engine->Page();
                for (const PrintTextItem& t : ReportEngine::Texts(pg))
                    if (t.text.find(part) != std::string::npos) return At{n, t.y};
            }
            return at;
        };
        const At head = find("転倒モーメント"), width = find("基礎布巾");
        const At lines[] = {find("転倒ｽﾊﾟﾝ L = "), find("Mo / L = "), find("転倒ﾓｰﾒﾝﾄ負担長さ = "),
                            find("短期σe' = ")};
        for (const At& a : lines) ASSERT_EQ(a.page, head.page);
        for (size_t i = 2; i < 4; ++i) EXPECT_NEAR(lines[i].y - lines[i - 1].y, 5.0f, 1e-3f) << i;
        if (head.page != width.page) {
            ++moved;
            EXPECT_NEAR(head.y, top, 1e-3f);
        }
    }
    // The sweep met a start where the block went to the next page whole.
    EXPECT_GT(moved, 0);
}

}  // namespace
}  // namespace zel::test
