// The vocabulary test page in the real main window: a test drawn up from the
// Word Tests button and the picker, its layout, the marks by "Check all",
// "Fill all", Return and a reveal, and the printed worksheet.

#include "RecordingGraphics.h"
#include "TestSupport.h"
#include "WorksheetChecks.h"
#include "generation/TestData.h"
#include "screens/vocabulary/WordTestPage.h"
#include "screens/vocabulary/WordTestRules.h"
#include "shell/Canvas.h"
#include "shell/Graphics.h"
#include "shell/Pictures.h"
#include "shell/Printing.h"
#include "shell/WindowLayout.h"
#include "store/Preferences.h"
#include "store/TextRules.h"
#include "store/Words.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QToolTip>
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

// Chooses a custom list of the words "w0", "w1"... whose Spanish entries
// are `spanish` as they stand.
void ChooseList(const QStringList& spanish) {
    Preferences::CustomListNames[0] = QStringLiteral("List");
    for (int k = 0; k < spanish.size(); ++k)
        Preferences::CustomListStrs[0][k] = QStringLiteral("w%1,m,%2,,N").arg(k).arg(spanish[k]);
    Preferences::nCustomLists = 1;
    Words::InitCustom();
    Preferences::CustomListSelected = true;
    Preferences::SelectedCategory = 15;
    Preferences::AllSelected = true;
}

// Chooses a custom list of twenty phrases whose English and Spanish are
// about `length` characters long (the prompts add the letter counts).
void ChoosePhrasesOf(int length) {
    const auto phrase = [length](QChar first, const QString& words) {
        QString s = QString(first) + QLatin1Char(' ');
        while (s.size() < length) s += words;
        return TextRules::TrimBlanks(s.left(length));
    };
    Preferences::CustomListNames[0] = QStringLiteral("Phrases");
    for (int k = 0; k < 20; ++k) {
        const QChar first(QLatin1Char(char('a' + k)));
        Preferences::CustomListStrs[0][k] =
            phrase(first, QStringLiteral("to look for something important in the house at night ")) +
            QStringLiteral(",m,") +
            phrase(first, QStringLiteral("buscar algo importante en la casa por la noche ")) +
            QStringLiteral(",,N");
    }
    Preferences::nCustomLists = 1;
    Words::InitCustom();
    Preferences::CustomListSelected = true;
    Preferences::SelectedCategory = 15;
    Preferences::AllSelected = true;
}

// Pixels of a tick's green in `area` of `image`.
int GreenIn(const QImage& image, const QRect& area) {
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.green() > c.red() + 40 && c.green() > c.blue()) ++n;
        }
    return n;
}

// The box of the dark pixels in `area`, empty when there are none.
QRect InkIn(const QImage& image, const QRect& area) {
    QRect ink;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (qGray(image.pixel(x, y)) < 128) ink |= QRect(x, y, 1, 1);
    return ink;
}

QRect At(const QWidget* w, const QWidget* page) { return QRect(w->mapTo(page, QPoint()), w->size()); }

// The worksheet's layout of the current test on a page of `paper`, measured
// as the printout measures it (in a drawing context of its own).
struct SheetLayout {
    QImage scratch;
    QPainter painter;
    Graphics g;
    WordTestLayout::PrintInputs in;
    WordTestLayout::Print p;
    explicit SheetLayout(QSize paper)
        : scratch(paper, QImage::Format_ARGB32), painter(&scratch), g(painter) {
        in.pageWidth = paper.width();
        in.pageHeight = paper.height();
        in.metrics = {[this](const QString& text, int size) {
                          g.SetTextSize(size);
                          return g.StringWidth(text);
                      },
                      [this](int size) {
                          g.SetTextSize(size);
                          return g.TextHeight();
                      }};
        in.title = WordTestRules::PrintTitle(Preferences::SelectedCategory,
                                             Preferences::SelectedSubCategory);
        for (int k = 0; k < TestData::nWordsInTest; ++k) {
            in.types << TestData::TypeStr[k];
            in.prompts << TestData::EngTrans[k];
            in.answers << TestData::Answer[k];
        }
        p = WordTestLayout::ComputePrint(in);
    }
};

