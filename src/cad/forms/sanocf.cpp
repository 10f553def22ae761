/*
 * Runs the modal dialog that writes floor plans, the foundation plan and framing elevations,
 * keeping a DrawForm and the Qt controls in step. The constructor builds the widgets, loads the
 * stored settings into form_ and copies them out with ControlsFromForm. A drawing button goes the
 * other way: FormFromControls reads the widgets, Writers bundles the two file writers with the
 * cursor and progress callbacks, and a run function draws from the form. Pen choices bypass the
 * form and go straight to jw_. Closing passes through reject, which saves the form once.
 */
#include "cad/forms/sanocf.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <optional>

#include "cad/jwcad.h"
#include "cad/vqdxf.h"
#include "common/vqmylib_files.h"
#include "document/vqdezedado.h"
#include "members/vqneda.h"
#include "platform/platform.h"
#include "platform/qt/formops.h"
#include "platform/qt/modal_exec.h"
#include "platform/qt/qt_platform.h"
#include "walls/vqejiku.h"
#include "specs/vqshd.h"

namespace zel {

namespace {

// The pen-table entries: member name and pen slot.
struct PenEntry {
    const char* name;
    JwPenSlot slot;
};
// The row in cmbMem is used directly as the index into this table, so the order here is the order
// on screen. Slots are not consecutive: row 5 is 束 with slot 9, so a slot can't be worked out from
// a row.
constexpr PenEntry kPens[] = {{"柱", 1},         {"梁", 2},          {"片持梁", 3},   {"床根太", 4},
                              {"ﾊﾞﾙｺﾆｰ根太", 5}, {"束", 9},          {"母屋", 10},    {"棟", 14},
                              {"筋交", 15},      {"金物引出線", 17}, {"ｱﾝｶｰﾎﾞﾙﾄ", 18}};

// The row plus one is the line type number that jw_ takes, so the fifth entry, row 4, stands for
// type 5. Inserting or reordering entries would shift the stored types.
const char* const kLineTypes[] = {"1：実線",      "2：点線1",     "3：点線2",
                                  "4：点線3",     "5：一点鎖線1", "6：一点鎖線2",
                                  "7：二点鎖線1", "8：二点鎖線2", "9：補助線種"};

// Makes a fixed-width entry box whose text is selected when it gets the focus, so typing replaces
// the old value. The parent owns it.
QLineEdit* Box(QWidget* parent, const char* name, int width = 60) {
    auto* b = new QLineEdit(parent);
    b->setObjectName(name);
    b->setFixedWidth(width);
    SelectAllOnFocus(b);
    return b;
}

QCheckBox* Check(QWidget* parent, const char* name, const char* caption) {
    auto* c = new QCheckBox(QString::fromUtf8(caption), parent);
    c->setObjectName(name);
    return c;
}

// The small brace figure between the two choices: a right triangle with its
// vertical side on the left, its base at the bottom and the diagonal from
// the top left to the bottom right.
QLabel* BraceFigure(QWidget* parent) {
    // A new pixmap holds undefined pixels, hence the transparent fill before drawing. The pen
    // takes the parent's text colour at the moment of building, so a later palette change doesn't
    // reach the figure.
    QPixmap p(24, 24);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setPen(QPen(parent->palette().color(QPalette::WindowText), 1.5));
    g.drawLine(3, 3, 3, 21);
    g.drawLine(3, 21, 21, 21);
    g.drawLine(3, 3, 21, 21);
    // The painter must let go of the pixmap before the label takes it; a pixmap may not be shared
    // out while it is still being painted on.
    g.end();
    auto* l = new QLabel(parent);
    l->setPixmap(p);
    return l;
}

// Appends in list order without clearing first, so a row in the box equals the index in the list
// as long as the box started empty.
void Fill(QComboBox* c, const std::vector<std::string>& items) {
    for (const std::string& s : items) c->addItem(ToQ(s));
}

}  // namespace

// jw_ belongs to this dialog, but dxf_ is only a reference and its object must outlive the window.
sanocf::sanocf(VQDxf& dxf, float nedaPit, QWidget* parent)
    : QDialog(parent), dxf_(dxf), jw_(std::make_unique<jwcad>()) {
    // No control shows the joist spacing, so FormFromControls never writes this field.
    form_.nedaPit = nedaPit;
    Build();
    // The lists first, then the stored settings over them.
    DrawSettingsLoad(form_);
    // The signal handlers connected in Build are already live here, so setting a control can run
    // them and touch form_ or other controls. The order inside ControlsFromForm depends on that.
    ControlsFromForm();
    SSTab1->setCurrentIndex(0);
    cmbMem->setCurrentIndex(0);
    // Setting the row from code does not emit activated, so the line type and colour boxes are
    // filled by an explicit call.
    cmbMem_Click();
}

// The document's writer outlives the dialog: it keeps no names of it.
sanocf::~sanocf() {
    // The callbacks set by Run hold raw pointers to project objects, so none may stay behind in
    // dxf_. jw_ carries the same ones but is destroyed with the dialog. A callback added to
    // JikuNames needs its reset here too.
    dxf_.JikuOptions().braceName = nullptr;
    dxf_.JikuOptions().hinBraceName = nullptr;
    dxf_.JikuOptions().braceKind = nullptr;
    dxf_.JikuOptions().braceCount = nullptr;
    dxf_.JikuOptions().braceRow = nullptr;
    dxf_.JikuOptions().hardwareList = nullptr;
}

// Does nothing without an open document or without its DXF writer. Otherwise it builds the dialog
// on the stack, hands it the name lookups and blocks until it closes.
void sanocf::Run(QWidget* owner) {
    VQdezeDado* doc = Document();
    if (!doc || !doc->DXF()) return;
    // Without a joist object the spacing is passed as 0.
    const float pit = doc->Neda() ? doc->Neda()->Pit() : 0.0f;
    sanocf dialog(*doc->DXF(), pit, owner);
    // The wall specification names written on the elevations.
    VQEJiku* ejiku = doc->VIVozorud();
    ElevationOptions names;
    // The lookups capture the pointers by value and test them at each call, so a project without
    // wall specifications yields empty names and zero counts instead of a crash. The pointers must
    // stay valid while the dialog is open.
    names.braceName = [ejiku](int16_t i) { return ejiku ? ejiku->BraceName(i) : std::string(); };
    names.hinBraceName = [ejiku](int16_t i) {
        return ejiku ? ejiku->HinBraceName(i) : std::string();
    };
    names.braceKind = [ejiku](int16_t i) { return ejiku ? ejiku->BraceKubun(i) : int16_t{0}; };
    names.braceCount = [ejiku]() { return ejiku ? ejiku->BraceCount() : int16_t{0}; };
    names.braceRow = [ejiku](int16_t i) {
        return ejiku ? ejiku->SujikaiSiyou(0, i) : std::string();
    };
    VQShd* shd = doc->SHDKanamono();
    // The flag picks the source: true asks the wall specification object for its hardware text,
    // false asks the hardware object. Either one may be missing, which gives an empty text.
    names.hardwareList = [ejiku, shd](bool zai) {
        if (zai) return ejiku ? ejiku->ZaiKanamonoStr() : std::string();
        return shd ? shd->KanamonoListStr() : std::string();
    };
    // This has to come before ModalExec, which does not return until the dialog is closed.
    dialog.JikuNames(names);
    ModalExec(&dialog);
}

// Makes the widgets tab by tab, parented so that Qt frees them, and connects the signals last.
// Default ticks set along the way therefore trigger no handler.
void sanocf::Build() {
    setObjectName("sanocf");
    setWindowTitle("図面 ﾌｧｲﾙ 作成");
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    auto* top = new QVBoxLayout(this);

    // Output medium and the buttons outside the tabs.
    auto* head = new QHBoxLayout;
    auto* outBox = new QGroupBox(this);
    auto* outLay = new QHBoxLayout(outBox);
    // Radio buttons with the same parent exclude one another, so this pair needs a box of its own.
    // The same holds for optBrace and optXY; sharing one parent would merge the choices.
    optOut[0] = new QRadioButton("JW_CAD", outBox);
    optOut[1] = new QRadioButton("DXF", outBox);
    optOut[0]->setObjectName("optOut(0)");
    optOut[1]->setObjectName("optOut(1)");
    outLay->addWidget(optOut[0]);
    outLay->addWidget(optOut[1]);
    head->addWidget(outBox);
    cmdFusezu = new QPushButton("伏  図 (&G)", this);
    cmdFusezu->setObjectName("cmdFusezu");
    cmdKisoFuse = new QPushButton("基礎伏図 (&F)", this);
    cmdKisoFuse->setObjectName("cmdKisoFuse");
    cmdJikugumi = new QPushButton("軸組図 (&J)", this);
    cmdJikugumi->setObjectName("cmdJikugumi");
    head->addWidget(cmdFusezu);
    head->addWidget(cmdKisoFuse);
    head->addWidget(cmdJikugumi);
    head->addStretch(1);
    top->addLayout(head);
    auto* checks = new QHBoxLayout;
    chkFileName = Check(this, "chkFileName", "ﾌｧｲﾙ名変更");
    chkWork = Check(this, "chkWork", "作業ﾌｫﾙﾀﾞｰ警告");
    chkReg = Check(this, "chkReg", "選択項目記録");
    checks->addWidget(chkFileName);
    checks->addWidget(chkWork);
    checks->addWidget(chkReg);
    checks->addStretch(1);
    top->addLayout(checks);

    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName("SSTab1");
    top->addWidget(SSTab1);

    // "共通"
    auto* common = new QWidget(SSTab1);
    auto* cg = new QGridLayout(common);
    cmbPaper = new QComboBox(common);
    cmbPaper->setObjectName("cmbPaper");
    Fill(cmbPaper, PaperList());
    cmbScale = new QComboBox(common);
    cmbScale->setObjectName("cmbScale");
    Fill(cmbScale, ScaleList());
    cg->addWidget(new QLabel("用紙ｻｲｽﾞ", common), 0, 0);
    cg->addWidget(cmbPaper, 0, 1);
    cg->addWidget(new QLabel("JW_CADではJW_CADの設定による", common), 1, 0, 1, 2);
    cg->addWidget(new QLabel("Scale", common), 2, 0);
    cg->addWidget(cmbScale, 2, 1);
    auto* chr = new QGroupBox("文字 ( mm )         DXFでは高さのみ有効  ", common);
    auto* chrLay = new QGridLayout(chr);
    txtChrSize = Box(chr, "txtChrSize");
    txtChrD = Box(chr, "txtChrD");
    txtChrW = Box(chr, "txtChrW");
    chrLay->addWidget(new QLabel("高さ", chr), 0, 0);
    chrLay->addWidget(txtChrSize, 0, 1);
    chrLay->addWidget(new QLabel("間隔", chr), 1, 0);
    chrLay->addWidget(txtChrD, 1, 1);
    chrLay->addWidget(new QLabel("ﾀﾃﾖｺ比", chr), 2, 0);
    chrLay->addWidget(txtChrW, 2, 1);
    cg->addWidget(chr, 3, 0, 1, 2);
    auto* off = new QGroupBox("配置基準点に対するｵﾌｾｯﾄ　単位 ( m )  JW_CADのみ", common);
    auto* offLay = new QGridLayout(off);
    // The order fixes the meaning of the form's txtOff entries: 0 is X, 1 is Y and 2 is the ground
    // level.
    static const char* const kOffNames[] = {"X", "Y", "GL"};
    for (int i = 0; i < 3; ++i) {
        const auto k = static_cast<size_t>(i);
        // The temporary string lives until the end of the full expression, and Box has copied the
        // name into a QString by then, so passing c_str() is sound.
        txtOff[k] = Box(off, ("txtOff(" + std::to_string(i) + ")").c_str());
        offLay->addWidget(new QLabel(kOffNames[i], off), i, 0);
        offLay->addWidget(txtOff[k], i, 1);
    }
    cg->addWidget(off, 0, 2, 3, 1);
    auto* jwOnly = new QGroupBox("JW_CADのみ　", common);
    auto* jwLay = new QGridLayout(jwOnly);
    cmbFontNo = new QComboBox(jwOnly);
    cmbFontNo->setObjectName("cmbFontNo");
    Fill(cmbFontNo, FontNoList());
    jwLay->addWidget(new QLabel("文字種", jwOnly), 0, 0);
    jwLay->addWidget(cmbFontNo, 0, 1);
    chkKiso = Check(jwOnly, "chkKiso", "基礎伏図を同一ﾌｧｲﾙに出力する");
    jwLay->addWidget(chkKiso, 1, 0, 1, 2);
    cg->addWidget(jwOnly, 3, 2);
    chkSHD = Check(common, "chkSHD", "金物　省略");
    chkKai = Check(common, "chkKai", "伏図を階別に分ける");
    cmbKai = new QComboBox(common);
    cmbKai->setObjectName("cmbKai");
    Fill(cmbKai, LevelList());
    cg->addWidget(chkSHD, 4, 0, 1, 2);
    cg->addWidget(chkKai, 5, 0, 1, 2);
    cg->addWidget(cmbKai, 5, 2);
    SSTab1->addTab(common, "共通");

    // "伏図"
    auto* plan = new QWidget(SSTab1);
    auto* pg = new QGridLayout(plan);
    chkMemB = Check(plan, "chkMemB", "梁巾(mm)");
    txtMemB = Box(plan, "txtMemB");
    chkMemH = Check(plan, "chkMemH", "梁成(mm)");
    pg->addWidget(chkMemB, 0, 0);
    pg->addWidget(txtMemB, 0, 1);
    pg->addWidget(chkMemH, 1, 0);
    auto* depth = new QGroupBox("階別標準梁背（mm)   省略値は各階 240", plan);
    auto* dLay = new QGridLayout(depth);
    // Entry 0 of txtMemH is the beam depth for 2F, 1 for 3F and 2 for RF.
    static const char* const kLevels[] = {"2F", "3F", "RF"};
    for (int i = 0; i < 3; ++i) {
        const auto k = static_cast<size_t>(i);
        txtMemH[k] = Box(depth, ("txtMemH(" + std::to_string(i) + ")").c_str());
        dLay->addWidget(new QLabel(kLevels[i], depth), 0, i);
        dLay->addWidget(txtMemH[k], 1, i);
    }
    pg->addWidget(depth, 2, 0, 1, 3);
    chkClm = Check(plan, "chkClm", "柱を円とする");
    txtColmB = Box(plan, "txtColmB");
    pg->addWidget(chkClm, 3, 0);
    pg->addWidget(txtColmB, 3, 1);
    txtGB = Box(plan, "txtGB");
    pg->addWidget(new QLabel("梁描画巾(mm)", plan), 4, 0);
    pg->addWidget(txtGB, 4, 1);
    chkTuka = Check(plan, "chkTuka", "束を円とする");
    txtTuka = Box(plan, "txtTuka");
    pg->addWidget(chkTuka, 5, 0);
    pg->addWidget(txtTuka, 5, 1);
    chkEwall = Check(plan, "chkEwall", "耐力壁略称");
    pg->addWidget(chkEwall, 6, 0);
    auto* brace = new QGroupBox(plan);
    auto* bLay = new QHBoxLayout(brace);
    // Both buttons carry the same caption; the figure between them tells them apart. Index 0 is
    // the choice left of the triangle and index 1 the one to its right, so the order in the layout
    // matters.
    optBrace[0] = new QRadioButton("柱脚", brace);
    optBrace[1] = new QRadioButton("柱脚", brace);
    optBrace[0]->setObjectName("optBrace(0)");
    optBrace[1]->setObjectName("optBrace(1)");
    bLay->addWidget(optBrace[0]);
    bLay->addWidget(BraceFigure(brace));
    bLay->addWidget(optBrace[1]);
    pg->addWidget(brace, 7, 0, 1, 3);
    chkRayer = Check(plan, "chkRayer", "ﾚｲﾔｰ数を少なくする");
    txtLayerN = Box(plan, "txtLayerN");
    txtLayerN->setText("8");
    chkRayer->hide();
    txtLayerN->hide();
    pg->setRowStretch(8, 1);
    SSTab1->addTab(plan, "伏図");

    // "基礎伏図"
    auto* kiso = new QWidget(SSTab1);
    auto* kg = new QGridLayout(kiso);
    txtKisoB = Box(kiso, "txtKisoB");
    txtKisoA = Box(kiso, "txtKisoA");
    txtKisoHA = Box(kiso, "txtKisoHA");
    kg->addWidget(new QLabel("立ち上がり巾 ", kiso), 0, 0);
    kg->addWidget(txtKisoB, 0, 1);
    kg->addWidget(new QLabel("ｱﾝｶｰﾎﾞﾙﾄ位置", kiso), 1, 0);
    kg->addWidget(txtKisoA, 1, 1);
    kg->addWidget(new QLabel("柱芯からの位置。r = 1mmの円を耐力壁の両端に配置", kiso), 2, 0, 1, 2);
    kg->addWidget(new QLabel("ﾎｰﾙﾀﾞｳﾝ用ｱﾝｶｰ位置", kiso), 3, 0);
    kg->addWidget(txtKisoHA, 3, 1);
    kg->addWidget(new QLabel("r = 0.75 1.5mmの2重円を柱芯から配置。  伏図共通", kiso), 4, 0, 1, 2);
    kg->setRowStretch(5, 1);
    SSTab1->addTab(kiso, "基礎伏図");

    // "軸組図"
    auto* jiku = new QWidget(SSTab1);
    auto* jg = new QGridLayout(jiku);
    txtJiku = Box(jiku, "txtJiku", 80);
    jg->addWidget(new QLabel("通りの位置", jiku), 0, 0);
    jg->addWidget(txtJiku, 0, 1);
    auto* xy = new QGroupBox("方向別", jiku);
    auto* xyLay = new QHBoxLayout(xy);
    optXY[0] = new QRadioButton("Ｘ通", xy);
    optXY[1] = new QRadioButton("Ｙ通", xy);
    optXY[0]->setObjectName("optXY(0)");
    optXY[1]->setObjectName("optXY(1)");
    // ControlsFromForm does not set the direction, so every opening starts with the X direction
    // whatever was used last time.
    optXY[0]->setChecked(true);
    xyLay->addWidget(optXY[0]);
    xyLay->addWidget(optXY[1]);
    jg->addWidget(xy, 1, 0, 1, 2);
    static const char* const kOffSet[] = {"軸番号指定とします。(小数可）",
                                          "X1-Y1(X0-Y0)を原点としての位置で示す。",
                                          "絶対座標値で位置を示す。"};
    for (int i = 0; i < 3; ++i) {
        const auto k = static_cast<size_t>(i);
        chkOffSet[k] = Check(jiku, ("chkOffSet(" + std::to_string(i) + ")").c_str(), kOffSet[i]);
        jg->addWidget(chkOffSet[k], 2 + i, 0, 1, 3);
    }
    chkOffSet[0]->setChecked(true);
    cmdJikuAdd = new QPushButton("追加", jiku);
    cmdJikuAdd->setObjectName("cmdJikuAdd");
    cmdJikuDel = new QPushButton("削除", jiku);
    cmdJikuDel->setObjectName("cmdJikuDel");
    jg->addWidget(cmdJikuAdd, 5, 0);
    jg->addWidget(cmdJikuDel, 5, 1);
    lstJiku = new QListWidget(jiku);
    lstJiku->setObjectName("lstJiku");
    lblJikuCount = new QLabel(jiku);
    lblJikuCount->setObjectName("lblJikuCount");
    jg->addWidget(lstJiku, 0, 3, 5, 1);
    jg->addWidget(lblJikuCount, 5, 3);
    auto* group = new QGroupBox("JW_CADのみ", jiku);
    auto* gLay = new QGridLayout(group);
    cmbGroup = new QComboBox(group);
    cmbGroup->setObjectName("cmbGroup");
    // FormFromControls stores the entry's text, not its row: row 10 gives "A". The entries must
    // therefore stay hexadecimal digits.
    for (const char* g :
         {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "A", "B", "C", "D", "E", "F"})
        cmbGroup->addItem(g);
    cmbGroup->setCurrentIndex(0);
    gLay->addWidget(new QLabel("ｸﾞﾙｰﾌﾟ", group), 0, 0);
    gLay->addWidget(cmbGroup, 0, 1);
    gLay->addWidget(new QLabel("伏図と同じときｸﾞﾙｰﾌﾟが重複しない事", group), 1, 0, 1, 2);
    jg->addWidget(group, 6, 0, 1, 3);
    jg->addWidget(new QLabel("通りの指定のない場合、耐力壁のある通りをすべて出力", jiku), 7, 0, 1,
                  4);
    jg->addWidget(new QLabel("梁成は 伏図 の梁成を採用します。", jiku), 8, 0, 1, 4);
    SSTab1->addTab(jiku, "軸組図");

    // "JW_CADの線種と線色"
    auto* pens = new QWidget(SSTab1);
    auto* lg = new QGridLayout(pens);
    cmbMem = new QComboBox(pens);
    cmbMem->setObjectName("cmbMem");
    // Filled in table order, because cmbMem_Click and cmdLineSet_Click index kPens with the chosen
    // row.
    for (const PenEntry& e : kPens) cmbMem->addItem(QString::fromUtf8(e.name));
    cmbLine = new QComboBox(pens);
    cmbLine->setObjectName("cmbLine");
    for (const char* t : kLineTypes) cmbLine->addItem(QString::fromUtf8(t));
    cmbColor = new QComboBox(pens);
    cmbColor->setObjectName("cmbColor");
    // Rows 0 to 6 are colours 1 to 7 and the entry added after the loop is row 7, colour 8. The
    // click handlers convert by adding or subtracting one.
    for (int i = 1; i <= 7; ++i) cmbColor->addItem(ToQ("線色 " + std::to_string(i)));
    cmbColor->addItem("補助線色");
    cmdLineSet = new QPushButton("設定", pens);
    cmdLineSet->setObjectName("cmdLineSet");
    cmdLineStanderd = new QPushButton("標準に戻す", pens);
    cmdLineStanderd->setObjectName("cmdLineStanderd");
    lg->addWidget(cmbMem, 0, 0);
    lg->addWidget(cmbLine, 0, 1);
    lg->addWidget(cmbColor, 0, 2);
    lg->addWidget(cmdLineSet, 1, 1);
    lg->addWidget(cmdLineStanderd, 1, 2);
    lg->addWidget(new QLabel("DXFの線種と線色は「ﾂｰﾙ」－「DXF設定」による", pens), 2, 0, 1, 3);
    lg->setRowStretch(3, 1);
    SSTab1->addTab(pens, "JW_CADの線種と線色");

    lblMsg = new QLabel(this);
    lblMsg->setObjectName("lblMsg");
    // Keeps room for three lines of text, as many as the longest help text has before wrapping, so
    // the layout does not jump while the mouse moves over the controls.
    lblMsg->setMinimumHeight(3 * lblMsg->fontMetrics().height());
    lblMsg->setWordWrap(true);
    top->addWidget(lblMsg);
    auto* foot = new QHBoxLayout;
    cmdHelp = new QPushButton("ﾍﾙﾌﾟ (&H)", this);
    cmdHelp->setObjectName("cmdHelp");
    cmdHelp->hide();
    cmdExit = new QPushButton("終　了 (&X)", this);
    cmdExit->setObjectName("cmdExit");
    foot->addStretch(1);
    foot->addWidget(cmdHelp);
    foot->addWidget(cmdExit);
    top->addLayout(foot);

    // Reactions.
    connect(optOut[1], &QRadioButton::toggled, this, [this](bool on) {
        if (!on) return;
        OutClick(form_, 1);
        chkKiso->setChecked(false);
    });
    connect(optOut[0], &QRadioButton::toggled, this, [this](bool on) {
        if (on) OutClick(form_, 0);
    });
    // When the foundation plan goes into the same file as the floor plan, its separate button is
    // switched off.
    connect(chkKiso, &QCheckBox::toggled, this, [this](bool on) { cmdKisoFuse->setEnabled(!on); });
    // Together with the next handler this keeps one rule: a ticked width means a ticked depth.
    // Ticking the width ticks the depth, and unticking the depth unticks the width. Neither
    // reaction sets off the other, so there is no loop.
    connect(chkMemB, &QCheckBox::toggled, this, [this](bool on) {
        if (on) chkMemH->setChecked(true);
    });
    connect(chkMemH, &QCheckBox::toggled, this, [this](bool on) {
        if (!on) chkMemB->setChecked(false);
    });
    // A tick means that the hardware is left out. Unticking needs an existing file at shdPath;
    // without it a message appears and the tick returns, in the control and in the form. Using
    // clicked rather than toggled keeps changes made by code, including the one below, from
    // running this check.
    connect(chkSHD, &QCheckBox::clicked, this, [this](bool on) {
        form_.chkSHD = on;
        if (on || VQmyLib::ExistFile(form_.shdPath, false)) return;
        MsgBox("金物ﾌｧｲﾙがありません。");
        chkSHD->setChecked(true);
        form_.chkSHD = true;
    });
    for (int i = 0; i < 3; ++i) {
        // The three boxes behave like radio buttons. Clicking the ticked one first unticks it, and
        // the loop then ticks it again, so exactly one is left on. The chosen index goes to the
        // form at once, since FormFromControls does not read these boxes.
        connect(chkOffSet[static_cast<size_t>(i)], &QCheckBox::clicked, this, [this, i] {
            if (offSetGuard_) return;
            offSetGuard_ = true;
            for (int j = 0; j < 3; ++j) chkOffSet[static_cast<size_t>(j)]->setChecked(i == j);
            form_.chkOffSet = i;
            offSetGuard_ = false;
        });
    }
    connect(SSTab1, &QTabWidget::currentChanged, this,
            [this] { cmdJikuDel->setEnabled(lstJiku->count() > 0); });
    // activated comes only from a choice by the user, and also when the same row is picked again,
    // which then shows the stored pen once more.
    connect(cmbMem, qOverload<int>(&QComboBox::activated), this, [this] { cmbMem_Click(); });
    connect(cmdFusezu, &QPushButton::clicked, this, [this] { cmdFusezu_Click(); });
    connect(cmdKisoFuse, &QPushButton::clicked, this, [this] { cmdKisoFuse_Click(); });
    connect(cmdJikugumi, &QPushButton::clicked, this, [this] { cmdJikugumi_Click(); });
    connect(cmdJikuAdd, &QPushButton::clicked, this, [this] { cmdJikuAdd_Click(); });
    connect(cmdJikuDel, &QPushButton::clicked, this, [this] { cmdJikuDel_Click(); });
    connect(cmdLineSet, &QPushButton::clicked, this, [this] { cmdLineSet_Click(); });
    connect(cmdLineStanderd, &QPushButton::clicked, this, [this] { cmdLineStanderd_Click(); });
    // Leaving through reject rather than by hiding the window is what gets the settings saved.
    connect(cmdExit, &QPushButton::clicked, this, [this] { reject(); });
    CancelButtonsSet(this, {cmdExit});

    // The help line.
    Help(chkClm,
         "ﾁｪｯｸをはずすと 当階柱は 矩形で\nﾁｪｯｸを付けると当階柱は 円で　下柱は Ｘ印で表示します。");
    Help(chkEwall, "耐力壁略称を出力しないとき、ﾁｪｯｸﾏｰｸをはずしてください。");
    Help(chkFileName,
         "●注意：JW_CADの外部変形で読み込む場合ﾌｧｲﾙ名を変更すると読み込みに失敗します。\n"
         "変更する場合は「座標ﾌｧｲﾙﾃﾞｰﾀ」で読み込むこと！！\n●DXFでは常にﾌｧｲﾙ名を求めます。");
    Help(chkKai,
         "JW_CADでは、階をｸﾞﾙｰﾌﾟとしますが特定階のみ出力したい場合ﾁｪｯｸを付け階を選択ください。");
    Help(chkMemB,
         "梁巾を出力するときは、梁成も必ず出力しますので寸法を入力してください。\n"
         "梁成のみ出力するときは、梁巾のﾁｪｯｸﾏｰｸをはずしてください。");
    Help(chkMemH,
         "梁成を出力しないときは、梁巾も出力しません。\n"
         "梁成のみ出力するときは、梁巾のﾁｪｯｸﾏｰｸをはずしてください。");
    Help(chkSHD, "金物を出力しないとき、ﾁｪｯｸﾏｰｸを付けてください。");
    Help(cmdLineSet, "選択部材の線種、線色を設定します。");
    Help(cmdLineStanderd, "部材すべての線種、線色を標準に再設定します。");
    Help(group, "DXFでは無視します。");
    Help(jwOnly,
         "JW_CADのみ有効な設定です。文字種設定と文字ｻｲｽﾞ、文字間隔などの入力値を合わせること");
    Help(optBrace[0], "いずれの側を柱脚として表現するか選択ください");
    Help(optBrace[1], "いずれの側を柱脚として表現するか選択ください");
    Help(txtChrD, "文字間隔を mm 単位で入力してください。DXFでは無視します。");
    Help(txtChrSize, "文字高さサイズを mm 単位で入力してください。");
    Help(txtChrW, "文字高さに対する横の比を入力してください。DXFでは無視します。");
    Help(
        txtOff[0],
        "基準軸(Xmin/Ymin)をJW_CADのときは配置指示点(DXFのときは図面左端)より指定寸法移動します。");
    Help(
        txtOff[1],
        "基準軸(Xmin/Ymin)をJW_CADのときは配置指示点(DXFのときは図面左端)より指定寸法移動します。");
    Help(txtOff[2],
         "軸組図のGLﾚﾍﾞﾙをJW_CADのときは配置指示点(DXFのときは図面左下端)より指定寸法移動します。");
    Help(this, "");
    Help(chr, "");
    Help(SSTab1, "");
}

// Keeps the text on the widget as a dynamic property and makes the dialog its event filter.
// Calling it twice for one widget just replaces the text, as Qt does not install the same filter
// twice.
void sanocf::Help(QWidget* w, const char* text) {
    w->setProperty("zelHelp", QString::fromUtf8(text));
    w->installEventFilter(this);
}

// Shows the stored text when the mouse enters a watched widget. The base class result is returned,
// so the event still reaches the widget.
bool sanocf::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Enter) {
        const QVariant v = watched->property("zelHelp");
        if (v.isValid()) lblMsg->setText(v.toString());
    }
    return QDialog::eventFilter(watched, event);
}

