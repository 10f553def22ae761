/*
 * Moves DXF conversion settings between three places: the edited object dxf_, the dialog's own
 * copy in state, and the widgets. Reading runs from object to copy with GetDXF and from copy to
 * widgets with Refill; saving runs back through BoxesToState, SetDXF and DefWrite. The constructor
 * builds and connects the widgets and then lets Form_Load fill them, so later handlers can rely on
 * every widget existing. One event filter shows the status texts and takes over names when their
 * boxes lose the focus. OK also decides whether the edited file stays registered under the
 * "DXFDEF" setting.
 */
#include "cad/forms/frmdxf.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QVBoxLayout>
#include <filesystem>

#include "cad/vqdxf.h"
#include "common/app_folders.h"
#include "common/numrules.h"
#include "common/qt/vqmylib_widgets.h"
#include "common/vqmylib_files.h"
#include "document/vqdezedado.h"
#include "model/wooddata.h"
#include "platform/platform.h"
#include "platform/qt/formops.h"
#include "platform/qt/modal_exec.h"

namespace zel {

namespace {

constexpr const char* kDxdFilter = "DXF設定ﾌｧｲﾙ (*.dxd)|*.dxd";
constexpr const char* kSaveTitle = "DXF設定ﾌｧｲﾙの保存";
// Shown in place of a file name while the standard settings are being edited.
constexpr const char* kStandardFileText = "標準設定編集";

// The position is the colour number minus one: index 2 holds number 3. The member tab relies on
// this when it turns a combo index into a colour number.
const std::array<const char*, 15> kColourNames = {
    " 1: 赤 (Red)",     " 2: 黄色(Yellow)", " 3: 緑 (Green)", " 4: 水色 (Cyan)", " 5: 青 (Blue)",
    " 6: 紫 (Magenta)", " 7: 白 (White)",   " 8: 黒 (Black)", " 9: 暗い赤",      "10: 暗い黄色",
    "11: 暗い緑",       "12: 暗い水色",     "13: 暗い青",     "14: 暗い紫",      "15: 白"};
// Fixed captions, parallel to txtLine and state.lineNames; the names the user enters for the same
// positions are kept in the state.
const std::array<const char*, 5> kLineLabels = {"実線", "破線", "点線", "一点鎖線", "二点鎖線"};

// Both conversions go through UTF-8, so Japanese names and paths survive the way from the boxes to
// the settings and back.
QString Q(const std::string& s) { return QString::fromStdString(s); }
std::string S(const QString& s) { return s.toStdString(); }

// Tests byte by byte, so any multi-byte UTF-8 character fails, half-width kana included. Letters
// of both cases pass, and an empty text passes too because the loop finds nothing to reject. "C1"
// is accepted as a block name but refused with lettersOnly, where the digit is not allowed.
bool AsciiAlnum(const std::string& s, bool lettersOnly) {
    for (char c : s) {
        const bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
        const bool digit = c >= '0' && c <= '9';
        if (!letter && (lettersOnly || !digit)) return false;
    }
    return true;
}

}  // namespace

// Works in three phases whose order matters: create the widgets, connect the signals and hints,
// then load the values through Form_Load.
frmDXF::frmDXF(QWidget* parent, VQDxf* dxf)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::CustomizeWindowHint) {
    setWindowTitle("DXF変換設定");
    setModal(true);
    // The object is chosen in order: the caller's, the project document's, and last a private one.
    // Only the private one belongs to the dialog, through own_; dxf_ merely points at whichever
    // was chosen, so a caller's object must outlive the dialog.
    if (!dxf) {
        VQdezeDado* doc = Document();
        dxf = doc ? doc->DXF() : nullptr;
    }
    if (!dxf) {
        own_ = std::make_unique<VQDxf>();
        dxf = own_.get();
    }
    dxf_ = dxf;

    SSTab1 = new QTabWidget(this);

    // tab 0: colours
    auto* tab0 = new QWidget;
    lstVQcolor = new QListWidget;
    lstDXFcolor = new QListWidget;
    lblVQcolor = new QLabel;
    lblVQcolor->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    lblVQcolor->setMinimumWidth(140);
    txtDXFColor = new QLineEdit;
    cmdColorApply = new QPushButton("適用");
    cmdAllCol = new QPushButton("すべて同じ");
    auto* colourSet = new QGroupBox("設定");
    auto* cs = new QGridLayout(colourSet);
    cs->addWidget(new QLabel("ZELWOOD"), 0, 0);
    cs->addWidget(lblVQcolor, 0, 1);
    cs->addWidget(new QLabel("DXFの色"), 1, 0);
    cs->addWidget(txtDXFColor, 1, 1);
    cs->addWidget(cmdColorApply, 2, 0);
    cs->addWidget(cmdAllCol, 2, 1);
    auto* g0 = new QGridLayout(tab0);
    g0->addWidget(new QLabel("ZEL-WOODの線の色"), 0, 0);
    g0->addWidget(new QLabel("ﾕｰｻﾞｰCADのDXFの色"), 0, 1);
    g0->addWidget(lstVQcolor, 1, 0);
    g0->addWidget(lstDXFcolor, 1, 1);
    g0->addWidget(colourSet, 1, 2);
    SSTab1->addTab(tab0, "線の色");

    // tab 1: line-type names
    auto* tab1 = new QWidget;
    auto* g1 = new QGridLayout(tab1);
    for (size_t i = 0; i < txtLine.size(); ++i) {
        txtLine[i] = new QLineEdit;
        g1->addWidget(new QLabel(kLineLabels[i]), static_cast<int>(i), 0);
        g1->addWidget(txtLine[i], static_cast<int>(i), 1);
    }
    lblLineMsg = new QLabel;
    lblLineMsg->setWordWrap(true);
    g1->addWidget(lblLineMsg, 5, 0, 1, 2);
    SSTab1->addTab(tab1, "線種 ");

    // tab 2: member line codes
    auto* tab2 = new QWidget;
    lstMember = new QListWidget;
    lstLine = new QListWidget;
    // With this policy a right click on the list raises customContextMenuRequested, which is
    // connected below to clear the clicked row.
    lstLine->setContextMenuPolicy(Qt::CustomContextMenu);
    fraMember = new QGroupBox("設定");
    cmbLineType = new QComboBox;
    cmbColor = new QComboBox;
    txtMember = new QLineEdit;
    cmdMemberApply = new QPushButton("適用");
    auto* ms = new QGridLayout(fraMember);
    ms->addWidget(new QLabel("線種"), 0, 0);
    ms->addWidget(cmbLineType, 0, 1);
    ms->addWidget(new QLabel("線の色"), 1, 0);
    ms->addWidget(cmbColor, 1, 1);
    ms->addWidget(new QLabel("線*10+色"), 2, 0);
    ms->addWidget(txtMember, 2, 1);
    ms->addWidget(cmdMemberApply, 3, 1);
    auto* g2 = new QGridLayout(tab2);
    g2->addWidget(new QLabel("部材ﾘｽﾄ"), 0, 0);
    g2->addWidget(lstMember, 1, 0);
    g2->addWidget(lstLine, 1, 1);
    g2->addWidget(fraMember, 1, 2);
    SSTab1->addTab(tab2, "部材の線種と色");

    // tab 3: block names (hidden)
    auto* tab3 = new QWidget;
    fraBlock = new QGroupBox("柱 束 ﾌﾞﾛｯｸ名称");
    txtColm[0] = new QLineEdit;
    txtColm[1] = new QLineEdit;
    txtTuka = new QLineEdit;
    auto* bs = new QGridLayout(fraBlock);
    bs->addWidget(new QLabel("当階柱"), 0, 0);
    bs->addWidget(txtColm[0], 0, 1);
    bs->addWidget(new QLabel("下階柱"), 1, 0);
    bs->addWidget(txtColm[1], 1, 1);
    bs->addWidget(new QLabel("束"), 2, 0);
    bs->addWidget(txtTuka, 2, 1);
    (new QVBoxLayout(tab3))->addWidget(fraBlock);
    SSTab1->addTab(tab3, "柱 束");

    // tab 4: table files
    auto* tab4 = new QWidget;
    txtStyle = new QLineEdit;
    txtLtype = new QLineEdit;
    txtBlockStyleFile = new QLineEdit;
    // The loop variable is a reference to the pointer, because the new buttons have to land in the
    // array itself.
    for (auto*& b : cmdStyleOpen) b = new QPushButton("...");
    lblLayer = new QLabel("ﾚｲﾔ基本名称 ｱﾙﾌｧﾍﾞｯﾄ大文字");
    txtLayer = new QLineEdit;
    auto* g4 = new QGridLayout(tab4);
    g4->addWidget(new QLabel("DXFのSTYLEﾌｧｲﾙ"), 0, 0);
    g4->addWidget(txtStyle, 0, 1);
    // The button index does not follow the grid rows: 1 is the STYLE file, 2 the LTYPE file and 0
    // the blocks file. cmdStyleOpen_Click switches on these same numbers.
    g4->addWidget(cmdStyleOpen[1], 0, 2);
    g4->addWidget(new QLabel("DXFのLTYPEﾌｧｲﾙ"), 1, 0);
    g4->addWidget(txtLtype, 1, 1);
    g4->addWidget(cmdStyleOpen[2], 1, 2);
    g4->addWidget(new QLabel("DXFのBlocksﾌｧｲﾙ"), 2, 0);
    g4->addWidget(txtBlockStyleFile, 2, 1);
    g4->addWidget(cmdStyleOpen[0], 2, 2);
    g4->addWidget(lblLayer, 3, 0);
    g4->addWidget(txtLayer, 3, 1);
    g4->setRowStretch(4, 1);
    SSTab1->addTab(tab4, "定義ﾌｧｲﾙ");

    cmdOK = new QPushButton("OK");
    cmdCancel = new QPushButton("ｷｬﾝｾﾙ");
    cmdSave = new QPushButton("保存...");
    cmdStanderd = new QPushButton("標準に戻す");
    cmdOpen = new QPushButton("開く...");
    chkReg = new QCheckBox("ﾚｼﾞｽﾄﾘｰ登録");
    lblReg = new QLabel;
    lblFile = new QLabel;
    lblMsg = new QLabel;
    lblMsg->setWordWrap(true);
    lblMsg->setMinimumHeight(40);

    auto* right = new QVBoxLayout;
    for (QWidget* w :
         std::initializer_list<QWidget*>{cmdOK, cmdCancel, cmdSave, cmdStanderd, cmdOpen, chkReg})
        right->addWidget(w);
    right->addStretch();
    auto* middle = new QHBoxLayout;
    middle->addWidget(SSTab1, 1);
    middle->addLayout(right);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblReg);
    layout->addWidget(lblFile);
    layout->addLayout(middle);
    layout->addWidget(lblMsg);
    cmdOK->setDefault(true);
    CancelButtonsSet(this, {cmdCancel});

    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
    connect(cmdSave, &QPushButton::clicked, this, [this] { cmdSave_Click(); });
    connect(cmdOpen, &QPushButton::clicked, this, [this] { cmdOpen_Click(); });
    connect(cmdStanderd, &QPushButton::clicked, this, [this] { cmdStanderd_Click(); });
    for (int i = 0; i < 3; ++i)
        connect(cmdStyleOpen[static_cast<size_t>(i)], &QPushButton::clicked, this,
                [this, i] { cmdStyleOpen_Click(i); });
    connect(cmdMemberApply, &QPushButton::clicked, this, [this] { cmdMemberApply_Click(); });
    connect(cmdColorApply, &QPushButton::clicked, this, [this] { cmdColorApply_Click(); });
    connect(cmdAllCol, &QPushButton::clicked, this, [this] { cmdAllCol_Click(); });
    connect(lstMember, &QListWidget::currentRowChanged, this, [this] { lstMember_Click(); });
    // Keeps the member list on the row chosen in the code list. The code list can be longer than
    // the member list (after a reset to standard), so rows without a member are ignored.
    connect(lstLine, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0 && row < lstMember->count() && lstMember->currentRow() != row)
            lstMember->setCurrentRow(row);
    });
    // Scrolling is coupled in one direction only: the code list drives the member list, so that a
    // code stays beside its member.
    connect(lstLine->verticalScrollBar(), &QScrollBar::valueChanged, this,
            [this](int v) { lstMember->verticalScrollBar()->setValue(v); });
    connect(lstLine, &QListWidget::customContextMenuRequested, this, [this](const QPoint& p) {
        // itemAt gives null for a click below the last row, and then nothing is cleared.
        if (QListWidgetItem* it = lstLine->itemAt(p)) lstLine_Clear(lstLine->row(it));
    });
    for (QComboBox* c : {cmbLineType, cmbColor})
        connect(c, &QComboBox::currentIndexChanged, this, [this](int i) {
            // Index -1 means that no line type or colour is chosen, so a code left in the box
            // would no longer match the combos. Code that sets the combos itself has to block this
            // signal if the box is to keep its text.
            if (i < 0) txtMember->clear();
        });
    connect(lstVQcolor, &QListWidget::currentRowChanged, this, [this](int row) {
        lblVQcolor->setText(row >= 0 ? lstVQcolor->item(row)->text() : QString());
    });
    connect(lstDXFcolor, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0) txtDXFColor->setText(lstDXFcolor->item(row)->text().trimmed());
    });
    connect(SSTab1, &QTabWidget::currentChanged, this, [this] { lblMsg->clear(); });
    // These boxes need the filter for their focus-out handling. Hint installs the same filter
    // again for them below; Qt then only moves it in the order, so an event is still handled once.
    for (size_t i = 0; i < txtLine.size(); ++i) txtLine[i]->installEventFilter(this);
    for (QLineEdit* b : {txtColm[0], txtColm[1], txtTuka, txtLayer}) b->installEventFilter(this);

    // Status texts shown while the pointer is over a control.
    Hint(cmdOK,
         "標準設定以外のときﾌｧｲﾙに保存して、ﾚｼﾞｽﾄﾘ登録にﾁｪｯｸﾏｰｸを付け終了ください。"
         "ﾁｪｯｸﾏｰｸを消すとﾚｼﾞｽﾄﾘ登録を削除して標準設定に戻します。");
    Hint(cmdCancel, "設定をせずに終了します。");
    Hint(cmdSave, "DXFの設定を保存します。");
    Hint(cmdOpen, "その他の DXF設定ﾌｧｲﾙを開く。");
    Hint(cmdStanderd, "すべての設定を標準に戻します。");
    Hint(cmdAllCol,
         "ZEL-WOODの線の色(番号)とﾕｰｻﾞｰCADの線の色(番号)の対応をすべて同じに設定します。");
    Hint(cmdColorApply,
         "個別に、ZEL-WOODの線の色(番号)とﾕｰｻﾞｰCADの線の色(番号)の対応を設定します。");
    Hint(cmdMemberApply, "部材の線色と線種の組み合わせを設定します。");
    Hint(lblVQcolor, "選択されたVqwoodの線の色です。");
    Hint(lstVQcolor,
         "Vqwoodの線の色(番号)を選択してください。\r\n"
         "色名は、標準色を示し　実際の表示色と異なる場合があります");
    Hint(lstDXFcolor, "DXFの線の色を選択してください。\r\nご使用のCADの色数以下を選択ください。");
    Hint(lstMember, "DXFの入出力する部材荷重ﾃﾞｰﾀﾘｽﾄです。選択してください。");
    Hint(lstLine, "DXFの入出力する部材荷重ﾃﾞｰﾀの線種とその色の組み合わせﾃﾞｰﾀです。");
    Hint(fraMember, "選択部材の 線の色 線種を選択して 設定してください。");
    for (size_t i = 0; i < txtLine.size(); ++i)
        Hint(txtLine[i],
             std::string(kLineLabels[i]) + "の名前をｱﾙﾌｧﾍﾞｯﾄの大文字で入力してください。");
    Hint(txtColm[0], "当階柱のﾌﾞﾛｯｸ名をｱﾙﾌｧﾍﾞｯﾄの大文字で入力してください。");
    Hint(txtColm[1], "下階柱のﾌﾞﾛｯｸ名をｱﾙﾌｧﾍﾞｯﾄの大文字で入力してください。");
    Hint(txtTuka, "束のﾌﾞﾛｯｸ名をｱﾙﾌｧﾍﾞｯﾄの大文字で入力してください。");
    Hint(txtLayer,
         "ﾚｲﾔ基本名称をｱﾙﾌｧﾍﾞｯﾄで入力してください。\r\n"
         "ﾚｲﾔ基本名称に '-'と 階を示す番号を付加します。");
    Hint(txtStyle,
         "文字のｽﾀｲﾙの定義されたﾌｧｲﾙ名を入力してください。\r\n"
         "省略された場合、既定値 にて処理されます。");
    Hint(txtLtype,
         "線のｽﾀｲﾙの定義されたﾌｧｲﾙ名を入力してください。\r\n"
         "省略された場合、既定値 にて処理されます。");
    Hint(txtBlockStyleFile,
         "柱 束のﾌﾞﾛｯｸ名の定義されたﾌｧｲﾙ名を入力してください。\r\n"
         "省略された場合、伏図出力は 円 にて処理されます。");
    Hint(fraBlock, "");
    // The texts of these two controls depend on the current state, so eventFilter builds them on
    // entry and hints_ has no entry for them.
    chkReg->installEventFilter(this);
    txtDXFColor->installEventFilter(this);

    // Has to come last: it fills the lists and boxes and hides a tab, all of which must exist by
    // now.
    Form_Load();
}

