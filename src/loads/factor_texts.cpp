/*
 * Turns factors into the lines the report prints beside them. The seismic text is built in two
 * passes: the product and one phrase for each active factor first, then the phrases in printing
 * order, wrapped by Place. The roof text uses a factor given in the project when there is one and
 * otherwise derives it from the pitch.
 */
#include "loads/factor_texts.h"

#include <cmath>

#include "common/numrules.h"
#include "model/cadfunc.h"
#include "platform/encoding.h"
#include "project/project_data.h"
#include "project/vqgene.h"

namespace zel {

namespace {

const char* kCrLf = "\r\n";
const char* kGap = "   ";

std::string F3(double v) { return FormatNumber(v, "0.000"); }

// Puts an item after the last line, or on a line of its own once that line
// would reach 96 bytes.
void Place(std::string& text, const std::string& item) {
    // An inactive factor arrives as an empty phrase and adds neither gap nor line.
    if (item.empty()) return;
    if (text.empty()) {
        text = item;
        return;
    }
    const size_t br = text.rfind(kCrLf);
    const std::string last = br == std::string::npos ? text : text.substr(br + 2);
    // Width is counted in CP932 bytes, where a full-width character takes two. A last line of 60
    // bytes, an item of 33 and the gap of 3 make 96 and wrap; an item of 32 stays on the line.
    if (Cp932Length(last + item + kGap) >= 96)
        text += kCrLf + item;
    else
        text += kGap + item;
}

}  // namespace

float EZoneFactorText(VQGene& g, int16_t eUnitFlag, int16_t jisinSnow, std::string& text,
                      int16_t withUnitWall, bool withGround) {
    float f = 1;
    std::string use, other, ground, zone, note;
    if (g.EZoneIndex() > 4) {
        // Factors of 1 or less change neither product nor text. Assigning is enough here because f
        // is still 1; I = 1.25 with another factor of 1.2 then gives 1.5.
        if (g.EBuildFactor() > 1) {
            f = g.EBuildFactor();
            use = "建物用途係数 I = " + F3(g.EBuildFactor());
        }
        if (g.EZoneOtherFactor() > 1) {
            f *= g.EZoneOtherFactor();
            const std::string comment = g.EZoneComment();
            other = (comment.empty() ? std::string("その他割増係数") : comment) + " = " +
                    F3(g.EZoneOtherFactor());
        }
    }
    if (withGround && g.EJibanWarimasi() > 1) {
        f *= g.EJibanWarimasi();
        ground = g.JibanName() + "の割増係数 = " + F3(g.EJibanWarimasi());
    }
    if (g.EZoneValue() > 1) {
        f *= g.EZoneValue();
        zone = "地震地域係数 Zs = " + F3(g.EZoneValue());
        if (!g.EZoneSpecialName().empty()) zone += " (" + g.EZoneSpecialName() + ")";
    }
    if (eUnitFlag != 0 && jisinSnow == 0) note = "指定単位壁量による";

    // The printing order differs from the order of multiplication: note, zone, use, other factor,
    // ground.
    text.clear();
    if (withUnitWall != 0 && !note.empty()) text = note + kGap;
    text += zone;
    Place(text, use);
    Place(text, other);
    Place(text, ground);
    return f;
}

std::string RoofShapeFactorText(ProjectData& doc, float p) {
    const VQGene* g = doc.Gene();
    // A factor of 0, or no gene, means that none is given and the pitch decides.
    const float mu = g ? g->SnowRoofFactor() : 0.0f;
    if (mu != 0.0f && mu != 1.0f) return "屋根形状係数 = " + F3(mu);
    if (mu == 1.0f) return "屋根勾配による低減をしない  ∴屋根形状係数 = 1";
    const float theta = KoubaiAngle(p);
    // The angle for the cosine is in radians and rounded to three decimals, while theta serves the
    // display and the 60 degree limit. A pitch of 5 gives 0.464, cos(0.696) = 0.767 and a factor
    // of 0.876.
    const double beta = RoundHalfEven(std::atan(p / 10.0), 3);
    const std::string deg = FormatNumber(theta, "0.0");
    std::string t = "屋根勾配 " + FormatNumber(p, "0.0") + "寸    θ = " + deg + " °" + kCrLf +
                    "θ = " + deg + " °";
    if (theta > 60.0f) {
        t += "> 60 °";
        t += doc.KoubaiCheck() == 1 ? "  60 °超による低減をしない  ∴屋根形状係数 = 1"
                                    : "    ∴屋根形状係数 = 0";
    } else {
        t += "<= 60 °    ∴屋根形状係数 = sqr(Cos(1.5 * θ)) = " +
             F3(std::sqrt(std::cos(1.5 * beta)));
    }
    return t;
}

}  // namespace zel
