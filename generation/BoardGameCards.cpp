// The board game's words and chance cards.

#include "generation/TestData.h"

#include "store/Preferences.h"
#include "store/Words.h"

#include <algorithm>

namespace TestData {

namespace {

// One chance card: its text, the number of '>'-separated lines that text splits into, and the
// points it moves.
struct ChanceCard {
    const char* text;
    int lines;
    int ownPoints;     // added to the current player's score
    int othersPoints;  // added to every other player's score
};

const std::array<ChanceCard, 9> kChanceCards{{
    {"Roll again", 1, 0, 0},
    {"You have been>awarded 3>bonus points", 3, 3, 0},
    {"You have been>awarded 2>bonus points", 3, 2, 0},
    {"You have been>awarded 1>bonus point", 3, 1, 0},
    {"2 points have>been deducted>from your score", 3, -2, 0},
    {"1 point has>been deducted>from your score", 3, -1, 0},
    {"You will be>awared double>points on your>next question", 4, 0, 0},
    {"1 point has>been deducted>from all other>players' scores", 4, 0, -1},
    {"2 points have>been deducted>from all other>players' scores", 4, 0, -2},
}};

// Highest player index, so players 0 to 3.
constexpr int MaxPlayer = 3;

// Ignores a player outside 0..MaxPlayer and never lets a score drop below zero: a score of 1 with
// -2 ends at 0.
void addPoints(int player, int points) {
    if (player < 0 || player > MaxPlayer) return;
    Score[player] = std::max(0, Score[player] + points);
}

}  // namespace

// Marks each word whose category appears in BoardCatIdx; the count is clamped so a word count
// above MaxWord + 1 or below zero never indexes past the arrays.
void GetBGWordList() {
    const int last = std::clamp(Words::nWords, 0, Words::MaxWord + 1);
    for (int i = 0; i < last; ++i) {
        Words::InThis[i] = std::find(BoardCatIdx.begin(), BoardCatIdx.end(), Words::CategoryIdx[i]) !=
                           BoardCatIdx.end();
    }
}

// Draws a card and resets DoublePoints, so it holds only after a draw of card 6, then applies the
// card's points to the current player or to every other player.
void GetChanceCard() {
    ChanceIdx = Preferences::RndNum.InRange(0, 8);
    DoublePoints = false;
    const ChanceCard& card = kChanceCards[ChanceIdx];
    ChanceText = QString::fromUtf8(card.text);
    ChanceLines = card.lines;

    if (card.ownPoints != 0) addPoints(BGThisPlayer, card.ownPoints);
    if (ChanceIdx == 6) DoublePoints = true;
    if (card.othersPoints != 0) {
        // Caps the loop at four players even when nPlayers is larger.
        const int players = std::min(nPlayers, MaxPlayer + 1);
        for (int p = 0; p < players; ++p)
            if (p != BGThisPlayer) addPoints(p, card.othersPoints);
    }
}

}  // namespace TestData
