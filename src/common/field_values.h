// The values a project holds for one field of its file, as the data check
// walks them. Each object hands its own values to a sink, beside the reader
// that takes them from the file; the sink keeps a value only where it is
// wanted (the data check: one its rule refuses) and only then makes the
// text that names it, so a walk over a large plan builds no text for the
// values that pass.
#pragma once

#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace zel {

// One value the project holds for a field, as a finding tells it.
struct HeldValue {
    double value = 0;
    // The item as the finding names it; empty: the rule's own name.
    std::string name;
    // Put in front of the finding ("1階 ") when above 0.
    int16_t storey = 0;
    // The value as the finding shows it when it is not a number, or when
    // the check reads it otherwise than the file writes it.
    std::string shown;
};
using HeldValues = std::vector<HeldValue>;

class FieldSink {
public:
    virtual ~FieldSink() = default;

    // `name` and `shown`: a text, or a function that makes it, called only
    // for a value the sink keeps.
    template <class Name = const char*, class Shown = const char*>
    void Add(double value, Name&& name = "", int16_t storey = 0, Shown&& shown = "") {
        if (!Wants(value, storey)) return;
        Keep({value, TextOf(std::forward<Name>(name)), storey, TextOf(std::forward<Shown>(shown))});
    }
    // A field's text: a number as its value, any other text as itself (a
    // value no rule takes).
    template <class Name>
    void AddText(std::string_view text, Name&& name) {
        const std::string_view trimmed = Trimmed(text);
        // Most fields are a few digits: their value without the reading.
        double v = 0;
        if (!SmallWhole(trimmed, v)) v = TextValue(trimmed);
        if (std::isnan(v))
            Add(v, std::forward<Name>(name), 0, std::string(trimmed));
        else
            Add(v, std::forward<Name>(name));
    }
    // A field's text without its blanks.
    static std::string_view Trimmed(std::string_view text) {
        const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
        size_t b = 0, e = text.size();
        while (b < e && blank(text[b])) ++b;
        while (e > b && blank(text[e - 1])) --e;
        return text.substr(b, e - b);
    }

protected:
    // Whether the sink keeps this value.
    virtual bool Wants(double value, int16_t storey) = 0;
    virtual void Keep(HeldValue v) = 0;

private:
    template <class T>
    static std::string TextOf(T&& t) {
        if constexpr (std::is_invocable_v<T>)
            return std::string(t());
        else
            return std::string(std::forward<T>(t));
    }
    // The number a field's text (without its blanks) holds, NaN for a
    // text that is not one.
    static double TextValue(std::string_view trimmed);
    // Up to four plain digits: their value, as TextValue reads them.
    static bool SmallWhole(std::string_view t, double& v) {
        if (t.empty() || t.size() > 4) return false;
        int n = 0;
        for (char c : t) {
            if (c < '0' || c > '9') return false;
            n = n * 10 + (c - '0');
        }
        v = n;
        return true;
    }
};

// Every value with its name: what a test lists.
class FieldList : public FieldSink {
public:
    explicit FieldList(HeldValues& out) : out_(out) {}

protected:
    bool Wants(double, int16_t) override { return true; }
    void Keep(HeldValue v) override { out_.push_back(std::move(v)); }

private:
    HeldValues& out_;
};

// What a field's finding names besides its item: "[HOSEIWEIGHT 1番目]".
std::string FieldTag(std::string_view key, int field);

// A stored single-precision value as its text reads (3e9f as 3000000000,
// not 2999999744); a value that is not finite as it stands.
double StoredValue(float v);

}  // namespace zel
