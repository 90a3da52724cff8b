// The puzzle page's push buttons: printing the puzzle and its answers (what
// the page holds, and that the puzzle on screen stays as it was on every
// path), "New puzzle", "Change options", and a word search's Fill and Clear.

#include "PuzzlePageFixture.h"
#include "PuzzlePageWindow.h"
#include "RecordingGraphics.h"
#include "TestSupport.h"
#include "generation/TestData.h"
#include "generation/XWords.h"
#include "screens/puzzles/CrosswordPage.h"
#include "screens/puzzles/PuzzleSetupPage.h"
#include "shell/Canvas.h"
#include "shell/Printing.h"
#include "store/Preferences.h"
#include "store/Words.h"
#include "tools/vocabulary/FreeDictVocabulary.h"

#include <QFile>
#include <QPushButton>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QtTest>

#include <memory>

using namespace XWords;

using PuzzlePageWindow::Count;
using PuzzlePageWindow::Rgb;

namespace {

constexpr int PageWidth = 595;  // A4 in points, no margins
constexpr int PageHeight = 842;

// What the page shows and the printing must leave as it was.
struct Shown {
    decltype(LetterTyped) typed = LetterTyped;
    decltype(ShowClue) found = ShowClue;
    decltype(ShowSpanish) spanish = ShowSpanish;
    decltype(CheckMode) checks = CheckMode;
    int col = SelectedCol, row = SelectedRow;
    bool operator==(const Shown&) const = default;
};

// The texts of a recorded page.
QStringList Texts(const RecordingGraphics& g) {
    QStringList texts;
    for (const QString& op : g.Only(QStringLiteral("text"))) texts << op.section(QLatin1Char(' '), 1, -3);
    return texts;
}

}  // namespace

class CrosswordPrintingTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TestSupport::TestWindow> window_;

    CrosswordPage* page() { return window_->page<CrosswordPage>(); }
    wndMain& main() { return window_->main(); }

    void show(int screen) { PuzzlePageWindow::Show(*window_, screen); }

    // A crossword being solved: letters typed, one of them wrong, a pending
    // accent, a checked cell, the cursor inside an answer.
    void crosswordInProgress() {
        PuzzlePageFixture::LoadCrossword(PuzzlePageFixture::SmallGrid);
        main().WordSearch = false;
        show(ScreenStandardCrossword);
        LetterTyped[0][0] = QStringLiteral("c");
        LetterTyped[1][0] = QStringLiteral("z");
        LetterTyped[2][2] = QStringLiteral("'");
        CheckMode[0][0] = true;
        CheckModeOn = true;
        CrosswordRules::PressGridCell({2, 2});
    }

    // A word search with two words found and a hint showing.
    void wordSearchInProgress() {
        PuzzlePageFixture::LoadWordSearch(10, PuzzlePageFixture::SmallSearch);
        main().WordSearch = true;
        show(ScreenWordSearch);
        ShowClue[0] = ShowSpanish[0] = true;
        ShowClue[4] = true;
        CrosswordRules::PressWordList(2, 2);
    }

    // The printed page drawn into a recording context.
    std::unique_ptr<QImage> image_;
    std::unique_ptr<QPainter> painter_;
    std::unique_ptr<RecordingGraphics> recordPage(bool answers) {
        image_ = std::make_unique<QImage>(PageWidth, PageHeight, QImage::Format_ARGB32);
        image_->fill(Qt::white);
        painter_ = std::make_unique<QPainter>(image_.get());
        auto g = std::make_unique<RecordingGraphics>(*painter_);
        page()->DrawPrintPage(*g, PageWidth, PageHeight, answers);
        return g;
    }
    void endRecording(std::unique_ptr<RecordingGraphics>& g) {
        g.reset();
        painter_->end();
    }

    QImage printed(int button) {
        QImage sheet;
        Printing::SetHandler(Printing::ImageHandler(&sheet, PageWidth, PageHeight));
        QTest::mouseClick(page()->cw1bn[button], Qt::LeftButton);
        return sheet;
    }

    bool startFromSetup(int type) {
        const bool started = PuzzlePageWindow::StartFromSetup(*window_, type);
        window_->log.clear();
        return started;
    }

