/*
 * Shows scene views one after another, where a call to step either waits, announces the view shown
 * last, or switches view and returns true. The list is gathered from the scene symbols' labels
 * once the title frame is reached, and done_ both counts changes and picks the view, wrapping
 * round.
 */
#include "ViewTour.h"

#include <cstdio>

#include "MainGame.h"
#include "ScenesShown.h"

namespace fc {

bool ViewTour::step(Stage& stage, double nowMs, bool ready) {
    if (!announced_) {
        if (!ready || nowMs < bannerUntil_) return false;
        // done_ was raised when the view was shown, so its index is done_ - 1.
        auto& [level, label] = views_[std::size_t(done_ - 1) % views_.size()];
        std::printf("tour-view %d:%s\n", level, label.c_str());
        std::fflush(stdout);
        announced_ = true;
        restUntil_ = nowMs + restEachMs_;
        return false;
    }
    if (nowMs < restUntil_) return false;
    if (done_ >= changes_) {
        if (done_ == changes_) std::printf("tour-done %d\n", done_);
        std::fflush(stdout);
        done_ = changes_ + 1;  // said once
        return false;
    }
    auto& root = stage.rootAs<MainGame>();
    if (root.currentFrame() < MainGame::kTitleFrame) return false;
    if (views_.empty()) {
        for (int level = 1; level <= 4; ++level)
            if (const Symbol* s = stage.content().symbol(sceneSymbolOf(level)))
                for (auto& [label, frame] : s->labels) views_.push_back({level, label});
        if (views_.empty()) {
            // With no views the tour counts as complete, which also avoids a modulo by zero below.
            done_ = changes_;
            return true;
        }
    }
    auto& [level, label] = views_[std::size_t(done_) % views_.size()];
    // Tested before the event below, which makes the frames equal.
    if (root.currentFrame() != MainGame::levelFrame(level)) bannerUntil_ = nowMs + kBannerMs;
    stage.runEvent([&, level = level, label = label] {
        if (root.currentFrame() != MainGame::levelFrame(level))
            root.gotoAndStop(MainGame::levelFrame(level));
        if (SceneBase* scene = shownScene(stage)) scene->show(label);
    });
    ++done_;
    if (restEachMs_ > 0) announced_ = false;
    // With 10 views, done_ at 20 ends round 2.
    if (done_ % int(views_.size()) == 0) {
        std::printf("tour-round %d\n", done_ / int(views_.size()));
        std::fflush(stdout);
        restUntil_ = nowMs + kRestMs;
    }
    if (done_ == changes_) restUntil_ = nowMs + kRestMs;
    return true;
}

}  // namespace fc
