/*
 * Pure sizing rules for the main window: fitting a stored frame into the screen area, matching
 * preset sizes, choosing text sizes from font measurements, and splitting the area between the
 * main window and a docked help window. Only FontMaxFor and TextHeightAt measure fonts; the other
 * functions are arithmetic on their arguments.
 */
#include "shell/WindowLayout.h"

#include "shell/Graphics.h"

#include <QFont>
#include <QFontMetrics>

namespace WindowLayout {

namespace {

QFont FontAt(int textSize) {
    QFont font(ProgramFontFamily());
    // A pixel size makes the measurements come out in the same screen pixels as the widths and
    // heights they are compared with.
    font.setPixelSize(textSize);
    return font;
}

constexpr int HelpHeight = 200;
constexpr int ShortHelpHeight = 150;
constexpr int LeastDockedMain = 600;
constexpr double HelpGap = 11.0;

}  // namespace

// Example: area (0, 0, 1920, 1040) and stored (100, 10, 800, 1200). Height becomes min(1018, 1200)
// = 1018 and top is raised to 22. Since 22 + 1018 + 22 > 1040, top becomes 1040 - 1018 = 22,
// giving (100, 22, 800, 1018).
QRect FitFrame(const QRect& stored, const QRect& area) {
    int left = stored.left() < area.left() ? area.left() : stored.left();
    int width = area.width() < stored.width() ? area.width() : stored.width();
    if (width < LeastWidth) width = LeastWidth;
    int height = area.height() - Margin < stored.height() ? area.height() - Margin : stored.height();
    if (height < LeastHeight) height = LeastHeight;
    int top = stored.top() < area.top() + Margin ? area.top() + Margin : stored.top();
    // When the bottom plus the margin would pass the area's bottom, the window is moved up until
    // its bottom meets the area's bottom exactly; no margin is kept below it.
    if (area.top() + area.height() < top + height + Margin) top = area.top() + area.height() - height;
    // A window taller than the area keeps the margin above it, where its
    // title bar lies, so that the user can still reach and move it; its
    // bottom runs off instead.
    if (top < area.top() + Margin) top = area.top() + Margin;
    // A window that starts right of the area's right edge would never be seen.
    if (left >= area.left() + area.width()) {
        left = area.left() + area.width() - width;
        if (left < area.left()) left = area.left();
    }
    return QRect(left, top, width, height);
}

QSize PresetSize(int preset) {
    switch (preset) {
    case 0: return QSize(800, 578);
    case 1: return QSize(900, 628);
    case 2: return QSize(1000, 678);
    default: return QSize();
    }
}

int WindowPreset(int width, int height) {
    for (int preset = 0; preset <= 2; ++preset)
        if (PresetSize(preset) == QSize(width, height)) return preset;
    return -1;
}

int FontMaxFor(int measureWidth, int pagesHeight) {
    int fontMax = SmallestFont;
    // The loop does not stop at the first size that fails, so the largest passing size wins even
    // if a smaller size failed. Both tests are strict.
    for (int size = SmallestFont; size <= LargestFont; ++size) {
        const QFontMetrics metrics(FontAt(size));
        if (metrics.horizontalAdvance(FontSample) < measureWidth &&
            FittingLines * metrics.height() < pagesHeight)
            fontMax = size;
    }
    return fontMax;
}

int FitMainFont(int mainFont, int fontMax) {
    // Examples: (20, 18) gives 18; (20, 22) gives 20; (12, 15) gives 15; (12, 18) gives 16.
    if (mainFont > 16) return fontMax < mainFont ? fontMax : mainFont;
    return fontMax <= 16 ? fontMax : 16;
}

int HeadHeightFor(int textHeight) { return textHeight + 5 > 20 ? textHeight + 5 : 20; }

// Sizes of 0 or less are measured at 1 pixel.
int TextHeightAt(int textSize) { return QFontMetrics(FontAt(textSize > 0 ? textSize : 1)).height(); }

HelpFit FitHelp(int mainHeight, const QRect& area) {
    const int availableHeight = area.height();
    HelpFit fit{HelpHeight, mainHeight};
    // Example: area height 1040 and main window 900. Since 900 + 22 + 200 + 11 > 1040, main
    // becomes 807, giving {200, 807}. A height of 800 gives 567, under 600, so the short help is
    // tried: 617, giving {150, 617}. A height of 700 gives 517 both ways, so the result is {0,
    // mainHeight}.
    if (availableHeight < fit.MainHeight + Margin + fit.HelpHeight + HelpGap) {
        fit.MainHeight = availableHeight - Margin - HelpHeight - static_cast<int>(HelpGap);
        if (fit.MainHeight < LeastDockedMain) {
            fit.HelpHeight = ShortHelpHeight;
            fit.MainHeight = availableHeight - Margin - ShortHelpHeight - static_cast<int>(HelpGap);
        }
        if (fit.MainHeight < LeastDockedMain) fit = HelpFit{0, mainHeight};
    }
    return fit;
}

int DockedMainTop(int top, int mainHeight, int helpHeight, const QRect& area) {
    const int bottom = area.top() + area.height();
    // Example: area from 0 to 1040, top 200, main 807, help 200. The pair plus the margin and the
    // gap reaches 1240, so the top becomes 1040 - 807 - 200 - 11 = 22. The returned top leaves out
    // Margin, which the test includes.
    if (bottom < top + mainHeight + Margin + helpHeight + HelpGap)
        return bottom - mainHeight - helpHeight - static_cast<int>(HelpGap);
    return top;
}

QRect FloatingHelpFrame(const QRect& mainFrame, const QRect& area) {
    // The top is measured from 0, not from the area's top.
    return QRect(mainFrame.left() + 5, area.height() - HelpHeight, mainFrame.width() - 10,
                 HelpHeight);
}

}  // namespace WindowLayout
