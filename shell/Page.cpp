#include "shell/Page.h"

#include "shell/wndMain.h"

#include <QApplication>

bool Page::focusNextPrevChild(bool next) {
    // Qt asks the parents of a focused control that hides to pass the focus
    // on; the control is hidden by then.
    QWidget* focus = QApplication::focusWidget();
    if (focus && isVisible() && isAncestorOf(focus) && !focus->isVisible()) {
        Main.PassFocusFrom(*this);
        return true;
    }
    return QWidget::focusNextPrevChild(next);
}
