// The report chapter of walls on beams: head and notes, the figure of each
// group's beam with its walls and column forces, and the secondary beams.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "common/numrules.h"
#include "model/axis_coord.h"
#include "print/chapter_job.h"
#include "print/support_symbol.h"
#include "print/vq_print.h"
#include "walls/bend_detail.h"
#include "walls/vqbendwall.h"
#include "walls/vqejiku.h"
#include "walls/wall_format.h"
#include "walls/wall_links.h"

namespace zel {

using namespace bend;
using walltext::F3;
using walltext::kCrLf;

namespace {

// mm per m of a figure of length `len` m: at most 45 mm long.
float Scale(double len) { return len > 4.5 ? static_cast<float>(45.0 / len) : 10.0f; }

}  // namespace

// Builds the notes as one string with CR LF between the entries, so an empty entry becomes a blank
// line. Without collected walls only the single "none" line comes back. It reads wallCount_ and
// oneSided_ as they stand, so both must be set before the head is printed.
std::string VQBendWall::BendCommentText() const {
    if (wallCount_ <= 0) return "梁上耐力壁の剛性低減の影響を受ける耐力壁は　なし";
    const char* lines[] = {
        "参考図書：(財)日本住宅・木材技術センター発行「木造軸組工法住宅の許容応力度設計」("
        "2008年版)",
        "の「梁上耐力壁の剛性低減の考え方と算定式の誘導」の項の式により剛性低減係数を算定する。",
        "",
        "上記参考図書の QA7-5 により下階に耐力壁がある場合は、剛性低減の対象としない",
        "",
        "N1 N2は、耐力壁左右柱の軸力　δ1 δ2 はその柱位置のたわみ  (単位　cm) ",
        "壁倍率は傾斜軸組のときsinθを乗じる   壁記号名に「傾」を付す",
        "斜め耐力壁(平面)はその面内ｽﾊﾟﾝで検討する",
        "耐力壁左右の軸力 N = 1960 * 壁倍率 * 階高(m)　　階高と壁高さが異なるとき壁高さとする",
        "たわみは、1次梁2次梁とも片持梁を除き単純梁として算定する(柱またぎも区間ごとの単純梁)",
        "軸力の正値は、下向の力を示す  負値は上向きの力を示す(単位　N)",
        "耐力壁の剛性は筋かいまたは面材の場合 1/150rad "
        "木ずり壁・土壁・落とし込み板壁・面格子壁の場合 1/120rad",
        "として標準階高にて算定する",
        "参考図書の剛性低減係数式をたわみで計算する下の式に置き換える",
        "δo : せん断変形角の分母(筋かい壁など150 木ずり壁など 120)",
        "δc : 耐力壁左右柱位置のたわみδの差による水平成分増加分(たわみ差/壁長)",
        "δg : 1次梁左右支点δの差による水平成分増加分(梁たわみ差/1次梁スパン)",
        "剛性低減係数 = 1 / [ δo * ( 1/δo + δc + δg ) ]",
        "剛性低減係数が 1 を超える場合 1 とする",
        nullptr,
        "片持梁のたわみは、控え長さを考慮したたわみとする",
        "",
        "剛性の異なるものが混在する場合δoは平均値とする",
        "δoの平均値は下式による",
        "ΣWL : (筋かいまたは面材の壁倍率)×(壁長さ)×(標準階高と壁高さの比)の合計",
        "ΣKL : (木ずり壁などの壁倍率)×(壁長さ)×(標準階高と壁高さの比)の合計",
        "ΣTL : (耐力壁壁倍率)×(壁長さ)×(標準階高と壁高さの比)の合計",
        "δoの平均値 = (ΣWL * 150 + ΣKL * 120 ) / ΣTL",
    };
    std::string t;
    for (const char* l : lines) {
        if (!t.empty()) t += kCrLf;
        // The null entry keeps the place of the one sentence that depends on the model: with
        // one-sided braces both loading directions are reported, the reverse one in brackets,
        // otherwise a single direction.
        if (l)
            t += l;
        else
            t += oneSided_ != 0
                     ? "左から右または下から上方向の加力方向で示し、( )内に逆方向加力を示す"
                     : "片筋かいがないので、左から右または下から上方向の加力方向で示す";
    }
    return t;
}

void VQBendWall::PrintHead(VqPrint& p, const std::string& title, const std::string& subtitle) {
    for (const std::string* t : {&title, &subtitle}) {
        if (t->empty()) continue;
        // Taken before the text is printed, because printing moves the current position and the
        // page marker has to point at the heading's own line.
        const float y = p.CurrentMaxY();
        p.OutOneLine(0, y, *t);
        p.PageMarker(*t, y, -1);
        p.SetCurrentY(p.CurrentMaxY() + 5);
    }
    p.OutPutBox(5, p.CurrentMaxY(), BendCommentText());
    p.SetCurrentY(p.CurrentMaxY() + 5);
}

// Draws one group's beam and returns the y of the beam line, from which the caller places the
// secondary beams and the text block. Without a printer or without supports it returns 0, and then
// no span is registered through links_ either, since that happens while the dimensions are drawn.
float VQBendWall::BendGirdFigure(VqPrint* p, int16_t s, const std::vector<int16_t>& group,
                                 const BendBeamList& beams, const std::vector<SpanPointRec>& pts,
                                 const BendForces& f) {
    if (!p || pts.empty()) return 0;
    p->SetFontSize(8);
    if (p->CurrentMaxY() > p->PrintAreaY() - 50) p->EndPage();
    const float y0 = p->CurrentMaxY();
    const MemberRec& w1 = walls_[static_cast<size_t>(group.front())];
    const DirectionCode dir = Direction(w1);
    const SpanPointRec& a = pts.front();
    const SpanPointRec& b = pts.back();
    std::string label;
    // Code 2 is a beam on a constant y, named by its y axis; code 1 lies on a constant x. A
    // slanting beam has no single axis, so both end points are given.
    if (dir == 2)
        label = JikuName(1, a.y);
    else if (dir == 1)
        label = JikuName(0, a.x);
    else
        label = "( " + JikuName(0, a.x) + " , " + JikuName(1, a.y) + " ) - ( " + JikuName(0, b.x) +
                " , " + JikuName(1, b.y) + " )";
    p->OutOneLine(0, y0, std::to_string(s) + "階　" + label + "通");
    const double total = Dist(a.x, a.y, b.x, b.y);
    const float sc = Scale(total);
    // The beam line is set one scaled storey height below the heading, so that walls drawn upwards
    // from it have room. Heights use the scale of the length: a 6 m beam gives 45 / 6 = 7.5 mm per
    // m, and a 2.8 m storey is then 21 mm high.
    const float base = p->CurrentMaxY() + 3 + gModel.StoreyHeights[static_cast<size_t>(s)] * sc;
    // Maps a model point to paper by its distance from the first support, which serves slanting
    // beams as well as those along an axis.
    auto X = [&](float x, float y) {
        return 10.0f + static_cast<float>(Dist(a.x, a.y, x, y)) * sc;
    };
    p->VqLine(10, base, X(b.x, b.y), base);
    const GirdRef first = beams.empty() ? 0 : beams.front();
    // Spans are registered for wooden beams (1 to 999) on any storey and for cantilevers only
    // above the first timber storey; RC beams and an empty beam list are left out.
    const bool registers =
        (first >= 1 && first <= 999) || (first < 0 && s > gModel.FirstWoodStorey);
    for (size_t k = 0; k < pts.size(); ++k) {
        const float x = X(pts[k].x, pts[k].y);
        SupportSymbol(*p, x, base, pts[k].kind);
        p->VqLine(x, base + 5, x, base + 10);
        // The supports are named by the axes that cross the beam, so the choice is the reverse of
        // the one for the heading label.
        const std::string axis = dir == 1   ? JikuName(1, pts[k].y)
                                 : dir == 2 ? JikuName(0, pts[k].x)
                                            : JikuName(0, pts[k].x) + JikuName(1, pts[k].y);
        p->OutPutA(axis, x, base + 12, 1);
        if (k + 1 < pts.size()) {
            const float x2 = X(pts[k + 1].x, pts[k + 1].y);
            const double span = Dist(pts[k].x, pts[k].y, pts[k + 1].x, pts[k + 1].y);
            p->ArrowLine(x, base + 7, x2, base + 7, 1.5f, 1.0f, 3);
            p->OutPutA(F3(span), (x + x2) / 2, base + 7 - 3.5f, 1);
            if (registers && links_)
                links_->BendGirdAdd(pts[k].x, pts[k].y, pts[k + 1].x, pts[k + 1].y, s, first);
        }
    }
    for (int16_t entry : group) {
        const MemberRec ends = EntryEnds(entry);
        const float xa = X(ends.x1, ends.y1), xb = X(ends.x2, ends.y2);
        const float top = base - static_cast<float>(WallHeight(s, entry)) * sc;
        p->Box(xa, top, xb, base);
        const MemberRec& e = walls_[static_cast<size_t>(entry)];
        MemberRec w;
        std::string name;
        if (e.p2 > 0 && MemberGet(kind::kEwall, s, CLng(e.p2), w) != 0) {
            // Brace code 1 is the diagonal rising from the first end, 2 the falling one and 3
            // both.
            const int16_t brace = CInt(w.p2);
            if (brace == 1 || brace == 3) p->VqLine(xa, base, xb, top);
            if (brace == 2 || brace == 3) p->VqLine(xa, top, xb, base);
            name =
                (w.p4 != 0 && w.p5 != 0 ? "傾" : "") + (jiku_ ? jiku_->BraceName(CInt(w.p1)) : "");
            p->OutPutA(name, (xa + xb) / 2, base - 10, 1);
        }
        // An entry may carry a quasi-wall as well as a bearing wall. Its name stands in brackets 5
        // mm above the other, so the two do not overprint.
        MemberRec q;
        if (e.p3 > 0 && MemberGet(kind::kPEwall, s, CLng(e.p3), q) != 0 && jiku_) {
            std::string qn = jiku_->HinBraceName(CInt(q.p1));
            if (q.p2 > 0) qn += "+" + jiku_->HinBraceName(CInt(q.p2));
            if (q.p4 != 0 && q.p5 != 0) qn = "傾" + qn;
            p->OutPutA("(" + qn + ")", (xa + xb) / 2, base - 15, 1);
        }
    }
    // The numbers match the N1, N2 ... of the force text, because both run over the same one-based
    // slots of f.
    for (int j = 1; j <= f.Count(); ++j) {
        const float x = 10.0f + f.pos[static_cast<size_t>(j)] * sc;
        p->ArrowLine(x, base - 3, x, base, 1.0f, 1.0f, 2);
        p->OutOneLine(x + 1, base - 6, "N" + std::to_string(j));
    }
    // Moves the text position below the axis names, which graphics output at fixed coordinates
    // reached.
    p->SetCurrentGraphicsY(base + 12 + p->LineHeight());
    return base;
}

// Draws a secondary beam with its load arrow at pos, both lengths in metres from the beam's start.
// It goes straight to the chapter engine and has its own scale, so its size on paper cannot be
// compared with the main beam's.
void VQBendWall::DrawSubBeam(float x, float y, float span, float pos, const std::string& caption,
                             float back) {
    VqPrint& p = ChapterEngine();
    const float sc = Scale(span);
    const float x2 = x + span * sc;
    p.VqLine(x, y, x2, y);
    p.ArrowLine(x + pos * sc, y - 3, x + pos * sc, y, 1.0f, 1.0f, 2);
    for (float t : {x, x2}) p.VqLine(t, y + 5, t, y + 10);
    p.ArrowLine(x, y + 10, x2, y + 10, 1.5f, 1.0f, 3);
    p.OutPutA(F3(span), (x + x2) / 2, y + 7, 1);
    p.OutOneLine(x, y + 12, back > 0 ? caption + "　控え梁長さ = " + F3(back) : caption);
}

}  // namespace zel
