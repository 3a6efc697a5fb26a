/*
 * Runs the watcher on real temporary folders, with real downloads, renames and inotify
 * descriptors. The watcher calls back from its own thread; Reports stores what arrives under a
 * mutex while the test thread polls it through waitUntil(). Tests wait for State::Watching before
 * creating files, because entries present at the start belong to the baseline and are not
 * reported. Timings are therefore real, and the tests allow generous upper limits.
 */
#include "tray/DownloadFolderWatcher.h"

#include "support/TestSupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <mutex>
#include <sys/xattr.h>
#include <unistd.h>

using namespace lumrik;
using State = DownloadFolderWatcher::State;

namespace {
// What a watcher reported, gathered from its thread.
struct Reports {
    // Guards the three lists below, which the watcher's thread fills while the test reads them.
    std::mutex mutex;
    QList<QList<FinishedDownload>> finished;
    QList<State> states;
    QList<qint64> finishedAt; // milliseconds on the test's timer
    // Started once in the constructor and then just read, so it needs no lock.
    QElapsedTimer timer;

    Reports() { timer.start(); }
    // The returned functions keep a pointer to this object, so a Reports must outlive its watcher.
    // The tests declare it first, which makes it the last of the two to be destroyed.
    DownloadFolderWatcher::Callbacks
    callbacks(std::function<bool(const DownloadFolderWatcher::Arrival&)> accepts)
    {
        return {std::move(accepts),
                [this](const QList<FinishedDownload>& files) {
                    std::lock_guard lock(mutex);
                    finished.push_back(files);
                    // Added under the same lock as the files, so both lists have equal length and
                    // an index means the same report in each.
                    finishedAt.push_back(timer.elapsed());
                },
                [this](State state) {
                    std::lock_guard lock(mutex);
                    states.push_back(state);
                }};
    }
    // Counts reports, not files: twenty files delivered together count as one.
    int finishedCount()
    {
        std::lock_guard lock(mutex);
        return int(finished.size());
    }
    // Empty until the first report, which lets a test tell "nothing yet" from any real state.
    std::optional<State> lastState()
    {
        std::lock_guard lock(mutex);
        return states.isEmpty() ? std::nullopt : std::optional(states.last());
    }
    // Flattens all reports into one list in order of arrival, so a comparison also catches files
    // that should not have been reported.
    QStringList names()
    {
        std::lock_guard lock(mutex);
        QStringList out;
        for (const auto& batch : finished)
            for (const FinishedDownload& file : batch)
                out << file.url.fileName();
        return out;
    }
};

// Returns void because ASSERT_TRUE needs that; a failure leaves this helper but not the calling
// test. The file is closed, and its data written out, when the QFile goes out of scope.
void writeFile(const QString& path, qsizetype size)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(size, 'x'));
}

// Finds out by trying, since support depends on the file system behind the temporary folder.
bool supportsUserXattrs(const QString& folder)
{
    const QString probe = folder + QStringLiteral("/.xattr-probe");
    writeFile(probe, 1);
    const QByteArray path = QFile::encodeName(probe);
    // errno is read only if the call failed. ENOTSUP alone means no support; with another error
    // the test goes on and shows the problem itself.
    const bool ok = ::setxattr(path.constData(), "user.probe", "1", 1, 0) == 0 || errno != ENOTSUP;
    QFile::remove(probe);
    return ok;
}

// Links in /proc/self/fd for inotify point to an anonymous inode, not to a path. QDir::System is
// needed because Qt otherwise leaves out links whose target does not exist. Callers compare counts
// before and after, so descriptors held elsewhere in the process do not matter.
int inotifyDescriptors()
{
    int count = 0;
    for (const QFileInfo& entry :
         QDir(QStringLiteral("/proc/self/fd")).entryInfoList(QDir::System | QDir::Files))
        if (entry.symLinkTarget().contains(QStringLiteral("inotify")) ||
            QFile::symLinkTarget(entry.filePath()).contains(QStringLiteral("inotify")))
            ++count;
    return count;
}

// The kernel shows the present path of an open folder, so after a rename a descriptor that was
// left open appears under the new name.
bool holdsDescriptorFor(const QString& path)
{
    const auto entries = QDir(QStringLiteral("/proc/self/fd")).entryInfoList(QDir::System | QDir::Files);
    return std::any_of(entries.begin(), entries.end(),
                       [&](const QFileInfo& entry) { return entry.symLinkTarget().startsWith(path); });
}

