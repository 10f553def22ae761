/*
 * Runs the projected-area dialog for wind: it shows the wind settings, edits the areas and their
 * formulas, keeps the lines the wind force is worked out from, and draws the elevations.
 * FormLoadJob prepares the model and fills the tabs, and ZoneSelect does so again for another
 * zone. The zone in force is held in gModel (ZoneCalcOn, CurrentZone, TopStorey) and has to be set
 * before areas are read or stored. loading_ keeps handlers quiet while code fills the widgets,
 * changed_ remembers edits, and closing goes through cmdExit_Click, which stores the boxes or
 * keeps the dialog open.
 */
#include "horizontal/forms/frmwindtest.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "common/apptype.h"
#include "common/numrules.h"
#include "common/report_chapter.h"
#include "common/vqerror.h"
#include "document/design_value_check.h"
#include "document/vqdezedado.h"
#include "horizontal/forms/wind_list_views.h"
#include "horizontal/mituke_chapter.h"
#include "horizontal/mituke_model.h"
#include "horizontal/rei_mituke.h"
#include "horizontal/vqhorizon.h"
#include "horizontal/vqwind.h"
#include "horizontal/wind_force.h"
#include "horizontal/wind_input_check.h"
#include "horizontal/wind_item_entry.h"
#include "horizontal/wind_items.h"
#include "horizontal/wind_links.h"
#include "horizontal/wind_lists.h"
#include "loads/wall_checks.h"
#include "materials/structure.h"
#include "model/model_store.h"
#include "model/wooddata.h"
#include "model/zoning.h"
#include "platform/platform.h"
#include "platform/qt/formops.h"
#include "platform/qt/listops.h"
#include "print/qt/bitmap_pic.h"
#include "project/design_rules.h"
#include "project/project_data.h"
#include "project/project_file.h"
#include "project/vqgene.h"
#include "walls/vqejiku.h"
#include "walls/vqrei46.h"

