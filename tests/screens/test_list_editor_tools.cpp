// The custom-list editor's six tool buttons, "Save changes" and "Return
// without saving changes", through the real main window.

#include "CustomListFixture.h"
#include "DiskFaults.h"
#include "screens/Pages.h"
#include "screens/custom_lists/CustomListFiles.h"
#include "screens/custom_lists/CustomListRules.h"
#include "shell/FileDialogs.h"
#include "shell/wndMain.h"
#include "store/Words.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

using namespace CustomListFixture;
using TestSupport::OnlyMessage;

namespace {

// Exercises the editor's six tool buttons, Save changes and Return through a real main window. In
// init a handler replaces the file dialogs: it records each dialog in dialogs_ as "save " or "open
// " plus the proposed name and returns answer_, so an empty answer_ acts as a cancelled dialog.
// Tests fill the grid with EditorWith or OpenList and press tools through press, which clears the
// log first. They then compare grid texts, messages, files on disk, the Preferences lists and the
// word table. Disk-full cases press inside a FileSizeLimit scope that ends before the checks.
const QString Full500 = QStringLiteral(
    "Appending this file will exceed the maximum number of words (500 words) allowed.");
const QString Full500Why = QStringLiteral("The append request has been stopped at 500 words.");

// Index i gives "m|wNNN|pNNN|" with a zero-padded three-digit index, so 42 gives "m|w042|p042|".
QStringList Numbered(int n) {
    QStringList rows;
    for (int i = 0; i < n; ++i) rows << QStringLiteral("m|w%1|p%1|").arg(i, 3, 10, QChar('0'));
    return rows;
}

// A file that cannot be opened yields "<unreadable>", so the comparison fails instead of matching
// empty bytes.
QByteArray Contents(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

// Replaces the file's bytes and checks that each byte was written.
void WriteFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(f.write(bytes), bytes.size());
}

// Names of the first nCustomLists slots, in slot order.
QStringList StoredNames() {
    QStringList out;
    for (int k = 0; k < Preferences::nCustomLists; ++k) out << Preferences::CustomListNames[k];
    return out;
}

}  // namespace

class ListEditorToolsTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TestSupport::TestWindow> w_;
    QStringList dialogs_;  // "save SpanishData.txt", "open "
    QString answer_;       // the path the dialogs give, "" for cancelled

    wndMain& main() { return w_->main(); }
    // Files are built under the test window's home folder.
    QString path(const QString& name) const { return QDir(w_->home()).filePath(name); }

    // The log is cleared first so that a check sees only this press's messages.
    void press(ListEditorPage* e, int tool) {
        w_->log.clear();
        Click(e->cl1bn[tool]);
    }