private slots:
    void init() {
        window_ = std::make_unique<TestSupport::TestWindow>(
            TestSupport::WindowOptions{.seed = 11, .customLists = QStringLiteral("two_lists.txt")});
        QVERIFY(window_->ok());
    }
    void cleanup() { window_.reset(); }

    // Printing ---------------------------------------------------------------

    // Every print, and a cancelled one, leaves the page as it was.
    void printingKeepsThePuzzle_data() {
        QTest::addColumn<bool>("wordSearch");
        QTest::addColumn<int>("button");
        QTest::addColumn<bool>("cancel");
        QTest::newRow("crossword puzzle") << false << 2 << false;
        QTest::newRow("crossword answer") << false << 3 << false;
        QTest::newRow("word search puzzle") << true << 2 << false;
        QTest::newRow("word search answer") << true << 3 << false;
        QTest::newRow("crossword, cancelled") << false << 3 << true;
        QTest::newRow("word search, cancelled") << true << 3 << true;
    }
    void printingKeepsThePuzzle() {
        QFETCH(bool, wordSearch);
        QFETCH(int, button);
        QFETCH(bool, cancel);
        wordSearch ? wordSearchInProgress() : crosswordInProgress();
        const Shown before;
        const QImage screen = page()->cw1Canvas->grab().toImage();
        QImage sheet;
        Printing::SetHandler(cancel ? Printing::CancelledHandler()
                                    : Printing::ImageHandler(&sheet, PageWidth, PageHeight));
        QTest::mouseClick(page()->cw1bn[button], Qt::LeftButton);
        QCOMPARE(sheet.isNull(), cancel);
        QVERIFY(Shown() == before);
        QVERIFY(window_->log.shown.isEmpty());
        QCOMPARE(page()->cw1Canvas->grab().toImage(), screen);
    }

    // The crossword to solve on paper: empty cells with their numbers, no
    // cursor, the two lists below the grid.
    void crosswordPuzzlePage() {
        crosswordInProgress();
        auto g = recordPage(false);
        const QStringList texts = Texts(*g);
        for (const char* typed : {"z", "'", "c"}) QVERIFY(!texts.contains(QString::fromLatin1(typed)));
        for (const char* number : {" 1", " 2", " 3", " 4", " 5"}) QVERIFY(texts.contains(QString::fromLatin1(number)));
        for (const char* item : {"Across clues", "Down clues", "clue 4 across", "clue 3 down", "5"})
            QVERIFY2(texts.contains(QString::fromLatin1(item)), item);
        for (const QString& op : g->Only(QStringLiteral("fill"))) {
            QVERIFY(!op.endsWith(QLatin1String("0099CC")));
            QVERIFY(!op.endsWith(QLatin1String("B2D4FF")));
        }
        // The lists start below the grid, the across list on the left half.
        const QStringList heads = g->Only(QStringLiteral("text Across clues"));
        const int gridBottom = g->Only(QStringLiteral("frame"))[0].section(QLatin1Char(' '), 2, 2).section(QLatin1Char('x'), 1).toInt();
        QVERIFY(heads[0].section(QLatin1Char(' '), 3, 3).section(QLatin1Char(','), 1).toInt() > gridBottom);
        QVERIFY(heads[0].section(QLatin1Char(' '), 3, 3).section(QLatin1Char(','), 0, 0).toInt() < PageWidth / 2);
        endRecording(g);
    }

    // The answers: every solution letter, the check frame, no lists.
    void crosswordAnswerPage() {
        crosswordInProgress();
        auto g = recordPage(true);
        const QStringList texts = Texts(*g);
        int letters = 0;
        for (int c = 0; c < 5; ++c)
            for (int r = 0; r < 5; ++r)
                if (GridColor[c][r] == 0) letters += texts.count(LetterActual[c][r]) > 0 ? 1 : 0;
        QCOMPARE(letters, 19);
        QCOMPARE(texts.count(QStringLiteral("a")), 5);
        QVERIFY(!texts.contains(QStringLiteral("Across clues")));
        QVERIFY(!texts.contains(QStringLiteral("z")));
        QCOMPARE(g->Only(QStringLiteral("frame")).filter(QStringLiteral("00E031")).size(), 1);
        endRecording(g);
    }

    // The word-search answers outline every word, found or not.
    void wordSearchAnswerPage() {
        wordSearchInProgress();
        auto g = recordPage(true);
        QCOMPARE(g->Only(QStringLiteral("frameround")).filter(QStringLiteral("FF2E00")).size(), 3);
        QCOMPARE(g->Only(QStringLiteral("line")).filter(QStringLiteral("FF2E00")).size(), 12);
        QVERIFY(!Texts(*g).contains(QStringLiteral("Clues")));
        endRecording(g);
        QVERIFY(!ShowClue[1]);
        QVERIFY(ShowClue[0]);
        const QImage sheet = printed(3);
        QVERIFY(Count(sheet, 0xFF2E00) > 100);
        QVERIFY(!ShowClue[2]);
    }

    // The word-search puzzle: its marks as on screen, no outline, the clues
    // under "Clues" and an empty "Answers" column.
    void wordSearchPuzzlePage() {
        wordSearchInProgress();
        const QImage sheet = printed(2);
        QVERIFY(Count(sheet, 0x99CCFF) > 100);
        QCOMPARE(Count(sheet, 0xFF2E00), 0);
        auto g = recordPage(false);
        const QStringList texts = Texts(*g);
        for (const char* item : {"Clues", "Answers", "cat", "dog", "moon", "house", "sun"})
            QVERIFY2(texts.contains(QString::fromLatin1(item)), item);
        QVERIFY(!texts.contains(QStringLiteral("gato")));
        endRecording(g);
    }

    // A PDF print job is one page.
    void pdfIsOnePage() {
        crosswordInProgress();
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("crossword.pdf"));
        Printing::SetHandler(Printing::PdfHandler(path));
        QTest::mouseClick(page()->cw1bn[2], Qt::LeftButton);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString pdf = QString::fromLatin1(file.readAll());
        QCOMPARE(pdf.count(QRegularExpression(QStringLiteral("/Type\\s*/Page[^s]"))), 1);
        QVERIFY(window_->log.shown.isEmpty());
    }

    // Printed or cancelled, the print buttons leave the keyboard with the
    // grid: the next letter typed goes into the cursor cell.
    void typingGoesOnAfterPrinting_data() {
        QTest::addColumn<int>("button");
        QTest::addColumn<bool>("cancelled");
        QTest::newRow("print") << 2 << false;
        QTest::newRow("print answer") << 3 << false;
        QTest::newRow("cancelled") << 2 << true;
    }
    void typingGoesOnAfterPrinting() {
        QFETCH(int, button);
        QFETCH(bool, cancelled);
        QVERIFY(startFromSetup(0));
        const int col = main().SelectedCol;
        const int row = main().SelectedRow;
        QImage sheet;
        Printing::SetHandler(cancelled ? Printing::CancelledHandler()
                                       : Printing::ImageHandler(&sheet, PageWidth, PageHeight));
        QTest::mouseClick(page()->cw1bn[button], Qt::LeftButton);
        QCOMPARE(sheet.isNull(), cancelled);
        QCOMPARE(QApplication::focusWidget(), page()->cw1Canvas);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("b"));
        QCOMPARE(LetterTyped[col][row], QStringLiteral("b"));
    }

    // A printer that cannot be started: a message, and nothing changes.
    void printerThatCannotStart() {
        crosswordInProgress();
        const Shown before;
        Printing::SetHandler(Printing::PdfHandler(QStringLiteral("/nonexistent-folder/x/crossword.pdf")));
        QTest::mouseClick(page()->cw1bn[3], Qt::LeftButton);
        QCOMPARE(window_->log.shown, TestSupport::OnlyMessage(QStringLiteral("Error printing")));
        QVERIFY(Shown() == before);
    }

    // End to end: typed letters never reach the printed puzzle, and do reach
    // the printed answer's cells; the screen keeps them.
    void printFromTheWindow() {
        QVERIFY(startFromSetup(0));
        const QImage empty = printed(2);
        QVERIFY(!empty.isNull());
        const int col = ClueToGridCol[0][0];
        const int row = ClueToGridRow[0][0];
        QTest::keyClicks(page()->cw1Canvas, LetterActual[col][row] + QStringLiteral("q"));
        QCOMPARE(LetterTyped[col][row], LetterActual[col][row]);
        const QImage screen = page()->cw1Canvas->grab().toImage();
        QCOMPARE(printed(2), empty);
        const QImage answer = printed(3);
        QVERIFY(answer != empty);
        QCOMPARE(LetterTyped[col + 1][row], QStringLiteral("q"));
        Printing::SetHandler(Printing::CancelledHandler());
        QTest::mouseClick(page()->cw1bn[3], Qt::LeftButton);
        QCOMPARE(page()->cw1Canvas->grab().toImage(), screen);
    }

    // Buttons ----------------------------------------------------------------

    // "New puzzle" makes another puzzle of the same kind, every time.
    void newPuzzle_data() {
        QTest::addColumn<int>("type");
        QTest::newRow("free format") << 0;
        QTest::newRow("standard") << 1;
        QTest::newRow("word search") << 3;
    }
    void newPuzzle() {
        QFETCH(int, type);
        if (type == 1) {
            // A standard crossword needs a vocabulary of a few thousand words.
            const QStringList entries = FreeDictVocabulary::LoadEntries();
            if (entries.isEmpty()) QSKIP("the dict-freedict-eng-spa dictionary is not installed");
            FreeDictVocabulary::LoadAsCustomLists(entries);
            Preferences::GridSizeIdx = 1;
        }
        QVERIFY(startFromSetup(type));
        const int screen = main().ThisScreen;
        for (int i = 0; i < 3; ++i) {
            const auto letters = LetterActual;
            LetterTyped[0][0] = QStringLiteral("+");
            QTest::mouseClick(page()->cw1bn[1], Qt::LeftButton);
            QCOMPARE(main().ThisScreen, screen);
            QVERIFY(LetterActual != letters);
            QVERIFY(window_->log.shown.isEmpty());
            QVERIFY(LetterTyped[0][0].isEmpty());
            QCOMPARE(page()->CWBack.size(), main().Pages->size());
        }
    }

    // A "New puzzle" that cannot be made: the generator's message, then the
    // setup page with the choices kept.
    void newPuzzleFails() {
        QVERIFY(startFromSetup(0));
        Words::InThis.fill(false);
        QTest::mouseClick(page()->cw1bn[1], Qt::LeftButton);
        QCOMPARE(window_->log.shown, TestSupport::OnlyMessage(QStringLiteral("Error creating crossword puzzle")));
        QCOMPARE(main().ThisScreen, int(ScreenPuzzleSetup));
        QCOMPARE(Preferences::XWordIdx, 0);
        QCOMPARE(Preferences::SelectedCategory, 15);
        QVERIFY(Preferences::CustomListSelected);
    }

    // "Change options" opens the setup page; its Start makes a new puzzle.
    void changeOptions() {
        QVERIFY(startFromSetup(3));
        const auto letters = LetterActual;
        QTest::mouseClick(page()->cw1bn[0], Qt::LeftButton);
        QCOMPARE(main().ThisScreen, int(ScreenPuzzleSetup));
        QVERIFY(LetterActual == letters);
        QTest::mouseClick(window_->page<PuzzleSetupPage>()->MainbnStart, Qt::LeftButton);
        QCOMPARE(main().ThisScreen, int(ScreenWordSearch));
        QVERIFY(LetterActual != letters);
    }

    // Fill shows every word and clears the marks and the selection; Clear
    // undoes it.
    void fillAndClearAWordSearch() {
        QVERIFY(startFromSetup(3));
        ShowClue[0] = ShowSpanish[0] = true;
        ShowClue[1] = true;
        const int hintTop = int(main().RowStartPos[ThisGridSize + 1 + 2]) + 2;
        QTest::mouseClick(page()->cw1Canvas, Qt::LeftButton, {}, QPoint(page()->CWLeft[4] + 3, hintTop));
        QCOMPARE(main().SelectedClueCol, 2);
        int marks = 0;
        for (const auto& column : LetterTyped)
            for (const QString& s : column) marks += s == QLatin1String("*") ? 1 : 0;
        QCOMPARE(marks, 9);  // the hint stays after the click's release
        QTest::mouseClick(page()->cw1bn[4], Qt::LeftButton);
        for (int k = 0; k < nClueLines; ++k) QVERIFY(ShowClue[k] && ShowSpanish[k]);
        for (const auto& column : LetterTyped)
            for (const QString& s : column) QVERIFY(s.isEmpty());
        QCOMPARE(main().SelectedClueCol, -1);
        QCOMPARE(main().SelectedClueRow, -1);
        QTest::mouseClick(page()->cw1bn[5], Qt::LeftButton);
        for (int k = 0; k < nClueLines; ++k) QVERIFY(!ShowClue[k] && !ShowSpanish[k]);
        QCOMPARE(Count(page()->cw1Canvas->grab().toImage(), 0xFF2E00), 0);
    }
};

QTEST_MAIN(CrosswordPrintingTest)
#include "test_crossword_printing.moc"
