// On a touch screen the controls take taps over areas a finger can hit: at least 44 CSS px
// square on a phone of 844 x 390 CSS px in landscape (the stage letterboxed to its height),
// never taking a tap from anything else, in every view of every chamber. The bar's slots come
// in pages there; with a mouse the bar and its buttons stay as they are.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "ChamberFixture.h"
#include "EveryView.h"
#include "GameVars.h"
#include "ItemCatalogue.h"
#include "ItemsBar.h"
#include "LinkSettings.h"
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

// What a click with a mouse would reach at `p`, with the screen laid out as it is.
Clip* byMouseAt(HeadlessGame& g, Point p) {
    g.stage->setTouchScreen(false);
    Clip* t = g.stage->clickTargetAt(p);
    g.stage->setTouchScreen(true);
    return t;
}

bool overlap(const Rect& a, const Rect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

// Eight points `r` away from `mid`.
std::vector<Point> around(Point mid, double r) {
    std::vector<Point> out;
    for (int k = 0; k < 8; ++k)
        out.push_back({mid.x + r * std::cos(k * M_PI / 4), mid.y + r * std::sin(k * M_PI / 4)});
    return out;
}

// The first `n` items of a chamber, as the catalogue lists them.
std::vector<std::string> itemsOf(int level, size_t n) {
    std::vector<std::string> out;
    std::string prefix = "g" + std::to_string(level) + "_";
    for (auto& i : kItemCatalogue)
        if (out.size() < n && i.name.substr(0, prefix.size()) == prefix) out.emplace_back(i.name);
    return out;
}

struct Control {
    Clip* clip;
    Rect area;
};

// The controls that a tap on their middle reaches: the arrows, the menu and hint buttons,
// the viewer's close button, the menu's links, and the side panel's: the items in their
// slots, the zoom button, the page button and the button that shows what can be clicked.
std::vector<Control> controlsShown(HeadlessGame& g) {
    std::vector<std::string> paths = {
        "menubtn",       "hintbtn",         "viewmc/closebtn",  "menumc/logourl",
        "menumc/wklink", "itemsbar/zoomin", "itemsbar/pagebtn", "clickmarks/marksbtn"};
    if (std::string scene = g.scene(); !scene.empty())
        for (const char* arrow : {"/arrowleft", "/arrowright", "/arrowdown"})
            paths.push_back(scene + arrow);
    for (auto& i : kItemCatalogue) paths.push_back("itemsbar/" + std::string(i.name));
    std::vector<Control> shown;
    for (const std::string& path : paths) {
        Clip* c = g.find(path);
        if (!c || !c->visible() || g.stage->clickTargetAt(c->stageBounds().center()) != c) continue;
        shown.push_back({c, c->stageBounds()});
    }
    return shown;
}

// Every control shown is finger sized, takes taps 20 CSS px off its middle, takes no tap
// that a mouse click gives to another clip, and lies apart from the others; a tap between
// two controls, outside both, reaches what a mouse click there reaches. No spot of the view
// keeps a tap near a control.
void expectFingerTargets(HeadlessGame& g, const std::string& where) {
    std::vector<Control> shown = controlsShown(g);
    for (const Control& c : shown) {
        std::string what = where + " " + pathOf(c.clip);
        EXPECT_GE(c.area.w, kFinger) << what;
        EXPECT_GE(c.area.h, kFinger) << what;
        for (Point p : around(c.area.center(), kOffCentre)) {
            EXPECT_EQ(g.stage->clickTargetAt(p), c.clip)
                << what << ": a tap at " << p.x << "," << p.y << " reaches "
                << pathOf(g.stage->clickTargetAt(p));
        }
        for (double x = c.area.x + 0.5; x < c.area.x + c.area.w; x += 2)
            for (double y = c.area.y + 0.5; y < c.area.y + c.area.h; y += 2) {
                Clip* mouse = byMouseAt(g, {x, y});
                if (mouse && g.stage->clickTargetAt({x, y}) != mouse)
                    ADD_FAILURE() << what << " takes " << x << "," << y << " from "
                                  << pathOf(mouse);
            }
        for (const Control& other : shown) {
            if (other.clip == c.clip) continue;
            EXPECT_FALSE(overlap(c.area, other.area)) << what << " overlaps " << pathOf(other.clip);
            Point a = c.area.center(), b = other.area.center();
            Point between{(a.x + b.x) / 2, (a.y + b.y) / 2};
            auto nearArea = [&](const Control& k) {  // on an edge, rounding decides
                Rect r{k.area.x - 0.5, k.area.y - 0.5, k.area.w + 1, k.area.h + 1};
                return r.contains(between);
            };
            if (std::none_of(shown.begin(), shown.end(), nearArea)) {
                EXPECT_EQ(g.stage->clickTargetAt(between), byMouseAt(g, between))
                    << what << " and " << pathOf(other.clip) << " at " << between.x << ","
                    << between.y;
            }
        }
    }
}

Rect boundsOf(HeadlessGame& g, const std::string& path) {
    Clip* c = g.find(path);
    return c ? c->stageBounds() : Rect{};
}

}  // namespace

