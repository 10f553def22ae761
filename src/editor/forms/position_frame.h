// The coordinate boxes of the main window's conversion frame fraPos(1):
// X1, Y1, X2, Y2 (txtPos(0..3)) and the four input modes (optPos(0..3)),
// above the data number and the buttons of the member list's row. The core
// keeps their state under those names (editor/coord_entry.h); this class
// builds the widgets and hands the user's typing and choices to the core.
#pragma once

#include <QObject>
#include <array>

#include "editor/cadin.h"

class QGroupBox;
class QLineEdit;
class QRadioButton;

namespace zel {

class PositionFrame : public QObject {
    Q_OBJECT
public:
    PositionFrame(CadIn& core, QGroupBox* frame);

    std::array<QLineEdit*, 4> txtPos{};
    std::array<QRadioButton*, 4> optPos{};

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    CadIn& core_;
};

}  // namespace zel
