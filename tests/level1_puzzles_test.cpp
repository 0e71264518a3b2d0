// The close-ups of level 1, one behaviour at a time: what each use spot answers, what is
// remembered between visits, the timed checks, the linked arrows and the codes.
#include <gtest/gtest.h>

#include <functional>

#include "HeadlessGame.h"
#include "ItemMc.h"
#include "ItemsBar.h"
#include "Langs.h"
#include "SceneBase.h"
#include "Thing.h"

using namespace fc;

namespace {

// A game in level 1 with helpers to hand items over and move between close-ups.
struct InLevel1 {
    // Each InLevel1 owns a whole game of its own, so a test that builds one per table row carries
    // no state from one row into the next.
    HeadlessGame g;
    // EXPECT rather than ASSERT, because Google Test's fatal assertions return from the enclosing
    // function and cannot be used in a constructor. A failed start is reported, but the test body
    // still runs.
    InLevel1() { EXPECT_TRUE(g.enterLevel(1)); }
    MainGame& r() { return g.root(); }
    // Looked up again on each call and dereferenced without a check, so it needs a game that has
    // entered a level.
    SceneBase& scene() { return *g.find("mg")->as<SceneBase>(); }

    // Puts an item into the bar as if it had been picked up.
    void give(const std::string& name) { g.give(name); }
    // Clicks only when the item is not selected yet, since clicking a selected item is how
    // deselectAll puts it down. A failed ASSERT here leaves just this helper, and the calling test
    // goes on.
    void select(const std::string& name) {
        if (!r().isSelected(name)) {
            ASSERT_TRUE(g.click("itemsbar/" + name));
        }
    }
    // Relies on the bar's last_item being the one in hand when its curState is 1. With no last
    // item, or one in another state, nothing is clicked.
    void deselectAll() {
        ItemMc* it = r().itemsbar()->last_item;
        if (it && it->curState == 1) {
            ASSERT_TRUE(g.click("itemsbar/" + it->name()));
        }
    }
    // Goes straight into a close-up without clicking its place on the wall, so curRoom has to be
    // set by hand before goInside. The view is then checked, so a wrong label fails here and not
    // at some later path.
    void visit(const std::string& label) {
        scene().curRoom = label;
        scene().goInside(label);
        ASSERT_EQ(g.view(), label);
    }
    // Leaves the close-up and comes back: every clip of it is built anew.
    void revisit(const std::string& label) {
        // Leaving by the arrow matters: it is the player's way out, so whatever the close-up does
        // on being left, such as stopping its timed check, happens before the new visit.
        ASSERT_TRUE(g.click("mg/arrowdown"));
        visit(label);
    }
    // Demands that the click lands. Where a click may rightly be ignored, or its spot may be gone,
    // the tests call g.click directly and drop the result.
    void click(const std::string& path) {
        ASSERT_TRUE(g.click(path)) << path << " in " << g.view();
    }
    std::string message() { return g.find("msgmc/msg/msgtxt")->text(); }
    // Emptied before a step whose message matters, so that text left over from an earlier step
    // cannot pass for a new one, and so that silence can be checked as an empty string.
    void clearMessage() { g.find("msgmc/msg/msgtxt")->setText(""); }
    // A path that leads to no clip counts as not shown, so a mistyped path would satisfy an
    // EXPECT_FALSE. Most tests pair it with a positive check of the same path.
    bool shown(const std::string& path) {
        Clip* c = g.find(path);
        return c && c->visible();
    }
    // Has no null check, unlike shown and shows: the path must exist in the current view.
    int frame(const std::string& path) { return g.find(path)->currentFrame(); }
    // True when the clip at `path` shows picture `picture` somewhere in what it draws.
    bool draws(const std::string& path, const std::string& picture) {
        // Held in a std::function because a lambda can only call itself through a name that is
        // already declared. An invisible clip ends the search of its branch, so a picture under a
        // hidden parent does not count as drawn.
        std::function<bool(const Clip&)> has = [&](const Clip& c) {
            if (!c.visible()) return false;
            if (c.art() && c.art()->id == picture) return true;
            for (auto& k : c.children())
                if (has(*k)) return true;
            return false;
        };
        Clip* c = g.find(path);
        return c && has(*c);
    }
    // True when the thing at `path` stands on the frame of state `state`.
    bool shows(const std::string& path, const std::string& state) {
        // The cast gives null both for a missing clip and for one that is not a Thing. The frame
        // number must also be above 0, so that a state without a frame cannot match by accident.
        auto* t = dynamic_cast<Thing*>(g.find(path));
        return t && t->frameOfState(state) > 0 && t->currentFrame() == t->frameOfState(state);
    }
};

// Tests on this fixture call the helpers directly and get a new game each, as Google Test builds a
// fixture object per test. InLevel1 stays a separate type because testing::Test is abstract and
// could not be created inside a loop.
struct Level1Puzzles : InLevel1, ::testing::Test {};

}  // namespace

TEST(Level1UseSpots, ActOnlyOnTheirSelectedItemAndAnswerTheRestAsTheyShould) {
    struct Case {
        std::string view, spot, item, wrong;
        // The same number is expected for an empty hand and for the wrong item. At 0 the message
        // must stay empty, so the text is not looked up.
        int refusal;  // message for no item or the wrong one; 0 for none
        int done;     // message of the use
    };
    for (const Case& c : std::vector<Case>{
             {"r1stone", "mg/g1r1stone/sz/area1", "g1_shizi", "g1_wood", 16, 17},
             {"r1frame", "mg/g1r1frame/area1", "g1_arrow", "g1_wood", 0, 13},
             {"r1frontdoor", "mg/g1r1doorfront/area1", "g1_bricks", "g1_wood", 39, 41},
             {"r33jiao", "mg/g1r33jiao/area1", "g1_huaniu", "g1_wood", 0, 20},
             {"r4wb", "mg/g1r4wb/area1", "g1_wuqi", "g1_wood", 0, 23},
             {"r4tf", "mg/mctongfenggaimv/area1", "g1_pick", "g1_wood", 0, 25},
             {"r2metal", "mg/g1r2metal/area1", "g1_metalpiece", "g1_wood", 0, 27},
             {"r2metal", "mg/g1r2metal/area2", "g1_handle", "g1_wood", 0, 28},
             {"doorin", "mg/g1rdoorin/lockarea", "g1_doorkey", "g1_wood", 0, 36},
         }) {
        // A new game for each row: the uses are remembered by the game, and g1_wood serves as the
        // wrong item in every row.
        InLevel1 p;
        auto& g = p.g;
        auto give = [&](const std::string& n) { p.give(n); };
        auto visit = [&](const std::string& v) { p.visit(v); };
        auto select = [&](const std::string& n) { p.select(n); };
        auto click = [&](const std::string& path) { p.click(path); };
        auto r = [&]() -> MainGame& { return p.r(); };
        auto message = [&] { return p.message(); };
        give(c.item);
        give(c.wrong);
        visit(c.view);
        // The empty hand comes first, because selecting the wrong item leaves it selected for the
        // rest of the row. The right item must survive both clicks unused.
        for (bool wrongSelected : {false, true}) {
            p.clearMessage();
            if (wrongSelected) select(c.wrong);
            click(c.spot);
            EXPECT_FALSE(r().usedUp(c.item)) << c.spot;
            EXPECT_EQ(message(), c.refusal ? Langs::text(c.refusal) : "") << c.spot;
        }
        // Picked while the wrong item is still in hand, so this also covers changing straight from
        // one item to another.
        select(c.item);
        click(c.spot);
        EXPECT_TRUE(r().usedUp(c.item)) << c.spot;
        EXPECT_EQ(message(), Langs::text(c.done)) << c.spot;
        // A second click after the use changes nothing.
        p.clearMessage();
        // Called on the game itself, since the spot may no longer take clicks after its use and a
        // click that finds nothing is fine here.
        g.click(c.spot);
        EXPECT_FALSE(r().usedUp(c.wrong));
    }
}

