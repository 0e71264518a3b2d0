#include "SdlPainter.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <thread>

#include "PicturePlacement.h"

namespace fc {

namespace {
constexpr int kMaxTextPixels = 512;
constexpr std::size_t kMaxRasterThreads = 8;

int alignOf(TextStyle::Align a) {
    switch (a) {
        case TextStyle::Align::Center:
            return TTF_WRAPPED_ALIGN_CENTER;
        case TextStyle::Align::Right:
            return TTF_WRAPPED_ALIGN_RIGHT;
        default:
            return TTF_WRAPPED_ALIGN_LEFT;
    }
}
}  // namespace

SdlPainter::SdlPainter(SDL_Renderer* renderer, std::string fontFolder, Log& log,
                       std::size_t cacheBytes)
    : renderer_(renderer), log_(log), fonts_(std::move(fontFolder), log), cache_(cacheBytes) {}

void SdlPainter::beginFrame() {
    SDL_GetRendererOutputSize(renderer_, &outputW_, &outputH_);
    box_ = Letterbox::fit(outputW_, outputH_);
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    SDL_Rect stage;
    box_.pixelRect(stage.x, stage.y, stage.w, stage.h);
    SDL_RenderSetClipRect(renderer_, &stage);
}

namespace {
// True when every pixel is fully opaque: such pictures (backgrounds) are copied without
// blending, which is most of the cost of a frame on a software renderer.
bool opaque(SDL_Surface* s) {
    const SDL_PixelFormat* f = s->format;
    if (f->BytesPerPixel != 4 || f->Amask == 0) return f->Amask == 0;
    if (SDL_MUSTLOCK(s) && SDL_LockSurface(s) != 0) return false;
    bool all = true;
    for (int y = 0; y < s->h && all; ++y) {
        auto* row =
            reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < s->w; ++x)
            if ((row[x] & f->Amask) != f->Amask) {
                all = false;
                break;
            }
    }
    if (SDL_MUSTLOCK(s)) SDL_UnlockSurface(s);
    return all;
}
}  // namespace

SDL_Texture* SdlPainter::upload(SDL_Surface* surface) {
    bool solid = opaque(surface);
    SDL_Texture* t = SDL_CreateTextureFromSurface(renderer_, surface);
    SDL_FreeSurface(surface);
    if (!t) return nullptr;
    SDL_SetTextureBlendMode(t, solid ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    return t;
}

void SdlPainter::paint(const Stage& stage) {
    beginFrame();
    prepare(stage);
    stage.render(*this);
}

bool SdlPainter::place(const ArtInfo& art, const Matrix& m, Matrix& toOutput,
                       RasterSize& size) const {
    return placePicture(box_, art, m, toOutput, size);
}

std::string SdlPainter::pictureKey(const ArtInfo& art, RasterSize size) {
    return "p " + art.id + " " + std::to_string(size.w) + "x" + std::to_string(size.h);
}

void SdlPainter::finish(Job& job) {
    SDL_Texture* t = job.surface ? upload(job.surface) : nullptr;
    if (!t) {
        if (job.error.empty()) job.error = SDL_GetError();
        failedArt_.insert(job.art->id);
        log_.warn("picture " + job.art->id + " is not drawn: " + job.art->path + ": " + job.error);
        return;
    }
    cache_.insert(job.key, t, job.size.w, job.size.h);
}

const TextureCache::Entry* SdlPainter::picture(const ArtInfo& art, RasterSize size) {
    if (failedArt_.count(art.id)) return nullptr;
    std::string key = pictureKey(art, size);
    if (const auto* e = cache_.find(key)) return e;
    Job job;
    job.art = &art;
    job.size = size;
    job.key = key;
    job.svg = svg_.file(art.path);
    if (job.svg)
        job.surface = SvgRasterizer::rasterize(*job.svg, size.w, size.h, job.error);
    else
        job.error = "unreadable";
    finish(job);
    return cache_.find(key);
}

std::vector<SdlPainter::Job> SdlPainter::collect(const Stage& stage) {
    std::vector<Job> jobs;
    collecting_ = &jobs;
    stage.render(*this);
    collecting_ = nullptr;
    for (auto& j : jobs) {
        j.svg = svg_.file(j.art->path);
        if (!j.svg) j.error = "unreadable";
    }
    return jobs;
}

void SdlPainter::rasterize(std::vector<Job>& jobs) {
    if (jobs.empty()) return;
    std::atomic<std::size_t> next{0};
    auto work = [&] {
        for (std::size_t i; (i = next++) < jobs.size();)
            if (jobs[i].svg)
                jobs[i].surface = SvgRasterizer::rasterize(*jobs[i].svg, jobs[i].size.w,
                                                           jobs[i].size.h, jobs[i].error);
    };
    // The biggest pictures first, so no thread is left with a large one at the end.
    std::sort(jobs.begin(), jobs.end(), [](const Job& a, const Job& b) {
        return double(a.size.w) * a.size.h > double(b.size.w) * b.size.h;
    });
    std::size_t cores = std::max(1u, std::thread::hardware_concurrency());
    std::size_t workers = std::min<std::size_t>({cores, kMaxRasterThreads, jobs.size()});
    std::vector<std::thread> threads;
    for (std::size_t i = 1; i < workers; ++i) threads.emplace_back(work);
    work();
    for (auto& t : threads) t.join();
}

void SdlPainter::rasterizeAhead(const Stage& stage, int w, int h) {
    box_ = Letterbox::fit(w, h);
    ahead_ = collect(stage);
    rasterize(ahead_);
}

void SdlPainter::prepare(const Stage& stage) {
    for (auto& j : ahead_) finish(j);
    ahead_.clear();
    std::vector<Job> jobs = collect(stage);
    rasterize(jobs);
    for (auto& j : jobs) finish(j);
}

void SdlPainter::drawPicture(const ArtInfo& art, const Matrix& m, double alpha) {
    Matrix toOutput;
    RasterSize size;
    if (!place(art, m, toOutput, size)) return;
    if (collecting_) {
        std::string key = pictureKey(art, size);
        if (failedArt_.count(art.id) || cache_.find(key)) return;
        for (auto& j : *collecting_)
            if (j.key == key) return;
        Job job;
        job.art = &art;
        job.size = size;
        job.key = std::move(key);
        collecting_->push_back(std::move(job));
        return;
    }
    if (const auto* e = picture(art, size))
        drawTexture(e->texture, e->w, e->h, toOutput, {0, 0, art.w, art.h}, alpha);
}

const TextureCache::Entry* SdlPainter::textTexture(const TextStyle& style, const std::string& text,
                                                   int pixelSize, int wrapWidth) {
    std::string key = "t " + style.font + " " + std::to_string(pixelSize) + " " +
                      std::to_string(style.color) + " " +
                      std::to_string(static_cast<int>(style.align)) + " " +
                      std::to_string(wrapWidth) + " " + text;
    if (const auto* e = cache_.find(key)) return e;
    TTF_Font* font = fonts_.get(style.font, pixelSize);
    if (!font) return nullptr;
    TTF_SetFontWrappedAlign(font, alignOf(style.align));
    SDL_Color color{Uint8(style.color >> 16), Uint8(style.color >> 8), Uint8(style.color), 255};
    SDL_Surface* s = TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), color, wrapWidth);
    if (!s) return nullptr;  // nothing visible to draw, such as a text of spaces
    int w = s->w, h = s->h;
    SDL_Texture* t = upload(s);
    return t ? cache_.insert(key, t, w, h) : nullptr;
}

