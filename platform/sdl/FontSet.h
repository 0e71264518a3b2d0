// The game's TrueType fonts by style name ("serif", "serif-bold", "sans"), opened once per
// pixel size. A font that cannot be opened is reported once; its texts are then skipped.
#pragma once

#include <SDL_ttf.h>

#include <map>
#include <set>
#include <string>
#include <utility>

#include "Services.h"

namespace fc {

class FontSet {
  public:
    FontSet(std::string fontFolder, Log& log);
    ~FontSet();
    FontSet(const FontSet&) = delete;
    FontSet& operator=(const FontSet&) = delete;

    // The font of that style at `pixelSize`, or nullptr when it is not available.
    TTF_Font* get(const std::string& style, int pixelSize);
    static const char* fileOf(const std::string& style);

  private:
    std::string folder_;
    Log& log_;
    std::map<std::pair<std::string, int>, TTF_Font*> open_;
    std::set<std::string> failed_;
};

}  // namespace fc
