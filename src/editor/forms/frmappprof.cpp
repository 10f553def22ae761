/*
 * Shows and edits plan colours in a modal dialog whose state lives in form_; the widgets merely
 * show it. A click, a slider or a field calls the matching form_ method, and FormToWidgets then
 * copies the state back into the widgets. While it does so filling_ is up, so that the signals its
 * setters raise do not return to form_. ColourBox is the painted tile used for the samples, the
 * plan and the mixed colour. Help and eventFilter put the help line of the widget under the
 * pointer into lblMsg.
 */
#include "editor/forms/frmappprof.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QVBoxLayout>

#include "platform/qt/formops.h"
#include "platform/qt/modal_exec.h"
#include "platform/qt/qt_platform.h"

namespace zel {

namespace {

QColor ToColor(int32_t c) {
    const std::array<int, 3> rgb = ColourRgb(c);
    return QColor(rgb[0], rgb[1], rgb[2]);
}

}  // namespace

// ---- ColourBox ----

ColourBox::ColourBox(QWidget* parent) : QFrame(parent) {
    setFrameShape(QFrame::Box);
    // Without tracking, Qt sends moves just while a button is held, and moved() would not follow a
    // hovering pointer.
    setMouseTracking(true);
}

void ColourBox::Colour(int32_t colour) {
    colour_ = colour;
    update();
}

void ColourBox::CrossAt(QPoint at, int32_t colour) {
    cross_ = at;
    crossColour_ = colour;
    update();
}

void ColourBox::paintEvent(QPaintEvent* event) {
    {
        // The painter has its own block so that it has ended before QFrame::paintEvent opens
        // another on the same widget. The frame is drawn last and lies over the fill and the
        // lines.
        QPainter p(this);
        p.fillRect(rect(), ToColor(colour_));
        // geometry() is in the coordinates of the inner box's parent, which must be this box for
        // the height to fit: in the dialog picMem starts at y 40 in picBase, so the line runs at y
        // 20.
        if (inner_ != nullptr) {
            // The sample line at half the inner box's top, across the plan.
            const int y = inner_->geometry().top() / 2;
            p.setPen(QPen(ToColor(inner_->Colour()), 3));
            p.drawLine(0, y, width(), y);
        }
        // The preview is off at (-1, -1); a point outside the box is passed over as well.
        if (cross_.x() >= 0 && rect().contains(cross_)) {
            // As on the canvas: the cross-hair mixes with the plan colour.
            p.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
            p.setPen(QPen(ToColor(crossColour_), 1));
            p.drawLine(0, cross_.y(), width(), cross_.y());
            p.drawLine(cross_.x(), 0, cross_.x(), height());
        }
    }
    QFrame::paintEvent(event);
}

void ColourBox::mousePressEvent(QMouseEvent* event) {
    // clicked() goes out on the press of the left button, not on its release.
    if (event->button() == Qt::LeftButton) emit clicked();
    QFrame::mousePressEvent(event);
}

void ColourBox::mouseMoveEvent(QMouseEvent* event) {
    emit moved(event->position().toPoint());
    QFrame::mouseMoveEvent(event);
}

// ---- frmAppProf ----

frmAppProf::frmAppProf(QWidget* parent) : QDialog(parent) {
    setObjectName("frmAppProf");
    setWindowTitle("伏図入力部材色設定");
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // form_ must be loaded before FormToWidgets, at the end of this constructor, fills the widgets
    // from it.
    form_.FormLoad();
    auto* top = new QVBoxLayout(this);

    // The lists.
    auto* lists = new QGridLayout;
    Option1[0] = new QRadioButton("部材 荷重 (&M)", this);
    Option1[1] = new QRadioButton("選択部材など (&S)", this);
    cmbMem = new QComboBox(this);
    cmbSelect = new QComboBox(this);
    cmbMem->setToolTip("部材 荷重を選択してください。");
    cmbSelect->setToolTip("選択部材などを選択ください");
    // The first addItem makes entry 0 current and raises currentIndexChanged. The handlers are
    // connected further down, so this does not count as a choice by the user.
    for (const ColourListEntry& e : ColourMemberList()) cmbMem->addItem(ToQ(e.text));
    for (const ColourListEntry& e : ColourEditorList()) cmbSelect->addItem(ToQ(e.text));
    lists->addWidget(Option1[0], 0, 0);
    lists->addWidget(cmbMem, 0, 1);
    lists->addWidget(Option1[1], 1, 0);
    lists->addWidget(cmbSelect, 1, 1);
    top->addLayout(lists);

    auto* middle = new QHBoxLayout;
    top->addLayout(middle);
    // The samples, eight to a row.
    auto* samples = new QGridLayout;
    samples->setSpacing(2);
    for (int i = 0; i < 48; ++i) {
        auto* b = new ColourBox(this);
        b->setFixedSize(22, 22);
        b->Colour(ColourSamples()[static_cast<size_t>(i)]);
        picColorList[static_cast<size_t>(i)] = b;
        // Sample 10 lands in row 1, column 2; the 48 samples fill six rows.
        samples->addWidget(b, i / 8, i % 8);
        connect(b, &ColourBox::clicked, this, [this, i] {
            form_.picColorList_Click(i);
            FormToWidgets();
        });
        Help(b, "picColorList");
    }
    middle->addLayout(samples);

    // "設定色": the plan with the member sample.
    auto* set = new QGroupBox("設定色", this);
    auto* setBox = new QVBoxLayout(set);
    picBase = new ColourBox(set);
    picBase->setFixedSize(120, 90);
    picMem = new ColourBox(picBase);
    picMem->setGeometry(30, 40, 60, 30);
    picBase->SampleLineOf(picMem);
    setBox->addWidget(picBase);
    setBox->addWidget(new QLabel(" R   G   B", set));
    lblRGB = new QLabel(set);
    lblRGBlong = new QLabel(set);
    lblRGB->setFont(QFont("Monospace"));
    setBox->addWidget(lblRGB);
    setBox->addWidget(lblRGBlong);
    middle->addWidget(set);
    Help(picBase, "picBase");
    Help(picMem, "picMem");
    connect(picMem, &ColourBox::clicked, this, [this] {
        form_.picMem_Click();
        FormToWidgets();
    });
    connect(picBase, &ColourBox::clicked, this, [this] {
        form_.picBase_Click();
        FormToWidgets();
    });
    connect(picBase, &ColourBox::moved, this, [this](QPoint at) {
        // Coming back from the inner box to the plan brings no new Enter event, so each move sets
        // the plan's help line again.
        lblMsg->setText(ToQ(form_.HelpLine("picBase")));
        picBase->CrossAt(form_.CrossHairPreview() ? at : QPoint(-1, -1), form_.memColour);
    });

    // "ｶﾗｰ調整": the sliders, the fields and the mixed colour.
    auto* adjust = new QGroupBox("ｶﾗｰ調整", this);
    auto* grid = new QGridLayout(adjust);
    static const char* const kNames[] = {"赤", "緑", "青"};
    for (int i = 0; i < 3; ++i) {
        const auto k = static_cast<size_t>(i);
        hsColor[k] = new QSlider(Qt::Horizontal, adjust);
        hsColor[k]->setRange(0, 255);
        txtRGB[k] = new QLineEdit(adjust);
        txtRGB[k]->setObjectName(QString("txtRGB(%1)").arg(i));
        txtRGB[k]->setFixedWidth(48);
        txtRGB[k]->setAlignment(Qt::AlignRight);
        SelectAllOnFocus(txtRGB[k]);
        grid->addWidget(new QLabel(kNames[i], adjust), i, 0);
        grid->addWidget(hsColor[k], i, 1);
        grid->addWidget(txtRGB[k], i, 2);
        Help(txtRGB[k], "txtRGB");
        // setValue in FormToWidgets raises valueChanged too. Without the guard the first slider
        // set would call the form back before the other two were filled.
        connect(hsColor[k], &QSlider::valueChanged, this, [this, i](int v) {
            if (filling_) return;
            form_.hsColor_Change(i, v);
            FormToWidgets();
        });
        connect(txtRGB[k], &QLineEdit::editingFinished, this, [this, i, k] {
            if (filling_) return;
            // editingFinished comes on Return or when the field loses the focus. A refused text
            // stays in its field, which takes the focus back; the widgets are not refilled, so the
            // user can correct what was typed.
            if (!form_.txtRGB_Change(i, FromQ(txtRGB[k]->text()))) {
                txtRGB[k]->setFocus();
                return;
            }
            FormToWidgets();
        });
    }
    picRGBbase = new ColourBox(adjust);
    picRGBbase->setFixedSize(90, 60);
    picRGB = new ColourBox(picRGBbase);
    // Centred: (90 - 50) / 2 = 20 across and (60 - 30) / 2 = 15 down.
    picRGB->setGeometry(20, 15, 50, 30);
    grid->addWidget(picRGBbase, 0, 3, 3, 1);
    Help(picRGBbase, "picRGBbase");
    Help(picRGB, "picRGB");
    connect(picRGB, &ColourBox::clicked, this, [this] {
        form_.picRGB_Click();
        FormToWidgets();
    });
    connect(picRGBbase, &ColourBox::clicked, this, [this] {
        form_.picRGBbase_Click();
        FormToWidgets();
    });
    top->addWidget(adjust);

    lblMsg = new QLabel(this);
    lblMsg->setFrameShape(QFrame::StyledPanel);
    lblMsg->setMinimumHeight(24);
    top->addWidget(lblMsg);

    auto* buttons = new QHBoxLayout;
    cmdColorSet = new QPushButton("部材別色設定", this);
    cmdOrg = new QPushButton("標準に戻す", this);
    cmdOK = new QPushButton("設定終了", this);
    cmdCancel = new QPushButton("ｷｬﾝｾﾙ", this);
    for (QPushButton* b : {cmdColorSet, cmdOrg, cmdOK, cmdCancel}) buttons->addWidget(b);
    top->addLayout(buttons);
    Help(cmdColorSet, "cmdColorSet");
    Help(cmdOK, "cmdOK");
    Help(cmdCancel, "cmdCancel");
    Help(Option1[0], "Option1(0)");
    Help(Option1[1], "Option1(1)");

    // clicked is not raised by setChecked in FormToWidgets, so the two option handlers need no
    // filling_ test; the lists below do, because setCurrentIndex raises currentIndexChanged.
    connect(Option1[0], &QRadioButton::clicked, this, [this] {
        form_.Option1_Click(0);
        FormToWidgets();
    });
    connect(Option1[1], &QRadioButton::clicked, this, [this] {
        form_.Option1_Click(1);
        FormToWidgets();
    });
    connect(cmbMem, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (filling_) return;
        form_.cmbMem_Click(i);
        FormToWidgets();
    });
    connect(cmbSelect, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (filling_) return;
        form_.cmbSelect_Click(i);
        FormToWidgets();
    });
    connect(cmdColorSet, &QPushButton::clicked, this, [this] {
        form_.cmdColorSet_Click();
        FormToWidgets();
    });
    connect(cmdOrg, &QPushButton::clicked, this, [this] {
        form_.cmdOrg_Click();
        FormToWidgets();
    });
    // The form's own OK step runs before accept() ends the dialog; the cancel button calls
    // reject() without a word to form_.
    connect(cmdOK, &QPushButton::clicked, this, [this] {
        form_.cmdOK_Click();
        accept();
    });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { reject(); });
    CancelButtonsSet(this, {cmdCancel});
    FormToWidgets();
}

