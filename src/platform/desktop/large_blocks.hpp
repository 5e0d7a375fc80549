#pragma once

namespace dizava {

/// Has every block of a megabyte or more, such as a decoded picture, a texture or a decoded sound, mapped on
/// its own and handed back to the system when it is freed. Left to itself the allocator raises that limit to
/// the largest block freed so far, and then keeps the room that each screen's pictures leave between smaller
/// blocks in the heap of whichever thread decoded them: the game grows level by level. Safe to call again.
void ReturnLargeBlocks();

}  // namespace dizava
