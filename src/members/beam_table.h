// Beam allowable-load tables: for one species and one member width, the
// loads a simply supported beam of every standard depth may carry over spans
// of one to six modules, limited by bending, shear and a deflection of 1 cm,
// written as a fixed-pitch text file (.vqg) for reading and printing.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace zel {

// The standard depths (mm); a table starts at the depth equal to the width.
inline constexpr std::array<const char*, 14> kBeamTableDepths = {"105", "120", "135", "150", "180",
                                                                 "210", "240", "270", "300", "330",
                                                                 "360", "390", "420", "450"};

// What the table is made of, as the dialog's boxes hold it.
struct BeamTableInput {
    std::string module;   // m, as shown ("0.910")
    std::string species;  // written as it stands
    std::string fb;       // standard bending strength, N/cm²
    std::string fs;       // standard shear strength, N/cm²
    std::string young;    // Young's modulus, N/cm²
    std::string width;    // mm, one of the standard depths as text
};

// The load cases in the order of the file.
enum class BeamLoadCase { kUniform, kCentre, kThird, kQuarter };

// Long-term allowable stresses of a standard strength: F × 1.1 / 3 rounded
// halves to even.
float BeamAllowableStress(float strength);

// Section of a depth for a width (mm): A (cm²), Z (cm³), I (cm⁴), unreduced.
struct BeamSection {
    float a = 0;
    float z = 0;
    float i = 0;
};
BeamSection BeamSectionOf(float width, float depth);

// The three allowable loads (bending, shear, deflection of 1 cm) of a case
// over the span L (cm): N/m for the uniform load, N for the point loads.
// fb and fs are the allowable stresses, e the Young's modulus (N/cm²).
std::array<float, 3> BeamAllowableLoads(BeamLoadCase c, const BeamSection& s, float span, float fb,
                                        float fs, float e);

// Index of the width in the standard depths, -1 when it is not one of them
// (compared as text: "150.0" is not "150").
int BeamTableFirstDepth(const std::string& width);

// The whole table file as lines (CR LF between them when written). The
// width must be one of the standard depths.
std::vector<std::string> BeamTableLines(const BeamTableInput& in);

// The section header of one case block for the depths first..last (indexes
// of kBeamTableDepths): depths, A, Z, I and an empty line.
std::vector<std::string> BeamTableSectionHeader(float width, int first, int last);

// A value "###,###" right-aligned in a field; a longer text keeps its first
// `width` characters.
std::string BeamTableField(float value, size_t width);

// The memo of a table file: the title's module and width after the species,
// e.g. "すぎ 無等級 : ﾓｼﾞｭｰﾙ  0.910   梁巾 = 105". Empty when the file does not
// exist.
std::string TableFileMemo(const std::string& path);
// The same from the file's text.
std::string TableFileMemoOf(const std::string& text);

// The refusals of the inputs before a table is written, one line each in
// the order of the boxes; empty when every input is given.
std::string BeamTableMissingInputs(const BeamTableInput& in);

// The name up to its first "." followed by ".vqg".
std::string BeamTableFileName(const std::string& name);

// No line of a table file is longer, in its bytes (the widest table's lines
// are under 200): the writer refuses inputs that would give a longer one, the
// printer a file that holds one.
inline constexpr std::size_t kMaxBeamTableLine = 1024;

// Writes the table to the file, replacing it. False with the reason in
// `error` when the width is not a standard depth, an input gives a line
// longer than kMaxBeamTableLine or the file cannot be written (the old file
// is then left as it was).
bool CalGerd(const BeamTableInput& in, const std::string& path, std::string& error);

}  // namespace zel
