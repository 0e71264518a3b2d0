/*
 * Builds the save and cache paths from variables read through the EnvReader passed in. Both
 * functions share one lookup and pass its empty result on unchanged, so having no base folder
 * never yields a path at the root of the disk.
 */
#include "UserFolders.h"

#include <cstdlib>

namespace fc {

namespace {

bool absolute(const char* path) {
    // An unset variable (null) and an empty one both fail here.
    return path && path[0] == '/';
}

// $var if absolute, else $HOME/<fallback> if HOME is absolute, else "".
std::string xdgHome(const EnvReader& env, const char* var, const char* fallback) {
    if (const char* v = env(var); absolute(v)) return v;
    if (const char* home = env("HOME"); absolute(home)) return std::string(home) + "/" + fallback;
    return "";
}

}  // namespace

EnvReader processEnv() {
    return [](const char* name) -> const char* { return std::getenv(name); };
}

std::string saveFolder(const EnvReader& env) {
    std::string base = xdgHome(env, "XDG_DATA_HOME", ".local/share");
    return base.empty() ? "" : base + "/FourChambers/FourChambers";
}

std::string cacheFolder(const EnvReader& env) {
    std::string base = xdgHome(env, "XDG_CACHE_HOME", ".cache");
    return base.empty() ? "" : base + "/FourChambers";
}

}  // namespace fc
