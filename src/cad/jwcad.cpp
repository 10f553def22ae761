/*
 * Turns the member model into Jw_cad command text and keeps the pens it is drawn with.
 * VQDataBackOut fixes the drawing offsets, walks the levels and lets the member writers append
 * their commands to one JwFile, which reaches the disk only in the final Save. The writers read
 * the global member arrays and convert points with DX and DY, so the offsets must be set before a
 * writer is called. Coordinates of lines and circles pass through JwNumber2, and free text through
 * JwTextClean.
 */
#include "cad/jwcad.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

#include "common/fileio.h"
#include "common/numrules.h"
#include "model/cadfunc.h"
#include "platform/encoding.h"
#include "platform/platform.h"

namespace zel {

namespace {

constexpr const char* kPenSection = "JwwDraw";

// Entry 0 is a filler, so a slot number indexes both tables directly: slot 4 has line type 6 and
// colour 3.
constexpr std::array<int16_t, kJwPenSlots + 1> kDefaultLineType = {0, 1, 1, 1, 6, 8, 8, 4, 1, 1,
                                                                   4, 3, 5, 7, 2, 1, 2, 1, 1};
constexpr std::array<int16_t, kJwPenSlots + 1> kDefaultLineColor = {0, 1, 2, 3, 3, 3, 1, 6, 3, 1,
                                                                    5, 2, 4, 4, 5, 6, 4, 1, 3};

// Error number of a failed write, as the old file routines gave it
// (path or file access error).
constexpr int16_t kWriteError = 75;

// Layer and layer group numbers are written as upper-case hexadecimal digits: kind 13 goes to
// layer 12, written "C".
std::string Hex(int v) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%X", static_cast<unsigned>(v));
    return buf;
}

// A pen value from the store: decimal text; anything else keeps the default.
int16_t PenValue(const std::string& text, int16_t fallback) {
    if (!IsNumeric(text)) return fallback;
    const double v = Val(text);
    // Checked before CInt narrows the value, so "40000" keeps the default. The negated form also
    // turns away NaN, for which both comparisons are false.
    if (!(v >= std::numeric_limits<int16_t>::min() && v <= std::numeric_limits<int16_t>::max()))
        return fallback;
    return CInt(v);
}

bool ValidSlot(JwPenSlot slot) { return slot >= 1 && slot <= kJwPenSlots; }

}  // namespace

bool JwFile::Save(const std::string& path, std::string* error) const {
    // The whole text is converted before the file is touched, so one character without a CP932
    // form fails the save and leaves an existing file as it was.
    const Conversion c = Utf8ToCp932(text_);
    if (!c.ok) {
        if (error) *error = path + " に書けない文字があります。";
        return false;
    }
    return WriteFileAtomic(path, c.text, error);
}

std::string JwTextClean(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        // Goes by character, not by byte: UTF-8 continuation bytes overlap the control range 0x80
        // to 0x9F, and a byte test would break Japanese letters. Each control character becomes
        // one space, so a CR LF gives two.
        const size_t n = Utf8CharLen(text, i);
        const char32_t cp = Utf8CharAt(text, i);
        if (cp < 0x20 || cp == 0x7F || (cp >= 0x80 && cp <= 0x9F))
            out += ' ';
        else
            out.append(text.substr(i, n));
        i += n;
    }
    return out;
}

// Rounded on the seven digits the single shows (0.005 gives 0.01), not on
// its binary value, halves away from zero as the "0.00" pattern rounds.
std::string JwNumber2Slow(float value) {
    if (!std::isfinite(value)) return FormatNumber(static_cast<double>(value), "0.00");
    return FormatNumber(std::strtod(ShortestText(value).c_str(), nullptr), "0.00");
}

