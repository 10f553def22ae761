// The column-joint hardware chapters: the table of pull-out forces and
// hardware by the standard or the detailed method, the hardware used with
// its placement comment, and the joint-hardware specifications of the
// N-value method; the text tables of both lists for the drawings.
#include <algorithm>
#include <string>
#include <vector>

#include "common/app_folders.h"
#include "common/datatag.h"
#include "common/jobmsg.h"
#include "common/report_chapter.h"
#include "common/vqerror.h"
#include "common/vqmylib_files.h"
#include "common/vqmylib_text.h"
#include "model/model_store.h"
#include "model/wooddata.h"
#include "platform/encoding.h"
#include "print/chapter_job.h"
#include "project/project_data.h"
#include "project/project_file.h"
#include "project/vqgene.h"
#include "specs/hardware_links.h"
#include "specs/vqshd.h"
#include "walls/vqejiku.h"

namespace zel {

namespace {

constexpr const char* kCrLf = "\r\n";
constexpr const char* kNoPullOut = "`";
constexpr AlignCode kCentre = 4, kTopRight = 2;

// Cell bounds of the heading and data positions of the rows (mm); the last
// of each is the right edge of the print area.
constexpr float kBounds[] = {0, 15, 30, 47.5f, 65, 82.5f, 100, 117.5f, 135, 152.5f};
constexpr float kData[] = {0, 2, 25, 43, 60, 78, 95, 113, 130, 148, 156};

std::string Trimmed(const std::string& t) {
    const auto a = t.find_first_not_of(' ');
    if (a == std::string::npos) return "";
    return t.substr(a, t.find_last_not_of(' ') - a + 1);
}

std::string Replace(std::string text, const std::string& from, const std::string& to) {
    for (size_t p = 0; (p = text.find(from, p)) != std::string::npos; p += to.size())
        text.replace(p, from.size(), to);
    return text;
}

// The lines of a text; a last line break ends the last line.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> v;
    size_t start = 0;
    while (start < text.size()) {
        const size_t p = text.find("\r\n", start);
        if (p == std::string::npos) {
            v.push_back(text.substr(start));
            break;
        }
        v.push_back(text.substr(start, p - start));
        start = p + 2;
    }
    return v;
}

std::string F(float v, const char* pattern) { return VQmyLib::ValFormat(v, pattern, 0, 0); }

// β placeholders of a placement comment; a value of 0 or less is left as
// the placeholder when `positiveOnly`.
std::string BetaFill(std::string text, float b1, float b2, float b3, bool positiveOnly) {
    const std::pair<const char*, float> subs[] = {{"##1", b1}, {"##2", b2}, {"##3", b3}};
    for (auto [key, v] : subs)
        if (!positiveOnly || v > 0) text = Replace(text, key, F(v, "0.0"));
    return text;
}

}  // namespace

namespace {

// One part of a hardware text wrapped at `width` bytes. A break never
// splits "又は" and never leaves a single character on the last line: it
// moves before the word, resp. one character earlier.
std::string HardwarePartWrapped(std::string rest, int width, int indent) {
    std::string out;
    for (bool first = true;; first = false) {
        if (!first) out += kCrLf + std::string(static_cast<size_t>(indent), ' ');
        if (VQmyLib::LenA(rest) <= width) {
            out += rest;
            break;
        }
        std::string head = VQmyLib::StrLenSetEx(rest, width);
        if (head.ends_with("又") && rest.starts_with("は")) {
            head.erase(head.size() - std::string("又").size());
            rest.insert(0, "又");
        } else if (Utf8CharCount(rest) == 1 && Utf8CharCount(head) > 1) {
            size_t last = 0;
            for (size_t i = 0; i < head.size(); i += Utf8CharLen(head, i)) last = i;
            rest.insert(0, head.substr(last));
            head.erase(last);
        }
        if (head.empty()) {
            // Nothing fits (a width below one character): as it stands.
            out += rest;
            break;
        }
        out += head;
    }
    return out;
}

}  // namespace

// A hardware text of the database in its column: its line-break marks are
// lines of their own, each wrapped at `width` bytes, and every line after
// the first starts at the column (`indent` blanks).
std::string HardwareSpecColumn(const std::string& text, int width, int indent) {
    std::string out;
    size_t from = 0;
    for (bool first = true;; first = false) {
        const size_t mark = text.find(kLineBreakMark, from);
        const std::string part =
            text.substr(from, mark == std::string::npos ? std::string::npos : mark - from);
        if (!first) out += kCrLf + std::string(static_cast<size_t>(indent), ' ');
        out += HardwarePartWrapped(part, width, indent);
        if (mark == std::string::npos) break;
        from = mark + std::string(kLineBreakMark).size();
    }
    return out;
}

