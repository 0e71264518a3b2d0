// Level 2 played from the title to the door by clicks on named clips only, in two orders.
// Both random codes are read off what the game draws: the window's text and the chalked
// numbers.
#include <gtest/gtest.h>

#include <functional>
#include <sstream>

#include "PlaythroughPlayer.h"
#include "Thing.h"

using namespace fc;

namespace {

// Plays level 2 with one method per step. A step turns to a wall, opens a close-up if it needs
// one, acts there and goes back down, so that the next step can start from a wall. The steps form
// a chain: the prize of one is the item another uses, so each must come after the step that picks
// up its item. play() runs a list of them from the title and checks the end state.
struct Player : PlaythroughPlayer {
    // window() fills boxCode with four digits for numberLock(), and chalk() fills stoneCode with
    // three numbers for swordStone(). Both are empty until then, so in a new order the reading
    // step must come before its lock.
    std::vector<int> boxCode, stoneCode;

    Player() : PlaythroughPlayer("mg2", chambersDone(1)) {}

    std::string at(const std::string& path) { return "mg2/" + path; }
    // The clip must exist in the current view: the result of find() is used directly, here and in
    // textOf().
    int frameOf(const std::string& path) { return g.find(at(path))->currentFrame(); }
    std::string textOf(const std::string& path) { return g.find(at(path))->text(); }
    // The thing at `path` shows `state`.
    bool shows(const std::string& path, const std::string& state) {
        // A path with no clip, or with a clip that is not a Thing, gives a null pointer and so
        // counts as not shown.
        auto* thing = dynamic_cast<Thing*>(g.find(at(path)));
        return thing && thing->currentFrame() == thing->frameOfState(state);
    }
    // Clicks a dial showing `shown` until it shows `target`, stepping through 1..n or 0..n-1.
    void turnTo(const std::string& path, int shown, int target, int n) {
        // C++ keeps the sign in %, so n is added before the second %. From 8 to 3 with n = 10: -5
        // % 10 is -5, plus 10 is 5 clicks (9, 0, 1, 2, 3). A dial already on its target gets none.
        clicks(at(path), ((target - shown) % n + n) % n);
    }

