// The joint-hardware specification editor: the list frame with the fields
// of a joint entry, kept in N-value order, and the tab of the
// hardware-placement comment.
#pragma once

#include "editor/cadin.h"
#include "specs/forms/spec_list_frame.h"

namespace zel {

class frmKanamono : public SpecListFrame {
    Q_OBJECT
public:
    explicit frmKanamono(VQEJiku* project, QWidget* parent = nullptr);

    static SpecEditorResult Run(QWidget* owner);

    void SiyouDataShow(int n) override;
    void cmdKopen_Click();
    void cmdKsave_Click();

    QLineEdit* txtKigou = nullptr;
    QLineEdit* txtVN = nullptr;
    QLineEdit* txtNValue = nullptr;
    QLineEdit* txtKubun = nullptr;
    QPlainTextEdit* txt1460 = nullptr;
    QLabel* lblMsg1 = nullptr;
    QLineEdit* txtKfile = nullptr;
    QPushButton* cmdKopen = nullptr;
    QPushButton* cmdKsave = nullptr;
    QPlainTextEdit* txtComment = nullptr;

protected:
    void FieldsBuild(QGridLayout* grid) override;
    std::vector<std::string> FieldCells() override;
    std::string EntryRefusal(int16_t kind) override;
    void ChapterPrint(VQEJiku& work, int16_t outputType) override;

private:
    void CommentTabBuild();
    void CommentLoad();
    // The comment taken by the project (and its file name), which then has
    // changed.
    void CommentToProject(const std::string& file, bool comment);
};

}  // namespace zel
