#include "calendar/store/CalendarReadCache.h"
#include "calendar/store/CalendarStore.h"
#include "markets/crypto/PriceSnapshotFile.h"
#include "notch/SettingsFileNotice.h"
#include "platform/AppPaths.h"
#include "platform/FileWriteFailures.h"
#include "platform/JsonFile.h"
#include "platform/UserDefaults.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimeZone>

#include <cerrno>
#include <cstring>
#include <functional>

#include <fcntl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace lumrik;

namespace {

// A tmpfs of 256 KiB of its own, mounted for one test (root only) and filled on demand.
class TinyDisk {
public:
    TinyDisk()
    {
        const QByteArray where = QFile::encodeName(m_dir.path());
        if (::mount("tmpfs", where.constData(), "tmpfs", MS_NOSUID | MS_NODEV, "size=256k,mode=0700") == 0)
            m_mounted = true;
        else
            m_why = QString::fromLocal8Bit(std::strerror(errno));
    }
    ~TinyDisk()
    {
        if (m_mounted)
            ::umount2(QFile::encodeName(m_dir.path()).constData(), MNT_DETACH);
    }
    bool mounted() const { return m_mounted; }
    QString why() const { return m_why; }
    QString path(const QString& relative) const { return m_dir.filePath(relative); }

