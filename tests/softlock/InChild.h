// Runs a check in a child process on a copy of the game, so that random play goes on from
// where it was and a crash in the check is reported, not suffered.
#pragma once

#include <functional>
#include <string>

namespace fc {

// The fault that `check` returned in the child, "" when it returned "" (all went well).
std::string inChild(const std::function<std::string()>& check);

}  // namespace fc
