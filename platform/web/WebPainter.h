// Draws the display tree on the page's canvas through the glue: SVG pictures rasterised by
// the browser at the output's pixel size, texts with the game's fonts, the stage letterboxed.
// A frame whose pictures or fonts are still loading is held back (the canvas keeps the last
// frame) until they are ready or the caller forces it, so a new screen never flashes up
// half drawn.
#pragma once

#include "Letterbox.h"
#include "Painter.h"
#include "Stage.h"

namespace fc {

class WebPainter : public Painter {
  public:
    // The canvas size in pixels.
    void setOutput(int w, int h);
    // Draws one frame of `stage`. Returns false (and draws nothing) while something it needs
    // is loading, unless `force` is set.
    bool paint(const Stage& stage, bool force);

    const Letterbox& letterbox() const { return box_; }

    void drawPicture(const ArtInfo& art, const Matrix& m, double alpha) override;
    void drawText(const TextStyle& style, const std::string& text, const Matrix& m,
                  double alpha) override;

  private:
    Letterbox box_;
    int outW_ = 0, outH_ = 0;
    bool checking_ = false;  // the first pass: only asks whether everything is ready
    bool ready_ = true;
};

}  // namespace fc
