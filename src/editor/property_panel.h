// The property panel of the main window (the frame fraPos(0) under the
// member list): five property fields txtProperty(0..4) with their labels
// lblProperty(0..4), the specification list lstProperty with the
// information label lblGird laid over it, the species, width and depth
// lists of fraWood (also the diaphragm lists), the mixed-structure beam
// list, the room list, the ridge options and the two buttons. Its state
// lives in CadIn::ui under those names; the rules are the routines below.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "editor/window_link.h"

namespace zel {

class CadIn;

// What the panel keeps besides the controls.
struct PropertyPanelState {
    // One message per field; a check that refuses a value leaves its
    // message in the slot of the field it reports on.
    std::array<std::string, 5> messages;
    // Index + 1 of the field that last had the focus (0 none).
    int16_t focusedField = 0;
    // The window puts the focus into a field (a check corrected another
    // field than the one being left).
    WindowLink<void(int16_t field)> focus;

    bool operator==(const PropertyPanelState&) const = default;
};

// The kind and level the panel works on, and the project facts its rules
// read.
struct PanelContext {
    int16_t kind = 0;   // the current kind
    int16_t level = 0;  // the shown level
    int16_t storeys = 0;
    int16_t firstWood = 1;    // first timber storey (2 over a concrete first storey)
    bool mixed = false;       // mixed structure
    bool mix2 = false;        // second floor of a mixed structure is wooden
    bool spec = false;        // types 2 and 4: specification numbers
    bool zoneLevels = false;  // zoning by floor levels
    bool topStorey() const { return level == storeys; }
    // The storey height of a level: storeys 1..3, 0 above the storey count.
    float StoreyHeight(int lv) const;
    float height() const { return StoreyHeight(level); }
};
PanelContext PanelNow(const CadIn& w);

// The lists the property frame's caption counts.
struct PanelListState {
    bool propertyVisible = false;
    std::vector<std::string> propertyLines;
    bool speciesVisible = false, speciesEnabled = false;
    int16_t speciesCount = 0;
    bool mixBeamVisible = false;
    int16_t mixBeamCount = 0;
};
PanelListState PanelLists(const CadIn& w);

// ---- the fields ----
std::string FieldName(int k);  // "txtProperty(k)"
std::string LabelName(int k);  // "lblProperty(k)"
const std::string& FieldText(const CadIn& w, int k);
// The number a field holds (its leading number; 0 for none).
float FieldValue(const CadIn& w, int k);
void FieldSet(CadIn& w, int k, const std::string& text);
bool FieldShown(const CadIn& w, int k);
const std::string& LabelCaption(const CadIn& w, int k);

// ---- captions and set-up ----
// The captions of the current kind and level into the labels, fields
// 0..n shown and emptied (also called PropertyFieldsShow).
void PropFieldsLayout(CadIn& w, int16_t n, const std::array<std::string, 5>& captions);
// Empties the five fields (also called PropertyTextsClear).
void PropFieldsClear(CadIn& w);
// The captions of the current kind and level.
void PropertyLabelSet(CadIn& w);
// The whole panel after a change of kind, level, application or project.
void PropertyPanelSet(CadIn& w);
// Fills lstProperty from the project's specification lists.
void PropertySet(CadIn& w);
// A specification was chosen in lstProperty.
void lstProperty_Click(CadIn& w);
// The number of species of the species list (0 when it is not filled).
int16_t SpeciesCount(const CadIn& w);
// Chooses the first entry of a list whose text equals the value (both
// trimmed); nothing changes when none does.
void ListValueSelectIn(CadIn& w, const std::string& list, const std::string& value);

// ---- checks ----
// 1 when the value of field index is refused (its message in a slot).
int16_t PropCheck(CadIn& w, int16_t index, float v);
int16_t PropertyCheckA(CadIn& w, float v);  // field 0 (also PropCheck0)
int16_t PropertyCheckB(CadIn& w, float v);  // field 1 (also PropCheck1)
int16_t PropertyCheckC(CadIn& w, float v);  // field 2 (also PropCheck2)
int16_t PropCheck3(CadIn& w, float v);      // field 3 (also PropertyCheckD)
int16_t PropCheck4(CadIn& w, float v);      // field 4 (also PropertyCheckE)
// The inclination rule on a horizontal offset d over a rise h: the
// message when the frame is less steep than 60 degrees, else "" (also
// InclineCheckText); wall 1 ends it as a wall's ("屋根とする)").
std::string KeisyaAngleMsg(float d, float h, bool wall);
// h / tan 60° when the offset is too large, else 0 (also InclineLimitGet).
float KeisyaOffsetMax(float d, float h);
// The run of an inclined bearing wall: the storey height plus its
// storey-height difference.
float InclineRise(const CadIn& w, float heightDifference);
// Checks of every shown field and the geometric rules against the member
// of the row; the messages, "" when everything is accepted (also
// PropertyBulkCheck).
std::string PropertyPanelCheck(CadIn& w, int32_t row);

// ---- defaults, storing and initialisation ----
// Cantilever choice of the defaults: the mixed-structure beam or wood.
inline constexpr int16_t kChoiceMixed = 6;
inline constexpr int16_t kChoiceWood = 7;
// The default values F0..F4 of the current kind and level; 0 when there is
// nothing to initialise (also called DefaultPropertyGet).
int16_t PropertyDefaultGet(CadIn& w, std::array<float, 5>& f, int16_t choice);
// Stores the fields into a row and its member (kind 0: the current kind)
// (also called PropertyRowSet).
void PropertyRowWrite(CadIn& w, int32_t row, int16_t kind);
// One field into every selected row, every row with Shift (also called
// PropertyBulkOne).
void PropertyColumnSet(CadIn& w, int16_t field, int16_t shift);
// The defaults into every member of the kind at the level: mode 0 asks and
// sets all, modes 1 and 2 only the first value (mode 2 without refresh)
// (also called PropertyInit).
void PropertyInitialize(CadIn& w, int16_t mode, int16_t choice);

// ---- commands of the panel ----
void cmdProperty_Click(CadIn& w);
// A press on the property button; Shift toggles before the click.
void cmdProperty_MouseDown(CadIn& w, int16_t button, int16_t shift);
void cmdPropInit_Click(CadIn& w);
void cmdPropInit_MouseUp(CadIn& w, int16_t button, int16_t shift);
// Through-column setting of a column, brace direction of a bearing wall
// (also called PropertyToggle).
void PropToggle(CadIn& w);
void lblProperty_MouseDown(CadIn& w, int16_t index, int16_t button, int16_t shift);
// The fields into the first selected roof plane: mode -1 both, 0 the ridge
// list, 1 the direction (also called RoofPlaneRowWrite).
void RoofPlanePropertySet(CadIn& w, int16_t mode);
// One field into the selected roof planes (all with Shift).
void RoofPlaneBulkSet(CadIn& w, int16_t field, int16_t shift);
// The weight properties of every wall, floor, balcony and roof kind on
// every level, after an application change (also WeightPropertiesInit).
void WeightPropInit(CadIn& w);
// The largest species number of the beams or cantilevers of the level, 1
// when none is set; 0 for other kinds or without a project.
int16_t GirdWoodNoMax(const CadIn& w);

// ---- field and list events ----
// Leaving a field: true when its value is accepted; a refused value shows
// the slot's message titled with the label's caption.
bool txtProperty_Validate(CadIn& w, int16_t index);
void txtProperty_GotFocus(CadIn& w, int16_t index);
// Entry i (from 0) chosen in one of the pick lists.
void lstWoodName_Click(CadIn& w, int index);
void lstGB_Click(CadIn& w, int index);
void lstGH_Click(CadIn& w, int index);
void lstMixGerd_Click(CadIn& w, int index);
void cmbRoom_Click(CadIn& w, int index);
void chkColmDel_Click(CadIn& w, int16_t index);

// ---- help lines and hints ----
void cmdProperty_MouseMove(CadIn& w);
void cmdPropInit_MouseMove(CadIn& w);
void lblProperty_MouseMove(CadIn& w, int16_t index);
// The pointer over entry i (from 0) of a pick list; -1 for none.
void lstWoodName_MouseMove(CadIn& w, int entry);
void lstGB_MouseMove(CadIn& w, int entry);
void lstGH_MouseMove(CadIn& w, int entry);
void lstMixGerd_MouseMove(CadIn& w, int entry);
void optNews_MouseMove(CadIn& w, int16_t index);
void chkColmDel_MouseMove(CadIn& w, int16_t index);
// The hint of a field for the current kind and level.
void txtProperty_MouseMove(CadIn& w, int16_t index);
// The hint of entry i (from 1) of lstProperty; nothing beyond the last.
void lstProperty_MouseMove(CadIn& w, int entry);

}  // namespace zel
