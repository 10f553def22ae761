#include "materials/connection_data.h"

#include "common/numrules.h"
#include "materials/material_text.h"

namespace zel {

ConnectionTable::ConnectionTable(int valueCount, std::vector<ConnectionRow> rows)
    : valueCount_(valueCount), rows_(std::move(rows)) {}

ConnectionTable ConnectionTable::PanelNailDefaults() {
    return ConnectionTable(
        6, {{"構造用合板 ﾗﾜﾝ 9mm    N50", {4800, 0.21f, 1.53f, 980, 39200, 9}},
            {"構造用合板 ﾗﾜﾝ 12mm   N50", {4800, 0.21f, 1.53f, 980, 39200, 12}},
            {"構造用合板 ﾗﾜﾝ 24mm   N75", {6600, 0.25f, 2.3f, 1620, 39200, 24}},
            {"構造用合板 ﾍﾞｲﾏﾂ 9mm  N50", {4800, 0.21f, 1.53f, 980, 58800, 9}},
            {"構造用合板 ﾍﾞｲﾏﾂ 12mm N50", {4800, 0.21f, 1.53f, 980, 58800, 12}},
            {"構造用合板 ﾍﾞｲﾏﾂ 24mm N75", {6600, 0.25f, 2.3f, 1620, 58800, 24}},
            {"OSB 9.5mm  N50", {4800, 0.21f, 1.53f, 980, 137200, 9.5f}},
            {"石こうボード 12mm GN40", {3900, 0.07f, 0.95f, 290, 88200, 12}},
            {"石こうボード 12mm ﾎﾞｰﾄﾞﾋﾞｽ L=38", {7700, 0.04f, 0.7f, 310, 88200, 12}},
            {"石こうラスボード 12mm ﾎﾞｰﾄﾞﾋﾞｽ L=38", {7000, 0.05f, 0.4f, 350, 88200, 12}},
            {"杉板  9mm N50", {6900, 0.12f, 0.52f, 830, 45733, 9}},
            {"杉板 12mm N50", {6900, 0.12f, 0.52f, 830, 45733, 12}},
            {"杉板 27mm N90", {11100, 0.16f, 0.6f, 1760, 45733, 27}}});
}

ConnectionTable ConnectionTable::JoistEndDefaults() {
    constexpr float X = NoValueMarker;
    return ConnectionTable(
        6,
        {{"転ばし根太(垂木)を梁に2-N75斜め釘打ち", {21.6f, 0.082f, 0.37f, 35.9f, 0.15f, 0.55f}},
         {"根太(垂木)を梁の根太堀に半分落とし、2-N75斜め釘打ち", {24.2f, 0.147f, 0.37f, X, X, X}},
         {"根太(垂木)を完全に梁の根太堀に落とし、1-N75斜め釘打ち", {X, X, X, X, X, X}}});
}

ConnectionTable ConnectionTable::CornerBraceDefaults() {
    return ConnectionTable(5, {{"木製火打ち90x90    隅長75", {73500, 0.017f, 0.12f, 75, 1272}},
                               {"木製火打ち105x105  隅長75", {83500, 0.017f, 0.12f, 75, 1445}},
                               {"木製火打ち105x105  隅長155", {166600, 0.017f, 0.12f, 155, 2882}},
                               {"火打金物 HB        隅長75", {93500, 0.01f, 0.039f, 75, 939}}});
}

std::string ConnectionTable::Name(int16_t n) const {
    return n >= 0 && n < Count() ? rows_[n].name : "";
}

void ConnectionTable::SetName(int16_t n, const std::string& name) {
    if (n >= 0 && n < Count()) rows_[n].name = name;
}

std::string ConnectionTable::Data(int16_t n) const {
    if (n < 0 || n >= Count()) return "";
    std::string out;
    for (std::size_t k = 0; k < rows_[n].values.size(); ++k) {
        if (k) out += ',';
        out += ShortestText(rows_[n].values[k]);
    }
    return out;
}

ValueTextStatus ConnectionTable::Parse(const std::string& text, std::vector<float>& values) const {
    const auto fields = mat::SplitComma(text);
    if (static_cast<int>(fields.size()) != valueCount_) return ValueTextStatus::kIgnored;
    values.clear();
    for (const auto& f : fields) {
        const auto v = mat::StrictSingle(f);
        if (!v) return ValueTextStatus::kNotNumber;
        values.push_back(*v);
    }
    return ValueTextStatus::kSet;
}

ValueTextStatus ConnectionTable::SetData(int16_t n, const std::string& text) {
    if (n < 0 || n >= Count()) return ValueTextStatus::kIgnored;
    std::vector<float> values;
    const auto status = Parse(text, values);
    if (status == ValueTextStatus::kSet) rows_[n].values = std::move(values);
    return status;
}

int16_t ConnectionTable::FreeRow() {
    for (int16_t n = LastIndex(); n >= 0; --n) {
        if (rows_[n].name.empty()) return n;
    }
    if (Count() >= mat::kMaxRows) return -1;
    rows_.push_back({"", std::vector<float>(valueCount_, 0.0f)});
    return LastIndex();
}

ValueTextStatus ConnectionTable::Add(const std::string& name, const std::string& text) {
    std::vector<float> values;
    const auto status = Parse(text, values);
    if (status == ValueTextStatus::kNotNumber) return status;
    const int16_t n = FreeRow();
    if (n < 0) return ValueTextStatus::kFull;
    if (status == ValueTextStatus::kSet) rows_[n].values = std::move(values);
    rows_[n].name = name;
    return status;
}

void ConnectionTable::Del(int16_t n) {
    if (n >= 0 && n < Count()) rows_.erase(rows_.begin() + n);
}

void ConnectionTable::ReSet(const std::vector<std::string>& names,
                            const std::vector<std::string>& texts) {
    rows_.clear();
    for (std::size_t k = 0; k < names.size(); ++k) {
        Add(names[k], k < texts.size() ? texts[k] : "");
    }
}

void ConnectionTable::KeepRowZero() {
    if (rows_.size() > 1) rows_.resize(1);
}

ValueTextStatus ConnectionTable::ReadRow(int32_t index, const std::string& name,
                                         const std::string& text) {
    if (index < 0) return ValueTextStatus::kIgnored;
    std::vector<float> values;
    const auto status = Parse(text, values);
    if (status == ValueTextStatus::kNotNumber) return status;
    if (index >= mat::kMaxRows) return ValueTextStatus::kFull;
    // The row keeps the number the file gives it, also after rows with an
    // empty name: a read and a save must not move values to another name.
    while (LastIndex() < index) rows_.push_back({"", std::vector<float>(valueCount_, 0.0f)});
    rows_[index].name = name;
    if (status == ValueTextStatus::kSet) rows_[index].values = std::move(values);
    return status;
}

void ConnectionTable::Save(const std::string& key, std::string& out) const {
    if (rows_.empty()) {
        mat::AppendRow(out, key, true, "");
        return;
    }
    for (int16_t n = 0; n <= LastIndex(); ++n) {
        mat::AppendRow(out, key, n == 0, std::to_string(n) + "," + rows_[n].name + "," + Data(n));
    }
}

}  // namespace zel
