#include "g4_r2chick.h"

namespace fc {

namespace {
// area1 .. area4 move the stick left, up, right, down; each adds its digit to the record.
constexpr const char* kMoves[4] = {"left", "up", "right", "down"};
constexpr const char* kSequence = "32341";  // right, up, right, down, left

std::string area(int direction) {
    return "area" + std::to_string(direction);
}
}  // namespace

void g4_r2chick::setup() {
    bool installed = used("g4_yhandle");
    showIf("hole", !installed);
    for (int d = 1; d <= 4; ++d) {
        showIf(area(d), installed);
        at(area(d)).setOnClick([this, d] { move(d); });
    }
    if (!installed) {
        useItemOn("hole", "g4_yhandle", 141, [this] {
            showIf("hole", false);
            for (int d = 1; d <= 4; ++d) showIf(area(d), true);
        });
    }
    showIf("ct", false);
    // Only the last five moves count, and only as they stand when the check runs.
    watch(
        800,
        [this] {
            return record_.size() > 5 && record_.compare(record_.size() - 5, 5, kSequence) == 0;
        },
        [this] {
            showIf("ct", true);
            // The compartment stays open only for this visit.
            propose("open");
            say(137);
        });
}

void g4_r2chick::move(int direction) {
    record_ += static_cast<char>('0' + direction);
    at("owlstick/stick").gotoAndPlay(kMoves[direction - 1]);
}

}  // namespace fc
