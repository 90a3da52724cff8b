// The vocabulary test page in the real main window: a test drawn up from the
// Word Tests button and the picker, its layout, the marks by "Check all",
// "Fill all", Return and a reveal, and the printed worksheet.

#include "RecordingGraphics.h"
#include "TestSupport.h"
#include "generation/TestData.h"
#include "screens/vocabulary/WordTestPage.h"
#include "shell/Canvas.h"
#include "shell/Printing.h"
#include "store/Preferences.h"
#include "store/TextRules.h"
#include "store/Words.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QtTest>

using TestSupport::TestWindow;

namespace {

constexpr int WordTestsButton = 1;

void ClickRadio(QAbstractButton* b) {
    QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2));
}

QLineEdit* Field(TestWindow& w, int k) { return w->AllEdit[k]; }

// Types `text` key by key, as a keyboard that has each of its letters does
// (QTest types ASCII only).
void Type(QWidget* w, const QString& text) {
    for (const QChar ch : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
        QCoreApplication::sendEvent(w, &press);
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(ch));
        QCoreApplication::sendEvent(w, &release);
    }
}

// The middle of row k's English cell, by the rows of the last paint.
QPoint EnglishCell(const wndMain& main, int k) {
    return {(main.ColStartPos[20] + main.ColEndPos[20]) / 2,
            int((main.RowStartPos[20 + k] + main.RowStartPos[21 + k]) / 2)};
}

// Green (tick) and red (cross) pixels in the score cell of row k.
struct MarkPixels {
    int green = 0;
    int red = 0;
};
MarkPixels MarksIn(const QImage& image, const WordTestLayout::Grid& g, int scoreLeft, int scoreWidth,
                   int k) {
    MarkPixels p;
    const int top = int(g.rows[k]);
    for (int y = top + 1; y < int(g.rows[k + 1]); ++y)
        for (int x = scoreLeft + 1; x < scoreLeft + scoreWidth; ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.green() > c.red() + 40 && c.green() > c.blue()) ++p.green;
            if (c.red() > c.green() + 40) ++p.red;
        }
    return p;
}

// A click on row k's English cell once the table has painted.
void ClickEnglish(TestWindow& w, int k) {
    Canvas* table = w.page<WordTestPage>()->wt0CanvasTest;
    table->grab();
    QTest::mouseClick(table, Qt::LeftButton, {}, EnglishCell(w.main(), k));
}

// Chooses a custom list of `n` words "w0".."w<n-1>" (Spanish "p0"...).
void ChooseListOf(int n) {
    Preferences::CustomListNames[0] = QStringLiteral("List");
    for (int k = 0; k < n; ++k) Preferences::CustomListStrs[0][k] = QStringLiteral("w%1,m,p%1,,N").arg(k);
    Preferences::nCustomLists = 1;
    Words::InitCustom();
    Preferences::CustomListSelected = true;
    Preferences::SelectedCategory = 15;
    Preferences::AllSelected = true;
}

}  // namespace

class WordTestPageTest : public QObject {
    Q_OBJECT

    // The window on the test page with a new test of Animals / Birds.
    static void openTest(TestWindow& w) {
        w.clickTopButton(WordTestsButton);
        QCOMPARE(w->ThisScreen, 1);
    }

private slots:
    void cleanup() { TestSupport::ResetAll(); }

