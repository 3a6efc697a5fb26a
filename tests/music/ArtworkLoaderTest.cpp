/*
 * Feeds the artwork loader real files, a local TLS server and hand-written HTTP replies, and
 * checks that good covers come back as 256 px pictures while the rest give nothing. A helper turns
 * the loader's callback into a return value by waiting for it, so the tests read as plain
 * sequences. The TLS test makes throwaway certificates and swaps the process-wide trust list for
 * its duration. The tint and thumbnail functions are also checked directly, without the loader.
 */
#include "music/ArtworkLoader.h"
#include "common/ArtworkImage.h"
#include "platform/Scheduler.h"
#include "support/RawHttpServer.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QNetworkAccessManager>
#include <QProcess>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslServer>
#include <QSslSocket>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace lumrik;

namespace {

const QString kCover = QStringLiteral(LUMRIK_FIXTURES_DIR "/music/cover.png");

std::optional<ArtworkLoader::Artwork> load(ArtworkLoader& loader, const QUrl& url)
{
    // An empty result is a valid answer, so a separate flag records that the callback came. A load
    // that never answers fails the check after 20 s, which tells it apart from a refused cover.
    bool done = false;
    std::optional<ArtworkLoader::Artwork> result;
    loader.load(url, [&](std::optional<ArtworkLoader::Artwork> artwork) {
        result = std::move(artwork);
        done = true;
    });
    EXPECT_TRUE(test::waitUntil([&done] { return done; }, 20000)) << url.toString().toStdString();
    return result;
}

QByteArray coverBytes()
{
    QFile file(kCover);
    // EXPECT, because a fatal ASSERT cannot be used in a function that returns a value.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll();
}

// A certificate and key for 127.0.0.1 made for this run only.
struct Identity {
    QSslCertificate certificate;
    QSslKey key;
};

// Gives nothing if the tool is absent, fails or writes something unreadable, and the caller then
// skips its test instead of failing it.
std::optional<Identity> makeIdentity(const QTemporaryDir& dir, const QString& name)
{
    const QString openssl = QStandardPaths::findExecutable(QStringLiteral("openssl"));
    if (openssl.isEmpty())
        return std::nullopt;
    const QString keyPath = dir.filePath(name + QStringLiteral(".key"));
    const QString certPath = dir.filePath(name + QStringLiteral(".pem"));
    QProcess process;
    // The certificate is self-signed, so it can itself be listed as a trusted authority. The key
    // is left unencrypted so that it can be read back without a passphrase, and the alternative
    // name carries the IP address because clients compare it with the host in the URL.
    process.start(openssl, {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"),
                            QStringLiteral("ec"), QStringLiteral("-pkeyopt"),
                            QStringLiteral("ec_paramgen_curve:prime256v1"), QStringLiteral("-nodes"),
                            QStringLiteral("-days"), QStringLiteral("1"), QStringLiteral("-subj"),
                            QStringLiteral("/CN=127.0.0.1"), QStringLiteral("-addext"),
                            QStringLiteral("subjectAltName=IP:127.0.0.1"), QStringLiteral("-keyout"), keyPath,
                            QStringLiteral("-out"), certPath});
    // A program that could not be started ends up here too, since the wait then returns false.
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return std::nullopt;
    QFile keyFile(keyPath);
    QFile certFile(certPath);
    if (!keyFile.open(QIODevice::ReadOnly) || !certFile.open(QIODevice::ReadOnly))
        return std::nullopt;
    Identity identity{QSslCertificate(certFile.readAll()), QSslKey(keyFile.readAll(), QSsl::Ec)};
    if (identity.certificate.isNull() || identity.key.isNull())
        return std::nullopt;
    return identity;
}

// An https server on 127.0.0.1: /cover answers the cover, /moved sends the client there, anything else 404.
class TlsCoverServer : public QObject {
public:
    explicit TlsCoverServer(const Identity& identity)
    {
        QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
        configuration.setLocalCertificate(identity.certificate);
        configuration.setPrivateKey(identity.key);
        configuration.setPeerVerifyMode(QSslSocket::VerifyNone); // clients show no certificate
        m_server.setSslConfiguration(configuration);
        // Port 0 lets the system pick a free port; url() reads the chosen one back, so several
        // servers can run side by side.
        m_server.listen(QHostAddress::LocalHost, 0);
        QObject::connect(&m_server, &QTcpServer::pendingConnectionAvailable, this, [this] {
            // One signal may stand for several waiting connections, so all of them are taken.
            while (QTcpSocket* socket = m_server.nextPendingConnection()) {
                socket->setParent(this);
                QObject::connect(socket, &QTcpSocket::readyRead, this, [this, socket] { answer(socket); });
            }
        });
    }
    QUrl url(const QString& path) const
    {
        return QUrl(QStringLiteral("https://127.0.0.1:%1%2").arg(m_server.serverPort()).arg(path));
    }

private:
    void answer(QTcpSocket* socket)
    {
        // A request may arrive in pieces, which are gathered in a property of the socket until the
        // blank line that ends the headers. If "GET /co" comes first, nothing is answered until
        // the rest is there.
        QByteArray request = socket->property("request").toByteArray() + socket->readAll();
        socket->setProperty("request", request);
        if (!request.contains("\r\n\r\n"))
            return;
        // "GET /cover HTTP/1.1" splits into three parts and the second is the path. A line without
        // a space gives an empty path and so a 404.
        const QByteArray path = request.split(' ').value(1);
        if (path == "/cover") {
            socket->write(
                "HTTP/1.1 200 OK\r\nContent-Type: image/png\r\nConnection: close\r\nContent-Length: " +
                QByteArray::number(coverBytes().size()) + "\r\n\r\n" + coverBytes());
        } else if (path == "/moved") {
            socket->write("HTTP/1.1 302 Found\r\nConnection: close\r\nContent-Length: 0\r\nLocation: " +
                          url(QStringLiteral("/cover")).toEncoded() + "\r\n\r\n");
        } else {
            socket->write("HTTP/1.1 404 Not Found\r\nConnection: close\r\nContent-Length: 0\r\n\r\n");
        }
        // Closes after the written bytes have gone out, so the cover is not cut short.
        socket->disconnectFromHost();
    }

