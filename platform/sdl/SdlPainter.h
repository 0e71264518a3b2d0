// Draws the display tree on an SDL_Renderer: SVG pictures rasterised at the output's pixel
// size, texts with SDL2_ttf, the stage letterboxed into the output. Where the renderer keeps
// what it drew (the software renderer), a frame draws again only where it differs from the
// one before: a looping animation costs the pixels it moves, not the whole screen.
#pragma once

#include <SDL.h>

#include <cstddef>
#include <set>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "DamageRegion.h"
#include "DrawList.h"
#include "FirstScreenCache.h"
#include "FontSet.h"
#include "FramePictures.h"
#include "Letterbox.h"
#include "PackedPictures.h"
#include "Painter.h"
#include "RasterJob.h"
#include "RasterScale.h"
#include "RasterWorker.h"
#include "Services.h"
#include "Stage.h"
#include "SvgRasterizer.h"
#include "TextureCache.h"
#include "TurnedPictures.h"

namespace fc {

class SdlPainter : public Painter {
  public:
    // The raster cache holds this many screens' worth of pictures at the output's size as
    // textures: the view shown (held whole whatever its size) and what is left of the ones
    // before; a view gone back to is unpacked.
    static constexpr double kCacheScreens = 1.25;
    // Where textures live in the process's own memory beside a large emulated OpenGL (Mesa's
    // llvmpipe keeps them there, and its own code and state take much of the room).
    static constexpr double kEmulatedGlCacheScreens = 1.25;
    // Texts have a budget of their own, so that pictures prepared ahead never push out the
    // texts of the view shown (its digits, labels).
    static constexpr std::size_t kTextBytes = std::size_t(1) << 20;
    // Pictures prepared ahead (the views one click away) are kept packed until they are
    // shown, up to this many bytes (a whole screen packs to about 0.3 MB: some thirty
    // screens, a chamber's views).
    static constexpr std::size_t kPackedBytes = std::size_t(9) << 20;
    static constexpr std::size_t kEmulatedGlPackedBytes = std::size_t(1) << 20;
    // What packing is planned to give back, before it is known (flat art packs ~10:1).
    static constexpr std::size_t kPackRatioGuess = 8;
    // Turned copies of pictures (a wheel's angles) have a budget of their own, in screens.
    static constexpr double kTurnedScreens = 4;

    // Fonts are read from `fontFolder`. TTF_Init must have been called. `cacheBytes` 0: the
    // budget follows the output size (kCacheScreens); otherwise it is fixed.
    // `preparedEvent`: the SDL event posted when a picture prepared ahead is ready (0: none).
    SdlPainter(SDL_Renderer* renderer, std::string fontFolder, Log& log, std::size_t cacheBytes = 0,
               Uint32 preparedEvent = 0);
    ~SdlPainter() override;
    SdlPainter(const SdlPainter&) = delete;
    SdlPainter& operator=(const SdlPainter&) = delete;

    // Draws one frame of `stage` (not presented): letterbox, pictures, texts; where the
    // output still holds the frame before, only what changed.
    void paint(const Stage& stage);
    // Shows what paint drew: only the parts drawn again where the renderer allows it, nothing
    // when nothing changed.
    void present();
    // The output no longer holds the last frame (exposed, resized, a new device): the next
    // frame is drawn whole.
    void invalidate() { kept_ = false; }
    // Whether turned pictures are drawn from copies kept per angle (true unless told, or
    // beside an emulated OpenGL), or turned as they are drawn.
    void keepTurnedCopies(bool keep) { turnedScreens_ = keep ? kTurnedScreens : 0; }

    // The parts of paint, for callers that draw more themselves.
    // Fits the stage into the renderer's current output and starts the list of what the
    // frame draws.
    void beginFrame();
    // Draws what the frame listed: all of it, or where it differs from the frame before.
    void endFrame();
    // Rasterises, several at a time, the pictures that drawing `stage` needs and the cache
    // lacks, so a new screen costs about the time of its largest picture, not of all.
    void prepare(const Stage& stage);

