// The desktop's small services: links in the system browser, the quit request, warnings on
// stderr, and the save store in the user's data folder.
#pragma once

#include <SDL.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Services.h"

namespace fc {

class SdlBrowser : public Browser {
  public:
    explicit SdlBrowser(Log& log) : log_(log) {}
    bool open(const std::string& url) override;

  private:
#if defined(__linux__)
    bool launch(const std::string& url);
    void reapFinished();
    std::vector<int> running_;  // xdg-open runs still starting a browser
#endif
    Log& log_;
};

class SdlApp : public App {
  public:
    void quit() override { quitRequested = true; }
    bool quitRequested = false;
};

class StderrLog : public Log {
  public:
    void warn(const std::string& message) override;
};

// Values kept only while the program runs: the store when there is no data folder.
class InMemoryStore : public KeyValueStore {
  public:
    std::optional<StoreValue> get(const std::string& key) const override;
    void set(const std::string& key, StoreValue value) override { values_[key] = value; }
    void erase(const std::string& key) override { values_.erase(key); }
    void flush() override {}
    void clear() override { values_.clear(); }

  private:
    std::map<std::string, StoreValue> values_;
};

// The store "mylocalsave" in SDL's per-user folder for the game, or one in memory (with a
// warning) when there is no such folder.
std::unique_ptr<KeyValueStore> openSaveStore(Log& log);

// When another copy of the game holds the save file, says in a message box that this copy
// plays without saving.
void tellIfNotSaving(const KeyValueStore& store, SDL_Window* window);

}  // namespace fc
