// The sill check list of the project document: one comma text of seven
// fields per row (name, left and right distance, B, D, species index and
// species name), rows 1-based, no two rows alike.
#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "common/numrules.h"
#include "common/vqmylib_text.h"
#include "document/vqdezedado.h"
#include "materials/vqdatabase.h"
#include "members/vqcolm.h"
#include "project/vqgene.h"

namespace zel {

namespace {

const std::string kCrLf = "\r\n";

int16_t ToInt16(double v) {
    v = RoundHalfEven(v);
    if (v < -32768.0 || v > 32767.0) return 0;
    return static_cast<int16_t>(v);
}

}  // namespace

std::string VQdezeDado::GetDodaiAddData(int16_t row) const {
    // Slot 0 of dodaiRows_ is unused, so the last valid row is size - 1.
    if (dodaiCount_ == 0 || row < 1 || row >= static_cast<int>(dodaiRows_.size())) return "";
    return dodaiRows_[static_cast<size_t>(row)];
}

// Row 0 appends and returns the new number; row 1 or above replaces that row. The result is 0 when
// nothing was stored: for a negative row, a row past the end, a full list or a text already in the
// list.
int16_t VQdezeDado::DodaiAddData(const std::string& text, int16_t row) {
    if (row < 0) return 0;
    // The row to be replaced is compared too, so writing a row's own text back also gives 0. The
    // comparison is exact: one more space makes a different row.
    for (int i = 1; i <= dodaiCount_ && i < static_cast<int>(dodaiRows_.size()); ++i)
        if (dodaiRows_[static_cast<size_t>(i)] == text) return 0;
    if (row == 0) {
        if (dodaiCount_ >= 32767) return 0;
        ++dodaiCount_;
        // One more than the count, for the unused slot 0.
        dodaiRows_.resize(static_cast<size_t>(dodaiCount_) + 1);
        dodaiRows_[static_cast<size_t>(dodaiCount_)] = text;
        return dodaiCount_;
    }
    if (row >= static_cast<int>(dodaiRows_.size())) return 0;
    dodaiRows_[static_cast<size_t>(row)] = text;
    return row;
}

int16_t VQdezeDado::DodaiAddDataJyusyuIndex(int16_t row) const {
    if (row <= 0 || dodaiCount_ == 0 || row >= static_cast<int>(dodaiRows_.size())) return 0;
    return ToInt16(Val(VQmyLib::Parse(dodaiRows_[static_cast<size_t>(row)], 6, ",")));
}

std::string VQdezeDado::DodaiAddDataName(int16_t row) const {
    if (row <= 0 || row >= static_cast<int>(dodaiRows_.size())) return "";
    const std::string& text = dodaiRows_[static_cast<size_t>(row)];
    if (text.empty()) return "";
    return VQmyLib::Parse(text, 1, ",");
}

// Copies the non-empty rows to index 1 onward and closes gaps: with row 2 of three empty, rows 1
// and 3 land at 1 and 2, the vector shrinks to 3 entries and 2 is returned. When the document has
// no rows, the caller's vector is left untouched.
int16_t VQdezeDado::DodaiAddDataList(std::vector<std::string>& rows, bool compact) {
    if (dodaiCount_ == 0) return 0;
    const size_t count = static_cast<size_t>(dodaiCount_);
    // Read from a copy: the caller may hand in the document's own rows.
    const std::vector<std::string> source = dodaiRows_;
    if (!compact || rows.size() < count + 1) rows.resize(count + 1);
    size_t copied = 0;
    for (size_t i = 1; i <= count && i < source.size(); ++i)
        if (!source[i].empty()) rows[++copied] = source[i];
    if (copied < count && copied >= 1) rows.resize(copied + 1);
    return static_cast<int16_t>(copied);
}

// Empties the row and lets DodaiAddDataList close the gap in place, so the rows behind it move
// down by one number. Returns the number of rows left, or 0 for a row that does not exist.
int16_t VQdezeDado::DodaiAddDataDel(int16_t row) {
    if (dodaiCount_ == 0 || row < 1 || row >= static_cast<int>(dodaiRows_.size())) return 0;
    dodaiRows_[static_cast<size_t>(row)].clear();
    int16_t left = DodaiAddDataList(dodaiRows_, true);
    dodaiCount_ = std::max<int16_t>(left, 0);
    return dodaiCount_;
}

// Appends the two standard rows with the sill species and section of the general items. When the
// section is 0, both are first settled from member part 1 and stored there, as in DodaiFormLoad.
void VQdezeDado::DodaiAddDataInit() {
    VQGene* gene = gene_.get();
    if (!gene) return;
    int16_t species = gene->DodaiIndex();
    if (species == 0) species = gene->WoodBuiMaterialIndex(gene->WoodBuiNoIndex(1, ""));
    if (species < 0) species = 0;

    float b = gene->DodaiB();
    float d = gene->DodaiD();
    if (b * d == 0) {
        std::string bd = gene->WoodBuiBD(gene->WoodBuiNoIndex(1, ""));
        std::transform(bd.begin(), bd.end(), bd.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        size_t x = bd.find('x');
        if (x != std::string::npos) {
            b = static_cast<float>(Val(bd.substr(0, x)));
            d = static_cast<float>(Val(bd.substr(x + 1)));
            if (b * d == 0) b = d = 120;
        }
        gene->DodaiB(ToInt16(b));
        gene->DodaiD(ToInt16(d));
        gene->DodaiIndex(species);
    }

    // Without a species or a database the name stays empty, but its comma is still written, so the
    // row keeps seven fields.
    VQdatabase* db = MaterialDatabase();
    std::string name = species > 0 && db ? db->Wood().WoodName(species) : "";
    std::string tail =
        "," + ShortestText(b) + "," + ShortestText(d) + "," + std::to_string(species) + "," + name;
    // With section 105 x 105 and species 3 the tail is ",105,105,3," and the species name, which
    // makes fields 4 to 7 of the row.
    DodaiAddData("標準土台 中間部,150,300" + tail, 0);
    DodaiAddData("標準土台 端部,150,0" + tail, 0);
}

// Adds species name and section of the sill rows to the text. An empty list is seeded first, so
// this call can change the document.
std::string VQdezeDado::DodaiUseMaterial(const std::string& text) {
    std::vector<std::string> rows;
    int16_t n = DodaiAddDataList(rows, false);
    if (n == 0) {
        DodaiAddDataInit();
        n = DodaiAddDataList(rows, false);
    }
    std::string out = text;
    if (!out.empty()) out += kCrLf;
    for (int16_t i = 1; i <= n; ++i) {
        const std::string& row = rows[static_cast<size_t>(i)];
        std::string line = VQmyLib::StrAlign(VQmyLib::Parse(row, 7, ","), 32, 0);
        if (line.empty() || line.back() != ' ') line += "   ";
        line += VQmyLib::Parse(row, 4, ",") + "x" + VQmyLib::Parse(row, 5, ",");
        // Rows that differ just in name or distances give the same line, which is listed once.
        if (out.find(line) == std::string::npos) out += line + kCrLf;
    }
    std::string sill = colm_ ? colm_->DodaiMaterial() : "";
    // An empty sill text is found at position 0 and so adds nothing.
    if (out.find(sill) == std::string::npos) out += kCrLf + sill;
    return out;
}

std::string VQdezeDado::DodaiSaveText() {
    std::vector<std::string> rows;
    int16_t n = DodaiAddDataList(rows, false);
    std::string out;
    // The key stands on the first row; later rows start with " =" and continue it.
    for (int16_t i = 1; i <= n; ++i)
        out += (i == 1 ? "DODAIA =" : " =") + rows[static_cast<size_t>(i)] + kCrLf;
    return out;
}

}  // namespace zel
