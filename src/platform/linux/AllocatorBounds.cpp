#include "platform/linux/AllocatorBounds.h"

#include <QByteArray>
#include <QtGlobal>

#include <malloc.h>

namespace lumrik {

namespace {
// Arenas in all, the main one included.
constexpr int kArenas = 4;
// Blocks of this size or more are mapped on their own: decoded covers and copied pictures, not the small
// images a frame paints with. Fixed, as glibc would otherwise raise it to the largest block freed (up to
// 32 MiB), and pictures would stay in the arenas.
constexpr int kMappedFromBytes = 1024 * 1024;

bool userSet(const char* variable, const char* tunable)
{
    return !qEnvironmentVariableIsEmpty(variable) || qgetenv("GLIBC_TUNABLES").contains(tunable);
}
} // namespace

void boundAllocator()
{
    if (!userSet("MALLOC_ARENA_MAX", "glibc.malloc.arena_max"))
        mallopt(M_ARENA_MAX, kArenas);
    if (!userSet("MALLOC_MMAP_THRESHOLD_", "glibc.malloc.mmap_threshold"))
        mallopt(M_MMAP_THRESHOLD, kMappedFromBytes);
}

} // namespace lumrik
