#include "mc_levels.h"

#include <algorithm>

#include "MainGame.h"
#include "Stage.h"

namespace fc {

int mc_levels::highestOpen(std::optional<std::int64_t> levelOk) {
    // Compared, never added to: no stored number can overflow here.
    if (!levelOk || *levelOk < 1) return 1;
    return *levelOk >= 3 ? 4 : static_cast<int>(*levelOk) + 1;
}

std::optional<std::int64_t> mc_levels::levelOk() const {
    return stage().rootAs<MainGame>().storeInt("level_ok", 1, 4);
}

void mc_levels::onBuilt() {
    showLocks();
    for (int level = 1; level <= 4; ++level)
        at("l" + std::to_string(level)).setOnClick([this, level] { enter(level); });
    at("backbtn").setOnClick(
        [this] { stage().rootAs<MainGame>().gotoAndStop(MainGame::kTitleFrame); });
    at("delsave").setOnClick([this] { del_saves(); });
}

void mc_levels::showLocks() {
    std::optional<std::int64_t> ok = levelOk();
    int open = highestOpen(ok);
    for (int level = 1; level <= 4; ++level) {
        std::string n = std::to_string(level);
        at("l" + n).gotoAndStop(level <= open ? 2 : 1);
        // A seal on the door of every chamber up to the one completed last.
        at("seal" + n).setVisible(ok && level <= *ok);
    }
}

void mc_levels::enter(int level) {
    auto& root = stage().rootAs<MainGame>();
    // The guard reads the store at the click, so a delete save takes effect at once.
    if (level > highestOpen(levelOk())) return;
    root.storeWrite("curlevel", std::int64_t{level});
    root.curlevel = level;
    root.enterChamber(level);
}

void mc_levels::del_saves() {
    auto& root = stage().rootAs<MainGame>();
    root.solc().clear();
    root.startAfresh();
    showLocks();
}

}  // namespace fc