// python3 -m http.server on 127.0.0.1, serving a folder.
class LocalHttpServer {
public:
    explicit LocalHttpServer(const QString& folder)
    {
        // http.server serves its working directory, so this has to be set before the start.
        m_process.setWorkingDirectory(folder);
        m_process.setProcessChannelMode(QProcess::MergedChannels);
        // Port 0 lets the system pick a free port, which avoids clashes between parallel runs.
        // With -u Python does not buffer its output, so the line naming the port arrives at once.
        m_process.start(QStringLiteral("python3"),
                        {QStringLiteral("-u"), QStringLiteral("-m"), QStringLiteral("http.server"),
                         QStringLiteral("--bind"), QStringLiteral("127.0.0.1"), QStringLiteral("0")});
        static const QRegularExpression portLine(QStringLiteral("port (\\d+)"));
        QByteArray output;
        test::waitUntil(
            [&] {
                // Output is gathered across calls because the line may not be there at the first
                // read.
                output += m_process.readAll();
                const auto match = portLine.match(QString::fromUtf8(output));
                if (match.hasMatch())
                    m_port = match.captured(1).toInt();
                // Also stops when the process has ended, for example because python3 is not
                // installed. The port then stays 0, which the test checks before going on.
                return m_port != 0 || m_process.state() == QProcess::NotRunning;
            },
            20000);
    }
    ~LocalHttpServer()
    {
        m_process.kill();
        // Waits for the killed process to end, as a QProcess must not be destroyed while its
        // program is running.
        m_process.waitForFinished();
    }
    int port() const { return m_port; }

private:
    QProcess m_process;
    int m_port = 0;
};

// A program that cannot start, runs longer than 30 s, crashes or returns a nonzero code all give
// false. The call blocks the test's thread while the watcher goes on in its own.
bool runTool(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    return process.waitForFinished(30000) && process.exitStatus() == QProcess::NormalExit &&
           process.exitCode() == 0;
}
} // namespace

TEST(DownloadFolderWatcherTest, DownloadToolsAreReportedOnceAndCopiesNever)
{
    // The served file lies outside the watched folder, so writing it causes no event there.
    QTemporaryDir served;
    QTemporaryDir downloads;
    if (!supportsUserXattrs(downloads.path()))
        GTEST_SKIP() << "no user extended attributes here";
    writeFile(served.filePath(QStringLiteral("file.bin")), 200 * 1024);
    writeFile(downloads.filePath(QStringLiteral("old.txt")), 10);
    LocalHttpServer server(served.path());
    ASSERT_NE(server.port(), 0);

    Reports reports;
    // Uses the real filter, so this test covers how a download is told from a copy as well as the
    // timing.
    DownloadFolderWatcher watcher(downloads.path(), reports.callbacks(&isDownloadedFile));
    watcher.start();
    ASSERT_TRUE(test::waitUntil([&] { return reports.lastState() == State::Watching; }));

    const QString url = QStringLiteral("http://127.0.0.1:%1/file.bin").arg(server.port());
    // With --xattr curl stores the source address in an extended attribute of the file, which
    // gives the filter an origin to find.
    ASSERT_TRUE(runTool(QStringLiteral("curl"),
                        {QStringLiteral("-s"), QStringLiteral("--xattr"), QStringLiteral("-o"),
                         downloads.filePath(QStringLiteral("file.bin")), url}));
    // Read after curl has exited, slightly later than the true last byte. That makes the measured
    // wait a little short, and the lower limit of 900 ms leaves room for it.
    const qint64 lastByte = reports.timer.elapsed();
    ASSERT_TRUE(test::waitUntil([&] { return reports.finishedCount() == 1; }, 30000));
    const qint64 after = reports.finishedAt.first() - lastByte;
    // About 1.15 s after the last byte: a listing 0.15 s after the entry appeared and a quiet second.
    EXPECT_GE(after, 900);
    EXPECT_LE(after, 5000);
    EXPECT_EQ(reports.finished.first(),
              (QList<FinishedDownload>{
                  {QUrl::fromLocalFile(downloads.filePath(QStringLiteral("file.bin"))), 200 * 1024}}));

    // A copy carries no origin: found finished, never reported. wget with its attribute is.
    ASSERT_TRUE(runTool(QStringLiteral("cp"), {served.filePath(QStringLiteral("file.bin")),
                                               downloads.filePath(QStringLiteral("copy.bin"))}));
    ASSERT_TRUE(runTool(QStringLiteral("wget"),
                        {QStringLiteral("-q"), QStringLiteral("--xattr"), QStringLiteral("-O"),
                         downloads.filePath(QStringLiteral("wget.bin")), url}));
    // The copy was made before wget.bin, so its quiet second is over by the time this report
    // arrives. Comparing all names then shows that it was left out.
    ASSERT_TRUE(test::waitUntil([&] { return reports.finishedCount() == 2; }, 30000));
    EXPECT_EQ(reports.names(), (QStringList{QStringLiteral("file.bin"), QStringLiteral("wget.bin")}));
}

