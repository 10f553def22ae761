// The joint-hardware specification editor: N-value order and the number
// cells, the capacity sort of the allowable-stress editions, the entry
// checks, project editing from the hardware list, and the placement comment
// files.
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>

#include "chapter_capture.h"
#include "common/app_folders.h"
#include "common/edit_history.h"
#include "document/vqdezedado.h"
#include "model/wooddata.h"
#include "platform/qt/qt_platform.h"
#include "project/vqgene.h"
#include "spec_fixture.h"
#include "specs/forms/frmkanamono.h"
#include "specs/vqshd.h"
#include "walls/vqejiku.h"

namespace zel {
namespace {

class JointEditorTest : public test::SpecTest {
protected:
    void SetUp() override {
        SpecTest::SetUp();
        WorkFolder = work.path();
        TheEditHistory().Clear();
        gModel.DataChangedState = 0;
        list = Write("joints.vqj",
                     "SIGUTI = SIGUTI\nテスト\n[Data]\n"
                     "羽子板,0.5,5.0,(に),羽子板ボルト\n引寄25,10,25,(り),引き寄せ金物\n"
                     "T字,2,5.1,(は),T字形の鋼板\nEOF\n");
    }
    void TearDown() override {
        gModel.DataChangedState = 0;
        DocumentSet(nullptr);
        SpecTest::TearDown();
    }
    std::unique_ptr<frmKanamono> Editing(VQEJiku* project = nullptr) {
        auto d = std::make_unique<frmKanamono>(project);
        d->Editor().files.push_back({list, ""});
        d->lstViewFile->addTopLevelItem(new QTreeWidgetItem({"2", ToQ(list), ""}));
        d->FileListSelect(2);
        d->cmdFileEdit_Click();
        return d;
    }
    std::vector<std::string> Column(const frmKanamono& d, int c) {
        std::vector<std::string> v;
        for (int i = 0; i < d.LstView->topLevelItemCount(); ++i)
            v.push_back(FromQ(d.LstView->topLevelItem(i)->text(c)));
        return v;
    }
    void Fill(frmKanamono& d, const char* mark, const char* n, const char* capacity) {
        d.txtKigou->setText(mark);
        d.txtVN->setText(n);
        d.txtNValue->setText(capacity);
        d.txtKubun->setText("(ほ)");
        d.txt1460->setPlainText("仕様");
    }
    test::TempDir work;
    std::string list;
};

TEST_F(JointEditorTest, NumberCellsAndOrders) {
    CurrentAppType = kAppVqwood;
    auto d = Editing();
    EXPECT_EQ(Column(*d, 2), (std::vector<std::string>{" 0.50", " 2.00", "10.00"}));
    EXPECT_EQ(Column(*d, 1), (std::vector<std::string>{"羽子板", "T字", "引寄25"}));
    EXPECT_FALSE(d->cmdListUp->isVisible() || d->optSort[1]->isVisibleTo(d.get()));
    // A save of the allowable-stress edition orders by capacity.
    d->SiyouListSave(1);
    EXPECT_EQ(d->m_EndType(), 1);
    EXPECT_EQ(Column(*d, 3), (std::vector<std::string>{" 5.00", " 5.10", "25.00"}));
    const std::string text = Cp932ToUtf8(test::ReadFileBytes(list)).text;
    EXPECT_NE(text.find("羽子板, 0.50, 5.00,(に),羽子板ボルト\r\n"), std::string::npos) << text;
    // The next edit orders by N value again, the new entry in its place.
    Fill(*d, "新", "1", "7");
    QTest::mouseClick(d->cmdAdd, Qt::LeftButton);
    EXPECT_EQ(Column(*d, 2), (std::vector<std::string>{" 0.50", " 1.00", " 2.00", "10.00"}));
    EXPECT_EQ(FromQ(d->txtNo->text()), "2");
}

TEST_F(JointEditorTest, EntryChecks) {
    auto d = Editing();
    Fill(*d, "二重", "2", "9");
    QTest::mouseClick(d->cmdAdd, Qt::LeftButton);
    EXPECT_EQ(Boxes(), "同一耐力のデータは登録できません。\n");
    EXPECT_EQ(d->LstView->topLevelItemCount(), 3);
    // A change to a value in use is accepted.
    d->SiyouDataShow(1);
    d->txtVN->setText("2");
    QTest::mouseClick(d->cmdCopy, Qt::LeftButton);
    EXPECT_EQ(Column(*d, 2), (std::vector<std::string>{" 2.00", " 2.00", "10.00"}));
    struct Case {
        const char* mark;
        const char* kubun;
        const char* n;
        const char* message;
    };
    for (const Case& c : {Case{"", "(ほ)", "3", "略称は省略できません。"},
                          Case{"甲", "", "3", "告示区分は省略できません。"},
                          Case{"乙", "(ほ)", "-1", "Nの値が不適当です。"}}) {
        platform.messages->Clear();
        Fill(*d, c.mark, c.n, "9");
        d->txtKubun->setText(c.kubun);
        QTest::mouseClick(d->cmdAdd, Qt::LeftButton);
        EXPECT_EQ(Boxes(), std::string(c.message) + "\n");
    }
    // Numbers out of range cannot leave their fields.
    d->show();
    QApplication::setActiveWindow(d.get());
    for (auto [box, text] : {std::pair{d->txtVN, "10.5"}, std::pair{d->txtNValue, "51"}}) {
        box->setFocus();
        box->setText(text);
        d->txtKubun->setFocus();
        QApplication::processEvents();
        EXPECT_EQ(QApplication::focusWidget(), box) << text;
        box->setText("1");
        d->txtKubun->setFocus();
        QApplication::processEvents();
    }
}

TEST_F(JointEditorTest, ProjectEditingFromTheHardwareList) {
    VQEJiku project;
    VQShd shd;
    project.ShdLink(&shd);
    for (const char* l : {"甲,0.5,5,(に),一", "乙,1,7.5,(ほ),二", "丙,2,10,(へ),三"})
        shd.KanamonoAdd(l, VQShd::kJointFileOrder);
    platform.settings->Save("SIGUTI", "FileName", list);
    auto d = std::make_unique<frmKanamono>(&project);
    d->cmdProjEdit_Click();
    ASSERT_EQ(d->LstView->topLevelItemCount(), 3);
    EXPECT_EQ(Column(*d, 2), (std::vector<std::string>{"-1.00", "-1.00", "-1.00"}));
    EXPECT_EQ(Column(*d, 4), (std::vector<std::string>{"-1", "-1", "-1"}));
    EXPECT_EQ(Column(*d, 3), (std::vector<std::string>{" 5.00", " 7.50", "10.00"}));
    d->txtComment->setPlainText("一行\n二行");
    d->SiyouListSave(3);
    EXPECT_EQ(d->m_EndType(), 3);
    EXPECT_EQ(project.SigutiCount(), 3);
    EXPECT_EQ(shd.KanamonoCount(), 3);
    EXPECT_EQ(shd.KanamonoComment(), "一行\r\n二行");
    EXPECT_EQ(gModel.DataChangedState, 2);
    // The user's default joint file stays.
    EXPECT_EQ(platform.settings->Get("SIGUTI", "FileName"), list);

    // Without a mode the entry tab is empty and silent.
    frmKanamono none(&project);
    platform.messages->Clear();
    none.SSTab1->setCurrentIndex(1);
    EXPECT_EQ(none.LstView->topLevelItemCount(), 0);
    EXPECT_TRUE(platform.messages->asked().empty());
}

TEST_F(JointEditorTest, PlacementCommentFiles) {
    CurrentAppType = kAppVqwood;
    auto doc = std::make_unique<VQdezeDado>();
    doc->SetAllClass();
    DocumentSet(std::move(doc));
    auto d = Editing(Document()->VIVozorud());
    const std::string refusal =
        "有効な ﾌｧｲﾙではありません\r\n\r\n *.vqs ﾌｧｲﾙ を選択または作成してください\n";
    // The key line is left out, the text ends before "EOF".
    platform.fileDialogs->QueueAnswer(Write("c.vqs", "金物配置基準\n一行目`二行目\nEOF\n後ろ\n"));
    d->cmdKopen_Click();
    EXPECT_EQ(FromQ(d->txtComment->toPlainText()), "一行目\n二行目");
    EXPECT_EQ(Document()->SHDKanamono()->KanamonoComment(), "一行目\r\n二行目");
    EXPECT_EQ(Document()->Gene()->KanamonoFile(), dir.File("c.vqs"));
    EXPECT_EQ(gModel.DataChangedState, 2);
    // Another kind of file: refused, nothing changes.
    platform.fileDialogs->QueueAnswer(Write("x.vqs", "SIGUTI = SIGUTI\n"));
    d->cmdKopen_Click();
    EXPECT_EQ(Boxes(), refusal.substr(0, refusal.size() - 1) + "\r\n\r\n" + dir.File("x.vqs") +
                           " は金物配置基準ファイルではありません。\n");
    EXPECT_EQ(FromQ(d->txtComment->toPlainText()), "一行目\n二行目");

    // Saved under a name of another extension: refused, nothing written.
    platform.messages->Clear();
    platform.fileDialogs->QueueAnswer(dir.File("c.txt"));
    d->cmdKsave_Click();
    EXPECT_EQ(Boxes(), refusal);
    EXPECT_FALSE(std::filesystem::exists(dir.File("c.txt")));
    platform.fileDialogs->QueueAnswer(dir.File("d.vqs"));
    d->cmdKsave_Click();
    EXPECT_EQ(Cp932ToUtf8(test::ReadFileBytes(dir.File("d.vqs"))).text,
              "金物配置基準\r\n一行目`二行目\r\n");
    EXPECT_EQ(FromQ(d->txtKfile->text()), dir.File("d.vqs"));
}

}  // namespace
}  // namespace zel

