#include "TurnedPictures.h"

#include <cstdio>

namespace fc {

std::string TurnedPictures::keyOf(const DrawOp& op) {
    // The same picture at the same size, angle and flip looks the same wherever it is drawn:
    // the copy is placed on whole pixels.
    char buf[96];
    std::snprintf(buf, sizeof buf, " @%.3f %d %.2fx%.2f %.2f,%.2f", op.angle, int(op.flip),
                  double(op.dst.w), double(op.dst.h), double(op.centre.x), double(op.centre.y));
    return op.key + buf;
}

SDL_Texture* TurnedPictures::turn(SDL_Renderer* renderer, const DrawOp& op, const SDL_Rect& at,
                                  Trim& trim, PackedPictures::Packed& packed) {
    SDL_Texture* target =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, at.w, at.h);
    SDL_Surface* pixels =
        SDL_CreateRGBSurfaceWithFormat(0, at.w, at.h, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Texture* before = SDL_GetRenderTarget(renderer);
    bool ok = target && pixels && SDL_SetRenderTarget(renderer, target) == 0;
    if (ok) {
        // Copied as it is, alpha and all, into a transparent texture; blended when drawn.
        SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
        Uint8 alpha = 255;
        SDL_GetTextureBlendMode(op.texture, &mode);
        SDL_GetTextureAlphaMod(op.texture, &alpha);
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
        SDL_RenderClear(renderer);
        SDL_SetTextureBlendMode(op.texture, SDL_BLENDMODE_NONE);
        SDL_SetTextureAlphaMod(op.texture, 255);
        SDL_FRect dst{op.dst.x - float(at.x), op.dst.y - float(at.y), op.dst.w, op.dst.h};
        ok = SDL_RenderCopyExF(renderer, op.texture, nullptr, &dst, op.angle, &op.centre,
                               op.flip) == 0 &&
             SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels->pixels,
                                  pixels->pitch) == 0;
        SDL_SetTextureBlendMode(op.texture, mode);
        SDL_SetTextureAlphaMod(op.texture, alpha);
        SDL_SetRenderTarget(renderer, before);
    }
    if (target) SDL_DestroyTexture(target);
    if (!ok) {
        SDL_FreeSurface(pixels);
        return nullptr;
    }
    // Kept without the corners that turning leaves empty: less to hold and to blend.
    pixels = trimMargins(pixels, trim, 1.0);
    if (!PackedPictures::pack(pixels, false, packed)) packed = {};
    packed.trim = trim;
    SDL_Texture* t = SDL_CreateTextureFromSurface(renderer, pixels);
    SDL_FreeSurface(pixels);
    if (t) SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    return t;
}

SDL_Texture* TurnedPictures::make(SDL_Renderer* renderer, const std::string& key, const DrawOp& op,
                                  Trim& trim) {
    if (const PackedPictures::Packed* p = packed_.find(key)) {
        if (SDL_Texture* t = PackedPictures::toTexture(renderer, *p)) {
            SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
            trim = p->trim;
            ++unpacked_;
            return t;
        }
        packed_.erase(key);  // damaged: turned again below
    }
    PackedPictures::Packed packed;
    SDL_Texture* t = turn(renderer, op, op.bounds, trim, packed);
    if (!t) return nullptr;
    ++turned_;
    if (!packed.bytes.empty()) packed_.insert(key, std::move(packed));
    return t;
}

bool TurnedPictures::makeUpright(SDL_Renderer* renderer, DrawOp& op) {
    std::string key = keyOf(op);
    const TextureCache::Entry* e = cache_.find(key);
    if (!e && refused_.count(key)) return false;
    if (!e) {
        const SDL_Rect& at = op.bounds;
        if (at.w <= 0 || at.h <= 0) return false;
        // Planned at the untrimmed size: what trimming gives back is known only after, and
        // checked again then.
        if (!cache_.hasRoomFor(TextureCache::bytesOf(at.w, at.h) / 2, kInUseFrames)) return false;
        Trim trim;
        SDL_Texture* t = make(renderer, key, op, trim);
        if (!t) return false;
        int w = 0, h = 0;
        SDL_QueryTexture(t, nullptr, nullptr, &w, &h);
        if (!cache_.hasRoomFor(TextureCache::bytesOf(w, h), kInUseFrames)) {
            // Not made again for nothing while the ones kept are in use.
            SDL_DestroyTexture(t);
            refused_.insert(std::move(key));
            return false;
        }
        e = cache_.insert(key, t, w, h, true, trim);
    }
    // Drawn at the turned picture's bounds on whole pixels (the copy keeps the offset within
    // a pixel of the place it was made for: at most a pixel off elsewhere).
    op.texture = e->texture;
    op.key = key;
    op.dst = {float(op.bounds.x + e->trim.x), float(op.bounds.y + e->trim.y), float(e->w),
              float(e->h)};
    op.angle = 0;
    op.centre = {0, 0};
    op.flip = SDL_FLIP_NONE;
    op.exact = true;
    op.bounds = boundsOf(op);
    return true;
}

}  // namespace fc
