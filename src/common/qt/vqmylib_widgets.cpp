#include "common/qt/vqmylib_widgets.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFontMetrics>
#include <QLabel>
#include <QListWidget>
#include <QScreen>
#include <QThread>
#include <cmath>

#include "platform/qt/qt_platform.h"

namespace zel::VQmyLib {

namespace {

constexpr double kUnitsPerInch = 1440.0;

double UnitsPerPixel(const QScreen* screen) {
    const double dpi = screen ? screen->logicalDotsPerInchX() : 96.0;
    return kUnitsPerInch / (dpi > 0 ? dpi : 96.0);
}

}  // namespace

int ListBoxIndex(QListWidget* list, const std::string& text) {
    if (!list) return -1;
    const QString t = ToQ(text);
    for (int i = 0; i < list->count(); ++i) {
        if (list->item(i)->text() == t) {
            list->setCurrentRow(i);
            return i;
        }
    }
    return -1;
}

int ListBoxIndex(QComboBox* combo, const std::string& text) {
    if (!combo) return -1;
    const int i = combo->findText(ToQ(text), Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (i >= 0) combo->setCurrentIndex(i);
    return i;
}

void SetAddItem(QListWidget* list, const std::string& text, const std::string& separator) {
    if (!list) return;
    list->clear();
    const QStringList fields = ToQ(text).split(ToQ(separator.empty() ? ";" : separator));
    for (const QString& f : fields) {
        if (f.isEmpty()) break;
        list->addItem(f);
    }
}

bool IsLoaded(const std::string& windowName) {
    const QString name = ToQ(windowName);
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->objectName().compare(name, Qt::CaseInsensitive) == 0) return true;
    }
    return false;
}

void DeskTopArea(int32_t& left, int32_t& right, int32_t& top, int32_t& bottom, int32_t& width,
                 int32_t& height) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->availableGeometry() : QRect();
    const double k = UnitsPerPixel(screen);
    left = static_cast<int32_t>(std::lround(area.left() * k));
    top = static_cast<int32_t>(std::lround(area.top() * k));
    right = static_cast<int32_t>(std::lround((area.left() + area.width()) * k));
    bottom = static_cast<int32_t>(std::lround((area.top() + area.height()) * k));
    width = right - left;
    height = bottom - top;
}

int GetChrPos(int32_t x, int charSize, QWidget* form) {
    if (charSize == 9) return x / 90 + 1;
    if (charSize == 12) return x / 120 + 1;
    QFont font("IPAGothic");
    font.setPointSize(charSize < 9 ? 9 : charSize);
    const QFontMetrics metrics(font, form);
    const QScreen* screen = form ? form->screen() : QGuiApplication::primaryScreen();
    const int w =
        static_cast<int>(std::lround(metrics.horizontalAdvance('A') * UnitsPerPixel(screen)));
    return w > 0 ? x / w + 1 : 1;
}

std::function<void(QLabel*)>& MsgLabelHold() {
    static std::function<void(QLabel*)> hold = [](QLabel*) {
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < 5000) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
            QThread::msleep(20);
        }
    };
    return hold;
}

void MsgLabelShow(const std::string& text, QLabel* label, bool hold) {
    if (!label) return;
    const QPalette saved = label->palette();
    QPalette red = saved;
    red.setColor(QPalette::WindowText, Qt::red);
    label->setPalette(red);
    label->setText(ToQ(text));
    label->repaint();
    if (hold) {
        if (MsgLabelHold()) MsgLabelHold()(label);
        label->clear();
        label->repaint();
    }
    label->setPalette(saved);
}

}  // namespace zel::VQmyLib