namespace zel {
namespace {

TEST_F(JointEditorTest, BadPlacementCommentFilesChangeNothing) {
    CurrentAppType = kAppVqwood;
    auto doc = std::make_unique<VQdezeDado>();
    doc->SetAllClass();
    DocumentSet(std::move(doc));
    Document()->SHDKanamono()->KanamonoComment("元のコメント");
    auto d = Editing(Document()->VIVozorud());
    const std::string key = Utf8ToCp932("金物配置基準\r\n").text;
    const std::pair<const char*, std::string> files[] = {
        {"empty.vqs", ""},
        {"binary.vqs", std::string("\x00\xff\x81\x00", 4)},
        {"cut.vqs", key + "\x82"},
        {"large.vqs", key + std::string(64 << 20, 'a')},
    };
    for (const auto& [name, bytes] : files) {
        test::WriteFileBytes(dir.File(name), bytes);
        platform.messages->Clear();
        platform.fileDialogs->QueueAnswer(dir.File(name));
        d->cmdKopen_Click();
        EXPECT_NE(Boxes().find("有効な ﾌｧｲﾙではありません"), std::string::npos) << name;
        EXPECT_EQ(Document()->SHDKanamono()->KanamonoComment(), "元のコメント") << name;
        EXPECT_TRUE(d->txtComment->toPlainText().isEmpty()) << name;
        EXPECT_EQ(gModel.DataChangedState, 0) << name;
    }
}

}  // namespace
}  // namespace zel

