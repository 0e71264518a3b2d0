#include "SdlServices.h"

#include <SDL.h>

#include <cstdio>

#include "FileStore.h"

namespace fc {

void SdlBrowser::open(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0)
        log_.warn("cannot open " + url + " in the browser: " + SDL_GetError());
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
