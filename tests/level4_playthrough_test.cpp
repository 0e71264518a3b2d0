// Chamber IV played from the title through the level select to the results screen by clicks on
// named clips only, in two orders, the code read off the plates of the chest.
#include <gtest/gtest.h>

#include <functional>

#include "ItemsBar.h"
#include "Langs.h"
#include "PlaythroughPlayer.h"

using namespace fc;

namespace {

// A step goes to its wall with wall(), opens the close-up, uses what an earlier step picked up and
// climbs back out with down(), so steps can be reordered as long as an item is picked up before
// the step that uses it. The chain runs from the code through the cube, semicircle, wing, key,
// mallet, star plate, knob, pick, stone, owl's stick, metal stick and figure to the door key. Only
// the scroll stands outside it.
struct Player : PlaythroughPlayer {
    Player() : PlaythroughPlayer("mg4") {}
    // Filled by readCode and indexed by codeLock without a size check, so readCode has to run
    // first.
    std::vector<int> code;  // as the plates show it
    // Clicks for q1, q2 and q3 in that order. Both {1, 2, 3} and {3, 2, 1} are expected to open
    // the box.
    std::vector<int> dialClicks = {1, 2, 3};
    std::vector<int> tiles = {3, 5, 12, 14};
    // One move per character, the digit being the suffix of the area clip to tap.
    std::string joystick = "32341";
    bool leaveAnimations = false;

    void tap(const std::string& path) { click("mg4/" + path); }
    void take(const std::string& path) { pick("mg4/" + path); }
    void in(const std::string& item, const std::string& spot) { use(item, "mg4/" + spot); }
    // Leaves the close-up and comes straight back, when the order asks for it.
    void maybeLeave(const std::string& hotspot, const std::string& closeUp) {
        // Called with the animation just started. The frames the caller runs next then pass on the
        // close-up as it came back, and the pickup after them has to work either way.
        if (!leaveAnimations) return;
        down();
        open(hotspot, closeUp);
    }

