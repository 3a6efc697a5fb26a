#pragma once

#include <QList>
#include <QString>

#include <optional>

namespace lumrik {

// A music web service and the hosts of its web player.
struct MusicProvider {
    QString name;
    QStringList hosts; // lower case
    bool operator==(const MusicProvider&) const = default;

    static const QList<MusicProvider>& all();

    // The lower-cased host of an address (also one that URL parsing refuses but that holds "://").
    static std::optional<QString> urlHost(const QString& url);
    // The host is a provider's host or one of its subdomains.
    static bool isMusicHost(const QString& host);
    // The name contains a provider's name (any letter case), as a web app named after one does.
    static bool mentionsMusicProvider(const QString& name);
};

} // namespace lumrik