// Follows one solution from start to end: cross, dials, timed check, drawer, slider. The order
// matters, since the dials take no clicks before the cross is in.
TEST_F(Level1Puzzles, StoneDialsAreHiddenUntilTheCrossAndTheDrawerOpensWithinHalfASecond) {
    visit("r1stone");
    EXPECT_FALSE(g.clickable("mg/g1r1stone/scr/s1"));
    give("g1_shizi");
    select("g1_shizi");
    click("mg/g1r1stone/sz/area1");
    EXPECT_EQ(frame("mg/g1r1stone/sz"), 2);
    // Clicks per dial, not the positions reached. A dial starts at 1 and each click adds one, so
    // five clicks bring the first to 6 and one click brings the second to 2.
    int turns[4] = {5, 1, 2, 4};
    for (int d = 0; d < 4; ++d)
        for (int i = 0; i < turns[d]; ++i) click("mg/g1r1stone/scr/s" + std::to_string(d + 1));
    EXPECT_EQ(frame("mg/g1r1stone/scr/s1"), 6);
    // Right after the last turn the drawer is still shut: the code is noticed by a timed check and
    // not by the click, so time has to pass first.
    EXPECT_TRUE(shows("mg/g1r1stone/drawer", "closed"));
    EXPECT_FALSE(shown("mg/g1r1stone/ct/g1_huaniu"));
    g.advance(500);
    EXPECT_TRUE(shows("mg/g1r1stone/drawer", "open"));
    EXPECT_TRUE(g.clickable("mg/g1r1stone/ct/g1_huaniu"));
    EXPECT_EQ(r().stone_op, 1);
    EXPECT_EQ(message(), Langs::text(18));
    clearMessage();
    // Four times the checking interval with the right code still set: a check that kept running
    // would write the message again.
    g.advance(2000);
    EXPECT_EQ(message(), "") << "said once: the check stopped";
    // The dials stay live; turning them never closes the drawer.
    click("mg/g1r1stone/scr/s2");
    // From 1, one turn for the code and one just now give 3. The code is spoiled by this, yet the
    // drawer stays open because stone_op remembers the success.
    EXPECT_EQ(r().scr_i2, 3);
    revisit("r1stone");
    EXPECT_TRUE(shows("mg/g1r1stone/drawer", "open"));
    EXPECT_EQ(frame("mg/g1r1stone/scr/s2"), 3);
    // The slider can be taken here or from the wall; once taken it is gone from both.
    click("mg/g1r1stone/ct/g1_huaniu");
    // Lets the item's flight to the bar finish. During a flight clicks are ignored, so leaving at
    // once would fail; ClicksDuringAFlightReachNoPuzzlePart shows clicks working again after 300
    // ms.
    g.advance(300);
    ASSERT_TRUE(g.click("mg/arrowdown"));
    EXPECT_TRUE(shows("mg/g1r1/drawer", "open"));
    EXPECT_FALSE(shown("mg/g1r1/ct/g1_huaniu"));
}

TEST_F(Level1Puzzles, TheSliderCanAlsoBeTakenFromTheWall) {
    give("g1_shizi");
    // Sets the state that a solved stone leaves behind, without playing it through. Both values
    // are needed: the cross in its groove and the opened drawer.
    r().item("g1_shizi")->puton = true;
    r().stone_op = 1;
    // Leaves for another wall and returns, so that r1 is built from the state set just above and
    // not from what it showed before.
    scene().gotoAndStop("r2");
    scene().gotoAndStop("r1");
    ASSERT_TRUE(shown("mg/g1r1/scr"));
    click("mg/g1r1/ct/g1_huaniu");
    g.advance(300);
    // The slider counts as found once, whichever of the two views it was taken from, and the
    // close-up checked next must agree.
    EXPECT_EQ(r().item("g1_huaniu")->finds, 1);
    visit("r1stone");
    EXPECT_FALSE(shown("mg/g1r1stone/ct/g1_huaniu"));
}

TEST_F(Level1Puzzles, TheFrameCodeGoesInByGroupsOfFour) {
    give("g1_arrow");
    r().item("g1_arrow")->puton = true;
    visit("r1frame");
    // With the arrow already in place the close-up starts on frame 2, where the buttons can be
    // pressed.
    ASSERT_EQ(frame("mg/g1r1frame"), 2);
    auto press = [&](std::vector<int> seq) {
        for (int b : seq) click("mg/g1r1frame/btn" + std::to_string(b));
    };
    // A complete but wrong group. It must both fail to open and put all four buttons back on frame
    // 1, ready for the next group.
    press({1, 2, 3, 4});
    EXPECT_FALSE(shown("mg/g1r1frame/r1frameop"));
    for (int b = 1; b <= 4; ++b) EXPECT_EQ(frame("mg/g1r1frame/btn" + std::to_string(b)), 1);
    // The last four of these presses are 4 1 3 2, the right code. A check over the latest four
    // would open here; grouping reads 2 4 1 3 as a wrong entry and keeps only the final 2.
    press({2, 4, 1, 3, 2});
    EXPECT_FALSE(shown("mg/g1r1frame/r1frameop")) << "the fourth press cleared the entry";
    // Completes the group begun by that leftover 2, which makes 2 4 1 3 again. The entry is now
    // empty, so the next four presses count from a clean start.
    press({4, 1, 3});
    EXPECT_FALSE(shown("mg/g1r1frame/r1frameop")) << "2 then 4 1 3 is a wrong group";
    press({4, 1, 3, 2});
    EXPECT_TRUE(shown("mg/g1r1frame/r1frameop"));
    EXPECT_EQ(message(), Langs::text(21));
    // Not remembered: the compartment is closed again on the next visit.
    revisit("r1frame");
    EXPECT_FALSE(shown("mg/g1r1frame/r1frameop"));
}

