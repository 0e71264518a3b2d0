#include "SdlPainter.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <thread>

#include "ImageAndFontLibs.h"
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

std::size_t screensBytes(double screens, int w, int h) {
    return std::size_t(screens * double(TextureCache::bytesOf(w, h)));
}
}  // namespace

SdlPainter::SdlPainter(SDL_Renderer* renderer, std::string fontFolder, Log& log,
                       std::size_t cacheBytes, Uint32 preparedEvent)
    : renderer_(renderer),
      log_(log),
      fonts_(std::move(fontFolder), log),
      cache_(cacheBytes ? cacheBytes
                        : screensBytes(kCacheScreens, int(Stage::kWidth), int(Stage::kHeight))),
      turned_(screensBytes(kTurnedScreens, int(Stage::kWidth), int(Stage::kHeight))),
      fixedBudget_(cacheBytes != 0),
      worker_(preparedEvent) {}

SdlPainter::~SdlPainter() {
    // The saver thread still reads the surfaces and the cache it was given, and destroying a
    // joinable std::thread ends the program.
    if (saver_.joinable()) saver_.join();
    // Surfaces are left here only when no frame was prepared after rasterizeAhead().
    for (auto& j : ahead_) SDL_FreeSurface(j.surface);
    for (auto& t : aheadTexts_) SDL_FreeSurface(t.surface);
}

void SdlPainter::setRenderer(SDL_Renderer* renderer) {
    if (renderer_ != renderer) {
        cache_.clear();
        textCache_.clear();
        turned_.clear();
        last_.clear();
        kept_ = false;
    }
    renderer_ = renderer;
}

void SdlPainter::setEmulatedGl(bool emulated) {
    screens_ = emulated ? kEmulatedGlCacheScreens : kCacheScreens;
    // An emulated OpenGL turns pictures as cheaply as it copies them, and its memory is large.
    turnedScreens_ = emulated ? 0 : kTurnedScreens;
    packed_.setBudget(emulated ? kEmulatedGlPackedBytes : kPackedBytes);
    fitBudget();
}

void SdlPainter::fitBudget() {
    turned_.setBudget(
        std::max(screensBytes(turnedScreens_, outputW_, outputH_),
                 screensBytes(turnedScreens_, int(Stage::kWidth), int(Stage::kHeight))));
    if (fixedBudget_) return;
    std::size_t budget = std::max(screensBytes(screens_, outputW_, outputH_),
                                  screensBytes(screens_, int(Stage::kWidth), int(Stage::kHeight)));
    if (budget != cache_.budget()) cache_.setBudget(budget);
}

void SdlPainter::beginFrame() {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    if (w != outputW_ || h != outputH_) kept_ = false;
    outputW_ = w;
    outputH_ = h;
    box_ = Letterbox::fit(outputW_, outputH_);
    fitBudget();
    cache_.newFrame();
    textCache_.newFrame();
    turned_.newFrame();
    madeForFrame_.clear();
    ops_.clear();
}

bool SdlPainter::keepsFrames() const {
    // The software renderer draws into memory of its own (the window's surface) that stays
    // as it was drawn; a GPU's back buffer is undefined after each present.
    SDL_RendererInfo info{};
    return SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
}

