#include "editor/forms/run_lines_view.h"

#include <QEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QTextDocument>

namespace zel {

RunLinesView::RunLinesView(QPlainTextEdit* box) : QWidget(box->viewport()), box_(box) {
    setObjectName("runLines");
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // Every pixel is painted: nothing under it is painted first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
    box->viewport()->installEventFilter(this);
    setGeometry(box->viewport()->rect());
    hide();
}

QRect RunLinesView::LineRect(size_t i, qreal step) const {
    const qreal top = Margin() + static_cast<qreal>(i) * step;
    return QRectF(0, top, width(), step).toAlignedRect();
}

qreal RunLinesView::Margin() const { return box_->document()->documentMargin(); }

qreal RunLinesView::LineStep() const { return QFontMetrics(box_->font()).lineSpacing(); }

const QStaticText& RunLinesView::LaidOut(const QString& line) {
    // Enough for every step and storey of a run and a good many member
    // lines; those change too often to be worth keeping all.
    constexpr qsizetype kKept = 256;
    auto it = laidOut_.find(line);
    if (it != laidOut_.end()) return *it;
    if (laidOut_.size() >= kKept) laidOut_.clear();
    QStaticText t;
    t.setTextFormat(Qt::PlainText);
    t.setText(line);
    // Copies share the layout the first paint makes.
    return *laidOut_.insert(line, t);
}

void RunLinesView::SetText(const QString& text) {
    if (text == text_) return;
    text_ = text;
    if (text.isEmpty()) {
        hide();
        return;
    }
    const QStringList parts = text.split('\n');
    const size_t count = static_cast<size_t>(parts.size());
    const bool whole = isHidden() || count != lines_.size();
    lines_.resize(count);
    const qreal step = LineStep();
    QRegion changed;
    for (size_t i = 0; i < count; ++i) {
        QString line = parts[static_cast<qsizetype>(i)];
        if (line.endsWith('\r')) line.chop(1);
        QStaticText& shown = lines_[i];
        // An unchanged line keeps its layout and its pixels.
        if (shown.text() == line) continue;
        shown = LaidOut(line);
        changed += LineRect(i, step);
    }
    // Painted with the next events, not now: many writes may come before,
    // and only the lines that changed.
    if (isHidden()) show();
    if (whole)
        update();
    else if (!changed.isEmpty())
        update(changed);
}

void RunLinesView::paintEvent(QPaintEvent* event) {
    QPainter p(this);
    p.fillRect(event->rect(), box_->palette().color(QPalette::Base));
    p.setPen(box_->palette().color(QPalette::Text));
    p.setFont(box_->font());
    // Where the box would put its lines.
    const qreal margin = Margin();
    const qreal step = LineStep();
    for (size_t i = 0; i < lines_.size(); ++i) {
        if (!event->region().intersects(LineRect(i, step))) continue;
        p.drawStaticText(QPointF(margin, margin + static_cast<qreal>(i) * step), lines_[i]);
    }
}

bool RunLinesView::eventFilter(QObject* watched, QEvent* event) {
    if (watched == box_->viewport() && event->type() == QEvent::Resize)
        setGeometry(box_->viewport()->rect());
    return QWidget::eventFilter(watched, event);
}

}  // namespace zel
