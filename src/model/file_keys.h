// The keys of the project data file that its readers take, in one list:
// every reader looks a line's key up here and acts on the FileKey it gets,
// so a key no entry names is taken by none of them. The data check walks
// the field rules of document/file_field_rules.h over this same list.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "model/records.h"

namespace zel {

enum class FileKey : int16_t {
    kNone,
    // The general part.
    kVqwood,
    kTopPage,
    kDataVersion,
    kColmVersion,
    kVersion,
    kDatabase,
    kXyBase,
    kStruct,
    kJyuntaika,
    kKokuji593,
    kHeight,
    kYane,
    kEZone,
    kWZone,
    kSZone,
    kKisoDim,
    kKisoDimBeta,
    kKisoCalc,
    kKiso,
    kKisoCs,
    kBarIndex,
    kEwall,
    kCalcHeight,
    kCalcEwall,
    kCalcEwall1,
    kCalcKanamono,
    kVtKanamono,
    kRank,
    kVtKanamonoComment,
    kBraceCount,
    kHinBraceCount,
    kSigutiCount,
    kBraceList,
    kHinBraceList,
    kSugutiList,
    kQuaterEwCheck,
    kCalcData,
    kCalcData1,
    kCalcDataGirdLoss,
    kHinCalcData,
    kHorizonCalc,
    kKaberituCalc,
    kHorizonCount,
    kHorizonList,
    kFile,
    kRoof,
    kFlor,
    kBalc,
    kWall,
    kInWall,
    kCeiling,
    kRcSg,
    kRcSc,
    kWLoad,
    kPLoad,
    kNote,
    kCalcComment,
    kWoodBui,
    kDodai,
    kEZoneSpecial,
    kEWeight,
    kZaiFinish,
    kEasyZh,
    kProjectTei,
    kDesigner,
    kOffice,
    kHouseAddress,
    kSnowComment,
    kKisoComment,
    kDoatuComment,
    kSuiatuComment,
    kEtcComment,
    kJikuData,
    kRogo,
    kMix2F,
    kMitukeXBmp,
    kMitukeYBmp,
    kRei46Out,
    kSkipFlor,
    kZoningDim,
    kRoomName,
    kZaiSujikaiHoukou,
    kMitukeCalc,
    // The calculation sections.
    kEJyuryou,
    kPlusWeight,
    kHoseiWeight,
    kHensinEpValue,
    kSujikaiValue,
    kEarthP,
    kEarthBetaX,
    kEarthBetaY,
    kWindCalcMode,
    kWindAx,
    kWindAy,
    kWindCx,
    kWindCy,
    kWindGx,
    kWindGy,
    kWindPx,
    kWindPy,
    kWindCalcType,
    kWindCalcAnsRei,
    kWindCalcAnsWind,
    kReiWind,
    kReiMitukeSiki,
    kRei46SnowJisin,
    kNeda,
    kNeda2,
    kNedaDelta,
    kTaruki,
    kTaruki2,
    kTarukiDelta,
    kTarukiSnow,
    kMoyaSnow,
    kMoya,
    kMoya2,
    kMoyaDelta,
    kVqColm,
    kVqColm2,
    kVqColm3,
    kVqColmNg,
    kVqColmKaiMat,
    kVqColmDodaiFmCheck,
    kVqColmGirdFmCheck,
    kVqGird,
    kVqGirdMinB,
    kVqGirdMinD,
    kVqGirdJyusyu,
    kVqGirdDelta,
    kVqGirdStressMinValue,
    kWindBeam,
    kKisoA,
    kKiso2,
    kKiso3,
    kKisoTm,
    kKisoSComment,
    kShd,
    kDodaiA,
    kFojoCalc,
    kMix1FOut,
    kSnow60Check,
    kStressOut,
    kWindZoneData,
    kSkipWindZoneData,
    kMitukeOption,
    kSkipWindReiAx,
    kSkipWindReiAy,
    kSkipWindReiSiki,
    kSkipPrint,
    kSkipMatagiCount,
    kZaiFuseJikuOut,
    // The member part.
    kCeilingHeights,
    kEwallUnit321,
    kEwallUnit,
    kModuleDim,
    kXModule,
    kYModule,
    kHojyoDim,
    kXHojyo,
    kYHojyo,
    kOffset,
    // A member record ("COLM-F") and the size of its store ("COLMDIM"),
    // one entry per kind.
    kMemberRecord,
    kMemberDim,
};

// The reader a key belongs to; the calculation sections' reader also takes
// some keys of the general part, and the member part's reader some too.
enum class FileKeyPart : int16_t { kGeneral, kSections, kMembers };

struct FileKeyInfo {
    std::string_view text;  // as the program writes it
    FileKey key = FileKey::kNone;
    FileKeyPart part = FileKeyPart::kGeneral;
    MemberKind kind = 0;  // of a member record or DIM line
    // The values a line holds for `n` storeys: perStorey * n + fields; a
    // list of any length has 0 and 0.
    int16_t perStorey = 0;
    int16_t fields = 0;
    // The count a reader refuses a line outside of (least < 0: none):
    // perStorey * n + least .. perStorey * n + most (most < 0: no limit).
    int16_t least = -1;
    int16_t most = -1;
    // The key's lines are rows of a list, each read in its turn; any other
    // key holds one line, which a second keyed line would overwrite.
    bool rows = false;

    // The values a line of a house of `storeys` storeys holds (0: any).
    int FieldCount(int storeys) const { return perStorey * storeys + fields; }
    // Whether a line of `count` values passes the reader's count rule.
    bool CountFits(size_t count, int storeys) const;
};

// Every key the readers take, with its field count: the general part, the
// calculation sections, the member part's own keys, then a record and a
// DIM line for each member kind in the order the member part is written.
const std::vector<FileKeyInfo>& FileKeyList();
// The place of an entry of that list in it, for tables kept beside it;
// SIZE_MAX for an entry made elsewhere.
size_t FileKeyPlace(const FileKeyInfo& key);

// The entry of a key as the file spells it; nullptr when no reader takes it.
const FileKeyInfo* FileKeyExact(std::string_view text);
// The same in any case (the general part compares keys in upper case).
const FileKeyInfo* FileKeyAnyCase(std::string_view text);
// The entry of a key that is not a member record or DIM line.
const FileKeyInfo& FileKeyOf(FileKey key);

// The member kinds the member part holds, in the order it writes them.
const std::vector<MemberKind>& MemberSectionKinds();

}  // namespace zel
