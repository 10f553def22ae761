#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <memory>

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

}  // namespace
}  // namespace zel
