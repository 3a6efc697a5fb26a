/*
 * Runs the desktop entry lookup against throwaway folders, with the XDG variables pointed at them
 * so that the entries of the machine running the tests do not decide the outcome. One test grows
 * the lists step by step and asks for the default program after each step, then starts an entry
 * and waits for the file its command creates. The other sets up a small icon theme and several
 * entries, and checks the size and colour of the images that come back. Both build their files
 * through the same helper, and the icon test also changes QIcon's process-wide theme settings.
 */
#include "platform/DesktopEntries.h"

#include "support/ScopedEnvironment.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QTemporaryDir>

using namespace lumrik;

namespace {

// Creates missing parent folders and replaces an existing file. The file is closed when the helper
// returns, so its text is on disk before the next lookup. A failed ASSERT leaves this helper only,
// not the calling test.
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
    const QString home = root.filePath(QStringLiteral("home")),
                  system = root.filePath(QStringLiteral("system")),
                  config = root.filePath(QStringLiteral("config"));
    test::ScopedEnvironment data("XDG_DATA_HOME", home.toUtf8());
    test::ScopedEnvironment dataDirs("XDG_DATA_DIRS", system.toUtf8());
    test::ScopedEnvironment configHome("XDG_CONFIG_HOME", config.toUtf8());
    test::ScopedEnvironment configDirs("XDG_CONFIG_DIRS", root.filePath(QStringLiteral("none")).toUtf8());
    const QString started = root.filePath(QStringLiteral("started"));
    // The second group has an Exec line of its own, which must not replace the one of the main
    // group.
    write(system + QStringLiteral("/applications/org.example.Agenda.desktop"),
          "[Desktop Entry]\nName=Agenda\nExec=touch \"" + started.toUtf8() +
              "\" %U\n[Desktop Action New]\nExec=false\n");
    // Without an Exec line this entry still counts as installed for a default, though it cannot be
    // started.
    write(system + QStringLiteral("/applications/org.example.Other.desktop"),
          "[Desktop Entry]\nName=Other\n");
    write(system + QStringLiteral("/applications/mimeinfo.cache"),
          "[MIME Cache]\ntext/calendar=org.example.Other.desktop;org.example.Agenda.desktop;\n");

    // No mimeapps.list exists yet, so the answer can come from the cache alone.
    EXPECT_EQ(DesktopEntries::defaultFor(QStringLiteral("text/calendar")),
              QStringLiteral("org.example.Other.desktop"))
        << "the cache's first installed entry";
    // Other stands first in the file, but as an added association, which must not win over a
    // default. The lookup after this one has to see the new file, so the earlier answer may not be
    // kept.
    write(config + QStringLiteral("/mimeapps.list"),
          "[Added Associations]\ntext/calendar=org.example.Other.desktop;\n[Default Applications]\n"
          "text/calendar=gone.desktop;org.example.Agenda.desktop;\n");
    EXPECT_EQ(DesktopEntries::defaultFor(QStringLiteral("text/calendar")),
              QStringLiteral("org.example.Agenda.desktop"));
    EXPECT_FALSE(DesktopEntries::defaultFor(QStringLiteral("text/x-none")));

    // The Exec line `touch "<root>/started" %U` becomes two arguments: the quotes go and %U yields
    // none.
    EXPECT_EQ(DesktopEntries::execArguments(DesktopEntries::locate(QStringLiteral("org.example.Agenda"))),
              (QStringList{QStringLiteral("touch"), started}))
        << "field codes left out";
    // An id is a plain name: one that holds a path or begins with a dot locates nothing.
    for (const char* refused : {"../system/applications/org.example.Agenda", "/bin/sh", ".hidden", ""})
        EXPECT_TRUE(DesktopEntries::locate(QString::fromUtf8(refused)).isEmpty()) << refused;
    EXPECT_FALSE(DesktopEntries::launch(QStringLiteral("org.example.Other"))) << "no Exec line";
    EXPECT_FALSE(DesktopEntries::launch(QStringLiteral("gone")));
    ASSERT_TRUE(DesktopEntries::launch(QStringLiteral("org.example.Agenda.desktop")));
    // The program runs as a separate process, so its file may appear some time after launch has
    // returned.
    EXPECT_TRUE(test::waitUntil([&] { return QFile::exists(started); }));
}

