#include "WebPainter.h"

#include <algorithm>
#include <cmath>

#include "FontFiles.h"
#include "PicturePlacement.h"
#include "WebGlue.h"

namespace fc {

namespace {
constexpr int kMaxTextPixels = 512;

// An upright raster of w x h pixels drawn within half a pixel of its own size is drawn at
// that size on whole pixels, so it stays sharp.
Matrix snapped(const Matrix& m, double w, double h) {
    bool upright = std::abs(m.b) < 1e-9 && std::abs(m.c) < 1e-9 && m.a > 0 && m.d > 0;
    if (upright && std::abs(m.a * w - w) < 0.5 && std::abs(m.d * h - h) < 0.5)
        return {1, 0, 0, 1, std::round(m.tx), std::round(m.ty)};
    return m;
}
}  // namespace

void WebPainter::setOutput(int w, int h) {
    outW_ = std::max(0, w);
    outH_ = std::max(0, h);
    box_ = Letterbox::fit(outW_, outH_);
}

bool WebPainter::paint(const Stage& stage, bool force) {
    checking_ = true;
    ready_ = true;
    stage.render(*this);
    checking_ = false;
    if (!ready_ && !force) return false;
    fc_js_begin_frame(outW_, outH_, box_.offsetX, box_.offsetY, Stage::kWidth * box_.scale,
                      Stage::kHeight * box_.scale);
    stage.render(*this);
    return true;
}

void WebPainter::drawPicture(const ArtInfo& art, const Matrix& m, double alpha) {
    Matrix toOutput;
    RasterSize size;
    if (!placePicture(box_, art, m, toOutput, size)) return;
    if (checking_) {
        if (!fc_js_picture_ready(art.path.c_str(), size.w, size.h)) ready_ = false;
        return;
    }
    // Raster pixels to the picture's units, then on to the output.
    Matrix k = toOutput * Matrix{art.w / size.w, 0, 0, art.h / size.h, 0, 0};
    k = snapped(k, size.w, size.h);
    fc_js_draw_picture(art.path.c_str(), size.w, size.h, k.a, k.b, k.c, k.d, k.tx, k.ty,
                       std::clamp(alpha, 0.0, 1.0));
}

void WebPainter::drawText(const TextStyle& style, const std::string& text, const Matrix& m,
                          double alpha) {
    if (style.size <= 0 || text.empty()) return;
    const char* font = fontFileOf(style.font);
    if (checking_) {
        if (!fc_js_font_ready(font)) ready_ = false;
        return;
    }
    Matrix toOutput = box_.matrix() * m;
    double scale = std::max(toOutput.scaleX(), toOutput.scaleY());
    int pixelSize =
        std::clamp(static_cast<int>(std::lround(style.size * scale)), 1, kMaxTextPixels);
    double k = pixelSize / style.size;  // text pixels per unit of the text box
    Matrix t = snapped(toOutput * Matrix{1 / k, 0, 0, 1 / k, 0, 0}, style.w * k, style.h * k);
    fc_js_draw_text(font, pixelSize, style.color, static_cast<int>(style.align), style.w * k,
                    style.h * k, text.c_str(), t.a, t.b, t.c, t.d, t.tx, t.ty,
                    std::clamp(alpha, 0.0, 1.0));
}

}  // namespace fc
