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

// Pictures placed shown, or those placed hidden (themselves or inside something hidden):
// code shows the latter as play goes on (an item revealed, a seal on a finished chamber).
enum class PlacedAs { Shown, Hidden };

// Calls `fn` for each picture `ref` holds placed as `placed`, with its transform to stage
// units (a picture may come more than once). Nested symbols of up to four frames (states)
// count at each frame, longer ones (animations) at their first.
void forEachPicture(const Content& content, const FrameRef& ref, PlacedAs placed,
                    const std::function<void(const ArtInfo&, const Matrix&)>& fn);

}  // namespace fc