// An entry's icon: a name looked up in the icon theme, or a file of its own when small enough; none for an
// entry without one, a missing entry or an icon that is nowhere.
TEST(DesktopEntries, IconsComeFromTheThemeOrTheEntrysOwnFile)
{
    QTemporaryDir root;
    const QString home = root.filePath(QStringLiteral("home"));
    test::ScopedEnvironment data("XDG_DATA_HOME", home.toUtf8());
    test::ScopedEnvironment dataDirs("XDG_DATA_DIRS", root.filePath(QStringLiteral("none")).toUtf8());
    // The theme's paths and name belong to the whole process, so they are kept here and put back
    // at the end for later tests.
    const QStringList searchPaths = QIcon::themeSearchPaths();
    const QString themeName = QIcon::themeName();
    const QString icons = root.filePath(QStringLiteral("icons"));
    write(icons + QStringLiteral("/hicolor/index.theme"),
          "[Icon Theme]\nName=hicolor\nDirectories=48x48/apps\n[48x48/apps]\nSize=48\nType=Fixed\n");
    QImage red(48, 48, QImage::Format_ARGB32);
    red.fill(Qt::red);
    // QImage::save does not create folders, so this one has to exist first.
    QDir().mkpath(icons + QStringLiteral("/hicolor/48x48/apps"));
    ASSERT_TRUE(red.save(icons + QStringLiteral("/hicolor/48x48/apps/org.example.Themed.png")));
    QIcon::setThemeSearchPaths({icons});
    QIcon::setThemeName(QStringLiteral("hicolor"));

    QImage blue(200, 100, QImage::Format_ARGB32);
    blue.fill(Qt::blue);
    const QString own = root.filePath(QStringLiteral("own.png"));
    ASSERT_TRUE(blue.save(own));
    const QString huge = root.filePath(QStringLiteral("huge.png"));
    write(huge, QByteArray(5 * 1024 * 1024, 'x'));
    const QString apps = home + QStringLiteral("/applications/");
    write(apps + QStringLiteral("org.example.Themed.desktop"),
          "[Desktop Entry]\nName=T\nIcon=org.example.Themed\n");
    write(apps + QStringLiteral("org.example.Own.desktop"),
          "[Desktop Entry]\nName=O\nIcon=" + own.toUtf8() + "\n");
    write(apps + QStringLiteral("org.example.Huge.desktop"), "[Desktop Entry]\nIcon=" + huge.toUtf8() + "\n");
    write(apps + QStringLiteral("org.example.Lost.desktop"), "[Desktop Entry]\nIcon=org.example.Nowhere\n");
    // The icon belongs to an action's group and must not be taken for the entry's own.
    write(apps + QStringLiteral("org.example.None.desktop"),
          "[Desktop Entry]\nName=N\n[Desktop Action New]\nIcon=org.example.Themed\n");

    EXPECT_EQ(DesktopEntries::iconName(QStringLiteral("org.example.Themed")),
              QStringLiteral("org.example.Themed"));
    const QImage themed = DesktopEntries::icon(QStringLiteral("org.example.Themed"), 32);
    ASSERT_FALSE(themed.isNull());
    EXPECT_EQ(themed.size(), QSize(32, 32));
    EXPECT_EQ(themed.pixelColor(16, 16), QColor(Qt::red));
    const QImage file = DesktopEntries::icon(QStringLiteral("org.example.Own"), 32);
    // The 200x100 picture fits a 32 pixel square at 32 wide and 100 * 32 / 200 = 16 high, so its
    // centre is (16, 8).
    EXPECT_EQ(file.size(), QSize(32, 16)) << "decoded to the size asked for, its shape kept";
    EXPECT_EQ(file.pixelColor(16, 8), QColor(Qt::blue));
    for (const char* none : {"org.example.Huge", "org.example.Lost", "org.example.None", "org.example.Gone"})
        EXPECT_TRUE(DesktopEntries::icon(QString::fromLatin1(none), 32).isNull()) << none;

    QIcon::setThemeSearchPaths(searchPaths);
    QIcon::setThemeName(themeName);
}
