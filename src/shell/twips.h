#pragma once

#include "shell/text.h"

// Windows are designed in twips: 1440 per inch, 15 per logical pixel.
namespace songe::twips {

inline constexpr int kPerPixel = 15;

inline int toPixels(double twips)
{
    return static_cast<int>(text::roundHalfEven(twips / kPerPixel));
}

inline constexpr int fromPixels(int pixels)
{
    return pixels * kPerPixel;
}

}  // namespace songe::twips
