#include "platform/qt/qt_platform.h"

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QInputDialog>
#include <QMessageBox>
#include <QPointer>
#include <QSettings>
#include <QSpacerItem>
#include <QStringList>
#include <QUrl>
#include <algorithm>

#include <xcb/xcb.h>

#include "platform/qt/formops.h"
#include "platform/qt/frminfo.h"
#include "platform/qt/qt_print_services.h"
#include "platform/qt/qt_timer.h"

namespace zel {

QString ToQ(const std::string& s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

std::string FromQ(const QString& s) { return s.toUtf8().toStdString(); }

namespace {

const char* kTitle = "ZEL-WOOD3";

QString TitleOr(const std::string& title) { return title.empty() ? QString(kTitle) : ToQ(title); }

QSettings Store() { return QSettings(QSettings::IniFormat, QSettings::UserScope, kTitle, kTitle); }

QString Key(const std::string& section, const std::string& key) {
    return ToQ(section) + "/" + ToQ(key);
}

// A box of Qt's own, centred on the main window once it has its size.
template <class Box>
class CentredBox : public Box {
public:
    using Box::Box;

protected:
    void showEvent(QShowEvent* event) override {
        Box::showEvent(event);
        // Room for the whole title where the box's own sizing left none.
        if (const int title = WholeTitleWidth(this); this->width() < title)
            this->resize(std::min(title, this->maximumWidth()), this->height());
        CentreOnMainWindow(this);
    }
};

// A box owned here, not only by the window it stands over: that window (the
// answer window) may close while the box is open and delete it with itself,
// which a box on the stack would not survive.
template <class Box>
class OwnedBox {
public:
    explicit OwnedBox(QWidget* parent) : box_(new CentredBox<Box>(parent)) {}
    ~OwnedBox() { delete box_.data(); }
    OwnedBox(const OwnedBox&) = delete;
    OwnedBox& operator=(const OwnedBox&) = delete;
    CentredBox<Box>& Get() { return *box_; }

private:
    QPointer<CentredBox<Box>> box_;
};

// A short text would leave the title bar too narrow for the title: the
// box's layout, which sets its size, keeps room for it.
void TitleRoomKeep(QWidget& box) {
    QLayout* layout = box.layout();
    if (!layout) return;
    const QMargins m = layout->contentsMargins();
    auto* room = new QSpacerItem(WholeTitleWidth(&box) - m.left() - m.right(), 0);
    if (auto* grid = qobject_cast<QGridLayout*>(layout))
        grid->addItem(room, grid->rowCount(), 0, 1, std::max(1, grid->columnCount()));
    else
        layout->addItem(room);
}

int& SignCount() {
    static int n = 0;
    return n;
}

class BlockedClickFilter : public QAbstractNativeEventFilter {
public:
    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override {
        BlockedClickSign(eventType, message);
        return false;  // the click goes on as Qt handles it
    }
};

}  // namespace

bool BlockedClickSign(const QByteArray& eventType, void* message) {
    if (eventType != "xcb_generic_event_t" || !message) return false;
    const auto* e = static_cast<const xcb_generic_event_t*>(message);
    if ((e->response_type & 0x7f) != XCB_BUTTON_PRESS) return false;
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || !modal->isVisible()) return false;
    const auto* press = static_cast<const xcb_button_press_event_t*>(message);
    // A click in the box (or a window of its own) is the box's.
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->internalWinId() == press->event && (top == modal || modal->isAncestorOf(top)))
            return false;
    ++SignCount();
    QApplication::beep();
    modal->raise();
    modal->activateWindow();
    QApplication::alert(modal);
    return true;
}

void BlockedClickSignInstall() {
    static bool installed = false;
    if (installed || !qApp || QGuiApplication::platformName() != "xcb") return;
    installed = true;
    qApp->installNativeEventFilter(new BlockedClickFilter);
}

int BlockedClickSigns() { return SignCount(); }

