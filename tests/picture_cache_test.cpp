// The desktop's pictures ahead of need: the cache's budget (least recently used dropped
// first, never what the frame being drawn uses), the views one click away and their
// pictures read from the content, the background preparation that makes a first visit
// draw without rasterising, and the renderer choice when OpenGL is a CPU emulation.
#include <SDL.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>
#include <thread>

#include "ContentParse.h"
#include "FirstScreenCache.h"
#include "FramePictures.h"
#include "HeadlessGame.h"
#include "PackedPictures.h"
#include "RasterWorker.h"
#include "RendererChoice.h"
#include "ScenesShown.h"
#include "SdlPainter.h"
#include "TempDir.h"
#include "TextureCache.h"
#include "Trim.h"
#include "ViewWalk.h"

using namespace fc;

namespace {

// A software renderer drawing into a 1280x720 surface, with the font library up.
struct Canvas {
    Canvas() {
        SDL_setenv("SDL_VIDEODRIVER", "dummy", 1);
        ok = SDL_Init(SDL_INIT_VIDEO) == 0 && TTF_Init() == 0;
        surface = SDL_CreateRGBSurfaceWithFormat(0, 1280, 720, 32, SDL_PIXELFORMAT_ARGB8888);
        renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
        ok = ok && renderer;
    }
    ~Canvas() {
        if (renderer) SDL_DestroyRenderer(renderer);
        if (surface) SDL_FreeSurface(surface);
        TTF_Quit();
        SDL_Quit();
    }
    SDL_Texture* texture() {
        return SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 4,
                                 4);
    }
    Uint32 pixel(int x, int y) const {
        return static_cast<const Uint32*>(surface->pixels)[y * surface->pitch / 4 + x];
    }
    bool ok = false;
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
};

// Waits for the painter's background thread to finish what it was given.
void settle(SdlPainter& painter) {
    while (!painter.prefetchIdle()) {
        painter.adoptPrepared();
        std::this_thread::yield();
    }
}

void paint(SdlPainter& painter, HeadlessGame& game, Canvas& canvas) {
    painter.paint(*game.stage);
    SDL_RenderFlush(canvas.renderer);
}

// Level 1's first wall drawn once by the desktop's painter on a software canvas.
class PrefetchOnLevelOne : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(canvas.ok) << SDL_GetError();
        ASSERT_TRUE(game.enterLevel(1));
        game.frames(61);
        paint(painter, game, canvas);
    }
    Canvas canvas;
    HeadlessGame game;
    CollectingLog log;
    SdlPainter painter{canvas.renderer, sharedContent().folder + "/fonts", log};
};

}  // namespace

TEST(PictureCache, DropsTheLeastRecentlyUsedButNeverWhatTheFrameUses) {
    Canvas canvas;
    ASSERT_TRUE(canvas.ok) << SDL_GetError();
    const std::size_t unit = TextureCache::bytesOf(10, 10);
    TextureCache cache(3 * unit);
    cache.newFrame();
    cache.insert("a", canvas.texture(), 10, 10);
    cache.insert("b", canvas.texture(), 10, 10);
    cache.insert("c", canvas.texture(), 10, 10);
    cache.insert("d", canvas.texture(), 10, 10);
    EXPECT_EQ(cache.size(), 4u) << "one frame used all four: it keeps them over the budget";
    EXPECT_EQ(cache.frameBytes(), 4 * unit);

    cache.newFrame();
    ASSERT_NE(cache.find("a"), nullptr);  // "a" is used again; "b" is now the oldest
    cache.insert("e", canvas.texture(), 10, 10);
    EXPECT_FALSE(cache.contains("b"));
    EXPECT_FALSE(cache.contains("c"));
    EXPECT_TRUE(cache.contains("a") && cache.contains("d") && cache.contains("e"));
    EXPECT_EQ(cache.bytes(), 3 * unit);

    // Prepared ahead: most recently used, but not held for the frame.
    cache.newFrame();
    EXPECT_EQ(cache.touch("d"), unit);
    cache.insert("f", canvas.texture(), 10, 10, false);
    EXPECT_FALSE(cache.contains("a")) << "the oldest goes first";
    EXPECT_TRUE(cache.contains("d") && cache.contains("e") && cache.contains("f"));
    EXPECT_EQ(cache.frameBytes(), 0u);
    EXPECT_EQ(cache.touch("missing"), 0u);

    cache.setBudget(unit);
    EXPECT_EQ(cache.size(), 1u);
    EXPECT_TRUE(cache.contains("f"));
}

