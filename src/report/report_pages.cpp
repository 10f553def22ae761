/*
 * Prints the cover, the chapter opening, the result page and the contents on the one engine that
 * ReportPrintEngine returns, so font, header and page position carry over from one function to the
 * next. PrintCover switches the header and footer off for its own page and leaves them set for the
 * pages that follow. PrintResultPage gathers entries from the error collector and from
 * ReportOmittedChapters, breaks them with FittedLines and only then places them, since the verdict
 * and the page breaks depend on the whole list. PrintLoadProp and PrintMokuji first end a page
 * that has already been started.
 */
#include "report/report_pages.h"

#include <algorithm>
#include <array>
#include <ctime>
#include <exception>
#include <optional>

#include "common/progfolder.h"
#include "common/vqerror.h"
#include "document/project_title.h"
#include "document/vqdezedado.h"
#include "model/wooddata.h"
#include "platform/platform.h"
#include "print/vq_print.h"
#include "project/project_file.h"
#include "project/vqgene.h"
#include "report/open_print_job.h"
#include "report/wood_print.h"

namespace zel {

namespace {

constexpr const char* kCrLf = "\r\n";

struct Era {
    const char* name;
    int year, month, day;  // first day
};
// Newest first.
constexpr std::array<Era, 2> kEras = {{{"令和", 2019, 5, 1}, {"平成", 1989, 1, 8}}};

// Always returns at least one line: empty text gives one empty line, and a closing CR LF gives an
// empty last one. The cover keeps such lines as blank rows, while the result page drops them.
std::vector<std::string> SplitCrLf(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (true) {
        const auto p = text.find(kCrLf, start);
        lines.push_back(text.substr(start, p == std::string::npos ? std::string::npos : p - start));
        if (p == std::string::npos) break;
        start = p + 2;
    }
    return lines;
}

// The note of a mixed structure on the result page, or "".
std::string MixNote() {
    // No document or no gene counts as 0, that is, no note. 2 selects the concrete text and every
    // other nonzero value the steel text.
    const VQdezeDado* doc = Document();
    const int16_t mix = doc && doc->Gene() ? doc->Gene()->MixStructure() : 0;
    if (mix == 0) return "";
    return mix == 2 ? "鉄筋コンクリート造部の設計は別図書による" : "鉄骨造部の設計の設計は別図書による";
}

// The bytes of the character a UTF-8 lead byte begins.
size_t CharBytes(unsigned char lead) {
    // A stray continuation byte (0x80 to 0xBF) counts as one byte, so a scan over damaged text
    // still moves on.
    return lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
}


}  // namespace

std::vector<std::string> FittedLines(VqPrint& prn, const std::string& line, float width) {
    const std::string indent = "　　";
    std::vector<std::string> out;
    std::string rest = line;
    size_t start = 0;  // the indent of a continued part is no place to break
    for (;;) {
        float w = 0, h = 0;
        prn.GetTextSize(rest, w, h);
        size_t fit = 0, period = 0, comma = 0, blank = 0;
        // These are byte offsets just behind a character, and 0 means none found. They are set
        // only when the whole rest is too wide.
        if (w > width) {
            for (size_t at = start; at < rest.size();) {
                const size_t n =
                    std::min(CharBytes(static_cast<unsigned char>(rest[at])), rest.size() - at);
                prn.GetTextSize(rest.substr(0, at + n), w, h);
                if (w > width) break;
                const std::string c = rest.substr(at, n);
                at += n;
                fit = at;
                if (c == "。") period = at;
                if (c == "、") comma = at;
                if (c == " " || c == "　") blank = at;
            }
        }
        // Reached when the rest fits, and also when not even one character fits. The rest then
        // goes out whole, over-wide if need be, because cutting nothing would never end.
        if (fit == 0) {
            out.push_back(rest);
            return out;
        }
        // If ten characters of "あいう、えおかきくけこさ" fit, fit is 30 and comma is 12 (three bytes a
        // character), so the part ends behind "、" and the other eight characters go on behind the
        // indent.
        const size_t cut = period > 0 ? period : comma > 0 ? comma : blank > 0 ? blank : fit;
        out.push_back(rest.substr(0, cut));
        rest = indent + rest.substr(cut);
        start = indent.size();
    }
}

std::string EraDateText(int year, int month, int day, bool withDay) {
    std::string head = std::to_string(year);
    for (const Era& e : kEras) {
        const bool started = year > e.year || (year == e.year && month > e.month) ||
                             (year == e.year && month == e.month && day >= e.day);
        // The table runs from the newest era back, so the first era already begun is the right one
        // and the loop must stop there. The first year counts as 1: 2019-04-30 gives "平成 31" and
        // 2019-05-01 gives "令和 1".
        if (started) {
            head = std::string(e.name) + " " + std::to_string(year - e.year + 1);
            break;
        }
    }
    std::string text = head + " 年 " + std::to_string(month) + " 月";
    if (withDay) text += " " + std::to_string(day) + " 日";
    return text;
}

std::string EraDateToday(bool withDay) {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // tm_year counts from 1900 and tm_mon from 0, hence the two corrections.
    return EraDateText(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, withDay);
}

bool PrintCover(int16_t dateChoice) {
    VQdezeDado* doc = Document();
    VQGene* gene = doc ? doc->Gene() : nullptr;
    if (!gene) return false;
    // An empty answer asks again; only a cancelled box leaves the loop without a name. This stands
    // before the first engine call, so false means that no page was touched.
    while (gene->Project().empty()) {
        DoEvents();
        const std::optional<std::string> name =
            Platform::Messages().InputBox("邸名を入力して下さい", "表紙の印刷");
        // A cancelled question stops the report instead of asking for ever.
        if (!name) return false;
        if (!name->empty()) {
            gene->Project(*name);
            // The model holds its own copy of the name, so both are set together.
            gModel.ProjectName = *name;
        }
    }
    std::string line = ProjectTitle("", 1);
    // A title that already names the works is left alone. Otherwise "青葉" becomes "青葉 邸  新築工事" when
    // Project_Tei is 1, and "青葉邸" gets only the second addition.
    if (line.find("工事") == std::string::npos) {
        if (gene->Project_Tei() == 1 && line.find("邸") == std::string::npos) line += " 邸";
        line += "  新築工事";
    }
    VqPrint& prn = ReportPrintEngine();
    prn.SetHeadLineOff(0);
    prn.SetHeader("");
    prn.SetFooter("");
    prn.PageMarker("表紙", 0, 0);
    const float width = prn.PrintAreaX();
    const std::string title = gene->TopPageTitle();
    prn.SetFont("標準ゴシック", 14, 0);
    // Centred by the width in the current font, so SetFont has to come before TextWidth.
    prn.OutOneLine((width - prn.TextWidth(title)) / 2, 40, title);
    prn.SetFont("ＭＳ 明朝", 10, 0);
    prn.OutOneLine((width - prn.TextWidth(line)) / 2, 60, line);
    if (dateChoice == 1 || dateChoice == 2)
        prn.AlignPrint(EraDateToday(dateChoice == 2), 0, 90, width, 90, 7);
    std::string designer = gene->TopPageDesigner();
    // The project's designer wins; the stored one only fills in for an empty text. Both hold the
    // line break placeholder, which MarkToBreaks turns back before the split.
    if (designer.empty()) designer = Platform::Settings().Get("Cover", "Designer", "");
    if (!designer.empty()) {
        const std::vector<std::string> lines = SplitCrLf(MarkToBreaks(designer));
        float blockWidth = 0;
        // The widest line sets one left edge for all of them, so the block is centred as a whole
        // and its lines stay aligned.
        for (const auto& l : lines) blockWidth = std::max(blockWidth, prn.TextWidth(l));
        float y = 200;
        for (const auto& l : lines) {
            prn.OutOneLine((width - blockWidth) / 2, y, l);
            y += prn.LineHeight();
        }
    }
    prn.PushPen();
    prn.SetPen(3);
    prn.Box(0, 0, width - 11, prn.PrintAreaY());
    prn.PopPen();  // the chapters draw with their own pens
    prn.EndPage();
    DoEvents();
    // Set only after EndPage, so the cover is closed without the running header and footer.
    prn.SetFooter("Page -- &P --");
    prn.SetHeader(ProjectTitle("", 1));
    prn.SetHeadLineOff(-1);
    prn.SetFontSize(9);
    return true;
}

int16_t PrintLoadProp(int16_t& startPage) {
    return PrintLoadProp(startPage, WoodPrintState().DesignChapterNo());
}

int16_t PrintLoadProp(int16_t& /*startPage*/, int16_t designChapterNo) {
    try {
        VqPrint& prn = ReportPrintEngine();
        // A page already begun is closed so that the chapter opens on a new one; at position 0
        // this is skipped, which avoids an empty page.
        if (prn.CurrentY() > 0) prn.EndPage();
        const std::string no = std::to_string(designChapterNo);
        const std::string heading = no + ". 各部の設計";
        prn.PageMarker(heading, 0, 0);
        prn.SetFontSize(9);
        prn.OneLinePrint(heading);
        // What the library answers is not looked at: a template it cannot
        // load leaves the heading and the bookmarks.
        prn.DoroLoadReport(-25, 5 - prn.TopMargin(),
                           ProgramFolder() + "/database/LoadProp.prp");
        const std::string sub = no + ".1 軸力の算定";
        // The template's fields are filled between loading and PlayDoroReport, which prints them.
        // Chapter number 5 gives the heading "5. 各部の設計" and the subheading "5.1 軸力の算定".
        prn.RepSetFontSize("Text1", 9);
        prn.RepSetText("Text1", sub);
        prn.PageMarker(sub, 5, 1);
        const std::string axes = gModel.XYBase == 1 ? "X1軸 Y1軸" : "X0軸 Y0軸";
        prn.RepSetText("Text157",
                       "( X =    Y =   )は 座標原点 ( " + axes + " の交点 )よりの座標値を示す");
        prn.PlayDoroReport();
        prn.EndPage();
        return static_cast<int16_t>(prn.pageCount());
    } catch (const std::exception&) {
        return 0;
    }
}

std::vector<std::string>& ReportOmittedChapters() {
    static std::vector<std::string> omitted;
    return omitted;
}

int16_t PrintResultPage() {
    VqPrint& prn = ReportPrintEngine();
    VQError* collector = ErrCollector();
    // One entry a finding, its mend lines with it.
    std::vector<std::string> entries;
    // Without a collector the page is still printed, from the omitted chapters alone.
    if (collector) entries = collector->ResultEntries();
    for (const std::string& o : ReportOmittedChapters()) entries.push_back(o);
    // The check lines of the run's own below the findings, each once: no
    // failure, so with them alone the run still ended normally.
    std::vector<std::string> checks;
    if (collector)
        for (const VQError::Raised& r : collector->RaisedSince(0))
            if (r.check && r.finding.home.RunOnly() &&
                std::find(checks.begin(), checks.end(), r.finding.text) == checks.end())
                checks.push_back(r.finding.text);
    prn.EndPage();
    prn.PageMarker("計算処理結果", 0, 0);
    // Must come before the entries are added, because FittedLines measures with the engine's
    // current font.
    prn.SetFontSize(9);
    const std::string note = MixNote();
    const float height = prn.PrintAreaY();
    std::vector<std::vector<std::vector<std::string>>> findings;  // entry, line, part
    // Breaks one entry into lines and each line into fitted parts. The 10 taken off the width is
    // the left offset at which the parts are printed. An entry with only empty lines is dropped
    // and so does not count as a finding.
    const auto add = [&](const std::string& entry) {
        std::vector<std::vector<std::string>> lines;
        for (const auto& line : SplitCrLf(entry))
            // A finding wider than the page goes on below itself.
            if (!line.empty()) lines.push_back(FittedLines(prn, line, prn.PrintAreaX() - 10));
        if (!lines.empty()) findings.push_back(std::move(lines));
    };
    for (const std::string& entry : entries) add(entry);
    // Taken between the two loops on purpose: the check lines join the same list afterwards, but
    // must not turn a normal run into a failed one.
    const bool normal = findings.empty();
    for (const std::string& check : checks) add(check);
    float y = 10;
    if (normal) {
        static const std::array<const char*, 7> box = {
            "*********      計算処理結果      *********",
            "*                                        *",
            "*                                        *",
            "*        正常に計算処理されました        *",
            "*                                        *",
            "*                                        *",
            "******************************************",
        };
        y = 50;
        for (const char* l : box) {
            prn.OutOneLine(10, y, l);
            y = prn.CurrentY() + 3;
        }
        y += 7;
    }
    if (!findings.empty()) {
        const std::string banner = "**********　　計算処理結果　　**********";
        const float pitch = prn.LineHeight();
        // Below the verdict the check lines follow it; findings stand
        // between the banners.
        if (!normal) {
            prn.OutOneLine(10, y, banner);
            y = prn.CurrentY() + pitch;
        }
        // Many findings go on to the next page, never past the foot; the
        // page goes on under its title.
        const auto nextPage = [&] {
            prn.EndPage();
            prn.SetFontSize(9);
            prn.OutOneLine(10, 10, "**********　　計算処理結果 (続き)　　**********");
            y = prn.CurrentY() + pitch;
        };
        // The start of the first finding, also used to judge whether a finding would fit on a page
        // of its own.
        const float top = y;
        bool first = true;
        for (const auto& lines : findings) {
            // A finding stands whole on one page, its mend lines under it,
            // unless it is taller than a page.
            float tall = 0;
            // Lines are 10 apart and the parts of one line follow directly: with a pitch of 4, a
            // line of two parts and a line of one need 8 + 10 + 4 = 22.
            for (std::size_t l = 0; l < lines.size(); ++l)
                tall += (l ? 10 : 0) + pitch * static_cast<float>(lines[l].size());
            const float at = first ? y : prn.CurrentY() + 10;
            // Moves on only when that helps: the finding would cross the foot here but fits from
            // `top`. With height 270, top 20 and a start at 250, a finding 22 tall ends at 272,
            // past the foot at 260, and moves. A taller one than a page starts where it is and is
            // split below.
            if (!first && at + tall > height - 10 && top + tall <= height - 10) {
                nextPage();
                // Makes the next line start at the y that nextPage has set, without the gap of 10
                // that parts findings.
                first = true;
            }
            for (const auto& parts : lines) {
                if (!first) y = prn.CurrentY() + 10;
                first = false;
                for (const std::string& part : parts) {
                    if (y + pitch > height - 10) nextPage();
                    prn.OutOneLine(10, y, part);
                    y = prn.CurrentY();
                }
            }
        }
        float pos = prn.CurrentY();
        if (!note.empty()) {
            // The note stands near the foot, but at least 30 below the last finding. With height
            // 270, a list ending at 100 puts it at 230 and the closing banner follows; one ending
            // at 220 puts it at 250, and the banner is left out since 260 is not above the foot.
            const float ny = std::max(pos + 30, height - 40);
            prn.OutOneLine(10, ny, note);
            pos = ny + 10;
        }
        if (!normal && pos < height - 10) prn.OutOneLine(10, height - 10, banner);
    } else if (!note.empty()) {
        // Here the box has been printed and y stands 3 + 7 = 10 below it; taking the 10 off puts
        // the note 30 below the box.
        prn.OutOneLine(10, y - 10 + 30, note);
    }
    prn.EndPage();
    return static_cast<int16_t>(prn.pageCount());
}

// Catches everything, where PrintLoadProp catches only std::exception, and returns nothing, so the
// caller is not told of a failure.
void PrintMokuji(int16_t nonError) {
    try {
        VqPrint& prn = ReportPrintEngine();
        if (prn.CurrentY() > 0) prn.EndPage();
        prn.PageMarker("目次", 0, 0);
        prn.MokujiPrint(nonError);
    } catch (...) {
        // The contents are the last page: a failure leaves the report as it is.
    }
}

}  // namespace zel
