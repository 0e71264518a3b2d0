/*
 * Turns linked arrows whose positions live in MainGame until the watch finds 3, 4, 1, 2. It then
 * sets g1r3gui_op, which g1r3gui reads to start on its open frame, and jumps to r3gui.
 */
#include "r3guitop.h"

#include <vector>

#include "MainGame.h"
#include "SceneBase.h"

namespace fc {

namespace {
// Counts from one: 1 gives arr_i1. The numbers in kLinked follow the same count, and its empty
// entry 0 lets an arrow's number be the index.
int* arrowField(MainGame& r, int i) {
    int* fields[4] = {&r.arr_i1, &r.arr_i2, &r.arr_i3, &r.arr_i4};
    return fields[i - 1];
}
// The arrows that turn with each arrow clicked.
const std::vector<int> kLinked[5] = {{}, {1, 2, 3, 4}, {2, 3}, {3, 1}, {4, 1, 3}};
}  // namespace

void r3guitop::setup() {
    for (int i = 1; i <= 4; ++i) showFrame("arr" + std::to_string(i), *arrowField(root(), i));
    if (root().g1r3gui_op == 1) return;  // solved: the arrows take no clicks
    for (int i = 1; i <= 4; ++i) at("arr" + std::to_string(i)).setOnClick([this, i] { turn(i); });
    watch(
        1000,
        [this] {
            MainGame& r = root();
            return r.arr_i1 == 3 && r.arr_i2 == 4 && r.arr_i3 == 1 && r.arr_i4 == 2;
        },
        [this] {
            root().g1r3gui_op = 1;
            for (int i = 1; i <= 4; ++i) at("arr" + std::to_string(i)).setOnClick(nullptr);
            if (SceneBase* s = scene()) s->puzzleJump("r3gui");
        });
}

// Each list includes the arrow clicked: arrow 2 turns 2 and 3, arrow 4 turns 4, 1 and 3.
void r3guitop::turn(int arrow) {
    for (int i : kLinked[arrow]) {
        int* field = arrowField(root(), i);
        *field = nextInCycle(*field, 4);
        showFrame("arr" + std::to_string(i), *field);
    }
}

}  // namespace fc
