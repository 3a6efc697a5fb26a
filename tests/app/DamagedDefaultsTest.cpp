#include "notch/SettingsFileNotice.h"
#include "platform/JsonFile.h"
#include "platform/Log.h"
#include "platform/UserDefaults.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <algorithm>
#include <functional>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

using namespace lumrik;

namespace {

void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

QByteArray readBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void makeSocket(const QString& path)
{
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(fd, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray native = QFile::encodeName(path);
    ASSERT_LT(native.size(), static_cast<qsizetype>(sizeof(address.sun_path)));
    std::copy(native.begin(), native.end(), address.sun_path);
    ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
    ::close(fd);
}

QStringList asideCopies(const QDir& dir)
{
    return dir.entryList({QStringLiteral("defaults.conf.unreadable-*")}, QDir::Files | QDir::Hidden,
                         QDir::Name);
}

struct DamageCase {
    const char* name;
    std::function<void(const QDir&, const QString&)> make;
    UserDefaults::FileProblem problem;
};

} // namespace

// Every damaged settings file: the program starts at once, the user's bytes survive somewhere, and the
// problem is reported (one log line naming the path, and the banner).
TEST(DamagedDefaults, StartsQuicklyKeepsTheBytesAndSaysSo)
{
    using Problem = UserDefaults::FileProblem;
    const QByteArray valid = UserDefaults::encodeFile({{QStringLiteral("kept"), 7}});
    const std::vector<DamageCase> cases = {
        {"truncated", [](const QDir&, const QString& p) { writeBytes(p, "{\n  \"notchHeight\": 3"); },
         Problem::MovedAside},
        {"garbage",
         [](const QDir&, const QString& p) { writeBytes(p, QByteArray("\x00\xff\x13garbage", 10)); },
         Problem::MovedAside},
        {"array", [](const QDir&, const QString& p) { writeBytes(p, "[1,2,3]"); }, Problem::MovedAside},
        {"fifo", [](const QDir&, const QString& p) { ASSERT_EQ(::mkfifo(QFile::encodeName(p), 0600), 0); },
         Problem::NotSaved},
        {"folder",
         [](const QDir& d, const QString&) { ASSERT_TRUE(d.mkdir(QStringLiteral("defaults.conf"))); },
         Problem::NotSaved},
        {"socket", [](const QDir&, const QString& p) { makeSocket(p); }, Problem::NotSaved},
        {"link to a pipe",
         [](const QDir& d, const QString& p) {
             ASSERT_EQ(::mkfifo(QFile::encodeName(d.filePath(QStringLiteral("pipe"))), 0600), 0);
             ASSERT_TRUE(QFile::link(d.filePath(QStringLiteral("pipe")), p));
         },
         Problem::NotSaved},
        {"link to a socket",
         [](const QDir& d, const QString& p) {
             makeSocket(d.filePath(QStringLiteral("sock")));
             ASSERT_TRUE(QFile::link(d.filePath(QStringLiteral("sock")), p));
         },
         Problem::NotSaved},
        {"link to a regular file",
         [valid](const QDir& d, const QString& p) {
             writeBytes(d.filePath(QStringLiteral("dotfiles.conf")), valid);
             ASSERT_TRUE(QFile::link(d.filePath(QStringLiteral("dotfiles.conf")), p));
         },
         Problem::None},
        {"link to a garbled file",
         [](const QDir& d, const QString& p) {
             writeBytes(d.filePath(QStringLiteral("dotfiles.conf")), "{oops");
             ASSERT_TRUE(QFile::link(d.filePath(QStringLiteral("dotfiles.conf")), p));
         },
         Problem::MovedAside},
    };
    log::installMessageHandler();
    for (const DamageCase& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir temp;
        const QDir dir(temp.path());
        const QString path = dir.filePath(QStringLiteral("defaults.conf"));
        c.make(dir, path);
        const QFileInfo before(path);
        const QByteArray original = before.isFile() ? readBytes(path) : QByteArray();

        QElapsedTimer started;
        started.start();
        {
            UserDefaults defaults(path);
            EXPECT_LT(started.elapsed(), 2000);
            EXPECT_EQ(defaults.fileProblem(), c.problem);
            defaults.set(QStringLiteral("after"), 1);
            EXPECT_EQ(defaults.integer(QStringLiteral("after")), 1) << "the store works in memory";
            EXPECT_EQ(defaults.sync(), c.problem != Problem::NotSaved);
            EXPECT_EQ(settingsFileNotice(defaults).has_value(), c.problem != Problem::None);
            if (c.problem == Problem::None) {
                EXPECT_EQ(defaults.integer(QStringLiteral("kept")), 7);
            }
            if (c.problem == Problem::MovedAside) {
                const QStringList copies = asideCopies(dir);
                ASSERT_EQ(copies.size(), 1);
                EXPECT_EQ(dir.filePath(copies.first()), defaults.movedAsidePath());
                EXPECT_EQ(readBytes(defaults.movedAsidePath()), original) << "the user's bytes are kept";
                const QStringList log = log::LogRing::shared().lines();
                EXPECT_TRUE(std::any_of(log.begin(), log.end(),
                                        [&](const QString& line) { return line.contains(copies.first()); }));
            }
        }
        const QFileInfo after(path);
        EXPECT_EQ(after.isSymLink(), before.isSymLink()) << "a link stays a link";
        if (c.problem == Problem::NotSaved) {
            EXPECT_EQ(after.isDir(), before.isDir());
            EXPECT_EQ(after.isFile(), before.isFile()) << "nothing was written in its place";
            EXPECT_TRUE(asideCopies(dir).isEmpty());
        }
        if (c.problem == Problem::None) {
            EXPECT_TRUE(UserDefaults::decodeFile(readBytes(path))->contains(QStringLiteral("after")))
                << "saved through the link";
        }
    }
}

TEST(DamagedDefaults, AReadOnlyFileIsReadButNeverWritten)
{
    if (::geteuid() == 0) {
        // Root reads and writes any file: run this test again as an unprivileged user where possible.
        const QString setpriv = QStandardPaths::findExecutable(QStringLiteral("setpriv"));
        if (setpriv.isEmpty())
            GTEST_SKIP()
                << "running as root without setpriv: cannot drop to a user bound by file permissions";
        QTemporaryDir home;
        ASSERT_EQ(::chmod(QFile::encodeName(home.path()).constData(), 0777), 0);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("HOME"), home.path());
        environment.insert(QStringLiteral("TMPDIR"), home.path());
        environment.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0"));
        QProcess child;
        child.setProcessEnvironment(environment);
        child.setProcessChannelMode(QProcess::MergedChannels);
        child.start(setpriv,
                    {QStringLiteral("--reuid=65534"), QStringLiteral("--regid=65534"),
                     QStringLiteral("--clear-groups"), QCoreApplication::applicationFilePath(),
                     QStringLiteral("--gtest_filter=DamagedDefaults.AReadOnlyFileIsReadButNeverWritten")});
        ASSERT_TRUE(child.waitForFinished(120000));
        const QByteArray output = child.readAll();
        if (child.exitCode() == 126 || child.exitCode() == 127)
            GTEST_SKIP() << "cannot run this test as user 65534: " << output.toStdString();
        EXPECT_EQ(child.exitCode(), 0) << output.toStdString();
        EXPECT_TRUE(output.contains("[  PASSED  ] 1 test")) << output.toStdString();
        return;
    }
    QTemporaryDir temp;
    const QString path = QDir(temp.path()).filePath(QStringLiteral("defaults.conf"));
    const QByteArray valid = UserDefaults::encodeFile({{QStringLiteral("kept"), 7}});
    writeBytes(path, valid);
    ASSERT_TRUE(QFile::setPermissions(path, QFileDevice::ReadOwner));
    {
        UserDefaults defaults(path);
        EXPECT_EQ(defaults.fileProblem(), UserDefaults::FileProblem::NotSaved);
        EXPECT_EQ(defaults.integer(QStringLiteral("kept")), 7);
        defaults.set(QStringLiteral("kept"), 8);
        EXPECT_FALSE(defaults.sync());
    }
    EXPECT_EQ(readBytes(path), valid);

