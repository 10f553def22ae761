/*
 * Edits a working copy of the frame line list, held both as separate entries and as one
 * comma-joined text. Loading fills the two together; adding and deleting change the entries, and
 * the text follows at the next join. JikuListApply is the step that writes the joined text back to
 * the project.
 */
#include "report/jiku_list.h"

#include <algorithm>

#include "cad/jiku_frame.h"
#include "common/numrules.h"
#include "document/vqdezedado.h"
#include "model/axis_coord.h"
#include "model/wooddata.h"
#include "project/vqgene.h"

namespace zel {

namespace {

void Sort(std::vector<std::string>& v) { std::sort(v.begin(), v.end()); }

std::string Joined(const std::vector<std::string>& v) {
    std::string t;
    for (const std::string& e : v) {
        if (!t.empty()) t += ",";
        t += e;
    }
    return t;
}

}  // namespace

std::string JikuListState::CountText() const {
    return "登録数： " + std::to_string(entries.size());
}

void JikuListSet(JikuListState& s, int16_t mode) {
    if (mode != 0) {
        s.text = GridLineList();
    } else if (VQdezeDado* doc = Document(); doc && doc->Gene()) {
        // Without a project the text from before is kept and split again.
        s.text = doc->Gene()->JikuData();
    }
    s.entries = JikuLineSplit(s.text);
    Sort(s.entries);
}

void JikuListJoin(JikuListState& s) {
    s.text = Joined(s.entries);
    gModel.DataChangedState = 2;
}

void JikuListApply(JikuListState& s) {
    JikuListJoin(s);
    if (VQdezeDado* doc = Document(); doc && doc->Gene()) doc->Gene()->JikuData(s.text);
    // Must come after the join, which sets the state to 2.
    gModel.DataChangedState = 1;
}

JikuAddResult JikuListAdd(JikuListState& s, float value, bool xLine, int16_t mode) {
    JikuAddResult r;
    const int16_t dir = xLine ? 0 : 1;
    float pos = 0;
    switch (mode) {
        case 0:
            pos = JikuToAbs(dir, value);
            break;
        case 1:
            pos = value + gModel.AxisOrigin[static_cast<size_t>(dir)];
            break;
        case 2:
            pos = value;
            break;
        // Any other mode leaves pos at 0, which the test below refuses.
        default:
            break;
    }
    if (pos < gModel.AxisOrigin[static_cast<size_t>(dir)] || pos <= 0.0f) {
        // Left of (below) the grid origin, or no position at all.
        r.refused = true;
        r.message = "通りの位置が不適当です。";
        return r;
    }
    // The blank pads positions below 10, so the plain text sort puts "X- 9.1" before "X-12.5".
    r.label = std::string(xLine ? "X" : "Y") + (pos < 10.0f ? "- " : "-") + ShortestText(pos);
    // Joined before the new entry goes in, so s.text does not hold it yet.
    JikuListJoin(s);
    // Whole entries are compared: "X-12" is a line of its own beside "X-12.5".
    if (std::find(s.entries.begin(), s.entries.end(), r.label) != s.entries.end()) {
        r.message = r.label + " は登録されています";
        return r;
    }
    s.entries.push_back(r.label);
    Sort(s.entries);
    r.added = true;
    return r;
}

bool JikuListDelete(JikuListState& s, int index) {
    if (index < 0 || index >= static_cast<int>(s.entries.size())) return false;
    s.entries.erase(s.entries.begin() + index);
    return true;
}

}  // namespace zel
