// The save's check of the member part it writes, read back as the open
// reads it without the text (PartReader's check mode: WrittenSections and
// the records' line checks, the axis snap of a point near an edge), the
// full read-back of a file's bytes that the tests compare with it, and the
// plan as the next open reads it once saved (PlanAsReread). The open's own
// reading of lines is project_members.cpp's.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/apptype.h"
#include "common/numrules.h"
#include "common/report_chapter.h"
#include "common/vqerror.h"
#include "model/axis_coord.h"
#include "model/axis_table.h"
#include "model/member_index.h"
#include "model/member_part_reader.h"
#include "model/member_text.h"
#include "model/model_store.h"
#include "model/project_members.h"
#include "model/struct_line.h"

namespace zel {

namespace memberpart {

bool PartReader::WrittenSections(std::string* out, bool check) {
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
            const int32_t capacity = polygon ? gMembers.polys[static_cast<size_t>(k)].Capacity()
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
                const int32_t n =
                    lines ? lines->AddLevel(level, r, a.Capacity()) : WrittenCount(r, a.Capacity());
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

bool PartReader::PolyLineChecked(MemberKind k, bool old, int storeys, int16_t lv, int32_t no,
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

bool PartReader::LineChecked(MemberKind k, int16_t lv, int32_t no, const MemberRec& r) {
    ++lineNo_;
    if (lv <= 0) return true;
    if (!AllFinite(r)) return SkipFor(LineStatus::kBadNumber);
    return Dropped(k, lv) || CheckKeep(k, lv, no, r);
}

bool PartReader::CheckKeep(MemberKind k, int16_t level, int32_t no, const MemberRec& rec) {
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

std::optional<AxesScope> PartReader::SnapAxes() {
    if (!snapAxesMade_) {
        snapAxesMade_ = true;
        JikuTable axes = m_.Axes;
        std::array<float, 2> origin = m_.AxisOrigin;
        if (JikuTableSetUp(axes, m_.ModuleLength, origin, false)) snapAxes_ = std::move(axes);
    }
    if (!snapAxes_) return std::nullopt;
    return std::optional<AxesScope>(std::in_place, *snapAxes_);
}

bool PartReader::PolyFarInside(const PolyRec& p) {
    for (size_t v = 0; v < p.x.size() && p.x[v] != 0.0f; ++v)
        if (!FarFromEdges(p.x[v], p.y[v])) return false;
    return true;
}

PartReader::PlainPass PartReader::PlainPassOf(MemberKind k) const {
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

PartReader::Shape& PartReader::ShapeFor(MemberKind k) {
    return IsPolygonKind(k) ? polyShape_[static_cast<size_t>(k)]
                            : plainShape_[static_cast<size_t>(k)];
}

namespace {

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

}  // namespace memberpart

using memberpart::AxesCheck;
using memberpart::HeadLinesWrite;
using memberpart::MemberPartRoom;
using memberpart::PartReader;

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
}  // namespace zel