void sanocf::ControlsFromForm() {
    // Any value but 1 selects Jw_cad. The toggled handler may call OutClick on form_ here, and
    // choosing DXF unticks chkKiso, so this goes before the lines that read the form.
    optOut[form_.optOut == 1 ? 1 : 0]->setChecked(true);
    chkFileName->setChecked(form_.chkFileName);
    chkWork->setChecked(form_.chkWork);
    chkReg->setChecked(form_.chkReg);
    cmbPaper->setCurrentIndex(form_.cmbPaper);
    cmbScale->setCurrentIndex(form_.cmbScale);
    cmbFontNo->setCurrentIndex(form_.cmbFontNo);
    txtChrSize->setText(ToQ(form_.txtChrSize));
    txtChrD->setText(ToQ(form_.txtChrD));
    txtChrW->setText(ToQ(form_.txtChrW));
    for (size_t i = 0; i < 3; ++i) txtOff[i]->setText(ToQ(form_.txtOff[i]));
    chkKiso->setChecked(form_.chkKiso);
    // Set outright, because the chkKiso handler does not run when its tick stays the same. It also
    // lets the form's own rule override what that handler did.
    cmdKisoFuse->setEnabled(form_.KisoFuseEnabled());
    chkSHD->setChecked(form_.chkSHD);
    chkKai->setChecked(form_.chkKai);
    cmbKai->setCurrentIndex(form_.cmbKai);
    // Depth before width, so that the width's tick holds.
    chkMemH->setChecked(form_.chkMemH);
    chkMemB->setChecked(form_.chkMemB);
    txtMemB->setText(ToQ(form_.txtMemB));
    for (size_t i = 0; i < 3; ++i) txtMemH[i]->setText(ToQ(form_.txtMemH[i]));
    chkClm->setChecked(form_.chkClm);
    txtColmB->setText(ToQ(form_.txtColmB));
    txtGB->setText(ToQ(form_.txtGB));
    chkTuka->setChecked(form_.chkTuka);
    txtTuka->setText(ToQ(form_.txtTuka));
    chkEwall->setChecked(form_.chkEwall);
    optBrace[form_.optBrace == 0 ? 0 : 1]->setChecked(true);
    txtKisoB->setText(ToQ(form_.txtKisoB));
    txtKisoA->setText(ToQ(form_.txtKisoA));
    txtKisoHA->setText(ToQ(form_.txtKisoHA));
    JikuListShow();
}

