#pragma once
// The puzzle page in the real main window, for its end-to-end tests: a
// puzzle put on the page as Start leaves it, a Start from the setup page as
// the user makes it, and the colours of a grabbed page.

#include "TestSupport.h"
#include "screens/puzzles/CrosswordPage.h"
#include "screens/puzzles/PuzzleSetupPage.h"

#include <QImage>
#include <QPushButton>
#include <QTest>

namespace PuzzlePageWindow {

inline QRgb Rgb(const QImage& image, int x, int y) { return image.pixel(x, y) & 0xFFFFFF; }

// Pixels of colour `rgb` within `area` of the image (the whole image when null).
inline int Count(const QImage& image, QRgb rgb, QRect area = {}) {
    if (area.isNull()) area = image.rect();
    area &= image.rect();
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) n += Rgb(image, x, y) == rgb ? 1 : 0;
    return n;
}

// The puzzle now in the puzzle state on `screen`, coming from the setup
// page, with its background built, as Start leaves it.
inline void Show(TestSupport::TestWindow& w, int screen) {
    w->ShowScreen(ScreenPuzzleSetup);
    w->ShowScreen(screen);
    w.page<CrosswordPage>()->CreateCWBack();
}

// Crosswords on the top bar, then Start for a puzzle of `type` (0 free
// format, 1 standard, 2 and 3 word search) from the first custom list.
// False when the puzzle's screen is not shown afterwards.
inline bool StartFromSetup(TestSupport::TestWindow& w, int type) {
    Preferences::CustomListSelected = true;
    Preferences::SelectedCategory = 15;
    Preferences::SelectedSubCategory = 0;
    Preferences::AllSelected = true;
    Preferences::Common = 2;
    Preferences::Learned = 2;
    Preferences::XWordIdx = type;
    w.clickTopButton(2);
    if (w->ThisScreen != ScreenPuzzleSetup) return false;
    QTest::mouseClick(w.page<PuzzleSetupPage>()->MainbnStart, Qt::LeftButton);
    return w->ThisScreen == (type == 0 ? ScreenFreeCrossword
                             : type == 1 ? ScreenStandardCrossword
                                         : ScreenWordSearch);
}

}  // namespace PuzzlePageWindow
