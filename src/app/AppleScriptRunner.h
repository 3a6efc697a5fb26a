#pragma once

#include "app/AppleScriptResult.h"

#include <QMap>
#include <QString>

#include <functional>

namespace lumrik {

class Scheduler;

// Runs a script through the configured interpreter in a child process, with a time limit, and reports
// one classified result. Lives on the GUI thread and never blocks it: the child is a QProcess whose
// output is gathered as it arrives. The script and its arguments go to the child as an argument list,
// never through a shell. Without an interpreter (there is none on a stock Linux desktop) every run
// answers notPermitted at once and nothing is started.
class AppleScriptRunner {
public:
    enum class Language { appleScript, javaScript };

    struct Request {
        QString script;
        Language language = Language::appleScript;
        double timeout = 0;                 // seconds, from the moment the child was launched
        QMap<QString, QString> environment; // added to the child's environment; empty: inherited as is
    };

    using Completion = std::function<void(const AppleScriptResult&)>;
    // The operation components keep, so that tests can stand in for the child process.
    using Execute = std::function<void(const Request&, Completion)>;

    // Grace between the polite termination at the deadline and the forced kill.
    static constexpr double killGraceSeconds = 1.0;
    // The settings key that holds the interpreter's path.
    static QString interpreterPathKey() { return QStringLiteral("scriptInterpreterPath"); }

    // The interpreter's path is read at every run, so a changed setting applies to the next one.
    AppleScriptRunner(std::function<QString()> interpreterPath, Scheduler& scheduler);
    AppleScriptRunner(const QString& interpreterPath, Scheduler& scheduler);

    // The program's runner: the interpreter from the standard user defaults, real timers.
    static AppleScriptRunner& shared();

    // Starts a run; completion is called exactly once, on the GUI thread, possibly before run() returns
    // when there is nothing to start.
    void run(const Request& request, Completion completion) const;
    Execute execute() const;

    // The arguments the interpreter receives for a request.
    static QStringList arguments(const Request& request);
    // Standard output as the result carries it: UTF-8, one trailing line feed removed.
    static QString outputText(const QByteArray& bytes);

private:
    std::function<QString()> m_interpreterPath;
    Scheduler& m_scheduler;
};

} // namespace lumrik
