/*
 * Runs a dbus-daemon child process for a test, connects to the address it prints and starts
 * python-dbusmock processes against it. Setup failures do not throw: the constructor returns early
 * with the connection still unconnected, so isReady() is false and startMock() refuses to run. The
 * object owns the daemon and its mocks, and stops them when it is destroyed.
 */
#include "support/PrivateBus.h"

#include "support/GlibSessionBus.h"

#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusConnectionInterface>
#include <QElapsedTimer>
#include <QFile>
#include <QThread>
#include <QUuid>

namespace lumrik::test {

PrivateBus::PrivateBus(Activation activation, const QString& serviceFolder)
{
    m_daemon.setProgram(QStringLiteral("dbus-daemon"));
    QStringList arguments{QStringLiteral("--session"), QStringLiteral("--nofork"),
                          QStringLiteral("--print-address=1")};
    // The stock --session configuration brings the installed service folders with it, so a bus
    // without activation needs a configuration file of its own.
    if (activation == Activation::None) {
        // The session bus's rules without its service folders.
        const QString config = m_configFolder.filePath(QStringLiteral("bus.conf"));
        QFile file(config);
        if (!file.open(QIODevice::WriteOnly))
            return;
        file.write("<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\"\n"
                   " \"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
                   "<busconfig>\n  <type>session</type>\n  <listen>unix:tmpdir=/tmp</listen>\n"
                   "  <auth>EXTERNAL</auth>\n  <policy context=\"default\">\n"
                   "    <allow send_destination=\"*\" eavesdrop=\"true\"/>\n    <allow eavesdrop=\"true\"/>\n"
                   "    <allow own=\"*\"/>\n  </policy>\n");
        // The path goes into XML, where a bare ampersand or angle bracket in a folder name would
        // spoil the file.
        if (!serviceFolder.isEmpty())
            file.write("  <servicedir>" + serviceFolder.toHtmlEscaped().toUtf8() + "</servicedir>\n");
        file.write("</busconfig>\n");
        // Closing flushes the text to disk before the daemon starts and reads it.
        file.close();
        arguments = {QStringLiteral("--config-file=") + config, QStringLiteral("--nofork"),
                     QStringLiteral("--print-address=1")};
    }
    m_daemon.setArguments(arguments);
    m_daemon.start();
    if (!m_daemon.waitForStarted(5000))
        return;
    QElapsedTimer guard;
    guard.start();
    // The daemon writes its address as a line on standard output. Waiting in steps of 100 ms, up
    // to 5 s in all, ends with an empty address if no line came.
    while (!m_daemon.canReadLine() && guard.elapsed() < 5000)
        m_daemon.waitForReadyRead(100);
    m_address = QString::fromUtf8(m_daemon.readLine()).trimmed();
    if (m_address.isEmpty())
        return;
    // Qt finds connections by name within the process, so a unique name keeps two buses from
    // sharing one.
    m_connectionName = QStringLiteral("lumrik-test-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
    m_connection = QDBusConnection::connectToBus(m_address, m_connectionName);
}

// Order matters: GLib lets go while the daemon still runs, then the mocks end, then this
// connection closes, and the daemon goes last.
PrivateBus::~PrivateBus()
{
    // A test that pointed the session bus at this one (libsecret's tests) may have left GLib connected to it.
    if (!m_address.isEmpty() && qgetenv("DBUS_SESSION_BUS_ADDRESS") == m_address.toUtf8())
        releaseGlibSessionBus();
    for (auto& mock : m_mocks) {
        mock->terminate();
        if (!mock->waitForFinished(3000))
            mock->kill();
    }
    if (!m_connectionName.isEmpty())
        QDBusConnection::disconnectFromBus(m_connectionName);
    m_daemon.terminate();
    if (!m_daemon.waitForFinished(3000))
        m_daemon.kill();
}

bool PrivateBus::startMock(const QStringList& arguments, const QString& name)
{
    if (!isReady())
        return false;
    auto mock = std::make_unique<QProcess>();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The mock finds its bus through this variable, so it joins this daemon whatever the test
    // process's own environment says.
    environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), m_address);
    environment.remove(QStringLiteral("DBUS_SYSTEM_BUS_ADDRESS"));
    mock->setProcessEnvironment(environment);
    mock->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    mock->start(QStringLiteral("/usr/bin/python3"),
                QStringList{QStringLiteral("-m"), QStringLiteral("dbusmock"), QStringLiteral("--session")} +
                    arguments);
    if (!mock->waitForStarted(5000))
        return false;
    // Stored before the wait below, so the destructor also stops a mock that never claims its
    // name.
    m_mocks.push_back(std::move(mock));
    QElapsedTimer guard;
    guard.start();
    // A started process does not own its name yet, so the bus is asked every 50 ms for up to 10 s.
    while (guard.elapsed() < 10000) {
        if (m_connection.interface()->isServiceRegistered(name))
            return true;
        QThread::msleep(50);
    }
    return false;
}

int PrivateBus::arrayLength(const QDBusMessage& reply)
{
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return -1;
    const auto argument = qvariant_cast<QDBusArgument>(reply.arguments().constFirst());
    int count = 0;
    argument.beginArray();
    while (!argument.atEnd()) {
        // The value is read only to move past the element: three entries give 3, an empty array 0.
        QVariant entry;
        argument >> entry;
        ++count;
    }
    argument.endArray();
    return count;
}

} // namespace lumrik::test
