// The close-ups of chamber III, one behaviour at a time: what each use spot answers, what is
// remembered between visits, the quarter-turn dials and the input they hold back, the wheels,
// the symbol wall, the twice-used trowel and axe, and the one door seen from two places.
#include <gtest/gtest.h>

#include "ChamberFixture.h"
#include "HeadlessGame.h"
#include "ItemMc.h"
#include "ItemsBar.h"
#include "Langs.h"
#include "SceneBase.h"
#include "WordlessNo.h"
#include "gameScene3.h"

using namespace fc;

namespace {

// A game in chamber III with helpers to hand items over and move between close-ups.
struct InLevel3 : InChamber {
    InLevel3() : InChamber(3) {}
    // Leaves for the wall and comes back: every clip of the close-up is built anew.
    void revisit(const std::string& label) {
        visit(gameScene3::levelMap().parentOf.at(label));
        visit(label);
    }
    // The state a thing (a symbol of class "Thing") shows: the label of its frame.
    std::string state(const std::string& path) {
        fc::Clip* c = g.find(mg + "/" + path);
        if (!c || !c->symbol()) return "(no thing at " + path + ")";
        for (auto& [label, f] : c->symbol()->labels)
            if (f == c->currentFrame() && label.back() != '~') return label;
        return std::to_string(c->currentFrame());
    }
};

// The fixture gives a test one game from start to end. Tests that run a table build a further
// InLevel3 in each case, so that items, flags and messages of one case cannot reach the next.
struct Level3Puzzles : InLevel3, ::testing::Test {};

std::string text(int lang) {
    return Langs::text(lang);
}

}  // namespace

// Every use spot: nothing selected, then a wrong item, then the right one.
TEST(Level3UseSpots, ActOnlyOnTheirSelectedItemAndAnswerTheRestAsTheyShould) {
    struct Case {
        const char* view;
        std::vector<const char*> before;  // clicks that lead to the spot
        const char* spot;
        const char* item;
        int refusal;  // 0: silence
        int done;
        const char* clip;  // the clip that moves on, and its frame after the use
        int frameAfter;
    };
    // The two axe rows expect frame 1 because the click merely starts the cut: Level3Axe below
    // still finds the clip on 1 after 47 frames and on 2 two frames later. The r4-book row clicks
    // area1 first because the book is entered on frame 1 and has to be opened before area2 can
    // take the page.
    const Case cases[] = {
        {"r1-wall", {}, "g3_r1wall/area1", "g3_szbtn", 0, 103, "g3_r1wall", 2},
        {"r1-wallbox", {}, "g3_r1wallbox/area1", "g3_shovel", 84, 82, "g3_r1wallbox", 2},
        {"r2-house", {}, "g3_r2house/area1", "g3_ying", 0, 87, "g3_r2house", 2},
        {"r2-desk", {}, "g3_r2desk/area1", "g3_eye", 0, 89, "g3_r2desk", 2},
        {"r2-housedown", {}, "g3_r2housedown/nail", "g3_nailtool", 94, 95, "g3_r2housedown", 1},
        {"r3-box", {}, "g3_r3box/area1", "g3_key1", 91, 92, "g3_r3box", 2},
        {"r4-guan", {}, "g3_r4guan/area1", "g3_statue", 0, 107, "g3_r4guan", 2},
        {"r4-book", {"g3_r4book/area1"}, "g3_r4book/area2", "g3_bookpage", 0, 99, "g3_r4book", 3},
        {"r4-st", {}, "g3_r4st/area", "g3_axe", 109, 110, "g3_r4st", 1},
        {"r4-doorfront", {}, "r4df/area1", "g3_axe", 109, 110, "r4df", 1},
        {"r4", {}, "g3_r4/lock", "g3_doorkey", 96, 114, "g3_r4", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.view);
        InLevel3 t;
        t.visit(c.view);
        for (const char* path : c.before) t.click(path);
        t.click(c.spot);
        EXPECT_EQ(t.message(), c.refusal ? text(c.refusal) : "");
        // Without this the refusal of the first click would still stand, and the check after the
        // wrong item would pass even if the spot had stayed silent.
        t.clearMessage();
        // g3_sun is the right item in none of the rows, so it serves as the wrong one everywhere.
        // It must also come through the attempt unspent.
        t.give("g3_sun");
        t.select("g3_sun");
        t.click(c.spot);
        EXPECT_EQ(t.message(), c.refusal ? text(c.refusal) : "");
        EXPECT_FALSE(t.r().usedUp("g3_sun"));
        t.give(c.item);
        t.select(c.item);
        t.click(c.spot);
        EXPECT_EQ(t.message(), text(c.done));
        EXPECT_EQ(t.frame(c.clip), c.frameAfter);
        // A successful use has to drop the selection. g3_shovel is the exception, since its first
        // use leaves it selected for a second one on the same wall.
        EXPECT_FALSE(t.r().isSelected(c.item) && std::string(c.item) != "g3_shovel");
    }
}

