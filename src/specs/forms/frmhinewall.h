// The quasi-bearing-wall specification editor: the list frame with the
// fields of a quasi-bearing, waist or hanging wall entry.
#pragma once

#include <array>

#include "editor/cadin.h"
#include "specs/forms/spec_list_frame.h"
#include "specs/spec_entries.h"

namespace zel {

class frmHinEWall : public SpecListFrame {
    Q_OBJECT
public:
    explicit frmHinEWall(VQEJiku* project, QWidget* parent = nullptr);

    // Shown modally over the owner on the open project's lists.
    static SpecEditorResult Run(QWidget* owner);

    void SiyouDataShow(int n) override;
    void Print(int16_t outputType) override;

    // 0 変更, 1 追加, 2 削除: the frame's buttons.
    std::array<QPushButton*, 3> cmdViewData{};
    QLineEdit* txtMark = nullptr;
    QLineEdit* txtEValue = nullptr;
    QLineEdit* txtKubun = nullptr;
    QLineEdit* txtSiyou = nullptr;
    QLineEdit* txtWh = nullptr;
    QLineEdit* txtBh = nullptr;
    QLineEdit* txtOh = nullptr;
    QLabel* lblMsg1 = nullptr;
    // The storey count of the open project when the editor opened.
    int16_t storeys = 0;

protected:
    void FieldsBuild(QGridLayout* grid) override;
    std::vector<std::string> FieldCells() override;
    std::string EntryRefusal(int16_t kind) override;
    void ChapterPrint(VQEJiku& work, int16_t outputType) override;
    bool EditAllowed(int16_t kind) override;

private:
    HinBraceEntryFields Fields() const;
};

}  // namespace zel