TEST(PackedPictures, GiveBackTheSamePixelsRefuseDamageAndKeepToTheirBudget) {
    // A picture with a gradient and a flat part, in a surface whose rows are padded.
    std::vector<Uint32> pixels(64 * 40);
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 61; ++x)
            pixels[y * 64 + x] = x < 30 ? 0xff102030u : Uint32(x * y) | 0xff000000u;
    SDL_Surface* src = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), 61, 40, 32, 64 * 4,
                                                          SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(src, nullptr);
    PackedPictures::Packed p;
    ASSERT_TRUE(PackedPictures::pack(src, true, p));
    EXPECT_LT(p.bytes.size(), std::size_t(61 * 40 * 4));
    SDL_Surface* back = PackedPictures::unpack(p);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->w, 61);
    EXPECT_EQ(back->format->format, Uint32(SDL_PIXELFORMAT_RGBA32));
    for (int y = 0; y < 40; ++y)
        ASSERT_EQ(std::memcmp(static_cast<char*>(back->pixels) + y * back->pitch,
                              pixels.data() + y * 64, 61 * 4),
                  0)
            << "row " << y;
    SDL_FreeSurface(back);
    SDL_FreeSurface(src);

    PackedPictures::Packed cut = p;
    cut.bytes.resize(cut.bytes.size() / 2);
    EXPECT_EQ(PackedPictures::unpack(cut), nullptr) << "a damaged picture is not given back";

    // Past the budget, the least recently used of earlier rounds go first; within a round
    // what was wanted first stays and a late one is not kept; a lone one always is.
    PackedPictures store(2 * p.bytes.size());
    EXPECT_TRUE(store.insert("a", p));
    EXPECT_TRUE(store.insert("b", p));
    EXPECT_FALSE(store.insert("c", p));
    EXPECT_TRUE(store.contains("a") && store.contains("b"));
    store.newRound();
    EXPECT_TRUE(store.touch("a"));
    EXPECT_TRUE(store.insert("c", p));
    EXPECT_TRUE(store.contains("a"));
    EXPECT_FALSE(store.contains("b"));
    EXPECT_TRUE(store.contains("c"));
    EXPECT_EQ(store.bytes(), 2 * p.bytes.size());
    PackedPictures tiny(1);
    EXPECT_TRUE(tiny.insert("big", p));
    EXPECT_EQ(tiny.bytes(), p.bytes.size());
}

TEST(TrimMargins, KeepsWhatIsDrawnAndSaysWhere) {
    struct Case {
        const char* what;
        SDL_Rect drawn;  // the opaque part of a 100 x 80 picture; w 0: nothing drawn
        SDL_Rect kept;   // the part kept; w 0: left whole
    };
    for (const Case& c : std::vector<Case>{
             {"a small mark", {30, 20, 10, 5}, {30, 20, 10, 5}},
             {"a corner", {0, 0, 1, 1}, {0, 0, 1, 1}},
             {"nearly all of it", {2, 2, 96, 76}, {0, 0, 0, 0}},
             {"nothing", {0, 0, 0, 0}, {0, 0, 1, 1}},
         }) {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 100, 80, 32, SDL_PIXELFORMAT_RGBA32);
        ASSERT_NE(s, nullptr);
        SDL_FillRect(s, nullptr, 0);
        if (c.drawn.w) SDL_FillRect(s, &c.drawn, SDL_MapRGBA(s->format, 200, 100, 50, 255));
        Trim trim;
        SDL_Surface* out = trimMargins(s, trim);
        if (c.kept.w == 0) {
            EXPECT_EQ(out, s) << c.what;
            EXPECT_EQ(trim.fullW, 0) << c.what;
        } else {
            EXPECT_EQ(trim.x, c.kept.x) << c.what;
            EXPECT_EQ(trim.y, c.kept.y) << c.what;
            EXPECT_EQ(out->w, c.kept.w) << c.what;
            EXPECT_EQ(out->h, c.kept.h) << c.what;
            EXPECT_EQ(trim.fullW, 100) << c.what;
            EXPECT_EQ(trim.fullH, 80) << c.what;
            Uint32 first = static_cast<const Uint32*>(out->pixels)[0];
            EXPECT_EQ(first != 0, c.drawn.w != 0) << c.what << ": the drawn pixels are kept";
        }
        SDL_FreeSurface(out);
    }
}

