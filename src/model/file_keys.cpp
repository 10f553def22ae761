/*
 * Builds one list of the file's keys and finds entries in it by exact text, by text in any case,
 * by FileKey or by address. Three constant tables supply the plain keys, and the kinds in
 * kSectionOrder add generated "-F" and "DIM" keys. Index() does the whole build on first use: the
 * list is completed first, then the two hash tables and byKey are filled with positions in it. The
 * list is not changed after that, so entry pointers handed out stay valid and FileKeyPlace can
 * turn one back into its position.
 */
#include "model/file_keys.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "model/wooddata.h"

namespace zel {

// Checks a value count against the key's rule, where least and most come on top of the values per
// storey. VQCOLM has 3 per storey and 7 besides, so two storeys require exactly 13. A negative
// most leaves the top open: KISOCALC takes 8 or more. The fields number plays no part here.
bool FileKeyInfo::CountFits(size_t count, int storeys) const {
    if (least < 0) return true;
    // Widened before the multiplication, so that a large storey count cannot overflow an int.
    const int64_t base = static_cast<int64_t>(perStorey) * storeys;
    const int64_t n = static_cast<int64_t>(count);
    return n >= base + least && (most < 0 || n <= base + most);
}

namespace {

using K = FileKey;

// Key, id, values per storey, values besides; the reader's count rule.
constexpr FileKeyInfo Fixed(std::string_view t, K k, int16_t perStorey, int16_t fields,
                            int16_t least = -1, int16_t most = -1) {
    // The part given here is provisional, as Index() sets the real one for each table. Kind 0
    // marks a key that belongs to no member kind, which the filling of byKey depends on.
    return FileKeyInfo{t, k, FileKeyPart::kGeneral, 0, perStorey, fields, least, most};
}
// A list or a text of any length.
constexpr FileKeyInfo Any(std::string_view t, K k) {
    // The negative least makes CountFits accept whatever number of values arrives.
    return FileKeyInfo{t, k, FileKeyPart::kGeneral, 0, 0, 0, -1, -1};
}

// A key whose lines are the rows of a list.
constexpr FileKeyInfo Rows(FileKeyInfo k) {
    // Works on its own copy, so it can wrap the result of either Fixed or Any inside a constant
    // table.
    k.rows = true;
    return k;
}

// The general part, as VQGene and the document read it.
const FileKeyInfo kGeneral[] = {
    Fixed("VQWOOD", K::kVqwood, 0, 1),
    Fixed("TOPPAGE", K::kTopPage, 0, 4, 4, 4),
    Fixed("DATAVERSION", K::kDataVersion, 0, 1),
    Fixed("COLMVERSION", K::kColmVersion, 0, 1),
    Fixed("Version", K::kVersion, 0, 1),
    Fixed("DATABASE", K::kDatabase, 0, 1),
    Fixed("XYBASE", K::kXyBase, 0, 1),
    Fixed("STRUCT", K::kStruct, 0, 6, 1, 6),
    Fixed("JYUNTAIKA", K::kJyuntaika, 0, 1),
    Fixed("KOKUJI593", K::kKokuji593, 0, 1),
    // The sill and each storey; the reader takes the storeys from STRUCT.
    Fixed("HEIGHT", K::kHeight, 0, 4, 1, 4),
    Fixed("YANE", K::kYane, 0, 3, 3, 3),
    Fixed("EZONE", K::kEZone, 0, 4, 4, 4),
    Fixed("WZONE", K::kWZone, 0, 4, 4, 4),
    Fixed("SZONE", K::kSZone, 0, 7, 7, 7),
    Fixed("KISODIM", K::kKisoDim, 0, 5, 5, 5),
    Fixed("KISODIMBETA", K::kKisoDimBeta, 0, 5, 5, 5),
    Fixed("KISOCALC", K::kKisoCalc, 0, 10, 8, -1),
    Fixed("KISO", K::kKiso, 0, 3, 2, -1),
    Fixed("KISOCS", K::kKisoCs, 0, 2, 2, 2),
    Fixed("BARINDEX", K::kBarIndex, 0, 2),
    Rows(Fixed("EWALL", K::kEwall, 0, 4)),
    Fixed("CALCHEIGHT", K::kCalcHeight, 0, 4),
    Fixed("CALCEWALL", K::kCalcEwall, 0, 3, 3, 3),
    Fixed("CALCEWALL1", K::kCalcEwall1, 0, 4, 4, 4),
    Fixed("CALCKANAMONO", K::kCalcKanamono, 0, 5, 5, 5),
    Rows(Fixed("VTKANAMONO", K::kVtKanamono, 0, 5)),
    Fixed("RANK", K::kRank, 0, 4),
    Any("VTKANAMONOCOMMENT", K::kVtKanamonoComment),
    Fixed("BRACECOUNT", K::kBraceCount, 0, 1),
    Fixed("HINBRACECOUNT", K::kHinBraceCount, 0, 1),
    Fixed("SIGUTICOUNT", K::kSigutiCount, 0, 1),
    Rows(Fixed("BRACELIST", K::kBraceList, 0, 6)),
    Rows(Fixed("HINBRACELIST", K::kHinBraceList, 0, 7)),
    Rows(Fixed("SUGUTILIST", K::kSugutiList, 0, 5)),
    Fixed("QUATEREWCHECK", K::kQuaterEwCheck, 0, 1),
    Fixed("CALCDATA", K::kCalcData, 0, 17),
    Fixed("CALCDATA1", K::kCalcData1, 0, 14),
    Fixed("CALCDATAGIRDLOSS", K::kCalcDataGirdLoss, 0, 3),
    Fixed("HINCALCDATA", K::kHinCalcData, 0, 2),
    Fixed("HORIZONCALC", K::kHorizonCalc, 0, 1),
    Fixed("KABERITUCALC", K::kKaberituCalc, 0, 1),
    Fixed("HORIZONCOUNT", K::kHorizonCount, 0, 1),
    Rows(Fixed("HORIZONLIST", K::kHorizonList, 0, 4)),
    Fixed("FILE", K::kFile, 0, 2, 2, 2),
    Rows(Fixed("ROOF", K::kRoof, 0, 7)),
    Rows(Fixed("FLOR", K::kFlor, 0, 7)),
    Rows(Fixed("BALC", K::kBalc, 0, 7)),
    Rows(Fixed("WALL", K::kWall, 0, 5)),
    Rows(Fixed("INWALL", K::kInWall, 0, 5)),
    Rows(Any("CEILING", K::kCeiling)),
    Rows(Any("RC-SG", K::kRcSg)),
    Rows(Any("RC-SC", K::kRcSc)),
    Rows(Fixed("WLOAD", K::kWLoad, 0, 4)),
    Rows(Fixed("PLOAD", K::kPLoad, 0, 4)),
    Rows(Any("NOTE", K::kNote)),
    Any("CALCCOMMENT", K::kCalcComment),
    Rows(Fixed("WOODBUI", K::kWoodBui, 0, 5)),
    Fixed("DODAI", K::kDodai, 0, 2, 2, 2),
    Fixed("EZONESPECIAL", K::kEZoneSpecial, 0, 10, 7, -1),
    Fixed("EWEIGHT", K::kEWeight, 0, 8),
    Fixed("ZAIFINISH", K::kZaiFinish, 0, 1),
    Fixed("EASYZH", K::kEasyZh, 0, 1),
    Fixed("ProjectTei", K::kProjectTei, 0, 1),
    Any("DESIGNER", K::kDesigner),
    Any("OFFICE", K::kOffice),
    Any("HOUSEADDRESS", K::kHouseAddress),
    Any("SNOWCOMMENT", K::kSnowComment),
    Any("KISOCOMMENT", K::kKisoComment),
    Any("DOATUCOMMENT", K::kDoatuComment),
    Any("SUIATUCOMMENT", K::kSuiatuComment),
    Any("ETCCOMMENT", K::kEtcComment),
    Any("JIKUDATA", K::kJikuData),
    Any("ROGO", K::kRogo),
    Fixed("MIX2F", K::kMix2F, 0, 1),
    Any("MITUKE_XBMP", K::kMitukeXBmp),
    Any("MITUKE_YBMP", K::kMitukeYBmp),
    Fixed("REI46OUT", K::kRei46Out, 0, 1),
    Fixed("SKIPFLOR", K::kSkipFlor, 0, 1),
    Fixed("ZONINGDIM", K::kZoningDim, 0, 1),
    Any("ROOMNAME", K::kRoomName),
    Fixed("ZAISUJIKAIHOUKOU", K::kZaiSujikaiHoukou, 0, 1),
    Fixed("MITUKE_CALC", K::kMitukeCalc, 0, 1),
};

// The calculation sections, as the document reads them.
const FileKeyInfo kSections[] = {
    Fixed("EJYURYOU", K::kEJyuryou, 1, 0),
    Fixed("PLUSWEIGHT", K::kPlusWeight, 0, 12, 12, 12),
    Fixed("HOSEIWEIGHT", K::kHoseiWeight, 1, 0),
    Fixed("HensinEpValue", K::kHensinEpValue, 0, 1),
    Fixed("SujikaiValue", K::kSujikaiValue, 0, 1),
    Fixed("EARTHP", K::kEarthP, 1, 0, 0, 0),
    Fixed("EARTHBETAX", K::kEarthBetaX, 1, 0, 0, 0),
    Fixed("EARTHBETAY", K::kEarthBetaY, 1, 0, 0, 0),
    Fixed("WindCalcMode", K::kWindCalcMode, 0, 3),
    Fixed("WINDAX", K::kWindAx, 2, 0, 0, 0),
    Fixed("WINDAY", K::kWindAy, 2, 0, 0, 0),
    Fixed("WINDCX", K::kWindCx, 2, 0, 0, 0),
    Fixed("WINDCY", K::kWindCy, 2, 0, 0, 0),
    Fixed("KEY_WINDGX", K::kWindGx, 2, 0, 0, 0),
    Fixed("KEY_WINDGY", K::kWindGy, 2, 0, 0, 0),
    Fixed("WINDPX", K::kWindPx, 2, 0, 0, 0),
    Fixed("WINDPY", K::kWindPy, 2, 0, 0, 0),
    Fixed("KEY_WINDCALCTYPE", K::kWindCalcType, 0, 1),
    Fixed("WINDCALCANS_REI", K::kWindCalcAnsRei, 0, 12),
    Fixed("WINDCALCANS_WIND", K::kWindCalcAnsWind, 0, 12),
    Fixed("REIWIND", K::kReiWind, 2, 0, 0, 0),
    Fixed("REIMITUKESIKI", K::kReiMitukeSiki, 0, 4),
    Fixed("REI46SNOWJISIN", K::kRei46SnowJisin, 0, 1),
    Fixed("NEDA", K::kNeda, 0, 6, 6, 6),
    Rows(Fixed("NEDA2", K::kNeda2, 0, 10)),
    Fixed("NEDADELTA", K::kNedaDelta, 0, 3),
    Fixed("TARUKI", K::kTaruki, 0, 8),
    Rows(Fixed("TARUKI2", K::kTaruki2, 0, 16)),
    Fixed("TARUKIDELTA", K::kTarukiDelta, 0, 4),
    Fixed("TARUKISNOW", K::kTarukiSnow, 0, 2),
    Fixed("MOYASNOW", K::kMoyaSnow, 0, 2),
    Fixed("MOYA", K::kMoya, 0, 7, 7, 7),
    Rows(Fixed("MOYA2", K::kMoya2, 0, 16)),
    Fixed("MOYADELTA", K::kMoyaDelta, 0, 4),
    Fixed("VQCOLM", K::kVqColm, 3, 7, 7, 7),
    Fixed("VQCOLM2", K::kVqColm2, 3, 0, 0, 0),
    Fixed("VQCOLM3", K::kVqColm3, 1, 0, 0, 0),
    Rows(Any("VQCOLMNG", K::kVqColmNg)),
    Fixed("VQCOLM_KaiMat", K::kVqColmKaiMat, 2, 0),
    Fixed("VQCOLM_DodaiFmCheck", K::kVqColmDodaiFmCheck, 0, 1),
    Fixed("VQCOLM_GirdFmCheck", K::kVqColmGirdFmCheck, 0, 1),
    Rows(Fixed("VQGIRD", K::kVqGird, 0, 10)),
    Fixed("VQGIRDMINB", K::kVqGirdMinB, 0, 3),
    Fixed("VQGIRDMIND", K::kVqGirdMinD, 0, 3),
    Fixed("VQGIRDJYUSYU", K::kVqGirdJyusyu, 0, 3),
    Fixed("VQGIRDDELTA", K::kVqGirdDelta, 0, 5),
    Fixed("VQGIRDSTRESSMINVALUE", K::kVqGirdStressMinValue, 0, 6),
    Rows(Any("WINDBEAM", K::kWindBeam)),
    Fixed("KISOA", K::kKisoA, 0, 31),
    Rows(Any("KISO2", K::kKiso2)),
    Fixed("KISO3", K::kKiso3, 0, 11),
    Fixed("KISOTM", K::kKisoTm, 0, 1),
    Any("KISOSCOMMENT", K::kKisoSComment),
    Fixed("SHD", K::kShd, 0, 3),
    Rows(Fixed("DODAIA", K::kDodaiA, 0, 7)),
    Fixed("FOJOCALC", K::kFojoCalc, 0, 6),
    Fixed("Mix1FOut", K::kMix1FOut, 0, 1),
    Fixed("SNOW60CHECK", K::kSnow60Check, 0, 1),
    Fixed("STRESSOUT", K::kStressOut, 0, 8),
    Rows(Fixed("WIND_ZONEDATA", K::kWindZoneData, 0, 11)),
    Rows(Any("SKIPWIND_ZONEDATA", K::kSkipWindZoneData)),
    Fixed("MITUKEOPTION", K::kMitukeOption, 0, 12),
    Rows(Any("SKIPWINDREIAX", K::kSkipWindReiAx)),
    Rows(Any("SKIPWINDREIAY", K::kSkipWindReiAy)),
    Rows(Any("SKIPWINDREISIKI", K::kSkipWindReiSiki)),
    Fixed("SKIPPRINT", K::kSkipPrint, 0, 4),
    Fixed("SKIPMATAGICOUNT", K::kSkipMatagiCount, 0, 1),
    Fixed("ZAIFUSEJIKUOUT", K::kZaiFuseJikuOut, 0, 3),
};

// The member part's own keys.
const FileKeyInfo kMemberPart[] = {
    Fixed("F-CEILNG-H", K::kCeilingHeights, 1, 0),
    Fixed("EWALLUNIT321", K::kEwallUnit321, 0, 13),
    Fixed("EWALLUNIT", K::kEwallUnit, 0, 7),
    Fixed("MODULEDIM", K::kModuleDim, 0, 2),
    Any("XMODULE", K::kXModule),
    Any("YMODULE", K::kYModule),
    Fixed("HOJYODIM", K::kHojyoDim, 0, 2),
    Any("XHOJYO", K::kXHojyo),
    Any("YHOJYO", K::kYHojyo),
    Fixed("OFFSET", K::kOffset, 0, 2),
};

// The order the member part is written in.
constexpr MemberKind kSectionOrder[] = {6,  7,  17, 18, 19, 10, 47, 48, 49, 5,  4, 1,  2,
                                        3,  20, 21, 22, 13, 12, 11, 9,  25, 26, 8, 16, 15,
                                        29, 50, 51, 52, 55, 56, 27, 28, 24, 23, 14};

// Shifts only the ASCII letters a to z, whatever the locale; bytes of other characters pass
// unchanged.
constexpr char UpperChar(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c; }

// Has to fold case exactly as KeyHash does: two texts equal here must hash alike, or a search
// would start in the wrong place and miss.
inline bool SameAnyCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    // Most files spell a key as the program writes it.
    if (a == b) return true;
    for (size_t i = 0; i < a.size(); ++i)
        if (UpperChar(a[i]) != UpperChar(b[i])) return false;
    return true;
}

// A key's slot, the same in any case: its length and three of its letters
// tell the keys of the list apart well enough, and cost a few instructions
// where a hash of every letter would cost a line's worth.
inline size_t KeyHash(std::string_view t) {
    const size_t n = t.size();
    // An empty text has no letter to sample, and n - 1 would wrap round to a huge index.
    if (n == 0) return 0;
    // The step through unsigned char keeps bytes above 127 from turning into huge sign-extended
    // values.
    const auto c = [&](size_t i) {
        return static_cast<size_t>(static_cast<unsigned char>(UpperChar(t[i])));
    };
    // The letters are taken from the start, the end, the middle and a third of the way in: "KISO"
    // gives K, O, S and I. In a text of one character all of these are the same letter. The
    // products may wrap, which is well defined for size_t.
    return n * 0x9E3779B1u ^ c(0) * 0x85EBCA77u ^ c(n - 1) * 0xC2B2AE3Du ^ c(n / 2) * 0x27D4EB2Fu ^
           c((n - 1) / 3) * 0x165667B1u;
}

// Open addressing over the list: each slot holds an entry's index + 1.
// The first entry of a text holds it, as the first of a map's emplaces
// would. Sized for the list: at most half its slots taken, so that every
// search meets an empty one.
class KeyTable {
public:
    // The size is a power of two so that masking can replace a division: 100 entries ask for 200
    // slots and get 256, with mask 255. Even an empty list gets 16.
    explicit KeyTable(size_t entries)
        : mask_(std::bit_ceil(std::max<size_t>(2 * entries, 16)) - 1), slots_(mask_ + 1, 0) {}
    // Stores a position, not a copy, so the same list must be passed to Find later. Since i + 1
    // has to fit into 16 bits, the list must stay below 65535 entries.
    template <class Same>
    void Add(const std::vector<FileKeyInfo>& list, uint16_t i, Same same) {
        size_t s = KeyHash(list[i].text) & mask_;
        // Steps to the next slot on a collision, wrapping at the end through the mask. An equal
        // text met on the way ends the call and leaves the earlier entry in place.
        for (; slots_[s] != 0; s = (s + 1) & mask_)
            if (same(list[slots_[s] - 1u].text, list[i].text)) return;
        slots_[s] = static_cast<uint16_t>(i + 1);
    }
    // Follows the same path as Add and gives up at the first empty slot, returning null. The
    // pointer returned leads into the caller's list and lasts as long as that list's storage.
    template <class Same>
    const FileKeyInfo* Find(const std::vector<FileKeyInfo>& list, std::string_view text,
                            Same same) const {
        for (size_t s = KeyHash(text) & mask_; slots_[s] != 0; s = (s + 1) & mask_)
            if (same(list[slots_[s] - 1u].text, text)) return &list[slots_[s] - 1u];
        return nullptr;
    }

private:
    // Must be declared before slots_, because members are initialised in this order and the size
    // of slots_ is computed from the mask.
    size_t mask_;
    // Position in the list plus 1; 0 means empty, which is why the stored positions are shifted.
    std::vector<uint16_t> slots_;
};

// A table has to be filled and searched with the same comparison; exact goes with this one and
// upper with the next.
constexpr auto kSameExact = [](std::string_view a, std::string_view b) { return a == b; };
constexpr auto kSameAnyCase = [](std::string_view a, std::string_view b) {
    return SameAnyCase(a, b);
};

// The list together with the ways into it. The hash tables and byKey hold positions rather than
// pointers, so they remain right when the whole struct is moved.
struct KeyIndex {
    std::vector<FileKeyInfo> list;
    std::vector<std::string> names;  // owns the member keys' texts
    // Both tables start as small placeholders and are replaced in Index() once the length of the
    // list is known, since a KeyTable cannot grow.
    KeyTable exact{0};
    KeyTable upper{0};
    // Indexed by the value of a FileKey; SIZE_MAX stands for a key without an entry of its own.
    std::vector<size_t> byKey;
};

const KeyIndex& Index() {
    // A function-local static is built once, on the first call, and C++ makes other threads wait
    // until that is done.
    static const KeyIndex index = [] {
        KeyIndex x;
        // Each entry says whose reader takes it.
        const auto add = [&x](const auto& part, FileKeyPart reader) {
            // Each entry is copied, so the reader can be set without touching the constant tables.
            for (FileKeyInfo e : part) {
                e.part = reader;
                x.list.push_back(e);
            }
        };
        // The order matters for a repeated text: the hash tables keep the first entry, so a
        // general key wins over a section key, and both win over a member key.
        add(kGeneral, FileKeyPart::kGeneral);
        add(kSections, FileKeyPart::kSections);
        add(kMemberPart, FileKeyPart::kMembers);
        // Stable texts for the member keys before any view of them is taken.
        x.names.reserve(2 * std::size(kSectionOrder));
        for (MemberKind k : kSectionOrder) {
            const std::string name = MemberKindInfoOf(k).key;
            // The entry below keeps a view of this string. The reserved room covers two names per
            // kind, so the push never reallocates; if it did, short strings stored inside the
            // string object would move and leave the views dangling.
            x.names.push_back(name + "-F");
            // A polygon record holds its storey and number, seven corners
            // of three values and the rest; a plain one twelve values.
            const int16_t values = IsPolygonKind(k) ? 33 : 12;
            // For a polygon the 33 values are 2 + 7 * 3 + 10. Both limits are -1, so CountFits
            // does not enforce the 33 or the 12.
            x.list.push_back(FileKeyInfo{x.names.back(), K::kMemberRecord, FileKeyPart::kMembers, k,
                                         0, values, -1, -1});
            if (k == kind::kZoning) continue;  // ZONINGDIM is a general key
            x.names.push_back(name + "DIM");
            x.list.push_back(
                FileKeyInfo{x.names.back(), K::kMemberDim, FileKeyPart::kMembers, k, 0, 1, -1, -1});
        }
        // The loop below writes to byKey without a range check, so kMemberDim has to stay the
        // highest FileKey value.
        x.byKey.assign(static_cast<size_t>(K::kMemberDim) + 1, SIZE_MAX);
        // Made only now because the table size follows from the finished list.
        x.exact = KeyTable(x.list.size());
        x.upper = KeyTable(x.list.size());
        for (size_t i = 0; i < x.list.size(); ++i) {
            const FileKeyInfo& e = x.list[i];
            x.exact.Add(x.list, static_cast<uint16_t>(i), kSameExact);
            x.upper.Add(x.list, static_cast<uint16_t>(i), kSameAnyCase);
            // Generated keys share kMemberRecord or kMemberDim among many kinds, so no single
            // position could stand for them. They stay at SIZE_MAX, and FileKeyOf gives its empty
            // entry for both.
            if (e.kind == 0) x.byKey[static_cast<size_t>(e.key)] = i;
        }
        // Returning x at most moves its vectors, which hands over their buffers, so the views into
        // names still point at the same characters.
        return x;
    }();
    return index;
}

}  // namespace

