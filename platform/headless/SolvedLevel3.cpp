#include "MainGame.h"
#include "SolvedLevels.h"

namespace fc {

void solveLevel3(MainGame& r) {
    useUpLevelItems(r, 3);
}

}  // namespace fc
