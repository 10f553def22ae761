// The whole report of a shipped sample house, as "印刷 (&P)" of the print
// dialog makes it: the integrated print's calculations, the cover, every
// chapter of the list, the result page and the contents. With the recording
// engine only, printed again (BM_ReportRecorded) and printed first after the
// file was opened (BM_ReportFirst), and written to a PDF file
// (BM_ReportToPdf); the counter "pages" gives the report's length,
// "left_out" the chapters the run left out with "エラー".
//
// Arguments: the sample (2 or 3 storeys) and the number of copies of its
// plan laid side by side, five to a row; the time of ten copies stays
// within fifteen times that of one.
//
// ZEL_CALLGRIND_CHAPTER=<code> profiles that chapter alone under
// valgrind --tool=callgrind --collect-atstart=no (each report but the
// first), =all every chapter in a dump of its own; ZEL_REPORT_DUMP=<folder> writes every recorded item of each report as
// text (report_<sample>x<copies>.txt), to compare the output of a change
// that must not change it; ZEL_REPORT_PDF=<folder> the first report of each
// house as a PDF file (report_<sample>x<copies>.pdf), to look at.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "app/hooks_install.h"
#include "common/app_folders.h"
#include "common/apptype.h"
#include "common/progfolder.h"
#include "common/vqerror.h"
#include "document/calc_data_check.h"
#include "document/vqdezedado.h"
#include "editor/cadin.h"
#include "editor/calc_frame.h"
#include "horizontal/wind_input_check.h"
#include "materials/vqdatabase.h"
#include "model/model_reset.h"
#include "model/model_store.h"
#include "model/wooddata.h"
#include "plan_copies.h"
#include "platform/platform.h"
#include "platform/qt/qt_print_services.h"
#include "print/qt/print_painter.h"
#include "qt_app.h"
#include "report/chapter_dispatch.h"
#include "report/open_print_job.h"
#include "report/print_run.h"
#include "report/wood_print.h"
#include "bench_folder.h"
#include "callgrind_measure.h"

#if __has_include(<valgrind/callgrind.h>)
#define ZEL_CALLGRIND_DUMP_AT(what) CALLGRIND_DUMP_STATS_AT(what)
#else
#define ZEL_CALLGRIND_DUMP_AT(what) ((void)(what))
#endif

