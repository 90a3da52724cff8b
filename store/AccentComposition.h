#pragma once
// How the program's text fields let Spanish be typed on any keyboard.
//
// The composition pass: an apostrophe followed by a, e, i, o, u or n becomes
// á, é, í, ó, ú or ñ, and a double quote followed by u becomes ü; one leading
// blank is dropped and a run of blanks becomes one blank; a line break or a
// tab (pasted into a field) becomes a blank. The answer fields,
// the board game's answer field, the custom-list cell editor and the list-name
// field all run this one pass from their text-change events.
//
// The key filter: the keys those fields accept.

#include <QString>
#include <QStringList>

namespace AccentComposition {

struct Composed {
    QString Text;
    int Caret = 0;         // characters before the caret
    bool Changed = false;  // Text differs from the text passed in
};

// One pass over a field's text and its caret. When Changed is false, Text
// and Caret are exactly what came in and the caller writes nothing back; the
// pass run again on its own result changes nothing (apart from dropping one
// more leading blank, if a run of them began the text). A caret outside the
// text is taken as the nearest end.
Composed Compose(const QString& text, int caret);

// True when `key` (a key as Canvas::KeyText reports it) may reach a field
// that takes Spanish: a to z by TextRules::IsAToZ (so "A" too), á é í ó ú ñ ü,
// the blank, the apostrophe, the double quote, the dead accent keys
// (U+00B4, U+02DC, U+00A8) and the editing keys Backspace, Tab, Return, left,
// right and Delete (8, 9, 13, 28, 29, 127). Everything else is refused: the
// digits, "-", up and down (30, 31), the keypad's Enter (3), Escape, a key
// without text (""). `alsoAccepted` holds further characters one field takes.
bool AcceptsKey(const QString& key, const QString& alsoAccepted = QString());

// The form in which a typed answer meets a stored one: the text as the
// composition pass leaves it when it is typed or pasted whole (marks merged,
// a tab a blank, a run of blanks one blank), without blanks at either end.
QString AnswerForm(const QString& text);

// True when a typed answer gives a stored one: their answer forms are equal
// by the text comparison (case ignored, accents not). The stored text is
// compared as it is kept; it is never rewritten.
bool SameAnswer(const QString& typed, const QString& stored);

// The characters of `answers` that AcceptsKey refuses on its own, each once:
// what an answer field must also take so that every one of them can be typed
// (for `alsoAccepted`). Control characters are left out.
QString AnswerCharacters(const QStringList& answers);

}  // namespace AccentComposition
