// The match-words page in the real main window: a game played to the end
// with mouse clicks, the colours a grab of the canvas shows, the buttons,
// New puzzle with other words, resizing and a board without words.

#include "RecordingGraphics.h"
#include "TestSupport.h"
#include "WordGameStart.h"
#include "generation/TestData.h"
#include "screens/word_games/MatchBoard.h"
#include "screens/word_games/MatchWordsPage.h"
#include "shell/Canvas.h"
#include "shell/Colors.h"
#include "shell/wndMain.h"

#include <QImage>
#include <QPainter>
#include <QPushButton>
#include <QStackedWidget>
#include <QtTest>

using TestSupport::TestWindow;

namespace {

QRgb Rgb(const QImage& image, QPoint p) { return image.pixel(p) & 0xFFFFFF; }

}  // namespace

class MatchWordsPageTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TestWindow> window_;
    MatchWordsPage* page_ = nullptr;

    // Match words on custom list `list` of the fixture (0 numbers, 1 long words).
    bool open(int list = 0) {
        window_ = std::make_unique<TestWindow>(
            TestSupport::WindowOptions{.seed = 3, .customLists = QStringLiteral("match_lists.txt")});
        if (!window_->ok()) return false;
        WordGameStart::Select(-1, list);
        if (!WordGameStart::Start(*window_, 1)) return false;
        page_ = window_->page<MatchWordsPage>();
        return true;
    }
    void click(QWidget* w, QPoint p = {}) {
        QTest::mouseClick(w, Qt::LeftButton, {}, p.isNull() ? w->rect().center() : p);
    }
    // The middle of column c (0 English, 1 answer, 2 pool) in row r, and a
    // point in the same cell clear of its text.
    QPoint cell(int c, int r) const {
        const auto h = page_->Layout().hits;
        return QPoint((h.ColStartPos[c] + h.ColEndPos[c]) / 2,
                      int((h.RowStartPos[r] + h.RowStartPos[r + 1]) / 2));
    }
    QPoint fill(int c, int r) const {
        const auto h = page_->Layout().hits;
        return QPoint(h.ColStartPos[c] + 3, int(h.RowStartPos[r]) + 3);
    }
    QImage grab() { return page_->wg2Canvas->grab().toImage(); }

