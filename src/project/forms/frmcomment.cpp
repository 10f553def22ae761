/*
 * Edits one keyed comment of the open project as plain text in a modal window of fixed size.
 * LoadComment remembers the key and fills the editor, and the apply button later writes the text
 * back under that same key, so a comment has to be loaded before anything is applied. The project
 * side works with CR LF line ends and the editor with bare LF, so the text is converted in both
 * directions.
 */
#include "project/forms/frmcomment.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "document/vqdezedado.h"
#include "platform/qt/formops.h"
#include "platform/qt/qt_platform.h"
#include "project/vqgene.h"

namespace zel {

frmComment::frmComment(QWidget* parent) : QDialog(parent) {
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setAttribute(Qt::WA_DeleteOnClose, false);

    txtComment = new QPlainTextEdit(this);
    txtComment->setTabChangesFocus(true);
    txtComment->setObjectName("txtComment");
    txtComment->setLineWrapMode(QPlainTextEdit::NoWrap);
    txtComment->setMinimumSize(TwipsToPixels(this, 8535), TwipsToPixels(this, 2235));

    cmdClear = new QPushButton("ｸﾘｱ", this);
    cmdClear->setObjectName("cmdClear");
    cmdApply = new QPushButton("設定", this);
    cmdApply->setObjectName("cmdApply");
    cmdExit = new QPushButton("閉じる", this);
    cmdExit->setObjectName("cmdExit");
    for (QPushButton* b : {cmdClear, cmdApply, cmdExit}) b->setAutoDefault(false);
    lblNote = new QLabel("右端は入力範囲内に収まるよう改行すること。行数入力範囲内。", this);
    lblNote->setStyleSheet("color: blue;");

    auto* row = new QHBoxLayout;
    row->addWidget(lblNote, 1);
    row->addWidget(cmdClear);
    row->addWidget(cmdApply);
    row->addWidget(cmdExit);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(txtComment, 1);
    layout->addLayout(row);
    // The window takes the size its layout asks for and can't be dragged larger, so the editor's
    // minimum size above matters for the room the user gets.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // Clearing stores nothing until 設定.
    connect(cmdClear, &QPushButton::clicked, txtComment, &QPlainTextEdit::clear);
    connect(cmdApply, &QPushButton::clicked, this, [this] { cmdApply_Click(); });
    connect(cmdExit, &QPushButton::clicked, this, &QDialog::reject);
}

void frmComment::LoadComment(const std::string& key, const std::string& caption) {
    key_ = key;
    setWindowTitle(ToQ(caption));
    QString text;
    // Without an open project the editor comes up empty, but key and caption are still set.
    if (Document() && Document()->Gene()) text = ToQ(Document()->Gene()->KeyComment(key));
    text.replace("\r\n", "\n");
    txtComment->setPlainText(text);
}

void frmComment::ShowForm(const std::string& key, const std::string& caption) {
    LoadComment(key, caption);
    exec();
}

void frmComment::cmdApply_Click() {
    // Without a project there is nothing to store into.
    if (!Document() || !Document()->Gene()) return;
    // The editor separates lines with LF, so "a\nb" is stored as "a\r\nb". The window stays open
    // afterwards.
    QString text = txtComment->toPlainText();
    text.replace("\n", "\r\n");
    Document()->Gene()->KeyComment(key_, FromQ(text));
}

}  // namespace zel
