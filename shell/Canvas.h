#pragma once
// A custom-drawn area whose events call the page's handlers.

#include <QWidget>
#include <functional>

class Graphics;

class Canvas : public QWidget {
    Q_OBJECT
public:
    explicit Canvas(QWidget* parent = nullptr);

    // Handlers; any may be empty. MouseDown and KeyDown return true when they
    // handled (swallowed) the event; presses are those of the primary button.
    std::function<void(Graphics& g)> Paint;
    std::function<bool(int x, int y)> MouseDown;
    // MouseDrag and MouseUp follow only a press that MouseDown took (returned
    // true), until the button is released.
    std::function<void(int x, int y)> MouseUp;
    std::function<void(int x, int y)> MouseDrag;
    // Typed text; Backspace, Tab, Return, left, right and Delete arrive as the
    // characters 8, 9, 13, 28, 29 and 127, up and down as 30 and 31, the
    // keypad's Enter as 3; the dead accent keys as U+00B4, U+02DC and U+00A8.
    std::function<bool(const QString& key)> KeyDown;

    // Tab reaches this canvas instead of moving the focus: Tab and Shift+Tab
    // go to KeyDown and never move the focus, whatever KeyDown returns.
    void SetAcceptsTab(bool on) { acceptsTab_ = on; }
    bool AcceptsTab() const { return acceptsTab_; }

    // The key text a key event stands for, as the handlers see it.
    static QString KeyText(const QKeyEvent* event);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    bool event(QEvent* event) override;

private:
    bool acceptsTab_ = false;
    bool dragging_ = false;
};
