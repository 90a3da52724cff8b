// The settings file: one binary file of fixed item order, no header.
//
//   items 1-17   window frame, text size, selections, filters, puzzle options
//   item 18      BoardCategories(0..14), one byte each
//   item 19      four player records: 16-bit target, 16-bit byte count, UTF-8 name
//   item 20      Words::Learned(0..10000), one byte each
//   item 21      BoardCategories(15..44)
//   item 22      reserved byte, written as 0 and ignored
//   items 23-26  the custom-list block: CustomListSelected, CustomListNo,
//                31 list names and 31 x 501 entries as short texts
//
// 16-bit integers are little-endian two's complement, Booleans one byte (any
// non-zero byte reads as true), short texts a length byte and that many bytes
// of UTF-8.

#include "store/PreferencesFile.h"

#include "store/Preferences.h"
#include "store/SafeWrite.h"
#include "store/TextRules.h"
#include "store/Words.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextBoundaryFinder>
#include <QtEndian>

#include <cstdint>
#include <memory>
#include <vector>

namespace Preferences {

namespace {

constexpr int FirstCustomBoardCategory = Words::FirstCustomCategory;  // 15
constexpr int NameSlots = MaxCustomList + 1;                          // 31
constexpr int EntrySlots = MaxCustomEntry + 1;                        // 501
constexpr int MaxShortTextBytes = 255;
constexpr int MaxPlayerNameBytes = 32767;
// The longest file the layout allows (each player record holds a target, a
// name length and the name); anything after it is never read.
constexpr qint64 MaxFileBytes =
    46 + 4 * (2 + 2 + MaxPlayerNameBytes) + (Words::MaxWord + 1) + 30 + 1 + 1 + 2 +
    qint64(NameSlots) * (1 + MaxShortTextBytes) +
    qint64(NameSlots) * EntrySlots * (1 + MaxShortTextBytes);

// Items 1 to 22 as read, before any of them is taken into the settings.
struct StoredValues {
    int FormHeight = 0, FormWidth = 0, FormTop = 0, FormLeft = 0;
    bool ShowOverview = false;
    int MainFont = 0, XWordIdx = 0, WordGameIdx = 0;
    int SelectedCategory = 0, SelectedSubCategory = 0;
    bool AllSelected = false;
    int Common = 0, Learned = 0, GridSizeIdx = 0, nFreeWords = 0, nSearchWords = 0;
    bool Tobarin = false;
    std::array<bool, Words::MaxCategory + 1> BoardCategories{};
    std::array<int, 4> PlayerTarget{};
    std::array<QString, 4> PlayerName;
    Words::ByWord<bool> LearnedMarks{};
};

// ---------------------------------------------------------------------------
// The values checked after reading, with the ranges their users accept. A
// value outside its range keeps the default that Init gives it.

struct CheckedRange {
    int StoredValues::*stored;
    int* setting;
    int lo;
    int hi;
};

const CheckedRange CheckedRanges[] = {
    {&StoredValues::MainFont, &MainFont, 14, 22},  // 14 up to the largest FontMax
    {&StoredValues::XWordIdx, &XWordIdx, 0, 3},
    {&StoredValues::WordGameIdx, &WordGameIdx, 0, 3},
    {&StoredValues::Common, &Common, 0, 2},
    {&StoredValues::Learned, &Learned, 0, 2},
    {&StoredValues::GridSizeIdx, &GridSizeIdx, 1, 5},
    {&StoredValues::nFreeWords, &nFreeWords, 10, 20},
    {&StoredValues::nSearchWords, &nSearchWords, 10, 25},
};

// A player's target below 0 or above 40 becomes 20.
int CheckedTarget(int target) { return target < 0 || target > 40 ? 20 : target; }

// The list chosen on the custom-list overview: one of the lists, else 0.
int CheckedCustomListNo(int no, int lists) { return no >= 0 && no < lists ? no : 0; }

// A category or sub-category outside these bounds means the file's word
// selection is damaged: both then take their defaults.
bool DamagedSelection(int category, int subCategory) {
    return category < 0 || category > Words::MaxCategory || subCategory < 0 || subCategory > 10;
}

// ---------------------------------------------------------------------------

// The last read could not use the file (cut short, damaged, unreadable): the
// first write keeps a copy of it beside the new one.
bool keepDamagedFile = false;

FrameProvider& frameProvider() {
    static FrameProvider provider;
    return provider;
}

constexpr int MaxDamagedCopies = 99;

QString DamagedCopyPath(const QString& path, int n = 1) {
    return n == 1 ? path + QStringLiteral(".bad") : path + QStringLiteral(".bad.%1").arg(n);
}

// Reads the items in order; the first read past the end (or of a negative
// length) fails it, and every read after a failure yields 0 / false / "" or,
// read into a value, leaves the value as it was.
class ItemReader {
public:
    explicit ItemReader(const QByteArray& data) : data_(data) {}

