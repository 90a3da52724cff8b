/*
 * Builds the program's modal information box and installs it as the Preferences message handler,
 * so each OKCancelMessage call runs one box on the main window and reports whether Cancel was
 * chosen.
 */
#include "shell/MessageBox.h"

#include "store/Preferences.h"

#include <QMessageBox>
#include <QPointer>
#include <QPushButton>

namespace MessageBox {

namespace {
QString withLineBreaks(QString text) {
    // The pair is turned first, so "\r\n" gives one line break rather than two.
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}
}  // namespace

QMessageBox* Build(QWidget* parent, const QString& message, const QString& explanation,
                   bool showCancel) {
    auto* box = new QMessageBox(parent);
    box->setTextFormat(Qt::PlainText);
    box->setIcon(QMessageBox::Information);
    box->setWindowTitle(QStringLiteral("Zintra Dodadiv Ezezivu"));
    box->setText(withLineBreaks(message));
    if (!explanation.isEmpty()) box->setInformativeText(withLineBreaks(explanation));
    QPushButton* ok = box->addButton(QStringLiteral("O.K."), QMessageBox::AcceptRole);
    box->setDefaultButton(ok);
    // Escape answers Cancel when Cancel is offered and O.K. otherwise, so a box without Cancel
    // never reports a cancel.
    if (showCancel) {
        QPushButton* cancel = box->addButton(QMessageBox::Cancel);
        box->setEscapeButton(cancel);
    } else {
        box->setEscapeButton(ok);
    }
    box->setWindowModality(Qt::WindowModal);
    return box;
}

void Install(QWidget* mainWindow) {
    // Held weakly: once the main window is gone, the boxes open without a parent.
    QPointer<QWidget> parent(mainWindow);
    Preferences::SetMessageHandler(
        [parent](const QString& message, const QString& explanation, bool showCancel) {
            QMessageBox* box = Build(parent.data(), message, explanation, showCancel);
            box->exec();
            const bool cancelled = showCancel && box->clickedButton() == box->button(QMessageBox::Cancel);
            delete box;
            return !cancelled;
        });
}

}  // namespace MessageBox
