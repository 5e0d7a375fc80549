#include "platform/desktop/large_blocks.hpp"

#include <malloc.h>

namespace dizava {

void ReturnLargeBlocks() {
#ifdef __GLIBC__
    // Below a megabyte are what a frame may allocate, such as a clip being opened, which should not cost a
    // fresh mapping each time.
    constexpr int mappedFrom = 1 << 20;
    // A fixed limit leaves the room kept free at the top of the heap at its small default, so that a frame
    // which allocates a few hundred kilobytes and frees them would hand them back and fault them in again.
    constexpr int keptOnTop = 8 << 20;
    mallopt(M_MMAP_THRESHOLD, mappedFrom);
    mallopt(M_TRIM_THRESHOLD, keptOnTop);
#endif
}

}  // namespace dizava
