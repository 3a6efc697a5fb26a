/*
 * Writes a small SQLite database with a timers table, so that reader tests run against a real
 * file. The constructor opens or creates local.sqlite and sets the journal mode before running the
 * schema; add then inserts one row and exec runs other SQL. The connection stays open for the
 * object's life, which lets a test hold a lock or keep a write-ahead log in place.
 */
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include <cstring>
#include <optional>

#include <sqlite3.h>

namespace lumrik::test {

// A Clock timers store made by a test: the table and columns the reader asks for.
class ClockTimerStore {
public:
    static constexpr const char* kTable =
        "CREATE TABLE IF NOT EXISTS ZMTCDTIMER (Z_PK INTEGER PRIMARY KEY, ZDURATION REAL, ZTITLE TEXT, "
        "ZFIRETIME BLOB, ZSTATE INTEGER, ZLASTMODIFIEDDATE REAL);";

    // schema: the statements that make the store (the Clock's own table unless a test says otherwise).
    explicit ClockTimerStore(const QString& folder, bool wal = false, const char* schema = kTable)
        : m_path(folder + QStringLiteral("/local.sqlite"))
    {
        sqlite3_open(QFile::encodeName(m_path).constData(), &m_db);
        exec(wal ? "PRAGMA journal_mode=WAL;" : "PRAGMA journal_mode=DELETE;");
        exec(schema);
    }
    // Closing the last connection to a WAL store also removes its log file, which the watch test
    // relies on.
    ~ClockTimerStore() { sqlite3_close(m_db); }
    ClockTimerStore(const ClockTimerStore&) = delete;
    ClockTimerStore& operator=(const ClockTimerStore&) = delete;

    // The fire-time blob of the remaining seconds (one little-endian double).
    static QByteArray fireTime(double seconds)
    {
        // Shifting the bits out gives the same byte order on any machine: 1.0 is
        // 0x3FF0000000000000 and becomes six zero bytes, then 0xF0 and 0x3F.
        quint64 bits = 0;
        std::memcpy(&bits, &seconds, sizeof bits);
        QByteArray blob(8, '\0');
        for (int i = 0; i < 8; ++i)
            blob[i] = static_cast<char>((bits >> (8 * i)) & 0xff);
        return blob;
    }

    void add(qint64 id, double duration, std::optional<double> remaining, int state, double modified,
             const std::optional<QString>& title = std::nullopt,
             std::optional<QByteArray> blob = std::nullopt)
    {
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(
            m_db,
            "INSERT INTO ZMTCDTIMER (Z_PK, ZDURATION, ZTITLE, ZFIRETIME, ZSTATE, ZLASTMODIFIEDDATE) "
            "VALUES (?, ?, ?, ?, ?, ?);",
            -1, &statement, nullptr);
        sqlite3_bind_int64(statement, 1, id);
        sqlite3_bind_double(statement, 2, duration);
        // A parameter left unbound is stored as NULL. SQLITE_TRANSIENT makes SQLite copy the text,
        // since the toUtf8 temporary dies with this statement.
        if (title)
            sqlite3_bind_text(statement, 3, title->toUtf8().constData(), -1, SQLITE_TRANSIENT);
        // An explicit blob wins over remaining; with neither, the column stays NULL.
        const QByteArray bytes = blob ? *blob : remaining ? fireTime(*remaining) : QByteArray();
        if (!bytes.isEmpty())
            sqlite3_bind_blob(statement, 4, bytes.constData(), static_cast<int>(bytes.size()),
                              SQLITE_TRANSIENT);
        sqlite3_bind_int(statement, 5, state);
        sqlite3_bind_double(statement, 6, modified);
        sqlite3_step(statement);
        sqlite3_finalize(statement);
    }
    void exec(const char* sql) { sqlite3_exec(m_db, sql, nullptr, nullptr, nullptr); }
    const QString& path() const { return m_path; }

private:
    QString m_path;
    sqlite3* m_db = nullptr;
};

} // namespace lumrik::test
