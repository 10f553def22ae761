// The preview window of a finished print job: Qt's preview widget with the
// page and zoom controls users know from every preview.
#pragma once

#include <QDialog>
#include <QPrinter>
#include <functional>

#include "platform/print_output.h"

class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QPrintPreviewWidget;
class QToolBar;

namespace zel {

class PrintPreviewWindow : public QDialog {
    Q_OBJECT
public:
    // `print` sends the document to its printer (the 印刷 button).
    PrintPreviewWindow(const PrintDocument& doc, std::function<PrintOutputResult()> print,
                       QWidget* parent = nullptr);

    // Printed, or cancelled (an error was shown already).
    PrintOutputResult Result() const;
    // The document shown: what the user reads on its pages.
    const PrintDocument& Shown() const { return doc_; }

    QPrintPreviewWidget* view = nullptr;
    QToolBar* toolBar = nullptr;
    QLineEdit* txtPage = nullptr;
    QLabel* lblPages = nullptr;
    QComboBox* cmbZoom = nullptr;
    QAction* actFirst = nullptr;
    QAction* actPrev = nullptr;
    QAction* actNext = nullptr;
    QAction* actLast = nullptr;
    QAction* actZoomIn = nullptr;
    QAction* actZoomOut = nullptr;
    QAction* actFitWidth = nullptr;
    QAction* actFitPage = nullptr;
    QAction* actPrint = nullptr;
    QAction* actClose = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The page view of the preview widget.
    QWidget* pageView_ = nullptr;
    void UpdateControls();
    void ZoomTextEntered();
    void PageTextEntered();

    const PrintDocument& doc_;
    QPrinter screen_{QPrinter::ScreenResolution};
    std::function<PrintOutputResult()> print_;
    PrintOutputResult result_{false, true, ""};
};

}  // namespace zel
