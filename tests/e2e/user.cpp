#include "user.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCompleter>
#include <QCursor>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScreen>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "common/forms/frmans.h"
#include "platform/qt/frminfo.h"
#include "test_support.h"

namespace zel::e2e {

namespace {

constexpr int kTickMs = 15;
// A program that keeps putting up windows nobody expects is stuck in a loop.
constexpr int kUnexpectedLimit = 20;
// How long the user waits for a window the script expects.
constexpr int kWindowWaitMs = 30000;

QString& ShotDir() {
    static QString dir;
    return dir;
}

bool RealDisplay() { return QGuiApplication::platformName() != "offscreen"; }

// A caption as the user reads it: without the '&' of a mnemonic (and
// without the letter in brackets, "設定終了(&S)", that only shows it), runs
// of blanks as one.
QString Plain(QString s) {
    s.replace("&&", "\x01");
    s.remove(QRegularExpression(QStringLiteral("\\(&[^)]\\)")));
    s.remove('&');
    s.replace("\x01", "&");
    return s.simplified();
}

QString PlainText(const std::string& s) { return Plain(QString::fromStdString(s)); }

// The windows of the program a user could see besides the main window.
std::vector<QWidget*> OtherWindows() {
    std::vector<QWidget*> out;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (!w->isVisible() || qobject_cast<QMenu*>(w) || qobject_cast<QMainWindow*>(w)) continue;
        if (w->windowType() == Qt::ToolTip || w->windowType() == Qt::Popup) continue;
        out.push_back(w);
    }
    return out;
}

void CloseWindow(QWidget* w) {
    if (auto* box = qobject_cast<QMessageBox*>(w)) {
        QTest::keyClick(box, Qt::Key_Escape);
        if (box->isVisible()) box->done(QMessageBox::Cancel);
        return;
    }
    w->close();
    if (auto* d = qobject_cast<QDialog*>(w); d && d->isVisible()) d->reject();
    if (w->isVisible()) w->hide();
}

// The box's window brought to the front, and waited for: keys sent to a
// window that is not yet active move the focus without a focus-out, and a
// box left by Tab would skip its leave check.
void ToFront(QWidget* box) {
    QWidget* window = box->window();
    window->activateWindow();
    if (!window->isActiveWindow() && !QTest::qWaitForWindowActive(window))
        ADD_FAILURE() << "the window 「" << window->windowTitle().toStdString()
                      << "」 did not come to the front";
}

}  // namespace

std::string Describe(QWidget* w) {
    if (!w) return "(none)";
    QString out = QString(w->metaObject()->className()) + " 「" + w->windowTitle() + "」";
    if (auto* box = qobject_cast<QMessageBox*>(w)) {
        out += ": " + box->text();
    } else if (auto* info = qobject_cast<frmInfo*>(w)) {
        out += ": " + info->txtInfo->toPlainText();
    } else if (auto* ans = qobject_cast<frmAns*>(w)) {
        out += ": " + ans->txtAns->toPlainText();
    } else {
        QStringList texts;
        for (QLabel* l : w->findChildren<QLabel*>())
            if (l->isVisible() && !l->text().isEmpty()) texts << l->text();
        if (!texts.isEmpty()) out += ": " + texts.join(" / ").left(400);
    }
    out.replace("\r\n", " ⏎ ").replace('\n', " ⏎ ");
    return out.toStdString();
}

User::User() {
    // A display starts with its pointer in the middle, where the dialogs
    // open: a hint shown for a pointer the user never moved there would
    // come and go with the display's timing. The pointer rests in a corner.
    if (QScreen* screen = QGuiApplication::primaryScreen())
        PointerMove(screen->geometry().bottomRight());
    QTimer::singleShot(kTickMs, &context_, [this] { Tick(); });
}

User::~User() = default;

void User::PointerMove(const QPoint& global) {
    QCursor::setPos(global);
    // Until the display has moved it.
    if (!QTest::qWaitFor([global] { return QCursor::pos() == global; }, kWindowWaitMs))
        ADD_FAILURE() << "the pointer did not move to " << global.x() << "," << global.y();
}

