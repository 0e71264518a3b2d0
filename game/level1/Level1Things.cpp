// The things of chamber I and the state each shows (see Thing.h).
#include "MainGame.h"
#include "ThingStates.h"

namespace fc {

void registerLevel1Things(ThingStates& /*t*/) {}

}  // namespace fc
