// The mixed-structure dialog: the kind of the first storey, the second
// floor over it and the Notice-593 flag.
#pragma once

#include <QDialog>
#include <array>

class QCheckBox;
class QPushButton;
class QRadioButton;

namespace zel {

class frmMixStruct : public QDialog {
    Q_OBJECT
public:
    explicit frmMixStruct(QWidget* parent = nullptr);

    void optKouzou_Click(int index);
    void chk593_Click();
    // 0 設定終了, 1 ｷｬﾝｾﾙ
    void cmdExit_Click(int index);

    std::array<QRadioButton*, 2> optKouzou{};
    std::array<QRadioButton*, 2> opt2F{};
    QCheckBox* chk593 = nullptr;
    std::array<QPushButton*, 2> cmdExit{};

protected:
    void reject() override;
};

}  // namespace zel
