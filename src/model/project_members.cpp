#include "model/project_members.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <limits>
#include <optional>
#include <type_traits>
#include <unordered_map>
#include <utility>

#include "common/apptype.h"
#include "common/fileio.h"
#include "common/line_views.h"
#include "common/numrules.h"
#include "common/report_chapter.h"
#include "common/vqerror.h"
#include "model/axis_coord.h"
#include "model/axis_table.h"
#include "model/extents.h"
#include "model/file_keys.h"
#include "model/file_versions.h"
#include "model/member_index.h"
#include "model/member_line_read.h"
#include "model/member_text.h"
#include "model/model_reset.h"
#include "model/normalise.h"
#include "model/polygon.h"
#include "model/sort.h"
#include "model/store_range.h"
#include "model/struct_line.h"
#include "model/whole_move.h"
#include "platform/ascii_lines.h"
#include "platform/encoding.h"
#include "platform/platform.h"

namespace zel {

namespace {

// The member sections in writing order.
const char* SectionName(MemberKind k) { return MemberKindInfoOf(k).key; }

void Line(std::string& out, std::string_view key, const std::string& value) {
    out += key;
    out += " = ";
    out += value;
    out += "\r\n";
}

std::string Join(const float* v, size_t n) {
    std::string s;
    for (size_t i = 0; i < n; ++i) {
        if (i) s += ',';
        s += ShortestText(v[i]);
    }
    return s;
}

// Distances of the axes 1..ub that differ from the module by more than 1 mm.
std::string AxisPairs(const std::vector<float>& pos, float module, int ub) {
    std::string s;
    ub = std::min(ub, static_cast<int>(pos.size()) - 1 + JikuTable::kFirst);
    for (int i = 1; i <= ub; ++i) {
        const double d =
            RoundHalfEven(static_cast<double>(pos[static_cast<size_t>(i - JikuTable::kFirst)]) -
                              pos[static_cast<size_t>(i - 1 - JikuTable::kFirst)],
                          3);
        if (!JikuSpacingStored(d, module)) continue;
        if (!s.empty()) s += ',';
        s += std::to_string(i);
        s += ',';
        s += ShortestText(static_cast<float>(d));
    }
    return s;
}

template <typename F>
bool EachWrittenPoly(const PolyArray& a, F f) {
    if (!a.Created()) return true;
    for (int lv = a.LevelLo(); lv <= a.LevelHi(); ++lv) {
        const PolyRec* r = a.LevelData(lv);
        for (int32_t i = 0; i < a.Capacity() && !IsEmptySlot(r[i].x[0]); ++i) {
            if (IsDeletedSlot(r[i].x[0])) continue;  // its number stays missing
            if (!f(static_cast<int16_t>(lv), i + 1, r[i])) return false;
        }
    }
    return true;
}

// The member sections in the order written: f(kind, with a DIM line),
// stopping when f returns false. The zone rectangles have no DIM line (the
// zone count is in the general part); the roof faces are left out when
// there are none.
template <typename F>
bool EachWrittenSection(F f) {
    const bool withRoofFaces = YaneMemCount() > 0;
    for (MemberKind k : MemberSectionKinds()) {
        if (k == kind::kYanemem && !withRoofFaces) continue;
        if (!f(k, k != kind::kZoning)) return false;
    }
    return true;
}

// How many records of a level the writer writes: those before the first
// empty slot.
int32_t WrittenCount(const MemberRec* r, int32_t capacity) {
    int32_t i = 0;
    while (i < capacity && !IsEmptySlot(r[i].x1)) ++i;
    return i;
}

void DimLine(std::string& out, std::string_view name, int32_t capacity) {
    out += name;
    out += "DIM = ";
    out += std::to_string(capacity);
    out += "\r\n";
}

void RecordLines(std::string& out, std::string_view name, const MemberArray& a) {
    MemberLineWriter lines(out, name);
    if (!a.Created()) return;
    for (int lv = a.LevelLo(); lv <= a.LevelHi(); ++lv)
        lines.AddLevel(static_cast<int16_t>(lv), a.LevelData(lv), a.Capacity());
}

// The lines before the sections: wall values, origin, axes and auxiliary
// lines.
void HeadLinesWrite(std::string& s, const MemberPartWalls* walls) {
    const ModelState& m = gModel;
    if (walls && CurrentAppType != 1) {
        const int n = std::clamp<int>(m.StoreyCount, 0, 3);
        float h[3] = {};
        for (int st = 1; st <= n; ++st) h[st - 1] = walls->HinTenjyouH(static_cast<int16_t>(st));
        Line(s, "F-CEILNG-H", Join(h, static_cast<size_t>(n)));
    }
    if (walls) walls->ReiSpecialEwallLnSave(s);
    // An origin never set stands for two modules: written as such, since
    // the reader takes an origin of 0 as a position.
    std::array<float, 2> origin = m.AxisOrigin;
    for (float& o : origin)
        if (o == 0.0f) o = 2 * m.ModuleLength;
    Line(s, "OFFSET", Join(origin.data(), 2));
    // The axes the plan view appended to reach its edge are not the
    // project's: the reader makes axes at the module spacing again.
    const int ub = JikuStoredLast(m.Axes, m.ModuleLength);
    Line(s, "MODULEDIM", std::to_string(JikuTable::kFirst) + "," + std::to_string(ub));
    Line(s, "XMODULE", AxisPairs(m.Axes.pos[0], m.ModuleLength, ub));
    Line(s, "YMODULE", AxisPairs(m.Axes.pos[1], m.ModuleLength, ub));
    const std::vector<float> one(1, 0.0f);
    const std::vector<float>& ax = m.AuxLinesX.empty() ? one : m.AuxLinesX;
    const std::vector<float>& ay = m.AuxLinesY.empty() ? one : m.AuxLinesY;
    Line(s, "HOJYODIM", std::to_string(ax.size()) + "," + std::to_string(ay.size()));
    Line(s, "XHOJYO", Join(ax.data(), ax.size()));
    Line(s, "YHOJYO", Join(ay.data(), ay.size()));
}

}  // namespace

void MemberSectionWrite(std::string& out, std::string_view name, const MemberArray& a) {
    DimLine(out, name, a.Capacity());
    RecordLines(out, name, a);
}

void PolySectionWrite(std::string& out, std::string_view name, const PolyArray& a) {
    DimLine(out, name, a.Capacity());
    MemberLineWriter lines(out, name);
    EachWrittenPoly(a, [&](int16_t lv, int32_t no, const PolyRec& r) {
        lines.Add(lv, no, r);
        return true;
    });
}

namespace {
// About the room the record lines take (a plain line is some 60 bytes, a
// polygon line some 250; plain slots counted up to a level's last used
// one, found from its end): reserved at once, the text is not copied as it
// grows.
size_t MemberPartRoom() {
    size_t room = 4096;
    EachWrittenSection([&](MemberKind k, bool) {
        if (IsPolygonKind(k))
            EachWrittenPoly(gMembers.polys[static_cast<size_t>(k)],
                            [&](int16_t, int32_t, const PolyRec&) {
                                room += 320;
                                return true;
                            });
        else if (const MemberArray& a = gMembers.plain[static_cast<size_t>(k)]; a.Created())
            for (int lv = a.LevelLo(); lv <= a.LevelHi(); ++lv)
                room += 80 * MemberSlotsUsed(a.LevelData(lv), static_cast<size_t>(a.Capacity()));
        return true;
    });
    return room;
}
}  // namespace

bool MemberDataSave(std::string& out, const MemberPartWalls* walls) {
    // Written in place; a failure takes back what was appended.
    const size_t start = out.size();
    try {
        std::string& s = out;
        s.reserve(start + MemberPartRoom());
        HeadLinesWrite(s, walls);
        EachWrittenSection([&](MemberKind k, bool dim) {
            const char* name = SectionName(k);
            if (IsPolygonKind(k))
                PolySectionWrite(s, name, gMembers.polys[static_cast<size_t>(k)]);
            else if (dim)
                MemberSectionWrite(s, name, gMembers.plain[static_cast<size_t>(k)]);
            else
                RecordLines(s, name, gMembers.plain[static_cast<size_t>(k)]);
            return true;
        });
        return true;
    } catch (const std::exception& e) {
        out.resize(start);
        // Shown with the title "エラーメッセージ" by the collector.
        ErrFatalMsg(home::kRun, std::string("部材ﾃﾞｰﾀ保存 : ") + e.what(), "エラーメッセージ");
        return false;
    }
}

bool MemberPartFileWrite(const std::string& path, std::string* error,
                         const MemberPartWalls* walls) {
    std::string out;
    if (!MemberDataSave(out, walls)) {
        if (error) *error = "部材ﾃﾞｰﾀ保存に失敗しました。";
        return false;
    }
    return WriteFileAtomic(path, out, error);
}

// ---- Reading ----------------------------------------------------------------

namespace {

// A value of the file (CP932) in the user's characters, for a message;
// bytes that are no CP932 text as '?'.
std::string FileValueText(std::string_view bytes) {
    if (IsAsciiText(bytes)) return std::string(bytes);
    Conversion c = Cp932ToUtf8(bytes);
    if (c.ok) return std::move(c.text);
    std::string t(bytes);
    for (char& ch : t)
        if (static_cast<unsigned char>(ch) >= 0x80) ch = '?';
    return t;
}

// Where the open of a project starts the member read: the model as the
// general part leaves it, with the axes, origin and auxiliary lines reset,
// and member arrays as a new project has them.
// Whether every value a record line holds is a finite number: x - x is 0
// for those alone (not a number otherwise), so one sum tells.
inline bool AllFinite(const MemberRec& r) {
    const float zero = (r.x1 - r.x1) + (r.y1 - r.y1) + (r.x2 - r.x2) + (r.y2 - r.y2) +
                       (r.p1 - r.p1) + (r.p2 - r.p2) + (r.p3 - r.p3) + (r.p4 - r.p4) +
                       (r.p5 - r.p5);
    return zero == 0.0f;
}

ModelState ReadStartModel() {
    ModelState m = gModel;
    ModelAxesInit(m);
    m.ZoneRecordCount = 0;
    return m;
}

MemberStore ReadStartStore() {
    MemberStore s;
    MemberStoreInit(s);
    return s;
}

class PartReader {
public:
    // check: a read of what a save is about to write, into nothing. It
    // starts where an open starts, takes the STRUCT and DATAVERSION lines as
    // an open does, asks no question, commits nothing, and stops at the
    // first line the open would refuse or skip and at the first value it
    // would pass over.
    explicit PartReader(MemberPartWalls* walls, bool check = false)
        : m_(check ? ReadStartModel() : gModel),
          s_(check ? ReadStartStore() : gMembers),
          L_(check ? FileVersions{} : ReadFileVersions()),
          easyMode_(EasyMode),
          target_(walls),
          check_(check) {
        for (size_t k = 0; k < second_.size(); ++k)
            second_[k] = HoldsSecondPoint(static_cast<int>(k));
        if (!check) return;
        for (size_t k = 0; k < s_.plain.size(); ++k) plainShape_[k] = ShapeOf(s_.plain[k]);
        for (size_t k = 0; k < s_.polys.size(); ++k) polyShape_[k] = ShapeOf(s_.polys[k]);
    }

    bool Run(std::string_view text) {
        runHead_ = {};  // a view into the text read before
        size_t pos = 0;
        const char* const base = text.data();
        // When every line of the text ends with a line end (a file the
        // program writes does), the records of a run are read where they
        // stand: their reading stops at that end.
        const bool ended = !text.empty() && (text.back() == '\n' || text.back() == '\r');
        while (pos < text.size()) {
            if (ended && !runHead_.empty()) {
                const int read = RunRecordInPlace(base, pos, text.size());
                if (read < 0) return false;
                if (read > 0) continue;
            }
            // The line ends at the first CR or LF.
            const size_t eol =
                static_cast<size_t>(FindLineEnd(base + pos, base + text.size()) - base);
            const std::string_view line = text.substr(pos, eol - pos);
            pos = eol;
            if (pos < text.size() && text[pos] == '\r') ++pos;
            if (pos < text.size() && text[pos] == '\n') ++pos;
            ++lineNo_;
            key_ = {};
            // Refused before it is split: no line the program writes is this long.
            if (line.size() > kMaxTextLine) return Fail("行が長すぎます。");
            if (!OneLine(line)) return false;
        }
        return true;
    }

