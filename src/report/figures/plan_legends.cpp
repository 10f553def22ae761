/*
 * Prints the explanatory text and sample symbols that belong to a plan figure. Most legends work
 * in two modes: mode 0 only returns the height to reserve, mode 1 prints at the current position
 * of the shared print engine. Texts that vary with the calculation settings are built by separate
 * functions, so that measuring and printing work from the same string. FigureLegend chooses the
 * legend by figure kind, and FigureLegendPrint runs it for the current frame and then moves the
 * figure's top below what was printed.
 */
#include "report/figures/plan_legends.h"

#include <cmath>

#include "common/apptype.h"
#include "common/numrules.h"
#include "document/vqdezedado.h"
#include "horizontal/vqwind.h"
#include "loads/area_loads.h"
#include "loads/factor_texts.h"
#include "members/vqbeam.h"
#include "model/model_store.h"
#include "model/wooddata.h"
#include "print/chapter_job.h"
#include "print/vq_print.h"
#include "project/vqgene.h"
#include "report/figures/plan_figure.h"
#include "report/figures/plan_figure_kinds.h"
#include "report/open_print_job.h"
#include "walls/vqejiku.h"

namespace zel {

namespace {

const std::string kCrLf = "\r\n";

// A zoned plan with another zone than the first current.
bool OtherZone() { return gModel.ZoneCount > 0 && gModel.CurrentZone != 0; }
// The zone-wise calculation on another zone than the first.
bool OtherZoneCalc() { return gModel.ZoneCalcOn != 0 && gModel.CurrentZone != 0; }

// The wall symbol sample: a wall between two columns with its brace arrow.
void WallSample(VqPrint& p, float y) {
    // The circles at 20 and 30 have radius 1, so the arrow from 21 to 29 just fills the gap
    // between them. Pen 4 remains selected on return.
    p.SetPen(1);
    p.VqCircle(20, y, 1, 0);
    p.VqCircle(30, y, 1, 0);
    p.AlignPrint("記号", 20, y - 5, 30, y - 1, 7);
    p.SetPen(4);
    p.ArrowLine(21, y, 29, y, 1, 1, 1);
}

// Falls back to the storey count when no top storey is set.
int16_t TopStoreyOf() { return gModel.TopStorey > 0 ? gModel.TopStorey : gModel.StoreyCount; }

// Tells whether a polygonal floor exists on levels 2 to 4. The loop ends after the first level
// that has one.
bool PolyFloorsAbove() {
    bool any = false;
    for (int16_t level = 2; level <= 4 && !any; ++level)
        EachUsedPoly(kind::kEyuka3, level, [&](int32_t, const PolyRec&) { any = true; });
    return any;
}

bool AnyMemberOnUpperLevels(int kindCode) {
    bool any = false;
    // Members carried by a storey sit one level higher, so three storeys mean levels 2 to 4.
    const int top = TopStoreyOf() + 1;
    for (int level = 2; level <= top && !any; ++level)
        EachUsedMember(kindCode, level, [&](int32_t, const MemberRec&) { any = true; });
    return any;
}

// The two torsion factors are explained only when their conditions are on: conditions 2 and 3
// serve figure kind 4, 0 and 1 serve kind 6. Other kinds, such as 12, get the brace line and, with
// more than one storey, the lower-column note. EasyMode 1 suppresses the factors altogether.
std::string WallLayoutText(int16_t kind) {
    VQdezeDado* doc = Document();
    bool ae = false, aw = false;
    if (doc && EasyMode != 1) {
        if (kind == 4) {
            ae = doc->CalcCondition_Hensin(2) != 0;
            aw = doc->CalcCondition_Hensin(3) != 0;
        } else if (kind == 6) {
            ae = doc->CalcCondition_Hensin(0) != 0;
            aw = doc->CalcCondition_Hensin(1) != 0;
        }
    }
    std::string t = "矢印側がすじかいの柱脚付きを示す。     ";
    if (gModel.StoreyCount > 1) t += "□は下柱を示す";
    if (ae) t += kCrLf + "αe : 地震力ねじれ補正係数";
    if (aw) t += "　　 αw：風圧力ねじれ補正係数";
    return t;
}

std::string VerticalPlaneText() {
    std::string t =
        "凡例　　上段：地震力(単位 kN)　中段：風圧力(単位 kN)　下段：検定比 = "
        "MAX(地震力,風圧力)/通り許容せん断力";
    // Application types 2 and 4 mention the torsion correction. The others instead say that wind
    // is omitted when there is no wind object or its value for the top storey is 0.
    if (CurrentAppType == 2 || CurrentAppType == 4) {
        t += kCrLf + "　　　　ねじり補正値を考慮し、１未満は１とする";
    } else {
        VQdezeDado* doc = Document();
        const VQWind* wind = doc ? doc->Wind() : nullptr;
        if (!wind || wind->XKaiWindP(TopStoreyOf()) == 0) t += "    風圧力省略(*****)";
    }
    return t;
}

const std::string kDiaphragmStressText =
    "凡例\r\n"
    "　　上段：地震時床区間最大せん断力   EQ (単位 N)\r\n"
    "　　中段：風圧力時床区間最大せん断力 WQ (単位 N)\r\n"
    "　　下段：検定比 = MAX(地震時/風圧力時)/許容せん断力\r\n\r\n";

// An empty result means that there is nothing to explain, either because the condition is off or
// because no wall object exists.
std::string PerfWallText() {
    VQdezeDado* doc = Document();
    if (!doc || doc->CalcCondition_V(0) == 0) return "";
    VQEJiku* jiku = doc->VIVozorud();
    return jiku ? jiku->PEwallValueOut(1) : std::string();
}

std::string BeamDesignText() {
    VQdezeDado* doc = Document();
    // One number carries three cases. Above 1 it is a width reduction in mm, so 30 prints as 30.0
    // mm; below 1 it is the remaining share of the section, so 0.5 prints as 0.5; exactly 1 means
    // metal-fixed joints with no reduction. Without a document 0.5 is assumed.
    const float s = doc ? doc->CalcCondition_Shear() : 0.5f;
    // These stay 0 when there are no project settings, and the snow terms below then fall back to
    // their standard texts.
    int16_t mode = 0;
    float L = 0, K = 0;
    if (doc && doc->Gene())
        SnowFactorsGet(AreaLoadSourceOf(*doc->Gene(), doc->Snow35S(), doc->KoubaiCheck(), 0), mode,
                       L, K);
    const VQBeam* beam = doc ? doc->VQGird() : nullptr;
    auto limit = [&](int i) { return std::to_string(beam ? beam->Delta(i) : 0); };
    std::string t;
    t += "支点間の単純梁として応力算定を行い、荷重が複数作用する場合、曲げ、せん断、たわみともそれぞれの"
         "最大値の合計で検討する" + kCrLf;
    t += "ただし、水平時軸力による曲げは、安全側に負の曲げをしない。" + kCrLf;
    t += "せん断に対する検討は長方形としてα=1.5倍して検討する。" + kCrLf;
    t += "水平時軸力によるせん断は、正負の軸力による絶対値の最大で検討する" + kCrLf;
    t += "せん断力検定位置が端部のとき";
    if (s > 1)
        t += "有効断面積は巾を " + FormatNumber(s, "0.0") + " mm 低減して算定する。";
    else if (s < 1)
        t += "有効断面積割合を " + FormatNumber(s, "0.0") + " と低減して算定する。";
    else
        t += "　仕口は金物接合する。";
    t += "連続端は低減しない" + kCrLf;
    t += "たわみ用の積載荷重は地震用積載荷重(L2)とする　δの後の( )は 固定荷重G+L2 を示す" + kCrLf;
    t += "個別検討を省略したものは、「梁の許容荷重表」による" + kCrLf;
    t += "たわみは以下の組み合わせ応力に応じてそのスパン比以下を確認する。" + kCrLf;
    // Zero or the standard factor prints the fixed text; another value prints itself, so L = 0.6
    // gives 0.60S.
    const std::string s07 = L != 0.7f && L != 0 ? FormatNumber(L, "0.00") + "S" : "0.70S";
    const std::string s35 = K != 0.35f && K != 0 ? FormatNumber(K, "0.00") + "S" : "0.35S";
    t += "　　　長期　G+L1        : 1/" + limit(0) + "　　　G+L1+" + s07 + "  : 1/" + limit(1) + kCrLf;
    // The limits are not printed in index order: the second line takes Delta 3, then 2, then 4.
    // Each index must stay with its own load combination when the text is edited.
    t += "　　　短期　G+L2+K      : 1/" + limit(3) + "　　　G+L1+S      : 1/" + limit(2) +
         "　　　G+L2+" + s35 + "+K: 1/" + limit(4) + kCrLf;
    // The same setting at 0 is what makes DrawFramingPlan draw joists, so this sentence appears
    // only for plans without them.
    if (doc && doc->FojyoCalc(0) == 1)
        t += kCrLf + "根太なし工法により根太による断面係数・断面2次モーメントの低減係数を省略する" + kCrLf;
    t += kCrLf;
    return t;
}

std::string FoundationText() {
    std::string load = "G+P";
    VQdezeDado* doc = Document();
    // The snow share is stored in percent: 70 turns the load into G+P+0.7S.
    if (doc && doc->Gene() && doc->Gene()->SnowCheck() == 1)
        load += "+" + ShortestText(doc->Gene()->SnowLpercent() / 100.0f) + "S";
    return "○内は柱番号" + kCrLf + "上段：地中梁番号  下段：地中梁間の柱軸力(" + load +
           ")合計(両端を含む) 単位 N";
}

// Height of a text block at a font size.
float BlockHeight(VqPrint& p, float size, const std::string& text) {
    // Text height depends on the font, so callers must pass the same size here as they use for
    // printing.
    FigureFont font(p, size);
    return p.TextHeigh(text);
}

}  // namespace

// The height is a fixed 20 in both modes, so anything added must fit within it. Each symbol is
// centred 5 to the left of its caption: the circle at 40 belongs to the caption at 45, the cross
// at 70 to the one at 75.
float FramingPlanLegend(int16_t mode) {
    if (mode == 0) return 20;
    VqPrint& p = ReportPrintEngine();
    VQdezeDado* doc = Document();
    FigureFont font(p, 8);
    const float y = p.CurrentY();
    p.OutPut(15, y, "ﾓｼﾞｭｰﾙ = " + FormatNumber(gModel.ModuleLength * 1000.0, "0"));
    p.OutPut(45, y, "当階柱");
    p.OutPut(75, y, "上階柱");
    p.OutPut(105, y, "通し柱");
    const bool full = CurrentAppType == 2 || CurrentAppType == 4;
    if (full) {
        p.OutPut(135, y, "束");
        p.OutPut(160, y, "(*)：ﾀﾞﾐｰ");
    } else {
        p.OutPut(125, y, "(*)：ﾀﾞﾐｰ　　　母屋・束・垂木・根太省略");
    }
    p.SetPen(2);
    const float y1 = y + 1;
    p.VqCircle(40, y1, 1.5f, 0);
    p.PRLine(68.9f, y1 - 1.1f, 71.1f, y1 + 1.1f);
    p.PRLine(68.9f, y1 + 1.1f, 71.1f, y1 - 1.1f);
    p.VqCircle(100, y1, 1.5f, 0);
    p.Box(98, y1 - 2, 102, y1 + 2);
    if (full) {
        // Follows the conditions of DrawFramingPlan, so purlins, posts and joists are explained
        // only when the plan shows them.
        if (doc && doc->FojyoCalc(2) == 0) {
            p.VqCircle(130, y1, 0.7f, 0);
            p.OutPut(65, y1 + 5, "母屋");
            p.DashLine(50, y1 + 6, 60, y1 + 6);
        }
        p.DashDotLine(80, y1 + 6, 90, y1 + 6);
        p.OutPut(95, y1 + 5, doc && doc->FojyoCalc(1) == 1 ? "棟木" : "棟木(垂木省略)");
        if (doc && doc->FojyoCalc(0) == 0) {
            // The leading blanks are needed: this text starts at the same point as the ridge
            // caption and has to clear it.
            std::string t = "　　 　　　　 　　　　　矢印：根太(床板)方向";
            if (PolyFloorsAbove()) t += "(多角形部分省略)";
            p.OutPut(95, y1 + 5, t);
        }
    }
    return 20;
}

float SeismicWeightLegend(int16_t mode) {
    if (OtherZone()) return 0;
    VqPrint& p = ReportPrintEngine();
    const std::string t = RoofSnowText(2);
    // The snow paragraph appears only for some snow modes, so its height is added to the fixed 40
    // only when there is one.
    if (mode == 0) return 40 + (t.empty() ? 0.0f : BlockHeight(p, 8, t));
    std::string line =
        "凡例   屋根 : Rn   床 : Fn   ﾊﾞﾙｺﾆｰ : Bn   壁 : Wn(In)   手摺 : Tn   補助壁 : Hn   "
        "(*):ﾀﾞﾐｰ";
    // Concentrated and line loads are named in the legend only when the model has some on the
    // upper levels.
    if (AnyMemberOnUpperLevels(kind::kPload)) line += "   集中 : Pn";
    if (AnyMemberOnUpperLevels(kind::kWload)) line += "   分布 : Ln";
    FigureFont font(p, 8);
    if (!t.empty()) {
        p.SetCurrentY(p.CurrentY() + 5);
        p.OutPutBox(10, p.CurrentY(), t);
        p.SetCurrentY(p.CurrentY() + 5);
    }
    p.OutPut(10, p.CurrentY(), line);
    const float y3 = p.CurrentY() + 15, y2 = y3 - 10;
    // Three sample boxes, 15 wide and 10 high, one per pen, each with a diagonal. Starting points
    // 20 apart leave a gap of 5 between them.
    for (const auto& [x1, pen] : {std::pair{25.0f, -1}, std::pair{45.0f, -3}, std::pair{65.0f, -4}}) {
        p.SetPen(pen);
        p.VqLine(x1, y2, x1 + 15, y2);
        p.VqLine(x1 + 15, y2, x1 + 15, y3);
        p.VqLine(x1 + 15, y3, x1, y3);
        p.VqLine(x1, y3, x1, y2);
        p.VqLine(x1, y3, x1 + 15, y2);
    }
    p.SetPen(3);
    p.VqLine(105, y3 - 5, 115, y3 - 5);
    p.SetPen(1);
    p.VqCircle(105, y3 - 5, 0.5f, 0);
    p.VqCircle(115, y3 - 5, 0.5f, 0);
    const char* const notes[] = {
        "壁は 階中央にて 上下に分けて 算定する｡",
        "高さに変化ある場合は 台形または三角形として算定する｡ ",
        "上下巾に差がある場合は 矩形のあと三角形を控除する｡ ",
        "w : 単位重量(N  N/㎡　N/m)  Lx(L) : X方向長さ又はｶﾍﾞ等長さ(m)  Ly(H1) : "
        "Y方向長さ又はｶﾍﾞ等長さ(m)",
        "H2 : ｶﾍﾞ等高さ(m)  W : 重量(N)  gy(gx) : 原点よりのX(Y)方向重心(m)",
    };
    // The notes begin 5 below the boxes and advance by 4, so the fifth starts at y3 + 21.
    // Neighbouring literals without a comma form a single note.
    float y = y3 + 5;
    for (const char* n : notes) {
        p.OutPut(25, y, n);
        y += 4;
    }
    return 40;
}

float WallLayoutLegend(int16_t kind, int16_t mode) {
    VqPrint& p = ReportPrintEngine();
    const std::string t = WallLayoutText(kind);
    // The extra 5 matches the step the cursor takes past the wall sample at the end.
    if (mode == 0) return BlockHeight(p, 8, t) + 5;
    FigureFont font(p, 8);
    // Starts from the lowest point printed so far, so it also clears a note printed just before
    // it.
    p.OutPutBox(40, p.CurrentMaxY(), t);
    if (CurrentAppType == 3) {
        // 53: the list code of the housing-performance layout chapter, named
        // with its number when the report being printed has it; a report
        // without it (the wall-quantity print) refers to nothing.
        const std::string ref = ChapterReferenceHook ? ChapterReferenceHook(53) : std::string();
        p.OutPutBox(40, p.CurrentMaxY(),
                    "令46の耐力壁を示す。" +
                        (ref.empty() ? std::string() : "　準耐力壁は「" + ref + "」参照"));
    }
    // Read only after the texts are out, so that the sample lands below them however many lines
    // they took.
    const float y = p.CurrentY();
    WallSample(p, y);
    p.SetCurrentY(y + 5);
    return 0;
}

float BendWallNote(int16_t mode) {
    if (mode == 0) return 0;
    VQdezeDado* doc = Document();
    VQEJiku* jiku = doc ? doc->VIVozorud() : nullptr;
    // The note concerns walls standing on beams, so it needs at least two storeys, a wall object
    // with that calculation switched on, and application type 2 or 4.
    if (gModel.StoreyCount < 2 || !jiku || jiku->CalcGEwall() == 0 ||
        (CurrentAppType != 2 && CurrentAppType != 4))
        return 0;
    VqPrint& p = ReportPrintEngine();
    FigureFont font(p, 8);
    const char* const lines[] = {
        "梁上耐力壁は剛性低下係数を考慮した壁倍率の補正係数を乗じて検討する",
        "斜め耐力壁(平面)は X方向はcosθ^2 Y方向はsinθ^2を乗じ、壁中心を剛性中心とする",
        "梁上耐力壁は、その剛性低下係数算定で、以下の補正係数は考慮済みのため補正しない",
        "60度以上の傾斜軸組は sinθ を考慮した補正係数を乗じ、剛性中心は、頂部位置とする",
        "耐力壁の高さが階高と異なる場合は、階高との比による補正係数を乗じて検討する",
        "土壁、落とし込み板壁、面格子壁の場合は、補正係数 120 / 150 = 0.8 を乗じて検討する",
        "木ずりと筋かいなどとの組み合わせの場合はその平均剛性による補正係数を乗じて検討する",
        "以上の補正係数の乗数を壁倍率の補正係数とし、補正係数が 1 "
        "で壁倍率が同じものは、通り毎の壁長合計で表示する",
    };
    std::string t;
    for (const char* l : lines) t += std::string(l) + kCrLf;
    t += kCrLf;
    p.OutPutBox(8, p.CurrentY(), t);
    return 0;
}

// Unlike the legends with a mode, this one only prints. The samples stand 5 below their captions,
// and the cursor is left 10 below the starting line for whatever follows.
void DiaphragmLayoutLegend() {
    if (OtherZoneCalc()) return;
    VqPrint& p = ReportPrintEngine();
    FigureFont font(p, 8);
    const float y = p.CurrentY();
    p.OutPut(30, y, "当階耐力壁");
    p.OutPut(60, y, "上階耐力壁");
    p.SetPen(1);
    p.VqCircle(32, y + 5, 1, 0);
    p.VqCircle(43, y + 5, 1, 0);
    p.SetPen(4);
    p.ArrowLine(33, y + 5, 42, y + 5, 1, 1, 1);
    p.DashLine(62, y + 5, 72, y + 5);
    p.SetCurrentY(y + 10);
}

float VerticalPlaneLegend(int16_t mode) {
    // The zone test comes before the mode test, so a zone without a legend reserves no height
    // either.
    if (OtherZone() || OtherZoneCalc()) return 0;
    VqPrint& p = ReportPrintEngine();
    const std::string t = VerticalPlaneText();
    if (mode == 0) return BlockHeight(p, 7, t);
    FigureFont font(p, 7);
    p.OutPutBox(10, p.CurrentY(), t);
    p.SetCurrentY(p.CurrentY() + 5);
    return 0;
}

float DiaphragmStressLegend(int16_t mode) {
    // As with the vertical planes, skipped zones return 0 for measuring and printing alike.
    if (OtherZone() || OtherZoneCalc()) return 0;
    VqPrint& p = ReportPrintEngine();
    if (mode == 0) return BlockHeight(p, 8, kDiaphragmStressText);
    FigureFont font(p, 8);
    p.OutPutBox(10, p.CurrentY(), kDiaphragmStressText);
    return 0;
}

float PerfWallLegend(int16_t mode) {
    if (OtherZone()) return 0;
    VqPrint& p = ReportPrintEngine();
    std::string t = PerfWallText();
    if (mode == 0) return (CurrentAppType == 3 ? 30.0f : 5.0f) + BlockHeight(p, 9, t);
    VQdezeDado* doc = Document();
    FigureFont font(p, 9);
    float y = p.CurrentMaxY();
    // The block is kept together: it needs more than 50 free below y. With a print area of 270, y
    // = 210 stays on the page, while y = 225 starts a new one and counts from 0 again.
    if (!(p.PrintAreaY() > y + 50)) {
        p.EndPage();
        y = 0;
    }
    y += 8;
    p.SetPen(1);
    p.VqCircle(20, y, 1, 0);
    p.VqCircle(30, y, 1, 0);
    p.OutPut(40, y, VQEJiku::Rei46WallLegend());
    p.AlignPrint("記号", 20, y - 5, 30, y - 1, 7);
    p.SetPen(4);
    p.ArrowLine(21, y, 29, y, 1, 1, 1);
    if (!doc || doc->CalcCondition_V(0) == 0) {
        p.OutPut(40, y + 8, "準耐力壁を考慮しない");
        // What follows stands under this line, not 2 mm below its top.
        y += 8;
        t.clear();
    } else {
        p.OutPut(40, y + 8, "準耐力壁(腰・垂壁)を示す。　打ち消し線表示は、無効軸組を示す。");
        // The cursor now stands after the caption; going back half a font size brings the sample
        // level with it.
        y = p.CurrentY() - p.FontSize() / 2;
        p.SetPen(1);
        p.VqCircle(20, y, 1, 0);
        p.VqCircle(30, y, 1, 0);
        p.SetPen(4);
        p.DashLine(21, y - 0.5f, 29, y - 0.5f);
        p.DashLine(21, y + 0.5f, 29, y + 0.5f);
        p.BoxPrint("記号", 20, y - 1.5f, 30, y - 1.5f, 7, kPrintWhite);
        p.BoxPrint("記号", 20, y + 2.5f, 30, y + 2.5f, 1, kPrintWhite);
    }
    if (CurrentAppType == 3) {
        y += 10;
        p.OutPut(20, y, "耐力壁線の種別");
        const char* const kinds[] = {
            "　耐力壁線でない",
            "　最外周壁線で、2の条件を満たさないもの",
            "　性能表示で定める存在壁量が、その壁線の長さ×0.6または400cmの大きい数値以上あるもの",
            "　最外周壁線で、2の条件を満たすもの",
        };
        // The index is both the printed number and the argument that yields the mark, so the order
        // of kinds must follow the codes 0 to 3. The rows fall at y + 5, 9, 13 and 17.
        for (int16_t k = 0; k < 4; ++k)
            p.OutPut(20, y + 5 + 4 * k,
                     std::to_string(k) + " : " + VQEJiku::HinEwallLineMark(k) + kinds[k]);
        p.SetCurrentY(p.CurrentY() + 5);
        if (!t.empty()) p.OutPutBox(10, p.CurrentY(), t);
    }
    p.SetPen(1);
    return 0;
}

// Names hardware 1 as the default for joints without a remark; the name stays blank when there is
// no wall object. It starts at the lowest printed point and so falls below the wall legend that
// FigureLegend prints first.
void ColumnJointNote() {
    VqPrint& p = ReportPrintEngine();
    VQdezeDado* doc = Document();
    VQEJiku* jiku = doc ? doc->VIVozorud() : nullptr;
    FigureFont font(p, 9);
    p.OutPutBox(40, p.CurrentMaxY(),
                "特記なき金物は " + (jiku ? jiku->SigutiName(1) : std::string()) + " とする。" +
                    kCrLf + "---- は、耐力壁による影響なし。");
}

float BeamDesignNote(int16_t mode) {
    VqPrint& p = ReportPrintEngine();
    const std::string t = BeamDesignText();
    if (mode == 0) return BlockHeight(p, 8, t);
    FigureFont font(p, 8);
    p.OutPutBox(8, p.CurrentY(), t);
    return 0;
}

float WallRatioLegend(int16_t mode) {
    if (mode == 0) return 10;
    VqPrint& p = ReportPrintEngine();
    PrintLibrary& lib = p.Library();
    // Has to be in place before the TextWidth calls, since the patch positions are computed from
    // caption widths in this font.
    FigureFont font(p, 9);
    const float y = p.CurrentMaxY();
    auto label = [&](const std::string& text, float x) { p.AlignPrint(text, x, y, x, y + 5, 3); };
    label("凡例 :", 5);
    const std::string two = "2階建ての 1階";
    label(two, 25);
    p.SetPen(0);
    // Captions and colour patches are chained from left to right. The first caption starts at 25,
    // so 30 plus its width puts the patch 5 after its end; the patch is 10 wide and the next
    // caption begins 10 beyond it. Changing one caption therefore shifts everything to its right.
    const float a = 30 + p.TextWidth(two);
    lib.PR_SetBrush(7, kPrintWhite);
    lib.PR_BoxFill(a, y, a + 10, y + 5);
    const std::string one = "2階・平屋建て";
    label(one, a + 20);
    const float b = a + 20 + 5 + p.TextWidth(one);
    lib.PR_SetBrush(5, kPrintWhite);
    lib.PR_BoxFill(b, y, b + 10, y + 5);
    const std::string balcony = "片持ﾊﾞﾙｺﾆｰ";
    label(balcony, b + 20);
    const float c = b + 20 + 5 + p.TextWidth(balcony);
    lib.PR_SetBrush(4, kPrintWhite);
    lib.PR_BoxFill(c, y, c + 10, y + 5);
    p.SetCurrentY(y + 5);
    return 10;
}

float FoundationLegend(int16_t mode) {
    VqPrint& p = ReportPrintEngine();
    const std::string t = FoundationText();
    if (mode == 0) return BlockHeight(p, 8, t);
    FigureFont font(p, 8);
    p.OutPutBox(10, p.CurrentY(), t);
    return 0;
}

// Returns the height to reserve when measuring and prints otherwise. Kinds 5, 9, 18 and 12 print
// without reserving height, and a kind with no case has no legend here. The value returned after
// printing differs between legends, and FigureLegendPrint ignores it.
float FigureLegend(int16_t kind, bool measure) {
    const int16_t mode = measure ? 0 : 1;
    switch (kind) {
        case 1:
            return FramingPlanLegend(mode);
        case 3:
            return SeismicWeightLegend(mode);
        case 4:
            return WallLayoutLegend(4, mode);
        case 6:
            // Must come first: the wall legend starts at the lowest printed point and so follows
            // underneath the note.
            BendWallNote(mode);
            return WallLayoutLegend(6, mode);
        case 5:
            if (!measure) DiaphragmLayoutLegend();
            return 0;
        case 7:
            return VerticalPlaneLegend(mode);
        case 8:
            return DiaphragmStressLegend(mode);
        case 9:
        case 18:
            if (!measure) {
                VqPrint& p = ReportPrintEngine();
                const PlanFrame& f = Frame();
                FigureFont font(p, 8);
                // Lines up with the plan itself, past the band to its left.
                p.OutPut(f.FigureLeft + f.LeftBand, p.CurrentY(), "柱番号の * はダミー材を示す");
            }
            return 0;
        case 16:
            return PerfWallLegend(mode);
        case 12:
            if (!measure) {
                WallLayoutLegend(12, 1);
                ColumnJointNote();
            }
            return 0;
        case 17:
            return BeamDesignNote(mode);
        case -13:
            return WallRatioLegend(mode);
        case -2:
        case -3:
            return FoundationLegend(mode);
        default:
            return 0;
    }
}

// Does nothing during a zone-wise calculation or for a kind whose table row has no legend, and the
// figure top then stays where it was.
void FigureLegendPrint() {
    if (gModel.ZoneCalcOn != 0) return;
    const auto legend = PlanFigureRowOf(Frame().FigureKind).legend;
    if (!legend) return;
    legend(Frame().FigureKind, false);
    VqPrint& p = ReportPrintEngine();
    // Taken from the lowest point reached rather than the cursor, since several legends draw below
    // or beside the last cursor position.
    Frame().FigureTop = p.CurrentMaxY();
}

// Builds the sentence that derives the roof snow load. With height 100, unit weight 30, 35 percent
// and a shape factor of 0.8, w is 1050 and W is 840, printed as 100 * 30 * 0.35 * 0.800 = 840. The
// result is empty without project settings or for snow modes other than 1 and 3, which callers
// take as no paragraph.
std::string RoofSnowText(int16_t term) {
    VQdezeDado* doc = Document();
    if (!doc || !doc->Gene()) return "";
    VQGene& g = *doc->Gene();
    const AreaLoadSource src = AreaLoadSourceOf(g, doc->Snow35S(), doc->KoubaiCheck(), 0);
    const int16_t mode = SnowModeGet(src);
    if (mode != 1 && mode != 3) return "";
    const float pitch = g.Yanekoubai();
    // Rounded to three decimals before use, so that the calculation runs with the same factor the
    // text shows. It also makes the comparisons with 0 and 1 below dependable.
    const auto mu = static_cast<float>(
        RoundHalfEven(RoofShapeFactorCalc(src, pitch, doc->KoubaiCheck()), 3));
    // A factor of 0 means that the roof is too steep to hold snow, so the text states a zero load
    // and no product is written out.
    if (mu == 0)
        return RoofShapeFactorText(*doc, pitch) +
               "   屋根積雪荷重は、屋根勾配が60度を越えるので 0 とする。";
    // Term 1 selects the long-term share; any other value selects the short-term one, as the
    // seismic-weight legend does with 2.
    const float percent = term == 1 ? g.SnowLpercent() : g.SnowSpercent();
    const double w = RoundHalfEven(static_cast<double>(g.SnowHeight()) * g.SnowUnitWeight() *
                                       percent / 100.0,
                                   0);
    // Built from the already rounded w, so rounding happens twice and in this order.
    const double W = RoundHalfEven(w * mu, 0);
    std::string t = mu == 1 ? std::string("屋根積雪荷重は、屋根形状係数を考慮せず ")
                            : RoofShapeFactorText(*doc, pitch) + kCrLf +
                                  "屋根積雪荷重は、屋根形状係数を考慮して ";
    t += FormatNumber(g.SnowHeight(), "0") + " * " + FormatNumber(g.SnowUnitWeight(), "0");
    // Factors equal to 1 are left out of the formula: 100 percent here and a shape factor of 1 on
    // the next line.
    if (percent != 100) t += " * " + FormatNumber(percent / 100.0, "0.00");
    if (mu != 1) t += " * " + FormatNumber(mu, "0.000");
    t += " = " + FormatNumber(W, "0") + " N/㎡" + " とする";
    return t;
}

}  // namespace zel