void User::PointInto(QWidget* w, const QPoint& at) {
    // A move the display reports reaches the widget after every event it
    // reported before, so once the widget has heard of the pointer at `at`
    // nothing older can move it elsewhere. Heard by its place on the
    // screen, as the display gives it: on a busy display a window may stand
    // a little off where the program last put it until it is told.
    class Heard : public QObject {
    public:
        explicit Heard(QWidget* w) { w->installEventFilter(this); }
        bool eventFilter(QObject*, QEvent* e) override {
            if (e->type() == QEvent::MouseMove && e->spontaneous() &&
                static_cast<QMouseEvent*>(e)->globalPosition().toPoint() == global)
                heard = true;
            return false;
        }
        QPoint global;
        bool heard = false;
    } heard(w);
    // A pointer already there would not move, and the display tell nothing.
    // On a busy display a move made while a new window was still being
    // placed may reach the window below it: the user moves again, to where
    // the widget stands now, until it hears or the deadline passes.
    QElapsedTimer waited;
    waited.start();
    for (;;) {
        const QPoint global = w->mapToGlobal(at);
        if (QCursor::pos() == global) PointerMove(global + QPoint(1, 1));
        heard.global = global;
        heard.heard = false;
        PointerMove(global);
        if (!RealDisplay() || QTest::qWaitFor([&heard] { return heard.heard; }, 2000)) break;
        if (waited.elapsed() > kWindowWaitMs) {
            ADD_FAILURE() << "the display did not tell the widget of the pointer at " << at.x()
                          << "," << at.y();
            break;
        }
        PointerMove(global + QPoint(1, 1));
    }
    QTest::mouseMove(w, at);
    Settle();
}

void User::Expect(const std::string& what, std::function<bool(QWidget*)> matches,
                  std::function<void(QWidget*)> act) {
    script_.push_back({what, std::move(matches), std::move(act)});
}

void User::ExpectBox(const std::string& text, QMessageBox::StandardButton button) {
    const QString part = QString::fromStdString(text);
    Expect(
        "the box 「" + text + "」",
        [part](QWidget* w) {
            auto* box = qobject_cast<QMessageBox*>(w);
            return box &&
                   box->text().replace("\r\n", "\n").contains(QString(part).replace("\r\n", "\n"));
        },
        [button](QWidget* w) {
            auto* box = qobject_cast<QMessageBox*>(w);
            QAbstractButton* b = box->button(button);
            if (!b) {
                ADD_FAILURE() << Describe(w) << " has not the button asked for";
                return;
            }
            QTest::mouseClick(b, Qt::LeftButton);
        });
}

void User::ExpectQuestion(const std::string& text, const std::string& button) {
    const QString part = QString::fromStdString(text);
    const QString caption = QString::fromStdString(button);
    Expect(
        "the question 「" + text + "」",
        [part](QWidget* w) {
            auto* info = qobject_cast<frmInfo*>(w);
            return info && info->txtInfo->toPlainText().contains(part);
        },
        [caption](QWidget* w) {
            for (QPushButton* b : qobject_cast<frmInfo*>(w)->Command1) {
                if (b && b->isVisible() && Plain(b->text()) == Plain(caption)) {
                    Click(b);
                    return;
                }
            }
            ADD_FAILURE() << Describe(w) << " has no button 「" << caption.toStdString() << "」";
        });
}

void User::ExpectFileDialog(const std::string& title, const std::string& path,
                            const std::string& type) {
    const QString caption = QString::fromStdString(title);
    const QString file = QString::fromStdString(path);
    const QString kind = QString::fromStdString(type);
    Expect(
        "the file dialog 「" + title + "」",
        [caption](QWidget* w) {
            return qobject_cast<QFileDialog*>(w) &&
                   (caption.isEmpty() || w->windowTitle() == caption);
        },
        [file, kind](QWidget* w) {
            if (!kind.isEmpty()) {
                auto* types = w->findChild<QComboBox*>("fileTypeCombo");
                const int at = types ? types->findText(kind, Qt::MatchContains) : -1;
                if (at < 0) {
                    ADD_FAILURE() << "the file dialog lists no type 「" << kind.toStdString()
                                  << "」";
                    return;
                }
                Choose(types, types->itemText(at));
            }
            auto* edit = w->findChild<QLineEdit*>("fileNameEdit");
            if (!edit) {
                ADD_FAILURE() << "the file dialog has no name box";
                return;
            }
            // Typed key by key, each folder on the way would stay selected.
            Paste(edit, file);
            // The completion list that typing opened goes, as with Escape.
            if (QCompleter* c = edit->completer(); c && c->popup()->isVisible())
                QTest::keyClick(c->popup(), Qt::Key_Escape);
            auto* buttons = w->findChild<QDialogButtonBox*>("buttonBox");
            QAbstractButton* ok = nullptr;
            if (buttons)
                for (QAbstractButton* b : buttons->buttons())
                    if (buttons->buttonRole(b) == QDialogButtonBox::AcceptRole) ok = b;
            // The folder's listing comes in the background: the button
            // wakes once the file is known there, as the user waits for it.
            if (ok) (void)QTest::qWaitFor([ok] { return ok->isEnabled(); }, kWindowWaitMs);
            if (!ok || !ok->isEnabled()) {
                ADD_FAILURE() << "the file dialog cannot accept 「" << file.toStdString() << "」";
                return;
            }
            Click(ok);
        });
}

