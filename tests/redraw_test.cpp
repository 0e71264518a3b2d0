// Drawing again only what changed: the list of what a frame draws set beside the one before,
// the region drawn again, turned pictures copied from a copy kept per angle, and frames drawn
// that way looking exactly as frames drawn whole.
#include <SDL.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ClickMarks.h"
#include "DamageRegion.h"
#include "DrawList.h"
#include "HeadlessGame.h"
#include "Langs.h"
#include "SceneBase.h"
#include "SdlPainter.h"
#include "ViewWalk.h"

using namespace fc;

namespace {

bool sameRect(const SDL_Rect& a, const SDL_Rect& b) {
    return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}

std::string describe(const std::vector<SDL_Rect>& rs) {
    std::string s;
    for (const auto& r : rs)
        s += "[" + std::to_string(r.x) + "," + std::to_string(r.y) + " " + std::to_string(r.w) +
             "x" + std::to_string(r.h) + "] ";
    return s;
}

// Builds a draw op without any renderer. The texture is a made-up pointer taken from the first
// letter of the key, so "wall" and "wheel" share one while "lamp" has another. It is good for
// comparing and must not be dereferenced.
DrawOp op(const char* key, float x, float y, float w = 10, float h = 10, double angle = 0) {
    DrawOp o;
    o.texture = reinterpret_cast<SDL_Texture*>(std::uintptr_t(key[0]));  // never drawn here
    o.key = key;
    o.dst = {x, y, w, h};
    o.angle = angle;
    // Set last, because the bounds are worked out from the place, size and angle filled in above.
    // A test that changes one of those afterwards would have to work them out again.
    o.bounds = boundsOf(o);
    return o;
}

}  // namespace

// The bounds are whole pixels around the picture plus one on each side. Between pixels, x runs
// from 10.5 to 40.5, which widens to 10 and 41 and then to 9 and 42, so 33 wide. At a quarter turn
// the 40x20 picture covers x 80 to 100 and y 100 to 140, giving 79,99 and 22x42.
TEST(DrawList, BoundsHoldTheCopyTurnedAndGrownForFiltering) {
    struct Case {
        const char* what;
        DrawOp op;
        SDL_Rect bounds;
    } cases[] = {
        {"on whole pixels", op("a", 10, 20, 30, 40), {9, 19, 32, 42}},
        {"between pixels", op("a", 10.5f, 20.25f, 30, 40), {9, 19, 33, 43}},
        // Turned a quarter about its top left: it then lies to the left of it.
        {"a quarter turn", op("a", 100, 100, 40, 20, 90), {79, 99, 22, 42}},
        {"half a turn", op("a", 100, 100, 40, 20, 180), {59, 79, 42, 22}},
    };
    for (const auto& c : cases)
        EXPECT_TRUE(sameRect(c.op.bounds, c.bounds))
            << c.what << ": " << describe({c.op.bounds}) << " wanted " << describe({c.bounds});
}

// A changed picture yields two rectangles, where it was and where it is now, since the old place
// must be cleared as well as the new one drawn. A picture in just one of the frames yields one.
// The order counts too, as results are compared index by index.
TEST(DrawList, WhatChangedIsWhereEitherFrameDrawsSomethingElse) {
    DrawOp wall = op("wall", 0, 0, 1280, 720), lamp = op("lamp", 100, 100);
    DrawOp wheel = op("wheel", 500, 300), wheelTurned = op("wheel", 500, 300, 10, 10, 30);
    DrawOp popup = op("popup", 600, 50, 20, 20);
    struct Case {
        const char* what;
        std::vector<DrawOp> before, now;
        std::vector<SDL_Rect> changed;
    } cases[] = {
        {"nothing changed", {wall, lamp, wheel}, {wall, lamp, wheel}, {}},
        {"one picture turned",
         {wall, lamp, wheel},
         {wall, lamp, wheelTurned},
         {wheel.bounds, wheelTurned.bounds}},
        {"one picture moved",
         {wall, lamp, wheel},
         {wall, op("lamp", 140, 100), wheel},
         {lamp.bounds, op("lamp", 140, 100).bounds}},
        {"a picture fading",
         {wall, lamp},
         {wall,
          [&] {
              auto l = lamp;
              // Fading leaves the bounds alone, so the same rectangle is expected twice. Overlaps
              // are not merged at this stage; DamageRegion does that.
              l.alpha = 128;
              return l;
          }()},
         {lamp.bounds, lamp.bounds}},
        {"a picture added between", {wall, wheel}, {wall, popup, wheel}, {popup.bounds}},
        {"a picture removed at the end", {wall, lamp, popup}, {wall, lamp}, {popup.bounds}},
        {"another texture of the same key (made anew)",
         {wall, lamp},
         {wall,
          [&] {
              auto l = lamp;
              // The wheel's texture differs from the lamp's because their keys start with
              // different letters. The key stays "lamp", so a comparison by key alone would miss
              // this change.
              l.texture = wheel.texture;
              return l;
          }()},
         {lamp.bounds, lamp.bounds}},
    };
    for (const auto& c : cases) {
        std::vector<SDL_Rect> got;
        changedBetween(c.before, c.now, got);
        // Stops the test on a wrong count, so the loop below cannot index past the end of the
        // expected list.
        ASSERT_EQ(got.size(), c.changed.size()) << c.what << ": " << describe(got);
        for (std::size_t i = 0; i < got.size(); ++i)
            EXPECT_TRUE(sameRect(got[i], c.changed[i])) << c.what << ": " << describe(got);
    }
}

