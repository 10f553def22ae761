#include "report/calc_root_print.h"

#include <cstdlib>

#include "common/progfolder.h"
#include "common/vqmylib_files.h"
#include "common/vqmylib_text.h"
#include "platform/platform.h"
#include "print/vq_print.h"
#include "report/open_print_job.h"

namespace zel {

namespace {

constexpr const char* kCrLf = "\r\n";
constexpr const char* kIntro = "法20条の建築物の区分による計算ルート";

std::string AsciiLower(std::string s) {
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return s;
}

// Every occurrence, as the texts may name a section more than once.
std::string ReplaceEvery(std::string text, const std::string& from, const std::string& to) {
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

// The section of the key with the placeholders of the class replaced, in
// the order given.
std::string Assembled(const std::string& key, std::initializer_list<const char*> names) {
    std::string text = RouteSectionRead(key);
    for (const char* name : names)
        text = ReplaceEvery(text, std::string("<") + name + ">",
                            RouteSectionRead(std::string("[") + name + "]"));
    return text;
}

// One byte back to the start of the last UTF-8 character.
size_t LastCharStart(const std::string& s) {
    size_t i = s.size() - 1;
    while (i > 0 && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) --i;
    return i;
}

}  // namespace

std::string RouteTextFile() { return ProgramFolder() + "/database/k-20.dat"; }
std::string RouteCheckListFile() { return ProgramFolder() + "/database/checklist.txt"; }

std::string RouteSectionRead(const std::string& key, const std::string& path) {
    const std::string file = path.empty() ? RouteTextFile() : path;
    const std::string all = VQmyLib::TexTFileRead(file);
    const std::string lower = AsciiLower(all);
    const size_t at = lower.find(AsciiLower(key));
    if (key.empty() || at == std::string::npos) {
        MsgBox(key + " のﾃﾞｰﾀが見付かりません。" + kCrLf + file + " をお調べください。");
        return "";
    }
    // The text starts after the key's line end.
    const size_t from = std::min(all.size(), at + key.size() + 2);
    const size_t next = all.find('[', from);
    std::string text;
    if (next != std::string::npos) {
        text = all.substr(from, next - from);
    } else {
        // The last section: the file's final character (its line feed) is
        // not part of it.
        text = from < all.size() ? all.substr(from, LastCharStart(all) - from) : "";
        // The carriage return left of the final line end would print as a glyph.
        if (!text.empty() && text.back() == '\r' && all.ends_with(kCrLf)) text.pop_back();
    }
    return VQmyLib::DelLastCr(text);
}

std::string CalcRootText(int16_t topic) {
    switch (topic) {
        case 0: return RouteSectionRead("[ROOT]");
        case 1: return Assembled("[K20-0]", {"SIYOU", "WOOD", "REI6-4"});
        case 2: return Assembled("[K20-2]", {"SIYOU", "R82-6", "MIX"});
        case 3: return Assembled("[K20-3]", {"SIYOU", "R81-3", "MIX"});
        case 4: return Assembled("[K20-4]", {"SIYOU", "R81-3"});
        case 7: return VQmyLib::TexTFileRead(RouteCheckListFile());
        default: return "";
    }
}

void CalcRootPrint(intptr_t window, int16_t topic, int16_t& startPage) {
    if (startPage < 0) {
        PrintMode mode = kPrintPreview;
        int16_t first = 1;
        std::string printer;
        if (OpenPrintJob(startPage, std::abs(window), "計算ルート", "", 8, mode, first, printer) > 10)
            return;
    }
    VqPrint& prn = ReportPrintEngine();
    if (topic >= 1 && topic <= 6) {
        prn.OutPutBox(0, prn.CurrentY(), std::string(kIntro) + kCrLf + kCrLf);
        prn.OutPutBox(0, prn.CurrentY(), RouteSectionRead("[K-20]"));
    }
    if (topic != 6) {
        const std::string text = CalcRootText(topic);
        if (!text.empty()) prn.OutPutBox(0, prn.CurrentY(), text);
    }
    prn.EndDoc();
}

}  // namespace zel
