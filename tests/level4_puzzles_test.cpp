// The close-ups of chamber IV that take an item and give the next: what each use spot answers,
// what is remembered between visits, the animations left halfway, the walls that show it all.
#include <gtest/gtest.h>

#include "Level4Fixture.h"

using namespace fc;

namespace {
// A TEST_F gets a fresh chamber from this fixture and calls its helpers directly. The plain TESTs
// that loop over cases build an InLevel4 per case instead, so nothing carries over from one case
// to the next.
struct Level4Puzzles : InLevel4, ::testing::Test {};
}  // namespace

TEST(Level4UseSpots, ActOnlyOnTheirSelectedItemAndAnswerTheRestAsTheyShould) {
    struct Case {
        std::string view, spot, item;
        // The door lock, the cabinet and the wheel answer a refusal with words. At the other spots
        // the message must stay empty.
        int refusal;  // message for no item or the wrong one; 0 for none
        int done;     // message of the use
    };
    for (const Case& c : std::vector<Case>{
             {"r1", "g4_r1/doorlock", "g4_doorkey", 149, 150},
             {"r1-a2", "g4_r1a2/area1", "g4_wing", 0, 126},
             {"r1-floor", "g4_r1floor/area1", "g4_mallet", 0, 131},
             {"r2-guitop", "g4_r2guitop/area1", "g4_handle", 0, 147},
             {"r2-chick", "g4_r2chick/hole", "g4_yhandle", 0, 141},
             {"r3-xdesk", "g4_r3xdesk/area1", "g4_halfy", 0, 124},
             {"r3-gui", "g4_r3tai/area1", "g4_man", 0, 145},
             {"r4-wallbox", "g4_r4wallbox/area1", "g4_cube", 0, 122},
             {"r4-gui", "g4_r4gui/area1", "g4_key1", 128, 129},
             {"r4-box", "g4_r4box/area1", "g4_stars", 0, 133},
             {"r4-tf", "g4_r4tf/area1", "g4_stone", 138, 139},
             {"r4-d", "g4_r4d/area1", "g4_metalstick", 0, 144},
         }) {
        InLevel4 p;
        p.give(c.item);
        p.give("g4_paper");  // never used anywhere
        // Noted before any click, to show that a refused use leaves the item in its place.
        int slot = p.r().item(c.item)->itembar_i;
        // The door lock is on the wall the chamber starts at, so its case has no close-up to open.
        if (c.view != "r1") p.visit(c.view);
        // With the item in the bar but not selected, then with the scroll selected.
        for (bool wrongSelected : {false, true}) {
            // Without this the second pass could read the message left by the first.
            p.clearMessage();
            if (wrongSelected) p.select("g4_paper");
            p.tap(c.spot);
            EXPECT_FALSE(p.r().usedUp(c.item)) << c.spot;
            EXPECT_EQ(p.r().item(c.item)->itembar_i, slot) << c.spot;
            EXPECT_EQ(p.message(), c.refusal ? Langs::text(c.refusal) : "") << c.spot;
        }
        p.select(c.item);
        p.tap(c.spot);
        EXPECT_TRUE(p.r().usedUp(c.item)) << c.spot;
        EXPECT_EQ(p.message(), Langs::text(c.done)) << c.spot;
        // Slots count from 1 and the array from 0, so slot 1 is myArray[0]. Zero marks a free
        // slot.
        EXPECT_EQ(p.r().myArray[slot - 1], 0) << "the slot is freed";
        // A second click where the spot was uses nothing more.
        p.g.click("mg4/" + c.spot);
        EXPECT_FALSE(p.r().usedUp("g4_paper"));
    }
}

TEST_F(Level4Puzzles, TheWingTurnsThePlateAndTheKeyWaitsEvenWhenTheAnimationWasLeft) {
    give("g4_wing");
    visit("r1-a2");
    use("g4_wing", "mg4/g4_r1a2/area1");
    g.frames(5);
    // These two bounds make sure the close-up is left in mid-animation. On frame 20 already, the
    // revisit would prove nothing.
    EXPECT_GT(frame("g4_r1a2"), 2);
    EXPECT_LT(frame("g4_r1a2"), 20);
    revisit("r1-a2");
    EXPECT_EQ(frame("g4_r1a2"), 20) << "back at once on the turned plate";
    take("g4_r1a2/g4_key1");
    EXPECT_EQ(message(), Langs::text(127));
    EXPECT_TRUE(r().found("g4_key1"));
    revisit("r1-a2");
    EXPECT_EQ(frame("g4_r1a2"), 20);
    // The plate comes back turned, but without a second key to collect.
    EXPECT_FALSE(shown("g4_r1a2/g4_key1"));
    down();
    EXPECT_EQ(state("owlwing"), "open") << "the wall shows the wing installed";
}

