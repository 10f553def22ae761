// What the program writes for the shipped sample houses stays the same
// bytes when its insides change for speed: the whole report of every print
// type (every text, by page), the work files the calculation leaves and
// the project saved afterwards, each as a digest. The digests were first
// taken from the program as it was before its report figures drew dashed
// lines as one item and its work files were written without the general
// conversion; a change that means to alter what is printed or written
// records the new digest (ZEL_OUTPUT_DUMP shows what changed), one made
// for speed leaves all three. Today's date and the temporary folder's path
// are masked first.
//
// ZEL_OUTPUT_DUMP=<folder> writes what is digested, to compare two builds.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "page_guard_run.h"
#include "report/report_pages.h"

namespace zel::test {
namespace {

namespace fs = std::filesystem;

uint64_t OutputFnv1a(const std::string& bytes) {
    uint64_t h = 14695981039346656037ull;
    for (unsigned char c : bytes) {
        h ^= c;
        h *= 1099511628211ull;
    }
    return h;
}

std::string OutputHex(uint64_t v) {
    char b[24];
    std::snprintf(b, sizeof b, "%016llx", static_cast<unsigned long long>(v));
    return b;
}

void OutputReplaceAll(std::string& s, const std::string& from, const std::string& to) {
    if (from.empty()) return;
    for (size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size()))
        s.replace(at, from.size(), to);
}

class SampleOutputsTest : public ::testing::Test {
protected:
    static std::string Source() { return std::string(ZEL_TEST_DATA) + "/../.."; }

    // Today's date in the forms the report prints it, and the folder.
    std::string Masked(std::string s) const {
        OutputReplaceAll(s, work.path(), "<tmp>");
        OutputReplaceAll(s, EraDateToday(true), "<date>");
        OutputReplaceAll(s, EraDateToday(false), "<month>");
        const std::time_t now = std::time(nullptr);
        std::tm tm{};
        localtime_r(&now, &tm);
        char ymd[48];
        std::snprintf(ymd, sizeof ymd, "%02d/%02d/%02d", tm.tm_year % 100, tm.tm_mon + 1,
                      tm.tm_mday);
        OutputReplaceAll(s, ymd, "<ymd>");
        return s;
    }

    void Dump(const std::string& name, const std::string& bytes) const {
        const char* dir = std::getenv("ZEL_OUTPUT_DUMP");
        if (!dir) return;
        std::ofstream(std::string(dir) + "/" + name, std::ios::binary) << bytes;
    }

    struct Digests {
        std::string report, workFiles, project;
    };

    Digests Run(const std::string& sample) {
        const std::string file = work.File(sample + ".vqh");
        WriteFileBytes(file, ReadFileBytes(Source() + "/sample/" + sample + ".vqh"));
        const std::string workFolder = work.File("work_" + sample);
        fs::create_directories(workFolder);
        EveryPrintTypeRun run(Source(), workFolder);
        EXPECT_TRUE(run.loaded);
        const EveryPrintTypeRun::Documents docs = run.Print(file);
        std::string report;
        for (const auto& [type, doc] : docs) {
            report += "== " + type + " " + std::to_string(doc.pages.size()) + " pages\n";
            for (size_t p = 0; p < doc.pages.size(); ++p) {
                report += "-- page " + std::to_string(p + 1) + "\n";
                for (const std::string& t : PageTexts(doc.pages[p])) report += t + "\n";
            }
        }
        report = Masked(report);
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(workFolder))
            if (e.is_regular_file()) names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        std::string files;
        for (const std::string& n : names) {
            const std::string bytes = Masked(ReadFileBytes(workFolder + "/" + n));
            files +=
                n + " " + std::to_string(bytes.size()) + " " + OutputHex(OutputFnv1a(bytes)) + "\n";
            Dump(sample + "." + n, bytes);
        }
        run.w->mnuFileSave_Click();
        const std::string project = Masked(ReadFileBytes(file));
        Dump(sample + ".report.txt", report);
        Dump(sample + ".files.txt", files);
        Dump(sample + ".vqh", project);
        EXPECT_GT(docs.size(), 1u) << sample;
        EXPECT_GT(names.size(), 10u) << sample;
        return {OutputHex(OutputFnv1a(report)), OutputHex(OutputFnv1a(files)),
                OutputHex(OutputFnv1a(project))};
    }

    TempDir work;
};

TEST_F(SampleOutputsTest, ReportWorkFilesAndSavedProjectAsBefore) {
    struct Case {
        std::string sample;
        Digests want;
    } cases[] = {
        {"sample_2", {"823eac94e2ef0f29", "66bc459957ff1258", "45685506de574d23"}},
        {"sample_3", {"9ff77116a4b6accf", "a0d2c6add08b14c0", "66b00b0f291df42a"}},
    };
    for (const Case& c : cases) {
        const Digests got = Run(c.sample);
        EXPECT_EQ(got.report, c.want.report) << c.sample << " report texts";
        EXPECT_EQ(got.workFiles, c.want.workFiles) << c.sample << " work files";
        EXPECT_EQ(got.project, c.want.project) << c.sample << " saved project";
    }
}

}  // namespace
}  // namespace zel::test
