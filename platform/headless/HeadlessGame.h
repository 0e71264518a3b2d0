// The whole game without a window, driven by clicks on named clips and a virtual clock.
#pragma once

#include <memory>
#include <string>

#include "ClassRegistry.h"
#include "ContentLoader.h"
#include "HeadlessServices.h"
#include "MainGame.h"
#include "Stage.h"

namespace fc {

// Content loaded once per process: loading and checking it is the slow part of a boot.
const LoadedContent& sharedContent();
const ClassRegistry& gameClasses();

class HeadlessGame {
  public:
    // Boots to the title screen. `store` may be given to carry saved progress over a restart;
    // `chamberArt`, for the chambers' pictures to come after start-up as on a web page.
    explicit HeadlessGame(std::shared_ptr<MemoryStore> store = nullptr,
                          ChamberArt* chamberArt = nullptr);

    MainGame& root() { return stage->rootAs<MainGame>(); }
    // The clip at a path from the root ("mg/arrowleft"), or nullptr.
    Clip* find(const std::string& path) { return stage->root()->find(path); }
    // Clicks the middle of a clip's visible area like a pointer would. Returns false when
    // the clip is missing, hidden, or the click would reach another clip.
    bool click(const std::string& path);
    bool doubleClick(const std::string& path);
    // Whether a pointer click on the clip would reach it now.
    bool clickable(const std::string& path);
    // A stage point where a click would reach the clip, if there is one.
    std::optional<Point> clickPoint(const std::string& path);
    void advance(double ms) { stage->advance(ms); }
    // Moves the clock on by whole frames.
    void frames(int n) { stage->advance(n * 1000.0 / Stage::kFrameRate + 0.01); }
    // Moves the clock to just past the next frame tick, so frame counts that follow are exact.
    void alignToTick();
    // The scene clip of the level being played ("mg", "mg2", "mg3", "mg4"), or "".
    std::string scene();
    // The label of the view the scene shows, or "".
    std::string view();
    // Puts an item into the bar as if it had just been picked up (no flight, no points).
    void give(const std::string& item);
    // The pointer becomes a finger (or a mouse), as the page says on its first touch.
    void touchScreen(bool on);
    // Title -> level select -> level N.
    bool enterLevel(int level);

    std::shared_ptr<MemoryStore> store;
    RecordingAudio audio;
    RecordingBrowser browser;
    RecordingApp app;
    CollectingLog log;
    Services services{*store, audio, browser, app, log};
    std::unique_ptr<Stage> stage;
};

}  // namespace fc
