/*
 * Runs the input checks, one member kind at a time or as the full set needed before a calculation,
 * and joins their findings into one text. KindCheck maps a kind number to its check,
 * MemberDataCheck wraps that with error handling and spacing, and CalcInputCheck calls
 * MemberDataCheck in a fixed order chosen by scope and application type. The settings come from
 * gCheckContext, which must be filled before a check is started. Findings pass through
 * PlacedFindings before they are returned.
 */
#include "loads/input_checks.h"

#include <cstdlib>
#include <exception>
#include <optional>

#include "common/apptype.h"
#include "loads/area_compare.h"
#include "loads/check_places.h"
#include "loads/finish_checks.h"
#include "loads/panel_checks.h"
#include "loads/support_checks.h"
#include "loads/wall_checks.h"
#include "model/member_index.h"
#include "model/wooddata.h"

namespace zel {

// Shared by the checks here and read anew at each call, so a changed setting applies from the next
// check on. The two callbacks may be left empty; they are tested before use.
InputCheckContext gCheckContext;

namespace {

const char* kCrLf = "\r\n";

SupportCheckSwitches Switches() {
    SupportCheckSwitches s;
    s.mix1FOut = gCheckContext.mix1FOut;
    s.conditionV4 = gCheckContext.conditionV4;
    s.zaiFuseZuOut = gCheckContext.zaiFuseZuOut;
    s.zaiJikuGumiOut = gCheckContext.zaiJikuGumiOut;
    return s;
}

// The check of one kind, writing what it finds into `out`.
void KindCheck(int16_t k, std::string& out) {
    VQGene* g = gCheckContext.gene;
    const int16_t mix = gCheckContext.mix1FOut;
    switch (k) {
        case 1:
            out += ColmDataCheck(Switches());
            break;
        case 2:
            out += GirdDataCheck(Switches());
            break;
        case 3:
            out += CantiDataCheck();
            break;
        case 4:
            out += EwallDataCheck();
            break;
        case 5:
            out += PEwallDataCheck();
            break;
        case 6:
        case 36:
            out += WallLoadDataCheck(1);
            break;
        // A negative kind runs the same check in its other mode, here without looking for the
        // member that carries the load.
        case -6:
            out += WallLoadDataCheck(0);
            break;
        case 7:
        case 37:
            out += BwallDataCheck(1);
            break;
        case -7:
            out += BwallDataCheck(0);
            break;
        case 8:
            out += TumakabeDataCheck(1);
            break;
        case 9:
            out += InwallDataCheck(1);
            break;
        case 10:
            out += EevDataCheck();
            break;
        case 12:
            out += TukaDataCheck();
            break;
        case 13:
            out += MoyaDataCheck();
            break;
        case 15:
            out += RcColmDataCheck(Switches());
            break;
        case 16:
            out += RcHariDataCheck(Switches());
            break;
        case 17:
            out += EyukaDataCheck();
            break;
        case 18:
            out += EbalcDataCheck();
            break;
        case 19:
            out += EyaneDataCheck();
            break;
        case 20:
            out += FlorDataCheck(0, g, mix);
            break;
        case -20:
            out += FlorDataCheck(1, g, mix);
            break;
        case 21:
            out += BalcDataCheck(0, g, mix);
            break;
        case -21:
            out += BalcDataCheck(1, g, mix);
            break;
        case 22:
            out += RoofDataCheck(0, g, mix);
            break;
        case -22:
            out += RoofDataCheck(1, g, mix);
            break;
        case 23:
            out += PloadDataCheck();
            break;
        case 24:
            out += WloadDataCheck(1);
            break;
        case 25:
            out += YukaGouseiDataCheck();
            break;
        case 26:
            out += KaidanDataCheck();
            break;
        case 47:
            out += Eyuka3DataCheck();
            break;
        case 48:
            out += Ebalc3DataCheck();
            break;
        case 49:
            out += Eyane3DataCheck();
            break;
        // Numbers without a check, such as 11 and 14, add nothing, which lets the caller loop over
        // 1 to 26 without gaps.
        default:
            break;
    }
}

// Looks at slot 1 only, so it relies on a level's first member being stored there. Level and
// capacity are tested before the slot is read.
bool LevelHolds(int16_t k, int16_t level) {
    const MemberArray& a = gMembers.plain[static_cast<size_t>(k)];
    return a.HasLevel(level) && a.Capacity() >= 1 && !IsEmptySlot(a.At(level, 1).x1);
}

// Only spaces are cut, so CR LF at either end stays.
std::string TrimBlanks(const std::string& s) {
    const size_t b = s.find_first_not_of(' ');
    if (b == std::string::npos) return "";
    return s.substr(b, s.find_last_not_of(' ') - b + 1);
}

}  // namespace

std::string MemberDataCheck(int16_t k) {
    // The checks only read the members: searches by place go through a grid.
    const MemberIndexScope index;
    std::string out;
    // Kind 0 calls this function again for 1 to 26, then adds the finish lists. Negative kinds and
    // 47 to 49 are not part of that run and must be asked for by number.
    if (k == 0) {
        for (int16_t i = 1; i <= 26; ++i) {
            const std::string block = MemberDataCheck(i);
            if (!block.empty() && block != kCrLf) out += block;
        }
        out += FinishDataCheck(0);
    } else {
        // An exception turns into a finding line for its kind, so the remaining kinds are still
        // checked. The absolute value lets -6 report under the name of kind 6.
        try {
            KindCheck(k, out);
        } catch (const std::exception& e) {
            out += MemberKindNameOf(std::abs(k)) + " にて ｴﾗｰ : " + e.what() + kCrLf;
        } catch (...) {
            out += MemberKindNameOf(std::abs(k)) + " にて ｴﾗｰ : 不明なエラー" + kCrLf;
        }
    }
    // The extra line end leaves a blank line after a kind's findings; an empty result stays empty
    // so callers can test for it.
    if (!out.empty()) out += kCrLf;
    return PlacedFindings(out);
}

// Scope -1 checks the load-carrying kinds and stops there. Scope 0 is the full run with the area,
// application and document checks; scope 1 adds the bearing walls but leaves out the application
// and document checks; 2 and above skip the first group of kinds.
std::string CalcInputCheck(int16_t scope, float areaFlag) {
    if (gModel.StoreyCount == 0) return "階数が設定されていません";
    // Held in an optional so that the index can be ended early, before the document's own check
    // runs.
    std::optional<MemberIndexScope> index(std::in_place);
    std::string out;
    // The design values first: nothing may be worked out on a refused one.
    if (scope >= 0 && gCheckContext.valueCheck) out += gCheckContext.valueCheck();
    if (scope < 2) {
        for (const int16_t k : {19, 17, 18, -6, -7, 47, 48, 49}) out += MemberDataCheck(k);
        // Bearing walls for the horizontal forces and the wall quantity.
        if (scope > 0) out += MemberDataCheck(4);
    }
    if (scope == -1) return out;
    for (const int16_t k : {1, 12, 2, 16, 13, 3, 22, 20, 21, 8, 9, 6, 7}) out += MemberDataCheck(k);
    for (const int16_t k : {22, 20, 21}) {
        // A fresh copy for each kind, so each comparison starts from the caller's areaFlag.
        float difference = areaFlag;
        const std::string t = MensekiCheck(k, 0, difference, 0);
        if (t.empty()) continue;
        // At scope 0 a kind 21 result that says なし (none) is left out of the report; other scopes
        // keep it.
        if (k == 21 && scope == 0 && t.find("なし") != std::string::npos) continue;
        out += t + kCrLf;
    }
    if (scope == 0) {
        // Type 5 is checked like type 4. For types 2, 4 and 5 the quasi-bearing walls are checked
        // only if calcPEwall is set, for type 3 in any case.
        const int16_t type = CurrentAppType == 5 ? 4 : CurrentAppType;
        if (type == 2 || type == 4) {
            if (gCheckContext.calcPEwall != 0) out += MemberDataCheck(5);
            out += MemberDataCheck(25);
            out += MemberDataCheck(26);
            if (gModel.MixStructureKind == 0 && !LevelHolds(kind::kGird, 1))
                out += std::string("基礎の立ち上がり部のﾃﾞｰﾀ（地中梁・土台）が設定されていません") +
                       kCrLf;
        } else if (type == 3) {
            out += MemberDataCheck(5);
        }
    }
    // Called directly and not through MemberDataCheck, so no blank line is added after these
    // findings and they are first placed by the final PlacedFindings.
    out += WloadDataCheck(1);
    out += PloadDataCheck();
    if (gModel.MixStructureKind != 0 &&
        (gCheckContext.mix1FOut != 0 || gCheckContext.conditionV4 != 0) &&
        !LevelHolds(kind::kRcGird, 2))
        out += std::string("混構造梁が設定されていない") + kCrLf;
    index.reset();  // the document's own check may change what it finds
    if (scope == 0 && gCheckContext.documentCheck) out += gCheckContext.documentCheck();
    return TrimBlanks(PlacedFindings(out));
}

}  // namespace zel
