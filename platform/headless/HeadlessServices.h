// Services for running the game without a window: a store in memory, and audio, browser,
// application and log that record what the game asked of them.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "Services.h"

namespace fc {

class MemoryStore : public KeyValueStore {
  public:
    std::optional<StoreValue> get(const std::string& key) const override;
    void set(const std::string& key, StoreValue value) override;
    void erase(const std::string& key) override { values.erase(key); }
    void flush() override;
    void clear() override;

    std::map<std::string, StoreValue> values;   // what the game holds
    std::map<std::string, StoreValue> flushed;  // what reached "disk"
    int flushes = 0;
};

class RecordingAudio : public Audio {
  public:
    struct Track {
        int handle;
        std::string name;
        int fromMs;
        bool stopped = false;
    };
    int playMusic(const std::string& track, int fromMs) override;
    void stopMusic(int handle) override;
    int musicPosition(int handle) const override;
    void playEffect(const std::string& sound) override;
    void setMusicEndHandler(std::function<void(int)> handler) override { onEnd = handler; }

    // Lets the track on `handle` reach its end, as the audio device would.
    void finish(int handle);
    // The track that is still playing, or nullptr.
    const Track* playing() const;
    std::vector<Track> tracks;
    std::vector<std::string> effects;
    std::map<int, int> positions;  // what musicPosition reports, by handle
    std::function<void(int)> onEnd;
};

class RecordingBrowser : public Browser {
  public:
    bool open(const std::string& url) override {
        opened.push_back(url);
        return works;
    }
    std::vector<std::string> opened;
    bool works = true;  // false: the system has no browser to hand addresses to
};

class RecordingApp : public App {
  public:
    void quit() override { ++quits; }
    int quits = 0;
};

class CollectingLog : public Log {
  public:
    void warn(const std::string& message) override;
    std::vector<std::string> lines;
    bool echo = false;  // also print to stderr
};

}  // namespace fc
