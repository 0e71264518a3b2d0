// The things of chamber III and the state each shows (see Thing.h).
#include "MainGame.h"
#include "ThingStates.h"

namespace fc {

void registerLevel3Things(ThingStates& /*t*/) {}

}  // namespace fc