namespace zel {

namespace {

// What the wind check needs that only the whole calculation works out.
constexpr const char* kRunCombinedFirst = "先に軸力・金物一貫計算を実行してください";
constexpr const char* kCrLf = "\r\n";
// The formula boxes' type size in pixels, and the least it shrinks to: even,
// so that a half-width glyph is exactly half a full-width one.
constexpr int kFormulaPixels = 12;
constexpr int kFormulaLeastPixels = 10;
// A formula's columns: the "=" at the usual 61st, and the area after it.
constexpr int kFormulaColumns = 76;
// The dialog's room beside the two formula boxes.
constexpr int kFormulaBoxesMargin = 80;

QString Q(const std::string& s) { return QString::fromStdString(s); }
std::string S(const QString& s) { return s.toStdString(); }
QString F3(float v) { return Q(FormatNumber(v, "0.000")); }
float Num(const QLineEdit* box) { return static_cast<float>(Val(S(box->text()))); }

// 0xBBGGRR of the old palette: 1 dark blue, 2 dark green, 6 dark yellow.
constexpr int32_t kLegend[3] = {0x800000, 0x008000, 0x008080};

// The lowest byte is red, the reverse of the usual RRGGBB: 0x800000 gives red 0, green 0, blue
// 128, a dark blue.
QColor ToColour(int32_t c) { return QColor(c & 0xff, (c >> 8) & 0xff, (c >> 16) & 0xff); }

// The enabled state is more than looks: ReiXLeft and ReiYLeft leave disabled boxes out of their
// sums.
void Grey(QLineEdit* box, bool on) {
    box->setEnabled(on);
    box->setStyleSheet(on ? "" : "background: palette(button);");
}

}  // namespace

// ---- the picture ----

MitukePicture::MitukePicture(QWidget* parent) : QWidget(parent) {
    setMinimumSize(480, 260);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
    // The label lies over the drawing; while it is visible, paintEvent leaves the lines undrawn.
    bitmap = new QLabel(this);
    bitmap->hide();
}

// Width over height, with 1.0 for a widget of no height, where the division would fail.
double MitukePicture::PixelRatio() const {
    return height() > 0 ? static_cast<double>(width()) / height() : 1.0;
}
void MitukePicture::Clear() {
    drawn.Clear();
    update();
}
void MitukePicture::ScaleSet(float l, float t, float r, float b) { drawn.ScaleSet(l, t, r, b); }
void MitukePicture::Line(float x1, float y1, float x2, float y2, int32_t c, bool dotted) {
    drawn.Line(x1, y1, x2, y2, c, dotted);
    update();
}
void MitukePicture::Text(float x, float y, const std::string& t, int32_t c) {
    drawn.Text(x, y, t, c);
    update();
}

// Replays the lines and texts kept in `drawn`, so the figure survives a resize or being uncovered
// without a new MitukeZuDraw. An empty scale draws nothing, as the factors below would divide by
// zero.
void MitukePicture::paintEvent(QPaintEvent*) {
    if (bitmap->isVisible() || drawn.right == drawn.left || drawn.top == drawn.bottom) return;
    QPainter p(this);
    const double sx = width() / static_cast<double>(drawn.right - drawn.left);
    // The figure's y grows upwards and the widget's downwards, hence top minus y. With a scale of
    // 0 to 10 across and 0 to 8 up on 500 by 400 pixels, both factors are 50 and the point (2, 3)
    // lands at (100, 250).
    const double sy = height() / static_cast<double>(drawn.top - drawn.bottom);
    auto at = [&](float x, float y) {
        return QPointF((x - drawn.left) * sx, (drawn.top - y) * sy);
    };
    for (const auto& l : drawn.lines) {
        QPen pen(ToColour(l.colour));
        pen.setStyle(l.dotted ? Qt::DotLine : Qt::SolidLine);
        p.setPen(pen);
        p.drawLine(at(l.x1, l.y1), at(l.x2, l.y2));
    }
    QFont f = font();
    f.setPointSize(8);
    p.setFont(f);
    for (const auto& t : drawn.texts) {
        p.setPen(ToColour(t.colour));
        const QPointF o = at(t.x, t.y);
        p.drawText(QRectF(o.x(), o.y(), 400, 40), Qt::AlignLeft | Qt::AlignTop, Q(t.text));
    }
}

// ---- the dialog ----

frmWindTest::frmWindTest(QWidget* owner) : QDialog(owner) {
    setWindowTitle("見付面積");
    setModal(false);
    auto* main = new QVBoxLayout(this);
    SSTab1 = new QTabWidget(this);
    main->addWidget(SSTab1);
    // The order of these calls fixes the tab numbers used elsewhere: 0 settings, 1 the 令46 areas,
    // 2 the wind-force lines, 3 the figure. The page added after them is 4, which FormLoadJob
    // hides.
    BuildSettingsTab();
    BuildReiTab();
    BuildItemTab();
    BuildFigureTab();
    SSTab1->addTab(new QWidget, "ｿﾞｰﾝ別見付面積");

    auto* bottom = new QHBoxLayout;
    chkWindHoukou = new QCheckBox("風上風下を区分する ( 不整形・片流れ・大屋根は、必須 )");
    fraZone = new QGroupBox("ｿﾞｰﾝ区分");
    auto* zl = new QHBoxLayout(fraZone);
    cmbZone = new QComboBox;
    zl->addWidget(cmbZone);
    cmdExit = new QPushButton("閉じる(&X)");
    bottom->addWidget(chkWindHoukou);
    bottom->addWidget(fraZone);
    bottom->addStretch();
    bottom->addWidget(cmdExit);
    main->addLayout(bottom);
    lblMsg = new QLabel;
    lblMsg->setMinimumHeight(32);
    main->addWidget(lblMsg);

    connect(chkWindHoukou, &QCheckBox::clicked, this, [this] { chkWindHoukou_Click(); });
    // This signal also comes when code fills or resets the combo, so without the loading_ test
    // each step of the filling would work out a zone.
    connect(cmbZone, &QComboBox::currentIndexChanged, this, [this] {
        if (!loading_) ZoneSelect();
    });
    // Goes through close() so that closeEvent runs the storing and its questions.
    connect(cmdExit, &QPushButton::clicked, this, [this] { close(); });
    connect(SSTab1, &QTabWidget::currentChanged, this, [this] { lblMsg->clear(); });
}

void frmWindTest::BuildSettingsTab() {
    auto* page = new QWidget;
    auto* g = new QGridLayout(page);
    cmbWind = new QComboBox;
    for (const char* c : {"Ⅰ", "Ⅱ", "Ⅲ", "Ⅳ"}) cmbWind->addItem(c);
    cmbVo = new QComboBox;
    // The speed travels as item data: the activated handler stores it from there and SetWind finds
    // the entry by it. The text is only for show.
    for (double v : DesignRuleOf(DesignItem::kWindSpeed).list)
        cmbVo->addItem(QString::number(v), static_cast<int>(v));
    txtGL = new QLineEdit;
    // Shown only: the average GL is one of the general items.
    txtGL->setReadOnly(true);
    chkCalcMode = new QCheckBox("平均 GLを基準とする");
    chk1F = new QCheckBox("混構造の最下階も計算する");
    chk1F->installEventFilter(this);
    RfSlope = new QLineEdit;
    RfSlope->setReadOnly(true);
    g->addWidget(new QLabel("地表面粗度区分"), 0, 0);
    g->addWidget(cmbWind, 0, 1);
    g->addWidget(new QLabel("Vo   (m/s)"), 1, 0);
    g->addWidget(cmbVo, 1, 1);
    g->addWidget(new QLabel("平均 GL ( m )"), 2, 0);
    g->addWidget(txtGL, 2, 1);
    g->addWidget(chkCalcMode, 2, 2);
    g->addWidget(chk1F, 3, 2);
    g->addWidget(new QLabel("屋根勾配"), 3, 0);
    g->addWidget(RfSlope, 3, 1);
    const char* heights[] = {"土台高さ", "1 F", "2 F", "3 F", "ヤネ"};
    auto* hf = new QGroupBox("H(m)");
    auto* hl = new QGridLayout(hf);
    // Index 0 is the foundation, 1 to 3 the storeys and 4 the roof, the order in which HeightsShow
    // fills them.
    for (int i = 0; i < 5; ++i) {
        WindH[static_cast<size_t>(i)] = new QLineEdit;
        WindH[static_cast<size_t>(i)]->setReadOnly(true);
        hl->addWidget(new QLabel(heights[i]), 0, i);
        hl->addWidget(WindH[static_cast<size_t>(i)], 1, i);
    }
    g->addWidget(hf, 4, 0, 1, 3);
    auto* bf = new QGroupBox("立面図ﾋﾞｯﾄﾏｯﾌﾟ");
    auto* bl = new QGridLayout(bf);
    for (int i = 0; i < 2; ++i) {
        const auto s = static_cast<size_t>(i);
        txtBmp[s] = new QLineEdit;
        cmdBmp[s] = new QPushButton("...");
        bl->addWidget(new QLabel(i == 0 ? "X方向" : "Y方向"), i, 0);
        bl->addWidget(txtBmp[s], i, 1);
        bl->addWidget(cmdBmp[s], i, 2);
        connect(cmdBmp[s], &QPushButton::clicked, this, [this, i] { BitmapChoose(i); });
        // textEdited answers typing only, not setText, which is why BitmapChoose calls
        // BitmapChanged itself.
        connect(txtBmp[s], &QLineEdit::textEdited, this, [this] { BitmapChanged(); });
        SelectAllOnFocus(txtBmp[s]);
    }
    chkMitukeZu = new QCheckBox("見付図を出力する");
    cmdMitukePrint = new QPushButton("見付面積　印刷  (&P)");
    bl->addWidget(chkMitukeZu, 2, 1);
    bl->addWidget(cmdMitukePrint, 3, 1);
    g->addWidget(bf, 5, 0, 1, 3);
    txtWallThick = new QLineEdit("0.15");
    chkWallThick = new QCheckBox("外壁の厚みを考慮する(単位 m)");
    txtWallThick->setEnabled(false);
    chkWallThick->setEnabled(false);
    g->addWidget(chkWallThick, 6, 0, 1, 2);
    g->addWidget(txtWallThick, 6, 2);
    g->setRowStretch(7, 1);
    SSTab1->addTab(page, "基本事項の入力");

    // activated and clicked come from the user alone, so SetWind can set these controls without
    // its values being written back. The class is stored from 1: the entry at index 2 is stored as
    // 3.
    connect(cmbWind, &QComboBox::activated, this, [this](int i) {
        if (VQGene* gene = WindDoc().gene) {
            gene->WZoneSodoKubun(static_cast<int16_t>(i + 1));
            gene->WZoneName(S(cmbWind->itemText(i)));
        }
    });
    connect(cmbVo, &QComboBox::activated, this, [this](int i) {
        if (VQGene* gene = WindDoc().gene) gene->WZoneVoValue(cmbVo->itemData(i).toFloat());
    });
    connect(chkCalcMode, &QCheckBox::clicked, this, [this](bool on) {
        if (VQWind* w = WindDoc().wind) w->CalcGL(on ? 1 : 0);
        // SetWind ticks the box from the project data, so the choice has to go here as well as to
        // the wind object; otherwise the next fill would undo it.
        ProjectFile().windAverageGL = on ? 1 : 0;
        changed_ = true;
        FigureDraw();
    });
    connect(chk1F, &QCheckBox::clicked, this, [this](bool on) {
        WindH[1]->setEnabled(on);
        if (VQWind* w = WindDoc().wind) w->Calc1F(on ? 1 : 0);
        ProjectFile().windLowestStorey = on ? 1 : 0;
        changed_ = true;
    });
    connect(chkMitukeZu, &QCheckBox::clicked, this, [this] { chkMitukeZu_Click(); });
    connect(cmdMitukePrint, &QPushButton::clicked, this, [this] {
        // An empty text means that both bitmap names passed; otherwise the text is the message and
        // nothing is stored or printed.
        const std::string m = WindBitmapCheck(S(txtBmp[0]->text()), S(txtBmp[1]->text()));
        if (!m.empty()) {
            MsgBox(m);
            return;
        }
        chkWindHoukou->setEnabled(false);
        ErrJobStart();
        // Stores the boxes before printing, since MitukePrint gets none of their contents as
        // arguments. The combo index serves as the zone number, 0 being the whole plan, and an
        // index of -1 makes ReiStore return at once.
        ReiStore(fraZone->isEnabled() ? static_cast<int16_t>(cmbZone->currentIndex()) : 0);
        MitukePrint(chkMitukeZu->isChecked() ? -1 : 0, reinterpret_cast<intptr_t>(this), -1, "");
        if (!zoneTable_.empty()) zoneTable_[0][1] = chkWindHoukou->isChecked() ? 1 : 0;
        ErrJobEnd();
        chkWindHoukou->setEnabled(true);
    });
}

void frmWindTest::BuildReiTab() {
    auto* page = new QWidget;
    auto* v = new QVBoxLayout(page);
    // Builds the same frame for either direction, filling the arrays passed by reference. Areas
    // and totals use the storey as index and leave slot 0 empty, while the check boxes use storey
    // - 1. Storey k stands on row 4 - k, so the third is on top.
    auto frame = [&](const char* title, std::array<QLineEdit*, 4>& area,
                     std::array<QLineEdit*, 4>& total, std::array<QCheckBox*, 3>& tesuri,
                     std::array<QCheckBox*, 3>& wall) {
        auto* f = new QGroupBox(title);
        auto* g = new QGridLayout(f);
        g->addWidget(new QLabel("階別"), 0, 1);
        g->addWidget(new QLabel("階合計"), 0, 2);
        for (int k = 3; k >= 1; --k) {
            const auto s = static_cast<size_t>(k);
            const int row = 4 - k;
            area[s] = new QLineEdit;
            total[s] = new QLineEdit;
            tesuri[s - 1] = new QCheckBox("手摺");
            wall[s - 1] = new QCheckBox("壁");
            g->addWidget(new QLabel(QString::number(k) + " F"), row, 0);
            g->addWidget(area[s], row, 1);
            g->addWidget(total[s], row, 2);
            g->addWidget(tesuri[s - 1], row, 3);
            g->addWidget(wall[s - 1], row, 4);
            SelectAllOnFocus(area[s]);
            SelectAllOnFocus(total[s]);
            for (QLineEdit* b : {area[s], total[s]}) {
                // Only typing marks the data as changed; the values ReiFill sets do not.
                connect(b, &QLineEdit::textEdited, this, [this] { changed_ = true; });
                b->installEventFilter(this);
            }
        }
        return f;
    };
    auto* row = new QHBoxLayout;
    row->addWidget(frame("Y方向", txtReiY, txtReiKY, chkTy, chkWy));
    row->addWidget(frame("X方向", txtReiX, txtReiKX, chkTx, chkWx));
    v->addLayout(row);
    v->addWidget(new QLabel("見付面積計算式"));
    auto* formulas = new QHBoxLayout;
    // Each formula box under its own direction's frame: Y on the left, X on
    // the right.
    for (int i : {1, 0}) {
        auto*& box = txtMitukeA[static_cast<size_t>(i)];
        box = new QPlainTextEdit;
        box->setTabChangesFocus(true);
        // A formula stays on its line: its "=" lines up by columns.
        box->setLineWrapMode(QPlainTextEdit::NoWrap);
        box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        box->setMinimumWidth(FormulaBoxWidth(box));
        box->installEventFilter(this);
        // textChanged also follows setPlainText, so loading_ separates a fill from an edit. The
        // type size is fitted in both cases, because a filled formula can be just as wide.
        connect(box, &QPlainTextEdit::textChanged, this, [this, box] {
            if (!loading_) changed_ = true;
            FormulaFontFit(box);
        });
        formulas->addWidget(box);
    }
    v->addLayout(formulas);
    auto* buttons = new QHBoxLayout;
    cmdReiCalc = new QPushButton("見付面積計算式設定");
    cmdLen = new QPushButton("=位置整形");
    txtLen = new QLineEdit("61");
    txtLen->setMaximumWidth(60);
    lblReiCalc = new QLabel;
    buttons->addWidget(cmdReiCalc);
    buttons->addWidget(cmdLen);
    buttons->addWidget(txtLen);
    buttons->addWidget(lblReiCalc, 1);
    v->addLayout(buttons);
    cmdReiCalc->installEventFilter(this);
    SSTab1->addTab(page, "令46見付面積");

    for (int16_t k = 1; k <= 3; ++k) {
        const auto s = static_cast<size_t>(k);
        // editingFinished comes on Enter and on leaving the box, so the related boxes are worked
        // out after the entry and not at each key.
        connect(txtReiX[s], &QLineEdit::editingFinished, this, [this, k] { ReiXLeft(k); });
        connect(txtReiY[s], &QLineEdit::editingFinished, this, [this, k] { ReiYLeft(k); });
        connect(txtReiKX[s], &QLineEdit::editingFinished, this, [this, k] { ReiKXLeft(k); });
        connect(txtReiKY[s], &QLineEdit::editingFinished, this, [this, k] { ReiKYLeft(k); });
    }
    connect(cmdLen, &QPushButton::clicked, this, [this] { cmdLen_Click(); });
    connect(cmdReiCalc, &QPushButton::clicked, this, [this] { cmdReiCalc_Click(); });
}

void frmWindTest::BuildItemTab() {
    auto* page = new QWidget;
    auto* v = new QVBoxLayout(page);
    LstView = new QTreeWidget;
    LstView->setRootIsDecorated(false);
    LstView->setSelectionMode(QAbstractItemView::ExtendedSelection);
    lblMsg2 = new QLabel;
    lblMsg2->setWordWrap(true);
    lblWindCalc = new QLabel;
    chkMitukeZone = new QCheckBox("見付図を出力する   (耐力壁区分)");
    v->addWidget(LstView, 1);
    // Has to run before the last row is laid out, because it makes the chkZone box added there.
    BuildItemEntry(v);
    v->addWidget(lblMsg2);
    auto* last = new QHBoxLayout;
    last->addWidget(lblWindCalc, 1);
    last->addWidget(chkMitukeZone);
    last->addWidget(chkZone);
    v->addLayout(last);
    SSTab1->addTab(page, "風圧力算定用見付面積");
    connect(chkMitukeZone, &QCheckBox::clicked, this, [this](bool on) {
        // The flag goes straight to the object, so closing has nothing more to store for it.
        if (VQRei46* rei = WindDoc().rei46) rei->MitukeZoneFlag(on ? 1 : 0);
        changed_ = true;
    });
    connect(LstView, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem* row) { ItemRowClick(row); });
}

