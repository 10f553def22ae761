// The projected-area dialog "見付面積": the wind conditions and the elevation
// bitmaps, the Article 46 projected areas and their formula texts, the wind
// items, the elevation figure with the wind side of its pieces, and the
// zone they are shown for. Modeless, owned by the main window.
#pragma once

#include <QDialog>
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "horizontal/mituke_draw.h"
#include "horizontal/wind_dialog.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTreeWidget;
class QTreeWidgetItem;
class QVBoxLayout;

namespace zel {

// The picture box of the elevation: records what the figure draws and
// paints it to the scale given.
class MitukePicture : public QWidget, public MitukeCanvas {
public:
    explicit MitukePicture(QWidget* parent = nullptr);
    double PixelRatio() const override;
    void Clear() override;
    void ScaleSet(float left, float top, float right, float bottom) override;
    void Line(float x1, float y1, float x2, float y2, int32_t colour, bool dotted) override;
    void Text(float x, float y, const std::string& text, int32_t colour) override;

    RecordingMitukeCanvas drawn;
    QLabel* bitmap = nullptr;

protected:
    void paintEvent(QPaintEvent* event) override;
};

class frmWindTest : public QDialog {
    Q_OBJECT
public:
    explicit frmWindTest(QWidget* owner = nullptr);

    // The dialog prepared and shown without blocking, owned by `owner`;
    // null when it could not be prepared. It deletes itself when closed.
    static frmWindTest* WindTestShow(QWidget* owner, int16_t draw, std::function<void()> unloaded);

    // Prepares the dialog; draw below 1 offers only the settings and the
    // Article 46 tabs. False when the projected-area model could not be
    // built (the dialog is closed again).
    bool FormLoadJob(int16_t draw);
    // The settings and the Article 46 tab from the data objects.
    void SetWind();
    // The storey and roof heights of the general items in their boxes.
    void HeightsShow();
    // "閉じる(&X)": false when the dialog stays open.
    bool cmdExit_Click();
    // Called once the dialog has closed (the main window's undo and menus).
    std::function<void()> unloaded;

    QTabWidget* SSTab1 = nullptr;
    QCheckBox* chkWindHoukou = nullptr;
    QGroupBox* fraZone = nullptr;
    QComboBox* cmbZone = nullptr;
    QPushButton* cmdExit = nullptr;
    QLabel* lblMsg = nullptr;
    // Tab 0.
    QComboBox* cmbWind = nullptr;
    QComboBox* cmbVo = nullptr;
    QLineEdit* txtGL = nullptr;
    QCheckBox* chkCalcMode = nullptr;
    QCheckBox* chk1F = nullptr;
    QLineEdit* RfSlope = nullptr;
    std::array<QLineEdit*, 5> WindH{};
    std::array<QLineEdit*, 2> txtBmp{};
    std::array<QPushButton*, 2> cmdBmp{};
    QCheckBox* chkMitukeZu = nullptr;
    QPushButton* cmdMitukePrint = nullptr;
    QLineEdit* txtWallThick = nullptr;
    QCheckBox* chkWallThick = nullptr;
    // Tab 1 (storeys 1..3; element 0 unused for the boxes, the check boxes
    // count from 0).
    std::array<QLineEdit*, 4> txtReiX{}, txtReiKX{}, txtReiY{}, txtReiKY{};
    std::array<QCheckBox*, 3> chkTx{}, chkTy{}, chkWx{}, chkWy{};
    std::array<QPlainTextEdit*, 2> txtMitukeA{};
    QPushButton* cmdReiCalc = nullptr;
    QPushButton* cmdLen = nullptr;
    QLineEdit* txtLen = nullptr;
    QLabel* lblReiCalc = nullptr;
    // Tab 2: the item list, the input boxes 0..11 (box n matches list
    // column n) with their combos, the row commands 変更, 追加, 削除, 挿入
    // and renumber, and the wind-force buttons.
    QTreeWidget* LstView = nullptr;
    QLabel* lblMsg2 = nullptr;
    QLabel* lblWindCalc = nullptr;
    QCheckBox* chkMitukeZone = nullptr;
    std::array<QLineEdit*, 12> txtIn{};
    QComboBox* cmbXY = nullptr;
    QComboBox* cmbKai = nullptr;
    QComboBox* cmbMember = nullptr;
    QComboBox* cmbAB = nullptr;
    QComboBox* cmbWindHoukou = nullptr;
    QComboBox* cmbNews = nullptr;
    QLineEdit* txtMem = nullptr;
    std::array<QPushButton*, 5> cmdViewData{};
    QPushButton* cmdAreaCalc = nullptr;
    QPushButton* cmdMitukeCalc = nullptr;
    QPushButton* cmdCalc = nullptr;
    QCheckBox* chkZone = nullptr;
    // Tab 3.
    MitukePicture* picMituke = nullptr;
    std::array<QRadioButton*, 2> optXY{};
    QCheckBox* chkNW = nullptr;
    QCheckBox* chkBmp = nullptr;
    QPushButton* cmdDraw = nullptr;
    QTreeWidget* ListView1 = nullptr;
    QComboBox* cmdDataWindHoukou = nullptr;
    QPushButton* cmdWindHoukou = nullptr;
    std::array<QLabel*, 3> legend{};  // 屋根, 壁, 手摺

    bool Changed() const { return changed_; }
    // The tab's commands: a registration by the row command op (0 変更,
    // 1 追加, 2 削除, 3 挿入, 4 renumber), 計算ﾃﾞｰﾀ作成, 計算ﾌﾟﾚﾋﾞｭｰ, 風圧力計算.
    void cmdViewData_Click(int16_t op);
    void cmdAreaCalc_Click();
    void cmdMitukeCalc_Click();
    void cmdCalc_Click();
    // A click on a row of the item list: the boxes and combos take it.
    void ItemRowClick(QTreeWidgetItem* row);
    int16_t ViewCode() const;
    float XChange() const { return xChange_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    // Escape closes as the close box does: the window's menus and undo come back.
    void reject() override;

private:
    void BuildSettingsTab();
    void BuildReiTab();
    void BuildItemTab();
    void BuildItemEntry(QVBoxLayout* tab);
    void BuildFigureTab();
    void ItemCombosFill();
    void ReiFill();
    void ReiStore(int16_t zone);
    void ReiBoxesToObject();
    void ReiXLeft(int16_t k);
    void ReiYLeft(int16_t k);
    void ReiKXLeft(int16_t k);
    void ReiKYLeft(int16_t k);
    void FormulaLeft(int16_t box);
    // The boxes' face sized for the longest formula to stay on one line.
    void FormulaFontFit(QPlainTextEdit* box);
    int FormulaBoxWidth(const QPlainTextEdit* box) const;
    void cmdLen_Click();
    void cmdReiCalc_Click();
    void SideLabelsSet();
    void SideLabelSet(int16_t kind);
    void ZoneSelect();
    void FigureDraw();
    void ListRowShow(QTreeWidgetItem* row);
    void cmdWindHoukou_Click();
    void chkWindHoukou_Click();
    void chkMitukeZu_Click();
    void chkBmp_Click();
    void BitmapChoose(int index);
    void BitmapChanged();
    MitukeLegend LegendColours() const;
    int16_t ZoneSlot() const;

    int16_t reiCopy_ = 0, windCopy_ = 0;
    WindSwitchTable zoneTable_;
    bool changed_ = false;
    bool loading_ = false;
    bool unloadedOnce_ = false;
    QSize pictureSize_;
    float xChange_ = 0;
};

}  // namespace zel
