#include "SvgRasterizer.h"

#include <SDL_image.h>

#include <fstream>
#include <sstream>

namespace fc {

const std::string* SvgRasterizer::file(const std::string& path) {
    auto it = files_.find(path);
    if (it != files_.end()) return &it->second;
    std::ifstream in(path, std::ios::binary);
    if (!in) return nullptr;
    std::ostringstream s;
    s << in.rdbuf();
    return &files_.emplace(path, s.str()).first->second;
}

SDL_Surface* SvgRasterizer::rasterize(const std::string& svg, int w, int h, std::string& error) {
    SDL_RWops* rw = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    SDL_Surface* s = rw ? IMG_LoadSizedSVG_RW(rw, w, h) : nullptr;
    if (rw) SDL_RWclose(rw);
    if (!s) error = IMG_GetError();
    return s;
}

}  // namespace fc
