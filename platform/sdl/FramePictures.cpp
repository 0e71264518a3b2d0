#include "FramePictures.h"

namespace fc {

namespace {

constexpr int kMaxDepth = 16;  // content nests a few levels; this stops a cycle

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

void walk(const Content& content, const Symbol& s, int frame, const Matrix& m, int depth,
          const std::function<void(const ArtInfo&, const Matrix&)>& fn) {
    if (depth > kMaxDepth) return;
    for (const Placement& p : s.children) {
        if (!p.visible || frame < p.from || frame > p.to) continue;
        Matrix pm = m * placementAt(p, frame);
        if (p.kind == Placement::Kind::Picture) {
            auto it = content.art.find(p.ref);
            if (it != content.art.end()) fn(it->second, pm);
        } else if (p.kind == Placement::Kind::Symbol) {
            if (const Symbol* child = content.symbol(p.ref))
                walk(content, *child, 1, pm, depth + 1, fn);
        }
    }
}

}  // namespace

void forEachPicture(const Content& content, const FrameRef& ref,
                    const std::function<void(const ArtInfo&, const Matrix&)>& fn) {
    if (ref.symbol) walk(content, *ref.symbol, ref.frame, ref.toStage, 0, fn);
}

}  // namespace fc
