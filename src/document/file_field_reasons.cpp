// The fields of the project file that no rule holds, and why; the member
// records' places, positions and properties. Part of the field table
// (document/file_field_rules.h).
#include "document/file_field_build.h"
#include "model/file_keys.h"
#include "model/store_range.h"
#include "model/wooddata.h"

namespace zel::fieldtable {

// The fields no rule holds, and why.
void ReasonEntries(std::vector<E>& t) {
    // Each row gives a key, its first and last field, a kind of reason and the reason's text. A
    // last field of 0 leaves the span open to the end of the line, as in EZONESPECIAL 11, 0. A gap
    // in a key's rows can be a field held by a rule: EZONESPECIAL skips 4, held in GeneralEntries,
    // and 3 and 9, held in FieldEntries. A span can also overlap a rule: BRACELIST 1, 0 takes the
    // whole line, while FieldEntries bounds its field 2. Before moving a field, look up its key in
    // every group.
    const E entries[] = {
        Why("EZONESPECIAL", 1, 2, W::kText, kText),
        Why("EZONESPECIAL", 5, 5, W::kSwitch, "the eccentricity switch of the special zone"),
        Why("EZONESPECIAL", 6, 7, W::kResult,
            "the special zone's eccentricity factors: kept and written back, read by no "
            "calculation or print"),
        Why("EZONESPECIAL", 8, 8, W::kText, kText),
        Why("EZONESPECIAL", 10, 10, W::kSwitch, "軟弱地盤: 1 on, any other off"),
        Why("EZONESPECIAL", 11, 0, W::kText, kText),
        Why("KISOCALC", 1, 1, W::kSwitch, "偏芯基礎: 1 on, any other off"),
        Why("KISOCALC", 3, 6, W::kSwitch, "the foundation's check switches: 1 on, any other off"),
        Why("KISOCALC", 9, 9, W::kResult,
            "the general items' first-floor load, read by no calculation or print: the foundation "
            "check takes its own (KISO3), into which the foundation dialog takes the larger"),
        Why("KISOCALC", 10, 10, W::kSwitch, "the first storey's floor load switch"),
        Why("BARINDEX", 1, 0, W::kSpecList,
            "the bar rows of the foundation dialog: the ground beam's and the base's own checks "
            "look them up"),
        Why("EWALL", 1, 0, W::kSpecList, kSpecList),
        Why("CALCHEIGHT", 1, 0, W::kResult, kResult),
        Why("CALCEWALL", 1, 1, W::kSwitch, "偏心率の計算: 1 on, any other off"),
        Why("CALCEWALL", 3, 3, W::kSwitch, "the eccentricity method"),
        Why("CALCEWALL1", 1, 0, W::kSwitch, "the eccentricity switches of the design conditions"),
        Why("CALCKANAMONO", 1, 1, W::kSwitch, "金物自動選定: 1 on, any other off"),
        Why("CALCKANAMONO", 5, 5, W::kSwitch, "the hardware method switch"),
        Why("VTKANAMONO", 1, 0, W::kSpecList, kSpecList),
        Why("VTKANAMONOCOMMENT", 1, 0, W::kText, kText),
        Why("RANK", 1, 0, W::kSwitch,
            "the grades of the house-performance check, chosen in its dialog"),
        Why("BRACECOUNT", 1, 0, W::kCount, kCount),
        Why("HINBRACECOUNT", 1, 0, W::kCount, kCount),
        Why("SIGUTICOUNT", 1, 0, W::kCount, kCount),
        Why("HORIZONCOUNT", 1, 0, W::kCount, kCount),
        Why("BRACELIST", 1, 0, W::kSpecList, kSpecList),
        Why("HINBRACELIST", 1, 0, W::kSpecList, kSpecList),
        Why("SUGUTILIST", 1, 0, W::kSpecList, kSpecList),
        Why("HORIZONLIST", 1, 0, W::kSpecList, kSpecList),
        Why("QUATEREWCHECK", 1, 0, W::kText, "True on, any other text off"),
        Why("CALCDATA", 1, 0, W::kSwitch, "the switches of the design conditions"),
        Why("CALCDATA1", 1, 0, W::kSwitch, "the switches of the design conditions"),
        Why("HINCALCDATA", 1, 0, W::kSwitch, "the switches of the design conditions"),
        Why("HORIZONCALC", 1, 0, W::kSwitch, "the diaphragm check switch"),
        Why("KABERITUCALC", 1, 0, W::kSwitch, "the wall-ratio switch"),
        Why("CALCDATAGIRDLOSS", 1, 0, W::kPrintOnly,
            "the beams' section losses of the design conditions, printed with the beam check"),
        Why("FILE", 1, 0, W::kText, kText),
        Why("NOTE", 1, 0, W::kText, kText),
        Why("CALCCOMMENT", 1, 0, W::kText, kText),
        Why("DESIGNER", 1, 0, W::kText, kText),
        Why("OFFICE", 1, 0, W::kText, kText),
        Why("HOUSEADDRESS", 1, 0, W::kText, kText),
        Why("SNOWCOMMENT", 1, 0, W::kText, kText),
        Why("KISOCOMMENT", 1, 0, W::kText, kText),
        Why("DOATUCOMMENT", 1, 0, W::kText, kText),
        Why("SUIATUCOMMENT", 1, 0, W::kText, kText),
        Why("ETCCOMMENT", 1, 0, W::kText, kText),
        Why("KISOSCOMMENT", 1, 0, W::kText, kText),
        Why("JIKUDATA", 1, 0, W::kText, kText),
        Why("ROGO", 1, 0, W::kText, kText),
        Why("MITUKE_XBMP", 1, 0, W::kText, kText),
        Why("MITUKE_YBMP", 1, 0, W::kText, kText),
        Why("ROOMNAME", 1, 0, W::kText, kText),
        Why("WOODBUI", 1, 0, W::kPrintOnly, "a row of the material summary of the report"),
        Why("DODAI", 1, 0, W::kPrintOnly, "the sill of the material summary of the report"),
        Why("EWEIGHT", 1, 0, W::kResult,
            "the unit weights the editor offers a new member, read by no calculation or print: "
            "the member holds its own weight, which the input checks of its kind hold"),
        Why("ZAIFINISH", 1, 0, W::kSwitch, "the finish lists in use: 0 on, any other off"),
        Why("EASYZH", 1, 0, W::kSwitch, "精算しないﾓｰﾄﾞ: 0 off, any other on"),
        Why("ProjectTei", 1, 0, W::kSwitch, "the cover's title"),
        Why("MIX2F", 1, 0, W::kSwitch, "the mixed structure's second storey"),
        Why("REI46OUT", 1, 0, W::kSwitch, "the Article 46 print switch"),
        Why("SKIPFLOR", 1, 0, W::kSwitch, "the zoning setting"),
        Why("ZONINGDIM", 1, 0, W::kCount, kCount),
        Why("ZAISUJIKAIHOUKOU", 1, 0, W::kSwitch, "the brace direction switch"),
        Why("MITUKE_CALC", 1, 0, W::kSwitch, "the projected-area switch"),
        // The finish and load lists besides their weights.
        Why("ROOF", 1, 1, W::kText, kText),
        Why("ROOF", 5, 5, W::kSwitch, "the row of the live-load table, 0 none"),
        Why("ROOF", 6, 6, W::kText, kText),
        Why("ROOF", 7, 7, W::kSwitch,
            "the finish's kind: a light or heavy roof is told when it is not the roof kind"),
        Why("FLOR", 1, 1, W::kText, kText),
        Why("FLOR", 5, 5, W::kSwitch, "the row of the live-load table, 0 none"),
        Why("FLOR", 6, 6, W::kText, kText),
        Why("FLOR", 7, 7, W::kSwitch, "the finish's kind"),
        Why("BALC", 1, 1, W::kText, kText),
        Why("BALC", 5, 5, W::kSwitch, "the row of the live-load table, 0 none"),
        Why("BALC", 6, 6, W::kText, kText),
        Why("BALC", 7, 7, W::kSwitch, "the finish's kind"),
        Why("WALL", 1, 1, W::kText, kText),
        Why("WALL", 4, 4, W::kText, kText),
        Why("WALL", 5, 5, W::kSwitch, "the finish's kind"),
        Why("INWALL", 1, 1, W::kText, kText),
        Why("INWALL", 4, 4, W::kText, kText),
        Why("INWALL", 5, 5, W::kSwitch, "the finish's kind"),
        Why("CEILING", 1, 0, W::kText, kText),
        Why("RC-SG", 1, 0, W::kSpecList,
            "a row of the mixed structure's lists, chosen in its dialog"),
        Why("RC-SC", 1, 0, W::kSpecList,
            "a row of the mixed structure's lists, chosen in its dialog"),
        Why("WLOAD", 1, 1, W::kText, kText),
        Why("WLOAD", 4, 0, W::kText, kText),
        Why("PLOAD", 1, 1, W::kText, kText),
        Why("PLOAD", 4, 0, W::kText, kText),
        // The calculation sections.
        Why("EJYURYOU", 1, 0, W::kResult, kResult),
        Why("PLUSWEIGHT", 1, 1, W::kText, kText),
        Why("PLUSWEIGHT", 5, 5, W::kText, kText),
        Why("PLUSWEIGHT", 9, 9, W::kText, kText),
        Why("HensinEpValue", 1, 0, W::kSwitch, "the eccentricity option of the seismic check"),
        Why("SujikaiValue", 1, 0, W::kSwitch, "the brace option of the seismic check"),
        Why("EARTHP", 1, 0, W::kResult, "an older list of weights, which no reader keeps"),
        Why("WindCalcMode", 1, 0, W::kSwitch, "the wind calculation's switches"),
        Why("WINDPX", 1, 0, W::kResult, kResult),
        Why("WINDPY", 1, 0, W::kResult, kResult),
        Why("KEY_WINDCALCTYPE", 1, 0, W::kSwitch,
            "the wind method: 1 the storey lists, any other the wind items"),
        Why("WINDCALCANS_REI", 1, 0, W::kSwitch, "the windward sides of the Article 46 check"),
        Why("WINDCALCANS_WIND", 1, 0, W::kSwitch, "the windward sides of the wind check"),
        Why("REIWIND", 1, 0, W::kResult, kResult),
        Why("REIMITUKESIKI", 1, 0, W::kResult, kResult),
        Why("REI46SNOWJISIN", 1, 0, W::kSwitch, "the Article 46 snow switch"),
        // Written with the standard member, never read back: the cases hold
        // their own wind load.
        Why("TARUKI", 8, 8, W::kResult, "the standard rafter's wind load, which no reader takes"),
        Why("MOYA", 7, 7, W::kResult, "the standard purlin's wind load, which no reader takes"),
        Why("NEDADELTA", 1, 0, W::kDialog, kLimit),
        Why("TARUKIDELTA", 1, 0, W::kDialog, kLimit),
        Why("MOYADELTA", 1, 0, W::kDialog, kLimit),
        Why("VQGIRDDELTA", 1, 0, W::kDialog, kLimit),
        Why("TARUKISNOW", 1, 0, W::kSwitch, "the rafters' snow switches"),
        Why("MOYASNOW", 1, 0, W::kSwitch, "the purlins' snow switches"),
        Why("VQCOLM", 1, 1, W::kText, kText),
        Why("VQCOLM", 4, 5, W::kText, kText),
        Why("VQCOLM", 9, 10, W::kResult, kResult),
        Why("VQCOLM", 12, 13, W::kResult, kResult),
        Why("VQCOLM", 15, 0, W::kResult, kResult),
        Why("VQCOLM2", 1, 0, W::kDialog,
            "the storeys' columns and tenons of the column dialog; the column check refuses a "
            "section without area"),
        Why("VQCOLMNG", 1, 0, W::kResult, kResult),
        Why("VQCOLM_KaiMat", 1, 0, W::kDialog,
            "the storeys' species, looked up by the column check, which refuses one the database "
            "lacks"),
        Why("VQCOLM_DodaiFmCheck", 1, 0, W::kSwitch, "the sill check switch"),
        Why("VQCOLM_GirdFmCheck", 1, 0, W::kSwitch, "the beam check switch"),
        Why("VQGIRD", 1, 0, W::kDialog,
            "a beam designed on its own, named by its beam; the beam dialog moves or deletes one "
            "that names no beam"),
        Why("VQGIRDMINB", 1, 0, W::kDialog, "the least beam widths of the beam dialog: 0 is none"),
        Why("VQGIRDMIND", 1, 0, W::kDialog, "the least beam depths of the beam dialog: 0 is none"),
        Why("VQGIRDJYUSYU", 1, 0, W::kDialog,
            "the levels' beam species, looked up by the beam check, which refuses one the "
            "database lacks"),
        Why("VQGIRDSTRESSMINVALUE", 1, 0, W::kSwitch, "the beams' stress switches"),
        Why("WINDBEAM", 1, 0, W::kDialog,
            "a wind beam named by its beam; the beam dialog moves or deletes one that names no "
            "beam"),
        Why("KISOA", 1, 0, W::kResult, kResult),
        Why("KISO2", 1, 0, W::kDialog,
            "a strip section of its own, named by its place; the foundation dialog moves or "
            "deletes one off the strips"),
        Why("KISO3", 1, 0, W::kResult, kResult),
        Why("KISOTM", 1, 0, W::kSwitch, "the overturning switch"),
        Why("SHD", 1, 0, W::kResult, kResult),
        Why("DODAIA", 1, 0, W::kDialog,
            "a sill section of its own, chosen in the sill dialog; the sill check refuses a "
            "species the database lacks"),
        Why("FOJOCALC", 1, 0, W::kSwitch, "the switches of the design conditions"),
        Why("Mix1FOut", 1, 0, W::kSwitch, "the mixed structure's print switch"),
        Why("SNOW60CHECK", 1, 0, W::kSwitch, "the snow pitch switch"),
        Why("STRESSOUT", 1, 0, W::kPrintOnly, kPrintOnly),
        Why("WIND_ZONEDATA", 1, 0, W::kResult,
            "the projected areas of the zoned plan, worked out again from the plan by the wind "
            "calculation"),
        Why("SKIPWIND_ZONEDATA", 1, 0, W::kResult, kResult),
        Why("MITUKEOPTION", 1, 0, W::kSwitch, "the projected-area options"),
        Why("SKIPWINDREIAX", 1, 0, W::kResult, kResult),
        Why("SKIPWINDREIAY", 1, 0, W::kResult, kResult),
        Why("SKIPWINDREISIKI", 1, 0, W::kResult, kResult),
        Why("SKIPPRINT", 1, 0, W::kPrintOnly, kPrintOnly),
        Why("SKIPMATAGICOUNT", 1, 0, W::kResult, kResult),
        Why("ZAIFUSEJIKUOUT", 1, 0, W::kPrintOnly, kPrintOnly),
        // The member part's own keys.
        Why("F-CEILNG-H", 1, 0, W::kDialog,
            "the ceiling heights of the wall-quantity editions, any number their dialog takes"),
        Why("EWALLUNIT321", 1, 0, W::kDialog,
            "the unit wall quantities of the special zone's own dialog"),
        Why("EWALLUNIT", 1, 0, W::kDialog,
            "the unit wall quantities of the special zone's own dialog"),
        Why("MODULEDIM", 1, 0, W::kAxes, kAxes),
        Why("XMODULE", 1, 0, W::kAxes, kAxes),
        Why("YMODULE", 1, 0, W::kAxes, kAxes),
        Why("HOJYODIM", 1, 0, W::kAxes, kAxes),
        Why("XHOJYO", 1, 0, W::kAxes, kAxes),
        Why("YHOJYO", 1, 0, W::kAxes, kAxes),
        Why("OFFSET", 1, 0, W::kAxes, kAxes),
    };
    // The rows are copied behind those already in the table. FileFieldTable calls this after the
    // groups of rules, so a field with both has its rule first: KISOCALC field 1 gets the choice 0
    // to 1 from FieldEntries, then the switch reason from here. Calling the groups in another
    // order would change the order of the entries for such a field.
    t.insert(t.end(), std::begin(entries), std::end(entries));
}

// The member records: storey and number, positions, properties.
void MemberEntries(std::vector<E>& t) {
    // This first pass gives each member key the entries that follow from its record's shape alone.
    // What differs from kind to kind is appended after it, so a field often has several entries.
    // COLM-F gets 1 to 2, 3 to 6, 7 to 11 and 12 here, and then 11 once more from kSpare; its
    // fields 7 to 10 also have bounds in FieldEntries.
    for (const FileKeyInfo& k : FileKeyList()) {
        // Kind 0 marks a key that belongs to no member kind. Such a key has no storey, position or
        // property fields to describe here, so its entries have to come by name from the other
        // groups.
        if (k.kind == 0) continue;
        // A count key carries a member kind too, so the test on kind 0 lets it through. It must be
        // taken out here: its line holds counts, and the record layout below would describe its
        // fields as places, positions and properties.
        if (k.key == FileKey::kMemberDim) {
            t.push_back(Why(k.text, 1, 0, W::kCount, kCount));
            continue;
        }
        // Fields 1 and 2 mean the same in both record shapes, so they are entered before the
        // shapes part at field 3.
        t.push_back(Why(k.text, 1, 2, W::kPlace, kPlace));
        // The two shapes put the same things in different fields. A polygon has its properties in
        // 3 to 8, area and centre in 9 to 11, corners in 12 to 32 and its zone in 33. Any other
        // member has its position in 3 to 6, its properties in 7 to 11 and its zone in 12. Field 7
        // is a property in both, but field 12 is a corner in one and the zone in the other, so a
        // kind on the wrong side of IsPolygonKind gets wrong entries from field 3 on.
        if (IsPolygonKind(k.kind)) {
            // i2, i1, i3, p1..p3, area and centre, the corners, the zone.
            t.push_back(Why(k.text, 3, 8, W::kInputCheck, kProperty));
            // What decides is whether the number in the file survives the open. A roof plane's is
            // replaced by a newly computed one, so a reason is enough; for the other polygons the
            // file's own number goes into the loads, so it needs a bound.
            if (k.kind == kind::kYanemem) {
                t.push_back(
                    Why(k.text, 9, 11, W::kResult,
                        "a roof plane's area and centre, worked out again from its ridges"));
            } else {
                // The open keeps the area and centre the file holds (a save
                // gives the file back), and the loads and the plan's names
                // use them: held inside what the store can hold.
                t.push_back(Above(k.text, 9, 9, "面積 (㎡)", 0, double(kStoreLimit) * kStoreLimit));
                // The centre is a length and takes kStoreLimit itself as its upper bound. The area
                // in field 9 is a length times a length, so it takes the square, and the cast
                // there makes that product run in double.
                t.push_back(Above(k.text, 10, 11, "重心 (m)", 0, kStoreLimit));
            }
            // The 21 fields are seven corners of x, y and z. A roof plane keeps up to 21 ridge
            // numbers in them instead, first along the x fields, then y, then z: ridge 1 is in 12,
            // ridge 2 in 15, ridge 8 in 13, ridge 9 in 16, ridge 15 in 14 and ridge 21 in 32.
            // MemberRuleEntries has already entered those fields for YANEMEM-F, so they carry both
            // entries.
            t.push_back(Why(k.text, 12, 32, W::kPosition, kPosition));
            // The upper bound is the largest value a signed 16-bit integer holds. The other record
            // shape has the same bound on its field 12.
            t.push_back(Whole(k.text, 33, 33, "ｿﾞｰﾝ", 0, 32767));
        } else {
            t.push_back(Why(k.text, 3, 6, W::kPosition, kPosition));
            // This span covers all five property fields whatever the kind uses them for. Narrower
            // entries stand beside it: EWALL-F has a bound of its own on each of 7 to 11, while
            // TUKA-F, listed in kSpare, uses none of them.
            t.push_back(Why(k.text, 7, 11, W::kInputCheck, kProperty));
            t.push_back(Whole(k.text, 12, 12, "ｿﾞｰﾝ", 0, 32767));
        }
    }
    // What the input panel never sets on a kind, kept for the record's shape
    // alone: nothing of that kind reads it.
    struct Spare {
        std::string_view key;
        // Both ends are included, so equal numbers name a single field, such as 11, 11 for COLM-F.
        int first, last;
    };
    // Each span takes up what the kind's other rules leave. BWALL-F has rules on 7, 8 and 9, so 10
    // and 11 are listed; RCHASIRA-F has its weight in 7 and its level in 8, so 9 to 11 are.
    // Polygon kinds stop at 8, because their area starts at 9. When a listed field comes into use,
    // shorten its span here as well as adding the rule, or the table will still say that nothing
    // reads the field.
    static constexpr Spare kSpare[] = {
        {"COLM-F", 11, 11},       {"BWALL-F", 10, 11},   {"INWALL-F", 10, 11},
        {"EEV-F", 8, 11},         {"MUNE-F", 10, 11},    {"TUKA-F", 7, 11},
        {"MOYA-F", 7, 9},         {"EYUKA-F", 11, 11},   {"EBALC-F", 10, 11},
        {"EYANE-F", 8, 11},       {"FLOR-F", 8, 11},     {"BALC-F", 8, 11},
        {"ROOF-F", 9, 11},        {"PLOAD-F", 8, 11},    {"WLOAD-F", 10, 11},
        {"YUKAGOUSEI-F", 10, 11}, {"KAIDAN-F", 7, 11},   {"TEMPPOINT-F", 7, 11},
        {"TEMPLINE-F", 8, 11},    {"RCHASIRA-F", 9, 11}, {"EYANE3-F", 7, 8},
        {"YUKA3-F", 7, 8},        {"BALC3-F", 7, 8},     {"YANE3-F", 8, 8},
        {"KAIDAN3-F", 6, 8},      {"YANEMEM-F", 7, 8},
    };
    // These come on top of the general property reason from the first pass, which already covers
    // the same fields; they do not replace it.
    for (const Spare& s : kSpare)
        t.push_back(Why(s.key, s.first, s.last, W::kResult,
                        "a field the input panel never sets on this kind, which no calculation, "
                        "check or print of it reads"));
    for (const FileKeyInfo& k : FileKeyList()) {
        // The kind alone is not enough, since a count key can carry a polygon kind as well. Its
        // fields are counts, and the reasons below speak of fields 3 to 5 of a record.
        if (k.key != FileKey::kMemberRecord || !IsPolygonKind(k.kind)) continue;
        // Two counts of the polygon's shape, read by nothing; the third is
        // a roof plane's direction and a seismic floor's label.
        t.push_back(Why(k.text, 3, 4, W::kResult,
                        "two counts of the polygon's shape, which no calculation, check or print "
                        "reads"));
        // Two kinds do use field 5 and are left out. For YANEMEM-F it is the roof plane's
        // direction, held to 1 to 4 in FieldEntries; for EYUKA3-F it is the label number, entered
        // by name below. A further kind that begins to use field 5 must be excluded here too.
        if (k.kind != kind::kYanemem && k.kind != kind::kEyuka3)
            t.push_back(Why(k.text, 5, 5, W::kResult,
                            "a field the input panel never sets on this kind, which no "
                            "calculation, check or print of it reads"));
    }
    // A seismic floor's label number: every run that numbers the floors
    // writes it again.
    t.push_back(Why("EYUKA-F", 10, 10, W::kResult,
                    "a seismic floor's label number, written again by every run that numbers "
                    "the floors"));
    // The polygon floor keeps its label in field 5, where the floor of the other shape has it in
    // 10. The loop above passes over this kind, so without this entry only the general property
    // reason would stand for the field.
    t.push_back(Why("EYUKA3-F", 5, 5, W::kResult,
                    "a seismic floor's label number, written again by every run that numbers "
                    "the floors"));
    // A purlin's and a mixed-structure beam's own levels, which a plan of
    // split levels reads, and the mixed structure's weights and stiffness,
    // which its loads and frame take. The RC column's top level decides
    // whether a beam of storey 2 rests on it in the crossing-beam check.
    t.push_back(Range("MOYA-F", 10, 11, "ﾚﾍﾞﾙ (m)", -10, 10));
    // With the entries below for 7, 8 and 9, this accounts for all five property fields of an RC
    // beam, which is why RCHARI-F has no row in kSpare.
    t.push_back(Range("RCHARI-F", 10, 11, "ﾚﾍﾞﾙ (m)", -10, 10));
    // Field 8 is a level in the RC column but the EI in the RC beam, so the bounds of the two keys
    // cannot be swapped or merged.
    t.push_back(Range("RCHASIRA-F", 8, 8, "天端ﾚﾍﾞﾙ (m)", -10, 10));
    // The RC beam's panel writes its level to field 9 and again to 10; the
    // searches read 10. The one reader of 9, the bearing walls' beam-level
    // check, asks it only of storey 2's beams above storey-1 walls, which a
    // mixed structure never checks (its wooden storeys start at 2).
    t.push_back(Why("RCHARI-F", 9, 9, W::kResult,
                    "the RC beam's level as its panel writes it a second time: the searches read "
                    "the copy in field 10, and no check of a mixed structure reads this one"));
    t.push_back(Range("RCHARI-F", 7, 7, "単位重量", 0, 1e7));
    // Field 7 holds the unit weight in both RC kinds, and both take the same bound.
    t.push_back(Range("RCHASIRA-F", 7, 7, "単位重量", 0, 1e7));
    t.push_back(Range("RCHARI-F", 8, 8, "EI", 0, 30000));
    // A ground beam holds its width and depth first; after them the sum of
    // the column loads along it, which the foundation check writes again on
    // every run, and two fields nothing reads. The levels and the section
    // rules hold the beams above it.
    E ground = Why("GERD-F", 9, 11, W::kResult,
                   "a ground beam's column load, worked out again by every foundation check, and "
                   "two fields no check of a ground beam reads");
    // The key GERD-F serves the beams of every storey, but only storey 1 has this layout. On the
    // beams above, field 9 belongs to the section sizes and 10 and 11 are the end levels, which
    // MemberRuleEntries and FieldEntries hold. Without the storey, this reason would also claim
    // those fields as results that no check reads.
    ground.storey = 1;
    // The entry is copied into the table here, so its storey has to be set before this line; a
    // later change to the local would not reach the table.
    t.push_back(ground);
}

}  // namespace zel::fieldtable