const std::vector<FileKeyInfo>& FileKeyList() {
    static const std::vector<FileKeyInfo>& list = Index().list;
    return list;
}

// Works by address, not by content: a copy of an entry, or the fallback entry of FileKeyOf, gives
// SIZE_MAX.
size_t FileKeyPlace(const FileKeyInfo& key) {
    const std::vector<FileKeyInfo>& list = FileKeyList();
    // Pointers into different objects are ordered by std::less alone.
    const std::less<> before;
    if (list.empty() || before(&key, list.data()) || !before(&key, list.data() + list.size()))
        return SIZE_MAX;
    // Subtracting the pointers is defined only within one array, which the test above has
    // established.
    return static_cast<size_t>(&key - list.data());
}

const FileKeyInfo* FileKeyExact(std::string_view text) {
    static const KeyIndex& x = Index();  // found once: the lookup runs line after line
    return x.exact.Find(x.list, text, kSameExact);
}

// Finds "Version" for "version", where FileKeyExact returns null.
const FileKeyInfo* FileKeyAnyCase(std::string_view text) {
    static const KeyIndex& x = Index();
    return x.upper.Find(x.list, text, kSameAnyCase);
}

// Never fails: a value out of range or a key without an entry gives a default-built static entry,
// so the reference stays valid either way.
const FileKeyInfo& FileKeyOf(FileKey key) {
    static const FileKeyInfo none;
    const KeyIndex& x = Index();
    const size_t k = static_cast<size_t>(key);
    return k < x.byKey.size() && x.byKey[k] != SIZE_MAX ? x.list[x.byKey[k]] : none;
}

// Gives the kinds in the same order as their generated keys stand in the list.
const std::vector<MemberKind>& MemberSectionKinds() {
    static const std::vector<MemberKind> kinds(std::begin(kSectionOrder), std::end(kSectionOrder));
    return kinds;
}

}  // namespace zel
