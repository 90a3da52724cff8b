#pragma once
// A single-line text field whose events call the page's handlers.

#include <QLineEdit>
#include <functional>

class TextField : public QLineEdit {
    Q_OBJECT
public:
    explicit TextField(QWidget* parent = nullptr);

    // Handlers; any may be empty. KeyDown and MouseDown return true when they
    // handled (swallowed) the event. KeyDown sees the typed text as a canvas
    // does (Canvas::KeyText), Tab included: when it does not swallow Tab, the
    // focus moves on as usual. A key without text (Home, End, F1, a modifier
    // alone) reaches KeyDown as the empty text. The editing shortcuts (copy,
    // cut, paste, select all, undo, redo) are not keys: they never reach
    // KeyDown and always work. TextChange runs on every change of the text,
    // also one made from code.
    std::function<bool(const QString& key)> KeyDown;
    std::function<bool(int x, int y)> MouseDown;  // the primary button only
    std::function<void()> TextChange;
    std::function<void()> GotFocus;

    // The field's TextChange runs the accent composition. Each change of the
    // text, with what the composition makes of it, is then one undo step, and
    // Undo and Redo (keys and menu) step over the texts the composition would
    // rewrite at once, such as a mark and its letter before they merged;
    // TextChange runs once, on the text they stop at.
    void SetComposing(bool on) { composing_ = on; }

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void StepHistory(bool redo);
    bool composing_ = false;
    bool holding_ = false;  // TextChange waits while Undo or Redo steps
};

// Rewrites the text of `field` to `text`, the caret at `caret`, through the
// field's own editing (the changed stretch selected and replaced), so that
// the field keeps its undo history; setText would clear it.
void RewriteText(QLineEdit* field, const QString& text, int caret);
