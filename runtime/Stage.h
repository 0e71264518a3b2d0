// The stage: owns the display tree, routes pointer input, runs the one scheduler of frame
// ticks, timers and tween ends, and frees removed clips once the current event is over.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <queue>
#include <string>
#include <vector>

#include "ClassRegistry.h"
#include "Clip.h"
#include "Painter.h"
#include "Services.h"
#include "Symbol.h"

namespace fc {

struct TimerState {
    Clip* owner = nullptr;
    int id = 0;
    int periodMs = 0;
    bool cancelled = false;
    std::function<void()> fn;
};

struct TweenState {
    Clip* owner = nullptr;
    Prop prop = Prop::X;
    double from = 0, to = 0, startMs = 0, durationMs = 0;
    bool cancelled = false;
    std::function<void()> onEnd;
};

class Stage {
  public:
    static constexpr double kFrameRate = 24.0;
    static constexpr double kDoubleClickMs = 500.0;
    static constexpr double kWidth = 1280, kHeight = 720;

    Stage(const Content& content, const ClassRegistry& classes, Services& services);
    ~Stage();

    // Builds the root clip from `rootSymbol`; its start-up and first frame script run now.
    Clip& start(const std::string& rootSymbol);
    Clip* root() const { return root_.get(); }
    template <class T>
    T& rootAs() const {
        return *dynamic_cast<T*>(root_.get());
    }
    const Content& content() const { return content_; }
    Services& services() const { return services_; }

    // Builds a clip of `symbol` (with its start-up) not yet on the stage, for addChild.
    std::shared_ptr<Clip> create(const std::string& symbol);

    // --- time ---
    double now() const { return now_; }
    std::uint32_t clockMs() const { return static_cast<std::uint32_t>(now_); }
    // Runs every event due up to `ms` in time order, then updates tweens to `ms`.
    void advanceTo(double ms);
    void advance(double ms) { advanceTo(now_ + ms); }
    // Time of the next scheduled event, or a negative value when nothing is scheduled.
    double nextEventTime() const;
    // Runs `fn` as an event of its own at the current time (for outside events).
    void runEvent(const std::function<void()>& fn);
    // Runs once at the end of every event (a click, a tick, a timer, a tween's end), before
    // the clips it removed are freed: the game brings what derives from its state up to date.
    void setAfterEvent(std::function<void()> fn) { afterEvent_ = std::move(fn); }

    // --- input ---
    void pointerDown(Point p);
    void pointerUp(Point p);
    void setInputBlocked(bool b) { inputBlocked_ = b; }
    bool inputBlocked() const { return inputBlocked_; }
    // The clip that a click at `p` would reach, or nullptr. On a touch screen, a touch area
    // (a hit area of a control, larger than its picture, for a finger) takes the tap where
    // nothing drawn beneath it would: it never takes a tap from another clip.
    Clip* clickTargetAt(Point p) const;
    // The topmost picture, text or hit area under `p` that takes pointer input, or nullptr.
    // Touch areas are not among them.
    Clip* leafAt(Point p) const;
    // Whether the pointer is a finger: touch areas take taps (the page says; default no).
    void setTouchScreen(bool on);
    bool touchScreen() const { return touchScreen_; }
    // Runs, as an event of its own, for a click whose press and release both reach no clip
    // (input not blocked). The game answers clicks on nothing this way.
    void setOnMissedClick(std::function<void(Point)> fn) { onMissedClick_ = std::move(fn); }
    // Where the last click that reached a clip was made (stage units).
    Point lastClickAt() const { return lastClickAt_; }

    // --- drawing ---
    void render(Painter& painter) const;
    bool needsRedraw() const { return dirty_ || animating(); }
    bool animating() const { return !tweens_.empty(); }
    void markDrawn() { dirty_ = false; }
    void markDirty() { dirty_ = true; }

    // --- used by clips ---
    void warnOnce(const std::string& message);
    std::shared_ptr<Clip> buildChild(const Placement& p, Clip* parent, size_t index,
                                     int placementIndex);
    void clipStartedPlaying(Clip* c);
    void clipRemoved(std::shared_ptr<Clip> c);
    void cancelTimersOf(Clip* c);
    std::shared_ptr<TimerState> scheduleTimer(Clip* owner, int id, int periodMs,
                                              std::function<void()> fn);
    void startTween(std::shared_ptr<TweenState> t);
    Clip& standIn();
    bool enterDepthOk();
    void leaveDepth() { --enterDepth_; }

  private:
    struct Event {
        double time;
        std::uint64_t seq;
        std::function<void()> fn;
        bool operator>(const Event& o) const {
            return time != o.time ? time > o.time : seq > o.seq;
        }
    };
    void schedule(double time, std::function<void()> fn);
    void scheduleTick();
    void armTimer(std::weak_ptr<TimerState> weak, double at);
    void tick();
    void updateTweens();
    void endOfEvent();
    void freeRemoved();
    void initClip(Clip& c, const Symbol* s);
    struct Hit {
        Clip* leaf = nullptr;        // the topmost leaf under the point
        Clip* touchAbove = nullptr;  // the topmost touch area drawn above it
    };
    bool hitLeaf(Clip& c, Point p, const Matrix& parentM, Hit& out) const;
    Hit hitAt(Point p) const;
    void renderClip(const Clip& c, Painter& painter, const Matrix& parentM,
                    double parentAlpha) const;

    const Content& content_;
    const ClassRegistry& classes_;
    Services& services_;
    std::shared_ptr<Clip> root_;
    std::shared_ptr<Clip> standIn_;

    double now_ = 0;
    std::uint64_t seq_ = 0;
    std::priority_queue<Event, std::vector<Event>, std::greater<Event>> queue_;
    bool tickScheduled_ = false;
    std::int64_t lastTick_ = 0;
    std::vector<Clip*> playing_;
    std::vector<std::shared_ptr<TweenState>> tweens_;
    std::vector<std::shared_ptr<Clip>> graveyard_;
    std::vector<std::string> warned_;
    int enterDepth_ = 0;
    int eventDepth_ = 0;
    std::function<void()> afterEvent_;
    bool inAfterEvent_ = false;

    bool inputBlocked_ = false;
    bool touchScreen_ = false;
    Point lastClickAt_{0, 0};
    std::weak_ptr<Clip> downTarget_;
    bool downMissed_ = false;  // the last press reached no clip
    std::function<void(Point)> onMissedClick_;
    std::weak_ptr<Clip> lastClickTarget_;
    double lastClickTime_ = -1e9;
    bool dirty_ = true;
};

}  // namespace fc
