#pragma once
// A small word table for the selection and board tests, a message box that
// records what it was asked and answers as scripted, and the set-up every
// generation test class shares.

#include "TestSupport.h"
#include "generation/TestData.h"
#include "generation/XWords.h"
#include "store/Preferences.h"
#include "store/Words.h"

#include <QList>
#include <QMetaType>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QtGlobal>

namespace SelectionFixture {

using TestSupport::Message;
using TestSupport::MessageLog;
using TestSupport::OnlyMessage;
using TestSupport::toString;

// What the generation test classes share; a test class derives from it
// beside QObject. HOME points at a temporary folder, so no test reads or
// writes the real one, and log_ records the message box.
class TestSession {
protected:
    QTemporaryDir home_;
    MessageLog log_;

    // For initTestCase: QVERIFY(StartSession()); false when the temporary
    // folder could not be made.
    bool StartSession() {
        if (!home_.isValid()) return false;
        qputenv("HOME", home_.path().toUtf8());
        log_.install();
        return true;
    }
    // For cleanupTestCase.
    static void EndSession() { Preferences::SetMessageHandler({}); }
};

// Every module back to its start state, with an empty word table and both
// filters at "all".
inline void ResetAll() {
    TestSupport::ResetAll(TestSupport::Vocabulary::Empty);
    Preferences::Common = 2;
    Preferences::Learned = 2;
}

// Appends a built-in word of category `category` and sub-category `sub`
// (both from 0); returns its word number.
inline int AddWord(const QString& spanish, int category, int sub, bool common, bool learned,
                   const QString& english = QStringLiteral("word")) {
    const int w = Words::nWords;
    Words::AddWord(QStringLiteral("D,,M,%1,%2,,,%3,%4,%5,1")
                       .arg(english, spanish)
                       .arg(category + 1)
                       .arg(sub + 1)
                       .arg(common ? 0 : 1));
    Words::Learned[w] = learned;
    Words::nFixedWords = Words::nWords;
    return w;
}

// Appends `count` distinct words "<stem>a", "<stem>b", ... of one kind.
inline void AddWords(int count, const QString& stem, int category, int sub, bool common,
                     bool learned) {
    for (int k = 0; k < count; ++k)
        AddWord(stem + QChar('a' + k % 26) + QString(k / 26, QLatin1Char('z')), category, sub, common,
                learned);
}

// Makes custom list 0, "Mine", of `entries` ("english,type,spanish,,learned");
// its words follow the built-in ones, in category 15.
inline void AddCustomList(const QStringList& entries) {
    Preferences::CustomListNames[0] = QStringLiteral("Mine");
    for (int k = 0; k < entries.size(); ++k) Preferences::CustomListStrs[0][k] = entries[k];
    Preferences::nCustomLists = 1;
    Words::InitCustom();
}

// Sets up the selection of one fixed category: `sub` -1 for the whole category.
inline void SelectCategory(int category, int sub) {
    Preferences::CustomListSelected = false;
    Preferences::SelectedCategory = category;
    Preferences::AllSelected = sub < 0;
    Preferences::SelectedSubCategory = sub < 0 ? Words::nSubCategories[category] : sub;
}

// The word numbers marked in Words::InThis.
inline QList<int> Marked() {
    QList<int> marked;
    for (int i = 0; i < Words::nWords; ++i)
        if (Words::InThis[i]) marked.append(i);
    return marked;
}

// Activities as the tests name them.
enum Activity { Test, FreeFormat, Standard, SearchForward, SearchAll, Scrambled, Match, Codewords, SelectLetters };

inline void SetActivity(Activity a) {
    TestData::WordTests = a == Test;
    TestData::Crosswords = a >= FreeFormat && a <= SearchAll;
    TestData::WordGames = a >= Scrambled;
    TestData::BoardGame = false;
    TestData::PuzzleType = TestData::Crosswords ? a - FreeFormat : 0;
    TestData::WordSearch = a == SearchForward || a == SearchAll;
    TestData::WordGame = TestData::WordGames ? a - Scrambled : 0;
}

}  // namespace SelectionFixture

Q_DECLARE_METATYPE(SelectionFixture::Activity)
