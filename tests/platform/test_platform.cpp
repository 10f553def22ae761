#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QFile>
#include <QSettings>

#include "platform/qt/qt_platform.h"
#include "test_support.h"

namespace zel {
namespace {

TEST(ScriptedMessagesTest, AnswersQueuedCodeAndRecordsQuestion) {
    test::ScriptedPlatform p;
    p.messages->QueueAnswer(kResNo);
    EXPECT_EQ(MsgBox("保存しますか？", kYesNoCancel + kQuestion, "確認"), kResNo);
    ASSERT_EQ(p.messages->asked().size(), 1u);
    EXPECT_EQ(p.messages->asked()[0].text, "保存しますか？");
    EXPECT_EQ(p.messages->asked()[0].title, "確認");
    EXPECT_EQ(p.messages->asked()[0].style, kYesNoCancel + kQuestion);
    // nothing queued: the first button
    EXPECT_EQ(MsgBox("x", kRetryCancel), kResRetry);
}

TEST(ScriptedMessagesTest, InputBoxCancelIsNoValue) {
    test::ScriptedPlatform p;
    p.messages->QueueInput(std::nullopt);
    EXPECT_FALSE(Platform::Messages().InputBox("名前", "", "a").has_value());
    EXPECT_EQ(Platform::Messages().InputBox("名前", "", "a").value(), "a");
}

TEST(SettingsTest, MemoryStoreSectionsAndDeletes) {
    MemorySettings s;
    s.Save("MRU", "File1", "/a.vqh");
    s.Save("MRU", "File2", "/b.vqh");
    EXPECT_EQ(s.Get("MRU", "File1"), "/a.vqh");
    EXPECT_EQ(s.Get("MRU", "File9", "none"), "none");
    s.DeleteKey("MRU", "File1");
    EXPECT_FALSE(s.Has("MRU", "File1"));
    EXPECT_EQ(s.GetAll("MRU").size(), 1u);
    s.DeleteSection("MRU");
    EXPECT_TRUE(s.GetAll("MRU").empty());
}

TEST(SettingsTest, QtStoreWritesIniUnderApplicationTitle) {
    QtSettingsStore s;
    s.Save("App", "Path", "/opt/zel");
    s.Save("File", "データ", "日本語の値");
    const QString path = QtSettingsStore::FilePath();
    EXPECT_TRUE(path.endsWith("ZEL-WOOD3/ZEL-WOOD3.ini")) << path.toStdString();
    EXPECT_TRUE(QFile::exists(path));
    EXPECT_EQ(s.Get("App", "Path"), "/opt/zel");
    EXPECT_EQ(s.Get("File", "データ"), "日本語の値");
    s.DeleteSection("File");
    EXPECT_FALSE(s.Has("File", "データ"));
    EXPECT_EQ(s.Get("App", "Nope", "d"), "d");
}

// Each write of the file syncs it to disk: a value the file already holds
// is not written again (the file stays the one it was), a changed one is.
TEST(SettingsTest, QtStoreWritesOnlyChangedValues) {
    QtSettingsStore s;
    const std::string path = QtSettingsStore::FilePath().toStdString();
    auto inode = [&path] {
        struct stat st {};
        return ::stat(path.c_str(), &st) == 0 ? st.st_ino : ino_t{0};
    };
    s.Save("Cad", "Unchanged", "1");
    const ino_t first = inode();
    ASSERT_NE(first, ino_t{0});
    s.Save("Cad", "Unchanged", "1");
    EXPECT_EQ(inode(), first);
    s.Save("Cad", "Unchanged", "2");
    EXPECT_NE(inode(), first);
    EXPECT_EQ(s.Get("Cad", "Unchanged"), "2");
    // An empty value is a value of its own.
    s.Save("Cad", "Empty", "");
    EXPECT_TRUE(s.Has("Cad", "Empty"));
    s.DeleteSection("Cad");
}

TEST(FileDialogTest, FilterConversion) {
    EXPECT_EQ(QtFileDialogs::ToQtFilter("データ (*.vqh)|*.vqh;*.zah|すべて|*.*").toStdString(),
              "データ (*.vqh) (*.vqh *.zah);;すべて (*.*)");
    // Captions that carry their own pattern show it once.
    EXPECT_EQ(QtFileDialogs::ToQtFilter("データベース(*.vdb)|*.vdb|仕様 (*.vqe;*.hin)|*.vqe;*.hin")
                  .toStdString(),
              "データベース(*.vdb);;仕様 (*.vqe *.hin)");
}

}  // namespace
}  // namespace zel