// The same without text round trips: a large plan writes millions of these.
std::string JwNumber2(float value) {
    // Also catches negative zero, which compares equal to 0 and so loses its sign.
    if (value == 0.0f) return "0.00";
    // Below 1e14 the exponent is at most 13, so the scaling further down needs at most 10^9 and
    // the product stays under 10^16, well within 64 bits. NaN and infinity fail the comparison too
    // and take the slow path.
    if (!(std::fabs(value) < 1e14f)) return JwNumber2Slow(value);
    // [-]d.ddddddE[+-]xx: seven digits D and the exponent e, value = D 10^(e-6).
    char buf[32];
    // For example 12.345 is printed as 1.234500e+01, giving D = 1234500 and e = 1. The shift is
    // then 3 and D / 1000 leaves 1234 with remainder 500, which rounds up to 1235 and gives
    // "12.35".
    const auto end = std::to_chars(buf, buf + sizeof buf, static_cast<double>(value),
                                   std::chars_format::scientific, 6)
                         .ptr;
    const char* p = buf;
    const bool negative = *p == '-';
    if (negative) ++p;
    uint64_t digits = 0;
    for (; p < end && *p != 'e'; ++p)
        if (*p != '.') digits = digits * 10 + static_cast<uint64_t>(*p - '0');
    int e = 0;
    // std::from_chars accepts a minus sign but no plus sign, so a plus is stepped over together
    // with the "e".
    std::from_chars(p + (p[1] == '+' ? 2 : 1), end, e);
    // Hundredths: D 10^(e-4), rounded half away from zero.
    uint64_t cents = 0;
    const int shift = 4 - e;
    static constexpr uint64_t kPow10[] = {1, 10, 100, 1000, 10000, 100000, 1000000,
                                          10000000, 100000000, 1000000000, 10000000000};
    if (shift <= 0) {
        // No digit lies below the hundredths, so nothing is rounded: 1234567 has e = 6, shift -2
        // and becomes 123456700 hundredths.
        cents = digits * kPow10[-shift];
    } else if (shift <= 7) {
        // At shift 7 the quotient is 0 and only the rounding can give a hundredth: 0.005 has D =
        // 5000000, and twice that reaches 10^7, so the result is 1. A larger shift means a value
        // under 0.001, for which cents stays 0.
        const uint64_t q = kPow10[shift];
        cents = digits / q + ((digits % q) * 2 >= q ? 1 : 0);
    }
    // A negative value that rounds to zero is left to the general number rules, which decide how
    // its sign is shown.
    if (cents == 0 && negative) return JwNumber2Slow(value);
    std::string out;
    if (negative) out += '-';
    out += std::to_string(cents / 100);
    out += '.';
    out += static_cast<char>('0' + cents / 10 % 10);
    out += static_cast<char>('0' + cents % 10);
    return out;
}

const char* KindJwName(int kind) {
    switch (kind) {
        case 1: return "ﾊｼﾗ";
        case 2: return "ﾊﾘ";
        case 3: return "ｶﾀﾓﾁ";
        case 4: return "ｼﾞｸｸﾞﾐ";
        case 5: return "準耐力壁";
        case 6: return "ｶﾍﾞ";
        case 7: return "ﾃｽﾘ";
        case 12: return "ﾂｶ";
        case 13: return "ﾓﾔ";
        case 17: return "Eﾕｶ";
        case 18: return "Eﾊﾞﾙｺﾆ";
        case 19: return "Eﾔﾈ";
        case 20: return "ﾕｶ";
        case 21: return "ﾊﾞﾙｺﾆ";
        case 22: return "ﾔﾈ";
        default: return "";
    }
}

// ---- life ----

jwcad::jwcad() { LineTypeColorGet(); }

// Saves every slot, changed or not. When two objects overlap in time, the one released last
// decides what is stored.
jwcad::~jwcad() { LineTypeColorSet(); }

// Changes only the table in memory; the store follows with LineTypeColorSet, at the latest in the
// destructor.
void jwcad::StanderdLineSet() {
    lineType_ = kDefaultLineType;
    lineColor_ = kDefaultLineColor;
}

void jwcad::LineTypeColorGet() {
    // Defaults go in first because each stored value falls back on the entry already there. A
    // missing or unusable setting therefore costs only its own slot.
    StanderdLineSet();
    const SettingsStore& s = Platform::Settings();
    for (int i = 1; i <= kJwPenSlots; ++i) {
        const std::string n = std::to_string(i);
        const auto at = static_cast<size_t>(i);
        lineType_[at] = PenValue(s.Get(kPenSection, "LineType" + n, ""), lineType_[at]);
        lineColor_[at] = PenValue(s.Get(kPenSection, "LineColor" + n, ""), lineColor_[at]);
    }
}

void jwcad::LineTypeColorSet() const {
    SettingsStore& s = Platform::Settings();
    for (int i = 1; i <= kJwPenSlots; ++i) {
        const std::string n = std::to_string(i);
        const auto at = static_cast<size_t>(i);
        s.Save(kPenSection, "LineType" + n, std::to_string(lineType_[at]));
        s.Save(kPenSection, "LineColor" + n, std::to_string(lineColor_[at]));
    }
}