    // A record line of the run of record lines being read, read where it
    // stands as OneLine and Record read it: 1 when it was (pos then after
    // its line end), 0 when the line is to be read as any other, -1 when
    // the read fails there.
    int RunRecordInPlace(const char* base, size_t& pos, size_t size) {
        const char* const line = base + pos;
        if (!LineStartsWith(std::string_view(line, size - pos), runHead_)) return 0;
        int16_t level = 0;
        int32_t no = 0;
        MemberRec rec;
        size_t values = 0;
        const char* stop = nullptr;
        if (!MemberLineReadAt(line + runHead_.size(), base + size, ',', level, no, rec, values,
                              stop) ||
            static_cast<size_t>(stop - line) > kMaxTextLine)
            return 0;
        pos = static_cast<size_t>(stop - base);
        if (pos < size && base[pos] == '\r') ++pos;
        if (pos < size && base[pos] == '\n') ++pos;
        ++lineNo_;
        key_ = lastKey_;
        return Keep(runKind_, level, no, rec, values) ? 1 : -1;
    }

    // The member sections the writer makes of the model now, read as their
    // lines would be, without the text: a record's line reads back when its
    // values are finite numbers, so those are checked on the record. Lines
    // are counted on as in the file. Only for a check. With `out`, the
    // sections are written there as MemberDataSave writes them, each line
    // before it is checked, so that a save writes and checks in one pass;
    // the writing goes on to the end after a refusal, the check stops there
    // (false).
    bool WrittenSections(std::string* out = nullptr, bool check = true) {
        const int storeys = m_.StoreyCount < 0 ? gModel.StoreyCount : m_.StoreyCount;
        std::string key;
        bool ok = check;
        // A check that throws refuses with what it says.
        const auto checked = [&](const auto& step) {
            try {
                ok = step();
            } catch (const std::exception& e) {
                report.error = e.what();
                ok = false;
            }
        };
        EachWrittenSection([&](MemberKind k, bool dim) {
            const char* name = SectionName(k);
            const bool polygon = IsPolygonKind(k);
            if (dim) {
                const int32_t capacity = polygon
                                             ? gMembers.polys[static_cast<size_t>(k)].Capacity()
                                             : gMembers.plain[static_cast<size_t>(k)].Capacity();
                if (out) DimLine(*out, name, capacity);
                if (ok)
                    checked([&] {
                        ++lineNo_;
                        key = std::string(name) + "DIM";
                        key_ = key;
                        return Dim(k, std::to_string(capacity));
                    });
            }
            if (!ok && !out) return false;
            if (ok)
                checked([&] {
                    key = std::string(name) + "-F";
                    key_ = key;
                    return true;
                });
            std::optional<MemberLineWriter> lines;
            if (out) lines.emplace(*out, name);
            // The tests in the order of the line parses.
            if (polygon) {
                const bool old = OldLayout(k);
                EachWrittenPoly(gMembers.polys[static_cast<size_t>(k)], [&](int16_t lv, int32_t no,
                                                                            const PolyRec& r) {
                    if (lines) lines->Add(lv, no, r);
                    if (ok) checked([&] { return PolyLineChecked(k, old, storeys, lv, no, r); });
                    return ok || out;
                });
            } else {
                // A level's lines are written, then checked: the check
                // stops at its first refusal, the writing goes on.
                const PlainPass pass = PlainPassOf(k);
                const MemberArray& a = gMembers.plain[static_cast<size_t>(k)];
                for (int lv = a.LevelLo(); a.Created() && lv <= a.LevelHi() && (ok || out); ++lv) {
                    const auto level = static_cast<int16_t>(lv);
                    const MemberRec* r = a.LevelData(lv);
                    const int32_t n = lines ? lines->AddLevel(level, r, a.Capacity())
                                            : WrittenCount(r, a.Capacity());
                    const int32_t held = pass.Slots(level);
                    for (int32_t i = 0; ok && i < n; ++i) {
                        if (i < held && pass.Passes(r[i]))
                            ++lineNo_;
                        else
                            checked([&] { return LineChecked(k, level, i + 1, r[i]); });
                    }
                }
            }
            return ok || out;
        });
        return ok;
    }

    // A polygon record's line read back, as WrittenSections reads it.
    bool PolyLineChecked(MemberKind k, bool old, int storeys, int16_t lv, int32_t no,
                         const PolyRec& r) {
        ++lineNo_;
        // 33 values, which the oldest layout does not take.
        if (old) return Skip("値の数が合わない");
        // As the read names a level it has no storey for.
        if (lv > storeys + 1 || lv <= 0)
            return Skip(std::string(key_) + " の階の値 " + std::to_string(lv) + " が 1～" +
                        std::to_string(storeys + 1) + " の範囲にない");
        bool finite = std::isfinite(r.p1) && std::isfinite(r.p2) && std::isfinite(r.p3) &&
                      std::isfinite(r.area) && std::isfinite(r.gx) && std::isfinite(r.gy);
        for (size_t v = 0; finite && v < r.x.size(); ++v)
            finite = std::isfinite(r.x[v]) && std::isfinite(r.y[v]) && std::isfinite(r.z[v]);
        if (!finite) return SkipFor(LineStatus::kBadNumber);
        return PolyKeep(k, lv, no, r);
    }

    // A plain record's line read back, likewise.
    bool LineChecked(MemberKind k, int16_t lv, int32_t no, const MemberRec& r) {
        ++lineNo_;
        if (lv <= 0) return true;
        if (!AllFinite(r)) return SkipFor(LineStatus::kBadNumber);
        return Dropped(k, lv) || CheckKeep(k, lv, no, r);
    }

    // The writer leaves deleted members out, and the read skips a line it
    // cannot take: their numbers come back as gaps. A gap marked deleted
    // keeps the records after it in the list, for the range check as for
    // the store (the sort after the open closes it).
    void MarkGaps() {
        // Every record up to a level's last one passes here: whether one
        // lies near an edge (the range scan then looks at them all) is
        // told on the way.
        const auto mark = [](auto& a, auto empty, auto del, auto look, auto used) {
            if (!a.Created()) return;
            for (int lv = a.LevelLo(); lv <= a.LevelHi(); ++lv) {
                auto* r = a.LevelData(lv);
                int32_t last = a.Capacity() - 1;
                if constexpr (std::is_same_v<std::remove_reference_t<decltype(*r)>, MemberRec>)
                    last = static_cast<int32_t>(
                               MemberSlotsUsed(r, static_cast<size_t>(a.Capacity()))) -
                           1;
                while (last >= 0 && empty(r[last])) --last;
                used(lv - a.LevelLo(), last + 1);
                for (int32_t i = 0; i <= last; ++i) {
                    if (empty(r[i]))
                        del(r[i]);
                    else
                        look(r[i]);
                }
            }
        };
        for (size_t k = 0; k < s_.plain.size(); ++k) {
            const bool second = second_[k];
            mark(
                s_.plain[k], [](const MemberRec& r) { return IsEmptySlot(r.x1); },
                [](MemberRec& r) { r.x1 = kDeletedX; },
                [&](const MemberRec& r) {
                    if (!IsDeletedSlot(r.x1) && !FarInside(second, r)) nearEdge_ = true;
                },
                [&](int level, int32_t n) {
                    if (level < kUsedLevels) usedAt_[k][static_cast<size_t>(level)] = n;
                });
        }
        for (auto& a : s_.polys)
            mark(
                a, [](const PolyRec& r) { return IsEmptySlot(r.x[0]); },
                [](PolyRec& r) { r.x[0] = kDeletedX; }, [&](const PolyRec&) { polysRead_ = true; },
                [](int, int32_t) {});
    }

    // The mixed-structure rules of the sections, once more on what was read:
    // a STRUCT line after the member lines must not leave records that the
    // next read of the same file would drop.
    void MixedStructureFilter() {
        auto clear = [&](MemberKind k, int only) {
            MemberArray& a = s_.plain[static_cast<size_t>(k)];
            if (!a.Created()) return;
            for (int lv = a.LevelLo(); lv <= a.LevelHi(); ++lv) {
                if (only != 0 && lv != only) continue;
                MemberRec* r = a.LevelData(lv);
                for (int32_t i = 0; i < a.Capacity(); ++i) r[i] = MemberRec{};
                if (lv - a.LevelLo() < kUsedLevels)
                    usedAt_[static_cast<size_t>(k)][static_cast<size_t>(lv - a.LevelLo())] = 0;
            }
        };
        if (m_.MixStructureKind != 0) {
            for (MemberKind k : {kind::kPEwall, kind::kEwall, kind::kColm}) clear(k, 1);
        } else {
            for (MemberKind k : {kind::kRcGird, kind::kRcColm}) clear(k, 0);
        }
    }

    // After MarkGaps: the gaps of every plain level, which the sort after
    // the read closes (the roof faces' ridges follow once it has sorted).
    void GapsClosed() {
        for (int k = 1; k < static_cast<int>(s_.plain.size()); ++k) {
            const MemberArray& a = s_.plain[static_cast<size_t>(k)];
            if (!IsPlainKind(k) || !a.Created()) continue;
            for (int lv = a.LevelLo(); lv <= a.LevelHi(); ++lv) {
                const MemberRec* r = a.LevelData(lv);
                // As MarkGaps left the level (MixedStructureFilter clears
                // whole levels): the count it found.
                const int li = lv - a.LevelLo();
                auto last = li < kUsedLevels
                                ? usedAt_[static_cast<size_t>(k)][static_cast<size_t>(li)]
                                : static_cast<int32_t>(
                                      MemberSlotsUsed(r, static_cast<size_t>(a.Capacity())));
                // As the sort tells them: empty and deleted slots close up.
                const auto gap = [](float x1) { return IsEmptySlot(x1) || IsDeletedSlot(x1); };
                while (last > 0 && gap(r[last - 1].x1)) --last;
                MemberNumbersClosed c;
                c.kind = static_cast<MemberKind>(k);
                c.level = static_cast<int16_t>(lv);
                c.last = last;
                for (int32_t i = 0; i + 1 < last; ++i)
                    if (gap(r[i].x1)) c.gaps.push_back(i + 1);
                if (!c.gaps.empty()) report.closed.push_back(std::move(c));
            }
        }
    }

    void Commit() {
        WidenedNamed();
        if (newerUnitsSeen_ && olderUnitLine_ > 0)
            report.skipped.push_back("部材ﾃﾞｰﾀ読込 : " + std::to_string(olderUnitLine_) +
                                     " 行目 EWALLUNIT は、EWALLUNIT321 の行があるため読み飛ばしました。");
        // Clears whole levels: no gap in a level it leaves.
        MixedStructureFilter();
        // RangeSettled marked the gaps; a plan it moved has records put into
        // slots since.
        if (planMoved_) MarkGaps();
        GapsClosed();
        gModel = std::move(m_);
        std::swap(gMembers, s_);
        ReadFileVersions() = std::move(L_);
        EasyMode = easyMode_;
        if (target_) {
            for (int16_t st = 1; st <= 3; ++st)
                if (walls_.ceiling[st]) target_->HinTenjyouH(st, *walls_.ceiling[st]);
            const bool older = !newerUnitsSeen_;
            const auto& flag = older ? walls_.olderFlag : walls_.flag;
            if (flag) target_->EUnitFlag(*flag);
            for (const auto& u : older ? walls_.olderUnits : walls_.units)
                target_->EUnit(u.storeys, u.storey, u.roof, u.value);
        }
    }

    MemberReadReport report;
    const ModelState& Model() const { return m_; }

    // After Commit: the used slots of a level of what it committed (as
    // MemberSlotsUsed counts them), known from the gap marking.
    size_t UsedSlots(int k, int lv, const MemberArray& a) const {
        const int li = lv - a.LevelLo();
        if (li < kUsedLevels)
            return static_cast<size_t>(usedAt_[static_cast<size_t>(k)][static_cast<size_t>(li)]);
        return MemberSlotsUsed(a.LevelData(lv), static_cast<size_t>(a.Capacity()));
    }

