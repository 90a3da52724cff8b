// The answer-field family through real fields of the real main window: the
// key filter, the composition on a text change, the letter count of the board
// game's answer and the search field.

#include "TestSupport.h"
#include "screens/Pages.h"
#include "shell/FormPage.h"
#include "shell/TextField.h"
#include "shell/wndMain.h"
#include "store/Preferences.h"

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QContextMenuEvent>
#include <QInputMethodEvent>
#include <QMenu>
#include <QStackedWidget>
#include <QtTest>
#include <memory>

namespace {

// The board-game play page's answer fields on a page that records what the
// family handlers hand it.
class RecordingBoardPage : public FormPage {
public:
    explicit RecordingBoardPage(wndMain& main) : FormPage(main, PageBoardPlay) {
        AddAnswerField(20, {20, 100, 244, 22}, {});
        TextFieldStyle counts;
        counts.readOnly = true;
        AddAnswerField(21, {270, 100, 81, 22}, counts);
    }
    void UpdateScreen(int) override {}
    void AnswerFieldReturn(int index) override { returns << index; }
    void AnswerFieldChanged(int index) override { changes << index; }
    QList<int> returns, changes;
};

PageSet PagesWithRecordingBoard(wndMain& main) {
    PageSet pages = Screens::CreatePages(main);
    delete pages[PageBoardPlay];
    pages[PageBoardPlay] = new RecordingBoardPage(main);
    return pages;
}

}  // namespace

class AnswerFieldsTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TestSupport::TestWindow> window_;

    QLineEdit* field(int index) { return (*window_)->AllEdit.at(index); }

    // The page is shown as it stands, not laid out by its update routine.
    void showPage(PageNo pageNo) { (*window_)->Pages->setCurrentIndex(pageNo); }

    static void commit(QWidget* w, const QString& text) {
        QInputMethodEvent e;
        e.setCommitString(text);
        QCoreApplication::sendEvent(w, &e);
    }

