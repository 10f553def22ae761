/*
 * Writes the building outline chapter into an open print job, placing each line by a running y.
 * The print functions pass the position to one another through the print engine: each starts from
 * CurrentY and leaves it where the next section expects it, so they have to be called in page
 * order. PrintBuildingOutline prints the headings, scale and heights and then branches on the
 * print type into finishes or weights, site and policy; PrintGeneralAlone calls it first and adds
 * figures, materials and loads. Which finish rows and weights appear is found by scanning the
 * member arrays in gMembers.
 */
#include "report/general_chapter.h"

#include <algorithm>
#include <exception>
#include <vector>

#include "common/apptype.h"
#include "common/numrules.h"
#include "common/report_chapter.h"
#include "common/vqerror.h"
#include "common/vqmylib_text.h"
#include "document/vqdezedado.h"
#include "loads/heights.h"
#include "materials/vqdatabase.h"
#include "model/extents.h"
#include "model/wooddata.h"
#include "model/zone_assign.h"
#include "model/zoning.h"
#include "print/vq_print.h"
#include "project/project_file.h"
#include "project/vqgene.h"
#include "report/assumed_loads_print.h"
#include "report/design_policy.h"
#include "report/figures/plan_figure.h"
#include "report/materials_section.h"
#include "report/open_print_job.h"
#include "report/page_break.h"

