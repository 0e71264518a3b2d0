/*
 * Writes the root's three bilu_p numbers into t1 to t3; g2r1st compares its wheels with them.
 */
#include "g2_stonecode.h"

#include <string>

#include "MainGame.h"

namespace fc {

void g2_stonecode::setup() {
    MainGame& r = root();
    const int code[3] = {r.bilu_p1, r.bilu_p2, r.bilu_p3};
    for (int i = 0; i < 3; ++i) at("t" + std::to_string(i + 1)).setText(std::to_string(code[i]));
}

}  // namespace fc
