// The board game's words and its nine chance cards.

#include "SelectionFixture.h"

#include <QtTest>

#include <set>

using namespace SelectionFixture;

namespace {

// Seeds the generator so that the next chance card is card `card`, and draws it.
void drawCard(int card) {
    // Tries seeds from 1 upward until the first InRange(0, 8) draw equals `card`. The cards test
    // then checks ChanceIdx, so this only works while GetChanceCard picks its card with that same
    // first draw. A `card` outside 0..8 is never matched, and the loop does not end.
    for (std::uint32_t seed = 1;; ++seed) {
        Preferences::RndNum.Seed(seed);
        if (Preferences::RndNum.InRange(0, 8) != card) continue;
        // Reseeding restarts the sequence, so the draw used up by the check above is made again
        // inside GetChanceCard.
        Preferences::RndNum.Seed(seed);
        TestData::GetChanceCard();
        return;
    }
}

}  // namespace

class ChanceCardsTest : public QObject, public TestSession {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(StartSession()); }
    void cleanupTestCase() { EndSession(); }
    // Runs before every test function and every data row, so players, scores and the word table
    // never carry over from an earlier row.
    void init() { ResetAll(); }

    // Each row gives the card, the number of players, whose turn it is, scores 0..3 before and
    // after, the card text with '>' as line breaks, its line count, and whether double points
    // follow.
    void cards_data() {
        QTest::addColumn<int>("card");
        QTest::addColumn<int>("players");
        QTest::addColumn<int>("player");
        QTest::addColumn<QList<int>>("before");
        QTest::addColumn<QList<int>>("after");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("lines");
        QTest::addColumn<bool>("doublePoints");

        using L = QList<int>;
        QTest::newRow("0 roll again") << 0 << 4 << 1 << L{5, 5, 5, 5} << L{5, 5, 5, 5} << "Roll again" << 1 << false;
        QTest::newRow("1 three points") << 1 << 4 << 2 << L{5, 5, 5, 5} << L{5, 5, 8, 5}
                                        << "You have been>awarded 3>bonus points" << 3 << false;
        // Player 0 goes from 40 to 42, so the award is added without stopping at 40.
        QTest::newRow("2 two points, past the target") << 2 << 2 << 0 << L{40, 3, 0, 0} << L{42, 3, 0, 0}
                                                       << "You have been>awarded 2>bonus points" << 3 << false;
        QTest::newRow("3 one point") << 3 << 3 << 1 << L{0, 0, 0, 0} << L{0, 1, 0, 0}
                                     << "You have been>awarded 1>bonus point" << 3 << false;
        // A deduction stops at zero: 1 minus 2 leaves 0, and in the row for card 5, 0 minus 1
        // stays 0.
        QTest::newRow("4 minus two from one") << 4 << 2 << 1 << L{4, 1, 0, 0} << L{4, 0, 0, 0}
                                              << "2 points have>been deducted>from your score" << 3 << false;
        QTest::newRow("4 minus two from five") << 4 << 4 << 3 << L{1, 1, 1, 5} << L{1, 1, 1, 3}
                                               << "2 points have>been deducted>from your score" << 3 << false;
        QTest::newRow("5 minus one from zero") << 5 << 2 << 0 << L{0, 7, 0, 0} << L{0, 7, 0, 0}
                                               << "1 point has>been deducted>from your score" << 3 << false;
        QTest::newRow("6 double points") << 6 << 2 << 0 << L{3, 3, 0, 0} << L{3, 3, 0, 0}
                                         << "You will be>awared double>points on your>next question" << 4 << true;
        // Card 7 takes one point from each other player among the first `players`. Player 1 goes
        // from 2 to 1 and player 3 from 1 to 0, while player 0 is already at 0 and stays there.
        QTest::newRow("7 others minus one") << 7 << 4 << 2 << L{0, 2, 6, 1} << L{0, 1, 6, 0}
                                            << "1 point has>been deducted>from all other>players' scores" << 4 << false;
        // With 3 players, score 3 (9) belongs to no player and is left alone; player 2 goes from 5
        // to 3 and player 1 from 1 to 0.
        QTest::newRow("8 others minus two") << 8 << 3 << 0 << L{4, 1, 5, 9} << L{4, 0, 3, 9}
                                            << "2 points have>been deducted>from all other>players' scores" << 4
                                            << false;
        // With one player there are no others, so the scores stay the same but the card text is
        // unchanged.
        QTest::newRow("8 one player") << 8 << 1 << 0 << L{4, 0, 0, 0} << L{4, 0, 0, 0}
                                      << "2 points have>been deducted>from all other>players' scores" << 4 << false;
        QTest::newRow("7 one player") << 7 << 1 << 0 << L{4, 0, 0, 0} << L{4, 0, 0, 0}
                                      << "1 point has>been deducted>from all other>players' scores" << 4 << false;
    }
    void cards() {
        QFETCH(int, card);
        QFETCH(int, players);
        QFETCH(int, player);
        QFETCH(QList<int>, before);
        QFETCH(QList<int>, after);
        QFETCH(QString, text);
        QFETCH(int, lines);
        QFETCH(bool, doublePoints);
        TestData::nPlayers = players;
        TestData::BGThisPlayer = player;
        for (int p = 0; p < 4; ++p) TestData::Score[p] = before[p];
        TestData::Score[4] = 11;  // a vocabulary mark, not a player

        drawCard(card);

        QCOMPARE(TestData::ChanceIdx, card);
        QCOMPARE(TestData::ChanceText, text);
        QCOMPARE(TestData::ChanceLines, lines);
        // Ties ChanceLines to the text: three '>' separators mean four lines.
        QCOMPARE(TestData::ChanceText.count('>') + 1, lines);
        QCOMPARE(TestData::DoublePoints, doublePoints);
        for (int p = 0; p < 4; ++p) QCOMPARE(TestData::Score[p], after[p]);
        QCOMPARE(TestData::Score[4], 11);
    }

    // One row for each card that may follow card 6. Only when card 6 comes again should
    // DoublePoints still be set, so any other card clears it.
    void doublePointsLastsOneCard_data() {
        QTest::addColumn<int>("next");
        QTest::addColumn<bool>("doublePoints");
        for (int card = 0; card <= 8; ++card)
            QTest::addRow("then card %d", card) << card << (card == 6);
    }
    void doublePointsLastsOneCard() {
        QFETCH(int, next);
        QFETCH(bool, doublePoints);
        TestData::nPlayers = 2;
        drawCard(6);
        QVERIFY(TestData::DoublePoints);
        drawCard(next);
        QCOMPARE(TestData::DoublePoints, doublePoints);
    }

    // Unseeded, so the draws go on from whatever state the generator was left in. 500 draws are
    // expected to show all nine cards, and no run of deductions may push a score below zero.
    void everyCardComes() {
        TestData::nPlayers = 4;
        std::set<int> seen;
        for (int k = 0; k < 500; ++k) {
            TestData::GetChanceCard();
            seen.insert(TestData::ChanceIdx);
            for (int p = 0; p < 4; ++p) QVERIFY(TestData::Score[p] >= 0);
        }
        QCOMPARE(static_cast<int>(seen.size()), 9);
    }

    // GetBGWordList marks words whose category is in BoardCatIdx, whatever their sub-category
    // ("casa" is sub 3). The words cover common, uncommon, learned and unlearned, so with both
    // filters at 0 none of them is dropped. "mano" is in category 1, which is not on the board, so
    // it comes out unmarked even though InThis[2] was set beforehand; the list is rebuilt rather
    // than added to.
    void boardWords() {
        AddWord("perro", 0, 0, true, true);     // 0
        AddWord("gato", 2, 0, false, false);    // 1
        AddWord("mano", 1, 0, true, false);     // 2, not on the board
        AddWord("casa", 6, 3, false, true);     // 3
        AddCustomList({QStringLiteral("dog,m,can,,Y")});  // 4
        TestData::BoardCatIdx = {0, 2, 6, 15, 3, 4};
        Preferences::Common = 0;
        Preferences::Learned = 0;
        // Checked again after the call: GetBGWordList must leave nWordsInList as it is.
        TestData::nWordsInList = 17;
        Words::InThis[2] = true;

        TestData::GetBGWordList();

        QCOMPARE(Marked(), (QList<int>{0, 1, 3, 4}));
        QCOMPARE(TestData::nWordsInList, 17);
    }
};

QTEST_GUILESS_MAIN(ChanceCardsTest)
#include "test_chance_cards.moc"
