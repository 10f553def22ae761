/*
 * Turns the project's member-part records into six-column working rows, checks and edits those
 * rows, and writes them back as a whole. A row holds its number, name, part number, section,
 * species and pitch, while the project text puts the part number before the name, so reading and
 * storing swap those two. Part and species numbers in a row are 1-based; the positions in
 * WoodFields are 0-based. An edit changes only the rows, apart from dependent checks it may clear
 * in the document, and reaches the project through WoodRowsStore.
 */
#include "document/gene_wood.h"

#include <algorithm>

#include "common/numrules.h"
#include "document/vqdezedado.h"
#include "materials/finish_lists.h"
#include "members/vqbeam.h"
#include "members/vqcolm.h"
#include "members/vqmoya.h"
#include "members/vqneda.h"
#include "members/vqtaruki.h"
#include "platform/platform.h"
#include "project/project_file.h"
#include "project/vqgene.h"

namespace zel {

namespace {

constexpr const char* kCrLf = "\r\n";
constexpr const char* kCheckRegistered = "個別検討が登録されています。";

std::string Lower(std::string s) {
    // tolower is undefined for negative values, so each byte goes through unsigned char first,
    // which matters for Japanese text.
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

// Splits at tabs and keeps empty fields, so n tabs give n + 1 fields: "1", tab, "A", tab gives
// "1", "A" and "", and an empty text gives one empty field.
std::vector<std::string> TabFields(const std::string& text) {
    std::vector<std::string> f;
    size_t start = 0;
    for (;;) {
        const size_t tab = text.find('\t', start);
        f.push_back(text.substr(start, tab == std::string::npos ? std::string::npos : tab - start));
        if (tab == std::string::npos) return f;
        start = tab + 1;
    }
}

// The three-button question of a dependent check: false when the change
// is to stop.
bool Dependent(const char* text, const char* title, const std::function<void()>& clear) {
    const int answer =
        MsgBox(std::string(kCheckRegistered) + text, kYesNoCancel + kInformation, title);
    if (answer == kResCancel) return false;
    // "No" falls through to true: the change goes on and the registered checks stay as they are.
    if (answer == kResYes) clear();
    return true;
}

// The questions of a change of the kind's row; false stops the change.
bool KindChangeAllowed(VQdezeDado& doc, int kind) {
    const char* column =
        "すべて変更(要再登録)=「はい」　個別を除く=「いいえ」　変更しない=「ｷｬﾝｾﾙ」";
    switch (kind) {
        case 1:
            if (doc.DodaiAddCount() >= 1)
                return Dependent(
                    "「はい」= 再検討してください。「いいえ」= 土台検討で変更　「ｷｬﾝｾﾙ」= "
                    "変更しない",
                    "土台材種", [&] { doc.DodaiAddClear(); });
            return true;
        case 2: {
            zel::VQColm* c = doc.VQColm();
            if (!c) return true;
            // Individual checks are asked about first, and that answer is final; the species
            // registered by storey come up only when no such check exists.
            if (c->NGRecordCount(0) >= 1) return Dependent(column, "柱材種", [&] { c->NGdataClear(0); });
            if (c->GetColmMaterial(0) >= 1) {
                if (MsgBox("階別樹種が登録されています。 変更 =「はい」", kYesNo + kInformation,
                           "柱材種") != kResYes)
                    return false;
                c->ColmMaterialClear();
            }
            return true;
        }
        case 3:
            if (doc.VQGird() && doc.VQGird()->Count() >= 1)
                return Dependent(column, "梁材種", [&] { doc.VQGird()->CountClear(); });
            return true;
        case 4:
            if (doc.Neda() && doc.Neda()->AddCount() >= 1)
                return Dependent(
                    "「はい」= 再検討してください。「いいえ」= 根太検討で変更　「ｷｬﾝｾﾙ」= "
                    "変更しない",
                    "根太材種", [&] { doc.Neda()->AddDataClear(); });
            return true;
        case 5:
            if (doc.Taruki() && doc.Taruki()->AddCount() >= 1)
                return Dependent(
                    "「はい」= 再検討してください。「いいえ」= 垂木検討で変更　「ｷｬﾝｾﾙ」= "
                    "変更しない",
                    "垂木材種", [&] { doc.Taruki()->AddDataClear(); });
            return true;
        case 6:
            if (doc.VQMoya() && doc.VQMoya()->AddCount() >= 1)
                return Dependent(
                    "「はい」= 再検討してください。「いいえ」= 母屋検討で変更　「ｷｬﾝｾﾙ」= "
                    "変更しない",
                    "母屋材種", [&] { doc.VQMoya()->AddDataClear(); });
            return true;
        default:
            return true;
    }
}

}  // namespace

ListRows WoodRowsOf(const VQGene& g) {
    ListRows rows;
    for (int16_t i = 1; i <= g.WoodBuiCount(); ++i) {
        std::vector<std::string> f = TabFields(g.WoodBui(i));
        // A record with fewer than five fields is filled up with empty ones, so f[1] to f[4] can
        // be read.
        f.resize(5);
        rows.rows.push_back({std::to_string(i), f[1], f[0], f[2], f[3], f[4]});
    }
    return rows;
}

// Returns 0 for an empty list without touching the project, so that 0 does not tell how many rows
// the project holds. Otherwise the whole list is replaced, with part number and name back in
// project order.
int16_t WoodRowsStore(VQGene& g, const ListRows& rows) {
    if (rows.rows.empty()) return 0;
    std::vector<std::string> texts;
    for (const auto& row : rows.rows) {
        std::vector<std::string> c = row;
        c.resize(6);
        texts.push_back(c[2] + "," + c[1] + "," + c[3] + "," + c[4] + "," + c[5]);
    }
    g.WoodBuiReSet(texts);
    return g.WoodBuiCount();
}

// "105X105-2" is cut at the hyphen and lowered to "105x105", giving 105 × 105, which passes;
// "105x0" and a text with no x fail.
bool WoodSectionValid(const std::string& section) {
    const std::string s = Lower(section.substr(0, section.find('-')));
    const size_t x = s.find('x');
    if (x == std::string::npos) return false;
    return Val(s.substr(0, x)) * Val(s.substr(x + 1)) != 0;
}

std::string WoodRowCheck(const WoodFields& f) {
    std::string lines;
    if (f.kindPos < 0) lines += std::string("登録部位を選択ください") + kCrLf;
    if (f.section.empty()) lines += std::string("標準断面を入力ください") + kCrLf;
    if (WoodHasPitch(f.kindPos) && Val(TrimText(f.pitch)) == 0)
        lines += f.kindText + "は、その間隔を入力ください" + kCrLf;
    return lines;
}

ListRowEditResult WoodRowEdit(VQdezeDado& doc, int op, const WoodFields& f, ListRows& rows,
                              UndoMenuItem& undoItem, UndoMenuItem& redoItem) {
    ListRowEditResult res;
    // Taken before the placeholder row goes in, so c == 0 later tells an addition to overwrite the
    // placeholder instead of appending behind it.
    const size_t c = rows.rows.size();
    if (c == 0) rows.rows.push_back({"1", "", "", "", "", ""});
    const int n = WholeOf(f.number);
    res.number = n;
    auto renumber = [&] {
        for (size_t i = 0; i < rows.rows.size(); ++i) rows.rows[i][0] = std::to_string(i + 1);
    };
    if (n == 0) {
        MsgBox(kRowNumberRefusal, kCritical, kRowRegisterTitle);
        renumber();
        return res;
    }
    const std::string pitch = WoodHasPitch(f.kindPos) ? f.pitch : "";
    std::string before, after;
    if (op == kRowAdd) {
        const std::string refusal = WoodRowCheck(f);
        if (!refusal.empty()) {
            MsgBox(refusal);
            return res;
        }
        const std::string name = TrimText(f.name);
        // The placeholder of an empty list is left out; otherwise a blank name would count as a
        // duplicate of it.
        for (const auto& row : rows.rows)
            if (row.size() > 1 && TrimText(row[1]) == name && !(c == 0)) {
                MsgBox(kDuplicateNameRefusal, kInformation, kRowRegisterTitle);
                return res;
            }
        if (n < 0) return res;
        std::vector<std::string> row = {"",
                                        f.name,
                                        std::to_string(f.kindPos + 1),
                                        f.section,
                                        std::to_string(f.speciesPos + 1),
                                        pitch};
        if (c == 0) {
            row[0] = "1";
            rows.rows[0] = row;
            res.number = 1;
        } else {
            row[0] = std::to_string(c + 1);
            rows.rows.push_back(row);
            res.number = static_cast<int>(c + 1);
        }
        res.shown = res.number;
        after = RowTextOf(rows.rows[static_cast<size_t>(res.number - 1)]);
    } else if (op == kRowDelete) {
        if (rows.rows.size() == 1 &&
            MsgBox(std::string("登録がすべて削除されます。") + kCrLf +
                       "このﾃﾞｰﾀがないと計算出来ません。" + kCrLf + "よろしいですか",
                   kYesNo + kCritical, "使用材料登録") != kResYes)
            return res;
        if (n < 1 || n > static_cast<int>(rows.rows.size())) return res;
        // after stays empty for a deletion, as before does for an addition; UndoMenuSet gets that
        // pair with the operation.
        before = RowTextOf(rows.rows[static_cast<size_t>(n - 1)]);
        rows.rows.erase(rows.rows.begin() + (n - 1));
    } else {
        const std::string refusal = WoodRowCheck(f);
        if (!refusal.empty()) MsgBox(refusal);
        if (!refusal.empty() || n > static_cast<int>(c) || n < 1) {
            res.beep = true;
            return res;
        }
        // Comes after the other refusals, because a "Yes" here clears checks in the document at
        // once; asked earlier, a rejected edit could lose them.
        if (!KindChangeAllowed(doc, f.kindPos + 1)) return res;
        auto& row = rows.rows[static_cast<size_t>(n - 1)];
        before = RowTextOf(row);
        // row[0] is copied into the list before the assignment replaces the row, so the number
        // carries over. A part without a pitch gets "0" here, not the empty text an added row
        // gets.
        row = {row[0],
               f.name,
               std::to_string(f.kindPos + 1),
               f.section,
               std::to_string(f.speciesPos + 1),
               WoodHasPitch(f.kindPos) ? f.pitch : "0"};
        after = RowTextOf(row);
        res.shown = n;
    }
    UndoMenuSet(before, after, static_cast<int16_t>(op), undoItem, redoItem);
    // Closes the gap a deletion leaves: after row 2 of 3 goes, the old row 3 becomes number 2.
    renumber();
    res.done = true;
    return res;
}

}  // namespace zel
