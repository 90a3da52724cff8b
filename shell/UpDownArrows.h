#pragma once
// A pair of arrows that step a value: a press on the upper half raises Up,
// on the lower half Down. It never takes the keyboard focus.

#include <QWidget>
#include <functional>

class UpDownArrows : public QWidget {
    Q_OBJECT
public:
    explicit UpDownArrows(QWidget* parent = nullptr);

    std::function<void()> Up;
    std::function<void()> Down;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
};
