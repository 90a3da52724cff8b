// The rules of solving on the puzzle page, without widgets: presses on the
// grid and the clue lists, typing with accents, the Clear/Fill/Check
// commands, the checking of answers and the grid, and a word search's drags,
// list presses and Fill/Clear.

#include "PuzzlePageFixture.h"
#include "generation/TestData.h"
#include "generation/XWords.h"
#include "screens/puzzles/CrosswordLayout.h"
#include "screens/puzzles/CrosswordRules.h"
#include "store/Preferences.h"
#include "store/TextRules.h"

#include <QtTest>

#include <array>
#include <cmath>

using namespace CrosswordRules;
using namespace XWords;

namespace {

// The cursor as "col,row,A|D,clueCol,clueRow".
QString Cursor() {
    // Booleans become "A" or "D" and a missing cursor shows as -1, so the "no cursor" command row
    // reads "-1,-1,A,0,0"; a freshly loaded small crossword reads "0,0,A,0,0".
    return QStringLiteral("%1,%2,%3,%4,%5")
        .arg(SelectedCol)
        .arg(SelectedRow)
        .arg(SelectedAcross ? "A" : "D")
        .arg(SelectedClueCol)
        .arg(SelectedClueRow);
}

// Only the first two comma fields are read; a missing or non-numeric field becomes 0 through
// value() and toInt(), so "2,0" gives (2, 0) and "7" gives (7, 0).
QPoint Pair(const QString& text) {
    const QStringList f = text.split(QLatin1Char(','));
    return {f.value(0).toInt(), f.value(1).toInt()};
}

// Puts the cursor on "col,row,A|D" with the clue line of its answer.
void PlaceCursor(const QString& start) {
    // The text must hold at least three fields, since f[2] is indexed directly; "-1,-1,A" is
    // accepted and places no cursor.
    const QStringList f = start.split(QLatin1Char(','));
    SelectedCol = f[0].toInt();
    SelectedRow = f[1].toInt();
    SelectedAcross = f[2] == QLatin1String("A");
    // The clue column follows the direction (0 for the across list, 1 for the down list), and the
    // clue row starts at 0 so that a cell without an answer still leaves a valid line.
    SelectedClueCol = SelectedAcross ? 0 : 1;
    SelectedClueRow = 0;
    // A negative column (no cursor) or a black cell (non-zero GridColor) stops here, keeping clue
    // row 0; the column test comes first, so a negative index is never used on the grid.
    if (SelectedCol < 0 || GridColor[SelectedCol][SelectedRow] != 0) return;
    // StartColPosn gives the column where the across answer through the cell begins, and
    // StartRowPosn gives the row where the down answer begins; a negative value means no answer
    // runs that way. For "0,1,A", the "no answer across" row, the clue row stays 0.
    const int s = SelectedAcross ? StartColPosn[SelectedCol][SelectedRow]
                                 : StartRowPosn[SelectedCol][SelectedRow];
    if (s >= 0)
        SelectedClueRow = SelectedAcross ? ClueNoIdx[0][s][SelectedRow] : ClueNoIdx[1][SelectedCol][s];
}

// "col,row,text" entries typed into the grid.
void Prefill(const QStringList& cells) {
    // Each entry is "col,row,text". value(2) gives an empty string when the text is missing, so
    // "0,0," or "0,0" empties the cell, while "1,0,'" leaves a pending accent mark.
    for (const QString& cell : cells) {
        const QStringList f = cell.split(QLatin1Char(','));
        LetterTyped[f[0].toInt()][f[1].toInt()] = f.value(2);
    }
}

// Names map to control characters: 8 for "BS", 9 for "TAB", 13 for "RET", 28 for "LEFT" and 127
// for "DEL"; "SP" becomes a blank. Any other name is typed as itself, so "c", "'" or "é" pass
// straight to TypeKey.
QString Key(const QString& name) {
    if (name == QLatin1String("BS")) return QString(QChar(8));
    if (name == QLatin1String("TAB")) return QString(QChar(9));
    if (name == QLatin1String("RET")) return QString(QChar(13));
    if (name == QLatin1String("LEFT")) return QString(QChar(28));
    if (name == QLatin1String("DEL")) return QString(QChar(127));
    if (name == QLatin1String("SP")) return QStringLiteral(" ");
    return name;
}

// Checks "t c,r text" (typed text), "f dir,line 0|1" (ClueFilled), "m c,r
// 0|1" (CheckMode), "on 0|1" (CheckModeOn) and "allfilled 0|1"; the first
// failure, or "".
QString Unmet(const QStringList& expectations) {
    for (const QString& e : expectations) {
        // The value is everything after the second blank, so "t 0,0 " yields an empty value and
        // expects an empty cell. For "on" and "allfilled" the flag sits in the second field
        // instead.
        const QString kind = e.section(QLatin1Char(' '), 0, 0);
        const QString where = e.section(QLatin1Char(' '), 1, 1);
        const QString value = e.section(QLatin1Char(' '), 2);
        // Pair is also run on the flag of "on 1", giving (1, 0); that point is simply unused for
        // these two kinds.
        const QPoint p = Pair(where);
        bool ok = true;
        // An unknown kind leaves ok true, so a misspelt expectation passes silently.
        if (kind == QLatin1String("t")) ok = LetterTyped[p.x()][p.y()] == value;
        else if (kind == QLatin1String("f")) ok = ClueFilled[p.x()][p.y()] == (value == QLatin1String("1"));
        else if (kind == QLatin1String("m")) ok = CheckMode[p.x()][p.y()] == (value == QLatin1String("1"));
        else if (kind == QLatin1String("on")) ok = CheckModeOn == (where == QLatin1String("1"));
        else if (kind == QLatin1String("allfilled")) {
            // Both directions of ClueFilled are walked, every line of each. Once ok turns false it
            // stays false, so a single wrong entry fails "allfilled".
            for (const auto& dir : ClueFilled)
                for (bool f : dir) ok = ok && f == (where == QLatin1String("1"));
        }
        // The failing expectation itself is returned, so QCOMPARE against "" shows exactly which
        // line of the data failed.
        if (!ok) return e;
    }
    return QString();
}

// Hit-test boundaries: an n x n grid of cells `cell` from (10, 40), then
// `columns` clue columns of 100 pixels from x = 10 + n cell + 20, lines of
// 20 pixels from y = 60.
struct Table {
    // Column boundaries: indices 0..n belong to the grid and n+1..n+1+columns to the clue lists.
    // With n = 10 and 3 columns that is 15 entries, well within the 51 available; rows are laid
    // out the same way with the clue lines.
    std::array<int, 51> cols{};
    std::array<float, 61> rows{};
    int nCols = 0, nRows = 0;
    // The spans cover the whole arrays; nCols and nRows hold the index of the last boundary in
    // use, which is how the hit tests know where the lists end.
    HitTable View() const { return {std::span<const int>(cols), std::span<const float>(rows), nCols, nRows}; }
};

Table MakeTable(int n, int cell, int lines, int columns) {
    Table t;
    // Grid boundaries run from 0 to n inclusive, so a grid of n cells has n+1 boundaries:
    // MakeTable(5, 30, ...) gives columns 10, 40, ..., 160 and rows 40, ..., 190.
    for (int k = 0; k <= n; ++k) {
        t.cols[k] = 10 + k * cell;
        t.rows[k] = float(40 + k * cell);
    }
    // The first list boundary sits 20 pixels right of the grid. For n = 5 and 2 columns that gives
    // 180, 280 and 380 at indices 6, 7 and 8.
    for (int k = 0; k <= columns; ++k) t.cols[n + 1 + k] = 10 + n * cell + 20 + 100 * k;
    // Line boundaries follow the grid's in the same array, 60, 80, 100 and 120 for 3 lines, even
    // though the lists sit beside the grid rather than below it.
    for (int i = 0; i <= lines; ++i) t.rows[n + 1 + i] = float(60 + 20 * i);
    // Example: n = 5 with 2 columns gives nCols = 8, pointing at 380, the right edge of the down
    // list; 3 lines give nRows = 9, pointing at 120.
    t.nCols = n + 1 + columns;
    t.nRows = n + 1 + lines;
    return t;
}

// The centre of cell (c, r) of MakeTable(10, 30, ...).
QPoint Centre(int c, int r) { return {10 + 30 * c + 15, 40 + 30 * r + 15}; }

// True when `key`, typed on the second cell of the first across answer,
// is taken as a letter: the cell holds it and the cursor moves on.
bool TypedAsLetter(const QString& key) {
    // The cursor is set again on every call because a letter that is taken moves it on to column
    // 2.
    PlaceCursor(QStringLiteral("1,0,A"));
    // Clearing first means a mark left by an earlier key cannot combine with this one, so each of
    // the 65536 calls in keyFilterUnchangedEverywhere stands alone.
    LetterTyped[1][0].clear();
    const KeyOutcome outcome = TypeKey(key);
    // All three conditions must hold. A pending mark such as "'" is stored but neither consumed
    // nor moves the cursor, so it counts as no letter; a capital is kept as typed, so "A" must
    // come back as "A".
    const bool letter = outcome.Consumed && LetterTyped[1][0] == key && SelectedCol == 2;
    LetterTyped[1][0].clear();
    return letter;
}

// Counts cells whose typed text is exactly the mark: "+" for cells marked by a press or drag on
// the board, "*" for the cells of a hint.
int Marks(const QString& mark) {
    int count = 0;
    for (const auto& column : LetterTyped)
        for (const QString& s : column) count += s == mark ? 1 : 0;
    return count;
}

}  // namespace

