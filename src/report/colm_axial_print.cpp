/*
 * Prints the three column axial-force tables of the report on the shared print engine.
 * ColmAxialTablePrint opens a job if asked, picks a start height and hands over to one table
 * function, which first fetches its data and returns 0 before printing when there is none. Each
 * table then keeps a Table, whose y is the running print height and whose pos comes from
 * DrawHeader, so the header must be drawn before a cell is placed. The section table pairs
 * headings, combination codes and values by position alone, so DrawHeader, HeaderCodeOf and
 * ColmCombiCodes have to change together.
 */
#include "report/colm_axial_print.h"

#include <algorithm>
#include <cstdlib>

#include "common/jobmsg.h"
#include "common/numrules.h"
#include "document/project_title.h"
#include "document/vqdezedado.h"
#include "foundation/vqkiso.h"
#include "loads/axial_tables.h"
#include "loads/derived_values.h"
#include "members/vqcolm.h"
#include "model/model_store.h"
#include "model/wooddata.h"
#include "platform/platform.h"
#include "project/vqgene.h"
#include "report/open_print_job.h"
#include "walls/vqejiku.h"

namespace zel {

namespace {

constexpr const char* kCrLf = "\r\n";
constexpr const char* kDummyNote = "柱番号の * はﾀﾞﾐｰ材を示す";
// Height of one table row. The room checks of 15 and 20 further down amount to three and four such
// rows and have to follow if this changes.
constexpr float kRow = 5;
constexpr AlignCode kRight = 2;
constexpr AlignCode kCentre = 4;

// Blanks (half and full width) off both ends.

std::string Num(int64_t v) { return std::to_string(v); }

// Whether the column's head lies at or below its own floor.
bool DummyColumn(const MemberRec& m, int16_t storey) {
    // A storey outside the height list counts as height 0, so the test then rests on p2 alone.
    // Rounding to three decimals keeps float residue from deciding: p2 of -2.8 with a height of
    // 2.8 gives 0 and marks the column as a dummy.
    const float h = storey >= 0 && storey < static_cast<int16_t>(gModel.StoreyHeights.size())
                        ? gModel.StoreyHeights[static_cast<size_t>(storey)]
                        : 0.0f;
    return RoundHalfEvenF(m.p2 + h, 3) <= 0.0f;
}

// The star is the mark that the printed notes explain: column 12 prints as "No. 12", or "No. 12*"
// for a dummy.
std::string Label(int32_t n, bool dummy) { return "No. " + Num(n) + (dummy ? "*" : ""); }

// The layout state of one table while it prints.
struct Table {
    Table(VqPrint& prn, int16_t code) : p(prn), headerCode(code) {}
    VqPrint& p;
    int16_t headerCode;
    // Has to be set before Open, because it decides how many positions the header puts into pos.
    bool nine = false;  // horizontal table with brace directions
    std::string progressTitle;
    // Cell edges of the current layout, empty until the first header is drawn and filled again by
    // the header of each new page.
    std::vector<float> pos;
    float y = 0;

