/*
 * Holds textures in a list ordered by use, with a map from key to list position; both must change
 * together. Entries are stamped with a frame counter: the stamps decide what evict may destroy,
 * the list order what goes first. Splicing keeps list iterators valid, so moving an entry leaves
 * the map alone. One total counts all entries, the other those stamped with the current frame.
 */
#include "TextureCache.h"

namespace fc {

void TextureCache::newFrame() {
    ++frame_;
    frameBytes_ = 0;
}

void TextureCache::use(Entry& e) {
    // Compared before stamping, so a texture drawn several times in a frame is counted once.
    if (e.frame != frame_) frameBytes_ += e.bytes;
    e.frame = frame_;
}

const TextureCache::Entry* TextureCache::find(const std::string& key) {
    auto it = index_.find(key);
    if (it == index_.end()) return nullptr;
    lru_.splice(lru_.begin(), lru_, it->second);
    use(*it->second);
    return &*it->second;
}

std::size_t TextureCache::touch(const std::string& key) {
    auto it = index_.find(key);
    if (it == index_.end()) return 0;
    lru_.splice(lru_.begin(), lru_, it->second);
    return it->second->bytes;
}

const TextureCache::Entry* TextureCache::insert(const std::string& key, SDL_Texture* texture, int w,
                                                int h, bool forThisFrame, Trim trim) {
    if (auto it = index_.find(key); it != index_.end()) {
        bytes_ -= it->second->bytes;
        if (it->second->frame == frame_) frameBytes_ -= it->second->bytes;
        SDL_DestroyTexture(it->second->texture);
        lru_.erase(it->second);
        index_.erase(it);
    }
    std::size_t bytes = bytesOf(w, h);
    // Stamp 0 lies before the counter's first value of 1, so use() below counts the new entry as
    // not yet used.
    lru_.push_front({key, texture, w, h, bytes, 0, trim});
    index_[key] = lru_.begin();
    bytes_ += bytes;
    if (forThisFrame) use(lru_.front());
    evict(forThisFrame);
    return &lru_.front();
}

void TextureCache::evict(bool spareFrameBefore) {
    // From the least recently used end, never what the current frame uses. While a frame is
    // drawn, what the frame before used (the bar around every view, still to be drawn) goes
    // only after the rest.
    std::uint64_t first = spareFrameBefore ? frame_ - 1 : frame_;
    // In frame 7 with the frame before spared, the first pass drops stamps up to 5, the second
    // also 6.
    for (std::uint64_t spared : {first, frame_}) {
        for (auto it = lru_.end(); bytes_ > budget_ && it != lru_.begin();) {
            --it;
            if (it->frame >= spared) continue;
            bytes_ -= it->bytes;
            SDL_DestroyTexture(it->texture);
            index_.erase(it->key);
            it = lru_.erase(it);
        }
        if (bytes_ <= budget_) return;
    }
}

// In frame 10 with inUseFrames 2, stamps of 8 and later count as kept. Adding to the stamp avoids
// an unsigned subtraction wrapping in early frames.
bool TextureCache::hasRoomFor(std::size_t bytes, std::uint64_t inUseFrames) const {
    std::size_t kept = 0;
    for (const auto& e : lru_)
        if (e.frame + inUseFrames >= frame_) kept += e.bytes;
    return kept + bytes <= budget_;
}

void TextureCache::setBudget(std::size_t bytes) {
    budget_ = bytes;
    evict();
}

void TextureCache::keepOnlyThisFrame() {
    std::uint64_t frame = frame_;
    dropWhere([frame](const Entry& e) { return e.frame != frame; });
}

void TextureCache::dropWhere(const std::function<bool(const Entry&)>& drop) {
    for (auto it = lru_.begin(); it != lru_.end();) {
        if (!drop(*it)) {
            ++it;
            continue;
        }
        bytes_ -= it->bytes;
        if (it->frame == frame_) frameBytes_ -= it->bytes;
        SDL_DestroyTexture(it->texture);
        index_.erase(it->key);
        it = lru_.erase(it);
    }
}

void TextureCache::clear() {
    for (auto& e : lru_) SDL_DestroyTexture(e.texture);
    lru_.clear();
    index_.clear();
    bytes_ = 0;
    frameBytes_ = 0;
}

}  // namespace fc
