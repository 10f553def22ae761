#include "report/jikugumi.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>

#include "common/jobmsg.h"
#include "common/numrules.h"
#include "document/vqdezedado.h"
#include "horizontal/mituke_model.h"
#include "members/vqbeam.h"
#include "members/vqcolm.h"
#include "model/member_lookup.h"
#include "model/model_store.h"
#include "model/zoning.h"
#include "common/vqerror.h"
#include "loads/area_loads.h"
#include "loads/heights.h"
#include "model/axis_coord.h"
#include "model/extents.h"
#include "model/member_index.h"
#include "model/wooddata.h"
#include "platform/encoding.h"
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

// Falls back to every grid line when the project names none, and opens a
// job of its own when the caller has none; false when there is nothing to
// draw or the job did not open.
bool FrameJobOpen(int16_t& startPage, intptr_t window, const char* jobTitle, std::string& list) {
    if (list.empty()) list = GridLineList();
    const bool ownJob = startPage < 0;
    if (list.empty()) {
        // No job is left open on an empty plan.
        if (ownJob) MsgBox("耐力壁が配置されていません");
        return false;
    }
    if (!ownJob) return true;
    PrintMode mode = kPrintPreview;
    int16_t first = 1;
    std::string printer;
    return OpenPrintJob(startPage, window, jobTitle, "", 9, mode, first, printer) <= 10;
}

}  // namespace

void PrintElevationSink::Pump() { DoEvents(); }

namespace {

size_t CharBytes(const std::string& s, size_t at) {
    const auto c = static_cast<unsigned char>(s[at]);
    const size_t n = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
    return std::min(n, s.size() - at);
}

// Full width: a multi-byte character other than the half-width katakana
// (U+FF61..U+FF9F).
bool FullWidth(const std::string& ch) {
    if (ch.size() < 2) return false;
    if (ch.size() == 3 && static_cast<unsigned char>(ch[0]) == 0xEF) {
        const auto b = static_cast<unsigned char>(ch[1]), c = static_cast<unsigned char>(ch[2]);
        if ((b == 0xBD && c >= 0xA1) || (b == 0xBE && c <= 0x9F)) return false;
    }
    return true;
}

}  // namespace

std::vector<std::string> LabelLines(VqPrint& prn, const std::string& text, float width) {
    if (prn.TextWidth(text) <= width) return {text};
    std::vector<std::string> pieces;
    std::string piece;
    bool wasFull = false;
    for (size_t i = 0; i < text.size();) {
        const std::string ch = text.substr(i, CharBytes(text, i));
        i += ch.size();
        const bool full = FullWidth(ch);
        if (!piece.empty() && full != wasFull && !piece.ends_with("(") && ch != ")") {
            pieces.push_back(piece);
            piece.clear();
        }
        piece += ch;
        wasFull = full;
        if (ch == "+") {
            pieces.push_back(piece);
            piece.clear();
        }
    }
    if (!piece.empty()) pieces.push_back(piece);
    std::vector<std::string> lines;
    std::string line;
    for (const std::string& p : pieces) {
        if (!line.empty() && prn.TextWidth(line + p) > width) {
            lines.push_back(line);
            line.clear();
        }
        if (!line.empty() || prn.TextWidth(p) <= width) {
            line += p;
            continue;
        }
        for (size_t i = 0; i < p.size();) {
            const std::string ch = p.substr(i, CharBytes(p, i));
            i += ch.size();
            if (!line.empty() && prn.TextWidth(line + ch) > width) {
                // A closing bracket never starts a line: the character
                // before it goes down with it.
                std::string carried;
                if ((ch == ")" || ch == "）") && Utf8CharCount(line) > 1) {
                    size_t last = 0;
                    for (size_t k = 0; k < line.size(); k += CharBytes(line, k)) last = k;
                    carried = line.substr(last);
                    line.erase(last);
                }
                lines.push_back(line);
                line = carried;
            }
            line += ch;
        }
    }
    if (!line.empty()) lines.push_back(line);
    return lines;
}

