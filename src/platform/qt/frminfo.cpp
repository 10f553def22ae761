#include "platform/qt/frminfo.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>
#include <memory>

#include "common/apptitle.h"
#include "platform/platform.h"
#include "platform/qt/formops.h"
#include "platform/qt/qt_platform.h"

namespace zel {

frmInfo::frmInfo(QWidget* parent) : QDialog(parent) {
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    picInfo = new QLabel(this);
    picInfo->setObjectName("picInfo");
    const int iconSize = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
    picInfo->setPixmap(style()
                           ->standardIcon(QStyle::SP_MessageBoxInformation, nullptr, this)
                           .pixmap(iconSize, iconSize));
    picInfo->setAlignment(Qt::AlignTop);

    txtInfo = new QPlainTextEdit(this);
    txtInfo->setTabChangesFocus(true);
    txtInfo->setObjectName("txtInfo");
    txtInfo->setReadOnly(true);
    txtInfo->setLineWrapMode(QPlainTextEdit::NoWrap);
    txtInfo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtInfo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    auto* top = new QHBoxLayout;
    top->addWidget(picInfo);
    top->addWidget(txtInfo, 1);

    auto* row = new QHBoxLayout;
    row->addStretch(1);
    for (int i = 0; i < 3; ++i) {
        Command1[i] = new QPushButton(this);
        Command1[i]->setObjectName(QString("Command1_%1").arg(i));
        Command1[i]->setAutoDefault(false);
        connect(Command1[i], &QPushButton::clicked, this, [this, i] { Command1_Click(i); });
        row->addWidget(Command1[i]);
    }
    row->addStretch(1);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top, 1);
    layout->addLayout(row);
    resize(420, 200);
}

void frmInfo::Command1_Click(int index) {
    static const int kCodes[] = {kResYes, kResNo, kResCancel};
    RetCommandButton = kCodes[index];
    hide();
    DoEvents();
}

void frmInfo::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    CentreOnMainWindow(this);
}

int frmInfo::InfoYesNoBox(const std::string& question, int buttons, const std::string& title,
                          const std::string& yes, const std::string& no) {
    auto box = std::make_unique<frmInfo>(MainWindowWidget());
    box->Command1[0]->setText(ToQ(yes) + "(&Y)");
    box->Command1[0]->setDefault(true);
    box->Command1[1]->setText(ToQ(no) + "(&N)");
    if (buttons > 2)
        box->Command1[2]->setText("ｷｬﾝｾﾙ");
    else
        box->Command1[2]->hide();
    QString text = ToQ(question);
    text.replace("\r\n", "\n");
    box->txtInfo->setPlainText(text);
    box->setWindowTitle(title.empty() ? QString(kAppTitle) : ToQ(title));
    LetterKeysPressButtons(box.get());
    box->Command1[0]->setFocus();
    box->exec();
    return box->RetCommandButton;
}

}  // namespace zel