TEST(FramePictures, ReadsAFramesPicturesWithTheirPlacesFromTheContent) {
    Content content;
    content.art["box"] = {"box", "", 100, 100};
    content.art["dot"] = {"dot", "", 10, 10};
    ClassRegistry classes;
    ContentErrors errors;
    parseSymbolsFile("test.json", R"({"symbols": {
      "View": {"frames": 3, "labels": {"a": 1, "b": 2}, "children": [
        {"picture": "box", "on": "a"},
        {"picture": "box", "on": "b", "x": 10, "keys": [{"f": 2, "x": 40}, {"f": 3, "x": 90}]},
        {"symbol": "Kid", "on": "b", "x": 100, "y": 50, "scale": 2},
        {"symbol": "Anim", "on": "b"},
        {"picture": "dot", "on": "b", "visible": false},
        {"symbol": "Kid", "on": "b", "visible": false}]},
      "Kid": {"frames": 2, "children": [
        {"picture": "dot", "on": 1, "x": 5},
        {"picture": "box", "on": 2, "visible": false}]},
      "Anim": {"frames": 5, "children": [
        {"picture": "box", "on": 3}]}}})",
                     content, errors);
    finishContent(content, classes, errors);
    ASSERT_TRUE(errors.empty()) << errors.list[0];

    struct Seen {
        std::string id;
        double x, y, scale;
    };
    std::vector<Seen> seen;
    FrameRef ref{content.symbol("View"), 2, Matrix::fromTransform(0, 0, 0.5, 0.5, 0)};
    auto read = [&](PlacedAs placed) {
        seen.clear();
        forEachPicture(content, ref, placed, [&](const ArtInfo& art, const Matrix& m) {
            seen.push_back({art.id, m.tx, m.ty, m.scaleX()});
        });
    };
    // Shown: the key at frame 2 places the box; the two-frame Kid (states) counts at each
    // of its frames but its hidden box is left out; the five-frame Anim counts at its first
    // frame only, which is empty; all through the view's own transform.
    read(PlacedAs::Shown);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].id, "box");
    EXPECT_DOUBLE_EQ(seen[0].x, 20);
    EXPECT_EQ(seen[1].id, "dot");
    EXPECT_DOUBLE_EQ(seen[1].x, 55);
    EXPECT_DOUBLE_EQ(seen[1].y, 25);
    EXPECT_DOUBLE_EQ(seen[1].scale, 1);
    // Hidden: Kid's hidden box, the hidden dot, and all of the hidden Kid.
    read(PlacedAs::Hidden);
    std::vector<std::string> ids;
    for (auto& s : seen) ids.push_back(s.id);
    EXPECT_EQ(ids, (std::vector<std::string>{"box", "dot", "dot", "box"}));
}

TEST(ViewsOneClickAway, AreTheWayBackTheSideWallsAndTheHotspotsTargets) {
    HeadlessGame game;
    std::vector<FrameRef> refs;
    viewsOneClickAway(*game.stage, refs);
    ASSERT_EQ(refs.size(), 1u) << "from the title: the level select";
    EXPECT_EQ(refs[0].frame, MainGame::kLevelSelectFrame);

    ASSERT_TRUE(game.enterLevel(1));
    game.frames(61);
    SceneBase* scene = shownScene(*game.stage);
    ASSERT_NE(scene, nullptr);
    struct Case {
        std::string view;
        std::vector<std::string> next;
    };
    for (const Case& c : std::vector<Case>{
             {"r1", {"r2", "r4", "r1stone", "r1frontdoor", "r1frame", "doorin"}},
             {"r4", {"r1", "r3", "r4gui", "r4tf", "r4box", "r4wb"}},
             {"r2guitop", {"r2", "r2guitop2"}},
             {"r2guitop2", {"r2guitop"}},
         }) {
        game.stage->runEvent([&] { scene->show(c.view); });
        ASSERT_EQ(game.view(), c.view);
        EXPECT_EQ(scene->viewsOneClickAway(), c.next) << c.view;
        std::string shown = viewsOneClickAway(*game.stage, refs);
        EXPECT_NE(shown.find(c.view), std::string::npos);
        ASSERT_EQ(refs.size(), c.next.size());
        for (std::size_t i = 0; i < refs.size(); ++i)
            EXPECT_EQ(refs[i].frame, scene->frameOf(c.next[i])) << c.view << " -> " << c.next[i];
    }
}

TEST_F(PrefetchOnLevelOne, AFirstVisitOfAViewOneClickAwayRasterisesNothing) {
    std::vector<FrameRef> next;
    viewsOneClickAway(*game.stage, next);
    painter.prefetch(sharedContent().content, next);
    settle(painter);
    for (const char* view : {"r2", "r1", "r1stone"}) {  // a wall, back, a close-up
        std::size_t before = painter.rasterizedOnDemand();
        game.stage->runEvent([&] { shownScene(*game.stage)->show(view); });
        paint(painter, game, canvas);
        EXPECT_EQ(painter.rasterizedOnDemand(), before) << view << " was not prepared";
        viewsOneClickAway(*game.stage, next);
        painter.prefetch(sharedContent().content, next);
        settle(painter);
    }
    EXPECT_LE(painter.cache().bytes(), painter.cache().budget());
}