TEST_F(Level4Puzzles, TheFloorLidComesBackClosedAndOpensOnTheStarPlateOrItsEmptyPlace) {
    give("g4_mallet");
    visit("r1-floor");
    use("g4_mallet", "mg4/g4_r1floor/area1");
    g.frames(19);
    EXPECT_EQ(frame("g4_r1floor"), 20);
    tap("g4_r1floor/area2");
    EXPECT_EQ(frame("g4_r1floor"), 21);
    take("g4_r1floor/g4_stars");
    EXPECT_EQ(message(), Langs::text(132));
    revisit("r1-floor");
    // The broken bolt is remembered and the raised lid is not: the visit starts on frame 20, and
    // the click to 21 has to be made again even with the plate gone.
    EXPECT_EQ(frame("g4_r1floor"), 20);
    tap("g4_r1floor/area2");
    EXPECT_EQ(frame("g4_r1floor"), 21);
    EXPECT_FALSE(shown("g4_r1floor/g4_stars"));
    down();
    EXPECT_EQ(state("floorlid"), "open") << "the wall shows the opened lid once the plate is out";
}

TEST_F(Level4Puzzles, TheWallsDropWhatWasTakenAndKeepWhatWasOpened) {
    EXPECT_TRUE(shown("g4_r1/paper"));
    EXPECT_EQ(state("floorlid"), "bolted");
    visit("r1-doortop");
    take("g4_r1top/g4_paper");
    down();
    EXPECT_FALSE(shown("g4_r1/paper")) << "the scroll left the door's top";
    // The flag is set by hand in place of playing the use. The wall takes its look on entry, so
    // the test goes to r2 and back before reading the state.
    r().item("g4_mallet")->puton = true;
    wall("r2");
    wall("r1");
    EXPECT_EQ(state("floorlid"), "broken") << "the broken bolt, the lid not yet opened";

    // Stands in for solving the number lock. The cube has not been picked up yet, so the open box
    // must still show it.
    r().g4_r3ctop = 1;
    wall("r3");
    EXPECT_EQ(state("g4_r3/box"), "open");
    EXPECT_TRUE(shown("g4_r3/g4_cube"));
    EXPECT_NE(state("desk"), "open");
    EXPECT_EQ(state("pedestal"), "empty") << "the pedestal shows the figure's outline";
    give("g4_cube");
    give("g4_wing");
    // Both items were given while r3 was in view, so the wall has to be left and entered again to
    // show them gone.
    wall("r4");
    wall("r3");
    EXPECT_FALSE(shown("g4_r3/g4_cube")) << "the block left the open box";
    EXPECT_EQ(state("desk"), "open") << "the desk's drawer stays open once the wing is out";
}

TEST_F(Level4Puzzles, TheDoorStaysOpenOnReturnAndTheScrollIsNeverUsedUp) {
    visit("r1-doortop");
    take("g4_r1top/g4_paper");
    EXPECT_EQ(message(), Langs::text(148));
    revisit("r1-doortop");
    EXPECT_FALSE(shown("g4_r1top/g4_paper"));
    down();
    give("g4_doorkey");
    use("g4_doorkey", "mg4/g4_r1/doorlock");
    EXPECT_TRUE(shown("g4_r1/dooropen"));
    // Leaving the wall and returning shows that the open door comes from the used key and not from
    // the animation just played.
    wall("r2");
    wall("r1");
    EXPECT_TRUE(shown("g4_r1/dooropen"));
    EXPECT_FALSE(clickable("g4_r1/doorlock")) << "the open door lies over the lock";
    EXPECT_TRUE(r().found("g4_paper") && !r().usedUp("g4_paper"));
}

