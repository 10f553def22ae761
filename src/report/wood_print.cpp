#include "report/wood_print.h"

#include "model/wooddata.h"

namespace zel {

void WoodPrint::PrintJobType(int16_t type) { printJobType_ = type; }
void WoodPrint::PrintTypeLoad() {}
void WoodPrint::optPrintType_Click(int16_t) {}
void WoodPrint::chkEasyZH_Click(int16_t value) { chkEasyZH = value; }
void WoodPrint::PrintListSet() { list_.clear(); }
void WoodPrint::MsgCaptionSet() {}
void WoodPrint::IdleMessage() {}
void WoodPrint::GetOutCondition() {}
void WoodPrint::SetOutCondition(bool) {}
void WoodPrint::optClmStress_Click(int16_t index, bool) { out.ColmStressOut = index; }
void WoodPrint::optGirdStress_Click(int16_t index, bool) { out.GirdStressOut = index; }
bool WoodPrint::chkNL_Click(int16_t, int16_t) { return true; }
bool WoodPrint::chkNS_Click(int16_t, int16_t) { return true; }
void WoodPrint::Reset() { *this = WoodPrint(); }
void WoodPrint::ListSet(const PrintListResult& r) {
    list_ = r.rows;
    designChapterNo_ = r.designChapterNo;
    lblMsg = r.message;
}

std::string XYbaseCaption() { return "現在のXY基準ｻﾌｨｯｸｽ : " + std::to_string(gModel.XYBase); }

WoodPrint& WoodPrintState() {
    static WoodPrint state;
    return state;
}

}  // namespace zel
