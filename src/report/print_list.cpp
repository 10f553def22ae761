#include "report/print_list.h"

namespace zel {

std::string ChapterTitle(const std::string& rowText) { return rowText; }
PrintListSettings PrintListSettingsRead() { return {}; }
PrintListResult PrintListIkkan(int16_t, const PrintListSettings&, const OutConditions&) { return {}; }
PrintListResult PrintListZai(int16_t, const PrintListSettings&, int16_t) { return {}; }
void PrintListZone(ChapterList&, int16_t&, const std::string&, bool) {}

}  // namespace zel
