/*
 * Runs the root timeline from start-up to the results screen. onBuilt ties scripts to the screen
 * frames: frame 1 resets the state and then restores the kept run, and playback goes on to the
 * title, which stops and waits for its buttons. A level frame calls levelStart, and levelExit
 * notes the time taken and moves on through enterChamber or to the ending. Puzzles read and write
 * the public fields here directly, so resetting those fields, drawing codes and emptying the slot
 * table myArray are separate steps that a new run has to combine.
 */
#include "MainGame.h"

#include <algorithm>
#include <memory>

#include "ChamberWait.h"
#include "ClickMarks.h"
#include "GameVars.h"
#include "HintTexts.h"
#include "ItemMc.h"
#include "ItemsBar.h"
#include "Langs.h"
#include "LinkSettings.h"
#include "Stage.h"
#include "mcMenu.h"

namespace fc {

void MainGame::onBuilt() {
    // Must be set before drawCodes below: draw() calls it, and calling an empty std::function
    // throws.
    random = [this] { return std::uniform_real_distribution<double>(0.0, 1.0)(rng_); };
    // Start-up: the store is open (the platform opened "mylocalsave"), slots free, codes drawn
    // (frame 1 draws them again, and only that draw is used).
    myArray.fill(0);
    drawCodes();
    GameVars::wklink = linkSettings().wklink;
    stage().services().audio.setMusicEndHandler([this](int handle) { onMusicEnd(handle); });
    // Only the stage's own root: a second MainGame built as a plain clip (the content sweep)
    // must not leave the stage calling into it once it is gone.
    // The click markers follow last, once things show their states.
    if (stage().root() == this) {
        stage().setAfterEvent([this] {
            refreshThings();
            run_.afterEvent();
            if (ClickMarks* marks = ClickMarks::of(stage())) marks->refresh();
        });
        if (ChamberArt* art = stage().services().chamberArt)
            art->setChangeHandler([this] {
                // Pictures can arrive while another screen shows; only the wait screen has
                // anything to update.
                if (currentFrame() != kChamberWaitFrame) return;
                if (auto* wait = dynamic_cast<ChamberWait*>(child("chamberwait"))) wait->refresh();
            });
    }

    // Each frame of the root is a screen of its own (the title, a chamber, the results): what
    // a close-up's visit did is forgotten there, before the screen's own script runs.
    auto screen = [this](int frame, std::function<void()> script) {
        setFrameScript(frame, [this, script = std::move(script)] {
            visit_.clear();
            script();
        });
    };
    screen(1, [this] {
        // Defaults first, then the kept run on top. The other way round init_v would wipe what
        // restore brought back, the drawn codes included.
        init_v();
        if (stage().root() == this) run_.restore();
        showLevelOverlays(false);
    });
    screen(kTitleFrame, [this] {
        // Frame 1 does not stop, so playback runs on into this frame and has to be held here.
        stop();
        showLevelOverlays(false);
        wireTitle();
    });
    screen(kLevelSelectFrame, [this] { showLevelOverlays(false); });
    screen(kChamberWaitFrame, [this] { showLevelOverlays(false); });
    // levelFrame adds 9, so levels 1 to 4 sit on frames 10 to 13.
    for (int level = 1; level <= 4; ++level)
        screen(levelFrame(level), [this, level] { levelStart(level); });
    // The empty script still has an effect: the wrapper clears visit_ on entry. Nothing stops the
    // timeline here.
    screen(kEndingFrame, [] {});
    screen(kResultsFrame, [this] {
        stop();
        at("playagain").setOnClick([this] { goplayagain(); });
        show_results();
    });
    // The root has no keyboard focus traversal: the runtime has no focus to move.
}

void MainGame::wireTitle() {
    at("startbtn").setOnClick([this] { loadsaves(); });
    at("btnmore1").setOnClick([this] { moregames1(); });
    at("showddd").setOnClick([this] { get_ddd(); });
    at("btnexit").setOnClick([this] { exitss(); });
    // Shown only where the platform lets the game quit itself.
    at("btnexit").setVisible(stage().services().app.canQuit());
}

void MainGame::loadsaves() {
    gotoAndStop(kLevelSelectFrame);
}
void MainGame::moregames1() {
    openLink(linkSettings().morelink);
}
void MainGame::get_ddd() {
    openLink(linkSettings().dddlink);
}
void MainGame::exitss() {
    stage().services().app.quit();
}

// A successful open returns early, so the message at the end serves both failures: an address that
// is refused and a browser that could not open it.
void MainGame::openLink(const std::string& url) {
    if (isOpenableLink(url)) {
        if (stage().services().browser.open(url)) return;
    } else {
        stage().services().log.warn("refusing to open link '" + url +
                                    "': only http, https and file addresses are opened");
    }
    showmsg(kLinkFailedText);
}

// The addresses are looked up at the click, not when the buttons are wired, so a later change to
// GameVars::wklink takes effect.
void MainGame::wireLinkButtons(Clip& holder) {
    holder.at("logourl").setOnClick([this] { openLink(linkSettings().homelink); });
    holder.at("wklink").setOnClick([this] { openLink(GameVars::wklink); });
}

// The stage flag is also what showmsg reads to size its popup. The bar and the menu may be absent
// on the current frame, hence the null checks.
void MainGame::setTouchScreen(bool on) {
    stage().setTouchScreen(on);
    if (ItemsBar* bar = itemsbar()) bar->setTouchLayout(on);
    if (auto* menu = dynamic_cast<mcMenu*>(child("menumc"))) menu->showLinks(on);
}

// ---------------------------------------------------------------- levels

void MainGame::showLevelOverlays(bool shown) {
    // The item bar lives through the whole run (its item flags are the run's progress) but
    // is only seen on the level frames.
    if (Clip* bar = child("itemsbar")) bar->setVisible(shown);
}

// The order matters. curlevel is set before main_init, which seats the items of that level, and
// resumeChamber comes after it, so that what it puts back is not overwritten by the resets there.
void MainGame::levelStart(int level) {
    curlevel = level;
    frame_i = level;
    startLevelMusic(level);
    main_init();
    run_.resumeChamber(level);
    showLevelOverlays(true);
}

void MainGame::main_init() {
    seatLevelItems(curlevel, run_.reopens(curlevel));
    at("menumc").setVisible(false);
    scr = 0;
    scoreText = "0";
    stop();
    at("msgmc").setVisible(false);
    // levelExit measures the chamber's time from this moment.
    startTime = clock();
    at("menubtn").setOnClick([this] { showmenu(); });
}

void MainGame::showmenu() {
    at("menumc").setVisible(true);
}

void MainGame::escapeKey() {
    // A key is input like a click: held back while a flight or a dial turn blocks input.
    if (stage().inputBlocked()) return;
    // Frames 10 to 13 are the levels; elsewhere the key does nothing.
    if (currentFrame() < levelFrame(1) || currentFrame() > levelFrame(4)) return;
    Clip& menu = at("menumc");
    menu.setVisible(!menu.visible());
}

// Closes a chamber and records its whole seconds, so 95,400 ms counts as 95. Levels 1 to 3 lead to
// the next chamber; level 4 finishes the run and plays the ending. An out-of-range level is
// clamped first, which keeps the choice of time field and the next frame valid.
void MainGame::levelExit(int level) {
    level = std::clamp(level, 1, 4);
    std::uint32_t seconds = (clock() - startTime) / 1000;
    if (level == 4) {
        lv4_time = seconds;
        storeWrite("level_ok", std::int64_t{4});
        run_.finish();
        showmsg(Langs::text(151));
        gotoAndPlay(kEndingFrame);
        return;
    }
    // Holds the last level completed, not the one about to start.
    storeWrite("level_ok", std::int64_t{level});
    curlevel = level + 1;
    (level == 1 ? lv1_time : level == 2 ? lv2_time : lv3_time) = seconds;
    at("transmc").gotoAndPlay(11);
    enterChamber(level + 1);
}

// Without a chamberArt service, or once the pictures have arrived, the level frame is entered
// directly. Otherwise the level is asked for and the wait screen shows; the change handler set in
// onBuilt then refreshes that screen as pictures come in.
void MainGame::enterChamber(int level) {
    ChamberArt* art = stage().services().chamberArt;
    if (art && art->status(level).state != ChamberArt::State::Arrived) {
        art->want(level);
        gotoAndStop(kChamberWaitFrame);
        return;
    }
    gotoAndStop(levelFrame(level));
}

void MainGame::holdInput(int ms) {
    // Holds may overlap, and the latest deadline wins. With 300 ms asked at time 0 and again at
    // 200, the first timer fires at 300, sees 500 here and leaves input blocked; the second
    // releases it.
    holdUntil_ = std::max(holdUntil_, stage().now() + ms);
    stage().setInputBlocked(true);
    // The timer's id is known only after setInterval returns, so the callback reads it through
    // this shared cell to cancel itself after one firing.
    auto id = std::make_shared<int>(0);
    *id = setInterval(ms, [this, id] {
        clearInterval(*id);
        if (stage().now() >= holdUntil_) stage().setInputBlocked(false);
    });
}

void MainGame::goplayagain() {
    // Has to come before the jump: the script of frame 1 calls run_.restore(), which would
    // otherwise bring the old run back.
    run_.forget();
    myArray.fill(0);
    gotoAndPlay(1);
}

// Resets the run in place without leaving the current frame. Besides the fields and codes it
// clears the flags on the bar's item clips, because found and usedUp read them from there and
// init_v does not touch them.
void MainGame::startAfresh() {
    run_.forget();
    resetPuzzleFields();
    drawCodes();
    lv1_time = lv2_time = lv3_time = lv4_time = 0;
    if (ItemsBar* bar = itemsbar()) {
        bar->clearSelection();
        for (auto& c : bar->children())
            if (auto* it = dynamic_cast<ItemMc*>(c.get())) {
                it->finds = 0;
                it->puton = false;
                it->itembar_i = 0;
                bar->unseat(*it);
            }
    }
    myArray.fill(0);
}

// ---------------------------------------------------------------- state and codes

void MainGame::init_v() {
    curlevel = 1;
    mute_i = 1;
    pausePosition = 0;
    frame_i = 1;
    isplay = true;
    startTime = 0;
    lastTime = 0;
    scr = 0;
    hintsUsed = 0;
    resetPuzzleFields();
    drawCodes();
}

// Puts the puzzles back to their unsolved positions. The drawn codes (box_p, eye_p, bilu_p,
// g4guict_p) are not included, so both callers follow this with drawCodes.
void MainGame::resetPuzzleFields() {
    arr_i1 = arr_i2 = arr_i3 = arr_i4 = 1;
    g1r3gui_op = 0;
    r4g_b.fill(1);
    g1r4gui_op = 0;
    scr_i1 = scr_i2 = scr_i3 = scr_i4 = 1;
    stone_op = 0;
    hn_1 = hn_2 = hn_3 = 1;
    r3j_op = 0;
    handle_click = 0;

    g2_r2top = 0;
    b1_i = 5, b2_i = 3, b3_i = 1, b4_i = 4, b5_i = 6;
    sbox_lt = 0;
    box_t1 = box_t2 = box_t3 = box_t4 = 0;
    g2r4box_op = 0;
    bilu_c1 = bilu_c2 = bilu_c3 = 1;
    g2st_op = 0;

    g3_y1 = 270, g3_y2 = 90, g3_y3 = 270, g3_y4 = 180;
    g3_r1panop = 0;
    g3_sybs = "a";
    g3_btn_lt = g3_shovelst = g3_zuop = 0;
    g3_teng1 = g3_teng2 = teng_i = 0;

    g4ct_1 = g4ct_2 = g4ct_3 = g4ct_4 = 0;
    g4_r3ctop = 0;
    g4_y1 = 0, g4_y2 = 180, g4_y3 = 180;
    g4_r2guiop = g4mtk_click = 0;
}

void MainGame::drawCodes() {
    // draw(9) gives 1 to 9: a random value of 0.5 becomes 4 + 1 = 5. The min matters when a
    // replaced random returns exactly 1.0, which would give 10.
    for (int* p : {&box_p1, &box_p2, &box_p3, &box_p4, &eye_p1, &eye_p2, &eye_p3, &g4guict_p1,
                   &g4guict_p2, &g4guict_p3, &g4guict_p4})
        *p = std::min(draw(9), 9);
    for (int* p : {&bilu_p1, &bilu_p2, &bilu_p3}) *p = std::min(draw(10), 10);
}

// ---------------------------------------------------------------- messages, score

void MainGame::showmsg(const std::string& text) {
    Clip& popup = at("msgmc");
    // The popup keeps clear of what the click was about: at the top of the screen, or, for a
    // click in the upper part, low down but above the down arrow.
    double k = stage().touchScreen() ? kTouchPopupScale : 1.0;
    bool low = stage().lastClickAt().y < kPopupLowBelowY;
    popup.setScale(k);
    // Scaling works from the top left corner, so the position makes up for it. At 1.2 the x is 290
    // - 60 = 230, which keeps the centre at 590; in the low place y is 572 - 12.8 = 559.2, which
    // keeps the bottom edge at 636.
    popup.setPosition(kPopupX + kPopupW * (1 - k) / 2,
                      low ? kPopupLowY + kPopupH * (1 - k) : kPopupTopY);
    popup.setVisible(true);
    Clip& field = popup.at("msg/msgtxt");
    field.setAlpha(1.0);
    field.setText(text);
    popup.gotoAndPlay(2);
}

void MainGame::sendScore() {
    curdt = clock();
    passTime = (curdt - lastTime) / 1000;
    lastTime = curdt;
    // Signed from here on, so a long gap can give a negative amount instead of wrapping. 10
    // seconds give 1000 points, 60 give 400 and 200 give 1000.
    auto t = static_cast<std::int32_t>(passTime);
    if (passTime <= 15)
        addscr = t * 100;
    else if (passTime <= 180)
        addscr = 1000 - t * 10;
    else
        addscr = 3000 - t * 10;
    scr += addscr;
    scoreText = "Score\xEF\xBC\x9A" + std::to_string(scr);
}

void MainGame::show_results() {
    at("score").setText(std::to_string(scr));
    usedTime = lv1_time + lv2_time + lv3_time + lv4_time;
    // 125 seconds become 2 m 5 s.
    std::uint32_t m = usedTime / 60, s = usedTime - 60 * m;
    at("usedtime").setText(std::to_string(m) + " m " + std::to_string(s) + " s ");
    at("hintsused").setText(HintTexts::usedLine(hintsUsed));
}

// ---------------------------------------------------------------- save store

void MainGame::storeWrite(const std::string& key, StoreValue value) {
    solc().set(key, std::move(value));
    solc().flush();
}

std::optional<std::int64_t> MainGame::storeInt(const std::string& key, std::int64_t lo,
                                               std::int64_t hi) const {
    auto v = solc().get(key);
    if (!v) return std::nullopt;
    auto* i = std::get_if<std::int64_t>(&*v);
    if (i && *i >= lo && *i <= hi) return *i;
    warnStoreValue(key, *v,
                   "a whole number from " + std::to_string(lo) + " to " + std::to_string(hi));
    return std::nullopt;
}

std::optional<std::string> MainGame::storeText(const std::string& key) const {
    auto v = solc().get(key);
    if (!v) return std::nullopt;
    if (auto* s = std::get_if<std::string>(&*v)) return *s;
    warnStoreValue(key, *v, "a text");
    return std::nullopt;
}

void MainGame::warnStoreValue(const std::string& key, const StoreValue& v,
                              const std::string& want) const {
    auto it = storeWarned_.find(key);
    // The same odd value under a key is reported once, however often it is read; a different one
    // is reported again.
    if (it != storeWarned_.end() && it->second == v) return;
    storeWarned_[key] = v;
    std::string shown = std::holds_alternative<std::string>(v)
                            ? "the text \"" + std::get<std::string>(v) + "\""
                            : std::to_string(std::get<std::int64_t>(v));
    stage().services().log.warn("saved value '" + key + "' is " + shown + ", not " + want +
                                "; it counts as absent");
}

}  // namespace fc
