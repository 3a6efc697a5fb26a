// The signed documents of the maker's site and their stored records must take any bytes without crashing:
// the envelope is read under the fixture's key (so a seed that verifies reaches the payload readers), as a
// configuration, a notice feed and an update feed, and as a stored record.
#include "remote/LumrikUpdater.h"
#include "remote/NoticeFeedService.h"
#include "remote/RemoteConfig.h"
#include "remote/RemoteDocumentStore.h"

#include <QByteArray>

#include <cstddef>
#include <cstdint>

using namespace lumrik;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const TrustedKeys keys =
        trustedKeysFromText(QStringLiteral("2026-10=q0XkNYRfz3BoY7gvIOjxN0LVDdxlPWLhJQ4Z9n2yOeU"));
    static const QSet<QString> hosts = noticeLinkHosts(QUrl(QStringLiteral("https://lumrik.example")));
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    (void)RemoteConfig::verify(bytes, keys, QDateTime::fromSecsSinceEpoch(1'800'000'000, Qt::UTC), 0, false);
    (void)verifyNoticeFeed(bytes, keys, 0, true, hosts);
    (void)LumrikUpdater::verifyFeed(bytes, keys, 0, hosts);
    (void)RemoteDocumentStore::decode(bytes);
    return 0;
}
