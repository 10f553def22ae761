// Every field of every key the project readers take has a rule of the data
// check or a reason why it needs none; every rule refuses by its name, and
// the data check reads its rules from the table (a rule turned into "any
// number" refuses nothing). The keys are the readers' own list, the
// fields those of its field counts and of every line of the shipped
// samples and of their saved text.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "../project/project_fixture.h"
#include "common/field_values.h"
#include "common/numrules.h"
#include "document/design_value_check.h"
#include "document/file_field_rules.h"
#include "document/project_open.h"
#include "document/vqdezedado.h"
#include "foundation/kiso_add_form.h"
#include "members/vqbeam.h"
#include "model/file_keys.h"
#include "model/wooddata.h"
#include "platform/encoding.h"
#include "project/project_file.h"
#include "sample_change_fixture.h"

namespace zel::test {
namespace {

struct KeyLine {
    std::string key;  // as the file spells it
    std::vector<std::string> fields;
    std::string line;
};

// The lines of a project text, a line without a key under the key before.
std::vector<KeyLine> KeyLinesOf(const std::string& text) {
    std::vector<std::string> lines;
    SplitLines(text, lines);
    std::vector<KeyLine> out;
    std::string key;
    for (const std::string& l : lines) {
        const size_t eq = l.find('=');
        if (eq == std::string::npos) continue;
        const std::string k = TrimText(l.substr(0, eq));
        if (!k.empty()) key = k;
        out.push_back({key, SplitFields(l.substr(eq + 1)), l});
    }
    return out;
}

// The key a reader takes a line's key as: the general part in any case.
const FileKeyInfo* Taken(const std::string& key) {
    const FileKeyInfo* k = FileKeyExact(key);
    return k ? k : FileKeyAnyCase(key);
}

class FileFieldRulesTest : public SampleChangeTest {};

// The check names a value (its member, its line) only when it keeps it:
// a large plan whose values pass builds no text for them. Of 1, 6, 3, 7,
// " 9 " and "abc" a sink of the values above 5 keeps 6, 7 and 9; "abc" is
// shown as itself, not as a number.
TEST(FieldSinkTest, NamesAreMadeOnlyForTheValuesKept) {
    class AboveFive : public FieldSink {
    public:
        HeldValues kept;

    protected:
        bool Wants(double v, int16_t) override { return v > 5 || std::isnan(v); }
        void Keep(HeldValue v) override { kept.push_back(std::move(v)); }
    };
    AboveFive sink;
    int made = 0;
    for (double v : {1.0, 6.0, 3.0, 7.0})
        sink.Add(v, [&] {
            ++made;
            return "No." + ShortestTextD(v);
        });
    sink.AddText(" 9 ", [&] {
        ++made;
        return std::string("No.9");
    });
    sink.AddText("abc", [&] {
        ++made;
        return std::string("No.abc");
    });
    EXPECT_EQ(made, 4);
    ASSERT_EQ(sink.kept.size(), 4u);
    EXPECT_EQ(sink.kept[0].name, "No.6");
    EXPECT_EQ(sink.kept[1].name, "No.7");
    EXPECT_EQ(sink.kept[2].value, 9.0);
    EXPECT_EQ(sink.kept[3].shown, "abc");
}

TEST_F(FileFieldRulesTest, EveryEntryHasARuleOrAReason) {
    for (const FileFieldEntry& e : FileFieldTable()) {
        SCOPED_TRACE(std::string(e.key) + " " + std::to_string(e.first));
        EXPECT_FALSE(e.text.empty());
        // A reason holds no rule; a rule without its own function holds
        // its bounds.
        const bool ruled = e.why == FieldWhy::kRule;
        if (!ruled) {
            EXPECT_TRUE(e.rule == nullptr && e.values == nullptr && !e.atOpen && !e.told);
        } else if (e.told) {
            // A record its dialog's check holds: that check tells it.
            EXPECT_TRUE(e.rule == nullptr && e.values == nullptr && !e.atOpen);
        } else if (!e.rule) {
            EXPECT_LT(e.bounds.lower, e.bounds.upper);
        }
        EXPECT_GE(e.first, 1);
        EXPECT_TRUE(e.last == 0 || e.last >= e.first);
        // Every key of the table is one a reader takes, spelt as it writes it.
        const FileKeyInfo* k = FileKeyExact(e.key);
        ASSERT_NE(k, nullptr) << e.key;
    }
}

// The list the readers take keys from: no key twice in any case, each a
// member kind's record and DIM once, and the fixed-count keys' counts.
TEST_F(FileFieldRulesTest, KeyListHoldsEachKeyOnce) {
    std::set<std::string> upper;
    std::set<FileKey> ids;
    for (const FileKeyInfo& k : FileKeyList()) {
        EXPECT_TRUE(upper.insert(UpperText(std::string(k.text))).second) << k.text;
        EXPECT_EQ(FileKeyExact(k.text), &k);
        EXPECT_EQ(FileKeyAnyCase(UpperText(std::string(k.text))), &k);
        if (k.kind == 0) {
            EXPECT_TRUE(ids.insert(k.key).second) << k.text;
            EXPECT_EQ(&FileKeyOf(k.key), &k);
        }
        if (k.least >= 0) {
            EXPECT_TRUE(k.CountFits(static_cast<size_t>(k.FieldCount(3)), 3)) << k.text;
        }
    }
    // Every id names one key.
    EXPECT_EQ(ids.size() + 1, static_cast<size_t>(FileKey::kMemberRecord)) << ids.size();
    for (MemberKind kind : MemberSectionKinds()) {
        const std::string name = MemberKindInfoOf(kind).key;
        const FileKeyInfo* rec = FileKeyExact(name + "-F");
        ASSERT_NE(rec, nullptr) << name;
        EXPECT_EQ(rec->kind, kind);
        EXPECT_EQ(rec->key, FileKey::kMemberRecord);
        if (kind != kind::kZoning) {
            EXPECT_EQ(FileKeyExact(name + "DIM")->key, FileKey::kMemberDim);
        }
    }
    EXPECT_EQ(FileKeyExact("KISOQ"), nullptr);
}

// Each field of each key of the list, as many as its count says, and each
// field the samples and their saved text hold under a key a reader takes,
// whose count the list's count holds.
TEST_F(FileFieldRulesTest, EveryReaderKeyAndFieldIsCovered) {
    for (const FileKeyInfo& k : FileKeyList())
        for (int f = 1; f <= std::max(k.FieldCount(3), 1); ++f)
            EXPECT_NE(FileFieldOf(k.text, f), nullptr) << k.text << " field " << f;
    int seen = 0;
    for (const char* sample : {"sample_2.vqh", "sample_3.vqh"}) {
        ASSERT_EQ(ProjectOpenFile(std::string(ZEL_TEST_DATA) + "/../../sample/" + sample), -1);
        const std::string saved = Document()->StoredText();
        ASSERT_FALSE(saved.empty());
        const int storeys = gModel.StoreyCount;
        for (const std::string& text : {Sample(sample), saved})
            for (const KeyLine& l : KeyLinesOf(text)) {
                const FileKeyInfo* k = Taken(l.key);
                if (!k) continue;
                ++seen;
                if (k->FieldCount(storeys) > 0) {
                    EXPECT_LE(l.fields.size(), static_cast<size_t>(k->FieldCount(storeys)))
                        << sample << ": " << l.line;
                }
                for (size_t i = 0; i < l.fields.size(); ++i)
                    EXPECT_NE(FileFieldOf(k->text, static_cast<int>(i + 1)), nullptr)
                        << sample << ": " << l.key << " field " << i + 1;
            }
        DocumentSet(nullptr);
    }
    EXPECT_GT(seen, 1000);
}

// A rule of the table is the one the data check holds: its field of the
// first line of the sample set to the value given, the check names the
// rule's item; the same entry turned into "any number" in a copy of the
// table, the check names it no more.
TEST_F(FileFieldRulesTest, EveryListedRuleRefusesByNameAndFromTheTable) {
    const std::string text = Sample("sample_2.vqh");
    const std::vector<KeyLine> lines = KeyLinesOf(text);
    int proved = 0;
    const FileFieldEntries& table = FileFieldTable();
    for (size_t at = 0; at < table.size(); ++at) {
        const FileFieldEntry& e = table[at];
        if (e.why != FieldWhy::kRule || e.refused.empty()) continue;
        SCOPED_TRACE(std::string(e.key) + " " + std::to_string(e.first) + " = " +
                     std::string(e.refused));
        const KeyLine* from = nullptr;
        for (const KeyLine& l : lines)
            if (l.key == e.key && l.line.rfind(l.key, 0) == 0) {
                from = &l;
                break;
            }
        if (!from) continue;  // a key the sample lacks: the sweep adds it
        std::vector<std::string> f = from->fields;
        ASSERT_GE(f.size(), static_cast<size_t>(e.first));
        f[static_cast<size_t>(e.first - 1)] = std::string(e.refused);
        std::string to = from->line.substr(0, from->line.find('=') + 1);
        for (size_t i = 0; i < f.size(); ++i) to += (i ? "," : "") + f[i];
        std::string changed = text;
        changed.replace(changed.find(from->line), from->line.size(), to);
        WriteFileBytes(dir.File("changed.vqh"), Utf8ToCp932(changed).text);
        ASSERT_EQ(ProjectOpenFile(dir.File("changed.vqh")), -1);
        auto named = [&](const std::vector<std::string>& findings) {
            for (const std::string& finding : findings)
                if (finding.find(std::string(e.text)) != std::string::npos) return true;
            return false;
        };
        if (e.atOpen) {
            // The open skipped the line by its number and the rule's item.
            EXPECT_TRUE(named(Document()->ReadWarnings())) << to;
            ++proved;
            DocumentSet(nullptr);
            continue;
        }
        const std::vector<std::string> findings = DesignValueFindings(*Document());
        EXPECT_TRUE(named(findings)) << to << "\n"
                                     << (findings.empty() ? "(no finding)" : findings[0]);
        FileFieldEntries planted = table;
        planted[at].rule = AnyNumberRule;
        EXPECT_FALSE(named(DesignValueFindings(*Document(), planted))) << to;
        ++proved;
        DocumentSet(nullptr);
    }
    EXPECT_GT(proved, 40);
}

// The corrected seismic weights: each above 0, none below the storey above
// it. The sample's worked-out weights are 135401 (storeys 1 and 2) and
// 51561 (storey 2).
TEST_F(FileFieldRulesTest, CorrectedWeightsAboveZeroAndNotBelowTheStoreyAbove) {
    struct Case {
        const char* line;
        std::vector<std::string> findings;
    };
    const Case cases[] = {
        {"HOSEIWEIGHT =135401,51561", {}},
        {"HOSEIWEIGHT =1,1", {}},
        {"HOSEIWEIGHT =0,0",
         {"1階 補正した地震用重量 [HOSEIWEIGHT 1番目] が範囲外です (0 : 0 を超え 100000000 以下)",
          "2階 補正した地震用重量 [HOSEIWEIGHT 2番目] が範囲外です (0 : 0 を超え 100000000 以下)"}},
        {"HOSEIWEIGHT =-1,-1",
         {"1階 補正した地震用重量 [HOSEIWEIGHT 1番目] が範囲外です (-1 : 0 を超え 100000000 以下)",
          "2階 補正した地震用重量 [HOSEIWEIGHT 2番目] が範囲外です (-1 : 0 を超え 100000000 "
          "以下)"}},
        {"HOSEIWEIGHT =50000,51561",
         {"1階 補正した地震用重量 [HOSEIWEIGHT 1番目] が範囲外です (50000 : 51561～100000000)"}},
        {"HOSEIWEIGHT =1e30,51561",
         {"1階 補正した地震用重量 [HOSEIWEIGHT 1番目] が範囲外です (2147483647 : "
          "51561～100000000)"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        OpenChanged("HensinEpValue =0", std::string(c.line) + "\r\nHensinEpValue =0");
        EXPECT_EQ(DesignValueFindings(*Document()), c.findings);
        DocumentSet(nullptr);
    }
}

// A value the program saves is one its open keeps: the beams' stress ratios
// are fractions, and a choice written as a fraction is read as its nearest
// choice, not skipped with the rest of its line.
TEST_F(FileFieldRulesTest, FractionsTheProgramSavesAreKeptAtTheOpen) {
    OpenChanged("VQGIRDSTRESSMINVALUE =1,1,1,1,1,1", "VQGIRDSTRESSMINVALUE =0.9,1,1,0.95,1,1");
    for (const std::string& w : Document()->ReadWarnings())
        EXPECT_EQ(w.find("VQGIRDSTRESSMINVALUE"), std::string::npos) << w;
    ASSERT_NE(Document()->VQGird(), nullptr);
    EXPECT_FLOAT_EQ(Document()->VQGird()->StressMin(0), 0.9f);
    EXPECT_FLOAT_EQ(Document()->VQGird()->StressMin(3), 0.95f);
    EXPECT_TRUE(DesignValueFindings(*Document()).empty());
    DocumentSet(nullptr);
    OpenChanged("XYBASE =0", "XYBASE =1.0");
    for (const std::string& w : Document()->ReadWarnings())
        EXPECT_EQ(w.find("XYBASE"), std::string::npos) << w;
    DocumentSet(nullptr);
}

// The storey lists of the wind calculation by storeys reach its forces when
// the method is 1, and only then: each list's rule refuses a value outside
// it by name, and the same rule turned into "any number" refuses nothing.
TEST_F(FileFieldRulesTest, WindStoreyListsHeldWhenTheirMethodIsUsed) {
    const std::string lists[][2] = {
        {"WINDAX =,,,", "WINDAX =20,10,20,10"},      {"WINDAY =,,,", "WINDAY =20,10,20,10"},
        {"WINDCX =,,,", "WINDCX =1.2,1.2,1.2,1.2"},  {"WINDCY =,,,", "WINDCY =1.2,1.2,1.2,1.2"},
        {"KEY_WINDGX =,,,", "KEY_WINDGX =3,1,3,1"}, {"KEY_WINDGY =,,,", "KEY_WINDGY =3,1,3,1"},
    };
    struct Case {
        const char* key;
        const char* bad;  // replaces the first value of the key's line
        const char* item;
    };
    const Case cases[] = {
        {"WINDAX", "-20", "見付面積"}, {"WINDAY", "1e30", "見付面積"},
        {"WINDCX", "1e30", "風力係数"},  {"WINDCY", "1e30", "風力係数"},
        {"KEY_WINDGX", "1e30", "重心"}, {"KEY_WINDGY", "-1e30", "重心"},
    };
    auto open = [&](int type, const std::string& key, const std::string& bad) {
        std::string text = Sample("sample_2.vqh");
        auto swap = [&](const std::string& from, const std::string& to) {
            const size_t at = text.find("\r\n" + from + "\r\n");
            ASSERT_NE(at, std::string::npos) << from;
            text.replace(at + 2, from.size(), to);
        };
        swap("KEY_WINDCALCTYPE =0", "KEY_WINDCALCTYPE =" + std::to_string(type));
        for (const auto& l : lists) {
            std::string to = l[1];
            if (!key.empty() && to.rfind(key + " =", 0) == 0)
                to = key + " =" + bad + to.substr(to.find(','));
            swap(l[0], to);
        }
        WriteFileBytes(dir.File("wind.vqh"), Utf8ToCp932(text).text);
        ASSERT_EQ(ProjectOpenFile(dir.File("wind.vqh")), -1);
    };
    open(1, "", "");
    EXPECT_TRUE(DesignValueFindings(*Document()).empty());
    DocumentSet(nullptr);
    const FileFieldEntries& table = FileFieldTable();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " = " + c.bad);
        auto named = [&](const std::vector<std::string>& findings) {
            for (const std::string& f : findings)
                if (f.find(c.item) != std::string::npos) return true;
            return false;
        };
        open(1, c.key, c.bad);
        EXPECT_TRUE(named(DesignValueFindings(*Document())));
        FileFieldEntries planted = table;
        // A list's X and Y lines share one rule and one reading of both.
        const std::string pair = std::string(c.key).substr(0, std::string(c.key).size() - 1);
        for (FileFieldEntry& e : planted)
            if (e.why == FieldWhy::kRule && e.key.size() == pair.size() + 1 &&
                e.key.substr(0, pair.size()) == pair)
                e.rule = AnyNumberRule;
        EXPECT_FALSE(named(DesignValueFindings(*Document(), planted)));
        DocumentSet(nullptr);
        // The wind items' method: the lists reach no force.
        open(0, c.key, c.bad);
        EXPECT_FALSE(named(DesignValueFindings(*Document())));
        DocumentSet(nullptr);
    }
}

// A foundation record holds as many values as its kind has boxes, then its
// title and its comment: 7, 3, 6, 6 and 8 boxes, the values of each entry
// panel of the foundation dialog (ground beam: load, span, B, D, offset,
// spacing, support; footing: load, thickness, width; mat slab: X, Y,
// thickness, w1, w2, support; uplift: X1, Y1, X2, Y2, B, D; footing width:
// X1, Y1, X2, Y2, width, offset, length, load). Every kind as its dialog
// writes it opens and passes; a value that is not a number in any one of
// its boxes is refused by that field, and a title is never taken for a
// value.
TEST_F(FileFieldRulesTest, FoundationRecordsOfEveryKindHoldTheirBoxesAndTheirTitle) {
    const std::vector<std::vector<std::string>> kinds = {
        {"10", "3.64", "150", "450", "0", "0", "1"},
        {"100", "150", "0.6"},
        {"3.64", "3.64", "150", "10", "10", "1"},
        {"1.82", "1.82", "5.46", "1.82", "150", "450"},
        {"1.82", "1.82", "5.46", "1.82", "0.6", "0", "3.64", "0"},
    };
    for (int kind = 0; kind <= 4; ++kind) {
        const std::vector<std::string>& boxes = kinds[static_cast<size_t>(kind)];
        for (int bad = -1; bad < static_cast<int>(boxes.size()); ++bad) {
            std::vector<std::string> values = boxes;
            if (bad >= 0) values[static_cast<size_t>(bad)] = "abc";
            const std::string record = AddDataRecord(kind, 1, values, "引き抜き", "注記");
            SCOPED_TRACE(record);
            OpenChanged("KISOTM =1", "KISO2 =" + record + "\r\nKISOTM =1");
            for (const std::string& w : Document()->ReadWarnings())
                EXPECT_EQ(w.find("KISO2"), std::string::npos) << w;
            const std::vector<std::string> found = DesignValueFindings(*Document());
            if (bad < 0) {
                EXPECT_EQ(found, std::vector<std::string>{});
            } else {
                // The value's own finding names its field; the record's
                // dialog may say more about the box it reads as 0.
                std::vector<std::string> named;
                for (const std::string& f : found)
                    if (f.rfind("基礎の個別検討の値 ", 0) == 0) named.push_back(f);
                EXPECT_EQ(named, (std::vector<std::string>{
                                     "基礎の個別検討の値 [KISO2 " + std::to_string(bad + 3) +
                                     "番目] (1件目) が範囲外です (abc : -10000000～10000000)"}));
            }
            DocumentSet(nullptr);
        }
    }
}

}  // namespace
}  // namespace zel::test
