#include "g2_r1.h"

namespace fc {

void g2_r1::setup() {
    showWheels();
    showIf("wood", used("g2_wood"));
    // The hand in the five holes; turned once it has given up the prism.
    showIf("hand", used("g2_hand"));
    showFrame("hand", found("g2_5leng") ? 2 : 1);
    showIf("hatchop", found("g2_maya"));
    showIf("ctop", found("g2_bang"));
    showIf("mc_5leng", used("g2_5leng"));
    showIf("sword0", found("g2_sword"));
    showIf("blade", !found("g2_sword"));
    showIf("panop", used("g2_key1"));
    showIf("chalk", used("g2_chalk"));
}

}  // namespace fc
