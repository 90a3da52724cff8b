/*
 * Holds the text of the program's help pages and hands each page out by help page number.
 * MakePages builds eighteen pages, each a title and a list of lines. Lines that several pages
 * repeat, and whole runs of such lines, are defined once in the unnamed namespace and joined into
 * the pages by QStringList concatenation, so an edit to a shared line reaches every page that uses
 * it. Within the lines, End separates paragraphs and Break follows rows of the "++-" option lists
 * and of the typing-accents table. PageFor builds the pages once, on its first call, and maps a
 * help page number through Slots to one of them.
 */
#include "screens/options_help/HelpPages.h"

#include <array>

namespace HelpPages {

namespace {

// Used as a line of its own after rows that belong together: the "++-" option rows of the
// crossword and word-game setup pages, and the rows of both tables on the typing-accents page. On
// the word-game setup page one also follows the last option row, just before End.
const QString Break = QStringLiteral(">");
// Default-constructed. It is placed between paragraphs throughout the pages, and at the joins
// where a page's own lines meet a shared run.
const QString End;   // an empty line ends the paragraph

// Lines that several pages share, word for word.

// Choosing a category.
const QString CategoryPlace = QStringLiteral(
    "The top right of the screen selects the category: one of the fixed categories that come with");
// Completes the sentence that CategoryPlace begins, so the two always appear together. Both
// CategoryChoice and FixedOrCustom, the only runs that hold them, start with the pair.
const QString CategoryKinds = QStringLiteral(
    "the program, or a custom category that you have entered in the \"Custom Lists\" area.");
// Opens the fixed-category paragraph in both category runs. In CategoryChoice it is followed by
// FixedHighlight and CommonChoice; in FixedOrCustom it is followed directly by CustomCategory,
// since the setup pages that use that run describe the common-word choice with FilterBoxes
// instead.
const QString FixedCategory =
    QStringLiteral("For a fixed category, click the category and then the sub-category.");
// Ends mid-sentence on "choose", and CommonChoice carries the rest. The two must stay adjacent, as
// they are in CategoryChoice, the only run that uses either.
const QString FixedHighlight = QStringLiteral(
    "The selection is highlighted in blue. The radio buttons under the sub-category box choose");
// Second half of the sentence that FixedHighlight starts, which is why it begins in lower case.
const QString CommonChoice = QStringLiteral("common words only, less common words only, or all words.");
// The last line of both category runs. Every page that adds lines after either run (the word-list,
// vocabulary-test and both setup pages) begins them with End.
const QString CustomCategory =
    QStringLiteral("For a custom category, click the category. The selection is highlighted in blue.");
// Ends on "learned," and leaves the rest of the sentence to the page. The crossword setup page
// follows it with a line starting "unlearned or all words" that says the common choice does not
// apply to custom categories; the word-game setup page follows it with one that says the same of
// the whole selection. Both pages then put End and FixedOrCustom after that line.
const QString FilterBoxes = QStringLiteral(
    "The boxes at the bottom left of the screen choose common, less common or all words, and learned,");

// Typing accented letters.
const QString AccentsByQuote = QStringLiteral(
    "To type accented letters, type the single quote symbol followed by the unaccented letter for "
    "á, é, í, ó, ú, ñ, or double quote + u for ü.");
// Breaks after "ú,", and AccentsByComposeEnd finishes the sentence. AccentLines keeps the two in
// order after AccentsByQuote.
const QString AccentsByCompose = QStringLiteral(
    "Alternatively, you can use the dead keys of your keyboard layout, or the compose key: "
    "compose ' + the unaccented letter for á, é, í, ó, ú,");
// The closing half of the compose-key sentence; neither half is used outside AccentLines.
const QString AccentsByComposeEnd = QStringLiteral("compose ~ + n for ñ and compose \" + u for ü.");

// Puzzles and games.
const QString Printing = QStringLiteral(
    "The \"Print\" and \"Print answer\" buttons print the puzzle and the answer respectively, so "
    "that the puzzle can be solved away from the computer.");
// Shared by the scrambled-words, codewords and select-letters pages, each time as its own
// paragraph between End lines. It comes before the "Clue" paragraph on the scrambled-words page
// and before ChangeOrNew on the other two.
const QString ShowEnglish = QStringLiteral("The \"Show English\" button reveals the word in English.");
// Ends on a semicolon, and NewGame finishes the sentence. ChangeOrNew keeps the two together for
// the four word-game pages; the crossword-puzzle and word-search pages write their own form of
// this sentence instead.
const QString ChangeOptions = QStringLiteral(
    "The \"Change options\" button returns to the main screen (the setup screen) to change the "
    "selected options;");
// Starts in lower case because it continues ChangeOptions.
const QString NewGame =
    QStringLiteral("the \"New puzzle\" button creates a new game with the same options.");
// Used by the codewords and select-letters pages. The match-words page has its own "Fill" line,
// about all words, in the same place.
const QString FillAll = QStringLiteral("The \"Fill\" button fills in all the answers for the game.");
// The middle of a three-line sentence. The page supplies a first line ending in "are", then this
// line, then a line that follows on from "checks all". The match-words page finishes with its own
// line ending "highlights them in red or green"; the codewords and select-letters pages finish
// with CheckLetters.
const QString CheckColours = QStringLiteral(
    "highlighted in red and right ones in green. When the puzzle is complete, the program checks all");
// Finishes the sentence left open by CheckColours, so it is placed only directly after it.
const QString CheckLetters =
    QStringLiteral("words by itself and highlights the letters in red or green.");

// Runs of lines that several pages share whole.
const QStringList CategoryChoice = {CategoryPlace, CategoryKinds, End, FixedCategory,
                                    FixedHighlight, CommonChoice, End, CustomCategory};
// Joined as a block into the vocabulary-test, crossword-puzzle, board-game play and search pages.
// It holds no End, so each page adds End where it needs one; the crossword-puzzle page joins the
// block straight onto its typing paragraph, with End only after it.
const QStringList AccentLines = {AccentsByQuote, AccentsByCompose, AccentsByComposeEnd};
// Both halves of the change-options sentence, in order. The scrambled-words page ends with this
// run; the match-words, codewords and select-letters pages follow it with End and their "Fill"
// paragraph.
const QStringList ChangeOrNew = {ChangeOptions, NewGame};
// CategoryChoice without FixedHighlight and CommonChoice, and without the End before
// CustomCategory, so fixed and custom categories share one paragraph. It is used by the crossword
// and word-game setup pages, whose FilterBoxes paragraph already covers the common or less common
// choice.
const QStringList FixedOrCustom = {CategoryPlace, CategoryKinds, End, FixedCategory, CustomCategory};

// "To type ñ" and "To type ü" are followed by twelve blanks, so that their
// "- press" stands under the one of the line above.
QString TypeLine(const QString& letter, const QString& rest) {
    // Joins "To type ", the letter, twelve spaces and the rest. For example, TypeLine("ñ", "-
    // press the character ' followed by n") gives "To type ñ", twelve spaces, then "- press the
    // character ' followed by n". It is used for the ñ and ü rows of both tables on the
    // typing-accents page.
    return QStringLiteral("To type ") + letter + QString(12, QLatin1Char(' ')) + rest;
}

// Builds the pages in slot order. The comment on each entry gives the help page number or numbers
// that Slots maps to it, so adding, removing or reordering an entry means changing Slots to match.
// The size 18 here must equal the size of the static array in PageFor.
std::array<Page, 18> MakePages() {
    // The outer braces initialise the std::array and the inner ones its element array. Each entry
    // is a braced pair of title and lines. Where a shared run is spliced in, the page's own lines
    // are written as explicit QStringList{...}, because a bare braced list cannot be an operand of
    // operator+.
    return {{
        // 0: word lists
        {QStringLiteral("Zintra Dodadiv Ezezivu - Vocabulary - Word Lists"),
         QStringList{
             QStringLiteral("The \"Word Lists\" screen introduces the categories and their words, "
                            "and lets you mark words as learned."),
             End,
             QStringLiteral("Some of the word games can use only learned or only unlearned words, "
                            "so marking words as learned"),
             QStringLiteral("controls which words those games include. "),
             End,
         } + CategoryChoice + QStringList{
             End,
             QStringLiteral("The bottom of the screen shows the words of the selection: the list "
                            "on the left holds the words"),
             QStringLiteral("still to be learned, and the list on the right the words marked as "
                            "learned. The arrows between"),
             QStringLiteral("the two lists move the selected words from one list to the other."),
             End,
             QStringLiteral("The type column shows one of \"M (masculine noun)\", \"F (feminine "
                            "noun)\", \"M/F (masculine or feminine noun)\","),
             QStringLiteral("\"M pl. (masculine plural noun)\", \"F pl. (feminine plural noun)\", "
                            "\"Verb (Verb)\" and \"Adj. (Adjective)\";"),
             QStringLiteral("for every other word type the column is left blank."),
             End,
             QStringLiteral("The total numbers of learned and of unlearned words are shown at the "
                            "bottom of the two lists."),
             End,
             QStringLiteral("The program remembers the word lists and your selections between "
                            "runs, so after a restart"),
             QStringLiteral("everything is as you left it."),
         }},
        // 1: vocabulary test
        {QStringLiteral("Zintra Dodadiv Ezezivu - Vocabulary - Vocabulary Test"),
         QStringList{
             QStringLiteral("The \"Word Tests\" screen tests your vocabulary: you type the "
                            "translations of words from the"),
             QStringLiteral("selected category / sub-category combination."),
             End,
         } + CategoryChoice + QStringList{
             End,
             QStringLiteral("The \"Start a new test\" button starts a test with the selected "
                            "options. The test is shown on the right-hand side"),
             QStringLiteral("of the screen and has \"20 questions\", or as many questions as the "
                            "selection has words when it has fewer than 20."),
             End,
             QStringLiteral("The columns show the word type; the clue, with the number of "
                            "characters in the answer; and the box"),
             QStringLiteral("where you type the translation."),
             End,
             QStringLiteral("The last column shows the score of the line, and a tick or a dash "
                            "telling whether the answer now showing is correct."),
             End,
             QStringLiteral("Clicking the English word shows its answer. The \"Fill all\" button "
                            "at the bottom of the screen fills in all the"),
             QStringLiteral("answers correctly. Holding the mouse over an answer box shows, in a "
                            "small box, what you had typed before"),
             QStringLiteral("the program filled in the answer."),
             End,
             QStringLiteral("Each answer is checked when you press the return key after typing "
                            "it. The \"Check all\" button at the bottom"),
             QStringLiteral("of the screen checks all the answers; blank answers are not checked."),
             End,
             QStringLiteral("The total score is shown at the top of the last column."),
             End,
         } + AccentLines},
        // 2: puzzle setup for crosswords and word searches
        {QStringLiteral("Zintra Dodadiv Ezezivu - Crossword Overview"),
         QStringList{
             QStringLiteral("The crosswords area lets you practise vocabulary as a less formal "
                            "test, by filling in the answers of"),
             QStringLiteral("crossword grids of various formats, word search puzzles included."),
             End,
             QStringLiteral("The top left area of the screen selects the puzzle type and the size "
                            "of the puzzle."),
             End,
             QStringLiteral("++- Free format crossword puzzle with 10 to 20 words"),
             Break,
             QStringLiteral("++- Standard style crossword puzzle using grids sizes of '11x11', "
                            "'13x13', '15x15', '17x17' or '19x19'"),
             Break,
             QStringLiteral("++- Word Search puzzle with 10 to 25 words."),
             End,
             QStringLiteral("The words of a word search can be placed in the forward directions "
                            "only, which makes them easier to"),
             QStringLiteral("recognise, or in all directions as in a standard word search."),
             End,
             FilterBoxes,
             QStringLiteral("unlearned or all words. The common / less common / all words choice "
                            "does not apply to custom categories."),
             End,
         } + FixedOrCustom + QStringList{
             End,
             QStringLiteral("Standard crosswords need a large vocabulary, so no single category "
                            "can be selected for them, and the"),
             QStringLiteral("\"learned words\" selection box is disabled for standard crosswords."),
             End,
             QStringLiteral("The \"Start the crossword\" button at the bottom of the screen starts "
                            "the selected puzzle."),
             End,
             QStringLiteral("Some free format crosswords and word searches hold fewer words than "
                            "requested, because not every word can"),
             QStringLiteral("always be fitted into the grid. Each puzzle is different, so a new "
                            "puzzle may hold more."),
         }},
        // 3 and 4: free-format and standard crossword
        {QStringLiteral("Zintra Dodadiv Ezezivu - Crosswords - Puzzle"),
         QStringList{
             QStringLiteral("The crossword puzzle screen lets you fill in the crossword grid using "
                            "the clues on the right of the screen."),
             End,
             QStringLiteral("Clicking a square selects its letter (shown in blue) and its word "
                            "(pale blue). Clicking again on a square that is part of two"),
             QStringLiteral("words (across and down) selects the other word. The word's clue is "
                            "highlighted in the list of clues. Clicking a clue"),
             QStringLiteral("highlights it and selects its word in the grid, with the word's first "
                            "letter as the selected letter."),
             End,
             QStringLiteral("Typing a letter fills in the selected letter and moves the selection "
                            "on to the next position."),
         } + AccentLines + QStringList{
             End,
             QStringLiteral("The \"Clear\" buttons delete the selected letter, the selected word "
                            "and the whole puzzle respectively."),
             End,
             QStringLiteral("The \"Fill\" buttons fill in the selected letter, the selected word "
                            "and the whole puzzle respectively."),
             End,
             QStringLiteral("The \"Check\" buttons check the selected letter, the selected word and "
                            "the whole puzzle respectively."),
             QStringLiteral("Incorrect letters are outlined in red and correct letters in green; "
                            "blank squares are not checked."),
             QStringLiteral("Once the puzzle is completed, the program checks all the words by "
                            "itself and outlines incorrect"),
             QStringLiteral("and correct letters in red and green."),
             End,
             QStringLiteral("The \"Change options\" button returns to the main screen to change "
                            "the selected options; the \"New puzzle\""),
             QStringLiteral("button creates a new crossword with the same options."),
             End,
             Printing,
         }},
        // 5: word search
        {QStringLiteral("Zintra Dodadiv Ezezivu - Word Search - Puzzle"),
         {
             QStringLiteral("The \"Word Search\" game hides the answers in a grid whose other "
                            "positions hold letters chosen at random;"),
             QStringLiteral("the object is to find the answers in the grid."),
             End,
             QStringLiteral("The left of the screen holds the grid with the hidden words, and the "
                            "right the words to search for."),
             End,
             QStringLiteral("Mark a word you have found by pressing the mouse button on its first "
                            "letter, holding it down over the"),
             QStringLiteral("word and releasing it on its last letter. The letters passed over "
                            "are coloured light blue. A correct"),
             QStringLiteral("word gets a red box drawn around it and its clue is coloured grey; for "
                            "an incorrect one the blue"),
             QStringLiteral("highlight disappears."),
             End,
             QStringLiteral("The first column of the word list holds the words to search for. It "
                            "is blank at first so that you can translate"),
             QStringLiteral("the words before searching; clicking within the column fills it in "
                            "and shows the words."),
             End,
             QStringLiteral("Clicking the last column of a word gives a clue: a light blue area is "
                            "shown in the grid, containing the"),
             QStringLiteral("word's first letter."),
             End,
             QStringLiteral("The \"Fill\" button fills in the whole puzzle; the \"Clear\" button "
                            "deletes any filled clues so that the puzzle can be restarted."),
             End,
             QStringLiteral("The \"Change Options\" button returns to the main screen to change "
                            "the selected options; the \"New puzzle\""),
             QStringLiteral("button creates a new puzzle with the same options."),
             End,
             Printing,
         }},
        // 6: puzzle setup for word games
        {QStringLiteral("Zintra Dodadiv Ezezivu - Word Games - Overview"),
         QStringList{
             QStringLiteral("The program has four different types of word game."),
             End,
             QStringLiteral("The top left area of the screen selects the type of word game."),
             End,
             QStringLiteral("++- Scrambled words - word anagrams"),
             Break,
             QStringLiteral("++- Match words - move the definitions to match the English and "
                            "Spanish"),
             Break,
             QStringLiteral("++- Code words - replace coded letters to make the Spanish words"),
             Break,
             QStringLiteral("++- Select letters - select letters within columns to make the "
                            "Spanish words"),
             Break,
             End,
             FilterBoxes,
             QStringLiteral("unlearned or all words. This selection does not apply to custom "
                            "categories."),
             End,
         } + FixedOrCustom + QStringList{
             End,
             QStringLiteral("The \"Start the game\" button at the bottom of the screen starts the "
                            "selected word game."),
         }},
        // 7: scrambled words
        {QStringLiteral("Zintra Dodadiv Ezezivu - WordGames - Scrambled Words"),
         QStringList{
             QStringLiteral("The \"Scrambled words\" game has 6 words chosen at random from the "
                            "selected options. They are shown as"),
             QStringLiteral("anagrams: the letters of each word are scrambled."),
             End,
             QStringLiteral("Clicking one of the scrambled letters places it in the next free "
                            "position of the answer grid, the spaces"),
             QStringLiteral("above the scrambled letters."),
             End,
             QStringLiteral("A used letter turns from black to grey and can no longer be clicked "
                            "into the answer grid. Clicking a wrong"),
             QStringLiteral("letter in the answer grid returns it to its place in the bottom grid."),
             End,
             QStringLiteral("When the answer is filled in correctly, the English word is shown "
                            "and the word's buttons on the right are removed."),
             End,
             ShowEnglish,
             End,
             QStringLiteral("The \"Clue\" button highlights wrongly filled letters in red so that "
                            "you can correct them."),
             QStringLiteral("When no letter is filled in, or all the filled letters are right, it "
                            "reveals a letter"),
             QStringLiteral("of the answer."),
             End,
             QStringLiteral("The \"Fill\" button fills in the answer for that word."),
             End,
             QStringLiteral("The \"Check\" button may be pressed at any time: wrong letters in the "
                            "answer grid are highlighted in red and right"),
             QStringLiteral("ones in green. The letters of a word completed correctly are "
                            "highlighted in green by the program itself."),
             End,
         } + ChangeOrNew},
        // 8: match words
        {QStringLiteral("Zintra Dodadiv Ezezivu - WordGames - Match Words"),
         QStringList{
             QStringLiteral("The \"Match words\" game has 16 words chosen at random from the "
                            "selected options. The English words stand"),
             QStringLiteral("on the left, and the Spanish words, in a different order, on the far "
                            "right."),
             End,
             QStringLiteral("Clicking one of the Spanish words and then a position in the answer "
                            "grid (the column to the right of the"),
             QStringLiteral("English words) places the word there."),
             End,
             QStringLiteral("A used word turns from black to grey and can no longer be clicked "
                            "into the answer grid. A word in the answer"),
             QStringLiteral("grid moves to another position when you click it and then that "
                            "position; clicking a wrong word and then"),
             QStringLiteral("anywhere in the grid of Spanish words moves it back there."),
             End,
         } + ChangeOrNew + QStringList{
             End,
             QStringLiteral("The \"Fill\" button fills in the answers for all words."),
             End,
             QStringLiteral("The \"Check\" button may be pressed at any time: wrong words in the "
                            "answer grid are"),
             CheckColours,
             QStringLiteral("words by itself and highlights them in red or green."),
         }},
        // 9: codewords
        {QStringLiteral("Zintra Dodadiv Ezezivu - WordGames - Codewords"),
         QStringList{
             QStringLiteral("The \"Codewords\" game has 6 words chosen at random from the selected "
                            "options."),
             QStringLiteral("Each letter throughout the 6 words is coded as a number, and the "
                            "object is to find"),
             QStringLiteral("which letter each number stands for."),
             End,
             QStringLiteral("Clicking one of the letters in the alphabet grid and then a position "
                            "in the legend below the alphabet"),
             QStringLiteral("grid places the letter there."),
             End,
             QStringLiteral("A used letter turns from black to grey and can no longer be clicked "
                            "into the legend grid. A letter in the"),
             QStringLiteral("legend grid moves to another position when you click it and then "
                            "that position; clicking a wrong letter"),
             QStringLiteral("and then anywhere in the alphabet grid moves it back."),
             End,
             QStringLiteral("Moving a letter into the legend grid fills in all occurrences of that "
                            "letter in the answers on the left of the screen."),
             End,
             ShowEnglish,
             End,
         } + ChangeOrNew + QStringList{
             End,
             FillAll,
             End,
             QStringLiteral("The \"Check\" button may be pressed at any time: wrong letters in the "
                            "legend grid and in the answers are"),
             CheckColours,
             CheckLetters,
         }},
        // 10: select letters
        {QStringLiteral("Zintra Dodadiv Ezezivu - WordGames - Select Letters"),
         QStringList{
             QStringLiteral("The \"Select letters\" game has 6 words chosen at random from the "
                            "selected options. The letters of each"),
             QStringLiteral("column are scrambled and written to the same column of the grid "
                            "below the words; the object is to find"),
             QStringLiteral("the position of each letter in the answer grid."),
             End,
             QStringLiteral("Clicking one of the letters in the bottom grid and then a position in "
                            "the top grid (the answer grid)"),
             QStringLiteral("places the letter there."),
             End,
             QStringLiteral("A used letter turns from black to grey and can no longer be clicked "
                            "into the answer grid. A letter in the"),
             QStringLiteral("answer grid moves to another position within the same column when "
                            "you click it and then that position;"),
             QStringLiteral("clicking a wrong letter and then anywhere within the same column of "
                            "the bottom grid moves it back."),
             End,
             ShowEnglish,
             End,
         } + ChangeOrNew + QStringList{
             End,
             FillAll,
             End,
             QStringLiteral("The \"Check\" button may be pressed at any time: wrong letters in the "
                            "answer grid are"),
             CheckColours,
             CheckLetters,
         }},
        // 11: board-game setup
        {QStringLiteral("Zintra Dodadiv Ezezivu - Board Game - Overview"),
         {
             QStringLiteral("The board game is played with other players, alone, or against the "
                            "computer in the form of"),
             QStringLiteral("Tobarin, the bilingual genius who always gets his questions correct."),
             End,
             QStringLiteral("The game is a number of questions in 6 selected categories; correct "
                            "answers score points until a player reaches the target points."),
             End,
             QStringLiteral("The left of the screen selects the 6 categories of the game, from the "
                            "fixed categories and any custom"),
             QStringLiteral("categories entered in the \"Custom Lists\" area. Clicking a "
                            "category's box selects or deselects it."),
             QStringLiteral("Selected categories are highlighted in blue and are also shown at the "
                            "bottom of the"),
             QStringLiteral("screen."),
             End,
             QStringLiteral("The right of the screen chooses the players: type their names in; a "
                            "blank name means that there is no player in that position."),
             QStringLiteral("To play against the computer, click the box for player 4 indicating "
                            "Tobarin."),
             End,
             QStringLiteral("To even out players of different levels, each player's target points "
                            "can be set differently with the"),
             QStringLiteral("spinner buttons. For example, with a target of 40 points for Tobarin "
                            "and 20 for you, you must reach"),
             QStringLiteral("20 points before Tobarin reaches 40 to win."),
             End,
             QStringLiteral("The \"Start the game\" button at the bottom of the screen starts the "
                            "game."),
         }},
        // 12: board-game play
        {QStringLiteral("Zintra Dodadiv Ezezivu - Board Game"),
         QStringList{
             QStringLiteral("The screen shows the board on the left, with the board action in the "
                            "centre of the board."),
             End,
             QStringLiteral("The 6 colours of the board stand for the selected categories, with "
                            "their legend at the top right of the"),
             QStringLiteral("screen. The number on a square is the question's point value: 1 asks "
                            "a common word, 3 a less common"),
             QStringLiteral("word, and 2 either."),
             End,
             QStringLiteral("All players are shown on the right of the screen with their name, "
                            "current score and target score."),
             End,
             QStringLiteral("The current player's name is shown in the centre of the board."),
             End,
             QStringLiteral("The dice numbers are random, and clicking the dice stops the roll. "
                            "The player may then move the number of"),
             QStringLiteral("squares rolled in either direction. The 2 options are marked by green "
                            "arrows pointing to the 2 squares,"),
             QStringLiteral("and are also shown in the centre of the board with their point value "
                            "and category, so that the player"),
             QStringLiteral("can choose the question."),
             End,
             QStringLiteral("The player moves the marker by clicking the square that the arrow of "
                            "the chosen question points to, or"),
             QStringLiteral("anywhere within the coloured square in the centre of the board that "
                            "shows that question's clue details."),
             End,
             QStringLiteral("Landing on one of the white corner squares picks up a \"Chance card\" "
                            "with an outcome such as bonus points or"),
             QStringLiteral("points deducted. The player selects it by clicking its details; the "
                            "points are added or deducted automatically,"),
             QStringLiteral("and the player then goes on with the dice throw of the regular turn."),
             End,
             QStringLiteral("Every other square asks a question, shown in the centre of the board. "
                            "The player types the answer and"),
             QStringLiteral("presses the \"Submit the answer\" button; the correct answer is shown, "
                            "and a correct answer adds the"),
             QStringLiteral("question's point value to the player's score."),
             End,
         } + AccentLines + QStringList{
             End,
             QStringLiteral("If Tobarin is playing, he always chooses the square with the greatest "
                            "point value for his roll, and always answers his question correctly."),
             End,
             QStringLiteral("The \"Start new game\" button returns to the main screen (the setup "
                            "screen) to change the selected options and start a new game."),
         }},
        // 13: custom-lists overview
        {QStringLiteral("Zintra Dodadiv Ezezivu - Custom Lists Overview"),
         {
             QStringLiteral("The \"Custom Lists\" area of the program lets you create lists of "
                            "your own words for use throughout the tests and puzzles."),
             End,
             QStringLiteral("The custom lists overview screen manages your custom lists: the "
                            "control buttons are on the left of the"),
             QStringLiteral("screen, and the names of all existing lists are in the table on the "
                            "right."),
             End,
             QStringLiteral("The \"Add new list\" button creates a new list and passes control to "
                            "the Custom List screen, where you add words to it."),
             QStringLiteral("The maximum number of custom lists allowed is 30.  The maximum number "
                            "of words in each list is 500."),
             End,
             QStringLiteral("The \"Edit selected list\" button lets you change the words of an "
                            "existing list, or its name, in the"),
             QStringLiteral("Custom List screen."),
             End,
             QStringLiteral("The \"Copy selected list\" button creates a new list based on an "
                            "existing one and passes control to the Custom"),
             QStringLiteral("List screen; the new list starts with the same words as the selected "
                            "list, which you then change as required."),
             End,
             QStringLiteral("The \"Delete selected list\" button deletes a list."),
         }},
        // 14: custom-list editor
        {QStringLiteral("Zintra Dodadiv Ezezivu - Custom Lists"),
         {
             QStringLiteral("The Custom Lists screen creates and saves custom lists for use "
                            "throughout the program."),
             End,
             QStringLiteral("The table on the right of the screen shows the words of the list you "
                            "are working on. Its first 4 columns, Type,"),
             QStringLiteral("English, Spanish and Additional, are text entries for the parts of "
                            "the word, and the final column shows a red X"),
             QStringLiteral("that deletes the word. The entries allow all alpha characters, and "
                            "their text is changed to lower case so that the words sort "
                            "consistently."),
             End,
             QStringLiteral("Type holds the word type. Any alpha characters may be used, but the "
                            "fixed categories use the standard"),
             QStringLiteral("abbreviations \"m, f, m/f, m pl., f pl., verb, adj.\" (m masculine, "
                            "f feminine, pl. plural, adj. adjective);"),
             QStringLiteral("this column allows '.' and '/' in addition to all alpha characters."),
             End,
             QStringLiteral("English holds the English definition of the word: any alpha "
                            "characters, changed to lower case."),
             End,
             QStringLiteral("Spanish holds the Spanish definition of the word: any alpha "
                            "characters, including the standard Spanish"),
             QStringLiteral("accented characters, changed to lower case."),
             End,
             QStringLiteral("Additional holds the feminine of the Spanish word where the masculine "
                            "and feminine forms differ. For example,"),
             QStringLiteral("the adjective for red, rojo or roja, is entered as \"rojo\" in the "
                            "Spanish column and \"/a\" in the Additional"),
             QStringLiteral("column. The puzzles use rojo, and the word lists write \"rojo/a\". "
                            "The program adds the character / at the"),
             QStringLiteral("beginning of the text when it is left out."),
             End,
             QStringLiteral("The control buttons are on the left of the screen."),
             End,
             QStringLiteral("'Save to file' saves the list to a text file."),
             End,
             QStringLiteral("The \"Append from file\" button appends entries from a text file to "
                            "the list; the file must be comma-delimited, with commas between each "
                            "of the 4 columns of the list."),
             End,
             QStringLiteral("IMPORTANT : The file must be a plain text file with UTF-8 encoding."),
             QStringLiteral("To make sure of it, open the file's properties in your file manager: "
                            "its type must be plain text"),
             QStringLiteral("(text/plain). Otherwise, open the file in a plain text editor and copy "
                            "its text into a new plain"),
             QStringLiteral("text document. For the encoding, use the editor's \"Save As\" command "
                            "and choose \"UTF-8\" as the"),
             QStringLiteral("character encoding."),
             End,
             QStringLiteral("'Clear list' deletes all entries from the list."),
             End,
             QStringLiteral("'Sort English' and 'Sort Spanish' sort the list by English or "
                            "Spanish."),
             End,
             QStringLiteral("The \"Check duplicates\" button checks whether any English or Spanish "
                            "words are duplicated in the list. A message tells"),
             QStringLiteral("you how many duplicates exist, and the duplicates are highlighted in "
                            "red so that the entries can be deleted or combined."),
             QStringLiteral("After that the program checks all entries for duplicates until the "
                            "\"Duplicate check off\" button is pressed."),
             End,
             QStringLiteral("The \"Return without saving changes\" button cancels the changes made "
                            "at any time and goes to a different screen of the program."),
             End,
             QStringLiteral("When the list is finished, save the changes by entering the list name "
                            "in the box and pressing the \"Save changes\""),
             QStringLiteral("button. When you edit an existing list, typing a different name in "
                            "the box before pressing \"Save changes\" changes the list's name."),
         }},
        // 15: options
        {QStringLiteral("Zintra Dodadiv Ezezivu - Options"),
         {
             QStringLiteral("The \"Options\" screen changes parameters and options used "
                            "throughout the program."),
             End,
             QStringLiteral("The \"Select program screen size\" box at the top of the screen "
                            "selects a preset screen size when you click one of its options."),
             End,
             QStringLiteral("The \"Select font size\" box selects the nominal font size used "
                            "throughout the program. The sizes available"),
             QStringLiteral("are limited by the current screen size, so a larger font needs a "
                            "larger screen size first."),
             QStringLiteral("The spinner button selects the size."),
             End,
             QStringLiteral("The \"Show overview screen on program startup\" box selects whether "
                            "the overview text is shown when the"),
             QStringLiteral("program starts; a tick in the box means that the option is selected."),
         }},
        // 16: vocabulary search
        {QStringLiteral("Zintra Dodadiv Ezezivu - Search for Words"),
         QStringList{
             QStringLiteral("The \"Search for Words\" screen searches the English and Spanish word "
                            "lists for words or partial words."),
             End,
             QStringLiteral("Type the word or partial word in the box at the top of the screen."),
             End,
             QStringLiteral("The radio buttons on the left of the screen choose words starting "
                            "with, or containing, the typed letters."),
             End,
         } + AccentLines + QStringList{
             End,
             QStringLiteral("Pressing the \"Search Spanish\" or the \"Search English\" button "
                            "searches the vocabulary lists. All words matching the chosen"),
             QStringLiteral("criteria are shown with the word type, the English word, the Spanish "
                            "word, and the category and sub-category."),
         }},
        // 17 and 18: about
        {QStringLiteral("Zintra Dodadiv Ezezivu - Upgrade"),
         {
             QStringLiteral("The screen gives details about the Zintra Dodadiv Ezezivu program, "
                            "including the version number and the published date."),
         }},
        // 19: typing accents
        {QStringLiteral("Zintra Dodadiv Ezezivu - Typing accents"),
         {
             QStringLiteral("There are 2 ways to type accents in the program."),
             End,
             QStringLiteral("The first is the standard method of typing accents on a Linux "
                            "desktop, the compose key (or the dead keys of your keyboard layout), "
                            "as follows."),
             End,
             QStringLiteral("To type á,é,í,ó,ú - press the compose key and the character ' "
                            "followed by a,e,i,o,u"),
             Break,
             TypeLine(QStringLiteral("ñ"),
                      QStringLiteral("- press the compose key and the character ~ followed by n")),
             Break,
             TypeLine(QStringLiteral("ü"),
                      QStringLiteral("- press the compose key and the character \" followed by u")),
             End,
             QStringLiteral("In addition, Zintra Dodadiv Ezezivu lets you type combinations of "
                            "characters that produce accented characters."),
             End,
             QStringLiteral("To type á,é,í,ó,ú - press the character ' followed by a,e,i,o,u"),
             Break,
             TypeLine(QStringLiteral("ñ"), QStringLiteral("- press the character ' followed by n")),
             Break,
             TypeLine(QStringLiteral("ü"), QStringLiteral("- press the character \" followed by u")),
         }},
    }};
}

// The slot of each help page number in MakePages, -1 for none.
constexpr std::array<int, 20> Slots = {0, 1, 2, 3, 3, 4, 5, 6, 7, 8,
                                       9, 10, 11, 12, 13, 14, 15, 16, 16, 17};

}  // namespace

// Returns the page for a help page number, or nullptr when the number is outside Slots.
const Page* PageFor(int index) {
    // A function-local static: MakePages runs once, on the first call, and every later call
    // returns a pointer into the same array. That pointer stays valid for the rest of the run.
    static const std::array<Page, 18> pages = MakePages();
    // The bound is the 20 entries of Slots, not the 18 pages. Numbers 0 to 19 each get a page,
    // while -1 or 20 give nullptr.
    if (index < 0 || index >= static_cast<int>(Slots.size())) return nullptr;
    // Two numbers can share a page: 3 and 4 both give slot 3, the crossword-puzzle page, and 17
    // and 18 both give slot 16, the about page. Number 19 gives slot 17, the typing-accents page.
    return &pages[static_cast<size_t>(Slots[static_cast<size_t>(index)])];
}

}  // namespace HelpPages
