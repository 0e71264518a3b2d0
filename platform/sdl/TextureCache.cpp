#include "TextureCache.h"

namespace fc {

const TextureCache::Entry* TextureCache::find(const std::string& key) {
    auto it = index_.find(key);
    if (it == index_.end()) return nullptr;
    lru_.splice(lru_.begin(), lru_, it->second);
    return &*it->second;
}

const TextureCache::Entry* TextureCache::insert(const std::string& key, SDL_Texture* texture, int w,
                                                int h) {
    if (auto it = index_.find(key); it != index_.end()) {
        bytes_ -= it->second->bytes;
        SDL_DestroyTexture(it->second->texture);
        lru_.erase(it->second);
        index_.erase(it);
    }
    std::size_t bytes = std::size_t(w) * std::size_t(h) * 4;
    lru_.push_front({key, texture, w, h, bytes});
    index_[key] = lru_.begin();
    bytes_ += bytes;
    evict();
    return &lru_.front();
}

void TextureCache::evict() {
    while (bytes_ > budget_ && lru_.size() > 1) {
        Entry& old = lru_.back();
        bytes_ -= old.bytes;
        SDL_DestroyTexture(old.texture);
        index_.erase(old.key);
        lru_.pop_back();
    }
}

void TextureCache::clear() {
    for (auto& e : lru_) SDL_DestroyTexture(e.texture);
    lru_.clear();
    index_.clear();
    bytes_ = 0;
}

}  // namespace fc
