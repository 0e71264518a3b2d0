/*
 * Lets the chalk open frame 2, whose script writes the root's `bilu_p` numbers, the ones g2r1st
 * compares its wheels with.
 */
#include "g2r1biluce.h"

#include "MainGame.h"

namespace fc {

void g2r1biluce::setup() {
    setFrameScript(2, [this] {
        MainGame& r = root();
        int code[3] = {r.bilu_p1, r.bilu_p2, r.bilu_p3};
        for (int i = 0; i < 3; ++i)
            at("t" + std::to_string(i + 1)).setText(std::to_string(code[i]));
    });
    openedBy("area1", "g2_chalk", 66, 2);
}

}  // namespace fc
