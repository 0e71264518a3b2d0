/*
 * Prints the broken condition with its place in the source, then aborts.
 */
#include <cstdio>
#include <cstdlib>

#include "FuzzTargets.h"

namespace fc {

void fuzzFailed(const char* what, const char* file, int line) {
    std::fprintf(stderr, "fuzz check failed: %s (%s:%d)\n", what, file, line);
    std::abort();
}

}  // namespace fc
