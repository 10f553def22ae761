// Checks of the property fields by kind, field and value, and the check of
// the whole panel against the member before anything is stored. A check
// answers 1 when it refuses the value; its message goes to the slot of the
// field, and some checks also correct a field.
#include <cmath>
#include <numbers>

#include "common/numrules.h"
#include "document/vqdezedado.h"
#include "editor/cadin.h"
#include "editor/property_panel.h"
#include "horizontal/vqhorizon.h"
#include "loads/roof_checks.h"
#include "model/cadfunc.h"
#include "model/model_store.h"
#include "model/wooddata.h"
#include "platform/platform.h"
#include "project/project_file.h"
#include "walls/vqejiku.h"

namespace zel {

namespace {

constexpr const char* kCrLf = "\r\n";
constexpr const char* kBeyondList = "登録リスト以上の数値 は許されません";
constexpr const char* kTwoWays = "XY両方向傾斜は不可";
constexpr const char* kNormalOrInclined = "通常 = 0  傾斜軸組 = 1";

// Refuses with a message in the slot of field k; the field may be corrected.
int16_t Refuse(CadIn& w, int k, const std::string& message, const char* correction = nullptr) {
    // The slot keeps its text until something overwrites or clears it, so a later accepted value
    // does not remove it here; PropertyPanelCheck empties the slots before its own pass.
    w.panel.messages[static_cast<size_t>(k)] = message;
    if (correction) FieldSet(w, k, correction);
    return 1;
}

// A caution: the message stays in the slot, the value is accepted.
int16_t Caution(CadIn& w, int k, const std::string& message) {
    w.panel.messages[static_cast<size_t>(k)] = message;
    return 0;
}

// The registered entries of the specification list (not "登録ﾃﾞｰﾀなし").
int32_t SpecEntries(const CadIn& w) {
    // Entries whose item data is zero or negative are not counted, so the result can be smaller
    // than the number of rows shown. The callers use it as the highest number a field may name.
    int32_t n = 0;
    for (int32_t d : w.ui.List("lstProperty").itemData)
        if (d > 0) ++n;
    return n;
}

bool SpecShown(const CadIn& w) { return w.ui.Control("lstProperty").visible; }

// The unit weight the editor offers for a kind; 0 for none.
float DefaultWeight(const CadIn& w, int k) {
    // The kind must already have gone through BaseKind: the cases know 17 to 19 but not 47 to 49.
    // Kinds 6 and 8 share the wall weight.
    const std::array<float, 7>& u =
        w.unitWeights;  // floor, balcony, roof, wall, handrail, EV, inner
    switch (k) {
        case 6:
        case 8:
            return u[3];
        case 7:
            return u[4];
        case 9:
            return u[6];
        case 10:
            return u[5];
        case 17:
            return u[0];
        case 18:
            return u[1];
        case 19:
            return u[2];
        default:
            return 0.0f;
    }
}

// Kinds 47 to 56 are checked by the same rules as 17 to 26, so 47 becomes 17 and 56 becomes 26. A
// kind outside that range comes back unchanged.
int BaseKind(int k) { return k >= 47 && k <= 56 ? k - 30 : k; }

// Null when no document is open, so callers test the result before using it.
VQEJiku* Walls() {
    VQdezeDado* doc = Document();
    return doc ? doc->VIVozorud() : nullptr;
}

double Tan60() { return std::tan(std::numbers::pi / 3); }

}  // namespace

// ---- the inclination rule ----

std::string KeisyaAngleMsg(float d, float h, bool wall) {
    // Rounding to three decimals comes before the comparison, so a slope of 59.9996 counts as 60
    // and passes. KeisyaOffsetMax rounds in the same way; the two must stay alike or they would
    // disagree at the limit.
    const float angle = RoundHalfEvenF(VectorAngle(d, h, true), 3);
    if (angle >= 60.0f) return "";
    // The figure in the message is the run at which the height h reaches exactly 60 degrees, h /
    // tan 60: a height of 2.7 gives 1.559. The flag only chooses between the advice to make it a
    // roof and the note that it is void.
    return std::string("傾斜軸組としては60度以上としてください(未満は") +
           (wall ? "屋根とする)" : "無効)") + "\r\n(絶対値" + FormatNumber(h / Tan60(), "0.000") +
           "未満)";
}

// Zero means the slope is steep enough, not that no offset is allowed. With a height of 2.7, a run
// of 1.0 is about 69.7 degrees and gives 0, while a run of 2.0 is about 53.5 degrees and gives the
// limit 1.559.
float KeisyaOffsetMax(float d, float h) {
    const float angle = RoundHalfEvenF(VectorAngle(d, h, true), 3);
    return angle < 60.0f ? static_cast<float>(h / Tan60()) : 0.0f;
}

// An inclined wall is measured over its real height: a storey height of 2.7 with a difference of
// 0.3 gives 3.0. PropCheck4 and PropertyPanelCheck both take the rise from here, so their limits
// agree.
float InclineRise(const CadIn& w, float heightDifference) {
    return PanelNow(w).height() + heightDifference;
}

// ---- checks by field ----

int16_t PropCheck(CadIn& w, int16_t index, float v) {
    // The index is the field's position on the panel, 0 to 4, and also the slot its messages go
    // to. Any other index is accepted unchecked.
    switch (index) {
        case 0:
            return PropertyCheckA(w, v);
        case 1:
            return PropertyCheckB(w, v);
        case 2:
            return PropertyCheckC(w, v);
        case 3:
            return PropCheck3(w, v);
        case 4:
            return PropCheck4(w, v);
        default:
            return 0;
    }
}

int16_t PropertyCheckA(CadIn& w, float v) {
    const PanelContext c = PanelNow(w);
    const int k = BaseKind(c.kind);
    const std::string zeroOrLess = LabelCaption(w, 0) + " の ゼロ以下 は許されません";
    switch (k) {
        case 1:
            if (c.topStorey() && v == 1) return Refuse(w, 0, "最上階では設定不可", "0");
            return 0;
        case 2:
            // On level 1 this kind holds a foundation upstand, with its width in field 0 and its
            // height in field 1. They must be set together: a width of 0 passes while the height
            // is 0 too, but is refused once a height is given. PropertyCheckB holds the other half
            // of the rule.
            if (c.level == 1) {
                if (v > 0 && v < 120) return Refuse(w, 0, "基礎立ち上がり巾 120 以上");
                if (v <= 0 && FieldValue(w, 1) > 0)
                    return Refuse(w, 0, "基礎立ち上がり高設定のとき、巾も設定のこと");
                return 0;
            }
            if (v > SpeciesCount(w)) return Refuse(w, 0, kBeyondList, "1");
            // Zero is refused only when there are species to choose from; with none registered it
            // is the value that passes.
            if (v <= 0 && SpeciesCount(w) > 0) return Refuse(w, 0, zeroOrLess, "1");
            return 0;
        case 5:
            // Zero is accepted here, unlike for kinds 23 and 24, where it is refused as soon as
            // the list has entries.
            if (v > SpecEntries(w)) return Refuse(w, 0, kBeyondList, "0");
            if (v < 0) return Refuse(w, 0, "負値 は許されません", "0");
            return 0;
        case 11: {
            // MuneLevelCheck answers with the message itself, and an empty string means accepted.
            // Fields 0 and 1 of this kind go through the same call.
            const std::string m = MuneLevelCheck(c.level, v, w.memberDefaults.eavesHeight, 0);
            return m.empty() ? 0 : Refuse(w, 0, m);
        }
        case 15:
        case 16:
            if (v < 50) return Refuse(w, 0, "混構造梁・柱の単位重量は 50N/m 以上とする", "50");
            return 0;
        case 25: {
            // The sums the list's picks make, as the data check holds them.
            VQdezeDado* doc = Document();
            // The accepted range comes from the document, so without one there is nothing to
            // compare with and the value passes.
            if (!doc) return 0;
            const DesignRule r = DiaphragmQaRule(doc->VQHorizon());
            // As the data check reads the stored single: 3.92 is 3.92.
            if (!r.Accepts(DesignValueOf(v)))
                return Refuse(
                    w, 0,
                    "⊿Qa は " + r.RangeText() + " としてください" + kCrLf + DiaphragmQaMend());
            return 0;
        }
        case 23:
        case 24:
            if (v > SpecEntries(w)) return Refuse(w, 0, kBeyondList, "1");
            if (v <= 0 && SpecEntries(w) > 0) return Refuse(w, 0, zeroOrLess, "1");
            return 0;
        default:
            break;
    }
    // For these kinds field 0 is either a number in the specification list or a unit weight typed
    // directly. Which one applies depends on whether the list is visible at the moment of the
    // check.
    const bool listKind = k == 4 || (k >= 6 && k <= 10) || (k >= 17 && k <= 22);
    if (!listKind) return 0;
    if (SpecShown(w)) {
        // A list number must be whole and at least 1: 2.5 is refused and left for the user to
        // mend, while 9 with five entries is refused and set to 1.
        if (v <= 0 || v != std::floor(v))
            return Refuse(w, 0, LabelCaption(w, 0) + ":正の整数値入力　小数点以下不可");
        if (v > SpecEntries(w)) return Refuse(w, 0, kBeyondList, "1");
        return 0;
    }
    // Unit weights: below 100 only where the kind has a default to fall back on.
    const float def = DefaultWeight(w, k);
    // Kinds 6, 17 and 19 may leave the weight at exactly 0; the others may not. With a default
    // available, kind 17 accepts 0 but turns 80 into its default, and kind 7 turns both 0 and 80
    // into its own.
    const bool low = (k == 6 || k == 17 || k == 19) ? (v != 0 && v < 100) : (v < 100);
    const bool weightKind =
        k == 6 || k == 17 || k == 19 || k == 7 || k == 8 || k == 9 || k == 10 || k == 18;
    if (weightKind && low && def > 0) {
        w.panel.messages[0] = LabelCaption(w, 0) + "  :精算しない場合も 100 以上を入力";
        FieldSet(w, 0, StrText(def));
        return 1;
    }
    return 0;
}

int16_t PropertyCheckB(CadIn& w, float v) {
    const PanelContext c = PanelNow(w);
    const int k = BaseKind(c.kind);
    const std::string& cap = LabelCaption(w, 1);
    switch (k) {
        case 1:
            // The top storey is excluded first because the comparison reads the height of the
            // storey above, level + 1.
            if (!c.topStorey() && v > c.StoreyHeight(c.level + 1))
                return Refuse(w, 1, cap + ": 上階ﾚﾍﾞﾙ以上となるものは不可", "0");
            return 0;
        case 2:
            if (c.level == 1) {
                if (v > 0 && v < 300) return Refuse(w, 1, "基礎立ち上がり高 300 以上");
                if (FieldValue(w, 0) > 0 && v <= 0)
                    return Refuse(w, 1, "基礎立ち上がり巾設定のとき、背も設定のこと");
                return 0;
            }
            if (v < 100) return Caution(w, 1, "梁巾として小さくないですか？");
            return 0;
        case 3:
            if (c.mixed && c.level <= 2) {
                // Wider than the widest listed width.
                const float species = std::floor(FieldValue(w, 0));
                float widest = 0;
                for (const std::string& t : w.ui.List("lstGB").items)
                    widest = std::max(widest, static_cast<float>(Val(t)));
                if (species <= SpeciesCount(w) && !w.ui.List("lstGB").items.empty() && v > widest)
                    return Refuse(w, 1, "梁巾が大きい");
                return 0;
            }
            if (v < 100) return Caution(w, 1, "梁巾として小さくないですか？");
            return 0;
        case 4: {
            VQEJiku* e = Walls();
            const float spec = FieldValue(w, 0);
            // A specification number outside 1 to BraceCount has no direction to compare with, so
            // it passes here; field 0 has its own check. The test also keeps the cast below within
            // the registered range.
            if (!e || spec < 1 || spec > e->BraceCount()) return 0;
            // A direction of -1 leaves the choice between 1 and 2 to this field. With any other
            // value the specification fixes the direction, and the field has to equal it.
            const int16_t d = e->BraceHoukou(static_cast<int16_t>(spec));
            if (d == -1 && v != 1 && v != 2) {
                Refuse(w, 1, cap + "は 1:始点側が下 または 2:終点側が下 以外に設定できません", "1");
            } else if (d != -1 && v != d) {
                Refuse(w, 1,
                       cap + (d == 0 ? ": ボード類は 0 以外設定できません"
                                     : ": 仕様設定の方向と変更できません"));
                // The field is brought back to the direction the specification dictates, which is
                // why Refuse was given no correction above.
                FieldSet(w, 1, std::to_string(d));
            } else {
                return 0;
            }
            // The focus callback may be unset, so it is tested first. Both refusals end here, and
            // the user is returned to the corrected field.
            if (w.panel.focus) w.panel.focus(1);
            return 1;
        }
        case 5:
            if (v > SpecEntries(w))
                return Refuse(w, 1, cap + ": 登録リスト以上の数値 は許されません", "0");
            if (v < 0) return Refuse(w, 1, cap + ": 負値 は許されません", "0");
            return 0;
        case 6:
        case 9:
            // A negative value is replaced by the panel's current height rather than by zero;
            // field 2 of the same kinds does likewise in PropertyCheckC.
            if (v < 0) {
                Refuse(w, 1, cap + ": 負値 は許されません");
                FieldSet(w, 1, StrText(c.height()));
                return 1;
            }
            return 0;
        case 7:
            return v <= 0 ? Refuse(w, 1, "ゼロ以下 は許されません") : 0;
        case 11: {
            const std::string m = MuneLevelCheck(c.level, v, w.memberDefaults.eavesHeight, 0);
            return m.empty() ? 0 : Refuse(w, 1, m);
        }
        case 16:
            if (v <= 0 || v > 30000)
                return Refuse(w, 1, "混構造梁のEIは 30,000以下(単位 kN・cm^2/10^6) とする");
            return 0;
        case 17:
            if (v > 1.4f || v < 0) return Refuse(w, 1, "天井高は物置用(1.4m以下)　通常０", "0");
            return 0;
        case 18:
            // What field 1 means for this kind depends on c.spec: the corner judgement when it is
            // set, the cantilever flag when it is not. In the second case the corner judgement
            // sits in field 2, which PropertyCheckC therefore checks only without c.spec.
            if (v > 1 || v < 0)
                return Refuse(
                    w, 1, c.spec ? "出隅判定考慮 = 1  考慮しない = 0" : "片持ち = 0  非片持ち = 1");
            return 0;
        case 22:
            if (v < -1 || v > 1)
                return Refuse(w, 1, "通常ゼロ  大屋根などで上算入階:1　下算入階:-1");
            return 0;
        default:
            return 0;
    }
}

int16_t PropertyCheckC(CadIn& w, float v) {
    const PanelContext c = PanelNow(w);
    const int k = BaseKind(c.kind);
    const float h = c.height();
    switch (k) {
        case 1:
            // The two slopes exclude each other, and the field being checked wins: the other one
            // is set to 0. PropCheck3 mirrors this. In a pass over the whole panel field 2 comes
            // first, so its slope is the one that remains.
            if (v != 0 && FieldValue(w, 3) != 0) {
                Refuse(w, 2, kTwoWays);
                FieldSet(w, 3, "0");
                return 1;
            }
            return 0;
        case 2:
        case 3:
            if (k == 3 && c.mixed && c.level <= 2) {
                // A whole number below 50 in field 0 is a species, not a weight.
                if (std::floor(FieldValue(w, 0)) < 50 && v < FieldValue(w, 1))
                    return Refuse(w, 2, "巾より小さい背は設定しません");
                return 0;
            }
            if (k == 2 && c.level == 1) return 0;
            if (v < 100) return Caution(w, 2, "梁背として小さくないですか？");
            if (v < FieldValue(w, 1)) return Refuse(w, 2, "巾より小さい背は設定しません");
            return 0;
        case 4:
        case 5:
            // The value is a difference added to the storey height. With a height of 2.7, -2.7
            // leaves nothing and is refused, -2.2 leaves 0.5, under a quarter of the height
            // (0.675), and only draws a caution, and -1.0 passes silently.
            if (h + v <= 0) return Refuse(w, 2, "階高以上の負値は不可", "0");
            if (h + v < h / 4)
                return Caution(
                    w, 2,
                    "高さ:" + FormatNumber(h + v, "0.000") + "  こんな低い壁でいいですか？？");
            return 0;
        case 6:
        case 9:
            if (v < 0) {
                Refuse(w, 2, LabelCaption(w, 2) + ": 負値 は許されません");
                FieldSet(w, 2, StrText(h));
                return 1;
            }
            return 0;
        case 17:
            // Zero stands for no room name, and the highest number is the list's size. The field
            // is reset to 0 only when the list is empty; otherwise the entry stays for the user to
            // correct.
            if (v < 0 || v > static_cast<float>(w.roomList.size()))
                return Refuse(w, 2, "室名リスト未定義は０　リスト数以下",
                              w.roomList.empty() ? "0" : nullptr);
            return 0;
        case 18:
            if (!c.spec && (v > 1 || v < 0))
                return Refuse(w, 2, "出隅判定考慮 = 1  考慮しない = 0");
            return 0;
        default:
            return 0;
    }
}

int16_t PropCheck3(CadIn& w, float v) {
    const PanelContext c = PanelNow(w);
    switch (BaseKind(c.kind)) {
        case 1:
            if (v != 0 && FieldValue(w, 2) != 0) {
                Refuse(w, 3, kTwoWays);
                FieldSet(w, 2, "0");
                return 1;
            }
            return 0;
        case 4:
        case 5:
            if (v < 0 || v > 1) return Refuse(w, 3, kNormalOrInclined, "0");
            return 0;
        case 6: {
            if (v == 0) return 0;
            // Unlike kind 1, a slope in both directions clears neither field here; the user
            // decides which one to drop.
            if (FieldValue(w, 4) != 0) return Refuse(w, 3, kTwoWays);
            // The sign is dropped, so a slope either way is held to the same 60 degrees.
            const std::string m = KeisyaAngleMsg(std::fabs(v), c.height(), true);
            return m.empty() ? 0 : Refuse(w, 3, m);
        }
        case 8:
            // Field 3 may not exceed field 1, the upper level at the start point; PropCheck4
            // compares field 4 with field 2 in the same way for the end point.
            if (v > FieldValue(w, 1))
                return Refuse(w, 3, LabelCaption(w, 3) + ":始点上レベル超は不可");
            return 0;
        default:
            return 0;
    }
}

int16_t PropCheck4(CadIn& w, float v) {
    const PanelContext c = PanelNow(w);
    switch (BaseKind(c.kind)) {
        case 4:
        case 5: {
            const float inclined = FieldValue(w, 3);
            if (inclined == 1) {
                // An inclined wall without an offset contradicts itself, so the flag in field 3
                // goes back to 0 and the pair agrees again.
                if (v == 0) {
                    Refuse(w, 4, "傾斜指定で、傾斜寸法がゼロ");
                    FieldSet(w, 3, "0");
                    return 1;
                }
                // One rule for every check of an inclined wall: the run
                // against the storey height with its height difference.
                const std::string m =
                    KeisyaAngleMsg(std::fabs(v), InclineRise(w, FieldValue(w, 2)), false);
                return m.empty() ? 0 : Refuse(w, 4, m);
            }
            if (inclined == 0) return v != 0 ? Refuse(w, 4, "非傾斜指定で、傾斜寸法が非ゼロ") : 0;
            // Reached when the flag is neither 0 nor 1, for example 0.5, which PropCheck3 lets
            // through because it tests only the range. A zero offset gets the hint unless field 3
            // already has a message; a nonzero one sets the flag to 1 below.
            if (v == 0) {
                if (w.panel.messages[3].empty()) w.panel.messages[4] = kNormalOrInclined;
                return 1;
            }
            Refuse(w, 4, "傾斜軸組 = 1");
            FieldSet(w, 3, "1");
            return 1;
        }
        case 6: {
            if (v == 0) return 0;
            if (FieldValue(w, 3) != 0) return Refuse(w, 4, kTwoWays);
            const std::string m = KeisyaAngleMsg(std::fabs(v), c.height(), true);
            return m.empty() ? 0 : Refuse(w, 4, m);
        }
        case 8:
            if (v > FieldValue(w, 2))
                return Refuse(w, 4, LabelCaption(w, 4) + ":終点上レベル超は不可");
            return 0;
        default:
            return 0;
    }
}

// ---- the whole panel ----

std::string PropertyPanelCheck(CadIn& w, int32_t row) {
    const PanelContext c = PanelNow(w);
    // The slots must be emptied first, since they are the result of this pass and old texts would
    // be reported again.
    for (std::string& s : w.panel.messages) s.clear();
    // The order matters: each value is read just before its check, so a correction made by an
    // earlier field is what the later ones see. The return values are ignored because the slots
    // carry the outcome. Cautions therefore end up in the returned text beside the refusals,
    // although their checks answer 0.
    for (int16_t k = 0; k < 5; ++k)
        if (FieldShown(w, k)) PropCheck(w, k, FieldValue(w, k));
    std::string out;
    for (const std::string& s : w.panel.messages)
        if (!s.empty()) out += s + "\r\n";

    const int k = BaseKind(c.kind);
    // Only these kinds have rules that depend on how the stored member runs; for the rest the
    // field messages are the whole answer.
    if (k != 4 && k != 5 && k != 6) return out;
    int16_t mk = 0;
    int32_t no = 0;
    MemberRec m;
    // Without a member behind the row there is no direction to test, so the messages gathered so
    // far are returned.
    if (!ListRowMember(w, row, mk, no) || MemberGet(mk, c.level, no, m) != 1) return out;
    const int16_t dir = MemberDirection(m);
    // Read after the field checks, so these are the values as corrected.
    const float f3 = FieldValue(w, 3), f4 = FieldValue(w, 4);
    if (k == 6) {
        // Field 3 is the slope in X and field 4 the slope in Y. Direction 1 may have only the
        // first, direction 2 only the second, and a member running any other way neither.
        if (dir == 1 && f4 != 0) {
            out += "Y方向傾斜不可\r\n";
        } else if (dir == 2 && f3 != 0) {
            out += "X方向傾斜不可\r\n";
        } else if (dir != 1 && dir != 2 && (f3 != 0 || f4 != 0)) {
            out += "斜め壁の傾斜不可\r\n";
        }
        return out;
    }
    // The question is put only when both faces have a specification and their HinBraceWH values
    // differ. Answering no adds a line to the result; answering yes leaves no trace, so the next
    // check asks again.
    if (k == 5 && FieldValue(w, 0) != 0 && FieldValue(w, 1) != 0) {
        VQEJiku* e = Walls();
        if (e && e->HinBraceWH(static_cast<int16_t>(FieldValue(w, 0))) !=
                     e->HinBraceWH(static_cast<int16_t>(FieldValue(w, 1)))) {
            const int answer = Platform::Messages().MsgBox(
                "準耐力壁の内外で開口高さが異なります。外壁面のみ許されます。\r\nよろしいですか",
                kYesNo, "ﾌﾟﾛﾊﾟﾃｲ設定");
            if (answer == kResNo) out += "準耐力壁の内外で開口高さが異なります\r\n";
        }
    }
    // A wall that runs in neither direction 1 nor 2 cannot be inclined, so any offset is reported
    // and the angle is not examined.
    if (dir != 1 && dir != 2) {
        if (f4 != 0) out += "斜め壁を傾斜軸組と出来ません\r\n";
        return out;
    }
    // This test goes by the offset alone and does not look at the flag in field 3. For a rise of
    // 3.0 the limit quoted is 1.732.
    if (f4 != 0) {
        const float rise = InclineRise(w, FieldValue(w, 2));
        if (KeisyaOffsetMax(std::fabs(f4), rise) > 0)
            out += "傾斜角度が60度未満です。 60度以上とするには" +
                   FormatNumber(rise / Tan60(), "0.000") + "未満とする\r\n";
    }
    return out;
}

}  // namespace zel
