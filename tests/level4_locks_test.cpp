// The locks of chamber IV: the three coupled dials, the joystick's five moves, the four-wheel
// code and the sixteen tiles, with their timed checks and what each forgets on leaving.
#include <gtest/gtest.h>

#include <cmath>

#include "Level4Fixture.h"

using namespace fc;

namespace {

// Drives four locks through clicks and a clock the test moves itself, then compares stored fields,
// shown clips and messages. The helpers share the fixture's one game, so the right view must be
// open before its clips are tapped or read, and a handle must be fitted before its lock responds.
// Dials, joystick and tiles are judged only after the clock advances, while the wheels open on the
// click itself. Tests that try several solutions build a new InLevel4 for each, so no solved state
// carries over. Revisits separate what a lock keeps from what it resets.
struct Level4Locks : InLevel4, ::testing::Test {
    // Installs the knob in the cabinet's top.
    void knobIn() {
        give("g4_handle");
        visit("r2-guitop");
        use("g4_handle", "mg4/g4_r2guitop/area1");
    }
    // Clicks a dial and waits out its turn.
    void turn(int dial) {
        tap("g4_r2guitop/q" + std::to_string(dial));
        // One millisecond past the half-second turn, so the input block has lifted and the next
        // dial click counts.
        g.advance(501);
    }
    // Stored values in dial order, so dial d is at index d - 1. They can reach 270, unlike the
    // angle that shownAngle reads from the clip.
    std::vector<double> fields() { return {r().g4_y1, r().g4_y2, r().g4_y3}; }
    double shownAngle(int dial) {
        return g.find("mg4/g4_r2guitop/q" + std::to_string(dial))->rotation();
    }
    // The joystick installed in the owl and its close-up open.
    void joystickIn() {
        give("g4_yhandle");
        visit("r2-chick");
        use("g4_yhandle", "mg4/g4_r2chick/hole");
    }
    void moves(const std::string& digits) {
        // Taps follow one another with no wait here; callers advance the clock after the last
        // digit, so the check sees the whole sequence.
        for (char d : digits) tap("g4_r2chick/area" + std::string(1, d));
    }
    void setCode(int a, int b, int c, int d) {
        // Fixes the code for the test. Callers do this before touching a wheel, so the click that
        // completes it is known.
        r().g4guict_p1 = a, r().g4guict_p2 = b, r().g4guict_p3 = c, r().g4guict_p4 = d;
    }
    std::string wheels() {
        std::string s;
        // Reads the text on each wheel, first to last, so "1110" means the fourth is still
        // untouched. The close-up must be open for these clips to be found.
        for (int w = 1; w <= 4; ++w)
            s += g.find("mg4/g4_r3ct/box/p" + std::to_string(w) + "/t")->text();
        return s;
    }
    int tile(int t) { return frame("g4_r3taitop/b" + std::to_string(t)); }
    std::string tiles() {
        std::string s;
        // Each tile is on frame 1 or 2, so the string has one character per tile and tile t sits
        // at index t - 1.
        for (int t = 1; t <= 16; ++t) s += std::to_string(tile(t));
        return s;
    }
};

}  // namespace

TEST_F(Level4Locks, WithoutTheKnobTheOuterDialsDoNothingAndTheMiddleOneIsHidden) {
    visit("r2-guitop");
    EXPECT_FALSE(shown("g4_r2guitop/q2"));
    tap("g4_r2guitop/q1");
    tap("g4_r2guitop/q3");
    // A turn blocks input, so unblocked input right after the taps shows that no turn began.
    EXPECT_FALSE(g.stage->inputBlocked());
    EXPECT_EQ(fields(), (std::vector<double>{0, 180, 180}));
}

TEST_F(Level4Locks, EachDialTurnsItsNeighboursAndTheFieldsKeepTheShownAngle) {
    knobIn();
    struct Step {
        int dial;
        std::vector<double> after;
    };
    // From 0, 180, 180: a field is the dial's shown angle (within -180..180) plus its change.
    for (const Step& s : std::vector<Step>{
             {1, {90, 270, 90}}, {3, {0, 0, 180}}, {2, {90, 90, 180}}, {3, {0, 180, 270}}}) {
        // Dial 1 changes the three fields by +90, +90, -90, dial 2 by +90, +90, 0 and dial 3 by
        // -90, +90, +90. In the second step dial 2 holds 270 but shows -90, so adding 90 stores 0
        // and not 360.
        turn(s.dial);
        EXPECT_EQ(fields(), s.after) << "after q" << s.dial;
    }
    EXPECT_DOUBLE_EQ(shownAngle(3), -90) << "270 is shown reduced by 360";
    revisit("r2-guitop");
    for (int d = 1; d <= 3; ++d) {
        // Brings a stored field into the range of a shown angle: 270 becomes -90. A half turn can
        // come out with either sign, so -180 is compared as 180.
        double want = std::remainder(fields()[d - 1], 360.0);
        EXPECT_DOUBLE_EQ(shownAngle(d), want == -180 ? 180 : want) << "q" << d << " kept";
    }
}

