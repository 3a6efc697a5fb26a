#pragma once

#include "platform/CompositorPointer.h"

#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusMessage>
#include <QString>

#include <functional>
#include <memory>

class QTemporaryFile;

namespace lumrik {

// The pointer as KWin has it, told by a script KWin runs (its scripting interface, org.kde.KWin
// /Scripting): loaded as the first watcher comes, it sends workspace.cursorPos to this process's own bus
// connection at once and at every move, and it is unloaded as the last watcher goes, so nothing runs in
// KWin or here otherwise. Only the calls of the connection that answered the load (KWin) are heard. Every
// call is asynchronous with a deadline; the script's file stays in the user's runtime folder while it is
// loaded. GUI thread.
class KWinScriptPointer final : public CompositorPointer, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "com.quorvanta.app.CompositorPointer")
public:
    static constexpr int kCallDeadlineMs = 5000;
    // Moves the script reports without an answer before it stops reporting (Lumrik has gone).
    static constexpr int kUnansweredLimit = 1000;
    static QString objectPath() { return QStringLiteral("/com/quorvanta/app/CompositorPointer"); }
    static QString interfaceName() { return QStringLiteral("com.quorvanta.app.CompositorPointer"); }
    // The name the script is loaded under: one copy of it at a time.
    static QString pluginName() { return QStringLiteral("com.quorvanta.app.pointer"); }

    // Each call to KWin waits callDeadlineMs for its answer at most.
    explicit KWinScriptPointer(QDBusConnection bus, int callDeadlineMs = kCallDeadlineMs,
                               QObject* parent = nullptr);
    ~KWinScriptPointer() override;

    // The script's text: it calls pointerMoved(x, y) of objectPath() on service (a bus name).
    static QString script(const QString& service);
    // The script runs in KWin (its run was answered) and its calls are heard.
    bool isRunning() const { return m_state == State::Running; }

public Q_SLOTS:
    // Called over the bus by the script.
    Q_SCRIPTABLE void pointerMoved(int x, int y);

protected:
    void start() override;
    void stop() override;

private:
    enum class State { Off, Loading, Running };
    void load(bool again);
    void run(int id, bool older);
    void fail(const QString& why);
    // Runs next with the reply to call once it comes (answered, refused or timed out), within the current
    // attempt only.
    void ask(const QDBusMessage& call, std::function<void(const QDBusMessage&)> next);
    void unload();

    QDBusConnection m_bus;
    int m_callDeadlineMs;
    bool m_registered = false;
    bool m_toldFailure = false;
    State m_state = State::Off;
    quint64 m_attempt = 0;
    QString m_kwin; // the connection that loaded the script
    std::unique_ptr<QTemporaryFile> m_file;
};

} // namespace lumrik
