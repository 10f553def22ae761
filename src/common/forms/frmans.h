// The answer window: long texts, the messages collected during a command,
// and read-only text files. While it holds messages, a print document that
// the command prepared waits until the window is closed or minimised.
#pragma once

#include <QPointer>
#include <QWidget>
#include <cstdint>
#include <string>

#include "common/answer_window.h"

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace zel {

class frmAns : public QWidget {
    Q_OBJECT
public:
    // The window, created on first use.
    static frmAns* Instance();
    // The window while it is loaded, else null.
    static frmAns* LoadedInstance();

    // Shows the text under the caption at the owner's top-left (none: the
    // main window's); modal 1 waits for the button. An empty text only sets
    // the caption. Returns the text.
    std::string AnswerSet(const std::string& caption, const std::string& text, QWidget* owner,
                          int16_t modal);
    // Shows a text file of the program folder, fitted to its text, modal.
    void FileShow(const std::string& fileName, const std::string& caption);

    bool UnLoadFlag() const { return unLoadFlag_; }
    void UnLoadFlag(bool value) { unLoadFlag_ = value; }
    bool IsLoaded() const { return isLoaded_; }
    bool FileViewMode() const { return fileView_; }
    // The text of the input box, remembered when it loses the focus.
    const std::string& InputText() const { return inputText_; }
    // Closes and releases the window.
    void Unload();

    // Sizes in form units (1/1440 inch) of the window fitted to a text of
    // the given extent: text box and window.
    struct FitSize {
        double textWidth, textHeight, windowWidth, windowHeight;
    };
    // share: how much of the screen's height the text may take (a file
    // shown keeps the quarter it always had).
    static FitSize FitToText(double w, double h, double screenHeight, double share = 2.0 / 3);

    static constexpr int kDesignWidth = 5385;
    static constexpr int kDesignHeight = 3420;
    static constexpr int kTextLeft = 120;
    static constexpr int kDesignTextWidth = 5145;
    static constexpr int kDesignTextHeight = 2670;
    static constexpr int kButtonWidth = 1275;
    static constexpr int kButtonHeight = 375;

    QPlainTextEdit* txtAns = nullptr;
    QPushButton* Command1 = nullptr;
    QLineEdit* txtInput = nullptr;
    QLabel* lblMsg = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    frmAns();
    void Command1_Click();
    void ShowNow(bool modal);
    void ApplyFit();

    bool unLoadFlag_ = false;
    bool isLoaded_ = false;
    bool fileView_ = false;
    bool closing_ = false;
    std::string inputText_;
};

// The answer-window service over frmAns (installed by the program).
class QtAnswerWindow : public AnswerWindow {
public:
    std::string AnswerSet(const std::string& caption, const std::string& text, FormRef owner,
                          int16_t modal) override;
    bool IsLoaded() const override;
    void Unload() override;
};

void InstallQtAnswerWindow();

}  // namespace zel