namespace {

// The N-value list's columns, from the name column's width: the N value
// right-aligned in 8, the notification's class and the required strength
// right-aligned in 10 each, five blanks, the specification.
struct NValueLayout {
    int name;
    int Spec() const { return name + 33; }
};

NValueLayout NValueLayoutOf(const std::vector<const SigutiSpec*>& entries) {
    // Fifteen columns, as long as every name leaves a blank before the N
    // value (its column is always full).
    int name = 15;
    for (const SigutiSpec* e : entries) name = std::max(name, VQmyLib::LenA(e->name) + 1);
    return {name};
}

// One joint-hardware entry of the N-value lists.
std::string NValueEntry(const SigutiSpec& e, const NValueLayout& l) {
    return VQmyLib::ChrFormat(e.name, l.name, 0) +
           VQmyLib::ChrFormat(F(e.nValue, "0.00") + "以下", 8, 2) +
           VQmyLib::ChrFormat(e.kubun, 10, 2) + VQmyLib::ChrFormat(F(e.value, "0.00"), 10, 2) +
           std::string(5, ' ') + HardwareSpecColumn(e.siyou, 65, l.Spec());
}

// Each heading over its column's values, "仕様" over the specification.
std::string NValueHeading(const NValueLayout& l) {
    const auto over = [](std::string& line, const std::string& label, int end) {
        line += std::string(static_cast<size_t>(std::max(0, end - VQmyLib::LenA(label) -
                                                                VQmyLib::LenA(line))),
                            ' ') +
                label;
    };
    std::string h = "略称";
    // Two blanks at least between labels: the strength's label is wider
    // than its values and leans left of them.
    over(h, "Ｎの値", l.name + 7);
    over(h, "告示表三", l.name + 18);
    over(h, "必要耐力(kN)", l.name + 32);
    over(h, "仕様", l.Spec() + 5);
    return h;
}

}  // namespace

float VQShd::Kanamonotable(int16_t) {
    VqPrint& p = ChapterEngine();
    const float top = printY_ == 0 ? -1.0f : p.CurrentY() + 2;
    static const char* const kStd[] = {"柱 No.", "係数 β", "X →",    "X ←",       "Y ↑",
                                       "Y ↓",    "Vsmax",  "長期 N", "緊結力 Vt", "使用金物"};
    static const char* const kDetail[] = {"柱 No.", "上/下", "X →", "X ←",   "VsX",
                                          "Y ↑",    "Y ↓",   "VsY", "Vsmax", "使用金物"};
    const char* const* heads = method_ == 1 ? kDetail : kStd;
    // The header and its rows are one block.
    p.BlockStart(top, top + 7);
    p.SetPen(1);
    p.VqLine(0, top, p.PrintAreaX(), top);
    p.VqLine(0, top + 7, p.PrintAreaX(), top + 7);
    for (int i = 1; i <= 9; ++i) p.VqLine(kBounds[i], top, kBounds[i], p.PrintAreaY() + 1);
    for (int i = 0; i < 10; ++i) {
        const float right = i < 9 ? kBounds[i + 1] : p.PrintAreaX();
        p.AlignPrint(heads[i], kBounds[i], top, right, top + 7, kCentre);
    }
    return top;
}

int16_t VQShd::PrintOut(int16_t startPage, intptr_t hWnd, const std::string& title, int16_t) {
    const int16_t method = owner_ ? owner_->CalcCondition_Kanamono() : int16_t{0};
    if (method == 1) return DetailKanamonoPrint(startPage, hWnd, title);
    if (method == 0) return StdKanamonoPrint(startPage, hWnd, title);
    return 0;
}

void VQShd::ChapterTitle(const std::string& title) {
    VqPrint& p = ChapterEngine();
    p.SetFontSize(9);
    p.OutOneLine(0, p.CurrentY(), Trimmed(title));
    p.PageMarker(title, p.CurrentY(), -1);
}

