// The tab "出力条件(略軸組図)" of the print dialog: the frame lines of the
// report's framing elevations, added by axis number or position, deleted,
// replaced by the bearing-wall lines and applied to the project. Its logic
// is the core's (report/jiku_list.h).
#pragma once

#include <QObject>
#include <array>
#include <cstdint>

#include "report/jiku_list.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QWidget;

namespace zel {

class JikuListTab : public QObject {
    Q_OBJECT
public:
    // Builds the controls into the tab page.
    explicit JikuListTab(QWidget* page);

    // Mode 0 the project's list, else the bearing-wall lines.
    void JikuListSet(int16_t mode);
    void JikuListJoin();
    void JikuListApply();
    const JikuListState& State() const { return state_; }

    QGroupBox* fraJiku = nullptr;  // "略軸組図"
    QLineEdit* txtJiku = nullptr;
    std::array<QRadioButton*, 2> optXY{};
    std::array<QCheckBox*, 3> chkOffSet{};
    QListWidget* lstJiku = nullptr;
    QLabel* lblJikuCount = nullptr;
    QLineEdit* txtTori = nullptr;
    QPushButton* cmdJikuAdd = nullptr;
    QPushButton* cmdJikuDel = nullptr;
    QPushButton* cmdWallLine = nullptr;
    QPushButton* cmdJikuApply = nullptr;

private:
    void Show();
    void cmdJikuAdd_Click();
    void cmdJikuDel_Click();

    JikuListState state_;
};

}  // namespace zel
