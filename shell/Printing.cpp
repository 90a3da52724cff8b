/*
 * Runs one-page print jobs through a replaceable handler, together with a flag that records
 * whether the last job could not start painting. PrintOnePage clears the flag and runs the
 * handler; DrawOnPrinter, which the dialog and PDF handlers use, sets it.
 */
#include "shell/Printing.h"

#include "shell/Graphics.h"
#include "store/Preferences.h"

#include <QPageLayout>
#include <QPainter>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QWidget>

namespace Printing {

namespace {
Handler& Current() {
    static Handler handler;
    return handler;
}
bool& Failed() {
    static bool failed = false;
    return failed;
}
}  // namespace

bool PrintOnePage(const PageDrawer& draw) {
    // Cleared on every job, so an old failure is never reported for a later cancel.
    Failed() = false;
    const Handler& handler = Current();
    return handler ? handler(draw) : false;
}

bool LastJobFailed() { return Failed(); }

bool PrintOnePageOrSay(const PageDrawer& draw) {
    if (PrintOnePage(draw)) return true;
    // A cancel returns false silently; only a printer that could not be painted on is reported.
    if (LastJobFailed()) Preferences::OKCancelMessage(QStringLiteral("Error printing"), QString(), false);
    return false;
}

void SetHandler(Handler handler) { Current() = std::move(handler); }

bool DrawOnPrinter(QPrinter& printer, const PageDrawer& draw) {
    QPainter painter;
    if (!painter.begin(&printer)) {
        Failed() = true;
        return false;
    }
    const QRectF area = printer.pageLayout().paintRect(QPageLayout::Point);
    // Device pixels per point, so the page's drawing keeps its proportions
    // on any printer resolution.
    const qreal scale = printer.resolution() / 72.0;
    painter.scale(scale, scale);
    Graphics g(painter);
    draw(g, static_cast<int>(area.width()), static_cast<int>(area.height()));
    return painter.end();
}

void Install(QWidget* mainWindow) {
    QPointer<QWidget> parent(mainWindow);
    SetHandler([parent](const PageDrawer& draw) {
        QPrinter printer(QPrinter::HighResolution);
        // Pages fixed at 1 to 1 and the page-range choice hidden: a job here is always one page.
        printer.setFromTo(1, 1);
        QPrintDialog dialog(&printer, parent);
        dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
        if (dialog.exec() != QDialog::Accepted) return false;
        return DrawOnPrinter(printer, draw);
    });
}

Handler ImageHandler(QImage* page, int pageWidth, int pageHeight) {
    return [page, pageWidth, pageHeight](const PageDrawer& draw) {
        QImage image(pageWidth, pageHeight, QImage::Format_ARGB32);
        image.fill(Qt::white);
        {
            QPainter painter(&image);
            Graphics g(painter);
            draw(g, pageWidth, pageHeight);
        }
        // The painter ended at the block's close, so the copy holds the finished drawing; with a
        // null page the job still succeeds.
        if (page) *page = image;
        return true;
    };
}

Handler PdfHandler(const QString& path) {
    return [path](const PageDrawer& draw) {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        printer.setPageSize(QPageSize(QPageSize::Letter));
        return DrawOnPrinter(printer, draw);
    };
}

Handler CancelledHandler() {
    return [](const PageDrawer&) { return false; };
}

}  // namespace Printing
