// Column-joint hardware. Owned by the project document; its setters
// of project data mark the document changed. The hardware list holds the
// same records as the project's joint-hardware specification list; Calc
// chooses the hold-down hardware of every column by its pull-out force.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "project/doc_property.h"
#include "walls/spec_records.h"

namespace zel {

class HardwareLinks;

// Work files of the hardware selection in the work folder.
inline constexpr const char* kShdCalcFile = "SHDCalc.100";
inline constexpr const char* kShdFile = "SHD.100";
// One record of SHD.100: storey and column printed as numbers with a sign
// place and a trailing blank, then the label and CR LF.
std::string ShdFileRecord(int16_t storey, int32_t column, const std::string& label);
// Writes a work file of the work folder whole in CP932, or leaves it as it
// was and says which file and why.
bool ShdWorkFileWrite(const char* name, const std::string& text, std::string& error);
// A hardware text of the database set in a column of the hardware
// tables: each part between line-break marks wrapped at `width` bytes, every
// line after the first indented by `indent` blanks to the column.
std::string HardwareSpecColumn(const std::string& text, int width, int indent);

// The pull-out force Vt (N) of every column by column, slot 1..2 and
// storey, of the last hardware run; 0 outside.
class ColmVtTableData {
public:
    void Reset(int32_t columns, int16_t firstStorey, int16_t storeys);
    int32_t Get(int32_t column, int16_t slot, int16_t storey) const;
    void Set(int32_t column, int16_t slot, int16_t storey, int32_t vt);

private:
    int32_t columns_ = 0;
    int16_t first_ = 1, storeys_ = 0;
    std::vector<int32_t> v_;
    int Index(int32_t column, int16_t slot, int16_t storey) const;
};
inline ColmVtTableData ColmVtTable;

// The chapter's line (and the finding) where automatic selection is off.
inline constexpr const char* kNoHardwareChosen =
    "金物自動選定をしない設定のため、柱の接合部金物は選定していません。";

class VQShd {
public:
    explicit VQShd(ProjectData* owner = nullptr) : owner_(owner) {}
    // The objects the calculation asks; none: every force 0.
    void Links(HardwareLinks* links) { links_ = links; }
    HardwareLinks* Links() const { return links_; }
    // An editor's own list belongs to no document, but its chapter still
    // takes the β values and the comment file of the open project's
    // general items from this one.
    void PrintDocument(ProjectData* doc) { printDoc_ = doc; }

    // Chooses the hardware of every column: the standard method (1 done,
    // 0 failed) or, when the design condition asks for it, the detailed
    // method's result. The switches and β come from the general items.
    int16_t Calc(int16_t msgFlag);
    // The label of the hardware for a pull-out force Vt (N) and its list
    // entry (0 none): "" when hardware is not chosen, the line-break
    // placeholder without pull-out, "      +" beyond the largest entry.
    std::string ShdName(int32_t vt, int16_t& index);
    // ---- the chapters (into the report's open job; the page count) ----
    // The table of the method the design condition names (1 detailed, 0
    // standard); nothing for another. The output type is not used.
    int16_t PrintOut(int16_t startPage, intptr_t hWnd, const std::string& title, int16_t outType);
    // Pull-out forces and hardware of every column from SHDCalc.100 (after
    // a fresh Calc); nothing without the file. Without a title the hardware
    // used comes first.
    int16_t StdKanamonoPrint(int16_t startPage, intptr_t hWnd, const std::string& title);
    // Column-top and column-base forces of the detailed method with the
    // hardware of each end; writes SHD.100.
    int16_t DetailKanamonoPrint(int16_t startPage, intptr_t hWnd, const std::string& title);
    // The heading row and column rules of the table; its top y.
    float Kanamonotable(int16_t outType);
    // The hardware list with the placement comment (or the comment file).
    int16_t SigutiPrintOut(int16_t startPage, intptr_t hWnd, const std::string& title);
    // The hardware list as a text table.
    std::string KanamonoListStr() const;
    // The switches and β of the general items.
    void GeneKanamonoGet();

