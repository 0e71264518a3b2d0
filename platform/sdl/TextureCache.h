// Textures kept for reuse under a memory budget; the least recently used go first. What the
// frame being drawn uses is never dropped for it: a screen larger than the budget is still
// drawn whole (the cache then holds more than its budget until that screen is left).
#pragma once

#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <list>
#include <string>
#include <unordered_map>

#include "Trim.h"

namespace fc {

class TextureCache {
  public:
    struct Entry {
        std::string key;
        SDL_Texture* texture = nullptr;
        int w = 0, h = 0;
        std::size_t bytes = 0;
        std::uint64_t frame = 0;  // the last frame that used it
        Trim trim;                // a picture kept without its transparent margins
    };

    explicit TextureCache(std::size_t budgetBytes) : budget_(budgetBytes) {}
    ~TextureCache() { clear(); }
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // Starts a new frame: what the last one used may be dropped again.
    void newFrame();
    // The entry for `key` (now the most recently used, and used by this frame), or nullptr.
    const Entry* find(const std::string& key);
    bool contains(const std::string& key) const { return index_.count(key) != 0; }
    // Moves `key` to the most recently used end without taking it into this frame; returns
    // its bytes (0 when absent).
    std::size_t touch(const std::string& key);
    // Takes ownership of `texture`; drops the least recently used entries not used by this
    // frame until the budget holds again. `forThisFrame` false: prepared for later (most
    // recently used, but not kept for the current frame).
    const Entry* insert(const std::string& key, SDL_Texture* texture, int w, int h,
                        bool forThisFrame = true, Trim trim = {});
    void clear();
    // Whether `bytes` more fit the budget by dropping only entries unused for more than
    // `inUseFrames` frames.
    bool hasRoomFor(std::size_t bytes, std::uint64_t inUseFrames) const;
    void setBudget(std::size_t bytes);
    // Drops every entry the current frame has not used.
    void keepOnlyThisFrame();
    // Drops every entry `drop` picks, used by the current frame or not.
    void dropWhere(const std::function<bool(const Entry&)>& drop);

    std::size_t bytes() const { return bytes_; }
    // Bytes of the entries the current frame has used so far.
    std::size_t frameBytes() const { return frameBytes_; }
    std::size_t size() const { return lru_.size(); }
    std::size_t budget() const { return budget_; }
    static std::size_t bytesOf(int w, int h) { return std::size_t(w) * std::size_t(h) * 4; }

  private:
    void use(Entry& e);
    void evict(bool spareFrameBefore = false);

    std::size_t budget_;
    std::size_t bytes_ = 0;
    std::size_t frameBytes_ = 0;
    std::uint64_t frame_ = 1;
    std::list<Entry> lru_;  // most recently used first
    std::unordered_map<std::string, std::list<Entry>::iterator> index_;
};

}  // namespace fc
