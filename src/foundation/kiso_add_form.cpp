/*
 * Checks, builds, stores and converts the records behind the individual checks, apart from the
 * dialog's controls. A record is one comma-separated line of kind, mode, values, title and
 * comment, and the box checks, list loading and findings all rely on that order. Box text is
 * checked as a draft record first, then built into a full one, put into the list of its kind and
 * written back to the foundation object with the whole set. Coordinates are stored as absolute
 * values; the other input modes are converted through them. The last three functions read the
 * stored records directly, to list values and findings for the data check.
 */
#include "foundation/kiso_add_form.h"

#include <algorithm>
#include <cmath>

#include "common/field_values.h"
#include "common/numrules.h"
#include "foundation/vqkiso.h"
#include "model/axis_coord.h"
#include "model/cadfunc.h"
#include "model/member_lookup.h"
#include "model/model_store.h"
#include "model/wooddata.h"
#include "platform/platform.h"
#include "project/project_file.h"

namespace zel {

namespace {

constexpr const char* kCrLf = "\r\n";

std::string S(float v) { return ShortestText(v); }

// Text that is not finite or lies beyond the float range counts as 0, as converting such a double
// to float is undefined. A required field then shows up as not set.
float Num(const std::string& text) {
    const double v = Val(text);
    return std::isfinite(v) && std::fabs(v) <= 3.4e38 ? static_cast<float>(v) : 0.0f;
}

}  // namespace

std::string KisoAddKindName(int kind) {
    static const char* const kNames[] = {"地中梁", "ﾌｰﾁﾝｸﾞ", "ﾍﾞﾀ基礎", "引き抜き", "ﾌｰﾁﾝｸﾞ巾"};
    return kind >= 0 && kind <= 4 ? kNames[kind] : "";
}

// Collects each refusal instead of stopping at the first, so the user sees them together. Missing
// fields read as 0 and so count as not set; an empty text gives no refusal here and is left to
// AddDataCheck.
std::vector<AddDataRefusal> AddDataBoxCheck(const std::string& text) {
    std::vector<AddDataRefusal> out;
    if (text.empty()) return out;
    const std::vector<std::string> f = SplitFields(text);
    const auto field = [&](size_t i) { return i < f.size() ? Num(f[i]) : 0.0f; };
    const int kind = KisoRecordKind(text);
    // Field i of the record is field i + 1 of the file's line.
    const auto add = [&out](size_t i, const char* line) {
        out.push_back({static_cast<int>(i) + 1, line});
    };
    if (field(1) < 0) add(1, "長期、短期の区別が設定されていません。");
    // Zero and too small have separate messages, and a negative size counts as too small. With a
    // least value of 120, 0 gives the first message, 119 the second, and 120 passes.
    const auto size = [&](size_t i, const char* none, const char* small, float least) {
        if (field(i) == 0)
            add(i, none);
        else if (field(i) < least)
            add(i, small);
    };
    if (kind == 0) {
        if (field(2) == 0) add(2, "荷重が設定されていないかゼロです。");
        if (field(3) == 0) add(3, "ｽﾊﾟﾝが設定されていないかゼロです。");
        size(4, "地中梁巾が設定されていないかゼロです。", "地中梁巾が120未満です。", 120);
        size(5, "地中梁背が設定されていないかゼロです。", "地中梁背が120未満です。", 120);
        // Eccentricity and spacing belong together: both set or both zero.
        if (field(6) != 0 && field(7) == 0) add(7, "偏心量が設定されているが間隔がゼロです。");
        if (field(6) == 0 && field(7) != 0) add(6, "間隔が設定されているが偏心量がゼロです。");
        if (field(8) < 1 || field(8) > 3) add(8, "支持条件が不適当です。");
    } else if (kind == 1) {
        if (field(2) == 0) add(2, "荷重が設定されていないかゼロです。");
        size(3, "ﾌｰﾁﾝｸﾞ厚さが設定されていないかゼロです。", "ﾌｰﾁﾝｸﾞ厚さが150未満です。", 150);
        size(4, "ﾌｰﾁﾝｸﾞ巾が設定されていないかゼロです。", "ﾌｰﾁﾝｸﾞ巾が0.18m未満です。", 0.18f);
    } else if (kind == 2) {
        // The sign of the support condition marks single-layer bars, so the tests use its absolute
        // value: -4 is checked as 4. The signs of X and Y are kept, since for a three-sided panel
        // the negative one names the supported side.
        const float x = field(2), y = field(3), s = std::fabs(field(7));
        if (x == 0) add(2, "X寸法が設定されていないかゼロです。");
        // Supports 4 to 6 are one-way slabs, for which Y has to be zero; the test further down
        // refuses any other value.
        if (y == 0 && s < 4) add(3, "Y寸法が設定されていないかゼロです。");
        size(4, "厚さが設定されていないかゼロです。", "ﾌｰﾁﾝｸﾞ厚さが120未満です。", 120);
        if (field(5) == 0) add(5, "荷重 w1 が設定されていないかゼロです。");
        if (s < 1 || s > 6) add(7, "支持条件が不適当です。");
        // The loads are compared as numbers: "5" and "5.0" are one load.
        if (s != 1 && field(6) != 0 && field(6) != field(5))
            add(6, "四辺固定版以外は不等分布荷重は許されません。");
        // A three-sided panel needs exactly one negative side, which makes the product negative: 4
        // and -3 give -12 and pass, 4 and 3 give 12 and are refused. The next branch asks the
        // other two-way panels for a positive product.
        if (s == 2 && x * y > 0)
            add(7, "支持辺が不明です。");
        else if (s != 2 && s < 4 && !(x * y > 0))
            add(2, "三辺固定版以外は X Y 寸法に負値は許されません。");
        else if (s >= 4 && y != 0)
            add(3, "一方向版は Y寸法をゼロに設定ください。");
        // The slab tables end at a side ratio of 2.0: a longer two-way
        // panel would get no moments at all.
        const float shorter = std::min(std::fabs(x), std::fabs(y)),
                    longer = std::max(std::fabs(x), std::fabs(y));
        // Exactly 2.0 is still allowed: 8 by 4 passes, 8.1 by 4 gives 2.025 and is refused. The
        // test for a shorter side above 0 keeps the division from running on an unset side.
        if (s >= 1 && s <= 3 && shorter > 0 && longer / shorter > 2.0f)
            add(7, "辺長比が2.0を超える版は一方向版(支持条件 4～6)としてください。");
    } else if (kind == 3 || kind == 4) {
        // A coordinate of 0 cannot be told from one left out, so both get the same message.
        if (field(2) == 0) add(2, "始点Xが設定されていないかゼロです。");
        if (field(3) == 0) add(3, "始点Yが設定されていないかゼロです。");
        if (field(4) == 0) add(4, "終点Xが設定されていないかゼロです。");
        if (field(5) == 0) add(5, "終点Yが設定されていないかゼロです。");
        if (kind == 3) {
            size(6, "地中梁巾が設定されていないかゼロです。", "地中梁巾が120未満です。", 120);
            size(7, "地中梁背が設定されていないかゼロです。", "地中梁背が120未満です。", 120);
        }
    }
    return out;
}

// Mat panels do not belong to a strip footing (1), nor footing widths to a mat (2). AddDataCheck
// refuses such a record, while KisoAddRecordFindings passes over it.
bool AddDataOtherKind(int kind, int16_t foundationKind) {
    return (kind == 2 && foundationKind == 1) || (kind == 4 && foundationKind == 2);
}

std::string AddDataCheck(const VQKiso& kiso, int16_t foundationKind, const std::string& text) {
    if (text.empty()) return std::string("ﾃﾞｰﾀがありません。") + kCrLf;
    const std::vector<std::string> f = SplitFields(text);
    const auto field = [&](size_t i) { return i < f.size() ? Num(f[i]) : 0.0f; };
    const int kind = KisoRecordKind(text);
    // A record for another foundation kind is answered with this one message; its values are not
    // looked at.
    if (AddDataOtherKind(kind, foundationKind))
        return std::string(kind == 2 ? "布基礎に設定されています。"
                                     : "ﾍﾞﾀ基礎に設定されています。") +
               kCrLf;
    std::string out;
    for (const AddDataRefusal& r : AddDataBoxCheck(text)) out += r.text + kCrLf;
    // The product is 0 as soon as one coordinate is unset, which the box check has already
    // reported, so no axial force is sought for an incomplete interval.
    if (kind == 4 && field(2) * field(4) * field(3) * field(5) > 0) {
        const float x1 = field(2), y1 = field(3), x2 = field(4), y2 = field(5);
        if (kiso.GetTotalN(x1, y1, x2, y2)[0] == 0)
            out += "指定区間(" + S(x1) + "," + S(y1) + ")-(" + S(x2) + "," + S(y2) +
                   ")の柱軸力がゼロです。" + kCrLf;
    }
    return out;
}

// Kind 1, mode 0, boxes 10, 150 and 0.6, title A and no comment give "1,0,10,150,0.6,A,". The
// values are joined as they are, so none of them may contain a comma.
std::string AddDataRecord(int kind, int16_t mode, const std::vector<std::string>& boxes,
                          const std::string& title, const std::string& comment) {
    std::string r = std::to_string(kind) + "," + std::to_string(mode) + ",";
    for (const std::string& b : boxes) r += b + ",";
    // Line breaks become marks, since a real one would split the record.
    r += BreaksToMark(title) + "," + BreaksToMark(comment);
    // Ground-beam records end with one more, empty field.
    if (kind == 0) r += ",";
    return r;
}

// Sorts the stored records into one list per kind, keeping their order within it. A record whose
// kind comes out negative goes into no list.
KisoDataList KisoDataListLoad(const VQKiso& kiso) {
    KisoDataList list;
    for (const std::string& r : kiso.AddDataRecords()) {
        const int k = KisoRecordKind(r);
        if (k >= 0) list[static_cast<size_t>(k)].push_back(r);
    }
    return list;
}

// Drops emptied records and keeps the order of the others, so the row numbers after a gap move
// down by one.
void AddListPack(KisoDataList& list, int kind) {
    if (kind < 0 || kind > 4) return;
    auto& rows = list[static_cast<size_t>(kind)];
    rows.erase(std::remove(rows.begin(), rows.end(), std::string()), rows.end());
}

// Replaces the stored records with the lists, kind 0 first and kind 4 last. The lists themselves
// are packed on the way, so row numbers taken earlier may no longer fit.
void AddDataStore(VQKiso& kiso, KisoDataList& list) {
    // The loop appends every record again, so the clearing has to come before the first append.
    kiso.AddCountClear();
    for (int k = 0; k < 5; ++k) {
        AddListPack(list, k);
        for (const std::string& r : list[static_cast<size_t>(k)]) kiso.AddDataAppend(r);
    }
}

std::string AddDataFindings(const VQKiso& kiso, int16_t foundationKind, const KisoDataList& list,
                            int kind) {
    if (kind < 0 || kind > 4) return "";
    std::string out;
    // Index of the title, which follows the kind, the mode and the values: 2 + 7 = 9 for ground
    // beams, 2 + 3 = 5 for footings. It has to change together with the number of boxes.
    const size_t titleField[] = {9, 5, 8, 8, 10};
    for (const std::string& r : list[static_cast<size_t>(kind)]) {
        if (r.empty()) continue;
        const std::string found = AddDataCheck(kiso, foundationKind, r);
        if (found.empty()) continue;
        const std::vector<std::string> f = SplitFields(r);
        const size_t t = titleField[kind];
        // No line break is added, as the text from AddDataCheck already ends each finding with
        // one.
        out += KisoAddKindName(kind) + " [" + (t < f.size() ? f[t] : "") + "] : " + found;
    }
    return out;
}

// Tests whether ground beams on level 1 cover the interval without a gap: first the beam found
// along it, then the run that continues from that beam. It shows a message itself when they do
// not.
bool KisoGirdCheck(const VQKiso& kiso, float x1, float y1, float x2, float y2) {
    MemberRec seg;
    seg.x1 = x1;
    seg.y1 = y1;
    seg.x2 = x2;
    seg.y2 = y2;
    MemberOrder(seg);
    // The ends are read from seg from here on, not from the parameters, because MemberOrder may
    // have changed them.
    const float l = PointDistance(seg.x1, seg.y1, seg.x2, seg.y2);
    if (l == 0) return false;
    const MemberArray& beams = gMembers.plain[kind::kGird];
    const GirdRef g = beams.HasLevel(1) ? GirdAlongMember(1, seg) : 0;
    if (g > 0) {
        const MemberRec& b = beams.At(1, g);
        // Rounding to three decimals keeps float noise from refusing a beam that just fits: a
        // difference of -0.0001 becomes 0 and passes.
        if (RoundHalfEven(PointDistance(b.x1, b.y1, b.x2, b.y2) - l, 3) >= 0) return true;
        // x and y enter as the beam's far end and are read again after the call as the end of the
        // run. If a 2.73 beam continues to 4.55 from the start, an interval of 3.64 is covered.
        float x = b.x2, y = b.y2;
        if (kiso.KisoGirdNext(SegmentDirection(seg.x1, seg.y1, seg.x2, seg.y2), x, y) != 0 &&
            RoundHalfEven(PointDistance(seg.x1, seg.y1, x, y) - l, 3) >= 0)
            return true;
    }
    MsgBox("指定区間に連続する地中梁がありません");
    return false;
}

std::array<float, 2> KisoAxialTotals(const VQKiso& kiso, float x1, float y1, float x2, float y2) {
    const std::array<int32_t, 5> n = kiso.GetTotalN(x1, y1, x2, y2);
    // The largest of the four further values is added, but not less than 0, so they can only raise
    // the second total. {50000, 3000, -8000, 6000, -6000} gives 50 and 56. The sum is formed in
    // double, which keeps it from overflowing 32 bits.
    const int32_t most = std::max({0, n[1], n[2], n[3], n[4]});
    return {static_cast<float>(n[0] / 1000.0),
            static_cast<float>((static_cast<double>(n[0]) + most) / 1000.0)};
}

std::array<std::string, 4> KaddPosConvert(const std::array<std::string, 4>& boxes, int16_t from,
                                          int16_t to) {
    float x1 = Num(boxes[0]), y1 = Num(boxes[1]), x2 = Num(boxes[2]), y2 = Num(boxes[3]);
    // Each conversion goes through absolute values: modes 2 and 0 are first made absolute, then
    // turned into the target unless that is 1. A from of -1 means no mode is known yet, and the
    // numbers are only rounded.
    if (to != from && from >= 0) {
        if (from == 2) JikuCoordConvert(-2, x1, y1, x2, y2);
        if (from == 0) {
            x1 = JikuToAbs(0, x1);
            y1 = JikuToAbs(1, y1);
            x2 = JikuToAbs(0, x2);
            y2 = JikuToAbs(1, y2);
        }
        if (to == 0 || to == 2) JikuCoordConvert(to, x1, y1, x2, y2);
    }
    return {S(RoundHalfEvenF(x1, 4)), S(RoundHalfEvenF(y1, 4)), S(RoundHalfEvenF(x2, 4)),
            S(RoundHalfEvenF(y2, 4))};
}

std::string KaddLengthText(int16_t foundationKind, float x1, float y1, float x2, float y2) {
    // Two points with equal x or equal y, to three decimals, span no area, so their distance is
    // shown even for a mat.
    const bool line = RoundHalfEven(static_cast<double>(x2) - x1, 3) == 0 ||
                      RoundHalfEven(static_cast<double>(y2) - y1, 3) == 0;
    if (foundationKind == 1 || foundationKind == 3 || line)
        return FormatNumber(PointDistance(x1, y1, x2, y2), "0.000");
    // A mat interval from (0,0) to (4,3) gives 12.000, while the same points for a strip footing
    // give 5.000 above. The differences are taken in double before multiplying.
    return FormatNumber((static_cast<double>(x2) - x1) * (static_cast<double>(y2) - y1), "0.000");
}

// ---- the stored records as the data check holds them ----

void KisoAddValues(const VQKiso& kiso, FieldSink& out) {
    int n = 0;
    for (const std::string& r : kiso.AddDataRecords()) {
        const std::vector<std::string> f = SplitFields(r);
        if (f.empty()) continue;
        ++n;
        const int kind = KisoRecordKind(r);
        const int boxes = kind >= 0 ? KisoAddBoxCount(kind) : 0;
        // Runs over the mode and the values and stops before title and comment: fields 1 to 7 for
        // the six uplift boxes. A record of unknown kind has a box count of 0, so only its field 1
        // is passed on.
        for (size_t i = 1; i < f.size() && i < static_cast<size_t>(boxes) + 2; ++i)
            if (!TrimText(f[i]).empty())
                out.AddText(f[i], [&] {
                    return "基礎の個別検討の値 " + FieldTag("KISO2", static_cast<int>(i + 1)) +
                           " (" + std::to_string(n) + "件目)";
                });
    }
}

// Takes one value from each ground-beam record. The field number counts from 1 as in the file's
// line, so 5 reads f[4], the width, and 6 reads f[5], the depth. Records too short to hold it are
// neither passed on nor counted.
void KisoGroundBeamValues(const VQKiso& kiso, int field, FieldSink& out) {
    int n = 0;
    for (const std::string& r : kiso.AddDataRecords()) {
        const std::vector<std::string> f = SplitFields(r);
        if (KisoRecordKind(r) != 0 || f.size() < static_cast<size_t>(field)) continue;
        ++n;
        out.AddText(f[static_cast<size_t>(field - 1)], [&] {
            return "地中梁の個別検討 " + std::to_string(n) + " の" +
                   (field == 5 ? "地中梁巾" : "地中梁背") + " " + FieldTag("KISO2", field);
        });
    }
}

void KisoAddRecordFindings(const VQKiso& kiso, std::vector<std::string>& out) {
    static const size_t kTitleField[] = {9, 5, 8, 8, 10};
    for (const std::string& r : kiso.AddDataRecords()) {
        const int kind = KisoRecordKind(r);
        // The foundation kind comes from the stored data here, not from the dialog's combo box.
        if (kind < 0 || AddDataOtherKind(kind, kiso.KisoSyubetu())) continue;
        const std::vector<AddDataRefusal> refused = AddDataBoxCheck(r);
        if (refused.empty()) continue;
        const std::vector<std::string> f = SplitFields(r);
        const size_t t = kTitleField[kind];
        const std::string head = "基礎の個別検討 " + KisoAddKindName(kind) + " [" +
                                 (t < f.size() ? TrimText(f[t]) : std::string()) + "] ";
        // Each refusal becomes its own entry under the same heading, so one record can give
        // several lines, each with its field tag.
        for (const AddDataRefusal& a : refused)
            out.push_back(head + FieldTag("KISO2", a.field) + " : " + a.text);
    }
}

}  // namespace zel
