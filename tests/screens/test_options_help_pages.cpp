// The options, about and overview pages and the help windows in the real
// main window, driven by the user's clicks and keys.

#include "PuzzlePageWindow.h"
#include "RecordingGraphics.h"
#include "TestSupport.h"
#include "WordGameStart.h"
#include "screens/Pages.h"
#include "screens/board_game/BoardSetupPage.h"
#include "screens/options_help/AboutPage.h"
#include "screens/options_help/HelpPages.h"
#include "screens/options_help/OptionsPage.h"
#include "screens/options_help/OverviewPage.h"
#include "screens/options_help/wndHints.h"
#include "screens/puzzles/PuzzleSetupPage.h"
#include "shell/Canvas.h"
#include "shell/Pictures.h"
#include "shell/TextField.h"
#include "shell/WindowLayout.h"
#include "store/TextRules.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTextEdit>
#include <QtTest>

#include <map>

using TestSupport::TestWindow;

namespace {

// Twelve spaces, the run that separates each typed example from its instruction in the accent help
// lines.
const QString TwelveBlanks(12, QLatin1Char(' '));

// The program as it starts on the home folder `home`: the settings file
// there (or none), the window shown and activated.
std::unique_ptr<wndMain> StartProgram(const QString& home) {
    // HOME is set before the window is built, so the program looks for its settings in `home`.
    qputenv("HOME", home.toUtf8());
    TestSupport::ResetAll();
    // A fixed 1280 x 1024 screen area, so that the start size does not depend on the display the
    // tests run on.
    Preferences::SetScreenAreaProvider([] { return QRect(0, 0, 1280, 1024); });
    auto w = std::make_unique<wndMain>(Screens::CreatePages);
    w->HelpWindows = Screens::CreateHelpWindows();
    w->show();
    w->activateWindow();
    // Returns null when the window is not exposed, or when FirstTime is still set after 5 seconds,
    // so callers check the result with QVERIFY.
    if (!QTest::qWaitForWindowExposed(w.get())) return nullptr;
    if (!QTest::qWaitFor([&w] { return !w->FirstTime; }, 5000)) return nullptr;
    return w;
}

// How many pixels of `image` are darker than mid grey: drawn text.
int DarkPixels(const QImage& image) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 100) ++n;
    return n;
}

// Paints `canvas` into a recording context and returns what it drew.
QStringList PaintOf(Canvas* canvas) {
    // An offscreen image of the canvas's size gives the painter somewhere to draw. Only the
    // recorded operations are returned.
    QImage image(canvas->size(), QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    RecordingGraphics g(painter);
    canvas->Paint(g);
    return g.ops;
}

QStringList TextsOf(Canvas* canvas) {
    // Keeps the text operations, each recorded as "text", the string, the position as x,y and the
    // colour.
    return PaintOf(canvas).filter(QRegularExpression(QStringLiteral("^text ")));
}

void ClickSpinner(wndMain& w, int index, bool up) {
    QWidget* arrows = w.Spinner[index];
    // An up click lands 2 pixels below the arrows' top and a down click 3 pixels above their
    // bottom, both on the middle column.
    QTest::mouseClick(arrows, Qt::LeftButton, {},
                      QPoint(arrows->width() / 2, up ? 2 : arrows->height() - 3));
}

// The docked help window the main window holds, or null when none is open or the window is of
// another type.
wndHints* Docked(wndMain& w) { return qobject_cast<wndHints*>(w.OpenHints()); }

// Opens `screen` as the user reaches it: a top button, and for a puzzle, a
// game or the board game the setup page's Start. False when it is not shown.
bool Reach(TestWindow& w, int screen) {
    // Screens reached by a top button alone, mapped to that button's index.
    const std::map<int, int> byTopButton{{ScreenWordLists, 0}, {ScreenWordTests, 1},  {ScreenPuzzleSetup, 2},
                                         {ScreenGameSetup, 3}, {ScreenBoardSetup, 4},  {ScreenCustomLists, 5},
                                         {ScreenOptions, 6},   {ScreenAbout, 7}};
    if (const auto it = byTopButton.find(screen); it != byTopButton.end()) {
        w.clickTopButton(it->second);
    } else if (screen >= ScreenFreeCrossword && screen <= ScreenWordSearch) {
        // The word search is started as setup entry 3, and every other puzzle by its offset from
        // the free crossword.
        PuzzlePageWindow::StartFromSetup(w, screen == ScreenWordSearch ? 3 : screen - ScreenFreeCrossword);
    } else if (screen >= ScreenScrambledWords && screen <= ScreenSelectLetters) {
        WordGameStart::Select(-1);
        // Each word game is started by its offset from the first word-game screen.
        WordGameStart::Start(w, screen - ScreenScrambledWords);
    } else if (screen == ScreenBoardGame) {
        w.clickTopButton(4);
        auto* setup = w.page<BoardSetupPage>();
        const BoardSetupLayout l = setup->Layout();
        // Clicks rows 1 to 5 of the first column (slot / 15 is 0, slot % 15 the row), 4 pixels
        // inside each cell's corner. A player name is then typed and Start pressed.
        for (int slot = 1; slot <= 5; ++slot) {
            const QRect column = l.Column(slot / 15);
            QTest::mouseClick(setup->bg0Canvas, Qt::LeftButton, {},
                              {column.left() + 4, l.RowEdges[size_t(slot % 15)] + 4});
        }
        QTest::keyClicks(setup->bg0edPlayer[0], QStringLiteral("Ana"));
        QTest::mouseClick(setup->bg0bnStart, Qt::LeftButton);
    } else if (screen == ScreenCustomListEditor) {
        // The list editor and the search page are shown through ShowScreen, each after its parent
        // page's top button.
        w.clickTopButton(5);
        w->ShowScreen(screen);
    } else if (screen == ScreenSearch) {
        w.clickTopButton(6);
        w->ShowScreen(screen);
    }
    // True only when the window ended on the screen asked for.
    return w->ThisScreen == screen;
}

}  // namespace

