/*
 * Drives the display tree through one queue of timed events. Frame ticks, timers and tween endings
 * are queued closures that advanceTo runs in turn, moving the clock to each event's time; clicks
 * run as events through runEvent. Clips removed while an event runs wait in a graveyard until the
 * outermost event ends, so code still executing inside them keeps a live object. Pointer input and
 * drawing walk the same tree with the same matrices, in opposite child orders.
 */
#include "Stage.h"

#include <algorithm>
#include <cmath>

namespace fc {

namespace {
// Bounds how deeply Clip::enterFrame calls may nest, so scripts that keep jumping end in a warning
// instead of exhausting the stack.
constexpr int kMaxEnterDepth = 64;
constexpr double kTickMs = 1000.0 / Stage::kFrameRate;
}  // namespace

Stage::Stage(const Content& content, const ClassRegistry& classes, Services& services)
    : content_(content), classes_(classes), services_(services) {
    standIn_ = std::make_shared<Clip>();
    standIn_->stage_ = this;
    standIn_->name_ = "(missing)";
}

Stage::~Stage() {
    afterEvent_ = nullptr;
    onMissedClick_ = nullptr;
    // Break parent links first so that no clip outlives the stage it points to.
    if (root_) root_->detachSubtree();
    tweens_.clear();
}

void Stage::initClip(Clip& c, const Symbol* s) {
    c.stage_ = this;
    c.symbol_ = s;
    c.kind_ = Clip::Kind::Symbol;
}

Clip& Stage::start(const std::string& rootSymbol) {
    const Symbol* s = content_.symbol(rootSymbol);
    // An unknown root symbol yields a plain clip without a symbol; enterFrame returns at once for
    // it, so the stage starts empty.
    root_ = s ? classes_.make(s->className) : std::make_shared<Clip>();
    initClip(*root_, s);
    root_->name_ = "root";
    // Held above zero during the build so that clips removed by start-up code are kept until
    // endOfEvent.
    ++eventDepth_;
    root_->build();
    --eventDepth_;
    endOfEvent();
    return *root_;
}

// The clip is built before it has a parent, so clipStartedPlaying ignores it during its start-up.
// Returns null for an unknown symbol.
std::shared_ptr<Clip> Stage::create(const std::string& symbol) {
    const Symbol* s = content_.symbol(symbol);
    if (!s) {
        warnOnce("no symbol '" + symbol + "'");
        return nullptr;
    }
    auto c = classes_.make(s->className);
    initClip(*c, s);
    c->build();
    return c;
}

std::shared_ptr<Clip> Stage::buildChild(const Placement& p, Clip* parent, size_t index,
                                        int placementIndex) {
    std::shared_ptr<Clip> c;
    const Symbol* s = nullptr;
    if (p.kind == Placement::Kind::Symbol) {
        s = content_.symbol(p.ref);
        c = classes_.make(s ? s->className : "");
    } else {
        c = std::make_shared<Clip>();
    }
    initClip(*c, s);
    switch (p.kind) {
        case Placement::Kind::Picture: {
            c->kind_ = Clip::Kind::Picture;
            auto it = content_.art.find(p.ref);
            c->art_ = it == content_.art.end() ? nullptr : &it->second;
            break;
        }
        case Placement::Kind::Text:
            c->kind_ = Clip::Kind::Text;
            c->textStyle_ = p.text;
            c->text_ = p.text.value;
            break;
        case Placement::Kind::Hit:
            c->kind_ = Clip::Kind::Hit;
            c->hit_ = p.hit;
            break;
        case Placement::Kind::Symbol:
            break;
    }
    // Transform, placement index and parent are set before build, because the child's start-up may
    // look at its surroundings or remove itself. enterFrame uses the index to tell timeline
    // children from others, whose index is negative.
    c->applyPlacement(p);
    c->placementIndex_ = placementIndex;
    c->attachTo(parent, index);
    if (c->kind_ == Clip::Kind::Symbol) c->build();
    return c;
}

// ---------------------------------------------------------------- scheduler

void Stage::schedule(double time, std::function<void()> fn) {
    queue_.push({time, seq_++, std::move(fn)});
}

double Stage::nextEventTime() const {
    return queue_.empty() ? -1.0 : queue_.top().time;
}

// Events queued by a handler also run in this call if they are due by `ms`. With a 40 ms timer
// armed at 0, advanceTo(100) fires it at 40 and 80 and leaves 120 queued.
void Stage::advanceTo(double ms) {
    while (!queue_.empty() && queue_.top().time <= ms) {
        // Taken off the queue before it runs, since its function may schedule more events.
        Event e = queue_.top();
        queue_.pop();
        // An event dated in the past runs at the current time; the clock never goes back.
        now_ = std::max(now_, e.time);
        // Tweens move first, so the event sees the properties as they stand at its own time.
        updateTweens();
        ++eventDepth_;
        e.fn();
        --eventDepth_;
        endOfEvent();
    }
    now_ = std::max(now_, ms);
    updateTweens();
}

void Stage::runEvent(const std::function<void()>& fn) {
    ++eventDepth_;
    fn();
    --eventDepth_;
    endOfEvent();
}

void Stage::endOfEvent() {
    // Nested events return here; the outermost one does the clean-up.
    if (eventDepth_ > 0) return;
    if (afterEvent_ && !inAfterEvent_) {
        // Counted as part of the event, so what it removes is freed below, not inside it.
        inAfterEvent_ = true;
        ++eventDepth_;
        afterEvent_();
        --eventDepth_;
        inAfterEvent_ = false;
    }
    freeRemoved();
}

void Stage::freeRemoved() {
    // Freeing a clip can free others it held; swap first so the loop sees a stable list.
    while (!graveyard_.empty()) {
        auto dead = std::move(graveyard_);
        graveyard_.clear();
        dead.clear();
    }
}

void Stage::clipStartedPlaying(Clip* c) {
    // A clip outside the tree gets no ticks; the root is the one clip accepted without a parent.
    if (c->removed_ || (!c->parent_ && c != root_.get())) return;
    if (std::find(playing_.begin(), playing_.end(), c) == playing_.end()) playing_.push_back(c);
    scheduleTick();
}

void Stage::scheduleTick() {
    if (tickScheduled_) return;
    tickScheduled_ = true;
    // Ticks fall on one fixed grid so that every playing clip advances together; counted in
    // whole ticks so that rounding never puts two ticks on one time.
    auto index = static_cast<std::int64_t>(std::floor(now_ / kTickMs + 1e-9)) + 1;
    // At 2.5 tick lengths the floor gives 2, so tick 3 is chosen; if 3 was already handed out,
    // this raises it to 4.
    index = std::max(index, lastTick_ + 1);
    lastTick_ = index;
    schedule(static_cast<double>(index) * kTickMs, [this] { tick(); });
}

void Stage::tick() {
    // Cleared first, so a clip that starts playing during this tick can schedule the next one.
    tickScheduled_ = false;
    auto snapshot = playing_;
    for (Clip* c : snapshot) {
        // An earlier clip's script may have taken this one off the list. The check compares
        // pointers alone, so it comes before any read through `c`.
        if (std::find(playing_.begin(), playing_.end(), c) == playing_.end()) continue;
        if (c->removed_ || !c->playing_) continue;
        int next = c->frame_ + 1;
        if (next > c->totalFrames()) next = 1;  // playing on past the end wraps
        c->enterFrame(next);
        // Checked after the frame's script has run: if the script jumped elsewhere, the stop mark
        // of `next` no longer applies.
        if (!c->removed_ && c->frame_ == next && c->symbol_) {
            auto& stops = c->symbol_->stopAt;
            if (std::find(stops.begin(), stops.end(), next) != stops.end()) c->stop();
        }
    }
    playing_.erase(std::remove_if(playing_.begin(), playing_.end(),
                                  [](Clip* c) { return c->removed_ || !c->playing_; }),
                   playing_.end());
    if (!playing_.empty()) scheduleTick();
}

// The queue holds just a weak reference, so the timer lives as long as the returned state is held.
// A cancelled timer's queued event still comes up, but does nothing.
std::shared_ptr<TimerState> Stage::scheduleTimer(Clip* owner, int id, int periodMs,
                                                 std::function<void()> fn) {
    auto t = std::make_shared<TimerState>();
    t->owner = owner;
    t->id = id;
    t->periodMs = periodMs;
    t->fn = std::move(fn);
    armTimer(t, now_ + periodMs);
    return t;
}

void Stage::armTimer(std::weak_ptr<TimerState> weak, double at) {
    schedule(at, [this, weak] {
        auto s = weak.lock();
        if (!s || s->cancelled) return;
        // The next firing counts from this one: a 250 ms timer fired at 1000 is due at 1250.
        double due = now_ + s->periodMs;
        auto fn = s->fn;  // a copy: the timer may be cleared from inside
        fn();
        if (!s->cancelled) armTimer(weak, due);
    });
}

void Stage::cancelTimersOf(Clip* c) {
    // Clearing the clip's own lists is not enough: queued events and the stage's tween list may
    // still reach these states, and the flag makes them skip the clip.
    for (auto& [id, t] : c->timers_) t->cancelled = true;
    c->timers_.clear();
    for (auto& t : c->tweens_) t->cancelled = true;
    c->tweens_.clear();
    playing_.erase(std::remove(playing_.begin(), playing_.end(), c), playing_.end());
}

void Stage::startTween(std::shared_ptr<TweenState> t) {
    tweens_.push_back(t);
    std::weak_ptr<TweenState> weak = t;
    schedule(t->startMs + t->durationMs, [this, weak] {
        auto s = weak.lock();
        if (!s || s->cancelled) return;
        // The tween is marked finished and leaves both lists before onEnd runs, so onEnd can start
        // another tween on the same property.
        s->cancelled = true;  // finished: no further updates
        s->owner->set(s->prop, s->to);
        auto& own = s->owner->tweens_;
        own.erase(std::remove(own.begin(), own.end(), s), own.end());
        tweens_.erase(std::remove(tweens_.begin(), tweens_.end(), s), tweens_.end());
        if (s->onEnd) {
            auto end = s->onEnd;
            end();
        }
    });
}

// Linear from start to end: from 10 to 30 over 200 ms, 50 ms in, k is 0.25 and the value 15. A
// duration of zero or less counts as complete, which avoids dividing by zero.
void Stage::updateTweens() {
    tweens_.erase(
        std::remove_if(tweens_.begin(), tweens_.end(), [](auto& t) { return t->cancelled; }),
        tweens_.end());
    for (auto& t : tweens_) {
        double k = t->durationMs <= 0 ? 1.0 : (now_ - t->startMs) / t->durationMs;
        k = std::clamp(k, 0.0, 1.0);
        t->owner->set(t->prop, t->from + (t->to - t->from) * k);
    }
}

// Takes over a strong reference to the removed clip. Outside an event nothing needs it any longer,
// so it is freed at once. A press on a removed clip is forgotten, and its release then does
// nothing.
void Stage::clipRemoved(std::shared_ptr<Clip> c) {
    if (auto d = downTarget_.lock(); d && d->removed_) downTarget_.reset();
    graveyard_.push_back(std::move(c));
    if (eventDepth_ == 0) freeRemoved();
}

// Each true must be matched by one leaveDepth call; a refusal is not counted, so the caller must
// return without one.
bool Stage::enterDepthOk() {
    if (enterDepth_ >= kMaxEnterDepth) {
        warnOnce("frame jumps nested too deeply; a frame script keeps jumping");
        return false;
    }
    ++enterDepth_;
    return true;
}

void Stage::warnOnce(const std::string& message) {
    if (std::find(warned_.begin(), warned_.end(), message) != warned_.end()) return;
    warned_.push_back(message);
    services_.log.warn(message);
}

Clip& Stage::standIn() {
    // The stand-in is never on the stage; whatever code does to it is dropped.
    standIn_->children_.clear();
    standIn_->onClick_ = nullptr;
    standIn_->onDoubleClick_ = nullptr;
    return *standIn_;
}

// ---------------------------------------------------------------- input

// Top down: true once the topmost leaf under `p` is found; touch areas passed on the way are
// noted, the first one being the topmost.
bool Stage::hitLeaf(Clip& c, Point p, const Matrix& parentM, Hit& out) const {
    // Failing any of these rules out the whole subtree, not just this clip.
    if (!c.visible_ || !c.mouseEnabled_ || c.absentTouchArea()) return false;
    Matrix m = parentM * c.localMatrix();
    // Last child first, because renderClip draws later children on top.
    for (auto it = c.children_.rbegin(); it != c.children_.rend(); ++it)
        if (hitLeaf(**it, p, m, out)) return true;
    // A symbol has no area of its own, just its children's. For other kinds the point is taken
    // back into the clip's own units.
    if (c.kind_ == Clip::Kind::Symbol || !c.leafContains(m.inverted().apply(p))) return false;
    if (!c.touchArea_) {
        out.leaf = &c;
        return true;
    }
    // A touch area does not end the search, so an ordinary leaf beneath it can still be found.
    if (!out.touchAbove) out.touchAbove = &c;
    return false;
}

Stage::Hit Stage::hitAt(Point p) const {
    Hit out;
    if (root_) hitLeaf(*root_, p, Matrix{}, out);
    return out;
}

Clip* Stage::leafAt(Point p) const {
    return hitAt(p).leaf;
}

namespace {
// The clip that a click on `leaf` reaches: the nearest one holding it with a click reaction,
// where a clip that takes clicks as one whole stands for everything inside it.
Clip* clickTargetOf(Clip* leaf) {
    if (!leaf) return nullptr;
    Clip* start = leaf;
    // Runs up to the root without stopping, so the outermost clip that takes clicks as a whole
    // wins over inner ones.
    for (Clip* a = leaf->parent(); a; a = a->parent())
        if (!a->mouseChildren()) start = a;
    for (Clip* a = start; a; a = a->parent())
        if (a->hasClickHandler()) return a;
    return nullptr;
}
}  // namespace

// What lies under the point has first claim; the touch area above it gets the click if that leaf
// leads to no click handler.
Clip* Stage::clickTargetAt(Point p) const {
    Hit hit = hitAt(p);
    if (Clip* t = clickTargetOf(hit.leaf)) return t;
    return clickTargetOf(hit.touchAbove);
}

void Stage::setTouchScreen(bool on) {
    if (touchScreen_ == on) return;
    touchScreen_ = on;
    dirty_ = true;
}

void Stage::pointerDown(Point p) {
    downMissed_ = false;
    if (inputBlocked_) {
        // A press while input is blocked counts neither as a target nor as a miss, so its release
        // has no effect even if the block has been lifted.
        downTarget_.reset();
        return;
    }
    Clip* t = clickTargetAt(p);
    downTarget_ = t ? t->weak_from_this() : std::weak_ptr<Clip>();
    downMissed_ = t == nullptr;
}

// A click needs press and release to reach the same clip. A missed click needs both to reach none.
void Stage::pointerUp(Point p) {
    auto down = downTarget_.lock();
    downTarget_.reset();
    bool missed = downMissed_;
    downMissed_ = false;
    if (inputBlocked_) return;
    if (!down) {
        if (missed && onMissedClick_ && !clickTargetAt(p)) {
            auto fn = onMissedClick_;  // a copy: the handler may replace itself
            runEvent([&] { fn(p); });
        }
        return;
    }
    Clip* t = clickTargetAt(p);
    if (t != down.get()) return;
    // Decided before the handlers run. The second click fires both fireClick and fireDoubleClick,
    // unless the first of them removed the clip.
    bool isDouble = lastClickTarget_.lock() == down && now_ - lastClickTime_ <= kDoubleClickMs;
    lastClickAt_ = p;
    runEvent([&] {
        down->fireClick();
        if (isDouble && !down->removed_) down->fireDoubleClick();
    });
    if (isDouble) {
        // A double click uses up the pair, so a quick third click counts as a single one again.
        lastClickTarget_.reset();
        lastClickTime_ = -1e9;
    } else {
        lastClickTarget_ = down;
        lastClickTime_ = now_;
    }
}

// ---------------------------------------------------------------- drawing

void Stage::render(Painter& painter) const {
    if (root_) renderClip(*root_, painter, Matrix{}, 1.0);
}

void Stage::renderClip(const Clip& c, Painter& painter, const Matrix& parentM,
                       double parentAlpha) const {
    if (!c.visible_) return;
    // Opacity multiplies down the tree: 0.5 inside 0.5 draws at 0.25. At zero the whole subtree is
    // skipped.
    double alpha = parentAlpha * c.alpha_;
    if (alpha <= 0.0) return;
    Matrix m = parentM * c.localMatrix();
    switch (c.kind_) {
        case Clip::Kind::Picture:
            if (c.art_) painter.drawPicture(*c.art_, m, alpha);
            break;
        case Clip::Kind::Text:
            if (!c.text_.empty()) painter.drawText(c.textStyle_, c.text_, m, alpha);
            break;
        default:
            break;
    }
    for (auto& ch : c.children_) renderClip(*ch, painter, m, alpha);
}

}  // namespace fc
