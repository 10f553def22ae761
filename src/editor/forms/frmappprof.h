// The colour dialog "伏図入力部材色設定": the member and other-entry lists,
// 48 colour samples, the plan sample with the member sample and its sample
// line (and the cross-hair preview), the red, green and blue sliders and
// fields with the mixed colour; "部材別色設定", "標準に戻す", "設定終了",
// "ｷｬﾝｾﾙ".
#pragma once

#include <QDialog>
#include <QFrame>
#include <array>

#include "editor/app_prof.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSlider;

namespace zel {

// A box filled with one colour; the plan sample also draws the sample line
// of its inner box and the cross-hair preview.
class ColourBox : public QFrame {
    Q_OBJECT
public:
    explicit ColourBox(QWidget* parent = nullptr);
    void Colour(int32_t colour);
    int32_t Colour() const { return colour_; }
    // The plan sample: a line at half the inner box's top in its colour.
    void SampleLineOf(ColourBox* inner) { inner_ = inner; }
    // The cross-hair preview through a point (none: an invalid point).
    void CrossAt(QPoint at, int32_t colour);
    QPoint Cross() const { return cross_; }

signals:
    void clicked();
    void moved(QPoint at);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    int32_t colour_ = 0;
    ColourBox* inner_ = nullptr;
    QPoint cross_{-1, -1};
    int32_t crossColour_ = 0;
};

class frmAppProf : public QDialog {
    Q_OBJECT
public:
    explicit frmAppProf(QWidget* parent = nullptr);
    // Modal over the owner.
    static void Run(QWidget* owner);

    AppProfForm& Form() { return form_; }

    std::array<QRadioButton*, 2> Option1{};
    QComboBox* cmbMem = nullptr;
    QComboBox* cmbSelect = nullptr;
    std::array<ColourBox*, 48> picColorList{};
    ColourBox* picBase = nullptr;
    ColourBox* picMem = nullptr;
    QLabel* lblRGB = nullptr;
    QLabel* lblRGBlong = nullptr;
    std::array<QSlider*, 3> hsColor{};
    std::array<QLineEdit*, 3> txtRGB{};
    ColourBox* picRGBbase = nullptr;
    ColourBox* picRGB = nullptr;
    QLabel* lblMsg = nullptr;
    QPushButton* cmdColorSet = nullptr;
    QPushButton* cmdOrg = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FormToWidgets();
    void Help(QWidget* w, const std::string& name);
    AppProfForm form_;
    bool filling_ = false;
    std::map<QObject*, std::string> helpNames_;
};

}  // namespace zel
