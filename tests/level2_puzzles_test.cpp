// The close-ups of level 2, one behaviour at a time: what each use spot answers, what is
// remembered between visits, the animations left halfway, the wheels, switches, knobs and
// digits, and the mechanism that moves the view on.
#include <gtest/gtest.h>

#include "ChamberFixture.h"
#include "HeadlessGame.h"
#include "ItemMc.h"
#include "ItemsBar.h"
#include "Langs.h"
#include "PlaythroughPlayer.h"
#include "SceneBase.h"
#include "SolvedLevels.h"
#include "Thing.h"
#include "WordlessNo.h"
#include "g2r4sbox.h"

using namespace fc;

namespace {

// A game in level 2 with helpers to hand items over and move between close-ups.
struct InLevel2 : InChamber {
    InLevel2() : InChamber(2) {}
    // Leaves the close-up and comes back: every clip of it is built anew.
    void revisit(const std::string& label) {
        // The ASSERT ends this helper only, not the test that called it.
        ASSERT_TRUE(g.click("mg2/arrowdown"));
        visit(label);
    }
    // The thing at `path` is on screen and shows `state`.
    bool shows(const std::string& path, const std::string& state) {
        auto* thing = dynamic_cast<Thing*>(g.find("mg2/" + path));
        return thing && shown(path) && thing->currentFrame() == thing->frameOfState(state);
    }
};

// Gives each test a fresh game already in level 2. The table tests use plain TEST and build an
// InLevel2 for each case instead, so that no case inherits the state of the one before.
struct Level2Puzzles : InLevel2, ::testing::Test {};

}  // namespace

// Clicks each spot with nothing selected, then with the wrong item, then with the right one, and
// leaves and returns to see that the use was kept. The item must stay unused through the first two
// clicks and be used and deselected after the third.
TEST(Level2UseSpots, ActOnlyOnTheirSelectedItemAndAreRememberedOnTheNextVisit) {
    struct Case {
        std::string view, spot, item;
        int refusal;                   // message for no item or the wrong one; 0 for none
        int done;                      // message of the use
        std::string clip;              // the clip that shows the use ("" for none)
        int after;                     // its frame after the use (0: shown is enough)
        std::vector<std::string> pre;  // items used up before
    };
    for (const Case& c : std::vector<Case>{
             {"r1mo", "g2_r1mo/area1", "g2_wood", 0, 55, "g2_r1mo", 2, {}},
             {"r1bilu", "g2r1bilu/area1", "g2_hand", 0, 60, "g2r1bilu", 2, {}},
             {"r1biluce", "g2r1biluce/area1", "g2_chalk", 0, 66, "g2r1biluce", 2, {}},
             {"r1pan", "g2_r1pan/keyarea", "g2_key1", 0, 67, "g2_r1pan", 2, {}},
             {"r1top", "g2r1topge/area5", "g2_5leng", 0, 73, "g2r1topge/z2", 1, {}},
             {"r2t1", "g2r2t1/area", "g2_t", 0, 59, "g2r2t1", 2, {}},
             {"r2box", "g2r2box/area1", "g2_sword", 0, 69, "g2r2box", 2, {}},
             {"r3jin", "g2r3jin/area1", "g2_gin", 0, 65, "g2r3jin", 2, {}},
             {"r4zutai", "g2_r4zutai/area1", "g2_maya", 0, 56, "g2_r4zutai", 2, {}},
             {"r4sbox", "g2r4sbox/area1", "g2_tongs", 0, 62, "g2r4sbox", 2, {}},
             {"r4sbox", "g2r4sbox/area2", "g2_bang", 0, 63, "g2r4sbox/b3", 1, {"g2_tongs"}},
             {"r4floor", "g2r4f/area1", "g2_hole", 0, 64, "g2r4f/hoemv", 0, {}},
             {"r4brick", "g2mc_brick/area1", "g2_brick", 70, 71, "", 0, {}},
             {"r4", "g2r4/area1", "g2_doorkey", 0, 72, "g2r4/doorop", 0, {}},
         }) {
        SCOPED_TRACE(c.spot);
        InLevel2 p;
        // The capsule's spot needs the nail gone first, so its row starts with the pincers already
        // used.
        for (auto& pre : c.pre) p.usedUp(pre);
        p.give(c.item);
        // The wrong item is the wood, except in the wood's own row, where the pyramid takes its
        // place.
        p.give("g2_wood" == c.item ? "g2_gin" : "g2_wood");
        std::string wrong = "g2_wood" == c.item ? "g2_gin" : "g2_wood";
        // This spot lies on a wall and not in a close-up, so the room is set by hand and the scene
        // moved to its frame inside a stage event.
        if (c.view == "r4") {
            p.scene().curRoom = "r4";
            p.g.stage->runEvent([&] { p.scene().gotoAndStop("r4"); });
        } else {
            p.visit(c.view);
        }
        for (bool wrongSelected : {false, true}) {
            // Cleared before each try, so that the text checked below can come only from this
            // click.
            p.clearMessage();
            if (wrongSelected) p.select(wrong);
            p.click(c.spot);
            EXPECT_FALSE(p.r().usedUp(c.item));
            // Just the dark brick has a refusal text (70); at the other spots the bar has to stay
            // empty.
            EXPECT_EQ(p.message(), c.refusal ? Langs::text(c.refusal) : "");
        }
        p.select(c.item);
        p.click(c.spot);
        EXPECT_TRUE(p.r().usedUp(c.item));
        EXPECT_FALSE(p.r().isSelected(c.item));
        EXPECT_EQ(p.message(), Langs::text(c.done));
        // A second click uses up nothing else.
        p.select(wrong);
        // The result of this click is ignored: the spot may be gone after the use. What counts is
        // that the wrong item, now selected, is not spent.
        p.g.click("mg2/" + c.spot);
        EXPECT_FALSE(p.r().usedUp(wrong));
        if (c.clip.empty()) continue;
        // Run once right after the use and once after coming back, when the clip has been rebuilt
        // from the stored state alone.
        auto check = [&] {
            Clip* clip = p.g.find("mg2/" + c.clip);
            ASSERT_NE(clip, nullptr);
            EXPECT_TRUE(clip->visible());
            if (c.after) {
                EXPECT_EQ(clip->currentFrame(), c.after);
            }
        };
        check();
        if (c.view == "r4") continue;
        p.revisit(c.view);
        // The digging clip belongs to the moment of the use. On return the close-up stands on its
        // open frame instead, so the clip is not looked for again.
        if (c.view == "r4floor") {
            EXPECT_EQ(p.frame("g2r4f"), 2) << "dug open, whether the digging ended or not";
            continue;
        }
        check();
    }
}