    // Unreadable: moved aside whole, then the store starts over in a new file.
    ASSERT_TRUE(QFile::setPermissions(path, QFileDevice::WriteOwner));
    UserDefaults defaults(path);
    EXPECT_EQ(defaults.fileProblem(), UserDefaults::FileProblem::MovedAside);
    ASSERT_TRUE(QFile::setPermissions(defaults.movedAsidePath(), QFileDevice::ReadOwner));
    EXPECT_EQ(readBytes(defaults.movedAsidePath()), valid);
    EXPECT_TRUE(defaults.sync());
}

// One damaged byte anywhere in the file (a sync tool, a failing disk), and then damaged starts again and
// again: the settings as they were last read or written well come back each time, and the banner says so.
TEST(DamagedDefaults, ADamagedFileBringsBackTheLastGoodSettings)
{
    QTemporaryDir temp;
    const QString path = QDir(temp.path()).filePath(QStringLiteral("defaults.conf"));
    {
        UserDefaults defaults(path);
        defaults.set(QStringLiteral("trackedCryptoIds"), QByteArray(R"(["BTC","DOGE","ADA"])"));
        defaults.set(QStringLiteral("cryptoCurrency"), QStringLiteral("EUR"));
        defaults.set(QStringLiteral("hoverOpenDelay"), 0.5);
        defaults.set(QStringLiteral("clipboardEnabled"), true);
        defaults.set(QStringLiteral("clipboardHistorySize"), 20);
        defaults.set(QStringLiteral("quitAllKeepOpen"), QStringList{QStringLiteral("Terminal")});
        ASSERT_TRUE(defaults.sync());
    }
    const QByteArray good = readBytes(path);
    const auto stored = UserDefaults::decodeFile(good);
    ASSERT_TRUE(stored);
    const auto keepsEverything = [&](const UserDefaults& defaults) {
        for (auto it = stored->begin(); it != stored->end(); ++it)
            EXPECT_EQ(defaults.object(it.key()), it.value()) << it.key().toStdString();
    };
    for (qsizetype at = 0; at < good.size(); ++at) {
        SCOPED_TRACE("0xFF at byte " + std::to_string(at));
        QByteArray damaged = good;
        damaged[at] = '\xff';
        writeBytes(path, damaged);
        UserDefaults defaults(path);
        ASSERT_EQ(defaults.fileProblem(), UserDefaults::FileProblem::Restored);
        keepsEverything(defaults);
        EXPECT_EQ(readBytes(path), good) << "the file is whole again";
        EXPECT_EQ(readBytes(defaults.movedAsidePath()), damaged) << "the damaged bytes are kept";
    }

    // A change made since is part of the good copy; three more damaged starts bring it back each time.
    {
        UserDefaults defaults(path);
        ASSERT_EQ(defaults.fileProblem(), UserDefaults::FileProblem::None);
        defaults.set(QStringLiteral("cryptoCurrency"), QStringLiteral("GBP"));
        ASSERT_TRUE(defaults.sync());
    }
    for (int start = 0; start < 3; ++start) {
        SCOPED_TRACE("damaged start " + std::to_string(start));
        writeBytes(path, start == 0 ? QByteArray() + '\xff'
                                    : "{\"cryptoCurrency\": \"GB" + QByteArray(start, '\xff'));
        UserDefaults defaults(path);
        ASSERT_EQ(defaults.fileProblem(), UserDefaults::FileProblem::Restored);
        EXPECT_EQ(defaults.string(QStringLiteral("cryptoCurrency")), QStringLiteral("GBP"));
        EXPECT_EQ(defaults.data(QStringLiteral("trackedCryptoIds")), QByteArray(R"(["BTC","DOGE","ADA"])"));
        const auto notice = settingsFileNotice(defaults);
        ASSERT_TRUE(notice);
        EXPECT_TRUE(notice->subtitle.contains(QStringLiteral("the last good settings are back")))
            << notice->subtitle.toStdString();
    }

    // A damaged good copy is not brought back: the store starts from defaults, as without one.
    writeFileAtomically(UserDefaults::goodCopyPath(path), "{oops");
    writeBytes(path, "\xff");
    UserDefaults defaults(path);
    EXPECT_EQ(defaults.fileProblem(), UserDefaults::FileProblem::MovedAside);
    EXPECT_TRUE(defaults.keys().isEmpty());
}

