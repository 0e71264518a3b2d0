/*
 * A click turns one dial and perhaps its partner, stores both angles in the root's g3_y fields,
 * and a watch polls those until all four are zero.
 */
#include "g3_r1pan.h"

#include "MainGame.h"

namespace fc {

namespace {
double* dialField(MainGame& r, int i) {
    double* fields[4] = {&r.g3_y1, &r.g3_y2, &r.g3_y3, &r.g3_y4};
    return fields[i];
}
// The dial each dial drags the other way (0: none), by dial number.
constexpr int kPartner[4] = {3, 4, 0, 1};
}  // namespace

void g3_r1pan::setup() {
    MainGame& r = root();
    for (int i = 0; i < 4; ++i) {
        std::string dial = "q" + std::to_string(i + 1);
        at(dial).setRotation(*dialField(r, i));
        at(dial).setOnClick([this, i, dial] {
            if (root().g3_r1panop == 1) return;
            *dialField(root(), i) = quarterTurn(dial, 90);
            // Partner numbers start at 1, hence p - 1: clicking q1 turns q1 by 90 and q3 by -90,
            // while q3 has partner 0 and turns alone.
            if (int p = kPartner[i])
                *dialField(root(), p - 1) = quarterTurn("q" + std::to_string(p), -90);
        });
    }
    showIf("ct", r.g3_r1panop == 1);
    watch(
        1000,
        [this] {
            MainGame& m = root();
            return m.g3_r1panop == 1 ||
                   (m.g3_y1 == 0 && m.g3_y2 == 0 && m.g3_y3 == 0 && m.g3_y4 == 0);
        },
        [this] {
            root().g3_r1panop = 1;
            showIf("ct", true);
        });
}

}  // namespace fc