    // The header at y, under the table's title and notes (from
    // headingTop): they go on to the next page with it where the header and
    // a storey's first rows do not fit under them.
    void Open(float headingTop) {
        p.BlockStart(headingTop, y);
        // The header takes 14, and 20 plus two rows must fit below it, 44 in all. With a print
        // area of 270, a header at 226 stays and one at 227 moves on.
        if (y + 14 + 20 + 2 * kRow > p.PrintAreaY()) {
            // Measured before the page changes, so that the header keeps its distance from the
            // text above it. A header that would start above the lowest print gets distance 0
            // instead of a negative one.
            const float gap = std::max(y - p.CurrentMaxY(), 0.0f);
            float top = 0;
            p.BreakPage(top);
            y = top + gap;
        }
        // y stays at the header's top; the table functions step past the header themselves after
        // Open.
        Header(y);
    }
    void Header(float top) {
        p.BlockStart(top, top + 14);
        Draw(top);
    }
    void Draw(float top);
    void NewPage() {
        p.EndPage();
        // The header runs from -1 to 13, so rows that continue on the new page start 4 below it at
        // 17.
        Header(-1);
        y = 17;
    }
    // Before a storey heading.
    void StoreyBreak() {
        // Leaves one blank row above the heading, then asks for four rows: the heading and three
        // more. On a new page the blank row is dropped, because NewPage sets y afresh.
        y += kRow;
        if (y + 20 > p.PrintAreaY()) NewPage();
    }
    // Before a row.
    void RowBreak() {
        // A row may end exactly on the edge of the print area; one that would pass it goes to the
        // next page.
        if (y + kRow > p.PrintAreaY()) NewPage();
    }
    // j counts from 1 and the text is set against the right edge pos[j], so pos needs j + 1
    // entries.
    void Cell(int j, const std::string& text) {
        p.AlignPrint(text, pos[size_t(j - 1)], y, pos[size_t(j)], y + kRow, kRight);
    }
    // n is the column's number and not a running count, so the display can jump where slots are
    // left out.
    void Progress(const std::string& heading, int32_t count, int32_t n) {
        JobMsgShow(progressTitle, heading, "柱本数 " + Num(count) + " <-- " + Num(n));
    }
};

void HeaderLines(VqPrint& p, float x1, float y1, float x2, float y2) { p.VqLine(x1, y1, x2, y2); }

// Draws the header for a layout code and replaces pos with the edges the data rows use. The
// vertical rules run from the header to the foot of the page at once, so rows draw no lines of
// their own and each page needs its header.
void DrawHeader(VqPrint& p, int16_t code, float y, bool nine, std::vector<float>& pos) {
    p.SetPen(1);
    const float bottom = p.PrintAreaY() + 1;
    if (code == 1) {
        static const char* const kHead[] = {"柱 No.",   "固定 (G)", "架構LL (P1)", "地震LL (P2)",
                                            "積雪 (S)", "G+P1",     "G+P1+S",      "G+P2"};
        HeaderLines(p, 0, y, p.PrintAreaX(), y);
        HeaderLines(p, 0, y + 14, p.PrintAreaX(), y + 14);
        for (int i = 1; i <= 7; ++i) HeaderLines(p, 22.0f * i, y, 22.0f * i, bottom);
        for (int i = 1; i <= 8; ++i)
            p.AlignPrint(kHead[i - 1], 22.0f * (i - 1), y, 22.0f * i, y + 14, kCentre);
        // Right edges of the cells, 4 short of the rules: cell 1 ends at 40 before the rule at 44,
        // cell 7 at 172. The first entry is the left position of the column number and of the
        // storey heading.
        pos = {2, 40, 62, 84, 106, 128, 150, 172};
        return;
    }
    if (code == 2) {
        std::vector<float> hp;
        std::vector<const char*> heads;
        // Both layouts fill 15 to 175, with eight columns of 20 or four of 40. The hardware half
        // ends at 95, where the section half begins.
        if (nine) {
            hp = {0, 15, 35, 55, 75, 95, 115, 135, 155, 175};
            heads = {"柱 No.", "→方向", "↑方向", "←方向", "↓方向",
                     "→方向",  "↑方向", "←方向", "↓方向"};
        } else {
            hp = {0, 15, 55, 95, 135, 175};
            heads = {"柱 No.", "X方向", "Y方向", "X方向", "Y方向"};
        }
        HeaderLines(p, 0, y, p.PrnWidth(), y);
        HeaderLines(p, 0, y + 14, p.PrnWidth(), y + 14);
        HeaderLines(p, 15, y + 7, p.PrnWidth(), y + 7);
        for (float x : {15.0f, 95.0f}) HeaderLines(p, x, y, x, p.PrnHeight() + 1);
        // The rules at 15 and 95 already run through the full header; the others start at half
        // height so that they do not cut the two group captions.
        for (size_t i = 1; i + 1 < hp.size(); ++i)
            if (hp[i] != 15 && hp[i] != 95) HeaderLines(p, hp[i], y + 7, hp[i], p.PrnHeight() + 1);
        p.AlignPrint("金物算定用 (K)", 15, y, 95, y + 7, kCentre);
        p.AlignPrint("断面算定用 (K)", 95, y, 175, y + 7, kCentre);
        for (size_t i = 0; i < heads.size(); ++i)
            p.AlignPrint(heads[i], hp[i], y + 7, hp[i + 1], y + 14, kCentre);
        // The cells end 5 before the rules in the nine-column layout and 10 before them in the
        // five-column one.
        pos = nine ? std::vector<float>{2, 30, 50, 70, 90, 110, 130, 150, 170}
                   : std::vector<float>{2, 45, 85, 125, 165};
        return;
    }
    // The column-section layouts.
    int N = 9;
    // N is the index of the last edge, so there are N - 1 headings, and h is the width of a force
    // column. More columns get less width to keep the table on the page: 35 + 5 * 29 = 180, 35 + 6
    // * 24 = 179 and 35 + 7 * 20 = 175.
    float h = 29;
    std::vector<std::string> heads = {"柱 No.", "B*D", "樹種", "G+P1"};
    std::string caption;
    const std::string capK = "短   期   　K:水平時断面用　K(ﾒﾘｺﾐ):水平時引抜用";
    const std::string capS = "短   期    S:積雪　K:水平時断面用　K(M ﾒﾘｺﾐ):水平時引抜用";
    const std::string ref = "(柱引抜金物選定表参照)";
    switch (code) {
        case -11:
        case -10:
            for (const char* t : {"G+P1+KX", "G+P1+KY", "G+P1+KX(ﾒﾘｺﾐ)", "G+P1+KY(ﾒﾘｺﾐ)"})
                heads.push_back(t);
            caption = code == -11 ? capK + ref : capK;
            break;
        case -13:
            N = 10;
            h = 24;
            for (const char* t : {"G+P1+S", "G+P1+KX", "G+P1+KY", "G+P1+KX(M)", "G+P1+KY(M)"})
                heads.push_back(t);
            caption = capS + ref;
            break;
        default: {  // -12
            N = 11;
            h = 20;
            // The factors appear in the headings with two decimals, so 0.7 gives "G+P1+0.70S".
            // Without a column design they stay 0.
            float fL = 0, fS = 0;
            if (VQdezeDado* doc = Document(); doc && doc->VQColm()) {
                fL = doc->VQColm()->SnowFactorL();
                fS = doc->VQColm()->SnowFactorS();
            }
            heads.push_back("G+P1+" + FormatNumber(fL, "0.00") + "S");
            heads.push_back("G+P1+S");
            for (const char* t : {"KX", "KY", "KX(M)", "KY(M)"})
                heads.push_back("+" + FormatNumber(fS, "0.00") + "S+" + t);
            caption = capS;
            break;
        }
    }
    const bool twelve = code == -12;
    std::vector<float> x(size_t(N) + 1, 0.0f);
    x[1] = 2;
    x[2] = 15;
    x[3] = 25;
    x[4] = 35;
    for (int i = 5; i <= N; ++i) x[size_t(i)] = x[size_t(i - 1)] + h;
    HeaderLines(p, 0, y, p.PrintAreaX(), y);
    HeaderLines(p, 0, y + 14, p.PrintAreaX(), y + 14);
    HeaderLines(p, x[4], y + 7, p.PrintAreaX(), y + 7);
    // Edge where the long-term group ends and the short-term one begins. Layout -12 has two
    // long-term columns, G+P1 and the one with factored snow, so its edge is x[6]; the others have
    // one and end at x[5].
    const int g = twelve ? 6 : 5;
    const float down = p.PrnHeight() + 1;
    for (int i : {2, 3, 4, g}) HeaderLines(p, x[size_t(i)], y, x[size_t(i)], down);
    if (twelve) HeaderLines(p, x[5], y + 7, x[5], down);
    // Starts one past g, because the rule at g is already drawn at full height.
    for (int i = (twelve ? 2 : 1) + 5; i <= N - 1; ++i)
        HeaderLines(p, x[size_t(i)], y + 7, x[size_t(i)], down);
    p.AlignPrint("長   期", x[4], y, x[twelve ? 6 : 5], y + 7, kCentre);
    p.AlignPrint(caption, x[size_t(g)], y, x[size_t(N)], y + 7, kCentre);
    for (int i = 1; i <= N - 1 && size_t(i) <= heads.size(); ++i)
        p.AlignPrint(heads[size_t(i - 1)], x[size_t(i)], y + 7, x[size_t(i + 1)], y + 14, kCentre);
    // Here pos holds the ruled edges themselves, not inset cell edges as in codes 1 and 2, so
    // SectionTable takes off its own margin.
    pos = x;
}

// Defined down here because it needs DrawHeader, which comes after the struct.
void Table::Draw(float top) { DrawHeader(p, headerCode, top, nine, pos); }

// Maps the sums built by ColmTableFlags: 0 and 1 have no snow, 16 and 17 have snow, and 48 and 49
// add the long-term factor and fall through to -12. The grouping must match ColmCombiCodes, or
// values land under the wrong headings.
int16_t HeaderCodeOf(int16_t kind) {
    if (kind == 0) return -10;
    if (kind == 1) return -11;
    if (kind == 16 || kind == 17) return -13;
    return -12;
}

// The columns of a storey up to the first empty slot (deleted slots left
// out).
template <typename F>
void EachColumn(int kind, int16_t level, F f) {
    EachUsedMember(kind, level, f);
}

// ---- code 1 ----
int16_t VerticalTable(VqPrint& p, float y, std::string& title) {
    AxialTable V;
    // Read before anything is printed, so that a table without data leaves the page untouched.
    if (ColmAxialTableRead(1, V) == 0) return 0;
    VQdezeDado* doc = Document();
    const VQGene* gene = doc ? doc->Gene() : nullptr;
    const int16_t wpAdd = doc && doc->Kiso() ? doc->Kiso()->ColmWPAddFlag() : int16_t{0};
    // title belongs to the caller, so the default text is handed back through it. The page marker
    // gets it with its blanks, the paper without them.
    if (title.empty()) title = "鉛直荷重時柱軸力一覧表";
    Table t(p, 1);
    t.progressTitle = BlankTrim(title);
    p.SetFontSize(9);
    p.OutOneLine(0, y, t.progressTitle);
    p.PageMarker(title, p.CurrentY(), -1);
    p.SetFontSize(8);
    p.OutPut(60, y, kDummyNote);
    t.y = p.CurrentY() + 5;
    t.Open(y);
    t.y += 14;

    // One storey's rows, totals and per-area row.
    auto storey = [&](int16_t s, int kind) {
        // Stays 0 without a wall object; the per-area row is then left out, which also avoids a
        // division by zero.
        const float area = doc && doc->VIVozorud() ? doc->VIVozorud()->YukaArea(s) : 0.0f;
        const std::string heading = Num(s) + " 階";
        const int32_t count = MemberCount(kind, s);
        t.StoreyBreak();
        p.OutPut(t.pos[0], t.y, heading);
        t.y += kRow;
        int64_t g1 = 0, g2 = 0, g3 = 0;
        EachColumn(kind, s, [&](int32_t n, const MemberRec& m) {
            t.RowBreak();
            t.Progress(heading, count, n);
            // The first index is the load type in heading order: 1 for G, 2 for P1, 3 for P2 and 4
            // for S. The 64-bit type gives the sums room. With 5000, 2000, 1000 and 1500 the last
            // three cells show 7000, 8500 and 6000.
            const int64_t v1 = V.At(1, s, n), v2 = V.At(2, s, n), v3 = V.At(3, s, n),
                          v4 = V.At(4, s, n);
            p.OutPut(2, t.y, Label(n, kind == kind::kColm && DummyColumn(m, s)));
            t.Cell(1, Num(v1));
            t.Cell(2, Num(v2));
            t.Cell(3, Num(v3));
            t.Cell(4, Num(v4));
            t.Cell(5, Num(v1 + v2));
            t.Cell(6, Num(v1 + v2 + v4));
            t.Cell(7, Num(v1 + v3));
            g1 += v1 + v2;
            g2 += v1 + v2 + v4;
            g3 += v1 + v3;
            t.y += kRow;
        });
        // Three rows are reserved so that the total and the two-line per-area entry below it stay
        // on one page.
        if (t.y + 15 > p.PrintAreaY()) t.NewPage();
        // The first four totals are taken from ColumnForceTotals and not added up here; the three
        // combination totals are summed over the rows just printed.
        const int64_t totals[7] = {ColumnForceTotals[1][size_t(s)],
                                   ColumnForceTotals[2][size_t(s)],
                                   ColumnForceTotals[3][size_t(s)],
                                   ColumnForceTotals[4][size_t(s)],
                                   g1,
                                   g2,
                                   g3};
        p.OutPut(2, t.y, "合計");
        for (int j = 1; j <= 7; ++j) t.Cell(j, Num(totals[j - 1]));
        t.y += kRow;
        if (area > 0) {
            p.OutPutBox(2, t.y,
                        std::string("床面積当り") + kCrLf + FormatNumber(area, "0.00") + "㎡");
            // A total of 120000 over 60 ㎡ prints as 2000.
            for (int j = 1; j <= 7; ++j)
                t.Cell(j, FormatNumber(static_cast<double>(totals[j - 1]) / area, "0"));
            t.y += kRow;
        }
    };
    // Runs from the top storey down, at most from storey 3, and stops at the first wood storey.
    // With two storeys and a first wood storey of 2, only storey 2 is printed here.
    for (int16_t s = std::min<int16_t>(gModel.StoreyCount, 3);
         s >= std::max<int16_t>(gModel.FirstWoodStorey, 1); --s)
        storey(s, kind::kColm);
    // In a mixed structure storey 1 can follow with its kRcColm members; either of the two flags
    // is enough. Their labels never carry the dummy star.
    const bool mixed = gene && gene->MixStructure() != 0;
    if (mixed && ((gene && gene->Mix2Flor() == 1) || (doc && doc->Mix1FOut() == 1)))
        storey(1, kind::kRcColm);
    // wpAdd is above 0 only when the foundation object exists, so the loop may use doc->Kiso()
    // without another test. Columns with no positive load get no row.
    if (wpAdd > 0 && !mixed) {
        t.y += kRow;
        p.OutPut(2, t.y, "基礎分布荷重・集中荷重");
        t.y += kRow;
        EachColumn(kind::kColm, 1, [&](int32_t n, const MemberRec&) {
            t.RowBreak();
            const int32_t wp = doc->Kiso()->ColmWP(n);
            if (wp <= 0) return;
            p.OutPut(2, t.y, Label(n, false));
            t.Cell(1, Num(wp));
            t.y += kRow;
        });
    }
    return 1;
}

// ---- code 2 ----
int16_t HorizontalTable(VqPrint& p, std::string& title) {
    AxialTable H;
    if (ColmAxialTableRead(2, H) == 0) return 0;
    VQdezeDado* doc = Document();
    const VQGene* gene = doc ? doc->Gene() : nullptr;
    Table t(p, 2);
    t.nine = BraceHoukouExist() != 0;
    p.SetFontSize(9);
    if (title.empty()) title = "水平荷重時柱軸力一覧表";
    t.progressTitle = BlankTrim(title);
    // Starts at the engine's current position; the start height worked out in ColmAxialTablePrint
    // goes to the vertical table alone.
    t.y = p.CurrentY();
    const float headingTop = t.y;
    p.OutOneLine(0, t.y, t.progressTitle);
    p.PageMarker(title, p.CurrentY(), -1);
    p.SetFontSize(8);
    p.OutPut(60, t.y, kDummyNote);
    t.y += 5;
    p.OutPut(15, t.y, "金物算定用は、周辺部材による押さえの効果(β)を考慮した軸力 (N)");
    p.OutPut(15, t.y + 4, "断面算定用は、耐力壁の許容耐力時の軸力 (N)");
    p.OutPut(15, t.y + 8, "方向は、加力方向を示す。負値は、上向きの力。");
    // Steps past the three note lines, which stand 4 apart.
    t.y += 12;
    t.Open(headingTop);
    // The header is 14 deep, but StoreyBreak adds a row of 5 before the first heading, which
    // therefore lands 17 below the header's top and 3 clear of it.
    t.y += 12;

    auto storey = [&](int16_t s, int kind) {
        const std::string heading = Num(s) + " 階";
        const int32_t count = MemberCount(kind, s);
        t.StoreyBreak();
        p.OutPut(t.pos[0], t.y, heading);
        t.y += kRow;
        EachColumn(kind, s, [&](int32_t n, const MemberRec& m) {
            t.RowBreak();
            t.Progress(heading, count, n);
            p.OutPut(2, t.y, Label(n, kind == kind::kColm && DummyColumn(m, s)));
            // Cases 1 and 2 fill the hardware half and cases 3 and 4 the section half. Direction 2
            // comes before 1 because the X heading stands left of the Y heading, so cell 1 is case
            // 1 direction 2 and cell 4 is case 2 direction 1. Signs are kept.
            if (t.nine) {
                int j = 1;
                for (int16_t c = 1; c <= 4; ++c)
                    for (int16_t d : {2, 1}) t.Cell(j++, Num(H.At(c, s, d, n)));
            } else {
                // Without brace directions, cases 1 and 3 stand for their halves and magnitudes
                // are printed. Widening to 64 bits before abs keeps the lowest 32-bit value from
                // overflowing.
                int j = 1;
                for (int16_t c : {1, 3})
                    for (int16_t d : {2, 1}) t.Cell(j++, Num(std::abs(int64_t{H.At(c, s, d, n)})));
            }
            t.y += kRow;
        });
        t.y += kRow;
    };
    for (int16_t s = std::min<int16_t>(gModel.StoreyCount, 3);
         s >= std::max<int16_t>(gModel.FirstWoodStorey, 1); --s)
        storey(s, kind::kColm);
    // Both flags are needed here, where the vertical table takes either. gene is read from doc, so
    // a gene that is set means doc is set too.
    if (gene && gene->MixStructure() != 0 && gene->Mix2Flor() == 1 && doc->Mix1FOut() == 1)
        storey(1, kind::kRcColm);
    return 1;
}

// ---- code 3 ----
int16_t SectionTable(VqPrint& p, const std::string& title) {
    // The same kind must choose both the combinations and the header layout, so it is worked out
    // once and passed to both.
    const int16_t kind = ColmTableFlags();
    ColmCombiTable T;
    if (ColmCombiTableSet(kind, T) == 0) return 0;
    VQColm* colm = Document() ? Document()->VQColm() : nullptr;
    const std::string material =
        std::string("樹種番号") + kCrLf + (colm ? colm->ColmMaterialList() : std::string());
    p.SetFontSize(9);
    // The heading block starts at the title or, without one, at the subtitle, which is printed 5
    // lower.
    const float headingTop = p.CurrentY() + (title.empty() ? 5.0f : 0.0f);
    if (!title.empty()) {
        p.OutPut(0, p.CurrentY(), BlankTrim(title));
        p.PageMarker(title, p.CurrentY(), -1);
    }
    p.SetFontSize(8);
    p.OutOneLine(5, p.CurrentY() + 5,
                 "柱断面算定用柱軸力一覧表   [ 部材断面表 ]      柱番号の * はﾀﾞﾐｰ材を示す");
    Table t(p, HeaderCodeOf(kind));
    t.progressTitle = "柱断面算定用柱軸力一覧表";
    t.y = p.CurrentY() + 5;
    p.OutPutBox(5, t.y, material);
    // The header goes 5 below the material text and is 14 deep. The step of 22 after Open counts
    // from that same text position, so on an unbroken page it leaves 3 under the header.
    t.y = p.CurrentY() + 5;
    t.Open(headingTop);
    // The header leaves the text position where the material text ended.
    t.y = p.CurrentY() + 22;
    for (int16_t s = std::min<int16_t>(T.storeys, 3);
         s >= std::max<int16_t>(gModel.FirstWoodStorey, 1); --s) {
        const std::string heading = Num(s) + " 階";
        const int32_t count = MemberCount(kind::kColm, s);
        t.StoreyBreak();
        p.OutPut(0, t.y, heading);
        t.y += kRow;
        EachColumn(kind::kColm, s, [&](int32_t n, const MemberRec& m) {
            t.RowBreak();
            t.Progress(heading, count, n);
            p.OutPut(2, t.y, Label(n, DummyColumn(m, s)));
            const float b = colm ? colm->ColmData(s, 3, n) : 0.0f;
            const float sp = colm ? colm->ColmData(s, 5, n) : 0.0f;
            // Item 3 goes under B*D and item 5 under the species heading; a 0 leaves the cell
            // blank.
            if (b != 0) p.AlignPrint(ShortestText(b), 15, t.y, 25, t.y + kRow, 1);
            if (sp != 0) p.AlignPrint(ShortestText(sp), 25, t.y, 35, t.y + kRow, 1);
            // The first three columns hold number, size and species, so entry 1 starts at pos[4].
            // In the layouts with columns 29 wide it lies between 35 and 59, 5 short of the rule
            // at 64.
            for (int16_t e = 1; e <= T.entries; ++e)
                p.AlignPrint(Num(T.At(n, s, e)), t.pos[size_t(e + 3)], t.y,
                             t.pos[size_t(e + 4)] - 5, t.y + kRow, kRight);
            t.y += kRow;
        });
    }
    return 1;
}

}  // namespace

// Takes one blank per round off the front, or off the end once the front is done, so mixed runs of
// both widths disappear. The full-width blank spans several bytes and is compared whole, after a
// length check. A text of blanks alone ends with b equal to e and gives an empty string.
std::string BlankTrim(const std::string& s) {
    const std::string blank = "　";
    size_t b = 0, e = s.size();
    for (;;) {
        if (b < e && s[b] == ' ') {
            ++b;
        } else if (e - b >= blank.size() && s.compare(b, blank.size(), blank) == 0) {
            b += blank.size();
        } else if (e > b && s[e - 1] == ' ') {
            --e;
        } else if (e - b >= blank.size() && s.compare(e - blank.size(), blank.size(), blank) == 0) {
            e -= blank.size();
        } else {
            break;
        }
    }
    return s.substr(b, e - b);
}

void ColmAxialTableHeader(int16_t code, float y, std::vector<float>& positions) {
    VqPrint& p = ReportPrintEngine();
    // The brace test is the one HorizontalTable uses, so the positions handed back agree with that
    // table's layout.
    DrawHeader(p, code, y, code == 2 && BraceHoukouExist() != 0, positions);
}

int16_t ColmTableFlags() {
    VQdezeDado* doc = Document();
    if (!doc) return 0;
    int16_t kind = doc->CalcCondition_Kanamono() == 1 ? 1 : 0;
    if (VQColm* c = doc->VQColm()) {
        // Called before the snow settings are read, as ColmCombiTableSet does before it asks for
        // forces.
        c->start(1);
        if (c->SnowMode() > 0) kind += 16;
        // Needs snow mode 1, so 32 never comes without 16. The detailed method with mode 1 and a
        // positive long-term factor gives 1 + 16 + 32 = 49; any other positive mode gives 17.
        if (c->SnowMode() == 1 && c->SnowFactorL() > 0) kind += 32;
    }
    return kind;
}

std::vector<int16_t> ColmCombiCodes(int16_t kind) {
    if (kind == 0 || kind == 1) return {11, 18, 19, 28, 29};
    if (kind == 16 || kind == 17) return {11, 15, 18, 19, 28, 29};
    return {11, 12, 15, 16, 17, 26, 27};
}

int32_t ColmCombiTable::At(int32_t column, int16_t storey, int16_t entry) const {
    // Indexes count from 1 and anything outside the table reads as 0. Entries lie together per
    // column and columns per storey: with 10 columns and 5 entries, column 3, storey 2, entry 4 is
    // at (1 * 10 + 2) * 5 + 3 = 63.
    if (column < 1 || column > columns || storey < 1 || storey > storeys || entry < 1 ||
        entry > entries)
        return 0;
    return values[(size_t(storey - 1) * size_t(columns) + size_t(column - 1)) * size_t(entries) +
                  size_t(entry - 1)];
}

int16_t ColmCombiTableSet(int16_t kind, ColmCombiTable& table) {
    VQdezeDado* doc = Document();
    VQColm* colm = doc ? doc->VQColm() : nullptr;
    if (!colm) return 0;
    colm->start(1);
    const std::vector<int16_t> codes = ColmCombiCodes(kind);
    ColmCombiTable t;
    // Sized by slot capacity, not by the columns in use, so a column's number is its index even
    // with gaps. The cap keeps the count within the 16-bit return value.
    t.columns = std::min<int32_t>(gMembers.plain[kind::kColm].Capacity(), 32767);
    t.storeys = std::min<int16_t>(gModel.StoreyCount, 3);
    t.entries = static_cast<int16_t>(codes.size());
    if (t.columns <= 0 || t.storeys <= 0) return 0;
    t.values.assign(size_t(t.columns) * size_t(t.storeys) * size_t(t.entries), 0);
    // Storeys below the first wood storey are not asked for and keep the 0 from assign.
    for (int16_t s = std::max<int16_t>(gModel.FirstWoodStorey, 1); s <= t.storeys; ++s)
        for (int32_t n = 1; n <= t.columns; ++n)
            for (int16_t e = 1; e <= t.entries; ++e)
                t.values[(size_t(s - 1) * size_t(t.columns) + size_t(n - 1)) * size_t(t.entries) +
                         size_t(e - 1)] = colm->ColmLN(codes[size_t(e - 1)], s, n);
    // The result is built aside and moved in at the end, so the caller's table is unchanged when 0
    // is returned.
    table = std::move(t);
    return static_cast<int16_t>(table.columns);
}

int16_t ColmAxialTablePrint(AxialTableCode code, int16_t& startPage, intptr_t window,
                            std::string& title) {
    VqPrint& p = ReportPrintEngine();
    const bool ownJob = startPage < 0;
    if (ownJob) {
        PrintMode mode = kPrintPreview;
        int16_t first = 1;
        std::string printer;
        // Results above 10 count as failure. The message is shown unless OpenPrintJob has already
        // told the user.
        if (OpenPrintJob(startPage, window, "印刷", "", 9, mode, first, printer) > 10) {
            if (!OpenPrintJobToldUser()) MsgBox("印刷処理の初期化に失敗しました。");
            return 0;
        }
        p.SetHeader(ProjectTitle("", 1));
        p.SetPageChangeEvent(false);
    }
    float y = 0;
    // A page filled beyond 30 is ended and the table starts at 0 on the next; a lesser filling is
    // kept with a gap of 10, so 25 gives a start at 35.
    if (p.CurrentMaxY() > 30) {
        p.EndPage();
    } else if (p.CurrentMaxY() > 0) {
        y = p.CurrentMaxY() + 10;
    }
    int16_t done = 0;
    switch (code) {
        case 1:
            done = VerticalTable(p, y, title);
            break;
        case 2:
            done = HorizontalTable(p, title);
            break;
        case 3:
            done = SectionTable(p, title);
            break;
        // An unknown code leaves done at 0 and ends like a table without data.
        default:
            break;
    }
    if (done == 0) {
        // Nothing to show: an own job is given up rather than left empty.
        if (ownJob) p.AbortDoc();
        return 0;
    }
    // Puts the font back to 9 and ends the page before counting, so whatever prints next does not
    // continue under the table.
    p.SetFontSize(9);
    p.EndPage();
    return static_cast<int16_t>(p.pageCount());
}

}  // namespace zel
