// Tab 1 of the general-items dialog: use, storeys, mixed structure, module,
// heights and roof.
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "common/apptype.h"
#include "common/datatag.h"
#include "common/numrules.h"
#include "document/vqdezedado.h"
#include "editor/module_change.h"
#include "loads/storey_cleanup.h"
#include "model/model_store.h"
#include "model/wooddata.h"
#include "platform/platform.h"
#include "platform/qt/boxchecks.h"
#include "platform/qt/modal_exec.h"
#include "platform/qt/qt_platform.h"
#include "project/design_rules.h"
#include "project/forms/frmgene.h"
#include "project/forms/frmmixstruct.h"
#include "project/gene_edit.h"
#include "project/vqgene.h"

namespace zel {

namespace {

constexpr const char* kCrLf = "\r\n";

float Num(const QLineEdit* box) { return static_cast<float>(Val(FromQ(box->text()))); }
// Gives lengths three decimals, so 0.91 shows as 0.910.
QString Fixed3(float v) { return ToQ(FormatNumber(v, "0.000")); }

// The background of a locked field, as the computed fields show it.
void LockLook(QLineEdit* box, bool locked, const QLineEdit* like) {
    box->setReadOnly(locked);
    // The palette is a copy, so it has to be set back on the box after the change. The colour
    // comes from a sample box: callers pass an editable one when unlocking and a computed one when
    // locking.
    QPalette p = box->palette();
    p.setColor(QPalette::Base, like->palette().color(QPalette::Base));
    box->setPalette(p);
}

}  // namespace

// Builds the page and its handlers without project values. KaisuuListSet fills the storey list and
// ScaleLoad the fields, and both need these widgets to exist.
QWidget* frmGene::BuildScaleTab() {
    auto* page = new QWidget;
    auto* grid = new QGridLayout(page);
    int row = 0;
    txtUse = new QLineEdit(page);
    CommaKeyRefuse(txtUse);
    // textEdited fires for typing but not for setText, so loading a project does not mark the use
    // as changed.
    connect(txtUse, &QLineEdit::textEdited, this, [this] { useChanged_ = true; });
    LeaveCheckInstall(txtUse, [this] {
        txtUse_LostFocus();
        return true;
    });
    grid->addWidget(new QLabel("用途 (&U)", page), row, 0);
    grid->addWidget(txtUse, row, 1, 1, 3);
    // The label was created inside the addWidget call, so it is fetched back from its cell. The
    // cast relies on that cell holding a QLabel. As its buddy, the box takes the focus when the &U
    // mnemonic is pressed.
    static_cast<QLabel*>(grid->itemAtPosition(row, 0)->widget())->setBuddy(txtUse);
    ++row;
    txtKouzou = new QLineEdit("木造在来軸組工法", page);
    txtKouzou->setReadOnly(true);
    txtKouzou->setFocusPolicy(Qt::NoFocus);
    // The caption's mnemonic is shown but takes no key: the field takes no focus.
    auto* lblKouzou = new QLabel("構造 (<u>S</u>)", page);
    lblKouzou->setTextFormat(Qt::RichText);
    grid->addWidget(lblKouzou, row, 0);
    grid->addWidget(txtKouzou, row, 1, 1, 3);
    ++row;
    cmbKaisuu = new QComboBox(page);
    auto* lblKaisuu = new QLabel("階数(&K)", page);
    lblKaisuu->setBuddy(cmbKaisuu);
    // This also fires when code selects an entry, so ScaleLoad passes through cmbKaisuu_Click too.
    // Code that must not set this off blocks the combo's signals, as KaisuuListSet does.
    connect(cmbKaisuu, &QComboBox::currentIndexChanged, this,
            [this](int index) { cmbKaisuu_Click(index); });
    chkKouzou = new QCheckBox("混構造", page);
    connect(chkKouzou, &QCheckBox::toggled, this, [this] { chkKouzou_Click(); });
    cmdMixStruct = new QPushButton("混構造仕様設定", page);
    connect(cmdMixStruct, &QPushButton::clicked, this, [this] { cmdMixStruct_Click(); });
    chkTaika = new QCheckBox("準耐火建築物", page);
    grid->addWidget(lblKaisuu, row, 0);
    grid->addWidget(cmbKaisuu, row, 1);
    grid->addWidget(chkKouzou, row, 2);
    grid->addWidget(cmdMixStruct, row, 3);
    ++row;
    grid->addWidget(chkTaika, row, 1);
    ++row;

    fraKaiH =
        new QGroupBox("ﾓｼﾞｭｰﾙ ・ 階高=横架材間隔  ( 単位 m )       屋根勾配 （寸単位）", page);
    auto* h = new QGridLayout(fraKaiH);
    auto field = [this](QWidget* parent, const char* text = "") {
        return NumberField(parent, text);
    };
    txtModule = field(fraKaiH);
    cmdModuleChange = new QPushButton("既存ﾃﾞｰﾀ変更", fraKaiH);
    connect(cmdModuleChange, &QPushButton::clicked, this, [this] { cmdModuleChange_Click(); });
    txtGL = field(fraKaiH);
    h->addWidget(new QLabel("ﾓｼﾞｭｰﾙ ", fraKaiH), 0, 0);
    h->addWidget(txtModule, 0, 1);
    h->addWidget(cmdModuleChange, 0, 2);
    h->addWidget(new QLabel("平均GL", fraKaiH), 0, 3);
    h->addWidget(txtGL, 0, 4);
    const char* heiLabels[] = {"土台天端高さ", "１階階高", "２階階高", "３階階高"};
    // Box 0 is the sill level and boxes 1 to 3 are the storeys. The same index is used for
    // gModel.StoreyHeights and VQGene::FLHeight, so the order must not change.
    for (int i = 0; i < 4; ++i) {
        txtHei[i] = field(fraKaiH);
        lblHei[i] = new QLabel(heiLabels[i], fraKaiH);
        h->addWidget(lblHei[i], 1 + i, 0);
        h->addWidget(txtHei[i], 1 + i, 1);
        LeaveSet(txtHei[i], [this, i] { return txtHei_Validate(i); });
    }
    txtRoof = field(fraKaiH);
    txtNokiH = field(fraKaiH);
    txtMaxH = field(fraKaiH);
    // The results of the height calculation are read-only and take the window colour as
    // background. LockLook later copies that colour from txtNokiH when it locks the roof height.
    for (QLineEdit* computed : {txtNokiH, txtMaxH}) {
        computed->setReadOnly(true);
        QPalette p = computed->palette();
        p.setColor(QPalette::Base, p.color(QPalette::Window));
        computed->setPalette(p);
    }
    txtYaneKobai = field(fraKaiH);
    lblMaxH = new QLabel("最高高さ", fraKaiH);
    h->addWidget(new QLabel("屋根高さ", fraKaiH), 1, 3);
    h->addWidget(txtRoof, 1, 4);
    h->addWidget(new QLabel("軒高", fraKaiH), 2, 3);
    h->addWidget(txtNokiH, 2, 4);
    h->addWidget(lblMaxH, 3, 3);
    h->addWidget(txtMaxH, 3, 4);
    h->addWidget(new QLabel("勾配 (寸)", fraKaiH), 4, 3);
    h->addWidget(txtYaneKobai, 4, 4);
    auto* roofKinds = new QButtonGroup(fraKaiH);
    optRoof[0] = new QRadioButton("軽い屋根", fraKaiH);
    optRoof[1] = new QRadioButton("重い屋根", fraKaiH);
    for (int i = 0; i < 2; ++i) {
        roofKinds->addButton(optRoof[i]);
        h->addWidget(optRoof[i], 1 + i, 5);
        // Button 0 stores 1 for a light roof and button 1 stores 2 for a heavy one. ScaleLoad
        // selects a button with setChecked, which emits no clicked signal and so writes nothing.
        connect(optRoof[i], &QRadioButton::clicked, this, [this, i] {
            if (VQGene* g = Gene()) g->YaneKind(static_cast<int16_t>(i + 1));
        });
        HelpSet(optRoof[i], "屋根種別を選択してください。");
    }
    lblyaneH = new QLabel(fraKaiH);
    h->addWidget(lblyaneH, 5, 0, 1, 6);
    grid->addWidget(fraKaiH, row, 0, 1, 4);
    grid->setRowStretch(row + 1, 1);

    LeaveSet(txtModule, [this] { return txtModule_Validate(); });
    LeaveSet(txtGL, [this] { return txtGL_Validate(); });
    // A locked roof height passes without validation. Otherwise a 0 in it would raise the
    // flat-roof question about a field the user cannot edit.
    LeaveSet(txtRoof, [this] { return txtRoof->isReadOnly() || txtRoof_Validate(); });
    LeaveSet(txtYaneKobai, [this] { return txtYaneKobai_Validate(); });

    HelpSet(txtUse, "用途を入力してください。");
    HelpSet(txtKouzou, "このｱﾌﾟﾘｹｰｼｮﾝは " + txtKouzou->text() + "に限定されています。");
    HelpSet(chkKouzou, "混構造のときﾁｪｯｸﾏｰｸを付けて１階の構造を選択してください。");
    HelpSet(cmdMixStruct, "構造種別など設定ください。");
    HelpSet(txtModule,
            "ﾓｼﾞｭｰﾙ寸法をﾒｰﾄﾙ単位で入力してください。(0.8以上　1.2以下)\r\n"
            "最初のみ入力可能です。Cadデータ保存後は、変更しても反映されません。");
    HelpSet(txtGL,
            "平均 GLを入力してください。基準GLより平均GLが下がる場合を正値で入力してください。");
    const char* heiHelp[] = {
        "土台天端高さを入力してください。", "１階横架材間隔を入力してください。",
        "２階横架材間隔を入力してください。", "３階横架材間隔を入力してください。"};
    for (int i = 0; i < 4; ++i) HelpSet(txtHei[i], heiHelp[i]);
    HelpSet(txtNokiH, "自動計算します。");
    HelpSet(txtMaxH, "自動計算します。");
    HelpSet(txtYaneKobai, "屋根勾配を寸単位で入力してください。");
    HelpSet(txtRoof, "");  // set by the roof-height mode
    HelpClear(fraKaiH);
    HelpClear(page);

    setTabOrder(txtUse, cmbKaisuu);
    setTabOrder(cmbKaisuu, chkKouzou);
    setTabOrder(chkKouzou, cmdMixStruct);
    setTabOrder(cmdMixStruct, chkTaika);
    setTabOrder(chkTaika, txtModule);
    setTabOrder(txtModule, cmdModuleChange);
    setTabOrder(cmdModuleChange, txtGL);
    setTabOrder(txtGL, txtHei[0]);
    for (int i = 0; i < 3; ++i) setTabOrder(txtHei[i], txtHei[i + 1]);
    setTabOrder(txtHei[3], txtRoof);
    setTabOrder(txtRoof, txtNokiH);
    setTabOrder(txtNokiH, txtMaxH);
    setTabOrder(txtMaxH, txtYaneKobai);
    setTabOrder(txtYaneKobai, optRoof[0]);
    return page;
}

// Gene() must return an object here, as it is used throughout. The order matters: the boxes are
// filled before the storey count is selected, because that selection leads to HeightCheck, which
// reads them.
void frmGene::ScaleLoad() {
    VQGene* g = Gene();
    txtUse->setText(ToQ(g->HouseUse()));
    useChanged_ = false;
    mixKind_ = g->MixStructure();
    // Blocked so that chkKouzou_Click does not run during loading; its work on the button and the
    // foundation tab is done in the lines below.
    chkKouzou->blockSignals(true);
    chkKouzou->setChecked(mixKind_ >= 1);
    chkKouzou->blockSignals(false);
    cmdMixStruct->setEnabled(chkKouzou->isChecked());
    // Combined with the present visibility, this can hide the foundation tab but never bring back
    // one that was already hidden.
    SSTab1->setTabVisible(kGeneTabKiso,
                          !chkKouzou->isChecked() && SSTab1->isTabVisible(kGeneTabKiso));
    txtModule->setText(Fixed3(GeneModuleShown(g->Module())));
    kaisuu_ = g->Kaisuu();
    gModel.StoreyHeights.fill(0);
    for (size_t i = 0; i < 4; ++i) gModel.StoreyHeights[i] = g->FLHeights()[i];
    // A two-storey house fills boxes 0, 1 and 2: the sill and both storeys. The second bound keeps
    // the index inside the four boxes, and a height of 0 or below leaves its box alone.
    for (int16_t i = 0; i <= kaisuu_ && i < 4; ++i) {
        const float h = g->FLHeight(i);
        if (h > 0) {
            txtHei[i]->setText(ToQ(ShortestText(h)));
            txtHei[i]->setEnabled(true);
        }
    }
    roofHeight_ = g->YaneHeight();
    nokiHei_ = g->NokiHei();
    maxHei_ = g->MaxHei();
    gl_ = g->GLHeight();
    // Keeps the eaves height as stored, before the recalculation further down can replace it.
    nokiAsLoaded_ = nokiHei_;
    txtRoof->setText(Fixed3(roofHeight_));
    txtNokiH->setText(Fixed3(nokiHei_));
    txtMaxH->setText(Fixed3(maxHei_));
    txtGL->setText(Fixed3(gl_));
    // Two storeys select index 1. The change signal runs cmbKaisuu_Click and KaisuuSet, which show
    // the right height boxes and recheck the heights.
    cmbKaisuu->setCurrentIndex(kaisuu_ - 1);
    // The eaves and top heights set above are the stored ones. They are worked out afresh here and
    // the two boxes written again.
    g->CalcNokiH();
    txtNokiH->setText(Fixed3(g->NokiHei()));
    txtMaxH->setText(Fixed3(g->MaxHei()));
    // A stored 0 counts as a light roof. Only kind 2 selects the second button.
    roofKind_ = g->YaneKind() == 0 ? 1 : g->YaneKind();
    optRoof[roofKind_ == 2 ? 1 : 0]->setChecked(true);
    pitch_ = g->Yanekoubai();
    // Stays at the loaded value while pitch_ follows later edits; RoofHeightModeSet uses it to
    // decide whether the top height is shown.
    pitchAsLoaded_ = pitch_;
    txtYaneKobai->setText(ToQ(ShortestText(pitch_)));
}

// Signals stay blocked because the first item added to an empty combo becomes current, which would
// run cmbKaisuu_Click and set the project to one storey. Ending at -1 makes the next real
// selection a change, so its signal fires.
void frmGene::KaisuuListSet(int entries) {
    cmbKaisuu->blockSignals(true);
    cmbKaisuu->clear();
    cmbKaisuu->addItem("平屋建て");
    cmbKaisuu->addItem("2階建て");
    if (entries >= 3) cmbKaisuu->addItem("3階建て");
    cmbKaisuu->setCurrentIndex(-1);
    cmbKaisuu->blockSignals(false);
    // A mixed structure needs application type 4 and more than one storey. In other cases the
    // stored kind is reset as well, so gModel.StoreyCount must be up to date before this method is
    // called.
    if (CurrentAppType == 4 && gModel.StoreyCount > 1) {
        chkKouzou->setEnabled(true);
    } else {
        chkKouzou->setEnabled(false);
        mixKind_ = 0;
        if (VQGene* g = Gene()) g->MixStructure(0);
    }
}

// The new count is set before KaisuuDataCheck runs, and a cancel puts the old one back. Both paths
// that go through end in KaisuuSet, which also serves a selection that matches the present count.
void frmGene::cmbKaisuu_Click(int index) {
    VQdezeDado* doc = Doc();
    if (index < 0 || !doc) return;
    const auto count = static_cast<int16_t>(index + 1);
    if (count != gModel.StoreyCount) {
        const int16_t old = gModel.StoreyCount;
        doc->Kaisuu(count);
        if (KaisuuDataCheck(0) == kResCancel) {
            doc->Kaisuu(old);
            // Restored before the combo, because setCurrentIndex calls this method again. After
            // cancelling a change from 3 to 2, the inner call finds count 3 equal to StoreyCount,
            // asks nothing and goes on to KaisuuSet.
            gModel.StoreyCount = old;
            cmbKaisuu->setCurrentIndex(old - 1);
            return;
        }
    }
    KaisuuSet();
}

void frmGene::KaisuuSet() {
    const int index = cmbKaisuu->currentIndex();
    if (index < 0) return;
    kaisuu_ = static_cast<int16_t>(index + 1);
    if (VQdezeDado* doc = Doc()) doc->Kaisuu(kaisuu_);
    // The sill box is index 0, so the comparison includes kaisuu_ itself: with two storeys boxes 0
    // to 2 are shown and box 3 is hidden.
    for (int i = 0; i < 4; ++i) {
        txtHei[i]->setVisible(i <= kaisuu_);
        lblHei[i]->setVisible(i <= kaisuu_);
    }
    // A single storey cannot be mixed. The kind is cleared directly as well, because unticking a
    // box that is already off emits no signal and chkKouzou_Click would not run.
    if (kaisuu_ == 1) {
        chkKouzou->setChecked(false);
        chkKouzou->setEnabled(false);
        mixKind_ = 0;
    } else if (CurrentAppType == 4) {
        chkKouzou->setEnabled(true);
    }
    HeightCheck();
}

// Reads the heights from the boxes, hidden ones included, and passes the storey count with them.
// It returns 0 when the heights are accepted, and 1 when there are no general items. Only
// txtRoof_Validate acts on the result.
int16_t frmGene::HeightCheck() {
    VQGene* g = Gene();
    if (!g) return 1;
    std::array<float, 4> hei{};
    for (size_t i = 0; i < 4; ++i) hei[i] = Num(txtHei[i]);
    roofHeight_ = Num(txtRoof);
    gl_ = Num(txtGL);
    const GeneHeightResult r = GeneHeightCheck(*g, kaisuu_, hei, gl_, chkTaika->isChecked());
    // Without an eaves height both boxes keep what they show. With an eaves height but no top
    // height, the top box is emptied rather than left with an outdated number.
    if (r.nokiShown) {
        nokiHei_ = r.noki;
        txtNokiH->setText(Fixed3(r.noki));
        if (r.maxShown) {
            maxHei_ = r.maxHei;
            txtMaxH->setText(Fixed3(r.maxHei));
        } else {
            txtMaxH->clear();
        }
    }
    return r.refused;
}

// The roof height is typed by hand when EasyMode is not 0 or the pitch is 0; otherwise it is
// locked and set automatically. The pitch is read from its box, so the box must be filled before
// the call.
void frmGene::RoofHeightModeSet() {
    const bool flat = Num(txtYaneKobai) == 0;
    if (EasyMode != 0 || flat) {
        LockLook(txtRoof, false, txtHei[1]);
        lblyaneH->setText("屋根高さは「最高高さ-軒高」を入力");
        txtMaxH->setVisible(true);
        lblMaxH->setVisible(true);
        HelpSet(txtRoof, "屋根高さを入力してください。フラット屋根の場合、( 最高高さ - 軒高 )");
    } else {
        LockLook(txtRoof, true, txtNokiH);
        lblyaneH->setText("屋根高さ・軒高・最高高さ　自動設定");
        const bool ridges = MemberCount(kind::kMune, kaisuu_ + 1) > 0;
        // In automatic mode the top height appears only if there are kMune members on layer
        // kaisuu_ + 1, or if the project was loaded with pitch 0.
        txtMaxH->setVisible(ridges || pitchAsLoaded_ == 0);
        lblMaxH->setVisible(ridges || pitchAsLoaded_ == 0);
        HelpSet(txtRoof, "最上階棟の最高レベルを自動設定");
    }
}

// Runs on any change of the tick, by the user or by code. The foundation tab is shown only for
// application types 2 and 4 and only while the structure is not mixed.
void frmGene::chkKouzou_Click() {
    if (!chkKouzou->isChecked()) mixKind_ = 0;
    cmdMixStruct->setEnabled(chkKouzou->isChecked());
    const bool memberEdition = CurrentAppType == 2 || CurrentAppType == 4;
    SSTab1->setTabVisible(kGeneTabKiso, memberEdition && !chkKouzou->isChecked());
}

// The dialog's choice is read back from the general items, not from the form, which is already
// destroyed when its block ends.
void frmGene::cmdMixStruct_Click() {
    VQGene* g = Gene();
    if (!g) return;
    {
        frmMixStruct form(this);
        ModalExec(&form);
    }
    mixKind_ = g->MixStructure();
    if (mixKind_ != 0) {
        const int16_t answer = KaisuuDataCheck(0);
        // Anything but 0 or yes rejects the mixed structure. The kind is cleared in both the form
        // and the general items, and unticking the box lets chkKouzou_Click update the button and
        // the foundation tab.
        if (answer != 0 && answer != kResYes) {
            mixKind_ = 0;
            g->MixStructure(0);
            chkKouzou->setChecked(false);
            return;
        }
    }
    chkKouzou->setChecked(mixKind_ != 0);
    FinishGridSet();  // the mixed-structure kinds come and go
}

void frmGene::cmdModuleChange_Click() { ModuleChange(Num(txtModule)); }

bool frmGene::txtModule_Validate() {
    if (DesignRuleOf(DesignItem::kModule).InputCheck(FromQ(txtModule->text())) != 0) return false;
    const float v = Num(txtModule);
    txtModule->setText(Fixed3(v));
    VQGene* g = Gene();
    // The module is stored only while none is set. Later edits just reformat the box, and existing
    // data is changed through cmdModuleChange_Click instead.
    if (g && g->Module() == 0) g->Module(v);
    return true;
}

// The sill has its own rule, and storey heights are held to the storey rule only if that storey
// exists. With one storey, boxes 2 and 3 need only pass the plain number check.
bool frmGene::txtHei_Validate(int index) {
    const std::string text = FromQ(txtHei[index]->text());
    const bool bounded = index == 1 || (index == 2 && kaisuu_ >= 2) || (index == 3 && kaisuu_ >= 3);
    if (index == 0) {
        if (DesignRuleOf(DesignItem::kSillHeight).InputCheck(text) != 0) return false;
    } else if (bounded) {
        if (DesignRuleOf(DesignItem::kStoreyHeight).InputCheck(text) != 0) return false;
    } else if (InputNumCheck(text) != 0) {
        return false;
    }
    const float v = Num(txtHei[index]);
    // The height goes to both the model and the general items before HeightCheck, which hands the
    // general items to the calculation. Its result is not used here, so a refused height does not
    // hold the user in the box.
    gModel.StoreyHeights[static_cast<size_t>(index)] = v;
    if (VQGene* g = Gene()) g->FLHeight(static_cast<int16_t>(index), v);
    HeightCheck();
    return true;
}

bool frmGene::txtGL_Validate() {
    if (InputNumCheck(FromQ(txtGL->text())) != 0) return false;
    const float v = Num(txtGL);
    txtGL->setText(Fixed3(v));
    if (VQGene* g = Gene()) g->GLHeight(v);
    HeightCheck();
    return true;
}

bool frmGene::txtRoof_Validate() {
    if (InputNumCheck(FromQ(txtRoof->text())) != 0) return false;
    const float v = Num(txtRoof);
    // A height of 0 needs a yes to go on, and the wording depends on whether a pitch is entered.
    // Any other answer fails the validation before anything is stored.
    if (v == 0) {
        const std::string question =
            Num(txtYaneKobai) > 0
                ? std::string("フラット屋根ですか?") + kCrLf +
                      "フラット屋根の場合、屋根勾配を０としてください"
                : std::string("フラット屋根の場合、( 最高高さ - 軒高 )を入力ください");
        if (MsgBox(question, kYesNo + kInformation, "屋根高さ") != kResYes) return false;
    }
    txtRoof->setText(Fixed3(v));
    if (VQGene* g = Gene()) g->YaneHeight(v);
    // The value is already stored at this point, but the entry still fails if the height
    // calculation refuses it.
    return HeightCheck() == 0;
}

bool frmGene::txtYaneKobai_Validate() {
    if (DesignRuleOf(DesignItem::kRoofPitch).InputCheck(FromQ(txtYaneKobai->text())) != 0)
        return false;
    const float v = Num(txtYaneKobai);
    txtYaneKobai->setText(ToQ(FormatNumber(v, "0.0")));
    pitch_ = v;
    if (VQGene* g = Gene()) g->Yanekoubai(v);
    gModel.RoofSlope = v;
    // Comes after the box is rewritten, since the mode is decided from its text. Going from a
    // pitch to 0 unlocks the roof height, and going back locks it again while EasyMode is 0.
    RoofHeightModeSet();
    return true;
}

// Writes the use only if the user typed in the box, then clears the flag so that leaving it again
// without typing writes nothing.
void frmGene::txtUse_LostFocus() {
    if (!useChanged_) return;
    if (VQGene* g = Gene()) g->HouseUse(FromQ(txtUse->text()));
    useChanged_ = false;
}

}  // namespace zel
