// The load-tracing inspection window: five buttons one below the other, the
// four prints of the load work files and the close button. Modeless.
#pragma once

#include <QDialog>
#include <array>

class QPushButton;

namespace zel {

class frmSanData : public QDialog {
    Q_OBJECT
public:
    explicit frmSanData(QWidget* parent = nullptr);

    // Command1..Command5 at index 1..5 (index 0 unused).
    std::array<QPushButton*, 6> Command{};

    // The print of button 1..4: runs with the busy pointer and shows what
    // the print reports.
    void PrintButton_Click(int button);
};

}  // namespace zel
