#include "editor/kind_table.h"

#include <utility>

namespace zel {

void MemberKindTableSet(MemberKindTable& table) {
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

}  // namespace zel
