#include "report/beam_table_print.h"

#include <filesystem>
#include <stdexcept>

#include "common/progfolder.h"
#include "common/vqmylib_files.h"
#include "project/project_file.h"
#include "report/open_print_job.h"

namespace zel {

namespace {

const char* const kTableTitle = "梁の許容荷重表";

std::string LineTake(std::string& text) {
    const size_t end = text.find("\r\n");
    std::string line = text.substr(0, end);
    text = end == std::string::npos ? std::string() : text.substr(end + 2);
    return line;
}

}  // namespace

int16_t PrintBeamLoadTable(int16_t& startPage, intptr_t& window, std::string& fileName,
                           const std::string& title) {
    std::error_code ec;
    if (!fileName.empty() && !std::filesystem::is_regular_file(fileName, ec)) return 0;
    if (fileName.empty()) {
        int filterIndex = 1;
        fileName = VQmyLib::ShowOpenFileDlg("梁許容荷重表(*.vqg)|*.vqg", "",
                                            ProgramFolder() + "/database", filterIndex);
        if (fileName.empty()) return 0;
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
        std::string text = VQmyLib::TexTFileRead(fileName);
        if (!title.empty()) {
            p.PageMarker(title, 0, -1);
            p.OutPut(0, 0, TrimText(title));
            std::string first = LineTake(text);
            if (const size_t at = first.find(kTableTitle); at != std::string::npos)
                first.erase(at, std::string(kTableTitle).size());
            p.SetFontSize(8);
            p.OutPut(45, 0, first);
            y = 3;
        }
        p.SetFontSize(7);
        while (!text.empty()) {
            const std::string line = LineTake(text);
            if (line == "\f") {
                p.EndPage();
                y = 0;
                continue;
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

}  // namespace zel
