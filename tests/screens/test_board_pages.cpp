// The board-game pages in the real main window: the setup page's choices and
// Start, the play page's board, dice, turn panel and controls, and games
// played with the mouse and the keyboard.

#include "RecordingGraphics.h"
#include "TestSupport.h"
#include "screens/board_game/BoardPlayPage.h"
#include "screens/board_game/BoardSetupPage.h"
#include "shell/Canvas.h"
#include "shell/TextField.h"
#include "shell/UpDownArrows.h"
#include "store/AccentComposition.h"
#include "store/Words.h"

#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QLineEdit>
#include <QMap>
#include <QProgressBar>
#include <QRegularExpression>
#include <QPushButton>
#include <QStackedWidget>
#include <QTimer>
#include <QtTest>

#include <set>

using TestSupport::TestWindow;

namespace {

// Drives the board-game setup and play pages inside a real main window built by TestWindow,
// clicking canvases and buttons with QTest and then reading back Preferences, the game state,
// widget geometry and the recorded drawing calls. The helpers at the top paint a canvas into an
// offscreen image through RecordingGraphics and filter its text and picture operations, so the
// checks can see what a paint draws. Every test starts from openSetup or startGame, which build a
// fresh window and press the top button at index BoardGameButton; cleanup destroys that window
// after each test. Tests then either play through clicks and keys or set BoardGameState fields
// directly and call UpdateBG1Screen to refresh the controls before checking them.
constexpr int BoardGameButton = 4;

// Everything a paint of the play canvas draws, with fixed text metrics.
QStringList PaintOps(BoardPlayPage* page) {
    // The image is only a paint target sized like the canvas, so the recorded coordinates are the
    // ones the canvas would use on screen; its pixels are thrown away.
    QImage image(page->bg1Canvas->size(), QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    // RecordingGraphics wraps the painter and appends one string per drawing call to ops, which is
    // what the tests compare.
    RecordingGraphics g(painter);
    // Calls the paint handler directly instead of waiting for a paint event, so the result is
    // ready as soon as this returns.
    page->bg1Canvas_Paint(g);
    return g.ops;
}

// The texts among drawing calls `ops`, without position and colour; only
// those whose baseline starts inside `area` when one is given.
QStringList WrittenTexts(const QStringList& ops, const QRect& area = QRect()) {
    // Static so the pattern is built once. The greedy first group takes the whole text, spaces
    // included, because the rest is anchored to the end: "text 0 / 20 120,300 000000 bold" yields
    // "0 / 20" with the baseline at 120,300.
    static const QRegularExpression textOp(
        QStringLiteral("^text (.*) (-?\\d+),(-?\\d+) [0-9A-F]{6}( bold)?( underline)?$"));
    QStringList texts;
    // A default QRect is null, so with no area given every text op is kept; otherwise only those
    // whose baseline point lies inside the area.
    for (const QString& op : ops)
        if (const QRegularExpressionMatch m = textOp.match(op);
            m.hasMatch() && (area.isNull() || area.contains(m.captured(2).toInt(), m.captured(3).toInt())))
            texts << m.captured(1);
    return texts;
}

// The texts of one paint in drawing order; several tests rely on that order to find where a
// panel's lines start.
QStringList PaintTexts(BoardPlayPage* page) { return WrittenTexts(PaintOps(page)); }

QStringList PaintPictures(BoardPlayPage* page) {
    // Each picture op reads "picture <name> <x>,<y>"; dropping the 8-character prefix leaves
    // "<name> <x>,<y>", the form playEndToEnd builds its expectations in.
    QStringList pictures;
    for (const QString& op : PaintOps(page))
        if (op.startsWith("picture ")) pictures << op.mid(8);
    return pictures;
}

// A left click at a point in the widget's own coordinates, with no modifier keys.
void Click(QWidget* w, QPoint at) { QTest::mouseClick(w, Qt::LeftButton, {}, at); }

// Types `text` key by key, accented letters included.
void Type(QWidget* w, const QString& text) {
    // Each character goes out as event text with Key_unknown, so letters that have no key code of
    // their own still arrive as typed input, the way the answer field would get them.
    for (const QChar ch : text) QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(ch), Qt::NoModifier);
}

// A point inside category slot `slot`'s cell, clear of its text.
QPoint CellPoint(const BoardSetupLayout& l, int slot) {
    // Slots fill columns of 15 from the top: slot / 15 picks the column and slot % 15 the row, so
    // slot 20 is column 1, row 5. The 4-pixel offset from the cell's top-left corner stays inside
    // the cell but clear of its name.
    const QRect column = l.Column(slot / 15);
    return {column.left() + 4, l.RowEdges[size_t(slot % 15)] + 4};
}

}  // namespace

// Qt Test fixture: each private slot is a test function, a slot ending in _data supplies the rows
// its namesake runs once per, and cleanup runs after each of them.
class BoardPagesTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TestWindow> window_;
    // Both pages belong to window_; these pointers are valid only until the window is reset or
    // replaced.
    BoardSetupPage* setup_ = nullptr;
    BoardPlayPage* play_ = nullptr;

    // The play page's own game state; tests write its fields directly to set up a position without
    // playing to it.
    BoardGameState& game() { return play_->Game; }

    // The board-game setup screen of a fresh window.
    void openSetup(const TestSupport::WindowOptions& options = {}) {
        // Replaces any window an earlier call made, so each test begins with a newly built main
        // window.
        window_ = std::make_unique<TestWindow>(options);
        // A failed QVERIFY returns from this helper only; the calling test goes on with whatever
        // was set so far.
        QVERIFY(window_->ok());
        setup_ = window_->page<BoardSetupPage>();
        play_ = window_->page<BoardPlayPage>();
        // Pressing the board-game button must land on the setup screen, checked through the main
        // window's ThisScreen.
        window_->clickTopButton(BoardGameButton);
        QCOMPARE(window_->main().ThisScreen, int(ScreenBoardSetup));
    }

    // A game of Ana and the computer player on categories 0 to 5, started
    // through the setup page.
    void startGame() {
        openSetup();
        // Category 0 is already chosen when the page opens (see categoryClicks), so clicking slots
        // 1 to 5 makes exactly the six Start asks for.
        for (int slot = 1; slot <= 5; ++slot) Click(setup_->bg0Canvas, CellPoint(setup_->Layout(), slot));
        // Only the first name is typed; the computer player fills the fourth field by default,
        // which is why two players take part.
        QTest::keyClicks(setup_->bg0edPlayer[0], "Ana");
        QTest::mouseClick(setup_->bg0bnStart, Qt::LeftButton);
        QCOMPARE(window_->main().ThisScreen, int(ScreenBoardGame));
        QCOMPARE(game().nPlayers, 2);
    }

    // Any point inside the dice canvas will do; (10, 10) is well inside its top-left corner.
    void clickDice() { Click(play_->bg1CanvasDice, {10, 10}); }

    // Everything a paint of the setup canvas draws, with fixed text metrics.
    QStringList SetupOps() {
        QImage image(setup_->bg0Canvas->size(), QImage::Format_ARGB32_Premultiplied);
        QPainter painter(&image);
        RecordingGraphics g(painter);
        setup_->bg0Canvas_Paint(g);
        return g.ops;
    }

    // The texts a paint of the setup canvas writes inside `area`.
    QStringList SetupTextsIn(const QRect& area) { return WrittenTexts(SetupOps(), area); }

