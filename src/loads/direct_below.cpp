/*
 * Compares each timber storey with the one below it, from the top down, and writes the result as
 * report text. Columns are compared by count, walls by length and separately for each axis.
 * Matching numbers go through NumberList straight into the report string that the ratio lines are
 * also appended to, so a list must be ended before further text is added.
 */
#include "loads/direct_below.h"

#include "common/numrules.h"
#include "model/cadfunc.h"
#include "model/member_lookup.h"
#include "model/model_store.h"
#include "model/screen_terms.h"
#include "model/wooddata.h"

namespace zel {

namespace {

const char* kCrLf = "\r\n";

// A list of member numbers, a line break after every tenth.
class NumberList {
public:
    // Keeps a reference, so the report string has to outlive the list.
    explicit NumberList(std::string& out) : out_(out) {}
    void Add(int32_t no) {
        out_ += " " + std::to_string(no);
        if (++count_ % 10 == 0) out_ += kCrLf;
    }
    // One empty line after the list.
    void End() {
        // The tail of the text decides, not the count. After ten numbers the line is already
        // broken and one break suffices; after three, two are needed. With no numbers, the break
        // of the heading counts.
        const bool broken = out_.size() >= 2 && out_.compare(out_.size() - 2, 2, kCrLf) == 0;
        out_ += broken ? "\r\n" : "\r\n\r\n";
    }

private:
    std::string& out_;
    int count_ = 0;
};

int32_t UsedCount(int16_t k, int16_t s) {
    int32_t n = 0;
    EachUsedMember(k, s, [&](int32_t, const MemberRec&) { ++n; });
    return n;
}

bool SameWall(const MemberRec& a, const MemberRec& b) {
    // Ends are compared in stored order, P1 with P1 and P2 with P2, to three decimals.
    return ZeroAt(a.x1 - b.x1, 3) && ZeroAt(a.y1 - b.y1, 3) && ZeroAt(a.x2 - b.x2, 3) &&
           ZeroAt(a.y2 - b.y2, 3);
}

void ColumnRatios(std::string& out) {
    // The lowest timber storey is never the upper one of a pair, so a building with a single
    // timber storey yields no text.
    for (int16_t k = gModel.StoreyCount; k >= gModel.FirstWoodStorey + 1; --k) {
        const int32_t n = UsedCount(kind::kColm, k);
        const std::string ks = std::to_string(k);
        // Leaving here also keeps the division by n below from meeting 0.
        if (n == 0) {
            out += ks + "Fの柱が入力されていません" + kCrLf;
            continue;
        }
        out += std::to_string(k - 1) + "・" + ks + "Fの一致する" + ks + "Fの柱番号" + kCrLf;
        NumberList list(out);
        int32_t c = 0;
        EachUsedMember(kind::kColm, k, [&](int32_t no, const MemberRec& m) {
            if (ColmAtPoint(m.x1, m.y1, k - 1) > 0) {
                list.Add(no);
                ++c;
            }
        });
        list.End();
        // Seven of nine columns give 77.8 %.
        out += "柱直下率は " + std::to_string(c) + " / " + std::to_string(n) +
               " * 100 = " + FormatNumber(c * 100.0 / n, "0.0") + " %" + kCrLf + kCrLf;
    }
}

// One direction of the walls of storey k: direction code `skip` is left out.
void WallRatio(std::string& out, int16_t k, int16_t skip, const char* axis) {
    const std::string ks = std::to_string(k);
    out += std::string(axis) + "方向　" + std::to_string(k - 1) + "・" + ks +
           "Fの一致する耐力壁番号" + kCrLf;
    NumberList list(out);
    float total = 0, matched = 0;
    EachUsedMember(kind::kEwall, k, [&](int32_t no, const MemberRec& w) {
        // Only the skipped code is left out, so a diagonal wall enters both the X and the Y ratio
        // with its full length.
        if (MemberDirection(w) == skip) return;
        const float len = MemberLength(w);
        total += len;
        EachUsedMember(kind::kEwall, k - 1, [&](int32_t, const MemberRec& b) {
            if (!SameWall(w, b)) return;
            matched += len;
            list.Add(no);
        });
    });
    // The storey may have walls in the other direction only; the total is then 0 and the message
    // replaces the division.
    if (total != 0.0f) {
        list.End();
        out += std::string(axis) + "方向耐力壁直下率は " + FormatNumber(matched, "0.000") + " / " +
               FormatNumber(total, "0.000") +
               " * 100 = " + FormatNumber(matched * 100.0 / total, "0.0") + " %" + kCrLf + kCrLf;
    } else {
        out += ks + "F" + axis + "方向の耐力壁が入力されていません" + kCrLf;
    }
}

void WallRatios(std::string& out) {
    for (int16_t k = gModel.StoreyCount; k >= gModel.FirstWoodStorey + 1; --k) {
        // A storey without walls gets one line here instead of one for each direction.
        if (UsedCount(kind::kEwall, k) == 0) {
            out += LevelNameF(k) + "の耐力壁が入力されていません" + kCrLf;
            continue;
        }
        WallRatio(out, k, 2, "Y");
        WallRatio(out, k, 1, "X");
    }
}

}  // namespace

std::string ChokkaritsuCalc(int16_t mode) {
    std::string out;
    if (mode == 1) ColumnRatios(out);
    if (mode == 2) WallRatios(out);
    return out;
}

}  // namespace zel