// With six items of another chamber in the bar (the views stay as they are) and one of them
// selected, so that the second page, the zoom button and the slots are all there.
TEST(TouchTargets, EveryControlTakesFingerSizedTapsInEveryViewOfEveryChamber) {
    HeadlessGame g(ViewWalk::allChambersOpen());
    g.touchScreen(true);
    std::vector<std::string> held;
    EveryView walk{[&](const std::string& where) {
        expectFingerTargets(g, where);
        return true;
    }};
    walk.entered = [&] {
        int level = g.root().curlevel;
        held = itemsOf(level % 4 + 1, 6);
        for (const std::string& name : held) g.give(name);
        EXPECT_TRUE(g.click("itemsbar/" + held[1]));
    };
    walk.leaving = [&] {
        for (const std::string& name : held) {
            ItemMc* it = g.root().item(name);
            it->finds = 0;
            it->itembar_i = 0;
            g.root().itemsbar()->unseat(*it);
        }
    };
    walk.walk(g);
}

// Twelve items in pages of five: each page shows its own slots' items over cells a finger
// can hit, the page button goes round the pages, and its dots say which page is shown and
// which hold items.
TEST(TouchTargets, OnATouchScreenTheSlotsComeInPagesOfFiveThatTheButtonTurns) {
    InChamber c(1);
    c.g.touchScreen(true);
    std::vector<std::string> twelve = itemsOf(1, 12);
    for (const std::string& name : twelve) c.give(name);
    ItemsBar& bar = *c.r().itemsbar();
    struct Case {
        int firstSlot, lastSlot;  // the slots the page shows
    };
    const Case pages[] = {{1, 5}, {6, 10}, {11, 12}};
    for (int page = 0; page < 3; ++page) {
        const Case& k = pages[page];
        std::string where = "page " + std::to_string(page + 1);
        EXPECT_EQ(bar.page(), page) << where;
        for (int n = 1; n <= 12; ++n) {
            Clip& it = *c.g.find("itemsbar/" + twelve[n - 1]);
            bool onPage = n >= k.firstSlot && n <= k.lastSlot;
            EXPECT_EQ(it.visible(), onPage) << where << " slot " << n;
            if (!onPage) continue;
            // The item's picture in the middle of its cell, the cells one under the other.
            Rect cell = it.stageBounds();
            EXPECT_NEAR(cell.y, 8 + 88 * (n - k.firstSlot), 0.01) << where << " slot " << n;
            EXPECT_NEAR(cell.center().y, it.stagePosition().y + 26.4, 0.01) << where;
        }
        for (int w = 1; w <= 5; ++w)
            EXPECT_EQ(c.g.find("itemsbar/touchwells/well" + std::to_string(w))->visible(),
                      k.firstSlot + w - 1 <= 12)
                << where << ": a well for every slot there is";
        for (int d = 1; d <= 3; ++d) {
            Clip& dot = *c.g.find("itemsbar/pagebtn/dot" + std::to_string(d));
            EXPECT_EQ(dot.currentFrame(), 2) << where << ": every page holds items";
            EXPECT_EQ(dot.child("shown")->visible(), d == page + 1) << where;
        }
        expectFingerTargets(c.g, "chamber 1 " + where);
        ASSERT_TRUE(c.g.click("itemsbar/pagebtn")) << where;
    }
    EXPECT_EQ(bar.page(), 0) << "after the last page the first";
    // The page without items has a dark dot.
    for (int n = 11; n <= 12; ++n) c.r().consume_item(twelve[n - 1]);
    EXPECT_EQ(c.g.find("itemsbar/pagebtn/dot3")->currentFrame(), 1);
}