void frmWindTest::BuildItemEntry(QVBoxLayout* tab) {
    auto* g = new QGridLayout;
    const char* labels[] = {"No.",   "XY",    "階",     "種別", "A/B",  "W(m)",
                            "H1(m)", "H2(m)", "勾配/0", "g(m)", "風向", "片流れ"};
    for (int i = 0; i < 12; ++i) {
        // The position of a box is its meaning: the combos, ItemRowClick and cmdViewData_Click all
        // address them by number, such as 1 for the direction, 3 for the kind and 10 for the wind
        // side. A column put in between would shift them all. The reference lets the assignment
        // below fill the array slot itself.
        auto*& box = txtIn[static_cast<size_t>(i)];
        box = new QLineEdit;
        box->setMinimumWidth(40);
        g->addWidget(new QLabel(labels[i]), 0, i);
        g->addWidget(box, 1, i);
        SelectAllOnFocus(box);
    }
    txtIn[8]->setToolTip("ﾔﾈ：寸勾配　ｶﾍﾞﾃｽﾘ：0　ﾔﾈ+ｶﾍﾞなど：負値直接入力");
    cmbXY = new QComboBox;
    cmbKai = new QComboBox;
    cmbMember = new QComboBox;
    cmbAB = new QComboBox;
    cmbWindHoukou = new QComboBox;
    cmbNews = new QComboBox;
    for (const char* t : {"風上 F", "風下 B"}) cmbWindHoukou->addItem(t);
    for (const char* t : {"片流でない", "東片流 1", "西片流 2", "南片流 3", "北片流 4"})
        cmbNews->addItem(t);
    g->addWidget(cmbXY, 2, 1);
    g->addWidget(cmbKai, 2, 2);
    g->addWidget(cmbMember, 2, 3);
    g->addWidget(cmbAB, 2, 4);
    g->addWidget(cmbWindHoukou, 2, 10);
    g->addWidget(cmbNews, 2, 11);
    tab->addLayout(g);

    auto* row = new QHBoxLayout;
    txtMem = new QLineEdit;
    row->addWidget(new QLabel("その他の種別名称"));
    row->addWidget(txtMem);
    const char* ops[] = {"変更", "追加", "削除", "挿入", "Command1"};
    // The index is the operation code handed to WindItemRegister: 0 change, 1 add, 2 delete, 3
    // insert. Reordering the captions would change what the buttons do.
    for (int i = 0; i < 5; ++i) {
        auto*& b = cmdViewData[static_cast<size_t>(i)];
        b = new QPushButton(ops[i]);
        b->installEventFilter(this);
        row->addWidget(b);
        connect(b, &QPushButton::clicked, this, [this, i] { cmdViewData_Click(int16_t(i)); });
    }
    cmdViewData[4]->hide();
    row->addStretch();
    cmdAreaCalc = new QPushButton("計算ﾃﾞｰﾀ作成");
    cmdMitukeCalc = new QPushButton("計算ﾌﾟﾚﾋﾞｭｰ");
    cmdCalc = new QPushButton("風圧力計算 (&R)");
    for (QPushButton* b : {cmdAreaCalc, cmdMitukeCalc, cmdCalc}) {
        b->installEventFilter(this);
        row->addWidget(b);
    }
    tab->addLayout(row);
    chkZone = new QCheckBox("壁線区分する");

    // The combos only help with typing: each copies its choice into the box above it, and the
    // boxes are what gets registered. Here the item data is copied, so choosing X writes 2 and Y
    // writes 1.
    connect(cmbXY, &QComboBox::activated, this,
            [this](int i) { txtIn[1]->setText(cmbXY->itemData(i).toString()); });
    connect(cmbKai, &QComboBox::activated, this,
            [this](int i) { txtIn[2]->setText(QString::number(i + 1)); });
    connect(cmbMember, &QComboBox::activated, this,
            [this](int i) { txtIn[3]->setText(cmbMember->itemText(i)); });
    connect(cmbAB, &QComboBox::activated, this,
            [this](int i) { txtIn[4]->setText(cmbAB->itemText(i)); });
    connect(cmbWindHoukou, &QComboBox::activated, this,
            [this](int i) { txtIn[10]->setText(i == 0 ? "F" : "B"); });
    connect(cmbNews, &QComboBox::activated, this,
            [this](int i) { txtIn[11]->setText(QString::number(i)); });
    connect(cmdAreaCalc, &QPushButton::clicked, this, [this] { cmdAreaCalc_Click(); });
    connect(cmdMitukeCalc, &QPushButton::clicked, this, [this] { cmdMitukeCalc_Click(); });
    connect(cmdCalc, &QPushButton::clicked, this, [this] { cmdCalc_Click(); });
}

// Filled at load and not when built, because the storeys come from the model. One level above the
// top storey is offered too: a two-storey model lists 1 F to 3 F.
void frmWindTest::ItemCombosFill() {
    cmbKai->clear();
    for (int k = 1; k <= gModel.StoreyCount + 1; ++k) cmbKai->addItem(QString::number(k) + " F");
    cmbXY->clear();
    // X is 2 and Y is 1, the same codes ViewCode and the elevation lists use.
    cmbXY->addItem("X", 2);
    cmbXY->addItem("Y", 1);
    cmbMember->clear();
    cmbMember->addItem("ｶﾍﾞ", 6);
    cmbMember->addItem("ﾃｽﾘ", 7);
    cmbMember->addItem("ﾔﾈ", 11);
    cmbAB->clear();
    cmbAB->addItem("A", 1);
    cmbAB->addItem("B", 2);
    cmbAB->setCurrentIndex(0);
    // Nothing shown until chosen: a shown entry would seem to be in its box.
    for (QComboBox* c : {cmbXY, cmbKai, cmbMember, cmbWindHoukou}) c->setCurrentIndex(-1);
}

// Copies a clicked line into the entry boxes and then brings the combos into line with them. The
// combos are set from code, which does not raise activated, so they do not write over the boxes
// just filled.
void frmWindTest::ItemRowClick(QTreeWidgetItem* item) {
    if (!item) return;
    WindItemBoxes b;
    WindItemBoxesFromRow(WindItemListRowGet(item), b);
    for (size_t i = 0; i < txtIn.size(); ++i) txtIn[i]->setText(Q(b.box[i]));
    const QString kind = Q(b.box[3]);
    cmbMember->setCurrentIndex(cmbMember->findText(kind));
    cmbNews->setCurrentIndex(0);
    // The mono-pitch choice opens only for a roof line, and only while the model holds a
    // mono-pitch roof.
    cmbNews->setEnabled(kind == "ﾔﾈ" && gMituke.KataNagareFlag != 0);
    const int16_t dir = WindItemDirCode(b.box[1]);
    // The codes and the combo positions run in opposite ways: 1 is Y at index 1, 2 is X at index
    // 0. Any other code shows nothing.
    cmbXY->setCurrentIndex(dir == 1 ? 1 : dir == 2 ? 0 : -1);
    const int storey = Q(b.box[2]).toInt();
    if (storey >= 1 && storey <= cmbKai->count()) cmbKai->setCurrentIndex(storey - 1);
    const int16_t band = WindItemBandCode(b.box[4]);
    if (band > 0) cmbAB->setCurrentIndex(band - 1);
    if (b.box[10] == "F") cmbWindHoukou->setCurrentIndex(0);
    if (b.box[10] == "B") cmbWindHoukou->setCurrentIndex(1);
    bool number = false;
    const int mono = Q(b.box[11]).toInt(&number);
    // Text that is no number, or a number past the last entry, leaves the combo on the first entry
    // set above.
    if (number && mono >= 0 && mono < cmbNews->count()) cmbNews->setCurrentIndex(mono);
}

// Copies the boxes and the whole list into plain data, lets WindItemRegister work on the copy, and
// then builds the list anew from it. The widgets are not touched until the outcome is known.
void frmWindTest::cmdViewData_Click(int16_t op) {
    WindItemBoxes b;
    for (size_t i = 0; i < txtIn.size(); ++i) b.box[i] = S(txtIn[i]->text());
    b.bandCombo = S(cmbAB->currentText());
    b.otherName = S(txtMem->text());
    WindItemListState list;
    for (int r = 0; r < LstView->topLevelItemCount(); ++r) {
        const QTreeWidgetItem* item = LstView->topLevelItem(r);
        list.rows.push_back(WindItemListRowGet(item));
        // Selected lines are counted from 1, so they are turned back with n - 1 when the selection
        // is restored.
        if (item->isSelected()) list.selected.push_back(r + 1);
    }
    const size_t before = list.rows.size();
    const bool stored = WindItemRegister(op, b, list);
    // A refused entry leaves the list as it is. If the number of rows changed all the same, the
    // list is shown again, but the boxes and changed_ are left alone.
    if (!stored && list.rows.size() == before) return;
    // A list that has never been filled has no columns yet, and rows set into it would have no
    // headers.
    if (LstView->columnCount() == 0) WindItemListHeaders(LstView);
    WindItemListRowsSet(LstView, list.rows);
    LstView->show();
    for (int n : list.selected)
        if (QTreeWidgetItem* item = LstView->topLevelItem(n - 1)) item->setSelected(true);
    if (!stored) return;
    // The boxes take whatever the registration left in b, so that they agree with the line in the
    // list.
    for (size_t i = 0; i < txtIn.size(); ++i) txtIn[i]->setText(Q(b.box[i]));
    // Written back: nothing left pending.
    SetListViewTag(LstView, "");
    changed_ = true;
    cmdMitukeCalc->setEnabled(LstView->topLevelItemCount() > 0);
}

namespace {

// A gable end without its gable wall would lose its triangle: refused before
// anything stored is replaced.
bool GableWallsMissing() {
    const std::string text = GableWallCheck();
    if (text.empty()) return false;
    MsgBox(text, kExclamation, "妻壁の確認");
    return true;
}

}  // namespace