// The background thread: a new round of pictures to prepare replaces the pictures still
// waiting to be rasterised, never those waiting only to be packed (their pixels at hand);
// pictures added to be packed replace nothing.
TEST(RasterWorker, ANewRoundReplacesWhatWaitsToBeRasterisedButNotWhatWaitsToBePacked) {
    RasterWorker worker;
    auto jobOf = [](const std::string& key, bool withPixels) {
        RasterJob j;
        j.key = key;
        j.size = {8, 8};
        j.pack = true;
        j.svg = std::make_shared<const std::string>(
            "<svg xmlns='http://www.w3.org/2000/svg' width='8' height='8'/>");
        if (withPixels) {
            j.surface = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, RasterJob::kTextureFormat);
            SDL_FillRect(j.surface, nullptr, 0xff336699);
        }
        return j;
    };
    auto finished = [&] {
        std::set<std::string> done;
        while (!worker.idle())
            for (RasterJob& j : worker.takeDone()) {
                EXPECT_EQ(j.surface, nullptr) << j.key << ": packed, its pixels let go";
                EXPECT_FALSE(j.packed.bytes.empty()) << j.key;
                done.insert(j.key);
            }
        return done;
    };
    std::vector<RasterJob> ahead, added;
    for (int i = 0; i < 20; ++i) ahead.push_back(jobOf("ahead " + std::to_string(i), false));
    added.push_back(jobOf("added", true));
    worker.submit(std::move(ahead));
    worker.add(std::move(added));
    std::set<std::string> done = finished();
    EXPECT_EQ(done.size(), 21u) << "a picture added to be packed drops none prepared ahead";

    std::vector<RasterJob> first, second;
    for (int i = 0; i < 40; ++i) first.push_back(jobOf("old " + std::to_string(i), i % 2 == 0));
    second.push_back(jobOf("new", false));
    worker.submit(std::move(first));
    worker.submit(std::move(second));
    done = finished();
    for (int i = 0; i < 40; i += 2)
        EXPECT_TRUE(done.count("old " + std::to_string(i))) << i << " was to be packed";
    EXPECT_TRUE(done.count("new"));
}

// A frame that has to make its pictures while the views a click away are being prepared
// (another view shown at once) has them packed behind it, and the preparing goes on.
TEST_F(PrefetchOnLevelOne, PicturesMadeForAFrameStopNothingPreparedAhead) {
    std::vector<FrameRef> next;
    viewsOneClickAway(*game.stage, next);
    painter.prefetch(sharedContent().content, next);
    game.stage->runEvent([&] { shownScene(*game.stage)->show("r3"); });  // two clicks away
    std::size_t before = painter.rasterizedOnDemand();
    paint(painter, game, canvas);
    EXPECT_GT(painter.rasterizedOnDemand(), before);
    settle(painter);
    for (const char* view : {"r2", "r1stone"}) {  // both a click away from the first wall
        before = painter.rasterizedOnDemand();
        game.stage->runEvent([&] { shownScene(*game.stage)->show(view); });
        paint(painter, game, canvas);
        EXPECT_EQ(painter.rasterizedOnDemand(), before) << view << " was not prepared";
    }
}

// A screen at rest lets go of its textures, every picture being kept packed as well (those
// prepared ahead, and those a frame had to make, packed behind it); drawn again, it unpacks
// them and shows the same pixels, rasterising nothing.
TEST_F(PrefetchOnLevelOne, AViewAtRestLetsItsTexturesGoAndIsDrawnTheSameAfter) {
    std::vector<FrameRef> next;
    viewsOneClickAway(*game.stage, next);
    painter.prefetch(sharedContent().content, next);
    settle(painter);
    game.stage->runEvent([&] { shownScene(*game.stage)->show("r2"); });
    paint(painter, game, canvas);
    settle(painter);
    auto pixels = [&] {
        const char* p = static_cast<const char*>(canvas.surface->pixels);
        return std::string(p, std::size_t(canvas.surface->pitch) * canvas.surface->h);
    };
    std::string before = pixels();
    std::size_t rasterized = painter.rasterizedOnDemand(), unpacked = painter.unpacked();
    ASSERT_GT(painter.cache().size(), 0u);
    painter.rest();
    EXPECT_EQ(painter.cache().size(), 0u) << "the first wall, made while its frame waited, too";
    SDL_FillRect(canvas.surface, nullptr, 0);
    painter.invalidate();
    paint(painter, game, canvas);
    EXPECT_TRUE(pixels() == before) << "the view looks as it did before its rest";
    EXPECT_EQ(painter.rasterizedOnDemand(), rasterized);
    EXPECT_EQ(painter.unpacked(), unpacked + painter.cache().size());
}

namespace {
// The walk with the desktop's painter on a software canvas: before each click the views one
// click away are prepared as the idle desktop does; after it, whatever the new screen had
// to make while it waited is noted. Pictures unpacked count as ready.
class PreparedWalk : public ViewWalk {
  public:
    PreparedWalk(HeadlessGame& game, SdlPainter& painter, Canvas& canvas)
        : ViewWalk(game), game_(game), painter_(painter), canvas_(canvas) {}
    std::vector<std::string> misses;
    // Views seen before whose neighbours had to be rasterised again once they were shown.
    std::vector<std::string> preparedAgain;
    std::size_t returns = 0;

