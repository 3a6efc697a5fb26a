#include "platform/Log.h"

#include <QDateTime>
#include <QMutexLocker>

namespace lumrik::log {

Q_LOGGING_CATEGORY(app, "com.quorvanta.app.App")
Q_LOGGING_CATEGORY(crypto, "com.quorvanta.app.Crypto")
Q_LOGGING_CATEGORY(stocks, "com.quorvanta.app.Stocks")
Q_LOGGING_CATEGORY(music, "com.quorvanta.app.Music")
Q_LOGGING_CATEGORY(notch, "com.quorvanta.app.Notch")
Q_LOGGING_CATEGORY(settings, "com.quorvanta.app.Settings")
Q_LOGGING_CATEGORY(faceUnlock, "com.quorvanta.app.FaceUnlock")
Q_LOGGING_CATEGORY(intelligence, "com.quorvanta.app.Intelligence")
Q_LOGGING_CATEGORY(colorPicker, "com.quorvanta.app.ColorPicker")
Q_LOGGING_CATEGORY(keychain, "com.quorvanta.app.Keychain")
Q_LOGGING_CATEGORY(remoteConfig, "com.quorvanta.app.RemoteConfig")
Q_LOGGING_CATEGORY(counters, "com.quorvanta.app.Counters")
Q_LOGGING_CATEGORY(updates, "com.quorvanta.app.Updates")
Q_LOGGING_CATEGORY(calendar, "com.quorvanta.app.Calendar")

LogRing& LogRing::shared()
{
    static LogRing ring;
    return ring;
}

QString escaped(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        switch (u) {
        case u'\\':
            out += QLatin1String("\\\\");
            continue;
        case u'\n':
            out += QLatin1String("\\n");
            continue;
        case u'\r':
            out += QLatin1String("\\r");
            continue;
        case u'\t':
            out += QLatin1String("\\t");
            continue;
        default:
            break;
        }
        if (u < 0x20 || (u >= 0x7f && u < 0xa0) || u == 0x2028 || u == 0x2029)
            out += QStringLiteral("\\u%1").arg(static_cast<int>(u), 4, 16, QLatin1Char('0'));
        else
            out += c;
    }
    return out;
}

QString escaped(const QByteArray& utf8)
{
    return escaped(QString::fromUtf8(utf8));
}

QString LogEntry::line() const
{
    if (category.isEmpty())
        return message;
    static const char* const levels[] = {"debug", "warning", "critical", "fatal", "info"};
    const int index = static_cast<int>(type);
    const char* level = index >= 0 && index < 5 ? levels[index] : "log";
    return QStringLiteral("%1 [%2] %3: %4")
        .arg(time.toString(Qt::ISODateWithMs), QString::fromLatin1(category), QString::fromLatin1(level),
             message);
}

void LogRing::append(LogEntry entry)
{
    QMutexLocker lock(&m_mutex);
    m_entries.push_back(std::move(entry));
    while (static_cast<int>(m_entries.size()) > m_capacity)
        m_entries.pop_front();
}

void LogRing::append(const QString& line)
{
    append(LogEntry{QDateTime::currentDateTimeUtc(), {}, QtDebugMsg, line});
}

QStringList LogRing::lines() const
{
    QMutexLocker lock(&m_mutex);
    QStringList out;
    out.reserve(static_cast<qsizetype>(m_entries.size()));
    for (const LogEntry& entry : m_entries)
        out.append(entry.line());
    return out;
}

std::vector<LogEntry> LogRing::entries() const
{
    QMutexLocker lock(&m_mutex);
    return {m_entries.begin(), m_entries.end()};
}

namespace {
QtMessageHandler previousHandler = nullptr;

void handleMessage(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    LogRing::shared().append(LogEntry{QDateTime::currentDateTimeUtc(),
                                      QByteArray(context.category ? context.category : "default"), type,
                                      message});
    if (previousHandler)
        previousHandler(type, context, message);
}
} // namespace

void installMessageHandler()
{
    // Installing twice must not make the handler its own predecessor (it would call itself forever).
    const QtMessageHandler previous = qInstallMessageHandler(handleMessage);
    if (previous != handleMessage)
        previousHandler = previous;
}

} // namespace lumrik::log
