// Column-end tension by the detailed method: every beam section over the
// walls of a wall line is a rigid lever on its columns; the overturning of
// the walls (with the storeys above) is resisted by the long-term loads of
// the section's columns, and each column adds the local effect of the walls
// beside it.
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "common/jobmsg.h"
#include "common/numrules.h"
#include "common/vqerror.h"
#include "common/vqmylib_text.h"
#include "horizontal/vqhorizon.h"
#include "model/cadfunc.h"
#include "model/member_lookup.h"
#include "model/member_search.h"
#include "model/model_store.h"
#include "model/vqcad.h"
#include "model/wooddata.h"
#include "project/project_data.h"
#include "project/vqgene.h"
#include "specs/hardware_links.h"
#include "walls/vqejiku.h"

namespace zel {

namespace {

bool Same3(double a, double b) { return RoundHalfEven(a - b, 3) == 0; }
bool AtPoint(float x1, float y1, float x2, float y2) { return Same3(x1, x2) && Same3(y1, y2); }
int32_t Whole(double v) { return static_cast<int32_t>(RoundHalfEven(v)); }
float R3(double v) { return static_cast<float>(RoundHalfEven(v, 3)); }

const char* DirText(int16_t d) { return d == 2 ? "X 方向" : "Y 方向"; }

}  // namespace

// One beam section under study.
struct VQHorizon::Section {
    std::vector<int32_t> columns, walls;  // walls[i] starts at columns[i]
    float v = 0, lwL = 0, lwR = 0, alpha = 0, beta = 0, gamma = 0;
    std::array<float, 3> hUpper{};
};

ColmTDURecord* VQHorizon::Tdu(int16_t storey, int32_t column) {
    if (storey < 1 || storey > 3) return nullptr;
    auto& v = tdu_[static_cast<size_t>(storey)];
    return column >= 1 && column < static_cast<int32_t>(v.size()) ? &v[static_cast<size_t>(column)]
                                                                  : nullptr;
}

const ColmTDURecord* VQHorizon::Tdu(int16_t storey, int32_t column) const {
    return const_cast<VQHorizon*>(this)->Tdu(storey, column);
}

int32_t VQHorizon::ColmTDU(int16_t storey, int16_t direction, int16_t sense, int32_t column,
                           int16_t selector, int16_t& braceCode) const {
    const ColmTDURecord* r = Tdu(storey, column);
    if (!r || (direction != 1 && direction != 2) || sense < 1 || sense > 2) return 0;
    const auto s = static_cast<size_t>(sense);
    const bool y = direction == 1;
    braceCode = static_cast<int16_t>(y ? r->braceY[s] : r->braceX[s]);
    const float v = selector == 1 ? (y ? r->tdY[s] : r->tdX[s]) : (y ? r->tuY[s] : r->tuX[s]);
    return Whole(v);
}

float VQHorizon::CV(int16_t storey, int16_t direction, int32_t column) const {
    const ColmTDURecord* r = Tdu(storey, column);
    if (!r || (direction != 1 && direction != 2)) return 0;
    return r->flag[static_cast<size_t>(direction)];
}

int32_t VQHorizon::MaxColmV(int16_t storey, int32_t column) const {
    const ColmTDURecord* r = Tdu(storey, column);
    if (!r) return 0;
    int32_t m = Whole(r->tdX[1]);
    for (float v : {r->tdX[2], r->tdY[1], r->tdY[2]}) m = std::max(m, Whole(v));
    return m;
}

// ---- the wall-line table ----

float VQHorizon::LinePos(int16_t slot, int16_t storey, int16_t direction, int16_t entry) const {
    const HorizonLineRec* r = HorizonLine(slot, storey, direction, entry);
    return r ? r->pos : 0.0f;
}

float VQHorizon::LineLd(int16_t slot, int16_t storey, int16_t direction, int16_t entry) const {
    const HorizonLineRec* r = HorizonLine(slot, storey, direction, entry);
    return r ? r->ld : 0.0f;
}

float VQHorizon::EwallLineLdSum(int16_t slot, int16_t storey, int16_t direction, int16_t entry,
                                int16_t& count) const {
    count = 0;
    const HorizonLineRec* first = HorizonLine(slot, storey, direction, entry);
    if (!first) return 0;
    float sum = 0;
    for (int16_t e = entry; e <= lineCount_; ++e) {
        const HorizonLineRec* r = HorizonLine(slot, storey, direction, e);
        if (r && Same3(r->pos, first->pos)) {
            sum += r->ld;
            ++count;
        }
    }
    return sum;
}

int16_t VQHorizon::EwallLineInRange(int16_t storey, int16_t direction, float lo, float hi,
                                    float at) const {
    const int16_t slot = SideSlot(direction, 1);
    for (int16_t e = 1; e <= lineCount_; ++e) {
        const HorizonLineRec* r = HorizonLine(slot, storey, direction, e);
        if (!r) continue;
        const double p = r->pos;
        if (RoundHalfEven(p - hi, 3) > 0) return 0;
        if ((RoundHalfEven(p - lo, 3) > 0 && RoundHalfEven(hi - p, 3) > 0) || Same3(p, at))
            return e;
    }
    return 0;
}

// ---- unit shears, H上 and allowable shears ----

int32_t VQHorizon::QeCalc(int16_t storey, int16_t direction, int16_t sense, std::string* text) {
    const LoadDirCase c = sense == 1 ? 1 : (direction == 1 ? 2 : 3);
    VQEJiku* jiku = links_ ? links_->Jiku() : nullptr;
    const float ew = jiku ? jiku->EWLength(storey, direction, c) : 0.0f;
    const int32_t eq = links_ ? links_->EQ(storey) : 0;
    // A storey without walls in that case has no unit shear.
    const int32_t qe = ew != 0 ? Whole(static_cast<double>(eq) / ew) : 0;
    if (text)
        *text = "    " + std::to_string(storey) + "F " + std::to_string(eq) + " / " +
                VQmyLib::ValFormat(ew, "0.000", 0, 0) + " = " + std::to_string(qe);
    return qe;
}

std::array<float, 3> VQHorizon::EwallHupper(int16_t entry, int16_t storey, int16_t direction,
                                            int16_t&) {
    std::array<float, 3> h{};
    const int16_t n = lineCount_;
    if (n == 0) {
        std::string text = "壁量計算　未計算";
        if (gModel.ZoneCalcOn != 0)
            text = "ゾーンNo." + std::to_string(gModel.CurrentZone + 1) + "の" + text;
        ErrNgMsg(text);
        return h;
    }
    if (storey >= gModel.TopStorey) return h;
    const VQGene* gene = owner_ ? owner_->Gene() : nullptr;
    for (int16_t s = 1; s <= 2; ++s) {
        const int16_t t = SideSlot(direction, s);
        const float b = LinePos(t, storey, direction, entry);
        int16_t g = 0;
        const float sumLd = EwallLineLdSum(t, storey, direction, entry, g);
        if (sumLd <= 0) continue;
        // Neighbour positions; a single line has none.
        float lo = b, hi = b;
        if (entry == n) {
        } else if (entry == 1) {
            hi = LinePos(t, storey, direction, 2);
        } else {
            hi = LinePos(t, storey, direction, static_cast<int16_t>(entry + 1));
            lo = LinePos(t, storey, direction, static_cast<int16_t>(entry - 1));
            if (lo == 0) lo = b;
        }
        if (entry > 1 && hi == 0) hi = b;
        const double qmq = Whole(static_cast<double>(QeCalc(storey, direction, s)) * sumLd);
        double moment = 0;
        for (int16_t j = gModel.TopStorey; j > storey; --j) {
            const int16_t e = EwallLineInRange(j, direction, lo, hi, b);
            if (e == 0) continue;
            const double qij =
                static_cast<double>(QeCalc(j, direction, s)) * LineLd(t, j, direction, e);
            const float hj =
                gene ? gene->FLHeight(j) : gModel.StoreyHeights[static_cast<size_t>(j)];
            moment += qij * 1.0 * hj;
        }
        // Without a storey shear there is no lever arm of the storeys above.
        h[static_cast<size_t>(s)] = qmq != 0 ? static_cast<float>(moment / qmq) : 0.0f;
    }
    return h;
}

float VQHorizon::EwallQa(int16_t storey, int32_t wall, int16_t sense) {
    if (wall == 0) return 0;
    VQEJiku* jiku = links_ ? links_->Jiku() : nullptr;
    if (!jiku) return 0;
    MemberRec w;
    const int kindCode = wall > 0 ? kind::kEwall : kind::kPEwall;
    if (!MemberGet(kindCode, storey, std::abs(wall), w)) return 0;
    float m = 0;
    if (wall < 0) {
        m = jiku->HinEWValue(storey, -wall);
    } else {
        m = jiku->EwallBairituGet(CInt(w.p1), static_cast<int16_t>(std::abs(sense)), storey, wall);
        if (const int32_t q = PEwallAlongEwall(storey, wall); q > 0) {
            m += jiku->HinEWValue(storey, q);
            if (m > 7.0f) ErrFatalMsg("壁倍率が 7.0 を超えている", "エラーメッセージ");
        }
    }
    if (sense <= 0) return m * 1960.0f;
    return m * 1960.0f * PointDistance(w.x1, w.y1, w.x2, w.y2);
}

// ---- beams, columns and walls of a line ----

int16_t VQHorizon::Ewall_Gerd(int16_t level, int16_t direction, float position,
                              std::vector<int32_t>& beams) const {
    MemberRec probe;
    if (direction == 1) {
        probe.x1 = probe.x2 = position;
        probe.y2 = 100;
    } else {
        probe.y1 = probe.y2 = position;
        probe.x2 = 100;
    }
    int16_t count = 0;
    EachUsedMember(kind::kGird, level, [&](int32_t i, const MemberRec& g) {
        if (std::abs(MemberRelation(probe, g)) > 6) {
            beams.push_back(i);
            ++count;
        }
    });
    return count;
}

int16_t VQHorizon::GirdColmWall(int16_t level, int32_t beam, std::vector<int32_t>& columns,
                                std::vector<int32_t>& walls) {
    columns.clear();
    walls.clear();
    const int16_t k = static_cast<int16_t>(level - 1);
    MemberRec g;
    if (level <= gModel.FirstWoodStorey || !MemberGet(kind::kGird, level, beam, g)) return 0;
    const int16_t dir = MemberDirection(g);
    if (dir == 1) {
        g.y1 -= 0.005f;
        g.y2 += 0.005f;
    } else {
        g.x1 -= 0.005f;
        g.x2 += 0.005f;
    }
    ColumnsOnLine(g.x1, g.y1, g.x2, g.y2, k, columns);
    if (columns.size() <= 1) return 0;
    VQEJiku* jiku = links_ ? links_->Jiku() : nullptr;
    int16_t taken = 0;
    int32_t lastWall = 0, lastQuasi = 0;
    // A wall of the beam's direction starting at the point; one of another
    // direction is passed over once.
    auto find = [&](int kindCode, float x, float y, int32_t& last) -> int32_t {
        auto search = kindCode == kind::kEwall ? EwallEndFind : PEwallEndFind;
        MemberRec w;
        int32_t n = search(k, x, y, last, 1);
        if (n == 0) return 0;
        if (MemberGet(kindCode, k, n, w) && MemberDirection(w) == dir) return n;
        last = n;
        n = search(k, x, y, last, 1);
        if (n == 0) return 0;
        return MemberGet(kindCode, k, n, w) && MemberDirection(w) == dir ? n : -1;
    };
    for (size_t i = 0; i + 1 < columns.size(); ++i) {
        MemberRec c;
        MemberGet(kind::kColm, k, columns[i], c);
        int32_t w = find(kind::kEwall, c.x1, c.y1, lastWall);
        if (w == 0) {
            const int32_t q = find(kind::kPEwall, c.x1, c.y1, lastQuasi);
            w = q > 0 && jiku && jiku->HinEWValue(k, q) > 0 ? -q : 0;
        } else if (w < 0) {
            w = 0;
        }
        walls.push_back(w);
        if (w != 0) ++taken;
    }
    return taken;
}

bool VQHorizon::CrossWeightRange(int16_t direction, int16_t level, float x, float y, int16_t entry,
                                 int16_t last, int16_t walls, MemberRec& band) {
    const int16_t k = static_cast<int16_t>(level - 1);
    const float h = direction == 1 ? y : x;
    const int16_t other = static_cast<int16_t>(3 - direction);
    const int16_t slotOther = SideSlot(other, 1), slot = SideSlot(direction, 1);
    bool found = false;
    for (int16_t e = 1; e <= lineCount_ && !found; ++e) {
        const HorizonLineRec* r = HorizonLine(slotOther, k, other, e);
        found = r && Same3(r->pos, h);
    }
    if (!found) return false;
    auto p = [&](int16_t e) { return LinePos(slot, k, direction, e); };
    const bool f = walls < 2;
    auto low = [&](int16_t m) {
        return f ? p(m - 1) + 0.75f * (p(m) - p(m - 1)) : (p(m - 1) + p(m)) / 2;
    };
    auto high = [&](int16_t m) { return f ? p(m) + (p(m + 1) - p(m)) / 4 : (p(m) + p(m + 1)) / 2; };
    float lo = 0, hi = 0;
    if (entry == 1) {
        lo = p(1);
        hi = high(1);
    } else if (entry == last) {
        lo = low(last);
        hi = p(last);
    } else {
        lo = low(entry);
        hi = high(entry);
    }
    band = MemberRec{};
    if (direction == 1) {
        band.x1 = lo, band.y1 = h, band.x2 = hi, band.y2 = h;
    } else {
        band.x1 = h, band.y1 = lo, band.x2 = h, band.y2 = hi;
    }
    // Clipped to the orthogonal beam (or pair of beams) through the point.
    int32_t second = 0;
    const int32_t first = GirdCrossAtPoint(level, x, y, direction, second);
    MemberRec g1, g2;
    if (first == 0 || !MemberGet(kind::kGird, level, first, g1)) return true;
    if (second == 0 || !MemberGet(kind::kGird, level, second, g2)) g2 = g1;
    const bool alongX = direction == 1;
    float a = alongX ? g1.x1 : g1.y1, z = alongX ? g2.x2 : g2.y2;
    if (f) {
        const float mid = (a + z) / 2;
        if (Same3(g1.x1, band.x1) && Same3(g1.y1, band.y1))
            z = mid;
        else if (!Same3(g1.x1, band.x1))
            a = mid;
    }
    float& s = alongX ? band.x1 : band.y1;
    float& t = alongX ? band.x2 : band.y2;
    if (s < a) s = a;
    if (t > z) t = z;
    return true;
}

float VQHorizon::CounterWeight(int16_t level, int32_t beam, int16_t entry, int16_t direction,
                               const std::vector<int32_t>& cols, float& lwL, float& lwR,
                               float& alpha, float& beta, float& gamma, int16_t orthogonal,
                               int16_t walls, int16_t) {
    const int16_t k = static_cast<int16_t>(level - 1);
    const size_t n = cols.size();
    lwL = lwR = alpha = beta = gamma = 0;
    if (n < 2) return 0;
    auto ln = [&](int32_t c) { return links_ ? links_->ColmLN(13, k, c) : 0; };
    const int16_t slot = SideSlot(direction, 1);
    int16_t last = 0;
    for (int16_t e = 1; e <= lineCount_; ++e)
        if (LineLd(slot, k, direction, e) > 0) last = e;

    MemberRec g;
    MemberGet(kind::kGird, level, beam, g);
    auto wallAlong = [&](int32_t b, bool atStart) {
        MemberRec o;
        if (b < 1 || !MemberGet(kind::kGird, level, b, o)) return false;
        const bool joined =
            atStart ? AtPoint(o.x2, o.y2, g.x1, g.y1) : AtPoint(o.x1, o.y1, g.x2, g.y2);
        return joined && EwallAlongMember(k, o) > 0;
    };
    const int32_t a = wallAlong(beam - 1, true) ? 2 : 1;
    const int32_t o = wallAlong(beam + 1, false) ? 2 : 1;

    MemberRec c1, cn;
    MemberGet(kind::kColm, k, cols.front(), c1);
    MemberGet(kind::kColm, k, cols.back(), cn);
    bool wsSet = false, weSet = false;
    double ws = 0, we = 0, sumS = 0, sumE = 0;
    auto ends = [&](float px, float py, const MemberRec& endColm, int32_t divisor, bool& set,
                    double& own, double& others) {
        if (orthogonal != 1 || !AtPoint(endColm.x1, endColm.y1, px, py)) return;
        MemberRec band;
        if (!CrossWeightRange(direction, level, px, py, entry, last, walls, band)) return;
        // Lengthened by 0.005 m at both ends.
        const float len = PointDistance(band.x1, band.y1, band.x2, band.y2);
        float ux = 0, uy = 0;
        if (len > 0) {
            ux = (band.x2 - band.x1) / len * 0.005f;
            uy = (band.y2 - band.y1) / len * 0.005f;
        }
        std::vector<int32_t> on;
        ColumnsOnLine(band.x1 - ux, band.y1 - uy, band.x2 + ux, band.y2 + uy, k, on);
        for (int32_t c : on) {
            MemberRec m;
            MemberGet(kind::kColm, k, c, m);
            int32_t w = Whole(static_cast<double>(ln(c)) / divisor);
            const bool atP = AtPoint(m.x1, m.y1, px, py);
            if (walls > 1 && !atP &&
                (AtPoint(m.x1, m.y1, band.x1, band.y1) || AtPoint(m.x1, m.y1, band.x2, band.y2)))
                w = Whole(w / 2.0);
            if (atP) {
                own = w;
                set = true;
            } else {
                others += w;
            }
        }
    };
    ends(g.x1, g.y1, c1, a, wsSet, ws, sumS);
    ends(g.x2, g.y2, cn, o, weSet, we, sumE);
    if (!wsSet) ws = Whole(static_cast<double>(ln(cols.front())) / a);
    if (!weSet) we = Whole(static_cast<double>(ln(cols.back())) / o);

    std::vector<double> x(n);
    for (size_t j = 0; j < n; ++j) {
        MemberRec c;
        MemberGet(kind::kColm, k, cols[j], c);
        x[j] = PointDistance(c1.x1, c1.y1, c.x1, c.y1);
    }
    const double L = x[n - 1];
    double al = 0, be = 0, ga = 0;
    for (size_t j = 0; j < n; ++j) {
        al += x[j];
        be += L - x[j];
        ga += x[j] * (L - x[j]);
    }
    double v = 0, moment = 0, carried = 0;
    for (size_t j = 0; j + 1 < n; ++j) {
        double w = carried;
        if (j == 0) w += ws + sumS;
        if (j + 2 == n) {
            w += sumE + we;
        } else {
            carried = Whole(ln(cols[j + 1]) / 2.0);
            w += carried;
        }
        const double at = (x[j] + x[j + 1]) / 2;
        v += w;
        moment += w * at;
    }
    alpha = static_cast<float>(al);
    beta = static_cast<float>(be);
    gamma = static_cast<float>(ga);
    if (v != 0) {
        lwL = static_cast<float>(moment / v);
        lwR = static_cast<float>(L - lwL);
    }
    return static_cast<float>(v);
}

// ---- the run ----

void VQHorizon::ColumnForces(int16_t k, int16_t d, int16_t s, const Section& sec) {
    const int n = static_cast<int>(sec.columns.size());
    double q = 0;
    for (int32_t w : sec.walls) q += EwallQa(k, w, s);
    if (q <= 0) return;
    float lwL = sec.lwL, lwR = sec.lwR;
    if (s == 2) std::swap(lwL, lwR);
    const double al = R3(sec.alpha), be = R3(sec.beta), ga = R3(sec.gamma);
    const double hu = R3(sec.hUpper[static_cast<size_t>(s)]);
    const double L = R3(lwL), R = R3(lwR);
    q = R3(q);
    const VQGene* gene = owner_ ? owner_->Gene() : nullptr;
    const double hk = gene ? gene->FLHeight(k) : gModel.StoreyHeights[static_cast<size_t>(k)];
    const double A = hk / 2 + hu;
    const double D = al * be - n * ga;
    if (D == 0) return;
    const double V = sec.v;
    const double k1 = (V * (be - n * R) + q * n * A) / D;
    const double k0 = (-V * (L * be - ga) - q * A * be) / D;
    MemberRec ref;
    MemberGet(kind::kColm, k, s == 1 ? sec.columns.back() : sec.columns.front(), ref);
    auto wallAt = [&](int b) {
        return b >= 1 && b <= n - 1 ? sec.walls[static_cast<size_t>(b - 1)] : 0;
    };
    for (int b = 1; b <= n; ++b) {
        MemberRec c;
        MemberGet(kind::kColm, k, sec.columns[static_cast<size_t>(b - 1)], c);
        const double liR = PointDistance(ref.x1, ref.y1, c.x1, c.y1);
        const int32_t loadSide = s == 1 ? wallAt(b) : wallAt(b - 1);
        const int32_t nearSide = s == 1 ? wallAt(b - 1) : wallAt(b);
        double qa2 = 0, qa1 = 0;
        int16_t brace = 0;
        MemberRec lw;
        const bool loadWall = loadSide > 0 && MemberGet(kind::kEwall, k, loadSide, lw);
        if (loadWall) {
            qa2 = Whole(EwallQa(k, loadSide, static_cast<int16_t>(-s)) * hk / 2);
            brace = CInt(lw.p2);
        }
        if (nearSide > 0) qa1 = Whole(EwallQa(k, nearSide, static_cast<int16_t>(-s)) * hk / 2);
        const double td = Whole((qa2 - qa1) + k1 * liR + k0);
        const double tu = td - 2 * (qa2 - qa1);
        ColmTDURecord* r = Tdu(k, sec.columns[static_cast<size_t>(b - 1)]);
        if (!r) continue;
        const auto si = static_cast<size_t>(s);
        if (d == 2) {
            r->tdX[si] += static_cast<float>(td);
            r->tuX[si] += static_cast<float>(tu);
            r->braceX[si] = brace;
        } else {
            r->tdY[si] += static_cast<float>(td);
            r->tuY[si] += static_cast<float>(tu);
            r->braceY[si] = brace;
        }
        if (loadWall && brace > 0 && MemberDirection(lw) == d) {
            const bool top = brace == 3 || (brace == 2 && AtPoint(c.x1, c.y1, lw.x1, lw.y1)) ||
                             (brace == 1 && AtPoint(c.x1, c.y1, lw.x2, lw.y2));
            if (top) r->flag[static_cast<size_t>(d)] = 3;
        }
    }
}

void VQHorizon::SHDKaiCalc(int16_t k, int16_t d) {
    const int16_t n = lineCount_;
    const int16_t slot = SideSlot(d, 1);
    const int16_t orthogonal = owner_ ? owner_->CalcCondition_KanamonoN() : int16_t{0};
    for (int16_t l = 1; l <= n;) {
        JobMsgShow("柱接合金物詳細設計法による検討", std::to_string(k) + "階   " + DirText(d),
                   "耐力壁線別検討  " + std::to_string(l) + "  ---> " + std::to_string(n));
        int16_t g = 0;
        const float sumLd = EwallLineLdSum(slot, k, d, l, g);
        const float b = LinePos(slot, k, d, l);
        if (sumLd > 0 && b > 0) {
            int16_t printFlag = 0;
            const std::array<float, 3> hu = EwallHupper(l, k, d, printFlag);
            std::vector<int32_t> beams;
            Ewall_Gerd(static_cast<int16_t>(k + 1), d, b, beams);
            for (int32_t beam : beams) {
                Section sec;
                const int16_t walls =
                    GirdColmWall(static_cast<int16_t>(k + 1), beam, sec.columns, sec.walls);
                if (sec.columns.size() < 2 || walls == 0) continue;
                sec.hUpper = hu;
                sec.v =
                    CounterWeight(static_cast<int16_t>(k + 1), beam, l, d, sec.columns, sec.lwL,
                                  sec.lwR, sec.alpha, sec.beta, sec.gamma, orthogonal, walls, 0);
                if (sec.v == 0) {
                    // Without vertical load the lever arm is undefined.
                    ErrNgMsg(std::to_string(k) + "階 " + DirText(d) + " 壁線" + std::to_string(l) +
                             " : 梁区間の柱に鉛直荷重がないため柱接合部の検討ができない");
                    continue;
                }
                for (int16_t s = 1; s <= 2; ++s) ColumnForces(k, d, s, sec);
            }
        }
        l = static_cast<int16_t>(l + (g > 1 ? g : 1));
    }
}

int16_t VQHorizon::SHDCalc(int16_t, intptr_t, const std::string&) {
    MemberArray cols;
    const int32_t capacity = std::max<int32_t>(0, MemberArrayGet(kind::kColm, cols, 0));
    for (auto& v : tdu_) v.assign(static_cast<size_t>(capacity) + 1, ColmTDURecord{});
    if (lineCount_ == 0) {
        int16_t flag = 0;
        EwallHupper(1, gModel.FirstWoodStorey, 1, flag);
        return 0;
    }
    for (int16_t k = gModel.TopStorey; k >= gModel.FirstWoodStorey; --k)
        for (int16_t d = 2; d >= 1; --d) SHDKaiCalc(k, d);
    return 0;
}

}  // namespace zel