// Makes the wind-force lines from the model. A missing gable wall is refused first, then existing
// lines are replaced only after a question, and the list is refilled only when the run ended
// without a fatal error.
void frmWindTest::cmdAreaCalc_Click() {
    if (GableWallsMissing()) return;
    // From here on there is no early return: the switch box, EasyMode and the error job all have
    // to be put back at the end, also when the user declines.
    ErrJobStart();
    const bool hadRows = LstView->topLevelItemCount() > 0;
    // The simplified mode only for this command; the user's setting comes back.
    const int16_t easyBefore = EasyMode;
    if (!hadRows) EasyMode = 1;
    chkWindHoukou->setEnabled(false);
    // The wind side has to be in gWindForce before the lines are made, as WindAreaDataMake is not
    // given it.
    gWindForce.windWindHoukou = chkWindHoukou->isChecked() ? 1 : 0;
    bool make = true;
    // Asked also on a zoned plan, whose lines are the zone's.
    if (hadRows && WindItemLinesStored())
        make =
            MsgBox(
                std::string("風圧力算定用見付面積は、再計算され 既存のｿﾞｰﾝﾃﾞｰﾀは、変更されます。") +
                    kCrLf + "よろしいですか",
                kYesNo + kExclamation, "風圧力算定用見付面積の計算") == kResYes;
    if (make) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        WindAreaDataMake(1);
        if (MemberCount(kind::kBwall, static_cast<int16_t>(gModel.TopStorey + 1)) > 0)
            MsgBox("手摺と屋根が重複している場合があります。");
        VQError* e = ErrCollector();
        // After a fatal error the list keeps its former rows and the project is not marked as
        // changed.
        if (!e || e->VQ_FatalError().empty()) {
            WindItemListFill(0, LstView);
            SetListViewTag(LstView, "");
            changed_ = true;
            gModel.DataChangedState = 2;
        }
        QApplication::restoreOverrideCursor();
    }
    chkWindHoukou->setEnabled(true);
    cmdMitukeCalc->setEnabled(LstView->topLevelItemCount() > 0);
    EasyMode = easyBefore;
    ErrJobEnd();
}

// Works out and previews the wind force by zone from the stored lines, not from the boxes on the
// screen. The wind button is opened only when this has left a force at the top storey.
void frmWindTest::cmdMitukeCalc_Click() {
    if (WindItemRead() == 0) {
        MsgBox("風圧力用見付面積ﾃﾞｰﾀが設定されていません。");
        return;
    }
    const WindDocObjects doc = WindDoc();
    // Kept over the print run and put back below. It is written only if it differs, so an
    // unchanged flag is not set again.
    const int16_t zoneFlag = doc.rei46 ? doc.rei46->MitukeZoneFlag() : int16_t{0};
    chkWindHoukou->setEnabled(false);
    ErrJobStart();
    if (doc.horizon) doc.horizon->WindZonePrintOut(-1, reinterpret_cast<intptr_t>(this), "");
    // Reads the wind side from gWindForce, so it has to follow the run above.
    SideLabelSet(2);
    // The wind side of the zone shown follows the wind-force run just made.
    if (!zoneTable_.empty())
        zoneTable_[static_cast<size_t>(ZoneSlot())][2] = chkWindHoukou->isChecked() ? 1 : 0;
    chkWindHoukou->setEnabled(true);
    cmdCalc->setEnabled(doc.wind && doc.wind->XWindP(gModel.StoreyCount) > 0);
    if (doc.rei46 && doc.rei46->MitukeZoneFlag() != zoneFlag) doc.rei46->MitukeZoneFlag(zoneFlag);
    ErrJobEnd();
}

// Previews the check of the wind force against the walls' capacity after a row of gates: design
// values, wall data, stored lines, then the figures the chapter needs. Whatever is lacking is
// worked out on the way, so the order of the steps matters: the walls come before the eccentricity
// and the storey forces.
void frmWindTest::cmdCalc_Click() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    ErrJobStart();
    if (VQError* e = ErrCollector()) e->OwnerForm(this);
    const WindDocObjects doc = WindDoc();
    // Each way out after this point calls it; a return without it would leave the wait cursor on
    // and the error job open.
    auto end = [] {
        ErrJobEnd();
        QApplication::restoreOverrideCursor();
    };
    // Nothing is worked out on a value the general items would refuse.
    if (VQdezeDado* project = Document()) {
        const std::string refused = DesignValueCheckText(*project);
        if (!refused.empty()) {
            if (VQError* e = ErrCollector()) e->SetCaption("エラーメッセージ");
            ErrNgMsg(home::kRun, refused);
            end();
            return;
        }
    }
    // The wall data is checked only outside the simplified mode.
    if (EasyMode == 0) {
        const std::string t = EwallDataCheck();
        if (!t.empty()) {
            if (VQError* e = ErrCollector()) e->SetCaption("エラーメッセージ");
            ErrNgMsg(home::kRun, t);
            end();
            return;
        }
    }
    // The stored lines decide, as the chapter reads them.
    if (WindItemRead() == 0) {
        // Zones count from 0 in the model and from 1 for the user, so CurrentZone 0 is reported as
        // No.1.
        MsgBox(gModel.ZoneCalcOn != 0 ? "ゾーンNo." + std::to_string(gModel.CurrentZone + 1) +
                                            "の風圧力用見付面積ﾃﾞｰﾀが設定されていません。"
                                      : std::string("風圧力用見付面積ﾃﾞｰﾀが設定されていません。"),
               kExclamation);
        end();
        return;
    }
    const int16_t app = CurrentAppType;
    // Types 1 and 3 share calculation type 1; the others pass their own number on.
    const int16_t calcType = app == 1 || app == 3 ? int16_t{1} : app;
    // No wall lines means the walls have not been worked out yet; later steps rely on them.
    if (doc.ejiku && doc.ejiku->EWallLineCount() == 0) doc.ejiku->Calc(app, -1, 1);
    if (doc.doc && doc.doc->CalcCondition_Hensin(1) == 1) {
        // The order of the tests matters: the force is worked out only while the top storey's
        // value is still 0, and an empty result then ends the command.
        if (doc.wind && doc.wind->Gx(gModel.StoreyCount) == 0.0f &&
            WindForceCalc(calcType).empty()) {
            end();
            return;
        }
        // Not computed yet (0), or not worked out last time: once more.
        if (doc.ejiku) {
            const WorkedFigure re = doc.ejiku->HensinRituX_W(gModel.StoreyCount, 1);
            // Known() is asked first, so Value() is read only from a figure that was worked out.
            if (!re.Known() || re.Value() == 0.0f) doc.ejiku->Calc(app, 0, 1);
        }
    }
    // The forces the chapter divides by the walls' capacity: worked out here
    // on a plan that has none yet, as the calculation's wind step works
    // them out; never a ratio over a force that is not there.
    if (doc.wind && !doc.wind->StoreyForcesHeld()) {
        if (doc.wind->CalcType() == 1)
            doc.wind->WindCalc();
        else
            WindForceCalc(calcType);
        // Asked again after the attempt: if there are still no forces, the user is told to run the
        // combined calculation and nothing is printed.
        if (!doc.wind->StoreyForcesHeld()) {
            MsgBox(kRunCombinedFirst, kExclamation);
            end();
            return;
        }
    }
    if (doc.wind)
        doc.wind->PrintOut(-1, reinterpret_cast<intptr_t>(this), app,
                           "風圧力の許容耐力に対する検定比の算定");
    end();
}

void frmWindTest::BuildFigureTab() {
    auto* page = new QWidget;
    auto* h = new QHBoxLayout(page);
    auto* left = new QVBoxLayout;
    picMituke = new MitukePicture;
    left->addWidget(picMituke, 1);
    auto* opts = new QHBoxLayout;
    optXY[0] = new QRadioButton("X方向");
    optXY[1] = new QRadioButton("Y方向");
    chkNW = new QCheckBox("北/西面");
    chkBmp = new QCheckBox("ﾋﾞｯﾄﾏｯﾌﾟ");
    cmdDraw = new QPushButton("再描画");
    for (QWidget* w : std::initializer_list<QWidget*>{optXY[0], optXY[1], chkNW, chkBmp, cmdDraw})
        opts->addWidget(w);
    left->addLayout(opts);
    auto* legends = new QHBoxLayout;
    const char* names[] = {"屋根", "壁", "手摺"};
    for (int i = 0; i < 3; ++i) {
        legends->addWidget(new QLabel(names[i]));
        auto*& l = legend[static_cast<size_t>(i)];
        l = new QLabel;
        l->setFixedSize(40, 4);
        // Takes the same table as LegendColours, so the swatches and the drawn lines cannot differ
        // in colour.
        l->setStyleSheet(QString("background: %1;").arg(ToColour(kLegend[i]).name()));
        legends->addWidget(l);
    }
    legends->addStretch();
    left->addLayout(legends);
    h->addLayout(left, 3);
    auto* right = new QVBoxLayout;
    ListView1 = new QTreeWidget;
    ListView1->setRootIsDecorated(false);
    right->addWidget(ListView1, 1);
    right->addWidget(new QLabel("風向 ： F/B/FB (F：風上  B：風下  FB：共通 N：中抜 *：図用)"));
    auto* side = new QHBoxLayout;
    cmdDataWindHoukou = new QComboBox;
    const std::pair<const char*, int> sides[] = {
        {"風上(F)", 1}, {"風下(B)", 2}, {"共通(FB)", 3}, {"*風上(*F)", -1}, {"*風下(*B)", -2}};
    // The side code is the item data; cmdWindHoukou_Click compares it with the code kept in column
    // 14 of the list.
    for (const auto& [t, d] : sides) cmdDataWindHoukou->addItem(t, d);
    cmdDataWindHoukou->setCurrentIndex(-1);
    cmdWindHoukou = new QPushButton("風向変更");
    side->addWidget(cmdDataWindHoukou);
    side->addWidget(cmdWindHoukou);
    right->addLayout(side);
    h->addLayout(right, 2);
    SSTab1->addTab(page, "見付図");

    for (int i = 0; i < 2; ++i)
        connect(optXY[static_cast<size_t>(i)], &QRadioButton::toggled, this, [this, i](bool on) {
            // A change of direction toggles both buttons, one off and one on. Answering only the
            // one going on draws once. Nothing is done while loading or with the figure tab
            // hidden.
            if (!on || loading_ || !SSTab1->isTabVisible(3)) return;
            FigureDraw();
            MitukeListFill(static_cast<int16_t>(i == 0 ? 2 : 1), ListView1);
        });
    connect(chkNW, &QCheckBox::clicked, this, [this] { FigureDraw(); });
    connect(cmdDraw, &QPushButton::clicked, this, [this] {
        if (ViewCode() > 0) FigureDraw();
        optXY[0]->setFocus();
    });
    connect(chkBmp, &QCheckBox::clicked, this, [this] { chkBmp_Click(); });
    connect(ListView1, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem* row) { ListRowShow(row); });
    connect(cmdWindHoukou, &QPushButton::clicked, this, [this] { cmdWindHoukou_Click(); });
}

