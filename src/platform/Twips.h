#pragma once

#include <QRect>

namespace quorlen {

inline constexpr int twipsPerPixel = 15; ///< to the logical pixel
inline constexpr int twipsPerPoint = 20;
inline constexpr int twipsPerInch = 1440;

/// The nearest whole number of logical pixels.
constexpr int toPixels(int twips)
{
    return qRound(static_cast<double>(twips) / twipsPerPixel);
}

/// The place of a control within its container, in twips.
struct TwipRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    constexpr QRect pixels() const
    {
        return {toPixels(left), toPixels(top), toPixels(width), toPixels(height)};
    }
};

} // namespace quorlen
