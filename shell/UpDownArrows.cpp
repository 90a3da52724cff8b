/*
 * Paints a box split into two halves, each holding a triangle, and turns left-button presses into
 * calls of Up or Down depending on the half pressed; any other button goes to QWidget's default
 * handling.
 */
#include "shell/UpDownArrows.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPolygon>

UpDownArrows::UpDownArrows(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::NoFocus);
}

void UpDownArrows::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const int w = width();
    const int h = height();
    const int half = h / 2;
    p.fillRect(rect(), QColor(0xF8, 0xF8, 0xF8));
    p.setPen(QColor(0x80, 0x80, 0x80));
    p.drawRect(0, 0, w - 1, h - 1);
    p.drawLine(0, half, w - 1, half);

    // One triangle in each half, pointing away from the middle.
    const int side = qMax(2, qMin(w - 6, half - 4));
    const int cx = w / 2;
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x30, 0x30, 0x30));
    const int upTop = (half - side / 2) / 2;
    p.drawPolygon(QPolygon({QPoint(cx, upTop), QPoint(cx - side / 2, upTop + side / 2),
                            QPoint(cx + side / 2, upTop + side / 2)}));
    const int downTop = half + (h - half - side / 2) / 2;
    p.drawPolygon(QPolygon({QPoint(cx - side / 2, downTop), QPoint(cx + side / 2, downTop),
                            QPoint(cx, downTop + side / 2)}));
}

void UpDownArrows::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    // The comparison is done in floating point, so with an odd height such as 41 a press on row
    // 20, the divider, still counts as Up.
    if (event->position().y() < height() / 2.0) {
        if (Up) Up();
    } else {
        if (Down) Down();
    }
    event->accept();
}
