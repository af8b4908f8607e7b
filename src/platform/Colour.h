#pragma once

#include <QColor>

namespace quorlen {

/// A colour as controls and property bags keep it: blue, green and red bytes from high to low,
/// or, with the top bit set, the number of a system colour.
using ColourValue = qint32;

constexpr ColourValue rgb(int red, int green, int blue)
{
    return red | green << 8 | blue << 16;
}

namespace colour {

inline constexpr ColourValue black = rgb(0, 0, 0);
inline constexpr ColourValue white = rgb(255, 255, 255);
inline constexpr ColourValue red = rgb(255, 0, 0);
inline constexpr ColourValue green = rgb(0, 255, 0);
inline constexpr ColourValue blue = rgb(0, 0, 255);
inline constexpr ColourValue yellow = rgb(255, 255, 0);

inline constexpr auto windowBackground = static_cast<ColourValue>(0x80000005);
inline constexpr auto windowFrame = static_cast<ColourValue>(0x80000006);
inline constexpr auto menuText = static_cast<ColourValue>(0x80000007);
inline constexpr auto windowText = static_cast<ColourValue>(0x80000008);
inline constexpr auto titleBarText = static_cast<ColourValue>(0x80000009);
inline constexpr auto highlightText = static_cast<ColourValue>(0x8000000E);
inline constexpr auto buttonFace = static_cast<ColourValue>(0x8000000F);

} // namespace colour

/// System colours come from one light scheme and not from the desktop's theme: the windows pair
/// them with fixed colours (yellow on the menu-text colour), which a dark theme would make
/// unreadable. A system colour that the scheme lacks is black.
QColor toQColor(ColourValue value);

} // namespace quorlen
