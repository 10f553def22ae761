/*
 * Carries out one print run of the report from the dialog: it calculates, opens the print job,
 * prints the cover, walks the chapter list row by row and closes with the contents, or discards
 * everything on a cancel. Print() holds that sequence; PrintChapter hands each printing row to the
 * zai or ikkan function and moves findings from the error collector into the chapters they belong
 * to. busy_ and cancel_ connect the run with button clicks that arrive during DoEvents(). The
 * findings need their order: FindingsReset before the rows, FindingsTake around each chapter,
 * FindingsRecord after the last.
 */
#include "report/print_run.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <exception>

#include "common/apptype.h"
#include "common/err_job_release.h"
#include "common/jobmsg.h"
#include "common/mended_finding.h"
#include "common/print_job_state.h"
#include "common/report_chapter.h"
#include "common/vqerror.h"
#include "document/design_value_check.h"
#include "document/vqdezedado.h"
#include "horizontal/mituke_model.h"
#include "horizontal/vqwind.h"
#include "horizontal/wind_input_check.h"
#include "loads/derived_values.h"
#include "model/extents.h"
#include "model/wooddata.h"
#include "model/zoning.h"
#include "platform/platform.h"
#include "print/chapter_job.h"
#include "print/vq_print.h"
#include "project/vqgene.h"
#include "report/open_print_job.h"
#include "report/figures/plan_figure.h"
#include "report/print_list.h"
#include "report/report_pages.h"
#include "walls/vqbendwall.h"
#include "walls/vqejiku.h"
#include "walls/vqrei46.h"

