// Draws the display tree on an SDL_Renderer: SVG pictures rasterised at the output's pixel
// size, texts with SDL2_ttf, the stage letterboxed into the output.
#pragma once

#include <SDL.h>

#include <cstddef>
#include <set>
#include <string>
#include <vector>

#include "FontSet.h"
#include "Letterbox.h"
#include "Painter.h"
#include "RasterScale.h"
#include "Services.h"
#include "Stage.h"
#include "SvgRasterizer.h"
#include "TextureCache.h"

namespace fc {

class SdlPainter : public Painter {
  public:
    static constexpr std::size_t kDefaultCacheBytes = std::size_t(192) << 20;

    // Fonts are read from `fontFolder`. TTF_Init must have been called.
    SdlPainter(SDL_Renderer* renderer, std::string fontFolder, Log& log,
               std::size_t cacheBytes = kDefaultCacheBytes);

    // Draws one whole frame of `stage` (not presented): letterbox, pictures, texts.
    void paint(const Stage& stage);

    // The parts of paint, for callers that draw more themselves.
    // Fits the stage into the renderer's current output, clears it to black and limits
    // drawing to the stage area.
    void beginFrame();
    // Rasterises, several at a time, the pictures that drawing `stage` needs and the cache
    // lacks, so a new screen costs about the time of its largest picture, not of all.
    void prepare(const Stage& stage);

    // Before there is a renderer: rasterises the pictures of the current screen for an
    // output of w x h pixels, to be uploaded by the first paint. Start-up runs this beside
    // opening the window, the two slowest parts of start-up.
    void rasterizeAhead(const Stage& stage, int w, int h);
    void setRenderer(SDL_Renderer* renderer) { renderer_ = renderer; }

    const Letterbox& letterbox() const { return box_; }
    const TextureCache& cache() const { return cache_; }

    void drawPicture(const ArtInfo& art, const Matrix& m, double alpha) override;
    void drawText(const TextStyle& style, const std::string& text, const Matrix& m,
                  double alpha) override;

  private:
    struct Job {
        const ArtInfo* art = nullptr;
        RasterSize size;
        std::string key;
        const std::string* svg = nullptr;
        SDL_Surface* surface = nullptr;
        std::string error;
    };
    // The output transform and raster size of `art` drawn through `m`; false off screen.
    bool place(const ArtInfo& art, const Matrix& m, Matrix& toOutput, RasterSize& size) const;
    static std::string pictureKey(const ArtInfo& art, RasterSize size);
    const TextureCache::Entry* picture(const ArtInfo& art, RasterSize size);
    std::vector<Job> collect(const Stage& stage);
    void rasterize(std::vector<Job>& jobs);
    void finish(Job& job);
    // Draws `texture` over `local` (a rectangle in the clip's units) through `toOutput`.
    void drawTexture(SDL_Texture* texture, int texW, int texH, const Matrix& toOutput,
                     const Rect& local, double alpha);
    // The copy itself, at `p` with size w x h in output pixels.
    void drawTextureNow(SDL_Texture* texture, int texW, int texH, const Matrix& toOutput, double w,
                        double h, Point p);
    const TextureCache::Entry* textTexture(const TextStyle& style, const std::string& text,
                                           int pixelSize, int wrapWidth);
    SDL_Texture* upload(SDL_Surface* surface);

    SDL_Renderer* renderer_;
    Log& log_;
    FontSet fonts_;
    SvgRasterizer svg_;
    TextureCache cache_;
    Letterbox box_;
    int outputW_ = 0, outputH_ = 0;
    std::set<std::string> failedArt_;  // pictures that could not be drawn, reported once
    // While prepare walks the tree, drawPicture only notes what is missing.
    std::vector<Job>* collecting_ = nullptr;
    std::vector<Job> ahead_;  // rasterised by rasterizeAhead, not yet uploaded
};

}  // namespace fc