  protected:
    void beforeClick() override {
        paint(painter_, game_, canvas_);
        std::vector<FrameRef> next;
        viewsOneClickAway(*game_.stage, next);
        std::size_t before = painter_.rasterizedAhead();
        painter_.prefetch(sharedContent().content, next);
        settle(painter_);
        returns += returned_ ? 1 : 0;
        if (returned_ && painter_.rasterizedAhead() != before)
            preparedAgain.push_back(last_ + ": " +
                                    std::to_string(painter_.rasterizedAhead() - before));
    }
    void afterClick(const Step& step) override {
        paint(painter_, game_, canvas_);
        returned_ = step.kind == "later";
        last_ = step.where;
        if (step.kind == "enter") return;
        // Texts hold what code puts in them, so they are made when first shown (a few
        // small ones, well under a millisecond); after that they are kept.
        for (const std::string& key : painter_.madeForLastFrame())
            if (key.rfind("p ", 0) == 0 || step.kind == "later")
                misses.push_back(step.where + " (" + step.kind + "): " + key);
    }

  private:
    HeadlessGame& game_;
    SdlPainter& painter_;
    Canvas& canvas_;
    bool returned_ = false;
    std::string last_;
};
}  // namespace

TEST(Prefetch, EveryViewOfEveryChamberIsReadyWhenItsClickComes) {
    Canvas canvas;
    ASSERT_TRUE(canvas.ok) << SDL_GetError();
    HeadlessGame game(ViewWalk::allChambersOpen());
    CollectingLog log;
    SdlPainter painter(canvas.renderer, sharedContent().folder + "/fonts", log);
    PreparedWalk walk(game, painter, canvas);
    walk.run();
    std::string all;
    for (const std::string& m : walk.misses) all += "  " + m + "\n";
    EXPECT_TRUE(walk.misses.empty()) << walk.misses.size() << " made while a click waited:\n"
                                     << all;
    EXPECT_LE(painter.cache().bytes(), painter.cache().budget());
    // What was prepared once is kept (as a texture, or packed): a return to a view rasterises
    // nothing in the background again, but for what the packed budget had no room for
    // (rasterising every return again, as textures alone would, is 73 of 75).
    all.clear();
    for (const std::string& m : walk.preparedAgain) all += "  " + m + "\n";
    EXPECT_GT(walk.returns, 50u);
    EXPECT_LE(walk.preparedAgain.size(), walk.returns / 10)
        << walk.preparedAgain.size() << " of " << walk.returns
        << " returns prepared pictures again:\n"
        << all;
}

TEST(Prefetch, ABudgetSmallerThanOneScreenStillDrawsItWholeAndSaysSoOnce) {
    Canvas canvas;
    ASSERT_TRUE(canvas.ok) << SDL_GetError();
    HeadlessGame game;
    CollectingLog log;
    SdlPainter painter(canvas.renderer, sharedContent().folder + "/fonts", log, 1 << 20);
    ASSERT_TRUE(game.enterLevel(1));
    game.frames(61);
    paint(painter, game, canvas);
    std::size_t rasterized = painter.rasterizedOnDemand();
    paint(painter, game, canvas);
    EXPECT_EQ(painter.rasterizedOnDemand(), rasterized) << "the screen shown stays cached";
    EXPECT_NE(canvas.pixel(640, 360) & 0xffffff, 0u) << "the wall is drawn";
    std::vector<FrameRef> next;
    viewsOneClickAway(*game.stage, next);
    painter.prefetch(sharedContent().content, next);  // no room among the textures: packed
    settle(painter);
    EXPECT_GT(painter.packed().size(), 0u);
    EXPECT_LE(painter.cache().bytes(), painter.cache().frameBytes() + (1 << 20));
    game.stage->runEvent([&] { shownScene(*game.stage)->show("r2"); });
    paint(painter, game, canvas);
    // The view's pictures were unpacked; only what the tiny budget let go of the frame
    // before (the bar around the view) was drawn again.
    EXPECT_GT(painter.unpacked(), 0u);
    for (const std::string& key : painter.madeForLastFrame())
        EXPECT_EQ(key.rfind("p level1/", 0), std::string::npos) << key;
    EXPECT_EQ(log.lines.size(), 1u) << "one line about the budget";
    EXPECT_GT(painter.cache().bytes(), painter.cache().budget());
}