int16_t jwcad::LineType(JwPenSlot slot) const {
    return ValidSlot(slot) ? lineType_[static_cast<size_t>(slot)] : 0;
}
int16_t jwcad::LineColor(JwPenSlot slot) const {
    return ValidSlot(slot) ? lineColor_[static_cast<size_t>(slot)] : 0;
}
void jwcad::SetLineType(JwPenSlot slot, int16_t value) {
    // Member kinds are used as slots and can lie outside the table, so such a slot is ignored here
    // and reads as 0 in the getters.
    if (ValidSlot(slot)) lineType_[static_cast<size_t>(slot)] = value;
}
void jwcad::SetLineColor(JwPenSlot slot, int16_t value) {
    if (ValidSlot(slot)) lineColor_[static_cast<size_t>(slot)] = value;
}

// ---- settings ----

std::string jwcad::GirdH(int16_t level) const {
    return level >= 2 && level <= 4 ? girdH_[static_cast<size_t>(level - 2)] : std::string();
}
void jwcad::SetGirdH(int16_t level, const std::string& v) {
    if (level >= 2 && level <= 4) girdH_[static_cast<size_t>(level - 2)] = v;
}
void jwcad::SetKai(int16_t v) {
    // The upper limit is the storey count at the time of the call, so the model has to be in place
    // before a level is chosen.
    if (v >= 0 && v <= gModel.StoreyCount + 1) kai_ = v;
}

void jwcad::JikuOffGroup(float x, float y, float z, const std::string& group) {
    groupOffX_ = x;
    groupOffY_ = y;
    groupOffZ_ = z;
    groupName_ = group;
    // DX and DY add this to a model coordinate before scaling to millimetres. With a group offset
    // of 5 and an axis origin of 2, a point at x = 4 is drawn at (4 + 3) * 1000 = 7000.
    drawOffX_ = groupOffX_ - gModel.AxisOrigin[0];
    drawOffY_ = groupOffY_ - gModel.AxisOrigin[1];
}

// ---- primitives ----

std::string jwcad::JwLineText(float x1, float y1, float x2, float y2) const {
    return JwNumber2(x1) + " " + JwNumber2(y1) + " " + JwNumber2(x2) + " " + JwNumber2(y2);
}

std::string jwcad::JwCircleText(float x, float y, float r) const {
    return "ci " + JwNumber2(x) + " " + JwNumber2(y) + " " + JwNumber2(r);
}

std::string jwcad::JwBoxText(float x1, float y1, float x2, float y2, int16_t diagonals) const {
    // The sides run round the box from (x1, y1) back to it. The last one has no line end because
    // JwFile::Put adds it.
    std::string s = JwLineText(x1, y1, x1, y2) + "\r\n" + JwLineText(x1, y2, x2, y2) + "\r\n" +
                    JwLineText(x2, y2, x2, y1) + "\r\n" + JwLineText(x2, y1, x1, y1);
    if (diagonals != 0)
        s += "\r\n" + JwLineText(x1, y1, x2, y2) + "\r\n" + JwLineText(x1, y2, x2, y1);
    return s;
}

float jwcad::JwTextWidth(std::string_view text) const {
    const int n = Cp932Length(text);
    // Spacing counts whole pairs of half-width units, as n / 2 is an integer division. With n = 5,
    // width 3, spacing 0.5 and scale 100 the result is (7.5 + 1) * 100 = 850. Width and scale
    // start at 0, so they must be set before centred or end-placed text can be shifted by its
    // width.
    return (fontWidth_ * static_cast<float>(n) / 2.0f + fontSpace_ * static_cast<float>(n / 2)) *
           static_cast<float>(drawScale_);
}

std::string jwcad::JwSegmentText(std::string_view text, float x1, float y1, float x2, float y2,
                                 float offset, int16_t placement) const {
    // Only the unit changes here; the drawing offsets are not added, so the caller has to allow
    // for them.
    return JwAlignText(text, x1 * 1000.0f, y1 * 1000.0f, x2 * 1000.0f, y2 * 1000.0f, offset,
                       placement);
}

std::string jwcad::JwAlignText(std::string_view text, float x1, float y1, float x2, float y2,
                               float offset, int16_t placement) const {
    // Cleaned before it is measured, so the width belongs to the text that is actually written.
    const std::string clean = JwTextClean(text);
    const float theta = SegmentAngle(x1, y1, x2, y2);
    const float c = std::cos(theta);
    const float s = std::sin(theta);
    const float w = JwTextWidth(clean);
    float x = x1, y = y1;
    if (placement == 2) {
        x = x2 - w * c;
        y = y2 - w * s;
    } else if (placement != 0) {
        // A placement other than 0, 1 or 2 starts the text at the midpoint without centring it.
        x = (x1 + x2) / 2.0f;
        y = (y1 + y2) / 2.0f;
        if (placement == 1) {
            x -= w / 2.0f * c;
            y -= w / 2.0f * s;
        }
    }
    // Moves at right angles to the text, to the left of its direction for a positive offset. A
    // centred text 200 wide on the segment (0, 0) to (1000, 0) with offset 50 starts at (400, 50).
    x -= offset * s;
    y += offset * c;
    const float dx = 2000.0f * c;
    const float dy = 2000.0f * s;
    // The text follows an opening quote and runs to the end of the line, which is why it must not
    // contain a line break.
    return "ch " + ShortestText(x) + " " + ShortestText(y) + " " + ShortestText(dx) + " " +
           ShortestText(dy) + " \"" + clean;
}

