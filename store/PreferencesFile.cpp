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
#include "store/TextRules.h"
#include "store/Words.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTextBoundaryFinder>
#include <QtEndian>

#include <cstdint>
#include <memory>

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
// selection is damaged: every value Init sets then takes its default.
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

QString DamagedCopyPath(const QString& path) { return path + QStringLiteral(".bad"); }

// Reads the items in order; the first read past the end (or of a negative
// length) fails it, and every read after a failure yields 0 / false / "".
class ItemReader {
public:
    explicit ItemReader(const QByteArray& data) : data_(data) {}

    bool ok() const { return ok_; }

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

// Items 1 to 22.
void ReadMainItems(ItemReader& in, StoredValues& s) {
    s.FormHeight = in.Int16();
    s.FormWidth = in.Int16();
    s.FormTop = in.Int16();
    s.FormLeft = in.Int16();
    s.ShowOverview = in.Bool();
    s.MainFont = in.Int16();
    s.XWordIdx = in.Int16();
    s.WordGameIdx = in.Int16();
    s.SelectedCategory = in.Int16();
    s.SelectedSubCategory = in.Int16();
    s.AllSelected = in.Bool();
    s.Common = in.Int16();
    s.Learned = in.Int16();
    s.GridSizeIdx = in.Int16();
    s.nFreeWords = in.Int16();
    s.nSearchWords = in.Int16();
    s.Tobarin = in.Bool();
    for (int c = 0; c < FirstCustomBoardCategory; ++c) s.BoardCategories[c] = in.Bool();
    for (int slot = 0; slot < 4; ++slot) {
        s.PlayerTarget[slot] = in.Int16();
        s.PlayerName[slot] = in.PlayerName();
    }
    for (bool& mark : s.LearnedMarks) mark = in.Bool();
    for (int c = FirstCustomBoardCategory; c <= Words::MaxCategory; ++c)
        s.BoardCategories[c] = in.Bool();
    in.Bool();  // reserved
}

void ClearCustomLists() {
    for (QString& name : CustomListNames) name.clear();
    for (auto& list : CustomListStrs)
        for (QString& entry : list) entry.clear();
}

// Items 23 to 26, straight into the settings; false when the block failed,
// which leaves no list at all.
bool ReadCustomListBlock(ItemReader& in) {
    CustomListSelected = in.Bool();
    CustomListNo = in.Int16();
    for (QString& name : CustomListNames) name = in.ShortText();
    for (auto& list : CustomListStrs)
        for (QString& entry : list) entry = in.ShortText();
    if (!in.ok()) {
        ClearCustomLists();
        CustomListSelected = false;
        CustomListNo = 0;
        nCustomLists = 0;
        return false;
    }
    // The lists are kept together from slot 0 upward: they end at the first
    // blank name, and no more than MaxCustomLists exist. Slot 30 can never
    // hold a list (categories 15 to 44), so a name there is dropped.
    nCustomLists = 0;
    while (nCustomLists < MaxCustomLists &&
           !TextRules::TrimBlanks(CustomListNames[nCustomLists]).isEmpty())
        ++nCustomLists;
    CustomListNames[MaxCustomList].clear();
    for (QString& entry : CustomListStrs[MaxCustomList]) entry.clear();
    CustomListNo = CheckedCustomListNo(CustomListNo, nCustomLists);
    return true;
}

// Takes the values read into the settings; Init has already put every value
// it sets to its default.
void TakeMainItems(const StoredValues& s) {
    FormHeight = s.FormHeight;
    FormWidth = s.FormWidth;
    FormTop = s.FormTop;
    FormLeft = s.FormLeft;
    ShowOverview = s.ShowOverview;
    SelectedCategory = s.SelectedCategory;
    SelectedSubCategory = s.SelectedSubCategory;
    Tobarin = s.Tobarin;
    for (const CheckedRange& r : CheckedRanges) {
        const int value = s.*(r.stored);
        if (value >= r.lo && value <= r.hi) *r.setting = value;
    }
    BoardCategories = s.BoardCategories;
    for (int slot = 0; slot < 4; ++slot) {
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

// Copies the damaged file beside the one about to replace it; false when the
// copy could not be made (the damaged file is then left alone).
bool KeepDamagedCopy(const QString& path) {
    if (!QFileInfo(path).isFile()) return !QFileInfo::exists(path);
    const QString copyPath = DamagedCopyPath(path);
    if (QFileInfo::exists(copyPath) && !QFile::remove(copyPath)) return false;
    return QFile::copy(path, copyPath);
}

// Makes "library" and "preferences" inside the home folder where they are
// missing; false when the home folder itself does not exist (it is never
// made) or a folder could not be made.
bool MakeSettingsFolders(const QString& path) {
    const QString preferences = QFileInfo(path).absolutePath();
    const QString library = QFileInfo(preferences).absolutePath();
    const QString home = QFileInfo(library).absolutePath();
    if (!QFileInfo(home).isDir()) return false;
    return QDir(home).mkpath(QDir(home).relativeFilePath(preferences));
}

}  // namespace

namespace SettingsFile {

void ResetState() { keepDamagedFile = false; }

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

    ItemReader in(data);
    auto stored = std::make_unique<StoredValues>();
    if (readable) ReadMainItems(in, *stored);
    if (!readable || !in.ok()) {
        // Nothing of a file that breaks off before its lists can be trusted.
        keepDamagedFile = true;
        UseDefaultsAsForFirstRun();
        return;
    }

    EnterOptions = false;
    if (!ReadCustomListBlock(in)) keepDamagedFile = true;

    Init();
    if (!DamagedSelection(stored->SelectedCategory, stored->SelectedSubCategory))
        TakeMainItems(*stored);
    AllSelected = stored->AllSelected;

    ClearBoardChoicesWithoutList();
}

void ClearBoardChoicesWithoutList() {
    for (int c = FirstCustomBoardCategory; c <= Words::MaxCategory; ++c) {
        const int k = c - FirstCustomBoardCategory;
        if (nCustomLists < k + 1 || TextRules::TrimBlanks(CustomListNames[k]).isEmpty())
            BoardCategories[c] = false;
    }
}

bool WritePreferences() {
    if (!OverviewPassed) return true;
    const QString path = PreferencesPath();
    if (path.isEmpty() || !MakeSettingsFolders(path)) return false;

    if (keepDamagedFile) {
        if (!KeepDamagedCopy(path)) return false;
        keepDamagedFile = false;
    }

    if (frameProvider()) {
        const QRect frame = frameProvider()();
        FormHeight = frame.height();
        FormWidth = frame.width();
        FormTop = frame.top();
        FormLeft = frame.left();
    }

    const QByteArray bytes = SettingsBytes();
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    // Without a commit the temporary file is discarded and the old one stays.
    if (file.write(bytes) != bytes.size()) return false;
    return file.commit();
}

}  // namespace Preferences
