/*
 * Turns the wall's dials, pan/q1 to pan/q4, to the angles held in MainGame.
 */
#include "g3_r1.h"

#include "MainGame.h"

namespace fc {

void g3_r1::setup() {
    MainGame& r = root();
    const double angles[4] = {r.g3_y1, r.g3_y2, r.g3_y3, r.g3_y4};
    for (int i = 0; i < 4; ++i) at("pan/q" + std::to_string(i + 1)).setRotation(angles[i]);
}

}  // namespace fc
