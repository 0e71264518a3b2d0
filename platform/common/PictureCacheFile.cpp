/*
 * Packs a list of pictures into one byte string and takes it apart again. The layout is an 8-byte
 * mark, the key's length and text, the picture count, then width, height, solid flag and pixels of
 * each picture, and last a checksum of all that precedes it; numbers are little-endian. Reading
 * checks the mark and the checksum before it uses any length, then compares the key, and hands out
 * pictures only when the bytes are used up exactly.
 */
#include "PictureCacheFile.h"

#include <cstring>

namespace fc {

namespace {

constexpr char kMagic[8] = {'F', 'C', 'P', 'I', 'X', '2', '\n', '\0'};
constexpr std::uint32_t kMaxSide = 8192;
constexpr std::size_t kMaxKey = 1 << 20;

void put32(std::string& s, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) s.push_back(char((v >> (8 * i)) & 0xff));
}
void put64(std::string& s, std::uint64_t v) {
    for (int i = 0; i < 8; ++i) s.push_back(char((v >> (8 * i)) & 0xff));
}

// Reads little-endian numbers from a byte range, failing once past its end.
struct Reader {
    std::string_view b;
    std::size_t at = 0;
    bool ok = true;
    std::uint64_t num(int bytes) {
        // `at` stays within b.size(), so the subtraction cannot wrap. After the first failure
        // later reads fail too, so a caller may check `ok` once after several of them.
        if (!ok || b.size() - at < std::size_t(bytes)) return ok = false, 0;
        std::uint64_t v = 0;
        for (int i = 0; i < bytes; ++i) v |= std::uint64_t(std::uint8_t(b[at + i])) << (8 * i);
        at += std::size_t(bytes);
        return v;
    }
    std::string_view take(std::size_t n) {
        if (!ok || b.size() - at < n) return ok = false, std::string_view();
        auto v = b.substr(at, n);
        at += n;
        return v;
    }
};

}  // namespace

std::uint64_t checksum64(std::string_view bytes) {
    // Eight bytes at a time: each step (xor, then an odd multiply and a shift-xor, both
    // invertible) keeps every difference, so a changed byte always changes the result.
    std::uint64_t h = 0x9e3779b97f4a7c15ull ^ bytes.size();
    std::size_t i = 0;
    // For 19 bytes this loop runs twice and the byte loop below three times.
    for (; i + 8 <= bytes.size(); i += 8) {
        std::uint64_t w;
        std::memcpy(&w, bytes.data() + i, 8);
        h = (h ^ w) * 0xff51afd7ed558ccdull;
        h ^= h >> 32;
    }
    for (; i < bytes.size(); ++i) {
        h = (h ^ std::uint8_t(bytes[i])) * 0xc4ceb9fe1a85ec53ull;
        h ^= h >> 29;
    }
    return h;
}

std::string writePictureCache(const std::string& key, const std::vector<CachedPicture>& pictures) {
    std::string s(kMagic, sizeof kMagic);
    put32(s, std::uint32_t(key.size()));
    s += key;
    put32(s, std::uint32_t(pictures.size()));
    for (auto& p : pictures) {
        put32(s, p.w);
        put32(s, p.h);
        put32(s, p.solid ? 1u : 0u);
        // No length is stored for the pixels: the reader works it out as w * h * 4, so they must
        // be exactly that long.
        s.append(p.pixels.data(), p.pixels.size());
    }
    put64(s, checksum64(s));
    return s;
}

bool readPictureCache(std::string_view bytes, const std::string& key,
                      std::vector<CachedPicture>& out) {
    out.clear();
    if (bytes.size() < sizeof kMagic + 8 || std::memcmp(bytes.data(), kMagic, sizeof kMagic) != 0)
        return false;
    std::string_view body = bytes.substr(0, bytes.size() - 8);
    Reader tail{bytes, body.size()};
    if (tail.num(8) != checksum64(body)) return false;
    Reader r{body, sizeof kMagic};
    std::uint64_t keyBytes = r.num(4);
    if (!r.ok || keyBytes > kMaxKey || r.take(std::size_t(keyBytes)) != key) return false;
    std::uint64_t n = r.num(4);
    std::vector<CachedPicture> pictures;
    // A huge count cannot run long, since the loop ends at the first read past the end.
    for (std::uint64_t i = 0; r.ok && i < n; ++i) {
        CachedPicture p;
        p.w = std::uint32_t(r.num(4));
        p.h = std::uint32_t(r.num(4));
        std::uint64_t solid = r.num(4);
        if (!r.ok || p.w == 0 || p.h == 0 || p.w > kMaxSide || p.h > kMaxSide || solid > 1)
            return false;
        p.solid = solid == 1;
        // With sides of at most 8192 this is at most 268435456 bytes. The view points into
        // `bytes`, which must outlive the pictures.
        p.pixels = r.take(std::size_t(p.w) * p.h * 4);
        pictures.push_back(p);
    }
    if (!r.ok || r.at != body.size()) return false;
    out = std::move(pictures);
    return true;
}

}  // namespace fc