TEST_F(Level4Locks, ATurnHoldsEveryClickForHalfASecond) {
    knobIn();
    tap("g4_r2guitop/q2");
    g.advance(250);
    EXPECT_TRUE(g.stage->inputBlocked());
    // Both clicks fall in mid-turn and must be lost, not queued: dial 1 would change the fields,
    // and the arrow would leave the view.
    g.click("mg4/g4_r2guitop/q1");
    g.click("mg4/arrowdown");
    EXPECT_EQ(fields(), (std::vector<double>{90, 270, 180}));
    EXPECT_EQ(g.view(), "r2-guitop");
    // Brings the total to 501 ms, just past the end of the turn.
    g.advance(251);
    EXPECT_FALSE(g.stage->inputBlocked());
    EXPECT_DOUBLE_EQ(shownAngle(2), -90);
}

TEST_F(Level4Locks, BothDialCountsOpenTheTopWithOneMessageWithinHalfASecond) {
    // Clicks per dial are 1, 2, 3 in the first order and 3, 2, 1 in the second. Both bring every
    // dial to a multiple of 360: in the first, dial 1 gets 90 + 180 - 270 = 0, dial 2 gets 180 +
    // 540 = 720 and dial 3 gets 180 - 90 + 270 = 360.
    for (std::vector<int> order : {std::vector<int>{1, 2, 2, 3, 3, 3}, {3, 2, 1, 1, 2, 1}}) {
        InLevel4 p;
        p.give("g4_handle");
        p.visit("r2-guitop");
        p.use("g4_handle", "mg4/g4_r2guitop/area1");
        for (size_t i = 0; i < order.size(); ++i) {
            p.tap("g4_r2guitop/q" + std::to_string(order[i]));
            // No wait follows the last click, so the lock can be seen still closed before the
            // final half second runs.
            if (i + 1 < order.size()) p.g.advance(501);
        }
        EXPECT_EQ(p.r().g4_r2guiop, 0);
        p.g.advance(500);
        EXPECT_EQ(p.r().g4_r2guiop, 1);
        EXPECT_EQ(p.message(), Langs::text(137));
        EXPECT_EQ(p.frame("g4_r2guitop"), 2);
        p.clearMessage();
        // Time for a repeated check to show itself; the message was cleared first, so a second one
        // would be noticed.
        p.g.advance(2000);
        EXPECT_EQ(p.message(), "") << "shown once";
        EXPECT_FALSE(p.g.stage->inputBlocked());
        p.tap("g4_r2guitop/q2");  // solved: dials are dead
        EXPECT_FALSE(p.g.stage->inputBlocked());
        p.revisit("r2-guitop");
        EXPECT_EQ(p.frame("g4_r2guitop"), 2);
        EXPECT_EQ(p.message(), "");
        p.take("g4_r2guitop/g4_pick");
        EXPECT_EQ(p.message(), Langs::text(135));
        p.revisit("r2-guitop");
        EXPECT_FALSE(p.shown("g4_r2guitop/g4_pick"));
        p.down();
        EXPECT_EQ(p.state("g4_r2gui/knob"), "knob") << "the knob seen from the cabinet";
        p.down();
        EXPECT_EQ(p.state("g4_r2/knob"), "knob") << "and from the room";
    }
}

TEST_F(Level4Locks, TheJoystickOpensOnTheLastFiveMovesAsTheyStandAtTheCheck) {
    struct Case {
        std::string moves;
        bool opens;
    };
    // Only the last five moves count, and they must be 32341. An extra move in front does no harm,
    // but 323414 fails although it passes through the right sequence, because its last five are
    // 23414 when the check runs.
    for (const Case& c : std::vector<Case>{{"32341", true},
                                           {"132341", true},
                                           {"3234", false},
                                           {"32342", false},
                                           {"323414", false},
                                           {"14233232341", true}}) {
        InLevel4 p;
        p.give("g4_yhandle");
        p.visit("r2-chick");
        EXPECT_FALSE(p.shown("g4_r2chick/area1")) << "no moves before the handle";
        p.use("g4_yhandle", "mg4/g4_r2chick/hole");
        EXPECT_FALSE(p.shown("g4_r2chick/hole"));
        for (char d : c.moves) p.tap("g4_r2chick/area" + std::string(1, d));
        EXPECT_FALSE(p.shown("g4_r2chick/ct"));
        p.g.advance(800);
        EXPECT_EQ(p.shown("g4_r2chick/ct"), c.opens) << c.moves;
        EXPECT_EQ(p.message(), c.opens ? Langs::text(137) : Langs::text(141)) << c.moves;
    }
}