// Defined here because the header only forward-declares VQDxf, and the unique_ptr needs the
// complete type to delete it.
frmDXF::~frmDXF() = default;

// Passes no settings object, so the dialog edits the document's, or a private one when there is
// none.
void frmDXF::Run(QWidget* owner) {
    frmDXF form(owner);
    ModalExec(&form);
}

// Stores the text under the widget pointer, which eventFilter looks up when the pointer enters. A
// second call for the same widget replaces its text.
void frmDXF::Hint(QWidget* w, const std::string& text) {
    hints_[w] = text;
    w->installEventFilter(this);
}

// Put together at each call because EditFile changes while the dialog is open, after a save for
// example.
std::string frmDXF::ChkRegText() const {
    const std::string tail =
        "\r\nDXFの設定ﾌｧｲﾙが登録されていない場合、標準設定により変換処理されます。";
    if (!EditFile.empty())
        return "ﾁｪｯｸﾏｰｸを付けると現在の設定ﾌｧｲﾙ " + EditFile + " を設定ﾌｧｲﾙとして登録します。" +
               tail;
    return "ﾌｧｲﾙに保存してからﾁｪｯｸﾏｰｸを付けると設定ﾌｧｲﾙとして登録します。" + tail;
}

// Handles pointer entry for the status texts and loss of focus for the names. Apart from the empty
// line name, events go on to the base class, so the boxes keep their normal behaviour.
bool frmDXF::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Enter) {
        if (watched == chkReg) {
            lblMsg->setText(Q(ChkRegText()));
        } else if (watched == txtDXFColor) {
            lblMsg->setText(txtDXFColor->text().isEmpty()
                                ? "ﾘｽﾄを選択するか 色番号を入力してください。"
                                : "選択されたDXFの線の色です。\r\n"
                                  "変更するときﾘｽﾄを選択するか 色番号を入力してください。");
        } else if (auto it = hints_.find(watched); it != hints_.end()) {
            lblMsg->setText(Q(it->second));
        }
    } else if (event->type() == QEvent::FocusOut) {
        for (size_t i = 0; i < txtLine.size(); ++i) {
            if (watched != txtLine[i]) continue;
            const std::string name = S(txtLine[i]->text().trimmed());
            // A line type must have a name: an empty box gets the focus back and the state keeps
            // its last name.
            if (name.empty()) {
                QApplication::beep();
                txtLine[i]->setFocus();
                return false;
            }
            state.lineNames[i] = name;
            // Renames the matching entry on the member tab at once, without a full Refill that
            // would drop the selections there. The count check covers a combo that has fewer
            // entries.
            if (static_cast<int>(i) < cmbLineType->count())
                cmbLineType->setItemText(static_cast<int>(i), Q(name));
        }
        if (watched == txtColm[0] || watched == txtColm[1] || watched == txtTuka)
            BlockNameLeave(static_cast<QLineEdit*>(watched), false);
        if (watched == txtLayer) BlockNameLeave(txtLayer, true);
    }
    return QDialog::eventFilter(watched, event);
}

