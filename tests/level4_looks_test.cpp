// What chamber IV draws against what it takes: the drawn parts of a press or a bolt take its
// click, the way back stays clear, the walls show the cabinet's dials and the wall safe as the
// close-ups left them, the owl's stick leans toward the arrow pressed.
#include <gtest/gtest.h>

#include <cmath>

#include "Level4Fixture.h"
#include "SolvedLevels.h"

using namespace fc;

namespace {
struct Level4Looks : InLevel4, ::testing::Test {};
}  // namespace

TEST_F(Level4Looks, EveryDrawnPartOfAPressOrOfTheBoltTakesItsClick) {
    struct Case {
        std::string view, clip, item, spot;
        std::vector<Point> drawn;  // the handle, the clasp, the star pin and its glint, ...
        int playsTo;               // the frame the press or the blow ends on
    };
    for (const Case& c : std::vector<Case>{
             {"r4-wallbox", "g4_r4wallbox", "g4_cube", "area2", {{832, 518}, {780, 485}}, 10},
             {"r4-box", "g4_r4box", "g4_stars", "area2", {{590, 450}, {520, 395}}, 10},
             {"r1-floor",
              "g4_r1floor",
              "g4_mallet",
              "area1",
              {{590, 190}, {590, 112}, {700, 220}, {590, 380}},
              20},
         }) {
        InLevel4 p;
        p.give(c.item);
        p.visit(c.view);
        if (c.spot == "area2") p.use(c.item, "mg4/" + c.clip + "/area1");
        Clip* spot = p.g.find("mg4/" + c.clip + "/" + c.spot);
        for (Point at : c.drawn)
            EXPECT_EQ(p.g.stage->clickTargetAt(at), spot)
                << c.view << " at " << at.x << "," << at.y;
        if (c.spot == "area1") p.select(c.item);
        Point first = c.drawn.front();
        p.g.stage->pointerDown(first);
        p.g.stage->pointerUp(first);
        p.g.frames(24);
        EXPECT_EQ(p.frame(c.clip), c.playsTo) << c.view;
        if (c.spot == "area1") {
            EXPECT_EQ(p.message(), Langs::text(131));
        }
    }
}

TEST_F(Level4Looks, NothingButTheArrowTakesAClickUnderTheWayBack) {
    Clip* arrow = g.find("mg4/arrowdown");
    for (bool solved : {false, true}) {
        if (solved) solveLevel(r(), 4);
        for (auto& [label, frame] : sceneClip().symbol()->labels) {
            if (label.size() == 2) continue;  // the walls have no way back
            visit(label);
            for (double x = 552; x <= 628; x += 8)
                for (double y = 650; y <= 710; y += 6) {
                    Clip* hit = g.stage->clickTargetAt({x, y});
                    EXPECT_TRUE(hit == nullptr || hit == arrow)
                        << label << (solved ? " solved" : "") << " at " << x << "," << y;
                }
            down();
            if (::testing::Test::HasFailure()) return;
        }
    }
}

TEST_F(Level4Looks, TheWallAndTheCabinetShowEachDialAtTheAngleItWasLeftAt) {
    give("g4_handle");
    visit("r2-guitop");
    use("g4_handle", "mg4/g4_r2guitop/area1");
    tap("g4_r2guitop/q1");  // q1 +90, q2 +90, q3 -90
    g.advance(600);
    std::vector<double> shown;
    for (const char* q : {"q1", "q2", "q3"})
        shown.push_back(g.find(std::string("mg4/g4_r2guitop/") + q)->rotation());
    ASSERT_EQ(shown, (std::vector<double>{90, -90, 90}));
    down();
    ASSERT_EQ(g.view(), "r2-gui");
    for (auto& [view, middle] : std::vector<std::pair<std::string, std::string>>{
             {"g4_r2gui", "knob/d/n"}, {"g4_r2", "knob/d/n"}}) {
        if (view == "g4_r2") down();
        std::vector<double> needles;
        for (const std::string& n : {std::string("d1/n"), middle, std::string("d3/n")})
            needles.push_back(g.find("mg4/" + view + "/" + n)->rotation());
        EXPECT_EQ(needles, shown) << view;
    }
}

