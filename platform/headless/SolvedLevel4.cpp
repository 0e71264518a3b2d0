/*
 * Solves level 4; the g4ct fields copy the g4guict_p values as they stand at the call.
 */
#include "MainGame.h"
#include "SolvedLevels.h"

namespace fc {

void solveLevel4(MainGame& r) {
    useUpLevelItems(r, 4);
    r.g4ct_1 = r.g4guict_p1, r.g4ct_2 = r.g4guict_p2, r.g4ct_3 = r.g4guict_p3;
    r.g4ct_4 = r.g4guict_p4, r.g4_r3ctop = 1;
    r.g4_y1 = 0, r.g4_y2 = 0, r.g4_y3 = 0, r.g4_r2guiop = 1;
    r.g4mtk_click = 1;
}

}  // namespace fc
