// A house is the same house wherever the plan holds it. Every project that
// calculates, found by walking tests/data and the shipped samples, is moved
// through each path that moves a house without asking the user to set data
// again: written to a file outside the store's range and opened (the open's
// own move), ｵﾌｾｯﾄ変更 in the session, ｵﾌｾｯﾄ変更 then save and reopen, and
// through a file to the range's far edge, beyond it, onto the lowest
// position the store holds, and 900 m and 123.456 m further out (the open
// moves it in by whole modules). Calculated and printed in every print
// type, it says what it says where it stands: the combined run's findings
// and every report line, line for line, with no line excepted (the report
// prints positions from axis 0).
//
// The table CI walks takes each of the offsets 0.001, 0.455, 0.91 and 2.73
// once on every path, and every file path in both directions at once; the
// full table, every offset in X, in Y and in both on every path, is
//   ZEL_MOVED_FULL=1 build/test_report --gtest_filter='MovedHouseTest.*'
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "cad/jiku_frame.h"
#include "common/numrules.h"
#include "document/plan_move.h"
#include "editor/bulk_commands.h"
#include "editor/house_move.h"
#include "model/axis_coord.h"
#include "model/member_text.h"
#include "page_guard_run.h"
#include "project/project_file.h"

namespace zel::test {
namespace {

namespace fs = std::filesystem;

std::string Source() { return std::string(ZEL_TEST_DATA) + "/../.."; }

// ---- the houses -------------------------------------------------------------

bool ProjectExtension(const fs::path& p) {
    const std::string e = p.extension().string();
    return e == ".vqh" || e == ".zah" || e == ".hai";
}

// Every project file of the samples and of tests/data, by path.
std::vector<std::string> ProjectFiles() {
    std::vector<std::string> files;
    for (const auto& e : fs::directory_iterator(Source() + "/sample"))
        if (e.is_regular_file() && ProjectExtension(e.path())) files.push_back(e.path().string());
    for (const auto& e : fs::recursive_directory_iterator(ZEL_TEST_DATA))
        if (e.is_regular_file() && ProjectExtension(e.path())) files.push_back(e.path().string());
    std::sort(files.begin(), files.end());
    return files;
}

// ---- a project file moved as a whole, as a user's file would be -------------

std::vector<std::string> Lines(const std::string& bytes) {
    std::vector<std::string> lines;
    for (size_t b = 0; b < bytes.size();) {
        size_t e = bytes.find("\r\n", b);
        if (e == std::string::npos) e = bytes.size();
        lines.push_back(bytes.substr(b, e - b));
        b = e + 2;
    }
    return lines;
}

// The keys of the records outside the member part that hold plan positions,
// as this shifter moves them.
const std::set<std::string> kPlacedKeys = {"VQGIRD", "WINDBEAM", "KISO2", "VQCOLMNG", "JIKUDATA"};

// A member section's kind by its record key ("COLM-F"); 0 for none.
int SectionKind(const std::string& key) {
    for (int k = 1; k <= kind::kMaxKind; ++k) {
        const char* name = MemberKindInfoOf(k).key;
        if (name && *name && key == std::string(name) + "-F") return k;
    }
    return 0;
}

class FileShift {
public:
    FileShift(double dx, double dy) : d_{dx, dy} {}

    // Every plan coordinate of the file through visit_; the file with what
    // it left.
    std::string Each(const std::string& bytes) {
        std::string out, key;
        for (const std::string& line : Lines(bytes)) {
            const size_t eq = line.find('=');
            if (eq == std::string::npos) {
                out += line + "\r\n";
                continue;
            }
            const std::string k = TrimText(line.substr(0, eq));
            if (!k.empty()) key = k;
            // "KEY =" or "KEY = " before the value, kept as written.
            size_t at = eq + 1;
            while (at < line.size() && line[at] == ' ') ++at;
            std::vector<std::string> f = SplitFields(line.substr(at));
            Line(key, f);
            std::string value;
            for (size_t i = 0; i < f.size(); ++i) value += (i ? "," : "") + f[i];
            out += line.substr(0, at) + value + "\r\n";
        }
        return out;
    }

