// snapshot OUTDIR: renders the game's main screens to PNG files without a window or an
// audio device (the game runs on the headless backend, drawn by the real painter on a
// software renderer), so art and layout can be looked at on any machine.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>

#include "HeadlessGame.h"
#include "MainGame.h"
#include "SdlPainter.h"
#include "SdlServices.h"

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
        for (auto& [label, frame] : game_.stage->content().symbol("gameScene")->labels) {
            event([&] { game_.find("mg")->gotoAndStop(label); });
            shot("level1_" + label);
        }
        event([&] { game_.find("mg")->gotoAndStop("r1"); });

        click("menubtn");
        shot("menu");
        click("menumc/btn_resume");

        event([&] { game_.root().showmsg("You get a rusty key."); });
        game_.frames(10);
        shot("popup");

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
