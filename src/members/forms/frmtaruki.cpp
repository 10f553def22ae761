/*
 * Builds the case dialogs for rafters, purlins and floor joists and moves values between their
 * boxes, the member in the current document and the case records. A constructor lays out the
 * widgets, connects the signals, keeps a copy of the member and then loads it, in that order,
 * because loading can set off the handlers. Case records are read and written by position, so the
 * two directions must agree on the order. Rafters and purlins share the snow checks and the wind
 * coefficients, for which the purlins borrow the slope of the rafter member.
 */
#include "members/forms/frmtaruki.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <cmath>

#include "common/numrules.h"
#include "common/vqerror.h"
#include "document/vqdezedado.h"
#include "materials/structure.h"
#include "members/vqmoya.h"
#include "members/vqneda.h"
#include "members/vqtaruki.h"
#include "platform/qt/formops.h"
#include "platform/qt/qt_platform.h"
#include "project/vqgene.h"

namespace zel {

namespace {

constexpr const char* kCrLf = "\r\n";
constexpr const char* kPeakHint = "ﾁｪｯｸをはずすと一般風圧力、負風力係数で検討します。";
// Used as the form hint of the rafter and purlin dialogs: an edited box does not count in the
// calculation until the case is changed.
constexpr const char* kChangeHint = "ﾃﾞｰﾀ変更した場合「変更」しないと計算に反映しません";
constexpr const char* kStrengthLine = "基準強度は、ﾃﾞｰﾀﾍﾞｰｽに登録されている場合 自動設定されます。";
constexpr const char* kAreaUnit = " N/㎡";

QString Q(const std::string& s) { return ToQ(s); }
std::string Text(const QLineEdit* b) { return FromQ(b->text()); }
QString Num(double v, const char* pattern) { return ToQ(FormatNumber(v, pattern)); }
QString Short(float v) { return ToQ(ShortestText(v)); }
// A spacing in millimetres, as the box's hint asks; 10 or less is metres,
// as the check reads it.
QString PitchInMm(double v) {
    // A spacing of 0.455 becomes 455, while 450 is above the limit and stays. Zero stays zero. The
    // sign is ignored for the test, and the result keeps at most one decimal.
    if (v != 0 && std::fabs(v) <= 10) v *= 1000;
    return Short(static_cast<float>(RoundHalfEven(v, 1)));
}

// Null without a document, so callers test the result or fall back to fixed values.
VQGene* ProjectGene() {
    VQdezeDado* d = Document();
    return d ? d->Gene() : nullptr;
}

// Label and box in the next row of a grid.
void Row(QGridLayout* g, int row, int col, const QString& caption, QWidget* box) {
    // The buddy link lets a caption with an ampersand, such as "(&N) 名称", move the focus to its
    // box by keyboard.
    auto* l = new QLabel(caption);
    l->setBuddy(box);
    // A pair takes two columns, so a second pair in the same row starts at column 2. Callers
    // advance the row counter only with the last widget of a row.
    g->addWidget(l, row, col);
    g->addWidget(box, row, col + 1);
}

// Tab goes through the boxes in the order they are laid out.
void TabChain(std::initializer_list<QWidget*> order) {
    QWidget* before = nullptr;
    // Qt links widgets two at a time, so each one is chained to the one before it; the first has
    // no predecessor and is only remembered.
    for (QWidget* w : order) {
        if (before) QWidget::setTabOrder(before, w);
        before = w;
    }
}

template <class D>
D* ShowModeless(QWidget* owner, std::function<void()> closed) {
    // The callback is set before the dialog is shown, so a close right after showing already finds
    // it. The call returns at once with the dialog still open.
    auto* d = new D(owner);
    d->closed = std::move(closed);
    FitOnScreen(d, d->sizeHint(), owner);
    d->show();
    return d;
}

// The roof coefficients into the two boxes: the peak ones or, without
// peak mode, those of the roof wind force (rounded to 2 decimals).
void CoefShow(std::array<QLineEdit*, 2>& txtC, bool peak, float slope, int16_t canti) {
    // In peak mode the coefficients depend on the slope and on the project's category and height,
    // with 3 and 0 standing in when there is no project; the cantilever flag plays no part.
    // Without peak mode only slope and cantilever count.
    VQGene* g = ProjectGene();
    float minus = 0, plus = 0;
    if (peak) {
        const int16_t category = g ? g->WZoneSodoKubun() : int16_t{3};
        const float H = g ? g->EarthHei() : 0.0f;
        // The second argument picks the side: 0 gives the negative coefficient, 1 the positive
        // one.
        minus = RoofPeakWindCoef(slope, 0, category, H);
        plus = RoofPeakWindCoef(slope, 1, category, H);
    } else {
        minus = RoofWindCoefMinus(slope, canti);
        plus = RoofWindCoefPlus(slope, canti);
    }
    // Rounding affects the box text, and with it the case record taken from the box: 1.234 is
    // shown and recorded as 1.23.
    txtC[0]->setText(Short(static_cast<float>(RoundHalfEven(minus, 2))));
    txtC[1]->setText(Short(static_cast<float>(RoundHalfEven(plus, 2))));
}

}  // namespace

// ============================ roofs ============================

void RoofCaseDialog::SnowChecksMake() {
    chkSnow[0] = new QCheckBox("積雪荷重の長期・短期割合を考慮する", this);
    chkSnow[1] = new QCheckBox("屋根勾配低減を考慮する", this);
    chkSnow[0]->setObjectName("chkSnow0");
    chkSnow[1]->setObjectName("chkSnow1");
}

void RoofCaseDialog::PeakCheckMake() {
    chkPeak = new QCheckBox("局部風圧力", this);
    chkPeak->setObjectName("chkPeak");
}

QFrame* RoofCaseDialog::WoodFrame() {
    auto* woodFrame = new QFrame(this);
    woodFrame->setObjectName("fraWood");
    auto* wl = new QHBoxLayout(woodFrame);
    wl->setContentsMargins(0, 0, 0, 0);
    // Adding the combo box to this layout makes the frame its parent. The frame then stands for it
    // in the grid and carries the hover text; without margins it lines up with the other boxes.
    wl->addWidget(cmbWood);
    return woodFrame;
}

// The peak check and the wind pressure box must exist before this is called, as both get their
// hints here.
void RoofCaseDialog::RoofHoversSet(QPushButton* print) {
    HoverSet(chkPeak, [] { return QString(kPeakHint); });
    HoverFixed(print, "屋根面の局部風荷重を自動算定し計算結果をプレビューします。");
    HoverFixed(WindLoad, Q(std::string("屋根面の局部風荷重を ") + kAreaUnit +
                           " 単位で入力してください。0(零)のとき自動算定します。"));
}

void RoofCaseDialog::SnowChecksFollowProject() {
    VQdezeDado* doc = Document();
    // Without a document, or with the project's snow setting off, both checks are cleared before
    // they are disabled. A greyed check left on would still be read as 1 when the boxes are
    // written to the member.
    const bool snow = doc && doc->Snow35S() == 1;
    for (QCheckBox* c : chkSnow) {
        if (!snow) c->setChecked(false);
        c->setEnabled(snow);
    }
}

// Positions 13 to 15 mean the same in rafter and purlin records, which is why both dialogs can use
// this. The check comes first: a change of state runs its handler, which recomputes the
// coefficients, and the recorded ones must then overwrite them.
void RoofCaseDialog::PeakFieldsToBoxes(const std::vector<std::string>& f, size_t present) {
    if (present >= 13) CheckSet(chkPeak, f[13]);
    if (present > 14) txtC[0]->setText(Q(f[14]));
    if (present > 15) txtC[1]->setText(Q(f[15]));
}

// Refreshes coefficients and wind pressure together, so both follow the same peak mode. The
// pressure comes from the rafter member even when the purlin dialog calls this; the slope is
// passed in because the two dialogs find it in different places.
void RoofCaseDialog::WindShow(VQTaruki& rafters, float slope) {
    const bool peak = chkPeak->isChecked();
    CoefShow(txtC, peak, slope, chkCanti->isChecked() ? 1 : 0);
    WindLoad->setText(Num(peak ? rafters.PeakWindLoad() : rafters.WindLoad(), "0"));
}

// ============================ rafters ============================

frmTaruki::frmTaruki(QWidget* parent) : RoofCaseDialog(SecondaryKind::kRafter, parent) {
    // The name box, cantilever check, species list, case list and its buttons are already there
    // from the base class; the widgets special to rafters are added here.
    setObjectName("frmTaruki");
    setWindowTitle(" たる木 の設計 ");
    formHint_ = kChangeHint;
    TarukiSpan = Box("TarukiSpan", "1.365");
    RoofW = Box("RoofW", "62");
    TarukiPitch = Box("TarukiPitch", "450");
    Roofslope = Box("Roofslope", "3.0");
    txtSnowH = Box("txtSnowH");
    txtSnowW = Box("txtSnowW");
    SnowChecksMake();
    WindLoad = Box("WindLoad", "185");
    PeakCheckMake();
    txtC[0] = Box("txtC0", "185");
    txtC[1] = Box("txtC1", "185");
    TarukiBD[0] = Box("TarukiBD0", "38");
    TarukiBD[1] = Box("TarukiBD1", "89");
    // The three strengths are greyed and left out of the number boxes and the tab order below:
    // they follow the chosen species and are not typed in.
    TarukiFb = GreyBox(Box("TarukiFb", "75.0"));
    TarukiFs = GreyBox(Box("TarukiFs", "6.0"));
    TarukiE = GreyBox(Box("TarukiE", "70000"));
    TarukiPrint = Button("TarukiPrint", "たる木の設計 (&R)");
    MoyaEnd = Button("MoyaEnd", "終  了 (&X)");

    auto* g = new QGridLayout;
    int r = 0;
    Row(g, r++, 0, "名称", txtName);
    // The row counter stays put here and moves with the cantilever check, so both land in the same
    // row.
    Row(g, r, 0, "たる木ｽﾊﾟﾝ(m)", TarukiSpan);
    g->addWidget(chkCanti, r++, 2);
    Row(g, r++, 0, "屋根荷重", RoofW);
    Row(g, r++, 0, "たる木間隔", TarukiPitch);
    Row(g, r++, 0, "屋根勾配", Roofslope);
    Row(g, r, 0, " 積雪高さ", txtSnowH);
    Row(g, r++, 2, "単位重量", txtSnowW);
    g->addWidget(chkSnow[0], r++, 0, 1, 4);
    g->addWidget(chkSnow[1], r++, 0, 1, 4);
    Row(g, r, 0, "速度圧", WindLoad);
    g->addWidget(chkPeak, r++, 2);
    Row(g, r, 0, "負風力係数", txtC[0]);
    Row(g, r++, 2, "正風力係数", txtC[1]);
    QFrame* woodFrame = WoodFrame();
    Row(g, r++, 0, "使用材料", woodFrame);
    Row(g, r, 0, "B x D", TarukiBD[0]);
    g->addWidget(TarukiBD[1], r++, 2);
    Row(g, r, 0, "Fb", TarukiFb);
    Row(g, r++, 2, "Fs", TarukiFs);
    Row(g, r++, 0, "ﾔﾝｸﾞ係数", TarukiE);
    FrameAssemble(g, TarukiPrint, MoyaEnd);

    NumberBoxes({TarukiSpan, RoofW, TarukiPitch, Roofslope, txtSnowH, txtSnowW, WindLoad, txtC[0],
                 txtC[1], TarukiBD[0], TarukiBD[1]});
    TabChain({txtName, TarukiSpan, chkCanti, RoofW, TarukiPitch, Roofslope, txtSnowH, txtSnowW,
              chkSnow[0], chkSnow[1], WindLoad, chkPeak, txtC[0], txtC[1], cmbWood, TarukiBD[0],
              TarukiBD[1], lstAdd, cmdAddData[0], cmdAddData[1], cmdAddData[2], TarukiPrint,
              MoyaEnd});
    // The toggled signal also fires when code changes the check, so loading a case with another
    // state recomputes the coefficients just as a click does.
    connect(chkPeak, &QCheckBox::toggled, this, [this] { chkPeak_Click(); });
    connect(chkCanti, &QCheckBox::toggled, this, [this] { chkCanti_Click(); });
    // Fires when the user leaves the box or presses Enter, not on setText; a slope loaded by code
    // does not start a recalculation by itself.
    connect(Roofslope, &QLineEdit::editingFinished, this, [this] { TarukiWindCoefSet(); });
    connect(TarukiPrint, &QPushButton::clicked, this, [this] { TarukiPrint_Click(); });
    connect(MoyaEnd, &QPushButton::clicked, this, [this] { close(); });

    RoofHoversSet(TarukiPrint);
    HoverFixed(woodFrame, Q(std::string("垂木の使用材料を選択してください。") + kCrLf + kStrengthLine));
    HoverFixed(Roofslope, "屋根勾配を 寸勾配単位で入力してください。");
    HoverFixed(RoofW, Q(std::string("屋根荷重を ") + kAreaUnit + " 単位で入力してください。"));
    HoverFixed(TarukiBD[0], "たる木断面を mm単位で入力してください。");
    HoverFixed(TarukiBD[1], "たる木断面を mm単位で入力してください。");
    StrengthBoxesSet(TarukiFb, TarukiFs, TarukiE, "ﾔﾝｸﾞ係数。( ");
    HoverFixed(TarukiPitch, "たる木間隔を mm単位で入力してください。");
    HoverFixed(txtName, "検討ｹｰｽの名称を入力してください。");
    HoverFixed(TarukiSpan, "たる木水平スパンを m単位で入力してください。");

    // Must come before the load, which derives the default span and spacing from the module. With
    // 0 both defaults would come out as 0.
    if (VQGene* gene = ProjectGene(); gene && gene->Module() == 0) gene->Module(0.91f);
    // The copy has to be taken before the two loads below, or the close would put back values
    // already touched by loading.
    KeepAsOpened(Taruki());
    GetTarukiCls();
    LoadCommon();
    // Comes last because the load sets the snow checks from the member; the project's setting has
    // the final word.
    SnowChecksFollowProject();
}

frmTaruki* frmTaruki::Show(QWidget* owner, std::function<void()> closed) {
    return ShowModeless<frmTaruki>(owner, std::move(closed));
}

zel::VQTaruki* frmTaruki::Taruki() const {
    VQdezeDado* d = Document();
    return d ? d->Taruki() : nullptr;
}

SecondaryMemberData* frmTaruki::Member() const { return Taruki(); }

// Fills the boxes from the member and leaves them at their initial texts when there is none. Name,
// wind pressure, coefficients and snow values are not set here; they come with a case record.
void frmTaruki::GetTarukiCls() {
    zel::VQTaruki* t = Taruki();
    if (!t) return;
    t->GetTarukiMaterial();
    const float module = ProjectGene() ? ProjectGene()->Module() : 0.91f;
    const float span = t->Span(), pit = t->Pit();
    // A span of 0 means none is set yet: with a module of 0.91 the box shows 1.5 x 0.91 = 1.365.
    TarukiSpan->setText(Num(span != 0 ? span : 1.5 * module, "0.000"));
    // The default is in metres, 0.91 / 2 = 0.455, and is shown as 455. SetTarukiCls writes the box
    // back in millimetres, so the member may hold either unit and the conversion copes with both.
    TarukiPitch->setText(PitchInMm(pit != 0 ? pit : module / 2));
    Roofslope->setText(Num(t->Yanekoubai(), "0.0"));
    RoofW->setText(Num(t->RoofWeight(), "0"));
    TarukiBD[0]->setText(Short(t->BDb()));
    TarukiBD[1]->setText(Short(t->BDd()));
    chkSnow[0]->setChecked(t->SnowCheck() == 1);
    chkSnow[1]->setChecked(t->KoubaiCheck() == 1);
}

// Hands the box values to the member before a print. The name, wind pressure, coefficients, snow
// values and the cantilever and peak checks are not passed here; they travel in the case record.
void frmTaruki::SetTarukiCls() {
    zel::VQTaruki* t = Taruki();
    if (!t) return;
    t->Span(static_cast<float>(Val(Text(TarukiSpan))));
    t->Pit(static_cast<float>(Val(Text(TarukiPitch))));
    t->Yanekoubai(static_cast<float>(Val(Text(Roofslope))));
    // Rounded to a whole number, with halves going to the even side: 62.5 becomes 62 and 63.5
    // becomes 64.
    t->RoofWeight(static_cast<float>(RoundHalfEven(Val(Text(RoofW)), 0)));
    t->Material(SpeciesName());
    t->BDb(static_cast<float>(Val(Text(TarukiBD[0]))));
    t->BDd(static_cast<float>(Val(Text(TarukiBD[1]))));
    t->SnowCheck(chkSnow[0]->isChecked() ? 1 : 0);
    t->KoubaiCheck(chkSnow[1]->isChecked() ? 1 : 0);
}

// The order is the record layout that FieldsToBoxes reads back by index, so a change here needs
// the same change there. Snow unit weight (9) comes before snow height (10), the reverse of the
// layout on screen.
std::vector<std::string> frmTaruki::BoxFields() const {
    return {Text(txtName),     Text(TarukiSpan),  Text(TarukiPitch), Text(RoofW),
            Text(WindLoad),    Text(TarukiBD[0]), Text(TarukiBD[1]), SpeciesRow(),
            SpeciesName(),     Text(txtSnowW),    Text(txtSnowH),    Text(Roofslope),
            Checked(chkCanti), Checked(chkPeak),  Text(txtC[0]),     Text(txtC[1])};
}

void frmTaruki::FieldsToBoxes(const std::vector<std::string>& f, size_t present) {
    // The two null entries hold the places of species row and species name (7 and 8), keeping the
    // later boxes at their record positions. Boxes beyond the fields present keep their text.
    QLineEdit* boxes[] = {txtName,     TarukiSpan,  TarukiPitch, RoofW, WindLoad, TarukiBD[0],
                          TarukiBD[1], nullptr,     nullptr,     txtSnowW, txtSnowH, Roofslope};
    for (size_t i = 0; i < std::size(boxes); ++i)
        if (boxes[i] && i < present) boxes[i]->setText(Q(f[i]));
    // The loop has put in the recorded text as it stands; a spacing recorded as 0.455 is now
    // rewritten as 455. An empty field is left empty instead of turning into 0.
    if (present > 2 && !f[2].empty()) TarukiPitch->setText(PitchInMm(Val(f[2])));
    // Set after the slope box, since a change runs the handler, which reads the slope from there.
    // The recorded coefficients follow in the next call and replace what the handler computed.
    if (present > 12) CheckSet(chkCanti, f[12]);
    PeakFieldsToBoxes(f, present);
}

// Takes the slope from the box, not the member, so an edited slope counts before it is stored.
void frmTaruki::TarukiWindCoefSet() {
    zel::VQTaruki* t = Taruki();
    if (!t) return;
    WindShow(*t, static_cast<float>(Val(Text(Roofslope))));
}

void frmTaruki::chkPeak_Click() { TarukiWindCoefSet(); }
void frmTaruki::chkCanti_Click() { TarukiWindCoefSet(); }

void frmTaruki::TarukiPrint_Click() {
    zel::VQTaruki* t = Taruki();
    if (!t) return;
    BusyCursor hourglass;
    ErrJobStart();
    // The boxes go to the member first, as PrintOut works on the member.
    CalculatingRun([&] {
        SetTarukiCls();
        t->PrintOut(-1, static_cast<intptr_t>(winId()), "");
    });
    // Shows the wind pressure the member holds after the run, replacing what was in the box.
    WindLoad->setText(Num(t->WindLoad(), "0"));
    ErrJobEnd();
}

// ============================ purlins ============================

frmMoya::frmMoya(QWidget* parent) : RoofCaseDialog(SecondaryKind::kPurlin, parent) {
    setObjectName("frmMoya");
    setWindowTitle(" 母屋の設計");
    formHint_ = kChangeHint;
    MoyaSpan = Box("MoyaSpan");
    RoofW = Box("RoofW");
    txtTarukiSpan = Box("txtTarukiSpan");
    txtSnowH = Box("txtSnowH");
    txtSnowW = Box("txtSnowW");
    WindLoad = Box("WindLoad");
    txtWH = Box("txtWH");
    // Made by hand instead of through Row, because the label must be reachable later to be hidden
    // along with its box.
    lblWH = new QLabel("風圧検討高 (&H)", this);
    lblWH->setBuddy(txtWH);
    PeakCheckMake();
    txtC[0] = Box("txtC0", "185");
    txtC[1] = Box("txtC1", "185");
    SnowChecksMake();
    MoyaB = Box("MoyaB");
    MoyaD = Box("MoyaD");
    MoyaFb = GreyBox(Box("MoyaFb"));
    MoyaFs = GreyBox(Box("MoyaFs"));
    MoyaE = GreyBox(Box("MoyaE"));
    MoyaPrint = Button("MoyaPrint", "母屋の設計 (&R)");
    MoyaEnd = Button("MoyaEnd", "終  了 (&X)");

    auto* g = new QGridLayout;
    int r = 0;
    Row(g, r++, 0, "(&N) 名称", txtName);
    Row(g, r, 0, "(&L) 母屋ｽﾊﾟﾝ", MoyaSpan);
    g->addWidget(chkCanti, r++, 2);
    Row(g, r++, 0, "(&Y) 屋根荷重", RoofW);
    Row(g, r++, 0, "垂木ｽﾊﾟﾝ(&T)          (m)", txtTarukiSpan);
    Row(g, r, 0, "(&S) 積雪高さ", txtSnowH);
    Row(g, r++, 2, "単位重量", txtSnowW);
    g->addWidget(chkSnow[0], r++, 0, 1, 4);
    g->addWidget(chkSnow[1], r++, 0, 1, 4);
    Row(g, r, 0, "(&W) 速度圧", WindLoad);
    g->addWidget(chkPeak, r++, 2);
    g->addWidget(lblWH, r, 0);
    g->addWidget(txtWH, r++, 1);
    Row(g, r, 0, "負風力係数", txtC[0]);
    Row(g, r++, 2, "正風力係数", txtC[1]);
    QFrame* woodFrame = WoodFrame();
    Row(g, r++, 0, "使用材料(&M)", woodFrame);
    Row(g, r, 0, "BxD  (&D)", MoyaB);
    Row(g, r++, 2, "x", MoyaD);
    Row(g, r, 0, "Fb", MoyaFb);
    Row(g, r++, 2, "Fs", MoyaFs);
    Row(g, r++, 0, "ﾔﾝｸﾞ係数", MoyaE);
    FrameAssemble(g, MoyaPrint, MoyaEnd);

    NumberBoxes({MoyaSpan, RoofW, txtTarukiSpan, txtSnowH, txtSnowW, WindLoad, txtWH, txtC[0],
                 txtC[1], MoyaB, MoyaD});
    TabChain({txtName, MoyaSpan, chkCanti, RoofW, txtTarukiSpan, txtSnowH, txtSnowW, chkSnow[0],
              chkSnow[1], WindLoad, chkPeak, txtWH, txtC[0], txtC[1], cmbWood, MoyaB, MoyaD,
              lstAdd, cmdAddData[0], cmdAddData[1], cmdAddData[2], MoyaPrint, MoyaEnd});
    // No slope box is connected here: the purlins take the slope from the rafter member, so only
    // the two checks start a recalculation.
    connect(chkPeak, &QCheckBox::toggled, this, [this] { chkPeak_Click(); });
    connect(chkCanti, &QCheckBox::toggled, this, [this] { MoyaWindCoefSet(); });
    connect(MoyaPrint, &QPushButton::clicked, this, [this] { MoyaPrint_Click(); });
    connect(MoyaEnd, &QPushButton::clicked, this, [this] { close(); });

    RoofHoversSet(MoyaPrint);
    HoverFixed(woodFrame, Q(std::string("使用材料を選択してください。") + kCrLf + kStrengthLine));
    HoverFixed(RoofW, Q(std::string("屋根固定荷重を ") + kAreaUnit + " 単位で入力してください。"));
    StrengthBoxesSet(MoyaFb, MoyaFs, MoyaE, "ﾔﾝｸﾞ係数。 ( ");
    HoverFixed(MoyaB, "部材巾寸法を mm単位で入力してください。巾 ");
    HoverFixed(MoyaSpan, "母屋のスパンを m単位で入力してください。");
    HoverFixed(txtName, "検討ｹｰｽの名称を入力してください。");
    HoverFixed(txtTarukiSpan, "母屋の受ける荷重巾を m単位で入力してください。");

    KeepAsOpened(Moya());
    GetMoyaCls();
    // Hidden explicitly, so showing the dialog does not bring them back. The box still lives and
    // carries field 12 of the case record.
    lblWH->hide();
    txtWH->hide();
    LoadCommon();
    SnowChecksFollowProject();
}

frmMoya* frmMoya::Show(QWidget* owner, std::function<void()> closed) {
    return ShowModeless<frmMoya>(owner, std::move(closed));
}

zel::VQMoya* frmMoya::Moya() const {
    VQdezeDado* d = Document();
    return d ? d->VQMoya() : nullptr;
}

SecondaryMemberData* frmMoya::Member() const { return Moya(); }

void frmMoya::GetMoyaCls() {
    zel::VQMoya* m = Moya();
    if (!m) return;
    m->GetMoyaMaterial();
    MoyaSpan->setText(Num(m->Span(), "0.000"));
    RoofW->setText(Num(m->RoofWeight(), "0"));
    WindLoad->setText(Num(m->WindLoad(), "0"));
    txtTarukiSpan->setText(Num(m->TarukiSpan(), "0.000"));
    MoyaB->setText(Short(m->BDb()));
    MoyaD->setText(Short(m->BDd()));
    // Snow height and unit weight belong to the project, not to the purlin member. A case loaded
    // afterwards can replace both texts.
    if (VQGene* g = ProjectGene()) {
        txtSnowH->setText(Short(g->SnowHeight()));
        txtSnowW->setText(Short(g->SnowUnitWeight()));
    }
    chkSnow[0]->setChecked(m->SnowCheck() == 1);
    chkSnow[1]->setChecked(m->KoubaiCheck() == 1);
}

void frmMoya::SetMoyaCls() {
    zel::VQMoya* m = Moya();
    if (!m) return;
    m->Span(static_cast<float>(Val(Text(MoyaSpan))));
    m->RoofWeight(static_cast<float>(Val(Text(RoofW))));
    m->TarukiSpan(static_cast<float>(Val(Text(txtTarukiSpan))));
    m->BDb(static_cast<float>(Val(Text(MoyaB))));
    m->BDd(static_cast<float>(Val(Text(MoyaD))));
    m->Material(SpeciesName());
    m->SnowCheck(chkSnow[0]->isChecked() ? 1 : 0);
    m->KoubaiCheck(chkSnow[1]->isChecked() ? 1 : 0);
    // Writes the snow values back to the project, where they apply beyond this dialog. The copy
    // kept at opening covers just the purlin member and does not undo this.
    if (VQGene* g = ProjectGene()) {
        g->SnowHeight(static_cast<float>(Val(Text(txtSnowH))));
        g->SnowUnitWeight(static_cast<float>(Val(Text(txtSnowW))));
    }
}

// Up to field 8 the layout runs like the rafter record, with the rafter span in place of the
// spacing. From 9 to 12 it differs (cantilever, snow unit weight, snow height, height for wind),
// and from 13 on both agree again.
std::vector<std::string> frmMoya::BoxFields() const {
    return {Text(txtName),   Text(MoyaSpan),  Text(txtTarukiSpan), Text(RoofW),
            Text(WindLoad),  Text(MoyaB),     Text(MoyaD),         SpeciesRow(),
            SpeciesName(),   Checked(chkCanti), Text(txtSnowW),    Text(txtSnowH),
            Text(txtWH),     Checked(chkPeak), Text(txtC[0]),      Text(txtC[1])};
}

void frmMoya::FieldsToBoxes(const std::vector<std::string>& f, size_t present) {
    // Covers fields 0 to 6. The species fields 7 and 8 have no text box here, and the remaining
    // ones are handled singly below.
    QLineEdit* boxes[] = {txtName, MoyaSpan, txtTarukiSpan, RoofW, WindLoad, MoyaB, MoyaD};
    for (size_t i = 0; i < std::size(boxes); ++i)
        if (i < present) boxes[i]->setText(Q(f[i]));
    if (present > 9) CheckSet(chkCanti, f[9]);
    if (present > 10) txtSnowW->setText(Q(f[10]));
    if (present > 11) txtSnowH->setText(Q(f[11]));
    if (present > 12) {
        VQGene* g = ProjectGene();
        // A recorded height of 0 is replaced by the project's own, so with 7.5 in the project the
        // box reads 7.500. Without a project the recorded text stays.
        txtWH->setText(Val(f[12]) == 0 && g ? Num(g->EarthHei(), "0.000") : Q(f[12]));
    }
    PeakFieldsToBoxes(f, present);
}

// Does nothing without a rafter member, leaving coefficients and wind pressure as they are.
void frmMoya::MoyaWindCoefSet() {
    VQdezeDado* d = Document();
    zel::VQTaruki* t = d ? d->Taruki() : nullptr;
    if (!t) return;
    // The slope of the rafters: purlins have none of their own.
    WindShow(*t, t->Yanekoubai());
}

void frmMoya::chkPeak_Click() { MoyaWindCoefSet(); }

void frmMoya::MoyaPrint_Click() {
    zel::VQMoya* m = Moya();
    if (!m) return;
    BusyCursor hourglass;
    // Marks the member as used, so that the close keeps what SetMoyaCls writes below instead of
    // restoring the copy from the opening.
    Acted();
    ErrJobStart();
    SetMoyaCls();
    m->PrintOut(-1, static_cast<intptr_t>(winId()), "");
    WindLoad->setText(Num(m->WindLoad(), "0"));
    ErrJobEnd();
}

// ============================ floor joists ============================

frmNeda::frmNeda(QWidget* parent) : SecondaryCaseDialog(SecondaryKind::kJoist, parent) {
    setObjectName("frmNeda");
    setWindowTitle("根太の設計");
    txtSpan = Box("txtSpan", "2.00");
    txtWeit = Box("txtWeit");
    txtPit = Box("txtPit", "500");
    txtBDb = Box("txtBDb", "38");
    txtBDd = Box("txtBDd", "137");
    Fb = GreyBox(Box("Fb"));
    Fs = GreyBox(Box("Fs"));
    Ae = GreyBox(Box("Ae"));
    const char* kinds[] = {"長期 G+LL", "長期 G+LL+S", "短期 G+LL+S"};
    auto* frame = new QGroupBox("荷重の種別", this);
    auto* fl = new QVBoxLayout(frame);
    // The buttons share one parent, so Qt lets just one of them be checked at a time. Their index
    // is what the case record stores as the load kind.
    for (size_t i = 0; i < optLL.size(); ++i) {
        optLL[i] = new QRadioButton(kinds[i], frame);
        optLL[i]->setObjectName(QString("optLL%1").arg(i));
        fl->addWidget(optLL[i]);
    }
    // The first kind is the starting choice, matching the "0" that BoxFields falls back on.
    optLL[0]->setChecked(true);
    Command1 = Button("Command1", "ﾌﾟﾚﾋﾞｭｰ (&R)");
    Command2 = Button("Command2", "終  了 (&X)");
    // The species list goes into the grid without a frame of its own here, so its hint is a plain
    // tooltip on the list.
    cmbWood->setToolTip(Q(std::string("根太の使用材料を選択してください。") + kCrLf + kStrengthLine));

    auto* g = new QGridLayout;
    int r = 0;
    Row(g, r++, 0, "名称", txtName);
    Row(g, r, 0, "ｽﾊﾟﾝ(m)", txtSpan);
    g->addWidget(chkCanti, r++, 2);
    Row(g, r++, 0, "単位床荷重", txtWeit);
    Row(g, r++, 0, "間 隔 (mm)", txtPit);
    Row(g, r++, 0, "使用材料", cmbWood);
    Row(g, r, 0, "B  (mm)", txtBDb);
    Row(g, r++, 2, "D  (mm)", txtBDd);
    Row(g, r, 0, "Fb ", Fb);
    Row(g, r++, 2, "Fs", Fs);
    Row(g, r++, 0, "E ", Ae);
    g->addWidget(frame, r++, 0, 1, 4);
    FrameAssemble(g, Command1, Command2);

    NumberBoxes({txtSpan, txtWeit, txtPit, txtBDb, txtBDd});
    TabChain({txtName, txtSpan, chkCanti, txtWeit, txtPit, cmbWood, txtBDb, txtBDd, optLL[0],
              optLL[1], optLL[2], lstAdd, cmdAddData[0], cmdAddData[1], cmdAddData[2], Command1,
              Command2});
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { close(); });