    // The file moved by (dx, dy).
    std::string Moved(const std::string& bytes) {
        visit_ = [this](int d, double v) { return v + d_[static_cast<size_t>(d)]; };
        return Each(bytes);
    }

    // The lowest and highest member coordinate by direction.
    void Extent(const std::string& bytes, std::array<double, 2>& lo, std::array<double, 2>& hi) {
        lo = {1e9, 1e9};
        hi = {-1e9, -1e9};
        membersOnly_ = true;
        visit_ = [&](int d, double v) {
            lo[static_cast<size_t>(d)] = std::min(lo[static_cast<size_t>(d)], v);
            hi[static_cast<size_t>(d)] = std::max(hi[static_cast<size_t>(d)], v);
            return v;
        };
        Each(bytes);
        membersOnly_ = false;
    }

    std::set<std::string> keysMoved;

private:
    void Field(std::string& f, int d) {
        const double v = Val(f);
        const double to = visit_(d, v);
        if (to == v) return;
        f = ShortestText(static_cast<float>(RoundHalfEven(to, 4)));
    }
    void Segment(std::vector<std::string>& f, size_t at, const std::string& key) {
        if (membersOnly_ || f.size() < at + 4) return;
        for (size_t i = 0; i < 4; ++i) Field(f[at + i], static_cast<int>(i % 2));
        keysMoved.insert(key);
    }

    void Line(const std::string& key, std::vector<std::string>& f) {
        if (const int k = SectionKind(key); k != 0 && k != kind::kYanemem) {
            if (IsPlainKind(k)) {
                if (f.size() < 9) return;
                const double x1 = Val(f[2]);
                if (!(x1 > 0 && x1 < 999)) return;  // empty or deleted
                Field(f[2], 0);
                Field(f[3], 1);
                if (!IsPointMemberKind(k)) {
                    Field(f[4], 0);
                    Field(f[5], 1);
                }
            } else {
                if (f.size() < 33) return;
                const double x0 = Val(f[11]);
                if (!(x0 > 0 && x0 < 999)) return;
                if (!membersOnly_) {
                    Field(f[9], 0);
                    Field(f[10], 1);
                }
                for (size_t v = 0; v < 7 && Val(f[11 + 3 * v]) != 0; ++v) {
                    Field(f[11 + 3 * v], 0);
                    Field(f[12 + 3 * v], 1);
                }
            }
            return;
        }
        if (membersOnly_) return;
        if (key == "OFFSET" && f.size() >= 2) {
            Field(f[0], 0);
            Field(f[1], 1);
        } else if (key == "XHOJYO" || key == "YHOJYO") {
            for (std::string& v : f)
                if (Val(v) != 0) Field(v, key[0] == 'X' ? 0 : 1);
        } else if (key == "VQGIRD") {
            Segment(f, 2, key);
        } else if (key == "WINDBEAM") {
            Segment(f, 8, key);
        } else if (key == "KISO2") {
            const std::string kind = TrimText(f[0]);
            if (kind == "3" || kind == "4") Segment(f, 2, key);
        } else if (key == "VQCOLMNG" && f.size() >= 25) {
            if (Val(f[23]) != 0 || Val(f[24]) != 0) {
                Field(f[23], 0);
                Field(f[24], 1);
                keysMoved.insert(key);
            }
        } else if (key == "JIKUDATA") {
            for (std::string& e : f) {
                JikuLine l;
                if (!JikuLineParse(TrimText(e), l)) continue;
                const auto to = [&](int d, float v) {
                    return static_cast<float>(RoundHalfEven(visit_(d, v), 4));
                };
                e = l.kind == 'Z' ? JikuDiagonalLabel(to(0, l.x1), to(1, l.y1), to(0, l.x2),
                                                      to(1, l.y2))
                                  : JikuLineLabel(l.kind, to(l.kind == 'X' ? 0 : 1, l.position));
                keysMoved.insert(key);
            }
        }
    }

