#include "RasterWorker.h"

#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>

#include "SvgRasterizer.h"

namespace fc {

void RasterJob::run() {
    if (!surface) rasterize();  // else made already (copied from the first screen's file)
    if (pack && surface) {
        // Packed small: nothing waits for it here.
        if (!PackedPictures::pack(surface, solid, packed, true)) error = "could not be packed";
        packed.trim = trim;
        SDL_FreeSurface(surface);
        surface = nullptr;
        pixelsOwner.reset();
    }
}

void RasterJob::rasterize() {
    if (!svg) {
        if (error.empty()) error = "unreadable";
        return;
    }
    // Prepared ahead (to be packed), nothing waits for it: drawn whole, in half the memory.
    surface = SvgRasterizer::rasterize(*svg, size.w, size.h, error, !pack);
    solid = surface && SvgRasterizer::opaque(surface);
    if (trimmed && surface && !solid) surface = trimMargins(surface, trim);
    if (surface && surface->format->format != kTextureFormat) {
        // In the layout textures and windows use, so that neither uploading nor drawing
        // converts each pixel (a packed picture is unpacked straight into a texture). Done
        // here, on the picture's own thread: at start-up the first frame waits for uploads.
        // Turned in place (no second copy of the picture), the pixels kept by their surface.
        SDL_Surface* same = SDL_CreateRGBSurfaceWithFormatFrom(
            surface->pixels, surface->w, surface->h, 32, surface->pitch, kTextureFormat);
        if (same &&
            SDL_ConvertPixels(surface->w, surface->h, surface->format->format, surface->pixels,
                              surface->pitch, kTextureFormat, same->pixels, same->pitch) == 0) {
            pixelsOwner = std::shared_ptr<const void>(surface, [](const void* s) {
                SDL_FreeSurface(static_cast<SDL_Surface*>(const_cast<void*>(s)));
            });
            surface = same;
        } else if (same) {
            SDL_FreeSurface(same);
        }
    }
}

RasterWorker::RasterWorker(Uint32 wakeEvent) : wakeEvent_(wakeEvent), thread_([this] { work(); }) {}

// Drops what is queued but waits for the picture under way. The join comes before done_ is freed,
// because the thread may still add that last picture.
RasterWorker::~RasterWorker() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stop_ = true;
        queue_.clear();
    }
    wake_.notify_all();
    thread_.join();
    for (auto& j : done_) SDL_FreeSurface(j.surface);
}

void RasterWorker::submit(std::vector<RasterJob> jobs) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // Pictures waiting only to be packed (their pixels at hand) stay.
        queue_.erase(std::remove_if(queue_.begin(), queue_.end(),
                                    [](const RasterJob& j) { return !j.surface; }),
                     queue_.end());
    }
    add(std::move(jobs));
}

void RasterWorker::add(std::vector<RasterJob> jobs) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        queue_.insert(queue_.end(), std::make_move_iterator(jobs.begin()),
                      std::make_move_iterator(jobs.end()));
    }
    wake_.notify_all();
}

std::vector<RasterJob> RasterWorker::takeDone() {
    std::lock_guard<std::mutex> lock(mutex_);
    return std::move(done_);
}

// busy_ covers the job that work() has taken from the queue but not yet put in done_.
bool RasterWorker::idle() {
    std::lock_guard<std::mutex> lock(mutex_);
    return queue_.empty() && !busy_ && done_.empty();
}

void RasterWorker::work() {
    // Lower priority than the main thread; the band threads a large picture starts inherit it.
    setpriority(PRIO_PROCESS, static_cast<id_t>(syscall(SYS_gettid)), 10);
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        wake_.wait(lock, [&] { return stop_ || !queue_.empty(); });
        if (stop_) return;
        RasterJob job = std::move(queue_.front());
        queue_.pop_front();
        busy_ = true;
        // Run unlocked, so submit() and takeDone() never wait for a picture to be rasterised.
        lock.unlock();
        job.run();
        lock.lock();
        busy_ = false;
        done_.push_back(std::move(job));
        if (wakeEvent_ != 0) {
            SDL_Event e{};
            e.type = wakeEvent_;
            SDL_PushEvent(&e);
        }
    }
}

}  // namespace fc
