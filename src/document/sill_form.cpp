/*
 * Reads and edits the sill rows of a VQdezeDado for a dialog, with plain inputs and results in
 * place of controls. DodaiFormLoad fills in a missing sill section and seeds an empty list.
 * DodaiRowShow splits a stored row at its commas and DodaiDataMake joins the same seven fields
 * again, so the field order of the two must stay alike. The text made there goes to DodaiRowAdd or
 * DodaiRowChange, which take an empty text as refused. Rows are numbered from 1 in the document,
 * list positions and species entries from 0.
 */
#include "document/sill_form.h"

#include <algorithm>
#include <functional>

#include "common/datatag.h"
#include "common/numrules.h"
#include "common/vqmylib_text.h"
#include "document/vqdezedado.h"
#include "platform/platform.h"
#include "project/vqgene.h"

namespace zel {

namespace {

constexpr const char* kIncomplete = "データの不備があります。チェックしてください。";

int16_t ToInt16(double v) {
    // Rounding comes before the range test, so the cast gets a whole number that fits; 40000 gives
    // 0, not a wrapped value.
    v = RoundHalfEven(v);
    return v < -32768.0 || v > 32767.0 ? int16_t{0} : static_cast<int16_t>(v);
}

std::string Lower(std::string s) {
    // ASCII letters change and other bytes stay, enough to split a section such as "105X105" at x.
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return s;
}

// A distance box: empty, or a number not below 0.
bool DistanceOk(const std::string& t) {
    if (t.empty()) return true;
    return IsNumeric(t) && Val(t) >= 0;
}

}  // namespace

std::vector<DodaiListRow> DodaiListRows(const VQdezeDado& doc) {
    std::vector<DodaiListRow> out;
    for (int16_t i = 1; i <= doc.DodaiAddCount(); ++i) out.push_back({doc.DodaiAddDataName(i), i});
    return out;
}

DodaiFormState DodaiFormLoad(VQdezeDado& doc) {
    DodaiFormState st;
    VQGene* gene = doc.Gene();
    // Without general items there is nothing to read or seed: the state goes back empty.
    if (!gene) return st;
    const int16_t part = gene->WoodBuiNoIndex(1, "");
    int16_t species = gene->DodaiIndex();
    if (species == 0) species = gene->WoodBuiMaterialIndex(part);
    if (species < 0) species = 0;
    WoodNameListSet(st.species, species > 0 ? std::to_string(species) : std::string(), 0);

    double b = gene->DodaiB(), d = gene->DodaiD();
    // A product of 0 means that a side is missing. The section text of part 1 is then split at x:
    // "105x90" gives b 105 and d 90. A text with x but a zero side gives 120 x 120, and one
    // without x leaves b and d as they were.
    if (b * d == 0) {
        const std::string bd = Lower(gene->WoodBuiBD(part));
        const size_t x = bd.find('x');
        if (x != std::string::npos) {
            b = Val(bd.substr(0, x));
            d = Val(bd.substr(x + 1));
            if (b * d == 0) b = d = 120;
        }
        gene->DodaiB(ToInt16(b));
        gene->DodaiD(ToInt16(d));
        gene->DodaiIndex(species);
        // Read back after storing, so that the boxes show the rounded values the document now
        // holds.
        b = gene->DodaiB();
        d = gene->DodaiD();
    }
    st.b = ShortestTextD(b);
    st.d = ShortestTextD(d);

    std::vector<std::string> rows;
    if (doc.DodaiAddDataList(rows, false) == 0) doc.DodaiAddDataInit();
    st.rows = DodaiListRows(doc);
    return st;
}

DodaiRowFields DodaiRowShow(const VQdezeDado& doc, int16_t row, int speciesCount) {
    DodaiRowFields f;
    const std::string text = doc.GetDodaiAddData(row);
    if (text.empty()) return f;
    f.shown = true;
    f.name = VQmyLib::Parse(text, 1, ",");
    f.left = VQmyLib::Parse(text, 2, ",");
    f.right = VQmyLib::Parse(text, 3, ",");
    f.b = VQmyLib::Parse(text, 4, ",");
    f.d = VQmyLib::Parse(text, 5, ",");
    const double species = Val(VQmyLib::Parse(text, 6, ","));
    // The stored number counts from 1, the entry from 0: number 3 selects entry 2.
    if (species > 0 && species <= speciesCount) {
        f.species = static_cast<int>(species) - 1;
    } else {
        MsgBox(VQmyLib::Parse(text, 7, ",") +
               "：ﾃﾞｰﾀﾍﾞｰｽに登録されていない樹種が使用されています。\r\n樹種を修正ください。");
    }
    return f;
}

std::string DodaiDataMake(const DodaiInput& in) {
    // The row is read back field by field at the comma: a comma inside a
    // field would shift every later one.
    for (const std::string* t : {&in.name, &in.left, &in.right, &in.b, &in.d, &in.speciesName})
        if (t->find(',') != std::string::npos) {
            int key = ',';
            CommaKeyCheck(key);
            return "";
        }
    // One of the two distances may stay blank, but not both.
    const bool complete = in.species >= 0 && !in.name.empty() &&
                          (!in.left.empty() || !in.right.empty()) && !in.b.empty() &&
                          !in.d.empty() && !in.speciesName.empty();
    // Two distances of 0 give no pull-out force: the chapter could not
    // check the row.
    const bool spans = complete && DistanceOk(in.left) && DistanceOk(in.right) &&
                       (Val(in.left) != 0 || Val(in.right) != 0);
    if (!spans) {
        MsgBox(kIncomplete);
        return "";
    }
    return in.name + "," + in.left + "," + in.right + "," + in.b + "," + in.d + "," +
           std::to_string(in.species + 1) + "," + in.speciesName;
}

int16_t DodaiRowAdd(VQdezeDado& doc, const std::string& text) {
    if (text.empty()) return 0;
    const int16_t row = doc.DodaiAddData(text, 0);
    if (row <= 0) {
        MsgBox("同一データは、追加できません。");
        return 0;
    }
    return row;
}

int16_t DodaiRowChange(VQdezeDado& doc, int16_t row, const std::string& text) {
    if (text.empty() || row < 1) return 0;
    const int16_t r = doc.DodaiAddData(text, row);
    if (r <= 0) {
        MsgBox("同一データには、変更できません。");
        return 0;
    }
    return r;
}

std::vector<DodaiListRow> DodaiRowsDelete(VQdezeDado& doc, std::vector<int> positions) {
    // From the last to the first, so that the positions stay valid.
    std::sort(positions.begin(), positions.end(), std::greater<int>());
    // A position given twice would otherwise also delete the row that moved up into its place.
    positions.erase(std::unique(positions.begin(), positions.end()), positions.end());
    // The upper bound keeps p + 1 within int16_t.
    for (int p : positions)
        if (p >= 0 && p < 32767) doc.DodaiAddDataDel(static_cast<int16_t>(p + 1));
    if (doc.DodaiAddCount() == 0) doc.DodaiAddDataInit();
    return DodaiListRows(doc);
}

}  // namespace zel
