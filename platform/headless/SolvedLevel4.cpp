#include "MainGame.h"
#include "SolvedLevels.h"

namespace fc {

void solveLevel4(MainGame& r) {
    useUpLevelItems(r, 4);
}

}  // namespace fc