// Stores the text in the state only if it passes the character test; otherwise the state keeps the
// old value, the box gets the focus back and a message appears. The position in blockNames is 0
// for this storey's columns, 1 for those of the storey below and 2 for the 束 block.
bool frmDXF::BlockNameLeave(QLineEdit* box, bool lettersOnly) {
    const std::string text = S(box->text());
    if (AsciiAlnum(text, lettersOnly)) {
        if (box == txtColm[0]) state.blockNames[0] = text;
        if (box == txtColm[1]) state.blockNames[1] = text;
        if (box == txtTuka) state.blockNames[2] = text;
        if (box == txtLayer) state.layerName = text;
        return true;
    }
    box->setFocus();
    VQmyLib::MsgLabelShow(lettersOnly ? "ﾚｲﾔｰ名はｱﾙﾌｧﾍﾞｯﾄの大文字としてください。"
                                      : "半角英数字の大文字としてください。",
                          lblMsg, true);
    return false;
}

// Reads the registered file into the object first and copies the object into the state afterwards,
// so the widgets show what was loaded. If nothing is registered, the object's present settings are
// shown as they are.
void frmDXF::Form_Load() {
    lblLayer->hide();
    txtLayer->hide();
    const std::string registered = Platform::Settings().Get("File", "DXFDEF", "");
    if (!registered.empty()) {
        if (dxf_->DefRead(registered))
            lblReg->setText(Q("登録変換条件ﾌｧｲﾙ名：[ " + registered + " ]"));
        else
            lblReg->setText(Q("[ " + registered + " ]　の読み込みに失敗。標準設定"));
        if (EditFile.empty()) EditFile = registered;
        FileLabel();
    } else {
        lblReg->setText("登録変換条件未設定。標準設定で変換します。");
        lblFile->setText(kStandardFileText);
    }
    GetDXF(*dxf_, state);
    // Filled here once, since Refill leaves this list alone; calling it again would double the
    // entries.
    for (const char* name : kColourNames) lstVQcolor->addItem(name);
    Refill(false);
    // The tab is only hidden. Its boxes are still filled by Refill and read by BoxesToState, so
    // the block names pass through unchanged.
    SSTab1->setTabVisible(3, false);
    SSTab1->setCurrentIndex(0);
    lblLineMsg->setText(
        "お手持ちのCADのDXFﾌｧｲﾙの作成で、各線種がどのように出力されるか仕様書などで確認して､ "
        "それぞれの線種の名称を設定ください。\r\n"
        "「部材の線種と色」で部材毎に、線種とその色番号の組合わせを柱および束のｸﾞﾙｰﾌﾟ、と"
        "それ以外の部材のｸﾞﾙｰﾌﾟの中で重複しないよう設定ください。");
    // The box starts unchecked even when a file is registered, and OK without the check mark
    // removes the registration.
    chkReg->setChecked(false);
}

