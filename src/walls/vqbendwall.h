// Bearing walls standing on beams: which walls of an upper storey do not stand
// on a wall or column below at both ends, the beams that carry them, the beam
// model of each group of walls, and the stiffness reduction factor of every
// such wall with its report chapter. Owned by the project document (types 2
// and 4); nothing here is saved, everything is recomputed from the model.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "model/member_lookup.h"
#include "model/records.h"
#include "project/project_data.h"

namespace zel {

class VQEJiku;
class VqPrint;
class WallCalcLinks;

// A wall reference: n a bearing wall, -n a quasi-bearing wall.
using WallRef = int32_t;

// Beams carrying one wall: up to two GirdRef values.
using BendBeamList = std::vector<GirdRef>;

// The end of a primary beam resting on another beam (a secondary beam).
struct BendSubBeam {
    float span = 0;     // m; 0 none
    float pos = 0;      // the primary beam's end on it, m
    double ei = 0;      // N·cm²
    int16_t canti = 0;  // 2 a cantilever
    float back = 0;     // back span of a cantilever, m
    double backEi = 0;
    std::string text;
};

// The primary beam of a group as the deflection formulas take it.
struct BendSpanData {
    int16_t spanCase = 0;  // 0 simple, 1 two simple spans, 2 cantilever first, 3 back span first
    float l1 = 0, l2 = 0;  // m
    double ei1 = 0, ei2 = 0;
    BendSubBeam left, right;
};

// Column-force points of a group.
struct BendForces {
    std::vector<float> pos;      // m from the first support; index 0 unused
    std::vector<int32_t> plus;   // N, positive loading
    std::vector<int32_t> minus;  // N, reverse loading
    std::vector<int16_t> owner;  // group member of the point
    std::vector<int16_t> first;  // per group member (1-based): its start point
    std::vector<std::string> textPlus, textMinus;
    int Count() const { return static_cast<int>(pos.size()) - 1; }
};

// E·I × deflection (N·cm³) at x of a simple beam of span l with a force p at
// a from the left support; lengths in cm.
double SimpleBeamDelta(double l, double p, double a, double x);

class VQBendWall {
public:
    explicit VQBendWall(ProjectData* owner = nullptr);

    void JikuLink(VQEJiku* jiku) { jiku_ = jiku; }
    void Links(WallCalcLinks* links) { links_ = links; }

    // 1 ready; 2 no wall needs a reduction; 0 storeys without (quasi-)walls;
    // -1 beams missing or the collection failed; -2 support findings.
    int16_t BendDataCheck();
    // Number of walls on beams; negated when the supporting-beam search failed.
    int16_t BendEwallSet();
    // Number of supporting beams; negated with findings.
    int16_t BendWallGird();
    bool SortBendGird();
    bool SortBendWall();
    int16_t BendWallCount() const { return wallCount_; }
    // 0 the dialog may open; 1 nothing to reduce or input findings; -1..-3
    // from the data check 0..-2; -4 walls collected with a failure.
    int16_t CalcBendClick();
    int16_t BendWallKai(int16_t i) const;
    int32_t BendWallNo(int16_t i) const;
    int32_t BendPWallNo(int16_t i) const;
    int16_t BendGirdCount() const { return girdCount_; }
    int16_t BendGirdKai(int16_t i) const;
    GirdRef BendGirdNo(int16_t i) const;
    void BendWallInit();
    // Print flag 0 computes only; negative opens a job "曲げの影響"; positive
    // continues the report. 1 without printing, else the page count; 0 when
    // the job could not be opened.
    int32_t BendEWallCalc(int16_t printFlag, intptr_t hWnd, std::string title,
                          const std::string& subtitle);
    // Stored factor of entry i; direction 1 positive, 2 reverse.
    float EwallValue(int16_t i, int16_t direction);
    // Factor to apply to a wall; 1 when it is not on a beam.
    float EWallNoValue(int16_t storey, WallRef wall, int16_t direction);
    int16_t BendGirdIndex(int16_t storey, GirdRef ref) const;
    std::string BendSuportCheck();

