// Shared set-up of the main-window tests: scripted platform services with a
// scripted clock, fresh model and document state, a small material
// database, and a main window core loaded as at start-up.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "common/answer_window.h"
#include "common/apptype.h"
#include "common/edit_history.h"
#include "common/progfolder.h"
#include "common/vqerror.h"
#include "document/vqdezedado.h"
#include "editor/cadin.h"
#include "materials/vqdatabase.h"
#include "model/wooddata.h"
#include "platform/encoding.h"
#include "test_support.h"

namespace zel::test {

class CadInTest : public ::testing::Test {
protected:
    void SetUp() override {
        PlatformServices s;
        s.timers = timers;
        Platform::Install(s);
        Reset();
        WriteFileBytes(
            dir.File("small.vdb"),
            Utf8ToCp932("Database = Database\r\nWOODNAME =すぎ,1770,1350,2220,180,600,700\r\n"
                        " =べいまつ,2220,1770,2820,240,900,1000\r\n")
                .text);
        ASSERT_TRUE(MaterialDatabaseLoad(dir.File("small.vdb")));
    }
    void TearDown() override {
        w.reset();
        Reset();
        MaterialDatabaseReset();
        // Tests that move the program folder must not leave it moved.
        SetProgramFolder(programFolder);
    }
    void Reset() {
        ModelStateReset();
        MemberKindNameSet();
        AppTypeStateReset();
        DocumentSet(nullptr);
        designCalls.clear();
        ResetAnswerWindow();
        ErrCollectorResetForTest();
        TheEditHistory().Clear();
        OverlapMode = 3;
    }
    // A window core loaded as at start-up over a 1920 x 1080 pixel screen.
    CadIn& Load() {
        w = std::make_unique<CadIn>();
        // Stands for a member-design dialog closed at once; the window opens
        // the real ones.
        w->dialogs.memberDesign = [this](int16_t index, int16_t minimum) {
            designCalls.push_back({index, minimum});
            w->MemberDialogClosed(MemberDesignTitle(index));
        };
        w->FormLoad(screen, start);
        return *w;
    }
    // A project opened into the editor as the open commands do: with no
    // application type chosen, the file's tag decides.
    CadIn& Open(const std::string& fixture) {
        CadIn& c = w ? *w : Load();
        CurrentAppType = 0;
        EXPECT_EQ(c.AppFileOpen(DataPath(fixture)), 1);
        return c;
    }
    // A fixture that holds the seismic eccentricity off where its edition
    // requires it: the open names the raise, and nothing else, in the
    // answer window, which the test then starts from empty.
    CadIn& OpenRaised(const std::string& fixture) {
        CadIn& c = Open(fixture);
        auto& log = dynamic_cast<RecordingAnswerWindow&>(Answers());
        EXPECT_EQ(log.shown.size(), 1u) << fixture;
        for (const auto& s : log.shown)
            EXPECT_NE(s.text.find("CALCEWALL1 の 1 番目の値 0 は取り込めず、地震力時の偏芯を考慮 は"
                                  "必須のため 1 としました"),
                      std::string::npos)
                << s.text;
        log.shown.clear();
        return c;
    }
    bool Shown(const std::string& key) const { return w->ui.ButtonVisible(UiBar::kToolbar1, key); }
    bool Pressed(UiBar bar, const std::string& key) const { return w->ui.ButtonPressed(bar, key); }
    const UiMenu& Menu(const std::string& name) const { return w->ui.Menu(name); }

    std::shared_ptr<ScriptedTimers> timers = std::make_shared<ScriptedTimers>();
    ScriptedPlatform platform;
    TempDir dir;
    const std::string programFolder = ProgramFolder();
    ScreenInfo screen{{0, 0, 28800, 16200}, {{0, 0, 28800, 16200}}, 15, 15, 1080};
    CadInStart start{dir.File("backup"), nullptr};
    std::unique_ptr<CadIn> w;
    // The member-design dialogs asked for: index and minimum-section flag.
    struct DesignCall {
        int16_t index = 0;
        int16_t minimum = 0;
    };
    std::vector<DesignCall> designCalls;
};

}  // namespace zel::test