int QtMessages::MsgBox(const std::string& text, int style, const std::string& title) {
    BlockedClickSignInstall();
    OwnedBox<QMessageBox> owned(OwnerWindow());
    CentredBox<QMessageBox>& box = owned.Get();
    box.setWindowTitle(TitleOr(title));
    box.setText(ToQ(text));
    switch (style & 0x70) {
        case kCritical:
            box.setIcon(QMessageBox::Critical);
            break;
        case kQuestion:
            box.setIcon(QMessageBox::Question);
            break;
        case kExclamation:
            box.setIcon(QMessageBox::Warning);
            break;
        case kInformation:
            box.setIcon(QMessageBox::Information);
            break;
        default:
            break;
    }
    struct B {
        QMessageBox::StandardButton button;
        int code;
    };
    std::vector<B> buttons;
    switch (style & 7) {
        case kOkCancel:
            buttons = {{QMessageBox::Ok, kResOk}, {QMessageBox::Cancel, kResCancel}};
            break;
        case kAbortRetryIgnore:
            buttons = {{QMessageBox::Abort, kResAbort},
                       {QMessageBox::Retry, kResRetry},
                       {QMessageBox::Ignore, kResIgnore}};
            break;
        case kYesNoCancel:
            buttons = {{QMessageBox::Yes, kResYes},
                       {QMessageBox::No, kResNo},
                       {QMessageBox::Cancel, kResCancel}};
            break;
        case kYesNo:
            buttons = {{QMessageBox::Yes, kResYes}, {QMessageBox::No, kResNo}};
            break;
        case kRetryCancel:
            buttons = {{QMessageBox::Retry, kResRetry}, {QMessageBox::Cancel, kResCancel}};
            break;
        default:
            buttons = {{QMessageBox::Ok, kResOk}};
            break;
    }
    QMessageBox::StandardButtons set;
    for (auto& b : buttons) set |= b.button;
    box.setStandardButtons(set);
    size_t def = (style & kDefaultButton3) ? 2 : (style & kDefaultButton2) ? 1 : 0;
    if (def < buttons.size()) box.setDefaultButton(buttons[def].button);
    TitleRoomKeep(box);
    const int clicked = box.exec();
    for (auto& b : buttons)
        if (clicked == b.button) return b.code;
    // closed with the window's close box: the cancel-like answer
    for (auto& b : buttons)
        if (b.code == kResCancel || b.code == kResNo) return b.code;
    return buttons.front().code;
}

std::optional<std::string> QtMessages::InputBox(const std::string& prompt, const std::string& title,
                                                const std::string& defaultText) {
    OwnedBox<QInputDialog> owned(OwnerWindow());
    CentredBox<QInputDialog>& box = owned.Get();
    box.setWindowTitle(TitleOr(title));
    box.setLabelText(ToQ(prompt));
    box.setInputMode(QInputDialog::TextInput);
    box.setTextValue(ToQ(defaultText));
    if (box.exec() != QDialog::Accepted) return std::nullopt;
    return FromQ(box.textValue());
}

int QtMessages::InfoYesNoBox(const std::string& question, int buttons, const std::string& title,
                             const std::string& yes, const std::string& no) {
    return frmInfo::InfoYesNoBox(question, buttons, title, yes, no);
}

QString QtSettingsStore::FilePath() { return Store().fileName(); }

std::string QtSettingsStore::Read(const std::string& section, const std::string& key,
                                  const std::string& defaultValue) const {
    auto s = Store();
    const QVariant v = s.value(Key(section, key));
    return v.isValid() ? FromQ(v.toString()) : defaultValue;
}

void QtSettingsStore::Save(const std::string& section, const std::string& key,
                           const std::string& value) {
    auto s = Store();
    // A value the user's file already holds is not written again: each
    // write syncs the file to disk, and start-up and closing save many
    // settings that have not changed.
    const QString k = Key(section, key), v = ToQ(value);
    s.setFallbacksEnabled(false);
    if (const QVariant old = s.value(k); old.isValid() && old.toString() == v) return;
    s.setValue(k, v);
    s.sync();
}

void QtSettingsStore::DeleteKey(const std::string& section, const std::string& key) {
    auto s = Store();
    s.remove(Key(section, key));
    s.sync();
}