    // ---- steps of the beam model and the factor, public for their tests ----
    int16_t BendWallGirdList(int16_t storey, int16_t entry, BendBeamList& beams);
    int32_t BendGirdSupport(GirdRef ref, int16_t storey);
    int32_t BendSupportSet(int16_t storey, const BendBeamList& beams,
                           std::vector<SpanPointRec>& points, int32_t& leftCanti,
                           int32_t& rightCanti);
    // Group members are list indexes of the walls on beams.
    int32_t BendSupportTrim(std::vector<int16_t>& group, std::vector<SpanPointRec>& points);
    int16_t BendWallGroupNext(std::vector<int16_t>& group, BendBeamList& beams, int16_t& kind);
    int32_t HikaeGirdGet(int16_t storey, const MemberRec& canti, int16_t direction);
    float HikaeSpanGet(const MemberRec& canti, GirdRef back, int16_t storey);
    // Without end points (all 0) the beam's own.
    double GirdEIGet(int16_t storey, GirdRef ref, float x1, float y1, float x2, float y2,
                     std::string& text);
    double GirdSpanEIGet(int16_t storey, const BendBeamList& beams,
                         const std::vector<SpanPointRec>& points, std::string& text, double& ei2);
    // The secondary beam under an end point (m); 0 when none.
    float SubGirdCalc(int16_t storey, float drawX, float drawY, const SpanPointRec& end, float& pos,
                      double& ei, std::string& text, const std::string& caption, int16_t printFlag);
    // Multipliers (m+, m-) and reduction factors of a wall entry; 0 when both
    // multipliers are 0.
    int16_t EwallBairituBoth(int16_t storey, int32_t wall, int32_t quasi, float& mPlus,
                             float& mMinus, float& rPlus, float& rMinus);
    int32_t EwallAxialForce(int16_t storey, const std::vector<int16_t>& group,
                            const std::vector<SpanPointRec>& points, BendForces& f);
    int16_t DeltaOCalc(const std::vector<int16_t>& group, int16_t direction);
    // Deflections of the primary beam at the force points (index 1..n), the
    // text and the end reactions.
    void GirdDeltaCalc(const BendSpanData& d, const BendForces& f, bool reverse,
                       std::vector<double>& delta, std::string& text, int32_t& r1, int32_t& r2);
    int16_t BendFactorCalc(const BendSpanData& d, const BendForces& f,
                           const std::vector<int16_t>& group, std::string& text);
    bool OneSidedBraces() const { return oneSided_ != 0; }
    const MemberRec& WallEntry(int16_t i) const { return walls_[static_cast<size_t>(i)]; }
    // The factor-table row of entry i (p1 positive, p2 reverse).
    MemberRec& FactorEntry(int16_t i) { return factors_[static_cast<size_t>(i)]; }

private:
    struct Engine;
    int16_t UseQuasi() const { return quasiUse_; }
    bool EndSupported(int16_t storey, float h, float x, float y) const;
    bool WallRecord(int16_t entry, MemberRec& w) const;  // the wall or quasi-wall of an entry
    MemberRec EntryEnds(int16_t entry) const;            // its segment (quasi-wall ends first)
    std::string BendGirdRegist(int16_t storey, GirdRef ref, int32_t wall, int32_t quasi);
    void MarkInvalid(int16_t entry);
    void Switches();
    void PrintHead(VqPrint& p, const std::string& title, const std::string& subtitle);
    std::string BendCommentText() const;
    float BendGirdFigure(VqPrint* p, int16_t storey, const std::vector<int16_t>& group,
                         const BendBeamList& beams, const std::vector<SpanPointRec>& points,
                         const BendForces& f);
    std::string AxialForceText(const BendForces& f) const;
    void DrawSubBeam(float x, float y, float span, float pos, const std::string& caption,
                     float back);
    double WallHeight(int16_t storey, int16_t entry) const;

    ProjectData* owner_;
    VQEJiku* jiku_ = nullptr;
    WallCalcLinks* links_ = nullptr;
    std::vector<MemberRec> walls_{1};  // entry 1.. (index 0 unused)
    std::vector<MemberRec> girds_{1};
    std::vector<MemberRec> factors_{1};  // p1 positive, p2 reverse
    int16_t wallCount_ = -1;
    int16_t girdCount_ = 0;
    int16_t calculated_ = 0;
    int16_t quasiOn_ = 0, spandrelOn_ = 0, quasiUse_ = 0;
    int16_t firstStorey_ = 2;
    int16_t oneSided_ = 0, lath_ = 0, heightDiff_ = 0;
};

}  // namespace zel
