/*
 * Builds the report's design policy text from the project settings and prints it as a chapter.
 * DesignPolicyText only reads the document and global settings and returns lines that each end in
 * a line break; PrintDesignPolicy places them in one box under the heading. AllowableStress
 * decides both which block of the text appears and whether the heading gets a page marker.
 */
#include "report/design_policy.h"

#include <algorithm>
#include <exception>

#include "common/apptype.h"
#include "document/vqdezedado.h"
#include "horizontal/vqearthp.h"
#include "model/wooddata.h"
#include "print/vq_print.h"
#include "project/vqgene.h"
#include "report/open_print_job.h"
#include "report/page_break.h"
#include "walls/vqejiku.h"

namespace zel {

namespace {

constexpr const char* kCrLf = "\r\n";
constexpr char kLineMark = '`';  // line breaks of a comment stored on one line

bool AllowableStress() {
    // Type 5 is treated as type 4, so types 2, 4 and 5 answer true.
    const int16_t t = CurrentAppType == 5 ? int16_t{4} : CurrentAppType;
    return t == 2 || t == 4;
}

// The stored comment with its line marks as line breaks; it starts on a
// line of its own and ends with a line break.
std::string CommentLines(std::string c) {
    // c must not be empty, since front and back need a character; DesignPolicyText checks that
    // first. "a`b" becomes "`a`b`" and so a break, a, a break, b and a break, while a lone mark
    // stays a single break.
    if (c.front() != kLineMark) c.insert(c.begin(), kLineMark);
    if (c.back() != kLineMark) c.push_back(kLineMark);
    std::string out;
    for (char ch : c) {
        if (ch == kLineMark)
            out += kCrLf;
        else
            out += ch;
    }
    return out;
}

}  // namespace

std::string DesignPolicyText() {
    VQdezeDado* doc = Document();
    if (!doc || !doc->Gene()) return "";
    VQGene& g = *doc->Gene();
    std::string t;
    auto line = [&t](const std::string& s) { t += s + kCrLf; };

    line("建築基準法・同施行令および日本建築学会諸規準に準拠する。");
    line("");
    if (g.NoteCount() > 0) {
        line("参考図書");
        for (int16_t i = 1; i <= g.NoteCount(); ++i) {
            const std::string book = g.NoteBook(i);
            // Books whose title contains 許容応力度 are left out of the list; the block for
            // AllowableStress names that guideline itself.
            if (!book.empty() && book.find("許容応力度") == std::string::npos) line(book);
        }
        line("");
    }
    if (AllowableStress()) {
        line("(財)日本住宅・木材技術センター「木造軸組工法住宅の許容応力度設計」(2008年版)");
        line("");
        line("・特記なき限り「木造軸組工法住宅の許容応力度設計」(2008年版)の標準計算法による");
        // The count serves as the last index, so entries 0 up to and including it are asked.
        for (int16_t i = 0; i <= doc->CalcCondition_Vcount(); ++i)
            if (doc->CalcCondition_V(i) != 0) line("・" + doc->CalcCondition_VString(i));
        const VQEarthP* e = doc->EarthP();
        // Without an earthquake object the value is -1, which adds no line.
        switch (e ? e->EpHensinValue() : int16_t{-1}) {
            case 0: line("・地震力に対する偏心率が0.15以下でもねじり補正率で検討する。"); break;
            case 1: line("・地震力に対する偏心率が 0.15超のみねじり補正率で検討する。"); break;
            case 2: line("・地震力は Feによる割増する。"); break;
            case 3: line("・地震力は標準せん断力係数を0.3以上として検討する。"); break;
            default: break;
        }
        if (doc->CalcCondition_H() != 0) line("・" + doc->CalcCondition_HString());
        if (doc->CalcCondition_GouseiRitu() > 0 || g.Taika() > 0)
            line("・層間変形角の計算による耐力壁の剛性は 1/150 radとして計算する。");
        line("・耐力壁に片筋かいがない場合､壁量検討､その他加力方向ケース区分なしとします｡");
        line("・加力方向による壁量（剛芯）に差がない場合も、加力方向ケース区分なしとします。");
        line("");
    } else if (doc->CalcCondition_Kaberitu() == 1) {
        line("壁率比検討に代えて地震時の偏心率を検討する");
    }
    if (const VQEJiku* j = doc->VIVozorud()) {
        auto grade = [&](int16_t value, const char* label) {
            // Grades of 1 or below add no line.
            if (value > 1) line(label + std::to_string(value));
        };
        grade(j->RankE1(), "・耐震等級（構造躯体の倒壊等防止）: ");
        grade(j->RankE2(), "・耐震等級（構造躯体の損傷防止）: ");
        grade(j->WindRank(), "・耐風等級（構造躯体の倒壊等防止及び損傷防止）: ");
        grade(j->SnowRank(), "・耐積雪等級（構造躯体の倒壊等防止及び損傷防止）: ");
        // The housing edition judges its seismic and wind grades by the wall
        // quantities at the chapter's end: the grades above are the aim, a
        // storey short of one is a finding of the report.
        if (CurrentAppType == 3 && std::max({j->RankE1(), j->RankE2(), j->WindRank()}) > 1)
            line("・等級は目標とする等級。判定は「品確法の割増判定」による（不足は計算処理結果に示す）");
    }
    if (gModel.ZoningSetting > 1) {
        line("");
        // With all three flags at 0 the text names the wall and floor planes alone; one flag set
        // is enough to name 令46 as well.
        if (SkipPrintFlags[0] == 0 && SkipPrintFlags[1] == 0 && SkipPrintFlags[2] == 0)
            line("・鉛直構面水平構面の検討は「ゾーン別検討」を行う");
        else
            line("・令46の検討および鉛直、水平構面の検討は「ゾーン別検討」を行う");
    }
    // The test for an empty comment is what CommentLines relies on.
    if (!g.CalcComment().empty()) t += CommentLines(g.CalcComment());
    return t;
}

// The start page is ignored and no job is opened here, so the engine must already be printing. A
// missing document or a standard exception during printing gives 0.
int16_t PrintDesignPolicy(int16_t& /*startPage*/, const std::string& title) {
    VQdezeDado* doc = Document();
    if (!doc || !doc->Gene()) return 0;
    VqPrint& p = ReportPrintEngine();
    try {
        const std::string t = title.empty() ? std::string("　1.2 設計方針") : title;
        float y = PageBreakBefore(std::string("Page2")) + 8;
        if (AllowableStress()) p.PageMarker(t, y, 1);
        p.OutOneLine(0, y, t);
        y += 8;
        // The extra line pushes the text box down by 8, so the box starts either 8 or 16 below the
        // heading.
        if (doc->Gene()->Rei46Out() == 1) {
            p.OutOneLine(10, y,
                         "施行令46条第2項1号により令46条の「構造耐力上必要な軸組等」を省略する");
            y += 8;
        }
        p.OutPutBox(10, y, DesignPolicyText());
        // Leaves a gap of 5 under the box for whatever is printed next from the current position.
        p.SetCurrentY(p.CurrentY() + 5);
        return static_cast<int16_t>(p.pageCount());
    } catch (const std::exception&) {
        return 0;
    }
}

}  // namespace zel