    // Uses `item` at `spot`, clicks `start` and waits `frames` for `prize` to be offered.
    void useThenPlay(const std::string& item, const std::string& spot, const std::string& start,
                     int frames, const std::string& prize) {
        use(item, at(spot));
        // An empty `start` means that the use itself sets the scene going or offers the prize at
        // once.
        if (!start.empty()) click(at(start));
        g.frames(frames);
        pick(at(prize));
        down();
    }
    void desk() {
        wall("r3");
        open("r3gui", "r3desk");
        // The wood lies in the fourth drawer; the other drawers do not offer it.
        click(at("g2_r3desk/ct4"));
        pick(at("g2_r3desk/g2_wood"));
        down();
    }
    void millstone() {
        wall("r1");
        open("r1mo", "r1mo");
        useThenPlay("g2_wood", "g2_r1mo/area1", "g2_r1mo/area2", 22, "g2_r1mo/g2_maya");
    }
    void stand() {
        wall("r4");
        open("r4zutai", "r4zutai");
        // No frames to wait for: the click on area2 goes straight to the frame that offers the
        // key.
        useThenPlay("g2_maya", "g2_r4zutai/area1", "g2_r4zutai/area2", 0, "g2_r4zutai/g2_key1");
    }
    void smallLock() {
        wall("r1");
        open("r1pan", "r1pan");
        useThenPlay("g2_key1", "g2_r1pan/keyarea", "", 0, "g2_r1pan/g2_t");
    }
    void spire() {
        wall("r2");
        open("r2t1", "r2t1");
        use("g2_t", at("g2r2t1/area"));
        click(at("g2r2t1/t/area1"));
        g.frames(23);
        ASSERT_EQ(g.view(), "r2t2") << "the first run of the mechanism moves the view on";
        pick(at("g2r2t2/g2_hand"));
        // The mechanism moved the view from r2t1 to r2t2 by itself, yet one step down leads to the
        // wall and not back to the pedestal.
        down();
        ASSERT_EQ(g.view(), "r2");
    }
    // The hand lies above the pedestal once the spire is placed, mechanism or not.
    void spireThenAlcove() {
        wall("r2");
        open("r2t1", "r2t1");
        use("g2_t", at("g2r2t1/area"));
        // Leaves without starting the mechanism, so the hand has to be reached through the wall's
        // own hotspot r2t2.
        down();
        open("r2t2", "r2t2");
        pick(at("g2r2t2/g2_hand"));
        down();
    }
    void fingerHoles() {
        wall("r1");
        open("r1bilu", "r1bilu");
        useThenPlay("g2_hand", "g2r1bilu/area1", "g2r1bilu/tn/area2", 31, "g2r1bilu/tn/g2_5leng");
    }
    void switches() {
        wall("r1");
        open("r1top", "r1top");
        use("g2_5leng", at("g2r1topge/area5"));
        // The compartment opens for the run 4, 1, 3, 2 alone, and the switches answer only once
        // the prism is in.
        for (int z : {4, 1, 3, 2}) click(at("g2r1topge/z" + std::to_string(z) + "/area"));
        pick(at("g2r1topge/ct/g2_bang"));
        down();
    }
    void rack() {
        wall("r2");
        open("r2jiujia", "r2jiujia");
        // This click already takes the pincers off the rack, so no pick() follows.
        click(at("g2_r2jiujia/qian"));
        landed();
        down();
    }
    // The nail has to come out before the capsule can go in, and the knobs wait for both. A turn
    // pushes the left neighbour back by one, so knobs 5 to 2 are set from right to left, after
    // knob 1 has been turned ahead from 5 to 7 to make up for the three pushes from knob 2.
    void knobs() {
        wall("r4");
        open("r4sbox", "r4sbox");
        use("g2_tongs", at("g2r4sbox/area1"));
        use("g2_bang", at("g2r4sbox/area2"));
        // The fewest clicks from the start positions 5, 3, 1, 4, 6.
        for (auto [knob, n] : {std::pair{1, 2}, {5, 4}, {4, 3}, {3, 3}, {2, 3}})
            clicks(at("g2r4sbox/b" + std::to_string(knob)), n);
        ASSERT_TRUE(shows("g2r4sbox/box", "lit")) << "the lamp is lit";
        down();
    }
    void window() {
        wall("r2");
        open("r2win", "r2win");
        click(at("g2r2win/area1"));
        // The digits are drawn with spaces between them, as in "7 1 9 3", and pwd1 exists only
        // while the window is open.
        std::istringstream digits(textOf("g2r2win/pwd1"));
        boxCode.clear();
        for (int d; digits >> d;) boxCode.push_back(d);
        ASSERT_EQ(boxCode.size(), 4u) << textOf("g2r2win/pwd1");
        click(at("g2r2win/area2"));
        down();
    }
    void numberLock() {
        // Needs the lamp lit by knobs(): until then the digits ignore clicks.
        wall("r4");
        open("r4box", "r4box");
        for (int i = 0; i < 4; ++i) {
            std::string holder = "g2r4box/t" + std::to_string(i + 1);
            turnTo(holder, std::stoi(textOf(holder + "/t")), boxCode[i], 10);
        }
        pick(at("g2r4box/g2_hole"));
        down();
    }
    void floorDoor() {
        wall("r4");
        open("r4floor", "r4floor");
        // The use starts the digging, and the door is open after 28 frames.
        useThenPlay("g2_hole", "g2r4f/area1", "", 29, "g2r4f/g2_gin");
    }
    void pyramid() {
        wall("r3");
        open("r3jin", "r3jin");
        useThenPlay("g2_gin", "g2r3jin/area1", "g2r3jin/area2", 8, "g2r3jin/g2_chalk");
    }
    void chalk() {
        wall("r1");
        open("r1biluce", "r1biluce");
        use("g2_chalk", at("g2r1biluce/area1"));
        stoneCode.clear();
        // The numbers are read after the chalk is used, from the slab it was rubbed on.
        for (int i = 1; i <= 3; ++i)
            stoneCode.push_back(std::stoi(textOf("g2r1biluce/slab/code/t" + std::to_string(i))));
        down();
    }
    void swordStone() {
        wall("r1");
        open("r1st", "r1st");
        for (int i = 0; i < 3; ++i) {
            std::string wheel = "g2r1st/t" + std::to_string(i + 1);
            // A wheel's frame is its number, 1 to 10. From 9 to 2: -7 + 10 gives 3 clicks (10, 1,
            // 2).
            int n = ((stoneCode[i] - frameOf(wheel)) % 10 + 10) % 10;
            // The last wheel goes round once more if it shows its number already: only a
            // click checks the wheels.
            if (i == 2 && n == 0) n = 10;
            clicks(at(wheel), n);
        }
        g.frames(19);  // the release; the sword flies to the bar by itself
        landed();
        ASSERT_TRUE(g.root().found("g2_sword"));
        down();
    }
    void box() {
        wall("r2");
        open("r2box", "r2box");
        useThenPlay("g2_sword", "g2r2box/area1", "g2r2box/area2", 17, "g2r2box/g2_brick");
    }
    void darkBrick() {
        wall("r4");
        open("brick", "r4brick");
        useThenPlay("g2_brick", "g2mc_brick/area1", "", 23, "g2mc_brick/g2_doorkey");
    }
    void door() {
        wall("r4");
        // The lock is on the wall itself, so there is no close-up to open and none to leave.
        use("g2_doorkey", at("g2r4/area1"));
        EXPECT_EQ(g.root().scr, awards) << "the score is the sum of the pickups' awards";
        click(at("g2r4/doorop"));
    }

