// The widgets of the main window's left panel that show the member list
// and the property panel of the core: the rows of LstView, the fields,
// labels, pick lists and buttons of the property frame fraPos(0), and the
// data number with the convert and delete buttons of the conversion frame
// fraPos(1). The core's state names each widget (its objectName); this
// class builds them, mirrors the lists and hands every event to the core.
#pragma once

#include <QObject>
#include <array>

#include "editor/cadin.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTreeWidget;
class QWidget;

namespace zel {

class PropertyFrame : public QObject {
    Q_OBJECT
public:
    // Builds into the two frames and takes over the list view.
    PropertyFrame(CadIn& core, QTreeWidget* list, QGroupBox* propFrame, QGroupBox* convFrame,
                  QLabel* countLabel);
    ~PropertyFrame() override;

    // A list box or combo box of the core changed.
    void ListChanged(const std::string& name, const ListControl& list);
    // Shows the core's list view again (everything, one row, or the selection).
    void MemberListChanged(ListChange what, int32_t row);

    std::array<QLineEdit*, 5> txtProperty{};
    std::array<QLabel*, 5> lblProperty{};
    QListWidget* lstProperty = nullptr;
    QLabel* lblGird = nullptr;
    QFrame* fraWood = nullptr;
    std::array<QLabel*, 3> lblWood{};
    QListWidget* lstWoodName = nullptr;
    QListWidget* lstGB = nullptr;
    QListWidget* lstGH = nullptr;
    QLabel* lblMixGerd = nullptr;
    QListWidget* lstMixGerd = nullptr;
    QComboBox* cmbRoom = nullptr;
    QFrame* FraLevel = nullptr;
    // The fall of a roof plane: "X", "Y".
    std::array<QRadioButton*, 2> optXY{};
    std::array<QRadioButton*, 3> optNews{};
    QCheckBox* chkYanemen = nullptr;
    std::array<QCheckBox*, 2> chkColmDel{};
    QPushButton* cmdProperty = nullptr;
    QPushButton* cmdPropInit = nullptr;
    QLineEdit* txtDataNo = nullptr;
    std::array<QPushButton*, 2> cmdEdit{};
    QCheckBox* chkMulti = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildProperty(QGroupBox* frame);
    void BuildConversion(QGroupBox* frame);
    void ListViewBind();
    QListWidget* PickList(const char* name, QWidget* parent);
    // Rows of the core's list into the list view.
    void RowsShow();
    void SelectionShow();
    int RowAt(const QPoint& viewportPos) const;

    CadIn& core_;
    QTreeWidget* list_;
    QLabel* count_;
    QGroupBox* propFrame_;
    QGroupBox* convFrame_;
    // While the core's state is copied into a widget, its signals are not
    // the user's.
    bool mirroring_ = false;
    // What the user typed into a field, and for which kind and storey: only
    // that is checked on leaving it. A value the program put there (a
    // default, a member's stored value, a correction) never holds the
    // focus, nor does a value typed into a panel that a switch has replaced.
    struct Typed {
        bool any = false;
        QString text;
        int16_t kind = 0, level = 0;
    };
    std::array<Typed, 5> typed_{};
    bool FieldLeave(int index);
};

}  // namespace zel
