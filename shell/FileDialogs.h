#pragma once
// The file-dialog seam: choosing a text file to open or to save. The program
// shows QFileDialog on the main window; tests install a handler that gives a
// path or "cancelled".

#include <QString>
#include <functional>

class QWidget;

namespace FileDialogs {

// The file the user chose, or "" when the dialog was cancelled. The dialog
// proposes `proposedName` and shows all files.
QString OpenTextFile(const QString& proposedName);
QString SaveTextFile(const QString& proposedName);

// What answers both: `save` tells the save dialog from the open dialog.
using Handler = std::function<QString(bool save, const QString& proposedName)>;

// The program's handler: QFileDialog on `mainWindow`, starting in the home
// folder.
void Install(QWidget* mainWindow);
// Installs a handler (tests); an empty one answers "cancelled".
void SetHandler(Handler handler);

}  // namespace FileDialogs
