#include "platform/ChildProcess.h"

#include <QElapsedTimer>
#include <QProcess>

namespace lumrik {

ChildProcess::Result ChildProcess::run() const
{
    Result result;
    QProcess process;
    process.setProgram(program);
    process.setArguments(arguments);
    process.setStandardInputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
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
        if (killed || clock.elapsed() > timeLimitMs || (cancel && cancel->load())) {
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
