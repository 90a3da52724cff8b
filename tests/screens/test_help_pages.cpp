// The help pages as data, how a page becomes the body text, paging with
// Prev and Next, and the placing of the help windows' controls.

#include "screens/options_help/HelpPages.h"
#include "screens/options_help/HelpText.h"

#include <QtTest>
#include <vector>

namespace {

// Takes a line number counted from 1, as the test data writes it, and reads line - 1. The page
// must exist, because the pointer is dereferenced directly.
QString Line(int page, int line) { return HelpPages::PageFor(page)->Lines.at(line - 1); }

// A line's kind: T text, - empty, > line break, + item.
QChar KindOf(const QString& line) {
    // The checks run in order: empty first, then an exact ">", then a "++" prefix. Nothing is
    // trimmed, so " ++x" and "  >  " both count as text here, even though Render treats a padded
    // ">" as a break.
    if (line.isEmpty()) return QLatin1Char('-');
    if (line == QLatin1String(">")) return QLatin1Char('>');
    if (line.startsWith(QLatin1String("++"))) return QLatin1Char('+');
    return QLatin1Char('T');
}

// Twelve spaces, used by the accent page lines and the render data.
const QString TwelveBlanks(12, QLatin1Char(' '));

}  // namespace

class HelpPagesTest : public QObject {
    Q_OBJECT

private slots:
    // ---- rendering ---------------------------------------------------------

    void render_data() {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QString>("text");
        // The rows show these rules. A plain line is trimmed and gets one trailing space. A blank
        // or empty line gives " \r\r". A break gives "\r". An item gives five spaces followed by
        // its text as written. One final "\r" is always added. For example, "A", "B", "" becomes
        // "A " + "B " + " \r\r" + "\r".
        QTest::newRow("paragraph") << QStringList{"A", "B", ""} << "A B  \r\r\r";
        QTest::newRow("no lines") << QStringList{} << "\r";
        // An item gets no trailing space, so a following break gives "     X\r" plus the final
        // "\r". Likewise, a following plain line joins right on, as "     XY " shows.
        QTest::newRow("item, break") << QStringList{"++X", ">"} << "     X\r\r";
        QTest::newRow("item, paragraph end") << QStringList{"++X", ""} << "     X \r\r\r";
        // The leading blank means the line does not start with "++", so it is treated as plain.
        // Trimming then leaves "++x".
        QTest::newRow("blank before ++ is plain") << QStringList{" ++x"} << "++x \r";
        QTest::newRow("++ alone") << QStringList{"++"} << "     \r";
        // Only the "++" marker is replaced: the blank after it and the inner and trailing blanks
        // all stay, giving six spaces before "a".
        QTest::newRow("item kept as written") << QStringList{"++ a  b  ", ">"} << "      a  b  \r\r";
        QTest::newRow("padded break") << QStringList{"  >  "} << "\r\r";
        QTest::newRow("blanks end a paragraph") << QStringList{"   "} << " \r\r\r";
        QTest::newRow("plain then break") << QStringList{"A", ">"} << "A \r\r";
        QTest::newRow("plain after item") << QStringList{"++X", "Y"} << "     XY \r";
        QTest::newRow("trimmed plain line") << QStringList{"  Z  "} << "Z \r";
        QTest::newRow("inner blanks stay") << QStringList{"To type ñ" + TwelveBlanks + "- press"}
                                           << "To type ñ" + TwelveBlanks + "- press \r";
    }

    void render() {
        QFETCH(QStringList, lines);
        QFETCH(QString, text);
        // Render takes a std::vector, so the QStringList is copied into one.
        const std::vector<QString> v(lines.begin(), lines.end());
        QCOMPARE(HelpText::Render(v), text);
    }

    // ---- paging ------------------------------------------------------------

    void nextGoesRoundOnce() {
        QList<int> seen;
        int i = 0;
        // Eighteen steps from page 0 visit 18 distinct pages and end back on 0. Next skips 4 and
        // 18, because 3 and 4, and 17 and 18, each share one page.
        for (int step = 0; step < 18; ++step) seen << (i = HelpText::NextPage(i));
        QCOMPARE(seen, (QList<int>{1, 2, 3, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 19, 0}));
    }

