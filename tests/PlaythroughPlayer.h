// A player for the whole-level tests: clicks on named clips only, the flight of every pickup
// waited out, and the points each pickup awards added up.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "HeadlessGame.h"
#include "ItemCatalogue.h"
#include "ItemMc.h"

// A save store in which the chambers up to `level` are done, as after playing them.
inline std::shared_ptr<fc::MemoryStore> chambersDone(int level) {
    auto store = std::make_shared<fc::MemoryStore>();
    store->set("level_ok", std::int64_t{level});
    store->flush();
    return store;
}

struct PlaythroughPlayer {
    fc::HeadlessGame g;
    std::string scene;  // the level's scene clip: "mg", "mg2", ...
    int awards = 0;
    int mostHeld = 0;

    explicit PlaythroughPlayer(std::string sceneName = "mg",
                               std::shared_ptr<fc::MemoryStore> store = nullptr)
        : g(std::move(store)), scene(std::move(sceneName)) {}

    void click(const std::string& path) {
        ASSERT_TRUE(g.click(path)) << path << " not clickable in view " << g.view();
    }
    void clicks(const std::string& path, int n) {
        for (int i = 0; i < n; ++i) click(path);
    }
    void go(const std::string& arrow) { click(scene + "/arrow" + arrow); }
    void down() { go("down"); }
    // Turns the ring right until the wall is shown.
    void wall(const std::string& label) {
        for (int i = 0; i < 4 && g.view() != label; ++i) go("right");
        ASSERT_EQ(g.view(), label);
    }
    void open(const std::string& hotspot, const std::string& closeUp) {
        click(scene + "/" + hotspot);
        ASSERT_EQ(g.view(), closeUp);
    }
    // Counts what the flight of a pickup that just started awards, and waits it out.
    void landed() {
        g.advance(301);
        awards += g.root().addscr;
        int held = 0;
        for (auto& i : fc::kItemCatalogue) {
            fc::ItemMc* it = g.root().item(std::string(i.name));
            held += it->finds == 1 && !it->puton;
        }
        mostHeld = std::max(mostHeld, held);
    }
    void pick(const std::string& path) {
        click(path);
        landed();
    }
    void select(const std::string& item) {
        if (!g.root().isSelected(item)) click("itemsbar/" + item);
        ASSERT_TRUE(g.root().isSelected(item)) << item;
    }
    void use(const std::string& item, const std::string& spot) {
        select(item);
        click(spot);
        ASSERT_TRUE(g.root().usedUp(item)) << item << " at " << spot;
    }
    void viewerCombine(const std::string& viewed, const std::string& other,
                       const std::string& picture) {
        ASSERT_TRUE(g.doubleClick("itemsbar/" + viewed));
        g.advance(600);
        select(other);
        click("viewmc/itemsmc/" + picture);
        click("viewmc/closebtn");
    }
};
