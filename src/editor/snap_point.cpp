// The snapping front of the canvas: a click goes to a member point or the
// grid, then to simple fractions of its axis intervals, to the crossing of
// two members or along the 45-degree directions from the anchor.
#include <algorithm>
#include <array>
#include <cmath>
#include <exception>
#include <vector>

#include "editor/cadin.h"
#include "model/axis_coord.h"
#include "model/cadfunc.h"
#include "model/member_snap.h"
#include "model/model_store.h"
#include "model/wooddata.h"
#include "platform/platform.h"

namespace zel {

namespace {

constexpr UiBar kBar2 = UiBar::kToolbar2;

bool IsEdgeRectKind(int k) { return k == 17 || k == 18 || k == 19 || k == 25 || k == 26; }

// One candidate of the cross snap with its segment.
struct Candidate {
    NearMember near;
    SegmentRec seg;
    MemberRec rec;
    bool line = false;  // a line member (not an edge of an area)
};

// The segment a candidate code stands for: a line member itself, one side
// of a rectangle (1 x = x1, 2 x = x2, 3 y = y1, 4 y = y2) or one edge of a
// polygon (from vertex edge - 1 to vertex edge, the last back to vertex 0).
bool CandidateSegment(int16_t k, int32_t code, int level, Candidate& c) {
    if (IsPolygonKind(k)) {
        PolyRec p;
        if (!PolyMemberGet(k, level, code / 100, p)) return false;
        std::array<Point, 7> v{};
        int n = 0;
        v[static_cast<size_t>(n++)] = {p.x[0], p.y[0]};
        for (size_t i = 1; i < p.x.size(); ++i) {
            if (p.x[i] == 0.0f || SamePointAt(p.x[i], p.y[i], p.x[0], p.y[0], 4)) break;
            v[static_cast<size_t>(n++)] = {p.x[i], p.y[i]};
        }
        const int e = code % 100;
        if (e < 1 || e > n) return false;
        const Point& a = v[static_cast<size_t>(e - 1)];
        const Point& b = v[static_cast<size_t>(e % n)];
        c.seg = {a.x, a.y, b.x, b.y};
        c.rec.x1 = a.x;
        c.rec.y1 = a.y;
        c.rec.x2 = b.x;
        c.rec.y2 = b.y;
        return true;
    }
    MemberRec m;
    const int32_t no = IsEdgeRectKind(k) ? code / 100 : code;
    if (MemberGet(k, level, no, m) == 0) return false;
    c.rec = m;
    if (!IsEdgeRectKind(k)) {
        c.seg = SegmentOf(m);
        c.line = true;
        return true;
    }
    switch (code % 100) {
        case 1:
            c.seg = {m.x1, m.y1, m.x1, m.y2};
            break;
        case 2:
            c.seg = {m.x2, m.y1, m.x2, m.y2};
            break;
        case 3:
            c.seg = {m.x1, m.y1, m.x2, m.y1};
            break;
        case 4:
            c.seg = {m.x1, m.y2, m.x2, m.y2};
            break;
        default:
            return false;
    }
    return true;
}

// The crossing of the two lines through the segments; false when parallel.
bool LinesCross(const SegmentRec& p, const SegmentRec& q, float& x, float& y) {
    float a1 = 0, b1 = 0, c1 = 0, a2 = 0, b2 = 0, c2 = 0;
    LineCoefficients(p.x1, p.y1, p.x2, p.y2, a1, b1, c1);
    LineCoefficients(q.x1, q.y1, q.x2, q.y2, a2, b2, c2);
    float cx = 0, cy = 0;
    if (LineMeet(a1, b1, c1, a2, b2, c2, cx, cy) == 0) return false;
    x = cx;
    y = cy;
    return true;
}

}  // namespace

int16_t CadIn::SnapPoint(float& x, float& y, float px, float py, bool preview) {
    const CadInputState& in = input_;
    std::vector<int16_t> kinds, below;
    LevelKindList(kaiNo_, kinds, below);
    MemberPointSnap(x, y, plan.gridPitX, plan.gridPitY, pointTolerance, kaiNo_, kinds, below);
    const float fx = GosaSnap(0, x), fy = GosaSnap(1, y);
    bool cross = false;
    if (in.snapMode == 3) {
        cross = true;
    } else if (in.snapMode == 1) {
        x = fx;
    } else if (in.snapMode == 2) {
        y = fy;
    } else if (in.deg45 == 4) {
        Deg45Apply(x, y);
    } else if (in.crossSnap != 0 || ui.ButtonPressed(kBar2, "cut")) {
        cross = true;
    } else {
        x = fx;
        y = fy;
    }
    if (!cross) return 1;
    int16_t found = 0;
    try {
        found = SnapCrossCalc(x, y, px, py, preview);
    } catch (const std::exception&) {
        if (!preview) MsgBox("SnapCrossCalc Error");
        found = 0;
    }
    if (found == 0) {
        x = fx;
        y = fy;
        return 1;
    }
    // A crossing within 3 mm of an axis fraction is taken as the fraction.
    const float dx = RoundTo(x - fx, 4), dy = RoundTo(y - fy, 4);
    if (dx != 0 && std::fabs(dx) < 0.003f) x = fx;
    if (dy != 0 && std::fabs(dy) < 0.003f) y = fy;
    return 1;
}

void CadIn::Deg45Apply(float& x, float& y) { Deg45Fit(x, y); }

void CadIn::Deg45Fit(float& x, float& y) {
    const CadInputState& in = input_;
    if (in.deg45 != 4 || in.count < 1) return;
    const float dx = x - in.x1, dy = y - in.y1;
    if (RoundTo(dx, 2) == 0) {
        x = in.x1;
        return;
    }
    const float r = std::fabs(dy / dx);
    if (r > 2.4f) {
        x = in.x1;
    } else if (r > 0.42f) {
        const float e = std::min(std::fabs(dx), std::fabs(dy));
        x = in.x1 + (dx < 0 ? -e : e);
        y = in.y1 + (dy < 0 ? -e : e);
    } else {
        y = in.y1;
    }
}

int16_t CadIn::SnapCrossCalc(float& x, float& y, float ax, float ay, bool preview) {
    std::vector<int16_t> kinds, below;
    LevelKindList(kaiNo_, kinds, below);
    std::vector<NearMember> near;
    if (NearMembersList(x, y, kinds, kaiNo_, 0, 0, near) == 0) return 0;
    std::vector<Candidate> list;
    for (const NearMember& n : near) {
        Candidate c;
        c.near = n;
        if (CandidateSegment(n.kind, n.code, kaiNo_, c)) list.push_back(c);
    }
    if (list.empty()) return 0;
    // Pieces of one line count once: of a collinear pair the one not of the
    // current kind goes, or the second when both or neither are.
    if (list.size() > 2) {
        for (size_t i = 0; i < list.size(); ++i) {
            for (size_t j = i + 1; j < list.size();) {
                if (std::abs(SegmentRelationRec(list[i].seg, list[j].seg)) <= 6) {
                    ++j;
                    continue;
                }
                const bool iCurrent = list[i].near.kind == member_;
                const bool jCurrent = list[j].near.kind == member_;
                if (iCurrent == jCurrent || iCurrent) {
                    list.erase(list.begin() + static_cast<std::ptrdiff_t>(j));
                } else {
                    list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
                    j = i + 1;
                }
            }
        }
    }
    if (input_.deg45 == 4) {
        const Candidate* best = nullptr;
        float distance = 1000;
        for (const Candidate& c : list)
            if (c.near.distance < distance) {
                distance = c.near.distance;
                best = &c;
            }
        if (!best || !best->line) return 0;
        return LinesCross(best->seg, {ax, ay, x, y}, x, y) ? 1 : 0;
    }
    if (list.size() != 2) return 0;
    float cx = 0, cy = 0;
    if (!LinesCross(list[0].seg, list[1].seg, cx, cy)) return 0;
    x = cx;
    y = cy;
    if (preview) return 1;
    // The member of the current kind first.
    const bool firstCurrent = list[0].near.kind == member_;
    const bool secondCurrent = list[1].near.kind == member_;
    if (firstCurrent || secondCurrent) {
        const Candidate& a = firstCurrent ? list[0] : list[1];
        const Candidate& b = firstCurrent ? list[1] : list[0];
        const char* mode = ui.ButtonPressed(kBar2, "cut")     ? "cut"
                           : ui.ButtonPressed(kBar2, "cross") ? "cross"
                                                              : nullptr;
        if (mode) CrossCutConfirm(a.near.code, b.near.code, a.rec, b.rec, x, y, mode);
    }
    return 1;
}

}  // namespace zel
