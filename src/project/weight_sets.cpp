/*
 * Holds weight sets as comma-separated texts, a name and then eight values, and carries them
 * between the settings store, the dialog's fields and the project. Read fills the sets and the
 * file data, and ProjectTextSet the project's own text. ListEntries then gives each entry a data
 * number, by which Show finds its values. Add and Delete change memory only, until Save writes the
 * sets back.
 */
#include "project/weight_sets.h"

#include <cmath>

#include "common/numrules.h"
#include "platform/platform.h"
#include "project/project_file.h"
#include "project/vqgene.h"

namespace zel {

namespace {

constexpr const char* kSection = "Weight";
// Both the store key and the label of the file entry in the list, so a change here also changes
// where Read looks.
constexpr const char* kFileKey = "ﾌｧｲﾙﾃﾞｰﾀ";

}  // namespace

void WeightSets::Read() {
    SettingsStore& s = Platform::Settings();
    sets_.clear();
    const double count = Val(s.Get(kSection, "Count", "0"));
    // A blank text still takes its place, so set n stays at n - 1.
    for (int n = 1; n <= count && n <= 32767; ++n)
        sets_.push_back(s.Get(kSection, std::to_string(n), ""));
    fileData_ = s.Get(kSection, kFileKey, "");
}

void WeightSets::ProjectTextSet(VQGene& g) {
    // The same order as kSetters in StoreWeights and the fields of a set; change them together.
    const int16_t w[] = {g.WeightYuka(),  g.WeightBalc(),   g.WeightYane(), g.WeightWall(),
                         g.WeightBWall(), g.WeightInWall(), g.WeightEV(),   g.WeightEWallNo()};
    projectText_.clear();
    for (size_t k = 0; k < std::size(w); ++k) projectText_ += (k ? "," : "") + std::to_string(w[k]);
}

std::string WeightSets::SetName(int n) const {
    if (n < 1 || n > static_cast<int>(sets_.size())) return "";
    const std::string& t = sets_[static_cast<size_t>(n - 1)];
    // Without a comma find gives npos, and the whole text is the name.
    return t.substr(0, t.find(','));
}

std::vector<WeightSets::Entry> WeightSets::ListEntries(bool easyMode) const {
    std::vector<Entry> out{{"ﾌﾟﾛｼﾞｪｸﾄ用", kProjectEntry}};
    for (size_t n = 1; n <= sets_.size(); ++n)
        if (!sets_[n - 1].empty())
            out.push_back({SetName(static_cast<int>(n)), static_cast<int>(n)});
    if (!(easyMode && out.size() == 1)) out.push_back({kFileKey, kFileEntry});
    return out;
}

std::array<std::optional<std::string>, 8> WeightSets::Show(int data) const {
    std::array<std::optional<std::string>, 8> out;
    std::string source;
    if (data == kProjectEntry) {
        // The leading comma stands for an empty name, so the values start at field 1 as in a named
        // set.
        source = "," + projectText_;
    } else if (data > static_cast<int>(sets_.size())) {
        source = "," + fileData_;
    } else if (data >= 1) {
        source = sets_[static_cast<size_t>(data - 1)];
    }
    if (source.empty()) return out;
    const std::vector<std::string> f = SplitFields(source);
    for (size_t k = 0; k < out.size() && k + 1 < f.size(); ++k) out[k] = f[k + 1];
    return out;
}

std::string WeightSets::Add(const std::string& name, const std::array<std::string, 8>& fields,
                            int& added) {
    added = 0;
    if (name.empty()) return "名称をつけてください";
    // Only the first seven values are required; the eighth may be blank.
    for (size_t k = 0; k < 7; ++k)
        if (fields[k].empty()) return "空白データがあります";
    std::string text = name;
    for (const std::string& f : fields) text += "," + f;
    sets_.push_back(text);
    added = static_cast<int>(sets_.size());
    return "";
}

void WeightSets::Delete(int data) {
    // The slot is emptied, not erased, so the numbers of later sets stay valid.
    if (data >= 1 && data <= static_cast<int>(sets_.size()))
        sets_[static_cast<size_t>(data - 1)].clear();
}

void WeightSets::Save() const {
    if (sets_.empty()) return;
    SettingsStore& s = Platform::Settings();
    int n = 0;
    // Closes the gaps in the store only: sets A, deleted, C become "1" = A, "2" = C and Count 2.
    // An old "3" may remain, but Read stops at Count.
    for (const std::string& t : sets_)
        if (!t.empty()) s.Save(kSection, std::to_string(++n), t);
    s.Save(kSection, "Count", std::to_string(n));
}

void WeightSets::StoreWeights(VQGene& g, const std::array<std::string, 8>& fields) {
    // Plain functions, not an indexed array of member-function pointers:
    // g++ 12's bounds sanitizer miscompiles a call through one (the index is
    // read uninitialised on the non-virtual path), crashing the checked build.
    using Setter = void (*)(VQGene&, int16_t);
    static constexpr Setter kSetters[] = {[](VQGene& x, int16_t v) { x.WeightYuka(v); },
                                          [](VQGene& x, int16_t v) { x.WeightBalc(v); },
                                          [](VQGene& x, int16_t v) { x.WeightYane(v); },
                                          [](VQGene& x, int16_t v) { x.WeightWall(v); },
                                          [](VQGene& x, int16_t v) { x.WeightBWall(v); },
                                          [](VQGene& x, int16_t v) { x.WeightInWall(v); },
                                          [](VQGene& x, int16_t v) { x.WeightEV(v); },
                                          [](VQGene& x, int16_t v) { x.WeightEWallNo(v); }};
    static_assert(std::size(kSetters) == std::tuple_size_v<std::array<std::string, 8>>);
    for (size_t k = 0; k < fields.size(); ++k) {
        const double v = RoundHalfEven(Val(fields[k]));
        // Checked before the cast, since a value outside int16_t has no defined result. Rounding
        // comes first: 32767.4 is stored as 32767, 32767.5 becomes 32768 and is skipped.
        if (!IsNumeric(fields[k]) || !std::isfinite(v) || v < -32768 || v > 32767) continue;
        kSetters[k](g, static_cast<int16_t>(v));
    }
}

}  // namespace zel
