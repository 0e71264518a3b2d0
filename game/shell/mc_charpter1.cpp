/*
 * Stops the banner on the frame numbered by the root's curlevel, read once when built.
 */
#include "mc_charpter1.h"

#include "MainGame.h"
#include "Stage.h"

namespace fc {

void mc_charpter1::onBuilt() {
    gotoAndStop(stage().rootAs<MainGame>().curlevel);
}

}  // namespace fc
