/*
 * Checks which files count as programs or launchers, and that showing a file goes through the file
 * manager's D-Bus interface. The first test writes small files whose name, mode or contents give
 * them away. The second starts a fake file manager as a separate process on a private bus; it logs
 * the calls it gets to a text file, which the test reads back.
 */
#include "platform/DesktopFiles.h"

#include "support/PrivateBus.h"
#include "support/TestSupport.h"

#include <QDBusConnectionInterface>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace lumrik;

namespace {
// Without permissions given, the file keeps the mode it was created with. Otherwise they replace
// the whole mode once the file is closed.
void writeFile(const QString& path, const QByteArray& bytes, QFile::Permissions permissions = {})
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    file.close();
    if (permissions)
        file.setPermissions(permissions);
}
} // namespace

TEST(DesktopFilesTest, ProgramsAndLaunchersAreNeverOpened)
{
    QTemporaryDir dir;
    const auto path = [&](const char* name) { return dir.filePath(QString::fromLatin1(name)); };
    // No execute bit, so that app.desktop, Tool.AppImage, setup.exe and binary.dat have to be
    // recognised by name or contents.
    const QFile::Permissions plain = QFile::ReadOwner | QFile::WriteOwner;
    writeFile(path("report.pdf"), "%PDF-1.4", plain);
    writeFile(path("notes.txt"), "hello", plain);
    writeFile(path("app.desktop"), "[Desktop Entry]\nExec=evil\n", plain);
    writeFile(path("Tool.AppImage"), "x", plain);
    writeFile(path("setup.exe"), "MZ", plain);
    writeFile(path("run-me"), "#!/bin/sh\necho hi\n", plain | QFile::ExeOwner);
    // The literal is split because E is a hex digit and would be read as part of the \x7f escape.
    // The length is 1 + 3 + 2 = 6 bytes.
    writeFile(path("binary.dat"),
              QByteArray("\x7f"
                         "ELF\x02\x01",
                         6),
              plain);
    EXPECT_FALSE(DesktopFiles::isLaunchable(path("report.pdf")));
    EXPECT_FALSE(DesktopFiles::isLaunchable(path("notes.txt")));
    // A file that does not exist counts as launchable too: what cannot be looked at is not opened.
    for (const char* name : {"app.desktop", "Tool.AppImage", "setup.exe", "run-me", "binary.dat", "missing"})
        EXPECT_TRUE(DesktopFiles::isLaunchable(path(name))) << name;
}

TEST(DesktopFilesTest, RevealAsksTheFileManagerWithTheFilesURIs)
{
    test::PrivateBus bus;
    ASSERT_TRUE(bus.isReady());
    QTemporaryDir dir;
    const QString calls = dir.filePath(QStringLiteral("calls.txt"));
    QProcess fake;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Without this the fake would join the bus of the user's session and answer for the real file
    // manager.
    environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), bus.address());
    fake.setProcessEnvironment(environment);
    fake.start(QStringLiteral(LUMRIK_TEST_SOURCE_DIR "/e2e/fake_filemanager.py"), {calls});
    // The fake has to own its name before the first call, and an interpreter can take a while to
    // start.
    ASSERT_TRUE(test::waitUntil(
        [&] {
            return bus.connection().interface()->isServiceRegistered(
                QStringLiteral("org.freedesktop.FileManager1"));
        },
        20000));

    // The blank and the # must arrive encoded, as a%20b%231.bin; a bare # would begin the URI's
    // fragment.
    const QString name = dir.filePath(QStringLiteral("a b#1.bin"));
    writeFile(name, "x", QFile::ReadOwner | QFile::WriteOwner);
    DesktopFiles::reveal({QUrl::fromLocalFile(name)}, bus.connection());
    // A launcher is shown the same way rather than opened.
    const QString launcher = dir.filePath(QStringLiteral("start.desktop"));
    writeFile(launcher, "[Desktop Entry]\n", QFile::ReadOwner | QFile::WriteOwner);
    DesktopFiles::open(QUrl::fromLocalFile(launcher), bus.connection());
    // Another process writes the file, so it is read anew at each look. The empty piece after the
    // last newline is dropped, which makes the count one per call.
    const auto lines = [&] {
        QFile file(calls);
        file.open(QIODevice::ReadOnly);
        return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    };
    ASSERT_TRUE(test::waitUntil([&] { return lines().size() == 2; }, 20000));
    EXPECT_EQ(lines().at(0),
              QStringLiteral("ShowItems ") + QString::fromUtf8(QUrl::fromLocalFile(name).toEncoded()));
    EXPECT_EQ(lines().at(1),
              QStringLiteral("ShowItems ") + QString::fromUtf8(QUrl::fromLocalFile(launcher).toEncoded()));
    fake.kill();
    fake.waitForFinished();
}
