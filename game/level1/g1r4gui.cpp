#include "g1r4gui.h"

#include <array>

#include "MainGame.h"

namespace fc {

namespace {
// Element 0 belongs to btn1, so btn1 has to stand on frame 2 and btn2 on frame 1.
constexpr std::array<int, 16> kTarget = {2, 1, 1, 1, 2, 1, 2, 2, 2, 2, 1, 2, 1, 1, 1, 2};
std::string button(int i) {
    return "btn" + std::to_string(i + 1);
}
}  // namespace

void g1r4gui::setup() {
    // Each button is a thing that shows its field; a click switches the field.
    for (int i = 0; i < 16; ++i)
        at(button(i)).setOnClick([this, i] {
            int& state = root().r4g_b[i];
            state = state == 1 ? 2 : 1;
        });
    if (root().g1r4gui_op == 1) {
        showIf("ct", true);
        return;
    }
    showIf("ct", false);
    watch(
        1000, [this] { return root().r4g_b == kTarget; },
        [this] {
            root().g1r4gui_op = 1;
            for (int i = 0; i < 16; ++i) at(button(i)).setOnClick(nullptr);
            showIf("ct", true);
        });
}

}  // namespace fc