TEST_F(PrefetchOnLevelOne, ARendererLostMidRunIsReplacedAndEveryPictureDrawnAgainOnTheNewOne) {
    std::vector<Uint32> before(static_cast<const Uint32*>(canvas.surface->pixels),
                               static_cast<const Uint32*>(canvas.surface->pixels) + 1280 * 720);
    // The device goes while pictures are still being prepared for the views a click away:
    // its textures go with it (dropped before it is destroyed), the prepared pictures land
    // on the new one.
    std::vector<FrameRef> next;
    viewsOneClickAway(*game.stage, next);
    painter.prefetch(sharedContent().content, next);
    painter.setRenderer(nullptr);
    EXPECT_EQ(painter.cache().bytes(), 0u);
    SDL_DestroyRenderer(canvas.renderer);
    SDL_FillRect(canvas.surface, nullptr, 0);
    canvas.renderer = SDL_CreateSoftwareRenderer(canvas.surface);
    ASSERT_NE(canvas.renderer, nullptr) << SDL_GetError();
    painter.setRenderer(canvas.renderer);
    settle(painter);
    paint(painter, game, canvas);
    EXPECT_TRUE(std::equal(before.begin(), before.end(),
                           static_cast<const Uint32*>(canvas.surface->pixels)))
        << "the same screen on the new renderer";
    std::size_t rasterized = painter.rasterizedOnDemand();
    game.stage->runEvent([&] { shownScene(*game.stage)->show("r2"); });
    paint(painter, game, canvas);
    EXPECT_EQ(painter.rasterizedOnDemand(), rasterized) << "what was prepared was kept";
    EXPECT_TRUE(log.lines.empty());
}