// Places whose code keeps silent until they can act (the birdhouse door before the ying is in,
// the stone's cross before its three sockets are filled) answer a selected item with the
// wordless no, and nothing without one; neither moves on.
TEST(Level3UseSpots, SilentPlacesAnswerASelectedItemWithTheWordlessNo) {
    struct Case {
        const char* view;
        const char* spot;
        const char* clip;      // stays on frame 1
        const char* selected;  // "" for none
        bool no;
    };
    const Case cases[] = {
        {"r2-house", "g3_r2house/door", "g3_r2house", "g3_axe", true},
        {"r2-house", "g3_r2house/door", "g3_r2house", "", false},
        {"r4-st", "g3_r4st/szbtn/area", "g3_r4st/szbtn", "g3_axe", true},
        {"r4-st", "g3_r4st/szbtn/area", "g3_r4st/szbtn", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.spot) + " with " + c.selected);
        InLevel3 t;
        t.r().g3_teng1 = 1;  // the stone's vines cut
        t.give("g3_axe");
        t.visit(c.view);
        if (*c.selected) t.select(c.selected);
        int thuds = 0;
        t.click(c.spot);
        for (auto& e : t.g.audio.effects) thuds += e == WordlessNo::kSound;
        EXPECT_EQ(thuds, c.no ? 1 : 0);
        EXPECT_EQ(t.message(), "");
        EXPECT_EQ(t.frame(c.clip), 1);
    }
}

TEST(Level3UseSpots, TheBookPageAndTheLocksOfTheDoorCloseUp) {
    struct Case {
        int teng2;
        const char* page;  // used up before entering, or ""
        const char* spot;
        const char* item;
        int refusal, done, frameAfter;
    };
    const Case cases[] = {
        {0, "g3_bookpage", "g3_r4book/area3", "g3_nail", 100, 101, 4},
        {1, "", "r4df/lock", "g3_doorkey", 96, 114, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.spot);
        InLevel3 t;
        // The flags are set before the visit because the close-up takes its state from them when
        // it is built. With g3_teng2 at 1 the vines are gone and the lock can be reached; with
        // g3_bookpage spent, area1 opens the book on frame 3, from where the nail takes it to 4.
        t.r().g3_teng2 = c.teng2;
        if (*c.page) t.usedUp(c.page);
        std::string spot = c.spot;
        bool book = spot.rfind("g3_r4book", 0) == 0;
        t.visit(book ? "r4-book" : "r4-doorfront");
        if (book) t.click("g3_r4book/area1");
        t.click(c.spot);
        EXPECT_EQ(t.message(), text(c.refusal));
        t.give(c.item);
        t.select(c.item);
        t.click(c.spot);
        EXPECT_EQ(t.message(), text(c.done));
        EXPECT_TRUE(t.r().usedUp(c.item));
        EXPECT_EQ(t.frame(book ? "g3_r4book" : "r4df"), c.frameAfter);
    }
}

TEST_F(Level3Puzzles, EachDialDragsItsPartnerTheOtherWayAndTheThirdTurnsAlone) {
    struct Case {
        int dial;
        // A click adds 90 to its own dial and takes 90 from its partner, both counted from the
        // shown angle and not from the stored field. Dial 1 drags 3: -90 + 90 = 0 and -90 - 90 =
        // -180. Dial 2 drags 4: 90 + 90 = 180 and 180 - 90 = 90. Dial 4 drags 1: 180 + 90 = 270
        // and -90 - 90 = -180. Dials that are not touched keep their field as it was, which is why
        // 270 stays 270.
        double y1, y2, y3, y4;  // the fields after one click from the start angles
    };
    // Start: 270 (shown -90), 90, 270 (shown -90), 180.
    const Case cases[] = {
        {1, 0, 90, -180, 180},
        {2, 270, 180, 270, 90},
        {3, 270, 90, 0, 180},
        {4, -180, 90, 270, 270},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dial);
        InLevel3 t;
        t.visit("r1-pan");
        t.click("g3_r1pan/q" + std::to_string(c.dial));
        // The fields are read before any time passes: they take their final values at the click,
        // and the turn on screen only catches up with them.
        EXPECT_EQ(t.r().g3_y1, c.y1);
        EXPECT_EQ(t.r().g3_y2, c.y2);
        EXPECT_EQ(t.r().g3_y3, c.y3);
        EXPECT_EQ(t.r().g3_y4, c.y4);
        t.g.advance(250);  // half way: a linear turn
        double half = t.angle("g3_r1pan/q" + std::to_string(c.dial));
        // Half of a quarter turn is 45 degrees, so dials 1 and 3 pass -90 + 45 = -45 and dial 2
        // passes 90 + 45 = 135. Dial 4 passes 180 + 45 = 225, which is shown as -135.
        EXPECT_NEAR(half, c.dial == 1 || c.dial == 3 ? -45 : c.dial == 2 ? 135 : -135, 1);
        t.g.advance(260);
        const double ends[4] = {c.y1, c.y2, c.y3, c.y4};
        for (int q = 0; q < 4; ++q) {
            // A field of 270 is shown as -90, so both sides are reduced by whole turns before they
            // are compared. The second reduction, of the difference, lets -180 and 180 count as
            // the same angle, as needed for the field -180 that dials 1 and 4 leave behind.
            double shown = std::remainder(ends[q], 360.0);
            EXPECT_NEAR(std::abs(std::remainder(
                            t.angle("g3_r1pan/q" + std::to_string(q + 1)) - shown, 360.0)),
                        0, 0.01)
                << "q" << q + 1;
        }
    }
}

