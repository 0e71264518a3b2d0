// The file that keeps the first screen's pictures between runs: a head, the key it was made
// for (the game's build and every picture with its pixel size and the hash of its SVG), the
// pictures' pixels, and a checksum over all of it. A file is taken whole or not at all: any
// damage, a short file or another key means no picture from it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace fc {

struct CachedPicture {
    std::uint32_t w = 0, h = 0;
    bool solid = false;       // every pixel opaque
    std::string_view pixels;  // w * h pixels, 4 bytes each (the layout the caller draws with)
};

// A 64-bit checksum that any change of a single byte changes.
std::uint64_t checksum64(std::string_view bytes);

// The whole file for `key` and its pictures, in order.
std::string writePictureCache(const std::string& key, const std::vector<CachedPicture>& pictures);

// The pictures of `bytes` (pointing into it) when the file is sound and was made for `key`;
// false and nothing in `out` otherwise.
bool readPictureCache(std::string_view bytes, const std::string& key,
                      std::vector<CachedPicture>& out);

}  // namespace fc
