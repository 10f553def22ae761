// What the report's open print job holds, for the calculation tests.
#pragma once

#include <string>
#include <variant>

#include "print/vq_print.h"
#include "report/open_print_job.h"

namespace zel::test {

// A text on a page of the report's open job.
inline bool PrintedText(const std::string& text) {
    for (const auto& page : ReportPrintEngine().Library().Document().pages)
        for (const auto& i : page.items)
            if (const auto* t = std::get_if<PrintTextItem>(&i); t && t->text == text) return true;
    return false;
}

}  // namespace zel::test