namespace zel {
namespace {

// The print menu's two items print the chapters of the two list kinds: the
// N-value list of the wall-quantity editions and the hardware list of the
// allowable-stress editions, each from the rows as the editor holds them.
TEST_F(JointEditorTest, PrintMenuPrintsTheChapterOfEachEdition) {
    test::ChapterCapture capture;
    auto d = Editing();
    auto item = [&](const char* caption) {
        for (QAction* a : d->mnuPrint->actions())
            if (a->text() == caption) return a;
        return static_cast<QAction*>(nullptr);
    };
    ASSERT_NE(item("VEDODIZA・VIVOZORUD"), nullptr);
    item("VEDODIZA・VIVOZORUD")->trigger();
    ASSERT_EQ(capture.out->delivered.size(), 1u);
    EXPECT_EQ(capture.titles.back(), "金物仕様");
    std::string t = capture.Texts(0);
    EXPECT_NE(t.find("仕口金物の仕様\n"), std::string::npos) << t;
    EXPECT_NE(t.find("略称            Ｎの値   告示表三  必要耐力(kN)  仕様"),
              std::string::npos);
    // Name in 15 bytes, "0.50以下" in 8, class in 10, capacity in 10, five
    // blanks, the text.
    EXPECT_NE(t.find("羽子板         0.50以下      (に)      5.00     羽子板ボルト"),
              std::string::npos)
        << t;
    EXPECT_NE(t.find("Ｎの値が 5.6 を超える場合は、許容耐力が N x 5.3 以上となる金物を使用する。"),
              std::string::npos);

    item("VQWOOD・Q-WOOD")->trigger();
    ASSERT_EQ(capture.out->delivered.size(), 2u);
    t = capture.Texts(1);
    EXPECT_NE(t.find("仕口金物の仕様\n"), std::string::npos) << t;
    EXPECT_NE(t.find("略記号         許容耐力 ( kN )   告示表三    使用金物"), std::string::npos)
        << t;
    // Name in 15 bytes, capacity in 10, five blanks, class in 8, six
    // blanks, the text.
    EXPECT_NE(t.find("羽子板               5.00         (に)      羽子板ボルト"), std::string::npos)
        << t;
    EXPECT_EQ(t.find("Ｎの値"), std::string::npos);
    // Printing leaves the list and the project as they were.
    EXPECT_EQ(d->LstView->topLevelItemCount(), 3);
    EXPECT_EQ(gModel.DataChangedState, 0);
}

// The β placeholders of the placement comment take the open project's
// values, in the order each chapter gives them: ##1 is β1 in the N-value
// list but β2 in the hardware-used list.
TEST_F(JointEditorTest, PrintedCommentTakesTheProjectsBeta) {
    CurrentAppType = kAppVqwood;
    auto doc = std::make_unique<VQdezeDado>();
    doc->SetAllClass();
    doc->Gene()->beta1(0.6f);
    doc->Gene()->beta2(0.7f);
    doc->Gene()->beta3(0.9f);
    DocumentSet(std::move(doc));
    gModel.DataChangedState = 0;
    test::ChapterCapture capture;
    auto d = Editing();
    d->txtComment->setPlainText("β1=##1 β2=##2 β3=##3");
    d->Print(1);
    d->Print(4);
    ASSERT_EQ(capture.out->delivered.size(), 2u);
    EXPECT_NE(capture.Texts(0).find("β1=0.6 β2=0.7 β3=0.9\n"), std::string::npos)
        << capture.Texts(0);
    EXPECT_NE(capture.Texts(1).find("β1=0.7 β2=0.6 β3=0.9\n"), std::string::npos)
        << capture.Texts(1);
    EXPECT_EQ(gModel.DataChangedState, 0);
}

}  // namespace
}  // namespace zel