void SdlPainter::endFrame() {
    SDL_Rect stage;
    box_.pixelRect(stage.x, stage.y, stage.w, stage.h);
    DamageRegion damage(stage);
    std::vector<SDL_Rect> changed;
    changedBetween(last_, ops_, changed);
    damage.addAll(changed);
    // Most of the stage shows something else: another view.
    screenChanged_ = damage.whole();
    if (screenChanged_) turned_.screenChanged();
    drewWhole_ = !kept_ || !keepsFrames();
    if (drewWhole_) damage.addWhole();
    // A copy that is not exact is drawn whole wherever it is drawn at all.
    for (bool grown = true; grown && !damage.whole();) {
        grown = false;
        for (const DrawOp& op : ops_)
            if (!op.exact && damage.cuts(op.bounds)) {
                damage.add(op.bounds);
                grown = true;
            }
    }
    drawn_.clear();
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    if (drewWhole_) {
        // The letterbox's bars as well, unless an opaque picture covers the whole output (a
        // view's background): then nothing of a clear would be seen.
        SDL_RenderSetClipRect(renderer_, nullptr);
        if (!coversOutput()) SDL_RenderClear(renderer_);
        drawn_.push_back({0, 0, outputW_, outputH_});
    }
    for (const SDL_Rect& r : damage.rects()) {
        SDL_RenderSetClipRect(renderer_, &r);
        if (!drewWhole_) SDL_RenderFillRect(renderer_, &r);  // cleared already when whole
        for (const DrawOp& op : ops_)
            if (SDL_HasIntersection(&op.bounds, &r)) draw(op);
        if (!drewWhole_) drawn_.push_back(r);
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
    last_.swap(ops_);
    ops_.clear();
    kept_ = true;
}

bool SdlPainter::coversOutput() const {
    for (const DrawOp& op : ops_) {
        SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
        if (!op.exact || op.alpha != 255 || SDL_GetTextureBlendMode(op.texture, &mode) != 0 ||
            mode != SDL_BLENDMODE_NONE)
            continue;
        if (op.dst.x <= 0 && op.dst.y <= 0 && op.dst.x + op.dst.w >= float(outputW_) &&
            op.dst.y + op.dst.h >= float(outputH_))
            return true;
    }
    return false;
}

void SdlPainter::present() {
    if (drewWhole_ || !keepsFrames()) {
        SDL_RenderPresent(renderer_);
        return;
    }
    if (drawn_.empty()) return;  // the output shows this frame already
    SDL_Window* window = SDL_RenderGetWindow(renderer_);
    SDL_RenderFlush(renderer_);
    if (!window || SDL_UpdateWindowSurfaceRects(window, drawn_.data(), int(drawn_.size())) != 0)
        SDL_RenderPresent(renderer_);
}

// Takes over `surface` and frees it even when no texture can be made, unless keepSurface is set.
// Callers must read its size beforehand.
SDL_Texture* SdlPainter::upload(SDL_Surface* surface, bool solid, bool keepSurface) {
    SDL_Texture* t = SDL_CreateTextureFromSurface(renderer_, surface);
    if (!keepSurface) SDL_FreeSurface(surface);
    if (t) drawnAs(t, solid);
    return t;
}

void SdlPainter::drawnAs(SDL_Texture* t, bool solid) {
    SDL_SetTextureBlendMode(t, solid ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
}

SDL_Texture* SdlPainter::uploadPacked(const PackedPictures::Packed& p) {
    SDL_Texture* t = PackedPictures::toTexture(renderer_, p);
    if (t) drawnAs(t, p.solid);
    return t;
}

void SdlPainter::rest() {
    cache_.dropWhere([this](const TextureCache::Entry& e) { return packed_.contains(e.key); });
    textCache_.clear();  // drawn again from the fonts, a millisecond or so for a screen's texts
    turned_.rest();
    svg_.forget();
}

std::string SdlPainter::memoryReport() const {
    auto mb = [](std::size_t bytes) {
        char buf[32];
        std::snprintf(buf, sizeof buf, "%.1f", double(bytes) / (1 << 20));
        return std::string(buf);
    };
    return "pictures " + mb(cache_.bytes()) + " (" + std::to_string(cache_.size()) + "), texts " +
           mb(textCache_.bytes()) + " (" + std::to_string(textCache_.size()) + "), turned " +
           mb(turned_.cache().bytes()) + " (" + std::to_string(turned_.cache().size()) +
           "), packed " + mb(packed_.bytes()) + " (" + std::to_string(packed_.size()) +
           "), packed turned " + mb(turned_.packed().bytes()) + " (" +
           std::to_string(turned_.packed().size()) + "), svg files " + mb(svg_.keptBytes());
}

void SdlPainter::paint(const Stage& stage) {
    beginFrame();
    prepare(stage);
    stage.render(*this);
    endFrame();
    // Said of a budget set by hand only: the one that follows the output holds the view shown
    // whole by design, whatever its size.
    if (fixedBudget_ && cache_.frameBytes() > cache_.budget() && !overBudgetSaid_) {
        overBudgetSaid_ = true;
        log_.warn("pictures: this screen needs " + std::to_string(cache_.frameBytes() >> 20) +
                  " MB, more than the picture cache's " + std::to_string(cache_.budget() >> 20) +
                  " MB; it is kept whole while it is shown");
    }
}

// Gives the part of the picture's own rectangle that the trimmed texture covers. For art 100 wide
// rasterised at 200 pixels, kx is 0.5, so a trim.x of 20 puts the texture at 10. Without trim data
// it covers the whole picture.
Rect SdlPainter::placeOf(const TextureCache::Entry& e, const ArtInfo& art) {
    if (e.trim.fullW <= 0 || e.trim.fullH <= 0) return {0, 0, art.w, art.h};
    double kx = art.w / e.trim.fullW, ky = art.h / e.trim.fullH;
    return {e.trim.x * kx, e.trim.y * ky, e.w * kx, e.h * ky};
}

bool SdlPainter::place(const ArtInfo& art, const Matrix& m, Matrix& toOutput,
                       RasterSize& size) const {
    return placePicture(box_, art, m, toOutput, size);
}

// The pixel size is part of the key, so the same art at two sizes makes two entries.
std::string SdlPainter::pictureKey(const ArtInfo& art, RasterSize size) {
    return "p " + art.id + " " + std::to_string(size.w) + "x" + std::to_string(size.h);
}

// Turns a finished job into a cached texture. A failure puts the art's id in failedArt_, which
// warns once and stops later attempts at any size. With keepSurface the job still owns its pixels
// afterwards.
void SdlPainter::finish(Job& job, bool forThisFrame, bool keepSurface) {
    SDL_Texture* t = job.surface ? upload(job.surface, job.solid, keepSurface) : nullptr;
    if (!keepSurface) job.surface = nullptr;
    if (!t) {
        if (job.error.empty()) job.error = SDL_GetError();
        if (failedArt_.insert(job.art->id).second)
            log_.warn("picture " + job.art->id + " is not drawn: " + job.art->path + ": " +
                      job.error);
        return;
    }
    int w = 0, h = 0;
    SDL_QueryTexture(t, nullptr, nullptr, &w, &h);
    cache_.insert(job.key, t, w, h, forThisFrame, job.trim);
}

const TextureCache::Entry* SdlPainter::picture(const ArtInfo& art, RasterSize size) {
    if (failedArt_.count(art.id)) return nullptr;
    std::string key = pictureKey(art, size);
    if (const auto* e = cache_.find(key)) return e;
    if (const auto* p = packed_.find(key)) {
        int w = p->w, h = p->h;
        Trim trim = p->trim;
        if (SDL_Texture* t = uploadPacked(*p)) {
            ++unpacked_;
            return cache_.insert(key, t, w, h, true, trim);
        }
        packed_.erase(key);  // damaged: rasterised below
    }
    Job job;
    job.art = &art;
    job.size = size;
    job.key = key;
    job.svg = svg_.file(art.path);
    job.run();
    ++onDemand_;
    madeForFrame_.push_back(key);
    finish(job, true, true);
    std::vector<Job> made;
    made.push_back(std::move(job));
    packLater(std::move(made));
    return cache_.find(key);
}

void SdlPainter::packLater(std::vector<Job> jobs) {
    jobs.erase(std::remove_if(jobs.begin(), jobs.end(), [](const Job& j) { return !j.surface; }),
               jobs.end());
    if (jobs.empty()) return;
    for (auto& j : jobs) j.pack = true;
    worker_.add(std::move(jobs));  // what is being prepared ahead goes on
}

void SdlPainter::readFiles(std::vector<Job>& jobs) {
    for (auto& j : jobs) j.svg = svg_.file(j.art->path);
}

std::vector<SdlPainter::Job> SdlPainter::collect(const Stage& stage) {
    std::vector<Job> jobs;
    // While this is set, drawPicture() adds jobs to the list instead of drawing and drawText()
    // does nothing. It points to a local, so it must be reset before returning.
    collecting_ = &jobs;
    stage.render(*this);
    collecting_ = nullptr;
    readFiles(jobs);
    return jobs;
}

void SdlPainter::rasterize(std::vector<Job>& jobs) {
    if (jobs.empty()) return;
    // The biggest pictures first, so no thread is left with a large one at the end. The jobs
    // stay in their order (the first screen's cache file is named by it).
    std::vector<std::size_t> order(jobs.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return double(jobs[a].size.w) * jobs[a].size.h > double(jobs[b].size.w) * jobs[b].size.h;
    });
    std::atomic<std::size_t> next{0};
    auto work = [&] {
        for (std::size_t i; (i = next++) < jobs.size();) jobs[order[i]].run();
    };
    std::size_t cores = std::max(1u, std::thread::hardware_concurrency());
    std::size_t workers = std::min<std::size_t>({cores, kMaxRasterThreads, jobs.size()});
    std::vector<std::thread> threads;
    for (std::size_t i = 1; i < workers; ++i) threads.emplace_back(work);
    work();
    for (auto& t : threads) t.join();
}

void SdlPainter::rasterizeAhead(const Stage& stage, int w, int h,
                                const FirstScreenCache* firstScreen) {
    outputW_ = w;
    outputH_ = h;
    box_ = Letterbox::fit(w, h);
    ahead_ = collect(stage);
    for (auto& j : ahead_) j.trimmed = false;  // whole, as the disk cache keeps them
    // The texts on this thread (the font library is not shared between threads), while
    // the pictures are copied from the first screen's file or rasterised beside them.
    std::thread pictures([this, firstScreen] {
        if (firstScreen) {
            std::size_t missing = firstScreen->fill(ahead_);
            fromFirstScreen_ = ahead_.size() - missing;
            if (missing > 0) firstScreen_ = firstScreen;
        }
        rasterize(ahead_);
    });
    texts_ = &aheadTexts_;
    stage.render(*this);
    texts_ = nullptr;
    pictures.join();
}

void SdlPainter::prepare(const Stage& stage) {
    for (auto& j : ahead_) finish(j, true, true);
    if (firstScreen_) {
        // The pictures are on screen: the cache file is written beside play.
        saver_ = std::thread([jobs = std::move(ahead_), cache = firstScreen_]() {
            cache->store(jobs);
            for (auto& j : jobs) SDL_FreeSurface(j.surface);
        });
        firstScreen_ = nullptr;
    } else {
        packLater(std::move(ahead_));
    }
    ahead_.clear();
    for (auto& t : aheadTexts_) {
        int w = t.surface->w, h = t.surface->h;
        if (SDL_Texture* tex = upload(t.surface, false)) textCache_.insert(t.key, tex, w, h);
    }
    aheadTexts_.clear();
    adoptPrepared();
    std::vector<Job> jobs = collect(stage);
    // Unpacked once all the frame's textures are held, so that none is dropped for them.
    for (const auto& [art, size] : unpacks_) picture(*art, size);
    unpacks_.clear();
    onDemand_ += jobs.size();
    for (auto& j : jobs) madeForFrame_.push_back(j.key);
    rasterize(jobs);
    for (auto& j : jobs) finish(j, true, true);
    packLater(std::move(jobs));
}

// Plans the pictures of `frames` and hands the missing ones to the worker, replacing its earlier
// queue. Nothing is drawn: drawPicture() runs in planning mode and assigns each picture to the
// textures, to the packed pictures or to neither.
void SdlPainter::prefetch(const Content& content, const std::vector<FrameRef>& frames) {
    if (!renderer_) return;
    std::vector<Job> jobs;
    // In the order asked, as far as the budget holds them beside the screen shown; those
    // already cached are kept from being dropped for the others.
    collecting_ = &jobs;
    planning_ = true;
    // The screen being shown is counted first, so the plan only spends what it leaves free.
    planned_ = cache_.frameBytes();
    plannedPacked_ = 0;
    packed_.newRound();
    // What the views show first, then what they may reveal, as far as the budgets go.
    for (PlacedAs placed : {PlacedAs::Shown, PlacedAs::Hidden})
        for (const FrameRef& f : frames)
            forEachPicture(content, f, placed, [this](const ArtInfo& art, const Matrix& m) {
                drawPicture(art, m, 1.0);
            });
    collecting_ = nullptr;
    planning_ = false;
    plannedKeys_.clear();
    readFiles(jobs);
    worker_.submit(std::move(jobs));
}

bool SdlPainter::adoptPrepared() {
    std::vector<Job> done = worker_.takeDone();
    aheadCount_ += done.size();
    for (auto& j : done) {
        if (j.pack) {
            // A picture that could not be packed is simply rasterised when it is shown.
            if (!j.packed.bytes.empty()) packed_.insert(j.key, std::move(j.packed));
            continue;
        }
        if (cache_.contains(j.key)) {
            SDL_FreeSurface(j.surface);  // drawn meanwhile by a frame that could not wait
            continue;
        }
        finish(j, false);
    }
    return !done.empty();
}

void SdlPainter::drawPicture(const ArtInfo& art, const Matrix& m, double alpha) {
    if (texts_) return;  // the texts' pass of rasterizeAhead
    Matrix toOutput;
    RasterSize size;
    if (!place(art, m, toOutput, size)) return;
    if (collecting_) {
        std::string key = pictureKey(art, size);
        if (failedArt_.count(art.id)) return;
        for (auto& j : *collecting_)
            if (j.key == key) return;
        bool pack = false;
        if (planning_) {
            if (!plannedKeys_.insert(key).second) return;
            // A texture already (a view shown lately) stays one, as far as the budget holds
            // beside the screen shown.
            std::size_t bytes = TextureCache::bytesOf(size.w, size.h);
            if (planned_ + bytes <= cache_.budget() && cache_.touch(key)) {
                planned_ += bytes;
                return;
            }
            // Anything else waits packed until it is shown, when it is unpacked in a few
            // milliseconds: a view one click away holds a tenth of its textures' memory.
            if (packed_.touch(key)) return;
            std::size_t guess = bytes / kPackRatioGuess;
            if (plannedPacked_ + guess > packed_.budget()) return;
            plannedPacked_ += guess;
            pack = true;
        } else if (cache_.find(key)) {
            return;  // held for this frame from now on
        } else if (packed_.contains(key)) {
            unpacks_.push_back({&art, size});
            return;
        }
        Job job;
        job.pack = pack;
        job.art = &art;
        job.size = size;
        job.key = std::move(key);
        collecting_->push_back(std::move(job));
        return;
    }
    if (const auto* e = picture(art, size)) drawTexture(*e, toOutput, placeOf(*e, art), alpha);
}

// Works out the font size in whole output pixels and the key of the text's texture. A size of 20
// at scale 2.02 gives 40.4, rounded to 40, so k is 2 and a width of 200 wraps at 400 pixels. False
// when there is nothing to draw.
bool SdlPainter::placeText(const TextStyle& style, const std::string& text, const Matrix& m,
                           TextPlace& at) const {
    if (style.size <= 0 || text.empty()) return false;
    at.toOutput = box_.matrix() * m;
    double scale = std::max(at.toOutput.scaleX(), at.toOutput.scaleY());
    at.pixelSize = std::clamp(static_cast<int>(std::lround(style.size * scale)), 1, kMaxTextPixels);
    // Taken from the rounded and clamped size, not from `scale`, so dividing texture pixels by k
    // gives the text's size in its own units.
    at.k = at.pixelSize / style.size;
    at.wrapWidth = std::max(1, static_cast<int>(std::lround(style.w * at.k)));
    // Holds everything that changes the pixels. Alpha is left out because it is applied at each
    // draw.
    at.key = "t " + style.font + " " + std::to_string(at.pixelSize) + " " +
             std::to_string(style.color) + " " + std::to_string(static_cast<int>(style.align)) +
             " " + std::to_string(at.wrapWidth) + " " + text;
    return true;
}

SDL_Surface* SdlPainter::renderText(const TextStyle& style, const std::string& text,
                                    const TextPlace& at) {
    TTF_Font* font = fonts_.get(style.font, at.pixelSize);
    std::string why;
    const FontLib* ttf = font ? FontLib::get(why) : nullptr;  // loaded with the font
    if (!ttf) return nullptr;
    ttf->SetFontWrappedAlign(font, alignOf(style.align));
    SDL_Color color{Uint8(style.color >> 16), Uint8(style.color >> 8), Uint8(style.color), 255};
    // nullptr when there is nothing visible to draw, such as a text of spaces.
    return ttf->RenderUTF8_Blended_Wrapped(font, text.c_str(), color, Uint32(at.wrapWidth));
}

const TextureCache::Entry* SdlPainter::textTexture(const TextStyle& style, const std::string& text,
                                                   const TextPlace& at) {
    if (const auto* e = textCache_.find(at.key)) return e;
    madeForFrame_.push_back(at.key);
    SDL_Surface* s = renderText(style, text, at);
    if (!s) return nullptr;
    int w = s->w, h = s->h;
    SDL_Texture* t = upload(s, false);
    return t ? textCache_.insert(at.key, t, w, h) : nullptr;
}

void SdlPainter::drawText(const TextStyle& style, const std::string& text, const Matrix& m,
                          double alpha) {
    TextPlace at;
    if (collecting_ || !placeText(style, text, m, at)) return;
    if (texts_) {
        for (auto& t : *texts_)
            if (t.key == at.key) return;
        if (SDL_Surface* s = renderText(style, text, at)) texts_->push_back({at.key, s});
        return;
    }
    const auto* e = textTexture(style, text, at);
    if (!e) return;
    double w = e->w / at.k, h = e->h / at.k;
    double x = 0;
    if (style.align == TextStyle::Align::Center) x = (style.w - w) / 2;
    if (style.align == TextStyle::Align::Right) x = style.w - w;
    drawTexture(*e, at.toOutput, {x, (style.h - h) / 2, w, h}, alpha);
}

void SdlPainter::drawTexture(const TextureCache::Entry& e, const Matrix& toOutput,
                             const Rect& local, double alpha) {
    Point p = toOutput.apply({local.x, local.y});
    double w = local.w * toOutput.scaleX(), h = local.h * toOutput.scaleY();
    DrawOp op = opOf(e, toOutput, w, h, p);
    op.alpha = Uint8(std::clamp(alpha, 0.0, 1.0) * 255 + 0.5);
    op.bounds = boundsOf(op);
    // A turned picture is copied upright from a copy made once for its angle.
    if (!op.upright()) turned_.makeUpright(renderer_, op);
    ops_.push_back(std::move(op));
}

void SdlPainter::draw(const DrawOp& op) {
    SDL_SetTextureAlphaMod(op.texture, op.alpha);
    // An opaque picture fading in or out needs blending for that draw only.
    SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
    SDL_GetTextureBlendMode(op.texture, &mode);
    bool fade = mode == SDL_BLENDMODE_NONE && op.alpha < 255;
    if (fade) SDL_SetTextureBlendMode(op.texture, SDL_BLENDMODE_BLEND);
    if (op.upright())
        SDL_RenderCopyF(renderer_, op.texture, nullptr, &op.dst);
    else
        SDL_RenderCopyExF(renderer_, op.texture, nullptr, &op.dst, op.angle, &op.centre, op.flip);
    if (fade) SDL_SetTextureBlendMode(op.texture, SDL_BLENDMODE_NONE);
}

DrawOp SdlPainter::opOf(const TextureCache::Entry& e, const Matrix& toOutput, double w, double h,
                        Point p) const {
    DrawOp op;
    op.texture = e.texture;
    op.key = e.key;
    double angle = toOutput.rotationDeg();
    bool mirrored = toOutput.a * toOutput.d - toOutput.b * toOutput.c < 0;
    if (!mirrored && std::abs(angle) < 0.01) {
        // Upright: a texture drawn at its own size lands on whole pixels, so it stays sharp.
        if (std::abs(w - e.w) < 0.5 && std::abs(h - e.h) < 0.5) {
            w = e.w;
            h = e.h;
            p = {std::round(p.x), std::round(p.y)};
            op.exact = true;
        }
        op.dst = {float(p.x), float(p.y), float(w), float(h)};
        return op;
    }
    // SDL rotates the destination about `centre` (relative to its top left). A mirrored
    // matrix is a vertical flip: the picture then extends upwards from its origin.
    op.dst = {float(p.x), float(p.y), float(w), float(h)};
    op.angle = angle;
    if (mirrored) {
        op.dst.y -= float(h);
        op.centre.y = float(h);
        op.flip = SDL_FLIP_VERTICAL;
    }
    return op;
}

}  // namespace fc