// In the chain case the third rectangle spans x 8 to 22 and touches both others: joined to the
// first it reaches 0 to 22, which now overlaps the one at 20, and all three end as 0 to 30. The
// 1000x700 case hits 70% of the area and becomes the whole of it. Nine small ones collapse into
// the single box around them, 82x2.
TEST(DamageRegion, MergesOverlapsStaysInsideAndTakesTheWholeWhenMostIsHit) {
    const SDL_Rect area{0, 0, 1000, 1000};
    struct Case {
        const char* what;
        std::vector<SDL_Rect> added;
        bool whole;
        std::vector<SDL_Rect> rects;
    } cases[] = {
        {"nothing", {}, false, {}},
        {"two apart",
         {{0, 0, 10, 10}, {100, 100, 10, 10}},
         false,
         {{0, 0, 10, 10}, {100, 100, 10, 10}}},
        {"two overlapping", {{0, 0, 10, 10}, {5, 5, 10, 10}}, false, {{0, 0, 15, 15}}},
        {"a chain merged in turn",
         {{0, 0, 10, 10}, {20, 0, 10, 10}, {8, 0, 14, 5}},
         false,
         {{0, 0, 30, 10}}},
        {"cut to the area", {{-50, 990, 100, 100}}, false, {{0, 990, 50, 10}}},
        {"outside the area", {{2000, 0, 10, 10}}, false, {}},
        {"most of the area", {{0, 0, 1000, 700}}, true, {area}},
        {"many small ones: the one around them",
         {{0, 0, 2, 2},
          {10, 0, 2, 2},
          {20, 0, 2, 2},
          {30, 0, 2, 2},
          {40, 0, 2, 2},
          {50, 0, 2, 2},
          {60, 0, 2, 2},
          {70, 0, 2, 2},
          {80, 0, 2, 2}},
         false,
         {{0, 0, 82, 2}}},
    };
    for (const auto& c : cases) {
        DamageRegion d(area);
        d.addAll(c.added);
        EXPECT_EQ(d.whole(), c.whole) << c.what;
        // A region can be empty although something was added: a rectangle wholly outside the area
        // is cut away to nothing.
        EXPECT_EQ(d.empty(), c.added.empty() || c.rects.empty()) << c.what;
        auto got = d.rects();
        ASSERT_EQ(got.size(), c.rects.size()) << c.what << ": " << describe(got);
        for (std::size_t i = 0; i < got.size(); ++i)
            EXPECT_TRUE(sameRect(got[i], c.rects[i])) << c.what << ": " << describe(got);
    }
}

