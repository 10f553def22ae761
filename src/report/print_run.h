// The report print run of the print dialog: the calculations of the print
// type, one print job with the cover, every row of the chapter list through
// its chapter printer, the table of contents, and the document handed to
// the preview or the printer. The dialog shows the run through PrintRunPanel;
// the run itself needs no window.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common/finding.h"
#include "platform/print_document.h"
#include "platform/progress.h"

namespace zel {

class VqPrint;

// The dialog's settings a run reads when it starts.
struct PrintRunSettings {
    // The printer box: the selected index (-1 none) and its text, the name
    // the printer list gave at load, and the box "常に使用".
    int16_t printerIndex = -1;
    std::string printerSelected;
    std::string printerLoaded;
    bool printerAlways = false;
    bool logo = false;    // "ﾛｺﾞ"
    bool marker = false;  // bookmarks shown as white text
    // "ﾌﾟﾚﾋﾞｭｰ" 0, "全ﾍﾟｰｼﾞ一括印刷" 1, "即印刷" 2.
    int16_t mode = 0;
    // Left, top, right, bottom (mm).
    std::array<float, 4> margins{20, 15, 10, 12};
    int16_t dateChoice = 0;   // cover date: 0 none, 1 year and month, 2 with the day
    bool easyZH = false;      // "精算しないﾓｰﾄﾞで印刷する。" ticked
    bool ikkanOption = true;  // the option "一貫印刷" selected
};

// What a run shows in its dialog and asks of it. The default does nothing.
class PrintRunPanel {
public:
    virtual ~PrintRunPanel() = default;
    // The chapter list (row 0 the cover row).
    virtual int RowCount() const = 0;
    virtual std::string RowText(int row) const = 0;
    virtual int16_t RowCode(int row) const = 0;
    virtual PrintRunSettings Settings() const = 0;
    // Row `row` selected in the chapter list and the page column, both
    // scrolled so that `top` is their top row.
    virtual void ShowRow(int /*row*/, int /*top*/) {}
    // The page column changed (rows as PrintRun::PageColumn gives them).
    virtual void PageColumnShow() {}
    virtual void PageLabel(const std::string& /*text*/) {}
    virtual void MessageLabel(const std::string& /*text*/) {}
    virtual std::shared_ptr<ProgressTarget> MessageTarget() { return nullptr; }
    virtual void ExitButton(const std::string& /*caption*/, bool /*enabled*/) {}
    virtual void ExitFocus() {}
    // Empty caption: the one the button had at load.
    virtual void PrintButton(const std::string& /*caption*/, bool /*enabled*/) {}
    virtual void PageSelectEnable(bool /*enabled*/) {}
    // The printer box, the print frames, the later tabs, cmdPrint, the date.
    virtual void ControlsEnable(bool /*enabled*/) {}
    virtual void MessageBoxClear() {}
    virtual void Hourglass(bool /*on*/) {}
    virtual void Repaint() {}
    // Ticks "精算しないﾓｰﾄﾞで印刷する。" with its click rules.
    virtual void EasyZHTick() {}
    virtual intptr_t Window() const { return 0; }
    // The main window: its horizontal axial-force state cleared, its
    // calculation results recorded, its preview entries' states.
    virtual void MainCalcEwvClear() {}
    virtual void MainCalcEnabledSet(bool /*vertical*/, bool /*horizontal*/, bool /*third*/) {}
    virtual bool MainPreviewEnabled(int /*index*/) const { return true; }
};

class PrintRun {
public:
    // A chapter printer by code: the dispatcher of the print type.
    using Dispatch = std::function<int16_t(int16_t code, int16_t& startPage, int16_t& lastPage,
                                           int16_t row)>;

    explicit PrintRun(PrintRunPanel& panel);

    // 1, 3 conventional; 2, 4 integrated; -2, -4 wall quantity; 0 nothing.
    int16_t PrintJobType = 0;
    // The dispatchers of the two families; the test scripts them.
    Dispatch ikkan, zai;
    // Stands in for the checks and calculations of the print type (tests).
    std::function<bool()> calculations;

