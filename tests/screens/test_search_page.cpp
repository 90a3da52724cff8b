// The vocabulary search: the words a text finds in the built-in and custom
// words, the rows it lists, and the page through the real main window as the
// user drives it.

#include "RecordingGraphics.h"
#include "SearchFixture.h"
#include "TestSupport.h"
#include "screens/options_help/OptionsPage.h"
#include "screens/vocabulary/SearchPage.h"
#include "screens/vocabulary/SearchRules.h"
#include "shell/Canvas.h"
#include "shell/ListBox.h"
#include "store/TextRules.h"
#include "store/Words.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QtTest>

using SearchRules::Mode;

namespace {

QStringList FormsOf(const std::vector<int>& words, bool spanish) {
    QStringList out;
    for (int w : words) out << (spanish ? Words::Spanish[w] : Words::English[w]);
    return out;
}

// Collects one column's cell texts from every row, top to bottom, so a whole column compares as
// one list; a list with no rows gives an empty list.
QStringList Column(ListBox* list, int column) {
    QStringList out;
    for (int r = 0; r < list->rowCount(); ++r) out << list->Cell(r, column);
    return out;
}

// Presses the left button at the widget's centre, so the click lands inside it whatever size the
// layout gave it.
void Click(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center()); }

// Keys as the window system delivers them: to the window, which hands them
// to the focus widget.
void Type(TestSupport::TestWindow& w, const QString& text) {
    // Each character goes as a Latin-1 key to the window handle, not to the field, so the window's
    // own routing to the focus widget is what gets tested; the typed texts stay within Latin-1 so
    // toLatin1 never yields 0.
    for (const QChar c : text) QTest::keyClick(w->windowHandle(), c.toLatin1());
}

// The search page as the user opens it, from the options page.
SearchPage* OpenSearch(TestSupport::TestWindow& w) {
    // Top button 6 leads to the options page, whose search button opens the search page; nullptr
    // comes back when the screen did not change, and callers check it with QVERIFY before use.
    w.clickTopButton(6);
    Click(w.page<OptionsPage>()->op0bnSearch);
    return w->ThisScreen == ScreenSearch ? w.page<SearchPage>() : nullptr;
}

// The Spanish forms that contain "ca", in the exact order FindWords returns them, since the
// comparisons are list against list.
const QStringList ContainingCa = {"canario", "pelícano", "camilla", "muñeca", "castillo",
                                  "catedral", "biblioteca", "rascacielos", "sacacorchos"};
// The members of ContainingCa that begin with "ca", kept in the same order.
const QStringList StartingCa = {"canario", "camilla", "castillo", "catedral"};

}  // namespace

// Registers Mode with the meta-type system so that QTest data columns can carry it.
Q_DECLARE_METATYPE(Mode)

class SearchPageTest : public QObject {
    Q_OBJECT

private slots:
    // Global word tables, custom lists and preferences are reset before each test, because tests
    // such as customCopyIsListedAgain add words to them.
    void init() { TestSupport::ResetAll(); }

