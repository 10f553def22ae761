// Shared set-up of the specification-list tests: scripted services, a
// recording answer window, a program folder of the test's own with an empty
// database/ folder, and CP932 list files written from UTF-8 text.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "common/answer_window.h"
#include "common/apptype.h"
#include "common/progfolder.h"
#include "common/vqerror.h"
#include "platform/encoding.h"
#include "test_support.h"

namespace zel::test {

class SpecTest : public ::testing::Test {
protected:
    void SetUp() override {
        ErrCollectorResetForTest();
        InstallAnswerWindow(answers);
        CurrentAppType = kAppVqwood;
        SetProgramFolder(prog.path());
        std::filesystem::create_directories(prog.File("database"));
    }
    void TearDown() override {
        SetProgramFolder("");
        AppTypeStateReset();
        ResetAnswerWindow();
        ErrCollectorResetForTest();
    }

    // A CP932 file from UTF-8 text whose lines end in "\n" (written CR LF).
    std::string Write(const std::string& name, const std::string& utf8) {
        std::string text;
        for (char c : utf8) text += c == '\n' ? std::string("\r\n") : std::string(1, c);
        const std::string path = dir.File(name);
        WriteFileBytes(path, Utf8ToCp932(text).text);
        return path;
    }
    // The repository's copy of a file the program ships in database/.
    static std::string Shipped(const std::string& name) {
        return DataPath("../../database/" + name);
    }
    // Copies shipped files into the test's program folder.
    void Ship(std::initializer_list<const char*> names) {
        for (const char* n : names)
            std::filesystem::copy_file(Shipped(n), prog.File(std::string("database/") + n),
                                       std::filesystem::copy_options::overwrite_existing);
    }
    // Everything the answer window was given, joined.
    std::string Shown() const {
        std::string all;
        for (const auto& s : answers->shown) all += s.text;
        return all;
    }
    // Every box text, joined.
    std::string Boxes() const {
        std::string all;
        for (const auto& a : platform.messages->asked()) all += a.text + "\n";
        return all;
    }

    ScriptedPlatform platform;
    std::shared_ptr<RecordingAnswerWindow> answers = std::make_shared<RecordingAnswerWindow>();
    TempDir prog, dir;
};

}  // namespace zel::test
