// The diaphragm list editor: the list frame the list editors share, on
// the diaphragm list, with the fields of a diaphragm entry.
#pragma once

#include "editor/cadin.h"
#include "specs/forms/spec_list_frame.h"

class QComboBox;

namespace zel {

class HorizonListEditor;
class VQHorizon;

class frmHorizon : public SpecListFrame {
    Q_OBJECT
public:
    explicit frmHorizon(VQHorizon* project, QWidget* parent = nullptr);

    static SpecEditorResult Run(QWidget* owner);

    void SiyouDataShow(int n) override;
    void Print(int16_t outputType) override;
    HorizonListEditor& Horizon();

    QLineEdit* txtKigou = nullptr;
    QComboBox* cmbKubun = nullptr;
    QLineEdit* txtVN = nullptr;
    QPlainTextEdit* txtSiyou = nullptr;
    QLabel* lblMsg1 = nullptr;

protected:
    void FieldsBuild(QGridLayout* grid) override;
    std::vector<std::string> FieldCells() override;
    std::string EntryRefusal(int16_t kind) override;
    void ChapterPrint(VQEJiku& work, int16_t outputType) override;
    double NumberLimit() const override { return 100; }
};

}  // namespace zel
