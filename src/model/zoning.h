// What the zones of an irregular or split-level plan share: mask tests, the
// current zone of a zone-wise calculation, zone levels of beams, columns and
// walls, the zone-check lists, the per-zone wind and projected-area store
// and the special-shape summary.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "common/hook.h"
#include "model/zone_assign.h"

namespace zel {

// Installs the zone numbering as the sort of kind 29 and the store reset of
// the model reset. Called once at start-up.
void ZoningInstall();

// ---- Masks and the current zone ---------------------------------------------

// False for 0, 1, 2, 4, 8 and 16; true for every other mask.
bool ZoneShared(int16_t mask);
// True without zoning or when the masks share a zone.
bool ZoneMaskMatch(int16_t a, int16_t b);
// True while no zone-wise calculation runs, or when the mask holds the
// current zone's bit.
bool InCurrentZone(int16_t mask);
void ZoneCurrentSet(int16_t zone);
int16_t ZoneTopStory();
void ZoneMaskClear();
// Members that bound zones, with their masks; their number (0 leaves out as it was).
int16_t ZoneMemberList(std::vector<MemberCode>& out);
// Members without a mask; their number.
int32_t ZoneUnsetList(std::vector<MemberCode>& out);
int32_t ZoneUnsetCount();

// ---- Zone levels (0 below zoning setting 2) ---------------------------------

// Zone number (1..5) of a mask: its lowest bit index + 1; 1 for mask 0.
int16_t MaskZoneNo(int16_t mask);

float ZoneGirdLevel(int16_t storey, int32_t girdRef);
float ZoneColmTopLevel(int16_t storey, int32_t colmNo);
float ZoneColmFootLevel(int16_t storey, int32_t colmNo, int16_t direction);
float ZoneGirdLevelPick(int16_t storey, int32_t& girdRef, int32_t wallRef, int16_t mode);
int32_t ZoneGirdJoinFind(int16_t storey, int32_t skip, const MemberRec& m);
float ZoneWallLevel(int16_t storey, int32_t wallRef);

// ---- Per-zone store ----------------------------------------------------------

struct ZoneStore {
    bool created = false;
    int16_t topStoreyMin = 0;                                // ZoneTopStoreyMin
    std::array<std::array<float, 6>, 4> reiWax{}, reiWay{};  // [storey 1..3][zone 1..5]
    std::array<std::string, 6> sikiX, sikiY;                 // [zone 1..5]
    std::array<std::vector<std::string>, 6> windLines;       // [zone 1..5], line 1 at 0
    std::array<int16_t, 6> windCount{};
    // [zone 0..5][direction 0..1][setting 0..1], all 1 when created.
    std::array<std::array<std::array<int16_t, 2>, 2>, 6> directionOptions{};
    // Check ratios [zone 1..5][direction 1 Y, 2 X][storey 1..3].
    std::array<std::array<std::array<float, 4>, 3>, 6> ratioMin{}, ratioMax{};
};
ZoneStore& Zones();

// The check-ratio tables of every zone anew: minima 1000, maxima 0; the
// lowest zone top storey is the storey count again.
void ZoneRatioReset();
// One check ratio of a storey and direction (1 Y, 2 X) for the current
// zone; only during a zone-wise run.
void ZoneRatioStore(int16_t storey, int16_t direction, float ratio);

void ZoneStoreInit();
void ZoneDataInit();
void SetZoneReiWax(int16_t storey, int16_t zone, float area);
void SetZoneReiWay(int16_t storey, int16_t zone, float area);
float GetZoneReiWax(int16_t storey, int16_t zone);
float GetZoneReiWay(int16_t storey, int16_t zone);
void SetZoneMitukeSikiX(int16_t zone, const std::string& text);
void SetZoneMitukeSikiY(int16_t zone, const std::string& text);
std::string GetZoneMitukeSikiX(int16_t zone);
std::string GetZoneMitukeSikiY(int16_t zone);
void ZoneWindLineAdd(int16_t zone, const std::string& text);
void ZoneWindLineClear(int16_t zone);
int16_t ZoneWindLineCount(int16_t zone);
std::string ZoneWindLineText(int16_t zone);
void ZoneReiAreaRead(std::string_view value, int16_t mode);
void ZoneReiSikiRead(std::string_view value);
void ZoneWindDataRead(std::string_view value);
// Appends the SKIPWIND_ZONEDATA lines; false (and a fatal message) on error.
bool ZoneWindDataSave(std::string& out);

// The special-shape summary text, title first; adds its warnings.
std::string SpecialShapeSummaryText();
// Prints it into the report; the report's page count.
int16_t SpecialShapeSummary();
// Prints a summary on the report's print engine under its bookmark and
// contents entry; the report's page count. The project document installs
// it whenever it sets the open one.
inline Hook<int16_t(const std::string& title, const std::string& text)> SummaryPrintHook{
    "SummaryPrintHook"};

}  // namespace zel