TEST_F(Level4Puzzles, ThePickFreesTheStoneInOneStepWithOneAward) {
    give("g4_pick");  // slot 1
    ASSERT_EQ(r().item("g4_pick")->itembar_i, 1);
    visit("r2-c");
    EXPECT_FALSE(shown("g4_r2c/g4_stone"));
    tap("g4_r2c/area1");  // nothing selected: nothing happens
    EXPECT_FALSE(r().found("g4_stone"));
    // The score is noted after the empty click, so the difference below belongs to the pick alone.
    int before = r().scr;
    g.advance(2000);
    select("g4_pick");
    tap("g4_r2c/area1");
    EXPECT_TRUE(g.stage->inputBlocked()) << "the stone is flying";
    landed();
    // Slot 1 ends up free and the stone still sits in slot 2, so the stone got its place while the
    // pick was holding the first.
    EXPECT_EQ(r().item("g4_stone")->itembar_i, 2) << "the stone never takes the pick's slot";
    EXPECT_EQ(r().myArray[0], 0);
    EXPECT_TRUE(r().usedUp("g4_pick"));
    // The addscr field holds the latest award. A second award for the same step would make the
    // difference larger than it.
    EXPECT_EQ(r().scr - before, r().addscr) << "one award";
    EXPECT_EQ(message(), Langs::text(136));
    EXPECT_EQ(frame("g4_r2c"), 2);
    revisit("r2-c");
    EXPECT_EQ(frame("g4_r2c"), 2);
    // With the spot gone, the stone cannot be freed and scored a second time.
    EXPECT_FALSE(clickable("g4_r2c/area1"));
    down();
    // The same path is read twice, first in the chest's view and after another down() on the wall,
    // and both must show the nook empty.
    EXPECT_EQ(state("nook"), "empty");
    down();
    EXPECT_EQ(state("nook"), "empty");
}

TEST_F(Level4Puzzles, TheChestButtonShowsTheSameDigitsOnEveryVisitAndForgetsItWasPressed) {
    // Fixed digits, set before the view is opened, give the plates a known text to compare: p1 to
    // p4 read together as "3917".
    r().g4guict_p1 = 3, r().g4guict_p2 = 9, r().g4guict_p3 = 1, r().g4guict_p4 = 7;
    auto codeOn = [&](const std::string& panel) {
        std::string code;
        for (int p = 1; p <= 4; ++p)
            code += g.find("mg4/" + panel + "/p" + std::to_string(p) + "/t")->text();
        return code;
    };
    visit("r2-taninner");
    // The second round shows that the press was forgotten: the close-up starts on frame 1 with the
    // plates down, and the same button raises the same digits.
    for (int visitNo = 0; visitNo < 2; ++visitNo) {
        EXPECT_EQ(frame("g4_r2tanin"), 1);
        EXPECT_EQ(state("g4_r2tanin/panel"), "down") << "the plates are down";
        tap("g4_r2tanin/btn");
        g.frames(9);
        EXPECT_EQ(frame("g4_r2tanin"), 10);
        EXPECT_EQ(state("g4_r2tanin/panel"), "raised");
        EXPECT_EQ(codeOn("g4_r2tanin/panel"), "3917");
        // Well past the end at frame 10, to show that the clip neither runs on nor starts over.
        g.frames(30);
        EXPECT_EQ(frame("g4_r2tanin"), 10);
        EXPECT_EQ(state("g4_r2tanin/panel"), "raised") << "it stays raised";
        revisit("r2-taninner");
    }
    // The chest seen whole, close and from its wall: the same panel, down for the next visit,
    // its plates carrying the same code.
    for (const char* panel : {"g4_r2tan/panel", "g4_r2/panel"}) {
        down();
        EXPECT_EQ(state(panel), "down") << panel;
        EXPECT_EQ(codeOn(panel), "3917") << panel;
    }
}