namespace {

using namespace zel;

const std::string kSource = ZEL_SOURCE_DIR;

std::string F(float v) {
    char b[32];
    std::snprintf(b, sizeof b, "%.9g", static_cast<double>(v));
    return b;
}

// Every item of a document, one a line, floats to the last bit.
void Dump(const PrintDocument& doc, std::ostream& o) {
    o << "doc " << doc.name << " pages " << doc.pages.size() << "\n";
    for (const PrintBookmark& b : doc.bookmarks)
        o << "mark " << b.page << " " << b.level << " " << F(b.y) << " " << b.title << "\n";
    for (std::size_t p = 0; p < doc.pages.size(); ++p) {
        const PrintPage& page = doc.pages[p];
        o << "page " << p + 1 << " " << F(page.widthMm) << " " << F(page.heightMm) << "\n";
        for (const PrintItem& item : page.items) {
            if (const auto* t = std::get_if<PrintTextItem>(&item)) {
                o << "T " << F(t->x) << " " << F(t->y) << " " << t->face << " " << F(t->sizePt)
                  << " " << t->style << " " << t->color << " " << t->bookmark << " " << t->text;
            } else if (const auto* line = std::get_if<PrintLineItem>(&item)) {
                // A dashed line as the dashes it draws.
                const std::vector<PrintLineItem> dashes = LineDashes(*line);
                for (std::size_t k = 0; k < dashes.size(); ++k) {
                    const PrintLineItem* l = &dashes[k];
                    if (k > 0) o << "\n";
                    o << "L " << F(l->x1) << " " << F(l->y1) << " " << F(l->x2) << " " << F(l->y2)
                      << " " << F(l->widthMm) << " " << l->color;
                }
            } else if (const auto* r = std::get_if<PrintRectItem>(&item)) {
                o << "R " << F(r->x1) << " " << F(r->y1) << " " << F(r->x2) << " " << F(r->y2)
                  << " " << r->outline << " " << F(r->penWidthMm) << " " << r->penColor << " "
                  << r->filled << " " << r->fillColor << " " << r->hatch;
            } else if (const auto* i = std::get_if<PrintImageItem>(&item)) {
                o << "I " << F(i->x1) << " " << F(i->y1) << " " << F(i->x2) << " " << F(i->y2)
                  << " " << i->file;
            } else if (const auto* s = std::get_if<PrintShapeItem>(&item)) {
                o << "S " << s->kind;
                for (float v : s->points) o << " " << F(v);
                o << " | " << F(s->x1) << " " << F(s->y1) << " " << F(s->x2) << " " << F(s->y2)
                  << " " << F(s->cornerMm) << " " << F(s->startDeg) << " " << F(s->spanDeg) << " "
                  << s->outline << " " << F(s->penWidthMm) << " " << s->penColor << " "
                  << s->filled << " " << s->fillColor << " " << s->hatch;
            }
            o << "\n";
        }
    }
}

// The output the bench delivers to: it keeps of each report what the bench
// checks (its page count), not the whole document; with a path it writes
// the PDF file, with a dump file the items.
struct ReportOutput : PrintOutputService {
    std::size_t delivered = 0;
    std::size_t pages = 0;
    std::string pdf;
    std::string dump;
    std::string error;
    std::vector<std::string> Printers() override { return {kPdfPrinterName}; }
    std::optional<PaperInfo> Paper(const std::string& printer) override {
        if (printer == kPdfPrinterName) return PaperInfo{};
        return std::nullopt;
    }
    PrintOutputResult Output(const PrintDocument& doc, const std::string&,
                             PrintDelivery) override {
        ++delivered;
        pages = doc.pages.size();
        if (!pdf.empty() && !RenderPrintPdf(doc, pdf, &error) && error.empty())
            error = "PDF not written";
        if (!dump.empty()) {
            std::ofstream o(dump, std::ios::app | std::ios::binary);
            Dump(doc, o);
        }
        return {};
    }
    std::optional<std::string> ChoosePrinter(const std::string&) override { return std::nullopt; }
};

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
// The counter "fatal" counts the questions: the copies laid side by side
// make one long building whose eccentricity is fatal, as it would be for
// the user, who may print on past it the same way.
struct GoOnMessages : ScriptedMessages {
    int InfoYesNoBox(const std::string& question, int buttons, const std::string& title,
                     const std::string& yes, const std::string& no) override {
        const int answer = ScriptedMessages::InfoYesNoBox(question, buttons, title, yes, no);
        return question.starts_with("致命的エラーがあります") ? kResNo : answer;
    }
};

struct House {
    std::shared_ptr<ReportOutput> out = std::make_shared<ReportOutput>();
    std::shared_ptr<GoOnMessages> messages = std::make_shared<GoOnMessages>();
    std::string work = bench::BenchFile("report");
    std::unique_ptr<CadIn> main;
    ListPanel panel;
    std::unique_ptr<PrintRun> run;

