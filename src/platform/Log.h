#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QLoggingCategory>
#include <QMutex>
#include <QString>
#include <QStringList>

#include <deque>
#include <vector>

// The program's loggers: subsystem "com.quorvanta.app", one category per area. Message arguments are
// public unless passed through lumrik::log::priv(), which writes "<private>" in their place.
namespace lumrik::log {

Q_DECLARE_LOGGING_CATEGORY(app)
Q_DECLARE_LOGGING_CATEGORY(crypto)
Q_DECLARE_LOGGING_CATEGORY(stocks)
Q_DECLARE_LOGGING_CATEGORY(music)
Q_DECLARE_LOGGING_CATEGORY(notch)
Q_DECLARE_LOGGING_CATEGORY(settings)
Q_DECLARE_LOGGING_CATEGORY(faceUnlock)
Q_DECLARE_LOGGING_CATEGORY(intelligence)
Q_DECLARE_LOGGING_CATEGORY(colorPicker)
Q_DECLARE_LOGGING_CATEGORY(keychain)
Q_DECLARE_LOGGING_CATEGORY(remoteConfig)
Q_DECLARE_LOGGING_CATEGORY(counters)
Q_DECLARE_LOGGING_CATEGORY(updates)
Q_DECLARE_LOGGING_CATEGORY(calendar)

inline constexpr const char* kSubsystem = "com.quorvanta.app";

// A private argument: never written to the log.
inline QString priv(const QString&)
{
    return QStringLiteral("<private>");
}

// Text from outside the program (server answers, titles, file names) as one log line: backslashes and
// control characters (line breaks, escape sequences, C1 controls, line and paragraph separators) are
// written as escapes, so such text can neither forge a line nor steer a terminal. Pass personal text
// through priv() instead.
QString escaped(const QString& text);
QString escaped(const QByteArray& utf8);

// One message of the log as it was written (private arguments already "<private>").
struct LogEntry {
    QDateTime time; // UTC
    QByteArray category;
    QtMsgType type = QtDebugMsg;
    QString message;

    // "2026-05-01T12:34:56.789Z [category] level: message"; the message alone without a category.
    QString line() const;
};

// The most recent log messages of this process, for diagnostics the user chooses to send.
class LogRing {
public:
    explicit LogRing(int capacity = 500) : m_capacity(capacity) {}
    static LogRing& shared();

    void append(LogEntry entry);
    // A bare line, without time, category or level of its own.
    void append(const QString& line);
    QStringList lines() const;
    std::vector<LogEntry> entries() const;
    int capacity() const { return m_capacity; }

private:
    mutable QMutex m_mutex;
    std::deque<LogEntry> m_entries;
    int m_capacity;
};

// Sends every message to the previous handler and keeps a copy in LogRing::shared().
void installMessageHandler();

} // namespace lumrik::log