TEST_F(Level3Puzzles, NineClicksFromTheStartOpenTheCompartmentAtTheNextCheck) {
    double start = g.stage->now();
    visit("r1-pan");  // its check runs every second from here
    g.advance(10);
    std::pair<int, int> clicks[] = {{1, 2}, {2, 3}, {3, 3}, {4, 1}};
    for (auto [dial, n] : clicks) {
        for (int i = 0; i < n; ++i) {
            click("g3_r1pan/q" + std::to_string(dial));
            g.advance(500);
        }
    }
    EXPECT_EQ(r().g3_y1, 0);
    EXPECT_EQ(r().g3_y2, 0);
    EXPECT_EQ(r().g3_y3, 0);
    EXPECT_EQ(r().g3_y4, 0);
    // The last turn began at 4.01 s, after the check at 4 s: the one at 5 s opens.
    g.advance(start + 4990 - g.stage->now());
    EXPECT_EQ(r().g3_r1panop, 0);
    EXPECT_FALSE(shown("g3_r1pan/ct"));
    EXPECT_EQ(state("g3_r1pan/box"), "closed");
    g.advance(20);
    EXPECT_EQ(r().g3_r1panop, 1);
    EXPECT_TRUE(shown("g3_r1pan/ct"));
    EXPECT_EQ(state("g3_r1pan/box"), "axe");
    // Solved dials do not turn; the compartment stays open on every visit, the wall shows it.
    click("g3_r1pan/q1");
    EXPECT_EQ(r().g3_y1, 0);
    revisit("r1-pan");
    EXPECT_TRUE(shown("g3_r1pan/ct"));
    ASSERT_TRUE(g.click("mg3/g3_r1pan/ct/g3_axe"));
    g.advance(301);
    revisit("r1-pan");
    EXPECT_TRUE(shown("g3_r1pan/ct"));
    EXPECT_FALSE(shown("g3_r1pan/ct/g3_axe"));
    visit("r1");
    EXPECT_EQ(state("g3_r1/pan/ct"), "open") << "the wall's compartment is empty too";
    EXPECT_NEAR(angle("g3_r1/pan/q1"), 0, 0.01);
}

TEST_F(Level3Puzzles, ADialTurnHoldsBackEveryClickForHalfASecond) {
    give("g3_star");
    visit("r1-pan");
    click("g3_r1pan/q3");
    g.advance(100);
    for (const char* path :
         {"mg3/g3_r1pan/q3", "mg3/g3_r1pan/q1", "mg3/arrowdown", "itemsbar/g3_star", "menubtn"}) {
        // Each target has to be clickable in its own right first. Otherwise a click that missed
        // would look just like one held back by the turn, and the test would prove nothing.
        ASSERT_TRUE(g.clickable(path)) << path;
        g.click(path);
    }
    // This brings the time since the click to 499 ms, the last moment at which the arrow must
    // still be ignored. The 2 ms further down bring it to 501 and release the input.
    g.advance(399);
    g.click("mg3/arrowdown");
    // A second turn of dial 3 would have left 90 here, and a turn of dial 1 would have moved g3_y1
    // from 270 to 0.
    EXPECT_EQ(r().g3_y3, 0) << "one turn only";
    EXPECT_EQ(r().g3_y1, 270);
    EXPECT_FALSE(r().isSelected("g3_star"));
    EXPECT_FALSE(g.find("menumc")->visible());
    EXPECT_EQ(g.view(), "r1-pan");
    g.advance(2);
    ASSERT_TRUE(g.click("itemsbar/g3_star"));
    EXPECT_TRUE(r().isSelected("g3_star"));
    click("arrowdown");
    EXPECT_EQ(g.view(), "r1");
    EXPECT_NEAR(angle("g3_r1/pan/q3"), 0, 0.01);
}

TEST_F(Level3Puzzles, TheCheckStopsWhenTheCloseUpIsLeft) {
    visit("r1-pan");
    // The check reads the fields and not the dials on screen, so writing zeros is as good as
    // solving the puzzle. The view is left before the first check is due, which means an opened
    // compartment could come only from a check still running on the wall.
    r().g3_y1 = r().g3_y2 = r().g3_y3 = r().g3_y4 = 0;
    visit("r1");
    g.advance(3000);
    EXPECT_EQ(r().g3_r1panop, 0) << "no check outlives its close-up";
    visit("r1-pan");
    g.advance(1001);
    EXPECT_EQ(r().g3_r1panop, 1);
}

TEST_F(Level3Puzzles, WheelsWrapAfterNineAndAreForgottenUntilTheyOpen) {
    // The code is fixed by hand to make the click counts below predictable. The wheels are
    // compared with eye_p1 to eye_p3 in the order c1, c2, c3.
    r().eye_p1 = 3, r().eye_p2 = 1, r().eye_p3 = 9;
    visit("r1-zu");
    for (int i = 0; i < 9; ++i) click("g3_r1zu/c1");
    EXPECT_EQ(frame("g3_r1zu/c1"), 1) << "9 goes on to 1";
    click("g3_r1zu/c1");
    click("g3_r1zu/c1");
    EXPECT_EQ(frame("g3_r1zu/c1"), 3);
    revisit("r1-zu");
    EXPECT_EQ(frame("g3_r1zu/c1"), 1) << "the wheels start at 1 on each visit";
    // Two clicks bring c1 from 1 to 3 and seven bring c3 from 1 to 8, one short of the code. c2
    // needs no click because it already stands on its digit 1. The eighth click on c3 completes
    // the code and opens the lock at once, with no timed check to wait for.
    for (int i = 0; i < 2; ++i) click("g3_r1zu/c1");
    for (int i = 0; i < 7; ++i) click("g3_r1zu/c3");
    EXPECT_EQ(frame("g3_r1zu"), 1);
    click("g3_r1zu/c3");
    EXPECT_EQ(frame("g3_r1zu"), 2);
    EXPECT_EQ(message(), text(97));
    EXPECT_EQ(r().g3_zuop, 1);
    revisit("r1-zu");
    EXPECT_EQ(frame("g3_r1zu"), 2);
    ASSERT_TRUE(g.click("mg3/g3_r1zu/g3_key1"));
    g.advance(301);
    revisit("r1-zu");
    EXPECT_FALSE(shown("g3_r1zu/g3_key1"));
}

