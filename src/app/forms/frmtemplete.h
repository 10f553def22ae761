// The dialog with which work starts: a new project from a registered
// settings file, or a recent project; it keeps both lists in the settings
// store and hands the chosen file to the main window.
#pragma once

#include <QDialog>
#include <QMap>
#include <QWidget>
#include <array>
#include <cstdint>
#include <string>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTreeWidget;

namespace zel {

class TemplateHost;

// A flat picture button drawn raised or sunken, with its text centred.
class AppButton : public QWidget {
    Q_OBJECT
public:
    explicit AppButton(QWidget* parent = nullptr);
    QString text() const { return text_; }
    void setText(const QString& text);
    bool sunken() const { return sunken_; }
    void setSunken(bool sunken);
    QColor textColor() const { return textColor_; }
    void setTextColor(const QColor& c);
    QSize sizeHint() const override;

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    // Space or Enter selects the button that has the focus.
    void keyPressEvent(QKeyEvent* event) override;

private:
    QString text_;
    bool sunken_ = false;
    QColor textColor_ = Qt::blue;
};

class frmTemplete : public QDialog {
    Q_OBJECT
public:
    // The host stands for the main window; null: nothing can be opened.
    explicit frmTemplete(TemplateHost* host = nullptr, QWidget* parent = nullptr);
    ~frmTemplete() override;

    // Draws the four application buttons raised, their tags in blue italics.
    void AppTypeButtonSet();
    // A non-zero opening mode hides the recent-files tab.
    void OpenType(int16_t mode);

    // The selected application button (-1 none) and its type (0 none).
    int SelectedButton() const { return selected_; }
    int16_t SelectedAppType() const { return static_cast<int16_t>(selected_ + 1); }
    void AppButtonSelect(int button);

    // Tab index of the control arrays (0 templates, 1 recent) shown in front.
    void TabShow(int index);
    // Row n (from 1) of a list shown in its summary.
    void RowShow(int index, int row);

    void cmdFileOpen_Click(int index);
    void cmdAddTable_Click();
    void cmdRowUp_Click();
    void cmdRowDn_Click();
    void cmdDel_Click(int index);
    void cmdReg_Click();
    void cmdOK_Click(int index);
    void cmdExit_Click(int index);
    void cmdIniEdit_Click();
    // Writes a changed list back to the settings store.
    void ListSave(int index, bool message);

    QGroupBox* fraApp = nullptr;
    std::array<AppButton*, 4> Picture1{};
    QTabWidget* SSTab1 = nullptr;
    std::array<QTreeWidget*, 2> LstView{};
    std::array<QGroupBox*, 2> fraSummary{};
    std::array<QLineEdit*, 2> txtFolder{};
    std::array<QLineEdit*, 2> txtIniFile{};
    std::array<QPlainTextEdit*, 2> txtMemo{};
    std::array<QLineEdit*, 2> txtKaisuu{};
    std::array<QPushButton*, 2> cmdFileOpen{};
    std::array<QPushButton*, 2> cmdDel{};
    std::array<QPushButton*, 2> cmdOK{};
    std::array<QPushButton*, 2> cmdExit{};
    QPushButton* cmdIniEdit = nullptr;
    QPushButton* cmdAddTable = nullptr;
    QPushButton* cmdReg = nullptr;
    QPushButton* cmdRowUp = nullptr;
    QPushButton* cmdRowDn = nullptr;
    QGroupBox* fraZai = nullptr;
    std::array<QRadioButton*, 2> optEasyZH{};
    QLabel* lblmsg = nullptr;

public slots:
    void done(int result) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildTab(int index);
    void FormLoad();
    void ListsFill();
    void SummaryFill(int index, const std::string& folder, const std::string& file, int16_t storeys,
                     const std::string& memo, const std::string& version);
    void SummaryClear(int index);
    void EasyOptionFromFile(const std::string& path);
    void EditButtonFollow();
    void EasyFrameFollow();
    std::string SummaryPath(int index) const;
    int FileColumn(int index) const { return index == 0 ? 1 : 2; }
    void HintSet(QWidget* w, const QString& text);

    TemplateHost* host_;
    int selected_ = -1;
    int16_t openType_ = 0;
    std::string editPath_;
    QMap<QObject*, QString> hints_;
};

}  // namespace zel
