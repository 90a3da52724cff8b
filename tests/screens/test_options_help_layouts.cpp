// Layouts of the options, about and overview pages as functions of their
// sizes, and the overview's text.

#include "screens/options_help/AboutLayout.h"
#include "screens/options_help/OptionsLayout.h"
#include "screens/options_help/OverviewLayout.h"
#include "shell/Graphics.h"
#include "shell/WindowLayout.h"
#include "store/Words.h"

#include <QFontMetrics>
#include <QtTest>

using IntList = QList<int>;

namespace {

OptionsLayout::Input OptionsInput(QSize canvas) {
    OptionsLayout::Input in;
    in.Canvas = canvas;
    in.HeadHeight = 20;
    in.Radios = {QSize(200, 20), QSize(210, 20), QSize(190, 20)};
    in.Spin = QSize(150, 30);
    in.Arrows = QSize(15, 23);
    in.SpinCentreWidth = 120;
    in.Check = QSize(200, 20);
    in.Search = QSize(180, 26);
    in.ResizeLineWidth = 250;
    in.FontSizesLineWidth = 380;
    return in;
}

// Metrics that grow plainly with the text size, so the tables can be worked
// by hand: a line is size + 4 high, the measured row 40 pixels a point wide.
OverviewLayout::Input OverviewInput(QSize canvas, int mainFont) {
    OverviewLayout::Input in;
    in.Canvas = canvas;
    in.MainFont = mainFont;
    in.Continue = QSize(140, mainFont + 10);
    in.LineHeight = [](int size) { return size + 4; };
    in.MeasuredWidth = [](int size) { return size * 40; };
    return in;
}

// A font of the program's family at `size` pixels, so QFontMetrics measures with the same family
// the layout code is given.
QFont FontAt(int size) {
    QFont f(ProgramFontFamily());
    f.setPixelSize(size);
    return f;
}

}  // namespace

class OptionsHelpLayoutsTest : public QObject {
    Q_OBJECT

private slots:
    // ---- options page ------------------------------------------------------

    void optionsBoxes_data() {
        QTest::addColumn<QSize>("canvas");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("left");
        QTest::addColumn<IntList>("heights");
        QTest::addColumn<IntList>("tops");
        // Every width row expects the canvas width minus 40, held between 350 and 550 (589 gives
        // 549, 300 gives 350), centred on the canvas: (900 - 550) / 2 = 175, (590 - 550) / 2 = 20,
        // (300 - 350) / 2 = -25. At 568 high each top is the one before plus its height plus 8: 8
        // + 177 + 8 = 193, 193 + 137 + 8 = 338, 338 + 107 + 8 = 453, and the last box ends at 560,
        // 8 above the bottom.
        QTest::newRow("900 x 568") << QSize(900, 568) << 550 << 175 << IntList{177, 137, 107, 107}
                                   << IntList{8, 193, 338, 453};
        QTest::newRow("590 wide") << QSize(590, 568) << 550 << 20 << IntList{177, 137, 107, 107}
                                  << IntList{8, 193, 338, 453};
        QTest::newRow("589 wide") << QSize(589, 568) << 549 << 20 << IntList{177, 137, 107, 107}
                                  << IntList{8, 193, 338, 453};
        QTest::newRow("390 wide") << QSize(390, 568) << 350 << 20 << IntList{177, 137, 107, 107}
                                  << IntList{8, 193, 338, 453};
        QTest::newRow("300 wide") << QSize(300, 568) << 350 << -25 << IntList{177, 137, 107, 107}
                                  << IntList{8, 193, 338, 453};
        // At 460 each height is 27 lower (150, 110, 80, 80, together 420), and the five gaps share
        // the 40 left, 8 each: 8, 166, 284, 372.
        QTest::newRow("460 high") << QSize(900, 460) << 550 << 175 << IntList{150, 110, 80, 80}
                                  << IntList{8, 166, 284, 372};
        // One pixel more gives (461 - 420) / 5 = 8.2, and the tops are the same as at 460, so the
        // spare pixel widens no gap.
        QTest::newRow("461 high") << QSize(900, 461) << 550 << 175 << IntList{150, 110, 80, 80}
                                  << IntList{8, 166, 284, 372};
        // At 400 the boxes need 20 more than the height, so each of the five gaps is -4 and the
        // boxes overlap: -4, -4 + 150 - 4 = 142, then 248 and 324.
        QTest::newRow("400 high overlaps") << QSize(900, 400) << 550 << 175
                                           << IntList{150, 110, 80, 80} << IntList{-4, 142, 248, 324};
        // With no room at all the heights stay at their smallest and the width at its least of
        // 350, centred on 0 at -175.
        QTest::newRow("nothing") << QSize(0, 0) << 350 << -175 << IntList{150, 110, 80, 80}
                                 << IntList{-84, -18, 8, 4};
    }