namespace {

// A software renderer drawing into a 1280x720 surface of its own.
struct Canvas {
    Canvas() {
        surface = SDL_CreateRGBSurfaceWithFormat(0, 1280, 720, 32, SDL_PIXELFORMAT_ARGB8888);
        // Without a surface the renderer stays null; TwoPainters checks both renderers before it
        // enters a level.
        renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    }
    ~Canvas() {
        // The renderer goes first because it draws into the surface, which must outlive it.
        if (renderer) SDL_DestroyRenderer(renderer);
        if (surface) SDL_FreeSurface(surface);
    }
    // A copy would hold the same two pointers, and both destructors would free them.
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;
    Uint32 pixel(int x, int y) const {
        // The pitch counts bytes per row, so dividing by 4 gives the row length in 32-bit pixels.
        // There is no range check: x must stay below 1280 and y below 720.
        return static_cast<const Uint32*>(surface->pixels)[y * surface->pitch / 4 + x];
    }
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
};

struct SdlUp {
    SdlUp() {
        // Has to come before SDL_Init, which picks the video driver; the dummy one needs no
        // display.
        SDL_setenv("SDL_VIDEODRIVER", "dummy", 1);
        ok = SDL_Init(SDL_INIT_VIDEO) == 0 && TTF_Init() == 0;
    }
    ~SdlUp() {
        TTF_Quit();
        SDL_Quit();
    }
    bool ok = false;
};

// Pixels of two canvases that differ by more than `tolerance` in any channel.
long differing(const Canvas& a, const Canvas& b, int tolerance = 0) {
    long n = 0;
    for (int y = 0; y < 720; ++y)
        for (int x = 0; x < 1280; ++x) {
            Uint32 p = a.pixel(x, y), q = b.pixel(x, y);
            for (int shift = 0; shift < 32; shift += 8) {
                int d = int((p >> shift) & 0xff) - int((q >> shift) & 0xff);
                if (d > tolerance || -d > tolerance) {
                    ++n;
                    break;
                }
            }
        }
    return n;
}

[[maybe_unused]] std::string whereDiffer(const Canvas& a, const Canvas& b) {
    // The corners start inside out so the first differing pixel sets all four. For equal canvases
    // the text therefore reads 9999,9999 to -1,-1 by at most 0.
    int x0 = 9999, y0 = 9999, x1 = -1, y1 = -1, most = 0;
    for (int y = 0; y < 720; ++y)
        for (int x = 0; x < 1280; ++x) {
            Uint32 p = a.pixel(x, y), q = b.pixel(x, y);
            if (p == q) continue;
            x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
            for (int shift = 0; shift < 32; shift += 8)
                most =
                    std::max(most, std::abs(int((p >> shift) & 0xff) - int((q >> shift) & 0xff)));
        }
    return std::to_string(x0) + "," + std::to_string(y0) + " to " + std::to_string(x1) + "," +
           std::to_string(y1) + " by at most " + std::to_string(most);
}

// Adds up the rectangles one by one, so a pixel covered by two of them would count twice.
long drawnArea(const SdlPainter& p) {
    long a = 0;
    for (const auto& r : p.drawnRects()) a += long(r.w) * r.h;
    return a;
}

// One game drawn by two painters: one draws again only what changed, the other every frame
// whole (as after an expose).
struct TwoPainters {
    explicit TwoPainters(int level)
        : game(ViewWalk::allChambersOpen()),
          kept(a.renderer, sharedContent().folder + "/fonts", log),
          whole(b.renderer, sharedContent().folder + "/fonts", log) {
        ok = a.renderer && b.renderer && game.enterLevel(level);
        game.frames(61);  // past the level banner
    }
    // Does nothing, without a word, when the current scene is not a SceneBase.
    void show(const std::string& view) {
        game.stage->runEvent([&] {
            if (auto* scene = game.find(game.scene())->as<SceneBase>()) scene->show(view);
        });
    }
    // Both painters draw the same moment of the game, as no frame runs between them. Invalidating
    // before each paint is what keeps the second one drawing whole. The flushes matter because SDL
    // may queue drawing commands, while the tests read the surface's pixels directly.
    void paint() {
        kept.paint(*game.stage);
        SDL_RenderFlush(a.renderer);
        whole.invalidate();
        whole.paint(*game.stage);
        SDL_RenderFlush(b.renderer);
    }
    bool ok = false;
    // Members are built in this order and destroyed in reverse, so the canvases and the log exist
    // before the painters that are given them and are still there when the painters go.
    Canvas a, b;
    HeadlessGame game;
    CollectingLog log;
    SdlPainter kept, whole;
};

}  // namespace