TEST_F(Level3Puzzles, ACodeOfOneOneOneOpensOnlyOnceAWheelHasGoneRound) {
    r().eye_p1 = r().eye_p2 = r().eye_p3 = 1;
    visit("r1-zu");
    // The wheels match the code on entry, yet nothing opens because they are compared when one of
    // them is clicked. Eight clicks take c2 from 1 to 9, and the ninth wraps it back to 1 and
    // finds the match.
    for (int i = 0; i < 8; ++i) click("g3_r1zu/c2");
    EXPECT_EQ(frame("g3_r1zu"), 1);
    click("g3_r1zu/c2");
    EXPECT_EQ(frame("g3_r1zu"), 2);
}

TEST_F(Level3Puzzles, TheTrowelClearsThePlasterStaysSelectedAndOpensTheBlockAtTheNextClick) {
    give("g3_shovel");
    visit("r1-wallbox");
    select("g3_shovel");
    click("g3_r1wallbox/area1");
    EXPECT_EQ(r().g3_shovelst, 1);
    EXPECT_FALSE(r().usedUp("g3_shovel"));
    EXPECT_TRUE(r().isSelected("g3_shovel"));
    revisit("r1-wallbox");
    EXPECT_EQ(frame("g3_r1wallbox"), 2) << "cleared, the block still shut";
    ASSERT_TRUE(g.click("itemsbar/g3_shovel"));  // the visit kept the selection: deselect
    click("g3_r1wallbox/area2");
    EXPECT_EQ(message(), text(85));
    select("g3_shovel");
    click("g3_r1wallbox/area2");
    EXPECT_EQ(message(), text(83));
    EXPECT_TRUE(r().usedUp("g3_shovel"));
    EXPECT_EQ(frame("g3_r1wallbox"), 3);
    visit("r1");
    EXPECT_EQ(state("g3_r1/wallbox"), "ying");
    visit("r1-wallbox");
    EXPECT_EQ(frame("g3_r1wallbox"), 3);
    ASSERT_TRUE(g.click("mg3/g3_r1wallbox/g3_ying"));
    EXPECT_EQ(message(), text(86));
}

TEST_F(Level3Puzzles, TheSocketWallShowsTheButtonAndOpensTheNicheOnlyWhenPressed) {
    give("g3_szbtn");
    visit("r1-wall");
    select("g3_szbtn");
    click("g3_r1wall/area1");
    revisit("r1-wall");
    EXPECT_EQ(frame("g3_r1wall"), 2) << "the niche is never open on entry";
    click("g3_r1wall/szbtn");
    EXPECT_EQ(frame("g3_r1wall"), 3);
    EXPECT_EQ(state("g3_r1wall/niche"), "open");
    ASSERT_TRUE(g.click("mg3/g3_r1wall/g3_moon"));
    g.advance(301);
    revisit("r1-wall");
    EXPECT_EQ(frame("g3_r1wall"), 3) << "once the moon is taken the niche stays open";
    EXPECT_FALSE(shown("g3_r1wall/g3_moon"));
    visit("r1");
    EXPECT_EQ(state("g3_r1/szbtn"), "open") << "as the close-up left it";
}

// The house and the altar: an item set in place, a click plays the uncovering, the item it
// uncovers is taken. Until it is taken every visit starts with the item in place, not yet
// uncovered, and the wall shows that; once it is taken the place stays open in every view.
TEST(Level3Uncovering, PlaysFromThePlacedItemAndOffersItsFindOnce) {
    struct Case {
        const char* view;
        const char* clip;
        const char* placed;
        int playFrom, end;
        const char* find;
        int lang;
        const char* thing;      // the thing in the close-up, "open" once uncovered
        const char* wallThing;  // the same thing on the wall
        const char* placedState;
    };
    const Case cases[] = {
        {"r2-house", "g3_r2house", "g3_ying", 2, 25, "g3_eye", 88, "house", "g3_r2/house", "ying"},
        {"r4-guan", "g3_r4guan", "g3_statue", 3, 20, "g3_sun", 108, "pedestal", "g3_r4/statue",
         "statue"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.view);
        InLevel3 t;
        std::string clip = c.clip;
        t.give(c.placed);
        t.visit(c.view);
        t.select(c.placed);
        t.click(clip + "/area1");
        for (int visitNo = 0; visitNo < 2; ++visitNo) {
            t.revisit(c.view);
            EXPECT_EQ(t.frame(clip), 2) << "never shown played on entry";
            EXPECT_EQ(t.state(clip + "/" + c.thing), c.placedState);
            t.click(clip + "/area2");
            t.g.frames(c.end - c.playFrom);
            EXPECT_EQ(t.frame(clip), c.end);
            EXPECT_EQ(t.state(clip + "/" + c.thing), "open");
            EXPECT_TRUE(t.shown(clip + "/" + c.find));
            t.visit(gameScene3::levelMap().parentOf.at(c.view));
            EXPECT_EQ(t.state(c.wallThing), c.placedState) << "left before the find was taken";
        }
        t.visit(c.view);
        t.click(clip + "/area2");
        t.g.frames(c.end - c.playFrom);
        ASSERT_TRUE(t.g.click("mg3/" + clip + "/" + c.find));
        EXPECT_EQ(t.message(), text(c.lang));
        t.g.advance(301);
        t.revisit(c.view);
        EXPECT_EQ(t.frame(clip), c.end) << "open on entry once the find is taken";
        EXPECT_EQ(t.state(clip + "/" + c.thing), "open");
        EXPECT_FALSE(t.shown(clip + "/" + c.find));
        t.visit(gameScene3::levelMap().parentOf.at(c.view));
        EXPECT_EQ(t.state(c.wallThing), "open");
    }
}