TEST_F(Level4Puzzles, BoxesOfTheFourthWallReplayTheirPressOnEveryVisit) {
    wall("r4");
    EXPECT_EQ(state("wallsafe"), "empty");
    struct Case {
        std::string view, clip, item, prize;
    };
    // Both boxes follow one pattern: frame 2 with the item placed, frame 10 with the prize in
    // reach, and area2 as the press between them.
    for (const Case& c : std::vector<Case>{{"r4-wallbox", "g4_r4wallbox", "g4_cube", "g4_halfy"},
                                           {"r4-box", "g4_r4box", "g4_stars", "g4_handle"}}) {
        give(c.item);
        visit(c.view);
        use(c.item, "mg4/" + c.clip + "/area1");
        EXPECT_EQ(frame(c.clip), 2);
        tap(c.clip + "/area2");
        // Three frames are too few to reach frame 10, so the visit ends with the box still
        // opening.
        g.frames(3);
        revisit(c.view);  // left halfway: the placed item must be pressed again
        EXPECT_EQ(frame(c.clip), 2);
        tap(c.clip + "/area2");
        g.frames(9);
        EXPECT_EQ(frame(c.clip), 10);
        take(c.clip + "/" + c.prize);
        EXPECT_TRUE(r().found(c.prize));
        revisit(c.view);
        // The press works on a box already emptied too, so the player can look inside again but
        // finds no second prize.
        tap(c.clip + "/area2");
        g.frames(9);
        EXPECT_EQ(frame(c.clip), 10);
        EXPECT_FALSE(shown(c.clip + "/" + c.prize)) << "its empty place once taken";
        down();
    }
    EXPECT_EQ(state("wallsafe"), "open") << "the block placed, its drawer out once emptied";
    EXPECT_EQ(state("starbox"), "open") << "the plate placed, the box open once emptied";
}

TEST_F(Level4Puzzles, TheStarBoxShowsItsClaspUntilTheKnobIsTakenHereAndOnTheWall) {
    wall("r4");
    EXPECT_EQ(state("starbox"), "empty");
    give("g4_stars");
    visit("r4-box");
    use("g4_stars", "mg4/g4_r4box/area1");
    EXPECT_EQ(state("starbox"), "placed") << "its clasp shut";
    revisit("r4-box");
    EXPECT_EQ(state("starbox"), "placed") << "pressed or not, the knob is still inside";
    down();
    EXPECT_EQ(state("starbox"), "placed");
    visit("r4-box");
    tap("g4_r4box/area2");
    g.frames(9);
    take("g4_r4box/g4_handle");
    // Once the knob is out, the box must look open both before the press, on frame 2, and two
    // frames into it. The state therefore follows the knob and not the animation.
    for (int f : {2, 4}) {
        revisit("r4-box");
        if (f > 2) {
            tap("g4_r4box/area2");
            g.frames(f - 2);
        }
        EXPECT_EQ(state("starbox"), "open") << "frame " << frame("g4_r4box");
    }
    down();
    EXPECT_EQ(state("starbox"), "open");
}

TEST_F(Level4Puzzles, TheCabinetOpensOnItsKeyAndStaysOpen) {
    give("g4_key1");
    visit("r4-gui");
    use("g4_key1", "mg4/g4_r4gui/area1");
    // The key opens the cabinet at once, so no frames are run before the mallet is taken.
    EXPECT_EQ(frame("g4_r4gui"), 2);
    take("g4_r4gui/g4_mallet");
    EXPECT_EQ(message(), Langs::text(130));
    revisit("r4-gui");
    EXPECT_EQ(frame("g4_r4gui"), 2);
    EXPECT_FALSE(shown("g4_r4gui/g4_mallet"));
    down();
    EXPECT_EQ(state("cabinet"), "open");
}