    std::array<double, 2> d_;
    std::function<double(int, double)> visit_;
    bool membersOnly_ = false;
};

// ---- the report -------------------------------------------------------------

struct Printed {
    EveryPrintTypeRun::Documents docs;
    std::string asked;      // the findings and boxes of the run
    std::string moveBox;    // what the open said of its move
    std::string folder;
};

// Every text of every page, each with its document's label; the folder of
// the project left out.
std::vector<std::string> Texts(const Printed& p) {
    std::vector<std::string> all;
    for (const auto& [type, doc] : p.docs)
        for (const PrintPage& page : doc.pages)
            for (std::string t : PageTexts(page)) {
                for (size_t at; (at = t.find(p.folder)) != std::string::npos;)
                    t.replace(at, p.folder.size(), "");
                all.push_back(type + "| " + t);
            }
    return all;
}

std::string Unplaced(std::string t, const std::string& folder) {
    for (size_t at; (at = t.find(folder)) != std::string::npos;) t.replace(at, folder.size(), "");
    return t;
}

enum class Path { kOpen, kSession, kSessionSaved, kFarEdge, kBeyondEdge, kLowest, kFarOut, kOddOut };

const char* PathName(Path p) {
    switch (p) {
        case Path::kOpen:
            return "opened outside";
        case Path::kSession:
            return "ｵﾌｾｯﾄ変更";
        case Path::kSessionSaved:
            return "ｵﾌｾｯﾄ変更, saved, reopened";
        case Path::kFarEdge:
            return "file at the far edge";
        case Path::kBeyondEdge:
            return "file beyond the far edge";
        case Path::kLowest:
            return "file onto the lowest position";
        case Path::kFarOut:
            return "file 900 m out";
        case Path::kOddOut:
            return "file 123.456 m out";
    }
    return "";
}

struct Move {
    Path path;
    double offset;  // the new origin of ｵﾌｾｯﾄ変更 (the open's path: the same place)
    bool x, y;
};

std::string MoveName(const Move& m) {
    std::string s = PathName(m.path);
    if (m.path == Path::kOpen || m.path == Path::kSession || m.path == Path::kSessionSaved)
        s += " to " + ShortestText(static_cast<float>(m.offset));
    return s + (m.x && m.y ? " in X and Y" : m.x ? " in X" : " in Y");
}

// The moves walked: every path with every offset in X, in Y and in both
// (full), or each offset once and the file paths in both directions (CI).
std::vector<Move> Moves(bool full) {
    std::vector<Move> moves;
    const double offsets[] = {0.001, 0.455, 0.91, 1.365, 2.73};
    const std::array<std::pair<bool, bool>, 3> ways = {{{true, false}, {false, true}, {true, true}}};
    for (Path p : {Path::kOpen, Path::kSession, Path::kSessionSaved}) {
        if (full) {
            for (double o : offsets)
                for (const auto& [x, y] : ways) moves.push_back({p, o, x, y});
        } else {
            moves.push_back({p, 0.001, false, true});
            moves.push_back({p, 0.455, true, false});
            moves.push_back({p, 0.91, true, true});
            moves.push_back({p, 2.73, true, true});
        }
    }
    for (Path p : {Path::kFarEdge, Path::kBeyondEdge, Path::kLowest, Path::kFarOut, Path::kOddOut}) {
        if (full) {
            for (const auto& [x, y] : ways) moves.push_back({p, 0, x, y});
        } else {
            moves.push_back({p, 0, true, true});
        }
    }
    return moves;
}

class MovedHouseTest : public ::testing::Test {
protected:
    // The house copied into a folder of its own (the same name: a page that
    // names the file names it alike) and printed.
    std::string Place(const std::string& house, const std::string& bytes) {
        const std::string folder = work.File("h" + std::to_string(runs_++));
        fs::create_directories(folder);
        const std::string file = folder + "/" + fs::path(house).filename().string();
        WriteFileBytes(file, bytes);
        return file;
    }

    Printed Finish(EveryPrintTypeRun& run, const std::string& file, EveryPrintTypeRun::Documents docs) {
        Printed p;
        p.docs = std::move(docs);
        p.folder = fs::path(file).parent_path().string();
        std::string all = run.AskedAll();
        // The open's box of its own move is the path's, not the house's.
        for (const auto& a : run.messages->asked())
            if (a.text.find("移動しました（ﾓｼﾞｭｰﾙ単位の移動") != std::string::npos) {
                p.moveBox += a.text;
                const std::string line = a.title + ": " + a.text + "\n";
                for (size_t at; (at = all.find(line)) != std::string::npos;)
                    all.erase(at, line.size());
            }
        p.asked = Unplaced(all, p.folder);
        Dump(p);
        return p;
    }

