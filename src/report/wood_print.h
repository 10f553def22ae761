// The print dialog's logic that needs no window: the print type and its
// options, the simplified-mode box, the chapter list and the output
// conditions. The dialog (forms/frmwoodprint) shows this state and calls
// these routines from its controls' events.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "report/print_list.h"

namespace zel {

class WoodPrint {
public:
    // Index of the print-type options.
    static constexpr int16_t kOptIkkan = 0;  // "一貫印刷"
    static constexpr int16_t kOptKabe = 1;   // "壁量印刷"
    static constexpr int16_t kOptZai = 2;    // "在来型印刷"

    // ---- print type ----
    int16_t PrintJobType() const { return printJobType_; }
    // Stores the type and sets the print-type options.
    void PrintJobType(int16_t type);
    // At load: the conventional option hidden for three storeys; for
    // application types 1 and 3 the other two disabled and it selected and
    // captioned; a zoned plan of those types leaves the simplified mode.
    void PrintTypeLoad();
    // A click on (or a selection of) a print-type option; -1 none.
    void optPrintType_Click(int16_t index);

    // The options' state as the dialog shows it.
    std::array<bool, 3> optEnabled{};
    int16_t optSelected = -1;
    bool optZaiVisible = true;
    std::string optZaiCaption = "在来型印刷";

    // ---- simplified mode box ("精算しないﾓｰﾄﾞで印刷する。") ----
    int16_t chkEasyZH = 0;
    bool chkEasyZHEnabled = true;
    // The box was clicked to `value`; the value it keeps after the rules.
    void chkEasyZH_Click(int16_t value);

    // ---- chapter list ----
    // Rebuilds the list for the current type.
    void PrintListSet();
    const ChapterList& List() const { return list_; }
    // The number of "各部の設計" of the last integrated list.
    int16_t DesignChapterNo() const { return designChapterNo_; }
    // Text of the progress label and caption of the message frame.
    std::string lblMsg;
    std::string fraMsgCaption = "ﾒｯｾｰｼﾞ";
    void MsgCaptionSet();
    // The progress text of the current type when the mouse idles over the
    // first tab; unchanged for type 0.
    void IdleMessage();

    // ---- output conditions (tab "出力条件1") ----
    OutConditions out;
    // From the project document (at load) and back to it (at apply).
    void GetOutCondition();
    void SetOutCondition(bool saveXYbase);
    // Stress-diagram choices: stored at once; the list is rebuilt when the
    // first tab is in use.
    void optClmStress_Click(int16_t index, bool firstTabInUse);
    void optGirdStress_Click(int16_t index, bool firstTabInUse);
    // A breakdown box clicked; false when the click was refused ("必須です")
    // and the box is to be ticked again.
    bool chkNL_Click(int16_t index, int16_t value);
    bool chkNS_Click(int16_t index, int16_t value);

    // Owner window handed to the chapter printers.
    intptr_t window = 0;

    // Back to the state of a freshly loaded dialog (tests).
    void Reset();

private:
    void ListSet(const PrintListResult& r);

    int16_t printJobType_ = 0;
    ChapterList list_;
    int16_t designChapterNo_ = 0;
};

// "現在のXY基準ｻﾌｨｯｸｽ : " and the plan's XY-base suffix.
std::string XYbaseCaption();

// The print dialog's state of the program (the dialog stays loaded).
WoodPrint& WoodPrintState();

}  // namespace zel