// Copies of damaged files go by age and size, never by count: a run of damaged starts keeps the first copy
// (which may hold what the user set), copies older than 30 days go, and beyond 1 MiB together the oldest go;
// the newest stays whatever its size.
TEST(DamagedDefaults, KeepsDamagedCopiesByAgeAndSize)
{
    QTemporaryDir temp;
    const QDir dir(temp.path());
    const QString path = dir.filePath(QStringLiteral("defaults.conf"));
    for (int i = 0; i < 6; ++i) {
        writeBytes(path, "broken " + QByteArray::number(i));
        UserDefaults defaults(path);
        ASSERT_EQ(defaults.fileProblem(), UserDefaults::FileProblem::MovedAside);
    }
    QStringList copies = asideCopies(dir);
    ASSERT_EQ(copies.size(), 6);
    EXPECT_EQ(readBytes(dir.filePath(copies.first())), QByteArray("broken 0"));

    const QDateTime now = QDateTime::currentDateTimeUtc();
    const auto madeBefore = [&](qint64 seconds, qsizetype size) {
        const QString name = QStringLiteral("defaults.conf.unreadable-") +
                             now.addSecs(-seconds).toString(QStringLiteral("yyyyMMdd'T'HHmmss'Z'"));
        writeBytes(dir.filePath(name), QByteArray(size, 'x'));
        return name;
    };
    const QString monthOld = madeBefore(31 * 86400, 10);
    const QString twoDaysOld = madeBefore(2 * 86400, 720 * 1024);
    const QString dayOld = madeBefore(86400, 300 * 1024);
    writeBytes(path, "broken again");
    {
        UserDefaults defaults(path);
    }
    copies = asideCopies(dir);
    EXPECT_FALSE(copies.contains(monthOld)) << "older than 30 days";
    EXPECT_FALSE(copies.contains(twoDaysOld)) << "beyond 1 MiB together with the newer copies";
    EXPECT_TRUE(copies.contains(dayOld));
    EXPECT_EQ(copies.size(), 8);

    writeBytes(path, QByteArray(2 * 1024 * 1024, '{'));
    {
        UserDefaults defaults(path);
    }
    copies = asideCopies(dir);
    ASSERT_EQ(copies.size(), 1);
    EXPECT_EQ(readBytes(dir.filePath(copies.first())).size(), 2 * 1024 * 1024);
}

