#pragma once

#include "platform/ClipboardMonitor.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QUrl>

#include <functional>
#include <initializer_list>
#include <optional>
#include <utility>
#include <vector>

class QMimeData;

namespace lumrik {

// What the X11 and Wayland clipboards have in common: the names a copy is offered under, the files a
// text/uri-list answer names, and the order a read asks an offer for its parts.
struct ClipboardTargets {
    enum class Transfer { Done, Missing, TooLarge };
    // One offer as a read sees it: whether it names a target, and a transfer of one within limit bytes
    // (out holds the answer when Done; an answer that is not of the kind asked for is Missing).
    struct Offer {
        std::function<bool(const char* name)> offers;
        std::function<Transfer(const char* name, qsizetype limit, QByteArray& out)> fetch;
    };
    // Fills content (its targets and source already set) from offer: the source and password-manager
    // hint it names, then, unless the rules keep it out, files, else the first text of textTypes (best
    // first; STRING is Latin-1, the others UTF-8) and, where no text serves, a PNG or TIFF picture.
    static void read(ClipboardContent& content, const ClipboardReadRules& rules, const Offer& offer,
                     std::initializer_list<const char*> textTypes);

    // Each target (MIME type or X11 name) with its bytes: a text under the usual text targets too
    // (UTF8_STRING, text/plain;charset=utf-8, text/plain, and STRING and TEXT in Latin-1), then every format
    // of data; the first of a name wins.
    static std::vector<std::pair<QByteArray, QByteArray>> ofCopy(const QMimeData& data);
    // The local files a text/uri-list answer names (comments, blank lines and other schemes left out).
    static QList<QUrl> localFiles(const QByteArray& uriList);

    // Which copy a new one puts back. A desktop's clipboard keeper (GNOME Shell's, Klipper) offers the
    // latest copy again the moment the program that made it lets go of the clipboard or ends, so that it
    // can still be pasted: a copy that takes the emptied clipboard within kWindowMs is taken for that one.
    // Times are milliseconds of a clock that may wrap (the X server's).
    class PutBacks {
    public:
        static constexpr quint32 kWindowMs = 1000;
        struct Copy {
            quint64 change = 0; // the monitor's count of the change that brought it; 0: none
            QString source;
        };
        // The clipboard went empty at a time; it held copy until then. Emptied again before any copy, it
        // stays emptied as it was the first time.
        void emptied(quint32 at, Copy held);
        // A copy took the clipboard at a time: the copy it puts back, if it does.
        std::optional<Copy> copied(quint32 at);

    private:
        std::optional<std::pair<quint32, Copy>> m_emptied;
    };
};

} // namespace lumrik
