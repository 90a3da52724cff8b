/*
 * Checks the vocabulary tables in Words: the built-in table, the fixed category and subcategory
 * names, the letter-count texts, the type codes, and how custom lists in Preferences become words.
 * Each test starts from init, which loads the built-in vocabulary, empties every custom list and
 * rebuilds the custom words, so the table holds just the 90 fixed words. A custom-list test fills
 * Preferences::CustomListNames, CustomListStrs and nCustomLists and then calls Words::InitCustom.
 * As the expected values show, InitCustom appends words from index nFixedWords on and gives each
 * list a category from 15 up.
 */
#include "TestSupport.h"
#include "store/Preferences.h"
#include "store/Words.h"

#include <QtTest>

class WordsTest : public QObject {
    Q_OBJECT

private:
    // Tests write straight into the global Preferences arrays, so entries left by one test would
    // turn into words in the next unless names, entries and the list count are all emptied here.
    static void clearCustomLists() {
        for (QString& name : Preferences::CustomListNames) name.clear();
        for (auto& list : Preferences::CustomListStrs)
            for (QString& entry : list) entry.clear();
        Preferences::nCustomLists = 0;
    }

private slots:
    void init() {
        TestSupport::ResetAll(TestSupport::Vocabulary::BuiltIn);
        clearCustomLists();
        // Rebuilding after the clear drops the custom words and categories the previous test made.
        Words::InitCustom();
    }

    void categoriesAfterReset() {
        // After InitCategories no category holds a word (start -1, count 0), and the custom slots
        // from 15 up also lose their names and subcategories.
        Words::InitCategories();
        for (int c = 0; c <= Words::MaxCategory; ++c) {
            QCOMPARE(Words::CategoryStartIdx[c], -1);
            QCOMPARE(Words::nInCategory[c], 0);
        }
        for (int c = 15; c <= Words::MaxCategory; ++c) {
            QCOMPARE(Words::nSubCategories[c], 0);
            QVERIFY(Words::CategoryStr[c].isEmpty());
        }
    }

    void fixedCategoryNames_data() {
        QTest::addColumn<int>("category");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("allIndex");
        QTest::addColumn<QString>("firstSub");
        QTest::addColumn<QString>("lastSub");
        // The "All" entry sits at index nSubCategories, just after the last named one: Animals has
        // 6 named subcategories at 0..5, so "All" is at 6.
        QTest::newRow("animals") << 0 << "Animals" << 6 << "Birds" << "Water creatures";
        QTest::newRow("clothes repeats its name") << 4 << "Clothes" << 2 << "Accessories" << "Clothes";
        QTest::newRow("leisure") << 8 << "Leisure" << 6 << "Beach" << "Sports";
        QTest::newRow("miscellaneous all at 8") << 9 << "Miscellaneous" << 8 << "Beauty" << "Prepositions";
        QTest::newRow("quantities all at 8") << 12 << "Quantities" << 8 << "Arithmetic" << "Weights and measures";
        QTest::newRow("verbs") << 14 << "Verbs" << 3 << "A-E" << "Q-Z";
    }
    void fixedCategoryNames() {
        QFETCH(int, category);
        QFETCH(QString, name);
        QFETCH(int, allIndex);
        QFETCH(QString, firstSub);
        QFETCH(QString, lastSub);
        QCOMPARE(Words::CategoryStr[category], name);
        QCOMPARE(Words::nSubCategories[category], allIndex);
        QCOMPARE(Words::SubCategoryStr[category][0], firstSub);
        QCOMPARE(Words::SubCategoryStr[category][allIndex - 1], lastSub);
        QCOMPARE(Words::SubCategoryStr[category][allIndex], QStringLiteral("All"));
    }

    void subCategoryNamesKeepCommas() {
        // A subcategory name that contains commas is kept whole rather than split at them.
        QCOMPARE(Words::SubCategoryStr[8][3], QStringLiteral("Games, hobbies"));
        QCOMPARE(Words::SubCategoryStr[12][1], QStringLiteral("Days, weeks, months"));
        int named = 0;
        // Across the 15 fixed categories there are 78 named subcategories in all.
        for (int c = 0; c < 15; ++c) named += Words::nSubCategories[c];
        QCOMPARE(named, 78);
    }

