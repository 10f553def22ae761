// The seismic-weight run: the input check, every storey from the top down
// (undirected, or by direction in the sections between the wall lines),
// the centres of gravity, the storey texts and the section weights for the
// diaphragm check.
#include <algorithm>
#include <cmath>
#include <exception>
#include <string>
#include <vector>

#include "common/apptype.h"
#include "common/mended_finding.h"
#include "common/numrules.h"
#include "common/report_chapter.h"
#include "common/vqerror.h"
#include "model/axis_coord.h"
#include "model/model_store.h"
#include "model/wooddata.h"
#include "project/project_data.h"
#include "project/project_file.h"
#include "project/vqgene.h"
#include "walls/vqejiku.h"
#include "walls/vqejuryo.h"
#include "walls/wall_format.h"
#include "walls/wall_mends.h"
#include "walls/weight_near.h"
#include "walls/weight_rows.h"

namespace zel {

namespace {

using namespace walltext;

// Adds up the seismic weight storey by storey from the top down and turns weights and moments into
// centres of gravity and report texts. Calc checks the input, then runs EwallZoneOneFlor for each
// storey, either once over the whole plan or once per direction in sections cut at the wall lines.
// Each storey adds the stored totals of the one above, so the descending order is essential. A
// directional run without failures ends in ZoneWeightOut, which passes on the section weights;
// CalcAns and Items give access to the stored results.
std::string R(const std::string& text, int n) { return WeightRight(text, n); }

std::string Label(WeightCase d, float p) { return TrimText(JikuName(d == 1 ? 0 : 1, p)); }

bool AnyMember(int kind, int level) {
    bool any = false;
    EachUsedMember(kind, level, [&](int32_t, const MemberRec&) { any = true; });
    return any;
}

bool AnyPoly(int kind, int level) {
    bool any = false;
    EachUsedPoly(kind, level, [&](int32_t, const PolyRec&) { any = true; });
    return any;
}

int UsedCount(int kind, int level) {
    int n = 0;
    EachUsedMember(kind, level, [&](int32_t, const MemberRec&) { ++n; });
    return n;
}

}  // namespace

// The columns have to match the rows: direction 2 shows only gy, direction 1 only gx, and the
// undirected case both.
std::string VQEjuryo::JyuuryouCalcTitle(WeightCase d) {
    std::string t = "    荷重          w        Lx(L)      Ly(H1)        H2          W";
    switch (d) {
        case 2:
            return t + "           gy        W*gy";
        case 1:
            return t + "           gx        W*gx";
        default:
            return t + "         gx        W*gx" + "      gy        W*gy";
    }
}

// Entry 0 is unused, so the count is one less than the size: texts for 3 storeys take 4 entries
// and return 3. Before the first sizing the caller's vector is left alone.
int16_t VQEjuryo::CalcAns(std::vector<std::string>& texts) const {
    if (!textsSized_) return 0;
    texts = storeyText_;
    return static_cast<int16_t>(storeyText_.empty() ? 0 : storeyText_.size() - 1);
}

// An index out of range gives a shared empty list. The reference points into items_, which the
// next Calc may rebuild, so it should not be kept across runs.
const std::vector<ZoneWeightItem>& VQEjuryo::Items(WeightCase d, int16_t k) const {
    static const std::vector<ZoneWeightItem> kNone;
    if ((d != 1 && d != 2) || k < 1) return kNone;
    const auto& v = items_[static_cast<size_t>(d)];
    return static_cast<size_t>(k) < v.size() ? v[static_cast<size_t>(k)] : kNone;
}

// One message line per shortage, and an empty string means the run may go on. Floors are asked for
// from the first wood storey up, walls from storey 1, and the roof one level above the storey
// count.
std::string VQEjuryo::DataCheck() const {
    std::string text;
    const int16_t top = TopStorey();
    for (int16_t k = std::max<int16_t>(gModel.FirstWoodStorey, 1); k <= top; ++k)
        if (!AnyMember(kind::kEyuka, k) && !AnyPoly(kind::kEyuka3, k))
            text += std::to_string(k) + "F に地震床がありません" + kCrLf;
    for (int16_t k = 1; k <= top; ++k)
        if (UsedCount(kind::kWall, k) < 4)
            text += std::to_string(k) + "F に壁が 4つ以上必要です" + kCrLf;
    const int roof = gModel.StoreyCount + 1;
    if (!AnyMember(kind::kEyane, roof) && !AnyPoly(kind::kEyane3, roof))
        text += std::string("最上階には地震屋根が1つ以上必要です") + kCrLf;
    return text;
}

// Returns 1 when a storey fails or an exception is caught. The early stops return 0 just as a
// completed run does, so 0 alone does not tell that weights were worked out.
int16_t VQEjuryo::Calc(int16_t) {
    // The wall-line calculation started below can call back into this method; the flag ends that
    // inner call at once instead of recursing.
    if (running_) return 0;
    // Clears the flag on each way out, including the early returns and exceptions; a flag left set
    // would block later runs.
    struct Running {
        bool& flag;
        explicit Running(bool& f) : flag(f) { flag = true; }
        ~Running() { flag = false; }
    } running(running_);
    try {
        const int16_t top = TopStorey();
        // Sized and blanked before the first possible stop, so CalcAns then hands out empty texts
        // instead of those of an earlier run.
        storeyText_.assign(static_cast<size_t>(top) + 1, "");
        textsSized_ = true;
        const bool types13 = CurrentAppType == 1 || CurrentAppType == 3;
        bool directional = true;
        if (types13) {
            if (EasyMode != 0) return 0;
            VQGene* gene = owner_ ? owner_->Gene() : nullptr;
            WeightUnitType(gene && gene->ZaiFinish() != 0 ? 0 : 1);
            directional = gModel.ZoningSetting > 0;
        }
        // Either condition switches the gravity lines on, whatever the setting was before.
        if (owner_ &&
            (owner_->CalcCondition_Hensin(0) != 0 || owner_->CalcCondition_Hensin(2) != 0))
            showGravity_ = 1;
        // Read before the wall-line calculation and put back only for an undirected run.
        int16_t keep = showGravity_;
        if (directional) {
            // The line entries come with the wall-line calculation, which may
            // ask for the centres of gravity: it meets the running flag.
            if (jiku_ && (gModel.ZoningSetting > 0 || jiku_->EWallLineCount() == 0))
                jiku_->Calc(CurrentAppType, -1, 1);
            // Without wall lines there is nothing to cut sections at, so the run falls back to the
            // whole plan and leaves out the gravity lines.
            if (!jiku_ || jiku_->EWallLineCount() == 0) {
                directional = false;
                keep = 0;
            }
        }
        // The tables are still sized and the old section items dropped, so readers of the results
        // do not meet items of an earlier run.
        if (!DataCheck().empty()) {
            Size(static_cast<int16_t>(std::max<int>(gModel.StoreyCount, top)));
            for (auto& v : items_) v.clear();
            itemCount_ = {};
            return 0;
        }
        JyuuryouInit();
        lowUnits_.clear();
        // Taken after JyuuryouInit so that the item lists get as many storeys as the weight
        // tables. The directed run indexes them by storey.
        const size_t storeys = weight_[0].size();
        for (size_t d = 1; d <= 2; ++d) items_[d].assign(storeys, std::vector<ZoneWeightItem>(1));
        itemCount_ = {};

        bool failed = false;
        if (!directional) {
            showGravity_ = keep;
            for (int16_t k = top; k >= 1; --k) {
                // The |= does not short-circuit, so the storeys below a failed one are still
                // calculated and get their text.
                failed |= !EwallZoneOneFlor(0, k);
                storeyText_[static_cast<size_t>(k)] =
                    JyuuryouCalcTitle(0) + kCrLf + caseText_[0][static_cast<size_t>(k)];
            }
            LowUnitsReport();
            return failed ? 1 : 0;
        }
        // Both directions must be finished before the loop below, which joins their case texts
        // into one text per storey.
        for (WeightCase d : {WeightCase{2}, WeightCase{1}})
            for (int16_t k = top; k >= 1; --k) failed |= !EwallZoneOneFlor(d, k);
        for (int16_t k = 1; k <= top; ++k) {
            const size_t i = static_cast<size_t>(k);
            storeyText_[i] = std::string("X方向") + kCrLf + kCrLf + JyuuryouCalcTitle(2) + kCrLf +
                             kCrLf + caseText_[2][i] + kCrLf + kCrLf + "Y方向" + kCrLf + kCrLf +
                             JyuuryouCalcTitle(1) + kCrLf + kCrLf + caseText_[1][i] + kCrLf;
        }
        LowUnitsReport();
        // A failed storey keeps the section weights from being handed over, though the texts and
        // low-unit findings are already made.
        if (failed) return 1;
        ZoneWeightOut();
        return 0;
    } catch (const std::exception&) {
        return 1;
    }
}

// Zero and negative units are ignored, as are those at or above the limit. Each pair of kind and
// unit is kept once, so a hundred members with the same low unit give one finding.
void VQEjuryo::LowUnitNote(int16_t kindCode, int32_t unit) {
    if (unit <= 0 || unit >= kLeastUnitWeight) return;
    const std::pair<int16_t, int32_t> note{kindCode, unit};
    if (std::find(lowUnits_.begin(), lowUnits_.end(), note) == lowUnits_.end())
        lowUnits_.push_back(note);
}

void VQEjuryo::LowUnitsReport() const {
    // Not fatal: the weights are what the project holds, but a run on them
    // is no success to report.
    for (const auto& [kindCode, unit] : lowUnits_)
        ErrNgMended(home::kSeismicWeights,
                    "地震用重量 : " + std::string(MemberKindInfoOf(kindCode).name) + "の単位重量 " +
                        std::to_string(unit) + " N/㎡ は " + std::to_string(kLeastUnitWeight) +
                        " N/㎡ 未満です。",
                    mend::kUnitWeight);
}

// Makes room up to the top storey and clears only this storey's text, leaving those already made
// in the same run.
bool VQEjuryo::EwallZoneOneFlor(WeightCase d, int16_t k) {
    const int16_t top = TopStorey();
    for (auto& t : caseText_)
        if (t.size() <= static_cast<size_t>(top)) t.resize(static_cast<size_t>(top) + 1);
    caseText_[static_cast<size_t>(d)][static_cast<size_t>(k)].clear();
    return d == 0 ? OneFlorUndirected(k, top) : OneFlorDirected(d, k, top);
}

// The local sums are not used here: the storey's own weight and moments are read from the tables
// after OneFlorWeightCalc.
bool VQEjuryo::OneFlorUndirected(int16_t k, int16_t top) {
    std::string rows;
    WeightSums sums;
    const bool ok = OneFlorWeightCalc(k, rows, 1, sums, WeightInterval{0, 0, 999}) != 0;
    int32_t* W = WeightAt(0, k);
    if (!W) return false;
    float *wx = SumWxAt(0, k), *wy = SumWyAt(0, k);
    // From here the tables hold the storey with everything above it. With 40000 N above and 60000
    // N of its own, the storey ends at 100000 N.
    if (k < top && WeightAt(0, k + 1)) {
        *W += *WeightAt(0, k + 1);
        *wx += *SumWxAt(0, k + 1);
        *wy += *SumWyAt(0, k + 1);
    }
    // Guards the division. A moment of 500000 over a weight of 100000 puts the centre at 5; with
    // no weight the centre is left as it was.
    if (*W > 0) {
        *GxAt(0, k) = *wx / static_cast<float>(*W);
        *GyAt(0, k) = *wy / static_cast<float>(*W);
    }
    *WeightAt(1, k) = *W;
    *SumWxAt(1, k) = *wx;
    *SumWyAt(1, k) = *wy;
    *GxAt(1, k) = *GxAt(0, k);
    *GyAt(1, k) = *GyAt(0, k);
    // Comes after the copies to case 1, because GravityLines reads its figures from there even for
    // case 0.
    if (showGravity_ != 0) rows += GravityLines(0, k, top) + FloorAreaLine(0, k);
    caseText_[0][static_cast<size_t>(k)] = rows;
    // With gravity lines on, a positive accumulated weight is enough for success even if this
    // storey's own calculation reported none.
    return ok || (showGravity_ != 0 && *W > 0);
}

bool VQEjuryo::OneFlorDirected(WeightCase d, int16_t k, int16_t top) {
    std::vector<float> p;
    int16_t c = 0;
    if (k >= gModel.FirstWoodStorey && jiku_) c = jiku_->ZoneXYPos(k, d, p, 0);
    // Fewer than two positions means no sections: one interval from 0 to 999 covers the plan, and
    // no items are made.
    const bool none = c < 2 || p.size() < 2 || (c == 1 && p[1] == 0);
    if (none) {
        p = {0, 999};
        c = 2;
    }
    auto& items = items_[static_cast<size_t>(d)][static_cast<size_t>(k)];
    int16_t& count = itemCount_[static_cast<size_t>(d)];
    std::vector<ZoneWeightItem> made;
    int32_t T = 0, M = 0;
    std::string text;
    // The first interval visits every member (it meets every unit weight
    // in the order of the members, as the findings list them); the others
    // only those near them.
    NearMembers near(d);
    bool first = true;
    // near_ is cleared after each interval because it points at a local that ends with this call.
    // The result is the moment about the axis of this direction.
    auto run = [&](float lo, float hi, bool lowerOpen, WeightSums& sums, std::string& rows) {
        near_ = first ? nullptr : &near;
        first = false;
        OneFlorWeightCalc(k, rows, 1, sums, WeightInterval{d, lo, hi, lowerOpen});
        near_ = nullptr;
        return d == 1 ? sums.wx : sums.wy;
    };
    auto block = [&](const std::string& name, const std::string& rows, int32_t moment) {
        text += name + kCrLf + rows + R(F0(moment), 24) + kCrLf;
    };
    for (int16_t j = 1; j <= c - 1; ++j) {
        const float lo = p[static_cast<size_t>(j - 1)], hi = p[static_cast<size_t>(j)];
        WeightSums s;
        std::string rows;
        const int32_t m = run(lo, hi, false, s, rows);
        // An interval without weight leaves neither a text block nor an item, so item numbers need
        // not follow the interval numbers.
        if (s.total != 0) {
            T += s.total;
            M += m;
            if (none) {
                text += rows;
            } else {
                ZoneWeightItem it;
                // An interval starting at 0 lies before the first line and is booked to that line,
                // with hi as both bounds; others are named after the two lines that bound them.
                if (lo != 0) {
                    it = {lo, hi, s.total,
                          "(" + Label(d, lo) + "-" + Label(d, hi) + ")" + "区間重量"};
                } else {
                    it = {hi, hi, s.total, Label(d, hi) + "通り重量"};
                }
                made.push_back(it);
                block(it.name, rows, m);
            }
        }
        if (lo > 0 && j < c - 1) {
            WeightSums ls;
            std::string lrows;
            const int32_t lm = run(hi, hi, false, ls, lrows);
            // Tests the rows rather than the total, so a line with printed rows is kept even if
            // its weight is 0.
            if (!lrows.empty()) {
                T += ls.total;
                M += lm;
                made.push_back({-hi, -hi, ls.total, Label(d, hi) + "通り重量"});
                block(made.back().name, lrows, lm);
            }
        }
    }
    if (none) {
        text += Blanks(12) + R(F0(M), 12) + kCrLf + kCrLf;
    } else {
        const float last = p[static_cast<size_t>(c - 1)];
        WeightSums s;
        std::string rows;
        // The lower bound is passed as open only when there are two positions, where the first
        // interval has just ended on this same line. This end item is kept even with no weight.
        const int32_t m = run(last, 999, c == 2, s, rows);
        T += s.total;
        M += m;
        made.push_back({999, 999, s.total, Label(d, last) + "通り重量"});
        block(made.back().name, rows, m);
        text += kCrLf;
    }
    // Holds the largest number over the storeys of this direction, since ZoneWeightOut sends the
    // same number of items for each storey.
    count = std::max<int16_t>(count, std::max<int16_t>(c, static_cast<int16_t>(made.size())));
    items = made;

    int32_t* W = WeightAt(d, k);
    float* mom = d == 1 ? SumWxAt(1, k) : SumWyAt(2, k);
    if (!W || !mom) return false;
    *W = T;
    *mom = static_cast<float>(M);
    // Changes the stored totals but not T, so the line printed next still shows the storey's own
    // weight.
    if (k < top && WeightAt(d, k + 1)) {
        *W += *WeightAt(d, k + 1);
        *mom += d == 1 ? *SumWxAt(1, k + 1) : *SumWyAt(2, k + 1);
    }
    text += R(std::to_string(k) + "F  ", 56) + R(F0(T), 12);
    if (*W > 0) {
        if (d == 1)
            *GxAt(1, k) = *mom / static_cast<float>(*W);
        else
            *GyAt(2, k) = *mom / static_cast<float>(*W);
        if (showGravity_ != 0) text += GravityLines(d, k, top);
    }
    // Printed in direction 1 only, whose text closes the storey, so the figure appears once.
    if (d == 1) text += FloorAreaLine(1, k);
    caseText_[static_cast<size_t>(d)][static_cast<size_t>(k)] = text;
    // The weight includes the storeys above, so this fails only if nothing from here up weighs
    // anything; the text is stored before the error is raised.
    if (*W > 0) return true;
    ErrFatalMsg(home::kSeismicWeights,
                Mended("EwallZoneOneFlor : " + std::to_string(k) + "F の" + (d == 1 ? "Y" : "X") +
                           "方向の重量が 0 のため重心を求められません",
                       mend::kSeismicWeightData),
                kErrCaption);
    return false;
}

// Only prints: totals and centres must already be in the tables. A storey beyond a table's size
// reads as 0.
std::string VQEjuryo::GravityLines(WeightCase d, int16_t k, int16_t top) const {
    auto cell = [](const auto& t, WeightCase c, int16_t s) {
        const auto& v = t[static_cast<size_t>(c)];
        return static_cast<size_t>(s) < v.size() ? static_cast<double>(v[static_cast<size_t>(s)])
                                                 : 0.0;
    };
    const std::string up = std::to_string(k + 1), here = std::to_string(k);
    const int16_t above = static_cast<int16_t>(k + 1);
    std::string t;
    if (d == 0) {
        if (k < top) {
            // Under the rows' W, W*gx and W*gy columns (WeightRow, case 0).
            auto line = [&](const std::string& storey, int16_t s) {
                return R(storey + "F  ", 56) + R(F0(cell(weight_, 1, s)), 12) + Blanks(10) +
                       R(F0(cell(sumWx_, 1, s)), 10) + Blanks(10) +
                       R(F0(cell(sumWy_, 1, s)), 10) + kCrLf;
            };
            t += kCrLf + line(up, above) + line(here, k);
        } else {
            t += kCrLf;
        }
        t += kCrLf + Blanks(65) + "gx = " + F0(cell(sumWx_, 1, k)) + " / " +
             F0(cell(weight_, 1, k)) + " = " + F3(cell(gx_, 1, k)) + kCrLf + Blanks(65) +
             "gy = " + F0(cell(sumWy_, 1, k)) + " / " + F0(cell(weight_, 1, k)) + " = " +
             F3(cell(gy_, 1, k));
        return t;
    }
    const auto& mom = d == 1 ? sumWx_ : sumWy_;
    const double here_m = cell(mom, d, k), here_w = cell(weight_, d, k);
    // The stored moment includes the storeys above, so the own part is got back by subtraction:
    // 300000 less 120000 above gives 180000. On the top storey the two are equal.
    const double own = here_m - (k < top ? cell(mom, d, above) : 0.0);
    t += R(F0(own), 24) + kCrLf;
    if (k < top) {
        t += R(up + "F  ", 56) + R(F0(cell(weight_, d, above)), 12) +
             R(F0(cell(mom, d, above)), 24) + kCrLf + Blanks(50) + std::string(42, '-') + kCrLf +
             R(here + "F total", 60) + R(F0(here_w), 10) + R(F0(here_m), 24) + kCrLf;
    }
    t += kCrLf + Blanks(65) + (d == 1 ? "gx = " : "gy = ") + F0(here_m) + " / " + F0(here_w) +
         " = " + F3(d == 1 ? cell(gx_, 1, k) : cell(gy_, 2, k));
    return t;
}

// The weight is the accumulated one, storeys above included: 120000 N over 60 gives 2000. Without
// wall lines or with no area the line is left out, which also avoids dividing by zero.
std::string VQEjuryo::FloorAreaLine(WeightCase d, int16_t k) const {
    const float A = jiku_ ? jiku_->YukaArea(k) : 0.0f;
    if (!(A > 0)) return "";
    const auto& v = weight_[static_cast<size_t>(d)];
    const double W = static_cast<size_t>(k) < v.size() ? v[static_cast<size_t>(k)] : 0;
    return std::string(kCrLf) + kCrLf + Blanks(48) + std::to_string(k) +
           " 階床面積当たり重量 = " + F0(W) + " / " + F3(A) + " = " + F0(W / A);
}

void VQEjuryo::ZoneWeightOut() {
    if (!links_) return;
    const int16_t top = TopStorey();
    // The storey 0 call goes first and carries the item counts, direction 2 before direction 1.
    links_->SetZoneWeight(0, itemCount_[2], itemCount_[1], ZoneWeightItem{});
    for (WeightCase d : {WeightCase{2}, WeightCase{1}})
        for (int16_t k = 1; k <= top; ++k) {
            const std::vector<ZoneWeightItem>& v = Items(d, k);
            // Runs from the highest number down and fills up short storeys with empty items: with
            // a count of 5 and 3 items, numbers 5 and 4 go out empty, then 3 to 1 with their
            // weights.
            for (int16_t i = itemCount_[static_cast<size_t>(d)]; i >= 1; --i)
                links_->SetZoneWeight(k, d, i,
                                      static_cast<size_t>(i) <= v.size()
                                          ? v[static_cast<size_t>(i - 1)]
                                          : ZoneWeightItem{});
        }
}

}  // namespace zel