class OptionsHelpPagesTest : public QObject {
    Q_OBJECT

private slots:
    // ---- options page --------------------------------------------------------

    void optionsPageFollowsTheLayout() {
        TestWindow w;
        QVERIFY(w.ok());
        w.clickTopButton(6);
        QCOMPARE(w->ThisScreen, int(ScreenOptions));
        auto* page = w.page<OptionsPage>();
        QCOMPARE(w->Pages->currentWidget(), page);
        // The canvas covers the whole page stack from its corner.
        QCOMPARE(page->op0Canvas->geometry(), QRect(QPoint(0, 0), w->Pages->size()));
        const OptionsLayout::Geometry& g = page->Layout();
        for (int i = 0; i < 3; ++i) QCOMPARE(page->op0rbScreen[i]->geometry(), g.Radios[i]);
        QCOMPARE(w->SpinCanvas[3]->geometry(), g.Spin);
        QCOMPARE(w->Spinner[3]->geometry(), g.Arrows);
        QCOMPARE(page->op0cbOverview->geometry(), g.Check);
        QCOMPARE(page->op0bnSearch->geometry(), g.Search);
        // The controls take the pages' text size and their captions' widths.
        const QFontMetrics m(page->op0rbScreen[0]->font());
        QCOMPARE(page->op0rbScreen[0]->font().pixelSize(), Preferences::MainFont);
        // A radio is as wide as its caption at the text size plus 20. The search button is one
        // line plus 6 high, and the spin canvas is 15 wider than its sample text.
        QCOMPARE(page->op0rbScreen[0]->width(),
                 m.horizontalAdvance(QStringLiteral(" Screen size :   800 x 600")) + 20);
        QCOMPARE(page->op0bnSearch->height(), m.height() + 6);
        QCOMPARE(w->SpinCanvas[3]->width(), 15 + m.horizontalAdvance(QStringLiteral("  Font Size 22 ")));
        QVERIFY(page->op0rbScreen[2]->isChecked());   // 1000 x 678

        // The paint draws the boxes and both lines where the layout put them.
        const QStringList ops = PaintOf(page->op0Canvas);
        // The recorded paint opens with a fill of the whole page in E6E6E6.
        QCOMPARE(ops.first(), QStringLiteral("fill 0,0 %1x%2 E6E6E6")
                                  .arg(w->Pages->width()).arg(w->Pages->height()));
        // Each box is drawn as a rounded black frame with a 20 x 20 arc, at the layout's
        // rectangle.
        for (const QRect& box : g.Boxes)
            QVERIFY(ops.contains(QStringLiteral("frameround %1,%2 %3x%4 000000 arc 20x20")
                                     .arg(box.left()).arg(box.top()).arg(box.width()).arg(box.height())));
        QVERIFY(ops.contains(QStringLiteral("text Or resize the window as required %1,%2 000000")
                                 .arg(g.ResizeLine.x()).arg(g.ResizeLine.y())));
        QVERIFY(ops.contains(QStringLiteral("text More font sizes are available for larger window sizes %1,%2 000000")
                                 .arg(g.FontSizesLine.x()).arg(g.FontSizesLine.y())));
    }

