// What the project document answers to the wall-line calculation about its
// other calculation objects.
#pragma once

#include "walls/wall_links.h"

namespace zel {

// A forward declaration is enough, since the header only holds a reference to the document.
class VQdezeDado;

class DocumentWallLinks : public WallCalcLinks {
public:
    // The document must outlive this object; nothing is fetched from it until a link is called.
    explicit DocumentWallLinks(VQdezeDado& doc) : doc_(doc) {}
    void SetHorizonLine(int16_t slot, int16_t storey, int16_t direction, int16_t line,
                        const HorizonLineRec& rec) override;
    float WindGx(int16_t storey) override;
    float WindGy(int16_t storey) override;
    int16_t WindCalcType() override;
    std::string WindDataCheck2() override;
    int16_t WindCalc() override;
    void MitukeModelMake() override;
    // The implementation ignores flag and passes on mode alone.
    std::string WindForceCalc(int16_t mode, int16_t flag) override;
    void SetZoneWeight(int16_t storey, int16_t direction, int16_t record,
                       const ZoneWeightItem& item) override;
    float JyuusinX(int16_t storey) override;
    float JyuusinY(int16_t storey) override;
    // The implementation ignores fourCases, so both values give the same weight run.
    void EjuryoCalc(bool fourCases) override;
    int16_t BendDataCheck() override;
    void BendEWallCalc() override;
    float EWallNoValue(int16_t storey, int32_t wallRef, int16_t caseArg) override;
    float GirdZIReduction(int16_t storey, float x1, float y1, float x2, float y2, float depth,
                          int32_t ref, float& iFactor, std::string& text) override;
    void BendGirdAdd(float x1, float y1, float x2, float y2, int16_t storey, int32_t ref) override;

private:
    // Not owned. Calculation objects are looked up through it on each call, so one the document
    // creates or replaces later is picked up without rebuilding the links.
    VQdezeDado& doc_;
};

}  // namespace zel
