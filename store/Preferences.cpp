/*
 * Holds the module's services and defaults: a Random that wraps std::mt19937 with its own range
 * mapping, installable screen-area and message callbacks kept in function-local statics, Init's
 * screen-sized defaults, and ResetForTest's start state. Without installed callbacks,
 * AvailableScreenArea and OKCancelMessage fall back to fixed answers, so Init and message calls
 * still work in tests.
 */
#include "store/Preferences.h"

#include "store/PreferencesFile.h"
#include "store/TextRules.h"
#include "store/Words.h"

#include <QDateTime>
#include <QDir>

namespace Preferences {

namespace {

ScreenAreaProvider& screenAreaProvider() {
    static ScreenAreaProvider provider;
    return provider;
}

MessageHandler& messageHandler() {
    static MessageHandler handler;
    return handler;
}

}  // namespace

Random::Random() : generator_(5489u) {}

void Random::Seed(std::uint32_t seed) { generator_.seed(seed); }

void Random::SeedFromClock() {
    Seed(static_cast<std::uint32_t>(QDateTime::currentMSecsSinceEpoch()));
}

int Random::InRange(int lo, int hi) {
    Q_ASSERT_X(lo <= hi, "Random::InRange", "empty range");
    // A one-value range, or a reversed one once the assertion is compiled out, gives lo without
    // drawing, so the generator does not advance.
    if (hi <= lo) return lo;
    // Our own mapping (rejection sampling on 32-bit draws), so a seed gives
    // the same numbers whatever the standard library's distributions do.
    const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(hi) - lo) + 1;
    const std::uint64_t range = std::uint64_t{1} << 32;
    // Draws at or above limit are redrawn so that every residue is equally likely: for 1..6, 2^32
    // % 6 is 4, so limit is 4294967292.
    const std::uint64_t limit = range - range % span;
    std::uint64_t draw = 0;
    do {
        draw = generator_();
    } while (draw >= limit);
    return static_cast<int>(lo + static_cast<std::int64_t>(draw % span));
}

void SetScreenAreaProvider(ScreenAreaProvider provider) {
    screenAreaProvider() = std::move(provider);
}

QRect AvailableScreenArea() {
    if (screenAreaProvider()) return screenAreaProvider()();
    return QRect(0, 0, 1280, 800);
}

void SetMessageHandler(MessageHandler handler) { messageHandler() = std::move(handler); }

bool OKCancelMessage(const QString& message, const QString& explanation, bool showCancel) {
    if (!messageHandler()) return true;
    const bool ok = messageHandler()(message, explanation, showCancel);
    // With no Cancel button the answer is always OK, whatever the handler returns.
    return showCancel ? ok : true;
}

void Init() {
    const QRect area = AvailableScreenArea();
    const int h = area.height();
    const int w = area.width();
    // The first tier the area fits is used: a 1366 x 768 area gets 1000 x 678 at text size 16,
    // placed 45 pixels below the area's top and 183 from its left.
    if (h >= 700 && w >= 1000) {
        FormWidth = 1000; FormHeight = 678; MainFont = 16;
    } else if (h >= 650 && w >= 900) {
        FormWidth = 900; FormHeight = 628; MainFont = 15;
    } else if (h >= 600 && w >= 800) {
        FormWidth = 800; FormHeight = 578; MainFont = 14;
    } else {
        FormWidth = 800; FormHeight = 558; MainFont = 14;
    }
    FormTop = area.top() + TextRules::ToInt((h - FormHeight) / 2.0);
    FormLeft = area.left() + TextRules::ToInt((w - FormWidth) / 2.0);

    // Init leaves AllSelected, the custom lists and the run-time flags as they are.
    ShowOverview = true;
    XWordIdx = 0;
    WordGameIdx = 0;
    SelectedCategory = 0;
    SelectedSubCategory = 0;
    Common = 2;
    Learned = 2;
    GridSizeIdx = 1;
    nFreeWords = 15;
    nSearchWords = 15;
    Tobarin = true;
    BoardCategories.fill(false);
    BoardCategories[0] = true;
    PlayerTarget.fill(20);
    for (QString& name : PlayerName) name.clear();
    Words::Learned.fill(false);
}

QString PreferencesPath() {
    const QString home = QDir::homePath();
    // An empty home path gives an empty result, which ReadPreferences takes as no file and
    // WritePreferences reports as no home folder.
    if (home.isEmpty()) return QString();
    return QDir(home).filePath(QStringLiteral("library/preferences/com.reravaz.zintra.preferences"));
}

void ResetForTest() {
    // Values go to zero or false here, not to Init's defaults.
    FormHeight = FormWidth = FormTop = FormLeft = 0;
    MainFont = 14;
    ShowOverview = false;
    SelectedCategory = SelectedSubCategory = 0;
    AllSelected = CustomListSelected = false;
    Common = Learned = 0;
    XWordIdx = WordGameIdx = GridSizeIdx = nFreeWords = nSearchWords = 0;
    Tobarin = false;
    BoardCategories.fill(false);
    PlayerTarget.fill(0);
    for (QString& name : PlayerName) name.clear();
    for (QString& name : CustomListNames) name.clear();
    for (auto& list : CustomListStrs)
        for (QString& entry : list) entry.clear();
    nCustomLists = CustomListNo = CustomListMode = 0;
    CustomChanges = false;
    EnterOptions = OverviewPassed = false;
    // This is the constructor's seed, so draws after each reset repeat.
    RndNum.Seed(5489u);
    Words::Learned.fill(false);
    Words::InThis.fill(false);
    // This clears the flag that makes the next write keep a copy of a damaged file.
    SettingsFile::ResetState();
}

}  // namespace Preferences
