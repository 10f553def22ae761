// Column-joint hardware. Owned by the project document; its setters
// of project data mark the document changed. The hardware list holds the
// same records as the project's joint-hardware specification list; the
// selection itself comes with its own work.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "project/doc_property.h"
#include "walls/spec_records.h"

namespace zel {

class VQShd {
public:
    explicit VQShd(ProjectData* owner = nullptr) : owner_(owner) {}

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
    const SigutiSpec* Entry(int16_t index) const;

    ProjectData* owner_;
    int16_t maxVtColmNo_ = 0;
    float maxVt_ = 0;
    int32_t vtPlus_ = 500;
    std::vector<SigutiSpec> list_{SigutiSpec{}};  // 1..count, slot 0 unused
    int16_t count_ = 0;
    std::string kanamonoComment_;
};

}  // namespace zel
