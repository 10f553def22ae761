/*
 * Keeps the joint hardware as a list counted from 1, together with the three values of the SHD
 * line and the placement comment, and writes the latter two as project-file lines. Entry lines
 * pass through KanamonoAdd, which checks the field count and appends an empty entry, and then
 * KanamonoListSet, which assigns the fields in the order named by the type. The single-field
 * getters and setters go through Entry, so an index outside the count reads as empty or zero and
 * writes nothing.
 */
#include "specs/vqshd.h"

#include <cmath>

#include "common/numrules.h"
#include "project/project_file.h"
#include "specs/spec_fields.h"

namespace zel {

void VQShd::ShdDataRead(const std::string& value) {
    if (value.empty()) return;
    const std::vector<std::string> f = SplitFields(value);
    // The range is tested before the cast, since converting a value the integer type cannot hold
    // is undefined. A refused field leaves its member as it was, and the other fields are still
    // read.
    if (const auto v = FieldNumberIf(f, 0); v && std::fabs(*v) <= 32767)
        maxVtColmNo_ = static_cast<int16_t>(RoundHalfEven(*v));
    if (const auto v = FieldNumberIf(f, 1); v && std::fabs(*v) <= 3.4e38)
        maxVt_ = static_cast<float>(*v);
    if (const auto v = FieldNumberIf(f, 2); v && std::fabs(*v) <= 2147483647.0)
        vtPlus_ = static_cast<int32_t>(RoundHalfEven(*v));
    DocumentChanged(owner_);
}

void VQShd::Save(std::string& out) const {
    out += "SHD =" + std::to_string(maxVtColmNo_) + "," + ShortestText(maxVt_) + "," +
           std::to_string(vtPlus_) + "\r\n";
}

void VQShd::KanamonoCommentSave(std::string& out) const {
    // Written in the stored form, with line breaks as marks, so that the comment stays on one
    // line.
    out += "VTKANAMONOCOMMENT =" + kanamonoComment_ + "\r\n";
}

std::string VQShd::KanamonoComment() const { return MarkToBreaks(kanamonoComment_); }

void VQShd::KanamonoComment(const std::string& text) {
    kanamonoComment_ = BreaksToMark(text);
    DocumentChanged(owner_);
}

// The pointer is into the vector: KanamonoAdd may resize it, so do not keep one across an add.
SigutiSpec* VQShd::Entry(int16_t index) {
    return index >= 1 && index <= count_ ? &list_[static_cast<size_t>(index)] : nullptr;
}

const SigutiSpec* VQShd::Entry(int16_t index) const {
    return index >= 1 && index <= count_ ? &list_[static_cast<size_t>(index)] : nullptr;
}

void VQShd::KanamonoAdd(const std::string& line, int16_t type) {
    if (line.empty() || count_ >= INT16_MAX) return;
    const std::vector<std::string> f = SplitFields(line);
    if (f.size() != 5 && (f.size() != 3 || type == kJointFileOrder)) return;
    ++count_;
    // A new entry starts empty: nothing of an entry cleared before shows through.
    list_.resize(static_cast<size_t>(count_) + 1);
    // After a reset the vector can still hold old entries, and resize keeps those in range;
    // without this a three-field line would inherit the old kubun.
    list_[static_cast<size_t>(count_)] = SigutiSpec{};
    KanamonoListSet(count_, f, type);
}

void VQShd::KanamonoListSet(int16_t index, const std::vector<std::string>& f, int16_t type) {
    SigutiSpec* e = Entry(index);
    if (!e || (f.size() != 3 && f.size() != 5)) return;
    if (type == kJointFileOrder) {
        if (f.size() != 5) return;
        e->name = f[0];
        e->nValue = specfield::Num(f[1]);
        e->value = specfield::Num(f[2]);
        e->kubun = f[3];
        e->siyou = f[4];
        return;
    }
    e->siyou = f[0];
    e->name = f[1];
    e->value = specfield::Num(f[2]);
    if (f.size() == 5) {
        e->nValue = specfield::Num(f[3]);
        e->kubun = f[4];
    } else {
        // Three fields carry no N value, so -1 is stored; kubun is left untouched.
        e->nValue = -1;
    }
}

// Refused lines leave no gap: of three lines with an empty second, the third becomes entry 2.
void VQShd::KanamonoReset(const std::vector<std::string>& lines) {
    count_ = 0;
    for (const std::string& line : lines) KanamonoAdd(line, kJointFileOrder);
    DocumentChanged(owner_);
}

std::string VQShd::KanamonoSiyou(int16_t index) const {
    const SigutiSpec* e = Entry(index);
    return e ? e->siyou : std::string();
}
void VQShd::KanamonoSiyou(int16_t index, const std::string& text) {
    if (SigutiSpec* e = Entry(index)) {
        e->siyou = text;
        DocumentChanged(owner_);
    }
}
std::string VQShd::KanamonoKubun(int16_t index) const {
    const SigutiSpec* e = Entry(index);
    return e ? e->kubun : std::string();
}
void VQShd::KanamonoKubun(int16_t index, const std::string& text) {
    if (SigutiSpec* e = Entry(index)) {
        e->kubun = text;
        DocumentChanged(owner_);
    }
}
std::string VQShd::KanamonoKigou(int16_t index) const {
    const SigutiSpec* e = Entry(index);
    return e ? e->name : std::string();
}
void VQShd::KanamonoKigou(int16_t index, const std::string& text) {
    if (SigutiSpec* e = Entry(index)) {
        e->name = text;
        DocumentChanged(owner_);
    }
}
// A result of 0 can mean a stored zero or no such entry.
float VQShd::KanamonoValue(int16_t index) const {
    const SigutiSpec* e = Entry(index);
    return e ? e->value : 0.0f;
}
void VQShd::KanamonoValue(int16_t index, float value) {
    if (SigutiSpec* e = Entry(index)) {
        e->value = value;
        DocumentChanged(owner_);
    }
}

}  // namespace zel