int16_t VQShd::StdKanamonoPrint(int16_t startPage, intptr_t hWnd, const std::string& title) {
    Calc(startPage < 0 ? 1 : 0);
    // A print of the dialog's own: its status line follows the run.
    if (startPage < 0) JobMsgShow("印刷中．．．", "", "");
    const std::string path = VQmyLib::MkFullPathName(WorkFolder, kShdCalcFile);
    if (!VQmyLib::ExistFile(path, false)) return 0;
    const std::vector<std::string> lines = Lines(VQmyLib::TexTFileRead(path));
    VqPrint& p = ChapterEngine();
    if (!title.empty())
        ChapterTitle(title);
    else
        SigutiPrintOut(static_cast<int16_t>(p.pageCount()), hWnd, "");
    p.SetFontSize(8);
    printY_ = p.CurrentY() + 2;
    // 52: the horizontal axial-force table, as the report being printed
    // numbers it; printed from the hardware dialog, by its title.
    const std::string ref = ChapterReferenceHook ? ChapterReferenceHook(52) : std::string();
    p.OutOneLine(10, printY_, "柱の引き抜き力は「" + (ref.empty() ? "水平荷重時柱軸力一覧表" : ref) +
                                  "」金物算定用参照");
    // Without automatic selection the method names no hardware: the chapter
    // says so above its empty column, and so does the result page.
    if (checkKanamono_ == 0) {
        p.OutOneLine(10, p.CurrentY() + 1, kNoHardwareChosen);
        ErrNgMsg(home::kPullOut, kNoHardwareChosen);
    }
    float row = 0;
    bool storeyPrinted = false;
    auto line = [&](size_t i) { return i < lines.size() ? lines[i] : std::string(); };
    auto column = [&](size_t at) {
        if (row + 4 > p.PrintAreaY()) {
            p.EndPage();
            Kanamonotable(0);
            row = 10;
        }
        p.OutOneLine(kData[1], row, line(at));
        for (int j = 2; j <= 9; ++j)
            p.AlignPrint(line(at + static_cast<size_t>(j) - 1), kData[j - 1], row, kData[j],
                         row + 4, kTopRight);
        const std::string label = line(at + 9);
        if (label != kNoPullOut && !label.empty()) p.OutOneLine(kData[10], row, label);
        row += 4;
    };
    for (size_t i = 0; i < lines.size();) {
        if (lines[i].find("階") != std::string::npos) {
            if (storeyPrinted) p.EndPage();
            const float top = Kanamonotable(0);
            // The first rows under the head wherever the head stands.
            row = storeyPrinted ? 10.0f : std::max(18.0f, top + 8.0f);
            if (!storeyPrinted) printY_ = 0;
            storeyPrinted = true;
            p.OutOneLine(kData[1], row, lines[i]);
            row += 4;
            ++i;
            if (i >= lines.size()) break;
        }
        column(i);
        i += 10;
    }
    p.EndPage();
    p.SetHeadLineOff(-1);
    return static_cast<int16_t>(p.pageCount());
}

