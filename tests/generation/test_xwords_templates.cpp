/*
 * Checks the stored crossword templates: each text must pass TemplateRules with an answer count
 * near a wanted value, and XWords::GetGridFromStr must read the same fill order and black cells as
 * the rules do. Broken variants of one given side-11 template show that the rules name each kind
 * of problem. Other tests pin the parse of that template and of a cell starting both answers, and
 * show that Init leaves the state of parsing every place in turn. The state is shared and static,
 * so init() resets it before each test, and Init is called before every parse.
 */
#include "TestSupport.h"
#include "CrosswordFixture.h"
#include "generation/XWords.h"
#include "tools/template_gen/TemplateRules.h"

#include <QSet>
#include <QtTest>
#include <utility>

namespace {

// Template (0, 7), side 11: a leading comma, then one code per cell, row by row. B is black, W is
// white, and W<n>A<s> or W<n>D<s> is a white cell with clue number n starting an across or down
// answer filled at step s.
const char* const kGiven =
    ",B,B,B,B,B,W1D3,B,B,B,B,B,B,B,B,B,W2A4,W,W,B,B,B,B,B,B,B,W3D1,B,W,B,W4D5,B,B,B,B,B,W5A2,W,W,W,"
    "W,W,W,B,B,B,W6D8,B,W,B,W,B,W,B,W7D10,B,W8A7,W,W,W,W,B,W9A9,W,W,W,W,B,W,B,W,B,W10D11,B,W,B,W,"
    "B,B,B,W11A6,W,W,W,W,W,W,B,B,B,B,B,W,B,W,B,W,B,B,B,B,B,B,B,W12A12,W,W,B,B,B,B,B,B,B,B,B,W,B,B,"
    "B,B,B";

// Wanted numbers of answers of the stored templates.
constexpr int kCounts[5][15] = {
    {16, 18, 16, 17, 19, 19, 12, 12, 16, 15, 16, 14, 20, 16, 18},
    {24, 24, 24, 24, 24, 23, 26, 22, 23, 23, 23, 24, 21, 26, 24},
    {27, 26, 29, 28, 27, 26, 31, 26, 30, 30, 32, 30, 26, 29, 30},
    {40, 37, 40, 40, 42, 40, 33, 40, 38, 42, 40, 38, 36, 36, 32},
    {48, 48, 44, 44, 40, 35, 38, 52, 46, 50, 40, 42, 46, 42, 37},
};

}  // namespace

class XWordsTemplatesTest : public QObject {
    Q_OBJECT

private slots:
    // Runs before every test function, so no test sees state an earlier one left.
    void init() { TestSupport::ResetAll(); }

    void everyTemplateKeepsTheRules_data() {
        QTest::addColumn<int>("sizeIdx");
        QTest::addColumn<int>("templateIdx");
        for (int s = 0; s <= 4; ++s)
            for (int t = 0; t <= 14; ++t)
                QTest::addRow("side %d template %d", 11 + 2 * s, t) << s << t;
    }

    void everyTemplateKeepsTheRules() {
        QFETCH(int, sizeIdx);
        QFETCH(int, templateIdx);
        // Each text is checked at the side its size index stands for: 11 + 2 * sizeIdx.
        const QString text = QString::fromLatin1(XWords::TemplateText(sizeIdx, templateIdx));
        const TemplateRules::Checked c = TemplateRules::Check(text, 11 + 2 * sizeIdx);
        QVERIFY2(c.problems.isEmpty(), qPrintable(c.problems.join(QStringLiteral("\n"))));
        const int n = static_cast<int>(c.answers.size());
        QVERIFY(n >= 12 && n <= 52);
        QVERIFY2(qAbs(n - kCounts[sizeIdx][templateIdx]) <= 2,
                 qPrintable(QStringLiteral("%1 answers").arg(n)));

        // The parse agrees with the rules' reading of the text.
        XWords::Init();
        // Step s of FillOrder is compared with the rules' answer s - 1, because step numbering
        // starts at 1.
        XWords::GetGridFromStr(sizeIdx, templateIdx);
        QCOMPARE(XWords::ThisGridSize, 11 + 2 * sizeIdx);
        for (int s = 1; s <= n; ++s) {
            const TemplateRules::Answer& a = c.answers[s - 1];
            QCOMPARE(XWords::FillOrder[s].Col, a.col);
            QCOMPARE(XWords::FillOrder[s].Row, a.row);
            QCOMPARE(XWords::FillOrder[s].Across, a.across);
        }
        // Step 0 and every step past the last answer must stay -1.
        for (int s = n + 1; s <= XWords::MaxFillStep; ++s) QCOMPARE(XWords::FillOrder[s].Col, -1);
        QCOMPARE(XWords::FillOrder[0].Col, -1);
        // The rules' black cells are a flat row-major list, while GridColor is indexed [col][row].
        for (int row = 0; row < XWords::ThisGridSize; ++row)
            for (int col = 0; col < XWords::ThisGridSize; ++col)
                QCOMPARE(XWords::GridColor[col][row], c.black[row * XWords::ThisGridSize + col]);
    }

