// A background thread that rasterises pictures ahead of need, at a lower priority than the
// main thread, so preparing the next views never holds up input or a frame. Results wait
// until the main thread takes them (textures can only be made there); each finished
// picture posts an SDL event so a sleeping main loop wakes for it.
#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

#include "RasterJob.h"

namespace fc {

class RasterWorker {
  public:
    // `wakeEvent`: the SDL event type posted when a picture is ready (0: none).
    explicit RasterWorker(Uint32 wakeEvent = 0);
    ~RasterWorker();
    RasterWorker(const RasterWorker&) = delete;
    RasterWorker& operator=(const RasterWorker&) = delete;

    // Replaces what waits to be rasterised (the picture under way is finished); jobs with
    // a surface already are packed (never dropped for new ones).
    void submit(std::vector<RasterJob> jobs);
    // Adds jobs after those waiting, replacing none.
    void add(std::vector<RasterJob> jobs);
    // The pictures finished since the last call; the caller owns their surfaces.
    std::vector<RasterJob> takeDone();
    // True while nothing is queued, under way or waiting to be taken.
    bool idle();

  private:
    void work();

    Uint32 wakeEvent_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<RasterJob> queue_;
    std::vector<RasterJob> done_;
    bool busy_ = false;
    bool stop_ = false;
    std::thread thread_;  // last: starts once everything above exists
};

}  // namespace fc
