#include "model/wooddata.h"

#include "common/vqerror.h"

namespace zel {

ModelState gModel;
MemberStore gMembers;
std::array<std::string, kind::kMaxKind + 1> MemberKindName;

namespace {

using F = MemberForm;

constexpr MemberKindInfo kBlank{"", "", F::kNone, 0, 0};

// Rows 0..56; the unused codes are blank.
const std::array<MemberKindInfo, kind::kMaxKind + 1> kKinds = [] {
    std::array<MemberKindInfo, kind::kMaxKind + 1> t{};
    t.fill(kBlank);
    t[1] = {"柱", "COLM", F::kPoint, 1, 3};
    t[2] = {"梁", "GERD", F::kLine, 1, 4};
    t[3] = {"片持梁", "CGRD", F::kLine, 2, 4};
    t[4] = {"耐力壁", "EWALL", F::kLine, 1, 3};
    t[5] = {"準耐力壁", "PEWALL", F::kLine, 1, 3};
    t[6] = {"壁", "WALL", F::kLine, 1, 3};
    t[7] = {"手摺", "BWALL", F::kLine, 2, 4};
    t[8] = {"補助壁", "TUMAKABE", F::kLine, 1, 4};
    t[9] = {"内壁", "INWALL", F::kLine, 1, 3};
    t[10] = {"EV", "EEV", F::kRect, 1, 3};
    t[11] = {"棟", "MUNE", F::kLine, 2, 4};
    t[12] = {"束", "TUKA", F::kPoint, 2, 4};
    t[13] = {"母屋", "MOYA", F::kLine, 2, 4};
    t[14] = {"屋根面", "YANEMEM", F::kPolygon, 2, 4};
    t[15] = {"混構造柱", "RCHASIRA", F::kPoint, 1, 1};
    t[16] = {"混構造梁", "RCHARI", F::kLine, 2, 2};
    t[17] = {"地震用床", "EYUKA", F::kRect, 1, 4};
    t[18] = {"地震用ﾊﾞﾙｺﾆｰ", "EBALC", F::kRect, 2, 4};
    t[19] = {"地震用屋根", "EYANE", F::kRect, 2, 4};
    t[20] = {"床", "FLOR", F::kRect, 1, 4};
    t[21] = {"ﾊﾞﾙｺﾆｰ", "BALC", F::kRect, 2, 4};
    t[22] = {"屋根", "ROOF", F::kRect, 2, 4};
    t[23] = {"集中荷重", "PLOAD", F::kPoint, 1, 4};
    t[24] = {"線荷重", "WLOAD", F::kLine, 1, 4};
    t[25] = {"床剛性", "YUKAGOUSEI", F::kRect, 2, 4};
    t[26] = {"階段・吹抜", "KAIDAN", F::kRect, 1, 4};
    t[27] = {"仮点", "TEMPPOINT", F::kPoint, 1, 4};
    t[28] = {"仮線", "TEMPLINE", F::kLine, 1, 4};
    t[29] = {"ｿﾞｰﾆﾝｸﾞ", "ZONING", F::kRect, 1, 1};
    t[30] = {"選択", "", F::kSpanTable, 0, 0};
    t[47] = {"多角形地震床", "EYUKA3", F::kPolygon, 1, 4};
    t[48] = {"多角形地震ﾊﾞﾙｺﾆｰ", "EBALC3", F::kPolygon, 2, 4};
    t[49] = {"多角形地震屋根", "EYANE3", F::kPolygon, 2, 4};
    t[50] = {"多角形床", "YUKA3", F::kPolygon, 1, 4};
    t[51] = {"多角形ﾊﾞﾙｺﾆｰ", "BALC3", F::kPolygon, 2, 4};
    t[52] = {"多角形屋根", "YANE3", F::kPolygon, 2, 4};
    t[55] = {"多角形床剛性", "GOUSEI3", F::kPolygon, 2, 4};
    t[56] = {"多角形階段・吹抜", "KAIDAN3", F::kPolygon, 1, 4};
    return t;
}();

const std::string kEmpty;

void KindNamesFill() {
    for (int k = 0; k <= kind::kMaxKind; ++k)
        MemberKindName[static_cast<size_t>(k)] = kKinds[k].name;
}

}  // namespace

const MemberKindInfo& MemberKindInfoOf(int kind) {
    if (kind < 0 || kind > kind::kMaxKind) return kBlank;
    return kKinds[static_cast<size_t>(kind)];
}

bool IsPlainKind(int kind) { return kind >= 1 && kind <= 29 && kind != kind::kYanemem; }

bool IsPolygonKind(int kind) {
    return kind == kind::kYanemem || (kind >= 47 && kind <= 52) || kind == 55 || kind == 56;
}

void MemberKindNameSet() {
    KindNamesFill();
    MemberKindNameHook = [](int16_t kind) {
        if (MemberKindNameOf(kind).empty()) KindNamesFill();
        return MemberKindNameOf(kind);
    };
}

const std::string& MemberKindNameOf(int kind) {
    if (kind < 1 || kind > kind::kMaxKind) return kEmpty;
    return MemberKindName[static_cast<size_t>(kind)];
}

MemberArray& MemberArrayRef(int kind) {
    if (kind == 36 || kind == 37) kind -= 30;
    if (!IsPlainKind(kind)) throw std::out_of_range("no member array for this kind");
    return gMembers.plain[static_cast<size_t>(kind)];
}

PolyArray& PolyArrayRef(int kind) {
    if (!IsPolygonKind(kind)) throw std::out_of_range("no polygon array for this kind");
    return gMembers.polys[static_cast<size_t>(kind)];
}

void ModelStateReset() {
    gModel = ModelState{};
    for (auto& a : gMembers.plain) a.Destroy();
    for (auto& a : gMembers.polys) a.Destroy();
    gMembers.spanPoints.clear();
}

}  // namespace zel
