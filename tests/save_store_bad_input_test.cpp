// The save file under bad input: odd things at the store's path or its temporary path,
// values of foreign shapes, links, and two copies of the game on one folder. Every case
// ends with the game running, one console line at most, and no saved value lost.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>

#include "FileStore.h"
#include "HeadlessServices.h"
#include "TempDir.h"

using namespace fc;
namespace fs = std::filesystem;

namespace {

const StoreValue kTwo = std::int64_t{2};

std::string read(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The entries whose names start with `prefix`.
std::vector<std::string> entries(const TempDir& dir, const std::string& prefix) {
    std::vector<std::string> out;
    for (auto& n : dir.names())
        if (n.rfind(prefix, 0) == 0) out.push_back(n);
    return out;
}

// After a flush the store is a plain file that reads back as `values`.
void expectSavedAs(const TempDir& dir, const std::map<std::string, StoreValue>& values) {
    fs::path file = dir.path / "mylocalsave.json";
    ASSERT_TRUE(fs::is_regular_file(fs::symlink_status(file)));
    std::map<std::string, StoreValue> back;
    ASSERT_TRUE(FileStore::decode(read(file), back)) << read(file);
    EXPECT_EQ(back, values);
}

}  // namespace

// Things at the store's path that are no save file: each is moved aside unread (a pipe or
// a device would block the start for good), and play starts from a fresh store.
TEST(SaveStoreBadInput, WhatIsNoSaveFileIsSetAsideAndPlayStartsFresh) {
    struct Case {
        const char* what;
        std::function<void(const fs::path&)> make;
    };
    const Case cases[] = {
        {"a named pipe", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); }},
        {"a link to an endless device",
         [](const fs::path& p) { fs::create_symlink("/dev/zero", p); }},
        {"a folder", [](const fs::path& p) { fs::create_directories(p / "inner"); }},
        {"a file over the size limit",
         [](const fs::path& p) {
             std::ofstream(p) << "{\"level_ok\": 2, \"pad\": \""
                              << std::string(FileStore::kMaxFileBytes, 'x') << "\"}";
         }},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        c.make(dir.path / "mylocalsave.json");
        CollectingLog log;
        FileStore s(dir.path.string(), "mylocalsave", log);
        EXPECT_FALSE(s.get("level_ok"));
        EXPECT_EQ(log.lines.size(), 1u);
        EXPECT_EQ(entries(dir, "mylocalsave.json.bad-").size(), 1u) << "moved aside, not deleted";
        s.set("level_ok", kTwo);
        s.flush();
        expectSavedAs(dir, {{"level_ok", kTwo}});
    }
}

// One value of a foreign shape costs only that value: every good key stays, the original
// file is kept aside whole, and the store is written again without the foreign values.
TEST(SaveStoreBadInput, ForeignValuesAreDroppedAndEveryGoodKeyIsKept) {
    const char* foreign[] = {"3.5",
                             "1e3",
                             "true",
                             "null",
                             "[1]",
                             "{\"a\": 1}",
                             "9223372036854775808",
                             "-9223372036854775809"};
    for (const char* v : foreign) {
        SCOPED_TRACE(v);
        TempDir dir;
        std::string text = std::string("{\"g1_arrow_i\": 3, \"level_ok\": ") + v +
                           ", \"g1_curRoom\": \"r2\", \"big\": 9223372036854775807}";
        dir.write("mylocalsave.json", text);
        CollectingLog log;
        FileStore s(dir.path.string(), "mylocalsave", log);
        EXPECT_FALSE(s.get("level_ok"));
        std::map<std::string, StoreValue> good = {{"g1_arrow_i", std::int64_t{3}},
                                                  {"g1_curRoom", std::string("r2")},
                                                  {"big", std::int64_t{9223372036854775807}}};
        for (auto& [k, value] : good) EXPECT_EQ(s.get(k), value) << k;
        ASSERT_EQ(log.lines.size(), 1u);
        EXPECT_NE(log.lines[0].find("level_ok"), std::string::npos) << log.lines[0];
        auto aside = entries(dir, "mylocalsave.json.bad-");
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_EQ(read(dir.path / aside[0]), text);
        expectSavedAs(dir, good);
    }
}

