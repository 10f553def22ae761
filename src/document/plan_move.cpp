/*
 * Moves the plan and keeps the records that name places on it in step, though they lie in
 * different objects and forms. PlacedRecordKinds lists each kind with functions to count it, to
 * show its coordinates to a visitor and to drop it; the public functions loop over that table and
 * know no kind by itself. A move is one visitor and the settling another, run in that order,
 * because snapping goes by the axes as they then are. Records are written back only where a
 * visitor changed a value.
 */
#include "document/plan_move.h"

#include "cad/jiku_frame.h"
#include "common/numrules.h"
#include "document/vqdezedado.h"
#include "foundation/vqkiso.h"
#include "horizontal/vqwind.h"
#include "members/vqbeam.h"
#include "members/vqcolm.h"
#include "model/axis_coord.h"
#include "model/member_index.h"
#include "model/model_store.h"
#include "model/whole_move.h"
#include "model/project_members.h"
#include "model/wooddata.h"
#include "model/zoning.h"
#include "project/project_file.h"
#include "project/vqgene.h"

namespace zel {

namespace {

// Puts split fields together again; empty fields keep their commas, so "1", "" and "3" give "1,,3"
// and later fields keep their place.
std::string Joined(const std::vector<std::string>& f) {
    std::string out;
    for (size_t i = 0; i < f.size(); ++i) out += (i ? "," : "") + f[i];
    return out;
}

// Fields first..last (0-based) of a record text as x, y, x, y …; a field
// that is no number stays. True when one changed.
bool FieldsVisit(std::vector<std::string>& f, size_t first, size_t last, const PlaceVisit& visit) {
    bool changed = false;
    // Direction goes by the distance from first: with 2 to 5, fields 2 and 4 are x, 3 and 5 are y.
    // A record shorter than last is visited as far as it goes.
    for (size_t i = first; i <= last && i < f.size(); ++i) {
        if (!IsNumeric(f[i])) continue;
        float v = static_cast<float>(Val(f[i]));
        const float before = v;
        visit(static_cast<int16_t>((i - first) % 2), v);
        // A value the visitor left alone keeps its text as it was written; only a changed one
        // takes the shortest form.
        if (v == before) continue;
        f[i] = ShortestText(v);
        changed = true;
    }
    return changed;
}

// ---- the records, kind by kind ----------------------------------------------

int GirdCount(const VQdezeDado& d) { return d.VQGird() ? d.VQGird()->Count() : 0; }
// Changes a copy of the records and hands the whole list back at once, and only when some
// coordinate changed. Indexes 2 to 5 are the fields 3 to 6 of the table below.
void GirdPlaces(VQdezeDado& d, const PlaceVisit& visit) {
    VQBeam* b = d.VQGird();
    if (!b || b->Count() == 0) return;
    std::vector<std::string> records = b->Records();
    bool changed = false;
    for (std::string& r : records) {
        std::vector<std::string> f = SplitFields(r);
        if (!FieldsVisit(f, 2, 5, visit)) continue;
        r = Joined(f);
        changed = true;
    }
    if (changed) b->DataReSet(records);
}
void GirdDrop(VQdezeDado& d) {
    if (VQBeam* b = d.VQGird(); b && b->Count() > 0) b->DataReSet({});
}

int WindBeamCount(const VQdezeDado& d) { return d.VQGird() ? d.VQGird()->WindBeamCount() : 0; }
void WindBeamPlaces(VQdezeDado& d, const PlaceVisit& visit) {
    VQBeam* b = d.VQGird();
    if (!b || b->WindBeamCount() == 0) return;
    std::vector<std::string> records = b->WindBeams();
    bool changed = false;
    for (std::string& r : records) {
        std::vector<std::string> f = SplitFields(r);
        if (!FieldsVisit(f, 8, 11, visit)) continue;
        r = Joined(f);
        changed = true;
    }
    // Records are taken out and added again here, so an unchanged list must leave before the
    // removal. Removing from the last number down keeps the numbers still to be removed from
    // shifting.
    if (!changed) return;
    // Written again in their order, in the record's own form.
    for (int16_t i = b->WindBeamCount(); i >= 1; --i) b->WindBeamRemove(i);
    for (const std::string& r : records) b->WindBeamDataSet(r);
}
void WindBeamDrop(VQdezeDado& d) {
    if (VQBeam* b = d.VQGird())
        for (int16_t i = b->WindBeamCount(); i >= 1; --i) b->WindBeamRemove(i);
}

// Individual foundation checks: the uplift (kind 3) and strip-width
// (kind 4) records hold an interval of the ground beams; the kind is read
// as the foundation reads it ("3.0" is kind 3).
bool KisoPlaced(const std::string& r) {
    const int kind = KisoRecordKind(r);
    return kind == 3 || kind == 4;
}
// Counts the kinds 3 and 4 alone, so a foundation that holds only other records counts 0 and
// KisoDrop leaves it untouched.
int KisoCount(const VQdezeDado& d) {
    int n = 0;
    if (const VQKiso* k = d.Kiso())
        for (const std::string& r : k->AddDataRecords()) n += KisoPlaced(r);
    return n;
}
void KisoPlaces(VQdezeDado& d, const PlaceVisit& visit) {
    VQKiso* k = d.Kiso();
    if (!k) return;
    // The loop walks a copy while AddData writes into the foundation. The number given is the
    // place in the full list, from 1, so records of other kinds must be skipped and not taken out
    // of the copy.
    const std::vector<std::string> records = k->AddDataRecords();
    for (size_t i = 0; i < records.size(); ++i) {
        if (!KisoPlaced(records[i])) continue;
        std::vector<std::string> f = SplitFields(records[i]);
        if (FieldsVisit(f, 2, 5, visit)) k->AddData(Joined(f), static_cast<int16_t>(i + 1));
    }
}
// The ground-beam, footing and beta records name no place and stay.
void KisoDrop(VQdezeDado& d) {
    if (VQKiso* k = d.Kiso(); k && KisoCount(d) > 0) k->OptionVtNunoClear();
}

int ColmNgCount(const VQdezeDado& d) {
    return d.VQColm() ? d.VQColm()->OptionOutCount() : 0;
}
// The column object walks its own records, so no text is split here.
void ColmNgPlaces(VQdezeDado& d, const PlaceVisit& visit) {
    if (zel::VQColm* c = d.VQColm()) c->NGPositionsEach(visit);
}
void ColmNgDrop(VQdezeDado& d) {
    if (zel::VQColm* c = d.VQColm(); c && c->OptionOutCount() > 0) c->NGdataClear(0);
}

// The frame lines of the framing elevations.
int FrameCount(const VQdezeDado& d) {
    return d.Gene() ? static_cast<int>(JikuLineSplit(d.Gene()->JikuData()).size()) : 0;
}
void FramePlaces(VQdezeDado& d, const PlaceVisit& visit) {
    VQGene* g = d.Gene();
    if (!g || g->JikuData().empty()) return;
    std::vector<std::string> entries = JikuLineSplit(g->JikuData());
    bool changed = false;
    for (std::string& e : entries) {
        JikuLine line;
        // An entry that cannot be parsed stays as it is, in its place in the list.
        if (!JikuLineParse(e, line)) continue;
        // A 'Z' line runs between two points, so both ends are visited, x and y each; the other
        // kinds hold a single position.
        if (line.kind == 'Z') {
            const JikuLine before = line;
            visit(0, line.x1);
            visit(1, line.y1);
            visit(0, line.x2);
            visit(1, line.y2);
            if (line.x1 == before.x1 && line.y1 == before.y1 && line.x2 == before.x2 &&
                line.y2 == before.y2)
                continue;
            e = JikuDiagonalLabel(line.x1, line.y1, line.x2, line.y2);
        } else {
            float v = line.position;
            // A line of kind 'X' moves with x only: at 3640 with a move of (910, 455) it comes to
            // 4550. Any kind but 'X' and 'Z' is taken as y.
            visit(line.kind == 'X' ? 0 : 1, v);
            if (v == line.position) continue;
            e = JikuLineLabel(line.kind, v);
        }
        changed = true;
    }
    // In their order: the report draws them so.
    if (changed) g->JikuData(Joined(entries));
}
void FrameDrop(VQdezeDado& d) {
    if (VQGene* g = d.Gene(); g && !g->JikuData().empty()) g->JikuData("");
}

// The wind items and the per-storey wind lists hold their centres from
// axis 0; the zone store keeps the items of each zone.
int WindItemCount(const VQdezeDado& d) { return d.Wind() ? d.Wind()->WindDataCount() : 0; }
void WindItemDrop(VQdezeDado& d) {
    if (VQWind* w = d.Wind()) w->WindDataClear();
}
// Gives 0 to 6: each pair of k and i counts once, however many of its four lists hold something.
int WindListCount(const VQdezeDado& d) {
    const VQWind* w = d.Wind();
    if (!w) return 0;
    int n = 0;
    for (int16_t k = 1; k <= 3; ++k)
        for (int16_t i = 0; i <= 1; ++i)
            n += !w->XMituke(k, i).empty() || !w->YMituke(k, i).empty() || !w->XGy(k, i).empty() ||
                 !w->YGx(k, i).empty();
    return n;
}
// Empties the XKeisuu and YKeisuu texts along with the centres, though WindListCount does not look
// at them.
void WindListDrop(VQdezeDado& d) {
    VQWind* w = d.Wind();
    if (!w) return;
    for (int16_t k = 1; k <= 3; ++k)
        for (int16_t i = 0; i <= 1; ++i) {
            w->XMituke(k, i, "");
            w->YMituke(k, i, "");
            w->XKeisuu(k, i, "");
            w->YKeisuu(k, i, "");
            w->XGy(k, i, "");
            w->YGx(k, i, "");
        }
}
constexpr int16_t kZones = 5;
// The zone lines lie outside the document, in a store of their own; the unused parameter only
// makes the function fit the table.
int ZoneWindCount(const VQdezeDado&) {
    int n = 0;
    for (int16_t z = 1; z <= kZones; ++z) n += ZoneWindLineCount(z);
    return n;
}
void ZoneWindDrop(VQdezeDado&) { ZoneDataInit(); }

// A position as the next open reads it: snapped as the editor snaps the
// members it opens, written and read back.
float AsReread(int16_t direction, float v) {
    // Going through the text gives the very float a later read of the written text yields, so the
    // project in memory and its file agree.
    return static_cast<float>(Val(ShortestText(GosaSnapAs(direction, v, true))));
}

}  // namespace

// The field numbers here count from 1 and those in the functions above from 0; change both
// together. Kinds measured from axis 0 have no places function, so each loop must test for null.
// The two KEY_WINDG rows share their functions, as both stand for the same lists.
const std::vector<PlacedRecordKind>& PlacedRecordKinds() {
    static const std::vector<PlacedRecordKind> kinds = {
        {"VQGIRD", 3, 6, false, "梁個別検討ﾃﾞｰﾀ", GirdCount, GirdPlaces, GirdDrop},
        {"WINDBEAM", 9, 12, false, "耐風梁ﾃﾞｰﾀ", WindBeamCount, WindBeamPlaces, WindBeamDrop},
        {"KISO2", 3, 6, false, "基礎個別検討ﾃﾞｰﾀ", KisoCount, KisoPlaces, KisoDrop},
        {"VQCOLMNG", 24, 25, false, "柱個別検討ﾃﾞｰﾀ", ColmNgCount, ColmNgPlaces, ColmNgDrop},
        {"JIKUDATA", 1, 0, false, "略軸組図の通り", FrameCount, FramePlaces, FrameDrop},
        {"WIND_ZONEDATA", 9, 9, true, "風圧力用ﾃﾞｰﾀ", WindItemCount, nullptr, WindItemDrop},
        {"KEY_WINDGX", 1, 0, true, "風圧力用ﾃﾞｰﾀ", WindListCount, nullptr, WindListDrop},
        {"KEY_WINDGY", 1, 0, true, "風圧力用ﾃﾞｰﾀ", WindListCount, nullptr, WindListDrop},
        {"SKIPWIND_ZONEDATA", 9, 9, true, "風圧力用ﾃﾞｰﾀ", ZoneWindCount, nullptr, ZoneWindDrop},
    };
    return kinds;
}

void PlanMove(float dx, float dy, bool moveOrigin) {
    // A move of nothing also skips the snapping below, so it leaves every position as it is.
    if (dx == 0.0f && dy == 0.0f) return;
    PlanMembersMove(gMembers, dx, dy);
    PlanAxesMove(gModel, dx, dy, moveOrigin);
    ++gMemberEdits;
    // Without a document the members and axes still move; only the records are passed over.
    VQdezeDado* doc = Document();
    if (doc)
        for (const PlacedRecordKind& k : PlacedRecordKinds())
            if (k.places) k.places(*doc, [&](int16_t d, float& v) { v += d == 0 ? dx : dy; });
    // Members and axes are settled before the records, because the records snap to the axes as
    // this leaves them.
    PlanAsReread(true);
    if (doc) PlacedRecordsAsReread(*doc);
}

void PlacedRecordsMove(VQdezeDado& doc, std::array<float, 2> moved) {
    // A plan the open did not move keeps its records unsettled, just as they were read.
    if (moved[0] == 0.0f && moved[1] == 0.0f) return;
    for (const PlacedRecordKind& k : PlacedRecordKinds())
        if (k.places) k.places(doc, [&](int16_t d, float& v) { v += moved[d == 0 ? 0 : 1]; });
    PlacedRecordsAsReread(doc);
}

// A pass of its own after the move. A position that is already as it would be read again compares
// equal in the places functions, so its record is not rewritten.
void PlacedRecordsAsReread(VQdezeDado& doc) {
    for (const PlacedRecordKind& k : PlacedRecordKinds())
        if (k.places) k.places(doc, [](int16_t d, float& v) { v = AsReread(d, v); });
}

// Unlike the moves, this takes in the kinds measured from axis 0 too. Once KEY_WINDGX has emptied
// the shared wind lists, KEY_WINDGY counts 0 and is passed over.
void PlacedRecordsDrop(VQdezeDado& doc) {
    for (const PlacedRecordKind& k : PlacedRecordKinds())
        if (k.count(doc) > 0) k.drop(doc);
}

// Names one group per call, the kinds measured from axis 0 or the others. Four wind kinds share a
// name, which is given once: the search for it in the text so far skips the repeats. It finds
// parts of names as well, so a new kind's name must not be contained in another's.
std::string PlacedRecordsNames(const VQdezeDado& doc, bool fromAxisZero) {
    std::string names;
    for (const PlacedRecordKind& k : PlacedRecordKinds()) {
        if (k.fromAxisZero != fromAxisZero || k.count(doc) == 0) continue;
        const std::string name(k.name);
        if (names.find(name) != std::string::npos) continue;
        names += (names.empty() ? "" : "、") + name;
    }
    return names;
}

}  // namespace zel
