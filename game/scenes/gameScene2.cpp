#include "gameScene2.h"

namespace fc {

const ViewMap& gameScene2::levelMap() {
    static const ViewMap map = [] {
        ViewMap m;
        m.saveKey = "g2_curRoom";
        m.level = 2;
        // Every close-up's hotspot bears its label, except the desk's.
        const std::pair<const char*, std::vector<std::string>> walls[] = {
            {"r1", {"r1bilu", "r1pan", "r1top", "r1mo", "r1st", "r1biluce"}},
            {"r2", {"r2t1", "r2t2", "r2win", "r2box", "r2jiujia"}},
            {"r3", {"r3jin", "r3frame", "r3gui"}},
            {"r4", {"r4zutai", "r4box", "r4sbox", "r4floor", "brick"}},
        };
        for (auto& [wall, spots] : walls) {
            for (const std::string& spot : spots) {
                std::string label = spot == "r3gui" ? "r3desk" : spot == "brick" ? "r4brick" : spot;
                m.hotspots[wall].push_back({spot, label});
                m.parentOf[label] = wall;
            }
        }
        // The hatch seen above the pillar opens the hatch's own close-up; its down arrow leads
        // to the wall, as after the mechanism's first run.
        m.hotspots["r2t1"].push_back({"r2t1hatch", "r2t2"});
        m.setsCurRoom = {"r2t2"};
        return m;
    }();
    return map;
}

}  // namespace fc
