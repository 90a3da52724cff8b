// The settings file: byte layout, checks on reading, damaged and cut files,
// safe writing.

#include "DiskFaults.h"
#include "TestSupport.h"
#include "store/Preferences.h"
#include "store/PreferencesFile.h"
#include "store/TextRules.h"
#include "store/Words.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

#include <csignal>
#include <memory>
#include <random>
#include <sys/resource.h>

namespace P = Preferences;

using TestSupport::FileBytes;

namespace {

// The fixed part of a file whose texts are all empty: 46 bytes for items 1 to 18, four 4-byte
// player records (to 62), 10001 learned marks, 30 board-choice bytes for the lists, the reserved
// byte, the block byte, the two-byte CustomListNo, 31 one-byte name lengths and 31 × 501 one-byte
// entry lengths. That is 62 + 10001 + 30 + 1 + 1 + 2 + 31 + 15531 = 25659.
constexpr int FileSizeWithoutTexts = 25659;
// Byte offsets of item 9 (the selected category), item 10 (its sub-category) and item 19 (the
// first player record). Items are counted from 1 in the order defaultFileLayout builds them.
// Offset 15 comes after four two-byte frame items, the one-byte item 5 and the two-byte items 6 to
// 8.
constexpr int Item9 = 15, Item10 = 17, Item19 = 46;

// Keeps only the low 16 bits and stores them low byte first, so a negative value goes in as two's
// complement: -1 gives FF FF, and 32768 would read back through Int16At as -32768.
QByteArray Int16Bytes(int value) {
    char b[2];
    qToLittleEndian<quint16>(static_cast<quint16>(value & 0xFFFF), b);
    return QByteArray(b, 2);
}

// Overwrites two bytes in place. The file keeps its size, so every offset after the field still
// points where it did.
void PutInt16(QByteArray& bytes, int offset, int value) {
    bytes.replace(offset, 2, Int16Bytes(value));
}

// Reads the two bytes as a signed value, so FF FF comes back as -1 and the negative form values
// can be compared directly.
int Int16At(const QByteArray& bytes, int offset) {
    return qFromLittleEndian<qint16>(bytes.constData() + offset);
}

// The number of bytes a length field holds for a text that is stored whole.
int Utf8Size(const QString& s) { return static_cast<int>(s.toUtf8().size()); }

// Where the items after the player names start, for the settings in memory.
struct Offsets {
    // Byte offsets in the file. learned is the first mark (word 0), boardLists the board choice of
    // list 0, listNo the two-byte CustomListNo, names the length byte of list name 0, and entries
    // the length byte of list 0's first entry.
    int learned = 0, boardLists = 0, reserved = 0, block = 0, listNo = 0, names = 0, entries = 0;
};

// Gives the right offsets only for a file written from the settings now in memory with no text
// past its field, because each place is summed from the in-memory UTF-8 sizes. For the rich
// settings learned is 46 + 7 (Ana) + 9 (José) + 4 + 4 = 70.
Offsets CurrentOffsets() {
    Offsets o;
    o.learned = Item19;
    for (const QString& name : P::PlayerName) o.learned += 4 + Utf8Size(name);
    // Words::MaxWord + 1 marks of one byte each, word 0 first; 10001 marks, which is why the cut
    // tests use marks + 10001.
    o.boardLists = o.learned + Words::MaxWord + 1;
    o.reserved = o.boardLists + 30;
    o.block = o.reserved + 1;
    o.listNo = o.block + 1;
    o.names = o.listNo + 2;
    o.entries = o.names;
    // Sums all 31 name slots, slot 30 included, each as one length byte plus its UTF-8 bytes; the
    // first entry of list 0 follows the last name.
    for (const QString& name : P::CustomListNames) o.entries += 1 + Utf8Size(name);
    return o;
}

// Follows HOME, which init points at a fresh temporary folder, so each test reads and writes its
// own settings file.
QString SettingsPath() { return P::PreferencesPath(); }

// Makes the folders the writer would make, so a test can put a file in place before any write. A
// failing QVERIFY here returns only from this helper, but the failure is still recorded for the
// running test.
void PutFile(const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(SettingsPath()).absolutePath());
    QFile f(SettingsPath());
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(f.write(bytes), bytes.size());
}

// Writes the settings as they stand and returns the file.
QByteArray WriteNow() {
    // WritePreferences writes nothing until the overview is passed (see
    // nothingWrittenBeforeOverviewPassed). A start leaves the flag false, so every write through
    // this helper sets it again first.
    P::OverviewPassed = true;
    // An empty result stands for a failed write; RoundTripProblem and the damaged-file tests check
    // for it.
    if (!P::WritePreferences()) return QByteArray();
    return FileBytes(SettingsPath());
}

// A program start that finds `bytes` as its settings file.
void StartWith(const QByteArray& bytes) {
    // The reset comes before the file is put and read, so nothing of an earlier start carries into
    // what this read leaves.
    P::ResetForTest();
    PutFile(bytes);
    P::ReadPreferences();
}

// Settings that differ from the defaults in every item.
void SetRichSettings() {
    // Init runs first, so the values below are set over its defaults.
    P::Init();
    P::FormHeight = 600;
    P::FormWidth = 850;
    P::FormTop = -5;
    P::FormLeft = 30;
    P::ShowOverview = false;
    P::MainFont = 15;
    P::XWordIdx = 3;
    P::WordGameIdx = 2;
    // Category 16 with sub-category 0 lies inside the ranges a read keeps (0 to 44 and 0 to 10),
    // so this selection reads back unchanged.
    P::SelectedCategory = 16;
    P::SelectedSubCategory = 0;
    P::AllSelected = true;
    P::Common = 1;
    P::Learned = 0;
    P::GridSizeIdx = 4;
    P::nFreeWords = 12;
    P::nSearchWords = 22;
    P::Tobarin = false;
    // Categories 0 to 14 make up item 18. From 15 on, category c stands for custom list c - 15, so
    // 15 and 16 are the two lists named below.
    P::BoardCategories[3] = true;
    P::BoardCategories[15] = true;
    P::BoardCategories[16] = true;
    // All four targets lie in the 0 to 40 that a read keeps, and 40 tests the upper end.
    P::PlayerTarget = {25, 30, 20, 40};
    // Ana is 3 UTF-8 bytes and José 5, so the learned marks start at 46 + 7 + 9 + 4 + 4 = 70.
    P::PlayerName = {QStringLiteral("Ana"), QStringLiteral("José"), QString(), QString()};
    // Marks at word 0, word 10000 and one word between, so a shifted or cut block of marks shows
    // at either end.
    Words::Learned[0] = true;
    Words::Learned[4321] = true;
    Words::Learned[10000] = true;
    P::CustomListSelected = true;
    P::CustomListNo = 1;
    P::CustomListNames[0] = QStringLiteral("Animales");
    P::CustomListNames[1] = QStringLiteral("Ropa de niño");
    // Two named lists, so CustomListNo 1 is the last choice in range.
    P::nCustomLists = 2;
    P::CustomListStrs[0][0] = QStringLiteral("n.,cat,el gato,,N");
    P::CustomListStrs[0][1] = QStringLiteral("n.,dog,el perro,,Y");
    P::CustomListStrs[1][0] = QStringLiteral("n.,shoe,el zapato,,N");
    // Slot 500 is the last of a list's 501 entry slots. Slots 1 to 499 of this list stay empty,
    // which shows that entries keep their places.
    P::CustomListStrs[1][500] = QStringLiteral("adj.,small,pequeño,,N");
}

// Items 1 to 22 of the rich settings.
void CheckRichMainItems() {
    // SelectedSubCategory is not checked here, and SelectedCategory must be 16. That is why
    // damagedSelection sets it back before calling.
    QCOMPARE(P::FormHeight, 600);
    QCOMPARE(P::FormWidth, 850);
    QCOMPARE(P::FormTop, -5);
    QCOMPARE(P::FormLeft, 30);
    QCOMPARE(P::ShowOverview, false);
    QCOMPARE(P::MainFont, 15);
    QCOMPARE(P::XWordIdx, 3);
    QCOMPARE(P::WordGameIdx, 2);
    QCOMPARE(P::SelectedCategory, 16);
    QCOMPARE(P::AllSelected, true);
    QCOMPARE(P::Common, 1);
    QCOMPARE(P::Learned, 0);
    QCOMPARE(P::GridSizeIdx, 4);
    QCOMPARE(P::nFreeWords, 12);
    QCOMPARE(P::nSearchWords, 22);
    QCOMPARE(P::Tobarin, false);
    // Category 0 is chosen by Init, not by SetRichSettings, and must come through the file as
    // well.
    QVERIFY(P::BoardCategories[0]);
    QVERIFY(P::BoardCategories[3]);
    QCOMPARE(P::PlayerTarget, (std::array<int, 4>{25, 30, 20, 40}));
    QCOMPARE(P::PlayerName[0], QStringLiteral("Ana"));
    QCOMPARE(P::PlayerName[1], QStringLiteral("José"));
    // Besides the three set marks, a neighbour of each must stay unset, so marks have not shifted.
    QVERIFY(Words::Learned[0] && Words::Learned[4321] && Words::Learned[10000]);
    QVERIFY(!Words::Learned[1] && !Words::Learned[9999]);
}

// The custom lists of the rich settings.
void CheckRichLists() {
    // Only a few slots are compared; CheckRichMainItems covers the items before the lists.
    QCOMPARE(P::CustomListSelected, true);
    QCOMPARE(P::CustomListNo, 1);
    QCOMPARE(P::nCustomLists, 2);
    QCOMPARE(P::CustomListNames[1], QStringLiteral("Ropa de niño"));
    QCOMPARE(P::CustomListStrs[0][1], QStringLiteral("n.,dog,el perro,,Y"));
}

// The values Init gives for the 1280 x 800 screen the tests use.
void CheckDefaults() {
    // 140 = (1280 - 1000) / 2 and 83 = 22 + (800 - 678) / 2: the default form sits centred in the
    // screen area, which starts at y 22.
    QCOMPARE(P::FormHeight, 678);
    QCOMPARE(P::FormWidth, 1000);
    QCOMPARE(P::FormTop, 83);
    QCOMPARE(P::FormLeft, 140);
    QCOMPARE(P::MainFont, 16);
    QCOMPARE(P::ShowOverview, true);
    QCOMPARE(P::XWordIdx, 0);
    QCOMPARE(P::SelectedCategory, 0);
    QCOMPARE(P::Common, 2);
    QCOMPARE(P::GridSizeIdx, 1);
    QCOMPARE(P::Tobarin, true);
    // By default only category 0 is chosen; categories 1 to 44 are off.
    for (int c = 0; c <= Words::MaxCategory; ++c) QCOMPARE(P::BoardCategories[c], c == 0);
    QCOMPARE(P::PlayerTarget, (std::array<int, 4>{20, 20, 20, 20}));
    for (const QString& name : P::PlayerName) QVERIFY(name.isEmpty());
    QVERIFY(std::none_of(Words::Learned.begin(), Words::Learned.end(), [](bool b) { return b; }));
}

// True only when every name slot and every entry slot is empty, slot 30 included.
bool NoCustomListText() {
    for (const QString& name : P::CustomListNames)
        if (!name.isEmpty()) return false;
    for (const auto& list : P::CustomListStrs)
        for (const QString& entry : list)
            if (!entry.isEmpty()) return false;
    return true;
}

