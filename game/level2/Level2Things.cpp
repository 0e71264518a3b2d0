// The things of chamber II and the state each shows (see Thing.h).
#include "MainGame.h"
#include "ThingStates.h"

namespace fc {

void registerLevel2Things(ThingStates& /*t*/) {}

}  // namespace fc
