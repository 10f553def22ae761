#include "model/member_relation.h"

#include <cmath>

#include "common/numrules.h"
#include "model/cadfunc.h"

namespace zel {

namespace {

// Classes of a point on a member's line, for the relation tables.
enum PointClass { kNone, kStart, kEnd, kInside, kBefore, kAfter };

// Steps 3 and 4 of MemberPointCase: the point is taken to be on the line.
int16_t ParamCase(double dx, double dy, const MemberRec& m, float x, float y) {
    double t = std::fabs(dx) < 0.0001 ? (static_cast<double>(y) - m.y1) / dy
                                      : (static_cast<double>(x) - m.x1) / dx;
    t = RoundHalfEven(t, 4);
    if (t == 0) return 1;
    if (t == 0.5) return 5;
    if (t == 1) return 2;
    if (t > 0 && t < 1) return -1;
    return t < 0 ? 3 : 4;
}

bool TooShort(double dx, double dy) { return dx * dx + dy * dy < 0.0001; }

// Class of a point known to lie on both lines (a crossing point). Its
// coordinates are rounded to 4 decimals, which on a long sloping member moves
// it off the line by more than the side test allows, so only its position
// along the member is looked at.
int16_t CrossPointCase(const MemberRec& m, float x, float y) {
    const double dx = static_cast<double>(m.x2) - m.x1;
    const double dy = static_cast<double>(m.y2) - m.y1;
    if (TooShort(dx, dy)) return 0;
    return ParamCase(dx, dy, m, x, y);
}

PointClass Classify(int16_t pointCase) {
    switch (pointCase) {
        case 1:
            return kStart;
        case 2:
            return kEnd;
        case -1:
        case 5:
            return kInside;
        case 3:
            return kBefore;
        case 4:
            return kAfter;
        default:
            return kNone;
    }
}

// Crossing table: rows pa (S, E, I, B, A), columns pb (I, S, E, B, A).
int16_t CrossTable(PointClass pa, PointClass pb) {
    static constexpr int16_t kTable[5][5] = {
        {1, 4, 7, 31, 44},   // S
        {2, 5, 8, 32, 45},   // E
        {3, 6, 9, 30, 43},   // I
        {10, 11, 12, 0, 0},  // B
        {20, 21, 22, 0, 0},  // A
    };
    auto row = [](PointClass c) {
        switch (c) {
            case kStart:
                return 0;
            case kEnd:
                return 1;
            case kInside:
                return 2;
            case kBefore:
                return 3;
            case kAfter:
                return 4;
            default:
                return -1;
        }
    };
    auto col = [](PointClass c) {
        switch (c) {
            case kInside:
                return 0;
            case kStart:
                return 1;
            case kEnd:
                return 2;
            case kBefore:
                return 3;
            case kAfter:
                return 4;
            default:
                return -1;
        }
    };
    const int r = row(pa), c = col(pb);
    if (r < 0 || c < 0) return 0;
    return kTable[r][c];
}

// Collinear digit: 1 S, 2 E, 3 B, 4 A, 5 I, 0 off the line or too short.
int CollinearDigit(int16_t pointCase) {
    switch (Classify(pointCase)) {
        case kStart:
            return 1;
        case kEnd:
            return 2;
        case kBefore:
            return 3;
        case kAfter:
            return 4;
        case kInside:
            return 5;
        default:
            return 0;
    }
}

}  // namespace

int16_t MemberPointCase(const MemberRec& m, float x, float y) {
    const double dx = static_cast<double>(m.x2) - m.x1;
    const double dy = static_cast<double>(m.y2) - m.y1;
    if (TooShort(dx, dy)) return 0;
    const double c = dx * (static_cast<double>(y) - m.y1) - dy * (static_cast<double>(x) - m.x1);
    if (std::fabs(c) >= 0.00001) return c > 0 ? 11 : 12;
    return ParamCase(dx, dy, m, x, y);
}

int16_t MemberCrossCase(const MemberRec& a, const MemberRec& b) {
    float px = 0, py = 0;
    if (MemberLineIntersect(a, b.x1, b.y1, b.x2, b.y2, px, py) != 0) {
        return CrossTable(Classify(CrossPointCase(a, px, py)), Classify(CrossPointCase(b, px, py)));
    }
    const int d = CollinearDigit(MemberPointCase(a, b.x1, b.y1));
    const int e = CollinearDigit(MemberPointCase(a, b.x2, b.y2));
    int code = -(d + 10 * e);
    if (code == -55 &&
        SegmentDirection(a.x1, a.y1, a.x2, a.y2) != SegmentDirection(b.x1, b.y1, b.x2, b.y2)) {
        code = -155;
    }
    if (d == 0) {
        code -= 200;
    } else if (e == 0) {
        code -= 300;
    }
    return static_cast<int16_t>(code);
}

int16_t MemberOverlapCase(const MemberRec& a, const MemberRec& b) {
    const int c = MemberCrossCase(a, b);
    if (c >= 0) return c == 3 ? 1 : 0;
    const int m = -c;
    const int lo = m % 10, hi = m / 10;
    if (lo >= 1 && lo <= 5 && ((hi >= 1 && hi <= 5) || hi == 15)) return static_cast<int16_t>(-m);
    return 0;
}

int16_t MemberOverlapTest(const MemberRec& a, const MemberRec& b) {
    switch (-MemberOverlapCase(a, b)) {
        case 12:
        case 14:
        case 15:
        case 21:
        case 23:
        case 25:
        case 32:
        case 34:
        case 35:
        case 41:
        case 43:
        case 45:
        case 51:
        case 52:
        case 53:
        case 54:
        case 55:
            return -1;
        default:
            return 0;
    }
}

}  // namespace zel