// Links a widget to the name its help line is looked up by. The filter is what lets eventFilter
// see the widget, so picBase must be passed here for its Leave to clear the cross-hair.
void frmAppProf::Help(QWidget* w, const std::string& name) {
    helpNames_[w] = name;
    w->installEventFilter(this);
}

// Events are watched, not taken: the base class gives the result. The first Help calls come before
// lblMsg exists, which works because no Enter arrives until the dialog shows.
bool frmAppProf::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Enter) {
        const auto it = helpNames_.find(watched);
        if (it != helpNames_.end()) lblMsg->setText(ToQ(form_.HelpLine(it->second)));
    } else if (event->type() == QEvent::Leave && watched == picBase) {
        picBase->CrossAt(QPoint(-1, -1), 0);
    }
    return QDialog::eventFilter(watched, event);
}

// The dialog lives on the stack and is gone when this returns; the caller is not told whether it
// ended by OK or cancel.
void frmAppProf::Run(QWidget* owner) {
    frmAppProf dialog(owner);
    ModalExec(&dialog);
}

void frmAppProf::FormToWidgets() {
    filling_ = true;
    // The radio buttons share a parent and are exclusive, so checking one clears the other.
    Option1[form_.option == 0 ? 0 : 1]->setChecked(true);
    cmbMem->setEnabled(form_.option == 0);
    cmbSelect->setEnabled(form_.option == 1);
    cmbMem->setCurrentIndex(form_.memIndex);
    cmbSelect->setCurrentIndex(form_.selIndex);
    picBase->Colour(form_.baseColour);
    picMem->Colour(form_.memColour);
    picRGBbase->Colour(form_.rgbBase);
    picRGB->Colour(form_.rgbColour);
    lblRGB->setText(ToQ(form_.lblRGB));
    lblRGBlong->setText(ToQ(form_.lblRGBlong));
    for (size_t i = 0; i < 3; ++i) {
        // The slider cuts a value to its range of 0 to 255, while the field shows the form's text
        // as it is.
        hsColor[i]->setValue(form_.sliders[i]);
        txtRGB[i]->setText(ToQ(form_.txtRGB[i]));
    }
    cmdOrg->setEnabled(form_.orgEnabled);
    filling_ = false;
}

}  // namespace zel