    StrengthBoxesSet(Fb, Fs, Ae, "ﾔﾝｸﾞ係数。( ");
    HoverFixed(Command1, "検討結果を印刷プレビュー表示します。");
    HoverFixed(txtBDb, "根太断面の巾を mm単位で入力してください。");
    HoverFixed(txtBDd, "根太断面の高さを mm単位で入力してください。");
    HoverFixed(txtPit, "根太間隔を mm単位で入力してください。");
    HoverFixed(txtName, "検討ｹｰｽの名称を入力してください。");
    HoverFixed(txtSpan, "根太スパンを m単位で入力してください。");
    HoverFixed(txtWeit, Q(std::string("根太設計荷重を ") + kAreaUnit + " 単位で入力してください。"));

    // As in the other dialogs, the copy precedes the loads. There are no snow or wind settings to
    // bring in line afterwards.
    KeepAsOpened(Neda());
    GetNedaCls();
    LoadCommon();
}

frmNeda* frmNeda::Show(QWidget* owner, std::function<void()> closed) {
    return ShowModeless<frmNeda>(owner, std::move(closed));
}

zel::VQNeda* frmNeda::Neda() const {
    VQdezeDado* d = Document();
    return d ? d->Neda() : nullptr;
}

SecondaryMemberData* frmNeda::Member() const { return Neda(); }