    void takeATest() {
        TestWindow w;
        QVERIFY(w.ok());
        openTest(w);
        WordTestPage* page = w.page<WordTestPage>();
        QCOMPARE(TestData::nWordsInTest, 15);
        QCOMPARE(QApplication::focusWidget(), Field(w, 0));

        ClickRadio(page->wt0rbCommon[1]);  // " Less common"
        QCOMPARE(Preferences::Common, 1);
        QCOMPARE(TestData::nWordsInTest, 5);
        for (int k = 0; k < 20; ++k) QCOMPARE(Field(w, k)->isVisible(), k < 5);

        QImage image(page->wt0CanvasTest->size(), QImage::Format_ARGB32);
        image.fill(Qt::white);
        {
            QPainter painter(&image);
            RecordingGraphics g(painter);
            page->wt0CanvasTest_Paint(g);
            const auto grid = page->PageGrid();
            const QStringList texts = g.Only("text");
            const QString message = QStringLiteral("There are only 5 words for the selected option.");
            int messageY = -1;
            for (const QString& t : texts)
                if (t.startsWith(QStringLiteral("text ") + message + QLatin1Char(' ')))
                    messageY = t.section(QLatin1Char(' '), -2, -2).section(QLatin1Char(','), 1).toInt();
            QVERIFY(messageY > grid.rows[19] && messageY <= grid.rows[20]);
        }

        // Row 0 typed right and checked.
        Type(Field(w, 0), TestData::Answer[0]);
        QTest::mouseClick(page->wt0bn[2], Qt::LeftButton);
        QCOMPARE(TestData::Score[0], 1);
        QCOMPARE(TestData::TotalScore[0], 1);
        QCOMPARE(TestData::TotalScore[1], 1);
        const auto grid = page->PageGrid();
        const int scoreLeft = grid.colLeft[3];
        const int scoreWidth = page->PageMeasures().colWidths[3];
        QImage shown = page->wt0CanvasTest->grab().toImage();
        QVERIFY(MarksIn(shown, grid, scoreLeft, scoreWidth, 0).green > 5);
        QCOMPARE(MarksIn(shown, grid, scoreLeft, scoreWidth, 1).green, 0);

        // Row 1 revealed: its answer in the field, marked wrong.
        ClickEnglish(w, 1);
        QCOMPARE(Field(w, 1)->text(), TestData::Answer[1]);
        QCOMPARE(TestData::Score[1], 0);
        QCOMPARE(TestData::TotalScore[1], 2);
        QCOMPARE(QApplication::focusWidget(), Field(w, 2));
        shown = page->wt0CanvasTest->grab().toImage();
        QVERIFY(MarksIn(shown, grid, scoreLeft, scoreWidth, 1).green > 5);  // 0 with a tick

        // The same filter again makes no new test.
        const QString first = TestData::Answer[0];
        ClickRadio(page->wt0rbCommon[1]);
        QCOMPARE(TestData::TotalScore[1], 2);
        QCOMPARE(Field(w, 0)->text(), first);
    }

    void layoutFollowsTheGeometry() {
        TestWindow w;
        QVERIFY(w.ok());
        openTest(w);
        WordTestPage* page = w.page<WordTestPage>();
        const auto m = page->PageMeasures();
        const auto g = page->PageGrid();
        QCOMPARE(page->wt0CanvasTest->geometry(), QRect(QPoint(), w->Pages->size()));
        QCOMPARE(Field(w, 3)->pos(), g.fields[3]);
        QCOMPARE(Field(w, 3)->size(), m.field);
        QCOMPARE(Field(w, 3)->font().pixelSize(), m.calcFont);
        QVERIFY(m.calcFont <= Preferences::MainFont);
        for (int i = 0; i < 4; ++i) QCOMPARE(page->wt0bn[i]->pos(), g.buttons[i]);
        QCOMPARE(page->wt0bn[1]->width(), page->wt0bn[3]->width());
        QCOMPARE(page->wt0Canvas->geometry(), g.picker);
        QCOMPARE(page->wt0rbCustom[1]->pos(), g.rbCustom[1]);
        QCOMPARE(page->wt0Spacer->x(), m.spacerLeft);
        const auto p = page->PickerGeometry();
        QCOMPARE(page->wt0CanvasCommon->geometry(), p.filter.container);
        QVERIFY(page->wt0rbCommon[2]->isChecked());
        // Everything lies over the test canvas.
        QCOMPARE(page->children().indexOf(page->wt0CanvasTest), 0);

        // The test and the typed answers survive a resize.
        QTest::keyClicks(Field(w, 2), QStringLiteral("abc"));
        QTest::mouseClick(page->wt0bn[2], Qt::LeftButton);
        const QString prompt = TestData::EngTrans[0];
        w->resize(900, 628);
        QTRY_COMPARE(page->wt0CanvasTest->width(), w->Pages->width());
        QCOMPARE(TestData::EngTrans[0], prompt);
        QCOMPARE(Field(w, 2)->text(), QStringLiteral("abc"));
        QCOMPARE(TestData::Score[2], 0);
        QCOMPARE(Field(w, 3)->pos(), page->PageGrid().fields[3]);
    }

