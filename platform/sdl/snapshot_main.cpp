// snapshot OUTDIR: renders every screen, every view of every chamber (at the start, with every
// item taken and none used, and solved), wall r1 of each chamber with the markers of what can
// be clicked, the first hint of each chamber, the item bar and the viewer on every item to PNG
// files without a window or an audio device (the game runs on the headless backend, drawn by
// the real painter on a software renderer), so art and layout can be looked at on any machine.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>

#include "ClickMarks.h"
#include "HeadlessGame.h"
#include "HintTexts.h"
#include "ItemCatalogue.h"
#include "ItemMc.h"
#include "Langs.h"
#include "MainGame.h"
#include "SceneBase.h"
#include "ScenesShown.h"
#include "SdlPainter.h"
#include "SdlServices.h"
#include "SolvedLevels.h"
#include "Viewmc.h"
#include "hints/HintButton.h"

namespace {

class Snapshots {
  public:
    Snapshots(std::string folder, SDL_Surface* target, SDL_Renderer* renderer)
        : folder_(std::move(folder)),
          target_(target),
          renderer_(renderer),
          painter_(renderer, fc::sharedContent().folder + "/fonts", log_) {}

    void run() {
        shot("title");
        click("startbtn");
        shot("levelselect_fresh");

        game_.store->values["level_ok"] = std::int64_t{3};
        click("mc_levels/backbtn");
        click("startbtn");
        shot("levelselect_unlocked");

        click("mc_levels/l1");
        game_.frames(61);  // the level banner has gone
        firstHint(1);
        levelViews(1, "");
        for (const char* view : {"r1", "r2", "r4", "r2guib", "r1frame"}) markedView(1, view);
        level1Steps();

        // The bar with a few items and one selected, then the viewer on every item.
        for (auto name : {"g1_key1", "g1_salun", "g1_stick", "g1_arrow", "g1_wood"})
            game_.give(name);
        click("itemsbar/g1_salun");
        shot("bar");
        // On a touch screen: the first page of slots in cells for a finger, the page and the
        // zoom buttons below them; a sixth item stands on the second page.
        game_.give("g1_handle");
        game_.touchScreen(true);
        shot("bar_touch");
        click("itemsbar/pagebtn");
        shot("bar_touch_page2");
        click("itemsbar/pagebtn");
        click("itemsbar/pagebtn");
        game_.touchScreen(false);
        for (auto& item : fc::kItemCatalogue) {
            std::string name(item.name);
            event([&] { game_.find("viewmc")->as<fc::Viewmc>()->open(name); });
            shot("viewer_" + name);
        }
        click("viewmc/closebtn");
        click("itemsbar/g1_salun");

        fc::findLevelItems(game_.root(), 1);
        levelViews(1, "_between");
        fc::solveLevel1(game_.root());
        levelViews(1, "_solved");

        // The other chambers, entered through the level select: at the start, then solved.
        for (int level = 2; level <= 4; ++level) {
            if (!game_.enterLevel(level)) fail("cannot enter level " + std::to_string(level));
            game_.frames(61);
            firstHint(level);
            levelViews(level, "");
            markedWall(level);
            if (level == 2) level2Steps();
            if (level == 3) level3Steps();
            if (level == 4) level4Steps();
            fc::findLevelItems(game_.root(), level);
            levelViews(level, "_between");
            fc::solveLevel(game_.root(), level);
            levelViews(level, "_solved");
        }
        if (!game_.enterLevel(1)) fail("cannot enter level 1");
        game_.frames(61);
        showView("r1");

        click("menubtn");
        shot("menu");
        game_.touchScreen(true);
        shot("menu_touch");  // with the link buttons, which the bar has no room for there
        game_.touchScreen(false);
        click("menumc/btn_resume");

        event([&] { game_.root().showmsg(fc::Langs::text(2)); });
        game_.frames(10);
        shot("popup");
        // The longest message of the table must fit the popup on one line.
        std::string longest;
        for (int n = 1; n <= fc::Langs::kCount; ++n)
            if (std::string text = fc::Langs::text(n); text.size() > longest.size()) longest = text;
        event([&] { game_.root().showmsg(longest); });
        game_.frames(10);
        shot("popup_longest");

        // The longest hint of the table must fit the popup in two lines.
        std::string longestHint;
        for (const fc::HintText& h : fc::HintTexts::all())
            for (const char* text : {h.where, h.what, h.exactly})
                if (std::string(text).size() > longestHint.size()) longestHint = text;
        event([&] { game_.root().showmsg(longestHint); });
        game_.frames(10);
        shot("hint_longest");

        event([&] { game_.root().levelExit(1); });
        game_.frames(8);
        shot("transition");

        event([&] { game_.root().gotoAndPlay(fc::MainGame::kEndingFrame); });
        game_.frames(40);
        shot("ending");
        for (int i = 0; i < 200 && game_.root().currentFrame() != fc::MainGame::kResultsFrame; ++i)
            game_.frames(1);
        shot("results");
    }
    int status() const { return failures_ == 0 ? 0 : 1; }

