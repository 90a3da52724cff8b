// The free-format crossword over many seeds: the cropped square, the runs of
// letters against the clue lists, black cells, connection and numbering.

#include "PuzzleFixture.h"
#include "generation/PuzzleAttempts.h"
#include "store/TextRules.h"

#include <QtTest>

#include <set>
#include <utility>
#include <vector>

namespace {

// One maximal line of letters: the column and row of its first cell, and its letters in order.
struct Run {
    int col;
    int row;
    QString text;
};

// Runs of two or more letters in one direction, in reading order of their
// first cells.
std::vector<Run> RunsOf(int dir) {
    using namespace XWords;
    std::vector<Run> runs;
    const int n = ThisGridSize;
    // For d 0 (across), `along` is the column and `across` the row of LetterActual[col][row]. For
    // d 1 the two swap, so the same scan walks down the columns.
    auto letter = [](int along, int across, int d) -> const QString& {
        return d == 0 ? LetterActual[along][across] : LetterActual[across][along];
    };
    for (int across = 0; across < n; ++across) {
        int along = 0;
        while (along < n) {
            // An empty cell string means the cell has no letter.
            if (letter(along, across, dir).isEmpty()) {
                ++along;
                continue;
            }
            const int start = along;
            QString text;
            while (along < n && !letter(along, across, dir).isEmpty())
                text += letter(along++, across, dir);
            // A single letter only crosses a word of the other direction and is not an answer of
            // its own, so it is dropped.
            if (text.size() >= 2)
                runs.push_back(dir == 0 ? Run{start, across, text} : Run{across, start, text});
        }
    }
    // Sorted by row, then by column, so runs of both directions come in reading order, the order
    // the clue lists must follow. A down run starting at column 5, row 0 comes before one at
    // column 2, row 3.
    std::sort(runs.begin(), runs.end(), [](const Run& a, const Run& b) {
        return std::make_pair(a.row, a.col) < std::make_pair(b.row, b.col);
    });
    return runs;
}

// Empty when the current free-format crossword holds every property; else
// what is wrong.
QString CheckFreeFormat() {
    using namespace XWords;
    const int n = ThisGridSize;
    // 19 is the side of the uncropped board; firstWordsAcrossThenDown expects it from
    // FillFreeGrid.
    if (n < 1 || n > 19) return QStringLiteral("side %1").arg(n);
    // ThisGrid -1 marks a free-format grid, not one made from a stored template.
    if (ThisGrid != -1) return QStringLiteral("ThisGrid %1").arg(ThisGrid);

    int minCol = 99, minRow = 99, maxCol = -1, maxRow = -1;
    for (int c = 0; c < n; ++c) {
        for (int r = 0; r < n; ++r) {
            const QString& l = LetterActual[c][r];
            // Each cell must be either a letter or black (GridColor 1), never both and never
            // neither.
            if (l.isEmpty() != (GridColor[c][r] == 1))
                return QStringLiteral("cell %1,%2: letter '%3' colour %4").arg(c).arg(r).arg(l).arg(GridColor[c][r]);
            // A freshly built puzzle has no letters typed by the player.
            if (!LetterTyped[c][r].isEmpty()) return QStringLiteral("typed letter at %1,%2").arg(c).arg(r);
            if (l.isEmpty()) continue;
            if (l.size() != 1) return QStringLiteral("cell %1,%2 holds '%3'").arg(c).arg(r).arg(l);
            minCol = std::min(minCol, c);
            maxCol = std::max(maxCol, c);
            minRow = std::min(minRow, r);
            maxRow = std::max(maxRow, r);
        }
    }
    if (maxCol < 0) return QStringLiteral("no letter");
    const int width = maxCol - minCol + 1;
    const int height = maxRow - minRow + 1;
    // After cropping, the side is the longer side of the box holding the letters: a box 12 wide
    // and 15 high gives side 15.
    if (n != std::max(width, height))
        return QStringLiteral("side %1 for a box of %2 x %3").arg(n).arg(width).arg(height);
    // The box is offset by half the spare space on each axis, rounded with TextRules::ToInt just
    // as the crop test computes it. For 12 x 15 that is ToInt(1.5) columns and 0 rows.
    if (minCol != TextRules::ToInt((n - width) / 2.0) || minRow != TextRules::ToInt((n - height) / 2.0))
        return QStringLiteral("box at %1,%2 not centred").arg(minCol).arg(minRow);

    // Clue lists against the runs of letters.
    std::set<int> seenSlots;
    std::set<std::pair<int, int>> starts;  // (row, col) of every answer start
    std::array<int, 2> lines{0, 0};
    for (int dir = 0; dir <= 1; ++dir) {
        const std::vector<Run> runs = RunsOf(dir);
        int line = 0;
        while (line <= 30 && CluesIdx[dir][line] >= 0) ++line;
        for (int rest = line; rest <= 30; ++rest)
            if (CluesIdx[dir][rest] != -1) return QStringLiteral("gap in clue list %1").arg(dir);
        lines[dir] = line;
        // One clue line per run, and clue k must belong to the k-th run in reading order.
        if (static_cast<int>(runs.size()) != line)
            return QStringLiteral("%1 runs but %2 clues in direction %3").arg(runs.size()).arg(line).arg(dir);
        for (int k = 0; k < line; ++k) {
            const int slot = CluesIdx[dir][k];
            const Run& run = runs[k];
            if (ClueToGridCol[dir][k] != run.col || ClueToGridRow[dir][k] != run.row)
                return QStringLiteral("clue %1/%2 starts at %3,%4, run at %5,%6")
                    .arg(dir).arg(k).arg(ClueToGridCol[dir][k]).arg(ClueToGridRow[dir][k]).arg(run.col).arg(run.row);
            // AnswerNoSpace is compared because a phrase is laid without its blanks.
            if (run.text != TestData::AnswerNoSpace[slot])
                return QStringLiteral("run '%1' is not the answer '%2' of slot %3")
                    .arg(run.text, TestData::AnswerNoSpace[slot]).arg(slot);
            // The start tables at a run's first cell must point back to its slot and its clue
            // line.
            if (TestDataIdx[dir][run.col][run.row] != slot || ClueNoIdx[dir][run.col][run.row] != k)
                return QStringLiteral("start tables of slot %1").arg(slot);
            // A slot's clue number must equal the positive number printed in its start cell.
            if (TestData::ClueNo[slot] != ClueNo[run.col][run.row] || ClueNo[run.col][run.row] < 1)
                return QStringLiteral("clue number of slot %1").arg(slot);
            // No slot may be laid twice, whether in the same direction or across both.
            if (!seenSlots.insert(slot).second) return QStringLiteral("slot %1 twice").arg(slot);
            starts.insert({run.row, run.col});
            if (ClueFilled[dir][k]) return QStringLiteral("clue filled");
        }
    }
    const int words = static_cast<int>(seenSlots.size());
    // Slots are non-negative and counted once each, so a largest slot of words - 1 means exactly
    // 0..words-1 were laid.
    if (words < 1 || *seenSlots.rbegin() != words - 1) return QStringLiteral("slots are not 0..%1").arg(words - 1);
    // The clue panel has as many lines as the longer of the two lists.
    if (nClueLines != std::max(lines[0], lines[1])) return QStringLiteral("nClueLines %1").arg(nClueLines);
    // Slot 0 must be among the across clues, and slot 1, when laid, among the down clues.
    if (!std::count(CluesIdx[0].begin(), CluesIdx[0].begin() + lines[0], 0))
        return QStringLiteral("the first word is not across");
    if (words >= 2 && !std::count(CluesIdx[1].begin(), CluesIdx[1].begin() + lines[1], 1))
        return QStringLiteral("the second word is not down");

    // Numbering 1..m in reading order, on answer starts only; no other start.
    int expected = 1;
    // Walks the cells in reading order. Each answer start takes the next number and no other cell
    // has one. A cell starting both an across and a down answer is one entry in `starts`, so both
    // share a number.
    for (int r = 0; r < n; ++r) {
        for (int c = 0; c < n; ++c) {
            const bool start = starts.count({r, c}) > 0;
            if (start != (ClueNo[c][r] > 0)) return QStringLiteral("number at %1,%2").arg(c).arg(r);
            if (start && ClueNo[c][r] != expected++) return QStringLiteral("numbering at %1,%2").arg(c).arg(r);
            for (int dir = 0; dir <= 1; ++dir)
                if (!start && TestDataIdx[dir][c][r] != -1) return QStringLiteral("stray start at %1,%2").arg(c).arg(r);
        }
    }

    // All letters joined through their neighbours.
    int firstRow = minRow;
    while (LetterActual[minCol][firstRow].isEmpty()) ++firstRow;
    // Starts the flood fill at the top letter of the leftmost column. minCol holds a letter, so
    // the search above ends inside the box.
    std::vector<std::pair<int, int>> stack{{minCol, firstRow}};
    std::set<std::pair<int, int>> seen{{minCol, firstRow}};
    while (!stack.empty()) {
        const auto [c, r] = stack.back();
        stack.pop_back();
        const std::pair<int, int> next[4] = {{c + 1, r}, {c - 1, r}, {c, r + 1}, {c, r - 1}};
        for (const auto& [nc, nr] : next) {
            if (nc < 0 || nr < 0 || nc >= n || nr >= n || LetterActual[nc][nr].isEmpty()) continue;
            if (seen.insert({nc, nr}).second) stack.push_back({nc, nr});
        }
    }
    int letters = 0;
    for (int c = 0; c < n; ++c)
        for (int r = 0; r < n; ++r) letters += LetterActual[c][r].isEmpty() ? 0 : 1;
    // Every letter must be reached through left, right, up and down neighbours.
    if (static_cast<int>(seen.size()) != letters) return QStringLiteral("words not connected");

    // The cursor on the first across answer.
    const Run first = RunsOf(0).front();
    // The cursor must rest on the first across answer in reading order, facing across.
    if (SelectedCol != first.col || SelectedRow != first.row || !SelectedAcross)
        return QStringLiteral("cursor at %1,%2").arg(SelectedCol).arg(SelectedRow);
    return {};
}

}  // namespace

