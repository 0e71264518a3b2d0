// The root clip: the game's top-level timeline (start, title, level select, four levels,
// ending, results) and the services every puzzle calls on: messages, score, the save
// store, the music, the slot table and the puzzle state fields.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "Clip.h"
#include "RunState.h"
#include "Services.h"
#include "Stage.h"
#include "VisitState.h"

namespace fc {

class ItemMc;
class ItemsBar;

class MainGame : public Clip {
  public:
    static constexpr int kTitleFrame = 2;
    static constexpr int kLevelSelectFrame = 3;
    // Where a chamber chosen before its pictures have come waits for them.
    static constexpr int kChamberWaitFrame = 4;
    static constexpr int kEndingFrame = 14;
    static constexpr int kResultsFrame = 80;
    static int levelFrame(int level) { return 9 + level; }
    // Where the message popup stands: at the top, or low (its box ends above the down arrow
    // at y 648) after a click above kPopupLowBelowY.
    static constexpr double kPopupTopY = 6, kPopupLowY = 572, kPopupLowBelowY = 260;
    // On a touch screen the popup is larger, its text 26.4 units (14 CSS px on a phone 390 px
    // high), about the middle of the view as before; the same words go on each line.
    static constexpr double kPopupX = 290, kPopupW = 600, kPopupH = 64, kTouchPopupScale = 1.2;

    void onBuilt() override;

    // --- lifecycle ---
    void init_v();
    void main_init();
    void levelExit(int level);
    // Enters a chamber once its pictures are there; until then the wait screen shows and
    // enters it when they come.
    void enterChamber(int level);
    void goplayagain();
    // Delete save: a new run from nothing, in memory too.
    void startAfresh();
    // The run inside the chambers as the save store keeps it.
    RunState& run() { return run_; }
    void show_results();
    void showmenu();
    // The Escape key: in a level it opens the in-game menu, or closes it when it is open.
    void escapeKey();
    // Title buttons.
    void loadsaves();
    void moregames1();
    void get_ddd();
    void exitss();

    // --- services for the rest of the game ---
    void showmsg(const std::string& text);
    void sendScore();
    KeyValueStore& solc() const { return stage().services().store; }
    void storeWrite(const std::string& key, StoreValue value);
    // A stored whole number in [lo, hi]; a value out of range or of another type counts as
    // absent (said once on the console), so no odd value reaches arithmetic.
    std::optional<std::int64_t> storeInt(const std::string& key, std::int64_t lo,
                                         std::int64_t hi) const;
    // A stored text; a value of another type counts as absent, the same way.
    std::optional<std::string> storeText(const std::string& key) const;
    std::uint32_t clock() const { return stage().clockMs(); }
    // Holds back every click for `ms` (a dial turning). The root owns the release, so input
    // comes back on time whatever happens to the clip that asked.
    void holdInput(int ms);
    // Opens a link address if it is a web or file address; anything else is refused. A link
    // that is refused or that the system cannot open is answered with kLinkFailedText.
    void openLink(const std::string& url);
    static constexpr const char* kLinkFailedText = "This page cannot be opened here.";
    // The home and walkthrough buttons inside `holder` (the bar, the menu) open their links.
    void wireLinkButtons(Clip& holder);
    // The pointer is a finger (or a mouse again): the controls' touch areas take taps, the
    // bar lays out its slots for a finger and the menu holds the link buttons.
    void setTouchScreen(bool on);

    // --- items (MainGameItems.cpp) ---
    struct EmptyItem {
        double item_x = 0, item_y = 0;
        int place_i = 0;  // 0: no slot was free
    };
    ItemsBar* itemsbar() const;
    // The bar's item clip of that name, or nullptr.
    ItemMc* item(const std::string& name) const;
    bool usedUp(const std::string& name) const;
    bool found(const std::string& name) const;
    // Takes the lowest free slot and returns its place in bar units.
    EmptyItem get_emptyitem();
    bool hasFreeSlot() const;
    // The pick up sequence for a clip lying in a view that stands for `item`: points, the
    // item's message, `finds`, and the flight to the bar. Refused (nothing changes) when the
    // bar is full or the item was found already.
    bool pickUp(Clip& viewClip);
    void MV_this(Clip& viewClip, ItemMc& item);
    void hidenit(Clip& flying);
    // The item a hotspot acts on: true while `item` is the selected item.
    bool isSelected(const std::string& item) const;
    // Uses up an item: hidden, used, deselected, its slot freed.
    void consume_item(const std::string& item);
    // Hides a clip lying in a view once its item has been found.
    void hideIfFound(Clip& viewClip) const;

