#include "model/vqcad.h"

#include <cmath>
#include <exception>

#include "common/edit_history.h"
#include "common/numrules.h"
#include "model/member_lookup.h"
#include "model/member_text.h"
#include "model/model_store.h"
#include "platform/platform.h"

namespace zel {

namespace {

bool IsPointKind(int k) { return k == kind::kColm || k == kind::kTuka || k == kind::kTempPoint; }

bool SameAt3(float ax, float ay, float bx, float by) {
    return RoundHalfEvenF(ax - bx, 3) == 0.0f && RoundHalfEvenF(ay - by, 3) == 0.0f;
}

int32_t WallEndFind(int k, int storey, float x, float y, int32_t skip, int16_t startOnly) {
    const MemberArray& a = gMembers.plain[static_cast<size_t>(k)];
    if (!a.HasLevel(storey)) return 0;
    for (int32_t i = 1; i <= a.Capacity(); ++i) {
        const MemberRec& w = a.At(storey, i);
        // Every slot is looked at; empty and deleted ones hold no wall.
        if (i == skip || !IsUsedSlot(w.x1)) continue;
        if (SamePoint(w.x1, w.y1, x, y)) return i;
        if (startOnly == 0 && SamePoint(w.x2, w.y2, x, y)) return i;
    }
    return 0;
}

// Moves the slots after no down one place and clears the last: the level
// keeps no hole that would end its list early.
template <typename Arr>
void CloseUp(Arr& a, int level, int32_t no) {
    for (int32_t i = no; i < a.Capacity(); ++i) a.At(level, i) = a.At(level, i + 1);
    a.At(level, a.Capacity()) = {};
}

std::string Line(int k, const std::string& text) { return std::to_string(k) + "/" + text; }

// Text after the first occurrence of key: n characters (UTF-8 aware).
std::string CharsAfter(const std::string& s, const std::string& key, int n) {
    const size_t p = s.find(key);
    if (p == std::string::npos) return "";
    size_t i = p + key.size(), end = i;
    for (int c = 0; c < n && end < s.size(); ++c) {
        ++end;
        while (end < s.size() && (static_cast<unsigned char>(s[end]) & 0xC0) == 0x80) ++end;
    }
    return s.substr(i, end - i);
}

std::string Trim(const std::string& s) {
    const size_t b = s.find_first_not_of(' ');
    if (b == std::string::npos) return "";
    return s.substr(b, s.find_last_not_of(' ') - b + 1);
}

bool Has(const std::string& s, const std::string& key) { return s.find(key) != std::string::npos; }

void Refuse(int storey, int32_t colm, const char* wallName, int32_t wall) {
    MsgBox(std::to_string(storey) + "F No." + std::to_string(colm) + "の柱は、" + wallName +
               " No." + std::to_string(wall) + " 付きの柱です。\r\n先に" + wallName +
               "を削除ください",
           kCritical, "柱削除");
}

// Deletes the column standing at a wall end unless another wall ends there.
// Answers the column's text, or "" when none was deleted.
std::string WallEndColumnDelete(int k, int storey, int32_t wallNo, float x, float y) {
    const int other = k == kind::kEwall ? kind::kPEwall : kind::kEwall;
    if (WallEndFind(k, storey, x, y, wallNo, 0) != 0) return "";
    if (WallEndFind(other, storey, x, y, 0, 0) != 0) return "";
    // On storey 1 of a mixed structure the column search answers RC columns.
    if (storey == 1 && gModel.MixStructureKind != 0) return "";
    const int32_t c = ColmAtPoint(x, y, storey);
    MemberRec col;
    if (c == 0 || MemberGet(kind::kColm, storey, c, col) != 1) return "";
    const std::string text = Line(kind::kColm, MemberText(static_cast<int16_t>(storey), c, col));
    col.x1 = kDeletedX;
    MemberSet(kind::kColm, storey, c, col);
    MemberSort(kind::kColm, 0);
    return text;
}

}  // namespace

bool MemberEndPoints(int k, int level, int32_t no, float& x1, float& y1, float& x2, float& y2) {
    x1 = y1 = x2 = y2 = 0;
    if (k >= 47 && k <= 56) return false;
    try {
        MemberRec m;
        if (MemberGet(k, level, no, m) != 1) return false;
        x1 = m.x1;
        y1 = m.y1;
        if (IsPointKind(k)) {
            x2 = m.x1;
            y2 = m.y1;
        } else {
            x2 = m.x2;
            y2 = m.y2;
        }
        return x1 > 0.0f;
    } catch (const std::exception&) {
        return false;
    }
}

int32_t MemberFindByXY(int k, int level, float x1, float y1, float x2, float y2) {
    if (!IsPlainKind(k)) return 0;
    const MemberArray& a = gMembers.plain[static_cast<size_t>(k)];
    if (k == kind::kZoning) level = 1;
    if (!a.HasLevel(level)) return 0;
    for (int32_t i = 1; i <= a.Capacity(); ++i) {
        const MemberRec& m = a.At(level, i);
        if (IsEmptySlot(m.x1)) break;
        if (IsUsedSlot(m.x1) && SameAt3(m.x1, m.y1, x1, y1) && SameAt3(m.x2, m.y2, x2, y2))
            return i;
    }
    return 0;
}

int32_t EwallEndFind(int storey, float x, float y, int32_t skip, int16_t startOnly) {
    return WallEndFind(kind::kEwall, storey, x, y, skip, startOnly);
}

int32_t PEwallEndFind(int storey, float x, float y, int32_t skip, int16_t startOnly) {
    return WallEndFind(kind::kPEwall, storey, x, y, skip, startOnly);
}

int32_t ColumnFindOrAdd(int storey, float x, float y, int16_t, int16_t) {
    MemberArrayRedim(kind::kColm, 1);
    MemberArray& a = MemberArrayRef(kind::kColm);
    if (!a.HasLevel(storey)) return 0;
    int32_t slot = 0;
    for (int32_t i = 1; i <= a.Capacity() && slot == 0; ++i) {
        const MemberRec& c = a.At(storey, i);
        if (IsUsedSlot(c.x1) && SamePoint(c.x1, c.y1, x, y)) slot = i;
    }
    for (int32_t i = 1; i <= a.Capacity() && slot == 0; ++i) {
        MemberRec& c = a.At(storey, i);
        if (IsEmptySlot(c.x1)) {
            slot = i;
        } else if (IsDeletedSlot(c.x1)) {
            // A deleted column's values (through-column partner, head
            // offsets) must not pass to the new one.
            c = MemberRec{};
            slot = i;
        }
    }
    if (slot == 0) slot = a.Capacity() + 1;
    MemberRec c;
    MemberGet(kind::kColm, storey, slot, c);
    c.x1 = x;
    c.y1 = y;
    MemberSet(kind::kColm, storey, slot, c);
    return slot;
}

void DeleteSet(int k, int level, int32_t no, int16_t delStartColm, int16_t delEndColm,
               int16_t recordUndo) {
    if (no < 1) return;
    try {
        std::string undo;
        if (IsPlainKind(k)) {
            const int lv = k == kind::kZoning ? 1 : level;
            MemberRec m;
            if (MemberGet(k, lv, no, m) != 1 || !IsUsedSlot(m.x1)) return;
            undo = Line(k, MemberText(static_cast<int16_t>(level), no, m));
            switch (k) {
                case kind::kColm: {
                    if (const int32_t w = EwallEndFind(level, m.x1, m.y1, 0, 0)) {
                        Refuse(level, no, "耐力壁", w);
                        return;
                    }
                    if (const int32_t w = PEwallEndFind(level, m.x1, m.y1, 0, 0)) {
                        Refuse(level, no, "準耐力壁", w);
                        return;
                    }
                    m.x1 = kDeletedX;
                    MemberSet(k, level, no, m);
                    break;
                }
                case kind::kEwall:
                case kind::kPEwall: {
                    const MemberRec wall = m;
                    if (delStartColm != 0) {
                        const std::string c = WallEndColumnDelete(k, level, no, wall.x1, wall.y1);
                        if (!c.empty()) undo += "\r\n" + c;
                    }
                    if (delEndColm != 0) {
                        const std::string c = WallEndColumnDelete(k, level, no, wall.x2, wall.y2);
                        if (!c.empty()) undo += "\r\n" + c;
                    }
                    m.x1 = kDeletedX;
                    MemberSet(k, level, no, m);
                    break;
                }
                case kind::kMune:
                    CloseUp(MemberArrayRef(k), level, no);
                    gModel.DataChangedState = 2;
                    break;
                case kind::kEv:
                case kind::kRcColm:
                case kind::kRcGird:
                case kind::kEyuka:
                case kind::kEbalc:
                case kind::kEyane:
                case kind::kPload:
                case kind::kWload:
                case kind::kYukaGousei:
                case kind::kKaidan:
                case kind::kTempPoint:
                case kind::kTempLine:
                case kind::kZoning:
                    // Emptied, and the slots after it close up: an x1 of 0 in
                    // the middle would end the level's list for every scan
                    // and for the file writer.
                    CloseUp(MemberArrayRef(k), lv, no);
                    gModel.DataChangedState = 2;
                    break;
                default:  // beams, cantilevers, walls, struts, purlins, panels
                    m.x1 = kDeletedX;
                    MemberSet(k, level, no, m);
                    break;
            }
        } else if (IsPolygonKind(k)) {
            PolyRec p;
            if (!PolyMemberGet(k, level, no, p) || !IsUsedSlot(p.x[0])) return;
            undo = Line(k, PolyMemberText(static_cast<int16_t>(level), no, p));
            if (k == kind::kYanemem) {
                CloseUp(PolyArrayRef(k), level, no);
            } else {
                p.x[0] = kDeletedX;
                PolyMemberSet(k, level, no, p);
            }
            gModel.DataChangedState = 2;
        } else {
            return;
        }
        if (recordUndo > 0 && !undo.empty()) UndoPush(undo, "");
    } catch (const std::exception& e) {
        MsgBox(std::string("DeleteSet : ") + e.what());
    }
}

std::string HardwareLabelText(const std::string& t, const std::string& side,
                              const std::string& option) {
    const bool foundation = side == "f";
    const size_t slash = t.find('/');
    if (slash != std::string::npos) {
        std::string top = t.substr(0, slash);
        std::string foot = t.substr(slash + 1);
        for (std::string* part : {&top, &foot}) {
            const size_t p = part->find("(通");
            if (p != std::string::npos) *part = part->substr(p);
        }
        if (!option.empty()) {
            if (!foundation) {
                if (Has(top, "HP")) top = CharsAfter(top, "HP", 2);
                if (Has(foot, "HP")) foot = CharsAfter(foot, "HP", 2);
            } else {
                foot = Has(t, "TK") ? CharsAfter(t, "TK", 1) : t;
                top.clear();
            }
        } else if (foundation) {
            if (!Has(foot, "HD") && Trim(foot) != "+") foot.clear();
            top.clear();
        }
        if (top.empty() && !foot.empty() && !foundation) top = "---";
        if (!top.empty() && foot.empty()) foot = "---";
        if (foundation) return foot;
        if (top.empty() || foot.empty()) return "";
        return top + "/" + foot;
    }
    if (!foundation || Has(t, "HD") || Trim(t) == "+") {
        if (!t.empty() && t[0] == '`') return "";
        const size_t p = t.find("(通");
        if (p != std::string::npos) return t.substr(0, p) + "柱頭";
        return t;
    }
    return "";
}

}  // namespace zel
