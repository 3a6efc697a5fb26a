#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>

namespace lumrik {

// Runs a helper program to its end on the calling thread (never the GUI thread): arguments only, no shell,
// nothing on its input, its errors discarded, its output read in pieces up to a limit. It is killed when it
// runs past its time, writes more than the limit, the cancel flag is raised or the budget check says no.
// The helper is also killed by the kernel when this program dies (its parent-death signal): as that signal
// follows the thread that started it, run() keeps its thread until the helper has ended.
struct ChildProcess {
    QString program;
    QStringList arguments;
    int timeLimitMs = 30000;
    qint64 maxOutputBytes = 1024 * 1024;
    const std::atomic<bool>* cancel = nullptr;
    // Asked about ten times a second while the helper runs (on the calling thread); false ends it.
    std::function<bool()> withinBudget = {};
    // For an opener (xdg-open and the like), which may run as long as what it opened: it is started in a
    // session of its own with its input, output and errors on /dev/null and without the parent-death
    // signal, and one still running at its time limit (or when the cancel flag is raised) is let go, never
    // killed: run() returns then with letGo. Output and the budget check do not apply.
    bool letGoAtTimeLimit = false;

    struct Result {
        bool started = false; // the program was found and began to run
        bool ran = false;     // started and ended by itself (not killed)
        int exitCode = -1;
        bool timedOut = false;   // killed at its time limit
        bool overBudget = false; // killed because withinBudget said no
        QByteArray output;       // standard output, at most maxOutputBytes
        bool letGo = false;      // still running when run() returned, and left to run (letGoAtTimeLimit)
        bool succeeded() const { return ran && exitCode == 0; }
    };
    Result run() const;
};

} // namespace lumrik
