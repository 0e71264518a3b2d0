/*
 * Turns the state of the current chamber's package into what the wait screen shows. Building the
 * screen wires its buttons and draws the status once; each later refresh asks for the status again
 * and either redraws or enters the chamber.
 */
#include "ChamberWait.h"

#include <algorithm>
#include <string>

#include "MainGame.h"
#include "Stage.h"

namespace fc {

void ChamberWait::onBuilt() {
    auto& root = stage().rootAs<MainGame>();
    at("title").setText("Chamber " + std::to_string(root.curlevel));
    at("backbtn").setOnClick([&root] { root.gotoAndStop(MainGame::kLevelSelectFrame); });
    at("failed/retrybtn").setOnClick([this, &root] {
        if (ChamberArt* art = stage().services().chamberArt) art->want(root.curlevel);
        refresh();
    });
    // Only draws: a package already in is acted on at the next refresh, not while the screen is
    // being built.
    show(status());
}

ChamberArt::Status ChamberWait::status() const {
    ChamberArt* art = stage().services().chamberArt;
    return art ? art->status(stage().rootAs<MainGame>().curlevel) : ChamberArt::Status{};
}

void ChamberWait::refresh() {
    ChamberArt::Status s = status();
    if (s.state == ChamberArt::State::Arrived) {
        auto& root = stage().rootAs<MainGame>();
        root.enterChamber(root.curlevel);
        return;
    }
    show(s);
}

void ChamberWait::show(const ChamberArt::Status& s) {
    at("coming").setVisible(s.state != ChamberArt::State::Failed);
    // The clamp keeps the bar within its frame, so 1.2 still draws as full.
    at("coming/fill").setScaleX(std::clamp(s.done, 0.0, 1.0));
    at("failed").setVisible(s.state == ChamberArt::State::Failed);
}

}  // namespace fc
