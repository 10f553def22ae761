#include "model/overlap_resolve.h"

#include <cmath>

#include "common/numrules.h"

namespace zel {

namespace {

struct Pt {
    float x, y;
};

void SetSeg(MemberRec& s, Pt a, Pt b) {
    s.x1 = a.x;
    s.y1 = a.y;
    s.x2 = b.x;
    s.y2 = b.y;
}

double Length(const MemberRec& s) {
    const double dx = static_cast<double>(s.x2) - s.x1;
    const double dy = static_cast<double>(s.y2) - s.y1;
    return std::sqrt(dx * dx + dy * dy);
}

void Clear(MemberRec& s) { s.x1 = 0; }

}  // namespace

void OverlapResolve(MemberRec& p, MemberRec& q, int16_t overlapCase, int16_t mode) {
    const Pt p1{p.x1, p.y1}, p2{p.x2, p.y2}, q1{q.x1, q.y1}, q2{q.x2, q.y2};
    // Common actions.
    auto pTo = [&](Pt a, Pt b) { SetSeg(p, a, b); };
    auto qTo = [&](Pt a, Pt b) { SetSeg(q, a, b); };
    auto clearQ = [&] { Clear(q); };
    auto clearBoth = [&] {
        Clear(p);
        Clear(q);
    };
    auto pIsQ = [&] {
        p = q;
        Clear(q);
    };
    auto longer = [&] {
        if (Length(q) > Length(p)) p = q;
        Clear(q);
    };
    auto shorter = [&] {
        if (Length(q) < Length(p)) p = q;
        Clear(q);
    };
    // Modes -1 and 0 agree except where joining is asked for.
    const bool outline = mode == kResolveJoin || mode == kResolveOutline;

    switch (overlapCase) {
        case 11:
        case 22:
            clearQ();
            break;
        case 12:
            outline ? clearBoth() : clearQ();
            break;
        case 13:
            if (mode == kResolveJoin || mode == kResolveUnion) {
                pTo(q1, p2);
                clearQ();
            }
            break;
        case 14:
            if (outline) {
                pTo(p2, q1), clearQ();
            } else if (mode == 1) {
                pTo(p1, q1), clearQ();
            } else if (mode == 2) {
                qTo(p2, q1);
            } else if (mode == 3) {
                pIsQ();
            } else if (mode == 4) {
                clearQ();
            }
            break;
        case 15:
            if (outline) {
                pTo(q1, p2), clearQ();
            } else if (mode == 1 || mode == 3) {
                clearQ();
            } else if (mode == 2) {
                pTo(q1, p2);
            } else if (mode == 4) {
                pIsQ();
            }
            break;
        case 21:
            if (outline) {
                clearBoth();
            } else if (mode == 1 || mode == 3 || mode == 4) {
                clearQ();
            }
            break;
        case 23:
            if (outline) {
                pTo(q1, p1), clearQ();
            } else if (mode == 1 || mode == 3) {
                pIsQ();
            } else if (mode == 2) {
                qTo(q1, p1);
            } else if (mode == 4) {
                clearQ();
            }
            break;
        case 24:
            if (mode == kResolveUnion) pTo(p1, q1), clearQ();
            break;
        case 25:
            if (outline) {
                pTo(p1, q1), clearQ();
            } else if (mode == 1 || mode == 3) {
                clearQ();
            } else if (mode == 2) {
                pTo(p1, q1);
            } else if (mode == 4) {
                pIsQ();
            }
            break;
        case 31:
            if (mode == kResolveJoin || mode == kResolveUnion) pTo(q2, p2), clearQ();
            break;
        case 32:
            if (outline) {
                pTo(q2, p1), clearQ();
            } else if (mode == 1) {
                pTo(q2, p2), clearQ();
            } else if (mode == 2) {
                qTo(p1, q2);
            } else if (mode == 3) {
                pIsQ();
            } else if (mode == 4) {
                clearQ();
            }
            break;
        case 34:
            if (outline || mode == 2) {
                pTo(q2, p1), qTo(p2, q1);
            } else if (mode == 1 || mode == 3) {
                pIsQ();
            } else if (mode == 4) {
                clearQ();
            }
            break;
        case 35:
            if (outline || mode == 2) {
                pTo(q2, p1), qTo(q1, p2);
            } else if (mode == 1) {
                pTo(q2, p2), clearQ();
            } else if (mode == 3) {
                longer();
            } else if (mode == 4) {
                shorter();
            }
            break;
        case 41:
            if (outline) {
                pTo(p2, q2), clearQ();
            } else if (mode == 1 || mode == 3) {
                pIsQ();
            } else if (mode == 2) {
                qTo(p2, q2);
            } else if (mode == 4) {
                clearQ();
            }
            break;
        case 42:
            if (mode == kResolveJoin || mode == kResolveUnion) pTo(p1, q2), clearQ();
            break;
        case 43:
            if (outline || mode == 2) {
                pTo(q1, p1), qTo(p2, q2);
            } else if (mode == 1 || mode == 3) {
                pIsQ();
            } else if (mode == 4) {
                clearQ();
            }
            break;
        case 45:
            if (outline || mode == 2) {
                pTo(p1, q1), qTo(p2, q2);
            } else if (mode == 1) {
                pTo(p1, q2), clearQ();
            } else if (mode == 3) {
                longer();
            } else if (mode == 4) {
                shorter();
            }
            break;
        case 51:
            if (outline) {
                pTo(q2, p2), clearQ();
            } else if (mode == 1 || mode == 3) {
                clearQ();
            } else if (mode == 2) {
                pTo(p1, q2), qTo(q2, p2);
            } else if (mode == 4) {
                pIsQ();
            }
            break;
        case 52:
            if (outline) {
                pTo(p1, q2), clearQ();
            } else if (mode == 1 || mode == 3) {
                clearQ();
            } else if (mode == 2) {
                pTo(p1, q2);
            } else if (mode == 4) {
                pIsQ();
            }
            break;
        case 53:
            if (outline || mode == 2) {
                pTo(q1, p1), qTo(q2, p2);
            } else if (mode == 1) {
                pTo(q1, p2), clearQ();
            } else if (mode == 3) {
                longer();
            } else if (mode == 4) {
                shorter();
            }
            break;
        case 54:
            if (outline || mode == 2) {
                pTo(p1, q2), qTo(p2, q1);
            } else if (mode == 1) {
                pTo(p1, q1), clearQ();
            } else if (mode == 3) {
                longer();
            } else if (mode == 4) {
                shorter();
            }
            break;
        case 55:
            if (outline || mode == 2) {
                pTo(p1, q1), qTo(q2, p2);
            } else if (mode == 1 || mode == 3) {
                clearQ();
            } else if (mode == 4) {
                pIsQ();
            }
            break;
        case 155:
            if (outline || mode == 2) {
                pTo(p1, q2), qTo(q1, p2);
            } else if (mode == 1 || mode == 3) {
                clearQ();
            } else if (mode == 4) {
                pIsQ();
            }
            break;
        default:
            break;
    }
    // What is left of a segment may have shrunk to a point.
    if (RoundHalfEven(Length(p), 3) == 0) Clear(p);
    if (RoundHalfEven(Length(q), 3) == 0) Clear(q);
}

}  // namespace zel