    QSslServer m_server;
};

// Trusts the given certificates alone for as long as it lives.
class TrustOnly {
public:
    explicit TrustOnly(const QList<QSslCertificate>& certificates)
        : m_saved(QSslConfiguration::defaultConfiguration())
    {
        // Starts from the saved configuration and changes nothing but the authorities. The default
        // belongs to the whole process, so it must be put back before other tests use TLS.
        QSslConfiguration configuration = m_saved;
        configuration.setCaCertificates(certificates);
        QSslConfiguration::setDefaultConfiguration(configuration);
    }
    ~TrustOnly() { QSslConfiguration::setDefaultConfiguration(m_saved); }
    // A copy would restore the saved configuration a second time, at a moment of its own.
    TrustOnly(const TrustOnly&) = delete;
    TrustOnly& operator=(const TrustOnly&) = delete;

private:
    QSslConfiguration m_saved;
};

// Worker threads of thread pools in this process that are alive now.
int pooledThreads()
{
    int count = 0;
    // Linux lists one folder per thread here, with the thread's name in comm. The name Qt gives
    // pool threads has 15 characters, the most Linux keeps, so it can be compared whole. A thread
    // that ends between the listing and the opening is not counted.
    const QDir tasks(QStringLiteral("/proc/self/task"));
    for (const QString& task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile comm(tasks.filePath(task + QStringLiteral("/comm")));
        if (comm.open(QIODevice::ReadOnly) && comm.readAll().trimmed() == "Thread (pooled)")
            ++count;
    }
    return count;
}

} // namespace

