// A text as a line of the project file holds it: each line break (CR LF,
// LF or CR alone) one mark "`", and in a field each comma the full-width
// one, so that the line neither ends nor splits inside the text.
#include <gtest/gtest.h>

#include <string>

#include "project/project_file.h"

namespace zel {
namespace {

TEST(FieldTextMarks, EachBreakIsOneMarkAndEachCommaFullWidth) {
    struct MarkCase {
        std::string text, field, marked;
    };
    const MarkCase cases[] = {
        {"", "", ""},
        {"木造 2階建", "木造 2階建", "木造 2階建"},
        {"a,b", "a，b", "a,b"},
        {",,,", "，，，", ",,,"},
        {"a\r\nb", "a`b", "a`b"},
        {"a\nb", "a`b", "a`b"},
        {"a\rb", "a`b", "a`b"},
        // A CR before a CR LF is a break of its own; LF then CR are two.
        {"\r\r\n", "``", "``"},
        {"\n\r", "``", "``"},
        {"\r\n\r\n", "``", "``"},
        {"x,\r\n,y\r", "x，`，y`", "x,`,y`"},
        {"3階`補ｶﾍﾞ : 2.730 * 0.942,\r\n2階", "3階`補ｶﾍﾞ : 2.730 * 0.942，`2階",
         "3階`補ｶﾍﾞ : 2.730 * 0.942,`2階"},
    };
    for (const MarkCase& c : cases) {
        EXPECT_EQ(FieldText(c.text), c.field) << c.text;
        EXPECT_EQ(BreaksToMark(c.text), c.marked) << c.text;
    }
}

}  // namespace
}  // namespace zel
