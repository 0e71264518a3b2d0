// The two shared globals that are not puzzle state.
#pragma once

#include <string>

namespace fc {

struct GameVars {
    // Name of the item selected last; only the item bar's zoom button reads it.
    static inline std::string selected_item;
    // Address of the walkthrough page.
    static inline std::string wklink;
};

}  // namespace fc
