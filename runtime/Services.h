// The small interfaces through which the runtime and the game reach the outside world.
// The desktop backend implements them with SDL; tests use recording fakes.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <variant>

namespace fc {

using StoreValue = std::variant<std::int64_t, std::string>;

// A persistent key-value store opened by name.
class KeyValueStore {
  public:
    virtual ~KeyValueStore() = default;
    virtual std::optional<StoreValue> get(const std::string& key) const = 0;
    virtual void set(const std::string& key, StoreValue value) = 0;
    virtual void erase(const std::string& key) = 0;
    virtual void flush() = 0;  // write to durable storage; failures are logged, not thrown
    virtual void clear() = 0;  // remove every key and the stored file
};

// Music on one channel at a time, effects on a channel of their own.
class Audio {
  public:
    virtual ~Audio() = default;
    // Starts a track from a position in ms; returns a handle for the playing channel.
    virtual int playMusic(const std::string& track, int fromMs) = 0;
    virtual void stopMusic(int handle) = 0;
    virtual int musicPosition(int handle) const = 0;
    virtual void playEffect(const std::string& sound) = 0;
    // Called on the game thread, as an event of its own, when a track played to its end.
    virtual void setMusicEndHandler(std::function<void(int handle)> handler) = 0;
};

class Browser {
  public:
    virtual ~Browser() = default;
    // Returns false when the address could not be handed to a browser.
    virtual bool open(const std::string& url) = 0;
};

class App {
  public:
    virtual ~App() = default;
    virtual void quit() = 0;
    // False where the game cannot end itself (a web page): the title then offers no Exit.
    virtual bool canQuit() const { return true; }
};

class Log {
  public:
    virtual ~Log() = default;
    virtual void warn(const std::string& message) = 0;
};

// The chambers' pictures where they come after start-up: a web page fetches each chamber's in
// a package of its own once the title shows. A chamber is entered only once its package is in.
class ChamberArt {
  public:
    enum class State { Arrived, Coming, Failed };
    struct Status {
        State state = State::Arrived;
        double done = 1;  // share of the package received, 0 to 1
    };
    virtual ~ChamberArt() = default;
    virtual Status status(int chamber) const = 0;
    // The chamber is wanted now: fetched at once, also again after a failure.
    virtual void want(int chamber) = 0;
    // Called on the game thread, as an event of its own, whenever a status changes.
    virtual void setChangeHandler(std::function<void()> handler) = 0;
};

struct Services {
    KeyValueStore& store;
    Audio& audio;
    Browser& browser;
    App& app;
    Log& log;
    // None where every picture is there from the start (the desktop, the tests).
    ChamberArt* chamberArt = nullptr;
};

}  // namespace fc
