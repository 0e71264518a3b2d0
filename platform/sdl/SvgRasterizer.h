// Rasterises the game's SVG pictures at a pixel size (SDL2_image's SVG reader). The file
// bytes are read once and kept, so re-rasterising for a new size touches no disk.
#pragma once

#include <SDL.h>

#include <string>
#include <unordered_map>

namespace fc {

class SvgRasterizer {
  public:
    // The bytes of the file at `path`, read on first use; nullptr if unreadable. Call from
    // one thread only.
    const std::string* file(const std::string& path);
    // A new w x h RGBA surface of the picture `svg`, or nullptr with the reason in `error`.
    // Safe to call from several threads at once.
    static SDL_Surface* rasterize(const std::string& svg, int w, int h, std::string& error);
    // True when every pixel is fully opaque: such pictures (backgrounds) are copied without
    // blending, which is most of the cost of a frame on a software renderer.
    static bool opaque(SDL_Surface* s);

  private:
    std::unordered_map<std::string, std::string> files_;
};

}  // namespace fc
