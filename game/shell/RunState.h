// The run inside the chambers, kept in the save store under a key of its own so that quitting
// or a reload brings the player back as they left: every puzzle field and random code of the
// root, the items found, used up and held with their slots, each chamber's score and time,
// and the mute switch. It is written after any event that changed it (in the same store write
// as the rules' own keys) and read back once when the game starts. A kept run that is damaged,
// foreign or inconsistent is dropped with one console line; the chamber then starts fresh.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

namespace fc {

class MainGame;

class RunState {
  public:
    static constexpr const char* kKey = "run_state";
    static constexpr int kVersion = 1;

    explicit RunState(MainGame& root);
    ~RunState();

    // The start of a run (the game's first frame): the kept run, if there is one, is put back
    // into the root and its items.
    void restore();
    // After every event: notes the time of the chamber being played and writes the run when
    // anything else in it changed.
    void afterEvent();
    // Writes the run now, with the time as it stands (the window closing, the page hidden).
    void saveNow();
    // Play again and delete save: the kept run is gone, and nothing is kept until a chamber
    // is entered again.
    void forget();
    // The game finished: the kept run is gone until the next run starts.
    void finish();

    // Whether the chamber was entered in this run (before now, or in the run restored).
    bool entered(int level) const;
    // Whether the chamber was restored and not entered since: it then opens on the view it
    // was left on, with each item in the slot it stood in (entered again within a session, a
    // chamber opens on its first wall with the held items packed from the top).
    bool reopens(int level) const;
    // A chamber brought back from the save goes on with its score and time where they stood.
    void resumeChamber(int level);

  private:
    struct Chamber {
        bool entered = false;
        bool restored = false;  // restored and not entered since
        std::int64_t ms = 0;    // time spent in the chamber
        std::int64_t score = 0;
        std::int64_t lastScoreMs = 0;  // chamber time of the last points given
    };
    nlohmann::json body() const;
    void write(const nlohmann::json& b);
    // Checks the section of one chamber and puts it into the root; "" when it was taken,
    // otherwise why it was not (the root is then left as it was).
    std::string restoreChamber(int level, const nlohmann::json& section);
    void noteTime();
    // Whether nothing the run is made of changed since the last event.
    bool sameAsLastEvent();

    MainGame& root_;
    std::array<Chamber, 5> chambers_{};        // by level, 1 to 4
    std::unique_ptr<nlohmann::json> written_;  // the run as last written or read, times aside
    bool over_ = false;
    std::array<std::vector<std::int64_t>, 2> fingerprint_;  // now and after the last event
    std::array<std::string, 2> symbols_;
};

}  // namespace fc