TEST_F(Level1Puzzles, TheArrowsTurnAsLinkedAndOpenTheCabinetWithinASecond) {
    scene().gotoAndStop("r3");
    EXPECT_FALSE(shown("mg/g1r3/arrs")) << "plain studs until the arrows are set";
    visit("r3guitop");
    // Reads the game's own values rather than the clips, so the table can compare all four arrows
    // after each click.
    auto arrows = [&] { return std::vector<int>{r().arr_i1, r().arr_i2, r().arr_i3, r().arr_i4}; };
    struct Turn {
        int arrow;
        std::vector<int> after;
    };
    // The rows run on from each other, starting at 1 1 1 1. Arrow 1 turns all four, arrow 2 turns
    // 2 and 3, arrow 3 turns 1 and 3, and arrow 4 turns 1, 3 and 4. Positions wrap from 4 to 1: in
    // the fourth row the third arrow goes from 4 to 1.
    for (const Turn& t : std::vector<Turn>{{1, {2, 2, 2, 2}},
                                           {2, {2, 3, 3, 2}},
                                           {3, {3, 3, 4, 2}},
                                           {4, {4, 3, 1, 3}},
                                           {1, {1, 4, 2, 4}}}) {
        click("mg/r3guitop/arr" + std::to_string(t.arrow));
        EXPECT_EQ(arrows(), t.after) << "after arrow " << t.arrow;
        // The clip clicked must show the new position too. Arrows are numbered from 1 and the
        // vector from 0, hence the minus one.
        EXPECT_EQ(frame("mg/r3guitop/arr" + std::to_string(t.arrow)), t.after[t.arrow - 1]);
    }
    // Puts the values back by hand; the revisit is what makes the newly built arrows take them up.
    r().arr_i1 = r().arr_i2 = r().arr_i3 = r().arr_i4 = 1;
    revisit("r3guitop");
    for (int i = 0; i < 4; ++i) click("mg/r3guitop/arr1");
    EXPECT_EQ(arrows(), (std::vector<int>{1, 1, 1, 1})) << "four turns of arrow 1 change nothing";
    // From 1 1 1 1 the four clicks give 2 2 2 2, then 2 3 3 2, then 2 4 4 2 and finally 3 4 1 2,
    // which is the solution.
    click("mg/r3guitop/arr1");
    click("mg/r3guitop/arr2");
    click("mg/r3guitop/arr2");
    click("mg/r3guitop/arr3");
    EXPECT_EQ(arrows(), (std::vector<int>{3, 4, 1, 2}));
    // The two steps add up to one second, the longest the check may take. Nothing is expected in
    // between, because the check may fall anywhere within that second.
    g.advance(999);
    g.advance(1);
    // No click leads here: the check itself moves the view to the opened cabinet, and curRoom has
    // to follow.
    EXPECT_EQ(g.view(), "r3gui");
    EXPECT_EQ(scene().curRoom, "r3gui");
    EXPECT_EQ(r().g1r3gui_op, 1);
    EXPECT_EQ(frame("mg/g1r3gui"), 2);
    scene().gotoAndStop("r3");
    EXPECT_TRUE(shows("mg/g1r3/gai", "boards")) << "open, the boards still on it";
    // Solving must not reset the arrows, as the wall reads the same four values. The thing's
    // states are named by number, so position 3 is the state "3".
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(shows("mg/g1r3/a" + std::to_string(i + 1), std::to_string(arrows()[i])))
            << "the room view shows the solved arrows";
    visit("r3guitop");
    EXPECT_FALSE(g.clickable("mg/r3guitop/arr1")) << "solved: the arrows take no clicks";
}

// The first slider is missing at the start, so its spot takes no clicks until g1_huaniu is put in.
TEST_F(Level1Puzzles, TheSlidersOpenOnlyOnceTheMissingOneIsInAndSetToTwo) {
    visit("r33jiao");
    EXPECT_FALSE(g.clickable("mg/g1r33jiao/h1"));
    for (int i = 0; i < 3; ++i) click("mg/g1r33jiao/h2");
    for (int i = 0; i < 3; ++i) click("mg/g1r33jiao/h3");
    // Twice the half second that the check needs further down, so the closed result comes from the
    // missing slider and not from too short a wait.
    g.advance(1000);
    EXPECT_EQ(r().r3j_op, 0);
    give("g1_huaniu");
    select("g1_huaniu");
    click("mg/g1r33jiao/area1");
    // One click brings the new slider from 1 to 2. The other two were set before it was there, and
    // their positions must still count.
    click("mg/g1r33jiao/h1");
    g.advance(500);
    EXPECT_EQ(r().r3j_op, 1);
    EXPECT_TRUE(shown("mg/g1r33jiao/ct"));
    EXPECT_EQ(message(), Langs::text(21));
    revisit("r33jiao");
    EXPECT_TRUE(shown("mg/g1r33jiao/ct/g1_wuqi"));
    EXPECT_FALSE(g.clickable("mg/g1r33jiao/h2")) << "fixed once open";
    scene().gotoAndStop("r3");
    EXPECT_TRUE(shown("mg/g1r3/ct"));
    EXPECT_TRUE(shown("mg/g1r3/hn1"));
    // Three clicks from position 1 make 4, and the wall has to show the slider where it was left.
    EXPECT_EQ(frame("mg/g1r3/hn3"), 4);
}

TEST_F(Level1Puzzles, TheSixteenButtonsOpenTheirCompartmentWithinASecondWithoutAMessage) {
    visit("r4gui");
    click("mg/g1r4gui/btn2");
    click("mg/g1r4gui/btn2");
    // Button numbers start at 1 and r4g_b at 0, so btn2 is r4g_b[1]. A button is 1 when off and 2
    // when lit.
    EXPECT_EQ(r().r4g_b[1], 1) << "two clicks leave a button as it was";
    // Exactly the buttons of the pattern. Button 2 was switched twice before and is off again, so
    // it does not spoil it.
    for (int b : {1, 5, 7, 8, 9, 10, 12, 16}) click("mg/g1r4gui/btn" + std::to_string(b));
    EXPECT_EQ(frame("mg/g1r4gui/btn16"), 2);
    clearMessage();
    g.advance(1000);
    EXPECT_EQ(r().g1r4gui_op, 1);
    EXPECT_TRUE(shown("mg/g1r4gui/ct"));
    EXPECT_EQ(message(), "");
    revisit("r4gui");
    EXPECT_TRUE(shown("mg/g1r4gui/ct"));
    click("mg/g1r4gui/btn3");  // still switches on later visits, the compartment stays open
    // Button 3 is not in the pattern, so the lit buttons no longer match. The compartment stays
    // open all the same, since g1r4gui_op remembers the success.
    EXPECT_EQ(r().r4g_b[2], 2);
    g.advance(2000);
    EXPECT_TRUE(shown("mg/g1r4gui/ct"));
}

TEST_F(Level1Puzzles, ChecksStopWhenTheirCloseUpIsLeft) {
    visit("r4gui");
    // The pattern without button 16, so the check is still waiting when the close-up is left.
    for (int b : {1, 5, 7, 8, 9, 10, 12}) click("mg/g1r4gui/btn" + std::to_string(b));
    ASSERT_TRUE(g.click("mg/arrowdown"));
    // Completes the pattern behind the close-up's back: index 15 is button 16. A check still
    // running would find it within the next three seconds and set g1r4gui_op.
    r().r4g_b[15] = 2;  // the pattern is right, but nobody is looking
    g.advance(3000);
    EXPECT_EQ(r().g1r4gui_op, 0);
    // A negative time means that no event is pending, which is stricter than the flag above: even
    // a timer without effect would be noticed.
    EXPECT_LT(g.stage->nextEventTime(), 0) << "no timer left running";
}

