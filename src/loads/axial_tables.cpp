/*
 * Reads the column axial forces of up to four load cases from the work folder into one flat array
 * and gives access to it by case, storey, direction and column slot. ColmAxialTableRead sizes the
 * array and fills it through Set; callers read through At, where an index out of range yields 0.
 * Both accessors share one range check and one index formula.
 */
#include "loads/axial_tables.h"

#include <algorithm>
#include <filesystem>
#include <string>

#include "common/app_folders.h"
#include "common/vqmylib_files.h"
#include "loads/work_files.h"
#include "model/wooddata.h"

namespace zel {

namespace {

constexpr int16_t kCases = 4;
constexpr int16_t kStoreys = 3;

// The column slot runs fastest, then direction, storey and case. With 100 columns, case 2, storey
// 1, slot 5 of a mode 1 table is at (1 * 3 + 0) * 100 + 4 = 304.
size_t Index(const AxialTable& t, int16_t c, int16_t s, int16_t d, int32_t k) {
    const size_t dirs = t.mode == 2 ? 2 : 1;
    return ((static_cast<size_t>(c - 1) * kStoreys + static_cast<size_t>(s - 1)) * dirs +
            static_cast<size_t>(d - 1)) *
               static_cast<size_t>(t.columns) +
           static_cast<size_t>(k - 1);
}

bool InTable(const AxialTable& t, int16_t c, int16_t s, int16_t d, int32_t k) {
    return c >= 1 && c <= kCases && s >= 1 && s <= kStoreys && d >= 1 &&
           d <= (t.mode == 2 ? 2 : 1) && k >= 1 && k <= t.columns && !t.values.empty();
}

}  // namespace

int32_t AxialTable::At(int16_t c, int16_t s, int16_t d, int32_t k) const {
    return InTable(*this, c, s, d, k) ? values[Index(*this, c, s, d, k)] : 0;
}

void AxialTable::Set(int16_t c, int16_t s, int16_t d, int32_t k, int32_t value) {
    if (InTable(*this, c, s, d, k)) values[Index(*this, c, s, d, k)] = value;
}

// Builds a local table and hands it over at the end, so a refused file leaves the caller's table
// untouched. With no files at all the caller gets zeros and the result 0. Storeys above the storey
// count stay zero.
int32_t ColmAxialTableRead(int16_t mode, AxialTable& table) {
    AxialTable t;
    t.mode = mode == 2 ? 2 : 1;
    t.columns = gMembers.plain[kind::kColm].Capacity();
    const int16_t dirs = t.mode == 2 ? 2 : 1;
    t.values.assign(static_cast<size_t>(kCases) * kStoreys * dirs * std::max<int32_t>(t.columns, 0),
                    0);
    const char* stem = t.mode == 2 ? kHorizontalTotalName : kVerticalTotalName;
    const int16_t storeys = std::min<int16_t>(gModel.StoreyCount, kStoreys);
    int32_t read = 0;
    for (int16_t c = 1; c <= kCases; ++c) {
        const std::string path = VQmyLib::MkFullPathName(WorkFolder, WorkFileName(stem, c));
        std::error_code ec;
        if (!std::filesystem::is_regular_file(path, ec)) continue;
        std::vector<int32_t> v;
        if (!TotalFileRead(path, v)) return 0;
        // A file written before columns were added would put every storey
        // after the first on the wrong columns: refused whole.
        const size_t need = static_cast<size_t>(storeys) * static_cast<size_t>(dirs) *
                            static_cast<size_t>(std::max<int32_t>(t.columns, 0));
        if (v.size() < need) return 0;
        // The file order is storey, direction, slot, so one running position is enough.
        size_t at = 0;
        for (int16_t s = 1; s <= storeys; ++s)
            for (int16_t d = 1; d <= dirs; ++d)
                for (int32_t k = 1; k <= t.columns; ++k) t.Set(c, s, d, k, v[at++]);
        read = static_cast<int32_t>(at);
    }
    table = std::move(t);
    return read;
}

}  // namespace zel