    void prevGoesRoundOnce() {
        QList<int> seen;
        int i = 19;
        for (int step = 0; step < 18; ++step) seen << (i = HelpText::PrevPage(i));
        // Going backward, Prev skips 17 and 3 instead. Going forward lands on the lower number of
        // each pair, and going backward lands on the higher one.
        QCOMPARE(seen, (QList<int>{18, 16, 15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 2, 1, 0, 19}));
    }

    void sharedPagesAreOneStep_data() {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("prev");
        QTest::addColumn<int>("next");
        // From either number of a shared pair, Prev and Next give the same neighbours, so the pair
        // counts as a single step.
        QTest::newRow("3") << 3 << 2 << 5;
        QTest::newRow("4") << 4 << 2 << 5;
        QTest::newRow("17") << 17 << 16 << 19;
        QTest::newRow("18") << 18 << 16 << 19;
        // Both ends wrap around: Next from 19 gives 0, and Prev from 0 gives 19.
        QTest::newRow("19") << 19 << 18 << 0;
        QTest::newRow("0") << 0 << 19 << 1;
    }

    void sharedPagesAreOneStep() {
        QFETCH(int, from);
        QFETCH(int, prev);
        QFETCH(int, next);
        QCOMPARE(HelpText::PrevPage(from), prev);
        QCOMPARE(HelpText::NextPage(from), next);
    }

    // ---- the pages ---------------------------------------------------------

    void pages_data() {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("kinds");
        // Every title starts with the same prefix; only the part after it differs.
        const QString z = QStringLiteral("Zintra Dodadiv Ezezivu - ");
        // There is one character per line, in the same kinds that KindOf returns. The string
        // length is therefore the page's line count.
        QTest::newRow("0") << 0 << z + "Vocabulary - Word Lists" << "T-TT-TT-TTT-T-TTT-TTT-T-TT";
        QTest::newRow("1") << 1 << z + "Vocabulary - Vocabulary Test"
                           << "TT-TT-TTT-T-TT-TT-T-TTT-TT-T-TTT";
        QTest::newRow("2") << 2 << z + "Crossword Overview" << "TT-T-+>+>+-TT-TT-TT-TT-TT-T-TT";
        QTest::newRow("3") << 3 << z + "Crosswords - Puzzle" << "T-TTT-TTTT-T-T-TTTT-TT-T";
        QTest::newRow("4") << 4 << z + "Crosswords - Puzzle" << "T-TTT-TTTT-T-T-TTTT-TT-T";
        QTest::newRow("5") << 5 << z + "Word Search - Puzzle" << "TT-T-TTTT-TT-TT-T-TT-T";
        QTest::newRow("6") << 6 << z + "Word Games - Overview" << "T-T-+>+>+>+>-TT-TT-TT-T";
        QTest::newRow("7") << 7 << z + "WordGames - Scrambled Words" << "TT-TT-TT-T-T-TTT-T-TT-TT";
        QTest::newRow("8") << 8 << z + "WordGames - Match Words" << "TT-TT-TTT-TT-T-TTT";
        QTest::newRow("9") << 9 << z + "WordGames - Codewords" << "TTT-TT-TTT-T-T-TT-T-TTT";
        QTest::newRow("10") << 10 << z + "WordGames - Select Letters" << "TTT-TT-TTT-T-TT-T-TTT";
        QTest::newRow("11") << 11 << z + "Board Game - Overview" << "TT-T-TTTT-TT-TTT-T";
        QTest::newRow("12") << 12 << z + "Board Game" << "T-TTT-T-T-TTTT-TT-TTT-TTT-TTT-T-T";
        QTest::newRow("13") << 13 << z + "Custom Lists Overview" << "T-TT-TT-TT-TT-T";
        QTest::newRow("14") << 14 << z + "Custom Lists"
                            << "T-TTT-TTT-T-TT-TTTT-T-T-T-TTTTT-T-T-TTT-T-TT";
        QTest::newRow("15") << 15 << z + "Options" << "T-T-TTT-TT";
        QTest::newRow("16") << 16 << z + "Search for Words" << "T-T-T-TTT-TT";
        // Pages 17 and 18 are a single text line.
        QTest::newRow("17") << 17 << z + "Upgrade" << "T";
        QTest::newRow("18") << 18 << z + "Upgrade" << "T";
        QTest::newRow("19") << 19 << z + "Typing accents" << "T-T-T>T>T-T-T>T>T";
    }