TEST_F(Level1Puzzles, AnimationsLeftHalfwayShowTheirEndOnTheNextVisit) {
    struct Case {
        // The clip is the one that plays, itemAfter is what must be ready to take at its end, and
        // last is the frame on which it comes to rest.
        std::string view, item, spot, clip, itemAfter;
        int last;
    };
    for (const Case& c : std::vector<Case>{
             {"r2dun", "g1_stick", "mg/g1r2dun/dun", "mg/g1r2dun", "mg/g1r2dun/g1_arrow", 60},
             {"r4tf", "g1_pick", "mg/mctongfenggaimv/area1", "mg/mctongfenggaimv",
              "mg/mctongfenggaimv/g1_handle", 55},
         }) {
        give(c.item);
        // The shield breaks only when the hammerhead is on the stick, so this one row needs the
        // extra step.
        if (c.item == "g1_stick") r().item("g1_bangtou")->puton = true;
        visit(c.view);
        select(c.item);
        click(c.spot);
        // Ten frames leave the animation somewhere in the middle; the two bounds prove that it has
        // started and has not finished before the close-up is left.
        g.frames(10);
        EXPECT_GT(frame(c.clip), 2);
        EXPECT_LT(frame(c.clip), c.last);
        revisit(c.view);
        EXPECT_EQ(frame(c.clip), c.last);
        EXPECT_TRUE(g.clickable(c.itemAfter)) << c.itemAfter;
        // Enough frames for a clip that was still playing to move on or start again.
        g.frames(30);
        EXPECT_EQ(frame(c.clip), c.last) << "held on its last frame";
        // Both rows share the fixture's game, so the close-up is left before the next row enters
        // another.
        ASSERT_TRUE(g.click("mg/arrowdown"));
    }
}

TEST_F(Level1Puzzles, TheShieldWantsTheHammerheadAndTheWallShowsItBroken) {
    give("g1_stick");
    visit("r2dun");
    select("g1_stick");
    click("mg/g1r2dun/dun");
    EXPECT_EQ(message(), Langs::text(10));
    EXPECT_FALSE(r().usedUp("g1_stick"));
    EXPECT_TRUE(r().isSelected("g1_stick")) << "the stick stays in the bar";
    // Fits the hammerhead without touching the selection. The refused click left the stick in
    // hand, so the same click now succeeds without selecting it again.
    r().item("g1_bangtou")->puton = true;
    click("mg/g1r2dun/dun");
    EXPECT_EQ(message(), Langs::text(11));
    ASSERT_TRUE(g.click("mg/arrowdown"));
    EXPECT_TRUE(shows("mg/g1r2/dun", "broken"));
}

TEST_F(Level1Puzzles, ThePressTurnsOnlyWithTheSheetInAndStaysPressed) {
    give("g1_handle");
    give("g1_metalpiece");
    visit("r2metal");
    select("g1_handle");
    // The wrench goes on first on purpose: the handle is then there to be clicked, and the click
    // must still count for nothing without the sheet.
    click("mg/g1r2metal/area2");
    click("mg/g1r2metal/handle");
    EXPECT_EQ(r().handle_click, 0) << "no sheet in the press yet";
    select("g1_metalpiece");
    click("mg/g1r2metal/area1");
    ASSERT_TRUE(g.click("mg/arrowdown"));
    EXPECT_TRUE(shows("mg/g1r2/press", "both")) << "the sheet and the wrench seen from the wall";
    visit("r2metal");
    click("mg/g1r2metal/handle");
    EXPECT_EQ(r().handle_click, 1);
    // Taken before any frame has passed, so it is the height at rest against which the way down
    // and the return are measured.
    const double up = g.find("mg/g1r2metal/press/screw")->y();
    g.frames(8);
    EXPECT_GT(g.find("mg/g1r2metal/press/screw")->y(), up + 30)
        << "the screw and its plate go down";
    // Twenty frames in all since the click. The press has come to rest on frame 17 by then, and
    // the screw must be back at exactly its first height.
    g.frames(12);
    EXPECT_EQ(frame("mg/g1r2metal"), 17);
    EXPECT_EQ(g.find("mg/g1r2metal/press/screw")->y(), up) << "and back up";
    click("mg/g1r2metal/g1_metalpiece2");
    g.advance(300);
    ASSERT_TRUE(g.click("mg/arrowdown"));
    EXPECT_TRUE(shows("mg/g1r2/press", "pressed")) << "taken out flattened";
    visit("r2metal");
    // Frame 17 again and not frame 1: a press that has been turned is not set back, even after the
    // sheet has been taken from it.
    EXPECT_EQ(frame("mg/g1r2metal"), 17);
    EXPECT_FALSE(shown("mg/g1r2metal/g1_metalpiece2"));
}

TEST_F(Level1Puzzles, TheWindowAnswersEachSheetAndOpensInThreeClicksOnEveryVisit) {
    give("g1_metalpiece");
    give("g1_metalpiece2");
    visit("r2win");
    // Three answers from one spot: 31 for an empty hand, 33 for the sheet as found and 32 for the
    // pressed sheet, which alone moves the window to frame 2.
    click("mg/g1rtopwin/area1");
    EXPECT_EQ(message(), Langs::text(31));
    select("g1_metalpiece");
    click("mg/g1rtopwin/area1");
    EXPECT_EQ(message(), Langs::text(33));
    select("g1_metalpiece2");
    click("mg/g1rtopwin/area1");
    EXPECT_EQ(message(), Langs::text(32));
    EXPECT_EQ(frame("mg/g1rtopwin"), 2);
    revisit("r2win");
    EXPECT_EQ(frame("mg/g1rtopwin"), 2);
    // Each click brings up the spot for the next one, so the order is fixed: area2 and area3 open
    // the window from frame 2 to frame 4, and area4 leads out to the ledge.
    click("mg/g1rtopwin/area2");
    click("mg/g1rtopwin/area3");
    click("mg/g1rtopwin/area4");
    EXPECT_EQ(g.view(), "r2top2");
}