    void scroll() {
        wall("r1");
        open("r1doortop", "r1-doortop");
        take("g4_r1top/g4_paper");
        down();
    }
    void readCode() {
        wall("r2");
        open("r2tan", "r2-tan");
        open("gai", "r2-taninner");
        tap("g4_r2tanin/btn");
        g.frames(9);
        // A second reading must replace the first, or codeLock would go on using the old four
        // digits.
        code.clear();
        for (int p = 1; p <= 4; ++p) {
            Clip* t = g.find("mg4/g4_r2tanin/panel/p" + std::to_string(p) + "/t");
            // A fatal assertion returns only from this method. The loop in play checks for it
            // before starting another step.
            ASSERT_NE(t, nullptr);
            code.push_back(std::stoi(t->text()));
        }
        down();
        down();
    }
    void codeLock() {
        wall("r3");
        open("r3ct", "r3-ct");
        // Plates and lock parts are numbered from 1, the vector from 0. A code of 3917 passes 3,
        // 9, 1 and 7 as the counts for p1 to p4.
        for (int w = 0; w < 4; ++w) clicks("mg4/g4_r3ct/box/p" + std::to_string(w + 1), code[w]);
        take("g4_r3ct/g4_cube");
        down();
    }
    void wallBox() {
        wall("r4");
        open("r4wallbox", "r4-wallbox");
        in("g4_cube", "g4_r4wallbox/area1");
        tap("g4_r4wallbox/area2");
        g.frames(8);
        take("g4_r4wallbox/g4_halfy");
        down();
    }
    void desk() {
        wall("r3");
        open("r3xdesk", "r3-xdesk");
        in("g4_halfy", "g4_r3xdesk/area1");
        tap("g4_r3xdesk/area2");
        g.frames(23);
        take("g4_r3xdesk/wing");
        down();
    }
    void wingPlace() {
        wall("r1");
        open("r1a2", "r1-a2");
        in("g4_wing", "g4_r1a2/area1");
        // The wing is already used here, so the close-up comes back on its end frame with the key
        // waiting, and the frames below change nothing.
        maybeLeave("r1a2", "r1-a2");
        g.frames(19);
        take("g4_r1a2/g4_key1");
        down();
    }
    void cabinet() {
        wall("r4");
        open("r4gui", "r4-gui");
        in("g4_key1", "g4_r4gui/area1");
        take("g4_r4gui/g4_mallet");
        down();
    }
    void floorLid() {
        wall("r1");
        open("r1floor", "r1-floor");
        in("g4_mallet", "g4_r1floor/area1");
        maybeLeave("r1floor", "r1-floor");
        g.frames(19);
        // The mallet only breaks the bolt. The lid needs this click of its own before the star
        // plate can be taken.
        tap("g4_r1floor/area2");
        take("g4_r1floor/g4_stars");
        down();
    }
    void starBox() {
        wall("r4");
        open("r4box", "r4-box");
        in("g4_stars", "g4_r4box/area1");
        tap("g4_r4box/area2");
        g.frames(9);
        take("g4_r4box/g4_handle");
        down();
    }
    void dials() {
        wall("r2");
        open("r2gui", "r2-gui");
        open("r2guitop", "r2-guitop");
        in("g4_handle", "g4_r2guitop/area1");
        for (int d = 0; d < 3; ++d) {
            // With {1, 2, 3} this taps q1 once, q2 twice and q3 three times.
            for (int i = 0; i < dialClicks[d]; ++i) {
                tap("g4_r2guitop/q" + std::to_string(d + 1));
                g.advance(501);  // the turn holds every click
            }
        }
        // The solved message is checked 1001 after the last click, 501 from the loop and 500 here,
        // and before the pickup below can put up a message of its own.
        g.advance(500);
        ASSERT_EQ(g.find("msgmc/msg/msgtxt")->text(), Langs::text(137));
        take("g4_r2guitop/g4_pick");
        down();
        down();
    }
    void stone() {
        wall("r2");
        open("r2tan", "r2-tan");
        open("stone", "r2-c");
        in("g4_pick", "g4_r2c/area1");
        // Input is blocked during the flight, so the down() below would go unheard without this
        // wait.
        landed();  // the stone flies as the pick is used
        down();
        down();
    }
    void wheel() {
        wall("r4");
        open("r4tf", "r4-tf");
        in("g4_stone", "g4_r4tf/area1");
        // This area is the wheel's handle, which enters the bar as g4_yhandle. It can be reached
        // only once the stone has stopped the wheel.
        take("g4_r4tf/area2");
        down();
    }
    void joystickLock() {
        wall("r2");
        open("r2chick", "r2-chick");
        in("g4_yhandle", "g4_r2chick/hole");
        // "32341" taps area3, area2, area3, area4 and area1. The character is made a string first,
        // since adding a char to a literal would move the pointer instead of appending.
        for (char d : joystick) tap("g4_r2chick/area" + std::string(1, d));
        g.advance(800);
        take("g4_r2chick/ct/g4_metalstick");
        down();
    }
    void stickBox() {
        wall("r4");
        open("r4d", "r4-d");
        in("g4_metalstick", "g4_r4d/area1");
        tap("g4_r4d/area2");
        // The press is remembered from the click on, unlike in the desk or the wall box, so
        // leaving here costs no second press.
        maybeLeave("r4d", "r4-d");
        g.frames(27);
        take("g4_r4d/area3");
        down();
    }
    void figureAndTiles() {
        wall("r3");
        open("r3gui", "r3-gui");
        in("g4_man", "g4_r3tai/area1");
        tap("g4_r3tai/area2");
        g.frames(12);
        // The way up to the tiles exists only after the figure's animation, hence the frames run
        // before it.
        tap("g4_r3tai/r3taitop");
        ASSERT_EQ(g.view(), "r3-taitop");
        for (int t : tiles) tap("g4_r3taitop/b" + std::to_string(t));
        g.advance(500);
        take("g4_r3taitop/ct/g4_doorkey");
        // Two levels to climb: from the tiles to the pedestal, then from the pedestal to the wall.
        down();
        down();
    }
    void door() {
        wall("r1");
        in("g4_doorkey", "g4_r1/doorlock");
        EXPECT_EQ(g.root().scr, awards) << "the score is the sum of the pickups' awards";
        // Every chamber IV item in the catalogue must have been used, so an item added there
        // without a step that uses it fails here. The scroll is exempt because nothing takes it.
        for (auto& i : kItemCatalogue) {
            if (i.name.substr(0, 3) == "g4_" && i.name != "g4_paper") {
                EXPECT_TRUE(g.root().usedUp(std::string(i.name))) << i.name;
            }
        }
        tap("g4_r1/dooropen");
    }