TEST(Level2Navigation, EveryWallHotspotOpensItsCloseUpAndTheDownArrowLeadsBack) {
    // Each pair is the hotspot's name and the view it opens. They differ for the desk (r3gui opens
    // r3desk) and the brick (brick opens r4brick).
    const std::map<std::string, std::vector<std::pair<std::string, std::string>>> walls = {
        {"r1",
         {{"r1bilu", "r1bilu"},
          {"r1pan", "r1pan"},
          {"r1top", "r1top"},
          {"r1mo", "r1mo"},
          {"r1st", "r1st"},
          {"r1biluce", "r1biluce"}}},
        {"r2",
         {{"r2t1", "r2t1"},
          {"r2t2", "r2t2"},
          {"r2win", "r2win"},
          {"r2box", "r2box"},
          {"r2jiujia", "r2jiujia"}}},
        {"r3", {{"r3jin", "r3jin"}, {"r3frame", "r3frame"}, {"r3gui", "r3desk"}}},
        {"r4",
         {{"r4zutai", "r4zutai"},
          {"r4box", "r4box"},
          {"r4sbox", "r4sbox"},
          {"r4floor", "r4floor"},
          {"brick", "r4brick"}}},
    };
    // At the start and with everything placed and opened: what the walls show never
    // shields a hotspot.
    for (bool solved : {false, true}) {
        SCOPED_TRACE(solved ? "solved" : "at the start");
        InLevel2 p;
        if (solved) solveLevel(p.r(), 2);
        for (auto& [wall, spots] : walls) {
            // Steps at least once before comparing, so a game that starts on r1 leaves that wall
            // and comes round to it again through the arrow.
            do p.click("arrowright");
            while (p.g.view() != wall);
            for (auto& [spot, closeUp] : spots) {
                p.click(spot);
                EXPECT_EQ(p.g.view(), closeUp);
                // The new room must be in the flushed store as soon as the close-up opens, not
                // just in memory.
                EXPECT_EQ(std::get<std::string>(p.g.store->flushed.at("g2_curRoom")), closeUp);
                // The side arrows turn between walls, so they are hidden in a close-up and return
                // with the wall.
                EXPECT_FALSE(p.shown("arrowleft"));
                p.click("arrowdown");
                EXPECT_EQ(p.g.view(), wall);
                EXPECT_TRUE(p.shown("arrowleft"));
            }
        }
    }
}

TEST(Level2Entry, StoresTheLevelAtOnceAndOpensOnTheFirstWallWhateverWasSaved) {
    auto store = chambersDone(1);
    // A saved room that differs from the first wall, so that opening on r1 cannot be mistaken for
    // restoring it.
    store->set("g2_curRoom", std::string("r3desk"));
    HeadlessGame g(store);
    ASSERT_TRUE(g.enterLevel(2));
    EXPECT_EQ(std::get<std::int64_t>(store->flushed.at("curlevel")), 2);
    EXPECT_EQ(g.view(), "r1");
    // Entering changes the view but leaves the saved room as it was.
    EXPECT_EQ(std::get<std::string>(store->flushed.at("g2_curRoom")), "r3desk");
}

TEST_F(Level2Puzzles, LeavingThroughTheLevelSelectKeepsWhatWasDone) {
    give("g2_wood");
    visit("r1mo");
    select("g2_wood");
    click("g2_r1mo/area1");
    // Sets the second wheel's number directly; the wall must draw it as frame 7 after the level is
    // entered again.
    r().bilu_c2 = 7;
    // Enters the level a second time in the same game, so what shows below comes from the state
    // the root kept and not from the old clips.
    ASSERT_TRUE(g.enterLevel(2));
    EXPECT_TRUE(shows("g2_r1/mill", "handle"));
    EXPECT_EQ(frame("g2_r1/t2"), 7);
    visit("r1mo");
    EXPECT_EQ(frame("g2_r1mo"), 2);
}

