#include <string>

#include "FileStore.h"
#include "FuzzTargets.h"

namespace fc {

int fuzzStoreDecode(const std::uint8_t* data, std::size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    std::map<std::string, StoreValue> values;
    std::vector<std::string> dropped;
    if (!FileStore::decode(text, values, &dropped)) return 0;
    // What was kept is written and read back unchanged, and nothing foreign is left over.
    bool replaced = false;
    std::string again = FileStore::encode(values, &replaced);
    std::map<std::string, StoreValue> back;
    std::vector<std::string> droppedAgain;
    FUZZ_CHECK(FileStore::decode(again, back, &droppedAgain));
    FUZZ_CHECK(droppedAgain.empty());
    FUZZ_CHECK(replaced || back == values);
    return 0;
}

}  // namespace fc