void PrintElevationSink::WallLabel(const std::string& text, float left, float mid, float right) {
    if (text.empty()) return;
    // Half a millimetre of air beside each column face.
    const std::vector<std::string> lines = LabelLines(prn_, text, right - left - 1.0f);
    if (lines.size() == 1) {
        prn_.BoxPrint(text, left, mid, right, mid, 4, kPrintWhite);
        return;
    }
    float w = 0, h = 0;
    prn_.GetTextSize(text, w, h);
    // Each line's white box reaches 0.5 mm past its text: the next line
    // starts below it, the block centred on mid (y upward).
    const float pitch = h + 0.5f;
    const float first = mid + pitch * static_cast<float>(lines.size() - 1) / 2.0f;
    for (size_t i = 0; i < lines.size(); ++i) {
        const float y = first - pitch * static_cast<float>(i);
        prn_.BoxPrint(lines[i], left, y, right, y, 4, kPrintWhite);
    }
}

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
    VQdezeDado* doc = Document();
    std::string list = doc && doc->Gene() ? doc->Gene()->JikuData() : std::string();
    if (!FrameJobOpen(startPage, window, "軸組図", list)) return 0;
    // Every line looks up what stands on it: through the member grid, made
    // once for the chapter, which only reads the members.
    const MemberIndexScope index;
    VqPrint& prn = ReportPrintEngine();
    int16_t ax = 0, ay = 0;
    PlanExtentCalc(ax, ay);

    const int16_t zaiBDOut = doc ? doc->ZaiBDOut() : int16_t{1};
    const bool widthFlag = doc ? (doc->ZaiFuseZuOut() != 0 || zaiBDOut != 0) : true;
    frame.options.zaiBDOut = zaiBDOut;
    frame.options.quasiWalls = doc && doc->CalcCondition_V(0) == 1;
    // Looked up at each call: the frame outlives the document it was set for
    // (the stress diagrams draw on it after another project is opened).
    const auto walls = [] { return Document() ? Document()->VIVozorud() : nullptr; };
    frame.options.braceName = [walls](int16_t i) {
        VQEJiku* e = walls();
        return e ? e->BraceName(i) : "";
    };
    frame.options.hinBraceName = [walls](int16_t i) {
        VQEJiku* e = walls();
        return e ? e->HinBraceName(i) : "";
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
    float rowBottom = 0;   // below the axis numbers of the page's last row
    auto newRow = [&]() {
        if (rowOpen) rowTop = ground + 25.0f;
        if (rowTop + H > prn.PrintAreaY()) {
            prn.EndPage();
            rowTop = 0;
            rowBottom = 0;
        }
        slot = 0;
        rowOpen = false;
    };
    for (size_t i = 0; i < lines.size(); ++i) {
        if (!singleTitle.empty() && static_cast<int>(i) != lineIndex) continue;
        // Its extent walks the whole line: found once for all its pieces.
        const JikuLineSpanned span = JikuLineSpanOf(lines[i]);
        if (!span.ok) continue;
        const JikuLine& line = span.line;
        const float start = span.start, length = span.length;
        // The margin before the line's start as the elevation draws it at
        // the usual origin, two modules in: the layout of a house is the
        // same wherever the plan holds it.
        const float x0p = 5.0f * module;
        const float W = x0p + 2.0f * length * s + 5.0f;
        const std::string label = LineTitle(line);
        JobMsgShow(chapter, label, "");
        for (const auto& [from, to] : JikuPieces(start, length, s, module)) {
            prn.OriginReSet();
            prn.SetFontSize(8);
            if (slot > 0.0f && slot + W <= prn.PrintAreaX()) {
                // Beside the left one, its label on the same line: 5 mm
                // lower it would stand on the left frame's top-level label.
                prn.OutPut(slot, rowTop, label);
                frame.JikuFrameDraw(sink, span, slot, ground, s, from, to, widthFlag, true);
                rowOpen = true;
                slot = 0;
                ground = std::max(ground, rowTop + H - 20.0f);
                rowBottom = ground + 20.0f;
                // The next one starts a new row.
                newRow();
                continue;
            }
            if (slot > 0.0f || rowOpen) newRow();
            prn.OutPut(0, rowTop, label);
            ground = rowTop + H - 20.0f;
            rowBottom = ground + 20.0f;
            frame.JikuFrameDraw(sink, span, 0, ground, s, from, to, widthFlag, true);
            rowOpen = true;
            if (W > half) {
                newRow();
            } else {
                slot = half;
            }
        }
    }
    prn.OriginReSet();
    // The axis numbers stand below the lowest line of the last row: what
    // follows on the page starts below them, not over them.
    if (rowBottom > 0) prn.SetCurrentY(std::max(prn.CurrentY(), rowBottom));
    return static_cast<int16_t>(prn.pageCount());
}