TEST(Redraw, FramesDrawnWhereTheyChangedLookExactlyAsFramesDrawnWhole) {
    // Declared before the painters so that it is destroyed after them: surfaces and renderers are
    // freed while SDL is still up.
    SdlUp sdl;
    ASSERT_TRUE(sdl.ok) << SDL_GetError();
    const long stageArea = 1280L * 720;
    using Step = std::function<void(TwoPainters&)>;
    struct Case {
        const char* what;
        int level;
        const char* view;
        Step step;  // before each frame
        int frames;
        double mostDrawn;  // the largest share of the stage a frame after the first may draw
    } cases[] = {
        {"the wheel turning on its close-up", 4, "r4-tf", [](TwoPainters&) {}, 30, 0.5},
        {"the wheel turning on its wall", 4, "r4", [](TwoPainters&) {}, 30, 0.1},
        {"a message popping up and going", 1, "r1",
         [](TwoPainters& t) {
             auto& root = t.game.root();
             // Asks for the message again once the last has finished playing, so that each one
             // runs its course instead of restarting on every frame.
             if (!root.at("msgmc").playing())
                 t.game.stage->runEvent([&] { root.showmsg(Langs::text(2)); });
         },
         60, 1.0},
        {"the marks of what can be clicked, shown and hidden", 2, "r1",
         [](TwoPainters& t) {
             static int n = 0;
             // Five frames down, then five up: the counter gives down for 0 to 4 and up for 5 to
             // 9, so 20 frames show and hide the marks twice.
             bool down = (n++ / 5) % 2 == 0;
             t.game.stage->runEvent([&] { ClickMarks::spaceKey(*t.game.stage, down); });
         },
         20, 1.0},
        {"views changing one after another", 3, "r1",
         [](TwoPainters& t) {
             static const char* views[] = {"r2", "r3", "r4", "r1"};
             static int n = 0;
             // Starts at "r2" because the case opens on "r1"; each step thus changes the view, and
             // 8 frames go round the four twice.
             t.show(views[n++ % 4]);
         },
         8, 1.0},
    };
    for (const auto& c : cases) {
        TwoPainters t(c.level);
        ASSERT_TRUE(t.ok) << c.what;
        t.show(c.view);
        // Painted outside the loop, since a whole first frame would exceed the share allowed to
        // the later ones, such as 0.1 of 921600 pixels for the wheel on its wall.
        t.paint();
        EXPECT_TRUE(t.kept.drewWhole()) << c.what << ": the first frame is drawn whole";
        for (int f = 0; f < c.frames; ++f) {
            c.step(t);
            t.game.frames(1);
            t.paint();
            // Ends the test at the first frame that differs: what is not drawn again stays on the
            // kept canvas, so one wrong patch could show up in later frames too.
            ASSERT_EQ(differing(t.a, t.b), 0)
                << c.what << ", frame " << f << ": drawn " << describe(t.kept.drawnRects())
                << "; differ " << whereDiffer(t.a, t.b);
            EXPECT_LE(double(drawnArea(t.kept)), c.mostDrawn * double(stageArea))
                << c.what << ", frame " << f << ": drawn " << describe(t.kept.drawnRects());
        }
    }
}

TEST(Redraw, NothingChangedDrawsNothingAndAnExposedOutputIsDrawnWhole) {
    SdlUp sdl;
    ASSERT_TRUE(sdl.ok) << SDL_GetError();
    TwoPainters t(1);
    ASSERT_TRUE(t.ok);
    t.show("r1");
    t.paint();
    // No frame runs since the last paint, so the two draw lists should match and leave nothing to
    // draw.
    t.paint();
    EXPECT_TRUE(t.kept.drawnRects().empty()) << describe(t.kept.drawnRects());
    // Something drew over the output behind the painter's back (an expose): told, the
    // painter draws it all again.
    SDL_FillRect(t.a.surface, nullptr, 0xffff00ff);
    t.kept.invalidate();
    t.paint();
    EXPECT_TRUE(t.kept.drewWhole());
    EXPECT_EQ(differing(t.a, t.b), 0);
}

TEST(Redraw, TurnedCopiesLookAsPicturesTurnedAsTheyAreDrawn) {
    SdlUp sdl;
    ASSERT_TRUE(sdl.ok) << SDL_GetError();
    TwoPainters t(4);
    ASSERT_TRUE(t.ok);
    // Makes this painter the reference, turning the wheel in place each time. Its cache is checked
    // to stay empty below; otherwise copies would be compared with copies.
    t.whole.keepTurnedCopies(false);
    auto turnOnce = [&](const char* visit) {
        t.show("r4-tf");
        for (int f = 0; f < 13; ++f) {
            t.game.frames(1);
            t.paint();
            // A copy is placed on whole pixels: its edge may fall up to a pixel off the
            // picture turned in place, so only edge pixels may differ, and little.
            EXPECT_LT(differing(t.a, t.b, 48), 2000) << visit << ", frame " << f;
            EXPECT_EQ(t.whole.turned().cache().size(), 0u);
        }
    };
    turnOnce("first visit");
    // A reference, so the sizes and counts read further down are those of that moment. The number
    // of turns is copied out for that reason, to compare with after the return.
    const TurnedPictures& kept = t.kept.turned();
    EXPECT_GE(kept.cache().size(), 12u) << "every angle of the wheel's loop kept";
    EXPECT_LE(kept.cache().bytes(), kept.cache().budget());
    std::size_t turned = kept.turnedCount();
    EXPECT_EQ(kept.packed().size(), turned) << "each copy kept packed as well";
    // Another view, without the wheel or any turned picture: its angles are not held any longer.
    t.show("r4-wallbox");
    t.game.frames(1);
    // The cache is looked at after a paint of the new view, as it is painting that lets the unused
    // angles go.
    t.paint();
    EXPECT_EQ(kept.cache().size(), 0u);
    // Back at the wheel: its angles are unpacked, none is turned again.
    turnOnce("return");
    // An unchanged count shows that the packed copies outlived the emptied cache and served the
    // second visit.
    EXPECT_EQ(kept.turnedCount(), turned);
    EXPECT_GE(kept.unpackedCount(), 12u);
}
