/*
 * Connects the menu's buttons to the root MainGame once the clip is built, and shows the two links
 * only on a touch screen.
 */
#include "mcMenu.h"

#include "MainGame.h"
#include "Stage.h"

namespace fc {

void mcMenu::onBuilt() {
    auto& root = stage().rootAs<MainGame>();
    Clip& music = at("mubtn");
    // Sets only the starting frame, 1 when mute_i is 1 and otherwise 2; later clicks go to
    // toggleMute().
    music.gotoAndStop(root.mute_i == 1 ? 1 : 2);
    at("btn_resume").setOnClick([this] { setVisible(false); });
    at("backbtn").setOnClick([&root] { root.gotoAndStop(MainGame::kTitleFrame); });
    at("loadbtn").setOnClick([&root] { root.gotoAndStop(MainGame::kLevelSelectFrame); });
    music.setOnClick([&root] { root.toggleMute(); });
    root.wireLinkButtons(*this);
    showLinks(stage().touchScreen());
}

void mcMenu::showLinks(bool shown) {
    at("logourl").setVisible(shown);
    at("wklink").setVisible(shown);
}

}  // namespace fc