// ---- stress diagrams along the frame lines --------------------------------

namespace {

bool Eq2(float a, float b) { return RoundHalfEven(a, 2) == RoundHalfEven(b, 2); }

// The box a frame line's members lie in: the line along X or Y (open along
// it), or the box of an oblique line's segment.
void LineBox(const JikuLine& line, const MemberRec& segment, float& x0, float& y0, float& x1,
             float& y1) {
    x0 = y0 = -1e6f;
    x1 = y1 = 1e6f;
    if (line.kind == 'Y') {
        y0 = y1 = line.position;
    } else if (line.kind == 'X') {
        x0 = x1 = line.position;
    } else {
        x0 = segment.x1, y0 = segment.y1, x1 = segment.x2, y1 = segment.y2;
    }
}

// The snow mode of the project: 0 none, 1 heavy-snow zone, 2 the 0.35S
// option, 3 the long-term snow check.
int16_t StressSnowMode(VQdezeDado* doc) {
    if (!doc || !doc->Gene()) return 0;
    int16_t mode = 0;
    float fL = 0, fS = 0;
    SnowFactorsGet(AreaLoadSourceOf(*doc->Gene(), doc->Snow35S(), doc->KoubaiCheck(), 0), mode,
                   fL, fS);
    return mode;
}

// Heading of combination i, or "" when it is not printed in this mode.
std::string StressHeading(int i, int16_t girdColm, int16_t m, const std::string& lp,
                          const std::string& sp) {
    const bool horizontal = gModel.StoreyCount > 1 || girdColm == 1;
    switch (i) {
        case 0: return "( G + P )鉛直荷重時応力";
        case 1: return m == 1 || m == 3 ? "( G + P + " + lp + "S )鉛直荷重時応力" : "";
        case 2: return m >= 1 && m <= 3 ? "( G + P + S )鉛直荷重時応力" : "";
        case 3: return horizontal && (m == 0 || m == 2) ? "( G + P + K )水平荷重時応力" : "";
        case 4:
            return horizontal && (m == 1 || m == 3) ? "( G + P + " + sp + "S + K )水平荷重時応力"
                                                    : "";
        case 5:
            return girdColm == 1 && (m == 1 || m == 3) ? "( G + P + " + sp + "S + W )荷重時応力"
                                                       : "";
        default: return "";
    }
}

}  // namespace

float BeamStackH() {
    // The name, three stresses and five ratios, 3 mm apart, the last line
    // 8 pt high, from 2 mm below the level (a cantilever's) up.
    return 8 * 3.0f + VqPrint::PointToMM(8) + 2.0f;
}

float StressBlockH() {
    const float heights = JikuLevelHeights(1.0f, false).back();
    const float rise = std::max(0.0f, ZoneLevelRiseMax(0, 4));
    return (heights + rise) * ElevationScale + 30.0f;
}

