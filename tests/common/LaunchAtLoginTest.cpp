/*
 * Runs the launch-at-login switch against real autostart files in temporary folders. The fixture
 * points the XDG variables at those folders, so a model's request ends as a desktop file that the
 * tests read back as text. Switching on writes the user's file. Switching off removes it, or
 * leaves a hidden one where a system entry would otherwise still start the program. The remaining
 * tests cover refused requests, which programs count as installed, and how entry text is escaped
 * and read.
 */
#include "common/LaunchAtLogin.h"
#include "platform/AutostartEntry.h"
#include "platform/JsonFile.h"

#include "support/QtPrinters.h"
#include "support/ScopedEnvironment.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace lumrik;

namespace {

// A private XDG config home and system config folder, as a desktop would read them at login.
class AutostartFolders : public ::testing::Test {
protected:
    QString userFile() const
    {
        return m_home.filePath(QStringLiteral("autostart/com.quorvanta.app.desktop"));
    }
    // A file that is missing or can't be read gives an empty array, so a `contains` check on it
    // fails as an ordinary expectation.
    QByteArray userText() const
    {
        return readFileBytes(userFile()).hasValue() ? *readFileBytes(userFile()) : QByteArray();
    }
    void writeSystemEntry(const QByteArray& text)
    {
        // The system folder starts out empty, so this write also has to bring the autostart folder
        // into being. A failed assertion here leaves only this helper: the calling test is marked
        // as failed but runs on.
        ASSERT_TRUE(writeFileAtomically(
            m_system.filePath(QStringLiteral("autostart/com.quorvanta.app.desktop")), text));
    }

    // Order matters from here down: members are built in the order they are declared, and the two
    // environment overrides read the paths of the folders above them. They are also destroyed
    // before those folders.
    QTemporaryDir m_home;
    QTemporaryDir m_system;
    test::ScopedEnvironment m_configHome{"XDG_CONFIG_HOME", m_home.path().toUtf8()};
    test::ScopedEnvironment m_configDirs{"XDG_CONFIG_DIRS", m_system.path().toUtf8()};
    // The space and the dollar sign in the path are there to make the Exec line need quoting and
    // escaping.
    AutostartEntry entry{LaunchAtLogin::desktopId(), QStringLiteral("/opt/Lumrik $dev/bin/lumrik")};
};

} // namespace

TEST_F(AutostartFolders, FileAppearsAndDisappearsWithTheSwitch)
{
    LaunchAtLogin model(entry, true);
    EXPECT_EQ(model.status(), LaunchAtLogin::Status::notRegistered);
    int changes = 0;
    // The observer is given nothing but this callback, so the read of the status is its only link
    // to the model. Without it the count would not follow the switch.
    Observer observer([&] {
        (void)model.status();
        ++changes;
    });

    model.setEnabled(true);
    EXPECT_TRUE(QFile::exists(userFile()));
    const QByteArray text = userText();
    EXPECT_TRUE(text.startsWith("[Desktop Entry]\n"));
    // The path is wrapped in quotes and its dollar sign gets a backslash. The doubled backslash in
    // this literal is a single one in the file.
    EXPECT_TRUE(text.contains("Exec=\"/opt/Lumrik \\$dev/bin/lumrik\"\n")) << text.toStdString();
    EXPECT_TRUE(text.contains("Hidden=false\n"));
    EXPECT_EQ(model.status(), LaunchAtLogin::Status::enabled);
    EXPECT_TRUE(model.isOn());
    // One run when the observer is made, which ties it to the status, and one for the change from
    // notRegistered to enabled.
    EXPECT_EQ(changes, 2);

    model.setEnabled(true);
    EXPECT_EQ(changes, 2) << "no request while already on";

    model.setEnabled(false);
    // With no system entry to override, off means no file at all, not a file marked hidden.
    EXPECT_FALSE(QFile::exists(userFile()));
    EXPECT_EQ(model.status(), LaunchAtLogin::Status::notRegistered);
    EXPECT_EQ(model.subtitle(), LaunchAtLogin::subtitleNormal());
}

TEST_F(AutostartFolders, ASystemEntryIsHiddenByTheUsersOwn)
{
    writeSystemEntry(AutostartEntry::entryText(QStringLiteral("/usr/bin/lumrik"), false));
    LaunchAtLogin model(entry, true);
    // The user has no file yet: the system entry alone is enough to count as enabled.
    EXPECT_EQ(model.status(), LaunchAtLogin::Status::enabled);

    model.setEnabled(false);
    // Removing the user's file would let the system entry start the program again, so off has to
    // be written down as a hidden entry of the same file name.
    EXPECT_TRUE(userText().contains("Hidden=true\n"));
    EXPECT_FALSE(entry.isEnabled());
    EXPECT_FALSE(model.isOn());

    model.setEnabled(true);
    EXPECT_TRUE(userText().contains("Hidden=false\n"));
    EXPECT_TRUE(model.isOn());
}

