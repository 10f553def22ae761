// What the general-items dialog decides without a window: the commit of its
// tabs into the general items and the model, the height rules, the checks
// made when a tab is left, the unit weights derived on confirming, and the
// stores of the room-name and mixed-structure dialogs.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "model/model_reset.h"

namespace zel {

class ProjectData;
class VQdatabase;
class VQGene;
class VQLL;

// Tabs of the dialog.
enum GeneTab : int {
    kGeneTabGeneral = 0,
    kGeneTabScale = 1,
    kGeneTabSite = 2,
    kGeneTabFinish = 3,
    kGeneTabPolicy = 4,
    kGeneTabMaterial = 5,
    kGeneTabKiso = 6,
    kGeneTabAssume = 7,
    kGeneTabWeight = 8,
};

// The name a refused commit names the tab by ("規模構造" ...); "" outside 0..7.
std::string GeneTabName(int tab);
// The tab's name followed by "の設定でエラー".
std::string GeneTabRefusal(int tab);

// ---- tab 0: project name and cover texts ----
struct GeneCoverTab {
    std::string project;   // txtProject
    std::string memo;      // txtGene (0), CR LF line breaks
    std::string title;     // txtGene (1)
    std::string designer;  // txtGene (2), CR LF line breaks
    bool tei = true;       // "邸を付加"
};
// 1 accepted, 0 refused with its message. openType -1 (the open project)
// needs a project name; the caller has already rewritten it as the
// captions show it. An empty title is refused after it has been stored.
int16_t GeneCoverCommit(VQGene& g, const GeneCoverTab& t, int16_t openType);

// ---- tab 1: scale and heights ----
struct GeneScaleTab {
    std::string use;
    int storeyIndex = -1;  // -1: no entry selected
    int16_t mixKind = 0;   // the dialog's mixed-structure kind
    float module = 0;
    float gl = 0;
    std::array<float, 4> hei{};  // sill top, storeys 1..3
    float pitch = 0;
    bool lightRoof = true;
    float roofHeight = 0;
    bool taika = false;
};
// Writes the tab; 1 accepted, 0 refused ("階数を入力してください。").
// With openType -1 and walls on the plan, a changed eave height (against
// the one loaded) is told.
int16_t GeneScaleCommit(VQGene& g, const GeneScaleTab& t, int16_t openType, float nokiAsLoaded);

// The height rules run whenever a height changes. The heights of levels
// 0..storeys go into the model and the general items.
struct GeneHeightResult {
    int16_t refused = 0;  // 1: a storey height is 0, or the maximum height is above 13 m
    bool nokiShown = false;
    float noki = 0;         // eave height to show
    bool maxShown = false;  // false: the maximum-height field is emptied
    float maxHei = 0;
};
GeneHeightResult GeneHeightCheck(VQGene& g, int16_t storeys, const std::array<float, 4>& hei,
                                 float gl, bool taika);

// A stored module above 10 is millimetres.
float GeneModuleShown(float stored);

// ---- tab 2: site ----
// One entry of the seismic-zone list; entry 5 (index 4) is the special zone.
struct GeneZoneEntry {
    std::string name;
    float factor = 0;
};
// The database's seismic zones; none (no database, or an empty list) is
// told with "地震地域ﾃﾞｰﾀがありません。ﾃﾞｰﾀﾍﾞｰｽをﾁｪｯｸください。".
std::vector<GeneZoneEntry> GeneZoneTable(VQdatabase* db);
struct GeneSiteTab {
    std::string address;
    float co = 0;
    int zoneIndex = -1;  // -1: none selected
    std::string zoneText;
    bool soft = false;
    std::string groundName;
    float softFactor = 1;
    int roughIndex = -1;
    std::string roughText;
    int voIndex = -1;
    float wo = 0;
    bool snowInWeight = false;  // "積雪荷重を地震重量に考慮する"
    bool snowInDesign = false;  // "断面算定に積雪を考慮する"
    bool heavySnow = false;     // "多雪地域"
    float snowH = 0, snowW = 0, snowL = 0, snowS = 0, snowRoof = 0;
};
// Writes the tab (never refuses); the zone factor of every entry but the
// special zone (index 4) comes from the zone table.
int16_t GeneSiteCommit(ProjectData& doc, const GeneSiteTab& t,
                       const std::vector<GeneZoneEntry>& zones);
// The check made when tab 2 is left: 0 passes, 1 no snow load (depth or
// unit weight 0) with snow in the seismic weight, 2 a heavy-snow share
// refused.
int GeneSiteLeaveCheck(const GeneSiteTab& t);
// The entry of the wind-speed list ("30" .. "46") shown for a stored
// speed; entry 2 ("34") outside [30, 46].
int GeneVoEntry(float vo);
// Value of an entry of the wind-speed list; entry 2 ("34") for none.
float GeneVoOfEntry(int index);

// ---- tab 7 (part): eccentricity switches into the design conditions ----
void GeneHensinCommit(ProjectData& doc, const std::array<bool, 4>& boxes);

// ---- exit ----
// The seismic unit weights taken from row 1 of each finish list (with the
// seismic live load of the row's live-load entry); a list without rows
// leaves its weight alone.
void GeneEndWeights(VQGene& g, const VQLL& ll);
// The model's shared values as the general items hold them.
GeneValues GeneValuesOf(VQGene& g);

// ---- room names and mixed structure ----
// The room names of the general items, in order.
std::vector<std::string> RoomNamesOf(const VQGene& g);
// Stores the names joined by ","; an empty list stores nothing. false when
// a name holds a comma (nothing is stored).
bool RoomListStore(VQGene& g, const std::vector<std::string>& names);
// "設定終了" of the mixed-structure dialog: option index -1 none, 0 steel,
// 1 RC; second floor 0 slab, 1 timber.
void MixStructStore(VQGene& g, int kouzouOption, int floorOption, bool kokuji593);

}  // namespace zel
