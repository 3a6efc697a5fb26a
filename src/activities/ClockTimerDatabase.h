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

// refused: the file is an SQLite store, but not one the reader takes (no table of that name, a row past the
// length limit, a read past its deadline).
enum class ClockDatabaseFailure { denied, missing, failed, refused };

// Reads the Clock timers' SQLite store read-only: "local.sqlite" in the store folder, table ZMTCDTIMER,
// at most the 12 most recently modified timers that run or are paused. The time left on a running timer
// is ZFIRETIME, a Lumrik blob of one little-endian 8-byte double (seconds); any other blob counts as
// none (nothing else is decoded). The store is opened only when it is a regular file, so a pipe at its
// path never blocks the reader. The store is outside input: ZMTCDTIMER must be a plain table (a view could
// run for ever), no text or blob may exceed kLengthLimit, and a read ends at its deadline; a store refused
// so is logged once until it reads well again. Every method but markNeedsReopen belongs to one worker thread
// at a time.
class ClockTimerDatabase {
public:
    static constexpr int kRowLimit = 12;
    static constexpr int kBusyTimeoutMs = 200;
    // What one read may take of the store: a title is cut to 200 characters and a fire time is 8 bytes.
    static constexpr int kLengthLimit = 64 * 1024;
    static constexpr int kQueryDeadlineMs = 250;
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

    explicit ClockTimerDatabase(QString folder, int deadlineMs = kQueryDeadlineMs);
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
    std::optional<ClockDatabaseFailure> checkTimerTable();
    void refuse(const char* why);
    void finalize();

    QString m_folder;
    int m_deadlineMs;
    qint64 m_deadline = 0; // steady-clock milliseconds at which the running statement is interrupted
    bool m_refusalLogged = false;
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
