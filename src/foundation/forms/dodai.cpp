#include "foundation/forms/dodai.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/jobmsg.h"
#include "common/numrules.h"
#include "common/vqerror.h"
#include "document/sill_form.h"
#include "document/vqdezedado.h"
#include "materials/vqdatabase.h"
#include "platform/qt/boxchecks.h"
#include "platform/qt/formops.h"
#include "platform/qt/qt_platform.h"
#include "platform/qt/qt_progress.h"
#include "report/sill_anchor.h"

namespace zel {

SillSketch::SillSketch(QWidget* parent) : QWidget(parent) {
    setMinimumSize(200, 60);
    setMouseTracking(true);
}

void SillSketch::paintEvent(QPaintEvent*) {
    QPainter g(this);
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(QPen(palette().color(QPalette::WindowText), 1));
    const int w = width(), h = height();
    const int top = h / 2 - 4, bottom = h / 2 + 4;
    const int left = w / 8, right = w - w / 8, mid = w / 2;
    // The sill.
    g.drawRect(left - 8, top, right - left + 16, bottom - top);
    // The anchor bolts as supports.
    for (int x : {left, right}) {
        g.drawLine(x, bottom, x - 6, bottom + 10);
        g.drawLine(x, bottom, x + 6, bottom + 10);
        g.drawLine(x - 8, bottom + 10, x + 8, bottom + 10);
    }
    // The column pulled out at the load point.
    g.drawLine(mid, top - 4, mid, 4);
    g.drawLine(mid, 4, mid - 4, 10);
    g.drawLine(mid, 4, mid + 4, 10);
    // The two distances.
    const int y = h - 6;
    g.drawLine(left, y, right, y);
    for (int x : {left, mid, right}) g.drawLine(x, y - 4, x, y + 4);
}

namespace {

QLineEdit* Box(QWidget* parent, const char* text, int width = 60) {
    auto* b = new QLineEdit(QString::fromUtf8(text), parent);
    b->setFixedWidth(width);
    return b;
}

}  // namespace

Dodai::Dodai(QWidget* owner, std::function<void()> closed)
    : QDialog(owner), closed_(std::move(closed)) {
    setObjectName("Dodai");
    setWindowTitle(" 土台の検討");
    setWindowFlags(windowFlags() & ~Qt::WindowMaximizeButtonHint &
                   ~Qt::WindowContextHelpButtonHint);
    QFont f(QStringLiteral("ＭＳ ゴシック"));
    f.setPointSize(9);
    setFont(f);
    setMouseTracking(true);

    txtName = new QLineEdit(this);
    auto* lblName = new QLabel("(&N) 名称", this);
    lblName->setBuddy(txtName);
    cmbMaterial = new QComboBox(this);
    cmbMaterial->setToolTip("樹種を選択してください");
    auto* lblMaterial = new QLabel("土台の材種 (&W)", this);
    lblMaterial->setBuddy(cmbMaterial);
    DodaiB = Box(this, "120");
    DodaiD = Box(this, "120");
    auto* lblBD = new QLabel("断面寸法(&BxD)", this);
    lblBD->setBuddy(DodaiB);
    DodaiFb = Box(this, "");
    DodaiFs = Box(this, "");
    for (QLineEdit* e : {DodaiFb, DodaiFs}) {
        e->setReadOnly(true);
        e->setEnabled(false);
    }
    auto* lblFb = new QLabel("Fb (&F)", this);
    lblFb->setBuddy(DodaiFb);
    auto* lblFs = new QLabel("Fs (&S)", this);
    lblFs->setBuddy(DodaiFs);
    picSketch = new SillSketch(this);
    txtApos[0] = Box(this, "200");
    txtApos[1] = Box(this, "200");
    lstAdd = new QListWidget(this);
    lstAdd->setSelectionMode(QAbstractItemView::ExtendedSelection);
    auto* lblList = new QLabel("検討ﾘｽﾄ", this);
    lblList->setBuddy(lstAdd);
    cmdAddData[0] = new QPushButton("追加(&A)", this);
    cmdAddData[1] = new QPushButton("削除(&D)", this);
    cmdAddData[2] = new QPushButton("変更(&C)", this);
    Command1 = new QPushButton("土台・ｱﾝｶｰﾎﾞﾙﾄの検討 (&R)", this);
    Command2 = new QPushButton("終  了  &X", this);
    lblMsg = new QLabel(this);
    lblMsg->setWordWrap(true);
    lblMsg->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblMsg->setStyleSheet("color: blue;");
    lblMsg->setMinimumHeight(36);

    // Left: the inputs; right: the list and its buttons.
    auto* inputs = new QGridLayout;
    inputs->addWidget(lblName, 0, 0);
    inputs->addWidget(txtName, 0, 1, 1, 4);
    inputs->addWidget(lblMaterial, 1, 0);
    inputs->addWidget(cmbMaterial, 1, 1, 1, 4);
    inputs->addWidget(lblBD, 2, 0);
    auto* bd = new QHBoxLayout;
    bd->addWidget(DodaiB);
    bd->addWidget(new QLabel("x", this));
    bd->addWidget(DodaiD);
    bd->addStretch();
    inputs->addLayout(bd, 2, 1, 1, 4);
    auto* strength = new QHBoxLayout;
    strength->addWidget(lblFb);
    strength->addWidget(DodaiFb);
    strength->addSpacing(12);
    strength->addWidget(lblFs);
    strength->addWidget(DodaiFs);
    strength->addStretch();
    inputs->addLayout(strength, 3, 0, 1, 5);
    inputs->addWidget(picSketch, 4, 0, 1, 5);
    auto* spans = new QHBoxLayout;
    spans->addStretch();
    spans->addWidget(txtApos[0]);
    spans->addStretch();
    spans->addWidget(txtApos[1]);
    spans->addStretch();
    inputs->addLayout(spans, 5, 0, 1, 5);

    auto* list = new QVBoxLayout;
    list->addWidget(lblList);
    list->addWidget(lstAdd, 1);
    auto* listButtons = new QHBoxLayout;
    for (QPushButton* b : cmdAddData) listButtons->addWidget(b);
    list->addLayout(listButtons);

    auto* top = new QHBoxLayout;
    top->addLayout(inputs, 3);
    top->addLayout(list, 2);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(lblMsg, 1);
    auto* commands = new QVBoxLayout;
    commands->addWidget(Command1);
    commands->addWidget(Command2);
    bottom->addLayout(commands);
    auto* all = new QVBoxLayout(this);
    all->addLayout(top);
    all->addLayout(bottom);

    // The row is read back at its commas: none may be typed into a field.
    for (QLineEdit* e : {txtName, DodaiB, DodaiD, txtApos[0], txtApos[1]}) CommaKeyRefuse(e);
    for (QWidget* w : {static_cast<QWidget*>(Command1), static_cast<QWidget*>(Command2),
                       static_cast<QWidget*>(DodaiB), static_cast<QWidget*>(DodaiFb),
                       static_cast<QWidget*>(DodaiFs), static_cast<QWidget*>(txtApos[0]),
                       static_cast<QWidget*>(txtApos[1])})
        w->installEventFilter(this);
    // Disabled boxes get no mouse events of their own: their help line comes
    // from the form's move.
    connect(lstAdd, &QListWidget::itemSelectionChanged, this, &Dodai::lstAdd_Click);
    connect(cmbMaterial, &QComboBox::currentIndexChanged, this, &Dodai::cmbMaterial_Click);
    for (int i = 0; i < 3; ++i)
        connect(cmdAddData[static_cast<size_t>(i)], &QPushButton::clicked, this,
                [this, i] { cmdAddData_Click(i); });
    connect(Command1, &QPushButton::clicked, this, &Dodai::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &Dodai::Command2_Click);

    FormLoad();
    adjustSize();
    resize(std::max(width(), TwipsToPixels(this, 8910)),
           std::max(height(), TwipsToPixels(this, 3360)));
    setFixedSize(size());
}

void Dodai::FormLoad() {
    VQdezeDado* doc = Document();
    if (!doc) return;
    const DodaiFormState st = DodaiFormLoad(*doc);
    {
        QSignalBlocker block(cmbMaterial);
        cmbMaterial->clear();
        for (const std::string& name : st.species.items) cmbMaterial->addItem(ToQ(name));
        cmbMaterial->setCurrentIndex(st.species.listIndex);
    }
    cmbMaterial_Click();
    DodaiB->setText(ToQ(st.b));
    DodaiD->setText(ToQ(st.d));
    ListFill(1);
}

void Dodai::ListFill(int16_t selectRow) {
    VQdezeDado* doc = Document();
    {
        QSignalBlocker block(lstAdd);
        lstAdd->clear();
        if (doc)
            for (const DodaiListRow& r : DodaiListRows(*doc)) {
                auto* item = new QListWidgetItem(ToQ(r.name), lstAdd);
                item->setData(Qt::UserRole, r.row);
            }
    }
    if (lstAdd->count() > 0) SelectOnly(std::clamp<int>(selectRow - 1, 0, lstAdd->count() - 1));
}

void Dodai::SelectOnly(int index) {
    {
        QSignalBlocker block(lstAdd);
        lstAdd->clearSelection();
        lstAdd->setCurrentRow(index, QItemSelectionModel::ClearAndSelect);
    }
    lstAdd_Click();
}

void Dodai::lstAdd_Click() {
    const QList<QListWidgetItem*> selected = lstAdd->selectedItems();
    const bool one = selected.size() < 2;
    cmdAddData[0]->setEnabled(one);
    cmdAddData[2]->setEnabled(one);
    if (!one || selected.isEmpty()) return;
    VQdezeDado* doc = Document();
    if (!doc) return;
    const auto row = static_cast<int16_t>(selected.front()->data(Qt::UserRole).toInt());
    const DodaiRowFields f = DodaiRowShow(*doc, row, cmbMaterial->count());
    if (!f.shown) return;
    txtName->setText(ToQ(f.name));
    txtApos[0]->setText(ToQ(f.left));
    txtApos[1]->setText(ToQ(f.right));
    DodaiB->setText(ToQ(f.b));
    DodaiD->setText(ToQ(f.d));
    if (f.species >= 0) cmbMaterial->setCurrentIndex(f.species);
}

void Dodai::cmbMaterial_Click() {
    const int i = cmbMaterial->currentIndex();
    VQdatabase* db = MaterialDatabase();
    if (i < 0 || !db) return;
    const auto n = static_cast<int16_t>(i + 1);
    DodaiFb->setText(ToQ(ShortestText(db->Wood().Fb(n))));
    DodaiFs->setText(ToQ(ShortestText(db->Wood().Fs(n))));
}

std::string Dodai::DodaiDataMake() {
    DodaiInput in;
    in.name = FromQ(txtName->text());
    in.left = FromQ(txtApos[0]->text());
    in.right = FromQ(txtApos[1]->text());
    in.b = FromQ(DodaiB->text());
    in.d = FromQ(DodaiD->text());
    in.species = cmbMaterial->currentIndex();
    in.speciesName = FromQ(cmbMaterial->currentText());
    const std::string text = zel::DodaiDataMake(in);
    if (text.empty()) QApplication::beep();
    return text;
}

void Dodai::cmdAddData_Click(int index) {
    VQdezeDado* doc = Document();
    if (!doc) return;
    if (index == 0) {
        const std::string text = DodaiDataMake();
        if (text.empty()) return;
        const int16_t row = DodaiRowAdd(*doc, text);
        if (row <= 0) return;
        auto* item = new QListWidgetItem(ToQ(doc->DodaiAddDataName(row)));
        item->setData(Qt::UserRole, row);
        {
            QSignalBlocker block(lstAdd);
            lstAdd->addItem(item);
        }
        SelectOnly(lstAdd->count() - 1);
    } else if (index == 1) {
        std::vector<int> positions;
        for (QListWidgetItem* item : lstAdd->selectedItems())
            positions.push_back(lstAdd->row(item));
        if (positions.empty()) return;
        DodaiRowsDelete(*doc, positions);
        ListFill(1);
    } else if (index == 2) {
        const QList<QListWidgetItem*> selected = lstAdd->selectedItems();
        if (selected.isEmpty()) return;
        QListWidgetItem* item = selected.front();
        const auto row = static_cast<int16_t>(item->data(Qt::UserRole).toInt());
        const std::string text = DodaiDataMake();
        if (text.empty()) return;
        const int16_t r = DodaiRowChange(*doc, row, text);
        if (r <= 0) return;
        {
            QSignalBlocker block(lstAdd);
            item->setText(ToQ(doc->DodaiAddDataName(r)));
            item->setData(Qt::UserRole, r);
        }
        QApplication::processEvents();
        SelectOnly(0);
    }
}

void Dodai::Command1_Click() {
    busy_ = true;
    ErrJobStart();
    JobMsgStart(MakeProgressTarget(lblMsg));
    {
        BusyCursor busy;
        SillChapterPrint(reinterpret_cast<intptr_t>(this));
    }
    JobMsgEnd();
    busy_ = false;
    lblMsg->clear();
    ErrJobEnd();
}

void Dodai::Command2_Click() { close(); }

void Dodai::reject() {
    // Escape ends the dialog as its close button does, so that the unload runs.
    close();
}

void Dodai::closeEvent(QCloseEvent* event) {
    event->accept();
    setResult(QDialog::Rejected);
    hide();
    if (closed_) {
        auto closed = std::move(closed_);
        closed_ = nullptr;
        closed();
    }
}

void Dodai::mouseMoveEvent(QMouseEvent* event) {
    if (!busy_) {
        QWidget* under = childAt(event->position().toPoint());
        if (under == DodaiFb)
            lblMsg->setText("選択された樹種の曲げ基準強度です。");
        else if (under == DodaiFs)
            lblMsg->setText("選択された樹種のせん断基準強度です。");
        else if (!under)
            lblMsg->clear();
    }
    QDialog::mouseMoveEvent(event);
}

bool Dodai::eventFilter(QObject* watched, QEvent* event) {
    const auto type = event->type();
    if (!busy_ && (type == QEvent::Enter || type == QEvent::MouseMove)) {
        const char* text = nullptr;
        if (watched == Command1)
            text =
                "土台の検討結果をﾌﾟﾚﾋﾞｭｰします。水平時軸力未計算ではｱﾝｶｰﾎﾞﾙﾄの検討を省略します。";
        else if (watched == Command2)
            text = "終了します。";
        else if (watched == DodaiB)
            text = "土台の寸法を mm 単位で入力してください。";
        else if (watched == DodaiFb)
            text = "選択された樹種の曲げ基準強度です。";
        else if (watched == DodaiFs)
            text = "選択された樹種のせん断基準強度です。";
        else if (watched == txtApos[0] || watched == txtApos[1])
            text =
                "左右いずれかがゼロのとき片持として検定します。いずれもゼロでないとき単純梁として検"
                "討します。";
        if (text) lblMsg->setText(text);
    }
    return QDialog::eventFilter(watched, event);
}

Dodai* Dodai::Show(QWidget* owner, std::function<void()> closed) {
    auto* form = new Dodai(owner, std::move(closed));
    form->setAttribute(Qt::WA_DeleteOnClose);
    form->setModal(false);
    form->show();
    return form;
}

}  // namespace zel
