/*
 * Runs the match-words page: a canvas over the whole page that draws the three columns and the
 * instruction band, and four buttons for options, a new puzzle, filling and checking.
 * UpdateWG2Screen sizes the buttons and measures MaxLen, both of which Layout reads to build the
 * geometry. Each paint lays the page out again with its own text measures and copies the hit
 * record into the main window. Each press lays the page out at the page's text size and passes the
 * hits to MatchBoard::Click.
 */
#include "screens/word_games/MatchWordsPage.h"

#include "generation/TestData.h"
#include "screens/word_games/MatchBoard.h"
#include "shell/Canvas.h"
#include "shell/Colors.h"
#include "shell/Graphics.h"
#include "shell/wndMain.h"
#include "store/Preferences.h"
#include "store/TextRules.h"

#include <QFontMetrics>
#include <QPushButton>
#include <QStackedWidget>

namespace {

const QString Empty = QStringLiteral(" ");
const QColor Black = Colors::Of(0x000000);
const QColor White = Colors::Of(Colors::ColorPlain);

// Each row's text is followed by '>' as the rows of a column are joined into one string that goes
// to DrawAll with the row count n.
QString Item(const QString& text) { return text + QLatin1Char('>'); }

}  // namespace

MatchWordsPage::MatchWordsPage(wndMain& main, QWidget* parent) : FormPage(main, Number, parent) {
    // This rectangle is only a start; UpdateWG2Screen stretches the canvas over the whole page.
    wg2Canvas = AddCanvas("wg2Canvas", -1, this, {97, 129, 211, 101});
    OnPaint(wg2Canvas, Bind(&MatchWordsPage::wg2Canvas_Paint));
    OnMouseDown(wg2Canvas, Bind(&MatchWordsPage::wg2Canvas_MouseDown));

    const QRect rects[4] = {
        {164, 414, 124, 20}, {184, 452, 124, 20}, {378, 446, 83, 20}, {498, 446, 83, 20}};
    const char* captions[4] = {"Change options", "New puzzle", "Fill", "Check"};
    for (int i = 0; i < 4; ++i) {
        QPushButton* b = AddPushButton("wg2bn", i, this, rects[i], captions[i]);
        // Each button passes its own index, which wg2bn_Action switches on.
        OnAction(b, Bind(&MatchWordsPage::wg2bn_Action, i));
        wg2bn.push_back(b);
    }
}

void MatchWordsPage::UpdateScreen(int) { UpdateWG2Screen(); }

void MatchWordsPage::UpdateWG2Screen() {
    const QFontMetrics fm(WordGameLayout::PageFont());
    const int textHeight = fm.height();
    // Buttons 0 and 1 share one width, from the first caption plus 68; buttons 2 and 3 share
    // another, from the last caption plus 40; all four are the text height plus 6 high.
    const int wide = TextRules::ToInt(fm.horizontalAdvance(wg2bn[0]->text()) + 68.0);
    const int narrow = TextRules::ToInt(fm.horizontalAdvance(wg2bn[3]->text()) + 40.0);
    for (int i = 0; i < 4; ++i) {
        SetControlFont(wg2bn[i], Preferences::MainFont);
        wg2bn[i]->resize(i < 2 ? wide : narrow, textHeight + 6);
    }

    // The widest English word and the widest answer, each with "xxxx".
    TestData::MaxLen = {0, 0};
    const QString pad = QStringLiteral("xxxx");
    for (int i = 0; i < MatchBoard::Rows(); ++i) {
        TestData::MaxLen[0] = std::max(TestData::MaxLen[0], fm.horizontalAdvance(TestData::EngTrans[i] + pad));
        TestData::MaxLen[1] = std::max(TestData::MaxLen[1], fm.horizontalAdvance(TestData::Answer[i] + pad));
    }

    // The canvas is sized before Layout, which reads its width and height, and after the buttons
    // and MaxLen, which Layout reads too.
    wg2Canvas->setGeometry(QRect(QPoint(0, 0), Main.Pages->size()));
    const MatchWordsLayout::Geometry g = Layout();
    for (int i = 0; i < 4; ++i) wg2bn[i]->move(g.band.button[i].topLeft());
}

MatchWordsLayout::Geometry MatchWordsPage::Layout(const std::function<int(const QString&)>& width,
                                                  int textHeight) const {
    MatchWordsLayout::Input in;
    in.width = wg2Canvas->width();
    in.height = wg2Canvas->height();
    in.words = MatchBoard::Rows();
    in.englishWidth = TestData::MaxLen[0];
    in.answerWidth = TestData::MaxLen[1];
    in.band.button0 = wg2bn[0]->size();
    in.band.button1 = wg2bn[1]->size();
    in.band.button2Width = wg2bn[2]->width();
    WordGameLayout::MeasureLines(in.band, width, textHeight, MatchWordsLayout::Line1(),
                                 MatchWordsLayout::Line2());
    return MatchWordsLayout::Compute(in);
}

