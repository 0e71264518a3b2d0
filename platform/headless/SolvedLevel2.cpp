#include "MainGame.h"
#include "SolvedLevels.h"

namespace fc {

void solveLevel2(MainGame& r) {
    useUpLevelItems(r, 2);
}

}  // namespace fc
