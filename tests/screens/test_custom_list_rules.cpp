// The custom lists' rules without widgets: entries, the order of rows and of
// lists, duplicates, the checks and the storing of a save, Tab, and what the
// cell editor and the name field let in.

#include "TestSupport.h"
#include "screens/custom_lists/CustomListRules.h"
#include "store/Preferences.h"
#include "store/Words.h"

#include <QtTest>

using namespace CustomLists;

namespace {

// Builds a row with cells in the order type, English, Spanish, additional. The additional cell and
// the flag default to empty.
ListRow Row(const QString& type, const QString& english, const QString& spanish,
            const QString& additional = {}, const QString& flag = {}) {
    return ListRow{{type, english, spanish, additional}, flag};
}

// The rows as "type|english|spanish|additional|flag", one text a row.
QStringList Texts(const ListRows& rows) {
    QStringList out;
    for (const ListRow& r : rows) out << (QStringList(r.Cells.begin(), r.Cells.end()) << r.Flag).join('|');
    return out;
}

// Splits on '|', and value() returns empty for missing pieces, so "m|||" gives four cells and an
// empty flag. A cell can therefore never hold '|' here.
ListRows FromTexts(const QStringList& texts) {
    ListRows rows;
    for (const QString& t : texts) {
        const QStringList f = t.split('|');
        rows.push_back(Row(f.value(0), f.value(1), f.value(2), f.value(3), f.value(4)));
    }
    return rows;
}

// Writes straight into the Preferences globals from entry 0 on. nCustomLists is left alone, so
// callers set it when their test depends on it.
void AddList(int slot, const QString& name, const QStringList& entries) {
    Preferences::CustomListNames[slot] = name;
    for (int j = 0; j < entries.size(); ++j) Preferences::CustomListStrs[slot][j] = entries[j];
}

// Drops only the trailing empty names, so a list removed from the middle would still show as an
// empty name.
QStringList Names() {
    QStringList out;
    for (const QString& n : Preferences::CustomListNames) out << n;
    while (!out.isEmpty() && out.last().isEmpty()) out.removeLast();
    return out;
}

}  // namespace

class CustomListRulesTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls init before every test function. Resetting there keeps the Preferences and
    // Words globals one test writes from leaking into the next.
    void init() { TestSupport::ResetAll(); }

    // Entries are stored as English, type, Spanish, additional, flag. Cells are trimmed and
    // lower-cased, and the additional cell gets a leading '/' unless it has one. The flag is
    // stored as Y for "Y" or "y", and as N for anything else.
    void composeEntry_data() {
        QTest::addColumn<QString>("row");
        QTest::addColumn<QString>("entry");
        QTest::newRow("additional gets its slash") << "m|cat|gato|a|" << "cat,m,gato,/a,N";
        QTest::newRow("a slash is kept") << "m|cat|gato|/a|" << "cat,m,gato,/a,N";
        QTest::newRow("only a slash") << "m|cat|gato|/|" << "cat,m,gato,/,N";
        QTest::newRow("empty type") << "|cat|gato|a|" << "cat,,gato,/a,N";
        QTest::newRow("empty additional") << "f|house|casa||" << "house,f,casa,,N";
        QTest::newRow("flag Y kept") << "m|cat|gato||Y" << "cat,m,gato,,Y";
        QTest::newRow("flag y read as Y") << "m|cat|gato||y" << "cat,m,gato,,Y";
        QTest::newRow("no flag") << "m|cat|gato||" << "cat,m,gato,,N";
        QTest::newRow("odd flag") << "m|cat|gato||x" << "cat,m,gato,,N";
        QTest::newRow("trimmed and lower case") << " M | Big Cat |Gato Grande| A |"
                                                << "big cat,m,gato grande,/a,N";
    }
    void composeEntry() {
        QFETCH(QString, row);
        QFETCH(QString, entry);
        QCOMPARE(ComposeEntry(FromTexts({row}).front()), entry);
    }

    // Reading an entry keeps its case. Missing fields become empty, and a missing flag reads as N.
    void rowFromEntry_data() {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("row");
        QTest::newRow("five fields") << "cat,m,gato,/a,Y" << "m|cat|gato|/a|Y";
        QTest::newRow("empty fields") << "cat,,gato,,N" << "|cat|gato||N";
        QTest::newRow("fewer than five fields") << "cat,m" << "m|cat|||N";
        QTest::newRow("four fields") << "cat,m,gato,/a" << "m|cat|gato|/a|N";
        QTest::newRow("kept as stored") << "Big Cat,M,gato" << "M|Big Cat|gato||N";
    }
    void rowFromEntry() {
        QFETCH(QString, entry);
        QFETCH(QString, row);
        QCOMPARE(Texts({RowFromEntry(entry)}), QStringList{row});
    }

    // The empty entry between the two is skipped rather than giving a blank row, and a slot with
    // no entries gives no rows.
    void rowsOfAStoredListSkipEmptyPositions() {
        AddList(0, QStringLiteral("Animals"), {"cat,m,gato,/a,Y", "", "dog,m,perro,,N"});
        QCOMPARE(Texts(RowsOfList(0)), (QStringList{"m|cat|gato|/a|Y", "m|dog|perro||N"}));
        QVERIFY(RowsOfList(1).empty());
    }

    // From these rows: ñ folds to n and accents fold (nadar, ñu, nube; árbol before azul). Rows
    // with equal keys, even after folding, come out reversed. Rows with an empty key come first in
    // grid order. Blank rows are dropped even when flagged. Kept rows are trimmed and lower-cased,
    // with their flag kept.
    void sortRows_data() {
        QTest::addColumn<bool>("byEnglish");
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<QStringList>("after");
        QTest::newRow("Spanish: ñ and accents fold")
            << false << QStringList{"|cloud|nube||", "|gnu|ñu||", "|swim|nadar||"}
            << QStringList{"|swim|nadar||", "|gnu|ñu||", "|cloud|nube||"};
        QTest::newRow("Spanish: árbol before azul")
            << false << QStringList{"|blue|azul||", "|tree|árbol||"}
            << QStringList{"|tree|árbol||", "|blue|azul||"};
        QTest::newRow("equal keys swap")
            << false << QStringList{"m|one|casa||", "f|two|casa||"}
            << QStringList{"f|two|casa||", "m|one|casa||"};
        QTest::newRow("equal after folding swap")
            << false << QStringList{"|a|esta||", "|b|está||"}
            << QStringList{"|b|está||", "|a|esta||"};
        QTest::newRow("empty keys first, in grid order")
            << true << QStringList{"|dog|perro||", "m|||x", "f|||y", "|cat|gato||"}
            << QStringList{"m|||x|", "f|||y|", "|cat|gato||", "|dog|perro||"};
        QTest::newRow("blank rows dropped")
            << true << QStringList{"|dog|perro||", " | |  | |Y", "|cat|gato||"}
            << QStringList{"|cat|gato||", "|dog|perro||"};
        QTest::newRow("all blank: no rows") << true << QStringList{"||||", "  |||  |N"}
                                            << QStringList{};
        QTest::newRow("cleaned, flag kept")
            << true << QStringList{"N| House|Casa| |Y"} << QStringList{"n|house|casa||Y"};
        // Keys that begin below a blank (a control character, "./.") still come out exactly once,
        // ahead of the letters.
        QTest::newRow("keys below the blank are placed once")
            << true << QStringList{"|b|x||", QString("|\x01z|y||"), "|./.|z||", "|a|w||"}
            << QStringList{QString("|\x01z|y||"), "|./.|z||", "|a|w||", "|b|x||"};
    }
    void sortRows() {
        QFETCH(bool, byEnglish);
        QFETCH(QStringList, before);
        QFETCH(QStringList, after);
        QCOMPARE(Texts(SortRows(FromTexts(before), byEnglish)), after);
    }

    // Since equal keys are reversed on every sort, sorting twice puts them back in grid order. The
    // sort is not stable.
    void sortingTwiceSwapsEqualKeysBack() {
        const ListRows rows = FromTexts({"m|one|casa||", "f|two|casa||", "|x|agua||"});
        const ListRows once = SortRows(rows, false);
        const ListRows twice = SortRows(once, false);
        QCOMPARE(Texts(once), (QStringList{"|x|agua||", "f|two|casa||", "m|one|casa||"}));
        QCOMPARE(Texts(twice), (QStringList{"|x|agua||", "m|one|casa||", "f|two|casa||"}));
    }

    // English cells match after trimming and case folding ("Gato " matches "gato"), but "esta" and
    // "está" do not. Counts are groups of equal words, not rows: two groups give 2. Blank cells
    // are never marked.
    void duplicates_data() {
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QString>("english");  // marked rows, one digit a row
        QTest::addColumn<QString>("spanish");
        QTest::addColumn<int>("englishCount");
        QTest::addColumn<int>("spanishCount");
        QTest::newRow("one word in three rows")
            << QStringList{"|gato|a||", "|dog|b||", "|gato|c||", "|Gato |d||"} << "1011" << "0000"
            << 1 << 0;
        QTest::newRow("two groups and one")
            << QStringList{"|a|x||", "|b|y||", "|a|x||", "|b|z||"} << "1111" << "1010" << 2 << 1;
        QTest::newRow("empty cells never marked")
            << QStringList{"m|||", "f|||", "|a| ||", "|b| ||"} << "0000" << "0000" << 0 << 0;
        QTest::newRow("accents differ") << QStringList{"|a|esta||", "|b|está||"} << "00" << "00"
                                        << 0 << 0;
    }
    void duplicates() {
        QFETCH(QStringList, rows);
        QFETCH(QString, english);
        QFETCH(QString, spanish);
        QFETCH(int, englishCount);
        QFETCH(int, spanishCount);
        const Duplicates d = FindDuplicates(FromTexts(rows));
        QString e, s;
        for (int r = 0; r < rows.size(); ++r) {
            e += d.Marks[0][r] ? '1' : '0';
            s += d.Marks[1][r] ? '1' : '0';
        }
        QCOMPARE(e, english);
        QCOMPARE(s, spanish);
        QCOMPARE(d.Counts[0], englishCount);
        QCOMPARE(d.Counts[1], spanishCount);
    }

    // The counts pick singular or plural wording. The explanation is empty when there are no
    // duplicates.
    void duplicateMessage_data() {
        QTest::addColumn<int>("english");
        QTest::addColumn<int>("spanish");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("explanation");
        const QString red = QStringLiteral("The duplicates are highlighted in red.");
        QTest::newRow("none") << 0 << 0 << "There are no duplicate words in the list." << "";
        QTest::newRow("1 and 0")
            << 1 << 0
            << "There are duplicate words in the list.  1 English duplicate word and 0 Spanish "
               "duplicate words."
            << red;
        QTest::newRow("2 and 1")
            << 2 << 1
            << "There are duplicate words in the list.  2 English duplicate words and 1 Spanish "
               "duplicate word."
            << red;
    }
    void duplicateMessage() {
        QFETCH(int, english);
        QFETCH(int, spanish);
        QFETCH(QString, message);
        QFETCH(QString, explanation);
        QCOMPARE(DuplicateMessage(english, spanish), message);
        QCOMPARE(DuplicateExplanation(english, spanish), explanation);
    }

    // Entries move with their names when sorting. With three lists, zoo is the third and becomes
    // category 17, so a fourth list named cars moves it to 18. StoreList returns 2, the slot cars
    // takes after sorting.
    void listsInNameOrder() {
        AddList(0, QStringLiteral("birds"), {"owl,,búho,,N"});
        AddList(1, QStringLiteral("animals"), {"cat,,gato,,N", "dog,,perro,,Y"});
        AddList(2, QStringLiteral("zoo"), {"lion,,león,,N"});
        Preferences::nCustomLists = 3;
        SortCustomLists();
        QCOMPARE(Names(), (QStringList{"animals", "birds", "zoo"}));
        QCOMPARE(Preferences::CustomListStrs[0][1], QStringLiteral("dog,,perro,,Y"));
        QCOMPARE(Preferences::CustomListStrs[2][0], QStringLiteral("lion,,león,,N"));
        Words::InitCustom();
        QCOMPARE(Words::CategoryStr[17], QStringLiteral("zoo"));

        // A new list named cars moves zoo to category 18.
        QCOMPARE(StoreList(FromTexts({"f|car|coche||"}), QStringLiteral("cars"), -1, true), 2);
        QCOMPARE(Names(), (QStringList{"animals", "birds", "cars", "zoo"}));
        Words::InitCustom();
        QCOMPARE(Words::CategoryStr[18], QStringLiteral("zoo"));
        QCOMPARE(Words::English[Words::CategoryFirstWord(18)], QStringLiteral("lion"));
    }

    // Clearing a name drops that list on the next sort. Later lists move up one slot, the freed
    // last slot is emptied of its name and all entries, and the count becomes 4.
    void deletingSlotThreeOfFive() {
        for (int k = 0; k < 5; ++k)
            AddList(k, QStringLiteral("list %1").arg(k), {QStringLiteral("w%1,,p%1,,N").arg(k)});
        Preferences::nCustomLists = 5;
        Preferences::CustomListNames[3].clear();
        SortCustomLists();
        QCOMPARE(Preferences::nCustomLists, 4);
        QCOMPARE(Names(), (QStringList{"list 0", "list 1", "list 2", "list 4"}));
        QCOMPARE(Preferences::CustomListStrs[3][0], QStringLiteral("w4,,p4,,N"));
        QVERIFY(Preferences::CustomListNames[4].isEmpty());
        for (const QString& entry : Preferences::CustomListStrs[4]) QVERIFY(entry.isEmpty());
    }

    // "same" from slot 2 sorts ahead of "Same" from slot 0. The empty position inside a list stays
    // where it was, and the blank-named list is dropped with its entries. The count is set to 2
    // even though the test never sets nCustomLists.
    void equalNamesAndGapsKeepTheirEntries() {
        AddList(0, QStringLiteral("Same"), {"a,,b,,N"});
        AddList(2, QStringLiteral("same"), {"c,,d,,N", "", "e,,f,,N"});
        AddList(3, QStringLiteral("   "), {"lost,,perdido,,N"});
        SortCustomLists();
        QCOMPARE(Preferences::nCustomLists, 2);
        QCOMPARE(Names(), (QStringList{"same", "Same"}));
        QCOMPARE(Preferences::CustomListStrs[0][2], QStringLiteral("e,,f,,N"));
        QVERIFY(Preferences::CustomListStrs[0][1].isEmpty());
        QCOMPARE(Preferences::CustomListStrs[1][0], QStringLiteral("a,,b,,N"));
    }

    // Rows are checked in grid order and the first failing one decides. In "Spanish lacking
    // first", row 3 has English but a blank Spanish cell, ahead of row 4, which lacks English. The
    // name is trimmed and compared without case against the other lists, except the list being
    // edited.
    void saveChecks_data() {
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("listNo");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("explanation");
        const QString noEnglish = QStringLiteral("Error - No English word entered");
        const QString noSpanish = QStringLiteral("Error - No Spanish word entered");
        const QString noWords = QStringLiteral("Error - No words entered in the list");
        const QString englishWhy =
            QStringLiteral("There must be an entry in the 'English' column for all words");
        const QString spanishWhy =
            QStringLiteral("There must be an entry in the 'Spanish' column for all words");
        const QString dup = QStringLiteral("Error - Duplicate list name");
        const QString dupWhy = QStringLiteral("There is another list with this list name.");
        QTest::newRow("no rows") << QStringList{} << "Birds" << -1 << noWords << "";
        QTest::newRow("one blank row") << QStringList{"  |||"} << "Birds" << -1 << noWords << "";
        QTest::newRow("type only") << QStringList{"m|||"} << "Birds" << -1 << noEnglish
                                   << englishWhy;
        QTest::newRow("Spanish lacking first")
            << QStringList{"|owl|búho||", "||||", "|cat| ||", "||perro||"} << "Birds" << -1
            << noSpanish << spanishWhy;
        QTest::newRow("English lacking first")
            << QStringList{"||perro||", "|cat|||"} << "Birds" << -1 << noEnglish << englishWhy;
        QTest::newRow("no name") << QStringList{"|owl|búho||"} << "   " << -1
                                 << "Error - No list name"
                                 << "Please enter a name for your custom list in the box provided.";
        QTest::newRow("a copy under its source's name")
            << QStringList{"|owl|búho||"} << " kitchen " << -1 << dup << dupWhy;
        QTest::newRow("renamed to another list's name")
            << QStringList{"|owl|búho||"} << "VERBS" << 0 << dup << dupWhy;
        QTest::newRow("an edit under its own name") << QStringList{"|owl|búho||"} << "Kitchen"
                                                    << 0 << "" << "";
        QTest::newRow("all blank rows pass") << QStringList{"||||", " |||"} << "Empty" << -1 << ""
                                             << "";
        // The composed entry "ñ,,", 125 ñ's and ",,N" is 2 + 2 + 250 + 2 + 1 = 257 bytes, too
        // long. "ab,,", 124 ñ's and ",,N" is 2 + 2 + 248 + 3 = 255, which is accepted. The
        // reported row number counts blank rows.
        QTest::newRow("an entry over 255 bytes")
            << QStringList{"|owl|búho||", "||||", QStringLiteral("|ñ|%1||").arg(QString(125, QChar(0xF1)))}
            << "Birds" << -1 << "Error - Word too long"
            << "Row 3 is too long to be stored. Please shorten it.";
        QTest::newRow("an entry of 255 bytes")
            << QStringList{QStringLiteral("|ab|%1||").arg(QString(124, QChar(0xF1)))} << "Birds"
            << -1 << "" << "";
    }
    void saveChecks() {
        QFETCH(QStringList, rows);
        QFETCH(QString, name);
        QFETCH(int, listNo);
        QFETCH(QString, message);
        QFETCH(QString, explanation);
        QVERIFY(TestSupport::LoadCustomLists(TestSupport::FixturePath("two_lists.txt")));
        const Refusal r = CheckSave(FromTexts(rows), name, listNo);
        QCOMPARE(r.Message, message);
        QCOMPARE(r.Explanation, explanation);
    }

    void saveRefusesWhatTheWordTableCannotHold() {
        // 10,001 words less the built-in ones fit all lists together.
        const int room = Words::MaxWord + 1 - Words::nFixedWords;
        int left = room;
        for (int k = 0; left > 0; ++k) {
            Preferences::CustomListNames[k] = QStringLiteral("list %1").arg(k, 2, 10, QChar('0'));
            for (int j = 0; j < MaxEntries && left > 0; ++j, --left)
                Preferences::CustomListStrs[k][j] = QStringLiteral("w,,p,,N");
            Preferences::nCustomLists = k + 1;
        }
        const Refusal full = CheckSave(FromTexts({"|one|uno||"}), "more", -1);
        QCOMPARE(full.Message, QStringLiteral("Error - Too many words"));
        QCOMPARE(full.Explanation, QStringLiteral("All custom lists together can hold at most %1 words.")
                                       .arg(room));
        // Editing list 0 counts its new rows in place of its entries: 500
        // rows fill the table exactly, one more word elsewhere overfills it.
        const ListRows full500(MaxEntries, Row("", "w", "p"));
        QVERIFY(!CheckSave(full500, Preferences::CustomListNames[0], 0).Refused());
        const int last = Preferences::nCustomLists - 1;
        Preferences::CustomListStrs[last][room % MaxEntries] = QStringLiteral("w,,p,,N");
        QCOMPARE(CheckSave(full500, Preferences::CustomListNames[0], 0).Message,
                 QStringLiteral("Error - Too many words"));
    }

    // StoreList trims the name but keeps its case. It stores entries lower-cased with their flags,
    // drops blank rows, and returns the list's slot after sorting.
    void storeListKeepsFlagsAndNamesCase() {
        QVERIFY(TestSupport::LoadCustomLists(TestSupport::FixturePath("two_lists.txt")));
        const ListRows rows = FromTexts({"m|Dog|Perro||Y", "||||", "f| House|casa|a|"});
        QCOMPARE(StoreList(rows, QStringLiteral(" Animals  "), -1, true), 0);
        QCOMPARE(Names(), (QStringList{"Animals", "Kitchen", "Verbs"}));
        QCOMPARE(Preferences::CustomListStrs[0][0], QStringLiteral("dog,m,perro,,Y"));
        QCOMPARE(Preferences::CustomListStrs[0][1], QStringLiteral("house,f,casa,/a,N"));
        QVERIFY(Preferences::CustomListStrs[0][2].isEmpty());
        QCOMPARE(Preferences::nCustomLists, 3);

        // Renaming Verbs keeps its slot count and moves it.
        QCOMPARE(StoreList(FromTexts({"v|to eat|comer||N"}), QStringLiteral("Actions"), 2, true), 0);
        QCOMPARE(Names(), (QStringList{"Actions", "Animals", "Kitchen"}));
        QCOMPARE(Preferences::CustomListStrs[0][0], QStringLiteral("to eat,v,comer,,N"));
        QVERIFY(Preferences::CustomListStrs[0][1].isEmpty());
    }

    // Tab moves right across the row, and from Additional (column 3) to the next row's Type. On
    // the last row it appends a new row only when that row has text; on a blank last row it goes
    // back to that row's Type.
    void tab_data() {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("rows");
        QTest::addColumn<bool>("lastBlank");
        QTest::addColumn<int>("toRow");
        QTest::addColumn<int>("toColumn");
        QTest::addColumn<bool>("append");
        QTest::newRow("next cell") << 2 << 1 << 5 << false << 2 << 2 << false;
        QTest::newRow("middle row, Additional") << 2 << 3 << 5 << false << 3 << 0 << false;
        QTest::newRow("last row with text") << 4 << 3 << 5 << false << 5 << 0 << true;
        QTest::newRow("blank last row") << 4 << 3 << 5 << true << 4 << 0 << false;
        QTest::newRow("last row, Type") << 4 << 0 << 5 << true << 4 << 1 << false;
    }
    void tab() {
        QFETCH(int, row);
        QFETCH(int, column);
        QFETCH(int, rows);
        QFETCH(bool, lastBlank);
        QFETCH(int, toRow);
        QFETCH(int, toColumn);
        QFETCH(bool, append);
        const CellMove m = TabMove(row, column, rows, lastBlank);
        QCOMPARE(m.Row, toRow);
        QCOMPARE(m.Column, toColumn);
        QCOMPARE(m.AppendRow, append);
    }

    // Columns 0 to 3 are type, English, Spanish and additional. '/' and '.' are taken only by type
    // and additional. Comma, digits, '>' and '-' are refused everywhere. Codes 8, 127, 13 and 28
    // pass, 30 does not, and neither does an empty key. The dead acute passes but "è" does not.
    void keyFilter_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("columns");  // the columns 0 to 3 that take it
        QTest::newRow("letter") << "a" << "1111";
        QTest::newRow("capital") << "Q" << "1111";
        QTest::newRow("ñ") << QStringLiteral("ñ") << "1111";
        QTest::newRow("apostrophe") << "'" << "1111";
        QTest::newRow("double quote") << "\"" << "1111";
        QTest::newRow("blank") << " " << "1111";
        QTest::newRow("backspace") << QString(QChar(8)) << "1111";
        QTest::newRow("delete") << QString(QChar(127)) << "1111";
        QTest::newRow("return") << QString(QChar(13)) << "1111";
        QTest::newRow("left") << QString(QChar(28)) << "1111";
        QTest::newRow("dead acute") << QString(QChar(0xB4)) << "1111";
        QTest::newRow("slash") << "/" << "1001";
        QTest::newRow("full stop") << "." << "1001";
        QTest::newRow("comma") << "," << "0000";
        QTest::newRow("digit") << "7" << "0000";
        QTest::newRow("greater than") << ">" << "0000";
        QTest::newRow("hyphen") << "-" << "0000";
        QTest::newRow("up") << QString(QChar(30)) << "0000";
        QTest::newRow("home (no text)") << "" << "0000";
        QTest::newRow("grave accent letter") << QStringLiteral("è") << "0000";
    }
    void keyFilter() {
        QFETCH(QString, key);
        QFETCH(QString, columns);
        QString got;
        for (int c = 0; c < 4; ++c) got += CellAcceptsKey(key, c) ? '1' : '0';
        QCOMPARE(got, columns);
    }

    // Characters refused in the column are removed only from what is new, and the caret moves back
    // one for each removed character before it. "c12at" with the caret at 3 gives "cat" with the
    // caret at 1. The digits already in "route 66" stay.
    void cellChange_data() {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        QTest::addColumn<int>("caret");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("expectedCaret");
        QTest::newRow("pasted comma") << "" << "a,b" << 3 << 1 << "ab" << 2;
        QTest::newRow("pasted digits mid-text") << "cat" << "c12at" << 3 << 1 << "cat" << 1;
        QTest::newRow("slash kept in Type") << "m" << "m/f" << 3 << 0 << "m/f" << 3;
        QTest::newRow("slash dropped in English") << "m" << "m/f" << 3 << 1 << "mf" << 2;
        QTest::newRow("markup and controls") << "" << QString("a>b*#\tc") << 7 << 3 << "abc" << 3;
        QTest::newRow("what was there stays") << "route 66" << "route 66 x" << 10 << 1
                                              << "route 66 x" << 10;
        QTest::newRow("deleting") << "gato" << "gto" << 1 << 2 << "gto" << 1;
    }
    void cellChange() {
        QFETCH(QString, before);
        QFETCH(QString, after);
        QFETCH(int, caret);
        QFETCH(int, column);
        QFETCH(QString, text);
        QFETCH(int, expectedCaret);
        const FilteredText f = FilterCellChange(before, after, caret, column);
        QCOMPARE(f.Text, text);
        QCOMPARE(f.Caret, expectedCaret);
    }

    void nameText_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("caret");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<int>("expectedCaret");
        QTest::newRow("plain") << "My Birds" << 8 << "My Birds" << 8;
        QTest::newRow("comma and greater than") << "a,b>c" << 5 << "abc" << 3;
        QTest::newRow("pairs of marks") << "a**b##c***" << 10 << "a*b#c*" << 6;
        QTest::newRow("single marks stay") << "a*b#c" << 2 << "a*b#c" << 2;
        QTest::newRow("caret before what goes") << "ab,,cd" << 1 << "abcd" << 1;
        QTest::newRow("pasted hidden characters")
            << QStringLiteral("\x01" "B\u202Eir\u200Bds\uFFFE") << 7 << "Birds" << 4;
        QTest::newRow("a pair joined by a hidden character") << QStringLiteral("a*\u200B*b,") << 6 << "a*b" << 3;
    }
    void nameText() {
        QFETCH(QString, text);
        QFETCH(int, caret);
        QFETCH(QString, expected);
        QFETCH(int, expectedCaret);
        const FilteredText f = FilterNameText(text, caret);
        QCOMPARE(f.Text, expected);
        QCOMPARE(f.Caret, expectedCaret);
    }
};

// The class is declared in this .cpp, so its moc output is included after the GUI-less test main.
QTEST_GUILESS_MAIN(CustomListRulesTest)
#include "test_custom_list_rules.moc"
