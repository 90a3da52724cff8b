/*
 * Builds the overview's rows of text, counts the built-in words' categories and sub-categories for
 * them, and works out where the rows and the Continue button go. LayOut takes a row gap and a
 * margin from the page height at MainFont. It then lowers the text size until the measured row
 * fits the width, and returns the baselines and a button rectangle that the page draws from and
 * places.
 */
#include "screens/options_help/OverviewLayout.h"

#include "store/TextRules.h"
#include "store/Words.h"

#include <algorithm>
#include <set>
#include <utility>

namespace OverviewLayout {

namespace {

constexpr int MostGap = 10;

// The singular form is used only for exactly 1: 1 gives "1 word", while 0 and 2 give "0 words" and
// "2 words".
QString Counted(int n, const char* one, const char* many) {
    return QString::number(n) + QLatin1Char(' ') + QString::fromLatin1(n == 1 ? one : many);
}

}  // namespace

std::array<QString, LastRow + 1> Rows(const Figures& figures) {
    const QString indent(10, QLatin1Char(' '));
    auto area = [&indent](const char* name, int blanks, const char* what) {
        return indent + QString::fromLatin1(name) + QString(blanks, QLatin1Char(' ')) +
               QStringLiteral(":  ") + QString::fromLatin1(what);
    };
    // Indexes 0, 2, 8, 10, 13, 16, 18 and 20 stay empty strings.
    std::array<QString, LastRow + 1> rows;
    rows[1] = QStringLiteral("Zintra Dodadiv Ezezivu -  the fun way to learn Spanish vocabulary.");
    rows[3] = QStringLiteral("There are 4 main areas of the program :");
    rows[4] = area("Vocabulary", 5, "Learn lists of words included in the program.");
    rows[5] = area("Crosswords", 4,
                   "Unlimited number of crossword puzzles and word search puzzles.");
    rows[6] = area("Word Games", 3,
                   "Four different word games, anagrams, match words, code words etc.");
    rows[7] = area("Board Game", 4, "Play against the computer or other players.");
    rows[9] = QStringLiteral(
        "Learning is fun: you translate words into Spanish while you solve the puzzles.");
    rows[11] = QStringLiteral("Every puzzle lets you choose its words from ") +
               Counted(figures.Categories, "category", "categories") + QStringLiteral(" and ") +
               Counted(figures.SubCategories, "sub-category", "sub-categories") +
               QStringLiteral(", holding the");
    rows[12] = Counted(figures.Words, "word", "words") + QStringLiteral(" included with the program.");
    rows[14] = QStringLiteral("The program remembers all your preferences, e.g. screen size and "
                              "learned words, when moving");
    rows[15] = QStringLiteral("between screens, and from one run of the program to the next.");
    rows[17] = QStringLiteral(
        "The buttons along the top of the screen take you from one screen to another.");
    rows[19] =
        QStringLiteral("The 'Help' button gives hints and instructions on how to use each screen.");
    rows[21] = QStringLiteral("Have fun learning with 'Zintra Dodadiv Ezezivu' ");
    return rows;
}

Figures BuiltInFigures() {
    std::set<int> categories;
    // Sub-categories count as distinct category and sub-category pairs, so words at (1,2), (1,2)
    // and (3,2) give 2 categories, 2 sub-categories and 3 words.
    std::set<std::pair<int, int>> subCategories;
    // A negative word count gives zero words, and no index past MaxWord is read.
    const int n = std::clamp(Words::nFixedWords, 0, Words::MaxWord + 1);
    for (int w = 0; w < n; ++w) {
        categories.insert(Words::CategoryIdx[w]);
        subCategories.insert({Words::CategoryIdx[w], Words::SubCategoryIdx[w]});
    }
    return {static_cast<int>(categories.size()), static_cast<int>(subCategories.size()), n};
}

int LoweredMainFont(int mainFont, int fontMax) { return std::min(mainFont, fontMax); }

Geometry LayOut(const Input& in) {
    using TextRules::ToInt;
    Geometry g;
    const int w = in.Canvas.width();
    const int h = in.Canvas.height();
    const int lineHeight = in.LineHeight(in.MainFont);
    const int b = in.Continue.height();
    // The 30 is what is left for the two margins: with h 606, line height 16 and button height 24,
    // Gap is 168 / 24 = 7 and Margin is (606 - 384 - 168 - 24) / 2 = 15. Once Gap is capped at 10,
    // the extra height goes to the margins.
    g.Gap = std::min(ToInt((h - LineUnits * lineHeight - b - 30) / double(LineUnits)), MostGap);
    g.Margin = ToInt((h - LineUnits * lineHeight - LineUnits * g.Gap - b) / 2.0);

    // A measured row too wide for the page is drawn smaller; the gap and the
    // margin stay those of MainFont.
    g.TextSize = in.MainFont;
    int measured = in.MeasuredWidth(g.TextSize);
    // A row fits only when it is at least 4 narrower than the page; at SmallestTextSize the loop
    // stops even if the row is still too wide.
    while (4 + measured >= w && g.TextSize > TextRules::SmallestTextSize) {
        --g.TextSize;
        measured = in.MeasuredWidth(g.TextSize);
    }
    // Every row starts at the left edge that centres the measured row: a page 800 wide and a row
    // 700 wide give 50.
    g.Left = ToInt((w - measured) / 2.0);
    // The unit uses the line height of the possibly lowered text size but MainFont's gap, and row
    // 1's baseline is one unit below Margin.
    const int unit = in.LineHeight(g.TextSize) + g.Gap;
    for (int r = 1; r <= LastRow; ++r) g.Baselines[r] = g.Margin + r * unit;

    // The button is centred across the page, and its bottom is Margin above the page's bottom.
    g.Continue = QRect(ToInt((w - in.Continue.width()) / 2.0), h - b - g.Margin,
                       in.Continue.width(), b);
    return g;
}

}  // namespace OverviewLayout
