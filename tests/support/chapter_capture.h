// A print engine of the test's own behind the chapter hooks: a printer
// with A4 paper, fixed-pitch metrics, every job's title kept and every
// finished document delivered to a scripted output.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "print/chapter_job.h"
#include "print/vq_print.h"

namespace zel::test {

class ChapterCapture {
public:
    ChapterCapture() {
        out->printers = {{"TestPrinter", PaperInfo{210, 297, 4, 4, 4, 4}}};
        PlatformServices s;
        s.printOutput = out;
        s.fontMetrics = std::make_shared<FixedPitchMetrics>();
        Platform::Install(s);
        engine = std::make_unique<VqPrint>();
        ChapterJobOpen = [this](int16_t, intptr_t, const std::string& title) {
            titles.push_back(title);
            std::string name = title, printer;
            int32_t first = 1;
            PrintMode mode = kPrintPreview;
            const int16_t code = engine->VqPrintStart(0, name, "", 9, mode, first, printer);
            float l = 20, t = 15, r = 10, b = 12;  // as the job opener sets them
            engine->SetMargin(l, t, r, b);
            return code;
        };
        ChapterEngine = [this]() -> VqPrint& { return *engine; };
    }
    ~ChapterCapture() {
        ChapterJobOpen = {};
        ChapterEngine = {};
    }
    ChapterCapture(const ChapterCapture&) = delete;
    ChapterCapture& operator=(const ChapterCapture&) = delete;

    // The texts of delivered document n, one a line.
    std::string Texts(size_t n) const {
        std::string texts;
        for (const auto& page : out->delivered.at(n).doc.pages)
            for (const auto& i : page.items)
                if (const auto* t = std::get_if<PrintTextItem>(&i)) texts += t->text + "\n";
        return texts;
    }

    std::shared_ptr<ScriptedPrintOutput> out = std::make_shared<ScriptedPrintOutput>();
    std::unique_ptr<VqPrint> engine;
    std::vector<std::string> titles;
};

}  // namespace zel::test