void frmDXF::FileLabel() { lblFile->setText(Q("編集ﾌｧｲﾙ名：[ " + EditFile + " ]")); }

void frmDXF::Refill(bool allCodes) {
    // Clearing and refilling would otherwise fire the row and index handlers in the middle, with
    // lists half filled. The blockers release the signals again when the method ends.
    const QSignalBlocker b1(lstMember), b2(lstLine), b3(cmbLineType), b4(cmbColor);
    lstMember->clear();
    lstLine->clear();
    for (int k = 1; k <= 9; ++k) lstMember->addItem(QString::fromUtf8(MemberKindInfoOf(k).name));
    // Nine codes match the nine member rows, while allCodes lists the whole array. The row number
    // is the index into state.memberLine in both cases.
    const int codes = allCodes ? VQDxf::kMemberLineCount : 9;
    for (int k = 1; k <= codes; ++k) {
        const int16_t code = state.memberLine[static_cast<size_t>(k - 1)];
        // Code 0 stands for no code and is shown as an empty row, so that the numbering of the
        // rows stays intact.
        lstLine->addItem(code ? QString::number(code) : QString());
    }
    lstDXFcolor->clear();
    for (int16_t c : state.colors) lstDXFcolor->addItem(QString::number(c));
    cmbColor->clear();
    for (const char* name : kColourNames) cmbColor->addItem(name);
    // Adding the first entry to an empty combo selects it, so the selection has to be taken back
    // explicitly; cmbLineType below needs the same.
    cmbColor->setCurrentIndex(-1);
    cmbLineType->clear();
    for (size_t i = 0; i < state.lineNames.size(); ++i) {
        txtLine[i]->setText(Q(state.lineNames[i]));
        cmbLineType->addItem(QString::number(i + 1) + ":" + Q(state.lineNames[i]));
    }
    cmbLineType->setCurrentIndex(-1);
    txtMember->clear();
    txtColm[0]->setText(Q(state.blockNames[0]));
    txtColm[1]->setText(Q(state.blockNames[1]));
    txtTuka->setText(Q(state.blockNames[2]));
    txtLayer->setText(Q(state.layerName));
    txtStyle->setText(Q(state.styleFile));
    txtLtype->setText(Q(state.ltypeFile));
    txtBlockStyleFile->setText(Q(state.blocksStyleFile));
}