    House(int sample, int copies) {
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
        if (main->AppFileOpen(kSource + "/sample/sample_" + std::to_string(sample) + ".vqh") != 1)
            return;
        bench::CopySideBySide(copies);
        // What the print command checks before it opens the print dialog:
        // a gable end without its gable wall, or a finding of the print's
        // data check (a registered beam no longer where it was), stops the
        // print there.
        unprintable = GableWallCheck();
        if (unprintable.empty()) {
            CheckContextsFill();
            if (CalcDataCheck(unprintable, 1) != 1 && unprintable.empty())
                unprintable = "データチェック";
        }
        if (const char* dir = std::getenv("ZEL_REPORT_PDF")) {
            pdfFile = std::string(dir) + "/report_" + std::to_string(sample) + "x" +
                      std::to_string(copies) + ".pdf";
        }
        if (const char* dir = std::getenv("ZEL_REPORT_DUMP")) {
            dumpBase = std::string(dir) + "/report_" + std::to_string(sample) + "x" +
                       std::to_string(copies);
        }
        WoodPrintState().PrintJobType(4);
        WoodPrintState().PrintListSet();
        run = std::make_unique<PrintRun>(panel);
        run->PrintJobType = 4;
        const char* profiled = std::getenv("ZEL_CALLGRIND_CHAPTER");
        profiledChapter = !profiled ? -1 : std::string(profiled) == "all" ? 0 : std::atoi(profiled);
        run->ikkan = [this](int16_t code, int16_t& start, int16_t& last, int16_t row) {
            // Under callgrind (--collect-atstart=no), the one chapter of every
            // report but the first; with "all" every chapter, each dumped
            // apart ("chapter <code>").
            const bool profile =
                (code == profiledChapter || profiledChapter == 0) && reports > 1;
            if (profile) ZEL_CALLGRIND_COLLECT_TOGGLE();
            const std::clock_t t0 = std::clock();
            const int16_t r = ChapterPrintIkkan(WoodPrintState(), code, start, last, row);
            chapterMs[code] += 1000.0 * static_cast<double>(std::clock() - t0) / CLOCKS_PER_SEC;
            if (profile) ZEL_CALLGRIND_COLLECT_TOGGLE();
            if (profile && profiledChapter == 0)
                ZEL_CALLGRIND_DUMP_AT(("chapter " + std::to_string(code)).c_str());
            return r;
        };
    }
    ~House() {
        main.reset();
        ErrCollectorResetForTest();
        DocumentSet(nullptr);
        std::filesystem::remove_all(work);
    }
    std::string dumpBase;
    std::string pdfFile;
    // Why the program would not print the house ("" when it would).
    std::string unprintable;
    int reports = 0;
    int profiledChapter = -1;
    // Chapters of the last report left out with "エラー".
    int leftOut = 0;
    // Fatal-findings questions the last report asked.
    int fatal = 0;
    // CPU time of each chapter code over all reports.
    std::map<int, double> chapterMs;
    // With ZEL_REPORT_CHAPTERS set: each chapter's CPU time per report.
    void ChapterTimes(const benchmark::State& state) const {
        if (!std::getenv("ZEL_REPORT_CHAPTERS")) return;
        const double n = static_cast<double>(std::max<benchmark::IterationCount>(
            state.iterations(), 1));
        std::fprintf(stderr, "sample %ld x%ld ms:", static_cast<long>(state.range(0)),
                     static_cast<long>(state.range(1)));
        for (const auto& [code, ms] : chapterMs) std::fprintf(stderr, " %d=%.1f", code, ms / n);
        std::fprintf(stderr, "\n");
    }
    // One report; its page count (0 when nothing came out).
    std::size_t Print() {
        // The first report as the user has it after opening the file, and
        // the second, of a print repeated.
        if (!dumpBase.empty() && reports < 2) {
            out->dump = dumpBase + (reports == 0 ? ".txt" : ".again.txt");
            std::filesystem::remove(out->dump);
        }
        if (!pdfFile.empty() && reports == 0) out->pdf = pdfFile;
        ++reports;
        out->delivered = 0;
        messages->Clear();
        run->Print();
        leftOut = 0;
        for (const auto& a : messages->asked()) leftOut += a.text.starts_with("エラー");
        fatal = 0;
        for (const auto& q : messages->questions())
            fatal += q.question.starts_with("致命的エラーがあります");
        // The run's messages wait in their window and the job with them;
        // the user closing that window ends the job.
        if (out->delivered == 0 && ReportPrintEngine().CurrentPageNo() > 0)
            ReportPrintEngine().EndDoc();
        out->dump.clear();
        if (!pdfFile.empty() && reports == 1) out->pdf.clear();
        return out->delivered == 0 ? 0 : out->pages;
    }
};

// A print repeated: the first one, untimed, has made what a print keeps.
void BM_ReportRecorded(benchmark::State& state) {
    House house(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    if (!house.run) {
        state.SkipWithError("the sample house did not open");
        return;
    }
    if (!house.unprintable.empty()) {
        state.SkipWithError("the program would not print this house");
        return;
    }
    std::size_t pages = house.Print();
    house.chapterMs.clear();
    for (auto _ : state) {
        // A profiled chapter switches the collection on and off itself.
        bench::Measured measured(house.profiledChapter < 0);
        pages = house.Print();
    }
    state.counters["pages"] = static_cast<double>(pages);
    state.counters["rows"] = static_cast<double>(WoodPrintState().List().size());
    state.counters["left_out"] = house.leftOut;
    state.counters["fatal"] = house.fatal;
    state.counters["columns"] = MemberCount(kind::kColm, 1);
    house.ChapterTimes(state);
}
BENCHMARK(BM_ReportRecorded)
    ->ArgNames({"sample", "copies"})
    ->Args({3, 1})
    ->Args({3, 4})
    ->Args({3, 10})
    ->Args({3, 16})
    ->Args({2, 1})
    ->Args({2, 4})
    ->Args({2, 10})
    ->Args({2, 16})
    ->Unit(benchmark::kMillisecond);

// The first print after the file was opened, as the user meets it.
void BM_ReportFirst(benchmark::State& state) {
    std::size_t pages = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto house = std::make_unique<House>(static_cast<int>(state.range(0)),
                                             static_cast<int>(state.range(1)));
        state.ResumeTiming();
        if (!house->run || !house->unprintable.empty()) {
            state.SkipWithError("the sample house did not open or would not print");
            break;
        }
        pages = house->Print();
        state.PauseTiming();
        house.reset();
        state.ResumeTiming();
    }
    state.counters["pages"] = static_cast<double>(pages);
}
BENCHMARK(BM_ReportFirst)
    ->ArgNames({"sample", "copies"})
    ->Args({3, 1})
    ->Args({3, 4})
    ->Args({3, 10})
    ->Args({2, 1})
    ->Unit(benchmark::kMillisecond);

// The plan chapters that draw the axis grid on every tile: the column
// numbers (8), the stress figures of the vertical planes (43) and the
// stress figures of the frames (44), their CPU time in one report (ms,
// counters ch<code>). Over the copies the growth of a chapter is
// log(t16 / t4) / log(4).
void BM_PlanChapters(benchmark::State& state) {
    House house(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    if (!house.run) {
        state.SkipWithError("the sample house did not open");
        return;
    }
    if (!house.unprintable.empty()) {
        state.SkipWithError("the program would not print this house");
        return;
    }
    house.Print();
    house.chapterMs.clear();
    std::size_t pages = 0;
    for (auto _ : state) pages = house.Print();
    const double n =
        static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
    for (int code : {8, 43, 44})
        state.counters["ch" + std::to_string(code)] = house.chapterMs[code] / n;
    state.counters["pages"] = static_cast<double>(pages);
}
BENCHMARK(BM_PlanChapters)
    ->ArgNames({"sample", "copies"})
    ->Args({3, 1})
    ->Args({3, 4})
    ->Args({3, 16})
    ->Args({2, 1})
    ->Args({2, 4})
    ->Args({2, 16})
    ->Iterations(2)
    ->Unit(benchmark::kMillisecond);

// The first report of the process and the one after it, both of the same
// house (counters first and next, CPU ms; ratio first / next). Run it
// alone (--benchmark_filter=BM_ReportFirstAndNext) so that its first
// report is the process's first.
void BM_ReportFirstAndNext(benchmark::State& state) {
    House house(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    if (!house.run) {
        state.SkipWithError("the sample house did not open");
        return;
    }
    if (!house.unprintable.empty()) {
        state.SkipWithError("the program would not print this house");
        return;
    }
    double first = 0, next = 0;
    for (auto _ : state) {
        std::clock_t t0 = std::clock();
        house.Print();
        first = 1000.0 * static_cast<double>(std::clock() - t0) / CLOCKS_PER_SEC;
        t0 = std::clock();
        house.Print();
        next = 1000.0 * static_cast<double>(std::clock() - t0) / CLOCKS_PER_SEC;
    }
    state.counters["first"] = first;
    state.counters["next"] = next;
    state.counters["ratio"] = next > 0 ? first / next : 0;
}
BENCHMARK(BM_ReportFirstAndNext)
    ->ArgNames({"sample", "copies"})
    ->Args({3, 16})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

void BM_ReportToPdf(benchmark::State& state) {
    House house(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    if (!house.run) {
        state.SkipWithError("the sample house did not open");
        return;
    }
    if (!house.unprintable.empty()) {
        state.SkipWithError("the program would not print this house");
        return;
    }
    house.Print();
    house.out->pdf = house.work + "/report.pdf";
    std::size_t pages = 0;
    for (auto _ : state) {
        house.out->error.clear();
        pages = house.Print();
        if (pages == 0 || !house.out->error.empty())
            state.SkipWithError(house.out->error.empty() ? "no report" : house.out->error.c_str());
    }
    state.counters["pages"] = static_cast<double>(pages);
}
BENCHMARK(BM_ReportToPdf)
    ->ArgNames({"sample", "copies"})
    ->Args({3, 1})
    ->Args({2, 1})
    ->Unit(benchmark::kMillisecond);

}  // namespace
