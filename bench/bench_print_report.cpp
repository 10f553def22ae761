// 200 full report pages (60 text lines, a 10 × 8 ruled table with its cell
// texts, 50 lines of a figure): laid out by the print engine with the real
// font metrics and rendered to PDF, against raw QPdfWriter + QPainter
// drawing the same items at positions computed by hand. Compare the times
// of BM_EngineLayOutAndPdf and BM_RawQPainterPdf of one run.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFont>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "platform/platform.h"
#include "platform/qt/qt_platform.h"
#include "platform/qt/qt_print_services.h"
#include "print/qt/print_painter.h"
#include "print/vq_print.h"
#include "qt_app.h"
#include "bench_folder.h"

namespace {

// Both PDF benchmarks read these counts and sizes, so a change here alters the engine's pages and
// the hand-drawn ones alike.
constexpr int kPages = 200;
constexpr int kTextLines = 60;
constexpr int kRows = 10, kCols = 8;
constexpr int kFigureLines = 50;
constexpr float kPointSize = 9;
// Eight columns of 22.5 mm make 180 mm, the A4 width of 210 mm less the side margins of 20 and 10
// mm; ten rows make 55 mm.
constexpr float kRowMm = 5.5f, kColMm = 22.5f;
// Print area of the job opener's margins on A4.
constexpr float kLeftMm = 20, kTopMm = 15;

// Called first by each benchmark; the static flag lets only the first call install the platform.
void EnsureApp() {
    static bool done = false;
    if (done) return;
    done = true;
    // The Qt application has to exist before fonts are measured or painted.
    EnsureQtApp();
    zel::PlatformServices s;
    s.fontMetrics = std::make_shared<zel::QtFontMetrics>();
    s.printOutput = std::make_shared<zel::ScriptedPrintOutput>();
    zel::Platform::Install(s);
}

std::string TextLine(int page, int i) {
    return "  柱 C" + std::to_string(page * 100 + i) +
           "  N = " + zel::VqPrint::ValFormat(12.345 * i, "0.00", 8, 2) +
           " kN   Na = 45.60 kN   N/Na = 0.27 < 1.00  OK";
}

std::string Cell(int row, int col) {
    // One text per table column, so kCols must not exceed these eight entries. Cell(2, 3) gives
    // "105角2".
    static const char* const kCells[] = {"X1", "Y2", "3.64", "105角", "0.48", "OK", "柱", "1階"};
    return std::string(kCells[col]) + std::to_string(row);
}

// Figure line i of a page: a fan of lines below the table.
void FigureLine(int i, float top, float& x1, float& y1, float& x2, float& y2) {
    x1 = 5 + 3.4f * i;
    y1 = top;
    x2 = 175 - 3.4f * i;
    y2 = top + 8;
}

// Takes one job through the engine from start to EndDoc and returns the document by value, so it
// outlives the local engine.
zel::PrintDocument LayOut() {
    zel::VqPrint prn;
    std::string doc = "bench", printer;
    int32_t start = 0;
    zel::PrintMode mode = zel::kPrintPreview;
    prn.VqPrintStart(0, doc, "", kPointSize, mode, start, printer);
    float l = kLeftMm, t = kTopMm, r = 10, b = 12;
    prn.SetMargin(l, t, r, b);
    prn.SetHeader("構造計算書  &P");
    const std::vector<float> rows(kRows, kRowMm), cols(kCols, kColMm);
    // The engine's own page number ends the loop, so EndPage must move it on; page is the number
    // of the page about to be filled.
    while (prn.CurrentPageNo() < kPages) {
        const int page = prn.CurrentPageNo() + 1;
        for (int i = 0; i < kTextLines; ++i) prn.OneLinePrint(TextLine(page, i));
        // Read only after the text lines, because the table, its cells and the figure are all
        // placed from this height.
        const float y = prn.CurrentY() + 1;
        prn.TableLine(0, y, rows, cols, 3, 0);
        for (int row = 0; row < kRows; ++row) {
            std::vector<std::string> cells;
            for (int col = 0; col < kCols; ++col) cells.push_back(Cell(row, col));
            // One call prints a whole row between its two rules: row 2 lies from y + 11 to y +
            // 16.5 mm.
            prn.AlignColPrint(cells, 0, y + row * kRowMm, y + (row + 1) * kRowMm, kColMm, 4);
        }
        const float top = y + kRows * kRowMm + 1;
        for (int i = 0; i < kFigureLines; ++i) {
            float x1, y1, x2, y2;
            FigureLine(i, top, x1, y1, x2, y2);
            prn.PRLine(x1, y1, x2, y2);
        }
        prn.EndPage();
    }
    prn.EndDoc();
    return prn.Library().LastDocument();
}

void BM_EngineLayOutAndPdf(benchmark::State& state) {
    EnsureApp();
    const auto path = zel::bench::BenchFile("engine.pdf");
    for (auto _ : state) {
        const auto doc = LayOut();
        // Guards the comparison with the raw run, which draws exactly kPages pages. SkipWithError
        // does not leave the loop body, so this pass still renders.
        if (doc.pages.size() != kPages) state.SkipWithError("wrong page count");
        std::string error;
        if (!zel::RenderPrintPdf(doc, path, &error)) state.SkipWithError(error.c_str());
    }
    std::filesystem::remove(path);
    // kIsRate divides the total by the elapsed time: 10 iterations of 200 pages in 5 s show as 400
    // pages/s.
    state.counters["pages/s"] = benchmark::Counter(static_cast<double>(kPages) * state.iterations(),
                                                   benchmark::Counter::kIsRate);
}
BENCHMARK(BM_EngineLayOutAndPdf)->Unit(benchmark::kMillisecond);

// The same items drawn straight away: texts at hand-computed positions
// (centred cells from the fixed pitch), no page model, no measuring pass.
void BM_RawQPainterPdf(benchmark::State& state) {
    EnsureApp();
    const auto path = zel::bench::BenchFile("raw.pdf");
    for (auto _ : state) {
        // Writer and painter are made inside the timed loop, so opening and finishing the PDF
        // count in each iteration.
        QPdfWriter writer(QString::fromStdString(path));
        // Has to come before k and the ascents, which are taken from the writer's resolution.
        writer.setResolution(1200);
        // With zero page margins the origin is the corner of the paper, so the drawing code adds
        // kLeftMm and kTopMm itself.
        writer.setPageLayout(
            QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
        QPainter painter(&writer);
        painter.setRenderHint(QPainter::Antialiasing, true);
        // k is dots per millimetre, 1200 / 25.4 = 47.24; em is the body size in millimetres, 9 *
        // 25.4 / 72 = 3.175, and also serves as the line pitch.
        const double k = writer.resolution() / 25.4;
        const double em = kPointSize * 25.4 / 72;
        QFont body("IPAMincho");
        body.setPointSizeF(kPointSize);
        QFont small("IPAMincho");
        small.setPointSizeF(7);
        // drawText takes the baseline, so the ascent, measured on the writer to be in its dots, is
        // added to the top of each text.
        const double ascent = QFontMetricsF(body, &writer).ascent();
        const double smallAscent = QFontMetricsF(small, &writer).ascent();
        auto line = [&](double x1, double y1, double x2, double y2) {
            painter.drawLine(QPointF((kLeftMm + x1) * k, (kTopMm + y1) * k),
                             QPointF((kLeftMm + x2) * k, (kTopMm + y2) * k));
        };
        for (int page = 1; page <= kPages; ++page) {
            // The painter starts on page 1; a new page is needed only between pages, or the file
            // would gain a blank one.
            if (page > 1) writer.newPage();
            // 1/300 inch, which is 4 dots at 1200 dpi.
            painter.setPen(QPen(Qt::black, 25.4 / 300 * k));
            // Set anew on each page because the header and footer leave the small font behind.
            painter.setFont(body);
            for (int i = 0; i < kTextLines; ++i) {
                painter.drawText(QPointF(kLeftMm * k, (kTopMm + i * em) * k + ascent),
                                 QString::fromStdString(TextLine(page, i)));
            }
            // 60 * 3.175 + 1 = 191.5 mm below the top margin.
            const double y = kTextLines * em + 1;
            for (int row = 0; row <= kRows; ++row)
                line(0, y + row * kRowMm, kCols * kColMm, y + row * kRowMm);
            for (int col = 0; col <= kCols; ++col)
                line(col * kColMm, y, col * kColMm, y + kRows * kRowMm);
            for (int row = 0; row < kRows; ++row) {
                for (int col = 0; col < kCols; ++col) {
                    const std::string cell = Cell(row, col);
                    int bytes = 0;
                    // Counts width in quarter ems from UTF-8: an ASCII byte is half an em, a lead
                    // byte a full em, a continuation byte nothing. "105角0" gives 4 * 2 + 4 = 12,
                    // so 3 em or 9.525 mm.
                    for (unsigned char c : cell) bytes += c < 0x80 ? 2 : (c >= 0xC0 ? 4 : 0);
                    const double w = bytes * em / 4;
                    painter.drawText(
                        QPointF((kLeftMm + col * kColMm + (kColMm - w) / 2) * k,
                                (kTopMm + y + row * kRowMm + (kRowMm - em) / 2) * k + ascent),
                        QString::fromStdString(cell));
                }
            }
            // 191.5 + 55 + 1 = 247.5 mm; the figure ends 8 mm lower, clear of the footer rule at
            // 271.
            const double top = y + kRows * kRowMm + 1;
            for (int i = 0; i < kFigureLines; ++i) {
                float x1, y1, x2, y2;
                FigureLine(i, static_cast<float>(top), x1, y1, x2, y2);
                line(x1, y1, x2, y2);
            }
            // Header and footer with their rules.
            line(0, -1, 180, -1);
            // The 180 and 271 are fixed numbers and do not follow kCols or kColMm.
            line(0, 271, 180, 271);
            painter.setFont(small);
            painter.drawText(QPointF((kLeftMm + 150) * k, (kTopMm - 5) * k + smallAscent),
                             QString("構造計算書  %1").arg(page));
            painter.drawText(QPointF((kLeftMm + 150) * k, (kTopMm + 272) * k + smallAscent),
                             QString("Page -- %1 --").arg(page));
            painter.drawText(QPointF(kLeftMm * k, (kTopMm + 272) * k + smallAscent),
                             "ZEL-WOOD3   VQWOOD (Ver1.0.0)");
        }
        painter.end();
    }
    std::filesystem::remove(path);
    state.counters["pages/s"] = benchmark::Counter(static_cast<double>(kPages) * state.iterations(),
                                                   benchmark::Counter::kIsRate);
}
BENCHMARK(BM_RawQPainterPdf)->Unit(benchmark::kMillisecond);

// Layout without the PDF; the difference from BM_EngineLayOutAndPdf is roughly the cost of
// rendering.
void BM_EngineLayOutOnly(benchmark::State& state) {
    EnsureApp();
    for (auto _ : state) benchmark::DoNotOptimize(LayOut());
    state.counters["pages/s"] = benchmark::Counter(static_cast<double>(kPages) * state.iterations(),
                                                   benchmark::Counter::kIsRate);
}
BENCHMARK(BM_EngineLayOutOnly)->Unit(benchmark::kMillisecond);

}  // namespace
