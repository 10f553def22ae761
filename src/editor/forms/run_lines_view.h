// The lines of a run in progress, drawn over the main window's message box
// while the run writes them. The box would lay its whole document out anew
// for every write; here a write only stores the lines and asks for a paint,
// and a paint lays out only the lines that changed since the one before,
// and only lines it has not met before: a run's steps and storeys come
// back with every run.
#pragma once

#include <QHash>
#include <QStaticText>
#include <QString>
#include <QWidget>
#include <vector>

class QPlainTextEdit;

namespace zel {

class RunLinesView : public QWidget {
public:
    // Over the box's viewport, in its font and colours, hidden until lines
    // come. Clicks and the wheel go through to the box.
    explicit RunLinesView(QPlainTextEdit* box);
    // The lines, CR LF (or LF) between them; "" hides the view.
    void SetText(const QString& text);
    const QString& Text() const { return text_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Line i's band, and where the box puts its lines.
    QRect LineRect(size_t i, qreal step) const;
    qreal Margin() const;
    qreal LineStep() const;

    // A line as laid out the first time it was painted.
    const QStaticText& LaidOut(const QString& line);

    QPlainTextEdit* box_;
    QString text_;
    std::vector<QStaticText> lines_;
    QHash<QString, QStaticText> laidOut_;
};

}  // namespace zel