int16_t clsJikuGumi::PrintStressZu(int16_t& startPage, intptr_t window, const std::string& title,
                                   int16_t girdColm) {
    VQdezeDado* doc = Document();
    bool any = false;
    for (int16_t i = 0; i < 6; ++i) any = any || (doc && doc->StressOut(i) == 1);
    if (!any) {
        ErrInfoMsg("応力図の荷重組み合わせがすべて設定されていません");
        return -1;
    }
    std::string list = doc && doc->Gene() ? doc->Gene()->JikuData() : std::string();
    const bool ownList = !list.empty();
    if (!FrameJobOpen(startPage, window, "応力図", list)) return 0;
    // Every line looks up what stands on it: through the member grid, made
    // once for the chapter, which only reads the members; the beams read the
    // load cases' files, which nothing writes meanwhile.
    const MemberIndexScope index;
    std::optional<VQBeam::CaseFileBatch> caseFiles;
    if (doc && doc->VQGird()) caseFiles.emplace(*doc->VQGird());
    VqPrint& prn = ReportPrintEngine();
    int16_t ax = 0, ay = 0;
    PlanExtentCalc(ax, ay);

    // Title and notes.
    std::string heading = TrimBlank(title);
    std::string notes;
    int16_t choice = 0;
    VQColm* colm = doc ? doc->VQColm() : nullptr;
    if (girdColm == 0) {
        if (heading.empty()) heading = "応力図・検定比図(梁曲げモーメント・せん断力）";
        notes = "・梁は支点間単純梁として算定";
        if (!ownList) notes += std::string(kCrLf) + "・耐力壁線の通りのみ出力する";
        notes += "   （応力曲線は省略する）";
        notes += kCrLf;
        notes += std::string("・応力  (曲げモーメント・せん断力・たわみ）") + kCrLf;
        // The values stack upward from the beam's number.
        notes += std::string("　下段から 梁番号　区間最大曲げモーメント(N･m)　　左端せん断力(N)　　右端せん断力(N)") + kCrLf;
        notes += std::string("　最大曲げモーメント検定比　　左端せん断力検定比　　右端せん断力検定比　　たわみ(mm)　　たわみｽﾊﾟﾝ比(1/2000超----)") + kCrLf;
        notes += std::string("　床荷重は根太方向の1方向版として応力算定しているので梁が根太方向と同じとき梁際の床荷重による応力は０") + kCrLf;
        if (gModel.ZoneCount > 1)
            notes += std::string("　レベル違いの梁間隔が小さい梁は梁番号に置き換える(検定比表参照)") + kCrLf;
    } else {
        if (heading.empty()) heading = "柱応力図・検定比図(軸方向力）";
        choice = static_cast<int16_t>(CInt(Val(Platform::Settings().Get("Print", "ColmStress", "0"))));
        if (!ownList) notes += std::string("・耐力壁線の通りのみ出力する") + kCrLf;
        notes += std::string("・上段から 柱No　断面算定軸方向力(N)　検定比 = 軸方向力 / 許容軸力") +
                 "　めり込み軸方向力(N)　めり込み検定比" + kCrLf;
        notes += std::string("　(G+P)鉛直荷重時応力のみ　風圧力曲げﾓｰﾒﾝﾄ(kN･m)　検定比(N/σc+M/σb)") + kCrLf;
        if (colm) notes += colm->MerikomiComment() + kCrLf + colm->OptionComment();
    }

    // A beam diagram stacks its values above each beam: the block makes
    // room for the tallest stack over the top level.
    const float H = StressBlockH() + (girdColm == 0 ? BeamStackH() : 0.0f);
    prn.OriginReSet();
    prn.SetFontSize(8);
    float nw = 0, nh = 0;
    prn.GetStringSize(notes, nw, nh);
    if (prn.CurrentMaxY() + H + nh + 35.0f > prn.PrintAreaY()) {
        prn.EndPage();
    } else if (prn.CurrentMaxY() > 0) {
        prn.SetCurrentY(prn.CurrentMaxY() + 10.0f);
    }
    prn.SetFontSize(9);
    const float ty = prn.CurrentY();
    prn.OutPut(0, ty, heading);
    prn.PageMarker(title.empty() ? heading : title, ty, -1);
    prn.SetFontSize(8);

    if (girdColm == 1 && choice == 1 && colm && colm->NGCount(0) == 0) {
        const float y = prn.CurrentY() + 2.0f;
        prn.OutPutBox(10, y, "標準検討によりOKであるので省略する。");
        prn.SetCurrentY(y + 10.0f);
        return static_cast<int16_t>(prn.pageCount());
    }
    prn.OutPutBox(5, prn.CurrentY() + 2.0f, notes);

    const int16_t m = StressSnowMode(doc);
    const VQGene* gene = doc ? doc->Gene() : nullptr;
    const std::string lp = FormatNumber(gene ? gene->SnowLpercent() / 100.0 : 0.7, "0.00");
    const std::string sp = FormatNumber(gene ? gene->SnowSpercent() / 100.0 : 0.35, "0.00");
    const std::vector<std::string> lines = JikuLineSplit(list);
    PrintElevationSink sink(prn);
    const float s = ElevationScale;
    const float module = gModel.ModuleLength;
    const float half = prn.PrintAreaX() / 2.0f;
    // Each line's extent walks the whole line: found once for every
    // diagram and piece that draws it.
    std::vector<JikuLineSpanned> spans;
    spans.reserve(lines.size());
    for (const std::string& text : lines) spans.push_back(JikuLineSpanOf(text));
    float r = prn.CurrentY() + 5.0f;
    float ox = 0, g = 0;
    for (int16_t i = 0; i < 6; ++i) {
        if (doc->StressOut(i) != 1) continue;
        const std::string head = StressHeading(i, girdColm, m, lp, sp);
        if (head.empty()) continue;
        prn.OriginReSet();
        if (r + H + 15.0f > prn.PrintAreaY()) {
            prn.EndPage();
            r = 0;
            ox = 0;
        }
        prn.OutPut(0, r, head);
        float hy = r;
        if (i == 5) {
            hy = prn.CurrentY() + 2.0f;
            prn.OutPutBox(10, hy, "・上段から 柱No　断面算定軸方向力(N)　風圧力曲げﾓｰﾒﾝﾄ(kN･m)　検定比(N/σc+M/σb)");
        }
        r = g = hy + 5.0f;
        for (size_t k = 0; k < lines.size(); ++k) {
            const std::string& text = lines[k];
            const JikuLineSpanned& span = spans[k];
            const JikuLine& line = span.line;
            const float start = span.start, length = span.length;
            if (!span.ok || start <= 0) {
                r = g + 20.0f;
                ox = 0;
                continue;
            }
            // As the elevation's layout: the margin at the usual origin.
            const float W = 5.0f * module + 2.0f * length * s + 5.0f;
            const std::string label = LineTitle(line);
            JobMsgShow(heading, head, label);
            for (const auto& [from, to] : JikuPieces(start, length, s, module)) {
                prn.OriginReSet();
                if (g + H + 15.0f > prn.PrintAreaY()) {
                    prn.EndPage();
                    r = g = ox = 0;
                }
                float px = 0;
                if (ox <= 0) {
                    prn.OutPut(0, r, label);
                    g = r + H - 20.0f;
                    px = 0;
                } else {
                    prn.OutPut(ox, r + 5.0f, label);
                    px = ox;
                }
                const float x0 = frame.JikuFrameDraw(sink, span, px, g, s, from, to, false, false);
                if (girdColm == 1)
                    ColumnStressOnLine(text, static_cast<int16_t>(i), x0, s, start, from, to);
                else
                    BeamStressOnLine(text, static_cast<int16_t>(i), x0, s, start, from, to);
                if (ox > 0) {
                    ox = 0;
                    r += H;
                } else if (W > half) {
                    r += H;
                } else {
                    ox = half;
                }
            }
            r = g + 20.0f;
            ox = 0;
        }
    }
    prn.OriginReSet();
    if (girdColm == 1) prn.SetCurrentY(prn.CurrentMaxY() + 10.0f);
    return static_cast<int16_t>(prn.pageCount());
}

