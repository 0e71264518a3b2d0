// Textures kept for reuse under a memory budget; the least recently used go first.
#pragma once

#include <SDL.h>

#include <cstddef>
#include <list>
#include <string>
#include <unordered_map>

namespace fc {

class TextureCache {
  public:
    struct Entry {
        std::string key;
        SDL_Texture* texture = nullptr;
        int w = 0, h = 0;
        std::size_t bytes = 0;
    };

    explicit TextureCache(std::size_t budgetBytes) : budget_(budgetBytes) {}
    ~TextureCache() { clear(); }
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // The entry for `key` (now the most recently used), or nullptr.
    const Entry* find(const std::string& key);
    // Takes ownership of `texture`; drops old entries until the budget holds again (the new
    // entry itself always stays).
    const Entry* insert(const std::string& key, SDL_Texture* texture, int w, int h);
    void clear();

    std::size_t bytes() const { return bytes_; }
    std::size_t size() const { return lru_.size(); }
    std::size_t budget() const { return budget_; }

  private:
    void evict();

    std::size_t budget_;
    std::size_t bytes_ = 0;
    std::list<Entry> lru_;  // most recently used first
    std::unordered_map<std::string, std::list<Entry>::iterator> index_;
};

}  // namespace fc
