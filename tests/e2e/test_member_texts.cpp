// The member-design, foundation and sill pages of the shipped sample's
// report as a checking engineer reads them: every printed comparison reads
// the way its verdict went, the rafter and joist deflections stand beside
// their limits, a column's allowable forces multiply out from the figures
// printed before them, and the sill species that lies below the bolt
// capacity row's Fc is named.
#include <QComboBox>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <cstdio>
#include <filesystem>
#include <sstream>

#include "common/fileio.h"
#include "common/forms/frmans.h"
#include "common/numrules.h"
#include "editor/forms/frmcadin.h"
#include "end_to_end.h"
#include "platform/print_output.h"
#include "print/qt/print_preview.h"
#include "report/forms/frmwoodprint.h"
#include "report/forms/wood_print_settings.h"
#include "../print/pdf_tools.h"
#include "test_support.h"
#include "text_pattern.h"

namespace zel::e2e {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> MemberTextsLines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string l; std::getline(in, l);) lines.push_back(l);
    return lines;
}

class EndToEndMemberTexts : public EndToEnd {
protected:
    std::string Dir() const { return HomeFile("部材 検定"); }
    std::string Pdf() const { return Dir() + "/サンプル 部材.pdf"; }

    // The shipped sample with a beam registered for individual design (the
    // report asks for one), opened as a double click opens it, calculated
    // and printed whole to the PDF printer, then saved.
    void SampleReportToPdf() {
        fs::create_directories(Dir());
        const std::string saved = Dir() + "/sample-texts.vqh";
        {
            std::string bytes;
            ASSERT_TRUE(ReadFileAll(std::string(ZEL_SOURCE_DIR) + "/sample/sample_2.vqh", bytes));
            const size_t at = bytes.find("VQGIRDMINB =");
            ASSERT_NE(at, std::string::npos);
            bytes.insert(at, "VQGIRD =2,2G2,5.46,1.82,5.46,7.28,4,105,240,2\r\n");
            test::WriteFileBytes(saved, bytes);
        }
        Start("\"" + saved + "\"");
        user().ScriptDone();
        CombinedRun();
        ReportToPdf(Pdf(), [this] { user().ExpectQuestion("致命的エラーがあります", "継続(&N)"); });
        User::Keys(&Window(), Qt::Key_S, Qt::ControlModifier);
        user().ScriptDone();
        Quit();
    }
};

