#include "platform/qt/boxchecks.h"

#include <QAbstractScrollArea>
#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QEvent>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextEdit>
#include <QTimer>
#include <QWidget>
#include <memory>
#include <typeinfo>

#include "common/datatag.h"

namespace zel {

namespace {

class BoxFilter : public QObject {
public:
    explicit BoxFilter(QWidget* box) : QObject(box), box_(box) {}
    bool comma = false;
    std::function<bool(QChar)> allow;
    std::function<void()> accepted;
    std::function<bool()> leave;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == view_) return comma && PastedComma(event);
        if (watched != box_) return false;
        if (comma && PastedComma(event)) return true;
        if (event->type() == QEvent::KeyPress) {
            auto* key = static_cast<QKeyEvent*>(event);
            const QString text = key->text();
            if (text.size() == 1) {
                const QChar c = text.at(0);
                if (comma && c == QLatin1Char(',')) {
                    int code = ',';
                    CommaKeyCheck(code);
                    return true;
                }
                if (allow) {
                    if (c != QChar(8) && c.isPrint() && !allow(c)) return true;
                    if (accepted && (c == QChar(8) || c.isPrint())) accepted();
                }
            } else if (allow && accepted && key->key() == Qt::Key_Backspace) {
                accepted();
            }
        } else if (event->type() == QEvent::FocusIn) {
            window_ = box_->window();
            windowClass_ = &typeid(*window_);
        } else if (event->type() == QEvent::FocusOut && leave && !busy_ &&
                   Leaving(static_cast<QFocusEvent*>(event)->reason()) && !WindowGoing()) {
            busy_ = true;
            const bool ok = leave();
            busy_ = false;
            if (!ok) {
                // After the focus change has finished, so that it sticks.
                QPointer<QWidget> box = box_;
                QTimer::singleShot(0, box_, [box] {
                    if (box) box->setFocus();
                });
                box_->setFocus();
            }
        }
        return false;
    }

private:
    static bool HasComma(const QString& text) { return text.contains(QLatin1Char(',')); }
    static void Refuse() {
        int code = ',';
        CommaKeyCheck(code);
    }
    // A paste (keys, middle button, drop or the context menu) of a text
    // holding a comma is refused as the comma key is.
    bool PastedComma(QEvent* event) {
        QClipboard* clip = QGuiApplication::clipboard();
        switch (event->type()) {
            case QEvent::KeyPress:
                if (!static_cast<QKeyEvent*>(event)->matches(QKeySequence::Paste) ||
                    !HasComma(clip->text()))
                    return false;
                Refuse();
                return true;
            case QEvent::InputMethod:
                // A text committed by an input method comes in one piece too.
                if (!HasComma(static_cast<QInputMethodEvent*>(event)->commitString())) return false;
                Refuse();
                return true;
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonRelease:
                if (static_cast<QMouseEvent*>(event)->button() != Qt::MiddleButton ||
                    !clip->supportsSelection() || !HasComma(clip->text(QClipboard::Selection)))
                    return false;
                if (event->type() == QEvent::MouseButtonRelease) Refuse();
                return true;
            case QEvent::DragEnter:
            case QEvent::DragMove: {
                auto* drag = static_cast<QDropEvent*>(event);
                if (!drag->mimeData() || !HasComma(drag->mimeData()->text())) return false;
                drag->ignore();
                return true;
            }
            case QEvent::Drop: {
                auto* drop = static_cast<QDropEvent*>(event);
                if (!drop->mimeData() || !HasComma(drop->mimeData()->text())) return false;
                drop->ignore();
                Refuse();
                return true;
            }
            case QEvent::ContextMenu: {
                if (!HasComma(clip->text())) return false;
                std::unique_ptr<QMenu> menu;
                const QPoint at = static_cast<QContextMenuEvent*>(event)->pos();
                if (auto* line = qobject_cast<QLineEdit*>(box_))
                    menu.reset(line->createStandardContextMenu());
                else if (auto* plain = qobject_cast<QPlainTextEdit*>(box_))
                    menu.reset(plain->createStandardContextMenu(at));
                else if (auto* rich = qobject_cast<QTextEdit*>(box_))
                    menu.reset(rich->createStandardContextMenu(at));
                if (!menu) return false;
                // The menu's paste gives the message instead of the text.
                for (QAction* a : menu->actions()) {
                    if (a->objectName() != QLatin1String("edit-paste")) continue;
                    a->disconnect();
                    QObject::connect(a, &QAction::triggered, box_, [] { Refuse(); });
                }
                menu->exec(static_cast<QContextMenuEvent*>(event)->globalPos());
                return true;
            }
            default:
                return false;
        }
    }

    // Focus going to another window or a popup leaves the box where it is;
    // a window that closes or is destroyed must not run a check on
    // what is half gone.
    static bool Leaving(Qt::FocusReason reason) {
        return reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason;
    }

    // Whether the box's window is being destroyed: its own class is gone
    // (a C++ object takes the class of each base as that base's destructor
    // runs), and a check would read what is half gone.
    bool WindowGoing() const {
        QWidget* window = box_->window();
        return window == window_ && typeid(*window) != *windowClass_;
    }

    QWidget* box_;
    bool busy_ = false;
    // The window the box had focus in, and its class then.
    QWidget* window_ = nullptr;
    const std::type_info* windowClass_ = nullptr;

public:
    // The viewport of a multi-line box, which gets its mouse and drop events.
    QWidget* view_ = nullptr;
};

BoxFilter* FilterOf(QWidget* box) {
    for (QObject* child : box->children()) {
        if (auto* f = dynamic_cast<BoxFilter*>(child)) return f;
    }
    auto* f = new BoxFilter(box);
    box->installEventFilter(f);
    if (auto* area = qobject_cast<QAbstractScrollArea*>(box)) {
        f->view_ = area->viewport();
        f->view_->installEventFilter(f);
    }
    return f;
}

}  // namespace

void CommaKeyRefuse(QWidget* box) { FilterOf(box)->comma = true; }

void KeyFilterInstall(QWidget* box, std::function<bool(QChar)> allow,
                      std::function<void()> accepted) {
    BoxFilter* f = FilterOf(box);
    f->allow = std::move(allow);
    f->accepted = std::move(accepted);
}

void LeaveCheckInstall(QWidget* box, std::function<bool()> check) {
    FilterOf(box)->leave = std::move(check);
}

}  // namespace zel
