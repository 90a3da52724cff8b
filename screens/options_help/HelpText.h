#pragma once
// What the help windows do with a help page, as plain functions: the body
// text its lines make, paging with Prev and Next, and the placing of the
// window's controls.

#include <QRect>
#include <QSize>
#include <QString>
#include <span>

namespace HelpText {

// The body text of a page's lines. Each line adds: ">" (trimmed) a carriage
// return; a line starting "++" five blanks and the rest of it as written; a
// blank line one blank and two carriage returns; any other line itself,
// trimmed, and one blank. The text ends with one carriage return.
QString Render(std::span<const QString> lines);

// The page Next and Prev go to from page `index`; the pages shared by two
// numbers (3 and 4, 17 and 18) are one step, and 19 and 0 wrap round.
int NextPage(int index);
int PrevPage(int index);

// What the layout measures.
struct LayoutInput {
    QSize Window;
    bool Floating = false;     // the floating window's middle row sits higher
    QSize LeftArrow;           // sizes the Prev button
    QSize RightArrow;          // sizes the Next button
    // Caption widths at the pages' text size, in real pixels.
    double PrevCaption = 0;
    double NextCaption = 0;
    double CloseCaption = 0;
    double AccentCaption = 0;
};

// Prev at the left, Next at the right, "Close help", the title and "Typing
// accents" between them, the body below. A width or height that would be
// negative (a window narrower than its buttons) is 0.
struct Layout {
    QRect Prev;
    QRect Next;
    QRect Close;
    QRect Accent;
    QRect Head;
    QRect Body;
};

Layout LayOut(const LayoutInput& in);

}  // namespace HelpText
