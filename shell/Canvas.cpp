#include "shell/Canvas.h"

#include "shell/Graphics.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

Canvas::Canvas(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_InputMethodEnabled, true);
}

QString Canvas::KeyText(const QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Backspace: return QString(QChar(8));
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return QString(QChar(9));
    case Qt::Key_Return: return QString(QChar(13));
    // The keypad's Enter is a key of its own, which the answer fields refuse.
    case Qt::Key_Enter: return QString(QChar(3));
    case Qt::Key_Left: return QString(QChar(28));
    case Qt::Key_Right: return QString(QChar(29));
    case Qt::Key_Up: return QString(QChar(30));
    case Qt::Key_Down: return QString(QChar(31));
    case Qt::Key_Delete: return QString(QChar(127));
    case Qt::Key_Dead_Acute: return QString(QChar(0x00B4));
    case Qt::Key_Dead_Tilde: return QString(QChar(0x02DC));
    case Qt::Key_Dead_Diaeresis: return QString(QChar(0x00A8));
    default: return event->text();
    }
}

void Canvas::paintEvent(QPaintEvent*) {
    if (!Paint) return;
    QPainter painter(this);
    Graphics g(painter);
    Paint(g);
}

void Canvas::mousePressEvent(QMouseEvent* event) {
    // Only the primary button presses; the others do what the platform
    // does with them (nothing here), also in the middle of a drag.
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    // Drags and the release belong to a press the handler took.
    const QPoint p = event->position().toPoint();
    dragging_ = MouseDown && MouseDown(p.x(), p.y());
    if (dragging_) {
        event->accept();
        return;
    }
    QWidget::mousePressEvent(event);
}

void Canvas::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    const bool taken = dragging_;
    dragging_ = false;
    const QPoint p = event->position().toPoint();
    if (taken && MouseUp) MouseUp(p.x(), p.y());
    event->accept();
}

void Canvas::mouseMoveEvent(QMouseEvent* event) {
    if (dragging_ && MouseDrag) {
        const QPoint p = event->position().toPoint();
        MouseDrag(p.x(), p.y());
    }
    event->accept();
}

void Canvas::keyPressEvent(QKeyEvent* event) {
    const QString key = KeyText(event);
    if (KeyDown && !key.isEmpty() && KeyDown(key)) {
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

void Canvas::inputMethodEvent(QInputMethodEvent* event) {
    const QString text = event->commitString();
    if (KeyDown && !text.isEmpty()) {
        for (const QChar ch : text) KeyDown(QString(ch));
    }
    event->accept();
}

bool Canvas::focusNextPrevChild(bool next) {
    // A hidden canvas passes the focus on like any control.
    if (acceptsTab_ && isVisible()) return false;
    return QWidget::focusNextPrevChild(next);
}

bool Canvas::event(QEvent* event) {
    if (acceptsTab_ && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) {
            // Tab and Shift+Tab are this canvas's own keys, also where its
            // handler does nothing with them: passed on to the page they
            // would move the focus away from where the user types.
            keyPressEvent(key);
            key->accept();
            return true;
        }
    }
    return QWidget::event(event);
}
