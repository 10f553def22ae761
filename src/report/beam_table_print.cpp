#include "report/beam_table_print.h"

#include <filesystem>
#include <stdexcept>
#include <vector>

#include "common/fileio.h"
#include "common/datatag.h"
#include "common/progfolder.h"
#include "common/vqmylib_files.h"
#include "members/beam_table.h"
#include "platform/encoding.h"
#include "platform/platform.h"
#include "print/chapter_job.h"
#include "project/project_file.h"
#include "report/open_print_job.h"

namespace zel {

namespace {

const char* const kTableTitle = "梁の許容荷重表";

// The lines of a table file (CR LF, LF or CR ends a line); false with the
// reason, naming the file, when it is not a table that can be printed.
bool TableLines(const std::string& path, std::vector<std::string>& lines, std::string& why) {
    std::string bytes;
    if (!ReadFileAll(path, bytes, &why)) return false;
    const std::string file = "ファイル \"" + path + "\" ";
    if (bytes.empty()) {
        why = file + "は空です。";
        return false;
    }
    if (bytes.find('\0') != std::string::npos) {
        why = file + "はテキストファイルではありません。";
        return false;
    }
    if (const size_t n = LongLineNumber(bytes, kMaxBeamTableLine)) {
        why = file + "の " + std::to_string(n) + " 行目が長すぎます（梁の許容荷重表の行は " +
              std::to_string(kMaxBeamTableLine) + " バイトまで）。";
        return false;
    }
    const Conversion c = Cp932ToUtf8(bytes);
    if (!c.ok) {
        size_t line = 1;
        for (size_t i = 0; i < c.errorOffset && i < bytes.size(); ++i)
            if (bytes[i] == '\n') ++line;
        why = file + "の " + std::to_string(line) + " 行目に CP932 でない文字があります。";
        return false;
    }
    SplitLines(c.text, lines);
    return true;
}

}  // namespace

int16_t PrintBeamLoadTable(int16_t& startPage, intptr_t& window, std::string& fileName,
                           const std::string& title) {
    std::error_code ec;
    // A name that is not there prints nothing, as the chapter expects; a
    // folder or pipe of that name is said.
    if (!fileName.empty() && !std::filesystem::exists(fileName, ec)) return 0;
    if (fileName.empty()) {
        int filterIndex = 1;
        fileName = VQmyLib::ShowOpenFileDlg("梁許容荷重表(*.vqg)|*.vqg", "",
                                            ProgramFolder() + "/database", filterIndex);
        if (fileName.empty()) return 0;
    }
    // Read before the job opens: a file that cannot be printed opens none.
    std::vector<std::string> lines;
    std::string why;
    if (!TableLines(fileName, lines, why)) {
        MsgBox(why + "\r\n梁の許容荷重表を印刷できません。", kExclamation, kTableTitle);
        ChapterOmitReason(why);
        return 0;
    }
    try {
        if (startPage < 0) {
            PrintMode mode = kPrintPreview;
            int16_t first = 1;
            std::string printer;
            if (OpenPrintJob(startPage, window, kTableTitle, "", 8, mode, first, printer) > 10)
                return 0;
        }
        VqPrint& p = ReportPrintEngine();
        if (p.CurrentMaxY() > 0) p.EndPage();
        float y = 0;
        p.SetFontSize(9);
        size_t next = 0;
        if (!title.empty()) {
            p.PageMarker(title, 0, -1);
            p.OutPut(0, 0, TrimText(title));
            std::string first = lines.empty() ? std::string() : lines[next++];
            if (const size_t at = first.find(kTableTitle); at != std::string::npos)
                first.erase(at, std::string(kTableTitle).size());
            p.SetFontSize(8);
            p.OutPut(45, 0, first);
            y = 3;
        }
        p.SetFontSize(7);
        for (; next < lines.size(); ++next) {
            const std::string& line = lines[next];
            if (line == "\f") {
                p.EndPage();
                y = 0;
                continue;
            }
            // A full page goes on at the top of the next one: the engine
            // breaks the page for a line that does not fit, and the lines
            // after it must start from the top, not one page each.
            float w = 0, h = 0;
            p.GetTextSize(line.empty() ? std::string(" ") : line, w, h);
            if (y > 0 && y + h > p.PrintAreaY()) {
                p.EndPage();
                y = 0;
            }
            p.OutPut(0, y, line);
            y += 3;
        }
        p.EndPage();
        return static_cast<int16_t>(p.pageCount());
    } catch (const std::exception&) {
        return 0;
    }
}

int16_t BeamTableChapterPrint(int16_t& startPage, intptr_t window, const std::string& fileList,
                              const std::string& title) {
    int16_t result = 0;
    bool first = true;
    size_t from = 0;
    while (from <= fileList.size()) {
        size_t to = fileList.find(';', from);
        if (to == std::string::npos) to = fileList.size();
        // Every entry is expanded, not only the first of the list.
        std::string name = RelPathToFull(TrimText(fileList.substr(from, to - from)));
        from = to + 1;
        const std::string t = first ? title : std::string();
        first = false;
        std::error_code ec;
        if (name.empty() || !std::filesystem::is_regular_file(name, ec)) continue;
        if (result > 0) startPage = result;
        const int16_t r = PrintBeamLoadTable(startPage, window, name, t);
        if (r > 0) result = r;
    }
    if (result == 0 && ChapterOmitReasonSlot().empty()) {
        const std::string list = TrimText(fileList);
        ChapterOmitReason(list.empty() || list == ";"
                              ? std::string("梁の許容荷重表のファイルが指定されていません。")
                              : "梁の許容荷重表のファイル \"" + list + "\" が見付かりません。");
    }
    return result;
}

}  // namespace zel
