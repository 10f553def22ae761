// The room-name dialog: the project's list of room names, in order.
#pragma once

#include <QDialog>
#include <array>

class QLineEdit;
class QListWidget;
class QPushButton;

namespace zel {

class frmRoomName : public QDialog {
    Q_OBJECT
public:
    explicit frmRoomName(QWidget* parent = nullptr);

    // Shows the dialog modally over the owner; true when names were stored.
    static bool Run(QWidget* owner);

    void RoomListShow();
    // 0 追加, 1 削除, 2 ↑, 3 ↓
    void cmdRoom_Click(int index);
    // 0 OK, 1 ｷｬﾝｾﾙ
    void cmdExit_Click(int index);

    QListWidget* lstRoom = nullptr;
    QLineEdit* txtRoom = nullptr;
    std::array<QPushButton*, 4> cmdRoom{};
    std::array<QPushButton*, 2> cmdExit{};
    bool stored = false;

protected:
    void reject() override;
};

}  // namespace zel
