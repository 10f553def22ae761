// The calculation pages of the foundation chapter: the first page, the
// strip widths and footings, the ground beams, the uplift and the mat slab,
// each with the re-checks the user registered; and the allowable stresses
// the pages design with.
#include <cmath>
#include <cstring>
#include <exception>
#include <string>

#include "common/jobmsg.h"
#include "common/numrules.h"
#include "common/report_chapter.h"
#include "common/vqerror.h"
#include "foundation/kiso_links.h"
#include "foundation/vqkiso.h"
#include "materials/structure.h"
#include "model/member_index.h"
#include "model/model_store.h"
#include "platform/platform.h"
#include "print/chapter_job.h"
#include "print/vq_print.h"

namespace zel {

namespace {

// Runs the foundation chapter and prints its page groups in order. PrintOut2 first prepares what
// the groups share: column forces, ground data, allowable stresses and the effective bearing
// capacities. Group 2 then makes the table of strip widths per column, which groups 3 and 4 need
// and may also find from an earlier run. A stamp over the model and the column forces tells
// whether that table still belongs to the present state.
const char* const kCrLf = "\r\n";
const char* const kNoTable = "柱別布巾を先に検討ください。";

// The search goes on behind the inserted text, so a replacement that contains the searched word is
// not replaced again. The searched word must not be empty, as it would match at every position
// without end.
std::string ReplaceAll(std::string s, const std::string& what, const std::string& with) {
    for (size_t p = s.find(what); p != std::string::npos; p = s.find(what, p + with.size()))
        s.replace(p, what.size(), with);
    return s;
}

// FNV-1a over the bytes of plain values.
struct Stamp {
    // Each byte is mixed in with an exclusive-or and a multiplication, so the order of the added
    // values counts. Comparison is by bit pattern: the smallest change of a coordinate gives
    // another stamp.
    uint64_t h = 1469598103934665603ull;
    template <class T>
    void Add(const T& v) {
        unsigned char b[sizeof(T)];
        std::memcpy(b, &v, sizeof(T));
        for (unsigned char c : b) {
            h ^= c;
            h *= 1099511628211ull;
        }
    }
};

}  // namespace

void VQKiso::AllowStressSet() {
    // Bars: deformed, diameter up to 28; N/mm² to kN/cm². Concrete: N/mm²
    // to N/cm², bond for bars other than top bars.
    const double ft = RebarAllowTension(steelF_, 28) / 10.0;
    // The short-term values are 1.5 times the long-term ones. A bar stress of 195 N/mm² becomes
    // 19.5 and 29.25 kN/cm²; a concrete shear of 0.7 N/mm² becomes 70 and 105 N/cm².
    const double fs = ConcreteAllowShear(concreteFc_) * 100.0;
    const double fa = ConcreteAllowBond(concreteFc_, 2) * 100.0;
    AllowStress(1, static_cast<float>(fs), static_cast<float>(ft));
    AllowStress(2, static_cast<float>(fs * 1.5), static_cast<float>(ft * 1.5));
    AllowBond(1, static_cast<float>(fa));
    AllowBond(2, static_cast<float>(fa * 1.5));
}

// Covers the load type, the hardware mode, each level 1 column with its long-term force, own
// addition and eight directional forces, and the ends of the ground beams. A new input of the
// width table that depends on the model belongs here too, or an outdated table would pass as
// current.
uint64_t VQKiso::NunoTableStamp() {
    Stamp s;
    s.Add(nunoLtype_);
    s.Add(kanamonoMode_);
    const KisoColumnForces f = KisoColumns(owner_);
    const MemberArray& colms = gMembers.plain[kind::kColm];
    if (colms.HasLevel(1)) {
        for (int32_t c = 1; c <= colms.Capacity(); ++c) {
            const MemberRec& m = colms.At(1, c);
            // The first empty slot ends the list, so later slots are not read.
            if (IsEmptySlot(m.x1)) break;
            s.Add(c);
            s.Add(m.x1);
            s.Add(m.y1);
            s.Add(f.ln ? f.ln(nunoLtype_, 1, c) : 0);
            s.Add(ColmWP(c));
            for (int16_t kase = 1; kase <= 4; ++kase)
                for (int16_t d = 1; d <= 2; ++d) s.Add(f.vn ? f.vn(kase, 1, d, c) : 0);
        }
    }
    const MemberArray& beams = gMembers.plain[kind::kGird];
    if (beams.HasLevel(1)) {
        for (int32_t b = 1; b <= beams.Capacity(); ++b) {
            const MemberRec& m = beams.At(1, b);
            if (IsEmptySlot(m.x1)) break;
            s.Add(m.x1);
            s.Add(m.y1);
            s.Add(m.x2);
            s.Add(m.y2);
        }
    }
    return s.h;
}

// A column count of 0 is what marks the table as missing; the widths, maxima and stamp go with it
// so that none of them outlives the count.
void VQKiso::NunoTableClear() {
    nunoColmCount_ = 0;
    nunoWidthTab_.clear();
    nunoMax_ = {};
    nunoMaxColumn_ = {};
    nunoTableStamp_ = 0;
}

// A result below 1 means that the width table has to be made again before ground beams or uplift
// are calculated.
int16_t VQKiso::NunoTableCurrent() {
    // Widths of an older model or of older column forces would design the
    // ground beams wrongly: ask for the table again instead.
    if (nunoColmCount_ >= 1 && NunoTableStamp() != nunoTableStamp_) NunoTableClear();
    return nunoColmCount_;
}

// Returns the number of pages, or 0 when the run was refused, stopped or failed by an exception. A
// negative startP opens the print job here.
int16_t VQKiso::PrintOut2(int16_t startP, intptr_t hWnd, int16_t pageGroup,
                          const std::string& title) {
    try {
        // The column and beam searches along every foundation line go
        // through the member grid: the chapter stays linear in the plan.
        const MemberIndexScope index;
        std::string line0 = JobMsg0Get();
        if (line0.empty()) line0 = "基礎の計算";
        auto progress = [&](const std::string& text) { JobMsgShow(line0, text, ""); };

        const KisoColumnForces forces = KisoColumns(owner_);
        if (!forces.maxN || forces.maxN() == 0) {
            ErrFatalMsg(home::kFoundation, "基礎用最大軸力読み込みに失敗しました", "基礎の設計");
            return 0;
        }
        // The ground data, the axial sums and the allowable stresses are set before any group
        // runs, because the design routines read them from the object.
        if (GetKisoGene() == 0) return 0;
        progress("基礎地反力の計算中...");
        FGAxialSum();
        AllowStressSet();

        if (pageGroup < 0 || pageGroup > 6) return 0;
        // Group 0 stands for 1 to 5. Group 6, the strip re-check by itself, runs only when asked
        // for, since group 2 already contains that re-check.
        const int16_t first = pageGroup == 0 ? int16_t{1} : pageGroup;
        const int16_t last = pageGroup == 0 ? int16_t{5} : pageGroup;
        // FGWCalcOne keeps the longest span over all lines here, so every run has to start from 0.
        fgSpan_ = 0;
        if (!ChapterEngine) return 0;
        if (startP < 0 && (!ChapterJobOpen || ChapterJobOpen(startP, hWnd, "基礎の算定") > 10))
            return 0;
        VqPrint& p = ChapterEngine();
        p.SetFontSize(9);

        HorizonReactionCalc(0);
        AddDataCountCheck(1);

        // The effective capacity is the ground's capacity less the foundation's own weight per
        // area: 50 with a weight of 20 leaves 30. It is worked out only while one of the two is
        // still 0; values already present are kept.
        if (lfe_ == 0 || sfe_ == 0) {
            if (kisoSyubetu_ == 1) {
                if (nunoWeight_ == 0) {
                    if (FGweightCalc(1) == 0) return 0;
                } else if (kisoWeightArea_ == 0 && nunoB_ > 0) {
                    // Weight per metre over the strip width gives weight per area: 9 / 0.45 =
                    // 20.00.
                    kisoWeightArea_ = static_cast<float>(RoundHalfEven(nunoWeight_ / nunoB_, 2));
                }
                lfe_ = kisoFLong_ - kisoWeightArea_;
                sfe_ = kisoFShort_ - kisoWeightArea_;
            } else if (kisoSyubetu_ == 2 || kisoSyubetu_ == 3) {
                if (betaWeight_ == 0 && FGweightCalc(1) == 0) return 0;
                lfe_ = kisoFLong_ - betaWeight_;
                sfe_ = kisoFShort_ - betaWeight_;
            }
        }

        const std::string twoBreaks = std::string(kCrLf) + kCrLf;
        for (int16_t g = first; g <= last; ++g) {
            std::string text;
            switch (g) {
                case 1: {
                    const std::string calc = Fpage1(title);
                    // Any text returned by the first page is taken as a failure: the page is
                    // dropped and the run ends.
                    if (!calc.empty()) {
                        p.AbortPage();
                        return 0;
                    }
                    break;
                }
                case 2: {
                    progress("布フーチング計算中...");
                    std::string legend = NunoTableLegend();
                    legend = ReplaceAll(legend, "LFE", FormatNumber(lfe_, "0.00"));
                    legend = ReplaceAll(legend, "SFE", FormatNumber(sfe_, "0.00"));
                    // The legend is not split over two pages. After a page change the position of
                    // -10 cancels the gap of 10 added below, so the heading starts at 0.
                    if (p.CurrentY() + p.TextHeigh(legend) + 10 > p.PrintAreaY()) {
                        p.EndPage();
                        p.SetCurrentY(-10);
                    }
                    p.OutPutBox(0, p.CurrentY() + 10,
                                "基礎反力表  柱別布巾とフーチングの計算 " + twoBreaks);
                    p.OutPutBox(10, p.CurrentY(), legend);
                    // A table that cannot be made leaves no older one behind.
                    NunoTableClear();
                    text = NunoWidthTable(lfe_, sfe_) + twoBreaks;
                    // Taken after the table is made, because NunoWidthTable may change the load
                    // type, which is part of the stamp. An earlier stamp could make the new table
                    // look outdated at once.
                    nunoTableStamp_ = NunoTableStamp();
                    if ((kisoSyubetu_ == 1 || kisoSyubetu_ == 3) && OptionNunoCount() > 0) {
                        const std::string more = NunoOptionCalc();
                        if (!more.empty())
                            text += "布巾の個別再検討" + twoBreaks +
                                    "短期は最大となる方向で検討します" + twoBreaks + more;
                    }
                    if (FootingAddCount() > 0) {
                        const std::string more = FootingOptionCalc();
                        if (!more.empty()) {
                            if (!text.empty()) text += twoBreaks;
                            text += "ﾌｰﾁﾝｸﾞの断面個別再検討" + twoBreaks + more;
                        }
                    }
                    break;
                }
                case 3:
                    // Without the table this group is left out and the run continues, whereas the
                    // uplift group ends the run with 0.
                    if (NunoTableCurrent() < 1) {
                        MsgBox(kNoTable, kOkOnly, "基礎の設計");
                        break;
                    }
                    progress("地中梁の個別再検討計算中...");
                    text = FGWcalc();
                    if (FGAddCount() > 0) {
                        const std::string more = FGOptionCalc();
                        if (!more.empty())
                            text += twoBreaks + "地中梁の個別再検討" + twoBreaks + more;
                    }
                    break;
                case 4:
                    if (NunoTableCurrent() < 1) {
                        MsgBox(kNoTable, kOkOnly, "基礎の設計");
                        return 0;
                    }
                    // In the other calculation types FGWCalcOne covers the short-term forces along
                    // each line, so only the registered re-checks remain here.
                    if (vtFGCalcType_ == 0) {
                        progress("引き抜きの検討計算中...");
                        text = FGVtCalc();
                    }
                    if (OptionVtCount() > 0) {
                        progress("引き抜きの個別再検討計算中...");
                        const std::string more = VtOptionCalc();
                        if (!more.empty())
                            text += twoBreaks + "引き抜きの個別再検討" + twoBreaks + more;
                    }
                    break;
                case 5:
                    if (kisoSyubetu_ != 2) break;
                    progress("ベタ基礎計算中...");
                    if (BetaAddCount() > 0) text = BetaCalc();
                    break;
                case 6:
                    if (kisoSyubetu_ == 2 || OptionNunoCount() <= 0) break;
                    progress("布巾通別検討中...");
                    text = std::string(kisoSyubetu_ == 3 ? "防湿ベタ基礎布巾の個別再検討"
                                                         : "布巾の個別再検討") +
                           twoBreaks + NunoOptionCalc();
                    break;
                default:
                    break;
            }
            if (text.empty()) continue;
            // Each beam's or column's block whole on a page: its table
            // head never stays behind, its verdict never goes on alone.
            p.OutPutBlocks(0, p.CurrentY() + 5, text);
            // With less than 50 left the next group starts on a new page.
            if (p.CurrentY() + 50 > p.PrintAreaY())
                p.EndPage();
            else
                p.OutOneLine(0, p.CurrentY() + 5, "");
        }
        p.EndPage();
        const auto pages = static_cast<int16_t>(p.pageCount());
        KisoFormRefresh(0);
        return pages;
    } catch (const std::exception&) {
        MsgBox(std::string("基礎の検討でエラー　") + kCrLf + kCrLf + "終了します",
               kOkOnly + kInformation, "基礎の設計");
        return 0;
    }
}

}  // namespace zel
