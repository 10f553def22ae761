// The whole report of the three-storey sample house, as "印刷 (&P)" of the
// print dialog makes it: the integrated print's calculations, the cover,
// every chapter of the list, the result page and the contents. Once with
// the recording engine only (BM_ReportRecorded) and once written to a PDF
// file (BM_ReportToPdf); the counter "pages" gives the report's length,
// "left_out" the chapters the run left out with "エラー".
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/hooks_install.h"
#include "common/app_folders.h"
#include "common/apptype.h"
#include "common/progfolder.h"
#include "common/vqerror.h"
#include "document/vqdezedado.h"
#include "editor/cadin.h"
#include "materials/vqdatabase.h"
#include "model/model_reset.h"
#include "model/wooddata.h"
#include "platform/platform.h"
#include "platform/qt/qt_print_services.h"
#include "print/qt/print_painter.h"
#include "report/chapter_dispatch.h"
#include "report/open_print_job.h"
#include "report/print_run.h"
#include "report/wood_print.h"
#include "qt_app.h"

namespace {

using namespace zel;

const std::string kSource = ZEL_SOURCE_DIR;

// The chapter list of the program's print dialog, nothing shown.
struct ListPanel : PrintRunPanel {
    int RowCount() const override { return static_cast<int>(WoodPrintState().List().size()); }
    std::string RowText(int r) const override {
        return WoodPrintState().List()[static_cast<std::size_t>(r)].text;
    }
    int16_t RowCode(int r) const override {
        return WoodPrintState().List()[static_cast<std::size_t>(r)].code;
    }
    PrintRunSettings Settings() const override {
        PrintRunSettings s;
        s.printerIndex = 0;
        s.printerSelected = kPdfPrinterName;
        return s;
    }
};

// The user of the bench: every box answers its first button, but the
// fatal-findings question of the run is answered "継続", so that the whole
// report comes out as the user who reads the findings afterwards has it.
struct GoOnMessages : ScriptedMessages {
    int InfoYesNoBox(const std::string& question, int buttons, const std::string& title,
                     const std::string& yes, const std::string& no) override {
        const int answer = ScriptedMessages::InfoYesNoBox(question, buttons, title, yes, no);
        return question.starts_with("致命的エラーがあります") ? kResNo : answer;
    }
};

struct House {
    std::shared_ptr<ScriptedPrintOutput> out = std::make_shared<ScriptedPrintOutput>();
    std::shared_ptr<GoOnMessages> messages = std::make_shared<GoOnMessages>();
    std::string work = (std::filesystem::temp_directory_path() / "zel-bench-report").string();
    std::unique_ptr<CadIn> main;
    ListPanel panel;
    std::unique_ptr<PrintRun> run;

    House() {
        EnsureQtApp();
        PlatformServices s;
        s.messages = messages;
        s.settings = std::make_shared<MemorySettings>();
        s.timers = std::make_shared<ScriptedTimers>();
        s.fontMetrics = std::make_shared<QtFontMetrics>();
        s.printOutput = out;
        Platform::Install(s);
        std::filesystem::create_directories(work);
        WorkFolder = work;
        SetProgramFolder(kSource);
        HooksInstall();
        ModelStateReset();
        MemberKindNameSet();
        MaterialDatabaseLoad(kSource + "/database/sample.vdb");
        main = std::make_unique<CadIn>();
        ScreenInfo screen{{0, 0, 28800, 16200}, {{0, 0, 28800, 16200}}, 15, 15, 1080};
        main->FormLoad(screen, CadInStart{work + "/backup", nullptr});
        CurrentAppType = 0;
        if (main->AppFileOpen(kSource + "/sample/sample_3.vqh") != 1) return;
        WoodPrintState().PrintJobType(4);
        WoodPrintState().PrintListSet();
        run = std::make_unique<PrintRun>(panel);
        run->PrintJobType = 4;
        run->ikkan = [](int16_t code, int16_t& start, int16_t& last, int16_t row) {
            return ChapterPrintIkkan(WoodPrintState(), code, start, last, row);
        };
    }
    ~House() {
        main.reset();
        ErrCollectorResetForTest();
        DocumentSet(nullptr);
        std::filesystem::remove_all(work);
    }
    // Chapters of the last report left out with "エラー".
    int leftOut = 0;
    // One report; its page count (0 when nothing came out).
    std::size_t Print() {
        out->delivered.clear();
        messages->Clear();
        run->Print();
        leftOut = 0;
        for (const auto& a : messages->asked()) leftOut += a.text.starts_with("エラー");
        // The run's messages wait in their window and the job with them;
        // the user closing that window ends the job.
        if (out->delivered.empty() && ReportPrintEngine().CurrentPageNo() > 0)
            ReportPrintEngine().EndDoc();
        return out->delivered.empty() ? 0 : out->delivered.back().doc.pages.size();
    }
};

void BM_ReportRecorded(benchmark::State& state) {
    House house;
    if (!house.run) {
        state.SkipWithError("the sample house did not open");
        return;
    }
    std::size_t pages = 0;
    for (auto _ : state) pages = house.Print();
    state.counters["pages"] = static_cast<double>(pages);
    state.counters["rows"] = static_cast<double>(WoodPrintState().List().size());
    state.counters["left_out"] = house.leftOut;
}
BENCHMARK(BM_ReportRecorded)->Unit(benchmark::kMillisecond);

void BM_ReportToPdf(benchmark::State& state) {
    House house;
    if (!house.run) {
        state.SkipWithError("the sample house did not open");
        return;
    }
    const std::string path = house.work + "/report.pdf";
    std::size_t pages = 0;
    for (auto _ : state) {
        pages = house.Print();
        std::string error;
        if (pages == 0 || !RenderPrintPdf(house.out->delivered.back().doc, path, &error))
            state.SkipWithError(error.empty() ? "no report" : error.c_str());
    }
    state.counters["pages"] = static_cast<double>(pages);
}
BENCHMARK(BM_ReportToPdf)->Unit(benchmark::kMillisecond);

}  // namespace
