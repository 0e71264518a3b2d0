/*
 * Binds the SDL2_image and SDL2_ttf functions by name at run time into tables of function
 * pointers. Callers reach a table through get, which hands the matching loadInto to loadOnce; a
 * failed load is explained in the error string.
 */
#include "ImageAndFontLibs.h"

#include "SharedLibrary.h"

namespace fc {

namespace {

constexpr const char* kImage = "libSDL2_image-2.0.so.0";
constexpr const char* kFont = "libSDL2_ttf-2.0.so.0";

bool loadInto(ImageLib& m, std::string& error) {
    void* lib = openSharedLibrary(kImage, error);
    if (!lib) return false;
    if (bindFunction(lib, "IMG_LoadSizedSVG_RW", m.LoadSizedSVG_RW)) return true;
    error = std::string(kImage) + " lacks a function the game uses";
    return false;
}

bool loadInto(FontLib& m, std::string& error) {
    void* lib = openSharedLibrary(kFont, error);
    if (!lib) return false;
    // The chain stops at the first name that cannot be bound, so a table may be partly filled when
    // this returns false. The message names the library, not the function.
    bool ok = bindFunction(lib, "TTF_Init", m.Init) && bindFunction(lib, "TTF_Quit", m.Quit) &&
              bindFunction(lib, "TTF_OpenFont", m.OpenFont) &&
              bindFunction(lib, "TTF_CloseFont", m.CloseFont) &&
              bindFunction(lib, "TTF_SetFontSize", m.SetFontSize) &&
              bindFunction(lib, "TTF_SetFontWrappedAlign", m.SetFontWrappedAlign) &&
              bindFunction(lib, "TTF_RenderUTF8_Blended_Wrapped", m.RenderUTF8_Blended_Wrapped);
    if (!ok) error = std::string(kFont) + " lacks a function the game uses";
    return ok;
}

}  // namespace

const ImageLib* ImageLib::get(std::string& error) {
    // The type given to loadOnce selects the loadInto overload.
    return loadOnce<ImageLib>(loadInto, error);
}

const FontLib* FontLib::get(std::string& error) {
    return loadOnce<FontLib>(loadInto, error);
}

}  // namespace fc
