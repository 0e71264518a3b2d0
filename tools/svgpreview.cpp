// Draws one SVG file as the game draws it (its size read as the loader reads it, the text
// rewritten for SDL_image's reader, the same rasteriser) over mid grey and writes a PNG, so
// art can be checked while it is drawn: svgpreview in.svg out.png [scale]
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "ContentParse.h"
#include "RasterScale.h"
#include "SvgRasterizer.h"

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: svgpreview in.svg out.png [scale]\n");
        return 2;
    }
    double scale = argc > 3 ? std::atof(argv[3]) : 1.0;
    if (!(scale > 0)) {
        std::fprintf(stderr, "scale must be a positive number\n");
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "cannot open %s\n", argv[1]);
        return 1;
    }
    std::ostringstream text;
    text << in.rdbuf();
    std::string svg = text.str();
    auto units = fc::parseSvgSize(svg);
    if (!units) {
        std::fprintf(stderr, "%s has no width and height the game can read\n", argv[1]);
        return 1;
    }
    fc::RasterSize px = fc::rasterSize(units->first, units->second, 1, scale);
    std::string error;
    SDL_Surface* s = fc::SvgRasterizer::rasterize(svg, px.w, px.h, error);
    if (!s) {
        std::fprintf(stderr, "cannot rasterise %s: %s\n", argv[1], error.c_str());
        return 1;
    }
    // On a mid grey so that transparent parts show.
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, s->w, s->h, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(out, nullptr, SDL_MapRGBA(out->format, 128, 128, 128, 255));
    SDL_BlitSurface(s, nullptr, out, nullptr);
    int rc = IMG_SavePNG(out, argv[2]) == 0 ? 0 : 1;
    if (rc) std::fprintf(stderr, "cannot write %s: %s\n", argv[2], IMG_GetError());
    SDL_FreeSurface(s);
    SDL_FreeSurface(out);
    return rc;
}
