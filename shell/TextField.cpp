/*
 * A line edit whose keys, committed input-method text, primary presses and focus gain go first to
 * the page's handlers, and whose undo and redo, from keys or the context menu, run through
 * StepHistory. While composing_ is set, each text change closes an undo step, and StepHistory
 * keeps undoing or redoing until the text is settled, so half-composed states are skipped.
 * holding_ silences TextChange during those steps, which then report one change.
 */
#include "shell/TextField.h"

#include "shell/Canvas.h"
#include "store/AccentComposition.h"
#include "store/TextRules.h"

#include <QContextMenuEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>

namespace {

// Qt's line edit starts a new undo step once the caret has moved.
void EndUndoStep(QLineEdit* field) {
    const int caret = field->cursorPosition();
    // Moving the caret would drop a selection, and an empty text leaves it nowhere to move; caret
    // 0 steps to 1 and back.
    if (field->text().isEmpty() || field->hasSelectedText()) return;
    field->setCursorPosition(caret > 0 ? caret - 1 : caret + 1);
    field->setCursorPosition(caret);
}

// The text counts as settled when composing it again changes nothing.
bool Settled(const QString& text) { return !AccentComposition::Compose(text, 0).Changed; }

}  // namespace

TextField::TextField(QWidget* parent) : QLineEdit(parent) {
    connect(this, &QLineEdit::textChanged, this, [this] {
        if (holding_) return;
        if (TextChange) TextChange();
        if (composing_) EndUndoStep(this);
    });
}

void RewriteText(QLineEdit* field, const QString& text, int caret) {
    const QString now = field->text();
    // Only the middle that differs is replaced: from "cafe" to "café" the shared prefix is 3 and
    // the suffix 0, so just "e" is selected and replaced by "é".
    const auto [prefix, suffix] = TextRules::SharedEndsOf(now, text);
    field->setSelection(prefix, int(now.size()) - suffix - prefix);
    field->insert(text.mid(prefix, text.size() - suffix - prefix));
    // The caret is placed only when the insert gave exactly the wanted text.
    if (field->text() == text) field->setCursorPosition(caret);
}

void TextField::StepHistory(bool redo) {
    const QString before = text();
    holding_ = true;
    do {
        if (redo ? !isRedoAvailable() : !isUndoAvailable()) break;
        if (redo)
            QLineEdit::redo();
        else
            QLineEdit::undo();
    } while (composing_ && !Settled(text()));
    holding_ = false;
    if (text() != before && TextChange) TextChange();
}

void TextField::contextMenuEvent(QContextMenuEvent* event) {
    QMenu* menu = createStandardContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // The menu's Undo and Redo, known by the line edit's own captions.
    for (QAction* action : menu->actions()) {
        // Matched by the translated caption prefix, so the actions are found in whatever language
        // Qt's line edit uses.
        const bool undo = action->text().startsWith(QLineEdit::tr("&Undo"));
        if (!undo && !action->text().startsWith(QLineEdit::tr("&Redo"))) continue;
        // The built-in connections are cut, so these actions undo or redo only through
        // StepHistory.
        disconnect(action, &QAction::triggered, nullptr, nullptr);
        connect(action, &QAction::triggered, this, [this, undo] { StepHistory(!undo); });
    }
    menu->popup(event->globalPos());
}

bool TextField::event(QEvent* event) {
    if (event->type() == QEvent::KeyPress && KeyDown) {
        auto* key = static_cast<QKeyEvent*>(event);
        // Caught here because the base event handling would use Tab and Shift+Tab to move the
        // focus before keyPressEvent sees them.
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
    if (event->matches(QKeySequence::Undo) || event->matches(QKeySequence::Redo)) {
        StepHistory(event->matches(QKeySequence::Redo));
        event->accept();
        return;
    }
    // Copy, cut, paste and select-all skip KeyDown and act as usual.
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
    // The preedit and attributes are kept; e.g. when "ab" is committed and KeyDown swallows "a",
    // only "b" is passed on.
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
    // The base runs first, so the field already holds the focus when GotFocus runs.
    QLineEdit::focusInEvent(event);
    if (GotFocus) GotFocus();
}