    bool ok() const { return ok_; }
    // The read failed because the file ended, not on a negative length.
    bool endedEarly() const { return endedEarly_; }
    qsizetype pos() const { return pos_; }
    void seek(qsizetype pos) {
        pos_ = pos;
        ok_ = pos >= 0 && pos <= data_.size();
        endedEarly_ = false;
    }

    void Int16(int& value) {
        if (const char* p = take(2)) value = qFromLittleEndian<qint16>(p);
    }

    void Bool(bool& value) {
        if (const char* p = take(1)) value = *p != 0;
    }

    int Int16() {
        const char* p = take(2);
        return p ? qFromLittleEndian<qint16>(p) : 0;
    }

    bool Bool() {
        const char* p = take(1);
        return p && *p != 0;
    }

    QString ShortText() {
        const char* p = take(1);
        if (!p) return QString();
        return Text(static_cast<unsigned char>(*p));
    }

    QString PlayerName() {
        const int n = Int16();
        if (n < 0) ok_ = false;
        if (!ok_) return QString();
        return Text(n);
    }

private:
    QString Text(int n) {
        const char* p = take(n);
        if (!p || n == 0) return QString();
        return TextRules::Normalised(QString::fromUtf8(p, n));
    }

    const char* take(qsizetype n) {
        if (!ok_ || n < 0 || n > data_.size() - pos_) {
            if (ok_ && n >= 0) endedEarly_ = true;
            ok_ = false;
            return nullptr;
        }
        const char* p = data_.constData() + pos_;
        pos_ += n;
        return p;
    }

    const QByteArray& data_;
    qsizetype pos_ = 0;
    bool ok_ = true;
    bool endedEarly_ = false;
};

class ItemWriter {
public:
    ItemWriter() { data_.reserve(64 * 1024); }

    void Int16(int value) {
        char b[2];
        qToLittleEndian<quint16>(static_cast<quint16>(value & 0xFFFF), b);
        data_.append(b, 2);
    }

    void Bool(bool value) { data_.append(value ? '\1' : '\0'); }

    void ShortText(const QString& text) {
        const QByteArray bytes = SettingsFile::Utf8Within(text, MaxShortTextBytes);
        data_.append(static_cast<char>(static_cast<unsigned char>(bytes.size())));
        data_.append(bytes);
    }

    void PlayerName(const QString& text) {
        const QByteArray bytes = SettingsFile::Utf8Within(text, MaxPlayerNameBytes);
        Int16(static_cast<int>(bytes.size()));
        data_.append(bytes);
    }

