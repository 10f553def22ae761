// The bearing-wall specification editor: the list frame with the fields of
// a bearing-wall entry.
#pragma once

#include <array>

#include "editor/cadin.h"
#include "specs/forms/spec_list_frame.h"

class QComboBox;

namespace zel {

class frmREwallSet : public SpecListFrame {
    Q_OBJECT
public:
    explicit frmREwallSet(VQEJiku* project, QWidget* parent = nullptr);

    // Shown modally over the owner on the open project's lists; what the
    // caller reads afterwards.
    static SpecEditorResult Run(QWidget* owner);

    void ComboListSet();
    void cmbEValue_Click();
    void cmbKubun_Click();
    void cmbHoukou_Click();
    void cmbBoard_Click(int index);
    void SiyouDataShow(int n) override;

    QLineEdit* txtMark = nullptr;
    QLineEdit* txtEValue = nullptr;
    QComboBox* cmbEValue = nullptr;
    QLineEdit* txtKubun = nullptr;
    QComboBox* cmbKubun = nullptr;
    QLineEdit* txtBraceH = nullptr;
    QComboBox* cmbHoukou = nullptr;
    std::array<QLineEdit*, 2> txtBoard{};
    std::array<QComboBox*, 2> cmbBoard{};
    QPlainTextEdit* txtEsiyou = nullptr;
    QLabel* lblMsg1 = nullptr;

protected:
    void FieldsBuild(QGridLayout* grid) override;
    std::vector<std::string> FieldCells() override;
    std::string EntryRefusal(int16_t kind) override;
    void ChapterPrint(VQEJiku& work, int16_t outputType) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
};

}  // namespace zel