TEST(DamagedDefaults, StartFilesAreReadOnlyWhenRegular)
{
    QTemporaryDir temp;
    const QDir dir(temp.path());
    const QString pipe = dir.filePath(QStringLiteral("prices.json"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe), 0600), 0);
    const QString link = dir.filePath(QStringLiteral("chart.json"));
    ASSERT_TRUE(QFile::link(pipe, link));
    for (const QString& path : {pipe, link}) {
        const auto read = readJsonFile(path);
        ASSERT_FALSE(read);
        EXPECT_EQ(read.error().kind, FileError::Kind::NotRegular);
        EXPECT_FALSE(writeJsonFile(path, QJsonDocument(QJsonObject())));
    }
    EXPECT_FALSE(QFileInfo(pipe).isFile()) << "the pipe was not replaced";
    EXPECT_TRUE(QFileInfo(link).isSymLink());
}

namespace {

// A settings file as a user's is after some use, and its last good copy beside it.
QByteArray usersSettings(const QString& path)
{
    UserDefaults defaults(path);
    defaults.set(QStringLiteral("cryptoCurrency"), QStringLiteral("EUR"));
    defaults.set(QStringLiteral("trackedCryptoIds"), QByteArray(R"(["BTC","DOGE"])"));
    defaults.set(QStringLiteral("onboardingCompleted"), true);
    EXPECT_TRUE(defaults.sync());
    const QByteArray bytes = readBytes(path);
    EXPECT_EQ(readBytes(UserDefaults::goodCopyPath(path)), bytes);
    return bytes;
}

// What the program writes of its own on a start (bookkeeping, migrations), then saves.
void writeOwnKeys(UserDefaults& defaults)
{
    defaults.set(QStringLiteral("counters.firstLaunchNoted"), true);
    defaults.set(QStringLiteral("altTabTrigger"), QStringLiteral("command"));
    EXPECT_TRUE(defaults.sync());
}

} // namespace

