#include "DesktopApp.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <future>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "ClickMarks.h"
#include "ComposeTablesSkipped.h"
#include "FileOps.h"
#include "FileStore.h"
#include "GameClasses.h"
#include "ImageAndFontLibs.h"
#include "Letterbox.h"
#include "LinkSettings.h"
#include "MainGame.h"
#include "MemoryReport.h"
#include "ProcessClock.h"
#include "RendererChoice.h"
#include "ScenesShown.h"
#include "WindowManagerCheck.h"

namespace fc {

namespace {
constexpr const char* kTitle = "Four Chambers";
// Longest sleep while nothing is scheduled; events wake the loop earlier.
constexpr int kIdleWaitMs = 1000;
// A screen with nothing drawn for this long rests: what it holds that can be had back
// cheaply is let go (see SdlPainter::rest).
constexpr Uint64 kRestMs = 1000;
}  // namespace

DesktopApp::DesktopApp() {
    if (const char* tour = SDL_getenv("FC_BENCH_TOUR"))
        if (int changes = std::atoi(tour); changes > 0) {
            const char* rest = SDL_getenv("FC_BENCH_VIEW_REST");
            tour_ = std::make_unique<ViewTour>(changes, rest ? std::atof(rest) : 0.0);
        }
    preparedEvent_ = SDL_RegisterEvents(1);
    char* base = SDL_GetBasePath();
    programDir_ = base ? base : "./";
    SDL_free(base);
    firstScreen_ = FirstScreenCache(FirstScreenCache::defaultFile(),
                                    FirstScreenCache::shippedFile(programDir_));
}

std::size_t DesktopApp::cacheBudget() {
    const char* mb = SDL_getenv("FC_RASTER_CACHE_MB");
    long v = mb ? std::atol(mb) : 0;
    return v > 0 ? std::size_t(v) << 20 : 0;
}

DesktopApp::~DesktopApp() {
    // Clips first (they hold services), then textures and fonts, then the device.
    stage_.reset();
    painter_.reset();
    audio_.reset();
    if (handCursor_) SDL_FreeCursor(handCursor_);
    if (arrowCursor_) SDL_FreeCursor(arrowCursor_);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    std::string why;
    if (ttfUp_) FontLib::get(why)->Quit();
    if (sdlUp_) SDL_Quit();
}

int DesktopApp::run() {
    std::string error;
    if (!start(error)) {
        std::string text = std::string(kTitle) + " cannot start: " + error;
        std::fprintf(stderr, "%s\n", text.c_str());
        // The window opened while the game booted; only the message is left to show.
        if (renderer_) SDL_DestroyRenderer(renderer_);
        if (window_) SDL_DestroyWindow(window_);
        renderer_ = nullptr;
        window_ = nullptr;
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, kTitle, text.c_str(), nullptr);
        return 1;
    }
    loop();
    // The run is kept with the time spent in the chamber up to the close.
    if (stage_ && stage_->root()) stage_->rootAs<MainGame>().run().saveNow();
    return 0;
}

bool DesktopApp::start(std::string& error) {
    // The game boots on a worker thread (content, the title's pictures and texts) while the
    // display, the window and the renderer come up: the two are the slow parts of start-up
    // and need nothing of each other. The game's clock starts when the game does, so its
    // timeline runs on into the title meanwhile.
    // Declared before the boot thread, so that it is joined before the environment changes.
    ComposeTablesSkipped noComposeTables;
    std::string bootError;
    auto booting = std::async(std::launch::async, [this, &bootError] { return boot(bootError); });
    bool windowUp = false;
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error = std::string("no display (") + SDL_GetError() + ")";
    } else {
        sdlUp_ = true;
        windowUp = openWindow(error);
    }
    if (!booting.get()) {
        if (error.empty()) error = bootError;
        return false;
    }
    if (!windowUp) return false;
    painter_->setRenderer(renderer_);
    painter_->setEmulatedGl(emulatedGl_);
    tellIfNotSaving(*store_, window_);
    return true;
}

