#pragma once

// The program's own crash handler: on a fatal signal (SEGV, BUS, ILL, FPE, ABRT, TRAP, SYS) it writes one
// crash log into a folder of the program's and lets the signal end the process. The log is a header line
// (JSON: "bug_type" "309", bundle and versions, time) and a JSON body: the faulting thread's frames (at most
// 40: object name, offset in it, build id), the signal and its code. No registers, no memory, no fault
// address. The file is written beside its final name and renamed into place once complete.
//
// The handler itself runs on a 64 KiB alternate stack behind a re-entry guard and uses only
// async-signal-safe calls: no allocation, no stdio, no locale. Plain POSIX and C++: no Qt, so the crash
// helper programs of the tests build it without the sanitizers.
namespace lumrik::crash {

struct HandlerSettings {
    const char* folder = nullptr; // an existing folder (made 0700 by the caller)
    const char* bundleIdentifier = "com.quorvanta.app";
    const char* appName = "Lumrik";
    const char* appVersion = "";
    const char* buildVersion = "";
    const char* osVersion = "";
};

// Installs the handler for the fatal signals (again: with the new settings). False when the folder cannot
// be opened or a signal cannot be caught; nothing is installed then.
bool installCrashHandler(const HandlerSettings& settings);
// Restores the default actions and closes the folder.
void uninstallCrashHandler();
bool isCrashHandlerInstalled();

// Tests only: run inside the handler after the first, short form of the log is in place and before the
// frames are walked (a hook that faults shows that the short log survives).
void setCrashHandlerTestHook(void (*hook)());

// The signals caught.
inline constexpr int kCaughtSignalCount = 7;
const int* caughtSignals();

} // namespace lumrik::crash