    // cmdPrint: the whole run. Nothing while a run is active.
    void Print();
    // cmdExit during a run: asks to cancel. Outside a run the dialog closes
    // and calls Closed().
    void Cancel();
    // The dialog is closed (hidden): nothing prints any more.
    void Closed();

    bool PrintBusy() const { return busy_; }
    int16_t CancelRequest() const { return cancel_; }
    int16_t NonError() const { return nonError_; }
    // One row per chapter row: a page right-aligned in six characters, or
    // " " / "" for none.
    const std::vector<std::string>& PageColumn() const { return pages_; }
    // One " " per chapter row.
    void PageListReset();

    // The engine's events while a run is active.
    void PageChange(int32_t pageNo);
    void PrintCancelEvent(bool cancel);
    void ItemPageNo(int32_t pageNo, const std::string& marker);

private:
    bool PrintCalcRun();
    int16_t PrintChapter(int16_t code, int16_t& startPage, int16_t& lastPage, int16_t row);
    int16_t FatalErrorStop();
    void PrintStopShow();
    void PrintAbort();
    void PrintRunEnd();
    bool CalcErrorQuestion(const std::string& text);
    void EngineEvents(VqPrint& prn);
    void SetPage(int row, const std::string& text);
    std::string Title(int row) const;

    PrintRunPanel& panel_;
    bool busy_ = false;
    int16_t cancel_ = 0;
    int16_t nonError_ = 0;
    int selectedRow_ = -1;
    std::vector<std::string> pages_;
    // The chapter the wall-balance findings (結果チェック) are collected in,
    // so that they stand in it: the wall-ratio chapter, else the Article 46
    // wall quantities; 0 none (collected for the result page).
    int16_t balanceCode_ = 0;
    bool balanceChecked_ = false;

    // The findings of the run, one a home, sentence and subject (as
    // Finding::SameAs tells), in the order raised: each waits for the first
    // chapter of its home that prints, and stands below that chapter's last
    // block; with none printed, or raised after it printed, on the result
    // page alone.
    struct RunFinding {
        explicit RunFinding(const Finding& f) : raised(f) {}
        Finding raised;  // its first raise
        PrintFinding record;
        std::string key;  // its sentence
        std::vector<int> rows;  // the rows of its home's chapters, in order
        std::size_t target = 0;
        enum class State { kWaiting, kPlaced, kSaid, kResultOnly };
        State state = State::kWaiting;
        int row = -1;          // the chapter row it stands in
        std::string shownAs;   // its first printed line
        int part = -1;         // that line among the lines its chapter added
    };
    std::vector<RunFinding> findings_;
    // By chapter row: -1 not printed yet, 0 printed nothing, 1 printed.
    std::vector<int> rowPrinted_;
    struct ChapterSpan {
        int row = 0;
        PrintChapterMark mark;
        // The findings added below it: where the first line stands, and how
        // many lines.
        int findingsPage = -1;
        float findingsY = 0;
        std::size_t findingLines = 0;
    };
    // Of the row's chapter, while it is done: see ChapterSpan.
    int findingsPage_ = -1;
    float findingsY_ = 0;
    std::size_t findingLines_ = 0;
    std::vector<ChapterSpan> chapterSpans_;
    std::size_t raisedTaken_ = 0;
    void FindingsReset();
    // The findings raised since the last look.
    void FindingsTake();
    // Places the findings waiting for the chapter of `row`, which printed
    // from page pageFrom (its item itemFrom) on.
    void ChapterFindings(int row, std::size_t pageFrom, std::size_t itemFrom);
    // The chapter of `row` is done: those waiting for it go on to the next
    // chapter of their home when it printed nothing.
    void ChapterDone(int row, bool printed, std::size_t pageFrom);
    // The chapters and findings into the document, with where each stands.
    void FindingsRecord();
};

// A page number as the page column shows it: right-aligned in six.
std::string PageColumnText(int32_t page);

}  // namespace zel
