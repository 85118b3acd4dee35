/*
 * Reads the resident page count from Linux's procfs and multiplies it by the page size.
 */
#include "ResidentMemory.h"

#include <fstream>

#include <unistd.h>

namespace nf {

std::size_t ResidentBytes() {
    std::ifstream statm("/proc/self/statm");
    std::size_t size = 0, resident = 0;
    if (!(statm >> size >> resident)) return 0;
    return resident * static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
}

}  // namespace nf
