/*
 * Moves a settings object's tables into the dialog's plain struct and back. Colours, line names
 * and member codes count from 1 in the object and from 0 in the struct, so both directions shift
 * the index; block names count from 0 on both sides. Writing back carries on after a refusal and
 * only reports it at the end, so the values already taken stay in the object.
 */
#include "cad/dxf_dialog.h"

#include <algorithm>
#include <cctype>

#include "cad/vqdxf.h"
#include "platform/platform.h"

namespace zel {

namespace {
std::string Upper(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return s;
}
}  // namespace

bool GetDXF(const VQDxf& dxf, DxfDialogState& state) {
    state.colors.clear();
    const int colours = std::min<int>(dxf.ColorCount(), DxfDialogState::kMaxColours);
    for (int i = 1; i <= colours; ++i) state.colors.push_back(dxf.Color(i));
    if (dxf.LineCount() == 0) {
        MsgBox("線種が不明");
        return false;
    }
    for (size_t i = 0; i < state.lineNames.size(); ++i)
        state.lineNames[i] = dxf.LineName(static_cast<int>(i) + 1);
    for (int k = 1; k <= VQDxf::kMemberLineCount; ++k)
        state.memberLine[static_cast<size_t>(k - 1)] = dxf.MemberLine(k);
    state.layerName = dxf.LayerName();
    for (int i = 0; i < 3; ++i) state.blockNames[static_cast<size_t>(i)] = dxf.BlockName(i);
    state.styleFile = dxf.StyleFileName();
    state.ltypeFile = dxf.LtypeFileName();
    state.blocksStyleFile = dxf.BlocksStyleFileName();
    return true;
}

bool SetDXF(VQDxf& dxf, const DxfDialogState& state) {
    bool ok = true;
    for (size_t i = 0; i < state.colors.size(); ++i)
        dxf.Color(static_cast<int>(i) + 1, state.colors[i]);
    for (size_t i = 0; i < state.lineNames.size(); ++i) {
        // A name the settings file could not hold again.
        const std::string& name = state.lineNames[i];
        // The object keeps its old name in either case; an empty box is a failure only for a line
        // type the object really has.
        if (name.empty() || name.find(',') != std::string::npos) {
            if (static_cast<int>(i) < dxf.LineCount()) ok = false;
            continue;
        }
        dxf.LineName(static_cast<int>(i) + 1, name);
    }
    // The reset comes before the new codes, and a code of 0 is skipped, so such a kind keeps what
    // the reset gave it.
    dxf.MemberLineReSet();
    for (int k = 1; k <= VQDxf::kMemberLineCount; ++k) {
        const int16_t code = state.memberLine[static_cast<size_t>(k - 1)];
        if (code == 0) continue;
        dxf.MemberLine(k, code);
        // Reading the value back is how a refusal shows.
        if (dxf.MemberLine(k) != code) ok = false;
    }
    const std::string layer = Upper(state.layerName);
    dxf.LayerName(layer);
    if (dxf.LayerName() != layer) ok = false;
    for (int i = 0; i < 3; ++i) dxf.BlockName(i, Upper(state.blockNames[static_cast<size_t>(i)]));
    dxf.BlocksStyleFileName(state.blocksStyleFile);
    dxf.StyleFileName(state.styleFile);
    dxf.LtypeFileName(state.ltypeFile);
    dxf.ClmFlag(1);
    return ok;
}

}  // namespace zel