namespace zel {

namespace {

constexpr const char* kCrLf = "\r\n";
constexpr const char* kCancelCaption = "中止 (&X)";
constexpr const char* kCloseCaption = "終了 (&X)";
constexpr const char* kDeleting = "印刷データを削除中 ...";

// Full-width blanks are taken off the front only, half-width ones off both ends. The two kinds may
// be mixed at the front, as each pass removes one blank of either kind.
std::string Trim(const std::string& s) {
    const std::string blank = "　";
    std::size_t b = 0, e = s.size();
    while (true) {
        if (b < e && s[b] == ' ') {
            ++b;
        } else if (e - b >= blank.size() && s.compare(b, blank.size(), blank) == 0) {
            b += blank.size();
        } else {
            break;
        }
    }
    while (e > b && s[e - 1] == ' ') --e;
    return s.substr(b, e - b);
}

std::string Lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// Covers the wall-quantity types -2 and -4 too; callers that need the full calculation also test
// for a positive type.
bool IntegratedType(int16_t t) { return t == 2 || t == 4 || t == -2 || t == -4; }

// What 結果チェック lists after a calculation (side-end walls, the
// four-division wall ratios, walls below 60 degrees) is among the report's
// findings, so that the result page lists it: a line followed by its mend
// lines ("  (…") one by one, with them (a ratio already reported by the
// calculation is not listed twice), the rest as one block.
void ResultCheckCollect(const std::string& text) {
    std::vector<std::string> lines;
    for (size_t from = 0; from < text.size();) {
        size_t end = text.find(kCrLf, from);
        if (end == std::string::npos) end = text.size();
        lines.push_back(text.substr(from, end - from));
        // Steps over the two bytes of the line break. For a last line without one this passes the
        // end of the text, which stops the loop.
        from = end + 2;
    }
    std::string rest;
    const std::string mark = "●";
    for (size_t i = 0; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        // Its mend: a "  (" line and the lines that carry it on.
        std::string mend;
        size_t j = i + 1;
        // Two blanks and a parenthesis open a mend and three blanks continue it. The index j ends
        // on the first line that belongs to neither.
        if (j < lines.size() && lines[j].starts_with("  ("))
            for (mend = lines[j++]; j < lines.size() && lines[j].starts_with("   "); ++j)
                mend += kCrLf + lines[j];
        if (!mend.empty()) {
            ErrNgMended(home::kWallBalance,
                        line.starts_with(mark) ? line.substr(mark.size()) : line, mend);
            // The loop's own ++i then lands on that line, so mend lines are not read again as
            // findings.
            i = j - 1;
        } else if (line.starts_with(mark)) {
            // No mend: a line of the check's text that came without one.
            ErrNgMsg(home::kWallBalance, line.substr(mark.size()));
        } else if (!line.empty()) {
            rest += line + kCrLf;
        }
    }
    // The text held nothing but marked lines, mended lines and blank ones, which are already
    // reported or need no report.
    if (rest.empty()) return;
    // A single line gets its mark; a block is kept as it stands.
    if (rest.find(kCrLf) == rest.size() - 2) rest.resize(rest.size() - 2);
    // No mend: the walls of frames below 60 degrees, which the block lists,
    // are left out of the quantities; the block is what the check says.
    ErrNgMsg(home::kWallBalance, rest);
}

// Needed before a whole-building calculation and after a run, since gModel is shared: a zone or
// top storey left in it would limit whatever reads it next.
void ZoneStateReset() {
    gModel.ZoneCalcOn = 0;
    gModel.TopStorey = gModel.StoreyCount;
    gModel.CurrentZone = 0;
}

}  // namespace

// Right-aligns to six places by cutting from the end of the padded text: 12 gives four blanks and
// "12".
std::string PageColumnText(int32_t page) {
    const std::string s = "      " + std::to_string(page);
    return s.substr(s.size() - 6);
}

PrintRun::PrintRun(PrintRunPanel& panel) : panel_(panel) {}

// Cuts the row text as ChapterTitle does, but takes it from the panel. The limit on n keeps
// substr() in range for a text shorter than its lead byte announces.
std::string PrintRun::Title(int row) const {
    // The row text less its first character (a full-width blank).
    const std::string text = panel_.RowText(row);
    if (text.empty()) return text;
    const unsigned char c = static_cast<unsigned char>(text[0]);
    const std::size_t n = c < 0x80 ? 1 : c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : 2;
    return text.substr(std::min(n, text.size()));
}

// The row check lets callers pass a row worked out from another, such as the one above, without
// testing it first.
void PrintRun::SetPage(int row, const std::string& text) {
    if (row < 0 || row >= static_cast<int>(pages_.size())) return;
    pages_[static_cast<std::size_t>(row)] = text;
    panel_.PageColumnShow();
}

// Gives each row an entry, so the run can copy the page of row i - 1 or overwrite a row without
// testing the size again.
void PrintRun::PageListReset() {
    pages_.assign(static_cast<std::size_t>(std::max(0, panel_.RowCount())), " ");
    panel_.PageColumnShow();
}

// The callbacks hold this object's pointer, so they must not outlive the run: PrintRunEnd takes
// them off again.
void PrintRun::EngineEvents(VqPrint& prn) {
    prn.PageChange = [this](int32_t page) { PageChange(page); };
    prn.PrintCancel = [this](bool cancel) { PrintCancelEvent(cancel); };
    prn.ItemPageNo = [this](int32_t page, const std::string& marker) { ItemPageNo(page, marker); };
}

void PrintRun::Print() {
    // DoEvents() during a run lets further clicks through; a second start ends here and leaves the
    // running one untouched.
    if (busy_) return;
    // The wall lines are gathered once for the calculations and chapters
    // that look them up.
    const WallGatherScope wallLines;
    // The calculation and the chapters' own checks take the values once.
    const DesignValueRun valuesChecked;
    panel_.Hourglass(true);
    DoEvents();
    const PrintRunSettings set = panel_.Settings();
    std::string printer = set.printerLoaded;
    // A negative index means that nothing was selected: the printer loaded with the dialog is used
    // and the stored choice stays as it is.
    if (set.printerIndex >= 0) {
        printer = set.printerSelected;
        auto& store = Platform::Settings();
        if (set.printerAlways)
            store.Save("Print", "PrinterNo", std::to_string(set.printerIndex));
        else
            store.DeleteKey("Print", "PrinterNo");
    }
    JobMsgStart(panel_.MessageTarget());
    ErrJobStart();

    panel_.ExitFocus();
    panel_.ExitButton(kCancelCaption, false);
    // Cleared before busy_ is set, so a cancel left from earlier cannot stop this run at its first
    // row.
    cancel_ = 0;
    busy_ = true;
    panel_.PrintButton("処理中...", false);
    panel_.PageLabel("");
    ReportPrintEngine().SetRogoOff(set.logo);
    panel_.ControlsEnable(false);
    // Done before the calculation, so a run that fails there does not show the page numbers of the
    // previous one.
    PageListReset();
    // A title left waiting by a run that stopped before its figure is not
    // this run's.
    SetChapterTitle("");
    panel_.MessageBoxClear();
    gModel.ZoneCalcOn = 0;
    gModel.TopStorey = gModel.StoreyCount;

    // Set once what 結果チェック lists is among the report's findings.
    bool resultChecked = false;
    try {
        // A false result skips the printing but not the end steps below, which put the panel and
        // the shared state back.
        if (PrintCalcRun()) {
            // The plan's extent as drawn now, for every figure and chapter
            // that reads it: not the one an earlier print left.
            int16_t ax = 0, ay = 0;
            PlanExtentCalc(ax, ay);
            panel_.ExitButton(kCancelCaption, true);
            panel_.Hourglass(true);
            VqPrint* prn = &ReportPrintEngine();
            prn->SetMarker(set.marker ? 1 : 0);
            const VQdezeDado* doc = Document();
            const std::string project = doc && doc->Gene() ? doc->Gene()->Project() : "";
            static constexpr PrintMode kModes[] = {kPrintPreview, kPrintAllPages,
                                                   kPrintImmediate};
            // A mode outside the table is brought to its nearest end, so the index stays valid: 5
            // is treated as 2 and -1 as 0.
            PrintMode mode = kModes[std::clamp<int16_t>(set.mode, 0, 2)];
            int16_t firstPage = 1;
            const int16_t opened =
                OpenPrintJob(-1, panel_.Window(), project, "", 9, mode, firstPage, printer);
            if (opened <= 10) {
                prn->SetFooter("Page -- &P --");
                std::array<float, 4> m = set.margins;
                prn->SetMargin(m[0], m[1], m[2], m[3]);
                prn->SetPageChangeEvent(true);
                EngineEvents(*prn);
                prn->SetDataFileName(doc ? doc->FileName() : "");
                int16_t startPage = 1;
                panel_.MessageLabel(" 印 刷 中 ...");
                panel_.MainCalcEwvClear();
                panel_.ShowRow(0, 0);
                if (!PrintCover(set.dateChoice)) {
                    // The project name was refused: as a confirmed cancel.
                    cancel_ = -1;
                    panel_.ExitButton(kCloseCaption, true);
                } else {
                    prn->SetHeadLineOff(-1);
                    prn->SetFontSize(9);
                    // The page after the cover is page 1; the cover has no number.
                    prn->SetStartPage(0);
                    nonError_ = 0;
                    // After the cover and before the first row: the record of printed rows is
                    // sized from the panel's rows here, and PrintChapter relies on it.
                    FindingsReset();
                    balanceChecked_ = false;
                    balanceCode_ = 0;
                    for (int i = 1; i < panel_.RowCount(); ++i) {
                        const int16_t rowCode = panel_.RowCode(i);
                        // Row 36 wins wherever it stands, since its code replaces a 14 found
                        // earlier, and a later 14 finds the place taken. The wall-balance check is
                        // collected right after that chapter prints, so its findings can stand
                        // there.
                        if (rowCode == 36 || (rowCode == 14 && balanceCode_ == 0))
                            balanceCode_ = rowCode;
                    }
                    ReportOmittedChapters().clear();
                    ReportPrinting = true;
                    bool stopped = false;
                    int top = 0;
                    const int rows = panel_.RowCount();
                    for (int i = 1; i < rows; ++i) {
                        // Keeps five rows visible above the current one: at row 8 the list starts
                        // at row 3.
                        if (i > 5) top = i - 5;
                        selectedRow_ = i;
                        panel_.ShowRow(i, top);
                        DoEvents();
                        // Tested after DoEvents(), where a click on the cancel button takes
                        // effect, and before the row prints anything.
                        if (cancel_ == -1 || FatalErrorStop() == 1) {
                            stopped = true;
                            break;
                        }
                        // A cancel renews the engine; the run goes on with the one in use.
                        prn = &ReportPrintEngine();
                        int16_t lastPage = 0;
                        if (startPage == 0) startPage = 1;
                        const int16_t code = panel_.RowCode(i);
                        JobMsgShow(Trim(Title(i)), "", "");
                        if (code == 0) {
                            // A sub-heading has no printer of its own and repeats the page of the
                            // row above it, which has been filled in by now.
                            SetPage(i, pages_[static_cast<std::size_t>(i - 1)]);
                        } else if (code == -3) {
                            SetPage(i, PageColumnText(1));
                        } else if (code < 0) {
                            // A heading takes the page of its first chapter.
                        } else if (code == 50) {
                            PrintChapter(code, startPage, lastPage, static_cast<int16_t>(i));
                        } else {
                            // The result page lists what has been collected so far, so the wall
                            // check must be in before it prints. If its chapter printed,
                            // balanceChecked_ is set and the check is not collected twice.
                            if (code == chapter::kResultPage && !resultChecked) {
                                if (!balanceChecked_) ResultCheckCollect(EwallQuaterCheck());
                                resultChecked = true;
                            }
                            const int16_t r =
                                PrintChapter(code, startPage, lastPage, static_cast<int16_t>(i));
                            // A heading directly above learns its page only now, when its first
                            // chapter has printed and the engine can be asked for the heading's
                            // title. Without a page above 0 its column stays unchanged.
                            if (panel_.RowCode(i - 1) < 0) {
                                const int16_t page = ReportPrintEngine().MokujiDataPageNo(Title(i - 1));
                                if (page > 0) SetPage(i - 1, PageColumnText(page));
                            }
                            // A chapter that printed nothing leaves the start page for the next
                            // one. One of 3 pages from page 5 ends on 7, and the next starts on 8.
                            if (r > 0 && lastPage > 0) startPage = static_cast<int16_t>(lastPage + 1);
                            if (r == 0) SetPage(i, "");
                        }
                    }
                    selectedRow_ = -1;
                    // Comes after the last row, when later chapters can no longer move texts, and
                    // before the contents are printed. A stopped run passes here too.
                    FindingsRecord();
                    if (!stopped) {
                        panel_.ExitButton(kCloseCaption, true);
                        panel_.PageSelectEnable(true);
                        if (IntegratedType(PrintJobType) && PrintJobType > 0) {
                            panel_.MessageLabel("一貫計算を行い、印刷します。");
                            panel_.MainCalcEnabledSet(true, true, true);
                        } else if (IntegratedType(PrintJobType)) {
                            panel_.MessageLabel("壁量計算を行い、印刷します。");
                            panel_.MainCalcEnabledSet(panel_.MainPreviewEnabled(0),
                                                      panel_.MainPreviewEnabled(1), true);
                        } else {
                            panel_.MessageLabel("令の検討計算を行い、印刷します。");
                        }
                        panel_.PageLabel("");
                    }
                }
            }
        }
    } catch (const std::exception& e) {
        ErrFatalMsg(home::kRun, e.what(), "");
    } catch (...) {
        ErrFatalMsg(home::kRun, "印刷処理中にエラーが発生しました。", "");
    }
    selectedRow_ = -1;

    // End steps.
    try {
        // Reached without the check when the calculation failed, the run stopped early or the list
        // had no result row. The text is then given as information, since no chapter is left to
        // carry it.
        if (!resultChecked) {
            const std::string quarter = EwallQuaterCheck();
            if (!quarter.empty()) ErrInfoMsg(quarter);
        }
    } catch (...) {
    }
    panel_.Hourglass(false);
    // A cancelled run is thrown away with its engine; otherwise the document is finished. Both
    // paths meet in PrintRunEnd, which still needs cancel_ and so is the one to clear it.
    if (cancel_ == -1) {
        PrintAbort();
    } else {
        ReportPrinting = false;
        VqPrint& prn = ReportPrintEngine();
        if (!ErrCollector()) {
            if (prn.CurrentPageNo() > 0) prn.EndDoc();
        } else {
            // nonError_ is 1 once a chapter was left out with a message, and tells the contents
            // step about it. A document without a numbered page gets no contents.
            if (prn.CurrentPageNo() > 0) PrintMokuji(nonError_);
            ErrJobEnd();
        }
    }
    PrintRunEnd();
}

// The result is false whatever the answer, so callers can return it directly as a failed
// calculation. The answer decides only whether the collected errors stay: without a "yes" they are
// cleared.
bool PrintRun::CalcErrorQuestion(const std::string& text) {
    if (MsgBox(text + kCrLf + kCrLf + "エラー詳細を表示しますか", kYesNo + kExclamation,
               "印刷処理中") != kResYes) {
        if (VQError* c = ErrCollector()) c->ErrClear();
    }
    return false;
}

bool PrintRun::PrintCalcRun() {
    // When this function is set it replaces the whole calculation, its data checks and questions
    // included.
    if (calculations) return calculations();
    VQdezeDado* doc = Document();
    if (!doc) return false;
    switch (PrintJobType) {
        case 1:
        case 3: {
            int16_t code = 0;
            std::string text = doc->ZaiDataCheck(code);
            // Code -1 cannot be overridden. Any other text is put as a question whose preset
            // button is the second, so a hasty Enter does not continue.
            if (code == -1) {
                MsgBox(text, kCritical, "ﾃﾞｰﾀﾁｪｯｸ");
                return false;
            }
            if (!text.empty() &&
                MsgBox(text + kCrLf + "続けますか", kYesNo + kExclamation + kDefaultButton2) !=
                    kResYes)
                return false;
            // Simplified mode skips the wind-data question, as it leaves out the refined study of
            // horizontal force that needs this data.
            if (panel_.Settings().easyZH) {
                EasyMode = 1;
            } else if (doc->Rei46() && doc->Rei46()->MitukeCalcFlag() == 0) {
                if (!doc->Wind() || doc->Wind()->WindDataCount() == 0) {
                    if (!text.empty()) text += kCrLf;
                    text += std::string("風圧力算定ﾃﾞｰﾀが設定されていない。") + kCrLf +
                            kWindDataMend;
                }
                // The text may still hold the remarks of the data check, even when the wind data
                // is present; they are shown again here because this question offers a different
                // way on, without the refined study.
                if (!text.empty()) {
                    if (MsgBox(text + kCrLf + kCrLf + "精算しないで続けますか",
                               kYesNo + kExclamation + kDefaultButton2) != kResYes)
                        return false;
                    // busy_ is down only while the box is ticked. It is up again before DoEvents()
                    // lets clicks in, so Print() cannot be entered a second time from there.
                    busy_ = false;
                    panel_.EasyZHTick();
                    busy_ = true;
                    DoEvents();
                    if (VQError* c = ErrCollector()) c->ErrClear();
                }
            }
            VQEJiku* walls = doc->VIVozorud();
            if (!walls) return false;
            DesignValueNoticesTell(*doc);
            walls->ReiJisin46();
            if (gModel.ZoningSetting != 0) MitukeModelMake();
            std::string check;
            // Here 0 is the success value, unlike CalcAll below, where success is above 0.
            if (walls->Rei46Check(check, 0) == 0) return true;
            MsgBox(std::string("計算でエラー発生") + kCrLf + "データ入力フォームを開き、データチェックください。",
                   kCritical, "印刷処理");
            return false;
        }
        case 2:
        case 4: {
            panel_.Repaint();
            // The calculation must start from the whole building: zone calculation off, zone 0 and
            // the full number of storeys.
            ZoneStateReset();
            if (gModel.ZoningSetting != 0) ZoneRatioReset();
            VQBendWall* bend = doc->BendWall();
            // Without a wall part there is nothing to check and the calculation goes on; a part
            // whose check gives 0 or less ends the run.
            if (bend && bend->BendDataCheck() <= 0) return false;
            panel_.MainCalcEwvClear();
            panel_.MessageLabel("一貫 計算中");
            if (doc->CalcAll(5, 0, 0) > 0) {
                // A calculation can succeed and still have raised a fatal error, so the user is
                // asked before the result buttons are enabled.
                if (FatalErrorStop() == 1) return false;
                panel_.MainCalcEnabledSet(true, true, true);
                return true;
            }
            return CalcErrorQuestion("一貫計算でエラー発生     終了します。");
        }
        case -2:
        case -4:
            panel_.Repaint();
            panel_.MessageLabel("壁量 計算中");
            // The -2 asks for the wall-quantity calculation, whichever of the two negative print
            // types is set.
            if (doc->CalcAll(-2, 0, 0) > 0) return true;
            return CalcErrorQuestion("壁量計算でエラー発生     終了します。");
        default:
            MsgBox("ﾃﾞｰﾀﾌｧｲﾙを認識出来ませんでした。     終了します。", kCritical, "印刷処理中");
            return false;
    }
}

namespace {

// Whether `text`, its blanks of either width left out, holds `key` (which
// has none): compared where it stands, nothing copied.
bool HoldsUnblanked(const std::string& text, const std::string& key) {
    // An empty key counts as held, in line with std::string::find.
    if (key.empty()) return true;
    const auto blankAt = [&](std::size_t i) -> std::size_t {
        if (text[i] == ' ') return 1;
        return text.compare(i, 3, "　") == 0 ? 3 : 0;
    };
    for (std::size_t from = 0; from < text.size();) {
        if (const std::size_t b = blankAt(from)) {
            from += b;
            continue;
        }
        std::size_t i = from, k = 0;
        while (k < key.size() && i < text.size()) {
            if (const std::size_t b = blankAt(i)) {
                i += b;
            } else if (text[i] == key[k]) {
                ++i, ++k;
            } else {
                break;
            }
        }
        if (k == key.size()) return true;
        // The text ran out while still matching. A later start would have fewer bytes left, so
        // none can hold the whole key.
        if (i >= text.size()) return false;
        ++from;
    }
    return false;
}

}  // namespace

void PrintRun::FindingsReset() {
    findings_.clear();
    chapterSpans_.clear();
    // Per row: -1 not reached yet, 0 printed nothing, 1 printed. FindingsTake and ChapterDone use
    // this to tell which chapters can still take a finding.
    rowPrinted_.assign(static_cast<std::size_t>(std::max(panel_.RowCount(), 0)), -1);
    // Counting from 0 brings in what the calculation raised before the first chapter.
    raisedTaken_ = 0;
    findingsPage_ = -1;
    findingLines_ = 0;
}

// Turns what the collector received since the last call into findings, each aimed at the first row
// of its home chapters that can still show it. PrintChapter calls it before and after the printer,
// so a finding of the chapter just printed can still be placed under it.
void PrintRun::FindingsTake() {
    VQError* c = ErrCollector();
    if (!c) return;
    const auto raised = c->RaisedSince(raisedTaken_);
    raisedTaken_ = c->RaisedCount();
    // The result page is never a target row. A finding whose home has no other row in this list
    // ends up with no rows and is marked for the result page alone.
    const auto rowOf = [&](int16_t code) {
        for (int i = 1; i < panel_.RowCount(); ++i)
            if (panel_.RowCode(i) == code && code != chapter::kResultPage) return i;
        return -1;
    };
    for (const VQError::Raised& r : raised) {
        const std::vector<std::string> lines = Finding::LinesOf(r.finding.text);
        if (lines.empty()) continue;
        const std::string& line = lines.front();
        const std::string key = r.finding.Sentence();
        if (key.empty()) continue;
        // Finding::SameAs, with the sentence of each worked out once.
        const auto same = [&](const RunFinding& f) {
            return f.key == key && f.raised.subject.storey == r.finding.subject.storey &&
                   f.raised.subject.name == r.finding.subject.name &&
                   std::string_view(f.raised.home.Name()) == r.finding.home.Name();
        };
        // Sentence, storey, subject and home must all agree. The same sentence about another
        // storey is a separate finding.
        if (const auto held = std::find_if(findings_.begin(), findings_.end(), same);
            held != findings_.end()) {
            // Raised again: one finding, shown by the lines of both.
            for (const std::string& s : r.finding.shows)
                if (std::find(held->record.shows.begin(), held->record.shows.end(), s) ==
                    held->record.shows.end())
                    held->record.shows.push_back(s);
            continue;
        }
        RunFinding f(r.finding);
        f.key = key;
        f.record.text = line;
        f.record.more.assign(lines.begin() + 1, lines.end());
        f.record.home = r.finding.home.Name();
        // Rows are kept in the order in which the home names its codes, not in list order, so the
        // first code is the preferred place.
        for (const int16_t code : r.finding.home.Codes()) {
            f.record.homeCodes.push_back(code);
            if (const int row = rowOf(code); row > 0) f.rows.push_back(row);
        }
        f.record.storey = r.finding.subject.storey;
        f.record.subject = r.finding.subject.name;
        f.record.shows = r.finding.shows;
        f.record.check = r.check;
        // A check message is the chapter's line alone; the result page does
        // not list it.
        if (r.check) f.state = RunFinding::State::kResultOnly;
        // The first chapter of its home that has not printed nothing.
        while (f.state == RunFinding::State::kWaiting && f.target < f.rows.size() &&
               rowPrinted_[static_cast<std::size_t>(f.rows[f.target])] == 0)
            ++f.target;
        // A target that has already printed cannot take more lines, so the finding goes to the
        // result page alone. The row count is tested first because f.target may have run past the
        // last row.
        if (f.target >= f.rows.size() ||
            rowPrinted_[static_cast<std::size_t>(f.rows[f.target])] == 1)
            f.state = RunFinding::State::kResultOnly;
        findings_.push_back(std::move(f));
    }
}

// A finding stands in the chapter of its check, under what that chapter
// printed, unless the chapter already says it: the result page never names
// a failure the chapters do not show. Two findings of one text (the same
// sentence and lines about two subjects) stand there once, as the result
// page lists them once.
void PrintRun::ChapterFindings(int row, std::size_t pageFrom, std::size_t itemFrom) {
    // A waiting finding has a valid target, as FindingsTake and ChapterDone change its state once
    // the rows run out; this makes the index safe to use here.
    const auto waiting = [row](const RunFinding& f) {
        return f.state == RunFinding::State::kWaiting && f.rows[f.target] == row;
    };
    // Most chapters have none: their texts are not read.
    if (std::none_of(findings_.begin(), findings_.end(), waiting)) return;
    VqPrint& prn = ReportPrintEngine();
    const PrintDocument& doc = prn.Library().Document();
    // The chapter's texts without their blanks, one a line of one text.
    std::string printed;
    const auto take = [&](const PrintPage& page, std::size_t from) {
        // Items from frameFrom on are left out, so a match there does not count as the chapter's
        // own statement.
        const std::size_t to = std::min(page.items.size(), page.frameFrom);
        for (std::size_t i = from; i < to; ++i)
            if (const auto* t = std::get_if<PrintTextItem>(&page.items[i]); t && !t->bookmark) {
                Finding::AppendUnblanked(printed, t->text);
                printed += '\n';
            }
    };
    // Reads from where the chapter began. Only its first page is entered part-way, at itemFrom,
    // since the items before belong to the chapter above; a later page is read from its start.
    for (std::size_t p = pageFrom; p < doc.pages.size(); ++p)
        take(doc.pages[p], p == pageFrom ? itemFrom : 0);
    // The open page is not among the finished ones. If no page was finished since the chapter
    // began, it is also the first page and starts at itemFrom.
    take(prn.Library().CurrentPage(), doc.pages.size() == pageFrom ? itemFrom : 0);
    prn.SetFontSize(9);
    std::vector<std::string> parts;
    std::vector<const RunFinding*> placed;
    for (RunFinding& f : findings_) {
        if (!waiting(f)) continue;
        f.row = row;
        // The key has no blanks and the collected texts have theirs removed, so spacing does not
        // hide a match. The line break between texts keeps a key from matching across two of them.
        const bool said = printed.find(f.key) != std::string::npos;
        if (said) {
            f.state = RunFinding::State::kSaid;
            continue;
        }
        f.state = RunFinding::State::kPlaced;
        // A twin gets no lines of its own but shares the part index and first line of the earlier
        // finding, so both are recorded at the same place.
        const auto twin = std::find_if(placed.begin(), placed.end(), [&](const RunFinding* o) {
            return o->record.text == f.record.text && o->record.more == f.record.more;
        });
        if (twin != placed.end()) {
            f.shownAs = (*twin)->shownAs;
            f.part = (*twin)->part;
            continue;
        }
        placed.push_back(&f);
        // The index of its first line among all lines added here. If one finding breaks into 3
        // lines, the next has part 3; FindingsRecord uses this to find the line again.
        f.part = static_cast<int>(parts.size());
        // A finding wider than the page goes on below itself, as on the
        // result page; its mend lines with it.
        std::vector<std::string> lines{f.record.text};
        lines.insert(lines.end(), f.record.more.begin(), f.record.more.end());
        for (const std::string& line : lines)
            for (std::string& part : FittedLines(prn, line, prn.PrintAreaX())) {
                if (f.shownAs.empty()) f.shownAs = part;
                parts.push_back(std::move(part));
            }
    }
    if (parts.empty()) return;
    // The returned place of the first line is kept for ChapterDone, which stores it with the
    // chapter.
    const VqPrint::LinesAt at = prn.OutLinesKept(parts, 255, pageFrom);
    findingsPage_ = at.page;
    findingsY_ = at.y;
    findingLines_ = parts.size();
}

void PrintRun::ChapterDone(int row, bool printed, std::size_t pageFrom) {
    if (row < 0 || static_cast<std::size_t>(row) >= rowPrinted_.size()) return;
    rowPrinted_[static_cast<std::size_t>(row)] = printed ? 1 : 0;
    if (printed) {
        const PrintLibrary& lib = ReportPrintEngine().Library();
        const std::size_t finished = lib.Document().pages.size();
        // When the open page is empty the chapter ended on the last finished one: with 4 finished
        // pages that is index 3, and index 4 if the open page holds something.
        const int last = static_cast<int>(lib.CurrentPage().items.empty() && finished > 0
                                              ? finished - 1
                                              : finished);
        chapterSpans_.push_back(
            {row,
             PrintChapterMark{panel_.RowCode(row), Trim(Title(row)), static_cast<int>(pageFrom),
                              std::max(last, static_cast<int>(pageFrom))},
             findingsPage_, findingsY_, findingLines_});
        // Cleared once stored, so a following chapter that adds no lines does not inherit this
        // place.
        findingsPage_ = -1;
        findingLines_ = 0;
        return;
    }
    // The chapter printed nothing, so findings that waited for it move to the next row of their
    // home, past rows that were also empty. With no row left, or one that has already printed,
    // they go to the result page alone.
    for (RunFinding& f : findings_) {
        if (f.state != RunFinding::State::kWaiting || f.rows[f.target] != row) continue;
        while (f.target < f.rows.size() &&
               rowPrinted_[static_cast<std::size_t>(f.rows[f.target])] == 0)
            ++f.target;
        if (f.target >= f.rows.size() ||
            rowPrinted_[static_cast<std::size_t>(f.rows[f.target])] == 1)
            f.state = RunFinding::State::kResultOnly;
    }
}

// Looks the places up afresh at the end of the run, because a later chapter may have moved lines
// after they were put down, and then gives chapters and findings to the print library.
void PrintRun::FindingsRecord() {
    FindingsTake();
    PrintLibrary& lib = ReportPrintEngine().Library();
    const PrintDocument& doc = lib.Document();
    for (const ChapterSpan& c : chapterSpans_) lib.PR_AddChapter(c.mark);
    // The lines each chapter added below itself, in order, where they stand
    // now: its red texts from where the first was put.
    std::vector<std::vector<std::pair<int, float>>> added(chapterSpans_.size());
    for (std::size_t k = 0; k < chapterSpans_.size(); ++k) {
        const ChapterSpan& c = chapterSpans_[k];
        if (c.findingsPage < 0) continue;
        bool from = false;
        for (int p = c.findingsPage; p < static_cast<int>(doc.pages.size()) &&
                                     added[k].size() < c.findingLines;
             ++p)
            for (const PrintItem& item : doc.pages[static_cast<std::size_t>(p)].items) {
                const auto* t = std::get_if<PrintTextItem>(&item);
                if (!t || t->bookmark || t->color == kPrintBlack) continue;
                // Counting starts at the first coloured text at the stored height and goes on over
                // the following pages until all lines of the chapter are found. The tolerance
                // absorbs float rounding.
                from = from || (p == c.findingsPage && std::fabs(t->y - c.findingsY) < 0.01f);
                if (from && added[k].size() < c.findingLines) added[k].push_back({p, t->y});
            }
    }
    for (RunFinding& f : findings_) {
        // Nothing can be placed any more, so a finding still waiting is recorded for the result
        // page alone.
        if (f.state == RunFinding::State::kWaiting) f.state = RunFinding::State::kResultOnly;
        if (f.state == RunFinding::State::kPlaced) {
            for (std::size_t k = 0; k < chapterSpans_.size(); ++k)
                if (chapterSpans_[k].row == f.row && f.part >= 0 &&
                    static_cast<std::size_t>(f.part) < added[k].size()) {
                    f.record.page = added[k][static_cast<std::size_t>(f.part)].first;
                    f.record.y = added[k][static_cast<std::size_t>(f.part)].second;
                }
        }
        // Moved since (a later chapter took it along): the first red text
        // of its chapter's pages that reads as its first line.
        const bool lost = f.state == RunFinding::State::kPlaced && f.record.page < 0;
        if (f.state == RunFinding::State::kSaid || lost) {
            // Where it stands: the first text of its chapter's pages that
            // shows it.
            for (const ChapterSpan& c : chapterSpans_) {
                if (c.row != f.row) continue;
                for (int p = c.mark.firstPage;
                     p <= c.mark.lastPage && p < static_cast<int>(doc.pages.size()) &&
                     f.record.page < 0;
                     ++p)
                    for (const PrintItem& item : doc.pages[static_cast<std::size_t>(p)].items) {
                        const auto* t = std::get_if<PrintTextItem>(&item);
                        if (!t || t->bookmark) continue;
                        // A moved line is sought by its exact text and colour, as it was put down.
                        // A statement of the chapter itself may be spaced differently, so blanks
                        // are ignored for it.
                        const bool here = lost ? t->text == f.shownAs && t->color != kPrintBlack
                                               : HoldsUnblanked(t->text, f.key);
                        if (!here) continue;
                        f.record.page = p;
                        f.record.y = t->y;
                        // True when the chapter's own text states the finding, false when the line
                        // was added below it.
                        f.record.own = !lost;
                        break;
                    }
            }
        }
        lib.PR_AddFinding(f.record);
    }
}

// Prints one row and returns its pages, 0 for none or -1 for the placeholder. Above 0 from the
// printer counts as pages, below 0 means that the chapter left itself out silently, and 0 is
// reported to the user as an omission.
int16_t PrintRun::PrintChapter(int16_t code, int16_t& startPage, int16_t& lastPage, int16_t row) {
    int16_t r = 0;
    // Called to discard a reason left by an earlier chapter, which would otherwise be shown as
    // this one's cause.
    ChapterOmitReasonTake();
    // What was raised before this chapter waits for the chapter it names.
    FindingsTake();
    const PrintLibrary& lib = ReportPrintEngine().Library();
    // Taken before printing: afterwards these two values are the only mark of where the chapter's
    // own texts begin.
    const std::size_t pageFrom = lib.Document().pages.size(),
                      itemFrom = lib.CurrentPage().items.size();
    // r stays 0 when no printer function is set, so the row is then treated as one that failed to
    // print.
    if (PrintJobType == 1 || PrintJobType == 3) {
        if (zai) r = zai(code, startPage, lastPage, row);
    } else if (IntegratedType(PrintJobType)) {
        if (ikkan) r = ikkan(code, startPage, lastPage, row);
    }
    // Collected before the FindingsTake below, so that the wall-balance findings can still be
    // placed under this chapter.
    if (r > 0 && code == balanceCode_ && !balanceChecked_) {
        ResultCheckCollect(EwallQuaterCheck());
        balanceChecked_ = true;
    }
    if (code != chapter::kResultPage && code != chapter::kMixPlaceholder) {
        FindingsTake();
        if (r > 0) {
            // Added lines may open further pages, and these belong to the chapter: 2 printed pages
            // and one more for the findings make r 3, so the next chapter's start page stays
            // right.
            const int32_t before = ReportPrintEngine().pageCount();
            ChapterFindings(row, pageFrom, itemFrom);
            r = static_cast<int16_t>(r + (ReportPrintEngine().pageCount() - before));
        }
        ChapterDone(row, r > 0, pageFrom);
    }
    // Both ends count: 2 pages from page 5 end on 6. With r at 0 this falls before the start page,
    // and the caller uses it only when r is above 0.
    lastPage = static_cast<int16_t>(r + startPage - 1);
    if (r > 0) return r;
    if (r < 0) return 0;
    if (code == 50 || code < 0) return -1;
    // The zone-wise studies may have nothing to print, so their 0 is passed on without a message.
    if (code == 500 || code == 600) return 0;
    nonError_ = 1;
    // The cause, when the chapter named it, in the box and on the result page.
    const std::string why = ChapterOmitReasonTake();
    MsgBox(std::string("エラー") + kCrLf + kCrLf + panel_.RowText(row) + kCrLf + kCrLf +
               (why.empty() ? std::string() : why + kCrLf + kCrLf) +
               "出力を省略します。データをチェックの上再実行ください。",
           kOkOnly);
    // On the result page too, the cause on a line of its own (a file's path
    // can be long).
    ReportOmittedChapters().push_back("●" + Trim(Title(row)) + " : 出力を省略しました。" + kCrLf +
                                      (why.empty() ? std::string() : "　　" + why + kCrLf));
    return 0;
}

// Returns 1 when the run has to stop. If the user continues, the fatal error is cleared, so the
// same one is not asked about again at the next row.
int16_t PrintRun::FatalErrorStop() {
    VQError* c = ErrCollector();
    if (!c) return 0;
    const std::string fatal = c->VQ_FatalError();
    if (fatal.empty()) return 0;
    const int answer = InfoYesNoBox(std::string("致命的エラーがあります") + kCrLf + kCrLf + fatal +
                                        kCrLf + kCrLf + "中止しますか?",
                                    2, "中止確認", "中止", "継続");
    if (answer != kResYes) {
        c->FatalErrorClear();
        return 0;
    }
    cancel_ = -1;
    panel_.ExitButton(kCloseCaption, true);
    PrintStopShow();
    return 1;
}

// With nothing on the current page there is nothing to show, so the collector is released without
// a question.
void PrintRun::PrintStopShow() {
    if (ReportPrintEngine().CurrentMaxY() > 0) {
        if (MsgBox("現在のページまでを表示しますか?", kYesNo, "一貫印刷") == kResYes) ErrJobEnd();
    } else {
        ErrJobRelease();
    }
}

void PrintRun::PrintAbort() {
    DoEvents();
    if (VQError* c = ErrCollector()) c->ErrClear();
    panel_.MessageLabel(kDeleting);
    panel_.Repaint();
    ReportPrintEngine().AbortDoc();
    // The aborted engine is replaced, so the next run starts on a new one. References to the
    // engine taken before this call must not be used after it.
    ReportPrintEngineRenew();
    ErrJobRelease();
    ReportPrinting = false;
}

void PrintRun::PrintRunEnd() {
    // The engine reports to the dialog only while a run is active.
    if (VqPrint* prn = ReportPrintEngineIf()) {
        prn->PageChange = nullptr;
        prn->PrintCancel = nullptr;
        prn->ItemPageNo = nullptr;
    }
    panel_.ExitButton(kCloseCaption, true);
    panel_.PrintButton("", true);
    panel_.PageSelectEnable(true);
    panel_.PageLabel("");
    // The page numbers are wiped for a cancelled run only, as its pages no longer exist. This has
    // to come before cancel_ is cleared below.
    if (cancel_ == -1) PageListReset();
    ZoneStateReset();
    panel_.ShowRow(0, 0);
    busy_ = false;
    cancel_ = 0;
    ReportOmittedChapters().clear();
    // Letting go of the progress target empties it: the idle text comes after.
    JobMsgEnd();
    panel_.MessageLabel(panel_.Settings().ikkanOption ? "一貫計算を行い、印刷します。"
                                                      : "壁量計算を行い、印刷します。");
    panel_.ControlsEnable(true);
}

// Sets cancel_ only; the row loop in Print() sees it before its next row and does the cleaning up.
// Without a run in progress nothing but the marker and the hourglass is reset.
void PrintRun::Cancel() {
    VqPrint& prn = ReportPrintEngine();
    prn.SetMarker(0);
    panel_.Hourglass(false);
    if (!busy_) return;
    cancel_ = prn.Cancel() ? -1 : 0;
    // The engine did not confirm the cancel, so the run continues and the hourglass returns.
    if (cancel_ == 0) {
        panel_.Hourglass(true);
        return;
    }
    PrintStopShow();
    ReportPrinting = false;
}

void PrintRun::Closed() {
    PrintJobType = 0;
    // Takes the engine only if one exists, so closing the dialog does not create one just to reset
    // it.
    if (VqPrint* prn = ReportPrintEngineIf()) {
        prn->SetMarker(0);
        const PrintRunSettings set = panel_.Settings();
        if (set.printerIndex >= 0) prn->SetPrinter(set.printerSelected);
    }
    ReportPrinting = false;
}

void PrintRun::PageChange(int32_t pageNo) {
    // Pages may still change while a cancelled document is being removed; the panel then shows the
    // deletion text in place of a page number.
    if (cancel_ == -1) {
        DoEvents();
        panel_.MessageLabel(kDeleting);
        panel_.Repaint();
        return;
    }
    panel_.PageLabel(std::to_string(pageNo));
}

void PrintRun::PrintCancelEvent(bool cancel) {
    // A confirmed cancel changes the button's caption at once, before the run itself has ended.
    if (cancel) panel_.ExitButton(kCloseCaption, true);
}

void PrintRun::ItemPageNo(int32_t pageNo, const std::string& marker) {
    // This is the row being printed, or -1 outside the row loop, in which case the event is
    // ignored.
    const int a = selectedRow_;
    if (a < 1 || a >= static_cast<int>(pages_.size())) return;
    // The marker must occur in the text of the current row, with ASCII case ignored, so a marker
    // set for another chapter does not overwrite this row's page.
    if (Lower(panel_.RowText(a)).find(Lower(marker)) == std::string::npos) return;
    SetPage(a, PageColumnText(pageNo));
    // The heading directly above takes the same page, since its first chapter begins there.
    if (panel_.RowCode(a - 1) < 0) SetPage(a - 1, pages_[static_cast<std::size_t>(a)]);
}

}  // namespace zel
