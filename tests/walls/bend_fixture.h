// A type-4 house of two storeys with beams, for the walls-on-beams tests.
#pragma once

#include <initializer_list>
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
    // A simple beam of level 2 from x = 0.91 to 4.55 on y = 3.64 over two
    // storey-1 columns, and the storey-2 walls given.
    void SimpleBeam(std::initializer_list<MemberRec> walls) {
        Put(1, 1, {Col(0.91f, 3.64f), Col(4.55f, 3.64f)});
        Put(2, 2, {Beam(0.91f, 3.64f, 4.55f, 3.64f)});
        Put(4, 2, walls);
        Columns(2);
    }
    // Three storeys; the beam of the storey-3 wall rests on storey-2 columns
    // with nothing under them on storey 1: invalid supports.
    void InvalidSupportHouse() {
        Storeys(3);
        Put(1, 2, {Col(3.64f, 4.55f), Col(6.37f, 4.55f)});
        Put(2, 2, {Beam(0.91f, 0.91f, 3.64f, 0.91f)});
        Put(4, 2, {Wall(0.91f, 0.91f, 3.64f, 0.91f)});
        Put(2, 3, {Beam(3.64f, 4.55f, 6.37f, 4.55f)});
        Put(4, 3, {Wall(4.55f, 4.55f, 5.46f, 4.55f)});
    }
    int Count(const std::string& text, const std::string& part) const {
        int n = 0;
        for (size_t p = text.find(part); p != std::string::npos; p = text.find(part, p + 1)) ++n;
        return n;
    }
};

}  // namespace zel::test
