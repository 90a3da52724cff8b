#pragma once
// The help pages: one title and its lines for every screen, kept as data.
// A line is plain text (consecutive plain lines make one paragraph), "" (the
// paragraph ends), ">" (a line break) or "++" and an indented item; see
// HelpText.h for how a page becomes the text of a help window.

#include <QString>
#include <QStringList>

namespace HelpPages {

struct Page {
    QString Title;
    QStringList Lines;   // line 1 of the page is Lines[0]
};

// The number of the typing-accents page.
inline constexpr int AccentsPage = 19;

// The help page with number `index`, the ScreenNo of the screen it explains
// (screens 3 and 4 share a page, 17 and 18 too; 19 is the typing-accents
// page); nullptr for any other number.
const Page* PageFor(int index);

}  // namespace HelpPages