// The rules of the bar are the same on every page: the frame shows on the selected item where
// its page is shown, the zoom button (in its own cell) opens the viewer on the selected item
// from any page, a double tap opens it too, and a pickup turns to the page of its slot.
TEST(TouchTargets, TheSelectionTheZoomButtonAndPickupsWorkAcrossPages) {
    InChamber c(1);
    c.g.touchScreen(true);
    std::vector<std::string> six = itemsOf(1, 6);
    for (size_t i = 0; i < 5; ++i) c.give(six[i]);
    ItemsBar& bar = *c.r().itemsbar();
    Clip& frame = *c.g.find("itemsbar/selframe");
    Clip& zoom = *c.g.find("itemsbar/zoomin");
    EXPECT_FALSE(zoom.visible()) << "nothing selected";

    c.select(six[1]);
    EXPECT_TRUE(frame.visible());
    EXPECT_EQ(frame.stagePosition().y, c.g.find("itemsbar/" + six[1])->stagePosition().y);
    Rect z = zoom.stageBounds();
    EXPECT_NEAR(z.y, 8 + 88 * 6, 0.01) << "the cell under the page button";
    EXPECT_NEAR(z.h, 88, 0.01);

    ASSERT_TRUE(c.g.click("itemsbar/pagebtn"));
    EXPECT_FALSE(frame.visible()) << "its item is on the page not shown";
    EXPECT_TRUE(c.r().isSelected(six[1])) << "turning the page keeps the selection";
    ASSERT_TRUE(c.g.click("itemsbar/zoomin"));
    EXPECT_TRUE(c.g.find("viewmc")->visible());
    EXPECT_EQ(c.g.find("viewmc/itemsmc")->currentLabel(), six[1]);
    ASSERT_TRUE(c.g.click("viewmc/closebtn"));

    // A pickup into slot 6 shows its page while it flies, and lands there.
    ASSERT_TRUE(c.g.click("itemsbar/pagebtn"));
    ASSERT_TRUE(c.g.click("itemsbar/pagebtn"));
    EXPECT_EQ(bar.page(), 0);
    auto lying = c.g.stage->create("item_" + six[5]);
    lying->setName(six[5]);
    lying->setPosition(300, 300);
    c.g.find(c.g.scene())->addChild(lying);
    ASSERT_TRUE(c.r().pickUp(*lying));
    EXPECT_EQ(bar.page(), 1);
    c.g.advance(301);
    EXPECT_TRUE(c.g.find("itemsbar/" + six[5])->visible());
    EXPECT_EQ(c.r().item(six[5])->itembar_i, 6);

    // A double tap on an item opens the viewer on it, as a double click does.
    c.g.advance(600);
    ASSERT_TRUE(c.g.doubleClick("itemsbar/" + six[5]));
    EXPECT_EQ(c.g.find("viewmc/itemsmc")->currentLabel(), six[5]);
}