TEST(DownloadFolderWatcherTest, BrowsersFinishingByRenameAreReportedOnce)
{
    QTemporaryDir downloads;
    Reports reports;
    DownloadFolderWatcher watcher(downloads.path(), reports.callbacks(&isDownloadedFile));
    watcher.start();
    ASSERT_TRUE(test::waitUntil([&] { return reports.lastState() == State::Watching; }));

    // Firefox: an empty placeholder under the final name, the data in "<name>.part", renamed over it.
    writeFile(downloads.filePath(QStringLiteral("report.pdf")), 0);
    {
        // The inner scope closes the .part file before the rename, as a browser would have done.
        QFile part(downloads.filePath(QStringLiteral("report.pdf.part")));
        ASSERT_TRUE(part.open(QIODevice::WriteOnly));
        for (int chunk = 0; chunk < 8; ++chunk) {
            part.write(QByteArray(16 * 1024, 'p'));
            // Flushing hands each chunk to the system separately, so the file grows in eight steps
            // instead of one.
            part.flush();
        }
    }
    // POSIX rename() replaces the placeholder in one step, whereas QFile::rename() refuses to
    // overwrite an existing file.
    ASSERT_EQ(::rename(QFile::encodeName(downloads.filePath(QStringLiteral("report.pdf.part"))).constData(),
                       QFile::encodeName(downloads.filePath(QStringLiteral("report.pdf"))).constData()),
              0);
    ASSERT_TRUE(test::waitUntil([&] { return reports.finishedCount() == 1; }, 30000));
    // 8 * 16384 = 131072 bytes, the size of the data and not the placeholder's 0. A report made
    // for the placeholder would fail here.
    EXPECT_EQ(reports.finished.first().first().size, 8 * 16 * 1024);

    // Chromium: "Unconfirmed N.crdownload", renamed to the final name (no attribute written here).
    writeFile(downloads.filePath(QStringLiteral("Unconfirmed 4711.crdownload")), 3000);
    // The file has no origin attribute, so its arrival from a partial name is what makes the real
    // filter accept it.
    ASSERT_EQ(
        ::rename(
            QFile::encodeName(downloads.filePath(QStringLiteral("Unconfirmed 4711.crdownload"))).constData(),
            QFile::encodeName(downloads.filePath(QStringLiteral("setup.zip"))).constData()),
        0);
    ASSERT_TRUE(test::waitUntil([&] { return reports.finishedCount() == 2; }, 30000));
    EXPECT_EQ(reports.names(), (QStringList{QStringLiteral("report.pdf"), QStringLiteral("setup.zip")}));
}

TEST(DownloadFolderWatcherTest, ABurstOfEntriesCostsOneListing)
{
    QTemporaryDir downloads;
    Reports reports;
    // Accepts everything, so the number of listings depends on timing alone.
    DownloadFolderWatcher watcher(downloads.path(), reports.callbacks([](const auto&) { return true; }));
    watcher.start();
    ASSERT_TRUE(
        test::waitUntil([&] { return reports.lastState() == State::Watching && watcher.scanCount() == 1; }));
    // The twenty arrive at once, as a file manager moves them in: written beside the folder first,
    // then renamed into it (writing them in place could, on a loaded machine, outlast the listing's delay).
    QTemporaryDir staging;
    // All files are complete before the first one is moved, which keeps the burst itself down to
    // twenty quick renames.
    for (int i = 0; i < 20; ++i)
        writeFile(staging.filePath(QStringLiteral("f%1.txt").arg(i)), 100);
    for (int i = 0; i < 20; ++i) {
        const QString name = QStringLiteral("f%1.txt").arg(i);
        // rename() works only within one file system; both folders are made in the same temporary
        // location.
        ASSERT_EQ(::rename(QFile::encodeName(staging.filePath(name)).constData(),
                           QFile::encodeName(downloads.filePath(name)).constData()),
                  0);
    }
    ASSERT_TRUE(test::waitUntil([&] { return reports.finishedCount() == 1; }, 30000));
    // All twenty must come in a single report, not in twenty reports of one file.
    EXPECT_EQ(reports.finished.first().size(), 20);
    // The first listing at start, one for the burst, one for the check a quiet second later.
    EXPECT_EQ(watcher.scanCount(), 3);
}

