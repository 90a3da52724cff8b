#pragma once
// The drawing vocabulary of the screens, on top of QPainter: one current
// colour for fills, lines and text; text size in pixels; bold and underline
// that persist until changed; text drawn at its baseline.
// The measurements and drawing calls are virtual so that a test can watch
// what a routine draws; screens and printing use this class as it is.

#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPixmap>
#include <QString>

class Graphics {
public:
    // Draws with an existing painter (a widget's paint event, a QImage, a QPrinter).
    explicit Graphics(QPainter& painter);
    virtual ~Graphics() = default;

    QPainter& painter() { return painter_; }

    // State that persists until changed.
    QColor ForeColor() const { return color_; }
    void SetForeColor(const QColor& color);
    void SetForeColor(int rgb) { SetForeColor(QColor::fromRgb(QRgb(rgb))); }
    int TextSize() const { return textSize_; }
    void SetTextSize(int pixels);
    bool Bold() const { return bold_; }
    void SetBold(bool on);
    bool Underline() const { return underline_; }
    void SetUnderline(bool on);
    int PenWidth() const { return penWidth_; }
    void SetPenWidth(int width);

    // Measurements in the current font.
    virtual int StringWidth(const QString& text) const;
    virtual int TextHeight() const;
    virtual int TextAscent() const;

    // Text with its baseline's left end at (x, y).
    virtual void DrawString(const QString& text, int x, int y);

    // Rectangles: the frame covers x..x+w-1 and y..y+h-1.
    virtual void FillRect(int x, int y, int w, int h);
    virtual void DrawRect(int x, int y, int w, int h);
    virtual void FillRoundRect(int x, int y, int w, int h, int arcW, int arcH);
    virtual void DrawRoundRect(int x, int y, int w, int h, int arcW, int arcH);
    virtual void FillOval(int x, int y, int w, int h);
    virtual void DrawOval(int x, int y, int w, int h);
    virtual void DrawLine(int x1, int y1, int x2, int y2);

    // Pictures at their own size, or scaled into (x, y, w, h).
    virtual void DrawPicture(const QPixmap& picture, int x, int y);
    virtual void DrawPicture(const QPixmap& picture, int x, int y, int w, int h);

    QFont CurrentFont() const;

private:
    void applyFont();
    QPainter& painter_;
    QColor color_{Qt::black};
    int textSize_ = 12;
    bool bold_ = false;
    bool underline_ = false;
    int penWidth_ = 1;
    QFont font_;
    QFontMetrics metrics_;
    bool fontSet_ = false;
};

// The one font family of every text.
QString ProgramFontFamily();
