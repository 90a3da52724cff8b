/*
 * Routes every request to open or save a text file through one stored handler. OpenTextFile and
 * SaveTextFile differ only in the flag they pass. Install stores a handler that shows QFileDialog
 * on the main window, and SetHandler can put any other handler in its place. An empty handler
 * answers "", which callers read as cancelled.
 */
#include "shell/FileDialogs.h"

#include <QDir>
#include <QFileDialog>
#include <QPointer>
#include <QWidget>

namespace FileDialogs {

namespace {
// A function-local static, built on first use, so it exists before any caller asks for it.
Handler& Current() {
    static Handler handler;
    return handler;
}

QString Ask(bool save, const QString& proposedName) {
    const Handler& handler = Current();
    return handler ? handler(save, proposedName) : QString();
}
}  // namespace

QString OpenTextFile(const QString& proposedName) { return Ask(false, proposedName); }
QString SaveTextFile(const QString& proposedName) { return Ask(true, proposedName); }

void SetHandler(Handler handler) { Current() = std::move(handler); }

void Install(QWidget* mainWindow) {
    // QPointer turns null if the window is destroyed, and the dialog then opens without a parent.
    QPointer<QWidget> parent(mainWindow);
    SetHandler([parent](bool save, const QString& proposedName) {
        // A bare proposed name starts the dialog in the home folder.
        const QString start = QDir::home().filePath(proposedName);
        const QString filter = QStringLiteral("All files (*)");
        return save ? QFileDialog::getSaveFileName(parent, QString(), start, filter)
                    : QFileDialog::getOpenFileName(parent, QString(), start, filter);
    });
}

}  // namespace FileDialogs
