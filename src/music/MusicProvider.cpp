/*
 * Holds a fixed table of music services and answers two questions from it: does a host belong to
 * one of them, and does a name mention one. A caller with a whole address first passes it through
 * urlHost, then hands the lower-cased result to isMusicHost. Both checks scan the same list, which
 * is built once and never changed afterwards.
 */
#include "music/MusicProvider.h"

#include <QUrl>

namespace lumrik {

// Built on the first call and kept until the program ends, so the returned reference stays valid.
// Hosts must be written in lower case and without a leading dot, because isMusicHost compares them
// as they stand.
const QList<MusicProvider>& MusicProvider::all()
{
    static const QList<MusicProvider> providers = [] {
        const auto provider = [](const char* name, std::initializer_list<const char*> hosts) {
            MusicProvider p{QString::fromLatin1(name), {}};
            for (const char* host : hosts)
                p.hosts.push_back(QString::fromLatin1(host));
            return p;
        };
        return QList<MusicProvider>{
            provider("YouTube Music", {"music.youtube.com"}),
            provider("Spotify", {"open.spotify.com", "play.spotify.com"}),
            provider("SoundCloud", {"soundcloud.com"}),
            provider("Apple Music", {"music.apple.com"}),
            provider("Deezer", {"deezer.com"}),
            provider("Tidal", {"tidal.com"}),
            provider("Amazon Music", {"music.amazon.com", "music.amazon.co.uk", "music.amazon.de",
                                      "music.amazon.fr", "music.amazon.it", "music.amazon.es",
                                      "music.amazon.co.jp", "music.amazon.in", "music.amazon.ca",
                                      "music.amazon.com.au", "music.amazon.com.br", "music.amazon.com.mx"}),
            provider("Bandcamp", {"bandcamp.com"}),
            provider("Pandora", {"pandora.com"}),
            provider("Qobuz", {"qobuz.com"}),
            provider("Mixcloud", {"mixcloud.com"}),
            provider("Audiomack", {"audiomack.com"}),
            provider("Napster", {"napster.com"}),
            provider("iHeartRadio", {"iheart.com"}),
            provider("TuneIn", {"tunein.com"}),
            provider("Yandex Music", {"music.yandex.ru", "music.yandex.com", "music.yandex.kz",
                                      "music.yandex.by", "music.yandex.uz"}),
            provider("Anghami", {"anghami.com"}),
            provider("JioSaavn", {"jiosaavn.com"}),
            provider("Gaana", {"gaana.com"}),
            provider("Boomplay", {"boomplay.com"}),
            provider("Fizy", {"fizy.com"}),
            provider("Muud", {"muud.com.tr"}),
            provider("Beatport", {"beatport.com"}),
            provider("Hype Machine", {"hypem.com"}),
            provider("NetEase Cloud Music", {"music.163.com"}),
            provider("QQ Music", {"y.qq.com"}),
        };
    }();
    return providers;
}

std::optional<QString> MusicProvider::urlHost(const QString& url)
{
    const QString text = url.trimmed();
    const QUrl parsed(text, QUrl::StrictMode);
    if (parsed.isValid()) {
        const QString host = parsed.host().toLower();
        if (!host.isEmpty())
            return host;
    }
    const qsizetype scheme = text.indexOf(QStringLiteral("://"));
    if (scheme < 0)
        return std::nullopt;
    QString rest = text.mid(scheme + 3);
    for (qsizetype i = 0; i < rest.size(); ++i) {
        const QChar c = rest.at(i);
        // The host ends at the first of these characters: "music.youtube.com/watch?v=a b" is cut
        // at index 17, leaving "music.youtube.com".
        if (c == QLatin1Char('/') || c == QLatin1Char('?') || c == QLatin1Char('#') ||
            c == QLatin1Char(':')) {
            rest.truncate(i);
            break;
        }
    }
    if (rest.isEmpty())
        return std::nullopt;
    return rest.toLower();
}

bool MusicProvider::isMusicHost(const QString& host)
{
    for (const MusicProvider& provider : all()) {
        for (const QString& h : provider.hosts) {
            if (host == h || host.endsWith(QLatin1Char('.') + h))
                return true;
        }
    }
    return false;
}

bool MusicProvider::mentionsMusicProvider(const QString& name)
{
    const QString lower = name.toLower();
    if (lower.isEmpty())
        return false;
    for (const MusicProvider& provider : all()) {
        // A match anywhere in the name counts, so "Spotify - Web Player" is found through
        // "spotify".
        if (lower.contains(provider.name.toLower()))
            return true;
    }
    return false;
}

} // namespace lumrik
