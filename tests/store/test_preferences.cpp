/*
 * Runs two test classes in one program, with main executing them in turn and combining their
 * results. PreferencesTest covers how Init sizes and centres the window for the screen area a
 * provider reports, which settings Init resets and which it keeps, the seeded random source, the
 * message handler and the preferences path. Because Preferences and Words hold shared static
 * state, each of its tests starts from a reset, and the provider is cleared after each one.
 * TextRulesTest covers the string helpers: comparison, trimming, splitting, finding, rounding,
 * elision, shrinking, hidden characters and normalisation.
 */
#include "TestSupport.h"
#include "store/Preferences.h"
#include "store/TextRules.h"
#include "store/Words.h"

#include <QtTest>

class PreferencesTest : public QObject {
    Q_OBJECT

private slots:
    // Every test starts from reset shared state, since Init and the tests write the same static
    // fields.
    void init() { TestSupport::ResetAll(); }
    // A provider left set by one test would feed its screen area to the next Init.
    void cleanup() { Preferences::SetScreenAreaProvider({}); }

    // Runs just after the reset and before any Init, so this is the main font's starting value.
    void textSizeBeforeSettingsAreRead() { QCOMPARE(Preferences::MainFont, 14); }

    void windowForScreenArea_data() {
        QTest::addColumn<QRect>("area");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("font");
        QTest::addColumn<int>("top");
        QTest::addColumn<int>("left");
        // Rows agree with the window centred in the area and rounded by ToInt: (699 − 628) / 2 =
        // 35.5 gives 36, and the menu-bar area gives 22 + (800 − 678) / 2 = 83.
        QTest::newRow("exactly 1000x700") << QRect(0, 0, 1000, 700) << 1000 << 678 << 16 << 11 << 0;
        // One pixel short of 700 drops to the 900 × 628 preset with font 15.
        QTest::newRow("1000x699") << QRect(0, 0, 1000, 699) << 900 << 628 << 15 << 36 << 50;
        QTest::newRow("wide but short") << QRect(0, 0, 1600, 640) << 800 << 578 << 14 << 31 << 400;
        // The window is larger than the area, so centring gives negative offsets: (480 − 558) / 2
        // = -39 and (640 − 800) / 2 = -80.
        QTest::newRow("too small") << QRect(0, 0, 640, 480) << 800 << 558 << 14 << -39 << -80;
        QTest::newRow("menu bar on top") << QRect(0, 22, 1280, 800) << 1000 << 678 << 16 << 83 << 140;
        // Negative area coordinates carry through: -1920 + (1920 − 1000) / 2 = -1460.
        QTest::newRow("second screen left") << QRect(-1920, 0, 1920, 1080) << 1000 << 678 << 16 << 201 << -1460;
    }
    void windowForScreenArea() {
        QFETCH(QRect, area);
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(int, font);
        QFETCH(int, top);
        QFETCH(int, left);
        // Init reads the screen area from the provider set here.
        Preferences::SetScreenAreaProvider([area] { return area; });
        Preferences::Init();
        QCOMPARE(Preferences::FormWidth, width);
        QCOMPARE(Preferences::FormHeight, height);
        QCOMPARE(Preferences::MainFont, font);
        QCOMPARE(Preferences::FormTop, top);
        QCOMPARE(Preferences::FormLeft, left);
    }

    void defaultsLeaveCustomListsAlone() {
        Preferences::CustomListNames[0] = QStringLiteral("Mine");
        Preferences::nCustomLists = 1;
        Preferences::CustomListSelected = true;
        Preferences::AllSelected = true;
        Preferences::CustomListNo = 0;
        Preferences::BoardCategories[7] = true;
        Preferences::PlayerName[2] = QStringLiteral("Ana");
        // Learned is indexed up to at least 10000, and Init must clear that entry as well as low
        // ones.
        Words::Learned[10000] = true;
        Words::Learned[3] = true;

        // Init must reset the game settings checked below while keeping the custom-list fields set
        // above.
        Preferences::Init();

        int chosen = 0;
        // Counting the true entries shows that only the first category is left chosen.
        for (bool b : Preferences::BoardCategories) chosen += b;
        QCOMPARE(chosen, 1);
        QVERIFY(Preferences::BoardCategories[0]);
        for (int p = 0; p < 4; ++p) {
            QCOMPARE(Preferences::PlayerTarget[p], 20);
            QVERIFY(Preferences::PlayerName[p].isEmpty());
        }
        QVERIFY(!Words::Learned[3]);
        QVERIFY(!Words::Learned[10000]);
        QVERIFY(Preferences::ShowOverview);
        QVERIFY(Preferences::Tobarin);
        QCOMPARE(Preferences::Common, 2);
        QCOMPARE(Preferences::Learned, 2);
        QCOMPARE(Preferences::GridSizeIdx, 1);
        QCOMPARE(Preferences::nFreeWords, 15);
        QCOMPARE(Preferences::nSearchWords, 15);
        QCOMPARE(Preferences::XWordIdx, 0);
        QCOMPARE(Preferences::WordGameIdx, 0);
        QCOMPARE(Preferences::SelectedCategory, 0);
        QCOMPARE(Preferences::SelectedSubCategory, 0);
        // Kept as they were.
        QCOMPARE(Preferences::CustomListNames[0], QStringLiteral("Mine"));
        QCOMPARE(Preferences::nCustomLists, 1);
        QVERIFY(Preferences::CustomListSelected);
        QVERIFY(Preferences::AllSelected);
    }

