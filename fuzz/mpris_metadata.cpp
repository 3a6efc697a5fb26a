// What a media player announces over MPRIS comes from any program on the session bus: any values give a
// state whose texts are one line that cannot reorder what is shown beside them, and whose times are finite.
#include "platform/linux/MprisNowPlayingBus.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

// One line, whose isolates (each right-to-left text wrapped in one, artists one each) are balanced pairs.
bool isOneIsolatedLine(const QString& text)
{
    int open = 0;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u == '\n' || u == '\r' || u == 0x2028 || u == 0x2029 || u == 0x85 ||
            (u >= 0x202A && u <= 0x202E) || u == 0x2066 || u == 0x2067)
            return false;
        if (u == 0x2068 && ++open > 1)
            return false;
        if (u == 0x2069 && --open < 0)
            return false;
    }
    return open == 0;
}

} // namespace

// The input is fields split at NUL bytes: texts of the metadata and the player, then numbers.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QList<QByteArray> fields = bytes.split('\0');
    const auto field = [&fields](qsizetype i) {
        return i < fields.size() ? QString::fromUtf8(fields.at(i)) : QString();
    };
    const auto number = [&fields](qsizetype i) { return i < fields.size() ? fields.at(i).toDouble() : 0.0; };
    const auto i64 = [&fields](qsizetype i) {
        return i < fields.size() ? fields.at(i).toLongLong() : qlonglong(0);
    };
    QVariantMap metadata{{QStringLiteral("xesam:title"), field(0)},
                         {QStringLiteral("xesam:artist"), field(1).split(QLatin1Char('\1'))},
                         {QStringLiteral("xesam:album"), field(2)},
                         {QStringLiteral("mpris:artUrl"), field(3)},
                         {QStringLiteral("xesam:url"), field(4)},
                         {QStringLiteral("mpris:trackid"), field(5)},
                         {QStringLiteral("mpris:length"), i64(6)}};
    if (fields.size() > 12)
        metadata.insert(QStringLiteral("xesam:artist"), field(12)); // a plain string where a list belongs
    const QVariantMap root{{QStringLiteral("Identity"), field(7)},
                           {QStringLiteral("DesktopEntry"), field(8)}};
    const QVariantMap player{{QStringLiteral("Metadata"), metadata},
                             {QStringLiteral("PlaybackStatus"), field(9)},
                             {QStringLiteral("Position"), number(10)},
                             {QStringLiteral("Rate"), number(11)},
                             {QStringLiteral("LoopStatus"), field(9)}};
    const lumrik::MediaPlayerState state =
        lumrik::MprisNowPlayingBus::parse(QStringLiteral("org.mpris.MediaPlayer2.fuzz"), root, player);
    for (const QString* text : {&state.title, &state.artist, &state.album, &state.identity})
        if (!isOneIsolatedLine(*text) || text->size() > 1024 + 2)
            std::abort();
    if (!std::isfinite(state.length) || state.length < 0 || !std::isfinite(state.position) ||
        state.position < 0 || !std::isfinite(state.rate))
        std::abort();
    return 0;
}
