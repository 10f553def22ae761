#include "report/chapter_dispatch.h"

#include "report/wood_print.h"

namespace zel {

int16_t ChapterPrintIkkan(const WoodPrint&, int16_t, int16_t&, int16_t&, int16_t) { return 0; }
int16_t ChapterPrintZai(const WoodPrint&, int16_t, int16_t&, int16_t&, int16_t) { return 0; }

}  // namespace zel
