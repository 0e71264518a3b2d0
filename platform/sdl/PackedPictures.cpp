/*
 * Compresses 32-bit surfaces band by band with zstd and keeps the results in a cache bounded by
 * bytes. The static half (pack, unpackInto, unpack, toTexture) touches no cache state. The other
 * half keeps a list ordered by use, an index of iterators into it and a running byte total, which
 * must change together and are guarded by no lock here. The round stamped on an entry decides
 * whether an insertion may push it out.
 */
#include "PackedPictures.h"

#include <zstd.h>

#include <algorithm>
#include <cstring>
#include <thread>

namespace fc {

namespace {
// zstd's fastest level where a frame waits for the packing, and a level that packs flat art
// some 15 % smaller at twice the time where it runs in the background; unpacking is as fast.
constexpr int kFastLevel = 1;
constexpr int kSmallLevel = 6;
// A picture this tall or taller is packed in bands, unpacked on that many threads.
constexpr int kRowsForBands = 256;
constexpr int kBands = 4;
}  // namespace

bool PackedPictures::pack(SDL_Surface* s, bool solid, Packed& out, bool small) {
    if (!s || s->format->BytesPerPixel != 4 || s->w <= 0 || s->h <= 0) return false;
    std::size_t row = std::size_t(s->w) * 4;
    int bands = s->h >= kRowsForBands ? kBands : 1;
    // Rounded up so the bands cover every row: 1001 rows give bands of 251, 251, 251 and 248.
    out.bandRows = (s->h + bands - 1) / bands;
    out.bandEnds.clear();
    out.bytes.clear();
    std::vector<char> flat;
    for (int top = 0; top < s->h; top += out.bandRows) {
        int rows = std::min(out.bandRows, s->h - top);
        std::size_t raw = row * std::size_t(rows);
        const char* src = static_cast<const char*>(s->pixels) + std::size_t(top) * s->pitch;
        if (std::size_t(s->pitch) != row) {  // rows with padding: packed without it
            flat.resize(raw);
            for (int y = 0; y < rows; ++y)
                std::memcpy(flat.data() + y * row, src + std::size_t(y) * s->pitch, row);
            src = flat.data();
        }
        std::size_t at = out.bytes.size();
        // Room for zstd's worst case, cut back to the real size once the band is packed.
        out.bytes.resize(at + ZSTD_compressBound(raw));
        std::size_t n = ZSTD_compress(out.bytes.data() + at, out.bytes.size() - at, src, raw,
                                      small ? kSmallLevel : kFastLevel);
        if (ZSTD_isError(n)) {
            out.bytes.clear();
            out.bandEnds.clear();
            return false;
        }
        out.bytes.resize(at + n);
        out.bandEnds.push_back(at + n);
    }
    // Gives back the spare capacity, which the cache's byte count would not see.
    out.bytes.shrink_to_fit();
    out.w = s->w;
    out.h = s->h;
    out.format = s->format->format;
    // The trim is not set here; RasterJob::run fills it in after packing.
    out.solid = solid;
    return true;
}

bool PackedPictures::unpackInto(const Packed& p, void* pixels, int pitch) {
    std::size_t row = std::size_t(p.w) * 4;
    // A default-made Packed has zero bandRows and is refused before the division below.
    if (p.bandRows <= 0 || std::size_t(pitch) < row) return false;
    std::size_t bands = p.bandEnds.size();
    if (bands != std::size_t((p.h + p.bandRows - 1) / p.bandRows)) return false;
    auto band = [&](std::size_t b) {
        int top = int(b) * p.bandRows;
        int rows = std::min(p.bandRows, p.h - top);
        std::size_t raw = row * std::size_t(rows);
        std::size_t from = b ? p.bandEnds[b - 1] : 0;
        if (from > p.bandEnds[b] || p.bandEnds[b] > p.bytes.size()) return false;
        char* dst = static_cast<char*>(pixels) + std::size_t(top) * pitch;
        if (std::size_t(pitch) == row) {
            std::size_t n = ZSTD_decompress(dst, raw, p.bytes.data() + from, p.bandEnds[b] - from);
            // A band that unpacks to fewer bytes than its rows need counts as a failure too.
            return !ZSTD_isError(n) && n == raw;
        }
        // Padded rows cannot be written in one go, so the band is unpacked tightly and copied row
        // by row.
        std::vector<char> flat(raw);
        std::size_t n =
            ZSTD_decompress(flat.data(), raw, p.bytes.data() + from, p.bandEnds[b] - from);
        if (ZSTD_isError(n) || n != raw) return false;
        for (int y = 0; y < rows; ++y)
            std::memcpy(dst + std::size_t(y) * pitch, flat.data() + y * row, row);
        return true;
    };
    // The first band on this thread, the others beside it.
    std::vector<char> ok(bands, 0);
    std::vector<std::thread> threads;
    for (std::size_t b = 1; b < bands; ++b) threads.emplace_back([&, b] { ok[b] = band(b); });
    if (bands) ok[0] = band(0);
    // The threads hold references to locals, so all are joined before the result is read.
    for (auto& t : threads) t.join();
    return std::find(ok.begin(), ok.end(), 0) == ok.end();
}

SDL_Surface* PackedPictures::unpack(const Packed& p) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, p.w, p.h, 32, p.format);
    if (!s) return nullptr;
    if (!unpackInto(p, s->pixels, s->pitch)) {
        SDL_FreeSurface(s);
        return nullptr;
    }
    return s;
}

