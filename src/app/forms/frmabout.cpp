#include "app/forms/frmabout.h"

#include <QApplication>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include "app/startup.h"
#include "common/apptitle.h"
#include "platform/platform.h"
#include "platform/print_output.h"
#include "platform/qt/formops.h"
#include "platform/qt/qt_platform.h"

namespace zel {

namespace {
constexpr const char* kNoSysInfo = "現時点ではｼｽﾃﾑ情報を使用できません";
}

std::function<bool(const std::string&)>& frmAbout::Launcher() {
    static std::function<bool(const std::string&)> launcher = [](const std::string& program) {
        // No shell and no arguments: the stored text is only a program name.
        return QProcess::startDetached(ToQ(program), {});
    };
    return launcher;
}

frmAbout::frmAbout(QWidget* parent) : QDialog(parent) {
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    const QString title = kAppTitle;
    setWindowTitle(title + "のﾊﾞｰｼﾞｮﾝ情報");
    QFont font(ToQ(ReportFontFamily("ＭＳ ゴシック")));
    font.setPointSizeF(9);
    setFont(font);

    picIcon = new QLabel(this);
    picIcon->setObjectName("picIcon");
    const QIcon icon = windowIcon().isNull()
                           ? style()->standardIcon(QStyle::SP_ComputerIcon, nullptr, this)
                           : windowIcon();
    picIcon->setPixmap(icon.pixmap(32, 32));

    lblTitle = new QLabel(title, this);
    lblTitle->setObjectName("lblTitle");
    QFont titleFont(ToQ(ReportFontFamily("ＭＳ ゴシック")));
    titleFont.setPointSizeF(14.25);
    titleFont.setBold(true);
    titleFont.setItalic(true);
    lblTitle->setFont(titleFont);

    lblVersion = new QLabel(this);
    lblVersion->setObjectName("lblVersion");
    VersionSet(kAppVersionMajor, kAppVersionMinor, kAppVersionRevision);

    auto* line = new QFrame(this);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);

    lblDisclaimer = new QLabel(
        "このプログラムは著作権法により保護されています。\n"
        "計算結果は設計者が確認し、その責任において使用してください。",
        this);
    lblDisclaimer->setObjectName("lblDisclaimer");
    lblDisclaimer->setWordWrap(true);

    cmdOK = new QPushButton("OK", this);
    cmdOK->setObjectName("cmdOK");
    cmdOK->setDefault(true);
    cmdSysInfo = new QPushButton("ｼｽﾃﾑ情報(&S)", this);
    cmdSysInfo->setObjectName("cmdSysInfo");
    cmdSysInfo->setAutoDefault(false);
    std::string program;
    cmdSysInfo->setEnabled(GetKeyValue(kSysInfoSection, kSysInfoKey, program) != 0);

    auto* grid = new QGridLayout;
    grid->addWidget(picIcon, 0, 0, 2, 1, Qt::AlignTop);
    grid->addWidget(lblTitle, 0, 1);
    grid->addWidget(lblVersion, 1, 1);
    grid->setColumnStretch(1, 1);
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdSysInfo);
    buttons->addStretch(1);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(lblDisclaimer, 1);
    bottom->addLayout(buttons);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(line);
    layout->addLayout(bottom, 1);
    // A fixed-size window, as the form is; never smaller than its contents.
    setFixedSize(QSize(TwipsToPixels(this, 7065), TwipsToPixels(this, 4000))
                     .expandedTo(layout->minimumSize()));

    // Esc closes a QDialog by reject(): the OK button's cancel role.
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(cmdSysInfo, &QPushButton::clicked, this, [this] { StartSysInfo(); });
}

std::string frmAbout::VersionLabelText(int major, int minor, int revision) {
    return "ﾊﾞｰｼﾞｮﾝ " + AppVersionTextMake(major, minor, revision);
}

void frmAbout::VersionSet(int major, int minor, int revision) {
    lblVersion->setText(ToQ(VersionLabelText(major, minor, revision)));
}

int16_t frmAbout::GetKeyValue(const std::string& section, const std::string& key,
                              std::string& value) {
    value = Platform::Settings().Get(section, key, "");
    return value.empty() ? 0 : -1;
}

void frmAbout::StartSysInfo() {
    std::string program;
    bool started = false;
    if (GetKeyValue(kSysInfoSection, kSysInfoKey, program) != 0) {
        try {
            started = Launcher() && Launcher()(program);
        } catch (const std::exception&) {
            started = false;
        }
    }
    if (!started) MsgBox(kNoSysInfo, kOkOnly);
}

}  // namespace zel