    void optionsBoxes() {
        QFETCH(QSize, canvas);
        QFETCH(int, width);
        QFETCH(int, left);
        QFETCH(IntList, heights);
        QFETCH(IntList, tops);
        // All four boxes share one width and one left edge. Only their heights and tops differ.
        const OptionsLayout::Geometry g = OptionsLayout::LayOut(OptionsInput(canvas));
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(g.Boxes[i].width(), width);
            QCOMPARE(g.Boxes[i].left(), left);
            QCOMPARE(g.Boxes[i].height(), heights[i]);
            QCOMPARE(g.Boxes[i].top(), tops[i]);
        }
    }

    // The controls of the 900 x 568 page, worked by hand.
    void optionsControls() {
        const OptionsLayout::Geometry g = OptionsLayout::LayOut(OptionsInput(QSize(900, 568)));
        // S = (177 - 20 - 80) / 8 = 9.625; every radio button's left comes
        // from the width of the first.
        QCOMPARE(g.Radios[0], QRect(350, 47, 200, 20));
        // The radios step 30 apart (47, 77, 107) and share the left 350 = 450 - 200 / 2, which is
        // half the first radio's width left of the page centre.
        QCOMPARE(g.Radios[1], QRect(350, 77, 210, 20));
        QCOMPARE(g.Radios[2], QRect(350, 107, 190, 20));
        // The text lines are centred by their own widths: 450 - 250 / 2 = 325.
        QCOMPARE(g.ResizeLine, QPoint(325, 156));
        // S2 = (137 - 20 - 30) / 3 = 29; centred by the arrows and the sample.
        QCOMPARE(g.Spin, QRect(383, 242, 150, 30));
        QCOMPARE(g.Arrows, QRect(515, 246, 15, 23));
        // 450 - 380 / 2 = 260.
        QCOMPARE(g.FontSizesLine, QPoint(260, 301));
        // 450 - 200 / 2 = 350.
        QCOMPARE(g.Check, QRect(350, 392, 200, 20));
        // 450 - 180 / 2 = 360.
        QCOMPARE(g.Search, QRect(360, 504, 180, 26));
    }

    // ---- about page --------------------------------------------------------

    void aboutLayout_data() {
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("textHeight");
        QTest::addColumn<int>("extra");
        QTest::addColumn<int>("gap");
        QTest::addColumn<IntList>("baselines");
        QTest::addColumn<int>("logoTop");
        // In each row the two lines of each pair lie equally far apart: 68 - 41 = 27 and 319 - 292
        // = 27 at 660, and 30 and 30 at 710.
        QTest::newRow("660 high") << 660 << 18 << 40 << 14 << IntList{41, 68, 292, 319} << 127;
        QTest::newRow("710 high") << 710 << 18 << 50 << 16 << IntList{46, 76, 312, 342} << 144;
        QTest::newRow("900 high") << 900 << 18 << 50 << 54 << IntList{84, 114, 388, 418} << 220;
        QTest::newRow("460 high") << 460 << 18 << 0 << 6 << IntList{23, 40, 216, 233} << 61;
        // At 300 high the gap is negative, and the first baseline and the logo lie above the
        // canvas.
        QTest::newRow("300 high") << 300 << 18 << 0 << -26 << IntList{-9, 8, 152, 169} << -3;
        QTest::newRow("spacing capped at 20") << 2000 << 5 << 50 << 274
                                              << IntList{299, 324, 827, 850} << 666;
    }

    void aboutLayout() {
        QFETCH(int, height);
        QFETCH(int, textHeight);
        QFETCH(int, extra);
        QFETCH(int, gap);
        QFETCH(IntList, baselines);
        QFETCH(int, logoTop);
        AboutLayout::Input in;
        in.Canvas = QSize(1000, height);
        in.TextHeight = textHeight;
        // Only the first and last widths are checked below: (1000 - 400) / 2 = 300 and (1000 -
        // 150) / 2 = 425.
        in.LineWidths = {400, 380, 180, 150};
        in.Logo = QSize(138, 138);
        const AboutLayout::Geometry g = AboutLayout::LayOut(in);
        QCOMPARE(g.Extra, extra);
        QCOMPARE(g.Gap, gap);
        for (int i = 0; i < 4; ++i) QCOMPARE(g.Lines[i].y(), baselines[i]);
        QCOMPARE(g.Lines[0].x(), 300);
        QCOMPARE(g.Lines[3].x(), 425);
        // The logo is centred the same way in every row: (1000 - 138) / 2 = 431.
        QCOMPARE(g.Logo, QRect(431, logoTop, 138, 138));
    }

    void aboutLines() {
        // Only the fourth line takes the two arguments, joined by " : " after "Version". The first
        // three lines are fixed.
        const auto lines = AboutLayout::Lines(QStringLiteral("1.0"), QStringLiteral("June 2009"));
        QCOMPARE(lines[0], QStringLiteral("We are always interested in hearing your comments or"));
        QCOMPARE(lines[1], QStringLiteral("suggestions so that we can improve the program."));
        QCOMPARE(lines[2], QStringLiteral("Zintra Dodadiv Ezezivu"));
        QCOMPARE(lines[3], QStringLiteral("Version 1.0 : June 2009"));
    }

    // ---- overview page -----------------------------------------------------

    // A size fits only when the sample is narrower and 30 lines are lower
    // than the room: exactly as wide, or exactly as high, fails.
    void overviewFitIsStrict() {
        // The sample's width and 30 line heights at 15 pixels are the two bounds that decide
        // whether size 15 fits.
        const QFontMetrics m15(FontAt(15));
        const int sample = m15.horizontalAdvance(WindowLayout::FontSample);
        const int lines = 30 * m15.height();
        // At exactly the sample's width, 15 does not fit and the result falls back to 14. One
        // pixel more lets 15 fit. The height checks below behave the same way.
        QCOMPARE(WindowLayout::FontMaxFor(sample, 10000), 14);
        QCOMPARE(WindowLayout::FontMaxFor(sample + 1, 10000), 15);
        QCOMPARE(WindowLayout::FontMaxFor(10000, lines), 14);
        QCOMPARE(WindowLayout::FontMaxFor(10000, lines + 1), 15);
        // With no room at all the result is still 14, so 14 is the floor.
        QCOMPARE(WindowLayout::FontMaxFor(0, 0), 14);
    }

    void overviewOnlyLowersTheTextSize_data() {
        QTest::addColumn<int>("mainFont");
        QTest::addColumn<int>("fontMax");
        QTest::addColumn<int>("result");
        // Every row expects the smaller of the two sizes: the page's maximum can lower the text
        // size but never raise it.
        QTest::newRow("20 with 17") << 20 << 17 << 17;
        QTest::newRow("15 with 18") << 15 << 18 << 15;
        QTest::newRow("16 with 14") << 16 << 14 << 14;
        QTest::newRow("22 with 22") << 22 << 22 << 22;
    }

    void overviewOnlyLowersTheTextSize() {
        QFETCH(int, mainFont);
        QFETCH(int, fontMax);
        QFETCH(int, result);
        QCOMPARE(OverviewLayout::LoweredMainFont(mainFont, fontMax), result);
    }

    void overviewLayout_data() {
        // Left centres the measured row at the drawn size, (1000 - 16 * 40) / 2 = 180. The button
        // is centred and stands the margin above the bottom: (1000 - 140) / 2 = 430 and 618 - 20 -
        // 26 = 572. In the narrow rows the left is (600 - 560) / 2 = 20 and (644 - 600) / 2 = 22.
        QTest::addColumn<QSize>("canvas");
        QTest::addColumn<int>("mainFont");
        QTest::addColumn<int>("textSize");
        QTest::addColumn<int>("gap");
        QTest::addColumn<int>("margin");
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("baseline14");
        QTest::addColumn<QRect>("continueButton");
        // 24 lines of 20 and a 26-high button in 618: gap 3, margin 20.
        QTest::newRow("1000 x 618") << QSize(1000, 618) << 16 << 16 << 3 << 20 << 180 << 342
                                    << QRect(430, 572, 140, 26);
        // The gap stops at 10; the margins above and below share the rest.
        QTest::newRow("tall page") << QSize(1000, 1000) << 16 << 16 << 10 << 127 << 180 << 547
                                   << QRect(430, 847, 140, 26);
        // Too narrow for the measured row at 16: drawn at 14, with the gap,
        // the margin and the button of 16.
        QTest::newRow("narrow") << QSize(600, 618) << 16 << 14 << 3 << 20 << 20 << 314
                                << QRect(230, 572, 140, 26);
        // 4 + 640 is not less than 644: one size smaller.
        QTest::newRow("just too narrow") << QSize(644, 618) << 16 << 15 << 3 << 20 << 22 << 328
                                         << QRect(252, 572, 140, 26);
        // At exactly 645, 4 + 640 is less than 645, so 16 fits. The left (645 - 640) / 2 = 2.5
        // comes out as 3, and the button's (645 - 140) / 2 = 252.5 as 253: halves go up.
        QTest::newRow("just wide enough") << QSize(645, 618) << 16 << 16 << 3 << 20 << 3 << 342
                                          << QRect(253, 572, 140, 26);
        // A tiny canvas stops shrinking at 5 and draws clipped.
        QTest::newRow("tiny") << QSize(3, 2) << 16 << 5 << -22 << 12 << -99 << -170
                              << QRect(-69, -36, 140, 26);
    }

    void overviewLayout() {
        QFETCH(QSize, canvas);
        QFETCH(int, mainFont);
        QFETCH(int, textSize);
        QFETCH(int, gap);
        QFETCH(int, margin);
        QFETCH(int, left);
        QFETCH(int, baseline14);
        QFETCH(QRect, continueButton);
        const OverviewLayout::Geometry g = OverviewLayout::LayOut(OverviewInput(canvas, mainFont));
        // In the tiny row halves also round away from zero: (3 - 200) / 2 = -98.5 gives -99 and (3
        // - 140) / 2 = -68.5 gives -69. The button top is 2 - 12 - 26 = -36.
        QCOMPARE(g.TextSize, textSize);
        QCOMPARE(g.Gap, gap);
        QCOMPARE(g.Margin, margin);
        QCOMPARE(g.Left, left);
        QCOMPARE(g.Baselines[14], baseline14);
        // In every row the second baseline is the margin, plus one line of textSize + 4, plus one
        // gap.
        QCOMPARE(g.Baselines[1], margin + textSize + 4 + gap);
        QCOMPARE(g.Continue, continueButton);
        // The button's bottom lies the margin above the canvas's bottom.
        QCOMPARE(canvas.height() - (g.Continue.top() + g.Continue.height()), margin);
    }

    void overviewRows() {
        // The figures are given in the order categories, sub-categories, words, as rows 11 and 12
        // show.
        const auto rows = OverviewLayout::Rows({6, 7, 90});
        QCOMPARE(rows[1], QStringLiteral("Zintra Dodadiv Ezezivu -  the fun way to learn Spanish vocabulary."));
        QCOMPARE(rows[3], QStringLiteral("There are 4 main areas of the program :"));
        QCOMPARE(rows[4], QStringLiteral("          Vocabulary     :  Learn lists of words included in the program."));
        QCOMPARE(rows[5], QStringLiteral("          Crosswords    :  Unlimited number of crossword puzzles and word search puzzles."));
        QCOMPARE(rows[6], QStringLiteral("          Word Games   :  Four different word games, anagrams, match words, code words etc."));
        QCOMPARE(rows[7], QStringLiteral("          Board Game    :  Play against the computer or other players."));
        QCOMPARE(rows[12], QStringLiteral("90 words included with the program."));
        QCOMPARE(rows[14], QStringLiteral("The program remembers all your preferences, e.g. screen size and learned words, when moving"));
        QCOMPARE(rows[19], QStringLiteral("The 'Help' button gives hints and instructions on how to use each screen."));
        QCOMPARE(rows[21], QStringLiteral("Have fun learning with 'Zintra Dodadiv Ezezivu' "));
        QVERIFY(rows[11].contains(QStringLiteral("6 categories")));
        QVERIFY(rows[11].contains(QStringLiteral("7 sub-categories")));
        // The row number is passed as the failure message, so a failing row names itself.
        for (int r : {9, 11, 15, 17}) QVERIFY2(!rows[r].isEmpty(), qPrintable(QString::number(r)));
        for (int r : {0, 2, 8, 10, 13, 16, 18, 20}) QVERIFY(rows[r].isEmpty());
        // With one of each, rows 11 and 12 switch to the singular words.
        const auto one = OverviewLayout::Rows({1, 1, 1});
        QVERIFY(one[11].contains(QStringLiteral("1 category and 1 sub-category")));
        QCOMPARE(one[12], QStringLiteral("1 word included with the program."));
    }

    // The figures are those of the word table: the categories and
    // sub-categories that hold built-in words, and the number of those words.
    void overviewFiguresComeFromTheWordTable() {
        // Resets the word table so that changes made earlier count for nothing here.
        Words::InitWords();
        const OverviewLayout::Figures f = OverviewLayout::BuiltInFigures();
        QCOMPARE(f.Words, Words::nFixedWords);
        QCOMPARE(f.Words, 90);
        int categories = 0;
        for (int c = 0; c < Words::FirstCustomCategory; ++c)
            if (Words::nInCategory[c] > 0) ++categories;
        QCOMPARE(f.Categories, categories);
        QVERIFY(f.SubCategories >= f.Categories);
        // Custom-list words count for nothing.
        Words::AddWord(QStringLiteral("D,,M,owl,búho,owls,búhos,9,3,0,1"));
        QCOMPARE(OverviewLayout::BuiltInFigures().Words, 90);
        // Resets again so that the added word does not outlast this test.
        Words::InitWords();
    }
};

QTEST_MAIN(OptionsHelpLayoutsTest)
#include "test_options_help_layouts.moc"