TEST_F(Level3Puzzles, TheDeskCardShowsTheEyeCodeOnDemandOnEveryVisit) {
    r().eye_p1 = 4, r().eye_p2 = 7, r().eye_p3 = 2;
    usedUp("g3_eye");
    for (int visitNo = 0; visitNo < 2; ++visitNo) {
        visit("r2-desk");
        EXPECT_EQ(frame("g3_r2desk"), 2);
        EXPECT_FALSE(shown("g3_r2desk/eyeshow"));
        click("g3_r2desk/area2");
        EXPECT_TRUE(shown("g3_r2desk/eyeshow"));
        EXPECT_EQ(frame("g3_r2desk/eyeshow/p1"), 4);
        EXPECT_EQ(frame("g3_r2desk/eyeshow/p2"), 7);
        EXPECT_EQ(frame("g3_r2desk/eyeshow/p3"), 2);
        click("g3_r2desk/eyeshow");
        EXPECT_FALSE(shown("g3_r2desk/eyeshow"));
        visit("r2");
    }
    EXPECT_EQ(state("g3_r2/eye"), "eye");
    // The desk also looks down under itself, and that view leads back to the wall.
    visit("r2-desk");
    click("r2deskdown");
    EXPECT_EQ(g.view(), "r2-deskdown");
    ASSERT_TRUE(g.click("mg3/arrowdown"));
    EXPECT_EQ(g.view(), "r2");
}

TEST_F(Level3Puzzles, TheCrowbarFreesItsSlotForTheNailWhenTheBarIsFull) {
    give("g3_nailtool");
    const char* fill[] = {"g1_key1",  "g1_stick", "g1_arrow",  "g1_pick",  "g1_wood",  "g1_bricks",
                          "g1_shizi", "g1_wuqi",  "g1_handle", "g1_salun", "g1_huaniu"};
    for (const char* item : fill) give(item);
    ASSERT_FALSE(r().hasFreeSlot());
    int slot = r().item("g3_nailtool")->itembar_i;
    visit("r2-housedown");
    EXPECT_FALSE(shown("g3_r2housedown/g3_nail"));
    select("g3_nailtool");
    click("g3_r2housedown/nail");
    g.advance(301);
    EXPECT_TRUE(r().usedUp("g3_nailtool"));
    EXPECT_TRUE(r().found("g3_nail"));
    EXPECT_EQ(r().item("g3_nail")->itembar_i, slot);
    EXPECT_EQ(message(), text(95));
    revisit("r2-housedown");
    EXPECT_FALSE(shown("g3_r2housedown/nail"));
    EXPECT_FALSE(shown("g3_r2housedown/g3_nail"));
    visit("r2");
    EXPECT_EQ(state("g3_r2/nail"), "hole") << "the plaster stays, the nail is gone";
}

TEST_F(Level3Puzzles, TheTrowelPotAndTheBoxRememberWhatWasTaken) {
    visit("r3-ciqi");
    EXPECT_EQ(state("g3_r3ciqi/jar"), "full");
    click("g3_r3ciqi/area1");
    EXPECT_EQ(state("g3_r3ciqi/jar"), "tipped");
    ASSERT_TRUE(g.click("mg3/g3_r3ciqi/g3_shovel"));
    EXPECT_EQ(message(), text(81));
    g.advance(301);
    revisit("r3-ciqi");
    EXPECT_EQ(frame("g3_r3ciqi"), 2) << "lying as it was left, the trowel gone";
    EXPECT_EQ(state("g3_r3ciqi/jar"), "tipped");
    EXPECT_FALSE(shown("g3_r3ciqi/g3_shovel"));

    usedUp("g3_key1");
    visit("r3-box");
    EXPECT_EQ(frame("g3_r3box"), 2);
    ASSERT_TRUE(g.click("mg3/g3_r3box/g3_nailtool"));
    g.advance(301);
    revisit("r3-box");
    EXPECT_EQ(frame("g3_r3box"), 2);
    EXPECT_FALSE(shown("g3_r3box/g3_nailtool"));
    visit("r3");
    EXPECT_EQ(state("g3_r3/jar"), "tipped");
    EXPECT_EQ(state("g3_r3/boxop"), "open");
}