TEST(ArtworkLoader, ItsWorkersEndSoonAfterTheLastCover)
{
    QNetworkAccessManager network;
    TimerScheduler timers;
    ArtworkLoader loader(network, timers);
    // Counted before the load, since earlier tests in the same process may have left workers of
    // their own. Qt's pools keep an idle thread for 30 s by default, so passing within 10 s takes
    // a shorter expiry.
    const int before = pooledThreads();
    ASSERT_TRUE(load(loader, QUrl::fromLocalFile(kCover)).has_value());
    EXPECT_TRUE(test::waitUntil([before] { return pooledThreads() <= before; }, 10000))
        << "an idle program keeps no worker";
}

TEST(ArtworkLoader, HttpsCoversLoadOnlyFromATrustedServer)
{
    if (!QSslSocket::supportsSsl())
        GTEST_SKIP() << "no TLS backend";
    QTemporaryDir dir;
    const auto trusted = makeIdentity(dir, QStringLiteral("trusted"));
    // Made in the same way and for the same address, so its absence from the trusted list is the
    // one thing that can turn it away.
    const auto stranger = makeIdentity(dir, QStringLiteral("stranger"));
    if (!trusted || !stranger)
        GTEST_SKIP() << "openssl could not make a test certificate";
    // Stands before the servers and the network manager, so it is in force when they are set up
    // and outlives them.
    const TrustOnly trust({trusted->certificate});
    TlsCoverServer server(*trusted);
    TlsCoverServer impostor(*stranger);
    QNetworkAccessManager network;
    TimerScheduler timers;
    ArtworkLoader loader(network, timers);

    const auto artwork = load(loader, server.url(QStringLiteral("/cover")));
    ASSERT_TRUE(artwork.has_value());
    EXPECT_EQ(artwork->image.size(), QSize(256, 256));
    EXPECT_TRUE(load(loader, server.url(QStringLiteral("/moved"))).has_value()) << "https to https";
    EXPECT_FALSE(load(loader, server.url(QStringLiteral("/gone"))).has_value());
    EXPECT_FALSE(load(loader, impostor.url(QStringLiteral("/cover"))).has_value())
        << "a certificate nobody vouches for";
}

TEST(ArtworkLoader, ARealCoverBecomesASmallThumbnailWithATint)
{
    QNetworkAccessManager network;
    TimerScheduler timers;
    ArtworkLoader loader(network, timers);
    const auto artwork = load(loader, QUrl::fromLocalFile(kCover));
    ASSERT_TRUE(artwork.has_value());
    EXPECT_EQ(artwork->image.size(), QSize(256, 256));
    ASSERT_TRUE(artwork->tint.has_value());
    // The bounds are those of the tint table below: value is at least 0.7 and saturation at most
    // 0.8, with 0.01 to spare for rounding.
    EXPECT_GE(artwork->tint->valueF(), 0.7);
    EXPECT_LE(artwork->tint->hsvSaturationF(), 0.81);

    test::RawHttpServer server("HTTP/1.1 200 OK\r\nContent-Type: image/png\r\nContent-Length: " +
                                   QByteArray::number(coverBytes().size()) + "\r\n\r\n",
                               coverBytes(), false);
    EXPECT_TRUE(load(loader, server.url()).has_value()) << "plain http on this computer";
}

