// A drawing read onto the user's own project: the user agrees to drop the
// data in the window, not the file on disk. 保存 then asks for a name, the
// project file keeps its house, and the drawing's house is saved where the
// user named it.
#include <QMessageBox>
#include <filesystem>
#include <string>

#include "document/vqdezedado.h"
#include "editor/cadin.h"
#include "editor/forms/frmcadin.h"
#include "end_to_end.h"
#include "model/model_store.h"
#include "test_support.h"

namespace zel::e2e {
namespace {

namespace fs = std::filesystem;

class EndToEndDrawingOntoProject : public EndToEnd {
protected:
    std::string Folder() const { return HomeFile("物件"); }
    std::string House() const { return Folder() + "/サンプル 邸.vqh"; }
};

TEST_F(EndToEndDrawingOntoProject, SaveAfterADrawingReadAsksForAName) {
    Phase(1, "a drawing read onto the open sample, then 保存", [&] {
        fs::create_directories(Folder());
        fs::copy_file(ProgramFolder() + "/sample/sample_2.vqh", House(),
                      fs::copy_options::overwrite_existing);
        const std::string before = test::ReadFileBytes(House());
        // Three columns, a beam, walls and a ridge over two storeys.
        const std::string drawing = Folder() + "/図面.dxf";
        fs::copy_file(test::DataPath("cad/dxf/house.dxf"), drawing,
                      fs::copy_options::overwrite_existing);
        Start("\"" + House() + "\"");
        user().ScriptDone();
        ASSERT_TRUE(Caption().ends_with("( " + CaptionPath(House()) + " )")) << Caption();

        user().ExpectBox("現在のﾃﾞｰﾀは、破棄されます。", QMessageBox::Yes);
        user().ExpectFileDialog("DXFﾌｧｲﾙの読み込み", drawing);
        user().ExpectBox(" を読み込みました。", QMessageBox::Ok);
        EXPECT_TRUE(user().Menu(Window(), {"ﾌｧｲﾙ(&F)", "JW && DXF(&J)", "DXFﾌｧｲﾙ読み込み(&D)"}));
        user().ScriptDone();
        EXPECT_EQ(MemberCount(kind::kColm, 1) + MemberCount(kind::kColm, 2), 3);
        EXPECT_TRUE(Caption().ends_with("( 未保存 )")) << Caption();
        user().Shot("the drawing read");

        // 保存 asks for the name; the project file is not touched.
        const std::string named = Folder() + "/図面の邸.vqh";
        user().ExpectFileDialog("保存ﾌｧｲﾙ名の設定", named);
        EXPECT_TRUE(user().Menu(Window(), {"ﾌｧｲﾙ(&F)", "保存(&S)"}));
        user().ScriptDone();
        EXPECT_TRUE(test::ReadFileBytes(House()) == before) << "the project file was written";
        ASSERT_TRUE(fs::exists(named));
        EXPECT_EQ(Document()->FileName(), named);
        EXPECT_TRUE(Caption().ends_with("( " + CaptionPath(named) + " )")) << Caption();
        Quit();
        EXPECT_TRUE(test::ReadFileBytes(House()) == before) << "the project file was written";
    });
}

}  // namespace
}  // namespace zel::e2e
