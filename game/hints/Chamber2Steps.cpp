// The second chamber's steps, in the order the walk-through takes them. The number lock and
// the sword stone take codes drawn each run.
#include "MainGame.h"
#include "hints/ChamberStep.h"

namespace fc {

// Most steps wait for the item the step above gives. "rack" is ready from the start but is only
// named when no step above it is open, so a player who takes g2_tongs early goes from "switches"
// straight to "knobs".
std::vector<ChamberStep> chamber2Steps() {
    // Ends "knobs" and opens "number lock" with the same test, so the two steps can neither
    // overlap nor leave a gap.
    auto lit = [](const MainGame& r) { return r.sbox_lt == 1; };
    // "chalk" gives no item, so it is done when g2_chalk is used up, and "sword stone" waits for
    // that. The door is never done: once g2_doorkey is found and the steps above are done, it
    // stays the next step.
    return {
        {"desk", hasFound("g2_wood"), nothing, "r3", "r3desk", "g2_wood"},
        {"millstone", hasFound("g2_maya"), hasFound("g2_wood"), "r1", "r1mo", "g2_maya"},
        {"stand", hasFound("g2_key1"), hasFound("g2_maya"), "r4", "r4zutai", "g2_key1"},
        {"small lock", hasFound("g2_t"), hasFound("g2_key1"), "r1", "r1pan", "g2_t"},
        {"spire", hasFound("g2_hand"), hasFound("g2_t"), "r2", "r2t1", "g2_hand"},
        {"finger holes", hasFound("g2_5leng"), hasFound("g2_hand"), "r1", "r1bilu", "g2_5leng"},
        {"switches", hasFound("g2_bang"), hasFound("g2_5leng"), "r1", "r1top", "g2_bang"},
        {"rack", hasFound("g2_tongs"), nothing, "r2", "r2jiujia", "g2_tongs"},
        {"knobs", lit, [](const MainGame& r) { return r.found("g2_tongs") && r.found("g2_bang"); },
         "r4", "r4sbox", "the lit knob lock"},
        {"number lock", hasFound("g2_hole"), lit, "r4", "r4box", "g2_hole", true},
        {"floor", hasFound("g2_gin"), hasFound("g2_hole"), "r4", "r4floor", "g2_gin"},
        {"pyramid", hasFound("g2_chalk"), hasFound("g2_gin"), "r3", "r3jin", "g2_chalk"},
        {"chalk", hasUsedUp("g2_chalk"), hasFound("g2_chalk"), "r1", "r1biluce",
         "the code on the wall"},
        {"sword stone", hasFound("g2_sword"), hasUsedUp("g2_chalk"), "r1", "r1st", "g2_sword",
         true},
        {"box", hasFound("g2_brick"), hasFound("g2_sword"), "r2", "r2box", "g2_brick"},
        {"dark brick", hasFound("g2_doorkey"), hasFound("g2_brick"), "r4", "r4brick", "g2_doorkey"},
        {"door", never, hasFound("g2_doorkey"), "r4", "", "the way out"},
    };
}

}  // namespace fc