bool DesktopApp::boot(std::string& error) {
    firstScreen_.preload();  // read while the content is parsed
    // The font library is loaded while the content is parsed too (the SVG reader when first
    // wanted: the first screen's pictures seldom need it).
    std::string why;
    auto fontLib = std::async(std::launch::async, [&why] { return FontLib::get(why); });
    registerGameClasses(classes_);
    if (!loadContent(findContentFolder(programDir_), classes_, content_, error)) return false;
    const FontLib* ttf = fontLib.get();
    if (!ttf || ttf->Init() != 0) {
        error =
            "the font library does not start (" + (ttf ? std::string(SDL_GetError()) : why) + ")";
        return false;
    }
    ttfUp_ = true;
    linkSettings() = content_.links;
    store_ = openSaveStore(log_);
    // Saves reach the disk right after the frame a click changed is up, not before it.
    fileStore_ = dynamic_cast<FileStore*>(store_.get());
    if (fileStore_) fileStore_->holdFlushes(true);
    // The copy that holds the save's lock also clears what a killed copy left of the cache.
    if (fileStore_ && fileStore_->saving() && !firstScreen_.file().empty())
        removeStaleTemporaries(writeThroughLink(firstScreen_.file()));
    audio_ = std::make_unique<SdlAudio>(content_.folder + "/sound");
    services_ = std::make_unique<Services>(Services{*store_, *audio_, browser_, app_, log_});
    stage_ = std::make_unique<Stage>(content_.content, classes_, *services_);
    startMs_ = msSinceProcessStart();
    stage_->start(kRootSymbol);
    // Run the start frame on into the title at once (the clock moves with it), and draw the
    // title's pictures while the window is still being made.
    double tick = 1000.0 / Stage::kFrameRate;
    clockLead_ = std::ceil(tick);
    stage_->advanceTo(clockLead_);
    painter_ = std::make_unique<SdlPainter>(nullptr, content_.folder + "/fonts", log_,
                                            cacheBudget(), preparedEvent_);
    painter_->rasterizeAhead(*stage_, int(Stage::kWidth), int(Stage::kHeight), &firstScreen_);
    return true;
}

bool DesktopApp::openWindow(std::string& error) {
    window_ =
        SDL_CreateWindow(kTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, int(Stage::kWidth),
                         int(Stage::kHeight), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) {
        error = std::string("no window (") + SDL_GetError() + ")";
        return false;
    }
    SDL_SetWindowMinimumSize(window_, 320, 180);
    RendererChoice choice = chooseRenderer(window_, rendererWish(SDL_getenv("FC_RENDERER")));
    if (!choice.renderer) {
        error = choice.why;
        return false;
    }
    std::fprintf(stderr, "%s\n", choice.why.c_str());
    renderer_ = choice.renderer;
    vsync_ = choice.vsync;
    emulatedGl_ = choice.emulatedGl;
    return true;
}

void DesktopApp::loop() {
    while (!quit_ && !app_.quitRequested) {
        stage_->advanceTo(now());
        if (app_.quitRequested) break;
        if (stage_->needsRedraw() || frameWanted_) {
            drawFrame();
            // Vsync paces presenting; the cap also holds where vsync is missing or ignored
            // (a virtual display), with headroom so a real 60 Hz vsync is never missed.
            Uint64 frameMs = vsync_ ? 1000 / 120 : 1000 / 60;
            Uint64 spent = SDL_GetTicks64() - lastPresent_;
            if (spent < frameMs) SDL_Delay(Uint32(frameMs - spent));
            lastPresent_ = SDL_GetTicks64();
            SDL_Event e;
            while (SDL_PollEvent(&e)) handle(e);
            continue;
        }
        if (tour_ && tour_->step(*stage_, now(), painter_->prefetchIdle())) continue;
        if (memoryReportWanted() && prefetchedFor_ != reportedFor_ && painter_->prefetchIdle()) {
            // Once the views a click away are prepared: what the view and its neighbours hold.
            reportedFor_ = prefetchedFor_;
            std::fprintf(stderr, "memory: %s; %s\n", painter_->memoryReport().c_str(),
                         processMemory().c_str());
        }
        // Nothing to draw: sleep until the next frame tick, timer or tween end, or an event
        // (among them a picture prepared in the background).
        if (fileStore_) fileStore_->writePending();  // saves made without a frame to draw
        Uint64 still = SDL_GetTicks64() - lastPresent_;
        if (!rested_ && still >= kRestMs && painter_->prefetchIdle()) rest();
        double next = stage_->nextEventTime();
        int timeout = kIdleWaitMs;
        if (next >= 0)
            timeout = std::clamp(static_cast<int>(std::ceil(next - now())), 0, kIdleWaitMs);
        if (!rested_ && still < kRestMs) timeout = std::min(timeout, int(kRestMs - still));
        waitForEvents(timeout);
    }
}

void DesktopApp::waitForEvents(int timeoutMs) {
    SDL_Event e;
    if (timeoutMs > 0 ? SDL_WaitEventTimeout(&e, timeoutMs) : SDL_PollEvent(&e)) {
        handle(e);
        while (SDL_PollEvent(&e)) handle(e);
    }
}

