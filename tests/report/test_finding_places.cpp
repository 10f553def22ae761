// Houses whose findings are raised away from their chapter: in the
// calculation before any chapter prints (a finish weighing 0, a heavy finish
// under the light roof kind), or while another chapter prints (a storey's
// eccentricity, worked out with the weights). Printed whole in every print
// type as the user prints them: each finding stands at the end of its
// check's chapter, below the chapter's last block, and the pages stay
// guarded (the text checks place every finding of these houses).
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "common/vqmylib_text.h"
#include "eccentric_house.h"
#include "page_guard_run.h"
#include "platform/encoding.h"
#include "print/qt/print_painter.h"

namespace zel::test {
namespace {

class FindingPlaceTest : public ::testing::Test {
protected:
    static std::string Source() { return std::string(ZEL_TEST_DATA) + "/../.."; }
    // A house file with every line passed through `edit` (CP932 bytes; a
    // line that comes back empty is dropped).
    std::string Changed(const std::string& from, const std::string& name,
                        const std::function<std::string(const std::string&)>& edit) {
        const std::string file = work.File(name);
        WriteFileBytes(file, LinesEdited(ReadFileBytes(from), edit));
        return file;
    }
    static const PrintDocument& Integrated(const EveryPrintTypeRun::Documents& docs) {
        for (const auto& [type, doc] : docs)
            if (type.find("一貫") != std::string::npos) return doc;
        ADD_FAILURE() << "no integrated report";
        return docs.front().second;
    }
    struct Placed {
        std::size_t page = 0;
        float y = 0;
        PrintColor color = kPrintBlack;
        std::vector<std::string> under;  // the headings it stands under
    };
    // Every text holding `part` before the result page, with where it stands.
    static std::vector<Placed> Where(const PrintDocument& doc, const std::string& part) {
        std::vector<Placed> out;
        const std::size_t result = report_text::ResultPage(doc);
        report_text::EachText(doc, [&](std::size_t p, const PrintTextItem& t) {
            if (p < result && t.text.find(part) != std::string::npos)
                out.push_back({p, t.y, t.color, report_text::SectionPath(doc, p, t.y)});
        });
        return out;
    }
    static std::string Under(const Placed& w) {
        return "p." + std::to_string(w.page + 1) + " under \"" +
               (w.under.empty() ? std::string("(none)") : w.under.front()) + "\"";
    }
    static void KeepPdf(const PrintDocument& doc, const std::string& name) {
        if (const char* dir = std::getenv("ZEL_GUARD_PDF_DIR")) {
            std::string error;
            EXPECT_TRUE(RenderPrintPdf(doc, std::string(dir) + "/" + name + ".pdf", &error))
                << error;
        }
    }
    TempDir work;
};

// The two-storey sample's tile roof at 0 N/㎡: the notice raised by the
// calculation stands in 1.(1) below the finishes, which name the roof as
// the calculation used it, and the load table of 1.(4) has the roof row
// with its 0.
TEST_F(FindingPlaceTest, RoofFinishOfNoWeight) {
    EveryPrintTypeRun run(Source(), work.path());
    ASSERT_TRUE(run.loaded);
    const std::string file = Changed(Source() + "/sample/sample_2.vqh", "roof_0.vqh",
                                     [](const std::string& l) -> std::string {
                                         const size_t at = l.find(",640,640,640,");
                                         if (!l.starts_with("ROOF =") || at == std::string::npos)
                                             return l;
                                         return l.substr(0, at) + ",0,0,0," + l.substr(at + 13);
                                     });
    const auto docs = run.Print(file);
    ASSERT_EQ(docs.size(), 3u) << run.AskedAll();
    ExpectEveryPageGuarded("roof_0", docs);
    const std::string notice = "●屋根仕上げ 瓦ぶき(ふき土なし) は重量が 0 のまま使われています。";
    for (const auto& [type, doc] : docs) {
        SCOPED_TRACE(type);
        const std::vector<Placed> at = Where(doc, notice);
        ASSERT_EQ(at.size(), 1u);
        // Types 1 and 3 print 1.(1) within "1. 一般事項".
        EXPECT_TRUE(report_text::PathHolds(at[0].under, "建物概要") ||
                    report_text::PathHolds(at[0].under, "1. 一般事項"))
            << Under(at[0]);
        EXPECT_NE(at[0].color, kPrintBlack);
        // The roof as the finishes print it (in 1.(1), before the notice)
        // and the load table's roof row (its name in two lines).
        bool named = false, row = false;
        for (const Placed& w : Where(doc, "瓦ぶき(ふき土なし)"))
            named = named || (report_text::PathHolds(w.under, "建物概要") &&
                              (w.page < at[0].page || (w.page == at[0].page && w.y < at[0].y)));
        for (const Placed& w : Where(doc, "瓦ぶき(ふき土"))
            row = row || report_text::PathHolds(w.under, "仮定荷重");
        // (The conventional edition lists the finishes by their numbers.)
        if (!Where(doc, "4) 仕上").empty()) {
            EXPECT_TRUE(named);
        }
        EXPECT_TRUE(row);
    }
    const PrintDocument& full = Integrated(docs);
    KeepPdf(full, "roof_0");
}

// The one-storey house with its tile roof under the light roof kind: the
// notice stands with the Article 46 wall quantities it is about.
TEST_F(FindingPlaceTest, HeavyFinishUnderTheLightRoofKind) {
    EveryPrintTypeRun run(Source(), work.path());
    ASSERT_TRUE(run.loaded);
    const std::string file = Changed(
        std::string(ZEL_TEST_DATA) + "/report/small_house.vqh", "light.vqh",
        [](const std::string& l) -> std::string {
            return l.starts_with("YANE =4.000,2.000,") ? "YANE =4.000,1.000," + l.substr(18) : l;
        });
    const auto docs = run.Print(file);
    ASSERT_EQ(docs.size(), 3u) << run.AskedAll();
    ExpectEveryPageGuarded("light_roof", docs);
    const std::string notice = "は重い屋根ですが、壁量は軽い屋根で計算しています。";
    for (const auto& [type, doc] : docs) {
        SCOPED_TRACE(type);
        const std::vector<Placed> at = Where(doc, notice);
        ASSERT_EQ(at.size(), 1u);
        EXPECT_TRUE(report_text::PathHolds(at[0].under, "令46条に定める")) << Under(at[0]);
    }
    KeepPdf(Integrated(docs), "light_roof");
}

// The three-storey sample with one X wall line in storey 3 (the walls on
// Y = 7.28 taken away): its eccentricity, worked out while the weights
// print, fails by name in the eccentricity section and nowhere else; the
// storey checks whose factor is a lower bound break within their column,
// a blank short of the next.
TEST_F(FindingPlaceTest, OneWallLineInAStoreyOfThree) {
    EveryPrintTypeRun run(Source(), work.path());
    ASSERT_TRUE(run.loaded);
    const std::string file =
        Changed(Source() + "/sample/sample_3.vqh", "one_line_3.vqh", [](const std::string& l) {
            return l.starts_with("EWALL-F =3,9,") || l.starts_with("EWALL-F =3,10,") ? std::string()
                                                                                     : l;
        });
    const auto docs = run.Print(file);
    ASSERT_EQ(docs.size(), 2u) << run.AskedAll();
    ExpectEveryPageGuarded("one_line_3", docs);
    const PrintDocument& full = Integrated(docs);
    const std::vector<Placed> said = Where(full, "3F X方向 偏心率を算定できません");
    ASSERT_FALSE(said.empty());
    for (const Placed& w : said)
        EXPECT_TRUE(report_text::PathHolds(w.under, "偏心率の算定")) << Under(w);
    // No cell of the storey checks runs into the one beside it: the text
    // ends half a column before the next text on its line starts.
    std::size_t bounds = 0;
    for (std::size_t p = 0; p < full.pages.size(); ++p) {
        std::vector<const PrintTextItem*> texts;
        report_text::EachText(full, [&](std::size_t q, const PrintTextItem& t) {
            if (q == p) texts.push_back(&t);
        });
        for (const PrintTextItem* a : texts) {
            if (a->text.find("(≧1.000)") == std::string::npos) continue;
            ++bounds;
            const float em = a->sizePt * 25.4f / 72.0f;
            const float right = a->x + static_cast<float>(VQmyLib::LenA(a->text)) * em / 2;
            for (const PrintTextItem* b : texts) {
                if (b == a || std::abs(b->y - a->y) >= em || b->x <= a->x) continue;
                EXPECT_LE(right + em / 4, b->x)
                    << "\"" << a->text << "\" runs into \"" << b->text << "\" on p." << p + 1;
            }
        }
    }
    EXPECT_GT(bounds, 0u) << "no storey check with a lower-bound factor printed";
    KeepPdf(full, "one_line_3");
}

// The two-storey sample with a joist, a rafter and a purlin case each too
// long for its section: every finding the member chapters print stands
// with the line that says where its case is set (the guard's member-mend
// check over all three print types), and the chapters do print some.
TEST_F(FindingPlaceTest, MemberChapterFindingsWithTheirMends) {
    EveryPrintTypeRun run(Source(), work.path());
    ASSERT_TRUE(run.loaded);
    const auto cp932 = [](const char* utf8) { return Utf8ToCp932(utf8).text; };
    const std::string file = Changed(
        Source() + "/sample/sample_2.vqh", "long_members.vqh", [&](const std::string& l) {
            if (l.starts_with("NEDA2 =")) return cp932("NEDA2 =長根太,5.46,303,2140,45,120,1,すぎ 無等級,0,0");
            if (l.starts_with("TARUKI2 ="))
                return cp932("TARUKI2 =長垂木,4.55,0.455,640,380,45,60,1,すぎ 無等級,20,0,4,0,1,-1.0,0.5");
            if (l.starts_with("MOYA2 ="))
                return cp932("MOYA2 =長母屋,5.46,1.365,640,380,90,90,1,すぎ 無等級,0,20,0,6.971,1,-1.0,0.5");
            return l;
        });
    const auto docs = run.Print(file);
    ASSERT_EQ(docs.size(), 3u) << run.AskedAll();
    ExpectEveryPageGuarded("long_members", docs);
    const PrintDocument& full = Integrated(docs);
    for (const char* finding : {"●根太：[ 長根太 ]で曲げ応力度がｵｰﾊﾞｰしている。",
                                "●垂木の長期荷重で曲げ応力度がｵｰﾊﾞｰしている。",
                                "●母屋の長期荷重で曲げ応力度がｵｰﾊﾞｰしている。"})
        EXPECT_FALSE(Where(full, finding).empty()) << finding;
    KeepPdf(full, "long_members");
}

// The two-storey sample with its wall finish weighing 0: the pull-out
// chapter's table fills its page to the foot, and its finding, "登録されて
// いる最大引き抜き金物を超える…", goes to the next page with the table's last
// rows, never on a page of its own. Every type guarded.
TEST_F(FindingPlaceTest, WallFinishOfNoWeight) {
    EveryPrintTypeRun run(Source(), work.path());
    ASSERT_TRUE(run.loaded);
    const std::string file = Changed(Source() + "/sample/sample_2.vqh", "wall_0.vqh",
                                     [](const std::string& l) -> std::string {
                                         const size_t at = l.find(",640,640,,");
                                         if (!l.starts_with("WALL =") || at == std::string::npos)
                                             return l;
                                         return l.substr(0, at) + ",0,0,," + l.substr(at + 10);
                                     });
    const auto docs = run.Print(file);
    ASSERT_EQ(docs.size(), 3u) << run.AskedAll();
    ExpectEveryPageGuarded("wall_0", docs);
    const PrintDocument& full = Integrated(docs);
    const std::vector<Placed> at =
        Where(full, "●登録されている最大引き抜き金物を超える引き抜きを生じる柱がある。");
    ASSERT_EQ(at.size(), 1u);
    EXPECT_TRUE(report_text::PathHolds(at[0].under, "引き抜き力の算定と接合部金物")) << Under(at[0]);
    // Rows of the table stand above it on its page.
    std::size_t above = 0;
    report_text::EachText(full, [&](std::size_t p, const PrintTextItem& t) {
        above += p == at[0].page && t.y < at[0].y && !report_text::Trimmed(t.text).empty();
    });
    EXPECT_GE(above, 3u);
    KeepPdf(full, "wall_0");
}

// A house of the two-storey sample's plan whose storey-1 walls on X = 1.82
// are one weak wall (the wall 1.82-3.64 of specification 7, the other
// taken away): its Y eccentricity is far above 0.3. With the limit 0.3 and
// again with the stricter 0.15, it is the error "★… 0.3 を超えている", in
// the eccentricity section, in every type; never at the end of the weights
// section where it is worked out; and on the result page.
TEST_F(FindingPlaceTest, EccentricityAboveThreeTenthsInItsSection) {
    for (const char* limit : {"0.3", "0.15"}) {
        SCOPED_TRACE(limit);
        EveryPrintTypeRun run(Source(), work.path());
        ASSERT_TRUE(run.loaded);
        const std::string file = Changed(
            Source() + "/sample/sample_2.vqh", std::string("eccentric_") + limit + ".vqh",
            [&](const std::string& l) -> std::string {
                if (l.starts_with("CALCEWALL =")) return "CALCEWALL =0," + std::string(limit) + ",0";
                return EccentricHouseLine(l);
            });
        const auto docs = run.Print(file);
        ASSERT_FALSE(docs.empty()) << run.AskedAll();
        ExpectEveryPageGuarded(std::string("eccentric ") + limit, docs);
        std::size_t shown = 0;
        for (const auto& [type, doc] : docs) {
            SCOPED_TRACE(type);
            const std::vector<Placed> at = Where(doc, "Y方向の地震力に対する偏心率が 0.3 を超えている。");
            for (const Placed& w : at) {
                ++shown;
                EXPECT_TRUE(report_text::PathHolds(w.under, "偏心率の算定")) << Under(w);
                EXPECT_FALSE(report_text::PathHolds(w.under, "地震力用重量")) << Under(w);
                EXPECT_NE(w.color, kPrintBlack);
            }
            // On the result page as the error (★), not a notice.
            bool listed = false;
            const std::size_t result = report_text::ResultPage(doc);
            report_text::EachText(doc, [&](std::size_t p, const PrintTextItem& t) {
                listed = listed ||
                         (p >= result && report_text::Trimmed(t.text).starts_with(
                                             "★1 階のY方向の地震力に対する偏心率が 0.3 を超えている。"));
            });
            EXPECT_TRUE(listed);
            // No check message stands for it: the stricter limit gives the
            // same error.
            for (const PrintFinding& f : doc.findings)
                if (f.text.find("偏心率") != std::string::npos) {
                    EXPECT_FALSE(f.check) << f.text;
                }
        }
        EXPECT_GT(shown, 0u);
    }
}

// The one-storey house's ground-beam sketch near the foot of a page: the
// notes that end "下図の…" and the whole sketch (three spans, their titles
// and labels) move to the next page together, instead of one page for each
// label below the print area.
TEST_F(FindingPlaceTest, GroundBeamSketchOnOnePage) {
    EveryPrintTypeRun run(Source(), work.path());
    ASSERT_TRUE(run.loaded);
    const std::string file = work.File("small_house.vqh");
    WriteFileBytes(file, ReadFileBytes(std::string(ZEL_TEST_DATA) + "/report/small_house.vqh"));
    const auto docs = run.Print(file);
    ASSERT_EQ(docs.size(), 3u) << run.AskedAll();
    const PrintDocument& full = Integrated(docs);
    const std::vector<Placed> notes = Where(full, "下図の応力図を以って個々の応力図を省略する");
    ASSERT_EQ(notes.size(), 1u);
    std::size_t labels = 0;
    const std::vector<std::string> parts = {"左外スパン", "内スパン", "右外スパン", "(QL)",
                                            "ML(QL)",     "MC",       "MR(QR)",     "(QR)"};
    report_text::EachText(full, [&](std::size_t p, const PrintTextItem& t) {
        if (p < notes[0].page || p > notes[0].page + 6) return;
        if (std::find(parts.begin(), parts.end(), report_text::Trimmed(t.text)) == parts.end())
            return;
        EXPECT_EQ(p, notes[0].page) << t.text;
        EXPECT_GT(t.y, notes[0].y) << t.text;
        ++labels;
    });
    // 3 titles, and "MC" over each curve with its two end labels.
    EXPECT_EQ(labels, 12u);
    KeepPdf(full, "small_house");
}

}  // namespace
}  // namespace zel::test