// With a mouse the bar is laid out as it always was, before and after a touch screen came
// and went: twelve slots in a column at their pictures' size, the zoom button on the
// selected item, the link buttons below the bar and none in the menu, no page button.
TEST(TouchTargets, WithAMouseTheBarAndItsButtonsStayAsTheyWere) {
    for (bool touchedBefore : {false, true}) {
        InChamber c(1);
        std::string how = touchedBefore ? "after a touch screen" : "fresh";
        std::vector<std::string> items = itemsOf(1, 7);
        for (const std::string& name : items) c.give(name);
        c.select(items[1]);
        if (touchedBefore) {
            c.g.touchScreen(true);
            ASSERT_TRUE(c.g.click("itemsbar/pagebtn"));
            c.g.touchScreen(false);
        }
        for (size_t i = 0; i < items.size(); ++i) {
            Rect r = boundsOf(c.g, "itemsbar/" + items[i]);
            EXPECT_NEAR(r.x, 1204, 1e-9) << how;
            EXPECT_NEAR(r.y, 8 + 52.8 * double(i), 1e-9) << how << " slot " << i + 1;
            EXPECT_NEAR(r.w, 52.8, 1e-9) << how;
            EXPECT_NEAR(r.h, 52.8, 1e-9) << how;
        }
        Clip& zoom = *c.g.find("itemsbar/zoomin");
        EXPECT_DOUBLE_EQ(zoom.x(), 5) << how;
        EXPECT_DOUBLE_EQ(zoom.y(), 96 + 62) << how;
        EXPECT_DOUBLE_EQ(zoom.scaleX(), 1) << how;
        EXPECT_TRUE(c.g.find("itemsbar/selframe")->visible()) << how;
        EXPECT_FALSE(c.g.find("itemsbar/pagebtn")->visible()) << how;
        EXPECT_FALSE(c.g.find("itemsbar/touchwells")->visible()) << how;
        EXPECT_TRUE(c.g.find("itemsbar/itembg")->visible()) << how;
        struct Area {
            const char* path;
            Rect bounds;
        };
        const Area areas[] = {{"clickmarks/marksbtn", {1182, 644, 64, 76}},
                              {"itemsbar/logourl", {1244.975, 647.1, 34.056, 34.056}},
                              {"itemsbar/wklink", {1244.975, 682.85, 34.056, 34.056}}};
        for (const Area& a : areas) {
            Rect r = boundsOf(c.g, a.path);
            EXPECT_NEAR(r.x, a.bounds.x, 0.01) << how << " " << a.path;
            EXPECT_NEAR(r.y, a.bounds.y, 0.01) << how << " " << a.path;
            EXPECT_NEAR(r.w, a.bounds.w, 0.01) << how << " " << a.path;
            EXPECT_NEAR(r.h, a.bounds.h, 0.01) << how << " " << a.path;
            EXPECT_TRUE(c.g.clickable(a.path)) << how << " " << a.path;
        }
        // A click a finger's width under a slot's middle is the next slot's.
        Point mid = boundsOf(c.g, "itemsbar/" + items[0]).center();
        EXPECT_EQ(c.g.stage->clickTargetAt({mid.x, mid.y + kOffCentre}),
                  c.g.find("itemsbar/" + items[1]))
            << how;
        ASSERT_TRUE(c.g.click("menubtn"));
        EXPECT_FALSE(c.g.find("menumc/logourl")->visible()) << how;
        EXPECT_FALSE(c.g.find("menumc/wklink")->visible()) << how;
    }
}

// On a touch screen the home and walkthrough links are in the menu, at the top corners of
// its panel, each opening its page.
TEST(TouchTargets, OnATouchScreenTheLinksAreInTheMenu) {
    InChamber c(1);
    c.g.touchScreen(true);
    EXPECT_FALSE(c.g.find("itemsbar/logourl")->visible());
    EXPECT_FALSE(c.g.find("itemsbar/wklink")->visible());
    ASSERT_TRUE(c.g.click("menubtn"));
    expectFingerTargets(c.g, "the menu");
    struct Case {
        const char* button;
        std::string opened;
    };
    const Case cases[] = {{"menumc/logourl", linkSettings().homelink},
                          {"menumc/wklink", GameVars::wklink}};
    for (const Case& k : cases) {
        c.g.browser.opened.clear();
        ASSERT_TRUE(c.g.click(k.button));
        EXPECT_EQ(c.g.browser.opened, std::vector<std::string>{k.opened}) << k.button;
    }
    // Clear of the menu's buttons; between the two, over the menu's title, a tap reaches
    // nothing.
    for (const Case& k : cases)
        for (const char* plaque : {"btn_resume", "backbtn", "loadbtn", "mubtn"})
            EXPECT_FALSE(
                overlap(boundsOf(c.g, k.button), boundsOf(c.g, std::string("menumc/") + plaque)))
                << k.button << " overlaps " << plaque;
    Point a = boundsOf(c.g, "menumc/logourl").center(), b = boundsOf(c.g, "menumc/wklink").center();
    EXPECT_EQ(c.g.stage->clickTargetAt({(a.x + b.x) / 2, (a.y + b.y) / 2}), nullptr);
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