void jwcad::JwPenWrite(JwFile& file, JwPenSlot slot) const {
    if (!ValidSlot(slot)) return;
    file.Put("lt" + std::to_string(LineType(slot)));
    file.Put("lc" + std::to_string(LineColor(slot)));
}

// ---- member writers ----

void jwcad::ColmFuseWrite(JwFile& file, int16_t level, int16_t mode) const {
    const MemberArray& a = gMembers.plain[kind::kColm];
    // The sign selects the role and the size selects the level read: -2 takes the columns of level
    // 2 and names the layer for level 3.
    const int b = std::abs(level);
    if (!a.HasLevel(b)) return;
    JwPenWrite(file, 1);
    const float r = clmB_ == 0 ? 105.0f : clmB_ / 2.0f;
    const bool below = level < 1;
    if (below && mode != -1) return;
    if (below) {
        file.Put("ly1 1");
        file.Put(JwTextClean("lyn下柱-" + std::to_string(b + 1)));
    } else {
        file.Put("ly0 1");
        file.Put(JwTextClean("lyn柱-" + std::to_string(b)));
    }
    // Ring radii around a column: with a girder width of 120 the inner ring is 90 and the outer
    // one 110.
    const float m = 1.5f * drawGirdB_ / 2.0f;
    const float o = m + 20.0f;
    for (int32_t i = 1; i <= a.Capacity(); ++i) {
        const MemberRec& c = a.At(b, i);
        // The first empty slot ends the list, while a deleted one is only a gap with more columns
        // possibly behind it.
        if (IsEmptySlot(c.x1)) break;
        // A deleted slot holds no column: nothing to draw.
        if (IsDeletedSlot(c.x1)) continue;
        const float X = DX(c.x1), Y = DY(c.y1);
        // Circles replace all other symbols in mode 0. In mode -1 the column flag gives them only
        // to columns of the level itself; those from below keep their cross.
        if (mode == 0 || (!below && clmFlag_ == 1)) {
            file.Put(JwCircleText(X, Y, r));
        } else if (below) {
            file.Put(JwLineText(X - r, Y - r, X + r, Y + r));
            file.Put(JwLineText(X - r, Y + r, X + r, Y - r));
        } else {
            file.Put(JwLineText(X - r, Y - r, X + r, Y - r));
            file.Put(JwLineText(X + r, Y - r, X + r, Y + r));
            file.Put(JwLineText(X + r, Y + r, X - r, Y + r));
            file.Put(JwLineText(X - r, Y + r, X - r, Y - r));
            // A nonzero p1 adds rings to the square: both on level 1, the inner one on higher
            // levels, and on level 2 the outer one as well when p1 is negative.
            if (c.p1 != 0) {
                if (b == 1) {
                    file.Put(JwCircleText(X, Y, o));
                    file.Put(JwCircleText(X, Y, m));
                } else {
                    file.Put(JwCircleText(X, Y, m));
                    if (b == 2 && c.p1 < 0) file.Put(JwCircleText(X, Y, o));
                }
            }
        }
    }
}

void jwcad::TukaFuseWrite(JwFile& file, int16_t level, int16_t mode) const {
    const MemberArray& a = gMembers.plain[kind::kTuka];
    const int b = std::abs(level);
    if (!a.HasLevel(b)) return;
    JwPenWrite(file, kind::kTuka);
    file.Put("lyB 1");
    file.Put(JwTextClean(std::string("lyn") + KindJwName(kind::kTuka) + std::to_string(b)));
    const float r = tukaB_ / 2.0f;
    for (int32_t i = 1; i <= a.Capacity(); ++i) {
        const MemberRec& t = a.At(b, i);
        if (IsEmptySlot(t.x1)) break;
        if (IsDeletedSlot(t.x1)) continue;
        const float X = DX(t.x1), Y = DY(t.y1);
        // Here mode -1 means a plain circle of fixed radius, whereas in ColmFuseWrite it selects
        // the detailed symbols. In other modes the flag picks a circle or a square of the set
        // size, and a level below 1 always gets the square.
        if (mode == -1) {
            file.Put(JwCircleText(X, Y, 100.0f));
        } else if (tukaFlag_ == 1 && level > 0) {
            file.Put(JwCircleText(X, Y, r));
        } else {
            file.Put(JwLineText(X - r, Y - r, X + r, Y - r));
            file.Put(JwLineText(X + r, Y - r, X + r, Y + r));
            file.Put(JwLineText(X + r, Y + r, X - r, Y + r));
            file.Put(JwLineText(X - r, Y + r, X - r, Y - r));
        }
    }
}