    void findsInTheBuiltInWords_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("spanish");
        QTest::addColumn<Mode>("mode");
        QTest::addColumn<QStringList>("forms");
        QTest::newRow("ca containing") << "ca" << true << Mode::Containing << ContainingCa;
        QTest::newRow("ca starting") << "ca" << true << Mode::StartingWith << StartingCa;
        // Blanks around the text and upper case are dropped before matching, so " CA " finds the
        // same nine words as "ca".
        QTest::newRow("blanks and case") << " CA " << true << Mode::Containing << ContainingCa;
        QTest::newRow("bird containing")
            << "bird" << false << Mode::Containing << QStringList{"bird", "hummingbird"};
        QTest::newRow("bird starting")
            << "bird" << false << Mode::StartingWith << QStringList{"bird"};
        // The accent mark is not composed here: "'a" is two characters.
        QTest::newRow("accent mark as typed") << "'a" << true << Mode::Containing << QStringList{};
        // An accented letter only matches itself: "pelicano" without its accent misses "pelícano".
        QTest::newRow("accents count") << "pelicano" << true << Mode::Containing << QStringList{};
        QTest::newRow("inner blank") << "pavo real" << true << Mode::StartingWith
                                     << QStringList{"pavo real"};
        QTest::newRow("inner blank missing")
            << "pavoreal" << true << Mode::Containing << QStringList{};
        // Only the base form: "birds" is a plural, "/a" a feminine ending.
        QTest::newRow("not the plural") << "birds" << false << Mode::Containing << QStringList{};
        // The ending stays in the listed form ("enfermero/a" in resultRows) yet is not searched,
        // so "o/a" matches nothing.
        QTest::newRow("not the ending") << "o/a" << true << Mode::Containing << QStringList{};
    }
    void findsInTheBuiltInWords() {
        QFETCH(QString, typed);
        QFETCH(bool, spanish);
        QFETCH(Mode, mode);
        QFETCH(QStringList, forms);
        // FindWords returns word indices; turning them into forms in the searched language lets
        // the expected data be written as words.
        QCOMPARE(FormsOf(SearchRules::FindWords(typed, spanish, mode), spanish), forms);
    }

    void emptyTextFindsEveryWord_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<Mode>("mode");
        QTest::newRow("empty, containing") << "" << Mode::Containing;
        QTest::newRow("blanks, starting") << "   " << Mode::StartingWith;
    }
    void emptyTextFindsEveryWord() {
        QFETCH(QString, typed);
        QFETCH(Mode, mode);
        // The table is filled to capacity first, so the check covers indices 0 to MaxWord; an
        // empty or blank text then yields every index, in ascending order.
        SearchFixture::FillWordTable();
        QCOMPARE(Words::nWords, Words::MaxWord + 1);
        const std::vector<int> all = SearchRules::FindWords(typed, true, mode);
        QCOMPARE(int(all.size()), Words::MaxWord + 1);
        QCOMPARE(all.front(), 0);
        QCOMPARE(all.back(), Words::MaxWord);
    }

    void resultRows() {
        const std::vector<int> canario = SearchRules::FindWords("canario", true, Mode::StartingWith);
        QCOMPARE(int(canario.size()), 1);
        // A row holds gender, English form, Spanish form and "category - sub-category", in that
        // order.
        QCOMPARE(SearchRules::ResultRow(canario[0]),
                 (std::array<QString, 4>{"m", "canary", "canario", "Animals - Birds"}));
        const std::vector<int> nurse = SearchRules::FindWords("nurse", false, Mode::Containing);
        QCOMPARE(int(nurse.size()), 1);
        // The listed Spanish form keeps its feminine ending even though searching for that ending
        // finds nothing.
        QCOMPARE(SearchRules::ResultRow(nurse[0])[2], QStringLiteral("enfermero/a"));
    }

    void customCopyIsListedAgain() {
        Preferences::CustomListNames[0] = QStringLiteral("Pets");
        Preferences::CustomListStrs[0][0] = QStringLiteral("canary,m,canario,,N");
        Preferences::nCustomLists = 1;
        // InitCustom adds the custom list's entry to the word table, so "canary" now exists twice:
        // the built-in word first, its custom copy at a higher index.
        Words::InitCustom();
        const std::vector<int> found = SearchRules::FindWords("canary", false, Mode::Containing);
        QCOMPARE(int(found.size()), 2);
        QVERIFY(found[0] < found[1]);
        QCOMPARE(SearchRules::ResultRow(found[0])[3], QStringLiteral("Animals - Birds"));
        // A custom copy's category column is the list's name followed by " - All".
        QCOMPARE(SearchRules::ResultRow(found[1]),
                 (std::array<QString, 4>{"m", "canary", "canario", "Pets - All"}));
        // Rows built together (sharing their category texts) are the rows
        // built one by one, a custom list's copy of a word included.
        const std::vector<int> all = SearchRules::FindWords("", false, Mode::Containing);
        // ResultCells flattens the rows four cells at a time, row k at cells 4k to 4k + 3, so it
        // must agree with ResultRow for every word, custom ones included.
        const std::vector<QString> cells = SearchRules::ResultCells(all);
        QCOMPARE(cells.size(), 4 * all.size());
        for (size_t k = 0; k < all.size(); ++k) {
            const std::array<QString, 4> row{cells[4 * k], cells[4 * k + 1], cells[4 * k + 2],
                                             cells[4 * k + 3]};
            QCOMPARE(row, SearchRules::ResultRow(all[k]));
        }
    }

    // Screen 16 as the user reaches and drives it: from the options page,
    // typing, both modes, Clear, Return in the field, back and forth.
    void endToEnd() {
        TestSupport::TestWindow w;
        QVERIFY(w.ok());
        w.clickTopButton(6);
        Click(w.page<OptionsPage>()->op0bnSearch);
        QCOMPARE(w->ThisScreen, int(ScreenSearch));
        SearchPage* page = w.page<SearchPage>();
        // AllEdit[22] is the search page's text field in the window's shared list of edits.
        QLineEdit* field = w->AllEdit[22];
        // Focus can arrive only after pending events run, so QTRY polls instead of checking once.
        QTRY_VERIFY(field->hasFocus());

        QTest::keyClicks(field, "ca");
        // Digits are refused by the field, leaving "ca".
        QTest::keyClick(field, Qt::Key_5);  // refused
        QCOMPARE(field->text(), QStringLiteral("ca"));
        // Search button 0 searches the Spanish forms, which the test reads from column 2; button 1
        // searches the English forms in column 1.
        Click(page->op1bnSearch[0]);
        QCOMPARE(page->op1List->rowCount(), 9);
        QCOMPARE(Column(page->op1List, 2), QStringList(ContainingCa));
        // A fresh result starts with no row selected.
        QVERIFY(page->op1List->selectionModel()->selectedRows().isEmpty());

        Click(page->op1rbSearch[1]);
        QCOMPARE(page->op1List->rowCount(), 9);  // the mode alone searches nothing
        Click(page->op1bnSearch[0]);
        // Starting-with narrows the nine rows to the four of StartingCa, canario first.
        QCOMPARE(page->op1List->rowCount(), 4);
        QCOMPARE(page->op1List->Cell(0, 0), QStringLiteral("m"));
        QCOMPARE(page->op1List->Cell(0, 1), QStringLiteral("canary"));
        QCOMPARE(page->op1List->Cell(0, 3), QStringLiteral("Animals - Birds"));

        // Return in the field neither searches nor changes anything.
        QTest::keyClicks(field, "x");
        QTest::keyClick(field, Qt::Key_Return);
        QCOMPARE(w->ThisScreen, int(ScreenSearch));
        // The typed "x" stays in the field and the list still holds the previous four rows.
        QCOMPARE(field->text(), QStringLiteral("cax"));
        QCOMPARE(page->op1List->rowCount(), 4);

        // Clear empties the field only; the list and the chosen mode stay as they were.
        Click(page->op1bnClear);
        QCOMPARE(field->text(), QString());
        QCOMPARE(page->op1List->rowCount(), 4);
        QVERIFY(page->op1rbSearch[1]->isChecked());

        // An empty text lists every word.
        Click(page->op1bnSearch[1]);
        // With the field empty a search lists every word in the table.
        QCOMPARE(page->op1List->rowCount(), Words::nWords);

        QTest::keyClicks(field, "bird");
        Click(page->op1bnSearch[1]);
        QCOMPARE(Column(page->op1List, 1), QStringList{"bird"});

        // Leaving and reopening the page shows it as it was left: text, mode and result.
        Click(page->op1bnReturn);
        QCOMPARE(w->ThisScreen, int(ScreenOptions));
        Click(w.page<OptionsPage>()->op0bnSearch);
        QCOMPARE(w->ThisScreen, int(ScreenSearch));
        QCOMPARE(field->text(), QStringLiteral("bird"));
        QVERIFY(page->op1rbSearch[1]->isChecked());
        QCOMPARE(Column(page->op1List, 1), QStringList{"bird"});
    }

    // The search text composes accents as every answer field does, so a
    // word is found as it is typed in a test; Return still searches nothing.
    void typedAccentsAreComposedAndFound_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QStringList>("found");
        QTest::newRow("'arbol") << "'arbol" << QStringLiteral("\u00E1rbol")
                                << QStringList{QStringLiteral("\u00E1rbol")};
        QTest::newRow("cig\"ue'na") << "cig\"ue'na" << QStringLiteral("cig\u00FCe\u00F1a")
                                     << QStringList{QStringLiteral("cig\u00FCe\u00F1a")};
        QTest::newRow("mark inside the word") << "halc'o" << QStringLiteral("halc\u00F3")
                                               << QStringList{QStringLiteral("halc\u00F3n")};
        QTest::newRow("a run of blanks is one") << "pavo  real" << "pavo real"
                                                << QStringList{"pavo real"};
        QTest::newRow("a pending mark stays") << "r'" << "r'" << QStringList{};
    }
    void typedAccentsAreComposedAndFound() {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(QStringList, found);
        TestSupport::TestWindow w({.customLists = QStringLiteral("search_words.txt")});
        QVERIFY(w.ok());
        SearchPage* page = OpenSearch(w);
        QVERIFY(page);
        QLineEdit* field = w->AllEdit[22];
        // Typing goes through the window, so the field has to hold application focus before any
        // key is sent.
        QTRY_COMPARE(QApplication::focusWidget(), field);

        Type(w, typed);
        QCOMPARE(field->text(), shown);
        // The cursor ends after the composed text, so the next key would append.
        QCOMPARE(field->cursorPosition(), shown.size());
        // Return is sent to the window; the page stays, the list stays empty and the text is
        // unchanged.
        QTest::keyClick(w->windowHandle(), Qt::Key_Return);
        QCOMPARE(w->ThisScreen, int(ScreenSearch));
        QCOMPARE(page->op1List->rowCount(), 0);
        QCOMPARE(field->text(), shown);

        // Only the search button runs the search, here over the Spanish forms including the custom
        // words file.
        Click(page->op1bnSearch[0]);
        QCOMPARE(Column(page->op1List, 2), found);
    }

    // Every new search shows its result from the first row, however far the
    // last one was scrolled.
    void aNewSearchOpensAtTheFirstRow() {
        TestSupport::TestWindow w({.customLists = QStringLiteral("search_words.txt")});
        QVERIFY(w.ok());
        SearchPage* page = OpenSearch(w);
        QVERIFY(page);
        ListBox* list = page->op1List;
        // Whole rows the viewport shows; the checks below need results longer than this, or
        // scrolling would have nothing to reset.
        const int shown = list->viewport()->height() / list->DefaultRowHeight();

        Click(page->op1bnSearch[0]);  // the empty text: every word
        QCOMPARE(list->rowCount(), Words::nWords);
        // Events run so the list is laid out before it is scrolled.
        QCoreApplication::processEvents();  // shown before the user scrolls it
        list->verticalScrollBar()->triggerAction(QAbstractSlider::SliderToMaximum);
        // rowAt(1) is the row under the viewport's second pixel; above 0 means the list is
        // scrolled away from the top.
        QVERIFY(list->rowAt(1) > 0);

        QTest::keyClicks(w->AllEdit[22], "a");
        Click(page->op1bnSearch[0]);
        QCoreApplication::processEvents();
        QVERIFY2(list->rowCount() > 2 * shown, qPrintable(QString::number(list->rowCount())));
        // Each of the three checks shows the new result from the top: scroll position 0, row 0
        // under pixel 1 and row 0's rectangle at y 0.
        QCOMPARE(list->ScrollPosition(), 0);
        QCOMPARE(list->rowAt(1), 0);
        QCOMPARE(list->visualItemRect(list->item(0, 0)).top(), 0);

        // And again from the middle of a result, in the English forms.
        list->verticalScrollBar()->setValue(list->rowCount() / 2);
        // Scrolled away from the top before the English search with the same "a".
        QVERIFY(list->ScrollPosition() > 0);
        Click(page->op1bnSearch[1]);
        QCoreApplication::processEvents();
        QVERIFY(list->rowCount() > shown);
        QCOMPARE(list->ScrollPosition(), 0);
        QCOMPARE(list->rowAt(1), 0);
    }

    // The page laid out in the real window: the controls where the layout
    // puts them, the list's columns and the header's edges.
    void laidOutInTheWindow() {
        // A larger main font makes the window compute sizes from bigger text, and each widget must
        // still sit where the page's Layout put it.
        TestSupport::TestWindow w({.mainFont = 22});
        QVERIFY(w.ok());
        w->ShowScreen(ScreenSearch);
        SearchPage* page = w.page<SearchPage>();
        const SearchLayout::Geometry& g = page->Layout();
        QLineEdit* field = w->AllEdit[22];
        QCOMPARE(field->geometry(), g.Field);
        QCOMPARE(field->width(), 169);
        QCOMPARE(page->op1bnClear->geometry().left(), field->geometry().right() + 1);
        QCOMPARE(page->op1List->geometry(), g.List);
        QCOMPARE(page->op1CanvasHeader->geometry(), g.Header);
        QCOMPARE(page->op1bnReturn->geometry(), g.Return);
        QVERIFY(g.Return.bottom() < page->height());
        for (int c = 0; c < 4; ++c) {
            QCOMPARE(page->op1List->columnWidth(c), g.ColumnWidths[c]);
            QVERIFY(page->op1List->ColumnCentred(c));
            // ColStartPos[10] to [13] hold the column edges shared through the window, which the
            // header canvas uses for its lines and titles.
            QCOMPARE(w->ColStartPos[10 + c], g.ColumnEdges[c]);
        }
        QCOMPARE(page->op1List->DefaultRowHeight(), g.RowHeight);
    }

    void paintsTheInstructionBoxAndHeader() {
        TestSupport::TestWindow w;
        QVERIFY(w.ok());
        w->ShowScreen(ScreenSearch);
        SearchPage* page = w.page<SearchPage>();
        Canvas* canvas = page->op1Canvas;
        QImage image(canvas->size(), QImage::Format_ARGB32_Premultiplied);
        QPainter painter(&image);
        RecordingGraphics g(painter);
        canvas->Paint(g);
        // 7 pixels a character, text height 16.
        const int W = canvas->width();
        const int H = canvas->height();
        const int box = 7 * int(SearchLayout::BoxMargin.size() + SearchLayout::Line2.size());
        const int x0 = TextRules::ToInt((W - box) / 2.0);
        // Two lines of height 16 and a gap of 8 take 40, so y0 centres that block; baselines fall
        // at y0 + 16 and y0 + 36, the second 4 below the first line's bottom.
        const int y0 = TextRules::ToInt((H - 40) / 2.0);
        const int line1 = TextRules::ToInt((W - 7 * SearchLayout::Line1.size()) / 2.0);
        const int line2 = TextRules::ToInt((W - 7 * SearchLayout::Line2.size()) / 2.0);
        // Only fills, frames and texts are compared, in painting order: the box's fill, its frame,
        // then the two lines.
        QCOMPARE(g.ops.filter(QRegularExpression("^(fill|frame|text) ")),
                 (QStringList{
                     QStringLiteral("fill %1,0 %2x%3 B1FCF5").arg(x0).arg(box).arg(H),
                     QStringLiteral("frame %1,0 %2x%3 000000").arg(x0).arg(box).arg(H),
                     QStringLiteral("text %1 %2,%3 000000")
                         .arg(SearchLayout::Line1).arg(line1).arg(y0 + 16),
                     QStringLiteral("text %1 %2,%3 000000")
                         .arg(SearchLayout::Line2).arg(line2).arg(y0 + 36)}));

        Canvas* header = page->op1CanvasHeader;
        QImage headerImage(header->size(), QImage::Format_ARGB32_Premultiplied);
        QPainter headerPainter(&headerImage);
        RecordingGraphics hg(headerPainter);
        header->Paint(hg);
        // The header paints four titles on baseline 16, one per column.
        const QStringList texts = hg.ops.filter(QRegularExpression("^text "));
        QCOMPARE(texts.size(), 4);
        const int c10 = w->ColStartPos[10];
        const int c11 = w->ColStartPos[11];
        // "Type" is 28 wide (4 characters at 7), centred between 0 and the first edge; "English"
        // is 49 wide, centred between the first two edges.
        QCOMPARE(texts[0], QStringLiteral("text Type %1,16 000000")
                               .arg(TextRules::ToInt((c10 - 28) / 2.0)));
        QCOMPARE(texts[1], QStringLiteral("text English %1,16 000000")
                               .arg(c10 + TextRules::ToInt((c11 - c10 - 49) / 2.0)));
        // Each column edge gets a black vertical line through the whole header height.
        for (int i = 0; i < 4; ++i)
            QVERIFY(hg.ops.contains(QStringLiteral("line %1,0 %1,%2 000000")
                                        .arg(w->ColStartPos[10 + i]).arg(w->HeadHeight)));
    }
};

QTEST_MAIN(SearchPageTest)
#include "test_search_page.moc"