    void seededDrawsRepeat() {
        // Reseeding with the same value must replay the same fifty draws.
        Preferences::RndNum.Seed(42);
        QList<int> first;
        for (int i = 0; i < 50; ++i) first << Preferences::RndNum.InRange(-3, 1000);
        Preferences::RndNum.Seed(42);
        for (int i = 0; i < 50; ++i) QCOMPARE(Preferences::RndNum.InRange(-3, 1000), first.at(i));
    }

    void drawsStayInRangeAndReachBothEnds_data() {
        QTest::addColumn<int>("lo");
        QTest::addColumn<int>("hi");
        // Both ends are inclusive: 7 to 7 always gives 7, and 2000 draws must reach both lo and
        // hi.
        QTest::newRow("single") << 7 << 7;
        QTest::newRow("pair") << 0 << 1;
        QTest::newRow("die") << 1 << 6;
        QTest::newRow("negative") << -5 << 5;
    }
    void drawsStayInRangeAndReachBothEnds() {
        QFETCH(int, lo);
        QFETCH(int, hi);
        Preferences::RndNum.Seed(7);
        bool sawLo = false, sawHi = false;
        for (int i = 0; i < 2000; ++i) {
            const int n = Preferences::RndNum.InRange(lo, hi);
            QVERIFY(n >= lo && n <= hi);
            sawLo |= n == lo;
            sawHi |= n == hi;
        }
        QVERIFY(sawLo);
        QVERIFY(sawHi);
    }

    void wholeIntRangeDoesNotOverflow() {
        for (int i = 0; i < 100; ++i) {
            // The span from INT_MIN to INT_MAX is wider than an int can hold; the draws must run
            // without overflow, and a range ending at INT_MAX must stay within it.
            const int n = Preferences::RndNum.InRange(INT_MIN, INT_MAX);
            Q_UNUSED(n);
        }
        QVERIFY(Preferences::RndNum.InRange(INT_MAX - 1, INT_MAX) >= INT_MAX - 1);
    }

    void messageWithoutHandlerIsConfirmed() {
        // With no handler set, OKCancelMessage answers as if confirmed.
        Preferences::SetMessageHandler({});
        QVERIFY(Preferences::OKCancelMessage(QStringLiteral("m"), QString(), true));
    }

    void informationIgnoresACancelAnswer() {
        QStringList seen;
        Preferences::SetMessageHandler([&seen](const QString& m, const QString& e, bool cancel) {
            seen << m << e << (cancel ? QStringLiteral("cancel") : QStringLiteral("ok"));
            return false;
        });
        // With cancel false the call returns true even though the handler said false; with cancel
        // true the handler's answer is returned. The handler receives the message, the extra text
        // and the cancel flag, in that order.
        QVERIFY(Preferences::OKCancelMessage(QStringLiteral("Error reading file"), QString(), false));
        QVERIFY(!Preferences::OKCancelMessage(QStringLiteral("Delete?"), QStringLiteral("x"), true));
        QCOMPARE(seen, QStringList({"Error reading file", "", "ok", "Delete?", "x", "cancel"}));
        // cleanup clears only the screen provider, so the handler is cleared here.
        Preferences::SetMessageHandler({});
    }

    void pathUnderHome() {
        QTemporaryDir home;
        // The path is built from HOME, so pointing HOME at a temporary directory gives a known
        // prefix.
        qputenv("HOME", home.path().toUtf8());
        QCOMPARE(Preferences::PreferencesPath(),
                 home.path() + QStringLiteral("/library/preferences/com.reravaz.zintra.preferences"));
    }
};

