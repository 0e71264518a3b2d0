// The first screen's pictures, kept on disk between runs so that start-up copies them in
// instead of rasterising them again (the title's background alone was most of the wait
// before the first frame). The file is taken whole or not at all: only when it was made by
// this build for the same pictures at the same pixel sizes, and its checksum holds; anything
// else (a missing, short or damaged file, changed art, a pipe at its place) means
// rasterising as before, and the file is written anew. It lives in the user's cache folder
// ($XDG_CACHE_HOME or ~/.cache, then FourChambers/) and is replaced atomically through an
// exclusively created temporary file; an unwritable folder only costs the speed-up. The build
// ships such a file beside the program as well (made by the first_screen tool for the
// window's first size), read only, so that a first start copies the title in too.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <future>
#include <memory>
#include <string>
#include <vector>

#include "RasterJob.h"

namespace fc {

class FirstScreenCache {
  public:
    // `file`: where it is kept ("" for none). `shipped`: a file made with the build, taken
    // when `file` does not match ("" for none). `program`: the build the files are made for
    // (the running program unless told).
    explicit FirstScreenCache(std::string file = defaultFile(), std::string shipped = "",
                              std::string program = "/proc/self/exe");

    // Starts reading the file (the shipped one, or the kept one where there is none) on a
    // thread of its own, for fill to take: start-up reads it while the content is parsed.
    void preload();
    // Fills the jobs it has (same key, size and SVG bytes) with a surface, from the shipped
    // file or else the kept one; returns how many it could not fill.
    std::size_t fill(std::vector<RasterJob>& jobs) const;
    // Writes the pictures of `jobs` (those with a surface) as the new contents. Any thread.
    bool store(const std::vector<RasterJob>& jobs) const;

    const std::string& file() const { return file_; }
    static std::string defaultFile();
    // The shipped file's place beside the program in `programDir` (ending in a slash).
    static std::string shippedFile(const std::string& programDir);
    static std::uint64_t hashOf(const std::string& bytes);
    // What a file must have been made for to be taken: this build of the game and every
    // picture of `jobs`, in order, with its pixel size and the hash of its SVG.
    std::string keyOf(const std::vector<RasterJob>& jobs) const;

  private:
    struct Read {
        std::string file;                    // which file was read ("" for none)
        std::shared_ptr<std::string> bytes;  // all of it, or nothing when it could not be read
    };
    // The first of `files` that is there, read whole.
    static Read readFirst(const std::vector<std::string>& files);
    // Fills from the bytes of a file (all of the jobs, or none); returns how many it could
    // not fill. The surfaces use the pixels where they lie in `bytes`.
    std::size_t fillFrom(const std::shared_ptr<std::string>& bytes,
                         std::vector<RasterJob>& jobs) const;

    std::string file_, shipped_, program_;
    mutable std::shared_future<Read> preloaded_;  // taken (and let go) by the next fill
};

}  // namespace fc
