// One picture to rasterise at one pixel size, and what came of it.
#pragma once

#include <SDL.h>

#include <string>

#include "RasterScale.h"
#include "Symbol.h"

namespace fc {

struct RasterJob {
    const ArtInfo* art = nullptr;
    RasterSize size;
    std::string key;
    const std::string* svg = nullptr;  // the file's bytes, owned by the painter's reader
    SDL_Surface* surface = nullptr;
    bool solid = false;  // every pixel opaque: drawn without blending
    std::string error;

    // Rasterises `svg` into `surface` (or sets `error`). Safe on any thread.
    void run();
};

}  // namespace fc