// Starts each animation, leaves after two frames, and expects it at rest on return with the prize
// not taken. It then lets the animation end, takes the prize and comes back once more. Two
// close-ups then stay on their last frame; the other three can be played again but end empty.
TEST(Level2Animations, LeftHalfwayTheyRestartFromRestAndOnceTakenEndEmpty) {
    struct Case {
        std::string view, item, start, clip;  // the click that starts it; the clip that plays
        int last;
        std::string prize;
        bool staysOpen = false;  // once the prize is taken, later visits open on the last frame
    };
    for (const Case& c : std::vector<Case>{
             {"r1mo", "g2_wood", "g2_r1mo/area2", "g2_r1mo", 25, "g2_maya"},
             {"r1bilu", "g2_hand", "g2r1bilu/tn/area2", "g2r1bilu/tn", 33, "g2_5leng"},
             {"r2box", "g2_sword", "g2r2box/area2", "g2r2box", 20, "g2_brick", true},
             {"r3jin", "g2_gin", "g2r3jin/area2", "g2r3jin", 10, "g2_chalk", true},
             {"r4zutai", "g2_maya", "g2_r4zutai/area2", "g2_r4zutai", 3, "g2_key1"},
         }) {
        SCOPED_TRACE(c.view);
        InLevel2 p;
        // Marks the item as used before the visit, so the close-up opens with it in place and the
        // start spot is live.
        p.usedUp(c.item);
        p.visit(c.view);
        p.click(c.start);
        p.g.frames(2);
        // The stand goes from frame 2 to frame 3 at the click, so it has no halfway point to leave
        // at.
        if (c.last > 3) {
            p.revisit(c.view);
            // A clip named without a slash is the close-up itself, whose frame 1 is the state
            // before the item, so it rests on 2. The hand's clip tn lies inside its close-up and
            // rests on its own frame 1.
            EXPECT_EQ(p.frame(c.clip), c.clip.find('/') == std::string::npos ? 2 : 1)
                << "at rest again";
            EXPECT_FALSE(p.r().found(c.prize));
            p.click(c.start);
        }
        // More frames than the clip has left, which also shows that it stops on its last frame and
        // does not go round.
        p.g.frames(c.last);
        EXPECT_EQ(p.frame(c.clip), c.last);
        std::string prize = c.clip + "/" + c.prize;
        p.pick(prize);
        EXPECT_TRUE(p.r().found(c.prize));
        p.revisit(c.view);
        if (c.staysOpen) {
            EXPECT_EQ(p.frame(c.clip), c.last) << "open, as it was left";
            EXPECT_FALSE(p.shown(prize)) << "with nothing to take";
            continue;
        }
        p.click(c.start);
        p.g.frames(c.last);
        EXPECT_EQ(p.frame(c.clip), c.last) << "the animation plays again";
        EXPECT_FALSE(p.shown(prize)) << "and ends with nothing to take";
    }
}

TEST_F(Level2Puzzles, TheBrickRisesWithTheLidAndCanBeTakenOnlyOnceTheBoxIsOpen) {
    usedUp("g2_sword");
    visit("r2box");
    // The frame counts below are exact, so the click has to fall at a known point of the tick.
    g.alignToTick();
    click("g2r2box/area2");
    g.frames(9);
    // The click puts the box on frame 3 and nine frames more make 12: the brick is drawn by now,
    // but the box is not yet open.
    ASSERT_EQ(frame("g2r2box"), 12);
    ASSERT_TRUE(shown("g2r2box/g2_brick"));
    // The brick is visible, so the click is tried anyway; it must not be taken.
    g.click("mg2/g2r2box/g2_brick");
    EXPECT_FALSE(r().found("g2_brick"));
    // From 12, eight frames lead to 20, the last frame, where the brick can be taken.
    g.frames(8);
    pick("g2r2box/g2_brick");
    EXPECT_TRUE(r().found("g2_brick"));
}

TEST_F(Level2Puzzles, TheMillstoneTurnsOnlyOnceTheHandleIsIn) {
    visit("r1mo");
    // The turning spot is not live on frame 1; using the handle moves the close-up to frame 2,
    // where it is.
    EXPECT_FALSE(clickable("g2_r1mo/area2"));
    EXPECT_EQ(frame("g2_r1mo"), 1);
}

TEST_F(Level2Puzzles, WheelsWrapAtTenAndTheRightNumbersReleaseTheSwordIntoTheBarUnclicked) {
    // The bilu_p values are the numbers to match and the bilu_c values what the wheels show. The
    // wheels start at 1, so a target of 10 for the first needs nine clicks.
    r().bilu_p1 = 10, r().bilu_p2 = 1, r().bilu_p3 = 2;
    g.advance(5000);  // so that the pickup awards points
    visit("r1st");
    clearMessage();
    click("g2r1st/sword/sword1");
    EXPECT_EQ(message(), Langs::text(68));
    clicks("g2r1st/t1", 9);
    EXPECT_EQ(frame("g2r1st/t1"), 10);
    // One click takes the second wheel from 1 to 2, and the nine after it go through 10 back to 1,
    // which is its target.
    click("g2r1st/t2");
    EXPECT_EQ(frame("g2r1st/t2"), 2);
    clicks("g2r1st/t2", 9);
    EXPECT_EQ(frame("g2r1st/t2"), 1) << "10 goes round to 1";
    // The wheels stand at 10, 1, 1 against 10, 1, 2: two right numbers release nothing.
    EXPECT_EQ(r().g2st_op, 0);
    g.alignToTick();
    click("g2r1st/t3");
    EXPECT_EQ(r().g2st_op, 1);
    // The release starts on frame 2 of the sword's clip, so 17 frames reach 19, one short of the
    // frame that gives the sword.
    g.frames(17);
    EXPECT_FALSE(r().found("g2_sword"));
    // Read just before the frame that takes the sword, so the difference later on is the award for
    // this pickup alone.
    int before = r().scr;
    g.frames(1);
    EXPECT_TRUE(r().found("g2_sword")) << "released at frame 20 and taken without a click";
    EXPECT_EQ(message(), Langs::text(52));
    // During the flight no click gets through.
    click("g2r1st/t1");
    // The first wheel still stands at 10, so the click was swallowed.
    EXPECT_EQ(r().bilu_c1, 10);
    // Lets the flight end; the sword shows in the bar only after it.
    g.advance(301);
    EXPECT_TRUE(r().item("g2_sword")->visible());
    int awarded = r().scr - before;
    EXPECT_GT(awarded, 0);
    // Matching again replays the release and ends with an empty stone, awarding nothing.
    clicks("g2r1st/t3", 10);
    // Ten clicks turned the third wheel from 2 all the way round to 2, so the numbers match again
    // and the clip is back at its start.
    EXPECT_EQ(frame("g2r1st/sword"), 2);
    EXPECT_FALSE(shown("g2r1st/sword/blade"));
    g.frames(20);
    EXPECT_EQ(frame("g2r1st/sword"), 20);
    EXPECT_FALSE(shown("g2r1st/sword/g2_sword"));
    // The replay must not count as a second pickup.
    EXPECT_EQ(r().scr - before, awarded);
    // The wall shows the wheels' numbers and the empty stone.
    click("arrowdown");
    EXPECT_EQ(frame("g2_r1/t1"), 10);
    EXPECT_TRUE(shows("g2_r1/stone", "empty"));
}