// Dark pixels of `image` in `area`.
int InkCount(const QImage& image, const QRect& area) {
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (qGray(image.pixel(x, y)) < 160) ++n;
    return n;
}

// Chooses a custom list of `n` words "w0".."w<n-1>" (Spanish "p0"...).
void ChooseListOf(int n) {
    QStringList spanish;
    for (int k = 0; k < n; ++k) spanish << QStringLiteral("p%1").arg(k);
    ChooseList(spanish);
}

// Spanish entries that a list read from a file can hold.
const QStringList OddAnswers{QStringLiteral("perro  grande"), QStringLiteral(" perro grande "),
                             QStringLiteral("sr."),           QStringLiteral("a/b"),
                             QStringLiteral("3 en raya"),     QStringLiteral("\u00BFqu\u00E9?")};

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

    // Long phrases at every window size and text size: the table, its
    // columns and every control lie inside the page, the gaps beside the
    // picker and the table are never negative, the score column shows its
    // ticks whole, and a prompt too long for its column is elided.
    void longPhrasesFitThePage_data() {
        QTest::addColumn<QSize>("window");
        QTest::addColumn<int>("textSize");
        QTest::addColumn<int>("length");
        for (const QSize size : {QSize(800, 578), QSize(1000, 678), QSize(1920, 1080)})
            for (const int text : {8, 16, WindowLayout::LargestFont})
                for (const int length : {5, 40, 120})
                    QTest::addRow("%dx%d, size %d, %d characters", size.width(), size.height(), text,
                                  length)
                        << size << text << length;
    }
    void longPhrasesFitThePage() {
        QFETCH(QSize, window);
        QFETCH(int, textSize);
        QFETCH(int, length);
        TestWindow w({.size = window});
        QVERIFY(w.ok());
        ChoosePhrasesOf(length);
        Preferences::MainFont = textSize;
        w->UpdateHeadHeight();
        openTest(w);
        QCOMPARE(TestData::nWordsInTest, 20);
        WordTestPage* page = w.page<WordTestPage>();
        const QRect pageRect = page->rect();
        QCOMPARE(pageRect.size(), w->Pages->size());
        const auto m = page->PageMeasures();
        const auto g = page->PageGrid();

        // The gaps left of the picker, between it and the table, right of it.
        QVERIFY(m.pickerLeft >= 0);
        QVERIFY(m.spacerLeft - m.pickerLeft - m.pickerWidth >= 0);
        QVERIFY(pageRect.width() - m.spacerLeft - m.spacerWidth >= 0);
        // The boxes on the page, side by side; the columns in the test's box.
        QVERIFY(pageRect.contains(g.categoryBox));
        QVERIFY(pageRect.contains(g.testBox));
        QVERIFY(!g.categoryBox.intersects(g.testBox));
        for (int c = 0; c < 4; ++c) {
            QVERIFY2(m.colWidths[c] > 0, qPrintable(QString::number(c)));
            QVERIFY(g.testBox.contains(QRect(g.colLeft[c], g.T, m.colWidths[c], g.B)));
        }
        // Every control shown lies inside the page, each field in its row's
        // Answer cell.
        for (const QWidget* c : page->findChildren<QWidget*>())
            if (c->isVisibleTo(page))
                QVERIFY2(pageRect.contains(At(c, page)), qPrintable(c->objectName()));
        for (int k = 0; k < 20; ++k)
            QVERIFY(QRect(g.colLeft[2], int(g.rows[k]), m.colWidths[2], g.R + 1)
                        .contains(At(Field(w, k), page)));
        for (int i = 1; i < 4; ++i)
            QVERIFY(g.testBox.contains(At(page->wt0bn[i], page)));
        QVERIFY(g.categoryBox.contains(At(page->wt0bn[0], page)));

        // Prompts show whole or elided, never wider than their column.
        const auto metrics = WordTestPage::PageMetrics();
        QCOMPARE(m.shownPrompts.size(), 20);
        for (int k = 0; k < 20; ++k) {
            const QString& shown = m.shownPrompts[k];
            QVERIFY(metrics.width(shown, m.calcFont) <= m.colWidths[1]);
            if (shown != TestData::EngTrans[k]) {
                QVERIFY(shown.endsWith(QChar(0x2026)));
                QVERIFY(TestData::EngTrans[k].startsWith(shown.chopped(1)));
            }
        }

        // "Fill all": every row shows its answer with a tick, whole.
        QTest::mouseClick(page->wt0bn[1], Qt::LeftButton);
        QImage tick(PictureSize(CorrectSmall()), QImage::Format_ARGB32);
        tick.fill(Qt::white);
        {
            QPainter painter(&tick);
            Graphics(painter).DrawPicture(CorrectSmall(), 0, 0);
        }
        const int whole = GreenIn(tick, tick.rect());
        QVERIFY(whole > 0);
        const QImage shown = page->wt0CanvasTest->grab().toImage();
        for (int k = 0; k < 20; ++k) {
            const QRect cell(g.colLeft[3] + 1, int(g.rows[k]) + 1, m.colWidths[3] - 1, g.R - 1);
            QCOMPARE(GreenIn(shown, cell), whole);
        }
    }

    // A click on an elided prompt reveals the answer and shows the prompt whole.
    void anElidedPromptShowsWholeOnReveal() {
        TestWindow w({.size = QSize(800, 578)});
        QVERIFY(w.ok());
        ChoosePhrasesOf(120);
        openTest(w);
        WordTestPage* page = w.page<WordTestPage>();
        const QString prompt = TestData::EngTrans[3];
        QVERIFY(page->PageMeasures().shownPrompts[3] != prompt);
        ClickEnglish(w, 3);
        QCOMPARE(Field(w, 3)->text(), TestData::Answer[3]);
        QTRY_COMPARE(QToolTip::text(), prompt);
    }

    // The worksheet of long phrases on pages of several shapes: the Answer
    // column keeps room to write, no column is drawn over another (by the
    // layout and by the heading row's lines), and each heading is drawn in
    // its own cell.
    void longPhrasesFitThePrintedPage_data() {
        QTest::addColumn<QSize>("paper");
        QTest::addColumn<int>("length");
        for (const QSize size : {QSize(540, 720), QSize(595, 842), QSize(842, 595)})
            for (const int length : {5, 40, 120})
                QTest::addRow("%dx%d, %d characters", size.width(), size.height(), length)
                    << size << length;
    }
    void longPhrasesFitThePrintedPage() {
        QFETCH(QSize, paper);
        QFETCH(int, length);
        TestWindow w;
        QVERIFY(w.ok());
        ChoosePhrasesOf(length);
        openTest(w);
        WordTestPage* page = w.page<WordTestPage>();
        QImage sheet;
        Printing::SetHandler(Printing::ImageHandler(&sheet, paper.width(), paper.height()));
        QTest::mouseClick(page->wt0bn[3], Qt::LeftButton);
        QCOMPARE(sheet.size(), paper);

        // The layout, measured as the printout measures it.
        QImage scratch(paper, QImage::Format_ARGB32);
        QPainter painter(&scratch);
        Graphics g(painter);
        WordTestLayout::PrintInputs in;
        in.pageWidth = paper.width();
        in.pageHeight = paper.height();
        in.metrics = {[&g](const QString& text, int size) {
                          g.SetTextSize(size);
                          return g.StringWidth(text);
                      },
                      [&g](int size) {
                          g.SetTextSize(size);
                          return g.TextHeight();
                      }};
        for (int k = 0; k < 20; ++k) {
            in.types << TestData::TypeStr[k];
            in.prompts << TestData::EngTrans[k];
            in.answers << TestData::Answer[k];
        }
        const auto p = WordTestLayout::ComputePrint(in);
        QVERIFY(p.answerWidth >= in.metrics.width(QStringLiteral("xxxxxxxxxx"), p.textSize));
        const QList<int> edges{0, p.typeWidth, p.typeWidth + p.englishWidth,
                               p.typeWidth + p.englishWidth + p.answerWidth,
                               p.typeWidth + p.englishWidth + p.answerWidth + p.spanishWidth};
        for (int c = 0; c < 4; ++c) QVERIFY(edges[c + 1] - edges[c] > 2);
        QVERIFY(edges[4] < paper.width());

        // The heading row: a line at each edge, and in each cell its heading.
        const int top = TextRules::ToInt(2 * p.rowHeight);
        const int bottom = TextRules::ToInt(3 * p.rowHeight);
        const int middle = (top + bottom) / 2;
        for (const int x : edges) QVERIFY2(qGray(sheet.pixel(x, middle)) < 64, qPrintable(QString::number(x)));
        const QString headings[4] = {QStringLiteral("Type"), QStringLiteral("English"),
                                     QStringLiteral("Answer"), QStringLiteral("Spanish")};
        // Whole: its ink as wide as the heading's own, drawn alone at that size
        // on the heading's grey (at small sizes the faint edges of a glyph
        // fall under the ink threshold, so its outline is no measure).
        const auto alone = [&](const QString& heading) {
            QImage image(200, 60, QImage::Format_ARGB32);
            image.fill(QColor(0xCC, 0xCC, 0xCC));
            QPainter headingPainter(&image);
            Graphics hg(headingPainter);
            hg.SetTextSize(p.textSize);
            hg.DrawString(heading, 10, 40);
            headingPainter.end();
            return InkIn(image, image.rect()).width();
        };
        for (int c = 0; c < 4; ++c) {
            const QRect cell(edges[c] + 1, top + 1, edges[c + 1] - edges[c] - 1, bottom - top - 1);
            const QRect ink = InkIn(sheet, cell);
            QVERIFY2(!ink.isEmpty(), qPrintable(headings[c]));
            QVERIFY2(std::abs(ink.width() - alone(headings[c])) <= 2, qPrintable(headings[c]));
        }
    }

    // A test of 20 phrases of 40 to 50 characters printed on A4 and Letter,
    // whole sheets and their printable areas: the text comes down but no
    // lower than 8, the texts that still do not fit wrap, and so every
    // prompt and answer prints whole (its lines give it back; none cut with
    // "…"), each line inside its own cell, no column over another, the
    // Answer column keeping the room to write it had (ten "x" at the size
    // the rows allow), and every row on the page. On the printed sheet no
    // ink lies beside a column's line or along a row's line.
    void longPhraseWorksheetPrintsEveryTextWhole_data() {
        QTest::addColumn<QSize>("paper");
        QTest::addColumn<bool>("wraps");  // some text takes two lines at 8
        QTest::newRow("A4") << QSize(595, 842) << true;
        QTest::newRow("A4, 10-point margins") << QSize(575, 822) << true;
        QTest::newRow("Letter") << QSize(612, 792) << false;
        QTest::newRow("Letter, 10-point margins") << QSize(592, 772) << true;
    }
    void longPhraseWorksheetPrintsEveryTextWhole() {
        QFETCH(QSize, paper);
        QFETCH(bool, wraps);
        TestWindow w({.customLists = QStringLiteral("worksheet_phrases.txt")});
        QVERIFY(w.ok());
        openTest(w);
        WordTestPage* page = w.page<WordTestPage>();
        ClickRadio(page->wt0rbCustom[1]);
        QCOMPARE(TestData::nWordsInTest, 20);
        QImage sheet;
        Printing::SetHandler(Printing::ImageHandler(&sheet, paper.width(), paper.height()));
        QTest::mouseClick(page->wt0bn[3], Qt::LeftButton);
        QCOMPARE(sheet.size(), paper);

        SheetLayout layout(paper);
        const auto& in = layout.in;
        const auto& p = layout.p;
        QVERIFY(p.textSize >= WordTestLayout::LegibleSize);
        QCOMPARE(p.wrapped, wraps);
        const QString broken = WorksheetChecks::Broken(in, p);
        QVERIFY2(broken.isEmpty(), qPrintable(broken));
        for (const auto& column : p.cells)
            for (const auto& cell : column)
                for (const auto& line : cell) QVERIFY(!line.text.contains(QChar(0x2026)));
        int rowsAllow = 16;
        while (in.metrics.height(rowsAllow) >= p.rowHeight) --rowsAllow;
        QVERIFY(p.answerWidth >= in.metrics.width(QStringLiteral("xxxxxxxxxx"), rowsAllow));

        // On paper: two points either side of each line between the columns,
        // and along each line between the rows, hold no ink.
        const int right = p.columnLeft(3) + p.columnWidth(3);
        for (int k = 0; k < 20; ++k) {
            const int top = p.rowEdges[k + 1] + 2;
            const int bottom = p.rowEdges[k + 2] - 2;
            for (int c = 1; c < 4; ++c)
                for (const int x : {p.columnLeft(c) - 2, p.columnLeft(c) + 2})
                    QVERIFY2(InkCount(sheet, QRect(x, top, 1, bottom - top + 1)) == 0,
                             qPrintable(QStringLiteral("row %1, column %2").arg(k).arg(c)));
        }
        for (int r = 1; r < p.rowEdges.size(); ++r)
            for (const int y : {p.rowEdges[r] - 2, p.rowEdges[r] + 2}) {
                if (y >= paper.height()) continue;
                for (int c = 0; c < 4; ++c)
                    QVERIFY2(InkCount(sheet, QRect(p.columnLeft(c) + 2, y, p.columnWidth(c) - 3, 1)) == 0,
                             qPrintable(QStringLiteral("edge %1, column %2").arg(r).arg(c)));
            }
        // The table's frame and the page's lower part: nothing below the table.
        QCOMPARE(InkCount(sheet, QRect(0, p.rowEdges.last() + 2, paper.width(),
                                       paper.height() - p.rowEdges.last() - 2)), 0);
        QVERIFY(InkCount(sheet, QRect(right, p.rowEdges[1], 1, p.rowEdges.last() - p.rowEdges[1])) > 0);
    }

    // A test of short words prints as it always has: the layout of each
    // sheet is the one recorded before long texts could wrap, one grid a
    // column with every text on one line.
    void shortWordWorksheetAsBefore_data() {
        QTest::addColumn<bool>("twenty");  // a custom list of 20, or the 15 birds
        QTest::addColumn<QSize>("paper");
        QTest::addColumn<int>("textSize");
        QTest::addColumn<QList<int>>("widths");  // Type, English, Answer, Spanish
        QTest::addColumn<QPoint>("title");
        QTest::newRow("birds, A4") << false << QSize(575, 822) << 16 << QList<int>{55, 163, 250, 103}
                                   << QPoint(157, 32);
        QTest::newRow("birds, Letter") << false << QSize(592, 772) << 16
                                       << QList<int>{55, 163, 267, 103} << QPoint(166, 30);
        QTest::newRow("20 words, A4") << true << QSize(575, 822) << 14 << QList<int>{48, 78, 373, 72}
                                      << QPoint(198, 26);
        QTest::newRow("20 words, Letter") << true << QSize(592, 772) << 14
                                          << QList<int>{48, 78, 390, 72} << QPoint(207, 24);
    }
    void shortWordWorksheetAsBefore() {
        QFETCH(bool, twenty);
        QFETCH(QSize, paper);
        QFETCH(int, textSize);
        QFETCH(QList<int>, widths);
        QFETCH(QPoint, title);
        TestWindow w;
        QVERIFY(w.ok());
        if (twenty) ChooseListOf(20);
        openTest(w);
        QCOMPARE(TestData::nWordsInTest, twenty ? 20 : 15);
        const SheetLayout layout(paper);
        const auto& p = layout.p;
        QCOMPARE(p.rowHeight, paper.height() / 2.0 / (TestData::nWordsInTest + 4));
        QCOMPARE(p.textSize, textSize);
        QCOMPARE((QList<int>{p.typeWidth, p.englishWidth, p.answerWidth, p.spanishWidth}), widths);
        QCOMPARE(p.title, title);
        QVERIFY(!p.wrapped);
        const int top = TextRules::ToInt(2 * p.rowHeight);
        QCOMPARE(p.rowEdges.first(), top);
        QCOMPARE(p.rowEdges.last(), top + TextRules::ToInt((TestData::nWordsInTest + 1) * p.rowHeight));
        for (int k = 0; k < TestData::nWordsInTest; ++k) {
            QCOMPARE(WorksheetChecks::TextsOf(p.cells[1][k]), QStringList{TestData::EngTrans[k]});
            QCOMPARE(WorksheetChecks::TextsOf(p.cells[3][k]), QStringList{TestData::Answer[k]});
        }
        const QString broken = WorksheetChecks::Broken(layout.in, p);
        QVERIFY2(broken.isEmpty(), qPrintable(broken));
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

    // Every answer a list holds can be typed and is marked right: blanks at
    // either end and runs of blanks do not count, and the fields take the
    // characters of the test's answers; a wrong answer stays wrong.
    void everyStoredAnswerCanBeTyped_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("checkAll");
        QTest::addColumn<int>("score");
        QTest::newRow("two blanks") << "perro  grande" << "perro  grande" << "perro grande" << false << 1;
        QTest::newRow("blanks around") << " perro grande " << "perro grande " << "perro grande " << true
                                       << 1;
        QTest::newRow("dot") << "sr." << "sr." << "sr." << false << 1;
        QTest::newRow("slash") << "a/b" << "a/b" << "a/b" << true << 1;
        QTest::newRow("digit") << "3 en raya" << "3 en raya" << "3 en raya" << false << 1;
        QTest::newRow("question marks, composed")
            << QStringLiteral("\u00BFqu\u00E9?") << QStringLiteral("\u00BFqu'e?")
            << QStringLiteral("\u00BFqu\u00E9?") << true << 1;
        QTest::newRow("wrong") << "sr." << "sra." << "sra." << false << 0;
        QTest::newRow("a key no answer holds is refused") << "a/b" << "a/b!" << "a/b" << false << 1;
        QTest::newRow("wrong by Check all") << "3 en raya" << "3 en rayas" << "3 en rayas" << true << 0;
    }
    void everyStoredAnswerCanBeTyped() {
        QFETCH(QString, stored);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(bool, checkAll);
        QFETCH(int, score);
        TestWindow w;
        QVERIFY(w.ok());
        ChooseList(OddAnswers);
        openTest(w);
        QCOMPARE(TestData::nWordsInTest, int(OddAnswers.size()));
        int row = 0;
        while (row < TestData::nWordsInTest && TestData::Answer[row] != stored) ++row;
        QVERIFY(row < TestData::nWordsInTest);

        QLineEdit* f = Field(w, row);
        f->setFocus();
        Type(f, typed);
        QCOMPARE(f->text(), shown);
        WordTestPage* page = w.page<WordTestPage>();
        if (checkAll)
            QTest::mouseClick(page->wt0bn[2], Qt::LeftButton);
        else
            QTest::keyClick(f, Qt::Key_Return);
        QCOMPARE(TestData::Score[row], score);
        QCOMPARE(TestData::TotalScore[0], score);
        QCOMPARE(TestData::TotalScore[1], 1);

        // "Fill all" shows the answer as the field takes it, with a tick.
        QTest::mouseClick(page->wt0bn[1], Qt::LeftButton);
        QCOMPARE(TestData::Score[row], score);
        QCOMPARE(WordTestRules::ScoreCell(row, f->text()), QString::number(score) + QStringLiteral("**"));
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
