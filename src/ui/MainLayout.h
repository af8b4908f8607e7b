#pragma once

#include "analysis/DisplayRules.h"
#include "platform/Twips.h"

#include <array>

/// The places that the main window's controls and its panel picture must agree on.
namespace quorlen::layout {

inline constexpr TwipRect mainWindow{0, 0, 9150, 6840};

inline constexpr TwipRect testButton{7530, 990, 1215, 465};
inline constexpr TwipRect calibrationButton{7530, 2190, 1215, 495};
inline constexpr TwipRect profileButton{7530, 3420, 1215, 465};
inline constexpr TwipRect reportsButton{7530, 4620, 1215, 465};
inline constexpr TwipRect quitButton{7530, 6120, 1215, 255};
inline constexpr TwipRect muteButton{300, 2010, 1425, 435};
inline constexpr TwipRect stressMark{240, 300, 1545, 1425};

/// By the graphs' indexes, which is not the order from top to bottom.
inline constexpr std::array<TwipRect, 5> graphs{{
    {1260, 2700, 5625, 675},
    {1260, 4620, 5625, 345},
    {1260, 3930, 5625, 345},
    {1260, 6060, 5625, 345},
    {1260, 5340, 5625, 345},
}};

constexpr TwipRect lamp(int index)
{
    constexpr std::array<int, lampCount> lefts{2100, 2550, 3030, 3480, 3930, 4410,
                                               4860, 5310, 5790, 6240, 6690};
    return {lefts[index], 2070, 315, 315};
}

} // namespace quorlen::layout