    // ZEL_MOVED_DUMP=<folder>: the texts and findings of every print, to
    // compare a move that differs by eye.
    void Dump(const Printed& p) {
        const char* dir = std::getenv("ZEL_MOVED_DUMP");
        if (!dir || !*dir) return;
        std::string text = p.asked + "\n====\n";
        for (const std::string& t : Texts(p)) text += t + "\n";
        WriteFileBytes(std::string(dir) + "/" + std::to_string(dumps_++) + " " + dumpName_ + ".txt",
                       text);
    }

    Printed PrintFile(const std::string& file) {
        EveryPrintTypeRun run(Source(), work.path());
        EXPECT_TRUE(run.loaded);
        run.expectPrinted = false;
        auto docs = run.Print(file);
        return Finish(run, file, std::move(docs));
    }

    // ｵﾌｾｯﾄ変更 to the offsets; "" when the command refused (what it said).
    std::optional<Printed> PrintOffset(const std::string& file, const Move& m, std::string& refused) {
        EveryPrintTypeRun run(Source(), work.path());
        EXPECT_TRUE(run.loaded);
        run.expectPrinted = false;
        CurrentAppType = 0;
        EXPECT_EQ(run.w->AppFileOpen(file), 1) << file;
        run.messages->Clear();
        const std::string o = ShortestText(static_cast<float>(m.offset));
        run.messages->QueueInput(m.x ? o : "");
        run.messages->QueueInput(m.y ? o : "");
        OffsetChangeCommand(*run.w);
        if (gModel.DataChangedState != 2) {
            refused = run.AskedAll();
            return std::nullopt;
        }
        EXPECT_EQ(run.AskedAll(), "");
        run.messages->Clear();
        if (m.path == Path::kSessionSaved) {
            run.w->MenuClick("mnuFileSave");
            EXPECT_EQ(gModel.DataChangedState, 0) << run.AskedAll();
            run.messages->Clear();
            return Finish(run, file, run.Print(file));
        }
        return Finish(run, file, run.PrintOpen());
    }

    // The move through a file: how far the file moves by direction.
    std::array<double, 2> FileShiftOf(const std::string& bytes, const Move& m) {
        std::array<double, 2> lo{}, hi{}, s{};
        FileShift(0, 0).Extent(bytes, lo, hi);
        const double module = 0.91;
        for (size_t d = 0; d < 2; ++d) {
            if (!(d == 0 ? m.x : m.y)) continue;
            const double origin = d == 0 ? originX_ : originY_;
            switch (m.path) {
                case Path::kOpen: {
                    // Where ｵﾌｾｯﾄ変更 puts it, whole modules lower, out of
                    // the range: the open brings it back.
                    // (On x = 0 a registered beam's line reads as no
                    // record; y = 0 is the older offset change's case.)
                    double shift = m.offset - origin;
                    while (lo[d] + shift > (d == 0 ? -0.0005 : 0.0)) shift -= module;
                    s[d] = shift;
                    break;
                }
                case Path::kFarEdge:
                    s[d] = std::floor((99.999 - hi[d]) * 1000) / 1000;
                    break;
                case Path::kBeyondEdge:
                    s[d] = std::floor((100.5 - hi[d]) * 1000) / 1000;
                    break;
                case Path::kLowest:
                    s[d] = 0.001 - lo[d];
                    break;
                case Path::kFarOut:
                    s[d] = 900;
                    break;
                case Path::kOddOut:
                    s[d] = 123.456;
                    break;
                default:
                    break;
            }
        }
        return s;
    }

    // The origin of the house's file (two modules when it has none).
    void OriginRead(const std::string& bytes) {
        originX_ = originY_ = 1.82;
        for (const std::string& line : Lines(bytes))
            if (line.starts_with("OFFSET =")) {
                const std::vector<std::string> f = SplitFields(line.substr(8));
                if (f.size() >= 2) {
                    originX_ = Val(f[0]);
                    originY_ = Val(f[1]);
                }
            }
    }

