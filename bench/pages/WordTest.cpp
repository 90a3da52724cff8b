// The vocabulary test page at its heaviest: the whole page with a test of 20
// questions, every row marked (ticks and crosses), the picker with two
// columns and the filter box; and the same with 20 long phrases, whose
// prompts are elided. Then the printed worksheet of 20 phrases on an A4 page,
// its texts wrapped: phrases of 40 to 50 characters, and of about 120.

#include "TestSupport.h"
#include "bench/Bench.h"
#include "generation/TestData.h"
#include "screens/vocabulary/WordTestPage.h"
#include "shell/Graphics.h"
#include "shell/wndMain.h"

#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>

namespace {

// The first custom list's test, every row marked, half of them right.
QWidget* MarkedTestOfTheFirstList(TestSupport::TestWindow& w) {
    w.clickTopButton(1);  // Word Tests: Animals / Birds
    WordTestPage* page = w.page<WordTestPage>();
    page->wt0rbCustom[1]->click();  // the first custom list
    for (int k = 0; k < TestData::nWordsInTest; ++k)
        w->AllEdit[k]->setText(k % 2 ? TestData::Answer[k] : QStringLiteral("no"));
    page->wt0bn[2]->click();  // Check all
    return page;
}

// The worksheet as the printer gets it: an A4 page in points, laid out and
// drawn by the page's own print routine.
class Worksheet : public QWidget {
public:
    explicit Worksheet(WordTestPage* page) : QWidget(page), page_(page) { resize(595, 842); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        Graphics g(painter);
        page_->DrawPrintedTest(g, width(), height());
    }

private:
    WordTestPage* page_;
};

// The first custom list's test, as its worksheet.
QWidget* WorksheetOfTheFirstList(TestSupport::TestWindow& w) {
    w.clickTopButton(1);
    WordTestPage* page = w.page<WordTestPage>();
    page->wt0rbCustom[1]->click();
    return new Worksheet(page);
}

const bool registered = PageBench::Register({
    QStringLiteral("Word test"),
    QStringLiteral("the whole page: 20 questions, all marked, half of them right"),
    QStringLiteral("setup_lists.txt"),
    MarkedTestOfTheFirstList,
});
const bool longPhrases = PageBench::Register({
    QStringLiteral("Word test, long phrases"),
    QStringLiteral("the whole page: 20 phrases of about 120 characters, prompts elided, all marked"),
    QStringLiteral("long_phrases.txt"),
    MarkedTestOfTheFirstList,
});
const bool worksheet = PageBench::Register({
    QStringLiteral("Word test worksheet"),
    QStringLiteral("A4, layout and drawing: 20 phrases of 40 to 50 characters, wrapped"),
    QStringLiteral("worksheet_phrases.txt"),
    WorksheetOfTheFirstList,
});
const bool longWorksheet = PageBench::Register({
    QStringLiteral("Word test worksheet, long phrases"),
    QStringLiteral("A4, layout and drawing: 20 phrases of about 120 characters, wrapped"),
    QStringLiteral("long_phrases.txt"),
    WorksheetOfTheFirstList,
});
}  // namespace