void User::ScriptDone() {
    Settle();
    // A window that does not block (the answer window with the messages of
    // a command) is met once the step has ended. On a busy machine a window
    // may come late: the user waits for it, up to a deadline.
    (void)QTest::qWaitFor(
        [this] {
            for (QWidget* w : OtherWindows())
                if (!script_.empty() && script_.front().matches(w)) Meet(w);
            return script_.empty();
        },
        kWindowWaitMs);
    Settle();
    for (const Expected& e : script_) ADD_FAILURE() << e.what << " did not come up";
    script_.clear();
    for (QWidget* w : OtherWindows()) {
        ADD_FAILURE() << "still open: " << Describe(w);
        CloseWindow(w);
    }
}

void User::Tick() {
    // The next look first: the window met below may run a loop of its own.
    QTimer::singleShot(kTickMs, &context_, [this] { Tick(); });
    QWidget* w = QApplication::activeModalWidget();
    if (!w || !w->isVisible()) return;
    std::erase_if(met_, [](const QPointer<QWidget>& p) { return p.isNull() || !p->isVisible(); });
    for (const auto& p : met_)
        if (p == w) return;
    met_.emplace_back(w);
    // A dialog the program keeps and shows again (the print dialog) is a
    // window to meet again: hidden, it is no longer met, even where no look
    // falls between its hiding and its next showing.
    class Hidden : public QObject {
    public:
        Hidden(QWidget* w, std::vector<QPointer<QWidget>>& met, QObject* owner)
            : QObject(w), met_(met), owner_(owner) {
            w->installEventFilter(this);
        }
        bool eventFilter(QObject* o, QEvent* e) override {
            if (e->type() != QEvent::Hide || o != parent()) return false;
            if (owner_) std::erase_if(met_, [o](const QPointer<QWidget>& p) { return p == o; });
            deleteLater();
            return false;
        }

    private:
        std::vector<QPointer<QWidget>>& met_;
        QPointer<QObject> owner_;
    };
    new Hidden(w, met_, &context_);
    Meet(w);
}

void User::Meet(QWidget* w) {
    if (script_.empty() || !script_.front().matches(w)) {
        Unexpected(w);
        return;
    }
    Expected e = std::move(script_.front());
    script_.pop_front();
    Shot("window");
    // The step may close a window that deletes itself.
    const QPointer<QWidget> met(w);
    e.act(w);
    if (met && met->isVisible()) {
        ADD_FAILURE() << e.what << " is still open after its step: " << Describe(w);
        CloseWindow(w);
    }
}

void User::Unexpected(QWidget* w) {
    ADD_FAILURE() << "unexpected window: " << Describe(w)
                  << (script_.empty() ? std::string(" (nothing expected)")
                                      : " (expected " + script_.front().what + ")");
    Shot("unexpected");
    if (++unexpected_ > kUnexpectedLimit) {
        std::fprintf(stderr, "the program keeps putting up windows nobody expects: giving up\n");
        std::fflush(nullptr);
        std::_Exit(1);
    }
    CloseWindow(w);
}

bool User::MenuPath(const QList<QAction*>& top, const std::vector<std::string>& captions,
                    const std::string& where) {
    QList<QAction*> actions = top;
    QAction* found = nullptr;
    for (size_t i = 0; i < captions.size(); ++i) {
        found = nullptr;
        QStringList seen;
        for (QAction* a : actions) {
            if (a->isSeparator() || !a->isVisible()) continue;
            seen << Plain(a->text());
            if (Plain(a->text()) == PlainText(captions[i])) found = a;
        }
        if (!found) {
            ADD_FAILURE() << "no menu item 「" << captions[i] << "」 in " << where
                          << "; the user sees: " << seen.join(" | ").toStdString();
            return false;
        }
        if (!found->isEnabled()) {
            ADD_FAILURE() << "the menu item 「" << captions[i] << "」 is greyed out";
            return false;
        }
        if (i + 1 < captions.size()) {
            if (!found->menu()) {
                ADD_FAILURE() << "「" << captions[i] << "」 opens no menu";
                return false;
            }
            emit found->menu()->aboutToShow();
            actions = found->menu()->actions();
        }
    }
    found->trigger();
    Settle();
    return true;
}

