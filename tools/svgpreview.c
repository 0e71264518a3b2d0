/* Rasterises SVG files with the same SVG renderer the game uses (SDL2_image) and writes PNGs,
 * so art can be checked while it is drawn: svgpreview in.svg out.png [scale] */
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <stdio.h>
#include <stdlib.h>

int main(int argc, char** argv) {
    if (argc < 3) {
        fprintf(stderr, "usage: svgpreview in.svg out.png [scale]\n");
        return 2;
    }
    double scale = argc > 3 ? atof(argv[3]) : 1.0;
    SDL_RWops* rw = SDL_RWFromFile(argv[1], "rb");
    if (!rw) {
        fprintf(stderr, "cannot open %s\n", argv[1]);
        return 1;
    }
    /* Read the size first at scale 1, then rasterise at the requested scale. */
    SDL_Surface* probe = IMG_LoadSVG_RW(rw);
    if (!probe) {
        fprintf(stderr, "cannot read %s: %s\n", argv[1], IMG_GetError());
        return 1;
    }
    int w = (int)(probe->w * scale + 0.5), h = (int)(probe->h * scale + 0.5);
    SDL_FreeSurface(probe);
    SDL_RWseek(rw, 0, RW_SEEK_SET);
    SDL_Surface* s = IMG_LoadSizedSVG_RW(rw, w, h);
    SDL_RWclose(rw);
    if (!s) {
        fprintf(stderr, "cannot rasterise %s: %s\n", argv[1], IMG_GetError());
        return 1;
    }
    /* Put it on a mid grey so transparent parts are visible. */
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, s->w, s->h, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(out, NULL, SDL_MapRGBA(out->format, 128, 128, 128, 255));
    SDL_BlitSurface(s, NULL, out, NULL);
    int rc = IMG_SavePNG(out, argv[2]) == 0 ? 0 : 1;
    SDL_FreeSurface(s);
    SDL_FreeSurface(out);
    return rc;
}