TEST_F(Level4Locks, TheJoystickMovesItsStickAndForgetsEverythingButTheHandleOnLeaving) {
    joystickIn();
    const char* labels[4] = {"left", "up", "right", "down"};
    for (int d = 1; d <= 4; ++d) {
        tap("g4_r2chick/area" + std::to_string(d));
        EXPECT_EQ(g.find("mg4/g4_r2chick/owlstick/stick")->currentLabel(), labels[d - 1]);
        g.frames(14);  // tilted, held a moment, back
        EXPECT_FALSE(g.find("mg4/g4_r2chick/owlstick/stick")->playing()) << "back at rest";
    }
    moves("32341");
    g.advance(800);
    take("g4_r2chick/ct/g4_metalstick");
    EXPECT_EQ(message(), Langs::text(142));
    revisit("r2-chick");
    EXPECT_FALSE(shown("g4_r2chick/ct"));
    EXPECT_EQ(state("g4_r2chick/owlstick"), "stick");
    EXPECT_FALSE(shown("g4_r2chick/hole"));
    moves("2341");  // the moves of the last visit do not count
    g.advance(800);
    EXPECT_FALSE(shown("g4_r2chick/ct"));
    // The compartment closed on leaving, so the full sequence is needed again; it opens, but the
    // item already taken does not come back.
    moves("32341");
    g.advance(800);
    EXPECT_TRUE(shown("g4_r2chick/ct"));
    EXPECT_FALSE(shown("g4_r2chick/ct/g4_metalstick")) << "opens empty once taken";
    down();
    EXPECT_EQ(state("owlstick"), "stick");
}

TEST_F(Level4Locks, TheWheelsStartAtZeroRunOneToNineAndOpenSilentlyOnTheCode) {
    setCode(1, 1, 1, 9);
    visit("r3-ct");
    EXPECT_EQ(wheels(), "0000");
    for (int w = 1; w <= 3; ++w) tap("g4_r3ct/box/p" + std::to_string(w));
    EXPECT_EQ(wheels(), "1110");
    revisit("r3-ct");
    EXPECT_EQ(wheels(), "1110") << "kept between visits";
    // Eight clicks take the fourth wheel from 0 to 8, one short of the code, so the next click
    // alone must open the lock.
    for (int i = 0; i < 8; ++i) tap("g4_r3ct/box/p4");
    EXPECT_EQ(wheels(), "1118");
    EXPECT_EQ(frame("g4_r3ct"), 1);
    // Empties the message first, so the later check for silence concerns the opening click only.
    clearMessage();
    tap("g4_r3ct/box/p4");
    EXPECT_EQ(frame("g4_r3ct"), 2);
    EXPECT_EQ(r().g4_r3ctop, 1);
    EXPECT_EQ(message(), "") << "no message";
    g.click("mg4/g4_r3ct/box/p1");
    EXPECT_EQ(wheels(), "1119") << "the open lock's wheels are dead";
    EXPECT_DOUBLE_EQ(g.find("mg4/g4_r3ct/box/p1")->alpha(), 0.3);
    take("g4_r3ct/g4_cube");
    EXPECT_EQ(message(), Langs::text(121));
    revisit("r3-ct");
    EXPECT_EQ(frame("g4_r3ct"), 2);
    EXPECT_FALSE(shown("g4_r3ct/g4_cube"));
}

TEST_F(Level4Locks, AWheelWrapsFromNineToOneAndNeverShowsZeroAgain) {
    // The other three wheels stay at 0, so this code is never met and the first wheel keeps
    // turning past 5.
    setCode(5, 5, 5, 5);
    visit("r3-ct");
    std::string seen;
    for (int i = 0; i < 11; ++i) {
        tap("g4_r3ct/box/p1");
        seen += wheels().substr(0, 1);
    }
    EXPECT_EQ(seen, "12345678912");
}

