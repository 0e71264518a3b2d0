/*
 * Points one environment variable at an empty file for the object's lifetime; set_ tells the
 * destructor whether to undo it.
 */
#include "ComposeTablesSkipped.h"

#include <cstdlib>

namespace fc {

namespace {
constexpr const char* kVariable = "XCOMPOSEFILE";
}

ComposeTablesSkipped::ComposeTablesSkipped() {
    if (std::getenv(kVariable)) return;  // the player's own
    set_ = ::setenv(kVariable, "/dev/null", 0) == 0;
}

ComposeTablesSkipped::~ComposeTablesSkipped() {
    if (set_) ::unsetenv(kVariable);
}

}  // namespace fc
