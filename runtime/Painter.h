// What the display tree asks of a drawing backend.
#pragma once

#include <string>

#include "Geometry.h"
#include "Symbol.h"

namespace fc {

class Painter {
  public:
    virtual ~Painter() = default;
    // Draws picture `art` (its own units, origin top left) through `m` (to stage units).
    virtual void drawPicture(const ArtInfo& art, const Matrix& m, double alpha) = 0;
    virtual void drawText(const TextStyle& style, const std::string& text, const Matrix& m,
                          double alpha) = 0;
};

}  // namespace fc