    void customListsAndTheSwitch() {
        TestWindow w({.customLists = QStringLiteral("setup_lists.txt")});
        QVERIFY(w.ok());
        openTest(w);
        WordTestPage* page = w.page<WordTestPage>();
        ClickRadio(page->wt0rbCustom[1]);
        QVERIFY(Preferences::CustomListSelected);
        QCOMPARE(Preferences::SelectedCategory, 15);
        QVERIFY(page->wt0rbCommon[0]->isHidden());
        QVERIFY(page->wt0CanvasCommon->isHidden());
        QVERIFY(Preferences::AllSelected);
        QCOMPARE(Preferences::SelectedSubCategory, 0);
        QCOMPARE(Preferences::Common, 2);  // kept for the fixed categories
        QCOMPARE(TestData::nWordsInTest, 20);  // the first list, whatever the filter
        // Laid out again without the choices: the filter stays hidden.
        page->UpdateWTScreen(false);
        QVERIFY(page->wt0rbCommon[0]->isHidden());

        // A click on the list already chosen makes no new test.
        const QString first = TestData::Answer[0];
        page->wt0Canvas->grab();
        const QPoint row0((w->ColStartPos[0] + w->ColStartPos[1]) / 2, int(w->RowStartPos[0]) + 3);
        QTest::mouseClick(page->wt0Canvas, Qt::LeftButton, {}, row0);
        QCOMPARE(TestData::Answer[0], first);
        const QPoint row1(row0.x(), int(w->RowStartPos[1]) + 3);
        QTest::mouseClick(page->wt0Canvas, Qt::LeftButton, {}, row1);
        QCOMPARE(Preferences::SelectedCategory, 16);
        QCOMPARE(TestData::nWordsInTest, 5);

        ClickRadio(page->wt0rbCustom[0]);
        QVERIFY(!Preferences::CustomListSelected);
        QCOMPARE(Preferences::SelectedCategory, 0);
        QCOMPARE(Preferences::SelectedSubCategory, 0);
        QVERIFY(!Preferences::AllSelected);
        QCOMPARE(TestData::nWordsInTest, 15);
        QVERIFY(page->wt0rbCommon[0]->isVisible());
    }

    void aShortTestAfterAScoredOne() {
        TestWindow w({.customLists = QStringLiteral("two_lists.txt")});
        QVERIFY(w.ok());
        // A list of one word.
        Preferences::CustomListNames[2] = QStringLiteral("One");
        Preferences::CustomListStrs[2][0] = QStringLiteral("sun,m,sol,,N");
        Preferences::nCustomLists = 3;
        Words::InitCustom();
        openTest(w);
        WordTestPage* page = w.page<WordTestPage>();
        QTest::mouseClick(page->wt0bn[1], Qt::LeftButton);  // Fill all: 0/15
        QCOMPARE(TestData::TotalScore[1], 15);
        ClickRadio(page->wt0rbCustom[1]);
        page->wt0Canvas->grab();
        QTest::mouseClick(page->wt0Canvas, Qt::LeftButton, {},
                          QPoint(10, int(w->RowStartPos[2]) + 3));
        QCOMPARE(TestData::nWordsInTest, 1);
        QCOMPARE(TestData::TotalScore[0], 0);
        QCOMPARE(TestData::TotalScore[1], 0);
        QVERIFY(Field(w, 0)->text().isEmpty());
    }

    void noWords() {
        TestWindow w;
        QVERIFY(w.ok());
        Preferences::SelectedSubCategory = 3;  // Mammals: no built-in words
        openTest(w);
        WordTestPage* page = w.page<WordTestPage>();
        QCOMPARE(TestData::nWordsInTest, 0);
        for (int k = 0; k < 20; ++k) QVERIFY(Field(w, k)->isHidden());
        for (int b = 1; b <= 2; ++b) QTest::mouseClick(page->wt0bn[b], Qt::LeftButton);
        QCOMPARE(TestData::TotalScore[1], 0);
        ClickEnglish(w, 0);
        QVERIFY(Field(w, 0)->text().isEmpty());

        QImage recorded(600, 900, QImage::Format_ARGB32);
        QPainter painter(&recorded);
        RecordingGraphics g(painter);
        page->DrawPrintedTest(g, 600, 900);
        // The title and the four headings, nothing else.
        QCOMPARE(g.Only("text").size(), 5);
        QVERIFY(g.Only("text")[0].startsWith(QStringLiteral("text Vocabulary Test - Animals - Mammals ")));
        QVERIFY(g.Only("text")[4].startsWith(QStringLiteral("text Spanish ")));
    }