// What a crash after a write that was not atomic, a full disk or "> file" leaves: an empty file, or one of
// blank lines, is damage when the last good copy holds settings. Its settings come back at once, the banner
// says so, and the start's own first save does not replace the good copy by first-run keys.
TEST(DamagedDefaults, AnEmptiedFileBringsBackTheLastGoodSettings)
{
    for (const QByteArray& emptied : {QByteArray(), QByteArray("\n\n\n"), QByteArray(" \t\r\n  \n")}) {
        SCOPED_TRACE("emptied to " + std::to_string(emptied.size()) + " bytes");
        QTemporaryDir temp;
        const QString path = QDir(temp.path()).filePath(QStringLiteral("defaults.conf"));
        const QByteArray good = usersSettings(path);
        writeBytes(path, emptied);
        {
            UserDefaults defaults(path);
            ASSERT_EQ(defaults.fileProblem(), UserDefaults::FileProblem::Restored);
            EXPECT_EQ(defaults.string(QStringLiteral("cryptoCurrency")), QStringLiteral("EUR"));
            EXPECT_EQ(readBytes(defaults.movedAsidePath()), emptied) << "what was there is kept aside";
            const auto notice = settingsFileNotice(defaults);
            ASSERT_TRUE(notice);
            EXPECT_TRUE(notice->subtitle.contains(QStringLiteral("the last good settings are back")));
            writeOwnKeys(defaults);
        }
        UserDefaults next(path);
        EXPECT_EQ(next.fileProblem(), UserDefaults::FileProblem::None);
        EXPECT_EQ(next.string(QStringLiteral("cryptoCurrency")), QStringLiteral("EUR"));
        const auto copy = UserDefaults::decodeFile(readBytes(UserDefaults::goodCopyPath(path)));
        ASSERT_TRUE(copy);
        EXPECT_EQ(copy->value(QStringLiteral("cryptoCurrency")), QStringLiteral("EUR"));
    }

    // Without a good copy an empty file is a first run: nothing to bring back, nothing to tell.
    QTemporaryDir temp;
    const QString path = QDir(temp.path()).filePath(QStringLiteral("defaults.conf"));
    writeBytes(path, "\n");
    UserDefaults defaults(path);
    EXPECT_EQ(defaults.fileProblem(), UserDefaults::FileProblem::None);
    EXPECT_FALSE(settingsFileNotice(defaults));
}

