// The letter-games page in the real main window: a game played with mouse
// clicks, the buttons each game shows, New puzzle, Change options, resizing,
// and the colours a grab of the canvas shows.

#include "LetterBoardFixture.h"
#include "RecordingGraphics.h"
#include "TestSupport.h"
#include "WordGameStart.h"
#include "generation/TestData.h"
#include "screens/word_games/LetterGamesPage.h"
#include "shell/Canvas.h"
#include "shell/Colors.h"
#include "shell/Graphics.h"
#include "shell/wndMain.h"
#include "store/Preferences.h"

#include <QImage>
#include <QPainter>
#include <QPushButton>
#include <QStackedWidget>
#include <QtTest>

using namespace LetterBoardFixture;
using TestSupport::TestWindow;

namespace {

QRgb Rgb(const QImage& image, QPoint p) { return image.pixel(p) & 0xFFFFFF; }

// A point inside the fill of cell j of word row a, clear of its text.
QPoint FillPoint(const LetterGamesLayout::Geometry& g, int a, int j) {
    return QPoint(g.hits.ColStartPos[0] + j * g.Pitch + 3, int(g.rowTop[a]) + 3);
}

// The darkest grey level inside a cell.
int Darkest(const QImage& image, const QRect& cell) {
    int darkest = 255;
    for (int y = cell.top() + 2; y < cell.bottom() - 1; ++y)
        for (int x = cell.left() + 2; x < cell.right() - 1; ++x)
            darkest = std::min(darkest, qGray(image.pixel(x, y)));
    return darkest;
}

// Records each text drawn with the box of its ink, measured in the font it
// was drawn in.
class InkGraphics : public Graphics {
public:
    using Graphics::Graphics;
    struct Text {
        QString text;
        QRect ink;
    };
    QList<Text> texts;
    void DrawString(const QString& text, int x, int y) override {
        texts.append({text, QFontMetrics(CurrentFont()).tightBoundingRect(text).translated(x, y)});
        Graphics::DrawString(text, x, y);
    }
};

}  // namespace

class LetterGamesPageTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TestWindow> window_;
    LetterGamesPage* page_ = nullptr;

    bool open(int game) {
        window_ = std::make_unique<TestWindow>();
        if (!window_->ok()) return false;
        WordGameStart::Select(WordGameStart::CategoryWith(6));
        if (!WordGameStart::Start(*window_, game)) return false;
        page_ = window_->page<LetterGamesPage>();
        return true;
    }
    void click(QWidget* w, QPoint p = {}) {
        QTest::mouseClick(w, Qt::LeftButton, {}, p.isNull() ? w->rect().center() : p);
    }
    QImage grab() { return page_->wg1Canvas->grab().toImage(); }