    void clicksThatRevealNothing() {
        TestWindow w;
        QVERIFY(w.ok());
        openTest(w);
        WordTestPage* page = w.page<WordTestPage>();
        const auto g = page->PageGrid();
        page->wt0CanvasTest->grab();
        const QPoint clicks[] = {
            {g.colLeft[0] + 5, int(g.rows[2]) + 5},   // Type column
            {g.colLeft[3] + 5, int(g.rows[2]) + 5},   // score column
            {EnglishCell(w.main(), 0).x(), g.T + 5},   // header
            EnglishCell(w.main(), 17),                 // a blank row
        };
        for (const QPoint& p : clicks) QTest::mouseClick(page->wt0CanvasTest, Qt::LeftButton, {}, p);
        QCOMPARE(TestData::TotalScore[1], 0);
        for (int k = 0; k < 20; ++k) QVERIFY(Field(w, k)->text().isEmpty());
    }

    void revealTheLastRow_data() {
        QTest::addColumn<int>("subCategory");
        QTest::addColumn<int>("row");
        QTest::newRow("row 19 of 20") << 5 << 19;
        QTest::newRow("row 4 of 5") << 0 << 4;
    }
    void revealTheLastRow() {
        QFETCH(int, subCategory);
        QFETCH(int, row);
        TestWindow w;
        QVERIFY(w.ok());
        // A custom list of twenty words, or the five less common birds.
        if (row == 19) {
            ChooseListOf(20);
        } else {
            Preferences::Common = 1;
            Preferences::SelectedSubCategory = subCategory;
        }
        openTest(w);
        QCOMPARE(TestData::nWordsInTest, row + 1);
        QTest::keyClicks(Field(w, row), QStringLiteral("zz"));
        QCOMPARE(Field(w, row)->toolTip(), QStringLiteral("zz"));
        ClickEnglish(w, row);
        QCOMPARE(Field(w, row)->text(), TestData::Answer[row]);
        QCOMPARE(Field(w, row)->toolTip(), QStringLiteral("zz"));  // kept once revealed
        QCOMPARE(QApplication::focusWidget(), Field(w, 0));
        QCOMPARE(w->SelectedWTRow, row);
    }

