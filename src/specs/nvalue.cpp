// Column-end joint hardware by the N-value method: the difference of the
// wall multipliers on both sides of a column with the brace corrections
// (A), the coefficient of its place in the storey outline (B) and the
// deduction of the load that holds it down (L), storey by storey, with the
// hardware chosen from the joint-hardware list and SHD.100.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "common/numrules.h"
#include "common/report_chapter.h"
#include "common/vqerror.h"
#include "common/vqmylib_text.h"
#include "model/member_lookup.h"
#include "model/model_store.h"
#include "model/outline_loops.h"
#include "model/polygon.h"
#include "model/vqcad.h"
#include "model/wooddata.h"
#include "specs/hardware_links.h"
#include "specs/vqshd.h"
#include "walls/vqejiku.h"

namespace zel {

namespace {

constexpr const char* kCrLf = "\r\n";

std::string F1(float v, int width = 0) {
    return VQmyLib::ValFormat(v, "0.0", width, width > 0 ? 2 : 0);
}
std::string F3(float v) { return VQmyLib::ValFormat(v, "0.000", 0, 0); }

// Brace correction of one brace by its kind: 15x90 and steel bars none.
float BraceC(int16_t kind) {
    // Only a brace with no partner across the column uses these values; its caller applies the
    // sign, plus for a top at the column and minus for a foot. Kinds not named here fall through
    // to 0.5.
    if (kind == kBrace15x90 || kind == kBraceSteelBar) return 0;
    return kind == kBrace90x90 ? 2.0f : 0.5f;
}

// Both braces with their tops at the column.
float BothHeads(int16_t e, int16_t s) {
    // The group number is the row and column of the table below. An unlisted kind gives -1, which
    // must be caught before indexing and yields no correction. Two 45x90 braces are both group 1,
    // so the correction is 1.0.
    auto group = [](int16_t k) {
        if (k == kBrace15x90 || k == kBraceSteelBar) return 0;
        if (k == kBrace30x90 || k == kBrace45x90) return 1;
        return k == kBrace90x90 ? 2 : -1;
    };
    static constexpr float kTable[3][3] = {{0, 0.5f, 2.0f}, {0.5f, 1.0f, 2.0f}, {2.0f, 2.5f, 4.0f}};
    const int r = group(e), c = group(s);
    return r < 0 || c < 0 ? 0.0f : kTable[r][c];
}

// One brace with its top and one with its foot at the column.
float HeadAndFoot(int16_t head, int16_t foot) {
    // Rows go by the brace with its top at the column, columns by the code of the one with its
    // foot there. Some entries are negative, so a pair can lower A: a steel bar top with foot code
    // 2 gives -0.5.
    static constexpr float kTable[4][5] = {{0, -0.5f, -0.5f, 2.0f, 0},
                                           {0.5f, 0.5f, 0, 1.5f, 0.5f},
                                           {0.5f, 0.5f, 0.5f, 1.5f, 0.5f},
                                           {2.0f, 1.5f, 1.5f, 2.0f, 2.0f}};
    // The row is computed as the kind code less 1, so the table depends on the numeric values and
    // order of the brace constants. Renumbering them would silently read other rows.
    const int r = head == kBrace15x90 || head == kBraceSteelBar ? 0
                  : head >= kBrace30x90 && head <= kBrace90x90  ? head - 1
                                                                : -1;
    if (r < 0 || foot < 1 || foot > 5) return 0;
    return kTable[r][foot - 1];
}

// Correction where a double-braced wall stands on one side and a single brace has its top at the
// column on the other; the argument is the kind of the single brace.
float Side(int16_t kind) {
    if (kind == kBrace30x90 || kind == kBrace45x90) return 0.5f;
    return kind == kBrace90x90 ? 2.0f : 0.0f;
}

// The wall codes hold bit 2 for X and bit 1 for Y, the same numbers that name a direction
// elsewhere.
bool Has(int16_t code, int16_t bit) { return (code & bit) != 0; }

}  // namespace

// B depends on the kind of place alone, L also on whether the storey is the group's top one. A
// caller can therefore ask for the top storey's smaller L by passing that storey: kind 1 gives L
// 0.4 there and 1.0 below.
void VQEJiku::ColmBLValue(int16_t storey, int16_t kind, float& b, float& l) const {
    const bool top = storey == TopStoreyOfGroup();
    if (kind == 1 || kind == 3) {
        b = kind == 1 ? 0.8f : 1.0f;
        l = top ? 0.4f : 1.0f;
    } else {
        b = 0.5f;
        l = top ? 0.6f : 1.6f;
    }
}

float VQEJiku::SujikaiHoseiValue(int16_t storey, int32_t endWall, int32_t startWall) {
    // A missing wall, or one without a brace, comes back as direction 0, and the sign of p2 is
    // dropped, so the cases below need only 0 to 3.
    auto brace = [&](int32_t wall, int16_t& kind, int16_t& dir) {
        kind = dir = 0;
        MemberRec w;
        if (wall <= 0 || !MemberGet(kind::kEwall, storey, wall, w)) return;
        kind = BraceKubun(CInt(w.p1));
        dir = kind == 0 ? int16_t{0} : static_cast<int16_t>(std::abs(CInt(w.p2)));
    };
    // Direction 1 puts the brace top at the column for the end wall but its foot there for the
    // start wall; 2 is the reverse and 3 is braced both ways. An end wall with a 45x90 brace and
    // no partner gives +0.5 for direction 1 and -0.5 for 2.
    int16_t ke = 0, de = 0, ks = 0, ds = 0;
    brace(endWall, ke, de);
    brace(startWall, ks, ds);
    if ((de == 0 || de == 3) && (ds == 0 || ds == 3)) return 0;
    if (de == 0) return ds == 1 ? -BraceC(ks) : ds == 2 ? BraceC(ks) : 0.0f;
    if (ds == 0) return de == 1 ? BraceC(ke) : de == 2 ? -BraceC(ke) : 0.0f;
    if (de == 2 && ds == 1) return 0;
    if (de == 1 && ds == 2) return BothHeads(ke, ks);
    if (de == 1 && ds == 1) return HeadAndFoot(ke, ks);
    // The arguments are swapped because here the start wall's brace has its top at the column, and
    // the table expects that one first.
    if (de == 2 && ds == 2) return HeadAndFoot(ks, ke);
    if (de == 3 && ds == 2) return Side(ks);
    if (ds == 3 && de == 1) return Side(ke);
    return 0;
}

// Finds A for both directions. The code tells which directions have a wall at all, which A cannot:
// equal walls on both sides give A = 0 but still set the bit, and the callers then still deduct L.
void VQEJiku::ColmWallAValue(int16_t storey, int32_t column, float& ax, float& ay, int16_t& code) {
    ax = ay = 0;
    code = 0;
    SideList at{};
    EwallAtColm(storey, column, at, 4);
    auto m = [&](int32_t wall) {
        MemberRec w;
        if (wall <= 0 || !MemberGet(kind::kEwall, storey, wall, w)) return 0.0f;
        float v = BraceValue(CInt(w.p1));
        // A wall marked -3 counts 1 less, never below 0, so 0.5 becomes 0. The sign matters here,
        // while the brace correction uses only the absolute value.
        if (w.p2 == -3.0f) v = std::max(v - 1.0f, 0.0f);
        return v;
    };
    if (at[1] || at[2]) {
        // The correction is added after the absolute difference, so A can go below 0. Multipliers
        // 4 and 2 with a correction of 0.5 give 2.5. Slot 2 is passed as the end wall and slot 1
        // as the start wall; swapping them would change the sign of a lone brace.
        ax = std::fabs(m(at[2]) - m(at[1])) + SujikaiHoseiValue(storey, at[2], at[1]);
        code |= 2;
    }
    if (at[3] || at[4]) {
        ay = std::fabs(m(at[4]) - m(at[3])) + SujikaiHoseiValue(storey, at[4], at[3]);
        code |= 1;
    }
}

// Looks for storey-2 columns that may load a point of storey 1. Returns -1 for one standing
// exactly there, otherwise the number found within a distance of 1; the list holds their numbers
// in both cases.
int16_t VQEJiku::UpperColmSearch(float x, float y, std::vector<int32_t>& list) const {
    list.clear();
    if (TopStoreyOfGroup() < 2) return 0;
    bool exact = false;
    EachUsedMemberWhile(kind::kColm, 2, [&](int32_t j, const MemberRec& c) {
        const double dx = std::fabs(c.x1 - x), dy = std::fabs(c.y1 - y);
        bool near = false;
        if (dx < 0.001 && dy < 0.001) {
            // An exact hit replaces the neighbours gathered so far and ends the walk. Unlike a
            // neighbour, it needs no wall end at its position.
            list = {j};
            exact = true;
            return false;
        }
        if (dx < 0.001)
            near = RoundHalfEven(dy - 1, 3) <= 0;
        else if (dy < 0.001)
            near = RoundHalfEven(dx - 1, 3) <= 0;
        else
            near = RoundHalfEven(std::sqrt(dx * dx + dy * dy) - 1, 3) <= 0;
        // The distance is rounded to three decimals before the test, so 1.0004 still counts as
        // near and 1.0006 does not. A neighbour without a wall end in storey 2 is passed over.
        if (near && (EwallEndFind(2, c.x1, c.y1, 0, 0) || PEwallEndFind(2, c.x1, c.y1, 0, 0)))
            list.push_back(j);
        return true;
    });
    if (exact) return -1;
    return static_cast<int16_t>(list.size());
}

int32_t VQEJiku::NValueMargin() const { return shd_ ? shd_->VtPlus() : 0; }

std::string VQEJiku::NValueKanamonoName(float n) {
    // The margin is a force, turned into an N value at 5300 per unit: a margin of 530 raises n by
    // 0.1. It affects only the choice of hardware, not the strength text below.
    const double x = NValueMargin() / 5300.0 + n;
    if (x <= 0) return "";
    // Takes the first entry strictly above x, not the smallest one, so the order of the list
    // decides. An entry exactly equal to x is not enough.
    for (int16_t i = 1; i <= SigutiCount(); ++i)
        if (const SigutiSpec* e = SigutiRecord(i); e && e->nValue > x) return e->name;
    // n is rounded first so that the printed product agrees with the printed factor: 6 gives 6.000
    // * 5.3 = 31.800.
    const float r = RoundHalfEvenF(n, 3);
    return "必要耐力 = " + F3(n) + " * 5.3 = " + F3(5.3f * r);
}

// Computes N for both directions and returns the larger, with the governing direction and the
// formula texts. Direction 0 means no wall acts on the column. The outlines of the storeys
// involved must be set beforehand, because B and L come from the column's place in them.
float VQEJiku::ColmNValueCalc(int16_t k, int32_t c, int16_t& direction, std::string& xText,
                              std::string& yText, int16_t traced) {
    direction = 0;
    xText.clear();
    yText.clear();
    const int16_t top = TopStoreyOfGroup();
    MemberRec col;
    if (!MemberGet(kind::kColm, k, c, col)) return 0;
    auto place = [&](int16_t storey, float x, float y) {
        return OutlinePointKind(w_.outline[static_cast<size_t>(storey)], x, y,
                                w_.outlineOrient[static_cast<size_t>(storey)]);
    };
    float nx = -9999, ny = -9999;
    const int16_t over = k == 1 ? (top < 2 ? int16_t{1} : ColmKaisuu(col.x1, col.y1)) : int16_t{0};
    float a1x = 0, a1y = 0;
    int16_t r = 0, f = 0;
    ColmWallAValue(k, c, a1x, a1y, r);
    float dedX = 0, dedY = 0;
    if (k == 2 || top == 1) {
        // Without a wall in either direction there is no N at all, rather than one of -L.
        if (r == 0) return 0;
        float b = 0, l = 0;
        ColmBLValue(top, place(k, col.x1, col.y1), b, l);
        // A direction without a wall has A = 0 and so N = -L, but its text stays empty. It can
        // still govern when the other direction's A is negative.
        nx = a1x * b - l;
        ny = a1y * b - l;
        if (Has(r, 2)) xText = F1(a1x, 4) + " * " + F1(b);
        if (Has(r, 1)) yText = F1(a1y, 4) + " * " + F1(b);
        dedX = dedY = l;
    } else {
        int32_t t = ColmPairNo(c, 1);
        float v2x = 0, v2y = 0, a2x = 0, a2y = 0, b2 = 0, l2 = 0;
        // Traced mode takes the upper storey's share from the wall-induced column forces.
        // Otherwise it comes from A and B of the storey-2 columns. Without links the forces are 0
        // and only the column's own walls count.
        if (traced > 0) {
            HardwareLinks* links = shd_ ? shd_->Links() : nullptr;
            auto vn = [&](int16_t cs, int16_t d) { return links ? links->ColmVN(cs, 1, d, c) : 0; };
            v2x = static_cast<float>(std::max(vn(1, 2), vn(2, 2))) / 1000.0f;
            v2y = static_cast<float>(std::max(vn(1, 1), vn(2, 1))) / 1000.0f;
            f = static_cast<int16_t>((v2x != 0 && v2x != a1x ? 2 : 0) +
                                     (v2y != 0 && v2y != a1y ? 1 : 0));
        } else {
            std::vector<int32_t> list;
            int32_t corner = 0;
            if (t == 0) {
                const int16_t found = UpperColmSearch(col.x1, col.y1, list);
                // True when an upper column has a storey-1 column of its own below it, and so need
                // not be carried by a neighbour.
                auto under = [&](int32_t j) {
                    MemberRec u;
                    return MemberGet(kind::kColm, 2, j, u) && ColmAtPoint(u.x1, u.y1, 1) != 0;
                };
                if (found == -1) {
                    t = list.front();
                } else if (found == 1) {
                    // A single neighbour with its own column below adds nothing here.
                    t = under(list.front()) ? 0 : list.front();
                } else if (found > 1) {
                    bool allUnder = true;
                    for (int32_t j : list) {
                        MemberRec u;
                        MemberGet(kind::kColm, 2, j, u);
                        if (place(2, u.x1, u.y1) == 1) corner = j;
                        allUnder = allUnder && under(j);
                    }
                    // Several neighbours are dropped only if every one has its own column below;
                    // one without is enough to keep the whole list in the search that follows.
                    t = allUnder ? 0 : list.front();
                }
            } else {
                list = {t};
            }
            if (t != 0) {
                int32_t ux = t, uy = t;
                for (int32_t j : list) {
                    float ax = 0, ay = 0;
                    int16_t code = 0;
                    ColmWallAValue(2, j, ax, ay, code);
                    bool raised = false;
                    // The maxima start at 0, so upper columns whose A is not above 0 in either
                    // direction contribute no second term. The two directions may take their A
                    // from different columns.
                    if (ax > a2x) {
                        a2x = ax;
                        ux = j;
                        raised = true;
                    }
                    if (ay > a2y) {
                        a2y = ay;
                        uy = j;
                        raised = true;
                    }
                    if (raised) f = code;
                }
                // One B serves both directions, taken from the column with the larger A, X winning
                // a tie. A candidate at a place of kind 1 overrides that choice.
                int32_t u = a2x + a2y == 0 ? t : (a2x >= a2y ? ux : uy);
                if (u > 0) {
                    if (corner != 0) u = corner;
                    MemberRec up;
                    MemberGet(kind::kColm, 2, u, up);
                    ColmBLValue(k, place(2, up.x1, up.y1), b2, l2);
                }
            }
        }
        const int16_t w = place(1, col.x1, col.y1);
        float b1 = 0, l = 0;
        ColmBLValue(1, w, b1, l);
        // Writes the terms before the deduction. Blanks stand in for a missing own or upper term
        // so that the report columns line up; an asterisk already in the text shows that the own
        // term was written.
        auto upper = [&](std::string& text, bool own, bool up, float a1, float v2, float a2) {
            if (own) text = F1(a1, 4) + " * " + F1(b1);
            if (up) {
                if (text.empty()) text = std::string(10, ' ');
                const bool star = text.find('*') != std::string::npos;
                if (traced > 0) {
                    text += !star || v2 > 0 ? " + " + F3(v2) : " - " + F3(std::fabs(v2));
                } else {
                    if (star)
                        text += a2 > 0 ? " + " + F1(a2) : " - " + F1(std::fabs(a2));
                    else
                        text += "   " + F1(a2);
                    text += " * " + F1(b2);
                }
            } else if (!text.empty()) {
                text += std::string(traced > 0 ? 8 : 12, ' ');
            }
        };
        upper(xText, Has(r, 2), Has(f, 2), a1x, v2x, a2x);
        upper(yText, Has(r, 1), Has(f, 1), a1y, v2y, a2y);
        // With a storey count of 1 for this column, L is taken as for storey 2, for instance 0.4
        // instead of 1.0 in a two-storey group. B does not change with the storey, so the texts
        // already written stay valid.
        if (over == 1) ColmBLValue(2, w, b1, l);
        dedX = dedY = l;
        float btop = 0, ltop = 0;
        ColmBLValue(2, w, btop, ltop);
        auto total = [&](std::string& text, bool own, bool up, float a1, float v2, float a2,
                         float& ded) {
            if (traced > 0) {
                if (up && !own) {
                    std::string v = F3(v2);
                    text = std::string(13, ' ') + VQmyLib::StrLenSet(v, 5);
                }
                if (own && up) return a1 * b1 + v2 - l;
                if (up) {
                    ded = ltop;
                    return v2 - ltop;
                }
                return own ? a1 * b1 - l : -9999.0f;
            }
            // With A1 = A2 = 2.5, both B 0.8 and L 1.0, N is 2 + 2 - 1 = 3. With upper walls only,
            // the upper column's L is deducted and handed back for the text. With neither, -9999
            // lets the other direction govern.
            if (own && up) return a1 * b1 + a2 * b2 - l;
            if (up) {
                ded = l2;
                return a2 * b2 - l2;
            }
            return own ? a1 * b1 - l : -9999.0f;
        };
        nx = total(xText, Has(r, 2), Has(f, 2), a1x, v2x, a2x, dedX);
        ny = total(yText, Has(r, 1), Has(f, 1), a1y, v2y, a2y, dedY);
    }
    auto close = [](std::string& text, float ded, float n) {
        if (text.empty()) return;
        text += " - " + F1(ded) + (n >= 0 ? " =  " : " = ") + F3(n);
    };
    close(xText, dedX, nx);
    close(yText, dedY, ny);
    if (r == 0 && f == 0) return 0;
    if (nx > ny)
        direction = 2;
    else if (ny > nx)
        direction = 1;
    else
        direction = Has(r, 2) ? 2 : 1;
    return std::max(nx, ny);
}

// One entry per column of the storey. The hardware label follows the governing direction only; the
// other direction is printed without it, and a column without walls gets dashes.
std::string VQEJiku::ColmNValueText(int16_t k, int16_t traced) {
    std::string out;
    EachUsedMemberWhile(kind::kColm, k, [&](int32_t i, const MemberRec& c) {
        int16_t dir = 0;
        std::string x, y;
        const float n = ColmNValueCalc(k, i, dir, x, y, traced);
        std::string line = "No." + VQmyLib::ValFormat(i, "#", 3, 2);
        std::string label = NValueKanamonoName(n);
        if (c.p1 < 0) label = "(通柱)" + label;
        const std::string arrow = label.empty() ? "" : " --> " + label;
        if (dir == 0) {
            line += "  ----";
        } else if (dir == 2) {
            if (!x.empty()) {
                line += "  X : " + x + arrow;
                if (!y.empty()) line += std::string(kCrLf) + "        Y : " + y;
            } else if (!y.empty()) {
                // Reached when X governs without having a wall. With A = -0.5, B 0.5 and L 0.6 in
                // Y, N is -0.85 there against -0.6 in X, so the label goes behind the only text
                // there is.
                line += "  Y : " + y + arrow;
            }
        } else {
            if (!x.empty()) line += "  X : " + x;
            if (!y.empty())
                line += (x.empty() ? "  Y : " : std::string(kCrLf) + "        Y : ") + y + arrow;
        }
        out += line + kCrLf;
        return true;
    });
    return out;
}

// Above 0 selects the traced calculation: the group has a second storey and storey 2 has kGird
// members.
int16_t VQEJiku::NValueTracedFlag() const {
    if (TopStoreyOfGroup() < 2) return 0;
    return static_cast<int16_t>(std::max<int32_t>(0, MemberCount(kind::kGird, 2)));
}

// Repeats the calculation for every column, top storey first, and records those with N above 0. It
// needs the same outlines and traced forces as the text, so it must run after they are set up.
bool VQEJiku::NValueShdFileWrite() {
    const int16_t traced = NValueTracedFlag();
    std::string text;
    for (int16_t n = TopStoreyOfGroup(); n >= FirstStorey(); --n)
        EachUsedMemberWhile(kind::kColm, n, [&](int32_t i, const MemberRec& c) {
            int16_t dir = 0;
            std::string x, y;
            const float v = ColmNValueCalc(n, i, dir, x, y, traced);
            if (v > 0)
                text += ShdFileRecord(n, i, (c.p1 < 0 ? "(通柱)" : "") + NValueKanamonoName(v));
            return true;
        });
    std::string error;
    if (ShdWorkFileWrite(kShdFile, text, error)) return true;
    ErrNgMsg(home::kRun, error);
    return false;
}

// Runs the whole calculation: traced forces, outlines, one text per storey, then the hardware
// file. The texts are indexed by storey number. Returns 0 when an outline fails, 10 for the traced
// method and 1 for the plain one.
int16_t VQEJiku::ColmKanamonoAns(std::vector<std::string>& texts) {
    const int16_t top = TopStoreyOfGroup(), first = FirstStorey();
    texts.assign(static_cast<size_t>(std::max<int16_t>(top, 0)) + 1, std::string());
    const int16_t traced = NValueTracedFlag();
    if (traced > 0)
        if (HardwareLinks* links = shd_ ? shd_->Links() : nullptr) links->CalcZaiEwv();
    w_.outlineOrient = {};
    // All outlines are set before the first column is calculated, because a storey-1 column also
    // looks up places in storey 2. One failure empties every text.
    for (int16_t k = top; k >= first; --k)
        if (!KaiOutlineSet(k)) {
            texts.assign(texts.size(), std::string());
            return 0;
        }
    for (int16_t k = first; k <= top; ++k)
        texts[static_cast<size_t>(k)] =
            std::string(k == 1 && top > 1 ? "計算式 = A1 * B1 + A2 * B2 - L"
                                          : "計算式 = A1 * B1 - L") +
            kCrLf + kCrLf + ColmNValueText(k, traced);
    // The result is not used: a failed write shows its own message, and the texts and return code
    // stand.
    NValueShdFileWrite();
    return traced > 0 ? 10 : 1;
}

}  // namespace zel
