// The whole-building move dialog "建物全体移動": the amounts in X and Y in
// metres; "実行 (&R)" moves, "終了 (&X)" closes.
#pragma once

#include <QDialog>
#include <array>

#include "editor/move_form.h"

class QLineEdit;
class QPushButton;

namespace zel {

class frmMove : public QDialog {
    Q_OBJECT
public:
    frmMove(MoveForm& form, QWidget* parent = nullptr);

    // Shows the dialog modally over the owner.
    static void Run(QWidget* owner, MoveForm& form);

    void cmdMove_Click();

    std::array<QLineEdit*, 2> txtXY{};
    QPushButton* cmdMove = nullptr;
    QPushButton* cmdExit = nullptr;

private:
    MoveForm& form_;
};

}  // namespace zel
