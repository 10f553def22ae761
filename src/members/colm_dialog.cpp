// The column dialog's storey judgement, its registered/NG list and the
// storey-wide change of section, tenon and species.
#include "members/colm_dialog.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <sstream>

#include "common/numrules.h"
#include "members/vqbeam.h"
#include "members/vqcolm.h"
#include "model/model_store.h"
#include "model/wooddata.h"

namespace zel {

namespace {

// Turns the results held by a VQColm into short dialog texts and writes the dialog's choices back
// to it. The storey texts are made first and JudgeLabelText then searches their wording, so the
// slash put here for each CR LF is a marker as well as a separator. The list functions share one
// numeric key: CheckListFill builds it, and CheckListPurge takes it apart, classes the entry with
// CheckEntryKind and tries the storey standard through ColumnStandardRestore. No state is kept
// here between calls.
std::string Slashed(std::string s) {
    std::string out;
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '\r' && i + 1 < s.size() && s[i + 1] == '\n') {
            out += '/';
            ++i;
        } else {
            out += s[i];
        }
    }
    return out;
}

// The column number is padded to three places so that sorting the texts also sorts the columns up
// to 999: "  9" comes before " 10".
std::string EntryText(int32_t storey, int32_t column) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%dF  No.%3d", static_cast<int>(storey),
                  static_cast<int>(column));
    return buf;
}

}  // namespace

// Standard failures are looked at before individual ones, and a calculation error replaces
// whatever text was chosen. With standard failures the NG reasons are listed as long as an
// individual record fails; without them, two failing records give "個別検討*NG 2".
std::string StoreyJudgeText(VQColm& colm, int16_t storey) {
    std::string text;
    const int16_t custom = colm.CustumNGCount(storey);
    if (colm.StanderdNGCount(storey) > 0) {
        text = custom > 0 ? Slashed(colm.NGstring(storey, 0)) : "NG:個別検討済み";
    } else if (custom == 0) {
        text = colm.StanderKaiErr(storey) != 0 ? colm.StanderdErrString(storey) : "OK";
    } else {
        text = "個別検討*NG " + std::to_string(custom);
    }
    if (colm.KaiError(storey) != 0)
        text = "計算プロパティエラー/" + Slashed(colm.NGstring(storey, 0));
    return text;
}

// Depends on the exact wording of StoreyJudgeText, so both must change together. A slash or "*NG "
// in one storey is enough, in that order of precedence, while 済み has to be in each text.
std::string JudgeLabelText(const std::vector<std::string>& texts) {
    // An empty list starts as not done, otherwise it would be reported as fully checked.
    bool slash = false, ng = false, done = !texts.empty();
    for (const std::string& t : texts) {
        slash = slash || t.find('/') != std::string::npos;
        ng = ng || t.find("*NG ") != std::string::npos;
        done = done && t.find("済み") != std::string::npos;
    }
    if (slash) return "NG があります。個別検討してください。";
    if (ng) return "個別検討NG があります。再検討してください。";
    if (done) return "NG:個別計算済み";
    return "";
}