TEST_F(Level2Puzzles, LeftDuringTheReleaseTheStoneGivesTheSwordOnTheNextVisit) {
    // The first two numbers equal the wheels' starting position, so a single click on the third
    // completes the match.
    r().bilu_p1 = 1, r().bilu_p2 = 1, r().bilu_p3 = 2;
    visit("r1st");
    click("g2r1st/t3");
    g.frames(5);
    // Leaves long before frame 20, where the sword would be taken. The release itself is already
    // stored, so the rebuilt stone opens on its end frame and hands the sword over.
    revisit("r1st");
    EXPECT_EQ(frame("g2r1st/sword"), 20);
    EXPECT_TRUE(r().found("g2_sword")) << "picked up on entry";
    g.advance(301);
    // A third visit, now with the sword taken: the same end frame, but an empty stone.
    revisit("r1st");
    EXPECT_EQ(frame("g2r1st/sword"), 20);
    EXPECT_FALSE(shown("g2r1st/sword/g2_sword"));
}

// Switching on records the switch's number and switching off records a 0, and the last four
// records must read 4, 1, 3, 2. So 4, 4, 4, 1, 3, 2 records 4, 0, 4, 1, 3, 2 and opens, while 4,
// 1, 3, 3, 2 records 4, 1, 3, 0, 2 and does not.
TEST(Level2Switches, OnlyFourOneThreeTwoInARowOpensTheCompartment) {
    struct Case {
        std::vector<int> presses;
        bool opens;
    };
    for (const Case& c : std::vector<Case>{
             {{4, 1, 3, 2}, true},
             {{4, 1, 3, 3, 2}, false},       // a switch turned off breaks the run
             {{1, 4, 1, 3, 2}, false},       // 1 was on already: pressing it records a 0
             {{4, 4, 4, 1, 3, 2}, true},     // on, off, on: the run starts again
             {{4, 1, 3, 2, 2, 1, 4}, true},  // open stays open for the visit
             {{2, 3, 1, 4}, false},
         }) {
        InLevel2 p;
        // The prism has to be in place, or the switches would ignore each press.
        p.usedUp("g2_5leng");
        p.visit("r1top");
        for (int z : c.presses) p.click("g2r1topge/z" + std::to_string(z) + "/area");
        EXPECT_EQ(p.shown("g2r1topge/ct"), c.opens) << ::testing::PrintToString(c.presses);
    }
}

TEST_F(Level2Puzzles, SwitchesWaitForThePrismAndStartOffOnEveryVisit) {
    visit("r1top");
    // Switch 2 appears with the prism, so the full run cannot even be tried before it.
    EXPECT_FALSE(shown("g2r1topge/z2"));
    for (int z : {1, 3, 4}) click("g2r1topge/z" + std::to_string(z) + "/area");
    EXPECT_EQ(frame("g2r1topge/z1"), 1) << "switches stay off before the prism";
    give("g2_5leng");
    select("g2_5leng");
    click("g2r1topge/area5");
    EXPECT_TRUE(shown("g2r1topge/z2"));
    for (int z : {4, 1, 3, 2}) click("g2r1topge/z" + std::to_string(z) + "/area");
    ASSERT_TRUE(shown("g2r1topge/ct"));
    // The open compartment and the switches are not kept between visits; only the prism and the
    // capsule's pickup are. Leaving without the capsule therefore means entering the run again.
    revisit("r1top");
    EXPECT_FALSE(shown("g2r1topge/ct")) << "closed again, the capsule still inside";
    EXPECT_EQ(frame("g2r1topge/z4"), 1);
    for (int z : {4, 1, 3, 2}) click("g2r1topge/z" + std::to_string(z) + "/area");
    pick("g2r1topge/ct/g2_bang");
    EXPECT_TRUE(r().found("g2_bang"));
    revisit("r1top");
    for (int z : {4, 1, 3, 2}) click("g2r1topge/z" + std::to_string(z) + "/area");
    // The compartment can be opened again after the pickup, but it must not offer the capsule
    // twice.
    EXPECT_FALSE(shown("g2r1topge/ct/g2_bang"));
}

// The pillar's close-up draws the hatch above it: a click on the hatch, shut or open with
// the hand in it, opens the hatch's close-up; the crank's knob and its box turn the crank.
TEST(Level2PillarCloseUp, TheHatchOpensItsCloseUpAndTheGearBoxTurnsTheCrank) {
    for (bool spire : {false, true}) {
        SCOPED_TRACE(spire ? "the spire placed" : "at the start");
        InLevel2 p;
        if (spire) p.usedUp("g2_t");
        p.visit("r2t1");
        // The click area is measured on the stage, because the checks ask which clip gets a click
        // at a drawn point. The knob is taken at 0.34 of the width right of the centre, which is
        // 84% of the way across.
        Rect gearBox = p.g.find("mg2/g2r2t1/t/area1")->stageBounds();
        Point knob{gearBox.center().x + gearBox.w * 0.34, gearBox.center().y};
        for (Point at : {gearBox.center(), knob})
            EXPECT_EQ(p.g.stage->clickTargetAt(at), p.g.find("mg2/g2r2t1/t/area1"))
                << "at " << at.x << ", " << at.y;
        Point hatch = p.g.find("mg2/g2r2t1/niche")->stageBounds().center();
        // Presses at a stage position instead of naming a clip, so a clip lying over the hatch
        // would make this fail.
        p.g.stage->pointerDown(hatch);
        p.g.stage->pointerUp(hatch);
        EXPECT_EQ(p.g.view(), "r2t2");
        // Leads to the wall even though the view was opened from the pillar's close-up.
        p.click("arrowdown");
        EXPECT_EQ(p.g.view(), "r2");
    }
}

