#include "SdlServices.h"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>

#if defined(__linux__)
#include <unistd.h>
#endif

#include "FileStore.h"

namespace fc {

namespace {
// On Linux SDL hands the address to xdg-open in a child process and reports success even when
// there is no xdg-open to run; look for it first so that a missing browser is noticed.
bool browserLauncherMissing() {
#if defined(__linux__)
    const char* path = std::getenv("PATH");
    std::string dirs = path ? path : "/usr/local/bin:/usr/bin:/bin";
    std::size_t start = 0;
    while (start <= dirs.size()) {
        std::size_t end = dirs.find(':', start);
        if (end == std::string::npos) end = dirs.size();
        std::string dir = dirs.substr(start, end - start);
        if (!dir.empty() && access((dir + "/xdg-open").c_str(), X_OK) == 0) return false;
        start = end + 1;
    }
    return true;
#else
    return false;
#endif
}
}  // namespace

bool SdlBrowser::open(const std::string& url) {
    if (browserLauncherMissing()) {
        log_.warn("cannot open " + url + ": no xdg-open to hand it to a browser");
        return false;
    }
    if (SDL_OpenURL(url.c_str()) == 0) return true;
    log_.warn("cannot open " + url + " in the browser: " + SDL_GetError());
    return false;
}

void StderrLog::warn(const std::string& message) {
    std::fprintf(stderr, "%s\n", message.c_str());
}

std::optional<StoreValue> InMemoryStore::get(const std::string& key) const {
    auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    return it->second;
}

std::unique_ptr<KeyValueStore> openSaveStore(Log& log) {
    char* folder = SDL_GetPrefPath("FourChambers", "FourChambers");
    if (!folder) {
        log.warn(std::string("save: no folder for saved games (") + SDL_GetError() +
                 ") — progress is kept only until the game closes");
        return std::make_unique<InMemoryStore>();
    }
    auto store = std::make_unique<FileStore>(folder, "mylocalsave", log);
    SDL_free(folder);
    return store;
}

void tellIfNotSaving(const KeyValueStore& store, SDL_Window* window) {
    auto* file = dynamic_cast<const FileStore*>(&store);
    if (!file || file->saving()) return;
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, "Four Chambers",
                             "Another copy of Four Chambers is running and keeps the saved "
                             "progress.\nThis copy plays without saving.",
                             window);
}

}  // namespace fc
