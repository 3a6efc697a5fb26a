#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QUuid>

#include <optional>

namespace lumrik {

// One crash report waiting to be sent: its upload document byte for byte, and its bookkeeping.
struct QueuedCrashReport {
    QUuid id;
    QDateTime queuedAt;
    QString source; // "ips" (a crash log of ours)
    QString kind;   // "crash" or "hang"
    std::optional<QDateTime> occurredAt;
    bool awaitingConsent = false;
    QByteArray body;
    qint64 attempts = 0;

    bool operator==(const QueuedCrashReport&) const = default;
    QByteArray json() const;
    static std::optional<QueuedCrashReport> fromJson(const QByteArray& bytes);
    QString fileName() const;
};

// The crash reporter's own bookkeeping, kept beside the reports as "state.json".
struct CrashReporterState {
    struct Window {
        QDateTime start;
        double duration = 0;
        bool operator==(const Window&) const = default;
    };
    std::optional<QDateTime> lastCrashLogScan;
    QList<Window> crashWindows;

    bool operator==(const CrashReporterState&) const = default;
    QByteArray json() const;
    static std::optional<CrashReporterState> fromJson(const QByteArray& bytes);
    void pruneWindows(const QDateTime& now, double maxAgeSeconds);
    bool covers(const QDateTime& date, double toleranceSeconds) const;
};

// Crash reports ready to send, one JSON file each in a folder of the user's alone (0700, files 0600,
// written atomically): at most five kept, none older than seven days, none that failed eight times.
// Whatever cannot be read is removed; other files are left alone. Plain file work on the calling thread.
class CrashReportQueue {
public:
    explicit CrashReportQueue(QString directory) : m_directory(std::move(directory)) {}
    // The program's queue folder: "Lumrik/CrashReports" in the data folder.
    static QString defaultDirectory();
    const QString& directory() const { return m_directory; }

    // Every usable report, oldest first; the unusable ones are removed as they are found.
    QList<QueuedCrashReport> list(const QDateTime& now) const;
    // Stores a new report and keeps the five most recently queued.
    void enqueue(const QueuedCrashReport& report, const QDateTime& now) const;
    // Writes a report's file (new or changed). False, after a log line, when it could not be written.
    bool update(const QueuedCrashReport& report) const;
    // Deletes one report's file; a failure is ignored.
    void remove(const QUuid& id) const;
    CrashReporterState readState() const;
    void saveState(const CrashReporterState& state) const;

    static constexpr int kMaxKept = 5;
    static constexpr int kMaxEntries = 20; // report files looked at by one listing
    static constexpr double kMaxAge = 604800;
    static constexpr qint64 kMaxAttempts = 8;
    static constexpr qint64 kMaxFileBytes = 1024 * 1024;

private:
    QString m_directory;
};

} // namespace lumrik