TEST_F(Level4Puzzles, TheRunningWheelStopsOnTheStoneAndGivesItsHandleOnce) {
    wall("r4");
    int lun = frame("wheel/lun");
    // The loop is 12 frames long, so three frames later a running wheel cannot be back on the
    // frame noted above.
    g.frames(3);
    EXPECT_NE(frame("wheel/lun"), lun) << "the wall's wheel runs";
    EXPECT_EQ(state("wheel"), "running") << "no stone in it, the handle turns with the wheel";
    visit("r4-tf");
    int at = frame("g4_r4tf");
    g.frames(3);
    EXPECT_NE(frame("g4_r4tf"), at) << "the close-up's wheel runs";
    EXPECT_FALSE(clickable("g4_r4tf/area2")) << "the handle cannot be reached while it runs";
    give("g4_stone");
    use("g4_stone", "mg4/g4_r4tf/area1");
    // The use brings the wheel to frame 1 from wherever it was, and the five frames that follow
    // show that it stays there.
    EXPECT_EQ(frame("g4_r4tf"), 1);
    g.frames(5);
    EXPECT_EQ(frame("g4_r4tf"), 1) << "stopped";
    EXPECT_EQ(state("wheel"), "stopped") << "the stone in its socket";
    take("g4_r4tf/area2");
    EXPECT_EQ(message(), Langs::text(140));
    EXPECT_TRUE(r().found("g4_yhandle"));
    // A second click on the handle's place: no points, no message, no slot.
    clearMessage();
    int score = r().scr;
    auto slots = r().myArray;
    g.click("mg4/g4_r4tf/area2");
    // Longer than an item's flight, so that a handle wrongly given again would have landed and
    // shown in the score or the slots.
    g.advance(400);
    EXPECT_EQ(r().scr, score);
    EXPECT_EQ(message(), "");
    EXPECT_EQ(r().myArray, slots);
    revisit("r4-tf");
    g.frames(5);
    EXPECT_EQ(frame("g4_r4tf"), 1);
    // The stone still holds the wheel on frame 1, so only this state tells the emptied wheel from
    // the stopped one.
    EXPECT_EQ(state("wheel"), "taken");
    down();
    EXPECT_EQ(state("wheel"), "taken") << "stopped, and the handle gone from it once taken";
}

TEST(Level4Wheel, TheStoneStopsTheWheelWhereverItsLoopStands) {
    // The loop begins on frame 1, so the waits put the wheel on frames 1, 4, 12 and, after
    // wrapping, 1 again.
    for (int wait : {0, 3, 11, 12}) {  // on frame 1 itself, mid-loop, the last frame, wrapped
        InLevel4 p;
        p.give("g4_stone");
        p.visit("r4-tf");
        p.g.frames(wait);
        p.use("g4_stone", "mg4/g4_r4tf/area1");
        p.g.frames(3);
        EXPECT_EQ(p.frame("g4_r4tf"), 1) << wait;
        // The stone's spot must go once it is filled, or it could lie in the way of the handle
        // taken next.
        EXPECT_FALSE(p.shown("g4_r4tf/area1")) << wait;
        p.take("g4_r4tf/area2");
        EXPECT_TRUE(p.r().found("g4_yhandle")) << wait;
    }
}

TEST_F(Level4Puzzles, TheStickMechanismRemembersThePressAndTheWallFollowsEveryStage) {
    wall("r4");
    EXPECT_EQ(state("stickbox"), "empty");
    give("g4_metalstick");
    visit("r4-d");
    use("g4_metalstick", "mg4/g4_r4d/area1");
    // Left without a press, the box comes back on frame 2 with the stick in it, still waiting for
    // the click.
    revisit("r4-d");
    EXPECT_EQ(frame("g4_r4d"), 2);
    down();
    EXPECT_EQ(state("stickbox"), "stick");
    visit("r4-d");
    tap("g4_r4d/area2");
    // Recorded at the click and not at the end of the animation, which is why leaving four frames
    // later still brings the box back fully open on frame 30.
    EXPECT_EQ(r().g4mtk_click, 1) << "set at the press";
    g.frames(4);
    revisit("r4-d");  // left during the animation
    EXPECT_EQ(frame("g4_r4d"), 30);
    down();
    EXPECT_EQ(state("stickbox"), "open");
    EXPECT_TRUE(shown("g4_r4/g4_man")) << "the figure in the niche";
    visit("r4-d");
    take("g4_r4d/area3");
    EXPECT_EQ(message(), Langs::text(143));
    int score = r().scr;
    // A second click on the niche must add no points, as the figure is already taken.
    g.click("mg4/g4_r4d/area3");
    g.advance(400);
    EXPECT_EQ(r().scr, score);
    EXPECT_FALSE(shown("g4_r4d/area3")) << "its empty place";
    down();
    EXPECT_EQ(state("stickbox"), "open");
    EXPECT_FALSE(shown("g4_r4/g4_man"));
}

