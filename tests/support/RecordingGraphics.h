/*
 * Subclass of Graphics that logs each overridden drawing call into ops as one text line, then
 * passes the call on to the base class, and replaces the text metrics with fixed numbers. Each
 * line starts with its kind ("text", "fill", "frame", "fillround", "frameround", "line",
 * "picture"). Only filters on that kind. Written, Pictures and Wrote are queries over ops once a
 * routine has drawn.
 */
#pragma once
// A drawing context for tests that records every drawing call as a line of
// text and has fixed text metrics (every character 7 pixels wide, 8 when
// bold; text height 16, ascent 12), so a routine's output can be compared
// with worked examples. It still draws, so pixels can be read as well.

#include "shell/Graphics.h"
#include "shell/Pictures.h"

#include <QColor>
#include <QPainter>
#include <QRegularExpression>
#include <QStringList>

class RecordingGraphics : public Graphics {
public:
    explicit RecordingGraphics(QPainter& painter) : Graphics(painter) {}

    QStringList ops;  // every drawing call, in order

    // Character count times 7, or 8 when bold: "abc" is 21 plain and 24 bold.
    int StringWidth(const QString& text) const override {
        return int(text.size()) * (Bold() ? 8 : 7);
    }
    int TextHeight() const override { return 16; }
    int TextAscent() const override { return 12; }

    void DrawString(const QString& text, int x, int y) override {
        // Gives e.g. "text OK 10,20 000000 bold". The bold and underline suffixes are empty when
        // off, so a plain line ends at the colour.
        ops << QStringLiteral("text %1 %2,%3 %4%5%6")
                   .arg(text)
                   .arg(x)
                   .arg(y)
                   .arg(Hex(ForeColor()))
                   .arg(Bold() ? QStringLiteral(" bold") : QString())
                   .arg(Underline() ? QStringLiteral(" underline") : QString());
        Graphics::DrawString(text, x, y);
    }
    void FillRect(int x, int y, int w, int h) override {
        ops << Shape(QStringLiteral("fill"), x, y, w, h);
        Graphics::FillRect(x, y, w, h);
    }
    void DrawRect(int x, int y, int w, int h) override {
        ops << Shape(QStringLiteral("frame"), x, y, w, h);
        Graphics::DrawRect(x, y, w, h);
    }
    void FillRoundRect(int x, int y, int w, int h, int aw, int ah) override {
        ops << Shape(QStringLiteral("fillround"), x, y, w, h) + Arc(aw, ah);
        Graphics::FillRoundRect(x, y, w, h, aw, ah);
    }
    void DrawRoundRect(int x, int y, int w, int h, int aw, int ah) override {
        ops << Shape(QStringLiteral("frameround"), x, y, w, h) + Arc(aw, ah);
        Graphics::DrawRoundRect(x, y, w, h, aw, ah);
    }
    void DrawLine(int x1, int y1, int x2, int y2) override {
        ops << QStringLiteral("line %1,%2 %3,%4 %5")
                   .arg(x1)
                   .arg(y1)
                   .arg(x2)
                   .arg(y2)
                   .arg(Hex(ForeColor()));
        Graphics::DrawLine(x1, y1, x2, y2);
    }
    void DrawPicture(const QPixmap& picture, int x, int y) override {
        QString name = QStringLiteral("?");
        // The name comes from matching the cache key against every known picture. The last match
        // wins, and "?" stays when nothing matches.
        for (const PictureInfo& info : AllPictures())
            if (info.Get().cacheKey() == picture.cacheKey()) name = QLatin1String(info.Name);
        ops << QStringLiteral("picture %1 %2,%3").arg(name).arg(x).arg(y);
        Graphics::DrawPicture(picture, x, y);
    }
    using Graphics::DrawPicture;

    // The space after kind keeps "fill" from also matching "fillround" lines.
    QStringList Only(const QString& kind) const {
        QStringList out;
        for (const QString& op : ops)
            if (op.startsWith(kind + QLatin1Char(' '))) out << op;
        return out;
    }
    // Texts and pictures, the output of the text pass.
    QStringList Written() const { return Only(QStringLiteral("text")) + Pictures(); }
    // Picture lines only. Written appends these after all text lines, so its result is not in
    // drawing order.
    QStringList Pictures() const { return Only(QStringLiteral("picture")); }
    // Whether `text` was drawn whole, plain, in colour `hex` ("000000").
    bool Wrote(const QString& text, const QString& hex) const {
        // Anchored at both ends. A line with a bold or underline suffix, another colour, or a
        // longer text does not match; any coordinates do, negative ones included.
        const QRegularExpression op(QStringLiteral("^text %1 -?\\d+,-?\\d+ %2$")
                                        .arg(QRegularExpression::escape(text), hex));
        for (const QString& line : ops)
            if (op.match(line).hasMatch()) return true;
        return false;
    }

    static QString Hex(const QColor& c) {
        // Alpha is masked off and the value zero-padded to six upper-case digits: pure blue
        // 0x0000FF gives "0000FF", not "FF".
        return QStringLiteral("%1").arg(c.rgb() & 0xFFFFFF, 6, 16, QLatin1Char('0')).toUpper();
    }

private:
    QString Shape(const QString& kind, int x, int y, int w, int h) const {
        // Reads as "fill 0,0 50x20 FFFFFF" for a white 50 by 20 fill at the origin.
        return QStringLiteral("%1 %2,%3 %4x%5 %6").arg(kind).arg(x).arg(y).arg(w).arg(h).arg(
            Hex(ForeColor()));
    }
    // Appended to the shape, e.g. "fillround 0,0 50x20 000000 arc 6x6".
    static QString Arc(int aw, int ah) { return QStringLiteral(" arc %1x%2").arg(aw).arg(ah); }
};
