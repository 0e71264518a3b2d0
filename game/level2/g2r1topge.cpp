#include "g2r1topge.h"

namespace fc {

namespace {
constexpr const char* kOrder = "4132";
std::string switchName(int n) {
    return "z" + std::to_string(n);
}
}  // namespace

void g2r1topge::setup() {
    showIf("ct", false);
    showIf("z2", used("g2_5leng"));
    useItemOn("area5", "g2_5leng", 73, [this] { showIf("z2", true); });
    for (int n = 1; n <= 4; ++n) at(switchName(n) + "/area").setOnClick([this, n] { toggle(n); });
}

void g2r1topge::toggle(int n) {
    if (!used("g2_5leng")) {  // stuck until the prism is in: an item selected gets a silent no
        refuseWithoutWords();
        return;
    }
    int& state = z_i[n - 1];
    state = state == 1 ? 2 : 1;
    cks_s += state == 2 ? std::to_string(n) : "0";
    showFrame(switchName(n), state);
    if (cks_s.size() >= 4 && cks_s.compare(cks_s.size() - 4, 4, kOrder) == 0) showIf("ct", true);
}

}  // namespace fc