// What every read must leave, whatever the file held; empty when it holds.
QString Inconsistency() {
    // Each range below is a rule a read must keep whatever bytes it met. The first broken rule is
    // returned as the problem.
    auto in = [](int v, int lo, int hi) { return v >= lo && v <= hi; };
    if (!in(P::MainFont, 14, 22)) return QStringLiteral("MainFont %1").arg(P::MainFont);
    if (!in(P::XWordIdx, 0, 3)) return QStringLiteral("XWordIdx");
    if (!in(P::WordGameIdx, 0, 3)) return QStringLiteral("WordGameIdx");
    if (!in(P::Common, 0, 2)) return QStringLiteral("Common");
    if (!in(P::Learned, 0, 2)) return QStringLiteral("Learned");
    if (!in(P::GridSizeIdx, 1, 5)) return QStringLiteral("GridSizeIdx");
    if (!in(P::nFreeWords, 10, 20)) return QStringLiteral("nFreeWords");
    if (!in(P::nSearchWords, 10, 25)) return QStringLiteral("nSearchWords");
    // Categories 0 to 44: 0 to 14 from item 18, and 15 to 44 for the thirty lists.
    if (!in(P::SelectedCategory, 0, 44)) return QStringLiteral("SelectedCategory");
    if (!in(P::SelectedSubCategory, 0, 10)) return QStringLiteral("SelectedSubCategory");
    for (int t : P::PlayerTarget)
        if (!in(t, 0, 40)) return QStringLiteral("PlayerTarget %1").arg(t);
    if (!in(P::nCustomLists, 0, 30)) return QStringLiteral("nCustomLists %1").arg(P::nCustomLists);
    // Only the counted lists must have a name that is more than blanks; slots past the count are
    // not checked here.
    for (int k = 0; k < P::nCustomLists; ++k)
        if (TextRules::TrimBlanks(P::CustomListNames[k]).isEmpty())
            return QStringLiteral("blank list %1 counted").arg(k);
    // Slot 30 exists in the arrays but never holds a list, so a read must leave its name empty.
    if (!P::CustomListNames[30].isEmpty()) return QStringLiteral("name in slot 30");
    // With no list the upper end is max(-1, 0) = 0, so CustomListNo must be 0.
    if (!in(P::CustomListNo, 0, std::max(P::nCustomLists - 1, 0)))
        return QStringLiteral("CustomListNo %1").arg(P::CustomListNo);
    // Board category c chooses list c - 15. With 2 lists only 15 and 16 may be on, and 17 to 44
    // must be off.
    for (int c = 15; c <= 44; ++c)
        if (P::BoardCategories[c] && c - 15 >= P::nCustomLists)
            return QStringLiteral("board choice of missing list %1").arg(c);
    return QString();
}


// The texts and list choices a read leaves, to compare two reads.
struct ReadTexts {
    // The list count, the chosen list and whether a list is chosen, copied from the globals of the
    // same names.
    int lists = 0, listNo = 0;
    bool selected = false;
    // One flag per board category, 0 to 44.
    std::array<bool, 45> board{};
    std::array<QString, 4> players;
    std::array<QString, P::MaxCustomList + 1> names;
    // 31 × 501 strings, which is why TakeReadTexts builds this on the heap and hands out a
    // unique_ptr.
    std::array<std::array<QString, P::MaxCustomEntry + 1>, P::MaxCustomList + 1> entries;
};

// Copies the list and player globals, so a later read can be compared with this one through
// Differences.
std::unique_ptr<ReadTexts> TakeReadTexts() {
    auto t = std::make_unique<ReadTexts>();
    t->lists = P::nCustomLists;
    t->listNo = P::CustomListNo;
    t->selected = P::CustomListSelected;
    t->board = P::BoardCategories;
    t->players = P::PlayerName;
    t->names = P::CustomListNames;
    t->entries = P::CustomListStrs;
    return t;
}

// `again` is `first` read back: the same text, or, when `first` did not fit
// in `limit` bytes, a non-empty prefix of it that does. Empty when it holds.
QString CutOrSame(const QString& first, const QString& again, int limit) {
    if (again == first) return QString();  // `again` was read from a field of `limit` bytes
    // A text that fit its field must come back exactly; any change is a fault.
    if (Utf8Size(first) <= limit)
        return QStringLiteral("\"%1\" read back as \"%2\"").arg(first, again);
    // For a text longer than its field, what comes back must be a non-empty prefix no longer than
    // the limit. With limit 255, 300 'a' passes as 255 'a' but fails as empty text or as other
    // letters.
    if (Utf8Size(again) > limit || again.isEmpty() || !first.startsWith(again))
        return QStringLiteral("\"%1\" cut to \"%2\"").arg(first, again);
    return QString();
}

// Returns the first difference found: counts and choices first, then the texts slot by slot. It is
// empty when the second read matches.
QString Differences(const ReadTexts& first, const ReadTexts& again) {
    if (again.lists != first.lists)
        return QStringLiteral("%1 lists, then %2").arg(first.lists).arg(again.lists);
    if (again.listNo != first.listNo || again.selected != first.selected)
        return QStringLiteral("chosen list changed");
    if (again.board != first.board) return QStringLiteral("board choices changed");
    QString d;
    for (int slot = 0; slot < 4 && d.isEmpty(); ++slot)
        d = CutOrSame(first.players[slot], again.players[slot], 32767);
    for (int k = 0; k <= P::MaxCustomList && d.isEmpty(); ++k) {
        // List names and entries have one-byte lengths, so 255 bytes at most.
        d = CutOrSame(first.names[k], again.names[k], 255);
        for (int j = 0; j <= P::MaxCustomEntry && d.isEmpty(); ++j)
            d = CutOrSame(first.entries[k][j], again.entries[k][j], 255);
    }
    return d;
}

// After a start: close, start again, close again. The second start finds
// what the first found (long texts cut to their field) and the two files
// written are the same bytes. Empty when it holds.
QString RoundTripProblem() {
    // A copy of what the start before this call found, taken before the write.
    const auto first = TakeReadTexts();
    const QByteArray written = WriteNow();
    if (written.isEmpty()) return QStringLiteral("nothing written");
    StartWith(written);
    // EnterOptions set after a read means no settings file was found, so the file just written was
    // not read.
    if (P::EnterOptions) return QStringLiteral("written file not found");
    const QString d = Differences(*first, *TakeReadTexts());
    if (!d.isEmpty()) return d;
    // After one close every text already fits its field, so a second close must write the same
    // bytes.
    if (WriteNow() != written) return QStringLiteral("second write differs");
    return QString();
}

// Random texts made to break length fields: characters of 1 to 4 bytes,
// combining marks, blanks, and characters whose composed form is longer
// than they are (U+0958 becomes two characters, U+FB2C three).
QString RandomText(std::mt19937& rng, int maxChars) {
    static const char32_t alphabet[] = {U'a', U'Z', U' ', U',', U'\u00e9', U'\u00f1', U'e',
                                        U'\u0301', U'\u0303', U'\u0915', U'\u093c', U'\u0958',
                                        U'\u095f', U'\ufb2c', U'\ufb1d', U'\U0001F600',
                                        U'\U0001F1EA', U'\u200d', U'\u00a0'};
    // n can be 0, so empty texts are drawn too.
    const int n = std::uniform_int_distribution<int>(0, maxChars)(rng);
    std::u32string s;
    for (int i = 0; i < n; ++i)
        s += alphabet[std::uniform_int_distribution<size_t>(0, std::size(alphabet) - 1)(rng)];
    return QString::fromStdU32String(s);
}

// Settings with random texts, written as a settings file (texts of up to
// 255 bytes are stored as they stand, not in composed form).
QByteArray RandomSettingsFile(std::mt19937& rng) {
    // A uniform draw from lo to hi, both ends included.
    auto draw = [&rng](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    P::ResetForTest();
    P::Init();
    // Half the names are up to 9000 characters; at up to 4 bytes each they can pass the 32767
    // bytes of a player field.
    for (QString& name : P::PlayerName) name = RandomText(rng, draw(0, 1) ? 12 : 9000);
    // 31 also fills slot 30, whose name a read must drop.
    const int named = draw(0, 31);
    for (int k = 0; k < named; ++k) {
        // Up to 120 characters, so up to 480 bytes, past the 255 of a name field.
        P::CustomListNames[k] = RandomText(rng, 120);
        // Zero to three entries per named list at random slots; a slot drawn twice is overwritten.
        for (int j = draw(0, 3); j > 0; --j) P::CustomListStrs[k][draw(0, 500)] = RandomText(rng, 130);
    }
    // Board choices are drawn for all thirty lists, named or not, so a read must drop those of
    // lists it does not count.
    for (int c = 15; c <= 44; ++c) P::BoardCategories[c] = draw(0, 1);
    P::CustomListSelected = draw(0, 1);
    // The draw includes -1 and values past the named lists, which a read must bring back into
    // range.
    P::CustomListNo = draw(-1, 31);
    return WriteNow();
}


// Thirty lists of 3 to 7 entries, accented, with marks, players and board
// choices of lists: the file a long-time user keeps.
void SetThirtyLists() {
    SetRichSettings();
    // Fills every list slot; with nCustomLists set to MaxCustomLists below and list 29 as the
    // last, that is thirty lists.
    for (int k = 0; k < P::MaxCustomLists; ++k) {
        P::CustomListNames[k] = QStringLiteral("Lista %1 año").arg(k);
        // Clears the entries left by SetRichSettings first, [1][500] among them, so each list
        // holds only the words written below.
        for (auto& entry : P::CustomListStrs[k]) entry.clear();
        // 3 + k % 5 gives 3 to 7 words: list 0 has 3, list 4 has 7, list 5 has 3 again.
        for (int j = 0; j < 3 + k % 5; ++j)
            P::CustomListStrs[k][j] = QStringLiteral("n.,word %1-%2,niño %1-%2,/más,%3")
                                          .arg(k)
                                          .arg(j)
                                          .arg(j % 2 ? QLatin1Char('Y') : QLatin1Char('N'));
    }
    P::nCustomLists = P::MaxCustomLists;
    // Category 44 is list 29, the last, so its board choice survives only when all thirty lists
    // do.
    P::BoardCategories[15 + 29] = true;
    P::CustomListNo = 29;
}

// Where each list's entries start and end in a file of the settings in memory.
std::vector<std::pair<int, int>> ListBlocks() {
    // For each list slot, the offset of its first entry length byte and the offset just past its
    // last entry.
    std::vector<std::pair<int, int>> blocks;
    int at = CurrentOffsets().entries;
    for (int k = 0; k <= P::MaxCustomList; ++k) {
        const int start = at;
        // All 501 slots count; an empty entry still takes its one zero length byte.
        for (const QString& entry : P::CustomListStrs[k]) at += 1 + Utf8Size(entry);
        blocks.push_back({start, at});
    }
    return blocks;
}
}  // namespace

class TestSettingsFile : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> home_;