    // 1 after a completed standard run; any write clears it.
    int16_t CalcFlag() const { return calcFlag_; }
    void CalcFlag(int16_t) { calcFlag_ = 0; }
    // The method of the last Calc: 0 standard, 1 detailed.
    int16_t Method() const { return method_; }
    // Whether a bearing wall had a one-sided brace at the last Calc.
    int16_t BraceFlag() const { return braceFlag_; }

    ZEL_DOC_PROP(int16_t, CheckKanamono, checkKanamono_)
    ZEL_DOC_PROP(int16_t, CheckVL, checkVL_)
    float beta1() const { return beta1_; }
    void beta1(float v) { beta1_ = v; }
    float beta2() const { return beta2_; }
    void beta2(float v) { beta2_ = v; }
    float beta3() const { return beta3_; }
    void beta3(float v) { beta3_ = v; }

    // Result of the last standard run: the column with the largest pull-out
    // of the first timber storey and that pull-out (N, negative); 0 none.
    int16_t MaxVtColmNo() const { return maxVtColmNo_; }
    float MaxVt() const { return maxVt_; }
    // Spare pull-out force added before the hardware is chosen (N).
    ZEL_DOC_PROP(int32_t, VtPlus, vtPlus_)
    // The SHD value: column number, largest pull-out, spare force; a missing
    // or unreadable field keeps its value.
    void ShdDataRead(const std::string& value);

    // ---- hardware list ----
    // Field orders of an entry line: type 1 the joint-hardware list file
    // (short name, N value, capacity, class, spec); any other type the older
    // project lines (spec, short name, capacity [, N value, class]).
    static constexpr int16_t kJointFileOrder = 1;
    // Appends one entry; a line of neither 3 nor 5 fields (5 only in the
    // file order) is ignored.
    void KanamonoAdd(const std::string& line, int16_t type);
    // Sets entry index (1..count) from split fields.
    void KanamonoListSet(int16_t index, const std::vector<std::string>& fields, int16_t type);
    // Replaces the list by the lines, in the file order.
    void KanamonoReset(const std::vector<std::string>& lines);
    int16_t KanamonoCount() const { return count_; }
    void CountClear() { count_ = 0; }
    // Entry getters give "" or 0 outside 1..count; the setters ignore such
    // an index.
    std::string KanamonoSiyou(int16_t index) const;
    void KanamonoSiyou(int16_t index, const std::string& text);
    std::string KanamonoKubun(int16_t index) const;
    void KanamonoKubun(int16_t index, const std::string& text);
    std::string KanamonoKigou(int16_t index) const;
    void KanamonoKigou(int16_t index, const std::string& text);
    float KanamonoValue(int16_t index) const;
    void KanamonoValue(int16_t index, float value);

    // The placement comment: given and returned with real line breaks,
    // kept (and saved) with the placeholder.
    std::string KanamonoComment() const;
    void KanamonoComment(const std::string& text);
    // The SHD line.
    void Save(std::string& out) const;
    // The VTKANAMONOCOMMENT line, also for an empty comment.
    void KanamonoCommentSave(std::string& out) const;

private:
    SigutiSpec* Entry(int16_t index);
    int16_t StdShdCalc(int16_t msgFlag);
    void ChapterTitle(const std::string& title);
    const SigutiSpec* Entry(int16_t index) const;

    ProjectData* owner_;
    ProjectData* printDoc_ = nullptr;
    HardwareLinks* links_ = nullptr;
    int16_t checkKanamono_ = 1, checkVL_ = 0;
    float beta1_ = 0.5f, beta2_ = 0.8f, beta3_ = 1.0f;
    int16_t calcFlag_ = 0, method_ = 0, braceFlag_ = 0;
    // Where the table's heading goes (the printers keep it between rows).
    float printY_ = 0;
    int16_t maxVtColmNo_ = 0;
    float maxVt_ = 0;
    int32_t vtPlus_ = 500;
    std::vector<SigutiSpec> list_{SigutiSpec{}};  // 1..count, slot 0 unused
    int16_t count_ = 0;
    std::string kanamonoComment_;
};

}  // namespace zel
