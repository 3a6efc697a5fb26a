#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QTemporaryDir>

namespace lumrik::test {

// A sway of the test's own on the headless backend, without XWayland, in a private runtime folder; the
// test process's WAYLAND_DISPLAY and XDG_RUNTIME_DIR name it while it runs. sway refuses to run as root:
// under root it runs as nobody.
class HeadlessSway {
public:
    // What is missing to run one ("" when sway, wl-copy and wl-paste are installed).
    static QString missingTools();

    HeadlessSway();
    ~HeadlessSway();
    HeadlessSway(const HeadlessSway&) = delete;
    HeadlessSway& operator=(const HeadlessSway&) = delete;

    bool isRunning() const { return !m_display.isEmpty(); }
    // The environment of a Wayland program on it.
    QProcessEnvironment environment() const;
    QString log();
    void stop();

private:
    QTemporaryDir m_dir{QStringLiteral("/tmp/lumrik-sway-XXXXXX")};
    QProcess m_sway;
    QString m_runtime;
    QString m_display;
    QByteArray m_oldDisplay;
    QByteArray m_oldRuntime;
};

} // namespace lumrik::test