void clsJikuGumi::BeamStressOnLine(const std::string& text, int16_t loadType, float x0,
                                   float scale, float start, float from, float to) {
    VQdezeDado* doc = Document();
    VQBeam* beam = doc ? doc->VQGird() : nullptr;
    JikuLine line;
    if (!beam || !JikuLineParse(text, line)) return;
    VqPrint& prn = ReportPrintEngine();
    const std::vector<float> lv = JikuLevelHeights(scale, false);
    const bool mix2 = gModel.MixStructureKind != 0 && gModel.Mix2FlorKind == 1;
    const int top = gModel.StoreyCount + 1;
    const int bottom = mix2 ? 2 : std::max<int>(1, gModel.FirstWoodStorey) + 1;
    const float p = line.position;
    const float lo = std::min(from, to), hi = std::max(from, to);
    auto inside = [&](float v) { return v >= lo && v <= hi; };
    auto strictly = [&](float v) { return v > lo && v < hi; };
    // The span along the line of a member on it; false when it is not.
    auto onLine = [&](const MemberRec& b, bool canti, float& a, float& e) {
        if (line.kind == 'Y') {
            if (!(Eq2(b.y1, b.y2) && Eq2(b.y1, p))) return false;
            if (canti ? !(strictly(b.x1) || strictly(b.x2)) : !(inside(b.x1) || inside(b.x2)))
                return false;
            a = b.x1;
            e = b.x2;
        } else if (line.kind == 'X') {
            if (!(Eq2(b.x1, b.x2) && Eq2(b.x1, p))) return false;
            if (canti ? !(strictly(b.y1) || strictly(b.y2)) : !(inside(b.y1) || inside(b.y2)))
                return false;
            a = b.y1;
            e = b.y2;
        } else {
            if (std::abs(static_cast<int>(MemberRelation(b, frame.JikuSegment))) < 7) return false;
            a = frame.JikuDir == 1 ? b.x1 : b.y1;
            e = frame.JikuDir == 1 ? b.x2 : b.y2;
        }
        return true;
    };
    // The members on the line lie in its box.
    float bx0, by0, bx1, by1;
    LineBox(line, frame.JikuSegment, bx0, by0, bx1, by1);
    for (int level = top; level >= bottom; --level) {
        const float y = lv.at(static_cast<size_t>(level));
        EachUsedMemberNear(kind::kGird, level, IndexShape::kSegment, bx0, by0, bx1, by1,
                           [&](int32_t no, const MemberRec& b) {
            if (b.x1 > 9999.0f) return;
            float a = 0, e = 0;
            if (!onLine(b, false, a, e)) return;
            if (level == 2 && mix2 && RcHariAlongGird(no) != 0) return;
            beam->OneGirdStress(prn, static_cast<int16_t>(level), no, a, e,
                                (a - start) * scale + x0, y - 1.0f, scale, loadType, from, to);
            DoEvents();
        });
        if (level <= std::max<int>(1, gModel.FirstWoodStorey)) continue;
        EachUsedMemberNear(kind::kCgrd, level, IndexShape::kSegment, bx0, by0, bx1, by1,
                           [&](int32_t no, const MemberRec& b) {
            if (b.x1 > 9999.0f) return;
            float a = 0, e = 0;
            if (!onLine(b, true, a, e)) return;
            if (a > e) std::swap(a, e);
            if (a <= 0) return;
            beam->OneGirdStress(prn, static_cast<int16_t>(level), -no, a, e,
                                (a - start) * scale + x0, y - 2.0f, scale, loadType, from, to);
            DoEvents();
        });
    }
}