// Shows the code of the chosen member and splits it into line type and colour for the two combos.
void frmDXF::lstMember_Click() {
    const int row = lstMember->currentRow();
    if (row < 0) {
        txtMember->clear();
        return;
    }
    if (row < lstLine->count() && lstLine->currentRow() != row) {
        // The code list only follows here; blocking its signal keeps the two lists from calling
        // each other back.
        const QSignalBlocker b(lstLine);
        lstLine->setCurrentRow(row);
    }
    const int16_t code = state.memberLine[static_cast<size_t>(row)];
    txtMember->setText(code ? QString::number(code) : QString());
    // Without the blockers, setting a combo to -1 would clear txtMember, and a code whose line
    // type or colour has no entry would vanish from the box just filled.
    const QSignalBlocker b3(cmbLineType), b4(cmbColor);
    // The hundreds give the line type and the last two digits the colour, both counted from 1.
    // Code 203 gives line index 203 / 100 - 1 = 1 and colour index 203 % 100 - 1 = 2, the second
    // line type and the third colour. Code 0 gives -1 for both, which leaves the combos
    // unselected.
    const int line = code / 100 - 1;
    const int colour = code % 100 - 1;
    cmbLineType->setCurrentIndex(line >= 0 && line < cmbLineType->count() ? line : -1);
    cmbColor->setCurrentIndex(colour >= 0 && colour < cmbColor->count() ? colour : -1);
}