private slots:
    void init() {
        window_ = std::make_unique<TestSupport::TestWindow>(
            TestSupport::WindowOptions{.pages = PagesWithRecordingBoard});
        QVERIFY(window_->ok());
        showPage(PageWordTest);
    }

    void cleanup() { window_.reset(); }

    // A refused key changes neither the text, the caret nor the row.
    void refusedKeys_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::newRow("5") << int(Qt::Key_5) << 0;
        QTest::newRow("minus") << int(Qt::Key_Minus) << 0;
        QTest::newRow("up") << int(Qt::Key_Up) << 0;
        QTest::newRow("down") << int(Qt::Key_Down) << 0;
        QTest::newRow("escape") << int(Qt::Key_Escape) << 0;
        QTest::newRow("keypad enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
        QTest::newRow("home") << int(Qt::Key_Home) << 0;
        QTest::newRow("end") << int(Qt::Key_End) << 0;
        QTest::newRow("F2") << int(Qt::Key_F2) << 0;
    }
    void refusedKeys() {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QLineEdit* f = field(3);
        f->setText(QStringLiteral("casa"));
        f->setCursorPosition(2);
        (*window_)->SelectedWTRow = 7;
        QTest::keyClick(f, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(f->text(), QStringLiteral("casa"));
        QCOMPARE(f->cursorPosition(), 2);
        QCOMPARE((*window_)->SelectedWTRow, 7);
    }

    void acceptedKeySetsTheRow() {
        (*window_)->SelectedWTRow = 7;
        QTest::keyClick(field(3), Qt::Key_A);
        QCOMPARE(field(3)->text(), QStringLiteral("a"));
        QCOMPARE((*window_)->SelectedWTRow, 3);
        // Moving the caret is an accepted key too.
        (*window_)->SelectedWTRow = 7;
        QTest::keyClick(field(3), Qt::Key_Left);
        QCOMPARE(field(3)->cursorPosition(), 0);
        QCOMPARE((*window_)->SelectedWTRow, 3);
    }

    // Only the primary button reaches the family's mouse handler; the right
    // button's press leaves the row as it was (the field's own menu shows).
    void otherButtonsRunNoHandler() {
        auto* f = static_cast<TextField*>(field(3));
        int calls = 0;
        const auto handler = f->MouseDown;
        f->MouseDown = [&](int x, int y) {
            ++calls;
            return handler(x, y);
        };
        (*window_)->SelectedWTRow = 7;
        QWindow* window = (*window_)->windowHandle();
        const QPoint at = f->mapTo(&window_->main(), f->rect().center());
        QTest::mouseClick(window, Qt::RightButton, {}, at);
        if (QWidget* menu = QApplication::activePopupWidget()) menu->close();
        QTest::mouseClick(window, Qt::MiddleButton, {}, at);
        QCOMPARE(calls, 0);
        QCOMPARE((*window_)->SelectedWTRow, 7);
        QTest::mouseClick(window, Qt::LeftButton, {}, at);
        QCOMPARE(calls, 1);
        QCOMPARE((*window_)->SelectedWTRow, 3);
    }

    void typingComposes() {
        QLineEdit* f = field(0);
        QTest::keyClicks(f, QStringLiteral("x'a"));
        QCOMPARE(f->text(), QStringLiteral("x\u00E1"));
        QCOMPARE(f->cursorPosition(), 2);
        QTest::keyClicks(f, QStringLiteral("  \"u"));
        QCOMPARE(f->text(), QStringLiteral("x\u00E1 \u00FC"));
    }

    // Undo takes back the user's last change together with what the
    // composition made of it, and the handlers see the text it stops at;
    // Redo brings both back.
    void undoTakesBackAComposedChange() {
        QLineEdit* f = field(0);
        QTest::keyClicks(f, QStringLiteral("la a'"));
        QTest::keyClick(f, Qt::Key_O);
        QCOMPARE(f->text(), QStringLiteral("la a\u00F3"));
        QTest::keyClick(f, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(f->text(), QStringLiteral("la a'"));
        QCOMPARE(f->cursorPosition(), 5);
        QCOMPARE(f->toolTip(), QStringLiteral("la a'"));
        QTest::keyClick(f, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(f->text(), QStringLiteral("la a"));
        QTest::keyClick(f, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QTest::keyClick(f, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(f->text(), QStringLiteral("la a\u00F3"));
        QCOMPARE(f->toolTip(), f->text());
        // The same from the field's menu.
        QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, f->rect().center(),
                                    f->mapToGlobal(f->rect().center()));
        QCoreApplication::sendEvent(f, &menuEvent);
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QVERIFY(menu);
        QAction* undo = nullptr;
        for (QAction* a : menu->actions())
            if (a->text().startsWith(QStringLiteral("&Undo"))) undo = a;
        QVERIFY(undo);
        undo->trigger();
        menu->close();
        QCOMPARE(f->text(), QStringLiteral("la a'"));

        // The board game's answer: its letter count follows.
        showPage(PageBoardPlay);
        QTest::keyClicks(field(20), QStringLiteral("ca'n"));
        QCOMPARE(field(21)->text(), QStringLiteral("(3)"));
        QTest::keyClick(field(20), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(field(20)->text(), QStringLiteral("ca'"));
        QCOMPARE(field(21)->text(), QStringLiteral("(3)"));
        QTest::keyClick(field(20), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(field(21)->text(), QStringLiteral("(2)"));
    }

    void deadKeyInsertsNothing() {
        QLineEdit* f = field(0);
        f->setText(QStringLiteral("ca"));
        (*window_)->SelectedWTRow = 7;
        // QTest has no text for a dead key; the platform sends it without text.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Dead_Acute, Qt::NoModifier, QString());
        QCoreApplication::sendEvent(f, &press);
        QCOMPARE(f->text(), QStringLiteral("ca"));
        QCOMPARE((*window_)->SelectedWTRow, 0);
    }

    void inputMethodCommitMeetsTheFilter() {
        QLineEdit* f = field(0);
        commit(f, QStringLiteral("\u00E1"));
        QCOMPARE(f->text(), QStringLiteral("\u00E1"));
        commit(f, QStringLiteral("\u00E3"));
        QCOMPARE(f->text(), QStringLiteral("\u00E1"));
    }

    void pasteIsComposedWhole() {
        QGuiApplication::clipboard()->setText(QStringLiteral("'a'e\nx"));
        QLineEdit* f = field(0);
        QTest::keyClick(f, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(f->text(), QStringLiteral("\u00E1\u00E9 x"));
        QCOMPARE(f->cursorPosition(), 4);
        QTest::keyClick(f, Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(f->selectedText(), f->text());
    }

    void searchFieldComposesAsTheAnswersDo() {
        QLineEdit* f = field(22);
        QTest::keyClicks(f, QStringLiteral("'a  b"));
        QCOMPARE(f->text(), QStringLiteral("\u00E1 b"));
        QTest::keyClick(f, Qt::Key_5);
        QCOMPARE(f->text(), QStringLiteral("\u00E1 b"));
    }

    void boardAnswerShowsItsLetterCount_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("count");
        QTest::newRow("two words") << "la casa" << "(2,4)";
        QTest::newRow("trailing blank") << "casa " << "(4)";
        QTest::newRow("accent composed") << "ca'na" << "(4)";
        QTest::newRow("five words") << "a b c d e" << "";
    }
    void boardAnswerShowsItsLetterCount() {
        QFETCH(QString, typed);
        QFETCH(QString, count);
        showPage(PageBoardPlay);
        QTest::keyClicks(field(20), typed);
        QCOMPARE(field(21)->text(), count);
        field(20)->clear();
        QCOMPARE(field(21)->text(), QString());
        auto* board = static_cast<RecordingBoardPage*>((*window_)->PageAt(PageBoardPlay));
        QVERIFY(board->changes.contains(20));
    }

    // Return submits the board game's answer while its field is shown, and
    // never once the field is gone; Return in the search field does nothing.
    void returnGoesToTheOwningPage() {
        showPage(PageBoardPlay);
        auto* board = static_cast<RecordingBoardPage*>((*window_)->PageAt(PageBoardPlay));
        QTest::keyClicks(field(20), QStringLiteral("casa"));
        QTest::keyClick(field(20), Qt::Key_Return);
        QCOMPARE(board->returns, QList<int>{20});
        field(20)->hide();
        QTest::keyClick(field(20), Qt::Key_Return);
        QCOMPARE(board->returns, QList<int>{20});
        QTest::keyClick(field(20), Qt::Key_Enter, Qt::KeypadModifier);
        QCOMPARE(board->returns, QList<int>{20});

        showPage(PageSearch);
        field(22)->setText(QStringLiteral("ca"));
        QTest::keyClick(field(22), Qt::Key_Return);
        QCOMPARE(field(22)->text(), QStringLiteral("ca"));
        QCOMPARE(board->returns, QList<int>{20});
    }
};

QTEST_MAIN(AnswerFieldsTest)
#include "test_answer_fields.moc"
