/*
 * Marks which stored words fit the current mode and filters, draws random distinct words into
 * numbered question slots, and fills each slot's answer, translation and mode-specific text before
 * a game board or crossword is built. GetTestDataInit runs first: it sets how many words are
 * wanted, marks the candidates in Words::InThis and asks the user what to do if too few qualify.
 * GetTestDataMain then fills the slots from those marks, builds the board or puzzle, and empties
 * every slot past those in use. A cached list of marked word numbers is rebuilt only when the
 * marks or the word count change, and ResetForTest returns all the shared slot and board state to
 * empty.
 */
#include "generation/TestData.h"

#include "generation/PuzzleAttempts.h"
#include "generation/XWords.h"
#include "store/Preferences.h"
#include "store/Words.h"

#include <algorithm>
#include <vector>

namespace TestData {

namespace {

// Carriage return, used as the line break inside the message texts built below.
const QChar CR(13);

bool isMatchWords() { return WordGames && WordGame == 1; }

// The letter games lay one character per board cell, so a longer word cannot
// be played; match words place whole words and take any length.
bool boardLimitsLength() { return WordGames && WordGame != 1; }

// A crossword's cells take only grid letters, so the free-format crossword
// counts and draws only words whose answer can be typed; the word search
// places any word.
bool typeableAnswersOnly() { return Crosswords && PuzzleType == 0; }

// The selection with explicit filter values (0 first kind only, 1 second kind
// only, 2 all).
void selectWords(bool ignoreCommon, int minLen, int commonFilter, int learnedFilter) {
    // Clamping keeps every loop inside the fixed per-word arrays even if nWords is negative or
    // larger than their capacity.
    const int last = std::clamp(Words::nWords, 0, Words::MaxWord + 1);
    // All marks are cleared first, so words marked by an earlier selection cannot survive into
    // this one.
    for (int i = 0; i < last; ++i) Words::InThis[i] = false;
    nWordsInList = 0;
    const bool useLearned = Crosswords || WordGames;
    const bool limitLength = boardLimitsLength();
    const bool typeableOnly = typeableAnswersOnly();
    for (int i = 0; i < last; ++i) {
        if (Words::CategoryIdx[i] != Preferences::SelectedCategory) continue;
        if (!Preferences::AllSelected && Words::SubCategoryIdx[i] != Preferences::SelectedSubCategory)
            continue;
        const int len = Words::Spanish[i].size();
        if (len < minLen) continue;
        // Example: with BoardWidth 8, a nine-letter word is skipped in the letter games but kept
        // in match words.
        if (limitLength && len > BoardWidth) continue;
        if (!ignoreCommon) {
            // A common word is dropped when the filter is 1 and an uncommon one when it is 0, so 0
            // keeps only common words, 1 only uncommon ones, and 2 keeps both.
            if (Words::Common[i] ? commonFilter == 1 : commonFilter == 0) continue;
        }
        // The learned filter applies only to crosswords and word games; word tests ignore it.
        if (useLearned) {
            if (Words::Learned[i] ? learnedFilter == 1 : learnedFilter == 0) continue;
        }
        if (typeableOnly && !XWords::IsGridAnswer(Words::SpanishNoSpace[i])) continue;
        Words::InThis[i] = true;
        ++nWordsInList;
    }
}

// Word numbers of the marked words, in word-number order. Draws come in long
// runs from one selection, so the list is kept while the marks stay the same.
const std::vector<int>& markedWords() {
    // The list, the marks it was built from and the count they covered persist between calls; the
    // count starts at -1 so the first call always builds.
    static std::vector<int> marked;
    static Words::ByWord<bool> markedFrom{};
    static int markedCount = -1;
    const int last = std::clamp(Words::nWords, 0, Words::MaxWord + 1);
    // The cached list is returned only if the count and every mark are unchanged.
    if (markedCount == last && std::equal(Words::InThis.begin(), Words::InThis.begin() + last,
                                          markedFrom.begin()))
        return marked;
    marked.clear();
    for (int i = 0; i < last; ++i)
        if (Words::InThis[i]) marked.push_back(i);
    std::copy(Words::InThis.begin(), Words::InThis.begin() + last, markedFrom.begin());
    markedCount = last;
    return marked;
}

QString countSentence(int n) {
    if (n == 0) return QStringLiteral("There are no words that satisfy the selected options.");
    if (n == 1) return QStringLiteral("There is only 1 word that satisfies the selected options.");
    return QStringLiteral("There are only %1 words that satisfy the selected options.").arg(n);
}

// Question slots in use by the puzzle or set just built. A standard crossword
// numbers its answers into the slots itself, as many as its template has; a
// free-format crossword uses the slots of the words it laid, not of those it
// drew and could not lay.
int slotsInUse() {
    int used = nWordsInTest;
    // For the free-format and standard crosswords, the slots in use are one more than the highest
    // slot number stored in any grid cell; entries below 0 add nothing because used starts at 0.
    if (!WordTests && !WordGames && Crosswords && (PuzzleType == 0 || PuzzleType == 1)) {
        used = 0;
        const int side = std::clamp(XWords::ThisGridSize, 0, XWords::MaxLetterCell + 1);
        for (const auto& direction : XWords::TestDataIdx)
            for (int col = 0; col < side; ++col)
                for (int row = 0; row < side; ++row) used = std::max(used, direction[col][row] + 1);
    }
    // Example: a largest grid entry of 11 gives 12 slots, then clamped to the slot array size.
    return std::clamp(used, 0, MaxSlot + 1);
}

// Empties the slots from `first` on, so nothing shows words of an earlier set.
void clearSlotsFrom(int first, bool keepScrambled) {
    for (int k = first; k <= MaxSlot; ++k) {
        Index[k] = 0;
        Answer[k].clear();
        AnswerNoSpace[k].clear();
        EngTrans[k].clear();
        TypeStr[k].clear();
        ClueNo[k] = 0;
    }
    // Scrambled has its own bound, MaxCode, and is left alone when the caller needs its contents
    // kept.
    if (!keepScrambled)
        for (int k = first; k <= MaxCode; ++k) Scrambled[k].clear();
}

}  // namespace

void GetWordList(bool ignoreCommon, int minLen) {
    selectWords(ignoreCommon, minLen, Preferences::Common, Preferences::Learned);
}

// Shuffles each '='-separated piece on its own and keeps the separators between pieces in place,
// e.g. "ab=cde" can become "ba=dce".
QString ScrambleAnswer(const QString& answer) {
    QString scrambled;
    QString rest = answer;
    while (!rest.isEmpty()) {
        const int cut = rest.indexOf(QLatin1Char('='));
        QString piece;
        // A '=' at position 0 is not treated as a cut, so the remaining text is shuffled as one
        // piece.
        if (cut >= 1) {
            piece = rest.left(cut);
            rest = rest.mid(cut + 1);
        } else {
            piece = rest;
            rest.clear();
        }
        const int letters = piece.size();
        for (int n = 0; n < letters; ++n) {
            // Each pass picks a random remaining letter and removes it from the piece, so the
            // result uses every letter exactly once.
            const int r = Preferences::RndNum.InRange(1, piece.size());
            scrambled += piece.at(r - 1);
            piece.remove(r - 1, 1);
        }
        if (!rest.isEmpty()) scrambled += QLatin1Char('=');
    }
    return scrambled;
}

bool GetNextWord(int slot) {
    // An out-of-range slot draws nothing.
    if (slot < 0 || slot > MaxSlot) return false;
    const std::vector<int>& marked = markedWords();
    const int n = static_cast<int>(marked.size());
    if (n == 0) return false;  // nothing to draw from

    // The search starts at a random position in the marked list and then steps forward one
    // position at a time, wrapping from n back to 1, for at most n+1 tries.
    int p = Preferences::RndNum.InRange(1, n);
    int tries = 0;
    bool found = false;
    while (!found && tries <= n) {
        if (tries > 0) {
            ++p;
            if (p > n) p = 1;
        }
        ++tries;
        // LastTestIdx is a position in the marked list, not a word number; the position drawn last
        // time is skipped unless only one word is marked. Example: n is 3, p is 2 and the last
        // draw was 2, so positions 3 and then 1 are tried.
        if (n == 1 || p != LastTestIdx) {
            LastTestIdx = p;
            Index[slot] = marked[p - 1];
            // A draw counts only if no earlier slot, 0 to slot-1, already holds the same word.
            found = std::none_of(Index.begin(), Index.begin() + slot,
                                 [&](int w) { return w == Index[slot]; });
        }
    }
    if (!found) return false;

    const int w = Index[slot];
    // Except in match words, the English text carries the word's character-count string as a hint.
    EngTrans[slot] = isMatchWords() ? Words::English[w]
                                    : Words::English[w] + QLatin1Char(' ') + Words::nCharsStr[w];
    Answer[slot] = Words::Spanish[w];
    if (WordTests) {
        TypeStr[slot] = Words::WordType[w];
    } else if (Crosswords) {
        AnswerNoSpace[slot] = Words::SpanishNoSpace[w];
    } else if (WordGames && WordGame == 0) {
        // Spaces become '=' so that ScrambleAnswer shuffles each word of a phrase separately.
        Answer[slot].replace(QLatin1Char(' '), QLatin1Char('='));
        if (slot <= MaxCode) Scrambled[slot] = ScrambleAnswer(Answer[slot]);
    }
    // Display and score state is reset only for slots that fall within the marking arrays.
    if (slot <= MaxMarkSlot) {
        for (auto& row : AnsShow) row[slot] = false;
        Score[slot] = -1;
        TotalScore[slot] = 0;
    }
    return true;
}

bool GetNextMinWord(int minLen, int slot) {
    const bool wordSearch = Crosswords && (PuzzleType == 2 || PuzzleType == 3);
    bool found = false;
    // The required length drops by one after 20 failed draws, down to MinLength, so minLen 7 with
    // MinLength 3 allows at most 100 draws; if minLen is below MinLength nothing is drawn and
    // false is returned. Each draw overwrites the slot, and word searches also need the answer to
    // fit the grid side.
    for (int len = minLen; len >= MinLength && !found; --len) {
        for (int call = 0; call < 20 && !found; ++call) {
            found = GetNextWord(slot) && Answer[slot].size() >= len &&
                    (!wordSearch || Answer[slot].size() <= XWords::ThisGridSize);
        }
    }
    return found;
}

bool GetTestDataInit() {
    // Word count.
    if (WordGames) {
        // Match words takes its count from MatchWords; the other word games always use 6.
        nWordsInTest = WordGame == 1 ? MatchWords : 6;
    } else {
        if (PuzzleType == 0) nWordsInTest = Preferences::nFreeWords;
        if (WordSearch) nWordsInTest = Preferences::nSearchWords;
    }
    MinLength = 0;

    // The standard crossword takes its candidates from every word.
    if (Crosswords && PuzzleType == 1) {
        // The standard crossword returns here without marking anything, so no shortage check or
        // prompt runs for it.
        XWords::FillXWordList();
        return true;
    }
    // Free-format crossword answers need at least three letters.
    if (Crosswords && PuzzleType == 0) MinLength = 3;

    // With a custom list selected, the common filter is ignored.
    GetWordList(Preferences::CustomListSelected, MinLength);
    if (nWordsInList >= nWordsInTest) return true;

    // Shortage.
    auto countLines = [] {
        QString lines;
        if (Crosswords)
            lines = QStringLiteral("You have requested %1 words in the puzzle.").arg(nWordsInTest) + CR;
        return lines + countSentence(nWordsInList);
    };
    auto refuse = [&countLines] {
        Preferences::OKCancelMessage(countLines() + CR + QString(CR) + QStringLiteral("Request canceled"),
                                     QString(), false);
        return false;
    };
    QString message = countLines();

    // Small crossword pools and every word game may widen to the whole category, but only if that
    // could add words; with a custom list or both filters already at 2, the request is refused
    // outright.
    if ((Crosswords && nWordsInList <= 5) || WordGames) {
        if (Preferences::CustomListSelected || (Preferences::Common == 2 && Preferences::Learned == 2))
            return refuse();
        message += CR + QString(CR) + QStringLiteral("Press 'O.K.' to use all words in this category") +
                   CR + QStringLiteral("(i.e. common/less common + learned/unlearned)") + CR + CR +
                   QStringLiteral("Press 'Cancel' to cancel the request:");
        if (!Preferences::OKCancelMessage(message, QString(), true)) return false;
        // Every word of the category, whatever the filters say; the settings
        // themselves keep their values.
        selectWords(false, MinLength, 2, 2);
        // Not a single word in the whole category: nothing to build.
        if (nWordsInList == 0) return refuse();
        // The request shrinks to what the category holds rather than failing.
        if (nWordsInList < nWordsInTest) nWordsInTest = nWordsInList;
        return true;
    }

    message += CR + QString(CR) +
               QStringLiteral("Press 'O.K.' to continue with %1 words.").arg(nWordsInList) + CR +
               QStringLiteral("Press 'Cancel' to cancel the request:");
    if (!Preferences::OKCancelMessage(message, QString(), true)) return false;
    // Otherwise the user accepts a smaller set of exactly the words that qualified.
    nWordsInTest = nWordsInList;
    return true;
}

bool GetTestDataMain() {
    const int n = std::clamp(nWordsInTest, 0, MaxSlot + 1);
    if (WordTests || WordGames) {
        for (int k = 0; k < n; ++k) {
            // A single failed draw aborts the whole set.
            if (!GetNextWord(k)) {
                Preferences::OKCancelMessage(QStringLiteral("Error creating test"), QString(), false);
                return false;
            }
        }
        if (WordGames) {
            // Boards are built only after every slot is filled, since they read the slot contents.
            switch (WordGame) {
            case 0: BuildScrambledBoard(); break;
            case 1: BuildMatchBoard(); break;
            case 2: BuildCodewordBoard(); break;
            case 3: BuildSelectLetterBoard(); break;
            default: break;
            }
        }
    } else if (Crosswords) {
        if (!BuildPuzzle()) return false;
    }

    // Slots past those in use are emptied; the codeword game (WordGame 2) keeps its Scrambled
    // entries.
    clearSlotsFrom(slotsInUse(), WordGames && WordGame == 2);
    FromRow = -1;
    FromCol = -1;
    CheckIt.fill(false);
    return true;
}

// Every mode flag, slot array, counter and board table returns to zero or empty, with FromRow and
// FromCol at -1, the same values GetTestDataMain leaves them at.
void ResetForTest() {
    WordTests = Crosswords = WordGames = BoardGame = WordSearch = false;
    PuzzleType = 0;
    WordGame = 0;
    BoardCatIdx.fill(0);
    BGThisPlayer = 0;
    nPlayers = 0;

    Index.fill(0);
    for (QString& s : Answer) s.clear();
    for (QString& s : AnswerNoSpace) s.clear();
    for (QString& s : EngTrans) s.clear();
    for (QString& s : TypeStr) s.clear();
    ClueNo.fill(0);
    for (QString& s : Scrambled) s.clear();
    Score.fill(0);
    TotalScore.fill(0);
    for (auto& row : AnsShow) row.fill(false);

    nWordsInList = 0;
    nWordsInTest = 0;
    MinLength = 0;
    LastTestIdx = 0;
    nCodes = 0;

    ChanceIdx = 0;
    ChanceText.clear();
    ChanceLines = 0;
    DoublePoints = false;

    for (auto& row : Show1) row.fill(QString());
    for (auto& row : Show2) row.fill(QString());
    for (auto& row : Show3) row.fill(QString());
    Show4.fill(QString());
    MaxLen.fill(0);
    CheckIt.fill(false);
    FromRow = -1;
    FromCol = -1;
}

}  // namespace TestData