// Tests of TextRules' pure string helpers against fixed tables.
class TextRulesTest : public QObject {
    Q_OBJECT

private slots:
    void comparison_data() {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<int>("sign");
        QTest::newRow("case ignored") << "Casa" << "casa" << 0;
        QTest::newRow("accents kept") << "esta" << QStringLiteral("está") << -1;
        // Compare folds case before ordering: by raw code units X would sort before v, but here it
        // sorts after.
        QTest::newRow("X ray after vaccine") << "X ray" << "vaccine" << 1;
        QTest::newRow("upper accent") << QStringLiteral("Á") << QStringLiteral("á") << 0;
    }
    void comparison() {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(int, sign);
        const int c = TextRules::Compare(a, b);
        // Compare's result is reduced to its sign, and Equal must agree with a zero result.
        QCOMPARE((c > 0) - (c < 0), sign);
        QCOMPARE(TextRules::Equal(a, b), sign == 0);
    }

    void aToZ_data() {
        QTest::addColumn<QString>("ch");
        QTest::addColumn<bool>("passes");
        QTest::newRow("a") << "a" << true;
        QTest::newRow("A") << "A" << true;
        QTest::newRow("z") << "z" << true;
        QTest::newRow("accented") << QStringLiteral("á") << false;
        QTest::newRow("enye") << QStringLiteral("ñ") << false;
        QTest::newRow("digit") << "1" << false;
        // IsAToZ takes a whole string and passes only a single unaccented letter.
        QTest::newRow("two letters") << "ab" << false;
    }
    void aToZ() {
        QFETCH(QString, ch);
        QFETCH(bool, passes);
        QCOMPARE(TextRules::IsAToZ(ch), passes);
    }

    void trimOnlyBlanks() {
        // Only spaces are trimmed, so the tab next to the trailing blank stays; all blanks give an
        // empty string.
        QCOMPARE(TextRules::TrimBlanks(QStringLiteral("  a b \t ")), QStringLiteral("a b \t"));
        QCOMPARE(TextRules::TrimBlanks(QStringLiteral("   ")), QString());
    }

    void splitKeepsEmptyFields() {
        // Empty fields between separators and after a trailing one are kept, and asking Field for
        // index 3 of two fields gives an empty string.
        QCOMPARE(TextRules::SplitFields(QStringLiteral("D,,M"), QLatin1Char(',')),
                 QStringList({"D", "", "M"}));
        QCOMPARE(TextRules::SplitFields(QStringLiteral("a,"), QLatin1Char(',')).size(), 2);
        QCOMPARE(TextRules::Field(QStringLiteral("a,b"), QLatin1Char(','), 3), QString());
    }

    void findIgnoresCase() {
        QCOMPARE(TextRules::Find(QStringLiteral("Pavo Real"), QStringLiteral("real")), 5);
        // Find ignores case but not accents, and a start past the end finds nothing.
        QCOMPARE(TextRules::Find(QStringLiteral("canción"), QStringLiteral("cion")), -1);
        QCOMPARE(TextRules::Find(QStringLiteral("abc"), QStringLiteral("a"), 10), -1);
    }

    void realToInteger() {
        // Halves round away from zero: 2.5 gives 3 and -2.5 gives -3.
        QCOMPARE(TextRules::ToInt(2.5), 3);
        QCOMPARE(TextRules::ToInt(2.49), 2);
        QCOMPARE(TextRules::ToInt(-39.0), -39);
        QCOMPARE(TextRules::ToInt(-2.5), -3);
    }

