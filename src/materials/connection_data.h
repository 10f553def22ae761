// Connection-data tables of the material database (sheathing nails, joist
// and rafter ends, corner braces): rows numbered from 0, a name and a fixed
// number of values each. No calculation reads the values.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace zel {

// A rigid joint has no finite value; it is stored as 10^10.
inline constexpr float NoValueMarker = 1e10f;

struct ConnectionRow {
    std::string name;
    std::vector<float> values;
};
// The rows of the three tables.
using PanelNailRecord = ConnectionRow;      // k, δv, δu, Pv, Gb, thickness
using JoistEndJointRecord = ConnectionRow;  // kj, δjv, δju, kx, δxv, δxu
using CornerBraceRecord = ConnectionRow;    // Kθ, θv, θu, a, Mu

// What applying a value text came to.
enum class ValueTextStatus { kSet, kIgnored, kNotNumber, kFull };

class ConnectionTable {
public:
    ConnectionTable(int valueCount, std::vector<ConnectionRow> rows);

    static ConnectionTable PanelNailDefaults();
    static ConnectionTable JoistEndDefaults();
    static ConnectionTable CornerBraceDefaults();

    int16_t LastIndex() const { return static_cast<int16_t>(rows_.size()) - 1; }
    int16_t Count() const { return static_cast<int16_t>(rows_.size()); }
    std::string Name(int16_t n) const;
    void SetName(int16_t n, const std::string& name);
    // The values joined by "," (shortest number texts); "" outside the table.
    std::string Data(int16_t n) const;
    // Exactly the table's number of fields sets them all; a non-number field
    // changes nothing and says so.
    ValueTextStatus SetData(int16_t n, const std::string& text);
    // Fills the highest row with an empty name, else appends a row.
    ValueTextStatus Add(const std::string& name, const std::string& text);
    void Del(int16_t n);
    void ReSet(const std::vector<std::string>& names, const std::vector<std::string>& texts);
    // Before a read: only row 0 stays.
    void KeepRowZero();
    // A row read from the file goes to the index the file gives it (rows
    // in between are added with empty names); a negative index is ignored,
    // one beyond the table's limit gives kFull.
    ValueTextStatus ReadRow(int32_t index, const std::string& name, const std::string& text);
    // The section: key + " =0," + name + "," + values, then " =n,..." lines.
    void Save(const std::string& key, std::string& out) const;

private:
    int16_t FreeRow();
    ValueTextStatus Parse(const std::string& text, std::vector<float>& values) const;

    int valueCount_;
    std::vector<ConnectionRow> rows_;
};

}  // namespace zel