    void letterCounts_data() {
        QTest::addColumn<QString>("spanish");
        QTest::addColumn<QString>("count");
        // Each blank-separated word gives one count inside the brackets, and a letter with an
        // accent or tilde counts as one.
        QTest::newRow("one word") << QStringLiteral("pájaro") << "(6)";
        QTest::newRow("two words") << "pavo real" << "(4,4)";
        QTest::newRow("three words") << "fecha de nacimiento" << "(5,2,10)";
        QTest::newRow("accent counts once") << QStringLiteral("águila") << "(6)";
        QTest::newRow("tilde counts once") << QStringLiteral("cumpleaños") << "(10)";
        // Two blanks in a row make no empty word, so "a  b" gives (1,1), not (1,0,1).
        QTest::newRow("double blank") << "a  b" << "(1,1)";
        // At most five counts are listed: the sixth word, ffffff, is left out.
        QTest::newRow("six words list five") << "a bb ccc dddd eeeee ffffff" << "(1,2,3,4,5)";
    }
    void letterCounts() {
        QFETCH(QString, spanish);
        QFETCH(QString, count);
        QCOMPARE(Words::LetterCountText(spanish), count);
    }

    // The count shown beside the board game's answer while it is typed.
    void answerLetterCounts_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("count");
        QTest::newRow("two words") << "la casa" << "(2,4)";
        // A trailing blank starts no word, so it adds no 0 to the count.
        QTest::newRow("next word not begun") << "casa " << "(4)";
        QTest::newRow("accented letter counts once") << QStringLiteral("cigüeña") << "(7)";
        // An apostrophe still waiting to be combined with the next letter counts as a letter, so
        // "cas'" gives 4.
        QTest::newRow("pending mark counts") << "cas'" << "(4)";
        QTest::newRow("four words") << "a bb ccc dddd" << "(1,2,3,4)";
        // The typed answer is counted up to four words; a fifth word gives an empty text, not a
        // shortened one.
        QTest::newRow("five words") << "a bb ccc dddd e" << "";
        // Empty input and input made only of blanks both give an empty text, not "()".
        QTest::newRow("empty") << "" << "";
        QTest::newRow("blanks only") << "  " << "";
    }
    void answerLetterCounts() {
        QFETCH(QString, typed);
        QFETCH(QString, count);
        QCOMPARE(Words::AnswerLetterCount(typed), count);
    }

    void builtInTable() {
        QCOMPARE(Words::nWords, 90);
        QCOMPARE(Words::nFixedWords, 90);
        QCOMPARE(Words::English[0], QStringLiteral("bird"));
        QCOMPARE(Words::English[89], QStringLiteral("wine glass"));
        // The first six categories hold 15 words each, stored one after another, so category c
        // starts at c * 15.
        for (int c = 0; c < 6; ++c) {
            QCOMPARE(Words::CategoryStartIdx[c], c * 15);
            QCOMPARE(Words::nInCategory[c], 15);
        }
        // Categories 6 to 14 have names but no words in the built-in table.
        for (int c = 6; c < 15; ++c) {
            QCOMPARE(Words::CategoryStartIdx[c], -1);
            QCOMPARE(Words::nInCategory[c], 0);
            QVERIFY(!Words::CategoryStr[c].isEmpty());
        }
        int common = 0, bothPlurals = 0, neither = 0, suffixes = 0;
        for (int w = 0; w < 90; ++w) {
            common += Words::Common[w];
            bothPlurals += !Words::EnglishPlural[w].isEmpty() && !Words::SpanishPlural[w].isEmpty();
            neither += Words::EnglishPlural[w].isEmpty() && Words::SpanishPlural[w].isEmpty();
            suffixes += !Words::FDifference[w].isEmpty();
        }
        QCOMPARE(common, 60);
        // 59 words with both plurals and 31 with neither add up to all 90, so no built-in word has
        // just one of the two plurals.
        QCOMPARE(bothPlurals, 59);
        QCOMPARE(neither, 31);
        QCOMPARE(suffixes, 2);
    }

    void peacockRecord() {
        const int w = 9;
        QCOMPARE(Words::English[w], QStringLiteral("peacock"));
        QCOMPARE(Words::Spanish[w], QStringLiteral("pavo real"));
        // SpanishNoSpace drops the blank, while nCharsStr still counts each word apart: "pavo
        // real" gives (4,4).
        QCOMPARE(Words::SpanishNoSpace[w], QStringLiteral("pavoreal"));
        QCOMPARE(Words::nCharsStr[w], QStringLiteral("(4,4)"));
        QVERIFY(Words::EnglishPlural[w].isEmpty());
        QVERIFY(Words::SpanishPlural[w].isEmpty());
        // A word with no plural leaves all of its plural fields empty, the letter count included.
        QVERIFY(Words::SpanishPluralNoSpace[w].isEmpty());
        QVERIFY(Words::nCharsPluralStr[w].isEmpty());
        QVERIFY(!Words::Common[w]);
        QCOMPARE(Words::CategoryIdx[w], 0);
        QCOMPARE(Words::SubCategoryIdx[w], 0);
    }

    void nurseRecordAndPlurals() {
        QCOMPARE(Words::WordType[21], QStringLiteral("m/f"));
        QCOMPARE(Words::FDifference[21], QStringLiteral("/a"));
        QVERIFY(Words::Common[21]);
        QCOMPARE(Words::CategoryIdx[21], 1);
        // The plural count comes from the plural itself: cigüeñas has 8 letters, ü and ñ each
        // counting once.
        QCOMPARE(Words::nCharsPluralStr[12], QStringLiteral("(8)"));  // cigüeñas
        QCOMPARE(Words::English[29], QStringLiteral("X ray"));
        QCOMPARE(Words::WordType[42], QStringLiteral("verb"));
    }

    void typeCodes_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("type");
        // The code is matched without regard to case ("mf" gives m/f), and V and VR both give
        // "verb".
        QTest::newRow("M") << "M" << "m";
        QTest::newRow("F") << "F" << "f";
        QTest::newRow("MF") << "MF" << "m/f";
        QTest::newRow("MP") << "MP" << "m pl.";
        QTest::newRow("FP") << "FP" << "f pl.";
        QTest::newRow("V") << "V" << "verb";
        QTest::newRow("VR") << "VR" << "verb";
        QTest::newRow("A") << "A" << "adj.";
        QTest::newRow("lower case") << "mf" << "m/f";
        // An empty or unknown code gives a single blank, not an empty string.
        QTest::newRow("empty") << "" << " ";
        QTest::newRow("unknown") << "X" << " ";
    }
    void typeCodes() {
        QFETCH(QString, code);
        QFETCH(QString, type);
        QCOMPARE(Words::WordTypeFromCode(code), type);
    }

    void learnedMarkSurvivesInitWords() {
        // InitWords reloads the table but leaves the learned marks as they were.
        Words::Learned[5] = true;
        Words::InitWords();
        QVERIFY(Words::Learned[5]);
    }

    void noCustomLists() {
        QCOMPARE(Words::nWords, Words::nFixedWords);
        // With no custom lists, every custom category slot from 15 to 44 keeps the -1 start.
        for (int c = 15; c <= 44; ++c) QCOMPARE(Words::CategoryStartIdx[c], -1);
    }

    void customWords() {
        Preferences::CustomListNames[0] = QStringLiteral("Hospital");
        // An entry reads as English, type, Spanish, feminine ending, learned flag.
        Preferences::CustomListStrs[0][0] = QStringLiteral("nurse,m/f,enfermero,/a,Y");
        Preferences::CustomListStrs[0][1] = QStringLiteral("doctor,,médico,,N");
        Preferences::CustomListNames[1] = QStringLiteral("Empty");
        Preferences::CustomListNames[2] = QStringLiteral("Third");
        Preferences::CustomListStrs[2][0] = QStringLiteral("cat,f,gata,,Y");
        Preferences::nCustomLists = 3;
        Words::InitCustom();

        QCOMPARE(Words::nWords, 93);
        QCOMPARE(Words::CategoryStr[15], QStringLiteral("Hospital"));
        // A custom category's stored start is one more than the index of its first word: Hospital
        // begins at word 90 but stores 91.
        QCOMPARE(Words::CategoryStartIdx[15], 91);
        QCOMPARE(Words::nInCategory[15], 2);
        // A custom category has no named subcategories: nSubCategories is 0 and slot 0 holds
        // "All".
        QCOMPARE(Words::SubCategoryStr[15][0], QStringLiteral("All"));
        QCOMPARE(Words::nSubCategories[15], 0);

        const int nurse = 90;
        QCOMPARE(Words::CategoryIdx[nurse], 15);
        QCOMPARE(Words::WordType[nurse], QStringLiteral("m/f"));
        QCOMPARE(Words::FDifference[nurse], QStringLiteral("/a"));
        // The letter count is worked out from the Spanish word, here enfermero with 9 letters.
        QCOMPARE(Words::nCharsStr[nurse], QStringLiteral("(9)"));
        QVERIFY(Words::SpanishPlural[nurse].isEmpty());
        QVERIFY(Words::nCharsPluralStr[nurse].isEmpty());
        // A custom word is never marked common and gets no plural, whatever its entry holds.
        QVERIFY(!Words::Common[nurse]);
        QVERIFY(Words::Learned[nurse]);
        QCOMPARE(Words::SubCategoryIdx[nurse], 0);
        // doctor's empty type field gives the single blank, the same as WordTypeFromCode("").
        QCOMPARE(Words::WordType[91], QStringLiteral(" "));
        QVERIFY(!Words::Learned[91]);

        // A list with no entries still gets its slot, its start one above the next word.
        QCOMPARE(Words::CategoryStr[16], QStringLiteral("Empty"));
        QCOMPARE(Words::CategoryStartIdx[16], 93);
        QCOMPARE(Words::nInCategory[16], 0);
        QCOMPARE(Words::CategoryStartIdx[17], 93);
        QCOMPARE(Words::English[92], QStringLiteral("cat"));

        // One rule maps a custom word back to its entry.
        QCOMPARE(Words::CategoryFirstWord(15), 90);
        // CategoryFirstWord removes the one added to a custom start (91 back to 90) and gives a
        // built-in start as it stands (0).
        QCOMPARE(Words::CategoryFirstWord(0), 0);
        QCOMPARE(Words::CustomEntryIndex(90), 0);
        QCOMPARE(Words::CustomEntryIndex(91), 1);
        // cat is word 92 but entry 0 of its own list, so the index counts within the list, not
        // across the custom words.
        QCOMPARE(Words::CustomEntryIndex(92), 0);
        // Category 18 is past the three lists, so its start is -1 and there is no first word.
        QCOMPARE(Words::CategoryFirstWord(18), -1);
    }

    // An empty entry makes no word: the words after it still find their own
    // entries, and a built-in word has none.
    void entryOfAWordAfterAnEmptyEntry() {
        Preferences::CustomListNames[0] = QStringLiteral("Gaps");
        Preferences::CustomListStrs[0][0] = QStringLiteral("one,m,uno,,N");
        Preferences::CustomListStrs[0][2] = QStringLiteral("two,m,dos,,N");
        Preferences::CustomListStrs[0][5] = QStringLiteral("three,m,tres,,N");
        Preferences::nCustomLists = 1;
        Words::InitCustom();
        QCOMPARE(Words::nWords, 93);
        QCOMPARE(Words::English[91], QStringLiteral("two"));
        QCOMPARE(Words::CustomEntryIndex(90), 0);
        QCOMPARE(Words::CustomEntryIndex(91), 2);
        // The index is the entry's slot in the list, gaps included: words 90, 91 and 92 map to
        // entries 0, 2 and 5.
        QCOMPARE(Words::CustomEntryIndex(92), 5);
        // Built-in words, indices past the last word and negative indices all give -1.
        QCOMPARE(Words::CustomEntryIndex(5), -1);
        QCOMPARE(Words::CustomEntryIndex(93), -1);
        QCOMPARE(Words::CustomEntryIndex(-1), -1);
    }

    void secondListStart() {
        Preferences::CustomListNames[0] = QStringLiteral("Five");
        for (int e = 0; e < 5; ++e) Preferences::CustomListStrs[0][e] = QStringLiteral("a,m,b,,N");
        Preferences::CustomListNames[1] = QStringLiteral("Next");
        Preferences::nCustomLists = 2;
        Words::InitCustom();
        // Five words take indices 90 to 94, so the next list's stored start is the next word, 95,
        // plus one.
        QCOMPARE(Words::CategoryStartIdx[16], 96);
    }

    void learnedFlag_data() {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<bool>("learned");
        // A word is learned only when the entry has exactly five fields and the fifth is Y or y.
        QTest::newRow("Y") << "a,m,b,,Y" << true;
        QTest::newRow("lower y") << "a,m,b,,y" << true;
        QTest::newRow("N") << "a,m,b,,N" << false;
        // With four or six fields the flag is read as not learned, but English and Spanish are
        // still taken from their fields.
        QTest::newRow("four fields") << "a,m,b," << false;
        QTest::newRow("six fields") << "a,m,b,,Y,x" << false;
    }
    void learnedFlag() {
        QFETCH(QString, entry);
        QFETCH(bool, learned);
        Preferences::CustomListNames[0] = QStringLiteral("L");
        Preferences::CustomListStrs[0][0] = entry;
        Preferences::nCustomLists = 1;
        Words::InitCustom();
        QCOMPARE(Words::Learned[90], learned);
        QCOMPARE(Words::English[90], QStringLiteral("a"));
        QCOMPARE(Words::Spanish[90], QStringLiteral("b"));
    }

    void shortEntryReadsMissingFieldsAsEmpty() {
        Preferences::CustomListNames[0] = QStringLiteral("Damaged");
        // A one-field entry still makes a word: Spanish is empty, the type is a blank and the
        // count is "()".
        Preferences::CustomListStrs[0][0] = QStringLiteral("lonely");
        Preferences::CustomListStrs[0][1] = QStringLiteral("two,f");
        Preferences::nCustomLists = 1;
        Words::InitCustom();
        QCOMPARE(Words::nWords, 92);
        QCOMPARE(Words::English[90], QStringLiteral("lonely"));
        QVERIFY(Words::Spanish[90].isEmpty());
        QCOMPARE(Words::WordType[90], QStringLiteral(" "));
        QCOMPARE(Words::nCharsStr[90], QStringLiteral("()"));
        QCOMPARE(Words::WordType[91], QStringLiteral("f"));
        QVERIFY(!Words::Learned[91]);
    }

    void emptyEntriesAreSkipped() {
        Preferences::CustomListNames[0] = QStringLiteral("Gaps");
        Preferences::CustomListStrs[0][0] = QStringLiteral("one,m,uno,,N");
        // Entries 1 and 2 are empty and make no word, so "two" takes index 91, right after "one".
        Preferences::CustomListStrs[0][3] = QStringLiteral("two,m,dos,,N");
        Preferences::nCustomLists = 1;
        Words::InitCustom();
        QCOMPARE(Words::nInCategory[15], 2);
        QCOMPARE(Words::English[91], QStringLiteral("two"));
    }

    void deletingFirstListRenumbersTheRest() {
        Preferences::CustomListNames[0] = QStringLiteral("A");
        Preferences::CustomListStrs[0][0] = QStringLiteral("x,m,equis,,N");
        Preferences::CustomListNames[1] = QStringLiteral("B");
        Preferences::CustomListStrs[1][0] = QStringLiteral("one,m,uno,,Y");
        Preferences::CustomListStrs[1][1] = QStringLiteral("two,m,dos,,N");
        Preferences::nCustomLists = 2;
        Words::InitCustom();
        QCOMPARE(Words::English[91], QStringLiteral("one"));
        QVERIFY(Words::Learned[91]);

        // The custom-list pages move the remaining lists down.
        Preferences::CustomListNames[0] = Preferences::CustomListNames[1];
        // The learned mark is read from the entry's own flag, so it moves with the entry, not with
        // the word index.
        Preferences::CustomListStrs[0] = Preferences::CustomListStrs[1];
        Preferences::CustomListNames[1].clear();
        for (QString& e : Preferences::CustomListStrs[1]) e.clear();
        Preferences::nCustomLists = 1;
        Words::InitCustom();
        QCOMPARE(Words::nWords, 92);
        QCOMPARE(Words::English[90], QStringLiteral("one"));
        QVERIFY(Words::Learned[90]);
        QCOMPARE(Words::English[91], QStringLiteral("two"));
        QVERIFY(!Words::Learned[91]);
        // InitCustom empties every category slot past nCustomLists, so the old second list keeps
        // neither its start nor its name.
        QCOMPARE(Words::CategoryStartIdx[16], -1);
        QVERIFY(Words::CategoryStr[16].isEmpty());
    }

    void tableStopsAtItsLastSlot() {
        // 30 full lists hold far more entries than the table has slots.
        for (int k = 0; k < 30; ++k) {
            Preferences::CustomListNames[k] = QStringLiteral("List %1").arg(k);
            // The bound is <=, so each list gets entries 0 to 500, 501 in all.
            for (int e = 0; e <= 500; ++e)
                Preferences::CustomListStrs[k][e] = QStringLiteral("w%1x%2,m,p,,N").arg(k).arg(e);
        }
        Preferences::nCustomLists = 30;
        Words::InitCustom();
        // Once the table is full, InitCustom stops adding words instead of writing past MaxWord.
        QCOMPARE(Words::nWords, Words::MaxWord + 1);
        // 90 + 19 lists of 501 = 9609; the last slot holds entry 391 of list 19.
        QCOMPARE(Words::English[Words::MaxWord], QStringLiteral("w19x391"));
        int total = 0;
        // The category counts add up to exactly the words stored: the filled part of list 19, and
        // nothing for lists 20 to 29.
        for (int c = 15; c <= 44; ++c) total += Words::nInCategory[c];
        QCOMPARE(total, Words::MaxWord + 1 - 90);
    }
};

// The tests build no QApplication, since the Words tables are plain data.
QTEST_APPLESS_MAIN(WordsTest)
#include "test_words.moc"
