// The question box with three caller-named buttons.
#pragma once

#include <QDialog>
#include <array>
#include <string>

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace zel {

class frmInfo : public QDialog {
    Q_OBJECT
public:
    explicit frmInfo(QWidget* parent = nullptr);

    // Asks the question on a fresh window, modal, centred on the main
    // window: 6 for button 0 (yes), 7 for button 1 (no), 2 for button 2
    // ("ｷｬﾝｾﾙ", shown only for buttons > 2), 0 when closed by the title bar.
    // Y and N press the first two buttons, as Alt+Y and Alt+N do.
    static int InfoYesNoBox(const std::string& question, int buttons, const std::string& title,
                            const std::string& yes, const std::string& no);

    // Sizes the window to its text: as wide as its longest line (and its
    // title), up to the screen, where longer lines wrap; as tall as its
    // lines, up to two thirds of the screen, where the text scrolls.
    void TextFit();

    QPlainTextEdit* txtInfo = nullptr;
    std::array<QPushButton*, 3> Command1{};
    QLabel* picInfo = nullptr;
    int RetCommandButton = 0;

protected:
    void showEvent(QShowEvent* event) override;

private:
    static constexpr int kLeastWidth = 420, kLeastHeight = 200;
    void Command1_Click(int index);
};

}  // namespace zel
