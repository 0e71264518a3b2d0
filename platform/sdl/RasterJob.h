// One picture to rasterise at one pixel size, and what came of it.
#pragma once

#include <SDL.h>

#include <memory>
#include <string>

#include "PackedPictures.h"
#include "RasterScale.h"
#include "Symbol.h"
#include "Trim.h"

namespace fc {

struct RasterJob {
    const ArtInfo* art = nullptr;
    RasterSize size;
    std::string key;
    std::shared_ptr<const std::string> svg;  // the file's bytes
    SDL_Surface* surface = nullptr;
    // What the surface's pixels belong to when not to the surface itself (a first screen
    // file read whole, whose pictures are used where they lie).
    std::shared_ptr<const void> pixelsOwner;
    bool solid = false;  // every pixel opaque: drawn without blending
    std::string error;
    // Kept without its transparent margins (`trim` then says where the surface sits). Not
    // for the first screen's disk cache, which keeps whole pictures.
    bool trimmed = true;
    // The layout of every surface made (the textures' and the windows').
    static constexpr Uint32 kTextureFormat = SDL_PIXELFORMAT_ARGB8888;
    Trim trim;
    // Wanted packed (kept compressed, not as a texture): run() leaves the pixels in
    // `packed`, not in `surface`.
    bool pack = false;
    PackedPictures::Packed packed;

    // Rasterises `svg` into `surface` (or sets `error`) unless it has a surface, then packs
    // it if asked. Safe on any thread.
    void run();

  private:
    void rasterize();
};

}  // namespace fc
