// The member part's writer: the lines before the sections (wall values,
// origin, axes, auxiliary lines) and each section's DIM and record lines,
// as MemberDataSave writes them. The save's check of what it writes is
// member_part_check.cpp's; nothing here reads.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/apptype.h"
#include "common/fileio.h"
#include "common/numrules.h"
#include "common/report_chapter.h"
#include "common/vqerror.h"
#include "model/axis_table.h"
#include "model/member_part_reader.h"
#include "model/member_text.h"
#include "model/model_store.h"
#include "model/project_members.h"
#include "model/sort.h"

namespace zel {

namespace memberpart {

namespace {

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

void RecordLines(std::string& out, std::string_view name, const MemberArray& a) {
    MemberLineWriter lines(out, name);
    if (!a.Created()) return;
    for (int lv = a.LevelLo(); lv <= a.LevelHi(); ++lv)
        lines.AddLevel(static_cast<int16_t>(lv), a.LevelData(lv), a.Capacity());
}

}  // namespace

void DimLine(std::string& out, std::string_view name, int32_t capacity) {
    out += name;
    out += "DIM = ";
    out += std::to_string(capacity);
    out += "\r\n";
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

}  // namespace memberpart

using memberpart::DimLine;
using memberpart::EachWrittenPoly;
using memberpart::EachWrittenSection;
using memberpart::HeadLinesWrite;
using memberpart::MemberPartRoom;
using memberpart::RecordLines;
using memberpart::SectionName;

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

}  // namespace zel
