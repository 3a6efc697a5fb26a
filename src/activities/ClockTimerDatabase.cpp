/*
 * Polls the timer store through one SQLite connection and one prepared statement that are kept
 * between reads. A read opens and checks the store when needed, steps through the rows and turns
 * the outcome into a variant. An unavailable result drops the connection, so the next read begins
 * with the file checks again. Errors are sorted by combining the SQLite code with fresh probes of
 * the file and its folder, and the same probes serve callers that only want the access state. The
 * deadline is a member shared with the progress handler.
 */
#include "activities/ClockTimerDatabase.h"

#include "platform/Log.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstring>

#include <dirent.h>
#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

namespace lumrik {

namespace {

bool isPermission(int error)
{
    return error == EPERM || error == EACCES;
}

qint64 steadyMs()
{
    // A steady clock keeps the deadline unaffected by changes to the wall clock.
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// Called by SQLite every few hundred instructions: a non-zero answer interrupts the statement.
int pastDeadline(void* deadline)
{
    return steadyMs() >= *static_cast<const qint64*>(deadline) ? 1 : 0;
}

// The statement that tells a plain table of that name (not a view, not a virtual table).
const char* const kTableQuery = "SELECT 1 FROM sqlite_schema WHERE type = 'table' AND name = 'ZMTCDTIMER' "
                                "COLLATE NOCASE AND sql NOT LIKE 'CREATE VIRTUAL%';";

} // namespace

// The row loop reads columns by position, so their order here must match its indexes 0 to 4. A row
// without a modification date sorts as 0.
const char* const ClockTimerDatabase::runningTimerQuery =
    "SELECT Z_PK, ZDURATION, ZTITLE, ZFIRETIME, ZSTATE\n"
    "FROM ZMTCDTIMER\n"
    "WHERE ZSTATE IN (2, 3)\n"
    "ORDER BY COALESCE(ZLASTMODIFIEDDATE, 0) DESC\n"
    "LIMIT 12;";

ClockTimerDatabase::ClockTimerDatabase(QString folder, int deadlineMs)
    : m_folder(std::move(folder)), m_deadlineMs(deadlineMs)
{}

ClockTimerDatabase::~ClockTimerDatabase()
{
    close();
}

QString ClockTimerDatabase::storePath() const
{
    return m_folder + QStringLiteral("/local.sqlite");
}

// The statement goes before its connection, and both pointers are cleared, so a second call does
// nothing and openIfNeeded() sees that it must start again.
void ClockTimerDatabase::finalize()
{
    if (m_statement)
        sqlite3_finalize(m_statement);
    m_statement = nullptr;
    if (m_database)
        sqlite3_close_v2(m_database);
    m_database = nullptr;
}

void ClockTimerDatabase::close()
{
    finalize();
    // A pending reopen request is moot once the connection is gone.
    m_needsReopen = false;
}

ClockTimerDatabase::Outcome ClockTimerDatabase::read()
{
    bool wasOpen = m_database != nullptr;
    // Exchange takes and clears the request in one atomic step, so a mark set by another thread
    // during this read stays for the next one.
    if (m_needsReopen.exchange(false)) {
        finalize();
        wasOpen = false;
    }
    ReadResult result = readRunningTimers();
    // Busy keeps the connection and the statement, so the next attempt only has to step again.
    if (std::holds_alternative<Unavailable>(result))
        finalize(); // the next read starts afresh
    return {std::move(result), !wasOpen && !std::holds_alternative<Unavailable>(result)};
}

std::optional<ClockDatabaseFailure> ClockTimerDatabase::openIfNeeded()
{
    if (!m_database) {
        const QByteArray path = QFile::encodeName(storePath());
        // Only a regular file is handed to SQLite: a pipe or device at the path would block or mislead it.
        struct stat info {};
        // No connection exists yet, so the probes of the file and folder decide the class.
        if (::stat(path.constData(), &info) != 0)
            return classify(SQLITE_CANTOPEN);
        if (!S_ISREG(info.st_mode))
            return ClockDatabaseFailure::failed;
        sqlite3* handle = nullptr;
        const int code =
            sqlite3_open_v2(path.constData(), &handle, SQLITE_OPEN_READONLY | SQLITE_OPEN_FULLMUTEX, nullptr);
        if (code != SQLITE_OK) {
            // SQLite can hand back a handle even when opening fails. It is lent to the member so
            // that classify() can ask it for the system error, then closed here, as the member
            // must not keep it.
            m_database = handle;
            const ClockDatabaseFailure failure = classify(code);
            m_database = nullptr;
            sqlite3_close_v2(handle);
            return failure;
        }
        m_database = handle;
        sqlite3_busy_timeout(m_database, kBusyTimeoutMs);
        sqlite3_limit(m_database, SQLITE_LIMIT_LENGTH, kLengthLimit);
        // The handler holds the address of m_deadline, so setting a new deadline for each read
        // needs no new registration.
        sqlite3_progress_handler(m_database, 1000, pastDeadline, &m_deadline);
    }
    // A kept statement means this connection already passed the table check, so the check runs
    // again only after a reopen.
    if (m_statement)
        return std::nullopt;
    m_deadline = steadyMs() + m_deadlineMs;
    if (const std::optional<ClockDatabaseFailure> failure = checkTimerTable())
        return failure;
    if (const int code = sqlite3_prepare_v2(m_database, runningTimerQuery, -1, &m_statement, nullptr);
        code != SQLITE_OK) {
        m_statement = nullptr;
        return classify(code);
    }
    return std::nullopt;
}

ClockTimerDatabase::ReadResult ClockTimerDatabase::readRunningTimers()
{
    if (const std::optional<ClockDatabaseFailure> failure = openIfNeeded())
        return Unavailable{*failure};
    if (!m_statement)
        return Unavailable{ClockDatabaseFailure::failed};
    // Set anew because the table check may have used part of the earlier allowance, and a kept
    // statement would otherwise run against an old deadline.
    m_deadline = steadyMs() + m_deadlineMs;
    sqlite3_reset(m_statement);
    sqlite3_clear_bindings(m_statement);
    QList<ClockTimerSnapshot> timers;
    int runningRows = 0;
    int code = SQLITE_ROW;
    int rows = 0;
    while (rows < kRowLimit && (code = sqlite3_step(m_statement)) == SQLITE_ROW) {
        ++rows;
        ClockTimerSnapshot snapshot;
        snapshot.id = sqlite3_column_int64(m_statement, 0);
        const double duration = sqlite3_column_double(m_statement, 1);
        // NaN, infinite and negative durations become 0, which also bounds the fallback below.
        snapshot.duration = std::isfinite(duration) ? std::max(duration, 0.0) : 0.0;
        // The type is checked first because SQLite would otherwise convert a number or blob to
        // text; such a title stays unset.
        if (sqlite3_column_type(m_statement, 2) == SQLITE_TEXT) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(m_statement, 2));
            const QString title = QString::fromUtf8(text, sqlite3_column_bytes(m_statement, 2)).trimmed();
            if (!title.isEmpty() && title != QStringLiteral("CURRENT_TIMER"))
                snapshot.title = title.left(200);
        }
        std::optional<double> remaining;
        if (sqlite3_column_type(m_statement, 3) == SQLITE_BLOB) {
            const int size = sqlite3_column_bytes(m_statement, 3);
            const void* blob = sqlite3_column_blob(m_statement, 3);
            if (size > 0 && blob)
                remaining = decodeRemainingTime(QByteArray(static_cast<const char*>(blob), size));
        }
        // The query admits only states 2 and 3, so whatever is not paused here is running. A
        // paused timer is kept even with nothing left, at 0 s.
        if (sqlite3_column_int64(m_statement, 4) == 2) {
            snapshot.isPaused = true;
            snapshot.remainingTime = std::max(remaining.value_or(0.0), 0.0);
            timers.append(snapshot);
            continue;
        }
        // Two running rows of 300 s without a readable time give one timer with 300 s left: the
        // first takes its full duration, the second is dropped.
        if (!remaining && runningRows == 0)
            remaining = snapshot.duration; // the first running timer without a readable fire time
        // Counted even when the row is dropped below, so a finished first timer does not pass the
        // fallback on to a later row.
        ++runningRows;
        if (remaining && *remaining > 0) {
            snapshot.remainingTime = *remaining;
            timers.append(snapshot);
        }
    }
    // After a twelfth row the loop ends without another step, so the code still says SQLITE_ROW
    // and would be classified as a failure.
    if (code == SQLITE_ROW)
        code = SQLITE_DONE; // the row limit was reached
    // Resetting ends the statement's read transaction, so no lock on the store is held between
    // polls.
    sqlite3_reset(m_statement);
    if (code == SQLITE_BUSY || code == SQLITE_LOCKED)
        return Busy{};
    if (code == SQLITE_DONE) {
        m_refusalLogged = false;
        // The list can be empty although rows matched, when the running timers had no time left.
        return timers.isEmpty() ? ReadResult(NoTimer{}) : ReadResult(Running{timers});
    }
    if (code == SQLITE_TOOBIG || code == SQLITE_INTERRUPT) {
        refuse(code == SQLITE_TOOBIG ? "a row past the length limit" : "the read took too long");
        return Unavailable{ClockDatabaseFailure::refused};
    }
    return Unavailable{classify(code)};
}

