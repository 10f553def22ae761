// Tab 2 of the general-items dialog: site address, seismic, wind and snow.
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "common/apptype.h"
#include "common/datatag.h"
#include "common/numrules.h"
#include "document/vqdezedado.h"
#include "platform/platform.h"
#include "platform/qt/modal_exec.h"
#include "platform/qt/qt_platform.h"
#include "project/design_rules.h"
#include "project/editor_hooks.h"
#include "project/forms/frmcomment.h"
#include "project/forms/frmgene.h"
#include "project/gene_edit.h"
#include "project/project_file.h"
#include "project/vqgene.h"

namespace zel {

namespace {

// Builds the page for address, seismic, wind and snow settings and moves values between its boxes
// and the gene object. BuildSiteTab must run first, since the loaders and handlers use the widgets
// it makes; SiteLoad then fills the boxes and SiteLoadForm adds the soft-ground fields. Afterwards
// each validator tests its box against a design rule when the user leaves it and, except for the
// roof factor, stores an accepted number at once. The tick boxes feed Switches, whose flags go
// into some of those rules, so a tick can change which numbers pass.
float Num(const QLineEdit* box) { return static_cast<float>(Val(FromQ(box->text()))); }

// Enabled fields take the window colour, disabled ones the button face.
void FieldEnable(QLineEdit* box, bool on) {
    box->setEnabled(on);
    QPalette p = box->palette();
    p.setColor(QPalette::Base, box->palette().color(on ? QPalette::Active : QPalette::Disabled,
                                                    on ? QPalette::Base : QPalette::Button));
    box->setPalette(p);
}

}  // namespace

// The page is created without a parent, so the caller has to put it into a widget that will own
// it. Everything made here hangs below the page and is deleted with it.
QWidget* frmGene::BuildSiteTab() {
    auto* page = new QWidget;
    auto* top = new QGridLayout(page);
    txtHouseAddress = new QLineEdit(page);
    txtHouseAddress->setObjectName("txtHouseAddress");
    top->addWidget(new QLabel("建築場所", page), 0, 0);
    top->addWidget(txtHouseAddress, 0, 1, 1, 2);

    auto field = [this](QWidget* parent, const char* text = "") {
        return NumberField(parent, text);
    };

    // seismic
    auto* seismic = new QGroupBox("地震力 (&Q)", page);
    auto* s = new QGridLayout(seismic);
    // The index i is captured by value because the handler runs long after the loop has ended. The
    // combos start as children of the page since the wind group does not exist yet; entry 0 then
    // moves to the seismic group, entries 1 and 2 to the wind group.
    for (int i = 0; i < 3; ++i) {
        cmbArea[i] = new QComboBox(page);
        connect(cmbArea[i], &QComboBox::currentIndexChanged, this, [this, i] { cmbArea_Click(i); });
    }
    cmbArea[0]->setParent(seismic);
    cmdEZone = new QPushButton("特殊地域の設定", seismic);
    // Stays off until cmbArea_Click sees the fifth entry chosen in the first combo.
    cmdEZone->setEnabled(false);
    connect(cmdEZone, &QPushButton::clicked, this, [this] { cmdEZone_Click(); });
    auto* note = new QLabel("地域係数が1以上の地域、または令の地震用単位壁量の特殊な地域", seismic);
    note->setWordWrap(true);
    txtCo = field(seismic);
    txtCo->setText("0.2");
    chkNanjaku = new QCheckBox("軟弱地盤", seismic);
    // The toggled signal also fires when code changes the box, which is why SiteLoadForm blocks
    // signals around its setChecked.
    connect(chkNanjaku, &QCheckBox::toggled, this, [this] { chkNanjaku_Click(); });
    txtJibanName = new QLineEdit("第3種地盤", seismic);
    txtJibanV = field(seismic);
    txtJibanV->setText("1.5");
    s->addWidget(new QLabel("地震地域係数", seismic), 0, 0);
    s->addWidget(cmbArea[0], 0, 1);
    s->addWidget(cmdEZone, 0, 2);
    s->addWidget(note, 1, 0, 1, 4);
    s->addWidget(new QLabel("標準せん断力係数", seismic), 2, 0);
    s->addWidget(txtCo, 2, 1);
    s->addWidget(chkNanjaku, 3, 0);
    s->addWidget(txtJibanName, 3, 1);
    s->addWidget(new QLabel("割増係数", seismic), 3, 2);
    s->addWidget(txtJibanV, 3, 3);
    top->addWidget(seismic, 1, 0, 1, 3);

    // wind
    auto* wind = new QGroupBox("風圧力 (&W) ", page);
    auto* w = new QGridLayout(wind);
    cmbArea[1]->setParent(wind);
    cmbArea[2]->setParent(wind);
    txtWo = field(wind);
    w->addWidget(new QLabel("地表面粗度区分", wind), 0, 0);
    w->addWidget(cmbArea[1], 0, 1);
    w->addWidget(new QLabel("同上 Vo (m/s)", wind), 0, 2);
    w->addWidget(cmbArea[2], 0, 3);
    w->addWidget(new QLabel("風圧力に対する所要壁量 (cm/m2)", wind), 1, 0, 1, 3);
    w->addWidget(txtWo, 1, 3);
    top->addWidget(wind, 2, 0, 1, 3);

    // snow
    auto* snow = new QGroupBox("積雪 (&N) ", page);
    auto* n = new QGridLayout(snow);
    chkSnow[0] = new QCheckBox("積雪荷重を地震重量に考慮する", snow);
    chkSnow[1] = new QCheckBox("断面算定に積雪を考慮する", snow);
    // The clicked signal does not fire for setChecked, so the snow handlers can tick boxes, and
    // SiteLoad can fill them, without setting off another handler.
    for (int i = 0; i < 2; ++i)
        connect(chkSnow[i], &QCheckBox::clicked, this, [this, i] { chkSnow_Click(i); });
    chkSnowZone = new QCheckBox("多雪地域", snow);
    connect(chkSnowZone, &QCheckBox::clicked, this, [this] { chkSnowZone_Click(); });
    txtSnowH = field(snow);
    txtSnowW = field(snow);
    txtSnowL = field(snow);
    // This 70 and the 35 for the short-term share stay in the boxes when SiteLoad finds a negative
    // stored share.
    txtSnowL->setText("70");
    txtSnowS = field(snow);
    txtSnowS->setText("35");
    txtSnowRoof = field(snow);
    txtSnowRoof->setText("0");
    cmdSnowComment = new QPushButton("規則に関するｺﾒﾝﾄ", snow);
    connect(cmdSnowComment, &QPushButton::clicked, this, [this] { cmdSnowComment_Click(); });
    n->addWidget(chkSnow[0], 0, 0, 1, 2);
    n->addWidget(chkSnow[1], 0, 2, 1, 2);
    n->addWidget(chkSnowZone, 1, 0);
    n->addWidget(new QLabel("積雪量(cm)", snow), 2, 0);
    n->addWidget(txtSnowH, 2, 1);
    n->addWidget(new QLabel("単位重量 ( N/m2/cm)", snow), 2, 2);
    n->addWidget(txtSnowW, 2, 3);
    n->addWidget(new QLabel("長期荷重割合 (%)", snow), 3, 0);
    n->addWidget(txtSnowL, 3, 1);
    n->addWidget(new QLabel("短期荷重割合 (%)", snow), 3, 2);
    n->addWidget(txtSnowS, 3, 3);
    n->addWidget(new QLabel("屋根形状係数", snow), 4, 0);
    n->addWidget(txtSnowRoof, 4, 1);
    n->addWidget(cmdSnowComment, 4, 2, 1, 2);
    top->addWidget(snow, 3, 0, 1, 3);
    // The empty row 4 takes the spare height, which keeps the groups together at the top.
    top->setRowStretch(4, 1);

    LeaveSet(txtCo, [this] { return txtCo_Validate(); });
    LeaveSet(txtJibanV, [this] { return txtJibanV_Validate(); });
    LeaveSet(txtWo, [this] { return txtWo_Validate(); });
    LeaveSet(txtSnowH, [this] { return txtSnowH_Validate(); });
    LeaveSet(txtSnowL, [this] { return txtSnowL_Validate(); });
    LeaveSet(txtSnowS, [this] { return txtSnowS_Validate(); });
    LeaveSet(txtSnowW, [this] { return txtSnowW_Validate(); });
    LeaveSet(txtSnowRoof, [this] { return txtSnowRoof_Validate(); });
    // The ground name has no rule: whatever was typed is stored, an empty text included, and the
    // handler accepts it.
    LeaveSet(txtJibanName, [this] {
        if (VQGene* g = Gene()) g->JibanName(FromQ(txtJibanName->text()));
        return true;
    });

    HelpSet(txtHouseAddress, "建築場所（建設地の住所）を入力してください。");
    HelpSet(txtCo, "標準せん断力係数を入力してください。");
    HelpSet(txtWo, "風圧力に対する所要壁量をｾﾝﾁﾒｰﾄﾙ単位で入力してください。");
    HelpSet(chkSnowZone, "多雪地域のときﾁｪｯｸﾏｰｸを付けてください。");
    HelpSet(txtSnowH, "積雪量をｾﾝﾁﾒｰﾄﾙ単位で入力してください。");
    HelpSet(txtSnowL, "長期荷重に考慮する割合をﾊﾟｰｾﾝﾄで入力してください。");
    HelpSet(txtSnowS, "短期荷重に考慮する割合をﾊﾟｰｾﾝﾄで入力してください。");
    HelpSet(txtSnowW, "積雪単位重量を N/㎡単位で入力してください。");
    HelpSet(txtSnowRoof,
            "特定行政庁の指定ある場合、その係数を入力ください。省略値 0 "
            "で屋根勾配により算定します。屋根形状係数を考慮しない場合、１と入力、または勾配60°"
            "超を考慮しない場合「設計条件」で設定。");
    HelpClear(page);
    HelpClear(seismic);
    HelpClear(wind);
    HelpClear(snow);

    // The pairs form a chain, each starting with the widget the previous one ended on, and a new
    // field has to be linked in at both sides. Creation order would not do, as all three combos
    // are made before cmdEZone.
    setTabOrder(txtHouseAddress, cmbArea[0]);
    setTabOrder(cmbArea[0], cmdEZone);
    setTabOrder(cmdEZone, txtCo);
    setTabOrder(txtCo, chkNanjaku);
    setTabOrder(chkNanjaku, txtJibanName);
    setTabOrder(txtJibanName, txtJibanV);
    setTabOrder(txtJibanV, cmbArea[1]);
    setTabOrder(cmbArea[1], cmbArea[2]);
    setTabOrder(cmbArea[2], txtWo);
    setTabOrder(txtWo, chkSnow[0]);
    setTabOrder(chkSnow[0], chkSnow[1]);
    setTabOrder(chkSnow[1], chkSnowZone);
    setTabOrder(chkSnowZone, txtSnowH);
    setTabOrder(txtSnowH, txtSnowW);
    setTabOrder(txtSnowW, txtSnowL);
    setTabOrder(txtSnowL, txtSnowS);
    setTabOrder(txtSnowS, txtSnowRoof);
    setTabOrder(txtSnowRoof, cmdSnowComment);
    return page;
}

// Values of the settings file part of the loading.
void frmGene::SiteLoad() {
    // Neither pointer is tested here, unlike in the validators, so a gene object and a document
    // must exist before loading.
    VQGene* g = Gene();
    VQdezeDado* doc = Doc();
    co_ = g->StanderdCo();
    txtCo->setText(ToQ(ShortestText(co_)));
    zoneIndex_ = g->EZoneIndex();
    // The stored zone counts from 1 and the combo from 0, so 3 selects position 2. With five
    // entries, a stored 0 or 6 falls back to position 0, while zoneIndex_ keeps the number as
    // stored.
    const int zone = zoneIndex_ < 1 || zoneIndex_ > cmbArea[0]->count() ? 0 : zoneIndex_ - 1;
    // An empty combo gets -1, meaning no selection. If the position changes, cmbArea_Click runs
    // and sets the state of cmdEZone.
    cmbArea[0]->setCurrentIndex(cmbArea[0]->count() > 0 ? zone : -1);
    txtWo->setText(ToQ(ShortestText(g->StanderdWindLn())));
    sodo_ = g->WZoneSodoKubun();
    // Stored 1 to 4 select positions 0 to 3; anything else shows the third entry, although sodo_
    // still holds the stored number.
    cmbArea[1]->setCurrentIndex(sodo_ < 1 || sodo_ > 4 ? 2 : sodo_ - 1);
    // The stored speed is turned into a combo position and back, so vo_ holds the value belonging
    // to the entry on show.
    const int vo = GeneVoEntry(g->WZoneVoValue());
    vo_ = GeneVoOfEntry(vo);
    cmbArea[2]->setCurrentIndex(vo);
    chkSnow[0]->setChecked(g->SnowCheck() != 0);
    // This tick comes from the document, the other from the gene object. A disabled box keeps its
    // present state.
    if (chkSnow[1]->isEnabled()) chkSnow[1]->setChecked(doc->Snow35S() != 0);
    txtSnowH->setText(ToQ(ShortestText(g->SnowHeight())));
    txtSnowW->setText(ToQ(ShortestText(g->SnowUnitWeight())));
    chkSnowZone->setChecked(g->SnowZone() != 0);
    // A negative stored share means none was set, so the preset text is left alone. The test uses
    // the stored number, the text the one SnowLpercent gives.
    if (g->SnowLpercentStored() >= 0) txtSnowL->setText(ToQ(ShortestText(g->SnowLpercent())));
    if (g->SnowSpercentStored() >= 0) txtSnowS->setText(ToQ(ShortestText(g->SnowSpercent())));
    txtSnowRoof->setText(ToQ(ShortestText(g->SnowRoofFactor())));
}

// The site values the form itself loads after the settings-file part.
void frmGene::SiteLoadForm() {
    VQGene* g = Gene();
    // With signals blocked, setChecked cannot run the handler, and the direct call after it runs
    // it exactly once. Relying on the signal would miss the case where the box already has the
    // loaded state, leaving the two ground fields not set up.
    chkNanjaku->blockSignals(true);
    chkNanjaku->setChecked(g->NanjyakuJiban() != 0);
    chkNanjaku->blockSignals(false);
    chkNanjaku_Click();
    if (g->EJibanWarimasi() > 0 && chkNanjaku->isChecked())
        txtJibanV->setText(
            ToQ(FormatNumber(g->EJibanWarimasi() > 1 ? g->EJibanWarimasi() : 1.5, "0.00")));
    // An empty stored name leaves the preset ground name in the box.
    if (!g->JibanName().empty()) txtJibanName->setText(ToQ(g->JibanName()));
    txtCo->setText(ToQ(ShortestText(g->StanderdCo())));
}

void frmGene::cmbArea_Click(int index) {
    // All three combos report here, but only the seismic zone has something to switch.
    if (index != 0) return;
    // Position 4, the fifth entry, is the special zone; it opens the settings button and moves the
    // focus there.
    const bool special = cmbArea[0]->currentIndex() == 4;
    cmdEZone->setEnabled(special);
    if (special) cmdEZone->setFocus();
}

void frmGene::cmdEZone_Click() {
    bool special = false;
    // The dialog is a hook that may be unset, in which case the click does nothing. A result of 0
    // or less leaves the zone alone; otherwise the combo goes to the special entry or back to the
    // first, and the latter change makes cmbArea_Click disable the button.
    if (EZoneSpecialDialog && EZoneSpecialDialog(special) > 0)
        cmbArea[0]->setCurrentIndex(special ? 4 : 0);
}

bool frmGene::txtCo_Validate() {
    // A refusal brings this tab to the front, so the user sees the field even if the check ran
    // while another tab was showing.
    if (DesignRuleOf(DesignItem::kStandardCo).InputCheck(FromQ(txtCo->text())) != 0) {
        TabSelect(kGeneTabSite);
        return false;
    }
    // The member copy is updated even when there is no gene object to write to.
    co_ = Num(txtCo);
    if (VQGene* g = Gene()) g->StanderdCo(co_);
    return true;
}

void frmGene::chkNanjaku_Click() {
    const bool soft = chkNanjaku->isChecked();
    // The flag goes to the project file as soon as the box changes, without waiting for the dialog
    // to be accepted.
    ProjectFile().nanjyakuJiban = soft ? 1 : 0;
    FieldEnable(txtJibanName, soft);
    FieldEnable(txtJibanV, soft);
    if (!soft) {
        // Only the text becomes 1.00; the factor in the gene object is not written here.
        txtJibanV->setText("1.00");
        return;
    }
    const float factor = Gene() ? Gene()->EJibanWarimasi() : 1.0f;
    txtJibanV->setText(ToQ(FormatNumber(factor <= 1 ? 1.5 : factor, "0.00")));
    txtJibanName->setFocus();
}

bool frmGene::txtJibanV_Validate() {
    // The rule is given the current ticks, so the accepted range can follow the soft-ground box.
    if (DesignRuleOf(DesignItem::kSoftGroundFactor, Switches())
            .InputCheck(FromQ(txtJibanV->text())) != 0)
        return false;
    if (VQGene* g = Gene()) g->EJibanWarimasi(Num(txtJibanV));
    return true;
}

bool frmGene::txtWo_Validate() {
    if (DesignRuleOf(DesignItem::kWindWallQuantity).InputCheck(FromQ(txtWo->text())) != 0)
        return false;
    if (VQGene* g = Gene()) g->StanderdWindLn(Num(txtWo));
    return true;
}

void frmGene::chkSnow_Click(int) {
    // In a heavy-snow area both load boxes are put back on, so unticking either one has no lasting
    // effect while the area box is ticked.
    if (chkSnowZone->isChecked()) {
        chkSnow[0]->setChecked(true);
        if (chkSnow[1]->isEnabled()) chkSnow[1]->setChecked(true);
    }
    // Counting snow in the seismic weight brings the section check with it. The reverse does not
    // hold: outside a heavy-snow area the second box may be ticked alone.
    if (chkSnow[0]->isChecked() && chkSnow[1]->isEnabled()) chkSnow[1]->setChecked(true);
}

void frmGene::chkSnowZone_Click() {
    if (chkSnowZone->isChecked()) {
        // These ticks must come before Switches is read below, because the rules are chosen from
        // the state of the boxes.
        chkSnow[0]->setChecked(true);
        if (chkSnow[1]->isEnabled()) chkSnow[1]->setChecked(true);
    }
    if (VQGene* g = Gene()) g->SnowZone(chkSnowZone->isChecked() ? 1 : 0);
    // Unticking stores 0 and stops; the load ticks and the three numbers stay as they are.
    if (!chkSnowZone->isChecked()) return;
    // A value the heavy-snow rule refuses (the general area's 20 N/㎡/cm)
    // is raised to the rule's least, so the ticked box does not offer a
    // value it would then refuse.
    const DesignSwitches s = Switches();
    const std::pair<QLineEdit*, DesignItem> boxes[] = {
        {txtSnowW, DesignItem::kSnowUnitWeight},
        {txtSnowL, DesignItem::kSnowLongShare},
        {txtSnowS, DesignItem::kSnowShortShare}};
    for (const auto& [box, item] : boxes) {
        const DesignRule rule = DesignRuleOf(item, s);
        // A rule without a lower limit has nothing to offer, and an accepted number stays as
        // typed. If the least were 30, a box holding 20 would become 30 and one holding 35 would
        // stay.
        if (!rule.lower || rule.Accepts(Val(FromQ(box->text())))) continue;
        box->setText(QString::number(*rule.lower));
    }
    // Changing the text by code does not run the leave handlers, so the three numbers are stored
    // here, changed or not.
    if (VQGene* g = Gene()) {
        g->SnowUnitWeight(Num(txtSnowW));
        g->SnowLpercent(Num(txtSnowL));
        g->SnowSpercent(Num(txtSnowS));
    }
}

bool frmGene::txtSnowH_Validate() {
    if (DesignRuleOf(DesignItem::kSnowDepth).InputCheck(FromQ(txtSnowH->text())) != 0) return false;
    if (VQGene* g = Gene()) g->SnowHeight(Num(txtSnowH));
    return true;
}

bool frmGene::txtSnowL_Validate() {
    if (DesignRuleOf(DesignItem::kSnowLongShare, Switches()).InputCheck(FromQ(txtSnowL->text())) !=
        0)
        return false;
    if (VQGene* g = Gene()) g->SnowLpercent(Num(txtSnowL));
    return true;
}

bool frmGene::txtSnowS_Validate() {
    if (DesignRuleOf(DesignItem::kSnowShortShare, Switches()).InputCheck(FromQ(txtSnowS->text())) !=
        0)
        return false;
    if (VQGene* g = Gene()) g->SnowSpercent(Num(txtSnowS));
    return true;
}

bool frmGene::txtSnowW_Validate() {
    if (DesignRuleOf(DesignItem::kSnowUnitWeight, Switches()).InputCheck(FromQ(txtSnowW->text())) !=
        0)
        return false;
    if (VQGene* g = Gene()) g->SnowUnitWeight(Num(txtSnowW));
    return true;
}

bool frmGene::txtSnowRoof_Validate() {
    // This one only checks; the roof factor is not stored at this point.
    return DesignRuleOf(DesignItem::kSnowRoofFactor).InputCheck(FromQ(txtSnowRoof->text())) == 0;
}

DesignSwitches frmGene::Switches() const {
    // The order is heavy-snow area, snow in the seismic weight, soft ground, and has to match the
    // member order of DesignSwitches, since all three are plain flags and a swap would still
    // compile.
    return {chkSnowZone->isChecked(), chkSnow[0]->isChecked(), chkNanjaku->isChecked()};
}

void frmGene::cmdSnowComment_Click() {
    // The form lives on the stack, so it must be shown modally: it is destroyed as soon as this
    // function returns.
    frmComment form(this);
    form.LoadComment("SNOWCOMMENT", "積雪に関する規則についてのｺﾒﾝﾄ");
    ModalExec(&form);
}

}  // namespace zel
