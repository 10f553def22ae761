// The beam ratio list of the report: legend, column headings and one row
// per span of every beam and cantilever, level by level.
#include <cmath>

#include "common/jobmsg.h"
#include "common/mended_finding.h"
#include "common/numrules.h"
#include "common/report_chapter.h"
#include "common/vqerror.h"
#include "members/member_mends.h"
#include "common/vqmylib_text.h"
#include "loads/area_loads.h"
#include "loads/cross_beam_check.h"
#include "materials/vqdatabase.h"
#include "members/gird_ratio.h"
#include "members/vqbeam.h"
#include "members/vqcolm.h"
#include "model/member_index.h"
#include "model/model_store.h"
#include "model/outline_loops.h"
#include "model/wooddata.h"
#include "platform/platform.h"
#include "print/chapter_job.h"
#include "project/project_data.h"
#include "project/vqgene.h"

namespace zel {

namespace {

constexpr const char* kCrLf = "\r\n";
constexpr const char* kCaption = "エラーメッセージ";
constexpr const char* kListTitle = "梁断面検定比";
constexpr PrintColor kRed = 255;
constexpr PrintColor kBlack = 0;
// Vertically centred: left, centre, right.
constexpr AlignCode kLeft = 3, kCentre = 4, kRight = 5;
// Serves both as the height of a cell's box and as the step of y from row to row, so the two
// cannot drift apart.
constexpr float kRowHeight = 3;

std::string F(double v, const char* pattern) { return FormatNumber(v, pattern); }

// A start page of 0 or more means the report is already open and only the engine has to exist. A
// negative one opens a job of its own, where a result above 10 counts as not opened.
bool ChapterOpen(int16_t startPage, intptr_t window, const std::string& jobTitle) {
    if (startPage >= 0) return static_cast<bool>(ChapterEngine);
    return ChapterJobOpen && ChapterEngine && ChapterJobOpen(startPage, window, jobTitle) <= 10;
}

// The search goes on behind the inserted text, so a replacement that contains the searched text is
// not replaced again. The searched text must not be empty, as it would then match at every
// position without end.
void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

// Has to agree with the condition of the same name used when the rows are built: there such a
// level turns members without spans into sill rows, here it keeps cantilevers out of the list.
bool MixedWoodSecondFloor(int16_t level) {
    return level == 2 && gModel.MixStructureKind != 0 && gModel.Mix2FlorKind == 1;
}

// A cell of a row, the colour set by the caller.
void Cell(VqPrint& p, const std::string& text, float x1, float x2, float y, AlignCode a) {
    // An empty text prints nothing, which is how the rows after the first span leave the name and
    // line columns blank.
    if (!text.empty()) p.AlignPrint(text, x1, y, x2, y + kRowHeight, a);
}

// Ends the page when the next line would lie less than 5 mm above its end;
// a heading left with no row under it goes on with the rows.
void RowBreak(VqPrint& p, float& y) {
    if (y > p.PrintAreaY() - 5) p.BreakPage(y);
}

}  // namespace

// Walks the beams and cantilevers of the listed levels and writes one line per species met, in the
// order of meeting. Without a material database the text stays empty.
std::string VQBeam::GirdMaterialList() {
    VQdatabase* db = MaterialDatabase();
    std::string text;
    auto add = [&](int16_t species) {
        // Species numbers start at 1; 0 and numbers beyond the table are passed over, so a member
        // without a species adds no line.
        if (!db || species <= 0 || species > db->Wood().WoodCount()) return;
        const std::string name = db->Wood().Name(species);
        // The text written so far serves as the record of what is listed. An empty name is kept
        // out of the search because it would be found in any text.
        if (!name.empty() && text.find(name) != std::string::npos) return;
        text += std::to_string(species) + " : " + name + kCrLf;
    };
    const int16_t top = static_cast<int16_t>(gModel.StoreyCount + 1);
    const int16_t lowest = static_cast<int16_t>(startKai_ + 1);
    // The level's own material is listed ahead of the members' species. The bounds are tested
    // first, so the index is only used when the vector reaches that level.
    if (lowest >= 1 && lowest < static_cast<int16_t>(kaiMaterial_.size()) &&
        kaiMaterial_[static_cast<size_t>(lowest)] != 0)
        add(kaiMaterial_[static_cast<size_t>(lowest)]);
    for (int16_t level = lowest; level <= top; ++level) {
        for (int k : {int(kind::kGird), int(kind::kCgrd)}) {
            const MemberArray& a = gMembers.plain[static_cast<size_t>(k)];
            if (!a.HasLevel(level)) continue;
            int16_t last = 0;
            for (int32_t i = 1; i <= a.Capacity(); ++i) {
                const MemberRec& m = a.At(level, i);
                if (m.x1 == 0 || m.x1 > 9999) break;
                const int16_t s = static_cast<int16_t>(CInt(m.p1));
                // Neighbouring members often share a species, and this spares the database lookup
                // for a run of them. Starting from 0 also passes over leading members without a
                // species.
                if (s == last) continue;
                last = s;
                add(s);
            }
        }
    }
    return text;
}

// Builds the whole legend as one text, so that the caller can measure its height before choosing
// the page.
std::string VQBeam::GirdLegend() {
    std::string t = std::string("記号説明") + kCrLf;
    t += std::string("A(左/右) : 断面積(cm^2)　　(左/右:せん断有効断面積割合)") + kCrLf;
    if (owner_ && owner_->CalcCondition_G() == 1) {
        auto factor = [&](int16_t i) { return F(owner_->CalcCondition_GValue(i), "0.00"); };
        t += std::string("Z : 断面係数(cm^3)   低減係数　1 - (A+B+C)") + kCrLf;
        t += "  A : 根太・甲乙梁の大入れ( " + factor(1) + " )" + kCrLf;
        // Lines of the legend stay within the page's width: the long ones
        // go on in a second line.
        t += "  B : 大入れ蟻掛け　男女木同寸または60mm差未満( " + factor(2) + " )" + kCrLf;
        t += std::string("      90mm差以上はZ詳細検討結果により補正値として 90mmごとに 0.05 小さくする") +
             kCrLf;
        t += "  C : 短ほぞ差し( " + factor(3) + " )" + kCrLf;
        t += std::string("I : 断面2次ﾓｰﾒﾝﾄ(cm^4)   低減係数") + kCrLf;
        t += std::string("　　スパン中間に小梁や柱などの仕口による欠損がない場合　　　低減なし") + kCrLf;
        t += std::string("　　スパン中間に両側から小梁を受け、上階の柱を受ける仕口がある場合") + kCrLf;
        t += std::string("　　　梁せい240未満( 0.3 )　梁せい240以上( 0.2 )　　以外( 0.1 )") + kCrLf;
    } else {
        t += std::string("Z : 断面係数(cm^3)　　I : 断面2次ﾓｰﾒﾝﾄ(cm^4)") + kCrLf;
    }
    t += kCrLf;
    t += std::string("曲げ  : 曲げﾓｰﾒﾝﾄ<検定比が最大の荷重種別>(その検定比)") + kCrLf;
    t += std::string("せん断: せん断< 検定比が最大の荷重種別 負値のとき右端 >(その検定比)") + kCrLf;
    t += std::string("たわみ: たわみが最大の荷重種別(たわみ cm)") + kCrLf;
    t += std::string("荷重 ： 1位:固定(積載)分布荷重  10位:固定(積載)集中荷重  100位:積雪分布荷重") +
         "  1000位:積雪集中荷重  10000の位:耐力壁集中荷重" + kCrLf;
    t += std::string("の荷重が作用していることを示す (作用荷重なし ----- 梁Noの*はﾀﾞﾐｰ)") + kCrLf;
    t += std::string("<検定比が最大の荷重種別> 1:長期 G+L1  2:長期 G+P+0.7S") +
         "  3:短期 G+L1+S  4:短期 G+L2+K  5:短期 G+L2+0.35S+K" + kCrLf;
    t += std::string(12, ' ') + " L1:柱梁基礎用積載荷重  L2:地震用積載荷重" + kCrLf;
    t += std::string("樹種番号") + kCrLf;
    // The legend is written with the usual factors, and these two lines put in the project's own:
    // 0.8 turns 0.7S into 0.80S. A factor of 0 means none is set and leaves the usual text. This
    // is done before the species list is joined on, so the names of materials are not touched.
    if (snowL_ != 0.7f && snowL_ != 0) ReplaceAll(t, "0.7S", F(snowL_, "0.00") + "S");
    if (snowS_ != 0.35f && snowS_ != 0) ReplaceAll(t, "0.35S", F(snowS_, "0.00") + "S");
    return t + GirdMaterialList();
}

// Prints the headings 5 mm below the current position and leaves the position at their lower edge,
// where the caller picks it up again.
void VQBeam::GirdTableHeader() {
    VqPrint& p = ChapterEngine();
    const float y = p.CurrentY() + 5;
    const float right = p.PrintAreaX();
    struct H {
        const char* text;
        float x1, x2;
        AlignCode a;
    };
    // The boxes overlap on purpose of alignment: A runs to 78 while Z begins at 72, but both are
    // set to the right. What must match the cells in GirdRatioCalc is the right edge of these
    // number columns, so a change here needs the same change there.
    const H cells[] = {{"梁No", 0, 10, kLeft},
                       {" 通り", 8, 17, kLeft},
                       {" 区間", 17, 26, kLeft},
                       {"ｽﾊﾟﾝ", 26, 34, kRight},
                       {"樹種", 36, 44, kCentre},
                       {"巾B*成D", 40, 54, kRight},
                       {"A(左低減/右低減)", 50, 78, kRight},
                       {"Z(低減)", 72, 93, kRight},
                       {"I(低減)", 87, 110, kRight},
                       {"荷重", 106, 122, kRight},
                       {"曲げ(N･m)", 116, 143, kRight},
                       {"せん断(N)", 139, 164, kRight},
                       {"たわみ(cm)", 162, right, kRight}};
    p.BlockStart(y, y + 5);
    for (const H& h : cells) p.AlignPrint(h.text, h.x1, y, h.x2, y + 5, h.a);
    p.SetCurrentY(y + 5);
    p.OneLinePrint("");
}

// Prints one member from its finished rows and moves y past them. When there are no rows, or the
// member lacks a section, it returns with y unchanged and nothing printed.
void VQBeam::GirdRatioCalc(int16_t level, int32_t number, int16_t canti, float& y) {
    std::vector<GirdRatioRow> rows;
    if (GirdRatioRows(*this, level, number, canti, rows) <= 0) return;
    VqPrint& p = ChapterEngine();
    p.SetFontSize(7);
    const float right = p.PrintAreaX();
    for (const GirdRatioRow& r : rows) {
        // A sill has no calculated values, so it prints its labels and one word in the span column
        // and skips the checks.
        if (r.sill) {
            if (y + kRowHeight > p.PrintAreaY() - 5) p.BreakPage(y);
            p.SetFontColor(kBlack);
            Cell(p, r.name, 0, 10, y, kLeft);
            Cell(p, r.line, 10, 17, y, kLeft);
            Cell(p, r.axes, 17, 26, y, kLeft);
            Cell(p, "土台", 26, 34, y, kRight);
            y += kRowHeight;
            RowBreak(p, y);
            continue;
        }
        p.SetFontColor(kBlack);
        Cell(p, r.name, 0, 10, y, kLeft);
        Cell(p, r.line, 10, 17, y, kLeft);
        Cell(p, r.axes, 17, 26, y, kLeft);
        Cell(p, F(r.L, "0.000"), 26, 34, y, kRight);
        Cell(p, std::to_string(r.species), 36, 44, y, kCentre);
        Cell(p, std::to_string(r.B) + "*" + std::to_string(r.D), 40, 54, y, kRight);
        Cell(p, F(r.A, "0.0") + "(" + F(r.sa, "0.00") + "/" + F(r.sb, "0.00") + ")", 50, 78, y,
             kRight);
        Cell(p, F(r.Z, "0") + "(" + F(r.zFactor, "0.00") + ")", 72, 93, y, kRight);
        Cell(p, F(r.I, "0") + "(" + F(r.iFactor, "0.00") + ")", 87, 110, y, kRight);
        const std::string none = "-----";
        Cell(p, r.loaded ? F(r.loadCode, "00000") : none, 106, 122, y, kRight);
        // Each check: its text, red with a message when its ratio exceeds 1.
        auto check = [&](bool shown, const std::string& text, float ratio, float x1, float x2,
                         const char* message) {
            if (!shown) {
                Cell(p, none, x1, x2, y, kRight);
                return;
            }
            // The ratio arrives rounded, so the limit applies to the rounded value: a bending
            // ratio of 1.004 has become 1.00 and passes, 1.006 has become 1.01 and turns red. The
            // 99.99 for a missing capacity lands here as well.
            const bool over = ratio > 1;
            if (over) {
                p.SetFontColor(kRed);
                p.SetShows(message);
                ErrFatalMsg(Finding(home::kBeamRatios, message, {0, r.name}), kCaption);
            }
            Cell(p, text, x1, x2, y, kRight);
            // Colour and message belong to the engine, not to the cell, so both are reset or the
            // following cells would carry them too.
            if (over) {
                p.SetFontColor(kBlack);
                p.SetShows("");
            }
        };
        check(r.loaded && r.moment != 0,
              F(r.moment, "0") + "<" + std::to_string(r.momentCase) + ">(" +
                  F(r.momentRatio, "0.00") + ")",
              r.momentRatio, 116, 143, "梁曲げﾓｰﾒﾝﾄ検定比で 1 を超えている部材がある。");
        // The sign of the case picks the end whose shear is printed and stays in the text: case -1
        // with 9600 at the right end and a ratio of 1 reads 9600<-1>(1.00).
        check(r.loaded && r.shearCase != 0,
              F(r.shearCase < 0 ? r.shearRight : r.shearLeft, "0") + "<" +
                  std::to_string(r.shearCase) + ">(" + F(r.shearRatio, "0.00") + ")",
              r.shearRatio, 139, 164, "梁せん断力検定比で 1 を超えている部材がある。");
        // The ratio itself is not printed here, just the case and the deflection in cm; the ratio,
        // with 3 decimals, decides the colour and the message.
        check(r.loaded && r.deflectionCase != 0,
              std::to_string(r.deflectionCase) + "(" + F(r.deflection, "0.000") + ")",
              r.deflectionRatio, 150, right, "梁たわみ検定で 許容ｽﾊﾟﾝ比 を超えている部材がある。");
        y += kRowHeight;
        RowBreak(p, y);
    }
    p.SetFontColor(kBlack);
    // Where a beam's load is more than its share between the beams: the
    // eave it carries past itself.
    if (canti == 0) {
        // Asked for beams only, because the function looks its number up among the beams and a
        // cantilever's number would find a different member. The line appears once, below all
        // spans.
        const EaveCarried eave = EaveOverhangOf(level, number);
        if (eave.overhang > 0) {
            Cell(p,
                 "屋根の負担巾 " + F(eave.width, "0.000") + " m (軒の出 " + F(eave.overhang, "0.000") +
                     " m を含む)",
                 10, right, y, kLeft);
            y += kRowHeight;
            RowBreak(p, y);
        }
    }
    // Hands the position to the engine and reads it back after the blank line, so that the
    // caller's y and the engine agree before the next member.
    p.SetCurrentY(y);
    p.OneLinePrint("");
    y = p.CurrentY();
}

// Goes through the slots of one kind of member on one level, printing each used one and showing
// progress. Cantilevers are passed over on the lowest level and on the wooden second floor of a
// mixed structure.
void VQBeam::GirdStressList(int16_t level, float& y, int16_t canti) {
    if (canti != 0 && (level <= 1 || MixedWoodSecondFloor(level))) return;
    const int k = canti != 0 ? kind::kCgrd : kind::kGird;
    const MemberArray& a = gMembers.plain[static_cast<size_t>(k)];
    if (a.HasLevel(level)) {
        const int32_t count = MemberCount(k, level);
        // The loop runs over the slots, not over the member count, since unused slots may lie
        // between members; the count only serves the progress text.
        for (int32_t i = 1; i <= a.Capacity(); ++i) {
            DoEvents();
            const std::string first = JobMsg0Get();
            JobMsgShow(first.empty() ? "梁検定比" : first,
                       std::to_string(level) + " 階 " + std::to_string(count) + " <-- " +
                           std::to_string(i),
                       "");
            // The array may have been replaced while events ran.
            if (!a.HasLevel(level) || i > a.Capacity()) break;
            const MemberRec m = a.At(level, i);
            // A coordinate of 0 ends the level's list, while a value of 999 or more marks a single
            // slot to pass over, with members possibly following it.
            if (m.x1 == 0) break;
            if (m.x1 >= 999) continue;
            GirdRatioCalc(level, i, canti, y);
        }
    }
    if (ChapterEngine) ChapterEngine().SetFontColor(kBlack);
}

// Prints the whole chapter: snow factors, legend, headings, then the levels from the top down, and
// last the check of crossing beams. Returns the engine's page count, or 0 when the report could
// not be opened.
int16_t VQBeam::PrintStressList(int16_t& startPage, intptr_t window, const std::string& title) {
    // The product is 0 as soon as one of the two factors is missing, and then both are fetched.
    // This comes first because the legend shows them.
    if (snowL_ * snowS_ == 0 && owner_ && owner_->Gene())
        SnowFactorsGet(
            AreaLoadSourceOf(*owner_->Gene(), owner_->Snow35S(), owner_->KoubaiCheck(), 0),
            snowMode_, snowL_, snowS_);
    if (!ChapterOpen(startPage, window, kListTitle)) return 0;
    VqPrint& p = ChapterEngine();
    p.SetFontSize(9);
    const std::string legend = GirdLegend();
    float w = 0, h = 0;
    p.GetStringSize(legend, w, h);
    // Title and legend are kept on one page: 20 mm plus the legend's height must fit below what is
    // printed. The height is measured at font size 9 while the box is printed at 8, so the
    // estimate is on the large side.
    if (p.CurrentMaxY() + 20 + h > p.PrintAreaY())
        p.EndPage();
    else if (p.PageHasContent())
        p.SetCurrentY(p.CurrentMaxY() + 10);
    const float top = p.CurrentY();
    if (title.empty()) {
        p.OutOneLine(0, top, kListTitle);
    } else {
        p.OutOneLine(0, top, VQmyLib::DelSpace(title, 2));
        // A given title also gets a page marker; the list's own default title does not.
        p.PageMarker(title, top, -1);
    }
    p.SetFontSize(8);
    p.OutPutBox(5, p.CurrentY() + 5, legend);
    p.SetFontSize(7);
    GirdTableHeader();
    if (colm_) colm_->start(0);
    // Every span looks up its neighbours: through a grid on a large plan.
    const MemberIndexScope index;
    // The eave lines look up the plan's outline below each level once.
    const OutlineScope outlines;
    // Like the two scopes above it, this is a named object, so it lasts until the function returns
    // and covers the check of crossing beams too. Without a name it would end on this very line.
    const CaseFileBatch caseFiles(*this);
    float y = p.CurrentY() + 10;
    // With two storeys and startKai_ at 0 the levels run 3, 2, 1; the level above the last storey
    // is included.
    for (int16_t level = static_cast<int16_t>(gModel.StoreyCount + 1); level >= startKai_ + 1;
         --level) {
        p.SetFontSize(7);
        p.BlockStart(y);
        p.OutOneLine(0, y, std::to_string(level) + " 階");
        y = p.CurrentY() + 2;
        // Beams come before cantilevers under the same level heading, and both calls move the same
        // y onward.
        GirdStressList(level, y, 0);
        GirdStressList(level, y, 1);
        y += 5;
    }
    // Read once all rows are printed and before the check of crossing beams, which adds a finding
    // and not a row of this list.
    const int16_t pages = static_cast<int16_t>(p.pageCount());
    const std::string cross = CrossGirdBDCheck(0);
    if (!cross.empty()) {
        // One finding: the pairs found below it, then the mend.
        std::string pairs;
        // Each pair is indented by two spaces on its own line, so that together they read as the
        // body of a single finding.
        for (const std::string& line : Finding::LinesOf(cross)) pairs += "  " + line + "\r\n";
        ErrNgMended(home::kBeamRatios, "直交梁背・巾ﾁｪｯｸ", pairs + mend::kCrossBeams);
    }
    return pages;
}

}  // namespace zel
