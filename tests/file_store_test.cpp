// The save file: atomic replacement, damaged files set aside, unwritable folders.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "FileStore.h"
#include "HeadlessServices.h"
#include "TempDir.h"

using namespace fc;
namespace fs = std::filesystem;

namespace {

// The stream is a temporary that closes at the end of the statement, so the whole text is on disk
// before the next line opens the file. Binary mode keeps the bytes exactly as given, which the
// damaged-file test compares later.
void write(const fs::path& p, const std::string& text) {
    std::ofstream(p, std::ios::binary) << text;
}

// A file that cannot be opened reads as an empty string, so a search in the result fails instead
// of throwing.
std::string read(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// What the folder holds besides the lock file, which lives as long as the folder.
std::vector<std::string> saveFiles(const TempDir& dir) {
    auto names = dir.names();
    names.erase(std::remove(names.begin(), names.end(), "mylocalsave.json.lock"), names.end());
    return names;
}

bool runningAsRoot() {
    return ::geteuid() == 0;
}

}  // namespace

TEST(FileStore, ValuesSurviveAReopenWithTheirTypes) {
    TempDir dir;
    CollectingLog log;
    {
        // The inner braces end this store before `again` opens the same folder, so the values
        // checked below can only have come from the file.
        FileStore s(dir.path.string(), "mylocalsave", log);
        EXPECT_FALSE(s.get("level_ok"));
        s.set("level_ok", std::int64_t{2});
        s.set("g1_curRoom", std::string("r2metal"));
        s.flush();
    }
    FileStore again(dir.path.string(), "mylocalsave", log);
    // The comparison covers the type as well as the value: a 2 that came back as a string would
    // fail.
    EXPECT_EQ(again.get("level_ok"), StoreValue(std::int64_t{2}));
    EXPECT_EQ(again.get("g1_curRoom"), StoreValue(std::string("r2metal")));
    EXPECT_EQ(saveFiles(dir), (std::vector<std::string>{"mylocalsave.json"}))
        << "no temporary left";
    EXPECT_TRUE(log.lines.empty());
}

TEST(FileStore, HeldFlushesAreWrittenWhenAskedOrAtCloseAndNeverOverADeletion) {
    TempDir dir;
    CollectingLog log;
    fs::path file = dir.path / "mylocalsave.json";
    {
        FileStore s(dir.path.string(), "mylocalsave", log);
        s.holdFlushes(true);
        s.set("level_ok", std::int64_t{2});
        s.flush();
        EXPECT_FALSE(fs::exists(file)) << "held: not written yet";
        s.writePending();
        // The search is for literal text, so it also fixes how the file is laid out: one space
        // after the colon.
        EXPECT_NE(read(file).find("\"level_ok\": 2"), std::string::npos);
        // Deleting the save drops what was still to be written.
        s.set("level_ok", std::int64_t{3});
        s.flush();
        s.clear();
        // The held flush of 3 must be forgotten by clear(); otherwise this call would bring the
        // deleted file back.
        s.writePending();
        EXPECT_FALSE(fs::exists(file));
        // What is pending when the store closes is written then.
        s.set("g1_curRoom", std::string("r3"));
        s.flush();
    }
    FileStore again(dir.path.string(), "mylocalsave", log);
    EXPECT_EQ(again.get("g1_curRoom"), StoreValue(std::string("r3")));
    EXPECT_FALSE(again.get("level_ok"));
    EXPECT_TRUE(log.lines.empty());
}

TEST(FileStore, ADamagedFileIsSetAsideAndPlayStartsFresh) {
    // The second case passes its length, 9, because it starts with a NUL byte: built from the
    // literal alone, the string would end there and come out empty. The third is valid JSON but an
    // array, not an object with keys.
    for (std::string bad :
         {std::string("{\"level_ok\": 3, \"g1_cur"),  // truncated
          std::string("\x00\x01garbage", 9), std::string("[1, 2, 3]"), std::string("")}) {
        TempDir dir;
        write(dir.path / "mylocalsave.json", bad);
        CollectingLog log;
        FileStore s(dir.path.string(), "mylocalsave", log);
        EXPECT_FALSE(s.get("level_ok")) << bad;
        ASSERT_EQ(log.lines.size(), 1u);
        auto names = saveFiles(dir);
        // Fatal, because names[0] is used next.
        ASSERT_EQ(names.size(), 1u);
        // rfind with position 0 tests for a prefix only, so whatever follows "bad-" is left open.
        EXPECT_EQ(names[0].rfind("mylocalsave.json.bad-", 0), 0u) << "kept aside, not deleted";
        EXPECT_EQ(read(dir.path / names[0]), bad);
        s.set("level_ok", std::int64_t{1});
        s.flush();
        EXPECT_EQ(saveFiles(dir).size(), 2u);
    }
}

TEST(FileStore, AnUnwritableFolderKeepsPlayGoingWithTheValuesInMemory) {
    if (runningAsRoot()) GTEST_SKIP() << "root writes anywhere; permissions cannot be tested";
    TempDir dir;
    CollectingLog log;
    FileStore s(dir.path.string(), "mylocalsave", log);
    s.set("level_ok", std::int64_t{1});
    s.flush();
    // Without write permission no file can be created or renamed in the folder, while the existing
    // save stays readable.
    fs::permissions(dir.path, fs::perms::owner_read | fs::perms::owner_exec);
    s.set("level_ok", std::int64_t{2});
    s.flush();
    s.flush();
    EXPECT_EQ(s.get("level_ok"), StoreValue(std::int64_t{2}));
    EXPECT_EQ(log.lines.size(), 1u) << "said once";
    fs::permissions(dir.path, fs::perms::owner_all);
    FileStore reopened(dir.path.string(), "mylocalsave", log);
    EXPECT_EQ(reopened.get("level_ok"), StoreValue(std::int64_t{1})) << "the old file is intact";
}

TEST(FileStore, AMissingFolderIsCreatedAndAnImpossibleOneIsSurvived) {
    TempDir dir;
    CollectingLog log;
    FileStore nested((dir.path / "a" / "b").string(), "mylocalsave", log);
    nested.set("k", std::int64_t{1});
    nested.flush();
    EXPECT_TRUE(fs::exists(dir.path / "a" / "b" / "mylocalsave.json"));
    // A regular file stands where a parent folder is needed, so "file/sub" cannot be created even
    // by root, unlike the permission case above.
    write(dir.path / "file", "x");
    FileStore impossible((dir.path / "file" / "sub").string(), "mylocalsave", log);
    impossible.set("k", std::int64_t{1});
    impossible.flush();
    EXPECT_EQ(impossible.get("k"), StoreValue(std::int64_t{1}));
    // Both stores share this log, so the single line also shows that creating the nested folders
    // reported nothing.
    EXPECT_EQ(log.lines.size(), 1u);
}

TEST(FileStore, ClearRemovesEveryKeyAndTheFile) {
    TempDir dir;
    CollectingLog log;
    FileStore s(dir.path.string(), "mylocalsave", log);
    s.set("level_ok", std::int64_t{4});
    s.set("g1_arrow_i", std::int64_t{3});
    s.flush();
    s.clear();
    EXPECT_FALSE(s.get("level_ok"));
    // No flush follows clear(), so the file has to be gone as soon as it returns.
    EXPECT_TRUE(saveFiles(dir).empty());
    FileStore reopened(dir.path.string(), "mylocalsave", log);
    EXPECT_FALSE(reopened.get("g1_arrow_i"));
}
