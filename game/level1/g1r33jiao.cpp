/*
 * Runs the three sliders: g1_huaniu supplies the first, and positions 2, 4, 4 open the
 * compartment. Slider clicks write to MainGame, and a watch tests the result.
 */
#include "g1r33jiao.h"

#include "MainGame.h"

namespace fc {

namespace {
// i counts from 1 like the clips h1 to h3, hence the minus one: slider 3 gives fields[2], which is
// hn_3.
int* sliderField(MainGame& r, int i) {
    int* fields[3] = {&r.hn_1, &r.hn_2, &r.hn_3};
    return fields[i - 1];
}
}  // namespace

void g1r33jiao::setup() {
    useItemOn("area1", "g1_huaniu", 20, [this] {
        showIf("h1", true);
        showIf("area1", false);
    });
    bool installed = used("g1_huaniu");
    showIf("h1", installed);
    if (installed) showIf("area1", false);
    // Once solved, the sliders get no click handlers on later visits, just as the watch removes
    // them on success.
    if (root().r3j_op == 1) {
        showIf("ct", true);
        return;
    }
    showIf("ct", false);
    for (int i = 1; i <= 3; ++i) {
        std::string slider = "h" + std::to_string(i);
        at(slider).setOnClick([this, i] {
            int* field = sliderField(root(), i);
            *field = nextInCycle(*field, 4);
        });
    }
    watch(
        500,
        [this] {
            MainGame& r = root();
            return r.hn_1 == 2 && r.hn_2 == 4 && r.hn_3 == 4;
        },
        [this] {
            root().r3j_op = 1;
            say(21);
            showIf("ct", true);
            for (int i = 1; i <= 3; ++i) at("h" + std::to_string(i)).setOnClick(nullptr);
        });
}

}  // namespace fc
