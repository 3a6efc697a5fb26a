/*
 * Starts a sway process with its own configuration and runtime folder, then points this process's
 * Wayland variables at the socket it opens. The constructor reports failure only by leaving
 * m_display empty, which isRunning() reads and stop() uses to tell whether there are variables to
 * put back. Because those variables belong to the whole process, instances that overlap would have
 * to end in reverse order of their start.
 */
#include "HeadlessSway.h"

#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <sys/stat.h>
#include <unistd.h>

namespace lumrik::test {

namespace {

// The same number stands in the setpriv arguments below: the owner of the runtime folder and the
// user sway runs as must agree.
constexpr uid_t kNobody = 65534;

} // namespace

QString HeadlessSway::missingTools()
{
    QStringList missing;
    for (const char* tool : {"sway", "wl-copy", "wl-paste"})
        if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty())
            missing << QString::fromLatin1(tool);
    if (::geteuid() == 0 && QStandardPaths::findExecutable(QStringLiteral("setpriv")).isEmpty())
        missing << QStringLiteral("setpriv");
    return missing.isEmpty() ? QString()
                             : QStringLiteral("not installed: ") + missing.join(QStringLiteral(", "));
}

HeadlessSway::HeadlessSway()
{
    // Each early return leaves m_display empty and the process's variables untouched.
    if (!m_dir.isValid())
        return;
    const bool root = ::geteuid() == 0;
    m_runtime = m_dir.filePath(QStringLiteral("runtime"));
    // QTemporaryDir makes a folder only its owner can enter, so the outer one is opened up for
    // sway to reach its configuration when it runs as another user. The runtime folder stays
    // closed to others.
    QDir().mkpath(m_runtime);
    ::chmod(QFile::encodeName(m_dir.path()).constData(), 0755);
    ::chmod(QFile::encodeName(m_runtime).constData(), 0700);
    if (root && ::chown(QFile::encodeName(m_runtime).constData(), kNobody, kNobody) != 0)
        return;
    const QString config = m_dir.filePath(QStringLiteral("sway.conf"));
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly))
        return;
    file.write("xwayland disable\n");
    file.close();
    ::chmod(QFile::encodeName(config).constData(), 0644);

    // Built from nothing, so a WAYLAND_DISPLAY or DISPLAY of the desktop the tests run on does not
    // reach sway.
    QProcessEnvironment env;
    env.insert(QStringLiteral("PATH"), qEnvironmentVariable("PATH"));
    env.insert(QStringLiteral("HOME"), m_dir.path());
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_runtime);
    env.insert(QStringLiteral("WLR_BACKENDS"), QStringLiteral("headless"));
    env.insert(QStringLiteral("WLR_LIBINPUT_NO_DEVICES"), QStringLiteral("1"));
    env.insert(QStringLiteral("WLR_RENDERER"), QStringLiteral("pixman"));
    m_sway.setProcessEnvironment(env);
    m_sway.setProcessChannelMode(QProcess::MergedChannels);
    QStringList arguments{QStringLiteral("sway"), QStringLiteral("-c"), config};
    if (root)
        arguments = QStringList{QStringLiteral("--reuid=65534"), QStringLiteral("--regid=65534"),
                                QStringLiteral("--clear-groups")} +
                    arguments;
    // Under root the program is setpriv and "sway" stays as its argument; otherwise sway is the
    // program itself and mid(1) drops the name.
    m_sway.start(root ? QStringLiteral("setpriv") : QStringLiteral("sway"),
                 root ? arguments : arguments.mid(1));
    if (!m_sway.waitForStarted())
        return;
    QString display;
    waitUntil([&] {
        // Sockets are listed only with QDir::System. Next to a socket such as wayland-1 lies
        // wayland-1.lock, which is passed over. The wait also ends when sway exits, leaving the
        // name empty.
        const QStringList sockets =
            QDir(m_runtime).entryList({QStringLiteral("wayland-*")}, QDir::System | QDir::Files);
        for (const QString& name : sockets)
            if (!name.endsWith(QStringLiteral(".lock")))
                display = name;
        return !display.isEmpty() || m_sway.state() == QProcess::NotRunning;
    });
    if (display.isEmpty())
        return;
    m_display = display;
    m_oldDisplay = qgetenv("WAYLAND_DISPLAY");
    m_oldRuntime = qgetenv("XDG_RUNTIME_DIR");
    qputenv("WAYLAND_DISPLAY", m_display.toUtf8());
    qputenv("XDG_RUNTIME_DIR", m_runtime.toUtf8());
}

HeadlessSway::~HeadlessSway()
{
    stop();
}

QProcessEnvironment HeadlessSway::environment() const
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // wl-copy guesses a garbled type for a copy on a KDE desktop.
    env.remove(QStringLiteral("XDG_CURRENT_DESKTOP"));
    env.insert(QStringLiteral("WAYLAND_DISPLAY"), m_display);
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_runtime);
    return env;
}

QString HeadlessSway::log()
{
    return QString::fromLocal8Bit(m_sway.readAll());
}

// May be called again, as the destructor does after a test's own call: a finished process is not
// waited for, and the cleared m_display keeps the variables from being restored twice.
void HeadlessSway::stop()
{
    if (m_sway.state() != QProcess::NotRunning) {
        m_sway.terminate();
        // Ten seconds to end by itself, then it is killed and given five more.
        if (!m_sway.waitForFinished(10000)) {
            m_sway.kill();
            m_sway.waitForFinished(5000);
        }
    }
    if (!m_display.isEmpty()) {
        qputenv("WAYLAND_DISPLAY", m_oldDisplay);
        qputenv("XDG_RUNTIME_DIR", m_oldRuntime);
        // An empty saved value also stands for a variable that was not set, so it is removed.
        if (m_oldDisplay.isEmpty())
            qunsetenv("WAYLAND_DISPLAY");
        m_display.clear();
    }
}

} // namespace lumrik::test