namespace zel {

namespace {

constexpr float kStep = kTextChapterLineStep;
constexpr const char* kCrLf = "\r\n";

// "VQWOOD-S" prints as type 4.
int16_t ModelType() { return CurrentAppType == 5 ? int16_t{4} : CurrentAppType; }
bool Conventional() { return ModelType() == 1 || ModelType() == 3; }

std::string F(double v, const char* pattern) { return FormatNumber(v, pattern); }

bool Used(const MemberRec& m) { return m.x1 > 0 && !IsDeletedSlot(m.x1); }

// Every used member of a level up to the first empty slot.
template <class Fn>
bool AnyOnLevel(const MemberArray& a, int level, Fn&& fn) {
    if (!a.HasLevel(level)) return false;
    const MemberRec* r = a.LevelData(level);
    // Deleted members leave a mark and are passed over, while the first empty slot ends the level;
    // members behind a gap would not be seen.
    for (int32_t i = 0; i < a.Capacity() && !IsEmptySlot(r[i].x1); ++i)
        if (!IsDeletedSlot(r[i].x1) && fn(r[i])) return true;
    return false;
}
template <class Fn>
bool AnyPolyOnLevel(const PolyArray& a, int level, Fn&& fn) {
    if (!a.HasLevel(level)) return false;
    const PolyRec* r = a.LevelData(level);
    for (int32_t i = 0; i < a.Capacity() && !IsEmptySlot(r[i].x[0]); ++i)
        if (!IsDeletedSlot(r[i].x[0]) && fn(r[i])) return true;
    return false;
}

bool FirstSlotUsed(int16_t kind, int level) {
    const MemberArray& a = gMembers.plain[static_cast<size_t>(kind)];
    return a.HasLevel(level) && a.Capacity() >= 1 && Used(a.LevelData(level)[0]);
}

// The page is ended when y has run past the print area; y starts again.
void PageEndPast(VqPrint& p, float& y, float restart) {
    // Called after y has moved on, so the place of the next line is tested; a y equal to the limit
    // still stays on this page.
    if (y > p.PrintAreaY()) {
        p.EndPage();
        y = restart;
    }
}
// The page is ended when `need` mm below y do not fit.
void PageEndUnless(VqPrint& p, float& y, float need, float restart) {
    if (y + need > p.PrintAreaY()) {
        p.EndPage();
        y = restart;
    }
}

// Ⅰ to Ⅳ; nothing for a category outside them.
std::string RomanNumeral(int16_t category) {
    static const char* const kNumerals[] = {"Ⅰ", "Ⅱ", "Ⅲ", "Ⅳ"};
    return category >= 1 && category <= 4 ? kNumerals[category - 1] : "";
}

struct Lists {
    VQGene& gene;
    bool conventional;
    int16_t mode;  // of FinishRowInUse
    // Rows considered of a list of n rows.
    int16_t Rows(int16_t n) const { return conventional ? std::min<int16_t>(n, 1) : n; }
    bool InUse(int16_t kind, int16_t row) const { return FinishRowInUse(kind, row, mode) == 1; }
};

// Prints the in-use rows of a list below a label at 35 mm, each at 60 mm
// (a row that weighs 0 too: the calculation used it so); a list with rows
// but none in use keeps its label on a line of its own.
void ListRows(VqPrint& p, float& y, const FinishList& list, int16_t kind, const char* label,
              const Lists& l, float restart) {
    const int16_t n = l.Rows(list.Count());
    // Room is asked for before the label is written, so that label and rows stay together: 3 rows
    // need 8 * 3 + 10 = 34 mm. A list too long for that is still broken row by row in the loop.
    PageEndUnless(p, y, kStep * n + 10, 2);
    p.OutPut(35, y, label);
    bool printed = false;
    for (int16_t row = 1; row <= n; ++row) {
        if (!l.InUse(kind, row)) continue;
        p.OutPut(60, y, list.Name(row));
        printed = true;
        y += kStep;
        PageEndPast(p, y, restart);
    }
    if (!printed) y += kStep;
}

void SnowLine(VqPrint& p, float y, VQGene& g) {
    std::string t = "積雪地域 : ";
    t += g.SnowZone() == 1 ? "多雪地域   " : "一般地域   ";
    // The product only decides whether the figures are shown: a zero height or a zero unit weight
    // leaves them out, and in a heavy-snow zone also raises the message. The zone itself is
    // printed either way.
    const float load = g.SnowHeight() * g.SnowUnitWeight();
    if (load > 0)
        t += "積雪高さ " + F(g.SnowHeight(), "0") + " cm   " + "単位重量 " +
             F(g.SnowUnitWeight(), "0") + " N/㎡/cm";
    else if (g.SnowZone() == 1)
        ErrNgMsg(home::kBuildingOutline, "多雪地域で積雪荷重が 0 となっている");
    p.OutPut(35, y, t);
}

// The two lines of the ground factor, each behind 11 blanks.
std::string GroundLines(VQGene& g) {
    // Eleven columns is the width of the lead text 地震地域 and its colon, four full-width characters
    // at two columns each plus three narrow ones, so these lines start under the first line's
    // value.
    const std::string pad(11, ' ');
    return pad + "地盤種別                    " + g.JibanName() + kCrLf + pad +
           "地盤種別による割増率        " + F(g.EJibanWarimasi(), "0.00") + kCrLf;
}

// A factor of the special zone: the calculation takes none below 1, and
// the page says so beside the value typed.
std::string ZoneFactor(float v) { return F(v, "0.00") + (v < 1 ? "  (計算では 1.00)" : ""); }

std::string SeismicZoneText(VQGene& g) {
    std::string t = "地震地域 : ";
    // Zone index 5 is the special zone, whose factors are typed in; the other zones print just
    // their name and, with a surcharge above 1, the ground lines.
    if (g.EZoneIndex() == 5) {
        const std::string pad(11, ' ');
        t += VQmyLib::StrLenSet(g.EZoneSpecialName(), 20) + "   Zs = " +
             ZoneFactor(g.EZoneValue()) + kCrLf;
        t += pad + "用途係数                I = " + ZoneFactor(g.EBuildFactor()) + kCrLf;
        t += pad + "標準せん断係数         Co = " + F(g.StanderdCo(), "0.00") + kCrLf;
        if (g.NanjyakuJiban() > 0) t += GroundLines(g);
        // The comment serves as the label of the extra factor, so a factor without one is not
        // printed.
        const std::string comment = g.EZoneComment();
        if (!comment.empty())
            t += pad + comment + " = " + ZoneFactor(g.EZoneOtherFactor()) + kCrLf;
        return t;
    }
    t += g.EZoneName() + kCrLf;
    if (g.EJibanWarimasi() > 1) t += GroundLines(g);
    return t;
}

// The heights of every zone of a plan with zone floor levels.
void ZoneHeights(VqPrint& p, float& y) {
    // The loop adds kStep before each line, so the first zone line lands 8 - 5 = 3 mm below the y
    // passed in.
    y -= 5;
    ZoneLevelTableSet();
    // The loop switches the global zone for ZoneTopStory, so both globals are kept and put back on
    // the normal and the exception path; otherwise later code would work on the last zone listed.
    const int16_t keptZone = gModel.CurrentZone, keptTop = gModel.TopStorey;
    const MemberArray& z = gMembers.plain[kind::kZoning];
    const int32_t count = z.HasLevel(1) ? std::min<int32_t>(z.Capacity(), gModel.ZoneCount) : 0;
    try {
        for (int32_t i = 0; i < count; ++i) {
            const MemberRec& r = z.LevelData(1)[i];
            if (IsEmptySlot(r.x1)) break;
            // The record counts zones from 1 and CurrentZone from 0: zone 3 is set as 2.
            gModel.CurrentZone = static_cast<int16_t>(r.zone - 1);
            const int16_t top = ZoneTopStory();
            const int16_t no = static_cast<int16_t>(i + 1);
            std::string line = "スキップゾーン No." + std::to_string(no) + "     ";
            for (int16_t s = 0; s <= top; ++s) {
                line += s == 0 ? std::string("土台天端   ") : " " + std::to_string(s) + "階   ";
                line += F(ZoneStoreyHeight(no, s), "0.000") + "     ";
            }
            y += kStep;
            p.OutOneLine(35, y, line);
        }
    } catch (...) {
        gModel.CurrentZone = keptZone;
        gModel.TopStorey = keptTop;
        throw;
    }
    gModel.CurrentZone = keptZone;
    gModel.TopStorey = keptTop;
    y = p.CurrentY();
}

}  // namespace

// Walks the plain members of the kind on all levels first and turns to its polygon kind only if
// none of them hit. The result is for the list row, counted from 1, and mode 2 does not look at
// the row at all.
int16_t FinishRowInUse(int16_t kind, int16_t row, int16_t mode) {
    int16_t poly = 0;
    // Roof, floor and balcony have a polygon kind as well; the wall kinds keep poly at 0, which
    // ends the search after the plain members. Any other kind leaves before it is used as an
    // index.
    switch (kind) {
        case kind::kEyane: poly = kind::kEyane3; break;
        case kind::kEyuka: poly = kind::kEyuka3; break;
        case kind::kEbalc: poly = kind::kEbalc3; break;
        case kind::kWall:
        case kind::kBwall:
        case kind::kInwall: break;
        default: return 0;
    }
    // p1 is a float that holds the row number; an int16_t converts to float exactly, so 2.0
    // matches row 2 and 2.5 matches none.
    const auto named = [row](float value) { return value == static_cast<float>(row); };
    const MemberArray& a = gMembers.plain[static_cast<size_t>(kind)];
    for (int level = a.LevelLo(); a.Created() && level <= a.LevelHi(); ++level) {
        if (mode == 2 ? FirstSlotUsed(kind, level)
                      : AnyOnLevel(a, level, [&](const MemberRec& m) { return named(m.p1); }))
            return 1;
    }
    if (poly == 0) return 0;
    const PolyArray& pa = gMembers.polys[static_cast<size_t>(poly)];
    for (int level = pa.LevelLo(); pa.Created() && level <= pa.LevelHi(); ++level) {
        const bool hit = mode == 2 ? AnyPolyOnLevel(pa, level, [](const PolyRec&) { return true; })
                                   : AnyPolyOnLevel(pa, level, [&](const PolyRec& m) {
                                         return named(m.p1);
                                     });
        if (hit) return 1;
    }
    return 0;
}

std::string MemberValueList(int16_t kind) {
    std::vector<float> seen;
    const MemberArray& a = gMembers.plain[static_cast<size_t>(kind)];
    // Floors are collected from level 2 up, so a floor on level 1 adds no value to the list.
    const int first = std::max(a.LevelLo(), kind == kind::kEyuka ? 2 : 1);
    for (int level = first; a.Created() && level <= a.LevelHi(); ++level)
        AnyOnLevel(a, level, [&](const MemberRec& m) {
            // Zero and negative values are left out, and repeats by exact comparison: 340, 0, 600,
            // 340 keep 340 and 600, in that order.
            if (m.p1 > 0 && std::find(seen.begin(), seen.end(), m.p1) == seen.end())
                seen.push_back(m.p1);
            // Returning false keeps AnyOnLevel going, which turns the search into a walk over all
            // members of the level.
            return false;
        });
    std::string out;
    for (size_t i = 0; i < seen.size(); ++i) out += (i ? " , " : "") + ShortestText(seen[i]);
    return out;
}

void PrintFinishes() {
    VQdezeDado* doc = Document();
    if (!doc || !doc->Gene()) return;
    VQGene& g = *doc->Gene();
    VqPrint& p = ReportPrintEngine();
    const bool conv = Conventional();
    // Types 1 and 3 ask just whether members exist and show at most row 1; the other types need a
    // member that names the row.
    const Lists l{g, conv, conv ? int16_t{2} : int16_t{1}};

    float y = p.CurrentY() + kStep;
    p.OutPut(10, y, "4) 仕上   : ");
    p.OutPut(35, y, "屋根       :    ");
    {
        const VQRoof& roof = g.FinishRoof();
        bool printed = false;
        for (int16_t row = 1; row <= l.Rows(roof.Count()); ++row) {
            if (!l.InUse(kind::kEyane, row)) continue;
            // The slope is one value for the whole model, so every roof row printed carries the
            // same figure, the rise over a run of ten.
            p.OutPut(60, y, roof.Name(row) + "    " + F(gModel.RoofSlope, "0.0") + "寸勾配");
            printed = true;
            y += kStep;
            PageEndPast(p, y, 2);
        }
        // A roof list without a row in use keeps its label to itself.
        if (!printed) y += kStep;
    }
    ListRows(p, y, g.FinishWall(), kind::kWall, "外壁       :    ", l, 5);

    const bool inWalls = FirstSlotUsed(kind::kInwall, 1) || FirstSlotUsed(kind::kInwall, 2) ||
                         FirstSlotUsed(kind::kInwall, 3);
    // n decides whether the list appears and how much room is asked for, while the rows themselves
    // run over list.Count(), so row numbers stay those the members name. With n at 0 not even the
    // label is printed, unlike in ListRows.
    const auto counted = [&](const FinishList& list, int16_t kind, const char* label, int16_t n) {
        n = conv ? std::min<int16_t>(n, 1) : n;
        PageEndUnless(p, y, kStep * n + 10, 2);
        if (n <= 0) return;
        p.OutPut(35, y, label);
        bool printed = false;
        for (int16_t row = 1; row <= l.Rows(list.Count()); ++row) {
            if (!l.InUse(kind, row)) continue;
            p.OutPut(60, y, list.Name(row));
            printed = true;
            y += kStep;
            PageEndPast(p, y, 2);
        }
        if (!printed) y += kStep;
    };
    if (inWalls)
        counted(g.FinishInWall(), kind::kInwall, "内壁       :    ", g.FinishInWall().NoDamyCount());
    counted(g.FinishFlor(), kind::kEyuka, "床         :    ", g.FinishFlor().Count());
    if (FirstSlotUsed(kind::kEbalc, 2) || FirstSlotUsed(kind::kEbalc, 3))
        counted(g.FinishBalc(), kind::kEbalc, "ﾊﾞﾙｺﾆｰ     :    ", g.FinishBalc().NoDamyCount());

    const VQCeiling& ceiling = g.FinishCeiling();
    const int16_t n = l.Rows(ceiling.Count());
    PageEndUnless(p, y, kStep * n + 10, 2);
    if (n > 0) p.OutPut(35, y, "天井       :    ");
    for (int16_t row = 1; row <= n; ++row) {
        p.OutPut(60, y, ceiling.Name(row));
        y += kStep;
        PageEndPast(p, y, 2);
    }
    // y already stands one step past the last row; it is taken back because the next section adds
    // the step itself. A last row at 100 leaves 108 here, 100 is set and PrintSiteAndZone starts
    // at 108.
    p.SetCurrentY(y - kStep);
}

void PrintSeismicWeights() {
    VQdezeDado* doc = Document();
    if (!doc || !doc->Gene()) return;
    if (doc->Gene()->ZaiFinish() == 0) {
        PrintFinishes();
        return;
    }
    VqPrint& p = ReportPrintEngine();
    // No step is added here, unlike in PrintFinishes: PrintBuildingOutline has moved the position
    // on already.
    float y = p.CurrentY();
    p.OutPut(10, y, "4) 地震力算定重量   : N/㎡　");
    struct Line {
        const char* label;
        int16_t kind;
        // Keeps a line even when no values are found. For the balcony it decides instead whether
        // the line exists.
        bool always;
    };
    const bool balcony = FirstSlotUsed(kind::kEbalc, 2);
    const Line lines[] = {{"屋根　　　　　　", kind::kEyane, true},
                          {"床　　　　　　　", kind::kEyuka, true},
                          {"バルコニー　　　", kind::kEbalc, balcony},
                          {"外壁　　　　　　", kind::kWall, true},
                          {"内壁　　　　　　", kind::kInwall, false},
                          {"手摺　　　　　　", kind::kBwall, false},
                          {"補助壁　　　　　", kind::kTumakabe, false},
                          {"分布荷重　　　　", kind::kWload, false},
                          {"集中荷重　　　　", kind::kPload, false}};
    for (const Line& line : lines) {
        if (line.kind == kind::kEbalc && !line.always) continue;
        const std::string values = MemberValueList(line.kind);
        if (!line.always && values.empty()) continue;
        p.OutPut(60, y, line.label + values);
        y += kStep;
        PageEndPast(p, y, 2);
    }
    p.SetCurrentY(y - kStep);
}

void PrintSiteAndZone() {
    VQdezeDado* doc = Document();
    if (!doc || !doc->Gene()) return;
    VQGene& g = *doc->Gene();
    VqPrint& p = ReportPrintEngine();
    float y = p.CurrentY() + kStep;
    PageEndUnless(p, y, 30, 2);
    p.OutPut(10, y, "5) 建設地 : ");
    if (!Conventional()) {
        p.OutPut(35, y, "建築場所 : " + g.HouseAddress());
        y += kStep;
    }
    // The text holds several lines, so it goes out as a box; callers read the new position from
    // the engine, as y is not passed back.
    p.OutPutBox(35, y, SeismicZoneText(g));
}

// A standard exception from any part ends the section with 0, and nothing here takes back what was
// printed before it. Without a project the result is 0 as well.
int16_t PrintBuildingOutline(int16_t& startPage, int16_t printType, const std::string& heading,
                             const std::string& title) {
    VQdezeDado* doc = Document();
    if (!doc || !doc->Gene()) return 0;
    VQGene& g = *doc->Gene();
    VqPrint& p = ReportPrintEngine();
    try {
        const int16_t type = static_cast<int16_t>(std::abs(printType));
        const std::string head = heading.empty() ? std::string("1. 一般事項") : heading;
        const std::string section = title.empty() ? std::string("　1.1 建物概要") : title;

        float y = 2;
        p.OutOneLine(0, y, head);
        p.PageMarker(head, y, -1);
        y += kStep;
        if (!TrimText(section).empty()) {
            if (!Conventional()) p.PageMarker(section, y, 1);
            p.OutOneLine(0, y, section);
        }

        float eaves = 0, maximum = 0, seismic = 0, wood = 0;
        BuildingHeightsGet(g, eaves, maximum, seismic, wood);
        const std::array<float, 4> fl = g.FLHeights();
        // Kept within 0 to 3 because fl has four entries, the sill and three storeys; the heights
        // loop below indexes it by storey.
        const int16_t storeys = static_cast<int16_t>(std::clamp<int>(gModel.StoreyCount, 0, 3));

        y += kStep;
        p.OutPut(10, y, "建築物の名称　: " + g.Project());
        if (Conventional()) {
            y += kStep;
            p.OutPut(10, y, "建築場所　　　: " + g.HouseAddress());
        }
        y += kStep;
        p.OutPut(10, y, "1) 用途   : ");
        p.OutPut(35, y, g.HouseUse());
        y += kStep;
        p.OutPut(10, y, "2) 規模   : ");
        p.OutPut(35, y, std::to_string(storeys) + "階建て");
        y += kStep;
        p.OutPut(10, y, "3) 構造   : ");
        std::string structure = "在来軸組工法";
        if (g.MixStructure() == 1) structure += "  1階 鉄骨造";
        if (g.MixStructure() == 2) structure += "  1階 RC造";
        p.OutPut(35, y, structure);
        y += kStep;
        p.OutPut(35, y, "軒 高      :    ");
        p.OutPut(60, y, F(eaves, "0.000") + " m");
        y += kStep;
        p.OutPut(35, y, "最高高さ   :    ");
        p.OutPut(60, y, F(maximum, "0.000") + " m");
        y += kStep;
        p.OutPut(35, y, "階 高      :    ");
        std::string heights = "土台天端 GL+" + F(fl[0], "0.000") + "     ";
        for (int16_t s = 1; s <= storeys; ++s)
            heights += " " + std::to_string(s) + "階   " +
                       F(fl[static_cast<size_t>(s)], "0.000") + "     ";
        p.OutOneLine(60, y, heights);
        p.OutOneLine(60, p.CurrentY(), "各階横架材天端間間隔　m");
        y = p.CurrentY();
        if (gModel.ZoningSetting > 1) ZoneHeights(p, y);

        switch (type) {
            case 1:
            case 3:
                p.SetCurrentY(y + kStep);
                if (EasyMode == 0) {
                    PrintSeismicWeights();
                    PrintSiteAndZone();
                }
                PrintDesignPolicy(startPage, "");
                break;
            case 2:
            case 4: {
                PrintFinishes();
                PrintSiteAndZone();
                y = p.CurrentY() + kStep;
                PageEndUnless(p, y, 30, 2);
                p.OutPut(35, y,
                         "風圧力地表面粗度区分 : " + RomanNumeral(g.WZoneSodoKubun()) + "   Vo = " +
                             ShortestText(g.WZoneVoValue()) + " m/s");
                y += kStep;
                SnowLine(p, y, g);
                y += 2 * kStep;
                const VQdatabase* db = MaterialDatabase();
                p.OutPut(10, y, "6) 地盤   : ");
                p.OutPut(35, y, db ? db->KisoFName(g.KisoFIndex()) : std::string());
                y += kStep;
                p.OutPut(10, y, "7) 地業   : ");
                p.OutPut(35, y, db ? db->KisoName(g.KisoNameIndex()) : std::string());
                p.SetCurrentY(y + kStep);
                break;
            }
            default:
                break;
        }
        return static_cast<int16_t>(p.pageCount());
    } catch (const std::exception&) {
        return 0;
    }
}

int16_t PrintGeneralAlone(int16_t& startPage, intptr_t window) {
    PrintBuildingOutline(startPage, ModelType(), "", "");
    int16_t ax = 0, ay = 0;
    PlanExtentCalc(ax, ay);
    // Either span is enough: 12 by 8 gets the plan, 11 by 20 does not.
    if (gModel.ExtentSpanX > 11.0f || gModel.ExtentSpanY > 20.0f)
        PrintPlanFigure(startPage, window, "概略平面図", -4, 0);
    // The zone map is drawn from setting 1 on, while the outline lists zone heights from 2 on.
    if (gModel.ZoningSetting > 0) PrintPlanFigure(startPage, window, "ゾーン区画図", -1, 1);
    // Types 1 and 3 had the design policy printed inside PrintBuildingOutline, so it is added here
    // just for the others.
    if (!Conventional()) {
        PrintDesignPolicy(startPage, "");
        PrintMaterials(startPage, "");
    } else {
        const VQdezeDado* doc = Document();
        // For types 1 and 3 the loads follow only with EasyMode at 0 and when the weights come
        // from the finish lists.
        if (EasyMode != 0 || !doc || !doc->Gene() || doc->Gene()->ZaiFinish() != 0) return 0;
    }
    PrintAssumedLoads(startPage, "");
    return 0;
}

}  // namespace zel
