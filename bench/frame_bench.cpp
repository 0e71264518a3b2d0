// CPU cost of one frame: through the real painter on a software renderer drawing into a
// 1280x720 surface (cache warm), and the game's own share alone (tree walk and draw calls).
#include <SDL.h>
#include <SDL_ttf.h>
#include <benchmark/benchmark.h>

#include <functional>

#include "HeadlessGame.h"
#include "Langs.h"
#include "SceneBase.h"
#include "SdlPainter.h"
#include "SdlServices.h"
#include "ViewWalk.h"

namespace {

struct Canvas {
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    Canvas() {
        TTF_Init();
        surface = SDL_CreateRGBSurfaceWithFormat(0, 1280, 720, 32, SDL_PIXELFORMAT_ARGB8888);
        renderer = SDL_CreateSoftwareRenderer(surface);
    }
    ~Canvas() {
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
        TTF_Quit();
    }
};

Canvas& canvas() {
    static Canvas c;
    return c;
}

// A hidden 1280x720 window with the renderer the game itself asks for (accelerated, or
// the driver's software GL under Xvfb); absent without a display.
struct Window {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    Window() {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return;
        window = SDL_CreateWindow("frame_bench", 0, 0, 1280, 720, SDL_WINDOW_HIDDEN);
        if (window) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    }
    ~Window() {
        if (renderer) SDL_DestroyRenderer(renderer);
        if (window) SDL_DestroyWindow(window);
    }
};

Window& window() {
    static Window w;
    return w;
}

// A booted game in a chamber (level 1 unless told) on a view (wall "r1" unless told), with a
// painter on a renderer.
struct LevelScene {
    fc::HeadlessGame game;
    fc::StderrLog log;
    SDL_Renderer* renderer;
    fc::SdlPainter painter;

    explicit LevelScene(SDL_Renderer* r = canvas().renderer, int level = 1,
                        const std::string& view = "r1")
        : game(fc::ViewWalk::allChambersOpen()),
          renderer(r),
          painter(r, fc::sharedContent().folder + "/fonts", log) {
        game.enterLevel(level);
        game.frames(61);  // past the level banner
        event([&] {
            if (auto* scene = game.find(game.scene())->as<fc::SceneBase>()) scene->show(view);
        });
        draw();  // fills the texture cache
    }
    void event(const std::function<void()>& fn) { game.stage->runEvent(fn); }
    // The message popup playing on and on: one frame of the clock per call; at its end the
    // popup hides itself and showing the message again plays it from frame 2.
    void nextPopupFrame() {
        auto& root = game.root();
        if (!root.at("msgmc").playing()) event([&] { root.showmsg(fc::Langs::text(2)); });
        game.advance(1000.0 / fc::Stage::kFrameRate);
    }
    void draw() {
        painter.paint(*game.stage);
        if (renderer == canvas().renderer)
            SDL_RenderFlush(renderer);
        else
            painter.present();
    }
};

// Chamber IV's wheel turning in a loop, one tick of the clock per frame: on its wall (small)
// and on its close-up (large).
void BM_WheelTurning(benchmark::State& state, const char* view) {
    LevelScene scene(canvas().renderer, 4, view);
    for (auto _ : state) {
        scene.game.advance(1000.0 / fc::Stage::kFrameRate);
        scene.draw();
    }
    state.counters["turned copies"] = double(scene.painter.turned().cache().size());
    state.counters["turned MB"] = double(scene.painter.turned().cache().bytes()) / (1 << 20);
}
BENCHMARK_CAPTURE(BM_WheelTurning, wall_r4, "r4")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_WheelTurning, closeup_r4_tf, "r4-tf")->Unit(benchmark::kMicrosecond);

// A return to the wheel's close-up once its loop has been seen: every frame of one turn of the
// loop after coming back from another view (its angles are then unpacked, not turned again).
void BM_WheelReturn(benchmark::State& state) {
    LevelScene scene(canvas().renderer, 4, "r4-tf");
    auto show = [&](const char* view) {
        scene.event([&] {
            if (auto* s = scene.game.find(scene.game.scene())->as<fc::SceneBase>()) s->show(view);
        });
    };
    constexpr int kLoopFrames = 48;  // more than one turn of the wheel
    for (int f = 0; f < kLoopFrames; ++f) {
        scene.game.advance(1000.0 / fc::Stage::kFrameRate);
        scene.draw();
    }
    for (auto _ : state) {
        state.PauseTiming();
        show("r4");
        scene.draw();
        show("r4-tf");
        state.ResumeTiming();
        for (int f = 0; f < kLoopFrames; ++f) {
            scene.game.advance(1000.0 / fc::Stage::kFrameRate);
            scene.draw();
        }
    }
    state.counters["turned"] = double(scene.painter.turned().turnedCount());
    state.counters["unpacked"] = double(scene.painter.turned().unpackedCount());
    state.counters["packed MB"] = double(scene.painter.turned().packed().bytes()) / (1 << 20);
}
BENCHMARK(BM_WheelReturn)->Unit(benchmark::kMillisecond);

void BM_StaticLevelView(benchmark::State& state) {
    LevelScene scene;
    for (auto _ : state) scene.draw();
    state.counters["textures"] = double(scene.painter.cache().size());
}
BENCHMARK(BM_StaticLevelView)->Unit(benchmark::kMicrosecond);

void BM_PopupAnimating(benchmark::State& state) {
    LevelScene scene;
    for (auto _ : state) {
        scene.nextPopupFrame();
        scene.draw();
    }
    state.counters["textures"] = double(scene.painter.cache().size());
}
BENCHMARK(BM_PopupAnimating)->Unit(benchmark::kMicrosecond);

// The same frames on the renderer of a real window: all threads' CPU time counted.
void BM_StaticLevelViewWindow(benchmark::State& state) {
    if (!window().renderer) {
        state.SkipWithError("no display");
        return;
    }
    LevelScene scene(window().renderer);
    for (auto _ : state) scene.draw();
}
BENCHMARK(BM_StaticLevelViewWindow)->Unit(benchmark::kMicrosecond)->MeasureProcessCPUTime();

void BM_PopupAnimatingWindow(benchmark::State& state) {
    if (!window().renderer) {
        state.SkipWithError("no display");
        return;
    }
    LevelScene scene(window().renderer);
    for (auto _ : state) {
        scene.nextPopupFrame();
        scene.draw();
    }
}
BENCHMARK(BM_PopupAnimatingWindow)->Unit(benchmark::kMicrosecond)->MeasureProcessCPUTime();

// The game's own share of a frame: walking the display tree and issuing every draw, with
// the pixel work of the backend left out (a painter that only counts).
struct CountingPainter : fc::Painter {
    long draws = 0;
    void drawPicture(const fc::ArtInfo&, const fc::Matrix&, double) override { ++draws; }
    void drawText(const fc::TextStyle&, const std::string&, const fc::Matrix&, double) override {
        ++draws;
    }
};

void BM_TreeWalkStaticLevelView(benchmark::State& state) {
    LevelScene scene;
    CountingPainter counter;
    for (auto _ : state) scene.game.stage->render(counter);
    state.counters["draws/frame"] = double(counter.draws) / double(state.iterations());
}
BENCHMARK(BM_TreeWalkStaticLevelView)->Unit(benchmark::kMicrosecond);

void BM_TreeWalkPopupAnimating(benchmark::State& state) {
    LevelScene scene;
    CountingPainter counter;
    for (auto _ : state) {
        scene.nextPopupFrame();
        scene.game.stage->render(counter);
    }
}
BENCHMARK(BM_TreeWalkPopupAnimating)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
