// The test page's buttons, the reveal click and the answer fields' Return
// and text changes.

#include "generation/TestData.h"
#include "screens/vocabulary/WordTestPage.h"
#include "screens/vocabulary/WordTestRules.h"
#include "shell/Canvas.h"
#include "shell/Printing.h"
#include "shell/wndMain.h"
#include "store/TextRules.h"

#include <QLineEdit>
#include <QToolTip>

void WordTestPage::FocusField(int row) {
    QLineEdit* f = Field(row);
    if (!f) return;
    f->setFocus(Qt::OtherFocusReason);
    f->setCursorPosition(int(f->text().size()));
}

void WordTestPage::wt0bn_Action(int index) {
    switch (index) {
    case 0: RefillWordTest(); break;
    case 1:
        WordTestRules::FillAllMarks();
        // The answers go in once the rows count as shown, so the fields'
        // tooltips keep what the user typed.
        for (int k = 0; k < WordTestRules::Questions(); ++k) {
            Field(k)->setText(TestData::Answer[k]);
            Field(k)->setCursorPosition(int(Field(k)->text().size()));
        }
        if (WordTestRules::Questions() > 0) Field(0)->setFocus(Qt::OtherFocusReason);
        wt0CanvasTest->update();
        break;
    case 2:
        WordTestRules::CheckAll([this](int row) { return Typed(row); });
        wt0CanvasTest->update();
        break;
    case 3: PrintWordTest(); break;
    default: break;
    }
}

bool WordTestPage::wt0CanvasTest_MouseDown(int x, int y) {
    std::array<float, WordTestLayout::Rows + 1> rows{};
    for (int k = 0; k <= WordTestLayout::Rows; ++k) rows[k] = Main.RowStartPos[20 + k];
    const int row =
        WordTestLayout::EnglishCellAt(rows, Main.ColStartPos[20], Main.ColEndPos[20], x, y);
    if (row < 0 || row >= WordTestRules::Questions()) return false;
    WordTestRules::RevealMarks(row, Typed(row));
    Field(row)->setText(TestData::Answer[row]);
    // A prompt too long for its column shows whole beside the pointer.
    const QString& prompt = TestData::EngTrans[row];
    if (measures_.shownPrompts.value(row) != prompt)
        QToolTip::showText(wt0CanvasTest->mapToGlobal(QPoint(x, y)), prompt, wt0CanvasTest);
    const int next = WordTestRules::NextField(row, WordTestRules::Questions());
    if (next >= 0) FocusField(next);
    wt0CanvasTest->update();
    return false;
}

void WordTestPage::AnswerFieldReturn(int index) {
    const int n = WordTestRules::Questions();
    if (index < 0 || index >= n) return;
    const QString typed = Typed(index);
    if (!TextRules::TrimBlanks(typed).isEmpty()) WordTestRules::MarkRow(index, typed);
    FocusField(WordTestRules::NextField(index, n));
    wt0CanvasTest->update();
}

void WordTestPage::AnswerFieldChanged(int index) {
    if (index < 0 || index >= WordTestLayout::Rows) return;
    // Once the answer is shown the tooltip keeps what was typed before.
    if (!TestData::AnsShow[0][index]) Field(index)->setToolTip(Field(index)->text());
}

QString WordTestPage::AnswerFieldCharacters(int) const { return WordTestRules::AnswerCharacters(); }

void WordTestPage::PrintWordTest() {
    Printing::PrintOnePageOrSay([this](Graphics& g, int pageWidth, int pageHeight) {
        DrawPrintedTest(g, pageWidth, pageHeight);
    });
}