private slots:
    void cleanup() {
        page_ = nullptr;
        window_.reset();
    }

    // Each pool word clicked, then the slot of its English row: the board
    // ends solved and green. New puzzle with longer words widens the columns.
    void playedToTheEnd() {
        QVERIFY(open());
        QCOMPARE(window_->main().ThisScreen, int(ScreenMatchWords));
        QCOMPARE(window_->main().ThisWordGame, 1);
        QCOMPARE(MatchBoard::Rows(), 16);
        for (int k = 0; k < 16; ++k) QCOMPARE(Words::CategoryIdx[TestData::Index[k]], 15);
        for (int p = 0; p < 16; ++p) {
            const QString word = TestData::Show2[0][p].mid(1);
            int row = -1;
            for (int k = 0; k < 16 && row < 0; ++k)
                if (TestData::Answer[k] == word) row = k;
            QVERIFY(row >= 0);
            click(page_->wg2Canvas, cell(2, p));
            QCOMPARE(TestData::FromCol, 2);
            click(page_->wg2Canvas, cell(1, row));
            QCOMPARE(TestData::CheckIt[0], p == 15);
        }
        QVERIFY(MatchBoard::Solved());
        const QImage image = grab();
        for (int k = 0; k < 16; ++k) QCOMPARE(Rgb(image, fill(1, k)), Colors::ColorRight);

        const int answerWidth = page_->Layout().W1;
        WordGameStart::Select(-1, 1);
        TestData::GetWordList(true, 0);
        click(page_->wg2bn[1]);
        QCOMPARE(window_->main().ThisScreen, int(ScreenMatchWords));
        QVERIFY(!TestData::CheckIt[0]);
        QCOMPARE(TestData::Show1[0][0], QStringLiteral(" "));
        const auto g = page_->Layout();
        QVERIFY(g.W1 > answerWidth);
        QCOMPARE(g.W2, g.W1);
    }

    // Right, wrong, empty and picked slots, and a placed pool word in grey.
    void colours() {
        QVERIFY(open());
        // Pool word 0 into its own row, pool word 1 into a wrong row.
        auto rowOf = [](const QString& word) {
            for (int k = 0; k < 16; ++k)
                if (TestData::Answer[k] == word) return k;
            return -1;
        };
        const int right = rowOf(TestData::Show2[0][0].mid(1));
        const int own1 = rowOf(TestData::Show2[0][1].mid(1));
        int wrong = 0;
        while (wrong == right || wrong == own1) ++wrong;
        click(page_->wg2Canvas, cell(2, 0));
        click(page_->wg2Canvas, cell(1, right));
        click(page_->wg2Canvas, cell(2, 1));
        click(page_->wg2Canvas, cell(1, wrong));
        click(page_->wg2bn[3]);  // Check
        QVERIFY(TestData::CheckIt[0]);
        click(page_->wg2Canvas, cell(0, 0));  // English column keeps the check
        click(page_->wg2Canvas, cell(2, 2));  // picking clears it: Check again
        click(page_->wg2bn[3]);
        QCOMPARE(TestData::FromCol, 2);

        const QImage image = grab();
        QCOMPARE(Rgb(image, fill(1, right)), Colors::ColorRight);
        QCOMPARE(Rgb(image, fill(1, wrong)), Colors::ColorWrong);
        int empty = 0;
        while (empty == right || empty == wrong) ++empty;
        QCOMPARE(Rgb(image, fill(1, empty)), Colors::ColorPlain);
        QCOMPARE(Rgb(image, fill(2, 2)), Colors::ColorCursor);
        // Pool word 0 is placed: white cell, grey text.
        QCOMPARE(Rgb(image, fill(2, 0)), Colors::ColorPlain);
        const auto h = page_->Layout().hits;
        int darkest = 255;
        for (int y = int(h.RowStartPos[0]) + 2; y < int(h.RowStartPos[1]) - 1; ++y)
            for (int x = h.ColStartPos[2] + 2; x < h.ColEndPos[2] - 1; ++x)
                darkest = std::min(darkest, qGray(image.pixel(x, y)));
        QVERIFY(darkest > 0x70 && darkest < 0xC0);
        QCOMPARE(window_->main().nRows, 16);
        QCOMPARE(window_->main().ColStartPos[2], h.ColStartPos[2]);
        QCOMPARE(window_->main().ColEndPos[3], -1);
    }

    // English words that start with "-" or "+" (a suffix, a sign) are drawn
    // whole and black, as the answers are.
    void englishWithLeadingSign() {
        QVERIFY(open());
        TestData::EngTrans[0] = QStringLiteral("-ito (small)");
        TestData::EngTrans[1] = QStringLiteral("+ plus");
        page_->UpdateWG2Screen();
        QImage image(page_->wg2Canvas->size(), QImage::Format_ARGB32_Premultiplied);
        QPainter painter(&image);
        RecordingGraphics g(painter);
        page_->wg2Canvas_Paint(g);
        QVERIFY(g.Wrote(QStringLiteral("-ito (small)"), QStringLiteral("000000")));
        QVERIFY(g.Wrote(QStringLiteral("+ plus"), QStringLiteral("000000")));
    }

    void buttons() {
        QVERIFY(open());
        const QSize wide = page_->wg2bn[0]->size();
        QCOMPARE(page_->wg2bn[1]->size(), wide);
        QCOMPARE(page_->wg2bn[2]->size(), page_->wg2bn[3]->size());
        QCOMPARE(page_->wg2bn[2]->height(), wide.height());
        QVERIFY(page_->wg2bn[2]->width() < wide.width());
        const auto g = page_->Layout();
        for (int i = 0; i < 4; ++i) QCOMPARE(page_->wg2bn[i]->pos(), g.band.button[i].topLeft());

        click(page_->wg2Canvas, cell(2, 4));
        click(page_->wg2bn[2]);  // Fill
        QVERIFY(MatchBoard::Solved());
        QCOMPARE(TestData::FromCol, 2);
        QCOMPARE(TestData::FromRow, 4);

        const QString first = TestData::Answer[0];
        click(page_->wg2bn[0]);  // Change options
        QCOMPARE(window_->main().ThisScreen, int(ScreenGameSetup));
        QCOMPARE(TestData::Answer[0], first);
    }

    void newPuzzleWithoutWords() {
        QVERIFY(open());
        click(page_->wg2Canvas, cell(2, 0));
        click(page_->wg2Canvas, cell(1, 3));
        const QString slot = TestData::Show1[0][3];
        window_->log.clear();
        Words::InThis.fill(false);
        click(page_->wg2bn[1]);
        QCOMPARE(window_->log.shown, TestSupport::OnlyMessage(QStringLiteral("Error creating test")));
        QCOMPARE(window_->main().ThisScreen, int(ScreenMatchWords));
        QCOMPARE(TestData::Show1[0][3], slot);
    }

    void resizeKeepsTheGame() {
        QVERIFY(open());
        click(page_->wg2Canvas, cell(2, 0));
        click(page_->wg2Canvas, cell(1, 2));
        click(page_->wg2bn[3]);
        click(page_->wg2Canvas, cell(0, 1));  // English: keeps the check
        click(page_->wg2Canvas, cell(1, 2));
        QCOMPARE(TestData::FromCol, 1);
        const QString slot = TestData::Show1[0][2];
        window_->main().resize(1200, 760);
        QTRY_COMPARE(window_->main().Pages->width(), 1200);
        QCOMPARE(page_->wg2Canvas->size(), window_->main().Pages->size());
        QCOMPARE(TestData::Show1[0][2], slot);
        QCOMPARE(TestData::FromCol, 1);
        QCOMPARE(TestData::FromRow, 2);
        const auto g = page_->Layout();
        QCOMPARE(page_->wg2bn[3]->pos(), g.band.button[3].topLeft());
        grab();  // painting moves nothing
        QCOMPARE(page_->wg2bn[3]->pos(), g.band.button[3].topLeft());
    }

    // No words: no columns or rows; the box and buttons still work.
    void boardWithoutWords() {
        QVERIFY(open());
        TestData::nWordsInTest = 0;
        page_->UpdateWG2Screen();
        const auto g = page_->Layout();
        QCOMPARE(g.hits.nRows, 0);
        const QImage image = grab();
        QCOMPARE(Rgb(image, g.band.box.topLeft() + QPoint(3, 3)), Colors::ColorBand);
        for (int y = 0; y < page_->wg2Canvas->height(); y += 37)
            for (int x = 0; x < page_->wg2Canvas->width(); x += 41) click(page_->wg2Canvas, QPoint(x, y));
        click(page_->wg2bn[2]);
        click(page_->wg2bn[3]);
        QVERIFY(TestData::CheckIt[0]);
    }
};

QTEST_MAIN(MatchWordsPageTest)
#include "test_match_words_page.moc"
