// Turned (rotated or mirrored) copies of pictures, made once per angle and size and kept, so
// that a picture that turns in a loop (a wheel) is drawn as a plain copy on every frame of
// the loop: a software renderer would otherwise turn the whole picture again each time.
// Kept under a budget of their own; when it is full of copies still in use, a new angle is
// not kept (the caller turns it as it draws) rather than pushing out one that comes back.
// Each copy is also kept packed, beyond the views it is shown in: a return to a view
// unpacks its angles instead of turning them all again.
#pragma once

#include <SDL.h>

#include <cstddef>
#include <set>
#include <string>

#include "DrawList.h"
#include "PackedPictures.h"
#include "TextureCache.h"
#include "Trim.h"

namespace fc {

class TurnedPictures {
  public:
    // Copies used within this many frames are never pushed out for a new one.
    static constexpr std::uint64_t kInUseFrames = 48;
    // The packed copies' budget (a wheel's loop on its close-up packs to about a megabyte).
    static constexpr std::size_t kPackedBytes = std::size_t(3) << 20;

    explicit TurnedPictures(std::size_t budgetBytes) : cache_(budgetBytes) {}

    // `op` (not upright) as an upright copy: on success, `op` is changed to draw the copy
    // (its texture, key and place) and true is returned. False when the copy cannot be had
    // or kept: `op` is left as it was.
    bool makeUpright(SDL_Renderer* renderer, DrawOp& op);

    void newFrame() { cache_.newFrame(); }
    // The screen changed as a whole (another view): the copies it does not show go, so that
    // a wheel's angles are not held while views without it are shown (packed, they stay).
    void screenChanged() {
        cache_.keepOnlyThisFrame();
        refused_.clear();
    }
    // The screen rests: every copy goes (each is kept packed).
    void rest() { cache_.clear(); }
    void clear() {
        cache_.clear();
        packed_.clear();
        refused_.clear();
    }
    void setBudget(std::size_t bytes) {
        if (bytes != cache_.budget()) refused_.clear();
        cache_.setBudget(bytes);
    }
    const TextureCache& cache() const { return cache_; }
    const PackedPictures& packed() const { return packed_; }
    // Copies turned, and copies had back from their packed bytes, since the start.
    std::size_t turnedCount() const { return turned_; }
    std::size_t unpackedCount() const { return unpacked_; }

  private:
    static std::string keyOf(const DrawOp& op);
    // The turned picture drawn into a texture of `at`'s size, trimmed (`trim` says where),
    // and its pixels packed into `packed` (left empty if they cannot be).
    static SDL_Texture* turn(SDL_Renderer* renderer, const DrawOp& op, const SDL_Rect& at,
                             Trim& trim, PackedPictures::Packed& packed);
    // The copy for `key`: unpacked if it is kept packed, else turned (and packed). Its
    // texture, or nullptr.
    SDL_Texture* make(SDL_Renderer* renderer, const std::string& key, const DrawOp& op, Trim& trim);

    TextureCache cache_;
    PackedPictures packed_{kPackedBytes};
    std::size_t turned_ = 0, unpacked_ = 0;
    // Copies made but not kept for want of room (turned as they are drawn instead), not
    // made again until the budget changes.
    std::set<std::string> refused_;
};

}  // namespace fc
