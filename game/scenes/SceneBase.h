// What every level scene shares: wall views "r1" to "r4" on a ring, close-ups opened by
// hotspots and left by the down arrow, and the view last moved to kept in the save store.
// Each level's scene supplies its view map.
#pragma once

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "ClassRegistry.h"
#include "Clip.h"

namespace fc {

class MainGame;

struct ViewMap {
    std::string saveKey;  // store key of the view last moved to
    int level = 1;
    // Hotspots each view wires on entry: (hotspot name, close-up it opens).
    std::map<std::string, std::vector<std::pair<std::string, std::string>>> hotspots;
    // Where the down arrow of each close-up leads.
    std::map<std::string, std::string> parentOf;
    // Close-ups whose entry script sets the current view (targets of puzzle jumps).
    std::set<std::string> setsCurRoom;
};

class SceneBase : public Clip {
  public:
    static constexpr const char* kWalls[4] = {"r1", "r2", "r3", "r4"};

    void onBuilt() override;

    void initGame();
    void initArrowEvent();
    void onClickleftarrow();
    void onClickrightarrow();
    void onClickdownarrow();
    void goInside(const std::string& label);
    // Sends the scene straight to another close-up; the target's entry script sets curRoom.
    void puzzleJump(const std::string& label);

    std::string curRoom = "r1";

    // The views one click can lead to from the one shown, most likely first: the view its
    // down arrow goes back to, the side walls, the close-ups its hotspots open. The desktop
    // prepares their pictures ahead.
    std::vector<std::string> viewsOneClickAway() const;
    // Shows a view as the player reaches it: a wall with its side arrows, a close-up with the
    // down arrow.
    void show(const std::string& label);
    static bool isWall(const std::string& label);
    // The view a chamber opens on again for the stored one: the stored view when it is a
    // wall or a close-up that opens the usual way, otherwise the nearest view on its way back
    // that is; "r1" for a label the scene does not have.
    std::string reopenable(const std::string& stored) const;

    // The children the scene's code looks up, for the content check.
    static std::vector<ClassNeed> needsOf(const ViewMap& map);

  protected:
    virtual const ViewMap& viewMap() const = 0;
    // Runs at the end of a wall view's entry script, for a level's own wall rules.
    virtual void onWallEntered(const std::string& /*wall*/) {}
    // A hotspot with a condition of its own; returns true when it handled the click.
    virtual bool onHotspot(const std::string& /*hotspot*/) { return false; }
    MainGame& root() const;

  private:
    // Every change of view goes through here: the visit of the view left is forgotten
    // (VisitState), then the new view is built.
    void changeView(const std::string& label);
    void wireHotspots(const std::string& view);
    void saveCurRoom();
    void turn(int step);
};

}  // namespace fc
