// kill -9 at any moment of a write, of the save file and of the picture cache together, also
// with a lock file that cannot be had: what is left at each path is the old file or the new
// one, whole, never a mix; and the next start clears what the killed copy left half-written.
// tools/long_runs.sh runs it at full size.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "FileOps.h"
#include "FileStore.h"
#include "HeadlessServices.h"
#include "PictureCacheFile.h"
#include "TempDir.h"
#include "softlock/RandomPlay.h"

using namespace fc;
namespace fs = std::filesystem;

namespace {

std::string read(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The cache as the game writes it: one picture whose every pixel byte is `n`.
std::string cacheBytes(int n) {
    std::string pixels(std::size_t(256) * 256 * 4, char(n));
    return writePictureCache("key", {{256, 256, true, pixels}});
}

}  // namespace

TEST(KillDuringWrite, LeavesTheOldFileOrTheNewOfTheStoreAndTheCache) {
    const int rounds = runSize("FC_KILL_ROUNDS", 30);
    TempDir dir;
    fs::path cache = dir.path / "first-screen.bin";
    int storesChecked = 0, cachesChecked = 0;
    fs::path lock = dir.path / "mylocalsave.json.lock";
    for (int round = 0; round < rounds; ++round) {
        // Every third round the lock file cannot be had (a folder at its place): the copy
        // still holds the folder's lock and saves.
        std::error_code ec;
        fs::remove_all(lock, ec);
        if (round % 3 == 1) fs::create_directories(lock / "inner");
        int ready[2];
        ASSERT_EQ(::pipe(ready), 0);
        pid_t kid = ::fork();
        ASSERT_GE(kid, 0);
        if (kid == 0) {
            ::close(ready[0]);
            CollectingLog log;
            FileStore s(dir.path.string(), "mylocalsave", log);
            if (!s.saving()) {
                (void)!::write(ready[1], "n", 1);  // this copy would save nothing
                ::_exit(1);
            }
            for (int i = 1;; ++i) {
                s.set("level_ok", std::int64_t{i % 4 + 1});
                s.set("pad", std::string(std::size_t(i % 9) * 4000, char('a' + i % 26)));
                s.flush();
                std::string why;
                replaceFile(cache.string(), cacheBytes(i % 200), why);
                (void)!::write(ready[1], "x", 1);
            }
        }
        ::close(ready[1]);
        // Let the copy finish a few writes, a different number each round, then kill it in
        // the middle of whatever it is doing.
        char c;
        for (int k = 0; k < 1 + round % 4; ++k) {
            ASSERT_EQ(::read(ready[0], &c, 1), 1);
            ASSERT_EQ(c, 'x') << "round " << round << ": the copy does not save";
        }
        ::kill(kid, SIGKILL);
        int status = 0;
        ::waitpid(kid, &status, 0);
        ::close(ready[0]);

        std::map<std::string, StoreValue> values;
        ASSERT_TRUE(FileStore::decode(read(dir.path / "mylocalsave.json"), values))
            << "round " << round;
        ASSERT_TRUE(values.count("level_ok") && values.count("pad")) << "round " << round;
        ++storesChecked;
        std::string bytes = read(cache);
        std::vector<CachedPicture> pictures;
        ASSERT_TRUE(readPictureCache(bytes, "key", pictures)) << "round " << round;
        ++cachesChecked;

        // The next copy to hold the lock clears the killed one's half-written save.
        CollectingLog log;
        FileStore next(dir.path.string(), "mylocalsave", log);
        for (auto& e : fs::directory_iterator(dir.path))
            EXPECT_EQ(e.path().filename().string().rfind("mylocalsave.json.tmp", 0),
                      std::string::npos)
                << e.path();
    }
    RecordProperty("rounds", rounds);
    std::printf("kill during write: %d rounds, %d stores and %d caches whole\n", rounds,
                storesChecked, cachesChecked);
}

// One write of each file into $FC_WRITE_ONCE_DIR, or a check of what is there: the two halves
// of tools/crash_every_step.sh, which kills this write at every step it takes. Without the
// variable the test does nothing.
TEST(KillDuringWrite, OneWriteOfEach) {
    const char* folder = std::getenv("FC_WRITE_ONCE_DIR");
    if (!folder) GTEST_SKIP() << "for tools/crash_every_step.sh";
    fs::path dir(folder), cache = dir / "first-screen.bin";
    CollectingLog log;
    FileStore s(dir.string(), "mylocalsave", log);
    if (!std::getenv("FC_WRITE_ONCE_CHECK")) {
        // The old files are write 1, the new ones write 2.
        int n = std::getenv("FC_WRITE_ONCE_OLD") ? 1 : 2;
        s.set("level_ok", std::int64_t{n});
        s.set("pad", std::string(std::size_t(9000) * n, 'n'));
        s.flush();
        std::string why;
        ASSERT_TRUE(replaceFile(cache.string(), cacheBytes(n), why)) << why;
        return;
    }
    // Old (level_ok 1, pixels 1) or new (2, 2), each whole.
    auto level = s.get("level_ok");
    ASSERT_TRUE(level &&
                (*level == StoreValue(std::int64_t{1}) || *level == StoreValue(std::int64_t{2})));
    std::vector<CachedPicture> pictures;
    std::string bytes = read(cache);
    ASSERT_TRUE(readPictureCache(bytes, "key", pictures));
    ASSERT_EQ(pictures.size(), 1u);
    char px = pictures[0].pixels[0];
    ASSERT_TRUE(px == 1 || px == 2);
    for (auto& e : fs::directory_iterator(dir))
        EXPECT_EQ(e.path().filename().string().rfind("mylocalsave.json.tmp", 0), std::string::npos)
            << "cleared by the next holder of the lock: " << e.path();
}