    // --- things (Thing.h): each shows the state the game is in, after every event ---
    void addThing(Clip& thing);
    void refreshThings();
    // What the close-up on screen did this visit; forgotten whenever the view changes.
    VisitState& visit() { return visit_; }
    const VisitState& visit() const { return visit_; }

    // --- music ---
    void startLevelMusic(int level);
    void toggleMute();
    void onMusicEnd(int handle);
    static std::string trackName(int level) { return "bgm" + std::to_string(level); }

    // --- random codes: uniform in [0, 1); replaceable for tests ---
    std::function<double()> random;

    // Fields of the lifecycle.
    int curlevel = 1;
    int frame_i = 1;
    std::array<int, 12> myArray{};

    // Score and time.
    std::int32_t scr = 0;
    std::int32_t addscr = 0;
    std::uint32_t lastTime = 0, curdt = 0, passTime = 0, startTime = 0;
    std::uint32_t lv1_time = 0, lv2_time = 0, lv3_time = 0, lv4_time = 0, usedTime = 0;
    std::string scoreText = "0";  // kept up to date, never shown
    int hintsUsed = 0;            // hint presses that showed a hint this run; not in the score

    // Music.
    int channel = -1;  // handle of the music channel that plays or played last
    int mute_i = 1;    // 1 music on, 2 muted
    bool isplay = true;
    int pausePosition = 0;

    // Level 1 puzzle state.
    int arr_i1 = 1, arr_i2 = 1, arr_i3 = 1, arr_i4 = 1, g1r3gui_op = 0;
    std::array<int, 16> r4g_b{};  // r4g_b1 .. r4g_b16 at index 0 .. 15
    int g1r4gui_op = 0;
    int scr_i1 = 1, scr_i2 = 1, scr_i3 = 1, scr_i4 = 1, stone_op = 0;
    int hn_1 = 1, hn_2 = 1, hn_3 = 1, r3j_op = 0;
    int handle_click = 0;
    // Level 2 puzzle state.
    int g2_r2top = 0;
    int b1_i = 5, b2_i = 3, b3_i = 1, b4_i = 4, b5_i = 6, sbox_lt = 0;
    int box_t1 = 0, box_t2 = 0, box_t3 = 0, box_t4 = 0;
    int box_p1 = 1, box_p2 = 1, box_p3 = 1, box_p4 = 1, g2r4box_op = 0;
    int bilu_c1 = 1, bilu_c2 = 1, bilu_c3 = 1;
    int bilu_p1 = 1, bilu_p2 = 1, bilu_p3 = 1, g2st_op = 0;
    // Level 3 puzzle state.
    double g3_y1 = 270, g3_y2 = 90, g3_y3 = 270, g3_y4 = 180;
    int g3_r1panop = 0;
    std::string g3_sybs = "a";
    int g3_btn_lt = 0, g3_shovelst = 0, g3_zuop = 0;
    int eye_p1 = 1, eye_p2 = 1, eye_p3 = 1;
    int g3_teng1 = 0, g3_teng2 = 0, teng_i = 0;
    // Level 4 puzzle state.
    int g4ct_1 = 0, g4ct_2 = 0, g4ct_3 = 0, g4ct_4 = 0;
    int g4guict_p1 = 1, g4guict_p2 = 1, g4guict_p3 = 1, g4guict_p4 = 1;
    int g4_r3ctop = 0;
    double g4_y1 = 0, g4_y2 = 180, g4_y3 = 180;
    int g4_r2guiop = 0, g4mtk_click = 0;

  private:
    void resetPuzzleFields();
    void drawCodes();
    int draw(int n) { return static_cast<int>(random() * n) + 1; }
    // Frees every slot, then gives each held item of `level` a slot of its own and puts the
    // held items of other levels away (level start). With `keepSlots` each item goes back to
    // the slot it stood in where it can.
    void seatLevelItems(int level, bool keepSlots);
    EmptyItem takeSlot(int n);  // slot n (1 to 12), which must be free
    void showLevelOverlays(bool shown);
    void levelStart(int level);
    void wireTitle();
    void warnStoreValue(const std::string& key, const StoreValue& v, const std::string& want) const;
    int channelLevel_ = 1;  // the level whose track `channel` plays
    std::mt19937 rng_{std::random_device{}()};
    mutable std::map<std::string, StoreValue> storeWarned_;  // the odd values said already
    double holdUntil_ = 0;
    std::vector<std::weak_ptr<Clip>> things_;
    VisitState visit_;
    RunState run_{*this};
};

}  // namespace fc
