#include "platform/qt/qt_progress.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QStatusBar>
#include <QTextEdit>

#include "platform/qt/qt_platform.h"

namespace zel {

namespace {

class QtProgressTarget : public ProgressTarget {
public:
    QtProgressTarget(QObject* control, int16_t kind) : control_(control), kind_(kind) {}
    int16_t Kind() const override { return control_ ? kind_ : int16_t(kNone); }

    void SetText(const std::string& text) override {
        if (!control_) return;
        QString t = ToQ(text);
        t.replace("\r\n", "\n");
        if (auto* l = qobject_cast<QLabel*>(control_)) {
            l->setText(t);
        } else if (auto* e = qobject_cast<QLineEdit*>(control_)) {
            e->setText(t);
        } else if (auto* te = qobject_cast<QTextEdit*>(control_)) {
            te->setPlainText(t);
        } else if (auto* p = qobject_cast<QPlainTextEdit*>(control_)) {
            p->setPlainText(t);
        } else if (auto* s = qobject_cast<QStatusBar*>(control_)) {
            if (t.isEmpty())
                s->clearMessage();
            else
                s->showMessage(t);
        }
    }

    void Repaint() override {
        if (auto* w = qobject_cast<QWidget*>(control_)) w->repaint();
    }

    int32_t MinIntervalMs() const override { return kWindowProgressIntervalMs; }

private:
    QPointer<QObject> control_;
    int16_t kind_;
};

}  // namespace

std::shared_ptr<ProgressTarget> MakeProgressTarget(QObject* control) {
    int16_t kind = ProgressTarget::kNone;
    if (qobject_cast<QLineEdit*>(control) || qobject_cast<QTextEdit*>(control) ||
        qobject_cast<QPlainTextEdit*>(control)) {
        kind = ProgressTarget::kTextBox;
    } else if (qobject_cast<QLabel*>(control)) {
        kind = ProgressTarget::kLabel;
    } else if (qobject_cast<QStatusBar*>(control)) {
        kind = ProgressTarget::kPanel;
    } else if (auto* w = qobject_cast<QWidget*>(control); w && w->isWindow()) {
        kind = ProgressTarget::kWindow;
    }
    return std::make_shared<QtProgressTarget>(control, kind);
}

}  // namespace zel