void DesktopApp::rest() {
    rested_ = true;
    painter_->rest();
#ifdef __GLIBC__
    malloc_trim(0);  // what was freed goes back to the system, not kept in the heap
#endif
    if (memoryReportWanted())
        std::fprintf(stderr, "memory at rest: %s; %s\n", painter_->memoryReport().c_str(),
                     processMemory().c_str());
}

void DesktopApp::drawFrame() {
    if (frameWanted_) painter_->invalidate();  // exposed, resized or new: drawn whole
    painter_->paint(*stage_);
    painter_->present();
#ifdef __GLIBC__
    // Another view: what the one before held and let go goes back to the system.
    if (painter_->screenChanged()) malloc_trim(0);
#endif
    stage_->markDrawn();
    rested_ = false;
    if (fileStore_) fileStore_->writePending();
    frameWanted_ = false;
    // The audio device (and the sound library) opens once the frame of the first click is
    // up: nothing plays before a chamber, which is at least a click away, and opening a
    // device can take a while. A sound wanted earlier opens it itself.
    if (clicked_) audio_->open();
    if (!firstFrameDone_) {
        firstFrameDone_ = true;
        // The cursors are read from the theme's files and sent to the display: not before
        // the first frame either.
        handCursor_ = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND);
        arrowCursor_ = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW);
    }
    updateCursor();  // what lies under the pointer may have changed
    prefetchNext();
}

void DesktopApp::prefetchNext() {
    std::vector<FrameRef> next;
    std::string key = viewsOneClickAway(*stage_, next);
    if (key == prefetchedFor_) return;
    prefetchedFor_ = key;
    painter_->prefetch(content_.content, next);
}

void DesktopApp::replaceRenderer() {
    SDL_Renderer* old = renderer_;
    painter_->setRenderer(nullptr);  // its textures went with the device
    SDL_DestroyRenderer(old);
    RendererChoice choice = chooseRenderer(window_, rendererWish(SDL_getenv("FC_RENDERER")));
    if (!choice.renderer) {
        renderer_ = createSoftwareRenderer(window_);
        choice.why = "renderer: software (the renderer was lost)";
    } else {
        renderer_ = choice.renderer;
    }
    if (!renderer_) {
        std::fprintf(stderr, "the renderer was lost and no other can be made (%s)\n",
                     SDL_GetError());
        quit_ = true;
        return;
    }
    std::fprintf(stderr, "the renderer was lost; %s\n", choice.why.c_str());
    vsync_ = choice.vsync;
    painter_->setRenderer(renderer_);
    painter_->setEmulatedGl(choice.emulatedGl);
    prefetchedFor_.clear();
    frameWanted_ = true;
}

Point DesktopApp::toStage(Point window) const {
    int ww = 0, wh = 0, ow = 0, oh = 0;
    SDL_GetWindowSize(window_, &ww, &wh);
    SDL_GetRendererOutputSize(renderer_, &ow, &oh);
    return windowToStage(window, ww, wh, ow, oh);
}

void DesktopApp::pointer(bool down, Point window) {
    stage_->advanceTo(now());  // the stage times double clicks with its own clock
    Point p = toStage(window);
    clicked_ = true;
    if (down)
        stage_->pointerDown(p);
    else
        stage_->pointerUp(p);
}

void DesktopApp::updateCursor() {
    if (!mouseKnown_) return;
    bool hand = stage_->clickTargetAt(toStage(mouse_)) != nullptr;
    if (hand == handShown_) return;
    handShown_ = hand;
    if (SDL_Cursor* c = hand ? handCursor_ : arrowCursor_) SDL_SetCursor(c);
}

void DesktopApp::toggleFullscreen() {
    bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    SDL_Rect display{};
    if (coveringDisplay_) {
        SDL_SetWindowBordered(window_, SDL_TRUE);
        SDL_SetWindowSize(window_, windowed_.w, windowed_.h);
        SDL_SetWindowPosition(window_, windowed_.x, windowed_.y);
        coveringDisplay_ = false;
    } else if (!full && lacksWindowManager(window_) &&
               SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(window_), &display) == 0) {
        // Nobody answers a fullscreen request without a window manager: the window itself is
        // made to cover the display, and goes back to its place and size on the next toggle.
        SDL_GetWindowPosition(window_, &windowed_.x, &windowed_.y);
        SDL_GetWindowSize(window_, &windowed_.w, &windowed_.h);
        SDL_SetWindowBordered(window_, SDL_FALSE);
        SDL_SetWindowPosition(window_, display.x, display.y);
        SDL_SetWindowSize(window_, display.w, display.h);
        coveringDisplay_ = true;
    } else {
        SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    }
    SDL_PumpEvents();  // the new size arrives from the display server as an event
    outputResized();
}