// Reads the widgets back into the form and must run before anything that draws from or saves
// form_. The elevation line list and the position mode are not read here, because their handlers
// change the form directly.
void sanocf::FormFromControls() {
    form_.optOut = optOut[1]->isChecked() ? 1 : 0;
    form_.chkFileName = chkFileName->isChecked();
    form_.chkWork = chkWork->isChecked();
    form_.chkReg = chkReg->isChecked();
    PaperClick(form_, cmbPaper->currentIndex());
    ScaleClick(form_, cmbScale->currentIndex());
    form_.cmbFontNo = cmbFontNo->currentIndex();
    form_.txtChrSize = FromQ(txtChrSize->text());
    form_.txtChrD = FromQ(txtChrD->text());
    form_.txtChrW = FromQ(txtChrW->text());
    for (size_t i = 0; i < 3; ++i) form_.txtOff[i] = FromQ(txtOff[i]->text());
    form_.chkKiso = chkKiso->isChecked();
    form_.chkSHD = chkSHD->isChecked();
    form_.chkKai = chkKai->isChecked();
    // A box with nothing chosen reports -1, which becomes the first level.
    form_.cmbKai = std::max(0, cmbKai->currentIndex());
    form_.chkMemB = chkMemB->isChecked();
    form_.txtMemB = FromQ(txtMemB->text());
    form_.chkMemH = chkMemH->isChecked();
    for (size_t i = 0; i < 3; ++i) form_.txtMemH[i] = FromQ(txtMemH[i]->text());
    form_.chkClm = chkClm->isChecked();
    form_.txtColmB = FromQ(txtColmB->text());
    form_.txtGB = FromQ(txtGB->text());
    form_.chkTuka = chkTuka->isChecked();
    form_.txtTuka = FromQ(txtTuka->text());
    form_.chkEwall = chkEwall->isChecked();
    form_.optBrace = optBrace[1]->isChecked() ? 1 : 0;
    form_.txtKisoB = FromQ(txtKisoB->text());
    form_.txtKisoA = FromQ(txtKisoA->text());
    form_.txtKisoHA = FromQ(txtKisoHA->text());
    form_.txtJiku = FromQ(txtJiku->text());
    form_.optXY = optXY[1]->isChecked() ? 1 : 0;
    form_.cmbGroup = FromQ(cmbGroup->currentText());
}

