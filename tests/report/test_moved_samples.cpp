// A house is the same house wherever the plan holds it: each shipped sample
// moved as a whole with ｵﾌｾｯﾄ変更 (members and axes together), saved,
// reopened and printed in every print type, says what the sample says where
// it stands. Only coordinates may differ, and only by the move itself.
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "editor/bulk_commands.h"
#include "page_guard_run.h"
#include "text_pattern.h"

namespace zel::test {
namespace {

namespace fs = std::filesystem;

std::string Source() { return std::string(ZEL_TEST_DATA) + "/../.."; }

// Every text of every page, each with its document's label; the folder
// of the project left out.
std::vector<std::string> Texts(const EveryPrintTypeRun::Documents& docs,
                               const std::string& folder) {
    std::vector<std::string> all;
    for (const auto& [type, doc] : docs)
        for (const PrintPage& p : doc.pages)
            for (std::string t : PageTexts(p)) {
                for (size_t at; (at = t.find(folder)) != std::string::npos;)
                    t.replace(at, folder.size(), "");
                all.push_back(type + "| " + t);
            }
    return all;
}

// The numbers of a text and the text around them.
struct Split {
    std::string skeleton;
    std::vector<double> numbers;
    std::vector<double> steps;  // one unit of each number's last digit
};

Split Numbers(const std::string& t) {
    static const Pattern number(R"(-?\d+(\.\d+)?)");
    Split s;
    size_t at = 0;
    for (const PatternMatch& m : number.FindAll(t)) {
        s.skeleton += t.substr(at, m.position - at) + "#";
        s.numbers.push_back(std::stod(m.str()));
        const size_t point = m.str().find('.');
        s.steps.push_back(std::pow(10.0, point == std::string::npos
                                             ? 0.0
                                             : -static_cast<double>(m.str().size() - point - 1)));
        at = m.position + m.length;
    }
    s.skeleton += t.substr(at);
    return s;
}

// A moved text says what the standing one says when every number that
// differs is a coordinate moved by dx or dy (in m or in mm). A value worked
// out from absolute coordinates in single precision may round the other
// way when it lies at a half of its last digit (a shear of 3599.5 N): one
// unit of the last digit is counted in `halves`, not taken as a change.
bool SameSave(const std::string& standing, const std::string& moved, double dx, double dy,
              int* halves = nullptr) {
    if (standing == moved) return true;
    const Split a = Numbers(standing), b = Numbers(moved);
    if (a.skeleton != b.skeleton || a.numbers.size() != b.numbers.size()) return false;
    for (size_t i = 0; i < a.numbers.size(); ++i) {
        const double d = b.numbers[i] - a.numbers[i];
        if (std::fabs(d) < 1e-9) continue;
        bool coordinate = false;
        for (double m : {dx, dy})
            for (double unit : {1.0, 1000.0})
                coordinate = coordinate || (m != 0 && std::fabs(d - m * unit) <= 0.0011 * unit);
        if (coordinate) continue;
        if (halves && a.steps[i] == b.steps[i] && std::fabs(std::fabs(d) - a.steps[i]) < 1e-9) {
            ++*halves;
            continue;
        }
        return false;
    }
    return true;
}

struct Printed {
    EveryPrintTypeRun::Documents docs;
    std::string asked;
    std::string folder;
};

class MovedSampleTest : public ::testing::TestWithParam<const char*> {
protected:
    // The sample copied, optionally moved by ｵﾌｾｯﾄ変更 to the offsets given
    // and saved, then opened again and printed.
    Printed Print(const std::string& x, const std::string& y, std::string* box = nullptr) {
        EveryPrintTypeRun run(Source(), work.path());
        EXPECT_TRUE(run.loaded);
        // The same name in a folder of its own: a page that names the file
        // names it alike.
        const std::string folder = work.File(
            x.empty() && y.empty() ? "standing"
                                   : "moved" + std::string(1, static_cast<char>('a' + runs_++)));
        fs::create_directories(folder);
        const std::string file = folder + "/" + GetParam();
        fs::copy_file(Source() + "/sample/" + GetParam(), file,
                      fs::copy_options::overwrite_existing);
        if (!x.empty() || !y.empty()) {
            CurrentAppType = 0;
            EXPECT_EQ(run.w->AppFileOpen(file), 1) << file;
            run.messages->Clear();
            run.messages->QueueInput(x);
            run.messages->QueueInput(y);
            OffsetChangeCommand(*run.w);
            if (box) {
                for (const auto& a : run.messages->asked()) *box += a.text;
                EXPECT_FLOAT_EQ(gModel.AxisOrigin[1], 1.82f);
                EXPECT_EQ(gModel.DataChangedState, 0);
                return {};
            }
            EXPECT_EQ(run.AskedAll(), "") << x << "/" << y;
            run.w->MenuClick("mnuFileSave");
            EXPECT_EQ(gModel.DataChangedState, 0) << run.AskedAll();
            run.messages->Clear();
        }
        Printed p;
        p.docs = run.Print(file);
        p.asked = Unplaced(run.AskedAll(), folder);
        p.folder = folder;
        return p;
    }
    static std::string Unplaced(std::string t, const std::string& folder) {
        for (size_t at; (at = t.find(folder)) != std::string::npos;)
            t.replace(at, folder.size(), "");
        return t;
    }
    TempDir work;
    int runs_ = 0;
};

TEST_P(MovedSampleTest, SameFindingsAndNumbersWhereverItStands) {
    const Printed standing = Print("", "");
    ASSERT_FALSE(standing.docs.empty());
    const std::vector<std::string> a = Texts(standing.docs, standing.folder);
    // The sample stands with its first axes at 1.82, 1.82. The axes are
    // kept to the millimetre: 0.001 is the lowest offset the plan holds;
    // three modules of 0.91 m the highest the command takes.
    struct Case {
        const char* x;
        const char* y;
    };
    const Case cases[] = {
        {"", "0.001"}, {"0.001", "0.001"}, {"2.73", "0.5"}, {"0.5", "2.73"}, {"1", "0.91"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(GetParam()) + " moved to " + c.x + " / " + c.y);
        const double dx = *c.x ? std::stod(c.x) - 1.82 : 0, dy = *c.y ? std::stod(c.y) - 1.82 : 0;
        const Printed moved = Print(c.x, c.y);
        ASSERT_EQ(moved.docs.size(), standing.docs.size()) << moved.asked;
        for (size_t i = 0; i < moved.docs.size(); ++i) {
            EXPECT_EQ(moved.docs[i].first, standing.docs[i].first);
            EXPECT_EQ(moved.docs[i].second.pages.size(), standing.docs[i].second.pages.size())
                << moved.docs[i].first;
        }
        // The findings of the combined run, as the answer window and the
        // boxes showed them.
        EXPECT_TRUE(SameSave(standing.asked, moved.asked, dx, dy)) << "standing:\n"
                                                                   << standing.asked << "\nmoved:\n"
                                                                   << moved.asked;
        const std::vector<std::string> b = Texts(moved.docs, moved.folder);
        ASSERT_EQ(b.size(), a.size());
        int shown = 0, halves = 0;
        for (size_t i = 0; i < a.size(); ++i)
            if (!SameSave(a[i], b[i], dx, dy, &halves) && ++shown <= 20)
                ADD_FAILURE() << "standing: " << a[i] << "\nmoved:    " << b[i]
                              << "\nafter: " << (i >= 1 ? a[i - 1] : "");
        // A value at a half is rare; many would be a shift, not a rounding.
        EXPECT_LE(halves, 8);
    }
}

// The plan holds no point at y = 0, where the checks would read a wall line
// as none: the offset that would put the south walls there, or within the
// millimetre the axes are kept to, is refused and changes nothing.
TEST_P(MovedSampleTest, OffsetOntoTheLowerEdgeIsRefused) {
    for (const char* y : {"0", "0.0004"}) {
        std::string box;
        Print("", y, &box);
        EXPECT_NE(box.find("ｵﾌｾｯﾄを変更できません。"), std::string::npos) << y << "\n" << box;
        EXPECT_NE(box.find("が作図範囲の外になります（Y = "), std::string::npos) << box;
    }
}

INSTANTIATE_TEST_SUITE_P(Samples, MovedSampleTest,
                         ::testing::Values("sample_2.vqh", "sample_3.vqh"),
                         [](const auto& info) { return std::string(info.param).substr(0, 8); });

}  // namespace
}  // namespace zel::test
