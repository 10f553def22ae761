// The calculation sections of the project data file: the writers in save
// order and the line reader that hands each key to its reader.
#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <stdexcept>

#include "common/apptype.h"
#include "common/field_values.h"
#include "common/fileio.h"
#include "common/numrules.h"
#include "common/report_chapter.h"
#include "common/vqerror.h"
#include "document/file_field_rules.h"
#include "document/line_hold.h"
#include "document/project_open.h"
#include "document/vqdezedado.h"
#include "foundation/vqkiso.h"
#include "horizontal/vqearthp.h"
#include "horizontal/vqwind.h"
#include "horizontal/wind_force.h"
#include "members/vqbeam.h"
#include "members/vqcolm.h"
#include "members/vqmoya.h"
#include "members/vqneda.h"
#include "members/vqtaruki.h"
#include "model/file_keys.h"
#include "model/member_text.h"
#include "model/model_store.h"
#include "model/wooddata.h"
#include "model/zoning.h"
#include "platform/encoding.h"
#include "project/field_line.h"
#include "project/project_file.h"
#include "project/vqgene.h"
#include "specs/vqshd.h"
#include "walls/vqejuryo.h"
#include "walls/vqrei46.h"

namespace zel {

namespace {

constexpr const char* kCrLf = "\r\n";

using K = FileKey;

// S writes the shortest text of a float, while F3, F1 and F0 write a fixed number of decimals, so
// 0.15 becomes 0.150 with F3. A value saved through the fixed forms comes back rounded.
std::string S(float v) { return ShortestText(v); }
std::string F3(float v) { return FormatNumber(v, "0.000"); }
std::string F1(float v) { return FormatNumber(v, "0.0"); }
std::string F0(float v) { return FormatNumber(v, "0"); }
std::string I(int v) { return std::to_string(v); }

// The strict forms throw on text that is not a number. Readers use them before setting anything,
// and CalcSectionRead turns the exception into a warning for that line.
double Strict(const std::string& f) { return FieldNumberStrict(f); }
int16_t StrictI(const std::string& f) { return FieldInt16Strict(f); }
float StrictF(const std::string& f) { return FieldSingleStrict(f); }
float LenF(const std::string& f) { return FieldSingle(f); }
int16_t LenI(const std::string& f) { return FieldInt16(f); }
// A number field that may be left empty (0); anything else not a number is
// an error.
float NumF(const std::string& f) { return FieldSink::Trimmed(f).empty() ? 0.0f : StrictF(f); }
int16_t NumI(const std::string& f) {
    return FieldSink::Trimmed(f).empty() ? int16_t{0} : StrictI(f);
}
// Field i of a reader without a count rule: a short line is an error.
// The section (width, depth: values 5 and 6) of a joist, rafter or purlin
// line: one of 0 or less the calculation would replace by its standard
// section and the save would leave the whole line out for, so the line is
// not read, and said.
void SectionAboveZero(const std::vector<std::string>& f) {
    // The indexes count from 0 and the message from 1, so a depth of 0 is named as value 6. A
    // missing field or one that is not a number passes here and is left to the other checks.
    // Callers run this before their first setter, so a refused line changes nothing.
    for (size_t i : {size_t{4}, size_t{5}}) {
        if (i >= f.size()) continue;
        const std::string t = TrimText(f[i]);
        if (IsNumeric(t) && Val(t) <= 0)
            throw std::invalid_argument(std::to_string(i + 1) + " 番目の値 " + t +
                                        " は断面の寸法として 0 以下です");
    }
}

// The exception ends in the warning of the skipped line. The reference is valid as long as the
// field list is.
const std::string& At(const std::vector<std::string>& f, size_t i) {
    if (i >= f.size()) throw std::out_of_range("項目が足りません");
    return f[i];
}

// Bounds the loops and the field positions of the storey lines for writers and readers alike, so
// both count the same number of values. A StoreyCount of 4 is handled as 3, a negative one as 0.
int16_t Storeys() { return static_cast<int16_t>(std::clamp<int>(gModel.StoreyCount, 0, 3)); }

// The keys of other parts that CalcSectionLineRead has a case for: the
// design conditions, which the general reader takes too. A line of any
// other key outside the sections changes nothing there but the change
// mark, so the open does not hand it over. Keep with that switch.
bool SectionsReadToo(FileKey k) {
    switch (k) {
        case K::kCalcData:
        case K::kCalcDataGirdLoss:
        case K::kCalcData1:
        case K::kHorizonCalc:
        case K::kHinCalcData:
        case K::kKaberituCalc:
        case K::kMitukeCalc:
            return true;
        default:
            return false;
    }
}

}  // namespace

// The gate the readers pass before they index fields by position. On false they return with
// nothing set. An empty value gives false with an empty field list.
bool VQdezeDado::SectionKeyCheck(const std::string& key, const std::string& value,
                                 std::vector<std::string>& fields) const {
    fields.clear();
    if (value.empty()) return false;
    fields = SplitFields(value);
    const FileKeyInfo* k = FileKeyExact(key);
    // A key the table does not know has no count rule and passes.
    return !k || k->CountFits(fields.size(), Storeys());
}

// ---- writers ----

std::string VQdezeDado::EjuryoSave() {
    std::string o;
    if (!ejuryo_) return o;
    std::vector<std::string> f;
    for (int16_t k = 1; k <= Storeys(); ++k) f.push_back(F0(ejuryo_->JisinWeight(k)));
    AppendFieldLine(o, "EJYURYOU =", f);
    // The added weights are written when at least one is above 0, and then all three go out, four
    // values each: name, weight and the two positions. The reader finds the second group at fields
    // 4 to 7.
    if (ejuryo_->EweiPlus(1) > 0 || ejuryo_->EweiPlus(2) > 0 || ejuryo_->EweiPlus(3) > 0) {
        f.clear();
        for (int16_t k = 1; k <= 3; ++k) {
            f.push_back(FieldText(ejuryo_->EPlusName(k)));
            f.push_back(F0(ejuryo_->EweiPlus(k)));
            f.push_back(F3(ejuryo_->EPlusGx(k)));
            f.push_back(F3(ejuryo_->EPlusGy(k)));
        }
        AppendFieldLine(o, "PLUSWEIGHT =", f);
    }
    return o;
}

std::string VQdezeDado::EarthPSave() {
    std::string o;
    if (!earthP_) return o;
    // The corrected weights go out when the flag says they are in use; without the line the file
    // holds none.
    if (earthP_->JyuryouFlag() != 0) {
        std::vector<std::string> f;
        for (int16_t k = 1; k <= Storeys(); ++k) f.push_back(F0(earthP_->HoseiEWeight(k)));
        AppendFieldLine(o, "HOSEIWEIGHT =", f);
    }
    o += "HensinEpValue =" + I(earthP_->EpHensinValue()) + kCrLf;
    o += "SujikaiValue =" + I(earthP_->SujikaiValue()) + kCrLf;
    // The overturning check's storey factors come only from older files,
    // but the check uses them: a save that dropped them would lower its
    // seismic moment after the next open. Written back, one value per
    // storey, as those files hold them, while a factor above 1.0 is held.
    auto betas = [&](const char* key, float (VQEarthP::*get)(int16_t) const) {
        // The getter is passed as a member pointer so that both directions share the rule. With
        // factors 1.0 and 1.2 both storeys are written, because the reader assigns by position;
        // with 1.0 and 1.0 there is no line.
        std::vector<std::string> f;
        bool held = false;
        for (int16_t k = 1; k <= Storeys(); ++k) {
            const float b = (earthP_.get()->*get)(k);
            held = held || b > 1.0f;
            f.push_back(S(b));
        }
        if (held) {
            o += key;
            AppendFieldLine(o, " =", f);
        }
    };
    betas("EARTHBETAX", &VQEarthP::BetaX);
    betas("EARTHBETAY", &VQEarthP::BetaY);
    return o;
}

std::string VQdezeDado::WindSave() {
    std::string o;
    if (!wind_) return o;
    VQWind& w = *wind_;
    o += "WindCalcMode =" + I(ProjectFile().windAverageGL) + "," +
         I(ProjectFile().windLowestStorey) + "," + S(w.WallThick()) + kCrLf;
    // One list of fields for every line: written in place, line by line.
    std::vector<std::string> f;
    // For each storey the value with second argument 1 comes before the one with 0. TextPairs
    // reads them in the same order, and changing one side alone would exchange the two values.
    auto texts = [&](const char* key, std::string (VQWind::*get)(int16_t, int16_t) const) {
        f.clear();
        for (int16_t k = 1; k <= Storeys(); ++k) {
            f.push_back(FieldText((w.*get)(k, 1)));
            f.push_back(FieldText((w.*get)(k, 0)));
        }
        o += key;
        AppendFieldLine(o, " =", f);
    };
    // Two whole numbers per storey, side by side: storey 2 holds the third and fourth value of the
    // line.
    auto pairs = [&](const char* key, int32_t (VQWind::*a)(int16_t) const,
                     int32_t (VQWind::*b)(int16_t) const) {
        f.clear();
        for (int16_t k = 1; k <= Storeys(); ++k) {
            f.push_back(I((w.*a)(k)));
            f.push_back(I((w.*b)(k)));
        }
        o += key;
        AppendFieldLine(o, " =", f);
    };
    texts("WINDAX", &VQWind::XMituke);
    texts("WINDCX", &VQWind::XKeisuu);
    texts("WINDAY", &VQWind::YMituke);
    texts("WINDCY", &VQWind::YKeisuu);
    pairs("WINDPX", &VQWind::XWindP, &VQWind::XKaiWindP);
    pairs("WINDPY", &VQWind::YWindP, &VQWind::YKaiWindP);
    texts("KEY_WINDGX", &VQWind::XGy);
    texts("KEY_WINDGY", &VQWind::YGx);
    o += "KEY_WINDCALCTYPE =" + I(w.CalcType()) + kCrLf;
    // Six rows of two options make twelve values; the reader refuses any other count.
    auto side = [&](const char* key, int16_t table) {
        f.clear();
        for (int16_t z = 0; z <= 5; ++z) {
            f.push_back(I(w.WindSideOption(table, z, 1)));
            f.push_back(I(w.WindSideOption(table, z, 2)));
        }
        o += key;
        AppendFieldLine(o, " =", f);
    };
    // The presence of the line carries the flag: reading it sets the flag to 1 again, and with the
    // flag at 0 no line is written.
    if (gWindForce.reiWindHoukou != 0) side("WINDCALCANS_REI", 0);
    if (gWindForce.windWindHoukou != 0) side("WINDCALCANS_WIND", 1);
    return o;
}

std::string VQdezeDado::Rei46Save() {
    std::string o;
    if (!rei46_) return o;
    VQRei46& r = *rei46_;
    std::vector<std::string> f;
    // All X areas come first, then all Y areas, not in pairs as in the wind lines. With two
    // storeys the order is X1, X2, Y1, Y2, and Rei46Read depends on it.
    for (int16_t k = 1; k <= Storeys(); ++k) f.push_back(F3(r.ReiWax(k)));
    for (int16_t k = 1; k <= Storeys(); ++k) f.push_back(F3(r.ReiWay(k)));
    AppendFieldLine(o, "REIWIND =", f);
    AppendFieldLine(o, "REIMITUKESIKI = ",
                    {I(r.MitukeZuFlag()), FieldText(r.MitukeSikiX()), FieldText(r.MitukeSikiY()),
                     I(r.MitukeZoneFlag())});
    o += "MITUKE_XBMP = " + FieldText(xbitmap_) + kCrLf;
    o += "MITUKE_YBMP = " + FieldText(ybitmap_) + kCrLf;
    o += "REI46SNOWJISIN = " + I(r.JisinSnow()) + kCrLf;
    o += CalcOptionSaveText("KABERITUCALC");
    return o;
}

std::string VQdezeDado::NedaSave() {
    std::string o;
    // Nothing is written for joists the design conditions leave out. The main line also needs a
    // material and a section whose width times depth is above 0, since the reader refuses a size
    // of 0.
    if (!neda_ || FojyoCalc(0) == 1) return o;
    VQNeda& n = *neda_;
    // The values as stored: a default the calculation fills is not written.
    if (!n.Material().empty() && n.BDbStored() * n.BDdStored() > 0)
        AppendFieldLine(o, "NEDA =",
                        {F3(n.SpanStored()), F3(n.WeightStored()), F3(n.PitStored()),
                         FieldText(n.Material()), F0(n.BDbStored()), F0(n.BDdStored())});
    // The added rows and the deflection values are written even when the main line is not.
    AppendKeyRows(o, "NEDA2", n.AddDataList());
    o += "NEDADELTA =" + n.GetDeltaValue() + kCrLf;
    return o;
}

std::string VQdezeDado::TarukiSave() {
    std::string o;
    // The same rules as for the joists, with the second of the FojyoCalc flags.
    if (!taruki_ || FojyoCalc(1) == 1) return o;
    VQTaruki& t = *taruki_;
    if (!t.Material().empty() && t.BDbStored() * t.BDdStored() > 0)
        AppendFieldLine(o, "TARUKI =",
                        {F3(t.SpanStored()), F3(t.RoofWeightStored()), F3(t.PitStored()),
                         FieldText(t.Material()), F0(t.BDbStored()), F0(t.BDdStored()),
                         F1(t.YanekoubaiStored()), F0(t.WindLoadStored())});
    AppendKeyRows(o, "TARUKI2", t.AddDataList());
    o += "TARUKIDELTA =" + t.GetDeltaValue() + kCrLf;
    // One check set to 1 is enough to write both, because the reader takes the line with exactly
    // two values.
    if (t.SnowCheck() == 1 || t.KoubaiCheck() == 1)
        o += "TARUKISNOW =" + I(t.SnowCheck()) + "," + I(t.KoubaiCheck()) + kCrLf;
    return o;
}

std::string VQdezeDado::MoyaSave() {
    std::string o;
    // The purlins follow the third FojyoCalc flag.
    if (!moya_ || FojyoCalc(2) == 1) return o;
    zel::VQMoya& m = *moya_;
    if (!m.Material().empty() && m.BDbStored() * m.BDdStored() > 0)
        AppendFieldLine(o, "MOYA =",
                        {F3(m.SpanStored()), F3(m.RoofWeightStored()), F3(m.TarukiSpanStored()),
                         FieldText(m.Material()), F0(m.BDbStored()), F0(m.BDdStored()),
                         F0(m.WindLoadStored())});
    AppendKeyRows(o, "MOYA2", m.AddDataList());
    o += "MOYADELTA =" + m.GetDeltaValue() + kCrLf;
    if (m.SnowCheck() == 1 || m.KoubaiCheck() == 1)
        o += "MOYASNOW =" + I(m.SnowCheck()) + "," + I(m.KoubaiCheck()) + kCrLf;
    return o;
}

std::string VQdezeDado::ColmSave() {
    std::string o;
    if (!colm_) return o;
    zel::VQColm& c = *colm_;
    // The sill as set, not as it follows member part 1: reading a name
    // pins the general items' sill species, so a followed one written here
    // would change the project at its next save.
    std::vector<std::string> f{
        FieldText(c.ColmMaterial()),     F0(c.ColmB()), F0(c.ColmD()), FieldText(c.GirdMaterial()),
        FieldText(c.DodaiMaterialSet()), F0(c.HozoB()), F0(c.HozoD())};
    // Three values per storey follow the seven fixed ones, so storey 1 starts at field 7 and
    // storey 2 at field 10, counted from 0. The reader computes the same positions.
    for (int16_t k = 1; k <= Storeys(); ++k) {
        f.push_back(F3(c.GirdHei(k)));
        f.push_back(F3(c.ColmQw(k)));
        f.push_back(F3(c.ColmQc(k)));
    }
    AppendFieldLine(o, "VQCOLM =", f);
    return o;
}

std::string VQdezeDado::Colm2Save() {
    std::string o;
    if (!colm_) return o;
    zel::VQColm& c = *colm_;
    std::vector<std::string> f;
    for (int16_t k = 1; k <= Storeys(); ++k) {
        f.push_back(F0(c.ColmKaiB(k)));
        f.push_back(F0(c.HozoKaiB(k)));
        f.push_back(F0(c.HozoKaiD(k)));
    }
    AppendFieldLine(o, "VQCOLM2 =", f);
    f.clear();
    // The column species are written here and again in VQCOLM_KaiMat below. Both lines hold the
    // same values, and the later one is read last.
    for (int16_t k = 1; k <= Storeys(); ++k) f.push_back(I(c.ColmKaiMaterial(k)));
    AppendFieldLine(o, "VQCOLM3 =", f);
    std::vector<std::string> rows;
    // A float holds whole numbers exactly up to 16777216; 16777217 would come back one lower and
    // lose its lowest bit. Whole numbers from that size on are therefore written as doubles, the
    // others as floats.
    for (const auto& r : c.GetNGdata()) {
        std::vector<std::string> v;
        // NG bits beyond a float's whole numbers are written whole.
        for (double x : r)
            v.push_back(std::fabs(x) >= 16777216.0 && x == std::floor(x)
                            ? ShortestTextD(x)
                            : S(static_cast<float>(x)));
        rows.push_back(JoinFields(v));
    }
    AppendKeyRows(o, "VQCOLMNG", rows);
    f.clear();
    for (int16_t k = 1; k <= Storeys(); ++k) {
        f.push_back(I(c.ColmKaiMaterial(k)));
        // Stored, so that a file saves as it was read when only its sill
        // species speaks for the first storey.
        const int16_t stored = c.GirdKaiMaterialStored(k);
        // A stored 0 means none was set for the storey, and the species the getter works out is
        // written in its place.
        f.push_back(I(stored != 0 ? stored : c.GirdKaiMaterial(k)));
    }
    AppendFieldLine(o, "VQCOLM_KaiMat =", f);
    o += "VQCOLM_DodaiFmCheck =" + I(c.DodaiFmCheck()) + kCrLf;
    o += "VQCOLM_GirdFmCheck =" + I(c.GirdFmCheck()) + kCrLf;
    return o;
}

std::string VQdezeDado::StressSave() {
    // Eight values: the column figure, the girder flag and the six further flags, in the order
    // StressRead expects.
    std::vector<std::string> f{S(colmStressOut_), I(girdStressOut_)};
    for (int16_t v : stressOut_) f.push_back(I(v));
    std::string o;
    AppendFieldLine(o, "STRESSOUT =", f);
    return o;
}

// Runs one writer and reports its exception under the caption. The writer builds its own string,
// so a failing one leaves the output as it was before the group, without half a section.
bool VQdezeDado::SectionGroup(std::string& out, const char* caption,
                              std::string (VQdezeDado::*writer)()) {
    try {
        out += (this->*writer)();
        return true;
    } catch (const std::exception& e) {
        ErrFatalMsg(home::kRun, std::string(caption) + e.what(), "エラーメッセージ");
        return false;
    }
}

bool VQdezeDado::CalcSectionsSaveText(std::string& out) {
    const int16_t type = CurrentAppType;
    // The results are joined with the non-short-circuit operator, so the groups after a failed one
    // are still written and the caller learns of the failure through the result.
    bool ok = true;
    ok &= SectionGroup(out, "地震重量ｸﾗｽ保存 : ", &VQdezeDado::EjuryoSave);
    ok &= SectionGroup(out, "地震力ｸﾗｽ保存 : ", &VQdezeDado::EarthPSave);
    ok &= SectionGroup(out, "風圧力ｸﾗｽ保存 : ", &VQdezeDado::WindSave);
    ok &= SectionGroup(out, "令４６ｸﾗｽ保存 : ", &VQdezeDado::Rei46Save);
    // The member sections belong to types 2 and 4; for another type the file has none of them.
    if (type == 2 || type == 4) {
        ok &= SectionGroup(out, "根太ｸﾗｽ保存 : ", &VQdezeDado::NedaSave);
        ok &= SectionGroup(out, "垂木ｸﾗｽ保存 : ", &VQdezeDado::TarukiSave);
        ok &= SectionGroup(out, "母屋ｸﾗｽ保存 : ", &VQdezeDado::MoyaSave);
        ok &= SectionGroup(out, "柱ｸﾗｽ保存 : ", &VQdezeDado::ColmSave);
        ok &= SectionGroup(out, "柱ｸﾗｽ2保存 : ", &VQdezeDado::Colm2Save);
        // These three append to the output themselves and give no result to join to the others.
        if (gird_) gird_->Save(out);
        if (kiso_) kiso_->KisoSave(out);
        if (shd_) shd_->Save(out);
        ok &= SectionGroup(out, "土台ｸﾗｽ保存 : ", &VQdezeDado::DodaiSaveText);
        ok &= SectionGroup(out, "設計条件保存 : ", &VQdezeDado::CalcDataSaveText);
        out += StressSave();
    }
    if (type == 3) out += CalcOptionSaveText("HINCALCDATA");
    if (wind_) wind_->SaveZoneData(out);
    if (gModel.ZoningSetting != 0 && gModel.ZoneRecordCount > 0) ok &= ZoneWindDataSave(out);
    if (wind_) {
        // Twelve values: six wall options, then the handrail options. Those of index 3 stand last,
        // so the first ten values have the same meaning whether a line holds ten or twelve; the
        // reader takes both lengths.
        std::vector<std::string> f;
        for (int16_t d = 1; d <= 2; ++d)
            for (int16_t i = 1; i <= 3; ++i) f.push_back(I(wind_->MitukeWallOption(i, d)));
        for (auto [i, d] :
             {std::pair<int16_t, int16_t>{1, 1}, {2, 1}, {1, 2}, {2, 2}, {3, 1}, {3, 2}})
            f.push_back(I(wind_->MitukeTesuriOption(i, d)));
        AppendFieldLine(out, "MITUKEOPTION =", f);
    }
    if (shd_) shd_->KanamonoCommentSave(out);
    if (gModel.ZoningSetting != 0 && gModel.ZoneRecordCount != 0) {
        // One more zone than there are records, five at most: 2 records give zones 1 to 3, and 6
        // records give 5.
        const int16_t zones = static_cast<int16_t>(std::min<int>(gModel.ZoneRecordCount + 1, 5));
        // Mode 1 writes the X areas, mode 2 the Y areas. The first zone's line carries the key and
        // the later ones begin with an equals sign alone, which the reader takes as a continuation
        // of that key. Each line starts with its zone number.
        for (int16_t mode : {1, 2}) {
            for (int16_t z = 1; z <= zones; ++z) {
                std::vector<std::string> f{I(z)};
                for (int16_t k = 1; k <= Storeys(); ++k)
                    f.push_back(F3(mode == 1 ? GetZoneReiWax(k, z) : GetZoneReiWay(k, z)));
                out += (z == 1 ? std::string(mode == 1 ? "SKIPWINDREIAX" : "SKIPWINDREIAY") + " ="
                               : std::string(" =")) +
                       JoinFields(f) + kCrLf;
            }
        }
        // The formulas follow the same pattern, with the key on the first zone's line alone.
        for (int16_t z = 1; z <= zones; ++z)
            out += (z == 1 ? std::string("SKIPWINDREISIKI =") : std::string(" =")) +
                   JoinFields(
                       {I(z), FieldText(GetZoneMitukeSikiX(z)), FieldText(GetZoneMitukeSikiY(z))}) +
                   kCrLf;
    }
    // The print flags and the count go out for a zoned building alone.
    if (gModel.ZoningSetting != 0) {
        AppendFieldLine(out, "SKIPPRINT =",
                        {I(SkipPrintFlags[0]), I(SkipPrintFlags[1]), I(SkipPrintFlags[2]),
                         I(SkipPrintFlags[3])});
        if (ProjectFile().zoneStraddleCount != 0)
            out += "SKIPMATAGICOUNT =" + I(ProjectFile().zoneStraddleCount) + kCrLf;
    }
    out += CalcOptionSaveText("FOJOCALC");
    out += CalcOptionSaveText("Mix1FOut");
    out += CalcOptionSaveText("SNOW60CHECK");
    // The first two as their getters give them, the last as stored.
    AppendFieldLine(out,
                    "ZAIFUSEJIKUOUT =", {I(ZaiFuseZuOut()), I(ZaiJikuGumiOut()), I(zaiBDOut_)});
    return ok;
}

// ---- readers ----

namespace {
// The key is passed to find the count rule, which has to hold before the fields are indexed.
// Storey 1 takes fields 0 and 1, storey 2 fields 2 and 3. The marks that stand for line breaks in
// the file are turned back into breaks.
void TextPairs(VQdezeDado& d, const std::string& key, const std::string& value,
               void (VQWind::*set)(int16_t, int16_t, const std::string&)) {
    std::vector<std::string> f;
    if (!d.Wind() || !d.SectionKeyCheck(key, value, f)) return;
    for (int16_t k = 1; k <= Storeys(); ++k) {
        (d.Wind()->*set)(k, 1, MarkToBreaks(f[static_cast<size_t>(2 * k - 2)]));
        (d.Wind()->*set)(k, 0, MarkToBreaks(f[static_cast<size_t>(2 * k - 1)]));
    }
}
}  // namespace

void VQdezeDado::WindReadAx(const std::string& v) {
    TextPairs(*this, "WINDAX", v, &VQWind::XMituke);
}
void VQdezeDado::WindReadAy(const std::string& v) {
    TextPairs(*this, "WINDAY", v, &VQWind::YMituke);
}
void VQdezeDado::WindReadCx(const std::string& v) {
    TextPairs(*this, "WINDCX", v, &VQWind::XKeisuu);
}
void VQdezeDado::WindReadCy(const std::string& v) {
    TextPairs(*this, "WINDCY", v, &VQWind::YKeisuu);
}
// The values of this key go to XGy, and those of KEY_WINDGY to YGx, the same pairing as in
// WindSave.
void VQdezeDado::WindReadGx(const std::string& v) {
    TextPairs(*this, "KEY_WINDGX", v, &VQWind::XGy);
}
void VQdezeDado::WindReadGy(const std::string& v) {
    TextPairs(*this, "KEY_WINDGY", v, &VQWind::YGx);
}

// The Y areas begin after all the X areas: with two storeys, fields 0 and 1 are X, fields 2 and 3
// are Y.
void VQdezeDado::Rei46Read(const std::string& value) {
    std::vector<std::string> f;
    if (!rei46_ || !SectionKeyCheck("REIWIND", value, f)) return;
    const int16_t n = Storeys();
    for (int16_t k = 1; k <= n; ++k) {
        rei46_->ReiWax(k, LenF(f[static_cast<size_t>(k - 1)]));
        rei46_->ReiWay(k, LenF(f[static_cast<size_t>(n + k - 1)]));
    }
}

void VQdezeDado::ReiMituKeSiki(const std::string& value) {
    const std::vector<std::string> f = SplitFields(value);
    // Three fields are the least that is read, and fewer leave everything unchanged. The zone flag
    // is set from a line of exactly four.
    if (!rei46_ || f.size() < 3) return;
    rei46_->MitukeZuFlag(LenI(f[0]));
    rei46_->MitukeSikiX(MarkToBreaks(f[1]));
    rei46_->MitukeSikiY(MarkToBreaks(f[2]));
    if (f.size() == 4) rei46_->MitukeZoneFlag(LenI(f[3]));
}

// All eight values are converted before the first is stored, so a short line or one with a bad
// number throws and leaves the earlier settings whole.
void VQdezeDado::StressRead(const std::string& value) {
    const std::vector<std::string> f = SplitFields(value);
    std::array<int16_t, 8> v{};
    float colm = StrictF(At(f, 0));
    for (size_t i = 1; i < 8; ++i) v[i] = StrictI(At(f, i));
    colmStressOut_ = colm;
    girdStressOut_ = v[1];
    // The first two places belong to the column and girder values, so flag 0 comes from field 2.
    for (size_t i = 0; i < 6; ++i) stressOut_[i] = v[i + 2];
}

// Splits the line at its first equals sign, settles the key in force and hands the value to that
// key's case. A case that returns early skips the change mark at the end; one that throws leaves
// the report to CalcSectionRead.
void VQdezeDado::CalcSectionLineRead(const std::string& line) {
    const size_t eq = line.find('=');
    if (eq == std::string::npos) return;
    if (IsMemberRecordKey(std::string_view(line).substr(0, eq))) {
        // Member records are many and none of ours: passed over untouched.
        sectionKey_ = "-F";
        Modify(0);
        return;
    }
    const std::string_view k = FieldSink::Trimmed(std::string_view(line).substr(0, eq));
    // An empty key keeps the previous one, which is how the later lines of a list find their case.
    if (!k.empty()) sectionKey_.assign(k);
    if (IsMemberRecordKey(sectionKey_)) {
        Modify(0);
        return;
    }
    // The value without the blanks before it.
    const std::string_view rest = std::string_view(line).substr(eq + 1);
    // Blanks after the value are kept; a value of nothing but blanks becomes empty.
    const size_t b = rest.find_first_not_of(" \t");
    const std::string value(b == std::string_view::npos ? std::string_view() : rest.substr(b));
    const std::string& key = sectionKey_;
    const int16_t n = Storeys();
    std::vector<std::string> f;

    // An unknown key leads to the default case and changes nothing but the change mark.
    const FileKeyInfo* taken = FileKeyExact(key);
    switch (taken ? taken->key : FileKey::kNone) {
        case K::kEJyuryou: {
            if (!ejuryo_) return;
            // All values or none; those beyond the building's storeys are ignored.
            f = SplitFields(value);
            // Converted into a list first, so a bad number throws before any weight is set. Fewer
            // values than storeys leave the remaining storeys as they were.
            std::vector<float> w;
            for (size_t i = 0; i < f.size() && i < static_cast<size_t>(n); ++i)
                w.push_back(StrictF(f[i]));
            for (size_t i = 0; i < w.size(); ++i)
                ejuryo_->JisinWeight(static_cast<int16_t>(i + 1), w[i]);
            break;
        }
        case K::kPlusWeight: {
            if (!ejuryo_ || !SectionKeyCheck(key, value, f)) return;
            for (int16_t k = 1; k <= 3; ++k) {
                // Each group holds four fields: group 2 starts at field 4, group 3 at field 8.
                const size_t b = static_cast<size_t>(4 * (k - 1));
                ejuryo_->EPlusName(k, f[b]);
                ejuryo_->EweiPlus(k, LenF(f[b + 1]));
                ejuryo_->EPlusGx(k, LenF(f[b + 2]));
                ejuryo_->EPlusGy(k, LenF(f[b + 3]));
            }
            break;
        }
        case K::kHoseiWeight: {
            if (earthP_) earthP_->SetProperty(value);
            break;
        }
        case K::kHensinEpValue: {
            if (earthP_) earthP_->EpHensinValue(LenI(value));
            break;
        }
        case K::kSujikaiValue: {
            if (earthP_) earthP_->SujikaiValue(LenI(value));
            break;
        }
        case K::kEarthP: {
            // An older list of weights: the corrected weights come from
            // HOSEIWEIGHT alone.
            break;
        }
        case K::kEarthBetaX:
        case K::kEarthBetaY: {
            // Both directions share the case, and the key decides which one is set.
            if (!earthP_ || !SectionKeyCheck(key, value, f)) return;
            for (int16_t k = 1; k <= n; ++k) {
                const float v = LenF(f[static_cast<size_t>(k - 1)]);
                if (key == "EARTHBETAX")
                    earthP_->BetaX(k, v);
                else
                    earthP_->BetaY(k, v);
            }
            break;
        }
        case K::kWindCalcMode: {
            f = SplitFields(value);
            // A line of two values sets the mode and leaves the wall thickness as it was; the
            // thickness is taken from a line of exactly three.
            if (f.size() >= 2) {
                ProjectFile().windAverageGL = LenI(f[0]);
                ProjectFile().windLowestStorey = LenI(f[1]);
            }
            if (f.size() == 3 && wind_) wind_->WallThick(LenF(f[2]));
            break;
        }
        case K::kWindAx: {
            WindReadAx(value);
            break;
        }
        case K::kWindAy: {
            WindReadAy(value);
            break;
        }
        case K::kWindCx: {
            WindReadCx(value);
            break;
        }
        case K::kWindCy: {
            WindReadCy(value);
            break;
        }
        case K::kWindGx: {
            WindReadGx(value);
            break;
        }
        case K::kWindGy: {
            WindReadGy(value);
            break;
        }
        case K::kWindPx:
        case K::kWindPy: {
            if (!wind_ || !SectionKeyCheck(key, value, f)) return;
            // Whole newtons, halves to even; beyond the range nothing is kept.
            auto whole = [](float v) {
                const double r = RoundHalfEven(v);
                return r >= -2147483648.0 && r <= 2147483647.0 ? static_cast<int32_t>(r) : 0;
            };
            for (int16_t k = 1; k <= n; ++k) {
                const int32_t a = whole(LenF(f[static_cast<size_t>(2 * k - 2)])),
                              b = whole(LenF(f[static_cast<size_t>(2 * k - 1)]));
                if (key == "WINDPX") {
                    wind_->XWindP(k, a);
                    wind_->XKaiWindP(k, b);
                } else {
                    wind_->YWindP(k, a);
                    wind_->YKaiWindP(k, b);
                }
            }
            break;
        }
        case K::kWindCalcType: {
            if (wind_) wind_->CalcType(LenI(value));
            break;
        }
        case K::kWindCalcAnsRei:
        case K::kWindCalcAnsWind: {
            f = SplitFields(value);
            if (!wind_ || f.size() != 12) return;
            // All twelve are converted before the first is stored, so a bad number leaves the
            // table and its flag unchanged.
            std::array<int16_t, 12> v{};
            for (size_t i = 0; i < 12; ++i) v[i] = StrictI(f[i]);
            const int16_t table = key == "WINDCALCANS_REI" ? 0 : 1;
            // Row z takes fields 2z and 2z + 1: row 0 the first two, row 5 the last two.
            for (int16_t z = 0; z <= 5; ++z) {
                wind_->WindSideOption(table, z, 1, v[static_cast<size_t>(2 * z)]);
                wind_->WindSideOption(table, z, 2, v[static_cast<size_t>(2 * z + 1)]);
            }
            (table == 0 ? gWindForce.reiWindHoukou : gWindForce.windWindHoukou) = 1;
            break;
        }
        case K::kReiWind: {
            Rei46Read(value);
            break;
        }
        case K::kReiMitukeSiki: {
            ReiMituKeSiki(value);
            break;
        }
        case K::kRei46SnowJisin: {
            // Whatever the text that counts as true, the stored flag is 1 or 0.
            if (rei46_) rei46_->JisinSnow(CBool(value) ? 1 : 0);
            break;
        }
        case K::kKaberituCalc: {
            CalcDataLineRead(key, value);
            break;
        }
        case K::kNeda: {
            if (!neda_ || !SectionKeyCheck(key, value, f)) return;
            // Stands before the setters so that a refused section leaves the joist values as they
            // were.
            SectionAboveZero(f);
            neda_->Span(LenF(f[0]));
            neda_->Weight(LenF(f[1]));
            neda_->Pit(LenF(f[2]));
            neda_->Material(f[3]);
            neda_->BDb(LenF(f[4]));
            neda_->BDd(LenF(f[5]));
            break;
        }
        case K::kNeda2: {
            f = SplitFields(value);
            // Rows of another length are passed over without a warning from here. The whole value
            // is handed on, not the split fields.
            if (neda_ && (f.size() == 9 || f.size() == 10)) neda_->AddData(value, 0);
            break;
        }
        case K::kNedaDelta: {
            if (neda_) neda_->LetDeltaValue(value);
            break;
        }
        case K::kTaruki: {
            if (!taruki_) return;
            f = SplitFields(value);
            const std::string span = At(f, 6);  // a short line is refused whole
            SectionAboveZero(f);
            taruki_->Span(LenF(f[0]));
            taruki_->RoofWeight(LenI(f[1]));
            taruki_->Pit(LenF(f[2]));
            taruki_->Material(f[3]);
            taruki_->BDb(LenF(f[4]));
            taruki_->BDd(LenF(f[5]));
            taruki_->Yanekoubai(LenF(span));
            break;
        }
        case K::kTaruki2: {
            if (taruki_ && !value.empty()) taruki_->AddData(value, 0);
            break;
        }
        case K::kTarukiDelta: {
            if (taruki_) taruki_->LetDeltaValue(value);
            break;
        }
        case K::kTarukiSnow:
        case K::kMoyaSnow: {
            f = SplitFields(value);
            if (f.size() != 2) return;
            // The key picks the member, and a missing object leaves the values unread.
            if (key == "TARUKISNOW" && taruki_) {
                taruki_->SnowCheck(LenI(f[0]));
                taruki_->KoubaiCheck(LenI(f[1]));
            } else if (key == "MOYASNOW" && moya_) {
                moya_->SnowCheck(LenI(f[0]));
                moya_->KoubaiCheck(LenI(f[1]));
            }
            break;
        }
        case K::kMoya: {
            if (!moya_ || !SectionKeyCheck(key, value, f)) return;
            // As for the joists, the section is tested before the first purlin value is set.
            SectionAboveZero(f);
            moya_->Span(LenF(f[0]));
            moya_->RoofWeight(LenI(f[1]));
            moya_->TarukiSpan(LenF(f[2]));
            moya_->Material(f[3]);
            moya_->BDb(LenF(f[4]));
            moya_->BDd(LenF(f[5]));
            break;
        }
        case K::kMoya2: {
            if (moya_ && !value.empty()) moya_->AddData(value, 0);
            break;
        }
        case K::kMoyaDelta: {
            if (moya_) moya_->LetDeltaValue(value);
            break;
        }
        case K::kVqColm: {
            if (!colm_ || !SectionKeyCheck(key, value, f)) return;
            // Every number first: a line with a letter in a number changes nothing.
            std::vector<float> v(f.size(), 0.0f);
            // Fields 0, 3 and 4 are names and stay out of the conversion. An empty number becomes
            // 0, which the tests below take as not given.
            for (size_t i = 0; i < f.size(); ++i)
                if (i != 0 && i != 3 && i != 4) v[i] = NumF(f[i]);
            zel::VQColm& c = *colm_;
            // A text sets its value only when not empty, a number only when above 0.
            if (!f[0].empty()) c.ColmMaterial(f[0]);
            if (v[1] > 0) c.ColmB(v[1]);
            if (v[2] > 0) c.ColmD(v[2]);
            if (!f[3].empty()) c.GirdMaterial(f[3]);
            if (!f[4].empty()) {
                // The setter is asked afterwards whether it kept the name. The warning takes its
                // line number from sectionLine_, which CalcSectionRead sets before each call.
                c.DodaiMaterial(f[4]);
                // Only a species of the project's database is taken: one it
                // lacks is said, with the species the sill has instead.
                if (c.DodaiMaterialSet().empty())
                    sectionWarnings_.push_back(
                        LineTag(sectionLine_) + "VQCOLM の 5 番目の値 " + TrimText(f[4]) +
                        " は材料データベースにない樹種のため、土台の樹種は " + c.DodaiMaterial() +
                        " としました");
            }
            // Rounded and limited before the cast, since a value above 32767 does not fit the
            // type: 40000 becomes 32767, and 30.5 becomes 30.
            if (v[5] > 0) c.HozoB(static_cast<int16_t>(std::min(RoundHalfEven(v[5]), 32767.0)));
            if (v[6] > 0) c.HozoD(static_cast<int16_t>(std::min(RoundHalfEven(v[6]), 32767.0)));
            // Each storey value on its own: the wind width and coefficient the
            // column check stored come back also where no beam depth is set,
            // else a reopened project saves differently.
            for (int16_t k = 1; k <= n; ++k) {
                // Storeys 1, 2 and 3 start at fields 7, 10 and 13.
                const size_t b = static_cast<size_t>(7 + 3 * (k - 1));
                if (v[b] > 0) c.GirdHei(k, v[b]);
                if (v[b + 1] > 0) c.ColmQw(k, v[b + 1]);
                if (v[b + 2] > 0) c.ColmQc(k, v[b + 2]);
            }
            break;
        }
        case K::kVqColm2: {
            if (!colm_ || !SectionKeyCheck(key, value, f)) return;
            // Unlike in VQCOLM, a 0 or an empty field is stored too, so this line can reset a
            // value. All fields are converted before the first is set.
            std::vector<float> v;
            for (const std::string& x : f) v.push_back(NumF(x));
            for (int16_t k = 1; k <= n; ++k) {
                const size_t b = static_cast<size_t>(3 * (k - 1));
                colm_->ColmKaiB(k, v[b]);
                colm_->HozoKaiB(k, v[b + 1]);
                colm_->HozoKaiD(k, v[b + 2]);
            }
            break;
        }
        case K::kVqColm3: {
            if (!colm_ || !SectionKeyCheck(key, value, f)) return;
            // Collected first, so a field that is not a number throws before any storey's species
            // changes.
            std::vector<int16_t> v;
            for (const std::string& x : f) v.push_back(NumI(x));
            for (int16_t k = 1; k <= n; ++k)
                colm_->ColmKaiMaterial(k, v[static_cast<size_t>(k - 1)]);
            break;
        }
        case K::kVqColmNg: {
            f = SplitFields(value);
            // A row needs at least 13 fields, and fields beyond the record's size are dropped.
            if (!colm_ || f.size() < 13) return;
            zel::VQColm::NGRecord r{};
            for (size_t i = 0; i < f.size() && i < r.size(); ++i) {
                // The counterpart of the rule in Colm2Save: from 16777216 on the text is read
                // again as a double, because the float has already lost the lowest bit of
                // 16777217.
                const float v = NumF(f[i]);
                r[i] = std::fabs(v) >= 16777216.0f ? Strict(f[i]) : v;
            }
            // Storey and column say where the record belongs, so they are checked strictly:
            // neither may be empty, the storey must lie within the building and the column be at
            // least 1. Otherwise the line is refused before NGdata is called.
            const int16_t storey = StrictI(f[0]), column = StrictI(f[1]);
            if (storey < 1 || storey > n || column < 1)
                throw std::out_of_range("階または柱番号が範囲外です");
            colm_->NGdata(r, storey, column);
            break;
        }
        case K::kVqColmKaiMat: {
            if (!colm_) return;
            f = SplitFields(value);
            std::vector<int16_t> v;
            // Two fields per storey are required; a shorter line throws before any value is set.
            // With two storeys the order is column 1, girder 1, column 2, girder 2. Fields beyond
            // that are ignored.
            for (size_t i = 0; i < static_cast<size_t>(2 * n); ++i) v.push_back(NumI(At(f, i)));
            for (int16_t k = 1; k <= n; ++k) {
                const size_t b = static_cast<size_t>(2 * (k - 1));
                colm_->ColmKaiMaterial(k, v[b]);
                colm_->GirdKaiMaterial(k, v[b + 1]);
            }
            break;
        }
        case K::kVqColmDodaiFmCheck: {
            if (colm_) colm_->DodaiFmCheck(NumI(value));
            break;
        }
        case K::kVqColmGirdFmCheck: {
            if (colm_) colm_->GirdFmCheck(NumI(value));
            break;
        }
        case K::kVqGird: {
            // Each line adds one beam, so the order in the file is the order of adding.
            if (gird_ && !value.empty()) gird_->Add(value);
            break;
        }
        case K::kVqGirdMinB:
        case K::kVqGirdMinD:
        case K::kVqGirdJyusyu: {
            f = SplitFields(value);
            if (!gird_ || f.size() != 3) return;
            for (const std::string& x : f) Strict(x);  // all three or none
            // Levels 2, 3 and 4 take fields 0, 1 and 2.
            for (int16_t l = 2; l <= 4; ++l) {
                if (key == "VQGIRDJYUSYU")
                    gird_->KaiMaterialRead(l, StrictF(f[static_cast<size_t>(l - 2)]));
                else if (key == "VQGIRDMINB")
                    gird_->KaiB(l, StrictI(f[static_cast<size_t>(l - 2)]));
                else
                    gird_->KaiD(l, StrictI(f[static_cast<size_t>(l - 2)]));
            }
            break;
        }
        case K::kVqGirdDelta: {
            if (gird_) gird_->LetDeltaValue(value);
            break;
        }
        case K::kVqGirdStressMinValue: {
            if (gird_) gird_->LetStressMinValue(value);
            break;
        }
        case K::kWindBeam: {
            if (gird_ && !value.empty()) gird_->WindBeamDataSet(value);
            break;
        }
        case K::kKisoA: {
            if (kiso_) kiso_->KisoReadA(value);
            break;
        }
        case K::kKiso2: {
            // An emptied first record keeps its slot.
            if (kiso_) kiso_->AddDataAppend(value);
            break;
        }
        case K::kKiso3: {
            if (kiso_) kiso_->KisoRead3(value);
            break;
        }
        case K::kKisoTm: {
            if (kiso_) kiso_->KisoTMcheck(LenI(value));
            break;
        }
        case K::kKisoSComment: {
            // The comment may run over several lines; in the file its breaks are held as marks.
            if (kiso_) kiso_->SComment(MarkToBreaks(value));
            break;
        }
        case K::kShd: {
            if (shd_ && !value.empty()) shd_->ShdDataRead(value);
            break;
        }
        case K::kDodaiA: {
            if (!value.empty()) DodaiAddData(value, 0);
            break;
        }
        case K::kCalcData:
        case K::kCalcDataGirdLoss:
        case K::kCalcData1:
        case K::kHorizonCalc:
        case K::kHinCalcData:
        case K::kFojoCalc:
        case K::kMix1FOut:
        case K::kSnow60Check: {
            // The design conditions share one reader, which tells them apart by the key.
            CalcDataLineRead(key, value);
            break;
        }
        case K::kStressOut: {
            StressRead(value);
            break;
        }
        case K::kWindZoneData: {
            if (wind_) wind_->AddWindData(value, 1);
            break;
        }
        case K::kSkipWindZoneData: {
            ZoneWindDataRead(value);
            break;
        }
        case K::kMitukeOption: {
            if (!wind_) return;
            f = SplitFields(value);
            std::array<int16_t, 12> v{};
            // Ten values are required, and a shorter line throws before any option is set.
            for (size_t i = 0; i < 10; ++i) v[i] = LenI(At(f, i));
            // The six wall options run over index 1 to 3 within each direction, the order
            // CalcSectionsSaveText writes them in.
            for (int16_t d = 1, i = 0; d <= 2; ++d)
                for (int16_t w = 1; w <= 3; ++w, ++i)
                    wind_->MitukeWallOption(w, d, v[static_cast<size_t>(i)]);
            wind_->MitukeTesuriOption(1, 1, v[6]);
            wind_->MitukeTesuriOption(2, 1, v[7]);
            wind_->MitukeTesuriOption(1, 2, v[8]);
            wind_->MitukeTesuriOption(2, 2, v[9]);
            // The handrail options of index 3 are set from a line of exactly twelve; a shorter one
            // leaves them as they were.
            if (f.size() == 12) {
                wind_->MitukeTesuriOption(3, 1, LenI(f[10]));
                wind_->MitukeTesuriOption(3, 2, LenI(f[11]));
            }
            break;
        }
        case K::kSkipWindReiAx: {
            ZoneReiAreaRead(value, 2);
            break;
        }
        case K::kSkipWindReiAy: {
            ZoneReiAreaRead(value, 1);
            break;
        }
        case K::kSkipWindReiSiki: {
            ZoneReiSikiRead(value);
            break;
        }
        case K::kSkipPrint: {
            f = SplitFields(value);
            // Up to four flags are taken; a shorter line leaves the rest unchanged.
            for (size_t i = 0; i < 4 && i < f.size(); ++i) SkipPrintFlags[i] = LenI(f[i]);
            break;
        }
        case K::kSkipMatagiCount: {
            ProjectFile().zoneStraddleCount = LenI(value);
            break;
        }
        case K::kZaiFuseJikuOut: {
            f = SplitFields(value);
            // Exactly three values are needed, and they go into the members directly.
            if (f.size() != 3) return;
            zaiFuseZuOut_ = LenI(f[0]);
            zaiJikuGumiOut_ = LenI(f[1]);
            zaiBDOut_ = LenI(f[2]);
            break;
        }
        case K::kMitukeCalc: {
            if (rei46_) rei46_->MitukeCalcFlag(LenI(value));
            break;
        }
        default:
            break;
    }
    Modify(0);
}

// Reads the calculation sections in one pass over the lines. It gives 0 when the file cannot be
// read, with the reason in readError_, and -1 otherwise, even when lines were skipped; those are
// listed in sectionWarnings_.
int16_t VQdezeDado::CalcSectionRead(const std::string& fileName) {
    // The lines are views into text that this shared object owns, so it has to live until the loop
    // is done.
    const auto shared = ProjectFileShared(fileName, &readError_);
    if (!shared) return 0;
    const std::vector<std::string_view>& lines = shared->lines;
    // Key and warnings are members and would otherwise carry over from a file read before.
    sectionKey_.clear();
    sectionWarnings_.clear();
    // The lines the general reader named as not read, in order.
    const std::vector<size_t> none;
    // The list counts for the file it was made from; for another file name an empty one takes its
    // place. It is bound by reference, so the empty list must outlive the loop.
    const std::vector<size_t>& generalSkipped =
        fileName == generalSkippedFile_ ? generalSkipped_ : none;
    // Moves forward only, which works because the listed line numbers ascend.
    size_t nextSkipped = 0;
    LinesNotTaken untaken(sectionWarnings_);
    // Lives for this one read, so a key is compared with earlier lines of the same file alone.
    OneLineKeys once;
    // Kept from line to line: most lines need no allocation.
    std::string line;
    std::vector<std::string_view> f;
    // The key in force, looked up once for the lines that continue it.
    const FileKeyInfo* taken = FileKeyExact(sectionKey_);
    for (size_t n = 0; n < lines.size(); ++n) {
        const std::string_view view = lines[n];
        const size_t eq = view.find('=');
        if (eq == std::string_view::npos) continue;
        // Member records, the most of the file, without a copy of the line.
        if (IsMemberRecordKey(view.substr(0, eq))) {
            sectionKey_ = "-F";
            taken = FileKeyExact(sectionKey_);
            Modify(0);
            // The end is the index after the run: for a run from 10 to 14 it is 15, n is set to
            // 14, and the loop goes on with 15.
            const size_t end = MemberRunEnd(lines, n, eq);
            untaken.Run(lines, n, end, eq);
            n = end - 1;  // the run's last line
            continue;
        }
        const std::string_view k = FieldSink::Trimmed(view.substr(0, eq));
        // The line's own key, looked up once for every use below.
        const FileKeyInfo* exact = k.empty() ? nullptr : FileKeyExact(k);
        // The listed numbers count from 1 and n from 0, hence n + 1. The loop also passes numbers
        // that lie inside a member run jumped over above.
        while (nextSkipped < generalSkipped.size() && generalSkipped[nextSkipped] < n + 1)
            ++nextSkipped;
        // Named by the general reader already, or read by no reader: one
        // reading of each line.
        if ((nextSkipped < generalSkipped.size() && generalSkipped[nextSkipped] == n + 1) ||
            untaken.Line(n, view, eq, k, exact)) {
            // A skipped line still sets the key in force; otherwise the continuation lines after
            // it would be read into the section before.
            if (!k.empty()) {
                sectionKey_.assign(k);
                taken = exact;
            }
            continue;
        }
        if (!k.empty()) {
            sectionKey_.assign(k);
            taken = exact;
        }
        try {
            // A field the data check holds as a number that is not one, a
            // value no field holds or a second line of a key of one: the
            // line is not read.
            if (taken && taken->part == FileKeyPart::kSections) {
                // Trimmed on both sides for the checks; the reader itself is given the whole line.
                const std::string_view value = FieldSink::Trimmed(view.substr(eq + 1));
                fields::Split(value, ',', f);
                // The first reason found is the one reported: a bad field, then a wrong count,
                // then a repeated key. An empty value is not tested for count or repetition.
                std::string why = FileFieldRefusal(*this, *taken, f);
                if (why.empty() && !value.empty()) {
                    why = CountRefusal(*taken, f.size(), Storeys());
                    // Kept with its line number, apart from the warning that the exception brings.
                    if (!why.empty()) countRefused_.emplace_back(n + 1, taken);
                }
                // A continuation line has no key of its own and is not a repetition. A line
                // refused above does not get this far, so a later good line of the same key can
                // still be read.
                if (why.empty() && !k.empty() && !value.empty()) why = once.Again(*taken);
                if (!why.empty()) throw std::invalid_argument(why);
            }
            if (!taken || (taken->part != FileKeyPart::kSections && !SectionsReadToo(taken->key))) {
                // What CalcSectionLineRead does with a line it has no case for.
                Modify(0);
                continue;
            }
            line.assign(view);
            // Set before the call because the warning about an unknown sill species is made inside
            // the reader, which does not know the line number.
            sectionLine_ = n + 1;
            CalcSectionLineRead(line);
        } catch (const std::exception& e) {
            // One bad line costs that line only, not the whole project; the
            // open shows the skipped lines once at its end.
            sectionWarnings_.push_back(LineTag(n + 1) + "計算データの行を読み飛ばしました（" +
                                       std::string(e.what()) + "）: " + std::string(view));
        }
    }
    // Settings that one line hands on to another hold whichever line the
    // file holds first, or when it lacks one: the beams' species of a level
    // is also the species under the columns of that storey, and a diaphragm
    // check that is not left out takes the detailed end-joint method.
    if (gird_) gird_->KaiMaterialToColumns();
    // Setting the value to itself looks idle, but it runs the setter's rule on what the file left.
    CalcCondition_Horizon(CalcCondition_Horizon());
    Modify(-1);
    MemberSort(0, 0);
    // Reached with or without skipped lines, so a caller that wants to know of them has to look at
    // the warnings.
    return -1;
}

}  // namespace zel
