// libFuzzer target: the print template file, loaded and played on a page.
#include "print/print_library.h"
#include "support/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace zel;
    fuzz::Install();
    PrintLibrary lib;
    std::string doc = "template", printer;
    if (lib.PR_Start(0, doc, printer, kPrModeBase, 0, 0) != kPrOk) fuzz::Fail("no print job");
    if (lib.PR_LoadReport(fuzz::Input(data, size, "in.tpl"), 10, 20) == kPrOk) {
        lib.PR_RepSetText("NAME", "邸");
        lib.PR_RepSetFontSize("NAME", 12);
        lib.PR_PlayReport();
    }
    lib.PR_AbortDoc();
    return 0;
}
