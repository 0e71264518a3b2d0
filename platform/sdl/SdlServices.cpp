#include "SdlServices.h"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>

#if defined(__linux__)
#include <sys/wait.h>
#include <unistd.h>
#endif

#include "FileStore.h"
#include "UserFolders.h"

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

#if defined(__linux__)
// Runs xdg-open on the address and watches it for a moment: when it finds no browser it
// exits at once with an error, which SDL's own launch never reports. Still running after
// that moment means a browser is starting; it is reaped on a later call.
bool SdlBrowser::launch(const std::string& url) {
    reapFinished();
    pid_t pid = fork();
    if (pid < 0) return false;
    if (pid == 0) {
        char* argv[] = {const_cast<char*>("xdg-open"), const_cast<char*>(url.c_str()), nullptr};
        execvp("xdg-open", argv);
        _exit(127);
    }
    constexpr int kChecks = 50, kCheckMs = 10;  // half a second at most
    for (int i = 0; i < kChecks; ++i) {
        int status = 0;
        pid_t done = waitpid(pid, &status, WNOHANG);
        if (done == pid) return WIFEXITED(status) && WEXITSTATUS(status) == 0;
        if (done < 0) return false;
        SDL_Delay(kCheckMs);
    }
    running_.push_back(pid);
    return true;
}

void SdlBrowser::reapFinished() {
    std::vector<int> still;
    for (int pid : running_) {
        int status = 0;
        if (waitpid(pid, &status, WNOHANG) == 0) still.push_back(pid);
    }
    running_.swap(still);
}
#endif

bool SdlBrowser::open(const std::string& url) {
    if (browserLauncherMissing()) {
        log_.warn("cannot open " + url + ": no xdg-open to hand it to a browser");
        return false;
    }
#if defined(__linux__)
    if (launch(url)) return true;
    log_.warn("cannot open " + url + ": xdg-open found no browser to show it");
    return false;
#else
    if (SDL_OpenURL(url.c_str()) == 0) return true;
    log_.warn("cannot open " + url + " in the browser: " + SDL_GetError());
    return false;
#endif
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
    std::string folder = saveFolder();
    if (folder.empty()) {
        log.warn(
            "save: no folder for saved games (neither XDG_DATA_HOME nor HOME is an absolute "
            "path) — progress is kept only until the game closes");
        return std::make_unique<InMemoryStore>();
    }
    return std::make_unique<FileStore>(folder, "mylocalsave", log);
}

void tellIfNotSaving(const KeyValueStore& store, SDL_Window* window) {
    auto* file = dynamic_cast<const FileStore*>(&store);
    if (!file || file->saving()) return;
    std::string text = file->heldByAnotherCopy()
                           ? "Another copy of Four Chambers is running and keeps the saved "
                             "progress.\nThis copy plays without saving."
                           : "The saved progress " + file->notSavingReason() +
                                 ".\nThis copy plays without saving.";
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, "Four Chambers", text.c_str(), window);
}

}  // namespace fc
