/*
 * Uses up the items of level 1, then writes constants straight into the root's puzzle fields,
 * without playing any click.
 */
#include "MainGame.h"
#include "SolvedLevels.h"

namespace fc {

void solveLevel1(MainGame& r) {
    useUpLevelItems(r, 1);
    r.scr_i1 = 6, r.scr_i2 = 2, r.scr_i3 = 3, r.scr_i4 = 5, r.stone_op = 1;
    r.arr_i1 = 3, r.arr_i2 = 4, r.arr_i3 = 1, r.arr_i4 = 2, r.g1r3gui_op = 1;
    r.hn_1 = 2, r.hn_2 = 4, r.hn_3 = 4, r.r3j_op = 1;
    r.r4g_b = {2, 1, 1, 1, 2, 1, 2, 2, 2, 2, 1, 2, 1, 1, 1, 2};
    r.g1r4gui_op = 1;
    r.handle_click = 1;
}

}  // namespace fc