    void play(const std::vector<std::function<void(Player&)>>& steps) {
        click("startbtn");
        click("mc_levels/l2");
        ASSERT_EQ(g.scene(), "mg2");
        ASSERT_EQ(g.view(), "r1");
        EXPECT_EQ(std::get<std::int64_t>(g.store->flushed.at("curlevel")), 2);
        for (auto& step : steps) {
            step(*this);
            // A failed ASSERT returns only from the step it is in; without this check the later
            // steps would run on and bury the first failure.
            if (::testing::Test::HasFatalFailure()) return;
        }
        EXPECT_EQ(g.root().currentFrame(), MainGame::levelFrame(3));
        EXPECT_EQ(g.root().curlevel, 3);
        EXPECT_EQ(std::get<std::int64_t>(g.store->flushed.at("level_ok")), 2);
        EXPECT_GT(g.root().lv2_time, 0u);
        EXPECT_LT(mostHeld, 12);
        // Each item of this level must have been spent on the way, so the route leaves nothing
        // over.
        for (auto& i : kItemCatalogue) {
            if (i.name.substr(0, 3) == "g2_") {
                EXPECT_TRUE(g.root().usedUp(std::string(i.name))) << i.name;
            }
        }
    }
};

}  // namespace

TEST(Level2Playthrough, TheWalkThroughOrder) {
    Player p;
    p.play({&Player::desk, &Player::millstone, &Player::stand, &Player::smallLock, &Player::spire,
            &Player::fingerHoles, &Player::switches, &Player::rack, &Player::knobs, &Player::window,
            &Player::numberLock, &Player::floorDoor, &Player::pyramid, &Player::chalk,
            &Player::swordStone, &Player::box, &Player::darkBrick, &Player::door});
}

TEST(Level2Playthrough, CodeAndPincersFirstTheHandTakenFromTheWall) {
    Player p;
    // The code is read first and used ten steps later, so boxCode and the level's own code must
    // both stay the same in between. Taking the hand from the wall leaves the mechanism unused,
    // which shows that the level can be finished without it.
    p.play({&Player::window, &Player::rack, &Player::desk, &Player::millstone, &Player::stand,
            &Player::smallLock, &Player::spireThenAlcove, &Player::fingerHoles, &Player::switches,
            &Player::knobs, &Player::numberLock, &Player::floorDoor, &Player::pyramid,
            &Player::chalk, &Player::swordStone, &Player::box, &Player::darkBrick, &Player::door});
}
