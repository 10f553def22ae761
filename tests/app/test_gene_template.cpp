// Editing a settings file from the file/template dialog: the general-items
// dialog opens on the file's values and the confirmed values are saved over
// the file.
#include <QLineEdit>
#include <filesystem>

#include "app/forms/frmtemplete.h"
#include "app/template_logic.h"
#include "platform/qt/modal_exec.h"
#include "platform/qt/qt_platform.h"
#include "project/forms/frmgene.h"
#include "project/vqgene.h"
#include "shell_fixture.h"

namespace zel {
namespace {

// The main window's part of the template dialog, with this program's own
// general-items dialog and settings-file save.
class GeneHost : public test::RecordingTemplateHost {
public:
    // A document whose file name is empty counts as having no file. The pointer is tested first
    // because there may be no document at all, as after DocumentRelease.
    bool ProjectHasFile() override { return Document() && !Document()->FileName().empty(); }
    void DocumentRelease() override { DocumentSet(nullptr); }
    // VQdezeDado::VqiStart reports success as -1, which becomes true here. The document is
    // installed under its path even when the read failed, so a caller has to go by the return
    // value and not by whether a document is set.
    bool VqiStart(const std::string& path) override {
        auto doc = std::make_unique<VQdezeDado>();
        const bool ok = doc->VqiStart(path, "") == -1;
        doc->FileName(path);
        DocumentSet(std::move(doc));
        return ok;
    }
    int GeneEdit(const std::string& caption, const std::string& path) override {
        return frmGene::EditTemplate(nullptr, caption, path);
    }
    bool GeneSave(const std::string& path) override { return frmGene::SaveTemplate(path); }
};

class GeneTemplateTest : public test::ShellDialogTest {
protected:
    // The database is loaded from a copy in the test's own folder, so the shared test data is
    // never the file the program has open.
    void SetUp() override {
        test::ShellDialogTest::SetUp();
        test::WriteFileBytes(dir.File("gene.vdb"),
                             test::ReadFileBytes(test::DataPath("gene/gene.vdb")));
        ASSERT_TRUE(MaterialDatabaseLoad(dir.File("gene.vdb")));
    }
    // A test's runner may capture that test's locals by reference, so it is cleared before a later
    // test could call it.
    void TearDown() override {
        ModalExecRunner() = nullptr;
        test::ShellDialogTest::TearDown();
    }
};

TEST_F(GeneTemplateTest, EditedTemplateIsSavedOverItsFile) {
    WorkFolder = dir.File("work");
    std::filesystem::create_directories(WorkFolder);
    const std::string path = dir.File("t.vqi");
    std::filesystem::copy_file(test::DataPath("project/settings.vqi"), path);
    GeneHost host;
    frmTemplete dlg(&host);
    dlg.txtFolder[0]->setText(ToQ(dir.path()));
    dlg.txtIniFile[0]->setText("t.vqi");

    std::string caption;
    int16_t openType = -1;
    // Stands in for the modal loop: it gets the dialog, works its fields and hands back the
    // result. The cast is unchecked and holds as long as frmGene is the one dialog run through
    // here; the save question goes to platform.messages.
    ModalExecRunner() = [&](QDialog* d) {
        auto* f = static_cast<frmGene*>(d);
        caption = FromQ(f->windowTitle());
        openType = f->OpenType();
        f->txtProject->clear();  // a settings file may do without a name
        f->txtCo->setText("0.3");
        f->GeneEndSet();
        return f->ReturnType;
    };
    // Queued before the click, because the question is asked and answered inside cmdIniEdit_Click.
    platform.messages->QueueAnswer(kResYes);  // save over the file
    dlg.cmdIniEdit_Click();
    EXPECT_EQ(Texts().back(), path +
                                  "\r\n保存しますか\r\n上書き保存 = はい\r\n"
                                  "名前を付けて保存 = いいえ\r\n保存しない = キャンセル");
    EXPECT_EQ(caption, "ﾃﾝﾌﾟﾚｰﾄの編集  [ " + path + " ]");
    EXPECT_EQ(openType, 0);

    // A fresh document read from the disk shows that the values reached the file and not just the
    // dialog.
    VQdezeDado reread;
    ASSERT_EQ(reread.VqiStart(path, ""), -1);
    EXPECT_FLOAT_EQ(reread.Gene()->StanderdCo(), 0.3f);
    EXPECT_EQ(reread.Gene()->Project(), "");
}

TEST_F(GeneTemplateTest, CancelledEditSavesNothing) {
    WorkFolder = dir.File("work");
    std::filesystem::create_directories(WorkFolder);
    const std::string path = dir.File("t.vqi");
    std::filesystem::copy_file(test::DataPath("project/settings.vqi"), path);
    // Kept as raw bytes, so that even a rewrite with equal values but another layout would show.
    const std::string before = test::ReadFileBytes(path);
    GeneHost host;
    frmTemplete dlg(&host);
    dlg.txtFolder[0]->setText(ToQ(dir.path()));
    dlg.txtIniFile[0]->setText("t.vqi");
    ModalExecRunner() = [](QDialog* d) {
        auto* f = static_cast<frmGene*>(d);
        f->GeneEndCancel();
        return f->ReturnType;
    };
    dlg.cmdIniEdit_Click();
    EXPECT_EQ(Texts().back(), "設定ﾌｧｲﾙ編集はｷｬﾝｾﾙ終了されました。");
    EXPECT_EQ(test::ReadFileBytes(path), before);
}

}  // namespace
}  // namespace zel
