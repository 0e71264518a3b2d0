// Rasterises the game's SVG pictures at a pixel size (SDL2_image's SVG reader). The bytes of
// the files used lately are kept (up to a budget, the oldest dropped first), so drawing a
// picture again at another size seldom touches the disk.
#pragma once

#include <SDL.h>

#include <cstddef>
#include <deque>
#include <memory>
#include <string>
#include <unordered_map>

namespace fc {

class SvgRasterizer {
  public:
    static constexpr std::size_t kKeptBytes = std::size_t(256) << 10;

    // The bytes of the file at `path`; nullptr if unreadable. Call from one thread only;
    // the bytes stay valid for whoever holds them.
    std::shared_ptr<const std::string> file(const std::string& path);
    // A new w x h RGBA surface of the picture `svg`, or nullptr with the reason in `error`.
    // `banded`: a large picture is drawn in bands on several threads at once (sooner, but
    // holding twice the memory meanwhile). Safe to call from several threads at once.
    static SDL_Surface* rasterize(const std::string& svg, int w, int h, std::string& error,
                                  bool banded = true);
    // True when every pixel is fully opaque: such pictures (backgrounds) are copied without
    // blending, which is most of the cost of a frame on a software renderer.
    static bool opaque(SDL_Surface* s);
    // The bytes of the files kept.
    std::size_t keptBytes() const { return bytes_; }
    // Lets go of the files' bytes kept (those still held elsewhere stay valid there).
    void forget() {
        files_.clear();
        order_.clear();
        bytes_ = 0;
    }

  private:
    std::unordered_map<std::string, std::shared_ptr<const std::string>> files_;
    std::deque<std::string> order_;  // paths, oldest first
    std::size_t bytes_ = 0;
};

}  // namespace fc
