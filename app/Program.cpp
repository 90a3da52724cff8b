#include "app/Program.h"

#include "screens/Pages.h"
#include "screens/options_help/wndHints.h"
#include "shell/FileDialogs.h"
#include "shell/MessageBox.h"
#include "shell/Printing.h"
#include "shell/StartUp.h"
#include "shell/wndMain.h"
#include "store/Preferences.h"

#include <QScreen>

int RunProgram(QApplication& app, const std::function<void(QWidget&)>& opened) {
    app.setApplicationName(QStringLiteral("Zintra Dodadiv Ezezivu"));
    // The available area of the first screen, for the default window size
    // and for placing the main and the help windows.
    Preferences::SetScreenAreaProvider([] {
        const QList<QScreen*> screens = QGuiApplication::screens();
        return screens.isEmpty() ? QRect(0, 0, 1280, 800) : screens.first()->availableGeometry();
    });
    // One running copy per home folder; a second one only says so.
    MessageBox::Install(nullptr);
    if (!StartUp::TakeSettingsLock()) return 0;
    wndMain window(Screens::CreatePages);
    if (opened) opened(window);
    window.HelpWindows = Screens::CreateHelpWindows();
    MessageBox::Install(&window);
    Printing::Install(&window);
    FileDialogs::Install(&window);
    window.show();
    return app.exec();
}