bool User::MenuItemEnabled(QMainWindow& window, const std::vector<std::string>& captions) {
    QList<QAction*> actions = window.menuBar()->actions();
    for (size_t i = 0; i < captions.size(); ++i) {
        QAction* found = nullptr;
        for (QAction* a : actions)
            if (!a->isSeparator() && a->isVisible() && Plain(a->text()) == PlainText(captions[i]))
                found = a;
        if (!found) {
            ADD_FAILURE() << "no menu item 「" << captions[i] << "」";
            return false;
        }
        if (i + 1 == captions.size()) return found->isEnabled();
        if (!found->menu()) {
            ADD_FAILURE() << "「" << captions[i] << "」 opens no menu";
            return false;
        }
        emit found->menu()->aboutToShow();
        actions = found->menu()->actions();
    }
    return false;
}

bool User::Menu(QMainWindow& window, const std::vector<std::string>& captions) {
    return MenuPath(window.menuBar()->actions(), captions, "the main window");
}

bool User::Menu(QWidget& dialog, const std::vector<std::string>& captions) {
    auto* bar = dialog.findChild<QMenuBar*>();
    if (!bar) {
        ADD_FAILURE() << Describe(&dialog) << " has no menu bar";
        return false;
    }
    return MenuPath(bar->actions(), captions, Describe(&dialog));
}

bool User::Button(QMainWindow& window, const std::string& tip) {
    QStringList seen;
    for (QToolBar* bar : window.findChildren<QToolBar*>()) {
        if (!bar->isVisible()) continue;
        for (QAction* a : bar->actions()) {
            if (a->isSeparator() || !a->isVisible()) continue;
            seen << a->toolTip();
            if (a->toolTip() != QString::fromStdString(tip)) continue;
            if (!a->isEnabled()) {
                ADD_FAILURE() << "the button 「" << tip << "」 is greyed out";
                return false;
            }
            QWidget* button = bar->widgetForAction(a);
            if (!button) break;
            Click(button);
            Settle();
            return true;
        }
    }
    ADD_FAILURE() << "no button 「" << tip
                  << "」; the user sees: " << seen.join(" | ").toStdString();
    return false;
}

void User::Keys(QWidget* window, Qt::Key key, Qt::KeyboardModifiers modifiers) {
    // On an X display the activation arrives later, and until then a
    // dialog just closed may still hold the keyboard: QWindow::isActive()
    // counts that hidden child as its owner being active, the shortcuts do
    // not. The window is in front once the application says so.
    if (const auto active = test::ActivateAndWait(window); !active)
        ADD_FAILURE() << active.message();
    QTest::keyClick(window, key, modifiers);
    Settle();
}

void User::ClickAt(QWidget* w, QPoint at, Qt::KeyboardModifiers modifiers) {
    QMouseEvent move(QEvent::MouseMove, QPointF(at), w->mapToGlobal(QPointF(at)), Qt::NoButton,
                     Qt::NoButton, modifiers);
    QApplication::sendEvent(w, &move);
    QTest::mouseClick(w, Qt::LeftButton, modifiers, at);
    Settle();
}

void User::ClickRow(QTreeWidget* list, int row) {
    QTreeWidgetItem* item = list->topLevelItem(row);
    if (!item || !list->isVisible()) {
        ADD_FAILURE() << "no row " << row << " to click in the list";
        return;
    }
    list->scrollToItem(item);
    // On the row's first cell: the middle of a wide row can lie beyond the
    // part of the list in view.
    const QRect cell = list->visualItemRect(item);
    const int x = std::min(cell.center().x(), cell.left() + list->columnWidth(0) / 2);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, QPoint(x, cell.center().y()));
    Settle();
}

void User::Type(QWidget* box, const QString& text) {
    ToFront(box);
    QTest::mouseClick(box, Qt::LeftButton);
    box->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    if (text.isEmpty()) QTest::keyClick(box, Qt::Key_Delete);
    for (const QChar c : text) {
        if (c.unicode() >= 0x20 && c.unicode() < 0x7f) {
            QTest::keyClick(box, c.toLatin1());
        } else {
            QInputMethodEvent commit;
            commit.setCommitString(QString(c));
            QApplication::sendEvent(box, &commit);
        }
    }
}