TEST_F(Level4Puzzles, TheDeskAndTheFigureMustBePressedAgainAfterAVisit) {
    give("g4_halfy");
    visit("r3-xdesk");
    use("g4_halfy", "mg4/g4_r3xdesk/area1");
    tap("g4_r3xdesk/area2");
    g.frames(8);
    revisit("r3-xdesk");
    EXPECT_EQ(frame("g4_r3xdesk"), 2);
    tap("g4_r3xdesk/area2");
    // The press is forgotten, so the run starts from frame 2 again. Of the 23 frames to 25, one
    // comes with the press and 22 are run here.
    g.frames(22);
    EXPECT_EQ(frame("g4_r3xdesk"), 25);
    take("g4_r3xdesk/wing");
    EXPECT_EQ(message(), Langs::text(125));
    revisit("r3-xdesk");
    tap("g4_r3xdesk/area2");
    g.frames(22);
    EXPECT_FALSE(shown("g4_r3xdesk/wing"));

    give("g4_man");
    visit("r3-gui");
    use("g4_man", "mg4/g4_r3tai/area1");
    revisit("r3-gui");
    EXPECT_EQ(frame("g4_r3tai"), 2) << "the placed figure";
    // The clip is missing and not just hidden, so find returns null until the animation has
    // brought the way up into being.
    EXPECT_EQ(g.find("mg4/g4_r3tai/r3taitop"), nullptr) << "no way up before the animation";
    tap("g4_r3tai/area2");
    g.frames(12);
    EXPECT_EQ(frame("g4_r3tai"), 15);
    tap("g4_r3tai/r3taitop");
    EXPECT_EQ(g.view(), "r3-taitop");
    // The scene keeps its own record of the room, which must agree with the view after going up by
    // way of the pedestal.
    EXPECT_EQ(sceneClip().curRoom, "r3-taitop");
    down();
    EXPECT_EQ(g.view(), "r3-gui");
    // Coming back down from the tiles counts as a new visit: the figure stands up again and needs
    // another press.
    EXPECT_EQ(frame("g4_r3tai"), 2);
    down();
    EXPECT_EQ(state("pedestal"), "placed") << "the figure stands where its outline was";
    EXPECT_NE(state("desk"), "empty") << "the semicircle in its groove";
}

TEST_F(Level4Puzzles, ClicksDuringAFlightReachNothing) {
    give("g4_mallet");
    visit("r1-doortop");
    tap("g4_r1top/g4_paper");
    // The scroll is now on its way to the bar, and both clicks below must be lost and not carried
    // out later.
    g.advance(100);
    g.click("mg4/arrowdown");
    g.click("itemsbar/g4_mallet");
    EXPECT_EQ(g.view(), "r1-doortop");
    EXPECT_FALSE(r().isSelected("g4_mallet"));
    // 301 in all since the click, by which time the flight is over. The same two actions,
    // selecting the mallet and going down, must now work.
    g.advance(201);
    select("g4_mallet");
    down();
    EXPECT_EQ(g.view(), "r1");
}

TEST(Level4Animations, LeftHalfwayTheyComeBackOnTheirEndOrOnTheirPress) {
    struct Case {
        std::string view, clip, item, press;  // press: "" when the use itself plays on
        // The lid comes back on its end, 20, since the mallet's use is remembered. The other two
        // forget their press and come back where it is made, on 2 and on 1.
        int back;                             // the frame shown on the next visit
    };
    for (const Case& c : std::vector<Case>{{"r1-floor", "g4_r1floor", "g4_mallet", "", 20},
                                           {"r3-gui", "g4_r3tai", "g4_man", "area2", 2},
                                           {"r2-taninner", "g4_r2tanin", "", "btn", 1}}) {
        InLevel4 p;
        p.visit(c.view);
        // The chest's button needs no item, so its case goes straight to the press.
        if (!c.item.empty()) {
            p.give(c.item);
            p.use(c.item, "mg4/" + c.clip + "/area1");
        }
        if (!c.press.empty()) p.tap(c.clip + "/" + c.press);
        p.g.frames(3);
        // Confirms that three frames leave each clip in mid-animation. A clip already stopped
        // would make the revisit below meaningless.
        EXPECT_TRUE(p.g.find("mg4/" + c.clip)->playing()) << c.view;
        p.revisit(c.view);
        EXPECT_EQ(p.frame(c.clip), c.back) << c.view;
        // An animation cut short by leaving must not keep holding the player's clicks in the next
        // view.
        EXPECT_FALSE(p.g.stage->inputBlocked());
    }
}
