// The program as a user meets it: a fresh home folder, the real start-up
// (main()'s own wiring), the user of user.h at the keyboard, and the
// program's runs as phases. Each phase is a new process of this test on the
// same home folder, as each run of the program is a process of its own;
// the first process only starts the phases and checks what they left.
#pragma once

#include <gtest/gtest.h>

#include <QPoint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/startup.h"
#include "user.h"

namespace zel {
class ProgramHost;
class frmCadIn;
}  // namespace zel

namespace zel::e2e {

// One run of the program in this process, started as main() starts it.
class Program {
public:
    // The program folder holds database/; the command line as typed.
    Program(const std::string& programFolder, const std::string& commandLine = "");
    ~Program();
    // ProgramStart; false when the start-up ended the program.
    bool Start();
    frmCadIn& Window();
    // What main() does after the last window has closed: the window ends,
    // then everything else that uses Qt.
    void End();

private:
    StartupEnvironment env_;
    std::unique_ptr<ProgramHost> host_;
    bool ended_ = false;
};

// Two files of the program hold the same bytes; else the first line where
// they differ, as text.
::testing::AssertionResult SameFile(const std::string& want, const std::string& got);

// Which file a path names now and when it was written: changes when the
// file is written anew.
std::string FileIdentity(const std::string& path);

// One thing the user draws on the plan: the storey and kind buttons
// pressed first (none: as before), the entry picked in the property
// panel's list and its fields typed (by their number), then clicks at the
// crossings of the axes X, Y; `question` is answered "登録(Y)".
struct PlanStroke {
    const char* level;
    const char* button;
    std::vector<std::pair<float, float>> points;
    const char* question = nullptr;
    const char* pick = nullptr;
    std::vector<std::pair<int, const char*>> fields = {};
};

// What a run of the built program left.
struct BuiltRun {
    bool started = false;
    bool finished = false;
    bool normalExit = false;
    int exitCode = -1;
    std::string errors;
};

// The text of a written PDF as pdftotext -layout reads it, one text a page.
std::vector<std::string> PdfPageTexts(const std::string& pdf);

class EndToEnd : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Runs `steps` as phase n of the scenario, in a new process of this
    // test that runs only that phase. A phase after a failed one is not run.
    void Phase(int n, const std::string& name, const std::function<void()>& steps);
    // Runs `steps` in the first process of the test only, after every
    // phase before it has passed (checks of what the phases left).
    void AfterPhases(const std::string& name, const std::function<void()>& steps);
    // The home folder and files in it.
    const std::string& Home() const { return home_; }
    std::string HomeFile(const std::string& name) const { return home_ + "/" + name; }
    std::string ProgramFolder() const { return HomeFile("program"); }
    std::string SettingsFile() const;
    // A file of the program's settings: section, key ("" when absent).
    std::string Setting(const std::string& section, const std::string& key) const;
    // Runs the built zelwood with the home folder: its windows are closed
    // by its own close timer after `closeAfterMs`.
    BuiltRun RunBuiltProgram(const std::vector<std::string>& args, int closeAfterMs) const;

    // The program of the phase; started by Start().
    Program& Start(const std::string& commandLine = "");
    Program& Running() { return *program_; }
    frmCadIn& Window();
    // The pixel of the plan canvas where the user sees the crossing of the
    // axes X x and Y y.
    QPoint Grid(float x, float y);
    // What the main window shows: its caption, a status-bar panel's text.
    std::string Caption();
    std::string Status(const std::string& panel);
    // The user closes the program with "ｱﾌﾟﾘｹｰｼｮﾝの終了(&X)" (the script
    // answers the questions on the way); the main window must be gone
    // after it, and the program then ends as main() ends it.
    void Quit();
    // The same with the main window's close box.
    void CloseBox();
    User& user() { return *user_; }

    // The answer window the next step opens: its text (after its caption
    // with `withTitle`), read before OK closes it; a picture of it under
    // the name `shot`, when one is given.
    std::shared_ptr<std::string> AnswerText(const std::string& what, bool withTitle = false,
                                            const std::string& shot = "");
    // ﾌｧｲﾙ → 一貫印刷 of the whole report to `pdf` through the print
    // dialog's PDF printer; `before` scripts what comes between the print
    // button and the findings (a question). The findings' text; without
    // `findings`, a report that has none (no answer window comes up).
    std::shared_ptr<std::string> ReportToPdf(const std::string& pdf,
                                             const std::function<void()>& before = {},
                                             bool findings = true);
    // The combined run of the calculation menu on the open house (the stair
    // question answered Yes where the session has not answered it yet, the
    // hardware chapter's preview closed); the text of the answer window it
    // opens, named `what`.
    // 設定 → 建物全体移動: 1 m in X, 実行, the boxes on the way, 終了; the
    // projected areas that the move sets aside come up and are escaped.
    void HouseMoved();
    // The strokes drawn one after another; every window they bring up is
    // in the script.
    void DrawStrokes(const std::vector<PlanStroke>& strokes);
    std::shared_ptr<std::string> CombinedRun(const std::string& what = "the combined run",
                                             bool withTitle = false, bool stairQuestion = true);

private:
    // The end of a run: the main window must be gone.
    void Ended();

    std::string home_;
    // Pictures of the steps go below it (see User::Shot).
    std::string shotRoot_;
    bool ownHome_ = false;
    int phase_ = 0;  // 0: the first process of the test
    std::unique_ptr<Program> program_;
    std::unique_ptr<User> user_;
};

}  // namespace zel::e2e
