/*
 * Finds members on storeys the building no longer has, asks the user about them and deletes them
 * on Yes. The search stops at the first kind with a surplus, since one is enough to ask; the
 * deletion then works out the surplus levels of each kind again. Each kind is sorted after its
 * deletions. Refusals and the "nothing to delete" case return before any member is touched.
 */
#include "loads/storey_cleanup.h"

#include <array>
#include <string>

#include "common/apptype.h"
#include "model/model_store.h"
#include "model/vqcad.h"
#include "model/wooddata.h"
#include "platform/platform.h"

namespace zel {

namespace {

constexpr const char* kTitle = "データ削除";

// Deletes every member of the kind on the level with its undo record. From
// the last slot back: deleting closes up the lists of some kinds, which
// would carry the next member into a slot already passed.
void DeleteLevel(int16_t k, int16_t level) {
    // The count is read once at the start; going downwards keeps the remaining numbers valid while
    // slots close up.
    for (int32_t no = MemberCount(k, level); no >= 1; --no) DeleteSet(k, level, no, 0, 0, 1);
}

bool Surplus(int16_t k) {
    int16_t first = 0, last = 0;
    SurplusLevelCount(k, first, last);
    return first > 0 || last > 0;
}

}  // namespace

int16_t KaisuuDataCheck(int16_t show) {
    // Application type 5 follows the rules of type 4, and type 0 leaves silently whatever `show`
    // says.
    const int16_t app = CurrentAppType == 5 ? int16_t{4} : CurrentAppType;
    if (app == 0) return 0;
    const bool mixed = gModel.MixStructureKind != 0;
    if (app == 4 && gModel.StoreyCount == 3 && !mixed) {
        if (show != 0) MsgBox("3階建てはデータの削除は行いません", kOkOnly, kTitle);
        return 0;
    }
    // In a mixed structure, columns on storey 1 are a surplus in themselves, so the scan over the
    // kinds is then skipped.
    bool surplus = mixed && MemberCount(kind::kColm, 1) > 0;
    for (int16_t k = 1; k <= 28 && !surplus; ++k) surplus = Surplus(k);
    if (!surplus) {
        if (show != 0) MsgBox("削除データはありません\r\n手動で削除ください", kOkOnly, kTitle);
        return 0;
    }

    std::string q = "現在の階数は、" + std::to_string(gModel.StoreyCount) + "階建て";
    if (gModel.MixStructureKind == 2) q += "(RC造)";
    if (gModel.MixStructureKind == 1) q += "(S造)";
    q += "と設定されていますが\r\n不要ﾃﾞｰﾀが存在します。\r\nこれらのﾃﾞｰﾀを削除しますか?\r\n\r\n"
         "削除したとき、風圧力、見付面積、階別必要ﾃﾞｰﾀ、不要ﾃﾞｰﾀなど再設定ください";
    if (mixed && (MemberCount(kind::kGird, 2) > 0 || MemberCount(kind::kCgrd, 2) > 0))
        q += "\r\n2階梁・片持梁などのﾌﾟﾛﾊﾟﾃｨなど再設定ください";
    const int answer = MsgBox(q, kYesNoCancel + kInformation, "階数ﾃﾞｰﾀﾁｪｯｸ");
    // The question appears regardless of `show`, and No or Cancel goes back to the caller as the
    // box returned it.
    if (answer != kResYes) return static_cast<int16_t>(answer);

    auto clear = [](int16_t k) {
        int16_t first = 0, last = 0;
        const std::array<int32_t, 5> counts = SurplusLevelCount(k, first, last);
        // Both bounds are 0 when the kind has no surplus, and the test on `last` then keeps level
        // 0 from being visited. The counts are indexed by level, so the bounds must stay within 0
        // to 4.
        for (int16_t l = first; l <= last && last > 0; ++l)
            if (counts[static_cast<size_t>(l)] > 0) DeleteLevel(k, l);
        MemberSort(k, 0);
    };
    for (int16_t k = 2; k <= 28; ++k) clear(k);
    clear(kind::kColm);
    if (mixed) {
        // These go by level alone, not by the surplus counts: after Yes in a mixed structure,
        // level 1 is emptied of these kinds even if the question arose from an upper storey.
        for (const int16_t k : {kind::kEwall, kind::kPEwall, kind::kColm}) {
            DeleteLevel(k, 1);
            MemberSort(k, 0);
        }
    }
    return kResYes;
}

}  // namespace zel
