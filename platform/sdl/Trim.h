// Pictures rasterised with wide transparent margins (a light beam across a wall, a shadow)
// are kept trimmed to what they draw: less memory, and much less to blend on every frame
// with a software renderer. A trim says where the kept part sits in the full raster.
#pragma once

#include <SDL.h>

namespace fc {

struct Trim {
    int x = 0, y = 0;          // the kept part's place in the full raster
    int fullW = 0, fullH = 0;  // the full raster's size; 0: nothing was trimmed
};

// `s` without its fully transparent margins, when they are worth it (what is kept is at most
// `keptShare` of the area: a quarter or more trimmed unless told): then a new surface, `s`
// freed and `trim` set; otherwise `s` itself. An empty picture keeps one transparent pixel.
// Safe on any thread.
SDL_Surface* trimMargins(SDL_Surface* s, Trim& trim, double keptShare = 0.75);

}  // namespace fc
