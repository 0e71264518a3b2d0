/*
 * Builds a one-line memory summary from two sources: the kernel's rolled-up figures for the
 * process and, under glibc, the allocator's own counters.
 */
#include "MemoryReport.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace fc {

namespace {

std::string mb(double bytes) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.1f", bytes / (1 << 20));
    return buf;
}

}  // namespace

bool memoryReportWanted() {
    // Read once; a later change to the environment goes unnoticed.
    static const bool wanted = std::getenv("FC_MEMORY_REPORT") != nullptr;
    return wanted;
}

std::string processMemory() {
    std::string out;
    std::ifstream in("/proc/self/smaps_rollup");
    // If the file cannot be opened the loop is skipped and the heap figures still follow.
    for (std::string line; std::getline(in, line);) {
        std::istringstream words(line);
        std::string name;
        double kb = 0;
        words >> name >> kb;
        if (name == "Rss:") out += "resident " + mb(kb * 1024) + " MB, ";
        if (name == "Pss:") out += "proportional " + mb(kb * 1024) + " MB, ";
    }
#ifdef __GLIBC__
    struct mallinfo2 m = mallinfo2();
    // Blocks malloc maps on their own (hblkhd) are not counted in uordblks.
    out += "heap in use " + mb(double(m.uordblks + m.hblkhd)) + " MB, heap free " +
           mb(double(m.fordblks)) + " MB";
#endif
    return out;
}

}  // namespace fc