private slots:
    void initTestCase() {
        // The screen area the whole run sees, 1280 × 800 starting at y 22; the values
        // CheckDefaults expects depend on it.
        P::SetScreenAreaProvider([] { return QRect(0, 22, 1280, 800); });
    }

    void init() {
        home_ = std::make_unique<QTemporaryDir>();
        QVERIFY(home_->isValid());
        // A new HOME for each test gives each its own settings file; the QVERIFY below checks that
        // the path follows it.
        qputenv("HOME", QFile::encodeName(home_->path()));
        QVERIFY(SettingsPath().startsWith(home_->path()));
        P::SetScreenAreaProvider([] { return QRect(0, 22, 1280, 800); });
        // No frame provider, so no frame set by an earlier test is copied into the form values on
        // a write.
        P::SetFrameProvider(nullptr);
        TestSupport::ResetAll();
    }

    void cleanup() { home_.reset(); }

    void defaultFileLayout() {
        // A frame equal to the default form values, so the header written matches the defaults
        // laid out below.
        P::SetFrameProvider([] { return QRect(140, 83, 1000, 678); });
        // No file exists yet, so the read gives defaults and marks a first run.
        P::ReadPreferences();
        QVERIFY(P::EnterOptions);
        // No folder exists yet: the writer makes them.
        QVERIFY(!QFileInfo::exists(QDir(home_->path()).filePath(QStringLiteral("library"))));
        const QByteArray bytes = WriteNow();
        // No texts, so the file is exactly the fixed size.
        QCOMPARE(bytes.size(), FileSizeWithoutTexts);
        QCOMPARE(SettingsPath(), QDir(home_->path()).filePath(QStringLiteral(
                                     "library/preferences/com.reravaz.zintra.preferences")));

        QByteArray prefix;
        // Items 1 to 4: height, width, top and left of the form.
        for (int v : {678, 1000, 83, 140}) prefix += Int16Bytes(v);
        // Item 5, ShowOverview, one byte.
        prefix += '\1';
        // Items 6 to 10: MainFont 16, XWordIdx, WordGameIdx, category and sub-category, all 0.
        for (int v : {16, 0, 0, 0, 0}) prefix += Int16Bytes(v);
        // Item 11, AllSelected, false by default.
        prefix += '\0';
        // Items 12 to 16: Common 2, Learned 2, GridSizeIdx 1, nFreeWords 15, nSearchWords 15.
        for (int v : {2, 2, 1, 15, 15}) prefix += Int16Bytes(v);
        // Item 17, Tobarin, true by default.
        prefix += '\1';
        // Item 18 begins with category 0, the only one chosen by default; the 14 zero bytes after
        // it are categories 1 to 14.
        prefix += '\1';
        prefix += QByteArray(14, '\0');
        QCOMPARE(prefix.size(), 46);
        QCOMPARE(bytes.left(46), prefix);

        QByteArray players;
        // Each empty record is a target of 20 followed by a name length of 0.
        for (int slot = 0; slot < 4; ++slot) players += Int16Bytes(20) + Int16Bytes(0);
        QCOMPARE(bytes.mid(Item19, 16), players);
        // Learned marks, custom board choices, reserved byte and an empty
        // custom-list block: all zero.
        QCOMPARE(bytes.mid(62), QByteArray(FileSizeWithoutTexts - 62, '\0'));
    }

    void richSettingsRoundTrip() {
        SetRichSettings();
        const QByteArray bytes = WriteNow();
        // 3 (Ana) + 5 (José) + 8 (Animales), plus the bytes of the other name and the four
        // entries. A text adds only its own UTF-8 bytes, because its length field is already part
        // of the fixed size.
        const int texts = 3 + 5 + 8 + Utf8Size(QStringLiteral("Ropa de niño")) +
                          Utf8Size(P::CustomListStrs[0][0]) + Utf8Size(P::CustomListStrs[0][1]) +
                          Utf8Size(P::CustomListStrs[1][0]) + Utf8Size(P::CustomListStrs[1][500]);
        QCOMPARE(bytes.size(), FileSizeWithoutTexts + texts);

        StartWith(bytes);
        // The file was found, so this is not a first run.
        QCOMPARE(P::EnterOptions, false);
        CheckRichMainItems();
        // The board choices of lists 0 and 1 come back; 17 was never set.
        QVERIFY(P::BoardCategories[15] && P::BoardCategories[16] && !P::BoardCategories[17]);
        CheckRichLists();
        QCOMPARE(P::CustomListStrs[1][500], QStringLiteral("adj.,small,pequeño,,N"));
        // Entries keep their slot: 499 stays empty and 500 holds the text.
        QVERIFY(P::CustomListStrs[1][499].isEmpty());
        // A file the program wrote reads back and writes again to the same bytes.
        QCOMPARE(WriteNow(), bytes);
    }

    void accentedPlayerName() {
        // No file exists, so this starts from the defaults.
        P::ReadPreferences();
        P::PlayerName[2] = QStringLiteral("José");
        Words::Learned[0] = true;
        Words::Learned[10000] = true;
        P::CustomListNames[0] = QStringLiteral("Mine");
        // One counted list, so its board choice, category 15, is kept.
        P::nCustomLists = 1;
        P::BoardCategories[15] = true;
        const QByteArray bytes = WriteNow();
        // 5 bytes for José and 4 for Mine over the fixed size.
        QCOMPARE(bytes.size(), FileSizeWithoutTexts + 5 + 4);
        // The third record: the two empty records before it take 4 bytes each.
        const int record = Item19 + 2 * 4;
        QCOMPARE(Int16At(bytes, record), 20);
        // 5 bytes, because é takes two in UTF-8.
        QCOMPARE(Int16At(bytes, record + 2), 5);
        QCOMPARE(bytes.mid(record + 4, 5), QStringLiteral("José").toUtf8());
        const Offsets o = CurrentOffsets();
        // 62 for the fixed player block plus the 5 bytes of José.
        QCOMPARE(o.learned, 62 + 5);
        QCOMPARE(bytes.at(o.learned), '\1');
        QCOMPARE(bytes.at(o.learned + 10000), '\1');
        // The first board-list byte is category 15, list 0.
        QCOMPARE(bytes.at(o.boardLists), '\1');

        StartWith(bytes);
        QCOMPARE(P::PlayerName[2], QStringLiteral("José"));
        QVERIFY(P::PlayerName[3].isEmpty());
        // The record after José's keeps its default target, so José's length matched his bytes.
        QCOMPARE(P::PlayerTarget[3], 20);
        QVERIFY(Words::Learned[0] && Words::Learned[10000] && !Words::Learned[1]);
        QVERIFY(P::BoardCategories[15]);
        QCOMPARE(P::nCustomLists, 1);
        QCOMPARE(P::CustomListNames[0], QStringLiteral("Mine"));
    }

    void namesAreReadInComposedForm() {
        P::ReadPreferences();
        // 5 characters and 6 UTF-8 bytes, because U+0301 takes two.
        P::PlayerName[0] = QStringLiteral("Jose\u0301");  // e + combining acute
        const QByteArray bytes = WriteNow();
        // The length field of record 0 holds 6: the name is stored as it stands, not composed.
        QCOMPARE(Int16At(bytes, Item19 + 2), 6);
        StartWith(bytes);
        QCOMPARE(P::PlayerName[0], QStringLiteral("José"));
        // 4 characters: the e and the accent are composed into é on reading.
        QCOMPARE(P::PlayerName[0].size(), 4);
    }

    void damagedSelection_data() {
        QTest::addColumn<int>("category");
        QTest::addColumn<int>("subCategory");
        QTest::addColumn<bool>("reset");
        // A read keeps a category of 0 to 44 and a sub-category of 0 to 10; otherwise both go back
        // to 0.
        QTest::newRow("category 45") << 45 << 0 << true;
        QTest::newRow("category -1") << -1 << 0 << true;
        QTest::newRow("category 44") << 44 << 0 << false;
        QTest::newRow("sub-category 10") << 16 << 10 << false;
        // A bad sub-category resets category 16 as well, although 16 is in range.
        QTest::newRow("sub-category 11") << 16 << 11 << true;
        QTest::newRow("sub-category -1") << 16 << -1 << true;
    }

    void damagedSelection() {
        QFETCH(int, category);
        QFETCH(int, subCategory);
        QFETCH(bool, reset);
        SetRichSettings();
        QByteArray bytes = WriteNow();
        // Category and sub-category are changed in a file that is otherwise whole.
        PutInt16(bytes, Item9, category);
        PutInt16(bytes, Item10, subCategory);

        StartWith(bytes);
        // A bad selection is not a missing file: the start is not a first run.
        QCOMPARE(P::EnterOptions, false);
        if (reset) {
            // Only the selection takes its default; marks and players stay.
            QCOMPARE(P::SelectedCategory, 0);
            QCOMPARE(P::SelectedSubCategory, 0);
        } else {
            QCOMPARE(P::SelectedCategory, category);
            QCOMPARE(P::SelectedSubCategory, subCategory);
        }
        // Set back to 16 so that CheckRichMainItems, which expects the rich category, covers every
        // other item.
        P::SelectedCategory = 16;
        CheckRichMainItems();
        // What Init leaves alone keeps what was read.
        QCOMPARE(P::AllSelected, true);
        CheckRichLists();
        // A damaged selection is a damaged file: it is kept.
        WriteNow();
        // The name under which a damaged settings file is kept.
        const QString badPath = SettingsPath() + QStringLiteral(".bad");
        // Only a reset selection counts as damage; values in range leave no copy.
        QCOMPARE(QFileInfo::exists(badPath), reset);
        // The copy holds the file as it was found, byte for byte.
        if (reset) QCOMPARE(FileBytes(badPath), bytes);
    }

    void checkedValues_data() {
        QTest::addColumn<QString>("setting");
        QTest::addColumn<int>("offset");
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("expected");
        // Each row gives the setting, the offset of its two-byte field, the value put there and
        // the value the read must leave. The row is named like "MainFont 13".
        auto row = [](const char* setting, int offset, int stored, int expected) {
            QTest::addRow("%s %d", setting, stored)
                << QString::fromLatin1(setting) << offset << stored << expected;
        };
        // MainFont keeps 14 to 22 and falls back to 16: both ends are kept, 13 and 23 are not.
        row("MainFont", 9, 13, 16);
        row("MainFont", 9, 14, 14);
        row("MainFont", 9, 22, 22);
        row("MainFont", 9, 23, 16);
        row("XWordIdx", 11, 3, 3);
        // XWordIdx and WordGameIdx fall back to 0 outside 0 to 3.
        row("XWordIdx", 11, 4, 0);
        row("XWordIdx", 11, -1, 0);
        row("WordGameIdx", 13, 3, 3);
        row("WordGameIdx", 13, 4, 0);
        row("Common", 20, 0, 0);
        // Common falls back to 2 outside 0 to 2; Learned does the same, so 3 becomes 2.
        row("Common", 20, 3, 2);
        row("Common", 20, -1, 2);
        row("Learned", 22, 1, 1);
        row("Learned", 22, 3, 2);
        // GridSizeIdx keeps 1 to 5 and falls back to 1, so 0 is out of range.
        row("GridSizeIdx", 24, 0, 1);
        row("GridSizeIdx", 24, 5, 5);
        row("GridSizeIdx", 24, 6, 1);
        // nFreeWords keeps 10 to 20 and nSearchWords 10 to 25; both fall back to 15.
        row("nFreeWords", 26, 9, 15);
        row("nFreeWords", 26, 10, 10);
        row("nFreeWords", 26, 20, 20);
        row("nFreeWords", 26, 21, 15);
        row("nSearchWords", 28, 25, 25);
        row("nSearchWords", 28, 26, 15);
        // The most negative two-byte value must fall back like any other.
        row("nSearchWords", 28, -32768, 15);
        // Targets keep 0 to 40 and fall back to 20. Item19 + 12 is record 3's target here, because
        // the three names before it are empty and each record takes 4 bytes.
        row("PlayerTarget0", Item19, 41, 20);
        row("PlayerTarget0", Item19, -1, 20);
        row("PlayerTarget0", Item19, 40, 40);
        row("PlayerTarget0", Item19, 0, 0);
        row("PlayerTarget3", Item19 + 12, 41, 20);
        row("PlayerTarget3", Item19 + 12, 32767, 20);
        // Two lists in the file: CustomListNo 0 or 1.
        row("CustomListNo", -1, 1, 1);
        row("CustomListNo", -1, 2, 0);
        row("CustomListNo", -1, -1, 0);
        row("CustomListNo", -1, 30, 0);
    }

    void checkedValues() {
        QFETCH(QString, setting);
        QFETCH(int, offset);
        QFETCH(int, stored);
        QFETCH(int, expected);
        // Pointers to the globals, so one test can check whichever setting its row names.
        const QHash<QString, const int*> settings{
            {QStringLiteral("MainFont"), &P::MainFont},
            {QStringLiteral("XWordIdx"), &P::XWordIdx},
            {QStringLiteral("WordGameIdx"), &P::WordGameIdx},
            {QStringLiteral("Common"), &P::Common},
            {QStringLiteral("Learned"), &P::Learned},
            {QStringLiteral("GridSizeIdx"), &P::GridSizeIdx},
            {QStringLiteral("nFreeWords"), &P::nFreeWords},
            {QStringLiteral("nSearchWords"), &P::nSearchWords},
            {QStringLiteral("PlayerTarget0"), &P::PlayerTarget[0]},
            {QStringLiteral("PlayerTarget3"), &P::PlayerTarget[3]},
            {QStringLiteral("CustomListNo"), &P::CustomListNo},
        };
        P::ReadPreferences();
        P::CustomListNames[0] = QStringLiteral("Alpha");
        P::CustomListNames[1] = QStringLiteral("Beta");
        P::nCustomLists = 2;
        // 35 differs from the fallback of 20, so a record reset by mistake would show.
        P::PlayerTarget = {35, 35, 35, 35};
        QByteArray bytes = WriteNow();
        // CustomListNo lies after the texts just written, so its offset is taken from memory now.
        if (offset < 0) offset = CurrentOffsets().listNo;
        PutInt16(bytes, offset, stored);

        StartWith(bytes);
        // The named setting must hold the value the rule gives.
        QCOMPARE(*settings.value(setting), expected);
        // Nothing else moves.
        QCOMPARE(P::nCustomLists, 2);
        // Rows for player targets skip this; the other rows check that record 1 kept its target.
        if (!setting.startsWith(QStringLiteral("PlayerTarget"))) QCOMPARE(P::PlayerTarget[1], 35);
        // Whatever value was stored, the read leaves the whole state in range.
        QCOMPARE(Inconsistency(), QString());
    }

    void boardChoicesOfMissingLists_data() {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<int>("lists");
        QTest::newRow("two lists") << QStringList{QStringLiteral("A"), QStringLiteral("B")} << 2;
        QTest::newRow("no list") << QStringList{} << 0;
        // Counting stops at the first blank name, so only A is counted, although C is named.
        QTest::newRow("blank between named lists")
            << QStringList{QStringLiteral("A"), QStringLiteral("  "), QStringLiteral("C")} << 1;
        QStringList all;
        for (int k = 0; k <= 30; ++k) all << QStringLiteral("List %1").arg(k);
        // Slot 30's name is never counted, so 31 names give 30 lists.
        QTest::newRow("31 named lists") << all << 30;
    }

    void boardChoicesOfMissingLists() {
        QFETCH(QStringList, names);
        QFETCH(int, lists);
        P::ReadPreferences();
        for (int k = 0; k < names.size(); ++k) {
            P::CustomListNames[k] = names[k];
            // Each named slot gets an entry, so the test can see that the entries of uncounted
            // lists are kept.
            P::CustomListStrs[k][0] = QStringLiteral("n.,word %1,palabra,,N").arg(k);
        }
        // Every list board choice is on, counted or not.
        std::fill(P::BoardCategories.begin() + 15, P::BoardCategories.end(), true);
        P::CustomListNo = lists;  // one past the last list
        const QByteArray bytes = WriteNow();

        StartWith(bytes);
        QCOMPARE(P::nCustomLists, lists);
        // Only the board choices of counted lists survive the read.
        for (int c = 15; c <= 44; ++c) QCOMPARE(P::BoardCategories[c], c - 15 < lists);
        for (int k = 0; k < lists; ++k) QCOMPARE(P::CustomListNames[k], names[k]);
        // One past the last list is out of range and falls back to 0.
        QCOMPARE(P::CustomListNo, 0);
        QCOMPARE(Inconsistency(), QString());
        if (names.size() == 3) {
            // The list after the blank is not counted, but nothing shifts
            // and nothing of it is lost.
            QCOMPARE(P::CustomListNames[2], QStringLiteral("C"));
            QCOMPARE(P::CustomListStrs[2][0], QStringLiteral("n.,word 2,palabra,,N"));
        }
    }

    void reservedByteIsIgnoredAndWrittenAsZero() {
        SetRichSettings();
        const QByteArray bytes = WriteNow();
        // The reserved byte sits right after the 30 list board choices.
        const int reserved = CurrentOffsets().reserved;
        QCOMPARE(bytes.at(reserved), '\0');
        QByteArray withReserved = bytes;
        // A reserved byte that is not zero, in a file otherwise as written.
        withReserved[reserved] = '\1';

        StartWith(withReserved);
        CheckRichMainItems();
        QCOMPARE(P::CustomListSelected, true);
        QCOMPARE(P::CustomListNo, 1);
        // The byte is written back as zero, so the rewrite matches the first write.
        QCOMPARE(WriteNow(), bytes);
        // A reserved byte that is set is not damage, so no copy is kept.
        QVERIFY(!QFileInfo::exists(SettingsPath() + QStringLiteral(".bad")));
    }

    void nothingWrittenBeforeOverviewPassed() {
        P::ReadPreferences();
        // A change made before the overview is passed.
        P::MainFont = 20;
        // Returns true at once, without writing.
        QVERIFY(P::WritePreferences());  // returns at once
        // Not even the settings folders are made.
        QVERIFY(!QFileInfo::exists(QDir(home_->path()).filePath(QStringLiteral("library"))));

        SetRichSettings();
        const QByteArray bytes = WriteNow();
        // StartWith leaves OverviewPassed false, so none of the changes below reach the file,
        // which keeps the rich bytes.
        StartWith(bytes);
        P::MainFont = 20;
        P::PlayerName[0] = QStringLiteral("Otro");
        P::CustomListNames[0].clear();
        QVERIFY(!P::OverviewPassed);
        QVERIFY(P::WritePreferences());
        QCOMPARE(FileBytes(SettingsPath()), bytes);
    }

    // The writer makes the settings folders inside the home folder, never
    // the home folder itself.
    void missingHomeFolderGetsNothing() {
        // A home folder that does not exist.
        const QString missingHome = QDir(home_->path()).filePath(QStringLiteral("gone"));
        qputenv("HOME", QFile::encodeName(missingHome));
        P::ReadPreferences();
        QVERIFY(P::EnterOptions);
        P::OverviewPassed = true;
        // The write fails rather than make the home folder.
        QVERIFY(!P::WritePreferences());
        QVERIFY(!QFileInfo::exists(missingHome));
        // Nothing at all is made inside the temporary home, hidden entries included.
        QCOMPARE(QDir(home_->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                 QStringList());

        // A home folder that exists gets "library/preferences" made inside it.
        QVERIFY(QDir().mkdir(missingHome));
        // OverviewPassed is still set from above, so this write goes through.
        QVERIFY(P::WritePreferences());
        QVERIFY(QFileInfo(QDir(missingHome).filePath(QStringLiteral(
                              "library/preferences/com.reravaz.zintra.preferences"))).isFile());
    }

    void missingFolderIsFirstRun() {
        // The library folder exists but its preferences folder does not; that is still a first
        // run.
        QVERIFY(QDir(home_->path()).mkpath(QStringLiteral("library")));
        P::ReadPreferences();
        QVERIFY(P::EnterOptions);
        CheckDefaults();
        // The frame provider is null here, so the default form values are written and there are no
        // texts.
        QCOMPARE(WriteNow().size(), FileSizeWithoutTexts);
        // The reset before the read leaves only the file to decide the state.
        P::ResetForTest();
        P::ReadPreferences();
        // The file just written is found, and it holds the same defaults.
        QVERIFY(!P::EnterOptions);
        CheckDefaults();
    }

    void frameIsCopiedBeforeWriting() {
        P::ReadPreferences();
        // A frame at x -20, y 7, width 910 and height 640.
        P::SetFrameProvider([] { return QRect(-20, 7, 910, 640); });
        const QByteArray bytes = WriteNow();
        QCOMPARE(P::FormHeight, 640);
        QCOMPARE(P::FormLeft, -20);
        // The header holds height, width, top and left in that order, each a two-byte field.
        QCOMPARE(Int16At(bytes, 0), 640);
        QCOMPARE(Int16At(bytes, 2), 910);
        QCOMPARE(Int16At(bytes, 4), 7);
        // The negative left edge is stored in two's complement and read back signed.
        QCOMPARE(Int16At(bytes, 6), -20);
    }

    // Files cut short or damaged: the program always starts, in a state
    // that the pages can use, and the damaged file is kept beside the new one.
    void damagedFiles_data() {
        // Only the int value passes through the test data, so this order must match the enum in
        // damagedFiles.
        enum Outcome { Defaults, NoLists, Read, Any, AllLists, NoPlayers, Cut };
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<int>("outcome");

        // The data function sets up by hand the state init would give: reset, no frame provider,
        // the rich settings.
        P::ResetForTest();
        P::SetFrameProvider(nullptr);
        SetRichSettings();
        // Built in memory: the data function runs before the test's HOME is set.
        QTemporaryDir dir;
        // The temporary folder is removed when this function returns; only the bytes written are
        // kept for the rows.
        qputenv("HOME", QFile::encodeName(dir.path()));
        const QByteArray rich = WriteNow();
        const Offsets o = CurrentOffsets();
        // The rich file reaches past the first entry, so each cut below lands where its row name
        // says.
        QVERIFY(rich.size() > o.entries);

        auto cut = [&](const char* name, int at, int outcome) {
            QTest::newRow(name) << rich.left(at) << outcome;
        };
        // Nothing whole: the start is a first run with defaults.
        cut("empty file", 0, Defaults);
        // Only half of item 1.
        cut("cut inside item 1", 1, Defaults);
        // What these give back is in cutFileKeepsWhatWasWhole.
        cut("cut inside item 12", 21, Cut);
        cut("cut inside item 18", 40, Cut);
        cut("cut before the players", Item19, Cut);
        // Item19 + 4 + 1 is one byte into Ana's name.
        cut("cut inside a player name", Item19 + 4 + 1, Cut);
        // 5000 of the 10001 marks.
        cut("cut inside the learned marks", o.learned + 5000, Cut);
        cut("cut before the reserved byte", o.reserved, Cut);
        // Everything up to the reserved byte is whole, but none of the list block is.
        cut("cut before the list block", o.block, NoLists);
        cut("cut inside CustomListNo", o.listNo + 1, NoLists);
        cut("cut inside the list names", o.names + 4, NoLists);
        cut("cut inside the entries", o.entries + 40, NoLists);
        // Slot 30's last entry: every list before it is whole.
        cut("one byte short", static_cast<int>(rich.size()) - 1, AllLists);

        // A damaged player record: the marks and lists are found after it.
        QByteArray huge = rich;
        // Record 0 claims 32767 name bytes, past the end of the file.
        PutInt16(huge, Item19 + 2, 32767);
        QTest::newRow("name length past the end") << huge << int(NoPlayers);
        QByteArray negative = rich;
        // A negative name length, FF FF.
        PutInt16(negative, Item19 + 2, -1);
        QTest::newRow("negative name length") << negative << int(NoPlayers);
        QByteArray mostNegative = rich;
        // Record 1 starts at Item19 + 4 + 3, after Ana's 7-byte record; +2 is its length field.
        PutInt16(mostNegative, Item19 + 4 + 3 + 2, -32768);  // second name
        QTest::newRow("name length -32768") << mostNegative << int(NoPlayers);
        QByteArray longerName = rich;
        // With no particular outcome expected, only the checks every read must pass apply.
        PutInt16(longerName, Item19 + 2, 4);  // every later item is read out of place
        QTest::newRow("name length one too long") << longerName << int(Any);
        QByteArray entryLength = rich;
        // List 0's first entry claims 255 bytes, and the file ends 100 bytes after its length
        // byte.
        entryLength[o.entries] = '\xff';
        QTest::newRow("entry length past the end")
            << entryLength.left(o.entries + 100) << int(NoLists);

        QByteArray indexes = rich;
        // MainFont 999, XWordIdx -3, GridSizeIdx 99, first target 1000 and CustomListNo 300 are
        // all out of range. Each falls back to its default, and the file is not kept as damaged.
        PutInt16(indexes, 9, 999);
        PutInt16(indexes, 11, -3);
        PutInt16(indexes, 24, 99);
        PutInt16(indexes, Item19, 1000);
        PutInt16(indexes, o.listNo, 300);
        QTest::newRow("out-of-range indexes") << indexes << int(Read);

        QByteArray badUtf8 = rich;
        // The first two bytes of Ana's name become invalid UTF-8; the file still counts as whole.
        badUtf8[Item19 + 4] = '\xc3';
        badUtf8[Item19 + 5] = '\xff';
        QTest::newRow("invalid UTF-8 in a name") << badUtf8 << int(Read);
        // Bytes after the last entry are ignored without a copy being kept.
        QTest::newRow("bytes after the end") << rich + QByteArray(3000, '\7') << int(Read);

        // Slot 30 named: 31 named lists.
        QByteArray all = rich.left(o.names);
        // Names L0 to L30, each behind its one-byte length, then every entry empty.
        for (int k = 0; k <= 30; ++k) {
            const QByteArray name = QStringLiteral("L%1").arg(k).toUtf8();
            all += char(name.size());
            all += name;
        }
        // 31 lists of 501 zero length bytes each.
        all += QByteArray(31 * 501, '\0');
        // Slot 30's name is dropped, and the file does not count as damaged.
        QTest::newRow("31 named lists") << all << int(Read);

        // All zeros read as a whole file: values out of range fall back, and no copy is kept.
        QTest::newRow("only zeros") << QByteArray(FileSizeWithoutTexts, '\0') << int(Read);
        // All 0xff gives the first-run state with defaults.
        QTest::newRow("only 0xff") << QByteArray(FileSizeWithoutTexts, '\xff') << int(Defaults);
    }

    void damagedFiles() {
        QFETCH(QByteArray, file);
        QFETCH(int, outcome);
        // Same order as the enum in damagedFiles_data, which passes only the int.
        enum Outcome { Defaults, NoLists, Read, Any, AllLists, NoPlayers, Cut };

        StartWith(file);
        // Whatever the file held, the state the read leaves is in range.
        QCOMPARE(Inconsistency(), QString());
        if (outcome == Defaults) {
            QVERIFY(P::EnterOptions);
            CheckDefaults();
            QCOMPARE(P::nCustomLists, 0);
            QVERIFY(NoCustomListText());
            QCOMPARE(P::AllSelected, false);
            QCOMPARE(P::CustomListSelected, false);
        } else if (outcome == NoLists) {
            // NoLists keeps the rich items and players, and only the lists and their choices are
            // gone.
            QVERIFY(!P::EnterOptions);
            CheckRichMainItems();
            QCOMPARE(P::nCustomLists, 0);
            QVERIFY(NoCustomListText());
            QCOMPARE(P::CustomListSelected, false);
            QCOMPARE(P::CustomListNo, 0);
            // The board choices of every list are off.
            for (int c = 15; c <= 44; ++c) QVERIFY(!P::BoardCategories[c]);
        } else if (outcome == Read || outcome == Cut) {
            // Read and Cut check only that the start is not a first run; cutFileKeepsWhatWasWhole
            // checks what a cut gives back.
            QVERIFY(!P::EnterOptions);
        } else if (outcome == AllLists || outcome == NoPlayers) {
            QVERIFY(!P::EnterOptions);
            // The records are back at their defaults; the rich players are put back so the shared
            // checks below apply.
            if (outcome == NoPlayers) {
                QCOMPARE(P::PlayerTarget, (std::array<int, 4>{20, 20, 20, 20}));
                for (const QString& name : P::PlayerName) QVERIFY(name.isEmpty());
                P::PlayerTarget = {25, 30, 20, 40};
                P::PlayerName = {QStringLiteral("Ana"), QStringLiteral("José"), QString(), QString()};
            }
            CheckRichMainItems();
            CheckRichLists();
        }

        // The first write keeps the damaged file; the new one reads back the same.
        const QByteArray written = WriteNow();
        // The write must succeed whatever state the read left.
        QVERIFY(!written.isEmpty());
        const QString badPath = SettingsPath() + QStringLiteral(".bad");
        // A whole file, odd values or not, is not copied.
        if (outcome == Read) {
            QVERIFY(!QFileInfo::exists(badPath));
        } else if (outcome != Any) {
            QCOMPARE(FileBytes(badPath), file);
            // Defaults writes no texts; NoLists writes only Ana (3 bytes) and José (5).
            if (outcome == Defaults) QCOMPARE(written.size(), FileSizeWithoutTexts);
            else if (outcome == NoLists) QCOMPARE(written.size(), FileSizeWithoutTexts + 3 + 5);
        }
        StartWith(written);
        QVERIFY(!P::EnterOptions);
        // The second start found a file the program wrote, so the next write gives the same bytes.
        QCOMPARE(WriteNow(), written);
        // That second write leaves the first copy as it was.
        if (outcome != Read && outcome != Any) QCOMPARE(FileBytes(badPath), file);
    }

    // A file that ends early gives back what it holds whole before its end:
    // each fixed item, each player record, each learned mark; whatever lies
    // past the end keeps its default, and no list survives a cut before the
    // list block. The cut file is kept beside the next one.
    void cutFileKeepsWhatWasWhole_data() {
        QTest::addColumn<int>("cut");
        QTest::addColumn<int>("players");     // player records kept
        QTest::addColumn<QList<int>>("marks");  // learned marks kept

        // Ana's record ends at 53, José's at 62, the two empty ones at 66
        // and 70, where the learned marks start.
        const int marks = 70;
        // The rich marks plus 1, 2 and 5, which the test adds.
        const QList<int> all{0, 1, 2, 5, 4321, 10000};
        QTest::newRow("inside item 2") << 3 << 0 << QList<int>{};
        QTest::newRow("after item 5") << 9 << 0 << QList<int>{};
        QTest::newRow("inside the word selection") << 16 << 0 << QList<int>{};
        QTest::newRow("between category and sub-category") << 17 << 0 << QList<int>{};
        QTest::newRow("inside item 18") << 40 << 0 << QList<int>{};
        QTest::newRow("before the players") << Item19 << 0 << QList<int>{};
        // One byte of record 0's target is not enough to keep the record.
        QTest::newRow("inside player 1's target") << Item19 + 1 << 0 << QList<int>{};
        QTest::newRow("inside player 1's name") << 51 << 0 << QList<int>{};
        // 58 lies inside José's name (57 to 61), so only Ana's record is whole.
        QTest::newRow("inside player 2's name") << 58 << 1 << QList<int>{};
        // 56 holds only the first byte of José's length field (55 and 56).
        QTest::newRow("inside player 2's name length") << 56 << 1 << QList<int>{};
        // 64 lies inside record 2 (62 to 65).
        QTest::newRow("inside player 3's record") << 64 << 2 << QList<int>{};
        QTest::newRow("inside player 4's record") << 69 << 3 << QList<int>{};
        QTest::newRow("before the marks") << marks << 4 << QList<int>{};
        // 200 - 70 = 130 marks, words 0 to 129: 4321 and 10000 are lost.
        QTest::newRow("inside the marks") << 200 << 4 << QList<int>{0, 1, 2, 5};
        // Marks for words 0 to 9999, so only 10000 is lost.
        QTest::newRow("before the last mark") << marks + 10000 << 4 << QList<int>{0, 1, 2, 5, 4321};
        QTest::newRow("after the marks") << marks + 10001 << 4 << all;
        // The board-list bytes are whole, but no list survives a cut before the list block.
        QTest::newRow("before the reserved byte") << marks + 10001 + 30 << 4 << all;
        QTest::newRow("at the list block") << marks + 10001 + 31 << 4 << all;
        QTest::newRow("inside the list block") << marks + 10001 + 31 + 2 << 4 << all;
    }

    void cutFileKeepsWhatWasWhole() {
        QFETCH(int, cut);
        QFETCH(int, players);
        QFETCH(QList<int>, marks);
        SetRichSettings();
        // Extra marks near the start, so a cut inside the marks keeps some of them.
        for (int w : {1, 2, 5}) Words::Learned[w] = true;
        const QByteArray whole = WriteNow();
        // 46 + 7 + 9 + 4 + 4, as the offsets in the data rows assume.
        QCOMPARE(CurrentOffsets().learned, 70);

        const QByteArray file = whole.left(cut);
        StartWith(file);
        QCOMPARE(Inconsistency(), QString());
        QVERIFY(!P::EnterOptions);

        // A fixed item is kept when the file holds all of its bytes: the
        // rich value, else the default.
        auto item = [cut](int end, auto rich, auto fallback) { return end <= cut ? rich : fallback; };
        // FormHeight ends at byte 2, so every cut from 2 up keeps it.
        QCOMPARE(P::FormHeight, item(2, 600, 678));
        QCOMPARE(P::FormLeft, item(8, 30, 140));
        QCOMPARE(P::ShowOverview, item(9, false, true));
        QCOMPARE(P::MainFont, item(11, 15, 16));
        QCOMPARE(P::XWordIdx, item(13, 3, 0));
        // The category ends at 17, but it is kept only with its sub-category, which ends at 19.
        QCOMPARE(P::SelectedCategory, item(19, 16, 0));  // with its sub-category, or not at all
        QCOMPARE(P::AllSelected, item(20, true, false));
        QCOMPARE(P::Common, item(22, 1, 2));
        QCOMPARE(P::GridSizeIdx, item(26, 4, 1));
        QCOMPARE(P::nSearchWords, item(30, 22, 15));
        QCOMPARE(P::Tobarin, item(31, false, true));
        // Category 3 is byte 34 of item 18, so the cut must reach 35.
        QCOMPARE(P::BoardCategories[3], item(35, true, false));

        const std::array<QString, 4> names{QStringLiteral("Ana"), QStringLiteral("José"), QString(), QString()};
        const std::array<int, 4> targets{25, 30, 20, 40};
        for (int slot = 0; slot < 4; ++slot) {
            // Records before the cut keep name and target; the rest keep the defaults.
            QCOMPARE(P::PlayerName[size_t(slot)], slot < players ? names[size_t(slot)] : QString());
            QCOMPARE(P::PlayerTarget[size_t(slot)], slot < players ? targets[size_t(slot)] : 20);
        }
        // Marks between and beyond the set ones must be unset too, so nothing has shifted.
        for (int w : {0, 1, 2, 3, 5, 6, 4321, 9999, 10000})
            QVERIFY2(Words::Learned[size_t(w)] == marks.contains(w), qPrintable(QString::number(w)));
        // No list survives any cut here.
        QCOMPARE(P::nCustomLists, 0);
        QVERIFY(NoCustomListText());
        QCOMPARE(P::CustomListSelected, false);

        // The cut file is kept; what was given back is written and reads
        // back the same.
        QCOMPARE(RoundTripProblem(), QString());
        // The cut file is kept as found.
        QCOMPARE(FileBytes(SettingsPath() + QStringLiteral(".bad")), file);
        // After the round trip the marks are those the cut kept, no more.
        for (int w : {0, 1, 2, 5, 4321, 10000}) QCOMPARE(Words::Learned[size_t(w)], marks.contains(w));
    }

    // A file whose player name holds control characters, as damaged bytes
    // leave it, reads straight through and is taken as it reads: closed and
    // started twice, it keeps its players and its learned marks where they
    // were, and the two files written are the same bytes.
    void fileThatReadsStraightThroughKeepsItsMarks() {
        StartWith(FileBytes(TestSupport::FixturePath(QStringLiteral("settings_control_characters_in_a_name.bin"))));
        QVERIFY(!P::EnterOptions);
        QCOMPARE(P::PlayerName[0], QStringLiteral("Ana"));
        QVERIFY(P::PlayerName[1].startsWith(QStringLiteral("José")));
        // A control character, 0x14, is read as part of the second name.
        QVERIFY(P::PlayerName[1].contains(QChar(0x14)));
        const auto players = P::PlayerName;
        const Words::ByWord<bool> marks = Words::Learned;
        // Marks after the names sit where they belong, so the names' lengths matched their bytes.
        for (int w : {2060, 4310, 9991}) QVERIFY2(marks[size_t(w)], qPrintable(QString::number(w)));
        for (int w : {2059, 4309, 9988}) QVERIFY2(!marks[size_t(w)], qPrintable(QString::number(w)));

        const QByteArray first = WriteNow();
        StartWith(first);
        QCOMPARE(P::PlayerName, players);
        QVERIFY(Words::Learned == marks);
        const QByteArray second = WriteNow();
        // Two closes in a row give the same bytes.
        QCOMPARE(second, first);
        StartWith(second);
        QCOMPARE(P::PlayerName, players);
        QVERIFY(Words::Learned == marks);
    }

    // Names no one would type but that the file holds whole read back as
    // they were written, with the marks and lists after them.
    void oddButWholeNamesRoundTrip_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("control characters") << QStringLiteral("Jos\u00e9\x14\x01\x06");
        // fromLatin1 with an explicit length keeps the NUL bytes, so the name is laid out like a
        // player record of its own.
        QTest::newRow("bytes of a player record") << QString::fromLatin1("\x14\x00\x06\x00" "Ana", 7);
        QTest::newRow("tab and delete") << QStringLiteral("a\tb\x7F");
        QTest::newRow("replacement character") << QStringLiteral("Jos\uFFFD");
        QTest::newRow("right-to-left override") << QStringLiteral("r\u202Etl");
        QTest::newRow("ones and zeros") << QString::fromLatin1("\x01\x00\x01\x01\x00", 5);
        // 300 bytes of U+0001, well within a player field.
        QTest::newRow("a long run of 0x01") << QString(300, QChar(1));
    }

    void oddButWholeNamesRoundTrip() {
        QFETCH(QString, name);
        // The name goes into each slot in turn, each time over a fresh rich state.
        for (int slot = 0; slot < 4; ++slot) {
            SetRichSettings();
            // Marks near the start, plus 2060 as in the fixture test.
            for (int w : {1, 2, 5, 2060}) Words::Learned[size_t(w)] = true;
            P::PlayerName[size_t(slot)] = name;
            const auto players = P::PlayerName;
            const Words::ByWord<bool> marks = Words::Learned;
            const QByteArray written = WriteNow();

            StartWith(written);
            QCOMPARE(P::PlayerName, players);
            QVERIFY(Words::Learned == marks);
            CheckRichLists();
            QCOMPARE(RoundTripProblem(), QString());
            // Such a name is not damage, so no copy is kept.
            QVERIFY(!QFileInfo::exists(SettingsPath() + QStringLiteral(".bad")));
        }
    }

    void damagedFileKeptOnlyOnce() {
        // Bytes 0 to 8 hold items 1 to 5 whole, and byte 9 is the first half of MainFont.
        StartWith(QByteArray(10, '\0'));
        QVERIFY(!P::EnterOptions);  // its first five items are whole
        const QByteArray first = WriteNow();
        P::MainFont = 18;
        const QByteArray second = WriteNow();
        QVERIFY(first != second);
        // The copy made by the first write is unchanged by the second.
        QCOMPARE(FileBytes(SettingsPath() + QStringLiteral(".bad")), QByteArray(10, '\0'));
    }

    // Damage in one place of a 30-list file loses nothing before it: the
    // lists before the damage keep their entries, the marks and players
    // survive every damage outside their own records, the damaged file is
    // kept, and the next write holds what survived.
    void thirtyListsSalvaged_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<int>("listsBefore");    // lists before the damage
        QTest::addColumn<bool>("playersKept");
        QTest::addColumn<bool>("selectionKept");

        P::ResetForTest();
        P::SetFrameProvider(nullptr);
        SetThirtyLists();
        QTemporaryDir dir;
        qputenv("HOME", QFile::encodeName(dir.path()));
        const QByteArray whole = WriteNow();
        const auto blocks = ListBlocks();
        // XOR with 0xff changes every bit of the byte, so a zero length becomes 255.
        auto flipped = [&whole](int at) {
            QByteArray file = whole;
            file[at] = char(file[at] ^ 0xff);
            return file;
        };
        // The length byte of list name 0.
        int name = CurrentOffsets().names;
        for (int k = 0; k < P::MaxCustomLists; ++k) {
            // Damage at list k's name keeps lists 0 to k - 1, the players and the selection.
            QTest::addRow("name length of list %d", k) << flipped(name) << k << true << true;
            name += 1 + Utf8Size(P::CustomListNames[k]);
        }
        for (int k = 0; k < P::MaxCustomLists; ++k) {
            // With n = 3 + k % 5 words, the list's last 501 - n bytes are the zero lengths of its
            // empty entries. So the first empty entry is at end - 501 + n, end - 498 for list 0.
            const auto [start, end] = blocks[k];
            // Ending right after list k keeps lists 0 to k whole, so k + 1 of them.
            QTest::addRow("cut after list %d", k) << whole.left(end) << k + 1 << true << true;
            // One byte short of list k: its last entry length is missing.
            QTest::addRow("cut inside list %d", k) << whole.left(end - 1) << k << true << true;
            // The length of entry k % 3, and a letter of entry 1's Spanish.
            int entry = start;
            // The length byte of entry k % 3.
            for (int j = 0; j < k % 3; ++j) entry += 1 + Utf8Size(P::CustomListStrs[k][j]);
            QTest::addRow("length byte of list %d", k) << flipped(entry) << k << true << true;
            // Past entry 0, entry 1's length byte and "n.,word k-1,ni" lies the first byte of ñ.
            const int letter = start + 1 + Utf8Size(P::CustomListStrs[k][0]) + 1 +
                               Utf8Size(QStringLiteral("n.,word %1-1,ni").arg(k));
            QTest::addRow("content byte of list %d", k) << flipped(letter) << k << true << true;
            // The first empty entry after the list's words.
            QTest::addRow("empty entry of list %d", k)
                << flipped(end - 501 + 3 + k % 5) << k << true << true;
        }
        // Bytes 15 to 18 hold the category and sub-category; damage there resets the selection and
        // keeps all thirty lists.
        for (int at = Item9; at < Item9 + 4; ++at)
            QTest::addRow("selection byte %d", at) << flipped(at) << 30 << true << false;
        int record = Item19;
        for (int slot = 0; slot < 4; ++slot) {
            // A damaged name length resets the players, but all thirty lists are kept.
            QTest::addRow("name length of player %d, low byte", slot)
                << flipped(record + 2) << 30 << false << true;
            QTest::addRow("name length of player %d, high byte", slot)
                << flipped(record + 3) << 30 << false << true;
            // The in-memory names are short enough to be stored whole, so this is the next
            // record's offset in the file.
            record += 4 + Utf8Size(P::PlayerName[slot]);
        }
    }

    void thirtyListsSalvaged() {
        QFETCH(QByteArray, file);
        QFETCH(int, listsBefore);
        QFETCH(bool, playersKept);
        QFETCH(bool, selectionKept);
        SetThirtyLists();
        // What the whole file holds, taken from memory before the damaged read.
        const auto original = TakeReadTexts();
        const Words::ByWord<bool> marks = Words::Learned;
        const std::array<int, 4> targets = P::PlayerTarget;

        StartWith(file);
        QCOMPARE(Inconsistency(), QString());
        QVERIFY(!P::EnterOptions);
        // At least the lists before the damage; a later list may survive too.
        QVERIFY(P::nCustomLists >= listsBefore);
        for (int k = 0; k < listsBefore; ++k) {
            QCOMPARE(P::CustomListNames[k], original->names[k]);
            QCOMPARE(P::CustomListStrs[k], original->entries[k]);
        }
        // Category 44 chooses list 29, so it stays on only when all thirty lists are counted.
        QCOMPARE(P::BoardCategories[44], P::nCustomLists == 30);
        // The marks survive every damage in this table.
        QVERIFY(Words::Learned == marks);
        if (playersKept) {
            QCOMPARE(P::PlayerName, original->players);
            QCOMPARE(P::PlayerTarget, targets);
        } else {
            QCOMPARE(P::PlayerTarget, (std::array<int, 4>{20, 20, 20, 20}));
            for (const QString& name : P::PlayerName) QVERIFY(name.isEmpty());
        }
        // Category 16 unless the selection bytes were hit.
        QCOMPARE(P::SelectedCategory, selectionKept ? 16 : 0);
        QCOMPARE(P::MainFont, 15);

        // The damaged file is kept; the next write holds what survived, and
        // reads back whole.
        const auto salvaged = TakeReadTexts();
        const QByteArray written = WriteNow();
        // The damaged file is kept as found.
        QCOMPARE(FileBytes(SettingsPath() + QStringLiteral(".bad")), file);
        StartWith(written);
        QCOMPARE(Differences(*salvaged, *TakeReadTexts()), QString());
        QVERIFY(Words::Learned == marks);
        QCOMPARE(WriteNow(), written);
        // The second write found a file the program wrote, so it makes no second copy.
        QVERIFY(!QFileInfo::exists(SettingsPath() + QStringLiteral(".bad.2")));
    }

    // A second damaged file is kept beside the first, never over it.
    void damagedCopiesAreNumbered() {
        SetRichSettings();
        const QByteArray rich = WriteNow();
        const QString bad = SettingsPath() + QStringLiteral(".bad");
        // Cut 7 bytes short, so the next write keeps it as damaged.
        StartWith(rich.left(rich.size() - 7));
        WriteNow();
        StartWith(rich.left(rich.size() - 9));
        WriteNow();
        // Ten bytes of 0x01 make a third damaged file.
        StartWith(QByteArray(10, '\1'));
        WriteNow();
        // Each write kept its damaged file under the next free name: .bad, then .bad.2, then
        // .bad.3.
        QCOMPARE(FileBytes(bad), rich.left(rich.size() - 7));
        QCOMPARE(FileBytes(bad + QStringLiteral(".2")), rich.left(rich.size() - 9));
        QCOMPARE(FileBytes(bad + QStringLiteral(".3")), QByteArray(10, '\1'));
    }

    // The settings file on a disk that fills up during the write, below and
    // above Qt's 16 KB write buffer: the old file stays byte for byte,
    // nothing is left beside it, and the reason is given.
    void fullDisk_data() {
        QTest::addColumn<int>("room");
        QTest::newRow("no room") << 0;
        QTest::newRow("8 KB") << 8192;
        QTest::newRow("20 KB") << 20000;
        // -1 gives room equal to the old file's size.
        QTest::newRow("all but the last bytes") << -1;
    }
    void fullDisk() {
        QFETCH(int, room);
        SetThirtyLists();
        const QByteArray old = WriteNow();
        // The start clears OverviewPassed, so it is set again below.
        StartWith(old);
        P::OverviewPassed = true;
        P::CustomListNames[3] = QStringLiteral("Lista 3 año cambiada");  // 9 bytes more
        P::MainFont = 21;
        QString reason;
        bool written = true;
        {
            // With room equal to the old size, the new file, 9 bytes longer, fails only in its
            // last bytes. The limit lasts only for this block, so the write after the checks has
            // room again.
            TestSupport::FileSizeLimit limit(room >= 0 ? room : old.size());
            written = P::WritePreferences(&reason);
        }
        QVERIFY(!written);
        QCOMPARE(reason, QStringLiteral("The disk is full."));
        // The old file stays byte for byte.
        QCOMPARE(FileBytes(SettingsPath()), old);
        // Only the settings file is left in the folder; Hidden makes dot-files count too.
        QCOMPARE(QDir(QFileInfo(SettingsPath()).absolutePath()).entryList(QDir::Files | QDir::Hidden),
                 QStringList{QStringLiteral("com.reravaz.zintra.preferences")});
        // With room again the same settings are written.
        QVERIFY(P::WritePreferences());
        StartWith(FileBytes(SettingsPath()));
        QCOMPARE(P::CustomListNames[3], QStringLiteral("Lista 3 año cambiada"));
    }

    void readOnlySettingsFolder() {
        // WriteNow set OverviewPassed, and no start follows, so it is still set for the write
        // below.
        SetRichSettings();
        const QByteArray old = WriteNow();
        const QString folder = QFileInfo(SettingsPath()).absolutePath();
        P::MainFont = 21;
        QString reason;
        bool written = true;
        {
            TestSupport::ReadOnlyFolder readOnly(folder);
            written = P::WritePreferences(&reason);
        }
        QVERIFY(!written);
        // The folder is named with native separators.
        QCOMPARE(reason, QStringLiteral("The folder %1 cannot be written to.")
                             .arg(QDir::toNativeSeparators(folder)));
        QCOMPARE(FileBytes(SettingsPath()), old);
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden),
                 QStringList{QStringLiteral("com.reravaz.zintra.preferences")});
    }

    void settingsPathIsAFolder() {
        // A folder stands at the path of the settings file.
        QVERIFY(QDir().mkpath(SettingsPath()));
        P::ReadPreferences();
        // A folder is not a settings file, so the start is a first run.
        QVERIFY(P::EnterOptions);
        CheckDefaults();
        P::OverviewPassed = true;
        // The write fails and the folder is left in place.
        QVERIFY(!P::WritePreferences());
        QVERIFY(QFileInfo(SettingsPath()).isDir());
    }

    void failedWrites_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("target is a folder") << QStringLiteral("folder");
        QTest::newRow("parent is a file") << QStringLiteral("parent");
        QTest::newRow("write cut short") << QStringLiteral("short");
    }

    void failedWrites() {
        QFETCH(QString, how);
        const QString folder = QFileInfo(SettingsPath()).absolutePath();
        QString kept;  // the path whose contents must not change
        QByteArray before;
        if (how == QLatin1String("folder")) {
            P::ReadPreferences();
            // The settings path becomes a folder.
            QVERIFY(QDir().mkpath(SettingsPath()));
            QVERIFY(QDir(SettingsPath()).exists());
        } else if (how == QLatin1String("parent")) {
            P::ReadPreferences();
            // The parent of the preferences folder is made, then a file is put where the
            // preferences folder belongs.
            QVERIFY(QDir().mkpath(QFileInfo(folder).absolutePath()));
            QFile f(folder);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("not a folder");
            f.close();
            kept = folder;
        } else {
            SetRichSettings();
            const QByteArray old = WriteNow();
            // The start clears OverviewPassed; it is set again before the write.
            StartWith(old);
            P::MainFont = 21;
            P::CustomListNames[0] = QStringLiteral("Changed");
            kept = SettingsPath();
        }
        // In the folder case nothing is kept to compare.
        if (!kept.isEmpty()) before = FileBytes(kept);

        P::OverviewPassed = true;
        bool written = true;
        if (how == QLatin1String("short")) {
            // No file may grow past 4096 bytes: the write fails midway, as on
            // a full disk. This holds for root too.
            rlimit saved{};
            QCOMPARE(getrlimit(RLIMIT_FSIZE, &saved), 0);
            // Ignoring SIGXFSZ makes a write past the limit fail with an error rather than end the
            // process.
            const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
            rlimit small = saved;
            small.rlim_cur = 4096;
            // The rich settings file is over 25 KB, so the write fails past 4096 bytes.
            QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
            written = P::WritePreferences();
            // Restored right after the write, before any check can return from the test.
            setrlimit(RLIMIT_FSIZE, &saved);
            std::signal(SIGXFSZ, oldHandler);
        } else {
            written = P::WritePreferences();
        }
        QVERIFY(!written);
        if (!kept.isEmpty()) QCOMPARE(FileBytes(kept), before);
        if (how == QLatin1String("short")) {
            // No half-written file is left behind.
            QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden),
                     QStringList{QStringLiteral("com.reravaz.zintra.preferences")});
            // With the limit gone the same changes are written and read back.
            QVERIFY(P::WritePreferences());
            StartWith(FileBytes(SettingsPath()));
            QCOMPARE(P::MainFont, 21);
            QCOMPARE(P::CustomListNames[0], QStringLiteral("Changed"));
        }
    }

    // A length field always matches the bytes after it: texts too long for
    // their field are cut at a character boundary.
    void longTexts_data() {
        QTest::addColumn<QString>("where");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("stored");
        const QString e = QStringLiteral("é");
        const QString smile = QString::fromUcs4(U"\U0001F600");
        const QString eAcute = QStringLiteral("e\u0301");
        // 300 'a' are cut to 255.
        QTest::newRow("list name of 300 letters")
            << "name" << QString(300, QLatin1Char('a')) << QString(255, QLatin1Char('a'));
        // 400 bytes: 127 é make 254, and 128 would make 256.
        QTest::newRow("entry of 200 two-byte letters") << "entry" << e.repeated(200) << e.repeated(127);
        // 1 + 254 = 255 bytes, kept whole.
        QTest::newRow("entry of exactly 255 bytes")
            << "entry" << QStringLiteral("a") + e.repeated(127) << QStringLiteral("a") + e.repeated(127);
        // Four-byte characters: 63 × 4 = 252, and 64 would make 256.
        QTest::newRow("entry of four-byte characters") << "entry" << smile.repeated(70) << smile.repeated(63);
        // e + U+0301 takes 3 bytes, so 85 pairs make 255; they are read back composed as 85 é.
        QTest::newRow("entry of combining accents")
            << "entry" << eAcute.repeated(100)
            << QStringLiteral("é").repeated(85);  // read back composed
        // 40000 bytes: 16383 é make 32766, and 16384 would pass 32767.
        QTest::newRow("player name of 40000 bytes")
            << "player" << e.repeated(20000) << e.repeated(16383);
    }

    void longTexts() {
        QFETCH(QString, where);
        QFETCH(QString, text);
        QFETCH(QString, stored);
        P::ReadPreferences();
        // One named list, so the list is counted and its entries are written.
        P::CustomListNames[0] = QStringLiteral("List");
        P::nCustomLists = 1;
        if (where == QLatin1String("name")) P::CustomListNames[0] = text;
        else if (where == QLatin1String("entry")) P::CustomListStrs[0][3] = text;
        else P::PlayerName[1] = text;
        const QByteArray bytes = WriteNow();

        StartWith(bytes);
        QVERIFY(!P::EnterOptions);
        QCOMPARE(P::nCustomLists, 1);
        auto back = [&where] {
            return where == QLatin1String("name")    ? P::CustomListNames[0]
                   : where == QLatin1String("entry") ? P::CustomListStrs[0][3]
                                                     : P::PlayerName[1];
        };
        QCOMPARE(back(), stored);
        // The next entry is still empty, so the cut text's length matched its bytes.
        QVERIFY(P::CustomListStrs[0][4].isEmpty());
        // The later record's target is in place.
        QCOMPARE(P::PlayerTarget[2], 20);
        // A second round keeps the cut text as it is.
        StartWith(WriteNow());
        QCOMPARE(back(), stored);
    }

    // The cut of a text to its length field.
    void cutText_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("limit");
        QTest::addColumn<QString>("kept");
        const QString e = QStringLiteral("\u00e9");
        const QString smile = QString::fromUcs4(U"\U0001F600");
        const QString ka = QStringLiteral("\u0915");
        const QString kaNukta = QStringLiteral("\u0915\u093c");  // U+0958 composed
        const QString acute = QStringLiteral("\u0301");
        QTest::newRow("ASCII that fits") << QStringLiteral("hello") << 255 << QStringLiteral("hello");
        // ASCII is cut at the byte limit itself.
        QTest::newRow("ASCII") << QString(300, QLatin1Char('a')) << 255 << QString(255, QLatin1Char('a'));
        QTest::newRow("accented Latin") << e.repeated(200) << 255 << e.repeated(127);
        QTest::newRow("exactly the limit") << QStringLiteral("a") + e.repeated(127) << 255
                                           << QStringLiteral("a") + e.repeated(127);
        // 2 + 254 = 256 is one byte over, so one é is dropped: 254.
        QTest::newRow("one byte over") << QStringLiteral("ab") + e.repeated(127) << 255
                                       << QStringLiteral("ab") + e.repeated(126);
        QTest::newRow("emoji") << smile.repeated(70) << 255 << smile.repeated(63);
        // 3 + 80 + 40 × 6 = 323 bytes. 28 pairs give 251, and the lone ka of the 29th, which would
        // fit, is not kept: a letter and its nukta are cut together.
        QTest::newRow("Devanagari and emoji")
            << ka + smile.repeated(20) + kaNukta.repeated(40) << 255
            << ka + smile.repeated(20) + kaNukta.repeated(28);
        // ka 3 + emoji 4 = 7; a second emoji would make 11, past 9.
        QTest::newRow("emoji after Devanagari, small limit")
            << ka + smile.repeated(5) << 9 << ka + smile;
        // 33 pairs of 3 bytes make 99, within 100.
        QTest::newRow("combining sequences") << QStringLiteral("e\u0301").repeated(100) << 100
                                             << QStringLiteral("e\u0301").repeated(33);
        // A single grapheme of 401 bytes is cut inside, at a code point: a + 127 accents = 255.
        QTest::newRow("one grapheme wider than the limit")
            << QStringLiteral("a") + acute.repeated(200) << 255
            << QStringLiteral("a") + acute.repeated(127);
        // The blank is a grapheme of its own, and the rest one of 401 bytes: " a" + 126 accents =
        // 254, and 127 would make 256.
        QTest::newRow("blank before a wide grapheme")
            << QStringLiteral(" a") + acute.repeated(200) << 255
            << QStringLiteral(" a") + acute.repeated(126);
        // A 4-byte character does not fit in 3, so nothing is kept.
        QTest::newRow("character wider than the limit") << smile << 3 << QString();
        // The cut keeps a prefix, so abc after the emoji is never reached.
        QTest::newRow("wide first character") << smile + QStringLiteral("abc") << 3 << QString();
        QTest::newRow("empty") << QString() << 255 << QString();
    }

    void cutText() {
        QFETCH(QString, text);
        QFETCH(int, limit);
        QFETCH(QString, kept);
        // The bytes a field of limit bytes would hold for the text.
        const QByteArray bytes = P::SettingsFile::Utf8Within(text, limit);
        QVERIFY(bytes.size() <= limit);
        QVERIFY(bytes.isValidUtf8());
        // The result is a prefix of the text, both as bytes and as characters.
        QVERIFY(text.toUtf8().startsWith(bytes));
        QVERIFY(text.startsWith(QString::fromUtf8(bytes)));
        QCOMPARE(QString::fromUtf8(bytes), kept);
    }

    // A list name that grows past its field when read in composed form
    // keeps its list, entries and board choice through two restarts.
    void growingListNameKeepsTheList() {
        // 3 + 20 × 4 + 40 × 3 = 203 bytes.
        const QString grows = QStringLiteral("\u0915") + QString::fromUcs4(U"\U0001F600").repeated(20) +
                              QStringLiteral("\u0958").repeated(40);
        QCOMPARE(Utf8Size(grows), 203);
        // Normalised turns each U+0958 into two characters of 3 bytes: 83 + 240 = 323, past the
        // 255 of a name field.
        QCOMPARE(Utf8Size(TextRules::Normalised(grows)), 323);
        P::ReadPreferences();
        P::CustomListNames[0] = grows;
        P::CustomListNames[1] = QStringLiteral("Ropa");
        P::nCustomLists = 2;
        P::CustomListStrs[0][0] = QStringLiteral("n.,cat,el gato,,N");
        P::CustomListStrs[0][7] = QStringLiteral("n.,dog,el perro,,Y");
        P::CustomListStrs[1][0] = QStringLiteral("n.,shoe,el zapato,,N");
        P::BoardCategories[15] = true;
        P::CustomListSelected = true;
        P::CustomListNo = 1;
        QByteArray file = WriteNow();
        // 203 fits the field, so the name is stored as written.
        QCOMPARE(file.at(CurrentOffsets().names), char(203));

        // The first start reads the name in composed form, 323 bytes; the
        // close cuts it to its field; the next two starts find the cut name.
        QString cutName;
        for (int start = 1; start <= 3; ++start) {
            StartWith(file);
            QCOMPARE(P::nCustomLists, 2);
            const QString name = P::CustomListNames[0];
            QVERIFY(!name.isEmpty());
            QVERIFY(TextRules::Normalised(grows).startsWith(name));
            // The first start holds the name in normalised form, 323 bytes; only the next close
            // cuts it.
            if (start == 1) QCOMPARE(Utf8Size(name), 323);
            else QVERIFY(Utf8Size(name) <= 255);
            if (start == 3) QCOMPARE(name, cutName);
            cutName = name;
            QCOMPARE(P::CustomListStrs[0][0], QStringLiteral("n.,cat,el gato,,N"));
            QCOMPARE(P::CustomListStrs[0][7], QStringLiteral("n.,dog,el perro,,Y"));
            QCOMPARE(P::CustomListStrs[1][0], QStringLiteral("n.,shoe,el zapato,,N"));
            QVERIFY(P::BoardCategories[15]);
            QVERIFY(P::CustomListSelected);
            QCOMPARE(P::CustomListNo, 1);
            file = WriteNow();
            const int stored = uchar(file.at(CurrentOffsets().names));
            QVERIFY(stored > 0);
            // From the second start on, the stored length equals the name's bytes, so the name no
            // longer changes.
            if (start > 1) QCOMPARE(stored, Utf8Size(name));
        }
    }

    // Every text at its largest: four player names of 32767 bytes and all 31
    // names and 15531 entries of 255 bytes.
    void largestFileIsReadWhole() {
        P::ReadPreferences();
        for (int slot = 0; slot < 4; ++slot)
            P::PlayerName[slot] = QString(32767, QLatin1Char(char('p' + slot)));
        for (int k = 0; k <= P::MaxCustomList; ++k) {
            P::CustomListNames[k] = QString(255, QLatin1Char(char('A' + k % 26)));
            for (int j = 0; j <= P::MaxCustomEntry; ++j)
                P::CustomListStrs[k][j] = QString(255, QLatin1Char(char('a' + (k + j) % 26)));
        }
        P::nCustomLists = 30;
        P::BoardCategories[44] = true;
        P::CustomListSelected = true;
        P::CustomListNo = 29;
        const QByteArray file = WriteNow();
        // Four player names at 32767 bytes, and 31 names plus 31 × 501 entries at 255 bytes each.
        QCOMPARE(file.size(), FileSizeWithoutTexts + 4 * 32767 + (31 + 31 * 501) * 255);

        StartWith(file);
        QVERIFY(!P::EnterOptions);
        QCOMPARE(P::PlayerName[3], QString(32767, QLatin1Char('s')));
        QCOMPARE(P::nCustomLists, 30);
        QCOMPARE(P::CustomListNo, 29);
        QVERIFY(P::CustomListSelected);
        QVERIFY(P::BoardCategories[44]);
        // (29 + 500) % 26 = 529 - 520 = 9, so the last entry of list 29 is all 'j'.
        QCOMPARE(P::CustomListStrs[29][500], QString(255, QLatin1Char('a' + (29 + 500) % 26)));
        QVERIFY(P::CustomListNames[30].isEmpty());  // slot 30 never holds a list
        QVERIFY(!QFileInfo::exists(SettingsPath() + QStringLiteral(".bad")));
    }

    // Settings files with random texts: read, write, read, write gives the
    // same lists and texts (cut where they outgrew their field) and the
    // same bytes.
    void randomFilesRoundTrip() {
        // A fixed seed, so the same 60 files are made on every run.
        std::mt19937 rng(29u);
        for (int round = 0; round < 60; ++round) {
            const QByteArray file = RandomSettingsFile(rng);
            QVERIFY(!file.isEmpty());
            StartWith(file);
            const QString problem = RoundTripProblem();
            QVERIFY2(problem.isEmpty(), qPrintable(QStringLiteral("round %1: %2").arg(round).arg(problem)));
        }
    }

    // Random damage to valid files: every read ends in a usable state, and
    // the round trip from it is stable.
    void fuzzReader() {
        SetRichSettings();
        // A list name that grows when normalised, and an entry like it, so damaged files hold such
        // texts too.
        P::CustomListNames[2] = QStringLiteral("\u0915\U0001F600\u0958\u0958 \ufb2c");
        P::CustomListStrs[2][0] = QStringLiteral("n.,\u0958\U0001F600,\u00e9,,N");
        // Three counted lists instead of the rich two.
        P::nCustomLists = 3;
        const QByteArray rich = WriteNow();
        const Offsets o = CurrentOffsets();
        // A fixed seed, so a failing round can be run again.
        std::mt19937 rng(20261212u);
        auto draw = [&rng](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };

        for (int round = 0; round < 300; ++round) {
            // One round in three starts from a random file, whose offsets need not match o; the
            // ranges only steer where damage lands.
            QByteArray file = round % 3 == 2 ? RandomSettingsFile(rng) : rich;
            const int mutations = draw(1, 4);
            for (int m = 0; m < mutations && !file.isEmpty(); ++m) {
                const int size = static_cast<int>(file.size());
                // Most damage where the lengths and indexes are.
                const int spot = draw(0, 3);
                // Spot 0 hits the header through the first player record (to learned + 4), spot 1
                // the block byte through 64 bytes of entries, and spots 2 and 3 anywhere. The min
                // with size - 1 keeps each range inside a file that earlier damage shortened.
                const int at = spot == 0   ? draw(0, std::min(size - 1, o.learned + 4))
                               : spot == 1 ? draw(std::min(o.block, size - 1),
                                                  std::min(o.entries + 64, size - 1))
                                           : draw(0, size - 1);
                switch (draw(0, 4)) {
                // Overwrites one byte.
                case 0: file[at] = char(draw(0, 255)); break;
                // Cuts the file at the spot.
                case 1: file.truncate(at); break;
                // Inserts 1 to 8 copies of one byte, which shifts every later field.
                case 2: file.insert(at, QByteArray(draw(1, 8), char(draw(0, 255)))); break;
                // Removes up to 8 bytes, fewer near the end.
                case 3: file.remove(at, draw(1, 8)); break;
                default:
                    // A random two-byte value, only where two bytes remain.
                    if (at + 2 <= size) PutInt16(file, at, draw(-32768, 32767));
                    break;
                }
            }
            StartWith(file);
            QString problem = Inconsistency();
            // The round trip runs only from a state that is in range.
            if (problem.isEmpty()) problem = RoundTripProblem();
            QVERIFY2(problem.isEmpty(),
                     qPrintable(QStringLiteral("round %1: %2").arg(round).arg(problem)));
        }
    }
};

// Builds a main that runs the tests with a QCoreApplication, no GUI.
QTEST_GUILESS_MAIN(TestSettingsFile)
#include "test_settings_file.moc"