    // Before there is a renderer: rasterises the pictures and texts of the current screen
    // for an output of w x h pixels, to be uploaded by the first paint. Start-up runs this
    // beside opening the window, the two slowest parts of start-up. With a first screen
    // cache, the pictures it holds are copied from it, and once they are drawn it is
    // brought up to date (on a thread of its own) if it lacked any.
    void rasterizeAhead(const Stage& stage, int w, int h,
                        const FirstScreenCache* firstScreen = nullptr);
    // A new renderer (the old one is gone with its textures): the cache starts empty.
    void setRenderer(SDL_Renderer* renderer);
    // The budgets for a renderer that is an emulation of OpenGL on the CPU (its own memory
    // is large: fewer textures, fewer packed pictures) or for any other.
    void setEmulatedGl(bool emulated);

    // The screen rests (nothing drawn for a while; the output keeps the picture): textures
    // kept packed as well are let go, to be unpacked by the next frame that draws them, and
    // so are the texts' textures (drawn again), turned copies and the bytes of SVG files.
    void rest();
    // Prepares in the background the pictures of `frames` (views the player can reach next),
    // as far as the cache budget allows beside the frame last drawn, so that a visit finds
    // them ready. Replaces what was asked before.
    void prefetch(const Content& content, const std::vector<FrameRef>& frames);
    // Makes textures of the pictures prepared in the background; true if there were any.
    // Call on the main thread between frames.
    bool adoptPrepared();
    // True while no picture is being prepared or waits to be adopted.
    bool prefetchIdle() { return worker_.idle(); }

    // Pictures that had to be rasterised while a frame waited (not prepared ahead).
    std::size_t rasterizedOnDemand() const { return onDemand_; }
    // Pictures of the first screen that rasterizeAhead copied from the first screen cache.
    std::size_t fromFirstScreenCache() const { return fromFirstScreen_; }
    // Pictures rasterised in the background, ahead of need.
    std::size_t rasterizedAhead() const { return aheadCount_; }
    // The pictures and texts the last frame had to make while it waited, by cache key.
    const std::vector<std::string>& madeForLastFrame() const { return madeForFrame_; }
    // Pictures a frame unpacked (prepared ahead, packed) rather than rasterised.
    std::size_t unpacked() const { return unpacked_; }
    const PackedPictures& packed() const { return packed_; }
    const Letterbox& letterbox() const { return box_; }
    const TextureCache& cache() const { return cache_; }
    const TurnedPictures& turned() const { return turned_; }
    // The output rectangles the last frame drew (the whole output when it drew everything;
    // none when nothing changed).
    const std::vector<SDL_Rect>& drawnRects() const { return drawn_; }
    bool drewWhole() const { return drewWhole_; }
    // Whether most of the last frame shows something else than the one before (another view).
    bool screenChanged() const { return screenChanged_; }
    // One line of what the painter holds, in MB: textures of pictures and texts, turned
    // copies, packed pictures and packed turned copies, SVG files' bytes.
    std::string memoryReport() const;

    void drawPicture(const ArtInfo& art, const Matrix& m, double alpha) override;
    void drawText(const TextStyle& style, const std::string& text, const Matrix& m,
                  double alpha) override;

