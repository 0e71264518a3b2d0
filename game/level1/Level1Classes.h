// Registers the puzzle clips of level 1 with the children their code looks up.
#pragma once

#include "ClassRegistry.h"

namespace fc {

void registerLevel1Classes(ClassRegistry& registry);

}  // namespace fc
