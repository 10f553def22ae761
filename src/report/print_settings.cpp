/*
 * Moves the print dialog's choices between the typed text, the stored settings, the engine and the
 * open project. Values stay as text in the settings and become numbers only where they are checked
 * or handed on. MargeCheck is the gate for margins: it asks MargeRefusal first and only then
 * writes dialog state, engine and settings. Designer text has CR LF on the dialog's side and
 * kLineBreakMark in the state, the settings and the project, so it passes through ToMark or ToCrLf
 * at that border. PrintDialogState is one object shared by the margin and cover functions, and
 * project access goes through ProjectGene, which may find none.
 */
#include "report/print_settings.h"

#include <cmath>
#include <filesystem>

#include "common/datatag.h"
#include "common/numrules.h"
#include "document/vqdezedado.h"
#include "platform/platform.h"
#include "print/vq_print.h"
#include "project/vqgene.h"

namespace zel {

namespace {

constexpr const char* kPrint = "Print";
constexpr const char* kCover = "Cover";
constexpr const char* kCrLf = "\r\n";
// The index is the same everywhere: 0 top, 1 bottom, 2 left, 3 right. The defaults, the limits in
// MargeInputCheck and the reading in MarginsOf depend on this order, so a change here must be made
// there too.
constexpr const char* kMargeKeys[4] = {"TopMarge", "BottomMarge", "LeftMarge", "RightMarge"};
constexpr const char* kMargeDefaults[4] = {"15", "12", "20", "10"};
constexpr const char* kDefaultTitle = "構 造 計 算 書";
// The report's page is A4 portrait; tables need 180 x 270 mm of it.
constexpr float kPaperWidth = 210, kPaperHeight = 297;
// The default margins just leave this room: 297 - 15 - 12 = 270 and 210 - 20 - 10 = 180. One more
// millimetre on a side and MargeRefusal refuses.
constexpr float kNeedWidth = 180, kNeedHeight = 270;
// The header prints in the top margin.
constexpr float kHeaderBand = 15;
constexpr float kRogoMaxWidth = 70;

// The search goes on behind the inserted text, so a replacement that contains the searched text is
// not replaced again and the loop ends. An empty search text would match everywhere and is
// returned early.
std::string Replace(std::string text, const std::string& from, const std::string& to) {
    if (from.empty()) return text;
    for (size_t at = text.find(from); at != std::string::npos;
         at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

std::string ToMark(const std::string& crlf) { return Replace(crlf, kCrLf, kLineBreakMark); }
std::string ToCrLf(const std::string& marked) {
    return Replace(marked, kLineBreakMark, kCrLf);
}

// Each key has its own try, so a failing delete does not keep the caller from removing the keys
// that follow.
void DeleteQuietly(const std::string& section, const std::string& key) {
    // A missing entry is no error.
    try {
        Platform::Settings().DeleteKey(section, key);
    } catch (...) {
    }
}

// Null both without a document and with a document that has no gene; callers then skip the
// project's part.
VQGene* ProjectGene() {
    VQdezeDado* doc = Document();
    return doc ? doc->Gene() : nullptr;
}

// Cuts toward zero instead of rounding, so a positive printer margin never grows: 4.236 becomes
// 423.6, then 423, then 4.23.
float Cut2(double mm) { return static_cast<float>(std::trunc(mm * 100.0) / 100.0); }

}  // namespace

PrintSettingsState& PrintDialogState() {
    static PrintSettingsState state;
    return state;
}

// Assigns into the existing object, so references already taken from PrintDialogState stay valid
// and see the start-up values.
void PrintDialogStateReset() { PrintDialogState() = PrintSettingsState{}; }

// ---- margins ----

std::array<std::string, 4> MargeTexts() {
    std::array<std::string, 4> t;
    for (int i = 0; i < 4; ++i) t[i] = Platform::Settings().Get(kPrint, kMargeKeys[i], kMargeDefaults[i]);
    return t;
}

void MargeSave(const std::array<std::string, 4>& texts) {
    for (int i = 0; i < 4; ++i) Platform::Settings().Save(kPrint, kMargeKeys[i], texts[i]);
}

// The index is tested before the limit tables are read; one outside 0 to 3 counts as accepted.
// This looks at one box alone, while MargeRefusal judges the four together with the printer and
// the paper.
int MargeInputCheck(int index, const std::string& text) {
    static constexpr double kLower[4] = {5, 3, 5, 0};
    static constexpr double kUpper[4] = {15, 15, 25, 15};
    if (index < 0 || index > 3) return 0;
    return InputNumCheck(text, kLower[index], kUpper[index], 0.0);
}

PrintMargins PrinterPaperMargins(const std::string& printer) {
    // The zeros must be written out, since a default PrintMargins holds 15, 12, 20 and 10. With
    // zeros for an unknown paper, the printer comparisons in MargeRefusal refuse no margin of 0 or
    // more.
    PrintMargins m{0, 0, 0, 0};
    const auto paper = Platform::PrintOutput().Paper(printer);
    if (!paper) return m;
    m.top = Cut2(paper->topMm);
    m.bottom = Cut2(paper->bottomMm);
    m.left = Cut2(paper->leftMm);
    m.right = Cut2(paper->rightMm);
    return m;
}

namespace {
PrintMargins MarginsOf(const std::array<std::string, 4>& texts) {
    PrintMargins m;
    m.top = static_cast<float>(Val(texts[0]));
    m.bottom = static_cast<float>(Val(texts[1]));
    m.left = static_cast<float>(Val(texts[2]));
    m.right = static_cast<float>(Val(texts[3]));
    return m;
}
}  // namespace

std::string MargeRefusal(const std::array<std::string, 4>& texts, const PrintMargins& printer) {
    const PrintMargins m = MarginsOf(texts);
    const std::string table = std::string(kCrLf) + "表形式のページで不具合が生じるかも知れません。";
    std::string refusal;
    // The order decides which message the user sees, as only the first broken rule is reported.
    // All comparisons are strict, so a margin equal to the printer's, or a height of exactly 270,
    // passes. Bottom 15 with top 15 leaves 267 and is refused.
    if (m.top < kHeaderBand)
        refusal = "上ﾏｰｼﾞﾝはﾍｯﾀﾞｰ印刷範囲として 15mm 確保ください。";
    else if (m.top < printer.top)
        refusal = "上ﾏｰｼﾞﾝがﾌﾟﾘﾝﾀ上ﾏｰｼﾞﾝより小さいです。";
    else if (m.bottom < printer.bottom)
        refusal = "下ﾏｰｼﾞﾝがﾌﾟﾘﾝﾀ下ﾏｰｼﾞﾝより小さいです。";
    else if (m.left < printer.left)
        refusal = "左ﾏｰｼﾞﾝがﾌﾟﾘﾝﾀ左ﾏｰｼﾞﾝより小さいです。";
    else if (m.right < printer.right)
        refusal = "右ﾏｰｼﾞﾝがﾌﾟﾘﾝﾀ右ﾏｰｼﾞﾝより小さいです。";
    else if (kPaperHeight - m.top - m.bottom < kNeedHeight)
        refusal = "高さ方向の印刷可能範囲を270mm 確保ください。" + table;
    else if (kPaperWidth - m.left - m.right < kNeedWidth)
        refusal = "巾方向の印刷可能範囲を180mm 確保ください。" + table;
    return refusal;
}

int16_t MargeCheck(const std::array<std::string, 4>& texts, const PrintMargins& printer,
                   VqPrint& engine) {
    // The refusal comes before any write, so a refused set leaves the state, the engine and the
    // settings as they were.
    const std::string refusal = MargeRefusal(texts, printer);
    if (!refusal.empty()) {
        MsgBox(refusal);
        return 0;
    }
    const PrintMargins m = MarginsOf(texts);
    PrintDialogState().margins = m;
    engine.SetTopMargin(m.top);
    engine.SetBottomMargin(m.bottom);
    engine.SetLeftMargin(m.left);
    engine.SetRightMargin(m.right);
    // The texts are stored as typed, not the converted numbers, so MargeTexts gives the boxes back
    // what the user wrote.
    MargeSave(texts);
    return 1;
}

// ---- printer ----

void PrinterAlwaysSave(bool ticked) {
    if (ticked) {
        Platform::Settings().Save(kPrint, "chkPrinter", "1");
        Platform::Settings().Save(kPrint, "chkPrinterValue", "1");
        return;
    }
    // PrinterNo stays, so the last list position outlives the unticking; only the name and the two
    // tick keys are removed.
    DeleteQuietly(kPrint, "PrinterName");
    DeleteQuietly(kPrint, "chkPrinter");
    DeleteQuietly(kPrint, "chkPrinterValue");
}

void PrinterChoiceSave(int index, const std::string& name, bool always) {
    Platform::Settings().Save(kPrint, "PrinterNo", std::to_string(index));
    if (always) Platform::Settings().Save(kPrint, "PrinterName", name);
}

void PrinterAlwaysGesture(int index) {
    Platform::Settings().Save(kPrint, "PrinterNo", std::to_string(index));
    PrinterAlwaysSave(true);
}

// ---- logo ----

std::string RogoMarkCompose(int16_t order, const std::string& bitmap, const std::string& width,
                            const std::string& height, const std::string& text) {
    // Bitmap, width and height are joined by blanks, and a slash parts them from the text. With
    // "a.bmp", "30", "10" and "ABC", order 0 gives "a.bmp 30 10/ABC" and order 1 "ABC/a.bmp 30
    // 10". Without a bitmap the sizes are dropped: order 0 gives "/ABC" with its slash, any other
    // order plain "ABC".
    const std::string picture = bitmap.empty() ? "" : bitmap + " " + width + " " + height;
    if (order == 0) return picture + "/" + text;
    return bitmap.empty() ? text : text + "/" + picture;
}

RogoFields RogoFieldsFromEngine(const VqPrint& engine) {
    RogoFields f;
    f.bitmap = engine.BitMapFile();
    // A size of 0 or less shows as an empty box, not as "0".
    f.width = engine.BitMapWidth() > 0 ? ShortestText(engine.BitMapWidth()) : "";
    f.height = engine.BitMapHeight() > 0 ? ShortestText(engine.BitMapHeight()) : "";
    f.text = engine.RogoName();
    f.enabled = !f.bitmap.empty() || !f.text.empty();
    f.ticked = f.enabled && engine.RogoOff() != 0;
    return f;
}

bool RogoApply(const std::string& mark, const std::string& bitmap, const std::string& text,
               VqPrint& engine) {
    // The project hands its mark to the engine itself.
    if (VQGene* gene = ProjectGene())
        gene->Rogo(mark);
    engine.SetRogoMark(mark);
    // Judged by the parts and not by the mark, because an empty logo composed with order 0 is
    // still "/".
    return !bitmap.empty() || !text.empty();
}

float RogoPreviewWidth(const std::string& width) {
    const auto w = static_cast<float>(Val(width));
    // A size out of range gives 0 and is not clamped: 70 stays 70, but 71 gives 0.
    return w > 0 && w <= kRogoMaxWidth ? w : 0;
}

float RogoPreviewHeight(const std::string& height, float topMargin, float printerTop) {
    const auto h = static_cast<float>(Val(height));
    // The logo must fit between the printer's unprintable edge and the top margin, with 2 mm to
    // spare: a top margin of 15 and a printer margin of 4 allow heights up to 9.
    return h > 0 && h <= topMargin - printerTop - 2 ? h : 0;
}

std::string RogoReplaceNote() {
    return std::string("置換文字：") + kCrLf + "&&D:日付(07/10/01)に変換" + kCrLf +
           "&&F:ﾌﾙﾊﾟｽﾃﾞｰﾀﾌｧｲﾙ名　　&&f:ﾃﾞｰﾀﾌｧｲﾙ名";
}

// ---- cover texts ----

std::string CoverTitleStored() { return Platform::Settings().Get(kCover, "Title", kDefaultTitle); }

std::string CoverDesignerStored() { return ToCrLf(Platform::Settings().Get(kCover, "Designer", "")); }

void CoverRegister(bool keep, const std::string& title, const std::string& designerCrLf) {
    auto& state = PrintDialogState();
    // The state takes the texts even when `keep` is false; `keep` only decides whether they also
    // outlast the run in the settings.
    state.coverTitle = title;
    state.designer = ToMark(designerCrLf);
    if (keep) {
        Platform::Settings().Save(kCover, "Title", state.coverTitle);
        Platform::Settings().Save(kCover, "Designer", state.designer);
        return;
    }
    DeleteQuietly(kCover, "Title");
    DeleteQuietly(kCover, "Designer");
    try {
        Platform::Settings().DeleteSection(kCover);
    } catch (...) {
    }
}

void CoverTextsToProject(const std::string& title, const std::string& designerCrLf) {
    VQGene* gene = ProjectGene();
    if (!gene) return;
    // An empty box leaves the project's text alone, whereas CoverDesignerCopy hands over an empty
    // designer too.
    if (!designerCrLf.empty()) gene->TopPageDesigner(ToMark(designerCrLf));
    if (!title.empty()) gene->TopPageTitle(title);
}

void CoverDesignerCopy(const std::string& designerCrLf) {
    if (VQGene* gene = ProjectGene()) gene->TopPageDesigner(ToMark(designerCrLf));
}

// ---- date, white text, bookmarks ----

int16_t PrintDateStored() {
    const std::string v = Platform::Settings().Get(kPrint, "Date", "0");
    if (!IsNumeric(v)) return 0;
    const double d = Val(v);
    // Compared before the cast, so a stored "1.5" gives 0 and is not cut to 1.
    return d == 1 || d == 2 ? static_cast<int16_t>(d) : int16_t{0};
}

void PrintDateSave(int16_t choice) {
    Platform::Settings().Save(kPrint, "Date", std::to_string(choice));
}

bool WhiteChrStored() { return Val(Platform::Settings().Get(kPrint, "WhiteChr", "1")) != 0; }

void WhiteChrSave(bool on, VqPrint& engine) {
    engine.SetWhiteChr(on ? 1 : 0);
    Platform::Settings().Save(kPrint, "WhiteChr", on ? "1" : "0");
}

bool MarkerVisibleStored() { return Val(Platform::Settings().Get(kPrint, "MakerVisible", "0")) != 0; }

bool PageMakerStored() { return Val(Platform::Settings().Get(kPrint, "PageMaker", "0")) != 0; }

void MarkerSave(bool on) {
    Platform::Settings().Save(kPrint, "PageMaker", on ? "1" : "0");
    // Written as "1" even when `on` is false: once the bookmark choice has been used,
    // MarkerVisibleStored stays true.
    Platform::Settings().Save(kPrint, "MakerVisible", "1");
}

std::string SioriFontSizeStored() {
    return Platform::Settings().Get(kPrint, "PageMakerMinFontSize", "6");
}

int16_t SioriFontStyleStored() {
    // Only 1 reads as bold; any other stored value falls back to 2, so the result is always one of
    // the two styles.
    return Val(Platform::Settings().Get(kPrint, "PageMakerFontStyle", "2")) == 1 ? int16_t{1}
                                                                                  : int16_t{2};
}

void SioriFontSave(const std::string& size, bool bold, VqPrint& engine) {
    Platform::Settings().Save(kPrint, "PageMakerMinFontSize", size);
    Platform::Settings().Save(kPrint, "PageMakerFontStyle", bold ? "1" : "2");
    engine.GetMarkStyle();
}

}  // namespace zel