TEST_F(Level2Puzzles, TheMechanismMovesTheViewOnOnlyTheFirstTime) {
    visit("r2t2");
    EXPECT_EQ(frame("g2r2t2"), 1) << "nothing to take before the spire";
    revisit("r2t1");
    click("g2r2t1/t/area1");
    // Ten of the 23 frames the run needs, so the view has not moved on and g2_r2top has to stay 0.
    g.frames(10);
    revisit("r2t1");
    EXPECT_EQ(frame("g2r2t1/t"), 1) << "left halfway, the mechanism rests again";
    EXPECT_EQ(r().g2_r2top, 0);
    g.alignToTick();
    click("g2r2t1/t/area1");
    // Counted from the rest position, since the broken run before left nothing behind.
    g.frames(23);
    EXPECT_EQ(g.view(), "r2t2") << "its first run to the end moves the view on";
    EXPECT_EQ(r().g2_r2top, 1);
    // The mechanism works without the spire and moves the view on, but the hand depends on the
    // spire, so the pedestal is still on its empty frame.
    EXPECT_EQ(frame("g2r2t2"), 1) << "the hand lies there only once the spire is placed";
    click("arrowdown");
    EXPECT_EQ(g.view(), "r2");
    EXPECT_TRUE(shown("arrowleft"));
    visit("r2t1");
    click("g2r2t1/t/area1");
    // More than the 23 frames of the first run. With g2_r2top set, the clip stops on frame 25 and
    // the view stays where it is.
    g.frames(30);
    EXPECT_EQ(g.view(), "r2t1");
    EXPECT_EQ(frame("g2r2t1/t"), 25);
}

TEST_F(Level2Puzzles, TheWindowShowsTheBoxCodeOnEveryVisit) {
    // Four fixed numbers in place of the random code, so the text and its order can be checked
    // exactly.
    r().box_p1 = 7, r().box_p2 = 1, r().box_p3 = 9, r().box_p4 = 3;
    visit("r2win");
    // The text clip exists only while the window is open.
    EXPECT_FALSE(g.find("mg2/g2r2win/pwd1"));
    click("g2r2win/area1");
    EXPECT_EQ(textOf("g2r2win/pwd1"), "7 1 9 3");
    click("g2r2win/area2");
    EXPECT_EQ(frame("g2r2win"), 1);
    click("g2r2win/area1");
    // Leaves with the window open, to show that this is not kept while the code is.
    revisit("r2win");
    EXPECT_EQ(frame("g2r2win"), 1) << "closed on entry";
    click("g2r2win/area1");
    EXPECT_EQ(textOf("g2r2win/pwd1"), "7 1 9 3");
}

TEST_F(Level2Puzzles, ThePincersComeOffTheRackOnce) {
    visit("r2jiujia");
    // The pair offered as an item stays hidden; what hangs on the rack is the clip qian, and a
    // click on it starts the pickup.
    EXPECT_FALSE(shown("g2_r2jiujia/g2_tongs"));
    click("g2_r2jiujia/qian");
    EXPECT_FALSE(shown("g2_r2jiujia/qian"));
    // Time for the pincers to reach the bar, where they become visible.
    g.advance(301);
    EXPECT_TRUE(r().found("g2_tongs"));
    EXPECT_TRUE(r().item("g2_tongs")->visible());
    revisit("r2jiujia");
    EXPECT_FALSE(clickable("g2_r2jiujia/qian"));
    EXPECT_FALSE(clickable("g2_r2jiujia/g2_tongs"));
    click("arrowdown");
    EXPECT_FALSE(shown("g2_r2/g2_tongs")) << "the wall's rack is empty too";
}

TEST_F(Level2Puzzles, DrawersOpenOneAtATimeAndAnOpenOneLeavesTheOthersInReach) {
    visit("r3desk");
    for (int n = 1; n <= 6; ++n) {
        click("g2_r3desk/ct" + std::to_string(n));
        // Frame 1 has every drawer shut, so drawer n open is frame n + 1: drawer 4 shows frame 5.
        EXPECT_EQ(frame("g2_r3desk"), n + 1);
        for (int m = 1; m <= 6; ++m) {
            bool live = m != n;  // the drawer below an open one is still drawn and takes clicks
            EXPECT_EQ(clickable("g2_r3desk/ct" + std::to_string(m)), live) << n << " open, " << m;
        }
        // The wood must be in reach with the fourth drawer open and with no other.
        EXPECT_EQ(clickable("g2_r3desk/g2_wood"), n == 4);
        click("g2_r3desk/ctclose");
        EXPECT_EQ(frame("g2_r3desk"), 1);
    }
    click("g2_r3desk/ct1");
    // No ctclose in between: opening a drawer shuts the one that was open.
    click("g2_r3desk/ct4");
    EXPECT_EQ(frame("g2_r3desk"), 5) << "from one open drawer straight to another";
    pick("g2_r3desk/g2_wood");
    EXPECT_TRUE(r().found("g2_wood"));
    revisit("r3desk");
    // The desk is shut on entry, whichever drawer was left open.
    EXPECT_EQ(frame("g2_r3desk"), 1);
    click("g2_r3desk/ct4");
    EXPECT_FALSE(shown("g2_r3desk/g2_wood"));
}

// Checks the turning rule apart from any scene. A knob goes on by one and from 12 to 1; its left
// neighbour goes back by one but stays at 1. Knob 1 has no neighbour to push.
TEST(Level2Knobs, EachKnobTurnsOnAndItsLeftNeighbourBackToNoLessThanOne) {
    struct Case {
        std::array<int, 5> from;
        int knob;
        std::array<int, 5> to;
        // True when the neighbour stood at 1 already and could not move. A neighbour going from 2
        // to 1 did move, so that case expects false.
        bool held;  // the left neighbour's catch held it at 1
    };
    for (const Case& c : std::vector<Case>{
             {{5, 3, 1, 4, 6}, 1, {6, 3, 1, 4, 6}, false},
             {{12, 3, 1, 4, 6}, 1, {1, 3, 1, 4, 6}, false},
             {{1, 3, 1, 4, 6}, 1, {2, 3, 1, 4, 6}, false},
             {{5, 3, 1, 4, 6}, 2, {4, 4, 1, 4, 6}, false},
             {{2, 3, 1, 4, 6}, 2, {1, 4, 1, 4, 6}, false},
             {{5, 3, 1, 4, 6}, 4, {5, 3, 1, 5, 6}, true},
             {{5, 1, 1, 4, 6}, 3, {5, 1, 2, 4, 6}, true},
             {{5, 3, 1, 4, 12}, 5, {5, 3, 1, 3, 1}, false},
         }) {
        // turnKnob() changes the positions through its five pointers, so it works on a copy and
        // the case stays as written. Knobs count from 1, array places from 0.
        std::array<int, 5> k = c.from;
        EXPECT_EQ(turnKnob({&k[0], &k[1], &k[2], &k[3], &k[4]}, c.knob), c.held)
            << "knob " << c.knob;
        EXPECT_EQ(k, c.to) << "knob " << c.knob;
    }
}

