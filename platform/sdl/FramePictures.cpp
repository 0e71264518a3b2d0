#include "FramePictures.h"

namespace fc {

namespace {

constexpr int kMaxDepth = 16;  // content nests a few levels; this stops a cycle
// A nested symbol this short holds states (locked and open, shut and lifted) that code
// picks as the clip is built; each may be what the view shows, so all count. Longer ones
// are animations, which count at their first frame.
constexpr int kStateFrames = 4;

// The placement's transform on `frame`: its own values, replaced by those of the last key
// at or before that frame.
Matrix placementAt(const Placement& p, int frame) {
    double x = p.x, y = p.y, sx = p.scaleX, sy = p.scaleY, rot = p.rotation;
    for (const Keyframe& k : p.keys) {
        if (k.frame > frame) break;
        x = k.x.value_or(x);
        y = k.y.value_or(y);
        sx = k.scaleX.value_or(sx);
        sy = k.scaleY.value_or(sy);
        rot = k.rotation.value_or(rot);
    }
    return Matrix::fromTransform(x, y, sx, sy, rot);
}

struct Walk {
    const Content& content;
    PlacedAs wanted;
    const std::function<void(const ArtInfo&, const Matrix&)>& fn;

    void symbol(const Symbol& s, int frame, const Matrix& m, int depth, bool hidden) const {
        if (depth > kMaxDepth) return;
        for (const Placement& p : s.children) {
            if (frame < p.from || frame > p.to) continue;
            bool h = hidden || !p.visible;
            Matrix pm = m * placementAt(p, frame);
            if (p.kind == Placement::Kind::Picture) {
                auto it = content.art.find(p.ref);
                if (it != content.art.end() && h == (wanted == PlacedAs::Hidden))
                    fn(it->second, pm);
            } else if (p.kind == Placement::Kind::Symbol) {
                if (h && wanted == PlacedAs::Shown) continue;
                if (const Symbol* child = content.symbol(p.ref)) {
                    int last = child->frames <= kStateFrames ? child->frames : 1;
                    for (int f = 1; f <= last; ++f) symbol(*child, f, pm, depth + 1, h);
                }
            }
        }
    }
};

}  // namespace

void forEachPicture(const Content& content, const FrameRef& ref, PlacedAs placed,
                    const std::function<void(const ArtInfo&, const Matrix&)>& fn) {
    if (ref.symbol) Walk{content, placed, fn}.symbol(*ref.symbol, ref.frame, ref.toStage, 0, false);
}

}  // namespace fc
