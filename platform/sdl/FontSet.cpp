/*
 * Keeps one open font per file and resizes it on demand, so a returned pointer changes size when
 * the same file is next asked for at another size.
 */
#include "FontSet.h"

#include "FontFiles.h"
#include "ImageAndFontLibs.h"

namespace fc {

FontSet::FontSet(std::string fontFolder, Log& log) : folder_(std::move(fontFolder)), log_(log) {}

FontSet::~FontSet() {
    std::string why;
    // With no font open, the library is not even asked for.
    if (const FontLib* ttf = open_.empty() ? nullptr : FontLib::get(why))
        for (auto& [file, open] : open_) ttf->CloseFont(open.font);
}

const char* FontSet::fileOf(const std::string& style) {
    return fontFileOf(style);
}

TTF_Font* FontSet::get(const std::string& style, int pixelSize) {
    const std::string file = folder_ + "/" + fileOf(style);
    if (failed_.count(file)) return nullptr;
    std::string why;
    const FontLib* ttf = FontLib::get(why);
    if (auto it = open_.find(file); ttf && it != open_.end()) {
        Open& open = it->second;
        // A failed resize leaves the recorded size alone and is not put in failed_, so a later
        // call tries again.
        if (open.pixelSize != pixelSize && ttf->SetFontSize(open.font, pixelSize) != 0)
            return nullptr;
        open.pixelSize = pixelSize;
        return open.font;
    }
    TTF_Font* font = ttf ? ttf->OpenFont(file.c_str(), pixelSize) : nullptr;
    if (!font) {
        // Remembered also when the library itself is unavailable, so the warning comes once per
        // file.
        failed_.insert(file);
        log_.warn("text: cannot open font " + file + " (" + (ttf ? SDL_GetError() : why) +
                  ") — texts in it are not drawn");
        return nullptr;
    }
    open_[file] = {font, pixelSize};
    return font;
}

}  // namespace fc
