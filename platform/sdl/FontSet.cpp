#include "FontSet.h"

#include "FontFiles.h"
#include "ImageAndFontLibs.h"

namespace fc {

FontSet::FontSet(std::string fontFolder, Log& log) : folder_(std::move(fontFolder)), log_(log) {}

FontSet::~FontSet() {
    std::string why;
    if (const FontLib* ttf = open_.empty() ? nullptr : FontLib::get(why))
        for (auto& [key, font] : open_) ttf->CloseFont(font);
}

const char* FontSet::fileOf(const std::string& style) {
    return fontFileOf(style);
}

TTF_Font* FontSet::get(const std::string& style, int pixelSize) {
    auto key = std::make_pair(style, pixelSize);
    if (auto it = open_.find(key); it != open_.end()) return it->second;
    const std::string file = folder_ + "/" + fileOf(style);
    if (failed_.count(file)) return nullptr;
    std::string why;
    const FontLib* ttf = FontLib::get(why);
    TTF_Font* font = ttf ? ttf->OpenFont(file.c_str(), pixelSize) : nullptr;
    if (!font) {
        failed_.insert(file);
        log_.warn("text: cannot open font " + file + " (" + (ttf ? SDL_GetError() : why) +
                  ") — texts in it are not drawn");
        return nullptr;
    }
    open_[key] = font;
    return font;
}

}  // namespace fc