DrawWriters sanocf::Writers() {
    // The callback has to be copyable and its copies must act on one cursor, hence the shared
    // optional. Switching on creates the BusyCursor and switching off destroys it. If a run ends
    // without switching off, the cursor still goes when the last copy of the callback does.
    auto cursor = std::make_shared<std::optional<BusyCursor>>();
    DrawWriters w{dxf_, *jw_, [cursor](bool on) {
                      if (on) {
                          cursor->emplace();
                      } else {
                          cursor->reset();
                      }
                  }, {}};
    w.progress = [this](const std::string& text) {
        lblMsg->setText(ToQ(text));
        // setText merely schedules a paint, which would wait for the event loop while the drawing
        // is running. repaint shows the text at once.
        lblMsg->repaint();
    };
    return w;
}

// Reads the controls, draws, then copies back the hardware tick and the font row, which the run
// may have changed in the form. Setting the tick from code emits no clicked, so the hardware file
// check is not repeated.
void sanocf::cmdFusezu_Click() {
    FormFromControls();
    DrawWriters w = Writers();
    FusezuRun(form_, w);
    chkSHD->setChecked(form_.chkSHD);
    cmbFontNo->setCurrentIndex(form_.cmbFontNo);
}

// Follows the same steps as cmdFusezu_Click, including the copy back, so a change to one usually
// belongs in both.
void sanocf::cmdKisoFuse_Click() {
    FormFromControls();
    DrawWriters w = Writers();
    KisoFuseRun(form_, w);
    chkSHD->setChecked(form_.chkSHD);
    cmbFontNo->setCurrentIndex(form_.cmbFontNo);
}

