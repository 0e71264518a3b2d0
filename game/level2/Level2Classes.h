// Registers the scene and the puzzle clips of level 2 with the children their code looks up.
#pragma once

#include "ClassRegistry.h"

namespace fc {

void registerLevel2Classes(ClassRegistry& registry);

}  // namespace fc