    const QByteArray& data() const { return data_; }

private:
    QByteArray data_;
};

// The settings as they stand (Init's defaults when read), as the items that
// a file cut short does not hold whole keep them.
StoredValues SettingsAsStored() {
    StoredValues s;
    s.FormHeight = FormHeight;
    s.FormWidth = FormWidth;
    s.FormTop = FormTop;
    s.FormLeft = FormLeft;
    s.ShowOverview = ShowOverview;
    s.MainFont = MainFont;
    s.XWordIdx = XWordIdx;
    s.WordGameIdx = WordGameIdx;
    s.SelectedCategory = SelectedCategory;
    s.SelectedSubCategory = SelectedSubCategory;
    // AllSelected has no default of Init's: false, as at start.
    s.Common = Common;
    s.Learned = Learned;
    s.GridSizeIdx = GridSizeIdx;
    s.nFreeWords = nFreeWords;
    s.nSearchWords = nSearchWords;
    s.Tobarin = Tobarin;
    s.BoardCategories = BoardCategories;
    s.PlayerTarget = PlayerTarget;
    s.PlayerName = PlayerName;
    s.LearnedMarks = Words::Learned;
    return s;
}

// Items 1 to 18: a fixed run of 46 bytes. An item the file does not hold
// whole keeps its value in `s`; the word selection (items 9 and 10) is one
// item here, since neither means anything without the other.
void ReadFixedItems(ItemReader& in, StoredValues& s) {
    in.Int16(s.FormHeight);
    in.Int16(s.FormWidth);
    in.Int16(s.FormTop);
    in.Int16(s.FormLeft);
    in.Bool(s.ShowOverview);
    in.Int16(s.MainFont);
    in.Int16(s.XWordIdx);
    in.Int16(s.WordGameIdx);
    int category = s.SelectedCategory;
    int subCategory = s.SelectedSubCategory;
    in.Int16(category);
    in.Int16(subCategory);
    if (in.ok()) {
        s.SelectedCategory = category;
        s.SelectedSubCategory = subCategory;
    }
    in.Bool(s.AllSelected);
    in.Int16(s.Common);
    in.Int16(s.Learned);
    in.Int16(s.GridSizeIdx);
    in.Int16(s.nFreeWords);
    in.Int16(s.nSearchWords);
    in.Bool(s.Tobarin);
    for (int c = 0; c < FirstCustomBoardCategory; ++c) in.Bool(s.BoardCategories[c]);
}

// Item 19, the four player records; returns how many, from the first on,
// were read whole.
int ReadPlayers(ItemReader& in, StoredValues& s) {
    for (int slot = 0; slot < 4; ++slot) {
        s.PlayerTarget[slot] = in.Int16();
        s.PlayerName[slot] = in.PlayerName();
        if (!in.ok()) return slot;
    }
    return 4;
}

// Items 20 to 22, as far as the file holds them.
void ReadMarks(ItemReader& in, StoredValues& s) {
    for (bool& mark : s.LearnedMarks) in.Bool(mark);
    for (int c = FirstCustomBoardCategory; c <= Words::MaxCategory; ++c)
        in.Bool(s.BoardCategories[c]);
    in.Bool();  // reserved
}

void ClearCustomLists() {
    for (QString& name : CustomListNames) name.clear();
    for (auto& list : CustomListStrs)
        for (QString& entry : list) entry.clear();
}

// ---------------------------------------------------------------------------
// Finding the damage in a file. The writer writes every learned mark and
// board choice as 0 or 1, and every list entry as five fields (the last one
// "Y" or "N"); a file that breaks these rules, or whose lengths run past its
// end, is damaged, and the reader keeps what lies before the damage.

constexpr qsizetype MarkBytes = Words::MaxWord + 1 + 30;  // items 20 and 21
constexpr qsizetype ListBlockOffset = MarkBytes + 1;      // after the reserved byte
constexpr qsizetype PlayersOffset = 46;

// A list entry as the program writes it: empty, or five fields whose last
// is "Y" or "N".
bool LooksLikeEntry(QByteArrayView entry) {
    if (entry.isEmpty()) return true;
    if (entry.count(',') != 4) return false;
    const QByteArrayView flag = entry.sliced(entry.lastIndexOf(',') + 1);
    return (flag == "Y" || flag == "N") && entry.isValidUtf8();
}

// A list name as the program writes it: no control character, "," or ">".
bool LooksLikeName(QByteArrayView name) {
    for (char c : name)
        if (static_cast<unsigned char>(c) < 0x20 || c == ',' || c == '>') return false;
    return name.isValidUtf8();
}

// The next short text at `at`, moving past it; false when it runs past the end.
bool NextShortText(const QByteArray& data, qsizetype& at, QByteArrayView& text) {
    if (at >= data.size()) return false;
    const qsizetype n = static_cast<unsigned char>(data[at]);
    if (n > data.size() - at - 1) return false;
    text = QByteArrayView(data.constData() + at + 1, n);
    at += 1 + n;
    return true;
}

// The 31 x 501 entries from `at`, as far as they can be read.
struct EntryScan {
    int cutSlot = NameSlots;        // the first slot whose entries run past the end
    int malformedSlot = NameSlots;  // the first slot holding what is not an entry
    bool validUtf8 = true;
    qsizetype end = -1;             // where the entries end, when all were read

