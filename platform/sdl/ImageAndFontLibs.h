// SDL2_image (the SVG reader) and SDL2_ttf (the texts), loaded when first wanted instead of
// with the program: with what they pull in (image codecs, harfbuzz, glib: some twenty
// libraries) they were a good part of the program's start before main. Start-up loads them
// on its boot thread while the window opens.
#pragma once

#include <SDL_image.h>
#include <SDL_ttf.h>

#include <string>

namespace fc {

struct ImageLib {
    // The library's functions, or nullptr (with the reason in `error`) when it cannot be
    // loaded. Loaded once, on any thread.
    static const ImageLib* get(std::string& error);

    decltype(&IMG_LoadSizedSVG_RW) LoadSizedSVG_RW = nullptr;
};

struct FontLib {
    // As ImageLib::get.
    static const FontLib* get(std::string& error);

    decltype(&TTF_Init) Init = nullptr;
    decltype(&TTF_Quit) Quit = nullptr;
    decltype(&TTF_OpenFont) OpenFont = nullptr;
    decltype(&TTF_CloseFont) CloseFont = nullptr;
    decltype(&TTF_SetFontSize) SetFontSize = nullptr;
    decltype(&TTF_SetFontWrappedAlign) SetFontWrappedAlign = nullptr;
    decltype(&TTF_RenderUTF8_Blended_Wrapped) RenderUTF8_Blended_Wrapped = nullptr;
};

}  // namespace fc
