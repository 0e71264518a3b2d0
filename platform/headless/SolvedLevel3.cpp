/*
 * Solves level 3 with constants alone, whatever its puzzle fields held before the call.
 */
#include "MainGame.h"
#include "SolvedLevels.h"

namespace fc {

void solveLevel3(MainGame& r) {
    useUpLevelItems(r, 3);
    r.g3_y1 = 0, r.g3_y2 = 0, r.g3_y3 = 0, r.g3_y4 = 0, r.g3_r1panop = 1;
    r.g3_shovelst = 1;
    r.g3_zuop = 1;
    r.g3_teng1 = 1, r.g3_teng2 = 1, r.teng_i = 2;
}

}  // namespace fc