TEST_F(Level3Puzzles, TheSymbolWallLightsOnTheLastFivePressesAtItsNextCheck) {
    visit("r3-wallbox");
    click("g3r3wall/c1/area1");
    g.frames(31);  // a wrong press, its animation over
    // Each press adds one character to the record, which starts as "a"; button 11 adds 'b'. After
    // the wrong press of c1 the record reads "a12b975", and its last five characters "2b975" are
    // the solution, so earlier presses do no harm.
    for (int b : {2, 11, 9, 7, 5}) click("g3r3wall/c" + std::to_string(b) + "/area1");
    EXPECT_EQ(r().g3_sybs, "a12b975");
    // A press just records. The compartment stays shut until the timed check, which comes within
    // the next 400 ms.
    EXPECT_FALSE(shown("g3r3wall/ct"));
    g.advance(400);
    EXPECT_EQ(r().g3_btn_lt, 1);
    EXPECT_TRUE(shown("g3r3wall/ct"));
    EXPECT_EQ(message(), "") << "the wall answers with no message";
    // The press animations need time to run out before the frames mean anything. The five buttons
    // of the solution then rest on 20, and the others, c1 with its wrong press included, are back
    // on 1.
    g.frames(40);
    for (int b = 1; b <= 12; ++b) {
        bool lit = b == 2 || b == 5 || b == 7 || b == 9 || b == 11;
        EXPECT_EQ(frame("g3r3wall/c" + std::to_string(b)), lit ? 20 : 1) << b;
    }
    // Once lit, presses record nothing and move nothing.
    click("g3r3wall/c1/area1");
    EXPECT_EQ(r().g3_sybs, "a12b975");
    EXPECT_EQ(frame("g3r3wall/c1"), 1);
    EXPECT_EQ(g.find("mg3/g3r3wall/c9/t/tt")->text(), "29");
    ASSERT_TRUE(g.click("mg3/g3r3wall/ct/g3_bookpage"));
    EXPECT_EQ(message(), text(98));
    g.advance(301);
    // Every visit starts unsolved; once the page is taken the compartment opens empty.
    revisit("r3-wallbox");
    EXPECT_EQ(r().g3_btn_lt, 0);
    EXPECT_EQ(r().g3_sybs, "a");
    EXPECT_FALSE(shown("g3r3wall/ct"));
    for (int b : {2, 11, 9, 7, 5}) click("g3r3wall/c" + std::to_string(b) + "/area1");
    g.advance(400);
    EXPECT_TRUE(shown("g3r3wall/ct"));
    EXPECT_FALSE(shown("g3r3wall/ct/g3_bookpage"));
}

// Every press of every button shows: its face sinks into its rim and comes back up, whether the
// press is right or wrong, and nothing lights before the wall is solved. Each number is a label
// below its button, not on it.
TEST_F(Level3Puzzles, EveryButtonSinksOnEveryPressAndItsNumberIsALabelBelowIt) {
    visit("r3-wallbox");
    for (int b = 1; b <= 12; ++b) {
        SCOPED_TRACE(b);
        std::string button = "g3r3wall/c" + std::to_string(b);
        Clip* face = g.find(mg + "/" + button + "/face");
        ASSERT_NE(face, nullptr);
        Rect rim = g.find(mg + "/" + button + "/rim")->stageBounds();
        EXPECT_GE(g.find(mg + "/" + button + "/t")->stageBounds().y, rim.y + rim.h - 1);
        double up = face->stageBounds().y;
        click(button + "/area1");
        g.frames(4);
        EXPECT_GE(face->stageBounds().y - up, 5) << "sunk into its rim";
        EXPECT_FALSE(shown("g3r3wall/ct"));
        g.frames(40);
        EXPECT_EQ(frame(button), 1);
        EXPECT_DOUBLE_EQ(face->stageBounds().y, up) << "back up";
    }
    EXPECT_EQ(r().g3_sybs.size(), 13u) << "each press recorded once";
    EXPECT_EQ(r().g3_btn_lt, 0);
}

TEST_F(Level3Puzzles, APressBeforeTheCheckShiftsTheLastFiveAndTheRecordIsResetOnEveryVisit) {
    visit("r3-wallbox");
    // Starting on a tick gives all six presses room before the next check. If a check fell after
    // the fifth press, it would see "2b975" and open the wall.
    g.alignToTick();
    for (int b : {2, 11, 9, 7, 5, 10}) click("g3r3wall/c" + std::to_string(b) + "/area1");
    EXPECT_EQ(r().g3_sybs, "a2b975a") << "c10 adds 'a', the record's first character";
    // Several checks pass in this time. They all see the last five characters "b975a", because the
    // sixth press pushed the 2 out of the window.
    g.advance(2000);
    EXPECT_EQ(r().g3_btn_lt, 0);
    // The press animation restarts when pressed again while it moves, and ends on frame 1.
    click("g3r3wall/c4/area1");
    g.frames(10);
    click("g3r3wall/c4/area1");
    EXPECT_EQ(frame("g3r3wall/c4"), 2);
    g.frames(40);
    EXPECT_EQ(frame("g3r3wall/c4"), 1);
    revisit("r3-wallbox");
    EXPECT_EQ(r().g3_sybs, "a");
}

TEST(Level3Book, OpensFromTheAltarWhereTheFlagsSayAndLeadsBackThroughIt) {
    // The book, opened from the altar: its state on every visit comes from the flags.
    struct Case {
        bool page, nail;
        int opensAt;
    };
    // The nail goes in after the page, so there is no case with the nail alone. Without the page
    // the book opens on 2, with it on 3, and with both on 4.
    for (Case c : {Case{false, false, 2}, Case{true, false, 3}, Case{true, true, 4}}) {
        InLevel3 t;
        if (c.page) t.usedUp("g3_bookpage");
        if (c.nail) t.usedUp("g3_nail");
        t.visit("r4-guan");
        t.click("r4book");
        ASSERT_EQ(t.g.view(), "r4-book");
        EXPECT_EQ(t.frame("g3_r4book"), 1);
        t.click("g3_r4book/area1");
        EXPECT_EQ(t.frame("g3_r4book"), c.opensAt);
        ASSERT_TRUE(t.g.click("mg3/arrowdown"));
        EXPECT_EQ(t.g.view(), "r4-guan");
        ASSERT_TRUE(t.g.click("mg3/arrowdown"));
        EXPECT_EQ(t.g.view(), "r4");
    }
}

