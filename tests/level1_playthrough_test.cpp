// Level 1 played from the title to the door by clicks on named clips only, in two orders.
#include <gtest/gtest.h>

#include <functional>

#include "PlaythroughPlayer.h"

using namespace fc;

namespace {

// Plays level 1 by one method per stage, so that the same stages can be run in different orders.
// play() starts the level, runs the given methods on one player and then checks the end state.
// Items link the stages: what one picks up a later one uses, so an order must keep each pick ahead
// of its use. The two chains do not touch until press(), which needs the sheet from frame() and
// g1_handle from vent(); door() comes last, needing the bricks from window() and the wood from
// arrows().
struct Player : PlaythroughPlayer {
    // --- chain 1: cross, slider, weapon, pick, wrench ---
    void buttons() {
        wall("r4");
        open("r4gui", "r4gui");
        // One click each: a second click on a button would switch it back.
        for (int b : {1, 5, 7, 8, 9, 10, 12, 16}) click("mg/g1r4gui/btn" + std::to_string(b));
        // A timed check opens the compartment, not the last click, so the clock must run before
        // the pick.
        g.advance(1000);
        pick("mg/g1r4gui/ct/g1_shizi");
        down();
    }
    void stone() {
        wall("r1");
        open("r1stone", "r1stone");
        use("g1_shizi", "mg/g1r1stone/sz/area1");
        // Clicks, not target numbers: dial 1 starts at 1, so five clicks bring it to 6.
        int turns[4] = {5, 1, 2, 4};
        for (int d = 0; d < 4; ++d) clicks("mg/g1r1stone/scr/s" + std::to_string(d + 1), turns[d]);
        g.advance(500);
        pick("mg/g1r1stone/ct/g1_huaniu");
        down();
    }
    void sliders() {
        wall("r3");
        open("r33j", "r33jiao");
        // Slider h1 takes no clicks until g1_huaniu is in, so this use comes before the three
        // sliders are set.
        use("g1_huaniu", "mg/g1r33jiao/area1");
        clicks("mg/g1r33jiao/h1", 1);
        clicks("mg/g1r33jiao/h2", 3);
        clicks("mg/g1r33jiao/h3", 3);
        g.advance(500);
        pick("mg/g1r33jiao/ct/g1_wuqi");
        down();
    }
    void weaponWall() {
        wall("r4");
        open("r4wb", "r4wb");
        use("g1_wuqi", "mg/g1r4wb/area1");
        click("mg/g1r4wb/wq");
        pick("mg/g1r4wb/g1_pick");
        down();
    }
    void vent() {
        wall("r4");
        open("r4tf", "r4tf");
        use("g1_pick", "mg/mctongfenggaimv/area1");
        g.frames(56);
        pick("mg/mctongfenggaimv/g1_handle");
        down();
    }
    // --- chain 2: key, wheel, stick, hammerhead, arrow, sheet ---
    void gatherKeyWheelStick() {
        wall("r2");
        open("r2guitop", "r2guitop");
        open("to_guitop", "r2guitop2");
        pick("mg/R2guitop2/g1_key1");
        // Two steps back, since r2guitop2 was opened from inside r2guitop; the same holds for
        // r2guice below.
        down();
        down();
        open("r2tongs", "r2tongs");
        clicks("mg/mc_r2_tongs/area1", 5);
        pick("mg/mc_r2_tongs/g1_salun");
        down();
        open("r2guib", "r2guib");
        click("mg/r2gui/guice");
        ASSERT_EQ(g.view(), "r2guice");
        pick("mg/r2guice/g1_stick");
        down();
        down();
    }
    // Has to run before box(): the lock turns g1_key1 away as long as g1_salun has not been put to
    // use.
    void polishKey() { viewerCombine("g1_salun", "g1_key1", "g1_salun"); }
    void box() {
        wall("r3");
        open("r3box", "r3box");
        use("g1_key1", "mg/g1_r3box/lock");
        pick("mg/g1_r3box/g1_bangtou");
        down();
    }
    void warhammer() { viewerCombine("g1_stick", "g1_bangtou", "stick"); }
    void shield() {
        wall("r2");
        open("r2dun", "r2dun");
        use("g1_stick", "mg/g1r2dun/dun");
        g.frames(60);
        pick("mg/g1r2dun/g1_arrow");
        down();
    }
    void frame() {
        wall("r1");
        open("r1frame", "r1frame");
        use("g1_arrow", "mg/g1r1frame/area1");
        // Entered as one group of four, since every fourth press clears a wrong entry.
        for (int b : {4, 1, 3, 2}) click("mg/g1r1frame/btn" + std::to_string(b));
        pick("mg/g1r1frame/r1frameop/g1_metalpiece");
        down();
    }
    // --- the end ---
    void press() {
        wall("r2");
        open("r2metal", "r2metal");
        use("g1_metalpiece", "mg/g1r2metal/area1");
        use("g1_handle", "mg/g1r2metal/area2");
        click("mg/g1r2metal/handle");
        g.frames(17);
        pick("mg/g1r2metal/g1_metalpiece2");
        down();
    }
    void window() {
        wall("r2");
        open("r2win", "r2win");
        use("g1_metalpiece2", "mg/g1rtopwin/area1");
        click("mg/g1rtopwin/area2");
        click("mg/g1rtopwin/area3");
        click("mg/g1rtopwin/area4");
        ASSERT_EQ(g.view(), "r2top2");
        pick("mg/g1r2top2/g1_bricks");
        down();
        down();
    }
    void arrows() {
        wall("r3");
        open("r3gui", "r3gui");
        click("mg/g1r3gui/area1");
        ASSERT_EQ(g.view(), "r3guitop");
        // Arrow 1 turns all four, arrow 2 turns 2 and 3, arrow 3 turns 1 and 3, so these clicks
        // lead from 1 1 1 1 to 3 4 1 2.
        clicks("mg/r3guitop/arr1", 1);
        clicks("mg/r3guitop/arr2", 2);
        clicks("mg/r3guitop/arr3", 1);
        // The check takes the view back to r3gui by itself, which is why one down() is enough
        // below.
        g.advance(1000);
        ASSERT_EQ(g.view(), "r3gui");
        pick("mg/g1r3gui/g1_wood");
        down();
    }
    void door() {
        wall("r1");
        open("r1frontdoor", "r1frontdoor");
        use("g1_bricks", "mg/g1r1doorfront/area1");
        use("g1_wood", "mg/g1r1doorfront/area2");
        click("mg/g1r1doorfront/area3");
        ASSERT_EQ(g.view(), "doorin");
        click("mg/g1rdoorin/brick/area1");
        pick("mg/g1rdoorin/brick/g1_doorkey");
        use("g1_doorkey", "mg/g1rdoorin/lockarea");
        EXPECT_EQ(g.root().scr, awards) << "the score is the sum of the pickups' awards";
        click("mg/g1rdoorin/doorop");
    }

