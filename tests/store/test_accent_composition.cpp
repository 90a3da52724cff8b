// The composition pass and the key filter of the fields that take Spanish.

#include "store/AccentComposition.h"

#include <QtTest>

using AccentComposition::AcceptsKey;
using AccentComposition::Compose;

namespace {

// What a field does with one typed key: insert it at the caret, then run the
// pass and write back what it changed.
void TypeKey(QString& text, int& caret, QChar key) {
    // The key goes in before the pass runs, so Compose sees the caret just past it, as a field
    // does after a key press.
    text.insert(caret, key);
    ++caret;
    const auto c = Compose(text, caret);
    // Text and caret are written back only when the pass reports a change.
    if (c.Changed) {
        text = c.Text;
        caret = c.Caret;
    }
}

}  // namespace

// Table-driven tests of Compose, AcceptsKey, SameAnswer and AnswerCharacters, each a plain
// function call on strings.
class AccentCompositionTest : public QObject {
    Q_OBJECT

private slots:
    // One pass over a text and caret, as a paste or a typed key leaves them.
    void onePass_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("caret");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<int>("expectedCaret");

        // A mark before a vowel or n merges into one accented letter, and the caret moves back one
        // for each merged pair before it: caret 3 after x'a becomes 2.
        QTest::newRow("apostrophe a") << "x'a" << 3 << QStringLiteral("xá") << 2;
        QTest::newRow("apostrophe e") << "'e" << 2 << QStringLiteral("é") << 1;
        QTest::newRow("apostrophe i") << "'i" << 2 << QStringLiteral("í") << 1;
        QTest::newRow("apostrophe o") << "'o" << 2 << QStringLiteral("ó") << 1;
        QTest::newRow("apostrophe u") << "'u" << 2 << QStringLiteral("ú") << 1;
        QTest::newRow("apostrophe n") << "ni'no" << 4 << QStringLiteral("niño") << 3;
        // The double quote merges only with u; before a, as an unchanged row shows, it stays as
        // typed.
        QTest::newRow("quote u") << "pinq\"uino" << 6 << QStringLiteral("pinqüino") << 5;
        QTest::newRow("capital after the mark gives the small letter") << "'A" << 2
                                                                       << QStringLiteral("á") << 1;
        QTest::newRow("quote capital U") << "\"U" << 2 << QStringLiteral("ü") << 1;
        // Pairs are read left to right and a merged letter starts no new pair, so the first
        // apostrophe is left as it is.
        QTest::newRow("two marks: only the second merges") << "''e" << 3 << QStringLiteral("'é")
                                                           << 2;
        QTest::newRow("paste composes every pair") << "'a'e" << 4 << QStringLiteral("áé") << 2;
        // The expected caret is -2 here; onePass clamps every expected caret at 0 before
        // comparing.
        QTest::newRow("caret before a merged pair moves too") << "'a'e" << 0
                                                              << QStringLiteral("áé") << -2;
        QTest::newRow("mark typed in front of a letter") << "x'a" << 2 << QStringLiteral("xá")
                                                        << 1;
        // The caret sat before the blank and ends after it: 3 rather than the 2 the merge alone
        // would give.
        QTest::newRow("blank after the caret is stepped over") << "x'a y" << 3
                                                               << QStringLiteral("xá y") << 3;
        // A run of blanks shrinks to one, and the caret lands just after the blank that is kept,
        // whichever side of the old blank the new one was typed.
        QTest::newRow("blank typed before a blank") << "ab  cd" << 3 << "ab cd" << 3;
        QTest::newRow("blank typed after a blank") << "ab  cd" << 4 << "ab cd" << 3;
        QTest::newRow("run of blanks") << "a    b" << 6 << "a b" << 3;
        // A leading blank is dropped, even when it is the whole text; a trailing one is kept, as
        // the unchanged rows show.
        QTest::newRow("blank into an empty field") << " " << 1 << "" << 0;
        QTest::newRow("leading blank before a word") << " casa" << 1 << "casa" << 0;
        // An out-of-range caret is first brought into the text and then moved for merges: 9 is
        // taken as the end, 2, and becomes 1; -4 is taken as 0.
        QTest::newRow("caret past the end") << "'a" << 9 << QStringLiteral("á") << 1;
        QTest::newRow("caret before the start") << "x'a" << -4 << QStringLiteral("xá") << 0;
        // Line breaks and tabs turn into blanks, and the CR LF pair ends as a single blank, so
        // five characters with caret 5 end as four with caret 4.
        QTest::newRow("pasted line break") << "casa\ngrande" << 11 << "casa grande" << 11;
        QTest::newRow("pasted tab and line end") << "a\tb\r\n" << 5 << "a b " << 4;
        QTest::newRow("composed letter starts no pair") << QStringLiteral("\"ü'") << 3
                                                        << QStringLiteral("\"ü'") << 3;
    }
    void onePass() {
        QFETCH(QString, text);
        QFETCH(int, caret);
        QFETCH(QString, expected);
        QFETCH(int, expectedCaret);
        const auto c = Compose(text, caret);
        QCOMPARE(c.Text, expected);
        // Changed must be true exactly when the text differs.
        QCOMPARE(c.Changed, expected != text);
        // A caret the pass moved below 0 stops at the start.
        QCOMPARE(c.Caret, std::max(expectedCaret, 0));
    }

    // Texts the pass leaves alone: nothing changed, caret untouched.
    void unchanged_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("caret");
        QTest::newRow("plain word") << "casa" << 2;
        QTest::newRow("apostrophe b") << "'b" << 2;
        QTest::newRow("quote a") << "\"a" << 2;
        QTest::newRow("trailing mark") << "cas'" << 4;
        QTest::newRow("trailing blank") << "casa " << 5;
        QTest::newRow("inner blank") << "pavo real" << 4;
        QTest::newRow("accented letters") << QStringLiteral("áéíóúñü") << 7;
        QTest::newRow("empty") << "" << 0;
        // With nothing to change, even an out-of-range caret comes back as given; the onePass rows
        // show a caret brought into range only when the text also changes.
        QTest::newRow("caret out of range stays as given") << "casa" << 17;
    }
    void unchanged() {
        QFETCH(QString, text);
        QFETCH(int, caret);
        const auto c = Compose(text, caret);
        QVERIFY(!c.Changed);
        QCOMPARE(c.Text, text);
        QCOMPARE(c.Caret, caret);
    }

    // Key by key, as a user types: the caret ends where the next key goes.
    void typing_data() {
        QTest::addColumn<QString>("start");
        QTest::addColumn<int>("startCaret");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<int>("expectedCaret");
        // Typing x, apostrophe, a merges on the last key, leaving the caret right after the
        // accented letter.
        QTest::newRow("x ' a") << "" << 0 << "x'a" << QStringLiteral("xá") << 2;
        QTest::newRow("two apostrophes then e") << "" << 0 << "''e" << QStringLiteral("'é") << 2;
        QTest::newRow("apostrophe u, quote u") << "" << 0 << "'u\"u" << QStringLiteral("úü") << 2;
        QTest::newRow("a into x' y after the mark") << "x' y" << 2 << "a" << QStringLiteral("xá y")
                                                    << 3;
        // The typed blank joins the one already there, and in both rows the caret ends just after
        // the single blank, at 3.
        QTest::newRow("blank before the blank") << "ab cd" << 2 << " " << "ab cd" << 3;
        QTest::newRow("blank after the blank") << "ab cd" << 3 << " " << "ab cd" << 3;
        // A mark typed just before a vowel merges with the letter after the caret, and the caret
        // stays after the new letter.
        QTest::newRow("apostrophe in front of an a") << "xa" << 1 << "'" << QStringLiteral("xá")
                                                     << 1;
        QTest::newRow("senor") << "" << 0 << "se'nor" << QStringLiteral("señor") << 5;
        // The second blank is folded away as it is typed, so ten keys leave nine characters.
        QTest::newRow("two words") << "" << 0 << "pavo  real" << "pavo real" << 9;
    }
    void typing() {
        QFETCH(QString, start);
        QFETCH(int, startCaret);
        QFETCH(QString, keys);
        QFETCH(QString, expected);
        QFETCH(int, expectedCaret);
        QString text = start;
        int caret = startCaret;
        for (const QChar key : keys) TypeKey(text, caret, key);
        QCOMPARE(text, expected);
        QCOMPARE(caret, expectedCaret);
    }

    // A second pass over any result finds nothing more to do.
    void secondPassChangesNothing_data() {
        QTest::addColumn<QString>("text");
        QTest::newRow("marks and blanks") << "'a  ''e \"u 'b";
        QTest::newRow("leading blank") << " x'a";
        QTest::newRow("trailing marks") << "a' \"";
    }
    void secondPassChangesNothing() {
        QFETCH(QString, text);
        // The first pass runs with the caret at the end, as after a paste; the second pass must
        // report no change and return the caret it was given.
        const auto first = Compose(text, int(text.size()));
        const auto second = Compose(first.Text, first.Caret);
        QVERIFY(!second.Changed);
        QCOMPARE(second.Caret, first.Caret);
    }

    void keyFilter_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("accepted");
        // Accepted: plain letters of both cases, the two marks, the blank, the seven small Spanish
        // letters, three dead-key marks, and the control codes for backspace, tab, return, left,
        // right and delete.
        QTest::newRow("a") << "a" << true;
        QTest::newRow("z") << "z" << true;
        QTest::newRow("A") << "A" << true;
        QTest::newRow("Z") << "Z" << true;
        QTest::newRow("apostrophe") << "'" << true;
        QTest::newRow("double quote") << "\"" << true;
        QTest::newRow("blank") << " " << true;
        for (const char16_t ch : {u'\u00E1', u'\u00E9', u'\u00ED', u'\u00F3', u'\u00FA', u'\u00F1',
                                  u'\u00FC'})
            QTest::newRow(qPrintable(QStringLiteral("typed %1").arg(QChar(ch)))) << QString(QChar(ch))
                                                                               << true;
        QTest::newRow("dead acute") << QString(QChar(0x00B4)) << true;
        QTest::newRow("dead tilde") << QString(QChar(0x02DC)) << true;
        QTest::newRow("dead diaeresis") << QString(QChar(0x00A8)) << true;
        QTest::newRow("backspace") << QString(QChar(8)) << true;
        QTest::newRow("tab") << QString(QChar(9)) << true;
        QTest::newRow("return") << QString(QChar(13)) << true;
        QTest::newRow("left") << QString(QChar(28)) << true;
        QTest::newRow("right") << QString(QChar(29)) << true;
        QTest::newRow("delete") << QString(QChar(127)) << true;

        // Refused: digits, other punctuation, codes 30, 31, 3 and 27, empty or longer keys,
        // capital accented letters and accents that Spanish does not use.
        QTest::newRow("digit") << "5" << false;
        QTest::newRow("hyphen") << "-" << false;
        QTest::newRow("slash") << "/" << false;
        QTest::newRow("up") << QString(QChar(30)) << false;
        QTest::newRow("down") << QString(QChar(31)) << false;
        QTest::newRow("keypad enter") << QString(QChar(3)) << false;
        QTest::newRow("escape") << QString(QChar(27)) << false;
        QTest::newRow("no text") << "" << false;
        QTest::newRow("two characters") << "ab" << false;
        QTest::newRow("capital A acute") << QStringLiteral("Á") << false;
        QTest::newRow("a grave") << QStringLiteral("à") << false;
        QTest::newRow("a tilde") << QStringLiteral("ã") << false;
        QTest::newRow("backquote") << "`" << false;
        QTest::newRow("bracket") << "[" << false;
        QTest::newRow("brace") << "{" << false;
    }
    void keyFilter() {
        QFETCH(QString, key);
        QFETCH(bool, accepted);
        QCOMPARE(AcceptsKey(key), accepted);
    }

    void keyFilterTakesAFieldsOwnCharacters() {
        // The second argument adds a field's own characters to those accepted; anything outside
        // both sets is still refused.
        QVERIFY(AcceptsKey("/", "/."));
        QVERIFY(AcceptsKey(".", "/."));
        QVERIFY(!AcceptsKey("-", "/."));
        QVERIFY(AcceptsKey("a", "/."));
    }

    // A typed answer meets a stored one as the field would hold it typed:
    // blanks at either end and runs of blanks do not count, marks merge, case
    // does not count, accents do.
    void sameAnswer_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("same");
        QTest::newRow("two blanks stored") << "perro grande" << "perro  grande" << true;
        QTest::newRow("blanks around stored") << "perro grande" << " perro grande " << true;
        QTest::newRow("blanks around typed") << "  perro grande " << "perro grande" << true;
        // A tab in the stored answer counts as a blank, while leaving out a blank inside the
        // phrase, as in perrogrande, makes a different answer.
        QTest::newRow("tab stored") << "perro grande" << "perro\tgrande" << true;
        QTest::newRow("case") << "Sr." << "sr." << true;
        QTest::newRow("mark stored") << QStringLiteral("l\u00E1") << "l'a" << true;
        QTest::newRow("accent counts") << "esta" << QStringLiteral("est\u00E1") << false;
        QTest::newRow("blank inside counts") << "perrogrande" << "perro grande" << false;
        QTest::newRow("different") << "sra." << "sr." << false;
        // An empty typed answer matches a stored one that is only a blank.
        QTest::newRow("both empty") << "" << " " << true;
    }
    void sameAnswer() {
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        QFETCH(bool, same);
        QCOMPARE(AccentComposition::SameAnswer(typed, stored), same);
    }

    void answerCharactersAreThoseTheFilterRefuses() {
        // The result holds, in first-seen order and without repeats, each answer character the
        // filter would refuse. These are the full stop from sr., the inverted and plain question
        // marks, the digit 3 and the slash. The accented e and the tab are accepted and left out,
        // and the second full stop is a repeat.
        const QString extra = AccentComposition::AnswerCharacters(
            {QStringLiteral("sr."), QStringLiteral("\u00BFqu\u00E9?"), QStringLiteral("3 en raya"),
             QStringLiteral("a/b."), QStringLiteral("x\ty")});
        QCOMPARE(extra, QStringLiteral(".\u00BF?3/"));
        // Each collected character is then accepted once it is passed as the field's own
        // characters.
        for (const QChar ch : extra) QVERIFY(AcceptsKey(QString(ch), extra));
    }
};

// The tests need no application object, so the appless main is used.
QTEST_APPLESS_MAIN(AccentCompositionTest)
#include "test_accent_composition.moc"
