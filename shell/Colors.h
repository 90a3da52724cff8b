#pragma once
// The colours every page shares (24-bit RGB).

#include <QColor>

namespace Colors {

inline constexpr QRgb ColorPlain = 0xFFFFFF;
inline constexpr QRgb ColorSelected = 0x0080FF;
inline constexpr QRgb ColorCursor = 0x0099CC;
inline constexpr QRgb ColorBand = 0xB1FCF5;
inline constexpr QRgb ColorPage = 0xE6E6E6;
inline constexpr QRgb ColorHeader = 0xBFBFBF;
inline constexpr QRgb ColorRight = 0x80FAB6;
inline constexpr QRgb ColorWrong = 0xFF603A;
inline constexpr QRgb ColorUsed = 0x999999;
inline constexpr QRgb ColorBlank = 0x4C4C4C;
inline constexpr QRgb WindowBackground = 0xF2F2F2;

// The opaque QColor of a 24-bit value.
inline QColor Of(QRgb rgb) { return QColor::fromRgb(rgb | 0xFF000000u); }

}  // namespace Colors
