/*
 * Drives the game through its Stage: a clip path is turned into a stage point, and a press and a
 * release are sent there. A click does not advance the virtual clock, so callers move it
 * themselves. The content and the class registry are built on first use and shared by later games
 * in the process.
 */
#include "HeadlessGame.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "ClickPoint.h"
#include "GameClasses.h"
#include "ItemMc.h"
#include "ItemsBar.h"

namespace fc {

const ClassRegistry& gameClasses() {
    static const ClassRegistry registry = [] {
        ClassRegistry r;
        registerGameClasses(r);
        return r;
    }();
    return registry;
}

const LoadedContent& sharedContent() {
    static const LoadedContent loaded = [] {
        LoadedContent c;
        std::string error;
        // Content that does not load ends the process with its message, so callers need no error
        // path.
        if (!loadContent(findContentFolder("."), gameClasses(), c, error)) {
            std::fprintf(stderr, "content: %s\n", error.c_str());
            std::abort();
        }
        return c;
    }();
    return loaded;
}

HeadlessGame::HeadlessGame(std::shared_ptr<MemoryStore> s, ChamberArt* chamberArt)
    : store(s ? std::move(s) : std::make_shared<MemoryStore>()) {
    services.chamberArt = chamberArt;
    const LoadedContent& content = sharedContent();
    linkSettings() = content.links;
    stage = std::make_unique<Stage>(content.content, gameClasses(), services);
    stage->start(kRootSymbol);
    frames(2);  // frame 1 plays on into the title screen
}

std::optional<Point> HeadlessGame::clickPoint(const std::string& path) {
    return clickPointOf(*stage, path);
}

bool HeadlessGame::clickable(const std::string& path) {
    return clickPoint(path).has_value();
}

bool HeadlessGame::click(const std::string& path) {
    auto at = clickPoint(path);
    if (!at) return false;
    Point p = *at;
    stage->pointerDown(p);
    stage->pointerUp(p);
    return true;
}

bool HeadlessGame::doubleClick(const std::string& path) {
    if (!click(path)) return false;
    // The clock moves on between the clicks, and the second one looks the clip up again: if the
    // first click hid or covered it, the result is false.
    advance(100);
    return click(path);
}

void HeadlessGame::give(const std::string& name) {
    ItemMc* it = root().item(name);
    if (!it) return;
    auto slot = root().get_emptyitem();
    it->finds = 1;
    it->itembar_i = slot.place_i;
    root().itemsbar()->seat(*it);
}

void HeadlessGame::touchScreen(bool on) {
    stage->runEvent([&] { root().setTouchScreen(on); });
}

void HeadlessGame::alignToTick() {
    double tick = 1000.0 / Stage::kFrameRate;
    // Counts whole ticks passed and goes to the next: with 40 ms ticks, 100 gives 120.001. A clock
    // exactly on a tick, 120, moves on to 160.001.
    stage->advanceTo((std::floor(stage->now() / tick) + 1) * tick + 0.001);
}

std::string HeadlessGame::scene() {
    for (int level = 1; level <= 4; ++level) {
        std::string name = level == 1 ? "mg" : "mg" + std::to_string(level);
        // The root must stand on the level's frame and the clip must exist; otherwise the search
        // goes on and may end in "".
        if (root().currentFrame() == MainGame::levelFrame(level) && find(name)) return name;
    }
    return "";
}

std::string HeadlessGame::view() {
    std::string name = scene();
    Clip* c = name.empty() ? nullptr : find(name);
    return c ? c->currentLabel() : "";
}

bool HeadlessGame::enterLevel(int level) {
    int at = root().currentFrame();
    // From a chamber the level select is reached through the menu, from the title by the start
    // button. On another frame it is taken to be showing already.
    if (at >= MainGame::levelFrame(1) && at <= MainGame::levelFrame(4)) {
        if (!click("menubtn") || !click("menumc/loadbtn")) return false;
    } else if (at == MainGame::kTitleFrame) {
        if (!click("startbtn")) return false;
    }
    if (!click("mc_levels/l" + std::to_string(level))) return false;
    return root().currentFrame() == MainGame::levelFrame(level);
}

}  // namespace fc
