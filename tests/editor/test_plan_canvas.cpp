// The plan canvas drawn on a recording canvas: the redraw of a level, the
// kind and colour tables, single members, overlap marks, zoom, grid, scale
// panel, cross-hair and pick searches.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "report/figures/plan_figure.h"
#include "report/print_settings.h"
#include "cadin_fixture.h"
#include "member_builders.h"
#include "model/model_store.h"
#include "platform/platform.h"

namespace zel::test {
namespace {

using Kind = CanvasItem::Kind;

// The fixture works on the editor window w and a canvas that logs what is drawn. A test draws,
// then searches the log for items by shape, colour and position. Copy-pen drawing lands in the
// items list and exclusive-or drawing in the overlay, so the two are checked separately.
class PlanCanvasTest : public CadInTest {
protected:
    // The cast is to a reference, so it throws std::bad_cast if the window was given some other
    // kind of canvas, and the test fails at once instead of reading a wrong object.
    RecordingCanvas& Rec() { return dynamic_cast<RecordingCanvas&>(w->Canvas()); }
    // The two-storey fixture at a level with a current kind, drawn.
    CadIn& Plan(int16_t level, int16_t kind) {
        // The order matters: the project has to be open before a scale, kind or level can apply to
        // it, and DrawSanFlor comes last because it draws the kind and level that are current at
        // that moment.
        Open("project/two_storey.vqh");
        // The plan opens fitted to the building; these cases start at 1/100 at the origin.
        w->picScale_MouseUp(2, 1, 0, 0, 0);
        w->Member(kind);
        w->KaiChange(level);
        w->DrawSanFlor(0);
        return *w;
    }
    // Returns copies in drawing order, so a result stays valid after the canvas is cleared or
    // redrawn. Overlay lines are not searched.
    std::vector<CanvasItem> Where(const std::function<bool(const CanvasItem&)>& f) {
        std::vector<CanvasItem> out;
        for (const CanvasItem& i : Rec().items)
            if (f(i)) out.push_back(i);
        return out;
    }
    // Lines from one point to another (either way round).
    std::vector<CanvasItem> LinesBetween(float x1, float y1, float x2, float y2) {
        // Coordinates are floats that the drawing code offsets and shortens, so they are compared
        // within 0.0001 instead of exactly.
        auto at = [](float a, float b) { return std::fabs(a - b) < 1e-4f; };
        return Where([&](const CanvasItem& i) {
            return i.kind == Kind::kLine &&
                   ((at(i.x1, x1) && at(i.y1, y1) && at(i.x2, x2) && at(i.y2, y2)) ||
                    (at(i.x1, x2) && at(i.y1, y2) && at(i.x2, x1) && at(i.y2, y1)));
        });
    }
    // The member function Rec() hides the free builder of the same name inside this class, hence
    // the qualified call.
    static MemberRec Rec4(float x1, float y1, float x2, float y2) {
        return test::Rec(x1, y1, x2, y2);
    }
};

// ---- tables ----

TEST(KindTable, RowsOfTheEditorsKinds) {
    MemberKindTable t;
    // Row 3 starts with a stale name that must be replaced, since the table below expects 片持梁
    // there.
    t[3].name = "left over";
    MemberKindTableSet(t);
    struct Row {
        int code;
        const char* name;
        const char* key;
        int slot, width, style, shape;
    };
    // Several codes share a colour slot: 14 uses slot 11 of the ridge, 5 uses slot 4, and polygon
    // kinds 49 to 52, 55 and 56 use the slot of their rectangular counterpart. Kinds 47 and 48
    // share only the toolbar key with 17 and 18 and keep slots of their own. A change to a shared
    // slot recolours both kinds.
    const Row rows[] = {
        {1, "柱", "hasira", 1, 1, 0, 3},
        {2, "梁", "hari", 2, 2, 0, 1},
        {3, "片持梁", "katamoti", 3, 2, 0, 1},
        {4, "耐力壁", "ewall", 4, 2, 0, 1},
        {5, "準耐力壁", "pewall", 4, 1, 0, 1},
        {6, "壁", "wall", 6, 2, 0, 1},
        {7, "手摺", "tesuri", 7, 2, 0, 1},
        {8, "補助壁", "tumakabe", 8, 2, 0, 1},
        {9, "内壁", "inwall", 9, 2, 0, 1},
        {10, "地震EV荷重", "eev", 10, 1, 0, 7},
        {11, "棟", "mune", 11, 1, 0, 1},
        {12, "束", "tuka", 12, 1, 0, 3},
        {13, "母屋", "moya", 13, 2, 0, 1},
        {14, "屋根面", "roofmem", 11, 1, 0, 0},
        {15, "混構造柱", "rchasira", 15, 1, 0, 3},
        {16, "混構造梁", "rchari", 16, 2, 0, 1},
        {17, "地震床荷重", "eyuka", 17, 1, 0, 7},
        {18, "地震バルコニー荷重", "ebalc", 18, 1, 0, 7},
        {19, "地震屋根荷重", "eyane", 19, 1, 0, 7},
        {20, "床", "yuka", 20, 1, 0, 1},
        {21, "バルコニー", "balc", 21, 1, 0, 1},
        {22, "屋根", "yane", 22, 1, 0, 1},
        {23, "集中荷重", "pload", 23, 2, 0, 3},
        {24, "線荷重", "wload", 24, 2, 0, 1},
        {25, "床剛性", "yukagousei", 25, 1, 0, 7},
        {26, "階段・吹抜", "kaidan", 26, 1, 0, 7},
        {27, "仮点", "temppoint", 27, 2, 0, 3},
        {28, "仮線", "templine", 28, 1, 2, 1},
        {29, "ｿﾞｰﾆﾝｸﾞ", "zone", 29, 1, 0, 7},
        {30, "選択ポイント", "", 30, 1, 0, 7},
        {47, "多角形地震床", "eyuka", 47, 1, 0, 8},
        {48, "多角形地震ﾊﾞﾙｺﾆｰ", "ebalc", 48, 1, 0, 8},
        {49, "多角形地震ﾔﾈ", "eyane", 19, 1, 0, 8},
        {50, "多角形床", "yuka", 20, 1, 0, 8},
        {51, "多角形バルコニー", "balc", 21, 1, 0, 8},
        {52, "多角形屋根", "yane", 22, 1, 0, 8},
        {55, "多角形床剛性", "yukagousei", 25, 1, 0, 8},
        {56, "多角形階段・吹抜", "kaidan", 26, 1, 0, 8},
    };
    // Remembers which codes the list covers, so that the loop at the end can check the remaining
    // rows without a second list of codes.
    std::vector<bool> filled(kKindTableSize, false);
    for (const Row& r : rows) {
        const MemberKindRow& got = t[static_cast<size_t>(r.code)];
        EXPECT_EQ(got.name, r.name) << r.code;
        EXPECT_EQ(got.toolbarKey, r.key) << r.code;
        EXPECT_EQ(got.colourSlot, r.slot) << r.code;
        EXPECT_EQ(got.penWidth, r.width) << r.code;
        EXPECT_EQ(got.lineStyle, r.style) << r.code;
        EXPECT_EQ(got.inputShape, r.shape) << r.code;
        filled[static_cast<size_t>(r.code)] = true;
    }
    // Every other row is empty, the table being made anew.
    for (int k = 0; k < kKindTableSize; ++k) {
        if (filled[static_cast<size_t>(k)]) continue;
        EXPECT_TRUE(t[static_cast<size_t>(k)].name.empty()) << k;
        EXPECT_EQ(t[static_cast<size_t>(k)].colourSlot, 0) << k;
    }
}

// Runs the colour table against settings held in memory, without an editor window. Each test gets
// a new settings object, and TearDown resets the platform so that the installed services do not
// reach the next test.
class ColourTable : public ::testing::Test {
protected:
    void SetUp() override {
        PlatformServices s;
        s.settings = settings;
        Platform::Install(s);
    }
    void TearDown() override { Platform::Reset(); }
    std::shared_ptr<MemorySettings> settings = std::make_shared<MemorySettings>();
    CadColorTable t{};
};

TEST_F(ColourTable, DefaultsWithoutStoredColours) {
    // The result tells whether stored colours were used; with no Count in the settings it is
    // false, yet the table is still filled with defaults.
    EXPECT_FALSE(CadColorTableGet(t, 0));
    // (slot, decimal value with red in the low byte)
    const std::pair<int, int32_t> expected[] = {
        {1, 255},       {9, 255},       {10, 49344},    {11, 255},      {14, 0},
        {17, 8454143},  {18, 8454016},  {19, 16777088}, {20, 255},      {26, 255},
        {27, 32768},    {28, 32768},    {29, 0},        {30, 16711680}, {31, 255},
        {32, 16777215}, {33, 12632256}, {34, 8421504},  {35, 16576},    {36, 12648447},
        {37, 12648384}, {38, 16777152}, {39, 14803455}, {40, 255},      {41, 0},
        {47, 8454143},  {48, 8454016},  {49, 16777088}, {50, 12648447}, {51, 12648384},
        {52, 16777152}, {53, 0},        {55, 255},      {56, 255},      {70, 0},
    };
    // The values pack red + 256 * green + 65536 * blue. Slot 10, for example, is 49344 = 192 + 256
    // * 192, so red 192, green 192 and blue 0, and slot 30 is 16711680 = 65536 * 255, pure blue.
    for (const auto& [slot, value] : expected)
        EXPECT_EQ(t[static_cast<size_t>(slot)], value) << slot;
}

TEST_F(ColourTable, StoredColoursUpToCount) {
    // Count is 5 while colours are also stored for 6, 29 and 31, so the cases fall on both sides
    // of Count and on both sides of slot 30.
    settings->Save("Cad", "Count", "5");
    settings->Save("Cad", "3", "123456");
    settings->Save("Cad", "31", "654321");
    settings->Save("Cad", "4", "0");
    settings->Save("Cad", "5", "abc");
    // 16777216 is 2 to the power 24, one more than the largest colour of three bytes, 16777215.
    settings->Save("Cad", "6", "16777216");
    settings->Save("Cad", "29", "777");
    EXPECT_TRUE(CadColorTableGet(t, 0));
    EXPECT_EQ(t[3], 123456);
    // Slots 1..29 are read whatever Count says; 30 and up only to Count.
    EXPECT_EQ(t[29], 777);
    // Slot 31 lies above Count 5, so the stored 654321 is ignored and the default 255 stays.
    EXPECT_EQ(t[31], 255);
    // 0, text and values beyond 24 bits keep the default.
    EXPECT_EQ(t[4], 255);
    EXPECT_EQ(t[5], 255);
    EXPECT_EQ(t[6], 255);
    // The colour dialog's reset: defaults only.
    EXPECT_FALSE(CadColorTableGet(t, -1));
    // Slot 3 held 123456 a moment ago and that value is still in the settings; the argument -1
    // alone brings back 255.
    EXPECT_EQ(t[3], 255);
}

// A Count far above the slots in use must not stop slot 70 from being read, and a Count that is no
// positive number must switch stored colours off altogether.
TEST_F(ColourTable, CountOutsideTheTable) {
    settings->Save("Cad", "70", "4242");
    settings->Save("Cad", "71", "4343");
    settings->Save("Cad", "Count", "500");
    EXPECT_TRUE(CadColorTableGet(t, 0));
    EXPECT_EQ(t[70], 4242);
    // Here even slot 3 keeps its default, although slots below 30 are read for any positive Count.
    // The stored 99 would show up at once if Count were not checked first.
    for (const char* count : {"-3", "0", "abc"}) {
        settings->Save("Cad", "Count", count);
        settings->Save("Cad", "3", "99");
        EXPECT_FALSE(CadColorTableGet(t, 0)) << count;
        EXPECT_EQ(t[3], 255) << count;
    }
}

TEST(ColourLists, EntriesCarryTheirSlots) {
    const auto& members = ColourMemberList();
    // Asserted, not expected, because front() and back() on an empty list are undefined.
    ASSERT_EQ(members.size(), 23u);
    EXPECT_EQ(members.front().text, "柱");
    const auto ridge = std::find_if(members.begin(), members.end(),
                                    [](const ColourListEntry& e) { return e.text == "棟"; });
    ASSERT_NE(ridge, members.end());
    EXPECT_EQ(ridge->slot, 11);
    EXPECT_EQ(members.back().text, "混構造用柱");
    EXPECT_EQ(members.back().slot, 15);
    const auto& editor = ColourEditorList();
    ASSERT_EQ(editor.size(), 10u);
    // The ten editor colours occupy slots 30 to 39 in list order, so entry 5, the cross-hair
    // cursor, is slot 35. Inserting an entry in the middle would shift the slots of all that
    // follow.
    for (size_t i = 0; i < editor.size(); ++i) EXPECT_EQ(editor[i].slot, 30 + static_cast<int>(i));
    EXPECT_EQ(editor[5].text, "十字ｶｰｿﾙ");
}

TEST_F(PlanCanvasTest, StoredColoursReachTheCanvas) {
    // Stored before Load, since the window reads its colours while it is set up. Count has to be
    // at least 32 here, because slots from 30 up are read only as far as Count.
    platform.settings->Save("Cad", "Count", "32");
    platform.settings->Save("Cad", "32", "12345");
    Load();
    EXPECT_EQ(w->Canvas().BackColor(), 12345);
    platform.settings->DeleteSection("Cad");
    // Setting the kind table again also rereads the colours and passes the background on to the
    // canvas; with the section deleted, slot 32 falls back to white.
    w->MemberKindTableSet();
    EXPECT_EQ(w->Canvas().BackColor(), 16777215);
}

// ---- the canvas itself ----

TEST(PlanCanvasItems, PenStackAndExclusiveOrOverlay) {
    RecordingCanvas c(100, 100);
    // Left 0, top 10, right 10, bottom 0 on 100 by 100 pixels gives 10 pixels a unit. For the
    // checks at the end, x 2.5 becomes pixel 25, and y 2.5 becomes (10 - 2.5) * 10 = 75, as pixels
    // count downwards.
    c.ScaleSet(0, 10, 10, 0);
    c.ForeColor(255);
    c.DrawWidth(2);
    // Saves red, width 2 and solid; the pop has to bring back the style as well as the colour
    // changed after this point.
    c.PenPush();
    c.ForeColor(0);
    c.DrawStyle(PenStyle::kDot);
    c.PenPop();
    EXPECT_EQ(c.ForeColor(), 255);
    EXPECT_EQ(c.DrawStyle(), PenStyle::kSolid);
    c.PenPop();  // nothing left: no change
    EXPECT_EQ(c.DrawWidth(), 2);
    EXPECT_EQ(c.PenDepth(), 0u);

    c.Line(1, 1, 5, 5);
    // From here on lines go to the overlay, where drawing the same line a second time removes it.
    // Rubber bands and the cross-hair depend on this.
    c.DrawModeSet(PenMode::kXorPen);
    c.Line(1, 1, 9, 9);
    EXPECT_EQ(c.items.size(), 1u);  // the picture keeps only the copy-pen line
    ASSERT_EQ(c.Overlay().size(), 1u);
    c.Line(1, 1, 9, 9);  // drawn again: gone
    EXPECT_TRUE(c.Overlay().empty());
    c.Line(2, 2, 3, 3);
    // Clear empties the overlay and restarts the log with a single clear item. Other tests rely on
    // that when they count items after a Clear.
    c.Clear();
    EXPECT_TRUE(c.Overlay().empty());
    ASSERT_EQ(c.items.size(), 1u);
    EXPECT_EQ(c.items[0].kind, Kind::kClear);
    // Model to pixels with y upwards.
    EXPECT_DOUBLE_EQ(c.PixelX(2.5), 25);
    EXPECT_DOUBLE_EQ(c.PixelY(2.5), 75);
}

// ---- the redraw of a level ----

TEST_F(PlanCanvasTest, NoRedrawWithoutProjectOrWithTheSelectionPoint) {
    Load();
    // A copy, because the log itself may change during the redraw that follows.
    const auto before = Rec().items;
    w->DrawSanFlor(1);
    EXPECT_EQ(Rec().items, before);

    Plan(2, 17);
    // Makes sure that there is a real picture to lose; otherwise the comparison below could hold
    // on an almost empty log.
    ASSERT_GT(Rec().items.size(), 10u);
    w->Member(30);
    // Taken after Member(30), so only the effect of DrawSanFlor is compared. The unchanged log
    // shows that it returns before it clears the canvas.
    const auto drawn = Rec().items;
    w->DrawSanFlor(0);
    EXPECT_EQ(Rec().items, drawn);
}

TEST_F(PlanCanvasTest, RedrawOrderOfALevel) {
    CadIn& c = Plan(2, 2);
    const auto& items = Rec().items;
    ASSERT_EQ(items.front().kind, Kind::kClear);
    // Gives the index of the first match, or items.size() if there is none. Because beam must be
    // below the size and the others below beam, the chain of comparisons also proves that storey
    // below, floor, framing and beam were all found.
    auto first = [&](const std::function<bool(const CanvasItem&)>& f) {
        return std::find_if(items.begin(), items.end(), f) - items.begin();
    };
    // The storey below's seismic floor in slot 33, then this level's in 17.
    const auto below = first([&](const CanvasItem& i) {
        // Later items cover earlier ones, so the storey below has to be filled first or it would
        // hide this level's floor.
        return i.kind == Kind::kBox && i.fillColour == c.Colour(33) && i.fill == FillStyle::kSolid;
    });
    const auto floor = first([&](const CanvasItem& i) {
        return i.kind == Kind::kBox && i.fillColour == c.Colour(17) && i.fill == FillStyle::kSolid;
    });
    // The framing (grey beam lines), then the beams of the current kind in red.
    const auto framing = first(
        [&](const CanvasItem& i) { return i.kind == Kind::kLine && i.colour == c.Colour(34); });
    // The width is part of the test because it comes from the kind table, where beams have pen
    // width 2.
    const auto beam = first([&](const CanvasItem& i) {
        return i.kind == Kind::kLine && i.colour == c.Colour(2) && i.width == 2;
    });
    const auto dots = first([](const CanvasItem& i) { return i.kind == Kind::kDot; });
    EXPECT_LT(below, floor);
    EXPECT_LT(floor, framing);
    EXPECT_LT(framing, beam);
    EXPECT_LT(beam, static_cast<std::ptrdiff_t>(items.size()));
    EXPECT_LT(beam, dots);
    // 32 beams with their numbers beside their marks; the room name of the
    // level's seismic floor.
    EXPECT_EQ(Rec().Texts("32").size(), 1u);
    EXPECT_EQ(Rec().Texts("寝室").size(), 1u);
    // The rulers carry the axis labels.
    auto& xRuler = dynamic_cast<RecordingCanvas&>(c.Ruler(0));
    EXPECT_FALSE(xRuler.Texts("X1").empty());
}

TEST_F(PlanCanvasTest, ColumnsOfTheLevelAndTheStoreyBelow) {
    CadIn& c = Plan(2, 1);
    // Column boxes in the kind's colour, numbered beside them.
    const auto boxes = Where([&](const CanvasItem& i) {
        // The outline colour is checked too, so that solid boxes of other members are not counted
        // as columns.
        return i.kind == Kind::kBox && i.fill == FillStyle::kSolid && i.colour == c.Colour(1);
    });
    EXPECT_EQ(boxes.size(), 20u);
    EXPECT_EQ(Rec().Texts("20").size(), 1u);
    // The columns of storey 1 as circles of 0.2; the through column 1 of
    // this storey (negative value) gets a red circle of 0.22.
    auto circles = [&](float r, int32_t colour) {
        // A circle item carries its radius in x2, so the radius is compared there and not as a
        // coordinate.
        return Where([&](const CanvasItem& i) {
            return i.kind == Kind::kCircle && std::fabs(i.x2 - r) < 1e-5f && i.colour == colour;
        });
    };
    EXPECT_EQ(circles(0.2f, c.Colour(34)).size(), 40u);  // framing and context both draw them
    EXPECT_EQ(circles(0.22f, kColourRed).size(), 8u);
    EXPECT_TRUE(circles(0.22f, kColourBlue).empty());
}

TEST_F(PlanCanvasTest, QuasiBearingWallsFollowTheDesignCondition) {
    CadIn& c = Plan(2, 5);
    c.Member(5);
    // The wall runs from y 3.64 to 5.46 at x 3.64. Shortened by 0.1 at each end it spans 3.74 to
    // 5.36, and 0.07 to either side gives the lines at x 3.57 and 3.71.
    MemberRec q = Rec4(3.64f, 3.64f, 3.64f, 5.46f);
    q.p1 = 1;
    q.p2 = 1;
    MemberSet(kind::kPEwall, 2, 1, q);
    // Offset lines of the shortened wall, 0.07 either side.
    auto offsets = [&] {
        return LinesBetween(3.57f, 3.74f, 3.57f, 5.36f).size() +
               LinesBetween(3.71f, 3.74f, 3.71f, 5.36f).size();
    };
    // Condition 0 decides whether quasi-bearing walls are drawn at all: with 0 neither the level
    // redraw nor the single member draws them, with 1 both do.
    Document()->CalcCondition_V(0, 0);
    c.DrawSanFlor(0);
    EXPECT_EQ(offsets(), 0u);
    c.Canvas().Clear();
    c.DrawOneSan(kind::kPEwall, 2, 1, 0);
    EXPECT_EQ(Rec().items.size(), 1u);  // only the clear
    Document()->CalcCondition_V(0, 1);
    c.DrawSanFlor(0);
    EXPECT_EQ(offsets(), 2u);
    // Without this clear the offsets drawn by the level redraw would be counted together with
    // those of the single member.
    c.Canvas().Clear();
    c.DrawOneSan(kind::kPEwall, 2, 1, 0);
    EXPECT_EQ(offsets(), 2u);
}

TEST_F(PlanCanvasTest, BeamWithSeventhValueTenIsBlackAndDashedAlone) {
    CadIn& c = Plan(2, 2);
    MemberRec b;
    ASSERT_EQ(MemberGet(kind::kGird, 2, 1, b), 1);
    // After the four coordinates come p1, p2 and p3, which makes p3 the seventh value.
    b.p3 = 10;
    MemberSet(kind::kGird, 2, 1, b);
    c.DrawSanFlor(0);
    const auto body = LinesBetween(b.x1, b.y1, b.x2, b.y2);
    // Any match will do, because the same stretch also carries the grey framing line that the
    // level redraw puts down before the beams.
    const bool black = std::any_of(body.begin(), body.end(), [](const CanvasItem& i) {
        return i.colour == kColourBlack && i.width == 2;
    });
    EXPECT_TRUE(black);
    MemberRec other;
    ASSERT_EQ(MemberGet(kind::kGird, 2, 2, other), 1);
    const auto red = LinesBetween(other.x1, other.y1, other.x2, other.y2);
    EXPECT_TRUE(std::any_of(red.begin(), red.end(),
                            [&](const CanvasItem& i) { return i.colour == c.Colour(2); }));

    c.Canvas().Clear();
    c.DrawOneSan(kind::kGird, 2, 1, 0);
    const auto alone = LinesBetween(b.x1, b.y1, b.x2, b.y2);
    // On a cleared canvas the single member must give exactly one line, so the dashed style
    // belongs to the beam itself and not to a line beneath it.
    ASSERT_EQ(alone.size(), 1u);
    EXPECT_EQ(alone[0].style, PenStyle::kDash);
    // Selected: slot 30, width 2.
    c.Canvas().Clear();
    // The last argument selects the manner of drawing: 0 plain, 1 exclusive-or, 2 selected.
    c.DrawOneSan(kind::kGird, 2, 2, 2);
    const auto selected = LinesBetween(other.x1, other.y1, other.x2, other.y2);
    ASSERT_FALSE(selected.empty());
    EXPECT_EQ(selected[0].colour, c.Colour(30));
    EXPECT_EQ(selected[0].width, 2);
}

TEST_F(PlanCanvasTest, ExclusiveOrMemberTakesItselfAway) {
    CadIn& c = Plan(2, 2);
    const size_t picture = Rec().items.size();
    // Mode 1 draws into the overlay only. The second call must repeat exactly the same lines,
    // otherwise remnants would stay in the overlay.
    c.DrawOneSan(kind::kGird, 2, 3, 1);
    EXPECT_FALSE(c.Canvas().Overlay().empty());
    EXPECT_EQ(Rec().items.size(), picture);
    c.DrawOneSan(kind::kGird, 2, 3, 1);
    EXPECT_TRUE(c.Canvas().Overlay().empty());
    // Each pen saved while the member was drawn has been restored; an unbalanced push would leave
    // later drawing with the wrong pen.
    EXPECT_EQ(c.Canvas().PenDepth(), 0u);
}

TEST_F(PlanCanvasTest, LineOverlapMarkBoxesTheSharedStretch) {
    CadIn& c = Plan(2, 2);
    auto marks = [&] {
        // Overlap marks are told from other boxes by the black outline of width 2 together with
        // the transparent fill.
        return Where([](const CanvasItem& i) {
            return i.kind == Kind::kBox && i.colour == kColourBlack && i.width == 2 &&
                   i.fill == FillStyle::kTransparent;
        });
    };
    struct Case {
        float a1, a2, b1, b2;
        size_t boxes;
    };
    // With 11 added, the first case has beams 11-15 and 14-17, which share 14-15. In the second
    // they only touch at 14 and get no mark. In the third the first beam runs backwards from 17 to
    // 11 and contains 14-15, so direction must not matter.
    for (const Case& k : {Case{0, 4, 3, 6, 1}, Case{0, 3, 3, 6, 0}, Case{6, 0, 3, 4, 1}}) {
        // Each case starts from a new beam array, so that no beams but the two set here can add
        // marks.
        MemberArraySet(kind::kGird, MemberArray(1, 4, 4));
        MemberSet(kind::kGird, 2, 1, Rec4(11 + k.a1, 3, 11 + k.a2, 3));
        MemberSet(kind::kGird, 2, 2, Rec4(11 + k.b1, 3, 11 + k.b2, 3));
        c.Canvas().Clear();
        c.LineOverlapMark(kind::kGird);
        const auto found = marks();
        ASSERT_EQ(found.size(), k.boxes) << k.a1 << "-" << k.a2 << " " << k.b1 << "-" << k.b2;
        if (k.boxes == 0) continue;
        EXPECT_FLOAT_EQ(std::min(found[0].x1, found[0].x2), 14);
        EXPECT_FLOAT_EQ(std::max(found[0].x1, found[0].x2), 15);
        // The beams lie at y 3 and the box reaches 0.15 to either side. Minimum and maximum are
        // used because the order of the box corners is left open.
        EXPECT_FLOAT_EQ(std::min(found[0].y1, found[0].y2), 2.85f);
        EXPECT_FLOAT_EQ(std::max(found[0].y1, found[0].y2), 3.15f);
    }
    // The fixture's beam 22 lies over parts of beams 21 and 23.
    MemberArraySet(kind::kGird, MemberArray(1, 4, 4));
    c.Canvas().Clear();
    EXPECT_TRUE(marks().empty());
}

TEST_F(PlanCanvasTest, PolygonVertexNumbersOnlyAtDistinctVertices) {
    CadIn& c = Plan(2, 47);
    PolyRec p;
    // A 4 by 3 rectangle whose fifth and sixth vertices repeat the first, so only four vertices
    // are distinct.
    const float xs[] = {2, 6, 6, 2, 2, 2}, ys[] = {2, 2, 5, 5, 2, 2};
    for (int i = 0; i < 6; ++i) {
        p.x[static_cast<size_t>(i)] = xs[i];
        p.y[static_cast<size_t>(i)] = ys[i];
    }
    c.Canvas().Clear();
    c.PolyVertexNoDraw(p, c.Colour(30));
    std::vector<std::string> texts;
    for (const CanvasItem& i : Rec().Of(Kind::kText)) texts.push_back(i.text);
    EXPECT_EQ(texts, (std::vector<std::string>{"No1", "No2", "No3", "No4"}));
    c.Canvas().Clear();
    c.PolyVertexNoDraw(p, c.Colour(17));  // only in the selection colour
    EXPECT_TRUE(Rec().Of(Kind::kText).empty());
    // Edges: a list ending on its first vertex, and one that does not, are
    // both drawn closed.
    c.Canvas().Clear();
    c.PolyEdgesDraw(p, kColourRed);
    EXPECT_EQ(Rec().Of(Kind::kLine).size(), 5u);  // four edges and the repeat
    EXPECT_EQ(LinesBetween(2, 5, 2, 2).size(), 1u);
    // Only x is set to 0 while y stays 2, so an x of 0 is enough to end the vertex list. Four
    // vertices remain, and the closing edge from (2, 5) to (2, 2) is added by the drawing.
    p.x[4] = p.x[5] = 0;
    c.Canvas().Clear();
    c.PolyEdgesDraw(p, kColourRed);
    EXPECT_EQ(Rec().Of(Kind::kLine).size(), 4u);
    EXPECT_EQ(LinesBetween(2, 5, 2, 2).size(), 1u);
}

TEST_F(PlanCanvasTest, DuplicateColumnsAreMarkedOnTheirOwnLevel) {
    CadIn& c = Plan(2, 1);
    // The pair lies on storey 1 while level 2 is current, so the first redraw must not mark it
    // although it shows the columns of the storey below.
    MemberSet(kind::kColm, 1, 21, Rec4(1.82f, 1.82f, 0, 0));  // a second column at 1's point
    auto marks = [&] {
        // Through columns also get circles of 0.22, but red ones; black and width 2 identify the
        // duplicate mark.
        return Where([](const CanvasItem& i) {
            return i.kind == Kind::kCircle && std::fabs(i.x2 - 0.22f) < 1e-5f &&
                   i.colour == kColourBlack && i.width == 2;
        });
    };
    c.DrawSanFlor(0);
    EXPECT_TRUE(marks().empty());
    c.KaiChange(1);
    c.DrawSanFlor(0);
    ASSERT_EQ(marks().size(), 1u);
    EXPECT_FLOAT_EQ(marks()[0].x1, 1.82f);
}

TEST_F(PlanCanvasTest, PanelOverlapsAreFilledButTouchingPanelsAreNot) {
    CadIn& c = Plan(2, 20);
    auto overlaps = [&] {
        return Where([&](const CanvasItem& i) {
            return i.kind == Kind::kBox && i.fillColour == c.Colour(39);
        });
    };
    // The fixture's two floor panels meet along x = 5.46.
    EXPECT_TRUE(overlaps().empty());
    EXPECT_EQ(
        c.AreaOverlapTest(Rec4(1.82f, 1.82f, 5.46f, 7.28f), Rec4(5.46f, 1.82f, 9.1f, 7.28f), 0), 0);
    // The new panel spans x 5 to 6 across the joint at 5.46, so its overlap with the first panel
    // is 5 to 5.46, the first box found.
    MemberSet(kind::kFlor, 2, 3, Rec4(5, 2, 6, 3));
    c.DrawSanFlor(0);
    const auto found = overlaps();
    ASSERT_FALSE(found.empty());
    EXPECT_FLOAT_EQ(found[0].x1, 5);
    EXPECT_FLOAT_EQ(found[0].x2, 5.46f);
    // The first rectangle is given from its upper right to its lower left corner and still
    // overlaps: the test does not depend on corner order.
    EXPECT_EQ(c.AreaOverlapTest(Rec4(6, 3, 5, 2), Rec4(1.82f, 1.82f, 5.46f, 7.28f), 0), 1);
}

TEST_F(PlanCanvasTest, OtherMembersOfTheViewMenu) {
    CadIn& c = Plan(2, 17);
    // Bearing wall 1, shortened by 0.1 at both ends, in grey of width 2.
    auto wall = [&] {
        // Adding the 0.1 back at each end gives the full wall, y 5.46 to 7.28 at x 1.82.
        const auto lines = LinesBetween(1.82f, 5.56f, 1.82f, 7.18f);
        return std::count_if(lines.begin(), lines.end(), [](const CanvasItem& i) {
            return i.colour == kColourDarkGrey && i.width == 2;
        });
    };
    EXPECT_EQ(wall(), 0);
    // The click alone toggles the check mark and redraws the level, so no call of DrawSanFlor is
    // needed here.
    c.MenuClick("mnuAnyMemberSub(0)");
    EXPECT_TRUE(c.ui.Menu("mnuAnyMemberSub(0)").checked);
    EXPECT_EQ(wall(), 1);
    c.MenuClick("mnuAnyMemberSub(0)");
    EXPECT_EQ(wall(), 0);
}

// ---- scale, zoom, grid ----

TEST_F(PlanCanvasTest, FreeScaleTakesFiftyAtLeastAndKeepsTheScaleOnNoAnswer) {
    CadIn& c = Plan(2, 17);
    auto& m = *platform.messages;
    // Answers are queued before the click, because the prompt takes its answer while the click is
    // being handled.
    m.QueueInput("30");
    c.MenuClick("mnuZoomScale(5)");
    EXPECT_FLOAT_EQ(c.Scale(), 50);
    ASSERT_EQ(m.prompts().size(), 1u);
    EXPECT_EQ(m.prompts()[0].title, "スケール変更");
    EXPECT_EQ(
        m.prompts()[0].text,
        "縮尺(1/###)の分母値 ### を入力ください。(1/50以下)\r\n現在 1/100 に設定されています。");
    EXPECT_TRUE(c.ui.Menu("mnuZoomScale(5)").checked);
    EXPECT_FLOAT_EQ(c.plan.markSize, 0.035f);
    // The last entry, an empty optional, is a cancelled prompt; unlike the empty string it carries
    // no answer at all.
    for (std::optional<std::string> answer :
         {std::optional<std::string>("0"), std::optional<std::string>("-20"),
          std::optional<std::string>(""), std::optional<std::string>("abc"),
          std::optional<std::string>()}) {
        m.QueueInput(answer);
        c.mnuZoomScale_Click(5);
        EXPECT_FLOAT_EQ(c.Scale(), 50) << answer.value_or("(cancel)");
    }
    m.QueueInput("120");
    c.mnuZoomScale_Click(5);
    EXPECT_FLOAT_EQ(c.Scale(), 120);
    EXPECT_EQ(c.ui.Panel("scale"), "1/120  Grid:1/2");
    // Beyond any useful view: refused with a message.
    m.QueueInput("1E+30");
    // The text is a valid number, so it passes the check for unusable answers and is refused only
    // for its size. The previous scale 120 stays.
    c.mnuZoomScale_Click(5);
    EXPECT_FLOAT_EQ(c.Scale(), 120);
    ASSERT_FALSE(m.asked().empty());
    EXPECT_EQ(m.asked().back().title, "スケール変更");

    c.MenuClick("mnuZoomScale(0)");
    EXPECT_FLOAT_EQ(c.Scale(), 200);
    EXPECT_TRUE(c.ui.Menu("mnuZoomScale(0)").checked);
    EXPECT_FALSE(c.ui.Menu("mnuZoomScale(5)").checked);
}

TEST_F(PlanCanvasTest, ZoomWindowFitsTheCanvasAndCoarsensTheGridWhenFar) {
    CadIn& c = Plan(2, 17);
    c.mnuZoomScale_Click(4);
    EXPECT_EQ(c.EditMode(), -1);
    EXPECT_EQ(c.InputShape(), 5);
    // The corners come in reverse order on purpose. Afterwards the input shape is 7 again, the
    // shape of kind 17 in the kind table.
    c.ZoomToWindow(9.1f, 3.64f, 1.82f, 1.82f);
    EXPECT_EQ(c.EditMode(), 1);
    EXPECT_EQ(c.InputShape(), 7);
    // 800 x 600 pixels: the window 7.28 wide gets the height 5.46, grown
    // equally above and below.
    const PlanCanvas& cv = c.Canvas();
    EXPECT_NEAR(cv.ScaleLeft(), 1.82, 1e-4);
    EXPECT_NEAR(cv.ScaleWidth(), 7.28, 1e-4);
    // The window is 7.28 by 1.82 around y 2.73. At 800 to 600 the height must be 7.28 * 600 / 800
    // = 5.46, so the view runs from y 0 to 5.46. The height is negative because y points upwards.
    EXPECT_NEAR(cv.ScaleTop(), 5.46, 1e-4);
    EXPECT_NEAR(cv.ScaleHeight(), -5.46, 1e-4);
    // That is 728 / 21.16, about 34.4, so a window may be closer than the 1/50 that limits the
    // typed scale.
    EXPECT_NEAR(c.Scale(), 7.28 * 100 / (800 / 37.8), 1e-3);
    EXPECT_EQ(c.plan.gridPitX, 2);
    // A corner at 0 does nothing.
    c.ZoomToWindow(0, 1, 5, 5);
    EXPECT_NEAR(cv.ScaleWidth(), 7.28, 1e-4);

    // The width 60.06 governs here, giving a scale of about 284. Above 250 the grid pitch drops
    // from 2 to 1 in both directions and the menu check follows.
    c.ZoomToWindow(1.82f, 1.82f, 61.88f, 20);
    EXPECT_GT(c.Scale(), 250);
    EXPECT_EQ(c.plan.gridPitX, 1);
    EXPECT_EQ(c.plan.gridPitY, 1);
    EXPECT_TRUE(c.ui.Menu("mnuGridPit(1)").checked);
    EXPECT_EQ(c.ui.Panel("scale").rfind("  Grid:1/1"), c.ui.Panel("scale").size() - 10);
}

TEST_F(PlanCanvasTest, LargeBuildingSwitchesToFitAll) {
    CadIn& c = Plan(2, 17);
    // The extent is changed after the plan was drawn, so the difference between the two
    // ZoomDrawPic calls comes from their argument alone.
    gModel.ExtentAxisX = 40;
    gModel.ExtentAxisY = 30;
    c.ZoomDrawPic(1);  // a redraw keeps the scale (0 after the set-up, read as 100)
    EXPECT_EQ(c.ui.Panel("scale"), "1/100  Grid:1/2");
    c.ZoomDrawPic(0);
    EXPECT_TRUE(c.ui.Menu("mnuZoomScale(3)").checked);
    EXPECT_GT(c.Scale(), 100);
}

TEST_F(PlanCanvasTest, ScalePanelShowsTheGridPitches) {
    CadIn& c = Plan(2, 17);
    struct Case {
        int x, y;
        const char* text;
    };
    // Equal pitches are shown as one Grid text and different ones as GridX and GridY. If either
    // pitch is 0 there is no grid: the text disappears and the view menu's grid item loses its
    // check.
    for (const Case& k : {Case{3, 3, "1/100  Grid:1/3"}, Case{2, 3, "1/100  GridX:1/2  GridY:1/3"},
                          Case{0, 3, "1/100"}, Case{4, 0, "1/100"}}) {
        c.MenuClick(MenuName("mnuGridPitX", k.x));
        c.MenuClick(MenuName("mnuGridPitY", k.y));
        EXPECT_EQ(c.ui.Panel("scale"), k.text) << k.x << " " << k.y;
        EXPECT_EQ(c.ui.Menu("mnuViewGrid").checked, k.x > 0 && k.y > 0);
        EXPECT_TRUE(c.ui.Menu(MenuName("mnuGridPitX", k.x)).checked);
    }
    // The last case left the y pitch at 0 and the grid off; the common item sets both pitches and
    // turns the grid on again.
    c.MenuClick("mnuGridPit(3)");
    EXPECT_EQ(c.ui.Panel("scale"), "1/100  Grid:1/3");
    EXPECT_TRUE(c.ui.Menu("mnuGridPitY(3)").checked);
    // The grid item hides the dots.
    EXPECT_FALSE(Rec().Of(Kind::kDot).empty());
    c.MenuClick("mnuViewGrid");
    EXPECT_TRUE(Rec().Of(Kind::kDot).empty());
}

// ---- cross-hair ----

TEST_F(PlanCanvasTest, CrossHairFollowsAndIsAlwaysTakenAway) {
    CadIn& c = Plan(2, 17);
    const PlanCanvas& cv = c.Canvas();
    // The cross-hair is two overlay lines, the horizontal one first and the vertical one second.
    c.CrossCursorDraw(5, 4);
    ASSERT_EQ(cv.Overlay().size(), 2u);
    EXPECT_EQ(cv.Overlay()[0].colour, c.Colour(35));
    EXPECT_FLOAT_EQ(cv.Overlay()[0].y1, 4);
    EXPECT_FLOAT_EQ(cv.Overlay()[1].x1, 5);
    // The move first draws the old pair again to remove it. Two lines remain instead of four.
    c.CrossCursorDraw(6, 3);
    ASSERT_EQ(cv.Overlay().size(), 2u);
    EXPECT_FLOAT_EQ(cv.Overlay()[1].x1, 6);
    // The position (0, 0) only takes the cross-hair away and draws no new one.
    c.CrossCursorDraw(0, 0);
    EXPECT_TRUE(cv.Overlay().empty());
    // A new scale clears the canvas: the next cross-hair is the only one.
    c.CrossCursorDraw(5, 4);
    c.ZoomDrawPic(0);
    // The remembered position must have been forgotten with the clear: drawing the old pair again
    // on an empty overlay would bring it back and leave four lines.
    c.CrossCursorDraw(6, 3);
    ASSERT_EQ(cv.Overlay().size(), 2u);
    EXPECT_FLOAT_EQ(cv.Overlay()[1].x1, 6);
    c.CrossCursorDraw(0, 0);
    // Putting the canvas to rest takes the cross-hair away, although at
    // rest no cross-hair is drawn.
    c.CrossCursorDraw(5, 4);
    c.CrossOffMode(0);
    EXPECT_TRUE(cv.Overlay().empty());
    c.CrossCursorDraw(5, 4);
    EXPECT_TRUE(cv.Overlay().empty());
    c.CrossOffMode(1);
    // Mode 1 wakes the canvas, but the cross-hair returns only with the next cursor position.
    c.CrossCursorDraw(5, 4);
    EXPECT_EQ(cv.Overlay().size(), 2u);
    // The view menu's item switches it off.
    c.MenuClick("mnuCursor");
    c.CrossCursorDraw(5, 5);
    EXPECT_TRUE(cv.Overlay().empty());
}

// ---- rulers, suffix, print scale, picks ----

TEST_F(PlanCanvasTest, RulerTipsNameTheAxisInterval) {
    CadIn& c = Plan(2, 17);
    // Index 2 is the same scale field that the Plan helper clicks to get 1/100 at the origin.
    EXPECT_EQ(c.picScale_MouseMove(2, 0, 0, 0, 0), "クリックで1/100再描画");
    EXPECT_EQ(c.picScale_MouseMove(0, 0, 0, 1.0f, 0.5f), "X 原点1.8200");
    // The tip gives the width of the interval and the position of its lower axis: 2.5 lies between
    // 1.82 and 2.73, so X1 starts at 1.8200 and is 0.9100 wide.
    EXPECT_EQ(c.picScale_MouseMove(0, 0, 0, 2.5f, 0.5f), "X1 = 0.9100 : 1.8200");
    EXPECT_EQ(c.picScale_MouseMove(1, 0, 0, 0.5f, 3.0f), "Y2 = 0.9100 : 2.7300");
}

TEST_F(PlanCanvasTest, XYBaseSuffixChangesTheRulerLabels) {
    CadIn& c = Plan(2, 17);
    auto& xRuler = dynamic_cast<RecordingCanvas&>(c.Ruler(0));
    // Answering No must leave the numbering from X1 as it was; only the Yes below changes the
    // caption, the labels and the stored setting.
    platform.messages->QueueAnswer(kResNo);
    c.MenuClick("mnuXY");
    EXPECT_FALSE(xRuler.Texts("X1").empty());
    platform.messages->QueueAnswer(kResYes);
    c.MenuClick("mnuXY");
    EXPECT_EQ(c.ui.Menu("mnuXY").caption, " XY基準ｻﾌｨｯｸｽ=0(&F)");
    EXPECT_FALSE(xRuler.Texts("X0").empty());
    EXPECT_EQ(platform.settings->Get("Print", "XYbase", ""), "0");
}

TEST_F(PlanCanvasTest, PrintScaleOptionIsCheckedOnce) {
    CadIn& c = Load();
    EXPECT_TRUE(c.ui.Menu("mnuPrintScale(0)").checked);
    c.MenuClick("mnuPrintScale(2)");
    EXPECT_FALSE(c.ui.Menu("mnuPrintScale(0)").checked);
    EXPECT_TRUE(c.ui.Menu("mnuPrintScale(2)").checked);
    EXPECT_EQ(GetPrintScale(), 2);
    // GetPrintScale is a free function whose value is not tied to this window, so the choice is
    // put back to 0 at the end.
    c.mnuPrintScaleSet(0);
}

TEST_F(PlanCanvasTest, PickSearchesWithinTheTolerance) {
    CadIn& c = Plan(2, 1);
    // The point is 0.08 and 0.12 away from column 1 at (1.82, 1.82), near enough to pick it, and
    // pickX then takes the column's own coordinate. At x 2.1 the distance is 0.28 and nothing is
    // found.
    EXPECT_EQ(c.PointMemberFind(kind::kColm, 1.9f, 1.7f, 0), 1);
    EXPECT_FLOAT_EQ(c.plan.pickX, 1.82f);
    EXPECT_EQ(c.PointMemberFind(kind::kColm, 2.1f, 1.82f, 0), 0);
    EXPECT_EQ(c.LineMidFind(kind::kGird, 1.82f, 2.8f, 0, 0), 1);
    EXPECT_EQ(c.LineMidFind(kind::kGird, 2.2f, 2.2f, 0, 0), 0);
}

TEST_F(PlanCanvasTest, RidgeChoiceTakesOnlyAListedNumber) {
    CadIn& c = Plan(3, 11);
    // Ridges 2 and 12 share their midpoint (5, 5); the others lie apart.
    MemberArraySet(kind::kMune, MemberArray(2, 4, 20));
    for (int n = 1; n <= 12; ++n) {
        // Ridge 2 runs from (3, 5) to (7, 5) and ridge 12 from (5, 3) to (5, 7), so they cross at
        // their common midpoint. The others stand at x 20 + n, far outside the pick tolerance.
        const bool shared = n == 2 || n == 12;
        MemberSet(kind::kMune, 3, n,
                  shared ? Rec4(n == 2 ? 3.0f : 5.0f, n == 2 ? 5.0f : 3.0f, n == 2 ? 7.0f : 5.0f,
                                n == 2 ? 5.0f : 7.0f)
                         : Rec4(20.0f + n, 1, 20.0f + n, 2));
    }
    auto& m = *platform.messages;
    // Ridge 1 exists, and 1 is also the first digit of the listed 12, but it was not among those
    // found. The answer has to match a listed number as a whole, otherwise the search returns 0.
    m.QueueInput("1");
    EXPECT_EQ(c.LineMidFind(kind::kMune, 5, 5, 0, 0), 0);
    ASSERT_EQ(m.prompts().size(), 1u);
    EXPECT_EQ(m.prompts()[0].text, "2ヶ検索されました\r\n番号を指定ください\r\nNo.2  No.12\r\n");
    m.QueueInput("12");
    EXPECT_EQ(c.LineMidFind(kind::kMune, 5, 5, 0, 0), 12);
}

}  // namespace
}  // namespace zel::test
