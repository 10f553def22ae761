#include "platform/qt/frminfo.h"

#include <QApplication>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QTextDocument>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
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
    txtInfo->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);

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
    resize(kLeastWidth, kLeastHeight);
}

void frmInfo::TextFit() {
    const QFontMetrics fm(txtInfo->font());
    const QStringList lines = txtInfo->toPlainText().split('\n');
    int longest = 0;
    for (const QString& line : lines) longest = std::max(longest, fm.horizontalAdvance(line));
    // Around the text: the box's frame and margins, its scroll bar and the
    // caret; around the box: the window's margins and the icon.
    const int margin = static_cast<int>(std::ceil(txtInfo->document()->documentMargin()));
    const int aroundText = 2 * txtInfo->frameWidth() + 2 * margin +
                           txtInfo->verticalScrollBar()->sizeHint().width() + 4;
    const QMargins m = layout()->contentsMargins();
    const int aroundBox = m.left() + m.right() + picInfo->sizeHint().width() + layout()->spacing();
    const QRect area = AvailableArea(parentWidget() ? parentWidget() : this);
    // The window system's frame is not known before the window shows.
    const int widest = std::max(kLeastWidth, area.width() - 16);
    int width = std::max({kLeastWidth, longest + aroundText + aroundBox, WholeTitleWidth(this)});
    // A line wider than the screen wraps at the window's edge.
    const bool wrap = width > widest;
    width = std::min(width, widest);
    txtInfo->setLineWrapMode(wrap ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
    const int textWidth = std::max(1, width - aroundBox - aroundText);
    int rows = 0;
    for (const QString& line : lines)
        rows += wrap ? std::max(1, (fm.horizontalAdvance(line) + textWidth - 1) / textWidth) : 1;
    int buttons = 0;
    for (QPushButton* b : Command1) buttons = std::max(buttons, b->sizeHint().height());
    const int height = rows * fm.lineSpacing() + 2 * txtInfo->frameWidth() + 2 * margin + m.top() +
                       m.bottom() + layout()->spacing() + buttons + 8;
    resize(width, std::clamp(height, kLeastHeight, std::max(kLeastHeight, area.height() * 2 / 3)));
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
    box->TextFit();
    LetterKeysPressButtons(box.get());
    box->Command1[0]->setFocus();
    box->exec();
    return box->RetCommandButton;
}

}  // namespace zel