MatchWordsLayout::Geometry MatchWordsPage::Layout() const {
    const QFontMetrics fm(WordGameLayout::PageFont());
    return Layout([&fm](const QString& s) { return fm.horizontalAdvance(s); }, fm.height());
}

void MatchWordsPage::wg2Canvas_Paint(Graphics& g) {
    WordGameLayout::BeginPaint(g, wg2Canvas, Main.ColorBox);

    const MatchWordsLayout::Geometry geo =
        Layout([&g](const QString& s) { return g.StringWidth(s); }, g.TextHeight());
    // The main window's shared record takes this paint's cells.
    RecordHits(geo.hits);

    const int n = MatchBoard::Rows();
    if (n > 0) {
        QString english, answers, pool;
        for (int i = 0; i < n; ++i) {
            const QString& slot = TestData::Show1[0][i];
            english += Item(wndMain::AsWritten(TestData::EngTrans[i]));
            answers += Item(wndMain::AsWritten(slot));
            pool += Item(TestData::Show2[0][i]);
            // With checking on, a row gets the right colour when its slot equals its answer and
            // the wrong colour when it holds any other word; an empty slot stays plain.
            QRgb color = Colors::ColorPlain;
            if (TestData::CheckIt[0] && TextRules::Equal(slot, TestData::Answer[i]))
                color = Colors::ColorRight;
            else if (TestData::CheckIt[0] && !slot.isEmpty() && slot != Empty)
                color = Colors::ColorWrong;
            Main.GridColors[i] = Colors::Of(color);
        }
        Main.DrawAll(g, 0, 0, english, White, 1, n, geo.GridTop, geo.GridLeft, geo.GridH, geo.W0);
        Main.DrawAll(g, 0, 0, answers, Black, 1, n, geo.GridTop, geo.GridLeft + geo.W0, geo.GridH,
                     geo.W1);
        Main.DrawAll(g, 0, 0, pool, White, 1, n, geo.GridTop, geo.PoolLeft, geo.GridH, geo.W2);

        // The picked word, drawn again over its cell.
        const int row = TestData::FromRow;
        // The pick is redrawn only while its row is on the board; FromCol 1 redraws the slot cell,
        // and any other column the pool cell.
        if (TestData::FromCol > -1 && row > -1 && row < n) {
            const QColor cursor = Colors::Of(Colors::ColorCursor);
            const int top = TextRules::ToInt(geo.hits.RowStartPos[row]);
            const int height = TextRules::ToInt(geo.RowH);
            if (TestData::FromCol == 1)
                Main.DrawAll(g, 0, 0, wndMain::AsWritten(TestData::Show1[0][row]), cursor, 1,
                             1, top, geo.hits.ColStartPos[1], height, geo.W1);
            else
                Main.DrawAll(g, 0, 0, TestData::Show2[0][row], cursor, 1, 1, top,
                             geo.hits.ColStartPos[2], height, geo.W2);
        }
    }

    WordGameLayout::DrawBand(g, geo.band, MatchWordsLayout::Line1(), MatchWordsLayout::Line2());
}

void MatchWordsPage::RecordHits(const WordGameHits& hits) {
    // Entries 0 to 30 are copied, the length of ColEndPos.
    for (int i = 0; i <= 30; ++i) {
        Main.ColStartPos[i] = hits.ColStartPos[i];
        Main.ColEndPos[i] = hits.ColEndPos[i];
        Main.RowStartPos[i] = hits.RowStartPos[i];
    }
    Main.nRows = hits.nRows;
}

bool MatchWordsPage::wg2Canvas_MouseDown(int x, int y) {
    // Hits are recomputed at the page's text size rather than read from the last paint. Returning
    // false tells the Canvas that no drag started, so no move or release is passed on.
    if (MatchBoard::Click(Layout().hits, x, y)) wg2Canvas->update();
    return false;
}

void MatchWordsPage::wg2bn_Action(int index) {
    switch (index) {
    case 0: Main.ShowScreen(ScreenGameSetup); break;
    case 1:
        // The page switch lays the page out for the new words.
        if (!TestData::GetTestDataMain()) return;
        Main.ShowScreen(ScreenMatchWords);
        wg2Canvas->update();
        break;
    case 2:
        // Fill also turns checking on, so the repaint shows the colours.
        MatchBoard::Fill();
        wg2Canvas->update();
        break;
    case 3:
        MatchBoard::Check();
        wg2Canvas->update();
        break;
    default: break;
    }
}
