// Where the 1280x720 stage sits in the window: one uniform scale, centred, black bars around.
#pragma once

#include <algorithm>

#include "Geometry.h"
#include "Stage.h"

namespace fc {

struct Letterbox {
    double scale = 1;  // output pixels per stage unit
    double offsetX = 0, offsetY = 0;

    static Letterbox fit(int outputW, int outputH) {
        Letterbox b;
        b.scale = std::max(0.0, std::min(outputW / Stage::kWidth, outputH / Stage::kHeight));
        b.offsetX = (outputW - Stage::kWidth * b.scale) / 2;
        b.offsetY = (outputH - Stage::kHeight * b.scale) / 2;
        return b;
    }
    // Stage units to output pixels.
    Matrix matrix() const { return {scale, 0, 0, scale, offsetX, offsetY}; }
    Point toStage(Point pixel) const {
        if (scale <= 0) return {};
        return {(pixel.x - offsetX) / scale, (pixel.y - offsetY) / scale};
    }
    // The stage area in output pixels, rounded outwards.
    void pixelRect(int& x, int& y, int& w, int& h) const {
        x = static_cast<int>(offsetX);
        y = static_cast<int>(offsetY);
        w = static_cast<int>(Stage::kWidth * scale + 0.999);
        h = static_cast<int>(Stage::kHeight * scale + 0.999);
    }
};

// A point in window coordinates (as mouse events report them) to stage units. The output
// may have more pixels than the window has points (high-density screens).
inline Point windowToStage(Point window, int windowW, int windowH, int outputW, int outputH) {
    double rx = windowW > 0 ? double(outputW) / windowW : 1.0;
    double ry = windowH > 0 ? double(outputH) / windowH : 1.0;
    return Letterbox::fit(outputW, outputH).toStage({window.x * rx, window.y * ry});
}

}  // namespace fc