class CrosswordRulesTest : public QObject {
    Q_OBJECT

private slots:
    // QtTest runs init before every test function and before every data row, so each row begins
    // from the small crossword.
    void init() { PuzzlePageFixture::LoadCrossword(PuzzlePageFixture::SmallGrid); }

    // A new crossword puts the cursor on the top-left cell, across, on the first line of the
    // across list.
    void newCrosswordCursor() { QCOMPARE(Cursor(), QStringLiteral("0,0,A,0,0")); }

    // Presses: "g c,r" on a grid cell, "l col,line" on a clue line.
    void presses_data() {
        QTest::addColumn<QStringList>("presses");
        QTest::addColumn<QString>("cursor");
        QTest::addColumn<bool>("lastResult");
        // A press on the black cell (1,1) returns false and leaves the cursor where loading put
        // it.
        QTest::newRow("black cell") << QStringList{"g 1,1"} << "0,0,A,0,0" << false;
        QTest::newRow("two answers: across") << QStringList{"g 2,0"} << "2,0,A,0,0" << true;
        QTest::newRow("two answers: down") << QStringList{"g 2,0", "g 2,0"} << "2,0,D,1,1" << true;
        QTest::newRow("two answers: across again")
            << QStringList{"g 2,0", "g 2,0", "g 2,0"} << "2,0,A,0,0" << true;
        // A cell that has only a down answer takes the down direction and stays there on a second
        // press; the across-only row below shows the same for across.
        QTest::newRow("down only") << QStringList{"g 0,1"} << "0,1,D,1,0" << true;
        QTest::newRow("down only stays down") << QStringList{"g 0,1", "g 0,1"} << "0,1,D,1,0" << true;
        QTest::newRow("across only stays across") << QStringList{"g 1,0", "g 1,0"} << "1,0,A,0,0" << true;
        QTest::newRow("down line") << QStringList{"l 1,2"} << "4,1,D,1,2" << true;
        QTest::newRow("across line") << QStringList{"g 0,1", "l 0,2"} << "1,4,A,0,2" << true;
        QTest::newRow("empty line") << QStringList{"g 2,2", "l 0,3"} << "2,2,A,0,1" << false;
    }
    void presses() {
        QFETCH(QStringList, presses);
        QFETCH(QString, cursor);
        QFETCH(bool, lastResult);
        bool result = false;
        for (const QString& press : presses) {
            // mid(2) drops the "g " or "l " prefix, leaving "c,r" or "col,line".
            const QPoint p = Pair(press.mid(2));
            // Only the last press's return value is kept for the comparison.
            result = press.startsWith(QLatin1Char('g')) ? PressGridCell({p.x(), p.y()})
                                                        : PressClueLine(p.x(), p.y());
        }
        QCOMPARE(Cursor(), cursor);
        QCOMPARE(result, lastResult);
    }

    // Where presses land: the grid's right and bottom edges count for the
    // last column and row; the boundary between the lists picks the down
    // list; the lists' bottom edge and the space around count for nothing.
    void hitTests_data() {
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<QString>("grid");
        QTest::addColumn<QString>("clue");
        // 5 cells of 30 from (10, 40); lists from x = 180, lines from y = 60.
        QTest::newRow("first cell") << QPoint(10, 40) << "0,0" << "";
        // The top-left corner, exactly on both boundaries, belongs to cell (0,0); (99, 129) is
        // inside cell (2, 2), since 70 <= 99 < 100 and 100 <= 129 < 130.
        QTest::newRow("inside a cell") << QPoint(99, 129) << "2,2" << "";
        QTest::newRow("right and bottom edge") << QPoint(160, 190) << "4,4" << "";
        // One pixel past 160 leaves the grid, and it is still short of the lists at 180, so it
        // hits nothing.
        QTest::newRow("past the right edge") << QPoint(161, 100) << "" << "";
        QTest::newRow("across line 1") << QPoint(200, 85) << "" << "0,1";
        QTest::newRow("between the lists") << QPoint(280, 85) << "" << "1,1";
        // y = 120 is the bottom boundary of the last list line and belongs to no line.
        QTest::newRow("lists' bottom edge") << QPoint(300, 120) << "" << "";
        QTest::newRow("below the grid") << QPoint(50, 200) << "" << "";
    }
    void hitTests() {
        QFETCH(QPoint, point);
        QFETCH(QString, grid);
        QFETCH(QString, clue);
        const Table t = MakeTable(5, 30, 3, 2);
        // An invalid Cell renders as "", so the data rows can use "" for a press that hits
        // nothing.
        auto text = [](Cell c) { return c.Valid() ? QStringLiteral("%1,%2").arg(c.Col).arg(c.Row) : QString(); };
        QCOMPARE(text(GridHit(t.View(), point.x(), point.y())), grid);
        QCOMPARE(text(ClueHit(t.View(), point.x(), point.y())), clue);
    }

