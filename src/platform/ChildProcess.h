#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <atomic>

namespace lumrik {

// Runs a helper program to its end on the calling thread (never the GUI thread): arguments only, no shell,
// nothing on its input, its errors discarded, its output read in pieces up to a limit. It is killed when it
// runs past its time, writes more than the limit, or the cancel flag is raised.
struct ChildProcess {
    QString program;
    QStringList arguments;
    int timeLimitMs = 30000;
    qint64 maxOutputBytes = 1024 * 1024;
    const std::atomic<bool>* cancel = nullptr;

    struct Result {
        bool ran = false; // started and ended by itself (not killed)
        int exitCode = -1;
        QByteArray output; // standard output, at most maxOutputBytes
        bool succeeded() const { return ran && exitCode == 0; }
    };
    Result run() const;
};

} // namespace lumrik