void User::Paste(QWidget* box, const QString& text) {
    ToFront(box);
    QTest::mouseClick(box, Qt::LeftButton);
    box->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QInputMethodEvent commit;
    commit.setCommitString(text);
    QApplication::sendEvent(box, &commit);
}

void User::Leave(QWidget* box) {
    ToFront(box);
    QTest::keyClick(box, Qt::Key_Tab);
}

void User::Click(QWidget* w) {
    // A check box or radio button stretched by its layout answers only on
    // its mark and text, where a user clicks.
    if (qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w)) {
        QTest::mouseClick(w, Qt::LeftButton, {},
                          QRect(QPoint(0, 0), w->sizeHint()).intersected(w->rect()).center());
        return;
    }
    QTest::mouseClick(w, Qt::LeftButton);
}

void User::Pick(QListWidget* list, const QString& entry) {
    const auto found = list->findItems(entry, Qt::MatchExactly);
    if (found.isEmpty() || !list->isVisible()) {
        QStringList items;
        for (int i = 0; i < list->count(); ++i) items << list->item(i)->text();
        ADD_FAILURE() << "no entry 「" << entry.toStdString()
                      << "」 to click in the list: " << items.join(" | ").toStdString();
        return;
    }
    list->scrollToItem(found.front());
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(found.front()).center());
    Settle();
}

void User::Tab(QTabWidget* tabs, const QString& caption) {
    QTabBar* bar = tabs->tabBar();
    for (int i = 0; i < bar->count(); ++i) {
        if (Plain(bar->tabText(i)) != Plain(caption)) continue;
        if (!bar->isTabVisible(i) || !bar->isTabEnabled(i)) break;
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(i).center());
        Settle();
        if (tabs->currentIndex() != i)
            ADD_FAILURE() << "the tab 「" << caption.toStdString() << "」 did not open";
        return;
    }
    ADD_FAILURE() << "no tab 「" << caption.toStdString() << "」 to click";
}

void User::Choose(QComboBox* list, const QString& entry) {
    const int at = list->findText(entry);
    if (at < 0) {
        QStringList items;
        for (int i = 0; i < list->count(); ++i) items << list->itemText(i);
        ADD_FAILURE() << "no entry 「" << entry.toStdString()
                      << "」 in the list: " << items.join(" | ").toStdString();
        return;
    }
    ToFront(list);
    list->setFocus(Qt::TabFocusReason);
    QTest::keyClick(list, Qt::Key_Home);
    for (int i = 0; i < at; ++i) QTest::keyClick(list, Qt::Key_Down);
}

void User::Settle() {
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

void User::ShotFolder(const std::string& folder) { ShotDir() = QString::fromStdString(folder); }

void User::Shot(const std::string& name) {
    // The walk under ctest takes none: nobody looks at them there, and on
    // a display they take nearly half of the walk's time.
    if (!qEnvironmentVariableIsEmpty("ZEL_E2E_NO_SHOTS")) return;
    const bool forced = !qEnvironmentVariableIsEmpty("ZEL_E2E_SHOTS");
    if ((!RealDisplay() && !forced) || ShotDir().isEmpty()) return;
    QDir().mkpath(ShotDir());
    QPixmap picture;
    if (RealDisplay()) {
        QCoreApplication::processEvents();
        picture = QGuiApplication::primaryScreen()->grabWindow(0);
    } else {
        QWidget* w = QApplication::activeModalWidget();
        // A modeless dialog in front is what the user looks at.
        if (!w) {
            for (QWidget* t : QApplication::topLevelWidgets())
                if (t->isVisible() && qobject_cast<QDialog*>(t) &&
                    (!w || t == QApplication::activeWindow()))
                    w = t;
        }
        if (!w) {
            for (QWidget* t : QApplication::topLevelWidgets())
                if (t->isVisible() && qobject_cast<QMainWindow*>(t)) w = t;
        }
        if (!w) return;
        picture = w->grab();
    }
    QString file = QString::fromStdString(name);
    file.replace(QRegularExpression("[^\\w.-]+"), "_");
    picture.save(ShotDir() + QString("/%1-%2.png").arg(++shots_, 3, 10, QChar('0')).arg(file));
}

}  // namespace zel::e2e
