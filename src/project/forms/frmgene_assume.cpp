// Tabs 5 (beam-table files), 7 and 8 of the general-items dialog:
// specification lists, eccentricity, hardware, performance grades, unit
// weights.
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "common/apptype.h"
#include "common/datatag.h"
#include "common/numrules.h"
#include "common/progfolder.h"
#include "document/gene_document.h"
#include "document/vqdezedado.h"
#include "platform/platform.h"
#include "platform/qt/boxchecks.h"
#include "platform/qt/qt_platform.h"
#include "project/design_rules.h"
#include "project/editor_hooks.h"
#include "project/forms/frmgene.h"
#include "project/forms/frmweight.h"
#include "project/gene_cover.h"
#include "project/vqgene.h"
#include "walls/vqejiku.h"

namespace zel {

namespace {

// Builds and runs three parts of the dialog: the beam-table file row, the page of specification
// lists, eccentricity, hardware and grades, and the page that leads to the weight editor. The
// builders have to run before AssumeLoad and SpecCountsShow, because those use the widgets without
// testing them for null. Edits to the file name, the hardware box, the betas and the grades go
// straight into the open document when a field is left or a button clicked. The eccentricity boxes
// and their limit are only loaded and checked by these methods. The list editors and the
// beam-table editor are reached through hooks that may be unset, and the counts are read again
// after a list editor returns.
constexpr const char* kClearHelp =
    "現在の仕様を削除して登録仕様ﾌｧｲﾙ（なければｻﾝﾌﾟﾙ仕様ﾌｧｲﾙ）を再読込みします。";
constexpr const char* kEditHelp = "編集ﾌｫｰﾑで編集後ﾌﾟﾛｼﾞｪｸﾄ保存で終了ください";

// Does no checking of its own; the caller tests the text first.
float Num(const QLineEdit* box) { return static_cast<float>(Val(FromQ(box->text()))); }

}  // namespace

// Fills slot 0 of cmdFileNew, while BuildAssumeTab fills slots 1 to 4. The row goes into a layout
// handed in by the caller, so it shares its page with other controls.
void frmGene::BuildGirdFileRow(QWidget* page, QVBoxLayout* box) {
    auto* files = new QHBoxLayout;
    txtFile = new QLineEdit(page);
    CommaKeyRefuse(txtFile);
    // The name is stored as typed and the check returns true in every case, so this field does not
    // hold the focus, even when there is no open document to store into.
    LeaveCheckInstall(txtFile, [this] {
        if (VQGene* g = Gene()) g->GirdFile(FromQ(txtFile->text()));
        return true;
    });
    cmdFileOpen = new QPushButton("...", page);
    cmdFileOpen->setMaximumWidth(40);
    cmdFileNew[0] = new QPushButton("新規作成", page);
    files->addWidget(new QLabel("梁許容荷重表", page));
    files->addWidget(txtFile, 1);
    files->addWidget(cmdFileOpen);
    files->addWidget(cmdFileNew[0]);
    box->addLayout(files);
    connect(cmdFileOpen, &QPushButton::clicked, this, [this] { cmdFileOpen_Click(); });
    connect(cmdFileNew[0], &QPushButton::clicked, this, [this] { cmdFileNew_Click(0); });
    HelpSet(cmdFileNew[0], "新規に作成する。");
    HelpSet(cmdFileOpen, "ﾌｧｲﾙ選択ﾀﾞｲｱﾛｸﾞを開きます。");
    HelpSet(txtFile, "梁許容荷重表のﾌｧｲﾙ名を入力ください。");
}

QWidget* frmGene::BuildAssumeTab() {
    auto* page = new QWidget;
    auto* grid = new QGridLayout(page);

    // One row of a specification list. The index is the list number that the click handlers, the
    // count labels and the hooks share, and it is independent of the grid row: list 3 sits on row
    // 1, list 2 in the other group box. The handlers capture it by value because they outlive this
    // call.
    auto listRow = [this](QGridLayout* g, int row, int index, const char* caption) {
        cmdFileNew[index] = new QPushButton(caption, g->parentWidget());
        lblSiyouCount[index] = new QLabel("登録:0", g->parentWidget());
        cmdClear[index] = new QPushButton("削除", g->parentWidget());
        g->addWidget(cmdFileNew[index], row, 0);
        g->addWidget(lblSiyouCount[index], row, 1);
        g->addWidget(cmdClear[index], row, 2);
        connect(cmdFileNew[index], &QPushButton::clicked, this,
                [this, index] { cmdFileNew_Click(index); });
        connect(cmdClear[index], &QPushButton::clicked, this,
                [this, index] { cmdClear_Click(index); });
        HelpSet(cmdFileNew[index], kEditHelp);
        HelpSet(cmdClear[index], kClearHelp);
    };

    auto* walls = new QGroupBox("耐力壁 と　地震力・風圧力の偏芯　(&W)", page);
    auto* w = new QGridLayout(walls);
    listRow(w, 0, 1, "耐力壁仕様編集 (&B)");
    listRow(w, 1, 3, "準耐力壁仕様編集 (&L)");
    listRow(w, 2, 4, "水平構面仕様編集 (&H)");
    const char* hensin[] = {"地震力時の偏芯を考慮", "風圧力時の偏芯を考慮", "令46も考慮",
                            "令46も考慮"};
    // Seismic boxes go left and wind boxes right: 0 and 1 land on row 3, 2 and 3 on row 4. The
    // left ones span two columns, so the right ones start at column 2.
    for (int i = 0; i < 4; ++i) {
        chkHensin[i] = new QCheckBox(hensin[i], walls);
        w->addWidget(chkHensin[i], 3 + i / 2, (i % 2) * 2, 1, i % 2 ? 1 : 2);
    }
    lblNejire = new QLabel("偏芯率判定基準", walls);
    // This text stays only until AssumeLoad replaces it, which happens just in the editions that
    // show the field.
    txtNejire = new QLineEdit("0.15", walls);
    txtNejire->setMaximumWidth(80);
    txtNejire->setAlignment(Qt::AlignRight);
    SelectAllOnFocus(txtNejire);
    w->addWidget(lblNejire, 5, 0);
    w->addWidget(txtNejire, 5, 1);
    LeaveSet(txtNejire, [this] { return txtNejire_Validate(); });
    grid->addWidget(walls, 0, 0);

    auto* hard = new QGroupBox(
        "引き抜き金物 (&N)     金物自動選定以外は、規準Bでのみ有効。規準Aでは無視します。", page);
    auto* h = new QGridLayout(hard);
    listRow(h, 0, 2, "金物仕様編集 (&K)");
    chkKanamono = new QCheckBox("金物自動選定", hard);
    // Uses clicked, which setChecked does not emit, so loading the box in AssumeLoad does not
    // write back to the document.
    connect(chkKanamono, &QCheckBox::clicked, this, [this] {
        if (VQGene* g = Gene()) g->KanamonoCheck(chkKanamono->isChecked() ? 1 : 0);
    });
    h->addWidget(chkKanamono, 1, 0);
    const char* betas[] = {"その他柱 β", "出隅柱 β", "独立耐力壁β"};
    // Same values that AssumeLoad puts in place of a zero beta; keep the two in step.
    const char* defaults[] = {"0.5", "0.8", "1.0"};
    const char* help[] = {"内部耐力壁βを入力してください。", "端部耐力壁βを入力してください。",
                          "独立耐力壁βを入力してください。"};
    for (int i = 0; i < 3; ++i) {
        txtKanamonoB[i] = new QLineEdit(defaults[i], hard);
        txtKanamonoB[i]->setMaximumWidth(80);
        txtKanamonoB[i]->setAlignment(Qt::AlignRight);
        SelectAllOnFocus(txtKanamonoB[i]);
        h->addWidget(new QLabel(betas[i], hard), 2 + i, 0);
        h->addWidget(txtKanamonoB[i], 2 + i, 1);
        LeaveSet(txtKanamonoB[i], [this, i] { return txtKanamonoB_Validate(i); });
        HelpSet(txtKanamonoB[i], help[i]);
    }
    HelpSet(chkKanamono, "金物を自動選定するときﾁｪｯｸﾏｰｸを付けてください。");
    HelpSet(chkHensin[0], "地震力の検討で偏芯率を考慮するときﾁｪｯｸﾏｰｸを付けてください。");
    HelpSet(chkHensin[1], "風圧力の検討で偏芯率を考慮するときﾁｪｯｸﾏｰｸを付けてください。");
    grid->addWidget(hard, 0, 1);

    const char* frames[] = {"耐震等級（構造躯体の倒壊等防止）", "耐震等級（構造躯体の損傷防止）",
                            "耐風等級（構造躯体の倒壊等防止及び損傷防止）",
                            "耐積雪等級（構造躯体の倒壊等防止及び損傷防止）"};
    auto* grades = new QGridLayout;
    for (int f = 0; f < 4; ++f) {
        fraHin[f] = new QGroupBox(frames[f], page);
        auto* row = new QHBoxLayout(fraHin[f]);
        optHin[f] = new QButtonGroup(fraHin[f]);
        // The seismic frames have three grades, the wind and snow frames two.
        const int n = f < 2 ? 3 : 2;
        for (int i = 0; i < n; ++i) {
            auto* opt =
                new QRadioButton(QString(f < 2 ? "等級%1" : "等級 %1").arg(i + 1), fraHin[f]);
            // The button id is the grade minus one: optHin_Click adds one to it and AssumeLoad
            // subtracts one.
            optHin[f]->addButton(opt, i);
            row->addWidget(opt);
        }
        connect(optHin[f], &QButtonGroup::idClicked, this,
                [this, f](int i) { optHin_Click(f, i); });
        grades->addWidget(fraHin[f], f / 2, f % 2);
    }
    grid->addLayout(grades, 1, 0, 1, 2);
    grid->setRowStretch(2, 1);
    HelpClear(page);
    HelpClear(walls);
    HelpClear(hard);
    setTabOrder(chkHensin[0], chkHensin[1]);
    setTabOrder(chkHensin[1], chkHensin[2]);
    setTabOrder(chkHensin[2], chkHensin[3]);
    setTabOrder(chkHensin[3], txtNejire);
    return page;
}

QWidget* frmGene::BuildWeightTab() {
    auto* page = new QWidget;
    auto* box = new QVBoxLayout(page);
    fraWeight = new QGroupBox("VEDODIZA・VIVOZORUD 仕上げ荷重", page);
    auto* f = new QVBoxLayout(fraWeight);
    cmdWeight = new QPushButton("重量設定編集", fraWeight);
    connect(cmdWeight, &QPushButton::clicked, this, [this] { cmdWeight_Click(); });
    auto* note = new QLabel(
        "新規入力の重量ﾌﾟﾛﾊﾟﾃｲの初期値として反映します。屋根種別の変更などの場合重量ﾌﾟﾛﾊﾟﾃｲを再設定"
        "ください。",
        fraWeight);
    // Without wrapping, the label would ask for the width of its whole text on one line and
    // stretch the page.
    note->setWordWrap(true);
    f->addWidget(cmdWeight, 0, Qt::AlignLeft);
    f->addWidget(note);
    box->addWidget(fraWeight);
    box->addStretch();
    return page;
}

// Tab 5 file, tab 7 values of the loading.
void frmGene::AssumeLoad() {
    VQdezeDado* doc = Doc();
    VQGene* g = Gene();
    if (!doc || !g) return;
    for (int i = 0; i < 4; ++i)
        chkHensin[i]->setChecked(doc->CalcCondition_Hensin(static_cast<int16_t>(i)) != 0);
    const bool wallEdition = CurrentAppType == 1 || CurrentAppType == 3;
    lblNejire->setVisible(wallEdition);
    txtNejire->setVisible(wallEdition);
    // A stored 0 counts as not set and shows as 0.3. Only the box gets that value; the document
    // keeps its 0, unlike the betas below.
    if (wallEdition)
        txtNejire->setText(ToQ(ShortestText(g->NejireValue() == 0 ? 0.3f : g->NejireValue())));
    chkKanamono->setChecked(g->KanamonoCheck() != 0);
    // Zero betas are replaced in the document itself, so loading the dialog can change the project
    // before the user touches anything.
    if (g->beta1() == 0) g->beta1(0.5f);
    if (g->beta2() == 0) g->beta2(0.8f);
    if (g->beta3() == 0) g->beta3(1.0f);
    txtKanamonoB[0]->setText(ToQ(ShortestText(g->beta1())));
    txtKanamonoB[1]->setText(ToQ(ShortestText(g->beta2())));
    txtKanamonoB[2]->setText(ToQ(ShortestText(g->beta3())));
    txtFile->setText(ToQ(g->GirdFile()));
    // Only the frames are hidden; the grades are still loaded into their buttons below.
    for (QGroupBox* f : fraHin) f->setVisible(CurrentAppType != 1);
    if (VQEJiku* e = doc->VIVozorud()) {
        const int16_t ranks[] = {e->RankE1(), e->RankE2(), e->WindRank(), e->SnowRank()};
        // A rank without a button leaves its frame's selection as it was: rank 0 looks for id -1,
        // and rank 3 for wind looks for id 2 where only 0 and 1 exist. Checking a button from code
        // does not emit idClicked, so nothing is written back here.
        for (int f = 0; f < 4; ++f)
            if (QAbstractButton* b = optHin[f]->button(ranks[f] - 1)) b->setChecked(true);
    }
    SpecCountsShow();
}

void frmGene::SpecCountsShow() {
    VQdezeDado* doc = Doc();
    if (!doc) return;
    // The counts start at 0 while the lists start at 1, so list 3 reads n[2]. Label 0 is never
    // created and must not be touched.
    const auto n = GeneSpecCounts(*doc);
    for (int i = 1; i <= 4; ++i)
        lblSiyouCount[i]->setText("登録:" + QString::number(n[static_cast<size_t>(i - 1)]));
}

void frmGene::cmdFileNew_Click(int index) {
    if (index == 0) {
        // The table registered, or else the one just made, for a project
        // that has none yet.
        const std::string made = BeamTableEditor ? BeamTableEditor() : std::string();
        const VQGene* g = Gene();
        // The hook gives a full path while the project keeps a relative one, so the registered
        // name is expanded before comparing. If another table is registered and the box has text,
        // the box stays as it is.
        if (g && !made.empty() &&
            (RelPathToFull(g->GirdFile()) == made || txtFile->text().isEmpty()))
            txtFile->setText(ToQ(FullPathToRel(made)));
        return;
    }
    if (SpecListEditorOpen) SpecListEditorOpen(static_cast<int16_t>(index));
    if (index >= 1) SpecCountsShow();
}

void frmGene::cmdClear_Click(int index) {
    VQdezeDado* doc = Doc();
    // Index 0 is the beam table, which has no count label to update.
    if (!doc || index < 1 || index > 4) return;
    // An empty label means there is nothing new to show, and the old count stays.
    const std::string label = GeneSpecListClear(*doc, index, openType_);
    if (!label.empty()) lblSiyouCount[index]->setText(ToQ(label));
}

void frmGene::cmdFileOpen_Click() {
    const std::string chosen =
        DatabaseFileChoose("梁許容荷重表を開く", "梁許容荷重表(*.vqg)|*.vqg");
    if (chosen.empty()) return;
    std::string message;
    // Works from the text in the box, not the stored name, so typing not yet stored is taken into
    // account. A message means refusal, and then both box and document stay unchanged.
    const std::string field = GirdFileAdd(FromQ(txtFile->text()), chosen, message);
    if (!message.empty()) {
        MsgBox(message);
        return;
    }
    txtFile->setText(ToQ(field));
    // Stored here because setting the text from code does not run the check of leaving the field.
    if (VQGene* g = Gene()) g->GirdFile(field);
}

bool frmGene::txtNejire_Validate() {
    const std::string text = FromQ(txtNejire->text());
    // The numeric test comes first, so the range rule sees only text that is a number. The value
    // is not stored here.
    if (!IsNumeric(text) || !DesignRuleOf(DesignItem::kEccentricityLimit).Accepts(Val(text))) {
        QApplication::beep();
        return false;
    }
    return true;
}

bool frmGene::txtKanamonoB_Validate(int index) {
    const DesignItem items[] = {DesignItem::kBeta1, DesignItem::kBeta2, DesignItem::kBeta3};
    // Any result other than 0 refuses the text, before Num reads it. The items stand in the same
    // order as the boxes, so index must be 0 to 2.
    if (DesignRuleOf(items[index]).InputCheck(FromQ(txtKanamonoB[index]->text())) != 0)
        return false;
    VQGene* g = Gene();
    if (!g) return true;
    const float v = Num(txtKanamonoB[index]);
    if (index == 0) g->beta1(v);
    if (index == 1) g->beta2(v);
    if (index == 2) g->beta3(v);
    return true;
}

void frmGene::optHin_Click(int frame, int index) {
    VQdezeDado* doc = Doc();
    VQEJiku* e = doc ? doc->VIVozorud() : nullptr;
    if (!e) return;
    const auto grade = static_cast<int16_t>(index + 1);
    switch (frame) {
        case 0:
        case 1: {
            // The two seismic grades stay equal.
            if (frame == 0)
                e->RankE1(grade);
            else
                e->RankE2(grade);
            // Clicking grade 3 in frame 0 stores RankE1 as 3, checks button 2 of frame 1 and calls
            // this method for frame 1, which stores RankE2 as 3. That second call finds frame 0's
            // button already checked and stops. The explicit call is needed because setChecked
            // does not emit idClicked.
            QAbstractButton* other = optHin[1 - frame]->button(index);
            if (other && !other->isChecked()) {
                other->setChecked(true);
                optHin_Click(1 - frame, index);
            }
            break;
        }
        case 2:
            e->WindRank(grade);
            break;
        case 3:
            e->SnowRank(grade);
            break;
        default:
            break;
    }
}

// Nothing is reloaded afterwards, as the weight page shows no values of its own.
void frmGene::cmdWeight_Click() { frmWeight::Run(this); }

}  // namespace zel
