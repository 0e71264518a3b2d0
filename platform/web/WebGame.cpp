#include "WebGame.h"

#include <algorithm>
#include <cmath>

#include "ClickMarks.h"
#include "GameClasses.h"
#include "LinkSettings.h"
#include "MainGame.h"
#include "mc_levels.h"

namespace fc {

namespace {
constexpr const char* kStoreName = "mylocalsave";
}

bool WebGame::boot(const std::string& contentFolder, double nowMs, std::string& error) {
    registerGameClasses(classes_);
    if (!loadContent(contentFolder, classes_, content_, error)) return false;
    linkSettings() = content_.links;
    browser_ = std::make_unique<WebBrowser>(content_.folder, log_);
    store_ = std::make_unique<WebStore>(kStoreName, log_);
    services_ =
        std::make_unique<Services>(Services{*store_, audio_, *browser_, app_, log_, &chamberArt_});
    stage_ = std::make_unique<Stage>(content_.content, classes_, *services_);
    stage_->start(kRootSymbol);
    // Run the start frame on into the title at once (the clock moves with it), so the first
    // frame drawn is the title.
    double lead = std::ceil(1000.0 / Stage::kFrameRate);
    startMs_ = nowMs - lead;
    stage_->advanceTo(lead);
    return true;
}

void WebGame::resize(int w, int h) {
    painter_.setOutput(w, h);
    frameWanted_ = true;
}

double WebGame::frame(double nowMs) {
    double now = clock(nowMs);
    stage_->advanceTo(now);
    if (stage_->needsRedraw() || frameWanted_) {
        bool force = heldSince_ >= 0 && now - heldSince_ >= kHoldMs;
        if (painter_.paint(*stage_, force)) {
            stage_->markDrawn();
            frameWanted_ = false;
            heldSince_ = -1;
        } else if (heldSince_ < 0) {
            heldSince_ = now;
        }
    }
    if (stage_->animating()) return 0;
    double wait = -1;
    double next = stage_->nextEventTime();
    if (next >= 0) wait = std::max(0.0, next - now);
    // A held frame is drawn when what it waits for has loaded (the page calls invalidate)
    // or, at the latest, when the hold runs out.
    if (heldSince_ >= 0) {
        double hold = std::max(0.0, heldSince_ + kHoldMs - now);
        wait = wait < 0 ? hold : std::min(wait, hold);
    }
    return wait;
}

void WebGame::pointer(double nowMs, bool down, Point pixel) {
    stage_->advanceTo(clock(nowMs));  // the stage times double clicks with its own clock
    // On a canvas too small to show the stage a press reaches nothing (but still ends).
    const Letterbox& box = painter_.letterbox();
    Point p = box.scale > 0 ? box.toStage(pixel) : Point{-1e9, -1e9};
    if (down)
        stage_->pointerDown(p);
    else
        stage_->pointerUp(p);
}

void WebGame::touchScreen(bool on) {
    stage_->runEvent([&] { stage_->rootAs<MainGame>().setTouchScreen(on); });
}

bool WebGame::clickableAt(Point pixel) const {
    const Letterbox& box = painter_.letterbox();
    return box.scale > 0 && stage_->clickTargetAt(box.toStage(pixel)) != nullptr;
}

void WebGame::musicEnded(double nowMs) {
    stage_->advanceTo(clock(nowMs));
    stage_->runEvent([&] { audio_.trackEnded(); });
}

void WebGame::spaceKey(double nowMs, bool down) {
    stage_->advanceTo(clock(nowMs));
    stage_->runEvent([&] { ClickMarks::spaceKey(*stage_, down); });
}

void WebGame::pageHidden(double nowMs) {
    stage_->advanceTo(clock(nowMs));
    stage_->rootAs<MainGame>().run().saveNow();
}

void WebGame::chamberArtChanged(double nowMs) {
    stage_->advanceTo(clock(nowMs));
    stage_->runEvent([&] { chamberArt_.changed(); });
}

int WebGame::likelyChamber() const {
    return mc_levels::highestOpen(stage_->rootAs<MainGame>().storeInt("level_ok", 1, 4));
}

void WebGame::escapeKey(double nowMs) {
    stage_->advanceTo(clock(nowMs));
    stage_->runEvent([&] { stage_->rootAs<MainGame>().escapeKey(); });
}

}  // namespace fc