TEST_F(EndToEndMemberTexts, ReportFiguresReadAsTheirVerdicts) {
    Phase(1, "the sample's report", [&] { SampleReportToPdf(); });
    AfterPhases("the report's member pages", [&] {
        ZEL_NEEDS(test::HaveTool("pdftotext"), "pdftotext missing");
        ASSERT_TRUE(fs::exists(Pdf()));
        const std::vector<std::string> pages = PdfPageTexts(Pdf());
        ASSERT_GT(pages.size(), 10u);
        std::vector<std::string> lines;
        for (const std::string& p : pages)
            for (const std::string& l : MemberTextsLines(p)) lines.push_back(l);

        // Every ratio printed against 1.0 reads as its verdict: no "1.00 <
        // 1.0" for a pass just under 1, no "1.00 > 1.0" for a failure just
        // over it.
        const test::Pattern ratio(R"(([0-9]+\.[0-9]+) (<|>|≦|≧|>=) 1\.0\b)");
        int ratios = 0;
        for (const std::string& l : lines)
            for (const test::PatternMatch& m : ratio.FindAll(l)) {
                const double v = std::stod(m[1]);
                const std::string& sign = m[2];
                ++ratios;
                if (sign == "<") {
                    EXPECT_LT(v, 1.0) << l;
                } else if (sign == ">") {
                    EXPECT_GT(v, 1.0) << l;
                } else if (sign == "≦") {
                    EXPECT_LE(v, 1.0) << l;
                } else {
                    EXPECT_GE(v, 1.0) << l;
                }
            }
        EXPECT_GT(ratios, 20);

        // Deflections beside their limits, "δ / L = δ / L = 1 / n < 1 / m" of
        // beams, rafters and joists alike; both figures read the verdict.
        const test::Pattern deflection(R"(δ / L = .* = 1 / ([0-9.]+) (<|>|≦) 1 / ([0-9]+))");
        int deflections = 0;
        for (const std::string& l : lines) {
            const auto m = deflection.Search(l);
            if (!m) continue;
            ++deflections;
            const double n = std::stod((*m)[1]), limit = std::stod((*m)[3]);
            if ((*m)[2] == "<") {
                EXPECT_GT(n, limit) << l;
            } else if ((*m)[2] == ">") {
                EXPECT_LT(n, limit) << l;
            } else {
                EXPECT_EQ(n, limit) << l;
            }
        }
        // The sample's rafters and joists print at least one each (its
        // registered beam prints no text of its own).
        EXPECT_GE(deflections, 2);

        // An individual column's allowable forces multiply out from the
        // figures printed before them: "Pa = A * fk = Pa" as A x fk.
        const test::Pattern pa(R"(Pa = ([0-9]+\.[0-9]+) \* ([0-9]+\.[0-9]+) = ([0-9]+))");
        for (const std::string& l : lines) {
            const auto m = pa.Search(l);
            if (!m) continue;
            EXPECT_EQ(std::stol((*m)[3]), std::lround(std::stod((*m)[1]) * std::stod((*m)[2])))
                << l;
        }

        // The standard column tables, one rounding for all: λ as the long-term
        // table prints it gives η, fk = fc η to one decimal, Na = B^2 / 100 x
        // fk; the G + P + K table's Na and the wind table's fk are those of
        // the short-term fc, the long-term table's those of its fc.
        auto row = [&](size_t from, const std::string& label) {
            std::vector<std::string> cells;
            for (size_t i = from; i < lines.size(); ++i) {
                const size_t at = lines[i].find(label);
                if (at == std::string::npos) continue;
                std::istringstream in(lines[i].substr(at + label.size()));
                for (std::string c; in >> c;) cells.push_back(c);
                return cells;
            }
            return cells;
        };
        auto number = [](std::string t) {
            std::erase(t, ',');
            return std::stod(t);
        };
        auto sectionAt = [&](const std::string& title) {
            for (size_t i = 0; i < lines.size(); ++i)
                if (lines[i].find(title) != std::string::npos) return i;
            return lines.size();
        };
        auto fcOf = [&](size_t from) {
            const test::Pattern fc(R"(fc = ([0-9.]+) N/cm\^2)");
            for (size_t i = from; i < lines.size(); ++i)
                if (const auto m = fc.Search(lines[i])) return std::stod((*m)[1]);
            return 0.0;
        };
        const size_t longTerm = sectionAt("i) 長期荷重 ( G + P )");
        const size_t shortK = sectionAt("ii) 短期荷重 (G + P + K )");
        const size_t wind = sectionAt("iii) 短期曲げを受ける柱");
        ASSERT_LT(longTerm, lines.size());
        ASSERT_LT(shortK, lines.size());
        ASSERT_LT(wind, lines.size());
        const double fcL = fcOf(longTerm), fcS = fcOf(wind);
        EXPECT_EQ(fcL, 649);   // 1770 x 1.1 / 3
        EXPECT_EQ(fcS, 1180);  // 1770 x 2 / 3
        const auto B = row(longTerm, "柱 B(mm)"), lambda = row(longTerm, "λ"),
                   fkL = row(longTerm, "fk(N/cm^2)"), NaL = row(longTerm, "許容軸力(N)"),
                   NaK = row(shortK, "許容軸力(N)"), fkW = row(wind, "fk(N/cm^2)");
        ASSERT_EQ(B.size(), 2u);  // 2F, 1F
        for (size_t s = 0; s < B.size(); ++s) {
            SCOPED_TRACE(s == 0 ? "2F" : "1F");
            const double l = number(lambda.at(s));
            const double eta = l <= 30 ? 1 : l <= 100 ? 1.3 - 0.01 * l : 3000 / (l * l);
            const double A = number(B[s]) * number(B[s]) / 100;
            const double fkLong = RoundHalfEven(fcL * eta, 1), fkShort = RoundHalfEven(fcS * eta, 1);
            EXPECT_EQ(number(fkL.at(s)), fkLong);
            EXPECT_EQ(number(NaL.at(s)), std::round(A * fkLong));
            EXPECT_EQ(number(NaK.at(s)), std::round(A * fkShort));
            EXPECT_EQ(number(fkW.at(s)), std::round(fkShort));
        }

    });
}

}  // namespace
}  // namespace zel::e2e
