#pragma once

#include <QDBusConnection>
#include <QDBusMessage>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>
#include <vector>

namespace lumrik::test {

// A D-Bus daemon of the test's own, with python-dbusmock services on it, so tests that claim well-known
// names never meet each other on a shared bus.
class PrivateBus {
public:
    // Installed: the bus starts the machine's installed services on first call, as a session bus does;
    // None: it starts none, so a name nobody owns stays unanswered (a desktop portal that is not there),
    // but for the services described in serviceFolder's .service files when one is given.
    enum class Activation { Installed, None };
    explicit PrivateBus(Activation activation = Activation::Installed, const QString& serviceFolder = {});
    ~PrivateBus();
    PrivateBus(const PrivateBus&) = delete;
    PrivateBus& operator=(const PrivateBus&) = delete;

    bool isReady() const { return m_connection.isConnected(); }
    QString address() const { return m_address; }
    QDBusConnection connection() const { return m_connection; }

    // How many elements the array in a reply's first argument holds (a mock's GetMethodCalls, logind's
    // ListInhibitors); -1 for an error or no array.
    static int arrayLength(const QDBusMessage& reply);

    // Starts python-dbusmock with the arguments (e.g. {"-t", "logind"}) and waits until it owns name.
    bool startMock(const QStringList& arguments, const QString& name);

private:
    QProcess m_daemon;
    QTemporaryDir m_configFolder;
    QString m_address;
    QString m_connectionName;
    QDBusConnection m_connection{QString()};
    std::vector<std::unique_ptr<QProcess>> m_mocks;
};

} // namespace lumrik::test
