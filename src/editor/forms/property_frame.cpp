/*
 * Builds the controls of the property and conversion frames around a given list view and carries
 * traffic both ways between them and the core. Towards the core, signals and one shared event
 * filter store a control's state under its name or call the matching handler. In the other
 * direction, ListChanged refills the pick lists, and a callback set in ListViewBind redraws rows
 * or the selection. The mirroring_ flag marks a refill, so that the row signals it causes are not
 * taken for choices. Text typed into a field is remembered until FieldLeave has it checked.
 */
#include "editor/forms/property_frame.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelection>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "editor/member_list.h"
#include "editor/property_panel.h"
#include "platform/qt/boxchecks.h"
#include "platform/qt/formops.h"
#include "platform/qt/qt_platform.h"

namespace zel {

namespace {

// Dynamic property in which Named stores a control's index and from which IndexOf reads it back.
constexpr const char* kIndex = "zelIndex";

// Shift 1, Ctrl 2, Alt 4, as the old mouse and key events gave them.
int16_t ShiftOf(Qt::KeyboardModifiers m) {
    // The bits add up: Shift and Ctrl held together give 3.
    int16_t s = 0;
    if (m & Qt::ShiftModifier) s |= 1;
    if (m & Qt::ControlModifier) s |= 2;
    if (m & Qt::AltModifier) s |= 4;
    return s;
}

// Turns the one button of a press or release into its bit value; other buttons, and the absence of
// one, give 0.
int16_t ButtonOf(Qt::MouseButton b) {
    switch (b) {
        case Qt::LeftButton:
            return 1;
        case Qt::RightButton:
            return 2;
        case Qt::MiddleButton:
            return 4;
        default:
            return 0;
    }
}

// The old key codes of the keys the list reacts to; 0 for others.
int16_t KeyCodeOf(int key) {
    switch (key) {
        case Qt::Key_Shift:
            return 16;
        case Qt::Key_Control:
            return 17;
        case Qt::Key_Up:
            return 38;
        case Qt::Key_Down:
            return 40;
        default:
            return 0;
    }
}

// Gives a widget its core name and, for an index of 0 or more, its place in a control array. Mouse
// tracking is needed for the help on hovering: without it Qt sends moves only while a button is
// held down. The widget is returned so that the call can wrap its creation.
template <typename W>
W* Named(W* widget, const std::string& name, int index = -1) {
    widget->setObjectName(ToQ(name));
    if (index >= 0) widget->setProperty(kIndex, index);
    widget->setMouseTracking(true);
    return widget;
}

// A widget without the property also reads as 0, so this is meaningful only for one that Named was
// given an index for.
int IndexOf(const QObject* o) { return o->property(kIndex).toInt(); }

}  // namespace

// The property frame becomes the Qt parent and so deletes this object along with itself. The
// filter and signal handlers use core_ by reference, so the core has to outlive it.
PropertyFrame::PropertyFrame(CadIn& core, QTreeWidget* list, QGroupBox* propFrame,
                             QGroupBox* convFrame, QLabel* countLabel)
    : QObject(propFrame),
      core_(core),
      list_(list),
      count_(countLabel),
      propFrame_(propFrame),
      convFrame_(convFrame) {
    BuildProperty(propFrame);
    BuildConversion(convFrame);
    ListViewBind();
    count_->setObjectName("lblMemCount");
    // Lets the core move the focus to a field by number; a number outside 0 to 4 is ignored.
    core_.panel.focus = [this](int16_t k) {
        if (k >= 0 && k < 5) txtProperty[static_cast<size_t>(k)]->setFocus();
    };
}

// The changed and focus callbacks capture this object, so they are removed before it goes; a later
// call from the core would otherwise reach a deleted frame.
PropertyFrame::~PropertyFrame() {
    core_.list.changed = nullptr;
    core_.list.beep = nullptr;
    core_.panel.focus = nullptr;
}

// ---- building ----

QListWidget* PropertyFrame::PickList(const char* name, QWidget* parent) {
    // An item view receives its mouse events on the viewport, so tracking and the filter go there
    // as well. The zelList property tells eventFilter which list a viewport belongs to.
    auto* l = Named(new QListWidget(parent), name);
    l->viewport()->setMouseTracking(true);
    l->viewport()->installEventFilter(this);
    l->viewport()->setProperty("zelList", QString(name));
    return l;
}

void PropertyFrame::BuildProperty(QGroupBox* frame) {
    frame->setMouseTracking(true);
    frame->installEventFilter(this);
    // The frame must arrive with a QVBoxLayout already set; the cast does not check it.
    auto* outer = static_cast<QVBoxLayout*>(frame->layout());
    outer->setSpacing(2);

    auto* top = new QHBoxLayout;
    top->setSpacing(4);
    outer->addLayout(top, 1);

    // Left: the specification list, or the information label over it, or
    // the wood lists, or the ridge options, with the mixed-structure beams.
    auto* left = new QVBoxLayout;
    left->setSpacing(2);
    top->addLayout(left, 1);
    lstProperty = PickList("lstProperty", frame);
    left->addWidget(lstProperty, 1);
    lblGird = Named(new QLabel(frame), "lblGird");
    lblGird->setWordWrap(true);
    lblGird->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    lblGird->setFrameShape(QFrame::StyledPanel);
    left->addWidget(lblGird, 1);

    fraWood = Named(new QFrame(frame), "fraWood");
    auto* wood = new QGridLayout(fraWood);
    wood->setContentsMargins(0, 0, 0, 0);
    wood->setSpacing(2);
    // The two arrays run in parallel: entry i names the list whose member pointer is filled
    // through entry i of the other, and it stands in grid column i below label i.
    const char* woodLists[] = {"lstWoodName", "lstGB", "lstGH"};
    QListWidget** woodWidgets[] = {&lstWoodName, &lstGB, &lstGH};
    for (int i = 0; i < 3; ++i) {
        lblWood[static_cast<size_t>(i)] = Named(new QLabel(fraWood), MenuName("lblWood", i));
        wood->addWidget(lblWood[static_cast<size_t>(i)], 0, i);
        *woodWidgets[i] = PickList(woodLists[i], fraWood);
        wood->addWidget(*woodWidgets[i], 1, i);
    }
    // The sizes are three digits wide; the species take the rest.
    for (QListWidget* sizes : {lstGB, lstGH}) sizes->setFixedWidth(TwipsToPixels(fraWood, 620));
    for (QListWidget* l : {lstWoodName, lstGB, lstGH})
        l->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    wood->setColumnStretch(0, 1);
    left->addWidget(fraWood, 2);

    lblMixGerd = Named(new QLabel("混構造梁", frame), "lblMixGerd");
    left->addWidget(lblMixGerd);
    lstMixGerd = PickList("lstMixGerd", frame);
    left->addWidget(lstMixGerd, 1);

    FraLevel = Named(new QFrame(frame), "FraLevel");
    auto* level = new QVBoxLayout(FraLevel);
    level->setContentsMargins(0, 0, 0, 0);
    level->setSpacing(1);
    // The axis the roof plane falls along, then its side: two groups of
    // options, each told to the editor as it is chosen.
    auto* fall = new QHBoxLayout;
    fall->setSpacing(4);
    // Radio buttons with the same parent exclude one another. The axis and side buttons both sit
    // in FraLevel, so without separate groups choosing "Y" would switch off the chosen side.
    auto* xyGroup = new QButtonGroup(FraLevel);
    const char* xy[] = {"X", "Y"};
    for (int i = 0; i < 2; ++i) {
        QRadioButton* b = Named(new QRadioButton(xy[i], FraLevel), MenuName("optXY", i), i);
        optXY[static_cast<size_t>(i)] = b;
        xyGroup->addButton(b, i);
        fall->addWidget(b);
        // toggled also fires for the button that goes off, so a change from X to Y stores 0 for
        // optXY(0) and 1 for optXY(1).
        connect(b, &QRadioButton::toggled, this,
                [this, i](bool on) { core_.ui.ControlValue(MenuName("optXY", i), on ? 1 : 0); });
    }
    fall->addStretch(1);
    level->addLayout(fall);
    // Set after the connections, so the starting axis reaches the core the same way as a later
    // choice.
    optXY[0]->setChecked(true);
    auto* newsGroup = new QButtonGroup(FraLevel);
    const char* news[] = {"南/東(+)", "北/西(-)", "軒先"};
    for (int i = 0; i < 3; ++i) {
        QRadioButton* b = Named(new QRadioButton(news[i], FraLevel), MenuName("optNews", i), i);
        optNews[static_cast<size_t>(i)] = b;
        b->installEventFilter(this);
        newsGroup->addButton(b, i);
        level->addWidget(b);
        connect(b, &QRadioButton::toggled, this,
                [this, i](bool on) { core_.ui.ControlValue(MenuName("optNews", i), on ? 1 : 0); });
    }
    // As with the axis, the connection is already in place and the core is told of the starting
    // side.
    optNews[0]->setChecked(true);
    chkYanemen = Named(new QCheckBox("屋根面追加", FraLevel), "chkYanemen");
    chkYanemen->setChecked(true);
    connect(chkYanemen, &QCheckBox::toggled, this,
            [this](bool on) { core_.ui.ControlValue("chkYanemen", on ? 1 : 0); });
    level->addWidget(chkYanemen);
    level->addStretch(1);
    left->addWidget(FraLevel, 1);
    // These five start hidden, which leaves lstProperty alone on the left side at first.
    for (QWidget* hidden : {static_cast<QWidget*>(lblGird), static_cast<QWidget*>(fraWood),
                            static_cast<QWidget*>(lblMixGerd), static_cast<QWidget*>(lstMixGerd),
                            static_cast<QWidget*>(FraLevel)})
        hidden->hide();

    // Right: the five fields with their labels; the room list over field 3.
    auto* fields = new QGridLayout;
    fields->setSpacing(2);
    top->addLayout(fields, 0);
    for (int i = 0; i < 5; ++i) {
        const auto k = static_cast<size_t>(i);
        lblProperty[k] = Named(new QLabel(frame), LabelName(i), i);
        lblProperty[k]->installEventFilter(this);
        txtProperty[k] = Named(new QLineEdit(frame), FieldName(i), i);
        txtProperty[k]->setFixedWidth(TwipsToPixels(frame, 800));
        // A right press on a field serves to focus it, see eventFilter, so the edit menu must not
        // open.
        txtProperty[k]->setContextMenuPolicy(Qt::NoContextMenu);
        txtProperty[k]->installEventFilter(this);
        CommaKeyRefuse(txtProperty[k]);
        LeaveCheckInstall(txtProperty[k], [this, i] { return FieldLeave(i); });
        // Remembers the text with the kind and storey current at that moment, then stores it in
        // the core. FieldLeave compares all three later. Text set by the program does not emit
        // textEdited and so leaves this record as it was.
        connect(txtProperty[k], &QLineEdit::textEdited, this, [this, i](const QString& t) {
            typed_[static_cast<size_t>(i)] = {true, t, core_.Member(), core_.KaiNo()};
            core_.ui.ControlText(FieldName(i), FromQ(t));
        });
        fields->addWidget(lblProperty[k], i, 0);
        fields->addWidget(txtProperty[k], i, 1);
    }
    cmbRoom = Named(new QComboBox(frame), "cmbRoom");
    cmbRoom->hide();
    // Over field 3's row: the kinds with a room list have three fields.
    fields->addWidget(cmbRoom, 3, 0, 1, 2);
    // The row below the five fields takes the spare height and keeps them together at the top.
    fields->setRowStretch(5, 1);

    // The column-delete options and the two buttons.
    auto* options = new QHBoxLayout;
    const char* colm[] = {"始点柱", "終点柱"};
    for (int i = 0; i < 2; ++i) {
        const auto k = static_cast<size_t>(i);
        chkColmDel[k] = Named(new QCheckBox(colm[i], frame), MenuName("chkColmDel", i), i);
        chkColmDel[k]->installEventFilter(this);
        // clicked is not emitted when the program sets the check, so the handler runs for the
        // user's clicks. The value is stored first, so the core holds the new state when the
        // handler starts.
        connect(chkColmDel[k], &QCheckBox::clicked, this, [this, i](bool on) {
            core_.ui.ControlValue(MenuName("chkColmDel", i), on ? 1 : 0);
            chkColmDel_Click(core_, static_cast<int16_t>(i));
        });
        options->addWidget(chkColmDel[k]);
    }
    options->addStretch(1);
    outer->addLayout(options);
    auto* buttons = new QHBoxLayout;
    cmdProperty = Named(new QPushButton("ﾌﾟﾛﾊﾟﾃｲ設定(&G)", frame), "cmdProperty");
    cmdPropInit = Named(new QPushButton("ﾌﾟﾛﾊﾟﾃｲ初期化( &I )", frame), "cmdPropInit");
    for (QPushButton* b : {cmdProperty, cmdPropInit}) {
        b->installEventFilter(this);
        buttons->addWidget(b);
    }
    outer->addLayout(buttons);

    connect(cmdProperty, &QPushButton::clicked, this, [this] { cmdProperty_Click(core_); });
    connect(cmdPropInit, &QPushButton::clicked, this, [this] { cmdPropInit_Click(core_); });
    // Unlike clicked, currentRowChanged also fires when the program fills the list or moves its
    // row, hence the mirroring_ test. A row of -1 means nothing is current. The index is stored
    // before the call because this handler is not passed the row.
    connect(lstProperty, &QListWidget::currentRowChanged, this, [this](int row) {
        if (mirroring_ || row < 0) return;
        core_.ui.ListIndex("lstProperty", row);
        lstProperty_Click(core_);
    });
    // The same guard and order for the lists whose handlers do take the row.
    auto pick = [this](QListWidget* l, const char* name, void (*click)(CadIn&, int)) {
        connect(l, &QListWidget::currentRowChanged, this, [this, name, click](int row) {
            if (mirroring_ || row < 0) return;
            core_.ui.ListIndex(name, row);
            click(core_, row);
        });
    };
    pick(lstWoodName, "lstWoodName", &lstWoodName_Click);
    pick(lstGB, "lstGB", &lstGB_Click);
    pick(lstGH, "lstGH", &lstGH_Click);
    pick(lstMixGerd, "lstMixGerd", &lstMixGerd_Click);
    // activated reports a choice by the user, even of the same entry again, and not
    // setCurrentIndex, so no mirroring_ test is needed.
    connect(cmbRoom, &QComboBox::activated, this, [this](int index) {
        core_.ui.ListIndex("cmbRoom", index);
        cmbRoom_Click(core_, index);
    });
}

void PropertyFrame::BuildConversion(QGroupBox* frame) {
    frame->setMouseTracking(true);
    frame->installEventFilter(this);
    // PositionFrame inserts its grid at index 0 of its frame's layout, while this code appends.
    // For the same frame, either may therefore be built first and the coordinates still end up
    // above the row.
    auto* outer = static_cast<QVBoxLayout*>(frame->layout());
    // The coordinate fields of the position panel go above this row.
    outer->addStretch(1);
    auto* row = new QHBoxLayout;
    row->setSpacing(4);
    auto* no = new QLabel("No", frame);
    row->addWidget(no);
    txtDataNo = Named(new QLineEdit(frame), "txtDataNo");
    txtDataNo->setReadOnly(true);
    txtDataNo->setMaximumWidth(TwipsToPixels(frame, 700));
    txtDataNo->installEventFilter(this);
    row->addWidget(txtDataNo);
    const char* captions[] = {"変換", "削除(&D)"};
    for (int i = 0; i < 2; ++i) {
        const auto k = static_cast<size_t>(i);
        cmdEdit[k] = Named(new QPushButton(captions[i], frame), MenuName("cmdEdit", i), i);
        cmdEdit[k]->installEventFilter(this);
        connect(cmdEdit[k], &QPushButton::clicked, this,
                [this, i] { cmdEdit_Click(core_, static_cast<int16_t>(i)); });
        row->addWidget(cmdEdit[k]);
    }
    chkMulti = Named(new QCheckBox("一括", frame), "chkMulti");
    connect(chkMulti, &QCheckBox::clicked, this,
            [this](bool on) { core_.ui.ControlValue("chkMulti", on ? 1 : 0); });
    row->addWidget(chkMulti);
    outer->addLayout(row);
}

void PropertyFrame::ListViewBind() {
    // The view's own mouse and key handling must not select rows, since the core decides what is
    // selected. SelectionShow can still select through the selection model.
    list_->setSelectionMode(QAbstractItemView::NoSelection);
    list_->setUniformRowHeights(true);
    list_->setAllColumnsShowFocus(true);
    list_->viewport()->setMouseTracking(true);
    // Mouse events arrive at the viewport but keys at the list view itself, so the filter is
    // installed on both.
    list_->viewport()->installEventFilter(this);
    list_->installEventFilter(this);
    core_.list.changed = [this](ListChange what, int32_t row) { MemberListChanged(what, row); };
    core_.list.beep = [] { QApplication::beep(); };
    // The callback reports later changes only, so the rows already in the core are shown here.
    RowsShow();
}

// ---- mirroring the core ----

void PropertyFrame::ListChanged(const std::string& name, const ListControl& l) {
    // The search goes through nested children, so the lists inside fraWood are found too. A name
    // that belongs to neither a list box nor a combo box in this frame changes nothing.
    const QString n = ToQ(name);
    mirroring_ = true;
    if (auto* box = propFrame_->findChild<QListWidget*>(n)) {
        QStringList items;
        for (const std::string& s : l.items) items << ToQ(s);
        // The entries are rebuilt only when their count or a text differs; if the core merely
        // moves from entry 2 to 3, they stay. The counts are compared first, so the loop never
        // asks for an item beyond the end.
        if (box->count() != items.size() || [&] {
                for (int i = 0; i < items.size(); ++i)
                    if (box->item(i)->text() != items[i]) return true;
                return false;
            }()) {
            box->clear();
            box->addItems(items);
        }
        // An index of -1 leaves no current row, and the selection is then cleared as well so that
        // no entry stays highlighted.
        box->setCurrentRow(l.listIndex);
        if (l.listIndex < 0) box->clearSelection();
    } else if (auto* combo = propFrame_->findChild<QComboBox*>(n)) {
        // A combo box is refilled each time, without a comparison. Adding the first item can make
        // it current, so the core's index is applied afterwards.
        combo->clear();
        for (const std::string& s : l.items) combo->addItem(ToQ(s));
        combo->setCurrentIndex(l.listIndex);
    }
    mirroring_ = false;
}

// Chooses the smallest update that fits the change. The core counts rows from 1 and the widget
// from 0. Whenever the view's size does not agree with the core's, the narrower updates are
// skipped and everything is rebuilt.
void PropertyFrame::MemberListChanged(ListChange what, int32_t row) {
    const MemberListView& v = core_.list;
    // Writing a single row needs an existing item and matching columns. Row 3 of the core is item
    // 2 here; row 0 fails the test and leads to the full rebuild.
    if (what == ListChange::kRow && row >= 1 && row <= list_->topLevelItemCount() &&
        list_->columnCount() == static_cast<int>(v.columns.size())) {
        QTreeWidgetItem* item = list_->topLevelItem(row - 1);
        const std::vector<std::string>& t = v.rows[static_cast<size_t>(row - 1)].texts;
        for (size_t i = 0; i < t.size(); ++i) item->setText(static_cast<int>(i), ToQ(t[i]));
        return;
    }
    // Selected row numbers fit the items only while both sides have the same number of rows.
    if (what == ListChange::kSelection && list_->topLevelItemCount() == v.Count()) {
        SelectionShow();
        return;
    }
    RowsShow();
}

// Rebuilds columns, headers and items from the core. Clearing the view also drops its selection,
// so SelectionShow has to run at the end.
void PropertyFrame::RowsShow() {
    const MemberListView& v = core_.list;
    mirroring_ = true;
    list_->clear();
    // At least one column remains even if the core has none, so the last column computed in
    // SelectionShow is never -1.
    list_->setColumnCount(static_cast<int>(std::max<size_t>(v.columns.size(), 1)));
    QStringList headers;
    for (const ListColumn& c : v.columns) headers << ToQ(c.title);
    list_->setHeaderLabels(headers);
    for (size_t i = 0; i < v.columns.size(); ++i)
        list_->setColumnWidth(static_cast<int>(i), TwipsToPixels(list_, v.columns[i].width));
    QList<QTreeWidgetItem*> items;
    items.reserve(v.Count());
    for (const ListRow& r : v.rows) {
        QStringList texts;
        for (const std::string& t : r.texts) texts << ToQ(t);
        // The items are created without a parent and handed over together below; from then on the
        // tree owns them.
        auto* item = new QTreeWidgetItem(texts);
        item->setTextAlignment(0, Qt::AlignRight | Qt::AlignVCenter);
        items << item;
    }
    list_->addTopLevelItems(items);
    mirroring_ = false;
    SelectionShow();
}

// Collects the selected rows into one selection and applies it in a single step that replaces the
// previous one, then brings the row the core asks for into view.
void PropertyFrame::SelectionShow() {
    const MemberListView& v = core_.list;
    QItemSelection selection;
    const int last = list_->columnCount() - 1;
    for (int32_t r = 1; r <= v.Count(); ++r) {
        if (!v.Selected(r)) continue;
        QTreeWidgetItem* item = list_->topLevelItem(r - 1);
        if (!item) continue;
        // The range runs from the first to the last column, so the whole row is highlighted.
        const QModelIndex a = list_->indexFromItem(item, 0), b = list_->indexFromItem(item, last);
        selection.select(a, b);
    }
    list_->selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
    // Counted from 1: a value of 5 scrolls to item 4. Zero or a number past the end leaves the
    // current row and scroll position alone.
    if (v.scrollTo >= 1 && v.scrollTo <= list_->topLevelItemCount()) {
        QTreeWidgetItem* item = list_->topLevelItem(v.scrollTo - 1);
        // NoUpdate moves the current row without touching the selection just made; the default for
        // an item view could change it.
        list_->selectionModel()->setCurrentIndex(list_->indexFromItem(item),
                                                 QItemSelectionModel::NoUpdate);
        list_->scrollToItem(item);
    }
}

// Gives the row under a viewport position counted from 1, as the core's handlers take it; 0 means
// the pointer is over no row.
int PropertyFrame::RowAt(const QPoint& pos) const {
    QTreeWidgetItem* item = list_->itemAt(pos);
    return item ? list_->indexOfTopLevelItem(item) + 1 : 0;
}

// Answers whether the field may be left. Only text the user typed is validated, and only while the
// field still shows it for the same kind and storey.
bool PropertyFrame::FieldLeave(int index) {
    Typed& t = typed_[static_cast<size_t>(index)];
    // If "120" was typed and the program has since put "105" there, the texts differ, the record
    // is dropped and the field is left without a check.
    const bool own = t.any && t.text == txtProperty[static_cast<size_t>(index)]->text() &&
                     t.kind == core_.Member() && t.level == core_.KaiNo();
    if (!own) {
        t = {};
        return true;
    }
    // On a refusal the record stays, so the same text is checked again at the next attempt to
    // leave. Once accepted it is forgotten, and leaving again without typing runs no check.
    if (!txtProperty_Validate(core_, static_cast<int16_t>(index))) return false;
    t = {};
    return true;
}

// ---- events ----

bool PropertyFrame::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type t = event->type();
    // Null for events other than mouse events, so the branches below test it before reading a
    // button or position.
    auto* mouse = dynamic_cast<QMouseEvent*>(event);
    // The member list.
    if (watched == list_->viewport() && mouse) {
        const int row = RowAt(mouse->position().toPoint());
        const int16_t shift = ShiftOf(mouse->modifiers());
        if (t == QEvent::MouseButtonPress) {
            // The press is withheld from the view, so the focus is set here; later arrow keys need
            // it to reach the core.
            list_->setFocus();
            LstView_MouseDown(core_, row, ButtonOf(mouse->button()), shift);
            return true;
        }
        if (t == QEvent::MouseButtonRelease) {
            LstView_MouseUp(core_, row, ButtonOf(mouse->button()), shift);
            return true;
        }
        // Qt sends the second press of a double click as this event, so it produces no further
        // MouseDown, though its release is still reported as MouseUp.
        if (t == QEvent::MouseButtonDblClick) return true;
        if (t == QEvent::MouseMove) LstView_MouseMove(core_);
        return false;
    }
    if (watched == list_ && (t == QEvent::KeyPress || t == QEvent::KeyRelease)) {
        auto* key = static_cast<QKeyEvent*>(event);
        const int16_t code = KeyCodeOf(key->key());
        const int16_t shift = ShiftOf(key->modifiers());
        // A held key repeats both its press and its release. The repeated presses are all passed
        // on, but just the final release is, so KeyUp means the key was really let go.
        if (t == QEvent::KeyPress) {
            LstView_KeyDown(core_, code, shift);
        } else if (!key->isAutoRepeat()) {
            LstView_KeyUp(core_, code, shift);
        }
        // The arrows move the row through the core only.
        return code == 38 || code == 40;
    }
    // The fields.
    for (int i = 0; i < 5; ++i) {
        if (watched != txtProperty[static_cast<size_t>(i)]) continue;
        auto* box = txtProperty[static_cast<size_t>(i)];
        if (t == QEvent::FocusIn) {
            txtProperty_GotFocus(core_, static_cast<int16_t>(i));
            // Reached by the keys: the help line speaks of this field, not
            // of the one the pointer rests on.
            const Qt::FocusReason why = static_cast<QFocusEvent*>(event)->reason();
            if (why == Qt::TabFocusReason || why == Qt::BacktabFocusReason ||
                why == Qt::ShortcutFocusReason)
                txtProperty_MouseMove(core_, static_cast<int16_t>(i));
            // On a mouse click the focus arrives before the press, which would place the cursor
            // and undo the selection. Queued, selectAll runs once the current event has been dealt
            // with.
            QMetaObject::invokeMethod(box, &QLineEdit::selectAll, Qt::QueuedConnection);
        } else if (t == QEvent::MouseMove) {
            txtProperty_MouseMove(core_, static_cast<int16_t>(i));
        } else if (t == QEvent::MouseButtonPress && mouse && mouse->button() == Qt::RightButton) {
            // The right button focuses the field and goes no further, so the box does not act on
            // the press itself.
            box->setFocus();
            return true;
        }
        return false;
    }
    for (int i = 0; i < 5; ++i) {
        if (watched != lblProperty[static_cast<size_t>(i)]) continue;
        if (t == QEvent::MouseMove) lblProperty_MouseMove(core_, static_cast<int16_t>(i));
        if (t == QEvent::MouseButtonPress && mouse)
            lblProperty_MouseDown(core_, static_cast<int16_t>(i), ButtonOf(mouse->button()),
                                  ShiftOf(mouse->modifiers()));
        return false;
    }
    // The pick lists: the entry under the pointer.
    const QString pickName = watched->property("zelList").toString();
    // Only viewports made by PickList carry a list name; for other widgets the property is empty
    // and the search goes on below.
    if (!pickName.isEmpty() && t == QEvent::MouseMove && mouse) {
        auto* l = qobject_cast<QListWidget*>(static_cast<QWidget*>(watched)->parentWidget());
        const QListWidgetItem* item = l ? l->itemAt(mouse->position().toPoint()) : nullptr;
        // Over the blank area below the last entry there is no item, which gives -1.
        const int entry = item ? l->row(item) : -1;
        if (pickName == "lstProperty") {
            // This handler counts entries from 1 and is not called over blank space. The other
            // lists' handlers count from 0 and do receive -1 there.
            if (entry >= 0) lstProperty_MouseMove(core_, entry + 1);
        } else if (pickName == "lstWoodName") {
            lstWoodName_MouseMove(core_, entry);
        } else if (pickName == "lstGB") {
            lstGB_MouseMove(core_, entry);
        } else if (pickName == "lstGH") {
            lstGH_MouseMove(core_, entry);
        } else if (pickName == "lstMixGerd") {
            lstMixGerd_MouseMove(core_, entry);
        }
        return false;
    }
    // Buttons and the frames.
    if (watched == cmdProperty) {
        // The filter returns false for the buttons at the end, so they still see the press and
        // release and emit clicked.
        if (t == QEvent::MouseMove) cmdProperty_MouseMove(core_);
        if (t == QEvent::MouseButtonPress && mouse)
            cmdProperty_MouseDown(core_, ButtonOf(mouse->button()), ShiftOf(mouse->modifiers()));
    } else if (watched == cmdPropInit) {
        if (t == QEvent::MouseMove) cmdPropInit_MouseMove(core_);
        if (t == QEvent::MouseButtonRelease && mouse)
            cmdPropInit_MouseUp(core_, ButtonOf(mouse->button()), ShiftOf(mouse->modifiers()));
    } else if (watched == cmdEdit[0] || watched == cmdEdit[1]) {
        // Both buttons share this branch; the index Named stored tells the handler which one it
        // is. The check boxes and side options below work the same way.
        if (t == QEvent::MouseMove)
            cmdEdit_MouseMove(core_, static_cast<int16_t>(IndexOf(watched)));
    } else if (watched == chkColmDel[0] || watched == chkColmDel[1]) {
        if (t == QEvent::MouseMove)
            chkColmDel_MouseMove(core_, static_cast<int16_t>(IndexOf(watched)));
    } else if (watched == optNews[0] || watched == optNews[1] || watched == optNews[2]) {
        if (t == QEvent::MouseMove)
            optNews_MouseMove(core_, static_cast<int16_t>(IndexOf(watched)));
    } else if (watched == txtDataNo) {
        if (t == QEvent::FocusOut) txtDataNo_LostFocus(core_);
    } else if (watched == propFrame_ || watched == convFrame_) {
        // The index follows the frame names: 0 for the property frame fraPos(0), 1 for the
        // conversion frame fraPos(1).
        const int16_t index = watched == propFrame_ ? 0 : 1;
        if (t == QEvent::MouseMove) fraPos_MouseMove(core_, index);
        if (t == QEvent::MouseButtonRelease && mouse)
            fraPos_MouseUp(core_, index, ButtonOf(mouse->button()));
    }
    return false;
}

}  // namespace zel