    // After a read: a plan the store cannot hold as it stands (members
    // outside the range, or taken out of it by the axis snap after the
    // open, worked out on the axes the open sets up) moves as a whole by
    // whole modules, members, axes and auxiliary lines together, and the
    // report says by how much. Only a plan no such move brings inside fails
    // the read, each member named.
    bool RangeSettled() {
        MarkGaps();
        // Records read far inside every edge stay where they are: only the
        // others need the scan (and the axes it snaps to).
        if (nearEdge_ || polysRead_)
            for (const StoreRangeFinding& f : SnapFindings(nearEdge_))
                rangeFaults_.push_back(FaultText(f, {}));
        const float m = m_.ModuleLength;
        const bool originOut = !OriginKept({}, m);
        if (rangeFaults_.empty() && !originOut) return LiveMembersRead();
        // A move is by whole modules: without a module there is none.
        if (!(m > 0.0f) || !std::isfinite(m)) {
            if (rangeFaults_.empty())
                rangeFaults_.push_back("OFFSET の原点 " + ShortestText(m_.AxisOrigin[0]) + "," +
                                       ShortestText(m_.AxisOrigin[1]) + " が 0 以下です。");
            rangeFaults_.push_back("ﾓｼﾞｭｰﾙが設定されていないため、建物を移動できません。");
            return RangeRefused(rangeFaults_);
        }
        std::array<float, 2> lo{}, hi{};
        const bool finite = Extremes(lo, hi);
        std::array<int, 2> steps{};
        bool ok = finite;
        // A direction with no member (a file of axes alone) has nothing to
        // bring in; only its origin may move.
        for (int d = 0; ok && d < 2; ++d)
            ok = lo[static_cast<size_t>(d)] > hi[static_cast<size_t>(d)] ||
                 WholeModuleSteps(d, lo[static_cast<size_t>(d)], hi[static_cast<size_t>(d)], m,
                                  steps[static_cast<size_t>(d)]);
        for (size_t d = 0; ok && d < 2; ++d) {
            ok = OriginSteps(d, m, steps[d]);
            const float shift = static_cast<float>(steps[d]) * m;
            ok = ok && (lo[d] > hi[d] || (StoreCoordInside(static_cast<int>(d), lo[d] + shift) &&
                                          StoreCoordInside(static_cast<int>(d), hi[d] + shift)));
        }
        ok = ok && OriginKept(steps, m);
        if (!ok) {
            if (rangeFaults_.empty())
                rangeFaults_.push_back("OFFSET の原点 " + ShortestText(m_.AxisOrigin[0]) + "," +
                                       ShortestText(m_.AxisOrigin[1]) + " が 0 以下です。");
            return RangeRefused(rangeFaults_);
        }
        planMoved_ = true;
        MoveAll(steps, m);
        PlaceOutside();
        // The snap may still take a point onto an edge: one module more that
        // way, as long as the whole plan stays inside.
        std::array<int, 2> done = steps;
        for (int round = 0; round < 3; ++round) {
            const std::vector<StoreRangeFinding> left = SnapFindings();
            if (left.empty()) break;
            std::array<int, 2> more{};
            for (const StoreRangeFinding& f : left) {
                const bool inX = f.fault == PointFault::kXLow || f.fault == PointFault::kXHigh;
                const bool low = f.fault == PointFault::kXLow || f.fault == PointFault::kYLow;
                int& step = more[inX ? 0 : 1];
                if (step != 0 && step != (low ? 1 : -1)) return RangeRefused(Texts(left, done, m));
                step = low ? 1 : -1;
            }
            bool inside = round < 2 && OriginKept(more, m);
            for (size_t d = 0; inside && d < 2; ++d) {
                const float shift = static_cast<float>(done[d] + more[d]) * m;
                inside = StoreCoordInside(static_cast<int>(d), lo[d] + shift) &&
                         StoreCoordInside(static_cast<int>(d), hi[d] + shift);
            }
            if (!inside) return RangeRefused(Texts(left, done, m));
            MoveAll(more, m);
            for (size_t d = 0; d < 2; ++d) done[d] += more[d];
        }
        report.moved = {static_cast<float>(done[0]) * m, static_cast<float>(done[1]) * m};
        report.outside = std::move(rangeFaults_);
        rangeFaults_.clear();
        return LiveMembersRead();
    }

    // A file with member lines that leaves no member in the plan was not
    // read (a file of millimetres reads as a plan far outside): refused,
    // never opened empty.
    bool LiveMembersRead() {
        if (liveLines_ == 0) return true;
        const auto used = [](const auto& arrays, auto first) {
            for (int k = 1; k < static_cast<int>(arrays.size()); ++k) {
                const auto& a = arrays[static_cast<size_t>(k)];
                if (!HoldsPlanPoints(k) || !a.Created()) continue;
                for (int lv = a.LevelLo(); lv <= a.LevelHi(); ++lv)
                    for (int32_t i = 0; i < a.Capacity(); ++i)
                        if (IsUsedSlot(first(a.LevelData(lv)[i]))) return true;
            }
            return false;
        };
        if (used(s_.plain, [](const MemberRec& r) { return r.x1; }) ||
            used(s_.polys, [](const PolyRec& r) { return r.x[0]; }))
            return true;
        report.error = "部材ﾃﾞｰﾀ読込 : 部材の行が " + std::to_string(liveLines_) +
                       " 行ありますが、読み込める部材がありません。";
        return false;
    }

private:
    // Records the store cannot hold as they stand, kept aside until the
    // whole plan has been read: a move may yet take them in.
    struct OutsideRec {
        MemberKind kind;
        int16_t level;
        int32_t no;
        MemberRec rec;
    };
    struct OutsidePoly {
        MemberKind kind;
        int16_t level;
        int32_t no;
        PolyRec rec;
    };
    std::vector<OutsideRec> outside_;
    std::vector<OutsidePoly> outsidePolys_;
    // Slot key -> index in outside_ / outsidePolys_: a later line of the
    // same slot replaces an earlier one, as it does in the store.
    std::unordered_map<uint64_t, size_t> outsideAt_;

    static uint64_t SlotKey(MemberKind k, int16_t level, int32_t no) {
        return (static_cast<uint64_t>(static_cast<uint16_t>(k)) << 48) |
               (static_cast<uint64_t>(static_cast<uint16_t>(level)) << 32) |
               static_cast<uint32_t>(no);
    }
    // A record line written into the store drops what was kept aside for
    // its slot.
    void SlotWritten(MemberKind k, int16_t level, int32_t no) {
        if (outsideAt_.empty()) return;
        const auto it = outsideAt_.find(SlotKey(k, level, no));
        if (it == outsideAt_.end()) return;
        if (IsPolygonKind(k))
            outsidePolys_[it->second].kind = 0;
        else
            outside_[it->second].kind = 0;
        outsideAt_.erase(it);
    }
    template <typename V, typename R>
    void KeepAside(V& list, MemberKind k, int16_t level, int32_t no, const R& rec) {
        const auto [it, fresh] = outsideAt_.emplace(SlotKey(k, level, no), list.size());
        if (fresh)
            list.push_back({k, level, no, rec});
        else
            list[it->second] = {k, level, no, rec};
    }

    // The vertices of a polygon line: up to the last one that is not at
    // (0, 0); a vertex on x = 0 before it is a vertex like any other.
    static size_t PolyVertices(const PolyRec& p) {
        size_t n = p.x.size();
        while (n > 0 && p.x[n - 1] == 0.0f && p.y[n - 1] == 0.0f) --n;
        return n;
    }

