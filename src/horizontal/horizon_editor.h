// The diaphragm list editor without a window: the list editor's rules on a
// diaphragm list (VQHorizon) of its own and the project's.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "specs/spec_editor.h"

namespace zel {

class VQHorizon;

const SpecEditorKind& HorizonEditorKind();

// Cells 1..4 of a diaphragm entry: short name, class (1 floor, 2 roof,
// 3 horizontal brace) from the list position, ⊿Qa in its five-column form,
// 仕様 text with line breaks as the placeholder.
std::vector<std::string> HorizonCells(const std::string& name, int kubunIndex,
                                      const std::string& value, const std::string& siyou);
// The first failing entry check, empty when all pass.
std::string HorizonEntryRefusal(const std::string& name, int kubunIndex, const std::string& value,
                                const std::string& siyou);

class HorizonListEditor : public SpecListEditor {
public:
    explicit HorizonListEditor(VQHorizon* project);
    ~HorizonListEditor() override;

    // The editor's own list, which prints.
    VQHorizon& List() { return *list_; }
    bool ProjectEditable() const override;
    // Saves sort by class; before a save into the project that would move
    // entries floor-rigidity members refer to, the user is asked.
    void SortBeforeWrite(int16_t endType) override;

protected:
    int16_t WorkCount() const override;
    std::string WorkEntry(int16_t i) const override;
    void WorkSet(const std::vector<std::string>& records) override;
    int16_t WorkRead(const std::string& file) override;
    std::vector<std::string> ProjectRecords() override;
    bool ProjectListStore(const std::vector<std::string>& records) override;

private:
    VQHorizon* horizon_;
    std::unique_ptr<VQHorizon> list_;
};

}  // namespace zel
