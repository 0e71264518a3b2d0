// The web backend's link policy and music bookkeeping, with the page's JavaScript glue
// replaced by a recording fake.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HeadlessServices.h"
#include "LinkSettings.h"
#include "WebAudio.h"
#include "WebGlue.h"
#include "WebServices.h"

namespace {
// Replaces the page's JavaScript functions with C ones that write their calls as text into one
// shared record, so the tests can compare what WebBrowser and WebAudio asked of the page. Elapsed
// music time is the exception: the test sets it and it is returned unlogged, so playback advances
// without a real clock. The record is global, so a test must clear it before it starts.
struct FakeGlue {
    std::vector<std::string> calls;
    int elapsedMs = 0;
} glue;
}  // namespace

extern "C" {
void fc_js_open_link(const char* url) {
    glue.calls.push_back(std::string("open ") + url);
}
void fc_js_music_play(const char* track, int fromMs) {
    glue.calls.push_back(std::string("play ") + track + " " + std::to_string(fromMs));
}
void fc_js_music_stop() {
    glue.calls.push_back("stop");
}
int fc_js_music_elapsed() {
    return glue.elapsedMs;
}
void fc_js_effect_play(const char* sound) {
    glue.calls.push_back(std::string("effect ") + sound);
}
}

using namespace fc;

TEST(WebBrowser, OpensTheShippedPagesBesideThePageAndOnlyHttpAddressesElse) {
    glue = {};
    CollectingLog log;
    WebBrowser browser("/content", log);
    // File addresses are only those of the shipped pages folder.
    std::string pagesBefore = linkSettings().pagesUrl;
    // This setting outlives the test, so the old value is put back at the end; the file addresses
    // accepted below depend on it.
    linkSettings().pagesUrl = "file:///content/pages/";
    struct Case {
        std::string url, opened;
    } cases[] = {
        {"file:///content/pages/about.html", "content/pages/about.html"},
        {"https://example.org/more", "https://example.org/more"},
        {"HTTP://example.org/", "HTTP://example.org/"},
        {"file:///etc/passwd", ""},
        {"file:///contentx/pages/about.html", ""},
        {"file:///content/pages/../../etc/passwd.html", ""},
        {"file:///content/other.html", ""},
        {"javascript:alert(1)", ""},
        {"data:text/html,hi", ""},
        {"https://example.org/a b", ""},
    };
    for (auto& c : cases) EXPECT_EQ(browser.pageAddress(c.url), c.opened) << c.url;

    browser.open("file:///content/pages/walkthrough.html");
    browser.open("file:///etc/passwd");
    // Repeating the refused address must add neither a call nor a second log line.
    browser.open("file:///etc/passwd");
    EXPECT_EQ(glue.calls, std::vector<std::string>{"open content/pages/walkthrough.html"});
    ASSERT_EQ(log.lines.size(), 1u) << "a refused address is said once";
    EXPECT_NE(log.lines[0].find("file:///etc/passwd"), std::string::npos);
    linkSettings().pagesUrl = pagesBefore;
}

TEST(WebAudio, HandlesPositionsAndTheEndOfATrack) {
    glue = {};
    WebAudio audio;
    std::vector<int> ended;
    audio.setMusicEndHandler([&](int h) { ended.push_back(h); });

    int first = audio.playMusic("bgm1", 2000);
    glue.elapsedMs = 1500;
    EXPECT_EQ(audio.musicPosition(first), 3500);
    // The fake clock still reads 1500 at the switch, so the first handle must keep 2000 + 1500 =
    // 3500.
    int second = audio.playMusic("bgm2", 0);  // replaces the first, which keeps its position
    EXPECT_NE(first, second);
    EXPECT_EQ(audio.musicPosition(first), 3500);
    glue.elapsedMs = 250;
    EXPECT_EQ(audio.musicPosition(second), 250);
    audio.stopMusic(first);  // not playing: nothing happens
    EXPECT_EQ(audio.musicPosition(second), 250);

    audio.trackEnded();
    audio.trackEnded();  // a late second report of the same end
    EXPECT_EQ(ended, std::vector<int>{second});
    // The fake clock still reads 250, so 0 shows that the ended handle no longer follows it.
    EXPECT_EQ(audio.musicPosition(second), 0) << "an ended track is no longer playing";

    int third = audio.playMusic("bgm3", 0);
    audio.stopMusic(third);
    audio.trackEnded();  // reported after the stop: not an end
    EXPECT_EQ(ended, std::vector<int>{second});
    // Replacing bgm1 in mid-play logs a stop, but bgm2 had already ended, so none comes before
    // bgm3.
    EXPECT_EQ(glue.calls, (std::vector<std::string>{"play bgm1 2000", "stop", "play bgm2 0",
                                                    "play bgm3 0", "stop"}));
}
