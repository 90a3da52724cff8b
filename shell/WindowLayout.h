#pragma once
// The main window's sizing rules, as plain functions of sizes and areas.
// All rectangles are content areas (QWidget::geometry()) in screen pixels.

#include <QRect>
#include <QString>

namespace WindowLayout {

inline constexpr int BarHeight = 60;        // the top button bar
inline constexpr int Margin = 22;           // kept free above and below the window
inline constexpr int LeastWidth = 720;
inline constexpr int LeastHeight = 578;
inline constexpr int SmallestFont = 14;     // text sizes tried for FontMax
inline constexpr int LargestFont = 22;
inline constexpr int FittingLines = 30;     // lines that must fit the page panel
inline const QString FontSample =
    QStringLiteral("All categories are used for standard crosswords01234567890");

// CheckResize: the frame the window takes from the stored frame within the
// available area. A stored frame wholly right of the area (a screen that is
// gone) is moved back so that its right edge meets the area's. The top never
// lies above the area's top plus the margin (a window taller than the area
// runs off at the bottom, never at the title bar).
QRect FitFrame(const QRect& stored, const QRect& area);

// The window-size preset a frame size matches: 0 (800 x 578), 1 (900 x 628),
// 2 (1000 x 678), or -1 for none.
int WindowPreset(int width, int height);
QSize PresetSize(int preset);

// The largest text size from 14 to 22 at which the sample text is narrower
// than `measureWidth` and 30 lines are lower than `pagesHeight`; 14 when none.
int FontMaxFor(int measureWidth, int pagesHeight);

// The pages' text size after a resize: above 16 it only comes down to
// fontMax; 16 or less it becomes 16, or fontMax when that is 16 or less.
int FitMainFont(int mainFont, int fontMax);

// Height of the header bands for a text height: 20, or the text height + 5.
int HeadHeightFor(int textHeight);

// Text height of the program's font at `textSize` pixels.
int TextHeightAt(int textSize);

// Where the Help button puts the help window. `HelpHeight` 0 means the
// floating window, else the docked one that high below a main window
// `MainHeight` high.
struct HelpFit {
    int HelpHeight = 0;
    int MainHeight = 0;
};
HelpFit FitHelp(int mainHeight, const QRect& area);
// The docked pair's main window top: moved up (or slightly down) so that the
// pair ends 11 above the area's bottom when it would reach past it.
int DockedMainTop(int top, int mainHeight, int helpHeight, const QRect& area);
// The floating window's frame beside a main window `mainFrame`.
QRect FloatingHelpFrame(const QRect& mainFrame, const QRect& area);

}  // namespace WindowLayout