    // Fills the disk, then frees `free` bytes of the filler again.
    void fill(qint64 free)
    {
        const int fd = ::open(QFile::encodeName(path(QStringLiteral("filler"))).constData(),
                              O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        ASSERT_GE(fd, 0);
        const QByteArray block(4096, 'x');
        qint64 size = 0;
        for (ssize_t n; (n = ::write(fd, block.constData(), block.size())) > 0;)
            size += n;
        if (free > 0) {
            ASSERT_EQ(::ftruncate(fd, std::max<qint64>(size - free, 0)), 0);
        }
        ::close(fd);
    }

private:
    QTemporaryDir m_dir;
    bool m_mounted = false;
    QString m_why;
};

QByteArray bytesOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// One writer of the program: writes content of about `size` bytes to `file`; false when it tells of a
// failure.
struct Writer {
    const char* name;
    QString file;
    std::function<bool(const QString& file, int size)> write;
    bool answersFailure = true; // false: the writer tells failures by the log and the banner only
};

std::vector<Writer> writers()
{
    return {
        {"settings", QStringLiteral("Lumrik/defaults.conf"),
         [](const QString& file, int size) {
             UserDefaults defaults(file);
             defaults.set(QStringLiteral("watchlist"), QStringList{QStringLiteral("bitcoin")});
             defaults.set(QStringLiteral("calendar.folders"), QString(size, QLatin1Char('c')));
             return defaults.sync();
         }},
        {"calendar cache", QStringLiteral("Lumrik/calendar/read-cache"),
         [](const QString& file, int size) {
             // Files of about 240 bytes each in the cache (their events, record and name).
             QTemporaryDir folder;
             for (int i = 0; i * 240 < size; ++i)
                 replaceFile(folder.filePath(QStringLiteral("e%1.ics").arg(i)),
                             QByteArrayLiteral("BEGIN:VCALENDAR\r\nVERSION:2.0\r\nBEGIN:VEVENT\r\nUID:u") +
                                 QByteArray::number(i) +
                                 "\r\nSUMMARY:Sync\r\nDTSTART:20260302T100000Z\r\nDTEND:20260302T110000Z\r\n"
                                 "END:VEVENT\r\nEND:VCALENDAR\r\n");
             CalendarReadCache cache(file);
             cache.loadOnce();
             CalendarReadControl control;
             control.cache = &cache;
             const QDateTime from(QDate(2026, 3, 2), QTime(0, 0), QTimeZone::utc());
             CalendarStore::read({folder.path()}, from, from.addDays(2), {}, control);
             return cache.save();
         }},
        {"json", QStringLiteral("Lumrik/store.json"),
         [](const QString& file, int size) {
             return static_cast<bool>(writeFileAtomically(file, QByteArray(size, 'j')));
         }},
        {"last prices", QStringLiteral("Lumrik/MarketData/last-prices.json"),
         [](const QString& file, int size) {
             PriceSnapshotFile::Snapshot snapshot;
             snapshot.savedAt = QDateTime::fromSecsSinceEpoch(1700000000, QTimeZone::utc());
             snapshot.currency = QStringLiteral("USD");
             for (int i = 0; i < size / 100 + 1; ++i) {
                 CryptoPrice price;
                 price.coinId = QStringLiteral("coin-%1").arg(i);
                 price.symbol = QStringLiteral("C%1").arg(i);
                 price.price = i + 0.5;
                 price.quoteCurrency = QStringLiteral("USD");
                 snapshot.prices.push_back(price);
             }
             PriceSnapshotFile(file).save(snapshot);
             return true;
         },
         false},
    };
}

} // namespace

// A write that cannot reach the disk whole keeps the previous file byte for byte, leaves nothing beside it
// and is told once: on a full disk and with a few KB free (where a buffered write used to be cut short).
TEST(FullDisk, AFailedSaveKeepsThePreviousFileAndSaysSo)
{
    for (const qint64 free : {qint64(0), qint64(3 * 1024)}) {
        for (const Writer& writer : writers()) {
            SCOPED_TRACE(std::string(writer.name) + ", free " + std::to_string(free));
            TinyDisk disk;
            if (!disk.mounted())
                GTEST_SKIP() << "a tmpfs cannot be mounted here (" << disk.why().toStdString()
                             << "); run as root to test full disks";
            FileWriteFailures::shared().forgetForTests();
            QSignalSpy told(&FileWriteFailures::shared(), &FileWriteFailures::failureToTell);
            const QString file = disk.path(writer.file);
            ASSERT_TRUE(writer.write(file, 200));
            const QByteArray before = bytesOf(file);
            ASSERT_GT(before.size(), 100);
            EXPECT_EQ(QFileInfo(file).permissions() & (QFileDevice::ReadOther | QFileDevice::ReadGroup), 0);

            disk.fill(free);
            const bool written = writer.write(file, 40 * 1024);
            if (writer.answersFailure) {
                EXPECT_FALSE(written);
            }
            EXPECT_EQ(bytesOf(file), before);
            QStringList beside =
                QDir(QFileInfo(file).absolutePath()).entryList(QDir::Files | QDir::Hidden | QDir::System);
            beside.removeAll(QFileInfo(file).fileName());
            beside.removeAll(QFileInfo(file).fileName() + QStringLiteral(".lock"));   // the settings' lock
            beside.removeAll(QFileInfo(UserDefaults::goodCopyPath(file)).fileName()); // and its good copy
            EXPECT_EQ(beside, QStringList{}) << "nothing is left beside the file";
            if (told.isEmpty())
                told.wait(5000);
            ASSERT_EQ(told.size(), 1);
            const QString failed = told.at(0).at(0).toString();
            const NotchNotification notice = fileSaveNotice(failed, told.at(0).at(1).toString(),
                                                            FileWriteFailures::shared().kindOf(failed));
            EXPECT_EQ(notice.title, writer.name == std::string("settings")
                                        ? QStringLiteral("Settings could not be saved")
                                        : QStringLiteral("A file could not be saved"));
            EXPECT_FALSE(notice.subtitle.isEmpty());

            // The next start reads the settings as they were before the failed save (QSettings of this
            // process still holds the unsaved change, and saves it once it can).
            if (writer.name == std::string("settings")) {
                const auto stored = UserDefaults::decodeFile(bytesOf(file));
                ASSERT_TRUE(stored);
                EXPECT_EQ(stored->value(QStringLiteral("calendar.folders")).toString(),
                          QString(200, QLatin1Char('c')));
            }
        }
    }
}

// The user hears of the first failed save of a run, and of the settings file's even after another; the
// banner speaks of the settings only for the settings file and names no cache file.
TEST(FullDisk, TheBannerNamesWhatCouldNotBeSaved)
{
    QTemporaryDir folder;
    const QString settings = folder.filePath(QStringLiteral("defaults.conf"));
    FileWriteFailures& failures = FileWriteFailures::shared();
    failures.addSettingsFile(settings);
    const QString cache = AppPaths::bundleCachePath(QStringLiteral("MarketData/listings-kraken.json"));
    const QString store = folder.filePath(QStringLiteral("Lumrik/alerts.json"));
    struct Case {
        const char* name;
        QStringList failing; // in this order, in one run
        QStringList titles;  // the banners told
    };
    const QString settingsTitle = QStringLiteral("Settings could not be saved");
    const Case cases[] = {
        {"cache, then settings",
         {cache, settings, settings},
         {QStringLiteral("A cache could not be saved"), settingsTitle}},
        {"file, cache, then settings",
         {store, cache, settings},
         {QStringLiteral("A file could not be saved"), settingsTitle}},
        {"settings first", {settings, store, cache}, {settingsTitle}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        failures.forgetForTests();
        QSignalSpy told(&failures, &FileWriteFailures::failureToTell);
        for (const QString& path : c.failing)
            failures.report(path, QStringLiteral("No space left on device"));
        QStringList titles;
        ASSERT_TRUE(test::waitUntil([&] { return told.size() >= c.titles.size(); }, 5000));
        QCoreApplication::processEvents();
        for (const QList<QVariant>& signal : told) {
            const QString failed = signal.at(0).toString();
            const NotchNotification notice =
                fileSaveNotice(failed, signal.at(1).toString(), failures.kindOf(failed));
            titles.append(notice.title);
            if (notice.title == QStringLiteral("A cache could not be saved")) {
                EXPECT_FALSE(notice.subtitle.contains(QStringLiteral("listings")));
                EXPECT_TRUE(notice.subtitle.contains(QStringLiteral("No space left on device")));
            }
        }
        EXPECT_EQ(titles, c.titles);
    }

    // A failure before anything listens (early in the start) comes once the banners listen.
    failures.forgetForTests();
    failures.report(settings, QStringLiteral("No space left on device"));
    QCoreApplication::processEvents();
    QSignalSpy late(&failures, &FileWriteFailures::failureToTell);
    ASSERT_TRUE(test::waitUntil([&] { return !late.isEmpty(); }, 5000));
    EXPECT_EQ(late.at(0).at(0).toString(), settings);
    failures.forgetForTests();
}
