/*
 * Holds the ten finish and load lists as rows of text for the dialog, edits those rows, stores
 * them back and finds which ones the members use. FinishRowsOf turns a list into rows headed by
 * their number, FinishRowEdit adds, deletes or changes one of them, and FinishRowsStore writes
 * them to the general items. Kinds 1 to 6 live in list objects, 7 to 10 as plain strings. Rows are
 * counted from 1, and members name a row by that number in their first value, so order and
 * numbering matter. The last functions walk the members to report the rows in use and their
 * weights.
 */
#include "project/gene_lists.h"

#include <algorithm>
#include <cmath>

#include "common/apptype.h"
#include "common/datatag.h"
#include "common/field_values.h"
#include "common/numrules.h"
#include "common/vqmylib_text.h"
#include "materials/finish_lists.h"
#include "model/member_values.h"
#include "model/model_store.h"
#include "model/wooddata.h"
#include "platform/platform.h"
#include "project/design_rules.h"
#include "project/project_file.h"
#include "project/vqgene.h"

namespace zel {

namespace {

constexpr const char* kCrLf = "\r\n";

// The numbers are the kinds that all the switches below go by, and the order is the one in which
// FinishKindEntries offers them.
const FinishKindEntry kKinds[] = {{1, "屋根"},   {2, "床"},       {3, "ﾊﾞﾙｺﾆｰ"},   {4, "外壁"},
                                  {5, "内壁"},   {6, "天井"},     {7, "混構造梁"}, {8, "混構造柱"},
                                  {9, "線荷重"}, {10, "集中荷重"}};

// Gives the list object of kinds 1 to 6, still owned by the general items, and null for the
// others. Callers try this first and turn to RawOf on null, so a kind must be known to only one of
// the two.
FinishList* ListOf(VQGene& g, int16_t kind) {
    switch (kind) {
        case 1:
            return &g.FinishRoof();
        case 2:
            return &g.FinishFlor();
        case 3:
            return &g.FinishBalc();
        case 4:
            return &g.FinishWall();
        case 5:
            return &g.FinishInWall();
        case 6:
            return &g.FinishCeiling();
        default:
            return nullptr;
    }
}

std::vector<std::string>* RawOf(VQGene& g, int16_t kind) {
    switch (kind) {
        case 7:
            return &g.RCS_G();
        case 8:
            return &g.RCS_C();
        case 9:
            return &g.Load_W();
        case 10:
            return &g.Load_P();
        default:
            return nullptr;
    }
}

// These keys are the ones SaveText writes the same lists under. Every kind but 7, 8 and 9 ends at
// PLOAD, so it is meant for 7 to 10 only.
const char* RawKey(int16_t kind) {
    switch (kind) {
        case 7:
            return "RC-SG";
        case 8:
            return "RC-SC";
        case 9:
            return "WLOAD";
        default:
            return "PLOAD";
    }
}

// Always gives exactly count fields, so callers can index without a check: missing ones are empty
// and surplus ones are cut off. Empty text gives count empty fields.
std::vector<std::string> Fields(const std::string& text, size_t count) {
    std::vector<std::string> f = text.empty() ? std::vector<std::string>{} : SplitFields(text);
    f.resize(count);
    return f;
}

double Number(const std::string& text) { return Val(TrimText(text)); }

// Names are compared without surrounding blanks. The row to leave out is given by its number from
// 1, so a change does not collide with its own row; 0 leaves none out.
bool NameTaken(const ListRows& rows, const std::string& name, size_t except) {
    const std::string want = TrimText(name);
    for (size_t i = 0; i < rows.rows.size(); ++i)
        if (i + 1 != except && rows.rows[i].size() > 1 && TrimText(rows.rows[i][1]) == want)
            return true;
    return false;
}

void Renumber(ListRows& rows) {
    for (size_t i = 0; i < rows.rows.size(); ++i) rows.rows[i][0] = std::to_string(i + 1);
}

}  // namespace

int32_t LoadListJisinLoad(const std::vector<std::string>& rows, int32_t n) {
    if (n < 1 || static_cast<size_t>(n) > rows.size()) return 0;
    const std::vector<std::string> f = Fields(rows[static_cast<size_t>(n - 1)], 3);
    return static_cast<int32_t>(RoundHalfEven(Number(f[2])));
}

std::vector<FinishKindEntry> FinishKindEntries(bool mixed) {
    std::vector<FinishKindEntry> out;
    for (const FinishKindEntry& e : kKinds)
        if (mixed || (e.kind != 7 && e.kind != 8)) out.push_back(e);
    return out;
}

std::string FinishKindText(int16_t kind) {
    for (const FinishKindEntry& e : kKinds)
        if (e.kind == kind) return e.text;
    return "";
}

// The kinds whose rows take dialog fields 1, 3, 4 and 6. Kind 8 has as many columns but is absent,
// because its field 4 is closed and its stored value must survive an edit.
bool FinishFourFieldKind(int16_t kind) {
    return kind == 4 || kind == 5 || kind == 7 || kind == 9 || kind == 10;
}

// Counts the columns without the leading row number, so a row in ListRows has one more element
// than this.
int FinishColumns(int16_t kind) {
    if (kind >= 1 && kind <= 3) return 7;
    if (kind == 6) return 2;
    return 5;
}

// Fields are the dialog's, not the row's columns: 0 is the number, 1 the name, 2 to 4 the weights.
// A ceiling has only the first two, and field 7 belongs to the roof alone. FinishRowCheck and
// FinishWeightValues rely on this table to pass over weights that a kind does not have.
bool FinishFieldOpen(int16_t kind, int field) {
    switch (field) {
        case 0:
        case 1:
            return true;
        case 2:
            return kind >= 1 && kind <= 3;
        case 3:
            return kind != 6;
        case 4:
            return kind != 6 && kind != 8;
        case 5:
            return kind >= 1 && kind <= 3;
        case 6:
            return kind != 6;
        case 7:
            return kind == 1;
        default:
            return false;
    }
}

bool FinishNumberRefused(int16_t kind, const std::string& text) {
    return FinishWeightRule(kind).InputCheck(text) != 0;
}

std::string FinishFieldHelp(int16_t kind, int field) {
    const char* use = field == 2 ? "床用" : field == 3 ? "架構用" : "地震用";
    if (kind <= 6) return std::string(use) + "単位面積あたりの重量を入力してください。";
    if (kind <= 9) return std::string(use) + "単位長さあたりの重量を入力してください。";
    return std::string(use) + "の重量を入力してください。";
}

// The number put in front is the row's position, made afresh on each call and not part of the
// stored text. A kind outside 1 to 10 gives no rows.
ListRows FinishRowsOf(VQGene& g, int16_t kind) {
    ListRows rows;
    std::vector<std::string> texts;
    if (FinishList* list = ListOf(g, kind)) {
        for (int16_t i = 1; i <= list->Count(); ++i) texts.push_back(list->ListString(i));
    } else if (std::vector<std::string>* raw = RawOf(g, kind)) {
        texts = *raw;
    }
    for (size_t i = 0; i < texts.size(); ++i) {
        std::vector<std::string> row{std::to_string(i + 1)};
        // Only the name of a ceiling row is carried over; the second column is left blank to keep
        // the width FinishColumns gives.
        if (kind == 6) {
            row.push_back(Fields(texts[i], 1)[0]);
            row.push_back("");
        } else {
            for (const std::string& f : Fields(texts[i], static_cast<size_t>(FinishColumns(kind))))
                row.push_back(f);
        }
        rows.rows.push_back(row);
    }
    return rows;
}

int16_t FinishRowsStore(VQGene& g, int16_t kind, const ListRows& rows) {
    if (kind < 1 || kind > 10) return 0;
    std::vector<std::string> texts;
    for (const auto& row : rows.rows) {
        // The number column is dropped here, as FinishRowsOf makes it again from the position. An
        // empty row has nothing to drop and becomes a row of blank fields.
        std::vector<std::string> c(row.begin() + (row.empty() ? 0 : 1), row.end());
        c.resize(static_cast<size_t>(FinishColumns(kind)));
        if (kind == 6) {
            // A ceiling row is stored as its name and two empty fields, "name,,".
            texts.push_back(c[0] + ",,");
        } else {
            std::string t;
            for (size_t k = 0; k < c.size(); ++k) t += (k ? "," : "") + c[k];
            texts.push_back(t);
        }
    }
    if (FinishList* list = ListOf(g, kind)) {
        list->DataReSet(texts);
        // The list may take fewer rows than it was given, so the count returned is the list's own
        // and not the number of rows passed in.
        return list->Count();
    }
    // The other lists take the rows their list class takes.
    VQWall check;
    check.SetClsKeyName(RawKey(kind));
    check.DataReSet(texts);
    // RawOf cannot be null at this point: the range test and ListOf have left only kinds 7 to 10.
    std::vector<std::string>& raw = *RawOf(g, kind);
    raw.clear();
    for (int16_t i = 1; i <= check.Count(); ++i) raw.push_back(check.ListString(i));
    g.Modify(-1);
    return static_cast<int16_t>(raw.size());
}

// Gathers all complaints about a row, one line each, so that they are shown together; an empty
// result means that the row passes. The tests are written as not above 0, which turns away blanks,
// zero and negative numbers alike.
std::string FinishRowCheck(int16_t kind, const std::array<std::string, 8>& f) {
    std::string lines;
    if (f[1].empty()) lines += std::string("名称の省略はできません") + kCrLf;
    if (kind >= 1 && kind <= 3 && !(Number(f[2]) > 0))
        lines += std::string("床用荷重を省略はできません") + kCrLf;
    if (kind == 1 && !(Number(f[7]) > 0))
        lines += std::string("屋根種別 ( 1 ,2 )を省略はできません") + kCrLf;
    if ((kind == 2 || kind == 3) && !(Number(f[5]) > 0))
        lines += std::string("積載荷重番号を省略はできません") + kCrLf;
    if (kind != 6) {
        // For kind 8 field 4 is closed, so only field 3 is demanded of it.
        if (FinishFieldOpen(kind, 3) && !(Number(f[3]) > 0))
            lines += std::string("架構用荷重を省略はできません") + kCrLf;
        if (FinishFieldOpen(kind, 4) && !(Number(f[4]) > 0))
            lines += std::string("地震用荷重を省略はできません") + kCrLf;
    }
    return lines;
}

// Rounds a field to a whole number and gives 0 for anything not finite or of 1e9 and above, which
// keeps the cast within int. FinishRowEdit refuses 0 as a row number, so such input ends there.
int WholeOf(const std::string& text) {
    const double v = RoundHalfEven(Val(TrimText(text)));
    return std::isfinite(v) && std::fabs(v) < 1e9 ? static_cast<int>(v) : 0;
}

std::string RowTextOf(const std::vector<std::string>& row) {
    std::string t;
    for (size_t k = 0; k < row.size(); ++k) t += (k ? "," : "") + row[k];
    return t;
}

// Carries out one add, delete or change on the rows, without storing them in the general items.
// Each refusal returns before the undo entries are set and before done becomes true, so the caller
// must look at done.
ListRowEditResult FinishRowEdit(int16_t kind, int op, const std::array<std::string, 8>& f,
                                ListRows& rows, UndoMenuItem& undoItem, UndoMenuItem& redoItem) {
    ListRowEditResult res;
    const int columns = FinishColumns(kind);
    const size_t c = rows.rows.size();
    const bool wasEmpty = c == 0;
    // An empty list gets a blank row numbered 1, which an add fills instead of appending. c keeps
    // the earlier count of 0, so a change finds no row to work on, while a delete sees one row.
    if (wasEmpty) {
        std::vector<std::string> empty(static_cast<size_t>(columns) + 1);
        empty[0] = "1";
        rows.rows.push_back(empty);
    }
    const int n = WholeOf(f[0]);
    res.number = n;
    if (n == 0) {
        MsgBox(kRowNumberRefusal, kCritical, kRowRegisterTitle);
        return res;
    }
    // The limits for mixed-structure rows come before the general checks. A weight of exactly 50
    // passes and 49.9 does not; for kind 7 the EI must be above 0 and at most 30000.
    if ((op == kRowChange || op == kRowAdd) && (kind == 7 || kind == 8)) {
        if (Number(f[3]) < 50) {
            MsgBox("混構造梁の単位重量は 50N/m 以上とする", kOkOnly, "混構造梁・柱ﾃﾞｰﾀ登録");
            return res;
        }
        if (kind == 7 && (!(Number(f[4]) > 0) || Number(f[4]) > 30000)) {
            MsgBox("混構造梁のEIは 30000以下(単位 kN・cm^2/10^6) とする", kOkOnly,
                   "混構造梁ﾃﾞｰﾀ登録");
            return res;
        }
    }
    // The columns the fields give; the hidden kind column is kept by a change.
    auto values = [&](std::vector<std::string> row) {
        row.resize(static_cast<size_t>(columns) + 1);
        if (FinishFourFieldKind(kind)) {
            // Field 2 does not exist for these kinds, so the later fields move down: 3, 4 and 6 go
            // to columns 2, 3 and 4. Column 5 is not written and keeps what the row had.
            row[1] = f[1], row[2] = f[3], row[3] = f[4], row[4] = f[6];
        } else if (kind == 8) {
            // The second value is not edited here: it stays.
            row[1] = f[1], row[2] = f[3], row[4] = f[6];
        } else if (kind == 6) {
            row[1] = f[1];
        } else {
            for (int k = 1; k <= 7; ++k) row[static_cast<size_t>(k)] = f[static_cast<size_t>(k)];
        }
        return row;
    };
    std::string before, after;
    if (op == kRowAdd) {
        const std::string refusal = FinishRowCheck(kind, f);
        if (!refusal.empty()) {
            MsgBox(refusal);
            return res;
        }
        // The 0 excludes no row, as the new row is not in the list yet.
        if (NameTaken(rows, f[1], 0)) {
            MsgBox(kDuplicateNameRefusal, kInformation, kRowRegisterTitle);
            return res;
        }
        if (n < 0) return res;
        if (wasEmpty) {
            // The number typed does not choose the place of a new row: it becomes row 1 of an
            // empty list, or otherwise goes to the end, so with three rows it is number 4.
            rows.rows[0] = values(rows.rows[0]);
            res.number = 1;
        } else {
            std::vector<std::string> row(static_cast<size_t>(columns) + 1);
            row[0] = std::to_string(c + 1);
            rows.rows.push_back(values(row));
            res.number = static_cast<int>(c + 1);
        }
        res.shown = res.number;
        after = RowTextOf(rows.rows[static_cast<size_t>(res.number - 1)]);
    } else if (op == kRowDelete) {
        // Deleting the only row needs a confirmation, with an extra sentence for roof, floor and
        // outer wall. The range of n is tested only after the answer.
        if (rows.rows.size() == 1) {
            std::string q = "登録がすべて削除されます。";
            if (kind == 1 || kind == 2 || kind == 4)
                q += kCrLf + FinishKindText(kind) + " は、1つは登録ください";
            q += std::string(kCrLf) + "よろしいですか";
            if (MsgBox(q, kYesNo + kCritical, "仕上げ登録") != kResYes) return res;
        }
        if (n < 1 || n > static_cast<int>(rows.rows.size())) return res;
        // The text is taken before the row is erased, since undo has nothing else to restore it
        // from.
        before = RowTextOf(rows.rows[static_cast<size_t>(n - 1)]);
        rows.rows.erase(rows.rows.begin() + (n - 1));
    } else {
        const std::string refusal = FinishRowCheck(kind, f);
        if (!refusal.empty()) {
            MsgBox(refusal);
            return res;
        }
        // Compared with c rather than the present size, so the blank row put into an empty list
        // cannot be changed.
        if (n > static_cast<int>(c) || n < 1) return res;
        // Two rows of one name: the list would drop the later one.
        if (NameTaken(rows, f[1], static_cast<size_t>(n))) {
            MsgBox(kDuplicateNameRefusal, kInformation, kRowRegisterTitle);
            return res;
        }
        auto& row = rows.rows[static_cast<size_t>(n - 1)];
        before = RowTextOf(row);
        row = values(row);
        after = RowTextOf(row);
        res.shown = n;
    }
    // An add leaves before empty, a delete leaves after empty and a change fills both. The texts
    // still hold the row numbers from before the renumbering, so a deleted row keeps the number it
    // stood at.
    UndoMenuSet(before, after, static_cast<int16_t>(op), undoItem, redoItem);
    // Closes the gap after a delete: with row 2 of three gone, the former row 3 becomes 2.
    Renumber(rows);
    res.done = true;
    return res;
}

// ---- the rows the members use ----

namespace {

// The members naming rows of a list by their first value.
struct ListUse {
    // The list is a kind number as in kKinds; plain and polys are the member kinds looked up as
    // single members and as polygons.
    int16_t list;
    std::vector<int> plain, polys;
};

// Kinds 6, 7 and 8 have no entry, so none of their rows ever counts as used and the functions
// below report nothing for them.
const std::vector<ListUse>& ListUses() {
    static const std::vector<ListUse> uses = {
        {1, {kind::kRoof, kind::kEyane}, {kind::kYane3, kind::kEyane3}},
        {2, {kind::kFlor, kind::kEyuka}, {kind::kYuka3, kind::kEyuka3}},
        {3, {kind::kBalc, kind::kEbalc}, {kind::kBalc3, kind::kEbalc3}},
        {4, {kind::kWall, kind::kBwall, kind::kTumakabe}, {}},
        {5, {kind::kInwall}, {}},
        {9, {kind::kWload}, {}},
        {10, {kind::kPload}, {}},
    };
    return uses;
}

const char* WeightFieldName(int16_t kind, int field) {
    if (field == 2) return "床用重量";
    if (field == 3) return kind == 7 || kind == 8 ? "重量" : "架構用重量";
    return kind == 7 ? "剛性EI" : "地震用重量";
}

}  // namespace

bool FinishListsInForce(VQGene& g) { return MemberDesignEdition() || g.ZaiFinish() == 0; }

// The result has one element more than there are rows, so that it is indexed by row number;
// element 0 stays false.
std::vector<bool> FinishRowsUsed(int16_t list, size_t count) {
    std::vector<bool> used(count + 1, false);
    auto mark = [&](float v) {
        // The first value is a float, and only a whole number within the list counts. With five
        // rows, 2 marks row 2, while 0, 2.5 and 7 mark nothing.
        if (v >= 1 && v <= static_cast<float>(count) && v == std::floor(v))
            used[static_cast<size_t>(v)] = true;
    };
    for (const ListUse& u : ListUses()) {
        if (u.list != list) continue;
        for (int level = 0; level <= 4; ++level) {
            for (int k : u.plain)
                EachUsedMember(k, level, [&](int32_t, const MemberRec& m) { mark(m.p1); });
            for (int k : u.polys)
                EachUsedPoly(k, level, [&](int32_t, const PolyRec& p) { mark(p.p1); });
        }
    }
    return used;
}

size_t FinishColumnOf(int16_t list, int field) {
    // Kinds 1 to 3 keep each field in the column of the same number. The others have no floor
    // weight, so their fields sit one lower: field 4 is column 4 for a roof but column 3 for a
    // wall.
    return list <= 3 ? static_cast<size_t>(field) : static_cast<size_t>(field - 1);
}

std::string FinishListName(int16_t list) {
    return FinishKindText(list) + (list <= 6 ? "仕上げ" : "");
}

void EachFinishRowInUse(VQGene& g,
                        const std::function<void(int16_t, const std::vector<std::string>&)>& f) {
    for (const ListUse& u : ListUses()) {
        // The rows are a copy, so the walk does not depend on the lists staying unchanged while f
        // runs. f gets the row with its number in front and the name in column 1.
        const std::vector<std::vector<std::string>> rows = FinishRowsOf(g, u.list).rows;
        const std::vector<bool> used = FinishRowsUsed(u.list, rows.size());
        for (size_t i = 0; i < rows.size(); ++i)
            if (used[i + 1] && rows[i].size() > 1) f(u.list, rows[i]);
    }
}

void FinishWeightValues(VQGene& g, int16_t list, FieldSink& out) {
    // Nothing is reported while the finish lists are not in force, since their weights then do not
    // count.
    if (!FinishListsInForce(g)) return;
    const std::vector<std::vector<std::string>> rows = FinishRowsOf(g, list).rows;
    const std::vector<bool> used = FinishRowsUsed(list, rows.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        if (!used[i + 1] || rows[i].size() <= 1) continue;
        for (int field = 2; field <= 4; ++field) {
            const size_t c = FinishColumnOf(list, field);
            if (!FinishFieldOpen(list, field) || c >= rows[i].size()) continue;
            // The lambda that builds the caption refers to the loop's own variables, so it may be
            // called only while Add runs and must not be kept.
            out.Add(Val(TrimText(rows[i][c])), [&] {
                return FinishListName(list) + " " + TrimText(rows[i][1]) + " の" +
                       WeightFieldName(list, field);
            });
        }
    }
}

}  // namespace zel
