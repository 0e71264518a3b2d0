// On a touch screen the controls take taps over areas a finger can hit: at least 44 CSS px
// square on a phone of 844 x 390 CSS px in landscape (the stage letterboxed to its height),
// never taking a tap from anything else, in every view of every chamber.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "ChamberFixture.h"
#include "EveryView.h"
#include "SceneBase.h"
#include "SolvedLevels.h"
#include "ViewWalk.h"

using namespace fc;

namespace {

constexpr double kCssPerUnit = 390.0 / 720.0;  // the phone's height holds the stage's
constexpr double kFinger = 44 / kCssPerUnit;   // 44 CSS px, in stage units
constexpr double kOffCentre = 20 / kCssPerUnit;

std::string pathOf(const Clip* c) {
    std::string p;
    for (; c && c->parent(); c = c->parent()) p = "/" + c->name() + p;
    return p;
}

Clip* clickAt(HeadlessGame& g, Point p, bool touch) {
    g.stage->setTouchScreen(touch);
    Clip* t = g.stage->clickTargetAt(p);
    g.stage->setTouchScreen(true);
    return t;
}

// The controls of a chamber's screen, by path; the scene's arrows below `scene`.
std::vector<std::string> controlsOf(const std::string& scene) {
    return {scene + "/arrowleft", scene + "/arrowright", scene + "/arrowdown", "menubtn",
            "hintbtn"};
}

bool overlap(const Rect& a, const Rect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

struct Control {
    Clip* clip;
    Rect area;
};

void expectFingerTargets(HeadlessGame& g, const std::string& scene, const std::string& where) {
    std::vector<Control> shown;
    for (const std::string& path : controlsOf(scene)) {
        Clip* c = g.find(path);
        if (!c || !c->visible() || g.stage->clickTargetAt(c->stageBounds().center()) != c) continue;
        shown.push_back({c, c->stageBounds()});
    }
    for (const Control& c : shown) {
        std::string what = where + " " + pathOf(c.clip);
        EXPECT_GE(c.area.w, kFinger) << what;
        EXPECT_GE(c.area.h, kFinger) << what;
        // Taps 20 CSS px round the middle reach it, but where a spot of the view already
        // took the click (a hotspot beside an arrow keeps its place).
        Point mid = c.area.center();
        for (int k = 0; k < 8; ++k) {
            double a = k * M_PI / 4;
            Point p{mid.x + kOffCentre * std::cos(a), mid.y + kOffCentre * std::sin(a)};
            Clip* byMouse = clickAt(g, p, false);
            Clip* expected = byMouse ? byMouse : c.clip;
            EXPECT_EQ(g.stage->clickTargetAt(p), expected)
                << what << ": a tap at " << p.x << "," << p.y << " reaches "
                << pathOf(g.stage->clickTargetAt(p));
        }
        // The area takes no tap that a click with a mouse gives to another clip.
        for (double x = c.area.x + 0.5; x < c.area.x + c.area.w; x += 2)
            for (double y = c.area.y + 0.5; y < c.area.y + c.area.h; y += 2) {
                Clip* byMouse = clickAt(g, {x, y}, false);
                Clip* byTouch = g.stage->clickTargetAt({x, y});
                if (byMouse && byTouch != byMouse)
                    ADD_FAILURE() << what << " takes " << x << "," << y << " from "
                                  << pathOf(byMouse);
            }
        for (const Control& other : shown) {
            if (other.clip != c.clip) {
                EXPECT_FALSE(overlap(c.area, other.area))
                    << what << " overlaps " << pathOf(other.clip);
            }
        }
    }
}

}  // namespace

TEST(TouchTargets, EveryControlTakesFingerSizedTapsInEveryViewOfEveryChamber) {
    HeadlessGame g(ViewWalk::allChambersOpen());
    g.stage->setTouchScreen(true);
    EveryView{[&](const std::string& where) {
        expectFingerTargets(g, g.scene(), where);
        return true;
    }}.walk(g);
}

// The popup's text is at least 14 CSS px on the phone when the screen is touched, and the
// popup stays where it stood: clear of the menu and hint buttons, above the down arrow.
TEST(TouchTargets, ThePopupsTextIsLargeEnoughToReadOnAPhone) {
    InChamber c(1);
    c.g.frames(61);
    struct Case {
        bool touch;
        Point clickedAt;  // where the click before the message was
        double minTextPx;
    };
    const Case cases[] = {{true, {600, 400}, 14},
                          {true, {600, 100}, 14},
                          {false, {600, 400}, 11.9},
                          {false, {600, 100}, 11.9}};
    for (const Case& k : cases) {
        std::string what = std::string(k.touch ? "touch" : "mouse") + " after a click at y " +
                           std::to_string(int(k.clickedAt.y));
        c.g.stage->setTouchScreen(k.touch);
        c.g.stage->pointerDown(k.clickedAt);
        c.g.stage->pointerUp(k.clickedAt);
        c.g.stage->runEvent([&] { c.r().showmsg("A message"); });
        c.g.frames(10);
        Clip* field = c.g.find("msgmc/msg/msgtxt");
        Rect box = c.g.find("msgmc/msg")->stageBounds();
        double scale = field->stageBounds().h / field->textStyle().h;
        EXPECT_GE(field->textStyle().size * scale * kCssPerUnit, k.minTextPx) << what;
        EXPECT_NEAR(box.center().x, 590, 0.01) << what << ": the middle of the view";
        for (const char* control : {"menubtn", "hintbtn", "mg/arrowdown"})
            EXPECT_FALSE(overlap(box, c.g.find(control)->stageBounds()))
                << what << " covers " << control;
    }
}
