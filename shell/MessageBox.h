#pragma once
// The program's message box: a modal QMessageBox on the main window.

#include <QString>

class QMessageBox;
class QWidget;

namespace MessageBox {

// Installs the QMessageBox handler behind Preferences::OKCancelMessage,
// attached to `mainWindow`.
void Install(QWidget* mainWindow);

// The dialog Preferences::OKCancelMessage shows, built but not run: plain
// text, each "\r" a line break, "O.K." as the default button and Cancel only
// when asked. Tests inspect it.
QMessageBox* Build(QWidget* parent, const QString& message, const QString& explanation,
                         bool showCancel);

}  // namespace MessageBox