TEST_F(Level3Puzzles, TheCrossButtonOpensTheStoneOnlyWithAllThreeInPlace) {
    r().g3_teng1 = 1;
    for (const char* item : {"g3_star", "g3_sun", "g3_moon"}) give(item);
    visit("r4-st");
    EXPECT_EQ(frame("g3_r4st"), 2);
    struct Socket {
        const char* socket;
        const char* item;
        int lang;
    };
    const Socket sockets[] = {
        {"star", "g3_star", 117}, {"moon", "g3_moon", 116}, {"sun", "g3_sun", 115}};
    for (const Socket& s : sockets) {
        clearMessage();
        click("g3_r4st/szbtn/area");
        EXPECT_EQ(message(), "") << "the button does nothing before " << s.item;
        EXPECT_EQ(frame("g3_r4st/ct"), 1);
        select(s.item);
        click(std::string("g3_r4st/") + s.socket + "/area");
        EXPECT_EQ(message(), text(s.lang));
        EXPECT_EQ(frame(std::string("g3_r4st/") + s.socket), 2);
    }
    click("g3_r4st/szbtn/area");
    EXPECT_EQ(message(), text(97));
    EXPECT_EQ(frame("g3_r4st/szbtn"), 2);
    EXPECT_EQ(frame("g3_r4st/ct"), 2);
    ASSERT_TRUE(g.click("mg3/g3_r4st/ct/g3_doorkey"));
    g.advance(301);
    revisit("r4-st");
    EXPECT_EQ(frame("g3_r4st/szbtn"), 2) << "once the key is taken the stone stays open";
    EXPECT_EQ(frame("g3_r4st/ct"), 2);
    for (const char* s : {"star", "sun", "moon"}) EXPECT_EQ(frame(std::string("g3_r4st/") + s), 2);
    EXPECT_FALSE(shown("g3_r4st/ct/g3_doorkey"));
    visit("r4");
    EXPECT_EQ(state("g3_r4/btn"), "down");
    EXPECT_EQ(state("g3_r4/ct"), "open");
    for (const char* s : {"star", "sun", "moon"})
        EXPECT_EQ(state(std::string("g3_r4/") + s), "full");
    EXPECT_TRUE(shown("g3_r4/g3_statue")) << "the statue still stands by the stone";
}

// The axe cuts the vines at the stone and at the door, in either order: the first cut leaves
// it in the bar, deselected; the second uses it up. The animation's end moves whichever
// close-up teng_i names.
TEST(Level3Axe, CutsTwiceInEitherOrderAndTheLastCutDecidesWhichCloseUpMovesOn) {
    struct Place {
        const char* view;
        const char* spot;
        const char* clip;
        int MainGame::*field;
        int teng;
    };
    const Place stone{"r4-st", "g3_r4st/area", "g3_r4st", &MainGame::g3_teng1, 1};
    const Place door{"r4-doorfront", "r4df/area1", "r4df", &MainGame::g3_teng2, 2};
    for (auto order : {std::pair{stone, door}, std::pair{door, stone}}) {
        SCOPED_TRACE(order.first.view);
        InLevel3 t;
        t.give("g3_axe");
        int n = 0;
        for (const Place& p : {order.first, order.second}) {
            t.visit(p.view);
            t.select("g3_axe");
            t.click(p.spot);
            EXPECT_EQ(t.r().*p.field, 1) << "the vines count as cut at the click";
            EXPECT_EQ(t.r().teng_i, p.teng);
            EXPECT_EQ(t.r().usedUp("g3_axe"), n == 1);
            EXPECT_FALSE(t.r().isSelected("g3_axe"));
            EXPECT_FALSE(t.g.find("itemsbar/selframe")->visible());
            EXPECT_EQ(t.g.find("itemsbar/g3_axe")->visible(), n == 0);
            t.g.frames(47);
            EXPECT_EQ(t.frame(p.clip), 1);
            t.g.frames(2);
            EXPECT_EQ(t.frame(p.clip), 2);
            ++n;
        }
        t.visit("r4");
        EXPECT_EQ(t.state("g3_r4/teng1"), "cut");
        EXPECT_EQ(t.state("g3_r4/teng2"), "shut");
        EXPECT_TRUE(t.shown("r4doorf")) << "the door, drawn on the wall, still opens its close-up";
    }
}

TEST_F(Level3Puzzles, LeavingDuringTheAxeAnimationStillFindsTheVinesCut) {
    give("g3_axe");
    visit("r4-doorfront");
    select("g3_axe");
    click("r4df/area1");
    g.frames(10);
    visit("r4");
    EXPECT_TRUE(shown("r4doorf"));
    EXPECT_EQ(state("g3_r4/teng2"), "shut");
    g.frames(60);
    click("r4doorf");
    EXPECT_EQ(g.view(), "r4-doorfront");
    EXPECT_EQ(frame("r4df"), 2);
    // The stone has not moved on: its animation never ran.
    visit("r4-st");
    EXPECT_EQ(frame("g3_r4st"), 1);
}

TEST(Level3Door, TheWallAndTheCloseUpShowOneDoor) {
    for (bool fromWall : {true, false}) {
        SCOPED_TRACE(fromWall ? "key used on the wall" : "key used close up");
        InLevel3 t;
        // The lock of the close-up can be reached only with the vines cut, so the flag is set for
        // both rounds to keep them alike.
        t.r().g3_teng2 = 1;
        t.give("g3_doorkey");
        t.visit(fromWall ? "r4" : "r4-doorfront");
        t.select("g3_doorkey");
        t.click(fromWall ? "g3_r4/lock" : "r4df/lock");
        t.visit(fromWall ? "r4-doorfront" : "r4");
        // The two clips number the open door differently, 3 in the close-up and 2 on the wall, but
        // both take it from the same spent key.
        EXPECT_EQ(t.frame(fromWall ? "r4df" : "g3_r4"), fromWall ? 3 : 2);
        t.click(fromWall ? "r4df/doorop" : "g3_r4/doorop");
        // Going through the door stores chamber III as finished and makes chamber IV the current
        // one. at() and std::get both throw, and so fail the test, if the value was not stored or
        // has another type.
        EXPECT_EQ(t.r().currentFrame(), MainGame::levelFrame(4));
        EXPECT_EQ(std::get<std::int64_t>(t.g.store->flushed.at("level_ok")), 3);
        EXPECT_EQ(t.r().curlevel, 4);
    }
}

