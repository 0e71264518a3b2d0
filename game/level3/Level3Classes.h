// Registers the scene and the puzzle clips of level 3 with the children their code looks up.
#pragma once

#include "ClassRegistry.h"

namespace fc {

void registerLevel3Classes(ClassRegistry& registry);

}  // namespace fc