    void ExpectSame(const Printed& standing, const Printed& moved) {
        ASSERT_EQ(moved.docs.size(), standing.docs.size()) << moved.asked;
        for (size_t i = 0; i < moved.docs.size(); ++i) {
            EXPECT_EQ(moved.docs[i].first, standing.docs[i].first);
            EXPECT_EQ(moved.docs[i].second.pages.size(), standing.docs[i].second.pages.size())
                << moved.docs[i].first;
        }
        EXPECT_EQ(moved.asked, standing.asked);
        const std::vector<std::string> a = Texts(standing), b = Texts(moved);
        ASSERT_EQ(b.size(), a.size());
        int differ = 0;
        for (size_t i = 0; i < a.size(); ++i)
            if (a[i] != b[i] && ++differ <= 12)
                ADD_FAILURE() << "after:    " << (i > 0 ? a[i - 1] : "") << "\nstanding: " << a[i]
                              << "\nmoved:    " << b[i];
        EXPECT_EQ(differ, 0) << "report lines that differ";
    }

    // The bytes of a house that calculates: it opens, with members. A house
    // whose open names lines walks as its first save, which opens without a
    // word, as the moved house saved and opened again does. None for any
    // other.
    std::optional<std::string> Calculating(const std::string& house) {
        EveryPrintTypeRun run(Source(), work.path());
        CurrentAppType = 0;
        const std::string bytes = ReadFileBytes(house), file = Place(house, bytes);
        if (run.w->AppFileOpen(file) != 1 || MemberTotalCount(0) == 0) return std::nullopt;
        if (Document()->ReadWarnings().empty()) return bytes;
        std::string saved = file;
        if (Document()->Save(saved) != -1) return std::nullopt;
        return ReadFileBytes(saved);
    }

    void Walk(const std::string& house, const std::vector<Move>& moves) {
        const std::optional<std::string> calculating = Calculating(house);
        if (!calculating) return;
        const std::string& bytes = *calculating;
        dumpName_ = fs::path(house).filename().string() + " standing";
        const Printed standing = PrintFile(Place(house, bytes));
        // A house whose report stops before its pages does not calculate.
        if (standing.docs.empty()) return;
        ++houses_;
        names_ += fs::path(house).filename().string() + " ";
        OriginRead(bytes);
        for (const Move& m : moves) {
            SCOPED_TRACE(fs::path(house).filename().string() + ": " + MoveName(m));
            const std::string name = fs::path(house).filename().string();
            dumpName_ = name + " " + MoveName(m);
            std::optional<Printed> moved;
            if (m.path == Path::kSession || m.path == Path::kSessionSaved) {
                std::string refused;
                moved = PrintOffset(Place(house, bytes), m, refused);
                if (!moved) {
                    // Only a part of the house before axis 0 keeps it from
                    // the lowest offsets: said, and nothing moved.
                    EXPECT_NE(refused.find("ｵﾌｾｯﾄを変更できません。"), std::string::npos)
                        << refused;
                    refusals_.push_back(name + ": " + MoveName(m));
                    continue;
                }
            } else {
                const std::array<double, 2> s = FileShiftOf(bytes, m);
                const std::string file = Place(house, FileShift(s[0], s[1]).Moved(bytes));
                if (const char* dir = std::getenv("ZEL_MOVED_DUMP"); dir && *dir)
                    fs::copy_file(file, std::string(dir) + "/" + dumpName_ + ".vqh",
                                  fs::copy_options::overwrite_existing);
                moved = PrintFile(file);
                // The open moved what lay outside, and said so.
                if (m.path != Path::kFarEdge && m.path != Path::kLowest) {
                    EXPECT_NE(moved->moveBox, "") << moved->asked;
                }
            }
            ++walked_;
            ExpectSame(standing, *moved);
        }
    }

