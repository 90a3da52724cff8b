/*
 * Turns a help page's lines into body text, steps the page number for Prev and Next, and places
 * the help window's controls. LayOut builds the button row from the caption widths first, then
 * fits Close, Accent and the title between Prev and Next.
 */
#include "screens/options_help/HelpText.h"

#include "store/TextRules.h"

#include <algorithm>

namespace HelpText {

namespace {

// The highest page number; NextPage and PrevPage wrap between it and 0.
constexpr int LastPage = 19;

// Negative sizes become 0, so a too-narrow window yields empty rectangles rather than inverted
// ones.
QRect Box(int left, int top, int width, int height) {
    return QRect(left, top, std::max(width, 0), std::max(height, 0));
}

}  // namespace

QString Render(std::span<const QString> lines) {
    static const QString Item = QStringLiteral("++");
    QString text;
    for (const QString& line : lines) {
        // The ">" and blank tests use the trimmed line, but the "++" test uses the line as
        // written, so an indented "++" counts as plain text.
        const QString trimmed = TextRules::TrimBlanks(line);
        if (trimmed == QLatin1String(">"))
            text += QLatin1Char('\r');
        else if (line.startsWith(Item))
            text += QString(5, QLatin1Char(' ')) + line.mid(2);
        else
            text += trimmed + QLatin1Char(' ');
        if (trimmed.isEmpty()) text += QStringLiteral("\r\r");
    }
    text += QLatin1Char('\r');
    return text;
}

int NextPage(int index) {
    int i = index + 1;
    if (i == LastPage + 1) i = 0;
    // NextPage(3) gives 4, then 5; NextPage(19) gives 0.
    if (i == 4 || i == 18) ++i;
    return i;
}

int PrevPage(int index) {
    int i = index - 1;
    if (i == -1) i = LastPage;
    // PrevPage(4) gives 3, then 2; PrevPage(0) gives 19.
    if (i == 3 || i == 17) --i;
    return i;
}

Layout LayOut(const LayoutInput& in) {
    using TextRules::ToInt;
    const int w = in.Window.width();
    const int h = in.Window.height();
    Layout l;
    const int prevWidth = ToInt(in.LeftArrow.width() + in.PrevCaption + 20);
    const int rowHeight = in.LeftArrow.height() + 2;
    l.Prev = Box(0, 4, prevWidth, rowHeight);
    // The body overlaps the button row's last pixel row.
    l.Body = Box(0, l.Prev.top() + rowHeight - 1, w, h - rowHeight - 10);
    const int nextWidth = ToInt(in.RightArrow.width() + in.NextCaption + 20);
    l.Next = Box(w - nextWidth, l.Prev.top(), nextWidth, rowHeight);

    // The middle row: centred on the arrows in the docked window, level with
    // their top in the floating one.
    const int middleHeight = rowHeight - (in.Floating ? 6 : 4);
    const int middleTop = l.Prev.top() + (in.Floating ? 0 : 2);
    const int closeWidth = ToInt(in.CloseCaption + 40);
    l.Close = Box(l.Prev.left() + prevWidth + 5, middleTop, closeWidth, middleHeight);
    const int accentWidth = ToInt(in.AccentCaption + 40);
    l.Accent = Box(l.Next.left() - 5 - accentWidth, middleTop, accentWidth, middleHeight);
    const int closeRight = l.Close.left() + closeWidth;
    // Example: Close ending at 200 and Accent starting at 500 give a title at 205, 290 wide.
    l.Head = Box(closeRight + 5, middleTop, l.Accent.left() - closeRight - 10, middleHeight);
    return l;
}

}  // namespace HelpText