    void pages() {
        QFETCH(int, index);
        QFETCH(QString, title);
        QFETCH(QString, kinds);
        // Data rows cover indices 0 to 19, and each must return a page.
        const HelpPages::Page* page = HelpPages::PageFor(index);
        QVERIFY(page);
        QCOMPARE(page->Title, title);
        QString seen;
        for (const QString& line : page->Lines) seen += KindOf(line);
        QCOMPARE(seen, kinds);
        // No page has more than 50 lines.
        QVERIFY(page->Lines.size() <= 50);
        // A text line is never blank and never a break or an item in disguise.
        for (const QString& line : page->Lines)
            if (KindOf(line) == QLatin1Char('T')) QVERIFY(!line.trimmed().isEmpty() && line.trimmed() != ">");
    }

    void numbersWithoutAPage() {
        // Indices outside 0 to 19 give a null pointer. The two shared pairs return the very same
        // pointer, so their data is one object.
        for (int index : {-1, 20, 50}) QCOMPARE(HelpPages::PageFor(index), nullptr);
        QCOMPARE(HelpPages::PageFor(3), HelpPages::PageFor(4));
        QCOMPARE(HelpPages::PageFor(17), HelpPages::PageFor(18));
    }

    void quotedLines_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("line");
        QTest::addColumn<QString>("text");
        // The row name is page.line. The whole line is compared exactly, including its "++" item
        // marker.
        QTest::newRow("2.6") << 2 << 6 << "++- Free format crossword puzzle with 10 to 20 words";
        QTest::newRow("2.8") << 2 << 8
                             << "++- Standard style crossword puzzle using grids sizes of '11x11', "
                                "'13x13', '15x15', '17x17' or '19x19'";
        QTest::newRow("2.10") << 2 << 10 << "++- Word Search puzzle with 10 to 25 words.";
        QTest::newRow("6.5") << 6 << 5 << "++- Scrambled words - word anagrams";
        QTest::newRow("6.7") << 6 << 7
                             << "++- Match words - move the definitions to match the English and Spanish";
        QTest::newRow("6.9") << 6 << 9 << "++- Code words - replace coded letters to make the Spanish words";
        QTest::newRow("6.11") << 6 << 11
                              << "++- Select letters - select letters within columns to make the Spanish words";
        QTest::newRow("12.27") << 12 << 27
                               << "To type accented letters, type the single quote symbol followed by "
                                  "the unaccented letter for á, é, í, ó, ú, ñ, or double quote + u for ü.";
        QTest::newRow("12.31") << 12 << 31
                               << "If Tobarin is playing, he always chooses the square with the greatest "
                                  "point value for his roll, and always answers his question correctly.";
        QTest::newRow("13.7") << 13 << 7
                              << "The maximum number of custom lists allowed is 30.  The maximum "
                                 "number of words in each list is 500.";
        QTest::newRow("14.23") << 14 << 23 << "'Save to file' saves the list to a text file.";
        QTest::newRow("14.27") << 14 << 27
                               << "IMPORTANT : The file must be a plain text file with UTF-8 encoding.";
        QTest::newRow("14.33") << 14 << 33 << "'Clear list' deletes all entries from the list.";
        QTest::newRow("14.35") << 14 << 35
                               << "'Sort English' and 'Sort Spanish' sort the list by English or Spanish.";
        QTest::newRow("19.13") << 19 << 13
                               << "To type á,é,í,ó,ú - press the character ' followed by a,e,i,o,u";
        // After "To type ñ" come the twelve blanks, then "- press".
        QTest::newRow("19.15") << 19 << 15
                               << "To type ñ            - press the character ' followed by n";
        QTest::newRow("19.17") << 19 << 17
                               << "To type ü            - press the character \" followed by u";
    }

    void quotedLines() {
        QFETCH(int, page);
        QFETCH(int, line);
        QFETCH(QString, text);
        QCOMPARE(Line(page, line), text);
    }

    void quotedWords_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("line");
        QTest::addColumn<QString>("words");
        QTest::newRow("0.1") << 0 << 1 << "Word Lists";
        QTest::newRow("0.19") << 0 << 19 << "\"M/F (masculine or feminine noun)\"";
        QTest::newRow("0.20") << 0 << 20 << "\"Adj. (Adjective)\"";
        QTest::newRow("1.1") << 1 << 1 << "Word Tests";
        QTest::newRow("1.13") << 1 << 13 << "Start a new test";
        QTest::newRow("1.14") << 1 << 14 << "20 questions";
        QTest::newRow("1.21") << 1 << 21 << "Fill all";
        QTest::newRow("1.25") << 1 << 25 << "Check all";
        QTest::newRow("1.30") << 1 << 30 << "double quote + u";
        QTest::newRow("2.25") << 2 << 25 << "learned words";
        QTest::newRow("2.27") << 2 << 27 << "Start the crossword";
        QTest::newRow("3.21") << 3 << 21 << "Change options";
        QTest::newRow("3.24") << 3 << 24 << "Print answer";
        QTest::newRow("5.1") << 5 << 1 << "Word Search";
        QTest::newRow("5.19") << 5 << 19 << "Change Options";
        QTest::newRow("6.18") << 6 << 18 << "Custom Lists";
        QTest::newRow("6.23") << 6 << 23 << "Start the game";
        QTest::newRow("7.1") << 7 << 1 << "Scrambled words";
        QTest::newRow("7.14") << 7 << 14 << "Clue";
        QTest::newRow("11.2") << 11 << 2
                              << "Tobarin, the bilingual genius who always gets his questions correct.";
        QTest::newRow("11.12") << 11 << 12
                               << "To play against the computer, click the box for player 4 indicating Tobarin.";
        QTest::newRow("12.19") << 12 << 19 << "Chance card";
        QTest::newRow("12.24") << 12 << 24 << "Submit the answer";
        QTest::newRow("12.33") << 12 << 33 << "Start new game";
        QTest::newRow("14.8") << 14 << 8 << "m, f, m/f, m pl., f pl., verb, adj.";
        QTest::newRow("14.9") << 14 << 9 << "'.' and '/' in addition to all alpha characters.";
        QTest::newRow("14.18") << 14 << 18 << "rojo/a";
        QTest::newRow("14.37") << 14 << 37 << "Check duplicates";
        QTest::newRow("14.39") << 14 << 39 << "Duplicate check off";
        QTest::newRow("14.41") << 14 << 41 << "Return without saving changes";
        QTest::newRow("14.43") << 14 << 43 << "Save changes";
        QTest::newRow("15.3") << 15 << 3 << "Select program screen size";
        QTest::newRow("15.9") << 15 << 9 << "Show overview screen on program startup";
        QTest::newRow("16.11") << 16 << 11 << "Search English";
        QTest::newRow("17.1") << 17 << 1 << "Zintra Dodadiv Ezezivu";
        QTest::newRow("19.11") << 19 << 11 << "Zintra Dodadiv Ezezivu";
    }

    void quotedWords() {
        QFETCH(int, page);
        QFETCH(int, line);
        QFETCH(QString, words);
        // Checks only for a substring. If the check fails, the whole line is printed.
        QVERIFY2(Line(page, line).contains(words), qPrintable(Line(page, line)));
    }

    void sharedLines_data() {
        QTest::addColumn<int>("pageA");
        QTest::addColumn<int>("lineA");
        QTest::addColumn<int>("pageB");
        QTest::addColumn<int>("lineB");
        // The first position in each group is the reference line. A group of n positions adds n -
        // 1 rows, which gives 31 rows from these 17 groups.
        const std::vector<std::vector<std::pair<int, int>>> groups = {
            {{0, 6}, {1, 4}, {2, 18}, {6, 17}},
            {{0, 7}, {1, 5}, {2, 19}, {6, 18}},
            {{0, 9}, {1, 7}, {2, 21}, {6, 20}},
            {{0, 10}, {1, 8}},
            {{0, 11}, {1, 9}},
            {{0, 13}, {1, 11}},
            {{1, 30}, {3, 8}, {12, 27}, {16, 7}},
            {{1, 31}, {3, 9}, {12, 28}, {16, 8}},
            {{1, 32}, {3, 10}, {12, 29}, {16, 9}},
            {{3, 24}, {5, 22}},
            {{6, 14}, {2, 15}},
            {{6, 21}, {2, 22}},
            {{7, 12}, {9, 14}, {10, 12}},
            {{8, 12}, {9, 17}, {10, 15}},
            {{8, 17}, {10, 20}},
            {{9, 16}, {10, 14}},
            {{9, 19}, {10, 17}},
        };
        for (const auto& group : groups) {
            for (size_t i = 1; i < group.size(); ++i) {
                const auto [pa, la] = group[0];
                const auto [pb, lb] = group[i];
                // The row name is built from both positions, for example "0.6 = 1.4".
                QTest::addRow("%d.%d = %d.%d", pa, la, pb, lb) << pa << la << pb << lb;
            }
        }
    }

    void sharedLines() {
        QFETCH(int, pageA);
        QFETCH(int, lineA);
        QFETCH(int, pageB);
        QFETCH(int, lineB);
        QCOMPARE(Line(pageB, lineB), Line(pageA, lineA));
    }

    // The ñ and ü lines keep their twelve blanks before "- press".
    void accentsPageLinesUp() {
        // Each of these lines starts with "To type " (8 characters), so index 8 is the accented
        // letter. The next 14 characters must be that letter, twelve blanks and "-".
        for (int line : {7, 9, 15, 17}) {
            const QString text = Line(19, line);
            QCOMPARE(text.mid(8, 1 + 12 + 1), text.mid(8, 1) + TwelveBlanks + "-");
        }
        QVERIFY(Line(19, 5).startsWith(QStringLiteral("To type á,é,í,ó,ú - press ")));
    }

    // The pages tell how to do things on this program's desktop only.
    void noOtherDesktopsKeys() {
        // The check covers every page from 0 to 19. The words are matched case-sensitively, since
        // contains defaults to that.
        for (int index = 0; index <= 19; ++index) {
            for (const QString& line : HelpPages::PageFor(index)->Lines) {
                for (const char* word : {"Mac", "option key", "option e", "option n", "option u",
                                         "Finder", "Get Info", "Text Edit", "Make plain text"})
                    QVERIFY2(!line.contains(QLatin1String(word)), qPrintable(line));
            }
        }
    }

    // ---- window layout -----------------------------------------------------

    void layout_data() {
        QTest::addColumn<bool>("floating");
        QTest::addColumn<QRect>("close");
        QTest::addColumn<QRect>("head");
        QTest::addColumn<QRect>("accent");
        // Floating changes only the top and height of Close, Head and Accent: docked, they are at
        // y 6 with height 14; floating, at y 4 with height 12. Prev, Next and Body are the same in
        // both.
        QTest::newRow("docked") << false << QRect(75, 6, 100, 14) << QRect(180, 6, 251, 14)
                                << QRect(436, 6, 131, 14);
        QTest::newRow("floating") << true << QRect(75, 4, 100, 12) << QRect(180, 4, 251, 12)
                                  << QRect(436, 4, 131, 12);
    }

    void layout() {
        QFETCH(bool, floating);
        QFETCH(QRect, close);
        QFETCH(QRect, head);
        QFETCH(QRect, accent);
        // In a 644 by 218 window, the controls are set 5 pixels apart. Head takes what is left:
        // 644 - (70 + 100 + 131 + 72) - 4 * 5 = 251. Next ends at x 643, the last column.
        const HelpText::Layout l = HelpText::LayOut(input(QSize(644, 218), floating, 0));
        QCOMPARE(l.Prev, QRect(0, 4, 70, 18));
        QCOMPARE(l.Next, QRect(572, 4, 72, 18));
        // The body starts at y 21 and ends at 210, leaving 7 rows at the bottom.
        QCOMPARE(l.Body, QRect(0, 21, 644, 190));
        QCOMPARE(l.Close, close);
        QCOMPARE(l.Head, head);
        QCOMPARE(l.Accent, accent);
    }

    // A wider or higher window gives all the change to the title and the body.
    void resizingMovesOnlyTheTitleAndTheBody() {
        const HelpText::Layout a = HelpText::LayOut(input(QSize(644, 218), false, 0));
        const HelpText::Layout b = HelpText::LayOut(input(QSize(744, 318), false, 0));
        QCOMPARE(b.Prev, a.Prev);
        QCOMPARE(b.Close, a.Close);
        // 100 more pixels of width move Next and Accent right by 100 and widen only Head.
        QCOMPARE(b.Next, a.Next.translated(100, 0));
        QCOMPARE(b.Accent, a.Accent.translated(100, 0));
        QCOMPARE(b.Head, a.Head.adjusted(0, 0, 100, 0));
        // The body takes both the extra width and the extra height.
        QCOMPARE(b.Body, a.Body.adjusted(0, 0, 100, 100));
    }

    // Captions measured at a larger text size widen the buttons only.
    void largerTextWidensTheButtons() {
        const HelpText::Layout a = HelpText::LayOut(input(QSize(644, 218), false, 0));
        const HelpText::Layout b = HelpText::LayOut(input(QSize(644, 218), false, 10));
        // Adding 10 to each caption widens each of the four buttons by exactly 10.
        QCOMPARE(b.Prev.width(), a.Prev.width() + 10);
        QCOMPARE(b.Next.width(), a.Next.width() + 10);
        QCOMPARE(b.Close.width(), a.Close.width() + 10);
        QCOMPARE(b.Accent.width(), a.Accent.width() + 10);
        // Head gives up the 40 pixels that the four wider buttons take.
        QCOMPARE(b.Head.width(), a.Head.width() - 40);
        // Heights stay the same, so the caption size affects only widths.
        for (const auto& [x, y] : {std::pair{a.Prev, b.Prev}, {a.Close, b.Close}, {a.Head, b.Head}})
            QCOMPARE(y.height(), x.height());
        QCOMPARE(b.Body, a.Body);
    }

    void tinyWindowGivesNoNegativeSizes() {
        // Sizes smaller than the controls need, including 0 by 0, must still give no negative
        // width or height.
        for (const QSize size : {QSize(64, 64), QSize(0, 0), QSize(20, 10)}) {
            const HelpText::Layout l = HelpText::LayOut(input(size, false, 0));
            for (const QRect& r : {l.Prev, l.Next, l.Close, l.Accent, l.Head, l.Body}) {
                QVERIFY(r.width() >= 0);
                QVERIFY(r.height() >= 0);
            }
        }
        // At 64 pixels wide the buttons alone overflow the window, so Head's width is clamped to
        // 0.
        QCOMPARE(HelpText::LayOut(input(QSize(64, 64), false, 0)).Head.width(), 0);
        // At 20 pixels high the window ends before the body's top at 21, so the body's height is
        // 0.
        QCOMPARE(HelpText::LayOut(input(QSize(64, 20), false, 0)).Body.height(), 0);
    }

private:
    // Arrows are fixed at 20 by 16, and the caption widths are fractional. The wider value is
    // added to every caption, so one argument scales all four buttons alike.
    static HelpText::LayoutInput input(QSize window, bool floating, double wider) {
        HelpText::LayoutInput in;
        in.Window = window;
        in.Floating = floating;
        in.LeftArrow = QSize(20, 16);
        in.RightArrow = QSize(20, 16);
        in.PrevCaption = 30.4 + wider;
        in.NextCaption = 31.6 + wider;
        in.CloseCaption = 60.2 + wider;
        in.AccentCaption = 90.7 + wider;
        return in;
    }
};

QTEST_MAIN(HelpPagesTest)
#include "test_help_pages.moc"
