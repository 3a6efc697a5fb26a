/*
 * Follows the pointer across the desktop by writing a small JavaScript file, having KWin load and
 * run it, and taking the D-Bus calls it sends back. start() checks the bus, exports this object
 * and writes the file; load() and run() then go on from reply to reply until the state is Running,
 * and pointerMoved() turns the script's calls into the moved signal. A step that cannot go on ends
 * in fail(), which goes through stop(). start() and stop() both raise m_attempt, so replies
 * belonging to an earlier attempt are not acted on.
 */
#include "platform/linux/KWinScriptPointer.h"

#include "platform/Log.h"
#include "platform/linux/DBusWhenAnswered.h"

#include <QDBusPendingCall>
#include <QStandardPaths>
#include <QTemporaryFile>

#include <algorithm>
#include <utility>

namespace lumrik {

namespace {

const QString kService = QStringLiteral("org.kde.KWin");
const QString kScriptingPath = QStringLiteral("/Scripting");
const QString kScriptingInterface = QStringLiteral("org.kde.kwin.Scripting");
const QString kScriptInterface = QStringLiteral("org.kde.kwin.Script");

// A name the bus gave (":1.42") or a well-known one: nothing that could end the script's string.
bool isBusName(const QString& name)
{
    // 255 is the D-Bus limit on the length of a bus name. Quotes, backslashes and line breaks are
    // outside the accepted set, so a name holding one of them is refused.
    return !name.isEmpty() && name.size() <= 255 && std::all_of(name.begin(), name.end(), [](QChar c) {
        return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') ||
               c == u':' || c == u'.' || c == u'_' || c == u'-';
    });
}

} // namespace

KWinScriptPointer::KWinScriptPointer(QDBusConnection bus, int callDeadlineMs, QObject* parent)
    : CompositorPointer(parent), m_bus(std::move(bus)), m_callDeadlineMs(callDeadlineMs)
{}

KWinScriptPointer::~KWinScriptPointer()
{
    if (m_state != State::Off)
        unload();
    // stop() leaves the object exported for the next start(), so the export is taken back here.
    if (m_registered)
        m_bus.unregisterObject(objectPath());
}

// The first arg() fills %1 to %3 in one pass and the second fills the marker left, %4. With a
// limit of 1000, report() sends 1000 calls without an answer and its next run disconnects it; a
// single answer in between sets the count back to 0. The closing report() gives the position
// before the pointer has moved at all.
QString KWinScriptPointer::script(const QString& service)
{
    // A script Lumrik could not unload (it ended first) goes quiet once its calls stay unanswered.
    return QStringLiteral(
               "// Lumrik's notch is open: where the pointer is, so that it closes as the pointer leaves.\n"
               "var unanswered = 0;\n"
               "function answered() { unanswered = 0; }\n"
               "function report() {\n"
               "    if (++unanswered > %4) {\n"
               "        workspace.cursorPosChanged.disconnect(report);\n"
               "        return;\n"
               "    }\n"
               "    var at = workspace.cursorPos;\n"
               "    callDBus(\"%1\", \"%2\", \"%3\", \"pointerMoved\", at.x, at.y, answered);\n"
               "}\n"
               "workspace.cursorPosChanged.connect(report);\n"
               "report();\n")
        .arg(service, objectPath(), interfaceName())
        .arg(kUnansweredLimit);
}

void KWinScriptPointer::start()
{
    ++m_attempt;
    const QString service = m_bus.baseService();
    if (!m_bus.isConnected() || !isBusName(service)) {
        fail(QStringLiteral("there is no session bus"));
        return;
    }
    if (!m_registered)
        m_registered = m_bus.registerObject(objectPath(), this, QDBusConnection::ExportScriptableSlots);
    if (!m_registered) {
        fail(QStringLiteral("its calls cannot be taken on the session bus"));
        return;
    }
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    m_file = std::make_unique<QTemporaryFile>(folder + QStringLiteral("/lumrik-pointer-XXXXXX.js"));
    const QByteArray text = script(service).toUtf8();
    // An empty runtime folder would turn the template into a path under the root, so it is refused
    // before the file is opened. The flush matters because KWin reads the file by its name, from
    // another process.
    if (folder.isEmpty() || !m_file->open() || m_file->write(text) != text.size() || !m_file->flush()) {
        fail(QStringLiteral("its script could not be written"));
        return;
    }
    m_file->close();
    // Set before the call goes out, so that a stop() during a pending load still sends the unload.
    m_state = State::Loading;
    load(false);
}

void KWinScriptPointer::load(bool again)
{
    QDBusMessage call = QDBusMessage::createMethodCall(kService, kScriptingPath, kScriptingInterface,
                                                       QStringLiteral("loadScript"));
    call << m_file->fileName() << pluginName();
    ask(call, [this, again](const QDBusMessage& reply) {
        // The signature is checked as well as the type, so constFirst() below has an integer to
        // read.
        if (reply.type() != QDBusMessage::ReplyMessage || reply.signature() != QLatin1String("i")) {
            fail(QStringLiteral("KWin did not load its script (%1)").arg(reply.errorName()));
            return;
        }
        const int id = reply.arguments().constFirst().toInt();
        if (id >= 0) {
            // Kept before run() is called, because the script's first report can arrive ahead of
            // the reply to run, and pointerMoved() drops calls while this is empty.
            m_kwin = reply.service();
            run(id, false);
            return;
        }
        // One of that name is loaded already: left by a copy of Lumrik that ended without unloading it.
        if (again) {
            fail(QStringLiteral("KWin keeps another script of its name"));
            return;
        }
        QDBusMessage unloadOld = QDBusMessage::createMethodCall(kService, kScriptingPath, kScriptingInterface,
                                                                QStringLiteral("unloadScript"));
        unloadOld << pluginName();
        // The outcome of the unload is not looked at, since the second load shows it. If
        // load(false) gets -1, the old script is unloaded and load(true) follows; another negative
        // id there ends in fail(), so there is one retry at most.
        ask(unloadOld, [this](const QDBusMessage&) { load(true); });
    });
}

void KWinScriptPointer::run(int id, bool older)
{
    // KWin 6 serves a loaded script at /Scripting/Script<id>, KWin 5 at /<id>.
    const QString path =
        older ? QStringLiteral("/%1").arg(id) : QStringLiteral("/Scripting/Script%1").arg(id);
    ask(QDBusMessage::createMethodCall(kService, path, kScriptInterface, QStringLiteral("run")),
        [this, id, older](const QDBusMessage& reply) {
            if (reply.type() == QDBusMessage::ReplyMessage) {
                m_state = State::Running;
                qCDebug(log::app) << "KWin tells where the pointer is while the notch is open";
                return;
            }
            // For id 3, /Scripting/Script3 is tried first and /3 after it. The second call has
            // older set, so an unknown object there is a failure and not another round.
            if (!older && reply.errorName() == QLatin1String("org.freedesktop.DBus.Error.UnknownObject")) {
                run(id, true);
                return;
            }
            fail(QStringLiteral("KWin did not run its script (%1)").arg(reply.errorName()));
        });
}

void KWinScriptPointer::pointerMoved(int x, int y)
{
    // message() has a meaning only during a D-Bus call, so calledFromDBus() is tested first.
    // Loading is accepted as well as Running, as the script reports while it starts.
    if (!calledFromDBus() || m_state == State::Off || m_kwin.isEmpty() || message().service() != m_kwin)
        return;
    Q_EMIT moved(QPoint(x, y));
}

void KWinScriptPointer::stop()
{
    ++m_attempt;
    if (m_state != State::Off)
        unload();
    m_state = State::Off;
    m_kwin.clear();
    m_file.reset();
}

void KWinScriptPointer::fail(const QString& why)
{
    // Told once: every opening of the notch tries again.
    if (!std::exchange(m_toldFailure, true))
        qCWarning(log::app).noquote()
            << QStringLiteral(
                   "Where the pointer is cannot be asked of KWin: %1. The open notch may stay open "
                   "after the pointer leaves it onto a Wayland window")
                   .arg(why);
    stop();
}

void KWinScriptPointer::ask(const QDBusMessage& call, std::function<void(const QDBusMessage&)> next)
{
    whenAnsweredWithin(this, m_bus.asyncCall(call, m_callDeadlineMs), m_attempt, std::move(next));
}

void KWinScriptPointer::unload()
{
    // Nothing waits for the answer.
    QDBusMessage call = QDBusMessage::createMethodCall(kService, kScriptingPath, kScriptingInterface,
                                                       QStringLiteral("unloadScript"));
    call << pluginName();
    m_bus.asyncCall(call, m_callDeadlineMs);
}

} // namespace lumrik
