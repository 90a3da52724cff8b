/*
 * Checks the pure sizing rules of WindowLayout against fixed tables. The rules cover where a
 * stored window frame lands inside a screen's available area, which of three window presets a size
 * matches, and how the main font and heading height follow from text sizes. They also cover how a
 * help panel shares the height with the main window, whether docked or floating. Each function
 * takes plain numbers and rectangles, so the tests create no windows.
 */
#include "shell/WindowLayout.h"

#include <QtTest>

using namespace WindowLayout;

class WindowLayoutTest : public QObject {
    Q_OBJECT

private slots:
    void fitFrame_data() {
        QTest::addColumn<QRect>("stored");
        QTest::addColumn<QRect>("area");
        QTest::addColumn<QRect>("expected");
        // The area starts 22 pixels down and ends at 800. Rows read against it show a least top of
        // 44 (the area's top plus 22), a least width of 720 and a least height of 578.
        const QRect area(0, 22, 1280, 778);
        QTest::newRow("top 30 comes down to the margin")
            << QRect(100, 30, 1000, 678) << area << QRect(100, 44, 1000, 678);
        QTest::newRow("top 100 stays") << QRect(100, 100, 1000, 678) << area << QRect(100, 100, 1000, 678);
        // 110 + 678 = 788 ends 12 above the area's bottom at 800, and the frame is moved down to
        // 122 so that it ends exactly at 800.
        QTest::newRow("top 110 meets the bottom")
            << QRect(100, 110, 1000, 678) << area << QRect(100, 122, 1000, 678);
        QTest::newRow("too wide") << QRect(0, 100, 1300, 678) << area << QRect(0, 100, 1280, 678);
        QTest::newRow("too narrow") << QRect(0, 100, 700, 678) << area << QRect(0, 100, 720, 678);
        QTest::newRow("left of the area") << QRect(-50, 100, 800, 578) << area << QRect(0, 100, 800, 578);
        QTest::newRow("low area keeps the least height")
            << QRect(0, 100, 800, 678) << QRect(0, 0, 1280, 600) << QRect(0, 22, 800, 578);
        // Taller than the area: the title bar stays reachable, the bottom runs off.
        QTest::newRow("least height beats the area")
            << QRect(0, 0, 800, 578) << QRect(0, 0, 1024, 500) << QRect(0, 22, 800, 578);
        // Width 1000 is cut to the area's 640 and then raised to the least width of 720, while the
        // left edge of 140 is kept.
        QTest::newRow("640 x 480 screen")
            << QRect(140, 83, 1000, 678) << QRect(0, 0, 640, 480) << QRect(140, 22, 720, 578);
        QTest::newRow("640 x 480 below a top panel")
            << QRect(0, 300, 800, 578) << QRect(0, 24, 640, 456) << QRect(0, 46, 720, 578);
        QTest::newRow("600 high area: bottom meets the area's")
            << QRect(0, 300, 800, 678) << QRect(0, 0, 800, 600) << QRect(0, 22, 800, 578);
        QTest::newRow("partly right of the area stays")
            << QRect(1000, 100, 800, 578) << area << QRect(1000, 100, 800, 578);
        // Nothing of a frame starting at 1500 lies in an area ending at 1280, so it comes back to
        // 1280 − 800 = 480; a frame that still overlaps, as in the row above, keeps its left.
        QTest::newRow("wholly right of the area comes back")
            << QRect(1500, 100, 800, 578) << area << QRect(480, 100, 800, 578);
        QTest::newRow("beyond a small area's right edge")
            << QRect(2000, 100, 800, 578) << QRect(0, 0, 640, 700) << QRect(0, 100, 720, 578);
    }
    void fitFrame() {
        QFETCH(QRect, stored);
        QFETCH(QRect, area);
        QFETCH(QRect, expected);
        QCOMPARE(FitFrame(stored, area), expected);
    }

    void presets() {
        // Only these three exact sizes name a preset; one pixel off in either direction gives -1.
        QCOMPARE(WindowPreset(800, 578), 0);
        QCOMPARE(WindowPreset(900, 628), 1);
        QCOMPARE(WindowPreset(1000, 678), 2);
        QCOMPARE(WindowPreset(901, 628), -1);
        QCOMPARE(WindowPreset(900, 629), -1);
    }

    void mainFont_data() {
        QTest::addColumn<int>("mainFont");
        QTest::addColumn<int>("fontMax");
        QTest::addColumn<int>("expected");
        // Every row agrees with raising the main font to at least 16 and then capping it at
        // fontMax: 14 with 20 gives 16, 14 with 15 gives 15.
        QTest::newRow("20 with 18") << 20 << 18 << 18;
        QTest::newRow("18 with 20") << 18 << 20 << 18;
        QTest::newRow("14 with 20") << 14 << 20 << 16;
        QTest::newRow("14 with 15") << 14 << 15 << 15;
        QTest::newRow("15 with 15") << 15 << 15 << 15;
        QTest::newRow("16 with 14") << 16 << 14 << 14;
        QTest::newRow("17 with 17") << 17 << 17 << 17;
    }
    void mainFont() {
        QFETCH(int, mainFont);
        QFETCH(int, fontMax);
        QFETCH(int, expected);
        QCOMPARE(FitMainFont(mainFont, fontMax), expected);
    }