// Blanks the row and sets the code to 0, the same pairing Refill uses. The row may lie beyond the
// member list when all codes are shown.
void frmDXF::lstLine_Clear(int row) {
    if (row < 0 || row >= lstLine->count()) return;
    lstLine->item(row)->setText(QString());
    state.memberLine[static_cast<size_t>(row)] = 0;
}

// Gets the code from the object for the chosen line type and colour. If the object answers 0, the
// number already in txtMember is taken instead.
void frmDXF::cmdMemberApply_Click() {
    const int row = lstMember->currentRow();
    // Combo indexes start at 0 and the numbers at 1, so an unselected combo (-1) becomes 0 and
    // ends the method below.
    const int line = cmbLineType->currentIndex() + 1;
    const int colour = cmbColor->currentIndex() + 1;
    if (row < 0 || line < 1 || colour < 1) return;
    const int16_t code = dxf_->MemberLineSet(row + 1, line, colour, true);
    if (code != 0) txtMember->setText(QString::number(code));
    const std::string text = S(txtMember->text().trimmed());
    if (text.empty() || !IsNumeric(text)) return;
    const double v = Val(text);
    // The code is kept as int16_t, whose largest value is 32767. The test must come before the
    // cast, as converting a double outside the range is undefined.
    if (v < 0 || v > 32767) return;
    state.memberLine[static_cast<size_t>(row)] = static_cast<int16_t>(v);
    if (row < lstLine->count()) lstLine->item(row)->setText(Q(text));
}