    // The steps are pointers to members, which std::function calls with this player as their
    // object.
    void play(const std::vector<std::function<void(Player&)>>& steps) {
        // Three finished levels are stored so that the fourth can be chosen. Finishing it must
        // raise the stored value to 4.
        g.store->values["level_ok"] = std::int64_t{3};
        click("startbtn");
        click("mc_levels/l4");
        ASSERT_EQ(g.view(), "r1");
        g.advance(3000);  // the player looks around first
        for (auto& step : steps) {
            step(*this);
            // Later steps depend on the items of earlier ones, so going on would only bury the
            // first failure under others.
            if (::testing::Test::HasFatalFailure()) return;
        }
        MainGame& r = g.root();
        EXPECT_EQ(r.curlevel, 4);
        EXPECT_EQ(std::get<std::int64_t>(g.store->flushed.at("level_ok")), 4);
        EXPECT_GT(r.lv4_time, 0u);
        EXPECT_EQ(g.find("msgmc/msg/msgtxt")->text(), Langs::text(151));
        EXPECT_LE(mostHeld, 3);
        // The ending plays out to the results: the run's score and its total time.
        g.frames(70);
        ASSERT_EQ(r.currentFrame(), MainGame::kResultsFrame);
        EXPECT_EQ(g.find("score")->text(), std::to_string(awards));
        // The total covers all four chambers, not just this one. 125 seconds would read "2 m 5 s
        // ", with the trailing space.
        std::uint32_t total = r.lv1_time + r.lv2_time + r.lv3_time + r.lv4_time;
        EXPECT_EQ(g.find("usedtime")->text(),
                  std::to_string(total / 60) + " m " + std::to_string(total % 60) + " s ");
        // Play again starts a new run: every chamber IV puzzle back at its start.
        click("playagain");
        g.frames(2);
        EXPECT_EQ(r.currentFrame(), MainGame::kTitleFrame);
        EXPECT_EQ(r.g4_r3ctop + r.g4_r2guiop + r.g4mtk_click + r.g4ct_1, 0);
        EXPECT_EQ(r.g4_y2, 180);
        click("startbtn");
        click("mc_levels/l4");
        EXPECT_EQ(g.view(), "r1");
        EXPECT_FALSE(r.found("g4_paper")) << "the items start afresh";
        EXPECT_FALSE(g.find("mg4/g4_r1/dooropen")->visible());
    }
};

}  // namespace

// The scroll is picked up just before the door, so all the puzzles are solved without it.
TEST(Level4Playthrough, TheWalkThroughOrderToTheResults) {
    Player p;
    p.play({&Player::readCode, &Player::codeLock, &Player::wallBox, &Player::desk,
            &Player::wingPlace, &Player::cabinet, &Player::floorLid, &Player::starBox,
            &Player::dials, &Player::stone, &Player::wheel, &Player::joystickLock,
            &Player::stickBox, &Player::figureAndTiles, &Player::scroll, &Player::door});
}

TEST(Level4Playthrough, TheScrollFirstTheOtherDialAndTileSolutionsAndAnimationsLeftHalfway) {
    Player p;
    p.dialClicks = {3, 2, 1};
    p.tiles = {15, 9, 8, 2};
    // The first two moves, 4 and 1, drop out and leave 32341, the same solution as in the other
    // order.
    p.joystick = "4132341";  // only the last five moves count
    p.leaveAnimations = true;
    p.play({&Player::scroll, &Player::readCode, &Player::codeLock, &Player::wallBox, &Player::desk,
            &Player::wingPlace, &Player::cabinet, &Player::floorLid, &Player::starBox,
            &Player::dials, &Player::stone, &Player::wheel, &Player::joystickLock,
            &Player::stickBox, &Player::figureAndTiles, &Player::door});
}