// Opens the dialog without blocking. The form deletes itself when closed, so the returned pointer
// is good only until `unloaded` is called, and it is null if loading failed. The callback has to
// be set before FormLoadJob, because the failure path uses it as well.
frmWindTest* frmWindTest::WindTestShow(QWidget* owner, int16_t draw,
                                       std::function<void()> unloaded) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    auto* form = new frmWindTest(owner);
    form->setAttribute(Qt::WA_DeleteOnClose);
    form->unloaded = std::move(unloaded);
    const bool ready = form->FormLoadJob(draw);
    QApplication::restoreOverrideCursor();
    if (!ready) {
        // Prepared for nothing: the window's state goes back as on a close.
        if (form->unloaded) form->unloaded();
        form->deleteLater();
        return nullptr;
    }
    form->show();
    return form;
}

// 0 means no direction chosen, 2 is X and 1 is Y; the 北/西面 box adds 2, so X becomes 4 and Y
// becomes 3. Callers treat 0 as nothing to draw.
int16_t frmWindTest::ViewCode() const {
    int16_t v = optXY[0]->isChecked() ? 2 : optXY[1]->isChecked() ? 1 : 0;
    if (v > 0 && chkNW->isChecked()) v = static_cast<int16_t>(v + 2);
    return v;
}

MitukeLegend frmWindTest::LegendColours() const {
    MitukeLegend l;
    l.roof = kLegend[0];
    l.wall = kLegend[1];
    l.handrail = kLegend[2];
    return l;
}

// The row of zoneTable_ for the area in force: 0 for the whole plan, otherwise the zone counted
// from 1. CurrentZone 1 gives row 2.
int16_t frmWindTest::ZoneSlot() const {
    return gModel.ZoneCalcOn != 0 ? static_cast<int16_t>(gModel.CurrentZone + 1) : 0;
}