// Each test loads its own vocabulary through PuzzleFixture::LoadVocabulary, which resets every
// module, so init only clears the message log.
class TestFreeFormat : public QObject, public SelectionFixture::TestSession {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(StartSession()); }
    void cleanupTestCase() { EndSession(); }
    void init() { log_.clear(); }

    void layoutProperties_data() {
        QTest::addColumn<QStringList>("vocabulary");
        QTest::addColumn<int>("wanted");
        QTest::addColumn<int>("leastLaid");
        // A fixed seed makes the same 300 words of 3 to 11 letters for the first three rows.
        const QStringList generated = PuzzleFixture::GeneratedWords(300, 7, 3, 11);
        QTest::newRow("10 words") << generated << 10 << 10;
        QTest::newRow("15 words") << generated << 15 << 10;
        QTest::newRow("20 words") << generated << 20 << 10;
        // Words of at most 5 letters cross less readily, so only 5 laid words are required.
        QTest::newRow("short words only") << PuzzleFixture::GeneratedWords(200, 8, 3, 5) << 20 << 5;
        // Several words with one Spanish form: a second copy laid over the
        // first would take its start and hide its clue.
        QStringList repeated{QStringLiteral("abcdefgh"), QStringLiteral("abcdefgh"),
                             QStringLiteral("abcdefgh"), QStringLiteral("bahía"),
                             QStringLiteral("cada"),     QStringLiteral("ducha"),
                             QStringLiteral("fecha"),    QStringLiteral("gafa"),
                             QStringLiteral("hebilla"),  QStringLiteral("echa")};
        // Only two laid words are required here.
        QTest::newRow("repeated Spanish forms") << repeated << 10 << 2;
        // A phrase longer than the board is never laid, not even first.
        QStringList withPhrase = PuzzleFixture::GeneratedWords(40, 9, 3, 7);
        // Both the joined form and the phrase exceed 19 letters, the side of the uncropped board.
        withPhrase << QStringLiteral("estacióndeferrocarrilcentral") << QStringLiteral("la estación de ferrocarril central");
        QTest::newRow("phrases longer than the board") << withPhrase << 12 << 2;
    }
    void layoutProperties() {
        QFETCH(QStringList, vocabulary);
        QFETCH(int, wanted);
        QFETCH(int, leastLaid);
        PuzzleFixture::LoadVocabulary(vocabulary);
        PuzzleFixture::SelectPuzzle(0, wanted);
        // Each of 120 seeds must build a puzzle that passes every check, with between leastLaid
        // and wanted words.
        for (std::uint32_t seed = 1; seed <= 120; ++seed) {
            Preferences::RndNum.Seed(seed);
            QVERIFY2(TestData::BuildPuzzle(), qPrintable(QStringLiteral("seed %1").arg(seed)));
            const QString fault = CheckFreeFormat();
            QVERIFY2(fault.isEmpty(), qPrintable(QStringLiteral("seed %1: %2").arg(seed).arg(fault)));
            int laid = 0;
            for (int dir = 0; dir <= 1; ++dir)
                for (int line = 0; line <= 30; ++line) laid += XWords::CluesIdx[dir][line] >= 0 ? 1 : 0;
            QVERIFY(laid <= wanted);
            QVERIFY2(laid >= leastLaid, qPrintable(QStringLiteral("seed %1: %2 words").arg(seed).arg(laid)));
        }
        // No message box may appear across all the seeds.
        QVERIFY(log_.shown.isEmpty());
    }

    // The first word goes across through the middle row, the second down.
    void firstWordsAcrossThenDown() {
        PuzzleFixture::LoadVocabulary(PuzzleFixture::GeneratedWords(300, 11, 3, 11));
        PuzzleFixture::SelectPuzzle(0, 15);
        for (std::uint32_t seed = 1; seed <= 40; ++seed) {
            Preferences::RndNum.Seed(seed);
            // Called directly, without FillFreeClues, so the board is still uncropped at side 19
            // and the first word is where FillFreeGrid put it. The result is the number of words
            // laid.
            const int laid = XWords::FillFreeGrid();
            QVERIFY(laid >= 2);
            QCOMPARE(XWords::ThisGridSize, 19);
            const QString first = TestData::AnswerNoSpace[0];
            // Centres the first word on a side of 19: a 9-letter word gives 9.5 - 4.5 = 5, so it
            // fills columns 5..13 of row 10.
            const int col = TextRules::ToInt(9.5 - first.size() / 2.0);
            QCOMPARE(XWords::TestDataIdx[0][col][10], 0);
            for (int i = 0; i < first.size(); ++i)
                QCOMPARE(XWords::LetterActual[col + i][10], first.mid(i, 1));
            int downStarts = 0;
            for (int c = 0; c < 19; ++c)
                for (int r = 0; r < 19; ++r) downStarts += XWords::TestDataIdx[1][c][r] == 1 ? 1 : 0;
            // Slot 1 must start exactly once, in the down table.
            QCOMPARE(downStarts, 1);
        }
    }

    // No word at all: a message in place of an empty crossword, and the
    // puzzle on show stays as it was.
    void noWordLaid_data() {
        QTest::addColumn<QStringList>("vocabulary");
        QTest::addColumn<int>("wanted");
        QTest::newRow("every word longer than the board")
            << QStringList{QStringLiteral("estacióndeferrocarrilcentral"),
                           QStringLiteral("aeropuertointernacional")}
            << 2;
        QTest::newRow("no word wanted") << PuzzleFixture::GeneratedWords(30, 3, 3, 8) << 0;
    }
    void noWordLaid() {
        QFETCH(QStringList, vocabulary);
        QFETCH(int, wanted);
        // Custom list 0 (100 words) puts a valid puzzle on show; list 1 holds the row's vocabulary
        // for the attempt that must fail.
        PuzzleFixture::LoadVocabulary(PuzzleFixture::GeneratedWords(100, 5, 3, 9), vocabulary);
        PuzzleFixture::SelectPuzzle(0, 10);
        QVERIFY(TestData::BuildPuzzle());
        // Copies of the whole tables, compared after the failed build.
        const auto letters = XWords::LetterActual;
        const auto colours = XWords::GridColor;
        const auto clues = XWords::CluesIdx;
        const int side = XWords::ThisGridSize;
        const auto answers = TestData::AnswerNoSpace;

        // Switches to custom list 1, whose words either cannot fit on the board or are not wanted
        // at all.
        Preferences::SelectedCategory = Words::FirstCustomCategory + 1;
        PuzzleFixture::SelectPuzzle(0, wanted);
        QVERIFY(!TestData::BuildPuzzle());
        // The failure shows exactly one message.
        QCOMPARE(log_.shown, SelectionFixture::OnlyMessage(QStringLiteral("Error creating crossword puzzle")));
        QCOMPARE(XWords::ThisGridSize, side);
        QVERIFY(XWords::LetterActual == letters);
        QVERIFY(XWords::GridColor == colours);
        QVERIFY(XWords::CluesIdx == clues);
        QVERIFY(TestData::AnswerNoSpace == answers);
        // The earlier puzzle must still pass every check, so the failed build leaves nothing
        // half-written.
        QVERIFY2(CheckFreeFormat().isEmpty(), qPrintable(CheckFreeFormat()));
    }

    // A crossword of one word after a larger puzzle: its empty down list keeps
    // no line of the earlier puzzle, and no slot keeps a word it did not lay.
    void oneWordAfterLargerPuzzle() {
        PuzzleFixture::LoadVocabulary(PuzzleFixture::GeneratedWords(100, 5, 3, 9),
                                      {QStringLiteral("abcd"), QStringLiteral("xyz")});
        Preferences::RndNum.Seed(3);
        // Puzzle type 3 is a word search with a filled down clue list, which the next line
        // confirms.
        PuzzleFixture::SelectPuzzle(3, 12);
        QVERIFY(TestData::GetTestDataMain());
        QVERIFY(XWords::ClueToGridCol[1][0] >= 0);

        Preferences::SelectedCategory = Words::FirstCustomCategory + 1;
        // A free-format puzzle from list 1 ("abcd" and "xyz"); the test expects exactly one word
        // laid.
        PuzzleFixture::SelectPuzzle(0, 2);
        QVERIFY(TestData::GetTestDataMain());
        int laid = 0;
        for (int dir = 0; dir <= 1; ++dir)
            for (int line = 0; line <= 30; ++line) laid += XWords::CluesIdx[dir][line] >= 0 ? 1 : 0;
        QCOMPARE(laid, 1);
        // Every down line, and every across line after the first, must be reset rather than left
        // over from the word search.
        for (int line = 0; line <= 30; ++line) {
            QCOMPARE(XWords::CluesIdx[1][line], -1);
            QCOMPARE(XWords::ClueToGridCol[1][line], -1);
            QCOMPARE(XWords::ClueToGridRow[1][line], -1);
            if (line > 0) QCOMPARE(XWords::ClueToGridCol[0][line], -1);
        }
        // Only slot 0 may hold an answer.
        for (int k = 1; k <= TestData::MaxSlot; ++k) QVERIFY(TestData::Answer[k].isEmpty());
        QVERIFY2(CheckFreeFormat().isEmpty(), qPrintable(CheckFreeFormat()));
    }

    // Cropping: the letters' box centred in a square of its longer side, the
    // margin black.
    void cropCentresTheWords_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::newRow("12 x 15") << 12 << 15;
        QTest::newRow("15 x 12") << 15 << 12;
        QTest::newRow("19 x 19") << 19 << 19;
        QTest::newRow("5 x 4") << 5 << 4;
    }
    void cropCentresTheWords() {
        QFETCH(int, width);
        QFETCH(int, height);
        PuzzleFixture::LoadVocabulary({});
        // One across word along row 2 from column 1 and one down word in
        // column 1 from row 2, so the box is width x height.
        TestData::AnswerNoSpace[0] = QString(width, QLatin1Char('a'));
        TestData::AnswerNoSpace[1] = QString(height, QLatin1Char('a'));
        // Starts from an empty board of side 19 with no answer starts.
        XWords::ThisGridSize = 19;
        for (int c = 0; c < 19; ++c)
            for (int r = 0; r < 19; ++r) {
                XWords::LetterActual[c][r].clear();
                XWords::TestDataIdx[0][c][r] = XWords::TestDataIdx[1][c][r] = -1;
            }
        // Puts the shared corner at column 19 - width, row 19 - height, so the words end at the
        // last column and the last row and cropping has to move them. For 12 x 15 that is column
        // 7, row 4; the across word covers columns 7..18 and the down word rows 4..18.
        const int col = 19 - width;
        const int row = 19 - height;
        XWords::AddWordToGrid(0, true, col, row, 19);
        XWords::AddWordToGrid(1, false, col, row, 19);
        // Marks the grid as free format, which CheckFreeFormat requires.
        XWords::ThisGrid = -1;
        XWords::FillFreeClues();
        const int side = std::max(width, height);
        QCOMPARE(XWords::ThisGridSize, side);
        const int dc = TextRules::ToInt((side - width) / 2.0);
        const int dr = TextRules::ToInt((side - height) / 2.0);
        // Both words start in the cropped box's corner cell, so it carries number 1 for both
        // directions, and each list has one line.
        QCOMPARE(XWords::ClueNo[dc][dr], 1);
        QCOMPARE(XWords::TestDataIdx[0][dc][dr], 0);
        QCOMPARE(XWords::TestDataIdx[1][dc][dr], 1);
        QCOMPARE(TestData::ClueNo[0], 1);
        QCOMPARE(TestData::ClueNo[1], 1);
        QCOMPARE(XWords::nClueLines, 1);
        int black = 0;
        for (int c = 0; c < side; ++c)
            for (int r = 0; r < side; ++r) black += XWords::GridColor[c][r];
        // The shared corner is counted once, so width + height - 1 cells are white. For 12 x 15:
        // side 15, 225 - 26 = 199 black cells.
        QCOMPARE(black, side * side - (width + height - 1));
        QVERIFY2(CheckFreeFormat().isEmpty(), qPrintable(CheckFreeFormat()));
    }
};

QTEST_GUILESS_MAIN(TestFreeFormat)
#include "test_freeformat.moc"