private slots:
    // Destroying the window after every test (and every data row) keeps one test's pages and
    // timers from reaching into the next.
    void cleanup() { window_.reset(); }

    // ---- Setup page ---------------------------------------------------------

    void setupEndToEnd() {
        openSetup();
        // Opening the page puts the caret straight into the first player's name field.
        QVERIFY(setup_->bg0edPlayer[0]->hasFocus());
        BoardSetupLayout l = setup_->Layout();
        for (int slot = 1; slot <= 5; ++slot) Click(setup_->bg0Canvas, CellPoint(l, slot));
        QTest::keyClicks(setup_->bg0edPlayer[0], "Ana");
        // Typing in a name field updates Preferences at once, before Start is pressed.
        QCOMPARE(Preferences::PlayerName[0], QStringLiteral("Ana"));

        // The page shows the six choices, on the grid and in the board's colours.
        const QImage shot = setup_->grab().toImage();
        // The first 15 slots form the first column; slots 0 to 5 are chosen and must show the
        // chosen colour, the other nine stay white.
        for (int slot = 0; slot < 15; ++slot)
            QCOMPARE(shot.pixel(CellPoint(l, slot)) & 0xFFFFFF, slot <= 5 ? 0x0080FFu : 0xFFFFFFu);
        const QRect sel = l.Selected;
        for (int k = 0; k < 6; ++k) {
            // The selected box is split into two columns of three rows: k / 3 picks the column and
            // k % 3 the row, so k = 4 samples the right half, second row.
            const QPoint at(sel.left() + (k / 3) * sel.width() / 2 + 4, sel.top() + (k % 3) * sel.height() / 3 + 4);
            // Selected cell k takes the board colour at index k + 1 of SlotColors.
            QCOMPARE(shot.pixel(at) & 0xFFFFFF, QRgb(BoardRules::SlotColors[size_t(k + 1)]));
        }

        QTest::mouseClick(setup_->bg0bnStart, Qt::LeftButton);
        // Start shows exactly one message, listing each player with the default target of 20.
        QCOMPARE(window_->log.shown.size(), 1);
        QCOMPARE(window_->log.shown[0].text,
                 QStringLiteral("You have selected 2 players.\n\nTarget points = 20 for Ana\n"
                                "Target points = 20 for Tobarin\n"));
        QCOMPARE(window_->main().ThisScreen, int(ScreenBoardGame));
        // A running board timer means the dice are rolling, which is how a game begins.
        QVERIFY(window_->main().bgTimer->isActive());

        window_->main().resize(1100, 720);
        // QTRY_COMPARE spins the event loop until the resize has reached the canvas, which fills
        // the width of the pages area.
        QTRY_COMPARE(play_->bg1Canvas->width(), window_->main().Pages->width());
        // Relaying out the play page leaves the rolling dice running.
        QVERIFY(window_->main().bgTimer->isActive());

        window_->clickTopButton(BoardGameButton);
        QCOMPARE(window_->main().ThisScreen, int(ScreenBoardSetup));
        // Leaving the play page for the setup page stops the dice timer.
        QVERIFY(!window_->main().bgTimer->isActive());
        // All 45 slots are checked: the six choices outlast the game, and nothing else is chosen.
        for (int slot = 0; slot < 45; ++slot) QCOMPARE(Preferences::BoardCategories[size_t(slot)], slot <= 5);
        QCOMPARE(setup_->bg0edPlayer[0]->text(), QStringLiteral("Ana"));
    }

    void controlsPlaced() {
        openSetup();
        const BoardSetupLayout l = setup_->Layout();
        // The setup canvas covers the whole pages area, from its top-left corner.
        QCOMPARE(setup_->bg0Canvas->geometry(), QRect(QPoint(0, 0), window_->main().Pages->size()));
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(setup_->bg0edPlayer[size_t(i)]->geometry(), l.Field[size_t(i)]);
            // The four target strips of this page are the main window's SpinCanvas entries 4 to 7,
            // one per player in field order.
            QWidget* strip = window_->main().SpinCanvas[size_t(4 + i)];
            QCOMPARE(strip->geometry(), l.Spin[size_t(i)]);
            QCOMPARE(strip->height(), 30);
            QCOMPARE(window_->main().Spinner[size_t(4 + i)]->parentWidget(), strip);
            // Each strip's arrows are its child, 4 pixels from the top and 3 from the right edge,
            // which puts their left side at width - 15 - 3.
            QCOMPARE(window_->main().Spinner[size_t(4 + i)]->pos(), QPoint(strip->width() - 15 - 3, 4));
        }
        QCOMPARE(setup_->bg0cbTobarin->geometry(), l.Check);
        QCOMPARE(setup_->bg0bnStart->geometry(), l.Button);
        // Button and field heights follow the button font's line height: 6 more for Start, 4 more
        // for a name field.
        const int th = QFontMetrics(setup_->bg0bnStart->font()).height();
        QCOMPARE(setup_->bg0bnStart->height(), th + 6);
        QCOMPARE(setup_->bg0edPlayer[0]->height(), th + 4);
    }

    void spinnersStepTheTargets() {
        openSetup();
        // Spinner 5 belongs to the second player's target strip.
        auto* arrows = static_cast<UpDownArrows*>(window_->main().Spinner[5]);
        // A click 2 pixels from the top hits the up arrow; two of them take the target from the
        // default 20 to 30, five per step.
        Click(arrows, {arrows->width() / 2, 2});
        Click(arrows, {arrows->width() / 2, 2});
        QCOMPARE(Preferences::PlayerTarget[1], 30);
        // A click 2 pixels above the bottom hits the down arrow and steps back by five, to 25.
        Click(arrows, {arrows->width() / 2, arrows->height() - 2});
        QCOMPARE(Preferences::PlayerTarget[1], 25);
    }

    void categoryClicks() {
        openSetup();
        // Slot 0 starts out chosen.
        QVERIFY(Preferences::BoardCategories[0]);
        const BoardSetupLayout l = setup_->Layout();
        Click(setup_->bg0Canvas, CellPoint(l, 0));  // taking one away
        QVERIFY(!Preferences::BoardCategories[0]);
        // With slot 0 gone, slots 2 to 7 bring the count to exactly six, which is still allowed
        // and shows no message.
        for (int slot = 2; slot <= 7; ++slot) Click(setup_->bg0Canvas, CellPoint(l, slot));
        QVERIFY(window_->log.shown.isEmpty());
        // A seventh: refused, nothing changes.
        Click(setup_->bg0Canvas, CellPoint(l, 9));
        QCOMPARE(window_->log.shown, TestSupport::OnlyMessage("You have already selected 6 categories.",
                                                              "Please de-select a category before adding a new one."));
        QVERIFY(!Preferences::BoardCategories[9]);
        // With six chosen, a chosen one still comes off.
        Click(setup_->bg0Canvas, CellPoint(l, 7));
        QVERIFY(!Preferences::BoardCategories[7]);
        // The band, the margin and the lower and right edges take no click.
        const auto before = Preferences::BoardCategories;
        // The four points are in the band above the grid, just left of the first column edge, on
        // the bottom row edge and on the second column edge; none of them may toggle a slot.
        for (QPoint at : {QPoint(l.ColEdges[0] + 10, l.Box[0].top() + 5), QPoint(l.ColEdges[0] - 2, l.RowEdges[3]),
                          QPoint(l.ColEdges[0] + 10, l.RowEdges[15]), QPoint(l.ColEdges[1], l.RowEdges[3] + 3)})
            Click(setup_->bg0Canvas, at);
        QCOMPARE(Preferences::BoardCategories, before);
        // The only message is the earlier refusal of slot 9.
        QCOMPARE(window_->log.shown.size(), 1);
    }

    void tobarinBox() {
        openSetup();
        QLineEdit* last = setup_->bg0edPlayer[3];
        // The computer player is on by default and fills the fourth name field, which cannot be
        // edited while it is.
        QVERIFY(setup_->bg0cbTobarin->isChecked());  // the default
        QCOMPARE(last->text(), QStringLiteral("Tobarin"));
        QVERIFY(last->isReadOnly());
        QCOMPARE(Preferences::PlayerName[3], QStringLiteral("Tobarin"));

        // A click near the left edge at half height lands on the check box's indicator and toggles
        // it.
        QTest::mouseClick(setup_->bg0cbTobarin, Qt::LeftButton, {}, QPoint(5, setup_->bg0cbTobarin->height() / 2));
        QVERIFY(!Preferences::Tobarin);
        // Turning the computer player off empties the fourth field and its stored name and makes
        // the field editable.
        QCOMPARE(last->text(), QString());
        QVERIFY(!last->isReadOnly());
        QCOMPARE(Preferences::PlayerName[3], QString());
        // The freed field then behaves like any other name field.
        QTest::keyClicks(last, "Dora");
        QCOMPARE(Preferences::PlayerName[3], QStringLiteral("Dora"));

        QTest::mouseClick(setup_->bg0cbTobarin, Qt::LeftButton, {}, QPoint(5, setup_->bg0cbTobarin->height() / 2));
        // Turning it back on restores the name in both the field and Preferences.
        QVERIFY(Preferences::Tobarin);
        QCOMPARE(last->text(), QStringLiteral("Tobarin"));
        QCOMPARE(Preferences::PlayerName[3], QStringLiteral("Tobarin"));
    }

    void names() {
        openSetup();
        QLineEdit* f = setup_->bg0edPlayer[1];
        // The '>' never reaches the field, while the blanks do; the stored name is the field text
        // trimmed at both ends, inner double blank kept: "  Ben > B " shows "  Ben  B " and stores
        // "Ben  B".
        QTest::keyClicks(f, "  Ben > B ");
        QCOMPARE(f->text(), QStringLiteral("  Ben  B "));
        QCOMPARE(Preferences::PlayerName[1], QStringLiteral("Ben  B"));
        f->clear();
        QTest::keyClicks(f, "   ");
        // A name of blanks only is stored as empty.
        QCOMPARE(Preferences::PlayerName[1], QString());
        f->clear();
        // A 21-letter name is cut to its first 20 letters.
        QTest::keyClicks(f, "abcdefghijklmnopqrstu");
        QCOMPARE(f->text(), QStringLiteral("abcdefghijklmnopqrst"));
        // A paste runs the same way.
        f->clear();
        QGuiApplication::clipboard()->setText(QStringLiteral("Cy>>ril"));
        // Pasting goes through the same filtering as typing, so both '>' characters vanish.
        f->paste();
        QCOMPARE(f->text(), QStringLiteral("Cyril"));
        QCOMPARE(Preferences::PlayerName[1], QStringLiteral("Cyril"));
    }

    // What the settings file would read back as damage never gets into a
    // name: a pasted control or format character, a non-character or a
    // replacement character is taken out, and the caret stays after the
    // paste.
    void namesRefuseHiddenCharacters() {
        openSetup();
        QLineEdit* f = setup_->bg0edPlayer[2];
        QTest::keyClicks(f, "Ana");
        // Caret after the "A", so the paste goes between "A" and "na".
        f->setCursorPosition(1);
        QGuiApplication::clipboard()->setText(
            QStringLiteral("\x01l\tm\u202E\u200Ba\uFFFE\uFFFD\U000E0001\x7F"));
        f->paste();
        // Only the three plain letters of the pasted text survive; inserted at position 1 they
        // make "Almana".
        QCOMPARE(f->text(), QStringLiteral("Almana"));
        // The caret ends after the inserted text: 1 + 3 kept characters = 4.
        QCOMPARE(f->cursorPosition(), 4);
        QCOMPARE(Preferences::PlayerName[2], QStringLiteral("Almana"));
    }

    void emptyCustomSlotAndSeventhChoice() {
        // The custom lists file is passed as a window option; with it the grid has two category
        // columns.
        openSetup({.customLists = "two_lists.txt"});
        const BoardSetupLayout l = setup_->Layout();
        QCOMPARE(l.CatColumns, 2);
        // Slot 20 (column 1, row 5) has no list, so its name is empty.
        QCOMPARE(Words::CategoryStr[20], QString());
        // A slot without a list, clicked in the shown column, shows as chosen
        // on the grid and as an empty coloured cell among the selected.
        for (int slot : {1, 2, 3, 4, 20}) Click(setup_->bg0Canvas, CellPoint(l, slot));
        QVERIFY(Preferences::BoardCategories[20]);
        const QRect sel = l.Selected;
        // The sixth selected cell, k = 5, sits in the right half, bottom row.
        const QPoint sixth(sel.left() + sel.width() / 2 + 4, sel.top() + 2 * sel.height() / 3 + 4);
        QImage shot = setup_->grab().toImage();
        QCOMPARE(shot.pixel(CellPoint(l, 20)) & 0xFFFFFF, 0x0080FFu);
        // The empty slot shows a grey cell among the selected ones.
        QCOMPARE(shot.pixel(sixth) & 0xFFFFFF, 0xCCCCCCu);
        // The selected box writes the names in slot order and a single blank for the slot without
        // a list.
        QCOMPARE(SetupTextsIn(sel), (QStringList{"Animals", "Body", "Children", "City", "Clothes", " "}));

        // Seven choices (only a settings file makes them): the first six show.
        Preferences::BoardCategories[16] = true;
        // Only the first six chosen slots in slot order show, so slot 16 takes the sixth cell and
        // slot 20 drops out of the box.
        QCOMPARE(SetupTextsIn(sel), (QStringList{"Animals", "Body", "Children", "City", "Clothes",
                                                 Words::CategoryStr[16]}));
        shot = setup_->grab().toImage();
        // Slot 20 still shows as chosen on the grid itself.
        QCOMPARE(shot.pixel(CellPoint(l, 20)) & 0xFFFFFF, 0x0080FFu);
    }

    // A chosen cell draws its name bold; the boxes drawn after the grid keep
    // their headers plain whichever cell was drawn last.
    void headersStayPlain_data() {
        QTest::addColumn<QString>("lists");
        QTest::addColumn<int>("slot");
        // Rows pick the slot drawn last in each grid: the end of the fixed column, an empty custom
        // slot, and slot 44, the last of all 45.
        QTest::newRow("last fixed category") << QString() << 14;
        QTest::newRow("a slot without a list") << QStringLiteral("two_lists.txt") << 20;
        QTest::newRow("last custom list") << QStringLiteral("thirty_lists.txt") << 44;
    }
    void headersStayPlain() {
        QFETCH(QString, lists);
        QFETCH(int, slot);
        openSetup({.customLists = lists});
        Click(setup_->bg0Canvas, CellPoint(setup_->Layout(), slot));
        QVERIFY(Preferences::BoardCategories[size_t(slot)]);

        const QStringList drawn = SetupOps();
        for (const QString header : {"Step 1 - Select any 6 categories", "Selected Categories",
                                     "Step 2 - Enter the players' names and target points",
                                     "Step 3 - Start the board game"}) {
            // The trailing space in the filter stops a longer text that starts with the header
            // from matching.
            const QStringList ops = drawn.filter(QStringLiteral("text ") + header + QLatin1Char(' '));
            // Each header must be drawn exactly once, and then not in bold.
            QCOMPARE(ops.size(), 1);
            QVERIFY2(!ops[0].endsWith(QStringLiteral(" bold")), qPrintable(ops[0]));
        }
    }

    // The target strips show their whole caption at every text size: the
    // caption starts inside the strip, and the strip with its arrows stays
    // inside the players' box.
    void targetCaptionsFit_data() {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("mainFont");
        // Rows run from the smallest window with a small font to the largest font in a larger
        // window.
        QTest::newRow("smallest window") << QSize(800, 578) << 14;
        QTest::newRow("default text") << QSize(1000, 678) << 16;
        QTest::newRow("largest text") << QSize(1270, 960) << 22;
    }
    void targetCaptionsFit() {
        QFETCH(QSize, size);
        QFETCH(int, mainFont);
        openSetup({.size = size, .mainFont = mainFont});
        // A two-digit target for the third player, so the strip has a number of that width to fit
        // beside its caption.
        Preferences::PlayerTarget[2] = 40;
        const BoardSetupLayout l = setup_->Layout();
        for (int i = 0; i < 4; ++i) {
            QWidget* strip = window_->main().SpinCanvas[size_t(4 + i)];
            QWidget* arrows = window_->main().Spinner[size_t(4 + i)];
            QCOMPARE(strip->geometry(), l.Spin[size_t(i)]);
            QCOMPARE(strip->height(), 30);
            // Every strip is at least 150 wide, and its arrows keep 3 pixels from its right edge
            // and 4 from its top.
            QVERIFY(strip->width() >= 150);
            QCOMPARE(arrows->pos(), QPoint(strip->width() - arrows->width() - 3, 4));
            // The strip's right edge stays left of the right edge of Box[2], the players' box.
            QVERIFY(strip->geometry().right() < l.Box[2].right());

            // Where the strip's paint puts its texts, measured in the program's font.
            struct Texts : Graphics {
                using Graphics::Graphics;
                QMap<QString, int> left;
                void DrawString(const QString& text, int x, int y) override {
                    left[text] = x;
                    Graphics::DrawString(text, x, y);
                }
            };
            QImage image(strip->size(), QImage::Format_ARGB32_Premultiplied);
            QPainter painter(&image);
            Texts g(painter);
            // Paints the strip with the main window's handler for strip 4 + i.
            window_->main().SpinCanvas_Paint(4 + i, g);
            // The caption must be drawn and start at x 0 or more; a caption never drawn reads -1
            // and fails too.
            QVERIFY2(g.left.value(QStringLiteral("Target Points "), -1) >= 0,
                     qPrintable(QStringLiteral("text size %1, strip %2 wide, caption at %3")
                                    .arg(Preferences::MainFont)
                                    .arg(strip->width())
                                    .arg(g.left.value(QStringLiteral("Target Points "), -1))));
        }
    }

    void startRefusesAndKeepsTheSetup() {
        openSetup();
        // Defaults: one category, no name.
        QTest::mouseClick(setup_->bg0bnStart, Qt::LeftButton);
        QCOMPARE(window_->log.shown, TestSupport::OnlyMessage("You have only specified 1 categories.",
                                                              "Please select 6 categories to play the board game"));
        QCOMPARE(window_->main().ThisScreen, int(ScreenBoardSetup));
        // A refused Start leaves the setup screen up and the dice timer stopped.
        QVERIFY(!window_->main().bgTimer->isActive());
    }

    void crowdedWindow() {
        // The smallest window with the largest text size, the most crowded setup layout.
        openSetup({.size = {800, 578}, .mainFont = 22});
        const BoardSetupLayout l = setup_->Layout();
        // Even here the rows keep an indent of at least 10, the page still paints, and a cell
        // click still lands.
        QVERIFY(l.RowIndent >= 10);
        QVERIFY(!setup_->grab().isNull());
        Click(setup_->bg0Canvas, CellPoint(l, 3));
        QVERIFY(Preferences::BoardCategories[3]);
    }

    // ---- Play page ----------------------------------------------------------

    void playEndToEnd() {
        startGame();
        const BoardPlayLayout l = play_->Layout();
        const QImage shot = play_->bg1Canvas->grab().toImage();
        // Samples the grabbed board at an offset inside square p.
        auto at = [&](int p, int dx, int dy) { return shot.pixel(l.Square(p).topLeft() + QPoint(dx, dy)) & 0xFFFFFF; };
        // Square 1 and square 48 keep their board colours near their top-left corners.
        QCOMPARE(at(1, 3, 3), 0xFF7F00u);
        QCOMPARE(at(48, 3, 3), 0xFFFFFFu);
        const int mid = l.SquareSize / 2;
        // The centres of square 0 and square 16 hold the two players' colours; the rolling row of
        // panelTexts places Ana at 0 and Tobarin at 16.
        QCOMPARE(at(0, mid, mid), 0xFF0000u);
        QCOMPARE(at(16, mid, mid), 0x0000FFu);
        // The turn bar carries the same colour as square 0's centre, since Ana plays first.
        QCOMPARE(shot.pixel(l.TurnBar.left() + 12, l.TurnBar.top() + 3) & 0xFFFFFF, 0xFF0000u);

        QVERIFY(window_->main().bgTimer->isActive());
        QVERIFY(play_->bg1CanvasDice->isVisible());
        clickDice();
        // Clicking the dice stops the roll and moves the game to choosing between two options.
        QVERIFY(!window_->main().bgTimer->isActive());
        QCOMPARE(game().BGMode, int(BGModeChoosing));
        const BoardPlayLayout chosen = play_->Layout();
        QStringList expected;
        // One arrow picture per option, at that option's arrow point in the layout: "A1L" for an
        // option square above 48, "A1U" otherwise.
        for (int k = 0; k < 2; ++k)
            expected << QStringLiteral("%1 %2,%3")
                            .arg(game().BGPosn[size_t(k)] > 48 ? "A1L" : "A1U")
                            .arg(chosen.Arrow[size_t(k)].At.x())
                            .arg(chosen.Arrow[size_t(k)].At.y());
        QCOMPARE(PaintPictures(play_), expected);

        window_->main().resize(1150, 760);
        QTRY_COMPARE(play_->bg1Canvas->size(), window_->main().Pages->size());
        // Both players' score texts read 0 / 20 after the resize.
        QCOMPARE(PaintTexts(play_).count("0 / 20"), 2);
        for (int k = 0; k < 2; ++k) {
            QVERIFY(play_->bg1pb[size_t(k)]->isVisible());
            QCOMPARE(play_->bg1pb[size_t(k)]->maximum(), 20);
            QCOMPARE(play_->bg1pb[size_t(k)]->value(), 0);
            // Each visible bar spans the player's target and sits where the layout puts it after
            // the resize.
            QCOMPARE(play_->bg1pb[size_t(k)]->geometry(), play_->Layout().Bar[size_t(k)]);
        }
        // The third bar stays hidden in a two-player game.
        QVERIFY(!play_->bg1pb[2]->isVisible());
        // The resize leaves the choice pending.
        QCOMPARE(game().BGMode, int(BGModeChoosing));
    }

    void controlsOfEachState_data() {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("won");
        QTest::addColumn<QString>("shown");  // d dice, f fields, s submit, c continue
        for (int mode = 0; mode <= 6; ++mode)
            for (bool won : {false, true}) {
                // A won game only matters from mode 3 on, so won rows exist only for modes 3 to 6.
                if (won && mode < 3) continue;
                QTest::addRow("mode %d%s", mode, won ? " won" : "")
                    << mode << won << QString(mode <= 1 ? "d" : mode == 2 ? "fs" : won ? "" : "c");
            }
    }
    void controlsOfEachState() {
        QFETCH(int, mode);
        QFETCH(bool, won);
        QFETCH(QString, shown);
        startGame();
        // Sets the mode and end flag directly and lets UpdateBG1Screen show or hide the controls
        // for them.
        game().BGMode = mode;
        game().BGEndGame = won;
        play_->UpdateBG1Screen();
        wndMain& m = window_->main();
        QCOMPARE(play_->bg1CanvasDice->isVisible(), shown.contains('d'));
        QCOMPARE(m.AllEdit[20]->isVisible(), shown.contains('f'));
        QCOMPARE(m.AllEdit[21]->isVisible(), shown.contains('f'));
        QCOMPARE(play_->bg1bnSubmit->isVisible(), shown.contains('s'));
        QCOMPARE(play_->bg1bnContinue->isVisible(), shown.contains('c'));
        QVERIFY(play_->bg1bnNew->isVisible());
        const BoardPlayLayout l = play_->Layout();
        QCOMPARE(play_->bg1bnNew->geometry(), l.NewButton);
        // Geometry is only checked for the controls this row expects to see; Continue is placed
        // from mode 3 on, whether or not it shows.
        if (shown.contains('d')) QCOMPARE(play_->bg1CanvasDice->geometry(), l.Dice);
        if (shown.contains('f')) {
            QCOMPARE(m.AllEdit[20]->geometry(), l.Answer);
            QCOMPARE(m.AllEdit[21]->geometry(), l.Counts);
            QCOMPARE(play_->bg1bnSubmit->geometry(), l.Submit);
        }
        if (mode >= 3) QCOMPARE(play_->bg1bnContinue->geometry(), l.Continue);
        // Buttons: 68 wider than the caption, 6 taller than the text.
        const QFontMetrics metrics(play_->bg1bnContinue->font());
        // The caption width is measured with Continue's font for all three buttons.
        for (QPushButton* b : {play_->bg1bnNew, play_->bg1bnContinue, play_->bg1bnSubmit}) {
            QCOMPARE(b->width(), metrics.horizontalAdvance(b->text()) + 68);
            QCOMPARE(b->height(), metrics.height() + 6);
        }
        // The letter-count field matches the answer field's height.
        QCOMPARE(m.AllEdit[21]->height(), m.AllEdit[20]->height());
    }

    void barsShown_data() {
        QTest::addColumn<int>("players");
        for (int n = 1; n <= 4; ++n) QTest::addRow("%d", n) << n;
    }
    void barsShown() {
        QFETCH(int, players);
        startGame();
        game().nPlayers = players;
        for (int k = 0; k < 4; ++k) {
            // Targets 10, 15, 20, 25 and scores 0, 3, 6, 9 for players 0 to 3, set for all four
            // whatever the player count.
            game().BGTarget[size_t(k)] = 10 + 5 * k;
            TestData::Score[size_t(k)] = 3 * k;
        }
        play_->UpdateBG1Screen();
        QStringList scores;
        for (int k = 0; k < 4; ++k) {
            // Only the first `players` bars show, each with its player's target as maximum and
            // score as value.
            QCOMPARE(play_->bg1pb[size_t(k)]->isVisible(), k < players);
            if (k >= players) continue;
            QCOMPARE(play_->bg1pb[size_t(k)]->maximum(), 10 + 5 * k);
            QCOMPARE(play_->bg1pb[size_t(k)]->value(), 3 * k);
            scores << QStringLiteral("%1 / %2").arg(3 * k).arg(10 + 5 * k);
        }
        QStringList written;
        for (const QString& t : PaintTexts(play_))
            if (t.contains(" / ")) written << t;
        QCOMPARE(written, scores);
    }

    void panelTexts_data() {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QList<int>>("options");   // BGPosn
        QTest::addColumn<QList<int>>("positions"); // of Ana and Tobarin
        QTest::addColumn<QStringList>("texts");    // written in this order
        using L = QList<int>;
        // Ana's position 2 is on neither option, and Tobarin's 16 is on neither option in this
        // row.
        QTest::newRow("options: 1 point and 3 points")
            << 1 << L{1, 3} << L{2, 16}
            << QStringList{"Option 1", "Category : Animals", "for 1 point", "Option 2", "Category : Children",
                           "for 3 points", "Your options are indicated by the arrows on the board.",
                           "Click one of the options above for your question."};
        // Tobarin stands on option 2's square 16, so that option shows as occupied.
        QTest::newRow("options: a chance corner and an occupied square")
            << 1 << L{48, 16} << L{42, 16}
            << QStringList{"Option 1", "Chance card (mainly good luck)", "e.g. bonus points, roll again, loss of points",
                           "Option 2", "This square is already occupied", "by another player",
                           "Your options are indicated by the arrows on the board.",
                           "Click one of the options above for your question."};
        QTest::newRow("rolling") << 0 << L{0, 0} << L{0, 16} << QStringList{"Click the dice to stop the dice roll"};
    }
    void panelTexts() {
        QFETCH(int, mode);
        QFETCH(QList<int>, options);
        QFETCH(QList<int>, positions);
        QFETCH(QStringList, texts);
        startGame();
        game().BGMode = mode;
        // BGPosn holds the two option squares the arrows point at.
        game().BGPosn = {options[0], options[1]};
        game().BGPlayerPosn[0] = positions[0];
        game().BGPlayerPosn[1] = positions[1];
        play_->UpdateBG1Screen();
        const QStringList written = PaintTexts(play_);
        // The turn bar's "Ana" is the first one after the first score text; the panel's own lines
        // follow it.
        const int from = int(written.indexOf("Ana", written.indexOf("0 / 20") + 1));  // the turn bar
        QVERIFY(from > 0);
        QCOMPARE(written.mid(from + 1), texts);
        if (mode == BGModeChoosing) {
            const BoardPlayLayout l = play_->Layout();
            // An option is taken when a player stands on its square.
            const bool taken = positions.contains(options[1]);
            // A taken option's box and square are emptied, with Right below Left.
            QCOMPARE(l.OptionBox[1].Right < l.OptionBox[1].Left, taken);
            QCOMPARE(l.OptionSquare[1].Right < l.OptionSquare[1].Left, taken);
            // A click on a taken option, box or square, does nothing.
            Click(play_->bg1Canvas, l.Square(options[1]).center());
            Click(play_->bg1Canvas, {l.InnerLeft + 5, int(l.OptionBox[1].Top) + 5});
            QCOMPARE(game().BGMode, taken ? int(BGModeChoosing) : int(BGModeQuestion));
        }
    }

    void computerMoveTexts_data() {
        QTest::addColumn<int>("square");
        QTest::addColumn<QString>("second");
        // Per these rows square 13 is worth 3 points and square 12 worth 1, and the text says
        // "point" for one.
        QTest::newRow("3 points") << 13 << "and received 3 points";
        QTest::newRow("1 point") << 12 << "and received 1 point";
    }
    void computerMoveTexts() {
        QFETCH(int, square);
        QFETCH(QString, second);
        startGame();
        game().BGThisPlayer = 1;
        game().BGDiceIdx = 3;
        game().BGPlayerPosn[1] = square;
        game().BGMode = BGModeComputerMoved;
        play_->UpdateBG1Screen();
        const QStringList written = PaintTexts(play_);
        // The panel ends with the computer's throw and the points it received.
        QCOMPARE(written.mid(written.size() - 2), (QStringList{"Tobarin threw a 3 on the dice", second}));
    }

    void answerTexts_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("square");
        QTest::addColumn<bool>("doubled");
        QTest::addColumn<QStringList>("texts");  // after the chosen option's box
        // Blanks around the typed answer are trimmed both in marking and in the shown answer.
        QTest::newRow("right, 1 point") << "  gato " << 12 << false
                                        << QStringList{"Your question :  cat (4)", "Your answer :  gato",
                                                       "Congratulations", "1 point has been added to your score"};
        // Square 13's 3 points doubled make the 6 in the text.
        QTest::newRow("right, doubled") << "gato" << 13 << true
                                        << QStringList{"Your question :  cat (4)", "Your answer :  gato",
                                                       "Congratulations - Double Points",
                                                       "6 points have been added to your score"};
        QTest::newRow("wrong") << "perro" << 13 << false
                               << QStringList{"Your question :  cat (4)", "Your answer :  perro",
                                              "The correct answer is :  gato"};
        // An empty answer is marked wrong like any other miss.
        QTest::newRow("empty") << "" << 13 << false
                               << QStringList{"Your question :  cat (4)", "Your answer :  ",
                                              "The correct answer is :  gato"};
    }
    void answerTexts() {
        QFETCH(QString, typed);
        QFETCH(int, square);
        QFETCH(bool, doubled);
        QFETCH(QStringList, texts);
        startGame();
        // Both options on the same square with choice 0, so the question comes from that square
        // whichever option is read.
        game().BGPosn = {square, square};
        game().BGThisChoice = 0;
        game().BGPlayerPosn[0] = square;
        game().BGMode = BGModeQuestion;
        // The question's English text and its answer live in TestData slot 0.
        TestData::EngTrans[0] = "cat (4)";
        TestData::Answer[0] = "gato";
        TestData::DoublePoints = doubled;
        play_->UpdateBG1Screen();
        QStringList question = PaintTexts(play_);
        // Before Submit the panel ends with the question and the prompt to type.
        QCOMPARE(question.mid(question.size() - 2),
                 (QStringList{"Your question :  cat (4)", "Type your answer in the box below"}));
        window_->main().AllEdit[20]->setText(typed);
        QTest::mouseClick(play_->bg1bnSubmit, Qt::LeftButton);
        // Submit marks the answer, leaving the game right or wrong.
        QVERIFY(game().BGMode == BGModeRight || game().BGMode == BGModeWrong);
        // Every repaint shows the same result.
        for (int paint = 0; paint < 2; ++paint) {
            const QStringList written = PaintTexts(play_);
            QCOMPARE(written.mid(written.size() - texts.size()), texts);
        }
    }

    // Every answer a list can hold is typed into the answer field and
    // submitted right; a wrong one stays wrong.
    void everyStoredAnswerCanBeTyped_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("right");
        QTest::newRow("two blanks") << "perro  grande" << "perro  grande" << true;
        QTest::newRow("blanks around") << " perro grande " << "perro grande" << true;
        QTest::newRow("dot") << "sr." << "sr." << true;
        QTest::newRow("slash") << "a/b" << "a/b" << true;
        // A blank typed after the answer is still right.
        QTest::newRow("digit") << "3 en raya" << "3 en raya " << true;
        // The typed apostrophe form must turn into the stored accented letter as the keys arrive.
        QTest::newRow("question marks, composed")
            << QStringLiteral("\u00BFqu\u00E9?") << QStringLiteral("\u00BFqu'e?") << true;
        QTest::newRow("wrong") << "sr." << "se\u00F1or" << false;
        QTest::newRow("wrong digit") << "3 en raya" << "33 en raya" << false;
    }
    void everyStoredAnswerCanBeTyped() {
        QFETCH(QString, stored);
        QFETCH(QString, typed);
        QFETCH(bool, right);
        startGame();
        game().BGPosn = {12, 12};
        game().BGThisChoice = 0;
        game().BGPlayerPosn[0] = 12;
        game().BGMode = BGModeQuestion;
        TestData::Answer[0] = stored;
        TestData::DoublePoints = false;
        play_->UpdateBG1Screen();
        QLineEdit* field = window_->main().AllEdit[20];
        field->setFocus();
        Type(field, typed);
        // Typing key by key must leave the field with the same answer form as the typed text taken
        // whole.
        QCOMPARE(AccentComposition::AnswerForm(field->text()), AccentComposition::AnswerForm(typed));
        // Return in the answer field submits, like the Submit button.
        QTest::keyClick(field, Qt::Key_Return);  // BGSubmit
        QCOMPARE(game().BGMode, right ? int(BGModeRight) : int(BGModeWrong));
        // A right answer adds square 12's board value; a wrong one leaves the score at 0.
        QCOMPARE(TestData::Score[0], right ? game().BoardVal[12] : 0);
    }

    void winnerBox() {
        startGame();
        game().BGPosn = {13, 13};
        game().BGPlayerPosn[0] = 13;
        game().BGMode = BGModeQuestion;
        TestData::Answer[0] = "gato";
        // 18 plus square 13's 3 points makes 21, past the default target of 20, so this answer
        // wins.
        TestData::Score[0] = 18;
        play_->UpdateBG1Screen();
        window_->main().AllEdit[20]->setText("gato");
        // Submits through the page method instead of the button.
        play_->BGSubmit();
        QVERIFY(game().BGEndGame);
        QVERIFY(!play_->bg1bnContinue->isVisible());
        QVERIFY(!play_->bg1CanvasDice->isVisible());
        const BoardPlayLayout l = play_->Layout();
        const QStringList ops = PaintOps(play_);
        // The third-last op is the winner box: a black rounded frame from Continue's top across
        // the inner width, as tall as Box[13].
        QCOMPARE(ops.last(3).first(), QStringLiteral("frameround %1,%2 %3x%4 000000 arc 20x20")
                                          .arg(l.InnerLeft).arg(l.Continue.top()).arg(l.InnerWidth).arg(l.Box[13].height()));
        // Then the bold congratulation and the line saying the player won.
        QVERIFY(ops.last(2)[0].startsWith("text Congratulations Ana "));
        QVERIFY(ops.last(2)[0].endsWith("FFFFFF bold"));
        QVERIFY(ops.last(2)[1].startsWith("text You have won this game "));
        // The score text shows the real 21, while the bar stops at its maximum of 20.
        QCOMPARE(PaintTexts(play_).count("21 / 20"), 1);
        QCOMPARE(play_->bg1pb[0]->value(), 20);  // a full bar
        // Nothing but "Start new game" goes on.
        QTest::mouseClick(play_->bg1bnContinue, Qt::LeftButton);
        play_->BGSubmit();
        QCOMPARE(TestData::Score[0], 21);
        // New game returns to the setup screen.
        QTest::mouseClick(play_->bg1bnNew, Qt::LeftButton);
        QCOMPARE(window_->main().ThisScreen, int(ScreenBoardSetup));
    }

    void targetZeroShowsAFullBar() {
        startGame();
        game().BGTarget[1] = 0;
        play_->UpdateBG1Screen();
        QProgressBar* bar = play_->bg1pb[1];
        // A target of 0 still gives the bar a range, and the bar shows full.
        QVERIFY(bar->maximum() > bar->minimum());
        QCOMPARE(bar->value(), bar->maximum());
    }

    void diceBeforeItsFirstTick() {
        startGame();
        // With the timer stopped and the index at 0, the click comes before the dice ever turned.
        window_->main().bgTimer->stop();
        game().BGDiceIdx = 0;
        clickDice();
        // A click then counts as a throw of 1, giving options 63 and 1 from Ana's square 0.
        QCOMPARE(game().BGDiceIdx, 1);
        QCOMPARE(game().BGPosn, (std::array<int, 2>{63, 1}));
        // Clicking the dice while choosing keeps the options already offered.
        clickDice();  // again while choosing: the same options
        QCOMPARE(game().BGPosn, (std::array<int, 2>{63, 1}));
        QCOMPARE(game().BGMode, int(BGModeChoosing));
    }

    void timerTurnsTheDice() {
        startGame();
        game().BGDiceIdx = 6;
        // One tick from face 6 wraps round to face 1.
        play_->bgTimer_Action();
        QCOMPARE(game().BGDiceIdx, 1);
        const int before = game().BGDiceIdx;
        // QTRY_VERIFY waits until the running timer has turned the dice again.
        QTRY_VERIFY(game().BGDiceIdx != before);  // the real timer ticks
    }

    void resizeKeepsTheTypedAnswer() {
        startGame();
        clickDice();
        // Picks option 2 by clicking its square.
        Click(play_->bg1Canvas, play_->Layout().Square(game().BGPosn[1]).center());
        QCOMPARE(game().BGMode, int(BGModeQuestion));
        QTest::keyClicks(window_->main().AllEdit[20], "abc");
        window_->main().resize(900, 640);
        QTRY_COMPARE(play_->bg1Canvas->size(), window_->main().Pages->size());
        QCOMPARE(window_->main().AllEdit[20]->text(), QStringLiteral("abc"));
        // After the resize the typed text is kept, the field follows the new layout and the
        // question stays open.
        QCOMPARE(window_->main().AllEdit[20]->geometry(), play_->Layout().Answer);
        QCOMPARE(game().BGMode, int(BGModeQuestion));
    }

    void newGameWhileRolling() {
        startGame();
        QVERIFY(window_->main().bgTimer->isActive());
        // New game works while the dice are still rolling and stops the timer.
        QTest::mouseClick(play_->bg1bnNew, Qt::LeftButton);
        QCOMPARE(window_->main().ThisScreen, int(ScreenBoardSetup));
        QVERIFY(!window_->main().bgTimer->isActive());
        // Start begins a new game from scratch.
        TestData::Score[0] = 9;
        QTest::mouseClick(setup_->bg0bnStart, Qt::LeftButton);
        QCOMPARE(TestData::Score[0], 0);
        QVERIFY(window_->main().bgTimer->isActive());
    }

    // ---- Playing ------------------------------------------------------------

    void turnEndToEnd() {
        startGame();
        wndMain& m = window_->main();
        clickDice();
        // Option 2's square; choosing it moves Ana there and records choice 1.
        const int square = game().BGPosn[1];
        Click(play_->bg1Canvas, play_->Layout().Square(square).center());
        QCOMPARE(game().BGMode, int(BGModeQuestion));
        QCOMPARE(game().BGPlayerPosn[0], square);
        QCOMPARE(game().BGThisChoice, 1);
        QVERIFY(m.AllEdit[20]->isVisible());
        // The answer field gets focus only after events are processed, hence the waiting check.
        QTRY_VERIFY(m.AllEdit[20]->hasFocus());
        QVERIFY(!TestData::Answer[0].isEmpty());

        // Types the stored answer for the question just asked, so it is marked right.
        Type(m.AllEdit[20], TestData::Answer[0]);
        QTest::mouseClick(play_->bg1bnSubmit, Qt::LeftButton);
        QCOMPARE(game().BGMode, int(BGModeRight));
        // A right answer adds the chosen square's board value, and the bar follows the score.
        QCOMPARE(TestData::Score[0], game().BoardVal[size_t(square)]);
        QCOMPARE(play_->bg1pb[0]->value(), TestData::Score[0]);
        QVERIFY(play_->bg1bnContinue->isVisible());
        QVERIFY(!m.AllEdit[20]->isVisible());
        // Return in the answer field after marking leaves the result alone.
        play_->AnswerFieldReturn(20);  // after marking: nothing
        QCOMPARE(game().BGMode, int(BGModeRight));

        // Continue hands the turn to the computer, which moves and scores at once with the dice
        // stopped.
        QTest::mouseClick(play_->bg1bnContinue, Qt::LeftButton);
        QCOMPARE(game().BGThisPlayer, 1);
        QCOMPARE(game().BGMode, int(BGModeComputerMoved));
        QVERIFY(TestData::Score[1] > 0);
        QCOMPARE(play_->bg1pb[1]->value(), TestData::Score[1]);
        QVERIFY(!m.bgTimer->isActive());

        // The next Continue brings Ana back with the dice rolling.
        QTest::mouseClick(play_->bg1bnContinue, Qt::LeftButton);
        QCOMPARE(game().BGThisPlayer, 0);
        QCOMPARE(game().BGMode, int(BGModeRolling));
        QVERIFY(m.bgTimer->isActive());
        QVERIFY(play_->bg1CanvasDice->isVisible());
    }

    void returnMarksTheAnswer() {
        startGame();
        clickDice();
        Click(play_->bg1Canvas, play_->Layout().Square(game().BGPosn[0]).center());
        QCOMPARE(game().BGMode, int(BGModeQuestion));
        window_->main().AllEdit[20]->setText("zzz");
        // Return in the letter-count field, index 21, does not submit.
        play_->AnswerFieldReturn(21);  // the letter counts: not an answer
        QCOMPARE(game().BGMode, int(BGModeQuestion));
        play_->AnswerFieldReturn(20);
        QCOMPARE(game().BGMode, int(BGModeWrong));
        QCOMPARE(TestData::Score[0], 0);
    }

    void wholeGame() {
        startGame();
        wndMain& m = window_->main();
        std::set<int> modes;
        // Plays until someone wins, failing after 3000 steps so a game that never ends cannot hang
        // the run.
        for (int step = 0; !game().BGEndGame; ++step) {
            QVERIFY2(step < 3000, "the game never ends");
            modes.insert(game().BGMode);
            switch (game().BGMode) {
            case BGModeRolling:
                QVERIFY(m.bgTimer->isActive());
                // Waits long enough for the timer to turn the dice before stopping them.
                QTest::qWait(45);
                clickDice();
                break;
            case BGModeChoosing: {
                const BoardPlayLayout l = play_->Layout();
                // Takes option 2 unless it is occupied, then option 1.
                const int k = BoardRules::OptionTaken(game(), 1) ? 0 : 1;
                // Two steps in three click the option's square, the third clicks its box.
                if (step % 3)
                    Click(play_->bg1Canvas, l.Square(game().BGPosn[size_t(k)]).center());
                else
                    Click(play_->bg1Canvas, {l.InnerLeft + 10, int(l.OptionBox[size_t(k)].Top) + 10});
                break;
            }
            case BGModeQuestion:
                // Ana knows every other word.
                Type(m.AllEdit[20], step % 2 ? TestData::Answer[0] : QStringLiteral("no"));
                QTest::mouseClick(play_->bg1bnSubmit, Qt::LeftButton);
                break;
            // The modes after marking, and the computer's move, go on with Continue.
            default: QTest::mouseClick(play_->bg1bnContinue, Qt::LeftButton); break;
            }
            for (int k = 0; k < 2; ++k) {
                // After every step each bar shows the score capped at the target of 20, no score
                // goes below zero, and the players never share a square.
                QCOMPARE(play_->bg1pb[size_t(k)]->value(), std::min(TestData::Score[size_t(k)], 20));
                QVERIFY(TestData::Score[size_t(k)] >= 0);
            }
            QVERIFY(game().BGPlayerPosn[0] != game().BGPlayerPosn[1]);
        }
        // The game must have passed through a computer move and at least one question.
        QVERIFY(modes.count(BGModeComputerMoved));
        QVERIFY(modes.count(BGModeQuestion));
        // The player whose turn ended the game reached the target.
        QVERIFY(TestData::Score[size_t(game().BGThisPlayer)] >= 20);
        QVERIFY(!play_->bg1bnContinue->isVisible());
        QVERIFY(PaintTexts(play_).contains("You have won this game"));
    }
};

// QTEST_MAIN supplies main, which creates the application and runs every test slot; the moc
// include below is needed because the Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(BoardPagesTest)
#include "test_board_pages.moc"
