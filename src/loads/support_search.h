// Support search of the load tracing: the points where a beam, cantilever,
// purlin or mixed-structure beam is itself carried, as the one shared
// support list (the model's span-point table, entry 1 first), sorted along
// the member; and the members that carry a load panel or segment.
//
// The support list is overwritten by every search: use it before starting
// the next one.
#pragma once

#include <cstdint>
#include <vector>

#include "loads/work_files.h"
#include "model/records.h"

namespace zel {

// Support kinds of the list entries.
namespace support {
inline constexpr int16_t kNone = 0;
inline constexpr int16_t kColumn = 1;
inline constexpr int16_t kBeam = 2;
inline constexpr int16_t kCantilever = 3;
inline constexpr int16_t kStrut = 12;
inline constexpr int16_t kPurlin = 13;
inline constexpr int16_t kRcColumn = 15;
inline constexpr int16_t kRcBeam = 16;
}  // namespace support

// The shared support list: entry n (from 1) of the span-point table.
std::vector<SupportPoint>& SupportList();
// Back to n entries of (0, 0, kind 0, number 0).
void SupportListReset(int32_t n = 2);
// Entry n (from 1); an empty entry beyond the list.
SupportPoint SupportEntry(int32_t n);
// Used entries after a search (x neither 0 nor 9999).
int32_t SupportCount();

// Fills the support list for a member of the kind (2 beam, 3 cantilever,
// 13 purlin, 16 mixed-structure beam). A beam reference below 0 is a
// cantilever; a mixed-structure reference below 1000 is raised by 1000.
void SupportPointsCollect(int16_t kind, int32_t& ref, int16_t level, float offset = 0);

// Appends the supports of beam n of the level after `start` entries: the
// columns under it, the beams and cantilevers its ends rest on. The list's
// count, 0 when nothing was appended.
int32_t GirdSupportPoints(int32_t n, int16_t level, int32_t start);
// Appends the mixed-structure supports of a level-2 member (cantilever for
// a negative reference, beam up to 1000, RC beam above). The count; 0 with
// the list reset to one empty entry when there is none at all.
int32_t MixGirdSupportPoints(int32_t ref, int32_t start);
// Timber supports, completed on level 2 by the mixed-structure ones.
int32_t GirdSupportPointsMix(int32_t ref, int16_t level);
// The one member carrying the cantilever's fixed end, as the only entry.
bool CantiSupportPoint(int32_t n, int16_t level);
// Struts, purlins and the cantilever carrying purlin n.
void PurlinSupportPoints(int32_t n, int16_t level);

// -1, 3 or 6 when the member carries the load segment or panel, else 0.
int16_t PanelSupportTest(const MemberRec& member, const MemberRec& seg);

// The members carrying a panel (direction 3 or 4) or a line segment
// (direction 1, 2, 5, 6) of load kind k on the level. Slot s of the lists
// is index s - 1; empty lists are made two long. Mode 0 fills slot 1 (and
// slot 2 for the end of a segment), mode 1 one slot per support line, mode
// 2 the candidates on the line of the first. A filter of 13 or 3 looks at
// purlins, or purlins and cantilevers, only. 1 when a panel stopped at its
// first candidate, else the number found.
int32_t SupportSearch(const MemberRec& seg, int16_t k, int16_t level, std::vector<int32_t>& members,
                      std::vector<int16_t>& kinds, int16_t mode, int16_t filter);

// Keeps, of the roof panel's carrying members, those over the outermost wall
// lines of the storey below or along one of its walls; purlins stay. The
// number kept.
int32_t SupportListFilter(int16_t level, std::vector<int32_t>& members,
                          std::vector<int16_t>& kinds);

}  // namespace zel