void SdlPainter::drawText(const TextStyle& style, const std::string& text, const Matrix& m,
                          double alpha) {
    if (collecting_ || style.size <= 0 || text.empty()) return;
    Matrix toOutput = box_.matrix() * m;
    double scale = std::max(toOutput.scaleX(), toOutput.scaleY());
    int pixelSize =
        std::clamp(static_cast<int>(std::lround(style.size * scale)), 1, kMaxTextPixels);
    double k = pixelSize / style.size;  // texture pixels per unit of the text box
    int wrapWidth = std::max(1, static_cast<int>(std::lround(style.w * k)));
    const auto* e = textTexture(style, text, pixelSize, wrapWidth);
    if (!e) return;
    double w = e->w / k, h = e->h / k;
    double x = 0;
    if (style.align == TextStyle::Align::Center) x = (style.w - w) / 2;
    if (style.align == TextStyle::Align::Right) x = style.w - w;
    drawTexture(e->texture, e->w, e->h, toOutput, {x, (style.h - h) / 2, w, h}, alpha);
}

void SdlPainter::drawTexture(SDL_Texture* texture, int texW, int texH, const Matrix& toOutput,
                             const Rect& local, double alpha) {
    Point p = toOutput.apply({local.x, local.y});
    double w = local.w * toOutput.scaleX(), h = local.h * toOutput.scaleY();
    Uint8 a = Uint8(std::clamp(alpha, 0.0, 1.0) * 255 + 0.5);
    SDL_SetTextureAlphaMod(texture, a);
    // An opaque picture fading in or out needs blending for that draw only.
    SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
    SDL_GetTextureBlendMode(texture, &mode);
    bool fade = mode == SDL_BLENDMODE_NONE && a < 255;
    if (fade) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    drawTextureNow(texture, texW, texH, toOutput, w, h, p);
    if (fade) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
}

void SdlPainter::drawTextureNow(SDL_Texture* texture, int texW, int texH, const Matrix& toOutput,
                                double w, double h, Point p) {
    double angle = toOutput.rotationDeg();
    bool mirrored = toOutput.a * toOutput.d - toOutput.b * toOutput.c < 0;
    if (!mirrored && std::abs(angle) < 0.01) {
        // Upright: a texture drawn at its own size lands on whole pixels, so it stays sharp.
        if (std::abs(w - texW) < 0.5 && std::abs(h - texH) < 0.5) {
            w = texW;
            h = texH;
            p = {std::round(p.x), std::round(p.y)};
        }
        SDL_FRect dst{float(p.x), float(p.y), float(w), float(h)};
        SDL_RenderCopyF(renderer_, texture, nullptr, &dst);
        return;
    }
    // SDL rotates the destination about `centre` (relative to its top left). A mirrored
    // matrix is a vertical flip: the picture then extends upwards from its origin.
    SDL_FRect dst{float(p.x), float(p.y), float(w), float(h)};
    SDL_FPoint centre{0, 0};
    SDL_RendererFlip flip = SDL_FLIP_NONE;
    if (mirrored) {
        dst.y -= float(h);
        centre.y = float(h);
        flip = SDL_FLIP_VERTICAL;
    }
    SDL_RenderCopyExF(renderer_, texture, nullptr, &dst, angle, &centre, flip);
}

}  // namespace fc