    // Ten pixels a character (an accent of its own too); the ellipsis too.
    void elided_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("room");
        QTest::addColumn<QString>("shown");
        const QString e(QChar(0x2026));
        QTest::newRow("fits") << "casa" << 40 << "casa";
        // The ellipsis takes 10 pixels like a letter, so casas at 40 shows three letters plus the
        // ellipsis.
        QTest::newRow("one short") << "casas" << 40 << "cas" + e;
        QTest::newRow("the start kept") << "to look for something" << 100 << "to look f" + e;
        // to look, a blank and the ellipsis would fit in 90, but the blank before the ellipsis is
        // dropped.
        QTest::newRow("no blank before the ellipsis") << "to look for" << 90 << "to look" + e;
        QTest::newRow("only the ellipsis") << "casa" << 15 << e;
        // Room below the ellipsis' own 10 pixels gives an empty string.
        QTest::newRow("not even that") << "casa" << 9 << "";
        // The text is six code units with a combining accent after e. A cut between e and its
        // accent is not made, so caf and the ellipsis, 40 pixels, are shown in 55.
        QTest::newRow("an accent stays with its letter")
            << QStringLiteral("cafe\u0301s") << 55 << "caf" + e;
    }
    void elided() {
        QFETCH(QString, text);
        QFETCH(int, room);
        QFETCH(QString, shown);
        const auto width = [](const QString& s) { return 10 * int(s.size()); };
        QCOMPARE(TextRules::Elided(text, room, width), shown);
    }

    void shrunkToFit() {
        // ShrunkToFit steps down from the start size to the first size the test accepts, and gives
        // SmallestTextSize when none is accepted.
        QCOMPARE(TextRules::ShrunkToFit(16, [](int size) { return size <= 11; }), 11);
        QCOMPARE(TextRules::ShrunkToFit(16, [](int) { return true; }), 16);
        QCOMPARE(TextRules::ShrunkToFit(16, [](int) { return false; }), TextRules::SmallestTextSize);
    }

    // Characters that show as nothing or turn the text around, by code
    // point: letters and symbols of every plane are not among them.
    void hiddenCharacters_data() {
        QTest::addColumn<uint>("c");
        QTest::addColumn<bool>("hidden");
        // Code points are held as uint so that planes above the basic one can be listed. U+FDD0 to
        // U+FDEF and the last two code points of a plane are hidden; U+FDF0, just past that block,
        // is not.
        const std::pair<const char*, std::pair<uint, bool>> rows[] = {
            {"letter a", {'a', false}},          {"n with tilde", {0xF1, false}},
            {"blank", {' ', false}},             {"no-break space", {0xA0, false}},
            {"emoji", {0x1F600, false}},         {"replacement character", {0xFFFD, false}},
            {"last letter of the basic plane", {0xFFFC, false}},
            {"NUL", {0, true}},                  {"tab", {'\t', true}},
            {"delete", {0x7F, true}},            {"next line", {0x85, true}},
            {"soft hyphen", {0xAD, true}},       {"zero-width space", {0x200B, true}},
            {"zero-width joiner", {0x200D, true}}, {"left-to-right mark", {0x200E, true}},
            {"right-to-left override", {0x202E, true}}, {"word joiner", {0x2060, true}},
            {"invisible plus", {0x2064, true}},  {"byte-order mark", {0xFEFF, true}},
            {"lone surrogate", {0xD800, true}},  {"U+FDD0", {0xFDD0, true}},
            {"U+FDEF", {0xFDEF, true}},          {"U+FDF0", {0xFDF0, false}},
            {"U+FFFE", {0xFFFE, true}},          {"U+FFFF", {0xFFFF, true}},
            {"U+1FFFE", {0x1FFFE, true}},        {"U+10FFFF", {0x10FFFF, true}},
            {"language tag", {0xE0001, true}},
        };
        for (const auto& [name, row] : rows) QTest::newRow(name) << row.first << row.second;
    }

    void hiddenCharacters() {
        QFETCH(uint, c);
        QFETCH(bool, hidden);
        QCOMPARE(TextRules::IsHidden(c), hidden);
    }

    // Taking hidden characters out moves the caret back by those before it,
    // a character outside the basic plane counting two.
    void withoutHiddenKeepsTheCaret_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("caret");
        QTest::addColumn<QString>("kept");
        QTest::addColumn<int>("keptCaret");
        QTest::newRow("none hidden") << QStringLiteral("casa") << 2 << QStringLiteral("casa") << 2;
        // Two hidden characters come before caret 4, so it moves back to 2.
        QTest::newRow("before the caret") << QStringLiteral("\x01" "c\u200Bas") << 4 << QStringLiteral("cas") << 2;
        QTest::newRow("after the caret") << QStringLiteral("ca\u202Es\x7F") << 2 << QStringLiteral("cas") << 2;
        // The language tag is two code units before the caret, so 5 becomes 3; the emoji after it
        // is kept.
        QTest::newRow("outside the basic plane")
            << QStringLiteral("a\U000E0001\U0001F600b") << 5 << QStringLiteral("a\U0001F600b") << 3;
        // With every character hidden, the text is empty and the caret 0.
        QTest::newRow("all hidden") << QStringLiteral("\t\uFFFE") << 2 << QString() << 0;
    }

    void withoutHiddenKeepsTheCaret() {
        QFETCH(QString, text);
        QFETCH(int, caret);
        QFETCH(QString, kept);
        QFETCH(int, keptCaret);
        const TextRules::TextAndCaret got = TextRules::WithoutHidden(text, caret);
        QCOMPARE(got.Text, kept);
        QCOMPARE(got.Caret, keptCaret);
    }

    void normalisedToComposedForm() {
        // An a followed by a combining accent must become the single precomposed letter, one code
        // unit long.
        const QString decomposed = QStringLiteral("a\u0301");
        QCOMPARE(TextRules::Normalised(decomposed), QStringLiteral("á"));
        QCOMPARE(TextRules::Normalised(decomposed).size(), 1);
    }
};

int main(int argc, char** argv) {
    // Each class runs in its own block, so its object is destroyed before the next runs; OR-ing
    // the results makes any failure give a nonzero status.
    int status = 0;
    {
        PreferencesTest t;
        status |= QTest::qExec(&t, argc, argv);
    }
    {
        TextRulesTest t;
        status |= QTest::qExec(&t, argc, argv);
    }
    return status;
}

#include "test_preferences.moc"