TEST_F(Level1Puzzles, TheBoxAnswersTheRustyKeyAndStandsOpenAfterThePolishedOne) {
    give("g1_key1");
    visit("r3box");
    click("mg/g1_r3box/lock");
    EXPECT_EQ(message(), Langs::text(6));
    select("g1_key1");
    click("mg/g1_r3box/lock");
    EXPECT_EQ(message(), Langs::text(4));
    EXPECT_EQ(frame("mg/g1_r3box"), 1);
    // The key stays selected throughout; only g1_salun being used changes what it does. The next
    // click on the same lock therefore opens it, where the last one got message 4.
    r().item("g1_salun")->puton = true;
    click("mg/g1_r3box/lock");
    EXPECT_EQ(message(), Langs::text(5));
    EXPECT_EQ(frame("mg/g1_r3box"), 2);
    click("mg/g1_r3box/lock2");
    EXPECT_EQ(frame("mg/g1_r3box"), 3);
    clearMessage();
    // Left on frame 3 and found on frame 2: the unlocking is remembered, but not how far the box
    // was opened afterwards.
    revisit("r3box");
    EXPECT_EQ(frame("mg/g1_r3box"), 2) << "unlocked, it stands open on every visit";
    EXPECT_TRUE(shows("mg/g1_r3box/chest", "hammerhead"));
    EXPECT_EQ(message(), "");
    click("mg/g1_r3box/g1_bangtou");
    // The chest changes from "hammerhead" to "open" in the same visit, with no need to leave and
    // return.
    g.advance(300);
    EXPECT_TRUE(shows("mg/g1_r3box/chest", "open")) << "and empty once the hammerhead is taken";
    ASSERT_TRUE(g.click("mg/arrowdown"));
    scene().gotoAndStop("r3");
    EXPECT_TRUE(shows("mg/g1r3/chest", "open")) << "as the wall shows it";
}

TEST_F(Level1Puzzles, StepsCabinetAndBrickStartOverOnEveryVisit) {
    visit("r2tongs");
    click("mg/mc_r2_tongs/area2");
    EXPECT_EQ(frame("mg/mc_r2_tongs"), 1) << "no step back from the first";
    // Five clicks lead from step 1 to step 6. The two extra ones must neither go further nor wrap
    // round to the first.
    for (int i = 0; i < 7; ++i) click("mg/mc_r2_tongs/area1");
    EXPECT_EQ(frame("mg/mc_r2_tongs"), 6) << "no step past the last";
    click("mg/mc_r2_tongs/area2");
    EXPECT_EQ(frame("mg/mc_r2_tongs"), 5);
    revisit("r2tongs");
    EXPECT_EQ(frame("mg/mc_r2_tongs"), 1);

    visit("r2guib");
    click("mg/r2gui/guiHandle");
    EXPECT_EQ(frame("mg/r2gui"), 2);
    revisit("r2guib");
    EXPECT_EQ(frame("mg/r2gui"), 1);

    visit("doorin");
    // The brick has to be moved first, as the key lies behind it. On the next visit the brick is
    // back on frame 1, but the key stays taken.
    click("mg/g1rdoorin/brick/area1");
    click("mg/g1rdoorin/brick/g1_doorkey");
    g.advance(300);
    revisit("doorin");
    EXPECT_EQ(frame("mg/g1rdoorin/brick"), 1);
    click("mg/g1rdoorin/brick/area1");
    EXPECT_FALSE(shown("mg/g1rdoorin/brick/g1_doorkey")) << "taken: not there any more";
}

TEST_F(Level1Puzzles, TheDoorFootTakesBricksThenBoardsAndTheWallShowsThem) {
    give("g1_bricks");
    give("g1_wood");
    visit("r1frontdoor");
    // The boards are tried first, to show that they are refused with the same message as an empty
    // hand until the bricks are in.
    select("g1_wood");
    click("mg/g1r1doorfront/area1");
    EXPECT_EQ(message(), Langs::text(39));
    select("g1_bricks");
    click("mg/g1r1doorfront/area1");
    EXPECT_EQ(frame("mg/g1r1doorfront"), 2);
    // Empties the hand, so that the next click tests the second spot with nothing selected.
    deselectAll();
    clearMessage();
    click("mg/g1r1doorfront/area2");
    EXPECT_EQ(message(), "") << "with the bricks in, anything but the boards does nothing";
    select("g1_wood");
    click("mg/g1r1doorfront/area2");
    EXPECT_EQ(frame("mg/g1r1doorfront"), 3);
    revisit("r1frontdoor");
    EXPECT_EQ(frame("mg/g1r1doorfront"), 3);
    EXPECT_TRUE(shows("mg/g1r1doorfront/pit", "boards"));
    // The third spot leads on to the door's close-up, so the following check reads a clip of
    // another view.
    click("mg/g1r1doorfront/area3");
    EXPECT_TRUE(shows("mg/g1rdoorin/pit", "boards")) << "the door's close-up sees the same pit";
    ASSERT_TRUE(g.click("mg/arrowdown"));
    EXPECT_TRUE(shows("mg/g1r1/doorwu", "boards"));
}

TEST_F(Level1Puzzles, ClicksDuringAFlightReachNoPuzzlePart) {
    give("g1_shizi");
    r().item("g1_shizi")->puton = true;
    visit("r1stone");
    // Any item will do to start a flight. The clip is made by hand and hung into the scene, so
    // that pickUp has something on the stage to move without a puzzle being solved first.
    auto clip = g.stage->create("item_g1_arrow");
    clip->setName("g1_arrow");
    g.find("mg")->addChild(clip);
    ASSERT_TRUE(r().pickUp(*clip));
    g.advance(100);
    // Called directly because this click is meant to get lost. At 100 ms the item is still flying
    // and the dial stays at 1; at 300 ms the same click turns it to 2.
    g.click("mg/g1r1stone/scr/s1");
    EXPECT_EQ(r().scr_i1, 1);
    g.advance(200);
    click("mg/g1r1stone/scr/s1");
    EXPECT_EQ(r().scr_i1, 2);
}

TEST_F(Level1Puzzles, TheTopChestOpensWhileLookedIntoAndStaysOpenOnceItsKeyIsTaken) {
    // Three drawings of one chest. They must agree at each stage, as all of them depend on whether
    // its key has been taken.
    const std::pair<std::string, std::string> views[] = {{"r2", "mg/g1r2/gtbox"},
                                                         {"r2guitop", "mg/g1r2guitop/topbox"},
                                                         {"r2guib", "mg/r2gui/topbox"}};
    for (const auto& [view, chest] : views) {
        visit(view);
        EXPECT_TRUE(shows(chest, "closed")) << view;
    }
    // Looked into, it stands open with its key; left, it is shut again until the key is taken.
    visit("r2guitop");
    click("mg/to_guitop");
    ASSERT_EQ(g.view(), "r2guitop2");
    EXPECT_TRUE(shows("mg/R2guitop2/topbox", "open"));
    EXPECT_TRUE(shown("mg/R2guitop2/g1_key1"));
    ASSERT_TRUE(g.click("mg/arrowdown"));
    EXPECT_TRUE(shows("mg/g1r2guitop/topbox", "closed"));
    give("g1_key1");
    for (const auto& [view, chest] : views) {
        visit(view);
        EXPECT_TRUE(shows(chest, "open")) << view;
    }
}

