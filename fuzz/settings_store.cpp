// libFuzzer target: the per-user settings store with any values, and the
// readers that take them: recent and registered file lists, default
// settings files, folders, registered databases and the print settings.
// The input is read as "[section]" lines and "key=value" lines.
#include <memory>

#include "app/startup.h"
#include "common/apptype.h"
#include "document/reg_files.h"
#include "document/vqdezedado.h"
#include "materials/database_editor.h"
#include "print/vq_print.h"
#include "report/open_print_job.h"
#include "support/fuzz_support.h"

namespace {

std::shared_ptr<zel::MemorySettings> StoreOf(const uint8_t* data, size_t size) {
    auto store = std::make_shared<zel::MemorySettings>();
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::string section = "File";
    size_t pos = 0;
    while (pos <= text.size()) {
        size_t end = text.find('\n', pos);
        if (end == std::string::npos) end = text.size();
        const std::string line = text.substr(pos, end - pos);
        pos = end + 1;
        if (line.size() >= 2 && line.front() == '[' && line.back() == ']') {
            section = line.substr(1, line.size() - 2);
        } else if (const size_t eq = line.find('='); eq != std::string::npos) {
            store->Save(section, line.substr(0, eq), line.substr(eq + 1));
        }
    }
    return store;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace zel;
    fuzz::Install(StoreOf(data, size));
    std::vector<std::string> files, memos;
    RegFileListRead("MRU", files, memos);
    RegFileListRead("Prof", files, memos);
    RegFileListSave(files, memos, "Prof");
    for (int16_t type = 1; type <= 4; ++type) {
        CurrentAppType = type;
        DefaultIniFile();
    }
    FolderSettingsRead();
    RegisteredListLoad();
    {
        VqPrint prn;
        prn.MarkerFontSize();
        prn.MarkerFontStyle();
    }
    PrintMode mode{};
    int16_t start = 1;
    std::string printer;
    if (OpenPrintJob(-1, 0, "fuzz", "ＭＳ 明朝", 10, mode, start, printer) == 0)
        ReportPrintEngine().AbortDoc();
    fuzz::Install();
    return 0;
}
