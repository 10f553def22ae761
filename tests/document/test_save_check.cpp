// The check a save runs on the file it is about to write: what the open
// would refuse, a record line it would skip and a value it would pass over
// are not written. The save checks the member records on the model; the
// full read-back of the bytes, which it replaced, must give the same answer
// for any project, and a file either check lets through must open.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <functional>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "../project/project_fixture.h"
#include "common/answer_window.h"
#include "document/project_open.h"
#include "model/file_versions.h"
#include "model/model_store.h"
#include "model/project_members.h"
#include "model/store_range.h"
#include "walls/vqejiku.h"

namespace zel::test {

namespace {

class SaveCheckTest : public ProjectTest {
protected:
    void SetUp() override {
        ProjectTest::SetUp();
        ReadFileVersions() = {};
        ProjectFile() = {};
        EasyMode = 0;
        ResetAnswerWindow();
    }
    void TearDown() override {
        DocumentSet(nullptr);
        ReadFileVersions() = {};
        ResetAnswerWindow();
        ProjectTest::TearDown();
    }
    // Both checks on what a save of the open project writes: the one the
    // save runs, then the full read-back of the whole file. The members
    // sorted first, as the save does.
    std::pair<std::string, std::string> BothChecks() {
        MemberSort(0, 0);
        const std::string text = Document()->StoredText();
        std::string members;
        EXPECT_TRUE(MemberDataSave(members, Document()->VIVozorud()));
        EXPECT_TRUE(text.ends_with(members));
        const Conversion bytes = Utf8ToCp932(text);
        EXPECT_TRUE(bytes.ok);
        const std::string head = bytes.text.substr(0, bytes.text.size() - members.size());
        return {MemberPartSaveCheck(head, Document()->VIVozorud()),
                MemberPartLimitCheck(bytes.text)};
    }
    // A save over a file that holds "kept": refused, the file left as it
    // was, one message; the message's text.
    std::string RefusedSaveMessage() {
        const std::string target = dir.File("kept.vqh");
        WriteFileBytes(target, "kept");
        std::string path = target;
        platform.messages->Clear();
        EXPECT_EQ(Document()->Save(path), 0);
        EXPECT_EQ(ReadFileBytes(target), "kept");
        EXPECT_EQ(platform.messages->asked().size(), 1u);
        return platform.messages->asked().empty() ? std::string()
                                                  : platform.messages->asked()[0].text;
    }
    TempDir dir;
};

std::string SamplePath(const char* name) {
    return std::string(ZEL_TEST_DATA) + "/../../sample/" + name;
}

// A place of a used record: kind, level, number.
struct Slot {
    int kind, level;
    int32_t no;
};

std::vector<Slot> UsedSlots(bool polygons) {
    std::vector<Slot> out;
    for (int k = 1; k <= kind::kMaxKind; ++k) {
        if (polygons ? !IsPolygonKind(k) : !IsPlainKind(k)) continue;
        const MemberKindInfo& info = MemberKindInfoOf(k);
        for (int lv = info.levelLo; lv <= info.levelHi; ++lv) {
            if (polygons)
                EachUsedPoly(k, lv, [&](int32_t i, const PolyRec&) { out.push_back({k, lv, i}); });
            else
                EachUsedMember(k, lv, [&](int32_t i, const MemberRec&) {
                    out.push_back({k, lv, i});
                });
        }
    }
    return out;
}

// One random change of the kind a project may come to hold, described.
std::string Mutate(std::mt19937& rng) {
    auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
    const float odd[] = {std::numeric_limits<float>::quiet_NaN(),
                         std::numeric_limits<float>::infinity(),
                         -std::numeric_limits<float>::infinity(),
                         FLT_MAX,
                         -FLT_MAX,
                         std::numeric_limits<float>::denorm_min(),
                         1e30f,
                         123.4567f};
    const float value = odd[pick(static_cast<int>(std::size(odd)))];
    const std::string v = std::to_string(value);
    switch (pick(10)) {
        case 0: {  // a value of a member
            const std::vector<Slot> used = UsedSlots(false);
            if (used.empty()) return "none";
            const Slot s = used[static_cast<size_t>(pick(static_cast<int>(used.size())))];
            MemberRec r;
            MemberGet(s.kind, s.level, s.no, r);
            float* f[] = {&r.x1, &r.y1, &r.x2, &r.y2, &r.p1, &r.p2, &r.p3, &r.p4, &r.p5};
            const int field = pick(9);
            *f[field] = value;
            gMembers.plain[static_cast<size_t>(s.kind)].At(s.level, s.no) = r;
            return "member " + std::to_string(s.kind) + "/" + std::to_string(s.level) + "/" +
                   std::to_string(s.no) + " field " + std::to_string(field) + " = " + v;
        }
        case 1: {  // a value of a polygon
            const std::vector<Slot> used = UsedSlots(true);
            if (used.empty()) return "none";
            const Slot s = used[static_cast<size_t>(pick(static_cast<int>(used.size())))];
            PolyRec& p = gMembers.polys[static_cast<size_t>(s.kind)].At(s.level, s.no);
            std::vector<float*> f = {&p.p1, &p.p2, &p.p3, &p.area, &p.gx, &p.gy};
            for (size_t k = 1; k < p.x.size(); ++k) f.insert(f.end(), {&p.x[k], &p.y[k], &p.z[k]});
            const int field = pick(static_cast<int>(f.size()));
            *f[static_cast<size_t>(field)] = value;
            return "polygon " + std::to_string(s.kind) + "/" + std::to_string(s.level) + "/" +
                   std::to_string(s.no) + " field " + std::to_string(field) + " = " + v;
        }
        case 2: {  // a polygon moved to a level
            const std::vector<Slot> used = UsedSlots(true);
            if (used.empty()) return "none";
            const Slot s = used[static_cast<size_t>(pick(static_cast<int>(used.size())))];
            const MemberKindInfo& info = MemberKindInfoOf(s.kind);
            const int level = info.levelLo + pick(info.levelHi - info.levelLo + 1);
            PolyRec p;
            PolyMemberGet(s.kind, s.level, s.no, p);
            PolyMemberSet(s.kind, level, MemberCount(s.kind, level) + 1, p);
            return "polygon " + std::to_string(s.kind) + " copied to level " +
                   std::to_string(level);
        }
        case 3: {  // a section of many records
            const int k = 1 + pick(kind::kMaxKind);
            const int32_t n = pick(2) ? 32767 : 32768;
            MemberArrayRedim(k, n);
            return "kind " + std::to_string(k) + " redimmed to " + std::to_string(n);
        }
        case 4: {  // the plan origin
            const float at[] = {std::numeric_limits<float>::quiet_NaN(), 1990.0f, -3.0f, 1e9f};
            const int d = pick(2);
            gModel.AxisOrigin[static_cast<size_t>(d)] = at[pick(4)];
            return "origin " + std::to_string(d) + " = " +
                   std::to_string(gModel.AxisOrigin[static_cast<size_t>(d)]);
        }
        case 5: {  // auxiliary lines
            if (pick(2)) {
                gModel.AuxLinesY.push_back(value);
                return "auxiliary line y " + v;
            }
            gModel.AuxLinesX.assign(static_cast<size_t>(pick(2) ? 32767 : 32768), 0.91f);
            return "auxiliary lines x " + std::to_string(gModel.AuxLinesX.size());
        }
        case 6: {  // zone rectangles and the zone count
            MemberRec z;
            z.x1 = 1;
            z.y1 = 1;
            z.x2 = 5;
            z.y2 = 5;
            z.zone = 1;
            const int32_t no = 1 + pick(3);
            MemberSet(kind::kZoning, 1, no, z);
            gModel.ZoneRecordCount = static_cast<int16_t>(pick(4) - 1);
            return "zone rectangle " + std::to_string(no) + ", count " +
                   std::to_string(gModel.ZoneRecordCount);
        }
        case 7: {  // an axis far out or not a number
            auto& pos = gModel.Axes.pos[static_cast<size_t>(pick(2))];
            if (pos.size() < 5) return "none";
            const size_t i = 4 + static_cast<size_t>(pick(static_cast<int>(pos.size()) - 4));
            pos[i] = pick(2) ? pos[i] + 2500.0f : value;
            return "axis " + std::to_string(i) + " at " + std::to_string(pos[i]);
        }
        case 8:  // what the session read last
            ReadFileVersions() = {};
            return "no data version read";
        default: {  // the structure
            gModel.MixStructureKind = static_cast<int16_t>(pick(3));
            return "mixed structure " + std::to_string(gModel.MixStructureKind);
        }
    }
}

// Random changes to the shipped samples and two fixtures: the check a save
// runs and the full read-back give the same answer, word for word; a save
// they let through opens again, one they stop leaves the file as it was.
TEST_F(SaveCheckTest, TheSavesCheckAnswersAsTheFullReadBack) {
    const std::string houses[] = {SamplePath("sample_3.vqh"), SamplePath("sample_2.vqh"),
                                  DataPath("project/members.vqh"),
                                  DataPath("roundtrip/type4_2f_house.vqh")};
    int refused = 0, written = 0;
    std::mt19937 rng(156);
    for (const std::string& house : houses) {
        for (int round = 0; round < 40; ++round) {
            ASSERT_EQ(ProjectOpenFile(house), -1) << house;
            std::string what;
            const int changes = 1 + static_cast<int>(rng() % 3);
            for (int c = 0; c < changes; ++c) what += Mutate(rng) + "; ";
            SCOPED_TRACE(house + " round " + std::to_string(round) + ": " + what);
            const auto [fast, full] = BothChecks();
            EXPECT_EQ(fast, full);

            const std::string target = dir.File("kept.vqh");
            WriteFileBytes(target, "kept");
            std::string path = target;
            platform.messages->Clear();
            const int16_t saved = Document()->Save(path);
            if (full.empty()) {
                ++written;
                EXPECT_EQ(saved, -1);
                EXPECT_EQ(ProjectOpenFile(target), -1);
            } else {
                ++refused;
                EXPECT_EQ(saved, 0);
                EXPECT_EQ(ReadFileBytes(target), "kept");
                ASSERT_EQ(platform.messages->asked().size(), 1u);
                EXPECT_NE(platform.messages->asked()[0].text.find(full), std::string::npos);
            }
        }
    }
    // Both outcomes were met many times.
    EXPECT_GT(refused, 30);
    EXPECT_GT(written, 30);
}

// A member or polygon value that is not a finite number would be written
// as a word the open skips, losing the member: the save names the section
// and leaves the file. A plan origin of that kind the open would pass over.
TEST_F(SaveCheckTest, AValueTheOpenWouldSkipIsNotSaved) {
    const struct {
        const char* what;
        std::function<void()> change;
        const char* named;
    } cases[] = {
        {"a column's end not a number",
         [] {
             MemberRec c;
             ASSERT_TRUE(MemberGet(kind::kColm, 1, 1, c));
             c.x2 = std::numeric_limits<float>::quiet_NaN();
             gMembers.plain[kind::kColm].At(1, 1) = c;
         },
         "COLM-F の行は、数値でない値があるため開くときに読み飛ばされます。"},
        {"a beam's load infinite",
         [] {
             MemberRec b;
             ASSERT_TRUE(MemberGet(kind::kGird, 2, 1, b));
             b.p5 = std::numeric_limits<float>::infinity();
             gMembers.plain[kind::kGird].At(2, 1) = b;
         },
         "GERD-F の行は、数値でない値があるため開くときに読み飛ばされます。"},
        {"the plan origin not a number",
         [] { gModel.AxisOrigin[1] = std::numeric_limits<float>::quiet_NaN(); }, "OFFSET の値"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_EQ(ProjectOpenFile(DataPath("project/members.vqh")), -1);
        c.change();
        const std::string text = RefusedSaveMessage();
        EXPECT_NE(text.find("保存できない項目があったため、ファイルは書き換えていません。\r\n"),
                  std::string::npos)
            << text;
        EXPECT_NE(text.find(c.named), std::string::npos) << text;
    }
}

// A point is held above 0 and below 100 m: both points of a beam, the one
// point of a column (whose second pair is any finite number). The save's
// check refuses each value as the full read-back does, and where that rule
// says.
TEST_F(SaveCheckTest, TheSaveHoldsThePointsTheReaderHolds) {
    const float inf = std::numeric_limits<float>::infinity();
    const struct {
        int kind, level, field;  // field: x1, y1, x2, y2
        float value;
        bool refused;
    } cases[] = {
        {kind::kGird, 2, 0, -1.0f, true},     {kind::kGird, 2, 1, 0.0f, true},
        {kind::kGird, 2, 2, 100.0f, true},    {kind::kGird, 2, 3, 1e30f, true},
        {kind::kGird, 2, 2, -FLT_MAX, true},  {kind::kGird, 2, 3, -0.0f, true},
        {kind::kGird, 2, 2, 99.99f, false},   {kind::kGird, 2, 3, 0.001f, false},
        {kind::kColm, 1, 0, 100.0f, true},    {kind::kColm, 1, 1, -FLT_MAX, true},
        {kind::kColm, 1, 2, -1.0f, false},    {kind::kColm, 1, 3, 1e30f, false},
        {kind::kColm, 1, 2, -FLT_MAX, false}, {kind::kColm, 1, 3, -inf, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.kind) + " field " + std::to_string(c.field) + " = " +
                     std::to_string(c.value));
        ASSERT_EQ(ProjectOpenFile(DataPath("project/members.vqh")), -1);
        MemberRec r;
        ASSERT_TRUE(MemberGet(c.kind, c.level, 1, r));
        float* const f[] = {&r.x1, &r.y1, &r.x2, &r.y2};
        *f[c.field] = c.value;
        gMembers.plain[static_cast<size_t>(c.kind)].At(c.level, 1) = r;
        const auto [save, full] = BothChecks();
        EXPECT_EQ(save, full);
        EXPECT_EQ(!save.empty(), c.refused) << save;
    }
}

// The reader shapes each kind's array by the kind's levels: a record the
// model holds at a level beyond them (an array made wider by hand) would be
// skipped by the open. The save's check refuses it word for word as the
// full read-back does, and the file stays.
TEST_F(SaveCheckTest, ARecordAtALevelTheReaderHasNoSlotForIsNotSaved) {
    ASSERT_EQ(ProjectOpenFile(DataPath("project/members.vqh")), -1);
    const MemberKindInfo& info = MemberKindInfoOf(kind::kGird);
    MemberArray& beams = gMembers.plain[kind::kGird];
    ASSERT_EQ(beams.LevelHi(), info.levelHi);
    MemberRec b;
    ASSERT_TRUE(MemberGet(kind::kGird, 2, 1, b));
    MemberArray wider(beams.LevelLo(), beams.LevelHi() + 1, beams.Capacity());
    for (int lv = beams.LevelLo(); lv <= beams.LevelHi(); ++lv)
        for (int32_t i = 1; i <= beams.Capacity(); ++i) wider.At(lv, i) = beams.At(lv, i);
    wider.At(beams.LevelHi() + 1, 1) = b;
    beams = wider;
    const auto [save, full] = BothChecks();
    EXPECT_NE(save.find("GERD-F の部材番号または階が配列の範囲外です。"), std::string::npos)
        << save;
    EXPECT_EQ(save, full);
    const std::string text = RefusedSaveMessage();
    EXPECT_NE(text.find(save), std::string::npos) << text;
}

// The check reads the file as an open reads it, not with what the session
// read last: a project begun without a file (no data version read) saves
// its seismic floor polygons, and they open again.
TEST_F(SaveCheckTest, TheCheckStartsWhereAnOpenStarts) {
    ASSERT_EQ(ProjectOpenFile(SamplePath("sample_3.vqh")), -1);
    PolyRec p;
    p.x = {1.82f, 5.46f, 5.46f, 1.82f, 0, 0, 0};
    p.y = {1.82f, 1.82f, 4.55f, 4.55f, 0, 0, 0};
    const int32_t no = MemberCount(kind::kEyuka3, 2) + 1;
    PolyMemberSet(kind::kEyuka3, 2, no, p);
    ReadFileVersions() = {};
    const std::string path = dir.File("floor.vqh");
    std::string name = path;
    ASSERT_EQ(Document()->Save(name), -1);
    ASSERT_EQ(ProjectOpenFile(path), -1);
    PolyRec back;
    ASSERT_TRUE(PolyMemberGet(kind::kEyuka3, 2, no, back));
    EXPECT_EQ(back.x[1], 5.46f);
    EXPECT_EQ(back.y[2], 4.55f);
}

// A property over random member stores: values at the edges of what a
// float and the store hold (0 and -0, the least subnormal, points within the
// axis snap's reach of 0 and of 100, not a number and the infinities), in
// points and in the values after them. Every state the save writes reopens
// without a word and unmoved, and its save is the same bytes (it opened as
// written); any other is refused by name and the file stays as it was.
TEST_F(SaveCheckTest, EveryStateTheSaveWritesReopensAsWritten) {
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float points[] = {0.0f,
                            -0.0f,
                            std::numeric_limits<float>::denorm_min(),
                            0.00004f,
                            0.00005f,
                            0.0001f,
                            kSnapReach,
                            std::nextafter(kSnapReach, 0.0f),
                            0.02f,
                            1.8201f,
                            50.0f,
                            99.98f,
                            99.9999f,
                            99.99995f,
                            99.99996f,
                            std::nextafter(kStoreLimit, 0.0f),
                            kStoreLimit,
                            std::nextafter(kStoreLimit, 200.0f),
                            nan,
                            inf,
                            -inf,
                            1e38f};
    const float tails[] = {0.0f, -0.0f, 1.5f, nan, inf, -inf, 1e30f,
                           std::numeric_limits<float>::denorm_min()};
    std::mt19937 rng(205);
    const auto pick = [&](size_t n) { return static_cast<size_t>(rng() % n); };
    int written = 0, refused = 0;
    const std::string target = dir.File("kept.vqh"), again = dir.File("again.vqh");
    for (int round = 0; round < 120; ++round) {
        ASSERT_EQ(ProjectOpenFile(round % 2 ? SamplePath("sample_2.vqh")
                                            : DataPath("project/members.vqh")),
                  -1);
        const std::vector<Slot> used = UsedSlots(false);
        ASSERT_FALSE(used.empty());
        std::string what;
        for (int change = 1 + static_cast<int>(pick(3)); change > 0; --change) {
            const Slot at = used[pick(used.size())];
            MemberRec r;
            ASSERT_TRUE(MemberGet(at.kind, at.level, at.no, r));
            float* const f[] = {&r.x1, &r.y1, &r.x2, &r.y2, &r.p1, &r.p2, &r.p3, &r.p4, &r.p5};
            const size_t field = pick(std::size(f));
            *f[field] = field < 4 ? points[pick(std::size(points))] : tails[pick(std::size(tails))];
            gMembers.plain[static_cast<size_t>(at.kind)].At(at.level, at.no) = r;
            what += std::to_string(at.kind) + "/" + std::to_string(at.level) + "/" +
                    std::to_string(at.no) + " field " + std::to_string(field) + " = " +
                    ShortestText(*f[field]) + "; ";
        }
        SCOPED_TRACE("round " + std::to_string(round) + ": " + what);
        WriteFileBytes(target, "kept");
        std::string path = target;
        platform.messages->Clear();
        if (Document()->Save(path) != -1) {
            ++refused;
            EXPECT_EQ(ReadFileBytes(target), "kept");
            ASSERT_EQ(platform.messages->asked().size(), 1u);
            EXPECT_NE(platform.messages->asked()[0].text.find(
                          "保存できない項目があったため、ファイルは書き換えていません。"),
                      std::string::npos)
                << platform.messages->asked()[0].text;
            // The record's section by its key.
            EXPECT_NE(platform.messages->asked()[0].text.find("-F"), std::string::npos)
                << platform.messages->asked()[0].text;
            continue;
        }
        ++written;
        const std::string first = ReadFileBytes(target);
        ASSERT_EQ(ProjectOpenFile(target), -1) << "the save does not open";
        EXPECT_EQ(Document()->ReadWarnings(), std::vector<std::string>{});
        EXPECT_EQ(Document()->ReadMoveText(), "");
        std::string second = again;
        ASSERT_EQ(Document()->Save(second), -1);
        EXPECT_TRUE(ReadFileBytes(again) == first) << "the reopened save differs";
    }
    EXPECT_GT(written, 20);
    EXPECT_GT(refused, 20);
}

}  // namespace

}  // namespace zel::test