TEST(ArtworkLoader, HostileCoversGiveNothing)
{
    QNetworkAccessManager network;
    TimerScheduler timers;
    ArtworkLoader loader(network, timers);
    QTemporaryDir dir;
    const QString fifo = dir.filePath(QStringLiteral("fifo.png"));
    // Opening a fifo for reading blocks until someone writes, and nobody does here. A loader that
    // opened it would get stuck.
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString big = dir.filePath(QStringLiteral("big.png"));
    {
        QFile file(big);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(coverBytes());
        // The file begins with a complete, valid cover, so its size of more than 3 MiB is what
        // must get it refused.
        file.write(QByteArray(3 * 1024 * 1024, '\0'));
    }
    const QString broken = dir.filePath(QStringLiteral("broken.png"));
    {
        QFile file(broken);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // Begins like a PNG, so a look at the first bytes would let it pass; decoding has to fail.
        file.write("\x89PNG not really");
    }
    const QString svg = dir.filePath(QStringLiteral("cover.svg"));
    {
        QFile file(svg);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"64\" height=\"64\"/>");
    }
    const QUrl cases[] = {
        QUrl::fromLocalFile(fifo),
        QUrl::fromLocalFile(dir.path()),
        QUrl::fromLocalFile(big),
        QUrl::fromLocalFile(broken),
        QUrl::fromLocalFile(svg), // never decoded, whatever plugins are installed
        QUrl::fromLocalFile(QStringLiteral(LUMRIK_FIXTURES_DIR "/music/wide.png")), // 5000 px wide
        QUrl::fromLocalFile(dir.filePath(QStringLiteral("missing.png"))),
        QUrl(QStringLiteral("http://192.0.2.1/cover.png")), // plain http to another computer
        QUrl(QStringLiteral("ftp://127.0.0.1/cover.png")),
        QUrl(QStringLiteral("cover.png")),
        QUrl(),
    };
    // A refusal must still call back: a silent loader would fail inside the helper after its
    // timeout.
    for (const QUrl& url : cases)
        EXPECT_FALSE(load(loader, url).has_value()) << url.toString().toStdString();

    test::RawHttpServer missing("HTTP/1.1 404 Not Found\r\nContent-Length: 3\r\n\r\n", "no!", false);
    EXPECT_FALSE(load(loader, missing.url()).has_value());
    // Chunked and without a length, so the size limit cannot be applied up front and has to work
    // while data arrives.
    test::RawHttpServer endless("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n", {}, true);
    EXPECT_FALSE(load(loader, endless.url()).has_value());
    // The bound is far above the limit because the server can go on filling socket buffers until
    // it notices the abort.
    EXPECT_LT(endless.sent(), 16 * 1024 * 1024) << "aborted soon after 2 MiB";
    // The first address is allowed, so it is the target of the redirect that must be checked and
    // refused.
    test::RawHttpServer redirect(
        "HTTP/1.1 302 Found\r\nLocation: http://192.0.2.1/cover.png\r\nContent-Length: 0\r\n\r\n", {}, false);
    EXPECT_FALSE(load(loader, redirect.url()).has_value()) << "a redirect must stay within the rules";
}

TEST(ArtworkImage, TintTable)
{
    struct Case {
        QColor fill;
        double saturation;
        double value;
    };
    // Value is held between 0.7 and 0.95: black rises from 0 to 0.7 and white drops from 1 to
    // 0.95. Saturation is held between 0.45 and 0.8, so 0.2 rises to 0.45 and 1.0 drops to 0.8.
    // Greys are the exception and stay at 0, as raising them would invent a hue.
    const Case cases[] = {
        {QColor(128, 128, 128), 0.0, 0.7},
        {Qt::black, 0.0, 0.7},
        {Qt::white, 0.0, 0.95},
        {QColor::fromHsvF(0, 1.0, 0.9), 0.8, 0.9},
        {QColor::fromHsvF(0.6f, 0.2f, 0.8f), 0.45, 0.8},
    };
    for (const Case& c : cases) {
        QImage image(40, 40, QImage::Format_ARGB32_Premultiplied);
        image.fill(c.fill);
        const auto tint = ArtworkImage::tint(image);
        ASSERT_TRUE(tint.has_value());
        // The tolerance covers the rounding of colours to 8 bits per channel.
        EXPECT_NEAR(tint->hsvSaturationF(), c.saturation, 0.02) << c.fill.name().toStdString();
        EXPECT_NEAR(tint->valueF(), c.value, 0.02) << c.fill.name().toStdString();
    }
    // Fully transparent pixels have no colour to offer, so the result is empty and not the grey
    // that black would give.
    QImage clear(40, 40, QImage::Format_ARGB32_Premultiplied);
    clear.fill(Qt::transparent);
    EXPECT_FALSE(ArtworkImage::tint(clear).has_value());
    EXPECT_TRUE(ArtworkImage::thumbnail(QByteArray()).isNull());
}