TEST(DownloadFolderWatcherTest, AGrowingFileWaitsForAQuietSecond)
{
    QTemporaryDir downloads;
    Reports reports;
    DownloadFolderWatcher watcher(downloads.path(), reports.callbacks([](const auto&) { return true; }));
    watcher.start();
    ASSERT_TRUE(test::waitUntil([&] { return reports.lastState() == State::Watching; }));
    QFile file(downloads.filePath(QStringLiteral("big.iso")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Each write is seen (a size read) and restarts the quiet second; the file is reported only after the
    // writes stop. A write every 0.2 s for 3 s: never 0.95 s of quiet in between.
    QElapsedTimer writing;
    writing.start();
    qint64 lastWrite = 0;
    while (writing.elapsed() < 3000) {
        if (writing.elapsed() - lastWrite >= 200) {
            file.write(QByteArray(1024, 'b'));
            // Without the flush the bytes could stay in Qt's buffer, the size on disk would not
            // change and the quiet second would run out.
            file.flush();
            lastWrite = writing.elapsed();
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        // Checked in every round, so an early report fails at the moment it happens.
        ASSERT_EQ(reports.finishedCount(), 0) << "reported while still growing";
    }
    file.close();
    ASSERT_TRUE(test::waitUntil([&] { return reports.finishedCount() == 1; }, 30000));
    // Compared with the real size because the number of writes depends on how fast the loop ran.
    EXPECT_EQ(reports.finished.first().first().size, file.size());
}

TEST(DownloadFolderWatcherTest, ARenamedFolderIsUnavailableAndLeavesNoDescriptor)
{
    QTemporaryDir parent;
    const QString folder = parent.filePath(QStringLiteral("Downloads"));
    ASSERT_TRUE(QDir().mkpath(folder));
    // Taken before the watcher exists, as the base for the later counts.
    const int before = inotifyDescriptors();
    Reports reports;
    // Held by pointer so the test can destroy it midway and count descriptors afterwards.
    auto watcher =
        std::make_unique<DownloadFolderWatcher>(folder, reports.callbacks([](const auto&) { return true; }));
    watcher->start();
    watcher->start(); // a second start while watching does nothing
    ASSERT_TRUE(test::waitUntil([&] { return reports.lastState() == State::Watching; }));
    EXPECT_EQ(inotifyDescriptors(), before + 1);
    ASSERT_TRUE(QDir().rename(folder, parent.filePath(QStringLiteral("Moved"))));
    ASSERT_TRUE(test::waitUntil([&] { return reports.lastState() == State::Unavailable; }));
    // Polled, because the descriptor may be closed shortly after the state has been reported.
    EXPECT_TRUE(test::waitUntil([&] { return inotifyDescriptors() == before; }));
    EXPECT_FALSE(holdsDescriptorFor(parent.filePath(QStringLiteral("Moved"))));
    // Exactly two states also proves that the second start() reported nothing of its own.
    EXPECT_EQ(reports.states, (QList<State>{State::Watching, State::Unavailable}));

    // Made again and started again: a fresh baseline, watched.
    ASSERT_TRUE(QDir().mkpath(folder));
    watcher->start();
    ASSERT_TRUE(test::waitUntil([&] { return reports.lastState() == State::Watching; }));
    watcher->stop();
    watcher->start(); // stopped for good
    watcher.reset();
    // The three are Watching, Unavailable and Watching again, so start() after stop() had no
    // effect.
    EXPECT_EQ(reports.states.size(), 3);
    // Compared without waiting: once the watcher is destroyed its descriptor must already be gone.
    EXPECT_EQ(inotifyDescriptors(), before);
}

TEST(DownloadFolderWatcherTest, FoldersThatCannotBeWatched)
{
    QTemporaryDir parent;
    const struct {
        QString folder;
        State state;
    } cases[] = {
        {parent.filePath(QStringLiteral("missing")), State::Unavailable},
        {QDir::homePath(), State::Unavailable}, // never the home folder itself
        {QStringLiteral("/"), State::Unavailable},
    };
    for (const auto& c : cases) {
        Reports reports;
        DownloadFolderWatcher watcher(c.folder, reports.callbacks([](const auto&) { return true; }));
        watcher.start();
        EXPECT_TRUE(test::waitUntil([&] { return reports.lastState().has_value(); }))
            << c.folder.toStdString();
        EXPECT_EQ(reports.lastState(), c.state) << c.folder.toStdString();
        // These folders are turned down before a single listing is made, not after a failed one.
        EXPECT_EQ(watcher.scanCount(), 0);
    }
    if (::geteuid() == 0)
        return; // root reads every folder
    const QString closed = parent.filePath(QStringLiteral("closed"));
    ASSERT_TRUE(QDir().mkpath(closed));
    // Takes all permissions away, so the folder exists but cannot be read. That has to give Denied
    // and not Unavailable.
    QFile::setPermissions(closed, {});
    Reports reports;
    DownloadFolderWatcher watcher(closed, reports.callbacks([](const auto&) { return true; }));
    watcher.start();
    EXPECT_TRUE(test::waitUntil([&] { return reports.lastState() == State::Denied; }));
    // The permissions are given back so that QTemporaryDir can remove the folder at the end.
    QFile::setPermissions(closed, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}
