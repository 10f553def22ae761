#include "document/file_field_rules.h"

#include <cctype>
#include <string>

#include "model/wooddata.h"

namespace zel {

namespace {

// Why a field needs no rule of the data check.
constexpr std::string_view kText = "a text (a name, a comment, a file name or a note)";
constexpr std::string_view kVersion = "the file's tag or version, compared as a text";
constexpr std::string_view kResult =
    "a result the calculation works out again on every run, kept for the report";
constexpr std::string_view kSwitch =
    "a switch or a choice among codes: compared with the codes the dialog offers, any other "
    "selects none of them";
constexpr std::string_view kCount = "the count before a list; the list's lines are read one by one";
constexpr std::string_view kPlace =
    "the record's storey and number: the member reader refuses a line outside the store";
constexpr std::string_view kPosition =
    "a position on the plan: the member reader refuses one outside the plan";
constexpr std::string_view kZoneCode =
    "a zoning code, compared with the zoning records; none matched is no zone";
constexpr std::string_view kProperty =
    "a property the input panel sets, held by the input checks that every calculation door runs";
constexpr std::string_view kSpecList =
    "a row of a specification list, read by the list's own reader and chosen in its dialog";
constexpr std::string_view kAxes =
    "the plan's axes: the axis set-up of the open refuses a plan it cannot place";
constexpr std::string_view kLimit =
    "a deflection limit (span / n) of the design conditions; the member check reads a 0 or a "
    "missing one as its standard limit";
constexpr std::string_view kPrintOnly = "what the report prints, never a number of a check";
constexpr std::string_view kAnyNumber = "any number is a value its dialog takes";

using E = FileFieldEntry;

E Rule(std::string_view key, int first, int last, std::string_view rule, std::string_view refused) {
    return E{key, first, last, rule, {}, refused};
}
E Why(std::string_view key, int first, int last, std::string_view reason) {
    return E{key, first, last, {}, reason, {}};
}

// The general items, the design conditions and the calculation sections.
void GeneralEntries(std::vector<E>& t) {
    const E entries[] = {
        Why("VQWOOD", 1, 0, kVersion),
        Why("TOPPAGE", 1, 0, kText),
        Why("DATAVERSION", 1, 0, kVersion),
        Why("COLMVERSION", 1, 0, kVersion),
        Why("VERSION", 1, 0, kVersion),
        Why("DATABASE", 1, 0, kText),
        Why("XYBASE", 1, 0, kSwitch),
        Why("STRUCT", 1, 1, kText),
        Why("STRUCT", 2, 3,
            "the storeys and the mixed structure: the reader refuses the file "
            "outside 1 to 3 and 0 to 2"),
        Rule("STRUCT", 4, 4, "ﾓｼﾞｭｰﾙ", "1.5"),
        Why("STRUCT", 5, 5, kAnyNumber),
        Why("STRUCT", 6, 6, kSwitch),
        Why("JYUNTAIKA", 1, 0, kSwitch),
        Why("KOKUJI593", 1, 0, kSwitch),
        Rule("HEIGHT", 1, 1, "土台天端高さ", "0"),
        Rule("HEIGHT", 2, 0, "階高", "0"),
        Rule("YANE", 1, 1, "屋根勾配", "-1"),
        Rule("YANE", 2, 2, "屋根種別", "9"),
        Why("YANE", 3, 3, "the roof height: worked out again from the ridges on every run"),
        Why("EZONE", 1, 1, kText),
        Rule("EZONE", 2, 2, "地震地域", "9"),
        Rule("EZONE", 3, 3, "地域係数 Z", "0.1"),
        Rule("EZONE", 4, 4, "標準せん断力係数 Co", "0"),
        Why("WZONE", 1, 1, kText),
        Rule("WZONE", 2, 2, "地表面粗度区分", "0"),
        Rule("WZONE", 3, 3, "基準風速 Vo", "0"),
        Rule("WZONE", 4, 4, "風圧力に対する所要壁量", "0.6"),
        Why("SZONE", 1, 1, kSwitch),
        Rule("SZONE", 2, 2, "積雪量", "-100"),
        Rule("SZONE", 3, 3, "積雪の単位重量", "-1"),
        Why("SZONE", 4, 4, kSwitch),
        Rule("SZONE", 5, 5, "積雪の長期荷重割合", "101"),
        Rule("SZONE", 6, 6, "積雪の短期荷重割合", "101"),
        Rule("SZONE", 7, 7, "積雪の屋根形状係数", "-1"),
        Why("EZONESPECIAL", 1, 2, kText),
        Why("EZONESPECIAL", 3, 3,
            "the use factor I of the special zone's own dialog, which "
            "takes any number above 0"),
        Rule("EZONESPECIAL", 4, 4, "軟弱地盤の割増係数", ""),
        Why("EZONESPECIAL", 5, 5, kSwitch),
        Why("EZONESPECIAL", 6, 7, "the eccentricity factors of the special zone's own dialog"),
        Why("EZONESPECIAL", 8, 8, kText),
        Why("EZONESPECIAL", 9, 9,
            "a further factor of the special zone, printed with its "
            "name"),
        Why("EZONESPECIAL", 10, 10, kSwitch),
        Rule("KISODIM", 1, 1, "ﾍﾞｰｽ幅 B", "1e30"),
        Rule("KISODIM", 2, 2, "ﾍﾞｰｽ厚 BD", "-1"),
        Rule("KISODIM", 3, 3, "立上り巾 TB", "50"),
        Rule("KISODIM", 4, 4, "土かぶり NH", "-1"),
        Rule("KISODIM", 5, 5, "立上り高 TH", "-1"),
        Why("KISODIMBETA", 1, 0, "the mat slab's sizes, which the slab's own check holds"),
        Why("KISOCALC", 1, 1, kSwitch),
        Rule("KISOCALC", 2, 2, "偏芯基礎の偏心量", ""),
        Why("KISOCALC", 3, 6, kSwitch),
        Rule("KISOCALC", 7, 7, "防湿ｺﾝｸﾘｰﾄなどの重量", ""),
        // The KISO line after it holds the same factor.
        Rule("KISOCALC", 8, 8, "長期地反力検討に対する安全率", ""),
        Why("KISOCALC", 9, 9, kAnyNumber),
        Why("KISOCALC", 10, 10, kSwitch),
        Rule("KISO", 1, 1, "基礎種別", "-1"),
        Rule("KISO", 2, 2, "許容地耐力度", "-1"),
        Rule("KISO", 3, 3, "長期地反力検討に対する安全率", "-1.5"),
        Rule("KISOCS", 1, 1, "ｺﾝｸﾘｰﾄ F28", "-1"),
        Rule("KISOCS", 2, 2, "鉄筋の種類", "-1"),
        Why("BARINDEX", 1, 0,
            "the bar rows of the foundation dialog: the ground beam's and the "
            "base's own checks look them up"),
        Why("EWALL", 1, 0, kSpecList),
        Why("CALCHEIGHT", 1, 0, kResult),
        Why("CALCEWALL", 1, 1, kSwitch),
        // Its setter keeps the standard for a value beyond 0.3.
        Rule("CALCEWALL", 2, 2, "偏芯率判定基準", ""),
        Why("CALCEWALL", 3, 3, kSwitch),
        Why("CALCEWALL1", 1, 0, kSwitch),
        Why("CALCKANAMONO", 1, 1, kSwitch),
        Rule("CALCKANAMONO", 2, 2, "その他柱 β", "0"),
        Rule("CALCKANAMONO", 3, 3, "出隅柱 β", "0"),
        Rule("CALCKANAMONO", 4, 4, "独立耐力壁 β", "0"),
        Why("CALCKANAMONO", 5, 5, kSwitch),
        Why("VTKANAMONO", 1, 0, kSpecList),
        Why("VTKANAMONOCOMMENT", 1, 0, kText),
        Why("RANK", 1, 0, "the grades of the house-performance check, chosen in its dialog"),
        Why("BRACECOUNT", 1, 0, kCount),
        Why("HINBRACECOUNT", 1, 0, kCount),
        Why("SIGUTICOUNT", 1, 0, kCount),
        Why("HORIZONCOUNT", 1, 0, kCount),
        Why("BRACELIST", 1, 0, kSpecList),
        Why("HINBRACELIST", 1, 0, kSpecList),
        Why("SUGUTILIST", 1, 0, kSpecList),
        Why("HORIZONLIST", 1, 0, kSpecList),
        Why("QUATEREWCHECK", 1, 0, kSwitch),
        Why("CALCDATA", 1, 0, kSwitch),
        Why("CALCDATA1", 1, 0, kSwitch),
        Why("HINCALCDATA", 1, 0, kSwitch),
        Why("HORIZONCALC", 1, 0, kSwitch),
        Why("KABERITUCALC", 1, 0, kSwitch),
        Why("CALCDATAGIRDLOSS", 1, 0,
            "the beams' section losses of the design conditions, printed with the beam check"),
        Why("FILE", 1, 0, kText),
        Why("NOTE", 1, 0, kText),
        Why("CALCCOMMENT", 1, 0, kText),
        Why("DESIGNER", 1, 0, kText),
        Why("OFFICE", 1, 0, kText),
        Why("HOUSEADDRESS", 1, 0, kText),
        Why("SNOWCOMMENT", 1, 0, kText),
        Why("KISOCOMMENT", 1, 0, kText),
        Why("DOATUCOMMENT", 1, 0, kText),
        Why("SUIATUCOMMENT", 1, 0, kText),
        Why("ETCCOMMENT", 1, 0, kText),
        Why("KISOSCOMMENT", 1, 0, kText),
        Why("JIKUDATA", 1, 0, kText),
        Why("ROGO", 1, 0, kText),
        Why("MITUKE_XBMP", 1, 0, kText),
        Why("MITUKE_YBMP", 1, 0, kText),
        Why("ROOMNAME", 1, 0, kText),
        Why("WOODBUI", 1, 0, "a row of the material summary of the report"),
        Why("DODAI", 1, 0, "the sill of the material summary of the report"),
        Why("EWEIGHT", 1, 0,
            "the unit weights of the wall-quantity editions, chosen in their "
            "dialog from its list"),
        Why("ZAIFINISH", 1, 0, kSwitch),
        Why("EASYZH", 1, 0, kSwitch),
        Why("PROJECTTEI", 1, 0, kSwitch),
        Why("MIX2F", 1, 0, kSwitch),
        Why("REI46OUT", 1, 0, kSwitch),
        Why("SKIPFLOR", 1, 0, kSwitch),
        Why("ZONINGDIM", 1, 0, kCount),
        Why("ZAISUJIKAIHOUKOU", 1, 0, kSwitch),
        Why("MITUKE_CALC", 1, 0, kSwitch),
        // The finish and load lists: their weights.
        Why("ROOF", 1, 1, kText),
        Rule("ROOF", 2, 4, "重量", "-1"),
        Why("ROOF", 5, 0,
            "the finish's kind and note: a light or heavy roof is told when it "
            "is not the roof kind"),
        Why("FLOR", 1, 1, kText),
        Rule("FLOR", 2, 4, "重量", "-1"),
        Why("FLOR", 5, 0, kSwitch),
        Why("BALC", 1, 1, kText),
        Rule("BALC", 2, 4, "重量", "-1"),
        Why("BALC", 5, 0, kSwitch),
        Why("WALL", 1, 1, kText),
        Rule("WALL", 2, 3, "重量", "-1"),
        Why("WALL", 4, 0, kSwitch),
        Why("INWALL", 1, 1, kText),
        Rule("INWALL", 2, 3, "重量", "-1"),
        Why("INWALL", 4, 0, kSwitch),
        Why("CEILING", 1, 0, kText),
        Why("RC-SG", 1, 0, "a row of the mixed structure's lists, chosen in its dialog"),
        Why("RC-SC", 1, 0, "a row of the mixed structure's lists, chosen in its dialog"),
        Why("WLOAD", 1, 1, kText),
        Rule("WLOAD", 2, 3, "重量", "-1"),
        Why("WLOAD", 4, 0, kText),
        Why("PLOAD", 1, 1, kText),
        Rule("PLOAD", 2, 3, "重量", "-1"),
        Why("PLOAD", 4, 0, kText),
        Why("EZONESPECIAL", 11, 0, kText),
        // The calculation sections.
        Why("EJYURYOU", 1, 0, kResult),
        Why("PLUSWEIGHT", 1, 0,
            "the weights added to the storeys in the seismic-weight dialog, "
            "which takes any number"),
        Why("HOSEIWEIGHT", 1, 0, kAnyNumber),
        Why("HENSINEPVALUE", 1, 0, kResult),
        Why("SUJIKAIVALUE", 1, 0, kResult),
        Why("EARTHP", 1, 0, kResult),
        Why("EARTHBETAX", 1, 0, kResult),
        Why("EARTHBETAY", 1, 0, kResult),
        Why("WINDCALCMODE", 1, 0, kSwitch),
        Why("WINDAX", 1, 0, kResult),
        Why("WINDAY", 1, 0, kResult),
        Why("WINDCX", 1, 0, kResult),
        Why("WINDCY", 1, 0, kResult),
        Why("WINDPX", 1, 0, kResult),
        Why("WINDPY", 1, 0, kResult),
        Why("KEY_WINDGX", 1, 0, kResult),
        Why("KEY_WINDGY", 1, 0, kResult),
        Why("KEY_WINDCALCTYPE", 1, 0, kSwitch),
        Why("WINDCALCANS_REI", 1, 0, kResult),
        Why("WINDCALCANS_WIND", 1, 0, kResult),
        Why("REIWIND", 1, 0, kResult),
        Why("REIMITUKESIKI", 1, 0, kResult),
        Why("REI46SNOWJISIN", 1, 0, kSwitch),
        Why("NEDA", 1, 0,
            "the joists' standard member, from which the standard case is made; "
            "the cases are ruled"),
        Why("TARUKI", 1, 0,
            "the rafters' standard member, from which the standard case is "
            "made; the cases are ruled"),
        Why("MOYA", 1, 0,
            "the purlins' standard member, from which the standard case is "
            "made; the cases are ruled"),
        Why("NEDA2", 1, 1, kText),
        Rule("NEDA2", 2, 2, "スパン", "-1"),
        Rule("NEDA2", 3, 3, "根太間隔", "0"),
        Rule("NEDA2", 4, 4, "荷重", "0"),
        Rule("NEDA2", 5, 5, "巾 B", "1e30"),
        Rule("NEDA2", 6, 6, "せい D", "1e30"),
        Rule("NEDA2", 7, 7, "樹種番号", "0"),
        Why("NEDA2", 8, 8, kText),
        Why("NEDA2", 9, 10, kSwitch),
        Why("TARUKI2", 1, 1, kText),
        Rule("TARUKI2", 2, 2, "スパン", "-1"),
        Rule("TARUKI2", 3, 3, "垂木間隔", "0"),
        Rule("TARUKI2", 4, 4, "荷重", "0"),
        Rule("TARUKI2", 5, 5, "風圧力", "-1"),
        Rule("TARUKI2", 6, 6, "巾 B", "1e30"),
        Rule("TARUKI2", 7, 7, "せい D", "1e30"),
        Rule("TARUKI2", 8, 8, "樹種番号", "0"),
        Why("TARUKI2", 9, 9, kText),
        Rule("TARUKI2", 10, 10, "積雪の単位重量", "-1"),
        Rule("TARUKI2", 11, 11, "積雪量", "-1"),
        Rule("TARUKI2", 12, 12, "勾配", "-1"),
        Why("TARUKI2", 13, 14, kSwitch),
        Rule("TARUKI2", 15, 16, "風力係数", ""),
        Why("MOYA2", 1, 1, kText),
        Rule("MOYA2", 2, 2, "スパン", "-1"),
        Rule("MOYA2", 3, 3, "負担巾", "0"),
        Rule("MOYA2", 4, 4, "荷重", "0"),
        Rule("MOYA2", 5, 5, "風圧力", "-1"),
        Rule("MOYA2", 6, 6, "巾 B", "1e30"),
        Rule("MOYA2", 7, 7, "せい D", "1e30"),
        Rule("MOYA2", 8, 8, "樹種番号", "0"),
        Why("MOYA2", 9, 9, kText),
        Why("MOYA2", 10, 10, kSwitch),
        Rule("MOYA2", 11, 11, "積雪の単位重量", "-1"),
        Rule("MOYA2", 12, 12, "積雪量", "-1"),
        Rule("MOYA2", 13, 13, "高さ", "-1"),
        Why("MOYA2", 14, 14, kSwitch),
        Rule("MOYA2", 15, 16, "風力係数", ""),
        Why("NEDADELTA", 1, 0, kLimit),
        Why("TARUKIDELTA", 1, 0, kLimit),
        Why("MOYADELTA", 1, 0, kLimit),
        Why("VQGIRDDELTA", 1, 0, kLimit),
        Why("TARUKISNOW", 1, 0, kSwitch),
        Why("MOYASNOW", 1, 0, kSwitch),
        Why("VQCOLM", 1, 1, kText),
        Why("VQCOLM", 2, 3,
            "the standard column's section: a value not above 0 keeps the "
            "standard, and the column check refuses a section without area"),
        Why("VQCOLM", 4, 5, kText),
        Why("VQCOLM", 6, 7, "the standard tenon: a value not above 0 keeps the standard"),
        // Per storey: the standard beam depth, the wind width and
        // coefficient the column check stores.
        Rule("VQCOLM", 8, 8, "柱の長さ (階高 - 梁せい)", "2.9"),
        Why("VQCOLM", 9, 10, kResult),
        Rule("VQCOLM", 11, 11, "柱の長さ (階高 - 梁せい)", "2.8"),
        Why("VQCOLM", 12, 13, kResult),
        Rule("VQCOLM", 14, 14, "柱の長さ (階高 - 梁せい)", ""),
        Why("VQCOLM", 15, 0, kResult),
        Why("VQCOLM2", 1, 0,
            "the storeys' columns and tenons of the column dialog; the column "
            "check refuses a section without area"),
        Why("VQCOLM3", 1, 0,
            "the storeys' column species, looked up by the column check, "
            "which refuses one the database lacks"),
        Why("VQCOLMNG", 1, 0, kResult),
        Why("VQCOLM_KAIMAT", 1, 0,
            "the storeys' species, looked up by the column check, which "
            "refuses one the database lacks"),
        Why("VQCOLM_DODAIFMCHECK", 1, 0, kSwitch),
        Why("VQCOLM_GIRDFMCHECK", 1, 0, kSwitch),
        Why("VQGIRD", 1, 0,
            "a beam designed on its own, named by its beam; the beam dialog "
            "moves or deletes one that names no beam"),
        Why("VQGIRDMINB", 1, 0, "the least beam widths of the beam dialog: 0 is none"),
        Why("VQGIRDMIND", 1, 0, "the least beam depths of the beam dialog: 0 is none"),
        Why("VQGIRDJYUSYU", 1, 0,
            "the levels' beam species, looked up by the beam check, which "
            "refuses one the database lacks"),
        Why("VQGIRDSTRESSMINVALUE", 1, 0, kSwitch),
        Why("WINDBEAM", 1, 0,
            "a wind beam named by its beam; the beam dialog moves or deletes "
            "one that names no beam"),
        Why("KISOA", 1, 0, kResult),
        Why("KISO2", 1, 0,
            "a strip section of its own, named by its place; the foundation "
            "dialog moves or deletes one off the strips"),
        Why("KISO3", 1, 0, kResult),
        Why("KISOTM", 1, 0, kSwitch),
        Why("SHD", 1, 0, kResult),
        Why("DODAIA", 1, 0,
            "a sill section of its own, chosen in the sill dialog; the sill "
            "check refuses a species the database lacks"),
        Why("FOJOCALC", 1, 0, kSwitch),
        Why("MIX1FOUT", 1, 0, kSwitch),
        Why("SNOW60CHECK", 1, 0, kSwitch),
        Why("STRESSOUT", 1, 0, kPrintOnly),
        Why("WIND_ZONEDATA", 1, 0,
            "the projected areas of the zoned plan, worked out again "
            "from the plan by the wind calculation"),
        Why("SKIPWIND_ZONEDATA", 1, 0, kResult),
        Why("MITUKEOPTION", 1, 0, kSwitch),
        Why("SKIPWINDREIAX", 1, 0, kResult),
        Why("SKIPWINDREIAY", 1, 0, kResult),
        Why("SKIPWINDREISIKI", 1, 0, kResult),
        Why("SKIPPRINT", 1, 0, kPrintOnly),
        Why("SKIPMATAGICOUNT", 1, 0, kResult),
        Why("ZAIFUSEJIKUOUT", 1, 0, kPrintOnly),
        // The member part's own keys.
        Why("F-CEILNG-H", 1, 0,
            "the ceiling heights of the wall-quantity editions, any number "
            "their dialog takes"),
        Why("EWALLUNIT321", 1, 0, "the unit wall quantities of the special zone's own dialog"),
        Why("EWALLUNIT", 1, 0, "the unit wall quantities of the special zone's own dialog"),
        Why("MODULEDIM", 1, 0, kAxes),
        Why("XMODULE", 1, 0, kAxes),
        Why("YMODULE", 1, 0, kAxes),
        Why("HOJYODIM", 1, 0, kAxes),
        Why("XHOJYO", 1, 0, kAxes),
        Why("YHOJYO", 1, 0, kAxes),
        Why("OFFSET", 1, 0, kAxes),
    };
    t.insert(t.end(), std::begin(entries), std::end(entries));
}

// The member records: storey and number, positions, properties.
void MemberEntries(std::vector<E>& t) {
    static std::vector<std::string> keys;  // owns the key texts
    keys.reserve(2 * (kind::kMaxKind + 1));
    auto key = [](const std::string& k) -> std::string_view {
        keys.push_back(k);
        return keys.back();
    };
    // Rules before the generic entries of their kind: the first entry found
    // holds.
    const E ruled[] = {
        Rule("GERD-F", 7, 9, "梁:No.", "1e30"),
        Rule("CGRD-F", 7, 9, "片持梁:No.", "1e30"),
        Rule("ROOF-F", 7, 7, "仕様番号", "0"),
        Rule("FLOR-F", 7, 7, "仕様番号", "-1"),
        Rule("BALC-F", 7, 7, "仕様番号", "-1"),
        Rule("WALL-F", 7, 7, "仕様番号", "-1"),
        Rule("BWALL-F", 7, 7, "仕様番号", "-1"),
        Rule("TUMAKABE-F", 7, 7, "仕様番号", "-1"),
        Rule("INWALL-F", 7, 7, "仕様番号", "-1"),
        Rule("EYUKA-F", 7, 7, "仕様番号", "-1"),
        Rule("EBALC-F", 7, 7, "仕様番号", "-1"),
        Rule("EYANE-F", 7, 7, "仕様番号", "-1"),
        Rule("PLOAD-F", 7, 7, "仕様番号", "-1"),
        Rule("WLOAD-F", 7, 7, "仕様番号", "-1"),
        Rule("YANE3-F", 6, 6, "仕様番号", "0"),
        Rule("YUKA3-F", 6, 6, "仕様番号", "0"),
        Rule("BALC3-F", 6, 6, "仕様番号", "-1"),
        Rule("EYUKA3-F", 6, 6, "仕様番号", "-1"),
        Rule("EBALC3-F", 6, 6, "仕様番号", "-1"),
        Rule("EYANE3-F", 6, 6, "仕様番号", "-1"),
        Rule("YANEMEM-F", 6, 6, "棟の数", "3e9"),
        // The first ridge is also the record's in-use mark.
        Rule("YANEMEM-F", 15, 15, "棟番号", "3e9"),
        Rule("YANEMEM-F", 12, 32, "棟番号", ""),
    };
    t.insert(t.end(), std::begin(ruled), std::end(ruled));
    for (int k = 1; k <= kind::kMaxKind; ++k) {
        const MemberKindInfo& info = MemberKindInfoOf(k);
        if (info.key == nullptr || *info.key == '\0') continue;
        const std::string name = info.key;
        if (k != kind::kZoning) t.push_back(Why(key(name + "DIM"), 1, 0, kCount));
        const std::string_view rec = key(name + "-F");
        t.push_back(Why(rec, 1, 2, kPlace));
        if (IsPolygonKind(k)) {
            // i2, i1, i3, p1..p3, area and centre, the corners, the zone.
            t.push_back(Why(rec, 3, 8, kProperty));
            t.push_back(Why(rec, 9, 11,
                            "the area and its centre, worked out again from the "
                            "corners"));
            t.push_back(Why(rec, 12, 32, kPosition));
            t.push_back(Why(rec, 33, 0, kZoneCode));
        } else {
            t.push_back(Why(rec, 3, 6, kPosition));
            t.push_back(Why(rec, 7, 11, kProperty));
            t.push_back(Why(rec, 12, 0, kZoneCode));
        }
    }
}

bool SameKey(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::toupper(static_cast<unsigned char>(a[i])) !=
            std::toupper(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

}  // namespace

const std::vector<FileFieldEntry>& FileFieldTable() {
    static const std::vector<FileFieldEntry> table = [] {
        std::vector<FileFieldEntry> t;
        GeneralEntries(t);
        MemberEntries(t);
        return t;
    }();
    return table;
}

const FileFieldEntry* FileFieldOf(std::string_view key, int field) {
    for (const FileFieldEntry& e : FileFieldTable())
        if (SameKey(e.key, key) && field >= e.first && (e.last == 0 || field <= e.last)) return &e;
    return nullptr;
}

}  // namespace zel
