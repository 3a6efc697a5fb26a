// Lets a compositor that will not run as root (sway makes sure that it can no longer become root) run in
// the journeys, which do: preloaded (LD_PRELOAD), it turns down every change of user or group, as a
// process that has given up root would see, and the programs the compositor starts go without it.
#include <cerrno>
#include <cstdlib>
#include <sys/types.h>

extern "C" int setuid(uid_t)
{
    errno = EPERM;
    return -1;
}

extern "C" int setgid(gid_t)
{
    errno = EPERM;
    return -1;
}

__attribute__((constructor)) static void leaveChildrenAlone()
{
    unsetenv("LD_PRELOAD");
}