// A save file cut at any byte either still reads whole or is set aside: never a crash, a
// hang, or a half-read store.
TEST(SaveStoreBadInput, ATruncationAtEveryByteIsReadWholeOrSetAside) {
    std::string full =
        FileStore::encode({{"level_ok", std::int64_t{3}}, {"g1_curRoom", std::string("r2metal")}});
    for (std::size_t n = 0; n < full.size(); ++n) {
        TempDir dir;
        dir.write("mylocalsave.json", full.substr(0, n));
        CollectingLog log;
        FileStore s(dir.path.string(), "mylocalsave", log);
        bool whole = s.get("level_ok") == StoreValue(std::int64_t{3}) && s.get("g1_curRoom");
        bool fresh = !s.get("level_ok") && !s.get("g1_curRoom");
        EXPECT_TRUE(whole || fresh) << "cut at " << n;
        EXPECT_EQ(log.lines.size(), fresh ? 1u : 0u) << "cut at " << n;
    }
}

// Leftovers at the temporary path, from an older version or a copy that died mid-save,
// never stop a save; stale temporary files are cleared at start.
TEST(SaveStoreBadInput, LeftoversAtTheTemporaryPathNeverStopASave) {
    TempDir dir;
    fs::create_directories(dir.path / "mylocalsave.json.tmp" / "inner");
    dir.write("mylocalsave.json.tmp-4242-0-17", "{\"level_ok\"");
    CollectingLog log;
    FileStore s(dir.path.string(), "mylocalsave", log);
    EXPECT_TRUE(entries(dir, "mylocalsave.json.tmp-").empty()) << "stale temporary cleared";
    s.set("level_ok", kTwo);
    s.flush();
    s.flush();
    expectSavedAs(dir, {{"level_ok", kTwo}});
    EXPECT_TRUE(log.lines.empty());
    EXPECT_TRUE(entries(dir, "mylocalsave.json.tmp-").empty()) << "no temporary left";
}

// A store that is a link keeps its target as the save: writes and delete save go through
// to the target, and the link stays a link.
TEST(SaveStoreBadInput, AStoreThatIsALinkIsWrittenThroughToItsTarget) {
    TempDir dir;
    fs::create_directories(dir.path / "elsewhere");
    fs::path target = dir.path / "elsewhere" / "real.json";
    std::ofstream(target) << "{\"level_ok\": 1}";
    fs::create_directories(dir.path / "saves");
    fs::create_symlink(target, dir.path / "saves" / "mylocalsave.json");
    CollectingLog log;
    {
        FileStore s((dir.path / "saves").string(), "mylocalsave", log);
        EXPECT_EQ(s.get("level_ok"), StoreValue(std::int64_t{1}));
        s.set("level_ok", kTwo);
        s.flush();
        EXPECT_TRUE(fs::is_symlink(dir.path / "saves" / "mylocalsave.json"));
        std::map<std::string, StoreValue> back;
        ASSERT_TRUE(FileStore::decode(read(target), back));
        EXPECT_EQ(back["level_ok"], kTwo);
        s.clear();
        EXPECT_FALSE(fs::exists(target));
        s.set("level_ok", std::int64_t{1});
        s.flush();
    }
    FileStore again((dir.path / "saves").string(), "mylocalsave", log);
    EXPECT_EQ(again.get("level_ok"), StoreValue(std::int64_t{1}));
    EXPECT_TRUE(log.lines.empty());
}

// A link whose target does not exist yet is written through too: the link stays a link.
TEST(SaveStoreBadInput, ADanglingLinkAsTheStoreIsWrittenThroughToItsTarget) {
    TempDir dir;
    fs::create_symlink("later.json", dir.path / "mylocalsave.json");
    CollectingLog log;
    FileStore s(dir.path.string(), "mylocalsave", log);
    s.set("level_ok", kTwo);
    s.flush();
    EXPECT_TRUE(fs::is_symlink(dir.path / "mylocalsave.json"));
    std::map<std::string, StoreValue> back;
    ASSERT_TRUE(FileStore::decode(read(dir.path / "later.json"), back));
    EXPECT_EQ(back["level_ok"], kTwo);
    EXPECT_TRUE(log.lines.empty());
}

// A lock file that cannot be had (a folder, a link, a pipe at its place): of two copies
// exactly one saves, and the other says so once; neither clears the other's temporaries.
TEST(SaveStoreBadInput, ALockThatCannotBeHadStillLeavesExactlyOneCopySaving) {
    struct Case {
        const char* what;
        std::function<void(const fs::path&)> make;
    };
    const Case cases[] = {
        {"a folder", [](const fs::path& p) { fs::create_directories(p); }},
        {"a link", [](const fs::path& p) { fs::create_symlink("/nonexistent/lock", p); }},
        {"a pipe", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); }},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        c.make(dir.path / "mylocalsave.json.lock");
        CollectingLog log1, log2;
        FileStore first(dir.path.string(), "mylocalsave", log1);
        EXPECT_TRUE(first.saving());
        first.set("level_ok", kTwo);
        first.flush();
        dir.write("mylocalsave.json.tmp-in-progress", "the first copy's");
        FileStore second(dir.path.string(), "mylocalsave", log2);
        EXPECT_FALSE(second.saving());
        EXPECT_TRUE(second.heldByAnotherCopy());
        EXPECT_EQ(log2.lines.size(), 1u);
        EXPECT_EQ(entries(dir, "mylocalsave.json.tmp-").size(), 1u) << "left to its owner";
        second.set("level_ok", std::int64_t{4});
        second.flush();
        expectSavedAs(dir, {{"level_ok", kTwo}});
        EXPECT_TRUE(log1.lines.empty());
    }
}

