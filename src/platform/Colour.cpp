/*
 * Turns a stored colour value into a QColor, taking system colours from a fixed table first.
 */
#include "platform/Colour.h"

namespace quorlen {

namespace {

ColourValue systemColour(ColourValue number)
{
    switch (number) {
    case colour::windowBackground:
    case colour::titleBarText:
    case colour::highlightText:
        return colour::white;
    case colour::buttonFace:
        return rgb(212, 212, 216);
    default:
        return colour::black;
    }
}

} // namespace

QColor toQColor(ColourValue value)
{
    // The top bit makes a 32-bit value negative, so the sign alone marks a system colour.
    const ColourValue plain = value < 0 ? systemColour(value) : value;
    return {plain & 0xFF, plain >> 8 & 0xFF, plain >> 16 & 0xFF};
}

} // namespace quorlen
