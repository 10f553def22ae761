/*
 * Walks the floor, balcony and roof panels from the top level down and writes a report line for
 * each finding. Each entry point first checks the application type, then picks the lowest level,
 * and then runs either the size check alone or the full check. The full check takes the rectangles
 * of all levels before the polygons and asks the support counting for the number of lines under
 * each panel. Levels, module length and structure kind come from the global model, which has to be
 * filled before a call.
 */
#include "loads/panel_checks.h"

#include <cmath>

#include "common/apptype.h"
#include "loads/panel_supports.h"
#include "loads/trace_context.h"
#include "model/cadfunc.h"
#include "model/model_store.h"
#include "model/screen_terms.h"
#include "model/wooddata.h"
#include "model/zoning.h"
#include "project/vqgene.h"

namespace zel {

namespace {

const char* kCrLf = "\r\n";

bool Checked() { return CurrentAppType == 2 || CurrentAppType == 4 || CurrentAppType == 5; }

// The lowest level checked: 2, in a mixed structure only with a timber
// second floor or the first-storey output (roofs: both).
int16_t FirstLevel(bool roof, int16_t mix1FOut) {
    // Levels below the returned one are left out of the checks. In a mixed structure where the
    // conditions for level 2 fail, the start is one above the first wood storey: with
    // FirstWoodStorey 2 it is level 3.
    if (gModel.MixStructureKind == 0) return 2;
    const bool timber = gModel.Mix2FlorKind == 1, out = mix1FOut == 1;
    if (roof ? (timber && out) : (timber || out)) return 2;
    return static_cast<int16_t>(gModel.FirstWoodStorey + 1);
}

// Tells whether a level has members of the kind by looking at slot 1 alone, so it relies on the
// slots being filled from 1. Level and capacity are tested before the slot is read. Kinds from
// kEyuka3 up are looked up in the polygon arrays, lower ones in the plain arrays.
bool FirstUsed(int16_t k, int16_t level) {
    if (k >= kind::kEyuka3) {
        const PolyArray& a = gMembers.polys[static_cast<size_t>(k)];
        return a.HasLevel(level) && a.Capacity() >= 1 && !IsEmptySlot(a.At(level, 1).x[0]);
    }
    const MemberArray& a = gMembers.plain[static_cast<size_t>(k)];
    return a.HasLevel(level) && a.Capacity() >= 1 && !IsEmptySlot(a.At(level, 1).x1);
}

std::string Line(int16_t level, const char* label, int32_t no, const std::string& text) {
    return LevelLabel(level, label) + " " + std::to_string(no) + text + kCrLf;
}
std::string LevelLine(int16_t level, const char* text) {
    return LevelName(level) + " " + text + kCrLf;
}
std::string TooBig(int32_t spec) { return " の仕様番号が大き過ぎます　： " + std::to_string(spec); }

// These texts are joined directly to the member number, so each brings its own leading space.
const char* kMulti = "   複数支持材あり";
const char* kNone = " の支持材がない";
const char* kZones = "　複数ゾーンは不可";
const char* kNoSpec = " の荷重が ｾｯﾄ されていない ";

// How a roof panel's support finding is mended, on the line after it.
const char* kRoofMultiMend = "  (屋根荷重は 1 本の梁・母屋で支持される範囲ごとに入力してください)";
const char* kRoofNoneMend = "  (屋根荷重の範囲内に、垂木と直交する梁・母屋を入力してください)";

// A finding line followed by its mend; findings of one kind in a row share
// one mend line after the last of them.
void WithMend(std::string& out, const std::string& line, const char* mend) {
    const std::string tail = std::string(mend) + kCrLf;
    // The size test has to come first, since the unsigned subtraction would wrap on a shorter
    // text.
    if (out.size() >= tail.size() && out.compare(out.size() - tail.size(), tail.size(), tail) == 0)
        out.resize(out.size() - tail.size());
    out += line + tail;
}

// The size check of the rectangles of a kind on a level.
void SizeCheck(int16_t k, int16_t level, const char* label, bool direct, std::string& out) {
    // The extent is measured in y for direction 3 and in x for direction 4; members of another
    // direction are not judged.
    const float limit = 2.0f * gModel.ModuleLength;
    EachUsedMember(k, level, [&](int32_t n, const MemberRec& m) {
        const int16_t d = MemberDirection(m);
        float extent;
        if (d == 3)
            extent = std::fabs(m.y2 - m.y1);
        else if (d == 4)
            extent = std::fabs(m.x2 - m.x1);
        else
            return;
        // With a module of 0.91 the limit is 1.82. An extent of 1.8204 is reported by the direct
        // comparison, while the rounded one sees an excess of 0.000 and lets it pass.
        const bool over = direct ? extent > limit : RoundTo(extent - limit, 3) > 0.0f;
        if (over) out += Line(level, label, n, " の荷重の大きさがﾓｼﾞｭｰﾙの2倍を超えている");
    });
}

}  // namespace

std::string FlorDataCheck(int16_t mode, VQGene* gene, int16_t mix1FOut) {
    if (!Checked()) return "";
    const auto top = static_cast<int16_t>(gModel.StoreyCount + 1);
    const int16_t first = FirstLevel(false, mix1FOut);
    std::string out;
    if (mode != 0) {
        for (int16_t l = top; l >= first; --l)
            SizeCheck(kind::kFlor, l, "階 床荷重:No.", false, out);
        return out;
    }
    // Without gene the count is 0, so here each specification number above 1 is reported.
    const int32_t count = gene ? gene->FinishFlor().Count() : 0;
    for (int16_t l = top; l >= first; --l) {
        EachUsedMember(kind::kFlor, l, [&](int32_t n, const MemberRec& m) {
            // The findings do not exclude one another: one panel can give a support line, a
            // specification line and a zone line.
            const int16_t lines = PanelSupportCount(kind::kFlor, l, n);
            if (lines > 1) out += Line(l, "階 床荷重:No.", n, kMulti);
            if (lines == 0) out += Line(l, "階 床荷重:No.", n, kNone);
            const int32_t spec = RoundN(m.p1);
            // One number past the list is still accepted: with 5 entries 6 passes and 7 is
            // reported. The balconies have no such allowance.
            if (spec > count + 1) out += Line(l, "階 床荷重:No.", n, TooBig(spec));
            if (ZoneShared(m.zone)) out += Line(l, "階 床荷重:No.", n, kZones);
        });
        // Written once per level; a floor of either shape, rectangle or polygon, is enough to
        // prevent it.
        if (FirstUsed(kind::kEyuka, l) && !FirstUsed(kind::kFlor, l) && !FirstUsed(kind::kYuka3, l))
            out += LevelLine(l, " の 床ﾃﾞｰﾀが ｾｯﾄ されていない ");
    }
    for (int16_t l = top; l >= first; --l)
        EachUsedPoly(kind::kYuka3, l, [&](int32_t n, const PolyRec& p) {
            const int32_t lines = PolygonSupportCount(p, l, kind::kYuka3);
            if (lines > 1) out += Line(l, "階 多角形床荷重:No.", n, kMulti);
            // As for the rectangles: the tracing cannot place it either.
            if (lines == 0) out += Line(l, "階 多角形床荷重:No.", n, kNone);
            const int32_t spec = RoundN(p.p1);
            if (spec > count + 1) out += Line(l, "階 多角形床荷重:No.", n, TooBig(spec));
            if (ZoneShared(p.zone)) out += Line(l, "階 多角形床荷重:No.", n, kZones);
        });
    return out;
}

std::string BalcDataCheck(int16_t mode, VQGene* gene, int16_t mix1FOut) {
    if (!Checked()) return "";
    // The balconies start at the storey count itself, one level lower than floors and roofs.
    const int16_t top = gModel.StoreyCount;
    const int16_t first = FirstLevel(false, mix1FOut);
    std::string out;
    if (mode != 0) {
        for (int16_t l = top; l >= first; --l)
            SizeCheck(kind::kBalc, l, "階 ﾊﾞﾙｺﾆｰ荷重:No.", false, out);
        return out;
    }
    const int32_t count = gene ? gene->FinishBalc().Count() : 0;
    for (int16_t l = top; l >= first; --l) {
        EachUsedMember(kind::kBalc, l, [&](int32_t n, const MemberRec& m) {
            const int16_t lines = PanelSupportCount(kind::kBalc, l, n);
            if (lines == 0) out += Line(l, "階 ﾊﾞﾙｺﾆｰ荷重:No.", n, kNone);
            if (lines > 1) out += Line(l, "階 ﾊﾞﾙｺﾆｰ荷重:No.", n, kMulti);
            const int32_t spec = RoundN(m.p1);
            // Number 0 means that no load is set, a finding that only the balconies have.
            if (spec == 0) out += Line(l, "階 ﾊﾞﾙｺﾆｰ荷重:No.", n, kNoSpec);
            if (spec > count) out += Line(l, "階 ﾊﾞﾙｺﾆｰ荷重:No.", n, TooBig(spec));
            if (ZoneShared(m.zone)) out += Line(l, "階 ﾊﾞﾙｺﾆｰ荷重:No.", n, kZones);
        });
        // Rectangles are compared with rectangles here and polygons with polygons further down,
        // unlike the floors, where either shape will do.
        if (FirstUsed(kind::kEbalc, l) && !FirstUsed(kind::kBalc, l))
            out += LevelLine(l, " の ﾊﾞﾙｺﾆｰﾃﾞｰﾀが ｾｯﾄ されていない ");
    }
    for (int16_t l = top; l >= first; --l) {
        EachUsedPoly(kind::kBalc3, l, [&](int32_t n, const PolyRec& p) {
            const int32_t lines = PolygonSupportCount(p, l, kind::kBalc3);
            if (lines > 1) out += Line(l, "階 多角形ﾊﾞﾙｺﾆｰ荷重:No.", n, kMulti);
            if (lines == 0) out += Line(l, "階 多角形ﾊﾞﾙｺﾆｰ荷重:No.", n, kNone);
            const int32_t spec = RoundN(p.p1);
            if (spec == 0) out += Line(l, "階 多角形ﾊﾞﾙｺﾆｰ荷重:No.", n, kNoSpec);
            if (spec > count) out += Line(l, "階 多角形ﾊﾞﾙｺﾆｰ荷重:No.", n, TooBig(spec));
            if (ZoneShared(p.zone)) out += Line(l, "階 多角形ﾊﾞﾙｺﾆｰ荷重:No.", n, kZones);
        });
        if (FirstUsed(kind::kEbalc3, l) && !FirstUsed(kind::kBalc3, l))
            out += LevelLine(l, " の 多角形ﾊﾞﾙｺﾆｰﾃﾞｰﾀが ｾｯﾄ されていない ");
    }
    return out;
}

std::string RoofDataCheck(int16_t mode, VQGene* gene, int16_t mix1FOut) {
    if (!Checked()) return "";
    const auto top = static_cast<int16_t>(gModel.StoreyCount + 1);
    const int16_t first = FirstLevel(true, mix1FOut);
    std::string out;
    if (mode != 0) {
        for (int16_t l = top; l >= first; --l)
            SizeCheck(kind::kRoof, l, "階 ﾔﾈ荷重:No.", true, out);
        return out;
    }
    const int32_t count = gene ? gene->FinishRoof().Count() : 0;
    // Rectangles with several supports are gathered apart from the other findings. They come first
    // in the result, and since no other line gets between them, they share one mend line across
    // all levels.
    std::string multi;
    for (int16_t l = top; l >= first; --l) {
        EachUsedMember(kind::kRoof, l, [&](int32_t n, const MemberRec& m) {
            const int16_t lines = PanelSupportCount(kind::kRoof, l, n);
            if (lines > 1) WithMend(multi, Line(l, "階 屋根荷重:No.", n, kMulti), kRoofMultiMend);
            if (lines == 0) WithMend(out, Line(l, "階 屋根荷重:No.", n, kNone), kRoofNoneMend);
            const int32_t spec = RoundN(m.p1);
            if (spec > count + 1) out += Line(l, "階 屋根荷重:No.", n, TooBig(spec));
            if (ZoneShared(m.zone)) out += Line(l, "階 屋根荷重:No.", n, kZones);
        });
        // This is the reverse direction of the level test in the polygon loop: roof panels of
        // either shape without any kEyane or kEyane3 member.
        if ((FirstUsed(kind::kRoof, l) || FirstUsed(kind::kYane3, l)) &&
            !FirstUsed(kind::kEyane, l) && !FirstUsed(kind::kEyane3, l))
            out += LevelLine(l, " の 地震屋根ﾃﾞｰﾀが ｾｯﾄ されていない ");
    }
    for (int16_t l = top; l >= first; --l) {
        EachUsedPoly(kind::kYane3, l, [&](int32_t n, const PolyRec& p) {
            // The supports are looked for p2 levels above the panel's own level: level 3 with p2 =
            // 1 is tested against level 4. The report line still names level 3. For the rectangles
            // the support counting adds this offset itself.
            const auto at = static_cast<int16_t>(l + RoundN(p.p2));
            const int32_t lines = PolygonSupportCount(p, at, kind::kYane3);
            if (lines > 1)
                WithMend(out, Line(l, "階 多角形屋根荷重:No.", n, kMulti), kRoofMultiMend);
            if (lines == 0)
                WithMend(out, Line(l, "階 多角形屋根荷重:No.", n, kNone), kRoofNoneMend);
            const int32_t spec = RoundN(p.p1);
            if (spec > count + 1) out += Line(l, "階 多角形屋根荷重:No.", n, TooBig(spec));
            if (ZoneShared(p.zone)) out += Line(l, "階 多角形屋根荷重:No.", n, kZones);
        });
        if (FirstUsed(kind::kEyane, l) && !FirstUsed(kind::kRoof, l) && !FirstUsed(kind::kYane3, l))
            out += LevelLine(l, " の 屋根ﾃﾞｰﾀが ｾｯﾄ されていない ");
    }
    // The gathered findings are set off from the rest by an empty line.
    if (!multi.empty()) return multi + kCrLf + out;
    return out;
}

}  // namespace zel