    void presetClickSetsTheWindowSize() {
        TestWindow w;
        QVERIFY(w.ok());
        w.clickTopButton(6);
        auto* page = w.page<OptionsPage>();
        QRadioButton* radio = page->op0rbScreen[1];
        // The caption reads 900 x 650. The window becomes 900 x 628 and the page stack 900 x 568,
        // which is 60 lower, and the boxes take the figures the pure layout gives for 900 x 568.
        QCOMPARE(radio->text(), QStringLiteral(" Screen size :   900 x 650"));
        // Clicks 8 pixels in from the radio's left, at half its height.
        QTest::mouseClick(radio, Qt::LeftButton, {}, QPoint(8, radio->height() / 2));
        // QTRY waits until the window has taken the new size through the event loop.
        QTRY_COMPARE(w->geometry().size(), QSize(900, 628));
        QTRY_VERIFY(radio->isChecked());
        QVERIFY(!page->op0rbScreen[2]->isChecked());
        QCOMPARE(w->Pages->size(), QSize(900, 568));
        QCOMPARE(page->op0Canvas->size(), QSize(900, 568));
        const OptionsLayout::Geometry& g = page->Layout();
        const QList<int> tops = {8, 193, 338, 453};
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(g.Boxes[i].left(), 175);
            QCOMPARE(g.Boxes[i].width(), 550);
            QCOMPARE(g.Boxes[i].top(), tops[i]);
        }
        // The window's size, not the page stack's, is what the preferences keep.
        QCOMPARE(Preferences::FormWidth, 900);
        QCOMPARE(Preferences::FormHeight, 628);
    }

    void radioFollowsTheStoredSize_data() {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("byResize");
        QTest::addColumn<int>("on");
        // Only the three preset sizes, stored exactly, tick a radio. An on value of -1 means none
        // is ticked. The stored sizes differ from the captions: 800 x 578 ticks the radio labelled
        // 800 x 600, while 800 x 600 itself ticks none, and one pixel off in either direction
        // ticks none.
        QTest::newRow("800 x 578") << QSize(800, 578) << false << 0;
        QTest::newRow("900 x 628") << QSize(900, 628) << false << 1;
        QTest::newRow("1000 x 678") << QSize(1000, 678) << false << 2;
        QTest::newRow("800 x 600") << QSize(800, 600) << false << -1;
        QTest::newRow("901 x 628") << QSize(901, 628) << false << -1;
        QTest::newRow("800 x 558") << QSize(800, 558) << false << -1;
        QTest::newRow("resized to 800 x 578") << QSize(800, 578) << true << 0;
        QTest::newRow("resized to 900 x 628") << QSize(900, 628) << true << 1;
        QTest::newRow("resized to 800 x 600") << QSize(800, 600) << true << -1;
        QTest::newRow("resized to 901 x 628") << QSize(901, 628) << true << -1;
    }

    void radioFollowsTheStoredSize() {
        QFETCH(QSize, size);
        QFETCH(bool, byResize);
        QFETCH(int, on);
        TestWindow w;
        QVERIFY(w.ok());
        w.clickTopButton(6);
        auto* page = w.page<OptionsPage>();
        if (byResize) {
            // A real resize, after which FormWidth must follow before the radios are read.
            w->SetWindowSize(size.width(), size.height());
            QTRY_COMPARE(w->geometry().size(), size);
            QTRY_COMPARE(Preferences::FormWidth, size.width());
        } else {
            // Otherwise the preferences are set directly and the radios are refreshed by hand.
            Preferences::FormWidth = size.width();
            Preferences::FormHeight = size.height();
            page->UpdateOP0Screen();
        }
        for (int i = 0; i < 3; ++i) QCOMPARE(page->op0rbScreen[i]->isChecked(), i == on);
        // Nothing the code set counts as the user's click: the size stays.
        QCOMPARE(w->geometry().size(), byResize ? size : QSize(1000, 678));
    }

    void fontSpinnerAtItsBounds_data() {
        QTest::addColumn<bool>("up");
        QTest::newRow("up at the largest size") << true;
        QTest::newRow("down at 14") << false;
    }

    void fontSpinnerAtItsBounds() {
        QFETCH(bool, up);
        TestWindow w;
        QVERIFY(w.ok());
        w.clickTopButton(6);
        auto* page = w.page<OptionsPage>();
        const int bound = up ? w->FontMax : 14;
        // Starting at the bound means the click cannot move the size.
        Preferences::MainFont = bound;
        // The header height and the search button are spoiled first. The checks below pass only if
        // the click lays the page out again even though the size stays the same.
        w->HeadHeight = 99;
        page->op0bnSearch->move(0, 0);
        ClickSpinner(w.main(), 3, up);
        QCOMPARE(Preferences::MainFont, bound);
        QCOMPARE(w->HeadHeight, std::max(20, WindowLayout::TextHeightAt(bound) + 5));
        // The page was laid out again at that size.
        QCOMPARE(page->op0bnSearch->geometry(), page->Layout().Search);
        QCOMPARE(page->op0bnSearch->font().pixelSize(), bound);
    }

    void fontSpinnerStepsTheTextSize() {
        TestWindow w;
        QVERIFY(w.ok());
        // There must be room for at least one step up from 14.
        QVERIFY(w->FontMax > 14);
        Preferences::MainFont = 14;
        w.clickTopButton(6);
        auto* page = w.page<OptionsPage>();
        // A radio's width is measured at the text size, so it grows with one step up and returns
        // with one step down.
        const int before = page->op0rbScreen[0]->width();
        ClickSpinner(w.main(), 3, true);
        QCOMPARE(Preferences::MainFont, 15);
        QVERIFY(page->op0rbScreen[0]->width() > before);
        ClickSpinner(w.main(), 3, false);
        QCOMPARE(Preferences::MainFont, 14);
        QCOMPARE(page->op0rbScreen[0]->width(), before);
    }

    void searchButtonOpensTheSearchPage() {
        TestWindow w;
        QVERIFY(w.ok());
        w.clickTopButton(6);
        QTest::mouseClick(w.page<OptionsPage>()->op0bnSearch, Qt::LeftButton);
        QCOMPARE(w->ThisScreen, int(ScreenSearch));
        QCOMPARE(w->Pages->currentIndex(), int(PageSearch));
    }

    // A first start shows the overview; with the box unticked on the options
    // page the next start opens the word lists, and with it ticked the
    // overview again.
    void overviewAtStartFollowsTheCheckBox_data() {
        QTest::addColumn<bool>("untick");
        QTest::newRow("unticked") << true;
        QTest::newRow("left ticked") << false;
    }

    void overviewAtStartFollowsTheCheckBox() {
        QFETCH(bool, untick);
        // An empty temporary folder as home makes this a first start with no settings file.
        QTemporaryDir home;
        QVERIFY(home.isValid());
        {
            // The block destroys the first window before the second start. Both use the same home,
            // so the second start reads what the first stored.
            auto w = StartProgram(home.path());
            QVERIFY(w);
            QCOMPARE(w->ThisScreen, int(ScreenOverview));
            // Return leaves the overview for the word lists.
            QTest::keyClick(w.get(), Qt::Key_Return);
            QCOMPARE(w->ThisScreen, int(ScreenWordLists));
            QTest::mouseClick(w->TopBtn[6], Qt::LeftButton, {}, w->TopBtn[6]->rect().center());
            QCheckBox* box = w->page<OptionsPage>()->op0cbOverview;
            QVERIFY(box->isChecked());
            if (untick) QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2));
            QCOMPARE(box->isChecked(), !untick);
            // The tick is stored in ShowOverview as soon as it changes.
            QCOMPARE(Preferences::ShowOverview, !untick);
            QVERIFY(w->close());
        }
        auto again = StartProgram(home.path());
        QVERIFY(again);
        QCOMPARE(again->ThisScreen, int(untick ? ScreenWordLists : ScreenOverview));
    }

    // ---- about page ----------------------------------------------------------

    void aboutPageCentresItsLines() {
        TestWindow w;
        QVERIFY(w.ok());
        w.clickTopButton(7);
        QCOMPARE(w->ThisScreen, int(ScreenAbout));
        auto* page = w.page<AboutPage>();
        QCOMPARE(page->ab0Canvas->geometry(), QRect(QPoint(0, 0), w->Pages->size()));
        QCOMPARE(page->ab0Logo->geometry(), page->Layout().Logo);
        // The logo's left is (width - 138 + 1) / 2, which is 863 / 2 = 431 at 1000 wide and 663 /
        // 2 = 331 at 800.
        QCOMPARE(page->ab0Logo->x(), (w->Pages->width() - 138 + 1) / 2);
        const QStringList texts = TextsOf(page->ab0Canvas);
        // The page draws exactly four texts, and the fourth carries the version.
        QCOMPARE(texts.size(), 4);
        const AboutLayout::Geometry& g = page->Layout();
        QCOMPARE(texts[3], QStringLiteral("text Version %1 : June 2009 %2,%3 000000")
                               .arg(Preferences::Version).arg(g.Lines[3].x()).arg(g.Lines[3].y()));
        // A narrower window centres everything again.
        w->SetWindowSize(800, 578);
        QTRY_COMPARE(w->Pages->width(), 800);
        QCOMPARE(page->ab0Logo->x(), 331);
    }

    // The icon stands on the same centre line as the four texts, also after
    // a resize: the picture is centred in its well, not pushed to its left.
    void aboutIconIsCentredOnThePage() {
        TestWindow w;
        QVERIFY(w.ok());
        w.clickTopButton(7);
        auto* page = w.page<AboutPage>();
        // Where the picture itself has paint, across its width.
        const QImage icon = KELIcon128().toImage();
        // Left starts at the width and right at -1, so the first painted column sets both. The
        // QVERIFY below rejects an icon with no painted pixel.
        int iconLeft = icon.width(), iconRight = -1;
        for (int y = 0; y < icon.height(); ++y)
            for (int x = 0; x < icon.width(); ++x)
                if (qAlpha(icon.pixel(x, y)) > 128) {
                    iconLeft = std::min(iconLeft, x);
                    iconRight = std::max(iconRight, x);
                }
        QVERIFY(iconRight >= iconLeft);
        // How far the painted part's centre lies from the picture's centre. It is subtracted
        // below, so an icon that sits off-centre within its own picture is still judged by the
        // well's centre.
        const double iconOffCentre = (iconLeft + iconRight) / 2.0 - (icon.width() - 1) / 2.0;

        for (const QSize size : {QSize(1000, 678), QSize(800, 578)}) {
            w->SetWindowSize(size.width(), size.height());
            QTRY_COMPARE(w->Pages->width(), size.width());
            // The columns the icon paints on the page, in the rows of its well.
            const QImage shot = w->Pages->grab().toImage();
            const QRect well = page->ab0Logo->geometry();
            const QColor back = w->ColorBox;
            int left = shot.width(), right = -1;
            for (int y = well.top(); y <= well.bottom(); ++y)
                for (int x = 0; x < shot.width(); ++x) {
                    const QColor c = shot.pixelColor(x, y);
                    // A pixel counts as painted when its red, green and blue together differ from
                    // ColorBox by more than 90.
                    if (std::abs(c.red() - back.red()) + std::abs(c.green() - back.green()) +
                            std::abs(c.blue() - back.blue()) > 90) {
                        left = std::min(left, x);
                        right = std::max(right, x);
                    }
                }
            QVERIFY(right > left);
            const double drawnCentre = (left + right) / 2.0;
            const double pageCentre = (w->Pages->width() - 1) / 2.0;
            // The drawn centre, less the icon's own offset, may miss the page centre by at most
            // 1.5 pixels. This allows for the halves in both centres.
            QVERIFY2(std::abs(drawnCentre - iconOffCentre - pageCentre) <= 1.5,
                     qPrintable(QStringLiteral("icon drawn from %1 to %2 on a page %3 wide")
                                    .arg(left).arg(right).arg(w->Pages->width())));
        }
    }

    // ---- overview page -------------------------------------------------------

    void firstStartShowsTheOverview() {
        QTemporaryDir home;
        QVERIFY(home.isValid());
        auto w = StartProgram(home.path());
        QVERIFY(w);
        QCOMPARE(w->ThisScreen, int(ScreenOverview));
        // While the overview shows, every top button is hidden.
        for (Canvas* button : w->TopBtn) QVERIFY(button->isHidden());
        auto* page = w->page<OverviewPage>();
        QVERIFY(page->ovbnContinue->isVisible());
        QCOMPARE(page->ovbnContinue->geometry(), page->Layout().Continue);
        QCOMPARE(page->ovCanvas->size(), w->Pages->size());
        // The text is on the screen, and its rows are drawn where the layout
        // put them.
        QVERIFY(DarkPixels(w->Pages->grab().toImage()) > 2000);
        const QStringList texts = TextsOf(page->ovCanvas);
        // One text is drawn for each row with text. Row 14 must be drawn at the layout's left and
        // at the baseline the layout gives it.
        QCOMPARE(texts.size(), 14);
        QVERIFY(texts.contains(QStringLiteral("text %1 %2,%3 000000")
                                   .arg(page->Rows()[14])
                                   .arg(page->Layout().Left)
                                   .arg(page->Layout().Baselines[14])));
        QVERIFY(page->Rows()[12].startsWith(QStringLiteral("90 words")));
        QTest::keyClick(w.get(), Qt::Key_Return);
        QCOMPARE(w->ThisScreen, int(ScreenWordLists));
        // Back on the word lists, every top button shows again.
        for (Canvas* button : w->TopBtn) QVERIFY(button->isVisible());
    }

    // The overview measures with the window's own sizes, not with a measuring
    // canvas that has not been sized yet, so it never lowers the text size
    // for want of a resize.
    void overviewFitUsesTheWindowsSizes() {
        TestWindow w({.size = {2000, 1000}, .mainFont = 18});
        QVERIFY(w.ok());
        auto* page = w.page<OverviewPage>();
        // The measuring canvas is shrunk to 98 x 37 and FontMax set to a low 14. The figures below
        // come out right only if UpdateOVScreen measures from the window's width and the page
        // stack's height.
        page->ovFontCanvas->resize(98, 37);
        Preferences::MainFont = 18;
        w->FontMax = 14;
        page->UpdateOVScreen();
        // Half the window's width rounded by ToInt, with the stack's full height.
        const int fontMax = WindowLayout::FontMaxFor(TextRules::ToInt(w->width() / 2.0), w->Pages->height());
        QVERIFY(fontMax >= 18);
        QCOMPARE(w->FontMax, fontMax);
        // 18 is within the maximum, so it is kept.
        QCOMPARE(Preferences::MainFont, 18);
        // A window too small for 18 lowers it.
        Preferences::MainFont = 22;
        page->UpdateOVScreen();
        QCOMPARE(Preferences::MainFont, fontMax);
    }

    // ---- help windows --------------------------------------------------------

    void helpFollowsTheScreens() {
        TestWindow w;
        QVERIFY(w.ok());
        // A screen too short for the window and a docked window of 200.
        Preferences::SetScreenAreaProvider([] { return QRect(0, 0, 1280, 800); });
        const int height = w->height();
        // The puzzle setup page, then the Help top button.
        w.clickTopButton(2);
        w.clickTopButton(8);
        wndHints* hints = Docked(w.main());
        QVERIFY(hints);
        QVERIFY(hints->isVisible());
        QCOMPARE(hints->edHead->text(), QStringLiteral("Zintra Dodadiv Ezezivu - Crossword Overview"));
        // Next steps the page number by one: the second Next gives 5, and Prev goes back to 4.
        QTest::mouseClick(hints->bnPrevNext[1], Qt::LeftButton);
        QCOMPARE(hints->edHead->text(), QStringLiteral("Zintra Dodadiv Ezezivu - Crosswords - Puzzle"));
        QTest::mouseClick(hints->bnPrevNext[1], Qt::LeftButton);
        QCOMPARE(hints->ThisHintsIdx, 5);
        QCOMPARE(hints->edHead->text(), QStringLiteral("Zintra Dodadiv Ezezivu - Word Search - Puzzle"));
        QTest::mouseClick(hints->bnPrevNext[0], Qt::LeftButton);
        QCOMPARE(hints->ThisHintsIdx, 4);
        QCOMPARE(hints->edHead->text(), QStringLiteral("Zintra Dodadiv Ezezivu - Crosswords - Puzzle"));

        // The accent button jumps straight to page 19 whatever page is shown.
        QTest::mouseClick(hints->bnAccent, Qt::LeftButton);
        QCOMPARE(hints->ThisHintsIdx, 19);
        QCOMPARE(hints->edHead->text(), QStringLiteral("Zintra Dodadiv Ezezivu - Typing accents"));
        const QString body = hints->edHints->toPlainText();
        QVERIFY(body.contains(QStringLiteral("To type ñ") + TwelveBlanks + "- press the character ' followed by n"));
        QVERIFY(body.contains(QStringLiteral("To type ü") + TwelveBlanks + "- press the character \" followed by u"));

        // The docked window belongs to the main window: working there keeps
        // it following the screens.
        w->activateWindow();
        QTRY_VERIFY(w->isActiveWindow());
        // HintsShowing stays set while the main window is the active one.
        QVERIFY(w->HintsShowing);
        w.clickTopButton(6);
        QCOMPARE(hints->edHead->text(), QStringLiteral("Zintra Dodadiv Ezezivu - Options"));
        QVERIFY(hints->edHints->toPlainText().startsWith(QStringLiteral("The \"Options\" screen")));

        // While the help is docked the window is lower than before, and closing the help gives
        // back the old height.
        QVERIFY(w->height() < height);
        QTest::mouseClick(hints->bnClose, Qt::LeftButton);
        QTRY_COMPARE(w->height(), height);
        QVERIFY(!w->HintsShowing);
    }

    // A free-format crossword made from the setup page, then Help on it.
    void helpOnACrossword() {
        TestWindow w;
        QVERIFY(w.ok());
        w.clickTopButton(2);
        auto* setup = w.page<PuzzleSetupPage>();
        // Start with the setup page as it opens makes a free-format crossword.
        QTest::mouseClick(setup->MainbnStart, Qt::LeftButton);
        QCOMPARE(w->ThisScreen, int(ScreenFreeCrossword));
        w.clickTopButton(8);
        wndHints* hints = Docked(w.main());
        QVERIFY(hints);
        QCOMPARE(hints->ThisHintsIdx, int(ScreenFreeCrossword));
        QCOMPARE(hints->edHead->text(), QStringLiteral("Zintra Dodadiv Ezezivu - Crosswords - Puzzle"));
        QTest::mouseClick(hints->bnPrevNext[1], Qt::LeftButton);
        QCOMPARE(hints->edHead->text(), QStringLiteral("Zintra Dodadiv Ezezivu - Word Search - Puzzle"));
        // The standard crossword's number shares the page and its steps.
        hints->GetHints(ScreenStandardCrossword);
        QCOMPARE(hints->edHead->text(), QStringLiteral("Zintra Dodadiv Ezezivu - Crosswords - Puzzle"));
        // Prev from the standard crossword's page lands on 2, the same step as from the free
        // crossword's page.
        QTest::mouseClick(hints->bnPrevNext[0], Qt::LeftButton);
        QCOMPARE(hints->ThisHintsIdx, 2);
    }

    // The body is plain text with carriage-return line ends, scrolled to its
    // top, and a short page leaves nothing of a longer one.
    void bodyShowsOnlyItsOwnPage() {
        TestWindow w;
        QVERIFY(w.ok());
        w.clickTopButton(8);
        wndHints* hints = Docked(w.main());
        QVERIFY(hints);
        hints->GetHints(14);
        // Page 14 has 44 rows. Scrolling its body to the end lets the next check prove that a new
        // page resets the scroll.
        QCOMPARE(hints->nRows, 44);
        hints->edHints->verticalScrollBar()->setValue(hints->edHints->verticalScrollBar()->maximum());
        hints->GetHints(17);
        QCOMPARE(hints->nRows, 1);
        // A one-row page renders as its line followed by a space and a line end, with nothing left
        // of page 14.
        QCOMPARE(hints->edHints->toPlainText(), HelpPages::PageFor(17)->Lines[0] + QStringLiteral(" \n"));
        QCOMPARE(hints->edHints->verticalScrollBar()->value(), 0);
        // The body's font follows MainFont.
        QCOMPARE(hints->edHints->font().pixelSize(), Preferences::MainFont);
        // A number without a page keeps what is there.
        hints->GetHints(25);
        // The heading and the row count are still page 17's.
        QCOMPARE(hints->edHead->text(), QStringLiteral("Zintra Dodadiv Ezezivu - Upgrade"));
        QCOMPARE(hints->nRows, 1);
    }

    void helpWindowControls_data() {
        QTest::addColumn<bool>("floating");
        QTest::newRow("docked") << false;
        QTest::newRow("floating") << true;
    }

    void helpWindowControls() {
        QFETCH(bool, floating);
        TestWindow w;
        QVERIFY(w.ok());
        // Both kinds of window share HintsWindow. qobject_cast gives null for the wrong type,
        // which QVERIFY then catches.
        HintsWindow* window = floating ? static_cast<HintsWindow*>(qobject_cast<wndHintsSmall*>(w->HintsSmall()))
                                       : static_cast<HintsWindow*>(qobject_cast<wndHints*>(w->Hints()));
        QVERIFY(window);
        window->show();
        window->resize(700, 300);
        QTRY_COMPARE(window->size(), QSize(700, 300));
        // The two arrow buttons can be found by the object names bnPrevNext(0) and bnPrevNext(1).
        QCOMPARE(window->findChild<QPushButton*>("bnPrevNext(0)"), window->bnPrevNext[0]);
        QCOMPARE(window->findChild<QPushButton*>("bnPrevNext(1)"), window->bnPrevNext[1]);
        QCOMPARE(window->bnAccent->text(), QStringLiteral("Typing accents"));
        for (QPushButton* arrow : window->bnPrevNext) {
            // Each arrow takes no focus, has a 12-pixel font and carries an icon.
            QCOMPARE(arrow->focusPolicy(), Qt::NoFocus);
            QCOMPARE(arrow->font().pixelSize(), 12);
            QVERIFY(!arrow->icon().isNull());
        }
        QCOMPARE(window->bnPrevNext[0]->layoutDirection(), Qt::LeftToRight);
        // With right-to-left direction, Qt puts Next's icon after its text, while Prev keeps its
        // icon before.
        QCOMPARE(window->bnPrevNext[1]->layoutDirection(), Qt::RightToLeft);
        QCOMPARE(window->bnClose->font().pixelSize(), window->bnAccent->font().pixelSize());
        // Close and the accent button share one font size, which differs from MainFont unless
        // MainFont is 12.
        QVERIFY(window->bnClose->font().pixelSize() != Preferences::MainFont || Preferences::MainFont == 12);

        // The tab order.
        const QList<QWidget*> expected =
            floating ? QList<QWidget*>{window->edHints, window->edHead, window->bnClose, window->bnAccent}
                     : QList<QWidget*>{window->edHints, window->bnClose, window->edHead, window->bnAccent};
        QWidget* at = expected.first();
        for (int i = 1; i < expected.size(); ++i) {
            // Walks the focus chain from the first expected widget, skipping widgets that take no
            // focus and any not in the list, so each stop must be the next expected widget.
            do at = at->nextInFocusChain();
            while (at->focusPolicy() == Qt::NoFocus || !expected.contains(at));
            QCOMPARE(at, expected[i]);
        }

        // The controls stand where the layout says, measured at MainFont.
        const HelpText::Layout l = window->LayoutFor(window->size());
        QCOMPARE(window->bnPrevNext[0]->geometry(), l.Prev);
        QCOMPARE(window->bnPrevNext[1]->geometry(), l.Next);
        QCOMPARE(window->bnClose->geometry(), l.Close);
        QCOMPARE(window->bnAccent->geometry(), l.Accent);
        QCOMPARE(window->edHead->geometry(), l.Head);
        QCOMPARE(window->edHints->geometry(), l.Body);
        // Prev stands at (0, 4). Its width is the arrow picture's width, plus "Prev" measured in
        // the body font and rounded by ToInt, plus 20. Its height is the picture's height plus 2.
        QCOMPARE(l.Prev, QRect(0, 4, A1L().width() + TextRules::ToInt(QFontMetricsF(window->edHints->font()).horizontalAdvance("Prev")) + 20, A1L().height() + 2));
        // Close stands 4 from the top in the floating window and 6 in the docked one.
        QCOMPARE(l.Close.top(), floating ? 4 : 6);

        // Down to the smallest size: nothing negative, nothing breaks.
        window->resize(64, 64);
        QTRY_COMPARE(window->size(), QSize(64, 64));
        // Only the header and the body are checked for sizes below zero.
        for (QWidget* c : {static_cast<QWidget*>(window->edHead), static_cast<QWidget*>(window->edHints)}) {
            QVERIFY(c->width() >= 0);
            QVERIFY(c->height() >= 0);
        }
        window->close();
    }

    // Paging in the floating window moves the one page number and the page
    // data; closing the docked window on the way leaves nothing dangling.
    void floatingWindowUsesTheDockedPageData() {
        TestWindow w;
        QVERIFY(w.ok());
        auto* small = qobject_cast<wndHintsSmall*>(w->HintsSmall());
        QVERIFY(small);
        // GetHints(0) on the floating window sets up a docked window that holds the page data but
        // stays hidden.
        small->GetHints(0);
        wndHints* data = Docked(w.main());
        QVERIFY(data);
        QVERIFY(!data->isVisible());
        // Prev from page 0 wraps to 19, the last page, in the docked window's data.
        QTest::mouseClick(small->bnPrevNext[0], Qt::LeftButton);
        QCOMPARE(data->ThisHintsIdx, 19);
        QCOMPARE(small->edHead->text(), QStringLiteral("Zintra Dodadiv Ezezivu - Typing accents"));
        // The expected body is rows 1 to nRows of the docked data rendered by HelpText::Render,
        // put through a QTextDocument so that both sides compare as plain text.
        QCOMPARE(small->edHints->toPlainText(), [&] {
            QTextDocument doc;
            doc.setPlainText(HelpText::Render(std::span<const QString>(data->Lines).subspan(1, data->nRows)));
            return doc.toPlainText();
        }());
        // The docked window's fields are not rendered by the floating one.
        QVERIFY(data->edHead->text() != small->edHead->text());

        data->close();
        // Delivers the deferred delete, so the closed docked window is gone and OpenHints returns
        // null.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!w->OpenHints());
        // Next then builds a new hidden docked window, which is on page 1.
        QTest::mouseClick(small->bnPrevNext[1], Qt::LeftButton);
        wndHints* again = Docked(w.main());
        QVERIFY(again);
        QVERIFY(!again->isVisible());
        QCOMPARE(again->ThisHintsIdx, 1);
        QCOMPARE(small->edHead->text(), QStringLiteral("Zintra Dodadiv Ezezivu - Vocabulary - Vocabulary Test"));
        small->close();
    }

    // On every screen with a Help button, at the usual and at the largest
    // text size: the docked help shrinks the window on a short screen, and
    // closing it gives back the text size and the header height with the
    // window's height.
    void dockedHelpKeepsTheTextSize_data() {
        QTest::addColumn<int>("screen");
        QTest::addColumn<bool>("largest");
        // One row for each screen from ScreenWordLists to ScreenAbout, at the usual size and at
        // the largest size.
        for (int screen = ScreenWordLists; screen <= ScreenAbout; ++screen)
            for (bool largest : {false, true})
                QTest::addRow("screen %d, %s text", screen, largest ? "largest" : "usual") << screen << largest;
    }
    void dockedHelpKeepsTheTextSize() {
        QFETCH(int, screen);
        QFETCH(bool, largest);
        // The largest case uses a 1260 x 760 window, and the custom lists come from
        // search_words.txt.
        TestWindow w({.customLists = QStringLiteral("search_words.txt"),
                      .size = largest ? QSize(1260, 760) : QSize(1000, 678)});
        QVERIFY(w.ok());
        if (largest) {
            // Raises the size one step at a time up to FontMax. The check below needs more than 16
            // and reports FontMax when it fails.
            w.clickTopButton(6);
            while (Preferences::MainFont < w->FontMax) ClickSpinner(w.main(), 3, true);
            QVERIFY2(Preferences::MainFont > 16, qPrintable(QString::number(w->FontMax)));
        }
        QVERIFY(Reach(w, screen));
        QCOMPARE(w.log.shown.size(), screen == ScreenBoardGame ? 1 : 0);  // the players and their targets
        // The height, text size and header height before the help opens, to compare with after it
        // closes.
        const int height = w->height();
        const int font = Preferences::MainFont;
        const int head = w->HeadHeight;

        // An 800-high screen area, so the docked help has to make the window lower.
        Preferences::SetScreenAreaProvider([] { return QRect(0, 0, 1280, 800); });
        w.clickTopButton(8);
        wndHints* hints = Docked(w.main());
        QVERIFY(hints);
        QVERIFY(hints->isVisible());
        QTRY_VERIFY(w->height() < height);
        QTest::mouseClick(hints->bnClose, Qt::LeftButton);
        QTRY_COMPARE(w->height(), height);
        QVERIFY(!w->HintsShowing);
        QCOMPARE(w->ThisScreen, screen);
        QCOMPARE(Preferences::MainFont, font);
        QCOMPARE(w->HeadHeight, head);
        // The header height must also agree with HeadHeightFor at the kept text size.
        QCOMPARE(w->HeadHeight, WindowLayout::HeadHeightFor(WindowLayout::TextHeightAt(font)));
    }

    // A text size chosen with the arrows while the docked help holds its
    // room is the one the window keeps when the help closes.
    void textSizeChosenWhileTheHelpIsDocked() {
        TestWindow w({.size = QSize(1260, 760)});
        QVERIFY(w.ok());
        QVERIFY(Reach(w, ScreenOptions));
        while (Preferences::MainFont < w->FontMax) ClickSpinner(w.main(), 3, true);
        // The largest size must be above 16 before the help opens.
        QVERIFY(Preferences::MainFont > 16);
        Preferences::SetScreenAreaProvider([] { return QRect(0, 0, 1280, 800); });
        w.clickTopButton(8);
        wndHints* hints = Docked(w.main());
        QVERIFY(hints);
        QTRY_VERIFY(w->height() < 760);
        // Docking the help leaves the text size at FontMax.
        QCOMPARE(Preferences::MainFont, w->FontMax);
        // One step down while the help holds its room.
        ClickSpinner(w.main(), 3, false);
        const int chosen = Preferences::MainFont;
        QTest::mouseClick(hints->bnClose, Qt::LeftButton);
        QTRY_COMPARE(w->height(), 760);
        // Sizes of 16 and below follow the window's own rule.
        QCOMPARE(Preferences::MainFont, WindowLayout::FitMainFont(chosen, w->FontMax));
        // For this window, that rule gives 16.
        QCOMPARE(Preferences::MainFont, 16);
    }

    void helpTwiceThenClose() {
        TestWindow w;
        QVERIFY(w.ok());
        // Pressing Help twice must still leave one docked window to find.
        w.clickTopButton(8);
        w.clickTopButton(8);
        wndHints* hints = Docked(w.main());
        QVERIFY(hints);
        // Twenty-five clicks, Prev on every third and Next otherwise, across the wraps at both
        // ends. The page number must stay within 0 to 19.
        for (int i = 0; i < 25; ++i) QTest::mouseClick(hints->bnPrevNext[i % 3 == 0 ? 0 : 1], Qt::LeftButton);
        QVERIFY(hints->ThisHintsIdx >= 0 && hints->ThisHintsIdx <= 19);
        QTest::mouseClick(hints->bnClose, Qt::LeftButton);
        QVERIFY(!w->HintsShowing);
    }
};

QTEST_MAIN(OptionsHelpPagesTest)
#include "test_options_help_pages.moc"
