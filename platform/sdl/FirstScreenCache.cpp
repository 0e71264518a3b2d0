#include "FirstScreenCache.h"

#include <sys/stat.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string>

#include "FileOps.h"
#include "PictureCacheFile.h"
#include "UserFolders.h"

namespace fc {

namespace {

// Larger than the first screen's pictures at any output size the game allows.
constexpr std::size_t kMaxFileBytes = std::size_t(256) << 20;

// Names a build of the game: the program's size and time of change, so a new build (a new
// rasterizer, other pixels for the same SVG) never takes an old build's file.
std::string buildStamp(const std::string& program) {
    struct stat st {};
    if (::stat(program.c_str(), &st) != 0) return std::string("built ") + __DATE__ " " __TIME__;
    return std::to_string(st.st_size) + "@" + std::to_string(st.st_mtime) + "." +
           std::to_string(st.st_mtim.tv_nsec);
}

}  // namespace

FirstScreenCache::FirstScreenCache(std::string file, std::string shipped, std::string program)
    : file_(std::move(file)), shipped_(std::move(shipped)), program_(std::move(program)) {}

std::string FirstScreenCache::shippedFile(const std::string& programDir) {
    return programDir + "first-screen.bin";
}

std::string FirstScreenCache::defaultFile() {
    std::string folder = cacheFolder();
    return folder.empty() ? "" : folder + "/first-screen.bin";
}

std::uint64_t FirstScreenCache::hashOf(const std::string& bytes) {
    return checksum64(bytes);
}

std::string FirstScreenCache::keyOf(const std::vector<RasterJob>& jobs) const {
    std::string key = buildStamp(program_);
    for (auto& j : jobs)
        key += "\n" + j.key + " " + std::to_string(j.size.w) + "x" + std::to_string(j.size.h) +
               " " + std::to_string(j.svg ? hashOf(*j.svg) : 0);
    // A length of whole pixels: the pictures after it in the file then lie on whole pixels.
    key.resize((key.size() + 3) / 4 * 4, '\n');
    return key;
}

FirstScreenCache::Read FirstScreenCache::readFirst(const std::vector<std::string>& files) {
    Read r;
    r.bytes = std::make_shared<std::string>();
    for (const std::string& f : files) {
        if (f.empty()) continue;
        std::string why;
        // Without blocking, only a regular file: a pipe or a device at its place is no cache.
        ReadResult got = readRegularFile(f, kMaxFileBytes, *r.bytes, why);
        if (got == ReadResult::Missing) continue;
        r.file = f;
        if (got != ReadResult::Ok) r.bytes->clear();
        break;
    }
    return r;
}

void FirstScreenCache::preload() {
    preloaded_ =
        std::async(std::launch::async, readFirst, std::vector<std::string>{shipped_, file_})
            .share();
}

std::size_t FirstScreenCache::fill(std::vector<RasterJob>& jobs) const {
    // The shipped file first: made for this very build, it matches unless the content was
    // changed after; the kept one is written only when the shipped one does not match.
    std::shared_future<Read> pending = std::move(preloaded_);
    preloaded_ = {};
    Read direct;
    const Read& first = pending.valid() ? pending.get() : (direct = readFirst({shipped_, file_}));
    std::size_t missing = fillFrom(first.bytes, jobs);
    if (missing == jobs.size() && first.file == shipped_ && !file_.empty())
        missing = fillFrom(readFirst({file_}).bytes, jobs);
    return missing;
}

std::size_t FirstScreenCache::fillFrom(const std::shared_ptr<std::string>& bytes,
                                       std::vector<RasterJob>& jobs) const {
    std::size_t missing = jobs.size();
    if (bytes->empty() || jobs.empty()) return missing;
    std::vector<CachedPicture> pictures;
    if (!readPictureCache(*bytes, keyOf(jobs), pictures) || pictures.size() != jobs.size())
        return missing;
    for (std::size_t i = 0; i < jobs.size(); ++i) {
        const CachedPicture& p = pictures[i];
        RasterJob& job = jobs[i];
        if (job.surface || std::uint32_t(job.size.w) != p.w || std::uint32_t(job.size.h) != p.h)
            continue;
        // The pixels are used where they lie (the key's length keeps them on whole pixels),
        // and copied only where they would not be aligned.
        char* at = const_cast<char*>(p.pixels.data());
        bool aligned = reinterpret_cast<std::uintptr_t>(at) % 4 == 0;
        SDL_Surface* s =
            aligned ? SDL_CreateRGBSurfaceWithFormatFrom(at, int(p.w), int(p.h), 32, int(p.w) * 4,
                                                         RasterJob::kTextureFormat)
                    : SDL_CreateRGBSurfaceWithFormat(0, int(p.w), int(p.h), 32,
                                                     RasterJob::kTextureFormat);
        if (!s) break;
        if (s->pitch != int(p.w) * 4) {
            SDL_FreeSurface(s);
            break;
        }
        if (aligned)
            job.pixelsOwner = bytes;
        else
            std::memcpy(s->pixels, p.pixels.data(), p.pixels.size());
        job.surface = s;
        job.solid = p.solid;
        --missing;
    }
    return missing;
}

bool FirstScreenCache::store(const std::vector<RasterJob>& jobs) const {
    if (file_.empty()) return false;
    std::vector<CachedPicture> pictures;
    for (const RasterJob& j : jobs) {
        SDL_Surface* s = j.surface;
        // The file holds every picture of the screen or none: one missing makes no file.
        if (!s || !j.svg || s->format->format != RasterJob::kTextureFormat || s->pitch != s->w * 4)
            return false;
        pictures.push_back({std::uint32_t(s->w), std::uint32_t(s->h), j.solid,
                            std::string_view(static_cast<const char*>(s->pixels),
                                             std::size_t(s->pitch) * std::size_t(s->h))});
    }
    std::error_code ec;
    std::string target = writeThroughLink(file_);
    std::filesystem::create_directories(std::filesystem::path(target).parent_path(), ec);
    std::string why;
    return replaceFile(target, writePictureCache(keyOf(jobs), pictures), why);
}

}  // namespace fc