std::optional<ClockDatabaseFailure> ClockTimerDatabase::checkTimerTable()
{
    sqlite3_stmt* statement = nullptr;
    int code = sqlite3_prepare_v2(m_database, kTableQuery, -1, &statement, nullptr);
    if (code == SQLITE_OK)
        code = sqlite3_step(statement);
    // The step result is already saved in code, so the statement can be released before the switch
    // on each path.
    sqlite3_finalize(statement);
    switch (code) {
    case SQLITE_ROW:
        return std::nullopt;
    case SQLITE_DONE:
        refuse("no table ZMTCDTIMER");
        return ClockDatabaseFailure::refused;
    case SQLITE_INTERRUPT:
    case SQLITE_TOOBIG:
        refuse(code == SQLITE_TOOBIG ? "its schema is past the length limit" : "the read took too long");
        return ClockDatabaseFailure::refused;
    default:
        return classify(code);
    }
}

void ClockTimerDatabase::refuse(const char* why)
{
    // The reasons share one flag: after a missing table, a later overlong row is not logged until
    // a read has completed.
    if (m_refusalLogged)
        return;
    m_refusalLogged = true;
    qCWarning(log::app).noquote() << QStringLiteral("Clock timers: the store %1 is not read (%2)")
                                         .arg(log::escaped(QDir::toNativeSeparators(storePath())),
                                              QString::fromLatin1(why));
}