    // The recorded geometry of a 19 x 19 grid: presses on its last pixel
    // column and row land in column and row 18.
    void edgePressesOnLargestGrid() {
        // The grid size is set to 19 before the layout is computed, alongside N = 19 in the page
        // input.
        XWords::ThisGridSize = 19;
        CrosswordLayout::PageInput in;
        in.W = 1000;
        in.H = 678;
        in.HeadHeight = 22;
        in.ButtonHeight = 24;
        in.MainFont = 22;
        in.N = 19;
        in.L = 26;
        const auto p = CrosswordLayout::ComputePage(in, CrosswordLayout::FontMeasure());
        // The hit table is built straight from the layout's boundary arrays and counts, the same
        // shape Table::View gives.
        const HitTable t{std::span<const int>(p.ColStartPos), std::span<const float>(p.RowStartPos), p.nCols, p.nRows};
        // Index 19 is the grid's right and bottom edge; the float row boundary is truncated to an
        // int pixel, and that edge pixel must still resolve to column and row 18.
        const Cell last = GridHit(t, p.ColStartPos[19], int(p.RowStartPos[19]));
        QCOMPARE(last.Col, 18);
        QCOMPARE(last.Row, 18);
        const Cell first = GridHit(t, p.ColStartPos[0], int(p.RowStartPos[0]));
        QCOMPARE(first.Col, 0);
        QCOMPARE(first.Row, 0);
        // One pixel past the right edge, on a middle row, hits no cell.
        QVERIFY(!GridHit(t, p.ColStartPos[19] + 1, int(p.RowStartPos[10])).Valid());
    }

    void keys_data() {
        QTest::addColumn<QString>("start");
        QTest::addColumn<QStringList>("prefill");
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QString>("cell");
        QTest::addColumn<QString>("content");
        QTest::addColumn<QString>("cursor");
        // result is the Consumed flag of the last key in the list only; cell and content name one
        // cell to inspect after all the keys.
        QTest::addColumn<bool>("result");
        const QStringList none;
        QTest::newRow("letter moves on") << "0,0,A" << none << QStringList{"c"} << "0,0" << "c" << "1,0,A,0,0" << true;
        // An accent mark alone is stored in the cell and waits for the next key: the cursor stays
        // and the key is not consumed.
        QTest::newRow("accent mark waits") << "0,0,A" << none << QStringList{"'"} << "0,0" << "'" << "0,0,A,0,0" << false;
        QTest::newRow("accent and e") << "0,0,A" << none << QStringList{"'", "e"} << "0,0" << "é" << "1,0,A,0,0" << true;
        QTest::newRow("accent and n") << "0,0,A" << none << QStringList{"'", "n"} << "0,0" << "ñ" << "1,0,A,0,0" << true;
        QTest::newRow("quote and u") << "0,0,A" << none << QStringList{"\"", "u"} << "0,0" << "ü" << "1,0,A,0,0" << true;
        // A quote before "a" gives no accepted letter, so "a" is refused and the quote stays
        // pending in the cell.
        QTest::newRow("quote and a") << "0,0,A" << none << QStringList{"\"", "a"} << "0,0" << "\"" << "0,0,A,0,0" << false;
        // A capital after an accent mark folds to the lowercase accented letter, while a capital
        // typed alone is stored as typed.
        QTest::newRow("accent and capital") << "0,0,A" << none << QStringList{"'", "E"} << "0,0" << "é" << "1,0,A,0,0" << true;
        QTest::newRow("capital as typed") << "0,0,A" << none << QStringList{"C"} << "0,0" << "C" << "1,0,A,0,0" << true;
        QTest::newRow("accented letter typed") << "0,0,A" << none << QStringList{"á"} << "0,0" << "á" << "1,0,A,0,0" << true;
        QTest::newRow("x replaces y") << "0,0,A" << QStringList{"0,0,y"} << QStringList{"x"} << "0,0" << "x" << "1,0,A,0,0" << true;
        QTest::newRow("mark replaces c") << "0,0,A" << QStringList{"0,0,c"} << QStringList{"'"} << "0,0" << "'" << "0,0,A,0,0" << false;
        // A pending mark holds the cursor: TAB and a second mark both leave it in place, and
        // neither is consumed.
        QTest::newRow("tab at a pending mark") << "1,0,A" << QStringList{"1,0,'"} << QStringList{"TAB"} << "1,0" << "'" << "1,0,A,0,0" << false;
        QTest::newRow("mark at a pending mark") << "1,0,A" << QStringList{"1,0,'"} << QStringList{"\""} << "1,0" << "'" << "1,0,A,0,0" << false;
        QTest::newRow("tab mid answer") << "1,0,A" << QStringList{"1,0,z"} << QStringList{"TAB"} << "1,0" << "z" << "0,2,A,0,1" << true;
        // Backspace empties the cell, steps back only when there is an earlier cell in the answer,
        // and is never reported as consumed; on (1,4), after the black (0,4), it stays put.
        QTest::newRow("backspace on first cell") << "0,2,A" << QStringList{"0,2,m"} << QStringList{"BS"} << "0,2" << "" << "0,2,A,0,1" << false;
        QTest::newRow("backspace on later cell") << "2,2,A" << QStringList{"2,2,s"} << QStringList{"BS"} << "2,2" << "" << "1,2,A,0,1" << false;
        QTest::newRow("backspace down") << "2,3,D" << QStringList{"2,3,o"} << QStringList{"BS"} << "2,3" << "" << "2,2,D,1,1" << false;
        QTest::newRow("backspace after a black cell") << "1,4,A" << QStringList{"1,4,r"} << QStringList{"BS"} << "1,4" << "" << "1,4,A,0,2" << false;
        // The last cell of an across answer moves on to the next across answer. The last answer of
        // one direction wraps to the first answer of the other, at (0,0).
        QTest::newRow("end of an across answer") << "3,0,A" << none << QStringList{"a"} << "3,0" << "a" << "0,2,A,0,1" << true;
        QTest::newRow("down step") << "0,0,D" << none << QStringList{"c"} << "0,0" << "c" << "0,1,D,1,0" << true;
        QTest::newRow("last across wraps to down") << "4,4,A" << none << QStringList{"s"} << "4,4" << "s" << "0,0,D,1,0" << true;
        QTest::newRow("last down wraps to across") << "4,4,D" << none << QStringList{"s"} << "4,4" << "s" << "0,0,A,0,0" << true;
        // A digit, blank, return, arrow key or the U+00B4 accent key is consumed, but nothing is
        // written and the cursor does not move.
        QTest::newRow("digit") << "1,0,A" << none << QStringList{"5"} << "1,0" << "" << "1,0,A,0,0" << true;
        QTest::newRow("blank") << "1,0,A" << none << QStringList{"SP"} << "1,0" << "" << "1,0,A,0,0" << true;
        QTest::newRow("return") << "1,0,A" << none << QStringList{"RET"} << "1,0" << "" << "1,0,A,0,0" << true;
        QTest::newRow("arrow") << "1,0,A" << none << QStringList{"LEFT"} << "1,0" << "" << "1,0,A,0,0" << true;
        QTest::newRow("dead accent key") << "1,0,A" << none << QStringList{QString(QChar(0xB4))} << "1,0" << "" << "1,0,A,0,0" << true;
        // Delete empties the cell, a pending mark included, without moving the cursor.
        QTest::newRow("delete") << "1,0,A" << QStringList{"1,0,a"} << QStringList{"DEL"} << "1,0" << "" << "1,0,A,0,0" << true;
        QTest::newRow("delete of a mark") << "1,0,A" << QStringList{"1,0,\""} << QStringList{"DEL"} << "1,0" << "" << "1,0,A,0,0" << true;
        QTest::newRow("black cell") << "1,1,A" << none << QStringList{"c"} << "1,1" << "" << "1,1,A,0,0" << false;
    }
    void keys() {
        QFETCH(QString, start);
        QFETCH(QStringList, prefill);
        QFETCH(QStringList, keys);
        QFETCH(QString, cell);
        QFETCH(QString, content);
        QFETCH(QString, cursor);
        QFETCH(bool, result);
        PlaceCursor(start);
        Prefill(prefill);
        KeyOutcome outcome;
        // Keys are typed in order through Key(), and only the final outcome is kept.
        for (const QString& key : keys) outcome = TypeKey(Key(key));
        const QPoint c = Pair(cell);
        QCOMPARE(LetterTyped[c.x()][c.y()], content);
        QCOMPARE(Cursor(), cursor);
        QCOMPARE(outcome.Consumed, result);
    }

