#pragma once
// The print seam: one print job of one page. The program shows the print
// dialog on the main window for a new printer; tests install a handler that
// draws onto an image or a PDF file, or answers "cancelled".

#include <QImage>
#include <QString>
#include <functional>

class Graphics;
class QPrinter;
class QWidget;

namespace Printing {

// Draws the one page of a job. Units are points (72 per inch) with the origin
// at the top-left corner of the printable area, which is pageWidth x
// pageHeight points.
using PageDrawer = std::function<void(Graphics& g, int pageWidth, int pageHeight)>;

// Prints one page through the installed handler; false when the user
// cancelled (nothing is printed then).
bool PrintOnePage(const PageDrawer& draw);

// True when the last PrintOnePage returned false because the chosen printer
// could not be painted on (not cancelled): its page was never drawn.
bool LastJobFailed();

// PrintOnePage, and the message "Error printing" when the printer could not
// be started; false when nothing was printed.
bool PrintOnePageOrSay(const PageDrawer& draw);

// What runs a job: returns false when cancelled.
using Handler = std::function<bool(const PageDrawer& draw)>;

// The program's handler: QPrintDialog on `mainWindow` for a new QPrinter.
void Install(QWidget* mainWindow);
// Installs a handler (tests); an empty one prints nothing and reports
// "cancelled".
void SetHandler(Handler handler);

// Draws `draw` onto `printer`'s first page, scaled so that one unit is one
// point on paper. False when the printer cannot be painted on.
bool DrawOnPrinter(QPrinter& printer, const PageDrawer& draw);

// Handlers for tests.
// A white page of `pageWidth` x `pageHeight` points, one pixel a point,
// stored in *page.
Handler ImageHandler(QImage* page, int pageWidth = 540, int pageHeight = 720);
// A PDF file at `path` (US Letter, default margins).
Handler PdfHandler(const QString& path);
// The user cancels the dialog.
Handler CancelledHandler();

}  // namespace Printing
