// A finding of a calculation: the sentence the result page lists, the report
// chapter it belongs to, what it judges, and the printed lines that show its
// check failing. One object carries them all, so that the chapter's failing
// line, the finding printed below the chapter and the result page's line
// answer to each other.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zel {

// The report chapters a finding belongs to, by the codes of the report's
// chapter list (report/print_list.h), in order: the first of them a report
// prints is the finding's home, and the finding stands below that chapter's
// last block. A home without codes is the run's own (a file, an input, the
// program): such a finding stands on the result page alone. Homes are made
// at compile time only, as the named homes of common/report_chapter.h.
class FindingHome {
public:
    template <class... Codes>
    consteval explicit FindingHome(const char* name, Codes... codes)
        : name_(name), codes_{static_cast<int16_t>(codes)...}, count_(sizeof...(Codes)) {
        static_assert(sizeof...(Codes) <= kMaxCodes);
    }

    const char* Name() const { return name_; }
    std::span<const int16_t> Codes() const { return {codes_.data(), count_}; }
    bool RunOnly() const { return count_ == 0; }

private:
    static constexpr std::size_t kMaxCodes = 4;
    const char* name_;
    std::array<int16_t, kMaxCodes> codes_{};
    std::size_t count_;
};

// What a finding judges: the storey (0: no one storey) and the member, wall
// line, section or load case as the chapter names it ("" the storey or the
// building as a whole).
struct FindingSubject {
    int16_t storey = 0;
    std::string name;
};

struct Finding {
    Finding(const FindingHome& where, std::string sentence, FindingSubject about = {},
            std::vector<std::string> lines = {})
        : home(where), text(std::move(sentence)), subject(std::move(about)),
          shows(std::move(lines)) {}

    FindingHome home;
    // As raised: one line, or a finding and its mend lines parted by CR LF.
    std::string text;
    FindingSubject subject;
    // The lines the chapter prints that show the check failing, as printed
    // (a line may carry blanks of its own: they are compared without).
    std::vector<std::string> shows;

    // Its sentence: the first line, without its mark and without blanks of
    // either width (a line compared across its padding).
    std::string Sentence() const { return SentenceOf(text); }
    static std::string SentenceOf(const std::string& text) {
        const std::vector<std::string> lines = LinesOf(text);
        if (lines.empty()) return "";
        const std::string& line = lines.front();
        const bool marked = line.starts_with("★") || line.starts_with("●");
        return Unblanked(marked ? line.substr(3) : line);
    }
    static std::string Unblanked(const std::string& s) {
        std::string out;
        AppendUnblanked(out, s);
        return out;
    }
    // `s` without its blanks of either width, added to `out`.
    static void AppendUnblanked(std::string& out, const std::string& s) {
        for (std::size_t i = 0; i < s.size();) {
            if (s[i] == ' ') {
                ++i;
            } else if (s.compare(i, 3, "　") == 0) {
                i += 3;
            } else {
                out += s[i++];
            }
        }
    }

    // One finding is its home, its sentence and its subject: a sentence
    // raised again about the same subject is the same finding (its failing
    // lines add up); about another storey or member it is another, printed
    // with its own lines.
    bool SameAs(const Finding& other) const {
        return std::string_view(home.Name()) == other.home.Name() &&
               subject.storey == other.subject.storey && subject.name == other.subject.name &&
               Sentence() == other.Sentence();
    }

    // The lines of a block of text parted by CR LF, empty ones left out: a
    // block the chapter prints whole as its failing lines.
    static std::vector<std::string> LinesOf(const std::string& block) {
        std::vector<std::string> out;
        for (std::size_t from = 0; from <= block.size();) {
            std::size_t end = block.find("\r\n", from);
            if (end == std::string::npos) end = block.size();
            if (end > from) out.push_back(block.substr(from, end - from));
            from = end + 2;
        }
        return out;
    }
};

}  // namespace zel
