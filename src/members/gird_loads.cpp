// Loads of a beam span or cantilever, read from the load work files of the
// vertical load tracing: every record the tracing put on the span becomes a
// distributed or point-load row of its load case.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <system_error>
#include <unordered_map>
#include <utility>

#include "common/app_folders.h"
#include "common/mended_finding.h"
#include "common/numrules.h"
#include "common/record_file.h"
#include "common/report_chapter.h"
#include "common/vqerror.h"
#include "members/member_mends.h"
#include "common/vqmylib_files.h"
#include "loads/area_loads.h"
#include "loads/derived_values.h"
#include "loads/work_files.h"
#include "members/vqbeam.h"
#include "model/cadfunc.h"
#include "model/member_index.h"
#include "model/member_lookup.h"
#include "model/model_store.h"
#include "model/wooddata.h"
#include "model/zoning.h"
#include "project/project_data.h"

namespace zel {

namespace fs = std::filesystem;

// The decoded breakdown file of one load case, kept between calls. Path, size and write time tell
// whether the file on disk is still the one that was read. A failed read is kept too, with broken
// set, so that it is not tried and reported again for an unchanged file. Callers hold const
// pointers to it, which is why the lookup tables and the reported mark are mutable.
struct VQBeam::CaseRecords {
    std::string path;
    std::uintmax_t size = 0;
    fs::file_time_type time{};
    std::vector<LoadBreakdownRecord> records;  // entry 0 is record 1
    bool broken = false;
    mutable bool reported = false;  // a range past the end was reported

    // Record numbers of a storey's range by the 0.05 m cell of their point
    // i, built on first use: a span looks at its own point only, so that a
    // whole plan's spans do not each read every record.
    mutable std::array<std::unordered_map<uint64_t, std::vector<int32_t>>, 4> byPoint;
    // The range each storey's table was built for. Callers pass a first record of at least 1, so
    // the initial pair of zeros never matches and the first use builds the table.
    mutable std::array<std::pair<int32_t, int32_t>, 4> byPointRange{};

    // Packs x into the upper 32 bits and y into the lower ones. The cast of cy to 32 bits matters
    // for negative values, whose sign bits would otherwise spill into the half that holds x.
    static uint64_t Cell(int64_t cx, int64_t cy) {
        return (static_cast<uint64_t>(cx) << 32) ^ static_cast<uint32_t>(cy);
    }
    // Cells are 0.05 m wide and centred on multiples of it: 1.23 m gives 24.6 and lands in cell
    // 25.
    static int64_t CellOf(float v) { return std::llround(static_cast<double>(v) * 20); }