TEST(RendererChoice, OpenGlOnTheCpuIsToldApartAndThePlayersWishRead) {
    for (auto [name, emulated] : std::vector<std::pair<std::string, bool>>{
             {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
             {"softpipe", true},
             {"Software Rasterizer", true},
             {"Mesa DRI swrast", true},
             {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
             {"NVIDIA GeForce GTX 1080/PCIe/SSE2", false},
             {"AMD Radeon RX 6600 (navi23, LLVM 15.0.6, DRM 3.49)", false},
             {"", false},
         })
        EXPECT_EQ(isCpuEmulation(name), emulated) << name;
    for (auto [value, wish] : std::vector<std::pair<const char*, RendererWish>>{
             {nullptr, RendererWish::Auto},
             {"", RendererWish::Auto},
             {"auto", RendererWish::Auto},
             {"nonsense", RendererWish::Auto},
             {"software", RendererWish::Software},
             {"SOFTWARE", RendererWish::Software},
             {"accelerated", RendererWish::Accelerated},
             {"gl", RendererWish::Accelerated},
         })
        EXPECT_EQ(rendererWish(value), wish) << (value ? value : "(unset)");
}

namespace {
// A job for a w x h picture of `svg`, with a surface of one colour when `colour` is set.
RasterJob job(const std::string& key, const std::string& svg, int w, int h, Uint32 colour = 0) {
    RasterJob j;
    j.key = key;
    j.size = {w, h};
    j.svg = std::make_shared<const std::string>(svg);
    if (colour) {
        j.surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, RasterJob::kTextureFormat);
        SDL_FillRect(j.surface, nullptr, colour);
        j.solid = true;
    }
    return j;
}
void freeAll(std::vector<RasterJob>& jobs) {
    for (auto& j : jobs) {
        SDL_FreeSurface(j.surface);
        j.surface = nullptr;
    }
}
}  // namespace

TEST(FirstScreenCache, GivesBackTheScreenOnlyForTheSameArtAndSizesAndSurvivesABadFile) {
    TempDir dir;
    FirstScreenCache cache((dir.path / "sub" / "first.bin").string());
    std::vector<RasterJob> made = {job("p bg 64x32", "<svg bg/>", 64, 32, 0x11223344),
                                   job("p btn 8x8", "<svg btn/>", 8, 8, 0x55667788)};
    ASSERT_TRUE(cache.store(made));
    freeAll(made);

    std::vector<RasterJob> same = {job("p bg 64x32", "<svg bg/>", 64, 32),
                                   job("p btn 8x8", "<svg btn/>", 8, 8)};
    EXPECT_EQ(cache.fill(same), 0u);
    ASSERT_NE(same[0].surface, nullptr);
    EXPECT_TRUE(same[0].solid);
    EXPECT_EQ(static_cast<const Uint32*>(same[0].surface->pixels)[64 * 32 - 1], 0x11223344u);
    EXPECT_EQ(static_cast<const Uint32*>(same[1].surface->pixels)[0], 0x55667788u);
    freeAll(same);

    // The file was made for this screen only: changed art, another size or another picture
    // means none of it is taken (and the caller writes it anew).
    for (auto& wanted : std::vector<std::vector<RasterJob>>{
             {job("p bg 64x32", "<svg bg/>", 64, 32), job("p btn 8x8", "<svg btn changed/>", 8, 8)},
             {job("p bg 64x32", "<svg bg/>", 64, 32), job("p btn 16x16", "<svg btn/>", 16, 16)},
             {job("p bg 64x32", "<svg bg/>", 64, 32)},
         }) {
        EXPECT_EQ(cache.fill(wanted), wanted.size());
        for (auto& j : wanted) EXPECT_EQ(j.surface, nullptr);
        freeAll(wanted);
    }

    // Cut short, then garbage: nothing is given back, nothing breaks.
    std::string file = cache.file();
    std::filesystem::resize_file(file, 100);
    std::vector<RasterJob> again = {job("p bg 64x32", "<svg bg/>", 64, 32),
                                    job("p btn 8x8", "<svg btn/>", 8, 8)};
    EXPECT_EQ(cache.fill(again), 2u);
    std::ofstream(file, std::ios::binary) << "FCPIX2\n" << std::string(64, '\xff');
    EXPECT_EQ(cache.fill(again), 2u);
    EXPECT_EQ(FirstScreenCache((dir.path / "missing.bin").string()).fill(again), 2u);
    EXPECT_FALSE(FirstScreenCache("").store(made));
    EXPECT_FALSE(cache.store(again)) << "a screen with a picture missing is not kept";
}

// The file the build ships beside the program: taken first (it was made for this very
// build), the user's own file when the shipped one is missing or made for other art, and
// neither for another build. Storing writes only the user's file.
TEST(FirstScreenCache, TakesTheShippedFileFirstAndTheUsersOwnWhenItDoesNotMatch) {
    TempDir dir;
    std::string own = (dir.path / "own.bin").string(),
                shipped = (dir.path / "shipped.bin").string();
    std::string program = (dir.path / "program").string(), other = (dir.path / "other").string();
    std::ofstream(program) << "a build";
    std::ofstream(other) << "another build";
    auto screen = [](Uint32 colour = 0) {
        return std::vector<RasterJob>{job("p bg 4x2", "<svg bg/>", 4, 2, colour)};
    };
    auto write = [&](const std::string& file, const char* svg, Uint32 colour) {
        std::filesystem::remove(file);
        if (!svg) return;
        std::vector<RasterJob> made = {job("p bg 4x2", svg, 4, 2, colour)};
        EXPECT_TRUE(FirstScreenCache(file, "", program).store(made));
        freeAll(made);
    };
    constexpr Uint32 kShipped = 0x11111111, kOwn = 0x22222222;
    struct Case {
        const char* what;
        const char *shippedSvg, *ownSvg;  // what each file was made for (nullptr: no file)
        const std::string& built;
        Uint32 wanted;  // the colour given back (0: nothing)
    } cases[] = {
        {"only the shipped file", "<svg bg/>", nullptr, program, kShipped},
        {"both matching", "<svg bg/>", "<svg bg/>", program, kShipped},
        {"the shipped file made for other art", "<svg old/>", "<svg bg/>", program, kOwn},
        {"no shipped file", nullptr, "<svg bg/>", program, kOwn},
        {"neither matching", "<svg old/>", "<svg older/>", program, 0},
        {"another build", "<svg bg/>", "<svg bg/>", other, 0},
    };
    for (const auto& c : cases) {
        write(shipped, c.shippedSvg, kShipped);
        write(own, c.ownSvg, kOwn);
        FirstScreenCache cache(own, shipped, c.built);
        for (bool preloaded : {false, true}) {  // read beforehand on a thread, as at start-up
            if (preloaded) cache.preload();
            auto wanted = screen();
            EXPECT_EQ(cache.fill(wanted), c.wanted ? 0u : 1u) << c.what;
            if (c.wanted && wanted[0].surface) {
                EXPECT_EQ(static_cast<const Uint32*>(wanted[0].surface->pixels)[0], c.wanted)
                    << c.what;
            }
            freeAll(wanted);
        }
        auto bytesOf = [](const std::string& file) {
            std::ifstream in(file, std::ios::binary);
            return std::string((std::istreambuf_iterator<char>(in)), {});
        };
        std::string before = bytesOf(shipped);
        auto made = screen(0x33333333);
        EXPECT_TRUE(cache.store(made)) << c.what;
        freeAll(made);
        EXPECT_EQ(bytesOf(shipped), before) << c.what << ": storing leaves the shipped file";
    }
}

// Two starts of the game: the first rasterises the title and keeps it in the file, the
// second copies every picture of it from there (the file is named by the pictures in the order
// the title draws them, whatever order they were rasterised in).
TEST(FirstScreenCache, ASecondStartTakesTheWholeTitleFromTheFile) {
    Canvas canvas;
    ASSERT_TRUE(canvas.ok) << SDL_GetError();
    TempDir dir;
    FirstScreenCache file((dir.path / "first.bin").string());
    HeadlessGame game;
    CollectingLog log;
    struct stat written {};
    for (int start = 1; start <= 2; ++start) {
        {
            SdlPainter painter(nullptr, sharedContent().folder + "/fonts", log);
            painter.rasterizeAhead(*game.stage, 1280, 720, &file);
            if (start == 2) {
                EXPECT_GE(painter.fromFirstScreenCache(), 2u);
            } else {
                EXPECT_EQ(painter.fromFirstScreenCache(), 0u);
            }
            painter.setRenderer(canvas.renderer);
            paint(painter, game, canvas);
            EXPECT_EQ(painter.rasterizedOnDemand(), 0u) << "start " << start;
            if (start == 2) {
                // Copied from the file, the title is packed behind the first frame, so that
                // its textures can go while it rests.
                settle(painter);
                EXPECT_GE(painter.packed().size(), painter.fromFirstScreenCache());
            }
        }  // the painter's end waits for the file to be written
        struct stat now {};
        ASSERT_EQ(::stat(file.file().c_str(), &now), 0) << "start " << start;
        if (start == 2) {
            EXPECT_EQ(now.st_ino, written.st_ino) << "taken whole, the file is not written again";
        }
        written = now;
    }
}

// Damage of any kind anywhere: every single-bit flip of a whole cache file is refused, so the
// next start draws the screen afresh instead of a picture gone wrong.
TEST(FirstScreenCache, RefusesEverySingleBitFlip) {
    TempDir dir;
    FirstScreenCache cache((dir.path / "first.bin").string());
    std::vector<RasterJob> made = {job("p bg 4x2", "<svg bg/>", 4, 2, 0x11223344),
                                   job("p btn 2x2", "<svg btn/>", 2, 2, 0x55667788)};
    made[1].solid = false;
    ASSERT_TRUE(cache.store(made));
    freeAll(made);
    std::ifstream in(cache.file(), std::ios::binary);
    const std::string good((std::istreambuf_iterator<char>(in)), {});
    int accepted = 0;
    for (std::size_t bit = 0; bit < good.size() * 8; ++bit) {
        std::string bad = good;
        bad[bit / 8] = char(bad[bit / 8] ^ (1 << (bit % 8)));
        std::ofstream(cache.file(), std::ios::binary | std::ios::trunc) << bad;
        std::vector<RasterJob> wanted = {job("p bg 4x2", "<svg bg/>", 4, 2),
                                         job("p btn 2x2", "<svg btn/>", 2, 2)};
        if (cache.fill(wanted) != wanted.size()) ++accepted;
        freeAll(wanted);
    }
    EXPECT_EQ(accepted, 0) << "of " << good.size() * 8 << " flips";
}

// What others may leave at the cache's names: a pipe at the file (reading must not block),
// a pipe or a link at the name earlier builds wrote through (never opened, never followed),
// a link at the file (written through to its target).
TEST(FirstScreenCache, PipesAndLinksAtItsNamesNeitherBlockNorRedirectTheWrite) {
    TempDir dir;
    std::string file = (dir.path / "first.bin").string();
    FirstScreenCache cache(file);
    auto screen = [] {
        return std::vector<RasterJob>{job("p bg 4x2", "<svg bg/>", 4, 2, 0x11223344)};
    };
    ASSERT_EQ(::mkfifo(file.c_str(), 0644), 0);
    auto wanted = screen();
    freeAll(wanted);
    EXPECT_EQ(cache.fill(wanted), 1u) << "a pipe is no cache, and is not waited on";
    std::filesystem::remove(file);

    std::string oldTemp = file + ".tmp" + std::to_string(::getpid());
    dir.write("victim", "keep me");
    for (bool pipe : {true, false}) {
        std::filesystem::remove(oldTemp);
        if (pipe)
            ASSERT_EQ(::mkfifo(oldTemp.c_str(), 0644), 0);
        else
            std::filesystem::create_symlink(dir.path / "victim", oldTemp);
        auto made = screen();
        EXPECT_TRUE(cache.store(made));
        freeAll(made);
    }
    std::ifstream victim(dir.path / "victim");
    EXPECT_EQ(std::string((std::istreambuf_iterator<char>(victim)), {}), "keep me");

    std::filesystem::remove(file);
    std::filesystem::create_symlink(dir.path / "elsewhere.bin", file);
    auto made = screen();
    EXPECT_TRUE(cache.store(made));
    freeAll(made);
    EXPECT_TRUE(std::filesystem::is_symlink(file)) << "the link stays a link";
    EXPECT_TRUE(std::filesystem::is_regular_file(dir.path / "elsewhere.bin"));
    auto back = screen();
    freeAll(back);
    EXPECT_EQ(cache.fill(back), 0u);
    freeAll(back);
}
