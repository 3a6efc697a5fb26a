/*
 * Starts one child process per run and turns its end into a single result. A failed start, the
 * exit and a deadline counted from the start can each answer; state shared by the three lets the
 * first through and drops the rest. A timeout answers the caller right away, while the child is
 * still being asked to end and is killed after a grace period if it has not.
 */
#include "app/AppleScriptRunner.h"

#include "platform/Scheduler.h"
#include "platform/UserDefaults.h"

#include <QCoreApplication>
#include <QPointer>
#include <QProcess>
#include <QProcessEnvironment>

#include <cmath>
#include <memory>

namespace lumrik {

AppleScriptRunner::AppleScriptRunner(std::function<QString()> interpreterPath, Scheduler& scheduler)
    : m_interpreterPath(std::move(interpreterPath)), m_scheduler(scheduler)
{}

AppleScriptRunner::AppleScriptRunner(const QString& interpreterPath, Scheduler& scheduler)
    : AppleScriptRunner([interpreterPath] { return interpreterPath; }, scheduler)
{}

AppleScriptRunner& AppleScriptRunner::shared()
{
    // Never deleted, so functions handed out by execute() can keep pointing at it.
    static auto* runner = new AppleScriptRunner(
        [] { return UserDefaults::standard().string(interpreterPathKey()).value_or(QString()); },
        TimerScheduler::shared());
    return *runner;
}

QStringList AppleScriptRunner::arguments(const Request& request)
{
    if (request.language == Language::javaScript)
        return {QStringLiteral("-l"), QStringLiteral("JavaScript"), QStringLiteral("-e"), request.script};
    return {QStringLiteral("-e"), request.script};
}

QString AppleScriptRunner::outputText(const QByteArray& bytes)
{
    QString text = QString::fromUtf8(bytes);
    if (text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    return text;
}

AppleScriptRunner::Execute AppleScriptRunner::execute() const
{
    // The returned function holds this runner's address, so the runner must outlive it.
    return [this](const Request& request, Completion completion) { run(request, std::move(completion)); };
}

void AppleScriptRunner::run(const Request& request, Completion completion) const
{
    const QString interpreter = m_interpreterPath ? m_interpreterPath() : QString();
    if (interpreter.isEmpty()) {
        completion(AppleScriptResult::notPermitted());
        return;
    }

    // One run's shared state: whichever of completion, launch failure and deadline comes first answers.
    struct Run {
        Completion completion;
        bool answered = false;
        void finish(const AppleScriptResult& result)
        {
            if (answered)
                return;
            // Set before the call, so that anything arriving while completion runs is already
            // turned away.
            answered = true;
            completion(result);
        }
    };
    auto state = std::make_shared<Run>();
    state->completion = std::move(completion);

    // Owned by the application until it has exited, so a run still going at quit is ended then.
    auto* process = new QProcess(QCoreApplication::instance());
    process->setProgram(interpreter);
    process->setArguments(arguments(request));
    // A script that reads its input gets end of file at once instead of waiting until the
    // deadline.
    process->setStandardInputFile(QProcess::nullDevice());
    // Setting a process environment replaces the inherited one entirely, so the additions go on
    // top of a copy of it.
    if (!request.environment.isEmpty()) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (auto it = request.environment.cbegin(); it != request.environment.cend(); ++it)
            environment.insert(it.key(), it.value());
        process->setProcessEnvironment(environment);
    }

    QObject::connect(
        process, &QProcess::errorOccurred, process, [state, process](QProcess::ProcessError error) {
            // Only a failed start comes without a finished signal, so it must answer and delete
            // the process here; after other errors the handler below does both.
            if (error != QProcess::FailedToStart)
                return;
            state->finish(AppleScriptResult::failed(
                std::nullopt, QStringLiteral("osascript did not start: ") + process->errorString()));
            process->deleteLater();
        });
    QObject::connect(
        process, &QProcess::finished, process,
        [state, process](int exitCode, QProcess::ExitStatus exitStatus) {
            if (exitStatus == QProcess::NormalExit && exitCode == 0)
                state->finish(AppleScriptResult::output(outputText(process->readAllStandardOutput())));
            else
                state->finish(
                    AppleScriptResult::fromErrorText(QString::fromUtf8(process->readAllStandardError())));
            process->deleteLater();
        });

    Scheduler& scheduler = m_scheduler;
    // NaN needs its own test because std::max would return it unchanged. Negative values become 0,
    // and 0 is a real limit, not an unlimited run.
    const double limit = std::isnan(request.timeout) ? 0.0 : std::max(request.timeout, 0.0);
    QObject::connect(process, &QProcess::started, process, [state, process, &scheduler, limit] {
        // The process may be deleted before a timer fires; the guarded pointer is then null.
        QPointer<QProcess> child(process);
        scheduler.schedule(limit, [state, child, &scheduler] {
            if (state->answered)
                return;
            if (child && child->state() != QProcess::NotRunning) {
                child->terminate();
                scheduler.schedule(killGraceSeconds, [child] {
                    if (child && child->state() != QProcess::NotRunning)
                        child->kill();
                });
            }
            state->finish(AppleScriptResult::timedOut());
        });
    });

    process->start();
}

} // namespace lumrik
