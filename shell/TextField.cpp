#include "shell/TextField.h"

#include "shell/Canvas.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>

TextField::TextField(QWidget* parent) : QLineEdit(parent) {
    connect(this, &QLineEdit::textChanged, this, [this] {
        if (TextChange) TextChange();
    });
}

bool TextField::event(QEvent* event) {
    if (event->type() == QEvent::KeyPress && KeyDown) {
        auto* key = static_cast<QKeyEvent*>(event);
        if ((key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) &&
            KeyDown(Canvas::KeyText(key))) {
            event->accept();
            return true;
        }
    }
    return QLineEdit::event(event);
}

namespace {

bool IsEditingShortcut(const QKeyEvent* event) {
    for (const auto shortcut : {QKeySequence::Copy, QKeySequence::Cut, QKeySequence::Paste,
                                QKeySequence::SelectAll, QKeySequence::Undo, QKeySequence::Redo})
        if (event->matches(shortcut)) return true;
    return false;
}

}  // namespace

void TextField::keyPressEvent(QKeyEvent* event) {
    if (IsEditingShortcut(event)) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    const QString key = Canvas::KeyText(event);
    if (KeyDown && KeyDown(key)) {
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void TextField::inputMethodEvent(QInputMethodEvent* event) {
    const QString text = event->commitString();
    if (!KeyDown || text.isEmpty()) {
        QLineEdit::inputMethodEvent(event);
        return;
    }
    // Each committed character is offered to KeyDown like a typed key; the
    // ones it does not swallow go into the field.
    QString kept;
    for (const QChar ch : text) {
        if (!KeyDown(QString(ch))) kept += ch;
    }
    QInputMethodEvent rest(event->preeditString(), event->attributes());
    rest.setCommitString(kept, event->replacementStart(), event->replacementLength());
    QLineEdit::inputMethodEvent(&rest);
    event->accept();
}

void TextField::mousePressEvent(QMouseEvent* event) {
    // Only the primary button reaches the handler; the others do what the
    // field does with them (the right button's menu).
    const QPoint p = event->position().toPoint();
    if (event->button() == Qt::LeftButton && MouseDown && MouseDown(p.x(), p.y())) {
        event->accept();
        return;
    }
    QLineEdit::mousePressEvent(event);
}

void TextField::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    if (GotFocus) GotFocus();
}
