// Pixel sizes at which pictures are rasterised. A clip's own scale is rounded up to steps of
// 2^(1/4), so a scale tween rasterises a handful of sizes instead of one per frame, while
// scale 1 (the common case) stays exact and crisp.
#pragma once

#include <algorithm>
#include <cmath>

namespace fc {

inline constexpr int kMaxRasterSide = 4096;

inline double quantizeScale(double s) {
    if (!(s > 0)) return 0;
    double step = std::ceil(std::log2(s) * 4.0 - 1e-3);
    return std::exp2(step / 4.0);
}

// Pixel size of a picture of w x h units drawn at clip scale `clipScale` on an output of
// `outputScale` pixels per unit. Pictures are rasterised with one uniform scale.
struct RasterSize {
    int w = 0, h = 0;
};
inline RasterSize rasterSize(double w, double h, double clipScale, double outputScale) {
    double s = quantizeScale(clipScale) * outputScale;
    double side = std::max(w, h) * s;
    if (side > kMaxRasterSide) s *= kMaxRasterSide / side;
    return {std::max(1, static_cast<int>(std::lround(w * s))),
            std::max(1, static_cast<int>(std::lround(h * s)))};
}

}  // namespace fc
