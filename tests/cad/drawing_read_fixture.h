// Drawing reads under test: a two-storey allowable-stress project with a few
// members, and a snapshot of every member to show that a refused read
// changes nothing.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "common/apptype.h"
#include "dxf_fixture.h"
#include "member_builders.h"
#include "model/model_reset.h"
#include "model/model_store.h"

namespace zel::test {

// kind, level, slot, x1, y1, x2, y2, p1
using MemberRow = std::tuple<int, int, int32_t, float, float, float, float, float>;

inline std::vector<MemberRow> AllMembers() {
    std::vector<MemberRow> rows;
    for (int k = 1; k <= 29; ++k) {
        const MemberArray& a = gMembers.plain[static_cast<size_t>(k)];
        if (!a.Created()) continue;
        for (int lv = a.LevelLo(); lv <= a.LevelHi(); ++lv)
            for (int32_t i = 1; i <= a.Capacity(); ++i) {
                const MemberRec& r = a.At(lv, i);
                if (r.x1 != 0.0f) rows.emplace_back(k, lv, i, r.x1, r.y1, r.x2, r.y2, r.p1);
            }
    }
    return rows;
}

// A DXF group and its value.
inline std::string DxfPair(int code, const std::string& value) {
    std::string c = std::to_string(code);
    c.insert(0, 3 - std::min<size_t>(3, c.size()), ' ');
    return c + "\r\n" + value + "\r\n";
}

class DrawingReadTest : public DxfTest {
protected:
    void SetUp() override {
        DxfTest::SetUp();
        savedApp_ = CurrentAppType;
        CurrentAppType = kAppVqwood;
        ModelInit(1);
        gModel.StoreyCount = 2;
        gModel.ModuleLength = 0.91f;
    }
    void TearDown() override {
        CurrentAppType = savedApp_;
        DxfTest::TearDown();
    }
    // A small house already in the project.
    static void SomeMembers() {
        Put(kind::kColm, 1, {Rec(1.82f, 1.82f), Rec(5.46f, 1.82f)});
        Put(kind::kGird, 2, {Rec(1.82f, 1.82f, 5.46f, 1.82f)});
        Put(kind::kEwall, 1, {Rec(1.82f, 1.82f, 3.64f, 1.82f, 1)});
    }
    std::string Write(const std::string& name, const std::string& text) {
        const std::string path = dir.File(name);
        WriteFileBytes(path, text);
        return path;
    }
    // Member of a kind and level (metres), or x1 = 0 when there is none.
    static MemberRec At(int kind, int level, int32_t no) {
        MemberRec r;
        MemberGet(kind, level, no, r);
        return r;
    }

private:
    int16_t savedApp_ = 0;
};

}  // namespace zel::test
