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

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
};
