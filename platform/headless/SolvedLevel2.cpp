/*
 * Uses up the level's items, then sets its puzzle fields; the box_t and bilu_c fields copy their
 * solutions from box_p and bilu_p.
 */
#include "MainGame.h"
#include "SolvedLevels.h"

namespace fc {

void solveLevel2(MainGame& r) {
    useUpLevelItems(r, 2);
    r.g2_r2top = 1;
    r.b1_i = 4, r.b2_i = 10, r.b3_i = 4, r.b4_i = 10, r.b5_i = 4, r.sbox_lt = 1;
    r.box_t1 = r.box_p1, r.box_t2 = r.box_p2, r.box_t3 = r.box_p3, r.box_t4 = r.box_p4;
    r.g2r4box_op = 1;
    r.bilu_c1 = r.bilu_p1, r.bilu_c2 = r.bilu_p2, r.bilu_c3 = r.bilu_p3, r.g2st_op = 1;
}

}  // namespace fc
