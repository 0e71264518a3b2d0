// The first chamber's steps, in the order the walk-through takes them.
#include "MainGame.h"
#include "hints/ChamberStep.h"

namespace fc {

// List order is priority, because nextStep takes the first step that is ready and not done. With
// nothing found, the five steps above "rusty key" all wait for an item, so that one comes first.
// Once the box gives g1_bangtou, "buttons" becomes ready and goes ahead of "warhammer".
std::vector<ChamberStep> chamber1Steps() {
    auto both = [](const char* a, const char* b) {
        // Captures the bare pointers, so pass string literals: the tests live on in the step list
        // after this call returns.
        return [a, b](const MainGame& r) { return r.found(a) && r.found(b); };
    };
    // HintGiver looks up its text by level and step name, so a renamed step needs its hint text
    // renamed too, or the button has nothing to say for it.
    return {
        // The button pattern is charted inside the iron box: no hint leads to the buttons
        // before the box is open.
        {"buttons", hasFound("g1_shizi"), hasFound("g1_bangtou"), "r4", "r4gui", "g1_shizi"},
        {"stone", hasFound("g1_huaniu"), hasFound("g1_shizi"), "r1", "r1stone", "g1_huaniu"},
        {"sliders", hasFound("g1_wuqi"), hasFound("g1_huaniu"), "r3", "r33jiao", "g1_wuqi"},
        {"weapon wall", hasFound("g1_pick"), hasFound("g1_wuqi"), "r4", "r4wb", "g1_pick"},
        {"vent", hasFound("g1_handle"), hasFound("g1_pick"), "r4", "r4tf", "g1_handle"},
        {"rusty key", hasFound("g1_key1"), nothing, "r2", "r2guitop2", "g1_key1"},
        {"emery wheel", hasFound("g1_salun"), nothing, "r2", "r2tongs", "g1_salun"},
        {"stick", hasFound("g1_stick"), nothing, "r2", "r2guib", "g1_stick"},
        {"polish the key", hasUsedUp("g1_salun"), both("g1_key1", "g1_salun"), "", "",
         "the polished key"},
        {"box", hasFound("g1_bangtou"), hasUsedUp("g1_salun"), "r3", "r3box", "g1_bangtou"},
        {"warhammer", hasUsedUp("g1_bangtou"), both("g1_stick", "g1_bangtou"), "", "",
         "the warhammer"},
        {"shield", hasFound("g1_arrow"), hasUsedUp("g1_bangtou"), "r2", "r2dun", "g1_arrow"},
        {"frame", hasFound("g1_metalpiece"), hasFound("g1_arrow"), "r1", "r1frame",
         "g1_metalpiece"},
        {"press", hasFound("g1_metalpiece2"), both("g1_metalpiece", "g1_handle"), "r2", "r2metal",
         "g1_metalpiece2"},
        {"window", hasFound("g1_bricks"), hasFound("g1_metalpiece2"), "r2", "r2win", "g1_bricks"},
        {"arrows", hasFound("g1_wood"), nothing, "r3", "r3gui", "g1_wood"},
        {"door", never, both("g1_bricks", "g1_wood"), "r1", "r1frontdoor", "the way out"},
    };
}

}  // namespace fc
