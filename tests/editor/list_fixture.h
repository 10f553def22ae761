// The main window core with the two-storey fixture open, for the tests of
// the member list and the property panel.
#pragma once

#include <string>
#include <vector>

#include "cadin_fixture.h"
#include "editor/member_list.h"
#include "editor/property_panel.h"
#include "editor_model_fixture.h"
#include "member_builders.h"
#include "model/model_store.h"

namespace zel::test {

class ListTest : public CadInTest {
protected:
    void SetUp() override {
        CadInTest::SetUp();
        Open("project/two_storey.vqh");
        platform.messages->Clear();
    }
    // The level and kind as the user chooses them: the storey button, then
    // the kind's button.
    CadIn& Show(int16_t level, int16_t kind) {
        w->Member(kind);
        w->KaiChange(level);
        // A kind without a button on that level: chosen all the same.
        if (w->Member() != kind) w->MemberSelect(kind);
        return *w;
    }
    MemberListView& List() { return w->list; }
    std::vector<std::string> Titles() {
        std::vector<std::string> t;
        for (const ListColumn& c : w->list.columns) t.push_back(c.title);
        return t;
    }
    // The last column of every row.
    std::vector<std::string> Tags() {
        std::vector<std::string> t;
        for (int32_t r = 1; r <= w->list.Count(); ++r) t.push_back(w->list.LastText(r));
        return t;
    }
    std::vector<std::string> Row(int32_t r) {
        return w->list.rows.at(static_cast<size_t>(r - 1)).texts;
    }
    const std::string& Field(int k) { return FieldText(*w, k); }
    const std::string& Caption(int k) { return LabelCaption(*w, k); }
    bool Shown(const std::string& name) { return w->ui.Control(name).visible; }
    bool Enabled(const std::string& name) { return w->ui.Control(name).enabled; }
    std::vector<std::string> Items(const std::string& list) { return w->ui.List(list).items; }
    // The texts of the boxes shown since the last clear.
    std::vector<std::string> Boxes() {
        std::vector<std::string> t;
        for (const auto& a : platform.messages->asked()) t.push_back(a.text);
        return t;
    }
    void Click(int32_t row, int16_t shift = 0) { LstView_MouseDown(*w, row, 1, shift); }
};

}  // namespace zel::test
