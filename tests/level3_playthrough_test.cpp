// Chamber III played from the title to its door by clicks on named clips only, in two
// orders, the eye code read off the card the desk shows.
#include <gtest/gtest.h>

#include <functional>

#include "PlaythroughPlayer.h"

using namespace fc;

namespace {

// Each method plays one place of the chamber from a wall through its close-up, and most end with
// down(), so steps can be chained in different orders as long as the items they need are already
// in hand. The one value handed on outside the game is the eye code: desk() fills it and wheels()
// spends it.
struct Player : PlaythroughPlayer {
    int code[3] = {0, 0, 0};  // the eye code as the card shows it

    Player() : PlaythroughPlayer("mg3") {
        g.store->set("level_ok", std::int64_t{2});  // chamber II done
    }

    void trowel() {
        wall("r3");
        open("r3ciqi", "r3-ciqi");
        click("mg3/g3_r3ciqi/area1");
        pick("mg3/g3_r3ciqi/g3_shovel");
        down();
    }
    // One selection serves both clicks: the first clears the plaster and leaves the tool in the
    // bar, the second opens the block and uses it up.
    void plaster() {
        wall("r1");
        open("r1wallbox", "r1-wallbox");
        select("g3_shovel");
        click("mg3/g3_r1wallbox/area1");
        click("mg3/g3_r1wallbox/area2");  // still selected
        ASSERT_TRUE(g.root().usedUp("g3_shovel"));
        pick("mg3/g3_r1wallbox/g3_ying");
        down();
    }
    void house() {
        wall("r2");
        open("r2house", "r2-house");
        use("g3_ying", "mg3/g3_r2house/area1");
        click("mg3/g3_r2house/area2");
        // The uncovering runs from frame 2 to frame 25, which is 23 frames, so 24 is enough for
        // the find to be there.
        g.frames(24);
        pick("mg3/g3_r2house/g3_eye");
        down();
    }
    void desk() {
        wall("r2");
        open("r2desk", "r2-desk");
        use("g3_eye", "mg3/g3_r2desk/area1");
        click("mg3/g3_r2desk/area2");
        for (int i = 0; i < 3; ++i) {
            Clip* shown = g.find("mg3/g3_r2desk/eyeshow/p" + std::to_string(i + 1));
            ASSERT_TRUE(shown && shown->visible());
            code[i] = shown->currentFrame();
        }
        click("mg3/g3_r2desk/eyeshow");
        down();
    }
    // Must run after desk(): with the code still at zero, each turn count would be -1.
    void wheels() {
        wall("r1");
        open("zu1", "r1-zu");
        // The wheels start at 1 on each visit, so a digit d takes d - 1 clicks: 3, 1, 9 gives 2, 0
        // and 8.
        int turns[3] = {code[0] - 1, code[1] - 1, code[2] - 1};
        // The lock opens only in answer to a click, so a code the wheels already show still needs
        // one; nine clicks bring a wheel back to 1.
        if (turns[0] + turns[1] + turns[2] == 0) turns[0] = 9;  // 1, 1, 1: once round
        for (int w = 0; w < 3; ++w) clicks("mg3/g3_r1zu/c" + std::to_string(w + 1), turns[w]);
        pick("mg3/g3_r1zu/g3_key1");
        down();
    }
    void box() {
        wall("r3");
        open("r3box", "r3-box");
        use("g3_key1", "mg3/g3_r3box/area1");
        pick("mg3/g3_r3box/g3_nailtool");
        down();
    }
    void nail() {
        wall("r2");
        open("r2housedown", "r2-housedown");
        use("g3_nailtool", "mg3/g3_r2housedown/nail");
        // Using the tool puts the nail in the bar by itself, so there is nothing to pick here.
        landed();
        down();
    }
    void symbols() {
        wall("r3");
        open("r3wallbox", "r3-wallbox");
        for (int b : {2, 11, 9, 7, 5}) click("mg3/g3r3wall/c" + std::to_string(b) + "/area1");
        // The wall compares the last five presses at a periodic check, not at the press, so time
        // has to pass before the compartment opens.
        g.advance(400);
        pick("mg3/g3r3wall/ct/g3_bookpage");
        down();
    }
    void book() {
        wall("r4");
        open("r4guan", "r4-guan");
        open("r4book", "r4-book");
        click("mg3/g3_r4book/area1");
        use("g3_bookpage", "mg3/g3_r4book/area2");
        use("g3_nail", "mg3/g3_r4book/area3");
        pick("mg3/g3_r4book/g3_szbtn");
        // The book was opened from the altar, so the first step back leads there and the second to
        // the wall.
        down();
        down();
    }
    void niche() {
        wall("r1");
        open("r1wall", "r1-wall");
        use("g3_szbtn", "mg3/g3_r1wall/area1");
        click("mg3/g3_r1wall/szbtn");
        pick("mg3/g3_r1wall/g3_moon");
        down();
    }
    void dials() {
        wall("r1");
        open("r1pan", "r1-pan");
        // The dials start at 270, 90, 270 and 180. A click adds 90 to its own dial, and dials 1, 2
        // and 4 also take 90 from dials 3, 4 and 1. So the first ends at 270 + 180 - 90 = 360, the
        // second at 90 + 270 = 360, the third at 270 - 180 + 270 = 360 and the fourth at 180 - 270
        // + 90 = 0: all upright.
        for (auto [dial, n] : {std::pair{1, 2}, {2, 3}, {3, 3}, {4, 1}}) {
            for (int i = 0; i < n; ++i) {
                click("mg3/g3_r1pan/q" + std::to_string(dial));
                // A turn holds back input for half a second; a click made sooner would be lost.
                g.advance(500);
            }
        }
        // The solved position is noticed by a check that runs once a second, so a full second is
        // sure to include one.
        g.advance(1000);
        pick("mg3/g3_r1pan/ct/g3_axe");
        down();
    }
    void stoneVines() {
        wall("r4");
        open("r4st", "r4-st");
        select("g3_axe");
        click("mg3/g3_r4st/area");
        g.frames(50);
        pick("mg3/g3_r4st/g3_statue");
        down();
    }
    void altar() {
        wall("r4");
        open("r4guan", "r4-guan");
        use("g3_statue", "mg3/g3_r4guan/area1");
        click("mg3/g3_r4guan/area2");
        // This animation plays from frame 3 to frame 20, so 17 frames are needed.
        g.frames(18);
        pick("mg3/g3_r4guan/g3_sun");
        down();
    }
    void star() {
        wall("r2");
        open("r2floor", "r2-floor");
        pick("mg3/g3_r2floor/g3_star");
        down();
    }
    // Needs the stone's vines cut first. The sockets may be filled in any order, but the cross
    // button stays silent until all three are full.
    void stoneKey() {
        wall("r4");
        open("r4st", "r4-st");
        use("g3_star", "mg3/g3_r4st/star/area");
        use("g3_sun", "mg3/g3_r4st/sun/area");
        use("g3_moon", "mg3/g3_r4st/moon/area");
        click("mg3/g3_r4st/szbtn/area");
        pick("mg3/g3_r4st/ct/g3_doorkey");
        down();
    }
    // Ends inside the close-up, without stepping back, so that doorClose() can go on to the lock.
    void doorVines() {
        wall("r4");
        open("r4doorf", "r4-doorfront");
        select("g3_axe");
        click("mg3/r4df/area1");
        g.frames(50);
    }
    void doorClose() {
        doorVines();
        // Holds only if stoneVines() ran earlier: the second cut, wherever it is made, uses the
        // axe up.
        ASSERT_TRUE(g.root().usedUp("g3_axe"));
        use("g3_doorkey", "mg3/r4df/lock");
        EXPECT_EQ(g.root().scr, awards) << "the score is the sum of the pickups' awards";
        click("mg3/r4df/doorop");
    }
    void doorVinesFirst() {
        doorVines();
        // The stone's vines still stand, so the axe has to survive this cut for stoneVines().
        ASSERT_FALSE(g.root().usedUp("g3_axe"));
        down();
    }
    void doorOnTheWall() {
        wall("r4");
        ASSERT_TRUE(g.clickable("mg3/r4doorf")) << "the cut door still opens its close-up";
        use("g3_doorkey", "mg3/g3_r4/lock");
        EXPECT_EQ(g.root().scr, awards) << "the score is the sum of the pickups' awards";
        click("mg3/g3_r4/doorop");
    }

