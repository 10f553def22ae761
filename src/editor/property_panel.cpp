// The panel's captions per kind and level, its set-up after a change of
// kind or level, the specification list and a choice from it.
#include "editor/coord_entry.h"
#include "editor/property_panel.h"

#include <algorithm>

#include "common/apptype.h"
#include "common/numrules.h"
#include "document/vqdezedado.h"
#include "editor/cadin.h"
#include "horizontal/vqhorizon.h"
#include "materials/list_fillers.h"
#include "model/wooddata.h"
#include "platform/platform.h"
#include "project/project_file.h"
#include "project/vqgene.h"
#include "walls/vqejiku.h"

namespace zel {

namespace {

// Decides what the property panel shows for the current kind and level, and fills it.
// PropertyPanelSet is the way in: it sets the captions, then the specification list, then hides
// the optional parts and shows again those the kind uses, and in most cases ends by activating the
// first row. The kind, the level and the model's settings are taken together as a PanelContext,
// which the other functions branch on. A choice from the specification list is turned into field
// texts by lstProperty_Click.
constexpr const char* kCrLf = "\r\n";
// Placeholder for a list without entries. It is added with data 0, while registered entries carry
// numbers from 1.
constexpr const char* kNoData = "登録ﾃﾞｰﾀなし";

std::string Join(const std::vector<std::string>& lines) {
    std::string s;
    for (size_t i = 0; i < lines.size(); ++i) s += (i > 0 ? kCrLf : "") + lines[i];
    return s;
}

VQGene* GeneNow() {
    VQdezeDado* doc = Document();
    return doc ? doc->Gene() : nullptr;
}

// Field k of a list row held as text ("name,frame,seismic,..."), from 0.
std::string RowField(const std::vector<std::string>& rows, int n, size_t k) {
    // Rows count from 1 and fields from 0. For the first row "A, 60,300", n = 1 and k = 1 give
    // "60". A row or field that does not exist gives an empty text.
    if (n < 1 || static_cast<size_t>(n) > rows.size()) return "";
    const std::vector<std::string> f = SplitFields(rows[static_cast<size_t>(n - 1)]);
    return k < f.size() ? TrimText(f[k]) : "";
}

void ShowGird(CadIn& w, const std::string& text) {
    w.ui.ControlText("lblGird", text);
    // PropertyPanelSet hides this label for each kind, so setting the text alone would show
    // nothing.
    w.ui.ControlVisible("lblGird", true);
}

void WoodCaptions(CadIn& w, const char* a, const char* b, const char* c) {
    w.ui.ControlText("lblWood(0)", a);
    w.ui.ControlText("lblWood(1)", b);
    w.ui.ControlText("lblWood(2)", c);
    w.ui.ControlVisible("fraWood", true);
}

// The species, width and depth lists with the editor's defaults.
void WoodListsFill(CadIn& w) {
    const CadIn::MemberDefaults& d = w.memberDefaults;
    ListControl gb, gh, wood;
    HariBListSet(gb, std::to_string(d.beamWidth));
    HariDListSet(gh, std::to_string(d.beamDepth));
    // The default species counts from 0 and the list filler takes numbers from 1, so 0 is passed
    // as "1"; a negative default passes an empty text.
    WoodNameListSet(wood, d.species >= 0 ? std::to_string(d.species + 1) : "", 0);
    if (PanelNow(w).spec) {
        // These indices replace whatever the fillers chose. With specification numbers nothing is
        // preselected; otherwise the first species and width are, and the third depth if the list
        // has one.
        gb.listIndex = gh.listIndex = wood.listIndex = -1;
    } else {
        wood.listIndex = wood.items.empty() ? -1 : 0;
        gb.listIndex = gb.items.empty() ? -1 : 0;
        gh.listIndex = gh.items.size() > 2 ? 2 : -1;
    }
    w.ui.ListSet("lstWoodName", wood);
    w.ui.ListSet("lstGB", gb);
    w.ui.ListSet("lstGH", gh);
}

// The numbered entries "i:name" of a list held as row texts.
void NumberedRows(ListControl& l, const std::vector<std::string>& rows) {
    for (size_t i = 0; i < rows.size(); ++i) {
        const int32_t n = static_cast<int32_t>(i + 1);
        // The number in the text and the entry's data are the same, counted from 1: the second row
        // becomes "2:name" with data 2.
        l.AddItem(std::to_string(n) + ":" + RowField(rows, n, 0), n);
    }
}

// The numbered entries of a finish list, with the dummy one past them.
void NumberedFinishes(ListControl& l, const FinishList& f, bool dummy) {
    for (int16_t i = 1; i <= f.Count(); ++i) l.AddItem(std::to_string(i) + ":" + f.Name(i), i);
    // The dummy takes the number after the last finish, so three finishes give a fourth entry.
    // With no finishes it is left out; the list then stays empty, which is how PropertySet
    // recognises missing data.
    if (dummy && f.Count() > 0)
        l.AddItem(std::to_string(f.Count() + 1) + ": ダミー", f.Count() + 1);
}

void ColumnDeleteOptionsSet(CadIn& w) {
    // Deleting the column at a wall's end has a meaning for the two wall kinds alone; the check
    // boxes and their menu items are switched together.
    const bool on = w.Member() == kind::kEwall || w.Member() == kind::kPEwall;
    for (int i = 0; i < 2; ++i) {
        w.ui.ControlEnabled(MenuName("chkColmDel", i), on);
        w.ui.MenuEnabled(MenuName("mnuColmDel", i), on);
    }
}

// "ﾌﾟﾛﾊﾟﾃｨ : " and the caption of every shown label.
std::string CaptionLines(const CadIn& w) {
    std::vector<std::string> lines;
    // Reads the labels rather than the context, so PropertyLabelSet must have run for the current
    // kind first.
    for (int i = 0; i < 5; ++i)
        if (w.ui.Control(LabelName(i)).visible && !LabelCaption(w, i).empty())
            lines.push_back("ﾌﾟﾛﾊﾟﾃｨ : " + LabelCaption(w, i));
    return Join(lines);
}

// The diaphragm specifications by class into the three wood lists.
void DiaphragmListsFill(CadIn& w) {
    VQdezeDado* doc = Document();
    VQHorizon* h = doc ? doc->VQHorizon() : nullptr;
    // The specifications are read from their list the first time they are needed; once some are
    // held, the read is skipped.
    if (h && h->Count() == 0) {
        std::string current;
        h->SiyouListRead(current);
    }
    std::array<ListControl, 3> lists;
    // Each list starts with a "なし" entry of data 0, which lets a choice be taken back and which
    // DiaphragmHint relies on.
    for (ListControl& l : lists) l.AddItem("なし", 0);
    const int16_t count = h ? h->Count() : 0;
    for (int16_t i = 1; i <= count; ++i) {
        const int16_t c = h->Kubun(i);
        // Class 1, 2 or 3 selects the floor, roof or corner brace list; other classes are passed
        // over. The data keeps the overall number: with classes 1, 3, 1 the floor list holds 0, 1
        // and 3, so a position in the list is not a specification number.
        if (c >= 1 && c <= 3)
            lists[static_cast<size_t>(c - 1)].AddItem(std::to_string(i) + ":" + h->Name(i), i);
    }
    w.ui.ListSet("lstWoodName", lists[0]);
    w.ui.ListSet("lstGB", lists[1]);
    w.ui.ListSet("lstGH", lists[2]);
    // Without specifications the two number fields cannot be typed into; field 0, the sum, is not
    // touched here.
    w.ui.ControlEnabled(FieldName(1), count > 0);
    w.ui.ControlEnabled(FieldName(2), count > 0);
}

}  // namespace

// ---- context and fields ----

float PanelContext::StoreyHeight(int lv) const {
    // Heights are given for levels 1 to 3 within the building; a level outside that, such as the
    // one above the top storey, gives 0 instead of an out-of-range read.
    if (lv < 1 || lv > storeys || lv > 3) return 0.0f;
    return gModel.StoreyHeights[static_cast<size_t>(lv)];
}

PanelContext PanelNow(const CadIn& w) {
    // A copy taken at the moment of the call. After kind, level or model settings change it has to
    // be taken again.
    PanelContext c;
    c.kind = w.Member();
    c.level = w.KaiNo();
    c.storeys = gModel.StoreyCount;
    // A model value below 1 is raised to 1, so firstWood is a usable level.
    c.firstWood = std::max<int16_t>(gModel.FirstWoodStorey, 1);
    c.mixed = gModel.MixStructureKind != 0;
    c.mix2 = gModel.Mix2FlorKind == 1;
    c.spec = CurrentAppType == kAppQWood || CurrentAppType == kAppVqwood;
    // Bit 2 of the zoning setting switches from one common number to a height offset per level.
    c.zoneLevels = (gModel.ZoningSetting & 2) != 0;
    return c;
}

std::string FieldName(int k) { return MenuName("txtProperty", k); }
std::string LabelName(int k) { return MenuName("lblProperty", k); }
const std::string& FieldText(const CadIn& w, int k) { return w.ui.Control(FieldName(k)).text; }
// The value is worked out from the text on each call; the fields keep no separate number.
float FieldValue(const CadIn& w, int k) { return static_cast<float>(Val(FieldText(w, k))); }
void FieldSet(CadIn& w, int k, const std::string& text) { w.ui.ControlText(FieldName(k), text); }
bool FieldShown(const CadIn& w, int k) { return w.ui.Control(FieldName(k)).visible; }
const std::string& LabelCaption(const CadIn& w, int k) { return w.ui.Control(LabelName(k)).text; }

PanelListState PanelLists(const CadIn& w) {
    PanelListState s;
    s.propertyVisible = w.ui.Control("lstProperty").visible;
    s.propertyLines = w.ui.List("lstProperty").items;
    // The species list sits in the frame, so it counts as visible when both the frame and the list
    // are.
    s.speciesVisible = w.ui.Control("fraWood").visible && w.ui.Control("lstWoodName").visible;
    s.speciesEnabled = w.ui.Control("lstWoodName").enabled;
    s.speciesCount = SpeciesCount(w);
    s.mixBeamVisible = w.ui.Control("lstMixGerd").visible;
    s.mixBeamCount = static_cast<int16_t>(w.ui.List("lstMixGerd").items.size());
    return s;
}

int16_t SpeciesCount(const CadIn& w) {
    return static_cast<int16_t>(w.ui.List("lstWoodName").items.size());
}

void ListValueSelectIn(CadIn& w, const std::string& list, const std::string& value) {
    const std::string want = TrimText(value);
    const ListControl& l = w.ui.List(list);
    // Both sides are compared trimmed and the first match wins. If nothing matches, the current
    // choice stays as it was.
    for (size_t i = 0; i < l.items.size(); ++i)
        if (TrimText(l.items[i]) == want) {
            w.ui.ListIndex(list, static_cast<int>(i));
            return;
        }
}

// ---- captions ----

void PropFieldsLayout(CadIn& w, int16_t n, const std::array<std::string, 5>& captions) {
    const PanelContext c = PanelNow(w);
    for (int i = 0; i < 5; ++i) {
        // All five fields are hidden and their captions replaced first, so nothing from the former
        // kind is left when the new one has fewer.
        w.ui.ControlVisible(FieldName(i), false);
        w.ui.ControlVisible(LabelName(i), false);
        w.ui.ControlText(LabelName(i), captions[static_cast<size_t>(i)]);
    }
    // n is the index of the last field, not a count: 1 shows two fields and -1 none. A field with
    // an empty caption is shown without its label.
    for (int i = 0; i <= n && i < 5; ++i) {
        FieldSet(w, i, "");
        w.ui.ControlVisible(FieldName(i), true);
        w.ui.ControlEnabled(FieldName(i), true);
        w.ui.ControlVisible(LabelName(i), !captions[static_cast<size_t>(i)].empty());
    }
    // A through column cannot start on the top storey.
    w.ui.ControlEnabled(FieldName(0), !(c.kind == kind::kColm && c.topStorey()));
}

void PropFieldsClear(CadIn& w) {
    for (int i = 0; i < 5; ++i) FieldSet(w, i, "");
}

void PropertyLabelSet(CadIn& w) {
    const PanelContext c = PanelNow(w);
    // The caption of the first field for many kinds: a specification number in the types that use
    // them, a unit weight in the others.
    const std::string s = c.spec ? "仕様番号" : "単位重量";
    std::vector<std::string> cap;
    // The length of cap decides how many fields appear, so leaving a caption out removes its
    // field. An empty list gives a panel without fields.
    switch (c.kind) {
        case 1:
            cap = {"通し柱", "天端ﾚﾍﾞﾙ m", "柱頭位置X", "柱頭位置Y"};
            break;
        case 2:
            if (c.level == 1) {
                cap = {"地中梁巾", "地中梁背"};
            } else if (c.mixed && c.level == 2) {
                // On this level without mix2 the beam has no depth field; with it the full section
                // can be entered.
                cap = c.mix2 ? std::vector<std::string>{"樹種番号", "巾 mm", "背 mm"}
                             : std::vector<std::string>{"樹種番号", "巾 mm"};
            } else {
                cap = {"樹種番号", "巾 mm", "背 mm", "始点ﾚﾍﾞﾙ m", "終点ﾚﾍﾞﾙ m"};
            }
            break;
        case 3:
            // True for wooden cantilevers. For mixed ones the same fields hold weight and EI, so
            // code that reads them has to know which case applies. The test is repeated below for
            // the lists and must stay the same in both places.
            if (c.level > 2 || !c.mixed || (c.level == 2 && c.mix2)) {
                cap = {"樹種番号", "梁巾 B mm", "梁背 D mm", "始点ﾚﾍﾞﾙ m", "終点ﾚﾍﾞﾙ m"};
            } else {
                cap = {"重量", "EI", "ダミー", "始点ﾚﾍﾞﾙ m", "終点ﾚﾍﾞﾙ m"};
            }
            break;
        case 4:
            cap = {"耐力壁番号", "筋かい方向", "階高差", "傾斜軸組", "傾斜寸法"};
            break;
        case 5:
            cap = {"上準耐力壁", "下準耐力壁", "階高差", "傾斜軸組", "傾斜寸法"};
            break;
        case 6:
            cap = {s, "始点側H(m)", "終点側H(m)", "X移動量(m)", "Y移動量(m)"};
            break;
        case 7:
            cap = {s, "全高(m)", "下端(m)"};
            break;
        case 8:
            cap = {s, "始点上ﾚﾍﾞﾙ(m)", "終点上ﾚﾍﾞﾙ(m)", "始点下ﾚﾍﾞﾙ(m)", "終点下ﾚﾍﾞﾙ(m)"};
            break;
        case 9:
            cap = {s, "始点側H(m)", "終点側H(m)"};
            break;
        case 10:
            cap = {"重量"};
            break;
        case 11:
            cap = {"始点ﾚﾍﾞﾙ", "終点ﾚﾍﾞﾙ", "厚さ"};
            break;
        case 12:
        case 13:
        case 26:
        case 27:
        case 56:
            break;
        case 14:
            cap = {"棟番号ﾘｽﾄ", "屋根面方向"};
            break;
        case 15:
            cap = {"単位重量", "天端ﾚﾍﾞﾙ m"};
            break;
        case 16:
            cap = {"単位重量", "EI"};
            if (c.zoneLevels) cap.emplace_back("ﾚﾍﾞﾙ");
            break;
        case 17:
        case 47:
            cap = {s, "天井高(m)", "室名"};
            break;
        case 18:
        case 48:
            cap = c.spec ? std::vector<std::string>{"仕様番号", "出隅判定"}
                         : std::vector<std::string>{"単位重量", "片持ち = 0", "出隅判定"};
            break;
        case 19:
        case 20:
        case 21:
        case 23:
        case 49:
        case 50:
        case 51:
            cap = {s};
            break;
        case 22:
        case 52:
            cap = c.spec ? std::vector<std::string>{"仕様番号", "算入階"}
                         : std::vector<std::string>{"単位重量"};
            break;
        case 24:
            cap = {s, "左荷重倍率", "右荷重倍率"};
            break;
        case 25:
        case 55:
            cap = {"⊿Qa", "床(ﾔﾈ)No", "火打ちNo"};
            break;
        case 28:
            if (c.level > 1) cap = {"仮線・受圧面"};
            break;
        case 29:
            if (c.zoneLevels) {
                cap = {"土台ﾚﾍﾞﾙ"};
                // Two storeys give the sill, 2FL and 3FL. The limit of 5 keeps the captions, sill
                // included, within the five fields.
                for (int lv = 2; lv <= std::min<int>(c.storeys + 1, 5); ++lv)
                    cap.push_back(std::to_string(lv) + "FL");
            } else {
                cap = {"同一番号"};
            }
            break;
        default:
            // One empty caption is not the same as none: field 0 is shown, without a label.
            cap = {""};
            break;
    }
    std::array<std::string, 5> captions;
    for (size_t i = 0; i < cap.size() && i < 5; ++i) captions[i] = cap[i];
    // The count is limited to five and turned into a last index; for an empty cap it becomes -1,
    // which PropFieldsLayout takes as no fields.
    PropFieldsLayout(w, static_cast<int16_t>(std::min<size_t>(cap.size(), 5)) - 1, captions);
    PosPanelReset(w);
    if (c.kind == kind::kCgrd) {
        const bool mixedBeam = !(c.level > 2 || !c.mixed || (c.level == 2 && c.mix2));
        w.ui.ControlVisible("lstMixGerd", mixedBeam);
        w.ui.ControlVisible("lblMixGerd", mixedBeam);
        // The wood lists and the mixed beam list exclude each other: where one can be used, the
        // other is disabled or hidden.
        for (const char* name : {"lstWoodName", "lstGB", "lstGH"})
            w.ui.ControlEnabled(name, !mixedBeam);
    }
}

// ---- set-up of the panel ----

void PropertyPanelSet(CadIn& w) {
    ListControl rooms;
    for (const std::string& name : w.roomList) rooms.AddItem(name);
    w.ui.ListSet("cmbRoom", rooms);
    // The captions come before everything that reads them, such as CaptionLines further down.
    PropertyLabelSet(w);
    PropertySet(w);
    ColumnDeleteOptionsSet(w);
    // PropertySet may just have shown lstProperty. It is hidden with the other optional parts, and
    // the kinds that use it show it again below.
    for (const char* name : {"lstProperty", "FraLevel", "fraWood", "lblGird"})
        w.ui.ControlVisible(name, false);
    DoEvents();

    // Taken after PropertySet, which may press another kind's button when specifications are
    // missing; a context from before that could describe the wrong kind.
    const PanelContext c = PanelNow(w);
    const CadIn::MemberDefaults& d = w.memberDefaults;
    switch (c.kind) {
        case 1: {
            std::vector<std::string> lines = {"ﾌﾟﾛﾊﾟﾃｨ："};
            // The top storey has no storey above to reach, so the explanation of the through
            // column is replaced by a note to set it from below.
            if (c.topStorey()) {
                lines.insert(
                    lines.end(),
                    {"天端ﾚﾍﾞﾙ m", "通し柱の設定は最上階では設定できません。下階で設定ください。"});
            } else {
                lines.insert(lines.end(), {"通し柱 = 1  管柱 = 0", "天端ﾚﾍﾞﾙ m"});
                if (c.level == 1)
                    lines.emplace_back("通し柱 = 1～2階の通し柱設定(上階柱Noに自動置換）");
                if (c.level == 2)
                    lines.emplace_back("通し柱 = 2～3階の通し柱設定(上階柱Noに自動置換）");
            }
            lines.emplace_back("負値は下階の通し柱設定済み");
            ShowGird(w, Join(lines));
            break;
        }
        case 2:
            // Three cases: a sill on level 2 of a mixed structure, a foundation beam on level 1,
            // and a wooden beam elsewhere. Only the last uses the wood lists.
            if (c.mixed && c.level == 2 && !c.mix2) {
                ShowGird(w, "土台として設定します。");
            } else if (c.level == 1) {
                ShowGird(w, Join({"地中梁断面として設定 mm", "巾 = 0 背 = 0 のとき",
                                  "基礎標準設定値を採用", "巾 = " + StrText(d.groundBeamWidth),
                                  "背 = " + StrText(d.groundBeamHeight)}));
            } else {
                w.ui.ControlVisible("lstMixGerd", false);
                w.ui.ControlVisible("lblMixGerd", false);
                WoodCaptions(w, "樹種", "梁巾", "梁背");
                WoodListsFill(w);
            }
            ListViewDataSet(w);
            break;
        case 3: {
            const bool mixedLevel = c.mixed && c.level == 2;
            if (mixedLevel) {
                ListControl l;
                if (VQGene* g = GeneNow()) NumberedRows(l, g->RCS_G());
                // An empty table still gives a visible line saying that there is no data.
                if (l.items.empty()) l.AddItem(kNoData, 0);
                w.ui.ListSet("lstMixGerd", l);
            }
            w.ui.ControlVisible("lstMixGerd", mixedLevel);
            w.ui.ControlVisible("lblMixGerd", mixedLevel);
            WoodCaptions(w, "樹種", "梁巾", "梁背");
            WoodListsFill(w);
            break;
        }
        case 8:
            if (c.spec) {
                w.ui.ControlVisible("lstProperty", true);
            } else {
                std::string text = CaptionLines(w);
                if (c.level > 1)
                    text += std::string(kCrLf) +
                            "見付・風圧に算入するとき重複する「仮線」を作成の上受圧面を設定";
                ShowGird(w, text);
            }
            break;
        case 10:
            ShowGird(w, "ﾌﾟﾛﾊﾟﾃｨ：重量 N");
            break;
        case 11:
        case 14:
            if (w.list.Count() > 0) {
                PropFieldsClear(w);
            } else {
                ListRowActivate(w, 1, 0);
            }
            w.ui.ControlVisible("FraLevel", true);
            if (c.kind == kind::kYanemem) w.Toolbar2_ButtonClick("point");
            w.ui.ControlEnabled("optNews(2)", c.kind == kind::kMune);
            // Ridges and roof planes leave here, so the common ending, which enables the two
            // buttons and activates row 1, is not run for them.
            return;
        case 12:
        case 13:
        case 26:
        case 27:
        case 56:
            ShowGird(w, "ﾌﾟﾛﾊﾟﾃｨなし");
            break;
        case 25:
        case 55:
            // Captions are enough at this point: PropertySet has already filled the three lists
            // through DiaphragmListsFill.
            WoodCaptions(w, "床", "屋根", "火打ち");
            break;
        case 28:
            ShowGird(w,
                     Join({"仮線のとき　０(ゼロ)",
                           "見付・風圧に算入するとき補助ｶﾍﾞと重複する線とし受圧面を設定", "受圧面",
                           "東=1　西=2　南=3　北=4", "負値のとき令見付面積に算入しません"}));
            break;
        case 29:
            if (c.zoneLevels) {
                std::string text =
                    std::string("ﾌﾟﾛﾊﾟﾃｨ：") + kCrLf + "標準の高さとの差を設定" + kCrLf +
                    "土台標準高さ : " + FormatNumber(gModel.StoreyHeights[0], "0.000") + kCrLf;
                // Lists the standard heights the offsets refer to, for three storeys at most, the
                // same limit as in StoreyHeight.
                for (int i = 1; i <= std::min<int>(c.storeys, 3); ++i)
                    text += std::to_string(i) + "F 標準高さ : " +
                            FormatNumber(gModel.StoreyHeights[static_cast<size_t>(i)], "0.000") +
                            kCrLf;
                ShowGird(w, text);
            } else {
                ShowGird(w, "同一番号");
            }
            break;
        case 4:
        case 5:
            w.ui.ControlVisible("lstProperty", true);
            break;
        default:
            if (c.spec) {
                w.ui.ControlVisible("lstProperty", true);
            } else {
                ShowGird(w, CaptionLines(w));
            }
            break;
    }
    w.ui.ControlEnabled("cmdProperty", true);
    w.ui.ControlEnabled("cmdPropInit", true);
    // Comes last, when captions, fields and lists stand ready for the row's values.
    ListRowActivate(w, 1, 0);
}

void PropertySet(CadIn& w) {
    VQdezeDado* doc = Document();
    const PanelContext c = PanelNow(w);
    if (CurrentAppType == 0 || !doc || c.kind == 0) return;
    VQGene* g = doc->Gene();
    ListControl l;
    // Emptied and hidden before the kinds are told apart, so those that return early do not keep
    // the list of the former kind.
    w.ui.ListSet("lstProperty", l);
    w.ui.ControlVisible("lstProperty", false);
    switch (c.kind) {
        case 1:
        case 10:
        case 28:
            return;
        case 3:
            if (c.mixed && c.level == 2 && g) NumberedRows(l, g->RCS_G());
            break;
        case 4:
            if (VQEJiku* e = doc->VIVozorud())
                for (int16_t i = 1; i <= e->BraceCount(); ++i)
                    l.AddItem(std::to_string(i) + ": " + e->BraceName(i) + " (" +
                                  FormatNumber(e->BraceValue(i), "0.0") + ")",
                              i);
            break;
        case 5:
            if (VQEJiku* e = doc->VIVozorud())
                for (int16_t i = 1; i <= e->HinBraceCount(); ++i)
                    l.AddItem("H" + std::to_string(i) + ": " + e->HinBraceName(i) + " (" +
                                  FormatNumber(e->HinBraceValue(i), "0.00") + ")",
                              i);
            break;
        case 6:
        case 7:
        case 8:
            if (g) NumberedFinishes(l, g->FinishWall(), c.kind == kind::kWall);
            break;
        case 9:
            if (g) NumberedFinishes(l, g->FinishInWall(), false);
            break;
        case 15:
            if (g) NumberedRows(l, g->RCS_C());
            break;
        case 16:
            if (g) NumberedRows(l, g->RCS_G());
            break;
        case 17:
        case 20:
        case 47:
            if (g) NumberedFinishes(l, g->FinishFlor(), true);
            break;
        case 18:
        case 21:
        case 48:
            if (g) NumberedFinishes(l, g->FinishBalc(), false);
            break;
        case 19:
        case 22:
        case 49:
            if (g) NumberedFinishes(l, g->FinishRoof(), true);
            break;
        case 23:
            if (g) NumberedRows(l, g->Load_P());
            break;
        case 24:
            if (g) NumberedRows(l, g->Load_W());
            break;
        case 25:
        case 55:
            DiaphragmListsFill(w);
            // The diaphragm kinds use the three wood lists instead, so lstProperty stays empty and
            // hidden.
            return;
        default:
            break;
    }
    // Noted before the placeholder goes in; afterwards the list is no longer empty and the test
    // below would not see the missing data.
    const bool none = l.items.empty();
    if (none) l.AddItem(kNoData, 0);
    w.ui.ListSet("lstProperty", l);
    w.ui.ControlVisible("lstProperty", true);
    w.ui.ControlEnabled("lstProperty", true);

    const bool specKind = (c.kind >= 4 && c.kind <= 9) || (c.kind >= 17 && c.kind <= 24) ||
                          (c.kind >= 47 && c.kind <= 49);
    if (!c.spec || !none || !specKind) return;
    // With one storey this kind is let through without the message.
    if (c.kind == kind::kEyuka && c.storeys == 1) return;
    Platform::Messages().MsgBox(
        w.kindTable[static_cast<size_t>(c.kind)].name +
        "の仕様ﾃﾞｰﾀが登録されていません。\r\n仕様ﾃﾞｰﾀ登録をしてから配置ください");
    int16_t back = w.Input().lastKind;
    if (back == 0) back = kind::kEyuka;
    // Goes back to the last kind used, or to kEyuka if there is none. Pressing the button of the
    // kind already shown would only bring up the same box again, hence the test.
    if (back != c.kind) w.KindButtonPress(back);
}

void lstProperty_Click(CadIn& w) {
    const PanelContext c = PanelNow(w);
    const int index = w.ui.List("lstProperty").listIndex;
    // No choice counts as the first entry. The number is the position from 1, which agrees with
    // the numbering of the entries.
    const int n = index >= 0 ? index + 1 : 1;
    const std::string nt = std::to_string(n);
    VQdezeDado* doc = Document();
    VQGene* g = doc ? doc->Gene() : nullptr;
    // The entry number goes into field 0 for most kinds. The case below may then replace it, as
    // for mixed beams, where field 0 must hold the weight and not the row number.
    if (c.kind != kind::kPEwall && c.kind != kind::kMune && c.kind != kind::kZoning)
        FieldSet(w, 0, nt);
    // Cuts off decimals: "52.7" becomes "52".
    auto whole = [](const std::string& t) { return std::to_string(static_cast<int32_t>(Val(t))); };
    switch (c.kind) {
        case 3:
            if (c.mixed && c.level == 2 && g) {
                FieldSet(w, 0, whole(RowField(g->RCS_G(), n, 1)));
                FieldSet(w, 1, whole(RowField(g->RCS_G(), n, 2)));
            }
            break;
        case 4: {
            VQEJiku* e = doc ? doc->VIVozorud() : nullptr;
            const int16_t d = e ? e->BraceHoukou(static_cast<int16_t>(n)) : 0;
            // -1 means that the specification leaves the brace direction open. A 1 or 2 already in
            // the field is kept, while 0 or 3 becomes 1. A specification with a direction of its
            // own overwrites the field.
            if (d == -1) {
                const float f1 = FieldValue(w, 1);
                if (f1 == 0 || f1 > 2) FieldSet(w, 1, "1");
            } else {
                FieldSet(w, 1, std::to_string(d));
            }
            break;
        }
        case 5:
            // Two fields share this list, and the one that last had the focus gets the number;
            // focusedField counts from 1, so 2 is the lower wall in field 1. Any other value fills
            // the upper one.
            FieldSet(w, w.panel.focusedField == 2 ? 1 : 0, nt);
            break;
        case 6:
        case 9:
            // The level above the top storey has no height of its own, so the two height fields
            // are left as they are there.
            if (c.level <= c.storeys) {
                FieldSet(w, 1, StrText(c.height()));
                FieldSet(w, 2, StrText(c.height()));
            }
            break;
        case 7:
            FieldSet(w, 1, "1.500");
            break;
        case 15:
            if (g) FieldSet(w, 0, whole(RowField(g->RCS_C(), n, 1)));
            break;
        case 16:
            if (g) {
                FieldSet(w, 0, whole(RowField(g->RCS_G(), n, 1)));
                FieldSet(w, 1, whole(RowField(g->RCS_G(), n, 2)));
            }
            break;
        case 17:
            FieldSet(w, 1, "0");
            break;
        case 23:
            if (FieldValue(w, 0) == 0) FieldSet(w, 0, "1");
            break;
        case 24:
            // Field 0 already holds the entry number, so in practice this fills empty left and
            // right multipliers with 1; a multiplier typed before is kept.
            for (int i = 0; i < 3; ++i)
                if (FieldValue(w, i) == 0) FieldSet(w, i, "1");
            break;
        default:
            break;
    }
}

}  // namespace zel
