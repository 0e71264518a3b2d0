/*
 * Puts a level's items into a found or used-up state by one pass over the catalogue, and passes a
 * whole level on to its own solver by number.
 */
#include "SolvedLevels.h"

#include <string>

#include "ItemCatalogue.h"
#include "ItemMc.h"
#include "ItemsBar.h"
#include "MainGame.h"

namespace fc {

namespace {
// Every item clip of the level, found, and used up or not.
void markLevelItems(MainGame& root, int level, bool usedUp) {
    // The closing underscore keeps level 1 ("g1_") from matching a name that begins with "g10_".
    std::string prefix = "g" + std::to_string(level) + "_";
    for (auto& item : kItemCatalogue) {
        if (item.name.substr(0, prefix.size()) != prefix) continue;
        ItemMc* it = root.item(std::string(item.name));
        if (!it) continue;
        it->finds = 1;
        it->puton = usedUp;
        // Taken out of the bar in both states, so an item that is only found is not seated there
        // either.
        root.itemsbar()->unseat(*it);
    }
}
}  // namespace

void useUpLevelItems(MainGame& root, int level) {
    markLevelItems(root, level, true);
}

void findLevelItems(MainGame& root, int level) {
    markLevelItems(root, level, false);
}

void solveLevel(MainGame& root, int level) {
    switch (level) {
        case 1:
            solveLevel1(root);
            break;
        case 2:
            solveLevel2(root);
            break;
        case 3:
            solveLevel3(root);
            break;
        case 4:
            solveLevel4(root);
            break;
        default:
            break;
    }
}

}  // namespace fc