void DesktopApp::outputResized() {
    // The letterbox is fitted to the renderer's output every frame. Without a window manager
    // a fullscreen change may bring no size event, and the renderer goes on drawing into its
    // old size: when it lags behind the window's real drawable size, tell it (SDL's renderer
    // follows size events of its window) and start the picture anew.
    int pw = 0, ph = 0, ow = 0, oh = 0;
    SDL_GetWindowSizeInPixels(window_, &pw, &ph);
    SDL_GetRendererOutputSize(renderer_, &ow, &oh);
    // Told once per size: a renderer that keeps another output size is left to it.
    bool told = pw == toldW_ && ph == toldH_;
    if (pw > 0 && ph > 0 && (pw != ow || ph != oh) && !told) {
        toldW_ = pw;
        toldH_ = ph;
        int w = 0, h = 0;
        SDL_GetWindowSize(window_, &w, &h);
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
        e.window.windowID = SDL_GetWindowID(window_);
        e.window.data1 = w;
        e.window.data2 = h;
        SDL_PushEvent(&e);
    }
    SDL_RenderSetViewport(renderer_, nullptr);
    frameWanted_ = true;
}

void DesktopApp::spaceKey(bool down) {
    stage_->advanceTo(now());
    stage_->runEvent([this, down] { ClickMarks::spaceKey(*stage_, down); });
}

void DesktopApp::handle(const SDL_Event& e) {
    switch (e.type) {
        case SDL_QUIT:
            quit_ = true;
            break;
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                case SDL_WINDOWEVENT_RESIZED:
                case SDL_WINDOWEVENT_MAXIMIZED:
                case SDL_WINDOWEVENT_RESTORED:
                    outputResized();
                    break;
                case SDL_WINDOWEVENT_EXPOSED:
                case SDL_WINDOWEVENT_SHOWN:
                    frameWanted_ = true;
                    break;
                case SDL_WINDOWEVENT_LEAVE:
                    mouseKnown_ = false;
                    break;
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    // The release of a key held while the focus goes is never seen.
                    spaceKey(false);
                    break;
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // Touches arrive as finger events; SDL's mouse copies of them are skipped.
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
            mouse_ = {double(e.button.x), double(e.button.y)};
            mouseKnown_ = true;
            pointer(e.type == SDL_MOUSEBUTTONDOWN, mouse_);
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) break;
            mouse_ = {double(e.motion.x), double(e.motion.y)};
            mouseKnown_ = true;
            updateCursor();
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERUP: {
            // One finger at a time is the pointer; a tap is a click.
            bool down = e.type == SDL_FINGERDOWN;
            if (down && fingerDown_) break;
            if (!down && (!fingerDown_ || e.tfinger.fingerId != finger_)) break;
            fingerDown_ = down;
            finger_ = e.tfinger.fingerId;
            int w = 0, h = 0;
            SDL_GetWindowSize(window_, &w, &h);
            pointer(down, {e.tfinger.x * w, e.tfinger.y * h});
            break;
        }
        case SDL_KEYDOWN: {
            if (e.key.repeat) break;
            SDL_Keycode k = e.key.keysym.sym;
            bool enter = k == SDLK_RETURN || k == SDLK_KP_ENTER;
            if (k == SDLK_F11 || (enter && (e.key.keysym.mod & KMOD_ALT))) toggleFullscreen();
            if (k == SDLK_ESCAPE) {
                stage_->advanceTo(now());
                stage_->runEvent([this] { stage_->rootAs<MainGame>().escapeKey(); });
            }
            if (k == SDLK_SPACE) spaceKey(true);
            break;
        }
        case SDL_KEYUP:
            if (e.key.keysym.sym == SDLK_SPACE) spaceKey(false);
            break;
        case SDL_RENDER_DEVICE_RESET:
            replaceRenderer();
            break;
        default:
            if (e.type == preparedEvent_) {
                painter_->adoptPrepared();
            } else if (e.type == audio_->musicEndEvent()) {
                stage_->advanceTo(now());
                stage_->runEvent([&] { audio_->deliverMusicEnd(e); });
            }
            break;
    }
}

}  // namespace fc