void jwcad::LineMemberWrite(JwFile& file, int16_t level, const MemberArray& members,
                            int16_t kind, int16_t outline) const {
    if (!members.HasLevel(level)) return;
    file.Put("ly" + Hex(kind - 1) + " 1");
    file.Put(JwTextClean(std::string("lyn") + KindJwName(kind) + std::to_string(level)));
    JwPenWrite(file, kind);
    // This pointer counts slots from 0, unlike At, which the column writer calls from 1.
    const MemberRec* recs = members.LevelData(level);
    const int32_t n = members.Capacity();
    int32_t end = 0;
    while (end < n && !IsEmptySlot(recs[end].x1)) ++end;
    for (int32_t i = 0; i < end; ++i) {
        const MemberRec& m = recs[i];
        if (IsDeletedSlot(m.x1)) continue;
        file.Put(JwLineText(DX(m.x1), DY(m.y1), DX(m.x2), DY(m.y2)));
    }
    if (outline != -1) return;
    // The outlines come in a second pass so that the pen changes once, after all the member lines.
    // This pen is still set when the method returns.
    file.Put("lt9");
    file.Put("lc9");
    for (int32_t i = 0; i < end; ++i) {
        const MemberRec& m = recs[i];
        if (IsDeletedSlot(m.x1)) continue;
        const float x1 = DX(m.x1), y1 = DY(m.y1), x2 = DX(m.x2), y2 = DY(m.y2);
        // The two points are opposite corners of a rectangle parallel to the axes, so a horizontal
        // or vertical member gives one without area.
        file.Put(JwLineText(x1, y1, x2, y1));
        file.Put(JwLineText(x2, y1, x2, y2));
        file.Put(JwLineText(x2, y2, x1, y2));
        file.Put(JwLineText(x1, y2, x1, y1));
    }
}

int16_t jwcad::VQDataBackOut(const std::string& fileName) {
    lastError_.clear();
    if (fileName.empty()) return -1;
    // Worked out again because the axis origin may have changed since JikuOffGroup was called.
    drawOffX_ = groupOffX_ - gModel.AxisOrigin[0];
    drawOffY_ = groupOffY_ - gModel.AxisOrigin[1];
    JwFile f;
    f.Put("lg0 1");
    f.Put("lgn基礎");
    const auto& arr = gMembers.plain;
    // One level more than there are storeys: a model of two storeys is written as levels 1 to 3,
    // each in the layer group of its number.
    const int top = gModel.StoreyCount + 1;
    for (int16_t L = 1; L <= top; ++L) {
        f.Put("lg" + Hex(L));
        f.Put("lgn" + std::to_string(L) + "階");
        ColmFuseWrite(f, L, 0);
        // For a wall quantity drawing the girders, floors, roofs and similar members are left out;
        // columns, walls and the outlined kinds are still written.
        if (!wallQuantityFlag_) {
            for (int16_t k : {kind::kGird, kind::kCgrd, kind::kFlor, kind::kBalc, kind::kRoof})
                LineMemberWrite(f, L, arr[static_cast<size_t>(k)], k, 0);
            TukaFuseWrite(f, L, -1);
            LineMemberWrite(f, L, arr[kind::kMoya], kind::kMoya, 0);
        }
        LineMemberWrite(f, L, arr[kind::kWall], kind::kWall, 0);
        LineMemberWrite(f, L, arr[kind::kBwall], kind::kBwall, 0);
        for (int16_t k : {kind::kEyuka, kind::kEbalc, kind::kEyane})
            LineMemberWrite(f, L, arr[static_cast<size_t>(k)], k, -1);
        LineMemberWrite(f, L, arr[kind::kEwall], kind::kEwall, 0);
        LineMemberWrite(f, L, arr[kind::kMune], kind::kMune, 0);
    }
    // A character that CP932 lacks ends here too, so it gives the same error number as a failed
    // write; LastError tells them apart.
    if (!f.Save(fileName, &lastError_)) return kWriteError;
    return 0;
}

}  // namespace zel