    void seventyFourDifferentTexts() {
        QSet<QString> texts;
        for (int s = 0; s <= 4; ++s)
            for (int t = 0; t <= 14; ++t) texts.insert(QString::fromLatin1(XWords::TemplateText(s, t)));
        // The 75 places hold 74 texts because places (3, 9) and (3, 4) share one.
        QCOMPARE(texts.size(), 74);
        QCOMPARE(QString::fromLatin1(XWords::TemplateText(3, 9)),
                 QString::fromLatin1(XWords::TemplateText(3, 4)));
        QCOMPARE(QString::fromLatin1(XWords::TemplateText(0, 7)), QString::fromLatin1(kGiven));
    }

    void rulesCatchBrokenTemplates_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("problem");
        const QString given = QString::fromLatin1(kGiven);
        // mid(1) drops the leading comma and left() drops the last cell code. W6X8 has an unknown
        // direction letter, W12A11 reuses step 11 (held by W10D11), and W12A13 leaves step 12
        // unused. W13A12 breaks the 1 to 12 numbering, and W2A4D13 adds a down step at a cell
        // where no down answer starts.
        QTest::newRow("no leading comma") << given.mid(1) << "begin";
        QTest::newRow("one cell short") << given.left(given.lastIndexOf(QLatin1Char(','))) << "cell codes";
        QTest::newRow("bad code") << QString(given).replace(QStringLiteral(",W6D8,"), QStringLiteral(",W6X8,"))
                                  << "bad code";
        QTest::newRow("step used twice") << QString(given).replace(QStringLiteral("W12A12"), QStringLiteral("W12A11"))
                                         << "used twice";
        QTest::newRow("gap in the steps") << QString(given).replace(QStringLiteral("W12A12"), QStringLiteral("W12A13"))
                                          << "gap";
        QTest::newRow("wrong clue number") << QString(given).replace(QStringLiteral("W12A12"), QStringLiteral("W13A12"))
                                           << "clue number";
        QTest::newRow("step where no answer starts")
            << QString(given).replace(QStringLiteral("W2A4"), QStringLiteral("W2A4D13")) << "no answer starts";
        // Row 1 shortened to two cells: "W2A4,W,B".
        QTest::newRow("run of two") << QString(given).replace(QStringLiteral("W2A4,W,W,B"), QStringLiteral("W2A4,W,B,B"))
                                    << "answer of 2 cells";
    }

    void rulesCatchBrokenTemplates() {
        QFETCH(QString, text);
        QFETCH(QString, problem);
        // All variants are side 11, and the expected problem only needs to appear somewhere in the
        // joined list.
        const QStringList problems = TemplateRules::Check(text, 11).problems;
        QVERIFY2(problems.join(QStringLiteral("\n")).contains(problem), qPrintable(problems.join("\n")));
    }

    void givenTemplateParse() {
        XWords::Init();
        XWords::GetGridFromStr(0, 7);
        QCOMPARE(XWords::ThisGridSize, 11);
        int black = 0;
        QList<int> numbers;
        for (int row = 0; row < 11; ++row) {
            for (int col = 0; col < 11; ++col) {
                black += XWords::GridColor[col][row];
                if (XWords::ClueNo[col][row] != 0) numbers << XWords::ClueNo[col][row];
            }
        }
        // 73 black cells of 121 leave 48 white.
        QCOMPARE(black, 73);
        QCOMPARE(numbers, QList<int>({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
        // Step: column, row, across.
        const int order[13][3] = {{-1, -1, 0}, {3, 2, 0}, {2, 3, 1}, {5, 0, 0}, {4, 1, 1}, {7, 2, 0}, {2, 7, 1},
                                  {0, 5, 1},   {1, 4, 0}, {6, 5, 1}, {9, 4, 0}, {5, 6, 0}, {4, 9, 1}};
        for (int s = 1; s <= 12; ++s) {
            QCOMPARE(XWords::FillOrder[s].Col, order[s][0]);
            QCOMPARE(XWords::FillOrder[s].Row, order[s][1]);
            QCOMPARE(XWords::FillOrder[s].Across, order[s][2] == 1);
        }
        QCOMPARE(XWords::FillOrder[0].Col, -1);
        for (int s = 13; s <= 60; ++s) {
            QCOMPARE(XWords::FillOrder[s].Col, -1);
            QCOMPARE(XWords::FillOrder[s].Row, -1);
        }
    }

    void cellStartingBothAnswers() {
        // W3A8D7: clue number 3, across step 8 and down step 7 at one cell.
        QString text = QString::fromLatin1(kGiven);
        // The cell at column 3, row 2 now starts both answers. Steps 8 and 7 are moved off W8A7
        // and W6D8 to 14 and 13, so no step is held twice.
        text.replace(QStringLiteral(",W3D1,"), QStringLiteral(",W3A8D7,"));
        text.replace(QStringLiteral(",W6D8,"), QStringLiteral(",W6D13,"));
        text.replace(QStringLiteral(",W8A7,"), QStringLiteral(",W8A14,"));
        CrosswordFixture::Parse(0, text);
        // Tables are indexed [col][row].
        QCOMPARE(XWords::ClueNo[3][2], 3);
        QCOMPARE(XWords::FillOrder[8].Col, 3);
        QCOMPARE(XWords::FillOrder[8].Row, 2);
        QVERIFY(XWords::FillOrder[8].Across);
        QCOMPARE(XWords::FillOrder[7].Col, 3);
        QCOMPARE(XWords::FillOrder[7].Row, 2);
        QVERIFY(!XWords::FillOrder[7].Across);
        QCOMPARE(XWords::FillOrder[1].Col, -1);  // step 1 is gone from the text
    }

    // After Init the parse state is that of place (4, 14), so parsing that place again changes
    // nothing.
    void initLeavesTheLastTemplateParsed() {
        XWords::Init();
        QCOMPARE(XWords::ThisGridSize, 19);
        const auto grid = XWords::GridColor;
        const auto numbers = XWords::ClueNo;
        const auto order = XWords::FillOrder;
        XWords::GetGridFromStr(4, 14);
        QCOMPARE(XWords::GridColor, grid);
        QCOMPARE(XWords::ClueNo, numbers);
        for (int s = 0; s <= 60; ++s) {
            QCOMPARE(XWords::FillOrder[s].Col, order[s].Col);
            QCOMPARE(XWords::FillOrder[s].Row, order[s].Row);
        }
        // CrossGrid[size][template] holds the template texts, each starting with the leading
        // comma.
        QCOMPARE(XWords::CrossGrid[3][9], XWords::CrossGrid[3][4]);
        QVERIFY(XWords::CrossGrid[0][0].startsWith(QLatin1Char(',')));
    }

    void smallParseKeepsTheRestOfTheArrays() {
        XWords::Init();  // leaves side 19 parsed
        const auto before = XWords::GridColor;
        const auto numbersBefore = XWords::ClueNo;
        XWords::GetGridFromStr(0, 7);
        for (int col = 0; col <= 24; ++col) {
            for (int row = 0; row <= 24; ++row) {
                // A side-11 parse writes only columns and rows below 11. GridColor is compared
                // across the whole 25 by 25 range, ClueNo up to the side-19 edge.
                if (col < 11 && row < 11) continue;
                QCOMPARE(XWords::GridColor[col][row], before[col][row]);
                if (col <= 18 && row <= 18) QCOMPARE(XWords::ClueNo[col][row], numbersBefore[col][row]);
            }
        }
    }

    // The start-up stores the texts and parses one place; whatever state an
    // earlier puzzle left, that is the state of parsing every place in turn.
    void initLeavesTheStateOfParsingEveryPlace() {
        // Whatever place was parsed before, Init must leave the state that parsing every place up
        // to (MaxSizeIdx, MaxTemplateIdx) leaves.
        for (const auto& [size, place] : {std::pair{0, 3}, std::pair{2, 11}, std::pair{4, 0}}) {
            XWords::Init();
            XWords::GetGridFromStr(size, place);
            XWords::Init();
            const int side = XWords::ThisGridSize;
            const auto grid = XWords::GridColor;
            const auto numbers = XWords::ClueNo;
            const auto order = XWords::FillOrder;
            for (int s = 0; s <= XWords::MaxSizeIdx; ++s)
                for (int t = 0; t <= XWords::MaxTemplateIdx; ++t) XWords::GetGridFromStr(s, t);
            QCOMPARE(side, XWords::ThisGridSize);
            QCOMPARE(grid, XWords::GridColor);
            QCOMPARE(numbers, XWords::ClueNo);
            for (size_t k = 0; k < order.size(); ++k) {
                QCOMPARE(order[k].Col, XWords::FillOrder[k].Col);
                QCOMPARE(order[k].Row, XWords::FillOrder[k].Row);
                // Across is compared only for steps in use.
                if (order[k].Col >= 0) QCOMPARE(order[k].Across, XWords::FillOrder[k].Across);
            }
        }
    }

    // Places (3, 4) and (3, 9) share a text, so they parse alike.
    void twinPlacesParseAlike() {
        XWords::Init();
        XWords::GetGridFromStr(3, 4);
        const auto grid = XWords::GridColor;
        const auto numbers = XWords::ClueNo;
        XWords::GetGridFromStr(3, 9);
        QCOMPARE(XWords::GridColor, grid);
        QCOMPARE(XWords::ClueNo, numbers);
    }
};

// Creates no application object; these tests need no event loop.
QTEST_APPLESS_MAIN(XWordsTemplatesTest)
#include "test_xwords_templates.moc"
