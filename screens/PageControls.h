#pragma once
// Small steps the pages take on their controls.

#include <QFont>
#include <QFontMetrics>
#include <QPoint>
#include <QRect>
#include <vector>

class QRadioButton;
class QWidget;

namespace PageControls {

// The program's font at `textSize` pixels, for measuring a layout.
QFont FontAt(int textSize);

// Turns on member `index` of a radio group from code (its Action does not
// run), or no member when `index` names none.
void Choose(const std::vector<QRadioButton*>& group, int index);

// True when a member of the group is on.
bool AnyChosen(const std::vector<QRadioButton*>& group);

// Puts the members of a group, given in page coordinates, onto their
// container, placed at `container` on the page.
void PlaceGroup(QWidget* containerWidget, const QRect& container,
                const std::vector<QRadioButton*>& group, const QPoint* at);

}  // namespace PageControls