  private:
    using Job = RasterJob;
    struct TextJob {
        std::string key;
        SDL_Surface* surface = nullptr;
    };
    // The output transform and raster size of `art` drawn through `m`; false off screen.
    bool place(const ArtInfo& art, const Matrix& m, Matrix& toOutput, RasterSize& size) const;
    static std::string pictureKey(const ArtInfo& art, RasterSize size);
    // Where a cached picture is drawn in its own units (less than the whole when trimmed).
    static Rect placeOf(const TextureCache::Entry& e, const ArtInfo& art);
    const TextureCache::Entry* picture(const ArtInfo& art, RasterSize size);
    std::vector<Job> collect(const Stage& stage);
    void readFiles(std::vector<Job>& jobs);
    void rasterize(std::vector<Job>& jobs);
    // Makes a texture of the job's surface and caches it; the surface is freed unless
    // `keepSurface`.
    void finish(Job& job, bool forThisFrame = true, bool keepSurface = false);
    // Packs in the background the pictures of `jobs` that have their pixels at hand (made
    // for a frame, not prepared ahead), so that a view gone back to once its textures have
    // been dropped is unpacked, not rasterised again, and its textures can go at a rest.
    void packLater(std::vector<Job> jobs);
    // Follows the output size unless the budget was fixed.
    void fitBudget();
    // Lists `e`'s texture drawn over `local` (a rectangle in the clip's units) through
    // `toOutput`.
    void drawTexture(const TextureCache::Entry& e, const Matrix& toOutput, const Rect& local,
                     double alpha);
    // The copy as the renderer makes it, at `p` with size w x h in output pixels.
    DrawOp opOf(const TextureCache::Entry& e, const Matrix& toOutput, double w, double h,
                Point p) const;
    void draw(const DrawOp& op);
    // True when the output holds what the last frame drew, to be drawn over.
    bool keepsFrames() const;
    // True when an opaque picture of the frame being drawn covers the whole output.
    bool coversOutput() const;
    // Where a text goes: its font size in pixels, wrap width and cache key.
    struct TextPlace {
        int pixelSize = 0, wrapWidth = 0;
        double k = 1;  // texture pixels per unit of the text box
        Matrix toOutput;
        std::string key;
    };
    bool placeText(const TextStyle& style, const std::string& text, const Matrix& m,
                   TextPlace& at) const;
    SDL_Surface* renderText(const TextStyle& style, const std::string& text, const TextPlace& at);
    const TextureCache::Entry* textTexture(const TextStyle& style, const std::string& text,
                                           const TextPlace& at);
    SDL_Texture* upload(SDL_Surface* surface, bool solid, bool keepSurface = false);
    // Opaque pictures are copied without blending; all are scaled smoothly.
    static void drawnAs(SDL_Texture* t, bool solid);
    // A texture of a packed picture, or nullptr if it cannot be had back.
    SDL_Texture* uploadPacked(const PackedPictures::Packed& p);

    SDL_Renderer* renderer_;
    Log& log_;
    FontSet fonts_;
    SvgRasterizer svg_;
    TextureCache cache_;
    TextureCache textCache_{kTextBytes};
    TurnedPictures turned_{0};
    double turnedScreens_ = kTurnedScreens;
    std::vector<DrawOp> ops_;   // what the frame being drawn copies, in order
    std::vector<DrawOp> last_;  // what the output shows, when kept_
    bool kept_ = false;
    std::vector<SDL_Rect> drawn_;
    bool drewWhole_ = false;
    bool screenChanged_ = false;
    PackedPictures packed_{kPackedBytes};
    std::size_t plannedPacked_ = 0;
    // Packed pictures the frame being prepared needs.
    std::vector<std::pair<const ArtInfo*, RasterSize>> unpacks_;
    std::size_t unpacked_ = 0;
    bool fixedBudget_;
    double screens_ = kCacheScreens;
    bool overBudgetSaid_ = false;
    std::size_t onDemand_ = 0;
    std::size_t aheadCount_ = 0;
    std::size_t fromFirstScreen_ = 0;
    std::vector<std::string> madeForFrame_;
    Letterbox box_;
    int outputW_ = 0, outputH_ = 0;
    std::set<std::string> failedArt_;  // pictures that could not be drawn, reported once
    // While prepare walks the tree, drawPicture only notes what is missing (and, with
    // texts_, drawText renders texts ahead).
    std::vector<Job>* collecting_ = nullptr;
    std::vector<TextJob>* texts_ = nullptr;
    bool planning_ = false;    // prefetch: collecting within the budget
    std::size_t planned_ = 0;  // bytes planned so far
    std::set<std::string> plannedKeys_;
    std::vector<Job> ahead_;  // rasterised by rasterizeAhead, not yet uploaded
    std::vector<TextJob> aheadTexts_;
    const FirstScreenCache* firstScreen_ = nullptr;  // to be brought up to date
    std::thread saver_;
    RasterWorker worker_;  // last: stopped before anything it works for goes
};

}  // namespace fc