private slots:
    void cleanup() {
        page_ = nullptr;
        window_.reset();
    }

    // Row 0's pool letters clicked in answer order solve the row.
    void scrambledWordsEndToEnd() {
        QVERIFY(open(LetterBoard::Scrambled));
        QCOMPARE(window_->main().ThisScreen, int(ScreenScrambledWords));
        QCOMPARE(window_->main().Pages->currentIndex(), int(PageLetterGames));
        const QString answer = TestData::Answer[0];
        const auto g = page_->Layout();
        QVERIFY(page_->wg1bnClue[0]->isVisible());
        QVERIFY(!page_->wg1bn[2]->isVisible());

        for (int t = 0; t < answer.size(); ++t) {
            if (answer.at(t) == QLatin1Char('=')) continue;
            int from = -1;
            for (int p = 0; p < answer.size() && from < 0; ++p)
                if (TestData::Show2[0][p] == QLatin1Char('+') + answer.at(t)) from = p;
            QVERIFY(from >= 0);
            click(page_->wg1Canvas, CellPoint(g, 1, from));
        }
        QVERIFY(LetterBoard::RowSolved(LetterBoard::Scrambled, 0));
        QVERIFY(page_->ShowEng[0]);
        QVERIFY(TestData::CheckIt[0]);
        QVERIFY(!page_->wg1bnShowEng[0]->isVisible());
        QVERIFY(!page_->wg1bnClue[0]->isVisible());
        QVERIFY(!page_->wg1bnFill[0]->isVisible());
        QVERIFY(!page_->wg1bnCheck[0]->isVisible());
        QVERIFY(page_->wg1bnClue[1]->isVisible());

        const QImage image = grab();
        for (int j = 0; j < answer.size(); ++j)
            if (answer.at(j) != QLatin1Char('='))
                QCOMPARE(Rgb(image, FillPoint(g, 0, j)), Colors::ColorRight);
        // The English prompt stands where the Show English button was.
        QCOMPARE(Rgb(image, g.english[0].topLeft() + QPoint(2, 2)), Colors::ColorPlain);
        QCOMPARE(window_->main().nRows, 12);
        QCOMPARE(window_->main().nCols, TestData::MaxLen[0]);
        QCOMPARE(window_->main().ColStartPos[0], g.hits.ColStartPos[0]);
    }

    // Select letters: blank, selected, right, wrong and plain answer cells;
    // rows without a word are dark.
    void answerCellColours() {
        QVERIFY(open(LetterBoard::SelectLetters));
        SelectLetterBoard({"abcd", "ef"});
        page_->UpdateWG1Screen(true);
        SetPlaced(0, "a x ");
        TestData::CheckIt[0] = true;
        TestData::FromRow = 0;
        TestData::FromCol = 1;
        const auto g = page_->Layout();
        const QImage image = grab();
        QCOMPARE(Rgb(image, FillPoint(g, 0, 0)), Colors::ColorRight);
        QCOMPARE(Rgb(image, FillPoint(g, 0, 1)), Colors::ColorCursor);
        QCOMPARE(Rgb(image, FillPoint(g, 0, 2)), Colors::ColorWrong);
        QCOMPARE(Rgb(image, FillPoint(g, 0, 3)), Colors::ColorPlain);
        QCOMPARE(Rgb(image, FillPoint(g, 1, 2)), Colors::ColorBlank);
        QCOMPARE(Rgb(image, FillPoint(g, 2, 0)), Colors::ColorBlank);
        QCOMPARE(Rgb(image, FillPoint(g, 9, 0)), Colors::ColorBlank);
        QVERIFY(page_->wg1bnShowEng[1]->isVisible());
        QVERIFY(!page_->wg1bnShowEng[2]->isVisible());
        QCOMPARE(Rgb(image, g.band.box.topLeft() + QPoint(3, 3)), Colors::ColorBand);
    }

    // Rows past the game's words keep an earlier board's texts; they give no
    // letter columns, draw nothing and show no buttons.
    void rowsWithoutWord() {
        QVERIFY(open(LetterBoard::Scrambled));
        ScrambledBoard({"sol", "mar"}, {"los", "ram"});
        TestData::Answer[4] = QStringLiteral("murcielago");
        TestData::Show1[4][0] = QStringLiteral("m");
        page_->UpdateWG1Screen(true);
        QCOMPARE(TestData::MaxLen[0], 3);
        for (int k = 2; k < 6; ++k) {
            QVERIFY(!page_->wg1bnShowEng[k]->isVisible());
            QVERIFY(!page_->wg1bnClue[k]->isVisible());
        }
        const auto g = page_->Layout();
        const QImage image = grab();
        QCOMPARE(image.pixel(FillPoint(g, 8, 0)), image.pixel(QPoint(2, 2)));
        click(page_->wg1Canvas, CellPoint(g, 9, 0));
        QCOMPARE(TestData::Show1[4][0], QStringLiteral("m"));
    }

    // A hyphen of a codewords answer is drawn as a black character in a
    // white cell, not as an empty used item.
    void codewordHyphenDrawn() {
        QVERIFY(open(LetterBoard::Codewords));
        CodewordBoard({"e-mail"});
        page_->UpdateWG1Screen(true);
        const auto g = page_->Layout();
        const QImage image = grab();
        const QRect strip = g.RowStrip(0, 6);
        const QRect hyphen(strip.left() + g.Pitch, strip.top(), g.Pitch, strip.height());
        QCOMPARE(Rgb(image, hyphen.topLeft() + QPoint(3, 3)), Colors::ColorPlain);
        QVERIFY(Darkest(image, hyphen) < 0x50);
        QVERIFY(g.hasPanel);
    }

    // Codewords with 33 codes at small and large text sizes: each code
    // number, in the word rows and in the legend, is drawn inside its cell
    // (so no Show English button below a code row covers it).
    void codeNumbersFitTheirCells_data() {
        QTest::addColumn<QSize>("window");
        QTest::addColumn<int>("textSize");
        for (const QSize size : {QSize(800, 578), QSize(1000, 678)})
            for (const int text : {8, 16, 20})
                QTest::addRow("%dx%d, size %d", size.width(), size.height(), text) << size << text;
    }
    void codeNumbersFitTheirCells() {
        QFETCH(QSize, window);
        QFETCH(int, textSize);
        window_ = std::make_unique<TestWindow>(TestSupport::WindowOptions{.size = window});
        QVERIFY(window_->ok());
        WordGameStart::Select(WordGameStart::CategoryWith(6));
        QVERIFY(WordGameStart::Start(*window_, LetterBoard::Codewords));
        page_ = window_->page<LetterGamesPage>();
        Preferences::MainFont = textSize;
        window_->main().UpdateHeadHeight();
        page_->UpdateWG1Screen(false);

        // Every code in use, the word rows showing two-digit codes.
        TestData::nCodes = TestData::MaxCode;
        for (int n = 1; n <= TestData::MaxCode; ++n) TestData::Show4[n] = QStringLiteral("m");
        int rowNumbers = 0;
        for (int k = 0; k < 6; ++k)
            for (int j = 0; j < LetterBoard::RowCells(k); ++j, ++rowNumbers)
                TestData::Show2[k][j] = QStringLiteral("+%1").arg(10 + (3 * k + j) % 24);

        QImage image(page_->wg1Canvas->size(), QImage::Format_ARGB32);
        QPainter painter(&image);
        InkGraphics g(painter);
        page_->wg1Canvas_Paint(g);
        const auto geo = page_->Layout();
        QVERIFY(geo.hasPanel);

        QList<QRectF> cells;
        for (int k = 0; k < 6; ++k) {
            const QRect row = geo.RowStrip(2 * k + 1, LetterBoard::RowCells(k));
            for (int j = 0; j < LetterBoard::RowCells(k); ++j)
                cells << QRectF(row.left() + j * geo.Pitch, row.top(), geo.Pitch, row.height());
        }
        const QRect& legend = geo.legend;
        const double legendRow = double(legend.height()) / geo.LegendRows;
        for (int c = 0; c < 4; c += 2)
            for (int m = 0; m < geo.LegendRows; ++m)
                cells << QRectF(legend.left() + c * legend.width() / 4.0, legend.top() + m * legendRow,
                                legend.width() / 4.0, legendRow);

        int numbers = 0;
        for (const auto& t : g.texts) {
            bool isNumber = false;
            t.text.toInt(&isNumber);
            if (!isNumber) continue;
            ++numbers;
            const QRectF ink = QRectF(t.ink);
            const QString at = QStringLiteral("%1 at %2,%3 %4x%5")
                                   .arg(t.text)
                                   .arg(ink.left())
                                   .arg(ink.top())
                                   .arg(ink.width())
                                   .arg(ink.height());
            bool inside = false;
            for (const QRectF& cell : cells)
                if (cell.contains(ink.center()))
                    inside = ink.left() > cell.left() && ink.right() <= cell.right() &&
                             ink.top() > cell.top() && ink.bottom() <= cell.bottom();
            QVERIFY2(inside, qPrintable(at));
        }
        QCOMPARE(numbers, rowNumbers + TestData::MaxCode);
    }

    // An English prompt that starts with "-" (a suffix) is drawn whole and
    // black where the row's Show English button stood.
    void englishWithLeadingSign() {
        QVERIFY(open(LetterBoard::Scrambled));
        TestData::EngTrans[1] = QStringLiteral("-ito (small) (4)");
        click(page_->wg1bnShowEng[1]);
        QVERIFY(page_->ShowEng[1]);
        QImage image(page_->wg1Canvas->size(), QImage::Format_ARGB32_Premultiplied);
        QPainter painter(&image);
        RecordingGraphics g(painter);
        page_->wg1Canvas_Paint(g);
        QVERIFY(g.Wrote(QStringLiteral("-ito (small) (4)"), QStringLiteral("000000")));
    }

    void buttonsOfEachGame_data() {
        QTest::addColumn<int>("game");
        QTest::addColumn<bool>("pageFillCheck");
        QTest::addColumn<bool>("rowTools");
        QTest::newRow("scrambled words") << 0 << false << true;
        QTest::newRow("codewords") << 2 << true << false;
        QTest::newRow("select letters") << 3 << true << false;
    }
    // After a move and Show English, New puzzle brings a fresh board of the
    // same game with every row open again.
    void buttonsOfEachGame() {
        QFETCH(int, game);
        QFETCH(bool, pageFillCheck);
        QFETCH(bool, rowTools);
        QVERIFY(open(LetterBoard::Scrambled));
        click(page_->wg1bnShowEng[0]);
        QVERIFY(WordGameStart::Start(*window_, game));
        for (int k = 0; k < 6; ++k) {
            QVERIFY(page_->wg1bnShowEng[k]->isVisible());
            QCOMPARE(page_->wg1bnClue[k]->isVisible(), rowTools);
            QCOMPARE(page_->wg1bnCheck[k]->isVisible(), rowTools);
        }
        QCOMPARE(page_->wg1bn[2]->isVisible(), pageFillCheck);
        QCOMPARE(page_->wg1bn[3]->isVisible(), pageFillCheck);
        QCOMPARE(page_->wg1bn[0]->width(), page_->wg1bn[1]->width());

        click(page_->wg1bnShowEng[2]);
        QVERIFY(page_->ShowEng[2]);
        page_->wg1bn_Action(3);  // Check where shown; harmless state otherwise
        const QString before = TestData::Answer[0] + TestData::Answer[1];
        click(page_->wg1bn[1]);
        QCOMPARE(window_->main().ThisScreen, int(ScreenScrambledWords) + game);
        QVERIFY(!page_->ShowEng[2]);
        QVERIFY(page_->wg1bnShowEng[2]->isVisible());
        for (int k = 0; k < 6; ++k) QVERIFY(!TestData::CheckIt[k]);
        QCOMPARE(TestData::nWordsInTest, 6);
        QVERIFY(TestData::Answer[0] + TestData::Answer[1] != before || TestData::nWordsInList <= 6);
    }

    void newPuzzleWithoutWords() {
        QVERIFY(open(LetterBoard::Scrambled));
        const QString answer = TestData::Answer[0];
        const QString pool = Pool(0, answer.size());
        click(page_->wg1bnShowEng[0]);
        window_->log.clear();
        Words::InThis.fill(false);
        click(page_->wg1bn[1]);
        QCOMPARE(window_->log.shown, TestSupport::OnlyMessage(QStringLiteral("Error creating test")));
        QCOMPARE(window_->main().ThisScreen, int(ScreenScrambledWords));
        QCOMPARE(Pool(0, answer.size()), pool);
        QVERIFY(page_->ShowEng[0]);
        QVERIFY(!page_->wg1bnShowEng[0]->isVisible());
    }

    void changeOptions() {
        QVERIFY(open(LetterBoard::Codewords));
        const QString legend = TestData::Show4[1];
        click(page_->wg1bn[0]);
        QCOMPARE(window_->main().ThisScreen, int(ScreenGameSetup));
        QCOMPARE(window_->main().Pages->currentIndex(), int(PagePuzzleSetup));
        QCOMPARE(TestData::Show4[1], legend);
    }

    // A resize keeps the board, the selection, the English shown and the
    // hidden buttons, and lays the buttons out for the new size.
    void resizeKeepsTheGame() {
        QVERIFY(open(LetterBoard::SelectLetters));
        auto g = page_->Layout();
        click(page_->wg1Canvas, CellPoint(g, 6, 0));
        QCOMPARE(TestData::FromRow, 6);
        click(page_->wg1bnShowEng[1]);
        const QString placed = PlacedRows(6, TestData::MaxLen[0]);
        window_->main().resize(1200, 760);
        QTRY_COMPARE(window_->main().Pages->width(), 1200);
        QCOMPARE(TestData::FromRow, 6);
        QCOMPARE(TestData::FromCol, 0);
        QCOMPARE(PlacedRows(6, TestData::MaxLen[0]), placed);
        QVERIFY(page_->ShowEng[1]);
        QVERIFY(!page_->wg1bnShowEng[1]->isVisible());
        g = page_->Layout();
        QCOMPARE(page_->wg1Canvas->size(), window_->main().Pages->size());
        QCOMPARE(page_->wg1bnShowEng[0]->pos(), g.showEng[0].topLeft());
        QCOMPARE(page_->wg1bn[3]->pos(), g.band.button[3].topLeft());
        // Painting moves nothing.
        grab();
        QCOMPARE(page_->wg1bn[3]->pos(), g.band.button[3].topLeft());
    }

    // No word at all: no rows, alpha grid or legend; the box and the page
    // buttons still work, and clicks anywhere are harmless.
    void boardWithoutLetters() {
        QVERIFY(open(LetterBoard::Codewords));
        CodewordBoard({});
        page_->UpdateWG1Screen(true);
        QCOMPARE(TestData::MaxLen[0], 0);
        const auto g = page_->Layout();
        QVERIFY(!g.hasPanel);
        const QImage image = grab();
        QCOMPARE(Rgb(image, g.band.box.topLeft() + QPoint(3, 3)), Colors::ColorBand);
        for (int y = 0; y < page_->wg1Canvas->height(); y += 37)
            for (int x = 0; x < page_->wg1Canvas->width(); x += 41) click(page_->wg1Canvas, QPoint(x, y));
        for (int k = 0; k < 6; ++k) QVERIFY(!page_->wg1bnShowEng[k]->isVisible());
        click(page_->wg1bn[2]);
        click(page_->wg1bn[3]);
        QVERIFY(page_->wg1bn[2]->isVisible());
    }
};

QTEST_MAIN(LetterGamesPageTest)
#include "test_letter_games_page.moc"
