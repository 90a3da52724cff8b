// The candidate lists found by key are the lists found by comparing each new
// answer and clue with every earlier one of its length: same answers, same
// clues, same words, same order. And the key matches the comparison rule.

#include "TestSupport.h"
#include "generation/XWords.h"
#include "store/Preferences.h"
#include "store/TextRules.h"
#include "store/Words.h"
#include "tools/vocabulary/FreeDictVocabulary.h"

#include <QtTest>

namespace {

struct Candidate {
    QString answer, clue;
    int word = -1;
    bool operator==(const Candidate&) const = default;
};
using Lists = std::array<QList<Candidate>, XWords::MaxAnswerLen + 1>;

// The lists as built by a scan of the earlier candidates of each length,
// the first of equal answers or clues kept; only answers the grid can take
// are listed at all.
Lists ScannedLists() {
    Lists lists;
    const auto add = [&](const QString& spaced, const QString& clue, int word) {
        const QString answer = TextRules::TrimBlanks(spaced);
        const qsizetype n = answer.size();
        if (n < 3 || n > XWords::MaxAnswerLen || lists[n].size() >= 600) return;
        if (!XWords::IsGridAnswer(answer)) return;
        for (const Candidate& c : lists[n])
            if (TextRules::Equal(c.clue, clue) || TextRules::Equal(c.answer, answer)) return;
        lists[n].append({answer, clue, word});
    };
    for (int k = 0; k < Words::nWords; ++k) {
        if (k < Words::nFixedWords &&
            !(Words::Common[k] ? Preferences::Common != 1 : Preferences::Common != 0))
            continue;
        add(Words::SpanishNoSpace[k], Words::English[k] + QLatin1Char(' ') + Words::nCharsStr[k], k);
        add(Words::SpanishPluralNoSpace[k],
            Words::EnglishPlural[k] + QLatin1Char(' ') + Words::nCharsPluralStr[k], k);
    }
    return lists;
}

Lists BuiltLists() {
    XWords::FillXWordList();
    Lists lists;
    for (int n = 0; n <= XWords::MaxAnswerLen; ++n)
        for (int i = 0; i < XWords::nInList[n]; ++i)
            lists[n].append({XWords::XWordListSpanish[n][i], XWords::XWordListEnglish[n][i],
                             XWords::XWordList[n][i].WordIdx});
    return lists;
}

// Texts that differ only in case, in accents, or in letters whose case
// folding is unusual (final sigma, title-case digraphs, the sharp s, a
// letter outside the basic plane). The grid takes none of those unusual
// letters but the Kelvin sign, so they also stand in clue texts beside
// answers that can be listed.
const QStringList CaseVariants = {
    QStringLiteral("house,,casa,,N"),     QStringLiteral("House,,CASA,,N"),
    QStringLiteral("home,,Casa,,N"),      QStringLiteral("HOUSE,,hogar,,N"),
    QStringLiteral("this,,esta,,N"),      QStringLiteral("this one,,está,,N"),
    QStringLiteral("THIS ONE,,éstá,,N"),  QStringLiteral("sigma,,σοφός,,N"),
    QStringLiteral("Sigma,,ΣΟΦΌΣ,,N"),    QStringLiteral("sigmas,,σοφόσ,,N"),
    QStringLiteral("digraph,,ǅabc,,N"),   QStringLiteral("digraphs,,Ǆabc,,N"),
    QStringLiteral("street,,straße,,N"),  QStringLiteral("streets,,STRASSE,,N"),
    QStringLiteral("STREETS,,STRAẞE,,N"), QStringLiteral("deseret,,x\U00010400yz,,N"),
    QStringLiteral("Deseret,,X\U00010428YZ,,N"), QStringLiteral("dotted,,İstanbul,,N"),
    QStringLiteral("dotless,,ıstanbul,,N"),     QStringLiteral("kelvin,,\u212Aelvin,,N"),
    QStringLiteral("Kelvin,,kelvin,,N"),
    QStringLiteral("σοφός,,sabio,,N"),    QStringLiteral("ΣΟΦΌΣ,,listo,,N"),
    QStringLiteral("ǅabc,,uno,,N"),       QStringLiteral("Ǆabc,,dos,,N"),
    QStringLiteral("straße,,calle,,N"),   QStringLiteral("STRAẞE,,ronda,,N"),
    QStringLiteral("x\U00010400yz,,tres,,N"), QStringLiteral("X\U00010428YZ,,seis,,N"),
    QStringLiteral("\u212Aelvin,,grado,,N"),  QStringLiteral("kelvin,,nivel,,N"),
};

}  // namespace