    // The key filter takes a character as a letter exactly when the rule of
    // crossword answers calls it a grid letter, so an answer made of grid
    // letters can be typed and any other is never asked for.
    void keyFilterAndAnswerRuleAgree_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("letter");
        // Plain letters are accepted in both cases.
        for (const char* k : {"a", "m", "z", "A", "Z"}) QTest::newRow(k) << QString::fromLatin1(k) << true;
        // The seven lowercase accented letters are accepted.
        for (const QString& k : {QStringLiteral("á"), QStringLiteral("é"), QStringLiteral("í"), QStringLiteral("ó"),
                                 QStringLiteral("ú"), QStringLiteral("ñ"), QStringLiteral("ü")})
            QTest::newRow(k.toUtf8().constData()) << k << true;
        // The comparison rule folds the Kelvin sign onto "k".
        QTest::newRow("Kelvin sign") << QStringLiteral("\u212A") << true;
        // Rejected: capital accented letters (although "'" then "E" still yields "é"), accented
        // letters outside the seven, punctuation, digits, the blank, the marks, and the U+00B4
        // accent key.
        for (const QString& k :
             {QStringLiteral("Á"), QStringLiteral("Ñ"), QStringLiteral("Ü"), QStringLiteral("à"), QStringLiteral("è"),
              QStringLiteral("ç"), QStringLiteral("ö"), QStringLiteral("â"), QStringLiteral("ß"), QStringLiteral("."),
              QStringLiteral(","), QStringLiteral("-"), QStringLiteral("/"), QStringLiteral("?"), QStringLiteral("¿"),
              QStringLiteral("!"), QStringLiteral("¡"), QStringLiteral("'"), QStringLiteral("\""), QStringLiteral("3"),
              QStringLiteral("0"), QStringLiteral(" "), QStringLiteral("@"), QStringLiteral("["), QStringLiteral("`"),
              QStringLiteral("{"), QStringLiteral("´")})
            QTest::newRow(k.toUtf8().constData()) << k << false;
    }
    void keyFilterAndAnswerRuleAgree() {
        QFETCH(QString, key);
        QFETCH(bool, letter);
        QCOMPARE(TypedAsLetter(key), letter);
        // Every key here is one UTF-16 unit, so its first character is the whole key.
        QCOMPARE(IsGridLetter(key.at(0)), letter);
        // "cas" is already made of grid letters, so the answer is valid exactly when the added key
        // is one: "casa" passes and "cas3" does not.
        QCOMPARE(IsGridAnswer(QStringLiteral("cas") + key), letter);
    }

    // Over every character of the basic plane the filter is what it has
    // always been ("a" to "z" by the comparison rule, and á é í ó ú ñ ü),
    // and the rule of crossword answers says the same.
    void keyFilterUnchangedEverywhere() {
        const QString accented = QStringLiteral("áéíóúñü");
        QStringList mismatches;
        // Every 16-bit code unit is tried, lone surrogate halves included. Failures are gathered
        // as hex so that one run lists them all.
        for (int u = 0; u <= 0xFFFF; ++u) {
            const QChar ch(static_cast<char16_t>(u));
            const QString key(ch);
            // The expected set is whatever IsAToZ accepts, which takes in the Kelvin sign, plus
            // the seven accented lowercase letters.
            const bool before = TextRules::IsAToZ(key) || accented.contains(ch);
            if (TypedAsLetter(key) != before || IsGridLetter(ch) != before)
                mismatches << QString::number(u, 16);
        }
        QCOMPARE(mismatches, QStringList());
    }

    // A typed accent mark shows in its cell, the check display on or off;
    // a key that changes nothing asks for no repaint.
    void accentMarkIsShown_data() {
        QTest::addColumn<bool>("checking");
        QTest::newRow("checking off") << false;
        QTest::newRow("checking on") << true;
    }
    void accentMarkIsShown() {
        QFETCH(bool, checking);
        // Both the check display and one checked cell start in the state chosen by the row.
        CheckModeOn = checking;
        CheckMode[0][0] = checking;
        PlaceCursor(QStringLiteral("1,0,A"));
        // The mark goes to (1,0) as a pending accent: the key asks for a repaint, is not consumed,
        // and switches checking off, its cell marks included.
        const KeyOutcome mark = TypeKey(QStringLiteral("'"));
        QVERIFY(mark.Repaint);
        QVERIFY(!mark.Consumed);
        QVERIFY(!CheckModeOn);
        QVERIFY(!CheckMode[0][0]);
        // "b" cannot follow "'" as an accented letter; it is refused without a repaint, and the
        // mark stays in the cell.
        const KeyOutcome refused = TypeKey(QStringLiteral("b"));
        QVERIFY(!refused.Repaint);
        QCOMPARE(LetterTyped[1][0], QStringLiteral("'"));
        // A digit while a mark is pending changes nothing either, so it asks for no repaint.
        QVERIFY(!TypeKey(QStringLiteral("5")).Repaint);
    }

    // Complete marks of both answers through the typed cell.
    void typingMarksAnswers() {
        PlaceCursor(QStringLiteral("0,0,A"));
        for (const char* k : {"c", "a", "s"}) TypeKey(QString::fromLatin1(k));
        QVERIFY(!ClueFilled[0][0]);
        TypeKey(QStringLiteral("a"));
        QVERIFY(ClueFilled[0][0]);
        QVERIFY(!ClueFilled[1][1]);
        // Backspace on the cell shared with the down answer.
        PlaceCursor(QStringLiteral("2,0,A"));
        Prefill({"2,1,o", "2,2,s", "2,3,o", "2,4,l"});
        TypeKey(QStringLiteral("s"));
        QVERIFY(ClueFilled[1][1]);
        PlaceCursor(QStringLiteral("2,0,A"));
        // Backspace on the shared cell empties it and clears the marks of both answers.
        TypeKey(Key(QStringLiteral("BS")));
        QVERIFY(!ClueFilled[0][0]);
        QVERIFY(!ClueFilled[1][1]);
        // A cell in a down answer only leaves the across marks alone.
        ClueFilled[0][0] = true;
        PlaceCursor(QStringLiteral("0,1,D"));
        TypeKey(QStringLiteral("a"));
        QVERIFY(ClueFilled[0][0]);
    }

    // The last empty cell switches checking on; the next letter switches it
    // off and, the grid being complete, on again; an accent mark switches it off.
    void typingCompletesTheGrid() {
        // The fixture types the solution with (3,0) left as the one empty white cell.
        PuzzlePageFixture::TypeSolution(3, 0);
        PlaceCursor(QStringLiteral("3,0,A"));
        TypeKey(QStringLiteral("a"));
        QVERIFY(CheckModeOn);
        // Completion marks every cell, the black cell (1,1) included.
        QVERIFY(CheckMode[3][0] && CheckMode[1][1]);
        // The cursor has moved on to (0,2), so "q" replaces that letter; the grid is still full,
        // so checking comes on again.
        TypeKey(QStringLiteral("q"));
        QVERIFY(CheckModeOn);
        // The cursor is now on (1,2); a mark there ends checking and clears the marks, (3,0)'s
        // included.
        const KeyOutcome mark = TypeKey(QStringLiteral("'"));
        QVERIFY(!CheckModeOn);
        QVERIFY(!CheckMode[3][0]);
        QVERIFY(mark.Repaint);
    }

    // A pending mark fills the grid for the check but not its answer.
    void pendingMarkCounts() {
        PuzzlePageFixture::TypeSolution(3, 0);
        // The one empty cell holds a pending mark instead of a letter.
        LetterTyped[3][0] = QStringLiteral("'");
        PlaceCursor(QStringLiteral("3,0,A"));
        CheckClue();
        QVERIFY(!ClueFilled[0][0]);
        // CheckCW still counts the marked cell as filled, so the whole grid is checked.
        CheckCW();
        QVERIFY(CheckModeOn);
        QVERIFY(CheckMode[3][0]);
    }

    // With one white cell empty CheckCW changes nothing, marks of the Check
    // buttons included.
    void incompleteGridKeepsChecks() {
        PuzzlePageFixture::TypeSolution(3, 0);
        // A mark from a Check command before CheckCW runs.
        CheckMode[0][0] = true;
        CheckModeOn = true;
        CheckCW();
        QVERIFY(CheckMode[0][0]);
        // No new marks appear while (3,0) is empty, and the existing mark and the display stay.
        QVERIFY(!CheckMode[1][0]);
        QVERIFY(CheckModeOn);
    }

    // A one-word crossword typed to its end starts its answer again.
    void oneWordCrossword() {
        PuzzlePageFixture::LoadCrossword(PuzzlePageFixture::OneWordGrid);
        // The one answer starts at (0,1), so the cursor starts there and not at (0,0).
        QCOMPARE(Cursor(), QStringLiteral("0,1,A,0,0"));
        for (const char* k : {"s", "o", "l"}) TypeKey(QString::fromLatin1(k));
        // After its last letter the answer has no successor in either direction, so the cursor
        // returns to its first cell, and the complete grid switches checking on.
        QCOMPARE(Cursor(), QStringLiteral("0,1,A,0,0"));
        QVERIFY(CheckModeOn);
        // Command 4, Fill word, also leaves the cursor at the start of the only answer.
        Command(4);
        QCOMPARE(Cursor(), QStringLiteral("0,1,A,0,0"));
    }

    void commands_data() {
        QTest::addColumn<QString>("start");
        QTest::addColumn<QStringList>("prefill");
        QTest::addColumn<int>("command");
        // The command numbers used below: 0 clear letter, 1 clear word, 2 clear all, 3 fill
        // letter, 4 fill word, 5 fill all, 6 check letter, 7 check word, 8 check all. done is the
        // value Command returns, and expect lists Unmet strings.
        QTest::addColumn<bool>("done");
        QTest::addColumn<QString>("cursor");
        QTest::addColumn<QStringList>("expect");
        const QStringList none;
        QTest::newRow("fill letter at an answer's end")
            << "3,0,A" << none << 3 << true << "0,2,A,0,1" << QStringList{"t 3,0 a"};
        // Fill letter writes the solution letter in the cursor cell only, so (0,0) stays empty,
        // and moves on like a typed letter.
        QTest::newRow("fill letter inside an answer")
            << "1,0,A" << none << 3 << true << "2,0,A,0,0" << QStringList{"t 1,0 a", "t 0,0 "};
        QTest::newRow("fill letter at the last across clue")
            << "4,4,A" << none << 3 << true << "0,0,D,1,0" << QStringList{"t 4,4 s"};
        QTest::newRow("fill letter at the last down clue")
            << "4,4,D" << none << 3 << true << "0,0,A,0,0" << QStringList{"t 4,4 s"};
        QTest::newRow("fill word from its first cell")
            << "0,0,A" << none << 4 << true << "0,2,A,0,1"
            << QStringList{"t 0,0 c", "t 3,0 a", "f 0,0 1"};
        QTest::newRow("fill word keeps crossing marks")
            << "2,0,A" << QStringList{"0,1,a", "0,2,m", "0,3,a"} << 4 << true << "0,2,A,0,1"
            << QStringList{"f 0,0 1", "f 1,0 0", "f 1,1 0"};
        QTest::newRow("clear word keeps the cursor")
            << "2,2,A" << QStringList{"0,2,m", "1,2,e", "2,0,s"} << 1 << true << "2,2,A,0,1"
            << QStringList{"t 0,2 ", "t 1,2 ", "t 2,0 s", "f 0,1 0"};
        // Check word marks every cell from (0,2) to (4,2), none outside the answer, and switches
        // the display on.
        QTest::newRow("check word keeps the cursor")
            << "2,2,A" << none << 7 << true << "2,2,A,0,1"
            << QStringList{"m 0,2 1", "m 4,2 1", "m 0,0 0", "on 1"};
        QTest::newRow("clear letter of a pending mark")
            << "1,0,A" << QStringList{"1,0,'"} << 0 << true << "1,0,A,0,0" << QStringList{"t 1,0 "};
        QTest::newRow("check letter")
            << "1,0,A" << none << 6 << true << "1,0,A,0,0" << QStringList{"m 1,0 1", "m 0,0 0", "on 1"};
        QTest::newRow("fill all")
            << "2,2,A" << none << 5 << true << "2,2,A,0,1"
            << QStringList{"allfilled 1", "on 1", "t 4,4 s", "t 0,0 c", "m 1,1 1"};
        QTest::newRow("clear all")
            << "2,2,A" << QStringList{"0,0,c", "4,4,s"} << 2 << true << "2,2,A,0,1"
            << QStringList{"allfilled 0", "t 0,0 ", "t 4,4 "};
        // Check all works on an incomplete grid: it marks every cell, leaves the wrong "q" and
        // leaves (1,0) empty.
        QTest::newRow("check all of an incomplete grid")
            << "2,2,A" << QStringList{"0,0,q"} << 8 << true << "2,2,A,0,1"
            << QStringList{"m 0,0 1", "m 4,4 1", "on 1", "t 0,0 q", "t 1,0 "};
        // Without a cursor, or on a cell with no answer in the cursor's direction, the command
        // returns false and types nothing.
        QTest::newRow("no cursor")
            << "-1,-1,A" << none << 3 << false << "-1,-1,A,0,0" << QStringList{"t 0,0 "};
        QTest::newRow("no answer across")
            << "0,1,A" << none << 4 << false << "0,1,A,0,0" << QStringList{"t 0,1 "};
    }
    void commands() {
        QFETCH(QString, start);
        QFETCH(QStringList, prefill);
        QFETCH(int, command);
        QFETCH(bool, done);
        QFETCH(QString, cursor);
        QFETCH(QStringList, expect);
        PlaceCursor(start);
        Prefill(prefill);
        QCOMPARE(Command(command), done);
        QCOMPARE(Cursor(), cursor);
        QCOMPARE(Unmet(expect), QString());
    }

    // Check letter adds marks; Clear letter removes them all.
    void checkLettersThenClear() {
        // (1,0) holds a wrong letter, and Check letter marks it like the others.
        Prefill({"0,0,c", "1,0,x", "2,0,s"});
        for (const char* start : {"0,0,A", "1,0,A", "2,0,A"}) {
            PlaceCursor(QString::fromLatin1(start));
            Command(6);
        }
        QVERIFY(CheckMode[0][0] && CheckMode[1][0] && CheckMode[2][0]);
        // The cursor cell (3,0) is empty, yet Clear letter still removes every mark and switches
        // the display off.
        PlaceCursor(QStringLiteral("3,0,A"));
        Command(0);
        QVERIFY(!CheckModeOn);
        for (int c = 0; c < 5; ++c)
            for (int r = 0; r < 5; ++r) QVERIFY(!CheckMode[c][r]);
    }

    // Fill letter on the last empty cell turns every mark on.
    void fillLetterCompletesTheGrid() {
        // The fixture leaves (2,4) as the one empty cell, so a single Fill letter completes the
        // grid.
        PuzzlePageFixture::TypeSolution(2, 4);
        PlaceCursor(QStringLiteral("2,4,A"));
        Command(3);
        QVERIFY(CheckModeOn);
        // The mark on (0,0), far from the filled cell, shows that the whole grid was checked.
        QVERIFY(CheckMode[0][0] && CheckMode[2][4]);
    }

    // Word search ------------------------------------------------------------

    void dragDirection_data() {
        QTest::addColumn<double>("degrees");
        QTest::addColumn<int>("direction");
        const int H = int(DragDirection::Horizontal), V = int(DragDirection::Vertical),
                  D = int(DragDirection::Diagonal);
        // Each angle becomes a move of about 100 pixels: 20 degrees gives (94, 34) and counts as
        // horizontal, while 25 degrees gives (91, 42) and counts as diagonal.
        QTest::newRow("along the row") << 0.0 << H;
        QTest::newRow("20 degrees off the row") << 20.0 << H;
        QTest::newRow("25 degrees off the row") << 25.0 << D;
        QTest::newRow("diagonal") << 45.0 << D;
        QTest::newRow("25 degrees off the column") << 65.0 << D;
        // 65 degrees gives (42, 91), still diagonal, and 70 degrees gives (34, 94), vertical.
        QTest::newRow("20 degrees off the column") << 70.0 << V;
        // 270 degrees gives (0, -100) and 200 degrees gives (-94, -34): negative moves are sorted
        // by size just like positive ones.
        QTest::newRow("up the column") << 270.0 << V;
        QTest::newRow("20 degrees off the row, leftwards") << 200.0 << H;
    }
    void dragDirection() {
        QFETCH(double, degrees);
        QFETCH(int, direction);
        const double a = degrees * M_PI / 180;
        const int dx = int(std::lround(100 * std::cos(a)));
        const int dy = int(std::lround(100 * std::sin(a)));
        QCOMPARE(int(DirectionOf(dx, dy)), direction);
        // A drag that has not moved counts as diagonal.
        QCOMPARE(DirectionOf(0, 0), DragDirection::Diagonal);
    }

    // A press on a cell, drags to each pointer position, the release.
    void drags_data() {
        QTest::addColumn<QPoint>("press");
        QTest::addColumn<QList<QPoint>>("pointer");
        QTest::addColumn<QList<QPoint>>("marked");
        QTest::addColumn<QPoint>("end");
        // marked lists the cells expected to hold "+" while the pointer is at its last position;
        // end is the drag's final cell, and found is Release's result, -1 for no word.
        QTest::addColumn<int>("found");
        const QList<QPoint> diagonal{{2, 2}, {3, 3}, {4, 4}, {5, 5}};
        // From (2,2) to the centre of (5,4) is 90 right and 60 down, which is diagonal. The marks
        // run three diagonal steps to (5,5), but the end is (5,4), so nothing is found.
        QTest::newRow("diagonal short of the word") << QPoint(2, 2) << QList<QPoint>{Centre(5, 4)}
                                                    << diagonal << QPoint(5, 4) << -1;
        QTest::newRow("diagonal onto the word") << QPoint(2, 2) << QList<QPoint>{Centre(5, 5)}
                                                << diagonal << QPoint(5, 5) << 2;
        QTest::newRow("from the last letter") << QPoint(5, 5) << QList<QPoint>{Centre(2, 2)}
                                              << diagonal << QPoint(2, 2) << 2;
        QTest::newRow("down") << QPoint(9, 2) << QList<QPoint>{Centre(9, 4), Centre(9, 5)}
                              << QList<QPoint>{{9, 2}, {9, 3}, {9, 4}, {9, 5}} << QPoint(9, 5) << 0;
        // The pointer is 120 right and 40 below the press, still horizontal, so the marks stay in
        // row 0.
        QTest::newRow("wobbly row") << QPoint(0, 0) << QList<QPoint>{Centre(4, 0) + QPoint(0, 40)}
                                    << QList<QPoint>{{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}}
                                    << QPoint(4, 0) << 1;
        // x = 900 is far past the board; the marks stop at column 9 in the pressed row.
        QTest::newRow("past the right edge") << QPoint(7, 1) << QList<QPoint>{QPoint(900, 55)}
                                             << QList<QPoint>{{7, 1}, {8, 1}, {9, 1}} << QPoint(9, 1) << 4;
        QTest::newRow("off the canvas leftwards") << QPoint(4, 0) << QList<QPoint>{QPoint(-50, 52)}
                                                  << QList<QPoint>{{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}}
                                                  << QPoint(0, 0) << 1;
        // The marks stop at the board's edge after one diagonal step, while the end is the
        // pointer's cell clamped to the board, (9,9), which is off that diagonal.
        QTest::newRow("diagonal off the board") << QPoint(8, 5) << QList<QPoint>{QPoint(500, 500)}
                                                << QList<QPoint>{{8, 5}, {9, 6}} << QPoint(9, 9) << -1;
    }
    void drags() {
        QFETCH(QPoint, press);
        QFETCH(QList<QPoint>, pointer);
        QFETCH(QList<QPoint>, marked);
        QFETCH(QPoint, end);
        QFETCH(int, found);
        PuzzlePageFixture::LoadWordSearch(10, PuzzlePageFixture::SmallSearch);
        const Table t = MakeTable(10, 30, 5, 3);
        Drag d;
        // The press marks its own cell and records the cell's centre in the drag.
        PressBoard(t.View(), {press.x(), press.y()}, d);
        QCOMPARE(d.MidX, Centre(press.x(), press.y()).x());
        // Each move after a press reports true.
        for (const QPoint& p : pointer) QVERIFY(DragTo(t.View(), p.x(), p.y(), d));
        for (const QPoint& c : marked) QCOMPARE(LetterTyped[c.x()][c.y()], QStringLiteral("+"));
        QCOMPARE(Marks(QStringLiteral("+")), int(marked.size()));
        QCOMPARE(QPoint(d.FinalCol, d.FinalRow), end);
        // Set to 2 so that the release is seen to change it: every release, found or not, leaves
        // the clue column at 1.
        SelectedClueCol = 2;
        QCOMPARE(Release(d), found);
        QCOMPARE(Marks(QStringLiteral("+")), 0);
        // The release clears the cursor cell, the drag's end and every "+" mark.
        QCOMPARE(SelectedCol, -1);
        QCOMPARE(d.FinalCol, -1);
        QCOMPARE(SelectedClueCol, 1);
        for (int k = 0; k < 5; ++k) {
            // A found word shows both its clue and its Spanish, and no other word changes.
            QCOMPARE(ShowClue[k], k == found);
            QCOMPARE(ShowSpanish[k], k == found);
        }
    }

    // Clicks on the board, one after the other: "c,r" a press and release on
    // a cell, "c,r>c,r" a drag, "off" a press off the board, "hint k" a hint
    // for word k. What is found, which cells are left marked, and the cell a
    // first click left waiting for the second.
    void clicks_data() {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QList<int>>("found");
        QTest::addColumn<QList<QPoint>>("marked");
        QTest::addColumn<QPoint>("waiting");
        const QPoint none(-1, -1);
        QTest::newRow("a first click selects its cell")
            << QStringList{"2,2"} << QList<int>{} << QList<QPoint>{{2, 2}} << QPoint(2, 2);
        QTest::newRow("first letter, then the last") << QStringList{"2,2", "5,5"} << QList<int>{2}
                                                     << QList<QPoint>{} << none;
        QTest::newRow("last letter, then the first") << QStringList{"5,5", "2,2"} << QList<int>{2}
                                                     << QList<QPoint>{} << none;
        // The pair may run in any direction: (5,9) to (2,6) runs up and to the left.
        QTest::newRow("a word running up and left") << QStringList{"5,9", "2,6"} << QList<int>{3}
                                                    << QList<QPoint>{} << none;
        QTest::newRow("down, then a word across") << QStringList{"9,2", "9,5", "0,0", "4,0"}
                                                  << QList<int>{0, 1} << QList<QPoint>{} << none;
        QTest::newRow("not in line") << QStringList{"2,2", "4,5"} << QList<int>{} << QList<QPoint>{}
                                     << none;
        QTest::newRow("in line, short of the end") << QStringList{"2,2", "4,4"} << QList<int>{}
                                                   << QList<QPoint>{} << none;
        // Two cells in line that are ends of different words pair into nothing, and the wait ends.
        QTest::newRow("the ends of two different words") << QStringList{"2,2", "4,0"} << QList<int>{}
                                                         << QList<QPoint>{} << none;
        QTest::newRow("the same cell twice") << QStringList{"2,2", "2,2"} << QList<int>{} << QList<QPoint>{}
                                             << none;
        QTest::newRow("after a miss, a new first click") << QStringList{"2,2", "4,5", "7,1", "9,1"}
                                                         << QList<int>{4} << QList<QPoint>{} << none;
        // After the wait is dropped, (5,5) becomes a new first click, marked and waiting.
        QTest::newRow("a press off the board drops it")
            << QStringList{"2,2", "off", "5,5"} << QList<int>{} << QList<QPoint>{{5, 5}} << QPoint(5, 5);
        QTest::newRow("a hint drops it") << QStringList{"2,2", "hint 4", "5,5"} << QList<int>{}
                                         << QList<QPoint>{{5, 5}} << QPoint(5, 5);
        QTest::newRow("a drag after a first click") << QStringList{"2,2", "9,2>9,5"} << QList<int>{0}
                                                    << QList<QPoint>{} << none;
        // A drag back to its own cell acts as a second click and completes word 2 with (2,2).
        QTest::newRow("a drag ending where it began is a click")
            << QStringList{"2,2", "5,5>5,5"} << QList<int>{2} << QList<QPoint>{} << none;
    }
    void clicks() {
        QFETCH(QStringList, steps);
        QFETCH(QList<int>, found);
        QFETCH(QList<QPoint>, marked);
        QFETCH(QPoint, waiting);
        PuzzlePageFixture::LoadWordSearch(10, PuzzlePageFixture::SmallSearch);
        const Table t = MakeTable(10, 30, 5, 3);
        Drag d;
        for (const QString& step : steps) {
            if (step == QLatin1String("off")) {
                // Called directly, as a press off the board would call it.
                DropStart(d);
            } else if (step.startsWith(QLatin1String("hint"))) {
                // The hint is pressed in list column 2, the column that places hint blocks.
                PressWordList(2, step.section(QLatin1Char(' '), 1).toInt());
            } else {
                const QPoint from = Pair(step.section(QLatin1Char('>'), 0, 0));
                PressBoard(t.View(), {from.x(), from.y()}, d);
                if (step.contains(QLatin1Char('>'))) {
                    // The drag ends at the centre of the named cell.
                    const QPoint to = Centre(Pair(step.section(QLatin1Char('>'), 1)).x(),
                                             Pair(step.section(QLatin1Char('>'), 1)).y());
                    QVERIFY(DragTo(t.View(), to.x(), to.y(), d));
                }
                Release(d);
                // Every release leaves no cursor cell.
                QCOMPARE(SelectedCol, -1);
            }
        }
        for (int k = 0; k < 5; ++k) {
            QCOMPARE(ShowClue[k], found.contains(k));
            QCOMPARE(ShowSpanish[k], found.contains(k));
        }
        for (const QPoint& c : marked) QCOMPARE(LetterTyped[c.x()][c.y()], QStringLiteral("+"));
        QCOMPARE(Marks(QStringLiteral("+")), int(marked.size()));
        // The drag's start holds the waiting first click, or (-1, -1) when none is waiting.
        QCOMPARE(QPoint(d.Start.Col, d.Start.Row), waiting);
    }

    // While the second press is held both clicked cells are marked; a new
    // puzzle, Fill and Clear end the wait.
    void firstClickWhileTheSecondIsHeld() {
        PuzzlePageFixture::LoadWordSearch(10, PuzzlePageFixture::SmallSearch);
        const Table t = MakeTable(10, 30, 5, 3);
        Drag d;
        PressBoard(t.View(), {2, 2}, d);
        Release(d);
        // While the second press is held, both the waiting cell and the new one carry "+".
        PressBoard(t.View(), {4, 5}, d);
        QCOMPARE(LetterTyped[2][2], QStringLiteral("+"));
        QCOMPARE(LetterTyped[4][5], QStringLiteral("+"));
        QCOMPARE(Marks(QStringLiteral("+")), 2);
        // The two cells do not make a word, so the release removes both marks.
        Release(d);
        QCOMPARE(Marks(QStringLiteral("+")), 0);

        PressBoard(t.View(), {2, 2}, d);
        Release(d);
        // Clear ends the wait, so (5,5) starts a new pair instead of completing word 2 with (2,2).
        RevealAll(false);
        PressBoard(t.View(), {5, 5}, d);
        Release(d);
        QVERIFY(!ShowClue[2]);
        QCOMPARE(QPoint(d.Start.Col, d.Start.Row), QPoint(5, 5));
        // The same Drag object is kept across the reload, yet the click waiting on (5,5) does not
        // pair with (2,2).
        PuzzlePageFixture::LoadWordSearch(10, PuzzlePageFixture::SmallSearch);
        PressBoard(t.View(), {2, 2}, d);
        Release(d);
        QVERIFY(!ShowClue[2]);
        QCOMPARE(QPoint(d.Start.Col, d.Start.Row), QPoint(2, 2));
    }

    // A release over a word already found changes nothing more; a drag
    // without a press does nothing.
    void foundWordStaysFound() {
        PuzzlePageFixture::LoadWordSearch(10, PuzzlePageFixture::SmallSearch);
        const Table t = MakeTable(10, 30, 5, 3);
        Drag d;
        // With no press, DragTo reports false and marks nothing.
        QVERIFY(!DragTo(t.View(), 100, 100, d));
        for (int i = 0; i < 2; ++i) {
            PressBoard(t.View(), {9, 2}, d);
            DragTo(t.View(), Centre(9, 5).x(), Centre(9, 5).y(), d);
            // Each release returns the word's index, 0, even when the word was already found.
            QCOMPARE(Release(d), 0);
        }
        QVERIFY(ShowClue[0]);
        // Word 1 is untouched by both rounds.
        QVERIFY(!ShowClue[1]);
    }

    // A hint: nine cells holding the word's first letter, inside the board
    // for every draw.
    void hintBlock_data() {
        QTest::addColumn<int>("word");
        QTest::addColumn<QRect>("within");
        // QRect(x, y, w, h): word 1 starts at the corner, so its block must fit in the 3 x 3
        // corner; word 0 must stay within columns 7 to 9.
        QTest::newRow("corner (0, 0)") << 1 << QRect(0, 0, 3, 3);
        QTest::newRow("last column") << 0 << QRect(7, 0, 3, 10);
        QTest::newRow("inside") << 2 << QRect(0, 0, 5, 5);
    }
    void hintBlock() {
        QFETCH(int, word);
        QFETCH(QRect, within);
        PuzzlePageFixture::LoadWordSearch(10, PuzzlePageFixture::SmallSearch);
        const QPoint first(ClueToGridCol[0][word], ClueToGridRow[0][word]);
        // Forty seeds vary the random placement of the block around the first letter.
        for (std::uint32_t seed = 1; seed <= 40; ++seed) {
            Preferences::RndNum.Seed(seed);
            // A stale mark outside every allowed rectangle: the count of exactly 9, together with
            // the bounds check, shows that the earlier hint is removed.
            LetterTyped[5][5] = QStringLiteral("*");
            PressWordList(2, word);
            QCOMPARE(SelectedClueCol, 2);
            QCOMPARE(SelectedClueRow, word);
            QCOMPARE(Marks(QStringLiteral("*")), 9);
            // The word's first letter always lies inside the block.
            QCOMPARE(LetterTyped[first.x()][first.y()], QStringLiteral("*"));
            for (int c = 0; c < 10; ++c)
                for (int r = 0; r < 10; ++r)
                    if (LetterTyped[c][r] == QLatin1String("*")) QVERIFY(within.contains(c, r));
        }
    }

    // The first column shows a word's Spanish, found or not; the second only
    // selects; lines past the list count for nothing.
    void listPresses() {
        PuzzlePageFixture::LoadWordSearch(10, PuzzlePageFixture::SmallSearch);
        // Column 0 reveals the Spanish only, leaving the clue hidden.
        PressWordList(0, 3);
        QVERIFY(ShowSpanish[3]);
        QVERIFY(!ShowClue[3]);
        PressWordList(1, 1);
        QCOMPARE(SelectedClueCol, 1);
        QCOMPARE(SelectedClueRow, 1);
        QVERIFY(!ShowSpanish[1]);
        const Table t = MakeTable(10, 30, 5, 3);
        // rows[nRows] is 60 + 5 * 20 = 160, the bottom edge of the last list line.
        const float bottom = t.rows[t.nRows];
        QVERIFY(!ClueHit(t.View(), 400, int(bottom)).Valid());
        QCOMPARE(ClueHit(t.View(), 400, int(bottom) - 1).Row, 4);
        // cols[nCols] is 10 + 300 + 20 + 300 = 630, the right edge of the last list column, and it
        // still counts as column 2.
        QCOMPARE(ClueHit(t.View(), t.cols[t.nCols], 61).Col, 2);
    }

    // Keys do nothing on a word search and are left to the platform.
    void keysOnWordSearch() {
        PuzzlePageFixture::LoadWordSearch(10, PuzzlePageFixture::SmallSearch);
        const auto before = LetterTyped;
        for (const char* k : {"a", "'", "\b", "\t"}) {
            // No key is consumed or repainted, so each is left for the platform to handle.
            const KeyOutcome o = TypeKey(QString::fromLatin1(k));
            QVERIFY(!o.Consumed);
            QVERIFY(!o.Repaint);
        }
        QVERIFY(LetterTyped == before);
        // Command 3, Fill letter, also returns false on a word search.
        QVERIFY(!Command(3));
    }

    // Fill shows every word and removes the marks; Clear undoes it.
    void revealAll() {
        PuzzlePageFixture::LoadWordSearch(10, PuzzlePageFixture::SmallSearch);
        ShowClue[0] = ShowSpanish[0] = true;
        ShowClue[3] = true;
        // The hint puts "*" marks on the board, which Fill must remove.
        PressWordList(2, 1);
        QVERIFY(Marks(QStringLiteral("*")) > 0);
        RevealAll(true);
        for (int k = 0; k < 5; ++k) QVERIFY(ShowClue[k] && ShowSpanish[k]);
        // Only the five words change; the entry past them stays hidden.
        QVERIFY(!ShowClue[5]);
        QCOMPARE(Marks(QStringLiteral("*")), 0);
        // Fill leaves no clue line selected.
        QCOMPARE(SelectedClueCol, -1);
        QCOMPARE(SelectedClueRow, -1);
        RevealAll(false);
        // Clear hides every word, the one found before Fill included.
        for (int k = 0; k < 5; ++k) QVERIFY(!ShowClue[k] && !ShowSpanish[k]);
    }
};

// QTEST_MAIN creates the application and runs each private slot in order, calling init before each
// one.
QTEST_MAIN(CrosswordRulesTest)
#include "test_crossword_rules.moc"
