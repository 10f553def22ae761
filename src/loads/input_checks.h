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

// What the checks read of the project besides the model, set by the
// caller (the project document fills it before a command runs its checks).
struct InputCheckContext {
    VQGene* gene = nullptr;      // finish lists
    int16_t mix1FOut = 0;        // first-storey axial-force output of a mixed structure
    int16_t conditionV4 = 0;     // mixed-structure bending
    int16_t zaiFuseZuOut = 1;    // plan figures in the report
    int16_t zaiJikuGumiOut = 1;  // framing elevations in the report
    int16_t calcPEwall = 0;      // quasi-bearing walls calculated
    // The document's own check of specification lists, hardware and wind
    // data; none when not set.
    std::function<std::string()> documentCheck;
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
