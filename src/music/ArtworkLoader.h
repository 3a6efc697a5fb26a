#pragma once

#include <QColor>
#include <QImage>
#include <QObject>
#include <QThreadPool>
#include <QUrl>

#include <functional>
#include <optional>

class QNetworkAccessManager;
class QNetworkReply;

namespace lumrik {

class Scheduler;

// Loads the cover a player names by address: a local file (a regular file of at most 2 MiB, read on a
// worker thread without ever waiting on a pipe), or an https address (plain http only on this computer)
// whose answer must be 2xx, at most 2 MiB (aborted as soon as it passes), within 15 s of silence and 30 s
// in all. The picture is decoded off the GUI thread into a thumbnail and its tint. GUI thread only.
class ArtworkLoader : public QObject {
    Q_OBJECT
public:
    struct Artwork {
        QImage image;
        std::optional<QColor> tint;
    };
    using Completion = std::function<void(std::optional<Artwork>)>;

    // scheduler times the downloads' limits.
    ArtworkLoader(QNetworkAccessManager& network, Scheduler& scheduler, QObject* parent = nullptr);

    static constexpr int kIdleTimeoutMs = 15000;
    static constexpr int kTotalTimeoutMs = 30000;
    // A worker ends this long after its last job, so an idle program keeps none.
    static constexpr int kWorkerExpiryMs = 1000;

    // done runs later on the GUI thread: the artwork, or nothing for any failure.
    void load(const QUrl& url, Completion done);
    // Whether the address may be fetched at all.
    static bool isAllowed(const QUrl& url);
    // Decodes on a worker thread.
    void decode(QByteArray data, Completion done);
    // Reads a local file on a worker thread (no decoding).
    static std::optional<QByteArray> readLocalFile(const QString& path);

private:
    void fetch(const QUrl& url, Completion done);

    QNetworkAccessManager& m_network;
    Scheduler& m_scheduler;
    QThreadPool m_workers; // reads and decodes; waits for its jobs when the loader goes
};

} // namespace lumrik