void frmDXF::cmdColorApply_Click() {
    const int row = lstVQcolor->currentRow();
    if (row < 0 || lstDXFcolor->currentRow() < 0) return;
    if (row < cmbColor->count()) cmbColor->setItemText(row, txtDXFColor->text());
}

void frmDXF::cmdAllCol_Click() {
    for (int i = 0; i < cmbColor->count() && i < static_cast<int>(kColourNames.size()); ++i)
        cmbColor->setItemText(i, kColourNames[static_cast<size_t>(i)]);
}

// Needed before every save: the table file boxes have no focus-out handling, so a path typed there
// reaches the state only here. An empty line name is skipped and the former one stays.
void frmDXF::BoxesToState() {
    for (size_t i = 0; i < txtLine.size(); ++i) {
        const std::string name = S(txtLine[i]->text().trimmed());
        if (!name.empty()) state.lineNames[i] = name;
    }
    state.blockNames = {S(txtColm[0]->text()), S(txtColm[1]->text()), S(txtTuka->text())};
    state.layerName = S(txtLayer->text());
    state.styleFile = S(txtStyle->text());
    state.ltypeFile = S(txtLtype->text());
    state.blocksStyleFile = S(txtBlockStyleFile->text());
}

void frmDXF::cmdOK_Click() {
    BoxesToState();
    SettingsStore& s = Platform::Settings();
    // Without the check mark the registration is deleted and the dialog closes; this path does not
    // call SetDXF or write a file.
    if (!chkReg->isChecked()) {
        s.DeleteKey("File", "DXFDEF");
        accept();
        return;
    }
    if (!EditFile.empty()) {
        // DefWrite runs only if the object accepted the copy. On failure the dialog stays open and
        // the registration keeps its former value.
        if (!SetDXF(*dxf_, state) || !dxf_->DefWrite(EditFile)) {
            MsgBox("DXF設定ファイルの保存に失敗しました。");
            return;
        }
    } else if (!cmdSave_Click()) {
        return;
    }
    // Reached only after a successful write. If no file name was known before, cmdSave_Click has
    // set EditFile by now, so the registered name is that of a file just written.
    s.Save("File", "DXFDEF", EditFile);
    accept();
}

