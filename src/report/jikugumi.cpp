#include "report/jikugumi.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "common/jobmsg.h"
#include "common/numrules.h"
#include "document/vqdezedado.h"
#include "horizontal/mituke_model.h"
#include "loads/heights.h"
#include "model/axis_coord.h"
#include "model/extents.h"
#include "model/wooddata.h"
#include "platform/platform.h"
#include "project/vqgene.h"
#include "report/open_print_job.h"
#include "walls/vqejiku.h"

namespace zel {

namespace {

constexpr const char* kCrLf = "\r\n";

std::string TrimBlank(const std::string& s) {
    const auto b = s.find_first_not_of(' ');
    if (b == std::string::npos) return "";
    return s.substr(b, s.find_last_not_of(' ') - b + 1);
}

// "X3通り", or for a diagonal line the axis labels of its two ends.
std::string LineTitle(const JikuLine& l) {
    if (l.kind == 'Z')
        return "( " + TrimBlank(JikuName(0, l.x1)) + " , " + TrimBlank(JikuName(1, l.y1)) +
               " ) - ( " + TrimBlank(JikuName(0, l.x2)) + " , " + TrimBlank(JikuName(1, l.y2)) +
               " )通り";
    return TrimBlank(JikuName(l.kind == 'X' ? 0 : 1, l.position)) + "通り";
}

}  // namespace

void PrintElevationSink::Pump() { DoEvents(); }

clsJikuGumi::clsJikuGumi() { KaiLevels = KaiLevelMake(); }

clsJikuGumi& JikuGumi() {
    static std::unique_ptr<clsJikuGumi> one;
    if (!one) one = std::make_unique<clsJikuGumi>();
    return *one;
}

std::vector<std::pair<float, float>> JikuPieces(float start, float length, float scale,
                                                float module) {
    std::vector<std::pair<float, float>> pieces;
    if (length * scale <= 150.0f || module <= 0.0f) {
        pieces.emplace_back(0.0f, 100.0f);
        return pieces;
    }
    const long k = std::lround(RoundHalfEven(120.0 / scale, 0));
    // A module below 0.5 m rounds to 0: one metre at least keeps the
    // division defined.
    const long m = std::max(1L, static_cast<long>(RoundHalfEven(module, 0)));
    const float n = static_cast<float>(k / m);
    float from = 0.0f;
    float to = start + (n + 0.25f) * module;
    const float end = start + length;
    // A piece is never shorter than half a module: the walk always ends.
    while (true) {
        if (to >= end) {
            pieces.emplace_back(from, 100.0f);
            break;
        }
        pieces.emplace_back(from, to);
        from = to - 0.5f * module;
        to = from + (n + 0.5f) * module;
    }
    return pieces;
}

int16_t clsJikuGumi::PrintJikugumiZu(int16_t& startPage, intptr_t window,
                                     const std::string& singleTitle, int16_t lineIndex,
                                     const std::string& title) {
    const bool ownJob = startPage < 0;
    VQdezeDado* doc = Document();
    std::string list = doc && doc->Gene() ? doc->Gene()->JikuData() : std::string();
    if (list.empty()) list = GridLineList();
    if (list.empty()) {
        // Nothing to draw: no job is opened for an empty document.
        if (ownJob) MsgBox("耐力壁が配置されていません");
        return 0;
    }
    if (ownJob) {
        PrintMode mode = kPrintPreview;
        int16_t first = 1;
        std::string printer;
        if (OpenPrintJob(startPage, window, "軸組図", "", 9, mode, first, printer) > 10) return 0;
    }
    VqPrint& prn = ReportPrintEngine();
    int16_t ax = 0, ay = 0;
    PlanExtentCalc(ax, ay);

    const int16_t zaiBDOut = doc ? doc->ZaiBDOut() : int16_t{1};
    const bool widthFlag = doc ? (doc->ZaiFuseZuOut() != 0 || zaiBDOut != 0) : true;
    frame.options.zaiBDOut = zaiBDOut;
    frame.options.quasiWalls = doc && doc->CalcCondition_V(0) == 1;
    VQEJiku* ejiku = doc ? doc->VIVozorud() : nullptr;
    frame.options.braceName = [ejiku](int16_t i) { return ejiku ? ejiku->BraceName(i) : ""; };
    frame.options.hinBraceName = [ejiku](int16_t i) {
        return ejiku ? ejiku->HinBraceName(i) : "";
    };

    const float s = ElevationScale;
    // The row holds the levels as drawn: without widths a low storey is
    // drawn 2.8 m high.
    const float heights = JikuLevelHeights(s, widthFlag).back();
    const float rise = std::max(0.0f, ZoneLevelRiseMax(0, 4));
    const float H = heights + rise * s + 30.0f;

    float y = 0;
    if (prn.CurrentMaxY() + H + 20.0f > prn.PrintAreaY()) {
        prn.EndPage();
    } else if (prn.PageHasContent()) {
        y = prn.CurrentMaxY() + 10.0f;
    }
    prn.SetFontSize(9);
    const std::string chapter = title.empty() ? " 軸組図" : title;
    if (!singleTitle.empty()) {
        prn.OutPut(0, y, singleTitle);
    } else {
        prn.OutPut(0, y, TrimBlank(chapter));
        prn.PageMarker(chapter, y, -1);
    }
    prn.SetFontSize(8);
    y += 5.0f;
    std::string note = "・屋根形状は省略する";
    if (zaiBDOut > 0) note += std::string(kCrLf) + "・柱勝ち納まりとして描画する";
    prn.OutPutBox(10, y, note);
    float rowTop = prn.CurrentMaxY() + 5.0f;

    const std::vector<std::string> lines = JikuLineSplit(list);
    PrintElevationSink sink(prn);
    const float half = prn.PrintAreaX() / 2.0f;
    const float module = gModel.ModuleLength;
    float slot = 0;
    float ground = 0;
    bool rowOpen = false;  // an elevation stands in the left slot of the row
    auto newRow = [&]() {
        if (rowOpen) rowTop = ground + 25.0f;
        if (rowTop + H > prn.PrintAreaY()) {
            prn.EndPage();
            rowTop = 0;
        }
        slot = 0;
        rowOpen = false;
    };
    for (size_t i = 0; i < lines.size(); ++i) {
        if (!singleTitle.empty() && static_cast<int>(i) != lineIndex) continue;
        JikuLine line;
        float start = 0, length = 0;
        if (!JikuLineSpan(lines[i], line, start, length)) continue;
        const bool alongX = line.kind == 'Z' ? line.direction == 1 : line.kind == 'Y';
        const float offset = gModel.AxisOrigin[alongX ? 0 : 1];
        const float x0p = (2.0f * module - offset) * s + 5.0f * module;
        const float W = x0p + 2.0f * length * s + 5.0f;
        const std::string label = LineTitle(line);
        JobMsgShow(chapter, label, "");
        for (const auto& [from, to] : JikuPieces(start, length, s, module)) {
            prn.OriginReSet();
            prn.SetFontSize(8);
            if (slot > 0.0f && slot + W <= prn.PrintAreaX()) {
                // Beside the left one, its label 5 mm lower.
                prn.OutPut(slot, rowTop + 5.0f, label);
                frame.JikuFrameDraw(sink, lines[i], slot, ground, s, from, to, widthFlag, true);
                rowOpen = true;
                slot = 0;
                ground = std::max(ground, rowTop + H - 20.0f);
                // The next one starts a new row.
                newRow();
                continue;
            }
            if (slot > 0.0f || rowOpen) newRow();
            prn.OutPut(0, rowTop, label);
            ground = rowTop + H - 20.0f;
            frame.JikuFrameDraw(sink, lines[i], 0, ground, s, from, to, widthFlag, true);
            rowOpen = true;
            if (W > half) {
                newRow();
            } else {
                slot = half;
            }
        }
    }
    prn.OriginReSet();
    return static_cast<int16_t>(prn.pageCount());
}

}  // namespace zel