// Gives both writers the same lookups, so an elevation gets the same names in either format. Other
// options are left alone. Call it before the first elevation is drawn.
void sanocf::JikuNames(const ElevationOptions& names) {
    dxf_.JikuOptions().braceName = names.braceName;
    dxf_.JikuOptions().hinBraceName = names.hinBraceName;
    jw_->JikuOptions().braceName = names.braceName;
    jw_->JikuOptions().hinBraceName = names.hinBraceName;
    dxf_.JikuOptions().braceKind = names.braceKind;
    jw_->JikuOptions().braceKind = names.braceKind;
    for (ElevationOptions* o : {&dxf_.JikuOptions(), &jw_->JikuOptions()}) {
        o->braceCount = names.braceCount;
        o->braceRow = names.braceRow;
        o->hardwareList = names.hardwareList;
    }
}

// Unlike the two plan buttons, it copies nothing back into the controls afterwards.
void sanocf::cmdJikugumi_Click() {
    FormFromControls();
    DrawWriters w = Writers();
    JikugumiRun(form_, w);
}

// Rebuilds the list from the form, so row n on screen is entry n of form_.lstJiku.
// cmdJikuDel_Click relies on that match.
void sanocf::JikuListShow() {
    lstJiku->clear();
    for (const std::string& s : form_.lstJiku) lstJiku->addItem(ToQ(s));
    lblJikuCount->setText(ToQ(JikuCountLabel(form_)));
    cmdJikuDel->setEnabled(!form_.lstJiku.empty());
}

