// What the program holds, printed for the developer when FC_MEMORY_REPORT is set (players
// never set it): the process's memory as the system counts it, and its heap.
#pragma once

#include <string>

namespace fc {

// True when FC_MEMORY_REPORT asks for reports.
bool memoryReportWanted();
// "resident R MB, proportional P MB, heap in use H MB, heap free F MB" (what is known).
std::string processMemory();

}  // namespace fc
