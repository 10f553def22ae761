#include "document/pending_document.h"

#include "model/wooddata.h"

namespace zel::pending {

void MemberShortNameSet(std::array<std::string, 25>& names) {
    names.fill("");
    names[1] = "ﾊｼﾗ";
    names[2] = "ﾊﾘ";
    names[3] = "ｶﾀﾓﾁ";
    names[6] = "ｶﾍﾞ";
    names[7] = "ﾃｽﾘ";
    names[8] = "補ｶﾍﾞ";
    names[9] = "ｳﾁｶﾍﾞ";
    names[10] = "EV";
    names[11] = "ﾑﾈ";
    names[12] = "ﾂｶ";
    names[13] = "ﾓﾔ";
    names[20] = "ﾕｶ";
    names[21] = "ﾊﾞﾙｺﾆｰ";
    names[22] = "ﾔﾈ";
    names[23] = "ｼｭｳﾁｭｳ";
    names[24] = "ﾌﾞﾝﾌﾟ";
    if (gModel.MixStructureKind == 2) {
        names[15] = "RCﾊｼﾗ";
        names[16] = "RCﾊﾘ";
    } else if (gModel.MixStructureKind == 1) {
        names[15] = "Sﾊｼﾗ";
        names[16] = "Sﾊﾘ";
    }
}

int16_t& ReportPrinting() {
    static int16_t printing = 0;
    return printing;
}

}  // namespace zel::pending
