// The elevation figure of the projected-area dialog.
#include <gtest/gtest.h>

#include <cmath>

#include "horizontal/mituke_draw.h"
#include "horizontal/mituke_model.h"
#include "model/axis_table.h"
#include "wind_fixture.h"

namespace zel {
namespace {

// Module 0.91 m, axes from 1.82 m (X1 at 1.82, X9 at 9.1); walls of both
// storeys along direction 1 between 1.82 and 9.1.
class MitukeDrawTest : public test::WindModelTest {
protected:
    void SetUp() override {
        WindModelTest::SetUp();
        gModel.ModuleLength = 0.91f;
        gModel.XYBase = 1;
        ASSERT_EQ(JikuModuleSet(-1), -1);
        for (size_t k : {1u, 2u}) {
            gMituke.WallMinPos[k][1] = 1.82f;
            gMituke.WallMaxPos[k][1] = 9.1f;
        }
        // Storey 1: a windward wall and a leeward one, 1.82 to 4.55.
        Model({Wall(1), Wall(2)});
    }
    static WindMitukeRec Wall(int16_t face) {
        WindMitukeRec r;
        r.Kind = 6;
        r.Kai = 1;
        r.Houkou = 1;
        r.FaceFlag = face;
        r.U = {0, 1.82f, 4.55f, 4.55f, 1.82f};
        r.Z = {0, 3.5f, 3.5f, 6.4f, 6.4f};
        return r;
    }
    static void Model(const std::vector<WindMitukeRec>& records) {
        gMituke.WindMituke.assign(1, WindMitukeRec{});
        for (const WindMitukeRec& r : records) gMituke.WindMituke.push_back(r);
        gMituke.MitukeCount = gMituke.MitukeUsedCount = static_cast<int32_t>(records.size());
    }
    // The lines of a colour.
    static std::vector<RecordingMitukeCanvas::Stroke> Lines(const RecordingMitukeCanvas& c,
                                                            int32_t colour) {
        std::vector<RecordingMitukeCanvas::Stroke> out;
        for (const auto& l : c.lines)
            if (l.colour == colour) out.push_back(l);
        return out;
    }
    static std::string TextAt(const RecordingMitukeCanvas& c, float x, float y) {
        for (const auto& t : c.texts)
            if (std::fabs(t.x - x) < 1e-4f && std::fabs(t.y - y) < 1e-4f) return t.text;
        return "(none)";
    }
    MitukeLegend legend;
};

TEST_F(MitukeDrawTest, NothingWithoutAModel) {
    Model({});
    RecordingMitukeCanvas c;
    EXPECT_EQ(MitukeZuDraw(1, c, legend), 0.0f);
    EXPECT_EQ(c.clears, 0);
    EXPECT_TRUE(c.lines.empty());
}

// Views 1 and 2 show the windward walls, views 3 and 4 the leeward ones,
// mirrored about S = 1.82 + 9.1.
TEST_F(MitukeDrawTest, WallsOfTheNearFace) {
    RecordingMitukeCanvas front, back;
    EXPECT_EQ(MitukeZuDraw(1, front, legend), 0.0f);
    const auto walls = Lines(front, legend.wall);
    // The outline and, on storey 1, the two lines down to the ground.
    ASSERT_EQ(walls.size(), 6u);
    EXPECT_FLOAT_EQ(walls[0].x1, 1.82f);
    EXPECT_FLOAT_EQ(walls[0].y2, 3.0f);
    EXPECT_FLOAT_EQ(walls[2].x1, 1.82f);
    EXPECT_FLOAT_EQ(walls[2].x2, 4.55f);

    EXPECT_FLOAT_EQ(MitukeZuDraw(3, back, legend), 10.92f);
    const auto mirrored = Lines(back, legend.wall);
    ASSERT_EQ(mirrored.size(), 6u);
    EXPECT_NEAR(mirrored[2].x1, 9.1f, 1e-5f);
    EXPECT_NEAR(mirrored[2].x2, 6.37f, 1e-5f);

    // Only the windward wall: nothing of it from the other side.
    Model({Wall(1)});
    RecordingMitukeCanvas none;
    MitukeZuDraw(3, none, legend);
    EXPECT_TRUE(Lines(none, legend.wall).empty());
}

TEST_F(MitukeDrawTest, MirroredViewNamesTheEndsFromTheOtherSide) {
    RecordingMitukeCanvas front, back;
    MitukeZuDraw(1, front, legend);
    EXPECT_EQ(TextAt(front, 1.82f, 0.4f), "X1");
    EXPECT_EQ(TextAt(front, 9.1f, 0.4f), "X9");
    EXPECT_EQ(TextAt(front, (1.82f + 9.1f - 2) / 2, 1.2f), "7.280");
    MitukeZuDraw(3, back, legend);
    EXPECT_EQ(TextAt(back, 1.82f, 0.4f), "X9");
    EXPECT_EQ(TextAt(back, 9.1f, 0.4f), "X1");
}

TEST_F(MitukeDrawTest, BlackLegendHidesItsPieces) {
    RecordingMitukeCanvas shown, hidden;
    MitukeZuDraw(1, shown, legend);
    legend.wall = 0;
    MitukeZuDraw(1, hidden, legend);
    EXPECT_EQ(shown.lines.size() - hidden.lines.size(), 6u);
}

// The view is 3.5 m left of 0 to W = the larger extent + 7 m wide and
// MaxHei + 4.5 m high (MaxHei 0 here), fitted to the picture's proportions.
TEST_F(MitukeDrawTest, ViewFittedToThePicture) {
    gModel.ExtentSpanX = 9.1f;
    gModel.ExtentSpanY = 5.46f;
    RecordingMitukeCanvas wide(6.0);
    MitukeZuDraw(1, wide, legend);
    // 4.5 x 6 = 27 is more than 16.1: the width grows.
    EXPECT_FLOAT_EQ(wide.left, -3.5f);
    EXPECT_FLOAT_EQ(wide.right, 27.0f);
    EXPECT_FLOAT_EQ(wide.top, 4.5f);
    EXPECT_FLOAT_EQ(wide.bottom, -0.5f);
    gModel.ExtentSpanX = 9.1f;
    gModel.ExtentSpanY = 5.46f;
    RecordingMitukeCanvas narrow(1.0);
    MitukeZuDraw(1, narrow, legend);
    // 4.5 is less than 16.1: the height rises to 16.1.
    EXPECT_NEAR(narrow.right, 16.1f, 1e-5f);
    EXPECT_NEAR(narrow.top, 16.1f, 1e-5f);
}

TEST_F(MitukeDrawTest, FrameOfTheLevels) {
    RecordingMitukeCanvas c;
    MitukeZuDraw(1, c, legend);
    // Ground at 3, storey 1 from 3.5, storey 2 from 6.4, roof at 10.7.
    const float a = -3.5f + 1;
    EXPECT_EQ(TextAt(c, a + 1.5f, 3.5f + 0.7f), "土台天端");
    EXPECT_EQ(TextAt(c, a + 1.5f, 6.4f + 0.7f), "2FL");
    EXPECT_EQ(TextAt(c, a + 0.2f, (6.4f + 9.2f) / 2 + 0.3f), "2.800");
    EXPECT_EQ(TextAt(c, a + 1.5f, 9.2f + 0.7f), "RF");
    EXPECT_EQ(TextAt(c, a + 0.2f, 9.2f + 0.75f + 0.3f), "1.500");
    // H(0) 0.5 is not below 0.3: its text halfway up, "GL" at level 0.
    EXPECT_EQ(TextAt(c, a + 0.2f, (3 + 3.5f) / 2 + 0.3f), "0.500");
    EXPECT_EQ(TextAt(c, a + 3, 3.5f), "GL");
}

}  // namespace
}  // namespace zel
