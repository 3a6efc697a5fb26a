// A program that crashes on purpose, for the crash handler's tests: `lumrik_crash_helper FOLDER MODE`
// installs the handler over FOLDER and crashes as MODE says (null, abort, trap, recursion, handler, thread).
// Built without the sanitizers, which would take the fatal signals for themselves; core dumps are off.
#include "platform/linux/CrashSignalHandler.h"

#include <cstdlib>
#include <cstring>
#include <thread>

#include <sys/resource.h>

namespace {

int* volatile nowhere = nullptr;

[[gnu::noinline]] void writeThroughNull()
{
    *nowhere = 42;
}

volatile bool deeper = true;

[[gnu::noinline]] int recurse(int depth)
{
    volatile char frame[512];
    frame[0] = static_cast<char>(depth);
    return (deeper ? recurse(depth + 1) : 0) + frame[0];
}

void faultInsideTheHandler()
{
    writeThroughNull();
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 3)
        return 2;
    rlimit noCore{0, 0};
    setrlimit(RLIMIT_CORE, &noCore);
    lumrik::crash::HandlerSettings settings;
    settings.folder = argv[1];
    settings.appVersion = "2.1";
    settings.buildVersion = "340";
    settings.osVersion = "Test Linux (6.1)";
    if (!lumrik::crash::installCrashHandler(settings))
        return 3;
    const char* mode = argv[2];
    if (std::strcmp(mode, "null") == 0) {
        writeThroughNull();
    } else if (std::strcmp(mode, "abort") == 0) {
        std::abort();
    } else if (std::strcmp(mode, "trap") == 0) {
        __builtin_trap();
    } else if (std::strcmp(mode, "recursion") == 0) {
        return recurse(0);
    } else if (std::strcmp(mode, "handler") == 0) {
        lumrik::crash::setCrashHandlerTestHook(&faultInsideTheHandler);
        writeThroughNull();
    } else if (std::strcmp(mode, "thread") == 0) {
        std::thread worker(&writeThroughNull);
        worker.join();
    } else if (std::strcmp(mode, "installed") == 0) {
        // Installs, takes it off again and ends normally.
        lumrik::crash::uninstallCrashHandler();
        return 0;
    }
    return 1;
}
