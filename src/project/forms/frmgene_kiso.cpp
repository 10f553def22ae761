// Tab 6 of the general-items dialog: the foundation.
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <cmath>

#include "common/apptype.h"
#include "common/datatag.h"
#include "common/numrules.h"
#include "common/progfolder.h"
#include "common/qt/vqmylib_widgets.h"
#include "document/gene_document.h"
#include "document/partial_read.h"
#include "document/vqdezedado.h"
#include "foundation/vqkiso.h"
#include "materials/vqdatabase.h"
#include "platform/platform.h"
#include "platform/qt/boxchecks.h"
#include "platform/qt/modal_exec.h"
#include "platform/qt/qt_platform.h"
#include "project/design_rules.h"
#include "project/forms/frmcomment.h"
#include "project/forms/frmgene.h"
#include "project/vqgene.h"

namespace zel {

namespace {

// Narrows the number Val reads from the text to float, the type the VQGene setters take. It
// applies no limits, so handlers that need them run InputNumCheck or a design rule first.
float Num(const QLineEdit* box) { return static_cast<float>(Val(FromQ(box->text()))); }

// A value of 0 or below leaves the box untouched, so an unset size keeps the text already there,
// such as the "500" the base width starts with.
void ShowPositive(QLineEdit* box, float v) {
    if (v > 0) box->setText(ToQ(ShortestText(v)));
}

}  // namespace

// Creates the widgets first, then the handlers that capture them, then the help texts and tab
// order. It loads no stored values: KisoDataSet does that, and it needs these widgets to exist.
QWidget* frmGene::BuildKisoTab() {
    auto* page = new QWidget;
    auto* grid = new QGridLayout(page);
    auto field = [this](QWidget* parent, const char* text = "") {
        return NumberField(parent, text);
    };
    cmbKiso = new QComboBox(page);
    cmbKisoF = new QComboBox(page);
    grid->addWidget(new QLabel("基礎種別", page), 0, 0);
    grid->addWidget(cmbKiso, 0, 1);
    grid->addWidget(new QLabel("許容地耐力度 (kN/m2)", page), 0, 2);
    grid->addWidget(cmbKisoF, 0, 3);

    fraNuno = new QGroupBox("布基礎　単位 (mm)　", page);
    auto* n = new QGridLayout(fraNuno);
    txtKisoB = field(fraNuno, "500");
    txtKisoBD = field(fraNuno, "180");
    txtKisoTB = field(fraNuno, "160");
    txtKisoNH = field(fraNuno, "180");
    txtKisoTH = field(fraNuno, "400");
    // The two effective-depth boxes share one array but sit in different groups: element 0 belongs
    // to the strip footing, element 1 to the mat footing.
    txtGMH[0] = field(fraNuno, "410");
    const char* nunoLabels[] = {"ﾍﾞｰｽ幅 B",    "ﾍﾞｰｽ厚 BD",   "立上り巾 TB",
                                "土かぶり NH", "立上り高 TH", "曲げ有効成 "};
    QLineEdit* nunoBoxes[] = {txtKisoB, txtKisoBD, txtKisoTB, txtKisoNH, txtKisoTH, txtGMH[0]};
    // Three label and box pairs go on each grid row. For i = 4 that is row 1, with the label in
    // column 2 and the box in column 3.
    for (int i = 0; i < 6; ++i) {
        n->addWidget(new QLabel(nunoLabels[i], fraNuno), i / 3, (i % 3) * 2);
        n->addWidget(nunoBoxes[i], i / 3, (i % 3) * 2 + 1);
    }
    fraBeta = new QGroupBox("ﾍﾞﾀ基礎　単位 (mm)　", page);
    auto* b = new QGridLayout(fraBeta);
    txtBetaMH = field(fraBeta, "400");
    txtBetaD = field(fraBeta, "150");
    txtBetaTB = field(fraBeta, "150");
    txtBetaTH = field(fraBeta, "350");
    txtBetaFH = field(fraBeta, "200");
    txtGMH[1] = field(fraBeta, "410");
    txtBeta3W = field(fraBeta, "800");
    lblBeta3W = new QLabel("標準巾", fraBeta);
    const char* betaLabels[] = {"MH", "D", "TB", "TH", "FH", "曲げ有効成 "};
    QLineEdit* betaBoxes[] = {txtBetaMH, txtBetaD, txtBetaTB, txtBetaTH, txtBetaFH, txtGMH[1]};
    for (int i = 0; i < 6; ++i) {
        b->addWidget(new QLabel(betaLabels[i], fraBeta), i / 3, (i % 3) * 2);
        b->addWidget(betaBoxes[i], i / 3, (i % 3) * 2 + 1);
    }
    // Rows 0 and 1 are taken by the loop above. This pair stays out of it because cmbKiso_Click
    // shows and hides the label together with its box.
    b->addWidget(lblBeta3W, 2, 0);
    b->addWidget(txtBeta3W, 2, 1);
    grid->addWidget(fraNuno, 1, 0, 1, 4);
    grid->addWidget(fraBeta, 2, 0, 1, 4);

    auto* fraMat = new QGroupBox("ｺﾝｸﾘｰﾄ  鉄筋    単位 ( N/cm2 )", page);
    auto* m = new QGridLayout(fraMat);
    cmbConcrete = new QComboBox(fraMat);
    cmbBar = new QComboBox(fraMat);
    cmbMainBar = new QComboBox(fraMat);
    cmbBaseBar = new QComboBox(fraMat);
    m->addWidget(new QLabel("ｺﾝｸﾘｰﾄ  F28", fraMat), 0, 0);
    m->addWidget(cmbConcrete, 0, 1);
    m->addWidget(new QLabel("鉄筋の種類", fraMat), 0, 2);
    m->addWidget(cmbBar, 0, 3);
    m->addWidget(new QLabel("主筋の配筋", fraMat), 1, 0);
    m->addWidget(cmbMainBar, 1, 1);
    m->addWidget(new QLabel("ﾍﾞｰｽ配筋", fraMat), 1, 2);
    m->addWidget(cmbBaseBar, 1, 3);
    grid->addWidget(fraMat, 3, 0, 1, 4);

    auto* opts = new QGridLayout;
    chkKisoHensin = new QCheckBox("偏芯基礎あり", page);
    txtKisoHensin = field(page, "0.1");
    chkKisoTM = new QCheckBox("転倒ﾓｰﾒﾝﾄを考慮して短期も計算する。", page);
    chkKisoVt = new QCheckBox("引き抜き力に対する検討をする", page);
    chkKisoWeight = new QCheckBox("基礎自重を精算する", page);
    chkKisoBousitu = new QCheckBox("防湿ｺﾝｸﾘｰﾄなどの重量を考慮する。（kN/m2)", page);
    txtBousitu = field(page, "");
    txtFactor = field(page, "1.5");
    chk1FLoad = new QCheckBox("1F床荷重を考慮する。(kN/m2)", page);
    txt1FLoad = field(page, "");
    chkVtFGCalcType = new QCheckBox("地中梁の水平時応力を連続梁として算定する", page);
    opts->addWidget(chkKisoHensin, 0, 0);
    opts->addWidget(new QLabel("偏芯量 (m)", page), 0, 1);
    opts->addWidget(txtKisoHensin, 0, 2);
    opts->addWidget(chkKisoTM, 1, 0, 1, 3);
    opts->addWidget(chkKisoVt, 2, 0, 1, 3);
    opts->addWidget(chkKisoWeight, 3, 0, 1, 3);
    opts->addWidget(chkKisoBousitu, 4, 0, 1, 2);
    opts->addWidget(txtBousitu, 4, 2);
    opts->addWidget(new QLabel("長期地反力検討に対する安全率", page), 5, 0, 1, 2);
    opts->addWidget(txtFactor, 5, 2);
    opts->addWidget(chk1FLoad, 6, 0, 1, 2);
    opts->addWidget(txt1FLoad, 6, 2);
    opts->addWidget(chkVtFGCalcType, 7, 0, 1, 3);
    grid->addLayout(opts, 4, 0, 1, 3);
    auto* buttons = new QVBoxLayout;
    cmdKisoRead = new QPushButton("ﾃﾞｰﾀ読込(&R)", page);
    cmdKisoComment = new QPushButton("基礎・地盤説明書", page);
    buttons->addWidget(cmdKisoRead);
    buttons->addWidget(cmdKisoComment);
    buttons->addStretch();
    grid->addLayout(buttons, 4, 3);
    grid->setRowStretch(5, 1);

    // currentIndexChanged also fires when code moves the selection, so loading a project through
    // KisoDataSet switches the visible group just as a user's choice does.
    connect(cmbKiso, &QComboBox::currentIndexChanged, this, [this] { cmbKiso_Click(); });
    // The name index is written when the combo is left, not on each change. It is stored counting
    // from 1, so the first entry becomes 1, and with no selection (-1) nothing is written.
    LeaveCheckInstall(cmbKiso, [this] {
        VQGene* g = Gene();
        if (g && cmbKiso->currentIndex() >= 0)
            g->KisoNameIndex(static_cast<int16_t>(cmbKiso->currentIndex() + 1));
        return true;
    });
    // The activated signal comes only from a user's choice, so the setCurrentIndex calls in
    // KisoDataSet do not write back through here. The stored index counts from 1; write is
    // captured by value because the handler outlives this function.
    auto indexWrite = [this](QComboBox* combo, auto write) {
        connect(combo, &QComboBox::activated, this, [this, combo, write](int i) {
            VQGene* g = Gene();
            if (g && i >= 0) write(*g, static_cast<int16_t>(i + 1));
        });
    };
    // The bearing choice is kept in two places, the general items and the foundation object, and
    // both must receive the same index. The second is skipped while there is no foundation object.
    indexWrite(cmbKisoF, [this](VQGene& g, int16_t i) {
        g.KisoFIndex(i);
        if (Doc() && Doc()->Kiso()) Doc()->Kiso()->KisoFJiban(i);
    });
    indexWrite(cmbConcrete, [](VQGene& g, int16_t i) { g.ConcreteIndex(i); });
    indexWrite(cmbBar, [](VQGene& g, int16_t i) { g.SteelBarIndex(i); });
    indexWrite(cmbMainBar, [](VQGene& g, int16_t i) { g.FGBarIndex(i); });
    indexWrite(cmbBaseBar, [](VQGene& g, int16_t i) { g.BaseBarIndex(i); });

    // Ties a box to its lower limit and to the VQGene setter for its value, so that one loop can
    // install the leave check for every strip-footing size.
    struct SizeRule {
        QLineEdit* box;
        double lower;
        void (VQGene::*write)(float);
    };
    const SizeRule strip[] = {{txtKisoB, 0, &VQGene::BaseWidth},
                              {txtKisoBD, 0, &VQGene::BaseDepth},
                              {txtKisoTB, 100, &VQGene::BaseT},
                              {txtKisoNH, 0, &VQGene::BaseF},
                              {txtKisoTH, 0, &VQGene::BaseH}};
    // Each handler copies its rule, since the array is local and gone by the time a box is left.
    // The setter runs only after the check passes, so a refused entry never reaches the general
    // items.
    for (const SizeRule& r : strip)
        LeaveSet(r.box, [this, r] {
            if (InputNumCheck(FromQ(r.box->text()), r.lower) != 0) return false;
            if (VQGene* g = Gene()) (g->*r.write)(Num(r.box));
            return true;
        });
    // These boxes are checked on leaving but not stored at that point. Their values leave the form
    // through KisoTab, unlike the strip sizes above, which are written at once.
    for (QLineEdit* box : {txtBetaMH, txtBetaD, txtBetaTH, txtBetaFH, txtGMH[0], txtGMH[1]})
        LeaveSet(box, [box] { return InputNumCheck(FromQ(box->text()), 0.0) == 0; });
    LeaveSet(txtBetaTB, [this] { return InputNumCheck(FromQ(txtBetaTB->text()), 100.0) == 0; });
    LeaveSet(txtBeta3W, [this] { return InputNumCheck(FromQ(txtBeta3W->text())) == 0; });
    LeaveSet(txtFactor, [this] { return InputNumCheck(FromQ(txtFactor->text()), 1.0) == 0; });
    // An empty box is accepted before the number check, because blank has a meaning here: as the
    // help text below says, the ground-floor slab No1 load is then used.
    LeaveSet(txt1FLoad, [this] {
        return txt1FLoad->text().isEmpty() || InputNumCheck(FromQ(txt1FLoad->text())) == 0;
    });
    LeaveSet(txtKisoHensin, [this] { return txtKisoHensin_Validate(); });
    LeaveSet(txtBousitu, [this] { return txtBousitu_Validate(); });
    // The clicked signal is not emitted by setChecked, so loading the tab does not write the flags
    // back. The flag is stored as 1 or 0. chk1FLoad and chkVtFGCalcType have no handler here and
    // are picked up by KisoTab.
    auto boxWrite = [this](QCheckBox* box, void (VQGene::*write)(int16_t)) {
        connect(box, &QCheckBox::clicked, this, [this, box, write] {
            if (VQGene* g = Gene()) (g->*write)(box->isChecked() ? 1 : 0);
        });
    };
    boxWrite(chkKisoHensin, &VQGene::KisoHensinCheck);
    boxWrite(chkKisoTM, &VQGene::KisoTMcheck);
    boxWrite(chkKisoVt, &VQGene::KisoVTCheck);
    boxWrite(chkKisoWeight, &VQGene::KisoWCheck);
    boxWrite(chkKisoBousitu, &VQGene::KisoBousitu);
    connect(cmdKisoRead, &QPushButton::clicked, this, [this] { cmdKisoRead_Click(); });
    connect(cmdKisoComment, &QPushButton::clicked, this, [this] {
        frmComment form(this);
        form.LoadComment("KISOCOMMENT", "基礎・地盤に関するｺﾒﾝﾄ");
        ModalExec(&form);
    });

    HelpSet(cmbKiso, "基礎種別（布基礎・べた基礎など）を選んでください。");
    HelpSet(txtKisoB, "ﾍﾞｰｽ幅をﾐﾘﾒｰﾄﾙ単位で入力してください。300以上");
    HelpSet(txtKisoBD, "ﾍﾞｰｽ厚さをﾐﾘﾒｰﾄﾙ単位で入力してください。");
    HelpSet(txtKisoTB, "立ち上がり巾をﾐﾘﾒｰﾄﾙ単位で入力してください。");
    HelpSet(txtKisoNH, "土かぶりをﾐﾘﾒｰﾄﾙ単位で入力してください。");
    HelpSet(txtKisoTH, "GLからの立ち上がり高さをﾐﾘﾒｰﾄﾙ単位で入力してください。");
    for (QLineEdit* g : txtGMH) HelpSet(g, "地中梁の曲げ有効成をﾐﾘﾒｰﾄﾙ単位で入力してください。");
    HelpSet(fraMat, "ﾘｽﾄにない場合は、先にﾃﾞｰﾀﾍﾞｰｽに追加登録をしてください。");
    HelpSet(chkKisoHensin, "偏心基礎があるときﾁｪｯｸﾏｰｸを付けてください。");
    HelpSet(txtKisoHensin, "偏心量をﾒｰﾄﾙ単位で入力してください。");
    HelpSet(chkKisoTM, "転倒ﾓｰﾒﾝﾄを考慮して短期も計算するときﾁｪｯｸﾏｰｸを付けてください。");
    HelpSet(chkKisoVt, "引き抜き力に対する検討をするときﾁｪｯｸﾏｰｸを付けてください。");
    HelpSet(chkKisoWeight, "精算するとき ﾁｪｯｸﾏｰｸを付けてください。");
    HelpSet(chkKisoBousitu,
            "防湿ｺﾝｸﾘｰﾄなどの重量を考慮するとき ﾁｪｯｸﾏｰｸを付け その単位面積あたり重量を "
            "kN/m2単位で入力してください。");
    HelpSet(txtBousitu, "単位面積当たりの重量を kN/m2単位で入力してください。");
    HelpSet(txtFactor, "安全率を入力してください。");
    HelpSet(txt1FLoad, "ﾁｪｯｸが付いていて未設定(空または 0)の場合、1F地震床No1の基礎用を考慮します");
    HelpSet(cmdKisoRead, "既存ﾃﾞｰﾀﾌｧｲﾙ・設定ﾌｧｲﾙから基礎ﾃﾞｰﾀを読み込む");
    HelpClear(page);
    HelpClear(fraNuno);
    HelpClear(fraBeta);

    setTabOrder(cmbKiso, cmbKisoF);
    setTabOrder(cmbKisoF, txtKisoB);
    // Neighbours in this array become neighbours in the tab order, continuing the two links above.
    // The 30 entries give 29 pairs, and the i + 1 bound stops the loop before it reads past the
    // last one. A new field has to be added here at its place.
    QWidget* order[] = {txtKisoB,   txtKisoBD,     txtKisoTB,       txtKisoNH,     txtKisoTH,
                        txtGMH[0],  txtBetaMH,     txtBetaD,        txtBetaTB,     txtBetaTH,
                        txtBetaFH,  txtGMH[1],     txtBeta3W,       cmbConcrete,   cmbBar,
                        cmbMainBar, cmbBaseBar,    chkKisoHensin,   txtKisoHensin, chkKisoTM,
                        chkKisoVt,  chkKisoWeight, chkKisoBousitu,  txtBousitu,    txtFactor,
                        chk1FLoad,  txt1FLoad,     chkVtFGCalcType, cmdKisoRead,   cmdKisoComment};
    for (size_t i = 0; i + 1 < std::size(order); ++i) setTabOrder(order[i], order[i + 1]);
    return page;
}

// Index 0 shows the strip group, 1 and 2 show the mat group, and 2 adds the standard width. Index
// 2, for example, sets kisoKind_ to 3 and passes 3 to the foundation object. No selection (-1)
// leaves groups and kind as they were.
void frmGene::cmbKiso_Click() {
    const int index = cmbKiso->currentIndex();
    if (index < 0 || index > 2) return;
    fraNuno->setVisible(index == 0);
    fraBeta->setVisible(index != 0);
    lblBeta3W->setVisible(index == 2);
    txtBeta3W->setVisible(index == 2);
    kisoKind_ = index + 1;
    // The foundation object learns the kind at once, while the index in the general items waits
    // until the combo is left.
    if (VQdezeDado* doc = Doc())
        if (doc->Kiso()) doc->Kiso()->KisoSyubetu(static_cast<int16_t>(index + 1));
}

// The text must be a number in every case, but the eccentricity rule applies only while the check
// box is ticked. The value is stored either way, so an unticked box may hold a number the rule
// would refuse.
bool frmGene::txtKisoHensin_Validate() {
    if (InputNumCheck(FromQ(txtKisoHensin->text())) != 0) return false;
    if (chkKisoHensin->isChecked() &&
        !DesignRuleOf(DesignItem::kEccentricFooting).Accepts(Num(txtKisoHensin))) {
        VQmyLib::MsgLabelShow("正の数値を入力してください。", lblMsg, true);
        return false;
    }
    if (VQGene* g = Gene()) g->KisoHensinValue(Num(txtKisoHensin));
    return true;
}

// While the check box is off, the text is neither checked nor stored, so the box can be left with
// anything in it. KisoTab still returns that text as it stands.
bool frmGene::txtBousitu_Validate() {
    if (!chkKisoBousitu->isChecked()) return true;
    if (DesignRuleOf(DesignItem::kSlabWeight).InputCheck(FromQ(txtBousitu->text())) != 0)
        return false;
    if (VQGene* g = Gene()) g->KisoBousituWeight(Num(txtBousitu));
    return true;
}

// Fills the tab from the document, and only for application types 2 and 4. The values are copied
// into t first, so handlers that run while the widgets are being set cannot change what is still
// to be shown.
void frmGene::KisoDataSet() {
    VQdezeDado* doc = Doc();
    if (!doc || !(CurrentAppType == 2 || CurrentAppType == 4)) return;
    const GeneKisoTab t = GeneKisoLoad(*doc);
    // The indices in t count from 0, unlike those given to the VQGene setters. One past the end of
    // the list shows no selection: with three entries, kind 3 becomes -1.
    cmbKiso->setCurrentIndex(t.kind < cmbKiso->count() ? t.kind : -1);
    cmbKisoF->setCurrentIndex(t.bearing < cmbKisoF->count() ? t.bearing : -1);
    cmbConcrete->setCurrentIndex(t.concrete < cmbConcrete->count() ? t.concrete : -1);
    cmbBar->setCurrentIndex(t.bar < cmbBar->count() ? t.bar : -1);
    QLineEdit* strip[] = {txtKisoB, txtKisoBD, txtKisoTB, txtKisoNH, txtKisoTH};
    for (size_t i = 0; i < 5; ++i) ShowPositive(strip[i], t.strip[i]);
    // The standard width is shown only for the kind that uses it; for the others its box is hidden
    // and keeps its text.
    if (t.kind == 2) ShowPositive(txtBeta3W, t.beta3w);
    QLineEdit* beta[] = {txtBetaMH, txtBetaD, txtBetaTB, txtBetaTH, txtBetaFH};
    for (size_t i = 0; i < 5; ++i) ShowPositive(beta[i], t.beta[i]);
    ShowPositive(txtGMH[0], t.gmh[0]);
    ShowPositive(txtGMH[1], t.gmh[1]);
    chkKisoHensin->setChecked(t.hensin);
    // The text fields are set without a condition, so a blank stored value clears the box, where
    // ShowPositive would leave the old text.
    txtKisoHensin->setText(ToQ(t.hensinText));
    chkKisoVt->setChecked(t.vt);
    chkKisoTM->setChecked(t.tm);
    chkKisoWeight->setChecked(t.weight);
    chkKisoBousitu->setChecked(t.bousitu);
    txtBousitu->setText(ToQ(t.bousituText));
    chk1FLoad->setChecked(t.load1F);
    txt1FLoad->setText(ToQ(t.load1FText));
    txtFactor->setText(ToQ(t.factorText));
    cmbBaseBar->setCurrentIndex(t.baseBar < cmbBaseBar->count() ? t.baseBar : -1);
    cmbMainBar->setCurrentIndex(t.mainBar < cmbMainBar->count() ? t.mainBar : -1);
    chkVtFGCalcType->setChecked(t.vtFG);
}

// The reverse of KisoDataSet: gathers what the widgets show without checking or storing it. A
// combo with no selection gives -1, and the indices count from 0.
GeneKisoTab frmGene::KisoTab() const {
    GeneKisoTab t;
    t.kind = cmbKiso->currentIndex();
    t.bearing = cmbKisoF->currentIndex();
    t.concrete = cmbConcrete->currentIndex();
    t.bar = cmbBar->currentIndex();
    t.mainBar = cmbMainBar->currentIndex();
    t.baseBar = cmbBaseBar->currentIndex();
    // The order inside strip, beta and gmh must match the box arrays in KisoDataSet, or values
    // would change places between reading and showing.
    t.strip = {Num(txtKisoB), Num(txtKisoBD), Num(txtKisoTB), Num(txtKisoNH), Num(txtKisoTH)};
    t.beta = {Num(txtBetaMH), Num(txtBetaD), Num(txtBetaTB), Num(txtBetaTH), Num(txtBetaFH)};
    t.gmh = {Num(txtGMH[0]), Num(txtGMH[1])};
    t.beta3w = Num(txtBeta3W);
    t.hensin = chkKisoHensin->isChecked();
    // Kept as text rather than a number, so that a blank box stays distinct from a typed 0.
    t.hensinText = FromQ(txtKisoHensin->text());
    t.tm = chkKisoTM->isChecked();
    t.vt = chkKisoVt->isChecked();
    t.weight = chkKisoWeight->isChecked();
    t.bousitu = chkKisoBousitu->isChecked();
    t.bousituText = FromQ(txtBousitu->text());
    t.factorText = FromQ(txtFactor->text());
    t.load1FText = FromQ(txt1FLoad->text());
    t.load1F = chk1FLoad->isChecked();
    t.vtFG = chkVtFGCalcType->isChecked();
    return t;
}

// An empty path ends the method before PartialRead is called, and a failed read ends it before the
// tab is touched. After a good read the widgets must be filled again, since they are not bound to
// the document.
void frmGene::cmdKisoRead_Click() {
    const std::string path = DatabaseFileChoose("基礎ﾃﾞｰﾀ読込", kSettingsThenProjects);
    if (path.empty() || !PartialRead(IniKisoRead, path)) return;
    KisoDataSet();
}

}  // namespace zel
