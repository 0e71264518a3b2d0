// The game's TrueType fonts by style name ("serif", "serif-bold", "sans"), each opened once
// and set to the pixel size asked for (every size open at once held its own tables, some
// 150 KB each). A font that cannot be opened is reported once; its texts are then skipped.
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

    // The font of that style at `pixelSize` until the next call, or nullptr when it is not
    // available.
    TTF_Font* get(const std::string& style, int pixelSize);
    static const char* fileOf(const std::string& style);

  private:
    std::string folder_;
    Log& log_;
    struct Open {
        TTF_Font* font = nullptr;
        int pixelSize = 0;  // the size it is set to
    };
    std::map<std::string, Open> open_;  // by file
    std::set<std::string> failed_;
};

}  // namespace fc
