// A type-4 house of two storeys with beams, for the walls-on-beams tests.
#pragma once

#include <string>

#include "model/model_reset.h"
#include "wall_fixture.h"
#include "walls/vqbendwall.h"

namespace zel::test {

class BendTest : public WallTest {
protected:
    void SetUp() override {
        WallTest::SetUp();
        BraceSpecs({"面材2.5,2.5,0,0,1,", "面材1,1,0,0,1,", "面材5,5,0,0,1,"});
    }
    VQBendWall& bw() { return *doc->BendWall(); }
    // A beam record of species 1 (E = 700), B 105, D 240 unless given.
    static MemberRec Beam(float x1, float y1, float x2, float y2, float b = 105, float d = 240) {
        return Rec(x1, y1, x2, y2, 1, b, d);
    }
    static MemberRec Col(float x, float y, float drop = 0) { return Rec(x, y, 0, 0, 0, drop); }
    static MemberRec Wall(float x1, float y1, float x2, float y2, float spec = 1, float brace = 0) {
        return Rec(x1, y1, x2, y2, spec, brace);
    }
    int Count(const std::string& text, const std::string& part) const {
        int n = 0;
        for (size_t p = text.find(part); p != std::string::npos; p = text.find(part, p + 1)) ++n;
        return n;
    }
};

}  // namespace zel::test
