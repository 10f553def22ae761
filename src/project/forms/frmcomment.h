// Editor of one free-text comment of the general items, chosen by its key.
#pragma once

#include <QDialog>
#include <string>

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace zel {

class frmComment : public QDialog {
    Q_OBJECT
public:
    explicit frmComment(QWidget* parent = nullptr);

    // Loads the key's comment of the open project under the caption and
    // shows the window modal.
    void ShowForm(const std::string& key, const std::string& caption);
    // The same without showing (the window's own show is then the caller's).
    void LoadComment(const std::string& key, const std::string& caption);
    const std::string& Key() const { return key_; }

    QPlainTextEdit* txtComment = nullptr;
    QPushButton* cmdClear = nullptr;
    QPushButton* cmdApply = nullptr;
    QPushButton* cmdExit = nullptr;
    QLabel* lblNote = nullptr;

private:
    void cmdApply_Click();
    std::string key_;
};

}  // namespace zel
