/*
 * Gives the WallCalcLinks queries on wind and column loads fixed answers with no calculation
 * behind them: zero forces, loads and calculation type, empty texts, and -1 from WindCalc. None of
 * them reads its arguments or touches any state.
 */
#include "walls/pending_walls.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "common/apptype.h"
#include "common/numrules.h"
#include "model/cadfunc.h"
#include "model/model_store.h"
#include "model/wooddata.h"
#include "project/project_data.h"
#include "project/vqgene.h"
#include "walls/wall_links.h"

namespace zel {

// ---- answers of objects whose calculation has not landed -------------------

float WallCalcLinks::WindGx(int16_t) { return 0; }
float WallCalcLinks::WindGy(int16_t) { return 0; }
int16_t WallCalcLinks::WindCalcType() { return 0; }
std::string WallCalcLinks::WindDataCheck2() { return ""; }
int16_t WallCalcLinks::WindCalc() { return -1; }
void WallCalcLinks::MitukeModelMake() {}
int32_t WallCalcLinks::ColumnLoadTotal(int16_t) { return 0; }
std::string WallCalcLinks::WindForceCalc(int16_t, int16_t) { return ""; }

}  // namespace zel
