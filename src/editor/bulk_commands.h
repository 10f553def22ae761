// Commands that change many members at once: the whole-building move, the
// offset of the axis grid from the drawing origin, the axis spacing back to
// the module, and the heights of all walls or the levels of all ridges
// raised or lowered. Each takes a backup point and registers its command
// undo under its title.
#pragma once

#include <cstdint>

namespace zel {

class CadIn;

// "建物全体移動(&M)...": the move dialog; after a move the centroids of the
// seismic weights and of the wind loads are reset.
void HouseMoveCommand(CadIn& w);
// "ｵﾌｾｯﾄ変更(&O)...": the X and Y offsets asked in turn (at most three
// modules; a negative answer keeps that direction).
void OffsetChangeCommand(CadIn& w);
// "軸間をﾓｼﾞｭｰﾙに戻す(&C)".
void JikuModuleCommand(CadIn& w);
// "壁高さ一括変更(&W)": walls or inner walls of the shown level.
void WallHeightChangeCommand(CadIn& w);
// "棟ﾚﾍﾞﾙ一括変更(&H)": index 0 every roof level, 1 the shown level.
void MuneLevelChangeCommand(CadIn& w, int16_t index);

}  // namespace zel
