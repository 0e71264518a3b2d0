// Registers every behaviour class of the game with the children its code looks up.
#pragma once

#include "ClassRegistry.h"

namespace fc {

void registerGameClasses(ClassRegistry& registry);
// The root symbol the game starts from.
inline constexpr const char* kRootSymbol = "MainGame";

}  // namespace fc
