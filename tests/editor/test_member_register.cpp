// Registration of drawn members: the direction rules, the bearing and
// quasi-bearing wall rules with their columns, zonings and polygons, the
// duplicate checks, the edit-history entry, the cross-cut confirmation, the
// line-making commands and parallel lines.
#include <gtest/gtest.h>

#include <cmath>

#include "canvas_input_fixture.h"
#include "common/edit_history.h"
#include "common/numrules.h"
#include "editor/mune_form.h"
#include "model/cadfunc.h"
#include "model/member_lookup.h"
#include "model/member_text.h"
#include "model/model_store.h"
#include "model/vqcad.h"
#include "project/vqgene.h"
#include "walls/vqejiku.h"

namespace zel::test {
namespace {

constexpr UiBar kBar2 = UiBar::kToolbar2;

class RegisterTest : public CanvasInputTest {
protected:
    void SetUp() override {
        CanvasInputTest::SetUp();
        // Specification 1 a braced wall, 2 a board wall.
        VQEJiku* walls = Document()->VIVozorud();
        walls->BraceListSet(1, "筋かい 45x90,2,3,3,0,筋かい");
        walls->BraceListSet(2, "構造用合板,2.5,0,0,1,合板");
    }
    bool Register(int16_t k, int16_t level, float x1, float y1, float x2, float y2,
                  bool* swapped = nullptr) {
        bool s = false;
        const bool ok =
            w->MemberRegister(k, level, MemberNextNo(k, level), x1, y1, x2, y2, s, false);
        if (swapped) *swapped = s;
        return ok;
    }
    MemberRec Last(int16_t k, int16_t level) {
        MemberRec m;
        MemberGet(k, level, MemberCount(k, level), m);
        return m;
    }
};

// ---- directions ----

TEST_F(RegisterTest, BeamDrawnBackwardsAsksBeforeTheSwap) {
    Kind(kind::kGird);
    const int32_t before = MemberCount(kind::kGird, 1);
    // Right to left: "No" stores nothing.
    platform.messages->QueueAnswer(kResNo);
    EXPECT_FALSE(Register(kind::kGird, 1, Axis(14), Axis(10), Axis(12), Axis(10)));
    EXPECT_EQ(LastBox(),
              "レベルが左右変わりますので確認ください\r\n\r\n始点終点を入れ替えます。変換して"
              "いいですか？");
    EXPECT_EQ(platform.messages->asked().back().title, "方向変換");
    EXPECT_EQ(MemberCount(kind::kGird, 1), before);
    // "Yes" stores it left to right on the same points.
    bool swapped = false;
    platform.messages->QueueAnswer(kResYes);
    ASSERT_TRUE(Register(kind::kGird, 1, Axis(14), Axis(10), Axis(12), Axis(10), &swapped));
    EXPECT_TRUE(swapped);
    MemberRec m = Last(kind::kGird, 1);
    EXPECT_FLOAT_EQ(m.x1, Axis(12));
    EXPECT_FLOAT_EQ(m.x2, Axis(14));
    // Up-left becomes down-right on the same two points.
    platform.messages->QueueAnswer(kResYes);
    ASSERT_TRUE(Register(kind::kGird, 1, Axis(14), Axis(11), Axis(12), Axis(13)));
    m = Last(kind::kGird, 1);
    EXPECT_EQ(SegmentDirection(m.x1, m.y1, m.x2, m.y2), 4);
    EXPECT_FLOAT_EQ(m.x1, Axis(12));
    EXPECT_FLOAT_EQ(m.y1, Axis(13));
    EXPECT_FLOAT_EQ(m.x2, Axis(14));
    EXPECT_FLOAT_EQ(m.y2, Axis(11));
}

TEST_F(RegisterTest, AreaDirectionsByKindGroup) {
    struct Case {
        int16_t kind;
        int16_t level;
        float x1, y1, x2, y2;
        bool stored;
        int16_t direction;  // of the stored record
        const char* box;    // "" none
    };
    const char* up = "方向が不適切です。\r\n右上がりで作図ください。";
    const Case cases[] = {
        // A seismic floor drawn down-left is ordered without a question.
        {kind::kEyuka, 1, Axis(13), Axis(12), Axis(11), Axis(10), true, 3, ""},
        // One drawn straight up is refused.
        {kind::kEyuka, 1, Axis(11), Axis(10), Axis(11), Axis(12), false, 0, up},
        // A floor drawn down-right is kept (carried by Y beams).
        {kind::kFlor, 2, Axis(1), Axis(3), Axis(3), Axis(1), true, 4, ""},
        // One drawn up-left becomes up-right.
        {kind::kFlor, 2, Axis(5), Axis(1), Axis(3), Axis(3), true, 3, ""},
        // Handrail walls turn round without asking.
        {kind::kBwall, 2, Axis(12), Axis(10), Axis(11), Axis(10), true, 2, ""},
        // Cantilevers keep the way they were drawn.
        {kind::kCgrd, 2, Axis(12), Axis(10), Axis(11), Axis(10), true, 6, ""},
    };
    for (const Case& c : cases) {
        w->KaiChange(c.level);
        w->Member(c.kind);
        // Members registered here carry no properties: the list's rebuild
        // on the storey switch asks to check them.
        platform.messages->Clear();
        const int32_t before = MemberCount(c.kind, c.level);
        EXPECT_EQ(Register(c.kind, c.level, c.x1, c.y1, c.x2, c.y2), c.stored) << c.kind;
        EXPECT_EQ(LastBox(), c.box) << c.kind;
        if (!c.stored) {
            EXPECT_EQ(MemberCount(c.kind, c.level), before) << c.kind;
            continue;
        }
        const MemberRec m = Last(c.kind, c.level);
        EXPECT_EQ(SegmentDirection(m.x1, m.y1, m.x2, m.y2), c.direction) << c.kind;
    }
}

TEST_F(RegisterTest, FloorRectangleWithoutADiagonalIsRefusedAtCompletion) {
    Kind(kind::kFlor, 2);
    w->Toolbar2_ButtonClick("manual");
    const int32_t floors = MemberCount(kind::kFlor, 2);
    Click(Axis(1), Axis(1));
    Click(Axis(1), Axis(3));
    EXPECT_EQ(LastBox(), "根太の方向を現す方向を指定ください。\r\n右上がりまたは右下がり");
    EXPECT_EQ(MemberCount(kind::kFlor, 2), floors);
    // Drawn up-left with the mouse: ordered into a diagonal and stored.
    Click(Axis(3), Axis(1));
    Click(Axis(1), Axis(3));
    ASSERT_EQ(MemberCount(kind::kFlor, 2), floors + 1);
    const MemberRec m = Last(kind::kFlor, 2);
    EXPECT_EQ(SegmentDirection(m.x1, m.y1, m.x2, m.y2), 4);
    // With "auto" down the rectangle goes to the automatic allocation, which
    // asks before it stores anything.
    w->Toolbar2_ButtonClick("auto");
    platform.messages->QueueAnswer(kResNo);
    Click(Axis(3), Axis(3));
    Click(Axis(5), Axis(5));
    ASSERT_FALSE(platform.messages->questions().empty());
    EXPECT_EQ(platform.messages->questions().back().title, "自動割付ﾃﾞｰﾀ確認");
    EXPECT_EQ(MemberCount(kind::kFlor, 2), floors + 1);
}

TEST_F(RegisterTest, ZeroLengthAndPointsBeforeTheBaseAxisAreRefused) {
    Kind(kind::kGird);
    EXPECT_FALSE(Register(kind::kGird, 1, Axis(12), Axis(10), Axis(12), Axis(10)));
    EXPECT_EQ(LastBox(), "長さが０です。");
    EXPECT_FALSE(Register(kind::kGird, 1, Axis(0) - 0.1f, Axis(1), Axis(2), Axis(1)));
    EXPECT_EQ(LastBox(), "基準軸以上に作図ください");
    // Silent: no box for the zero length.
    platform.messages->Clear();
    bool swapped = false;
    EXPECT_FALSE(w->MemberRegister(kind::kGird, 1, 90, Axis(12), Axis(10), Axis(12), Axis(10),
                                   swapped, true));
    EXPECT_TRUE(platform.messages->asked().empty());
}

// ---- bearing and quasi-bearing walls ----

TEST_F(RegisterTest, BearingWallLengthsAndProportions) {
    Kind(kind::kEwall);
    struct Case {
        const char* spec;
        float length;
        float storey;
        float run;  // inclined frame run, 0: not inclined
        int answer;
        bool stored;
        const char* box;
    };
    const Case cases[] = {
        {"1", 0.85f, 2.9f, 0, 0, false, "筋かい入り耐力壁は 90cm 以上"},
        {"2", 0.5f, 2.4f, 0, kResYes, true,
         "面材等耐力壁は 60cm 以上 ( 面材耐力壁が連続する場合を除く )\r\n\r\n配置しますか？"},
        {"2", 0.5f, 2.9f, 0, kResNo, false,
         "面材等耐力壁は 60cm 以上 ( 面材耐力壁が連続する場合を除く )\r\n高さ巾比は 5.0 "
         "以下\r\n\r\n配置しますか？"},
        {"2", 2.1f, 2.9f, 0, 0, false, "面材等耐力壁は 200cm 以下"},
        {"1", 0.91f, 3.2f, 0, 0, false, "高さ巾比は 3.5 以下"},            // 3.2 / 0.91 = 3.52
        {"1", 0.91f, 3.18f, 0, 0, true, ""},                               // 3.49
        {"1", 0.91f, 2.7f, 1.5f, 0, true, ""},                             // 60.9 degrees
        {"1", 0.91f, 2.7f, 1.6f, 0, false, "60未満は傾斜軸組としません"},  // 59.3 degrees
    };
    float y = Axis(10);
    for (const Case& c : cases) {
        platform.messages->Clear();
        w->Member(kind::kEwall);
        Field(0, c.spec);
        Field(3, c.run > 0 ? "1" : "0");
        Field(4, c.run > 0 ? ShortestText(c.run) : "0");
        gModel.StoreyHeights[1] = c.storey;
        if (c.answer != 0) platform.messages->QueueAnswer(c.answer);
        const int32_t before = MemberCount(kind::kEwall, 1);
        y += 1;
        EXPECT_EQ(Register(kind::kEwall, 1, Axis(12), y, Axis(12) + c.length, y), c.stored)
            << c.spec << " " << c.length << " " << c.run;
        // A refusal names the wall after its rule, the question is the rule's.
        const std::string box = LastBox();
        if (c.stored || c.answer != 0) {
            EXPECT_EQ(box, c.box) << c.spec << " " << c.length << " " << c.run;
        } else {
            EXPECT_EQ(box.rfind(std::string(c.box) + "\r\n\r\n1階 耐力壁 (", 0), 0u) << box;
            // 0.85 m, 2.1 m, 0.91 m as the user drew them.
            const std::string length =
                "  長さ " + ShortestText(RoundTo(c.length * 100.0f, 0)) + "cm";
            EXPECT_NE(box.find(length), std::string::npos) << box;
            // Over 2 m: where a column goes, or two walls.
            EXPECT_EQ(box.find("間の通り芯の交点に柱を置くか、200cm 以下の耐力壁 2 本に分けて") !=
                          std::string::npos,
                      c.length > 2.0f)
                << box;
        }
        EXPECT_EQ(MemberCount(kind::kEwall, 1), before + (c.stored ? 1 : 0));
        if (c.stored) {
            // Columns stand at both ends.
            EXPECT_NE(ColmAtPoint(Axis(12), y, 1), 0);
            EXPECT_NE(ColmAtPoint(RoundTo(Axis(12) + c.length, 4), y, 1), 0);
        }
    }
}

TEST_F(RegisterTest, QuasiBearingWallLengths) {
    Kind(kind::kPEwall);
    // 2.0004 m rounds to 2.000 and is taken; 2.002 m is refused.
    EXPECT_TRUE(Register(kind::kPEwall, 1, Axis(12), Axis(10), Axis(12) + 2.0004f, Axis(10)));
    EXPECT_FALSE(Register(kind::kPEwall, 1, Axis(12), Axis(11), Axis(12) + 2.002f, Axis(11)));
    EXPECT_EQ(LastBox().rfind(" 準耐力壁の長さが 200cm を超えています。\r\n\r\n1階 準耐力壁 (", 0),
              0u)
        << LastBox();
    EXPECT_NE(LastBox().find("200cm 以下の準耐力壁 2 本に分けて"), std::string::npos);
    EXPECT_EQ(platform.messages->asked().back().title, "準耐力壁の長さ");
    // 0.5 m asks; Yes stores it with columns at both ends.
    platform.messages->QueueAnswer(kResYes);
    ASSERT_TRUE(Register(kind::kPEwall, 1, Axis(12), Axis(12), Axis(12) + 0.5f, Axis(12)));
    EXPECT_EQ(LastBox(), " 準耐力壁の長さが 60cm より小さいです。\r\nよろしいですか？");
    EXPECT_NE(ColmAtPoint(Axis(12), Axis(12), 1), 0);
    EXPECT_NE(ColmAtPoint(Axis(12) + 0.5f, Axis(12), 1), 0);
}

TEST_F(RegisterTest, MovedWallStartTakesItsColumnOnlyWhenNothingElseEndsThere) {
    Kind(kind::kEwall);
    Field(0, "1");
    const float a = Axis(10), b = Axis(11), y = Axis(2), up = Axis(3), down = Axis(1);
    ASSERT_TRUE(Register(kind::kEwall, 1, a, y, b, y));
    const int32_t wall = MemberFindByXY(kind::kEwall, 1, a, y, b, y);
    ASSERT_NE(ColmAtPoint(a, y, 1), 0);
    w->ColmDelOptionSet();
    w->MenuClick("mnuColmDel(0)");
    ASSERT_EQ(w->ui.Control("chkColmDel(0)").value, 1);
    auto move = [&](float fromX, float fromY, float toX, float toY) {
        w->Input().selected = wall;
        MemberRec m;
        MemberGet(kind::kEwall, 1, wall, m);
        ASSERT_FLOAT_EQ(m.x1, fromX);
        ASSERT_FLOAT_EQ(m.y1, fromY);
        bool swapped = false;
        ASSERT_TRUE(w->MemberRegister(kind::kEwall, 1, wall, toX, toY, b, y, swapped, false));
    };
    // A quasi-bearing wall also ends at the start: its column stays.
    w->Member(kind::kPEwall);
    ASSERT_TRUE(Register(kind::kPEwall, 1, a, down, a, y));
    w->Member(kind::kEwall);
    move(a, y, a, up);
    EXPECT_NE(ColmAtPoint(a, y, 1), 0);
    EXPECT_EQ(w->Input().selected, 0);
    // Nothing else ends at the start now: moving on takes the column away.
    move(a, up, Axis(9.5f), up);
    EXPECT_NE(ColmAtPoint(a, y, 1), 0);  // the quasi wall's start
    EXPECT_EQ(ColmAtPoint(a, up, 1), 0);
    EXPECT_NE(ColmAtPoint(Axis(9.5f), up, 1), 0);
}

// ---- zonings and polygons ----

TEST_F(RegisterTest, FifthZoningIsRefusedAndZoningsDoNotOverwriteEachOther) {
    gModel.ZoningSetting = 1;
    Kind(kind::kZoning);
    for (int i = 0; i < 4; ++i) {
        Click(Axis(static_cast<float>(2 * i)), Axis(0));
        Click(Axis(static_cast<float>(2 * i + 1)), Axis(1));
        ASSERT_EQ(MemberCount(kind::kZoning, 1), i + 1) << i;
    }
    Click(Axis(9), Axis(0));
    Click(Axis(10), Axis(1));
    EXPECT_EQ(LastBox(), "ｿﾞｰﾆﾝｸﾞの設定は 4つまでです");
    EXPECT_EQ(MemberCount(kind::kZoning, 1), 4);
}

TEST_F(RegisterTest, PolygonOfZeroAreaStoresNothingAndEmptiesTheBuffer) {
    Kind(kind::kEyuka);
    w->Toolbar2_ButtonClick("bline");
    Click(Axis(1), Axis(1));
    Click(Axis(2), Axis(1));
    Click(Axis(3), Axis(1));
    Click(Axis(1), Axis(1));
    EXPECT_EQ(MemberCount(kind::kEyuka3, 1), 0);
    EXPECT_TRUE(w->Input().points.empty());
    EXPECT_EQ(w->Input().count, 0);
    // Without a finish the polygon is refused.
    Field(0, "0");
    w->InputShape(8);
    for (auto [x, y] : {std::pair{Axis(1), Axis(1)}, {Axis(3), Axis(1)}, {Axis(3), Axis(3)}})
        w->InputPointAdd(1, 0, x, y);
    w->InputPointAdd(1, 0, Axis(1), Axis(1));
    w->PolyMemberRegister(1);
    EXPECT_EQ(LastBox(), "プロパティを確認ください");
    EXPECT_EQ(MemberCount(kind::kEyuka3, 1), 0);
    EXPECT_TRUE(w->Input().points.empty());
}

// ---- duplicates ----

TEST_F(RegisterTest, ColumnOnAColumnIsADuplicateWhileTheCheckIsOn) {
    Kind(kind::kColm);
    const int32_t existing = ColmAtPoint(Axis(0), Axis(0), 1);
    ASSERT_NE(existing, 0);
    const int32_t columns = MemberCount(kind::kColm, 1);
    Click(Axis(0), Axis(0));
    ASSERT_EQ(AnswerLog().shown.size(), 1u);
    EXPECT_EQ(AnswerLog().shown[0].text, "No. " + std::to_string(existing) + " と重複\r\n");
    EXPECT_EQ(AnswerLog().shown[0].caption, MemberKindNameOf(kind::kColm) + "入力");
    EXPECT_EQ(MemberCount(kind::kColm, 1), columns);
    OverlapMode = 0;
    Click(Axis(0), Axis(0));
    EXPECT_EQ(MemberCount(kind::kColm, 1), columns + 1);
}

TEST_F(RegisterTest, SeismicFloorsOverlapOnlyWithTheSameCeiling) {
    Kind(kind::kEyuka);
    // Seismic floor 1 covers the plan and has no ceiling height.
    Field(1, "1.2");
    Click(Axis(1), Axis(1));
    Click(Axis(2), Axis(2));
    EXPECT_EQ(MemberCount(kind::kEyuka, 1), 2);
    EXPECT_TRUE(AnswerLog().shown.empty());
    w->MemberSelect(kind::kEyuka);
    Field(1, "0");
    Click(Axis(3), Axis(3));
    Click(Axis(4), Axis(4));
    ASSERT_EQ(AnswerLog().shown.size(), 1u);
    EXPECT_EQ(AnswerLog().shown[0].text, "No. 1 と重複\r\n");
    EXPECT_EQ(MemberCount(kind::kEyuka, 1), 2);
}

TEST_F(RegisterTest, BeamsOverlappingOnOneLine) {
    Kind(kind::kGird);
    Click(Axis(12), Axis(10));
    Click(Axis(14), Axis(10));
    const int32_t first = MemberFindByXY(kind::kGird, 1, Axis(12), Axis(10), Axis(14), Axis(10));
    ASSERT_NE(first, 0);
    Click(Axis(13), Axis(10));
    Click(Axis(15), Axis(10));
    ASSERT_EQ(AnswerLog().shown.size(), 1u);
    EXPECT_EQ(AnswerLog().shown[0].text, "No. " + std::to_string(first) + " と重複\r\n");
    // Touching end to end is no overlap.
    Click(Axis(14), Axis(10));
    Click(Axis(15), Axis(10));
    EXPECT_EQ(AnswerLog().shown.size(), 1u);
    EXPECT_NE(MemberFindByXY(kind::kGird, 1, Axis(14), Axis(10), Axis(15), Axis(10)), 0);
    // A sloped beam beside a level one is no overlap either.
    Field(4, "0.3");
    Click(Axis(13), Axis(10));
    Click(Axis(15), Axis(10));
    EXPECT_EQ(AnswerLog().shown.size(), 1u);
}

TEST_F(RegisterTest, CantileverWiderThanDeepIsRefused) {
    Kind(kind::kCgrd, 2);
    Field(1, "150");
    Field(2, "105");
    Click(Axis(12), Axis(10));
    Click(Axis(13), Axis(10));
    EXPECT_EQ(LastBox(), "巾より小さい背は設定しません。");
    EXPECT_EQ(platform.messages->asked().back().title, "片持梁ﾌﾟﾛﾊﾟﾃｨ");
    EXPECT_EQ(MemberCount(kind::kCgrd, 2), 0);
}

// ---- edit history ----

TEST_F(RegisterTest, DrawnMemberLeavesOneEntryWithTheKindFirst) {
    Kind(kind::kGird);
    TheEditHistory().Clear();
    Click(Axis(12), Axis(10));
    Click(Axis(14), Axis(10));
    ASSERT_EQ(TheEditHistory().count(), 1);
    const EditHistory::Entry& e = TheEditHistory().entry(1);
    EXPECT_EQ(e.before, "");
    const int32_t no = MemberFindByXY(kind::kGird, 1, Axis(12), Axis(10), Axis(14), Axis(10));
    MemberRec rec;
    MemberGet(kind::kGird, 1, no, rec);
    EXPECT_EQ(e.after, "2/" + MemberText(1, no, rec));
    std::vector<MemberTextRec> recs;
    std::vector<PolyTextRec> polys;
    EXPECT_EQ(MemberTextParse(e.after, ',', recs, polys), 100);
    ASSERT_EQ(recs.size(), 1u);
    EXPECT_EQ(recs[0].head, kind::kGird);
    EXPECT_EQ(recs[0].level, 1);
    EXPECT_EQ(recs[0].no, no);
    EXPECT_FLOAT_EQ(recs[0].rec.x1, rec.x1);
    EXPECT_FLOAT_EQ(recs[0].rec.x2, rec.x2);
    EXPECT_TRUE(w->ui.Menu("mnuUndo").enabled);
    // The fine undo takes the beam away, redo brings it back.
    w->Toolbar1_ButtonClick("undo");
    EXPECT_EQ(MemberFindByXY(kind::kGird, 1, Axis(12), Axis(10), Axis(14), Axis(10)), 0);
    w->Toolbar1_ButtonClick("redo");
    EXPECT_NE(MemberFindByXY(kind::kGird, 1, Axis(12), Axis(10), Axis(14), Axis(10)), 0);
    // A polygon's entry carries its polygon line.
    Kind(kind::kEyuka);
    w->Toolbar2_ButtonClick("bline");
    for (auto [x, y] :
         {std::pair{Axis(1), Axis(1)}, {Axis(3), Axis(1)}, {Axis(3), Axis(3)}, {Axis(1), Axis(1)}})
        Click(x, y);
    ASSERT_EQ(TheEditHistory().count(), 2);
    EXPECT_EQ(MemberTextParse(TheEditHistory().entry(2).after, ',', recs, polys), 1);
    ASSERT_EQ(polys.size(), 1u);
    EXPECT_EQ(polys[0].head, kind::kEyuka3);
}

// ---- cross-cut confirmation ----

TEST_F(RegisterTest, DeclinedCrossAdjustmentChangesNothing) {
    Kind(kind::kGird);
    MemberRec a, b;
    a.x1 = Axis(12);
    a.y1 = Axis(10);
    a.x2 = Axis(14);
    a.y2 = Axis(10);
    b = a;
    platform.messages->QueueAnswer(kResNo);
    EXPECT_EQ(w->CrossCutConfirm(3, 0, a, b, Axis(13), Axis(10), "cross"), 0);
    EXPECT_EQ(LastBox(), "梁 No.3 を検索しました\r\nよろしいですか");
    EXPECT_EQ(platform.messages->asked().back().title, "梁 の交点調整");
    EXPECT_EQ(w->EditMode(), 1);
}

// ---- line making ----

TEST_F(RegisterTest, RidgeLinesCountThoseOverExistingRidges) {
    // The fixture's roof, 7.28 x 5.46 at pitch 4, has a ridge along its middle
    // already; the hipped roof's ridge lies over it.
    Kind(kind::kMune, 3);
    int32_t made = 0;
    w->dialogs.mune = [&made](MuneForm& form) {
        EXPECT_TRUE(form.cmdMune_Click());
        made = form.MuneCount();
    };
    std::vector<MemberRec> lines;
    platform.messages->QueueAnswer(kResYes);
    EXPECT_EQ(w->MuneAutoInput(lines), 8);
    EXPECT_EQ(made, 9);
    ASSERT_FALSE(platform.messages->questions().empty());
    const auto& q = platform.messages->questions().back();
    EXPECT_EQ(q.question, "9個のﾃﾞｰﾀを作成しました。\r\n1個のﾃﾞｰﾀは既存と同じか重複しま す。");
    EXPECT_EQ(q.title, "自動割付ﾃﾞｰﾀ確認");
    EXPECT_EQ(q.yes, "登録");
    EXPECT_LT(lines[4].x1, 0);
    // No seismic roof on the level: refused.
    w->KaiChange(2);
    EXPECT_EQ(w->MuneAutoInput(lines), 0);
    EXPECT_EQ(LastBox(), "地震用屋根ﾃﾞｰﾀが登録されていません");
}

// ---- parallel lines ----

class ParallelTest : public RegisterTest {
protected:
    void SetUp() override {
        RegisterTest::SetUp();
        Start();
    }
    // A base beam on the plan as opened.
    void Start() {
        ModelStateReset();
        MemberKindNameSet();
        ASSERT_EQ(w->AppFileOpen(DataPath("project/two_storey.vqh")), 1);
        Kind(kind::kGird);
        Click(Axis(12), Axis(10));
        Click(Axis(14), Axis(10));
        base = MemberFindByXY(kind::kGird, 1, Axis(12), Axis(10), Axis(14), Axis(10));
        ASSERT_NE(base, 0);
        count = MemberCount(kind::kGird, 1);
    }
    void Make(std::optional<std::string> answer) {
        w->Input().selected = base;
        platform.messages->QueueInput(std::move(answer));
        w->MenuClick("mnuMakePara");
    }
    bool Line(float y) { return MemberFindByXY(kind::kGird, 1, Axis(12), y, Axis(14), y) != 0; }
    int32_t base = 0, count = 0;
};

TEST_F(ParallelTest, AnswersMakeLinesOneAfterAnother) {
    struct Case {
        std::optional<std::string> answer;
        std::vector<float> made;  // y of the new lines
        const char* box;
    };
    // Positive is to the right looking towards the end: below a line to the east.
    const Case cases[] = {
        {"0.91,0.91", {Axis(9), Axis(8)}, ""},
        {"0.91/a", {Axis(9)}, ""},
        {"-0.91", {Axis(11)}, ""},
        {"", {}, ""},
        {std::nullopt, {}, ""},
        {"abc", {}, ""},
        {"0,0.91", {}, ""},
        {"0.91,-1000", {Axis(9)}, "入力値が大きすぎます。"},
        // 10.01 - 100 m lies 91.81 m below the origin (1.82).
        {"0.91,100", {Axis(9)},
         "梁（ﾚﾍﾞﾙ 1）の始点が作図範囲の外になります（Y = -91.810 m）。\r\n作図範囲は、原点から X が "
         "-1.820 m を超え 98.180 m 未満、Y が -1.820 m を超え 98.180 m 未満です。"},
    };
    for (const Case& c : cases) {
        Start();
        platform.messages->Clear();
        Make(c.answer);
        EXPECT_EQ(MemberCount(kind::kGird, 1), count + static_cast<int32_t>(c.made.size()))
            << c.answer.value_or("(cancel)");
        for (float y : c.made) EXPECT_TRUE(Line(y)) << c.answer.value_or("") << " " << y;
        EXPECT_EQ(LastBox(), c.box) << c.answer.value_or("");
    }
}

TEST_F(ParallelTest, PendingCommandUndoIsDroppedFirst) {
    w->ReUndoCmdSet("選択データ", 2);
    ASSERT_NE(w->ui.Panel("cmd"), "");
    Make("0.91");
    EXPECT_EQ(w->ui.Panel("cmd"), "");
    EXPECT_TRUE(Line(Axis(9)));
}

TEST_F(ParallelTest, KindsAndSelectionThatCannotHaveParallelLines) {
    w->Input().selected = 0;
    w->MenuClick("mnuMakePara");
    EXPECT_EQ(LastBox(), "基本線を選択ください。");
    w->MemberSelect(kind::kColm);
    w->MenuClick("mnuMakePara");
    EXPECT_EQ(LastBox(), "柱 は平行線の作成は出来ません。");
}

// ---- records of the ridge generator ----

TEST(RidgeRecords, RoofPlaneListAndRectangleValues) {
    MemberRec r;
    CadIn::RectValuesSet(r, 1, 2, 3, 4, 5, 6, 7);
    EXPECT_EQ(r.x1, 1);
    EXPECT_EQ(r.y2, 4);
    EXPECT_EQ(r.p3, 7);
}

TEST_F(RegisterTest, RoofPlaneTakesItsRidgeNumbers) {
    w->KaiChange(3);
    PolyRec p;
    p.x[0] = 1;  // a used slot
    PolyMemberSet(kind::kYanemem, 3, 1, p);
    w->YanememPointsSet(1, "1,2,3,4,5,6,7,8,9");
    ASSERT_TRUE(PolyMemberGet(kind::kYanemem, 3, 1, p));
    EXPECT_EQ(p.x[6], 7);
    EXPECT_EQ(p.y[0], 8);
    EXPECT_EQ(p.y[1], 9);
    EXPECT_EQ(p.p1, 9);
}

}  // namespace
}  // namespace zel::test
