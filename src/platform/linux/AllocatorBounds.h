#pragma once

namespace lumrik {

// Bounds what the C allocator keeps for the program's worker threads, which come and go all day (covers,
// clipboard pictures and thumbnails decoded, files read and converted): a few shared arenas instead of one
// per thread, and large blocks (decoded pictures) always mapped on their own, so they go back to the system
// when freed instead of staying behind in an arena. A bound the user set (MALLOC_ARENA_MAX,
// MALLOC_MMAP_THRESHOLD_, or the same in GLIBC_TUNABLES) wins. Call first thing in main, before any thread.
void boundAllocator();

} // namespace lumrik
