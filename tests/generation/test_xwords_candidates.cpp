/*
 * Checks how XWords::FillXWordList turns the word store into one candidate list per answer length,
 * and how XWords::MatchChars draws a free candidate from such a list. The helpers below put words
 * straight into Words, the lists are built, and the tests read XWordListSpanish, XWordListEnglish
 * and XWordList (word number and UsedStep) back, with Find locating an answer by its exact text.
 * The MatchChars tests fill lists through CrosswordFixture instead, set letter constraints in
 * PosnsToMatch and CharsToMatch, seed Preferences::RndNum, and mark candidates taken by giving
 * UsedStep a step number. init resets everything before each test, so no state passes from one
 * test to the next.
 */
#include "TestSupport.h"
#include "CrosswordFixture.h"
#include "generation/XWords.h"
#include "store/Preferences.h"
#include "store/Words.h"

#include <QtTest>

namespace {

// A built-in word; "0" in the common field marks it common.
int AddBuiltIn(const QString& english, const QString& spanish, const QString& englishPlural = QString(),
               const QString& spanishPlural = QString(), bool common = true) {
    // The new word takes the next free number, so nWords read before adding it is its index.
    const int w = Words::nWords;
    Words::AddWord(QStringLiteral("D,,M,%1,%2,%3,%4,1,1,%5,1")
                       .arg(english, spanish, englishPlural, spanishPlural,
                            common ? QStringLiteral("0") : QString()));
    // Raising nFixedWords after each addition keeps every word made here below the built-in split,
    // so the common filter applies to it; words added later by AddCustom stay past the split and
    // are never filtered.
    Words::nFixedWords = Words::nWords;
    return w;
}

int AddCustom(const QString& english, const QString& spanish) {
    const int w = Words::nWords;
    // The plural fields are left empty, so a custom word gives at most its singular answer, as
    // commonFilter checks.
    Words::AddCustomWord(QStringLiteral("%1,,%2,,N").arg(english, spanish), 15);
    return w;
}

// Index of `answer` in its list, -1 when absent.
int Find(const QString& answer) {
    // The length is the UTF-16 count, so "té" is looked for in list 2, which lengthBounds expects
    // to be empty.
    const int n = static_cast<int>(answer.size());
    // Lengths past MaxAnswerLen have no list, so they return -1 before any array is indexed.
    if (n > XWords::MaxAnswerLen) return -1;
    // The compare is exact and case-sensitive, so only the stored spelling is found: "Perro" would
    // not match a kept "perro".
    for (int i = 0; i < XWords::nInList[n]; ++i)
        if (XWords::XWordListSpanish[n][i] == answer) return i;
    return -1;
}

// A distinct 5-letter answer for number k.
QString Word5(int k) {
    // Writes k in base 26 as four letters, lowest digit first, after a fixed q: k = 0 gives qaaaa,
    // k = 1 gives qbaaa, k = 27 gives qbbaa. Every k below 26^4 = 456976 gives a different answer,
    // far more than the 602 used here.
    QString s = QStringLiteral("q");
    for (int p = 0; p < 4; ++p) {
        s += QChar(u'a' + k % 26);
        k /= 26;
    }
    return s;
}

}  // namespace

class XWordsCandidatesTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        TestSupport::ResetAll(TestSupport::Vocabulary::Empty);
        // Filter 2 lets common and less common built-in words through, so tests that do not set it
        // see every word.
        Preferences::Common = 2;
    }

    void spacesRemovedAndClueText() {
        const int w = AddBuiltIn(QStringLiteral("peacock"), QStringLiteral("pavo real"),
                                 QStringLiteral("peacocks"), QStringLiteral("pavos reales"));
        // "pavo real" is listed without its blank as an 8-letter answer, and its clue gives the
        // word lengths 4 and 4.
        XWords::FillXWordList();
        const int i = Find(QStringLiteral("pavoreal"));
        QVERIFY(i >= 0);
        QCOMPARE(XWords::XWordListEnglish[8][i], QStringLiteral("peacock (4,4)"));
        QCOMPARE(XWords::XWordList[8][i].WordIdx, w);
        // UsedStep -1 marks a candidate that no fill step has taken.
        QCOMPARE(XWords::XWordList[8][i].UsedStep, -1);
        // The plural forms its own candidate in list 11, with the same word number as the
        // singular.
        const int p = Find(QStringLiteral("pavosreales"));
        QVERIFY(p >= 0);
        QCOMPARE(XWords::XWordListEnglish[11][p], QStringLiteral("peacocks (5,6)"));
        QCOMPARE(XWords::XWordList[11][p].WordIdx, w);
        // Entries past the last candidate are empty.
        QCOMPARE(XWords::XWordList[8][1].WordIdx, -1);
        QCOMPARE(XWords::XWordList[8][1].UsedStep, -1);
        QVERIFY(XWords::XWordListSpanish[8][1].isEmpty());
        // Lists 0 to 2 stay empty, since answers shorter than 3 letters are never listed.
        for (int n = 0; n <= 2; ++n) QCOMPARE(XWords::nInList[n], 0);
    }

    void lengthBounds() {
        AddBuiltIn(QStringLiteral("tea"), QStringLiteral("té"), QStringLiteral("teas"), QStringLiteral("tés"));
        AddBuiltIn(QStringLiteral("electrician"), QStringLiteral("electricista"), QStringLiteral("electricians"),
                   QStringLiteral("electricistas"));
        // A word with no plural adds only its singular, so list 3 ends up holding just tés and
        // mar.
        AddBuiltIn(QStringLiteral("sea"), QStringLiteral("mar"));
        // abcdefghijk marks the upper bound: 11 letters are listed, while the 12 and 13 of
        // electricista and electricistas are not.
        AddBuiltIn(QStringLiteral("eleven"), QStringLiteral("abcdefghijk"));
        XWords::FillXWordList();
        QCOMPARE(Find(QStringLiteral("té")), -1);
        // tés is kept although té is dropped, and its clue counts the 3 letters of the plural.
        QCOMPARE(XWords::XWordListEnglish[3][Find(QStringLiteral("tés"))], QStringLiteral("teas (3)"));
        QCOMPARE(Find(QStringLiteral("electricista")), -1);
        QVERIFY(Find(QStringLiteral("mar")) >= 0);
        QVERIFY(Find(QStringLiteral("abcdefghijk")) >= 0);
        QCOMPARE(XWords::nInList[3], 2);
        QCOMPARE(XWords::nInList[11], 1);
    }

    void commonFilter_data() {
        QTest::addColumn<int>("filter");
        QTest::addColumn<bool>("common");
        QTest::addColumn<bool>("lessCommon");
        // Filter 0 keeps only common built-in words, 1 keeps only the others, and 2 keeps both.
        QTest::newRow("common only") << 0 << true << false;
        QTest::newRow("less common only") << 1 << false << true;
        QTest::newRow("all") << 2 << true << true;
    }

    void commonFilter() {
        QFETCH(int, filter);
        QFETCH(bool, common);
        QFETCH(bool, lessCommon);
        AddBuiltIn(QStringLiteral("house"), QStringLiteral("casa"), QString(), QString(), true);
        AddBuiltIn(QStringLiteral("hovel"), QStringLiteral("choza"), QString(), QString(), false);
        AddCustom(QStringLiteral("kite"), QStringLiteral("cometa"));
        Preferences::Common = filter;
        XWords::FillXWordList();
        QCOMPARE(Find(QStringLiteral("casa")) >= 0, common);
        QCOMPARE(Find(QStringLiteral("choza")) >= 0, lessCommon);
        QVERIFY(Find(QStringLiteral("cometa")) >= 0);  // custom words always
        // Six letters hold cometa alone: casa and choza have other lengths, and the custom word
        // adds no plural.
        QCOMPARE(XWords::nInList[6], 1);               // and without a plural
    }

    void repeatsKeepTheLowerWordNumber() {
        const int first = AddBuiltIn(QStringLiteral("dog"), QStringLiteral("perro"));
        AddBuiltIn(QStringLiteral("hound"), QStringLiteral("Perro"));           // same answer
        const int third = AddBuiltIn(QStringLiteral("cat"), QStringLiteral("gatos"));
        AddBuiltIn(QStringLiteral("cat"), QStringLiteral("mozos"));             // same clue "cat (5)"
        const int fifth = AddBuiltIn(QStringLiteral("sheep"), QStringLiteral("oveja"), QStringLiteral("sheep"),
                                     QStringLiteral("oveja"));                  // plural = singular
        // Repeats are found ignoring case, and the first of two equal answers or clues keeps the
        // place. So Perro and mozos are dropped, and the sheep plural, equal to its singular, adds
        // nothing: 3 candidates in list 5.
        XWords::FillXWordList();
        QCOMPARE(XWords::nInList[5], 3);
        QCOMPARE(XWords::XWordList[5][Find(QStringLiteral("perro"))].WordIdx, first);
        QCOMPARE(XWords::XWordList[5][Find(QStringLiteral("gatos"))].WordIdx, third);
        QCOMPARE(Find(QStringLiteral("mozos")), -1);
        QCOMPARE(XWords::XWordList[5][Find(QStringLiteral("oveja"))].WordIdx, fifth);
    }

    // An answer goes into the lists only when every one of its characters
    // can be typed into a cell; any other is left out, as a too long one is.
    // Accented letters and the blanks between words are kept.
    void onlyTypeableAnswersListed_data() {
        QTest::addColumn<QString>("spanish");
        QTest::addColumn<bool>("listed");
        QTest::newRow("abbreviation") << QStringLiteral("sr.") << false;
        QTest::newRow("digit") << QStringLiteral("3 en raya") << false;
        QTest::newRow("digits") << QStringLiteral("24 horas") << false;
        QTest::newRow("hyphen") << QStringLiteral("e-mail") << false;
        QTest::newRow("apostrophes") << QStringLiteral("rock'n'roll") << false;
        QTest::newRow("question marks") << QStringLiteral("¿cómo estás?") << false;
        QTest::newRow("exclamation marks") << QStringLiteral("¡hola!") << false;
        QTest::newRow("slash") << QStringLiteral("él/ella") << false;
        QTest::newRow("full stops and a blank") << QStringLiteral("ee. uu.") << false;
        QTest::newRow("other accents") << QStringLiteral("ça va") << false;
        QTest::newRow("grave accent") << QStringLiteral("voilà") << false;
        QTest::newRow("accent on e") << QStringLiteral("él mismo") << true;
        QTest::newRow("tilde") << QStringLiteral("niño") << true;
        QTest::newRow("diaeresis") << QStringLiteral("pingüino") << true;
        QTest::newRow("every accented letter") << QStringLiteral("áéíóúñü") << true;
        QTest::newRow("two words") << QStringLiteral("pavo real") << true;
        QTest::newRow("three words") << QStringLiteral("de vez en") << true;
    }
    void onlyTypeableAnswersListed() {
        QFETCH(QString, spanish);
        QFETCH(bool, listed);
        const int w = AddCustom(QStringLiteral("word"), spanish);
        XWords::FillXWordList();
        // The answer is read from SpanishNoSpace, so the blanks in the two- and three-word rows
        // are not counted in its length.
        const QString answer = Words::SpanishNoSpace[w];
        // Every row's answer is within the length bounds, so an answer that is missing was left
        // out for its characters, not for its length.
        QVERIFY(answer.size() >= 3 && answer.size() <= XWords::MaxAnswerLen);
        QCOMPARE(Find(answer) >= 0, listed);
        int candidates = 0;
        for (int n : XWords::nInList) candidates += n;
        // The word added is the only one in the store, so the total is 1 when it is listed and 0
        // otherwise.
        QCOMPARE(candidates, listed ? 1 : 0);
    }

    // A word left out takes nothing from the lists: the next word with the
    // same clue text is listed, and a full list is full of typeable answers.
    void untypeableAnswerTakesNoPlace() {
        // e-mail and correo share the clue email (6); if e-mail were listed, correo would be
        // dropped as a repeated clue.
        AddCustom(QStringLiteral("email"), QStringLiteral("e-mail"));
        const int correo = AddCustom(QStringLiteral("email"), QStringLiteral("correo"));
        // Five untypeable 5-letter answers come before the 600 typeable ones. If they took places,
        // the cap would cut Word5(595) to Word5(599) and the checks below would fail.
        for (int k = 0; k < 5; ++k) AddCustom(QStringLiteral("x%1").arg(k), QStringLiteral("q-%1ab").arg(k));
        for (int k = 0; k < 600; ++k) AddCustom(QStringLiteral("w%1").arg(k), Word5(k));
        XWords::FillXWordList();
        const int i = Find(QStringLiteral("correo"));
        QVERIFY(i >= 0);
        QCOMPARE(XWords::XWordListEnglish[6][i], QStringLiteral("email (6)"));
        QCOMPARE(XWords::XWordList[6][i].WordIdx, correo);
        QCOMPARE(XWords::nInList[6], 1);
        QCOMPARE(XWords::nInList[5], 600);
        QCOMPARE(XWords::XWordListSpanish[5][599], Word5(599));
    }

    void listHoldsAtMost600() {
        // 602 distinct answers go to a list that holds 600: the first 600 are kept in order and
        // the last two are dropped.
        for (int k = 0; k < 602; ++k) AddCustom(QStringLiteral("w%1").arg(k), Word5(k));
        XWords::FillXWordList();
        QCOMPARE(XWords::nInList[5], 600);
        QCOMPARE(XWords::XWordListSpanish[5][599], Word5(599));
        // Slot 600 exists and stays empty, so each length's arrays reach past the cap.
        QVERIFY(XWords::XWordListSpanish[5][600].isEmpty());
        QCOMPARE(XWords::XWordList[5][600].WordIdx, -1);
    }

    void matchWithoutConstraintsWraps_data() {
        QTest::addColumn<int>("seed");
        for (int seed = 1; seed <= 12; ++seed) QTest::addRow("seed %d", seed) << seed;
    }

    void matchWithoutConstraintsWraps() {
        QFETCH(int, seed);
        CrosswordFixture::ClearLists();
        for (int k = 0; k < 5; ++k) CrosswordFixture::AddCandidate(Word5(k));
        // Taking indices 3 and 4 leaves 0 to 2 free.
        XWords::XWordList[5][3].UsedStep = 2;
        XWords::XWordList[5][4].UsedStep = 1;
        // A separate generator with the same seed gives the start MatchChars draws with one
        // InRange(1, 5) call.
        Preferences::Random expected;
        expected.Seed(seed);
        // Start 1 or 2 is free and is returned. From 3 or 4 the scan meets only taken entries, and
        // from 5 it is past the end, so it wraps to 0.
        const int start = expected.InRange(1, 5);
        // From the start upward, then from 0: the first free index.
        const int want = start <= 2 ? start : 0;
        Preferences::RndNum.Seed(seed);
        QCOMPARE(XWords::MatchChars(5, 0), want);
    }

    void matchChecksEveryConstraint_data() {
        QTest::addColumn<QStringList>("letters");  // "position:letter"
        QTest::addColumn<QString>("answer");       // the only fit, or "" for none
        QTest::newRow("none") << QStringList() << QStringLiteral("casas");
        // Positions are 1-based: 2:o asks for o as the second letter, which only cosas has.
        QTest::newRow("one letter") << QStringList{QStringLiteral("2:o")} << QStringLiteral("cosas");
        QTest::newRow("case ignored") << QStringList{QStringLiteral("1:M"), QStringLiteral("5:S")}
                                      << QStringLiteral("mesas");
        // mesas fits m and e, but its fifth letter is s, so no candidate meets all three
        // constraints.
        QTest::newRow("all but one fit") << QStringList{QStringLiteral("1:m"), QStringLiteral("2:e"),
                                                        QStringLiteral("5:a")}
                                         << QString();
        // An accented letter does not match its plain one, so á at position 2 fits none.
        QTest::newRow("accent differs") << QStringList{QStringLiteral("2:á")} << QString();
    }

    void matchChecksEveryConstraint() {
        QFETCH(QStringList, letters);
        QFETCH(QString, answer);
        CrosswordFixture::ClearLists();
        CrosswordFixture::AddCandidate(QStringLiteral("casas"));
        CrosswordFixture::AddCandidate(QStringLiteral("cosas"));
        CrosswordFixture::AddCandidate(QStringLiteral("mesas"));
        // "casas" is the only free one when no letter is asked for.
        if (letters.isEmpty()) {
            // With cosas and mesas taken, casas is the only free candidate; otherwise any free one
            // could come up.
            XWords::XWordList[5][1].UsedStep = 1;
            XWords::XWordList[5][2].UsedStep = 1;
        }
        // Constraint slots start at 1 and run up to the count passed as the second argument of
        // MatchChars.
        for (int m = 1; m <= letters.size(); ++m) {
            XWords::PosnsToMatch[m] = letters.at(m - 1).section(QLatin1Char(':'), 0, 0).toInt();
            XWords::CharsToMatch[m] = letters.at(m - 1).section(QLatin1Char(':'), 1);
        }
        // Six seeds start the scan at different places. With a single fitting candidate, the
        // result must not depend on the start.
        for (int seed = 1; seed <= 6; ++seed) {
            Preferences::RndNum.Seed(seed);
            const int i = XWords::MatchChars(5, static_cast<int>(letters.size()));
            QCOMPARE(i < 0 ? QString() : XWords::XWordListSpanish[5][i], answer);
        }
    }

    void matchSkipsTakenCandidates() {
        CrosswordFixture::ClearLists();
        CrosswordFixture::AddCandidate(QStringLiteral("sol"));
        CrosswordFixture::AddCandidate(QStringLiteral("sal"));
        // A step number in UsedStep marks the candidate as taken; here sol is held by step 4.
        XWords::XWordList[3][0].UsedStep = 4;
        Preferences::RndNum.Seed(3);
        QCOMPARE(XWords::MatchChars(3, 0), 1);
        XWords::XWordList[3][1].UsedStep = 5;
        // With both taken, the scan goes round the whole list and returns -1.
        QCOMPARE(XWords::MatchChars(3, 0), -1);
    }

    void emptyListDrawsNothing() {
        CrosswordFixture::ClearLists();
        Preferences::RndNum.Seed(9);
        // The copy shows whether MatchChars drew a number: if it did not, both give the same next
        // value.
        Preferences::Random copy = Preferences::RndNum;
        // An empty list returns -1 before any start is drawn, so the random sequence is left as it
        // was.
        QCOMPARE(XWords::MatchChars(7, 0), -1);
        QCOMPARE(Preferences::RndNum.InRange(1, 1000000), copy.InRange(1, 1000000));
    }
};

QTEST_APPLESS_MAIN(XWordsCandidatesTest)
#include "test_xwords_candidates.moc"
