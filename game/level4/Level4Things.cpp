// The things of chamber IV and the state each shows (see Thing.h).
#include "MainGame.h"
#include "ThingStates.h"

namespace fc {

void registerLevel4Things(ThingStates& /*t*/) {}

}  // namespace fc