    // The lowest and highest coordinate by direction of every member the
    // read holds, also those after a gap and those kept aside; false when
    // one is not a finite number.
    bool Extremes(std::array<float, 2>& lo, std::array<float, 2>& hi) const {
        lo = {std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
        hi = {std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest()};
        bool finite = true;
        const auto take = [&](float x, float y) {
            finite = finite && std::isfinite(x) && std::isfinite(y);
            lo[0] = std::min(lo[0], x);
            hi[0] = std::max(hi[0], x);
            lo[1] = std::min(lo[1], y);
            hi[1] = std::max(hi[1], y);
        };
        const auto rec = [&](MemberKind k, const MemberRec& r) {
            take(r.x1, r.y1);
            if (HoldsSecondPoint(k)) take(r.x2, r.y2);
        };
        for (int k = 1; k < static_cast<int>(s_.plain.size()); ++k) {
            const MemberArray& a = s_.plain[static_cast<size_t>(k)];
            if (!IsPlainKind(k) || !a.Created()) continue;
            for (int lv = a.LevelLo(); lv <= a.LevelHi(); ++lv) {
                const MemberRec* r = a.LevelData(lv);
                for (int32_t i = 0; i < a.Capacity(); ++i)
                    if (IsUsedSlot(r[i].x1)) rec(static_cast<MemberKind>(k), r[i]);
            }
        }
        for (int k = 1; k < static_cast<int>(s_.polys.size()); ++k) {
            const PolyArray& a = s_.polys[static_cast<size_t>(k)];
            if (!IsPolygonKind(k) || k == kind::kYanemem || !a.Created()) continue;
            for (int lv = a.LevelLo(); lv <= a.LevelHi(); ++lv) {
                const PolyRec* r = a.LevelData(lv);
                for (int32_t i = 0; i < a.Capacity(); ++i) {
                    if (!IsUsedSlot(r[i].x[0])) continue;
                    for (size_t v = 0; v < r[i].x.size() && r[i].x[v] != 0.0f; ++v)
                        take(r[i].x[v], r[i].y[v]);
                }
            }
        }
        for (const OutsideRec& o : outside_)
            if (o.kind != 0) rec(o.kind, o.rec);
        for (const OutsidePoly& o : outsidePolys_)
            if (o.kind != 0)
                for (size_t v = 0; v < PolyVertices(o.rec); ++v) take(o.rec.x[v], o.rec.y[v]);
        return finite;
    }

    // Everything the read holds that lies in the plan, moved by whole
    // modules: the members in the store and those kept aside, the axes
    // (through the origin, where the table holds spacings) and the
    // auxiliary lines; the document's records that name a place follow
    // once the whole file is read.
    void MoveAll(const std::array<int, 2>& steps, float module) {
        const float dx = static_cast<float>(steps[0]) * module;
        const float dy = static_cast<float>(steps[1]) * module;
        if (dx == 0.0f && dy == 0.0f) return;
        PlanMembersMove(s_, dx, dy);
        // Outside the store's range: moved as the store moves its own.
        for (OutsideRec& o : outside_) {
            o.rec.x1 += dx;
            o.rec.y1 += dy;
            if (!IsPointMemberKind(o.kind)) {
                o.rec.x2 += dx;
                o.rec.y2 += dy;
            }
        }
        // As the store moves its own: the stored area stays, the centre
        // goes along.
        for (OutsidePoly& o : outsidePolys_) {
            for (size_t v = 0; v < PolyVertices(o.rec); ++v) {
                o.rec.x[v] += dx;
                o.rec.y[v] += dy;
            }
            o.rec.gx += dx;
            o.rec.gy += dy;
        }
        PlanAxesMove(m_, dx, dy, true, originSet_);
    }

    // Whether axis 0, moved by whole modules from where the read put it,
    // stays above the plan's zero.
    bool OriginKept(const std::array<int, 2>& steps, float module) const {
        for (size_t d = 0; d < 2; ++d) {
            const float o = PlanAxisZero(m_, d, originSet_[d]);
            if (steps[d] == 0 && o > 0.0f) continue;
            if (!(o + static_cast<float>(steps[d]) * module > 0.0f)) return false;
        }
        return true;
    }

    // The fewest whole modules (at least `steps`) that take axis 0 of a
    // direction above the plan's zero: an origin of 0 the file gave is a
    // position (an older offset change wrote it), and it moves in with the
    // members.
    bool OriginSteps(size_t d, float module, int& steps) const {
        const float o = PlanAxisZero(m_, d, originSet_[d]);
        if (!std::isfinite(o)) return false;
        if (o > 0.0f) return true;
        if (!(module > 0.0f) || !std::isfinite(module)) return false;
        double need = std::floor(-static_cast<double>(o) / module) + 1;
        // In the single arithmetic the move and OriginKept use: an origin
        // of -2.73 and a module of 0.91 need four modules, not three.
        while (need <= 1 << 24 && !(o + static_cast<float>(need) * module > 0.0f)) ++need;
        if (need > 1 << 24) return false;
        steps = std::max(steps, static_cast<int>(need));
        return true;
    }

    // The records kept aside, moved in now, into their slots.
    void PlaceOutside() {
        for (const OutsideRec& o : outside_)
            if (o.kind != 0) s_.plain[static_cast<size_t>(o.kind)].At(o.level, o.no) = o.rec;
        for (const OutsidePoly& o : outsidePolys_)
            if (o.kind != 0) s_.polys[static_cast<size_t>(o.kind)].At(o.level, o.no) = o.rec;
        outside_.clear();
        outsidePolys_.clear();
        outsideAt_.clear();
    }

    // The members the axis snap after the open would take out of the
    // store, worked out on the axes the open sets up.
    // plain false: the polygon records alone.
    std::vector<StoreRangeFinding> SnapFindings(bool plain = true) {
        JikuTable axes = m_.Axes;
        std::array<float, 2> origin = m_.AxisOrigin;
        if (!JikuTableSetUp(axes, m_.ModuleLength, origin, false)) return {};
        AxesScope scope(std::move(axes));
        return StoreRangeScan(s_, SIZE_MAX, plain);
    }

    // A finding as the file holds it: the value before the move.
    static std::string FaultText(const StoreRangeFinding& f, std::array<float, 2> moved) {
        const bool inX = f.fault == PointFault::kXLow || f.fault == PointFault::kXHigh;
        return StoreFileFaultText(f.kind, f.no, f.point, f.fault,
                                  inX ? f.x - moved[0] : f.y - moved[1], true);
    }
    static std::vector<std::string> Texts(const std::vector<StoreRangeFinding>& found,
                                          const std::array<int, 2>& steps, float module) {
        std::vector<std::string> t;
        for (const StoreRangeFinding& f : found)
            t.push_back(FaultText(
                f, {static_cast<float>(steps[0]) * module, static_cast<float>(steps[1]) * module}));
        return t;
    }

    bool RangeRefused(const std::vector<std::string>& faults) {
        std::string t = "部材ﾃﾞｰﾀ読込 : 部材を置けない位置のﾃﾞｰﾀがあります。\r\n";
        for (size_t i = 0; i < faults.size() && i < kRangeShown; ++i) t += faults[i] + "\r\n";
        if (faults.size() > kRangeShown)
            t += "ほか " + std::to_string(faults.size() - kRangeShown) + " 件\r\n";
        report.error = t +
                       "建物全体をﾓｼﾞｭｰﾙ単位で移動しても、すべての部材を作図範囲に収めることが"
                       "できません。部材の位置は X、Y とも 0 を超え " +
                       FormatNumber(kStoreLimit, "0") + " 未満です。";
        return false;
    }

    bool Fail(const std::string& why) {
        report.error = Where() + why;
        return false;
    }
    // A line the read passes over for that reason; a check stops there
    // (false).
    bool Skip(const std::string& reason) {
        if (check_)
            return Fail(std::string(key_) + " の行は、" + reason +
                        "ため開くときに読み飛ばされます。");
        report.skipped.push_back(Where() + reason + "ため読み飛ばしました。");
        return true;
    }
    // A value of a list the read leaves out, keeping the others of its
    // line: the read says so; a check stops there.
    bool Passed(std::string_view item) {
        const std::string value = FileValueText(fields::Trim(item));
        if (!check_) {
            report.skipped.push_back(Where() + std::string(key_) + " の値 " + value +
                                     " は読み込めないため、その行のほかの値だけを読み込みました。");
            return true;
        }
        return Fail(std::string(key_) + " の値 " + value + " は開くときに読み込まれません。");
    }
    std::string Where() const {
        return (check_ ? "" : "部材ﾃﾞｰﾀ読込 : ") + std::to_string(lineNo_) + " 行目 ";
    }
    // A record the store cannot hold: a check stops there, a read names
    // every one and fails at its end.
    bool OutOfRange(const std::string& what) {
        if (check_) return Fail(what);
        rangeFaults_.push_back(std::to_string(lineNo_) + " 行目 " + what);
        return true;
    }
    bool SkipFor(LineStatus st) {
        if (st == LineStatus::kShort) return Skip("値の数が足りない");
        if (st == LineStatus::kBadNumber) return Skip("数値でない値がある");
        return true;
    }
    // The polygon kinds whose layout depends on the data version.
    bool OldLayout(MemberKind k) const {
        return (k == kind::kEyuka3 || k == kind::kEbalc3 || k == kind::kEyane3) &&
               L_.dataVersionText.empty();
    }

    bool OneLine(std::string_view line) {
        // Record lines come in runs of one key: a line that begins as the
        // last record line did, up to its '=', holds that key.
        if (!runHead_.empty() && LineStartsWith(line, runHead_)) {
            const std::string_view value = fields::Trim(line.substr(runHead_.size()));
            if (value.empty()) return true;
            key_ = lastKey_;
            return Record(runKind_, value);
        }
        const size_t eq = line.find('=');
        if (eq == std::string_view::npos) return true;
        const std::string_view key = fields::Trim(line.substr(0, eq));
        const std::string_view value = fields::Trim(line.substr(eq + 1));
        if (value.empty()) return true;
        key_ = key;
        // Record lines come in runs of one key.
        if (!looked_ || key != lastKey_) {
            looked_ = true;
            lastKey_.assign(key);
            lastTaken_ = FileKeyExact(key);
        }
        const FileKeyInfo* taken = lastTaken_;
        runHead_ = {};
        if (taken && taken->kind != 0) {
            const MemberKind k = taken->kind;
            if (taken->key == FileKey::kMemberDim) return Dim(k, value);
            if (!IsPolygonKind(k)) {
                runHead_ = line.substr(0, eq + 1);
                runKind_ = k;
                return Record(k, value);
            }
            // The layout of these depends on the data version.
            const bool versioned = k == kind::kEyuka3 || k == kind::kEbalc3 || k == kind::kEyane3;
            return versioned && OldLayout(k) ? OldPoly(k, value) : Poly(k, value);
        }
        if (check_) {
            // The general reader's, which an open runs first; in any case.
            const FileKeyInfo* any = taken ? taken : FileKeyAnyCase(key);
            if (any && any->key == FileKey::kDataVersion) {
                L_.dataVersionText = std::string(value);
                return true;
            }
        }
        if (taken && SecondLine(taken->key)) return Skip(std::string(key) + " の行が二つ以上ある");
        const FileKey read = taken ? taken->key : FileKey::kNone;
        // The general part's lines are not this reader's: not split.
        if (ReadByValues(read)) fields::Split(value, ',', items_);
        switch (read) {
            case FileKey::kStruct:
                return Struct(value);
            case FileKey::kCeilingHeights:
                for (size_t i = 0; i < items_.size() && i < 3; ++i) {
                    float h = 0;
                    // A negative height is not read (the walls keep theirs);
                    // 0 is the older files' "not set".
                    if (fields::Single(items_[i], h) && h < 0)
                        report.skipped.push_back(Where() + "F-CEILNG-H の " +
                                                 std::to_string(i + 1) + " 番目の値 " +
                                                 FileValueText(fields::Trim(items_[i])) +
                                                 " は負の値のため読み込みませんでした。");
                    else if (fields::Single(items_[i], h))
                        walls_.ceiling[i + 1] = h;
                    else if (!Passed(items_[i]))
                        return false;
                }
                return true;
            case FileKey::kEwallUnit321:
                return EwallUnit321();
            case FileKey::kEwallUnit:
                return EwallUnit();
            case FileKey::kZoningDim:
                return ZoningDim();
            case FileKey::kModuleDim:
                return ModuleDim();
            case FileKey::kXModule:
                return Module(0);
            case FileKey::kYModule:
                return Module(1);
            case FileKey::kHojyoDim:
                return HojyoDim();
            case FileKey::kXHojyo:
                return Hojyo(m_.AuxLinesX);
            case FileKey::kYHojyo:
                return Hojyo(m_.AuxLinesY);
            case FileKey::kOffset:
                for (size_t d = 0; d < 2 && d < items_.size(); ++d) {
                    if (fields::Single(items_[d], m_.AxisOrigin[d]))
                        originSet_[d] = true;
                    else if (!Passed(items_[d]))
                        return false;
                }
                return true;
            case FileKey::kEasyZh: {
                int32_t v = 0;
                if (fields::WholeNumber(items_[0], v) && v >= -32768 && v <= 32767)
                    easyMode_ = static_cast<int16_t>(v);
                return true;
            }
            default:
                return true;
        }
    }

    // The keys OneLine reads by their values, split at the commas.
    static bool ReadByValues(FileKey k) {
        switch (k) {
            case FileKey::kCeilingHeights:
            case FileKey::kEwallUnit321:
            case FileKey::kEwallUnit:
            case FileKey::kZoningDim:
            case FileKey::kModuleDim:
            case FileKey::kXModule:
            case FileKey::kYModule:
            case FileKey::kHojyoDim:
            case FileKey::kXHojyo:
            case FileKey::kYHojyo:
            case FileKey::kOffset:
            case FileKey::kEasyZh:
                return true;
            default:
                return false;
        }
    }

    // The member part's own keys hold one line each: a second one is named
    // and not read, as a second STRUCT line is. True for the second.
    bool SecondLine(FileKey k) {
        const auto first = static_cast<int>(FileKey::kCeilingHeights);
        const int i = static_cast<int>(k) - first;
        if (i < 0 || i > static_cast<int>(FileKey::kOffset) - first) return false;
        const bool again = oneLineSeen_[static_cast<size_t>(i)];
        oneLineSeen_[static_cast<size_t>(i)] = true;
        return again;
    }

    // A whole number the read cannot do without; false (and the read fails)
    // when the text is not a number.
    bool Number(std::string_view item, std::string_view what, int32_t& n) {
        const std::string t(fields::Trim(item));
        if (!IsNumeric(t))
            return Fail(std::string(what) + " の値 " + FileValueText(t) + " は数値ではありません。");
        // A number beyond every range is no count, not the 0 Val gives it.
        if (!std::isfinite(std::strtod(t.c_str(), nullptr)) || !fields::WholeNumber(t, n))
            return Fail(std::string(what) + " の値 " + FileValueText(t) + " は範囲外です。");
        return true;
    }

    // A field of one to nine digits whose value is at most limit, as Count
    // reads it; false for any other.
    static bool PlainCount(std::string_view item, int32_t limit, int32_t& n) {
        const std::string_view t = fields::Trim(item);
        if (t.empty() || t.size() > 9) return false;
        int32_t v = 0;
        for (const char c : t) {
            if (c < '0' || c > '9') return false;
            v = v * 10 + (c - '0');
        }
        if (v > limit) return false;
        n = v;
        return true;
    }

    // Count of a DIM-like value; false (and the read fails) when absurd.
    bool Count(std::string_view item, std::string_view what, int32_t limit, int32_t& n) {
        if (!Number(item, what, n)) return false;
        if (n > limit)
            return Fail(std::string(what) + " の件数 " + FileValueText(fields::Trim(item)) +
                        " は上限 " + std::to_string(limit) + " を超えています。");
        return true;
    }

    bool Dim(MemberKind k, std::string_view value) {
        int32_t n = 0;
        // A count of plain digits within the limit, as the save writes it,
        // at once; any other by Count, which says what is wrong with it.
        if (!PlainCount(value.substr(0, value.find(',')), kMaxSectionCapacity, n)) {
            fields::Split(value, ',', items_);
            if (!Count(items_[0], std::string(SectionName(k)) + "DIM", kMaxSectionCapacity, n))
                return false;
        }
        if (n < 0) return true;
        dimLine_[static_cast<size_t>(k)] = lineNo_;
        const MemberKindInfo& info = MemberKindInfoOf(k);
        auto grow = [&](auto& a) {
            if (!a.Created())
                a.Reset(info.levelLo, info.levelHi, n);
            else
                a.Grow(n);
        };
        if (check_) {
            grow(ShapeFor(k));
            return true;
        }
        if (IsPolygonKind(k))
            grow(s_.polys[static_cast<size_t>(k)]);
        else
            grow(s_.plain[static_cast<size_t>(k)]);
        return true;
    }

    // A record whose level or number the kind's array has no slot for:
    // skipped and named, as a level or number that is no number is; a
    // check stops there.
    template <typename A>
    bool OutOfArray(MemberKind k, int32_t level, int32_t no, const A& a) {
        if (check_)
            return Fail(std::string(SectionName(k)) + "-F の部材番号または階が配列の範囲外です。");
        const std::string dim = std::string(SectionName(k)) + "DIM";
        if (!a.Created()) return Skip(dim + " の行がその前にない");
        // The zone rectangles' count is the zones'; any other section grows
        // up to the store's bound.
        const int32_t most = k == kind::kZoning ? a.Capacity() : kMaxSectionCapacity;
        return Skip("階 " + std::to_string(level) + "・部材番号 " + std::to_string(no) + " が " +
                    dim + " の範囲（階 " + std::to_string(a.LevelLo()) + "～" +
                    std::to_string(a.LevelHi()) + "、部材番号 1～" + std::to_string(most) +
                    "）にない");
    }

    // A record line the parse gave no record for: a level or number it
    // cannot place is named with its value, like any other skip.
    bool PlaceSkip(std::string_view value, LineStatus st, int32_t levelHi = 32767) {
        if (st != LineStatus::kShort && st != LineStatus::kEmpty) {
            fields::Split(value, ',', items_);
            // As the parse reads them: a whole number, a text as 0.
            const auto fault = [this](std::string_view item, const char* what, int32_t hi) {
                const std::string t(fields::Trim(item));
                int32_t v = 0;
                if (fields::WholeNumber(t, v) && v >= 1 && v <= hi) return std::string();
                const std::string range = hi == INT32_MAX
                                              ? " が 1 以上でない"
                                              : " が 1～" + std::to_string(hi) + " の範囲にない";
                return std::string(key_) + " の" + what +
                       (IsNumeric(t) ? "の値 " + t + range
                                     : "の値「" + FileValueText(t) + "」が数値でない");
            };
            std::string why = fault(items_[0], "階", levelHi);
            if (why.empty() && items_.size() > 1) why = fault(items_[1], "部材番号", INT32_MAX);
            if (!why.empty()) return Skip(why);
        }
        return SkipFor(st);
    }

    bool Record(MemberKind k, std::string_view value) {
        int16_t level = 0;
        int32_t no = 0;
        MemberRec rec;
        LineStatus st = LineStatus::kOk;
        size_t values = 1;
        if (MemberLineParse(value, ',', level, no, rec, &st, &values) < 1)
            return PlaceSkip(value, st);
        return Keep(k, level, no, rec, values);
    }

    // The sections the structure leaves out: the read passes their records
    // over.
    bool Dropped(MemberKind k, int level) const {
        const bool mixed = m_.MixStructureKind != 0;
        if ((k == kind::kPEwall || k == kind::kEwall || k == kind::kColm) && mixed && level == 1)
            return true;
        return (k == kind::kRcGird || k == kind::kRcColm) && !mixed;
    }

    // What Keep does in a check, which stores nothing: the slot and the
    // range decide. Asked of every record a save writes.
    bool CheckKeep(MemberKind k, int16_t level, int32_t no, const MemberRec& rec) {
        if (k == kind::kZoning) level = 1;
        if (!plainShape_[static_cast<size_t>(k)].Has(level, no))
            return OutOfArray(k, level, no, plainShape_[static_cast<size_t>(k)]);
        if (rec.x1 == kDeletedX) return true;
        PointFault f = PointFault::kNone;
        const bool second = second_[static_cast<size_t>(k)];
        int point = StoreValueFaultPoint(second, rec, f);
        // A point near an edge as the open's axis snap takes it, which
        // would move the whole plan at the next open.
        const bool snapped = point < 0 && !FarInside(second, rec);
        if (snapped) {
            const std::optional<AxesScope> axes = SnapAxes();
            if (axes) point = StoreFaultPoint(k, rec, &f, true);
        }
        if (point < 0) return true;
        const bool inX = f == PointFault::kXLow || f == PointFault::kXHigh;
        const float v = point == 0 ? (inX ? rec.x1 : rec.y1) : (inX ? rec.x2 : rec.y2);
        return OutOfRange(StoreFileFaultText(k, no, point, f, v, snapped));
    }

    // For a check: the model's axes replaced by those the open sets up
    // from what was read, while the scope lives; none when it cannot.
    std::optional<AxesScope> SnapAxes() {
        if (!snapAxesMade_) {
            snapAxesMade_ = true;
            JikuTable axes = m_.Axes;
            std::array<float, 2> origin = m_.AxisOrigin;
            if (JikuTableSetUp(axes, m_.ModuleLength, origin, false)) snapAxes_ = std::move(axes);
        }
        if (!snapAxes_) return std::nullopt;
        return std::optional<AxesScope>(std::in_place, *snapAxes_);
    }
    // Whether every vertex of a polygon lies far from the edges.
    static bool PolyFarInside(const PolyRec& p) {
        for (size_t v = 0; v < p.x.size() && p.x[v] != 0.0f; ++v)
            if (!FarFromEdges(p.x[v], p.y[v])) return false;
        return true;
    }

    // A record read from a line of that many values into its slot.
    // Inlined: asked of every record line a read takes.
    [[gnu::always_inline]] bool Keep(MemberKind k, int16_t level, int32_t no, MemberRec rec,
                                     size_t values) {
        // The next save would lose the record without a word: said here.
        if (Dropped(k, level)) [[unlikely]]
            return check_ ||
                   Skip(m_.MixStructureKind != 0 ? "混構造の建物の 1 階 (木造でない階) の部材である"
                                                 : "混構造の部材だが、建物が混構造でない");
        if (check_) return CheckKeep(k, level, no, rec);
        if (k == kind::kZoning) level = 1;
        MemberArray& a = s_.plain[static_cast<size_t>(k)];
        if (!a.Has(level, no) && !Widened(k, level, no, a)) return OutOfArray(k, level, no, a);
        MemberRec& slot = a.At(level, no);
        if (const int32_t before = lines_.Take(static_cast<size_t>(k), level - a.LevelLo(), no,
                                               a.Capacity(), lineNo_)) [[unlikely]]
            Twice(k, level, no, before, outsideAt_.empty() ? slot : Earlier(k, level, no, slot),
                  rec);
        if (values < 11) {
            rec.p4 = slot.p4;
            rec.p5 = slot.p5;
        }
        if (values < 12) rec.zone = slot.zone;
        // x1 = 9999 is the writer's deleted mark and stays; any other value
        // is a position, one outside the range among them.
        if (rec.x1 != kDeletedX) {
            if (rec.x1 != 0.0f) ++liveLines_;
            PointFault f = PointFault::kNone;
            const int point = StoreValueFaultPoint(second_[static_cast<size_t>(k)], rec, f);
            if (point >= 0) {
                const bool inX = f == PointFault::kXLow || f == PointFault::kXHigh;
                const float v = point == 0 ? (inX ? rec.x1 : rec.y1) : (inX ? rec.x2 : rec.y2);
                if (!OutOfRange(StoreFileFaultText(k, no, point, f, v))) return false;
                KeepAside(outside_, k, level, no, rec);
                return true;
            }
        }
        if (!outsideAt_.empty()) SlotWritten(k, level, no);
        slot = rec;
        return true;
    }

    // A record numbered beyond its section's DIM count, at a level the
    // section has: the count is the room the file asked for, not a limit
    // on what it holds. The section grows to hold it, up to the store's
    // own bound, and the read says so once a section.
    template <typename A>
    bool Widened(MemberKind k, int32_t level, int32_t no, A& a) {
        if (k == kind::kZoning || !a.HasLevel(level) || no < 1 || no > kMaxSectionCapacity)
            return false;
        Widening& w = widened_[static_cast<size_t>(k)];
        if (w.line == 0) {
            w.line = lineNo_;
            w.count = a.Capacity();
            w.dimLine = dimLine_[static_cast<size_t>(k)];
        }
        a.Grow(no);
        return true;
    }
    // What the read says of the sections it widened.
    void WidenedNamed() {
        for (size_t k = 0; k < widened_.size(); ++k) {
            const Widening& w = widened_[k];
            if (w.line == 0) continue;
            const MemberKind kind = static_cast<MemberKind>(k);
            const int32_t now = IsPolygonKind(kind) ? s_.polys[k].Capacity() : s_.plain[k].Capacity();
            const std::string name = SectionName(kind);
            report.skipped.push_back("部材ﾃﾞｰﾀ読込 : " + std::to_string(w.dimLine) + " 行目 " +
                                     name + "DIM の件数 " + std::to_string(w.count) +
                                     " を超える部材番号の行（" + std::to_string(w.line) +
                                     " 行目から）があるため、件数を " + std::to_string(now) +
                                     " として読み込みました。");
        }
    }

    // The record a slot held from an earlier line: kept aside, or in it.
    const MemberRec& Earlier(MemberKind k, int16_t level, int32_t no, const MemberRec& slot) const {
        const auto it = outsideAt_.find(SlotKey(k, level, no));
        return it == outsideAt_.end() ? slot : outside_[it->second].rec;
    }
    // A second line of a slot already read: the later wins, and the read
    // names the earlier line, whose member it drops; the records of the
    // project that named the dropped member must not follow the one that
    // took its number.
    void Twice(MemberKind k, int16_t level, int32_t no, int32_t before,
               std::optional<MemberRec> earlier, const MemberRec& later) {
        report.skipped.push_back("部材ﾃﾞｰﾀ読込 : " + std::to_string(before) + " 行目 " +
                                 std::string(key_) + " の階 " + std::to_string(level) +
                                 "・部材番号 " + std::to_string(no) + " は " +
                                 std::to_string(lineNo_) +
                                 " 行目にもあるため、後の行の部材を読み込みました。");
        if (earlier) report.replaced.push_back({k, level, no, *earlier, later});
    }

    bool Poly(MemberKind k, std::string_view value) {
        int16_t level = 0;
        int32_t no = 0;
        PolyRec rec;
        LineStatus st = LineStatus::kOk;
        if (PolyLineParse(value, ',', level, no, rec, &st, m_.StoreyCount) < 1)
            return PlaceSkip(value, st, m_.StoreyCount + 1);
        return PolyKeep(k, level, no, rec);
    }

    bool PolyKeep(MemberKind k, int16_t level, int32_t no, PolyRec rec) {
        if (k == kind::kEyane3) {
            for (size_t v = 0; v < rec.x.size(); ++v) {
                rec.x[v] = RoundHalfEvenF(rec.x[v], 4);
                rec.y[v] = RoundHalfEvenF(rec.y[v], 4);
                rec.z[v] = RoundHalfEvenF(rec.z[v], 4);
            }
        }
        PolyArray& a = s_.polys[static_cast<size_t>(k)];
        if (check_ ? !polyShape_[static_cast<size_t>(k)].Has(level, no)
                   : !a.Has(level, no) && !Widened(k, level, no, a))
            return OutOfArray(k, level, no, a);
        if (!check_)
            if (const int32_t before = polyLines_.Take(static_cast<size_t>(k), level - a.LevelLo(),
                                                       no, a.Capacity(), lineNo_))
                Twice(k, level, no, before, std::nullopt, MemberRec{});
        // Roof planes hold ridge numbers; a line of no vertex is a gap and a
        // first vertex at 9999 the deleted mark. A first vertex on x = 0
        // with others after it is a polygon on that line.
        if (k != kind::kYanemem && PolyVertices(rec) > 0 && rec.x[0] != kDeletedX) {
            ++liveLines_;
            PointFault f = PointFault::kNone;
            int v = StoreFaultVertex(rec, &f, false);
            // A check asks the axis snap the open applies, as of a plain record.
            if (check_ && v < 0 && !PolyFarInside(rec)) {
                const std::optional<AxesScope> axes = SnapAxes();
                if (axes) v = StoreFaultVertex(rec, &f, true);
            }
            if (v < 0 && rec.x[0] == 0.0f) {
                v = 0;
                f = PointFault::kXLow;
            }
            if (v >= 0) {
                const auto i = static_cast<size_t>(v);
                const bool inX = f == PointFault::kXLow || f == PointFault::kXHigh;
                if (!OutOfRange(StoreFileFaultText(k, no, v, f, inX ? rec.x[i] : rec.y[i])))
                    return false;
                KeepAside(outsidePolys_, k, level, no, rec);
                return true;
            }
        }
        if (check_) return true;
        SlotWritten(k, level, no);
        a.At(level, no) = rec;
        return true;
    }

    // The oldest polygon layout: 23 values, five vertices each with a third
    // value that carries p1, p2, area, gx and gy.
    bool OldPoly(MemberKind k, std::string_view value) {
        fields::Split(value, ',', items_);
        if (items_.size() != 23) return Skip("値の数が合わない");
        int32_t lv = 0, no = 0;
        if (!fields::WholeNumber(items_[0], lv) || !fields::WholeNumber(items_[1], no) || lv <= 0 ||
            lv > 32767 || no <= 0)
            return PlaceSkip(value, LineStatus::kBadLevel);
        PolyArray& a = s_.polys[static_cast<size_t>(k)];
        if (check_ ? !polyShape_[static_cast<size_t>(k)].Has(lv, no)
                   : !a.Has(lv, no) && !Widened(k, lv, no, a))
            return OutOfArray(k, lv, no, a);
        if (!check_)
            if (const int32_t before = polyLines_.Take(static_cast<size_t>(k), lv - a.LevelLo(),
                                                       no, a.Capacity(), lineNo_))
                Twice(k, static_cast<int16_t>(lv), no, before, std::nullopt, MemberRec{});
        PolyRec rec = check_ ? PolyRec{} : a.At(lv, no);
        float extra[8] = {};
        bool ok = fields::Int16(items_[2], rec.i2) && fields::Int16(items_[3], rec.i1) &&
                  fields::Int16(items_[4], rec.i3);
        for (size_t v = 0; ok && v < 5; ++v) {
            ok = fields::Single(items_[5 + 3 * v], rec.x[v]) &&
                 fields::Single(items_[6 + 3 * v], rec.y[v]) &&
                 fields::Single(items_[7 + 3 * v], extra[v]);
        }
        ok = ok && fields::Single(items_[22], extra[7]);
        if (!ok) return SkipFor(LineStatus::kBadNumber);
        rec.p1 = extra[0];
        rec.p2 = k == kind::kEbalc3 ? extra[7] : extra[1];
        rec.area = extra[2];
        rec.gx = extra[3];
        rec.gy = extra[4];
        if (!check_) a.At(lv, no) = rec;
        return true;
    }

    bool Struct(std::string_view value) {
        // Only the first STRUCT line counts, as for the general reader.
        if (structSeen_) return true;
        structSeen_ = true;
        StructLine st;
        std::string why;
        // Its texts are the file's: a refusal quotes them in the user's characters.
        if (!StructLineParse(IsAsciiText(value) ? value : FileValueText(value), st, &why))
            return Fail(why);
        if (check_) {
            // As the pre-read of an open takes them from this line.
            m_.StoreyCount = st.storeys;
            if (st.fields > 3) m_.ModuleLength = st.module;
            m_.MixStructureKind = st.fields > 2 ? st.mixStructure : int16_t{0};
            return true;
        }
        if (st.fields < 4) return true;
        const int16_t fileMix = st.mixStructure;
        if (fileMix != m_.MixStructureKind) {
            if (CurrentAppType == 4) {
                auto kindText = [](int32_t v) { return v != 0 ? "混構造" : "純木造"; };
                const std::string q = std::string("現在の構造は、") +
                                      kindText(m_.MixStructureKind) +
                                      " に設定されています。\r\nﾃﾞｰﾀﾌｧｲﾙの構造は、" +
                                      kindText(fileMix) + " に設定されています。\r\n変更しますか？";
                if (MsgBox(q, kYesNo + kInformation) == kResYes) m_.MixStructureKind = fileMix;
            } else {
                m_.MixStructureKind = 0;
            }
        }
        const float fileModule = st.module;
        if (fileModule != m_.ModuleLength) {
            const std::string q = "現在ﾓｼﾞｭｰﾙは、" + FormatNumber(m_.ModuleLength, "0.000") +
                                  " に設定されています。\r\nﾃﾞｰﾀﾌｧｲﾙは、" +
                                  FormatNumber(fileModule, "0.000") +
                                  " に設定されています。\r\n変更しますか？";
            if (MsgBox(q, kYesNo + kInformation) == kResYes) m_.ModuleLength = fileModule;
        }
        return true;
    }

    bool EUnit(int storeys, int storey, int roof, std::string_view item) {
        float v = 0;
        if (roof < 1 || roof > 2) return true;
        if (!fields::Single(item, v)) return Passed(item);
        // The wall object keeps a length only above 0: another keeps the
        // standard length, and is said.
        if (!(v > 0)) {
            if (!check_)
                report.skipped.push_back(Where() + std::string(key_) + " の値 " +
                                         FileValueText(fields::Trim(item)) +
                                         " は 0 以下のため、その単位壁量は標準の値のままです。");
            return true;
        }
        (readingOlder_ ? walls_.olderUnits : walls_.units)
            .push_back({static_cast<int16_t>(storeys), static_cast<int16_t>(storey),
                        static_cast<int16_t>(roof), v});
        return true;
    }

    bool EUnitFlag() {
        int16_t f = 0;
        if (!fields::Int16(items_[0], f)) return Passed(items_[0]);
        (readingOlder_ ? walls_.olderFlag : walls_.flag) = f;
        return true;
    }

    bool EwallUnit321() {
        readingOlder_ = false;
        newerUnitsSeen_ = true;
        if (!EUnitFlag()) return false;
        if (items_.size() != 13) {
            if (check_) return Skip("値の数が合わない");
            report.skipped.push_back(Where() +
                                     "EWALLUNIT321 の値の数が 13 でないため、1 番目の値"
                                     "だけを読み込みました。");
            return true;
        }
        size_t i = 1;
        for (int roof = 1; roof <= 2; ++roof)
            for (int sc = 3; sc >= 1; --sc)
                for (int st = 1; st <= sc; ++st)
                    if (!EUnit(sc, st, roof, items_[i++])) return false;
        return true;
    }

    // The older form: the newer line holds wherever it stands in the file.
    bool EwallUnit() {
        readingOlder_ = true;
        olderUnitLine_ = lineNo_;
        const bool ok = EwallUnitRead();
        readingOlder_ = false;
        return ok;
    }
    bool EwallUnitRead() {
        if (!EUnitFlag()) return false;
        const size_t n = items_.size();
        if (n == 4 && m_.RoofKind > 0) {
            return EUnit(2, 1, m_.RoofKind, items_[1]) && EUnit(2, 2, m_.RoofKind, items_[2]) &&
                   EUnit(1, 1, m_.RoofKind, items_[3]);
        }
        const int sc[] = {2, 2, 1, 2, 2, 1};
        const int st[] = {1, 2, 1, 1, 2, 1};
        const int roof[] = {1, 1, 1, 2, 2, 2};
        for (size_t i = 1; i < n && i <= 6; ++i)
            if (!EUnit(sc[i - 1], st[i - 1], roof[i - 1], items_[i])) return false;
        return true;
    }

    bool ZoningDim() {
        int32_t n = 0;
        if (!Count(items_[0], "ZONINGDIM", kMaxSectionCapacity, n)) return false;
        m_.ZoneRecordCount = static_cast<int16_t>(n < -32768 ? -32768 : n);
        if (n > 0 && check_)
            plainShape_[kind::kZoning].Reset(1, 1, n);
        else if (n > 0)
            s_.plain[kind::kZoning].Reset(1, 1, n);
        return true;
    }

    bool ModuleDim() {
        int32_t lb = 0, ub = 0;
        if (!Number(items_[0], "MODULEDIM", lb)) return false;
        if (items_.size() > 1 && !Count(items_[1], "MODULEDIM", kMaxAxisIndex, ub)) return false;
        const bool bounds = lb * static_cast<int64_t>(ub) != 0;
        // The table always starts at axis -3: a table starting later would
        // lack the axes before the origin.
        if (bounds && (lb > JikuTable::kFirst || lb < -kMaxAxisIndex))
            return Fail("MODULEDIM の下限 " + std::to_string(lb) + " は " +
                        std::to_string(-kMaxAxisIndex) + " から " +
                        std::to_string(JikuTable::kFirst) + " の範囲にありません。");
        const int32_t hi = bounds && ub >= 0 ? ub : 0;
        for (auto& dir : m_.Axes.pos)
            dir.assign(static_cast<size_t>(hi - JikuTable::kFirst + 1), 0.0f);
        m_.Axes.stored = hi;
        return true;
    }

    bool Module(int dir) {
        std::vector<float>& t = m_.Axes.pos[static_cast<size_t>(dir)];
        const size_t want = items_.size() - 1 - JikuTable::kFirst + 1;  // up to axis n - 1
        if (t.size() < want) t.resize(want, 0.0f);
        for (size_t j = 0; j + 1 < items_.size(); j += 2) {
            int32_t axis = 0;
            float d = 0;
            const bool axisRead = fields::WholeNumber(items_[j], axis);
            if (!axisRead || !fields::Single(items_[j + 1], d)) {
                if (!Passed(axisRead ? items_[j + 1] : items_[j])) return false;
                continue;
            }
            const int64_t idx = static_cast<int64_t>(axis) - JikuTable::kFirst;
            if (idx >= 0 && idx < static_cast<int64_t>(t.size())) t[static_cast<size_t>(idx)] = d;
        }
        return true;
    }

    bool HojyoDim() {
        int32_t nx = 0, ny = 0;
        if (!Count(items_[0], "HOJYODIM", kMaxSectionCapacity, nx)) return false;
        if (items_.size() > 1 && !Count(items_[1], "HOJYODIM", kMaxSectionCapacity, ny))
            return false;
        m_.AuxLinesX.assign(static_cast<size_t>(nx < 1 ? 1 : nx), 0.0f);
        m_.AuxLinesY.assign(static_cast<size_t>(ny < 1 ? 1 : ny), 0.0f);
        return true;
    }

    bool Hojyo(std::vector<float>& t) {
        for (size_t i = 0; i < t.size() && i < items_.size(); ++i)
            if (!fields::Single(items_[i], t[i]) && !Passed(items_[i])) return false;
        return true;
    }

    ModelState m_;
    MemberStore s_;
    FileVersions L_;
    int16_t easyMode_ = 0;
    std::vector<std::string_view> items_;
    int lineNo_ = 0;
    std::string_view key_;  // of the line being read
    std::string lastKey_;   // the key looked up last, and what it is
    // The last plain record line up to its '=' (a view into the text being
    // read) and its kind.
    std::string_view runHead_;
    MemberKind runKind_ = 0;
    const FileKeyInfo* lastTaken_ = nullptr;
    bool looked_ = false;
    bool structSeen_ = false;
    std::array<bool, static_cast<size_t>(FileKey::kOffset) -
                         static_cast<size_t>(FileKey::kCeilingHeights) + 1>
        oneLineSeen_{};
    static constexpr size_t kRangeShown = 20;
    std::vector<std::string> rangeFaults_;
    // Directions whose origin the file gave: 0 there is a position.
    std::array<bool, 2> originSet_{};
    // Member lines that hold a member (not the deleted mark).
    int32_t liveLines_ = 0;
    // Whether MarkGaps found a plain record whose points are not FarInside,
    // and any polygon record.
    bool nearEdge_ = false;
    bool polysRead_ = false;
    // Whether RangeSettled moved the plan (and placed the records it had
    // kept aside).
    bool planMoved_ = false;
    // The used slots of each plain level (index level - LevelLo) as the
    // last MarkGaps found them.
    static constexpr int kUsedLevels = 8;
    std::array<std::array<int32_t, kUsedLevels>, std::tuple_size_v<decltype(MemberStore::plain)>>
        usedAt_{};

    // The wall values read, handed over only on success.
    struct UnitRead {
        int16_t storeys, storey, roof;
        float value;
    };
    struct WallValues {
        std::array<std::optional<float>, 4> ceiling;
        std::optional<int16_t> flag;
        std::vector<UnitRead> units;
        // Of the older form (EWALLUNIT), taken only without the newer.
        std::optional<int16_t> olderFlag;
        std::vector<UnitRead> olderUnits;
    } walls_;
    // The line that wrote each slot this read, by kind and level: a second
    // line of a slot is told.
    class SlotLines {
    public:
        // The line that wrote the slot before, 0 none; it is `line`'s now.
        int32_t Take(size_t kind, int levelIndex, int32_t no, int32_t capacity, int32_t line) {
            if (levelIndex < 0 || levelIndex >= kLevels || no < 1) return 0;
            if (at_.empty()) at_.resize(static_cast<size_t>(kind::kMaxKind + 1) * kLevels);
            std::vector<int32_t>& v = at_[kind * kLevels + static_cast<size_t>(levelIndex)];
            const auto i = static_cast<size_t>(no - 1);
            if (i >= v.size()) v.resize(std::max<size_t>(i + 1, static_cast<size_t>(capacity)), 0);
            const int32_t before = v[i];
            v[i] = line;
            return before;
        }

    private:
        static constexpr int kLevels = 8;
        std::vector<std::vector<int32_t>> at_;
    };
    SlotLines lines_, polyLines_;
    struct Widening {
        int line = 0;       // the first line beyond the count
        int32_t count = 0;  // the count the DIM line gave
        int dimLine = 0;    // the DIM line's
    };
    // The line of each kind's last DIM line.
    std::array<int, kind::kMaxKind + 1> dimLine_{};
    std::array<Widening, kind::kMaxKind + 1> widened_{};
    // The axes the open sets up from what a check read, made at its first
    // record near an edge.
    bool snapAxesMade_ = false;
    std::optional<JikuTable> snapAxes_;
    bool readingOlder_ = false;
    bool newerUnitsSeen_ = false;
    int olderUnitLine_ = 0;
    MemberPartWalls* target_;
    bool check_ = false;

    // What a check keeps of an array: which slots it has. A check stores no
    // record, so it makes none of the arrays its DIM lines size.
    struct Shape {
        bool created = false;
        int lo = 1, hi = 0;
        int32_t cap = 0;
        bool Created() const { return created; }
        int LevelLo() const { return lo; }
        int LevelHi() const { return hi; }
        int32_t Capacity() const { return cap; }
        bool Has(int level, int32_t no) const {
            return created && level >= lo && level <= hi && no >= 1 && no <= cap;
        }
        // As the arrays' own Reset and Grow shape them.
        void Reset(int levelLo, int levelHi, int32_t n) {
            created = true;
            lo = levelLo;
            hi = levelHi;
            cap = n;
        }
        void Grow(int32_t n) {
            if (created && n > cap) cap = n;
        }
    };
    template <typename A>
    static Shape ShapeOf(const A& a) {
        return {a.Created(), a.LevelLo(), a.LevelHi(), a.Capacity()};
    }
    // The records LineChecked passes with nothing to say, told apart with
    // what does not depend on the record asked once for the section and the
    // level: a record within Slots that Passes is one LineChecked passes,
    // whatever its level (one it passes over or one of a section the
    // structure leaves out passes too); any other goes to LineChecked,
    // which says why or passes it.
    struct PlainPass {
        // Four floats at once: x1, y1, x2, y2 and p1 to p4 each lie in one.
        using Floats = float __attribute__((vector_size(16)));
        using Lanes = int32_t __attribute__((vector_size(16)));
        Shape shape;
        bool zoning = false;  // every level counts as 1
        // Each of x1, y1, x2, y2 lies above low and below high: inside the
        // edges by the snap's reach for a point held, the infinities
        // (finite) for one not held.
        Floats low{}, high{};
        // How many of a level's records, from number 1, the array of the
        // read has slots for.
        int32_t Slots(int16_t lv) const {
            return shape.Has(zoning ? 1 : lv, 1) ? shape.Capacity() : 0;
        }
        // Whether the values of a record that has its slot pass.
        bool Passes(const MemberRec& r) const {
            static_assert(offsetof(MemberRec, y2) == offsetof(MemberRec, x1) + 12 &&
                          offsetof(MemberRec, p4) == offsetof(MemberRec, p1) + 12);
            const char* const bytes = reinterpret_cast<const char*>(&r);
            Floats points, values;
            std::memcpy(&points, bytes + offsetof(MemberRec, x1), sizeof points);
            std::memcpy(&values, bytes + offsetof(MemberRec, p1), sizeof values);
            const float inf = std::numeric_limits<float>::infinity();
            const Floats finiteLow{-inf, -inf, -inf, -inf}, finiteHigh{inf, inf, inf, inf};
            // Not a number lies neither above nor below.
            const Lanes in =
                (points > low) & (points < high) & (values > finiteLow) & (values < finiteHigh);
            uint64_t halves[2];
            std::memcpy(halves, &in, sizeof halves);
            return (halves[0] & halves[1]) == ~uint64_t{0} && r.p5 - r.p5 == 0.0f;
        }
    };
    PlainPass PlainPassOf(MemberKind k) const {
        PlainPass p;
        p.shape = plainShape_[static_cast<size_t>(k)];
        p.zoning = k == kind::kZoning;
        const float inf = std::numeric_limits<float>::infinity();
        const bool second = second_[static_cast<size_t>(k)];
        // A point the axis snap could take onto an edge is LineChecked's.
        const float lo = 2 * kSnapReach, hi = kStoreLimit - 2 * kSnapReach;
        p.low = PlainPass::Floats{lo, lo, second ? lo : -inf, second ? lo : -inf};
        p.high = PlainPass::Floats{hi, hi, second ? hi : inf, second ? hi : inf};
        return p;
    }

    Shape& ShapeFor(MemberKind k) {
        return IsPolygonKind(k) ? polyShape_[static_cast<size_t>(k)]
                                : plainShape_[static_cast<size_t>(k)];
    }
    std::array<Shape, std::tuple_size_v<decltype(MemberStore::plain)>> plainShape_{};
    // HoldsSecondPoint of each plain kind, asked once.
    std::array<bool, std::tuple_size_v<decltype(MemberStore::plain)>> second_{};
    std::array<Shape, std::tuple_size_v<decltype(MemberStore::polys)>> polyShape_{};
};

// The axes as the open sets them up from what a check read: why not, or
// empty.
std::string AxesCheck(const ModelState& read) {
    JikuTable axes = read.Axes;
    std::array<float, 2> origin = read.AxisOrigin;
    std::string why;
    if (!JikuTableSetUp(axes, read.ModuleLength, origin, false, &why)) return why;
    return "";
}

}  // namespace

std::string MemberPartLimitCheck(const std::string& bytes) {
    PartReader r(nullptr, true);
    try {
        if (!r.Run(bytes)) return r.report.error;
        return AxesCheck(r.Model());
    } catch (const std::exception& e) {
        return e.what();
    }
}

std::string MemberPartSaveCheck(std::string_view head, const MemberPartWalls* walls) {
    PartReader r(nullptr, true);
    try {
        if (!r.Run(head)) return r.report.error;
        std::string lines;
        HeadLinesWrite(lines, walls);
        if (!r.Run(lines) || !r.WrittenSections()) return r.report.error;
        return AxesCheck(r.Model());
    } catch (const std::exception& e) {
        return e.what();
    }
}

bool MemberDataSaveChecked(std::string& out, const MemberPartWalls* walls, std::string& refusal,
                           size_t* recordsAt) {
    refusal.clear();
    const size_t start = out.size();
    PartReader r(nullptr, true);
    // The check answers as MemberPartSaveCheck does; the writing goes on to
    // the end whatever it says.
    bool checking = true;
    const auto check = [&](const auto& step) {
        if (!checking) return;
        try {
            checking = step();
        } catch (const std::exception& e) {
            r.report.error = e.what();
            checking = false;
        }
        if (!checking) refusal = r.report.error;
    };
    check([&] { return r.Run(std::string_view(out).substr(0, start)); });
    try {
        out.reserve(start + MemberPartRoom());
        HeadLinesWrite(out, walls);
        if (recordsAt) *recordsAt = out.size();
        check([&] { return r.Run(std::string_view(out).substr(start)); });
        const bool sections = r.WrittenSections(&out, checking);
        check([&] { return sections; });
    } catch (const std::exception& e) {
        out.resize(start);
        refusal.clear();
        // Shown with the title "エラーメッセージ" by the collector.
        ErrFatalMsg(home::kRun, std::string("部材ﾃﾞｰﾀ保存 : ") + e.what(), "エラーメッセージ");
        return false;
    }
    check([&] {
        refusal = AxesCheck(r.Model());
        r.report.error = refusal;
        return refusal.empty();
    });
    return true;
}

std::string MemberAxesSaveCheck() {
    // The lines a save writes before the sections, read and set up as the
    // save's check reads them.
    PartReader r(nullptr, true);
    try {
        std::string lines;
        HeadLinesWrite(lines, nullptr);
        if (!r.Run(lines)) return r.report.error;
        return AxesCheck(r.Model());
    } catch (const std::exception& e) {
        return e.what();
    }
}

void PlanAsReread(bool axes) {
    if (axes) {
        PartReader r(nullptr, true);
        std::string lines;
        HeadLinesWrite(lines, nullptr);
        if (r.Run(lines)) {
            const ModelState& read = r.Model();
            JikuTable table = read.Axes;
            std::array<float, 2> origin = read.AxisOrigin;
            AxisDropped dropped;
            // As the open sets them up (JikuModuleSet with its note).
            if (JikuTableSetUp(table, gModel.ModuleLength, origin, false, nullptr, &dropped)) {
                gModel.Axes = std::move(table);
                gModel.AxisOrigin = origin;
                gModel.AuxLinesX = read.AuxLinesX;
                gModel.AuxLinesY = read.AuxLinesY;
            }
        }
    }
    // Every record as its line reads back.
    std::string line;
    for (int k = 1; k < static_cast<int>(gMembers.plain.size()); ++k) {
        MemberArray& a = gMembers.plain[static_cast<size_t>(k)];
        if (!HoldsPlanPoints(k) || !a.Created()) continue;
        for (int lv = a.LevelLo(); lv <= a.LevelHi(); ++lv) {
            MemberRec* rec = a.LevelData(lv);
            for (int32_t i = 0; i < a.Capacity() && !IsEmptySlot(rec[i].x1); ++i) {
                if (!IsUsedSlot(rec[i].x1)) continue;
                line.clear();
                MemberTextAppend(line, static_cast<int16_t>(lv), i + 1, rec[i]);
                int16_t level = 0;
                int32_t no = 0;
                MemberRec back;
                if (MemberLineParse(line, ',', level, no, back) >= 1) rec[i] = back;
            }
        }
    }
    for (int k = 1; k < static_cast<int>(gMembers.polys.size()); ++k) {
        PolyArray& a = gMembers.polys[static_cast<size_t>(k)];
        if (!HoldsPlanPoints(k) || !a.Created()) continue;
        for (int lv = a.LevelLo(); lv <= a.LevelHi(); ++lv) {
            PolyRec* rec = a.LevelData(lv);
            for (int32_t i = 0; i < a.Capacity() && !IsEmptySlot(rec[i].x[0]); ++i) {
                if (!IsUsedSlot(rec[i].x[0])) continue;
                line.clear();
                PolyMemberTextAppend(line, static_cast<int16_t>(lv), i + 1, rec[i]);
                int16_t level = 0;
                int32_t no = 0;
                PolyRec back;
                if (PolyLineParse(line, ',', level, no, back) < 1) continue;
                if (k == kind::kEyane3)
                    for (size_t v = 0; v < back.x.size(); ++v) {
                        back.x[v] = RoundHalfEvenF(back.x[v], 4);
                        back.y[v] = RoundHalfEvenF(back.y[v], 4);
                        back.z[v] = RoundHalfEvenF(back.z[v], 4);
                    }
                rec[i] = back;
            }
        }
    }
    ++gMemberEdits;
    // Snapped as the editor snaps the plan it opens. The members keep their
    // numbers: a whole move keeps their order, which the save's sort finds.
    GosaSnapAllOn();
}

namespace {

// The sort after the read orders each level by place, so that a file whose
// lines number the members otherwise (written by hand) has them
// renumbered, as the gaps close up; the ridges drop one of no length. Each
// used slot carries its number through the sort in p5 (which no sort
// reads), put back afterwards; the levels whose numbers changed are in
// `closed` with each number's new one.
template <typename UsedSlots>
void SortedNumbers(std::vector<MemberNumbersClosed>& closed, UsedSlots usedSlots) {
    struct Level {
        MemberKind kind;
        int level;
        std::vector<float> p5;  // by slot, as read
        std::vector<uint8_t> used;
    };
    std::vector<Level> levels;
    for (int k = 1; k < static_cast<int>(gMembers.plain.size()); ++k) {
        MemberArray& a = gMembers.plain[static_cast<size_t>(k)];
        if (!IsPlainKind(k) || !a.Created()) continue;
        for (int lv = a.LevelLo(); lv <= a.LevelHi(); ++lv) {
            const size_t n = usedSlots(k, lv, std::as_const(a));
            if (n == 0) continue;
            MemberRec* r = a.LevelData(lv);
            Level l{static_cast<MemberKind>(k), lv, std::vector<float>(n), std::vector<uint8_t>(n)};
            for (size_t i = 0; i < n; ++i) {
                l.p5[i] = r[i].p5;
                l.used[i] = IsUsedSlot(r[i].x1);
                r[i].p5 = std::bit_cast<float>(static_cast<uint32_t>(i + 1));
            }
            levels.push_back(std::move(l));
        }
    }
    MemberCoordNormalize(1);  // its result is not the read's
    for (Level& l : levels) {
        MemberArray& a = gMembers.plain[static_cast<size_t>(l.kind)];
        const int sorted = a.SortedAs();
        MemberRec* r = a.LevelData(l.level);
        const size_t n = l.p5.size();
        // Most levels of a file the program wrote: every slot where it was,
        // used as it was. Nothing then changed number.
        bool same = true;
        for (size_t j = 0; j < n && same; ++j)
            same = std::bit_cast<uint32_t>(r[j].p5) == j + 1 &&
                   IsUsedSlot(r[j].x1) == (l.used[j] != 0);
        if (same) {
            for (size_t j = 0; j < n; ++j) r[j].p5 = l.p5[j];
            a.SortedAsSet(sorted);
            continue;
        }
        std::vector<int32_t> now(n, 0);
        for (size_t j = 0; j < n; ++j) {
            const auto tag = std::bit_cast<uint32_t>(r[j].p5);
            if (tag == 0 || tag > n) continue;  // a slot the sort emptied
            if (IsUsedSlot(r[j].x1)) now[tag - 1] = static_cast<int32_t>(j + 1);
            r[j].p5 = l.p5[tag - 1];
        }
        a.SortedAsSet(sorted);
        bool changed = false;
        for (size_t i = 0; i < n && !changed; ++i)
            changed = now[i] != (l.used[i] ? static_cast<int32_t>(i + 1) : 0);
        if (!changed) continue;
        auto c = std::find_if(closed.begin(), closed.end(), [&](const MemberNumbersClosed& x) {
            return x.kind == l.kind && x.level == l.level;
        });
        if (c == closed.end()) {
            c = closed.insert(closed.end(), MemberNumbersClosed{});
            c->kind = l.kind;
            c->level = static_cast<int16_t>(l.level);
            for (size_t i = 0; i < n; ++i)
                if (l.used[i]) c->last = static_cast<int32_t>(i + 1);
        }
        // Beyond the close-up: a member whose number is not its number less
        // the gaps below it.
        for (size_t i = 0; i < n && !c->reordered; ++i) {
            if (!l.used[i]) continue;
            const auto no = static_cast<int32_t>(i + 1);
            const auto below = std::lower_bound(c->gaps.begin(), c->gaps.end(), no);
            c->reordered = now[i] != no - static_cast<int32_t>(below - c->gaps.begin());
        }
        c->now = std::move(now);
    }
}

// The roof faces' ridge slots follow their ridges' numbers. A slot whose
// ridge the open could not read names no ridge (0) and is named: the face
// then fails its check rather than take another ridge. The list is a ring
// of ridges, so a face whose first ridge went starts at the next one (a
// first slot of 0 would mean no face); a face with no ridge left is left out.
void RidgesFollow(const std::vector<MemberNumbersClosed>& closed, std::vector<std::string>& gone) {
    if (closed.empty()) return;
    PolyArray& faces = gMembers.polys[kind::kYanemem];
    if (!faces.Created()) return;
    for (int lv = faces.LevelLo(); lv <= faces.LevelHi(); ++lv) {
        PolyRec* f = faces.LevelData(lv);
        for (int32_t i = 0; i < faces.Capacity(); ++i) {
            if (!IsUsedSlot(f[i].x[0])) continue;
            const float count = f[i].p1;
            const int n = count >= 21.0f ? 21 : count >= 0.0f ? static_cast<int>(count) : 0;
            const auto slot = [&](int e) -> float& {
                const size_t at = static_cast<size_t>(e % 7);
                return e < 7 ? f[i].x[at] : e < 14 ? f[i].y[at] : f[i].z[at];
            };
            const std::string face =
                "屋根面ﾃﾞｰﾀ " + std::to_string(lv) + " 階 No." + std::to_string(i + 1);
            std::vector<std::string> lost;
            for (int e = 0; e < n; ++e) {
                float& ridge = slot(e);
                if (!(ridge >= 1.0f && ridge <= 1.0e9f)) continue;
                const auto no = static_cast<int32_t>(ridge);
                const int32_t now =
                    MemberNumberAfterClose(closed, kind::kMune, static_cast<int16_t>(lv), no);
                if (now == no) continue;
                if (now == 0) lost.push_back(face + " の棟 No." + ShortestText(ridge));
                ridge = static_cast<float>(now);
            }
            if (lost.empty()) continue;
            int first = 0;
            while (first < n && slot(first) == 0.0f) ++first;
            if (first == n) {
                f[i].x[0] = kDeletedX;
                gone.push_back(face);
                continue;
            }
            if (first > 0) {
                std::vector<float> ring(static_cast<size_t>(n));
                for (int e = 0; e < n; ++e) ring[static_cast<size_t>(e)] = slot((e + first) % n);
                for (int e = 0; e < n; ++e) slot(e) = ring[static_cast<size_t>(e)];
            }
            for (std::string& g : lost) gone.push_back(std::move(g));
        }
    }
}

}  // namespace

int32_t MemberPartReadText(const std::string& bytes, MemberReadReport* report,
                           MemberPartWalls* walls) {
    PartReader r(walls);
    bool ok = false;
    try {
        ok = r.Run(bytes) && r.RangeSettled();
    } catch (const std::exception& e) {
        r.report.error = std::string("部材ﾃﾞｰﾀ読込 : ") + e.what();
    }
    if (ok) {
        r.Commit();
        SortedNumbers(r.report.closed,
                      [&](int k, int lv, const MemberArray& a) { return r.UsedSlots(k, lv, a); });
        RidgesFollow(r.report.closed, r.report.gone);
    }
    if (report) *report = r.report;
    return ok ? 1 : -1;
}

int32_t MemberNumberAfterClose(const std::vector<MemberNumbersClosed>& closed, MemberKind kind,
                               int16_t level, int32_t no) {
    for (const MemberNumbersClosed& c : closed) {
        if (c.kind != kind || c.level != level) continue;
        if (no >= 1 && static_cast<size_t>(no) <= c.now.size())
            return c.now[static_cast<size_t>(no - 1)];
        const auto below = std::lower_bound(c.gaps.begin(), c.gaps.end(), no);
        if (below != c.gaps.end() && *below == no) return 0;
        return no - static_cast<int32_t>(below - c.gaps.begin());
    }
    return no;
}

std::string MemberCloseText(const std::vector<MemberNumbersClosed>& closed,
                            const std::string& along) {
    if (closed.empty()) return "";
    const bool gaps = std::any_of(closed.begin(), closed.end(),
                                  [](const MemberNumbersClosed& c) { return !c.gaps.empty(); });
    std::string t = gaps ? "部材番号に欠番があったため、その後の部材の番号を詰めました"
                         : "部材の番号を付け直しました";
    t += along.empty() ? "。\r\n" : "（" + along + "の部材番号も合わせました）。\r\n";
    const auto listed = [](const std::vector<std::string>& items) {
        std::string s;
        for (size_t i = 0; i < items.size() && i < 10; ++i) s += (i ? "、" : "") + items[i];
        if (items.size() > 10) s += " ほか " + std::to_string(items.size() - 10) + " 個";
        return s;
    };
    for (const MemberNumbersClosed& c : closed) {
        std::vector<std::string> missing;
        for (const int32_t g : c.gaps) missing.push_back(std::to_string(g));
        const auto now = [&](int32_t no) {
            return std::to_string(MemberNumberAfterClose(closed, c.kind, c.level, no));
        };
        t += std::string(SectionName(c.kind)) + "-F " + std::to_string(c.level) + " 階：";
        if (!c.reordered) {
            // The first number after the first run of missing ones.
            int32_t first = c.gaps.front() + 1;
            while (std::binary_search(c.gaps.begin(), c.gaps.end(), first)) ++first;
            t += "部材番号 " + listed(missing) + " がないため、" + std::to_string(first) + "～" +
                 std::to_string(c.last) + " を " + now(first) + "～" + now(c.last) +
                 " としました。\r\n";
            continue;
        }
        // Each member whose number changed, the ones the sort dropped, and
        // whether the gaps and drops tell every change.
        std::vector<std::string> moved, dropped;
        std::vector<int32_t> out = c.gaps;
        bool order = false;
        for (size_t i = 0; i < c.now.size(); ++i) {
            const auto no = static_cast<int32_t>(i + 1);
            if (std::binary_search(c.gaps.begin(), c.gaps.end(), no) || c.now[i] == no) continue;
            if (c.now[i] == 0) {
                // A gap past the last record is no member either.
                if (no <= c.last) {
                    dropped.push_back(std::to_string(no));
                    out.insert(std::upper_bound(out.begin(), out.end(), no), no);
                }
                continue;
            }
            moved.push_back(std::to_string(no) + " を " + std::to_string(c.now[i]));
        }
        for (size_t i = 0; i < c.now.size() && !order; ++i) {
            const auto no = static_cast<int32_t>(i + 1);
            if (c.now[i] == 0) continue;
            const auto below = std::lower_bound(out.begin(), out.end(), no) - out.begin();
            order = c.now[i] != no - static_cast<int32_t>(below);
        }
        if (!missing.empty()) t += "部材番号 " + listed(missing) + " がなく、";
        if (!dropped.empty()) t += "長さのない部材 " + listed(dropped) + " を除き、";
        if (order) t += "部材を位置の順に並べたため、";
        t += moved.empty() ? std::string("部材番号は変わりません")
                           : "部材番号 " + listed(moved) + " としました";
        t += "。\r\n";
    }
    return t;
}

bool MemberReplacedAt(const MemberReadReport& report, MemberKind kind, int16_t level, int32_t no,
                      float x1, float y1, float x2, float y2) {
    const auto same = [](float a, float b) { return RoundHalfEven(double(a) - b, 3) == 0.0; };
    const bool two = HoldsSecondPoint(kind);
    const auto at = [&](const MemberRec& r) {
        if (!two) return same(r.x1, x1) && same(r.y1, y1);
        return (same(r.x1, x1) && same(r.y1, y1) && same(r.x2, x2) && same(r.y2, y2)) ||
               (same(r.x1, x2) && same(r.y1, y2) && same(r.x2, x1) && same(r.y2, y1));
    };
    for (const MemberReadReport::Replaced& r : report.replaced)
        if (r.kind == kind && r.level == level && r.no == no && at(r.earlier) && !at(r.later))
            return true;
    return false;
}

std::string MemberMoveText(const MemberReadReport& report, const std::string& along) {
    if (report.moved[0] == 0.0f && report.moved[1] == 0.0f) return "";
    std::string by;
    for (size_t d = 0; d < 2; ++d) {
        if (report.moved[d] == 0.0f) continue;
        if (!by.empty()) by += "、";
        by += std::string(d == 0 ? "X" : "Y") + " 方向に " + (report.moved[d] > 0 ? "+" : "") +
              FormatNumber(report.moved[d], "0.000") + " m";
    }
    std::string t =
        std::string(report.outside.empty() ? "通り芯の原点（OFFSET）が 0 以下の位置にあったため"
                                           : "作図範囲の外に部材があったため") +
        "、建物全体（部材・通り芯・補助線）を " + by +
        " 移動しました（ﾓｼﾞｭｰﾙ単位の移動で、部材と通り芯の位置関係は変わりません）。\r\n" +
        (along.empty() ? "" : along + "も、部材とともに移動しました。\r\n") +
        "変更として扱います。保存すると移動した位置で保存されます。";
    if (report.outside.empty()) return t;
    constexpr size_t kShown = 10;
    t += "\r\n\r\n作図範囲の外にあった部材：\r\n";
    for (size_t i = 0; i < report.outside.size() && i < kShown; ++i)
        t += report.outside[i] + "\r\n";
    if (report.outside.size() > kShown)
        t += "ほか " + std::to_string(report.outside.size() - kShown) + " 件\r\n";
    return t;
}

int32_t MemberPartRead(const std::string& path, MemberReadReport* report, MemberPartWalls* walls) {
    std::string bytes, error;
    if (!ReadFileAll(path, bytes, &error)) {
        if (report) {
            *report = MemberReadReport{};
            report->error = error;
        }
        return -1;
    }
    return MemberPartReadText(bytes, report, walls);
}

int32_t MemberFileOpen(std::string_view mode, const std::string& path, MemberReadReport* report,
                       MemberPartWalls* walls) {
    if (path.empty() || mode.empty() || std::string_view("RWP").find(mode) == std::string::npos)
        return 0;
    if (mode != "R") {
        MsgBox("引数が不適当です。");
        return 0;
    }
    MemberReadReport rep;
    const int32_t r = MemberPartRead(path, &rep, walls);
    if (report) {
        *report = std::move(rep);
        return r > 0 ? r : 0;
    }
    for (const std::string& s : rep.skipped) ErrNgMsg(home::kRun, s);
    if (r <= 0) {
        if (!rep.error.empty()) ErrFatalMsg(home::kRun, rep.error, "エラーメッセージ");
        return 0;
    }
    return r;
}

}  // namespace zel