// The knob fitted in the cabinet's top turns about its own middle: at every angle its face is
// drawn round the dial's axis, and its side under the face does not move.
TEST_F(Level4Looks, TheFittedKnobTurnsAboutItsFacesMiddle) {
    give("g4_handle");
    visit("r2-guitop");
    use("g4_handle", "mg4/g4_r2guitop/area1");
    Clip* knob = g.find("mg4/g4_r2guitop/q2");
    Clip* side = g.find("mg4/g4_r2guitop/q2base");
    ASSERT_TRUE(knob && side && knob->visible() && side->visible());
    const Point axis{knob->x(), knob->y()};
    const Rect sideAtRest = side->stageBounds();
    for (int turns = 0; turns < 4; ++turns) {
        tap("g4_r2guitop/q2");
        g.advance(600);
        Rect face = knob->stageBounds();
        EXPECT_NEAR(face.x + face.w / 2, axis.x, 0.5) << turns + 1 << " quarter turns";
        EXPECT_NEAR(face.y + face.h / 2, axis.y, 0.5) << turns + 1 << " quarter turns";
        Rect s = side->stageBounds();
        EXPECT_EQ(s.x, sideAtRest.x);
        EXPECT_EQ(s.y, sideAtRest.y);
    }
}

// Each arrow of the owl's lock tilts the stick toward it, holds it there a moment and lets it
// come back; at rest and tilted, the stick's ball stays clear of the four arrows.
TEST_F(Level4Looks, EachArrowTiltsTheOwlsStickTowardItForAMomentClearOfTheArrows) {
    give("g4_yhandle");
    r().item("g4_yhandle")->puton = true;
    visit("r2-chick");
    Clip* joystick = g.find("mg4/g4_r2chick/owlstick/stick");
    ASSERT_TRUE(joystick && !joystick->children().empty());
    // The ball's middle and radius in the handle's own picture, and the radius of an arrow's
    // round pad as drawn.
    const Point ballMiddle{266.5, 102.1};
    const double ballRadiusInPicture = 66.6, padRadius = 37.5;
    auto handle = [&] { return joystick->children().front()->children().front()->stageMatrix(); };
    auto ball = [&] { return handle().apply(ballMiddle); };
    auto expectClearOfTheArrows = [&](const std::string& when) {
        Point b = ball();
        Matrix m = handle();
        double ballRadius = ballRadiusInPicture * std::hypot(m.a, m.b);
        for (int pad = 1; pad <= 4; ++pad) {
            Rect p = g.find("mg4/g4_r2chick/area" + std::to_string(pad))->stageBounds();
            EXPECT_GT(std::hypot(b.x - (p.x + p.w / 2), b.y - (p.y + p.h / 2)),
                      padRadius + ballRadius)
                << "the ball under arrow " << pad << ", " << when;
        }
    };
    expectClearOfTheArrows("at rest");
    const Point rest = ball();
    struct Case {
        const char* arrow;
        double dx, dy;  // the way it points
    };
    for (const Case& c :
         std::vector<Case>{{"area1", -1, 0}, {"area2", 0, -1}, {"area3", 1, 0}, {"area4", 0, 1}}) {
        tap(std::string("g4_r2chick/") + c.arrow);
        for (int frames : {3, 5}) {  // tilted, then still held
            g.frames(frames);
            Point b = ball();
            EXPECT_GT((b.x - rest.x) * c.dx + (b.y - rest.y) * c.dy, 8)
                << c.arrow << ": the ball toward the arrow, " << frames << " frames on";
            expectClearOfTheArrows(std::string(c.arrow) + " pressed");
        }
        g.frames(10);
        EXPECT_NEAR(ball().x, rest.x, 0.01) << c.arrow << ": back at rest";
        EXPECT_NEAR(ball().y, rest.y, 0.01) << c.arrow << ": back at rest";
    }
}

// A wall's hotspot takes the clicks on all it stands for: the desk's on the dome standing on
// it and on its empty groove as well as on the desk itself.
TEST_F(Level4Looks, AWallsHotspotCoversWhatStandsOnTheThingItOpens) {
    struct Case {
        const char* what;
        const char* usedUp;  // "" for nothing
        const char* wall;
        const char* hotspot;
        std::vector<Point> drawn;
    };
    for (const Case& c : std::vector<Case>{
             {"the desk's empty groove", "", "r3", "r3xdesk", {{590, 450}, {560, 470}, {620, 470}}},
             {"the dome on the desk",
              "g4_halfy",
              "r3",
              "r3xdesk",
              {{590, 445}, {560, 465}, {620, 465}}},
         }) {
        InLevel4 p;
        if (*c.usedUp) {
            p.give(c.usedUp);
            p.r().consume_item(c.usedUp);
        }
        p.visit(c.wall);
        Clip* hotspot = p.g.find(std::string("mg4/") + c.hotspot);
        ASSERT_NE(hotspot, nullptr) << c.hotspot;
        for (Point at : c.drawn)
            EXPECT_EQ(p.g.stage->clickTargetAt(at), hotspot)
                << c.what << " at " << at.x << "," << at.y;
    }
}
