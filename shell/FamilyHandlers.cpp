#include "shell/Canvas.h"
#include "shell/Graphics.h"
#include "shell/TextField.h"
#include "shell/WindowLayout.h"
#include "shell/wndMain.h"
#include "store/AccentComposition.h"
#include "store/Preferences.h"
#include "store/TextRules.h"
#include "store/Words.h"

#include <QLineEdit>

// Handlers of the answer fields and the spinners shared by several pages.
// What every member shares is done here; the page that owns the member is
// then told through its Page hooks.

namespace {

// The page that owns answer field AllEdit(index).
PageNo AnswerFieldPage(int index) {
    if (index >= 0 && index <= 19) return PageWordTest;
    if (index == 20 || index == 21) return PageBoardPlay;
    return PageSearch;
}

// The page that owns spinner Spinner(index).
PageNo SpinnerPage(int index) {
    if (index >= 0 && index <= 2) return PagePuzzleSetup;
    if (index == 3) return PageOptions;
    return PageBoardSetup;
}

struct SpinnerSetting {
    int* value;
    int lowest;   // Down acts while the value is above this
    int highest;  // Up acts while the value is below this
    int step;
};

}  // namespace

// ---------------------------------------------------------------------------
// Answer fields: 0-19 the test's answers, 20 the board game's answer, 21 its
// letter count (read-only), 22 the search text.

namespace {

constexpr int LastTestField = 19;
constexpr int BoardAnswerField = 20;
constexpr int LetterCountField = 21;

bool IsTestField(int index) { return index >= 0 && index <= LastTestField; }

}  // namespace

QLineEdit* wndMain::AnswerField(int index) const {
    return index >= 0 && index < static_cast<int>(AllEdit.size()) ? AllEdit[index] : nullptr;
}

bool wndMain::AllEdit_KeyDown(int index, const QString& key) {
    // A refused key changes nothing at all.
    const Page* owner = PageAt(AnswerFieldPage(index));
    if (!AccentComposition::AcceptsKey(key, owner ? owner->AnswerFieldCharacters(index) : QString()))
        return true;
    if (IsTestField(index)) SelectedWTRow = index;
    if (key != QStringLiteral("\r")) return false;
    // Return belongs to the page; a field no longer shown (a board-game
    // answer already submitted) sends it nowhere.
    QLineEdit* field = AnswerField(index);
    if (field && field->isVisible()) {
        if (Page* page = PageAt(AnswerFieldPage(index))) page->AnswerFieldReturn(index);
    }
    return true;
}

// Every field the user types in composes accents, the search text too, so a
// word is searched as it is typed in an answer; the letter count, which only
// the program writes, keeps what it is given.
bool wndMain::AnswerFieldComposes(int index) { return index != LetterCountField; }

void wndMain::AllEdit_TextChange(int index) {
    QLineEdit* field = AnswerField(index);
    if (!field) return;
    if (AnswerFieldComposes(index)) {
        const auto c = AccentComposition::Compose(field->text(), field->cursorPosition());
        if (c.Changed) {
            // Writing back runs this handler again, on the composed text,
            // which then does what follows.
            RewriteText(field, c.Text, c.Caret);
            return;
        }
    }
    if (index == BoardAnswerField) {
        if (QLineEdit* count = AnswerField(LetterCountField))
            count->setText(Words::AnswerLetterCount(field->text()));
    }
    if (Page* page = PageAt(AnswerFieldPage(index))) page->AnswerFieldChanged(index);
}

bool wndMain::AllEdit_MouseDown(int index, int, int) {
    if (IsTestField(index)) SelectedWTRow = index;
    return false;
}

// ---------------------------------------------------------------------------
// Setting spinners: 0 words of a free-format crossword, 1 standard crossword
// size, 2 words of a word search, 3 text size, 4-7 the players' target points.

