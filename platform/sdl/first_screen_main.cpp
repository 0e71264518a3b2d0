// first_screen FILE PROGRAM: the title's pictures rasterised as PROGRAM (a build of the game)
// draws them at its start, for its first window size, written to FILE: the build ships it
// beside the program so that a first start copies the title in instead of rasterising it.
#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdio>
#include <filesystem>

#include "FirstScreenCache.h"
#include "HeadlessGame.h"
#include "SdlPainter.h"
#include "SdlServices.h"

int main(int argc, char* argv[]) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s FILE PROGRAM\n", argv[0]);
        return 2;
    }
    if (TTF_Init() != 0) {
        std::fprintf(stderr, "first_screen: %s\n", TTF_GetError());
        return 1;
    }
    int w = int(fc::Stage::kWidth), h = int(fc::Stage::kHeight);
    SDL_Surface* target =
        SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, fc::RasterJob::kTextureFormat);
    SDL_Renderer* renderer = target ? SDL_CreateSoftwareRenderer(target) : nullptr;
    if (!renderer) {
        std::fprintf(stderr, "first_screen: %s\n", SDL_GetError());
        return 1;
    }
    fc::FirstScreenCache file(argv[1], "", argv[2]);
    {
        fc::HeadlessGame game;
        fc::StderrLog log;
        fc::SdlPainter painter(nullptr, fc::sharedContent().folder + "/fonts", log);
        painter.rasterizeAhead(*game.stage, w, h, &file);
        painter.setRenderer(renderer);
        painter.paint(*game.stage);
    }  // the painter's end waits for the file to be written
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(target);
    TTF_Quit();
    std::error_code ec;
    if (!std::filesystem::is_regular_file(argv[1], ec)) {
        std::fprintf(stderr, "first_screen: %s was not written\n", argv[1]);
        return 1;
    }
    return 0;
}
