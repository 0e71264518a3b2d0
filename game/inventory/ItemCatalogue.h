// Every collectable item of the four levels and the message shown when it is picked up.
#pragma once

#include <array>
#include <string_view>

namespace fc {

struct CatalogueItem {
    std::string_view name;
    int pickupLang;  // number in the message table
};

inline constexpr std::array<CatalogueItem, 57> kItemCatalogue = {{
    // level 1
    {"g1_key1", 2},
    {"g1_salun", 1},
    {"g1_stick", 8},
    {"g1_bangtou", 7},
    {"g1_arrow", 12},
    {"g1_metalpiece", 14},
    {"g1_handle", 26},
    {"g1_metalpiece2", 30},
    {"g1_bricks", 34},
    {"g1_wood", 35},
    {"g1_shizi", 15},
    {"g1_huaniu", 19},
    {"g1_wuqi", 22},
    {"g1_pick", 24},
    {"g1_doorkey", 38},
    // level 2
    {"g2_wood", 54},
    {"g2_maya", 51},
    {"g2_key1", 50},
    {"g2_t", 53},
    {"g2_hand", 48},
    {"g2_5leng", 42},
    {"g2_bang", 43},
    {"g2_tongs", 61},
    {"g2_hole", 49},
    {"g2_gin", 47},
    {"g2_chalk", 45},
    {"g2_sword", 52},
    {"g2_brick", 44},
    {"g2_doorkey", 46},
    // level 3
    {"g3_axe", 105},
    {"g3_statue", 106},
    {"g3_sun", 108},
    {"g3_star", 111},
    {"g3_bookpage", 98},
    {"g3_shovel", 81},
    {"g3_ying", 86},
    {"g3_eye", 88},
    {"g3_key1", 90},
    {"g3_nailtool", 93},
    {"g3_nail", 95},
    {"g3_szbtn", 102},
    {"g3_moon", 104},
    {"g3_doorkey", 112},
    // level 4
    {"g4_paper", 148},
    {"g4_cube", 121},
    {"g4_halfy", 123},
    {"g4_wing", 125},
    {"g4_key1", 127},
    {"g4_mallet", 130},
    {"g4_stars", 132},
    {"g4_handle", 134},
    {"g4_pick", 135},
    {"g4_stone", 136},
    {"g4_yhandle", 140},
    {"g4_man", 143},
    {"g4_doorkey", 146},
    {"g4_metalstick", 142},
}};

// The level an item belongs to, from its name ("g2_maya": 2), or 0 for a name that is not an
// item's.
constexpr int itemLevel(std::string_view name) {
    if (name.size() < 3 || name[0] != 'g' || name[1] < '1' || name[1] > '4' || name[2] != '_')
        return 0;
    return name[1] - '0';
}

// The pick-up message of an item, or 0 for a name that is not an item.
constexpr int pickupLang(std::string_view name) {
    for (auto& i : kItemCatalogue)
        if (i.name == name) return i.pickupLang;
    return 0;
}

}  // namespace fc
