// A game inside one chamber, entered from the level select with the chamber before it done,
// and the moves and looks a close-up test of that chamber reads. Paths are below the
// chamber's scene ("mg2/r1mo/area1" is written "r1mo/area1").
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "HeadlessGame.h"
#include "PlaythroughPlayer.h"
#include "SceneBase.h"

struct InChamber {
    explicit InChamber(int level)
        : g(chambersDone(level - 1)), mg(level == 1 ? "mg" : "mg" + std::to_string(level)) {
        EXPECT_TRUE(g.enterLevel(level));
    }
    fc::HeadlessGame g;
    std::string mg;  // the chamber's scene

    fc::MainGame& r() { return g.root(); }
    fc::SceneBase& scene() { return *g.find(mg)->as<fc::SceneBase>(); }
    void give(const std::string& name) { g.give(name); }
    // An item found and used up earlier.
    void usedUp(const std::string& name) {
        give(name);
        r().consume_item(name);
    }
    void select(const std::string& name) {
        if (!r().isSelected(name)) {
            ASSERT_TRUE(g.click("itemsbar/" + name));
        }
    }
    // Opens a view directly, as its hotspot would.
    void visit(const std::string& label) {
        scene().curRoom = label;
        scene().goInside(label);
        ASSERT_EQ(g.view(), label);
    }
    void click(const std::string& path) {
        ASSERT_TRUE(g.click(mg + "/" + path)) << path << " in " << g.view();
    }
    void clicks(const std::string& path, int n) {
        for (int i = 0; i < n; ++i) click(path);
    }
    bool clickable(const std::string& path) { return g.clickable(mg + "/" + path); }
    // Takes an item lying at `path` and waits out its flight.
    void pick(const std::string& path) {
        click(path);
        g.advance(301);
    }
    std::string message() { return g.find("msgmc/msg/msgtxt")->text(); }
    void clearMessage() { g.find("msgmc/msg/msgtxt")->setText(""); }
    bool shown(const std::string& path) {
        fc::Clip* c = g.find(mg + "/" + path);
        return c && c->visible();
    }
    int frame(const std::string& path) { return g.find(mg + "/" + path)->currentFrame(); }
    std::string textOf(const std::string& path) { return g.find(mg + "/" + path)->text(); }
    double angle(const std::string& path) { return g.find(mg + "/" + path)->rotation(); }
};
