#include "print/qt/print_preview.h"

#include <QAction>
#include <QComboBox>
#include <QGraphicsView>
#include <QIntValidator>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPrintPreviewWidget>
#include <QPushButton>
#include <QToolBar>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <cmath>

#include "platform/platform.h"
#include "platform/qt/formops.h"
#include "platform/qt/qt_platform.h"
#include "print/qt/print_painter.h"

namespace zel {

namespace {

// Qt's own preview icons, or the desktop theme's.
QIcon PreviewIcon(const char* name) {
    const QString prefix = ":/qt-project.org/dialogs/qprintpreviewdialog/images/";
    QIcon icon = QIcon::fromTheme(name);
    icon.addFile(prefix + name + "-24.png", QSize(24, 24));
    icon.addFile(prefix + name + "-32.png", QSize(32, 32));
    return icon;
}

QAction* Action(QWidget* owner, QToolBar* bar, const char* icon, const QString& text,
                QList<QKeySequence> keys) {
    auto* a = new QAction(PreviewIcon(icon), text, owner);
    a->setShortcuts(keys);
    QString tip = text;
    if (!keys.isEmpty()) tip += " (" + keys.front().toString(QKeySequence::NativeText) + ")";
    a->setToolTip(tip);
    bar->addAction(a);
    owner->addAction(a);
    return a;
}

constexpr double kZoomStep = 1.25;

}  // namespace

PrintPreviewWindow::PrintPreviewWindow(const PrintDocument& doc,
                                       std::function<PrintOutputResult()> print, QWidget* parent)
    : QDialog(parent), doc_(doc), print_(std::move(print)) {
    setWindowTitle(
        ToQ(doc.name.empty() ? std::string("印刷プレビュー") : doc.name + " - 印刷プレビュー"));
    screen_.setFullPage(true);
    if (!doc.pages.empty()) {
        const PrintPage& p = doc.pages.front();
        screen_.setPageSize(QPageSize(QSizeF(p.widthMm, p.heightMm), QPageSize::Millimeter,
                                      QString(), QPageSize::ExactMatch));
    }
    auto* layout = new QVBoxLayout(this);
    toolBar = new QToolBar(this);
    layout->addWidget(toolBar);

    actFirst = Action(this, toolBar, "go-first", "最初のページ", {QKeySequence("Ctrl+Home")});
    actPrev = Action(this, toolBar, "go-previous", "前のページ", {QKeySequence(Qt::Key_PageUp)});
    txtPage = new QLineEdit(this);
    txtPage->setAlignment(Qt::AlignRight);
    txtPage->setMaximumWidth(fontMetrics().horizontalAdvance("00000") + 12);
    txtPage->setToolTip("ページ番号");
    toolBar->addWidget(txtPage);
    lblPages = new QLabel(this);
    toolBar->addWidget(lblPages);
    actNext = Action(this, toolBar, "go-next", "次のページ", {QKeySequence(Qt::Key_PageDown)});
    actLast = Action(this, toolBar, "go-last", "最後のページ", {QKeySequence("Ctrl+End")});
    toolBar->addSeparator();
    actFitWidth = Action(this, toolBar, "zoom-fit-width", "幅に合わせる", {});
    actFitPage = Action(this, toolBar, "zoom-fit-page", "ページ全体", {});
    actZoomOut = Action(this, toolBar, "zoom-out", "縮小", {QKeySequence(QKeySequence::ZoomOut)});
    cmbZoom = new QComboBox(this);
    cmbZoom->setEditable(true);
    cmbZoom->setInsertPolicy(QComboBox::NoInsert);
    cmbZoom->setToolTip("倍率");
    for (int z : {25, 50, 75, 100, 125, 150, 200, 300, 400})
        cmbZoom->addItem(QString("%1%").arg(z));
    cmbZoom->setMinimumContentsLength(5);
    toolBar->addWidget(cmbZoom);
    actZoomIn = Action(this, toolBar, "zoom-in", "拡大",
                       {QKeySequence(QKeySequence::ZoomIn), QKeySequence("Ctrl+=")});

    view = new QPrintPreviewWidget(&screen_, this);
    view->setViewMode(QPrintPreviewWidget::SinglePageView);
    layout->addWidget(view, 1);
    // Ctrl + wheel zooms, as in every viewer; the plain wheel scrolls.
    if (auto* gv = view->findChild<QGraphicsView*>()) {
        pageView_ = gv;
        gv->viewport()->installEventFilter(this);
        // Tab goes on to the boxes and buttons (the page items would keep
        // it), and the page shows when it has the focus.
        gv->installEventFilter(this);
        gv->setStyleSheet(
            "QGraphicsView { border: 2px solid transparent; }"
            "QGraphicsView:focus { border: 2px solid palette(highlight); }");
        gv->setFocus();  // the arrow keys scroll the page at once
    }

    // No default button: Enter in the page or zoom box moves there, it
    // does not print.
    auto* buttons = new QHBoxLayout;
    auto* cmdPrint = new QPushButton("印刷", this);
    auto* cmdClose = new QPushButton("閉じる", this);
    cmdPrint->setObjectName("cmdPrint");
    cmdClose->setObjectName("cmdClose");
    buttons->addStretch(1);
    for (QPushButton* b : {cmdPrint, cmdClose}) {
        b->setAutoDefault(false);
        buttons->addWidget(b);
    }
    layout->addLayout(buttons);
    actPrint = new QAction("印刷", this);
    actPrint->setShortcut(QKeySequence::Print);
    addAction(actPrint);
    actClose = new QAction("閉じる", this);
    addAction(actClose);

    connect(view, &QPrintPreviewWidget::paintRequested, this,
            [this](QPrinter* p) { PaintOnPrinter(doc_, *p); });
    connect(view, &QPrintPreviewWidget::previewChanged, this, [this] { UpdateControls(); });
    connect(actFirst, &QAction::triggered, this, [this] { view->setCurrentPage(1); });
    connect(actPrev, &QAction::triggered, this,
            [this] { view->setCurrentPage(std::max(1, view->currentPage() - 1)); });
    connect(actNext, &QAction::triggered, this,
            [this] { view->setCurrentPage(std::min(view->pageCount(), view->currentPage() + 1)); });
    connect(actLast, &QAction::triggered, this,
            [this] { view->setCurrentPage(view->pageCount()); });
    connect(actFitWidth, &QAction::triggered, view, &QPrintPreviewWidget::fitToWidth);
    connect(actFitPage, &QAction::triggered, view, &QPrintPreviewWidget::fitInView);
    connect(actZoomIn, &QAction::triggered, this, [this] { view->zoomIn(kZoomStep); });
    connect(actZoomOut, &QAction::triggered, this, [this] { view->zoomOut(kZoomStep); });
    for (QAction* a :
         {actFirst, actPrev, actNext, actLast, actFitWidth, actFitPage, actZoomIn, actZoomOut}) {
        connect(a, &QAction::triggered, this, [this] { UpdateControls(); });
    }
    connect(txtPage, &QLineEdit::returnPressed, this, [this] { PageTextEntered(); });
    connect(cmbZoom->lineEdit(), &QLineEdit::returnPressed, this, [this] { ZoomTextEntered(); });
    connect(cmbZoom, &QComboBox::activated, this, [this] { ZoomTextEntered(); });
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::reject);
    connect(actClose, &QAction::triggered, this, &QDialog::reject);
    auto doPrint = [this] {
        result_ = print_();
        if (result_.ok) {
            accept();
        } else if (!result_.cancelled) {
            MsgBox(result_.error, kExclamation);
        }
    };
    connect(cmdPrint, &QPushButton::clicked, this, doPrint);
    connect(actPrint, &QAction::triggered, this, doPrint);

