// Milliseconds since the program started (taken while static objects are built, before
// main), for the start-up benchmark. Header only, so the benchmark's floor program measures
// the same way without linking the game.
#pragma once

#include <chrono>

namespace fc {

inline const std::chrono::steady_clock::time_point kProcessStart = std::chrono::steady_clock::now();

inline double msSinceProcessStart() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() -
                                                     kProcessStart)
        .count();
}

}  // namespace fc