  private:
    // Chamber I between its start and its end: the looks that only a step of play shows.
    // Marks an item as found and used up, as if the player had got that far.
    void use(const char* item) {
        game_.root().item(item)->finds = 1;
        game_.root().item(item)->puton = true;
    }
    void level1Steps() {
        fc::MainGame& r = game_.root();
        // The wardrobe opened, and the chest on its top looked into, its key still inside.
        showView("r2guib");
        click("mg/r2gui/guiHandle");
        shot("level1_r2guib_open");
        showView("r2guitop");
        click("mg/to_guitop");
        shot("level1_r2guitop2_key");
        // Every step down the stairs, the emery wheel lying at their foot.
        showView("r2tongs");
        for (int step = 2; step <= 6; ++step) {
            click("mg/mc_r2_tongs/area1");
            shot("level1_r2tongs_step" + std::to_string(step));
        }
        // The stone's drawer open with its slider still in it.
        r.stone_op = 1;
        showView("r1stone");
        shot("level1_r1stone_drawer");
        // The arrow lying in the broken shield.
        use("g1_stick");
        showView("r2dun");
        shot("level1_r2dun_arrow");
        // The wrench on the press's nut, its bed still empty; then the iron sheet on the bed,
        // and the sheet flattened, not yet taken.
        use("g1_handle");
        showView("r2metal");
        shot("level1_r2metal_wrench");
        r.item("g1_handle")->puton = false;
        use("g1_metalpiece");
        showView("r2metal");
        shot("level1_r2metal_sheet");
        r.handle_click = 1;
        showView("r2");
        shot("level1_r2_pressed");
        showView("r2metal");
        shot("level1_r2metal_pressed");
        r.handle_click = 0;
        use("g1_arrow");
        showView("r1frame");
        click("mg/g1r1frame/btn1");
        game_.frames(2);
        shot("level1_r1frame_pressing");
        use("g1_bricks");
        showView("r1frontdoor");
        shot("level1_r1frontdoor_bricks");
        use("g1_metalpiece2");
        r.item("g1_bricks")->finds = 0;  // the window opened on the bricks still outside
        showView("r2win");
        click("mg/g1rtopwin/area2");
        shot("level1_r2win_half");
        click("mg/g1rtopwin/area3");
        shot("level1_r2win_open");
        r.item("g1_bricks")->finds = 1;
        // The bricks taken: the window stands open, close up and on the wall.
        showView("r2");
        shot("level1_r2_windowopen");
        showView("r2win");
        shot("level1_r2win_settled");
        use("g1_stick");
        showView("r2dun");
        event([&] { game_.find("mg/g1r2dun")->gotoAndPlay(2); });
        game_.frames(24);
        shot("level1_r2dun_breaking");
        game_.frames(40);
        event([&] { r.showmsg(fc::Langs::text(12)); });
        game_.frames(10);
        shot("level1_r2dun_broken");
        // The weapon hung on its board, the board swung open on the pick in its niche.
        use("g1_wuqi");
        showView("r4wb");
        click("mg/g1r4wb/wq");
        shot("level1_r4wb_open");
        use("g1_pick");
        showView("r4tf");
        event([&] { game_.find("mg/mctongfenggaimv")->gotoAndPlay(2); });
        game_.frames(30);
        shot("level1_r4tf_opening");
        game_.frames(30);
        shot("level1_r4tf_open");
        showView("r4");
        shot("level1_r4_ventopen");
        r.g1r4gui_op = 1;
        showView("r4gui");
        event([&] { r.showmsg(fc::Langs::text(15)); });
        game_.frames(10);
        shot("level1_r4gui_open");
        // The cabinet opened by its arrows, the two boards still on it.
        r.g1r3gui_op = 1;
        showView("r3gui");
        shot("level1_r3gui_open");
        showView("r3");
        shot("level1_r3_cabinetopen");
        use("g1_key1");
        showView("r3box");
        shot("level1_r3box_open");
        showView("r3");
        shot("level1_r3_boxopen");
        game_.frames(80);  // the last message has gone
        for (const char* wall : {"r1", "r2", "r3", "r4"}) {
            showView(wall);
            shot(std::string("level1_") + wall + "_midway");
        }
    }
    // Chamber II: the sword box with its lid up, the brick inside; the window's shutter held
    // up; the levers in their order, the compartment open with the capsule; the items shown
    // where they lie.
    void level2Steps() {
        use("g2_sword");
        game_.root().item("g2_brick")->finds = 0;
        showView("r2box");
        click("mg2/g2r2box/area2");
        game_.frames(24);
        shot("level2_r2box_open");
        showView("r2win");
        click("mg2/g2r2win/area1");
        game_.frames(2);
        shot("level2_r2win_open");
        use("g2_5leng");
        showView("r1top");
        for (int z : {4, 1, 3, 2}) click("mg2/g2r1topge/z" + std::to_string(z) + "/area");
        game_.frames(2);
        shot("level2_r1top_open");
        // Where the key, the pyramid and the door key lie once shown, before they are taken.
        use("g2_maya");
        showView("r4zutai");
        click("mg2/g2_r4zutai/area2");
        game_.frames(2);
        shot("level2_r4zutai_key");
        use("g2_hole");
        showView("r4floor");
        shot("level2_r4floor_pyramid");
        use("g2_brick");
        showView("r4brick");
        click("mg2/g2mc_brick/area1");
        game_.frames(30);
        shot("level2_r4brick_key");
        use("g2_gin");
        showView("r3jin");
        shot("level2_r3jin_placed");
    }
    // Chamber III halfway: the looks between a close-up's start and its end, and the walls
    // that must show them.
    void level3Steps() {
        fc::MainGame& r = game_.root();
        auto find = [&](const char* item) { r.item(item)->finds = 1; };
        auto use = [&](const char* item) {
            find(item);
            r.item(item)->puton = true;
        };
        use("g3_ying");
        showView("r2-house");
        click("mg3/g3_r2house/area2");
        game_.frames(30);
        shot("level3_r2-house_open");
        use("g3_szbtn");
        showView("r1-wall");
        shot("level3_r1-wall_button");
        use("g3_statue");
        showView("r4-guan");
        shot("level3_r4-guan_statue");
        click("mg3/g3_r4guan/area2");
        game_.frames(8);
        shot("level3_r4-guan_opening");
        game_.frames(20);
        shot("level3_r4-guan_open");
        showView("r4-st");
        shot("level3_r4-st_statue");
        use("g3_bookpage");
        showView("r4-book");
        event([&] { game_.find("mg3/g3_r4book")->gotoAndStop(3); });
        game_.frames(40);
        shot("level3_r4-book_page");
        find("g3_eye");
        find("g3_shovel");
        find("g3_doorkey");
        use("g3_star");
        use("g3_sun");
        r.g3_teng1 = 1;
        for (const char* wall : {"r2", "r3", "r4"}) {
            showView(wall);
            shot(std::string("level3_") + wall + "_midway");
        }
        r.g3_teng2 = 1;  // the door's vines cut: its lock plate on the wall and close up
        showView("r4-doorfront");
        shot("level3_r4-doorfront_shut");
        showView("r4");
        shot("level3_r4_doorshut");
    }
    // Chamber IV between its start and its end: what each close-up shows once opened.
    void level4Steps() {
        fc::MainGame& r = game_.root();
        showView("r2-taninner");
        click("mg4/g4_r2tanin/btn");
        game_.frames(12);
        shot("level4_r2-taninner_digits");
        use("g4_mallet");
        showView("r1-floor");
        click("mg4/g4_r1floor/area2");
        shot("level4_r1-floor_open");
        use("g4_yhandle");
        showView("r2-chick");
        event([&] { game_.find("mg4/g4_r2chick/ct")->setVisible(true); });
        shot("level4_r2-chick_open");
        // The stick held over toward a pressed arrow.
        for (const char* pad : {"area1", "area2"}) {
            click(std::string("mg4/g4_r2chick/") + pad);
            game_.frames(6);
            shot(std::string("level4_r2-chick_") + pad);
            game_.frames(20);
        }
        use("g4_halfy");
        showView("r3-xdesk");
        click("mg4/g4_r3xdesk/area2");
        game_.frames(24);
        shot("level4_r3-xdesk_open");
        use("g4_stars");
        showView("r4-box");
        click("mg4/g4_r4box/area2");
        game_.frames(10);
        shot("level4_r4-box_open");
        use("g4_metalstick");
        showView("r4-d");
        shot("level4_r4-d_installed");
        r.g4mtk_click = 1;
        showView("r4");
        showView("r4-d");
        shot("level4_r4-d_figure");
        use("g4_handle");
        r.g4_r2guiop = 1;
        showView("r2");
        showView("r2-guitop");
        shot("level4_r2-guitop_open");
        showView("r3-taitop");
        event([&] { game_.find("mg4/g4_r3taitop/ct")->gotoAndStop(2); });
        shot("level4_r3-taitop_open");
        use("g4_cube");
        showView("r4-wallbox");
        click("mg4/g4_r4wallbox/area2");
        game_.frames(10);
        shot("level4_r4-wallbox_open");
        use("g4_man");
        r.item("g4_man")->finds = 0;
        showView("r3-gui");
        click("mg4/g4_r3tai/area2");
        game_.frames(14);
        shot("level4_r3-gui_open");
        game_.frames(80);
        for (const char* wall : {"r1", "r2", "r3", "r4"}) {
            showView(wall);
            shot(std::string("level4_") + wall + "_midway");
        }
    }
    // Every view of a level, one file each, named by its label.
    // The first hint a chamber gives at its start, then the popup let run out.
    void firstHint(int level) {
        click("hintbtn");
        game_.frames(10);
        shot("hint_level" + std::to_string(level));
        game_.advance(fc::HintButton::kHoldMs);  // a hint is held that much longer
        game_.frames(80);
        game_.root().hintsUsed = 0;
    }
    void levelViews(int level, const std::string& suffix) {
        const fc::Symbol* sym = game_.stage->content().symbol(fc::sceneSymbolOf(level));
        if (!sym) return;  // a chamber not built yet
        for (auto& [label, frame] : sym->labels) {
            showView(label);
            shot("level" + std::to_string(level) + "_" + label + suffix);
        }
    }
    // Wall r1 at the start with the markers of what can be clicked, as while Space is held.
    void markedWall(int level) { markedView(level, "r1"); }
    void markedView(int level, const std::string& label) {
        showView(label);
        event([&] { fc::ClickMarks::spaceKey(*game_.stage, true); });
        shot("hotspots_level" + std::to_string(level) + "_" + label);
        event([&] { fc::ClickMarks::spaceKey(*game_.stage, false); });
    }
    // Shows a view as the player would reach it: walls with their side arrows, close-ups
    // with the down arrow.
    void showView(const std::string& label) {
        event([&] {
            if (auto* scene = game_.find(game_.scene())->as<fc::SceneBase>()) scene->show(label);
        });
    }
    void event(const std::function<void()>& fn) { game_.stage->runEvent(fn); }
    void click(const std::string& path) {
        if (!game_.click(path)) fail("cannot click " + path);
    }
    void fail(const std::string& why) {
        std::fprintf(stderr, "snapshot: %s\n", why.c_str());
        ++failures_;
    }
    void shot(const std::string& name) {
        painter_.paint(*game_.stage);
        SDL_RenderFlush(renderer_);
        std::string file = (std::filesystem::path(folder_) / (name + ".png")).string();
        if (IMG_SavePNG(target_, file.c_str()) != 0)
            fail(file + ": " + IMG_GetError());
        else
            std::printf("%s\n", file.c_str());
    }

    std::string folder_;
    SDL_Surface* target_;
    SDL_Renderer* renderer_;
    fc::StderrLog log_;
    fc::HeadlessGame game_;
    fc::SdlPainter painter_;
    int failures_ = 0;
};

}  // namespace

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: snapshot OUTDIR\n");
        return 2;
    }
    std::error_code ec;
    std::filesystem::create_directories(argv[1], ec);
    if (TTF_Init() != 0) {
        std::fprintf(stderr, "snapshot: %s\n", TTF_GetError());
        return 1;
    }
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(
        0, int(fc::Stage::kWidth), int(fc::Stage::kHeight), 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = target ? SDL_CreateSoftwareRenderer(target) : nullptr;
    if (!renderer) {
        std::fprintf(stderr, "snapshot: no software renderer (%s)\n", SDL_GetError());
        return 1;
    }
    int status;
    {
        Snapshots shots(argv[1], target, renderer);
        shots.run();
        status = shots.status();
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(target);
    TTF_Quit();
    SDL_Quit();
    return status;
}