ClockDatabaseFailure ClockTimerDatabase::classify(int code) const
{
    // The system error belongs to the connection, so this must run before finalize() closes it;
    // without a connection it counts as 0.
    const int systemError = m_database ? sqlite3_system_errno(m_database) : 0;
    return classifyFailure(code, systemError, ClockTimerAccessProbe::fileError(storePath()),
                           ClockTimerAccessProbe::folderError(m_folder));
}

ClockDatabaseFailure ClockTimerDatabase::classifyFailure(int code, int systemError, int fileError,
                                                         int folderError)
{
    // The low byte of an extended SQLite code is its primary code, so a code of 279 (23 + 256)
    // still matches SQLITE_AUTH, 23.
    if ((code & 0xff) == SQLITE_PERM || (code & 0xff) == SQLITE_AUTH || isPermission(systemError) ||
        isPermission(fileError))
        return ClockDatabaseFailure::denied;
    // The file opens, so access is not the problem, whatever the folder says.
    if (fileError == 0)
        return ClockDatabaseFailure::failed;
    // Tested before ENOENT, so a missing file in a folder that cannot be listed reports denied,
    // not missing.
    if (isPermission(folderError))
        return ClockDatabaseFailure::denied;
    return fileError == ENOENT ? ClockDatabaseFailure::missing : ClockDatabaseFailure::failed;
}

std::optional<double> ClockTimerDatabase::decodeRemainingTime(const QByteArray& blob)
{
    if (blob.size() != 8)
        return std::nullopt;
    // Building the number from the last byte down gives the same value on any host byte order. The
    // bytes 00 00 00 00 00 00 4E 40 become 0x404E000000000000, which is 60.0 seconds.
    quint64 bits = 0;
    for (int i = 7; i >= 0; --i)
        bits = (bits << 8) | static_cast<quint8>(blob[i]);
    double value = 0;
    std::memcpy(&value, &bits, sizeof value);
    if (!std::isfinite(value))
        return std::nullopt;
    // Negative values pass through; the row loop clamps them for paused timers and drops running
    // ones.
    return value;
}

QString ClockTimerDatabase::kind(const ReadResult& result)
{
    if (std::holds_alternative<Running>(result))
        return QStringLiteral("running");
    if (std::holds_alternative<NoTimer>(result))
        return QStringLiteral("noTimer");
    if (std::holds_alternative<Busy>(result))
        return QStringLiteral("busy");
    // The other three alternatives have returned above, so std::get cannot throw here.
    switch (std::get<Unavailable>(result).failure) {
    case ClockDatabaseFailure::denied:
        return QStringLiteral("no access (read access needed)");
    case ClockDatabaseFailure::missing:
        return QStringLiteral("no Clock database yet");
    case ClockDatabaseFailure::refused:
        return QStringLiteral("refused");
    case ClockDatabaseFailure::failed:
        break;
    }
    return QStringLiteral("unavailable");
}

namespace ClockTimerAccessProbe {

int fileError(const QString& path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return errno;
    ::close(fd);
    return 0;
}

int folderError(const QString& folder)
{
    DIR* dir = ::opendir(QFile::encodeName(folder).constData());
    if (!dir)
        return errno;
    // A null from readdir means either the end of the folder or an error, and only errno tells
    // them apart, so it is cleared first. It is read before closedir, which could overwrite it.
    errno = 0;
    const int error = ::readdir(dir) ? 0 : errno;
    ::closedir(dir);
    return error;
}

ClockTimerAccess fromErrors(int fileError, int folderError)
{
    if (fileError == 0)
        return ClockTimerAccess::ok;
    if (isPermission(fileError) || isPermission(folderError))
        return ClockTimerAccess::denied;
    return fileError == ENOENT ? ClockTimerAccess::missing : ClockTimerAccess::unknown;
}

ClockTimerAccess probe(const QString& folder)
{
    const int file = fileError(folder + QStringLiteral("/local.sqlite"));
    // The folder is listed only when the file did not open, since an opened file settles the
    // verdict.
    return fromErrors(file, file == 0 ? 0 : folderError(folder));
}

} // namespace ClockTimerAccessProbe

} // namespace lumrik
