#pragma once

#include <QList>
#include <QString>

#include <atomic>
#include <optional>
#include <variant>

struct sqlite3;
struct sqlite3_stmt;

namespace lumrik {

// One running or paused countdown timer of the store.
struct ClockTimerSnapshot {
    qint64 id = 0;
    double duration = 0;      // seconds
    double remainingTime = 0; // seconds
    std::optional<QString> title;
    bool isPaused = false;
    bool operator==(const ClockTimerSnapshot&) const = default;
};

enum class ClockDatabaseFailure { denied, missing, failed };

// Reads the Clock timers' SQLite store read-only: "local.sqlite" in the store folder, table ZMTCDTIMER,
// at most the 12 most recently modified timers that run or are paused. The time left on a running timer
// is ZFIRETIME, a Lumrik blob of one little-endian 8-byte double (seconds); any other blob counts as
// none (nothing else is decoded). The store is opened only when it is a regular file, so a pipe at its
// path never blocks the reader. Every method but markNeedsReopen belongs to one worker thread at a time.
class ClockTimerDatabase {
public:
    static constexpr int kRowLimit = 12;
    static constexpr int kBusyTimeoutMs = 200;
    static const char* const runningTimerQuery;

    struct Running {
        QList<ClockTimerSnapshot> timers;
        bool operator==(const Running&) const = default;
    };
    struct Unavailable {
        ClockDatabaseFailure failure;
        bool operator==(const Unavailable&) const = default;
    };
    struct NoTimer {
        bool operator==(const NoTimer&) const = default;
    };
    struct Busy {
        bool operator==(const Busy&) const = default;
    };
    using ReadResult = std::variant<Running, Unavailable, NoTimer, Busy>;

    // One read and whether the connection was opened afresh for it.
    struct Outcome {
        ReadResult result;
        bool reopened = false;
    };

    explicit ClockTimerDatabase(QString folder);
    ~ClockTimerDatabase();
    ClockTimerDatabase(const ClockTimerDatabase&) = delete;
    ClockTimerDatabase& operator=(const ClockTimerDatabase&) = delete;

    const QString& folder() const { return m_folder; }
    QString storePath() const;
    Outcome read();
    void close();
    // The store file was replaced: the next read opens it again. Any thread.
    void markNeedsReopen() { m_needsReopen = true; }

    // The remaining seconds of a ZFIRETIME blob, or none.
    static std::optional<double> decodeRemainingTime(const QByteArray& blob);
    // The failure class of an SQLite result code given the connection's system error, the errno of
    // opening the store file (0 when it opened) and of listing the folder (0 when it could).
    static ClockDatabaseFailure classifyFailure(int code, int systemError, int fileError, int folderError);
    // The status text of an outcome, for the log.
    static QString kind(const ReadResult& result);

private:
    std::optional<ClockDatabaseFailure> openIfNeeded();
    ReadResult readRunningTimers();
    ClockDatabaseFailure classify(int code) const;
    void finalize();

    QString m_folder;
    sqlite3* m_database = nullptr;
    sqlite3_stmt* m_statement = nullptr;
    std::atomic<bool> m_needsReopen{false};
};

// What the monitor knows about access to the store.
enum class ClockTimerAccess { unknown, ok, missing, denied };

namespace ClockTimerAccessProbe {
// The verdict from the errno of opening the store file (0: it opened) and of listing its folder.
ClockTimerAccess fromErrors(int fileError, int folderError);
// Opens the store file and lists its folder now (a few system calls; never waits on a pipe).
ClockTimerAccess probe(const QString& folder);
// The errno of opening the store read-only and non-blocking (0 when it opened) and of reading one entry of
// the folder (0 when it could).
int fileError(const QString& path);
int folderError(const QString& folder);
} // namespace ClockTimerAccessProbe

} // namespace lumrik
