// The first screen's pictures, kept on disk between runs so that start-up copies them in
// instead of rasterising them again (the title's background alone was most of the wait
// before the first frame). The file is taken whole or not at all: only when it was made by
// this build for the same pictures at the same pixel sizes, and its checksum holds; anything
// else (a missing, short or damaged file, changed art, a pipe at its place) means
// rasterising as before, and the file is written anew. It lives in the user's cache folder
// ($XDG_CACHE_HOME or ~/.cache, then FourChambers/) and is replaced atomically through an
// exclusively created temporary file; an unwritable folder only costs the speed-up.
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
    // What a file must have been made for to be taken: this build of the game and every
    // picture of `jobs`, in order, with its pixel size and the hash of its SVG.
    static std::string keyOf(const std::vector<RasterJob>& jobs);

  private:
    std::string file_;
};

}  // namespace fc