TEST_F(Level3Puzzles, EnteringStoresTheLevelOpensOnTheFirstWallAndKeepsWhatWasDone) {
    EXPECT_EQ(std::get<std::int64_t>(g.store->flushed.at("curlevel")), 3);
    // Progress made before leaving through the menu is all there on the way back in.
    give("g3_szbtn");
    visit("r1-wall");
    select("g3_szbtn");
    click("g3_r1wall/area1");
    r().g3_y1 = r().g3_y2 = r().g3_y3 = r().g3_y4 = 0;
    visit("r1-pan");
    g.advance(1000);
    visit("r4-book");
    ASSERT_TRUE(g.enterLevel(3));
    EXPECT_EQ(g.view(), "r1");
    EXPECT_EQ(std::get<std::string>(g.store->flushed.at("g3_curRoom")), "r4-book");
    EXPECT_EQ(state("g3_r1/szbtn"), "cross");
    EXPECT_EQ(state("g3_r1/pan/ct"), "axe");
    visit("r1-wall");
    EXPECT_EQ(frame("g3_r1wall"), 2);
    click("g3_r1wall/szbtn");
    EXPECT_EQ(frame("g3_r1wall"), 3);
}

// A wall shows what its close-ups left behind: each case opens a place, takes the item from it
// and reads the wall's thing (or the item lying there) before and after.
TEST(Level3Walls, ShowWhatTheirCloseUpsLeftBehind) {
    struct Case {
        const char* wall;
        std::function<void(InLevel3&)> opened;  // what opened the place, or null
        const char* taken;
        const char* path;    // the thing on the wall, or the item lying there
        const char* before;  // its state before and after; "shown" / "gone" for an item
        const char* after;
    };
    const Case cases[] = {
        {"r1", [](InLevel3& t) { t.r().g3_r1panop = 1; }, "g3_axe", "g3_r1/pan/ct", "axe", "open"},
        {"r1", [](InLevel3& t) { t.r().g3_zuop = 1; }, "g3_key1", "g3_r1/zuop", "key", "open"},
        {"r1",
         [](InLevel3& t) {
             t.r().g3_shovelst = 1;
             t.usedUp("g3_shovel");
         },
         "g3_ying", "g3_r1/wallbox", "ying", "open"},
        {"r2", nullptr, "g3_nail", "g3_r2/nail", "nail", "hole"},
        {"r2", nullptr, "g3_star", "g3_r2/g3_star", "shown", "gone"},
        {"r3", nullptr, "g3_shovel", "g3_r3/jar", "full", "tipped"},
        {"r3", [](InLevel3& t) { t.usedUp("g3_key1"); }, "g3_nailtool", "g3_r3/boxop", "tool",
         "open"},
        {"r4", nullptr, "g3_statue", "g3_r4/g3_statue", "shown", "gone"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        InLevel3 t;
        auto look = [&t, &c] {
            std::string want = c.before;
            if (want == "shown" || want == "gone")
                return std::string(t.shown(c.path) ? "shown" : "gone");
            return t.state(c.path);
        };
        if (c.opened) c.opened(t);
        t.visit("r1-pan");  // leaves the first wall, built before the place was opened
        t.visit(c.wall);
        EXPECT_EQ(look(), c.before);
        t.give(c.taken);
        t.visit("r1-pan");  // the wall is built anew on the next visit
        t.visit(c.wall);
        EXPECT_EQ(look(), c.after);
    }
}

// The birdhouse on the wall shows its door as the close-up opens on it: the ying on the shut
// door until the eye is taken from behind it, then open in both views. Inside the close-up the one
// thing swings open with the close-up's own timeline.
TEST_F(Level3Puzzles, TheBirdhouseOnTheWallShowsTheDoorAsItsCloseUpOpensOnIt) {
    visit("r2");
    EXPECT_EQ(state("g3_r2/house"), "shut");
    usedUp("g3_ying");
    visit("r2-house");
    EXPECT_EQ(state("g3_r2house/house"), "ying");
    click("g3_r2house/area2");
    g.frames(10);
    EXPECT_GT(frame("g3_r2house"), 2);
    EXPECT_EQ(frame("g3_r2house/house"), frame("g3_r2house")) << "the door swings with the view";
    g.frames(20);
    EXPECT_EQ(state("g3_r2house/house"), "open");
    visit("r2");
    EXPECT_EQ(state("g3_r2/house"), "ying") << "the eye still inside: shut on the next visit";
    visit("r2-house");
    EXPECT_EQ(frame("g3_r2house"), 2);
    click("g3_r2house/area2");
    g.frames(30);
    pick("g3_r2house/g3_eye");
    visit("r2");
    EXPECT_EQ(state("g3_r2/house"), "open");
    visit("r2-house");
    EXPECT_EQ(frame("g3_r2house"), 25);
    EXPECT_EQ(state("g3_r2house/house"), "open");
}