int16_t VQShd::DetailKanamonoPrint(int16_t, intptr_t, const std::string& title) {
    VqPrint& p = ChapterEngine();
    std::string shd;
    if (!title.empty()) ChapterTitle(title);
    p.SetFontSize(8);
    if (checkKanamono_ == 0) {
        p.OutOneLine(10, p.CurrentY() + 1, kNoHardwareChosen);
        ErrNgMsg(home::kPullOut, kNoHardwareChosen);
    }
    printY_ = p.CurrentY();
    const float top = Kanamonotable(1);
    float row = std::max(10.0f, top + 8.0f);
    auto tdu = [this](int16_t k, int16_t d, int16_t s, int32_t c, int16_t end) {
        return links_ ? links_->ColmTDU(k, d, s, c, end) : 0;
    };
    auto cv = [this](int16_t k, int16_t d, int32_t c) {
        return links_ ? links_->CV(k, d, c) : 0.0f;
    };
    auto cell = [&](int j, const std::string& upper, const std::string& lower) {
        p.AlignPrint(upper, kData[j - 1], row, kData[j], row + 4, kTopRight);
        p.AlignPrint(lower, kData[j - 1], row + 4, kData[j], row + 8, kTopRight);
    };
    auto label = [this](int32_t v) {
        if (v == 0) return std::string();
        int16_t index = 0;
        const std::string l = ShdName(v, index);
        return l == kNoPullOut ? std::string() : l;
    };
    for (int16_t k = gModel.StoreyCount; k >= gModel.FirstWoodStorey; --k) {
        if (row > p.PrintAreaY() - 30) {
            p.EndPage();
            Kanamonotable(1);
            row = 10;
        }
        p.OutOneLine(kData[1], row, std::to_string(k) + " 階");
        row += 4;
        EachUsedMemberWhile(kind::kColm, k, [&](int32_t c, const MemberRec& col) {
            const int32_t x1u = tdu(k, 2, 1, c, 2), x1d = tdu(k, 2, 1, c, 1);
            const int32_t x2u = tdu(k, 2, 2, c, 2), x2d = tdu(k, 2, 2, c, 1);
            const int32_t y1u = tdu(k, 1, 1, c, 2), y1d = tdu(k, 1, 1, c, 1);
            const int32_t y2u = tdu(k, 1, 2, c, 2), y2d = tdu(k, 1, 2, c, 1);
            if (row + 10 > p.PrintAreaY()) {
                p.EndPage();
                Kanamonotable(1);
                row = 10;
            }
            p.OutOneLine(kData[1], row, "No." + std::to_string(c));
            cell(2, "上", "下");
            cell(3, std::to_string(x1u), std::to_string(x1d));
            cell(4, std::to_string(x2u), std::to_string(x2d));
            cell(6, std::to_string(y1u), std::to_string(y1d));
            cell(7, std::to_string(y2u), std::to_string(y2d));
            // Vs of a direction; a brace top makes one value of both ends.
            int32_t vxU = std::max(x1u, x2u), vxL = std::max(x1d, x2d);
            int32_t vyU = std::max(y1u, y2u), vyL = std::max(y1d, y2d);
            const bool topX = cv(k, 2, c) == 3, topY = cv(k, 1, c) == 3;
            auto show = [&](int j, int32_t& up, int32_t lo, bool top) {
                if (!top) {
                    cell(j, std::to_string(up), std::to_string(lo));
                    return;
                }
                const int32_t m = std::max(up, lo);
                cell(j, (up >= lo ? "*" : "") + std::to_string(m),
                     (lo > up ? "*" : "") + std::to_string(lo));
                up = m;
            };
            show(5, vxU, vxL, topX);
            show(8, vyU, vyL, topY);
            std::string upLabel, loLabel;
            if (topX || topY) {
                const int32_t v = std::max({vxU, vxL, vyU, vyL});
                cell(9, "*" + std::to_string(v), "*" + std::to_string(v));
                upLabel = loLabel = label(v);
            } else {
                const int32_t u = std::max(vxU, vyU), l = std::max(vxL, vyL);
                cell(9, std::to_string(u), std::to_string(l));
                upLabel = label(u);
                loLabel = label(l);
            }
            if (k < gModel.StoreyCount && col.p1 > 0) upLabel = "(通柱)" + upLabel;
            if (k > gModel.FirstWoodStorey && col.p1 < 0) loLabel = "(通柱)" + loLabel;
            if (!upLabel.empty()) p.OutOneLine(kData[10], row, upLabel);
            if (!loLabel.empty()) p.OutOneLine(kData[10], row + 4, loLabel);
            row += 10;
            shd += ShdFileRecord(k, c, upLabel + "/" + loLabel);
            return true;
        });
    }
    p.EndPage();
    std::string error;
    if (!ShdWorkFileWrite(kShdFile, shd, error)) ErrNgMsg(home::kRun, error);
    return static_cast<int16_t>(p.pageCount());
}

std::string VQShd::KanamonoListStr() const {
    std::string out = VQmyLib::StrLenSet("略記号", 15) + "許容耐力 (" + " kN" + " ) " +
                      "  告示表三    使用金物" + kCrLf + kCrLf;
    for (int16_t i = 1; i <= count_; ++i) {
        const SigutiSpec& e = list_[static_cast<size_t>(i)];
        out += VQmyLib::StrLenSet(e.name, 15) + VQmyLib::ChrFormat(F(e.value, "0.00"), 10, 2) +
               std::string(5, ' ') + VQmyLib::ChrFormat(e.kubun, 8, 2) + std::string(6, ' ') +
               HardwareSpecColumn(e.siyou, 65, 44) + kCrLf;
    }
    return out + kCrLf + kCrLf;
}

