// The market-data client's handling of an answer: any status, error, header and body arriving in any
// pieces ends in exactly one result (an answer, a transport failure or a too-large body), never a crash.
// The answers come from a network manager of our own, so no socket is involved.
#include "net/MarketHTTPClient.h"
#include "platform/Clock.h"
#include "platform/Scheduler.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimer>

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace {

// Turns the input bytes into a scripted HTTP answer and plays it to the client through Qt's reply
// signals. scriptFrom fills a Script, the manager copies it into a new reply for each request, and
// the reply delivers it one event-loop turn at a time: headers, body pieces, then the end. The
// entry point processes events until the callback has counted an answer, and traps unless the
// count is one.
struct Script {
    int status = 0;
    QNetworkReply::NetworkError error = QNetworkReply::NoError;
    QList<QPair<QByteArray, QByteArray>> headers;
    QByteArray body;
    qsizetype chunk = 1;
};

class ScriptedReply final : public QNetworkReply {
public:
    ScriptedReply(const QNetworkRequest& request, Script script, QObject* parent)
        : QNetworkReply(parent), m_script(std::move(script))
    {
        setRequest(request);
        setUrl(request.url());
        setOperation(QNetworkAccessManager::GetOperation);
        // Unbuffered keeps unread bytes in m_buffer, out of QIODevice's own buffer.
        open(QIODevice::ReadOnly | QIODevice::Unbuffered);
        // The first step waits for a later turn, so the caller can connect to the signals first.
        QTimer::singleShot(0, this, [this] { step(); });
    }
    // Emits no finished(): step() sees the flag and stops, so a client that aborts must produce
    // its result without that signal.
    void abort() override { m_aborted = true; }
    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override { return m_buffer.size() + QNetworkReply::bytesAvailable(); }

protected:
    qint64 readData(char* data, qint64 maxSize) override
    {
        // An empty buffer gives 0, not -1, because more pieces may still arrive.
        const qint64 n = std::min<qint64>(maxSize, m_buffer.size());
        if (n > 0)
            std::memcpy(data, m_buffer.constData(), static_cast<size_t>(n));
        m_buffer.remove(0, n);
        return n;
    }

private:
    void step()
    {
        if (m_aborted)
            return;
        if (!m_announced) {
            m_announced = true;
            if (m_script.status != 0)
                setAttribute(QNetworkRequest::HttpStatusCodeAttribute, m_script.status);
            for (const auto& [name, value] : m_script.headers)
                setRawHeader(name, value);
            Q_EMIT metaDataChanged();
        } else if (m_sent < m_script.body.size()) {
            // mid() shortens the last piece: 40 bytes in chunks of 17 arrive as 17, 17 and 6, and
            // m_sent ends at 51, which selects the final branch.
            m_buffer += m_script.body.mid(m_sent, m_script.chunk);
            m_sent += m_script.chunk;
            Q_EMIT readyRead();
        } else {
            // The error comes after the whole body, so the client may already hold data when it
            // fails.
            if (m_script.error != QNetworkReply::NoError) {
                setError(m_script.error, QStringLiteral("scripted"));
                Q_EMIT errorOccurred(m_script.error);
            }
            setFinished(true);
            Q_EMIT finished();
            return;
        }
        // A slot run by the signals above may have aborted the reply.
        if (!m_aborted)
            QTimer::singleShot(0, this, [this] { step(); });
    }

    Script m_script;
    QByteArray m_buffer;
    qsizetype m_sent = 0;
    bool m_announced = false;
    bool m_aborted = false;
};

class ScriptedManager final : public QNetworkAccessManager {
public:
    Script script;

protected:
    QNetworkReply* createRequest(Operation, const QNetworkRequest& request, QIODevice*) override
    {
        return new ScriptedReply(request, script, this);
    }
};

Script scriptFrom(const uint8_t* data, size_t size)
{
    static constexpr std::array<int, 10> kStatuses{0, 200, 200, 204, 206, 304, 404, 429, 500, 503};
    static constexpr std::array<QNetworkReply::NetworkError, 8> kErrors{
        QNetworkReply::NoError,
        QNetworkReply::NoError,
        QNetworkReply::RemoteHostClosedError,
        QNetworkReply::ProtocolFailure,
        QNetworkReply::ContentNotFoundError,
        QNetworkReply::InternalServerError,
        QNetworkReply::OperationCanceledError,
        QNetworkReply::ProxyAuthenticationRequiredError,
    };
    Script script;
    const auto byte = [&](size_t i) { return i < size ? data[i] : uint8_t(0); };
    script.status = kStatuses[byte(0) % kStatuses.size()];
    script.error = kErrors[byte(1) % kErrors.size()];
    const uint8_t flags = byte(2);
    // Inputs under four bytes leave an empty body, and the missing control bytes read as 0.
    const size_t offset = std::min<size_t>(size, 4);
    script.body =
        QByteArray(reinterpret_cast<const char*>(data + offset), static_cast<qsizetype>(size - offset));
    // Ranges from 1 to 4081; a chunk of 0 would never advance m_sent.
    script.chunk = 1 + byte(3) * 16;
    if (flags & 1)
        script.headers.append(
            qMakePair(QByteArray("Content-Length"), QByteArray::number(script.body.size())));
    // Overstates the length by the top four bits: flags 0x32 and a 10-byte body declare 13.
    if (flags & 2)
        script.headers.append(
            qMakePair(QByteArray("Content-Length"), QByteArray::number(script.body.size() + (flags >> 4))));
    if (flags & 4)
        script.headers.append(qMakePair(QByteArray("Content-Encoding"), QByteArray("gzip")));
    if (flags & 8)
        script.headers.append(qMakePair(QByteArray("Retry-After"), script.body.left(12)));
    return script;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    static QCoreApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace lumrik;
    ManualClock clock;
    ManualScheduler scheduler(clock);
    auto* manager = new ScriptedManager;
    // Must precede the fetch, since createRequest copies the script.
    manager->script = scriptFrom(data, size);
    QtMarketHTTPClient client(scheduler, QtMarketHTTPClient::Options{12, 20, 2048}, manager);
    int answers = 0;
    startTask<MarketResult<QByteArray>>(
        fetchMarketData(QUrl(QStringLiteral("https://fuzz.invalid/body")), client, QStringLiteral("fuzz")),
        [&answers](MarketResult<QByteArray>) { ++answers; });
    // The turn limit makes a lost result end in the trap below, not a hang.
    for (int turn = 0; turn < 100000 && answers == 0; ++turn)
        QCoreApplication::processEvents();
    if (answers != 1)
        __builtin_trap(); // every request ends exactly once
    // processEvents() leaves deleteLater() objects alone; unflushed, they would pile up across
    // runs.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return 0;
}
