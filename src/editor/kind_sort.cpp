/*
 * Puts a member kind back in order through MemberSort, taking a rectangle kind and its polygon
 * twin together, so that an edit to one form leaves both sorted.
 */
#include "editor/kind_sort.h"

#include "model/model_store.h"

namespace zel {

void KindSort(int16_t kind) {
    if (kind == 0) {
        MemberSort(0, 0);
        return;
    }
    MemberSort(kind, 0);
    switch (kind) {
        case 17:
        case 18:
        case 19:
        case 20:
        case 21:
        case 22:
        case 25:
        case 26:
            // Kind 17 therefore sorts 17, then 47.
            MemberSort(static_cast<int16_t>(kind + 30), 0);
            break;
        case 47:
        case 48:
        case 49:
        case 51:
        case 52:
        case 55:
        case 56:
            MemberSort(static_cast<int16_t>(kind - 30), 0);
            break;
        default:
            break;
    }
}

}  // namespace zel