int16_t VQShd::SigutiPrintOut(int16_t, intptr_t, const std::string& title) {
    ProjectData* doc = owner_ ? owner_ : printDoc_;
    const VQGene* gene = doc ? doc->Gene() : nullptr;
    const std::string file = gene ? RelPathToFull(gene->KanamonoFile()) : std::string();
    VqPrint& p = ChapterEngine();
    p.SetFontSize(9);
    if (!title.empty()) {
        p.PageMarker(title, p.CurrentY(), -1);
        p.OutOneLine(0, p.CurrentY(), Trimmed(title));
    } else {
        p.OneLinePrint("柱の引き抜きに対する検討");
    }
    p.OneLinePrint("");
    if (title.empty()) {
        p.OneLinePrint("柱頭柱脚接合部金物の仕様　[ 部材断面表 ]");
        p.OneLinePrint("");
    }
    // The list's capacities against the choice: what the choice adds first.
    std::string body = KanamonoListStr() + "・金物は、引き抜き力に 柱金物選択の余裕引き抜き力 " +
                       std::to_string(vtPlus_) + " N を加えた値を超える許容耐力のものを選ぶ。" +
                       kCrLf + kCrLf;
    const bool fileThere = !file.empty() && VQmyLib::ExistFile(file, false);
    body +=
        !kanamonoComment_.empty() || !fileThere ? kanamonoComment_ : VQmyLib::TexTFileRead(file);
    body = MarkToBreaks(body);
    if (doc && body.find("##") != std::string::npos)
        body = gene ? BetaFill(body, gene->beta2(), gene->beta1(), gene->beta3(), false)
                    : BetaFill(body, beta2_, beta1_, beta3_, false);
    body = Replace(body, "XY両方向とも引き抜き力が生じない柱は出力しない", "");
    // The list's header and the empty line under it over its rows.
    p.OutPutTable(0, p.CurrentY(), body, {{0, 2}});
    p.EndPage();
    return static_cast<int16_t>(p.pageCount());
}

namespace {

std::vector<const SigutiSpec*> NValueEntries(VQEJiku& jiku) {
    std::vector<const SigutiSpec*> v;
    for (int16_t i = 1; i <= jiku.SigutiCount(); ++i)
        if (const SigutiSpec* e = jiku.SigutiRecord(i)) v.push_back(e);
    return v;
}

}  // namespace

std::string VQEJiku::ZaiKanamonoStr() {
    const std::vector<const SigutiSpec*> entries = NValueEntries(*this);
    const NValueLayout layout = NValueLayoutOf(entries);
    std::string out = NValueHeading(layout);
    for (const SigutiSpec* e : entries) out += kCrLf + NValueEntry(*e, layout);
    return out;
}

int32_t VQEJiku::SigutiPrintOut(int16_t, intptr_t, std::string& title) {
    VqPrint& p = ChapterEngine();
    if (p.CurrentMaxY() > 120) p.EndPage();
    if (title.empty()) title = "8. 仕口金物の仕様";
    p.PageMarker(title, 0, -1);
    p.PushFont(p.FontName(), 9, 0);
    p.OutOneLine(0, p.CurrentMaxY(), title);
    const std::vector<const SigutiSpec*> entries = NValueEntries(*this);
    const NValueLayout layout = NValueLayoutOf(entries);
    for (const std::string& l : {std::string(), std::string()}) p.OneLinePrint(l);
    // The header and the empty lines under it over the rows.
    p.BlockStart(p.PrintY(), p.PrintY() + 3 * p.CRheight());
    for (const std::string& l : {NValueHeading(layout), std::string(), std::string()})
        p.OneLinePrint(l);
    for (const SigutiSpec* e : entries) p.OutPutBox(0, p.CurrentY(), NValueEntry(*e, layout));
    p.OneLinePrint("");
    // The N values are bounds "以下"; the choice adds the spare force first.
    const int32_t margin = NValueMargin();
    p.OneLinePrint("・金物は、Ｎの値に 柱金物選択の余裕引き抜き力 " + std::to_string(margin) + " N ( " +
                   std::to_string(margin) + " / 5300 = " + F(static_cast<float>(margin / 5300.0), "0.000") +
                   " ) を加えた値を超えるＮの値のものを選ぶ。");
    p.OneLinePrint("");
    p.OneLinePrint("");
    std::string text = "Ｎの値が 5.6 を超える場合は、許容耐力が N x 5.3 以上となる金物を使用する。";
    if (!kanamonoComment_.empty()) {
        text = MarkToBreaks(kanamonoComment_);
        if (ProjectData* doc = owner_ ? owner_ : printDoc_) {
            const VQGene* gene = doc->Gene();
            if (gene)
                text = BetaFill(text, gene->beta1(), gene->beta2(), gene->beta3(), true);
            else if (shd_)
                text = BetaFill(text, shd_->beta1(), shd_->beta2(), shd_->beta3(), true);
        }
    }
    p.OutPutBox(0, p.CurrentY(), text);
    p.PopFont();
    p.EndPage();
    return p.pageCount();
}

}  // namespace zel