void frmNeda::GetNedaCls() {
    zel::VQNeda* n = Neda();
    if (!n) return;
    n->GetNedaMaterial();
    txtBDb->setText(Short(n->BDb()));
    txtBDd->setText(Short(n->BDd()));
    txtSpan->setText(Num(n->Span(), "0.000"));
    // The joist member keeps its spacing in metres, so 0.5 is shown as 500; no guess at the unit
    // is made as for rafters.
    txtPit->setText(Num(n->Pit() * 1000.0, "0"));
    txtWeit->setText(Num(n->Weight(), "0"));
}

std::vector<std::string> frmNeda::BoxFields() const {
    // Stores the index of the checked load kind as text, "0" if none is checked. It is the last of
    // ten fields, behind the cantilever check at 8.
    std::string kind = "0";
    for (size_t i = 0; i < optLL.size(); ++i)
        if (optLL[i]->isChecked()) kind = std::to_string(i);
    return {Text(txtName), Text(txtSpan), Text(txtPit), Text(txtWeit),     Text(txtBDb),
            Text(txtBDd),  SpeciesRow(),  SpeciesName(), Checked(chkCanti), kind};
}

void frmNeda::FieldsToBoxes(const std::vector<std::string>& f, size_t present) {
    QLineEdit* boxes[] = {txtName, txtSpan, txtPit, txtWeit, txtBDb, txtBDd};
    // Fields 0 to 5 go straight into the boxes, the spacing as recorded. Fields 6 and 7 name the
    // species and are not used here.
    for (size_t i = 0; i < std::size(boxes); ++i)
        if (i < present) boxes[i]->setText(Q(f[i]));
    if (present > 8) CheckSet(chkCanti, f[8]);
    // Held between 0 and 2 before the cast, so the index stays within the three buttons: a
    // recorded 5 picks the last one, -1 the first.
    const auto kind = static_cast<size_t>(std::clamp(Val(f[9]), 0.0, 2.0));
    optLL[kind]->setChecked(true);
}

// Previews what the member already holds. The boxes are not handed over here, unlike in the rafter
// and purlin prints, so an edit that is still just in a box does not show up.
void frmNeda::Command1_Click() {
    zel::VQNeda* n = Neda();
    if (!n) return;
    BusyCursor hourglass;
    ErrJobStart();
    CalculatingRun([&] { n->PrintOut(-1, static_cast<intptr_t>(winId()), ""); });
    ErrJobEnd();
}

}  // namespace zel