TEST_F(Level2Puzzles, TheKnobLockWaitsForNailAndCapsuleAndFifteenClicksLightIt) {
    visit("r4sbox");
    EXPECT_FALSE(clickable("g2r4sbox/b1")) << "behind the nail";
    usedUp("g2_tongs");
    revisit("r4sbox");
    // State 13 lies beyond the twelve positions and stands for the place where the capsule's knob
    // is still missing.
    EXPECT_TRUE(shows("g2r4sbox/b3", "13")) << "no capsule knob yet";
    click("g2r4sbox/b1");
    // 5 is the knob's starting position, so the click changed nothing.
    EXPECT_EQ(r().b1_i, 5) << "the knobs wait for the capsule";
    give("g2_bang");
    select("g2_bang");
    click("g2r4sbox/area2");
    EXPECT_TRUE(shows("g2r4sbox/b3", "1"));
    EXPECT_TRUE(shows("g2r4sbox/box", "open")) << "its lamp still dark";
    clearMessage();
    // From 5, 3, 1, 4, 6: knob 1 twice gives 7; knob 5 four times gives 10 and pushes knob 4 to 1;
    // knob 4 three times gives 4 while knob 3 stays at 1; knob 3 three times gives 4 and pushes
    // knob 2 to 1; knob 2 three times gives 4 and pushes knob 1 from 7 to 4. The end is 4, 4, 4,
    // 4, 10.
    for (auto [knob, n] : {std::pair{1, 2}, {5, 4}, {4, 3}, {3, 3}, {2, 3}}) {
        clicks("g2r4sbox/b" + std::to_string(knob), n);
        if (knob != 2) {
            EXPECT_EQ(r().sbox_lt, 0) << "not lit before the last knob";
        }
    }
    int shownAt[5];
    // A knob's frame is its position, so the drawn knobs can be compared with the solution
    // directly.
    for (int n = 0; n < 5; ++n) shownAt[n] = frame("g2r4sbox/b" + std::to_string(n + 1));
    EXPECT_EQ(std::vector<int>(shownAt, shownAt + 5), (std::vector<int>{4, 4, 4, 4, 10}));
    EXPECT_EQ(r().sbox_lt, 1);
    EXPECT_TRUE(shows("g2r4sbox/box", "lit"));
    EXPECT_EQ(message(), Langs::text(58));
    // The knobs keep turning; the lamp stays lit.
    click("g2r4sbox/b1");
    EXPECT_EQ(r().sbox_lt, 1);
    revisit("r4sbox");
    EXPECT_TRUE(shows("g2r4sbox/box", "lit"));
    // The extra click after the solution took knob 1 from 4 to 5. The position is kept, and the
    // lamp does not depend on it any more.
    EXPECT_EQ(frame("g2r4sbox/b1"), 5);
    click("arrowdown");
    EXPECT_TRUE(shows("g2r4/box", "lit")) << "the nail out, the box open and its lamp lit";
    EXPECT_TRUE(shows("g2r4/k3", "4"));
    EXPECT_EQ(frame("g2r4/k1"), 5) << "the wall shows the knobs as they were left";
    // Pushed back onto its catch, a knob stays there and the catch flashes a moment.
    visit("r4sbox");
    // Looks the clip up at each call, so that the value is the current one.
    auto catchAlpha = [this] { return g.find("mg2/g2r4sbox/catch1")->alpha(); };
    // Knob 1 stands at 5, so four turns of knob 2 push it to 1 without a bump. The fifth, below,
    // finds it at 1 already and makes the catch flash.
    clicks("g2r4sbox/b2", 4);
    EXPECT_EQ(r().b1_i, 1);
    EXPECT_EQ(catchAlpha(), 0) << "reaching the catch is no bump";
    click("g2r4sbox/b2");
    EXPECT_EQ(r().b1_i, 1);
    EXPECT_GT(catchAlpha(), 0.9) << "the catch holds it";
    g.advance(500);
    EXPECT_EQ(catchAlpha(), 0);
}

