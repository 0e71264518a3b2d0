#include <string>

#include "FuzzTargets.h"
#include "PictureCacheFile.h"

namespace fc {

int fuzzPictureCache(const std::uint8_t* data, std::size_t size) {
    std::string_view bytes(reinterpret_cast<const char*>(data), size);
    // The seeds are made for the key "key"; any file is read under it and under another.
    for (const char* key : {"key", "other"}) {
        std::vector<CachedPicture> pictures;
        if (!readPictureCache(bytes, key, pictures)) {
            FUZZ_CHECK(pictures.empty());
            continue;
        }
        // What was taken lies inside the input, is as large as it says, and writes back to
        // the same file.
        for (auto& p : pictures) {
            FUZZ_CHECK(p.pixels.size() == std::size_t(p.w) * p.h * 4);
            FUZZ_CHECK(p.pixels.data() >= bytes.data() &&
                       p.pixels.data() + p.pixels.size() <= bytes.data() + bytes.size());
        }
        FUZZ_CHECK(writePictureCache(key, pictures) == bytes);
    }
    return 0;
}

}  // namespace fc
