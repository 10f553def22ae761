/*
 * Checks the model before a calculation or print and lists the spans of single beams. The property
 * check sends its findings to the error collector, the text checks return one string that is empty
 * when nothing was found, and the option check may change the project after asking. The span
 * functions fill the shared support list and turn its neighbouring entries into records, so that
 * list must not be refilled between the two steps.
 */
#include "loads/beam_checks.h"

#include <algorithm>

#include "common/apptype.h"
#include "common/numrules.h"
#include "common/report_chapter.h"
#include "common/vqerror.h"
#include "loads/beam_loads.h"
#include "loads/support_search.h"
#include "materials/vq_wood.h"
#include "materials/vqdatabase.h"
#include "model/cadfunc.h"
#include "model/member_lookup.h"
#include "model/model_store.h"
#include "model/screen_terms.h"
#include "model/wooddata.h"
#include "platform/platform.h"
#include "project/project_data.h"
#include "project/vqgene.h"

namespace zel {

namespace {

const char* kCrLf = "\r\n";

bool Mixed() { return gModel.MixStructureKind != 0; }
bool TimberSecondFloor() { return gModel.Mix2FlorKind == 1; }
int16_t TopLevel() { return static_cast<int16_t>(gModel.StoreyCount + 1); }

// Span records between consecutive entries of the support list.
int32_t SpansFromSupports(int32_t points, std::vector<MemberRec>& spans) {
    // Entries count from 1, so n points give n - 1 spans, and fewer than two points give none.
    spans.clear();
    for (int32_t i = 1; i < points; ++i) {
        const SupportPoint a = SupportEntry(i), b = SupportEntry(i + 1);
        MemberRec r;
        r.x1 = a.x;
        r.y1 = a.y;
        r.x2 = b.x;
        r.y2 = b.y;
        r.p1 = RoundTo(PointDistance(a.x, a.y, b.x, b.y), 3);
        spans.push_back(r);
    }
    return static_cast<int32_t>(spans.size());
}

}  // namespace

// Does nothing without an error collector. In a mixed structure without a timber second floor the
// check starts at the level above the first wooden storey, otherwise at level 2.
void GirdPropertyCheck() {
    VQError* c = ErrCollector();
    if (!c) return;
    const int16_t lowest = Mixed() && !TimberSecondFloor()
                               ? static_cast<int16_t>(gModel.FirstWoodStorey + 1)
                               : int16_t{2};
    for (int16_t l = TopLevel(); l >= lowest; --l)
        EachUsedMember(kind::kGird, l, [&](int32_t n, const MemberRec& g) {
            if (g.p1 == 0.0f) c->VQ_Error(l, kind::kGird, n, "樹種が設定されていない");
            if (g.p2 == 0.0f) c->VQ_Error(l, kind::kGird, n, "巾が設定されていない");
        });
    for (int16_t l = TopLevel(); l >= lowest; --l) {
        // Below level 3 of a mixed structure a cantilever keeps EI and weight in the same two
        // fields, so only the wording of the message changes.
        const bool rc = Mixed() && l < 3;
        EachUsedMember(kind::kCgrd, l, [&](int32_t n, const MemberRec& g) {
            if (g.p1 == 0.0f)
                c->VQ_Error(l, kind::kCgrd, n,
                            rc ? "EIが設定されていない" : "樹種が設定されていない");
            if (g.p2 == 0.0f)
                c->VQ_Error(l, kind::kCgrd, n,
                            rc ? "重量が設定されていない" : "巾が設定されていない");
        });
    }
}

// Compares the highest species number in use with the length of the database list: number 31
// against 30 entries gives the message. Without a database the length counts as 0, so any positive
// species number is reported.
std::string GirdWoodNoCheck() {
    const int16_t app = CurrentAppType;
    if (app == 1 || app == 3) return "";
    int32_t most = 0;
    for (int16_t l = TopLevel(); l >= gModel.FirstWoodStorey + 1; --l)
        for (const int16_t k : {kind::kGird, kind::kCgrd})
            EachUsedMember(k, l, [&](int32_t, const MemberRec& g) {
                most = std::max(most, static_cast<int32_t>(RoundHalfEven(g.p1, 0)));
            });
    VQdatabase* db = MaterialDatabase();
    const int32_t count = db ? db->Wood().WoodCount() : 0;
    if (count >= most) return "";
    return std::string("ﾃﾞｰﾀﾍﾞｰｽに登録されていない樹種が使用されています。") + kCrLf + "登録数：" +
           std::to_string(count) + "  MaxNo.=" + std::to_string(most);
}

std::string CantiGirdCheck() {
    std::string out;
    const int16_t from =
        TimberSecondFloor() ? int16_t{2} : static_cast<int16_t>(gModel.FirstWoodStorey + 1);
    for (int16_t l = from; l <= TopLevel(); ++l)
        EachUsedMember(kind::kCgrd, l, [&](int32_t n, const MemberRec& c) {
            if (GirdExtensionFind(l, c, 2) == 0)
                out += LevelNameF(l) + "  片持梁No." + std::to_string(n) +
                       " が梁の延長となっていない" + kCrLf;
        });
    return out;
}

// True means that the caller should stop. False covers both the case with nothing to ask and the
// case where the user agreed and the options were switched off.
bool MixColmOptionCheck(ProjectData* doc) {
    if (!Mixed()) return false;
    bool rcColumn = false;
    EachUsedMember(kind::kRcColm, 1, [&](int32_t, const MemberRec&) { rcColumn = true; });
    if (rcColumn) return false;
    VQGene* g = doc ? doc->Gene() : nullptr;
    const bool on = (doc && (doc->Mix1FOut() != 0 || doc->CalcCondition_V(4) != 0)) ||
                    (g && g->Mix2Flor() != 0);
    if (!on) return false;
    const int answer = MsgBox(
        "混構造柱が設定されていません\r\n1階軸力出力・混構造梁の曲げ影響・2階木造床\r\nを無視します"
        "\r\n"
        "よろしいですか？",
        kYesNo + kInformation);
    if (answer != kResYes) return true;
    // An option can only be on when doc exists, so doc is not null here; g may still be.
    doc->Mix1FOut(0);
    doc->CalcCondition_V(4, 0);
    if (g) g->Mix2Flor(0);
    return false;
}

// Mixed-structure levels below 3 use their own support search. CrossBeamSupportAdd returns 0 when
// an end support cannot be settled, and then no spans are built and the result is 0.
int32_t GirdSpanList(int16_t level, int32_t n, std::vector<MemberRec>& spans) {
    spans.clear();
    SupportListReset();
    const int32_t found =
        Mixed() && level < 3 ? GirdSupportPointsMix(n, level) : GirdSupportPoints(n, level, 0);
    if (found < 2) {
        if (!(level == 2 && TimberSecondFloor()))
            ErrNgMsg(home::kVerticalAxial, LevelNameF(level) + " 梁No." + std::to_string(n) + " のｽﾊﾟﾝ計算で支点検索ｴﾗｰ");
        return 0;
    }
    return SpansFromSupports(CrossBeamSupportAdd(level, n), spans);
}

// Keeps just the spans that are longer than all before them. Lengths 2, 3, 2.5 and 4 keep spans 1,
// 2 and 4, and the sort puts the 4 m span with index 4 first. Of several equally long spans the
// first one wins. Unlike GirdSpanList it gives no warning and adjusts no supports.
int32_t GirdSpanListMax(int16_t level, int32_t n, std::vector<MemberRec>& spans) {
    spans.clear();
    SupportListReset();
    const int32_t found = GirdSupportPoints(n, level, 0);
    if (found < 2) return 0;
    std::vector<MemberRec> all;
    SpansFromSupports(found, all);
    // Each record where a new longest span begins keeps its index and length.
    float longest = -1;
    // The start value of -1 ensures that the first span is kept, whatever its length.
    for (size_t i = 0; i < all.size(); ++i) {
        if (all[i].p1 <= longest) continue;
        longest = all[i].p1;
        all[i].p2 = static_cast<float>(i + 1);
        all[i].p3 = all[i].p1;
        spans.push_back(all[i]);
    }
    std::stable_sort(spans.begin(), spans.end(),
                     [](const MemberRec& a, const MemberRec& b) { return a.p3 > b.p3; });
    return static_cast<int32_t>(spans.size());
}

// Each line names a condition that must hold and does not, so an empty result means that all three
// are met.
std::string HorizonDataCheck() {
    std::string out;
    if (gModel.ZoningSetting >= 2) out += std::string("スキップでないこと") + kCrLf;
    bool polygon = false, diagonal = false;
    // Floors are searched one level higher than walls, because the top storey has a level above it
    // but no further storey of walls.
    for (int16_t s = 1; s <= gModel.StoreyCount + 1; ++s)
        EachUsedPoly(kind::kEyuka3, s, [&](int32_t, const PolyRec&) { polygon = true; });
    for (int16_t s = 1; s <= gModel.StoreyCount; ++s) {
        EachUsedMember(kind::kEwall, s, [&](int32_t, const MemberRec& w) {
            if (MemberDirection(w) > 2) diagonal = true;
        });
    }
    if (polygon) out += std::string("多角形地震床がないこと") + kCrLf;
    if (diagonal) out += std::string("斜め耐力壁がないこと") + kCrLf;
    return out;
}

}  // namespace zel
