// Records of the three specification lists a project holds (bearing walls,
// quasi-bearing walls, column-joint hardware) and the codes their fields
// take. Walls name their specification by its 1-based number in the list.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace zel {

// Brace kind of a bearing-wall specification.
enum BraceKubunCode : int16_t {
    kBraceKubunNone = 0,  // none of the following
    kBrace15x90 = 1,
    kBrace30x90 = 2,
    kBrace45x90 = 3,
    kBrace90x90 = 4,
    kBraceSteelBar = 5,
    kBraceMudWall = 6,
    kBraceLatticeWall = 7,
    kBraceDroppedInBoard = 8,
};

// Brace direction of a bearing-wall specification.
enum BraceHoukouCode : int16_t {
    kHoukouUndefined = -1,  // lists made from the older project format
    kHoukouNone = 0,
    kHoukouStartDown = 1,
    kHoukouEndDown = 2,
    kHoukouCrossed = 3,
};

// Boards of a bearing-wall specification: outside + inside x 10, each side
// one of these (so 0, 1, 2, 10, 11, 12, 20, 21, 22).
enum BraceBoardCode : int16_t {
    kBoardNone = 0,
    kBoardOther = 1,  // boards other than lath
    kBoardLath = 2,
};

// Material class of a quasi-bearing-wall specification.
enum HinBraceKubunCode : int16_t {
    kHinLath = 0,
    kHinJasPlywood = 1,
    kHinPlywood = 2,
    kHinParticleBoard = 3,
    kHinGypsumBoard = 4,
};

// The codes stay plain numbers in the records: a file may hold any value.
struct BraceSpec {
    std::string name;    // short name
    float value = 0;     // basic wall multiplier
    int16_t houkou = 0;  // BraceHoukouCode
    std::string siyou;   // specification text, real line breaks
    int16_t kubun = 0;   // BraceKubunCode
    int16_t board = 0;   // BraceBoardCode
};

struct HinBraceSpec {
    std::string name;
    float value = 0;    // base multiplier of the material
    int16_t kubun = 0;  // HinBraceKubunCode
    std::string siyou;  // kept as written, placeholder included
    float wh = 0;       // opening height, m
    float bh = 0;       // base (board) height, m
    float oh = 0;       // inner height between horizontal members, m
};

struct SigutiSpec {
    std::string name;   // hardware symbol
    float value = 0;    // allowable tensile capacity, kN
    float nValue = -1;  // N value; -1 not given
    std::string kubun;  // class of table 3 of the notification
    std::string siyou;  // specification text
};

// One list as the project holds it: the raw entry lines (one line of text
// each, line breaks as the placeholder) and the parsed records, both indexed
// 1..count (slot 0 unused). The arrays may be longer than the count after a
// count clear; the next store cuts them.
template <class Rec>
struct SpecList {
    std::vector<std::string> raw{std::string()};
    std::vector<Rec> rec{Rec{}};
    int16_t count = 0;
    std::string fileName;       // current file, full path; empty when none
    bool overflowTold = false;  // the user heard that entries beyond 32767 were dropped

    int16_t Upper() const { return static_cast<int16_t>(rec.size() - 1); }
    const Rec* At(int16_t i) const {
        return i >= 1 && i <= count && i <= Upper() ? &rec[static_cast<size_t>(i)] : nullptr;
    }
};

}  // namespace zel
