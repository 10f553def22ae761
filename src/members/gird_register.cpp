/*
 * Carries registered beams between the design's result rows, the line list RegLines and the
 * records in VQBeam. RegCalc marks rows and words a question; RegFromRows turns the marks into
 * records, and RegListFill recalculates the records and sets lines and marks from those that still
 * fit. Edits and deletions go the other way, from the lines through RegListToBeam to the records.
 * RegListBuilt must be set before marks or lines may replace records, since an unbuilt list would
 * empty them. The rows also feed the bearing-wall entries, and wind-resisting beams are listed
 * after a check of their place.
 */
#include "members/gird_register.h"

#include <algorithm>
#include <cmath>

#include "common/mended_finding.h"
#include "common/numrules.h"
#include "common/report_chapter.h"
#include "common/vqerror.h"
#include "members/member_mends.h"
#include "members/gird_design.h"
#include "members/vqbeam.h"
#include "model/axis_coord.h"
#include "model/level_relations.h"
#include "model/member_lookup.h"
#include "model/screen_terms.h"
#include "model/wooddata.h"
#include "project/project_file.h"

namespace zel {

namespace {

constexpr const char* kCrLf = "\r\n";

// Values beyond the float range are turned away before the cast, which would otherwise be
// undefined; they, infinities and NaN become 0.
float Real(const std::string& f) {
    const double v = Val(TrimText(f));
    return std::isfinite(v) && std::fabs(v) <= 3.4e38 ? static_cast<float>(v) : 0.0f;
}
int16_t Whole(float v) { return static_cast<int16_t>(std::lround(v)); }
std::string S(long long v) { return std::to_string(v); }
bool Same3(float a, float b) { return RoundHalfEven(static_cast<double>(a) - b, 3) == 0; }
bool SameEnds(const GirdResultRow& g, float x1, float y1, float x2, float y2) {
    return Same3(g.x1, x1) && Same3(g.y1, y1) && Same3(g.x2, x2) && Same3(g.y2, y2);
}

// One above the storey count, used as an inclusive bound: with two storeys the loops visit levels
// 2 and 3.
int16_t LastLevel() { return static_cast<int16_t>(gModel.StoreyCount + 1); }

// Every used row of a level, beams (positive reference) then cantilevers.
template <typename F>
void EachRow(GirdDesign& d, int16_t level, F f) {
    // Both bounds are tested so that a used count larger than the table cannot index outside it.
    // An x1 of 0 marks the end of the beams.
    for (int32_t r = 1; r <= d.GirdRowsUsed(level) && r <= d.GirdRowCount(level); ++r) {
        GirdResultRow& g = d.GirdRow(level, r);
        if (g.x1 == 0) break;
        f(r, g);
    }
    // An empty cantilever row is stepped over and does not end the loop. The reference goes out
    // negative so that RowOf can lead back to the same row.
    for (int32_t r = 1; r <= d.CantiRowsUsed(level) && r <= d.CantiRowCount(level); ++r) {
        GirdResultRow& g = d.CantiRow(level, r);
        if (g.x1 != 0) f(-r, g);
    }
}

GirdResultRow* RowOf(GirdDesign& d, int16_t level, int32_t ref) {
    if (ref > 0 && ref <= d.GirdRowCount(level)) return &d.GirdRow(level, ref);
    if (ref < 0 && -ref <= d.CantiRowCount(level)) return &d.CantiRow(level, -ref);
    return nullptr;
}

// The row of that number at the level lying on those end points; 0 none.
int32_t RowFind(GirdDesign& d, int16_t level, int32_t number, float x1, float y1, float x2,
                float y2) {
    int32_t found = 0;
    EachRow(d, level, [&](int32_t ref, GirdResultRow& g) {
        if (found == 0 && g.number == number && (ref < 0) == (number < 0) &&
            SameEnds(g, x1, y1, x2, y2))
            found = ref;
    });
    return found;
}

}  // namespace

// The depth registered is the larger of D and minD: 210 and 240 give 240. The number keeps its
// sign in the last field, while the name shows a negative one as "CG".
std::string RowRecordText(int16_t level, const GirdResultRow& g) {
    const std::string name =
        S(level) + (g.number < 0 ? "CG" + S(-g.number) : "G" + S(g.number));
    return S(level) + "," + name + "," + ShortestText(g.x1) + "," + ShortestText(g.y1) + "," +
           ShortestText(g.x2) + "," + ShortestText(g.y2) + "," + S(g.species) + "," +
           S(Whole(g.B)) + "," + S(Whole(std::max(g.D, g.minD))) + "," + S(g.number);
}

// Answers -2 for a dummy (a beam with another at the same level above it), 0 for no load, -1 when
// a record with this number and these ends exists, and 1 when the row can be registered. The order
// matters: a dummy without load is reported as a dummy.
int16_t RowRegCheck(GirdDesign& d, int16_t level, const GirdResultRow& g) {
    if (level <= gModel.StoreyCount && g.number > 0 && GirdSameLevelAbove(level, g.number) != 0)
        return -2;
    if (g.loadCode == 0) return 0;
    VQBeam* beam = d.Beam();
    if (beam && beam->DataIndex(level, g.x1, g.y1, g.x2, g.y2, g.number) != 0) return -1;
    return 1;
}

// Takes the rows picked by hand, and with byRatio also those whose ratio reaches limit, marks the
// new ones and returns the question with its counts. No record is made here; the old marks go into
// ask.marks so that RegCalcDecline can put them back.
GirdRegAsk RegCalc(GirdDesign& d, const std::vector<bool>& selected, bool byRatio, float limit) {
    GirdRegAsk ask;
    ask.level = d.ListLevel();
    int added = 0, already = 0, noLoad = 0, sill = 0, dummy = 0;
    const auto& rows = d.ListRows();
    for (size_t i = 0; i < rows.size(); ++i) {
        const auto& t = rows[i].text;
        const int32_t index = static_cast<int32_t>(Val(t[kGlIndex]));
        const bool chosen = i < selected.size() && selected[i];
        // An index of 1000 or more stands for a sill, which is counted but not registered;
        // negative ones pass on as cantilevers.
        if (index >= 1000) {
            if (chosen) ++sill;
            continue;
        }
        if (index == 0) continue;
        GirdResultRow* g = RowOf(d, ask.level, index);
        if (!g) continue;
        // With a limit of 0.9, a ratio of 0.95 is taken unasked, while 0.8 becomes 0 here and
        // needs the user's choice.
        const float ratio = byRatio && !(g->ratio < limit) ? g->ratio : 0.0f;
        if (!(ratio > 0) && !chosen) continue;
        switch (RowRegCheck(d, ask.level, *g)) {
            case -2: ++dummy; break;
            case 0: ++noLoad; break;
            case -1: ++already; break;
            default:
                ++added;
                ask.marks.emplace_back(index, g->reg);
                g->reg = 1;
                g->B = static_cast<float>(Val(t[kGlB]));
                g->minD = static_cast<float>(std::max(Val(t[kGlD]), Val(t[kGlMinD])));
                g->species = static_cast<int16_t>(Val(t[kGlWood]));
        }
    }
    std::string& m = ask.text;
    if (added > 0) m += S(added) + "ヶのデータを追加登録します。" + kCrLf;
    if (already > 0)
        m += S(already) + "ヶのデータは、既登録と同一部材です。" + "ﾃﾞｰﾀを修正登録します。" + kCrLf;
    if (noLoad > 0) m += S(noLoad) + "ヶのデータは、荷重が作用していませんので、登録しません。";
    if (sill > 0) m += S(sill) + "ヶのデータは、土台ですので、登録しません。";
    if (dummy > 0) m += S(dummy) + "ヶのデータは、ﾀﾞﾐｰﾃﾞｰﾀですので、登録しません。";
    return ask;
}

// Goes backwards so that a row marked twice ends with the value it had first.
void RegCalcDecline(GirdDesign& d, const GirdRegAsk& ask) {
    for (auto it = ask.marks.rbegin(); it != ask.marks.rend(); ++it)
        if (GirdResultRow* g = RowOf(d, ask.level, it->first)) g->reg = it->second;
}

// Rebuilds the records from the marks alone, so a record whose row carries no mark is gone
// afterwards. RegListFill then recalculates what Add accepted and sets the marks again.
void RegFromRows(GirdDesign& d) {
    VQBeam* beam = d.Beam();
    // Marks exist only once the list was built from the records.
    if (!beam || !d.RegListBuilt) return;
    beam->DataReSet({});
    int added = 0;
    for (int16_t level = 2; level <= LastLevel(); ++level)
        EachRow(d, level, [&](int32_t, GirdResultRow& g) {
            if (g.reg != 0 && beam->Add(RowRecordText(level, g)) != 0) ++added;
        });
    if (added > 0) RegListFill(d);
}

std::string RegListFill(GirdDesign& d) {
    d.RegLines.clear();
    VQBeam* beam = d.Beam();
    if (!beam) return "";
    d.RegListBuilt = true;
    // The marks follow the registered records alone.
    for (int16_t level = 2; level <= LastLevel(); ++level)
        EachRow(d, level, [](int32_t, GirdResultRow& g) { g.reg = 0; });
    std::string left;
    const int16_t n = beam->Count();
    if (n == 0) return left;
    // The mode is put back after the loop. The catch inside the loop matters for that: a
    // std::exception from one beam cannot skip the restoring.
    const int16_t savedMode = beam->SearchBDMode();
    beam->SearchBDMode(-1);
    for (int16_t i = 1; i <= n; ++i) {
        const std::string text = beam->ListString(i);
        if (text.empty()) continue;
        const std::vector<std::string> f = SplitFields(text);
        if (f.size() < 10) continue;
        const int16_t level = static_cast<int16_t>(Val(f[0]));
        const std::string& name = f[1];
        const float x1 = Real(f[2]), y1 = Real(f[3]), x2 = Real(f[4]), y2 = Real(f[5]);
        const int16_t species = static_cast<int16_t>(Val(f[6]));
        const int16_t B = static_cast<int16_t>(Val(f[7]));
        int16_t D = static_cast<int16_t>(Val(f[8]));
        const int32_t number = static_cast<int32_t>(Val(f[9]));
        try {
            const int32_t ref = RowFind(d, level, number, x1, y1, x2, y2);
            if (ref == 0) {
                left += LevelName(level) + " " + name + " は移動されている。" +
                        "  個別計算登録から削除しました。" + kCrLf;
                continue;
            }
            int16_t judge = 0, found = 0;
            int32_t code = 0;
            float delta = 0, ratio = 0;
            // D is read by reference, so once it is raised the second call uses the new depth.
            // With D 210 and found 240, ratio and delta then belong to 240.
            auto calc = [&] {
                return beam->OneGird(static_cast<int16_t>(level - 1), x1, y1, x2, y2, "", B, D,
                                     species, number, judge, code, found, delta, ratio);
            };
            std::string r = calc();
            if (r != "Err" && found > D) {
                D = found;
                r = calc();
            }
            if (r == "Err") {
                left += LevelName(level) + " " + name +
                        " の断面・樹種が設定されていないか無荷重です。" +
                        "  個別計算登録から削除しました。" + kCrLf;
                continue;
            }
            GirdResultRow* g = RowOf(d, level, ref);
            // A mark of 0 means unregistered, so a reference whose low 16 bits are zero, such as
            // 65536, is marked 1 instead.
            g->reg = static_cast<int16_t>(ref > 0 ? ref : -ref);
            if (g->reg == 0) g->reg = 1;
            g->minD = found != 0 ? found : D;
            g->ratio = ratio;
            g->delta = delta;
            GirdRegLine line;
            line.index = i;
            line.level = level;
            line.name = name;
            line.axis = {JikuName(0, x1), JikuName(1, y1), JikuName(0, x2), JikuName(1, y2)};
            line.species = species;
            line.B = B;
            line.D = D;
            line.ref = ref;
            line.ratio = ratio;
            line.number = number;
            d.RegLines.push_back(line);
            beam->BendGirdBDChange(level, number, B, D, species, 0);
        } catch (const std::exception&) {
            // A failing beam is skipped; the next one is taken.
        }
    }
    beam->SearchBDMode(savedMode);
    return left;
}

GirdResultRow* RegLineRow(GirdDesign& d, const GirdRegLine& line) {
    return line.level == 0 || line.ref == 0 ? nullptr : RowOf(d, line.level, line.ref);
}

// The lines are the master here: they overwrite the sections in the rows and replace the records
// as a whole. A line that leads to no row is left out and so loses its record.
void RegListToBeam(GirdDesign& d) {
    VQBeam* beam = d.Beam();
    if (!beam || !d.RegListBuilt) return;
    std::vector<std::string> texts;
    for (const GirdRegLine& l : d.RegLines) {
        GirdResultRow* g = RegLineRow(d, l);
        if (!g) continue;
        g->B = l.B;
        g->minD = l.D;
        g->species = l.species;
        texts.push_back(S(l.level) + "," + l.name + "," + ShortestText(g->x1) + "," +
                        ShortestText(g->y1) + "," + ShortestText(g->x2) + "," +
                        ShortestText(g->y2) + "," + S(l.species) + "," + S(l.B) + "," + S(l.D) +
                        "," + S(l.ref) + "," + S(l.number));
    }
    beam->DataReSet(texts);
}

void RegRowsDelete(GirdDesign& d, const std::vector<bool>& selected) {
    // Runs backwards so that an erase does not shift the lines still to be matched with selected.
    for (size_t i = d.RegLines.size(); i-- > 0;) {
        if (i >= selected.size() || !selected[i]) continue;
        if (GirdResultRow* g = RegLineRow(d, d.RegLines[i])) g->reg = 0;
        d.RegLines.erase(d.RegLines.begin() + static_cast<std::ptrdiff_t>(i));
    }
    RegListToBeam(d);
}

void RegAllDelete(GirdDesign& d) {
    d.RegLines.clear();
    // The emptied list counts as built, so that RegFromRows and RegListToBeam are not turned away
    // afterwards.
    d.RegListBuilt = true;
    if (VQBeam* beam = d.Beam()) beam->DataReSet({});
    for (int16_t level = 2; level <= LastLevel(); ++level)
        EachRow(d, level, [](int32_t, GirdResultRow& g) { g.reg = 0; });
}

// A beam may be registered in several pieces, so lines sharing the chosen level and number are
// changed together. Returns how many of them have a ratio above 1. Lines and rows are written
// here; RegListToBeam, which carries them to the records, is not called.
int16_t RegRowsSectionSet(GirdDesign& d, size_t line, int16_t B, int16_t D, int16_t species) {
    if (line >= d.RegLines.size()) return 0;
    VQBeam* beam = d.Beam();
    const GirdRegLine chosen = d.RegLines[line];
    const int16_t saved = beam ? beam->SearchBDMode() : int16_t{0};
    if (beam) beam->SearchBDMode(-1);
    int16_t over = 0;
    for (GirdRegLine& l : d.RegLines) {
        if (l.level != chosen.level || l.number != chosen.number) continue;
        GirdResultRow* g = RegLineRow(d, l);
        if (!g) continue;
        l.B = B;
        l.D = D;
        l.species = species;
        g->B = B;
        g->minD = D;
        int16_t depth = D;
        l.ratio = d.GirdRowCalc(l.level, l.ref, B, depth, species, false);
        // A depth too small was searched deeper: the line shows what was used.
        l.D = depth;
        // The other pieces of that beam follow without a calculation.
        EachRow(d, l.level, [&](int32_t ref, GirdResultRow& o) {
            if (ref == l.ref || o.number != l.number) return;
            o.B = B;
            o.minD = depth;
            o.species = species;
        });
        if (l.ratio > 1) ++over;
    }
    if (beam) beam->SearchBDMode(saved);
    return over;
}

void BendGirdRegister(GirdDesign& d) {
    VQBeam* beam = d.Beam();
    if (!beam) return;
    for (int16_t level = 2; level <= gModel.StoreyCount; ++level)
        EachRow(d, level, [&](int32_t, GirdResultRow& g) {
            if (g.loadCode >= 10000) beam->BendGirdAdd(g.x1, g.y1, g.x2, g.y2, level, g.number);
        });
}

// BendGirdNo serves as a test that a bearing-wall entry covers the row; the section then goes to
// the entries of that level and number.
void BendGirdSectionPass(GirdDesign& d) {
    VQBeam* beam = d.Beam();
    if (!beam) return;
    for (int16_t level = static_cast<int16_t>(gModel.FirstWoodStorey + 1);
         level <= gModel.StoreyCount; ++level)
        EachRow(d, level, [&](int32_t ref, GirdResultRow& g) {
            if (beam->BendGirdNo(level, g.number, g.x1, g.y1, g.x2, g.y2) <= 0) return;
            const int16_t depth = ref > 0 ? Whole(std::max(g.minD, g.D)) : Whole(g.D);
            beam->BendGirdBDChange(level, g.number, Whole(g.B), depth, g.species, 0);
        });
}

void RegPrintSelected(GirdDesign& d, const std::vector<bool>& selected, bool bendingCondition) {
    VQBeam* beam = d.Beam();
    if (!beam) return;
    for (size_t i = 0; i < d.RegLines.size(); ++i) {
        if (i >= selected.size() || !selected[i]) continue;
        GirdRegLine& l = d.RegLines[i];
        GirdResultRow* g = RegLineRow(d, l);
        if (!g) continue;
        // The slot is looked up by ends and number instead of taken from the line's index, because
        // DataReSet may have renumbered the records since the list was filled.
        const int16_t index = beam->DataIndex(l.level, g->x1, g->y1, g->x2, g->y2, l.number);
        if (index == 0) {
            ErrNgMended(home::kBeams,
                        "No." + S(static_cast<long long>(i + 1)) + " の部材座標値が見付かりません。",
                        mend::kRegistered);
            continue;
        }
        // The second argument of GirdPrint goes with the list the slot belongs to: 1 for a
        // bearing-wall slot, 0 for a registered one.
        const int16_t wall = beam->BendGirdOptionIndex(index);
        l.ratio = wall != 0 && bendingCondition ? beam->GirdPrint(wall, 1)
                                                : beam->GirdPrint(index, 0);
    }
}

// Column n + 1 shows field n; column 0 stays blank for the running number, which WindListFill sets
// once the removals are known. Missing fields read as 0.
std::vector<std::string> WindLineOf(const std::string& record) {
    const std::vector<std::string> f = SplitFields(record);
    auto at = [&](size_t i) { return i < f.size() ? Val(f[i]) : 0.0; };
    auto whole = [&](size_t i) { return S(static_cast<long long>(std::lround(at(i)))); };
    auto fixed = [&](size_t i, const char* p) { return FormatNumber(at(i), p); };
    return {"",           whole(0),         whole(1),         fixed(2, "0.000"), whole(3),
            whole(4),     whole(5),         fixed(6, "0.000"), fixed(7, "0.00"), fixed(8, "0.000"),
            fixed(9, "0.000"), fixed(10, "0.000"), fixed(11, "0.000"), f.size() > 12 ? whole(12) : "0"};
}

std::string WindListFill(GirdDesign& d) {
    d.WindLines.clear();
    VQBeam* beam = d.Beam();
    if (!beam) return "";
    // Each record once, also when one before it was removed.
    const std::vector<std::string> records = beam->WindBeams();
    int moved = 0;
    // Index of the record in the beam object as removals go on: a record is
    // removed by its place, as two records of one beam may lie on
    // different stretches.
    int16_t at = 0;
    for (const std::string& r : records) {
        ++at;
        const std::vector<std::string> f = SplitFields(r);
        // A short record is not listed but stays in the beam object, so at has to count it before
        // this test.
        if (f.size() < 12) continue;
        const int16_t level = static_cast<int16_t>(Val(f[0]));
        const int32_t number = static_cast<int32_t>(Val(f[1]));
        MemberRec m;
        m.x1 = Real(f[8]);
        m.y1 = Real(f[9]);
        m.x2 = Real(f[10]);
        m.y2 = Real(f[11]);
        int32_t along = 0;
        try {
            along = GirdAlongMember(level, m);
        } catch (const std::exception&) {
            along = 0;
        }
        if (along != number) {
            // With three records and the second one moved, at is 2 for the removal and steps back
            // to 1; the third then gets 2, its new place.
            beam->WindBeamRemove(at--);
            ++moved;
            continue;
        }
        d.WindLines.push_back(WindLineOf(r));
    }
    for (size_t i = 0; i < d.WindLines.size(); ++i) d.WindLines[i][0] = S(static_cast<long long>(i + 1));
    return moved == 0 ? std::string()
                      : "耐風梁で " + S(moved) + "ヶは移動しているので登録しませんでした";
}

}  // namespace zel
