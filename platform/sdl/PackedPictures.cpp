#include "PackedPictures.h"

#include <zstd.h>

#include <cstring>

namespace fc {

namespace {
// zstd's fastest level: packing runs beside play, unpacking while a click waits.
constexpr int kLevel = 1;
}  // namespace

bool PackedPictures::pack(SDL_Surface* s, bool solid, Packed& out) {
    if (!s || s->format->BytesPerPixel != 4 || s->w <= 0 || s->h <= 0) return false;
    std::size_t row = std::size_t(s->w) * 4;
    std::size_t raw = row * std::size_t(s->h);
    std::vector<char> contiguous;
    const void* src = s->pixels;
    if (std::size_t(s->pitch) != row) {  // rows with padding: packed without it
        contiguous.resize(raw);
        for (int y = 0; y < s->h; ++y)
            std::memcpy(contiguous.data() + y * row,
                        static_cast<const char*>(s->pixels) + y * s->pitch, row);
        src = contiguous.data();
    }
    out.bytes.resize(ZSTD_compressBound(raw));
    std::size_t n = ZSTD_compress(out.bytes.data(), out.bytes.size(), src, raw, kLevel);
    if (ZSTD_isError(n)) {
        out.bytes.clear();
        return false;
    }
    out.bytes.resize(n);
    out.bytes.shrink_to_fit();
    out.w = s->w;
    out.h = s->h;
    out.format = s->format->format;
    out.solid = solid;
    return true;
}

SDL_Surface* PackedPictures::unpack(const Packed& p) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, p.w, p.h, 32, p.format);
    if (!s) return nullptr;
    std::size_t row = std::size_t(p.w) * 4;
    std::size_t raw = row * std::size_t(p.h);
    bool ok = false;
    if (std::size_t(s->pitch) == row) {
        std::size_t n = ZSTD_decompress(s->pixels, raw, p.bytes.data(), p.bytes.size());
        ok = !ZSTD_isError(n) && n == raw;
    } else {
        std::vector<char> flat(raw);
        std::size_t n = ZSTD_decompress(flat.data(), raw, p.bytes.data(), p.bytes.size());
        ok = !ZSTD_isError(n) && n == raw;
        for (int y = 0; ok && y < p.h; ++y)
            std::memcpy(static_cast<char*>(s->pixels) + y * s->pitch, flat.data() + y * row, row);
    }
    if (!ok) {
        SDL_FreeSurface(s);
        return nullptr;
    }
    return s;
}

const PackedPictures::Packed* PackedPictures::find(const std::string& key) {
    auto it = index_.find(key);
    if (it == index_.end()) return nullptr;
    lru_.splice(lru_.begin(), lru_, it->second);
    return &it->second->packed;
}

bool PackedPictures::touch(const std::string& key) {
    return find(key) != nullptr;
}

void PackedPictures::insert(const std::string& key, Packed p) {
    erase(key);
    bytes_ += p.bytes.size();
    lru_.push_front({key, std::move(p)});
    index_[key] = lru_.begin();
    while (bytes_ > budget_ && lru_.size() > 1) {
        std::string oldest = lru_.back().key;
        erase(oldest);
    }
}

void PackedPictures::erase(const std::string& key) {
    auto it = index_.find(key);
    if (it == index_.end()) return;
    bytes_ -= it->second->packed.bytes.size();
    lru_.erase(it->second);
    index_.erase(it);
}

void PackedPictures::clear() {
    lru_.clear();
    index_.clear();
    bytes_ = 0;
}

}  // namespace fc