    // The records of [first, last] whose point i may lie within 0.05 m of
    // (x, y), in record order.
    std::vector<int32_t> Near(int storey, int32_t first, int32_t last, float x, float y) const {
        // The caller must have made sure that the storey is within the tables and that last does
        // not pass the end of records, as neither is tested here. The result is a preselection;
        // the caller still has to test the exact position.
        auto& map = byPoint[static_cast<size_t>(storey)];
        auto& range = byPointRange[static_cast<size_t>(storey)];
        // Another range for the same storey means that the record numbers in the table no longer
        // apply, so it is built anew.
        if (range != std::make_pair(first, last)) {
            map.clear();
            for (int32_t n = first; n <= last; ++n) {
                const LoadBreakdownRecord& r = records[static_cast<size_t>(n - 1)];
                map[Cell(CellOf(r.i.x), CellOf(r.i.y))].push_back(n);
            }
            range = {first, last};
        }
        std::vector<int32_t> out;
        const int64_t cx = CellOf(x), cy = CellOf(y);
        // Neighbouring cells are searched as well because close points can be split by a cell
        // border: 1.024 m falls in cell 20 and 1.026 m in cell 21, though they are 2 mm apart.
        for (int64_t dx = -1; dx <= 1; ++dx)
            for (int64_t dy = -1; dy <= 1; ++dy) {
                const auto it = map.find(Cell(cx + dx, cy + dy));
                if (it != map.end()) out.insert(out.end(), it->second.begin(), it->second.end());
            }
        // Hits were gathered cell by cell; sorting by number brings back the order of the file, on
        // which the order of the load rows depends.
        std::sort(out.begin(), out.end());
        return out;
    }
};

namespace {

bool Zero3(double d) { return RoundHalfEven(d, 3) == 0; }

std::string WorkPath(const char* stem, int loadCase) {
    return VQmyLib::MkFullPathName(WorkFolder, WorkFileName(stem, static_cast<int16_t>(loadCase)));
}

bool IsFile(const std::string& path) {
    // The overload with an error code answers false for a path that cannot be looked at, where the
    // other one would throw.
    std::error_code ec;
    return fs::is_regular_file(path, ec);
}

// Kinds that the live-load and snow cases carry; the others are dead load only.
bool LiveCaseKind(int k) {
    switch (k) {
        case 1:
        case 2:
        case 3:
        case 12:
        case 20:
        case 21:
        case 22:
        case 23:
        case 24:
            return true;
        default:
            return false;
    }
}

// Stored kinds above 30 stand for the kind 30 lower: 36 is treated as 6, while 30 itself stays as
// it is.
int EffectiveKind(int16_t stored) { return stored > 30 ? stored - 30 : stored; }

// Selection sort of positions [0, n) by `less`, swapping whole entries.
template <typename Less, typename Swap>
void SelectionSort(size_t n, Less less, Swap swap) {
    // Works through positions only, so the callers decide what a swap moves: a whole row, or the
    // entry of one load case. Writing the bound as i + 1 < n keeps it right for n = 0, where n - 1
    // would wrap around.
    for (size_t i = 0; i + 1 < n; ++i) {
        size_t m = i;
        for (size_t j = i + 1; j < n; ++j)
            if (less(j, m)) m = j;
        if (m != i) swap(i, m);
    }
}

}  // namespace

// Refreshes what the object takes from the project and the work files. Without an owner the shear
// condition falls back to 0.5 and the snow values stay at zero, which makes the later checks run
// without snow.
void VQBeam::start() {
    PFileIndexSearch();
    shearCondition_ = owner_ ? owner_->CalcCondition_Shear() : 0.5f;
    snowMode_ = 0;
    snowL_ = snowS_ = 0;
    if (owner_ && owner_->Gene())
        SnowFactorsGet(
            AreaLoadSourceOf(*owner_->Gene(), owner_->Snow35S(), owner_->KoubaiCheck(), 0),
            snowMode_, snowL_, snowS_);
    MemberShortNameSet(shortNames_);
    shortNamesSet_ = true;
}

// Gives a reference that outlives the call: into the member table once start() has run, before
// that into a shared table filled on first use. Kinds outside 1 to 24 get an empty name.
const std::string& VQBeam::MemberShortName(int kind) const {
    static const std::string kNone;
    if (!shortNamesSet_) {
        static std::array<std::string, 25> names;
        static bool filled = false;
        if (!filled) {
            MemberShortNameSet(names);
            filled = true;
        }
        return kind >= 1 && kind <= 24 ? names[static_cast<size_t>(kind)] : kNone;
    }
    return kind >= 1 && kind <= 24 ? shortNames_[static_cast<size_t>(kind)] : kNone;
}

// Finds, for each load case and storey, which records of the breakdown file belong to it. The
// ranges are not stored anywhere; they are derived by walking the column load file once and
// following the source numbers in it.
void VQBeam::PFileIndexSearch() {
    indexBuilt_ = true;
    caseFiles_.clear();
    // The remembered answers point into the files dropped one line above, so both have to be
    // cleared together.
    caseChecked_.fill(false);
    // The index tables have room for storeys 1 to 3, whatever the model says.
    const int storeys = std::clamp<int>(gModel.StoreyCount, 0, 3);
    for (int i = 1; i <= kLoadCases; ++i) {
        const std::string path = WorkPath(kVerticalColumnName, i);
        if (!IsFile(path)) continue;
        // A rebuilt case keeps nothing of an earlier run.
        for (auto& which : index_[static_cast<size_t>(i)]) which.fill(0);
        std::string bytes, error;
        if (!RecordFileReadAll(path, kColumnLoadRecordLength, bytes, &error)) {
            ErrNgMended(home::kBeamRatios,
                        error + "（梁の荷重ケース " + std::to_string(i) + " は読みません）",
                        mend::kRerun);
            continue;
        }
        // The walk goes from the top storey down. Source numbers raise last until a column of
        // storey e turns up, which closes that range. With two storeys, sources up to 40 followed
        // by column 2001 give storey 2 the records 1 to 40, and storey 1 starts at 41.
        int e = storeys;
        int32_t first = 1, last = 0;
        for (size_t at = 0; e >= 1 && at + kColumnLoadRecordLength <= bytes.size();
             at += kColumnLoadRecordLength) {
            const ColumnLoadIndexRecord r = DecodeColumnLoad(bytes.data() + at);
            if (r.column / 1000 == e) {
                auto& ix = index_[static_cast<size_t>(i)];
                ix[1][static_cast<size_t>(e)] =
                    static_cast<int16_t>(std::min<int32_t>(first, 32767));
                ix[2][static_cast<size_t>(e)] = static_cast<int16_t>(last);
                if (e == 1) break;
                --e;
                // If no source number follows before the next storey closes, last stays behind
                // first. GetUtiwake reads such a range as empty.
                first = last + 1;
            } else if (r.pass > 0) {
                last = std::max<int32_t>(last, std::abs(static_cast<int32_t>(r.sourceNo)));
            }
        }
    }
}

// Takes 1 for the first record and 2 for the last. Arguments out of range give 0, which callers
// treat as no range.
int16_t VQBeam::UtiwakeIndex(int loadCase, int which, int storey) const {
    if (loadCase < 1 || loadCase > kLoadCases || which < 1 || which > 2 || storey < 1 || storey > 3)
        return 0;
    return index_[static_cast<size_t>(loadCase)][static_cast<size_t>(which)]
                 [static_cast<size_t>(storey)];
}

// While a batch lives, CaseFile looks at the disk once per load case. Batches may be nested: the
// outermost one forgets the old answers, and inner ones share what it has gathered. A file
// rewritten during a batch is therefore noticed only after it.
VQBeam::CaseFileBatch::CaseFileBatch(VQBeam& beam) : beam_(beam) {
    if (beam_.caseBatches_++ == 0) beam_.caseChecked_.fill(false);
}

VQBeam::CaseFileBatch::~CaseFileBatch() { --beam_.caseBatches_; }

const VQBeam::CaseRecords* VQBeam::CaseFile(int loadCase) {
    // The bounds are tested here because the case number indexes the two arrays below.
    const bool batch = caseBatches_ > 0 && loadCase >= 0 && loadCase <= kLoadCases;
    if (batch && caseChecked_[static_cast<size_t>(loadCase)])
        return caseAnswer_[static_cast<size_t>(loadCase)];
    const CaseRecords* answer = CaseFileRead(loadCase);
    if (batch) {
        // A null answer is remembered as well, so a missing file is not looked up again within the
        // batch.
        caseChecked_[static_cast<size_t>(loadCase)] = true;
        caseAnswer_[static_cast<size_t>(loadCase)] = answer;
    }
    return answer;
}

// Returns the records of a case, or null when the file is missing or could not be read. The
// pointer belongs to the cache: a later call that finds the file changed replaces the entry, so do
// not hold on to it across calls.
const VQBeam::CaseRecords* VQBeam::CaseFileRead(int loadCase) {
    const std::string path = WorkPath(kVerticalBreakdownName, loadCase);
    std::error_code ec;
    if (!fs::is_regular_file(path, ec)) return nullptr;
    const std::uintmax_t size = fs::file_size(path, ec);
    const fs::file_time_type time = fs::last_write_time(path, ec);
    // One extra slot lets the case number serve as the index directly.
    if (caseFiles_.size() < static_cast<size_t>(kLoadCases + 1)) caseFiles_.resize(kLoadCases + 1);
    auto& slot = caseFiles_[static_cast<size_t>(loadCase)];
    // A changed path, size or write time is enough to read the file again; otherwise the decoded
    // records are reused.
    if (!slot || slot->path != path || slot->size != size || slot->time != time) {
        auto c = std::make_shared<CaseRecords>();
        c->path = path;
        c->size = size;
        c->time = time;
        std::string bytes, error;
        if (!RecordFileReadAll(path, kBreakdownRecordLength, bytes, &error)) {
            c->broken = true;
            ErrNgMended(home::kBeamRatios,
                        error + "（梁の荷重ケース " + std::to_string(loadCase) + " は読みません）",
                        mend::kRerun);
        } else {
            c->records.reserve(bytes.size() / kBreakdownRecordLength);
            // The bound admits whole records only, so a cut-off tail is never decoded.
            for (size_t at = 0; at + kBreakdownRecordLength <= bytes.size();
                 at += kBreakdownRecordLength)
                c->records.push_back(DecodeBreakdown(bytes.data() + at));
        }
        slot = std::move(c);
    }
    return slot->broken ? nullptr : slot.get();
}

// Answers 0 when no member fits the line, 1 for a beam span, and the negated member number for a
// cantilever. Cantilevers are tried first, so a line that fits both kinds is a cantilever.
int32_t VQBeam::BeamType(int16_t level, float x1, float y1, float x2, float y2) const {
    const MemberRec seg{x1, y1, x2, y2};
    int32_t found = 0;
    // Member order as a full scan gives it; a caller's index scope narrows.
    EachUsedMemberNearWhile(kind::kCgrd, level, IndexShape::kSegment, x1, y1, x2, y2,
                            [&](int32_t n, const MemberRec& c) {
                                const int16_t r =
                                    static_cast<int16_t>(std::abs(MemberRelation(c, seg)));
                                if (r == 9 || r == 10) {
                                    found = -n;
                                    return false;
                                }
                                return true;
                            });
    if (found != 0) return found;
    EachUsedMemberNearWhile(kind::kGird, level, IndexShape::kSegment, x1, y1, x2, y2,
                            [&](int32_t, const MemberRec& g) {
                                // Beams are accepted from relation 7 upwards, more loosely than
                                // cantilevers, and which beam it was is not reported.
                                if (std::abs(MemberRelation(g, seg)) >= 7) {
                                    found = 1;
                                    return false;
                                }
                                return true;
                            });
    return found;
}

// Rows count from 1. A case with fewer records than the longest one has 0 in its remaining rows,
// the same answer as for arguments out of range.
int16_t VQBeam::Utiwake(int row, int loadCase) const {
    if (row < 1 || row > UtiwakeRows() || loadCase < 1 || loadCase > kLoadCases) return 0;
    return utiwake_[static_cast<size_t>(row - 1)][static_cast<size_t>(loadCase)];
}

// The reference points into the load table and is void after the next SearchGerdData; out-of-range
// arguments get a shared empty row instead.
const GirdWRow& VQBeam::GirdWLoad(int row, int loadCase) const {
    static const GirdWRow kEmpty;
    if (row < 1 || row > GirdWLoadRows() || loadCase < 1 || loadCase > kLoadCases) return kEmpty;
    return wLoad_[static_cast<size_t>(row - 1)][static_cast<size_t>(loadCase)];
}

const GirdPRow& VQBeam::GirdPLoad(int row, int loadCase) const {
    static const GirdPRow kEmpty;
    if (row < 1 || row > GirdPLoadRows() || loadCase < 1 || loadCase > kLoadCases) return kEmpty;
    return pLoad_[static_cast<size_t>(row - 1)][static_cast<size_t>(loadCase)];
}

// Collects the numbers of the breakdown records that load the line, one column per load case, and
// leaves the kind of beam, its line and its level in the object for the methods that follow.
// Returns false if no member lies there or if no record was taken.
bool VQBeam::GetUtiwake(int16_t storey, float x1, float y1, float x2, float y2, int32_t ref) {
    (void)ref;
    if (!indexBuilt_) PFileIndexSearch();
    utiwake_.clear();
    girdKind_ = 0;
    cantiNo_ = 0;
    const int16_t level = static_cast<int16_t>(storey + 1);
    checkLevel_ = level;
    seg_[0] = x1;
    seg_[1] = y1;
    seg_[2] = x2;
    seg_[3] = y2;
    const int32_t type = BeamType(level, x1, y1, x2, y2);
    if (type == 0) return false;
    p2x_ = x2;
    p2y_ = y2;
    if (type < 0) {
        girdKind_ = 2;
        cantiNo_ = -type;
        MemberRec c;
        // For a cantilever the second end is read from the member itself and the records are
        // matched against that; the end passed in serves when the member cannot be read.
        if (MemberGet(kind::kCgrd, level, cantiNo_, c) != 0) {
            p2x_ = c.x2;
            p2y_ = c.y2;
        }
    } else {
        girdKind_ = 1;
    }
    // Each case fills its column from the top on its own count. With five records in case 1 and
    // two in case 2 there are five rows, and case 2 holds 0 in the last three.
    std::array<size_t, kLoadCases + 1> filled{};
    auto append = [&](int loadCase, int32_t recNo) {
        size_t& row = filled[static_cast<size_t>(loadCase)];
        if (row >= utiwake_.size()) utiwake_.emplace_back();
        utiwake_[row][static_cast<size_t>(loadCase)] = static_cast<int16_t>(recNo);
        ++row;
    };
    auto atP2 = [&](const LoadBreakdownRecord& r) {
        return Zero3(static_cast<double>(r.i.x) - p2x_) && Zero3(static_cast<double>(r.i.y) - p2y_);
    };
    // The records of a storey's range of a case, or nothing when the index
    // names records the file does not hold.
    auto range = [&](int loadCase, int s, const CaseRecords*& file, int32_t& first, int32_t& last) {
        // Cleared first, so a false answer before the file is fetched cannot leave a pointer from
        // an earlier case.
        file = nullptr;
        if (s < 1 || s > 3) return false;
        first = UtiwakeIndex(loadCase, 1, s);
        last = UtiwakeIndex(loadCase, 2, s);
        if (first < 1 || first > last) return false;
        file = CaseFile(loadCase);
        if (!file) return false;
        // An index that reaches past the file drops the whole range, not just the excess. The mark
        // on the cached file keeps the message from repeating for every beam.
        if (static_cast<size_t>(last) > file->records.size()) {
            if (!file->reported) {
                file->reported = true;
                ErrNgMended(home::kBeamRatios,
                            "ファイル \"" + file->path + "\" にない荷重レコード (" +
                                std::to_string(last) + ") が索引にあります（梁の荷重ケース " +
                                std::to_string(loadCase) + " は読みません）",
                            mend::kRerun);
            }
            return false;
        }
        return true;
    };
    for (int i = 1; i <= kLoadCases; ++i) {
        const CaseRecords* file;
        int32_t first = 0, last = 0;
        if (!range(i, storey, file, first, last)) continue;
        // A span is looked up by its start, a cantilever by its second end, because that is where
        // point i of a matching record must lie.
        const float qx = girdKind_ == 1 ? x1 : p2x_, qy = girdKind_ == 1 ? y1 : p2y_;
        for (const int32_t n : file->Near(storey, first, last, qx, qy)) {
            const LoadBreakdownRecord& r = file->records[static_cast<size_t>(n - 1)];
            const int k = EffectiveKind(r.Ltype);
            if (i > 1 && !LiveCaseKind(k)) continue;
            bool take;
            if (girdKind_ == 1) {
                // Walls and inner walls on a span are loads of it too: the
                // tracing has already passed them to the span's supports.
                take = PointSegmentPos(x1, y1, x2, y2, r.i.x, r.i.y) == 1 &&
                       PointSegmentPos(x1, y1, x2, y2, r.j.x, r.j.y) == 3;
            } else {
                // Two forms are accepted at the cantilever's second end: a record with ReNo set
                // and an empty point j, or one without ReNo whose Qb names this cantilever by
                // number.
                take = r.we != 0 && atP2(r) &&
                       ((r.ReNo != 0 && r.j.x == 0 && r.j.y == 0) ||
                        (r.ReNo == 0 && r.Qb == cantiNo_));
            }
            if (take) append(i, n);
        }
    }
    // Walls of the storey above standing on a cantilever.
    if (girdKind_ == 2 && storey < gModel.StoreyCount) {
        const CaseRecords* file;
        int32_t first = 0, last = 0;
        // These come from the range of the next storey but go into the same table under case 1.
        // That works because record numbers run through the whole file, so SearchGerdData needs no
        // storey to read them back.
        if (range(1, storey + 1, file, first, last)) {
            for (const int32_t n : file->Near(storey + 1, first, last, p2x_, p2y_)) {
                const LoadBreakdownRecord& r = file->records[static_cast<size_t>(n - 1)];
                const int k = EffectiveKind(r.Ltype);
                if (k != 6 && k != 9) continue;
                if (r.we != 0 && atP2(r) && r.j.x == 0 && r.j.y == 0 &&
                    (r.ReNo != 0 || r.Qb == cantiNo_))
                    append(1, n);
            }
        }
    }
    return std::any_of(filled.begin(), filled.end(), [](size_t f) { return f > 0; });
}

// Turns the records found by GetUtiwake into distributed rows, point rows and a list of load
// positions. check_.L has to be set beforehand, since walls on a cantilever are cut off at it.
// False means that there is nothing to calculate.
bool VQBeam::SearchGerdData(int16_t storey, float x1, float y1, float x2, float y2, int32_t ref) {
    const int16_t level = static_cast<int16_t>(storey + 1);
    // Level of the records a split-level beam takes as distributed loads.
    float c = 0;
    // Picks the level that distributed records must match. The value -10 switches the comparison
    // off, which happens for a beam whose zone is not shared; without the zoning bit or a member
    // number the level is 0.
    if ((gModel.ZoningSetting & 2) != 0 && ref != 0) {
        MemberRec m;
        if (ref < 0) {
            if (MemberGet(kind::kCgrd, level, -ref, m) != 0) c = m.p4;
        } else if (MemberGet(kind::kGird, level, ref, m) != 0) {
            c = ZoneShared(m.zone) ? m.p4 : -10.0f;
        }
    }
    // Cleared before the search, so that a beam without loads does not show the rows of the
    // previous one.
    wLoad_.clear();
    pLoad_.clear();
    positions_.clear();
    if (!GetUtiwake(storey, x1, y1, x2, y2, ref)) return false;
    const float L = check_.L;
    bool columnOn = false;
    std::array<size_t, kLoadCases + 1> wFilled{}, pFilled{};
    auto addW = [&](int i, const GirdWRow& row) {
        size_t& n = wFilled[static_cast<size_t>(i)];
        if (n >= wLoad_.size()) wLoad_.emplace_back();
        wLoad_[n][static_cast<size_t>(i)] = row;
        ++n;
    };
    for (int i = 1; i <= kLoadCases; ++i) {
        const CaseRecords* file = CaseFile(i);
        if (!file) continue;
        const size_t ci = static_cast<size_t>(i);
        for (const auto& rowNos : utiwake_) {
            const int16_t n = rowNos[ci];
            // Tested again because the file is fetched anew here and may hold fewer records than
            // when the numbers were gathered.
            if (n <= 0 || static_cast<size_t>(n) > file->records.size()) continue;
            const LoadBreakdownRecord& r = file->records[static_cast<size_t>(n - 1)];
            const int k = EffectiveKind(r.Ltype);
            const bool levelOk = k == 12 || c <= -10.0f || Zero3(static_cast<double>(c) - r.level);
            const double load = static_cast<double>(r.we) * r.wi;
            // A force without a loaded width is a point load; with a width it goes on to the
            // distributed rows.
            if (r.we != 0 && load == 0) {
                // Starting at the count of filled entries means not found. Forces of the same kind
                // at the same position are merged, so 1500 and 700 at a = 1.82 become one row of
                // 2200.
                size_t found = pFilled[ci];
                for (size_t q = 0; q < pFilled[ci]; ++q) {
                    const GirdPRow& p = pLoad_[q][ci];
                    if (p.a == r.a && p.kind == static_cast<float>(k)) {
                        found = q;
                        break;
                    }
                }
                if (found < pFilled[ci]) {
                    pLoad_[found][ci].P += static_cast<float>(r.we);
                    continue;
                }
                GirdPRow p;
                p.P = static_cast<float>(r.we);
                p.a = r.a;
                p.kind = static_cast<float>(k);
                // For kind 1 the plan position of the load is worked out to see whether a column
                // stands there; its number is kept with the row.
                if (k == 1) {
                    float px, py;
                    if (std::fabs(x1 - x2) < 0.001f) {
                        px = x1;
                        py = y1 + r.a;
                    } else if (std::fabs(y1 - y2) < 0.001f) {
                        px = x1 + r.a;
                        py = y1;
                    } else {
                        const float ang = VectorAngle(x2 - x1, y2 - y1);
                        px = x1 + r.a * std::cos(ang);
                        py = y1 + r.a * std::sin(ang);
                    }
                    const int32_t col = ColmAtPoint(px, py, level);
                    if (col != 0) {
                        p.column = static_cast<float>(col);
                        // Stays set for the rows and cases that follow. On a cantilever, walls
                        // read after this point get a load of 0.
                        columnOn = true;
                    }
                }
                if (pFilled[ci] >= pLoad_.size()) pLoad_.emplace_back();
                pLoad_[pFilled[ci]++][ci] = p;
                continue;
            }
            // The level is compared for distributed loads only; point loads have been taken above
            // whatever their level.
            if (load == 0 || !levelOk) continue;
            GirdWRow w;
            w.we = static_cast<float>(r.we);
            w.kind = static_cast<float>(k);
            const bool wall = k == 6 || k == 9;
            if (wall && girdKind_ == 2) {
                // The record's own offset is measured from its point i, so the distance from the
                // beam's start to that point is added. A wall that begins at or beyond the end is
                // left out.
                const float r0 = PointDistance(x1, y1, r.i.x, r.i.y) + r.a;
                if (!(r0 < L)) continue;
                // Half of the wall's load goes on the cantilever: 1000 over a width of 0.9 is 900,
                // entered as 450. The width is halved along with it.
                w.w = columnOn ? 0.0f : static_cast<float>(load / 2);
                w.wi = r.wi / 2;
                w.a = r0;
                // The loaded length ends with the cantilever: for L = 1.0, a start at 0.4 and a
                // length of 0.9, it becomes 0.6.
                w.b = r0 + r.b <= L ? r.b : L - r0;
                addW(i, w);
            } else if (k == 7 || k == 20 || k == 21 || k == 22 || k == 24 || wall) {
                // Line loads, and walls on a span, as the tracing placed them.
                w.w = static_cast<float>(load);
                w.wi = r.wi;
                w.a = r.a;
                w.b = r.b;
                addW(i, w);
            }
        }
    }
    if (wLoad_.empty() && pLoad_.empty()) return false;
    // Sorting: distributed rows by their dead-load kind, whole rows moving.
    SelectionSort(
        wLoad_.size(), [&](size_t a, size_t b) { return wLoad_[a][1].kind < wLoad_[b][1].kind; },
        [&](size_t a, size_t b) { std::swap(wLoad_[a], wLoad_[b]); });
    // Point rows per case by kind, then position.
    for (size_t ci = 1; ci <= static_cast<size_t>(kLoadCases); ++ci) {
        // Only the entries of this case change places, so after sorting a row number does not link
        // the point loads of different cases.
        SelectionSort(
            pLoad_.size(),
            [&](size_t a, size_t b) {
                const GirdPRow &p = pLoad_[a][ci], &q = pLoad_[b][ci];
                return p.kind < q.kind || (p.kind == q.kind && p.a < q.a);
            },
            [&](size_t a, size_t b) { std::swap(pLoad_[a][ci], pLoad_[b][ci]); });
    }
    // Distinct positions; a trailing 0 of a case goes unless it is alone.
    for (size_t ci = 1; ci <= static_cast<size_t>(kLoadCases); ++ci) {
        for (const auto& row : pLoad_) {
            const float a = row[ci].a;
            // Positions less than 1 mm apart count as one, across all cases: 1.8200 and 1.8205
            // give a single entry.
            if (positions_.empty() ||
                std::all_of(positions_.begin(), positions_.end(),
                            [&](float q) { return std::fabs(q - a) >= 0.001f; }))
                positions_.push_back(a);
        }
        if (positions_.size() > 1 && positions_.back() == 0) positions_.pop_back();
    }
    return true;
}

}  // namespace zel
