// The batch calculation chain of the project document: input checks, the
// vertical run, the horizontal steps, the horizontal axial forces, the
// wall-quantity summary and the joint hardware, as the calculation type
// asks; the document's own pre-calculation findings and the data check of
// the wall-quantity path.
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "common/apptype.h"
#include "common/mended_finding.h"
#include "common/numrules.h"
#include "common/report_chapter.h"
#include "common/vqerror.h"
#include "document/calc_data_check.h"
#include "document/design_value_check.h"
#include "document/load_context.h"
#include "document/vqdezedado.h"
#include "document/wall_summary.h"
#include "horizontal/vqearthp.h"
#include "horizontal/vqwind.h"
#include "loads/calc_checks.h"
#include "loads/factor_texts.h"
#include "loads/input_checks.h"
#include "model/model_store.h"
#include "model/overlap.h"
#include "model/wooddata.h"
#include "platform/platform.h"
#include "project/vqgene.h"
#include "specs/vqshd.h"
#include "walls/vqejiku.h"
#include "walls/vqejuryo.h"
#include "walls/vqrei46.h"
#include "walls/wall_mends.h"

namespace zel {

namespace {

constexpr const char* kCrLf = "\r\n";
constexpr const char* kCheckData = "\r\n\r\nデータをチェックしてください。";
// What the combined run leaves to the print: the diaphragms and the foundation.
constexpr const char* kPrintChecksFurther =
    "屋根・床の水平構面と基礎は ﾌｧｲﾙ → 一貫印刷 で検討します（そこで止まることがあります）。";

}  // namespace

// Returns 0 when a check or an early step stops the run and 1 once the horizontal part has been
// gone through, even if errors were reported on the way; type 1 returns the result of CalcPnn
// instead. Besides 1 to 5, type may be -2, which differs from 2 in nothing but its sign here.
int16_t VQdezeDado::CalcAll(int16_t type, int16_t sortFlag, int16_t /*startPage*/) {
    BusyPointerScope busy(nullptr);
    // The wall lines are gathered once for the steps that look them up.
    const WallGatherScope wallLines;
    // The input checks below do not walk the values again.
    const DesignValueRun valuesChecked;
    // The members are sorted before the contexts are loaded from the document, in the same order
    // as in ZaiDataCheck. A caller that passes another flag must have them sorted already.
    if (sortFlag == -1) MemberSort(0, 0);
    LoadContextsFromDocument(*this);
    // A value no dialog would take stops the run by name before any number
    // is worked out on it.
    if (const std::vector<std::string> refused = DesignValueFindings(*this); !refused.empty()) {
        // The refused values are reported together before the run ends, so the user can correct
        // them in one go.
        for (const std::string& f : refused) ErrFatalMsg(home::kRun, f, "");
        return 0;
    }
    // A check that could not be worked out (★) leaves the run short of a
    // clean end; a verdict over its limit does not.
    const int64_t unworkedBefore = VQEarthP::UnworkedChecks();

    std::string input, overlap;
    // The choice of checks follows what the type will calculate: the wall types look for overlaps
    // among wall lines alone, type 4 among the default set of members, and type 5 makes no overlap
    // check.
    switch (std::abs(type)) {
        case 1:
            input = CalcInputCheck(2, 0);
            overlap = OverlapCheck({17, 18, 19, 2, 3, 12, 13});
            break;
        case 2:
        case 3:
            input = CalcInputCheck(1, 0);
            overlap = LineOverlapCheck(0, kind::kEwall, 0) + LineOverlapCheck(0, kind::kPEwall, 0);
            break;
        case 4:
            input = CalcInputCheck(0, 0);
            overlap = OverlapCheck();
            break;
        default:
            input = CalcInputCheck(0, 0);
            break;
    }
    // One finding of either sort is enough to stop, and this comes before Modify and the first
    // calculation step.
    if (!input.empty() || !overlap.empty()) {
        ErrNgMsg(home::kRun, overlap + input);
        return 0;
    }
    Modify(-1);
    CalcError(0);
    DesignValueNoticesTell(*this);

    if (type == 1) return CalcPnn(0);
    // Types 4 and 5 work out the vertical forces here. Types 2, 3 and -2 do not need that run and
    // count as passed; other values stay false and end with the error below.
    bool vertical = false;
    if (type == 4 || type == 5)
        vertical = CalcPnn(0) > 0;
    else if (type == 2 || type == 3 || type == -2)
        vertical = true;
    if (!vertical) {
        ErrNgMsg(home::kVerticalAxial, std::string("長期軸力計算で エラーが発生しました。") + kCheckData);
        return 0;
    }
    if (RunCalcSteps(*this) != 0) return 0;
    // A failure here is reported but does not end the run, so the summary and the hardware step
    // still follow.
    if (CalcEwv(1) < 1) ErrNgMsg(home::kHorizontalAxial, std::string("水平時計算で エラー発生") + kCheckData);
    if (type <= 4 && gModel.ZoneCalcOn == 0) WallQuantitySummary();
    // Types 2, -2 and 5 end before the joint hardware.
    if (std::abs(type) == 2 || type == 5) return 1;
    // Without a hardware object the condition is false and the run falls through to the error
    // message at the end.
    if (SHDKanamono() && SHDKanamono()->Calc(1) != 0) {
        // The counter runs on from one calculation to the next, so it is compared with its value
        // at the start: from 3 to 3 is a clean run even though 3 checks failed earlier.
        const bool unchecked = VQEarthP::UnworkedChecks() != unworkedBefore;
        if (type == 4 && !unchecked) {
            ErrAnsMsg(std::string("軸力・金物一貫計算は 正常に 終了しました") + kCrLf);
            // The run is not the whole check: the print's own chapters check further.
            ErrAnsMsg(std::string(kPrintChecksFurther) + kCrLf);
        }
        return 1;
    }
    ErrNgMsg(home::kPullOut, std::string("金物計算で エラー発生") + kCheckData);
    return 1;
}

std::string VQdezeDado::DezeDadoClsCheck() {
    std::string out;
    const int16_t type = AppType();
    if (VQEJiku* j = VIVozorud()) {
        if (j->BraceCount() == 0) out += std::string("耐力壁仕様が設定されていません") + kCrLf;
        if (type == 1 || type == 3) {
            if (j->SigutiCount() == 0)
                out += std::string("仕口金物仕様が設定されていません") + kCrLf;
            if (type == 3 && j->HinBraceCount() == 0)
                out += std::string("準耐力壁仕様が設定されていません") + kCrLf;
        } else if (type == 2 || type == 4) {
            // A list that is still empty is first read in, and counted again because the read may
            // succeed and yet bring no entries. A filled list is not read again.
            if (j->SigutiCount() == 0 && (j->SigutiListRead("") == 0 || j->SigutiCount() == 0))
                out += std::string("仕口金物仕様が設定されていません") + kCrLf;
            if (SHDKanamono() && SHDKanamono()->KanamonoCount() == 0)
                out += std::string("仕口金物耐力を検討ください") + kCrLf;
            if (j->CalcPEwall() != 0 && j->HinBraceCount() == 0)
                out += std::string("準耐力壁仕様が設定されていません") + kCrLf;
        }
    }
    // The loop below calls Wind() without a test, so a missing wind object has to end the check
    // here, with the findings gathered so far.
    if (!Wind()) return out + "見付面積が設定されていません";
    for (const std::string& t :
         {Rei46() ? Rei46()->DataCheck() : std::string(), Wind()->WindDataCheck()})
        if (!t.empty()) out += t + kCrLf;
    return out;
}

// `code` is written only where something is found, so the caller must set it beforehand. -1 stands
// for a finding that rules out the calculation, 1 for findings on the bearing walls, and 10 is
// added for those on the secondary walls.
std::string VQdezeDado::ZaiDataCheck(int16_t& code) {
    if (gModel.StoreyCount <= 0) {
        code = -1;
        return "階数が設定されていません";
    }
    MemberSort(0, 0);
    LoadContextsFromDocument(*this);
    if (std::string refused = DesignValueCheckText(*this); !refused.empty()) {
        code = -1;
        return refused;
    }
    VQEJiku* j = VIVozorud();
    if (!j || j->BraceCount() == 0) {
        code = -1;
        return std::string("耐力壁の仕様が設定されていません。") + kCrLf + kCrLf;
    }
    const int16_t type = AppType();
    if (type == 3 && CalcCondition_V(0) != 0 && j->HinBraceCount() == 0) {
        code = -1;
        return "準耐力壁の仕様が設定されていません。";
    }
    std::string out;
    if (std::string t = MemberDataCheck(kind::kEwall); !t.empty()) {
        code = 1;
        out += t;
    }
    if (type == 3) {
        if (std::string t = MemberDataCheck(kind::kPEwall); !t.empty()) {
            // Added rather than set, so both findings can be told apart: starting from 0, findings
            // on both wall kinds give 11 and on the second kind alone 10.
            code = static_cast<int16_t>(code + 10);
            out += t;
        }
    }
    // These findings go into the text and leave `code` as it is, so a text may come back with an
    // unchanged code.
    if (const std::string areas = Rei46() ? Rei46()->DataCheck() : ""; !areas.empty())
        out += Mended(areas, mend::kProjectedAreas) + kCrLf;
    if (MemberCount(kind::kGird, 2) > 0) {
        if (std::string t = MemberDataCheck(kind::kGird); !t.empty()) {
            // Overrides the sum built up above: a girder finding outweighs whatever the walls
            // gave, while their text is kept.
            code = -1;
            out += t;
        }
    }
    return out;
}

void VQdezeDado::WallQuantitySummary() {
    VQGene* gene = Gene();
    VQEJiku* walls = VIVozorud();
    if (!gene || !walls) return;
    const int16_t top = std::min<int16_t>(gModel.StoreyCount, 3);
    // The summary starts at the gene's first storey, but not below 1. If that lies above the top
    // storey, the list stays empty and nothing is shown.
    const int16_t first = std::max<int16_t>(gene->StartKai(), 1);
    std::vector<WallSummaryStorey> storeys;
    for (int16_t i = first; i <= top; ++i) {
        WallSummaryStorey v;
        v.storey = i;
        // Direction 2 is X and direction 1 is Y, the same numbering as `d` in StypeName; swapping
        // them would exchange the two columns of the summary.
        v.LdX = walls->EWLength(i, 2, 1);
        v.LdY = walls->EWLength(i, 1, 1);
        // A figure whose source object is missing keeps the default of WallSummaryStorey, so the
        // storey is listed all the same.
        if (VQEarthP* e = EarthP()) v.Qi = e->EQ(i);
        if (VQEjuryo* w = Ejuryo()) {
            v.GX = w->JyuusinX(i);
            v.GY = w->JyuusinY(i);
        }
        v.KX = walls->GousinX(i, 1);
        v.KY = walls->GousinY(i, 1);
        v.ReX = walls->HensinRituX(i, 1);
        v.ReY = walls->HensinRituY(i, 1);
        v.aX = walls->ELAlphX(1, i, 0);
        v.aY = walls->ELAlphY(1, i, 0);
        if (VQWind* w = Wind()) {
            v.QwX = w->XWindP(i);
            v.QwY = w->YWindP(i);
            v.WX = w->Gx(i);
            v.WY = w->Gy(i);
        }
        v.RwX = walls->HensinRituX_W(i, 1);
        v.RwY = walls->HensinRituY_W(i, 1);
        v.awX = walls->ELAlphX_W(1, i, 0);
        v.awY = walls->ELAlphY_W(1, i, 0);
        storeys.push_back(v);
    }
    if (storeys.empty()) return;
    std::string factors;
    EZoneFactorText(*gene, walls->EUnitFlag(), Rei46() ? Rei46()->JisinSnow() : int16_t{0}, factors,
                    0);
    ErrAnsMsg(WallSummaryText(storeys, gModel.ZoningSetting > 0, walls->WindRank() == 2 ? 1.2 : 1.0,
                              factors));
}

}  // namespace zel
