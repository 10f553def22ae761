// The chapter of individually calculated beams: every registered beam
// under vertical load, the beams carrying bearing-wall columns under the
// horizontal-load column forces, then the wind-resisting beams.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <exception>

#include "common/jobmsg.h"
#include "common/mended_finding.h"
#include "common/numrules.h"
#include "common/report_chapter.h"
#include "common/vqerror.h"
#include "members/member_mends.h"
#include "common/vqmylib_text.h"
#include "materials/structure.h"
#include "members/vqbeam.h"
#include "members/vqcolm.h"
#include "model/axis_coord.h"
#include "model/cadfunc.h"
#include "model/member_lookup.h"
#include "model/model_store.h"
#include "model/wooddata.h"
#include "platform/platform.h"
#include "print/chapter_job.h"
#include "project/doc_property.h"
#include "project/project_data.h"

namespace zel {

namespace {

constexpr const char* kCrLf = "\r\n";
constexpr const char* kVertical = "鉛直荷重に対する検討";
constexpr const char* kHorizontal = "耐力壁による水平時柱軸力に対する検討";
constexpr const char* kNoLoad = "荷重なし";
constexpr const char* kNoWallBeams = "耐力壁柱をスパン中間部に受ける横架材は　なし";
// Text placed in a band: centred on its bottom, centred on its top.
constexpr AlignCode kBottomCentre = 7, kTopCentre = 1;

std::string F(double v, const char* pattern) { return FormatNumber(v, pattern); }

// Builds the legend that precedes the beams. The lines on reductions depend on the calculation
// options; without a document the plain section lines are used.
std::string OptionLegend(const ProjectData* doc) {
    std::string t;
    auto line = [&](const std::string& s) { t += s + kCrLf; };
    line("記号");
    line("　　　G : 固定荷重   L1 : 柱梁基礎用積載荷重   L2 : 地震用積載荷重");
    line("　　　S : 積雪荷重    K : 水平時耐力壁による柱軸力");
    line("");
    line("　　　荷重   Pno : 集中荷重（柱は積載荷重を含む)  単位：N");
    line("　　　       Wno : 分布荷重  単位：N/m");
    line("　　　応力   Mmax : ｽﾊﾟﾝ内曲げﾓｰﾒﾝﾄの最大  単位：N･m");
    line("　　　       Qa : 左端のせん断力   Qb : 右端のせん断力  単位：N");
    line("　　　       δ : たわみ  単位：cm ( )内 G+L2");
    line("　　　断面   A : 断面積  単位：cm^2");
    // The shear setting has three readings: below 1 it is a ratio of the section area, above 1 an
    // amount taken off the beam width, and exactly 1 means the full section. So 0.5 prints as a
    // ratio and 30 as a deduction.
    if (doc && doc->CalcCondition_G() == 1) {
        const float s = doc->CalcCondition_Shear();
        const std::string sv = ShortestText(s);
        if (s < 1)
            line("                 梁せん断有効断面積の割合 : " + sv + "　　連続端は 1.0 とする");
        else if (s > 1)
            line("                 梁巾を" + sv + "控除した断面積を梁せん断有効断面積とする");
        else
            line("                 金物接合等とし全断面有効とする");
        line("             Z : 断面係数  単位：cm^3  低減率( )内は根太+短ほぞ+大入れ(+大入れ)を示す");
        line("                 根太 : " + ShortestText(doc->CalcCondition_GValue(1)) +
             "  短ほぞ : " + ShortestText(doc->CalcCondition_GValue(3)) + "  大入れ : " +
             ShortestText(doc->CalcCondition_GValue(2)) + "(男女木せいの差が90毎に0.05減する)");
        line("             I : 断面2次ﾓｰﾒﾝﾄ  単位：cm^4");
        line("                 低減率 : 中間欠損なし = 1.0    両側梁+上柱 =(240未満 0.7 / 240以上 = 0.8)    その他 0.9");
    } else {
        line("             Z : 断面係数  単位：cm^3");
        line("             I : 断面2次ﾓｰﾒﾝﾄ  単位：cm^4");
        line("             金物接合等とし全断面有効とする");
    }
    line("　　　検定比 σb/fb : 最大曲げﾓｰﾒﾝﾄの許容応力度fbに対する比");
    line(" 　　        τ/fs : せん断力の許容応力度fsに対する比 ");
    // Added without a line break, so the measured height of the legend has no empty last line.
    t += "   　　       δ/L : たわみのｽﾊﾟﾝに対する比";
    return t;
}

// A registered beam's heading in 9 pt, 5 mm below what stands before it or
// at the top of a new page when the page is nearly full; its top.
float BeamHeading(VqPrint& p, const std::string& title) {
    p.SetFontSize(9);
    // After a page change h stays 0. Otherwise a current position of 120 gives a top of 125 and
    // the title at 128; the caller places the drawing and the tables from that top.
    float h = 0;
    if (p.CurrentY() > 200)
        p.EndPage();
    else
        h = p.CurrentY() + 5;
    p.OutOneLine(10, h + 3, title);
    return h;
}

}  // namespace

// Sketches the beam with the loads of case 1 and the positions that SearchGerdData left in the
// object, so it has to run before another beam is searched. The beam line lies at y, loads stand
// above it and dimensions below.
void VQBeam::GirdLoadDraw(float x0, float y, float levelDiff) {
    if (!ChapterEngine) return;
    VqPrint& p = ChapterEngine();
    const float L = check_.L;
    if (L <= 0) return;
    std::vector<float> pos = positions_;
    if (!pos.empty() && pos.back() == L) pos.pop_back();
    std::sort(pos.begin(), pos.end());
    // Units of drawing per metre, chosen by span: L = 2 is drawn 40 wide and L = 5 is 50 wide,
    // while from 6 m on the width is held at 60.
    const float s = L < 2.5f ? 20.0f : L < 6.0f ? 10.0f : 60.0f / L;
    const float xe = x0 + L * s;

    for (int i = 1; i <= GirdWLoadRows(); ++i) {
        const GirdWRow& w = GirdWLoad(i, 1);
        if (w.w == 0) continue;
        // The height follows the scale as well: a load of 1000 is 1 high at scale 10 and 2 high at
        // scale 20.
        p.Box(x0 + w.a * s, y - w.w * (s / 10) / 1000, x0 + (w.a + w.b) * s, y);
    }
    // The lower end is drawn 5 further down, whatever the size of the difference; a negative value
    // lowers the start and a positive one the other end.
    const float e1 = levelDiff < 0 ? 5.0f : 0.0f, e2 = levelDiff > 0 ? 5.0f : 0.0f;
    p.SetPen(3);
    p.VqLine(x0, y + e1, xe, y + e2);
    p.SetPen(1);
    const bool canti = girdKind_ == 2;
    // A cantilever gets one hatched mark, at its second end; a span gets a triangle under both
    // ends.
    if (canti) {
        for (float dy : {0.0f, -1.0f, 1.0f}) p.VqLine(xe, y + dy, xe + 1, y + dy - 1);
        p.VqLine(xe, y - 1, xe, y + 1);
    } else {
        for (auto [x, e] : {std::pair{x0, e1}, std::pair{xe, e2}})
            p.Triangle(x, y + e, x - 1, y + e + 2, x + 1, y + e + 2);
    }
    p.VqLine(x0, y + e1 + 3, x0, y + 17);
    p.VqLine(xe, y + e2 + 3, xe, y + 17);
    p.VqLine(x0 - 1, y + 16, xe + 1, y + 16);
    p.AlignPrint(F(L, "0.000"), x0, y + 12, xe, y + 16, kBottomCentre);

    float prev = 0, last = 0;
    bool first = true;
    for (float a : pos) {
        // Loads on the ends of a span go straight into its supports and are not drawn; on a
        // cantilever both ends are kept.
        const bool inside = canti ? (a >= 0 && a <= L) : (a > 0 && a < L);
        if (!inside) continue;
        const float x = x0 + a * s, px = x0 + prev * s;
        p.VqLine(x, y + 3, x, y + 10);
        const float d = a - prev;
        if (d > 0) {
            // A gap drawn narrower than 5 has no room for normal type, so its figure goes below
            // the dimension line in 7 pt and the former size is put back.
            if (x - px < 5) {
                const float size = p.FontSize();
                p.SetFontSize(7);
                p.AlignPrint(F(d, "0.000"), px, y + 10, x, y + 14, kTopCentre);
                p.SetFontSize(size);
            } else {
                p.AlignPrint(F(d, "0.000"), px, y + 6, x, y + 10, kBottomCentre);
            }
        }
        p.SetPen(3);
        p.VqLine(x, y - 5, x, y);
        p.VqLine(x, y, x - 1.5f, y - 1.5f);
        p.VqLine(x, y, x + 1.5f, y - 1.5f);
        p.SetPen(1);
        // A load less than 0.5 m after the previous one has its letter set 3 higher, so that the
        // two do not overlap.
        const bool raised = !first && a - prev < 0.5f;
        p.AlignPrint("P", x - 5, raised ? y - 13 : y - 10, x + 5, raised ? y - 9 : y - 6,
                     kBottomCentre);
        prev = a;
        last = a;
        first = false;
    }
    // Closes the chain of dimensions: with L = 3.64 and the last load at 2.73 the remaining piece
    // reads 0.910.
    if (!first && last > 0 && last < L) {
        p.AlignPrint(F(L - last, "0.000"), x0 + last * s, y + 6, xe, y + 10, kBottomCentre);
        p.VqLine(x0 - 1, y + 10, xe + 1, y + 10);
    }
}

// Calculates and prints one beam, from the registered list for wallFlag 0 and from the wall-beam
// list otherwise. The index counts from 1. The result is the ratio, but 0 covers several outcomes,
// so it does not tell whether something was printed.
float VQBeam::GirdPrint(int16_t index, int16_t wallFlag) {
    struct Entry {
        std::string name;
        int16_t level = 0;
        float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        int16_t species = 0, B = 0, D = 0;
        int32_t number = 0;
    } e;
    if (wallFlag != 0) {
        if (index < 1 || index > BendGirdCount()) return 0;
        const BendGird& g = bendGirds_[static_cast<size_t>(index - 1)];
        e = {g.name, g.level, g.x1, g.y1, g.x2, g.y2, g.species, g.b, g.d, g.number};
    } else {
        if (index < 1 || index > Count()) return 0;
        const GirdRecord& g = records_[static_cast<size_t>(index - 1)];
        e = {g.name, g.level, g.x1, g.y1, g.x2, g.y2, g.species, g.b, g.d, g.number};
    }
    // An RC beam of a mixed structure is designed with the RC frame, not here.
    if (e.number > 1000 || !ChapterEngine) return 0;
    // The line and level go into the object because the calculation reads them there instead of
    // taking them as arguments.
    seg_[0] = e.x1;
    seg_[1] = e.y1;
    seg_[2] = e.x2;
    seg_[3] = e.y2;
    checkLevel_ = e.level;

    MemberRec segment;
    segment.x1 = e.x1;
    segment.y1 = e.y1;
    segment.x2 = e.x2;
    segment.y2 = e.y2;
    // A negative number means a cantilever, a positive one a beam. The difference is that of the
    // member's p4 and p5, and 0 when the member cannot be found.
    auto levelDiffOf = [&](int32_t ref) {
        MemberRec m;
        const bool found = ref < 0 ? MemberGet(kind::kCgrd, e.level, -ref, m) != 0
                                   : MemberGet(kind::kGird, e.level, ref, m) != 0;
        return found ? static_cast<float>(RoundHalfEven(static_cast<double>(m.p4) - m.p5, 3))
                     : 0.0f;
    };
    float levelDiff = levelDiffOf(e.number);
    // The number kept with the entry can be out of date, so the member is looked up by its
    // position. The outcome is the same number, a new one to adopt, or none.
    const GirdRef along = GirdAlongMember(e.level, segment);
    if (along == 0) {
        // Nothing lies along the entry any more: the member was deleted.
        e.number = 0;
    } else if (along != e.number) {
        MemberRec m;
        const bool found = along < 0 ? MemberGet(kind::kCgrd, e.level, -along, m) != 0
                                     : MemberGet(kind::kGird, e.level, along, m) != 0;
        const int16_t rel = found ? static_cast<int16_t>(std::abs(MemberRelation(m, segment))) : 0;
        // Another member is adopted only when its relation to the entry's line is 9 or 10. The
        // name is then formed from level and number, such as 2G15 for a beam or 2CG3 for a
        // cantilever.
        if (rel == 9 || rel == 10) {
            if (along < 0) {
                e.name = std::to_string(e.level) + "CG" + std::to_string(-along);
            } else {
                e.name = std::to_string(e.level) + "G" + std::to_string(along);
                levelDiff = levelDiffOf(along);
            }
            e.number = along;
        } else {
            e.number = 0;
        }
    }
    if (e.number == 0) {
        ErrNgMended(home::kBeams, e.name + "は移動されているか、見付かりません", mend::kRegistered);
        return 0;
    }

    std::string ziText;
    float iF = 0;
    const float zf = GirdZIReduction(e.level, e.x1, e.y1, e.x2, e.y2, e.D, e.number, iF, ziText);
    GirdShearFactorSet(e.level, e.number, e.x1, e.y1, e.x2, e.y2);
    // Must be set before the load search, the calculation and the drawing, which all read the span
    // from here.
    check_.L = VQmyLib::Round(
        std::hypot(static_cast<double>(e.x2) - e.x1, static_cast<double>(e.y2) - e.y1), 53);
    // The search takes a storey and adds 1 to get the level, so the level is lowered by 1 here.
    if (!SearchGerdData(static_cast<int16_t>(e.level - 1), e.x1, e.y1, e.x2, e.y2, e.number)) {
        // A registered beam that carries nothing is named with that, not
        // left out without a word under the legend.
        if (wallFlag == 0) {
            VqPrint& p = ChapterEngine();
            BeamHeading(p, e.name + JikuLineName(e.x1, e.y1, e.x2, e.y2));
            p.OutOneLine(20, p.CurrentY(), kNoLoad);
        }
        return 0;
    }

    std::string calc;
    int16_t judge = 0, foundD = 0, D = e.D;
    int32_t code = 0;
    float LDelta = 0, ratio = 0;
    // Failures of the calculation end in one message naming the beam, and nothing of it is
    // printed. The zero factors are thrown on purpose to take the same way out.
    try {
        // A reduction factor of 0 leaves nothing to divide by.
        if (zf == 0 || iF == 0) throw std::runtime_error("factor 0");
        calc = OneGirdCalc(e.species, zf, iF, judge, code, foundD, e.B, D, LDelta, ratio, wallFlag);
    } catch (const std::exception&) {
        ErrNgMsg(home::kBeams, " 梁 [ No." + std::to_string(index) + " ] のﾃﾞｰﾀ が不適当です" + kCrLf +
                 JikuLineName(e.x1, e.y1, e.x2, e.y2));
        return 0;
    }
    // A wall beam whose code does not go above 9999 ends here, before the heading is set, so it
    // leaves no trace on the page.
    if (calc.empty() || (wallFlag != 0 && code <= 9999)) return 0;

    VqPrint& p = ChapterEngine();
    const float h = BeamHeading(p, e.name + JikuLineName(e.x1, e.y1, e.x2, e.y2));
    GirdLoadDraw(10, h + 20, levelDiff);
    // The 0.35S option checks the column forces without snow.
    if (wallFlag != 0 && snowMode_ == 2) {
        // Removes a 1 from the hundreds and the thousands place: 11110 becomes 11010 and then
        // 10010. Other digits in these places stay.
        if ((code / 100) % 10 == 1) code -= 100;
        if ((code / 1000) % 10 == 1) code -= 1000;
    }
    const std::string allow = GirdAllowText(code, e.species, e.D);
    float A = 0, Z = 0, I = 0;
    const std::string section = SectionProperties(e.B, e.D, zf, iF, A, Z, I, ziText);
    p.OutPutBox(75, h + 10, allow + kCrLf + kCrLf + section);
    // Each load case's heading and the columns' header over its rows.
    p.OutPutTable(10, std::max(h + 35, p.CurrentY() + 5), calc,
                  VqPrint::HeadsWhere(calc, [](const std::string& l) {
                      return l.starts_with("長期") || l.starts_with("短期") ? 2 : 0;
                  }));
    return allow.empty() ? 0.0f : ratio;
}

// Runs the whole chapter in order: legend, registered beams, wall beams and, if there are some,
// the wind beams. It returns the page count, or 0 when there is no print engine or no job.
int16_t VQBeam::GirdOptionOut(intptr_t window, const std::string& title) {
    if (!ChapterEngine) return 0;
    // A job that is already open is continued. Otherwise one is opened here, and the chapter goes
    // on only if the answer is 10 or less.
    if (!ChapterEngine().JobOpen() &&
        !(ChapterJobOpen && ChapterJobOpen(-1, window, "梁断面算定") <= 10))
        return 0;
    VqPrint& p = ChapterEngine();
    if (colm_) colm_->SujikaiExist();
    searchBDMode_ = 0;

    const std::string legend = OptionLegend(owner_);
    // The size has to be set before measuring, because the height decides whether the legend still
    // fits on the page.
    p.SetFontSize(9);
    float w = 0, h = 0;
    p.GetStringSize(legend, w, h);
    if (p.CurrentMaxY() + 20 + h > p.PrintAreaY())
        p.EndPage();
    else if (p.PageHasContent())
        p.SetCurrentY(p.CurrentMaxY() + 10);

    std::string heading = title, progress;
    if (!title.empty()) {
        p.PageMarker(title, p.CurrentY(), -1);
        heading = VQmyLib::DelSpace(title, 2);
        progress = heading;
    } else {
        heading = "個別断面算定";
    }
    JobMsgShow(progress, "  ", "  ");
    p.OutOneLine(0, p.CurrentY(), heading);
    p.SetCurrentY(p.CurrentY() + 2);
    p.OutPutBox(5, p.CurrentY(), legend);
    p.OutOneLine(5, p.CurrentY() + 5, kVertical);

    // With no registered beams, the wall beams are copied into the register and the document is
    // marked as changed. The vertical-load part below then has the same beams to work on.
    if (Count() == 0 && !bendGirds_.empty()) {
        records_.clear();
        for (const BendGird& g : bendGirds_) {
            GirdRecord r;
            r.level = g.level;
            r.name = g.name;
            r.x1 = g.x1;
            r.y1 = g.y1;
            r.x2 = g.x2;
            r.y2 = g.y2;
            r.species = g.species;
            r.b = g.b;
            r.d = g.d;
            // The register holds a 16-bit number, so larger ones are cut to its limits. A number
            // above 1000 remains above 1000 and GirdPrint still passes over it.
            r.number = static_cast<int16_t>(std::clamp<int32_t>(g.number, -32768, 32767));
            records_.push_back(r);
        }
        DocumentChanged(owner_);
    }
    // Taken after the copy above, so the beams just registered are counted.
    const int16_t n = Count();
    for (int16_t i = 1; i <= n; ++i) {
        DoEvents();
        JobMsgShow(progress, kVertical, std::to_string(n) + " <-- " + std::to_string(i));
        GirdPrint(i, 0);
    }

    if (!bendGirds_.empty()) {
        // Sorted before the loop, since GirdPrint picks the beams by their place in this list.
        BendGirdSort();
        if (p.CurrentY() > p.PrintAreaY() - 100) p.EndPage();
        p.OutOneLine(0, p.CurrentY() + 5, kHorizontal);
        const int16_t m = BendGirdCount();
        bool printed = false;
        for (int16_t i = 1; i <= m; ++i) {
            DoEvents();
            JobMsgShow(progress, kHorizontal, std::to_string(m) + " <-- " + std::to_string(i));
            // The return value cannot show whether a beam was printed, as 0 also stands for one
            // without an allowable text. Page count, position and page content are compared
            // instead; a change in one of them is enough.
            const int32_t before = p.pageCount();
            const float y = p.CurrentY();
            const bool wasContent = p.PageHasContent();
            GirdPrint(i, 1);
            if (p.pageCount() != before || p.CurrentY() != y || p.PageHasContent() != wasContent)
                printed = true;
        }
        // Reached when there are wall beams but each was passed over; the section then says so
        // instead of ending after its heading.
        if (!printed) p.OutOneLine(10, p.CurrentY() + 5, kNoWallBeams);
    } else {
        p.OutOneLine(0, p.CurrentY() + 5, kHorizontal);
        p.OutOneLine(10, p.CurrentY() + 5, kNoWallBeams);
    }
    if (WindBeamCount() > 0) WindBeamOut();
    return static_cast<int16_t>(p.pageCount());
}

}  // namespace zel