    TempDir work;
    int runs_ = 0;
    int houses_ = 0, walked_ = 0;
    std::vector<std::string> refusals_;
    std::string names_, dumpName_;
    int dumps_ = 0;
    double originX_ = 1.82, originY_ = 1.82;
};

TEST_F(MovedHouseTest, EveryHouseSaysTheSameWhereverItStands) {
    const char* full = std::getenv("ZEL_MOVED_FULL");
    const std::vector<Move> moves = Moves(full && *full == '1');
    // ZEL_MOVED_HOUSE=<file name>: that house alone, to look at one.
    const char* only = std::getenv("ZEL_MOVED_HOUSE");
    for (const std::string& house : ProjectFiles())
        if (!only || !*only || fs::path(house).filename() == only) Walk(house, moves);
    if (only && *only) return;
    // Both samples and the houses of tests/data that calculate.
    EXPECT_GE(houses_, 5);
    std::string refused;
    for (const std::string& r : refusals_) refused += r + "\n";
    RecordProperty("houses", houses_);
    RecordProperty("moves", walked_);
    std::printf("[ moved ] %d houses (%s), %d moves walked; refused by ｵﾌｾｯﾄ変更:\n%s", houses_,
                names_.c_str(), walked_, refused.c_str());
}

// ---- each quantity, far out --------------------------------------------------

// A line of a quantity worked out from positions, as the house prints it
// where it stands (the hand calculation beside it), and a placement where
// the step of a single is largest that put it on the other side of its last
// digit while positions were taken from axis 0 in single precision.
struct QuantityLine {
    const char* quantity;
    const char* house;  // under sample/ or tests/data/report
    Path path;          // kFarEdge: the far side at 99.999 m; kFarOut: 900 m out
    const char* line;   // "<print type>| <text>", the text trimmed
    // A line of the house's file given another text first ("" none).
    const char* fileLine = "";
    const char* asLine = "";
};
const QuantityLine kQuantityLines[] = {
    // W = 640 * 7.28 * 5.46 = 25439.2 -> 25439 N at 5.46 / 2 = 2.730 m:
    // 25439 * 2.73 = 69448.47 -> 69448.
    {"moment arm of a weight", "sample_2.vqh", Path::kFarOut,
     "一貫印刷| ﾔﾈ(1)            640       7.280       5.460                   25439       2.730       "
     "69448"},
    // The storey's moments over its weight, every weight of this house
    // centred on Y 2.73.
    {"centre of weight", "sample_2.vqh", Path::kFarOut,
     "一貫印刷| gy = 369646 / 135401 = 2.730"},
    // Ld = 4.0 * 1.82 = 7.28 at X = 7.28: Ld * X = 52.9984 -> 52.998,
    // Ld * X^2 = 385.83 -> 386.
    {"moment arm of a wall line", "sample_2.vqh", Path::kFarOut,
     "一貫印刷| X8:4.0 * 1.820                                                 =   7.280    7.280   "
     "52.998        386  1.000  1.000"},
    {"centre of rigidity", "sample_2.vqh", Path::kFarOut,
     "一貫印刷| 剛心         Ly = 54.655 / 20.020 = 2.730                  Lx = 52.998 / 14.560 = "
     "3.640"},
    // Qw = 8676 N at g = 2.730 m: 23685.48 -> 23685.
    {"moment arm of a wind item", "sample_3.vqh", Path::kFarEdge,
     "一貫印刷| ｶﾍﾞ                  1.850  1.012   0.765   5.460   1.450   1.450   7.917    8676   "
     "2.730   23685"},
    {"centre of wind", "sample_3.vqh", Path::kFarEdge, "一貫印刷| gy = 129154 / 47310 = 2.730"},
    // The section between the axes 7.28 m apart: Q1' = -10799, Q2' = 10800
    // cross zero at x0 = 7.28 * 10799 / 21599; M0 = -10799 * x0 / 2 =
    // -19653.27004 over the joint depth 5.46 is 3599.500008 -> 3600.
    {"span from the axes", "sample_2.vqh", Path::kFarOut, "一貫印刷| 3600"},
    // Column 3 of the long side: half of 1.82 and half of 1.365 to its
    // neighbours, 0.91 + 0.6825 = 1.5925 -> 1.592 (a half, to even).
    {"footing half-span", "small_house.vqh", Path::kFarEdge,
     "一貫印刷| No. 3       3837   1.592   0.002     ---     ---   18047   0.006   12363   0.004     "
     "---     ---"},
    // A quarter of the depth 2.73 from Y0: 0.6825, cut at 0.682 (a half, to
    // even); 3.64 * 0.682 = 2.48248 -> 2.482; 0.15 * 2.482 = 0.3723 ->
    // 0.372.
    {"quarter-zone depth", "small_house.vqh", Path::kFarEdge,
     "在来型印刷| ゾーン面積  3.640 * 0.682 = 2.482"},
    {"quarter-zone depth", "small_house.vqh", Path::kFarEdge,
     "在来型印刷| 必要壁量　  0.15 * 2.482 = 0.372"},
    // The south wall of the second storey with its top at 0.294 m at X0,
    // below the storey's mid-height 1.4 m, rising to 2.7 m at X8 (7.28 m
    // along): its lower band loses the triangle from X0 to where the top
    // meets mid-height, h = 0.294 - 2.8 + 1.4 = -1.106, a = 1.106 * 7.28 /
    // (2.7 - 0.294) = 3.3465004 -> 3.347 (at the far edge a length taken
    // from the positions in single precision, 7.2799988, gives 3.346);
    // 3.347 * 1.106 / 2 * 640 = 1184.57 -> 1185 N off at a / 3 = 1.116 m
    // from X0: -1185 * 1.116 = -1322.46 -> -1322.
    {"cut-off triangle of a wall's band", "sample_2.vqh", Path::kFarEdge,
     "一貫印刷| 640      -3.347      -1.106       0.000       -1185       1.116       -1322",
     "WALL-F =2,3,1.82,1.82,9.1,1.82,1,2.8,2.8,0,0,0",
     "WALL-F =2,3,1.82,1.82,9.1,1.82,1,0.294,2.7,0,0,0"},
};

int LinesLike(const std::vector<std::string>& texts, const std::string& line) {
    return static_cast<int>(std::count_if(texts.begin(), texts.end(), [&](const std::string& t) {
        const size_t bar = t.find("| ");
        return bar != std::string::npos &&
               t.substr(0, bar + 2) + TrimText(t.substr(bar + 2)) == line;
    }));
}

TEST_F(MovedHouseTest, EachQuantityPrintsWhereTheStepIsLargestAsAtAxisZero) {
    // The reports by house, where it stands and placed.
    std::map<std::string, std::vector<std::string>> printed;
    const auto texts = [&](const QuantityLine& q,
                           std::optional<Path> path) -> const std::vector<std::string>& {
        const std::string house = q.house;
        const std::string key =
            house + " " + q.asLine + " " + (path ? PathName(*path) : "standing");
        if (auto it = printed.find(key); it != printed.end()) return it->second;
        const std::string file =
            Source() + (house.starts_with("sample_") ? "/sample/" : "/tests/data/report/") + house;
        std::string bytes = ReadFileBytes(file);
        if (*q.fileLine) {
            const size_t at = bytes.find(q.fileLine);
            EXPECT_NE(at, std::string::npos) << q.fileLine;
            if (at != std::string::npos)
                bytes.replace(at, std::string_view(q.fileLine).size(), q.asLine);
        }
        std::string placed = bytes;
        if (path) {
            OriginRead(bytes);
            const std::array<double, 2> s = FileShiftOf(bytes, Move{*path, 0, true, true});
            placed = FileShift(s[0], s[1]).Moved(bytes);
        }
        return printed[key] = Texts(PrintFile(Place(house, placed)));
    };
    for (const QuantityLine& q : kQuantityLines) {
        SCOPED_TRACE(std::string(q.quantity) + ", " + q.house + " " + PathName(q.path));
        const int standing = LinesLike(texts(q, std::nullopt), q.line);
        EXPECT_GE(standing, 1) << "where it stands: " << q.line;
        EXPECT_EQ(LinesLike(texts(q, q.path), q.line), standing) << q.line;
    }
}

// One rule for a polygon's area on every move, as the open's move keeps
// it: on 建物全体移動 to where the step of a single is largest the area
// the file holds stays to the bit and the centre goes along. Worked out
// again from the corners there, in single precision, the area differs in
// its last digits.
TEST_F(MovedHouseTest, APolygonKeepsItsStoredAreaWhenTheHouseMoves) {
    const std::string bytes = ReadFileBytes(Source() + "/tests/data/report/polygon_house.vqh");
    // The chamfered floor: 3.64 * 2.73 - 0.91 * 0.91 / 2 = 9.52315 m², its
    // centre (3.7059, 3.1388) as the file holds it.
    constexpr float area = 9.52315f;
    EveryPrintTypeRun run(Source(), work.path());
    CurrentAppType = 0;
    ASSERT_EQ(run.w->AppFileOpen(Place("polygon_house.vqh", bytes)), 1);
    const PolyRec before = gMembers.polys[kind::kEyuka3].At(1, 1);
    EXPECT_EQ(before.area, area);
    // The far corner from 5.46 to 99.89 m.
    constexpr float d = 94.43f;
    ASSERT_EQ(HouseMoveExec(d, d, CoordTransform::kMove, 0), 6);
    const PolyRec after = gMembers.polys[kind::kEyuka3].At(1, 1);
    EXPECT_EQ(after.area, area);
    EXPECT_EQ(RoundHalfEven(static_cast<double>(after.gx) - before.gx, 4), RoundHalfEven(d, 4));
    EXPECT_EQ(RoundHalfEven(static_cast<double>(after.gy) - before.gy, 4), RoundHalfEven(d, 4));
}

// The same rule on the open's move: the file written 900 m out, which the
// open brings in by whole modules, holds the area 9.52315 and the centre
// 1.8859 and 1.3188 from the first corner (3.7059 - 1.82, 3.1388 - 1.82);
// the open keeps them as the file holds them.
TEST_F(MovedHouseTest, APolygonKeepsItsStoredAreaWhenTheOpenMovesIt) {
    const std::string bytes = ReadFileBytes(Source() + "/tests/data/report/polygon_house.vqh");
    OriginRead(bytes);
    for (Path path : {Path::kFarOut, Path::kOddOut, Path::kBeyondEdge}) {
        SCOPED_TRACE(PathName(path));
        const std::array<double, 2> s = FileShiftOf(bytes, Move{path, 0, true, true});
        EveryPrintTypeRun run(Source(), work.path());
        CurrentAppType = 0;
        const std::string file = Place("polygon_house.vqh", FileShift(s[0], s[1]).Moved(bytes));
        ASSERT_EQ(run.w->AppFileOpen(file), 1);
        const PolyRec r = gMembers.polys[kind::kEyuka3].At(1, 1);
        EXPECT_EQ(r.area, 9.52315f);
        EXPECT_EQ(RoundHalfEven(static_cast<double>(r.gx) - r.x[0], 4), 1.8859);
        EXPECT_EQ(RoundHalfEven(static_cast<double>(r.gy) - r.y[0], 4), 1.3188);
    }
}

// The shifter above moves in a file what the document's move takes along:
// a record kind added to the one table is added here too.
TEST(MovedHouseShift, MovesTheRecordsTheDocumentMoves) {
    std::set<std::string> table;
    for (const PlacedRecordKind& k : PlacedRecordKinds())
        if (!k.fromAxisZero) table.insert(std::string(k.key));
    EXPECT_EQ(table, kPlacedKeys);
}

// The plan holds no point at y = 0, where the checks would read a wall line
// as none: the offset that would put the south walls there, or within the
// millimetre the axes are kept to, is refused and changes nothing.
TEST(MovedSampleTest, OffsetOntoTheLowerEdgeIsRefused) {
    TempDir work;
    for (const char* sample : {"sample_2.vqh", "sample_3.vqh"})
        for (const char* y : {"0", "0.0004"}) {
            SCOPED_TRACE(std::string(sample) + " " + y);
            EveryPrintTypeRun run(Source(), work.path());
            const std::string file = work.File(sample);
            fs::copy_file(Source() + "/sample/" + sample, file,
                          fs::copy_options::overwrite_existing);
            CurrentAppType = 0;
            ASSERT_EQ(run.w->AppFileOpen(file), 1) << file;
            run.messages->Clear();
            run.messages->QueueInput("");
            run.messages->QueueInput(y);
            OffsetChangeCommand(*run.w);
            std::string box;
            for (const auto& a : run.messages->asked()) box += a.text;
            EXPECT_NE(box.find("ｵﾌｾｯﾄを変更できません。"), std::string::npos) << box;
            EXPECT_NE(box.find("が作図範囲の外になります（Y = "), std::string::npos) << box;
            EXPECT_FLOAT_EQ(gModel.AxisOrigin[1], 1.82f);
            EXPECT_EQ(gModel.DataChangedState, 0);
        }
}

}  // namespace
}  // namespace zel::test