class XWordsCandidateKeysTest : public QObject {
    Q_OBJECT

private slots:
    void sameListsAsTheScan_data() {
        QTest::addColumn<QString>("vocabulary");
        QTest::addColumn<int>("common");
        for (const char* vocabulary : {"built-in", "long lists", "case variants"}) {
            for (int common : {0, 1, 2})
                QTest::addRow("%s, common filter %d", vocabulary, common)
                    << QString::fromLatin1(vocabulary) << common;
        }
        // The filter passes every custom word, so one row does for a vocabulary of them.
        QTest::addRow("FreeDict, common filter 2") << QStringLiteral("FreeDict") << 2;
    }

    void sameListsAsTheScan() {
        QFETCH(QString, vocabulary);
        QFETCH(int, common);
        TestSupport::ResetAll();
        if (vocabulary == QLatin1String("long lists")) {
            QVERIFY(TestSupport::LoadCustomLists(TestSupport::FixturePath(QStringLiteral("long_lists.txt"))));
            Words::InitCustom();
        } else if (vocabulary == QLatin1String("case variants")) {
            // Twice over, so every text meets its own repeat too.
            FreeDictVocabulary::LoadAsCustomLists(CaseVariants + CaseVariants);
        } else if (vocabulary == QLatin1String("FreeDict")) {
            const QStringList entries = FreeDictVocabulary::LoadEntries();
            if (entries.isEmpty()) QSKIP("the dict-freedict-eng-spa dictionary is not installed");
            FreeDictVocabulary::LoadAsCustomLists(entries);
        }
        Preferences::Common = common;
        const Lists expected = ScannedLists();
        int candidates = 0;
        for (const auto& list : expected) candidates += list.size();
        QVERIFY(candidates > 0);
        const Lists built = BuiltLists();
        for (int n = 0; n <= XWords::MaxAnswerLen; ++n) QCOMPARE(built[n], expected[n]);
        // Built twice, the lists are the same again.
        QCOMPARE(BuiltLists(), built);
    }

    // The key of two texts is the same exactly when the rule calls them equal:
    // every character of the basic plane against its lower, upper, title and
    // folded case, and pairs beyond it.
    void keyFollowsTheRule() {
        int mismatches = 0;
        for (char32_t c = 0; c <= 0xFFFF; ++c) {
            if (QChar::isSurrogate(c)) continue;
            const QString a(QChar(static_cast<char16_t>(c)));
            for (char32_t d : {QChar::toLower(c), QChar::toUpper(c), QChar::toTitleCase(c),
                               QChar::toCaseFolded(c), char32_t(c + 1)}) {
                const QString b = QString::fromUcs4(&d, 1);
                if (TextRules::Equal(a, b) != (TextRules::EqualityKey(a) == TextRules::EqualityKey(b)))
                    ++mismatches;
            }
        }
        QCOMPARE(mismatches, 0);
        const QString upper = QStringLiteral("a\U00010400b");
        const QString lower = QStringLiteral("A\U00010428B");
        QVERIFY(TextRules::Equal(upper, lower));
        QCOMPARE(TextRules::EqualityKey(upper), TextRules::EqualityKey(lower));
        QVERIFY(TextRules::EqualityKey(QStringLiteral("esta")) != TextRules::EqualityKey(QStringLiteral("está")));
        QVERIFY(TextRules::EqualityKey(QStringLiteral("abc")) != TextRules::EqualityKey(QStringLiteral("abcd")));
    }
};

QTEST_GUILESS_MAIN(XWordsCandidateKeysTest)
#include "test_xwords_candidate_keys.moc"