// Records go in first, so a standard NG column that also has a record appears once and without the
// (*) mark. Storey 2, column 15 gets the key 2015.
std::vector<std::pair<std::string, int32_t>> CheckListFill(VQColm& colm, int16_t firstStorey,
                                                           int16_t storeys) {
    std::vector<std::pair<std::string, int32_t>> list;
    std::vector<int32_t> keys;
    const auto has = [&keys](int32_t key) {
        for (int32_t k : keys)
            if (k == key) return true;
        return false;
    };
    for (const VQColm::NGRecord& r : colm.GetNGdata()) {
        const auto k = static_cast<int32_t>(r[0]);
        const auto no = static_cast<int32_t>(r[1]);
        if (k <= 0 || no <= 0) continue;
        list.emplace_back(EntryText(k, no), no + k * 1000);
        keys.push_back(no + k * 1000);
    }
    for (int16_t k = std::max<int16_t>(firstStorey, 1); k <= storeys; ++k) {
        std::istringstream in(colm.StanderdKaiNo(k));
        int32_t no = 0;
        while (in >> no) {
            if (no <= 0 || has(no + k * 1000)) continue;
            list.emplace_back(EntryText(k, no) + " (*)", no + k * 1000);
            keys.push_back(no + k * 1000);
        }
    }
    // The list box is sorted.
    std::stable_sort(list.begin(), list.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    // Key 0 belongs to no column, which lets CheckListPurge tell this line from a real entry.
    if (list.empty()) list.emplace_back("登録なし", 0);
    return list;
}

// Tests the rounded sizes because those are what gets stored: a width of 0.4 rounds to 0 and is
// refused, and so is a tenon of 119.6 in a column of 120.
bool StoreySectionValid(float B, float b, float d) {
    if (!std::isfinite(B) || !std::isfinite(b) || !std::isfinite(d)) return false;
    if (RoundHalfEven(B) <= 0 || RoundHalfEven(b) <= 0 || RoundHalfEven(d) <= 0) return false;
    return RoundHalfEven(b) < RoundHalfEven(B) && RoundHalfEven(d) < RoundHalfEven(B);
}

// Sets the storey's standard values, then the same values in each column, then calculates. Both
// sides take the width B, so the columns become square. Value numbers count from one, whereas
// record indices count from zero.
bool StoreyWideChange(VQColm& colm, int16_t storey, float B, float b, float d, int16_t column,
                      int16_t bearing, int32_t columns) {
    if (!StoreySectionValid(B, b, d)) return false;
    const auto Bw = static_cast<float>(RoundHalfEven(B));
    const auto bw = static_cast<float>(RoundHalfEven(b));
    const auto dw = static_cast<float>(RoundHalfEven(d));
    colm.GirdKaiMaterial(storey, bearing);
    colm.ColmKaiMaterial(storey, column);
    colm.ColmKaiB(storey, Bw);
    colm.HozoKaiB(storey, bw);
    colm.HozoKaiD(storey, dw);
    // The records have to go before CalcAll, which copies the recorded section of each listed
    // column into the column values and would bring the old sizes back.
    colm.NGdataClear(storey);
    for (int32_t no = 1; no <= columns; ++no) {
        colm.ColmData(storey, 3, no, Bw);
        colm.ColmData(storey, 4, no, Bw);
        colm.ColmData(storey, 8, no, bw);
        colm.ColmData(storey, 9, no, dw);
        colm.ColmData(storey, 7, no, bearing);
        colm.ColmData(storey, 5, no, column);
        colm.ColmData(storey, 6, no, 0);
        // Values 10 and 15 carry the check status; the result of the former section is cleared
        // before the new calculation.
        colm.ColmData(storey, 10, no, 0);
        colm.ColmData(storey, 15, no, 0);
    }
    colm.StarderdCalc(storey);
    colm.CalcAll(storey);
    return true;
}

std::string ColumnJudgeText(VQColm& colm, int16_t storey, int32_t column) {
    const double r = colm.ColmData(storey, 26, column);
    std::string text = colm.NGExist(storey, column) != 0 ? (r < 1 ? "NGOK" : "NG") : "OK";
    return text + "(" + FormatNumber(r, "0.00") + ")";
}

// Above 100 the code packs two spans: 1820.273 gives 1.82 from the whole part and 2.73 from the
// fraction, so 2.73 is shown. Below that, 22.73 and 11.82 lose their offsets of 20 and 10. The
// final rounding removes the residue of the floating-point arithmetic.
double WallSpanShown(double v) {
    double shown = v;
    if (v > 100) {
        const double whole = std::floor(v);
        shown = std::max(whole / 1000.0, (v - whole) * 10.0);
    } else if (v > 20) {
        shown = v - 20;
    } else if (v > 10) {
        shown = v - 10;
    }
    return RoundHalfEven(shown, 3);
}

int32_t ColumnStandardRestore(VQColm& colm, int16_t storey, int32_t column,
                              const StoreyStandard& standard) {
    VQColm::NGRecord r{};
    r[0] = storey;
    r[1] = column;
    r[2] = r[3] = standard.width;
    r[4] = standard.species;
    r[5] = 0;
    r[6] = standard.bearing;
    r[7] = standard.hozoB;
    r[8] = standard.hozoD;
    for (int16_t v = 10; v <= 26; ++v)
        r[static_cast<size_t>(v - 1)] = colm.ColmData(storey, v, column);
    // An NG bit or a check that could not run keeps the record. CalcColm does not write the tried
    // section into an existing record, so the recorded section survives a failed trial.
    if (colm.CalcColm(r, storey, column) != 0) return 0;
    // Looked up only after CalcColm, which adds a record for a column that had none and sets the
    // status NGdataDel tests.
    const int32_t slot = colm.NGIndex(storey, column);
    if (slot == 0) return 0;
    colm.NGdataDel(slot);
    return column;
}

// The record's own status counts first, and a zero there falls back on column values 10 and 15. A
// record without a failure in either is turned to -1 and so to kRestore; a positive status such as
// 2 gives kNG.
CheckEntry CheckEntryKind(VQColm& colm, int16_t storey, int32_t column) {
    const bool record = colm.NGIndex(storey, column) != 0;
    double status = record ? colm.RegColmData(10, storey, column) : 0;
    auto ng = static_cast<int32_t>(status);
    if (status == 0 && ng == 0) {
        status = colm.ColmData(storey, 10, column);
        ng = static_cast<int32_t>(colm.ColmData(storey, 15, column));
    }
    if (record && ng == 0) status = -1;
    if (ng > 0) return CheckEntry::kNG;
    return status < 0 ? CheckEntry::kRestore : CheckEntry::kNone;
}

CheckListPurgeResult CheckListPurge(VQColm& colm, int16_t firstStorey, int16_t storeys,
                                    const std::function<StoreyStandard(int16_t)>& standard) {
    CheckListPurgeResult out;
    // The list is a copy, so records dropped during the walk do not disturb it.
    const auto list = CheckListFill(colm, firstStorey, storeys);
    for (auto it = list.rbegin(); it != list.rend(); ++it) {
        const int32_t key = it->second;
        if (key <= 0) continue;
        // Undoes the key: 2015 is storey 2, column 15. This needs column numbers below 1000.
        const auto k = static_cast<int16_t>(key / 1000);
        const int32_t no = key % 1000;
        const CheckEntry kind = CheckEntryKind(colm, k, no);
        if (kind == CheckEntry::kNG) ++out.ng;
        if (kind == CheckEntry::kRestore && ColumnStandardRestore(colm, k, no, standard(k)) == no)
            ++out.removed;
    }
    const auto left = CheckListFill(colm, firstStorey, storeys);
    // Only the placeholder is left: the counts are returned and the message stays empty.
    if (left.size() == 1 && left[0].second == 0) return out;
    if (out.ng > 0) out.message = std::to_string(out.ng) + " ヶ はNGﾃﾞｰﾀです。";
    if (out.removed > 0)
        out.message += "\r\n個別検討ﾃﾞｰﾀを" + std::to_string(out.removed) + " ｹ 削除しました。";
    else
        out.message += "すべてNGﾃﾞｰﾀです。";
    return out;
}

void StoreyBeamSpeciesSet(VQBeam* beam, int16_t storey, int16_t species, int16_t firstStorey,
                          const std::string& speciesName, std::vector<std::string>& sillRows) {
    if (beam) beam->KaiMaterial(storey, species);
    if (storey > firstStorey) {
        for (int kind : {kind::kGird, kind::kCgrd}) {
            const MemberArray& a = gMembers.plain[static_cast<size_t>(kind)];
            if (!a.HasLevel(storey)) continue;
            // The first empty slot is taken as the end of the level.
            for (int32_t i = 1; i <= a.Capacity() && !IsEmptySlot(a.At(storey, i).x1); ++i) {
                MemberRec m = a.At(storey, i);
                if (m.p1 == species) continue;
                m.p1 = species;
                MemberSet(kind, storey, i, m);
            }
        }
        return;
    }
    for (std::string& row : sillRows) {
        if (row.empty()) continue;
        std::vector<std::string> f;
        size_t at = 0;
        for (;;) {
            const size_t comma = row.find(',', at);
            // When no comma is left the length runs far past the end, and substr cuts it to the
            // remaining text.
            f.push_back(row.substr(at, comma - at));
            if (comma == std::string::npos) break;
            at = comma + 1;
        }
        // Short rows are padded with empty fields: "a,b" with species 3 becomes "a,b,,,,3,"
        // followed by the name. Further fields of longer rows are kept.
        if (f.size() < 7) f.resize(7);
        f[5] = std::to_string(species);
        f[6] = speciesName;
        row = f[0];
        for (size_t i = 1; i < f.size(); ++i) row += "," + f[i];
    }
}

}  // namespace zel