// Prepares the dialog before it is shown: tabs and settings, then the zones, then the elevation
// model and the lists. It returns false only after a fatal error in the model of an unzoned plan;
// a zoned plan leaves the model to ZoneSelect, called near the end.
bool frmWindTest::FormLoadJob(int16_t draw) {
    loading_ = true;
    const WindDocObjects doc = WindDoc();
    if (doc.wind && doc.wind->WallThick() > 0) SSTab1->setTabText(3, "見付図(壁厚み)");
    const bool zoned = gModel.ZoningSetting > 0;
    zoneTable_ = WindSwitchTableMake(zoned, gModel.ZoneCount);
    SSTab1->setTabVisible(4, false);
    txtBmp[0]->setText(Q(doc.xbitmap));
    txtBmp[1]->setText(Q(doc.ybitmap));
    cmdMitukePrint->setEnabled(!doc.xbitmap.empty() && !doc.ybitmap.empty());
    // In this mode the tab of wind-force lines is hidden, and without a drawing request the
    // settings and areas are enough: the job ends early and no model is made.
    if (doc.rei46 && doc.rei46->MitukeCalcFlag() == 1) {
        SSTab1->setTabVisible(2, false);
        SSTab1->setTabVisible(3, draw > 0);
        for (QWidget* w : std::initializer_list<QWidget*>{cmdReiCalc, chkWindHoukou, chkMitukeZu})
            w->setEnabled(draw > 0);
        chkMitukeZu->setChecked(false);
        fraZone->hide();
        lblReiCalc->hide();
        SetWind();
        if (draw < 1) {
            // Has to be cleared on this way out too, or the handlers would stay silent for the
            // life of the dialog.
            loading_ = false;
            return true;
        }
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    reiCopy_ = gWindForce.reiWindHoukou;
    windCopy_ = gWindForce.windWindHoukou;

    std::string report;
    // Runs before the hint is put together, which quotes the kz of each storey from the tables.
    VelocityPressureCalc(WindPressureInputMake(), report);
    QString hint =
        "勾配入力　ﾔﾈ：寸勾配　ｶﾍﾞ：0　風力係数指定：ΣCの負値入力　参考 -(0.8kz+0.5)　"
        "kz=(ﾔﾈ：1.0) ";
    const std::vector<float>& kz = SharedWindTables().kz;
    for (int16_t k = gModel.StoreyCount; k >= 1; --k)
        hint += "(" + QString::number(k) + "F：" +
                F3(static_cast<size_t>(k) < kz.size() ? kz[static_cast<size_t>(k)] : 0.0f) + ") ";
    lblMsg2->setText(hint);
    // The size is kept for chkBmp_Click, which lays the bitmap out in it and later returns the
    // picture to it.
    pictureSize_ = picMituke->size();
    ItemCombosFill();

    cmbZone->clear();
    cmbZone->addItem("全体", 0);
    if (zoned) {
        cmbZone->addItem("ｿﾞｰﾝ No.1(標準)", 1);
        const MemberArray& a = gMembers.plain[kind::kZoning];
        if (a.HasLevel(1)) {
            for (int32_t i = 1; i <= a.Capacity(); ++i) {
                const MemberRec& r = a.At(1, i);
                // The first empty slot ends the scan.
                if (IsEmptySlot(r.x1)) break;
                const int n = cmbZone->count();
                // n is the number the next entry would get, so an entry is added when a member's
                // zone reaches n - 1. With members of zones 1, 1 and 2 the list starts at n = 2:
                // the first adds No.2, the second fails 1 >= 2, and the third adds No.3. The index
                // of an entry stays equal to its data.
                if (r.zone > 0 && r.zone >= n - 1)
                    cmbZone->addItem("ｿﾞｰﾝ No." + QString::number(n), n);
            }
        }
    }
    if (!zoned) {
        gModel.TopStorey = gModel.StoreyCount;
        gModel.ZoneCalcOn = 0;
        gModel.CurrentZone = 0;
    } else {
        gModel.ZoneCalcOn = 1;
        gModel.CurrentZone = 0;
        // ZoneTopStory takes no argument, so the zone has to be set in gModel first.
        gModel.TopStorey = ZoneTopStory();
    }
    SetWind();
    lblMsg->clear();
    changed_ = false;
    cmbNews->setCurrentIndex(0);

    bool ok = true;
    if (!zoned) {
        chkWindHoukou->setChecked(windCopy_ != 0);
        ErrJobStart();
        MitukeModelMake();
        // The roof height the model's check may have taken from the ridges.
        HeightsShow();
        // A fatal error while making the model closes the job and skips the lists and the figure.
        VQError* e = ErrCollector();
        if (e && !e->VQ_FatalError().empty()) {
            ErrJobEnd();
            ok = false;
        } else {
            // With a mono-pitch roof the two wind sides have to be told apart, the same rule
            // chkWindHoukou_Click keeps.
            if (gMituke.KataNagareFlag != 0) chkWindHoukou->setChecked(true);
            ErrJobEnd();
            optXY[0]->setChecked(true);
            // loading_ is still on, so ticking X above did not fill the list or draw; both are
            // done here by hand.
            MitukeListFill(2, ListView1);
            SideLabelsSet();
            if (MitukeUsedCountGet() > 0) {
                WindItemRead();
                WindItemListFill(0, LstView);
            } else if (SSTab1->isTabVisible(2)) {
                WindItemListHeaders(LstView);
                LstView->show();
            }
            FigureDraw();
        }
        cmdMitukeCalc->setEnabled(LstView->topLevelItemCount() > 0);
    } else {
        chkWindHoukou->setChecked(true);
        gModel.ZoneCalcOn = 1;
        gModel.CurrentZone = 0;
        optXY[0]->setChecked(true);
    }
    reiCopy_ = gWindForce.reiWindHoukou;
    windCopy_ = gWindForce.windWindHoukou;
    SSTab1->setCurrentIndex(0);
    loading_ = false;
    if (ok && zoned) {
        // The first entry is already current after the filling, and setting it again would raise
        // no signal. Going through -1 makes the change to 0 a real one, and as loading_ is off by
        // now, ZoneSelect runs. The step to -1 itself is ignored there.
        cmbZone->setCurrentIndex(-1);
        cmbZone->setCurrentIndex(0);
    }
    fraZone->setEnabled(cmbZone->count() > 1);
    cmbZone->setEnabled(cmbZone->count() > 1);
    QApplication::restoreOverrideCursor();
    if (!ok) {
        // A later close then neither stores the boxes nor calls `unloaded`; WindTestShow makes
        // that call itself on failure.
        unloadedOnce_ = true;
        hide();
    }
    return ok;
}

void frmWindTest::HeightsShow() {
    VQGene* gene = WindDoc().gene;
    if (!gene) return;
    // The limit of 3 keeps slot 4 for the roof height.
    for (int16_t k = 0; k <= gModel.StoreyCount && k <= 3; ++k)
        WindH[static_cast<size_t>(k)]->setText(F3(gene->FLHeight(k)));
    WindH[4]->setText(F3(gene->YaneHeight()));
}

void frmWindTest::SetWind() {
    // Kept and put back, not simply cleared, because FormLoadJob calls this while it is still
    // loading. ReiFill does the same inside this method.
    const bool was = loading_;
    loading_ = true;
    const WindDocObjects doc = WindDoc();
    const int16_t n = gModel.StoreyCount;
    const bool mixed = gModel.MixStructureKind != 0;
    for (int16_t k = 1; k <= 3; ++k) {
        const auto s = static_cast<size_t>(k);
        // Area boxes open from the first wooden storey to the top one. With three storeys and
        // FirstWoodStorey 2, storeys 2 and 3 are open and 1 is grey; a FirstWoodStorey of 0 counts
        // as 1.
        const bool on = k <= n && k >= std::max<int16_t>(gModel.FirstWoodStorey, 1);
        for (QLineEdit* b : {txtReiX[s], txtReiKX[s], txtReiY[s], txtReiKY[s]}) Grey(b, on);
        Grey(WindH[s], k <= n && !(mixed && k == 1));
        for (QCheckBox* c : {chkTx[s - 1], chkTy[s - 1], chkWx[s - 1], chkWy[s - 1]}) {
            const bool exists = k <= n;
            c->setEnabled(exists);
            if (!exists) c->setChecked(false);
        }
        if (k <= n && doc.wind) {
            chkTx[s - 1]->setChecked(doc.wind->MitukeTesuriOption(k, 2) != 0);
            chkTy[s - 1]->setChecked(doc.wind->MitukeTesuriOption(k, 1) != 0);
            chkWx[s - 1]->setChecked(doc.wind->MitukeWallOption(k, 2) != 0);
            chkWy[s - 1]->setChecked(doc.wind->MitukeWallOption(k, 1) != 0);
        }
    }
    if (VQGene* gene = doc.gene) {
        RfSlope->setText(Q(FormatNumber(gene->Yanekoubai(), "0.00")));
        HeightsShow();
        const int16_t vo = WindVoOffered(*gene);
        cmbVo->setCurrentIndex(cmbVo->findData(vo));
        // The clamp keeps the index inside the four classes: a stored 3 shows index 2, and an
        // unset 0 shows the first class.
        cmbWind->setCurrentIndex(std::clamp(gene->WZoneSodoKubun() - 1, 0, 3));
        txtGL->setText(F3(gene->GLHeight()));
        // A ground level of 0 gives nothing to measure from, so the choice is closed.
        chkCalcMode->setEnabled(gene->GLHeight() != 0.0f);
    }
    chkCalcMode->setChecked(ProjectFile().windAverageGL != 0);
    chk1F->setChecked(ProjectFile().windLowestStorey == 1);
    chk1F->setVisible(mixed);
    ReiFill();
    if (doc.rei46) {
        chkMitukeZu->setChecked(doc.rei46->MitukeZuFlag() != 0);
        chkMitukeZone->setChecked(doc.rei46->MitukeZoneFlag() != 0);
    }
    loading_ = was;
}

// Shows the areas, totals and formulas of the zone in force, or of the whole plan. It also writes:
// areas of storeys above TopStorey are set to 0 in the store, so a zone lower than the building
// keeps none from a former run.
void frmWindTest::ReiFill() {
    const bool was = loading_;
    loading_ = true;
    VQRei46* rei = WindDoc().rei46;
    const int16_t n = std::min<int16_t>(gModel.StoreyCount, 3);
    const auto zone = static_cast<int16_t>(gModel.CurrentZone + 1);
    std::array<float, 4> ax{}, ay{};
    for (int16_t k = 1; k <= 3; ++k) {
        const auto s = static_cast<size_t>(k);
        for (QLineEdit* b : {txtReiX[s], txtReiKX[s], txtReiY[s], txtReiKY[s]}) b->clear();
    }
    for (int16_t k = n; k >= 1; --k) {
        const auto s = static_cast<size_t>(k);
        if (gModel.ZoneCalcOn != 0) {
            if (k > gModel.TopStorey) {
                SetZoneReiWax(k, zone, 0);
                SetZoneReiWay(k, zone, 0);
            }
            ax[s] = GetZoneReiWax(k, zone);
            ay[s] = GetZoneReiWay(k, zone);
        } else if (rei) {
            if (k > gModel.TopStorey) {
                // Written only when not already 0, so showing the dialog does not touch the object
                // without need.
                if (rei->ReiWax(k) != 0.0f) rei->ReiWax(k, 0);
                if (rei->ReiWay(k) != 0.0f) rei->ReiWay(k, 0);
            }
            ax[s] = rei->ReiWax(k);
            ay[s] = rei->ReiWay(k);
        }
    }
    const std::array<float, 4> tx = ReiTotals(ax, n), ty = ReiTotals(ay, n);
    for (int16_t k = n; k >= 1; --k) {
        const auto s = static_cast<size_t>(k);
        txtReiX[s]->setText(F3(ax[s]));
        txtReiY[s]->setText(F3(ay[s]));
        txtReiKX[s]->setText(F3(tx[s]));
        txtReiKY[s]->setText(F3(ty[s]));
    }
    std::string fx, fy;
    if (gModel.ZoneCalcOn != 0) {
        fx = GetZoneMitukeSikiX(zone);
        fy = GetZoneMitukeSikiY(zone);
    } else if (rei) {
        fx = rei->MitukeSikiX();
        fy = rei->MitukeSikiY();
    }
    // The stored text marks its line breaks; they become real ones here and then the bare \n that
    // the text box works with. FormulaText goes the other way with \r\n.
    txtMitukeA[0]->setPlainText(Q(MarkToBreaks(fx)).replace("\r\n", "\n"));
    txtMitukeA[1]->setPlainText(Q(MarkToBreaks(fy)).replace("\r\n", "\n"));
    loading_ = was;
}

namespace {
std::string FormulaText(const QPlainTextEdit* box) {
    // The objects keep real line breaks; the project writer marks them.
    return S(box->toPlainText().replace("\n", "\r\n"));
}
}  // namespace

int frmWindTest::FormulaBoxWidth(const QPlainTextEdit* box) const {
    // Wide enough for a whole formula at the full size, as far as two boxes
    // fit side by side on the screen; the face shrinks for the rest.
    QFont face("IPAGothic");
    face.setPixelSize(kFormulaPixels);
    // With a half-width glyph of 6 pixels at the full size of 12, the 76 columns need 456 pixels,
    // to which the frame, the margins and the scroll bar are added.
    const int text = QFontMetrics(face).horizontalAdvance(QString(kFormulaColumns, 'x'));
    const int around = 2 * box->frameWidth() + 2 * static_cast<int>(box->document()->documentMargin()) +
                       box->style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 4;
    // Half the screen's free width at most, because the two boxes stand side by side.
    const int cap = (AvailableArea(this).width() - kFormulaBoxesMargin) / 2;
    return std::min(text + around, cap);
}

void frmWindTest::FormulaFontFit(QPlainTextEdit* box) {
    // The columns are counted in bytes: a fixed-pitch face whose half-width
    // glyphs are half the full width, as small as it takes for the longest
    // line to fit; a still longer one scrolls.
    const int room = box->viewport()->width() -
                     2 * static_cast<int>(box->document()->documentMargin()) - 2;
    const QStringList lines = box->toPlainText().split('\n');
    QFont face("IPAGothic");
    // Tries 12 and then 10 pixels and stops at the first size whose longest line fits. If neither
    // does, the face stays at 10.
    for (int pixels = kFormulaPixels; pixels >= kFormulaLeastPixels; pixels -= 2) {
        face.setPixelSize(pixels);
        const QFontMetrics m(face);
        int widest = 0;
        for (const QString& line : lines) widest = std::max(widest, m.horizontalAdvance(line));
        if (widest <= room) break;
    }
    // This runs on each text change and resize, so a face that is already right is not set again.
    if (box->font() != face) box->setFont(face);
}

void frmWindTest::ReiBoxesToObject() {
    VQRei46* rei = WindDoc().rei46;
    if (!rei) return;
    // Only what differs is written: a look at the dialog changes nothing.
    for (int16_t k = 1; k <= gModel.StoreyCount && k <= 3; ++k) {
        const float x = Num(txtReiX[static_cast<size_t>(k)]);
        const float y = Num(txtReiY[static_cast<size_t>(k)]);
        // The box shows three decimals, so the stored value is rounded before comparing. A stored
        // 12.3456 is shown as 12.346; if left alone the two agree, nothing is written and the
        // finer value is kept.
        if (RoundHalfEvenF(rei->ReiWax(k), 3) != x) rei->ReiWax(k, x);
        if (RoundHalfEvenF(rei->ReiWay(k), 3) != y) rei->ReiWay(k, y);
    }
    const std::string fx = FormulaText(txtMitukeA[0]), fy = FormulaText(txtMitukeA[1]);
    if (rei->MitukeSikiX() != fx) rei->MitukeSikiX(fx);
    if (rei->MitukeSikiY() != fy) rei->MitukeSikiY(fy);
}

// Writes the boxes to the given zone while zones are in force, and otherwise to the plan's own
// values, where the number plays no part. A negative number means no zone is chosen and stores
// nothing.
void frmWindTest::ReiStore(int16_t zone) {
    if (zone < 0) return;
    if (gModel.ZoneCalcOn != 0) {
        const auto z = static_cast<int16_t>(zone);
        for (int16_t k = 1; k <= gModel.StoreyCount && k <= 3; ++k) {
            SetZoneReiWax(k, z, Num(txtReiX[static_cast<size_t>(k)]));
            SetZoneReiWay(k, z, Num(txtReiY[static_cast<size_t>(k)]));
        }
        SetZoneMitukeSikiX(z, FormulaText(txtMitukeA[0]));
        SetZoneMitukeSikiY(z, FormulaText(txtMitukeA[1]));
    } else {
        ReiBoxesToObject();
    }
}

// A storey's total is the sum of the areas from the top storey down to it. With 10 on the third,
// 20 on the second and 30 on the first, leaving the first gives totals of 10, 30 and 60. Disabled
// storeys neither count nor get a total.
void frmWindTest::ReiXLeft(int16_t k) {
    float sum = 0;
    for (int16_t i = 3; i >= k; --i) {
        const auto s = static_cast<size_t>(i);
        if (!txtReiX[s]->isEnabled()) continue;
        sum += Num(txtReiX[s]);
        txtReiKX[s]->setText(F3(sum));
    }
}

// Sums like the X boxes, but shows the total in its shortest form and not with three decimals.
void frmWindTest::ReiYLeft(int16_t k) {
    float sum = 0;
    for (int16_t i = 3; i >= k; --i) {
        const auto s = static_cast<size_t>(i);
        if (!txtReiY[s]->isEnabled()) continue;
        sum += Num(txtReiY[s]);
        txtReiKY[s]->setText(Q(ShortestText(sum)));
    }
}

// The reverse of ReiXLeft: works the areas out of the totals and refreshes storeys k down to 1,
// leaving those above as they are. setText raises no editingFinished, so the two directions do not
// set each other off.
void frmWindTest::ReiKXLeft(int16_t k) {
    std::array<float, 4> totals{}, areas{};
    std::array<bool, 4> enabled{};
    for (size_t i = 1; i <= 3; ++i) {
        totals[i] = Num(txtReiKX[i]);
        enabled[i] = txtReiKX[i]->isEnabled();
    }
    ReiAreasFromTotals(totals, enabled, gModel.StoreyCount, k, areas);
    for (int16_t i = k; i >= 1; --i)
        txtReiX[static_cast<size_t>(i)]->setText(Q(ShortestText(areas[static_cast<size_t>(i)])));
}

// Differs from the X side in two ways: all storeys are passed as enabled, and without waiting for
// the dialog to close the areas also go straight to the object.
void frmWindTest::ReiKYLeft(int16_t k) {
    std::array<float, 4> totals{}, areas{};
    std::array<bool, 4> enabled{true, true, true, true};
    for (size_t i = 1; i <= 3; ++i) totals[i] = Num(txtReiKY[i]);
    ReiAreasFromTotals(totals, enabled, gModel.StoreyCount, k, areas);
    VQRei46* rei = WindDoc().rei46;
    for (int16_t i = k; i >= 1; --i) {
        const float a = areas[static_cast<size_t>(i)];
        txtReiY[static_cast<size_t>(i)]->setText(Q(ShortestText(a)));
        if (rei) rei->ReiWay(i, a);
    }
}

// Stores a formula as its box loses the focus. With zones in force both formulas are written to
// the current zone, otherwise only the one that was left.
void frmWindTest::FormulaLeft(int16_t box) {
    if (gModel.ZoneCalcOn != 0) {
        const auto zone = static_cast<int16_t>(gModel.CurrentZone + 1);
        SetZoneMitukeSikiX(zone, FormulaText(txtMitukeA[0]));
        SetZoneMitukeSikiY(zone, FormulaText(txtMitukeA[1]));
    } else if (VQRei46* rei = WindDoc().rei46) {
        if (box == 0)
            rei->MitukeSikiX(FormulaText(txtMitukeA[0]));
        else
            rei->MitukeSikiY(FormulaText(txtMitukeA[1]));
    }
}

void frmWindTest::cmdLen_Click() {
    // Moves the "=" of both formulas to the column typed in txtLen. loading_ is off here, so the
    // new text counts as an edit and sets changed_.
    for (QPlainTextEdit* box : txtMitukeA) {
        const std::string text = S(box->toPlainText().replace("\n", "\r\n"));
        box->setPlainText(Q(WindFormulaAlign(text, S(txtLen->text()))).replace("\r\n", "\n"));
    }
}

// Makes the areas and formulas anew from the model. The zone state is taken from the combo first,
// because the calculation reads it from gModel; the boxes are overwritten only after a question if
// they already hold something.
void frmWindTest::cmdReiCalc_Click() {
    if (GableWallsMissing()) return;
    chkWindHoukou->setEnabled(false);
    // Published before the calculation, and read again by SideLabelSet when it writes the label.
    gWindForce.reiWindHoukou = chkWindHoukou->isChecked() ? 1 : 0;
    if (fraZone->isEnabled() && fraZone->isVisible()) {
        // No zone chosen: only the switch box has to be opened again.
        if (cmbZone->currentIndex() < 0) {
            chkWindHoukou->setEnabled(true);
            return;
        }
        const int zone = cmbZone->currentData().toInt();
        if (zone == 0) {
            gModel.ZoneCalcOn = 0;
            gModel.TopStorey = gModel.StoreyCount;
        } else {
            gModel.ZoneCalcOn = gModel.ZoningSetting;
            gModel.CurrentZone = static_cast<int16_t>(zone - 1);
            gModel.TopStorey = ZoneTopStory();
        }
    } else {
        gModel.ZoneCalcOn = 0;
    }
    float held = 0;
    const int16_t from = gModel.MixStructureKind != 0 ? 2 : 1;
    // Stops at the first storey with an area, as it only matters whether there is one. In a mixed
    // structure the lowest storey is left out.
    for (int16_t k = from; k <= 3 && held <= 0; ++k) held += Num(txtReiX[static_cast<size_t>(k)]);
    int16_t switchCopy = chkWindHoukou->isChecked() ? 1 : 0;
    if (held > 0 && !txtMitukeA[0]->toPlainText().isEmpty() &&
        MsgBox(std::string("令用見付面積は再計算され 既存の計算式は、変更されます。") + kCrLf +
                   "よろしいですか",
               kYesNo + kExclamation, "令用見付面積の計算") != kResYes) {
        // Declining keeps the areas and formulas and records the switch as 0 below.
        switchCopy = 0;
    } else {
        ErrJobStart();
        ReiBandAreas areas{};
        std::string tx, ty;
        // Only a positive result is taken over; otherwise the boxes and the change state stay as
        // they were.
        if (ReiMitukeSikiMake(areas, tx, ty) > 0) {
            SideLabelSet(1);
            ReiFill();
            if (MemberCount(kind::kBwall, 4) > 0)
                MsgBox("手摺と屋根が重複している場合があります。");
            gModel.DataChangedState = 2;
        }
        ErrJobEnd();
    }
    reiCopy_ = switchCopy;
    // This record is what WindSwitchMismatchText looks through when the dialog closes.
    if (!zoneTable_.empty()) zoneTable_[static_cast<size_t>(ZoneSlot())][1] = switchCopy;
    chkWindHoukou->setEnabled(true);
}

void frmWindTest::SideLabelsSet() {
    SideLabelSet(1);
    SideLabelSet(2);
}

// kind is 1 for the 令46 areas and 2 for the wind force, and it is also the column written in
// zoneTable_. The state comes from gWindForce and not from the check box, so the label tells how
// the figures were made.
void frmWindTest::SideLabelSet(int16_t kind) {
    const int16_t on = kind == 1 ? gWindForce.reiWindHoukou : gWindForce.windWindHoukou;
    if (!zoneTable_.empty()) zoneTable_[0][static_cast<size_t>(kind)] = on;
    (kind == 1 ? lblReiCalc : lblWindCalc)->setText(Q(WindSideLabel(kind, on, ZoneSlot())));
}

// Switches the dialog to the chosen zone. gModel has to be set first, since the wall calculation,
// the elevation model and the fills below find the zone there. Index -1, which FormLoadJob passes
// through, is ignored.
void frmWindTest::ZoneSelect() {
    if (cmbZone->currentIndex() < 0) return;
    // Lets waiting events, such as the closing of the combo's list, be handled before the long
    // work.
    QApplication::processEvents();
    ErrJobStart();
    const int zone = cmbZone->currentData().toInt();
    if (gModel.ZoningSetting > 0 && zone >= 1) {
        gModel.CurrentZone = static_cast<int16_t>(zone - 1);
        gModel.ZoneCalcOn = gModel.ZoningSetting;
        gModel.TopStorey = ZoneTopStory();
    } else {
        gModel.TopStorey = gModel.StoreyCount;
        gModel.ZoneCalcOn = 0;
        gModel.CurrentZone = 0;
    }
    const WindDocObjects doc = WindDoc();
    if (doc.ejiku) doc.ejiku->Calc(static_cast<int16_t>(-CurrentAppType), -1, 1);
    MitukeModelMake();
    HeightsShow();
    VQError* e = ErrCollector();
    // After a fatal error the lists, boxes and figure are not refilled.
    if (!e || e->VQ_FatalError().empty()) {
        SideLabelSet(1);
        ReiFill();
        SideLabelSet(2);
        WindItemRead();
        WindItemListFill(0, LstView);
        cmdMitukeCalc->setEnabled(LstView->topLevelItemCount() > 0);
        FigureDraw();
        // Without a direction chosen the list falls back to 2, the X elevation.
        MitukeListFill(ViewCode() > 0 ? ViewCode() : 2, ListView1);
    }
    ErrJobEnd();
}

void frmWindTest::FigureDraw() {
    const int16_t v = ViewCode();
    if (v <= 0) return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The returned offset is kept for ListRowShow, which needs it to mirror a line into the same
    // picture. The picture is both the target and the keeper of the drawn lines.
    xChange_ = MitukeZuDraw(v, *picMituke, LegendColours());
    QApplication::restoreOverrideCursor();
}

// Marks the clicked line in red on the figure. The figure is drawn afresh first, so the mark of
// the former line disappears. The list's columns give the coordinates: 4 to 7 the two upper
// points, 8 the thickness, 9 and 10 the lower edges.
void frmWindTest::ListRowShow(QTreeWidgetItem* row) {
    FigureDraw();
    if (!row) return;
    auto col = [row](int c) { return static_cast<float>(Val(S(row->text(c)))); };
    const bool mirrored = chkNW->isChecked();
    // From the 北/西面 side the figure is mirrored, and without an offset the line cannot be placed.
    if (mirrored && xChange_ == 0.0f) return;
    // With an offset of 12, a wall from 2 to 5 is drawn from 10 to 7.
    auto X = [&](float u) { return mirrored ? xChange_ - u : u; };
    const float x1 = X(col(4)), top1 = col(5) + 3, x2 = X(col(6)), top2 = col(7) + 3;
    const float thick = col(8), bottom1 = col(9) + 3, bottom2 = col(10) + 3;
    const std::string kind = S(row->text(2));
    MitukeCanvas& c = *picMituke;
    if (kind == "ﾔﾈ") {
        c.Line(x1, top1, x2, top2, kMitukeRed, false);
        // With a thickness the roof line gets a second one below it and two short ends, which
        // close the shape.
        if (thick != 0.0f) {
            c.Line(x1, top1 - thick, x2, top2 - thick, kMitukeRed, false);
            c.Line(x1, top1, x1, top1 - thick, kMitukeRed, false);
            c.Line(x2, top2, x2, top2 - thick, kMitukeRed, false);
        }
    } else if (kind == "ﾃｽﾘ") {
        // A handrail is a plain rectangle from its first pair of heights, while the shape below
        // follows both ends and may slope at top and bottom.
        c.Line(x1, bottom1, x2, bottom1, kMitukeRed, false);
        c.Line(x2, bottom1, x2, top1, kMitukeRed, false);
        c.Line(x2, top1, x1, top1, kMitukeRed, false);
        c.Line(x1, top1, x1, bottom1, kMitukeRed, false);
    } else {
        c.Line(x1, bottom1, x2, bottom2, kMitukeRed, false);
        c.Line(x2, bottom2, x2, top2, kMitukeRed, false);
        c.Line(x2, top2, x1, top1, kMitukeRed, false);
        c.Line(x1, top1, x1, bottom1, kMitukeRed, false);
    }
}

// Gives the selected line another wind side. The hidden bookkeeping is in the last columns: 13 the
// member, 14 the present side code, 15 the face number. Choosing the side it already has does
// nothing.
void frmWindTest::cmdWindHoukou_Click() {
    if (cmdDataWindHoukou->currentIndex() < 0) return;
    QTreeWidgetItem* row = ListView1->currentItem();
    if (!row || !row->isSelected()) return;
    const auto s = static_cast<int16_t>(cmdDataWindHoukou->currentData().toInt());
    if (s == row->text(14).toInt()) return;
    MitukeFaceSet(row->text(15).toInt(), s);
    const int32_t member = row->text(13).toInt();
    const int16_t level = static_cast<int16_t>(row->text(1).toInt());
    const std::string kindName = S(row->text(2));
    // Handrails and roofs keep the side in their member record as well, so it has to be written
    // there too. For other kinds k stays 0 and only the face is set.
    const int k = kindName == "ﾃｽﾘ" ? kind::kBwall : kindName == "ﾔﾈ" ? kind::kMune : 0;
    if (k != 0) {
        MemberRec m;
        if (MemberGet(k, level, member, m)) {
            if (optXY[0]->isChecked())
                m.p4 = s;  // the 8th value: X elevation
            else
                m.p5 = s;  // the 9th value: Y elevation
            MemberSet(k, level, member, m);
        }
    }
    if (s == 1 || s == 2 || s == 3 || s == -1 || s == -2)
        row->setText(3, Q(MitukeFaceText(s, member)));
    // Column 14 must follow the change, or the comparison above would work on the old code next
    // time.
    row->setText(14, QString::number(s));
    changed_ = true;
}

// With zones or a mono-pitch roof the box cannot be cleared: the message comes and the tick
// returns. setChecked raises no clicked, so this does not call itself again.
void frmWindTest::chkWindHoukou_Click() {
    if (!chkWindHoukou->isChecked() && (gModel.ZoningSetting > 0 || gMituke.KataNagareFlag != 0)) {
        MsgBox("不整形・片流れは、風上風下区分は必須");
        chkWindHoukou->setChecked(true);
    }
    const int16_t on = gModel.ZoningSetting > 0 || chkWindHoukou->isChecked() ? 1 : 0;
    // The same box serves two tabs, and the choice is kept for the one on show.
    if (SSTab1->currentIndex() == 1) reiCopy_ = on;
    if (SSTab1->currentIndex() == 2) windCopy_ = on;
}

void frmWindTest::chkMitukeZu_Click() {
    // The figure can be printed from elevation data or from bitmaps; the tick is refused only if
    // there is no data and at least one bitmap name is empty.
    if (chkMitukeZu->isChecked() && MitukeUsedCountGet() == 0 &&
        (txtBmp[0]->text().isEmpty() || txtBmp[1]->text().isEmpty())) {
        MsgBox("見付図ﾃﾞｰﾀ または ﾋﾞｯﾄﾏｯﾌﾟﾌｧｲﾙ がありません");
        chkMitukeZu->setChecked(false);
    }
    if (VQRei46* rei = WindDoc().rei46) rei->MitukeZuFlag(chkMitukeZu->isChecked() ? 1 : 0);
    changed_ = true;
}

void frmWindTest::chkBmp_Click() {
    const VQdezeDado* doc = Document();
    if (chkBmp->isChecked()) {
        const std::string file =
            doc ? (optXY[0]->isChecked() ? doc->Xbitmap() : doc->Ybitmap()) : std::string();
        // No bitmap for this direction leaves the drawing in view.
        if (file.empty()) return;
        picMituke->bitmap->setGeometry(0, 0, pictureSize_.width(), pictureSize_.height());
        BitMapPicShow(file, pictureSize_.width(), pictureSize_.height(), picMituke->bitmap);
        picMituke->bitmap->show();
    } else {
        // paintEvent draws its lines only while this label is hidden, so it has to go for the
        // figure to return.
        picMituke->bitmap->hide();
        picMituke->resize(pictureSize_);
        FigureDraw();
    }
}

void frmWindTest::BitmapChoose(int index) {
    const VQdezeDado* doc = Document();
    // Starts in the folder of the other direction's file: index 0 looks at 1 and the reverse. If
    // that box is empty, the project's own folder is taken.
    std::string folder = S(QFileInfo(txtBmp[static_cast<size_t>(1 - index)]->text()).path());
    if (txtBmp[static_cast<size_t>(1 - index)]->text().isEmpty())
        folder = doc ? S(QFileInfo(Q(doc->FileName())).path()) : std::string();
    FileDialogRequest r;
    r.title = "見付図";
    r.filter = "ﾋﾞｯﾄﾏｯﾌﾟ*.bmp|*.bmp";
    r.initialDir = folder;
    const auto answer = Platform::FileDialogs().Choose(r);
    // No answer means the choice was cancelled, and the former name stays.
    if (!answer) return;
    txtBmp[static_cast<size_t>(index)]->setText(Q(*answer));
    if (VQdezeDado* d = Document()) {
        if (index == 0)
            d->Xbitmap(*answer);
        else
            d->Ybitmap(*answer);
    }
    BitmapChanged();
}

// Printing needs both names filled in. The figure tick needs more, two files that exist, so a
// half-typed path already takes it away, in the box and in the object.
void frmWindTest::BitmapChanged() {
    changed_ = true;
    cmdMitukePrint->setEnabled(!txtBmp[0]->text().isEmpty() && !txtBmp[1]->text().isEmpty());
    if (chkMitukeZu->isChecked() &&
        (!QFileInfo::exists(txtBmp[0]->text()) || !QFileInfo::exists(txtBmp[1]->text()))) {
        chkMitukeZu->setChecked(false);
        if (VQRei46* rei = WindDoc().rei46) rei->MitukeZuFlag(0);
    }
}

// Stores the dialog on closing; false keeps it open. The areas go to the object first, then come
// the question about differing wind-side switches and the bitmap check, and only after those the
// bitmap names and the zone's values.
bool frmWindTest::cmdExit_Click() {
    const WindDocObjects doc = WindDoc();
    const bool zoned = gModel.ZoningSetting > 0;
    // The boxes hold the whole plan's values on a plan without zones; on a zoned one the store by
    // zone further down does the work outside these modes.
    if ((doc.rei46 && doc.rei46->MitukeCalcFlag() == 1) || EasyMode != 0 || !zoned)
        ReiBoxesToObject();
    // The comparison is skipped in the simplified mode and when Rei46Out is 1.
    if (EasyMode == 0 && !(doc.gene && doc.gene->Rei46Out() == 1)) {
        const std::string text = WindSwitchMismatchText(zoneTable_, zoned);
        if (!text.empty() &&
            MsgBox(text + kCrLf + "このまま閉じる: 「はい」" + kCrLf + "閉じない：「いいえ」",
                   kYesNo + kInformation) != kResYes)
            return false;
    }
    const std::string x = S(txtBmp[0]->text()), y = S(txtBmp[1]->text());
    const std::string m = WindBitmapCheck(x, y);
    if (!m.empty()) {
        MsgBox(m);
        return false;
    }
    if (VQdezeDado* d = Document()) {
        d->Xbitmap(x);
        d->Ybitmap(y);
    }
    if (fraZone->isEnabled() && fraZone->isVisible()) {
        // The index is also the zone number here, as FormLoadJob fills the combo in that order.
        if (cmbZone->currentIndex() >= 0) ReiStore(static_cast<int16_t>(cmbZone->currentIndex()));
    } else {
        ReiStore(0);
    }
    // Has to come after the storing above: in a hidden dialog fraZone->isVisible() is false, and
    // the values would go to zone 0.
    hide();
    if (changed_) gModel.DataChangedState = 2;
    return true;
}

// QDialog would only hide the window on Esc; close() brings it through closeEvent and so through
// the storing.
void frmWindTest::reject() { close(); }

// unloadedOnce_ makes the storing and the callback happen once, even if a further close event
// follows. A refusal by cmdExit_Click ignores the event, so the window stays open and the callback
// waits for the next try.
void frmWindTest::closeEvent(QCloseEvent* event) {
    if (!unloadedOnce_ && !cmdExit_Click()) {
        event->ignore();
        return;
    }
    event->accept();
    if (!unloadedOnce_) {
        unloadedOnce_ = true;
        if (unloaded) unloaded();
    }
}

// Watches resize, focus and pointer events and passes each on to QDialog, so the widgets still
// handle them as usual.
bool frmWindTest::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Resize) {
        for (QPlainTextEdit* box : txtMitukeA)
            if (watched == box) FormulaFontFit(box);
    }
    if (event->type() == QEvent::FocusOut) {
        if (watched == txtMitukeA[0]) FormulaLeft(0);
        if (watched == txtMitukeA[1]) {
            FormulaLeft(1);
            // Leaving the Y formula leads on to the button that makes the formulas.
            cmdReiCalc->setFocus();
        }
    }
    if (event->type() == QEvent::Enter) {
        QString help;
        if (watched == txtMitukeA[0] || watched == txtMitukeA[1])
            help = "計算式が誤っている場合、各階見付面積とも修正ください。";
        if (watched == cmdReiCalc)
            help =
                "再計算され 既存の計算式は、変更されます。\r\n"
                "令46用見付面積計算式を設定します。不適当な場合修正ください。";
        for (int k = 1; k <= 3; ++k) {
            const auto s = static_cast<size_t>(k);
            const QString storey =
                QString::number(k) + "階の令46の各階内訳見付面積を入力してください。";
            // Pointing at an X area box also tells that the storey totals follow from it.
            if (watched == txtReiX[s]) help = storey + "\r\n階合計を計算します。";
            if (watched == txtReiY[s]) help = storey;
            if (watched == txtReiKX[s])
                help = "令46の階合計見付面積を入力してください。\r\n階別面積を計算します。";
            if (watched == txtReiKY[s]) help = "令46の階合計見付面積を入力してください。";
        }
        if (watched == chk1F) help = "混構造の場合 １階も計算するとき ﾁｪｯｸﾏｰｸを付けてください。";
        if (watched == cmdViewData[0]) help = "選択ﾃﾞｰﾀを上記の値に変更します。";
        if (watched == cmdViewData[1]) help = "上記の設定値を追加します。";
        if (watched == cmdViewData[2]) help = "選択ﾃﾞｰﾀを削除します。";
        if (watched == cmdAreaCalc) help = "風圧力ｿﾞｰﾝﾃﾞｰﾀを作成します。";
        if (watched == cmdMitukeCalc) help = "風圧力をｿﾞｰﾝ別に算定し、ﾌﾟﾚﾋﾞｭｰします。";
        if (watched == cmdCalc)
            help =
                "曲げの影響や耐力壁変更直後は、概略値計算になる場合があります。"
                "正確には「水平力に対する検討」で検討ください。";
        // Widgets without a text of their own leave the last message in place.
        if (!help.isEmpty()) lblMsg->setText(help.replace("\r\n", "\n"));
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace zel