static SpinnerSetting SettingOf(int index, int fontMax) {
    switch (index) {
    case 0: return {&Preferences::nFreeWords, 10, 20, 1};
    case 1: return {&Preferences::GridSizeIdx, 1, 5, 1};
    case 2: return {&Preferences::nSearchWords, 10, 25, 1};
    case 3: return {&Preferences::MainFont, 14, fontMax, 1};
    default: return {&Preferences::PlayerTarget[index - 4], 14, 36, 5};
    }
}

static void StepSpinner(wndMain& main, int index, int direction) {
    if (index < 0 || index > 7) return;
    const SpinnerSetting s = SettingOf(index, main.FontMax);
    if (direction > 0 && *s.value < s.highest) *s.value += s.step;
    if (direction < 0 && *s.value > s.lowest) *s.value -= s.step;

    // Stepping a puzzle's setting chooses that puzzle, even at a bound; the
    // word-search count keeps the all-directions search when it is chosen.
    if (index == 0 || index == 1 || (index == 2 && Preferences::XWordIdx != 3))
        Preferences::XWordIdx = index;
    if (index == 3) {
        if (main.OldMainFont > 0) main.OldMainFont = Preferences::MainFont;
        main.UpdateHeadHeight();
        main.UpdatePages();
    }
    if (Page* page = main.PageAt(SpinnerPage(index))) page->SpinnerStepped(index);
    if (index < static_cast<int>(main.SpinCanvas.size()) && main.SpinCanvas[index])
        main.SpinCanvas[index]->update();
}

void wndMain::Spinner_Up(int index) { StepSpinner(*this, index, +1); }
void wndMain::Spinner_Down(int index) { StepSpinner(*this, index, -1); }

QString wndMain::SpinnerCaption(int index) {
    switch (index) {
    case 0:
    case 2: return QStringLiteral("# Words ");
    case 1: return QStringLiteral("Grid Size ");
    case 3: return QStringLiteral("Font Size ");
    default: return QStringLiteral("Target Points ");
    }
}

QString wndMain::SpinnerValueText(int index) {
    const auto number = [](int n, const char* after) {
        return QStringLiteral(" ") + QString::number(n) + QString::fromLatin1(after);
    };
    switch (index) {
    case 0: return number(Preferences::nFreeWords, "  ");
    case 1: {
        const int size = Preferences::GridSizeIdx;
        if (size < 1 || size > 5) return {};
        const QString side = QString::number(9 + 2 * size);
        return QStringLiteral(" ") + side + QStringLiteral(" x ") + side + QStringLiteral(" ");
    }
    case 2: return number(Preferences::nSearchWords, "  ");
    case 3: return number(Preferences::MainFont, " ");
    default: return number(Preferences::PlayerTarget[index - 4], " ");
    }
}

void wndMain::SpinCanvas_Paint(int index, Graphics& g) {
    if (index < 0 || index > 7 || index >= static_cast<int>(SpinCanvas.size())) return;
    const QWidget* strip = SpinCanvas[index];
    const QWidget* arrows = index < static_cast<int>(Spinner.size()) ? Spinner[index] : nullptr;
    if (!strip) return;
    g.SetTextSize(Preferences::MainFont);
    const QString caption = SpinnerCaption(index);
    const QString value = SpinnerValueText(index);
    const int W = strip->width();
    const int H = strip->height();
    const int S = arrows ? arrows->width() : 0;
    const int v = g.StringWidth(value);
    const int c = g.StringWidth(caption);
    const int t = g.TextHeight();
    const int left = (W - S) - v;
    const int baseline = TextRules::ToInt((H - t) / 2.0 + t) - 3;
    g.SetForeColor(QColor(0xFF, 0xFF, 0xFF));
    g.FillRect(left, 1, v + S, H - 1);
    g.SetForeColor(QColor(0, 0, 0));
    g.DrawRect(left, 1, v + S, H - 1);
    g.DrawString(value, left, baseline);
    g.DrawString(caption, left - c, baseline);
}
