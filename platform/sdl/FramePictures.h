// The pictures one frame of a symbol shows, read from the content alone (no clips are built
// and no script runs): what a view will need before the player opens it.
#pragma once

#include <functional>

#include "Geometry.h"
#include "Symbol.h"

namespace fc {

// A frame of a symbol, placed on the stage through `toStage`.
struct FrameRef {
    const Symbol* symbol = nullptr;
    int frame = 1;
    Matrix toStage;
};

// Calls `fn` for each picture `ref` shows, with its transform to stage units. Nested symbols
// count at their first frame; children placed hidden are left out.
void forEachPicture(const Content& content, const FrameRef& ref,
                    const std::function<void(const ArtInfo&, const Matrix&)>& fn);

}  // namespace fc
