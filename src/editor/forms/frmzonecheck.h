// The zone-division check window "ゾーン区画確認": the members of a display
// choice with their zones, the zone entry with "ｿﾞｰﾝ設定", rows added and
// removed by hand, "設定終了" and "ｷｬﾝｾﾙ終了". The rules are ZoneCheckForm's;
// this window shows its state and hands it the clicks.
#pragma once

#include <QDialog>
#include <array>
#include <vector>

#include "editor/zone_check.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;

namespace zel {

class CadIn;

class frmZoneCheck : public QDialog {
    Q_OBJECT
public:
    frmZoneCheck(CadIn& window, QWidget* owner);

    // Opens the window on the straddling members (check: their number);
    // modal waits until it closes, else it stays beside the main window.
    static frmZoneCheck* FormShow(CadIn& window, QWidget* owner,
                                  const std::vector<MemberCode>& list, int32_t check,
                                  int16_t modal);

    QComboBox* cmbMember = nullptr;
    QCheckBox* chkMuluti = nullptr;
    QTreeWidget* ListView1 = nullptr;
    QLineEdit* txtZone = nullptr;
    QCheckBox* chkAll = nullptr;
    QLineEdit* txtKai = nullptr;
    QLineEdit* txtDno = nullptr;
    std::array<QPushButton*, 2> cmdEdit{};  // 追加, 削除
    QPushButton* cmdZoneSet = nullptr;
    std::array<QPushButton*, 2> cmdExit{};  // 設定終了, ｷｬﾝｾﾙ終了
    QLabel* lblMsg = nullptr;

    ZoneCheckForm& State() { return state_; }

    void cmdExit_Click(int index);

protected:
    void closeEvent(QCloseEvent* event) override;
    // Escape: as "ｷｬﾝｾﾙ終了".
    void reject() override;

private:
    // The widgets from the state, and the typed fields into it.
    void Show();
    void Take();

    ZoneCheckForm state_;
    bool showing_ = false;
    bool closing_ = false;
};

}  // namespace zel