    void play(const std::vector<std::function<void(Player&)>>& steps) {
        click("startbtn");
        click("mc_levels/l1");
        ASSERT_EQ(g.view(), "r1");
        for (auto& step : steps) {
            step(*this);
            // A failed ASSERT returns only from the step it is in; without this the remaining
            // steps would run on a broken state.
            if (::testing::Test::HasFatalFailure()) return;
        }
        EXPECT_EQ(g.root().currentFrame(), MainGame::levelFrame(2));
        EXPECT_EQ(std::get<std::int64_t>(g.store->flushed.at("level_ok")), 1);
        EXPECT_GT(g.root().lv1_time, 0u);
        EXPECT_LE(mostHeld, 5);
        for (auto& i : kItemCatalogue) {
            if (i.name.substr(0, 3) == "g1_") {
                EXPECT_TRUE(g.root().usedUp(std::string(i.name))) << i.name;
            }
        }
    }
};

}  // namespace

TEST(Level1Playthrough, TheWalkThroughOrder) {
    Player p;
    p.play({&Player::buttons, &Player::stone, &Player::sliders, &Player::weaponWall, &Player::vent,
            &Player::gatherKeyWheelStick, &Player::polishKey, &Player::box, &Player::warhammer,
            &Player::shield, &Player::frame, &Player::press, &Player::window, &Player::arrows,
            &Player::door});
}

// The wood is taken first and held until door(), and press() still follows both vent() and
// frame().
TEST(Level1Playthrough, TheTwoChainsInterleavedAndTheCabinetFirst) {
    Player p;
    p.play({&Player::arrows, &Player::gatherKeyWheelStick, &Player::buttons, &Player::polishKey,
            &Player::stone, &Player::box, &Player::sliders, &Player::warhammer, &Player::weaponWall,
            &Player::shield, &Player::vent, &Player::frame, &Player::press, &Player::window,
            &Player::door});
}