    void headHeight_data() {
        QTest::addColumn<int>("textHeight");
        QTest::addColumn<int>("expected");
        // The rows agree with the larger of 20 and the text height plus 5: 16 gives 21, 15 gives
        // 20.
        QTest::newRow("12") << 12 << 20;
        QTest::newRow("15") << 15 << 20;
        QTest::newRow("16") << 16 << 21;
        QTest::newRow("19") << 19 << 24;
    }
    void headHeight() {
        QFETCH(int, textHeight);
        QFETCH(int, expected);
        QCOMPARE(HeadHeightFor(textHeight), expected);
    }

    // The largest size that passes both tests wins; 14 when none does.
    void fontMaxFollowsTheWindow() {
        // Thirty lines at size 22 must be strictly lower than the height, and the sample's width
        // strictly narrower than the width, for 22 to pass; a width or height of 10 leaves only
        // the floor.
        const int h22 = TextHeightAt(22);
        QCOMPARE(FontMaxFor(5000, 30 * h22 + 1), 22);
        QVERIFY(FontMaxFor(5000, 30 * h22) < 22);  // 30 lines must be lower, not equal
        QCOMPARE(FontMaxFor(10, 5000), 14);
        QCOMPARE(FontMaxFor(5000, 10), 14);
        // The bound for 17 is measured with DejaVu Sans at 17 pixels, so these two rows hold only
        // when FontMaxFor measures FontSample in that face.
        const int width17 = QFontMetrics([] {
                                QFont f(QStringLiteral("DejaVu Sans"));
                                f.setPixelSize(17);
                                return f;
                            }()).horizontalAdvance(FontSample);
        QVERIFY(FontMaxFor(width17 + 1, 5000) >= 17);
        QVERIFY(FontMaxFor(width17, 5000) < 17);
    }

    void help_data() {
        QTest::addColumn<int>("mainHeight");
        QTest::addColumn<int>("availableHeight");
        QTest::addColumn<int>("helpHeight");
        QTest::addColumn<int>("newMainHeight");
        // In docked rows the main height is what remains after the help and 33 pixels, capped at
        // its own height: 800 − 150 − 33 = 617. With 782, 782 − 150 − 33 = 599 falls below 600 and
        // the help floats with height 0; 783 leaves exactly 600.
        QTest::newRow("fits beside 200") << 678 << 1000 << 200 << 678;
        QTest::newRow("short screen: 150") << 678 << 800 << 150 << 617;
        QTest::newRow("floating") << 578 << 750 << 0 << 578;
        QTest::newRow("main grows to 607") << 578 << 790 << 150 << 607;
        QTest::newRow("short main keeps its height") << 500 << 733 << 200 << 500;
        QTest::newRow("exactly 600 is accepted") << 700 << 833 << 200 << 600;
        QTest::newRow("782 floats") << 678 << 782 << 0 << 678;
        QTest::newRow("783 docks 150") << 678 << 783 << 150 << 600;
    }
    void help() {
        QFETCH(int, mainHeight);
        QFETCH(int, availableHeight);
        QFETCH(int, helpHeight);
        QFETCH(int, newMainHeight);
        const HelpFit fit = FitHelp(mainHeight, QRect(0, 22, 1280, availableHeight));
        QCOMPARE(fit.HelpHeight, helpHeight);
        QCOMPARE(fit.MainHeight, newMainHeight);
    }

    void dockedTop() {
        const QRect area1000(0, 22, 1280, 1000);
        // The 1000-high area ends at 1022. A top of 200 would end main plus help at 1078, so it
        // moves up to 133, where 133 + 678 + 200 = 1011 leaves 11 below. The third row is held at
        // the least top of 44.
        QCOMPARE(DockedMainTop(40, 678, 200, area1000), 40);
        QCOMPARE(DockedMainTop(200, 678, 200, area1000), 133);
        QCOMPARE(DockedMainTop(40, 617, 150, QRect(0, 22, 1280, 800)), 44);
        // Ending between 11 and 33 above the bottom moves the window down.
        QCOMPARE(DockedMainTop(120, 678, 200, area1000), 133);
    }

    void floatingFrame() {
        // The floating frame sits 5 pixels in from each side of the main window, is 200 high, and
        // ends 22 above the area's bottom: 772 − 22 − 200 = 550.
        QCOMPARE(FloatingHelpFrame(QRect(100, 44, 800, 578), QRect(0, 22, 1280, 750)),
                 QRect(105, 550, 790, 200));
    }
};

QTEST_MAIN(WindowLayoutTest)
#include "test_window_layout.moc"