void frmDXF::cmdCancel_Click() { reject(); }

// Asks for a name until one is given or the user declines to try again. A failed write ends the
// loop without another try, and EditFile takes the new name only after success, so a failure
// leaves the former file as the edited one.
bool frmDXF::cmdSave_Click() {
    BoxesToState();
    for (;;) {
        const std::string name =
            VQmyLib::ShowSaveFileDlg(kDxdFilter, kSaveTitle, DataFolder, 1, "");
        if (name.empty()) {
            if (MsgBox("ｷｬﾝｾﾙされました\r\n再度実行しますか？", kYesNo, kSaveTitle) == kResYes)
                continue;
            return false;
        }
        if (SetDXF(*dxf_, state) && dxf_->DefWrite(name)) {
            EditFile = name;
            FileLabel();
            return true;
        }
        MsgBox("DXFの設定に失敗しました");
        return false;
    }
}

void frmDXF::cmdOpen_Click() {
    int index = 1;
    const std::string name =
        VQmyLib::ShowOpenFileDlg(kDxdFilter, "DXF設定ﾌｧｲﾙを開く", DataFolder, index);
    if (name.empty()) return;
    EditFile = name;
    if (!dxf_->DefRead(name)) return;
    // The copy and the widgets are renewed only after a successful read; when DefRead fails, the
    // method has already returned and they keep their values.
    GetDXF(*dxf_, state);
    Refill(false);
    FileLabel();
}

// Resets the object itself at once, then renews copy and widgets from it. This is the one place
// that lists all codes and not just those of the nine members.
void frmDXF::cmdStanderd_Click() {
    dxf_->StanderdSet();
    GetDXF(*dxf_, state);
    Refill(true);
    lblFile->setText(kStandardFileText);
}

void frmDXF::cmdStyleOpen_Click(int index) {
    int filter = 1;
    const std::string name =
        VQmyLib::ShowOpenFileDlg("DXFﾌｧｲﾙ (*.dxf)|*.dxf", "ｽﾀｲﾙﾌｧｲﾙを開く", DataFolder, filter);
    // Takes the last three characters as the extension, in lower case, so "PLAN.DXF" gives "dxf".
    // A cancelled dialog returns an empty name and ends in the same beep as a wrong extension or a
    // path that is not a regular file.
    std::string ext = name.size() >= 3 ? name.substr(name.size() - 3) : "";
    // tolower is undefined for negative values, which the bytes of a Japanese file name can be
    // where char is signed, hence the cast to unsigned char.
    for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (name.empty() || ext != "dxf" || !std::filesystem::is_regular_file(name)) {
        QApplication::beep();
        return;
    }
    // Each case updates box, state and object together. The box matters as well, because
    // BoxesToState later overwrites the state with its text.
    switch (index) {
        case 0:
            txtBlockStyleFile->setText(Q(name));
            state.blocksStyleFile = name;
            dxf_->BlocksStyleFileName(name);
            break;
        case 1:
            txtStyle->setText(Q(name));
            state.styleFile = name;
            dxf_->StyleFileName(name);
            break;
        case 2:
            txtLtype->setText(Q(name));
            state.ltypeFile = name;
            dxf_->LtypeFileName(name);
            break;
        default:
            break;
    }
}

}  // namespace zel
