/*
 * Resets the program's global modules between tests and opens the real main window the way the
 * program starts. TestWindow writes a settings file into a temporary HOME, wipes the in-memory
 * settings and lets the window read them back. It then waits until start-up has finished. ok_ is
 * set only at the very end, so every failed step leaves it false.
 */
#include "TestSupport.h"

#include "generation/TestData.h"
#include "generation/XWords.h"
#include "screens/Pages.h"
#include "screens/options_help/wndHints.h"
#include "shell/Canvas.h"
#include "shell/FileDialogs.h"
#include "shell/Printing.h"
#include "store/Words.h"

#include <QFile>
#include <QTest>
#include <QTextStream>

namespace TestSupport {

void ResetAll(Vocabulary vocabulary) {
    Preferences::ResetForTest();
    TestData::ResetForTest();
    XWords::ResetForTest();
    Words::InitCategories();
    if (vocabulary == Vocabulary::BuiltIn) {
        Words::InitWords();
        Words::InitCustom();
    } else {
        // Only Empty reaches here. The counts are zeroed but the word arrays keep their contents;
        // the learned flags are cleared just below.
        Words::nWords = 0;
        Words::nFixedWords = 0;
    }
    Words::InThis.fill(false);
    if (vocabulary == Vocabulary::Empty) Words::Learned.fill(false);
    Printing::SetHandler(Printing::CancelledHandler());
    FileDialogs::SetHandler({});
}

QString FixturePath(const QString& name) {
    return QStringLiteral(ZINTRA_SOURCE_DIR "/tests/support/fixtures/") + name;
}

bool LoadCustomLists(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return false;
    QTextStream in(&file);
    // list stays -1 until the first "# " heading, so an entry before any heading fails. For
    // example, "# Food", "apple,...", "", "# Drinks", "water,..." gives two lists with one entry
    // each and nCustomLists 2.
    int list = -1;
    int entry = 0;
    while (!in.atEnd()) {
        const QString line = in.readLine();
        if (line.trimmed().isEmpty()) continue;
        if (line.startsWith(QLatin1String("# "))) {
            if (++list >= Preferences::MaxCustomLists) return false;
            Preferences::CustomListNames[list] = line.mid(2);
            entry = 0;
            continue;
        }
        // A failing file may already have stored names and entries, but nCustomLists is set only
        // after the whole file is read.
        if (list < 0 || entry > Preferences::MaxCustomEntry) return false;
        Preferences::CustomListStrs[list][entry++] = line;
    }
    Preferences::nCustomLists = list + 1;
    return true;
}

TestWindow::TestWindow(const WindowOptions& options) {
    if (!home_.isValid()) return;
    // HOME points at the temporary folder before any settings are read or written.
    qputenv("HOME", home_.path().toUtf8());
    ResetAll(Vocabulary::BuiltIn);
    log.install();
    Preferences::SetScreenAreaProvider([] { return QRect(0, 0, 1280, 1024); });

    // The settings the program finds at start: those of a user who has
    // passed the overview before, with the window size and lists asked for.
    Preferences::Init();
    Preferences::ShowOverview = false;
    Preferences::OverviewPassed = true;
    Preferences::FormWidth = options.size.width();
    Preferences::FormHeight = options.size.height();
    Preferences::FormLeft = 40;
    Preferences::FormTop = 40;
    Preferences::MainFont = options.mainFont;
    if (!options.customLists.isEmpty() && !LoadCustomLists(FixturePath(options.customLists)))
        return;
    if (!Preferences::WritePreferences()) return;
    // The in-memory settings are wiped after writing, so the window gets them only by reading the
    // file back.
    Preferences::ResetForTest();

    window_ = std::make_unique<wndMain>(options.pages ? options.pages : PageFactory(Screens::CreatePages));
    window_->HelpWindows = Screens::CreateHelpWindows();
    window_->show();
    window_->activateWindow();
    if (!QTest::qWaitForWindowExposed(window_.get())) return;
    if (!QTest::qWaitFor([this] { return !window_->FirstTime; }, 5000)) return;
    if (window_->FirstTime || window_->ThisScreen != ScreenWordLists) return;
    // Seeded after start-up, so random draws made while opening do not shift the sequence a test
    // sees.
    Preferences::RndNum.Seed(options.seed);
    ok_ = true;
}

TestWindow::~TestWindow() {
    window_.reset();
    // The handler holds a pointer to log, which dies with this object. Clearing it once the window
    // is gone keeps later messages from reaching it.
    Preferences::SetMessageHandler({});
}

void TestWindow::clickTopButton(int index) {
    Canvas* button = window_->TopBtn[index];
    QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
}

}  // namespace TestSupport
