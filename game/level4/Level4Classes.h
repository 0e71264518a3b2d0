// Registers the scene and the puzzle clips of level 4 with the children their code looks up.
#pragma once

#include "ClassRegistry.h"

namespace fc {

void registerLevel4Classes(ClassRegistry& registry);

}  // namespace fc