void QtSettingsStore::DeleteSection(const std::string& section) {
    auto s = Store();
    s.remove(ToQ(section));
    s.sync();
}

std::vector<std::pair<std::string, std::string>> QtSettingsStore::GetAll(
    const std::string& section) const {
    auto s = Store();
    s.beginGroup(ToQ(section));
    std::vector<std::pair<std::string, std::string>> out;
    for (const QString& k : s.childKeys()) out.emplace_back(FromQ(k), FromQ(s.value(k).toString()));
    s.endGroup();
    return out;
}

bool QtSettingsStore::Has(const std::string& section, const std::string& key) const {
    return Store().contains(Key(section, key));
}

QString QtFileDialogs::ToQtFilter(const std::string& filter) {
    const QStringList parts = ToQ(filter).split('|');
    QStringList out;
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QString desc = parts[i].trimmed();
        const QString given = parts[i + 1];
        QString pat = given;
        pat.replace(';', ' ');
        // A caption that already ends with its pattern shows it once (Qt
        // reads the patterns from the last parentheses, blank-separated).
        const QString tail = "(" + given + ")";
        if (desc.endsWith(tail) || desc.endsWith("(" + pat + ")")) {
            desc.chop(tail.size());
            out << desc + "(" + pat + ")";
        } else {
            out << parts[i] + " (" + pat + ")";
        }
    }
    return out.join(";;");
}

std::optional<std::string> QtFileDialogs::Choose(const FileDialogRequest& r) {
    auto a = ChooseWithFilter(r);
    if (!a) return std::nullopt;
    return a->path;
}

std::optional<FileDialogAnswer> QtFileDialogs::ChooseWithFilter(const FileDialogRequest& r) {
    QWidget* parent = OwnerWindow();
    QString result;
    int index = r.filterIndex;
    if (r.folder) {
        result = QFileDialog::getExistingDirectory(parent, ToQ(r.title), ToQ(r.initialDir));
    } else {
        const QString filter = ToQtFilter(r.filter);
        const QStringList filters = filter.split(";;");
        QString selected = (r.filterIndex >= 1 && r.filterIndex <= filters.size())
                               ? filters[r.filterIndex - 1]
                               : QString();
        QString start = ToQ(r.initialDir);
        if (!r.fileName.empty())
            start = start.isEmpty() ? ToQ(r.fileName)
                                    : start + "/" + QFileInfo(ToQ(r.fileName)).fileName();
        result = r.save
                     ? QFileDialog::getSaveFileName(parent, ToQ(r.title), start, filter, &selected)
                     : QFileDialog::getOpenFileName(parent, ToQ(r.title), start, filter, &selected);
        const auto at = filters.indexOf(selected);
        if (at >= 0) index = static_cast<int>(at) + 1;
    }
    if (result.isEmpty()) return std::nullopt;
    return FileDialogAnswer{FromQ(result), index};
}

void QtEventPump::DoEvents() { QCoreApplication::processEvents(); }

void QtEventPump::BusyPointer(const void*, bool on) {
    // The override cursor is a stack of its own: an off without an on
    // would pop a cursor someone else set.
    if (on) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        ++busyDepth_;
    } else if (busyDepth_ > 0) {
        QApplication::restoreOverrideCursor();
        --busyDepth_;
    }
}

bool QtDesktop::OpenDocument(const std::string& pathOrUrl) {
    const QString s = ToQ(pathOrUrl);
    const QUrl url = s.contains("://") ? QUrl(s) : QUrl::fromLocalFile(s);
    return QDesktopServices::openUrl(url);
}

void InstallQtPlatform() {
    // Every modal window, not only the message boxes: a click on a window
    // it blocks brings it forward from the start.
    BlockedClickSignInstall();
    Platform::Install({std::make_shared<QtMessages>(), std::make_shared<QtSettingsStore>(),
                       std::make_shared<QtFileDialogs>(), std::make_shared<QtEventPump>(),
                       std::make_shared<QtDesktop>(), std::make_shared<QtFontMetrics>(), nullptr,
                       std::make_shared<QtTimers>()});
}

}  // namespace zel
