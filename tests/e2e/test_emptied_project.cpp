// A project whose file another program empties or cuts short while the
// project is open and unchanged, met as the user meets it: 保存 asks the
// question of a file changed elsewhere and writes on はい; on いいえ the
// question stands, and ending asks again. The project is never lost to a
// save that writes nothing and says nothing.
#include <QMessageBox>
#include <filesystem>
#include <string>

#include "end_to_end.h"
#include "test_support.h"

namespace zel::e2e {
namespace {

namespace fs = std::filesystem;

class EndToEndEmptied : public EndToEnd {
protected:
    std::string House() const { return HomeFile("物件/空 邸.vqh"); }
    std::string Quoted(const std::string& path) const { return "\"" + path + "\""; }
};

TEST_F(EndToEndEmptied, AProjectItsFileLostIsSavedAgain) {
    Phase(1, "保存 after another program emptied the file, then cut it short", [&] {
        fs::create_directories(fs::path(House()).parent_path());
        test::WriteFileBytes(House(),
                             test::ReadFileBytes(ProgramFolder() + "/sample/sample_2.vqh"));
        Start(Quoted(House()));
        user().ScriptDone();
        const std::string kept = test::ReadFileBytes(House());
        // Emptied: 保存 asks, はい writes the project there again.
        test::WriteFileBytes(House(), "");
        user().ExpectBox("は他で変更されています。上書きしますか？", QMessageBox::Yes);
        EXPECT_TRUE(user().Menu(Window(), {"ﾌｧｲﾙ(&F)", "保存(&S)"}));
        user().ScriptDone();
        EXPECT_TRUE(test::ReadFileBytes(House()) == kept) << "the project is not there again";
        // Cut short: いいえ leaves the other program's file as it is ...
        const std::string cut = kept.substr(0, kept.size() / 2);
        test::WriteFileBytes(House(), cut);
        user().ExpectBox("は他で変更されています。上書きしますか？", QMessageBox::No);
        EXPECT_TRUE(user().Menu(Window(), {"ﾌｧｲﾙ(&F)", "保存(&S)"}));
        user().ScriptDone();
        EXPECT_TRUE(test::ReadFileBytes(House()) == cut);
        // ... and the question stands: ending asks whether to save, then
        // whether to write over the other program's file.
        user().ExpectBox("を保存しますか", QMessageBox::Yes);
        user().ExpectBox("は他で変更されています。上書きしますか？", QMessageBox::Yes);
        Quit();
        EXPECT_TRUE(test::ReadFileBytes(House()) == kept) << "the project exists nowhere";
    });
}

}  // namespace
}  // namespace zel::e2e
