// The help lines of the panel's controls and the hints of the property
// fields and of the specification entries, shown in txtMsg while the mouse
// rests on them.
#include <string>
#include <vector>

#include "common/numrules.h"
#include "document/vqdezedado.h"
#include "editor/cadin.h"
#include "editor/member_list.h"
#include "editor/property_panel.h"
#include "horizontal/vqhorizon.h"
#include "project/project_file.h"
#include "project/vqgene.h"
#include "walls/vqejiku.h"

namespace zel {

namespace {

// Puts a text into the message area for whatever the mouse rests on. Each handler takes the
// current kind, and where needed the level, and builds a text from fixed lines, the label captions
// or the specification data. The captions are read from the labels as PropertyLabelSet left them,
// so the hints depend on the panel having been set up for the current kind. Some handlers return
// without a message, which leaves the former text standing, while an empty text replaces it.
constexpr const char* kCrLf = "\r\n";
// Shared by the texts for beams and for kinds 15 and 16, where a skipped storey needs a level
// offset in metres.
constexpr const char* kSkip = "ｽｷｯﾌﾟのとき重複梁の標準階ﾚﾍﾞﾙよりの上下値をメーター単位で入力。";
constexpr const char* kLower = "階ﾚﾍﾞﾙより下げるとき 負値入力。";
constexpr const char* kZoneLevel = "標準階ﾚﾍﾞﾙよりの上下値をメーター単位で入力。";
constexpr const char* kOneOfXY = "傾斜軸組のときXまたはYいずれかのみ";

std::string Lines(const std::vector<std::string>& lines) {
    std::string s;
    // The break goes before each line but the first, so the text has no trailing break; an empty
    // vector gives an empty text.
    for (size_t i = 0; i < lines.size(); ++i) s += (i > 0 ? kCrLf : "") + lines[i];
    return s;
}

std::string Brace(int16_t kubun) {
    static const char* const kTexts[] = {"筋かいなし",    "15x90の筋かい", "30x90の筋かい",
                                         "45x90の筋かい", "90x90の筋かい", "鉄筋の筋かい",
                                         "土壁",          "落し込み板壁",  "面格子壁"};
    // The code is the index into the table, so the order of the texts is fixed: 0 is no brace, 5
    // the steel rod and 8 the lattice wall. A code outside 0 to 8 gives an empty text.
    return kubun >= 0 && kubun <= 8 ? kTexts[kubun] : "";
}

std::string Direction(int16_t d) {
    switch (d) {
        case 1:
            return " /方向：始点側柱脚";
        case 2:
            return " /方向：終点側柱脚";
        // 3 and -3 both read as crossed braces. -1 means that the specification leaves the
        // direction open; lstProperty_Click then keeps or supplies one in the field.
        case 3:
        case -3:
            return " /方向：たすき掛け";
        case -1:
            return " /方向：未定義";
        default:
            return "";
    }
}

std::string Board(int16_t b) {
    // The codes read as two digits, one for each face of the wall: 0 nothing, 1 board, 2 wood
    // lath. The order of the faces does not matter, so 12 and 21 share a text, as do 1 and 10.
    switch (b) {
        case 0:
            return "ﾎﾞｰﾄﾞ類なし";
        case 1:
        case 10:
            return "片面ﾎﾞｰﾄﾞ類";
        case 2:
        case 20:
            return "片面木ずり";
        case 11:
            return "両面ﾎﾞｰﾄﾞ類";
        case 12:
        case 21:
            return "ﾎﾞｰﾄﾞ類+木ずり";
        case 22:
            return "両面木ずり";
        default:
            return "";
    }
}

// A load list entry: name, frame and seismic loads.
std::string LoadHint(const std::vector<std::string>& rows, int i, bool line) {
    // An empty table is told apart from a bad entry number: the first is reported as not
    // registered, the second gives an empty text.
    if (rows.empty()) return "未登録";
    if (i < 1 || static_cast<size_t>(i) > rows.size()) return "";
    std::vector<std::string> f = SplitFields(rows[static_cast<size_t>(i - 1)]);
    // Brings a short row up to three fields, so that f[1] and f[2] exist even when the row holds a
    // name alone.
    f.resize(3);
    auto whole = [](const std::string& t) {
        return std::to_string(static_cast<int32_t>(RoundHalfEven(Val(t))));
    };
    // The row "A,1200,800" gives the name A, then 1200 for the frame and 800 for the seismic load,
    // each on its own line. Line loads get a further line on the left and right multipliers.
    std::string s = TrimText(f[0]) + kCrLf + "架構用：" + whole(f[1]) + kCrLf + "地震用：" +
                    whole(f[2]) + kCrLf;
    if (line) s += "台形荷重のとき左右荷重倍率を設定";
    return s;
}

// The diaphragm hint of a wood list line for kinds 25 and 55.
void DiaphragmHint(CadIn& w, const char* list, int entry, const char* head) {
    const ListControl& l = w.ui.List(list);
    // Here entry counts from 0, unlike in lstProperty_MouseMove, where it counts from 1.
    if (entry < 0 || static_cast<size_t>(entry) >= l.itemData.size()) return;
    const int32_t spec = l.itemData[static_cast<size_t>(entry)];
    if (spec <= 0) {
        // DiaphragmListsFill puts a "なし" entry with data 0 at the head of each list. If it is the
        // sole entry, no specification of that class exists and the hint says so; otherwise it is
        // an ordinary choice of none.
        MsgShow(w, l.items.size() == 1 ? "登録されていません。" : std::string(head) + "なし");
        return;
    }
    VQdezeDado* doc = Document();
    const VQHorizon* h = doc ? doc->VQHorizon() : nullptr;
    if (!h) return;
    // The value follows the heading and the specification text goes on the next line; the number
    // used is the entry's data, not its place in the list.
    MsgShow(w, std::string(head) + ShortestText(h->Value(static_cast<int16_t>(spec))) + kCrLf +
                   h->Siyou(static_cast<int16_t>(spec)));
}

bool IsDiaphragm(int k) { return k == kind::kYukaGousei || k == kind::kGousei3; }

}  // namespace

// ---- help lines of the panel's controls ----

void cmdProperty_MouseMove(CadIn& w) {
    MsgShow(w,
            "ﾘｽﾄで選択されているﾃﾞｰﾀのﾌﾟﾛﾊﾟﾃｲを変更します。"
            "選択されているものがないときすべてのﾌﾟﾛﾊﾟﾃｲを上記のﾃﾞｰﾀに変更します。");
}

void cmdPropInit_MouseMove(CadIn& w) {
    const PanelContext c = PanelNow(w);
    std::string s;
    switch (c.kind) {
        case 1:
        case 5:
            s = "初期化しません。個別に設定ください。";
            break;
        case 2:
            // With a mixed structure levels 1 and 2 are both described as sills, while otherwise
            // level 1 alone is special, as the foundation upstand.
            if (c.mixed) {
                s = c.level < 3 ? std::string("土台として初期化します。") + kCrLf +
                                      "特に設定の必要はありません。"
                                : std::string("階別に入力値で初期化します。") + kCrLf;
            } else {
                s = c.level == 1 ? std::string("基礎立ち上がりとして初期化します。")
                                 : std::string("階別に入力値で初期化します。") + kCrLf;
            }
            break;
        case 3:
            s = "階別に入力値で初期化します。";
            break;
        case 12:
        case 13:
        case 26:
        case 27:
        case 28:
            // These kinds get no help line, and the text shown before stays in place.
            return;
        default: {
            s = "すべてのﾌﾟﾛﾊﾟﾃｲを標準値に初期化します。";
            // Kinds 6 and 9 take their height from the storey, so the standard value differs by
            // level; kind 8 has an upper and a lower level and gets a line for both.
            if (c.kind == 6 || c.kind == 9) s += " (高さは階の高さ)";
            if (c.kind == 8)
                s += std::string(" 上レベルは階の高さ") + kCrLf + " 下レベルは０(ゼロ)";
            const std::string& label = LabelCaption(w, 0);
            // The test is on the caption, so it follows the application type: PropertyLabelSet
            // writes one of these two words over field 0 for the kinds that have a weight or a
            // specification. The Shift and right click it speaks of is handled by
            // cmdPropInit_MouseUp.
            if (label == "単位重量" || label == "仕様番号")
                s += kCrLf + std::string("Shiftキーを押しながら右クリックで") + label +
                     "のみ初期化します";
            break;
        }
    }
    MsgShow(w, s);
}

void lblProperty_MouseMove(CadIn& w, int16_t index) {
    const int16_t k = w.Member();
    // For these kinds the text does not name the property. Two of their labels do more than a bulk
    // setting: lblProperty_MouseDown sends label 0 of columns and label 1 of walls to PropToggle,
    // and the added lines tell of that swap.
    if (k == 1 || k == 4 || k == 17 || k == 47) {
        std::string s = "右ｸﾘｯｸで複数選択部材にﾌﾟﾛﾊﾟﾃｲ一括設定";
        if (k == 1 && index == 0) s += std::string(kCrLf) + "管柱と通し柱の設定を入れ替えます";
        if (k == 4 && index == 1) s += std::string(kCrLf) + "片筋かいの方向を入れ替えます";
        MsgShow(w, s);
    } else {
        MsgShow(w, "右ｸﾘｯｸで複数選択部材に" + LabelCaption(w, index) + "ﾌﾟﾛﾊﾟﾃｨ一括設定");
    }
}

void lstWoodName_MouseMove(CadIn& w, int entry) {
    const int16_t k = w.Member();
    if (k == kind::kGird || k == kind::kCgrd) {
        const ListControl& l = w.ui.List("lstWoodName");
        // For beams the hint is the entry's own text; for diaphragms the same list holds floor
        // specifications, so the hint comes from the specification data.
        if (entry >= 0 && static_cast<size_t>(entry) < l.items.size())
            MsgShow(w, l.items[static_cast<size_t>(entry)]);
    } else if (IsDiaphragm(k)) {
        DiaphragmHint(w, "lstWoodName", entry, "床面⊿Qa : ");
    }
}

void lstGB_MouseMove(CadIn& w, int entry) {
    // For other kinds this list holds beam widths, which need no explanation, and the message is
    // left alone.
    if (IsDiaphragm(w.Member())) DiaphragmHint(w, "lstGB", entry, "屋根面⊿Qa : ");
}

void lstGH_MouseMove(CadIn& w, int entry) {
    if (IsDiaphragm(w.Member())) DiaphragmHint(w, "lstGH", entry, "火打ち⊿Qa : ");
}

void lstMixGerd_MouseMove(CadIn& w, int entry) {
    const ListControl& l = w.ui.List("lstMixGerd");
    if (entry < 0 || static_cast<size_t>(entry) >= l.items.size()) return;
    MsgShow(w, l.items[static_cast<size_t>(entry)] + kCrLf +
                   "混構造梁は樹種に単位重量、梁巾にEIを設定");
}

void optNews_MouseMove(CadIn& w, int16_t index) {
    static const char* const kTexts[] = {"単独設定の場合、始点に対して昇り勾配とします。",
                                         "単独設定の場合、始点に対して下り勾配とします。",
                                         "軒先として勾配計算を行いません。"};
    // The index is tested before the table of three texts is read; another button leaves the
    // message unchanged.
    if (index >= 0 && index <= 2) MsgShow(w, kTexts[index]);
}

void chkColmDel_MouseMove(CadIn& w, int16_t index) {
    // Index 0 is the column at the start point; any other index gives the text for the end point.
    MsgShow(w, index == 0 ? "ﾁｪｯｸﾏｰｸを付けると移動後 始点側の柱を削除します。"
                          : "ﾁｪｯｸﾏｰｸを付けると移動後 終点側の柱を削除します。");
}

// ---- field hints ----

void txtProperty_MouseMove(CadIn& w, int16_t index) {
    const PanelContext c = PanelNow(w);
    const std::string& cap = LabelCaption(w, index);
    const std::string set = cap + "を設定ください。";
    // On level 2 of a mixed structure a beam field can stand for weight or EI instead of species
    // or width, so several hints below change with it.
    const bool mixedLevel2 = c.mixed && c.level == 2;
    std::vector<std::string> lines;
    std::string text;
    // Most cases collect lines, which are joined at the end. A case that builds its whole text
    // itself, with its own breaks, puts it in text and sets joined to false; without that its text
    // would be lost.
    bool joined = true;
    switch (index) {
        // Fields 0 and 2 share a branch because several kinds use one text for both; where they
        // differ, index decides inside the case.
        case 0:
        case 2:
            switch (c.kind) {
                case 1:
                    if (index == 0) {
                        lines = {"通常ゼロ", "通し柱設定:1(上階柱Noに自動置換） 解除：0"};
                        // The storeys named depend on the level from which the through column
                        // starts: level 1 speaks of storeys 1 to 2, level 2 of 2 to 3, with a note
                        // that a negative value marks a column already set from below.
                        if (c.level == 1) lines.emplace_back("1～2階の通し柱設定");
                        if (c.level == 2)
                            lines.insert(lines.end(),
                                         {"2～3階の通し柱設定", "負値は1～2階の通し柱設定済み"});
                    } else {
                        lines = {"通常ゼロ", kOneOfXY};
                    }
                    break;
                case 2:
                    lines = c.level == 1
                                ? std::vector<std::string>{cap + "を設定",
                                                           "巾設定したとき、背も設定のこと"}
                                : std::vector<std::string>{
                                      cap + "を設定、または左のﾘｽﾄから選択ください。"};
                    break;
                case 3:
                    if (mixedLevel2 && index == 0) {
                        lines = {set, "混構造梁の単位重量は 50N/m 以上"};
                    } else if (mixedLevel2) {
                        // With mix2 both wooden and mixed cantilevers can occur on this level, so
                        // the text covers both; without it there are mixed ones alone, which
                        // ignore this field.
                        lines = c.mix2 ? std::vector<std::string>{"木造片持梁は" + set,
                                                                  "混構造片持梁は無視します"}
                                       : std::vector<std::string>{"混構造片持梁は無視します"};
                    } else {
                        lines = {set};
                    }
                    break;
                case 4:
                case 5:
                    lines =
                        index == 0
                            ? std::vector<std::string>{cap +
                                                       "を設定、または左のﾘｽﾄから選択ください。"}
                            : std::vector<std::string>{
                                  "階高と異なる場合その差(m)を設定ください。(低い場合負値入力)",
                                  "令46の壁量では無視します"};
                    break;
                case 14:
                    if (index == 0) {
                        lines = {"屋根面を構成する棟番号を水平な棟から左周りでコンマ区切り"};
                        // The current ridge list is repeated below the rule for entering it; an
                        // empty field adds no blank line.
                        if (!FieldText(w, 0).empty()) lines.push_back(FieldText(w, 0));
                    }
                    break;
                case 15:
                case 16:
                    lines = index == 0
                                ? std::vector<std::string>{set, "混構造梁の単位重量は 50N/m 以上"}
                                : std::vector<std::string>{"通常ゼロ", kSkip, kLower};
                    break;
                case 17:
                case 47:
                    // On level 1 the ceiling entry is normally not needed, so the hint says that
                    // instead of asking for a value.
                    text = c.level == 1 ? std::string("1階は通常設定不要") + kCrLf : set;
                    joined = false;
                    break;
                case 25:
                case 55:
                    lines = index == 0
                                ? std::vector<std::string>{cap +
                                                           "は、床のとき1番と3番のﾘｽﾄの合計、屋根の"
                                                           "場合2番と3番のﾘｽﾄの合計を設定"}
                                : std::vector<std::string>{"火打ちの選択"};
                    break;
                case 28:
                    lines = {"仮線のとき　０(ゼロ)", cap + "のとき ", "東=1　西=2　南=3　北=4",
                             "負値のとき令見付面積に算入しません"};
                    break;
                case 29:
                    // With zone levels switched on each field is a height offset. Otherwise the
                    // kind has one field, the common number, and field 2 gets an empty text.
                    if (c.zoneLevels) {
                        lines = {kZoneLevel, kLower};
                    } else if (index == 0) {
                        lines = {"同一番号"};
                    }
                    break;
                default:
                    lines = {set};
                    break;
            }
            break;
        case 1:
            switch (c.kind) {
                case 1:
                    lines = {"通常ゼロ", "上階ﾚﾍﾞﾙと異なるもののみ設定"};
                    break;
                case 2:
                    lines = {cap + "を設定、または左のﾘｽﾄから選択ください。"};
                    break;
                case 3:
                    lines = {cap + "を設定" +
                             (c.level > 1 ? "、または左のﾘｽﾄから選択ください。" : "")};
                    // The unit of EI is given where the beam may be a mixed one; the line about
                    // the width stays above it.
                    if (mixedLevel2)
                        lines.emplace_back("混構造梁のEIは 単位： kN･cm^2/10^6 (30,000以下)");
                    break;
                case 4:
                    text = set + kCrLf + "0 : ボード類(引張)     1 : 始点側が下" + kCrLf +
                           "2 : 終点側が下         3 : たすき掛け" + kCrLf;
                    joined = false;
                    break;
                case 14:
                    lines = {"東面：1　西面：2　南面：3　北面：4　ﾀﾞﾐｰ：0"};
                    break;
                case 16:
                    lines = {"単位： kN･cm^2/10^6 (300以上30,000以下)"};
                    break;
                case 17:
                case 47:
                    if (c.level == 1) {
                        lines = {"1階は通常設定不要"};
                        // The note on overhanging parts of level 2 is for the types without
                        // specification numbers.
                        if (!c.spec)
                            lines.emplace_back(
                                "2階がｵｰﾊﾞｰﾊﾝｸﾞしている部分は、2階と同一範囲を設定して天井高を -1 "
                                "と設定ください。");
                    } else {
                        lines = {"通常ゼロ", "物置のときのみ 天井高(m) を設定ください。"};
                    }
                    break;
                case 18:
                case 48:
                    lines = c.spec ? std::vector<std::string>{"出隅判定に算入しない = 0 ",
                                                              "出隅判定に算入する = 1 ",
                                                              "を設定ください。"}
                                   : std::vector<std::string>{"片持ち(0.4掛け) = 0 "};
                    break;
                case 22:
                case 52:
                    // Without specification numbers this kind has a single field, so no hint is
                    // made and the message becomes empty.
                    if (c.spec) lines = {"通常ゼロ", "大屋根などで上算入階:1　下算入階:-1"};
                    break;
                case 25:
                case 55:
                    lines = {"床のとき1番のﾘｽﾄ、屋根の場合2番のﾘｽﾄの選択"};
                    break;
                case 29:
                    if (c.zoneLevels) lines = {kZoneLevel, kLower};
                    break;
                default:
                    lines = {set};
                    break;
            }
            break;
        case 3:
        case 4:
            switch (c.kind) {
                case 1:
                    lines = {"通常ゼロ", kOneOfXY};
                    break;
                case 2:
                case 3:
                    lines = {"通常ゼロ(軸組図にのみ反映)", kSkip, kLower};
                    break;
                case 4:
                case 5:
                    // Field 3 is the switch for an inclined frame and field 4 its offset; the
                    // offset is measured from column foot to column head, with left or down
                    // negative.
                    lines = {index == 3 ? "傾斜軸組のとき 1 とする。斜め壁は傾斜不可。"
                                        : "傾斜軸組のとき "
                                          "柱脚に対する柱頭の傾斜寸法を入力。左または下は負値。斜め"
                                          "壁は傾斜不可。"};
                    break;
                case 6:
                    lines = {"通常ゼロ", kOneOfXY,
                             "始点・終点で高さが異なるとき高い方の移動量とする"};
                    break;
                case 14:
                    // The roof plane has no fields 3 and 4, so the lines stay empty.
                    break;
                case 29:
                    if (c.zoneLevels) lines = {kZoneLevel, kLower};
                    break;
                default:
                    lines = {set};
                    break;
            }
            break;
        default:
            // An index beyond the five fields leaves the former message in place, unlike a known
            // field without a hint, which clears it.
            return;
    }
    MsgShow(w, joined ? Lines(lines) : text);
}

void lstProperty_MouseMove(CadIn& w, int entry) {
    const ListControl& l = w.ui.List("lstProperty");
    // Entry counts from 1, so the last valid one equals items.size() and the plain text at the end
    // is read at entry - 1.
    if (entry < 1 || static_cast<size_t>(entry) > l.items.size()) return;
    VQdezeDado* doc = Document();
    const int16_t i = static_cast<int16_t>(entry);
    switch (w.Member()) {
        case kind::kEwall:
            if (VQEJiku* e = doc ? doc->VIVozorud() : nullptr) {
                MsgShow(w,
                        Lines({"基準法用:", Brace(e->BraceKubun(i)) + Direction(e->BraceHoukou(i)),
                               Board(e->BraceBoard(i)), e->BraceSiyou(i)}));
                // Returning here skips the plain list text. When the store is not available the
                // case breaks instead, and the entry's own text is shown.
                return;
            }
            break;
        case kind::kPEwall:
            if (VQEJiku* e = doc ? doc->VIVozorud() : nullptr) {
                // Three lines: heading, specification and the opening, backing and inner heights,
                // each with four decimals.
                MsgShow(w, Lines({"準耐力壁:", e->HinBraceSiyou(i),
                                  "  開口高:" + FormatNumber(e->HinBraceWH(i), "0.0000") +
                                      "  下地高:" + FormatNumber(e->HinBraceBH(i), "0.0000") +
                                      "  内法高:" + FormatNumber(e->HinBraceOH(i), "0.0000")}));
                return;
            }
            break;
        case kind::kWload:
        case kind::kPload:
            if (VQGene* g = doc ? doc->Gene() : nullptr) {
                const bool line = w.Member() == kind::kWload;
                // The load tables are read rather than the list. With an empty table the list
                // holds its one "no data" entry, and resting on it gives the text for not
                // registered.
                MsgShow(w, LoadHint(line ? g->Load_W() : g->Load_P(), entry, line));
                return;
            }
            break;
        default:
            break;
    }
    MsgShow(w, l.items[static_cast<size_t>(entry - 1)]);
}

}  // namespace zel
