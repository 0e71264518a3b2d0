// The game's TrueType font files in content/fonts by text style name.
#pragma once

#include <string>

namespace fc {

inline const char* fontFileOf(const std::string& style) {
    if (style == "serif-bold") return "DejaVuSerif-Bold.ttf";
    if (style == "sans") return "DejaVuSans.ttf";
    return "DejaVuSerif.ttf";  // "serif", and the fallback for a style we do not know
}

}  // namespace fc