    void printTheTest() {
        TestWindow w;
        QVERIFY(w.ok());
        Preferences::Common = 1;
        openTest(w);
        WordTestPage* page = w.page<WordTestPage>();
        QCOMPARE(TestData::nWordsInTest, 5);
        // A slot beyond the test, left by an earlier one, is never measured.
        TestData::EngTrans[12] = QString(200, QLatin1Char('e'));
        QImage recorded(600, 900, QImage::Format_ARGB32);
        QPainter painter(&recorded);
        RecordingGraphics g(painter);
        page->DrawPrintedTest(g, 600, 900);
        const QStringList texts = g.Only("text");
        int english = 9;  // "xEnglishx"
        for (int k = 0; k < 5; ++k) english = std::max(english, int(TestData::EngTrans[k].size()) + 3);
        QVERIFY(g.ops.contains(QStringLiteral("fill 42,100 %1x50 CCCCCC").arg(7 * english)));
        const QString title = QStringLiteral("Vocabulary Test - Animals - Birds");
        QCOMPARE(texts[0], QStringLiteral("text %1 %2,75 000000").arg(title).arg(TextRules::ToInt((600 - 7 * title.size()) / 2.0)));
        // Heading row from 100 to 150, then a row of 50 for each question.
        QVERIFY(g.ops.contains(QStringLiteral("line 0,100 %1,100 000000").arg(7 * 6)));
        QVERIFY(g.ops.contains(QStringLiteral("line 0,150 %1,150 000000").arg(7 * 6)));
        QVERIFY(g.ops.contains(QStringLiteral("line 0,400 %1,400 000000").arg(7 * 6)));
        int answers = 0;
        for (int k = 0; k < 5; ++k)
            for (const QString& t : texts)
                if (t.startsWith(QStringLiteral("text %1 ").arg(TestData::Answer[k]))) ++answers;
        QCOMPARE(answers, 5);
        QVERIFY(g.ops.contains(QStringLiteral("fill 0,100 42x50 CCCCCC")));

        // Through the print seam: one page, and a cancel changes nothing.
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("test.pdf"));
        Printing::SetHandler(Printing::PdfHandler(pdf));
        QTest::mouseClick(page->wt0bn[3], Qt::LeftButton);
        QVERIFY(QFileInfo(pdf).size() > 0);
        Printing::SetHandler(Printing::CancelledHandler());
        QTest::keyClicks(Field(w, 0), QStringLiteral("abc"));
        QTest::mouseClick(page->wt0bn[3], Qt::LeftButton);
        QCOMPARE(Field(w, 0)->text(), QStringLiteral("abc"));
        QCOMPARE(TestData::TotalScore[1], 0);
    }

    void returnInTheAnswerFields() {
        TestWindow w;
        QVERIFY(w.ok());
        openTest(w);
        QCOMPARE(TestData::nWordsInTest, 15);
        // Typed with accents, a refused key, then Return.
        QTest::keyClicks(Field(w, 0), QStringLiteral("x'a"));
        QCOMPARE(Field(w, 0)->text(), QStringLiteral("x\u00E1"));
        QTest::keyClick(Field(w, 0), Qt::Key_5);
        QCOMPARE(Field(w, 0)->text(), QStringLiteral("x\u00E1"));
        QTest::keyClick(Field(w, 0), Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), Field(w, 1));
        QCOMPARE(TestData::Score[0], 0);
        QCOMPARE(w->SelectedWTRow, 0);

        // An empty field: no mark, on to the next.
        QTest::keyClick(Field(w, 1), Qt::Key_Return);
        QCOMPARE(TestData::Score[1], -1);
        QCOMPARE(QApplication::focusWidget(), Field(w, 2));

        // A marked row keeps its mark, whatever is typed since.
        Field(w, 0)->setText(TestData::Answer[0]);
        QTest::keyClick(Field(w, 0), Qt::Key_Return);
        QCOMPARE(TestData::Score[0], 0);
        QCOMPARE(TestData::TotalScore[1], 1);

        // Right, with blanks around it.
        Type(Field(w, 3), QStringLiteral(" ") + TestData::Answer[3] + QStringLiteral(" "));
        QTest::keyClick(Field(w, 3), Qt::Key_Return);
        QCOMPARE(TestData::Score[3], 1);

        // The last question goes to field 0.
        QTest::keyClick(Field(w, 14), Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), Field(w, 0));
        QCOMPARE(w->SelectedWTRow, 14);

        // Tab: the row is chosen, nothing is marked, the focus moves on.
        Field(w, 5)->setFocus();
        QTest::keyClicks(Field(w, 5), QStringLiteral("zz"));
        w->SelectedWTRow = 0;
        QTest::keyClick(Field(w, 5), Qt::Key_Tab);
        QCOMPARE(w->SelectedWTRow, 5);
        QCOMPARE(TestData::Score[5], -1);
        QCOMPARE(QApplication::focusWidget(), Field(w, 6));

        // A click in a field chooses its row.
        QTest::mouseClick(Field(w, 9), Qt::LeftButton);
        QCOMPARE(w->SelectedWTRow, 9);
    }

    void returnInTheLastOfSevenQuestions() {
        TestWindow w;
        QVERIFY(w.ok());
        ChooseListOf(7);
        openTest(w);
        QCOMPARE(TestData::nWordsInTest, 7);
        QTest::keyClick(Field(w, 6), Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), Field(w, 0));
    }

    // A printer that cannot be started: a message, and the test goes on as
    // it was.
    void printerThatCannotStart() {
        TestWindow w;
        QVERIFY(w.ok());
        openTest(w);
        WordTestPage* page = w.page<WordTestPage>();
        QTest::keyClicks(Field(w, 0), QStringLiteral("abc"));
        Printing::SetHandler(Printing::PdfHandler(QStringLiteral("/nonexistent-folder/x/test.pdf")));
        QTest::mouseClick(page->wt0bn[3], Qt::LeftButton);
        QCOMPARE(w.log.shown, TestSupport::OnlyMessage(QStringLiteral("Error printing")));
        QCOMPARE(w->ThisScreen, int(ScreenWordTests));
        QCOMPARE(Field(w, 0)->text(), QStringLiteral("abc"));
        // A cancelled dialog says nothing.
        w.log.clear();
        Printing::SetHandler(Printing::CancelledHandler());
        QTest::mouseClick(page->wt0bn[3], Qt::LeftButton);
        QCOMPARE(w.log.shown.size(), 0);
    }
};

QTEST_MAIN(WordTestPageTest)
#include "test_word_test_page.moc"
