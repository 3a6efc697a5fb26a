/*
 * Finds the space that sway's bars take at the top of each output, over two connections to the
 * same socket: one asks questions, the other is subscribed to events. An event's payload is not
 * used; it only starts settle(), which queries at once and again on timers. Each query asks for
 * outputs, then workspaces; the first answer is stored and the second is joined with it into
 * struts. changed() is emitted only when the struts differ from the last ones. Both connections
 * collect bytes in a buffer of their own, from which takeMessage() cuts whole messages.
 */
#include "platform/linux/SwayTopPanels.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cstring>

namespace lumrik {

namespace {

constexpr quint32 kGetWorkspaces = 1;
constexpr quint32 kSubscribe = 2;
constexpr quint32 kGetOutputs = 3;
// A desktop's outputs and workspaces take a few kilobytes; an answer larger than this is not read.
constexpr quint32 kMaxPayload = 4 * 1024 * 1024;
constexpr char kMagic[] = "i3-ipc";
constexpr int kMagicLength = 6;
// 14 bytes: six of magic, four of payload length and four of message type.
constexpr int kHeaderLength = kMagicLength + 8;
// Sway may still be starting its socket when the program starts: it is tried again a few times.
constexpr int kMaxRetries = 5;
constexpr double kRetrySeconds = 2;

// A missing or malformed value gives zeros, so an output without a usable rect comes out empty and
// strutsFrom() skips it.
QRect rectOf(const QJsonValue& value)
{
    const QJsonObject rect = value.toObject();
    return QRect(rect.value(QLatin1String("x")).toInt(), rect.value(QLatin1String("y")).toInt(),
                 rect.value(QLatin1String("width")).toInt(), rect.value(QLatin1String("height")).toInt());
}

} // namespace

const QList<QByteArray>& SwayTopPanels::subscribedEvents()
{
    static const QList<QByteArray> events{"workspace", "barconfig_update", "bar_state_update", "output"};
    return events;
}

SwayTopPanels::SwayTopPanels(const QString& socketPath, Scheduler& scheduler, QObject* parent)
    : TopPanels(parent), m_path(socketPath), m_scheduler(scheduler)
{
    // A bar that starts with the program (both in sway's configuration) may not have its place yet.
    connect(&m_queries, &QLocalSocket::connected, this, [this] { settle(); });
    connect(&m_queries, &QLocalSocket::readyRead, this, [this] { readQueries(); });
    connect(&m_events, &QLocalSocket::connected, this, [this] {
        for (const QByteArray& event : subscribedEvents())
            m_events.write(message(kSubscribe, "[\"" + event + "\"]"));
    });
    connect(&m_events, &QLocalSocket::readyRead, this, [this] { readEvents(); });
    connect(&m_queries, &QLocalSocket::errorOccurred, this, [this] { connectSoon(); });
    connect(&m_events, &QLocalSocket::errorOccurred, this, [this] { connectSoon(); });
    // The handlers are connected first, so a socket that connects or fails at once is still
    // noticed.
    m_queries.connectToServer(m_path);
    m_events.connectToServer(m_path);
}

// Both sockets share one timer and one count: when both fail together, one retry serves them. The
// count is not reset by a successful connection, so the five retries cover the object's whole
// life.
void SwayTopPanels::connectSoon()
{
    if (m_retries >= kMaxRetries)
        return;
    if (m_retry.isPending())
        return;
    ++m_retries;
    m_retry = ScheduledTask(m_scheduler, m_scheduler.schedule(kRetrySeconds, [this] {
        // The other socket's error may have brought us here, so a connection that still stands is
        // left alone.
        if (m_queries.state() == QLocalSocket::UnconnectedState)
            m_queries.connectToServer(m_path);
        if (m_events.state() == QLocalSocket::UnconnectedState)
            m_events.connectToServer(m_path);
    }));
}

void SwayTopPanels::settle()
{
    m_settling.clear();
    query();
    // The delays all count from now, not from one another: one event leads to eight reads, the
    // last after 15 seconds.
    for (const double delay : kSettleDelays)
        m_settling.emplace_back(m_scheduler, m_scheduler.schedule(delay, [this] { query(); }));
}

QByteArray SwayTopPanels::message(quint32 type, const QByteArray& payload)
{
    // The length is given so that the literal's closing zero byte is not sent.
    QByteArray bytes(kMagic, kMagicLength);
    const quint32 header[2] = {quint32(payload.size()), type};
    bytes.append(reinterpret_cast<const char*>(header), sizeof header);
    bytes.append(payload);
    return bytes;
}

std::optional<SwayTopPanels::Reply> SwayTopPanels::takeMessage(QByteArray& buffer, bool& broken)
{
    broken = false;
    if (buffer.size() < kHeaderLength) {
        // Fewer than 14 bytes can already be wrong: "i3-" may still become the magic and is waited
        // for, while "abc" is refused at once. An empty buffer is merely incomplete.
        broken = !QByteArray(kMagic).startsWith(buffer.left(kMagicLength));
        return std::nullopt;
    }
    if (!buffer.startsWith(kMagic)) {
        broken = true;
        return std::nullopt;
    }
    quint32 header[2];
    // Copied rather than cast, as the two numbers start at byte 6, which need not be aligned for a
    // quint32.
    std::memcpy(header, buffer.constData() + kMagicLength, sizeof header);
    // Checked before waiting for the payload, so a huge announced length does not make the buffer
    // grow towards it.
    if (header[0] > kMaxPayload) {
        broken = true;
        return std::nullopt;
    }
    if (buffer.size() < kHeaderLength + qsizetype(header[0]))
        return std::nullopt;
    Reply reply{header[1], buffer.mid(kHeaderLength, header[0])};
    // What follows stays at the front for the next call, so callers loop until nothing is
    // returned: one read may bring several messages, or one and a half.
    buffer.remove(0, kHeaderLength + header[0]);
    return reply;
}

QList<TopPanels::Strut> SwayTopPanels::strutsFrom(const QByteArray& outputs, const QByteArray& workspaces)
{
    const QJsonDocument outputList = QJsonDocument::fromJson(outputs);
    const QJsonDocument workspaceList = QJsonDocument::fromJson(workspaces);
    if (!outputList.isArray() || !workspaceList.isArray())
        return {};
    QList<Strut> struts;
    for (const QJsonValue& outputValue : outputList.array()) {
        const QJsonObject output = outputValue.toObject();
        // An output that does not say whether it is active counts as active. Only an explicit null
        // workspace rules it out; a missing key is undefined, not null.
        if (!output.value(QLatin1String("active")).toBool(true) ||
            output.value(QLatin1String("current_workspace")).isNull())
            continue;
        const QRect frame = rectOf(output.value(QLatin1String("rect")));
        const QString name = output.value(QLatin1String("name")).toString();
        if (frame.isEmpty() || name.isEmpty())
            continue;
        for (const QJsonValue& workspaceValue : workspaceList.array()) {
            const QJsonObject workspace = workspaceValue.toObject();
            if (workspace.value(QLatin1String("output")).toString() != name ||
                !workspace.value(QLatin1String("visible")).toBool())
                continue;
            const QRect area = rectOf(workspace.value(QLatin1String("rect")));
            // With an output at 1920,0 sized 2560x1080 and its workspace starting at y 30, the
            // strut is 30, 1920, 4479, as QRect's right edge is inclusive. A workspace level with
            // its output's top gives none.
            if (area.top() > frame.top() && area.top() < frame.bottom())
                struts.append({area.top(), frame.left(), frame.right()});
            // The first visible workspace decides, so an output gives at most one strut.
            break;
        }
    }
    return struts;
}

void SwayTopPanels::query()
{
    if (m_queries.state() != QLocalSocket::ConnectedState)
        return;
    // One pair of questions is under way at a time. Calls made meanwhile, however many, become a
    // single further query once both answers are in.
    if (m_pendingAnswers > 0) {
        m_queryAgain = true;
        return;
    }
    m_pendingAnswers = 2;
    // Outputs must be asked for first: readQueries() computes the struts when the workspaces
    // arrive, from the outputs stored before them.
    m_queries.write(message(kGetOutputs));
    m_queries.write(message(kGetWorkspaces));
}

void SwayTopPanels::readQueries()
{
    m_queryBuffer.append(m_queries.readAll());
    bool broken = false;
    while (auto reply = takeMessage(m_queryBuffer, broken)) {
        if (reply->type == kGetOutputs) {
            m_outputs = reply->payload;
        } else if (reply->type == kGetWorkspaces) {
            const QList<Strut> struts = strutsFrom(m_outputs, reply->payload);
            // Most repeated reads find nothing new, and stay silent here.
            if (struts != m_struts) {
                m_struts = struts;
                Q_EMIT changed();
            }
        }
        if (--m_pendingAnswers <= 0) {
            m_pendingAnswers = 0;
            if (m_queryAgain) {
                // The count and the flag are both reset before query(), which would otherwise only
                // set the flag again and send nothing.
                m_queryAgain = false;
                query();
            }
        }
    }
    if (broken) {
        // Once the framing is lost there is no telling where the next message starts, so the rest
        // is dropped with the connection.
        m_queryBuffer.clear();
        m_queries.abort();
    }
}

void SwayTopPanels::readEvents()
{
    m_eventBuffer.append(m_events.readAll());
    bool broken = false;
    bool changedHere = false;
    while (auto reply = takeMessage(m_eventBuffer, broken)) {
        // Events carry the high bit in their type; the answer to the subscription does not.
        if (reply->type & 0x80000000u)
            changedHere = true;
    }
    if (broken) {
        m_eventBuffer.clear();
        m_events.abort();
    }
    // Several events read together start the series of reads once.
    if (changedHere)
        settle();
}

} // namespace lumrik
