// The case dialogs of rafters, purlins and floor joists share their frame:
// the case list with its add, delete and change buttons, the species list,
// the message line with its hints, the print and close buttons. Each one is
// modeless and tells its owner when it has closed.
#pragma once

#include <QDialog>
#include <array>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "members/secondary_member.h"

class QCheckBox;
class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace zel {

class SecondaryCaseDialog : public QDialog {
    Q_OBJECT
public:
    SecondaryCaseDialog(SecondaryKind kind, QWidget* parent);

    void lstAdd_Click();
    void cmdAddData_Click(int index);
    void cmbWood_Click();

    QListWidget* lstAdd = nullptr;
    std::array<QPushButton*, 3> cmdAddData{};  // add, delete, change
    QComboBox* cmbWood = nullptr;              // cmbWoodName / cmbWood
    QLineEdit* txtName = nullptr;
    QCheckBox* chkCanti = nullptr;
    QLabel* lblMsg = nullptr;
    // Called once when the dialog has closed.
    std::function<void()> closed;

protected:
    // The member the dialog edits (null without a project).
    virtual SecondaryMemberData* Member() const = 0;
    // The boxes in record order, and back.
    virtual std::vector<std::string> BoxFields() const = 0;
    virtual void FieldsToBoxes(const std::vector<std::string>& fields, size_t present) = 0;
    // The species strength boxes: bending, shear and Young's modulus
    // (N/cm²), with their hovers; youngLead begins the modulus hover, which
    // each dialog words a little differently.
    void StrengthBoxesSet(QLineEdit* fb, QLineEdit* fs, QLineEdit* young, const char* youngLead);
    void StrengthsShow(float fb, float fs, float young);

    // Numbers from the dialog's boxes; species list, case list and the
    // first case shown.
    void LoadCommon();
    void CaseListFill();
    void HoverSet(QWidget* w, std::function<QString()> text);
    void HoverFixed(QWidget* w, const QString& text);
    void NumberBoxes(std::initializer_list<QLineEdit*> boxes);
    QLineEdit* Box(const char* name, const QString& text = QString());
    QPushButton* Button(const char* name, const QString& caption);
    // The fields of a species row ("0" and "" without one).
    std::string SpeciesRow() const;
    std::string SpeciesName() const;
    // Checks a box as the old forms did: a new state runs its handler.
    static void CheckSet(QCheckBox* box, const std::string& field);
    static std::string Checked(const QCheckBox* box);
    QGridLayout* CaseFrame();  // the case list and its buttons
    // The dialog's fields beside the case list, the print and end buttons
    // under it, the message line below all; the end button cancels.
    void FrameAssemble(QGridLayout* fields, QPushButton* print, QPushButton* end);
    // Runs a calculation with "計算中．．．" on the message line, kept there
    // by the hovers until it is done.
    void CalculatingRun(const std::function<void()>& run);
    // The member as the dialog found it, put back at the close when the
    // user neither printed nor added, changed or deleted a case: the case
    // and the values the load fills in are no change of the user's.
    template <class M>
    void KeepAsOpened(M* m) {
        if (m) restore_ = [this, m, was = *m] {
            if (Member() == m) *m = was;
        };
    }
    // A print or a case written: the member stays as the dialog left it.
    void Acted() { acted_ = true; }

    void closeEvent(QCloseEvent* event) override;
    void done(int result) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

    SecondaryKind kind_;
    bool busy_ = false;
    std::string formHint_;

private:
    // Tells the owner, once.
    void Finish();
    std::vector<std::pair<QObject*, std::function<QString()>>> hover_;
    std::array<QLineEdit*, 3> strengths_{};
    bool closing_ = false;
    bool closedSent_ = false;
    std::function<void()> restore_;
    bool acted_ = false;
};

}  // namespace zel
