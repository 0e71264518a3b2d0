// The first screen's pictures, kept on disk between runs so that start-up copies them in
// instead of rasterising them again (the title's background alone was most of the wait
// before the first frame). A picture is taken only when its key, pixel size and the bytes
// of its SVG file are those it was made from; anything else (a missing, short or damaged
// file, changed art) simply means rasterising as before. The file lives in the user's
// cache folder ($XDG_CACHE_HOME or ~/.cache, then FourChambers/) and is replaced
// atomically; an unwritable folder only costs the speed-up.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <string>
#include <vector>

#include "RasterJob.h"

namespace fc {

class FirstScreenCache {
  public:
    // `file` empty: the default place in the user's cache folder ("" if there is none).
    explicit FirstScreenCache(std::string file = defaultFile());

    // Fills the jobs it has (same key, size and SVG bytes) with a surface; returns how many
    // it could not fill.
    std::size_t fill(std::vector<RasterJob>& jobs) const;
    // Writes the pictures of `jobs` (those with a surface) as the new contents. Any thread.
    bool store(const std::vector<RasterJob>& jobs) const;

    const std::string& file() const { return file_; }
    static std::string defaultFile();
    static std::uint64_t hashOf(const std::string& bytes);

  private:
    std::string file_;
};

}  // namespace fc