// A missing file is a first run (the user may have deleted it to start over), but the last good copy keeps
// the settings the user had until a setting is changed: over the program's own first writes and over the
// next starts, which find only those.
TEST(DamagedDefaults, AStartWithoutTheFileKeepsTheGoodCopyUntilASettingChanges)
{
    QTemporaryDir temp;
    const QString path = QDir(temp.path()).filePath(QStringLiteral("defaults.conf"));
    const QString copyPath = UserDefaults::goodCopyPath(path);
    const QByteArray good = usersSettings(path);
    ASSERT_TRUE(QFile::remove(path));
    for (int start = 0; start < 3; ++start) {
        SCOPED_TRACE("start " + std::to_string(start));
        UserDefaults defaults(path);
        EXPECT_EQ(defaults.fileProblem(), UserDefaults::FileProblem::None);
        EXPECT_FALSE(defaults.contains(QStringLiteral("cryptoCurrency"))) << "a first run";
        EXPECT_TRUE(defaults.holdsGoodCopy());
        EXPECT_FALSE(defaults.keys().contains(QStringLiteral("lastGoodCopyHeld")));
        writeOwnKeys(defaults);
        EXPECT_EQ(readBytes(copyPath), good);
    }
    // Emptied now, the file gives back the user's settings.
    writeBytes(path, QByteArray());
    {
        UserDefaults defaults(path);
        EXPECT_EQ(defaults.fileProblem(), UserDefaults::FileProblem::Restored);
        EXPECT_EQ(defaults.string(QStringLiteral("cryptoCurrency")), QStringLiteral("EUR"));
    }
    // A changed setting: from then on the copy follows the file.
    ASSERT_TRUE(QFile::remove(path));
    {
        UserDefaults defaults(path);
        defaults.set(QStringLiteral("cryptoCurrency"), QStringLiteral("GBP"));
        defaults.settingChanged();
        EXPECT_FALSE(defaults.holdsGoodCopy());
        ASSERT_TRUE(defaults.sync());
    }
    EXPECT_EQ(readBytes(copyPath), readBytes(path));
    EXPECT_FALSE(readBytes(path).contains("lastGoodCopyHeld"));
}

// Something else at the settings path (a folder, a pipe, a link to a device or to nothing): the session runs
// on the last good copy, read only, and the banner says so; nothing is written anywhere.
TEST(DamagedDefaults, APathThatIsNoFileRunsOnTheLastGoodCopy)
{
    const std::vector<std::pair<const char*, std::function<void(const QDir&, const QString&)>>> cases = {
        {"folder",
         [](const QDir& d, const QString&) { ASSERT_TRUE(d.mkdir(QStringLiteral("defaults.conf"))); }},
        {"fifo", [](const QDir&, const QString& p) { ASSERT_EQ(::mkfifo(QFile::encodeName(p), 0600), 0); }},
        {"link to a device",
         [](const QDir&, const QString& p) { ASSERT_TRUE(QFile::link(QStringLiteral("/dev/null"), p)); }},
        {"link to nothing",
         [](const QDir& d, const QString& p) {
             ASSERT_TRUE(QFile::link(d.filePath(QStringLiteral("gone")), p));
         }},
    };
    for (const auto& [name, make] : cases) {
        SCOPED_TRACE(name);
        QTemporaryDir temp;
        const QDir dir(temp.path());
        const QString path = dir.filePath(QStringLiteral("defaults.conf"));
        const QByteArray good = usersSettings(path);
        ASSERT_TRUE(QFile::remove(path));
        make(dir, path);
        UserDefaults defaults(path);
        EXPECT_EQ(defaults.fileProblem(), UserDefaults::FileProblem::NotSaved);
        EXPECT_TRUE(defaults.runsOnGoodCopy());
        EXPECT_EQ(defaults.string(QStringLiteral("cryptoCurrency")), QStringLiteral("EUR"));
        const auto notice = settingsFileNotice(defaults);
        ASSERT_TRUE(notice);
        EXPECT_TRUE(notice->subtitle.contains(QStringLiteral("the last good settings are used")))
            << notice->subtitle.toStdString();
        defaults.set(QStringLiteral("cryptoCurrency"), QStringLiteral("GBP"));
        EXPECT_FALSE(defaults.sync());
        EXPECT_EQ(readBytes(UserDefaults::goodCopyPath(path)), good) << "the copy is only read";
        EXPECT_TRUE(asideCopies(dir).isEmpty());
    }
}

