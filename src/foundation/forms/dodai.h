// The sill dialog " 土台の検討": the sill-check list of the project (the
// sill sections whose bending between anchor bolts the report checks) and
// the print of the sill and anchor-bolt chapter. Not modal; it holds no
// data of its own: every change goes straight into the project document.
#pragma once

#include <QDialog>
#include <QWidget>
#include <array>
#include <functional>
#include <string>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace zel {

// The sketch beside the distances: the sill on two supports and the load
// point between them.
class SillSketch : public QWidget {
public:
    explicit SillSketch(QWidget* parent);
    QSize sizeHint() const override { return {220, 70}; }

protected:
    void paintEvent(QPaintEvent* event) override;
};

class Dodai : public QDialog {
    Q_OBJECT
public:
    Dodai(QWidget* owner, std::function<void()> closed);

    // Modeless over the owner; `closed` runs when it unloads.
    static Dodai* Show(QWidget* owner, std::function<void()> closed);

    void lstAdd_Click();
    void cmbMaterial_Click();
    void cmdAddData_Click(int index);
    void Command1_Click();
    void Command2_Click();
    // The row built from the boxes, or "" after its message.
    std::string DodaiDataMake();

    QLineEdit* txtName = nullptr;
    QComboBox* cmbMaterial = nullptr;
    QLineEdit* DodaiB = nullptr;
    QLineEdit* DodaiD = nullptr;
    QLineEdit* DodaiFb = nullptr;
    QLineEdit* DodaiFs = nullptr;
    std::array<QLineEdit*, 2> txtApos{};
    SillSketch* picSketch = nullptr;
    QListWidget* lstAdd = nullptr;
    std::array<QPushButton*, 3> cmdAddData{};
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;
    QLabel* lblMsg = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void reject() override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void FormLoad();
    void ListFill(int16_t selectRow);
    void SelectOnly(int index);

    std::function<void()> closed_;
    bool busy_ = false;
};

}  // namespace zel
