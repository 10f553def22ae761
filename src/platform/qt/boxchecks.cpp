#include "platform/qt/boxchecks.h"

#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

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
        if (watched != box_) return false;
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
        } else if (event->type() == QEvent::FocusOut && leave && !busy_ &&
                   Leaving(static_cast<QFocusEvent*>(event)->reason())) {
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
    // Focus going to another window or a popup leaves the box where it is;
    // a window that closes or is destroyed must not run a check on
    // what is half gone.
    static bool Leaving(Qt::FocusReason reason) {
        return reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason;
    }

    QWidget* box_;
    bool busy_ = false;
};

BoxFilter* FilterOf(QWidget* box) {
    for (QObject* child : box->children()) {
        if (auto* f = dynamic_cast<BoxFilter*>(child)) return f;
    }
    auto* f = new BoxFilter(box);
    box->installEventFilter(f);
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