// A delete save that cannot remove the file says so once instead of passing for done.
TEST(SaveStoreBadInput, ADeleteSaveThatFailsIsSaidOnce) {
    TempDir dir;
    CollectingLog log;
    FileStore s(dir.path.string(), "mylocalsave", log);
    s.set("level_ok", kTwo);
    s.flush();
    fs::remove(dir.path / "mylocalsave.json");
    fs::create_directories(dir.path / "mylocalsave.json" / "inner");
    s.clear();
    s.clear();
    EXPECT_FALSE(s.get("level_ok"));
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find("cannot delete"), std::string::npos) << log.lines[0];
}

// A text that is not valid UTF-8 cannot stop a flush or throw out of it.
TEST(SaveStoreBadInput, TextThatIsNotUtf8IsSavedWithoutThrowing) {
    TempDir dir;
    CollectingLog log;
    FileStore s(dir.path.string(), "mylocalsave", log);
    s.set("level_ok", kTwo);
    s.set("g1_curRoom", std::string("r\xff\xfe"));
    EXPECT_NO_THROW(s.flush());
    EXPECT_NO_THROW(s.flush());
    EXPECT_EQ(log.lines.size(), 1u);
    FileStore again(dir.path.string(), "mylocalsave", log);
    EXPECT_EQ(again.get("level_ok"), kTwo);
}

// Two copies on one folder: the first keeps saving, the second plays without saving and
// says so once, so the file is never a mix of two writers.
TEST(SaveStoreBadInput, ASecondCopyPlaysWithoutSaving) {
    TempDir dir;
    CollectingLog log1, log2;
    FileStore first(dir.path.string(), "mylocalsave", log1);
    first.set("level_ok", kTwo);
    first.flush();
    {
        FileStore second(dir.path.string(), "mylocalsave", log2);
        EXPECT_FALSE(second.saving());
        EXPECT_EQ(second.get("level_ok"), kTwo) << "it still reads the saved progress";
        EXPECT_EQ(log2.lines.size(), 1u);
        second.set("level_ok", std::int64_t{4});
        second.flush();
        second.erase("level_ok");  // as the run's key is when a run ends
        second.flush();
        second.clear();
        expectSavedAs(dir, {{"level_ok", kTwo}});
    }
    EXPECT_TRUE(first.saving());
    first.set("level_ok", std::int64_t{3});
    first.flush();
    expectSavedAs(dir, {{"level_ok", std::int64_t{3}}});
    EXPECT_TRUE(log1.lines.empty());
}

// Two processes saving as fast as they can while a third reads: every sample of the file
// is a whole store.
TEST(SaveStoreBadInput, TwoWritingProcessesNeverLeaveAMixedFile) {
    TempDir dir;
    {
        CollectingLog log;
        FileStore seed(dir.path.string(), "mylocalsave", log);
        seed.set("level_ok", std::int64_t{1});
        seed.flush();
    }
    pid_t kids[2];
    for (int k = 0; k < 2; ++k) {
        kids[k] = ::fork();
        ASSERT_GE(kids[k], 0);
        if (kids[k] == 0) {
            CollectingLog log;
            FileStore s(dir.path.string(), "mylocalsave", log);
            for (int i = 0; i < 300; ++i) {
                s.set("pad" + std::to_string(k), std::string(std::size_t(i % 7) * 500, 'a' + k));
                s.set("level_ok", std::int64_t{1 + i % 4});
                s.flush();
            }
            ::_exit(0);
        }
    }
    int bad = 0, samples = 0;
    for (int done = 0; done < 2;) {
        std::map<std::string, StoreValue> values;
        std::string text = read(dir.path / "mylocalsave.json");
        ++samples;
        if (!FileStore::decode(text, values) || !values.count("level_ok")) ++bad;
        int status = 0;
        for (pid_t& kid : kids)
            if (kid > 0 && ::waitpid(kid, &status, WNOHANG) == kid) {
                EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
                kid = 0;
                ++done;
            }
    }
    EXPECT_EQ(bad, 0) << "of " << samples << " samples";
    EXPECT_TRUE(entries(dir, "mylocalsave.json.tmp").empty());
}
