// Where the save file and the cache live, by the XDG rules, for odd environments too.
#include <gtest/gtest.h>

#include <map>

#include "UserFolders.h"

using namespace fc;

// Checks saveFolder and cacheFolder against a table of environments, each row's map standing in
// for the process's variables through a lookup function passed to both.
TEST(UserFolders, FollowTheXdgRulesAndNeverFallBackToTheRoot) {
    struct Case {
        const char* what;
        std::map<std::string, std::string> env;
        // Empty means no folder is expected: with HOME unset, empty or relative and no absolute
        // XDG folder, appending to an empty base would give "/FourChambers", in the root.
        std::string save, cache;
    };
    const Case cases[] = {
        {"HOME only",
         {{"HOME", "/home/ann"}},
         "/home/ann/.local/share/FourChambers/FourChambers",
         "/home/ann/.cache/FourChambers"},
        {"XDG folders",
         {{"HOME", "/home/ann"}, {"XDG_DATA_HOME", "/d"}, {"XDG_CACHE_HOME", "/c"}},
         "/d/FourChambers/FourChambers",
         "/c/FourChambers"},
        {"relative XDG folders are ignored",
         {{"HOME", "/home/ann"}, {"XDG_DATA_HOME", "data"}, {"XDG_CACHE_HOME", "./c"}},
         "/home/ann/.local/share/FourChambers/FourChambers",
         "/home/ann/.cache/FourChambers"},
        {"an empty HOME is no HOME", {{"HOME", ""}}, "", ""},
        {"an empty XDG folder is unset",
         {{"HOME", "/h"}, {"XDG_DATA_HOME", ""}},
         "/h/.local/share/FourChambers/FourChambers",
         "/h/.cache/FourChambers"},
        {"a relative HOME", {{"HOME", "home"}}, "", ""},
        {"nothing set", {}, "", ""},
        {"no HOME but XDG folders",
         {{"XDG_DATA_HOME", "/d"}, {"XDG_CACHE_HOME", "/c"}},
         "/d/FourChambers/FourChambers",
         "/c/FourChambers"},
    };
    for (auto& c : cases) {
        // A name not in the map gives null, while one set to "" gives a pointer to an empty
        // string, so unset and empty stay distinct cases. The pointer refers into the row's own
        // map, which outlives both calls.
        EnvReader env = [&c](const char* name) -> const char* {
            auto it = c.env.find(name);
            return it == c.env.end() ? nullptr : it->second.c_str();
        };
        EXPECT_EQ(saveFolder(env), c.save) << c.what;
        EXPECT_EQ(cacheFolder(env), c.cache) << c.what;
    }
}
