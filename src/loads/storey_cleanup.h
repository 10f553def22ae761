// Removal of the members left on storeys above the storey count (and, in a
// mixed structure, of the wooden members on its lower storey).
#pragma once

#include <cstdint>

namespace zel {

// Looks for surplus members and asks whether to delete them (Yes/No/
// Cancel, "階数ﾃﾞｰﾀﾁｪｯｸ"); deletes them on Yes. 0 when there is nothing to
// do (told when `show` is set); otherwise the answer: 6 after deleting,
// 7 No, 2 Cancel.
int16_t KaisuuDataCheck(int16_t show);

}  // namespace zel
