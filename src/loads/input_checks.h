// The input data checks run before a calculation, a print or the data-check
// command: MemberDataCheck runs the check of one member kind (0: all),
// CalcInputCheck the sequence a calculation of a scope needs. Both return
// finding text, one line per finding ending in CR LF, empty for none.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace zel {

class VQGene;

// What the wall checks read of the project's specification lists (through
// the document's bearing-wall object) and of the wall analysis. Unset
// entries read as an empty list, multiplier 0 and a wall that is not
// inclined.
struct WallSpecSource {
    std::function<int16_t()> braceCount;              // bearing-wall specifications
    std::function<int16_t()> hinBraceCount;           // quasi-bearing-wall specifications
    std::function<int16_t(int16_t spec)> braceKubun;  // brace kind 0..8
    std::function<int16_t(int16_t spec)> braceBoard;  // outside + inside x 10
    // Multiplier of a specification for loading side 1 or 2 of bearing wall
    // n of storey s, one-sided braces adjusted by the wall's brace direction.
    std::function<float(int16_t spec, int16_t side, int16_t storey, int32_t wall)> ewallBairitu;
    // Effective multiplier of quasi-bearing wall n of storey s.
    std::function<float(int16_t storey, int32_t quasiNo)> hinBraceWallValue;
    // Inclined-frame factor of a wall (negative: quasi-bearing wall): 1 not
    // inclined, 0 flatter than 60 degrees; offset out.
    std::function<float(int16_t storey, int32_t wallRef, float& offset)> keisyaJikuFactor;
    // Storeys whose side-end strips hold no bearing wall; "" for none.
    std::function<std::string()> quaterEwCheck;
};

// What the checks read of the project besides the model, set by the
// caller (the project document fills it before a command runs its checks).
struct InputCheckContext {
    VQGene* gene = nullptr;      // finish lists
    int16_t mix1FOut = 0;        // first-storey axial-force output of a mixed structure
    int16_t conditionV4 = 0;     // mixed-structure bending
    int16_t zaiFuseZuOut = 1;    // plan figures in the report
    int16_t zaiJikuGumiOut = 1;  // framing elevations in the report
    int16_t calcPEwall = 0;      // quasi-bearing walls calculated
    int16_t mitukeCalcFlag = 0;  // projected-area mode of the wall-quantity check
    WallSpecSource walls;
    // The document's outdoor-stair answer (held in memory, not saved);
    // none: no answer is kept.
    std::function<int16_t()> gaibuKaidan;
    std::function<void(int16_t)> gaibuKaidanSet;
    // The document's own check of specification lists, hardware and wind
    // data; none when not set.
    std::function<std::string()> documentCheck;
    // The project's design values against their rules, one "★" line per
    // refused value; none when not set.
    std::function<std::string()> valueCheck;
};
extern InputCheckContext gCheckContext;

// The check of one member kind (negative codes: the variants without the
// support test or with the panel-size check only). A non-empty result ends
// with an empty line. A failure inside a kind's check becomes the line
// "<kind name> にて ｴﾗｰ : <description>".
std::string MemberDataCheck(int16_t kind);

// Scope -1 seismic-weight members alone (untrimmed), 0 everything, 1
// horizontal forces and wall quantity, 2 and above vertical axial forces.
// areaFlag goes to the area comparison.
std::string CalcInputCheck(int16_t scope, float areaFlag);

}  // namespace zel