    void play(const std::vector<std::function<void(Player&)>>& steps) {
        click("startbtn");
        click("mc_levels/l3");
        ASSERT_EQ(g.scene(), "mg3");
        ASSERT_EQ(g.view(), "r1");
        EXPECT_EQ(std::get<std::int64_t>(g.store->flushed.at("curlevel")), 3);
        for (auto& step : steps) {
            step(*this);
            // A failed ASSERT returns only from the step it is in; without this check the later
            // steps would play on from a broken state.
            if (::testing::Test::HasFatalFailure()) return;
        }
        EXPECT_EQ(g.root().currentFrame(), MainGame::levelFrame(4));
        EXPECT_EQ(g.root().curlevel, 4);
        EXPECT_EQ(std::get<std::int64_t>(g.store->flushed.at("level_ok")), 3);
        EXPECT_GT(g.root().lv3_time, 0u);
        // No item of this chamber may be left over, so an order that skips a use fails here even
        // if the door opens.
        for (auto& i : kItemCatalogue) {
            if (i.name.substr(0, 3) == "g3_") {
                EXPECT_TRUE(g.root().usedUp(std::string(i.name))) << i.name;
            }
        }
    }
};

}  // namespace

TEST(Level3Playthrough, TheWalkThroughOrder) {
    Player p;
    p.play({&Player::trowel, &Player::plaster, &Player::house, &Player::desk, &Player::wheels,
            &Player::box, &Player::nail, &Player::symbols, &Player::book, &Player::niche,
            &Player::dials, &Player::stoneVines, &Player::altar, &Player::star, &Player::stoneKey,
            &Player::doorClose});
}

// The dials and the star need no item, so they can come first, and the dials yield the axe early.
// The rest still keeps each item ahead of its use: the nail and the page, for instance, swap
// places but both precede the book.
TEST(Level3Playthrough, DialsAndStarFirstTheDoorVinesBeforeTheStoneAndTheDoorOpenedOnTheWall) {
    Player p;
    p.play({&Player::dials, &Player::star, &Player::doorVinesFirst, &Player::trowel,
            &Player::plaster, &Player::stoneVines, &Player::house, &Player::altar, &Player::desk,
            &Player::wheels, &Player::box, &Player::symbols, &Player::nail, &Player::book,
            &Player::niche, &Player::stoneKey, &Player::doorOnTheWall});
}