// A settings file far larger than settings ever are: its reading is bounded (it is kept aside whole, as a
// damaged one is, and the good copy comes back), and a large document never replaces the good copy at
// every save.
TEST(DamagedDefaults, AHugeFileIsBoundedLikeADamagedOne)
{
    QTemporaryDir temp;
    const QDir dir(temp.path());
    const QString path = dir.filePath(QStringLiteral("defaults.conf"));
    const QByteArray good = usersSettings(path);
    {
        UserDefaults defaults(path);
        defaults.set(QStringLiteral("journeyPadding"), QString(2 * 1024 * 1024, QLatin1Char('p')));
        ASSERT_TRUE(defaults.sync());
    }
    EXPECT_EQ(readBytes(UserDefaults::goodCopyPath(path)), good) << "a 2 MiB document is not copied";

    const QByteArray huge = UserDefaults::encodeFile(
        {{QStringLiteral("journeyPadding"), QString(17 * 1024 * 1024, QLatin1Char('p'))}});
    writeBytes(path, huge);
    UserDefaults defaults(path);
    EXPECT_EQ(defaults.fileProblem(), UserDefaults::FileProblem::Restored);
    EXPECT_EQ(defaults.string(QStringLiteral("cryptoCurrency")), QStringLiteral("EUR"));
    EXPECT_EQ(QFileInfo(defaults.movedAsidePath()).size(), huge.size()) << "kept aside whole";
}

// A file edited by hand since the last save is good as it opens: its copy is kept by the disk work the store
// is given (off the GUI thread in the program), not by the opening itself. A save made before that work runs
// keeps a newer copy, which the work, coming late, leaves as it is.
TEST(DamagedDefaults, TheOpenedFileIsCopiedByTheDiskWorkGivenAndNeverOverASave)
{
    QTemporaryDir temp;
    const QString path = QDir(temp.path()).filePath(QStringLiteral("defaults.conf"));
    const QString copyPath = UserDefaults::goodCopyPath(path);
    const QByteArray good = usersSettings(path);
    std::vector<std::function<void()>> queued;
    const auto later = [&queued](std::function<void()> work) { queued.push_back(std::move(work)); };

    const QByteArray edited =
        UserDefaults::encodeFile({{QStringLiteral("cryptoCurrency"), QStringLiteral("GBP")}});
    writeBytes(path, edited);
    {
        UserDefaults defaults(path, later);
        EXPECT_EQ(defaults.string(QStringLiteral("cryptoCurrency")), QStringLiteral("GBP"));
        EXPECT_EQ(readBytes(copyPath), good) << "the opening writes nothing";
        ASSERT_EQ(queued.size(), 1U);
        std::exchange(queued, {}).front()();
        EXPECT_EQ(readBytes(copyPath), edited);
    }

    writeBytes(path, UserDefaults::encodeFile({{QStringLiteral("cryptoCurrency"), QStringLiteral("JPY")}}));
    UserDefaults defaults(path, later);
    defaults.set(QStringLiteral("cryptoCurrency"), QStringLiteral("CHF"));
    ASSERT_TRUE(defaults.sync());
    const QByteArray saved = readBytes(path);
    EXPECT_EQ(readBytes(copyPath), saved);
    ASSERT_EQ(queued.size(), 1U);
    queued.front()();
    EXPECT_EQ(readBytes(copyPath), saved) << "the opened file's copy, late, does not replace the saved one";
}
