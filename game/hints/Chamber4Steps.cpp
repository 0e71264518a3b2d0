// The fourth chamber's steps: one chain of items from the code lock to the door. The code
// lock takes a code drawn each run.
#include "MainGame.h"
#include "hints/ChamberStep.h"

namespace fc {

std::vector<ChamberStep> chamber4Steps() {
    // A step that places `item` and takes `gives`.
    auto placing = [](const char* name, const char* item, const char* gives, const char* wall,
                      const char* closeUp) {
        return ChamberStep{name, hasFound(gives), hasFound(item), wall, closeUp, gives};
    };
    return {
        {"code lock", hasFound("g4_cube"), nothing, "r3", "r3-ct", "g4_cube", true},
        placing("wall box", "g4_cube", "g4_halfy", "r4", "r4-wallbox"),
        placing("desk", "g4_halfy", "g4_wing", "r3", "r3-xdesk"),
        placing("wing", "g4_wing", "g4_key1", "r1", "r1-a2"),
        placing("cabinet", "g4_key1", "g4_mallet", "r4", "r4-gui"),
        placing("floor lid", "g4_mallet", "g4_stars", "r1", "r1-floor"),
        placing("star box", "g4_stars", "g4_handle", "r4", "r4-box"),
        placing("dials", "g4_handle", "g4_pick", "r2", "r2-guitop"),
        placing("stone", "g4_pick", "g4_stone", "r2", "r2-c"),
        placing("wheel", "g4_stone", "g4_yhandle", "r4", "r4-tf"),
        placing("joystick", "g4_yhandle", "g4_metalstick", "r2", "r2-chick"),
        placing("stick box", "g4_metalstick", "g4_man", "r4", "r4-d"),
        placing("figure and tiles", "g4_man", "g4_doorkey", "r3", "r3-taitop"),
        {"door", never, hasFound("g4_doorkey"), "r1", "", "the way out"},
    };
}

}  // namespace fc