TEST_F(Level2Puzzles, DigitsAreDimAndStillUntilTheLampIsLitThenWrapAndOpenTheLock) {
    r().box_p1 = 1, r().box_p2 = 9, r().box_p3 = 2, r().box_p4 = 3;
    visit("r4box");
    // With the lamp dark the click must leave the digit at 0.
    click("g2r4box/t1");
    EXPECT_EQ(textOf("g2r4box/t1/t"), "0");
    EXPECT_TRUE(shows("g2r4box/t1", "11")) << "0, dimmed";
    // Lights the lamp in the state alone; the digits take their bright look when the close-up is
    // built again.
    r().sbox_lt = 1;
    revisit("r4box");
    EXPECT_TRUE(shows("g2r4box/t1", "1")) << "0, lit";
    click("g2r4box/t1");
    // Ten clicks go through 9 and back to 0. The nine that follow then set the digit to 9, as the
    // code asks.
    clicks("g2r4box/t2", 10);
    EXPECT_EQ(textOf("g2r4box/t2/t"), "0") << "9 goes round to 0";
    EXPECT_EQ(r().box_t2, 0);
    clicks("g2r4box/t2", 9);
    clicks("g2r4box/t3", 2);
    clearMessage();
    // The digits read 1, 9, 2, 0 now: with the last one wrong the lock stays shut.
    EXPECT_EQ(frame("g2r4box"), 1);
    // The third click makes the last digit 3 and opens the lock by itself; there is no handle to
    // pull.
    clicks("g2r4box/t4", 3);
    EXPECT_EQ(frame("g2r4box"), 2);
    EXPECT_EQ(r().g2r4box_op, 1);
    EXPECT_EQ(message(), Langs::text(67));
    // Left open with the pickax inside: still open on return, and the wall shows it.
    revisit("r4box");
    EXPECT_EQ(frame("g2r4box"), 2);
    EXPECT_TRUE(clickable("g2r4box/g2_hole"));
    click("arrowdown");
    EXPECT_TRUE(shows("g2r4/lock", "open"));
    EXPECT_TRUE(shows("g2r4/t2", "21")) << "its digits went with the door";
    g.stage->runEvent([this] { r().g2r4box_op = 0; });  // shut again, as a thing follows
    // Opening the lock hides the digits but keeps their values, so 9 is back when the door is
    // shut.
    EXPECT_EQ(textOf("g2r4/t2/t"), "9") << "the wall shows the digits as they were left";
}

TEST_F(Level2Puzzles, TheFloorDoorLeftWhileDiggingIsOpenOnReturn) {
    give("g2_hole");
    visit("r4floor");
    select("g2_hole");
    click("g2r4f/area1");
    // Leaves in the middle of the digging: the clip has moved on but has not reached its end.
    g.frames(10);
    EXPECT_GT(frame("g2r4f/hoemv"), 2);
    EXPECT_LT(frame("g2r4f/hoemv"), 30);
    revisit("r4floor");
    // The use was stored when the pickax was spent, not when the digging ended, so the door is
    // open on return and the pyramid can be taken.
    EXPECT_EQ(frame("g2r4f"), 2);
    pick("g2r4f/g2_gin");
    EXPECT_TRUE(r().found("g2_gin"));
    revisit("r4floor");
    EXPECT_FALSE(shown("g2r4f/g2_gin"));
}

TEST_F(Level2Puzzles, TheDiggingOpensTheFloorDoorAtItsEnd) {
    give("g2_hole");
    visit("r4floor");
    select("g2_hole");
    g.alignToTick();
    click("g2r4f/area1");
    // One frame short of the end: the door still has to be shut here, and the 28th frame opens it.
    g.frames(27);
    EXPECT_EQ(frame("g2r4f"), 1);
    g.frames(1);
    EXPECT_EQ(frame("g2r4f"), 2);
    EXPECT_TRUE(clickable("g2r4f/g2_gin"));
}

TEST_F(Level2Puzzles, TheDarkBrickOnceBrokenOpensAtTheFirstClickWithoutAWord) {
    give("g2_brick");
    visit("r4brick");
    select("g2_brick");
    click("g2mc_brick/area1");
    // Only the start of the breaking. The brick counts as broken from the use on, so the rest need
    // not be seen.
    g.frames(5);
    revisit("r4brick");
    EXPECT_EQ(frame("g2mc_brick"), 1);
    EXPECT_TRUE(shows("g2mc_brick/brick", "broken"));
    clearMessage();
    click("g2mc_brick/area1");
    // The click goes straight to the open frame, without playing the breaking again and without
    // the message of the use.
    EXPECT_EQ(frame("g2mc_brick"), 25);
    EXPECT_EQ(message(), "");
    pick("g2mc_brick/g2_doorkey");
    revisit("r4brick");
    // The brick opens again after the key has been taken, now with nothing in it.
    click("g2mc_brick/area1");
    EXPECT_FALSE(clickable("g2mc_brick/g2_doorkey"));
}

TEST_F(Level2Puzzles, TheWallsShowWhatHasBeenPlacedAndOpened) {
    // Marks the items as used without playing the steps, so the walls must work out their looks
    // from the stored state. The door key is left out, which keeps the exit shut for the last
    // check.
    for (auto* item : {"g2_wood", "g2_hand", "g2_5leng", "g2_key1", "g2_chalk", "g2_t", "g2_sword",
                       "g2_gin", "g2_maya", "g2_tongs", "g2_bang", "g2_hole", "g2_brick"})
        usedUp(item);
    // A digit other than the starting 0, so the text below shows that the wall draws the stored
    // value.
    r().box_t3 = 6;
    struct Case {
        std::string thing, state;
    };
    for (auto& [wall, things] : std::vector<std::pair<std::string, std::vector<Case>>>{
             {"r1",
              {{"g2_r1/mill", "open"},    // the handle in, the compass taken from its drawer
               {"g2_r1/hand", "turned"},  // the hand that gave up the prism stays turned
               // The capsule out: the levers stay up and the compartment open.
               {"g2_r1/prism", "up"},
               {"g2_r1/lever1", "up"},
               {"g2_r1/lever4", "up"},
               {"g2_r1/compartment", "open"},
               {"g2_r1/stone", "empty"},
               {"g2_r1/lock", "open"},
               {"g2_r1/slab", "chalked"}}},
             {"r2",
              {{"g2_r2/spire", "spire"},
               {"g2_r2/chest", "sword"},
               {"g2_r2/lid", "open"},  // the brick out: the lid stays up
               {"g2_r2/niche", "empty"},
               {"g2_r2/shutter", "shut"}}},        // a spring shutter: up only while it is held
             {"r3", {{"g2r3/press", "pressed"}}},  // the chalk out: the pyramid rests, no glint
             {"r4",
              {{"g2r4/stand", "compass"},
               {"g2r4/box", "open"},
               {"g2r4/k3", "1"},
               {"g2r4/floor", "empty"},  // open, the pyramid and its shadow gone
               {"g2r4/brick", "broken"}}},
         }) {
        // Turns at least once, so the first wall is drawn afresh after the state was set.
        do click("arrowright");
        while (g.view() != wall);
        for (auto& c : things) EXPECT_TRUE(shows(c.thing, c.state)) << c.thing << " " << c.state;
    }
    EXPECT_EQ(textOf("g2r4/t3/t"), "6");
    // The door key was not used, so the way out must not be offered.
    EXPECT_FALSE(shown("g2r4/doorop"));
}