TEST_F(AutostartFolders, ARefusedRequestExplainsAndSnapsBack)
{
    // A file where the autostart folder should be: nothing can be written there.
    ASSERT_TRUE(writeFileAtomically(m_home.filePath(QStringLiteral("autostart")), "not a folder"));
    LaunchAtLogin model(entry, true);
    model.setEnabled(true);
    EXPECT_FALSE(model.isOn());
    ASSERT_TRUE(model.errorMessage().has_value());
    EXPECT_TRUE(model.errorMessage()->contains(LaunchAtLogin::paneName()));
    // While an error is held it takes the place of the normal subtitle.
    EXPECT_EQ(model.subtitle(), *model.errorMessage());

    // With the obstacle gone the same model can succeed, so a refusal is not remembered as a
    // lasting state.
    ASSERT_TRUE(QFile::remove(m_home.filePath(QStringLiteral("autostart"))));
    model.setEnabled(true);
    EXPECT_TRUE(model.isOn());
    EXPECT_EQ(model.errorMessage(), std::nullopt) << "the next request clears the message";
}

TEST_F(AutostartFolders, UnavailableCopiesMakeNoRequest)
{
    // The second argument says whether this copy may register itself. With false, the request ends
    // before a file is written.
    LaunchAtLogin model(entry, false);
    model.setEnabled(true);
    EXPECT_FALSE(QFile::exists(userFile()));
    EXPECT_EQ(model.status(), LaunchAtLogin::Status::notRegistered);

    // An install prefix (usr: bin/lumrik beside share/applications/<id>.desktop), a bare "bin" folder
    // without the entry (a build folder or a copied program), and a program outside any "bin".
    QTemporaryDir dir;
    const QDir root(dir.path());
    for (const QString& folder : {QStringLiteral("usr/bin"), QStringLiteral("usr/share/applications"),
                                  QStringLiteral("build/bin"), QStringLiteral("build/share/applications/x")})
        ASSERT_TRUE(root.mkpath(folder));
    const QString entryName = LaunchAtLogin::desktopId() + QStringLiteral(".desktop");
    for (const QString& name :
         {QStringLiteral("usr/bin/lumrik"), QStringLiteral("build/bin/lumrik"), QStringLiteral("lumrik"),
          QStringLiteral("usr/share/applications/") + entryName}) {
        QFile file(root.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // The three programs get the same permissions, so the different answers below come from
        // where they lie and not from whether they can be run.
        file.setPermissions(QFile::ReadOwner | QFile::ExeOwner);
    }
    // A folder of the entry's name is not an entry.
    ASSERT_TRUE(root.mkpath(QStringLiteral("build/share/applications/") + entryName));
    EXPECT_TRUE(LaunchAtLogin::isInstalledExecutable(root.filePath(QStringLiteral("usr/bin/lumrik"))));
    // The same program reached through a ".." step must be recognised too.
    EXPECT_TRUE(LaunchAtLogin::isInstalledExecutable(root.filePath(QStringLiteral("usr/bin/../bin/lumrik"))));
    EXPECT_FALSE(LaunchAtLogin::isInstalledExecutable(root.filePath(QStringLiteral("build/bin/lumrik"))));
    EXPECT_FALSE(LaunchAtLogin::isInstalledExecutable(root.filePath(QStringLiteral("lumrik"))));
    // The desktop entry is in place here but the program is not: both are needed.
    EXPECT_FALSE(LaunchAtLogin::isInstalledExecutable(root.filePath(QStringLiteral("usr/bin/missing"))));
    EXPECT_FALSE(LaunchAtLogin::isInstalledExecutable(QString()));
}

TEST(AutostartEntry, HiddenEntries)
{
    // Spaces around the equals sign are accepted.
    EXPECT_TRUE(AutostartEntry::isHiddenEntry("[Desktop Entry]\nName=x\nHidden = true\n"));
    EXPECT_TRUE(AutostartEntry::isHiddenEntry("[Desktop Entry]\nX-GNOME-Autostart-enabled=false\n"));
    EXPECT_FALSE(AutostartEntry::isHiddenEntry("[Desktop Entry]\nHidden=false\n"));
    EXPECT_FALSE(AutostartEntry::isHiddenEntry("[Desktop Action x]\nHidden=true\n"))
        << "other groups don't count";
    EXPECT_FALSE(AutostartEntry::isHiddenEntry(QByteArray()));
    // In Exec a percent sign begins a field code, so a literal one is doubled, and inner quotes
    // get a backslash: 100% becomes 100%%. TryExec, checked next, is a plain path: its percent
    // sign stays single, it has no quotes, and only the backslash is doubled.
    EXPECT_TRUE(AutostartEntry::entryText(QStringLiteral("/a/100%/\"b\""), false)
                    .contains("Exec=\"/a/100%%/\\\"b\\\"\"\n"));
    EXPECT_TRUE(
        AutostartEntry::entryText(QStringLiteral("/a/100%/\\b"), false).contains("TryExec=/a/100%/\\\\b\n"))
        << "a removed program's entry is skipped at login";
}