TEST_F(Level4Locks, EachTileTurnsItselfAndItsNeighboursWithoutWrapping) {
    struct Case {
        int tile;
        std::string after;
    };
    visit("r3-taitop");
    for (const Case& c : std::vector<Case>{
             {1, "2211211111111111"}, {6, "1211222112111111"}, {16, "1111111111121122"}}) {
        // Tiles run row by row in a four by four grid. Tile 6 turns 2, 5, 6, 7 and 10; corner tile
        // 1 turns only 1, 2 and 5, and tile 16 only 12, 15 and 16, with nothing carried to the
        // opposite edge.
        tap("g4_r3taitop/b" + std::to_string(c.tile));
        EXPECT_EQ(tiles(), c.after) << "b" << c.tile;
        tap("g4_r3taitop/b" + std::to_string(c.tile));
        EXPECT_EQ(tiles(), std::string(16, '1')) << "a second click undoes it";
    }
}

TEST_F(Level4Locks, EveryTileAndTheChestButtonTakeClicksOverAllTheyDraw) {
    std::vector<std::pair<std::string, std::string>> spots = {{"r2-taninner", "g4_r2tanin/btn"}};
    for (int t = 1; t <= 16; ++t)
        spots.push_back({"r3-taitop", "g4_r3taitop/b" + std::to_string(t)});
    for (auto& [view, path] : spots) {
        // The sixteen tiles share one view, so it is opened once and not again for each tile.
        if (g.view() != view) visit(view);
        Clip* spot = g.find("mg4/" + path);
        Rect b = spot->stageBounds();
        // Samples the middle and four points 4 units inside the corners of the bounds; another
        // clip lying over any of them would be returned instead and fail the check.
        for (Point p : {Point{b.x + 4, b.y + 4}, Point{b.x + b.w - 4, b.y + 4},
                        Point{b.x + b.w / 2, b.y + b.h / 2}, Point{b.x + 4, b.y + b.h - 4},
                        Point{b.x + b.w - 4, b.y + b.h - 4}})
            EXPECT_EQ(g.stage->clickTargetAt(p), spot) << path << " at " << p.x << "," << p.y;
    }
}

TEST_F(Level4Locks, BothFourClickSolutionsOpenTheCompartmentWithinHalfASecond) {
    // Each set turns all sixteen tiles exactly once, leaving them on frame 2. In the first, 3
    // covers 2, 3, 4, 7; 5 covers 1, 5, 6, 9; 12 covers 8, 11, 12, 16; and 14 covers 10, 13, 14,
    // 15.
    for (std::vector<int> set : {std::vector<int>{3, 5, 12, 14}, {2, 8, 9, 15}}) {
        InLevel4 p;
        p.visit("r3-taitop");
        for (int t : set) p.tap("g4_r3taitop/b" + std::to_string(t));
        EXPECT_EQ(p.frame("g4_r3taitop/ct"), 1);
        p.g.advance(500);
        EXPECT_EQ(p.frame("g4_r3taitop/ct"), 2);
        EXPECT_EQ(p.message(), Langs::text(137));
        // Solved: tiles still turn, the compartment stays open, nothing more is said.
        p.clearMessage();
        p.tap("g4_r3taitop/b1");
        p.g.advance(1000);
        // Tile 1 was on frame 2 from the solution, so frame 1 shows that it still turns.
        EXPECT_EQ(p.frame("g4_r3taitop/b1"), 1);
        EXPECT_EQ(p.frame("g4_r3taitop/ct"), 2);
        EXPECT_EQ(p.message(), "");
    }
}

TEST_F(Level4Locks, LeavingTheGridBeforeTakingTheKeyResetsItAndHidesTheKeyAgain) {
    visit("r3-taitop");
    for (int t : {3, 5, 12, 14}) tap("g4_r3taitop/b" + std::to_string(t));
    g.advance(500);
    // Stops here if the compartment did not open, since finding it closed later would then prove
    // nothing about the reset.
    ASSERT_EQ(frame("g4_r3taitop/ct"), 2);
    sceneClip().puzzleJump("r3-gui");
    visit("r3-taitop");
    EXPECT_EQ(tiles(), std::string(16, '1'));
    EXPECT_EQ(frame("g4_r3taitop/ct"), 1);
    EXPECT_FALSE(clickable("g4_r3taitop/ct/g4_doorkey"));
    // The other solution works from the reset grid, which shows that the lock can be solved anew
    // and the key still taken.
    for (int t : {2, 8, 9, 15}) tap("g4_r3taitop/b" + std::to_string(t));
    g.advance(500);
    take("g4_r3taitop/ct/g4_doorkey");
    EXPECT_EQ(message(), Langs::text(146));
}
