// The user's folders for the save file and the cache, by the XDG rules: $XDG_DATA_HOME or
// $XDG_CACHE_HOME when it is an absolute path (a relative one is ignored), else under $HOME
// when HOME is an absolute path (an empty HOME is no HOME). No folder at all is "", and the
// game then keeps its progress in memory and does without the cache.
#pragma once

#include <functional>
#include <string>

namespace fc {

// Reads an environment variable; nullptr when unset. Replaceable for tests.
using EnvReader = std::function<const char*(const char*)>;
EnvReader processEnv();

// The folder of the saved game: <data home>/FourChambers/FourChambers.
std::string saveFolder(const EnvReader& env = processEnv());
// The folder of the picture cache: <cache home>/FourChambers.
std::string cacheFolder(const EnvReader& env = processEnv());

}  // namespace fc
