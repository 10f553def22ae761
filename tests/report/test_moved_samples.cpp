// A house is the same house wherever the plan holds it. Every project that
// calculates, found by walking tests/data and the shipped samples, is moved
// through each path that moves a house without asking the user to set data
// again: written to a file outside the store's range and opened (the open's
// own move), ｵﾌｾｯﾄ変更 in the session, ｵﾌｾｯﾄ変更 then save and reopen, and
// through a file to the range's far edge, beyond it, and onto the lowest
// position the store holds. Calculated and printed in every print type, it
// says what it says where it stands: the combined run's findings and every
// report line, line for line (the report prints positions from axis 0).
//
// The table CI walks takes three offsets for each house and path (and the
// edges in both directions); ZEL_MOVED_FULL=1 walks every offset in X, in Y
// and in both.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "cad/jiku_frame.h"
#include "common/numrules.h"
#include "document/plan_move.h"
#include "editor/bulk_commands.h"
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

enum class Path { kOpen, kSession, kSessionSaved, kFarEdge, kBeyondEdge, kLowest };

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
// (full), or three offsets each in one of them (CI).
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
            moves.push_back({p, 2.73, true, true});
        }
    }
    for (Path p : {Path::kFarEdge, Path::kBeyondEdge, Path::kLowest}) {
        if (full) {
            for (const auto& [x, y] : ways) moves.push_back({p, 0, x, y});
        } else {
            moves.push_back({p, 0, true, true});
        }
    }
    return moves;
}

// A line of a moved house's report that may print otherwise, and why: a
// value worked out from absolute positions in single precision that lies at
// a half of its last digit (near the range's far edge, within the step of a
// single there). Each is named by its house and the line as the house
// prints it where it stands.
struct Named {
    const char* house;  // the file name
    const char* line;   // the whole line, as the house standing prints it, trimmed
    const char* cause;
};
// The joint tension of the diaphragm check: Tn = |M'| / Lh with
// M' = M - Me * x / S, the span S taken from the absolute positions of the
// first and last axis.
constexpr const char* kTn = "Tn of the last wall line lies at a half newton";
// The strip footing's length L runs to the middle between neighbouring
// columns, from their absolute positions: 1.5925 m.
constexpr const char* kFootingL = "footing length L of 1.5925 m";
// The quarter zones of the wall-balance check are a quarter of the depth
// taken from absolute positions: 2.73 / 4 = 0.6825 m, and what follows.
constexpr const char* kQuarter = "quarter-zone depth of 0.6825 m";
// A wind item's centre is held as an absolute position: its moment
// Qw * g' with g' taken back from the origin near 95 m lies within a
// single's step of a half (23685.48).
constexpr const char* kWindMoment = "wind moment near a half, centre taken back from 95 m";
const Named kNamed[] = {
    {"sample_2.vqh", "3599", kTn},
    {"sample_2_gable_walls.vqh", "3599", kTn},
    {"placed_records.vqh", "3599", kTn},
    {"sample_3.vqh", "3789", kTn},
    {"sample_3.vqh", "2825", kTn},
    {"long_house.vqh", "19753", kTn},
    {"long_house.vqh", "9523", kTn},
    {"small_house.vqh", "438", kTn},
    {"small_house.vqh",
     "No. 1       3837   1.592   0.002     ---     ---   18047   0.006     ---     ---   18047   "
     "0.006",
     kFootingL},
    {"small_house.vqh",
     "No. 3       3837   1.593   0.002     ---     ---   18047   0.006   12363   0.004     ---     "
     "---",
     kFootingL},
    {"small_house.vqh",
     "No. 6       3837   1.592   0.002   12363   0.004     ---     ---     ---     ---   18047   "
     "0.006",
     kFootingL},
    {"small_house.vqh",
     "No. 8       3837   1.592   0.002   12363   0.004     ---     ---   12363   0.004     ---     "
     "---",
     kFootingL},
    {"small_house.vqh", "0.682", kQuarter},
    {"small_house.vqh", "0.683", kQuarter},
    {"small_house.vqh", "ゾーン面積  3.640 * 0.682 = 2.482", kQuarter},
    {"small_house.vqh", "ゾーン面積  3.640 * 0.683 = 2.486", kQuarter},
    {"small_house.vqh", "必要壁量　  0.15 * 2.482 = 0.372", kQuarter},
    {"small_house.vqh", "必要壁量　  0.15 * 2.486 = 0.373", kQuarter},
    {"small_house.vqh", "壁量充足率  7.280 / 0.372 = 19.554 > 1.0", kQuarter},
    {"small_house.vqh", "壁量充足率  7.280 / 0.373 = 19.523 > 1.0", kQuarter},
    {"sample_3.vqh",
     "ｶﾍﾞ                  1.850  1.012   0.765   5.460   1.450   1.450   7.917    8676   2.730   "
     "23685",
     kWindMoment},
    {"sample_3.vqh", "17053           46554", kWindMoment},
    {"sample_3.vqh", "1F  15.561   17053           46554", kWindMoment},
    {"sample_3.vqh", "1F Total  30.849   47310          129154", kWindMoment},
    {"sample_3.vqh", "gy = 129154 / 47310 = 2.730", kWindMoment},
};

bool NamedLine(const std::string& house, const std::string& standing) {
    const size_t bar = standing.find("| ");
    const std::string line = TrimText(bar == std::string::npos ? standing : standing.substr(bar + 2));
    for (const Named& n : kNamed)
        if (house == n.house && line == n.line) return true;
    return false;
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

    void ExpectSame(const std::string& house, const Printed& standing, const Printed& moved) {
        ASSERT_EQ(moved.docs.size(), standing.docs.size()) << moved.asked;
        for (size_t i = 0; i < moved.docs.size(); ++i) {
            EXPECT_EQ(moved.docs[i].first, standing.docs[i].first);
            EXPECT_EQ(moved.docs[i].second.pages.size(), standing.docs[i].second.pages.size())
                << moved.docs[i].first;
        }
        EXPECT_EQ(moved.asked, standing.asked);
        const std::vector<std::string> a = Texts(standing), b = Texts(moved);
        ASSERT_EQ(b.size(), a.size());
        int shown = 0;
        for (size_t i = 0; i < a.size(); ++i)
            if (a[i] != b[i] && !NamedLine(house, a[i]) && ++shown <= 12)
                ADD_FAILURE() << "standing: " << a[i] << "\nmoved:    " << b[i];
    }

    // A house that calculates: it opens, with members.
    bool Calculates(const std::string& house, const std::string& bytes) {
        EveryPrintTypeRun run(Source(), work.path());
        CurrentAppType = 0;
        return run.w->AppFileOpen(Place(house, bytes)) == 1 && MemberTotalCount(0) > 0;
    }

    void Walk(const std::string& house, const std::vector<Move>& moves) {
        const std::string bytes = ReadFileBytes(house);
        if (!Calculates(house, bytes)) return;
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
            ExpectSame(name, standing, *moved);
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
    for (const std::string& house : ProjectFiles()) Walk(house, moves);
    // Both samples and the houses of tests/data that calculate.
    EXPECT_GE(houses_, 5);
    std::string refused;
    for (const std::string& r : refusals_) refused += r + "\n";
    RecordProperty("houses", houses_);
    RecordProperty("moves", walked_);
    std::printf("[ moved ] %d houses (%s), %d moves walked; refused by ｵﾌｾｯﾄ変更:\n%s", houses_,
                names_.c_str(), walked_, refused.c_str());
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
