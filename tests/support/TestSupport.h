#pragma once
// What every test shares: one reset of all four modules and of the seams, a
// recording message box, and the real main window on a temporary home
// folder for end-to-end tests of the pages.

#include "shell/wndMain.h"
#include "store/Preferences.h"

#include <QList>
#include <QSize>
#include <QString>
#include <QTemporaryDir>
#include <QtGlobal>
#include <memory>

namespace TestSupport {

enum class Vocabulary {
    BuiltIn,  // the 90 built-in words, as at program start
    Empty,    // no word at all, for fixtures that add their own
};

// Every module (words, settings, question data, puzzle data) back to its
// start state, the random numbers seeded with 5489, the print dialog
// answering "cancelled", the file dialogs answering "cancelled".
void ResetAll(Vocabulary vocabulary = Vocabulary::BuiltIn);

struct Message {
    QString text;
    QString explanation;
    bool showCancel = false;

    bool operator==(const Message&) const = default;
};

// A message as QCOMPARE shows it when two message lists differ.
inline char* toString(const Message& m) {
    const QString text = QStringLiteral("\"%1\", \"%2\", %3")
                             .arg(m.text, m.explanation,
                                  m.showCancel ? QStringLiteral("Cancel") : QStringLiteral("no Cancel"));
    return qstrdup(text.toUtf8().constData());
}

// One message and nothing else: QCOMPARE(log_.shown, OnlyMessage(...)).
inline QList<Message> OnlyMessage(const QString& text, const QString& explanation = {},
                                  bool showCancel = false) {
    return {{text, explanation, showCancel}};
}

// Installs itself as the message box; answers O.K. unless told otherwise.
struct MessageLog {
    QList<Message> shown;
    QList<bool> answers;  // taken in order; O.K. once they run out

    void install() {
        Preferences::SetMessageHandler([this](const QString& m, const QString& e, bool cancel) {
            shown.append({m, e, cancel});
            return answers.isEmpty() ? true : answers.takeFirst();
        });
    }
    void clear() {
        shown.clear();
        answers.clear();
    }
};

// The path of a fixture file in tests/support/fixtures.
QString FixturePath(const QString& name);

// Reads custom lists from a fixture file into the settings: a line "# name"
// starts a list, every other non-empty line is one entry
// "english,type,spanish,additional,learned". False when the file cannot be
// read or holds more lists or entries than the settings keep.
bool LoadCustomLists(const QString& path);

struct WindowOptions {
    quint32 seed = 1;       // RndNum's seed once the window is open
    QString customLists;    // a fixture file name; "" for the built-in words only
    QSize size{1000, 678};  // the window's content size
    int mainFont = 16;      // text size of the pages
    PageFactory pages{};    // the window's pages; empty for the program's own
};

// The program's main window, opened as the program opens it: settings read
// from a settings file on a temporary home folder, shown, activated, past
// the overview, on the word-list screen. The message box records into `log`
// (answering O.K. unless scripted).
class TestWindow {
public:
    explicit TestWindow(const WindowOptions& options = {});
    ~TestWindow();
    TestWindow(const TestWindow&) = delete;
    TestWindow& operator=(const TestWindow&) = delete;

    // False when the home folder, the settings file or the window failed.
    bool ok() const { return ok_; }
    wndMain& main() { return *window_; }
    wndMain* operator->() { return window_.get(); }
    template <typename P>
    P* page() {
        return window_->page<P>();
    }
    QString home() const { return home_.path(); }

    // A left click in the middle of top button `index`, as the user does it.
    void clickTopButton(int index);

    MessageLog log;

private:
    QTemporaryDir home_;
    std::unique_ptr<wndMain> window_;
    bool ok_ = false;
};

}  // namespace TestSupport
