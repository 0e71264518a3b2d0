// Where a picture drawn through a clip's matrix lands on a letterboxed output, and the pixel
// size to rasterise it at: the same for every painter.
#pragma once

#include <algorithm>

#include "Letterbox.h"
#include "RasterScale.h"
#include "Symbol.h"

namespace fc {

// The output transform and raster size of `art` drawn through `m`; false when it lies
// wholly outside the stage area.
inline bool placePicture(const Letterbox& box, const ArtInfo& art, const Matrix& m,
                         Matrix& toOutput, RasterSize& size) {
    if (art.w <= 0 || art.h <= 0) return false;
    toOutput = box.matrix() * m;
    Rect r = toOutput.mapRect({0, 0, art.w, art.h});
    int x, y, w, h;
    box.pixelRect(x, y, w, h);
    if (r.x >= x + w || r.y >= y + h || r.x + r.w <= x || r.y + r.h <= y) return false;
    size = rasterSize(art.w, art.h, std::max(m.scaleX(), m.scaleY()), box.scale);
    return true;
}

}  // namespace fc
