/*
 * Turns the typed roof number, level, pitches, base level and thickness into ridge lines and holds
 * them until the opening command fetches them. FormLoad must run first, because the number typed
 * is checked against the roof count it stores. Creating the lines finds a rectangle, from one roof
 * or from the outline of the whole level, passes it to MuneAutoMake and checks the resulting
 * levels. The line count doubles as the answer of the dialog.
 */
#include "editor/mune_form.h"

#include <algorithm>
#include <cmath>

#include "common/numrules.h"
#include "document/vqdezedado.h"
#include "editor/mune_make.h"
#include "loads/derived_values.h"
#include "loads/roof_checks.h"
#include "model/cadfunc.h"
#include "model/model_store.h"
#include "model/outline.h"
#include "model/wooddata.h"
#include "platform/platform.h"
#include "project/vqgene.h"

namespace zel {

namespace {

// Null without a document; the callers then use 0 for the pitch and the eaves height.
VQGene* Gene() {
    VQdezeDado* doc = Document();
    return doc ? doc->Gene() : nullptr;
}

int16_t WholeNumber(const std::string& text) { return static_cast<int16_t>(Int(Val(text))); }

}  // namespace

void MuneForm::FormLoad(int16_t level) {
    txtKai = std::to_string(level);
    // A negative count is taken as no roofs, which leaves only the whole-level entry in the
    // choice.
    roofCount_ = static_cast<int16_t>(std::max<int32_t>(MemberCount(kind::kEyane, level), 0));
    lblMax = roofCount_ > 0 ? std::to_string(level) + " 階 MaxN = " + std::to_string(roofCount_)
                            : std::string();
    cmbERoof.assign(1, "全体");
    VQGene* gene = Gene();
    int chosen = 0;
    for (int16_t i = 1; i <= roofCount_; ++i) {
        cmbERoof.push_back("No. " + std::to_string(i));
        MemberRec roof;
        // Once a roof is chosen the loop goes on only to fill the list. If none has a listed
        // finish, chosen stays 0, the entry for the whole level.
        if (chosen != 0 || MemberGet(kind::kEyane, level, i, roof) == 0) continue;
        const auto finish = static_cast<int16_t>(RoundHalfEvenF(roof.p1, 0));
        if (FinishDamyIndex(kind::kEyane, finish, gene) > 0) chosen = i;
    }
    cmbERoof_Click(chosen);
    muneCount_ = 0;
    lines_.clear();
    const std::string pitch = ShortestText(gene ? gene->Yanekoubai() : 0.0f);
    txtSlope.fill(pitch);
}

void MuneForm::cmbERoof_Click(int index) {
    cmbIndex = index;
    txtNo = std::to_string(index);
}

// Zero is accepted on purpose: RoofFormClassify treats a side with pitch 0 as one that does not
// slope.
bool MuneForm::SlopeAccepted(const std::string& text) { return !(Val(text) < 0); }

bool MuneForm::cmdMune_Click() {
    // The old result is dropped before the checks, so a refused press cannot leave earlier lines
    // to be fetched.
    muneCount_ = 0;
    lines_.clear();
    const int16_t n = WholeNumber(txtNo);
    const int16_t level = WholeNumber(txtKai);
    if (n < 0 || n > roofCount_) {
        MsgBox("屋根の指定番号が不適当です。", kOkOnly | kExclamation);
        return false;
    }
    if (level <= 0) {
        MsgBox("屋根の階の指定が不適当です。", kOkOnly | kExclamation);
        return false;
    }
    SidePitches pitches;
    for (size_t i = 0; i < 4; ++i) pitches[i] = static_cast<float>(Val(txtSlope[i]));

    MemberRec lower, side;
    bool rectangle = true;
    if (n > 0) {
        MemberRec roof;
        MemberGet(kind::kEyane, level, n, roof);
        // A single roof is taken as the rectangle between its two corners: lower is its edge at
        // y1, side its edge at x1.
        lower.x1 = roof.x1;
        lower.y1 = lower.y2 = roof.y1;
        lower.x2 = roof.x2;
        side.x1 = side.x2 = roof.x1;
        side.y1 = roof.y1;
        side.y2 = roof.y2;
    } else {
        // The outline of every seismic roof of the level: four edges. Its
        // lowest X edge and leftmost Y edge give the rectangle.
        SegmentList outline;
        rectangle = EYaneOutlineMake(level, outline, -1) == 4;
        bool haveLower = false, haveSide = false;
        for (MemberRec e : outline) {
            // Each edge is a copy, so ordering its ends leaves the outline unchanged. A result of
            // 2 is handled as an X edge and 1 as a Y edge.
            const int16_t d = MemberOrder(e, 0);
            if (d == 2 && (!haveLower || e.y1 < lower.y1)) {
                lower = e;
                haveLower = true;
            } else if (d == 1 && (!haveSide || e.x1 < side.x1)) {
                side = e;
                haveSide = true;
            }
        }
        rectangle = rectangle && haveLower && haveSide;
    }
    const float r = static_cast<float>(Val(txtLx));
    const float t = static_cast<float>(Val(txtAtumi));
    // A count of 0 with real width and depth, as from a negative pitch, does not bring up the
    // rectangle message below; the dialog hides without lines.
    if (rectangle) muneCount_ = MuneAutoMake(lower, side, pitches, r, lines_, Check1, t);
    // Without width or depth there is no roof to make lines for.
    if (!rectangle ||
        (muneCount_ == 0 && (ZeroAt(lower.x2 - lower.x1, 3) || ZeroAt(side.y2 - side.y1, 3)))) {
        muneCount_ = 0;
        MsgBox("軒先が矩形でないものは作成できません。", kOkOnly | kExclamation);
        return false;
    }

    VQGene* gene = Gene();
    const float eaves = gene ? gene->NokiHei() : 0.0f;
    for (const MemberRec& l : lines_) {
        std::string found = MuneLevelCheck(level, l.p1, eaves, 1);
        // The second end needs its own check only when its level differs from the first.
        if (found.empty() && l.p2 != l.p1) found = MuneLevelCheck(level, l.p2, eaves, 1);
        if (found.empty()) continue;
        // The first level refused discards the whole set, yet the function still returns true and
        // the dialog hides. The reader then gets no lines.
        muneCount_ = 0;
        lines_.front().x1 = 0;
        MsgBox(found, kOkOnly | kExclamation);
        break;
    }
    return true;
}

void MuneForm::cmdClose_Click() {
    txtNo.clear();
    // The value -1 tells closing apart from a run that made no lines, which leaves 0.
    muneCount_ = -1;
}

float MuneForm::Roofslope(int i) const {
    return i >= 0 && i < 4 ? static_cast<float>(Val(txtSlope[static_cast<size_t>(i)])) : 0.0f;
}

float MuneForm::Level() const { return static_cast<float>(Val(txtLx)); }

int16_t MuneForm::RoofNo() const { return WholeNumber(txtNo); }

int32_t MuneForm::MuneLinesGet(std::vector<MemberRec>& out) const {
    // The output is emptied first, so a result of 0 always comes with an empty list.
    out.clear();
    if (muneCount_ <= 0 || lines_.empty() || lines_.front().x1 == 0) return 0;
    out = lines_;
    return muneCount_;
}

}  // namespace zel
