/*
 * Ties the name of each level 4 clip to its C++ class and lists children that the class's code
 * works on. The second string of a need is the frame where the child is wanted, or a view's label
 * for the scene; an empty one names no frame. Child paths and frame numbers repeat those in the
 * clips' own sources, so a change there has to be carried over here.
 */
#include "Level4Classes.h"

#include "g4_blocksct.h"
#include "g4_chickct.h"
#include "g4_r1.h"
#include "g4_r1a2.h"
#include "g4_r1floor.h"
#include "g4_r1top.h"
#include "g4_r2.h"
#include "g4_r2c.h"
#include "g4_r2chick.h"
#include "g4_r2gui.h"
#include "g4_r2guitop.h"
#include "g4_r2tan.h"
#include "g4_r2tanin.h"
#include "g4_r3.h"
#include "g4_r3ct.h"
#include "g4_r3tai.h"
#include "g4_r3taitop.h"
#include "g4_r3xdesk.h"
#include "g4_r4.h"
#include "g4_r4box.h"
#include "g4_r4d.h"
#include "g4_r4gui.h"
#include "g4_r4tf.h"
#include "g4_r4wallbox.h"
#include "gameScene4.h"

namespace fc {

namespace {
// The sixteen tiles of the grid and its compartment.
std::vector<ClassNeed> tileNeeds() {
    std::vector<ClassNeed> n;
    // Counts from 1 because the clips are b1 to b16, while g4_r3taitop counts its tiles from 0:
    // its tile 0 is b1, its tile 15 is b16.
    for (int t = 1; t <= 16; ++t) n.push_back({"b" + std::to_string(t), ""});
    n.push_back({"ct", ""});
    return n;
}
// The plates of the chest's code panel, for the views that show it.
std::vector<ClassNeed> withPanel(std::vector<ClassNeed> n) {
    // The same paths that showLockCode() builds, panel/p1/t to panel/p4/t; it passes over a text
    // it can't find, so a mismatch would leave a plate unset without any error.
    for (int p = 1; p <= 4; ++p) n.push_back({"panel/p" + std::to_string(p) + "/t", ""});
    return n;
}
}  // namespace

void registerLevel4Classes(ClassRegistry& r) {
    // Derived from the level map, so a hotspot or parent view added there needs no edit here.
    r.add<gameScene4>("gameScene4", SceneBase::needsOf(gameScene4::levelMap()));
    r.add<g4_r1>("g4_r1", {{"doorlock", ""}, {"dooropen", ""}});
    r.add<g4_r1a2>("g4_r1a2", {{"area1", "1"}, {"g4_key1", "20"}});
    r.add<g4_r1top>("g4_r1top", {{"g4_paper", ""}});
    // Frame 20 holds the broken lid, whose area2 lifts it; frame 21 is the lifted lid with
    // g4_stars in reach.
    r.add<g4_r1floor>("g4_r1floor", {{"area1", "1"}, {"area2", "20"}, {"g4_stars", "21"}});
    r.add<g4_r2>("g4_r2", withPanel({{"knob", ""}, {"d1/n", ""}, {"d3/n", ""}}));
    r.add<g4_r2tan>("g4_r2tan", withPanel({}));
    r.add<g4_r2tanin>("g4_r2tanin", withPanel({{"btn", "1"}}));
    r.add<g4_r2c>("g4_r2c", {{"area1", "1"}, {"g4_stone", "1"}});
    r.add<g4_r2gui>("g4_r2gui", {{"knob", ""}, {"d1/n", ""}, {"d3/n", ""}});
    r.add<g4_r2guitop>(
        "g4_r2guitop",
        {{"area1", "1"}, {"q1", "1"}, {"q2", "1"}, {"q2base", "1"}, {"q3", "1"}, {"g4_pick", "2"}});
    r.add<g4_r2chick>("g4_r2chick", {{"hole", ""},
                                     {"owlstick", ""},
                                     {"area1", ""},
                                     {"area2", ""},
                                     {"area3", ""},
                                     {"area4", ""},
                                     {"ct", ""}});
    r.add<g4_chickct>("g4_chickct", {{"g4_metalstick", ""}});
    r.add<g4_r3>("g4_r3", {{"box", ""}, {"g4_cube", ""}});
    r.add<g4_r3ct>(
        "g4_r3ct",
        {{"box/p1/t", ""}, {"box/p2/t", ""}, {"box/p3/t", ""}, {"box/p4/t", ""}, {"g4_cube", "2"}});
    r.add<g4_r3xdesk>("g4_r3xdesk",
                      {{"area1", "1"}, {"area2", "2"}, {"wing", "25"}, {"g4_wing", "25"}});
    // The way up to the tiles is wired by the script of frame 15, where the pressed pedestal
    // stops.
    r.add<g4_r3tai>("g4_r3tai", {{"area1", "1"}, {"area2", "2"}, {"r3taitop", "15"}});
    r.add<g4_r3taitop>("g4_r3taitop", tileNeeds());
    r.add<g4_blocksct>("g4_blocksct", {{"g4_doorkey", "2"}});
    r.add<g4_r4>("g4_r4", {{"g4_man", ""}, {"g4_mallet", ""}});
    r.add<g4_r4wallbox>("g4_r4wallbox", {{"area1", "1"}, {"area2", "2"}, {"g4_halfy", "10"}});
    r.add<g4_r4gui>("g4_r4gui", {{"area1", "1"}, {"g4_mallet", "2"}});
    r.add<g4_r4box>("g4_r4box", {{"area1", "1"}, {"area2", "2"}, {"g4_handle", "10"}});
    r.add<g4_r4tf>("g4_r4tf", {{"area1", ""}, {"area2", ""}, {"g4_yhandle", ""}});
    r.add<g4_r4d>("g4_r4d", {{"area1", "1"}, {"area2", "2"}, {"area3", "30"}, {"g4_man", "30"}});
}

}  // namespace fc
