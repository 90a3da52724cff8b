// Start on the setup page: how many words each puzzle or game asks for, and
// what the user is told and offered when the selection holds fewer.

#include "SelectionFixture.h"

#include <QtTest>

using namespace SelectionFixture;

namespace {

// Offer shown when fewer words exist than asked for but enough to go on: O.K. continues with the
// smaller count, Cancel keeps the request as it was. Lines are joined with carriage returns.
const QString kContinue = QStringLiteral(
    "You have requested 15 words in the puzzle.\r"
    "There are only 9 words that satisfy the selected options.\r"
    "\r"
    "Press 'O.K.' to continue with 9 words.\r"
    "Press 'Cancel' to cancel the request:");

// Offer shown when too few words exist and the filters can still be widened: O.K. selects every
// word of the category whatever its common and learned flags.
const QString kOfferAll = QStringLiteral(
    "You have requested 15 words in the puzzle.\r"
    "There are only 5 words that satisfy the selected options.\r"
    "\r"
    "Press 'O.K.' to use all words in this category\r"
    "(i.e. common/less common + learned/unlearned)\r"
    "\r"
    "Press 'Cancel' to cancel the request:");

// No choice is offered: shown when the list is short and cannot be widened, as with a custom list
// or with both filters already at 2, the value the row names call all words.
const QString kRefused = QStringLiteral(
    "You have requested 15 words in the puzzle.\r"
    "There are only 5 words that satisfy the selected options.\r"
    "\r"
    "Request canceled");

}  // namespace

