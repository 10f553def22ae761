// The hold-down hardware of every column by its pull-out force (standard
// method), the hand-over to the detailed method, the hardware label of a
// force and the work files SHDCalc.100 and SHD.100.
#include <algorithm>
#include <string>

#include "common/app_folders.h"
#include "common/fileio.h"
#include "common/jobmsg.h"
#include "common/numrules.h"
#include "common/report_chapter.h"
#include "common/vqerror.h"
#include "common/vqmylib_files.h"
#include "common/vqmylib_text.h"
#include "loads/derived_values.h"
#include "loads/work_files.h"
#include "model/model_store.h"
#include "model/outline_loops.h"
#include "model/wooddata.h"
#include "platform/encoding.h"
#include "platform/platform.h"
#include "project/project_data.h"
#include "project/vqgene.h"
#include "specs/hardware_links.h"
#include "specs/vqshd.h"
#include "walls/outline_beta.h"

namespace zel {

namespace {

constexpr const char* kCrLf = "\r\n";
// Label of a column without pull-out. The print methods compare against their own copy of this
// character to leave the hardware cell blank, so both definitions must stay equal.
constexpr const char* kNoPullOut = "`";

// A whole number as the old print statement writes it: a sign place and a
// trailing blank.
std::string PrintNumber(int32_t v) { return (v < 0 ? "" : " ") + std::to_string(v) + " "; }

int32_t ColumnCapacity() {
    MemberArray a;
    // A negative result becomes 0, which leaves the table empty and the column loop without a
    // pass.
    return std::max<int32_t>(0, MemberArrayGet(kind::kColm, a, 0));
}

}  // namespace

bool ShdWorkFileWrite(const char* name, const std::string& text, std::string& error) {
    const std::string path = VQmyLib::MkFullPathName(WorkFolder, name);
    const Conversion c = Utf8ToCp932(text);
    // The text is converted before anything is written, so a character CP932 cannot hold leaves an
    // earlier work file as it was.
    if (!c.ok) {
        error = path + " : CP932 に変換できない文字があります。";
        return false;
    }
    return WriteScratchFile(path, c.text, &error);
}

std::string ShdFileRecord(int16_t storey, int32_t column, const std::string& label) {
    return PrintNumber(storey) + PrintNumber(column) + label + kCrLf;
}

// Position in the flat table, or -1 outside it; Get and Set have no other bounds check, so Get
// answers 0 there and Set drops the value.
int ColmVtTableData::Index(int32_t column, int16_t slot, int16_t storey) const {
    if (column < 1 || column > columns_ || slot < 1 || slot > 2 || storey < first_ ||
        storey > storeys_)
        return -1;
    // Columns run fastest, then slots, then storeys: with 10 columns and first storey 1, column 3
    // in slot 1 of storey 2 is (1 * 2 + 0) * 10 + 2 = 22.
    return ((storey - first_) * 2 + (slot - 1)) * columns_ + (column - 1);
}

void ColmVtTableData::Reset(int32_t columns, int16_t firstStorey, int16_t storeys) {
    columns_ = std::max<int32_t>(0, columns);
    first_ = firstStorey;
    storeys_ = storeys;
    const int n = storeys >= firstStorey ? (storeys - firstStorey + 1) * 2 * columns_ : 0;
    v_.assign(static_cast<size_t>(n), 0);
}

int32_t ColmVtTableData::Get(int32_t column, int16_t slot, int16_t storey) const {
    const int i = Index(column, slot, storey);
    return i < 0 ? 0 : v_[static_cast<size_t>(i)];
}

void ColmVtTableData::Set(int32_t column, int16_t slot, int16_t storey, int32_t vt) {
    const int i = Index(column, slot, storey);
    if (i >= 0) v_[static_cast<size_t>(i)] = vt;
}

void VQShd::GeneKanamonoGet() {
    const VQGene* g = owner_ ? owner_->Gene() : nullptr;
    // Without general items the switch and the β values held so far stay in force.
    if (!g) return;
    checkKanamono_ = g->KanamonoCheck();
    beta1_ = g->beta1();
    beta2_ = g->beta2();
    beta3_ = g->beta3();
}

int16_t VQShd::Calc(int16_t msgFlag) {
    GeneKanamonoGet();
    method_ = owner_ ? owner_->CalcCondition_Kanamono() : int16_t{0};
    braceFlag_ = BraceHoukouExist();
    // Cleared before the method is chosen, so no force of an earlier calculation survives, even
    // when neither method runs.
    ColmVtTable.Reset(ColumnCapacity(), gModel.FirstWoodStorey, gModel.StoreyCount);
    if (method_ == 0) return StdShdCalc(msgFlag);
    if (method_ == 1) return links_ ? links_->DetailedCalc(-1, msgFlag, "") : int16_t{0};
    return 0;
}

std::string VQShd::ShdName(int32_t vt, int16_t& index) {
    index = 0;
    if (checkKanamono_ == 0) return "";
    const double need = static_cast<double>(vt) + vtPlus_;
    // The spare force alone calls for no hardware: a vt of 0 with 500 N to spare still counts as
    // no pull-out.
    if (need <= 0 || vt <= 0) return kNoPullOut;
    for (int16_t i = 1; i <= count_; ++i) {
        // Capacity in kN as a single, times 1000 as a single.
        const float capacity = list_[static_cast<size_t>(i)].value * 1000.0f;
        // The first entry above the need wins, so the weakest sufficient one is found only in a
        // list sorted by rising capacity. With vt 9500 and 500 spare the need is 10000, and an
        // entry of 10.0 kN is passed over because equality is not enough.
        if (capacity > need) {
            index = i;
            return list_[static_cast<size_t>(i)].name;
        }
    }
    // index is still 0 here, which tells this overflow label from a chosen entry.
    if (ErrCollector())
        ErrNgMsg(home::kPullOut, "登録されている最大引き抜き金物を超える引き抜きを生じる柱がある。");
    return "      +";
}

int16_t VQShd::StdShdCalc(int16_t) {
    std::vector<int32_t> gp2;
    if (!TotalFileRead(VQmyLib::MkFullPathName(WorkFolder, "GP2.100"), gp2)) {
        MsgBox("鉛直方向軸力が算定されていません。", kOkOnly + kCritical);
        return 0;
    }
    // Without links every force reads as 0, so each column ends up with no pull-out.
    auto ln = [this](int16_t k, int32_t i) { return links_ ? links_->ColmLN(13, k, i) : 0; };
    auto vn = [this](int16_t c, int16_t k, int16_t d, int32_t i) {
        return links_ ? links_->ColmVN(c, k, d, i) : 0;
    };
    const int32_t capacity = ColumnCapacity();
    std::string calcText, shdText;
    std::string title = JobMsg0Get();
    if (title.empty()) title = "柱引き抜き金物選定";
    int32_t minVt = 0;
    int16_t minNo = 0;
    for (int16_t k = gModel.StoreyCount; k >= gModel.FirstWoodStorey; --k) {
        // The first storey from the top without such members ends the whole run; the storeys below
        // it get no lines and keep 0 in the table.
        if (MemberCount(kind::kEwall, k) <= 0) break;
        PointList outline;
        KaiOutlineMake(k, outline);
        float cx = 0, cy = 0, perimeter = 0;
        const float area =
            outline.pts.empty() ? 0.0f : PolygonAreaCentroid(outline, cx, cy, perimeter);
        const int16_t orientation = area < 0 ? 1 : -1;
        // StdKanamonoPrint recognises a new storey by the 階 in this line and starts a new table
        // there.
        calcText += " " + std::to_string(k) + "階" + kCrLf;
        for (int32_t i = 1; i <= capacity; ++i) {
            MemberRec c;
            // Columns are taken as stored without gaps: the first missing or empty one ends the
            // storey.
            if (!MemberGet(kind::kColm, k, i, c) || IsEmptySlot(c.x1)) break;
            JobMsgShow(title, " " + std::to_string(k) + "階  ",
                       "柱     No. " + std::to_string(capacity) + " <--- " + std::to_string(i));
            const int32_t g = vn(1, k, 2, i), l = vn(1, k, 1, i);
            // Unless the brace direction matters, the opposite load is the same force with its
            // sign turned, and only one case is fetched.
            const int32_t m = braceFlag_ ? vn(2, k, 2, i) : -g;
            const int32_t o = braceFlag_ ? vn(2, k, 1, i) : -l;
            const VQGene* gene = owner_ ? owner_->Gene() : nullptr;
            const float beta =
                gene ? WallBetaByPosition(*gene, outline, c.x1, c.y1, orientation) : 0.0f;
            // The lowest axial force, sign turned, is the largest uplift; the long-term load then
            // holds it down. With g = -12000, l = 8000 and no brace case, m = 12000 and o = -8000,
            // so vs = 12000; a vl of 5000 leaves vt = 7000.
            const int32_t vs = -std::min({g, m, l, o});
            const int32_t vl = ln(k, i);
            const int32_t vt = vs - vl;
            // Keeps the most negative vt of the lowest wood storey and, on a tie, the first
            // column. If none is below 0, both the value and the column number stay 0.
            if (k == gModel.FirstWoodStorey && vt < minVt) {
                minVt = vt;
                minNo = static_cast<int16_t>(i);
            }
            int16_t entry = 0;
            std::string label = checkKanamono_ != 0 ? ShdName(vt, entry) : std::string();
            // A column with negative p1 is marked as a through column and enters the table as 0,
            // while the work file still shows its calculated vt.
            if (c.p1 < 0) {
                label = "(通柱)" + label;
                ColmVtTable.Set(i, 1, k, 0);
            } else {
                ColmVtTable.Set(i, 1, k, vt);
            }
            // Ten lines per column: number, β, seven forces, label. StdKanamonoPrint reads them by
            // position and steps by ten, so a line added or moved here has to be matched there.
            calcText += "No. " + std::to_string(i) + kCrLf;
            calcText += VQmyLib::ValFormat(beta, "0.0", 0, 0) + kCrLf;
            for (int32_t v : {-g, -m, -l, -o, vs, vl, vt}) calcText += std::to_string(v) + kCrLf;
            calcText += label + kCrLf;
            shdText += ShdFileRecord(k, i, label);
        }
    }
    std::string error;
    if (!ShdWorkFileWrite(kShdCalcFile, calcText, error) ||
        !ShdWorkFileWrite(kShdFile, shdText, error)) {
        ErrFatalMsg(home::kRun, error, "エラーメッセージ");
        return 0;
    }
    // Reached only with both files written; after a failure the flag and the extreme value keep
    // their former state, though ColmVtTable is already refilled.
    calcFlag_ = 1;
    maxVt_ = static_cast<float>(minVt);
    maxVtColmNo_ = minNo;
    return 1;
}

}  // namespace zel
