/*
 * Small helpers for the pages' controls: a font at a given pixel size, turning a radio group's
 * members on or off from code, and placing a radio group inside its container.
 */
#include "screens/PageControls.h"

#include "shell/Graphics.h"

#include <QButtonGroup>
#include <QRadioButton>

namespace PageControls {

QFont FontAt(int textSize) {
    QFont font(ProgramFontFamily());
    // A pixel size must be positive, so 0 or a negative size becomes 1.
    font.setPixelSize(textSize > 0 ? textSize : 1);
    return font;
}

void Choose(const std::vector<QRadioButton*>& group, int index) {
    if (index >= 0 && index < static_cast<int>(group.size())) {
        group[index]->setChecked(true);
        return;
    }
    // An exclusive QButtonGroup will not turn off its checked button, so exclusivity is lifted
    // while every member is cleared. The group must not be empty.
    QButtonGroup* buttons = group.front()->group();
    if (buttons) buttons->setExclusive(false);
    for (QRadioButton* b : group) b->setChecked(false);
    if (buttons) buttons->setExclusive(true);
}

bool AnyChosen(const std::vector<QRadioButton*>& group) {
    for (const QRadioButton* b : group)
        if (b->isChecked()) return true;
    return false;
}

void PlaceGroup(QWidget* containerWidget, const QRect& container,
                const std::vector<QRadioButton*>& group, const QPoint* at) {
    containerWidget->setGeometry(container);
    // `at` holds one page point per button. Subtracting the container's top-left corner turns each
    // point into a position inside the container widget.
    for (size_t i = 0; i < group.size(); ++i) group[i]->move(at[i] - container.topLeft());
}

}  // namespace PageControls
