// Every seed of the fuzz corpus and every input that once made a fuzz target fail, run
// through the same targets in the normal build.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "FuzzTargets.h"

using namespace fc;
namespace fs = std::filesystem;

TEST(FuzzReplay, CorpusAndPastFailuresPass) {
    for (const FuzzTarget& t : kFuzzTargets) {
        int inputs = 0;
        for (const char* kind : {"corpus", "crashes"}) {
            fs::path folder = fs::path(FC_FUZZ_DIR) / kind / t.name;
            std::error_code ec;
            if (!fs::is_directory(folder, ec)) continue;
            for (auto& e : fs::directory_iterator(folder)) {
                if (!e.is_regular_file()) continue;
                std::ifstream in(e.path(), std::ios::binary);
                std::string bytes(std::istreambuf_iterator<char>(in), {});
                SCOPED_TRACE(e.path().filename().string());
                t.run(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
                ++inputs;
            }
        }
        EXPECT_GT(inputs, 0) << "no seeds for the " << t.name << " target";
    }
}
