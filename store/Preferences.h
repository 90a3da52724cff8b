#pragma once
// Module Preferences: the user's settings with their defaults, the settings
// file, the program's one random generator and the message box.

#include <QRect>
#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <random>

namespace Preferences {

inline constexpr int MaxCustomList = 30;    // list slots 0..30 in the settings file
inline constexpr int MaxCustomEntry = 500;  // entries 0..500 of a list
inline constexpr int MaxCustomLists = 30;   // lists that can exist at once

// The program's one random generator: whole numbers within an inclusive range,
// the same draws for the same seed on every platform.
class Random {
public:
    Random();
    void Seed(std::uint32_t seed);
    void SeedFromClock();
    // A number n with lo <= n <= hi. Callers never ask for an empty range.
    int InRange(int lo, int hi);

private:
    std::mt19937 generator_;
};

// Window and text.
inline int FormHeight = 0;
inline int FormWidth = 0;
inline int FormTop = 0;
inline int FormLeft = 0;
inline int MainFont = 14;
inline bool ShowOverview = false;

// Word selection.
inline int SelectedCategory = 0;
inline int SelectedSubCategory = 0;
inline bool AllSelected = false;
inline bool CustomListSelected = false;
inline int Common = 0;   // 0 common only, 1 less common only, 2 all
inline int Learned = 0;  // 0 learned only, 1 unlearned only, 2 all

// Puzzle options.
inline int XWordIdx = 0;     // 0 free format, 1 standard, 2 search forward, 3 search all ways
inline int WordGameIdx = 0;  // 0 scrambled, 1 match, 2 codewords, 3 select letters
inline int GridSizeIdx = 0;  // 1..5
inline int nFreeWords = 0;   // 10..20
inline int nSearchWords = 0; // 10..25

// Board game.
inline bool Tobarin = false;
inline std::array<bool, 45> BoardCategories{};
inline std::array<int, 4> PlayerTarget{};
inline std::array<QString, 4> PlayerName;

// Custom lists.
inline std::array<QString, MaxCustomList + 1> CustomListNames;
inline std::array<std::array<QString, MaxCustomEntry + 1>, MaxCustomList + 1> CustomListStrs;
inline int nCustomLists = 0;
inline int CustomListNo = 0;
inline int CustomListMode = 0;
inline bool CustomChanges = false;

// Run-time flags and services (not stored).
inline bool EnterOptions = false;
inline bool OverviewPassed = false;
inline Random RndNum;
inline const QString Version = QStringLiteral("1.0");
inline const QString VersionDate = QStringLiteral("June 2009");

// Assigns the defaults, sized for the available area of the main screen.
void Init();

// Reads the settings file, or takes the defaults when there is none.
void ReadPreferences();

// A board-game choice of a custom-list category that holds no list is
// dropped (after reading the settings, deleting or saving a list).
void ClearBoardChoicesWithoutList();

// Writes the settings file whole, or leaves the old one as it was; false
// when it could not be written, with a sentence for the user in `reason`
// (when given), such as "The disk is full." Nothing is written (and true is
// returned) while OverviewPassed is false.
bool WritePreferences(QString* reason = nullptr);

// Where the settings file lives: <home>/library/preferences/com.reravaz.zintra.preferences
QString PreferencesPath();

// The main window's current frame, copied into FormHeight..FormLeft before
// every write; the shell installs it. Without one the stored values stay.
using FrameProvider = std::function<QRect()>;
void SetFrameProvider(FrameProvider provider);

// The available area of the main screen. The shell installs the real one;
// tests install their own.
using ScreenAreaProvider = std::function<QRect()>;
void SetScreenAreaProvider(ScreenAreaProvider provider);
QRect AvailableScreenArea();

// The message box: message, explanation (may be empty), and whether Cancel is
// offered. Returns false only when Cancel was pressed. "\r" separates lines.
using MessageHandler = std::function<bool(const QString& message, const QString& explanation,
                                          bool showCancel)>;
void SetMessageHandler(MessageHandler handler);
bool OKCancelMessage(const QString& message, const QString& explanation, bool showCancel);

// Puts every value of this module and the learned marks back to how they are
// at program start (for tests).
void ResetForTest();

}  // namespace Preferences
