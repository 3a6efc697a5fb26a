#include "platform/DesktopEntries.h"

#include "support/ScopedEnvironment.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace lumrik;

namespace {

void write(const QString& path, const QByteArray& text)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text);
}

} // namespace

// The default program of a file type: the user's mimeapps.list first, an entry that is not installed skipped,
// then the system's lists, then the applications' cache; started from its Exec line without a shell.
TEST(DesktopEntries, DefaultsFollowTheListsAndOnlyInstalledEntriesStart)
{
    QTemporaryDir root;
    const QString home = root.filePath(QStringLiteral("home")), system = root.filePath(QStringLiteral("system")),
                  config = root.filePath(QStringLiteral("config"));
    test::ScopedEnvironment data("XDG_DATA_HOME", home.toUtf8());
    test::ScopedEnvironment dataDirs("XDG_DATA_DIRS", system.toUtf8());
    test::ScopedEnvironment configHome("XDG_CONFIG_HOME", config.toUtf8());
    test::ScopedEnvironment configDirs("XDG_CONFIG_DIRS", root.filePath(QStringLiteral("none")).toUtf8());
    const QString started = root.filePath(QStringLiteral("started"));
    write(system + QStringLiteral("/applications/org.example.Agenda.desktop"),
          "[Desktop Entry]\nName=Agenda\nExec=touch \"" + started.toUtf8() + "\" %U\n[Desktop Action New]\nExec=false\n");
    write(system + QStringLiteral("/applications/org.example.Other.desktop"), "[Desktop Entry]\nName=Other\n");
    write(system + QStringLiteral("/applications/mimeinfo.cache"),
          "[MIME Cache]\ntext/calendar=org.example.Other.desktop;org.example.Agenda.desktop;\n");

    EXPECT_EQ(DesktopEntries::defaultFor(QStringLiteral("text/calendar")), QStringLiteral("org.example.Other.desktop"))
        << "the cache's first installed entry";
    write(config + QStringLiteral("/mimeapps.list"),
          "[Added Associations]\ntext/calendar=org.example.Other.desktop;\n[Default Applications]\n"
          "text/calendar=gone.desktop;org.example.Agenda.desktop;\n");
    EXPECT_EQ(DesktopEntries::defaultFor(QStringLiteral("text/calendar")), QStringLiteral("org.example.Agenda.desktop"));
    EXPECT_FALSE(DesktopEntries::defaultFor(QStringLiteral("text/x-none")));

    EXPECT_EQ(DesktopEntries::execArguments(DesktopEntries::locate(QStringLiteral("org.example.Agenda"))),
              (QStringList{QStringLiteral("touch"), started}))
        << "field codes left out";
    for (const char* refused : {"../system/applications/org.example.Agenda", "/bin/sh", ".hidden", ""})
        EXPECT_TRUE(DesktopEntries::locate(QString::fromUtf8(refused)).isEmpty()) << refused;
    EXPECT_FALSE(DesktopEntries::launch(QStringLiteral("org.example.Other"))) << "no Exec line";
    EXPECT_FALSE(DesktopEntries::launch(QStringLiteral("gone")));
    ASSERT_TRUE(DesktopEntries::launch(QStringLiteral("org.example.Agenda.desktop")));
    EXPECT_TRUE(test::waitUntil([&] { return QFile::exists(started); }));
}