// Drives TestData::GetTestDataInit with words of set counts and filters, answers each message box
// from log_.answers, and checks the text and Cancel button of every box shown, the result, and the
// word count left behind.
class ShortageMessagesTest : public QObject, public TestSession {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(StartSession()); }
    void cleanupTestCase() { EndSession(); }
    void init() {
        ResetAll();
        log_.clear();
        // The free-format crossword asks for 15 words and the word search for 20; the rows show
        // the word games asking for 6 and match words for 16.
        Preferences::nFreeWords = 15;
        Preferences::nSearchWords = 20;
        SelectCategory(0, 0);
    }

    void shortage_data() {
        QTest::addColumn<Activity>("activity");
        QTest::addColumn<int>("common");   // common unlearned words of 4 letters
        QTest::addColumn<int>("less");     // less common unlearned words of 4 letters
        QTest::addColumn<int>("shortWords");  // common unlearned words of 2 letters
        QTest::addColumn<bool>("custom");  // the common words make up a custom list instead
        // Values for Preferences::Common and Preferences::Learned; the row names call 2 all words
        // and learned filter 0 learned only.
        QTest::addColumn<int>("commonFilter");
        QTest::addColumn<int>("learnedFilter");
        QTest::addColumn<bool>("answer");  // O.K. (true) or Cancel
        QTest::addColumn<QString>("message");  // empty: no message box
        QTest::addColumn<bool>("showCancel");
        QTest::addColumn<bool>("result");
        // The expected word count afterwards; when the request is canceled or refused it stays at
        // the number asked for.
        QTest::addColumn<int>("nWordsInTest");

        // Nine 4-letter words pass; the 2-letter words do not count for the free format, which
        // needs 3 letters, so 9 of 15 is offered.
        QTest::newRow("free format, continue with fewer")
            << FreeFormat << 9 << 0 << 4 << false << 0 << 2 << true << kContinue << true << true << 9;
        QTest::newRow("free format, cancel fewer")
            << FreeFormat << 9 << 0 << 4 << false << 0 << 2 << false << kContinue << true << false << 15;
        // Six words are still offered to continue with, while five in the next rows are not: in
        // these rows the line lies between five and six.
        QTest::newRow("free format, 6 words are enough to go on")
            << FreeFormat << 6 << 0 << 3 << false << 2 << 2 << true
            << "You have requested 15 words in the puzzle.\rThere are only 6 words that satisfy the selected "
               "options.\r\rPress 'O.K.' to continue with 6 words.\rPress 'Cancel' to cancel the request:"
            << true << true << 6;
        // With common filter 0 only the 5 common words pass; widening adds the 7 less common ones,
        // 5 + 7 = 12, and the count becomes 12 since that is under 15.
        QTest::newRow("free format, all words of the category")
            << FreeFormat << 5 << 7 << 4 << false << 0 << 2 << true << kOfferAll << true << true << 12;
        // 5 + 20 = 25 after widening, more than asked, so the count is capped at the requested 15.
        QTest::newRow("free format, all words are plenty")
            << FreeFormat << 5 << 20 << 0 << false << 0 << 2 << true << kOfferAll << true << true << 15;
        QTest::newRow("free format, cancel all words")
            << FreeFormat << 5 << 7 << 0 << false << 0 << 2 << false << kOfferAll << true << false << 15;
        // Widening gives only the same 5 words, yet they are accepted: after O.K. on all words no
        // minimum is enforced.
        QTest::newRow("free format, learned filter narrowing")
            << FreeFormat << 5 << 0 << 0 << false << 2 << 1 << true << kOfferAll << true << true << 5;
        QTest::newRow("free format, both filters on all words")
            << FreeFormat << 5 << 0 << 3 << false << 2 << 2 << true << kRefused << false << false << 15;
        // A custom list is never offered widening, even with the filters narrowed.
        QTest::newRow("free format, custom list")
            << FreeFormat << 5 << 0 << 0 << true << 0 << 2 << true << kRefused << false << false << 15;
        // One word takes the singular wording.
        QTest::newRow("free format, one word")
            << FreeFormat << 1 << 0 << 6 << false << 2 << 2 << true
            << "You have requested 15 words in the puzzle.\rThere is only 1 word that satisfies the selected "
               "options.\r\rRequest canceled"
            << false << false << 15;
        // The word search has no length minimum, so 8 + 2 = 10 words pass and 10 of 20 is offered.
        QTest::newRow("word search, short words count")
            << SearchForward << 8 << 0 << 2 << false << 2 << 2 << true
            << "You have requested 20 words in the puzzle.\rThere are only 10 words that satisfy the selected "
               "options.\r\rPress 'O.K.' to continue with 10 words.\rPress 'Cancel' to cancel the request:"
            << true << true << 10;
        QTest::newRow("word search, enough") << SearchAll << 20 << 0 << 0 << false << 2 << 2 << true << ""
                                             << false << true << 20;
        QTest::newRow("free format, enough") << FreeFormat << 15 << 0 << 9 << false << 2 << 2 << true << ""
                                             << false << true << 15;
        // The word games leave out the requested line; widening gives 5 + 3 = 8, capped at 6.
        QTest::newRow("scrambled words, all words of the category")
            << Scrambled << 5 << 3 << 0 << false << 0 << 2 << true
            << "There are only 5 words that satisfy the selected options.\r\rPress 'O.K.' to use all words in "
               "this category\r(i.e. common/less common + learned/unlearned)\r\rPress 'Cancel' to cancel the "
               "request:"
            << true << true << 6;
        // Learned filter 0 with only unlearned words selects none; Cancel leaves the count at 6
        // and the call fails.
        QTest::newRow("codewords, learned only, cancel")
            << Codewords << 4 << 0 << 0 << false << 2 << 0 << false
            << "There are no words that satisfy the selected options.\r\rPress 'O.K.' to use all words in this "
               "category\r(i.e. common/less common + learned/unlearned)\r\rPress 'Cancel' to cancel the request:"
            << true << false << 6;
        // After widening, 4 words are accepted for a game that asks for 6.
        QTest::newRow("codewords, learned only, fewer words")
            << Codewords << 4 << 0 << 0 << false << 2 << 0 << true
            << "There are no words that satisfy the selected options.\r\rPress 'O.K.' to use all words in this "
               "category\r(i.e. common/less common + learned/unlearned)\r\rPress 'Cancel' to cancel the request:"
            << true << true << 4;
        // A game never offers to continue with fewer: 5 of 6 with both filters at 2 is refused.
        QTest::newRow("scrambled words, 5 of 6 refused")
            << Scrambled << 5 << 0 << 0 << false << 2 << 2 << true
            << "There are only 5 words that satisfy the selected options.\r\rRequest canceled" << false << false
            << 6;
        QTest::newRow("select letters, custom list of one word")
            << SelectLetters << 1 << 0 << 0 << true << 2 << 2 << true
            << "There is only 1 word that satisfies the selected options.\r\rRequest canceled" << false << false
            << 6;
        QTest::newRow("codewords, no words")
            << Codewords << 0 << 0 << 0 << false << 2 << 2 << true
            << "There are no words that satisfy the selected options.\r\rRequest canceled" << false << false << 6;
        // Match words need 16, so 15 is refused.
        QTest::newRow("match words need 16")
            << Match << 15 << 0 << 0 << false << 2 << 2 << true
            << "There are only 15 words that satisfy the selected options.\r\rRequest canceled" << false << false
            << 16;
        QTest::newRow("match words, 16") << Match << 16 << 0 << 0 << false << 2 << 2 << true << "" << false
                                         << true << 16;
        // 10 + 10 = 20 after widening, capped at 16.
        QTest::newRow("match words, all words of the category")
            << Match << 10 << 10 << 0 << false << 0 << 2 << true
            << "There are only 10 words that satisfy the selected options.\r\rPress 'O.K.' to use all words in "
               "this category\r(i.e. common/less common + learned/unlearned)\r\rPress 'Cancel' to cancel the "
               "request:"
            << true << true << 16;
    }
    void shortage() {
        QFETCH(Activity, activity);
        QFETCH(int, common);
        QFETCH(int, less);
        QFETCH(int, shortWords);
        QFETCH(bool, custom);
        QFETCH(int, commonFilter);
        QFETCH(int, learnedFilter);
        QFETCH(bool, answer);
        QFETCH(QString, message);
        QFETCH(bool, showCancel);
        QFETCH(bool, result);
        QFETCH(int, nWordsInTest);

        if (custom) {
            QStringList entries;
            // Custom entries are comma-separated fields; each gets a distinct word made of pal and
            // a letter counted from a.
            for (int k = 0; k < common; ++k) entries << QStringLiteral("word,m,pal%1,,N").arg(QChar('a' + k));
            AddCustomList(entries);
            SelectCategory(15, -1);
            Preferences::CustomListSelected = true;
        } else {
            AddWords(common, "pal", 0, 0, true, false);
            AddWords(less, "sol", 0, 0, false, false);
            AddWords(shortWords, "", 0, 0, true, false);
            // Three words of category 1 lie outside the selection and must never be counted.
            AddWords(3, "mar", 1, 0, true, false);  // another category
        }
        SetActivity(activity);
        Preferences::Common = commonFilter;
        Preferences::Learned = learnedFilter;
        // One queued answer for the one box with a choice that a row can show.
        log_.answers = {answer};

        QCOMPARE(TestData::GetTestDataInit(), result);

        if (message.isEmpty()) {
            QCOMPARE(log_.shown.size(), 0);
        } else {
            QCOMPARE(log_.shown, OnlyMessage(message, QString(), showCancel));
        }
        QCOMPARE(TestData::nWordsInTest, nWordsInTest);
        // GetTestDataInit sets the minimum length itself: 3 for the free format and 0 for every
        // other activity here.
        QCOMPARE(TestData::MinLength, activity == FreeFormat ? 3 : 0);
        // The filters are left as they were, even after O.K. widened the selection.
        QCOMPARE(Preferences::Common, commonFilter);
        QCOMPARE(Preferences::Learned, learnedFilter);
        // Whenever the request goes ahead, the list holds at least as many words as will be used.
        if (result) QVERIFY(TestData::nWordsInTest <= TestData::nWordsInList);
    }

    // Accepting all words when the category has none of the needed length,
    // or none at all in the sub-category: nothing could be built, and the
    // request is refused as when both filters were on all words.
    void allWordsStillNone_data() {
        QTest::addColumn<Activity>("activity");
        QTest::addColumn<int>("shortWords");  // common words of one letter in the sub-category
        QTest::addColumn<QString>("requested");
        QTest::addColumn<int>("nWordsInTest");
        const QString fifteen = QStringLiteral("You have requested 15 words in the puzzle.\r");
        QTest::newRow("free format, none long enough") << FreeFormat << 5 << fifteen << 15;
        QTest::newRow("free format, none") << FreeFormat << 0 << fifteen << 15;
        QTest::newRow("word search, none")
            << SearchAll << 0 << QStringLiteral("You have requested 20 words in the puzzle.\r") << 20;
        QTest::newRow("scrambled words") << Scrambled << 0 << QString() << 6;
        QTest::newRow("match words") << Match << 0 << QString() << 16;
        QTest::newRow("codewords") << Codewords << 0 << QString() << 6;
        QTest::newRow("select letters") << SelectLetters << 0 << QString() << 6;
    }
    void allWordsStillNone() {
        QFETCH(Activity, activity);
        QFETCH(int, shortWords);
        QFETCH(QString, requested);
        // Only the short words lie in the selected sub-category; the four in sub-category 1 and
        // the three in category 1 are beyond the reach of widening.
        AddWords(shortWords, "", 0, 0, true, false);
        AddWords(4, "sol", 0, 1, true, false);  // another sub-category
        AddWords(3, "mar", 1, 0, true, false);  // another category
        SetActivity(activity);
        Preferences::Common = 0;
        Preferences::Learned = 2;
        // O.K. to widening; the second box has no Cancel and takes no answer.
        log_.answers = {true};

        QVERIFY(!TestData::GetTestDataInit());

        // The second message repeats the count lines of the first and replaces the offer with
        // Request canceled.
        const QString none = requested + QStringLiteral("There are no words that satisfy the selected options.\r\r");
        const QList<Message> shown{
            {none + QStringLiteral("Press 'O.K.' to use all words in this category\r(i.e. common/less common + "
                                   "learned/unlearned)\r\rPress 'Cancel' to cancel the request:"),
             QString(), true},
            {none + QStringLiteral("Request canceled"), QString(), false}};
        QCOMPARE(log_.shown, shown);
        // The count stays at the number asked for, with nothing in the list.
        QTEST(TestData::nWordsInTest, "nWordsInTest");
        QCOMPARE(TestData::nWordsInList, 0);
        QCOMPARE(Preferences::Common, 0);
        QCOMPARE(Preferences::Learned, 2);
    }

    // One word of the whole category is enough to go on with.
    void allWordsFindOne() {
        // Common filter 0 leaves out the single less common word, so the first count is none; O.K.
        // widens, and one word is enough for Scrambled.
        AddWord("gato", 0, 0, false, false);  // less common
        SetActivity(Scrambled);
        Preferences::Common = 0;
        log_.answers = {true};
        QVERIFY(TestData::GetTestDataInit());
        QCOMPARE(log_.shown.size(), 1);
        QCOMPARE(TestData::nWordsInTest, 1);
    }

    // Accepting all words marks every word of the category of the needed
    // length, and only those.
    void allWordsSelection() {
        // Words are numbered in the order added; the trailing comments give each index.
        AddWords(2, "pal", 0, 0, true, true);    // 0, 1
        AddWords(2, "sol", 0, 0, false, false);  // 2, 3
        AddWord("yo", 0, 0, false, false);       // 4, too short
        AddWord("mar", 0, 1, false, false);      // 5, other sub-category
        SetActivity(FreeFormat);
        Preferences::Common = 0;
        Preferences::Learned = 0;
        log_.answers = {true};
        // Of six words only 0 to 3 are marked: yo is shorter than the free format's 3 letters and
        // mar lies in sub-category 1, while widening brings in the less common words 2 and 3
        // beside the learned common ones.
        QVERIFY(TestData::GetTestDataInit());
        QCOMPARE(Marked(), (QList<int>{0, 1, 2, 3}));
        QCOMPARE(TestData::nWordsInTest, 4);
    }

    // A custom list of words that can be typed into a crossword's cells
    // and of words that cannot: the free-format crossword counts only the
    // first, in its count sentence and in its choice; the word search counts
    // them all.
    void crosswordCountsTypeableWords_data() {
        QTest::addColumn<Activity>("activity");
        QTest::addColumn<int>("typeable");
        QTest::addColumn<QString>("message");  // empty: no message box
        QTest::addColumn<bool>("showCancel");
        QTest::addColumn<bool>("result");
        QTest::addColumn<int>("nWordsInTest");
        // 9 typeable words of the 15 asked for give the continue offer; 5 are refused, since a
        // custom list is never widened.
        QTest::newRow("free format, fewer")
            << FreeFormat << 9 << kContinue << true << true << 9;
        QTest::newRow("free format, too few")
            << FreeFormat << 5
            << "You have requested 15 words in the puzzle.\rThere are only 5 words that satisfy the selected "
               "options.\r\rRequest canceled"
            << false << false << 15;
        QTest::newRow("free format, enough") << FreeFormat << 15 << "" << false << true << 15;
        QTest::newRow("word search, every word")
            << SearchAll << 9
            << "You have requested 20 words in the puzzle.\rThere are only 17 words that satisfy the selected "
               "options.\r\rPress 'O.K.' to continue with 17 words.\rPress 'Cancel' to cancel the request:"
            << true << true << 17;
    }
    void crosswordCountsTypeableWords() {
        QFETCH(Activity, activity);
        QFETCH(int, typeable);
        QFETCH(QString, message);
        QFETCH(bool, showCancel);
        QFETCH(bool, result);
        QFETCH(int, nWordsInTest);
        // The eight fixed entries have Spanish forms with digits, dots, hyphens, apostrophes,
        // slashes or inverted marks; the counts below expect the free format to leave every one of
        // them out.
        QStringList entries{QStringLiteral("mister,m,sr.,,N"),
                            QStringLiteral("noughts and crosses,m,3 en raya,,N"),
                            QStringLiteral("email,m,e-mail,,N"),
                            QStringLiteral("rock and roll,m,rock'n'roll,,N"),
                            QStringLiteral("how are you,,¿cómo estás?,,N"),
                            QStringLiteral("he or she,,él/ella,,N"),
                            QStringLiteral("day and night,,24 horas,,N"),
                            QStringLiteral("usa,,ee. uu.,,N")};
        // The typeable words niño a, niño b and so on go first, ahead of the fixed entries.
        for (int k = 0; k < typeable; ++k)
            entries.insert(k, QStringLiteral("word,m,niño %1,,N").arg(QChar('a' + k)));
        AddCustomList(entries);
        SelectCategory(15, -1);
        Preferences::CustomListSelected = true;
        SetActivity(activity);
        log_.answers = {true};

        QCOMPARE(TestData::GetTestDataInit(), result);

        if (message.isEmpty()) {
            QCOMPARE(log_.shown.size(), 0);
        } else {
            QCOMPARE(log_.shown, OnlyMessage(message, QString(), showCancel));
        }
        QCOMPARE(TestData::nWordsInTest, nWordsInTest);
        if (activity == FreeFormat) {
            // Only the typeable words are in the free-format list, and each marked word must pass
            // IsGridAnswer on its spaceless form; the word search row instead counts 9 + 8 = 17.
            QCOMPARE(TestData::nWordsInList, typeable);
            for (int w : Marked())
                QVERIFY2(XWords::IsGridAnswer(Words::SpanishNoSpace[w]), qPrintable(Words::Spanish[w]));
        }
    }

    // The standard crossword takes its candidates from every word, whatever
    // the selection.
    void standardCrosswordNoMessage() {
        // Both words lie in category 0 while category 1 is selected, so a count taken from the
        // selection would find none.
        AddWord("perro", 0, 0, true, false);
        AddWord("gato", 0, 0, true, false);
        SelectCategory(1, -1);
        SetActivity(Standard);
        TestData::nWordsInTest = 7;
        TestData::MinLength = 3;
        // No message, and the count of 7 is untouched; MinLength drops from 3 to 0.
        QVERIFY(TestData::GetTestDataInit());
        QCOMPARE(log_.shown.size(), 0);
        QCOMPARE(TestData::nWordsInTest, 7);
        QCOMPARE(TestData::MinLength, 0);
        // The candidate lists by length hold one word each: perro at 5 and gato at 4.
        QCOMPARE(XWords::nInList[5], 1);
        QCOMPARE(XWords::nInList[4], 1);
    }
};

QTEST_GUILESS_MAIN(ShortageMessagesTest)
#include "test_shortage_messages.moc"
