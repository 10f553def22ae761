// The visible pieces: the walls, auxiliary walls and handrails of the
// projected-area model that show in an elevation, level by level and
// direction by direction. Of two overlapping pieces of one face the one in
// view stays; handrails are cut where a wall hides them. The Article 46
// areas count these pieces; making them also starts the wall items of the
// wind.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "horizontal/mituke_model.h"

namespace zel {

// Lists by level 1..4 and direction 1..2 (slot s at s - 1), all of one
// capacity; a slot is free when its Kind is 0 or above 11 (999 removed).
struct VisiblePieceState {
    std::array<std::array<std::vector<WindMitukeRec>, 3>, 5> lists;
    int32_t capacity = 0;
};
extern VisiblePieceState gVisiblePieces;

// The list of a level and direction; an empty list outside the table.
std::vector<WindMitukeRec>& VisiblePieceTable(int16_t level, int16_t direction);
// True for a slot in use.
inline bool VisiblePieceUsed(const WindMitukeRec& r) { return r.Kind > 0 && r.Kind <= 11; }

// While one is alive, VisiblePieceAdd meets only the pieces whose span
// meets the new one's and finds the first free slot through a heap; the
// lists change meanwhile only through the routines below.
class VisiblePieceFillScope {
public:
    VisiblePieceFillScope();
    ~VisiblePieceFillScope();
    VisiblePieceFillScope(const VisiblePieceFillScope&) = delete;
    VisiblePieceFillScope& operator=(const VisiblePieceFillScope&) = delete;

private:
    bool owner_ = false;
};

// Empties both tables, fills the visible pieces and makes the wall items;
// the wind-item count, 0 without a model.
int32_t VisiblePieceMake(bool simpleSections, int16_t firstStorey);
// Walls and auxiliary walls of one level, by their start along the elevation.
void LevelWallPiecesAdd(int16_t level, int16_t direction);
// Handrails of one level, cut by the walls of their face.
void LevelHandrailPiecesAdd(int16_t level, int16_t direction);
// Adds a model record unless a piece of its face already shows it.
void VisiblePieceAdd(const WindMitukeRec& p);
// 1 p stays out, -1 q gives way, 0 both stay.
int16_t VisiblePieceOverlap(const WindMitukeRec& p, const WindMitukeRec& q);
// 1 for an auxiliary wall lying on a temporary line of negative code (it
// serves only the figure).
int16_t AuxWallOnFigureLine(const WindMitukeRec& p);
// Cuts the handrail h by the wall w: the parts left in view go to the work
// list and h is removed; 0 when nothing is cut, else -1 (wall behind, with
// the flag) or 1.
int16_t HandrailWallClip(WindMitukeRec& w, WindMitukeRec& h, int16_t flag,
                         std::vector<WindMitukeRec>& work);
// 1 when a pair holding a roof line is to be clipped; may remove q.
int16_t RoofPieceCheck(WindMitukeRec& p, WindMitukeRec& q);
// Removes a handrail above level 1 lying wholly within [u1, u2]; 1 then.
int16_t HandrailHiddenRemove(int16_t level, int16_t direction, int32_t slot, float u1, float u2);

}  // namespace zel