SDL_Texture* PackedPictures::toTexture(SDL_Renderer* renderer, const Packed& p) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE)) {
        // A software renderer's streaming texture is plain memory: unpacked straight into
        // it, with no copy after.
        SDL_Texture* t =
            SDL_CreateTexture(renderer, p.format, SDL_TEXTUREACCESS_STREAMING, p.w, p.h);
        void* pixels = nullptr;
        int pitch = 0;
        if (t && SDL_LockTexture(t, nullptr, &pixels, &pitch) == 0) {
            bool ok = unpackInto(p, pixels, pitch);
            SDL_UnlockTexture(t);
            // A failed unpack ends here, since the surface route below would read the same bytes;
            // only a failed create or lock falls through to it.
            if (ok) return t;
            SDL_DestroyTexture(t);
            return nullptr;
        }
        if (t) SDL_DestroyTexture(t);
    }
    SDL_Surface* surface = unpack(p);
    if (!surface) return nullptr;
    SDL_Texture* t = SDL_CreateTextureFromSurface(renderer, surface);
    SDL_FreeSurface(surface);
    return t;
}

const PackedPictures::Packed* PackedPictures::find(const std::string& key) {
    auto it = index_.find(key);
    if (it == index_.end()) return nullptr;
    // Splicing relinks the node without moving it, so the iterator in the index stays valid.
    lru_.splice(lru_.begin(), lru_, it->second);
    return &it->second->packed;
}

bool PackedPictures::touch(const std::string& key) {
    if (!find(key)) return false;
    lru_.front().round = round_;  // find made it the most recently used
    return true;
}

void PackedPictures::dropOldest(std::size_t room, bool spareThisRound) {
    // Walks from the oldest entry towards the newest. After an erase, `it` is the entry behind the
    // removed one, and the next step back reaches the next newer one.
    for (auto it = lru_.end(); bytes_ + room > budget_ && it != lru_.begin();) {
        --it;
        if (spareThisRound && it->round == round_) continue;
        bytes_ -= it->packed.bytes.size();
        index_.erase(it->key);
        it = lru_.erase(it);
    }
}

bool PackedPictures::insert(const std::string& key, Packed p) {
    // The old entry goes first so its bytes are not counted twice; it stays gone even if the new
    // one is refused.
    erase(key);
    std::size_t bytes = p.bytes.size();
    dropOldest(bytes, true);
    // With a budget of 100 and 70 held by this round, 40 more are refused; 150 into an empty list
    // are kept.
    if (bytes_ + bytes > budget_ && !lru_.empty()) return false;
    bytes_ += bytes;
    lru_.push_front({key, std::move(p), round_});
    index_[key] = lru_.begin();
    return true;
}

void PackedPictures::erase(const std::string& key) {
    auto it = index_.find(key);
    if (it == index_.end()) return;
    bytes_ -= it->second->packed.bytes.size();
    lru_.erase(it->second);
    index_.erase(it);
}

void PackedPictures::setBudget(std::size_t bytes) {
    budget_ = bytes;
    // Nothing is spared here: this round's entries can go, and so can a lone one over the budget.
    dropOldest(0, false);
}

void PackedPictures::clear() {
    lru_.clear();
    index_.clear();
    bytes_ = 0;
}

}  // namespace fc
