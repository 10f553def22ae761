/*
 * Finds the lines and keys of a keyed file that cannot be taken and words the reason for each.
 * KeyNotTaken judges a key's spelling, OneLineKeys its repetition and CountRefusal its number of
 * values; an empty text means no objection. LinesNotTaken collects messages, remembering the
 * refused key and reason between lines so that keyless lines below are reported under it.
 */
#include "document/line_hold.h"

#include "common/field_values.h"
#include "common/numrules.h"
#include "document/file_field_rules.h"
#include "model/file_keys.h"
#include "project/project_file.h"

namespace zel {

std::string KeyNotTaken(std::string_view key) {
    if (FileKeyExact(key)) return "";
    const FileKeyInfo* any = FileKeyAnyCase(key);
    // A general key is let through in any mix of upper and lower case.
    if (any && any->part == FileKeyPart::kGeneral) return "";
    if (any)
        return "キーの大文字と小文字が " + std::string(any->text) + " と違うため読み込めません";
    return "読み込むことのできないキーです";
}

std::string OneLineKeys::Again(const FileKeyInfo& key) {
    // Keys with rows or a nonzero kind may repeat.
    if (key.rows || key.kind != 0) return "";
    const auto i = static_cast<size_t>(key.key);
    if (seen_.size() <= i) seen_.resize(i + 1);
    if (!seen_[i]) {
        seen_[i] = true;
        return "";
    }
    return std::string(key.text) + " の行が二つ以上あります";
}

std::string CountRefusal(const FileKeyInfo& key, size_t count, int storeys) {
    if (key.CountFits(count, storeys)) return "";
    // With 2 values per storey, 3 storeys, least 1 and most 4, the range is 7 to 10; a negative
    // most leaves it open above.
    const int base = key.perStorey * storeys;
    const int least = base + key.least, most = key.most < 0 ? -1 : base + key.most;
    const std::string want = most == least ? std::to_string(least)
                             : most < 0    ? std::to_string(least) + " 以上"
                                           : std::to_string(least) + "～" + std::to_string(most);
    return "値の数が " + std::to_string(count) + " で、" + want + " ではありません";
}

bool LinesNotTaken::Line(size_t n, std::string_view line, size_t eq) {
    const std::string_view key = FieldSink::Trimmed(line.substr(0, eq));
    return Line(n, line, eq, key, key.empty() ? nullptr : FileKeyExact(key));
}

bool LinesNotTaken::Line(size_t n, std::string_view line, size_t eq, std::string_view key,
                         const FileKeyInfo* exact) {
    // A line without a key continues the list of the key above it.
    if (!key.empty()) {
        // A key spelt as the program writes it is taken.
        if (exact)
            why_.clear();
        else
            why_ = KeyNotTaken(key);
        if (why_.empty())
            key_.clear();
        else
            key_ = key;
    }
    if (key_.empty()) return false;
    Name(n, line, eq);
    return true;
}

void LinesNotTaken::Run(const std::vector<std::string_view>& lines, size_t n, size_t end,
                        size_t eq) {
    key_.clear();
    why_ = KeyNotTaken(TrimText(std::string(lines[n].substr(0, eq))));
    if (why_.empty()) return;
    key_ = TrimText(std::string(lines[n].substr(0, eq)));
    // Lines n to end - 1 are named under the one key; clearing both fields afterwards keeps its
    // reason from reaching later keyless lines.
    for (size_t i = n; i < end; ++i) Name(i, lines[i], eq);
    // What follows starts afresh.
    key_.clear();
    why_.clear();
}

void LinesNotTaken::Name(size_t n, std::string_view line, size_t eq) {
    // A line of no value loses nothing.
    if (FieldSink::Trimmed(line.substr(eq + 1)).empty()) return;
    out_.push_back(LineTag(n + 1) + key_ + " : " + why_);
}

}  // namespace zel
