// A walk over every view of every chamber, at the start and solved, each view shown as a
// player reaches it, for the tests that check something of every view.
#pragma once

#include <functional>
#include <string>

#include "HeadlessGame.h"
#include "SceneBase.h"
#include "SolvedLevels.h"

namespace fc {

struct EveryView {
    // Runs with the view on screen; `where` names it ("chamber 2 r1pan solved"). False stops
    // the walk.
    std::function<bool(const std::string& where)> visit;
    // Runs once a chamber is entered, and before the next one is.
    std::function<void()> entered = [] {}, leaving = [] {};

    // False when a chamber cannot be entered (a failure is recorded) or a visit stopped it.
    bool walk(HeadlessGame& g) const {
        for (int level = 1; level <= 4; ++level) {
            if (!g.enterLevel(level)) {
                ADD_FAILURE() << "cannot enter chamber " << level;
                return false;
            }
            g.frames(61);  // the level banner has gone
            entered();
            auto* scene = g.find(g.scene())->as<SceneBase>();
            for (bool solved : {false, true}) {
                if (solved) solveLevel(g.root(), level);
                for (auto& [label, frame] : scene->symbol()->labels) {
                    g.stage->runEvent([&, l = label] { scene->show(l); });
                    g.frames(2);
                    if (!visit("chamber " + std::to_string(level) + " " + label +
                               (solved ? " solved" : "")))
                        return false;
                }
            }
            leaving();
        }
        return true;
    }
};

}  // namespace fc