TEST_F(Level2Puzzles, TheNicheAndTheNumberLockLampShowTheirStateOnWallAndCloseUp) {
    // The niche: shut before the spire, open with the hand once it is placed, empty once taken.
    // Each view that shows it: the wall, the pedestal's close-up and the niche's own.
    auto niche = [this](const std::string& state) {
        // Ends on r2t2, the niche's own close-up. The pick of the hand further down relies on
        // being there.
        for (auto [view, thing] :
             {std::pair{"r2", "g2_r2/niche"}, {"r2t1", "g2r2t1/niche"}, {"r2t2", "g2r2t2/niche"}}) {
            visit(view);
            EXPECT_TRUE(shows(thing, state)) << thing << " " << state;
        }
    };
    niche("shut");
    visit("r2t1");
    give("g2_t");
    select("g2_t");
    click("g2r2t1/area");
    // The door's movement needs time before the niche settles on its final look.
    g.frames(10);  // its door swings open
    EXPECT_TRUE(shows("g2r2t1/niche", "hand")) << "placing the spire opens the niche";
    niche("hand");
    pick("g2r2t2/g2_hand");
    niche("empty");
    // The number lock's lamp: dark until the knob lock is solved, gone with the open lock.
    for (auto [lit, open] : {std::pair{0, 0}, {1, 0}, {1, 1}}) {
        // Set before the visits, because the clips read the state when they are built.
        r().sbox_lt = lit, r().g2r4box_op = open;
        std::string lamp = open ? "open" : lit ? "lit" : "dark";
        std::string digit = open ? "21" : lit ? "1" : "11";  // 0 lit, 0 dimmed, or none
        visit("r4");
        EXPECT_TRUE(shows("g2r4/lock", lamp)) << lamp;
        EXPECT_TRUE(shows("g2r4/t1", digit)) << "the wall's digits " << lamp;
        visit("r4box");
        EXPECT_TRUE(shows("g2r4box/lock", lamp)) << lamp;
        // In the close-up the digits go with the open door, so they are checked only while it is
        // shut.
        if (open == 0) {
            EXPECT_TRUE(shows("g2r4box/t1", digit)) << lamp;
        }
    }
}

TEST_F(Level2Puzzles, TheWordlessNoAnswersWhereAPlaceSaysNothingToTheSelectedItem) {
    // Places a player tried an item on and met silence: each answers the pyramid with the
    // wordless no, and nothing else.
    struct Case {
        const char* what;
        std::string view;
        // A position on the stage and not a clip's name: the answer has to come from whatever lies
        // under the pointer there.
        Point at;  // the middle of what is drawn there
    };
    for (const Case& c : std::vector<Case>{
             {"the millstone's drawer", "r1mo", {590, 540}},
             {"the chest's lid before the sword", "r2box", {590, 300}},
             {"the chest's lock", "r2box", {590, 480}},
             {"the pedestal's hole", "r2t1", {590, 345}},
             {"the trapdoor and its ring", "r4floor", {590, 500}},
             {"the basin", "r4zutai", {590, 200}},
             {"the lock's lamp", "r4box", {590, 480}},
             {"a digit of the lock before the lamp is lit", "r4box", {360, 295}},
             {"a switch before the prism is in", "r1top", {315, 290}},
             {"a knob before the capsule is in", "r4sbox", {370, 330}},
         }) {
        SCOPED_TRACE(c.what);
        InLevel2 p;
        p.give("g2_gin");
        p.usedUp("g2_tongs");  // the knob board open, its capsule not yet in
        p.visit(c.view);
        p.select("g2_gin");
        p.g.advance(4000);
        // Empties the message first, so that the check for silence below covers this click alone.
        p.clearMessage();
        p.g.stage->pointerDown(c.at);
        p.g.stage->pointerUp(c.at);
        auto* no = WordlessNo::of(*p.g.stage);
        ASSERT_NE(no, nullptr);
        // The refusal is a shake of its own on the stage, separate from the message text, which
        // has to stay empty.
        EXPECT_TRUE(no->shaking());
        EXPECT_EQ(p.message(), "");
        // The click must not open or leave a close-up either.
        EXPECT_EQ(p.g.view(), c.view);
    }
}

// The brick's close-up shows the exit door's edge with its lock: the key opens the door there
// as on the wall, both show it open, and either doorway leads out.
TEST(Level2Door, TheWallAndTheBrickCloseUpShowOneDoor) {
    for (bool fromWall : {true, false}) {
        SCOPED_TRACE(fromWall ? "key used on the wall" : "key used close up");
        InLevel2 p;
        p.give("g2_doorkey");
        // r4 is the wall and r4brick the close-up; visit() takes either.
        p.visit(fromWall ? "r4" : "r4brick");
        p.select("g2_doorkey");
        p.click(fromWall ? "g2r4/area1" : "g2mc_brick/keyhole");
        EXPECT_EQ(p.message(), Langs::text(72));
        for (const char* view : {"r4brick", "r4"}) {
            p.visit(view);
            // The door has its own path in each view: inside the wall's clip on r4, but directly
            // under the scene in the close-up.
            EXPECT_TRUE(p.shows(view == std::string("r4") ? "g2r4/door" : "door", "open")) << view;
        }
        // Leaves by the view where the key was not used, so the opened door has to be shared state
        // and not something one view keeps.
        p.visit(fromWall ? "r4brick" : "r4");
        p.click(fromWall ? "g2mc_brick/doorop" : "g2r4/doorop");
        EXPECT_EQ(p.r().currentFrame(), MainGame::levelFrame(3));
    }
}
