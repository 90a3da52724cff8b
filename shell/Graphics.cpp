/*
 * Implements Graphics over a borrowed QPainter. The constructor turns off shape antialiasing but
 * keeps text antialiasing, then installs the font and pen from the current state. Every change of
 * text size, bold or underline goes through applyFont, which rebuilds the font and its metrics
 * only when the resulting font differs. Every change of colour or pen width rebuilds the pen
 * through SetForeColor. Plain rectangles are filled as pixel bands, while rounded shapes, ovals
 * and scaled pictures switch on smoothing inside a save/restore pair, so the painter's other
 * settings are the same afterwards.
 */
#include "shell/Graphics.h"

QString ProgramFontFamily() { return QStringLiteral("DejaVu Sans"); }

// QFontMetrics has no default constructor, so metrics_ starts from a default font and is replaced
// by the applyFont call below.
Graphics::Graphics(QPainter& painter) : painter_(painter), metrics_(QFont()) {
    painter_.setRenderHint(QPainter::Antialiasing, false);
    painter_.setRenderHint(QPainter::TextAntialiasing, true);
    applyFont();
    SetForeColor(color_);
}

QFont Graphics::CurrentFont() const {
    QFont font(ProgramFontFamily());
    // A size of 0 or less falls back to 1 pixel, because a pixel size must be positive.
    font.setPixelSize(textSize_ > 0 ? textSize_ : 1);
    font.setBold(bold_);
    font.setUnderline(underline_);
    return font;
}

// The font and its metrics are made once per change of size, bold or
// underline: a page measures and draws many texts at one size.
void Graphics::applyFont() {
    const QFont font = CurrentFont();
    // fontSet_ makes the first call apply the font even when it equals the default-built font_.
    if (fontSet_ && font == font_) return;
    font_ = font;
    metrics_ = QFontMetrics(font_);
    fontSet_ = true;
    painter_.setFont(font_);
}

void Graphics::SetForeColor(const QColor& color) {
    color_ = color;
    QPen pen(color_);
    pen.setWidth(penWidth_);
    pen.setJoinStyle(Qt::MiterJoin);
    painter_.setPen(pen);
    painter_.setBrush(Qt::NoBrush);
}

void Graphics::SetTextSize(int pixels) {
    if (fontSet_ && pixels == textSize_) return;
    textSize_ = pixels;
    applyFont();
}

void Graphics::SetBold(bool on) {
    if (fontSet_ && on == bold_) return;
    bold_ = on;
    applyFont();
}

void Graphics::SetUnderline(bool on) {
    if (fontSet_ && on == underline_) return;
    underline_ = on;
    applyFont();
}

void Graphics::SetPenWidth(int width) {
    penWidth_ = width;
    // The pen is rebuilt from the current colour, so the new width takes effect on the next
    // outline.
    SetForeColor(color_);
}

int Graphics::StringWidth(const QString& text) const { return metrics_.horizontalAdvance(text); }

int Graphics::TextHeight() const { return metrics_.height(); }

int Graphics::TextAscent() const { return metrics_.ascent(); }

void Graphics::DrawString(const QString& text, int x, int y) { painter_.drawText(x, y, text); }

void Graphics::FillRect(int x, int y, int w, int h) {
    if (w <= 0 || h <= 0) return;
    painter_.fillRect(x, y, w, h, color_);
}

void Graphics::DrawRect(int x, int y, int w, int h) {
    if (w <= 0 || h <= 0) return;
    // A pen of width p draws inside x..x+w-1.
    const int p = penWidth_ < 1 ? 1 : penWidth_;
    // When the sides would meet or overlap, the whole rectangle is filled instead; for example,
    // width 4 with p = 2 is filled solid.
    if (w <= 2 * p || h <= 2 * p) {
        painter_.fillRect(x, y, w, h, color_);
        return;
    }
    // Top and bottom bands span the full width, while left and right cover only the h - 2p rows
    // between them, so no pixel is painted twice. For example, (0,0,10,6) with p = 1 paints rows 0
    // and 5, then columns 0 and 9 over rows 1..4.
    painter_.fillRect(x, y, w, p, color_);
    painter_.fillRect(x, y + h - p, w, p, color_);
    painter_.fillRect(x, y + p, p, h - 2 * p, color_);
    painter_.fillRect(x + w - p, y + p, p, h - 2 * p, color_);
}

void Graphics::FillRoundRect(int x, int y, int w, int h, int arcW, int arcH) {
    if (w <= 0 || h <= 0) return;
    painter_.save();
    painter_.setRenderHint(QPainter::Antialiasing, true);
    painter_.setPen(Qt::NoPen);
    painter_.setBrush(color_);
    // Qt takes corner radii, so the arc width and height are halved.
    painter_.drawRoundedRect(QRectF(x, y, w, h), arcW / 2.0, arcH / 2.0);
    painter_.restore();
}

void Graphics::DrawRoundRect(int x, int y, int w, int h, int arcW, int arcH) {
    if (w <= 0 || h <= 0) return;
    painter_.save();
    painter_.setRenderHint(QPainter::Antialiasing, true);
    const double half = penWidth_ / 2.0;
    // The path is inset by half the pen width so that the stroke, which is centred on the path,
    // stays inside x..x+w-1. With pen 2 and w 20, the path starts at x+1 and is 18 wide.
    painter_.drawRoundedRect(QRectF(x + half, y + half, w - penWidth_, h - penWidth_),
                             arcW / 2.0, arcH / 2.0);
    painter_.restore();
}

void Graphics::FillOval(int x, int y, int w, int h) {
    if (w <= 0 || h <= 0) return;
    painter_.save();
    painter_.setRenderHint(QPainter::Antialiasing, true);
    painter_.setPen(Qt::NoPen);
    painter_.setBrush(color_);
    painter_.drawEllipse(QRectF(x, y, w, h));
    painter_.restore();
}

void Graphics::DrawOval(int x, int y, int w, int h) {
    if (w <= 0 || h <= 0) return;
    painter_.save();
    painter_.setRenderHint(QPainter::Antialiasing, true);
    const double half = penWidth_ / 2.0;
    painter_.drawEllipse(QRectF(x + half, y + half, w - penWidth_, h - penWidth_));
    painter_.restore();
}

void Graphics::DrawLine(int x1, int y1, int x2, int y2) { painter_.drawLine(x1, y1, x2, y2); }

void Graphics::DrawPicture(const QPixmap& picture, int x, int y) { painter_.drawPixmap(x, y, picture); }

void Graphics::DrawPicture(const QPixmap& picture, int x, int y, int w, int h) {
    painter_.save();
    // Smooth transformation is used only for the scaled form; the one-to-one overload draws
    // without it.
    painter_.setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter_.drawPixmap(QRect(x, y, w, h), picture);
    painter_.restore();
}