void clsJikuGumi::ColumnStressOnLine(const std::string& text, int16_t loadType, float x0,
                                     float scale, float start, float from, float to) {
    VQdezeDado* doc = Document();
    VQColm* colm = doc ? doc->VQColm() : nullptr;
    JikuLine line;
    if (!colm || !JikuLineParse(text, line)) return;
    VqPrint& prn = ReportPrintEngine();
    const int16_t direction = line.kind == 'Y'   ? int16_t{2}
                              : line.kind == 'X' ? int16_t{1}
                                                 : (frame.JikuDir == 1 ? int16_t{2} : int16_t{1});
    const std::vector<float> lv = JikuLevelHeights(scale, false);
    const float p = line.position;
    const float lo = std::min(from, to), hi = std::max(from, to);
    auto label = [&](const std::string& t, float tx, float y) {
        prn.BoxPrint(t, tx - 20.0f, y, tx - 1.0f, y, 8, kPrintWhite);
    };
    // The columns on the line lie in its box.
    float bx0, by0, bx1, by1;
    LineBox(line, frame.JikuSegment, bx0, by0, bx1, by1);
    for (int16_t st = static_cast<int16_t>(std::max<int>(1, gModel.FirstWoodStorey));
         st <= gModel.StoreyCount; ++st) {
        // Columns of the storey on the line, by their place along it.
        std::vector<std::pair<float, int32_t>> on;
        EachUsedMemberNear(kind::kColm, st, IndexShape::kPoint, bx0, by0, bx1, by1,
                           [&](int32_t no, const MemberRec& c) {
            if (c.x1 > 9999.0f) return;
            if (line.kind == 'Y') {
                if (Eq2(c.y1, p) && c.x1 > lo && c.x1 < hi) on.emplace_back(c.x1, no);
            } else if (line.kind == 'X') {
                if (Eq2(c.x1, p) && c.y1 > lo && c.y1 < hi) on.emplace_back(c.y1, no);
            } else {
                const MemberRec& z = frame.JikuSegment;
                if (PointOnSegment(z.x1, z.y1, z.x2, z.y2, c.x1, c.y1) != 0)
                    on.emplace_back(frame.JikuDir == 2 ? c.y1 : c.x1, no);
            }
        });
        std::stable_sort(on.begin(), on.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        const float top = lv.at(static_cast<size_t>(st + 1));
        bool havePrev = false;
        float prevX = 0, prevOffset = 0;
        for (const auto& [pos, no] : on) {
            double N = 0, Nf = 0, Nb = 0, rb = 0, M = 0, r3 = 0, r4 = 0;
            const int32_t got = colm->GetStress(st, no, loadType, direction, N, Nf, Nb, rb, M, r3, r4);
            const bool ok = got == no && got > 0;
            const float tx = (pos - start) * scale + x0;
            // Close columns alternate their stacks 14 mm apart.
            const float offset = havePrev && tx - prevX < 7.0f ? 14.0f - prevOffset : 0.0f;
            const float t = top - offset + ZoneColmTopLevel(st, no) * scale;
            label("No." + std::to_string(no), tx, t - 1.0f);
            label(FormatNumber(N, "0"), tx, t - 4.0f);
            if (!ok) {
                label("ERR", tx, t - 7.0f);
            } else {
                if (loadType == 5) {
                    label(FormatNumber(M / 1000.0, "0.00"), tx, t - 7.0f);
                    label(FormatNumber(r3, "0.00"), tx, t - 10.0f);
                } else {
                    label(FormatNumber(Nf, "0.00"), tx, t - 7.0f);
                    label(FormatNumber(Nb, "0"), tx, t - 10.0f);
                    label(FormatNumber(rb, "0.00"), tx, t - 13.0f);
                    if (loadType == 0 && M != 0) {
                        label(FormatNumber(M / 1000.0, "0.00"), tx, t - 16.0f);
                        label(FormatNumber(r3, "0.00"), tx, t - 19.0f);
                    }
                }
                havePrev = true;
                prevX = tx;
                prevOffset = offset;
            }
            DoEvents();
        }
    }
}

}  // namespace zel
