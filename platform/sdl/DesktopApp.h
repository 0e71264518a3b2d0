// The desktop program: one window with the letterboxed stage, the real clock, mouse and
// touch input, and a main loop that draws only when something changed and sleeps while
// nothing happens.
#pragma once

#include <SDL.h>

#include <cstddef>
#include <memory>
#include <string>

#include "ClassRegistry.h"
#include "ContentLoader.h"
#include "FirstScreenCache.h"
#include "ProcessClock.h"
#include "SdlAudio.h"
#include "SdlPainter.h"
#include "SdlServices.h"
#include "Stage.h"
#include "ViewTour.h"

namespace fc {

class FileStore;

class DesktopApp {
  public:
    DesktopApp();
    ~DesktopApp();
    DesktopApp(const DesktopApp&) = delete;
    DesktopApp& operator=(const DesktopApp&) = delete;

    // Runs the game until the window closes; returns the process exit status.
    int run();

  private:
    bool start(std::string& error);
    // Loads the content and starts the game. Runs on a worker thread while the main thread
    // opens the window; nothing else touches the game's members until it has returned.
    bool boot(std::string& error);
    bool openWindow(std::string& error);
    void loop();
    void handle(const SDL_Event& e);
    void drawFrame();
    // Nothing drawn for a while and nothing being prepared: memory that can be had back is
    // given back.
    void rest();
    void waitForEvents(int timeoutMs);
    void pointer(bool down, Point window);
    // Space held shows what can be clicked in the level view.
    void spaceKey(bool down);
    void updateCursor();
    void toggleFullscreen();
    // After a fullscreen change or a size event: the renderer and the letterbox follow the
    // window's real drawable size.
    void outputResized();
    // After a frame: has the player been brought where other views are one click away?
    void prefetchNext();
    // The renderer failed (its device was lost): a new one, the software renderer if need be.
    void replaceRenderer();
    // FC_RASTER_CACHE_MB, or 0 (the painter's own budget).
    static std::size_t cacheBudget();
    double now() const { return msSinceProcessStart() - startMs_ + clockLead_; }
    Point toStage(Point window) const;

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Cursor* handCursor_ = nullptr;
    SDL_Cursor* arrowCursor_ = nullptr;
    bool handShown_ = false;
    bool sdlUp_ = false, ttfUp_ = false;

    ClassRegistry classes_;
    LoadedContent content_;
    StderrLog log_;
    SdlApp app_;
    SdlBrowser browser_{log_};
    std::unique_ptr<KeyValueStore> store_;
    FileStore* fileStore_ = nullptr;  // store_, when it is the save file
    std::unique_ptr<SdlAudio> audio_;
    std::unique_ptr<Services> services_;
    std::string programDir_;        // the folder of the program, ending in a slash
    FirstScreenCache firstScreen_;  // before the painter, which may still be writing it
    std::unique_ptr<SdlPainter> painter_;
    std::unique_ptr<Stage> stage_;

    double startMs_ = 0;
    double clockLead_ = 0;  // the game clock runs this far ahead of the start of boot
    Uint64 lastPresent_ = 0;
    bool vsync_ = false;
    bool emulatedGl_ = false;
    bool quit_ = false;
    bool frameWanted_ = true;  // the window needs a frame even if the stage has not changed
    bool firstFrameDone_ = false;
    bool rested_ = false;   // rest() done since the last frame
    bool clicked_ = false;  // the player has pressed or released a button or a finger
    bool mouseKnown_ = false;
    Point mouse_;  // last mouse position in window coordinates
    SDL_FingerID finger_ = 0;
    bool fingerDown_ = false;
    bool coveringDisplay_ = false;  // fullscreen made by hand, where no window manager runs
    SDL_Rect windowed_{};           // the window's place and size before that
    int toldW_ = 0, toldH_ = 0;     // the drawable size last passed on to the renderer
    Uint32 preparedEvent_ = 0;      // a picture prepared in the background is ready
    std::string prefetchedFor_;     // the views whose neighbours are being prepared
    std::string reportedFor_;       // FC_MEMORY_REPORT: the views last reported settled
    // Developer hook for the memory benchmark only (players never set it):
    // FC_BENCH_TOUR=N: after the title, shows every view of every built chamber in turn, N
    // view changes in all, printing "tour-round <k>" after each round and "tour-done <N>"
    // at the end, each when the view has rested a second (memory is read from outside).
    // FC_BENCH_VIEW_REST=MS as well: every view is held MS once ready and announced with
    // "tour-view <chamber>:<label>" (CPU on each still view is read from outside).
    std::unique_ptr<ViewTour> tour_;
};

}  // namespace fc