private slots:
    void init() {
        w_ = OpenWindow();
        QVERIFY(w_->ok());
        dialogs_.clear();
        answer_.clear();
        // Each dialog is recorded and given answer_ as its result.
        FileDialogs::SetHandler([this](bool save, const QString& proposed) {
            dialogs_ << (save ? QStringLiteral("save ") : QStringLiteral("open ")) + proposed;
            return answer_;
        });
    }
    void cleanup() { w_.reset(); }

    // ---- Save to file --------------------------------------------------

    void saveToFileWritesTheRowsWithWords() {
        // Only rows with words are written, one line each with commas for bars. The blank row is
        // skipped and blanks around fields are trimmed, so "f |House| casa|" becomes
        // "f,House,casa,". The Y after the fourth bar becomes a tag and is neither shown nor
        // written. The dialog proposes SpanishData.txt.
        ListEditorPage* e = EditorWith(*w_, {"m|cat|gato|/a|Y", " |||", "f |House| casa|"});
        answer_ = path("out.txt");
        press(e, SaveFile);
        QCOMPARE(dialogs_, QStringList{"save SpanishData.txt"});
        QVERIFY(w_->log.shown.isEmpty());
        QCOMPARE(Contents(answer_), QByteArray("m,cat,gato,/a\nf,House,casa,\n"));
        // The grid and "Save changes" are as they were.
        QCOMPARE(GridTexts(e), (QStringList{"m|cat|gato|/a", " |||", "f |House| casa|"}));
        QVERIFY(!e->cl1bnSave->isEnabled());
    }

    void saveToFileCancelledOrFailing() {
        ListEditorPage* e = EditorWith(*w_, {"m|cat|gato|"});
        // A cancelled dialog writes nothing, so no .txt appears in home. A path under missing
        // folders gives "Error writing file".
        answer_.clear();
        press(e, SaveFile);
        QVERIFY(w_->log.shown.isEmpty());
        QCOMPARE(QDir(w_->home()).entryList({"*.txt"}), QStringList{});

        answer_ = path("no/such/folder/out.txt");
        press(e, SaveFile);
        QCOMPARE(w_->log.shown, OnlyMessage("Error writing file"));
    }

    // A list of 300 words (well under Qt's 16 KB write buffer) over a file on
    // a disk without room for it: the message, and the old file as it was.
    void saveToFileOnAFullDisk() {
        ListEditorPage* e = EditorWith(*w_, Numbered(300));
        answer_ = path("kitchen.txt");
        WriteFile(answer_, "f,cup,taza,\n");
        {
            const TestSupport::FileSizeLimit full(2048);  // the list takes 3,900 bytes
            press(e, SaveFile);
        }
        QCOMPARE(w_->log.shown, OnlyMessage("Error writing file"));
        QCOMPARE(Contents(answer_), QByteArray("f,cup,taza,\n"));
        // Besides the old file, nothing is left next to it, hidden files included.
        QCOMPARE(QDir(w_->home()).entryList({"kitchen.txt*"}, QDir::Files | QDir::Hidden),
                 QStringList{"kitchen.txt"});
        QCOMPARE(GridTexts(e), Numbered(300));
    }

    // Saving 500 rows, clearing to one blank row and appending the file gives exactly 500 rows,
    // with the blank row not kept.
    void aListSurvivesARoundTripThroughAFile() {
        ListEditorPage* e = EditorWith(*w_, Numbered(500));
        answer_ = path("round.txt");
        press(e, SaveFile);
        press(e, ClearList);
        QCOMPARE(GridTexts(e), QStringList{"|||"});
        press(e, AppendFile);
        QVERIFY(w_->log.shown.isEmpty());
        QCOMPARE(GridTexts(e), Numbered(500).replaceInStrings(QStringLiteral("|$"), QString()));
        QCOMPARE(e->cl1List->rowCount(), 500);
    }

    // ---- Append from file ----------------------------------------------

    void appendSortsTheFixturesRows() {
        // The fixture's rows merge with the grid's row and are sorted by English. The old row
        // keeps its Y tag, now on row 3, Save turns on and the editor stays closed. The open
        // dialog proposes no name.
        ListEditorPage* e = EditorWith(*w_, {"v|to eat|comer||Y"});
        answer_ = TestSupport::FixturePath("animals_file.txt");
        press(e, AppendFile);
        QCOMPARE(dialogs_, QStringList{"open "});
        QVERIFY(w_->log.shown.isEmpty());
        QCOMPARE(GridTexts(e), (QStringList{"m|bird|pájaro|", "f|cat|gata|", "m|dog|perro|",
                                            "v|to eat|comer|", "adj.|zebra|cebra|/a"}));
        QCOMPARE(e->cl1List->CellTag(3, 0), QStringLiteral("Y"));
        QVERIFY(e->cl1List->CellTag(0, 0).isEmpty());
        QVERIFY(e->cl1bnSave->isEnabled());
        QVERIFY(!e->CellEditorOpen());
    }

    // Onto 498 rows only two of the five words fit, and they come last in the file's order with
    // blanks trimmed. Trailing blank rows are replaced instead of counted. At 500 rows nothing is
    // added and Save stays off.
    void appendStopsAt500Rows_data() {
        QTest::addColumn<QStringList>("grid");
        QTest::addColumn<QStringList>("added");  // the last rows afterwards, as read
        const QStringList two{"f|Zebra|cebra|", "m|ant|hormiga|"};
        QTest::newRow("498 rows and five words") << Numbered(498) << two;
        QTest::newRow("blank rows make room") << (Numbered(498) << "|||" << " |||") << two;
        QTest::newRow("500 rows: the message first") << Numbered(500) << QStringList{};
    }
    void appendStopsAt500Rows() {
        QFETCH(QStringList, grid);
        QFETCH(QStringList, added);
        ListEditorPage* e = EditorWith(*w_, grid);
        // Duplicate checking is turned on so that the test can see the append turn it off.
        press(e, Duplicates);
        WriteFile(path("five.txt"), "f, Zebra ,cebra\nm,ant,hormiga\nm,bee,abeja\nm,cow,vaca\nf,owl,lechuza\n");
        answer_ = path("five.txt");
        press(e, AppendFile);
        QCOMPARE(w_->log.shown, OnlyMessage(Full500, Full500Why));
        QCOMPARE(e->cl1List->rowCount(), 500);
        const QStringList now = GridTexts(e);
        QCOMPARE(now.mid(0, 498), grid.mid(0, 498));
        QCOMPARE(now.mid(500 - added.size()), added);
        QCOMPARE(e->cl1bnSave->isEnabled(), !added.isEmpty());
        QVERIFY(!main().CheckDupMode);
    }

    // Empty, blank and comma-only lines add nothing. The append still drops the grid's blank row
    // and sorts the rest, cat before dog, and Save stays off.
    void appendOfBlankLinesOnlySortsTheGrid() {
        ListEditorPage* e = EditorWith(*w_, {"m|dog|perro|", " |||", "f|cat|gata|"});
        WriteFile(path("blank.txt"), "\n   \n,,,\n");
        answer_ = path("blank.txt");
        press(e, AppendFile);
        QVERIFY(w_->log.shown.isEmpty());
        QCOMPARE(GridTexts(e), (QStringList{"f|cat|gata|", "m|dog|perro|"}));
        QVERIFY(!e->cl1bnSave->isEnabled());

        // A cancelled dialog sorts too.
        e->OpenList(Rows({"m|dog|perro|", "|||", "f|cat|gata|"}), {});
        answer_.clear();
        press(e, AppendFile);
        QCOMPARE(GridTexts(e), (QStringList{"f|cat|gata|", "m|dog|perro|"}));
    }

    // The expected line number counts only lines with text: "cat" is the file's fourth line but
    // the second with text, hence line # 2. "vanished" writes no file, so the dialog returns a
    // path that does not exist. The last row's file ends in the middle of a UTF-8 sequence.
    void aFaultyFileLeavesTheGridAlone_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("message");
        QTest::newRow("no comma") << QByteArray("\n\nm,dog,perro\ncat\n") << "Error reading file : line # 2";
        QTest::newRow("binary") << QByteArray("\x89PNG\r\n\x1a\n\0\0\0", 11) << "Error reading file";
        QTest::newRow("vanished") << QByteArray() << "Error reading file";
        QTest::newRow("control character")
            << QByteArray("m,dog,perro\nf,c\x02t,gata\n") << "Error reading file.  Invalid character : line # 2";
        QTest::newRow("UTF-8 cut at the end") << QByteArray("m,dog,perro\nf,cat,gat\xC3") << "Error reading file";
    }
    // Duplicate checking is turned on first, with rows 0 and 2 sharing dog. A failed read must
    // keep the grid, the check mode and the row 2 mark, and leave Save off.
    void aFaultyFileLeavesTheGridAlone() {
        QFETCH(QByteArray, file);
        QFETCH(QString, message);
        const QStringList rows{"m|dog|perro|", "|||", "f|dog|gata|"};
        ListEditorPage* e = EditorWith(*w_, rows);
        press(e, Duplicates);
        answer_ = path("faulty.txt");
        if (!file.isEmpty()) WriteFile(answer_, file);
        press(e, AppendFile);
        QCOMPARE(w_->log.shown, OnlyMessage(message));
        QCOMPARE(GridTexts(e), rows);
        QVERIFY(main().CheckDupMode);
        QVERIFY(main().CustomDup[0][2]);
        QVERIFY(!e->cl1bnSave->isEnabled());
    }

    // ---- Clear, sort, duplicates ---------------------------------------

    void aToolPressKeepsTypedTextAndClosesTheEditor() {
        // The "s" typed into the Spanish cell is kept by the sort tool. The tool closes the editor
        // and moves the cursor to 0,0.
        ListEditorPage* e = EditorWith(*w_, {"m|dog|perro|"});
        main().CustomCol = 2;
        e->EditCustomRow();
        Type(e, QStringLiteral("s"));
        press(e, SortEnglish);
        QCOMPARE(GridTexts(e), QStringList{"m|dog|perros|"});
        QVERIFY(!e->CellEditorOpen());
        QCOMPARE(main().CustomRow, 0);
        QCOMPARE(main().CustomCol, 0);
    }

    // Clearing leaves one blank row with the editor open on column 0. It turns duplicate checking
    // off and resets its caption, leaves Save off and shows no message.
    void clearListLeavesOneBlankRow() {
        ListEditorPage* e = EditorWith(*w_, Numbered(30));
        press(e, Duplicates);
        press(e, ClearList);
        QCOMPARE(GridTexts(e), QStringList{"|||"});
        QVERIFY(e->cl1Edit->isVisible());
        QCOMPARE(main().CustomCol, 0);
        QVERIFY(!main().CheckDupMode);
        QCOMPARE(e->cl1bn[Duplicates]->text(), QStringLiteral("Check duplicates\r"));
        QVERIFY(!e->cl1bnSave->isEnabled());
        QVERIFY(w_->log.shown.isEmpty());
    }

    void sortsKeepTheirChoice() {
        // By Spanish the order is nadar, ñu, nube, and "Swim " is trimmed and lowered to "swim".
        // Sorting does not enable Save.
        ListEditorPage* e = EditorWith(*w_, {"|cloud|nube|", "|gnu|ñu|", "m|Swim |nadar|"});
        press(e, SortSpanish);
        QVERIFY(!main().SortByEng);
        QCOMPARE(GridTexts(e), (QStringList{"m|swim|nadar|", "|gnu|ñu|", "|cloud|nube|"}));
        QVERIFY(!e->cl1bnSave->isEnabled());
        // A deleted row re-sorts by the same choice.
        ClickGrid(e->cl1List, CellPoint(e->cl1List, 1, 4));
        QCOMPARE(GridTexts(e), (QStringList{"m|swim|nadar|", "|cloud|nube|"}));
        press(e, SortEnglish);
        QCOMPARE(GridTexts(e), (QStringList{"|cloud|nube|", "m|swim|nadar|"}));
    }

    void duplicateCheckOnAndOff() {
        // gato appears three times in English and x twice in Spanish, which gives one duplicate
        // word in each column. English marks go on rows 0, 2 and 4. Row 3's Spanish x does not set
        // an English mark.
        ListEditorPage* e =
            EditorWith(*w_, {"|gato|a|", "|dog|x|", "|gato|b|", "||x|", "|gato|c|"});
        press(e, Duplicates);
        QCOMPARE(w_->log.shown,
                 OnlyMessage("There are duplicate words in the list.  1 English duplicate word and 1 "
                             "Spanish duplicate word.",
                             "The duplicates are highlighted in red."));
        QCOMPARE(e->cl1bn[Duplicates]->text(), QStringLiteral("Duplicate check off"));
        QVERIFY(main().CustomDup[0][0] && main().CustomDup[0][2] && main().CustomDup[0][4]);
        QVERIFY(!main().CustomDup[0][3]);

        // The marks follow a sort and the cell being edited.
        press(e, SortEnglish);
        QVERIFY(main().CheckDupMode);
        // An English sort puts the row with empty English first, and its Spanish x mark moves with
        // it to row 0.
        QCOMPARE(GridTexts(e).first(), QStringLiteral("||x|"));
        QVERIFY(!main().CustomDup[0][0] && main().CustomDup[1][0]);
        ClickGrid(e->cl1List, CellPoint(e->cl1List, 1, 1));
        // Row 1 is now "|dog|x|". Two backspaces and x turn dog into "dx", and clicking another
        // cell commits it, so row 1 loses its mark while row 2's gato keeps one.
        Type(e, QStringLiteral("\b\bx"));
        ClickGrid(e->cl1List, CellPoint(e->cl1List, 4, 2));
        QVERIFY(!main().CustomDup[0][1]);
        QVERIFY(main().CustomDup[0][2]);

        // A second press turns checking off without a message and clears every mark.
        press(e, Duplicates);
        QVERIFY(w_->log.shown.isEmpty());
        QVERIFY(!main().CheckDupMode);
        QCOMPARE(e->cl1bn[Duplicates]->text(), QStringLiteral("Check duplicates\r"));
        for (int r = 0; r < 5; ++r) QVERIFY(!main().CustomDup[0][r] && !main().CustomDup[1][r]);

        e->OpenList(Rows({"|a|b|", "|c|d|"}), {});
        press(e, Duplicates);
        QCOMPARE(w_->log.shown, OnlyMessage("There are no duplicate words in the list."));
    }

    // ---- Save changes --------------------------------------------------

    void refusedSavesChangeNothing_data() {
        QTest::addColumn<int>("button");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("explanation");
        QTest::newRow("no rows") << int(Add) << QStringList{} << "Birds"
                                 << "Error - No words entered in the list" << "";
        QTest::newRow("one blank row") << int(Add) << QStringList{" |||"} << "Birds"
                                       << "Error - No words entered in the list" << "";
        QTest::newRow("Spanish lacking first")
            << int(Add) << QStringList{"|owl|búho|", "|||", "|cat||", "||perro|"} << "Birds"
            << "Error - No Spanish word entered"
            << "There must be an entry in the 'Spanish' column for all words";
        QTest::newRow("no name") << int(Copy) << QStringList{"|owl|búho|"} << " "
                                 << "Error - No list name"
                                 << "Please enter a name for your custom list in the box provided.";
        QTest::newRow("a copy under its source's name")
            << int(Copy) << QStringList{"|owl|búho|"} << "kitchen" << "Error - Duplicate list name"
            << "There is another list with this list name.";
        QTest::newRow("an entry over 255 bytes")
            << int(Edit) << QStringList{"|owl|búho|", QStringLiteral("|long|%1|").arg(QString(200, QChar(0xF1)))}
            << "Kitchen" << "Error - Word too long"
            << "Row 2 is too long to be stored. Please shorten it.";
    }
    void refusedSavesChangeNothing() {
        QFETCH(int, button);
        QFETCH(QStringList, rows);
        QFETCH(QString, name);
        QFETCH(QString, message);
        QFETCH(QString, explanation);
        // The names, list 0's entries, the settings bytes and CustomListNo are captured before the
        // save, so the refusal must leave all of them unchanged. The editor screen must stay with
        // the grid enabled, Save still on and the cell editor hidden.
        ListEditorPage* e = OpenEditor(*w_, button);
        e->OpenList(Rows(rows), {});
        QTest::keyClicks(e->cl1edName, name);
        const QString typedName = e->cl1edName->text();
        const auto names = Preferences::CustomListNames;
        const auto entries = Preferences::CustomListStrs[0];
        const QByteArray settings = Contents(Preferences::PreferencesPath());
        const int listNo = Preferences::CustomListNo;

        w_->log.clear();
        Click(e->cl1bnSave);
        QCOMPARE(w_->log.shown, OnlyMessage(message, explanation));
        QCOMPARE(main().ThisScreen, int(ScreenCustomListEditor));
        QCOMPARE(GridTexts(e), rows);
        QCOMPARE(e->cl1edName->text(), typedName);
        QVERIFY(e->cl1bnSave->isEnabled());
        QVERIFY(e->cl1List->isEnabled());
        QVERIFY(!e->cl1Edit->isVisible());
        QCOMPARE(Preferences::CustomListNames, names);
        QCOMPARE(Preferences::CustomListStrs[0], entries);
        QCOMPARE(Preferences::CustomListNo, listNo);
        QCOMPARE(Contents(Preferences::PreferencesPath()), settings);
    }

    void saveRefusesMoreWordsThanTheTableHolds() {
        // room is the number of word slots left after the fixed words. The loop fills new lists
        // from slot 2 with up to 500 entries each until exactly room words are stored, so one more
        // word cannot fit.
        const int room = Words::MaxWord + 1 - Words::nFixedWords;
        int left = room - 24;  // the fixture's two lists hold 24 words
        for (int k = 2; left > 0; ++k) {
            Preferences::CustomListNames[k] = QStringLiteral("z%1").arg(k, 2, 10, QChar('0'));
            for (int j = 0; j < 500 && left > 0; ++j, --left)
                Preferences::CustomListStrs[k][j] = QStringLiteral("w,,p,,N");
            Preferences::nCustomLists = k + 1;
        }
        ListEditorPage* e = OpenEditor(*w_, Add);
        // Type with true moves on to the next column, which builds the row m|cat|gato|.
        Type(e, QStringLiteral("m"), true);
        Type(e, QStringLiteral("cat"), true);
        Type(e, QStringLiteral("gato"));
        QTest::keyClicks(e->cl1edName, QStringLiteral("More"));
        const int lists = Preferences::nCustomLists;
        Click(e->cl1bnSave);
        QCOMPARE(w_->log.shown,
                 OnlyMessage("Error - Too many words",
                             QStringLiteral("All custom lists together can hold at most %1 words.").arg(room)));
        QCOMPARE(Preferences::nCustomLists, lists);
        QCOMPARE(GridTexts(e), QStringList{"m|cat|gato|"});
    }

    void addTypeAndSave() {
        // Four columns are typed, and the name's outer blanks are trimmed to "Birds". Slot 0 goes
        // to Birds because the names are kept in order. Its entry is stored as English, type,
        // Spanish, additional and N. Saving clears CustomChanges and BoardCategories[18].
        ListEditorPage* e = OpenEditor(*w_, Add);
        Type(e, QStringLiteral("m"), true);
        Type(e, QStringLiteral("Cat"), true);
        Type(e, QStringLiteral("Gato"), true);
        Type(e, QStringLiteral("a"));
        QTest::keyClicks(e->cl1edName, QStringLiteral(" Birds "));
        Preferences::BoardCategories[18] = true;  // a choice of a list that does not exist
        Click(e->cl1bnSave);
        QVERIFY(w_->log.shown.isEmpty());

        // The overview shows the saved list selected, in name order.
        auto* overview = w_->page<CustomListsPage>();
        QCOMPARE(main().ThisScreen, int(ScreenCustomLists));
        QCOMPARE(StoredNames(), (QStringList{"Birds", "Kitchen", "Verbs"}));
        QCOMPARE(overview->cl0lbLists->Cell(0, 0), QStringLiteral("Birds"));
        QCOMPARE(overview->cl0lbLists->selectionModel()->selectedRows().value(0).row(), 0);
        QCOMPARE(Preferences::CustomListNo, 0);
        QCOMPARE(Preferences::CustomListStrs[0][0], QStringLiteral("cat,m,gato,/a,N"));
        QVERIFY(Preferences::CustomListStrs[0][1].isEmpty());
        QVERIFY(!Preferences::CustomChanges);
        QVERIFY(!Preferences::BoardCategories[18]);
        // It is a category: the word table holds it.
        QCOMPARE(Words::CategoryStr[15], QStringLiteral("Birds"));
        QCOMPARE(Words::English[Words::CategoryFirstWord(15)], QStringLiteral("cat"));
        QCOMPARE(Words::FDifference[Words::CategoryFirstWord(15)], QStringLiteral("/a"));

        // The settings file has it: a new window on this home reads it back.
        TestSupport::ResetAll();
        wndMain again(Screens::CreatePages);
        QCOMPARE(Preferences::nCustomLists, 3);
        QCOMPARE(Preferences::CustomListNames[0], QStringLiteral("Birds"));
        QCOMPARE(Preferences::CustomListStrs[0][0], QStringLiteral("cat,m,gato,/a,N"));
        QCOMPARE(Words::CategoryStr[15], QStringLiteral("Birds"));
    }

    void editAndCopyKeepFlags() {
        // Verbs saved under its own name after a change keeps its flags.
        ListEditorPage* e = OpenEditor(*w_, Edit, 1);
        main().CustomCol = 1;
        main().CustomRow = 3;  // to wash, learned
        e->EditCustomRow();
        Type(e, QStringLiteral("\b\b\b\bclean"));
        Click(e->cl1bnSave);
        QVERIFY(w_->log.shown.isEmpty());
        QCOMPARE(StoredNames(), (QStringList{"Kitchen", "Verbs"}));
        QCOMPARE(Preferences::CustomListNo, 1);
        const auto& verbs = Preferences::CustomListStrs[1];
        QVERIFY(std::find(verbs.begin(), verbs.end(), QStringLiteral("to clean,v,lavar,,Y")) != verbs.end());

        // A copy goes into a new slot with the source's words and flags.
        e = OpenEditor(*w_, Copy, 0);
        QTest::keyClicks(e->cl1edName, QStringLiteral("Cocina"));
        Click(e->cl1bnSave);
        QCOMPARE(StoredNames(), (QStringList{"Cocina", "Kitchen", "Verbs"}));
        QCOMPARE(Preferences::CustomListNo, 0);
        // (sorted by English as they are saved)
        auto copy = Preferences::CustomListStrs[0];
        auto source = Preferences::CustomListStrs[1];
        std::sort(copy.begin(), copy.end());
        std::sort(source.begin(), source.end());
        QCOMPARE(copy, source);
        QCOMPARE(Preferences::CustomListStrs[0][0], QStringLiteral("bread,m,pan,,N"));
    }

    void aFailedSettingsWriteKeepsTheLists() {
        const QString settings = Preferences::PreferencesPath();
        // A folder in place of the settings file makes the write fail. The lists are still stored
        // and the screen moves on to the overview.
        QVERIFY(QFile::remove(settings));
        QVERIFY(QDir().mkpath(settings));  // a folder where the file belongs
        ListEditorPage* e = OpenEditor(*w_, Add);
        Type(e, QStringLiteral("m"), true);
        Type(e, QStringLiteral("cat"), true);
        Type(e, QStringLiteral("gato"));
        QTest::keyClicks(e->cl1edName, QStringLiteral("Animals"));
        Click(e->cl1bnSave);
        QCOMPARE(w_->log.shown,
                 OnlyMessage("Error writing file",
                             "Your lists are kept and will be written again when the program closes."));
        QCOMPARE(main().ThisScreen, int(ScreenCustomLists));
        QCOMPARE(StoredNames(), (QStringList{"Animals", "Kitchen", "Verbs"}));
    }

    // Save changes on a full disk: the settings file stays as it was, and the
    // promise of a write at close is kept.
    void saveChangesOnAFullDisk() {
        const QString settings = Preferences::PreferencesPath();
        const QByteArray before = Contents(settings);
        ListEditorPage* e = OpenEditor(*w_, Add);
        Type(e, QStringLiteral("m"), true);
        Type(e, QStringLiteral("cat"), true);
        Type(e, QStringLiteral("gato"));
        QTest::keyClicks(e->cl1edName, QStringLiteral("Animals"));
        {
            // The settings file must stay byte for byte as before, with no other file beside it.
            // close() then succeeds without a message, and rereading the preferences finds
            // Animals.
            TestSupport::FileSizeLimit full(4096);
            Click(e->cl1bnSave);
        }
        QCOMPARE(w_->log.shown,
                 OnlyMessage("Error writing file",
                             "Your lists are kept and will be written again when the program closes."));
        QCOMPARE(Contents(settings), before);
        QCOMPARE(QDir(QFileInfo(settings).absolutePath()).entryList(QDir::Files | QDir::Hidden),
                 QStringList{QStringLiteral("com.reravaz.zintra.preferences")});

        w_->log.clear();
        QVERIFY(main().close());
        QCOMPARE(w_->log.shown, QList<TestSupport::Message>{});
        Preferences::ResetForTest();
        Preferences::ReadPreferences();
        QCOMPARE(Preferences::CustomListNames[0], QStringLiteral("Animals"));
        QCOMPARE(Preferences::CustomListStrs[0][0], QStringLiteral("cat,m,gato,,N"));
    }

    void returnStoresNothing() {
        // Cancel after a typed change returns without a message. List 1's entries and CustomListNo
        // stay as they were.
        ListEditorPage* e = OpenEditor(*w_, Edit, 1);
        Type(e, QStringLiteral("x"));
        const auto entries = Preferences::CustomListStrs[1];
        Click(e->cl1bnCancel);
        QVERIFY(w_->log.shown.isEmpty());
        QCOMPARE(main().ThisScreen, int(ScreenCustomLists));
        QCOMPARE(Preferences::CustomListStrs[1], entries);
        QCOMPARE(Preferences::CustomListNo, 1);
    }
};

// Builds the application and runs each private slot as a test, with init before it and cleanup
// after it.
QTEST_MAIN(ListEditorToolsTest)
#include "test_list_editor_tools.moc"
