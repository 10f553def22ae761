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
// most once, and each overturning line goes 5 mm below the one before, or
// to the top of the next page when it does not fit there (each of them
// used to start a page of its own once the first had gone over the bottom).
TEST_F(KisoPageBreakTest, OverturningLinesFollowOneAnother) {
    StripHouse();
    const float area = prn->PrintAreaY();
    const float line = prn->CRheight(), top = prn->TopMargin();
    int broken = 0;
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
        const At lines[] = {find("Mo / L = "), find("転倒ﾓｰﾒﾝﾄ負担長さ = "), find("短期σe' = ")};
        for (size_t i = 1; i < 3; ++i) {
            const At &a = lines[i - 1], &b = lines[i];
            ASSERT_LT(b.page, 2u) << i;
            if (b.page == a.page) {
                EXPECT_NEAR(b.y - a.y, 5.0f, 1e-3f) << i;
            } else {
                ++broken;
                EXPECT_EQ(b.page, a.page + 1) << i;
                EXPECT_NEAR(b.y, top, 1e-3f) << i;
                EXPECT_GT(a.y - top + 5 + line, area) << i;
            }
        }
    }
    // The sweep met the break between these lines.
    EXPECT_GT(broken, 0);
}

}  // namespace
}  // namespace zel::test