// A spot covers the whole thing drawn there: a click anywhere on the drawing (its middle
// and near each corner of its drawn bounds) does what a click on the spot does.
TEST_F(Level1Puzzles, EveryPartOfADrawnThingTakesItsClick) {
    struct Case {
        // A row names either a clip, whose bounds are measured in the running game, or gives a
        // rectangle in stage coordinates for a part that has no fitting clip.
        std::string view, item, drawn;  // the item selected ("" none), the drawn clip
        Rect head;                      // or, where drawn is "", the drawn part's bounds
        std::function<bool(InLevel1&)> done;
        // The default does nothing, so rows that start from an untouched game can leave this field
        // out.
        std::function<void(MainGame&)> before = [](MainGame&) {};  // the state it is drawn in
    };
    // Returns a step that marks the items as both found and used. The list is captured by value
    // because the step runs long after this call has returned.
    auto use = [](std::vector<const char*> items) {
        return [items](MainGame& m) {
            for (const char* item : items) {
                m.item(item)->finds = 1;
                m.item(item)->puton = true;
            }
        };
    };
    const std::vector<Case> cases = {
        // The press's head: the screw's square head down to the hub under it.
        {"r2metal",
         "g1_handle",
         "",
         {544, 45, 92, 200},
         [](InLevel1& p) { return p.r().usedUp("g1_handle"); }},
        {"r2guib",
         "",
         "mg/r2gui/gap/stickend",
         {},
         [](InLevel1& p) { return p.g.view() == "r2guice"; }},
        // The chest and the tablet drawn on the wardrobe's top open their close-ups, closed
        // or open, also with an item in hand.
        {"r2guib",
         "g1_arrow",
         "mg/r2gui/topbox",
         {},
         [](InLevel1& p) { return p.g.view() == "r2guitop2"; }},
        {"r2guib",
         "",
         "mg/r2gui/topbox",
         {},
         [](InLevel1& p) { return p.g.view() == "r2guitop2"; },
         [](MainGame& m) { m.item("g1_key1")->finds = 1; }},
        {"r2guib",
         "g1_arrow",
         "",
         {401, 41, 169, 47},
         [](InLevel1& p) { return p.g.view() == "r2guitop"; }},
        // The wrench on the press's nut turns the screw wherever it is clicked.
        {"r2metal",
         "",
         "mg/g1r2metal/press/wrench",
         {},
         [](InLevel1& p) { return p.r().handle_click == 1; },
         use({"g1_metalpiece", "g1_handle"})},
        // The stick lying level beside the wardrobe is taken wherever it is clicked.
        {"r2guice",
         "",
         "",
         {300, 552, 500, 62},
         [](InLevel1& p) { return p.r().found("g1_stick"); }},
        // The cross goes in wherever its groove is clicked.
        {"r1stone",
         "g1_shizi",
         "mg/g1r1stone/cross",
         {},
         [](InLevel1& p) { return p.r().usedUp("g1_shizi"); }},
        // The halberd lying in its niche, and hung on the board, which it opens (the bounds
        // of the halberd itself: its picture is turned to lie level).
        {"r33jiao",
         "",
         "",
         {400, 460, 379, 218},
         [](InLevel1& p) { return p.r().found("g1_wuqi"); },
         [](MainGame& m) { m.r3j_op = 1; }},
        {"r4wb",
         "",
         "",
         {376, 195, 428, 246},
         [](InLevel1& p) { return p.frame("mg/g1r4wb") == 2; },
         use({"g1_wuqi"})},
        // Once the halberd hangs, the board swings open wherever it is clicked.
        {"r4wb",
         "",
         "mg/g1r4wb/board",
         {},
         [](InLevel1& p) { return p.frame("mg/g1r4wb") == 2; },
         use({"g1_wuqi"})},
    };
    // Each row is clicked at five points, each time in a new game, because the first click that
    // works would use up the item or change the view. Only the first pair spells out its type; the
    // others in the list take theirs from it.
    for (const Case& c : cases)
        for (auto [fx, fy] :
             {std::pair{0.5, 0.5}, {0.2, 0.15}, {0.8, 0.15}, {0.2, 0.85}, {0.8, 0.85}}) {
            InLevel1 p;
            // Must run before the visit, since a close-up is built from the state it finds on
            // entry.
            c.before(p.r());
            if (!c.item.empty()) p.give(c.item);
            p.visit(c.view);
            if (!c.item.empty()) p.select(c.item);
            Rect b = c.drawn.empty() ? c.head : p.g.find(c.drawn)->stageBounds();
            // The fractions keep the corner points inside the bounds, where a drawing seldom fills
            // the outermost edge. For the press's head, {544, 45, 92, 200}, the middle is 590,145
            // and the first corner point 562.4,75.
            Point at{b.x + b.w * fx, b.y + b.h * fy};
            // Presses a point on the stage and not a named clip, so the test also fails when
            // something else lies over the spot.
            p.g.stage->pointerDown(at);
            p.g.stage->pointerUp(at);
            EXPECT_TRUE(c.done(p)) << c.drawn << " at " << at.x << "," << at.y;
        }
}

