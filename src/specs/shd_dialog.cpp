/*
 * Moves the hardware options between text boxes, the hardware object and the general items, and
 * runs the print that uses them. Showing reads the object first and lets the general items
 * override it; storing goes the other way, through the object into the general items. Printing
 * stores first, then checks the stored β values against the design rules, and opens a print job
 * only if all pass.
 */
#include "specs/shd_dialog.h"

#include <cmath>
#include <cstdlib>
#include <sstream>
#include <utility>

#include "common/jobmsg.h"
#include "common/report_chapter.h"
#include "common/vqerror.h"
#include "print/chapter_job.h"
#include "project/design_rules.h"
#include "project/vqgene.h"
#include "specs/vqshd.h"

namespace zel {

namespace {
// The stream's default six digits hide the float's rounding error: 0.8f widened to double still
// shows as 0.8.
std::string Text(double v) {
    std::ostringstream s;
    s << v;
    return s.str();
}
}  // namespace

bool ShdNumber(const std::string& text, double& value) {
    const char* begin = text.c_str();
    while (*begin == ' ') ++begin;
    if (!*begin) return false;
    char* end = nullptr;
    const double v = std::strtod(begin, &end);
    while (end && *end == ' ') ++end;
    // The whole box must be one finite number: " 1.5 " passes, while "1.5kN", blanks alone or
    // 1e999 fail and leave value untouched.
    if (end == begin || (end && *end) || !std::isfinite(v)) return false;
    value = v;
    return true;
}

ShdOptions ShdOptionsShow(const VQShd& shd, const VQGene* gene) {
    ShdOptions o;
    o.kanamono = shd.CheckKanamono() != 0;
    o.vl = shd.CheckVL() != 0;
    o.beta1 = Text(shd.beta1());
    o.beta2 = Text(shd.beta2());
    o.beta3 = Text(shd.beta3());
    o.plus = Text(shd.VtPlus());
    // The spare force and the vl switch have no counterpart here and stay as the object gave them.
    if (gene) {
        o.kanamono = gene->KanamonoCheck() != 0;
        o.beta1 = Text(gene->beta1());
        o.beta2 = Text(gene->beta2());
        o.beta3 = Text(gene->beta3());
    }
    return o;
}

void ShdOptionsStore(VQShd& shd, VQGene* gene, const ShdOptions& o) {
    const int16_t check = o.kanamono ? int16_t{1} : int16_t{0};
    shd.CheckKanamono(check);
    shd.CheckVL(o.vl ? int16_t{1} : int16_t{0});
    double v = 0;
    if (ShdNumber(o.beta1, v)) shd.beta1(static_cast<float>(v));
    if (ShdNumber(o.beta2, v)) shd.beta2(static_cast<float>(v));
    if (ShdNumber(o.beta3, v)) shd.beta3(static_cast<float>(v));
    // The limit keeps the rounded value within 32 bits; 499.6 is stored as 500.
    if (ShdNumber(o.plus, v) && std::fabs(v) < 2e9)
        shd.VtPlus(static_cast<int32_t>(std::lround(v)));
    if (!gene) return;
    gene->KanamonoCheck(check);
    // Copied from the object rather than the boxes, so an unreadable box hands on the object's
    // kept value.
    gene->beta1(shd.beta1());
    gene->beta2(shd.beta2());
    gene->beta3(shd.beta3());
}

std::string ShdCaption(int16_t method) {
    std::string c = "柱接合金物の計算";
    if (method == 0) c += " <標準計算法で検討>";
    if (method == 1) c += " <詳細計算法で検討>";
    return c;
}

bool ShdPrintJob(VQShd& shd, VQGene* gene, const ShdOptions& o, intptr_t window,
                 std::shared_ptr<ProgressTarget> progress) {
    if (VQError* e = ErrCollector()) e->SetCaption("金物計算");
    JobMsgStart(std::move(progress));
    ShdOptionsStore(shd, gene, o);
    // The factors the general items would refuse are not printed with.
    bool refused = false;
    const std::pair<DesignItem, float> betas[] = {{DesignItem::kBeta1, shd.beta1()},
                                                  {DesignItem::kBeta2, shd.beta2()},
                                                  {DesignItem::kBeta3, shd.beta3()}};
    // Runs through all three factors, so each refused one is reported before the print is given
    // up; the options stay stored.
    for (const auto& [item, value] : betas) {
        const DesignRule r = DesignRuleOf(item);
        if (r.Accepts(DesignValueOf(value))) continue;
        ErrFatalMsg(home::kRun, r.Finding(DesignValueOf(value)), "金物計算");
        refused = true;
    }
    if (refused) {
        JobMsgEnd();
        return false;
    }
    // An unset hook or a result above 10 counts as not opened.
    bool opened = ChapterJobOpen && ChapterJobOpen(-1, window, "金物計算") <= 10;
    // The negative start page marks a print of the dialog's own. In the standard method the empty
    // title also puts the hardware specifications before the table.
    if (opened) shd.PrintOut(-1, window, "", 0);
    JobMsgEnd();
    return opened;
}

}  // namespace zel
