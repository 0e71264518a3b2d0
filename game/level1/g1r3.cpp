#include "g1r3.h"

#include "MainGame.h"

namespace fc {

void g1r3::setup() {
    MainGame& r = root();
    showFrame("gai", r.g1r3gui_op == 1 ? 2 : 1);
    // The cabinet front shows the arrows as they stand once set right.
    showIf("arrs", r.g1r3gui_op == 1);
    showIf("hn1", used("g1_huaniu"));
    showFrame("hn1", r.hn_1);
    showFrame("hn2", r.hn_2);
    showFrame("hn3", r.hn_3);
    showIf("ct", r.r3j_op == 1);
    // The odd box stands open once the polished key has opened it.
    showIf("boxop", used("g1_key1"));
}

}  // namespace fc