// Each thing of the chamber shows the state that the game's state stands for.
TEST_F(Level1Puzzles, ThingsFollowTheGamesState) {
    struct Case {
        std::string wall, thing;
        std::function<void(MainGame&)> set;
        std::string state;
    };
    // Marks one item as found and used. Rows that need more than one such step capture this helper
    // and call it on the same game, then add their own change.
    auto use = [](const char* item) {
        return [item](MainGame& m) {
            m.item(item)->finds = 1;
            m.item(item)->puton = true;
        };
    };
    // Several rows come in pairs that differ in one value, to pin down what a thing depends on.
    // Setting r4g_b[6], for instance, must light b7 and leave b8 off, which also fixes the offset
    // between index and name.
    const std::vector<Case> cases = {
        {"r2", "mg/g1r2/press", [](MainGame&) {}, "empty"},
        {"r2", "mg/g1r2/press", use("g1_metalpiece"), "sheet"},
        {"r2", "mg/g1r2/press", use("g1_handle"), "wrench"},
        {"r2", "mg/g1r2/press", [](MainGame& m) { m.handle_click = 1; }, "pressed"},
        {"r2", "mg/g1r2/dun", use("g1_stick"), "broken"},
        {"r2", "mg/g1r2/shutter", use("g1_metalpiece2"), "shut"},
        {"r2", "mg/g1r2/shutter",
         [use](MainGame& m) {
             use("g1_metalpiece2")(m);
             // Taking the bricks is what opens the shutter for good; with the sheet used and the
             // bricks still outside, the row above expects it shut.
             m.item("g1_bricks")->finds = 1;
         },
         "open"},
        {"r2", "mg/g1r2/window",
         [use](MainGame& m) {
             use("g1_metalpiece2")(m);
             m.item("g1_bricks")->finds = 1;
         },
         "open"},
        {"r1", "mg/g1r1/arr1", use("g1_arrow"), "in"},
        {"r1", "mg/g1r1/scr/s3", [](MainGame&) {}, "none"},
        {"r1", "mg/g1r1/scr/s3",
         [](MainGame& m) {
             // The dials appear on the wall only once the cross is in; the row before expects
             // "none" without it. The value 4 then has to show as the state "4".
             m.item("g1_shizi")->puton = true;
             m.scr_i3 = 4;
         },
         "4"},
        {"r3", "mg/g1r3/hn1", [](MainGame& m) { m.hn_1 = 3; }, "none"},
        {"r3", "mg/g1r3/hn2", [](MainGame& m) { m.hn_2 = 3; }, "3"},
        {"r3", "mg/g1r3/a4", [](MainGame& m) { m.arr_i4 = 2; }, "2"},
        {"r3", "mg/g1r3/k4", [](MainGame& m) { m.arr_i4 = 2; }, "2"},
        {"r3", "mg/g1r3/k1",
         [](MainGame& m) {
             // The k arrows show the positions only while the cabinet is closed. With g1r3gui_op
             // set they must vanish, whatever the position is.
             m.arr_i1 = 3;
             m.g1r3gui_op = 1;
         },
         "none"},
        {"r4", "mg/g1r4/tfg", use("g1_pick"), "wrench"},
        {"r4", "mg/g1r4/tfg",
         [use](MainGame& m) {
             use("g1_pick")(m);
             // The wrench is seen in the opening until it is taken, so finding it changes the
             // state from "wrench" to "open".
             m.item("g1_handle")->finds = 1;
         },
         "open"},
        {"r4", "mg/g1r4/wq", [](MainGame&) {}, "empty"},
        {"r4", "mg/g1r4/wq", use("g1_wuqi"), "hung"},
        {"r1", "mg/g1r1/sz", [](MainGame&) {}, "empty"},
        {"r1", "mg/g1r1/sz", use("g1_shizi"), "in"},
        {"r4", "mg/g1r4/b7", [](MainGame& m) { m.r4g_b[6] = 2; }, "lit"},
        {"r4", "mg/g1r4/b8", [](MainGame& m) { m.r4g_b[6] = 2; }, "off"},
        {"r4", "mg/g1r4/ctop", [](MainGame& m) { m.g1r4gui_op = 1; }, "cross"},
        {"r4", "mg/g1r4/ctop",
         [](MainGame& m) {
             m.g1r4gui_op = 1;
             m.item("g1_shizi")->finds = 1;
         },
         "open"},
        {"r3", "mg/g1r3/gai", [](MainGame& m) { m.g1r3gui_op = 1; }, "boards"},
        {"r3", "mg/g1r3/gai",
         [](MainGame& m) {
             m.g1r3gui_op = 1;
             m.item("g1_wood")->finds = 1;
         },
         "open"},
        {"r1", "mg/g1r1/doorwu", [](MainGame&) {}, "bare"},
        {"r1", "mg/g1r1/doorwu", use("g1_bricks"), "bricks"},
        {"r1", "mg/g1r1/doorwu",
         [use](MainGame& m) {
             // The order of the two calls does not matter, as they only set flags. With both in,
             // the boards hide the bricks and decide the state.
             use("g1_bricks")(m);
             use("g1_wood")(m);
         },
         "boards"},
        {"r3", "mg/g1r3/chest", [](MainGame&) {}, "shut"},
        {"r3", "mg/g1r3/chest", use("g1_key1"), "hammerhead"},
        {"r3", "mg/g1r3/chest",
         [use](MainGame& m) {
             use("g1_key1")(m);
             m.item("g1_bangtou")->finds = 1;
         },
         "open"},
    };
    for (const Case& c : cases) {
        InLevel1 p;
        c.set(p.r());
        // Goes to a different wall first, so that the wall under test is built after the state was
        // set, even if the game already stood there.
        p.scene().gotoAndStop(c.wall == "r1" ? "r2" : "r1");
        p.scene().gotoAndStop(c.wall);
        EXPECT_TRUE(p.shows(c.thing, c.state)) << c.thing << " should show " << c.state;
    }
}

// The pressed sheet lies on the press's bed, on wall r2 as close up, until it is taken.
TEST_F(Level1Puzzles, ThePressedSheetLiesOnThePressInBothViewsUntilTaken) {
    struct Case {
        const char* when;
        // The first two are the state to set up; the last is whether the pressed sheet must be
        // visible in that state, in both views.
        bool pressed, taken, lies;
    };
    const Case cases[] = {
        {"before the press turns", false, false, false},
        {"pressed", true, false, true},
        {"taken", true, true, false},
    };
    for (const Case& c : cases) {
        InLevel1 p;
        // Both items stay used in all three rows, so the only differences are the turn of the
        // press and the taking of the sheet.
        for (const char* item : {"g1_metalpiece", "g1_handle"}) {
            p.r().item(item)->finds = 1;
            p.r().item(item)->puton = true;
        }
        p.r().handle_click = c.pressed ? 1 : 0;
        if (c.taken) p.give("g1_metalpiece2");
        p.visit("r2metal");
        EXPECT_EQ(p.shown("mg/g1r2metal/g1_metalpiece2"), c.lies) << c.when;
        p.scene().gotoAndStop("r2");
        EXPECT_EQ(p.shown("mg/g1r2/bed/g1_metalpiece2"), c.lies) << c.when;
    }
}

// The iron sheet lies on the press's bed from the moment it is placed, whatever else is
// fitted, and never before: the wrench alone leaves the bed empty.
TEST_F(Level1Puzzles, ThePressBedHoldsTheSheetOnlyOnceItIsPlaced) {
    struct Case {
        std::vector<const char*> used;
        bool sheet;
    };
    const Case cases[] = {
        {{}, false},
        {{"g1_handle"}, false},
        {{"g1_metalpiece"}, true},
        {{"g1_metalpiece", "g1_handle"}, true},
    };
    for (const Case& c : cases) {
        InLevel1 p;
        // The list is empty in the first row, which then checks the press as the game starts with
        // it.
        for (const char* item : c.used) {
            p.r().item(item)->finds = 1;
            p.r().item(item)->puton = true;
        }
        // The same pair of views for each row, close-up first; the helper visit serves for the
        // wall as well, since a wall is entered by its label too.
        for (auto [view, press] :
             {std::pair{"r2metal", "mg/g1r2metal/press"}, std::pair{"r2", "mg/g1r2/press"}}) {
            p.visit(view);
            // Looks for the sheet's picture itself and not for a state name, so it holds for
            // whichever state the press shows, with or without the wrench.
            EXPECT_EQ(p.draws(press, "items/large/g1_metalpiece"), c.sheet)
                << view << " with " << c.used.size() << " items fitted";
        }
    }
}

// The emery wheel lies at the stairs' foot: every step above sees it there until it is taken,
// and only the last step reaches it.
TEST(Level1Stairs, TheWheelIsSeenFromEveryStepAboveUntilTakenAndTakenOnlyFromTheLast) {
    for (bool taken : {false, true}) {
        InLevel1 p;
        if (taken) p.give("g1_salun");
        p.visit("r2tongs");
        // Steps 1 to 5 of 6. Each round moves one step on, so the loop ends on the last step,
        // where the wheel itself can be taken.
        for (int step = 1; step <= 5; ++step) {
            EXPECT_EQ(p.shown("mg/mc_r2_tongs/far_wheel"), !taken) << "step " << step;
            if (!taken) {
                // Clicks the middle of the distant wheel by position, to prove that it does not
                // catch the click: the stairs must step on and the wheel must stay where it is.
                Point at = p.g.find("mg/mc_r2_tongs/far_wheel")->stageBounds().center();
                p.g.stage->pointerDown(at);
                p.g.stage->pointerUp(at);
                EXPECT_EQ(p.frame("mg/mc_r2_tongs"), step + 1) << "a click there steps on";
                EXPECT_FALSE(p.r().found("g1_salun")) << "step " << step;
            } else {
                // With the wheel gone there is nothing to aim at, so the ordinary spot is used to
                // go on.
                p.click("mg/mc_r2_tongs/area1");
            }
        }
        EXPECT_EQ(p.shown("mg/mc_r2_tongs/g1_salun"), !taken);
        p.click("mg/mc_r2_tongs/area2");
        EXPECT_EQ(p.shown("mg/mc_r2_tongs/far_wheel"), !taken) << "a step back up";
    }
}

