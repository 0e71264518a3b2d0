/*
 * Finds the smallest box around all pixels with any alpha and copies it into a new surface when
 * that saves enough. Callers must go on with the returned pointer, as the one passed in may have
 * been freed; trim is written only when a copy was made.
 */
#include "Trim.h"

#include <cstdint>
#include <cstring>

namespace fc {

SDL_Surface* trimMargins(SDL_Surface* s, Trim& trim, double keptShare) {
    if (!s || s->format->BytesPerPixel != 4 || s->format->Amask == 0) return s;
    if (SDL_MUSTLOCK(s)) return s;
    const std::uint32_t amask = s->format->Amask;
    // The box starts inside out, so the first drawn row sets all four edges and right stays -1 if
    // there is none.
    int left = s->w, right = -1, top = s->h, bottom = -1;
    for (int y = 0; y < s->h; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(
            static_cast<const char*>(s->pixels) + std::size_t(y) * s->pitch);
        int first = -1, last = -1;
        for (int x = 0; x < s->w; ++x)
            if (row[x] & amask) {
                first = x;
                break;
            }
        if (first < 0) continue;
        for (int x = s->w - 1; x >= first; --x)
            if (row[x] & amask) {
                last = x;
                break;
            }
        if (first < left) left = first;
        if (last > right) right = last;
        if (y < top) top = y;
        bottom = y;
    }
    if (right < 0) left = top = right = bottom = 0;  // nothing drawn: one pixel kept
    int w = right - left + 1, h = bottom - top + 1;
    // With a share of 0.75, a 100x100 picture is trimmed to a box of 80x90 but returned whole for
    // 80x95.
    if (double(w) * h > keptShare * double(s->w) * s->h) return s;
    SDL_Surface* kept = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, s->format->format);
    if (!kept) return s;
    for (int y = 0; y < h; ++y)
        std::memcpy(
            static_cast<char*>(kept->pixels) + std::size_t(y) * kept->pitch,
            static_cast<const char*>(s->pixels) + std::size_t(top + y) * s->pitch + left * 4,
            std::size_t(w) * 4);
    trim = {left, top, s->w, s->h};
    SDL_FreeSurface(s);
    return kept;
}

}  // namespace fc
