// What a frame draws, kept as a list of texture copies in drawing order, so that the next
// frame can be set beside it: only where the two differ need the pixels be drawn again.
#pragma once

#include <SDL.h>

#include <string>
#include <vector>

namespace fc {

struct DrawOp {
    SDL_Texture* texture = nullptr;
    std::string key;   // what the texture shows (a texture freed and made anew differs)
    SDL_FRect dst{};   // in output pixels, before any rotation
    double angle = 0;  // degrees, about `centre` (relative to dst's top left)
    SDL_FPoint centre{};
    SDL_RendererFlip flip = SDL_FLIP_NONE;
    Uint8 alpha = 255;
    // Copied pixel for pixel (upright, at its own size, on whole pixels): drawn in parts it
    // gives the same pixels as drawn whole. A scaled or turned copy does not, at the edges of
    // the part (the renderer samples it from another origin).
    bool exact = false;
    SDL_Rect bounds{};  // every output pixel the copy may touch (filtering included)

    bool upright() const { return flip == SDL_FLIP_NONE && angle == 0; }
    bool sameAs(const DrawOp& o) const;
};

// The pixels `op` may touch: its rectangle turned about its centre, grown by a pixel on
// every side for smooth scaling.
SDL_Rect boundsOf(const DrawOp& op);

// Adds to `out` the bounds of every copy that is not the same in both lists: each pair at
// the same place when the lists are as long, otherwise what lies between their common
// beginning and end (a copy added, removed or changed there).
void changedBetween(const std::vector<DrawOp>& before, const std::vector<DrawOp>& now,
                    std::vector<SDL_Rect>& out);

}  // namespace fc
