// Default property values, the write of the fields into a row and its
// member, the one-field set over many rows and the initialisation of a
// kind's properties.
#include <algorithm>
#include <cmath>

#include "common/apptype.h"
#include "common/numrules.h"
#include "document/vqdezedado.h"
#include "editor/cadin.h"
#include "editor/property_panel.h"
#include "horizontal/vqhorizon.h"
#include "loads/roof_checks.h"
#include "members/vqbeam.h"
#include "model/model_store.h"
#include "model/wooddata.h"
#include "model/zone_assign.h"
#include "platform/platform.h"
#include "project/project_file.h"
#include "project/vqgene.h"

namespace zel {

namespace {

// These are the polygon forms of the area kinds, numbered 30 above their plain form: 47 belongs to
// 17 and 55 to 25. BaseKind takes the 30 off again, so 47 gives 17, while a kind outside 47 to 56
// comes back unchanged.
bool IsPolyAreaKind(int k) { return (k >= 47 && k <= 52) || k == 55 || k == 56; }
int BaseKind(int k) { return k >= 47 && k <= 56 ? k - 30 : k; }

// Entry n counts from 1 and the field within it from 0. A missing document, entry or field gives
// 0, and the number is rounded half to even, so 2.5 becomes 2.
float RcsG(int n, size_t field) {
    VQdezeDado* doc = Document();
    VQGene* g = doc ? doc->Gene() : nullptr;
    if (!g || n < 1 || static_cast<size_t>(n) > g->RCS_G().size()) return 0.0f;
    const std::vector<std::string> f = SplitFields(g->RCS_G()[static_cast<size_t>(n - 1)]);
    return field < f.size() ? static_cast<float>(RoundHalfEven(Val(f[field]))) : 0.0f;
}

// A hidden field counts as 0, so text left in it from another kind cannot reach a record.
float ShownValue(const CadIn& w, int k) { return FieldShown(w, k) ? FieldValue(w, k) : 0.0f; }

// Width and depth of a beam: the field, else the level's standard, else
// the editor's default below 105.
void BeamSizeDefaults(const CadIn& w, std::array<float, 5>& f) {
    // The test against 105 comes after the zero test and also catches entered values: a width of
    // 90 skips the level's standard, because it is not 0, and is then replaced by the editor's
    // default width. A species of 0 becomes 1.
    const PanelContext c = PanelNow(w);
    VQdezeDado* doc = Document();
    const VQBeam* b = doc ? doc->VQGird() : nullptr;
    if (f[0] == 0) f[0] = 1;
    if (f[1] == 0 && b) f[1] = b->KaiB(c.level);
    if (f[1] < 105) f[1] = w.memberDefaults.beamWidth;
    if (f[2] == 0 && b) f[2] = b->KaiD(c.level);
    if (f[2] < 105) f[2] = w.memberDefaults.beamDepth;
}

// Number 0 stands for no entry and yields 0, so PropertyInitialize can add two of these values
// without testing either.
float DiaphragmValue(int16_t n) {
    VQdezeDado* doc = Document();
    const VQHorizon* h = doc ? doc->VQHorizon() : nullptr;
    return h && n > 0 ? h->Value(n) : 0.0f;
}

// The selected rows, or every row with Shift.
std::vector<int32_t> RowsOf(const CadIn& w, int16_t shift) {
    // Rows count from 1. Only the lowest bit of the shift state is looked at, so other modifier
    // keys make no difference.
    if ((shift & 1) == 0) return w.list.SelectedRows();
    std::vector<int32_t> all;
    for (int32_t r = 1; r <= w.list.Count(); ++r) all.push_back(r);
    return all;
}

void MemberDesignOff(CadIn& w) { w.CalcmemberEnabled(0); }

}  // namespace

// ---- defaults ----

int16_t PropertyDefaultGet(CadIn& w, std::array<float, 5>& f, int16_t choice) {
    // Everything starts at 0 and a case fills only the values its kind uses. The array counts only
    // when the result is 1; a refusal under kind 3 returns 0 with values already in it.
    f = {};
    if (!Document()) return 0;
    const PanelContext c = PanelNow(w);
    const std::array<float, 7>& u =
        w.unitWeights;  // floor, balcony, roof, wall, handrail, EV, inner
    // With specification numbers in use the first property is such a number and not a weight, so
    // the default is 1 whatever unit weight was passed.
    auto weight = [&](float def) { return c.spec ? 1.0f : def; };
    switch (c.kind) {
        case 1:
        case 5:
        case 12:
        case 13:
        case 26:
        case 27:
        case 28:
            return 0;
        case 2:
            // On level 1 the sizes come from the ground beam defaults and the fields are not read.
            // In a mixed structure the zeros stay, yet the result is 1, so an initialisation then
            // writes zeros.
            if (c.level == 1) {
                if (!c.mixed) {
                    f[0] = w.memberDefaults.groundBeamWidth;
                    f[1] = w.memberDefaults.groundBeamHeight;
                }
                return 1;
            }
            f = {FieldValue(w, 0), ShownValue(w, 1), ShownValue(w, 2), 0, 0};
            BeamSizeDefaults(w, f);
            return 1;
        case 3: {
            // The mixed choice reads fields 1 and 2 of the first RCS_G entry; any other choice
            // reads the panel's fields and needs the species list enabled.
            if (choice == kChoiceMixed) {
                f[0] = RcsG(1, 1);
                f[1] = RcsG(1, 2);
            } else {
                if (!w.ui.Control("lstWoodName").enabled) {
                    Platform::Messages().MsgBox("木造梁が設定できない条件になっています");
                    return 0;
                }
                f = {FieldValue(w, 0), FieldValue(w, 1), FieldValue(w, 2), 0, 0};
            }
            // With no members listed, gaps are filled from the defaults and no check is run.
            // Otherwise the values must pass the three field checks as they stand.
            if (w.list.Count() == 0) {
                BeamSizeDefaults(w, f);
                return 1;
            }
            // Old messages are cleared first so that the box shows only what these checks report.
            // The results are added rather than joined with a logical or, so all three checks run
            // and every refusal is shown at once.
            for (std::string& s : w.panel.messages) s.clear();
            const int16_t refused =
                PropertyCheckA(w, f[0]) + PropertyCheckB(w, f[1]) + PropertyCheckC(w, f[2]);
            if (refused == 0) return 1;
            std::string text;
            for (const std::string& s : w.panel.messages)
                if (!s.empty()) text += s + "\r\n";
            Platform::Messages().MsgBox(text);
            return 0;
        }
        case 6:
        case 9:
            f[0] = weight(c.kind == 6 ? u[3] : u[6]);
            f[1] = f[2] = c.height();
            return 1;
        case 7:
            f = {weight(u[4]), 1.5f, 0.5f, 0, 0};
            return 1;
        case 8:
            f[0] = weight(u[3]);
            return 1;
        case 10:
            f[0] = c.topStorey() ? 5500.0f : 7000.0f;
            return 1;
        case 11:
            f[2] = 0.15f;
            return 1;
        case 15:
        case 16:
            f[0] = FieldValue(w, 0);
            f[1] = FieldValue(w, 1);
            return 1;
        case 17:
        case 47:
            f[0] = weight(u[0]);
            return 1;
        case 18:
        case 48:
            f[0] = weight(u[1]);
            return 1;
        case 19:
        case 49:
            f[0] = weight(u[2]);
            return 1;
        case 20:
        case 21:
        case 50:
        case 51:
            f[0] = 1;
            return 1;
        case 29:
            // Without zoning by levels, every member goes into zone 1; with it, the five fields
            // are the defaults.
            if (!c.zoneLevels) {
                f[0] = 1;
            } else {
                for (int i = 0; i < 5; ++i) f[static_cast<size_t>(i)] = ShownValue(w, i);
            }
            return 1;
        default:
            f[0] = FieldValue(w, 0);
            f[1] = ShownValue(w, 1);
            f[2] = ShownValue(w, 2);
            return 1;
    }
}

// ---- storing ----

void PropertyRowWrite(CadIn& w, int32_t row, int16_t kindCode) {
    const PanelContext c = PanelNow(w);
    int16_t k = kindCode == 0 ? c.kind : kindCode;
    std::array<float, 5> f{};
    f[0] = FieldValue(w, 0);
    for (int i = 1; i < 5; ++i) f[static_cast<size_t>(i)] = ShownValue(w, i);

    int32_t no = row;
    const int base = BaseKind(k);
    // These area kinds exist in a plain and a polygon form, so neither the row number nor the
    // panel's kind identifies the record. The tag supplies both: for base 17, a tag kind of 47
    // selects the polygon record and anything else the plain one.
    if ((base >= 17 && base <= 22) || base == 25) {
        int16_t tagKind = 0;
        int32_t tagNo = 0;
        // The row's tag names the record and its form.
        if (ListRowKindNo(w, row, tagKind, tagNo) == 1 && tagNo > 0) {
            no = tagNo;
            k = static_cast<int16_t>(tagKind == base + 30 ? base + 30 : base);
        }
    } else {
        int16_t mk = 0;
        if (!ListRowMember(w, row, mk, no)) no = row;
    }
    if (base == kind::kYukaGousei && w.ui.Control(FieldName(1)).enabled && f[0] == 0) {
        Platform::Messages().MsgBox("仕様番号を確認ください");
        return;
    }
    // Here the first field is a zone number, stored in the member's zone and not in p1, on level 1
    // whatever level is shown. Zones are renumbered before the count is read and again after the
    // change, ahead of the gap check.
    if (k == kind::kZoning && !c.zoneLevels) {
        ZoneNumbering();
        const int16_t n = f[0] == 0 ? int16_t{1} : static_cast<int16_t>(f[0]);
        const int16_t zones = gModel.ZoneCount;
        // One number past the existing zones is allowed, which opens a new zone. With 3 zones, 4
        // is accepted and 5 is refused, and the message names 5. An entry of 0 has already become
        // 1.
        if (zones > 0 && n > zones + 1) {
            // The first number refused is the one named.
            Platform::Messages().MsgBox(std::to_string(zones + 2) + " 以上に設定できません");
            return;
        }
        MemberRec m;
        if (MemberGet(kind::kZoning, 1, no, m) == 1 && IsUsedSlot(m.x1)) {
            m.zone = n;
            MemberSet(kind::kZoning, 1, no, m);
        }
        ZoneNumbering();
        const std::string gap = ZoneNoGapCheck();
        if (!gap.empty()) Platform::Messages().MsgBox(gap);
        return;
    }
    // A polygon record takes only the first three values; a plain one takes all five.
    if (IsPolyAreaKind(k)) {
        PolyRec p;
        if (PolyMemberGet(k, c.level, no, p) && IsUsedSlot(p.x[0])) {
            p.p1 = f[0];
            p.p2 = f[1];
            p.p3 = f[2];
            PolyMemberSet(k, c.level, no, p);
        }
    } else if (IsPlainKind(k)) {
        MemberRec m;
        if (MemberGet(k, c.level, no, m) == 1 && IsUsedSlot(m.x1)) {
            m.p1 = f[0];
            m.p2 = f[1];
            m.p3 = f[2];
            m.p4 = f[3];
            m.p5 = f[4];
            MemberSet(k, c.level, no, m);
        }
    }
    ListRowRefresh(w, row, k, no);
    w.ModelEdited(1);
}

void PropertyColumnSet(CadIn& w, int16_t field, int16_t shift) {
    const PanelContext c = PanelNow(w);
    if (field < 0 || field > 4 || !FieldShown(w, 0)) return;
    if (c.kind == kind::kYanemem) {
        RoofPlaneBulkSet(w, field, shift);
        return;
    }
    const float v = FieldValue(w, field);
    const std::string onlyZero =
        LabelCaption(w, field) + "は０以外設定しません。\r\n個別にﾌﾟﾛﾊﾟﾃｨ設定してください";
    switch (c.kind) {
        // For kind 1, the first field cannot be set in bulk on the top storey, and apart from
        // field 2 a bulk value must be 0, which resets the members.
        case 1:
            if (field == 0 && c.topStorey()) return;
            if (field != 2 && v != 0) {
                Platform::Messages().MsgBox(onlyZero);
                return;
            }
            break;
        // Fields 0 and 1 of kinds 4 and 5 have to be set member by member. The fall-through adds
        // the rule shared with kind 6: field 2 takes any value, fields 3 and 4 only 0.
        case 4:
        case 5:
            if (field <= 1) {
                Platform::Messages().MsgBox("個別にﾌﾟﾛﾊﾟﾃｨ設定してください");
                return;
            }
            [[fallthrough]];
        case 6:
            if (field >= 3 && v != 0) {
                Platform::Messages().MsgBox(onlyZero);
                return;
            }
            break;
        default:
            break;
    }
    // The kind is taken from each row and not from the panel, so a list holding plain and polygon
    // members is handled in one pass. Polygon rows are skipped for fields 3 and 4, which they do
    // not have.
    for (int32_t row : RowsOf(w, shift)) {
        int16_t mk = 0;
        int32_t no = 0;
        if (!ListRowMember(w, row, mk, no)) continue;
        if (IsPolyAreaKind(mk)) {
            PolyRec p;
            if (field > 2 || !PolyMemberGet(mk, c.level, no, p)) continue;
            (field == 0 ? p.p1 : field == 1 ? p.p2 : p.p3) = v;
            PolyMemberSet(mk, c.level, no, p);
        } else {
            MemberRec m;
            if (MemberGet(mk, c.level, no, m) != 1 || !IsUsedSlot(m.x1)) continue;
            float* p[] = {&m.p1, &m.p2, &m.p3, &m.p4, &m.p5};
            *p[field] = v;
            MemberSet(mk, c.level, no, m);
        }
    }
    ListViewDataSet(w);
    ListRowActivate(w, w.list.currentRow, 0);
}

// ---- initialisation ----

namespace {

// Sets the first property of a used record when the mode allows it.
bool FirstOnly(int16_t mode, float first) { return mode == 0 || static_cast<int32_t>(first) > 0; }

// The kind's whole array is fetched, changed in place and written back once at the end. Zoning
// members are kept under level 1, so the shown level is ignored for them.
void InitPlain(const PanelContext& c, int k, int16_t mode, const std::array<float, 5>& f) {
    MemberArray a;
    const int level = k == kind::kZoning ? 1 : c.level;
    if (MemberArrayGet(k, a, level) <= 0) return;
    for (int32_t i = 1; i <= a.Capacity(); ++i) {
        MemberRec& m = a.At(level, i);
        // An empty slot ends the scan, whereas a slot that is merely not in use is passed over, so
        // members behind it still get their values.
        if (IsEmptySlot(m.x1)) break;
        if (!IsUsedSlot(m.x1)) continue;
        switch (k) {
            case 2:
            case 3:
                m.p1 = f[0];
                m.p2 = f[1];
                m.p3 = f[2];
                m.p4 = m.p5 = 0;
                break;
            case 4:
            case 6:
            case 7:
            case 9:
            case 11:
                // Mode 0 overwrites all three values. The other modes replace only the first, and
                // only where its whole part is above 0, so 0.5 counts as unset and is left alone.
                if (mode == 0) {
                    m.p1 = f[0];
                    m.p2 = f[1];
                    m.p3 = f[2];
                } else if (static_cast<int32_t>(m.p1) > 0) {
                    m.p1 = f[0];
                }
                break;
            case 8:
                if (mode == 0) {
                    m.p1 = f[0];
                    // The heights come from the storey height because the defaults of kind 8
                    // supply only the first value.
                    m.p2 = m.p3 = c.height();
                    m.p4 = m.p5 = 0;
                } else if (m.p1 > 0) {
                    m.p1 = f[0];
                }
                break;
            case 10:
            case 19:
            case 20:
            case 21:
                if (FirstOnly(mode, m.p1)) m.p1 = f[0];
                break;
            case 15:
                m.p1 = f[0];
                m.p2 = f[1];
                break;
            case 16:
                m.p1 = f[0];
                m.p2 = f[1];
                // The defaults of kind 16 leave the third value at 0, so p3 and p4 are cleared
                // here along with p5.
                m.p3 = f[2];
                m.p4 = f[2];
                m.p5 = 0;
                break;
            case 17:
            case 18:
                if (mode == 0) {
                    m.p1 = f[0];
                    m.p2 = f[1];
                } else if (m.p1 > 0) {
                    m.p1 = f[0];
                }
                break;
            case 22:
                // Unlike kinds 17 and 18, the second value is renewed together with the first in
                // every mode, so the pair stays matched.
                if (mode == 0 || m.p1 > 0) {
                    m.p1 = f[0];
                    m.p2 = f[1];
                }
                break;
            case 25:
                m.p1 = f[0];
                m.p2 = f[1];
                m.p3 = f[2];
                break;
            case 29:
                if (!c.zoneLevels) {
                    m.zone = 1;
                } else {
                    m.p1 = f[0];
                    m.p2 = f[1];
                    m.p3 = f[2];
                    m.p4 = f[3];
                    m.p5 = f[4];
                }
                break;
            default:
                break;
        }
    }
    MemberArraySet(k, a);
}

// The polygon counterpart of InitPlain. Taking 30 off the kind lets the cases carry the same
// numbers as there.
void InitPolys(const PanelContext& c, int k, int16_t mode, const std::array<float, 5>& f) {
    PolyArray a;
    if (PolyArrayGet(k, a, c.level) <= 0) return;
    for (int32_t i = 1; i <= a.Capacity(); ++i) {
        PolyRec& p = a.At(c.level, i);
        if (IsEmptySlot(p.x[0])) break;
        if (!IsUsedSlot(p.x[0])) continue;
        switch (k - 30) {
            case 19:
            case 20:
            case 21:
                if (FirstOnly(mode, p.p1)) p.p1 = f[0];
                break;
            case 17:
            case 18:
                if (mode == 0) {
                    p.p1 = f[0];
                    p.p2 = f[1];
                } else if (p.p1 > 0) {
                    p.p1 = f[0];
                }
                break;
            case 22:
                if (mode == 0 || p.p1 > 0) {
                    p.p1 = f[0];
                    p.p2 = f[1];
                }
                break;
            case 25:
                p.p1 = f[0];
                p.p2 = f[1];
                p.p3 = f[2];
                break;
            default:
                break;
        }
    }
    PolyArraySet(k, a);
}

}  // namespace

void PropertyInitialize(CadIn& w, int16_t mode, int16_t choice) {
    const PanelContext c = PanelNow(w);
    std::array<float, 5> f{};
    // The defaults are fetched before the question, so a kind without defaults or with refused
    // values ends here with no prompt, undo point or change.
    if (PropertyDefaultGet(w, f, choice) == 0) return;
    if (mode == 0) {
        const std::string q =
            w.kindTable[static_cast<size_t>(c.kind)].name + " のﾌﾟﾛﾊﾟﾃｨを初期化しますか?";
        if (Platform::Messages().MsgBox(q, kYesNo, "ﾌﾟﾛﾊﾟﾃｨの初期化") != kResYes) return;
        ListSelectNone(w);
    }
    // Mode 2 runs for kind after kind: its caller took one undo of them all.
    if (mode != 2) w.KindUndoPoint("ﾌﾟﾛﾊﾟﾃｨの初期化");
    const int base = BaseKind(c.kind);
    if (base == kind::kYukaGousei) {
        const int16_t s1 = static_cast<int16_t>(FieldValue(w, 1));
        const int16_t s2 = static_cast<int16_t>(FieldValue(w, 2));
        // This replaces the fetched defaults: the first value is the sum for the two chosen
        // numbers, which follow it. With 3 and 0 chosen, it is the value of number 3 alone.
        f = {DiaphragmValue(s1) + DiaphragmValue(s2), static_cast<float>(s1),
             static_cast<float>(s2), 0, 0};
    }
    // An area kind may have members in both forms on the level, so both arrays are initialised
    // whichever form the panel shows.
    if (IsPlainKind(base)) InitPlain(c, base, mode, f);
    if (base == 17 || base == 18 || base == 19 || base == 20 || base == 21 || base == 22 ||
        base == 25)
        InitPolys(c, base + 30, mode, f);
    gModel.DataChangedState = 2;
    w.ModelEdited(1);
    // The model is already marked as changed, but list and drawing are not renewed in mode 2; a
    // caller going through many kinds must refresh them itself afterwards.
    if (mode == 2) return;
    ListViewDataSet(w);
    ListRowActivate(w, 1, 0);
    w.DrawSanFlor(w.KaiNo());
    MemberDesignOff(w);
}

}  // namespace zel
