// Rasterised pictures kept compressed beside the texture cache, under a budget of their own
// (least recently used dropped first). The views a click away that the texture budget
// cannot hold wait here: a first visit unpacks a whole screen in a few milliseconds where
// rasterising it takes tens. Flat vector art packs about ten to one.
#pragma once

#include <SDL.h>

#include <cstddef>
#include <list>
#include <string>
#include <unordered_map>
#include <vector>

#include "Trim.h"

namespace fc {

class PackedPictures {
  public:
    // The rows are packed in bands of their own, so that unpacking runs on several cores.
    struct Packed {
        std::vector<char> bytes;
        std::vector<std::size_t> bandEnds;  // where each band's bytes end
        int bandRows = 0;
        int w = 0, h = 0;
        Uint32 format = 0;
        bool solid = false;
        Trim trim;  // where these pixels sit in the full raster
    };
    // Compresses `s` into `out`, `small` taking twice the time for some 15 % less; false if
    // it cannot. Safe on any thread.
    static bool pack(SDL_Surface* s, bool solid, Packed& out, bool small = false);
    // Writes the pixels of `p` into rows of `pitch` bytes at `pixels`; false (the pixels
    // then undefined) if they cannot be had back.
    static bool unpackInto(const Packed& p, void* pixels, int pitch);
    // A new surface with the pixels of `p`, or nullptr if they cannot be had back.
    static SDL_Surface* unpack(const Packed& p);
    // A texture of `renderer` with the pixels of `p` (blend and scale modes left as made),
    // or nullptr if they cannot be had back.
    static SDL_Texture* toTexture(SDL_Renderer* renderer, const Packed& p);

    explicit PackedPictures(std::size_t budgetBytes) : budget_(budgetBytes) {}

    // The entry for `key` (now the most recently used), or nullptr.
    const Packed* find(const std::string& key);
    bool contains(const std::string& key) const { return index_.count(key) != 0; }
    // Starts a new round of preparing: what is touched or inserted from now on belongs to it.
    void newRound() { ++round_; }
    // Moves `key` to the most recently used end, into this round; false when absent.
    bool touch(const std::string& key);
    // Keeps `p` as the most recently used, dropping the least recently used of earlier rounds
    // past the budget. Entries of this round are not dropped for it (they were wanted
    // first): if there is no room without that, `p` is not kept (false). A lone entry over
    // the budget is kept.
    bool insert(const std::string& key, Packed p);
    void erase(const std::string& key);
    void clear();
    // A new budget: the least recently used go until it holds.
    void setBudget(std::size_t bytes);

    std::size_t bytes() const { return bytes_; }
    std::size_t budget() const { return budget_; }
    std::size_t size() const { return lru_.size(); }

  private:
    // Drops the least recently used until `room` more bytes fit, sparing this round's
    // entries if asked.
    void dropOldest(std::size_t room, bool spareThisRound);

    struct Entry {
        std::string key;
        Packed packed;
        unsigned round = 0;
    };
    std::size_t budget_;
    unsigned round_ = 0;
    std::size_t bytes_ = 0;
    std::list<Entry> lru_;  // most recently used first
    std::unordered_map<std::string, std::list<Entry>::iterator> index_;
};

}  // namespace fc
