#include "SceneBase.h"

#include <algorithm>
#include <iterator>

#include "MainGame.h"
#include "Stage.h"

namespace fc {

MainGame& SceneBase::root() const {
    return stage().rootAs<MainGame>();
}

void SceneBase::onBuilt() {
    const ViewMap& map = viewMap();
    setFrameScript(1, [this] { initGame(); });
    for (const char* wall : kWalls) {
        std::string label = wall;
        setFrameScript(label, [this, label] {
            initArrowEvent();
            wireHotspots(label);
            onWallEntered(label);
        });
    }
    // Close-ups with an entry script: those that set curRoom and those that wire hotspots.
    std::set<std::string> scripted = map.setsCurRoom;
    for (auto& [view, spots] : map.hotspots) scripted.insert(view);
    // Walls have hotspots too, but already got their fuller script above, which also resets the
    // arrows and calls onWallEntered.
    for (const char* wall : kWalls) scripted.erase(wall);
    for (const std::string& label : scripted) {
        setFrameScript(label, [this, label] {
            if (viewMap().setsCurRoom.count(label)) curRoom = label;
            wireHotspots(label);
        });
    }
}

void SceneBase::initGame() {
    MainGame& r = root();
    const ViewMap& map = viewMap();
    if (map.level > 1) r.storeWrite("curlevel", std::int64_t{map.level});
    // A chamber restored from the saved run opens on the view it was left on.
    std::string view = "r1";
    if (r.run().reopens(map.level)) view = reopenable(r.storeText(map.saveKey).value_or("r1"));
    if (!r.storeText(map.saveKey)) r.storeWrite(map.saveKey, std::string("r1"));
    initArrowEvent();
    show(view);
}

bool SceneBase::isWall(const std::string& label) {
    return std::find(std::begin(kWalls), std::end(kWalls), label) != std::end(kWalls);
}

std::string SceneBase::reopenable(const std::string& stored) const {
    const ViewMap& map = viewMap();
    // A close-up opens again if a hotspot opens it and its down arrow leads back; one that
    // only a puzzle jumps to (its entry script sets the view) would open out of its story,
    // so the way back is taken instead, up to the wall.
    auto openedByHotspot = [&](const std::string& v) {
        for (auto& [view, spots] : map.hotspots)
            for (auto& [spot, target] : spots)
                if (target == v) return true;
        return false;
    };
    std::string v = stored;
    for (std::size_t hops = 0; hops <= map.parentOf.size(); ++hops) {
        if (!symbol() || !symbol()->frameOf(v)) return "r1";
        if (isWall(v)) return v;
        auto parent = map.parentOf.find(v);
        if (parent == map.parentOf.end()) return "r1";
        if (openedByHotspot(v) && !map.setsCurRoom.count(v)) return v;
        v = parent->second;
    }
    return "r1";
}

void SceneBase::initArrowEvent() {
    at("arrowleft").setVisible(true);
    at("arrowright").setVisible(true);
    at("arrowdown").setVisible(false);
    at("arrowleft").setOnClick([this] { onClickleftarrow(); });
    at("arrowright").setOnClick([this] { onClickrightarrow(); });
    at("arrowdown").setOnClick([this] { onClickdownarrow(); });
}

void SceneBase::wireHotspots(const std::string& view) {
    auto it = viewMap().hotspots.find(view);
    if (it == viewMap().hotspots.end()) return;
    for (auto& [spot, target] : it->second) {
        std::string name = spot, label = target;
        at(name).setOnClick([this, name, label] {
            // A level that returns true has dealt with the click completely: curRoom, the arrows
            // and the save are then left to it.
            if (onHotspot(name)) return;
            curRoom = label;
            goInside(label);
        });
    }
}

void SceneBase::turn(int step) {
    for (int i = 0; i < 4; ++i) {
        if (curRoom == kWalls[i]) {
            curRoom = kWalls[(i + step + 4) % 4];
            break;
        }
    }
    saveCurRoom();
    changeView(curRoom);
}

void SceneBase::onClickleftarrow() {
    turn(-1);
}
void SceneBase::onClickrightarrow() {
    turn(+1);
}

void SceneBase::goInside(const std::string& label) {
    at("arrowdown").setVisible(true);
    at("arrowleft").setVisible(false);
    at("arrowright").setVisible(false);
    saveCurRoom();
    changeView(label);
}

void SceneBase::onClickdownarrow() {
    auto it = viewMap().parentOf.find(curRoom);
    if (it != viewMap().parentOf.end()) curRoom = it->second;
    saveCurRoom();
    changeView(curRoom);
}

void SceneBase::puzzleJump(const std::string& label) {
    changeView(label);
}

void SceneBase::changeView(const std::string& label) {
    // A jump to the view on screen keeps it, and its visit with it.
    if (label != currentLabel()) root().visit().clear();
    gotoAndStop(label);
}

std::vector<std::string> SceneBase::viewsOneClickAway() const {
    std::vector<std::string> views;
    auto add = [&](const std::string& v) {
        if (std::find(views.begin(), views.end(), v) == views.end()) views.push_back(v);
    };
    // Most likely first, as the budget for preparing them may not hold all: the way back,
    // the side walls, then what the hotspots open.
    std::string here = currentLabel();
    const ViewMap& map = viewMap();
    if (auto it = map.parentOf.find(here); it != map.parentOf.end()) add(it->second);
    for (int i = 0; i < 4; ++i)
        if (here == kWalls[i]) {
            // Right neighbour, then left: from "r1" these are "r2" and "r4".
            add(kWalls[(i + 1) % 4]);
            add(kWalls[(i + 3) % 4]);
        }
    if (auto it = map.hotspots.find(here); it != map.hotspots.end())
        for (auto& [spot, target] : it->second) add(target);
    return views;
}

void SceneBase::show(const std::string& label) {
    curRoom = label;
    if (isWall(label))
        changeView(label);
    else
        goInside(label);
}

void SceneBase::saveCurRoom() {
    root().storeWrite(viewMap().saveKey, curRoom);
}

// Pairs each child name with a view it must exist in: the three arrows on all walls, each hotspot
// in the view that wires it, and the down arrow in each close-up that has a parent. Being static,
// it needs a map but no running scene.
std::vector<ClassNeed> SceneBase::needsOf(const ViewMap& map) {
    std::vector<ClassNeed> needs;
    for (const char* arrow : {"arrowleft", "arrowright", "arrowdown"})
        for (const char* wall : kWalls) needs.push_back({arrow, wall});
    for (auto& [view, spots] : map.hotspots)
        for (auto& [spot, target] : spots) needs.push_back({spot, view});
    for (auto& [view, parent] : map.parentOf) needs.push_back({"arrowdown", view});
    return needs;
}

}  // namespace fc
