/*
 * Runs the four-lever panel: toggle() records each accepted press, opens the compartment on the
 * right order, and proposes the visit as a string that leverUp() and compartmentOpen() read back.
 */
#include "g2r1topge.h"

namespace fc {

namespace {
constexpr const char* kOrder = "4132";
std::string switchName(int n) {
    return "z" + std::to_string(n);
}
}  // namespace

std::string g2r1topge::visitOf(const std::array<bool, 4>& up, bool open) {
    std::string s;
    for (bool u : up) s += u ? 'u' : 'd';
    return open ? s + "o" : s;
}
bool g2r1topge::leverUp(const std::string& visit, int n) {
    // The size test comes first, so an empty visit counts as all levers down.
    return visit.size() >= 4 && visit[n - 1] == 'u';
}
bool g2r1topge::compartmentOpen(const std::string& visit) {
    return visit.size() == 5 && visit[4] == 'o';
}

void g2r1topge::setup() {
    showIf("ct", found("g2_bang"));
    showIf("z2", used("g2_5leng"));
    useItemOn("area5", "g2_5leng", 73, [this] { showIf("z2", true); });
    for (int n = 1; n <= 4; ++n) at(switchName(n) + "/area").setOnClick([this, n] { toggle(n); });
}

void g2r1topge::toggle(int n) {
    // Stuck until the prism is in, and done once the capsule is out: an item selected gets a
    // silent no.
    if (!used("g2_5leng") || found("g2_bang")) {
        refuseWithoutWords();
        return;
    }
    bool& up = up_[n - 1];
    up = !up;
    // Lowering a lever adds "0", which breaks the run. Raising 1, lowering it, then raising 4, 1,
    // 3, 2 gives "a104132", whose last four match.
    cks_s += up ? std::to_string(n) : "0";
    if (cks_s.size() >= 4 && cks_s.compare(cks_s.size() - 4, 4, kOrder) == 0) {
        open_ = true;
        showIf("ct", true);
    }
    propose(visitOf(up_, open_));
}

}  // namespace fc
