#include "g4_r3taitop.h"

#include <algorithm>

namespace fc {

namespace {
std::string tile(int t) {
    return "b" + std::to_string(t + 1);
}
}  // namespace

void g4_r3taitop::setup() {
    // Nothing is remembered: every visit starts with all tiles in their first state.
    tiles_.fill(1);
    for (int t = 0; t < 16; ++t) {
        showFrame(tile(t), 1);
        at(tile(t)).setOnClick([this, t] { press(t); });
    }
    showFrame("ct", 1);
    watch(
        500,
        [this] { return std::all_of(tiles_.begin(), tiles_.end(), [](int s) { return s == 2; }); },
        [this] {
            showFrame("ct", 2);
            say(137);
        });
}

void g4_r3taitop::press(int t) {
    // The tile and its neighbours above, below, left and right, without wrapping round.
    int row = t / 4, col = t % 4;
    flip(t);
    if (row > 0) flip(t - 4);
    if (row < 3) flip(t + 4);
    if (col > 0) flip(t - 1);
    if (col < 3) flip(t + 1);
}

void g4_r3taitop::flip(int t) {
    tiles_[t] = tiles_[t] == 1 ? 2 : 1;
    showFrame(tile(t), tiles_[t]);
}

}  // namespace fc
