/*
 * Supplies the fixed tables for member kinds and drawing colours. MemberKindTableSet fills one row
 * per kind code and KindToolbarKey reads the button key from it, while ToolbarKeyKind goes the
 * other way through a list of its own, so a key that changes must change in both places. For
 * colours, CadColorDefaults fills the table and CadColorTableGet lays the stored settings over it;
 * the two list functions pair captions with colour slots.
 */
#include "editor/kind_table.h"

#include <utility>

#include "common/numrules.h"
#include "platform/platform.h"

namespace zel {

void MemberKindTableSet(MemberKindTable& table) {
    // Clears the table first, so codes without a row, such as 31 to 46, 53 and 54, hold no
    // leftovers from an earlier fill.
    table = MemberKindTable{};
    auto row = [&](int kind, const char* name, const char* key, int32_t slot, int16_t width,
                   int16_t style,
                   int16_t shape) { table[kind] = {name, key, slot, width, style, shape}; };
    row(1, "柱", "hasira", 1, 1, 0, 3);
    row(2, "梁", "hari", 2, 2, 0, 1);
    row(3, "片持梁", "katamoti", 3, 2, 0, 1);
    row(4, "耐力壁", "ewall", 4, 2, 0, 1);
    row(5, "準耐力壁", "pewall", 4, 1, 0, 1);
    row(6, "壁", "wall", 6, 2, 0, 1);
    row(7, "手摺", "tesuri", 7, 2, 0, 1);
    row(8, "補助壁", "tumakabe", 8, 2, 0, 1);
    row(9, "内壁", "inwall", 9, 2, 0, 1);
    row(10, "地震EV荷重", "eev", 10, 1, 0, 7);
    row(11, "棟", "mune", 11, 1, 0, 1);
    row(12, "束", "tuka", 12, 1, 0, 3);
    row(13, "母屋", "moya", 13, 2, 0, 1);
    row(14, "屋根面", "roofmem", 11, 1, 0, 0);
    row(15, "混構造柱", "rchasira", 15, 1, 0, 3);
    row(16, "混構造梁", "rchari", 16, 2, 0, 1);
    row(17, "地震床荷重", "eyuka", 17, 1, 0, 7);
    row(18, "地震バルコニー荷重", "ebalc", 18, 1, 0, 7);
    row(19, "地震屋根荷重", "eyane", 19, 1, 0, 7);
    row(20, "床", "yuka", 20, 1, 0, 1);
    row(21, "バルコニー", "balc", 21, 1, 0, 1);
    row(22, "屋根", "yane", 22, 1, 0, 1);
    row(23, "集中荷重", "pload", 23, 2, 0, 3);
    row(24, "線荷重", "wload", 24, 2, 0, 1);
    row(25, "床剛性", "yukagousei", 25, 1, 0, 7);
    row(26, "階段・吹抜", "kaidan", 26, 1, 0, 7);
    row(27, "仮点", "temppoint", 27, 2, 0, 3);
    row(28, "仮線", "templine", 28, 1, 2, 1);
    row(29, "ｿﾞｰﾆﾝｸﾞ", "zone", 29, 1, 0, 7);
    row(30, "選択ポイント", "", 30, 1, 0, 7);
    // The polygon kinds sit 30 above their rectangle twins and share their toolbar key: 47 has
    // "eyuka" just like 17. The key alone therefore does not tell the two apart.
    row(47, "多角形地震床", "eyuka", 47, 1, 0, 8);
    row(48, "多角形地震ﾊﾞﾙｺﾆｰ", "ebalc", 48, 1, 0, 8);
    row(49, "多角形地震ﾔﾈ", "eyane", 19, 1, 0, 8);
    row(50, "多角形床", "yuka", 20, 1, 0, 8);
    row(51, "多角形バルコニー", "balc", 21, 1, 0, 8);
    row(52, "多角形屋根", "yane", 22, 1, 0, 8);
    row(55, "多角形床剛性", "yukagousei", 25, 1, 0, 8);
    row(56, "多角形階段・吹抜", "kaidan", 26, 1, 0, 8);
}

std::string KindToolbarKey(const MemberKindTable& table, int kind) {
    // Toolbar keys are held for codes 1..59 only.
    if (kind < 1 || kind > 59) return "";
    return table[static_cast<size_t>(kind)].toolbarKey;
}

// Not a full inverse of KindToolbarKey: "eyuka" gives 17, and 47 is reached only through "3eyuka".
// The polygon kinds 50 to 52, 55 and 56 have no key here. An unknown key gives 0, which is no
// kind.
int16_t ToolbarKeyKind(const std::string& key) {
    static const std::pair<const char*, int16_t> kKeys[] = {
        {"hasira", 1},  {"hari", 2},       {"katamoti", 3},  {"ewall", 4},    {"pewall", 5},
        {"wall", 6},    {"tesuri", 7},     {"tumakabe", 8},  {"inwall", 9},   {"eev", 10},
        {"mune", 11},   {"tuka", 12},      {"moya", 13},     {"roofmem", 14}, {"rchasira", 15},
        {"rchari", 16}, {"eyuka", 17},     {"ebalc", 18},    {"eyane", 19},   {"yuka", 20},
        {"balc", 21},   {"yane", 22},      {"pload", 23},    {"wload", 24},   {"yukagousei", 25},
        {"kaidan", 26}, {"temppoint", 27}, {"templine", 28}, {"zone", 29},    {"3eyuka", 47},
        {"3ebalc", 48}, {"3eyane", 49}};
    for (const auto& [k, kind] : kKeys)
        if (key == k) return kind;
    return 0;
}

// ---- drawing colours ----

namespace {

// Red is in the lowest byte: Rgb(255, 255, 128) is 255 + 65280 + 8388608 = 8454143.
constexpr int32_t Rgb(int r, int g, int b) { return r + g * 256 + b * 65536; }

// A stored colour: a whole 24-bit value; anything else counts as 0.
int32_t StoredColour(const std::string& text) {
    if (!IsNumeric(text)) return 0;
    const double v = RoundHalfEven(Val(text), 0);
    // Tested before the cast, and written as a negation so that a NaN fails as well. 16777215 is
    // the largest value accepted.
    if (!(v >= 0 && v <= 0xFFFFFF)) return 0;
    return static_cast<int32_t>(v);
}

}  // namespace

// Clears all slots first, so one that is not assigned here stays 0.
void CadColorDefaults(CadColorTable& table) {
    table.fill(0);
    const int32_t red = Rgb(255, 0, 0);
    for (int s : {1,  2,  3,  4,  5,  6,  7,  8,  9,  11, 12, 13, 15,
                  16, 20, 21, 22, 23, 24, 25, 26, 31, 40, 55, 56})
        table[static_cast<size_t>(s)] = red;
    table[10] = Rgb(192, 192, 0);
    // A rectangle kind and its polygon twin 30 slots up start with the same colour.
    table[17] = table[47] = Rgb(255, 255, 128);
    table[18] = table[48] = Rgb(128, 255, 128);
    table[19] = table[49] = Rgb(128, 255, 255);
    table[27] = table[28] = Rgb(0, 128, 0);
    table[slot::kSelected] = Rgb(0, 0, 255);
    table[slot::kBackground] = Rgb(255, 255, 255);
    table[slot::kBelow] = Rgb(192, 192, 192);
    table[slot::kFraming] = Rgb(128, 128, 128);
    table[slot::kCrossHair] = Rgb(192, 64, 0);
    table[slot::kFloorFill] = table[50] = Rgb(255, 255, 192);
    table[slot::kBalconyFill] = table[51] = Rgb(192, 255, 192);
    table[slot::kRoofFill] = table[52] = Rgb(192, 255, 255);
    table[slot::kOverlap] = Rgb(255, 225, 225);
}

// Returns true only when at least one stored colour was taken. The defaults go in first, so after
// a false return the table holds exactly the defaults; a flag of -1 asks for them without reading
// the settings.
bool CadColorTableGet(CadColorTable& table, int16_t flag) {
    CadColorDefaults(table);
    if (flag == -1) return false;
    const SettingsStore& settings = Platform::Settings();
    const double count = Val(settings.Get("Cad", "Count", "0"));
    if (!(count > 0)) return false;
    // Never beyond the table, whatever the store claims.
    const int last = count >= kColourSlots ? kColourSlots : static_cast<int>(count);
    bool taken = false;
    auto read = [&](int s) {
        const int32_t v = StoredColour(settings.Get("Cad", std::to_string(s), ""));
        // 0 stands for an absent or unusable entry, and the default stays. A stored 0 counts the
        // same.
        if (v == 0) return;
        table[static_cast<size_t>(s)] = v;
        taken = true;
    };
    // Slots 1 to 29 are read whenever Count is positive; Count limits only the slots from 30 on. A
    // Count of 10 still reads all 29, and one of 35 goes on to slot 35.
    for (int s = 1; s <= 29; ++s) read(s);
    for (int s = 30; s <= last; ++s) read(s);
    return taken;
}

// The order is that of display, not of the codes. Each number is both the colour slot and the kind
// code in MemberKindTableSet; kinds 14, 23, 24 and 27 to 29 are not offered. The list is built on
// the first call and shared by later ones.
const std::vector<ColourListEntry>& ColourMemberList() {
    static const std::vector<ColourListEntry> list{
        {"柱", 1},
        {"梁", 2},
        {"片持梁", 3},
        {"床", 20},
        {"バルコニー", 21},
        {"屋根", 22},
        {"壁", 6},
        {"手摺", 7},
        {"束", 12},
        {"母屋", 13},
        {"棟", 11},
        {"耐力壁", 4},
        {"準耐力壁", 5},
        {"地震床荷重(ﾍﾞﾀ塗)", 17},
        {"地震バルコニー荷重(ﾍﾞﾀ塗)", 18},
        {"地震屋根荷重(ﾍﾞﾀ塗)", 19},
        {"地震EV荷重(ﾍﾞﾀ塗)", 10},
        {"床剛性", 25},
        {"階段・吹抜", 26},
        {"補助壁", 8},
        {"内壁", 9},
        {"混構造用梁", 16},
        {"混構造用柱", 15},
    };
    return list;
}

// Slots 30 to 39 colour the editor's own drawing rather than a single kind. CadColorTableGet takes
// stored values for them only as far as Count reaches.
const std::vector<ColourListEntry>& ColourEditorList() {
    static const std::vector<ColourListEntry> list{
        {"選択部材", 30},          {"入力部材", 31},
        {"伏図の色", 32},          {"下階の地震用床(ﾍﾞﾀ塗)", 33},
        {"梁、片持梁", 34},        {"十字ｶｰｿﾙ", 35},
        {"床入力色(ﾍﾞﾀ塗)", 36},   {"ﾊﾞﾙｺﾆｰ入力色(ﾍﾞﾀ塗)", 37},
        {"屋根入力色(ﾍﾞﾀ塗)", 38}, {"重複色(ﾍﾞﾀ塗)", 39},
    };
    return list;
}

}  // namespace zel
