// A live instance of a symbol: a node of the display tree with a timeline, children,
// properties, click handlers, timers and tweens. Behaviour classes derive from it.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Geometry.h"
#include "Symbol.h"

namespace fc {

class Stage;
struct TimerState;
struct TweenState;

enum class Prop { X, Y, ScaleX, ScaleY, Rotation, Alpha };

class Clip : public std::enable_shared_from_this<Clip> {
  public:
    enum class Kind { Symbol, Picture, Text, Hit };

    Clip();
    virtual ~Clip();
    Clip(const Clip&) = delete;
    Clip& operator=(const Clip&) = delete;

    // Runs once when the clip is built: after its first frame's children exist and before
    // its first frame script. Behaviour classes wire themselves here.
    virtual void onBuilt() {}

    // --- identity and tree ---
    const std::string& name() const { return name_; }
    void setName(std::string n) { name_ = std::move(n); }
    Kind kind() const { return kind_; }
    const Symbol* symbol() const { return symbol_; }
    Clip* parent() const { return parent_; }
    Stage& stage() const { return *stage_; }
    bool removed() const { return removed_; }
    // Direct named child, or nullptr.
    Clip* child(std::string_view name) const;
    // Named descendant by path "a/b/c", or nullptr.
    Clip* find(std::string_view path) const;
    // Like find, but never null: a missing clip is reported once and a detached stand-in is
    // returned, so a content slip cannot crash the game.
    Clip& at(std::string_view path) const;
    const std::vector<std::shared_ptr<Clip>>& children() const { return children_; }
    // Adds a clip on top of the other children.
    void addChild(std::shared_ptr<Clip> c);
    // Removes this clip for good: detached at once, freed after the current event.
    void remove();
    // Moves this clip to another parent (on top), keeping its place on screen.
    void moveTo(Clip& newParent);
    template <class T>
    T* as() {
        return dynamic_cast<T*>(this);
    }

    // --- timeline ---
    int currentFrame() const { return frame_; }
    int totalFrames() const { return symbol_ ? symbol_->frames : 1; }
    std::string currentLabel() const { return symbol_ ? symbol_->labelAt(frame_) : ""; }
    bool playing() const { return playing_; }
    void gotoAndStop(int frame);
    void gotoAndStop(const std::string& label);
    void gotoAndPlay(int frame);
    void gotoAndPlay(const std::string& label);
    void stop();
    void play();
    // Sets (replaces) the script run each time `frame` is entered.
    void setFrameScript(int frame, std::function<void()> script);
    void setFrameScript(const std::string& label, std::function<void()> script);
    int frameOf(const std::string& label) const;

    // --- properties ---
    double x() const { return x_; }
    double y() const { return y_; }
    double scaleX() const { return sx_; }
    double scaleY() const { return sy_; }
    double rotation() const { return rot_; }  // degrees in -180..180
    double alpha() const { return alpha_; }
    bool visible() const { return visible_; }
    void setX(double v);
    void setY(double v);
    void setPosition(double x, double y);
    void setScale(double s);
    void setScaleX(double v);
    void setScaleY(double v);
    void setRotation(double deg);
    void setAlpha(double a);
    void setVisible(bool v);
    double get(Prop p) const;
    void set(Prop p, double v);
    Matrix localMatrix() const;
    Matrix stageMatrix() const;  // local to stage units
    Point stagePosition() const { return stageMatrix().apply({0, 0}); }
    // Bounds of everything drawn or clickable inside, in stage units (visible parts only).
    Rect stageBounds() const;

    // --- text fields ---
    const std::string& text() const { return text_; }
    void setText(std::string t);
    const TextStyle& textStyle() const { return textStyle_; }

    // --- pointer input ---
    void setOnClick(std::function<void()> h);
    void setOnDoubleClick(std::function<void()> h);
    bool hasClickHandler() const { return bool(onClick_) || bool(onDoubleClick_); }
    // false: the clip takes clicks as one whole; its children never get their own.
    void setMouseChildren(bool v) { mouseChildren_ = v; }
    bool mouseChildren() const { return mouseChildren_; }
    // false: the clip and its children let clicks through.
    void setMouseEnabled(bool v) { mouseEnabled_ = v; }
    bool mouseEnabled() const { return mouseEnabled_; }
    // A hit area that takes taps only on a touch screen; elsewhere it is not there at all.
    bool touchArea() const { return touchArea_; }
    bool absentTouchArea() const;

    // --- timers and tweens, owned by this clip and cancelled when it is removed ---
    int setInterval(int periodMs, std::function<void()> fn);
    void clearInterval(int id);
    bool hasInterval(int id) const;
    // Animates one property linearly from its current value; `onEnd` fires once at the end.
    void tween(Prop p, double to, double seconds, std::function<void()> onEnd = {});

    // --- used by the stage and the loader ---
    const ArtInfo* art() const { return art_; }
    const HitShape& hitShape() const { return hit_; }
    Rect localLeafBounds() const;
    bool leafContains(Point local) const;
    void fireClick();
    void fireDoubleClick();

  private:
    friend class Stage;

    // Frame phases, in FramePhases.cpp: the one place that orders what entering a frame does.
    void enterFrame(int frame, bool withScript = true);
    void build();
    void runScript(int frame);

    void attachTo(Clip* parent, size_t index);
    void detachSubtree();
    void applyPlacement(const Placement& p);
    void applyKeys(const Placement& p, int frame);

    Stage* stage_ = nullptr;
    const Symbol* symbol_ = nullptr;
    Kind kind_ = Kind::Symbol;
    std::string name_;
    Clip* parent_ = nullptr;
    std::vector<std::shared_ptr<Clip>> children_;
    int placementIndex_ = -1;  // index in the parent's placements, -1 when added by code
    bool removed_ = false;

    int frame_ = 0;
    bool playing_ = false;
    std::map<int, std::function<void()>> scripts_;

    double x_ = 0, y_ = 0, sx_ = 1, sy_ = 1, rot_ = 0, alpha_ = 1;
    bool visible_ = true;
    bool mouseChildren_ = true;
    bool mouseEnabled_ = true;
    bool touchArea_ = false;

    const ArtInfo* art_ = nullptr;
    TextStyle textStyle_;
    std::string text_;
    HitShape hit_;

    std::function<void()> onClick_;
    std::function<void()> onDoubleClick_;
    std::map<int, std::shared_ptr<TimerState>> timers_;
    std::vector<std::shared_ptr<TweenState>> tweens_;
};

}  // namespace fc