    // An A4 page at a legible size, but never past the screen: the buttons
    // at the foot must stay in reach on a laptop.
    FitOnScreen(this, QSize(900, 1000), parent);
    // Fit to width: the report's 9 pt text stays legible.
    view->fitToWidth();
    UpdateControls();
}

PrintOutputResult PrintPreviewWindow::Result() const {
    return result_.ok ? result_ : PrintOutputResult{false, true, ""};
}

void PrintPreviewWindow::UpdateControls() {
    const int n = std::max(1, view->pageCount());
    const int page = std::clamp(view->currentPage(), 1, n);
    lblPages->setText(QString(" / %1 ").arg(view->pageCount()));
    if (auto* v = qobject_cast<const QIntValidator*>(txtPage->validator()); !v || v->top() != n) {
        txtPage->setValidator(new QIntValidator(1, n, txtPage));
    }
    // What the user is typing stays until Enter.
    if (!txtPage->isModified()) txtPage->setText(QString::number(page));
    actFirst->setEnabled(page > 1);
    actPrev->setEnabled(page > 1);
    actNext->setEnabled(page < view->pageCount());
    actLast->setEnabled(page < view->pageCount());
    if (!cmbZoom->lineEdit()->isModified())
        cmbZoom->lineEdit()->setText(QString("%1%").arg(std::lround(view->zoomFactor() * 100)));
}

void PrintPreviewWindow::PageTextEntered() {
    bool ok = false;
    const int page = txtPage->text().toInt(&ok);
    if (ok && page >= 1 && page <= view->pageCount()) view->setCurrentPage(page);
    txtPage->setModified(false);
    UpdateControls();
}

void PrintPreviewWindow::ZoomTextEntered() {
    QString text = cmbZoom->currentText();
    text.remove('%');
    bool ok = false;
    const double z = text.trimmed().toDouble(&ok);
    if (ok && z >= 5 && z <= 1000) view->setZoomFactor(z / 100.0);
    cmbZoom->lineEdit()->setModified(false);
    UpdateControls();
}

bool PrintPreviewWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == pageView_ && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool other = key->modifiers() & (Qt::ControlModifier | Qt::AltModifier);
        if (!other && (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab)) {
            focusNextPrevChild(key->key() == Qt::Key_Tab &&
                               !(key->modifiers() & Qt::ShiftModifier));
            return true;
        }
    }
    if (event->type() == QEvent::Wheel) {
        auto* wheel = static_cast<QWheelEvent*>(event);
        if (wheel->modifiers() & Qt::ControlModifier) {
            const int dy = wheel->angleDelta().y();
            if (dy > 0) {
                view->zoomIn(kZoomStep);
            } else if (dy < 0) {
                view->zoomOut(kZoomStep);
            }
            UpdateControls();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace zel
