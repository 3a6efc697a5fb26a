#include "platform/ChildProcess.h"

#include <QElapsedTimer>
#include <QProcess>

#include <csignal>
#include <sys/prctl.h>
#include <unistd.h>

namespace lumrik {

ChildProcess::Result ChildProcess::run() const
{
    Result result;
    QProcess process;
    process.setProgram(program);
    process.setArguments(arguments);
    process.setStandardInputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    // Runs in the child between fork and exec (async-signal-safe calls only). A parent that died before the
    // signal was set has already handed the child to another: it ends at once instead of running alone.
    const pid_t parent = ::getpid();
    process.setChildProcessModifier([parent] {
        if (::prctl(PR_SET_PDEATHSIG, SIGKILL) != 0 || ::getppid() != parent)
            ::_exit(127);
    });
    process.start();
    if (!process.waitForStarted(timeLimitMs))
        return result;
    QElapsedTimer clock;
    clock.start();
    bool killed = false;
    for (;;) {
        const bool ended = process.waitForFinished(100);
        const QByteArray piece = process.readAllStandardOutput();
        if (result.output.size() + piece.size() > maxOutputBytes)
            killed = true;
        else
            result.output += piece;
        if (ended && !killed)
            break;
        if (!killed && clock.elapsed() > timeLimitMs)
            killed = result.timedOut = true;
        if (!killed && withinBudget && !withinBudget())
            killed = result.overBudget = true;
        if (killed || (cancel && cancel->load())) {
            killed = true;
            process.kill();
            process.waitForFinished(5000);
            break;
        }
        if (process.state() == QProcess::NotRunning)
            break;
    }
    result.ran = !killed && process.exitStatus() == QProcess::NormalExit;
    result.exitCode = process.exitCode();
    return result;
}

} // namespace lumrik
