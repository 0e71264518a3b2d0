// The game in a web page: the content from the module's file system, the page's clock,
// pointer input in canvas pixels, and frames drawn on the browser's animation frame only
// when something changed. The page's JavaScript drives it through WebMain.cpp.
#pragma once

#include <memory>
#include <string>

#include "ClassRegistry.h"
#include "ContentLoader.h"
#include "Stage.h"
#include "WebAudio.h"
#include "WebChamberArt.h"
#include "WebPainter.h"
#include "WebServices.h"
#include "WebStore.h"

namespace fc {

class WebGame {
  public:
    // How long a frame waits for pictures and fonts still loading before it is drawn anyway.
    static constexpr double kHoldMs = 400;

    // Loads the content folder and starts the game at `nowMs` on the page's clock.
    bool boot(const std::string& contentFolder, double nowMs, std::string& error);

    // Runs the game up to `nowMs`, draws a frame if one is due, and returns how long the page
    // may wait before the next call: 0 for the next animation frame, a number of ms, or a
    // negative value when only input can change anything.
    double frame(double nowMs);
    // The canvas is w x h pixels (after a resize, a rotation, a new pixel ratio).
    void resize(int w, int h);
    // Something drawn changed outside the stage (a picture or font finished loading).
    void invalidate() { frameWanted_ = true; }

    void pointer(double nowMs, bool down, Point pixel);
    // The pointer is a finger from now on (the page saw a touch, or a coarse pointer).
    void touchScreen(bool on);
    // Whether a click at that canvas pixel would reach something (for the hand cursor).
    bool clickableAt(Point pixel) const;
    void musicEnded(double nowMs);
    // The Escape key: the in-game menu opens or closes.
    void escapeKey(double nowMs);
    // Space pressed or released: held, it shows what can be clicked in the level view.
    void spaceKey(double nowMs, bool down);
    // The page is hidden (a phone may drop it from now on): the run is kept with its time.
    void pageHidden(double nowMs);
    // A chamber's package of pictures came in, failed or got further.
    void chamberArtChanged(double nowMs);
    // The chamber the player will most likely enter first: the highest one open.
    int likelyChamber() const;

    Stage* stage() const { return stage_.get(); }
    const Content& content() const { return content_.content; }
    const Letterbox& letterbox() const { return painter_.letterbox(); }

  private:
    double clock(double nowMs) const { return nowMs - startMs_; }

    ClassRegistry classes_;
    LoadedContent content_;
    ConsoleLog log_;
    WebQuit app_{log_};
    std::unique_ptr<WebBrowser> browser_;
    std::unique_ptr<WebStore> store_;
    WebAudio audio_;
    WebChamberArt chamberArt_;
    std::unique_ptr<Services> services_;
    std::unique_ptr<Stage> stage_;
    WebPainter painter_;

    double startMs_ = 0;
    bool frameWanted_ = true;  // the canvas needs a frame even if the stage has not changed
    double heldSince_ = -1;    // page time the held frame first waited, or -1
};

}  // namespace fc
