// A game in chamber IV, entered from the level select with chamber III done, and the looks a
// chamber IV test reads: views, messages, frames, visibility.
#pragma once

#include "ItemMc.h"
#include "ItemsBar.h"
#include "Langs.h"
#include "PlaythroughPlayer.h"
#include "SceneBase.h"

struct InLevel4 : PlaythroughPlayer {
    InLevel4() : PlaythroughPlayer("mg4") {
        g.store->values["level_ok"] = std::int64_t{3};
        EXPECT_TRUE(g.enterLevel(4));
    }
    fc::MainGame& r() { return g.root(); }
    fc::SceneBase& sceneClip() { return *g.find("mg4")->as<fc::SceneBase>(); }
    // Opens a close-up directly, as its hotspot would.
    void visit(const std::string& label) {
        sceneClip().curRoom = label;
        sceneClip().goInside(label);
        ASSERT_EQ(g.view(), label);
    }
    // Leaves the close-up and comes back: every clip of it is built anew.
    void revisit(const std::string& label) {
        down();
        visit(label);
    }
    void give(const std::string& item) { g.give(item); }
    void deselect() {
        fc::ItemMc* it = r().itemsbar()->last_item;
        if (it && it->curState == 1) click("itemsbar/" + it->name());
    }
    std::string message() { return g.find("msgmc/msg/msgtxt")->text(); }
    void clearMessage() { g.find("msgmc/msg/msgtxt")->setText(""); }
    bool shown(const std::string& path) {
        fc::Clip* c = g.find("mg4/" + path);
        return c && c->visible();
    }
    int frame(const std::string& path) { return g.find("mg4/" + path)->currentFrame(); }
    // The state a thing of the view shows: its frame's label.
    std::string state(const std::string& path) { return g.find("mg4/" + path)->currentLabel(); }
    bool clickable(const std::string& path) { return g.clickable("mg4/" + path); }
    void tap(const std::string& path) { click("mg4/" + path); }
    void take(const std::string& path) { pick("mg4/" + path); }
};
