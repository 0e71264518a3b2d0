// The desktop backend's answers to what can go wrong outside the game: a missing sound or
// font file, no audio device, a picture that cannot be read; and where a click lands in a
// letterboxed window.
#include <SDL.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include "FontSet.h"
#include "HeadlessServices.h"
#include "Letterbox.h"
#include "SdlAudio.h"
#include "SdlPainter.h"

using namespace fc;

// Each case gives a point in window points, the window and output sizes, and the expected point on
// the 1280 by 720 stage. At 1440 by 720 the scale stays 1 and 160 spare columns split into two
// bars of 80, so x = 80 maps to stage x = 0. At 1920 by 1080 the scale is 1.5, so 960 maps to 640.
TEST(Letterbox, WindowPointsLandOnTheStageAtAnySizeAndDensity) {
    struct Case {
        Point window;
        int winW, winH, outW, outH;
        Point stage;
    };
    for (const Case& c : std::vector<Case>{
             {{640, 360}, 1280, 720, 1280, 720, {640, 360}},
             {{0, 0}, 1280, 720, 2560, 1440, {0, 0}},  // high density: 2 pixels a point
             {{640, 360}, 1280, 720, 2560, 1440, {640, 360}},
             {{80, 0}, 1440, 720, 1440, 720, {0, 0}},  // wider: bars left and right
             {{0, 90}, 1280, 900, 1280, 900, {0, 0}},  // taller: bars top and bottom
             {{960, 540}, 1920, 1080, 1920, 1080, {640, 360}},
         }) {
        Point p = windowToStage(c.window, c.winW, c.winH, c.outW, c.outH);
        EXPECT_NEAR(p.x, c.stage.x, 1e-6);
        EXPECT_NEAR(p.y, c.stage.y, 1e-6);
    }
}

namespace {
// Declared first in each test that uses it, so it is destroyed last, after the audio, font and
// painter objects that still need SDL.
struct SdlUp {
    SdlUp() {
        // SDL picks its drivers during SDL_Init, so both variables must be set before it. The
        // dummy drivers let the tests run without a screen or a sound card.
        SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
        SDL_setenv("SDL_VIDEODRIVER", "dummy", 1);
        ok = SDL_Init(SDL_INIT_AUDIO | SDL_INIT_VIDEO) == 0 && TTF_Init() == 0;
    }
    ~SdlUp() {
        TTF_Quit();
        SDL_Quit();
    }
    bool ok = false;
};
}  // namespace

TEST(SdlBackend, MissingSoundFilesLeaveTheGameSilentNotBroken) {
    SdlUp sdl;
    ASSERT_TRUE(sdl.ok) << SDL_GetError();
    SdlAudio audio("/nonexistent/sound");
    int a = audio.playMusic("bgm1", 0);
    int b = audio.playMusic("bgm2", 5000);
    EXPECT_NE(a, b) << "each start still gets a channel handle";
    // This start asked for offset 5000, yet with no sound loaded the position reads 0 rather than
    // the requested offset.
    EXPECT_EQ(audio.musicPosition(b), 0);
    audio.stopMusic(a);
    audio.stopMusic(b);
    audio.playEffect("getitem");
}

TEST(SdlBackend, AMissingFontSkipsTextsAndSaysSoOnce) {
    SdlUp sdl;
    ASSERT_TRUE(sdl.ok);
    CollectingLog log;
    FontSet fonts("/nonexistent/fonts", log);
    EXPECT_EQ(fonts.get("serif", 24), nullptr);
    // Another size of the same family must not add a second line to the log.
    EXPECT_EQ(fonts.get("serif", 30), nullptr);
    EXPECT_EQ(log.lines.size(), 1u);
}

TEST(SdlBackend, APictureThatCannotBeReadIsReportedOnceAndTheRestIsDrawn) {
    SdlUp sdl;
    ASSERT_TRUE(sdl.ok);
    SDL_Surface* target =
        SDL_CreateRGBSurfaceWithFormat(0, 1280, 720, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
    ASSERT_NE(renderer, nullptr);
    {
        // The inner block destroys the painter before the renderer it draws with.
        CollectingLog log;
        SdlPainter painter(renderer, "/nonexistent/fonts", log);
        ArtInfo broken{"broken", "/nonexistent/broken.svg", 100, 100};
        painter.beginFrame();
        painter.drawPicture(broken, Matrix{}, 1.0);
        painter.drawPicture(broken, Matrix{}, 1.0);
        TextStyle style;
        painter.drawText(style, "no font", Matrix{}, 1.0);
        EXPECT_EQ(log.lines.size(), 2u) << "one line for the picture, one for the font";
    }
    // The software renderer draws into the surface, so it has to go before the surface is freed.
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(target);
}