// The open window shows the bricks lying on the ledge outside, half open and open, until they
// are taken from the ledge's close-up; from then on nothing more can happen there and the
// window stands open on every visit, as the wall shows it.
TEST(Level1Window, TheOpenWindowShowsTheLedgesBricksUntilTaken) {
    for (bool taken : {false, true}) {
        InLevel1 p;
        p.give("g1_metalpiece2");
        // Marks the pressed sheet as used, so the window starts unlocked on frame 2 and not at its
        // first frame.
        p.r().item("g1_metalpiece2")->puton = true;
        if (taken) p.give("g1_bricks");
        p.visit("r2win");
        if (!taken) {
            // Only needed while the bricks are still outside: two clicks lead from frame 2 to
            // frame 4. Once they are taken the window starts on frame 4, and the loop is skipped.
            for (const char* area : {"area2", "area3"}) {
                p.click(std::string("mg/g1rtopwin/") + area);
                EXPECT_TRUE(p.shown("mg/g1rtopwin/ledge_bricks")) << "after " << area;
            }
        }
        EXPECT_EQ(p.frame("mg/g1rtopwin"), 4);
        EXPECT_EQ(p.shown("mg/g1rtopwin/ledge_bricks"), !taken);
        p.click("mg/g1rtopwin/area4");
        EXPECT_EQ(p.shown("mg/g1r2top2/g1_bricks"), !taken);
        ASSERT_TRUE(p.g.click("mg/arrowdown"));
        // With the bricks still on the ledge the window has to be opened again from frame 2; once
        // they are taken it stays on frame 4, with its shutter open.
        EXPECT_EQ(p.frame("mg/g1rtopwin"), taken ? 4 : 2) << "back from the ledge";
        EXPECT_TRUE(p.shows("mg/g1rtopwin/shutter", taken ? "open" : "shut"));
        p.scene().gotoAndStop("r2");
        EXPECT_TRUE(p.shows("mg/g1r2/shutter", taken ? "open" : "shut")) << "seen from the wall";
    }
}

// A wall shows each of these things as its close-up does, only smaller: the same symbol at one
// scale, the same in x and y, shared by every part of the object (a board whose cover is
// squashed on the wall, or a vent drawn flatter than close up, shows a different object).
TEST(Level1Views, EachObjectIsItsCloseUpAtOneScaleOnTheWall) {
    struct Part {
        // The same part in two places: onWall is its path on the wall, closeUpPath its path in the
        // view closeUp.
        std::string wall, onWall, closeUp, closeUpPath;
    };
    struct Object {
        const char* what;
        std::vector<Part> parts;
    };
    const std::vector<Object> objects = {
        {"the board with the arrow",
         {{"r1", "mg/g1r1/arr1", "r1frame", "mg/g1r1frame/arrow"},
          {"r1", "mg/g1r1/cover", "r1frame", "mg/g1r1frame/cover"},
          {"r1", "mg/g1r1/frameop", "r1frame", "mg/g1r1frame/nook"}}},
        {"the spike pit", {{"r1", "mg/g1r1/doorwu", "r1frontdoor", "mg/g1r1doorfront/pit"}}},
        {"the odd box", {{"r3", "mg/g1r3/chest", "r3box", "mg/g1_r3box/chest"}}},
        {"the vent", {{"r4", "mg/g1r4/tfg", "r4tf", "mg/mctongfenggaimv/cover"}}},
        {"the wardrobe, its tablet and its chest",
         {{"r2", "mg/g1r2/wardrobe", "r2guib", "mg/r2gui/wardrobe"},
          {"r2", "mg/g1r2/gap", "r2guib", "mg/r2gui/gap"},
          {"r2", "mg/g1r2/tablet", "r2guib", "mg/r2gui/tablet"},
          {"r2", "mg/g1r2/gtbox", "r2guib", "mg/r2gui/topbox"}}},
        {"the wardrobe's top",
         {{"r2", "mg/g1r2/wardrobe", "r2guitop", "mg/g1r2guitop/wardrobe"},
          {"r2", "mg/g1r2/tablet", "r2guitop", "mg/g1r2guitop/tablet"},
          {"r2", "mg/g1r2/gtbox", "r2guitop", "mg/g1r2guitop/topbox"}}},
        {"the button cabinet",
         {{"r4", "mg/g1r4/ctop", "r4gui", "mg/g1r4gui/nook"},
          {"r4", "mg/g1r4/b1", "r4gui", "mg/g1r4gui/btn1"},
          {"r4", "mg/g1r4/b16", "r4gui", "mg/g1r4gui/btn16"}}},
    };
    for (const Object& o : objects) {
        InLevel1 p;
        // One map per part, from the close-up's stage to the wall's. If all maps of an object are
        // equal, its parts sit together on the wall just as they do close up.
        std::vector<Matrix> maps;
        for (const Part& part : o.parts) {
            p.visit(part.closeUp);
            Matrix close = p.g.find(part.closeUpPath)->stageMatrix();
            // The detour over another wall makes sure that the wall is entered anew after the
            // close-up, before its clip is measured.
            p.scene().gotoAndStop(part.wall == "r1" ? "r2" : "r1");
            p.scene().gotoAndStop(part.wall);
            Matrix wall = p.g.find(part.onWall)->stageMatrix();
            // Undoes the close-up's placement and then applies the wall's, which cancels the
            // symbol's own coordinates. A symbol drawn at scale 2 close up and 0.5 on the wall
            // gives a map with a and d of 0.25.
            maps.push_back(wall * close.inverted());
        }
        for (const Matrix& m : maps) {
            // Equal a and d rule out squashing and mirroring along one axis; b and c near 0 rule
            // out turning and slanting.
            EXPECT_NEAR(m.a, m.d, 1e-3) << o.what << ": one scale in x and y";
            EXPECT_NEAR(m.b, 0, 1e-3) << o.what;
            EXPECT_NEAR(m.c, 0, 1e-3) << o.what;
            // The first part is the reference, so for an object with a single part the checks
            // below hold trivially and only those above say something.
            const Matrix& first = maps.front();
            EXPECT_NEAR(m.a, first.a, 1e-3) << o.what << ": every part at the same scale";
            // Equal scales alone would let a part slide out of place. The offset must match as
            // well, within 0.05 of a stage unit.
            EXPECT_NEAR(m.tx, first.tx, 0.05) << o.what << ": every part in the same place";
            EXPECT_NEAR(m.ty, first.ty, 0.05) << o.what << ": every part in the same place";
        }
    }
}
