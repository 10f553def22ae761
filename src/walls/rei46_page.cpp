// The Article 46 page of the report: three tables of the last check, the
// notes and the elevator lines. Positions in mm from the top-left of the
// print area.
#include <algorithm>
#include <string>
#include <vector>

#include "common/mended_finding.h"
#include "common/numrules.h"
#include "common/report_chapter.h"
#include "common/vqerror.h"
#include "common/vqmylib_text.h"
#include "model/model_store.h"
#include "model/wooddata.h"
#include "print/chapter_job.h"
#include "print/vq_print.h"
#include "project/project_data.h"
#include "project/vqgene.h"
#include "walls/vqejiku.h"
#include "walls/vqrei46.h"
#include "walls/wall_mends.h"

namespace zel {

namespace {

constexpr AlignCode kCentre = 4;
constexpr PrintColor kBlack = 0, kRed = 255;

void Box(VqPrint& p, const std::string& t, float x1, float y1, float x2, float y2) {
    p.AlignPrint(t, x1, y1, x2, y2, kCentre);
}

// A column of cells from x1 to x2, the first starting at y, pitch apart.
void Column(VqPrint& p, const std::vector<std::string>& items, float x1, float y, float x2,
            float pitch) {
    // Cells follow each other without a gap, so an empty string still takes up one pitch; the
    // ratio columns use that to skip a row.
    for (const std::string& t : items) {
        Box(p, t, x1, y, x2, y + pitch);
        y += pitch;
    }
}

// The unit column of the roof kind not in use, crossed out.
void CrossOut(VqPrint& p, int16_t roofKind, float bottom) {
    // Kind 2 crosses out the light-roof column at 65; every other value, 0 included, crosses out
    // the heavy-roof column at 100. Both are 35 wide and start at 29, under the headings.
    const float x1 = roofKind == 2 ? 65 : 100, x2 = x1 + 35;
    p.VqLine(x1, 29, x2, bottom);
    p.VqLine(x1, bottom, x2, 29);
}

// Table (3) of both pages: its frame and labels for `storeys` rows.
void RatioFrame(VqPrint& p, const std::vector<std::string>& labels, const char* heading) {
    // The first label is the heading 階 and not a storey, hence one row less than labels. Two
    // storeys end the table at 199 + 32 = 231, three at 247, just above the elevator lines at 250.
    const int rows = static_cast<int>(labels.size()) - 1;
    const float bottom = 199 + 16.0f * static_cast<float>(rows);
    // The form's tables stand where the page sets them: each is marked a
    // block under its heading all the same.
    p.BlockStart(170, 199);
    p.OutOneLine(13, 170, heading);
    std::vector<float> heights = {24};
    for (int i = 0; i < rows; ++i) heights.push_back(16);
    p.TableLine(10, 175, heights, {16, 72, 72}, 3, 0);
    p.VqLine(26, 183, 170, 183);
    p.VqLine(26, 191, 170, 191);
    p.VqLine(15, 175, 15, bottom);
    // Parts Ld from Ln in the middle of each 16 mm storey row. The lines cross the label and
    // wall-length cells but stop short of the Ld/Ln column, whose cell stays undivided.
    for (int i = 0; i < rows; ++i)
        for (float x : {15.0f, 62.0f, 98.0f, 134.0f})
            p.VqLine(x, 207 + 16.0f * static_cast<float>(i), x + (x == 15 ? 29 : 18),
                     207 + 16.0f * static_cast<float>(i));
    for (float x : {44.0f, 80.0f, 116.0f, 152.0f}) p.VqLine(x, 191, x, bottom);
    for (float x : {62.0f, 134.0f}) p.VqLine(x, 183, x, bottom);
    Box(p, "風圧力に対して", 26, 175, 98, 183);
    Box(p, "地震力に対して", 98, 175, 170, 183);
    for (float x : {26.0f, 98.0f}) {
        Box(p, "Ｘ 方 向", x, 183, x + 36, 191);
        Box(p, "Ｙ 方 向", x + 36, 183, x + 72, 191);
    }
    for (float x : {26.0f, 62.0f, 98.0f, 134.0f}) {
        Box(p, "壁長", x, 191, x + 18, 199);
        Box(p, "Ld/Ln", x + 18, 191, x + 36, 199);
    }
    Box(p, "壁長", 15, 175, 26, 199);
    // Starts one pitch above the first storey row: 階 fills 183 to 199 and the top storey begins at
    // 199, where the values begin too.
    Column(p, labels, 10, 183, 15, 16);
    std::vector<std::string> ldln;
    for (int i = 0; i < rows; ++i) {
        ldln.push_back("Ld");
        ldln.push_back("Ln");
    }
    Column(p, ldln, 15, 199, 26, 8);
}

// Table (2): frame and headings of one direction, its first row at y.
void WindHead(VqPrint& p, float y, float sumTop, float sumBottom, const std::string& sumText) {
    Box(p, "各階の見付面積", 65, y, 100, y + 7);
    Box(p, "aw(㎡)", 65, y + 7, 100, y + 14);
    // This heading has no second line and so takes the height of both 7 mm rows.
    Box(p, "ΣAw(㎡)", 100, y, 135, y + 14);
    Box(p, "所要壁長", 135, y, 170, y + 7);
    Box(p, sumText, 135, sumTop, 170, sumBottom);
}

// Headings of table (1), the same on both pages.
void SeismicHead(VqPrint& p) {
    Box(p, "①床面積(㎡)", 30, 15, 65, 29);
    Box(p, "単位壁長(m / ㎡)", 65, 15, 135, 22);
    Box(p, "②軽い屋根", 65, 22, 100, 29);
    Box(p, "③重い屋根", 100, 22, 135, 29);
    Box(p, "所要壁長", 135, 15, 170, 22);
    Box(p, "①×②又は①×③", 135, 22, 170, 29);
}

// The divisor turns the standard length into metres per square metre for the heading: 50 is shown
// as 0.50.
std::string SumAwText(float stdWind) {
    return "ΣAw * " + FormatNumber(stdWind / 100.0, "0.00") + " (m)";
}

}  // namespace

// Draws the empty two-storey form: frames, headings and storey labels, no figures. PrintValues
// fills it using the same coordinates, so a table moved here must be moved there as well.
void VQEJiku::Rei46Table(VqPrint& p, int16_t roofKind) {
    // (1) against earthquake
    p.BlockStart(10, 29);
    p.OutOneLine(13, 10, "(1) 地震力に対する所要壁量 Ln");
    // Rows end at 29 and 49, columns at 30, 65, 135 and 170. The next two lines split the 70 mm
    // column into light and heavy roof at 100.
    p.TableLine(20, 15, {14, 20}, {10, 35, 70, 35}, 3, 0);
    p.VqLine(65, 22, 135, 22);
    p.VqLine(100, 22, 100, 49);
    SeismicHead(p);
    // With a pitch of 10 the heading takes 19 to 29, and storeys 2 and 1 take the rows at 29 and
    // 39 that the values use.
    Column(p, {"階", "2", "1"}, 20, 19, 30, 10);
    CrossOut(p, roofKind, 49);
    // (2) against wind
    p.BlockStart(70, 89);
    p.OutOneLine(13, 70, "(2) 風圧力に対する所要壁量 Ln");
    p.TableLine(20, 75, {14, 20, 14, 20}, {35, 10, 35, 35, 35}, 3, 0);
    Box(p, "X方向の壁長", 20, 75, 55, 89);
    Box(p, "見付面積", 20, 90, 55, 110);
    Box(p, "Y方向の壁長", 20, 109, 55, 123);
    Box(p, "見付面積", 20, 124, 55, 144);
    Column(p, {"階", "2", "1"}, 55, 79, 65, 10);
    Column(p, {"階", "2", "1"}, 55, 113, 65, 10);
    // (3) ratios
    RatioFrame(p, {"階", "2", "1"}, "(3) 令46条に定める所要壁量 Ln に対する有効壁量 Ld の比率");
}

// The three-storey form. Its storey rows are 8 mm instead of 10, so the value part is 24 high, and
// table (ii) sits 10 mm lower than in Rei46Table. Table (iii) starts at the same height in both
// and grows downwards by one row.
void VQRei46::Rei46Table3(VqPrint& p, int16_t roofKind) const {
    p.BlockStart(10, 29);
    p.OutOneLine(13, 10, "(i) 地震力に対する所要壁量 Ln");
    p.TableLine(20, 15, {14, 24}, {10, 35, 70, 35}, 3, 0);
    p.VqLine(65, 22, 135, 22);
    p.VqLine(100, 22, 100, 53);
    SeismicHead(p);
    Column(p, {"階", "3", "2", "1"}, 20, 21, 30, 8);
    CrossOut(p, roofKind, 53);
    p.BlockStart(80, 99);
    p.OutOneLine(13, 80, "(ii) 風圧力に対する所要壁量 Ln");
    p.TableLine(20, 85, {14, 24, 14, 24}, {35, 10, 35, 35, 35}, 3, 0);
    Box(p, "X方向の壁長", 20, 85, 55, 99);
    Box(p, "見付面積", 20, 99, 55, 123);
    Box(p, "Y方向の壁長", 20, 123, 55, 137);
    Box(p, "見付面積", 20, 137, 55, 161);
    Column(p, {"階", "3", "2", "1"}, 55, 91, 65, 8);
    Column(p, {"階", "3", "2", "1"}, 55, 129, 65, 8);
    RatioFrame(p, {"階", "3", "2", "1"},
               "(iii) 令46条に定める所要壁量 Ln に対する有効壁量 Ld の比率");
}

// Writes the figures into the form already drawn. Storeys run from the top down, in the order of
// the labels, and the pitch and the starting heights must match the form chosen by three.
void VQRei46::PrintValues(VqPrint& p, bool three) const {
    const std::vector<int16_t> storeys =
        three ? std::vector<int16_t>{3, 2, 1} : std::vector<int16_t>{2, 1};
    const float pitch = three ? 8.0f : 10.0f;
    // Builds one column by taking the same field from the texts of each storey.
    auto col = [&](auto field) {
        std::vector<std::string> v;
        for (int16_t s : storeys) v.push_back(field(Texts(s)));
        return v;
    };
    // (1)
    std::vector<std::string> light, heavy;
    for (int16_t s : storeys) {
        // The unit lengths are asked for by row counted from storey 3: storeys 3, 2, 1 give 1, 2,
        // 3, so a two-storey building uses 2 and 3. The second argument is 1 for the light-roof
        // column and 2 for the heavy one.
        light.push_back(UnitText(static_cast<int16_t>(4 - s), 1));
        heavy.push_back(UnitText(static_cast<int16_t>(4 - s), 2));
    }
    Column(p, col([](const StoreyTexts& t) { return t.area; }), 30, 29, 65, pitch);
    Column(p, light, 65, 29, 100, pitch);
    Column(p, heavy, 100, 29, 135, pitch);
    Column(p, col([](const StoreyTexts& t) { return t.reqX; }), 135, 29, 170, pitch);
    // (2)
    const float wx = three ? 99 : 89, wy = three ? 137 : 123;
    Column(p, col([](const StoreyTexts& t) { return t.awX; }), 65, wx, 100, pitch);
    Column(p, col([](const StoreyTexts& t) { return t.sumAwX; }), 100, wx, 135, pitch);
    Column(p, col([](const StoreyTexts& t) { return t.windX; }), 135, wx, 170, pitch);
    Column(p, col([](const StoreyTexts& t) { return t.awY; }), 65, wy, 100, pitch);
    Column(p, col([](const StoreyTexts& t) { return t.sumAwY; }), 100, wy, 135, pitch);
    Column(p, col([](const StoreyTexts& t) { return t.windY; }), 135, wy, 170, pitch);
    // (3): pairs from y 199, ratios from y 207 with an empty cell between.
    auto pairs = [&](auto a, auto b) {
        std::vector<std::string> v;
        for (int16_t s : storeys) {
            v.push_back(a(Texts(s)));
            v.push_back(b(Texts(s)));
        }
        return v;
    };
    auto ratios = [&](auto r) {
        std::vector<std::string> v;
        for (int16_t s : storeys) {
            // The empty cell keeps the 16 mm step between storeys at a pitch of 8: the ratios
            // stand at 207, 223 and 239, level with the Ln lines.
            if (!v.empty()) v.push_back("");
            v.push_back(r(Texts(s)));
        }
        return v;
    };
    using T = const StoreyTexts&;
    // The existing length is printed twice per direction, over the wind requirement here and over
    // the earthquake requirement from x 98 on.
    Column(p, pairs([](T t) { return t.existX; }, [](T t) { return t.windX; }), 26, 199, 44, 8);
    Column(p, ratios([](T t) { return t.windRatioX; }), 44, 207, 62, 8);
    Column(p, pairs([](T t) { return t.existY; }, [](T t) { return t.windY; }), 62, 199, 80, 8);
    Column(p, ratios([](T t) { return t.windRatioY; }), 80, 207, 98, 8);
    Column(p, pairs([](T t) { return t.existX; }, [](T t) { return t.reqX; }), 98, 199, 116, 8);
    Column(p, ratios([](T t) { return t.ratioX; }), 116, 207, 134, 8);
    Column(p, pairs([](T t) { return t.existY; }, [](T t) { return t.reqY; }), 134, 199, 152, 8);
    Column(p, ratios([](T t) { return t.ratioY; }), 152, 207, 170, 8);
}

// Prints the page from the stored results of the last check: form first, then figures, notes,
// elevator lines and shortfalls. Returns the page count of the engine, or 0 if the job did not
// open.
int16_t VQRei46::ReiTable(int16_t startPage, intptr_t window, const std::string& title) {
    // Only a negative start page opens a job here; otherwise the page goes to the chapter engine
    // as it stands.
    if (startPage < 0 && ChapterJobOpen(startPage, window, "令46条の検討") > 10) return 0;
    VqPrint& p = ChapterEngine();
    p.SetFontSize(9);
    // The chapter starts on a fresh page.
    if (p.CurrentMaxY() > 0) p.EndPage();
    const std::string heading = title.empty() ? "  令46条に定める壁量の算定" : title;
    // Any top storey other than 3 takes the two-storey form.
    const bool three = gModel.TopStorey == 3;
    // Without an owner or its general data the kind is 0, which crosses out the heavy-roof column.
    const int16_t roof = owner_ && owner_->Gene() ? owner_->Gene()->YaneKind() : int16_t{0};
    if (three)
        Rei46Table3(p, roof);
    else
        VQEJiku::Rei46Table(p, roof);
    // The printed line loses the leading blanks, while the page marker below gets the heading with
    // them.
    std::string trimmed = heading;
    trimmed.erase(0, trimmed.find_first_not_of(' '));
    p.OutOneLine(0, 0, trimmed);
    p.PageMarker(heading, p.CurrentY(), -1);
    // Wind headings carry the standard length of the last check.
    const std::string sum = SumAwText(stdWind_);
    if (three) {
        WindHead(p, 85, 92, 99, sum);
        WindHead(p, 123, 130, 134, sum);
    } else {
        WindHead(p, 75, 82, 89, sum);
        WindHead(p, 109, 116, 123, sum);
    }
    PrintValues(p, three);
    std::string notes = factorText_;
    if (multiplier_ > 1) notes += "\r\n( )内は令46の規定壁量に割増率を乗じた所要壁量を示す";
    if (jisinSnow_ != 0) {
        if (!notes.empty()) notes += "\r\n";
        notes += "地震力に対する所要壁量は、多雪地域における必要壁量にて算定する";
    }
    // The notes go into the gap between table (1), which ends at 49 or 53, and the heading of
    // table (2) at 70 or 80.
    if (!notes.empty()) p.OutPutBox(20, three ? 56 : 52, notes);
    ReiEVout(p);
    // A storey short of walls says so on this page too: the findings the
    // calculation raised, below the tables (and the EV lines at 250 on), so
    // that the findings of the chapter printed after them keep room.
    std::string shortfalls;
    for (const std::string& f : shortfalls_) shortfalls += (shortfalls.empty() ? "" : "\r\n") + f;
    if (!shortfalls.empty()) {
        const bool ev = MemberCount(kind::kEv, 1) > 0;
        p.SetFontColor(kRed);
        // With an elevator the box starts no higher than 256, clear of the line at 250, and lower
        // still if the page is already filled further down.
        p.OutPutBox(10, std::max(p.CurrentMaxY() + 5.0f, ev ? 256.0f : 0.0f), shortfalls);
        // The engine is shared by the chapters, so the colour is set back before leaving.
        p.SetFontColor(kBlack);
    }
    p.EndPage();
    return static_cast<int16_t>(p.pageCount());
}

// Prints the elevator check at 250 and below, judged by the ratio texts shown in table (3).
// Nothing is printed without an elevator on storey 1, nor for a top storey other than 2 or 3.
void VQRei46::ReiEVout(VqPrint& p) {
    if (MemberCount(kind::kEv, 1) <= 0) return;
    const int16_t top = gModel.TopStorey;
    auto ratio = [&](int16_t s, bool x) { return Val(x ? Texts(s).ratioX : Texts(s).ratioY); };
    if (top == 2) {
        bool enough = true;
        // One ratio under 1.1 in either direction of either storey is enough to fail; exactly 1.1
        // passes.
        for (int16_t s = 1; s <= 2; ++s) enough &= ratio(s, true) >= 1.1 && ratio(s, false) >= 1.1;
        if (enough) {
            p.OutOneLine(10, 250, "EVに対して 地震に対する必要壁量の 1.1倍以上の壁量が存在する。");
        } else {
            // The red line is the check's finding.
            const char* need = "EVに対して 地震に対する必要壁量の 1.1倍以上の壁量が必要です。";
            ErrNgMended(home::kRei46Walls, need, mend::kElevatorWalls, {}, {need});
            p.SetFontColor(kRed);
            p.OutOneLine(10, 250, need);
            p.SetFontColor(kBlack);
        }
        return;
    }
    if (top != 3 || !jiku_) return;
    WallCalcLinks& links = jiku_->CalcLinks();
    // A total below 1 on the top storey is taken as loads not yet calculated: the page says the
    // check is left out, and no finding is raised.
    if (links.ColumnLoadTotal(top) < 1) {
        p.OutOneLine(10, 250, "EVに対する必要壁量の検討   各階固定荷重未計算のため省略");
        return;
    }
    p.OutOneLine(10, 250, "EVに対する必要壁量の検討   各階固定荷重は鉛直時柱軸力一覧参照");
    // The elevator loads add up from the top storey down, so each storey carries its own and those
    // above. It must not be reset inside the loop.
    double S = 0;
    float y = 255;
    for (int16_t s = top; s >= gModel.FirstWoodStorey; --s, y += 5) {
        EachUsedMember(kind::kEv, s, [&](int32_t, const MemberRec& ev) { S += ev.p1; });
        const int32_t T = links.ColumnLoadTotal(s);
        const int32_t whole = CLng(S);
        // The load with elevators over the load without: T = 200 and whole = 30 give 230 / 200 =
        // 1.15. The rounded load is used so that the sum printed in the line matches its result; a
        // zero T gives 0 instead of a division by zero.
        const double f = T != 0 ? RoundHalfEven(static_cast<double>(T + whole) / T, 2) : 0;
        const double rx = ratio(s, true), ry = ratio(s, false);
        // Both directions must lie strictly above the factor; a ratio of 1.15 against 1.15 fails.
        // This one flag sets the sign in the line, the finding and the colour.
        const bool below = rx > f && f < ry;
        const std::string line = std::to_string(s) + " F 壁量の倍率 = ( " + std::to_string(T) +
                                 " + " + std::to_string(whole) + " )" + " / " + std::to_string(T) +
                                 " = " + FormatNumber(f, "0.00") + (below ? " < X = " : " > X = ") +
                                 VQmyLib::DelSpace(Texts(s).ratioX, 3) +
                                 "  Y = " + VQmyLib::DelSpace(Texts(s).ratioY, 3);
        if (!below)
            ErrNgMended(home::kRei46Walls,
                        std::to_string(s) + " F EVに対して 壁量の倍率 " + FormatNumber(f, "0.00") +
                            " を超える壁量が必要です。",
                        mend::MoreWallsBoth(s), {s, ""}, {line});
        p.SetFontColor(below ? kBlack : kRed);
        p.OutOneLine(10, y, line);
    }
    // The last storey may have left the colour red, and the shortfall box and later pages use the
    // same engine.
    p.SetFontColor(kBlack);
}

}  // namespace zel
