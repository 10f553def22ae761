// The beam allowable-load table dialog: writes a table file for one species
// and one member width, previews it and registers it with the project.
#pragma once

#include <QDialog>
#include <array>
#include <string>

#include "members/beam_table.h"

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

namespace zel {

class frmBeam : public QDialog {
    Q_OBJECT
public:
    explicit frmBeam(QWidget* parent = nullptr);

    // Shows the dialog modally over the owner. The file registered with the
    // project or, failing that, the last table written; empty for neither.
    static std::string Run(QWidget* owner);

    // Writes the table file from the boxes (the path of txtDir and txtFile).
    bool CalGerd();
    BeamTableInput Inputs() const;
    std::string FullPath() const;

    void cmdCalc_Click();
    void cmdFile_Click(int index);
    void cmdFileChange_Click();
    void cmdPrint_Click();
    void cmdExit_Click();
    void cmbWood_Click();
    void cmbGB_Click();

    QLabel* Label1 = nullptr;
    QLineEdit* Module = nullptr;
    QFrame* fraWood = nullptr;
    QComboBox* cmbWood = nullptr;
    std::array<QLineEdit*, 3> Mf{};
    QPushButton* cmdCalc = nullptr;
    QLineEdit* txtGB = nullptr;
    QComboBox* cmbGB = nullptr;
    QLineEdit* txtDir = nullptr;
    QLineEdit* txtFile = nullptr;
    std::array<QPushButton*, 2> cmdFile{};  // 0 existing, 1 new
    QLineEdit* txtMemo = nullptr;
    QLabel* lblmsg = nullptr;
    QPushButton* cmdFileChange = nullptr;
    QPushButton* cmdPrint = nullptr;
    QPushButton* cmdExit = nullptr;

    // What the dialog left: the file registered with the project, the last
    // table written.
    std::string registered;
    std::string written;

protected:
    void reject() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void FormLoad();
    void HoverSet(QWidget* w, std::function<QString()> text);
    bool NumberLeave(QLineEdit* box);
    void ModuleShow();
    void FileChosen(const std::string& path);
    QString NamedOrPrompt(const char* named) const;

    struct Species {
        std::string name;
        float fb, fs, young;
    };
    std::vector<Species> species_;
    std::vector<std::pair<QObject*, std::function<QString()>>> hover_;
    bool busy_ = false;
    // Leaving by the exit button or the close box checks no box.
    bool closing_ = false;
};

}  // namespace zel
