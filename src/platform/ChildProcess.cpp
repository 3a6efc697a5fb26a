#include "platform/ChildProcess.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#include <cerrno>
#include <csignal>
#include <ctime>
#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace lumrik {

namespace {

double monotonicSeconds()
{
    timespec now{};
    ::clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

// The opener runs as the grandchild of a small watcher process (a fork of this one that never execs): the
// watcher waits for it until the time limit and ends with its exit code, or, once the limit has passed,
// says so on the report pipe and ends, leaving the opener to init. Nothing is left to reap here, and
// nothing kills the opener when this program ends. Between fork and exec only async-signal-safe calls.
ChildProcess::Result runLettingGo(const ChildProcess& child)
{
    ChildProcess::Result result;
    const QString path = child.program.contains(QLatin1Char('/'))
                             ? child.program
                             : QStandardPaths::findExecutable(child.program);
    if (path.isEmpty() || !QFileInfo(path).isExecutable())
        return result;
    std::vector<QByteArray> words{QFile::encodeName(path)};
    for (const QString& argument : child.arguments)
        words.push_back(argument.toLocal8Bit());
    std::vector<char*> argv;
    for (QByteArray& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);

    int report[2];
    if (::pipe2(report, O_CLOEXEC) != 0)
        return result;
    const int null = ::open("/dev/null", O_RDWR | O_CLOEXEC);
    if (null < 0) {
        ::close(report[0]);
        ::close(report[1]);
        return result;
    }
    const double deadline = monotonicSeconds() + child.timeLimitMs / 1000.0;
    const pid_t watcher = ::fork();
    if (watcher == 0) {
        ::close(report[0]);
        ::setsid();
        const pid_t opener = ::fork();
        if (opener == 0) {
            sigset_t none;
            ::sigemptyset(&none);
            ::sigprocmask(SIG_SETMASK, &none, nullptr);
            struct sigaction plain {};
            plain.sa_handler = SIG_DFL;
            ::sigaction(SIGPIPE, &plain, nullptr);
            ::dup2(null, STDIN_FILENO);
            ::dup2(null, STDOUT_FILENO);
            ::dup2(null, STDERR_FILENO);
            ::execv(argv[0], argv.data());
            const char failed = 'F';
            [[maybe_unused]] const ssize_t written = ::write(report[1], &failed, 1);
            ::_exit(127);
        }
        if (opener < 0) {
            const char failed = 'F';
            [[maybe_unused]] const ssize_t written = ::write(report[1], &failed, 1);
            ::_exit(127);
        }
        for (;;) {
            int status = 0;
            if (::waitpid(opener, &status, WNOHANG) == opener) {
                if (WIFEXITED(status))
                    ::_exit(WEXITSTATUS(status));
                const char killed = 'S';
                [[maybe_unused]] const ssize_t written = ::write(report[1], &killed, 1);
                ::_exit(1);
            }
            timespec now{};
            ::clock_gettime(CLOCK_MONOTONIC, &now);
            if (static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9 >= deadline) {
                const char running = 'R';
                [[maybe_unused]] const ssize_t written = ::write(report[1], &running, 1);
                ::_exit(0);
            }
            const timespec pause{0, 20 * 1000 * 1000};
            ::nanosleep(&pause, nullptr);
        }
    }
    ::close(report[1]);
    ::close(null);
    if (watcher < 0) {
        ::close(report[0]);
        return result;
    }
    // The report ends when the watcher has ended (the opener's copy closed at its exec).
    QByteArray marks;
    bool cancelled = false;
    for (;;) {
        if (child.cancel && child.cancel->load()) {
            cancelled = true;
            break;
        }
        pollfd wait{report[0], POLLIN, 0};
        if (::poll(&wait, 1, 100) < 0 && errno != EINTR)
            break;
        if (wait.revents == 0)
            continue;
        char piece[8];
        const ssize_t got = ::read(report[0], piece, sizeof piece);
        if (got > 0)
            marks.append(piece, got);
        else if (got == 0 || errno != EINTR)
            break;
    }
    ::close(report[0]);
    if (cancelled)
        ::kill(watcher, SIGKILL); // the opener goes on by itself
    int status = 0;
    while (::waitpid(watcher, &status, 0) < 0 && errno == EINTR) {
    }
    result.started = !marks.contains('F');
    if (cancelled || marks.contains('R')) {
        result.letGo = true;
        return result;
    }
    if (!result.started || marks.contains('S') || !WIFEXITED(status))
        return result;
    result.ran = true;
    result.exitCode = WEXITSTATUS(status);
    return result;
}

} // namespace

ChildProcess::Result ChildProcess::run() const
{
    if (letGoAtTimeLimit)
        return runLettingGo(*this);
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
    result.started = true;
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
