/*
 * Keeps one node of the display tree: its place among parent and children, its timeline position,
 * transform, handlers, timers and tweens, and also the geometry of hit shapes. Parents own their
 * children through shared pointers, while `parent_` is a plain pointer back. Changes that can show
 * on screen end in Stage::markDirty, and moving to another frame is handed to enterFrame. Removal
 * is final: it sets `removed_` over the whole subtree, after which calls to play, set a click
 * handler, start a timer or start a tween do nothing. Leaf shapes are in local units, and
 * stageMatrix carries them to stage units.
 */
#include "Clip.h"

#include <algorithm>

#include "Stage.h"

namespace fc {

Clip::Clip() = default;
Clip::~Clip() = default;

// ---------------------------------------------------------------- tree

Clip* Clip::child(std::string_view name) const {
    // New children go on top, at the end of the list, so of two with the same name the lower one
    // is found.
    for (auto& c : children_)
        if (c->name_ == name) return c.get();
    return nullptr;
}

Clip* Clip::find(std::string_view path) const {
    const Clip* cur = this;
    // An empty path gives this clip itself. For "a/b" the first round looks up "a" and leaves "b";
    // the second finds no slash and ends.
    while (!path.empty()) {
        size_t slash = path.find('/');
        auto part = path.substr(0, slash);
        cur = cur->child(part);
        if (!cur) return nullptr;
        // Ends the walk after the last part. Without it `slash + 1` would wrap to 0, strip
        // nothing, and the same part would be looked up again inside the clip just found.
        if (slash == std::string_view::npos) break;
        path.remove_prefix(slash + 1);
    }
    return const_cast<Clip*>(cur);
}

Clip& Clip::at(std::string_view path) const {
    if (Clip* c = find(path)) return *c;
    stage_->warnOnce("clip '" + name_ + "' (" + (symbol_ ? symbol_->name : "?") +
                     ") has no child '" + std::string(path) + "'");
    return stage_->standIn();
}

void Clip::attachTo(Clip* parent, size_t index) {
    parent_ = parent;
    // An index past the end would give an invalid insert position, so it is capped to mean "on
    // top".
    index = std::min(index, parent->children_.size());
    parent->children_.insert(parent->children_.begin() + static_cast<long>(index),
                             shared_from_this());
    if (playing_) stage_->clipStartedPlaying(this);
    stage_->markDirty();
}

void Clip::addChild(std::shared_ptr<Clip> c) {
    // Null, a removed clip and the clip itself are ignored. A clip that already has a parent goes
    // through moveTo, which keeps its place on screen; one without keeps its x and y as they are,
    // now read in this clip's units.
    if (!c || c->removed_ || c.get() == this) return;
    if (c->parent_) {
        c->moveTo(*this);
        return;
    }
    c->placementIndex_ = -1;
    c->attachTo(this, children_.size());
}

void Clip::remove() {
    if (removed_) return;
    // Keeps the clip alive: erasing it from the parent's list may drop the last other reference
    // while this method still runs.
    auto self = shared_from_this();
    if (parent_) {
        auto& sib = parent_->children_;
        sib.erase(std::remove(sib.begin(), sib.end(), self), sib.end());
        parent_ = nullptr;
    }
    detachSubtree();
    stage_->clipRemoved(self);
    stage_->markDirty();
}

// Marks the subtree as removed but leaves the links inside it in place. Dropping the handlers also
// releases whatever they captured.
void Clip::detachSubtree() {
    removed_ = true;
    playing_ = false;
    onClick_ = nullptr;
    onDoubleClick_ = nullptr;
    stage_->cancelTimersOf(this);
    for (auto& c : children_) c->detachSubtree();
}

void Clip::moveTo(Clip& newParent) {
    if (removed_ || &newParent == this) return;
    for (Clip* p = &newParent; p; p = p->parent_)
        if (p == this) return;  // never into our own subtree
    // Must be read before the parent link changes, since it is built by walking up the parents.
    Matrix onScreen = stageMatrix();
    auto self = shared_from_this();
    if (parent_) {
        auto& sib = parent_->children_;
        sib.erase(std::remove(sib.begin(), sib.end(), self), sib.end());
    }
    placementIndex_ = -1;
    // Solves parent * local = onScreen for the local part. A clip at stage x 120 that moves under
    // a parent at x 100 with scale 2 gets x = (120 - 100) / 2 = 10.
    Matrix local = newParent.stageMatrix().inverted() * onScreen;
    x_ = local.tx;
    y_ = local.ty;
    sx_ = local.scaleX();
    sy_ = local.scaleY();
    rot_ = normalizeDegrees(local.rotationDeg());
    attachTo(&newParent, newParent.children_.size());
}

// ---------------------------------------------------------------- timeline

int Clip::frameOf(const std::string& label) const {
    if (symbol_)
        if (auto f = symbol_->frameOf(label)) return *f;
    stage_->warnOnce("clip '" + name_ + "' has no frame label '" + label + "'");
    // Frames count from 1, so 0 means "not found", and the label overloads then do nothing at all.
    return 0;
}

void Clip::gotoAndStop(int frame) {
    // Stops even when the frame is out of range. When the clip is already on that frame it only
    // stops: the frame is not entered a second time.
    stop();
    if (frame < 1 || frame > totalFrames() || removed_) return;
    if (frame != frame_) enterFrame(frame);
}

void Clip::gotoAndStop(const std::string& label) {
    if (int f = frameOf(label)) gotoAndStop(f);
}

void Clip::gotoAndPlay(int frame) {
    if (frame < 1 || frame > totalFrames() || removed_) return;
    // Playing is set before the frame is entered, so a stop() called while entering it still
    // holds.
    play();
    if (frame != frame_) enterFrame(frame);
}

void Clip::gotoAndPlay(const std::string& label) {
    if (int f = frameOf(label)) gotoAndPlay(f);
}

void Clip::stop() {
    playing_ = false;
}

void Clip::play() {
    if (removed_ || totalFrames() <= 1) return;
    playing_ = true;
    stage_->clipStartedPlaying(this);
}

void Clip::setFrameScript(int frame, std::function<void()> script) {
    scripts_[frame] = std::move(script);
}

void Clip::setFrameScript(const std::string& label, std::function<void()> script) {
    if (int f = frameOf(label)) setFrameScript(f, std::move(script));
}

// ---------------------------------------------------------------- properties

void Clip::setX(double v) {
    set(Prop::X, v);
}
void Clip::setY(double v) {
    set(Prop::Y, v);
}
void Clip::setPosition(double x, double y) {
    set(Prop::X, x);
    set(Prop::Y, y);
}
void Clip::setScale(double s) {
    set(Prop::ScaleX, s);
    set(Prop::ScaleY, s);
}
void Clip::setScaleX(double v) {
    set(Prop::ScaleX, v);
}
void Clip::setScaleY(double v) {
    set(Prop::ScaleY, v);
}
void Clip::setRotation(double deg) {
    set(Prop::Rotation, deg);
}
void Clip::setAlpha(double a) {
    set(Prop::Alpha, a);
}

void Clip::setVisible(bool v) {
    if (visible_ == v) return;
    visible_ = v;
    if (stage_) stage_->markDirty();
}

double Clip::get(Prop p) const {
    switch (p) {
        case Prop::X:
            return x_;
        case Prop::Y:
            return y_;
        case Prop::ScaleX:
            return sx_;
        case Prop::ScaleY:
            return sy_;
        case Prop::Rotation:
            return rot_;
        case Prop::Alpha:
            return alpha_;
    }
    return 0;
}

// The numeric setters all store through here, so this is where rotation is normalized and alpha
// kept in 0..1: an alpha of 1.5 is stored as 1.
void Clip::set(Prop p, double v) {
    switch (p) {
        case Prop::X:
            x_ = v;
            break;
        case Prop::Y:
            y_ = v;
            break;
        case Prop::ScaleX:
            sx_ = v;
            break;
        case Prop::ScaleY:
            sy_ = v;
            break;
        case Prop::Rotation:
            rot_ = normalizeDegrees(v);
            break;
        case Prop::Alpha:
            alpha_ = std::clamp(v, 0.0, 1.0);
            break;
    }
    if (stage_) stage_->markDirty();
}

Matrix Clip::localMatrix() const {
    return Matrix::fromTransform(x_, y_, sx_, sy_, rot_);
}

Matrix Clip::stageMatrix() const {
    Matrix m = localMatrix();
    // Each parent's matrix goes on the left, so the clip's own transform applies first and the
    // root's last.
    for (const Clip* p = parent_; p; p = p->parent_) m = p->localMatrix() * m;
    return m;
}

bool Clip::absentTouchArea() const {
    return touchArea_ && !(stage_ && stage_->touchScreen());
}

// A hidden clip or absent touch area gives an empty rectangle for its children too. Children
// answer in stage units already, so only the clip's own leaf box is mapped.
Rect Clip::stageBounds() const {
    Rect r;
    if (!visible_ || absentTouchArea()) return r;
    Matrix m = stageMatrix();
    if (kind_ != Kind::Symbol) r = m.mapRect(localLeafBounds());
    for (auto& c : children_) r = r.united(c->stageBounds());
    return r;
}

void Clip::applyPlacement(const Placement& p) {
    name_ = p.name;
    x_ = p.x;
    y_ = p.y;
    sx_ = p.scaleX;
    sy_ = p.scaleY;
    rot_ = normalizeDegrees(p.rotation);
    alpha_ = p.alpha;
    visible_ = p.visible;
    mouseEnabled_ = p.mouse;
    touchArea_ = p.touch;
    // Keys override the plain values just set, evaluated at the first frame of the placement's
    // span.
    if (!p.keys.empty()) applyKeys(p, p.from);
}

void Clip::applyKeys(const Placement& p, int frame) {
    // Find the keys around `frame` and interpolate each value that both define.
    const Keyframe* a = nullptr;
    const Keyframe* b = nullptr;
    // Relies on keys sorted by frame: `a` ends as the last key at or before `frame`, `b` as the
    // first at or after it. Before the first key or after the last, the one found serves as both
    // and the value holds still.
    for (auto& k : p.keys) {
        if (k.frame <= frame) a = &k;
        if (k.frame >= frame && !b) b = &k;
    }
    if (!a) a = b;
    if (!b) b = a;
    if (!a) return;
    // Keys on frames 1 and 11 give t = 5 / 10 = 0.5 on frame 6. Two keys on one frame would divide
    // by zero, so t is 0 there.
    double t = (b->frame == a->frame) ? 0.0 : double(frame - a->frame) / (b->frame - a->frame);
    auto mix = [&](const std::optional<double>& va, const std::optional<double>& vb, double base) {
        // A value missing in `a` comes from the placement; one missing in `b` keeps the start
        // value, so it does not change.
        double x0 = va.value_or(base), x1 = vb.value_or(x0);
        return x0 + (x1 - x0) * t;
    };
    x_ = mix(a->x, b->x, p.x);
    y_ = mix(a->y, b->y, p.y);
    sx_ = mix(a->scaleX, b->scaleX, p.scaleX);
    sy_ = mix(a->scaleY, b->scaleY, p.scaleY);
    rot_ = normalizeDegrees(mix(a->rotation, b->rotation, p.rotation));
    alpha_ = std::clamp(mix(a->alpha, b->alpha, p.alpha), 0.0, 1.0);
}

// ---------------------------------------------------------------- text

void Clip::setText(std::string t) {
    if (text_ == t) return;
    text_ = std::move(t);
    if (stage_) stage_->markDirty();
}

// ---------------------------------------------------------------- input

void Clip::setOnClick(std::function<void()> h) {
    // remove() runs its cleanup once, so a handler set afterwards would never be dropped; it is
    // refused instead.
    if (!removed_) onClick_ = std::move(h);
}
void Clip::setOnDoubleClick(std::function<void()> h) {
    if (!removed_) onDoubleClick_ = std::move(h);
}

void Clip::fireClick() {
    if (removed_ || !onClick_) return;
    auto h = onClick_;  // a copy: the handler may replace itself or remove this clip
    h();
}

void Clip::fireDoubleClick() {
    if (removed_ || !onDoubleClick_) return;
    auto h = onDoubleClick_;
    h();
}

Rect Clip::localLeafBounds() const {
    switch (kind_) {
        case Kind::Picture:
            return art_ ? Rect{0, 0, art_->w, art_->h} : Rect{};
        case Kind::Text:
            return {0, 0, textStyle_.w, textStyle_.h};
        case Kind::Hit:
            return hit_.bounds();
        case Kind::Symbol:
            return {};
    }
    return {};
}

bool Clip::leafContains(Point local) const {
    if (kind_ == Kind::Hit) return hit_.contains(local);
    // Pictures and text are hit anywhere in their box; only hit shapes are tested by outline.
    return localLeafBounds().contains(local);
}

// ---------------------------------------------------------------- timers and tweens

int Clip::setInterval(int periodMs, std::function<void()> fn) {
    if (removed_ || !stage_) return 0;
    // Ids are shared by all clips and start at 1, which leaves 0 to mean that nothing was
    // scheduled.
    static int nextId = 1;
    int id = nextId++;
    timers_[id] = stage_->scheduleTimer(this, id, std::max(1, periodMs), std::move(fn));
    return id;
}

void Clip::clearInterval(int id) {
    auto it = timers_.find(id);
    if (it == timers_.end()) return;
    // The state is shared, so the flag tells its other holders to treat it as cancelled; erasing
    // only drops this clip's reference.
    it->second->cancelled = true;
    timers_.erase(it);
}

bool Clip::hasInterval(int id) const {
    return timers_.count(id) > 0;
}

void Clip::tween(Prop p, double to, double seconds, std::function<void()> onEnd) {
    if (removed_ || !stage_) return;
    auto t = std::make_shared<TweenState>();
    t->owner = this;
    t->prop = p;
    // The start value is read at the time of the call. A negative duration becomes 0, and 0.5
    // seconds becomes 500 ms.
    t->from = get(p);
    t->to = to;
    t->startMs = stage_->now();
    t->durationMs = std::max(0.0, seconds * 1000.0);
    t->onEnd = std::move(onEnd);
    tweens_.push_back(t);
    stage_->startTween(t);
}

// ---------------------------------------------------------------- hit shapes

Rect HitShape::bounds() const {
    switch (kind) {
        case Kind::Rect:
            return v.size() >= 4 ? Rect{v[0], v[1], v[2], v[3]} : Rect{};
        case Kind::Ellipse:
            // Center and radii become a box: 50, 40, 20, 10 gives x 30, y 30, width 40, height 20.
            return v.size() >= 4 ? Rect{v[0] - v[2], v[1] - v[3], 2 * v[2], 2 * v[3]} : Rect{};
        case Kind::Poly: {
            Rect r;
            if (v.size() < 6) return r;
            double l = v[0], t = v[1], rr = v[0], b = v[1];
            for (size_t i = 0; i + 1 < v.size(); i += 2) {
                l = std::min(l, v[i]);
                rr = std::max(rr, v[i]);
                t = std::min(t, v[i + 1]);
                b = std::max(b, v[i + 1]);
            }
            return {l, t, rr - l, b - t};
        }
    }
    return {};
}

bool HitShape::contains(Point p) const {
    switch (kind) {
        case Kind::Rect:
            return bounds().contains(p);
        case Kind::Ellipse: {
            // Also keeps the divisions below from dividing by zero.
            if (v.size() < 4 || v[2] <= 0 || v[3] <= 0) return false;
            double dx = (p.x - v[0]) / v[2], dy = (p.y - v[1]) / v[3];
            return dx * dx + dy * dy <= 1.0;
        }
        case Kind::Poly: {
            // even-odd rule
            bool in = false;
            size_t n = v.size() / 2;
            for (size_t i = 0, j = n - 1; i < n; j = i++) {
                double xi = v[2 * i], yi = v[2 * i + 1], xj = v[2 * j], yj = v[2 * j + 1];
                // An edge counts only when its ends lie on different sides of p.y, so yi and yj
                // differ and the division is sound. For a square from 0,0 to 10,10 and the point
                // 5,5, only the right edge lies beyond the point: one flip, so inside.
                if ((yi > p.y) != (yj > p.y) && p.x < (xj - xi) * (p.y - yi) / (yj - yi) + xi)
                    in = !in;
            }
            return in;
        }
    }
    return false;
}

}  // namespace fc
