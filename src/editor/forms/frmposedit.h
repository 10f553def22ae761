// The polygon coordinate dialog "座標値変換": the input mode, the six
// vertices of the polygon (X and Y of each), the message line;
// "座標値変更 (&E)" writes them back, "閉じる" closes.
#pragma once

#include <QDialog>
#include <array>

#include "editor/pos_edit.h"

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace zel {

class frmPosEdit : public QDialog {
    Q_OBJECT
public:
    // Over a form already filled (ShowForm).
    frmPosEdit(PosEditForm& form, QWidget* parent = nullptr);

    // Shows the dialog modally, its top at a third of the screen height.
    static void Run(QWidget* owner, PosEditForm& form);

    void cmdEdit_Click();
    void cmdExit_Click();

    std::array<QRadioButton*, 4> optPos{};
    QFrame* fraVertex = nullptr;
    std::array<QLineEdit*, 6> txtPos3X{}, txtPos3Y{};
    QLabel* lblMsg = nullptr;
    QPushButton* cmdEdit = nullptr;
    QPushButton* cmdExit = nullptr;

protected:
    void reject() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FormToWidgets();
    void WidgetsToForm();
    PosEditForm& form_;
    bool closing_ = false;
};

}  // namespace zel