    // All read, and either the file ends there or every entry is one.
    bool whole(qsizetype fileSize) const {
        return cutSlot == NameSlots && (end == fileSize || malformedSlot == NameSlots);
    }
    // All read, every one an entry, and the file ends there.
    bool exact(qsizetype fileSize) const {
        return cutSlot == NameSlots && malformedSlot == NameSlots && end == fileSize;
    }
};

EntryScan ScanEntries(const QByteArray& data, qsizetype at, bool stopAtMalformed) {
    EntryScan scan;
    QByteArrayView entry;
    for (int k = 0; k < NameSlots; ++k) {
        for (int j = 0; j < EntrySlots; ++j) {
            if (!NextShortText(data, at, entry)) {
                scan.cutSlot = k;
                return scan;
            }
            if (!entry.isEmpty() && !LooksLikeEntry(entry)) {
                if (scan.malformedSlot == NameSlots) scan.malformedSlot = k;
                if (stopAtMalformed) return scan;
                if (!entry.isValidUtf8()) scan.validUtf8 = false;
            }
        }
    }
    scan.end = at;
    return scan;
}

// The list block at `at`: the two header items and the 31 names.
struct ListBlockHead {
    bool read = false;
    qsizetype entriesAt = 0;
    int firstOddName = NameSlots;  // the first name that no user could have typed
    bool namesValidUtf8 = true;
};

ListBlockHead ScanListBlockHead(const QByteArray& data, qsizetype at) {
    ListBlockHead head;
    at += 3;
    if (at > data.size()) return head;
    QByteArrayView name;
    for (int k = 0; k < NameSlots; ++k) {
        if (!NextShortText(data, at, name)) return head;
        if (head.firstOddName == NameSlots && !LooksLikeName(name)) head.firstOddName = k;
        if (!name.isValidUtf8()) head.namesValidUtf8 = false;
    }
    head.read = true;
    head.entriesAt = at;
    return head;
}

// Where each run of bytes that are all 0 or 1 ends, for the bytes from
// `from` to `to`.
class BooleanRuns {
public:
    BooleanRuns(const QByteArray& data, qsizetype from, qsizetype to)
        : from_(from), runEnd_(std::max<qsizetype>(to - from, 0) + 1) {
        qsizetype next = to;
        runEnd_.back() = to;
        for (qsizetype i = to - 1; i >= from; --i) {
            const char c = data[i];
            if (c != 0 && c != 1) next = i;
            runEnd_[i - from] = next;
        }
    }
    // Every byte of [at, at + n) is 0 or 1; `at` within the range given.
    bool all(qsizetype at, qsizetype n) const { return runEnd_[at - from_] >= at + n; }

private:
    qsizetype from_;
    std::vector<qsizetype> runEnd_;
};

// How many short texts, read one after another from each place, end
// exactly at the end of the file (-1: none do), so that the places from
// which a whole run of texts can start are found without reading them.
class TextChains {
public:
    explicit TextChains(const QByteArray& data) : steps_(data.size() + 1, -1) {
        const qsizetype size = data.size();
        steps_[size] = 0;
        for (qsizetype i = size - 1; i >= 0; --i) {
            const qsizetype next = i + 1 + static_cast<unsigned char>(data[i]);
            if (next <= size && steps_[next] >= 0) steps_[i] = steps_[next] + 1;
        }
    }
    int textsToEnd(qsizetype at) const {
        return at >= 0 && at < qsizetype(steps_.size()) ? steps_[at] : -1;
    }

private:
    std::vector<int> steps_;
};

constexpr int EntryTexts = NameSlots * EntrySlots;

// The marks at `at` as the writer leaves them: all there, each 0 or 1.
bool MarksLookWhole(const QByteArray& data, qsizetype at) {
    if (at < 0 || at + MarkBytes > data.size()) return false;
    for (qsizetype i = at; i < at + MarkBytes; ++i)
        if (data[i] != 0 && data[i] != 1) return false;
    return true;
}

// Player names that someone could have typed: no control character, no
// byte that was not UTF-8.
bool PlayerNamesLookWhole(const StoredValues& s) {
    for (const QString& name : s.PlayerName)
        for (QChar c : name)
            if (c.unicode() < 0x20 || c == QChar::ReplacementCharacter) return false;
    return true;
}

// The list block at `blockAt` reads to the very end of the file: every
// length within it, and the last entry ending where the file does.
bool ListBlockReadsToEnd(const QByteArray& data, qsizetype blockAt) {
    const ListBlockHead head = ScanListBlockHead(data, blockAt);
    if (!head.read) return false;
    const EntryScan scan = ScanEntries(data, head.entriesAt, false);
    return scan.cutSlot == NameSlots && scan.end == data.size();
}

// Where the learned marks start when the player records before them are
// damaged: the one place after which the marks and the whole list block
// read exactly to the end of the file. -1 when there is none.
qsizetype FindMarksAfterDamagedPlayers(const QByteArray& data, const TextChains& chains,
                                       qsizetype notAt) {
    const qsizetype first = PlayersOffset + 4 * 4;
    const qsizetype last =
        std::min<qsizetype>(PlayersOffset + 4 * (4 + MaxPlayerNameBytes), data.size() - ListBlockOffset);
    if (last < first) return -1;
    const BooleanRuns runs(data, first, last + MarkBytes);
    for (qsizetype at = first; at <= last; ++at) {
        if (at == notAt || !runs.all(at, MarkBytes) ||
            chains.textsToEnd(at + ListBlockOffset + 3) != NameSlots + EntryTexts)
            continue;
        const ListBlockHead head = ScanListBlockHead(data, at + ListBlockOffset);
        if (head.read && ScanEntries(data, head.entriesAt, true).exact(data.size())) return at;
    }
    return -1;
}

// Where the entries start when a name before them is damaged: the one place
// from which every entry reads exactly to the end of the file. -1 when there
// is none.
qsizetype FindEntriesAfterDamagedNames(const QByteArray& data, qsizetype blockAt,
                                       qsizetype notAt) {
    const TextChains chains(data);
    const qsizetype first = blockAt + 3 + NameSlots;
    const qsizetype last = std::min<qsizetype>(blockAt + 3 + NameSlots * (1 + MaxShortTextBytes),
                                               data.size());
    for (qsizetype at = first; at <= last; ++at)
        if (at != notAt && chains.textsToEnd(at) == EntryTexts &&
            ScanEntries(data, at, true).exact(data.size()))
            return at;
    return -1;
}

// Items 23 to 26 at `blockAt`, straight into the settings: every list read
// whole before any damage is kept. False when the block is damaged.
bool ReadCustomListBlock(const QByteArray& data, qsizetype blockAt) {
    ClearCustomLists();
    CustomListSelected = false;
    CustomListNo = 0;
    nCustomLists = 0;
    if (blockAt + 3 > data.size()) return false;
    ItemReader in(data);
    in.seek(blockAt);
    CustomListSelected = in.Bool();
    CustomListNo = in.Int16();

    const ListBlockHead head = ScanListBlockHead(data, blockAt);
    if (!head.read) {
        CustomListSelected = false;
        CustomListNo = 0;
        return false;
    }
    const EntryScan scan = ScanEntries(data, head.entriesAt, false);
    bool whole = scan.whole(data.size());
    int keptSlots = NameSlots;
    qsizetype entriesAt = head.entriesAt;
    if (!whole) {
        keptSlots = std::min(scan.cutSlot, scan.malformedSlot);
        if (head.firstOddName < NameSlots) {
            // A damaged name length moves every entry: find where they start.
            const qsizetype found =
                FindEntriesAfterDamagedNames(data, blockAt, head.entriesAt);
            if (found >= 0) {
                entriesAt = found;
                keptSlots = head.firstOddName;
            } else {
                keptSlots = std::min(keptSlots, head.firstOddName);
            }
        }
    }

    for (int k = 0; k < keptSlots; ++k) CustomListNames[k] = in.ShortText();
    in.seek(entriesAt);
    for (int k = 0; k < keptSlots; ++k)
        for (QString& entry : CustomListStrs[k]) entry = in.ShortText();
    Q_ASSERT(in.ok());

    // The lists are kept together from slot 0 upward: they end at the first
    // blank name, and no more than MaxCustomLists exist. Slot 30 can never
    // hold a list (categories 15 to 44), so a name there is dropped.
    while (nCustomLists < MaxCustomLists &&
           !TextRules::TrimBlanks(CustomListNames[nCustomLists]).isEmpty())
        ++nCustomLists;
    CustomListNames[MaxCustomList].clear();
    for (QString& entry : CustomListStrs[MaxCustomList]) entry.clear();
    CustomListNo = CheckedCustomListNo(CustomListNo, nCustomLists);
    return whole && scan.validUtf8 && head.namesValidUtf8;
}

// Takes the values read into the settings; Init has already put every value
// it sets to its default. The player slots from `wholePlayers` on, damaged
// or cut, keep their defaults.
void TakeMainItems(const StoredValues& s, int wholePlayers) {
    FormHeight = s.FormHeight;
    FormWidth = s.FormWidth;
    FormTop = s.FormTop;
    FormLeft = s.FormLeft;
    ShowOverview = s.ShowOverview;
    // A damaged word selection keeps Init's, and only it.
    if (!DamagedSelection(s.SelectedCategory, s.SelectedSubCategory)) {
        SelectedCategory = s.SelectedCategory;
        SelectedSubCategory = s.SelectedSubCategory;
    }
    Tobarin = s.Tobarin;
    for (const CheckedRange& r : CheckedRanges) {
        const int value = s.*(r.stored);
        if (value >= r.lo && value <= r.hi) *r.setting = value;
    }
    BoardCategories = s.BoardCategories;
    for (int slot = 0; slot < wholePlayers; ++slot) {
        PlayerTarget[slot] = CheckedTarget(s.PlayerTarget[slot]);
        PlayerName[slot] = s.PlayerName[slot];
    }
    Words::Learned = s.LearnedMarks;
}

void UseDefaultsAsForFirstRun() {
    EnterOptions = true;
    Init();
}

QByteArray SettingsBytes() {
    ItemWriter out;
    out.Int16(FormHeight);
    out.Int16(FormWidth);
    out.Int16(FormTop);
    out.Int16(FormLeft);
    out.Bool(ShowOverview);
    out.Int16(MainFont);
    out.Int16(XWordIdx);
    out.Int16(WordGameIdx);
    out.Int16(SelectedCategory);
    out.Int16(SelectedSubCategory);
    out.Bool(AllSelected);
    out.Int16(Common);
    out.Int16(Learned);
    out.Int16(GridSizeIdx);
    out.Int16(nFreeWords);
    out.Int16(nSearchWords);
    out.Bool(Tobarin);
    for (int c = 0; c < FirstCustomBoardCategory; ++c) out.Bool(BoardCategories[c]);
    for (int slot = 0; slot < 4; ++slot) {
        out.Int16(PlayerTarget[slot]);
        out.PlayerName(PlayerName[slot]);
    }
    for (bool mark : Words::Learned) out.Bool(mark);
    for (int c = FirstCustomBoardCategory; c <= Words::MaxCategory; ++c)
        out.Bool(BoardCategories[c]);
    out.Bool(false);  // reserved
    out.Bool(CustomListSelected);
    out.Int16(CustomListNo);
    for (const QString& name : CustomListNames) out.ShortText(name);
    for (const auto& list : CustomListStrs)
        for (const QString& entry : list) out.ShortText(entry);
    return out.data();
}

// Copies the damaged file beside the one about to replace it, never over an
// earlier copy: ".bad", then ".bad.2", ".bad.3" and so on. False when the
// copy could not be made (the damaged file is then left alone).
bool KeepDamagedCopy(const QString& path) {
    if (!QFileInfo(path).isFile()) return !QFileInfo::exists(path);
    for (int n = 1; n <= MaxDamagedCopies; ++n) {
        const QString copyPath = DamagedCopyPath(path, n);
        if (!QFileInfo::exists(copyPath)) return QFile::copy(path, copyPath);
    }
    return true;  // the earliest copies are kept
}

}  // namespace

namespace SettingsFile {

void ResetState() { keepDamagedFile = false; }

QString HomeFolderOf(const QString& path) {
    return QFileInfo(QFileInfo(QFileInfo(path).absolutePath()).absolutePath()).absolutePath();
}

bool MakeSettingsFolders(const QString& path, QString* reason) {
    const QString preferences = QFileInfo(path).absolutePath();
    const QString home = HomeFolderOf(path);
    if (!QFileInfo(home).isDir()) {
        if (reason)
            *reason = QStringLiteral("The home folder %1 does not exist.")
                          .arg(QDir::toNativeSeparators(home));
        return false;
    }
    if (QDir(home).mkpath(QDir(home).relativeFilePath(preferences))) return true;
    if (reason) {
        // The last folder on the way that exists could not take the next.
        QString existing = preferences;
        while (!QFileInfo::exists(existing)) existing = QFileInfo(existing).absolutePath();
        *reason = QFileInfo(existing).isDir()
                      ? SafeWrite::NotWritableReason(existing)
                      : QStringLiteral("The folder %1 cannot be made.")
                            .arg(QDir::toNativeSeparators(preferences));
    }
    return false;
}

QByteArray Utf8Within(const QString& text, int maxBytes) {
    QByteArray bytes = text.toUtf8();
    if (bytes.size() <= maxBytes) return bytes;

    // The longest run of whole code points whose bytes fit. A surrogate pair
    // is one code point of four bytes; a lone surrogate is encoded on its own.
    const QStringView view(text);
    qsizetype codePointCut = 0;
    qsizetype used = 0;
    for (qsizetype at = 0; at < view.size();) {
        const qsizetype width =
            view[at].isHighSurrogate() && at + 1 < view.size() && view[at + 1].isLowSurrogate() ? 2
                                                                                               : 1;
        used += view.mid(at, width).toUtf8().size();
        if (used > maxBytes) break;
        at += width;
        codePointCut = at;
    }

    // The last grapheme boundary within that run; the finder may report
    // boundaries inside a surrogate pair, which are skipped.
    qsizetype graphemeCut = 0;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    for (qsizetype at = finder.toNextBoundary(); at != -1 && at <= codePointCut;
         at = finder.toNextBoundary()) {
        if (at > 0 && at < view.size() && view[at].isLowSurrogate() &&
            view[at - 1].isHighSurrogate())
            continue;
        graphemeCut = at;
    }

    // A cut that leaves nothing but blanks would make a named list nameless.
    qsizetype cut = codePointCut;
    if (graphemeCut > 0 && !TextRules::TrimBlanks(text.left(graphemeCut)).isEmpty())
        cut = graphemeCut;

    bytes = text.left(cut).toUtf8();
    Q_ASSERT(bytes.size() <= maxBytes);
    return bytes;
}

}  // namespace SettingsFile


void SetFrameProvider(FrameProvider provider) { frameProvider() = std::move(provider); }

void ReadPreferences() {
    keepDamagedFile = false;
    const QString path = PreferencesPath();
    if (path.isEmpty() || !QFileInfo::exists(path)) {
        UseDefaultsAsForFirstRun();
        return;
    }

    QByteArray data;
    QFile file(path);
    bool readable = file.open(QIODevice::ReadOnly);
    if (readable) {
        data = file.read(MaxFileBytes);
        readable = file.error() == QFileDevice::NoError;
        file.close();
    }

    // Every item the file does not hold whole keeps its default.
    Init();
    auto stored = std::make_unique<StoredValues>(SettingsAsStored());
    ItemReader in(data);
    if (readable) ReadFixedItems(in, *stored);
    const bool fixedWhole = readable && in.ok();
    if (!readable || in.pos() == 0) {
        // Nothing of it could be read.
        keepDamagedFile = true;
        UseDefaultsAsForFirstRun();
        return;
    }

    // The player records hold the only lengths before the lists. A file that
    // reads straight through (every record within it, the marks after them
    // as the writer writes them, the list block ending where the file does)
    // is taken as it reads, whatever the names hold. Otherwise, when the
    // names or the marks are not what the writer writes, either the records
    // are damaged (the marks and lists are then found after them) or the
    // marks themselves are.
    int wholePlayers = fixedWhole ? ReadPlayers(in, *stored) : 0;
    qsizetype marksAt = wholePlayers == 4 ? in.pos() : -1;
    const bool straight =
        wholePlayers == 4 && MarksLookWhole(data, marksAt) &&
        (PlayerNamesLookWhole(*stored) || ListBlockReadsToEnd(data, marksAt + ListBlockOffset));
    if (fixedWhole && !straight) {
        const qsizetype found = FindMarksAfterDamagedPlayers(data, TextChains(data), marksAt);
        if (found >= 0) {
            marksAt = found;
            wholePlayers = 0;
            keepDamagedFile = true;
        } else if (wholePlayers == 4 && !MarksLookWhole(data, marksAt)) {
            keepDamagedFile = true;
        }
    }
    if (marksAt < 0 && !in.endedEarly()) {
        // A record that no length can get past (a negative one): nothing of
        // the file can be trusted.
        keepDamagedFile = true;
        UseDefaultsAsForFirstRun();
        return;
    }

    // A file that ends early keeps what was read whole before its end: the
    // fixed items, the whole player records, the marks it still holds.
    if (marksAt >= 0) {
        in.seek(marksAt);
        ReadMarks(in, *stored);
    }
    const qsizetype blockAt = marksAt >= 0 ? marksAt + ListBlockOffset : data.size();
    if (blockAt > data.size()) keepDamagedFile = true;

    EnterOptions = false;
    if (!ReadCustomListBlock(data, blockAt)) keepDamagedFile = true;

    TakeMainItems(*stored, wholePlayers);
    if (DamagedSelection(stored->SelectedCategory, stored->SelectedSubCategory))
        keepDamagedFile = true;
    AllSelected = stored->AllSelected;
    // A choice of custom lists of which none survived the damage.
    if (keepDamagedFile && CustomListSelected &&
        (nCustomLists == 0 || SelectedCategory - FirstCustomBoardCategory >= nCustomLists))
        CustomListSelected = false;

    ClearBoardChoicesWithoutList();
}

void ClearBoardChoicesWithoutList() {
    for (int c = FirstCustomBoardCategory; c <= Words::MaxCategory; ++c) {
        const int k = c - FirstCustomBoardCategory;
        if (nCustomLists < k + 1 || TextRules::TrimBlanks(CustomListNames[k]).isEmpty())
            BoardCategories[c] = false;
    }
}

bool WritePreferences(QString* reason) {
    if (!OverviewPassed) return true;
    const QString path = PreferencesPath();
    auto fail = [reason](const QString& why) {
        if (reason) *reason = why;
        return false;
    };
    if (path.isEmpty()) return fail(QStringLiteral("There is no home folder."));
    QString problem;
    if (!SettingsFile::MakeSettingsFolders(path, &problem)) return fail(problem);

    if (keepDamagedFile) {
        if (!KeepDamagedCopy(path))
            return fail(QStringLiteral("A copy of the damaged settings file could not be kept "
                                       "in %1.")
                            .arg(QDir::toNativeSeparators(QFileInfo(path).absolutePath())));
        keepDamagedFile = false;
    }

    if (frameProvider()) {
        const QRect frame = frameProvider()();
        FormHeight = frame.height();
        FormWidth = frame.width();
        FormTop = frame.top();
        FormLeft = frame.left();
    }

    return SafeWrite::WriteWhole(path, SettingsBytes(), reason);
}

}  // namespace Preferences
