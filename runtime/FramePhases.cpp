// The order of what happens when a clip enters a frame, and when a clip is built.
//
// Entering frame f (by a jump or by playing on), coming from frame `old`:
//   1. timeline children whose span does not hold f are removed;
//   2. placements whose span holds f but did not hold `old` are built, each complete with
//      its own start-up, in placement order (bottom first);
//   3. animated children take their keyframe transform for f;
//   4. the script of f runs.
// A jump made inside a script is applied at once: the target frame is entered and its
// script runs before the jump call returns, so "if X, go to frame 2 and stay" works as
// written. A jump to the frame already shown changes only the playing state.
//
// Building a clip: its first frame's children are built (phases 1 to 3), then its own
// start-up (onBuilt), then the script of frame 1.
#include "Clip.h"
#include "Stage.h"

namespace fc {

namespace {
bool spans(const Placement& p, int frame) {
    return frame >= p.from && frame <= p.to;
}
}  // namespace

void Clip::enterFrame(int f, bool withScript) {
    if (!symbol_ || removed_) return;
    if (!stage_->enterDepthOk()) return;
    int old = frame_;
    frame_ = f;
    const auto& placements = symbol_->children;

    // 1. remove timeline children that end here (walk a snapshot)
    auto snapshot = children_;
    for (auto& c : snapshot) {
        if (c->placementIndex_ >= 0 && !spans(placements[c->placementIndex_], f)) c->remove();
    }
    // 2. build children that start here, keeping placement order among timeline children
    for (size_t i = 0; i < placements.size(); ++i) {
        const Placement& p = placements[i];
        if (!spans(p, f) || (old > 0 && spans(p, old))) continue;
        size_t at = children_.size();
        for (size_t k = 0; k < children_.size(); ++k) {
            int pi = children_[k]->placementIndex_;
            if (pi < 0 || pi > static_cast<int>(i)) {
                at = k;
                break;
            }
        }
        stage_->buildChild(p, this, at, static_cast<int>(i));
        if (removed_ || frame_ != f) {  // a child's start-up moved us on; that jump wins
            stage_->leaveDepth();
            return;
        }
    }
    // 3. keyframed transforms
    for (auto& c : children_) {
        if (c->placementIndex_ >= 0 && placements[c->placementIndex_].animated())
            c->applyKeys(placements[c->placementIndex_], f);
    }
    stage_->markDirty();
    // 4. the frame's script
    if (withScript) runScript(f);
    stage_->leaveDepth();
}

void Clip::build() {
    enterFrame(1, false);
    if (removed_) return;
    if (symbol_ && symbol_->play) play();  // before the start-up, so that its stop() wins
    onBuilt();
    // The start-up may already have jumped elsewhere; frame 1's script runs only if not.
    if (!removed_ && frame_ == 1) runScript(1);
}

void Clip::runScript(int frame) {
    auto it = scripts_.find(frame);
    if (it == scripts_.end() || !it->second) return;
    auto script = it->second;  // a copy: the script may replace itself
    script();
}

}  // namespace fc
