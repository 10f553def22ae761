#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTest>
#include <QVBoxLayout>
#include <memory>

#include "../support/test_support.h"
#include "platform/qt/boxchecks.h"

namespace zel {
namespace {

// A dialog whose leave check reads a member of its own, as the forms' checks do.
class CheckedDialog : public QDialog {
public:
    explicit CheckedDialog(int& calls) : calls_(calls) {
        auto* layout = new QVBoxLayout(this);
        first = new QLineEdit(this);
        second = new QLineEdit(this);
        layout->addWidget(first);
        layout->addWidget(second);
        LeaveCheckInstall(first, [this] {
            ++calls_;
            return !first->text().isEmpty();
        });
    }
    QLineEdit* first;
    QLineEdit* second;

private:
    int& calls_;
};

TEST(BoxChecksTest, LeaveCheckRunsOnTabButNotWhenTheWindowGoes) {
    int calls = 0;
    auto d = std::make_unique<CheckedDialog>(calls);
    d->show();
    QApplication::setActiveWindow(d.get());
    d->first->setFocus();
    QApplication::processEvents();

    // Empty: the check refuses and the focus comes back.
    QTest::keyClick(d->first, Qt::Key_Tab);
    QApplication::processEvents();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(QApplication::focusWidget(), d->first);

    // Another window taking over is no leaving of the box ...
    QDialog other;
    other.show();
    QApplication::setActiveWindow(&other);
    QApplication::processEvents();
    EXPECT_EQ(calls, 1);
    other.hide();
    QApplication::setActiveWindow(d.get());
    d->first->setFocus();
    QApplication::processEvents();

    // ... and neither is the dialog going away: its check would run on a
    // half-destroyed dialog.
    d.reset();
    QApplication::processEvents();
    EXPECT_EQ(calls, 1);
}

// A window whose base class moves the focus as it ends, as the dialog base
// classes do while they take their children down: by then the dialog's own
// part is gone.
class FocusDroppingBase : public QDialog {
public:
    ~FocusDroppingBase() override {
        if (QWidget* f = focusWidget()) f->clearFocus();
    }
};

class DroppedFocusDialog : public FocusDroppingBase {
public:
    explicit DroppedFocusDialog(int& calls) : calls_(calls) {
        auto* layout = new QVBoxLayout(this);
        box = new QPlainTextEdit(this);
        other = new QLineEdit(this);
        layout->addWidget(box);
        layout->addWidget(other);
        LeaveCheckInstall(box, [this] {
            ++calls_;
            return true;
        });
    }
    QPlainTextEdit* box;
    QLineEdit* other;

private:
    int& calls_;
};

TEST(BoxChecksTest, NoLeaveCheckWhileItsWindowIsDestroyed) {
    int calls = 0;
    auto d = std::make_unique<DroppedFocusDialog>(calls);
    d->show();
    QApplication::setActiveWindow(d.get());
    d->box->setFocus();
    QApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), d->box);
    // The same focus loss while the dialog lives runs the check ...
    d->box->clearFocus();
    EXPECT_EQ(calls, 1);
    d->box->setFocus();
    QApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), d->box);
    // ... but not once the dialog's own part has ended.
    d.reset();
    QApplication::processEvents();
    EXPECT_EQ(calls, 1);
}

// A comma pasted, dropped or committed by an input method is refused with
// the comma key's message; a text without one goes in as usual.
TEST(BoxChecksTest, CommaRefusedHoweverItComesIn) {
    test::ScriptedPlatform platform;
    const std::string message = "ｺﾝﾏはﾃﾞｰﾀ区切りに使用されていますので、禁止文字です。";
    QDialog d;
    auto* layout = new QVBoxLayout(&d);
    auto* line = new QLineEdit(&d);
    auto* plain = new QPlainTextEdit(&d);
    layout->addWidget(line);
    layout->addWidget(plain);
    CommaKeyRefuse(line);
    CommaKeyRefuse(plain);
    d.show();
    QApplication::setActiveWindow(&d);
    const auto text = [&](QWidget* w) {
        return w == line ? line->text() : plain->toPlainText();
    };
    for (QWidget* box : {static_cast<QWidget*>(line), static_cast<QWidget*>(plain)}) {
        box->setFocus();
        const size_t before = platform.messages->asked().size();
        QApplication::clipboard()->setText("1,2");
        QTest::keySequence(box, QKeySequence::Paste);
        EXPECT_EQ(platform.messages->asked().size(), before + 1) << "paste";
        QInputMethodEvent commit;
        commit.setCommitString("3,4");
        QApplication::sendEvent(box, &commit);
        EXPECT_EQ(platform.messages->asked().size(), before + 2) << "commit";
        QWidget* target = box == plain ? plain->viewport() : box;
        QMimeData mime;
        mime.setText("5,6");
        // A drag holding one is not taken, so it cannot be dropped.
        QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &mime, Qt::LeftButton, {});
        QApplication::sendEvent(target, &enter);
        EXPECT_FALSE(enter.isAccepted());
        QMimeData plainMime;
        plainMime.setText("56");
        QDragEnterEvent plainEnter(QPoint(5, 5), Qt::CopyAction, &plainMime, Qt::LeftButton, {});
        QApplication::sendEvent(target, &plainEnter);
        EXPECT_TRUE(plainEnter.isAccepted());
        EXPECT_EQ(text(box), "");
        ASSERT_EQ(platform.messages->asked().size(), before + 2);
        EXPECT_EQ(platform.messages->asked().back().text, message);

        QApplication::clipboard()->setText("12");
        QTest::keySequence(box, QKeySequence::Paste);
        EXPECT_EQ(text(box), "12");
        EXPECT_EQ(platform.messages->asked().size(), before + 2);
    }
}

}  // namespace
}  // namespace zel