void sanocf::cmdJikuAdd_Click() {
    // Without a paper size and a scale the request ends in a beep, before the form is touched.
    if (cmbPaper->currentIndex() < 0 || cmbScale->currentIndex() < 0) {
        QApplication::beep();
        return;
    }
    FormFromControls();
    // The list is redrawn only if the form accepted the line.
    if (JikuLineAdd(form_)) JikuListShow();
}

void sanocf::cmdJikuDel_Click() {
    const int row = lstJiku->currentRow();
    // No selection gives row -1. The upper bound guards the erase against a row that the form no
    // longer has.
    if (row < 0 || row >= static_cast<int>(form_.lstJiku.size())) return;
    form_.lstJiku.erase(form_.lstJiku.begin() + row);
    JikuListShow();
}

void sanocf::cmbMem_Click() {
    const int i = cmbMem->currentIndex();
    if (i < 0) return;
    const JwPenSlot slot = kPens[i].slot;
    // Pen numbers start at 1 and rows at 0, so type 1 selects row 0. A value of 0 would leave the
    // box without a selection.
    cmbLine->setCurrentIndex(jw_->LineType(slot) - 1);
    cmbColor->setCurrentIndex(jw_->LineColor(slot) - 1);
}

// Stores the shown pen for the chosen member in jw_. With 束 chosen (row 5, slot 9), line row 2 and
// colour row 7, slot 9 gets type 3 and colour 8. If any of the three boxes has no selection,
// nothing is stored.
void sanocf::cmdLineSet_Click() {
    const int i = cmbMem->currentIndex();
    if (i < 0 || cmbLine->currentIndex() < 0 || cmbColor->currentIndex() < 0) return;
    const JwPenSlot slot = kPens[i].slot;
    jw_->SetLineColor(slot, static_cast<int16_t>(cmbColor->currentIndex() + 1));
    jw_->SetLineType(slot, static_cast<int16_t>(cmbLine->currentIndex() + 1));
}

void sanocf::cmdLineStanderd_Click() {
    jw_->StanderdLineSet();
    // The reset changes the pens in jw_ but not the boxes, so the current member is shown again.
    cmbMem_Click();
}

// The exit button, Escape and the window's close button all end here. The flag limits the saving
// to the first call, and the controls are read before the base class closes the dialog.
void sanocf::reject() {
    if (!closed_) {
        closed_ = true;
        FormFromControls();
        DrawSettingsSave(form_);
    }
    QDialog::reject();
}

}  // namespace zel
