/*
 * Reads and writes one binary file of ready-made RGBA pixels. The file is a magic tag followed by
 * records, each a Head, the key's bytes and then the pixel rows without padding, so fill can walk
 * them in sequence and skip those no job wants. store writes the same layout to a temporary file
 * and renames it over the old one. Both use hashOf to tie a picture to its SVG bytes.
 */
#include "FirstScreenCache.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

namespace fc {

namespace {

constexpr char kMagic[8] = {'F', 'C', 'P', 'I', 'X', '1', '\n', '\0'};
constexpr std::uint32_t kMaxSide = 8192;

// Written and read as raw memory: 8 + 4 * 4 = 24 bytes with no padding. Changing a field changes
// the file layout, so kMagic must change with it, or existing files would be misread.
struct Head {
    std::uint64_t svgHash;
    std::uint32_t keyBytes, w, h, solid;
};

}  // namespace

FirstScreenCache::FirstScreenCache(std::string file) : file_(std::move(file)) {}

std::string FirstScreenCache::defaultFile() {
    const char* xdg = std::getenv("XDG_CACHE_HOME");
    const char* home = std::getenv("HOME");
    // An empty variable counts as unset. With only HOME=/home/u the result is
    // /home/u/.cache/FourChambers/first-screen.bin.
    std::string base = xdg && *xdg ? xdg : home && *home ? std::string(home) + "/.cache" : "";
    return base.empty() ? "" : base + "/FourChambers/first-screen.bin";
}

std::uint64_t FirstScreenCache::hashOf(const std::string& bytes) {
    std::uint64_t h = 1469598103934665603ull;  // FNV-1a
    for (unsigned char c : bytes) h = (h ^ c) * 1099511628211ull;
    return h;
}

std::size_t FirstScreenCache::fill(std::vector<RasterJob>& jobs) const {
    std::size_t missing = jobs.size();
    if (file_.empty() || jobs.empty()) return missing;
    std::ifstream in(file_, std::ios::binary);
    char magic[sizeof kMagic];
    if (!in.read(magic, sizeof magic) || std::memcmp(magic, kMagic, sizeof magic) != 0)
        return missing;
    Head head{};
    std::string key;
    while (in.read(reinterpret_cast<char*>(&head), sizeof head)) {
        // The limits are checked before anything is allocated from these numbers; at the largest
        // size the pixels take 8192 * 8192 * 4 = 268435456 bytes.
        if (head.keyBytes > 4096 || head.w == 0 || head.h == 0 || head.w > kMaxSide ||
            head.h > kMaxSide)
            break;
        key.resize(head.keyBytes);
        if (!in.read(key.data(), std::streamsize(key.size()))) break;
        std::streamsize pixels = std::streamsize(head.w) * head.h * 4;
        RasterJob* job = nullptr;
        for (auto& j : jobs)
            if (!j.surface && j.key == key && j.svg && std::uint32_t(j.size.w) == head.w &&
                std::uint32_t(j.size.h) == head.h && hashOf(*j.svg) == head.svgHash)
                job = &j;
        if (!job) {
            in.seekg(pixels, std::ios::cur);
            continue;
        }
        SDL_Surface* s =
            SDL_CreateRGBSurfaceWithFormat(0, int(head.w), int(head.h), 32, SDL_PIXELFORMAT_RGBA32);
        if (!s) break;
        bool ok = s->pitch == int(head.w) * 4 && in.read(static_cast<char*>(s->pixels), pixels);
        if (!ok) {
            SDL_FreeSurface(s);
            break;
        }
        // A job with a surface no longer matches, so a later record with the same key cannot
        // replace this one and leak it.
        job->surface = s;
        job->solid = head.solid != 0;
        --missing;
    }
    return missing;
}

bool FirstScreenCache::store(const std::vector<RasterJob>& jobs) const {
    if (file_.empty()) return false;
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::create_directories(fs::path(file_).parent_path(), ec);
    std::string temp = file_ + ".tmp" + std::to_string(getpid());  // copies may run at once
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (!out) return false;
        out.write(kMagic, sizeof kMagic);
        for (const RasterJob& j : jobs) {
            SDL_Surface* s = j.surface;
            if (!s || !j.svg || s->format->format != SDL_PIXELFORMAT_RGBA32 || s->pitch != s->w * 4)
                continue;
            Head head{hashOf(*j.svg), std::uint32_t(j.key.size()), std::uint32_t(s->w),
                      std::uint32_t(s->h), j.solid ? 1u : 0u};
            out.write(reinterpret_cast<const char*>(&head), sizeof head);
            out.write(j.key.data(), std::streamsize(j.key.size()));
            out.write(static_cast<const char*>(s->pixels), std::streamsize(s->pitch) * s->h);
        }
        // Flushing here brings out write errors while the stream can still be tested, so a file
        // cut short by one is not renamed into place.
        out.flush();
        if (!out) {
            out.close();
            fs::remove(temp, ec);
            return false;
        }
    }
    fs::rename(temp, file_, ec);
    if (ec) fs::remove(temp, ec);
    return !ec;
}

}  // namespace fc
